// The device information probe: a connection of its own, never the program's device.
#include "DeviceTestSupport.h"
#include "TestEndpoint.h"

#include <optional>

using namespace device_testing;
using brel::Device;

namespace {

// Shared by the probe's two callbacks. info or error holds the outcome, answers counts every
// callback so a test can require exactly one, and onGuiThread records whether the latest callback
// ran on the application's main thread.
struct ProbeResult {
  std::optional<brel::DeviceInformation> info;
  std::optional<BrelResult::Code> error;
  int answers = 0;
  bool onGuiThread = false;
};

class ProbeTest : public DeviceTest {
protected:
  std::shared_ptr<ProbeResult> probe(int port) {
    auto result = std::make_shared<ProbeResult>();
    const auto onGui = [] {
      return QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    brel::ZazadivForInfo(
        QStringLiteral("127.0.0.1"), port,
        [result, onGui](brel::DeviceInformation info) {
          result->info = std::move(info);
          result->onGuiThread = onGui();
          ++result->answers;
        },
        [result, onGui](BrelResult::Code code) {
          result->error = code;
          result->onGuiThread = onGui();
          ++result->answers;
        });
    // answers is still 0 here, which shows that neither callback runs synchronously inside
    // ZazadivForInfo.
    EXPECT_EQ(result->answers, 0); // never inside the call
    return result;
  }
  static bool wait(const std::shared_ptr<ProbeResult> &result) {
    // Processes events for up to 15000 ms until a callback has run; false means no answer came in
    // time.
    return QTest::qWaitFor([&] { return result->answers > 0; }, 15000);
  }
  // Names of the recorded engine calls whose handle equals handle, in recorded order.
  static std::vector<std::string> callsOn(const void *handle) {
    std::vector<std::string> names;
    for (const EngineCall &call : engineCalls())
      if (call.handle == handle)
        names.push_back(call.function);
    return names;
  }
};

} // namespace

TEST_F(ProbeTest, AProcessorAnswersWithItsMicrophoneAndCalibration) {
  const auto result = probe(5000);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->info);
  EXPECT_TRUE(result->onGuiThread);
  EXPECT_EQ(result->info->name, "Simulated processor");
  EXPECT_EQ(result->info->micName, "Simulated measurement microphone");
  EXPECT_EQ(result->info->sampleRate, 48000);
  EXPECT_EQ(result->info->numMics, 1);
  EXPECT_EQ(result->info->micCalibration.xValues, (QList<double>{20, 100, 1000, 10000, 20000}));
  EXPECT_EQ(result->info->micCalibration.yValues, (QList<double>{-1.5, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(result->info->micCalibration.peakIndex, -1);
  const auto calls = engineCalls();
  // The probe opens a connection of its own, reads device and microphone information, and
  // disconnects, so no handle stays open afterwards.
  EXPECT_EQ(functionNames(calls),
            (std::vector<std::string>{"brel_dev_zazadiv", "brel_dev_deviceinfo", "brel_dev_micinfo",
                                      "brel_dev_disconnect"}));
  // The microphone query is made for microphone 0, the single one the default description has.
  EXPECT_EQ(calls[2].arguments.value("mic", -1), 0);
  EXPECT_EQ(brel_test_open_handles(), 0);
  // The count is still 1 after events are processed, so no second callback was queued.
  QCoreApplication::processEvents();
  EXPECT_EQ(result->answers, 1);
}

TEST_F(ProbeTest, MicrophonesWithoutCalibrationOrNoneAtAll) {
  json description = defaultDescription();
  // A null calibration keeps the microphone name but gives an empty curve.
  description["microphones"][0]["calibration"] = nullptr;
  loadDescription(description);
  auto result = probe(5000);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->info);
  EXPECT_EQ(result->info->micName, "Simulated measurement microphone");
  EXPECT_TRUE(result->info->micCalibration.xValues.isEmpty());

  // With no microphones, micinfo is never called and the name stays empty. Calls are cleared first
  // so the count covers this probe only.
  description["device"]["numMics"] = 0;
  description["microphones"] = json::array();
  loadDescription(description);
  brel_test_clear_calls();
  result = probe(5000);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->info);
  EXPECT_EQ(result->info->name, "Simulated processor");
  EXPECT_TRUE(result->info->micName.isEmpty());
  EXPECT_EQ(result->info->numMics, 0);
  const auto names = functionNames(engineCalls());
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("brel_dev_micinfo")), 0);

  // An unreadable microphone is no failure of the probe.
  loadDescription(defaultDescription());
  // A failing micinfo still answers with info, only without the microphone name and curve.
  brel_test_force_result("brel_dev_micinfo", BREL_GENERAL_ERROR, 1);
  result = probe(5000);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->info);
  EXPECT_TRUE(result->info->micName.isEmpty());
  EXPECT_TRUE(result->info->micCalibration.xValues.isEmpty());
}

