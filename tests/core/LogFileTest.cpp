/*
 * Tests the file side of logging. InitLogger opens a log named for the UTC day with an " open"
 * suffix and writes a header, then the records; CloseLogger writes an exit trailer and renames the
 * file to its final name. A record line has a 21-character time and level prefix, an 80-character
 * message column that wraps long and multi-line text, then a source column; identical consecutive
 * records collapse into a repetition count. Startup also turns files left open by dead runs into
 * crash files, prunes old files, and takes the level from settings or the environment. Cases
 * needing a fresh, killed or failing process rerun themselves as a child.
 */
#include "LogCapture.h"
#include "TestSupport.h"
#include "core/app/BuildInfo.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The UTC date that forms the stem of every log file name.
QString today() {
  return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd"));
}

// Log files are named for the UTC day: a test that could run into the next
// day, however slowly it runs, starts in that day instead.
void startWellBeforeMidnight() {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // left is the number of milliseconds until the next UTC midnight. With under a minute left, the
  // test sleeps past midnight plus 100 ms.
  const qint64 left = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC));
  if (left < 60000)
    std::this_thread::sleep_for(std::chrono::milliseconds(left + 100));
}

QStringList logFiles() {
  // Sorted by name, so the expected lists below are in plain name order.
  return logsDir().entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

QString logText(const QString &name) {
  return ReadFile(logsDir().filePath(name));
}

// Writes a file with fixed text and backdates its modification time by ageSeconds; the retention
// and crash-file cases build their starting folder with it.
void makeLogFile(const QString &name, qint64 ageSeconds = 0) {
  logsDir().mkpath(QStringLiteral("."));
  const QString path = logsDir().filePath(name);
  ASSERT_TRUE(WriteFile(path, QStringLiteral("old run")));
  QFile file(path);
  // The file is reopened because setFileTime works only on an open file.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                               QFileDevice::FileModificationTime));
}

// Lines of a log without the records of the library hook installation.
QStringList withoutHookRecords(const QString &text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  lines.removeIf(
      [](const QString &line) { return line.contains(QStringLiteral("installLibraryHooks")); });
  return lines;
}

// Lines of the records of a finished log (after the header's five lines).
QStringList recordLines(const QString &text) {
  return withoutHookRecords(text).mid(5);
}

// Each case starts with no log files and the default level setting.
void clearLogsAndLevel() {
  removeLogFolder();
  settings().remove(settingsKey::logLevel);
}

class LogFile : public ::testing::Test {
protected:
  void SetUp() override {
    // Waiting out midnight first keeps today() equal to the date in the names this case creates.
    startWellBeforeMidnight();
    clearLogsAndLevel();
  }
  void TearDown() override {
    // Closing before clearing renames and releases the run's file before the folder is removed,
    // even when the case failed partway.
    logging::CloseLogger();
    clearLogsAndLevel();
  }
};

} // namespace

