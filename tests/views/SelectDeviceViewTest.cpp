// The device-selection page and its controller on the stand-ins' LAN and
// simulated processor: the general search, a typed or command-line address,
// connecting and moving on.
#include "LanTestSupport.h"
#include "ViewPageFixture.h"

#include "core/app/IconImageProvider.h"
#include "views/SelectDeviceDesktop.h"

#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace page_views;
using namespace lan_testing;

DeviceZazadivionHandlerSingleton &handler() {
  return *DeviceZazadivionHandlerSingleton::instance();
}

class SelectDeviceViewTest : public ViewPageTest<SelectDeviceDesktop> {
protected:
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startLanCase());
    // The timings are set before the page loads, so the first search the page starts already uses
    // them.
    DeviceSearchTestAccess::setSearchTimes(handler(), 1500, 300);
    DeviceSearchTestAccess::setDefaultReportDelay(handler(), 100);
    DeviceSearchTestAccess::forgetTriedPorts(handler());
    ASSERT_NO_FATAL_FAILURE(loadPage());
  }
  void TearDown() override {
    // Any running search is stopped before the LAN case ends beneath it.
    handler().stopSearch();
    endLanCase();
    ViewPageTest::TearDown();
  }
  void commandLine(const QStringList &arguments) {
    // The program name goes first, so the given arguments are parsed as if they followed it on a
    // real command line.
    controller->startDesktopController(QStringList{QStringLiteral("TamselKestro")} + arguments);
  }
  bool flag(const char *name) const { return page->property(name).toBool(); }
  QList<QQuickItem *> deviceButtons() const {
    auto *row = page->findChild<QQuickItem *>(QStringLiteral("deviceButtons"));
    // When the button row is not found, the result is an empty list rather than a crash, so waits
    // on the count simply keep polling.
    return row ? row->childItems() : QList<QQuickItem *>();
  }
  void typeText(const char *text) {
    // Sends one key click per character, so the box's filtering runs after each keystroke, just as
    // it would for a user.
    for (const char *c = text; *c; ++c)
      QTest::keyClick(harness->window(), *c);
  }
  bool awaitActivation() {
    // Waits up to 15 s for the controller to activate any page.
    return QTest::qWaitFor([&] { return !activatedPages().isEmpty(); }, 15000);
  }
};

TEST_F(SelectDeviceViewTest, ThePageHasWhatTheControllerReachesByName) {
  EXPECT_EQ(view->pageId(), QStringLiteral("SelectDevice"));
  const std::vector<PageName> names = {
      {PageName::Kind::Property, QStringLiteral("noDevicesFound")},
      {PageName::Kind::Property, QStringLiteral("rescanSpinner")},
      {PageName::Kind::Property, QStringLiteral("connecting")},
      {PageName::Kind::Function, QStringLiteral("addDeviceButton"), 4},
      {PageName::Kind::Function, QStringLiteral("clearDeviceButtons"), 0},
      {PageName::Kind::Signal, QStringLiteral("deviceButtonPressed(QString)")},
      {PageName::Kind::Signal, QStringLiteral("deviceIpSelected(QString)")},
      {PageName::Kind::Signal, QStringLiteral("deviceSearchRequested()")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(page->property("title").toString(), QStringLiteral("Select Device"));
  EXPECT_EQ(page->property("helpTitle").toString(), QStringLiteral("Select HiFi device"));
}

TEST_F(SelectDeviceViewTest, TheSimulatedProcessorIsListedAndConnectedByItsButton) {
  applyTheme(*harness, QStringLiteral("BrightTheme"));
  view->setCurrentPage(true);
  // The spinner turns on as soon as the page becomes current, before any device is reported.
  EXPECT_TRUE(flag("rescanSpinner"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return deviceButtons().size() == 1; }, 15000));
  QQuickItem *button = deviceButtons().front();
  const QString id = button->property("deviceId").toString();
  EXPECT_FALSE(id.isEmpty());
  // The icon URL combines the device id with the session's theme in braces.
  EXPECT_EQ(
      button->property("iconSource").toUrl(),
      QUrl(QStringLiteral("image://deviceIcons/%1{%2}").arg(id).arg(SessionInfo().getTheme())));
  EXPECT_FALSE(button->property("name").toString().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flag("rescanSpinner"); }, 15000));
  EXPECT_FALSE(flag("noDevicesFound"));
  QTest::qWait(100); // the icon loads asynchronously
  EXPECT_FALSE(harness->grab(QStringLiteral("select-device")).isEmpty());

  // A press while a new search still runs: the spinner goes, the overlay comes.
  QMetaObject::invokeMethod(page, "rescan");
  EXPECT_TRUE(flag("rescanSpinner"));
  // A rescan first clears the earlier buttons.
  EXPECT_TRUE(deviceButtons().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return deviceButtons().size() == 1; }, 15000));
  // The spinner is checked to still be on, so the press happens during a running search.
  ASSERT_TRUE(flag("rescanSpinner"));
  QMetaObject::invokeMethod(page, "deviceButtonPressed", Q_ARG(QString, id));
  EXPECT_FALSE(flag("rescanSpinner"));
  EXPECT_TRUE(flag("connecting"));
  EXPECT_FALSE(harness->grab(QStringLiteral("connecting")).isEmpty());
  ASSERT_TRUE(awaitActivation());
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("RecordingDevice")});
  EXPECT_FALSE(flag("connecting"));
  // The press led to a real connection, and the page moved on to RecordingDevice.
  EXPECT_TRUE(brel::Device::instance()->isZazadived());

  // Entering the page again drops the connection before searching.
  view->setCurrentPage(false);
  view->setCurrentPage(true);
  EXPECT_FALSE(brel::Device::instance()->isZazadived());
  EXPECT_TRUE(flag("rescanSpinner"));
  applyTheme(*harness, QStringLiteral("HomeviewLightTheme"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return deviceButtons().size() == 1; }, 15000));
  QTest::qWait(100);
  EXPECT_FALSE(harness->grab(QStringLiteral("select-device-homeview-light")).isEmpty());
}

