// Target-curve files: the exact text written, the tolerant reader, the check
// that completes a loaded curve, and the names used in the targets folder.
#include "SessionAccess.h"
#include "TestSupport.h"
#include "util/FileUtils.h"
#include "wrappers/design/TargetCurveIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <string>
#include <vector>

using brel::BreakPoints;
namespace io = targetCurveIO;

namespace {

// Reads the whole file so tests can compare exact bytes. A file that will not open is recorded as
// a failure naming the path, and the empty result still goes to the comparison after it, which
// then fails too.
QByteArray fileBytes(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// Missing parent folders are created first, so a test can write under a targets folder that SetUp
// removed. Truncate makes a second write to the same path replace the old bytes. ASSERT_TRUE
// leaves only this helper, not the calling test.
void putFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Builds a curve record. The default limits of 10 and 22000 Hz are the values the reader cases
// expect to stay in place when a file gives no usable limits.
BreakPoints curve(std::vector<float> frequencies, std::vector<float> gains, float low = 10.0f,
                  float high = 22000.0f) {
  BreakPoints points;
  points.frequencies = std::move(frequencies);
  points.gains = std::move(gains);
  points.lowLimitHz = low;
  points.highLimitHz = high;
  return points;
}

// Each test starts with no targets folder and a one-input device named "Living Room". That name
// appears on the device line of written files and in stored file names.
class TargetCurveFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    QDir(targetsDir()).removeRecursively();
    connectNamed(QStringLiteral("Living Room"));
  }
  void TearDown() override {
    // One test sets the default locale to German, so the C locale is restored here before the next
    // test runs.
    QLocale::setDefault(QLocale::c());
    brel::DeviceTestAccess::disconnect();
  }
  // Replaces the connected device with a one-input device carrying the given name. SetUp uses it,
  // and so do tests that need awkward device names.
  static void connectNamed(const QString &name) {
    auto data = tamsel::test::plainDevice(1);
    data.name = name;
    brel::DeviceTestAccess::connect(std::move(data));
  }
  // Lists the targets folder's files sorted by name, hidden ones included, so that any extra file
  // a save leaves behind shows up in the list comparisons.
  static QStringList storedFiles() {
    return targetsDir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // Reads text into a record that starts from the page's defaults, through a
  // file in the test's own home (the system's temporary folder is shared by
  // every process on the machine).
  static BreakPoints readText(const QByteArray &text, bool *ok = nullptr) {
    const QString path = QDir::home().filePath(QStringLiteral("read.targetcurve"));
    putFile(path, text);
    // The record starts with no points and the 10/22000 limits. A case that expects other limits
    // must therefore have taken them from the text.
    BreakPoints points = curve({}, {});
    const bool read = io::ReadFromFile(path, points);
    if (ok != nullptr)
      *ok = read;
    return points;
  }
};

TEST_F(TargetCurveFileTest, WritesExactLinesInTheCLocaleWhateverTheUserLocale) {
  // The German locale uses a comma as its decimal separator, yet the expected bytes use dots.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString path = targetsDir().filePath(QStringLiteral("sub/a.targetcurve"));
  ASSERT_TRUE(io::WriteToFile(path, curve({20.0f, 1234567.0f, 0.0001f}, {3.5f, -1.2345678f, 0.0f}),
                              QStringLiteral("Flat ü")));
  // Numbers are written with six significant digits: 1234567 becomes 1.23457e+06, -1.2345678
  // becomes -1.23457, and 0.0001 stays as it is. The name is written as UTF-8, so ü appears as the
  // bytes C3 BC.
  EXPECT_EQ(fileBytes(path), QByteArray("NAME\nFlat \xc3\xbc\nDEVICENAME\nLiving Room\n"
                                        "BREAKPOINTS\n20 3.5\n1.23457e+06 -1.23457\n0.0001 0\n"
                                        "LOWLIMITHZ\n10\nHIGHLIMITHZ\n22000\n"));

  // Without a device the device line stays empty; a model stands in for a missing name.
  brel::DeviceTestAccess::disconnect();
  // With no device, DEVICENAME is followed by an empty line. With no points, BREAKPOINTS is
  // followed directly by LOWLIMITHZ.
  ASSERT_TRUE(io::WriteToFile(path, curve({}, {}), QStringLiteral("N")));
  EXPECT_EQ(fileBytes(path),
            QByteArray("NAME\nN\nDEVICENAME\n\nBREAKPOINTS\nLOWLIMITHZ\n10\nHIGHLIMITHZ\n22000\n"));
  // The device is connected with an empty name but a model, and the model text takes the device
  // line.
  auto data = tamsel::test::plainDevice(1);
  data.name.clear();
  data.model = QStringLiteral("Model 7");
  brel::DeviceTestAccess::connect(std::move(data));
  ASSERT_TRUE(io::WriteToFile(path, curve({}, {}), QStringLiteral("N")));
  EXPECT_TRUE(fileBytes(path).startsWith("NAME\nN\nDEVICENAME\nModel 7\nBREAKPOINTS\n"));
}

TEST_F(TargetCurveFileTest, LineBreaksInNamesCannotInjectAnotherCurve) {
  // The device name holds CR LF and the curve name holds LF, U+2028 and U+2029, so both try to put
  // a BREAKPOINTS line of their own into the file.
  connectNamed(QStringLiteral("Den\r\nBREAKPOINTS\n1000 -20"));
  const QString path = targetsDir().filePath(QStringLiteral("a.targetcurve"));
  ASSERT_TRUE(io::WriteToFile(path, curve({100.0f}, {1.0f}),
                              QStringLiteral("x\nBREAKPOINTS\u20285000 9\u2029y")));
  // Each break becomes one space, so CR LF turns into two spaces ("Den  BREAKPOINTS"). The
  // injected text stays inside its name line.
  EXPECT_EQ(fileBytes(path), QByteArray("NAME\nx BREAKPOINTS 5000 9 y\n"
                                        "DEVICENAME\nDen  BREAKPOINTS 1000 -20\nBREAKPOINTS\n"
                                        "100 1\nLOWLIMITHZ\n10\nHIGHLIMITHZ\n22000\n"));
  // Only the real point, 100 Hz, reads back, so neither "1000 -20" nor "5000 9" was taken as a
  // point.
  BreakPoints read = curve({}, {});
  ASSERT_TRUE(io::ReadFromFile(path, read));
  EXPECT_EQ(read.frequencies, std::vector<float>{100.0f});
}

TEST_F(TargetCurveFileTest, WrittenCurvesReadBackToSixSignificantDigits) {
  const QString path = targetsDir().filePath(QStringLiteral("round.targetcurve"));
  // 1234567 is written as 1.23457e+06 and reads back as 1234570, and 1.2345678 reads back as
  // 1.23457. Values that six digits hold exactly, such as 20, 12.5 and 21000, return unchanged.
  const BreakPoints written =
      curve({20.0f, 1000.0f, 1234567.0f}, {1.2345678f, -3.0f, 0.5f}, 12.5f, 21000.0f);
  ASSERT_TRUE(io::WriteToFile(path, written, QStringLiteral("R")));
  // The record starts with limits 1 and 2, so the expected 12.5 and 21000 can only have come from
  // the file.
  BreakPoints read = curve({}, {}, 1.0f, 2.0f);
  ASSERT_TRUE(io::ReadFromFile(path, read));
  EXPECT_EQ(read.frequencies, (std::vector<float>{20.0f, 1000.0f, 1234570.0f}));
  EXPECT_EQ(read.gains, (std::vector<float>{1.23457f, -3.0f, 0.5f}));
  EXPECT_EQ(read.lowLimitHz, 12.5f);
  EXPECT_EQ(read.highLimitHz, 21000.0f);
}

// According to these cases, a point line must be exactly two plain numbers joined by one space.
// The first line that does not match ends the list, and the points before it stay: "20 1" then
// "nan 1" keeps {20}. Lines before the case-sensitive keyword are ignored. Limits count only when
// each stands on the line directly after its keyword and both are present; otherwise both keep 10
// and 22000. Lines of other text may come before the limits.
TEST_F(TargetCurveFileTest, ReaderTakesPointsAndLimitsOnlyWhereTheyStandExactly) {
  const struct {
    const char *what;
    QByteArray text;
    std::vector<float> frequencies;
    float low;
    float high;
  } cases[] = {
      {"the plain file, CR LF endings, blank lines before the points",
       "NAME\r\nn\r\n\r\nBREAKPOINTS\r\n20 1\r\n40 2\r\n\r\nLOWLIMITHZ\r\n5\r\n\r\n"
       "HIGHLIMITHZ\r\n30000\r\n",
       {20, 40},
       5,
       30000},
      {"two blanks end the list",
       "BREAKPOINTS\n20  1\n40 2\nLOWLIMITHZ\n5\nHIGHLIMITHZ\n6\n",
       {},
       5,
       6},
      {"a tab ends the list",
       "BREAKPOINTS\n20 1\n40\t2\nLOWLIMITHZ\n5\nHIGHLIMITHZ\n6\n",
       {20},
       5,
       6},
      {"a leading blank ends the list", "BREAKPOINTS\n 20 1\n", {}, 10, 22000},
      {"a trailing blank ends the list", "BREAKPOINTS\n20 1 \n", {}, 10, 22000},
      {"three numbers end the list", "BREAKPOINTS\n20 1 2\n", {}, 10, 22000},
      {"a comma is no decimal point", "BREAKPOINTS\n20 1,5\n", {}, 10, 22000},
      {"not a number is no number", "BREAKPOINTS\n20 1\nnan 1\n30 inf\n", {20}, 10, 22000},
      {"an empty line ends the list",
       "BREAKPOINTS\n20 1\n\n40 2\nLOWLIMITHZ\n5\nHIGHLIMITHZ\n6\n",
       {20},
       5,
       6},
      {"points before the keyword are ignored", "20 1\nBREAKPOINTS\n30 1\n", {30}, 10, 22000},
      {"no keyword, no points", "20 1\nLOWLIMITHZ\n5\nHIGHLIMITHZ\n6\n", {}, 10, 22000},
      {"keyword is case-sensitive", "breakpoints\n20 1\n", {}, 10, 22000},
      {"empty line after the low keyword",
       "BREAKPOINTS\n20 1\nLOWLIMITHZ\n\n5\nHIGHLIMITHZ\n6\n",
       {20},
       10,
       22000},
      {"empty line after the high keyword",
       "BREAKPOINTS\nLOWLIMITHZ\n5\nHIGHLIMITHZ\n\n6\n",
       {},
       10,
       22000},
      {"a low limit without a high one", "BREAKPOINTS\n20 1\nLOWLIMITHZ\n5\n", {20}, 10, 22000},
      {"limits after lines of other text",
       "BREAKPOINTS\n20 1\nx\ny\nLOWLIMITHZ\n7\nz\nHIGHLIMITHZ\n8",
       {20},
       7,
       8},
      {"an empty file", "", {}, 10, 22000},
  };
  // Every case, the empty file included, must report success. The return value says only whether
  // the file could be read, not whether it held a curve.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    bool ok = false;
    const BreakPoints read = readText(c.text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read.frequencies, c.frequencies);
    // A rejected line adds neither a frequency nor a gain, so the two arrays always end up the
    // same length.
    EXPECT_EQ(read.gains.size(), c.frequencies.size());
    EXPECT_EQ(read.lowLimitHz, c.low);
    EXPECT_EQ(read.highLimitHz, c.high);
  }
}

