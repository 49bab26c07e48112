// Curves of a design's result systems: the three converters on systems built
// here, the getters against real engine designs, and averaged measurements.
#include "DesignTestSupport.h"

#include "wrappers/design/DesignRecords.h"
#include "wrappers/measurement/AveragedMeasurement.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace design_testing;
using brel::FilterDesignTestAccess;

namespace {

// A result system made here: rows by columns of responses at one rate.
struct HandSystem {
  // Responses are stored row by row, one per row and column pair. Each element's peak is the first
  // sample with the largest magnitude, because a tie does not replace it; an empty response keeps
  // peak 0. The elements point into this object's own vectors, so a HandSystem is used where it
  // was made. With no responses, the system's element pointer is null.
  HandSystem(int rows, int columns, int rate,
             const std::function<std::vector<float>(int row, int column)> &response) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        samples.push_back(response(r, c));
    for (const auto &s : samples) {
      int32_t peak = 0;
      for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > std::abs(s[size_t(peak)]))
          peak = int32_t(i);
      elements.push_back({int32_t(s.size()), rate, s.data(), 0, peak, 0, 0});
    }
    system = {rows, columns, elements.empty() ? nullptr : elements.data()};
  }
  std::vector<std::vector<float>> samples;
  std::vector<brel_element> elements;
  brel_system system{};
};

// A unit impulse scaled to the level in dB, long enough for a smooth spectrum.
std::vector<float> impulseAtDb(double db, size_t at = 0, size_t length = 64) {
  // The amplitude is 10^(db/20), so -6.02 dB gives about 0.5 and 6 dB about 2. A single nonzero
  // sample has a flat magnitude spectrum, which is why the checks expect every point at the same
  // level.
  std::vector<float> s(length, 0.0F);
  s[at] = float(std::pow(10.0, db / 20.0));
  return s;
}

brel::FilterDesign::Impl &impl() {
  return FilterDesignTestAccess::impl();
}

// A failing ASSERT here returns only from this helper; the calling test keeps running.
void expectAllNear(const QList<double> &values, double expected, double tolerance = 0.01) {
  ASSERT_FALSE(values.isEmpty());
  for (qsizetype i = 0; i < values.size(); ++i)
    ASSERT_NEAR(values[i], expected, tolerance) << "point " << i;
}

// An empty curve has no points and both of its indices set to -1.
bool isEmpty(const PlotData &curve) {
  return curve.xValues.isEmpty() && curve.yValues.isEmpty() && curve.peakIndex == -1 &&
         curve.maxAbsIndex == -1;
}

const std::string stateLog = "Unexpected filter design state";

} // namespace

// ---- Converters -------------------------------------------------------------------------------

TEST_F(DesignTest, ConvertersGiveEmptyCurvesForAMissingResultBeforeTestingTheChannel) {
  // Zero rows of two columns gives no elements, so this system's element pointer is null.
  HandSystem noRows(0, 2, 48000, [](int, int) { return impulseAtDb(0); });
  const brel_system *missing[] = {nullptr, &noRows.system};
  for (const brel_system *system : missing) {
    // Channels -1 and 7 are out of range, yet still get empty curves, because a missing result is
    // checked first. No dsp call may be made.
    for (int channel : {0, -1, 7}) {
      EXPECT_TRUE(isEmpty(impl().getMagnitudeResponse(channel, 2048, 0.0F, system)));
      const auto [lower, upper] = impl().getMagnitudeResponseEnvelope(channel, 2048, 0.0F, system);
      EXPECT_TRUE(isEmpty(lower));
      EXPECT_TRUE(isEmpty(upper));
      EXPECT_TRUE(isEmpty(impl().getImpulseResponse(channel, 200, system)));
    }
  }
  EXPECT_TRUE(engineCalls("brel_dsp_").empty());
}

