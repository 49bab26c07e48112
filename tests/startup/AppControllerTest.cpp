/*
 * Tests the desktop start-up: creating the app controller with a QML engine, applying stored
 * settings, keeping the window and its geometry in the settings store, and shutting down again.
 * startController registers the QML types once per process, creates the controller and returns the
 * main window, or null when no controller or root object exists. Each case ends with
 * shutdownApplication, which removes the controller. Saving geometry is debounced and needs the
 * event loop, so waitForStored polls for it. The last case drives a device search handler
 * directly.
 */
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "framework/AppControlDesktop.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>

#include <sys/stat.h>

namespace {

QSettings &store() {
  // The application name is set before the store is opened, so the store refers to the settings
  // file the program uses.
  QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
  return settings(QStringLiteral("TamselKestro"));
}

QQuickWindow *startController(QQmlApplicationEngine &engine) {
  // Once per process, as the program entry does.
  static const bool registered = [] {
    registerQmlTypes();
    registerQmlSingletons();
    return true;
  }();
  Q_UNUSED(registered);
  createAppController(&engine);
  // A null window means the start failed, and each case asserts on that.
  if (!hasAppControlBase() || engine.rootObjects().isEmpty())
    return nullptr;
  return qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}

TEST(AppController, StoredFontSizeIsAppliedAtStart) {
  tamsel::test::ensureApplication();
  store().setValue(settingsKey::fontSize, 0.75);
  QQmlApplicationEngine engine;
  ASSERT_NE(startController(engine), nullptr);
  EXPECT_DOUBLE_EQ(SessionInfoDesktop::instance()->getFontSizeModifier(), 0.75);
  shutdownApplication();
  EXPECT_FALSE(hasAppControlBase());
}

TEST(AppController, AStoredLanguageWithoutAFileDoesNotStopTheStart) {
  tamsel::test::ensureApplication();
  store().setValue(settingsKey::language, QStringLiteral("sv")); // as a failed switch leaves it
  QQmlApplicationEngine engine;
  ASSERT_NE(startController(engine), nullptr);
  const QString installed = store().value(settingsKey::language).toString();
  // The start replaces the stored code with the name of the translation it installed; the language
  // code is the part after the underscore.
  EXPECT_TRUE(installed.startsWith(QStringLiteral("kestrodesktop_"))) << installed.toStdString();
  EXPECT_EQ(SessionInfoDesktop::instance()->getLanguageCode(), installed.section('_', 1));
  shutdownApplication();
  store().remove(settingsKey::language);
  // Putting English back keeps the next cases from starting in this language.
  SessionInfoDesktop::instance()->setLanguageCode(QStringLiteral("en"));
}

// Each change makes the store write a new settings file and rename it over
// the old one, waiting for the disk, before the first frame: a start that
// finds its language stored changes nothing.
TEST(AppController, AStartWithItsLanguageStoredLeavesTheSettingsFileAlone) {
  tamsel::test::ensureApplication();
  // Renaming a new file over the old one gives it a new inode, so an unchanged inode means the
  // file was not rewritten. A failed stat gives 0.
  const auto inode = [] {
    struct stat status {};
    return ::stat(qPrintable(store().fileName()), &status) == 0 ? status.st_ino : ino_t{0};
  };
  {
    QQmlApplicationEngine engine;
    ASSERT_NE(startController(engine), nullptr);
    shutdownApplication();
  }
  store().sync();
  const ino_t before = inode();
  ASSERT_NE(before, ino_t{0});

  QQmlApplicationEngine engine;
  ASSERT_NE(startController(engine), nullptr);
  QCoreApplication::processEvents(); // the store writes on its next event
  store().sync();
  EXPECT_EQ(inode(), before);
  shutdownApplication();
}

TEST(AppController, StoredVisibilityAlwaysShowsTheWindow) {
  tamsel::test::ensureApplication();
  struct Case {
    QVariant stored; // invalid: absent
    QWindow::Visibility shown;
  } cases[] = {
      {{}, QWindow::Maximized}, {4, QWindow::Maximized},
      {5, QWindow::Maximized},  {2, QWindow::Windowed},
      {0, QWindow::Maximized},  {-3, QWindow::Maximized},
      {42, QWindow::Maximized}, {QStringLiteral("large"), QWindow::Maximized},
  };
  QQmlApplicationEngine engine;
  QQuickWindow *window = startController(engine);
  ASSERT_NE(window, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stored.toString().toStdString());
    // Hiding first makes every case show the window from the hidden state.
    window->hide();
    if (c.stored.isValid())
      store().setValue(settingsKey::windowVisibility, c.stored);
    else
      store().remove(settingsKey::windowVisibility);
    showMainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->visibility(), c.shown);
  }
  shutdownApplication();
}

