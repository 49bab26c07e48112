// The info bar on the simulated processor: its filters listed from the
// device's slots, switched and erased through the bar, changes on the device
// itself announced, and the active filter kept in sight.
#include "SimulatedProcessorPage.h"
#include "ViewPageFixture.h"

#include "core/session/SessionInfoDesktop.h"
#include "views/InfoBarDesktop.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"

#include <brel.h>
#include <brel_test.h>

#include <nlohmann/json.hpp>

#include <QQuickItem>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace page_views;
using nlohmann::json;

// Each case builds its own slot list through connectWithSlots, so SetUp only starts the engine and
// sets how slowly the simulated device echoes changes back.
class InfoBarViewTest : public ViewPageTest<InfoBarDesktop> {
protected:
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startEngineForDevicePage());
    // The simulated device echoes changes after this delay, so changes made by the program return
    // later; the 100 ms wait in connectWithSlots and the 200 ms wait in the click case let those
    // echoes arrive before the log is read.
    brel_test_set_echo_delay(20);
  }
  void TearDown() override {
    // Disconnecting first and then processing events lets the device's queued signals reach the
    // page before the description and controls are reset for the next case.
    brel::Device::instance()->disconnect();
    QCoreApplication::processEvents();
    brel_test_load_description(nullptr);
    brel_test_reset_controls();
    ViewPageTest::TearDown();
  }

  // Connects to the simulated processor with these slots (null: an empty
  // slot), the given one active and filtering on.
  void connectWithSlots(const std::vector<const char *> &names, int active) {
    // Starts from the library's default description and replaces only the slots and the state, so
    // every other field keeps its default.
    json description = json::parse(brel_test_default_description());
    json slotList = json::array();
    // A null name becomes an empty object, which leaves that slot unused; in the first case the
    // nulls at positions 1 and 11 are why slots 1 and 11 get no button.
    for (const char *name : names)
      slotList.push_back(name == nullptr ? json::object()
                                         : json{{"name", name},
                                                {"description", std::string("About ") + name},
                                                {"technology", "Tamsel Kestro"},
                                                {"time", 1767225600000}});
    description["slots"] = slotList;
    // activeSlot picks the filter, and processing true means filtering is on when the connection
    // starts.
    description["state"] = {{"activeSlot", active}, {"processing", true}};
    // A failed load stops here; callers wrap this helper in ASSERT_NO_FATAL_FAILURE so that the
    // failure also ends the test.
    ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
    ASSERT_NO_FATAL_FAILURE(loadPage());
    applyTheme(*harness, QStringLiteral("BrightTheme"));
    // As wide as the main window makes it beside the pages.
    page->setWidth(0.17 * PageHarness::windowSize.width());
    // Expanded, each button shows its filter name; the collapsed form is checked only in the first
    // case.
    page->setProperty("expanded", true);
    brel::Device *device = brel::Device::instance();
    // Waits up to 20 s for the connection and then up to 5 s until the bar has built at least one
    // button, because listing happens only after the connection.
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->isZazadived(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !buttons().isEmpty(); }, 5000));
    QTest::qWait(100); // the connection's own echoes
    // Clearing the log here means each case sees only calls caused by its own actions, not those
    // made while connecting.
    controller->log.clear();
  }

  // Reads the page's QML "buttons" list in display order and converts each entry to a QObject
  // pointer.
  QList<QObject *> buttons() const {
    QList<QObject *> list;
    for (const QVariant &button : page->property("buttons").toList())
      list.append(button.value<QObject *>());
    return list;
  }
  // Returns each button's slot index in display order, so unused slots show up as gaps in the
  // numbers.
  QList<int> listed() const {
    QList<int> indices;
    for (QObject *button : buttons())
      indices.append(button->property("idx").toInt());
    return indices;
  }
  // Looks a button up by its slot index, not by its position in the list, and returns nullptr when
  // that slot has no button.
  QObject *button(int slot) const {
    for (QObject *b : buttons())
      if (b->property("idx").toInt() == slot)
        return b;
    return nullptr;
  }
  // Sends a real mouse click to the window at the item's centre in scene coordinates, so the click
  // goes through normal input handling; a failed ASSERT_NE leaves only this helper, and the caller
  // carries on.
  void click(QObject *target) {
    auto *item = qobject_cast<QQuickItem *>(target);
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
  }
  // The page reports -1 when no filter is active, as the cases below expect.
  int activeFilter() const { return page->property("activeFilter").toInt(); }
  std::vector<CallLog::Call> notifications() const {
    return controller->log.calls(QStringLiteral("showNotification"));
  }
};

