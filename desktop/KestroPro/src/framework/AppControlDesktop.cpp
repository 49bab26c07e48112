#include "AppControlDesktop.h"

#include "core/account/AccountData.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoDesktop.h"
#include "plotting/DashedCircle.h"
#include "plotting/DottedPath.h"
#include "plotting/PatternSource.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

// Moving or resizing sends a burst of changes; only the last one is stored.
constexpr int geometrySaveDelayMs = 500;

QQuickWindow *rootWindow(QQmlApplicationEngine *engine) {
  if (engine == nullptr || engine->rootObjects().isEmpty())
    return nullptr;
  return qobject_cast<QQuickWindow *>(engine->rootObjects().first());
}

QQuickWindow *mainWindow() {
  return hasAppControlBase() ? rootWindow(AppControlBase()->engine()) : nullptr;
}

} // namespace

AppControllerDesktop::AppControllerDesktop(QQmlApplicationEngine *engine)
    : AppControllerBase(engine) {
  geometrySaveTimer_.setSingleShot(true);
  geometrySaveTimer_.setInterval(geometrySaveDelayMs);
  connect(&geometrySaveTimer_, &QTimer::timeout, this, &AppControllerDesktop::saveWindowGeometry);
}

AppControllerDesktop::~AppControllerDesktop() {
  if (geometrySaveTimer_.isActive())
    saveWindowGeometry();
  tq::System::instance()->terminate(false);
  tq::System::instance()->terminateTq();
}

void AppControllerDesktop::scheduleWindowGeometrySave() {
  geometrySaveTimer_.start();
}

void AppControllerDesktop::saveWindowGeometry() {
  // Also called from the destructor, when the holder no longer returns this controller.
  QQuickWindow *window = rootWindow(engine());
  // A closing window turns hidden; that is not a state to come back in.
  if (window == nullptr || window->visibility() == QWindow::Hidden)
    return;
  QSettings &store = settings();
  store.setValue(settingsKey::windowVisibility, static_cast<int>(window->visibility()));
  // The size of a maximised or full-screen window is the screen's, not the user's.
  if (window->visibility() != QWindow::Windowed)
    return;
  store.setValue(settingsKey::windowX, window->x());
  store.setValue(settingsKey::windowY, window->y());
  store.setValue(settingsKey::windowWidth, window->width());
  store.setValue(settingsKey::windowHeight, window->height());
}

void AppControllerDesktop::displayErrorString(const QString &text) {
  runOnMainThread([this, text] {
    if (AppControlBase() != this || engine() == nullptr || engine()->rootObjects().isEmpty())
      return;
    engine()->rootObjects().first()->setProperty("errorString", text);
  });
}

void registerQmlTypes() {
  qmlRegisterType<DottedPath>("TamselTypes", 1, 0, "DottedPath");
  qmlRegisterType<DashedCircle>("TamselTypes", 1, 0, "DashedCircle");
  qmlRegisterSingletonType<PatternSource>("Patterns", 1, 0, "Patterns",
                                          &PatternSource::qmlInstance);
}

void registerQmlSingletons() {
  qmlRegisterSingletonType<SessionInfoDesktop>("Session", 1, 0, "Session",
                                               &SessionInfoDesktop::qmlInstance);
  qmlRegisterSingletonType<DeviceInfo>("Device", 1, 0, "Device", &DeviceInfo::qmlInstance);
  qmlRegisterSingletonType<AccountData>("Account", 1, 0, "Account", &AccountData::qmlInstance);
}

namespace {

void initialiseDesktopController(AppControllerDesktop *controller) {
  SessionInfoDesktop::instance()->setFontSizeModifier(
      settings().value(settingsKey::fontSize, 1).toDouble());
  controller->initialise();
}

} // namespace

void createAppController(QQmlApplicationEngine *engine) {
  // The account follows the session from the controller's first start on.
  AccountData::instance();
  auto *controller = new AppControllerDesktop(engine);
  setAppControlBase(controller);
  logging::util::setErrorDisplay([](const QString &text) {
    if (auto *desktop = qobject_cast<AppControllerDesktop *>(AppControlBase()))
      desktop->displayErrorString(text);
  });
  initialiseDesktopController(controller);
}

void showMainWindow() {
  QQuickWindow *window = mainWindow();
  if (window == nullptr)
    return;
  if (auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase())) {
    const auto save = &AppControllerDesktop::scheduleWindowGeometrySave;
    QObject::connect(window, &QWindow::xChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::yChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::widthChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::heightChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::visibilityChanged, controller, save, Qt::UniqueConnection);
  }
  QSettings &store = settings();
  const int x = store.value(settingsKey::windowX, -1).toInt();
  const int y = store.value(settingsKey::windowY, -1).toInt();
  const int width = store.value(settingsKey::windowWidth, 0).toInt();
  const int height = store.value(settingsKey::windowHeight, 0).toInt();
  int visibility = store.value(settingsKey::windowVisibility, 4).toInt();
  // Full screen comes back maximised; a hidden or unknown state would leave
  // the program running without a window, so it is shown maximised too.
  if (visibility < QWindow::AutomaticVisibility || visibility >= QWindow::FullScreen)
    visibility = QWindow::Maximized;

  if (width > 0 && height > 0) {
    const QRect wanted(x, y, width, height);
    for (QScreen *screen : QGuiApplication::screens()) {
      if (screen->availableGeometry().contains(wanted)) {
        window->setGeometry(wanted);
        break;
      }
    }
  }
  window->setVisibility(static_cast<QWindow::Visibility>(visibility));
}

void shutdownApplication() {
  DeviceZazadivionHandlerSingleton::instance()->stopSearch();
  if (hasAppControlBase())
    AppControlBase()->waitForPendingTasks();
  tq::System::instance()->terminate(false);
  releaseAppControlBase();
  removeMemoryLog();
}
