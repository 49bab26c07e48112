#include "Program.h"

#include "Startup.h"
#include "core/app/BuildInfo.h"
#include "core/app/ProcessGlobals.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "framework/AppControlDesktop.h"
#include "util/CrashDumper.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSplashScreen>

#include <stdexcept>

int runTamselKestro(int argc, char *argv[]) {
  installCrashDumper();
  setCrashShutdownRoutine(shutdownApplication);

  qputenv("QML_DISABLE_DISK_CACHE", "true");
  qputenv("QSG_RENDER_LOOP", "basic");

  QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
  QSettings &store = settings(QStringLiteral("TamselKestro"));

  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

  migrateRendererSetting(store);
  const QString renderer = store.value(settingsKey::renderer, QStringLiteral("default")).toString();
  applyRendererChoice(rendererChoice(renderer));

  auto *app = new QApplication(argc, argv);
  QCoreApplication::setOrganizationDomain(QString::fromUtf8(buildInfo::organisationDomain));

  logging::InitLogger();

  if (renderer != QLatin1String("default") && tamsel::log::getLevel() <= tamsel::log::INFO) {
    try {
      LOG_INFO(
          QStringLiteral("Using '%1' renderer as per settings (with default graphics api '%2')")
              .arg(renderer, graphicsApiName(static_cast<int>(QQuickWindow::graphicsApi())))
              .toStdString());
    } catch (const std::runtime_error &) {
    }
  }

  osTheme = isOsDarkTheme() ? 1 : 2;

  registerExternalResource(QStringLiteral("common_assets.rcc"));
  registerExternalResource(QStringLiteral("assets.rcc"));

  auto *engine = new QQmlApplicationEngine();

  QSplashScreen *splash = nullptr;
  {
    QPixmap image(QStringLiteral(":/assets/img/splash.png"));
    if (!image.isNull())
      image = image.scaledToWidth(384, Qt::SmoothTransformation);
    splash = new QSplashScreen(image, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus);
  }
  splash->show();

  registerExternalResource(QStringLiteral("large_fonts.rcc"));

  QDirIterator fonts(QStringLiteral(":/assets/fonts/"), {QStringLiteral("*.?tf")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (fonts.hasNext())
    QFontDatabase::addApplicationFont(fonts.next());

  registerQmlTypes();
  registerQmlSingletons();

  engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), osTheme);

  createAppController(engine);

  splash->close();
  showMainWindow();

  const int result = QApplication::exec();

  shutdownApplication();
  logging::CloseLogger();

  delete splash;
  delete engine;
  delete app;
  return result;
}
