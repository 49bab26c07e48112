// Recalibrating a live measurement when the microphone calibration changes: the
// three sources, the order of the engine calls and signals, and the failures.
#include "MeasurementTestSupport.h"

#include <nlohmann/json.hpp>

#include <QObject>

#include <functional>

using namespace measurement_testing;
using brel::Measurement;
using brel::MeasurementTestAccess;
using nlohmann::json;

namespace {

// A processor port that answers as an external recording device.
constexpr int recorderPort = 5001;

class MeasurementCalibrationTest : public MeasurementTest {
protected:
  void SetUp() override {
    MeasurementTest::SetUp();
    // Every test starts with no loaded calibration, so only the case under test supplies one.
    brel::Device::instance()->clearMicCalibration();
    // The flush total is noted at the moment of the announcement; a test compares it with the
    // final total to show that no flush followed the signal.
    QObject::connect(measurement, &Measurement::calibrationUpdated, &context_, [this] {
      heard.push_back("calibrationUpdated");
      flushesAtUpdate = brel_test_call_total("brel_measure_flush");
    });
    QObject::connect(measurement, &Measurement::measurementChanged, &context_,
                     [this] { heard.push_back("measurementChanged"); });
    // The cleared position is part of the recorded text, e.g. "measurementCleared 1", so tests can
    // tell which position was dropped.
    QObject::connect(measurement, &Measurement::measurementCleared, &context_,
                     [this](int position) {
                       heard.push_back("measurementCleared " + std::to_string(position));
                     });
  }
  void TearDown() override {
    // The recording device and the loaded calibration sit on the device singleton, so they are
    // cleared before the base teardown reaches the next test.
    brel::Device::instance()->clearRecordingDevice();
    brel::Device::instance()->clearMicCalibration();
    MeasurementTest::TearDown();
    brel_test_load_description(nullptr);
  }

  // Connects to the described processor and creates a measurement without calibration.
  void createOn(const json &description) {
    ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
    connectDevice();
    measurement->createMeasurement();
    // Clearing the call log and heard here leaves only what updateMicCalibration itself causes.
    brel_test_clear_calls();
    heard.clear();
  }

  static json defaultDescription() { return json::parse(brel_test_default_description()); }

  // The one recalibration call since the log was cleared.
  static json recalibration() {
    // Also checks that there was exactly one such call; with none it answers an empty json after
    // that expectation has failed.
    const std::vector<EngineCall> calls = engineCalls("brel_measure_recalibrate");
    EXPECT_EQ(calls.size(), 1U);
    return calls.empty() ? json() : calls.front().arguments;
  }

  // The object's own connection turns calibrationUpdated into measurementChanged before
  // later receivers hear the first.
  const std::vector<std::string> updatedOnly = {"measurementChanged", "calibrationUpdated"};
  std::vector<std::string> heard;
  // Stays -1 until calibrationUpdated arrives, so an update that never announces itself cannot
  // match a real flush total.
  long long flushesAtUpdate = -1;

private:
  // Receiver of every connection made in SetUp; its destruction with the fixture ends them, so no
  // lambda reaches a fixture that is gone.
  QObject context_;
};

// The measurement calls and microphone reads since the log was cleared, without state polls.
std::vector<std::string> recalibrationCalls() {
  std::vector<std::string> names;
  // The prefix "brel_" takes every engine call; rfind at 0 is a prefix test, and
  // brel_measure_state is the one measure call left out.
  for (const EngineCall &call : engineCalls("brel_"))
    if (call.function == "brel_dev_micinfo" ||
        (call.function.rfind("brel_measure_", 0) == 0 && call.function != "brel_measure_state"))
      names.push_back(call.function);
  return names;
}

// A calibration from 0 Hz to half of 48 kHz, which the device keeps as it is.
recording::MicCalibration calibrationOf(int points) {
  recording::MicCalibration calibration;
  for (int i = 0; i < points; ++i) {
    // Evenly spaced from 0 to 24000 Hz: with 200 points the step is 24000 / 199, about 120.6 Hz.
    // The divisor is points - 1, so at least two points are needed.
    calibration.frequencies.push_back(24000.0F * float(i) / float(points - 1));
    // The gains cycle from -3 to 3 in steps of one, so the installed copy can be compared value by
    // value.
    calibration.gains.push_back(float(i % 7) - 3.0F);
  }
  return calibration;
}

} // namespace

