#include "Program.h"

#include "DisplayWatch.h"
#include "Startup.h"
#include "core/app/BuildInfo.h"
#include "core/app/ProcessGlobals.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/LazyLibrary.h"
#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoDesktop.h"
#include "framework/AppControlDesktop.h"
#include "framework/CommandLine.h"
#include "util/CrashDumper.h"
#include "util/QuitSignals.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/resource.h>

void registerFonts(const QString &folder) {
  QDirIterator fonts(QStringLiteral(":/assets/fonts/") + folder, {QStringLiteral("*.?tf")},
                     QDir::Files, QDirIterator::Subdirectories);
  while (fonts.hasNext())
    QFontDatabase::addApplicationFont(fonts.next());
}

namespace {

bool largeTextChosen() {
  return SessionInfoDesktop::instance()->getFontSizeModifier() > 1.0;
}

// The large type family is a big file: read only once large text is chosen.
void registerLargeFontsWhenChosen() {
  static bool registered = false;
  if (registered || !largeTextChosen())
    return;
  registered = true;
  registerExternalResource(QStringLiteral("large_fonts.rcc"));
  registerFonts(QStringLiteral("LargeSans"));
}

void registerFontsNow() {
  static bool registered = false;
  if (std::exchange(registered, true))
    return;
  registerFonts(QStringLiteral("Sans"));
  registerLargeFontsWhenChosen();
  QObject::connect(SessionInfoDesktop::instance(), &SessionInfoDesktop::fontSizeModifierChanged,
                   [] { registerLargeFontsWhenChosen(); });
}

// The libraries loaded on first use are loaded now unless a call did so
// already, so that a missing one is reported at start as before.
void loadLibraries() {
  lazylib::load(tamsel_lazy_tq);
  lazylib::load(tamsel_lazy_brel);
  lazylib::load(tamsel_lazy_tapwell);
}

void reportLibraryLoadFailure(const char *message) {
  LOG_FATAL("Error while loading shared libraries: " << message);
  logging::CloseLogger();
  std::fprintf(stderr, "TamselKestro: error while loading shared libraries: %s\n", message);
  std::fflush(stderr);
  std::_Exit(127);
}

// A start that cannot go on: said in the log and on the standard error.
void reportStartFailure(const char *what) {
  LOG_FATAL(what);
  std::fprintf(stderr, "TamselKestro: %s\n", what);
}

// No window system to show the program on: said once on the standard error
// and in the log; nothing else is written.
[[noreturn]] void endWithoutDisplay(const QString &line) {
  logging::InitLogger(logging::RingPrefault::WhenStarted);
  LOG_ERROR(line.toStdString());
  logging::CloseLogger();
  std::fprintf(stderr, "TamselKestro: %s\n", qPrintable(line));
  std::fflush(stderr);
  std::_Exit(1);
}

// The display went away under the running program: its services stop in
// order as after a closed window, but nothing more is saved.
bool stopping = false;

[[noreturn]] void endOnLostDisplay(const QString &line) {
  LOG_ERROR(line.toStdString() << "; the program ends");
  std::fprintf(stderr, "TamselKestro: %s; the program ends.\n", qPrintable(line));
  std::fflush(stderr);
  // Lost while the services stop already: they are left as they are.
  if (!std::exchange(stopping, true))
    shutdownApplication();
  logging::CloseLogger();
  std::_Exit(1);
}

// The command line's own ending, before anything needs a display or
// writes a file; -1 when the program is to run.
int endForCommandLine(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = readCommandLine(arguments);
  switch (line.outcome) {
  case CommandLine::Outcome::Run:
    return -1;
  case CommandLine::Outcome::Error:
    std::fprintf(stderr, "TamselKestro: %s\n", qPrintable(line.text));
    std::fflush(stderr);
    return line.exitCode();
  case CommandLine::Outcome::Help:
  case CommandLine::Outcome::Version:
    std::fputs(qPrintable(line.text), stdout);
    std::fflush(stdout);
    return line.exitCode();
  }
  return -1;
}

void finishStart(QQuickWindow *window) {
  logging::StartRingPrefault();
  // The theme before the pages and anything else that shows it.
  if (window != nullptr)
    QMetaObject::invokeMethod(window, "ensureThemed");
  registerFontsNow();
  loadLibraries();
  try {
    initialiseAppController();
  } catch (const std::runtime_error &error) {
    // A page that cannot be loaded leaves a program without its pages.
    reportStartFailure(error.what());
    QCoreApplication::exit(1);
  }
}

// The first page shows no text and calls no library: the fonts, the libraries
// and the controller's start-up work (cloud client, stored session) are taken
// up once it is on screen, so that they do not delay it.
void finishStartAfterFirstFrame(QQuickWindow *window) {
  afterFirstFrame(window, [window] { finishStart(window); });
}

// For start-up measurements and tests: "first frame" on the standard output
// once the first page is on screen, then the program ends, unless the value
// is "keep-running".
void reportFirstFrameWhenAsked(QQuickWindow *window) {
  if (window == nullptr || !qEnvironmentVariableIsSet("TAMSEL_REPORT_FIRST_FRAME"))
    return;
  const bool keepRunning = qgetenv("TAMSEL_REPORT_FIRST_FRAME") == "keep-running";
  afterFirstFrame(window, [keepRunning] {
    std::fputs("first frame\n", stdout);
    std::fflush(stdout);
    if (!keepRunning)
      QCoreApplication::exit(0);
  });
}

// For start-up measurements: "first page" on the standard output once the
// first page is on screen, then the program ends, unless the value is
// "keep-running".
void reportFirstPageWhenAsked(QQuickWindow *window) {
  if (window == nullptr || !qEnvironmentVariableIsSet("TAMSEL_REPORT_FIRST_PAGE"))
    return;
  const bool keepRunning = qgetenv("TAMSEL_REPORT_FIRST_PAGE") == "keep-running";
  auto *context = new QObject(window);
  auto reported = std::make_shared<bool>(false);
  // A page made current is drawn in the next frame; frames queued before
  // the first call runs find the report made.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, context,
      [window, context, reported, keepRunning] {
        if (*reported || window->property("currentPage").value<QObject *>() == nullptr)
          return;
        *reported = true;
        context->deleteLater();
        std::fputs("first page\n", stdout);
        std::fflush(stdout);
        if (!keepRunning)
          QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

// The soft descriptor limit is often 1024, while a recording endpoint serves
// LAN peers from inside this process: every connection it keeps takes a
// descriptor that the program's own files and devices then lack.
void raiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

QQuickWindow *firstWindow(QQmlApplicationEngine *engine) {
  const QList<QObject *> roots = engine->rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// Why the main window did not load, as the engine tells it (the type is
// compiled already, so asking again is cheap).
std::string mainWindowLoadError(QQmlApplicationEngine *engine) {
  QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qml/Main.qml")));
  const QString reason =
      component.isError() ? component.errorString().trimmed()
                          : component.url().toString() + QStringLiteral(": its root is no window");
  return "Failed to load component: " + reason.toStdString();
}

} // namespace

int runTamselKestro(int argc, char *argv[]) {
  if (const int ended = endForCommandLine(argc, argv); ended >= 0)
    return ended;
  stopping = false;
  raiseDescriptorLimit();
  installCrashDumper();
  setCrashShutdownRoutine(shutdownApplication);
  lazylib::setFailureHandler(&reportLibraryLoadFailure);

  qputenv("QML_DISABLE_DISK_CACHE", "true");
  qputenv("QSG_RENDER_LOOP", "basic");

  QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
  QSettings &store = settings(QStringLiteral("TamselKestro"));

  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

  migrateRendererSetting(store);
  const QString renderer = store.value(settingsKey::renderer, QStringLiteral("default")).toString();
  applyRendererChoice(rendererChoice(renderer));

  displaywatch::beginStart(&endWithoutDisplay);
  auto *app = new QApplication(argc, argv);
  displaywatch::started(&endOnLostDisplay);
  QCoreApplication::setOrganizationDomain(QString::fromUtf8(buildInfo::organisationDomain));

  // The log's ring is mapped once the first frame is on screen.
  logging::InitLogger(logging::RingPrefault::WhenStarted);
  installQuitSignalHandlers();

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

  auto *engine = new QQmlApplicationEngine();

  registerQmlTypes();
  registerQmlSingletons();

  engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), osTheme);

  // The main window's file compiles on the engine's loader thread while the
  // resource files are registered and the splash screen is made; the
  // controller's load then finds it compiled.
  auto mainWindowCompile = std::make_unique<QQmlComponent>(
      engine, QUrl(QStringLiteral("qrc:/qml/Main.qml")), QQmlComponent::Asynchronous);

  registerExternalResource(QStringLiteral("common_assets.rcc"));
  registerExternalResource(QStringLiteral("assets.rcc"));

  QSplashScreen *splash = nullptr;
  {
    // Read as the PNG it is: finding out its format would load every image
    // plugin first.
    QImageReader reader(QStringLiteral(":/assets/img/splash.png"), "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap image = QPixmap::fromImage(reader.read());
    if (!image.isNull())
      image = image.scaledToWidth(384, Qt::SmoothTransformation);
    splash = new QSplashScreen(image, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus);
  }
  splash->show();

  int startError = -1;
  try {
    createAppController(engine, QCoreApplication::arguments());
  } catch (const StartupEnd &end) {
    startError = end.exitCode;
  } catch (const std::runtime_error &error) {
    reportStartFailure(error.what());
    startError = 1;
  }
  mainWindowCompile.reset();
  // Without its window the program can show nothing: it ends.
  if (startError < 0 && firstWindow(engine) == nullptr) {
    reportStartFailure(mainWindowLoadError(engine).c_str());
    startError = 1;
  }
  if (startError >= 0) {
    splash->close();
    releaseAppControlBase();
    logging::CloseLogger();
    displaywatch::end();
    delete splash;
    delete engine;
    delete app;
    return startError;
  }

  splash->close();
  showMainWindow();
  reportFirstFrameWhenAsked(firstWindow(engine));
  reportFirstPageWhenAsked(firstWindow(engine));
  finishStartAfterFirstFrame(firstWindow(engine));

  const int result = QApplication::exec();

  stopping = true;
  shutdownApplication();
  logging::CloseLogger();
  displaywatch::end();

  delete splash;
  delete engine;
  delete app;
  return result;
}