TEST_F(InfoBarViewTest, TheUsedSlotsAreListedWithKeysForTheFirstNine) {
  ASSERT_NO_FATAL_FAILURE(
      connectWithSlots({"Living room", nullptr, "Cinema", "Night", "Music", "Party", "Film",
                        "Quiet", "Sport", "News", "Games", nullptr},
                       2));
  const std::vector<PageName> names = {
      {PageName::Kind::Function, QStringLiteral("listFilters"), 0},
      {PageName::Kind::Function, QStringLiteral("cleanFilterList"), 0},
      {PageName::Kind::Property, QStringLiteral("activeFilter")},
      {PageName::Kind::Signal, QStringLiteral("filterSelected(int)")},
      {PageName::Kind::Signal, QStringLiteral("eraseFilter(int)")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());

  // Twelve names with nulls at 1 and 11 give ten buttons, for slots 0 and 2 to 10.
  EXPECT_EQ(listed(), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  QList<int> keys;
  for (QObject *b : buttons())
    keys.append(b->property("shortcutKey").toInt());
  // Keys follow button position, not slot: slot 0 gets key 1, slot 2 gets key 2, and so on up to
  // key 9 for the ninth button, slot 9; the tenth button, slot 10, gets -1.
  EXPECT_EQ(keys, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, -1}));
  EXPECT_EQ(activeFilter(), 2);
  EXPECT_TRUE(button(2)->property("filterOn").toBool());
  EXPECT_FALSE(button(0)->property("filterOn").toBool());
  EXPECT_EQ(button(2)->property("filterName").toString(), QStringLiteral("Cinema"));
  // While expanded, the name is already on the button, so the tooltip holds only the description
  // and the key.
  EXPECT_EQ(button(2)->property("tooltipText").toString(),
            QStringLiteral("About Cinema\n\nQuick-select with (2)"));
  EXPECT_FALSE(harness->grab(QStringLiteral("info-bar")).isEmpty());

  // Shrinking the width to the header height gives the collapsed form; the name then moves into
  // the tooltip ahead of the description.
  page->setProperty("expanded", false);
  page->setWidth(page->property("filterHeaderHeight").toReal());
  QCoreApplication::processEvents();
  EXPECT_EQ(button(2)->property("tooltipText").toString(),
            QStringLiteral("Cinema\n\nAbout Cinema\n\nQuick-select with (2)"));
  EXPECT_FALSE(harness->grab(QStringLiteral("info-bar-collapsed")).isEmpty());
  // A click anywhere on the collapsed bar opens it.
  QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(5, 400));
  EXPECT_TRUE(page->property("expanded").toBool());
}

TEST_F(InfoBarViewTest, ClickingTheActiveFilterSwitchesFilteringOffAndAgainOn) {
  ASSERT_NO_FATAL_FAILURE(connectWithSlots({"Living room", nullptr, "Cinema"}, 2));
  brel::Device *device = brel::Device::instance();

  // Clicking the active filter turns filtering off but keeps slot 2 stored, so the second click
  // turns it back on with slot 2.
  click(button(2));
  EXPECT_FALSE(device->isFilterActive());
  EXPECT_EQ(activeFilter(), -1);
  click(button(2));
  EXPECT_TRUE(device->isFilterActive());
  EXPECT_EQ(device->getActiveSlot(), 2);
  EXPECT_EQ(activeFilter(), 2);
  click(button(0));
  EXPECT_EQ(device->getActiveSlot(), 0);
  EXPECT_EQ(activeFilter(), 0);
  // The program's own changes show no notification, also once the device echoed them.
  QTest::qWait(200);
  EXPECT_TRUE(notifications().empty());

  // While the device takes no filter commands the list swallows clicks.
  page->setProperty("filterPanelDisabled", true);
  // With filterPanelDisabled set, the click reaches no command, so the device stays on slot 0.
  click(button(2));
  EXPECT_EQ(device->getActiveSlot(), 0);
  page->setProperty("filterPanelDisabled", false);

  // A refusal is reported as a failure to activate the filter.
  brel_test_force_result("brel_dev_set_active_slot", BREL_DEVICE_MISSING, 1);
  click(button(2));
  // The report carries the result code as its first argument and the action text as its second.
  const auto report = controller->log.last(QStringLiteral("reportGenericError"));
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->arguments.value(0).toInt(), BREL_DEVICE_MISSING);
  EXPECT_EQ(report->arguments.value(1).toString(), QStringLiteral("activate filter"));
}

