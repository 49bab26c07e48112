// The process-wide connection handler: the general and the typed-address
// roads against the stand-ins, and what the user is shown on failures.
#include "LanTestSupport.h"

#include "core/app/MessageId.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"

#include <QElapsedTimer>

using namespace lan_testing;
using namespace std::chrono_literals;

namespace {

const QString processorId = QStringLiteral("uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16");

// Every test drives the same process-wide handler, so settings and state left by one test carry
// into the next unless SetUp and TearDown reset them.
DeviceZazadivionHandlerSingleton &handler() {
  return *DeviceZazadivionHandlerSingleton::instance();
}

class HandlerSingleton : public LanTest {
protected:
  // Shortens the timings so the tests run quickly. The first value is the general search time and
  // the second is the typed-address search time, as the 20000/5000 test shows through
  // searchInterval. The report delay holds back each foundADevice report.
  void SetUp() override {
    LanTest::SetUp();
    DeviceSearchTestAccess::setSearchTimes(handler(), 1500, 300);
    DeviceSearchTestAccess::setDefaultReportDelay(handler(), 100);
    // Clears the ports remembered from earlier connections, so each test starts with the same port
    // order, such as 4000, 5000, 50000.
    DeviceSearchTestAccess::forgetTriedPorts(handler());
  }
  // The listener is forgotten before the search stops, so no late report reaches a listener that
  // is destroyed with the fixture.
  void TearDown() override {
    handler().forgetListener(&listener);
    handler().stopSearch();
    LanTest::TearDown();
  }

  RecordingListener listener;
};

// Restores the real timings. The first report must then wait out the 2000 ms report delay, and the
// general search is armed for 20000 ms.
TEST_F(HandlerSingleton, GeneralSearchAndConnectionAtTheRealTimes) {
  DeviceSearchTestAccess::setSearchTimes(handler(), 20000, 5000);
  DeviceSearchTestAccess::setDefaultReportDelay(handler(), 2000);
  QElapsedTimer clock;
  clock.start();
  handler().searchAllDevices(&listener);
  EXPECT_EQ(DeviceSearchTestAccess::searchInterval(handler()), 20000);
  ASSERT_TRUE(listener.waitFor("foundADevice"));
  EXPECT_GE(clock.elapsed(), 1995); // the clock counts whole milliseconds
  ASSERT_EQ(listener.heard.size(), 1U);
  EXPECT_EQ(listener.heard[0].device.uniqueId, processorId);
  // A true flag on foundADevice marks a device reported by the general search. A typed-address
  // search reports false.
  EXPECT_TRUE(listener.heard[0].flag); // from the general search

  // Only the unique id is filled in; the handler must match it against the device the search has
  // just found.
  upnp::Device known;
  known.uniqueId = processorId;
  handler().zazadivToKnownDevice(&listener, known);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded"));
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"foundADevice", "connectionSucceeded"}));
  const auto shown = controller->shownNotifications();
  ASSERT_EQ(shown.size(), 1U);
  // The success notice is checked both by enum and by raw number, so a renumbered MessageId fails
  // here.
  EXPECT_EQ(shown[0].id, MessageId::Zazadived);
  EXPECT_EQ(int(shown[0].id), 10190);
  EXPECT_TRUE(shown[0].parameters.isEmpty());
  EXPECT_EQ(shown[0].modality, AppControllerBase::Notification);
  EXPECT_EQ(shown[0].value, -1);
  // Each successful connection records exactly one device update.
  EXPECT_EQ(controller->recordingDeviceUpdates, 1);
  // After connecting, the session carries the engine device's name rather than the typed text, and
  // that name is not empty.
  EXPECT_EQ(SessionInfo().getDeviceName(), brel::Device::instance()->name());
  EXPECT_FALSE(SessionInfo().getDeviceName().isEmpty());
  EXPECT_EQ(logged(tamsel::log::INFO, "Selected device Simulated Audio SP-51").size(), 1U);
  EXPECT_EQ(logged(tamsel::log::INFO, "Selected device ip address 127.0.0.1").size(), 1U);

  // A typed address is searched for 5000 ms.
  handler().searchDevices(&listener, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(DeviceSearchTestAccess::searchInterval(handler()), 5000);
}

