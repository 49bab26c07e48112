// The external recording device and the microphone calibration held for measurements.
#include "DeviceTestSupport.h"
#include "TestEndpoint.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace device_testing;
using brel::Device;

namespace {

// Fixture for the recording device tests. Its helpers connect the program's device to the
// simulated processor, which can be made to answer at further ports used as recording device
// addresses.
class RecordingDeviceTest : public DeviceTest {
protected:
  // The processor answers at these ports too, as a second device would.
  static void addProcessorPorts(json &description, std::initializer_list<int> ports) {
    // Each port is appended to the description's "addresses" list with the loopback address.
    for (int port : ports)
      description["addresses"].push_back({{"address", "127.0.0.1"}, {"port", port}});
  }
  // Loads the default description with any extra ports, connects and requires the connection, then
  // clears the recorded calls so a test sees only the calls it causes.
  void connectDefault(std::initializer_list<int> morePorts = {}) {
    json description = defaultDescription();
    addProcessorPorts(description, morePorts);
    loadDescription(description);
    DeviceSignals heard;
    ASSERT_TRUE(connectTo(heard));
    ASSERT_TRUE(Device::instance()->isZazadived());
    brel_test_clear_calls();
  }
};

// Returns 0, 1 and then 1.25 raised to the powers 1 through last by repeated float multiplication,
// last + 2 values in all; powersOf125(2) is {0, 1, 1.25, 1.5625}.
std::vector<float> powersOf125(int last) {
  std::vector<float> values = {0.0F, 1.0F};
  for (int i = 1; i <= last; ++i)
    values.push_back(values.back() * 1.25F);
  return values;
}

} // namespace

TEST_F(RecordingDeviceTest, ATapwellEndpointIsAttachedAndRemembered) {
  tamsel::test::TestEndpoint endpoint;
  ASSERT_TRUE(endpoint.start({QStringLiteral("--sample-rate"), QStringLiteral("44100")}))
      << endpoint.error().toStdString();
  connectDefault();
  Device *device = Device::instance();
  DeviceSignals heard;
  // The endpoint runs at 44100 on a handle of its own, while the processor stays at 48000.
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), endpoint.port());
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.outcomes(), std::vector<std::string>{"recordingDeviceChanged"});
  EXPECT_EQ(device->recordingSampleRate(), 44100);
  EXPECT_EQ(device->sampleRate(), 48000);
  ASSERT_NE(device->recordingDeviceHandle(), nullptr);
  EXPECT_NE(device->recordingDeviceHandle(), device->deviceHandle());
  // Attaching logs the endpoint's microphone gain range as a block of its own.
  EXPECT_TRUE(capture.contains("Recording device mic gain\n - Max    : 100\n - Min    : 0\n"
                               " - Step   : 1"));

  // The endpoint's input has a volume control: the microphone gain is the endpoint's.
  EXPECT_TRUE(device->canAdjustMicGain());
  EXPECT_EQ(device->micGainRange(), std::make_pair(0.0, 100.0));
  EXPECT_EQ(device->micGainStepSize(), 1.0);
  device->setMicGain(0.35F);
  EXPECT_FLOAT_EQ(device->getMicGain(), 0.35F);
  const auto calls = engineCalls();
  // Every microphone gain read or write goes to the recording handle, not to the processor's.
  for (const EngineCall &call : calls) {
    if (call.function == "brel_dev_set_mic_gain" || call.function == "brel_dev_mic_gain") {
      EXPECT_EQ(call.handle, device->recordingDeviceHandle()) << call.function;
    }
  }
  EXPECT_TRUE(capture.contains("brel_dev_set_mic_gain"));
  EXPECT_TRUE(capture.contains("Current mic gain: 35."));

  // The same pair again attaches nothing and says nothing.
  brel_test_clear_calls();
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), endpoint.port());
  QCoreApplication::processEvents();
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_EQ(heard.count("recordingDeviceChanged"), 1);

  // The next connection attaches it again before it is reported.
  device->disconnect();
  EXPECT_EQ(device->recordingSampleRate(), 44100); // disconnected: the neutral rate
  DeviceSignals again;
  ASSERT_TRUE(connectTo(again));
  EXPECT_EQ(again.outcomes(),
            (std::vector<std::string>{"recordingDeviceChanged", "deviceZazadivedOk"}));
  // After reconnecting, the recording rate is the endpoint's again rather than the processor's.
  EXPECT_EQ(device->recordingSampleRate(), 44100);

  // Cleared: dropped with one signal, and the next connection attaches nothing.
  DeviceSignals cleared;
  // Clearing twice gives one signal, because the second call finds nothing attached.
  device->clearRecordingDevice();
  device->clearRecordingDevice();
  QCoreApplication::processEvents();
  EXPECT_EQ(cleared.outcomes(), std::vector<std::string>{"recordingDeviceChanged"});
  EXPECT_EQ(device->recordingDeviceHandle(), nullptr);
  // Without an endpoint, the recording rate and the microphone range fall back to the processor's
  // 48000 and 0 to 40.
  EXPECT_EQ(device->recordingSampleRate(), 48000);
  EXPECT_EQ(device->micGainRange(), std::make_pair(0.0, 40.0)); // the device's microphone
  // Reconnecting now adds no recording signal, so the count stays at the one from clearing.
  ASSERT_TRUE(connectTo(cleared));
  EXPECT_EQ(cleared.count("recordingDeviceChanged"), 1);
  EXPECT_EQ(device->recordingDeviceHandle(), nullptr);
}

