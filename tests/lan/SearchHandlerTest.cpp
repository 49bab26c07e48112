// The device search handler over the stand-in's LAN: requests, the reply
// filter, acceptance, collecting and the two timers.
#include "LanTestSupport.h"

#include "core/app/IconImageProvider.h"

#include <QPointer>

using namespace lan_testing;
using namespace std::chrono_literals;

namespace {

// Turns every callback into recorded data. The constructor sets the default report delay to 300
// ms, so a general search collects replies for that long before reporting them.
class RecordingSearch : public DeviceSearchHandler {
public:
  RecordingSearch() { DeviceSearchTestAccess::setDefaultReportDelay(*this, 300); }

  // Rejecting only uuid:refused lets a test check that a rejected device is neither reported nor
  // kept in the session.
  bool acceptDevice(upnp::Device device) override {
    return device.uniqueId != QStringLiteral("uuid:refused");
  }
  // hasIcons is stored alongside found, so icons[i] belongs to found[i].
  void handleDeviceFound(const upnp::Device &device, bool hasIcons) override {
    found.push_back(device);
    icons.push_back(hasIcons);
  }
  void handleSearchError(int code) override { errors.push_back(code); }
  void searchTimedOut() override { ++timeouts; }

  std::vector<QString> ids() const {
    std::vector<QString> result;
    for (const upnp::Device &d : found)
      result.push_back(d.uniqueId);
    return result;
  }

  std::vector<upnp::Device> found;
  std::vector<bool> icons;
  std::vector<int> errors;
  int timeouts = 0;
};

class SearchHandler : public LanTest {
protected:
  // Starts each test with no devices on the test LAN, so only the devices a test adds will reply.
  void SetUp() override {
    LanTest::SetUp();
    upnp_test_remove_devices(nullptr);
  }
};

// Turns Latin-1 literals into QStrings so they compare with ids().
std::vector<QString> ids(std::initializer_list<const char *> names) {
  std::vector<QString> result;
  for (const char *name : names)
    result.push_back(QString::fromLatin1(name));
  return result;
}

// Replies from a and b arrive during the 300 ms collection and are reported together when it ends,
// so nothing is reported at 200 ms. uuid:late replies after collection and is then reported on its
// own.
TEST_F(SearchHandler, AGeneralSearchCollectsFirstThenReportsAtOnce) {
  addLanDevice(lanDevice("uuid:a", "127.0.0.2"), 10);
  addLanDevice(lanDevice("uuid:b", "127.0.0.3"), 30);
  addLanDevice(lanDevice("uuid:late", "127.0.0.4"), 900);
  RecordingSearch search;
  search.deviceSearchRequested(QString());
  // Every request is a general search of the LAN.
  ASSERT_EQ(lanCalls().back().address, "(null)");
  QTest::qWait(200);
  EXPECT_TRUE(search.found.empty());
  ASSERT_TRUE(waitUntil([&] { return search.found.size() == 2; }));
  EXPECT_EQ(search.ids(), ids({"uuid:a", "uuid:b"}));
  ASSERT_TRUE(waitUntil([&] { return search.found.size() == 3; }));
  EXPECT_EQ(search.found[2].uniqueId, QStringLiteral("uuid:late"));
}

// An explicit zero delay, or a typed address with no delay given, both report the device at once.
// With the 5000 ms default applied instead, the 2000 ms wait would fail.
TEST_F(SearchHandler, NoDelayOrAnAddressReportsAtOnce) {
  addLanDevice(lanDevice("uuid:a", "127.0.0.2"), 10);
  for (const auto &[address, delay] :
       {std::pair{QString(), std::optional(0ms)},
        std::pair{QStringLiteral("127.0.0.2"), std::optional<std::chrono::milliseconds>()}}) {
    SCOPED_TRACE(address.toStdString());
    RecordingSearch search;
    DeviceSearchTestAccess::setDefaultReportDelay(search, 5000);
    search.deviceSearchRequested(address, delay);
    ASSERT_TRUE(waitUntil([&] { return search.found.size() == 1; }, 2000));
  }
}

// Repeated replies within one request are reported once. A new request reports the device again,
// yet the session's device list holds it only once.
TEST_F(SearchHandler, EachRequestReportsADeviceOnce) {
  addLanDevice(lanDevice("uuid:twice", "127.0.0.2"), 10, 3);
  RecordingSearch search;
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return !search.found.empty(); }));
  QTest::qWait(200);
  EXPECT_EQ(search.found.size(), 1U);
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return search.found.size() == 2; }));
  QTest::qWait(200);
  EXPECT_EQ(search.found.size(), 2U);
  EXPECT_EQ(search.currentSession()->devices.size(), 1U);
}

