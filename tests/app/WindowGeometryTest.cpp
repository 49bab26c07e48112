// Where the main window opens: the placement rules by a table of desktops
// and stored settings, then the program's restore, save and frame requests
// on the offscreen screen.
#include "framework/WindowGeometry.h"
#include "AppTestSupport.h"
#include "fakes/RecordingDesktopController.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"

#include "window_frame_test.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <climits>
#include <vector>

using windowgeometry::StoredGeometry;

namespace {

// One row of the placement table: the desktop's screen rectangles, the index of the primary one,
// what settings held, and the geometry and screen index restoreWindowGeometry must return.
struct PlacementCase {
  const char *name;
  std::vector<QRect> screens;
  int primary;
  StoredGeometry stored;
  QRect geometry;
  int screen;
};

const QRect fullHd(0, 0, 1920, 1080);
// Placed directly right of fullHd, so rows with both screens form a desktop 4480 pixels wide.
const QRect rightOfFullHd(1920, 0, 2560, 1440);

// Worked rows: 1280x1024 centres 720 high at y = (1024 - 720) / 2 = 152; for 1281x1025 the halves
// 0.5 and 152.5 truncate to 0 and 152; 601x361 gives x = (601 - 640) / 2 = -19.5, truncated to
// -19. A stored x of 1000 plus 1280 overruns 1920, so x becomes 640; y 900 plus 600 overruns 1080
// and becomes 480. In the tie, 600..1400 overlaps each screen by 400, the first wins and x becomes
// 1000 - 800 = 200; an INT_MAX x ends at 1920 - 800 = 1120.
const PlacementCase placementCases[] = {
    {"first start on 1920x1080 fills the screen", {fullHd}, 0, {}, {0, 0, 1920, 1080}, 0},
    {"first start on 1366x768 takes that preset", {{0, 0, 1366, 768}}, 0, {}, {0, 0, 1366, 768}, 0},
    {"first start on 1280x1024 centres 1280x720",
     {{0, 0, 1280, 1024}},
     0,
     {},
     {0, 152, 1280, 720},
     0},
    {"centring truncates toward zero", {{0, 0, 1281, 1025}}, 0, {}, {0, 152, 1280, 720}, 0},
    {"a screen smaller than every preset takes the first",
     {{0, 0, 601, 361}},
     0,
     {},
     {-19, 0, 640, 360},
     0},
    {"only a width stored counts as none", {fullHd}, 0, {50, 60, 1000, 0}, {0, 0, 1920, 1080}, 0},
    {"without a stored size only the primary screen counts",
     {fullHd, rightOfFullHd},
     1,
     {},
     {1920, 0, 2560, 1440},
     1},
    {"a stored geometry on its screen stays",
     {fullHd},
     0,
     {100, 120, 1280, 720},
     {100, 120, 1280, 720},
     0},
    {"a stored size larger than every screen takes the largest preset that fits",
     {fullHd},
     0,
     {0, 0, 2560, 1440},
     {0, 0, 1920, 1080},
     0},
    {"a stored size below 640x360 takes the largest preset that fits",
     {fullHd},
     0,
     {10, 10, 500, 300},
     {0, 0, 1920, 1080},
     0},
    {"partly beyond the right edge: the right edge on the last column",
     {fullHd},
     0,
     {1000, 100, 1280, 720},
     {640, 100, 1280, 720},
     0},
    {"partly above and left of the screen", {fullHd}, 0, {-50, -20, 800, 600}, {0, 0, 800, 600}, 0},
    {"partly below the bottom edge", {fullHd}, 0, {0, 900, 800, 600}, {0, 480, 800, 600}, 0},
    {"the screen it is on wins",
     {fullHd, rightOfFullHd},
     0,
     {2000, 100, 1280, 720},
     {2000, 100, 1280, 720},
     1},
    {"only the larger screen fits the size",
     {fullHd, rightOfFullHd},
     0,
     {0, 0, 2400, 1300},
     {1920, 0, 2400, 1300},
     1},
    {"the nearest screen wins",
     {fullHd, rightOfFullHd},
     0,
     {1700, 100, 800, 600},
     {1920, 100, 800, 600},
     1},
    {"the first screen wins a tie",
     {{0, 0, 1000, 1000}, {1000, 0, 1000, 1000}},
     1,
     {600, 0, 800, 600},
     {200, 0, 800, 600},
     0},
    {"a position far beyond the desktop comes back",
     {fullHd},
     0,
     {INT_MAX, INT_MIN, 800, 600},
     {1120, 0, 800, 600},
     0},
    {"a stored size no preset can help keeps to every screen",
     {{0, 0, 600, 300}},
     0,
     {0, 0, 1000, 800},
     {0, 0, 640, 360},
     0},
};

} // namespace

