// Recording devices: the recording-endpoint wrapper against the library's
// test copy, and the controller choosing, applying and calibrating the
// recording device against the engine stand-in's simulated processor.
#include "AppTestSupport.h"
#include "EngineCallLog.h"
#include "EngineTest.h"
#include "TapwellTestCopy.h"
#include "TestEndpoint.h"
#include "fakes/FakeWrappers.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <tapwell.h>
#include <upnp_test.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using namespace apptest;
using tamsel::test::replaceLibraryFunction;

namespace {

// Pads a function name to 50 characters, the width at which the log lines read by LogCapture put
// their result. For example, "tapwell_get_port" has 16 characters and gets 34 spaces.
std::string padded(const std::string &name) {
  return name + std::string(50 - name.size(), ' ');
}

// One library function pointed elsewhere while the object lives.
class ScriptedTapwell {
public:
  // Keeps the pointer that replaceLibraryFunction returns, so that the destructor can put the
  // previous function back. Only the pointer to the name is kept, so the name must outlive the
  // object; string literals do.
  ScriptedTapwell(const char *name, void *replacement) : name_(name) {
    original_ = replaceLibraryFunction(tamsel_lazy_tapwell, name, replacement);
  }
  ~ScriptedTapwell() { replaceLibraryFunction(tamsel_lazy_tapwell, name_, original_); }
  // Copies are refused, so that each replacement is restored by exactly one object.
  ScriptedTapwell(const ScriptedTapwell &) = delete;
  ScriptedTapwell &operator=(const ScriptedTapwell &) = delete;

private:
  const char *name_;
  void *original_;
};

// The result that scriptedOpen reports. Each test sets it before installing the replacement; it is
// a global and keeps its value between tests.
int openResult = 0;
// Replaces tapwell_open_endpoint. It ignores every argument, never writes a handle and returns
// openResult.
int scriptedOpen(tapwell_endpoint_handle *, const char *, const char *, const int *, unsigned int,
                 float, int) {
  return openResult;
}
// Replaces tapwell_get_port. It always fails with TAPWELL_INVALID_PARAMETER and never writes a
// port.
int forgottenHandle(tapwell_endpoint_handle, int *) {
  return TAPWELL_INVALID_PARAMETER;
}

// A snapshot of two inputs whose first cannot be read.
const float rates[] = {44100.F, 48000.F};
// The sizes array pairs with the rates array above. secondReadable hands out both arrays with a
// count of 2 each.
const int sizes[] = {256, 512};
// Serves two purposes. Its address is the snapshot handle that twoInputs gives out, and
// countDiscard raises it once per release of a snapshot.
int discarded = 0;
// Replaces tapwell_get_endpoints. The handle is only an address for the other replacements to
// receive; none of them reads through it.
int twoInputs(tapwell_endpoints_handle *out) {
  *out = reinterpret_cast<tapwell_endpoints_handle>(&discarded);
  return TAPWELL_SUCCESS;
}
// Reports two entries for any snapshot.
int sizeTwo(tapwell_endpoints_handle, int *out) {
  *out = 2;
  return TAPWELL_SUCCESS;
}
// Entry 0 fails, so the wrapper has to skip it and go on. Entry 1 is the input that the test below
// expects: a default input with 2 channels, a default buffer of 512, and both rates and both
// sizes.
int secondReadable(tapwell_endpoints_handle, int index, tapwell_endpoint_info *out) {
  if (index == 0)
    return TAPWELL_FAILED;
  *out = tapwell_endpoint_info{"USB Mic", "PortAudio", 1, 2, 48000.F, 512, 2, rates, 2, sizes};
  return TAPWELL_SUCCESS;
}
// Counts each release of a snapshot, so the test can check that the snapshot is released exactly
// once.
int countDiscard(tapwell_endpoints_handle) {
  ++discarded;
  return TAPWELL_SUCCESS;
}

// The "Loopback-1" input as the controller's list holds it. It has two channels unless told
// otherwise, and a default of 48000 Hz with a buffer of 512.
recording::RecDeviceInfo loopbackInput(int channels = 2) {
  recording::RecDeviceInfo input;
  input.name = "Loopback-1";
  input.type = "Loopback";
  input.numChannels = channels;
  input.defaultSampleRate = 48000.F;
  input.defaultBufferSize = 512;
  return input;
}

// Runs the recording-endpoint wrapper against the library's test copy, with no controller
// involved.
class TapwellCopy : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    // The test copy has to be selected before tapwell_initialize, so that the library calls made
    // by the wrapper reach it.
    ASSERT_TRUE(tamsel::test::useTapwellTestCopy());
    ASSERT_EQ(tapwell_initialize(tapwell_config_get_default()), TAPWELL_SUCCESS);
    // The tests below read the wrapper's per-call log lines through LogCapture. The log level is
    // therefore set here for each test.
    tamsel::log::setLevel(tamsel::log::INFO);
  }
  // Pairs with tapwell_initialize in SetUp, so each test starts on a freshly initialised library.
  void TearDown() override { tapwell_terminate(); }
};

} // namespace

