// The program's start on the window systems people start it on: its
// start-up work runs once however the first frames come, and a display that
// refuses the program ends it with one line of its own.
#include "ProbeServer.h"
#include "ProgramProcess.h"
#include "RealDisplay.h"
#include "Startup.h"
#include "TestCloud.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickWindow>

#include <csignal>

namespace {

using tamsel::test::programLog;

const QString loginPageLine = QStringLiteral("Page transition: (none) -> UserLogin");

QString freshHome(const QString &name) {
  const QString home = tamsel::test::tempHome() + QLatin1Char('/') + name;
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  return home;
}

// Starts the program on a platform, waits for the login page and quits it
// as a SIGTERM does; the log of the whole run.
QString logOfAStartToTheLoginPage(const QString &home, const QStringList &platform) {
  // The login page follows the cloud's and the connectivity probe's answers.
  tamsel::test::TestCloud cloud;
  EXPECT_TRUE(cloud.start()) << cloud.error().toStdString();
  tamsel::test::ProbeServer probe;
  EXPECT_TRUE(probe.start());
  QProcess program;
  program.setEnvironment(tamsel::test::programEnvironment(
      home,
      platform + cloud.clientEnvironment() +
          QStringList{QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString()}));
  program.start(QStringLiteral(TAMSEL_PROGRAM_PATH), {});
  QDeadlineTimer deadline(120000);
  while (!deadline.hasExpired() && program.state() != QProcess::NotRunning &&
         !programLog(home).contains(loginPageLine))
    program.waitForFinished(50);
  EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
  }
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
  EXPECT_TRUE(programLog(home).contains(loginPageLine)) << errors.toStdString();
  return programLog(home);
}

void expectTheStartUpWorkRanOnce(const QString &log) {
  EXPECT_TRUE(log.contains(loginPageLine)) << log.toStdString();
  EXPECT_EQ(tamsel::test::loggedCalls(log, QStringLiteral("tq_initialize")), 1)
      << log.toStdString();
  EXPECT_EQ(log.count(loginPageLine), 1) << log.toStdString();
}

// An X display number with no server behind it.
QString displayWithoutServer() {
  for (int number = 917;; ++number) {
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
      return QStringLiteral(":%1").arg(number);
  }
}

} // namespace

// Frames swapped twice before the event loop takes the first call (as an X
// server's early exposures do) start the work once.
TEST(FirstFrame, TheWorkAfterItRunsOnceHoweverManyFramesComeFirst) {
  tamsel::test::ensureApplication();
  QQuickWindow window;
  int runs = 0;
  afterFirstFrame(&window, [&runs] { ++runs; });
  emit window.frameSwapped();
  emit window.frameSwapped();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  emit window.frameSwapped();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(ProgramStart, StartUpWorkRunsOnceOffscreenAndOnTheMinimalPlatform) {
  for (const char *platform : {"offscreen", "minimal"}) {
    SCOPED_TRACE(platform);
    const QString home = freshHome(QStringLiteral("once-") + QLatin1String(platform));
    expectTheStartUpWorkRanOnce(logOfAStartToTheLoginPage(
        home, {QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform)}));
  }
}

TEST(ProgramStart, StartUpWorkRunsOnceOnARealDisplay) {
  QString why;
  const QString display = tamsel::test::realDisplay(why);
  if (display.isEmpty())
    GTEST_SKIP() << "no X display for the test: " << why.toStdString();
  const QString home = freshHome(QStringLiteral("once-xcb"));
  expectTheStartUpWorkRanOnce(logOfAStartToTheLoginPage(home, tamsel::test::onDisplay(display)));
}

// Nothing but one line on the standard error and in the log; the settings
// as they were, and no crash dump.
TEST(ProgramStart, ADisplayThatCannotBeReachedEndsTheProgramWithOneLine) {
  const QString unused = displayWithoutServer();
  const struct {
    const char *name;
    QStringList environment;
    QString line;
  } cases[] = {
      {"refused",
       {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + unused},
       QStringLiteral("TamselKestro: cannot open a window: the display \"%1\" refused the "
                      "connection")
           .arg(unused)},
      {"none set",
       {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("-DISPLAY")},
       QStringLiteral("TamselKestro: cannot open a window: no display is set (DISPLAY is empty)")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString home =
        freshHome(QStringLiteral("no-display-") + QString::fromLatin1(c.name).replace(' ', '-'));
    const QString ini = home + QStringLiteral("/.local/share/TamselKestro/settings.ini");
    QDir().mkpath(QFileInfo(ini).path());
    const QByteArray settingsBefore = "[General]\nrenderer=default\nlanguage=kestrodesktop_en\n";
    {
      QFile file(ini);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(settingsBefore);
    }
    const tamsel::test::ProgramRun run = tamsel::test::runProgram(home, {}, c.environment);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_EQ(run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList{c.line});
    EXPECT_TRUE(programLog(home).contains(c.line.mid(c.line.indexOf(QLatin1String("cannot")))))
        << programLog(home).toStdString();
    EXPECT_EQ(tamsel::test::fileBytes(ini), settingsBefore);
    EXPECT_EQ(QDir(home + QStringLiteral("/Tamsel/logs/CrashDumps")).entryList(QDir::Files),
              QStringList());
  }
}
