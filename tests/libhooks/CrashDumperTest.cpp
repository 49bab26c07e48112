/*
 * Runs the test program again as a child process that installs the crash dumper, a shutdown
 * routine and the logger. The child then crashes on the GUI thread, on a pool thread or through
 * std::terminate, as CRASH_WHERE selects. The parent inspects what the crash left: the kept dump
 * files and their contents, the dated crash log, the child's error output and the marker file that
 * the shutdown routine writes. Around each parent-side case the fixture clears logs, dumps, the
 * marker and the log-level setting. The child reads the same settings file, so a level the parent
 * sets reaches the crash.
 */
#include "util/CrashDumper.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

#include <unistd.h>

namespace {

QDir dumpDir() {
  return QDir(logsDir().path() + QStringLiteral("/CrashDumps"));
}

// Only markShutdown writes this file, so its existence after a crash shows that the shutdown
// routine ran in the child.
QString shutdownMarker() {
  return tamsel::test::tempHome() + QStringLiteral("/shutdown-ran");
}

void markShutdown() {
  WriteFile(shutdownMarker(), QStringLiteral("ran"));
}

// A real segmentation fault in a sanitizer build too, not a sanitizer's report.
[[gnu::noinline, gnu::no_sanitize("null")]] void crashNow() {
  volatile int *volatile nowhere = nullptr; // loaded and written at run time
  *nowhere = 1;
}

// The child's side: a program that crashes where the environment says.
void runCrashingProgram() {
  tamsel::test::ensureApplication();
  installCrashDumper();
  setCrashShutdownRoutine(markShutdown);
  logging::InitLogger();
  LOG_INFO("before the crash");
  const QByteArray where = qgetenv("CRASH_WHERE");
  // Any other value, including an unset variable, crashes on the calling thread, which is the GUI
  // thread of the child.
  if (where == "pool") {
    runAsync(crashNow);
    QThread::sleep(30); // the crash ends the process first
  } else if (where == "terminate") {
    // Ends the child by SIGABRT rather than SIGSEGV, which the exception case checks.
    std::terminate();
  } else {
    crashNow();
  }
}

// The extra entries come first and CRASH_WHERE is appended after them; the child runs only the
// ChildProgram case.
tamsel::test::ChildResult crashChild(const char *where, const QStringList &extra = {}) {
  QStringList environment = extra;
  environment << QStringLiteral("CRASH_WHERE=") + QString::fromLatin1(where);
  return tamsel::test::runSelfAsChild(QStringLiteral("CrashDumper.ChildProgram"), environment);
}

// Counts only timestamp-named dumps, so the working file latest.dmp, or a folder of that name, is
// never among them.
QStringList keptDumps() {
  return dumpDir().entryList({QStringLiteral("tamselkestro-*.dmp")}, QDir::Files);
}

// Each crash happens in a home without logs, dumps or a stop mark, at the
// default level setting; the crashing child finds what its parent set.
class CrashDumper : public ::testing::Test {
protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // The child must keep what the parent prepared, such as a log level of OFF, so only the parent
    // clears state.
    if (tamsel::test::isChildProcess())
      return;
    removeLogFolder();
    QFile::remove(shutdownMarker());
    tamsel::test::ensureApplication(); // the same settings file as the child
    settings().remove(settingsKey::logLevel);
    settings().sync();
  }
};

} // namespace

// In an ordinary run this case is skipped; it does its work only when started by crashChild.
TEST_F(CrashDumper, ChildProgram) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs only as the crashing child of the other tests";
  runCrashingProgram();
}

TEST_F(CrashDumper, ASegfaultOnTheGuiThreadLeavesDumpCrashLogAndEndsBySignal) {
  const auto result = crashChild("gui");
  ASSERT_TRUE(result.crashed) << result.output.toStdString();
  EXPECT_EQ(result.signal, SIGSEGV);

  const QStringList dumps = keptDumps();
  ASSERT_EQ(dumps.size(), 1);
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^tamselkestro-\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.dmp$"))
                  .match(dumps[0])
                  .hasMatch());
  const QString dump = ReadFile(dumpDir().filePath(dumps[0]));
  // Signal 11 is SIGSEGV, and address 0x0 is the null pointer that crashNow writes through.
  EXPECT_TRUE(dump.contains(QStringLiteral("signal: 11\n")));
  EXPECT_TRUE(dump.contains(QStringLiteral("address: 0x0\n")));
  EXPECT_TRUE(dump.contains(QStringLiteral("backtrace:\n")));
  // No working dump file remains after the crash.
  EXPECT_FALSE(latestDumpFile().exists());

  ASSERT_TRUE(QFile::exists(todaysLog(QStringLiteral(" crash")))) << result.output.toStdString();
  const QString log = ReadFile(todaysLog(QStringLiteral(" crash")));
  EXPECT_TRUE(log.contains(QStringLiteral("FATAL   Unexpected Crash")));
  EXPECT_TRUE(log.contains(QStringLiteral("handlePostDump")));
  // The crash trailer, not the normal exit line, closes the log; the pattern anchors it at the
  // very end of the text.
  EXPECT_FALSE(log.contains(QStringLiteral("Program exit")));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("\n--- Program crash UTC [-0-9]{10} [:0-9]{8} ---$"))
          .match(log)
          .hasMatch())
      << log.toStdString();
  // Offscreen: the message goes to the error output instead of a box.
  EXPECT_TRUE(result.output.contains(QStringLiteral("A crash dump has been saved at\n\r") +
                                     dumpDir().absoluteFilePath(dumps[0])));
  // A crash on the GUI thread runs the shutdown routine before the process ends.
  EXPECT_TRUE(QFile::exists(shutdownMarker()));
}