TEST_F(DesignTest, ConvertersRefuseAChannelOutsideThePresentSystemBeforeAnyEngineCall) {
  HandSystem system(2, 3, 48000, [](int, int) { return impulseAtDb(0); });
  // With three columns, -1 and 3 are the nearest channels outside the system, and both raise
  // ChannelIndexOutOfBounds.
  for (int channel : {-1, 3}) {
    const auto expectOutOfBounds = [channel](const std::function<void()> &call) {
      try {
        call();
        ADD_FAILURE() << "channel " << channel << " accepted";
      } catch (FilterDesignError::Code code) {
        EXPECT_EQ(code, FilterDesignError::ChannelIndexOutOfBounds);
      }
    };
    expectOutOfBounds([&] { impl().getMagnitudeResponse(channel, 16, 0.0F, &system.system); });
    expectOutOfBounds(
        [&] { impl().getMagnitudeResponseEnvelope(channel, 16, 0.0F, &system.system); });
    expectOutOfBounds([&] { impl().getImpulseResponse(channel, 200, &system.system); });
  }
  // A negative point count is refused before the engine sees it.
  EXPECT_THROW(impl().getMagnitudeResponse(0, -1, 0.0F, &system.system), std::length_error);
  EXPECT_THROW(impl().getMagnitudeResponseEnvelope(0, -1, 0.0F, &system.system), std::length_error);
  EXPECT_THROW(design->getMeasuredResponse(0, -5, 0.0F), std::length_error);
  EXPECT_TRUE(engineCalls("brel_").empty());
}

TEST_F(DesignTest, OnlyAnExactZeroSmoothingTakesTheUnsmoothedEngineFunctions) {
  HandSystem system(2, 2, 48000, [](int r, int c) { return impulseAtDb(-3.0 * (r + c)); });
  const struct {
    float smoothing;
    const char *average;
    const char *perRow;
  } cases[] = {
      {0.0F, "brel_dsp_averagespectrum", "brel_dsp_spectrum"},
      {-0.0F, "brel_dsp_averagespectrum", "brel_dsp_spectrum"},
      {std::numeric_limits<float>::quiet_NaN(), "brel_dsp_smooth_average_spect",
       "brel_dsp_smooth_spect"},
      {3.0F, "brel_dsp_smooth_average_spect", "brel_dsp_smooth_spect"},
  };
  // 0 and -0 compare equal to zero, so both take the unsmoothed functions. NaN compares unequal,
  // so it takes the smoothed ones like 3. Each case expects one average call from the magnitude,
  // then one per-row call for each of the envelope's two rows. The calls ask for 32 points with
  // spectrum rate 0.
  for (const auto &c : cases) {
    brel_test_clear_calls();
    const PlotData magnitude = impl().getMagnitudeResponse(1, 32, c.smoothing, &system.system);
    impl().getMagnitudeResponseEnvelope(1, 32, c.smoothing, &system.system);
    const auto calls = engineCalls("brel_dsp_");
    EXPECT_EQ(functionNames(calls), (std::vector<std::string>{c.average, c.perRow, c.perRow}))
        << c.smoothing;
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].arguments["channel"], 1);
    EXPECT_EQ(calls[0].arguments["spectrum"]["count"], 32);
    EXPECT_EQ(calls[0].arguments["spectrum"]["rate"], 0);
    EXPECT_EQ(magnitude.xValues.size(), 32);
    EXPECT_EQ(magnitude.peakIndex, -1);
    EXPECT_EQ(magnitude.maxAbsIndex, -1);
  }
}

TEST_F(DesignTest, AnEngineFailureInAConverterIsThrownAsItsCode) {
  HandSystem system(2, 1, 48000, [](int, int) { return impulseAtDb(0); });
  // The forced engine result comes out of the converter as a thrown BrelResult::Code.
  brel_test_force_result("brel_dsp_averagespectrum", BREL_INVALID_ARGUMENT, 1);
  EXPECT_THROW(impl().getMagnitudeResponse(0, 16, 0.0F, &system.system), BrelResult::Code);
  // The second row's spectrum fails after the first succeeded.
  brel_test_force_result("brel_dsp_spectrum", 0, 0);
  brel_test_force_result("brel_dsp_smooth_spect", BREL_GENERAL_ERROR, 1);
  try {
    HandSystem once(1, 1, 48000, [](int, int) { return impulseAtDb(0); });
    impl().getMagnitudeResponseEnvelope(0, 16, 2.0F, &once.system);
    FAIL() << "the failure was not thrown";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::GeneralError);
  }
}