// Each row runs under its own name, so a failure reports which rule broke.
TEST(WindowPlacement, FollowsTheStoredGeometryAndTheScreens) {
  for (const PlacementCase &c : placementCases) {
    SCOPED_TRACE(c.name);
    const windowgeometry::Placement placement =
        windowgeometry::restoreWindowGeometry(c.stored, c.screens, c.primary);
    EXPECT_EQ(placement.geometry, c.geometry);
    EXPECT_EQ(placement.screen, c.screen);
  }
}

TEST(WindowPlacement, PresetsRunFromSmallestToLargestNearSixteenToNine) {
  EXPECT_EQ(windowgeometry::presets.front(), QSize(640, 360));
  EXPECT_EQ(windowgeometry::presets.back(), QSize(7680, 4320));
  // Starts at 1 because each preset is compared with the one before; the first preset's ratio is
  // covered by its exact size above.
  for (size_t i = 1; i < windowgeometry::presets.size(); ++i) {
    const QSize preset = windowgeometry::presets[i];
    EXPECT_GT(preset.width(), windowgeometry::presets[i - 1].width());
    // Allows 0.01 of slack, so sizes near 16:9 pass as well as exact ones.
    EXPECT_NEAR(double(preset.width()) / preset.height(), 16.0 / 9.0, 0.01);
  }
}

namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
  // Removing every stored window key makes each test begin as a first start unless it writes its
  // own values.
  void SetUp() override {
    tamsel::test::ensureApplication();
    apptest::registerQml();
    for (const QString &key : {settingsKey::windowX, settingsKey::windowY, settingsKey::windowWidth,
                               settingsKey::windowHeight, settingsKey::windowVisibility})
      settings().remove(key);
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    // The controller is parented to the engine, so TearDown does not delete it itself.
    controller = new RecordingDesktopController(engine.get());
    setAppControlBase(controller);
    // Recording frame requests lets calls() list them in the first test.
    platform::windowframe::testing::setRecording(true);
  }
  void TearDown() override {
    platform::windowframe::testing::setRecording(false);
    releaseAppControlBase();
  }

  QQuickWindow *window() const { return controller->window(); }
  // -100 stands for an absent key; no test writes it, so it tells an unsaved value apart from any
  // real coordinate.
  int stored(const QString &key) const { return settings().value(key, -100).toInt(); }

  std::unique_ptr<QQmlApplicationEngine> engine;
  RecordingDesktopController *controller = nullptr;
};

} // namespace

TEST_F(WindowGeometryTest, AFirstStartTakesTheLargestPresetOnTheScreenAndAsksForTheFrame) {
  ASSERT_NE(window(), nullptr);
  EXPECT_FALSE(window()->isVisible());
  const QSize screen = QGuiApplication::primaryScreen()->size();
  // Computed with the same function and only the primary screen, so the normal size can be
  // compared whatever size the offscreen screen has.
  const windowgeometry::Placement expected = windowgeometry::restoreWindowGeometry(
      {}, std::vector<QRect>{QGuiApplication::primaryScreen()->geometry()}, 0);
  controller->restoreWindowGeometry();
  EXPECT_TRUE(window()->isVisible());
  // With no stored geometry the restore shows the window maximised, not at the preset size.
  EXPECT_EQ(window()->visibility(), QWindow::Maximized);
  // Stored full screen comes back maximised too.
  window()->hide();
  settings().setValue(settingsKey::windowVisibility, 5);
  controller->restoreWindowGeometry();
  EXPECT_EQ(window()->visibility(), QWindow::Maximized);
  window()->showNormal();
  EXPECT_LE(window()->width(), screen.width());
  // After showNormal the window takes the preset size the placement chose, no wider than the
  // screen.
  EXPECT_EQ(window()->size(), expected.geometry.size());

  using platform::windowframe::testing::calls;
  const auto requests = calls();
  // Only the first three requests and the window id of the first are checked among the six.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].request, "nonClientRendering");
  EXPECT_EQ(requests[0].value, int(platform::windowframe::NonClientRendering::Enabled));
  EXPECT_EQ(requests[1].request, "extendFrame");
  EXPECT_EQ(requests[1].value, 1);
  EXPECT_EQ(requests[2].request, "cornerPreference");
  EXPECT_EQ(requests[2].value, int(platform::windowframe::CornerPreference::Round));
  EXPECT_EQ(requests[0].window, uintptr_t(window()->winId()));

  // Without decorations: the window's own style and corners, the frame as it was.
  platform::windowframe::testing::setRecording(true);
  // Recording was turned on again just above and calls() now holds only this call's two requests,
  // with no extendFrame among them.
  QMetaObject::invokeMethod(controller, "updateWindowDecorations", Q_ARG(bool, false));
  const auto plain = calls();
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].value, int(platform::windowframe::NonClientRendering::UseWindowStyle));
  EXPECT_EQ(plain[1].request, "cornerPreference");
  EXPECT_EQ(plain[1].value, int(platform::windowframe::CornerPreference::Default));
}

