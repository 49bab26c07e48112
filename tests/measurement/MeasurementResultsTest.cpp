// The measurement's result reads over the engine stand-in: precise flags,
// magnitude responses, the calibration it holds and its measured positions.
#include "MeasurementTestSupport.h"
#include "wrappers/measurement/MeasurementImpl.h"

#include <cmath>
#include <functional>
#include <set>

using namespace measurement_testing;
using brel::Measurement;
using brel::MeasurementTestAccess;

namespace {

class MeasurementResultsTest : public MeasurementTest {
protected:
  // Clears the device's mic calibration before each test so none is left over from an earlier
  // test; the calibration test relies on the first read finding empty frequencies and gains.
  void SetUp() override {
    MeasurementTest::SetUp();
    brel::Device::instance()->clearMicCalibration();
  }
};

// The number of points getMagnitudeResponse is asked for by the measurement page.
constexpr int pagePoints = 2048;

// Reads the engine's details through the measurement's handle and turns them into positions with
// measuredPositions. The std::set drops duplicates and sorts, so callers compare contents, not
// record order. EXPECT_EQ is used here because gtest's ASSERT macros cannot return from a function
// that returns a value.
std::set<int> measuredPositionsOfEngine() {
  brel_measurement_details details{};
  EXPECT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
  return Measurement::Impl::measuredPositions(details);
}

} // namespace

TEST_F(MeasurementResultsTest, PreciseFlagsFollowTheEnginesPositionRecords) {
  resumeReadyMade(R"({"positions": [0, 3, 1], "precise": [true, false, true]})");
  // Position 7 has no record at all, yet it is expected to be precise, like the recorded positions
  // 0 and 1.
  const std::vector<std::pair<int, bool>> cases = {{0, true}, {3, false}, {1, true}, {7, true}};
  for (const auto &[position, precise] : cases)
    EXPECT_EQ(measurement->getIsPrecise(position), precise) << "position " << position;
  // Confirms the precise flag is read from brel_measure_details rather than from any state cached
  // in the measurement.
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::getIsPrecise", "brel_measure_details"));

  // Without any records every position counts as precise.
  ASSERT_EQ(brel_test_measure_controls(R"({"details": "noPositions"})"), BREL_SUCCESS);
  // Position 3 was recorded imprecise before, so this true shows the answer follows the engine's
  // current details on each call.
  EXPECT_TRUE(measurement->getIsPrecise(3));
}

TEST_F(MeasurementResultsTest, TheFirstOfTwoRecordsOfAPositionDecides) {
  connectDevice();
  measurement->createMeasurement();
  // Makes the next measured position imprecise, so position 2 starts out with one false record.
  ASSERT_EQ(brel_test_measure_controls(R"({"nextImprecise": true})"), BREL_SUCCESS);
  measureInEngine(2);
  ASSERT_FALSE(measurement->getIsPrecise(2));
  // The second record of the position carries the opposite flag.
  ASSERT_EQ(brel_test_measure_controls(R"({"details": "twoRecords"})"), BREL_SUCCESS);
  // With a later record for position 2 carrying true, the result stays false because only the
  // first record counts.
  EXPECT_FALSE(measurement->getIsPrecise(2));
}

TEST_F(MeasurementResultsTest, MagnitudeResponsesOfAMeasuredPositionShowTheRoom) {
  connectAndCreate();
  QSignalSpy completed(measurement, &Measurement::measurementCompletedOk);
  measurement->measure(0);
  // Checking the count first covers a completion signal that fired before wait was entered.
  ASSERT_TRUE(completed.count() > 0 || completed.wait(20000));
  const int speakers = brel::Device::instance()->numSpeakers();
  ASSERT_EQ(speakers, 6);
  // Clears earlier engine calls so the spectrum calls counted below come only from this loop.
  brel_test_clear_calls();

  std::vector<QList<double>> levels;
  for (int channel = 0; channel < speakers; ++channel) {
    const PlotData curve = measurement->getMagnitudeResponse(channel, 0, pagePoints);
    ASSERT_EQ(curve.xValues.size(), pagePoints);
    ASSERT_EQ(curve.yValues.size(), pagePoints);
    // Neither a peak nor a maximum index is marked on a magnitude response; both stay -1.
    EXPECT_EQ(curve.peakIndex, -1);
    EXPECT_EQ(curve.maxAbsIndex, -1);
    // The frequency axis runs from 10 to 24000 and rises across all 2048 points.
    EXPECT_NEAR(curve.xValues.front(), 10.0, 0.01);
    EXPECT_NEAR(curve.xValues.back(), 24000.0, 1.0);
    EXPECT_TRUE(std::is_sorted(curve.xValues.begin(), curve.xValues.end()));
    const auto [low, high] = std::minmax_element(curve.yValues.begin(), curve.yValues.end());
    EXPECT_GT(*high - *low, 3.0) << "a flat curve shows no room, channel " << channel;
    levels.push_back(curve.yValues);
  }
  // Every speaker has its own response in the room.
  for (int channel = 1; channel < speakers; ++channel)
    EXPECT_NE(levels[size_t(channel)], levels[0]) << "channel " << channel;

  const std::vector<EngineCall> spectra = engineCalls("brel_dsp_spectrum");
  // Exactly one brel_dsp_spectrum call per channel, and the first names position 0.
  ASSERT_EQ(spectra.size(), size_t(speakers));
  EXPECT_EQ(spectra.front().arguments["element"]["position"], 0);
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::getMagnitudeResponse", "brel_dsp_spectrum"));
}