TEST_F(DesignTest, TheEnvelopeKeepsTheLowestAndHighestLevelOverThePositions) {
  // Rows at 0 dB, then a quieter one, then a louder one: both curves move.
  HandSystem rows(3, 2, 48000, [](int r, int c) {
    const double levels[] = {0.0, -6.0, 6.0};
    return impulseAtDb(c == 0 ? levels[r] : 0.0);
  });
  const auto [lower, upper] = impl().getMagnitudeResponseEnvelope(0, 64, 0.0F, &rows.system);
  ASSERT_EQ(lower.xValues.size(), 64);
  EXPECT_EQ(lower.xValues, upper.xValues);
  expectAllNear(lower.yValues, -6.0);
  expectAllNear(upper.yValues, 6.0);
  EXPECT_EQ(lower.peakIndex, -1);
  EXPECT_EQ(upper.maxAbsIndex, -1);

  // One row: two identical curves.
  HandSystem single(1, 1, 48000, [](int, int) { return impulseAtDb(-2.0); });
  const auto [low, high] = impl().getMagnitudeResponseEnvelope(0, 64, 0.0F, &single.system);
  EXPECT_EQ(low.yValues, high.yValues);
  expectAllNear(low.yValues, -2.0);
}

TEST_F(DesignTest, TheImpulseResponseCoversTheLengthAtLeast100MsPastThePeakAndNoMore) {
  // 20000 samples at 48 kHz peaking at sample 1000.
  HandSystem element(2, 1, 48000, [](int, int) {
    std::vector<float> s(20000, 0.001F);
    s[1000] = 0.8F;
    return s;
  });
  // With 960 samples before time zero at 48 kHz, x[0] is -960/48 = -20 ms, and each step is 1/48
  // ms.
  FilterDesignTestAccess::setImpulseTimeOrigin(960);
  const struct {
    int length;
    qsizetype points;
  } cases[] = {{200, 9600}, {0, 1000 + 4800}, {1000, 20000}, {-50, 5800}};
  for (const auto &c : cases) {
    const PlotData curve = impl().getImpulseResponse(0, c.length, &element.system);
    ASSERT_EQ(curve.xValues.size(), c.points) << c.length;
    ASSERT_EQ(curve.yValues.size(), c.points);
    EXPECT_EQ(curve.peakIndex, 1000);
    EXPECT_EQ(curve.maxAbsIndex, -1);
    EXPECT_DOUBLE_EQ(curve.xValues[0], -20.0);
    EXPECT_DOUBLE_EQ(curve.xValues[960], 0.0);
    EXPECT_DOUBLE_EQ(curve.xValues[1], -20.0 + 1.0 / 48.0);
    EXPECT_FLOAT_EQ(float(curve.yValues[1000]), 0.8F);
  }
  // A response without samples keeps its peak index; one without a rate has no time axis.
  HandSystem empty(1, 1, 48000, [](int, int) { return std::vector<float>(); });
  const PlotData none = impl().getImpulseResponse(0, 200, &empty.system);
  EXPECT_TRUE(none.xValues.isEmpty());
  EXPECT_EQ(none.peakIndex, 0);
  HandSystem noRate(1, 1, 0, [](int, int) { return impulseAtDb(0, 5); });
  const PlotData untimed = impl().getImpulseResponse(0, 200, &noRate.system);
  EXPECT_TRUE(untimed.xValues.isEmpty());
  EXPECT_EQ(untimed.peakIndex, 5);
}

// ---- Getters against engine designs
// --------------------------------------------------------------