TEST_F(MeasurementCalibrationTest, ALoadedCalibrationIsPassedOnWithoutItsRate) {
  createOn(defaultDescription());
  brel::Device *device = brel::Device::instance();
  // Keeps what the device installed, to compare with what the measurement reports afterwards.
  const recording::MicCalibration installed = device->setMicCalibration(calibrationOf(200));
  ASSERT_EQ(device->micCalibration().pointCount, 200);

  measurement->updateMicCalibration();

  // A details read comes first, then the recalibration and its flush, then two more details reads.
  EXPECT_EQ(recalibrationCalls(),
            (std::vector<std::string>{"brel_measure_details", "brel_measure_recalibrate",
                                      "brel_measure_flush", "brel_measure_details",
                                      "brel_measure_details"}))
      << "the last read refreshes the blob on measurementChanged";
  const json record = recalibration();
  EXPECT_EQ(record["pointCount"], 200);
  // The rate goes over as 0, while the point count and all 200 points pass through.
  EXPECT_EQ(record["sampleRate"], 0);
  EXPECT_EQ(record["calibration"].size(), 200U);
  EXPECT_EQ(heard, updatedOnly);
  // Equal totals mean calibrationUpdated came after the last flush.
  EXPECT_EQ(flushesAtUpdate, brel_test_call_total("brel_measure_flush"))
      << "announced once the engine has applied it";
  EXPECT_EQ(measurement->getMicCalibrationData().gains, installed.gains);
  EXPECT_TRUE(
      capture.loggedBy("Measurement::Impl::updateMicCalibration", "brel_measure_recalibrate"));
}

TEST_F(MeasurementCalibrationTest, WithoutALoadedOneTheDeviceMicrophonesOwnRecordIsPassedOn) {
  createOn(defaultDescription());
  brel::Device *device = brel::Device::instance();
  ASSERT_TRUE(device->hasDeviceMicCalibration());

  measurement->updateMicCalibration();

  const std::vector<EngineCall> micInfo = engineCalls("brel_dev_micinfo");
  ASSERT_EQ(micInfo.size(), 1U);
  // The read asks for microphone 0 on the connected device's handle.
  EXPECT_EQ(micInfo.front().handle, device->deviceHandle());
  EXPECT_EQ(micInfo.front().arguments["mic"], 0);
  brel_mic_info engineRecord{};
  // The test makes its own micinfo call to learn the record's address; recalibration() reads only
  // recalibrate calls, so this extra call does not disturb it.
  ASSERT_EQ(brel_dev_micinfo(&engineRecord, device->deviceHandle(), 0), BREL_SUCCESS);
  const json record = recalibration();
  // The record is compared by address, as an integer.
  EXPECT_EQ(record["record"], reinterpret_cast<uintptr_t>(engineRecord.mic_calibration))
      << "the engine's own record, passed on unchanged";
  EXPECT_EQ(record["pointCount"], 5);
  EXPECT_EQ(heard, updatedOnly);
  EXPECT_EQ(measurement->getMicCalibrationData().frequencies,
            (std::vector<float>{20, 100, 1000, 10000, 20000}));
}