TEST_F(ProbeTest, ATapwellEndpointGivesItsNameAndRate) {
  tamsel::test::TestEndpoint endpoint;
  // The endpoint runs at 44100, which the probe must report instead of the processor's 48000.
  ASSERT_TRUE(endpoint.start({QStringLiteral("--sample-rate"), QStringLiteral("44100")}))
      << endpoint.error().toStdString();
  const auto result = probe(endpoint.port());
  ASSERT_TRUE(wait(result));
  // On failure the message shows the error code, or 0 if no error arrived either.
  ASSERT_TRUE(result->info) << (result->error ? *result->error : 0);
  EXPECT_EQ(result->info->name, "Loopback-1");
  EXPECT_EQ(result->info->sampleRate, 44100);
  EXPECT_FALSE(result->info->micName.isEmpty());
}

TEST_F(ProbeTest, FailuresAreReportedWithTheirStepsCode) {
  // Nothing answers at 5999: the probe fails with NetworkError after its connect call alone, so no
  // disconnect call is made.
  auto result = probe(5999);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->error);
  EXPECT_EQ(*result->error, BrelResult::NetworkError);
  EXPECT_TRUE(result->onGuiThread);
  EXPECT_EQ(functionNames(engineCalls()), std::vector<std::string>{"brel_dev_zazadiv"});

  brel_test_clear_calls();
  // A timeout at the device information step is the code reported, and the connection already
  // opened is still closed, leaving no open handle.
  brel_test_force_result("brel_dev_deviceinfo", BREL_TIMEOUT, 1);
  result = probe(5000);
  ASSERT_TRUE(wait(result));
  ASSERT_TRUE(result->error);
  EXPECT_EQ(*result->error, BrelResult::Timeout);
  EXPECT_EQ(
      functionNames(engineCalls()),
      (std::vector<std::string>{"brel_dev_zazadiv", "brel_dev_deviceinfo", "brel_dev_disconnect"}));
  EXPECT_EQ(brel_test_open_handles(), 0);
}

// While the program's device is connected, a succeeding probe and a failing probe run at the same
// time. Neither may touch the device's handle, its single open connection must remain, and no
// deviceDisconnected signal may follow.
TEST_F(ProbeTest, TwoProbesAtOnceLeaveTheConnectedDeviceAlone) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  Device *device = Device::instance();
  brel_device *handle = device->deviceHandle();
  brel_test_clear_calls();
  const auto first = probe(5000);
  // Both probes are started before either is waited for, so they overlap.
  const auto second = probe(5999);
  ASSERT_TRUE(wait(first));
  ASSERT_TRUE(wait(second));
  EXPECT_TRUE(first->info);
  EXPECT_TRUE(second->error);
  EXPECT_TRUE(device->isZazadived());
  EXPECT_EQ(device->deviceHandle(), handle);
  EXPECT_TRUE(callsOn(handle).empty());
  EXPECT_EQ(brel_test_open_handles(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.count("deviceDisconnected"), 0);
}
