#pragma once

// Raw recordings as WAV files: one channel of 32-bit IEEE floats, the sizes
// filled in when the file is closed.

#include <brel.h>

#include <QSaveFile>
#include <QString>

#include <string>

namespace brel {

class WavWriter {
public:
  // Opens the file and writes the header. Throws std::runtime_error when the
  // file cannot be opened.
  WavWriter(const std::string &fileName, int sampleRate, int channels, int frameCount);
  // Without close() the new file is dropped and an older one of that name stays.
  ~WavWriter();
  WavWriter(const WavWriter &) = delete;
  WavWriter &operator=(const WavWriter &) = delete;

  bool write(const char *bytes, qint64 size);
  // Fills in the sizes and puts the file in place of any older one; false
  // when a write failed, the older file then stays.
  bool close();

private:
  QSaveFile file_;
  qint64 dataChunkPosition_ = 0;
  bool failed_ = false;
  bool closed_ = false;
};

// Writes the whole recording, its sample rate truncated to whole hertz.
// Throws std::runtime_error when the file cannot be opened.
bool writeWav(const brel_recording &recording, const QString &fileName);

} // namespace brel