TEST_F(MeasurementCalibrationTest, OtherwiseTheEmptyRecordTakesTheCalibrationAway) {
  struct Case {
    const char *what;
    std::function<void(json &)> describe;
    bool recorder;
  };
  const std::vector<Case> cases = {
      {"a recording device attached",
       [](json &d) {
         // Adds an address that answers on recorderPort, so setRecordingDevice below finds a
         // recorder there.
         d["addresses"].push_back({{"address", "127.0.0.1"}, {"port", recorderPort}});
       },
       true},
      {"a device microphone without a curve",
       [](json &d) { d["microphones"][0]["calibration"] = nullptr; }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    json description = defaultDescription();
    c.describe(description);
    brel::Device *device = brel::Device::instance();
    // Created with a calibration, so that taking it away shows.
    device->setMicCalibration(calibrationOf(10));
    createOn(description);
    // Taken away after creation, so the update has no loaded calibration to pass on.
    device->clearMicCalibration();
    if (c.recorder) {
      device->setRecordingDevice(QStringLiteral("127.0.0.1"), recorderPort);
      ASSERT_NE(device->recordingDeviceHandle(), nullptr);
      // Drops the calls setRecordingDevice made, so only the update's calls remain.
      brel_test_clear_calls();
    }

    measurement->updateMicCalibration();

    // In neither case is the device microphone read.
    EXPECT_TRUE(engineCalls("brel_dev_micinfo").empty());
    const json record = recalibration();
    EXPECT_EQ(record["pointCount"], 0);
    EXPECT_EQ(record["sampleRate"], 0);
    EXPECT_TRUE(record["calibration"].empty());
    EXPECT_EQ(heard, updatedOnly);
    EXPECT_TRUE(measurement->getMicCalibrationData().frequencies.empty());

    // Undone for each case, since each case connects and creates again through createOn.
    device->clearRecordingDevice();
    measurement->destroy();
    device->disconnect();
  }
}

TEST_F(MeasurementCalibrationTest, AFinalizedMeasurementIsResumedFirst) {
  // Puts the measurement into the finalized state, holding positions 0 and 1.
  MeasurementTestAccess::holdFinalized(R"({"positions": [0, 1]})");
  ASSERT_TRUE(measurement->isFinalized());
  brel_test_clear_calls();

  measurement->updateMicCalibration();

  EXPECT_FALSE(measurement->isFinalized());
  EXPECT_TRUE(measurement->isReady());
  const std::vector<std::string> calls = functionNames(measureCalls());
  ASSERT_GE(calls.size(), 3U);
  // The resume comes before anything else, followed by a flush and a details read.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"brel_measure_resume", "brel_measure_flush",
                                      "brel_measure_details"}));
  EXPECT_EQ(heard, updatedOnly);
}

TEST_F(MeasurementCalibrationTest, PositionsTheRecalibrationDropsAreReportedAsCleared) {
  createOn(defaultDescription());
  measurement->destroy();
  // A fresh measurement resumed with three precise positions, so a single dropped position stands
  // out.
  resumeReadyMade(R"({"positions": [0, 1, 2], "precise": [true, true, true]})");
  // The resume's own signals are not part of what this test checks.
  heard.clear();
  ASSERT_EQ(brel_test_measure_controls(R"({"recalibrationDrops": [1]})"), BREL_SUCCESS);

  measurement->updateMicCalibration();

  // The drop is reported between two measurementChanged signals, and all of it comes before
  // calibrationUpdated.
  EXPECT_EQ(heard, (std::vector<std::string>{"measurementChanged", "measurementCleared 1",
                                             "measurementChanged", "calibrationUpdated"}));
  EXPECT_TRUE(measurement->getIsPrecise(0));
  // The dropped position answers with no points, while position 2 still gives the 16 asked for.
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 1, 16).xValues.size(), 0);
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 2, 16).xValues.size(), 16);
}

TEST_F(MeasurementCalibrationTest, AnEngineFailureStopsTheUpdateWhereItHappens) {
  struct Case {
    const char *function;
    int code;
    std::vector<std::string> calls; // up to the failing one
  };
  // Each case lists the calls made up to and including the failing one; nothing after it runs.
  const std::vector<Case> cases = {
      {"brel_measure_details", BREL_NOT_READY_ERROR, {"brel_measure_details"}},
      {"brel_dev_micinfo", BREL_NETWORK_ERROR, {"brel_measure_details", "brel_dev_micinfo"}},
      {"brel_measure_recalibrate",
       BREL_LOW_VOLUME_ERROR,
       {"brel_measure_details", "brel_dev_micinfo", "brel_measure_recalibrate"}},
      {"brel_measure_flush",
       BREL_GENERAL_ERROR,
       {"brel_measure_details", "brel_dev_micinfo", "brel_measure_recalibrate",
        "brel_measure_flush"}},
  };
  // Created once: each forced failure lasts one call, so every case starts from a working
  // measurement.
  createOn(defaultDescription());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.function);
    brel_test_clear_calls();
    heard.clear();
    brel_test_force_result(c.function, c.code, 1);
    // The engine's code reaches the caller as the thrown value.
    EXPECT_EQ(brelCodeOf([&] { measurement->updateMicCalibration(); }), c.code);
    EXPECT_EQ(recalibrationCalls(), c.calls);
    // A failed update sends no signal at all.
    EXPECT_TRUE(heard.empty());
  }
}