// With every device removed, nothing answers the typed address. The handler waits out the 300 ms
// typed search and then connects straight to the address on the default port 5000.
TEST_F(HandlerSingleton, ATypedAddressNobodyAnswersIsConnectedDirectly) {
  upnp_test_remove_devices(nullptr);
  handler().searchDevices(&listener, QStringLiteral("127.0.0.1"));
  // The typed text becomes the session's device name at once, before any connection is attempted.
  EXPECT_EQ(SessionInfo().getDeviceName(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(DeviceSearchTestAccess::searchInterval(handler()), 300);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded"));
  EXPECT_EQ(connectPorts(), (std::vector<int>{5000}));
  EXPECT_EQ(engineCalls("brel_dev_zazadiv")[0].arguments.value("address", ""), "127.0.0.1");
  // The handler's selected device keeps the typed address as its ip address.
  const upnp::Device selected = DeviceSearchTestAccess::selected(handler());
  EXPECT_EQ(selected.connectionKind, 2);
  EXPECT_EQ(selected.ipAddress, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionSucceeded"}));
}

// When the typed address answers the search, the device is only reported, with flag false. No
// connection is made, so the engine's connect call is never seen.
TEST_F(HandlerSingleton, ATypedAddressThatAnswersIsReportedNotConnected) {
  handler().searchDevices(&listener, QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(listener.waitFor("foundADevice"));
  EXPECT_FALSE(listener.heard[0].flag);
  // 500 ms passes the 300 ms typed search time. searchFinished then follows with flag true because
  // a device was found.
  QTest::qWait(500); // past the search time: a device was found
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"foundADevice", "searchFinished"}));
  EXPECT_TRUE(listener.heard[1].flag);
  EXPECT_TRUE(engineCalls("brel_dev_zazadiv").empty());
}

// The processor answers only on 50000. The typed port 4000 fails first, then 5000, then 50000
// succeeds, and the user sees only the one success notice.
TEST_F(HandlerSingleton, TypedPortsFallBackTo5000And50000) {
  processorAnsweringAt({50000});
  handler().searchDevices(&listener, QStringLiteral("127.0.0.1:4000"));
  ASSERT_TRUE(listener.waitFor("connectionSucceeded"));
  EXPECT_EQ(connectPorts(), (std::vector<int>{4000, 5000, 50000}));
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionSucceeded"}));
  EXPECT_EQ(controller->shownNotifications().size(), 1U); // Zazadived

  // Once connected, a typed address with a port and one ending in a colon
  // are tried at their own ports first.
  for (const auto &[address, port] :
       {std::pair{"127.0.0.1:50000", 50000}, std::pair{"127.0.0.1:", 0}}) {
    brel_test_clear_calls();
    listener.heard.clear();
    handler().searchDevices(&listener, QString::fromLatin1(address));
    ASSERT_TRUE(listener.waitFor("connectionSucceeded")) << address;
    ASSERT_FALSE(connectPorts().empty());
    EXPECT_EQ(connectPorts().front(), port) << address;
  }
}

// The processor answers only on 6000, which is none of the tried ports. The connection fails with
// error 1001 in the endpoint context, and the handler then starts a general search on its own.
TEST_F(HandlerSingleton, ATypedAddressThatFailsEverywhereStartsAGeneralSearch) {
  processorAnsweringAt({6000});
  handler().searchDevices(&listener, QStringLiteral("127.0.0.1:4000"));
  ASSERT_TRUE(listener.waitFor("connectionFailed"));
  EXPECT_EQ(connectPorts(), (std::vector<int>{4000, 5000, 50000}));
  const auto shown = controller->shownNotifications();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].id, MessageId::Zazadivion_error);
  EXPECT_EQ(int(shown[0].id), 205);
  EXPECT_EQ(shown[0].parameters,
            (QVariantMap{{QStringLiteral("errorcode"), qint64(1001)},
                         {QStringLiteral("context"), QStringLiteral("zazadiv_endpoint")},
                         {QStringLiteral("deviceName"), QStringLiteral("127.0.0.1")}}));
  // The notice's value repeats the error code, so callers can read it without unpacking the
  // parameters.
  EXPECT_EQ(shown[0].value, 1001);
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionFailed", "searchStarted"}));
  // The general search: 20000 ms here shortened, collecting, then finished.
  EXPECT_EQ(DeviceSearchTestAccess::searchInterval(handler()), 1500);
  EXPECT_TRUE(DeviceSearchTestAccess::searching(handler()));
  ASSERT_TRUE(listener.waitFor("searchFinished"));
  // Flag false means the fallback search found no device on the ports it looked at.
  EXPECT_FALSE(listener.heard.back().flag);
  EXPECT_EQ(controller->genericErrors.size(), 0U);
}

