// The main window's keys and menu reaching the desktop controller, and the
// filter-slot keys on the simulated processor.
#include "AppTestSupport.h"
#include "Artefacts.h"
#include "core/app/AdjustImage.h"
#include "core/app/MessageId.h"
#include "core/session/SessionInfoDesktop.h"
#include "wrappers/device/Device.h"

#include <brel.h>
#include <brel_test.h>
#include <nlohmann/json.hpp>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using nlohmann::json;

// The desktop controller with the page changes and the unsaved-work guard
// recorded; the guard lets a command through only when the test says so.
class WindowCommandController : public AppControllerDesktop {
public:
  using AppControllerDesktop::AppControllerDesktop;

  // Only records the page id, so no page is actually loaded.
  void activatePage(const QString &pageId, bool force) override {
    Q_UNUSED(force);
    activatedPages.push_back(pageId);
  }
  // Records each guarded command. The command runs only when letThrough is set, so with it false a
  // close key is seen and goes no further.
  void showInterruptWarning(InterruptType type, std::function<void()> proceed) override {
    interrupts.push_back(type);
    if (letThrough)
      proceed();
  }

  std::vector<QString> activatedPages;
  std::vector<InterruptType> interrupts;
  bool letThrough = false;
};

class MainWindowCommands : public ::testing::Test {
protected:
  // The simulated device layer is initialised and its controls reset before the controller and
  // window exist. The window is framed, shown and made active, and the test waits for that,
  // because QTest key clicks have to reach an active window.
  void SetUp() override {
    tamsel::test::ensureApplication();
    apptest::registerQml();
    ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS);
    brel_test_reset_controls();
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    registerAdjustImageProvider(engine.get());
    controller = new WindowCommandController(engine.get());
    setAppControlBase(controller);
    window = controller->window();
    ASSERT_NE(window, nullptr);
    window->setProperty("framed", true);
    window->show();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // The controller goes before its engine. The device is disconnected before the device layer is
  // terminated. Call recording, forced controls and the loaded description are cleared so the next
  // test starts from the defaults.
  void TearDown() override {
    releaseAppControlBase();
    engine.reset();
    brel::Device::instance()->disconnect();
    brel_test_record_calls(0);
    brel_terminate();
    brel_test_reset_controls();
    brel_test_load_description(nullptr);
  }

  // The simulated processor with filters in slots 0, 2 and 3, connected.
  void connectWithFilters() {
    json description = json::parse(brel_test_default_description());
    // Slot 1 has an empty name, which leaves it unfilled, so the filled slots are 0, 2 and 3.
    description["slots"] = json::array({json{{"name", "Living room"}}, json{{"name", ""}},
                                        json{{"name", "Kitchen"}}, json{{"name", "Den"}}});
    description["state"]["activeSlot"] = 0;
    description["state"]["processing"] = false;
    ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
    // Waits up to 10 s for the device and up to 5 s more for the window to allow filter
    // interaction. Key presses made before that would do nothing.
    brel::Device::instance()->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([] { return brel::Device::instance()->isZazadived(); }, 10000));
    // The window follows the device through its singleton.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window->property("filterInteractionOk").toBool(); }, 5000));
  }

  static json deviceState() { return json::parse(brel_test_device_state()); }

  QQuickItem *topDialogue() const {
    auto *container = window->findChild<QQuickItem *>(QStringLiteral("dialogueContainer"));
    QQuickItem *top = nullptr;
    // Items still being removed are skipped, so the last remaining child is the dialogue on top.
    if (container == nullptr) // it comes with the first message
      return nullptr;
    for (QQuickItem *item : container->childItems())
      if (!item->property("removing").toBool())
        top = item;
    return top;
  }

  std::unique_ptr<QQmlApplicationEngine> engine;
  WindowCommandController *controller = nullptr;
  QQuickWindow *window = nullptr;
};