// The first search starts, then the slow device's timing is pushed far out, then a second request
// replaces the first. The first handler is deleted later, which the QPointer detects. A reply
// still due to the first request must not be reported or stored in the new session.
TEST_F(SearchHandler, ALateReplyOfASupersededRequestIsDropped) {
  addLanDevice(lanDevice("uuid:slow", "127.0.0.2"), 150);
  RecordingSearch search;
  search.deviceSearchRequested(QString(), 0ms);
  QPointer<UPnPHandler> first = search.currentSession()->handler;
  ASSERT_EQ(upnp_test_set_device_timing("uuid:slow", 60000, 1), UPNP_SUCCESS);
  search.deviceSearchRequested(QString(), 0ms);
  EXPECT_TRUE(waitUntil([&] { return first.isNull(); })); // deferred deletion
  QTest::qWait(400);
  EXPECT_TRUE(search.found.empty());
  EXPECT_TRUE(search.currentSession()->devices.empty());
}

// A reply is accepted only when its address equals the typed one, and also its port when a port is
// typed. An empty port after the colon counts as no port.
TEST_F(SearchHandler, RepliesAreFilteredByTheRequestedAddress) {
  addLanDevice(lanDevice("uuid:target", "127.0.0.2", 6000), 10);
  addLanDevice(lanDevice("uuid:same-port", "127.0.0.3", 5000), 10);
  addLanDevice(lanDevice("uuid:other", "127.0.0.4", 7000), 10);
  struct Case {
    const char *address;
    std::vector<QString> accepted;
  } cases[] = {
      // An address alone takes its device on whatever port.
      {"127.0.0.2", ids({"uuid:target"})},
      {"127.0.0.2:", ids({"uuid:target"})},
      {"127.0.0.2:6000", ids({"uuid:target"})},
      // Another device on the typed port is not the typed device, nor is the
      // typed device on another port.
      {"127.0.0.2:5000", {}},
      {"127.0.0.9:7000", {}},
  };
  // A fresh search for each case. Typed addresses report at once, so 300 ms covers the replies of
  // these devices.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.address);
    RecordingSearch search;
    search.deviceSearchRequested(QString::fromLatin1(c.address));
    QTest::qWait(300);
    std::vector<QString> found = search.ids();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.accepted);
  }
  // The three cases that accept uuid:target each log one match line. The log text joins the
  // address and the id with no separator.
  EXPECT_EQ(logged(tamsel::log::DEBUG, "Target device 127.0.0.2uuid:target replied").size(), 3U);
  EXPECT_FALSE(logged(tamsel::log::DEBUG, "Device 127.0.0.3uuid:same-port discarded").empty());
  EXPECT_FALSE(logged(tamsel::log::DEBUG, "Device 127.0.0.4uuid:other discarded").empty());
}

// Covers what acceptance does to a device: naming, storing icons, and keeping rejected devices out
// of the session.
TEST_F(SearchHandler, AcceptedDevicesAreNamedAndTheirIconsStored) {
  const uint8_t png[] = {0x89, 'P', 'N', 'G'};
  const upnp_icon icons[] = {{"image/png", 32, 32, png, sizeof png}};
  upnp_device unnamed = lanDevice("uuid:unnamed", "127.0.0.2");
  unnamed.friendly_name = "";
  unnamed.icons = icons;
  unnamed.icon_count = 1;
  addLanDevice(unnamed, 10);
  addLanDevice(lanDevice("uuid:refused", "127.0.0.3"), 10);
  addLanDevice(lanDevice("uuid:plain", "127.0.0.4"), 40);
  RecordingSearch search;
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return search.found.size() == 2; }));
  QTest::qWait(100);
  EXPECT_EQ(search.ids(), ids({"uuid:unnamed", "uuid:plain"}));
  // The empty friendly name is replaced by the model text of the record.
  EXPECT_EQ(search.found[0].name, QStringLiteral("Model"));
  EXPECT_EQ(search.icons, (std::vector<bool>{true, false}));
  // The PNG icon was stored in the icon provider under the device id, with the manufacturer as its
  // brand.
  EXPECT_EQ(IconImageProvider::instance()->brand(QStringLiteral("uuid:unnamed")),
            QStringLiteral("Maker"));
  // The session keeps one hasIcons entry per accepted device, so the rejected device left no
  // entry.
  EXPECT_EQ(search.currentSession()->hasIcons, (std::vector<bool>{true, false}));
}