TEST_F(TapwellCopy, AnEndpointIsOpenWhileItsObjectLives) {
  LogCapture capture;
  int port = 0;
  {
    // Opening takes place in the constructor. Channel {1} is valid because the loopback input has
    // two channels.
    recording::RecDeviceImpl endpoint("Loopback-1", "Loopback", {1}, 48000.F, 512);
    port = endpoint.port();
    EXPECT_GT(port, 0);
    // loggedBy also checks which function wrote the line, so the open is tied to the constructor
    // and the close to the destructor.
    EXPECT_TRUE(capture.loggedBy("recording::RecDeviceImpl::RecDeviceImpl",
                                 padded("tapwell_open_endpoint")));
  }
  EXPECT_TRUE(capture.loggedBy("recording::RecDeviceImpl::~RecDeviceImpl",
                               padded("tapwell_close_endpoint")));
  // Closed: the same input opens again.
  recording::RecDeviceImpl again("Loopback-1", "Loopback", {0}, 48000.F, 512);
  // A second open that succeeds on the same input shows that the destructor released it.
  EXPECT_GT(again.port(), 0);
}

TEST_F(TapwellCopy, RefusedOpeningsThrowTheirCodeAndLeaveNothingOpen) {
  // Returns the code thrown by the constructor, or 0 when nothing was thrown. A result of 0
  // therefore means the endpoint opened.
  const auto codeOf = [](auto &&open) {
    try {
      open();
    } catch (RecordingEndpointError::Code code) {
      return int(code);
    }
    return 0;
  };
  // More channels than the input has, a channel beyond it, an unknown input.
  EXPECT_EQ(codeOf([] {
              // Three channels requested on a two-channel input.
              recording::RecDeviceImpl("Loopback-1", "Loopback", {0, 1, 0}, 48000.F, 512);
            }),
            RecordingEndpointError::InvalidParameter);
  // Channel index 2 is past the input's two channels, 0 and 1.
  EXPECT_EQ(codeOf([] { recording::RecDeviceImpl("Loopback-1", "Loopback", {2}, 48000.F, 512); }),
            RecordingEndpointError::InvalidParameter);
  EXPECT_EQ(codeOf([] { recording::RecDeviceImpl("Nowhere", "Loopback", {0}, 48000.F, 512); }),
            RecordingEndpointError::DeviceNotFound);
  // The capture starts only here, so the log checks below concern only the refused open.
  LogCapture capture;
  {
    // Set before the replacement goes in, because scriptedOpen reads it on each call.
    openResult = TAPWELL_ACCESS_DENIED;
    ScriptedTapwell denied("tapwell_open_endpoint", reinterpret_cast<void *>(&scriptedOpen));
    EXPECT_EQ(codeOf([] { recording::RecDeviceImpl("Loopback-1", "Loopback", {0}, 48000.F, 512); }),
              RecordingEndpointError::AccessDenied);
  }
  // The log line shows the function name padded to 50 characters, then the result that the library
  // reported.
  EXPECT_TRUE(capture.contains(padded("tapwell_open_endpoint") + " -> TAPWELL_ACCESS_DENIED\n"));
  // No handle was opened, so the failed constructor must not try to close one.
  EXPECT_FALSE(capture.contains("tapwell_close_endpoint"));
}

TEST_F(TapwellCopy, APortTheLibraryCannotTellIsZero) {
  recording::RecDeviceImpl endpoint("Loopback-1", "Loopback", {0}, 48000.F, 512);
  LogCapture capture;
  // The replacement goes in after the endpoint has opened, so only the port query fails.
  ScriptedTapwell forgotten("tapwell_get_port", reinterpret_cast<void *>(&forgottenHandle));
  // A failed port query returns 0 instead of throwing.
  EXPECT_EQ(endpoint.port(), 0);
  EXPECT_TRUE(capture.contains(padded("tapwell_get_port") + " -> TAPWELL_INVALID_PARAMETER\n"));
}

