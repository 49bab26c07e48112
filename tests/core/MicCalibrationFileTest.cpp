/*
 * Tests the microphone calibration parser by writing text into a file in a temporary folder and
 * parsing that file's path. Each case checks either the parallel frequency and gain vectors it
 * returns or the exception it throws. The cases expect rows whose first two fields read as finite
 * numbers to be kept and every other row to be skipped. A result that is empty, starts below zero
 * or does not strictly rise is refused with FileParseError. A missing path or a folder raises
 * FileNotFound.
 */
#include "core/app/MicCalibrationFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <tuple>
#include <vector>

using recording::parseMicCalibrationFile;

namespace {

class MicCalibrationFile : public ::testing::Test {
protected:
  // Every call writes to the same mic.txt with Truncate, so each call replaces the text of the one
  // before. A loop can call this repeatedly and get the same path each time. EXPECT_TRUE is used
  // here because gtest's ASSERT macros only work in functions returning void.
  std::string write(const QByteArray &text) {
    const QString path = folder.filePath(QStringLiteral("mic.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path.toStdString();
  }
  // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed, so no
  // test sees another test's file.
  QTemporaryDir folder;
};

} // namespace

TEST_F(MicCalibrationFile, TakesTheNumericRowsAndSkipsEverythingElse) {
  // Traced: the quoted header, the column titles, the blank line, the decimal-comma row and the
  // one-field row are skipped. "1e4" reads as 10000, and the words after "1000 -0.5" are ignored.
  const auto [frequencies, gains] =
      parseMicCalibrationFile(write("\"Sens Factor =-1.2dB, SERNO: 1234\"\n"
                                    "Freq(Hz)\tGain(dB)\n"
                                    "\n"
                                    "20\t-1.5\n"
                                    "  1000   -0.5 further words\n"
                                    "20,5 -1.0\n"
                                    "1e4 0.25\n"
                                    "20000\t2\n"
                                    "single\n"));
  EXPECT_EQ(frequencies, (std::vector<float>{20.0F, 1000.0F, 10000.0F, 20000.0F}));
  EXPECT_EQ(gains, (std::vector<float>{-1.5F, -0.5F, 0.25F, 2.0F}));
}

// "nan" and "inf" convert as numbers; a NaN frequency would even pass the
// rising check. Such rows are skipped like any other non-number.
TEST_F(MicCalibrationFile, SkipsRowsWhoseFieldsAreNotFiniteNumbers) {
  // 1e39 is above the largest float, so it is expected to be refused just like a literal "inf".
  const auto [frequencies, gains] = parseMicCalibrationFile(write("nan 1\n"
                                                                  "20 0\n"
                                                                  "inf 2\n"
                                                                  "30 -inf\n"
                                                                  "40 nan\n"
                                                                  "50 inf\n"
                                                                  "1e39 0\n"
                                                                  "60 1\n"));
  EXPECT_EQ(frequencies, (std::vector<float>{20.0F, 60.0F}));
  EXPECT_EQ(gains, (std::vector<float>{0.0F, 1.0F}));
}

// Zero is a valid first frequency; only a negative one is refused, as the next test shows.
TEST_F(MicCalibrationFile, AcceptsAFirstRowAtZeroHertz) {
  const auto [frequencies, gains] = parseMicCalibrationFile(write("0 1\n10 2\n"));
  EXPECT_EQ(frequencies, (std::vector<float>{0.0F, 10.0F}));
  EXPECT_EQ(gains, (std::vector<float>{1.0F, 2.0F}));
}

TEST_F(MicCalibrationFile, RejectsFilesWithoutRisingNonNegativePoints) {
  // "100" followed by "100" shows that the rise must be strict, so equal frequencies count as a
  // failure.
  const char *const files[] = {
      "",                       // no point
      "Freq Gain\n20,5 -1.0\n", // decimal commas only
      "-1 0\n20 1\n",           // negative first frequency
      "20 0\n100 1\n100 2\n",   // repeated frequency
      "20 0\n1000 1\n500 2\n",  // falling frequency
      "nan 0\ninf 1\n-inf 2\n", // nothing finite
  };
  for (const char *text : files) {
    try {
      parseMicCalibrationFile(write(text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const recording::FileParseError &error) {
      // The message is the fixed text "parse error", not the path or the row.
      EXPECT_STREQ(error.what(), "parse error");
    }
  }
}

// FileNotFound carries the requested path as its message, both for a name that does not exist and
// for the folder itself.
TEST_F(MicCalibrationFile, AMissingFileOrAFolderIsNotFound) {
  for (const std::string &path :
       {folder.filePath(QStringLiteral("absent.txt")).toStdString(), folder.path().toStdString()}) {
    try {
      parseMicCalibrationFile(path);
      ADD_FAILURE() << "read: " << path;
    } catch (const recording::FileNotFound &error) {
      EXPECT_EQ(error.what(), path);
    }
  }
}

// Outside input of any shape is parsed or refused, never a crash.
TEST_F(MicCalibrationFile, HugeOrBinaryFilesAreParsedOrRefused) {
  // Four MiB of text after "20 1" on one line must still give the point 20, because words after
  // the first two fields are ignored.
  QByteArray longLine = "20 1 " + QByteArray(4 * 1024 * 1024, 'x') + "\n30 2\n";
  constexpr char withNulText[] = "20 1\n\0\0\0 5\n30\0 2\n40 3\n";
  // The size given drops only the literal's final NUL, so the NULs inside the text reach the file.
  // Only the first and last points are checked, because the rows holding NULs may be either
  // skipped or read.
  const QByteArray withNul(withNulText, sizeof withNulText - 1);
  QByteArray manyRows;
  constexpr int rows = 1000000;
  // Each line is at most "1000000 0.5\n", which is 12 bytes, so the reserve covers the whole text.
  manyRows.reserve(rows * 12);
  for (int i = 1; i <= rows; ++i)
    manyRows += QByteArray::number(i) + " 0.5\n";

  auto [frequencies, gains] = parseMicCalibrationFile(write(longLine));
  EXPECT_EQ(frequencies, (std::vector<float>{20.0F, 30.0F}));
  std::tie(frequencies, gains) = parseMicCalibrationFile(write(withNul));
  EXPECT_EQ(frequencies.front(), 20.0F);
  EXPECT_EQ(frequencies.back(), 40.0F);
  std::tie(frequencies, gains) = parseMicCalibrationFile(write(manyRows));
  // Every row is kept. Integers up to 1000000 are exact in a float, so the frequencies stay
  // strictly rising.
  EXPECT_EQ(frequencies.size(), size_t(rows));
  EXPECT_EQ(gains.back(), 0.5F);
}