// The flag on searchFinished tells whether any device was reported. It is true after the processor
// was found and false once upnp_test_remove_devices has emptied the network.
TEST_F(HandlerSingleton, AGeneralSearchFinishesTellingWhetherItFoundDevices) {
  handler().searchAllDevices(&listener);
  ASSERT_TRUE(listener.waitFor("searchFinished"));
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"foundADevice", "searchFinished"}));
  EXPECT_TRUE(listener.heard.back().flag);

  upnp_test_remove_devices(nullptr);
  listener.heard.clear();
  handler().searchAllDevices(&listener);
  ASSERT_TRUE(listener.waitFor("searchFinished"));
  EXPECT_EQ(listener.names(), (std::vector<std::string>{"searchFinished"}));
  EXPECT_FALSE(listener.heard.back().flag);
}

// Connecting from inside the found-device report must not stop the search in place. The stop runs
// later, after the report returns, and the session is left without a handler.
TEST_F(HandlerSingleton, ConnectingFromInsideTheReportStopsTheSearchAfterwards) {
  listener.onFound = [this](const upnp::Device &device) {
    // Runs with the search mutex held: the stop must be posted.
    handler().zazadivToDevice(&listener, device, false);
    EXPECT_TRUE(DeviceSearchTestAccess::searching(handler()));
  };
  handler().searchAllDevices(&listener, 0ms);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded"));
  EXPECT_FALSE(DeviceSearchTestAccess::searching(handler()));
  EXPECT_EQ(handler().currentSession()->handler, nullptr);
}

// Connecting again to the device already connected only refreshes it: no new port is opened, yet a
// second device update is recorded.
TEST_F(HandlerSingleton, TheConnectedDeviceIsRefreshedNotReconnected) {
  handler().searchAllDevices(&listener, 0ms);
  ASSERT_TRUE(listener.waitFor("foundADevice"));
  const upnp::Device processor = listener.heard[0].device;
  handler().zazadivToDevice(&listener, processor, false);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded"));
  ASSERT_EQ(connectPorts().size(), 1U);

  handler().zazadivToDevice(&listener, processor, false);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded", 2));
  EXPECT_EQ(connectPorts().size(), 1U);
  EXPECT_EQ(controller->recordingDeviceUpdates, 2);

  // A refresh that fails falls back to a new connection.
  brel_test_force_result("brel_dev_deviceinfo", 1, 1);
  handler().zazadivToDevice(&listener, processor, false);
  ASSERT_TRUE(listener.waitFor("connectionSucceeded", 3));
  EXPECT_EQ(connectPorts().size(), 2U);
}