namespace {

// required is the state below which a getter logs a state warning. madeAt is the state from which
// it returns a curve rather than an empty one.
struct GetterCase {
  const char *label;
  std::function<bool(const brel::FilterDesign &)> call; // true: a curve came back
  int required;
  int madeAt; // the state from which the engine holds the result
};

std::vector<GetterCase> kestroGetters() {
  using D = const brel::FilterDesign &;
  const auto some = [](const PlotData &c) { return !c.xValues.isEmpty(); };
  const auto band = [some](const std::pair<PlotData, PlotData> &p) {
    return some(p.first) && some(p.second);
  };
  return {
      {"measured", [some](D d) { return some(d.getMeasuredResponse(0, 64, 0.0F)); }, 4, 0},
      {"measured envelope",
       [band](D d) { return band(d.getMeasuredResponseEnvelope(0, 64, 0.0F)); }, 4, 0},
      {"measured impulse", [some](D d) { return some(d.getMeasuredImpulseResponse(0, 10).first); },
       4, 0},
      {"kestro", [some](D d) { return some(d.getKestroResponse(0, 64, 0.0F)); }, 10, 10},
      {"kestro envelope", [band](D d) { return band(d.getKestroResponseEnvelope(0, 64, 0.0F)); },
       10, 10},
      {"kestro impulse", [some](D d) { return some(d.getKestroImpulseResponse(0, 10)); }, 10, 10},
      {"bass management", [some](D d) { return some(d.getBassManagementResponse(0, 64)); }, 12, 12},
      {"bass management envelope",
       [band](D d) { return band(d.getBassManagementResponseEnvelope(0, 64)); }, 12, 12},
      {"bass management impulse",
       [some](D d) { return some(d.getBassManagementImpulseResponse(0, 10)); }, 10, 12},
      {"bass control", [some](D d) { return some(d.getBassControlResponse(0, 64)); }, 18, 18},
      {"bass control envelope",
       [band](D d) { return band(d.getBassControlResponseEnvelope(0, 64)); }, 18, 18},
      {"bass control impulse", [some](D d) { return some(d.getBassControlImpulseResponse(0, 10)); },
       18, 18},
  };
}

// Holds a standard design at the state; 11 is bass management still running.
void holdKestro(int state) {
  if (state != 11) {
    tamsel::test::holdDesign(Technology::Kestro, state);
    return;
  }
  // Gate and delay keep the bm_initialize started below running, so the engine reports state 11
  // until it is released.
  tamsel::test::holdDesign(Technology::Kestro, 10);
  // Long enough that a loaded machine still finds it running.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold", "delays": {"bm_initialize": 600000}})"),
            BREL_SUCCESS);
  const int32_t groups[] = {1};
  const int32_t crossovers[] = {80};
  brel_bm_params bass{};
  bass.count = 1;
  bass.group_ids = groups;
  bass.crossovers = crossovers;
  bass.type = 3;
  brel_filter_design *handle = FilterDesignTestAccess::handle();
  ASSERT_EQ(brel_design_bm_initialize(handle, &bass), BREL_SUCCESS);
  ASSERT_EQ(brel_design_state(handle), 11);
}

} // namespace

TEST_F(DesignTest, GettersLogAStateBelowTheirOwnAndAnswerWhatTheEngineHolds) {
  // Traced: at state 4, the kestro getter logs "Unexpected filter design state 4 (expected: 10)".
  // At 11, the bass management impulse logs nothing because 11 is at least 10, yet returns empty
  // because its result only exists from 12.
  for (int state : {4, 10, 11, 12, 18}) {
    holdKestro(state);
    for (const GetterCase &getter : kestroGetters()) {
      clearLog();
      bool curve = false;
      EXPECT_NO_THROW(curve = getter.call(*design)) << getter.label << " at " << state;
      EXPECT_EQ(capture.containing(stateLog).size(), state < getter.required ? 1U : 0U)
          << getter.label << " at " << state;
      if (state < getter.required) {
        EXPECT_TRUE(capture.contains("Unexpected filter design state " + std::to_string(state) +
                                     " (expected: " + std::to_string(getter.required) + ")"));
      }
      // A result the engine has not made is an empty curve, not an error.
      EXPECT_EQ(curve, state >= getter.madeAt) << getter.label << " at " << state;
    }
    // The delay is removed and the held step released, so the running job can end before the
    // design is destroyed.
    ASSERT_EQ(brel_test_design_controls(R"({"delays": {"bm_initialize": 0}})"), BREL_SUCCESS);
    brel_test_release_step();
    design->destroy();
  }
}