TEST_F(TargetCurveFileTest, ReaderAppendsToTheRecordAndFailsOnlyForAnUnreadableFile) {
  const QString path = QDir::home().filePath(QStringLiteral("append.targetcurve"));
  // The record already holds 20 Hz, and the file's 30 Hz is appended after it rather than
  // replacing it.
  putFile(path, "BREAKPOINTS\n30 2\n");
  BreakPoints points = curve({20.0f}, {1.0f});
  ASSERT_TRUE(io::ReadFromFile(path, points));
  EXPECT_EQ(points.frequencies, (std::vector<float>{20.0f, 30.0f}));
  EXPECT_EQ(points.gains, (std::vector<float>{1.0f, 2.0f}));

  // A missing file and a folder path both return false.
  EXPECT_FALSE(
      io::ReadFromFile(QDir::home().filePath(QStringLiteral("missing.targetcurve")), points));
  EXPECT_FALSE(io::ReadFromFile(QDir::tempPath(), points));
  // Neither failed read added points, so the record still holds its two.
  EXPECT_EQ(points.frequencies.size(), 2U);
}

// In the passing cases, a 0 Hz point and a 24000 Hz point are added when missing; with one point,
// both take its gain of 2. A high limit above 24000 is cut to 24000. The check refuses curves with
// no point between the ends, a point above 24000, unequal arrays, a negative first frequency,
// frequencies that do not rise, and equal or negative limits. A refused record keeps what was
// already done to it: the 0 Hz end added for 30000, and the 24000 cap.
TEST_F(TargetCurveFileTest, CheckCapsCompletesAndRefusesCurvesInOrder) {
  const struct {
    const char *what;
    BreakPoints in;
    bool ok;
    std::vector<float> frequencies;
    std::vector<float> gains;
    float high;
  } cases[] = {
      {"one point gains both ends", curve({1000}, {2}), true, {0, 1000, 24000}, {2, 2, 2}, 22000},
      {"ends already present",
       curve({0, 500, 24000}, {1, 2, 3}),
       true,
       {0, 500, 24000},
       {1, 2, 3},
       22000},
      {"a high limit above the top is capped",
       curve({1000}, {2}, 10, 30000),
       true,
       {0, 1000, 24000},
       {2, 2, 2},
       24000},
      {"only the end points", curve({0, 24000}, {1, 1}), false, {0, 24000}, {1, 1}, 22000},
      {"a point above the top", curve({30000}, {1}), false, {0, 30000}, {1, 1}, 22000},
      {"no points", curve({}, {}), false, {}, {}, 22000},
      {"fewer gains than frequencies", curve({100, 200}, {1}), false, {100, 200}, {1}, 22000},
      {"a negative first frequency", curve({-1, 100}, {1, 1}), false, {-1, 100}, {1, 1}, 22000},
      {"equal frequencies", curve({100, 100}, {1, 1}), false, {100, 100}, {1, 1}, 22000},
      {"falling frequencies", curve({200, 100}, {1, 1}), false, {200, 100}, {1, 1}, 22000},
      {"equal limits", curve({100}, {1}, 200, 200), false, {100}, {1}, 200},
      {"a negative low limit", curve({100}, {1}, -1, 200), false, {100}, {1}, 200},
      {"the cap stays when a later test fails",
       curve({100}, {1}, 30000, 40000),
       false,
       {100},
       {1},
       24000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    BreakPoints points = c.in;
    // Each case works on its own copy, because validateAndNormalise changes the record in place.
    EXPECT_EQ(points.validateAndNormalise(), c.ok);
    EXPECT_EQ(points.frequencies, c.frequencies);
    EXPECT_EQ(points.gains, c.gains);
    EXPECT_EQ(points.highLimitHz, c.high);
  }
}

TEST_F(TargetCurveFileTest, StoredCurvesGetSafeUniqueNamesAndReplaceTheirPreviousVersion) {
  const BreakPoints first = curve({100.0f}, {1.0f});
  const BreakPoints second = curve({200.0f}, {2.0f});
  // The stored name joins the curve name and the device name with two underscores, and spaces
  // become underscores. A second save under the same name gets "(2)" rather than overwriting the
  // first file.
  EXPECT_EQ(io::SaveToTargetsDir(first, QStringLiteral("My Curve"), QString()),
            QStringLiteral("My_Curve__Living_Room.targetcurve"));
  EXPECT_EQ(io::SaveToTargetsDir(second, QStringLiteral("My Curve"), QString()),
            QStringLiteral("My_Curve__Living_Room(2).targetcurve"));
  EXPECT_EQ(storedFiles(), (QStringList{QStringLiteral("My_Curve__Living_Room(2).targetcurve"),
                                        QStringLiteral("My_Curve__Living_Room.targetcurve")}));

  // A new version of the first file takes its place and leaves nothing else.
  const BreakPoints third = curve({300.0f}, {3.0f});
  // When the file to replace is named, the save reuses that name, and the file count stays at two.
  EXPECT_EQ(io::SaveToTargetsDir(third, QStringLiteral("My Curve"),
                                 QStringLiteral("My_Curve__Living_Room.targetcurve")),
            QStringLiteral("My_Curve__Living_Room.targetcurve"));
  EXPECT_EQ(storedFiles().size(), 2);
  BreakPoints read = curve({}, {});
  // TargetFilePath accepts the name with or without the .targetcurve suffix, as the two lookups
  // here show. The read confirms that the third curve replaced the first one's contents.
  ASSERT_TRUE(io::ReadFromFile(io::TargetFilePath(QStringLiteral("My_Curve__Living_Room")), read));
  EXPECT_EQ(read.frequencies, std::vector<float>{300.0f});
  EXPECT_TRUE(fileBytes(io::TargetFilePath(QStringLiteral("My_Curve__Living_Room.targetcurve")))
                  .startsWith("NAME\nMy Curve\n"));

  // A renamed curve replaces its previous file under its new name.
  EXPECT_EQ(io::SaveToTargetsDir(third, QStringLiteral("Other"),
                                 QStringLiteral("My_Curve__Living_Room(2).targetcurve")),
            QStringLiteral("Other__Living_Room.targetcurve"));
  // After the rename, the "(2)" file is gone and the new name sits beside the first file.
  EXPECT_EQ(storedFiles(), (QStringList{QStringLiteral("My_Curve__Living_Room.targetcurve"),
                                        QStringLiteral("Other__Living_Room.targetcurve")}));

  // A previous version that does not exist yet: the chosen name is written directly.
  EXPECT_EQ(io::SaveToTargetsDir(third, QStringLiteral("New"),
                                 QStringLiteral("New__Living_Room.targetcurve")),
            QStringLiteral("New__Living_Room.targetcurve"));
  // The named previous file did not exist, so nothing was removed and the count grows to three.
  EXPECT_EQ(storedFiles().size(), 3);
}

TEST_F(TargetCurveFileTest, NamesLoseEveryCharacterAFileNameCannotHold) {
  connectNamed(QStringLiteral("A/B\\C"));
  // Each of : * ? " < > | tab, no-break space and line separator becomes one underscore, as do the
  // slash and backslash in the device name. "z?\"<>|\t" therefore gives z followed by six
  // underscores.
  EXPECT_EQ(io::SaveToTargetsDir(curve({100.0f}, {1.0f}),
                                 QStringLiteral("x:y*z?\"<>|\ttab\u00a0nb\u2028ls"), QString()),
            QStringLiteral("x_y_z______tab_nb_ls__A_B_C.targetcurve"));
  // The suffix is appended only when the name lacks it, so both calls give the same path.
  EXPECT_EQ(io::TargetFilePath(QStringLiteral("a")),
            targetsDir().path() + QStringLiteral("/a.targetcurve"));
  EXPECT_EQ(io::TargetFilePath(QStringLiteral("a.targetcurve")),
            targetsDir().path() + QStringLiteral("/a.targetcurve"));
}

TEST_F(TargetCurveFileTest, AFailedStoreReturnsNothingAndDeletesNothing) {
  // A first save creates the file that the failing save will try to replace.
  ASSERT_EQ(io::SaveToTargetsDir(curve({100.0f}, {1.0f}), QStringLiteral("Keep"), QString()),
            QStringLiteral("Keep__Living_Room.targetcurve"));
  const QString kept = io::TargetFilePath(QStringLiteral("Keep__Living_Room"));
  const QByteArray before = fileBytes(kept);
  // A name longer than any file system takes: the new version cannot be
  // written, and the version it was to replace stays.
  EXPECT_EQ(io::SaveToTargetsDir(curve({200.0f}, {2.0f}), QString(300, QLatin1Char('n')),
                                 QStringLiteral("Keep__Living_Room.targetcurve")),
            QString());
  // The byte comparison shows the earlier version was neither removed nor rewritten, and the
  // folder listing shows that no partial new file was left.
  EXPECT_EQ(fileBytes(kept), before);
  EXPECT_EQ(storedFiles(), QStringList{QStringLiteral("Keep__Living_Room.targetcurve")});

  // Without a folder to write into, nothing is stored either.
  QDir(targetsDir()).removeRecursively();
  // A plain file at the folder's path stops the save from creating the folder. It is removed
  // afterwards so that it does not sit where later tests expect a folder.
  putFile(targetsDir().path(), "a file where the folder belongs");
  EXPECT_EQ(io::SaveToTargetsDir(curve({200.0f}, {2.0f}), QStringLiteral("Keep"), QString()),
            QString());
  QFile::remove(targetsDir().path());
}

TEST_F(TargetCurveFileTest, APreviousFileOutsideTheTargetsFolderIsNeverDeleted) {
  const QString outside = QDir::home().filePath(QStringLiteral("outside.targetcurve"));
  putFile(outside, "x");
  // The previous name is a relative path that leads out of the targets folder. The save still
  // succeeds under its own name, and the outside file must still exist afterwards.
  EXPECT_EQ(io::SaveToTargetsDir(curve({100.0f}, {1.0f}), QStringLiteral("S"),
                                 targetsDir().relativeFilePath(outside)),
            QStringLiteral("S__Living_Room.targetcurve"));
  EXPECT_TRUE(QFile::exists(outside));
}

} // namespace