TEST_F(WindowGeometryTest, ABurstOfChangesIsWrittenOnceASecondAfterTheLast) {
  ASSERT_NE(window(), nullptr);
  // A stored visibility of 2 is read back as Windowed below.
  settings().setValue(settingsKey::windowVisibility, 2);
  settings().setValue(settingsKey::windowX, 10);
  settings().setValue(settingsKey::windowY, 20);
  settings().setValue(settingsKey::windowWidth, 700);
  settings().setValue(settingsKey::windowHeight, 400);
  controller->restoreWindowGeometry();
  controller->restoreWindowGeometry(); // connected once only
  EXPECT_EQ(window()->geometry(), QRect(10, 20, 700, 400));
  EXPECT_EQ(window()->visibility(), QWindow::Windowed);
  // Removing windowX after the restore's own changes are written makes a stored -100 show that the
  // burst has not been written yet.
  QTest::qWait(1100); // the restore's own changes
  settings().remove(settingsKey::windowX);

  QElapsedTimer clock;
  clock.start();
  // Timed from the last change itself: a wait that oversleeps on a busy
  // machine must not count against the delay.
  qint64 lastMove = 0;
  // Ten moves 50 ms apart take x from 11 to 20; each restarts the delay, so nothing is written
  // during the burst.
  for (int i = 1; i <= 10; ++i) {
    window()->setX(10 + i);
    lastMove = clock.elapsed();
    QTest::qWait(50);
  }
  EXPECT_EQ(stored(settingsKey::windowX), -100);
  // The final x of 20 must arrive within 3 seconds.
  EXPECT_TRUE(QTest::qWaitFor([this] { return stored(settingsKey::windowX) == 20; }, 3000));
  // At least 900 ms after the last move, allowing some timer slack below the full second.
  EXPECT_GE(clock.elapsed() - lastMove, 900);
  // Keys the burst did not change keep their restored values.
  EXPECT_EQ(stored(settingsKey::windowWidth), 700);
  EXPECT_EQ(stored(settingsKey::windowVisibility), 2);
}

TEST_F(WindowGeometryTest, AMaximisedWindowsSurfaceBoundsTheStoredSize) {
  ASSERT_NE(window(), nullptr);
  const QSize screen = QGuiApplication::primaryScreen()->size();
  settings().setValue(settingsKey::windowVisibility, 2);
  settings().setValue(settingsKey::windowWidth, 640);
  settings().setValue(settingsKey::windowHeight, 360);
  controller->restoreWindowGeometry();
  window()->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window()->visibility() == QWindow::Maximized; }));
  // The surface is larger than the stored size: the size stays.
  controller->saveWindowSettings();
  // Once maximised the stored visibility becomes 4, while the stored width stays 640.
  EXPECT_EQ(stored(settingsKey::windowVisibility), 4);
  EXPECT_EQ(stored(settingsKey::windowWidth), 640);

  // A stored size beyond the surface is replaced by the surface.
  settings().setValue(settingsKey::windowWidth, 5000);
  settings().setValue(settingsKey::windowHeight, 3000);
  controller->saveWindowSettings();
  // The surface is read from the window's surface properties and rounded, since the stored values
  // compared with it are ints.
  const QRect surface(qRound(window()->property("surfaceX").toDouble()),
                      qRound(window()->property("surfaceY").toDouble()),
                      qRound(window()->property("surfaceWidth").toDouble()),
                      qRound(window()->property("surfaceHeight").toDouble()));
  EXPECT_LE(surface.width(), screen.width());
  // All four stored values now equal the surface rectangle.
  EXPECT_EQ(stored(settingsKey::windowX), surface.x());
  EXPECT_EQ(stored(settingsKey::windowY), surface.y());
  EXPECT_EQ(stored(settingsKey::windowWidth), surface.width());
  EXPECT_EQ(stored(settingsKey::windowHeight), surface.height());
}