TEST_F(DesignTest, MeasuredCurvesComeFromTheMeasuredSystemOfEitherTechnology) {
  // Two positions of two channels; channel 1 peaks later than channel 0.
  measurement = tamsel::test::craftedMeasurement(
      48000, {{impulseAtDb(0.0, 30, 4096), impulseAtDb(-6.0, 90, 4096)},
              {impulseAtDb(-12.0, 30, 4096), impulseAtDb(-6.0, 90, 4096)}});
  for (Technology::Type technology : {Technology::Kestro, Technology::Veltra}) {
    tamsel::test::holdDesign(technology, technology == Technology::Veltra ? 400 : 4, measurement);
    impl().updateImpulseTimeOrigin(); // as the completed preprocessing does
    brel_test_clear_calls();
    clearLog();
    // Both positions of channel 1 are at -6 dB, so its mean is -6.
    expectAllNear(design->getMeasuredResponse(1, 128, 0.0F).yValues, -6.0);
    // Positions at 0 and -12 dB average as power.
    expectAllNear(design->getMeasuredResponse(0, 128, 0.0F).yValues,
                  10.0 * std::log10((1.0 + std::pow(10.0, -1.2)) / 2.0));
    const auto [lower, upper] = design->getMeasuredResponseEnvelope(0, 128, 0.0F);
    expectAllNear(lower.yValues, -12.0);
    expectAllNear(upper.yValues, 0.0);
    // The impulse responses share one time axis with the earliest peak at 0 ms.
    const auto [impulse, peak] = design->getMeasuredImpulseResponse(1, 200);
    EXPECT_EQ(peak, 90);
    EXPECT_EQ(impulse.peakIndex, 90);
    ASSERT_EQ(impulse.xValues.size(), 4096);
    // The earliest peak, sample 30, is time zero. Sample 90 is 60 samples later, and 60/48 = 1.25
    // ms.
    EXPECT_DOUBLE_EQ(impulse.xValues[30], 0.0);
    EXPECT_DOUBLE_EQ(impulse.xValues[90], 1.25);
    EXPECT_THROW(design->getMeasuredResponse(2, 128, 0.0F), FilterDesignError::Code);
    EXPECT_FALSE(capture.contains(stateLog)) << technology;
    // Details read under the measured-system operation, once per getter.
    const auto details = engineCalls("brel_design_details");
    // Five getters ran: two responses, the envelope, the impulse response and the refused channel
    // 2. Each read the details once.
    EXPECT_EQ(details.size(), 5U);
    EXPECT_TRUE(capture.loggedBy("getMeasuredSystem", "brel_design_details"));
    design->destroy();
  }
}

TEST_F(DesignTest, DetailsTheEngineRefusesAreThrownByEveryGetter) {
  holdKestro(18);
  // Every getter at state 18 must pass on the forced BadStateError from the details read, without
  // reaching any dsp function.
  for (const GetterCase &getter : kestroGetters()) {
    brel_test_force_result("brel_design_details", BREL_BAD_STATE_ERROR, 1);
    try {
      getter.call(*design);
      ADD_FAILURE() << getter.label << " answered";
    } catch (BrelResult::Code code) {
      EXPECT_EQ(code, BrelResult::BadStateError) << getter.label;
    }
  }
  EXPECT_TRUE(engineCalls("brel_dsp_").empty());
}

// ---- Averaged measurements ----------------------------------------------------------------------