TEST_F(LogFile, OneRunWritesHeaderRecordsAndTrailerUnderItsFinalName) {
  logging::InitLogger();
  // While the logger is open, the file has the " open" suffix; with no setting, the level is INFO.
  EXPECT_EQ(logFiles(), QStringList{today() + QStringLiteral(" open.log")});
  EXPECT_EQ(tamsel::log::getLevel(), tamsel::log::INFO);
  LOG_INFO("hello 100% " << 42);
  LOG_DEBUG("not written");
  logging::CloseLogger();
  // A record after CloseLogger must not reach the file; the count of seven lines below checks
  // that.
  LOG_ERROR("after the close");

  ASSERT_EQ(logFiles(), QStringList{today() + QStringLiteral(".log")});
  const QString text = logText(today() + QStringLiteral(".log"));
  const QStringList lines = withoutHookRecords(text);
  // Seven lines: three header lines, a blank line, the start line, the one INFO record (the DEBUG
  // one is filtered), and the exit line.
  ASSERT_EQ(lines.size(), 7) << text.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Program version: %1 (%2)")
                          .arg(QString::fromUtf8(buildInfo::softwareVersion),
                               QString::fromUtf8(buildInfo::buildNumber)));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("OS: ")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("CPU architecture: ")));
  EXPECT_EQ(lines[3], QString());
  EXPECT_TRUE(
      QRegularExpression(
          QStringLiteral(
              "^--- Program start UTC \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d --- derived "
              "from computer clock at \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ---$"))
          .match(lines[4])
          .hasMatch())
      << lines[4].toStdString();
  // The message is padded to 80 characters, followed by two blanks, the function, and then
  // file:line in parentheses, with the file shown without its directory.
  const QRegularExpression record(QStringLiteral(
      "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} INFO    (hello 100% 42 +)  (.+) \\((.+):(\\d+)\\)$"));
  const auto match = record.match(lines[5]);
  ASSERT_TRUE(match.hasMatch()) << lines[5].toStdString();
  EXPECT_EQ(match.captured(1).size(), 80);
  EXPECT_TRUE(match.captured(2).contains(QStringLiteral("TestBody")));
  EXPECT_EQ(match.captured(3), QStringLiteral("LogFileTest.cpp"));
  EXPECT_TRUE(
      QRegularExpression(
          QStringLiteral("^--- Program exit UTC \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ---$"))
          .match(lines[6])
          .hasMatch())
      << lines[6].toStdString();
}

// The program holds the ring's mapping back until it is up: its records are
// written meanwhile, by the running writer, and after it starts alike.
TEST_F(LogFile, RecordsAreWrittenWhileTheRingPrefaultIsHeldBack) {
  // WhenStarted holds the ring mapping back until StartRingPrefault, and the writer must keep
  // writing in the meantime.
  logging::InitLogger(logging::RingPrefault::WhenStarted);
  const QString open = today() + QStringLiteral(" open.log");
  LOG_INFO("before the ring is mapped");
  // Polls the open file for up to 400 × 5 ms, because records reach the file from the writer
  // thread, not from the logging call.
  const auto written = [&](const char *message) {
    for (int i = 0; i < 400; ++i) {
      if (logText(open).contains(QLatin1String(message)))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  };
  EXPECT_TRUE(written("before the ring is mapped"));
  logging::StartRingPrefault();
  LOG_INFO("after the ring is mapped");
  EXPECT_TRUE(written("after the ring is mapped"));
  logging::CloseLogger();

  const QStringList lines = recordLines(logText(today() + QStringLiteral(".log")));
  // Three lines: the two records and the trailer.
  ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("before the ring is mapped")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("after the ring is mapped")));
}

TEST_F(LogFile, LongAndMultiLineMessagesWrapUnderTheMessageColumn) {
  logging::InitLogger();
  LOG_INFO(std::string(200, 'x'));
  LOG_INFO("first\n\nthird");
  logging::CloseLogger();
  const QStringList lines = recordLines(logText(today() + QStringLiteral(".log")));
  // 21 is the width of the time and level prefix, so continuation lines start under the message
  // column.
  const QString indent(21, QLatin1Char(' '));
  ASSERT_GE(lines.size(), 6);
  // A 200-character message is split 80 + 80 + 40. Only the first line has the two-blank gap and
  // the source column, at offset 101 = 21 + 80.
  EXPECT_EQ(lines[0].mid(21, 80), QString(80, QLatin1Char('x')));
  EXPECT_EQ(lines[0].mid(101, 2), QStringLiteral("  "));
  EXPECT_EQ(lines[1], indent + QString(80, QLatin1Char('x')));
  EXPECT_EQ(lines[2], indent + QString(40, QLatin1Char('x')));
  // A short first line is padded to 80 before the source column, and the empty middle line becomes
  // the bare indent.
  EXPECT_EQ(lines[3].mid(21, 81), QStringLiteral("first").leftJustified(80) + QLatin1Char(' '));
  EXPECT_EQ(lines[4], indent);
  EXPECT_EQ(lines[5], indent + QStringLiteral("third"));
}

