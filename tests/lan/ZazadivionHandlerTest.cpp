// The connection handler: which devices it takes, what a selection does, the
// port fallback of typed addresses and finding a known device.
#include "LanTestSupport.h"

#include "core/app/IconImageProvider.h"
#include "core/session/SessionInfoBase.h"

using namespace lan_testing;
using namespace std::chrono_literals;

namespace {

// Records the selections and outcomes; without a controller a selection
// connects nothing.
class RecordingHandler : public DeviceZazadivionHandler {
public:
  // Records each selection and then runs the base behaviour. Retries the handler starts go through
  // this override again and are recorded too.
  void deviceSelected(const upnp::Device &device, bool manualAddress) override {
    selections.push_back({device, manualAddress});
    DeviceZazadivionHandler::deviceSelected(device, manualAddress);
  }
  // Exposes the protected acceptDevice so the test can check it directly.
  bool accepts(const upnp::Device &device) { return acceptDevice(device); }
  // Search errors play no part in these tests and are dropped.
  void handleSearchError(int code) override { Q_UNUSED(code); }
  void deviceZazadivedOk(DeviceZazadivionType::Type type) override { oks.push_back(type); }
  void deviceZazadivionError(DeviceError::Error code) override { refusals.push_back(code); }
  void deviceZazadivionBrelError(const QString &context, BrelResult::Code code) override {
    errors.push_back({context, code});
  }

  struct Selection {
    upnp::Device device;
    bool manual;
  };
  std::vector<Selection> selections;
  std::vector<DeviceZazadivionType::Type> oks;
  std::vector<DeviceError::Error> refusals;
  std::vector<std::pair<QString, BrelResult::Code>> errors;

  std::vector<int> selectedPorts() const {
    std::vector<int> ports;
    for (const Selection &s : selections)
      ports.push_back(s.device.port);
    return ports;
  }
};

// Emits the engine's error signal as if a connection attempt had failed. The tests rely on the
// handler reacting before emit returns.
void engineFails(const char *context, BrelResult::Code code) {
  emit brel::Device::instance()->deviceZazadivionBrelError(QString::fromLatin1(context), code);
}

// A loopback record of connection kind 2 with no id or name, used for the selections in these
// cases.
upnp::Device typed(int port) {
  upnp::Device device;
  device.ipAddress = QStringLiteral("127.0.0.1");
  device.port = port;
  device.connectionKind = 2;
  return device;
}

// The cases show that both 2 and 4 must be set: 6, 7 and 38 contain both, while 2, 4 and 1 lack at
// least one. hasServiceFlag, by contrast, needs only one common bit.
TEST_F(LanTest, OnlyProcessorsWithStimuliAndFilteringAreTaken) {
  RecordingHandler handler;
  for (const auto &[flags, accepted] :
       {std::pair{2, false}, std::pair{4, false}, std::pair{6, true}, std::pair{7, true},
        std::pair{38, true}, std::pair{1, false}}) {
    upnp::Device device;
    device.serviceFlags = flags;
    EXPECT_EQ(handler.accepts(device), accepted) << flags;
  }
}

// A failed manual selection that fails with NetworkError in "zazadiv_endpoint" is selected again
// at the next fallback port. 4000 tries 5000 and then 50000, and 5000 goes straight to 50000.
// There is no retry for a general-search selection, a time-out or another context. After an
// earlier selection has used up both fallbacks, a new port gets no retry. Only the last failure
// reaches deviceZazadivionBrelError.
TEST_F(LanTest, TypedAddressesFallBackToTheKnownPortsOnce) {
  struct Case {
    const char *label;
    std::vector<int> earlierFailures; // manual selections that already failed
    int port;
    bool manual;
    const char *context;
    BrelResult::Code code;
    std::vector<int> retries;
  } cases[] = {
      // Nothing is connected here: the engine's answers are emitted below.
      {"own port, then 5000, then 50000",
       {},
       4000,
       true,
       "zazadiv_endpoint",
       BrelResult::NetworkError,
       {5000, 50000}},
      {"5000 retried once, at 50000",
       {},
       5000,
       true,
       "zazadiv_endpoint",
       BrelResult::NetworkError,
       {50000}},
      {"general search", {}, 4000, false, "zazadiv_endpoint", BrelResult::NetworkError, {}},
      {"time-out", {}, 4000, true, "zazadiv_endpoint", BrelResult::Timeout, {}},
      {"another context", {}, 4000, true, "get_deviceinfo", BrelResult::NetworkError, {}},
      {"both ports failed before",
       {5000},
       6000,
       true,
       "zazadiv_endpoint",
       BrelResult::NetworkError,
       {}},
  };
  // Without the controller, selections connect nothing, so the failures emitted below stand for
  // the engine's answers.
  releaseAppControlBase();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    RecordingHandler handler;
    // Runs a manual selection until its error is passed on, using up this handler's fallbacks. For
    // 5000 that means 5000, then 50000, then the error.
    for (int port : c.earlierFailures) {
      handler.deviceSelected(typed(port), true);
      while (handler.errors.empty())
        engineFails("zazadiv_endpoint", BrelResult::NetworkError);
      handler.selections.clear();
      handler.errors.clear();
    }
    handler.deviceSelected(typed(c.port), c.manual);
    // One failure per attempt: the original selection plus each expected retry.
    for (size_t attempt = 0; attempt <= c.retries.size(); ++attempt)
      engineFails(c.context, c.code);
    std::vector<int> expected{c.port};
    expected.insert(expected.end(), c.retries.begin(), c.retries.end());
    EXPECT_EQ(handler.selectedPorts(), expected);
    for (const auto &selection : handler.selections)
      EXPECT_EQ(selection.manual, c.manual);
    ASSERT_EQ(handler.errors.size(), 1U);
    EXPECT_EQ(handler.errors[0].first, QString::fromLatin1(c.context));
    EXPECT_EQ(handler.errors[0].second, c.code);
  }
}