// Each case fails one UPnP call. With a network present, the user sees a UPnP error carrying the
// error code. Without one, the user sees the missing-network notice with no parameters. In every
// case the listener hears only searchFailed and no search keeps running.
TEST_F(HandlerSingleton, SearchFailuresTellWhetherTheNetworkIsThere) {
  struct Case {
    const char *failing;
    bool network;
    MessageId::Id shown;
    int code;
  } cases[] = {
      {"upnp_create_session", true, MessageId::Upnp_error, 200002},
      {"upnp_do_search_root_device_with_address", true, MessageId::Upnp_error, 200003},
      {"upnp_create_session", false, MessageId::Network_missing, 200002},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.failing) + (c.network ? " with network" : " without network"));
    controller->networkPresent = c.network;
    controller->notifications.clear();
    listener.heard.clear();
    upnp_test_force_result(c.failing, 2, 1);
    EXPECT_NO_THROW(handler().searchAllDevices(&listener));
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"searchFailed"}));
    const auto shown = controller->shownNotifications();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].id, c.shown);
    EXPECT_EQ(shown[0].value, c.code);
    EXPECT_EQ(shown[0].parameters, c.network ? errorCodeParameters(c.code) : QVariantMap());
    EXPECT_FALSE(DeviceSearchTestAccess::searching(handler()));
  }
  EXPECT_EQ(int(MessageId::Upnp_error), 10050);
  EXPECT_EQ(int(MessageId::Network_missing), 10055);
  EXPECT_EQ(errorCodeParameters(200002).value(QStringLiteral("errorcode")).typeId(),
            QMetaType::LongLong);
  // 1700 ms outlasts the 1500 ms general search, which proves that a failed search never finishes
  // later.
  QTest::qWait(1700); // no searchFinished follows
  EXPECT_EQ(listener.count("searchFinished"), 0);
}

TEST_F(HandlerSingleton, RefusalsAndEngineErrorsAreShownThenReported) {
  brel::Device *device = brel::Device::instance();
  struct Refusal {
    DeviceError::Error code;
    std::optional<MessageId::Id> dialogue;
  } refusals[] = {{DeviceError::DataSanityCheckFailed, MessageId::Device_data_sanity_check},
                  {DeviceError::MasterGainUnsupported, MessageId::Master_gain_unsupported},
                  {DeviceError::DeviceNotZazadived, std::nullopt}};
  for (const Refusal &r : refusals) {
    SCOPED_TRACE(int(r.code));
    // The empty request only makes this listener the latest one, so the engine's error signals
    // below are routed to it.
    handler().zazadivToKnownDevice(&listener, {}); // the listener of the latest request
    controller->notifications.clear();
    listener.heard.clear();
    // Each refusal reaches the listener as connectionFailed. A sanity-check failure and an
    // unsupported master gain also open a dialogue whose value is the refusal code.
    // DeviceNotZazadived shows nothing.
    emit device->deviceZazadivionError(r.code);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionFailed"}));
    const auto shown = controller->shownNotifications();
    ASSERT_EQ(shown.size(), r.dialogue ? 1U : 0U);
    if (r.dialogue) {
      EXPECT_EQ(shown[0].id, *r.dialogue);
      EXPECT_EQ(shown[0].modality, AppControllerBase::Dialogue);
      EXPECT_EQ(shown[0].value, int(r.code));
      EXPECT_TRUE(shown[0].parameters.isEmpty());
    }
  }
  EXPECT_EQ(int(MessageId::Device_data_sanity_check), 180);
  EXPECT_EQ(int(MessageId::Master_gain_unsupported), 185);

  // Network errors name the device, and the name is taken from the session.
  SessionInfo().setDeviceName(QStringLiteral("Lounge"));
  for (BrelResult::Code code :
       {BrelResult::Timeout, BrelResult::NetworkError, BrelResult::EndpointAuthError,
        BrelResult::EndpointNotImplemented, BrelResult::BadStateError, BrelResult::GeneralError}) {
    SCOPED_TRACE(int(code));
    controller->notifications.clear();
    controller->genericErrors.clear();
    listener.heard.clear();
    emit device->deviceZazadivionBrelError(QStringLiteral("get_deviceinfo"), code);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionFailed"}));
    // Timeout, network, endpoint-auth and endpoint-not-implemented errors become a
    // connection-error notice carrying the failed operation and the device name. BadStateError and
    // GeneralError are passed on as generic errors with no notice.
    const bool network = code == BrelResult::Timeout || code == BrelResult::NetworkError ||
                         code == BrelResult::EndpointAuthError ||
                         code == BrelResult::EndpointNotImplemented;
    const auto shown = controller->shownNotifications();
    ASSERT_EQ(shown.size(), network ? 1U : 0U);
    ASSERT_EQ(controller->genericErrors.size(), network ? 0U : 1U);
    if (network) {
      EXPECT_EQ(shown[0].id, MessageId::Zazadivion_error);
      EXPECT_EQ(shown[0].parameters.value(paramKey::context), QStringLiteral("get_deviceinfo"));
      EXPECT_EQ(shown[0].parameters.value(paramKey::deviceName), QStringLiteral("Lounge"));
      EXPECT_EQ(shown[0].parameters.value(paramKey::errorCode).toLongLong(), int(code));
    } else {
      const auto &error = controller->genericErrors[0];
      EXPECT_EQ(error.code, int(code));
      EXPECT_EQ(error.operation, QStringLiteral("zazadiv to device"));
      EXPECT_EQ(error.translatedOperation, QStringLiteral("zazadiv to device"));
      EXPECT_TRUE(error.arguments.isEmpty());
    }
  }
}

