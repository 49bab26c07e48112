#include "AppControlDesktop.h"

#include "DeviceZazadivionHandler.h"
#include "Logging.h"
#include "SessionInfoDesktop.h"
#include "Settings.h"
#include "StringConstants.h"
#include "TqSystem.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

AppControllerDesktop::AppControllerDesktop(QQmlApplicationEngine *engine)
    : AppControllerBase(engine) {}

void registerQmlTypes() {}

void registerQmlSingletons() {
  qmlRegisterSingletonType<SessionInfoDesktop>("Session", 1, 0, "Session",
                                               &SessionInfoDesktop::qmlInstance);
}

namespace {

void initialiseDesktopController(AppControllerDesktop *controller) {
  controller->initialise();
}

QQuickWindow *mainWindow() {
  if (!hasAppControlBase() || AppControlBase()->engine() == nullptr)
    return nullptr;
  const auto roots = AppControlBase()->engine()->rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

} // namespace

void createAppController(QQmlApplicationEngine *engine) {
  auto *controller = new AppControllerDesktop(engine);
  setAppControlBase(controller);
  initialiseDesktopController(controller);
}

void showMainWindow() {
  QQuickWindow *window = mainWindow();
  if (window == nullptr)
    return;
  QSettings &store = settings();
  const int x = store.value(settingsKey::windowX, -1).toInt();
  const int y = store.value(settingsKey::windowY, -1).toInt();
  const int width = store.value(settingsKey::windowWidth, 0).toInt();
  const int height = store.value(settingsKey::windowHeight, 0).toInt();
  int visibility = store.value(settingsKey::windowVisibility, 4).toInt();
  if (visibility == QWindow::FullScreen)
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