TEST_F(TapwellCopy, TheListIsCopiedOutOfTheSnapshotWithoutUnreadableEntries) {
  // The counter is a global, so it is reset before this test counts anything.
  discarded = 0;
  std::vector<recording::RecDeviceInfo> inputs;
  {
    // The four replacements are made inside a block. They are restored before the checks, and in
    // the reverse order of their creation.
    ScriptedTapwell list("tapwell_get_endpoints", reinterpret_cast<void *>(&twoInputs));
    ScriptedTapwell size("tapwell_get_endpoints_size", reinterpret_cast<void *>(&sizeTwo));
    ScriptedTapwell info("tapwell_get_endpoints_info", reinterpret_cast<void *>(&secondReadable));
    ScriptedTapwell discard("tapwell_discard_endpoints", reinterpret_cast<void *>(&countDiscard));
    inputs = recording::getAvailableRecordingDevices();
  }
  // Exactly one release shows that the wrapper frees the snapshot once, even though one entry
  // could not be read.
  EXPECT_EQ(discarded, 1);
  // Only entry 1 is kept, because entry 0 failed.
  ASSERT_EQ(inputs.size(), 1U);
  EXPECT_EQ(inputs[0].name, "USB Mic");
  EXPECT_EQ(inputs[0].type, "PortAudio");
  EXPECT_TRUE(inputs[0].isDefault);
  EXPECT_EQ(inputs[0].numChannels, 2);
  EXPECT_EQ(inputs[0].defaultBufferSize, 512);
  // The rate and size lists are copied element by element from the arrays, using the counts the
  // entry gave.
  EXPECT_EQ(inputs[0].sampleRates, (std::vector<float>{44100.F, 48000.F}));
  EXPECT_EQ(inputs[0].bufferSizes, (std::vector<int32_t>{256, 512}));
}

namespace {

// Runs the recording controller against the engine's simulated processor, with the library's test
// copy providing local inputs.
class RecordingDevices : public tamsel::test::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(tamsel::test::useTapwellTestCopy());
    ASSERT_EQ(tapwell_initialize(tapwell_config_get_default()), TAPWELL_SUCCESS);
    // The stored choice, calibration files and channels persist in the settings. They are removed
    // so that no test sees what an earlier test stored.
    settings().remove(settingsKey::preSelectedRecDev);
    settings().remove(settingsKey::caliFiles);
    settings().remove(settingsKey::recdevChannels);
    brel::MeasurementTestAccess::startAfresh();
  }
  // The endpoint is closed and the measurement destroyed while the engine and the library are
  // still up. tapwell_terminate comes only after both.
  void TearDown() override {
    AppControlBase()->closeRecordingEndpoint();
    brel::Measurement::instance()->destroy();
    EngineTest::TearDown();
    tapwell_terminate();
    SessionInfo().setRecordingDevice(QString());
  }
  // Assumes the application controller is a RecordingController. The cast is not checked.
  RecordingController &recorder() { return *static_cast<RecordingController *>(AppControlBase()); }

  // The session's device name is set to the processor's name. A selection made by that name then
  // picks the device's own microphone.
  void connectToTheSimulatedProcessor() {
    ASSERT_NO_FATAL_FAILURE(EngineTest::connectToTheSimulatedProcessor());
    SessionInfo().setDeviceName(device->name());
  }
  // The device's microphones as the controller reads them, without the engine.
  void connectWithoutEngine(int microphones) {
    brel::DeviceTestAccess::Data data;
    data.name = QStringLiteral("Processor");
    data.numMics = microphones;
    data.micName = QStringLiteral("Front mic");
    // The session's device name is set to the same name, as a real connection would leave it.
    brel::DeviceTestAccess::connect(data);
    SessionInfo().setDeviceName(data.name);
  }
  // A failed selection leaves no recording device in the session, sets the flag asking for a new
  // choice, and leaves channel 0 active.
  void expectFailedSelection() {
    EXPECT_EQ(SessionInfo().getRecordingDevice(), QString());
    EXPECT_TRUE(SessionInfo().getNeedRecDevRefresh());
    EXPECT_EQ(AppControlBase()->activeRecordingDevice().channel, 0);
  }

  brel::Device *device = brel::Device::instance();
};

} // namespace