TEST_F(SelectDeviceViewTest, AButtonTheRunningSearchHasNotReportedEndsTheOverlayWithAMessage) {
  view->setCurrentPage(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return deviceButtons().size() == 1; }, 15000));
  const QString id = deviceButtons().front()->property("deviceId").toString();
  const QString name = deviceButtons().front()->property("name").toString();
  // A new search has replaced the one the list came from and not heard the
  // processor again.
  ASSERT_EQ(upnp_test_set_device_timing(id.toLatin1().constData(), 60000, 1), UPNP_SUCCESS);
  // The new search replaces the one that produced the button, so the pressed id is unknown to it.
  handler().searchAllDevices(view.get());
  // The recorded calls and the controller log are cleared, so the checks below see only what the
  // press causes.
  brel_test_clear_calls();
  controller->log.clear();

  QMetaObject::invokeMethod(page, "deviceButtonPressed", Q_ARG(QString, id));
  // The overlay is never raised, because no connection is attempted.
  EXPECT_FALSE(flag("connecting"));
  // The message reaches the window through the event queue.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return message("showNotification", MessageId::Zazadivion_error).has_value(); }));
  const auto shown = message("showNotification", MessageId::Zazadivion_error);
  const QVariantMap parameters = shown->arguments.value(1).toMap();
  EXPECT_EQ(parameters.value(QStringLiteral("deviceName")).toString(), name);
  EXPECT_EQ(parameters.value(QStringLiteral("errorcode")).toLongLong(),
            qint64(BrelResult::NetworkError));
  // No connection call was made and no page was activated.
  EXPECT_TRUE(engineCalls("brel_dev_zazadiv").empty());
  EXPECT_TRUE(activatedPages().isEmpty());
}

TEST_F(SelectDeviceViewTest, AnEmptySearchSaysSo) {
  upnp_test_remove_devices(nullptr);
  view->setCurrentPage(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return flag("noDevicesFound"); }, 15000));
  EXPECT_FALSE(flag("rescanSpinner"));
  EXPECT_TRUE(deviceButtons().isEmpty());
  EXPECT_FALSE(harness->grab(QStringLiteral("select-device-none")).isEmpty());
}

TEST_F(SelectDeviceViewTest, ACommandLineAddressIsSearchedAloneAndConnectedWithoutButtons) {
  json description = json::parse(brel_test_default_description());
  // The processor description has one address at port 5000. Every case below expects a connection
  // to exactly that address and port.
  description["addresses"] = json::array({{{"address", "192.168.1.20"}, {"port", 5000}}});
  ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
  struct Case {
    const char *label;
    const char *address;
    bool answers; // the device answers the search at its address
    QStringList extra;
    const char *moveTo;
  };
  for (const Case &c :
       {Case{"answers", "192.168.1.20", true, {}, "RecordingDevice"},
        // Another device on the typed port is not the typed one.
        Case{"answers, port typed", "192.168.1.20:5000", true, {}, "RecordingDevice"},
        Case{"LAN silent", "192.168.1.20", false, {}, "RecordingDevice"},
        Case{"with a project",
             "192.168.1.20",
             true,
             {QStringLiteral("-p"), QStringLiteral("/tmp/p.kestroproject")},
             nullptr}}) {
    SCOPED_TRACE(c.label);
    // Each case starts from an empty LAN, so devices added by an earlier case cannot answer.
    upnp_test_remove_devices(nullptr);
    if (c.answers) {
      // Only the device at the address counts; another on the LAN is passed over.
      addLanDevice(lanDevice("uuid:elsewhere", "127.0.0.1"), 0);
      addLanDevice(lanDevice("uuid:typed-processor", "192.168.1.20"), 0);
    }
    // Calls and the log are cleared per case, so the single-connect check counts only this case.
    brel_test_clear_calls();
    upnp_test_clear_calls();
    controller->log.clear();
    commandLine(QStringList{QStringLiteral("-a"), QString::fromLatin1(c.address)} + c.extra);
    view->setCurrentPage(true);
    // With an address on the command line, the page shows the connecting overlay as soon as it
    // becomes current.
    EXPECT_TRUE(flag("connecting"));
    if (c.moveTo) {
      ASSERT_TRUE(awaitActivation());
      EXPECT_EQ(activatedPages(), QStringList{QString::fromLatin1(c.moveTo)});
    } else {
      // With a project argument, the controller loads the project instead of activating a page.
      // The expected arguments start with the given path.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return controller->log.count(QStringLiteral("loadProject")) == 1; }, 15000));
      EXPECT_EQ(controller->log.last(QStringLiteral("loadProject"))->arguments,
                (QVariantList{QStringLiteral("/tmp/p.kestroproject"), false, true, 0}));
      EXPECT_TRUE(activatedPages().isEmpty());
    }
    EXPECT_FALSE(flag("connecting"));
    EXPECT_TRUE(deviceButtons().isEmpty());
    const auto connects = engineCalls("brel_dev_zazadiv");
    // Exactly one connection is made even when the LAN stays silent: the typed address is
    // connected without any search answer.
    ASSERT_EQ(connects.size(), 1U);
    EXPECT_EQ(connects[0].arguments.value("address", ""), "192.168.1.20");
    EXPECT_EQ(connects[0].arguments.value("port", -1), 5000);
    view->setCurrentPage(false);
  }
}