TEST_F(CrashDumper, ACrashOnAPoolThreadEndsWithoutTheGuiStopRoutine) {
  const auto result = crashChild("pool");
  ASSERT_TRUE(result.crashed) << result.output.toStdString();
  EXPECT_EQ(result.signal, SIGSEGV);
  EXPECT_EQ(keptDumps().size(), 1);
  EXPECT_TRUE(
      ReadFile(todaysLog(QStringLiteral(" crash"))).contains(QStringLiteral("Unexpected Crash")));
  EXPECT_TRUE(result.output.contains(QStringLiteral("A crash dump has been saved at")));
  // Unlike the GUI-thread case, a pool-thread crash leaves no marker, so the shutdown routine did
  // not run.
  EXPECT_FALSE(QFile::exists(shutdownMarker()));
}

TEST_F(CrashDumper, AnUnhandledExceptionIsACrashToo) {
  const auto result = crashChild("terminate");
  ASSERT_TRUE(result.crashed) << result.output.toStdString();
  EXPECT_EQ(result.signal, SIGABRT);
  EXPECT_EQ(keptDumps().size(), 1);
  EXPECT_TRUE(
      ReadFile(todaysLog(QStringLiteral(" crash"))).contains(QStringLiteral("Unexpected Crash")));
}

TEST_F(CrashDumper, WithTheLevelOffOnlyTheTrailerMarksTheCrash) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("OFF"));
  settings().sync();
  const auto result = crashChild("gui");
  ASSERT_TRUE(result.crashed);
  const QString log = ReadFile(todaysLog(QStringLiteral(" crash")));
  // At level OFF the FATAL record is filtered out, yet the trailer is still written.
  EXPECT_FALSE(log.contains(QStringLiteral("Unexpected Crash")));
  EXPECT_TRUE(log.contains(QStringLiteral("--- Program crash UTC ")));
}

TEST_F(CrashDumper, WhenNoDumpCanBeWrittenTheMessageSaysSo) {
  // A folder where the working file would go, as if left by a stale dump.
  ASSERT_TRUE(dumpDir().mkpath(QStringLiteral("latest.dmp")));
  const auto result = crashChild("gui");
  ASSERT_TRUE(result.crashed);
  // Neither the working file nor any kept dump can be created, so the child's message reports the
  // failure instead of a path.
  EXPECT_TRUE(keptDumps().isEmpty());
  EXPECT_TRUE(result.output.contains(QStringLiteral("No crash dump could be written.")))
      << result.output.toStdString();
  EXPECT_FALSE(result.output.contains(QStringLiteral("has been saved")));
}

TEST_F(CrashDumper, StartKeepsTheTenNewestDumps) {
  dumpDir().mkpath(QStringLiteral("."));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Twelve dumps aged from one to twelve hours: dump0 is the newest and dump11 the oldest.
  for (int i = 0; i < 12; ++i) {
    const QString path = dumpDir().filePath(QStringLiteral("dump%1.dmp").arg(i));
    ASSERT_TRUE(WriteFile(path, QStringLiteral("x")));
    QFile file(path);
    // The file is opened because setFileTime works only on an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(now.addSecs(-3600 * (i + 1)), QFileDevice::FileModificationTime);
  }
  ASSERT_TRUE(WriteFile(dumpDir().filePath(QStringLiteral("notes.txt")), QStringLiteral("x")));
  // Installing the dumper prunes the folder. Only the two oldest dumps, dump10 and dump11, go, and
  // notes.txt stays because it is not a dump.
  installCrashDumper();
  QStringList left = dumpDir().entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
  EXPECT_EQ(left.size(), 10);
  EXPECT_FALSE(left.contains(QStringLiteral("dump10.dmp")));
  EXPECT_FALSE(left.contains(QStringLiteral("dump11.dmp")));
  EXPECT_TRUE(QFile::exists(dumpDir().filePath(QStringLiteral("notes.txt"))));
}