TEST_F(RecordingDevices, ALocalInputBecomesTheEnginesRecordingEndpoint) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  controller.recordingInputs = {loopbackInput()};
  // The stored channel 1 is applied when the input is selected, as the check on the active channel
  // below shows.
  controller.storeRecordingChannel(QStringLiteral("Loopback-1"), 1);
  // The call log is cleared, so the connect calls read below come only from this selection.
  brel_test_clear_calls();

  ASSERT_TRUE(controller.setRecordingDevice(QStringLiteral("Loopback-1"), true, false));
  const auto connects = tamsel::test::engineCalls("brel_dev_zazadiv");
  ASSERT_FALSE(connects.empty());
  // A local input is handed to the engine as an endpoint on the loopback address, at the port its
  // wrapper opened.
  EXPECT_EQ(connects.back().arguments["address"], "127.0.0.1");
  const int port = connects.back().arguments["port"].get<int>();
  EXPECT_GT(port, 0);
  EXPECT_NE(port, 5000);
  EXPECT_TRUE(brel::Measurement::instance()->isCreated());
  EXPECT_EQ(SessionInfo().getRecordingDevice(), QStringLiteral("Loopback-1"));
  EXPECT_FALSE(SessionInfo().getNeedRecDevRefresh());
  EXPECT_EQ(controller.activeRecordingDevice().channel, 1);
  EXPECT_EQ(settings().value(settingsKey::preSelectedRecDev).toString(),
            QStringLiteral("Loopback-1"));
  EXPECT_EQ(controller.shownNotifications(MessageId::Recdev_success).size(), 1U);
  EXPECT_TRUE(controller.isRecordingDeviceZazadived());
  EXPECT_TRUE(capture.contains("Using external recording device:\n Loopback-1"));

  // The same input and channel again: endpoint and measurement are kept.
  brel_test_clear_calls();
  // A second selection of the same input and channel must not reconnect or rebuild anything.
  ASSERT_TRUE(controller.setRecordingDevice(QStringLiteral("Loopback-1"), false, false));
  EXPECT_TRUE(tamsel::test::engineCalls("brel_dev_zazadiv").empty());
  EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_destroy").empty());

  // Back to the device's own microphone, by its name.
  ASSERT_TRUE(controller.setRecordingDevice(device->name(), false, false));
  EXPECT_EQ(SessionInfo().getRecordingDevice(), device->name());
  EXPECT_TRUE(capture.contains("Selected main device as recording device."));
  EXPECT_TRUE(capture.contains("Using mic on the device:\n " + device->micName().toStdString()));
  // The device's own microphone always uses channel 0.
  EXPECT_EQ(controller.activeRecordingDevice().channel, 0);
}

