/*
 * Runs the whole program inside this test process through runTamselKestro and checks what start-up
 * leaves behind: environment variables, the open-file limit, the settings file, the renderer log
 * line and resources loaded from outside files. runProgramAndExit drives each in-process run. A
 * helper thread waits for the application object, then queues an exit that takes effect once the
 * event loop is running. The settings store is made once per process, so first-start tests rerun
 * themselves in a child process with a fresh HOME, and the parent only waits for that child.
 */
#include "Program.h"
#include "Startup.h"
#include "core/app/ProcessGlobals.h"

#include "TestCloud.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <sys/resource.h>

namespace {

// Built from QDir::homePath, so it follows the HOME that runsAsAFirstStart or the renderer test
// hands to the child.
QString iniPath() {
  return QDir::homePath() + QStringLiteral("/.local/share/TamselKestro/settings.ini");
}

// Ends the event loop with the code once it runs; start-up may process events
// before the loop starts, when an exit would be lost.
void exitWhenLoopRuns(int exitCode) {
  // loopLevel is above zero only inside a running event loop. Before that, the call retries every
  // 10 ms until the loop has started.
  if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(exitCode);
  else
    QTimer::singleShot(10, [exitCode] { exitWhenLoopRuns(exitCode); });
}

// Runs the whole program and ends its event loop with the given code.
int runProgramAndExit(int exitCode) {
  // Lets the helper thread give up if runTamselKestro returns before any application object
  // exists.
  std::atomic<bool> done{false};
  std::thread quitter([&] {
    while (!done) {
      if (QCoreApplication *app = QCoreApplication::instance()) {
        // Queued to the application's thread, because the exit must run where the event loop is,
        // not on this helper thread.
        QMetaObject::invokeMethod(
            app, [exitCode] { exitWhenLoopRuns(exitCode); }, Qt::QueuedConnection);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  char name[] = "TamselKestro";
  char *argv[] = {name, nullptr};
  // argc is 1 and argv ends with a null pointer, as a plain start with no options has them.
  const int result = runTamselKestro(1, argv);
  done = true;
  // Joined only after `done` is set, so the thread cannot outlive `done` or `exitCode`, which it
  // captures by reference.
  quitter.join();
  return result;
}

// A first start: a fresh process (the settings store is made once per
// process) in a home of its own. True in the test program's own process,
// whose part is then done.
bool runsAsAFirstStart() {
  // In the child the test body runs; the false return lets it go on past the guard.
  if (tamsel::test::isChildProcess())
    return false;
  // The test's name gives each first-start test its own home, so no test sees another's settings.
  const QString home =
      tamsel::test::tempHome() + QStringLiteral("/first-start-") +
      QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The start-up's connectivity test stays on this machine.
  tamsel::test::runCurrentTestInChild(
      QStringList{QStringLiteral("HOME=") + home,
                  QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
                  QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config")} +
      tamsel::test::cloudServicesOnAClosedPort());
  return true;
}

TEST(ProgramStart, FirstStartWritesDefaultRendererAndReturnsLoopResult) {
  if (runsAsAFirstStart())
    return;
  // These values are set only to be replaced: the checks below expect "true" and "basic" after the
  // run, and QSG_RHI_BACKEND still unset.
  qputenv("QML_DISABLE_DISK_CACHE", "false");
  qputenv("QSG_RENDER_LOOP", "threaded");
  qunsetenv("QSG_RHI_BACKEND");
  // A low soft descriptor limit, as many systems give; the program takes the hard one.
  rlimit descriptors{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
  const rlim_t hard = descriptors.rlim_max;
  // With a hard limit of 4096 the soft limit becomes 512. With a hard limit of 256 both stay at
  // 256, since the soft limit may not exceed the hard one.
  descriptors.rlim_cur = std::min<rlim_t>(hard, 512);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0);
  EXPECT_EQ(runProgramAndExit(7), 7);
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
  // The program raises its soft limit to the hard one during start-up, and this process keeps that
  // change.
  EXPECT_EQ(descriptors.rlim_cur, hard);
  EXPECT_EQ(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("true"));
  EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QSG_RHI_BACKEND"));
  // The default renderer leaves the plots on OpenGL.
  EXPECT_TRUE(plotsUseOpenGl);
  QSettings ini(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("renderer")).toString(), QStringLiteral("default"));
}

TEST(ProgramStart, LegacySoftwareRendererAppliesOnFirstStart) {
  if (runsAsAFirstStart())
    return;
  {
    // The legacy store uses the native format under the old organization name. A first start reads
    // it and carries "software" over into settings.ini.
    QSettings legacy(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Tamsel Research"), QStringLiteral("TamselKestro"));
    legacy.setValue(QStringLiteral("renderer"), QStringLiteral("software"));
  }
  qunsetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER");
  EXPECT_EQ(runProgramAndExit(0), 0);
  // The "software" rule sets QSG_RHI_PREFER_SOFTWARE_RENDERER=1 and turns OpenGL off for the
  // plots.
  EXPECT_EQ(qgetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER"), QByteArray("1"));
  EXPECT_FALSE(plotsUseOpenGl);
  QSettings ini(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("renderer")).toString(), QStringLiteral("software"));
}

TEST(ProgramStart, DamagedSettingsFileStillStarts) {
  if (runsAsAFirstStart())
    return;
  QDir().mkpath(QFileInfo(iniPath()).path());
  QFile file(iniPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A key with no value, a broken section header and non-UTF-8 bytes, so the file cannot be parsed
  // as intended. The only requirement is a normal exit.
  file.write("renderer\n[[[\n\xff\xfe=\x01\n");
  file.close();
  EXPECT_EQ(runProgramAndExit(0), 0);
}

// Works like programLog, but takes the home from this process's HOME.
QString logText() {
  QString text;
  const QDir logs(QDir::homePath() + QStringLiteral("/Tamsel/logs"));
  for (const QFileInfo &entry : logs.entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
    QFile file(entry.filePath());
    if (file.open(QIODevice::ReadOnly))
      text += QString::fromUtf8(file.readAll());
  }
  return text;
}

void writeSettings(const QList<QPair<QString, QString>> &values) {
  QSettings ini(iniPath(), QSettings::IniFormat);
  for (const auto &[key, value] : values)
    ini.setValue(key, value);
}

TEST(ProgramStart, RendererLineIsLoggedAtInfoOnly) {
  struct Case {
    QString renderer;
    QString level;
    bool logged;
  } cases[] = {
      {QStringLiteral("d3d11"), QStringLiteral("INFO"), true},
      {QStringLiteral("d3d11"), QStringLiteral("WARNING"), false},
      {QStringLiteral("default"), QStringLiteral("TRACE"), false},
  };
  // Unset in the parent, which gives 0. The parent does not use the index.
  const int index = qEnvironmentVariableIntValue("RENDERER_CASE");
  if (tamsel::test::isChildProcess()) {
    const Case &c = cases[index];
    // Written before the program starts, so start-up reads this renderer and log level.
    writeSettings(
        {{QStringLiteral("renderer"), c.renderer}, {QStringLiteral("logLevel"), c.level}});
    // Keep Qt off the unknown backend: only the logged text matters here.
    qputenv("QT_QUICK_BACKEND", "software");
    ASSERT_EQ(runProgramAndExit(0), 0);
    const QString expected = QStringLiteral("Using '%1' renderer as per settings").arg(c.renderer);
    EXPECT_EQ(logText().contains(expected), c.logged) << logText().toStdString();
    return;
  }
  // Each case gets a child process and its own home, case0 to case2 under the parent's home. Case
  // 1, d3d11 at WARNING, expects no renderer line, because that line is logged at INFO.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto child = tamsel::test::runSelfAsChild(
        QStringLiteral("ProgramStart.RendererLineIsLoggedAtInfoOnly"),
        QStringList{
            QStringLiteral("RENDERER_CASE=%1").arg(i),
            QStringLiteral("HOME=%1/case%2").arg(QDir::homePath()).arg(i),
            QStringLiteral("XDG_DATA_HOME=%1/case%2/.local/share").arg(QDir::homePath()).arg(i),
            QStringLiteral("XDG_CONFIG_HOME=%1/case%2/.config").arg(QDir::homePath()).arg(i)} +
            tamsel::test::cloudServicesOnAClosedPort());
    // The child's gtest result becomes its exit code, so a failed expectation in the child shows
    // up here.
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  }
}

TEST(ExternalResources, FoundInTheThirdPlaceOfTheSearch) {
  tamsel::test::ensureApplication();
  const QString binDir = QCoreApplication::applicationDirPath();
  const QString source = binDir + QStringLiteral("/startup_test.rcc");
  ASSERT_TRUE(QFile::exists(source));
  // The process id in the name keeps separate runs of this test from sharing files.
  const QString name =
      QStringLiteral("startup_test_%1.rcc").arg(QCoreApplication::applicationPid());
  // The test's name makes ../Resources the third place the search looks.
  const QString resources = binDir + QStringLiteral("/../Resources");
  QDir().mkpath(resources);
  const QString placed = resources + QLatin1Char('/') + name;
  ASSERT_TRUE(QFile::copy(source, placed));

  // A damaged copy in the first place of the search is passed over.
  const QString damaged = binDir + QLatin1Char('/') + name;
  QFile damagedFile(damaged);
  ASSERT_TRUE(damagedFile.open(QIODevice::WriteOnly));
  damagedFile.write("not a resource file");
  damagedFile.close();

  // A missing file in every place gives false.
  EXPECT_FALSE(registerExternalResource(QStringLiteral("no_such_file.rcc")));
  EXPECT_TRUE(registerExternalResource(name));
  // Removed after registration, so the marker below can come only from the copy in ../Resources.
  QFile::remove(damaged);
  QFile marker(QStringLiteral(":/startup-test/marker.txt"));
  EXPECT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll().trimmed(), QByteArray("startup resource marker"));

  QFile::remove(placed);
  // rmdir removes the folder only when it is empty, so folders that held other files stay.
  QDir().rmdir(resources);
}

TEST(ExternalResources, FontsOfBothSourcesAreFoundUnderOnePath) {
  tamsel::test::ensureApplication();
  ASSERT_TRUE(registerExternalResource(QStringLiteral("large_fonts.rcc")));
  QStringList folders;
  // "*.?tf" matches both .ttf and .otf files.
  QDirIterator fonts(QStringLiteral(":/assets/fonts/"), {QStringLiteral("*.?tf")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (fonts.hasNext())
    folders << QFileInfo(fonts.next()).dir().dirName();
  // Compiled into the program and from the file beside it.
  EXPECT_TRUE(folders.contains(QStringLiteral("Sans"))) << folders.join(' ').toStdString();
  // LargeSans comes from large_fonts.rcc and Sans from the program's compiled-in resources, both
  // under :/assets/fonts/.
  EXPECT_TRUE(folders.contains(QStringLiteral("LargeSans"))) << folders.join(' ').toStdString();
}

} // namespace