TEST_F(MeasurementResultsTest, MagnitudeResponsesOutsideTheTableAreEmpty) {
  resumeReadyMade(R"({"positions": [0, 1], "precise": [true, true]})");
  brel_test_clear_calls();
  struct Case {
    const char *what;
    int channel, position, count;
  };
  // Each case lies outside the table: a missing position row, channel 6 when there are 6 speakers
  // (0 to 5), a negative channel, or a point count of zero or below.
  const std::vector<Case> cases = {
      {"a position without a row", 0, 5, pagePoints},
      {"the channel after the last", 6, 1, pagePoints},
      {"a negative channel", -1, 1, pagePoints},
      {"no points", 0, 1, 0},
      {"a negative point count", 0, 1, -3},
  };
  for (const Case &c : cases) {
    const PlotData curve = measurement->getMagnitudeResponse(c.channel, c.position, c.count);
    EXPECT_TRUE(curve.xValues.isEmpty()) << c.what;
    EXPECT_TRUE(curve.yValues.isEmpty()) << c.what;
  }
  // None of the rejected cases reaches the spectrum call; they return before it.
  EXPECT_TRUE(engineCalls("brel_dsp_spectrum").empty());

  // A measurement without any position has no table rows at all.
  connectDevice();
  measurement->createMeasurement();
  EXPECT_TRUE(measurement->getMagnitudeResponse(0, 0, pagePoints).xValues.isEmpty());
  // A fresh measurement with nothing measured yields neither a response nor any measured position.
  EXPECT_TRUE(measuredPositionsOfEngine().empty());
}

TEST_F(MeasurementResultsTest, AFailedSpectrumGivesZeros) {
  resumeReadyMade(R"({"positions": [0], "precise": [true]})");
  // Forces brel_dsp_spectrum to fail with an invalid-argument result.
  brel_test_force_result("brel_dsp_spectrum", BREL_INVALID_ARGUMENT, 1);
  const PlotData curve = measurement->getMagnitudeResponse(2, 0, pagePoints);
  ASSERT_EQ(curve.xValues.size(), pagePoints);
  // Unlike an out-of-table request, a failed spectrum still gives the full 2048 points, all zero
  // on both axes.
  EXPECT_EQ(curve.xValues, QList<double>(pagePoints, 0.0));
  EXPECT_EQ(curve.yValues, QList<double>(pagePoints, 0.0));
  EXPECT_EQ(curve.peakIndex, -1);
}

TEST_F(MeasurementResultsTest, TheCalibrationReadIsTheOneTheMeasurementHolds) {
  resumeReadyMade(R"({"positions": [0], "precise": [true]})");
  const recording::MicCalibration none = measurement->getMicCalibrationData();
  EXPECT_TRUE(none.frequencies.empty());
  EXPECT_TRUE(none.gains.empty());

  connectDevice();
  // The expected values are taken from what setMicCalibration returns, not from the literals
  // passed in.
  const recording::MicCalibration installed = brel::Device::instance()->setMicCalibration(
      {{100.0F, 1000.0F, 10000.0F}, {1.0F, -2.0F, 3.0F}});
  measurement->createMeasurement();
  const recording::MicCalibration held = measurement->getMicCalibrationData();
  EXPECT_EQ(held.frequencies, installed.frequencies);
  EXPECT_EQ(held.gains, installed.gains);
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::getMicCalibrationData", "brel_measure_details"));
}

TEST_F(MeasurementResultsTest, EngineFailuresOfTheReadsAreThrown) {
  resumeReadyMade(R"({"positions": [0], "precise": [false]})");
  const std::vector<std::pair<const char *, std::function<void()>>> reads = {
      {"getIsPrecise", [&] { measurement->getIsPrecise(0); }},
      {"getMagnitudeResponse", [&] { measurement->getMagnitudeResponse(0, 0, pagePoints); }},
      {"getMicCalibrationData", [&] { measurement->getMicCalibrationData(); }},
  };
  for (const auto &[name, read] : reads) {
    // The failure is forced again inside the loop so each of the three reads meets it.
    brel_test_force_result("brel_measure_details", BREL_NOT_READY_ERROR, 1);
    brel_test_clear_calls();
    EXPECT_EQ(brelCodeOf(read), BrelResult::NotReadyError) << name;
    // No spectrum call follows the failed details read, so getMagnitudeResponse reads the details
    // first.
    EXPECT_TRUE(engineCalls("brel_dsp_spectrum").empty()) << name;
  }
}

TEST_F(MeasurementResultsTest, MeasuredPositionsAreTheTablesRowsInOrder) {
  resumeReadyMade(R"({"positions": [0, 3, 1], "precise": [true, true, true]})");
  // Records 0, 3, 1 come back as {0, 1, 3}; being a set, the comparison ignores record order.
  EXPECT_EQ(measuredPositionsOfEngine(), (std::set<int>{0, 1, 3}));

  brel_measurement_details noTable{};
  // Zero-initialised details with no table give no positions.
  EXPECT_TRUE(Measurement::Impl::measuredPositions(noTable).empty());
}