TEST_F(MainWindowCommands, DigitKeysSwitchAmongTheSlotsThatHoldAFilter) {
  connectWithFilters();
  brel_test_record_calls(1);
  // Clearing after turning recording on makes the call counts below start from zero.
  brel_test_clear_calls();

  // Key 3 is the third filled slot: slot 3.
  QTest::keyClick(window, Qt::Key_3);
  EXPECT_EQ(brel_test_call_total("brel_dev_set_active_slot"), 1);
  EXPECT_EQ(deviceState().at("activeSlot"), 3);
  // Selecting a slot also turns processing on: it was off in the loaded description.
  EXPECT_EQ(deviceState().at("processing"), true);

  // Again, while it is active with filtering on: filtering goes off.
  QTest::keyClick(window, Qt::Key_3);
  EXPECT_EQ(deviceState().at("activeSlot"), 3);
  EXPECT_EQ(deviceState().at("processing"), false);

  // Beyond the filled slots nothing happens.
  const long long before = brel_test_call_total("brel_dev_set_active_slot");
  QTest::keyClick(window, Qt::Key_4);
  // Only three slots are filled, so digits 4 and 9 select nothing and show no dialogue.
  QTest::keyClick(window, Qt::Key_9);
  EXPECT_EQ(brel_test_call_total("brel_dev_set_active_slot"), before);
  EXPECT_EQ(topDialogue(), nullptr);

  // The device refusing shows the filter-slot dialogue.
  brel_test_force_result("brel_dev_set_active_slot", 1003, 1);
  QTest::keyClick(window, Qt::Key_1);
  QQuickItem *dialogue = topDialogue();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->property("identifier").toInt(), static_cast<int>(MessageId::Filter_data));
  EXPECT_EQ(dialogue->property("errorCode").toInt(), 1003);
  // The refused change leaves slot 3 active.
  EXPECT_EQ(deviceState().at("activeSlot"), 3);
  tamsel::test::grabToArtefact(window, "MainWindow-filter-slot-error");
}

TEST_F(MainWindowCommands, WithoutADeviceDigitKeysDoNothing) {
  // No device was connected in this test, so a digit key must not reach the device layer.
  const long long before = brel_test_call_total("brel_dev_set_active_slot");
  QTest::keyClick(window, Qt::Key_1);
  EXPECT_EQ(brel_test_call_total("brel_dev_set_active_slot"), before);
}

TEST_F(MainWindowCommands, CloseKeysAndMenuCommandsReachTheController) {
  // Ctrl+W and Alt+F4 both go through the unsaved-work guard, and neither proceeds while
  // letThrough is false.
  QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(controller->interrupts.size(), 2U);

  controller->letThrough = true;
  QObject *menu = window->findChild<QObject *>(QStringLiteral("mainMenu"));
  ASSERT_NE(menu, nullptr);
  QVariant chosen;
  QMetaObject::invokeMethod(menu, "choose", Q_RETURN_ARG(QVariant, chosen),
                            Q_ARG(QVariant, QVariant(QStringList{QStringLiteral("Log in")})));
  EXPECT_TRUE(chosen.toBool());
  ASSERT_FALSE(controller->activatedPages.empty());
  EXPECT_EQ(controller->activatedPages.back(), QStringLiteral("UserLogin"));

  // The soundscape entry is only chosen when the home view is available. This and the home-view
  // mode are shared session state, so both are reset at the end.
  SessionInfoDesktop::instance()->setHomeviewAvailable(true);
  QMetaObject::invokeMethod(
      menu, "choose", Q_RETURN_ARG(QVariant, chosen),
      Q_ARG(QVariant, QVariant(QStringList{QStringLiteral("Switch to soundscape mode")})));
  EXPECT_TRUE(chosen.toBool());
  EXPECT_EQ(controller->activatedPages.back(), QStringLiteral("homeview/Homeview"));
  EXPECT_TRUE(SessionInfo().isHomeviewModeActive());
  SessionInfo().setHomeviewModeActive(false);
  SessionInfoDesktop::instance()->setHomeviewAvailable(false);
}

} // namespace