TEST_F(RecordingDevices, FailedSelectionsAreShownAndAskForANewChoice) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  controller.recordingInputs = {loopbackInput()};
  // Each case gives the library's refusal, the message shown for it, and the code the dialogue
  // must carry.
  struct Case {
    int libraryResult;
    MessageId::Id message;
    int code;
  };
  for (const Case &c : {Case{TAPWELL_ACCESS_DENIED, MessageId::Recdev_access_denied, 600008},
                        Case{TAPWELL_FAILED, MessageId::Zazadiv_recdev, 600007}}) {
    // The notifications and the refresh flag are reset, so that each case proves them set again.
    controller.notifications.clear();
    SessionInfo().setNeedRecDevRefresh(false);
    openResult = c.libraryResult;
    // The replacement is made inside the loop body, so the real open is restored at the end of
    // each case.
    ScriptedTapwell refused("tapwell_open_endpoint", reinterpret_cast<void *>(&scriptedOpen));
    EXPECT_FALSE(controller.setRecordingDevice(QStringLiteral("Loopback-1"), false, true));
    const auto shown = controller.dialogues();
    ASSERT_EQ(shown.size(), 1U) << c.code;
    EXPECT_EQ(shown[0].id, c.message);
    EXPECT_EQ(shown[0].value, c.code);
    // The code appears both as the dialogue's value and as its "errorcode" parameter.
    // Zazadiv_recdev also names the device.
    EXPECT_EQ(shown[0].parameters.value(QStringLiteral("errorcode")).toLongLong(), c.code);
    if (c.message == MessageId::Zazadiv_recdev) {
      EXPECT_EQ(shown[0].parameters.value(QStringLiteral("device")).toString(),
                QStringLiteral("Loopback-1"));
    }
    EXPECT_TRUE(capture.contains("Failed to connect to recording endpoint: " +
                                 tapwellResultText(c.code).toStdString()));
    expectFailedSelection();
  }

  // The engine refuses the opened endpoint: it is closed again.
  controller.notifications.clear();
  // The engine's connect is forced to return BREL_NETWORK_ERROR after the endpoint has opened.
  brel_test_force_result("brel_dev_zazadiv", BREL_NETWORK_ERROR, 1);
  EXPECT_FALSE(controller.setRecordingDevice(QStringLiteral("Loopback-1"), false, true));
  auto shown = controller.dialogues();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].id, MessageId::Zazadiv_recdev);
  EXPECT_EQ(shown[0].value, BREL_NETWORK_ERROR);
  expectFailedSelection();
  // The input opens again here. This shows that the controller closed the endpoint that the engine
  // refused.
  recording::RecDeviceImpl reopened("Loopback-1", "Loopback", {0}, 48000.F, 512);

  // Applied, but no measurement can be made on it.
  controller.notifications.clear();
  // The measurement cannot be created, so even the device's own microphone fails. This failure is
  // reported as a notification and not as a dialogue.
  brel_test_force_result("brel_measure_create", BREL_GENERAL_ERROR, 1);
  EXPECT_FALSE(controller.setRecordingDevice(device->name(), false, true));
  const auto initialisation = controller.notificationsShown();
  ASSERT_EQ(initialisation.size(), 1U);
  EXPECT_EQ(initialisation[0].id, MessageId::Initialisation_error);
  expectFailedSelection();

  // Neither a local input nor a listed endpoint: 600003, unless quiet.
  controller.notifications.clear();
  // The third argument is true here and no dialogue is shown. The call below, with false, shows
  // the dialogue.
  EXPECT_FALSE(controller.setRecordingDevice(QStringLiteral("Elsewhere"), false, true));
  EXPECT_TRUE(controller.dialogues().empty());
  EXPECT_FALSE(controller.setRecordingDevice(QStringLiteral("Elsewhere"), false, false));
  shown = controller.dialogues();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].id, MessageId::Zazadiv_recdev);
  EXPECT_EQ(shown[0].value, 600003);
  EXPECT_EQ(shown[0].parameters.value(QStringLiteral("device")).toString(),
            QStringLiteral("Elsewhere"));
  expectFailedSelection();

  // A selection from the page: its channel is kept, it is applied quietly and
  // the page is not asked again.
  controller.notifications.clear();
  RecordingDeviceSelection selection;
  selection.deviceName = QStringLiteral("Elsewhere");
  selection.channel = 3;
  // A selection made from the page fails on the unknown name too. Its channel 3 is stored even so,
  // no dialogue is shown and the refresh flag stays false.
  EXPECT_FALSE(controller.selectRecordingDevice(selection));
  EXPECT_TRUE(controller.dialogues().empty());
  EXPECT_EQ(controller.storedRecordingChannel(QStringLiteral("Elsewhere")), 3);
  EXPECT_FALSE(SessionInfo().getNeedRecDevRefresh());
}

TEST_F(RecordingDevices, AListedNetworkEndpointIsAppliedByItsName) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  // A test endpoint runs on the loopback address, so the engine has a real port to connect to.
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start()) << host.error().toStdString();
  upnp::Device endpoint;
  endpoint.name = QStringLiteral("Kitchen mic");
  endpoint.ipAddress = QStringLiteral("127.0.0.1");
  endpoint.port = host.port();
  endpoint.serviceFlags = 1;
  // Listing the endpoint lets a selection by its name reach it.
  controller.addNetworkRecordingDevice(endpoint, 48000, PlotData());
  brel_test_clear_calls();
  ASSERT_TRUE(controller.setRecordingDevice(QStringLiteral("Kitchen mic"), false, false));
  const auto connects = tamsel::test::engineCalls("brel_dev_zazadiv");
  ASSERT_FALSE(connects.empty());
  // The engine is given the listed endpoint's own port.
  EXPECT_EQ(connects.back().arguments["port"], host.port());
  EXPECT_TRUE(controller.isRecordingDeviceZazadived());
  EXPECT_EQ(SessionInfo().getRecordingDevice(), QStringLiteral("Kitchen mic"));
}