TEST(LogLines, WrapAtTheLastBlankBeforeColumn80) {
  // 70 a's, a blank and ten b's: the b-word would end at column 81 (71 + 10), so the break comes
  // after the blank, which stays on the first line.
  const QString words = QString(70, QLatin1Char('a')) + QStringLiteral(" bbbbbbbbbb ccc");
  EXPECT_EQ(logging::splitMessage(words),
            (QStringList{QString(70, QLatin1Char('a')) + QLatin1Char(' '),
                         QStringLiteral("bbbbbbbbbb ccc")}));
  // An empty message still gives one empty line, exactly 80 characters need no wrap, and a
  // trailing newline gives an empty last line.
  EXPECT_EQ(logging::splitMessage(QString()), QStringList{QString()});
  EXPECT_EQ(logging::splitMessage(QString(80, QLatin1Char('z'))),
            QStringList{QString(80, QLatin1Char('z'))});
  EXPECT_EQ(logging::splitMessage(QStringLiteral("a\n")), (QStringList{"a", ""}));
}

// A character outside the Basic Multilingual Plane is two UTF-16 units; a
// letter with a combining accent is two code points: neither is cut in two.
TEST(LogLines, WrapKeepsWholeCharactersAtTheWrapColumn) {
  // 79 a's plus one character made of two units or two code points count as 80 characters, so that
  // character stays on the first line. A further character, as in the a79 + 'b' case, moves to the
  // next line whole.
  const QString a79(79, QLatin1Char('a'));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString accented = QString::fromUtf8("e\xCC\x81");
  const struct {
    QString text;
    QStringList lines;
  } cases[] = {
      {a79 + emoji + QStringLiteral("bcd"), {a79 + emoji, QStringLiteral("bcd")}},
      {a79 + accented + QStringLiteral("xyz"), {a79 + accented, QStringLiteral("xyz")}},
      // 80 characters in more than 80 UTF-16 units: one line.
      {a79 + emoji, {a79 + emoji}},
      {a79 + accented, {a79 + accented}},
      {a79 + QLatin1Char('b') + emoji, {a79 + QLatin1Char('b'), emoji}},
      {QString(70, QLatin1Char('a')) + QStringLiteral(" ") + QString(9, QLatin1Char('b')) + emoji +
           accented,
       {QString(70, QLatin1Char('a')) + QStringLiteral(" "),
        QString(9, QLatin1Char('b')) + emoji + accented}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(logging::splitMessage(c.text), c.lines) << c.text.toStdString();
}

TEST_F(LogFile, CharactersBeyondAsciiAreWrittenWholeAndAligned) {
  // The bytes are searched for '?' so that a lossy conversion of non-ASCII text would show.
  const std::string emoji = "\xF0\x9F\x98\x80";
  logging::InitLogger();
  LOG_INFO(std::string(79, 'a') + emoji + "tail");
  LOG_INFO("e\xCC\x81" << emoji);
  logging::CloseLogger();
  const QByteArray bytes = tamsel::test::fileBytes(logsDir().filePath(today() + ".log"));
  EXPECT_FALSE(bytes.contains('?')) << bytes.toStdString();
  const QStringList lines = recordLines(QString::fromUtf8(bytes));
  ASSERT_GE(lines.size(), 3);
  const QString wrapped = QString(79, QLatin1Char('a')) + QString::fromStdString(emoji);
  EXPECT_EQ(lines[0].mid(21, wrapped.size() + 2), wrapped + QStringLiteral("  "));
  EXPECT_EQ(lines[1], QString(21, QLatin1Char(' ')) + QStringLiteral("tail"));
  // The source column starts after 80 characters, however many bytes they take.
  const QString shortLine = QString::fromUtf8("e\xCC\x81") + QString::fromStdString(emoji);
  // shortLine is two characters in four UTF-16 units. Padding it with 78 blanks reaches 80
  // characters, so the two-blank gap starts at unit 21 + 4 + 78.
  EXPECT_EQ(lines[2].mid(21, shortLine.size() + 80),
            shortLine + QString(78, QLatin1Char(' ')) + QStringLiteral("  "));
}

// One statement runs three times and then twice, with a different INFO record between the runs.
// The first WARNING of each run is written and the rest become one count line, 2 times and then 1
// time; the INFO record breaks the run.
TEST_F(LogFile, IdenticalRecordsCollapseIntoARepetitionCount) {
  logging::InitLogger();
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3 - round; ++i)
      LOG_WARNING("same"); // one statement: same file, line and function
    LOG_INFO("different " << round);
  }
  logging::CloseLogger();
  const QStringList lines = recordLines(logText(today() + QStringLiteral(".log")));
  ASSERT_EQ(lines.size(), 7);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("WARNING same")));
  EXPECT_EQ(lines[1], QStringLiteral("   ...repeated 2 times."));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("different 0")));
  EXPECT_TRUE(lines[3].contains(QStringLiteral("WARNING same")));
  EXPECT_EQ(lines[4], QStringLiteral("   ...repeated 1 time."));
  EXPECT_TRUE(lines[5].contains(QStringLiteral("different 1")));
}

