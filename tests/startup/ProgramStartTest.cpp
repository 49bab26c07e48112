#include "ProcessGlobals.h"
#include "Program.h"
#include "Startup.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QString iniPath() {
  return QDir::homePath() + QStringLiteral("/.local/share/TamselKestro/settings.ini");
}

// Ends the event loop with the code once it runs; start-up may process events
// before the loop starts, when an exit would be lost.
void exitWhenLoopRuns(int exitCode) {
  if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(exitCode);
  else
    QTimer::singleShot(10, [exitCode] { exitWhenLoopRuns(exitCode); });
}

// Runs the whole program and ends its event loop with the given code.
int runProgramAndExit(int exitCode) {
  std::atomic<bool> done{false};
  std::thread quitter([&] {
    while (!done) {
      if (QCoreApplication *app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app, [exitCode] { exitWhenLoopRuns(exitCode); }, Qt::QueuedConnection);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  char name[] = "TamselKestro";
  char *argv[] = {name, nullptr};
  const int result = runTamselKestro(1, argv);
  done = true;
  quitter.join();
  return result;
}

TEST(ProgramStart, FirstStartWritesDefaultRendererAndReturnsLoopResult) {
  qputenv("QML_DISABLE_DISK_CACHE", "false");
  qputenv("QSG_RENDER_LOOP", "threaded");
  qunsetenv("QSG_RHI_BACKEND");
  EXPECT_EQ(runProgramAndExit(7), 7);
  EXPECT_EQ(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("true"));
  EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QSG_RHI_BACKEND"));
  EXPECT_TRUE(plotsUseOpenGl);
  QSettings ini(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("renderer")).toString(), QStringLiteral("default"));
}

TEST(ProgramStart, LegacySoftwareRendererAppliesOnFirstStart) {
  {
    QSettings legacy(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Tamsel Research"), QStringLiteral("TamselKestro"));
    legacy.setValue(QStringLiteral("renderer"), QStringLiteral("software"));
  }
  qunsetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER");
  EXPECT_EQ(runProgramAndExit(0), 0);
  EXPECT_EQ(qgetenv("QSG_RHI_PREFER_SOFTWARE_RENDERER"), QByteArray("1"));
  EXPECT_FALSE(plotsUseOpenGl);
  QSettings ini(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(ini.value(QStringLiteral("renderer")).toString(), QStringLiteral("software"));
}

TEST(ProgramStart, DamagedSettingsFileStillStarts) {
  QDir().mkpath(QFileInfo(iniPath()).path());
  QFile file(iniPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("renderer\n[[[\n\xff\xfe=\x01\n");
  file.close();
  EXPECT_EQ(runProgramAndExit(0), 0);
}

TEST(ExternalResources, FoundInTheThirdPlaceOfTheSearch) {
  tamsel::test::ensureApplication();
  const QString binDir = QCoreApplication::applicationDirPath();
  const QString source = binDir + QStringLiteral("/startup_test.rcc");
  ASSERT_TRUE(QFile::exists(source));
  const QString name =
      QStringLiteral("startup_test_%1.rcc").arg(QCoreApplication::applicationPid());
  const QString resources = binDir + QStringLiteral("/../Resources");
  QDir().mkpath(resources);
  const QString placed = resources + QLatin1Char('/') + name;
  ASSERT_TRUE(QFile::copy(source, placed));

  EXPECT_FALSE(registerExternalResource(QStringLiteral("no_such_file.rcc")));
  EXPECT_TRUE(registerExternalResource(name));
  QFile marker(QStringLiteral(":/startup-test/marker.txt"));
  EXPECT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll().trimmed(), QByteArray("startup resource marker"));

  QFile::remove(placed);
  QDir().rmdir(resources);
}

} // namespace