TEST_F(InfoBarViewTest, ErasingAsksFirstSwitchesAnActiveFilterOffAndRebuildsTheList) {
  // Slot 1 is named with markup, and the dialogue's name parameter must pass it on unchanged.
  ASSERT_NO_FATAL_FAILURE(connectWithSlots({"Living room", "<b>Den</b>", "Cinema"}, 1));
  brel::Device *device = brel::Device::instance();

  // Invokes the page's eraseFilter signal, as the bar's own erase action would, so the request
  // reaches the controller.
  QMetaObject::invokeMethod(page, "eraseFilter", Q_ARG(int, 1));
  const auto dialogue = message("showDialogue", MessageId::Erase_filter);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap(),
            (QVariantMap{{QStringLiteral("name"), QStringLiteral("<b>Den</b>")}}));
  EXPECT_EQ(dialogue->arguments.value(2).toInt(), -1);
  EXPECT_TRUE(device->hasFilter(1)); // nothing happens before the answer

  // Confirming erases slot 1; because slot 1 was active, filtering also goes off, and the list is
  // rebuilt from the device without slot 1.
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Erase_filter, QStringLiteral("erase")));
  EXPECT_FALSE(device->hasFilter(1));
  EXPECT_FALSE(device->isFilterActive());
  EXPECT_EQ(listed(), (QList<int>{0, 2}));
  EXPECT_EQ(activeFilter(), -1);
  EXPECT_FALSE(controller->log.last(QStringLiteral("reportGenericError")).has_value());

  // An already empty slot is no failure; any other refusal is.
  struct Case {
    int code;
    bool reported;
  };
  for (const Case c : {Case{BREL_INVALID_ARGUMENT, false}, Case{BREL_DEVICE_MISSING, true}}) {
    SCOPED_TRACE(c.code);
    controller->log.clear();
    // The erase of slot 2 is forced to fail: BREL_INVALID_ARGUMENT is treated as an already empty
    // slot and not reported, BREL_DEVICE_MISSING is reported; in both cases slot 2 stays listed,
    // because the device did not change.
    brel_test_force_result("brel_dev_set_slotinfo", c.code, 1);
    QMetaObject::invokeMethod(page, "eraseFilter", Q_ARG(int, 2));
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Erase_filter, QStringLiteral("erase")));
    const auto report = controller->log.last(QStringLiteral("reportGenericError"));
    EXPECT_EQ(report.has_value(), c.reported);
    if (report) {
      EXPECT_EQ(report->arguments.value(0).toInt(), c.code);
      EXPECT_EQ(report->arguments.value(1).toString(), QStringLiteral("erase filter"));
    }
    EXPECT_EQ(listed(), (QList<int>{0, 2}));
  }
}