// stopSearch deletes the handler at once, since the QPointer is null with no event loop run in
// between, and it ends searching. The devices collected so far stay in the session. The pending
// report, the late reply and the time-out never reach the callbacks.
TEST_F(SearchHandler, AStoppedSearchKeepsItsDevicesAndReportsNothingMore) {
  addLanDevice(lanDevice("uuid:early", "127.0.0.2"), 10);
  addLanDevice(lanDevice("uuid:late", "127.0.0.3"), 600);
  RecordingSearch search;
  search.deviceSearchRequested(QString());
  ASSERT_TRUE(waitUntil([&] { return search.currentSession()->devices.size() == 1; }));
  QPointer<UPnPHandler> handler = search.currentSession()->handler;
  search.stopSearch();
  EXPECT_TRUE(handler.isNull());
  EXPECT_FALSE(DeviceSearchTestAccess::searching(search));
  QTest::qWait(900); // past the collecting phase and the late reply
  EXPECT_TRUE(search.found.empty());
  ASSERT_EQ(search.currentSession()->devices.size(), 1U);
  EXPECT_EQ(search.currentSession()->devices[0].uniqueId, QStringLiteral("uuid:early"));
  EXPECT_EQ(search.timeouts, 0);
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));
}

// A typed request arriving 50 ms into a general search's collection is not reported at once. The
// device already collected stays in the session and is reported when collection ends.
TEST_F(SearchHandler, ARequestDuringCollectingIsHeldBackUntilTheReport) {
  addLanDevice(lanDevice("uuid:target", "127.0.0.2"), 10);
  RecordingSearch search;
  search.deviceSearchRequested(QString());
  QTest::qWait(50);
  search.deviceSearchRequested(QStringLiteral("127.0.0.2"));
  QTest::qWait(150);
  EXPECT_TRUE(search.found.empty());
  EXPECT_EQ(search.currentSession()->devices.size(), 1U);
  ASSERT_TRUE(waitUntil([&] { return search.found.size() == 1; }));
}

// The search time bounds the whole request. When it elapses the handler is dropped, searchTimedOut
// runs once, and the found device stays both reported and in the session.
TEST_F(SearchHandler, TheSearchTimerEndsTheRequest) {
  addLanDevice(lanDevice("uuid:a", "127.0.0.2"), 10);
  RecordingSearch search;
  DeviceSearchTestAccess::setSearchTime(search, 400);
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return search.timeouts == 1; }));
  EXPECT_EQ(search.currentSession()->handler, nullptr);
  EXPECT_EQ(search.found.size(), 1U);
  EXPECT_EQ(search.currentSession()->devices.size(), 1U);
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));
}

// Errors from starting a search go to handleSearchError and are never thrown to the caller.
TEST_F(SearchHandler, AFailedStartReachesTheErrorHandlerNotTheCaller) {
  addLanDevice(lanDevice("uuid:a", "127.0.0.2"), 10);
  RecordingSearch search;
  DeviceSearchTestAccess::setSearchTime(search, 300);
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return search.currentSession()->devices.size() == 1; }));
  DeviceSearchHandler::UpnpSession *previous = search.currentSession();

  // The session is refused: the previous one stays current, without handler.
  upnp_test_force_result("upnp_create_session", 2, 1);
  // Session creation fails, so no new session replaces the previous one.
  EXPECT_NO_THROW(search.deviceSearchRequested(QString()));
  EXPECT_EQ(search.errors, (std::vector<int>{DeviceError::CreateUpnpSession}));
  EXPECT_EQ(search.currentSession(), previous);
  EXPECT_EQ(search.currentSession()->handler, nullptr);
  EXPECT_EQ(search.currentSession()->devices.size(), 1U);

  // The search is refused: the new handler goes, the timer keeps running.
  upnp_test_force_result("upnp_do_search_root_device_with_address", 2, 1);
  EXPECT_NO_THROW(search.deviceSearchRequested(QString()));
  EXPECT_EQ(search.errors,
            (std::vector<int>{DeviceError::CreateUpnpSession, DeviceError::UpnpSearchFailed}));
  EXPECT_EQ(search.currentSession()->handler, nullptr);
  // This time a new session did become current, with no devices yet, before its search failed.
  EXPECT_TRUE(search.currentSession()->devices.empty());
  // Searching stays true after the failed start, so the search timer still signals the time-out.
  EXPECT_TRUE(DeviceSearchTestAccess::searching(search));
  EXPECT_TRUE(waitUntil([&] { return search.timeouts >= 1; }));
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));
}

} // namespace

namespace {

// A static search object is destroyed after main returns while its session may still be replying.
// The run must still end without a crash or hang.
TEST_F(SearchHandler, ASearchStillRunningAtExitEndsCleanly) {
  addLanDevice(lanDevice("uuid:a", "127.0.0.2"), 10, 1000);
  static RecordingSearch search; // destroyed at process exit, still searching
  search.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return !search.found.empty(); }));
}

} // namespace