TEST_F(RecordingDevices, WithoutAMicrophoneTheDevicesOwnIsRefused) {
  connectWithoutEngine(0);
  RecordingController &controller = recorder();
  // An empty name with the third argument true is refused without a dialogue.
  EXPECT_FALSE(controller.setRecordingDevice(QString(), false, true));
  EXPECT_TRUE(controller.dialogues().empty());
  // The device's own name, with no microphone on the device, gives a No_recdev dialogue.
  EXPECT_FALSE(controller.setRecordingDevice(QStringLiteral("Processor"), false, false));
  const auto shown = controller.dialogues();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].id, MessageId::No_recdev);
  expectFailedSelection();
}

TEST_F(RecordingDevices, TheProposedRecordingDeviceFollowsWhatIsPresent) {
  RecordingController &controller = recorder();
  recording::RecDeviceInfo defaultInput = loopbackInput();
  defaultInput.name = "Default in";
  defaultInput.isDefault = true;
  struct Case {
    int microphones;
    std::vector<recording::RecDeviceInfo> inputs;
    QString stored;
    QString expected;
  };
  // Each row gives the number of microphones, the inputs, the stored choice and the expected
  // proposal. A stored name is proposed only while it is present. With 0 microphones and a stored
  // name that is missing, the input marked default ("Default in") is proposed. With 0 microphones
  // and only the loopback input, that input is proposed. With 1 microphone and a stored name that
  // is missing, nothing is proposed.
  const Case cases[] = {
      {1, {loopbackInput()}, QString(), QString()},
      {0, {}, QString(), QStringLiteral("****")},
      {1, {}, QStringLiteral("Loopback-1"), QString()},
      {1, {loopbackInput()}, QStringLiteral("Loopback-1"), QStringLiteral("Loopback-1")},
      {1, {loopbackInput()}, QStringLiteral("Gone"), QString()},
      {0, {loopbackInput(), defaultInput}, QStringLiteral("Gone"), QStringLiteral("Default in")},
      {0, {loopbackInput()}, QString(), QStringLiteral("Loopback-1")},
  };
  for (const Case &c : cases) {
    // Each case connects again with its own number of microphones. The stored choice is written
    // every time, even when it is empty.
    connectWithoutEngine(c.microphones);
    controller.recordingInputs = c.inputs;
    settings().setValue(settingsKey::preSelectedRecDev, c.stored);
    EXPECT_EQ(controller.preselectedRecordingDevice(), c.expected)
        << c.microphones << " mics, " << c.inputs.size() << " inputs, stored "
        << c.stored.toStdString();
  }
}

