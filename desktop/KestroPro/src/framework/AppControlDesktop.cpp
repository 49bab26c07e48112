#include "AppControlDesktop.h"

#include "AsyncTasks.h"
#include "DeviceZazadivionHandler.h"
#include "LibraryCalls.h"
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

void AppControllerDesktop::displayErrorString(const QString &text) {
  runOnMainThread([this, text] {
    if (AppControlBase() != this || engine() == nullptr || engine()->rootObjects().isEmpty())
      return;
    engine()->rootObjects().first()->setProperty("errorString", text);
  });
}

void registerQmlTypes() {}

void registerQmlSingletons() {
  qmlRegisterSingletonType<SessionInfoDesktop>("Session", 1, 0, "Session",
                                               &SessionInfoDesktop::qmlInstance);
}

namespace {

void initialiseDesktopController(AppControllerDesktop *controller) {
  SessionInfoDesktop::instance()->setFontSizeModifier(
      settings().value(settingsKey::fontSize, 1).toDouble());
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
