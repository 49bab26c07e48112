// The WAV files recordings are kept in: header, samples, and an older file
// replaced only by a complete new one.
#include "wrappers/measurement/WavWriter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using tamsel::test::fileBytes;

namespace {

// WAV header fields are little-endian, so they are read that way whatever the host byte order is.
uint32_t u32(const QByteArray &bytes, int at) {
  return qFromLittleEndian<uint32_t>(bytes.constData() + at);
}

uint16_t u16(const QByteArray &bytes, int at) {
  return qFromLittleEndian<uint16_t>(bytes.constData() + at);
}

class WavWriterTest : public ::testing::Test {
protected:
  // QTemporaryDir removes the folder and every file written into it when the fixture is destroyed.
  QTemporaryDir folder;
  QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }
};

TEST_F(WavWriterTest, TheHeaderDescribesTheSamplesThatFollow) {
  struct Case {
    const char *name;
    float rate;
    std::vector<float> samples;
    uint32_t writtenRate;
  };
  const std::vector<Case> cases = {
      {"some samples", 48000.0F, {0.5F, -0.25F, 1.0F, -1.0F, 0.0F}, 48000},
      {"no samples", 48000.0F, {}, 48000},
      {"fractional rate", 44100.7F, {0.125F}, 44100}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const brel_recording recording{static_cast<int32_t>(c.samples.size()), c.rate,
                                   c.samples.data()};
    ASSERT_TRUE(brel::writeWav(recording, path(c.name)));

    const QByteArray bytes = fileBytes(path(c.name));
    const auto n = static_cast<uint32_t>(c.samples.size());
    // The standard header is 58 bytes: 12 for RIFF/WAVE, 26 for the fmt chunk with its 18-byte
    // body, 12 for fact and 8 for the data chunk header, followed by 4 bytes for each float
    // sample.
    ASSERT_EQ(bytes.size(), 58 + 4 * qsizetype(n));
    EXPECT_EQ(bytes.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, so it is 58 - 8 = 50 plus the samples.
    EXPECT_EQ(u32(bytes, 4), 50 + 4 * n);
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(bytes, 16), 18U);
    EXPECT_EQ(u16(bytes, 20), 3); // IEEE float
    EXPECT_EQ(u16(bytes, 22), 1); // one channel
    EXPECT_EQ(u32(bytes, 24), c.writtenRate);
    // The byte rate is the rate times 4 bytes per mono float frame, for example 192000 at 48000.
    EXPECT_EQ(u32(bytes, 28), 4 * c.writtenRate);
    EXPECT_EQ(u16(bytes, 32), 4);
    EXPECT_EQ(u16(bytes, 34), 32);
    // Extension size 0 is what makes the fmt body 18 bytes instead of 16.
    EXPECT_EQ(u16(bytes, 36), 0);
    EXPECT_EQ(bytes.mid(38, 4), "fact");
    EXPECT_EQ(u32(bytes, 42), 4U);
    EXPECT_EQ(u32(bytes, 46), n);
    EXPECT_EQ(bytes.mid(50, 4), "data");
    EXPECT_EQ(u32(bytes, 54), 4 * n);
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t bits = u32(bytes, 58 + 4 * int(i));
      float sample = 0;
      // memcpy moves the stored bits into a float without breaking the aliasing rules.
      std::memcpy(&sample, &bits, sizeof sample);
      EXPECT_EQ(sample, c.samples[i]) << i;
    }
  }
}

TEST_F(WavWriterTest, AFileThatCannotBeOpenedIsAnError) {
  const std::string name = path("missing/folder/x.wav").toStdString();
  try {
    brel::WavWriter writer(name, 48000, 1, 0);
    FAIL() << "opened";
  } catch (const std::runtime_error &error) {
    // The constructor throws with the path in its message, and writeWav passes that exception on
    // instead of returning false.
    EXPECT_EQ(std::string(error.what()), "failed to open '" + name + "' for writing");
  }
  const float sample = 0;
  EXPECT_THROW(brel::writeWav({1, 48000.0F, &sample}, QString::fromStdString(name)),
               std::runtime_error);
}

TEST_F(WavWriterTest, AnOlderFileIsReplacedOnlyByACompleteOne) {
  const QString target = path("last_recording.wav");
  const std::vector<float> first = {0.5F, 0.25F};
  ASSERT_TRUE(brel::writeWav({2, 48000.0F, first.data()}, target));
  const QByteArray kept = fileBytes(target);

  {
    // Abandoned half-way, as when writing the samples fails.
    brel::WavWriter writer(target.toStdString(), 48000, 1, 1000);
    const char bytes[16] = {};
    writer.write(bytes, sizeof bytes);
    // After 16 bytes are written and the writer is dropped, the first file stays byte for byte as
    // it was, both while the writer is open and after it is gone.
    EXPECT_EQ(fileBytes(target), kept);
  }
  EXPECT_EQ(fileBytes(target), kept);

  const std::vector<float> second = {0.75F};
  ASSERT_TRUE(brel::writeWav({1, 48000.0F, second.data()}, target));
  // 62 is the 58-byte header plus one 4-byte sample, which shows the complete second file did
  // replace the first.
  EXPECT_EQ(fileBytes(target).size(), 62);
}

} // namespace
