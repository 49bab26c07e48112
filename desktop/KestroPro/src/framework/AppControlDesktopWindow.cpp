// The main window's geometry: restored at start, saved after changes, and
// the frame requests of the frameless window.
#include "AppControlDesktop.h"
#include "WindowGeometry.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"

#include "window_frame.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// A burst of moves or resizes is written once, this long after its last change.
constexpr int windowSettingsDelayMs = 1000;

void requestFrame(QWindow *window, bool decorated) {
  namespace frame = platform::windowframe;
  const auto handle = static_cast<uintptr_t>(window->winId());
  frame::setNonClientRendering(handle, decorated ? frame::NonClientRendering::Enabled
                                                 : frame::NonClientRendering::UseWindowStyle);
  if (decorated)
    frame::extendFrameIntoClientArea(handle, 1);
  frame::setCornerPreference(handle, decorated ? frame::CornerPreference::Round
                                               : frame::CornerPreference::Default);
}

// Full screen comes back maximised; a hidden or unknown state would leave
// the program running without a window, so it is shown maximised too.
QWindow::Visibility visibilityToRestore(const QVariant &stored) {
  bool isNumber = false;
  const int value = stored.toInt(&isNumber);
  if (!isNumber || value < QWindow::AutomaticVisibility || value >= QWindow::FullScreen)
    return QWindow::Maximized;
  return static_cast<QWindow::Visibility>(value);
}

} // namespace

void AppControllerDesktop::restoreWindowGeometry() {
  QQuickWindow *window = this->window();
  if (window == nullptr)
    return;
  connect(window, SIGNAL(windowPropertiesChanged()), this, SLOT(updateWindowSettings()),
          Qt::UniqueConnection);

  QSettings &store = settings();
  const windowgeometry::StoredGeometry stored{store.value(settingsKey::windowX, -1).toInt(),
                                              store.value(settingsKey::windowY, -1).toInt(),
                                              store.value(settingsKey::windowWidth, 0).toInt(),
                                              store.value(settingsKey::windowHeight, 0).toInt()};

  const QList<QScreen *> desktop = window->screen()->virtualSiblings();
  std::vector<QRect> screens;
  for (QScreen *screen : desktop)
    screens.push_back(screen->geometry());
  int primary = int(desktop.indexOf(QGuiApplication::primaryScreen()));
  if (primary < 0)
    primary = std::max(0, int(desktop.indexOf(window->screen())));
  const windowgeometry::Placement placement =
      windowgeometry::restoreWindowGeometry(stored, screens, primary);
  if (placement.screen >= 0 && placement.screen < desktop.size())
    window->setScreen(desktop[placement.screen]);
  window->setGeometry(placement.geometry);

  requestFrame(window, true);
  window->setVisibility(visibilityToRestore(store.value(settingsKey::windowVisibility, 4)));
}

void AppControllerDesktop::updateWindowSettings() {
  if (windowSettingsTimer_ == nullptr) {
    windowSettingsTimer_ = new QTimer(this);
    windowSettingsTimer_->setSingleShot(true);
    windowSettingsTimer_->setInterval(windowSettingsDelayMs);
    connect(windowSettingsTimer_, &QTimer::timeout, this,
            &AppControllerDesktop::saveWindowSettings);
  }
  windowSettingsTimer_->start();
}

void AppControllerDesktop::saveWindowSettings() {
  // Also called from the destructor, when the holder no longer returns this controller.
  QQuickWindow *window = this->window();
  // A closing window turns hidden; that is not a state to come back in.
  if (window == nullptr || window->visibility() == QWindow::Hidden)
    return;
  QSettings &store = settings();
  store.setValue(settingsKey::windowVisibility, static_cast<int>(window->visibility()));
  QRect geometry;
  if (window->visibility() == QWindow::Windowed) {
    geometry = window->geometry();
  } else {
    // A maximised window's page surface bounds the windowed size, so that
    // the window comes back no larger than the screen it was on.
    const auto surface = [window](const char *name) {
      return qRound(window->property(name).toDouble());
    };
    geometry = QRect(surface("surfaceX"), surface("surfaceY"), surface("surfaceWidth"),
                     surface("surfaceHeight"));
    if (geometry.width() >= store.value(settingsKey::windowWidth, 0).toInt() &&
        geometry.height() >= store.value(settingsKey::windowHeight, 0).toInt())
      return;
  }
  store.setValue(settingsKey::windowX, geometry.x());
  store.setValue(settingsKey::windowY, geometry.y());
  store.setValue(settingsKey::windowWidth, geometry.width());
  store.setValue(settingsKey::windowHeight, geometry.height());
}

void AppControllerDesktop::updateWindowDecorations(bool enableDecorations) {
  QQuickWindow *window = this->window();
  if (window != nullptr && window->handle() != nullptr)
    requestFrame(window, enableDecorations);
}