// The pre-existing " open.log" from another day has no live owner and becomes " crash"; the "
// open(2)" file is left as it is.
TEST_F(LogFile, NamesAvoidCollisionsAndLeftOpenFilesBecomeCrashFiles) {
  makeLogFile(today() + QStringLiteral(".log"));
  makeLogFile(QStringLiteral("2024-05-01 open.log"));
  makeLogFile(QStringLiteral("2024-05-02 open(2).log"));
  logging::InitLogger();
  EXPECT_EQ(
      logFiles(),
      (QStringList{QStringLiteral("2024-05-01 crash.log"), QStringLiteral("2024-05-02 open(2).log"),
                   today() + QStringLiteral(" open.log"), today() + QStringLiteral(".log")}));
  logging::CloseLogger();
  // After closing, today's plain name is already taken, so the run's file is renamed with the
  // "(2)" suffix.
  EXPECT_TRUE(QFile::exists(logsDir().filePath(today() + QStringLiteral("(2).log"))));
}

TEST_F(LogFile, ALiveInstancesOpenFileIsNeitherRenamedNorPruned) {
  // Another running instance holds its file locked.
  makeLogFile(today() + QStringLiteral(" open.log"), 3 * 86400);
  // An exclusive non-blocking flock marks the file as held by a running process. The new run must
  // then open " open(2)" for itself and leave the locked file in place, even though it is three
  // days old.
  const int fd =
      ::open(QFile::encodeName(logsDir().filePath(today() + QStringLiteral(" open.log"))),
             O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // Four final-named files aged about two days give retention something to remove next to the
  // locked file.
  for (int i = 0; i < 4; ++i)
    makeLogFile(QStringLiteral("2020-01-0%1.log").arg(i + 1), 2 * 86400 - i);

  logging::InitLogger();
  EXPECT_TRUE(QFile::exists(logsDir().filePath(today() + QStringLiteral(" open.log"))));
  EXPECT_TRUE(QFile::exists(logsDir().filePath(today() + QStringLiteral(" open(2).log"))));
  logging::CloseLogger();
  EXPECT_TRUE(QFile::exists(logsDir().filePath(today() + QStringLiteral(" open.log"))));
  ::close(fd);
}

// Five files of each kind, about two days old, each 60 s newer than the one before. The two oldest
// of each kind go and the three newest stay.
TEST_F(LogFile, RetentionKeepsThreeOfEachKindOlderThanADay) {
  for (int i = 0; i < 5; ++i) {
    makeLogFile(QStringLiteral("2024-01-0%1 crash.log").arg(i + 1), 2 * 86400 - i * 60);
    makeLogFile(QStringLiteral("2024-02-0%1.log").arg(i + 1), 2 * 86400 - i * 60);
  }
  logging::InitLogger();
  logging::CloseLogger();
  // Pruning runs before the run's own file exists.
  EXPECT_EQ(
      logFiles(),
      (QStringList{QStringLiteral("2024-01-03 crash.log"), QStringLiteral("2024-01-04 crash.log"),
                   QStringLiteral("2024-01-05 crash.log"), QStringLiteral("2024-02-03.log"),
                   QStringLiteral("2024-02-04.log"), QStringLiteral("2024-02-05.log"),
                   today() + QStringLiteral(".log")}));
}

// At one hour old, none of the ten files is pruned: ten plus the run's own file make 11.
TEST_F(LogFile, RetentionKeepsEverythingYoungerThanADay) {
  for (int i = 0; i < 5; ++i) {
    makeLogFile(QStringLiteral("2024-01-0%1 crash.log").arg(i + 1), 3600);
    makeLogFile(QStringLiteral("2024-02-0%1.log").arg(i + 1), 3600);
  }
  logging::InitLogger();
  logging::CloseLogger();
  EXPECT_EQ(logFiles().size(), 11);
}

TEST_F(LogFile, LevelComesFromTheSettingsWithAWarningForBadNames) {
  const struct {
    const char *setting;
    int level;
    bool warning;
  } cases[] = {{"verbose", 0, false}, {"Warning", 3, false}, {"bogus", 2, true}};
  for (const auto &c : cases) {
    settings().setValue(settingsKey::logLevel, QString::fromLatin1(c.setting));
    logging::InitLogger();
    EXPECT_EQ(tamsel::log::getLevel(), c.level) << c.setting;
    logging::CloseLogger();
    const QStringList files = logFiles();
    const QStringList lines = recordLines(logText(files.last()));
    // Removing each run's file leaves the folder empty for the next case, so files.last() always
    // names the current run's file.
    QFile::remove(logsDir().filePath(files.last()));
    if (c.warning) {
      ASSERT_GE(lines.size(), 1);
      EXPECT_TRUE(lines[0].contains(QStringLiteral(
          "WARNING Exception setting log level: no such log level : bogus, using INFO instead")))
          << lines[0].toStdString();
    } else {
      EXPECT_EQ(lines.size(), 1) << c.setting; // the trailer alone
    }
  }
}

// A child started with TAMSEL_KESTRO_LOG_LEVEL=error must come up at ERROR when no level setting
// exists; the parent checks only the exit code.
TEST(LogFileEnvironment, DefaultLevelComesFromTheEnvironment) {
  if (tamsel::test::isChildProcess()) {
    logging::InitLogger();
    const int level = tamsel::log::getLevel();
    logging::CloseLogger();
    ASSERT_EQ(level, tamsel::log::ERROR);
    return;
  }
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("LogFileEnvironment.DefaultLevelComesFromTheEnvironment"),
      {QStringLiteral("TAMSEL_KESTRO_LOG_LEVEL=error")});
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
}