// Refusal and success signals from the engine reach the overrides unchanged, and neither one
// starts another selection.
TEST_F(LanTest, RefusalsAndSuccessesPassThroughUnchanged) {
  releaseAppControlBase();
  RecordingHandler handler;
  handler.deviceSelected(typed(4000), true);
  emit brel::Device::instance()->deviceZazadivionError(DeviceError::DataSanityCheckFailed);
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::RefreshData);
  EXPECT_EQ(handler.refusals, (std::vector{DeviceError::DataSanityCheckFailed}));
  EXPECT_EQ(handler.oks, (std::vector{DeviceZazadivionType::RefreshData}));
  EXPECT_EQ(handler.selections.size(), 1U);
}

// With the controller present, a selection names the session, logs the device and its address, and
// connects to its port. A device without a name is named by its address. A named device is named
// by its name, and the brand stored under its id becomes known under that name.
TEST_F(LanTest, ASelectionNamesTheSessionAndConnects) {
  RecordingHandler handler;
  IconImageProvider::instance()->setDeviceIcons(QStringLiteral("uuid:x"), {},
                                                QStringLiteral("Maker"));
  upnp::Device unnamed = typed(5000);
  unnamed.uniqueId = QStringLiteral("uuid:x");
  unnamed.manufacturer = QStringLiteral("Maker");
  unnamed.model = QStringLiteral("SP-1");
  handler.deviceSelected(unnamed, false);
  EXPECT_EQ(SessionInfo().getDeviceName(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(logged(tamsel::log::INFO, "Selected device Maker SP-1").size(), 1U);
  EXPECT_EQ(logged(tamsel::log::INFO, "Selected device ip address 127.0.0.1").size(), 1U);
  ASSERT_TRUE(waitUntil([&] { return handler.oks.size() == 1; }));
  EXPECT_EQ(connectPorts(), (std::vector<int>{5000}));
  EXPECT_EQ(engineCalls("brel_dev_zazadiv")[0].arguments.value("address", ""), "127.0.0.1");

  upnp::Device named = unnamed;
  named.name = QStringLiteral("Living room");
  handler.deviceSelected(named, false);
  EXPECT_EQ(SessionInfo().getDeviceName(), QStringLiteral("Living room"));
  EXPECT_EQ(IconImageProvider::instance()->brand(QStringLiteral("Living room")),
            QStringLiteral("Maker"));
}

// selectKnownDevice searches the current session's devices by uniqueId first, then by name (taking
// the earliest device with that name), then by address with a matching port. No match selects
// nothing, and before any search it does nothing. A match is always selected as non-manual.
TEST_F(LanTest, AKnownDeviceIsFoundByIdThenNameThenAddress) {
  upnp_test_remove_devices(nullptr);
  upnp_device first = lanDevice("uuid:first", "127.0.0.2", 5000);
  first.friendly_name = "Shared name";
  upnp_device second = lanDevice("uuid:second", "127.0.0.3", 6000);
  second.friendly_name = "Shared name";
  // A device with an empty address and port 0, so a record with an empty address and port 0 could
  // match it if empty addresses counted.
  upnp_device noAddress = lanDevice("uuid:no-address", "", 0);
  addLanDevice(first, 10);
  addLanDevice(second, 20);
  addLanDevice(noAddress, 30);

  releaseAppControlBase(); // selections connect nothing
  RecordingHandler handler;
  handler.selectKnownDevice(typed(5000)); // no search yet
  EXPECT_TRUE(handler.selections.empty());
  handler.deviceSearchRequested(QString(), 0ms);
  ASSERT_TRUE(waitUntil([&] { return handler.currentSession()->devices.size() == 3; }));

  // The records are positional: manufacturer, name, model, uniqueId and address, then four
  // integers. The seventh value is the port used by the address cases.
  struct Case {
    const char *label;
    upnp::Device record;
    const char *found; // null: nothing selected
  } cases[] = {
      {"id only", {{}, {}, {}, QStringLiteral("uuid:second"), {}, 0, 0, 0, 0}, "uuid:second"},
      {"name: the first of that name",
       {{}, QStringLiteral("Shared name"), {}, QStringLiteral("uuid:gone"), {}, 0, 0, 0, 0},
       "uuid:first"},
      {"address and port",
       {{}, {}, {}, {}, QStringLiteral("127.0.0.3"), 0, 6000, 0, 0},
       "uuid:second"},
      {"address with another port",
       {{}, {}, {}, {}, QStringLiteral("127.0.0.3"), 0, 5000, 0, 0},
       nullptr},
      {"an empty address never matches",
       {{}, QStringLiteral("x"), {}, {}, {}, 0, 0, 0, 0},
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    handler.selections.clear();
    handler.selectKnownDevice(c.record);
    // A null expectation means no device may be selected.
    if (c.found == nullptr) {
      EXPECT_TRUE(handler.selections.empty());
      continue;
    }
    ASSERT_EQ(handler.selections.size(), 1U);
    EXPECT_EQ(handler.selections[0].device.uniqueId, QString::fromLatin1(c.found));
    // Both matched devices carry the shared name, so the selection is the session's record, not
    // the lookup record.
    EXPECT_EQ(handler.selections[0].device.name, QStringLiteral("Shared name"));
    EXPECT_FALSE(handler.selections[0].manual);
  }
}

} // namespace