TEST_F(RecordingDeviceTest, AnInputWithoutVolumeControlStillAttaches) {
  json description = defaultDescription();
  // Without a "mic" gain entry the processor has no adjustable microphone. Port 5001 is the
  // processor itself, so the attached device has none either.
  description["gains"].erase("mic");
  addProcessorPorts(description, {5001});
  loadDescription(description);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  Device *device = Device::instance();
  EXPECT_FALSE(device->canAdjustMicGain());
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.count("recordingDeviceChanged"), 1);
  EXPECT_NE(device->recordingDeviceHandle(), nullptr);
  EXPECT_FALSE(device->canAdjustMicGain());
  // With no range the step is 0, any fraction maps to 0, and setMicGain makes no engine call.
  EXPECT_EQ(device->micGainStepSize(), 0.0);
  EXPECT_EQ(device->unmapMicGain(0.5F), 0.0F);
  brel_test_clear_calls();
  device->setMicGain(0.5F);
  EXPECT_EQ(device->getMicGain(), 0.0F);
  EXPECT_TRUE(engineCalls().empty());
}

TEST_F(RecordingDeviceTest, ANewPortDropsTheOldConnectionFirstAndSignalsOnce) {
  connectDefault({5001, 5002});
  Device *device = Device::instance();
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  brel_device *first = device->recordingDeviceHandle();
  ASSERT_NE(first, nullptr);
  brel_test_clear_calls();
  DeviceSignals heard;
  // Switching ports closes the old handle before opening the new one: first a disconnect on the
  // first handle, then a connect at 5002 and the device and gain information reads. These are
  // logged under the RecDev destructor, the RecDev constructor and setRecordingDevice.
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5002);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.outcomes(), std::vector<std::string>{"recordingDeviceChanged"});
  const auto calls = engineCalls();
  ASSERT_EQ(functionNames(calls),
            (std::vector<std::string>{"brel_dev_disconnect", "brel_dev_zazadiv",
                                      "brel_dev_deviceinfo", "brel_dev_gaininfo"}));
  EXPECT_EQ(calls[0].handle, first);
  EXPECT_EQ(calls[1].arguments.value("port", 0), 5002);
  EXPECT_TRUE(capture.loggedBy("brel::RecDev::~RecDev", "brel_dev_disconnect"));
  EXPECT_TRUE(capture.loggedBy("brel::RecDev::RecDev", "brel_dev_zazadiv"));
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setRecordingDevice", "brel_dev_deviceinfo"));
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setRecordingDevice", "brel_dev_gaininfo"));
}

