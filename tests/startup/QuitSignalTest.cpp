// The program as a user runs it, in a child process with a home of its own,
// stopped by the signals of Ctrl-C, kill and a logout.
#include "TestCloud.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstring>

#include <signal.h>

namespace {

// Bounds both the wait for the first frame and the second run to its end.
constexpr int startTimeoutMs = 60000;
// Bounds how long a signalled program may take to end.
constexpr int stopTimeoutMs = 10000;

// Started with its first frame reported on the standard output.
void startProgram(QProcess &program, const QString &home, const QString &firstFrameMode) {
  // Sets the same home and offscreen defaults as programEnvironment. It also passes the
  // first-frame mode and keeps standard output apart from standard error, which waitForFirstFrame
  // reads on its own.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("TAMSEL_REPORT_FIRST_FRAME"), firstFrameMode);
  environment.remove(QStringLiteral("TAMSEL_TEST_CHILD"));
  // The start-up's connectivity test stays on this machine.
  for (const QString &entry : tamsel::test::cloudServicesOnAClosedPort()) {
    // Entries are split at the first '=', as programEnvironment splits them.
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    environment.insert(entry.left(equals), entry.mid(equals + 1));
  }
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::SeparateChannels);
  program.start(QStringLiteral(TAMSEL_PROGRAM_PATH), {});
}

// Each wait gets the full start timeout again, so output that keeps trickling in can stretch the
// total. The result is false when the program ends, or is silent for a whole timeout, before
// printing "first frame".
bool waitForFirstFrame(QProcess &program) {
  QByteArray output;
  // Output is collected across reads, so the text still matches when it arrives split over two
  // reads.
  while (program.waitForReadyRead(startTimeoutMs)) {
    output += program.readAllStandardOutput();
    if (output.contains("first frame"))
      return true;
  }
  return false;
}

QDir logsOf(const QString &home) {
  return QDir(home + QStringLiteral("/Tamsel/logs"));
}

QString today() {
  // The log file is named by the UTC date, so the test expects today's UTC date, not the local
  // one.
  return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd"));
}

// A clean folder per case, so an earlier run's logs cannot satisfy or spoil the file checks.
QString homeFor(const char *name) {
  const QString home = tamsel::test::tempHome() + QStringLiteral("/quit-") + QLatin1String(name);
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  return home;
}

} // namespace

TEST(QuitSignals, EachStopsTheProgramAsClosingItsWindowDoes) {
  const struct {
    int signal;
    const char *name;
  } cases[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString home = homeFor(c.name);
    QProcess program;
    // Started with "keep-running", the program stays up after its first frame until a signal stops
    // it.
    startProgram(program, home, QStringLiteral("keep-running"));
    ASSERT_TRUE(waitForFirstFrame(program)) << program.readAllStandardError().toStdString();
    // The signal comes only after the first frame, so it reaches a program that has fully started.
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), c.signal), 0);
    ASSERT_TRUE(program.waitForFinished(stopTimeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QDir logs = logsOf(home);
    // Exactly one log file, named for today, so the stop wrote no second file, such as a crash
    // file.
    ASSERT_EQ(logs.entryList({QStringLiteral("*.log")}, QDir::Files),
              QStringList{today() + QStringLiteral(".log")});
    const QString log =
        QString::fromUtf8(tamsel::test::fileBytes(logs.filePath(today() + QStringLiteral(".log"))));
    EXPECT_TRUE(log.contains(QStringLiteral("Quitting on ") + QLatin1String(c.name)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\n--- Program exit UTC "))) << log.toStdString();

    // The next start finds a run that ended, not one that crashed.
    QProcess next;
    // Started with "1", the second run ends by itself with code 0, and during its start it checks
    // how the previous run ended.
    startProgram(next, home, QStringLiteral("1"));
    ASSERT_TRUE(next.waitForFinished(startTimeoutMs));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    // A run that ended through the signal leaves behind no file matching "crash" or " open".
    EXPECT_EQ(logs.entryList({QStringLiteral("*crash*")}, QDir::Files), QStringList());
    EXPECT_EQ(logs.entryList({QStringLiteral("* open*")}, QDir::Files), QStringList());
  }
}

TEST(QuitSignals, ASecondSignalWhileStoppingEndsTheProgramAtOnce) {
  const QString home = homeFor("twice");
  QProcess program;
  startProgram(program, home, QStringLiteral("keep-running"));
  ASSERT_TRUE(waitForFirstFrame(program));
  // Both arrive before the program runs again, so the second meets the stop
  // the first began.
  const auto pid = static_cast<pid_t>(program.processId());
  // The stopped process cannot handle anything until SIGCONT arrives, so both signals are pending
  // when it resumes.
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_EQ(::kill(pid, SIGINT), 0);
  ASSERT_EQ(::kill(pid, SIGCONT), 0);
  ASSERT_TRUE(program.waitForFinished(stopTimeoutMs));
  // A crash exit means the second signal killed the process instead of letting the orderly stop
  // finish. QProcess then reports the killing signal's number as the exit code.
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  const int signal = program.exitCode();
  // Either signal is accepted as the one that ended the process.
  EXPECT_TRUE(signal == SIGTERM || signal == SIGINT) << signal;
}