// A new search that hides the processor for 60000 ms leaves the handler without a current match
// for the known device.
TEST_F(HandlerSingleton, AKnownDeviceTheLatestSearchLacksFailsWithItsName) {
  handler().searchAllDevices(&listener, 0ms);
  ASSERT_TRUE(listener.waitFor("foundADevice"));
  const QString processorName = listener.heard[0].device.name;
  ASSERT_FALSE(processorName.isEmpty());
  // A new search that has not reported the processor (yet).
  ASSERT_EQ(upnp_test_set_device_timing(processorId.toLatin1().constData(), 60000, 1),
            UPNP_SUCCESS);
  handler().searchAllDevices(&listener, 0ms);
  brel_test_clear_calls();

  // For an id the user has seen, the failure names the device by the name it was reported with.
  // For an id never seen, the failure falls back to the id itself.
  struct Case {
    QString uniqueId;
    QString shownName; // the name the user saw, else the id
  } cases[] = {{processorId, processorName},
               {QStringLiteral("uuid:never-seen"), QStringLiteral("uuid:never-seen")}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.uniqueId.toStdString());
    controller->notifications.clear();
    listener.heard.clear();
    upnp::Device known;
    known.uniqueId = c.uniqueId;
    handler().zazadivToKnownDevice(&listener, known);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"connectionFailed"}));
    const auto shown = controller->shownNotifications();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].id, MessageId::Zazadivion_error);
    EXPECT_EQ(shown[0].modality, AppControllerBase::Notification);
    // A known device that is missing from the latest search fails with NetworkError, and no engine
    // connect is attempted.
    EXPECT_EQ(shown[0].value, int(BrelResult::NetworkError));
    EXPECT_EQ(shown[0].parameters.value(paramKey::errorCode).toLongLong(),
              int(BrelResult::NetworkError));
    EXPECT_EQ(shown[0].parameters.value(paramKey::deviceName).toString(), c.shownName);
  }
  EXPECT_TRUE(engineCalls("brel_dev_zazadiv").empty());
  // Each of the two cases logs one warning that begins with "Device ".
  EXPECT_EQ(logged(tamsel::log::WARNING, "Device ").size(), 2U);
}

TEST_F(HandlerSingleton, AForgottenListenerHearsNothingMore) {
  RecordingListener leaving;
  handler().searchAllDevices(&leaving);
  // Only the listener of the latest request can be forgotten. Forgetting any other listener leaves
  // the latest request's listener in place.
  handler().forgetListener(&listener); // not the latest: changes nothing
  handler().forgetListener(&leaving);
  emit brel::Device::instance()->deviceZazadivionError(DeviceError::DeviceNotZazadived);
  // Waiting past the 1500 ms general search shows that neither the error nor a searchFinished
  // reaches the forgotten listener.
  QTest::qWait(1700);
  EXPECT_TRUE(leaving.heard.empty());
}

} // namespace