TEST_F(SelectDeviceViewTest, OnlyAValidTypedAddressStartsASearch) {
  applyTheme(*harness, QStringLiteral("BrightTheme"));
  // The main window's menu row takes the rescan glyph and the address box.
  QQmlComponent rowComponent(&harness->engine());
  // A bare Row placed in the window stands in for the main window's menu row.
  rowComponent.setData("import QtQuick\nRow { x: 200; y: 20; spacing: 10 }", QUrl());
  std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem *>(rowComponent.create()));
  ASSERT_NE(row, nullptr);
  row->setParentItem(harness->window()->contentItem());
  page->property("interfaceInfo")
      .value<QObject *>()
      ->setProperty("menuRow", QVariant::fromValue(row.get()));
  // Once the row is set on the interface object, adding the page to the view moves two items into
  // it.
  QMetaObject::invokeMethod(page, "pageAddedToView");
  EXPECT_EQ(row->childItems().size(), 2);
  view->setCurrentPage(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flag("rescanSpinner"); }, 15000));
  auto *box = page->findChild<QQuickItem *>(QStringLiteral("ipAddressButton"));
  EXPECT_EQ(box->parentItem(), row.get());
  ASSERT_NE(box, nullptr);
  QSignalSpy typed(page, SIGNAL(deviceIpSelected(QString)));
  QObject *input = box->property("input").value<QObject *>();
  ASSERT_NE(input, nullptr);
  QMetaObject::invokeMethod(box, "open");
  EXPECT_TRUE(box->property("extended").toBool());
  // An incomplete address is rejected: accept emits nothing and the box stays open.
  input->setProperty("text", QStringLiteral("10.0.0"));
  QMetaObject::invokeMethod(box, "accept");
  EXPECT_EQ(typed.count(), 0);
  EXPECT_TRUE(box->property("extended").toBool());

  // Typing is filtered as it goes: a number above 255 becomes 255.
  input->setProperty("text", QString());
  typeText("300.1.1.1");
  // The first number, 300, is capped at 255 as it is typed; the other parts pass unchanged.
  EXPECT_EQ(input->property("text").toString(), QStringLiteral("255.1.1.1"));
  EXPECT_FALSE(harness->grab(QStringLiteral("select-device-ip-box")).isEmpty());
  // Only addresses on this machine are connected in tests.
  QMetaObject::invokeMethod(input, "selectAll");
  // Because the text is selected first, typing replaces the whole filtered address.
  typeText("127.0.0.1");
  QTest::keyClick(harness->window(), Qt::Key_Return);
  ASSERT_EQ(typed.count(), 1);
  EXPECT_EQ(typed[0].value(0).toString(), QStringLiteral("127.0.0.1"));
  // Return accepts the valid address. The box closes, connecting starts and the address is stored
  // in the session's ipAddressHistory setting.
  EXPECT_FALSE(box->property("extended").toBool());
  EXPECT_TRUE(flag("connecting"));
  EXPECT_EQ(SessionInfo().getSetting(QStringLiteral("ipAddressHistory")).toString(),
            QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(awaitActivation());
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("RecordingDevice")});

  // Opening again proposes the last address.
  input->setProperty("text", QString());
  QMetaObject::invokeMethod(box, "open");
  EXPECT_EQ(input->property("text").toString(), QStringLiteral("127.0.0.1"));
}

} // namespace