TEST(AppController, ErrorTextReachesTheMainWindowFromAnyThread) {
  tamsel::test::ensureApplication();
  QQmlApplicationEngine engine;
  QQuickWindow *window = startController(engine);
  ASSERT_NE(window, nullptr);
  auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase());
  ASSERT_NE(controller, nullptr);
  // Text posted from another thread arrives only when the GUI thread next processes events.
  std::thread([controller] { controller->displayErrorString(QStringLiteral("no device")); }).join();
  EXPECT_TRUE(window->property("errorString").toString().isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(window->property("errorString").toString(), QStringLiteral("no device"));

  // A second controller replaces the first, which is deleted.
  QPointer<AppControllerBase> first = AppControlBase();
  createAppController(&engine);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(hasAppControlBase());
  shutdownApplication();
  EXPECT_FALSE(hasAppControlBase());
}

TEST(AppController, TheAccountFollowsTheSessionFromTheStart) {
  tamsel::test::ensureApplication();
  QQmlApplicationEngine engine;
  ASSERT_NE(startController(engine), nullptr);
  // The folder is removed so the test can see it created again in response to the session change.
  QDir rooms(usersDir().filePath(QStringLiteral("rooms")));
  ASSERT_TRUE(rooms.removeRecursively());
  // Without a session the users folder itself is the account folder.
  emit tq::System::instance()->sessionUuidChanged();
  EXPECT_TRUE(rooms.exists());
  shutdownApplication();
}

// Waits for the debounced save, which needs the event loop.
bool waitForStored(const QString &key, const QVariant &value) {
  // This gives up after 300 rounds of event processing and a 10 ms sleep each.
  for (int i = 0; i < 300; ++i) {
    if (store().value(key) == value)
      return true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  return false;
}

TEST(AppController, WindowGeometryIsStoredAfterChanges) {
  tamsel::test::ensureApplication();
  store().setValue(settingsKey::windowVisibility, 2);
  QQmlApplicationEngine engine;
  QQuickWindow *window = startController(engine);
  ASSERT_NE(window, nullptr);
  showMainWindow();
  showMainWindow(); // connected once only

  window->setGeometry(100, 120, 640, 360);
  EXPECT_TRUE(waitForStored(settingsKey::windowWidth, 640));
  EXPECT_EQ(store().value(settingsKey::windowX).toInt(), window->x());
  EXPECT_EQ(store().value(settingsKey::windowY).toInt(), window->y());
  EXPECT_EQ(store().value(settingsKey::windowHeight).toInt(), 360);
  EXPECT_EQ(store().value(settingsKey::windowVisibility).toInt(), 2);

  // Maximised: the state is stored; the user's own size, smaller than the
  // maximised page surface, is kept.
  window->showMaximized();
  EXPECT_TRUE(waitForStored(settingsKey::windowVisibility, 4));
  EXPECT_EQ(store().value(settingsKey::windowWidth).toInt(), 640);
  EXPECT_EQ(store().value(settingsKey::windowHeight).toInt(), 360);

  // Closing hides the window; the last visible state stays.
  window->hide();
  // Hiding must not store Hidden (0), so the wait runs out.
  EXPECT_FALSE(waitForStored(settingsKey::windowVisibility, 0));
  EXPECT_EQ(store().value(settingsKey::windowVisibility).toInt(), 4);

  // A change reported right before the stop, its save still waiting, is stored.
  window->showNormal();
  window->resize(500, 400);
  // These roughly 100 ms are shorter than the save delay, so the new size is not stored yet.
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  EXPECT_EQ(store().value(settingsKey::windowWidth).toInt(), 640);
  shutdownApplication();
  // Shutdown writes the save that is still waiting.
  EXPECT_EQ(store().value(settingsKey::windowWidth).toInt(), 500);
  EXPECT_EQ(store().value(settingsKey::windowVisibility).toInt(), 2);
}

// A device search that can be watched from outside.
class SearchingHandler : public DeviceSearchHandler {
public:
  // Records error codes instead of reporting them, so the test can check that none occurred.
  void handleSearchError(int code) override { errors.push_back(code); }
  // Exposes the base's search timer, so the test can see whether it is running.
  bool timerActive() const { return searchTimer_.isActive(); }
  std::vector<int> errors;
};

TEST(AppController, StopSearchEndsTheSessionAndTheTimer) {
  tamsel::test::ensureApplication();
  SearchingHandler handler;
  // An empty string is passed as the search argument.
  handler.deviceSearchRequested(QString());
  ASSERT_TRUE(handler.errors.empty());
  ASSERT_NE(handler.currentSession(), nullptr);
  QPointer<UPnPHandler> search = handler.currentSession()->handler;
  ASSERT_FALSE(search.isNull());
  ASSERT_TRUE(handler.timerActive());
  // Stopping deletes the session's UPnP handler, clears its pointer and stops the timer.
  handler.stopSearch();
  EXPECT_TRUE(search.isNull());
  EXPECT_EQ(handler.currentSession()->handler, nullptr);
  EXPECT_FALSE(handler.timerActive());
  handler.stopSearch(); // nothing left to stop
  EXPECT_FALSE(handler.timerActive());
}

} // namespace