TEST_F(InfoBarViewTest, AFilterSwitchedOnTheDeviceItselfIsAnnounced) {
  ASSERT_NO_FATAL_FAILURE(connectWithSlots({"Living room", nullptr, "Cinema"}, 0));

  // The change comes from the device side rather than from the bar, so the page must notice it and
  // announce it; the test waits up to 5 s.
  ASSERT_EQ(brel_test_device_change(R"({"activeSlot": 2})"), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications().empty(); }, 5000));
  EXPECT_EQ(activeFilter(), 2);
  auto shown = notifications().back();
  EXPECT_EQ(shown.arguments.value(0).toInt(), int(MessageId::Active_filter_changed));
  EXPECT_EQ(shown.arguments.value(1).toMap(),
            (QVariantMap{{QStringLiteral("active"), true},
                         {QStringLiteral("name"), QStringLiteral("Cinema")}}));
  EXPECT_EQ(shown.arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));

  controller->log.clear();
  // Turning processing off means no active filter: activeFilter becomes -1 and the notification
  // carries active false with an empty name.
  ASSERT_EQ(brel_test_device_change(R"({"processing": false})"), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications().empty(); }, 5000));
  EXPECT_EQ(activeFilter(), -1);
  shown = notifications().back();
  EXPECT_EQ(shown.arguments.value(1).toMap(),
            (QVariantMap{{QStringLiteral("active"), false}, {QStringLiteral("name"), QString()}}));
}

TEST_F(InfoBarViewTest, TheActiveFilterStaysInSightThroughItsClone) {
  // Every other slot used, so that button positions and slots differ.
  std::vector<const char *> names;
  // Kept static because names holds raw c_str pointers into these strings; a temporary string
  // would leave those pointers dangling.
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> t;
    for (int i = 0; i < 40; ++i)
      t.push_back("Filter " + std::to_string(i));
    return t;
  }();
  // Only even slots are used: 20 buttons for slots 0, 2, ... 38, so slot 36 is the 19th button (36
  // / 2 + 1).
  for (int i = 0; i < 40; ++i)
    names.push_back(i % 2 == 0 ? titles[size_t(i)].c_str() : nullptr);
  ASSERT_NO_FATAL_FAILURE(connectWithSlots(names, 36));
  auto *list = qvariant_cast<QObject *>(page->property("filterList"));
  auto *clone = qvariant_cast<QQuickItem *>(page->property("activeClone"));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(clone, nullptr);
  const qreal listTop = list->property("y").toReal();
  const qreal listHeight = list->property("height").toReal();
  const qreal scrollEnd = list->property("contentHeight").toReal() - listHeight;
  // A positive scroll end means the list is taller than its view, which the clone cases need.
  ASSERT_GT(scrollEnd, 0);

  // Scrolled to the top, the active button (the 19th) is below the visible part.
  list->setProperty("contentY", 0);
  // Processing events lets the bindings place and show the clone after the scroll.
  QCoreApplication::processEvents();
  EXPECT_TRUE(clone->isVisible());
  EXPECT_EQ(clone->property("idx").toInt(), 36);
  // The clone takes over the button's key; the 19th button is past the first nine, so the key is
  // -1.
  EXPECT_EQ(clone->property("shortcutKey").toInt(), -1);
  EXPECT_TRUE(clone->property("filterOn").toBool());
  // When the active button lies below the view, the clone sits so that its bottom edge meets the
  // bottom of the list.
  EXPECT_DOUBLE_EQ(clone->y() + clone->height(), listTop + listHeight);
  EXPECT_FALSE(harness->grab(QStringLiteral("info-bar-clone")).isEmpty());

  // In sight, no clone.
  list->setProperty("contentY", scrollEnd);
  QCoreApplication::processEvents();
  EXPECT_FALSE(clone->isVisible());

  // The second button's slot active and scrolled past: the clone is at the
  // top and stands for slot 2, not for the second slot.
  page->setProperty("activeFilter", 2);
  // Slot 2 is the second button, because slot 1 is unused, so its key is also 2; scrolled to the
  // end, that button is above the view, so the clone moves to the top edge.
  QCoreApplication::processEvents();
  EXPECT_TRUE(clone->isVisible());
  EXPECT_DOUBLE_EQ(clone->y(), listTop);
  EXPECT_EQ(clone->property("idx").toInt(), 2);
  EXPECT_EQ(clone->property("shortcutKey").toInt(), 2);

  // A click on the clone acts for its slot.
  click(clone);
  // activeFilter was set only on the page, so the device was still on slot 36; the clone's click
  // therefore activates slot 2 instead of switching filtering off.
  brel::Device *device = brel::Device::instance();
  EXPECT_EQ(device->getActiveSlot(), 2);
  EXPECT_TRUE(device->isFilterActive());
}

} // namespace
