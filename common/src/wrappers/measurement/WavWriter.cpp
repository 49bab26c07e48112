/*
 * Writes WAV files through a QSaveFile. The constructor writes a header with both sizes still
 * open, and write() appends bytes and remembers any short write. close() seeks back to fill in the
 * sizes and then commits. A writer destroyed without close() discards its output. writeWav packs a
 * recording into one mono file of little-endian 32-bit words.
 */
#include "WavWriter.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace brel {

namespace {

constexpr int bytesPerSample = 4;

template <typename T> void append(std::vector<char> &bytes, T value) {
  char little[sizeof(T)];
  qToLittleEndian(value, little);
  bytes.insert(bytes.end(), little, little + sizeof(T));
}

void append(std::vector<char> &bytes, const char *text) {
  bytes.insert(bytes.end(), text, text + std::strlen(text));
}

} // namespace

WavWriter::WavWriter(const std::string &fileName, int sampleRate, int channels, int frameCount)
    : file_(QString::fromStdString(fileName)) {
  if (!file_.open(QIODevice::WriteOnly))
    throw std::runtime_error("failed to open '" + fileName + "' for writing");

  std::vector<char> header;
  // The four dashes after RIFF and after data are rewritten by close(). With one channel the fmt
  // and fact chunks end at byte 50, so dataChunkPosition_ is 50 and the samples start at 58.
  append(header, "RIFF----WAVEfmt ");
  append<uint32_t>(header, 18);
  append<uint16_t>(header, 3); // IEEE float
  append<uint16_t>(header, static_cast<uint16_t>(channels));
  append<uint32_t>(header, static_cast<uint32_t>(sampleRate));
  // Byte rate example: 48000 Hz with one channel gives 48000 * 1 * 4 = 192000.
  append<uint32_t>(header, static_cast<uint32_t>(channels * sampleRate * bytesPerSample));
  append<uint16_t>(header, static_cast<uint16_t>(channels * bytesPerSample));
  append<uint16_t>(header, 8 * bytesPerSample);
  append<uint16_t>(header, 0);
  append(header, "fact");
  append<uint32_t>(header, 4);
  append<uint32_t>(header, static_cast<uint32_t>(frameCount));
  write(header.data(), static_cast<qint64>(header.size()));
  dataChunkPosition_ = file_.pos();
  write("data----", 8);
}

WavWriter::~WavWriter() {
  if (!closed_)
    file_.cancelWriting();
}

bool WavWriter::write(const char *bytes, qint64 size) {
  if (file_.write(bytes, size) != size)
    failed_ = true;
  return !failed_;
}

bool WavWriter::close() {
  if (closed_)
    return !failed_;
  closed_ = true;
  const qint64 end = file_.pos();
  const auto patch = [this](qint64 position, qint64 value) {
    char little[4];
    qToLittleEndian(static_cast<uint32_t>(value), little);
    if (!file_.seek(position) || file_.write(little, 4) != 4)
      failed_ = true;
  };
  // With 100 mono samples the file ends at 458, so the data size is 458 - 50 - 8 = 400 and the
  // RIFF size is 450. Both values are cut to 32 bits.
  patch(dataChunkPosition_ + 4, end - dataChunkPosition_ - 8);
  patch(4, end - 8);
  if (failed_) {
    file_.cancelWriting();
    return false;
  }
  failed_ = !file_.commit();
  return !failed_;
}

bool writeWav(const brel_recording &recording, const QString &fileName) {
  // A null sample pointer or a negative count gives a header with no samples.
  const int count = recording.samples != nullptr ? std::max(recording.sample_count, 0) : 0;
  WavWriter writer(fileName.toStdString(), static_cast<int>(recording.sample_rate), 1, count);
  std::vector<char> bytes(static_cast<size_t>(count) * bytesPerSample);
  for (int i = 0; i < count; ++i) {
    uint32_t bits = 0;
    std::memcpy(&bits, &recording.samples[i], sizeof bits);
    qToLittleEndian(bits, bytes.data() + static_cast<size_t>(i) * bytesPerSample);
  }
  // The result is not checked here because failed_ stays set, so close() then returns false and
  // discards the file.
  writer.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return writer.close();
}

} // namespace brel