TEST_F(RecordingDeviceTest, AFailedAttachLeavesNoneAttachedAndSaysNothing) {
  connectDefault({5001});
  Device *device = Device::instance();
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  ASSERT_NE(device->recordingDeviceHandle(), nullptr);
  DeviceSignals heard;

  // Unreachable: the old one is already gone, no new one, no signal.
  EXPECT_THROW(
      try {
        // The inner catch checks the code and rethrows, so EXPECT_THROW still sees a
        // BrelResult::Code.
        device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5999);
      } catch (BrelResult::Code code) {
        EXPECT_EQ(code, BrelResult::NetworkError);
        throw;
      },
      BrelResult::Code);
  // Afterwards the microphone falls back to the processor's own, with its rate, its range of 0 to
  // 40 and its gain of 0.5, and the last call is made on the processor's handle.
  EXPECT_EQ(device->recordingDeviceHandle(), nullptr);
  EXPECT_EQ(device->recordingSampleRate(), 48000);
  EXPECT_TRUE(device->canAdjustMicGain()); // the device's own microphone
  EXPECT_EQ(device->micGainRange(), std::make_pair(0.0, 40.0));
  EXPECT_FLOAT_EQ(device->getMicGain(), 0.5F);
  EXPECT_EQ(engineCalls().back().handle, device->deviceHandle());

  // Reachable, but its information cannot be read: the new connection is closed again.
  brel_test_clear_calls();
  // A timeout on the gain information read throws, and the new handle is closed by a disconnect on
  // that same handle.
  brel_test_force_result("brel_dev_gaininfo", BREL_TIMEOUT, 1);
  EXPECT_THROW(device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001), BrelResult::Code);
  const auto calls = engineCalls();
  ASSERT_EQ(functionNames(calls),
            (std::vector<std::string>{"brel_dev_zazadiv", "brel_dev_deviceinfo",
                                      "brel_dev_gaininfo", "brel_dev_disconnect"}));
  EXPECT_EQ(calls[3].handle, calls[2].handle);
  EXPECT_EQ(device->recordingDeviceHandle(), nullptr);
  // Events are processed before counting so any queued signal would arrive; none does.
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.count("recordingDeviceChanged"), 0);
  // Still remembered for the next connection.
  EXPECT_EQ(brel_test_open_handles(), 1);
}

TEST_F(RecordingDeviceTest, FlatCalibrationsFollowTheDeviceRate) {
  struct Case {
    int rate;
    size_t points;
    int lastPower;
  };
  // Each flat curve holds lastPower + 2 powers plus the half rate, all with gain 0. For 48000 that
  // is 45 + 2 + 1 = 48 points ending at 24000; 44100 gives 47 points ending at 22050, and 96000
  // gives 51 points ending at 48000.
  for (const Case &c : {Case{48000, 48, 45}, Case{44100, 47, 44}, Case{96000, 51, 48}}) {
    SCOPED_TRACE(c.rate);
    json description = defaultDescription();
    description["device"]["sampleRate"] = c.rate;
    loadDescription(description);
    DeviceSignals heard;
    ASSERT_TRUE(connectTo(heard));
    Device *device = Device::instance();
    device->setFlatMicCalibration();
    const recording::MicCalibrationView view = device->micCalibration();
    ASSERT_EQ(view.pointCount, static_cast<int32_t>(c.points));
    std::vector<float> expected = powersOf125(c.lastPower);
    // Integer halving; each rate here is even, so 44100 / 2 is exactly 22050.
    expected.push_back(static_cast<float>(c.rate / 2));
    EXPECT_EQ(std::vector<float>(view.frequencies, view.frequencies + view.pointCount), expected);
    EXPECT_EQ(std::vector<float>(view.gains, view.gains + view.pointCount),
              std::vector<float>(c.points, 0.0F));
  }
}

TEST_F(RecordingDeviceTest, InstalledCurvesReachFromZeroToHalfTheDeviceRate) {
  connectDefault({5001});
  Device *device = Device::instance();
  using Curve = recording::MicCalibration;
  // installed pairs a curve's frequencies with its gains; held copies the view's arrays into
  // vectors so the two can be compared.
  const auto installed = [](const Curve &curve) {
    return std::make_pair(curve.frequencies, curve.gains);
  };
  const auto held = [device] {
    const recording::MicCalibrationView view = device->micCalibration();
    return std::make_pair(std::vector<float>(view.frequencies, view.frequencies + view.pointCount),
                          std::vector<float>(view.gains, view.gains + view.pointCount));
  };

  // A curve is extended at both ends with the gain of its nearest point: 0 Hz takes gain 1, and
  // half the device's 48000, 24000 Hz, takes -2.
  Curve result = device->setMicCalibration({{100, 20000}, {1, -2}});
  EXPECT_EQ(installed(result), std::make_pair(std::vector<float>{0, 100, 20000, 24000},
                                              std::vector<float>{1, 1, -2, -2}));
  EXPECT_EQ(held(), installed(result));

  // A curve that already starts at 0 is installed as given, including its point at 30000, above
  // half the rate.
  const Curve full{{0, 1000, 30000}, {0.5F, 1, 2}};
  EXPECT_EQ(installed(device->setMicCalibration(full)), installed(full));

  // The device's rate counts also while a recording device is attached.
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  // A gain list shorter than the frequency list installs up to the shorter length.
  EXPECT_EQ(installed(device->setMicCalibration({{10, 20, 30}, {4, 5}})),
            std::make_pair(std::vector<float>{0, 10, 20, 24000}, std::vector<float>{4, 4, 5, 5}));

  // An empty curve installs nothing and leaves no points held.
  EXPECT_TRUE(installed(device->setMicCalibration({})).first.empty());
  EXPECT_EQ(device->micCalibration().pointCount, 0);

  device->setMicCalibration(full);
  // Clearing after a full curve also leaves zero points.
  device->clearMicCalibration();
  EXPECT_EQ(device->micCalibration().pointCount, 0);
}