TEST_F(RecordingDevices, CalibrationFilesAreCheckedStoredAndInstalled) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  const QString name = device->name();
  QTemporaryDir folder;
  const QString good = folder.filePath(QStringLiteral("mic.txt"));
  const QString bad = folder.filePath(QStringLiteral("bad.txt"));
  {
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The good file has a header line, then a frequency and a gain on each line.
    file.write("Freq Gain\n20 -1\n1000 0\n20000 2\n");
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The decimal comma makes this file unreadable, so it must be refused.
    broken.write("20,5 -1\n");
  }

  // With nothing stored, the type is 2. storeNoCalibration changes it to 0.
  EXPECT_EQ(controller.storedCalibrationType(name), 2);
  controller.storeNoCalibration(name);
  EXPECT_EQ(controller.storedCalibrationType(name), 0);
  EXPECT_FALSE(controller.storeCalibrationFile(name, bad));
  EXPECT_FALSE(controller.storeCalibrationFile(name, folder.filePath(QStringLiteral("none"))));
  EXPECT_EQ(controller.storedCalibrationFile(name), QStringLiteral("****"));
  // A file that can be read is stored with type 1. Its folder is remembered as an absolute path.
  ASSERT_TRUE(controller.storeCalibrationFile(name, good));
  EXPECT_EQ(controller.storedCalibrationType(name), 1);
  EXPECT_EQ(settings().value(settingsKey::calibrationFileFolderPath).toString(),
            QDir(folder.path()).absolutePath());
  // Clearing the stored file brings the type back to 2.
  controller.clearStoredCalibrationFile(name);
  EXPECT_EQ(controller.storedCalibrationType(name), 2);

  // A file: installed, remembered and recorded as active.
  ASSERT_TRUE(controller.setRecordingDevice(name, false, false));
  controller.storeCalibrationFile(name, good);
  // With an empty name, the calibration stored for the active device is applied. The file, its
  // type and its curve are then recorded in the active selection.
  ASSERT_TRUE(controller.applyMicCalibration(QString()));
  RecordingDeviceSelection active = controller.activeRecordingDevice();
  EXPECT_EQ(active.calibrationFile, good);
  EXPECT_EQ(active.calibrationType, 1);
  EXPECT_FALSE(active.frequencies.empty());

  // The same again touches nothing.
  brel_test_clear_calls();
  ASSERT_TRUE(controller.applyMicCalibration(QString()));
  // Applying the same calibration a second time makes no engine call at all.
  EXPECT_TRUE(tamsel::test::engineCalls().empty());

  // A project's selection without a curve: flat, and both say "none".
  RecordingDeviceSelection project;
  project.deviceName = name;
  project.calibrationFile = QStringLiteral("Room.kestroproject");
  project.calibrationType = 3;
  // The project's selection has no curve, so it is applied as flat. The project's file entry is
  // overwritten, while type 3 is kept in the active selection.
  ASSERT_TRUE(controller.applyMicCalibration(name, &project));
  EXPECT_EQ(project.calibrationFile, QStringLiteral("****"));
  EXPECT_EQ(controller.activeRecordingDevice().calibrationFile, QStringLiteral("****"));
  EXPECT_EQ(controller.activeRecordingDevice().calibrationType, 3);

  // A file that went missing, and one that cannot be parsed.
  controller.notifications.clear();
  // Writes the settings key straight away, which skips the checks of storeCalibrationFile. The
  // file is then found missing or unreadable only when it is applied.
  settings().setValue(settingsKey::caliFiles + QStringLiteral("/") + name,
                      folder.filePath(QStringLiteral("moved.txt")));
  EXPECT_FALSE(controller.applyMicCalibration(QString()));
  settings().setValue(settingsKey::caliFiles + QStringLiteral("/") + name, bad);
  EXPECT_FALSE(controller.applyMicCalibration(QString()));
  const auto shown = controller.notificationsShown();
  // The two failures come in order: a missing file, then a parse error.
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[0].id, MessageId::Calibration_fnf);
  EXPECT_EQ(shown[0].parameters.value(QStringLiteral("path")).toString(),
            folder.filePath(QStringLiteral("moved.txt")));
  EXPECT_EQ(shown[1].id, MessageId::Calibration_parse_error);

  // The measurement refuses the new calibration.
  controller.notifications.clear();
  controller.clearStoredCalibrationFile(name);
  // The engine rejects the measurement update, so the shown notification carries the engine's
  // result.
  brel_test_force_result("brel_measure_details", BREL_GENERAL_ERROR, 1);
  EXPECT_FALSE(controller.applyMicCalibration(QString()));
  const auto refused = controller.notificationsShown();
  ASSERT_EQ(refused.size(), 1U);
  EXPECT_EQ(refused[0].id, MessageId::Update_calibration);
  EXPECT_EQ(refused[0].value, BREL_GENERAL_ERROR);
}