TEST_F(DesignTest, AveragingSeveralChannelsTakesTheMeanAmplitudeAndOneChannelStaysAsItIs) {
  // Traced: channels 1 and 0 have amplitudes of about 0.5 and 1. Their mean is 0.75, which is
  // 20·log10(0.75) ≈ -2.50 dB at every frequency.
  measurement = tamsel::test::craftedMeasurement(
      44100, {{impulseAtDb(0.0), impulseAtDb(-6.02), impulseAtDb(-20.0)}});
  for (Technology::Type technology : {Technology::Kestro, Technology::Veltra}) {
    tamsel::test::holdDesign(technology, technology == Technology::Veltra ? 200 : 2, measurement);
    brel_filter_design *handle = FilterDesignTestAccess::handle();
    brel_test_clear_calls();

    const auto pair = brel::AveragedMeasurement::create(handle, {1, 0}, 44100);
    EXPECT_EQ(pair->measurementData.count, 2048);
    EXPECT_EQ(pair->measurementData.sample_rate, 44100);
    EXPECT_EQ(pair->measurementData.frequencies, pair->frequencies.data());
    EXPECT_EQ(pair->measurementData.levels, pair->levels.data());
    for (float level : pair->levels)
      ASSERT_NEAR(level, -2.50, 0.01);
    EXPECT_GT(pair->frequencies[2047], pair->frequencies[0]);
    // The top frequency is half the 44100 Hz rate.
    EXPECT_NEAR(pair->frequencies[2047], 22050.0F, 1.0F);
    const auto calls = engineCalls("brel_");
    ASSERT_EQ(functionNames(calls),
              (std::vector<std::string>{"brel_design_details", "brel_dsp_averagespectrum",
                                        "brel_dsp_averagespectrum"}));
    // The channels were requested as {1, 0}, yet the spectra are taken for channel 0 first, then
    // channel 1.
    EXPECT_EQ(calls[1].arguments["channel"], 0);
    EXPECT_EQ(calls[2].arguments["channel"], 1);
    EXPECT_EQ(calls[1].arguments["spectrum"]["rate"], 44100);

    // One channel is the engine's own average, not a round trip through amplitudes.
    const auto single = brel::AveragedMeasurement::create(handle, {2}, 44100);
    brel::SpectrumBuffer direct(2048, 44100);
    const brel::UnionDetails details(handle, technology == Technology::Veltra ? 1 : 0);
    ASSERT_EQ(brel_dsp_averagespectrum(&direct.spectrum, details.system, 2), BREL_SUCCESS);
    // For one channel, the levels and frequencies must match the engine's own average exactly.
    EXPECT_TRUE(std::equal(direct.levels.begin(), direct.levels.end(), single->levels.begin()));
    EXPECT_TRUE(std::equal(direct.frequencies.begin(), direct.frequencies.end(),
                           single->frequencies.begin()));
    design->destroy();
  }
}

TEST_F(DesignTest, AnAveragedMeasurementNeedsChannelsAndAnEngineThatAnswers) {
  create();
  brel_filter_design *handle = FilterDesignTestAccess::handle();
  brel_test_clear_calls();
  // An empty channel list is refused with invalid_argument before any engine call.
  EXPECT_THROW(brel::AveragedMeasurement::create(handle, {}, 48000), std::invalid_argument);
  EXPECT_TRUE(engineCalls("brel_").empty());
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  EXPECT_THROW(brel::AveragedMeasurement::create(handle, {0}, 48000), BrelResult::Code);
  // A failing second channel leaves nothing behind.
  brel_test_force_result("brel_dsp_averagespectrum", BREL_INVALID_ARGUMENT, 1);
  try {
    brel::AveragedMeasurement::create(handle, {0, 1}, 48000);
    FAIL() << "a refused spectrum was not thrown";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::InvalidArgument);
  }
  // Channel 99 also comes back as a thrown BrelResult::Code.
  EXPECT_THROW(brel::AveragedMeasurement::create(handle, {0, 99}, 48000), BrelResult::Code);
}