TEST_F(RecordingDeviceTest, CalibrationFilesInstallOrLeaveTheHeldCurve) {
  connectDefault();
  Device *device = Device::instance();
  QTemporaryDir folder;
  const QString good = folder.filePath(QStringLiteral("good.txt"));
  const QString bad = folder.filePath(QStringLiteral("bad.txt"));
  // The good file starts with a header line; the bad one repeats the frequency 100.
  for (const auto &[path, text] : {std::make_pair(good, "Freq Gain\n100 1\n20000 -2\n"),
                                   std::make_pair(bad, "100 1\n100 2\n")}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  const recording::MicCalibration loaded = device->loadMicCalibrationFile(good.toStdString());
  // A loaded file is extended like a given curve: 0 Hz and 24000 Hz take the first and last gains.
  EXPECT_EQ(loaded.frequencies, (std::vector<float>{0, 100, 20000, 24000}));
  EXPECT_EQ(loaded.gains, (std::vector<float>{1, 1, -2, -2}));

  // A parse failure and a missing file both throw, and the curve from the good file stays held.
  EXPECT_THROW(device->loadMicCalibrationFile(bad.toStdString()), recording::FileParseError);
  EXPECT_THROW(
      device->loadMicCalibrationFile(folder.filePath(QStringLiteral("none")).toStdString()),
      recording::FileNotFound);
  EXPECT_EQ(device->micCalibration().pointCount, 4);
  EXPECT_EQ(device->micCalibration().frequencies[1], 100.0F);
}

TEST_F(RecordingDeviceTest, TheDeviceMicrophonesOwnCurve) {
  connectDefault();
  Device *device = Device::instance();
  // The default description's microphone has a calibration, which is returned as plot data.
  EXPECT_TRUE(device->hasDeviceMicCalibration());
  const PlotData curve = device->getMicCalibrationCurve();
  EXPECT_EQ(curve.xValues, (QList<double>{20, 100, 1000, 10000, 20000}));
  EXPECT_EQ(curve.yValues, (QList<double>{-1.5, -0.5, 0, 0.5, 1}));

  json description = defaultDescription();
  description["microphones"][0]["calibration"] = nullptr;
  loadDescription(description);
  // Once the calibration is removed from the description, refreshing the device data drops it.
  device->refreshDeviceData(false);
  EXPECT_FALSE(device->hasDeviceMicCalibration());
}

TEST_F(RecordingDeviceTest, WithoutAConnectionNothingIsAttachedOrHeld) {
  // Without a connection, no call here attaches, holds or signals anything. The view's pointer
  // stays null, the recording rate is 44100, the plot indices are -1, and no engine call is made.
  Device *device = Device::instance();
  DeviceSignals heard;
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  device->clearRecordingDevice();
  device->setFlatMicCalibration();
  EXPECT_TRUE(device->setMicCalibration({{100}, {1}}).frequencies.empty());
  EXPECT_TRUE(device->loadMicCalibrationFile("/nonexistent").frequencies.empty());
  const recording::MicCalibrationView view = device->micCalibration();
  EXPECT_EQ(view.pointCount, 0);
  EXPECT_EQ(view.frequencies, nullptr);
  EXPECT_EQ(device->recordingDeviceHandle(), nullptr);
  EXPECT_EQ(device->recordingSampleRate(), 44100);
  EXPECT_FALSE(device->hasDeviceMicCalibration());
  const PlotData curve = device->getMicCalibrationCurve();
  EXPECT_TRUE(curve.xValues.isEmpty());
  EXPECT_EQ(curve.peakIndex, -1);
  EXPECT_EQ(curve.maxAbsIndex, -1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(heard.entries.empty());
  EXPECT_TRUE(engineCalls().empty());
}