TEST(LogFileKilled, AKilledRunLeavesItsOpenFileForTheNextStartToRename) {
  // Only the parent waits out midnight; the child then runs within the same day.
  if (!tamsel::test::isChildProcess())
    startWellBeforeMidnight();
  const QString openName = today() + QStringLiteral(" open.log");
  if (tamsel::test::isChildProcess()) {
    // The child logs one record, waits up to 500 × 10 ms until it is on disk, and then kills
    // itself, so no trailer is written and no rename happens.
    logging::InitLogger();
    LOG_INFO("about to be killed");
    for (int i = 0; i < 500 && !logText(openName).contains(QStringLiteral("about to be killed"));
         ++i)
      ::usleep(10000);
    ::raise(SIGKILL);
    return;
  }
  clearLogsAndLevel();
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("LogFileKilled.AKilledRunLeavesItsOpenFileForTheNextStartToRename"));
  ASSERT_TRUE(result.crashed);
  EXPECT_EQ(result.signal, SIGKILL);
  ASSERT_EQ(logFiles(), QStringList{openName});
  EXPECT_FALSE(logText(openName).contains(QStringLiteral("--- Program exit")));

  // The next start finds the unlocked " open" file and renames it to " crash", keeping its
  // records.
  logging::InitLogger();
  logging::CloseLogger();
  EXPECT_EQ(logFiles(), (QStringList{today() + QStringLiteral(" crash.log"),
                                     today() + QStringLiteral(".log")}));
  EXPECT_TRUE(logText(today() + QStringLiteral(" crash.log"))
                  .contains(QStringLiteral("about to be killed")));
  clearLogsAndLevel();
}