TEST_F(RecordingDevices, ARecalibrationThatDropsPositionsIsShownAndClearsThem) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  const QString name = device->name();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("mic.txt"));
  {
    QFile calibration(file);
    ASSERT_TRUE(calibration.open(QIODevice::WriteOnly));
    // This file has no header line and is still accepted.
    calibration.write("20 -1\n1000 0\n20000 2\n");
  }
  ASSERT_TRUE(controller.setRecordingDevice(name, false, false));
  // Three measured positions, in the engine and in the session.
  brel::Measurement *measurement = brel::Measurement::instance();
  const void *data = nullptr;
  uint64_t size = 0;
  // A measurement with three positions is resumed, as if loaded.
  ASSERT_EQ(brel_test_measurement_blob(R"({"positions": [0, 1, 2]})", &data, &size), BREL_SUCCESS);
  measurement->resume(brel::SerialisedObject(static_cast<const char *>(data), qint64(size)));
  // Each completion signal marks its position as measured in the session.
  for (int position = 0; position < 3; ++position)
    emit measurement->measurementCompletedOk(position);
  ASSERT_TRUE(SessionInfo().isPositionMeasured(1));
  // Unsaved work is cleared first, so the check later shows that the recalibration set it again.
  SessionInfo().setUnsavedWork(false);

  // The new calibration makes position 1 unusable.
  ASSERT_EQ(brel_test_measure_controls(R"({"recalibrationDrops": [1]})"), BREL_SUCCESS);
  controller.notifications.clear();
  ASSERT_TRUE(controller.storeCalibrationFile(name, file));
  ASSERT_TRUE(controller.applyMicCalibration(QString()));

  const auto dialogues = controller.dialogues();
  ASSERT_EQ(dialogues.size(), 1U);
  EXPECT_EQ(dialogues[0].id, MessageId::Calibration_invalidified_positions);
  EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
  EXPECT_FALSE(SessionInfo().isPositionMeasured(1));
  EXPECT_TRUE(SessionInfo().isPositionMeasured(2));
  EXPECT_TRUE(SessionInfo().hasUnsavedWork());
  // Position 1 no longer has a response. Position 2 keeps one with the 16 points requested.
  EXPECT_TRUE(measurement->getMagnitudeResponse(0, 1, 16).xValues.isEmpty());
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 2, 16).xValues.size(), 16);
  EXPECT_EQ(controller.activeRecordingDevice().calibrationFile, file);

  // A recalibration that keeps every position says nothing.
  controller.notifications.clear();
  controller.clearStoredCalibrationFile(name);
  // A recalibration that drops no position shows no dialogue and keeps the positions measured.
  ASSERT_TRUE(controller.applyMicCalibration(QString()));
  EXPECT_TRUE(controller.dialogues().empty());
  EXPECT_TRUE(SessionInfo().isPositionMeasured(2));
}

TEST_F(RecordingDevices, ARescanListsTheEndpointsOnTheLanAfterTheirInformation) {
  connectToTheSimulatedProcessor();
  RecordingController &controller = recorder();
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start({"--input-tone", "0.1"})) << host.error().toStdString();
  const std::string port = std::to_string(host.port());
  upnp_device endpoint{};
  endpoint.manufacturer = "Tamsel";
  endpoint.friendly_name = "Desk endpoint";
  endpoint.model_name = "Endpoint";
  endpoint.ip_address = "127.0.0.1";
  endpoint.unique_id = "uuid:desk-endpoint";
  endpoint.port = static_cast<uint16_t>(host.port());
  endpoint.service_flags = 1;
  // A second device with its own id and service flags 8. The search must not list it.
  upnp_device player = endpoint;
  player.friendly_name = "Player without microphone input";
  player.unique_id = "uuid:player";
  player.service_flags = 8;
  ASSERT_EQ(upnp_test_add_device(&endpoint, 10, 1), UPNP_SUCCESS);
  ASSERT_EQ(upnp_test_add_device(&player, 10, 1), UPNP_SUCCESS);
  brel_test_clear_calls();

  int changes = 0;
  // Counts change signals, so the test can check that a whole scan announces its list once.
  QObject::connect(&controller, &AppControllerBase::networkRecordingDevicesChanged,
                   [&changes] { ++changes; });
  controller.rescanNetworkRecordingDevices();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !controller.networkRecordingDevices().empty(); }, 10000));
  // The search is stopped before its handler is inspected. No lookups may still be pending.
  controller.stopRecordingDeviceSearch();
  RecordingDeviceSearchHandler *search = AppControllerTestAccess::recordingDeviceSearch(controller);
  EXPECT_EQ(search->pendingLookups.load(), 0);
  ASSERT_EQ(controller.networkRecordingDevices().size(), 1U);
  EXPECT_EQ(controller.networkRecordingDevices()[0].device.name, QStringLiteral("Desk endpoint"));
  // A single change signal covers the whole scan.
  EXPECT_EQ(changes, 1);
  // The processor in use answers the search too, but is never asked as an endpoint.
  for (const auto &call : tamsel::test::engineCalls("brel_dev_zazadiv"))
    EXPECT_NE(call.arguments["port"], 5000);

  // A rescan starts from an empty list.
  controller.rescanNetworkRecordingDevices();
  // A rescan empties the list straight away and announces it, before anything new is found.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(controller.networkRecordingDevices().empty());
  controller.stopRecordingDeviceSearch();
  // Removes the devices added to the test discovery, so later tests start without them.
  upnp_test_reset();
}