TEST(LogFileFallback, WithoutALogFolderRecordsGoToTheStandardOutput) {
  if (tamsel::test::isChildProcess()) {
    logging::InitLogger();
    LOG_INFO("to the standard output");
    logging::CloseLogger();
    return;
  }
  clearLogsAndLevel();
  // A file where the log folder would be: no log file can be created.
  ASSERT_TRUE(WriteFile(logsDir().path(), QStringLiteral("in the way")));
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("LogFileFallback.WithoutALogFolderRecordsGoToTheStandardOutput"));
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
  EXPECT_TRUE(result.output.contains(QStringLiteral("Program version: ")));
  EXPECT_TRUE(result.output.contains(QStringLiteral("INFO    to the standard output")))
      << result.output.toStdString();
  EXPECT_TRUE(result.output.contains(QStringLiteral("\n--- Program exit UTC ")));
  EXPECT_EQ(ReadFile(logsDir().path()), QStringLiteral("in the way"));
  clearLogsAndLevel();
}

TEST(LogLines, TheAsciiLayoutIsTheUnicodeLayoutByteForByte) {
  const std::string words70 = std::string(70, 'a') + " bbbbbbbbbb ccc";
  // Covers empty text, exact and overlong widths, leading and trailing blanks, newlines, carriage
  // return, tab and an embedded NUL.
  const std::string messages[] = {
      "",
      "short",
      std::string(80, 'z'),
      std::string(81, 'z'),
      std::string(79, 'y') + " tail",
      std::string(80, 'y') + " tail",
      " " + std::string(100, 'w'),
      std::string(200, ' '),
      words70,
      "a\n",
      "\n\n",
      "first\n\nthird",
      words70 + "\n" + std::string(170, 'q') + "\r\tend",
      std::string("nul\0inside", 10),
  };
  const struct {
    int level;
    int line;
    const char *file;
    const char *function;
    int64_t time;
  } positions[] = {
      {tamsel::log::INFO, 12, "/src/core/Thing.cpp", "void Thing::run()", 0},
      {tamsel::log::WARNING, -3, "Thing.cpp", "", 863999999999LL},
      {9, 0, "C:\\src\\win\\File.cpp", "f", -10000},
      {tamsel::log::TRACE, 123456, "", "int main(int, char**)", 17000000000123456LL},
  };
  for (const auto &position : positions)
    for (const std::string &message : messages) {
      const tamsel::log::Record record{
          position.level, position.line, position.file, position.function,
          message,        position.time, 1234};
      std::string ascii;
      logging::detail::appendAsciiRecord(ascii, record);
      // For every position and message, appendAsciiRecord must give the same bytes as recordText.
      EXPECT_EQ(ascii, logging::detail::recordText(record).toStdString())
          << message << " / " << position.file;
    }
}

TEST_F(LogFile, RecordsFromManyThreadsAreAllWrittenEachThreadInItsOrder) {
  constexpr int threadCount = 4;
  // 4 × 40000 records, every seventh with 300 extra characters, are read back from the file; each
  // thread's record numbers must appear as 0, 1, 2 and so on, with none missing.
  constexpr int perThread = 40000; // more than the queue holds: producers wait for the writer
  logging::InitLogger();
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < perThread; ++i)
        LOG_INFO("thread " << t << " record " << i
                           << (i % 7 == 0 ? " " + std::string(300, 'l') : ""));
    });
  for (auto &thread : threads)
    thread.join();
  logging::CloseLogger();

  QFile file(logsDir().filePath(today() + QStringLiteral(".log")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<int> next(threadCount, 0);
  const QRegularExpression record(QStringLiteral("INFO    thread (\\d) record (\\d+)"));
  // Lines that do not match the record pattern, such as the header, wrapped continuations and the
  // trailer, are skipped.
  while (!file.atEnd()) {
    const auto match = record.match(QString::fromUtf8(file.readLine()));
    if (!match.hasMatch())
      continue;
    const int t = match.captured(1).toInt();
    ASSERT_EQ(match.captured(2).toInt(), next[static_cast<size_t>(t)]) << "thread " << t;
    ++next[static_cast<size_t>(t)];
  }
  EXPECT_EQ(next, std::vector<int>(threadCount, perThread));
}
