// Targets of a design: defaults from the engine's details, correction limits,
// plotted and combined targets, shelf targets and crossover curves.
#include "DesignTestSupport.h"

#include "wrappers/device/Device.h"

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace design_testing;
using brel::DeviceTestAccess;
using brel::FilterDesignTestAccess;
using tamsel::test::craftedMeasurement;
using tamsel::test::scriptDetails;

namespace {

// Two to the power one-eighth, about 1.0905. Expected curtains move the support edges outward by
// this factor, and blend limits move inward by it: 40 / f = 36.68 and 10 * f = 10.905.
const float f = std::sqrt(std::pow(2.0F, 0.25F));

// A unit impulse, 256 samples long unless another length is given; every channel of the crafted
// measurements below is this same signal.
std::vector<float> impulse(size_t length = 256) {
  std::vector<float> s(length, 0.0F);
  s[0] = 1.0F;
  return s;
}

// A standard design of `channels` channels measured at one position at this rate.
std::shared_ptr<brel::SerialisedObject> measuredAt(int rate, int channels = 3) {
  // One measurement position whose channel list holds `channels` copies of the impulse.
  return craftedMeasurement(rate, {std::vector<std::vector<float>>(size_t(channels), impulse())});
}

// Builds break points from the limits and the two lists, moving the lists in; nothing here makes
// the two lists the same length.
brel::BreakPoints target(float low, float high, std::vector<float> frequencies,
                         std::vector<float> gains) {
  brel::BreakPoints points;
  points.lowLimitHz = low;
  points.highLimitHz = high;
  points.frequencies = std::move(frequencies);
  points.gains = std::move(gains);
  return points;
}

// Passes only if the call throws FilterDesignError::Code equal to ChannelIndexOutOfBounds. A
// normal return is reported as a failure naming `what`, and any other exception type is not caught
// here.
template <typename Call> void expectOutOfBounds(Call call, const std::string &what) {
  try {
    call();
    ADD_FAILURE() << what << " answered";
  } catch (FilterDesignError::Code code) {
    EXPECT_EQ(code, FilterDesignError::ChannelIndexOutOfBounds) << what;
  }
}

} // namespace

// ---- Correction limits -------------------------------------------------------------------------

TEST_F(DesignTest, GroupCurtainsAreTheCommonRangeWidenedToHalfAnOctaveOrTheirMean) {
  // The second argument is the state the design is held in; a later test's logged state check
  // shows that 4 is the state the default getters expect.
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000));
  // Worked cases at 48000 Hz. "one" is channel 0 alone, so 40 / f = 36.68 and 200 * f = 218.10.
  // "two" takes the common range, the highest low 60 and the lowest high 200, giving 55.02 and
  // 218.10. "narrow" (100 to 110) centres on their geometric mean 104.88, halved to 52.44 and
  // doubled to 209.76. "apart" has no common range, since its low 1000 lies above its high 100,
  // and both curtains become the fourth root of 20 * 1000 * 100 * 2000 = 251.49.
  const struct {
    const char *label;
    const char *supports;
    std::set<int> channels;
    float low, high;
  } cases[] = {
      {"apart",
       R"({"supportLow": [20, 1000, 0], "supportHigh": [100, 2000, 0]})",
       {0, 1},
       251.49F,
       251.49F},
      {"narrow",
       R"({"supportLow": [100, 0, 0], "supportHigh": [110, 0, 0]})",
       {0},
       52.44F,
       209.76F},
      {"one", R"({"supportLow": [40, 60, 0], "supportHigh": [200, 300, 0]})", {0}, 36.68F, 218.10F},
      {"two",
       R"({"supportLow": [40, 60, 0], "supportHigh": [200, 300, 0]})",
       {0, 1},
       55.02F,
       218.10F},
  };
  for (const auto &c : cases) {
    scriptDetails(c.supports);
    // Clearing first makes the details count cover only this query: one call per channel in the
    // group, plus one more in the case labelled "narrow".
    brel_test_clear_calls();
    const auto [low, high] = design->defaultCurtainsForGroup(c.channels);
    EXPECT_NEAR(low, c.low, 0.01F) << c.label;
    EXPECT_NEAR(high, c.high, 0.01F) << c.label;
    // The union details once per channel.
    EXPECT_EQ(engineCalls("brel_design_details").size(), c.channels.size() + (c.label[0] == 'n'))
        << c.label;
  }
  scriptDetails(R"({"supportLow": [40, 60, 0], "supportHigh": [200, 300, 0]})");
  // A single channel's curtains are compared exactly, so they must come from the same float steps
  // as 60 / f and f * 300.
  const auto [low, high] = design->defaultCurtains(1);
  EXPECT_EQ(low, 60.0F / f);
  EXPECT_EQ(high, f * 300.0F);

  brel_test_clear_calls();
  // An empty group answers 100 Hz for both curtains without asking the engine anything.
  EXPECT_EQ(design->defaultCurtainsForGroup({}), std::make_pair(100.0F, 100.0F));
  EXPECT_TRUE(engineCalls("brel_").empty());
  // With three measured channels, -1 and 3 lie just outside both ends of the valid indices, both
  // for a single channel and for a group holding one.
  for (int channel : {-1, 3}) {
    expectOutOfBounds([&] { design->defaultCurtains(channel); }, "curtains");
    expectOutOfBounds([&] { design->defaultCurtainsForGroup({0, channel}); }, "group curtains");
  }
  // The count 1 makes only the next details call fail; unlike the target defaults, curtains pass
  // the engine's refusal on as a thrown BrelResult::Code.
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  EXPECT_THROW(design->defaultCurtainsForGroup({0}), BrelResult::Code);
}

TEST_F(DesignTest, ANarrowRangeHighUpStopsAtHalfTheDesignRate) {
  // Support runs from 15000 to 16000 Hz: the upper curtain is capped at half of 48000, and the
  // lower lies half an octave under that cap, 24000 / sqrt(2) = 16970.6.
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000, 1));
  scriptDetails(R"({"supportLow": [15000], "supportHigh": [16000]})");
  const auto [low, high] = design->defaultCurtainsForGroup({0});
  EXPECT_EQ(high, 24000.0F);
  EXPECT_EQ(low, 24000.0F / std::sqrt(2.0F));
}

TEST_F(DesignTest, MultiSpeakerCurtainsCountTheChannelEntries) {
  // In this technology the number of channelInputs entries, here two, bounds the channel index,
  // not the three measured channels.
  tamsel::test::holdDesign(Technology::Veltra, 400, measuredAt(48000));
  scriptDetails(R"({"channelInputs": [2, 0], "supportLow": [40, 60], "supportHigh": [200, 300]})");
  EXPECT_EQ(design->defaultCurtains(1), std::make_pair(60.0F / f, f * 300.0F));
  expectOutOfBounds([&] { design->defaultCurtains(2); }, "a third channel entry");
}

// ---- Defaults from the details ------------------------------------------------------------------

TEST_F(DesignTest, DefaultCrossoversAreWholeHertzBetween20AndTheDevicesMaximum) {
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000));
  // Cases: 80.7 drops to whole hertz, 80; 15 is raised to 20; 200 is capped by a device maximum of
  // 150.9 and then dropped to 150; without a connected device the answer is 0.
  const struct {
    float proposed;
    std::optional<float> maximum;
    float expected;
  } cases[] = {{80.7F, 150.0F, 80.0F},
               {15.0F, 150.0F, 20.0F},
               {200.0F, 150.9F, 150.0F},
               {80.7F, std::nullopt, 0.0F}};
  for (const auto &c : cases) {
    if (c.maximum) {
      DeviceTestAccess::setNumSpeakers(3);
      DeviceTestAccess::data().crossoverMax = *c.maximum;
    } else {
      DeviceTestAccess::disconnect();
    }
    // std::to_string prints six decimals, so 80.7F becomes a plain JSON number in speaker 1's
    // slot.
    scriptDetails(R"({"crossovers": [0, )" + std::to_string(c.proposed) + ", 0]}");
    EXPECT_EQ(design->getDefaultCrossover(1), c.expected) << c.proposed;
  }
  DeviceTestAccess::disconnect();
  // With three measured channels, speaker 3 is one past the end.
  expectOutOfBounds([&] { design->getDefaultCrossover(3); }, "speaker 3");
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  EXPECT_THROW(design->getDefaultCrossover(0), BrelResult::Code);
  // Without a design there is no default to raise the lowest crossover.
  design->destroy();
  EXPECT_EQ(design->getDefaultCrossover(0), 20.0F);
}

TEST_F(DesignTest, StandardDefaultsComeFromTheSpeakersEntries) {
  // Below preprocessing the engine is asked all the same.
  tamsel::test::holdDesign(Technology::Kestro, 2, measuredAt(48000));
  brel_test_clear_calls();
  // In state 2 each getter logs the state mismatch once and still queries details, so two getters
  // give two messages and two calls.
  design->getDefaultTargetKestro(0);
  design->getDefaultShelfyTargetKestro(0);
  EXPECT_EQ(count("Unexpected filter design state 2 (expected: 4)"), 2);
  EXPECT_EQ(engineCalls("brel_design_details").size(), 2U);
  design->destroy();

  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000));
  scriptDetails(R"({"supportLow": [30, 40, 50], "supportHigh": [1000, 2000, 3000],
                    "targets": [[], {"frequencies": [100, 400], "gains": [2, -1]}, []],
                    "shelves": [[0, 0], [3, -1.5], [0, 0]]})");
  // Speaker 1 reads index 1 of each list: support 40 to 2000 widened by f, target points at 100
  // and 400 Hz, and shelves 3 and -1.5.
  const brel::BreakPoints points = design->getDefaultTargetKestro(1);
  EXPECT_EQ(points.lowLimitHz, 40.0F / f);
  EXPECT_EQ(points.highLimitHz, f * 2000.0F);
  EXPECT_EQ(points.frequencies, (std::vector<float>{100.0F, 400.0F}));
  EXPECT_EQ(points.gains, (std::vector<float>{2.0F, -1.0F}));
  EXPECT_EQ(design->getDefaultShelfyTargetKestro(1), std::make_pair(3.0F, -1.5F));

  // An unknown speaker or a refusal: 10 Hz to 22000 Hz without points, no shelves.
  for (int speaker : {-1, 3}) {
    // -1 and 3 fall outside the three-entry lists; the fallback target and zero shelves are
    // returned instead of a throw.
    const brel::BreakPoints fallback = design->getDefaultTargetKestro(speaker);
    EXPECT_EQ(fallback.lowLimitHz, 10.0F);
    EXPECT_EQ(fallback.highLimitHz, 22000.0F);
    EXPECT_TRUE(fallback.frequencies.empty());
    EXPECT_EQ(design->getDefaultShelfyTargetKestro(speaker), std::make_pair(0.0F, 0.0F));
  }
  // Two forced failures, one for each getter below; both refusals give the fallback rather than an
  // exception.
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 2);
  EXPECT_TRUE(design->getDefaultTargetKestro(1).frequencies.empty());
  EXPECT_EQ(design->getDefaultShelfyTargetKestro(1), std::make_pair(0.0F, 0.0F));
}

TEST_F(DesignTest, MultiSpeakerDefaultsTakeTheFirstChannelServingTheInput) {
  DeviceTestAccess::setNumSpeakers(4);
  tamsel::test::holdDesign(Technology::Veltra, 400, measuredAt(48000, 4));
  scriptDetails(R"({"channelInputs": [2, 1, 1], "supportLow": [30, 40, 50],
                    "supportHigh": [300, 400, 500],
                    "targets": [[], {"frequencies": [100], "gains": [4]}, [], []],
                    "shelves": [[0, 0], [2, 1], [0, 0], [5, 5]],
                    "defaultSupportLow": [10, 20, 30, 40], "defaultSupportHigh": [90, 80, 70, 60],
                    "fsisoMax": 120})");
  // Input 1 is served by channels 1 and 2 (channelInputs [2, 1, 1]); the first of them, channel 1,
  // supplies support 40 to 400 and the single target point.
  const brel::BreakPoints points = design->getDefaultTargetVmx(1);
  EXPECT_EQ(points.lowLimitHz, 40.0F / f);
  EXPECT_EQ(points.highLimitHz, f * 400.0F);
  EXPECT_EQ(points.frequencies, (std::vector<float>{100.0F}));
  // Shelves and default support ranges are read by input index: input 3 has no channel yet gets
  // shelves[3], and input 2 gets defaultSupportLow[2] = 30 and defaultSupportHigh[2] = 70.
  EXPECT_EQ(design->getDefaultShelfyTargetVmx(3), std::make_pair(5.0F, 5.0F));
  EXPECT_EQ(design->getDefaultSpeakerSupportRange(2), std::make_pair(30.0F, 70.0F));
  EXPECT_EQ(design->getFsisoMax(), 120.0F);

  // Input 0 feeds no channel; input 4 is not the device's.
  for (int input : {0, 4, -1}) {
    const brel::BreakPoints fallback = design->getDefaultTargetVmx(input);
    EXPECT_EQ(fallback.lowLimitHz, 10.0F) << input;
    EXPECT_EQ(fallback.highLimitHz, 22000.0F) << input;
  }
  // Past the device's four inputs, shelves fall back to zeros, while the support range throws out
  // of bounds.
  EXPECT_EQ(design->getDefaultShelfyTargetVmx(4), std::make_pair(0.0F, 0.0F));
  expectOutOfBounds([&] { design->getDefaultSpeakerSupportRange(4); }, "input 4");
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  // A refused details call gives an FSiso maximum of 150, but a refused support range is thrown.
  EXPECT_EQ(design->getFsisoMax(), 150.0F);
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  EXPECT_THROW(design->getDefaultSpeakerSupportRange(1), BrelResult::Code);

  // Before preprocessing the engine has no ranges.
  design->destroy();
  // State 200 is before preprocessing, and there the support range is (0, 0).
  tamsel::test::holdDesign(Technology::Veltra, 200, measuredAt(48000));
  EXPECT_EQ(design->getDefaultSpeakerSupportRange(1), std::make_pair(0.0F, 0.0F));
  // A standard design never asks for the FSiso maximum.
  design->destroy();
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000));
  brel_test_clear_calls();
  // For this technology the FSiso maximum is 150 without any details call.
  EXPECT_EQ(design->getFsisoMax(), 150.0F);
  EXPECT_TRUE(engineCalls("brel_design_details").empty());
  DeviceTestAccess::disconnect();
}

// A design measured with two of the device's four speakers has two inputs: the device's
// others get no defaults and nothing is read past the engine's per-input lists.
TEST_F(DesignTest, InputsTheDesignLacksGetNoDefaults) {
  DeviceTestAccess::setNumSpeakers(4);
  tamsel::test::holdDesign(Technology::Veltra, 400, measuredAt(48000, 2));
  // channelInputs maps channel 2 to input 3, yet only the design's two inputs (two measured
  // channels, two shelf and support entries) get defaults. Inputs 2 and 3 give zeros and the 10 Hz
  // fallback.
  scriptDetails(R"({"channelInputs": [0, 1, 3], "supportLow": [30, 40, 50],
                    "supportHigh": [300, 400, 500], "shelves": [[1, 2], [3, 4]],
                    "defaultSupportLow": [10, 20], "defaultSupportHigh": [90, 80]})");
  EXPECT_EQ(design->getDefaultShelfyTargetVmx(1), std::make_pair(3.0F, 4.0F));
  EXPECT_EQ(design->getDefaultSpeakerSupportRange(1), std::make_pair(20.0F, 80.0F));
  for (int input : {2, 3}) {
    EXPECT_EQ(design->getDefaultShelfyTargetVmx(input), std::make_pair(0.0F, 0.0F)) << input;
    EXPECT_EQ(design->getDefaultSpeakerSupportRange(input), std::make_pair(0.0F, 0.0F)) << input;
    EXPECT_EQ(design->getDefaultTargetVmx(input).lowLimitHz, 10.0F) << input;
  }
  DeviceTestAccess::disconnect();
}

// ---- Plotted and combined targets ---------------------------------------------------------------

TEST_F(DesignTest, APlottedTargetBlendsIntoTheSetsAveragedMeasurementInsideItsCutoffs) {
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(44100));
  const brel::BreakPoints points = target(10.0F, 22000.0F, {100.0F, 1000.0F}, {3.0F, -3.0F});
  brel_test_clear_calls();
  // Channels 0 and 2 with limits 10 and 22000 at 44100 Hz. The blend runs from 10 * f = 10.905 to
  // 22000 / f = 20174.09 over 2048-bin target and measurement spectra, with both break points
  // passed, after two averaging calls for the two-channel set.
  const PlotData curve = design->plottableTargetCurve({0, 2}, points, false);
  EXPECT_EQ(curve.xValues.size(), 2048);
  auto blends = engineCalls("brel_dsp_effective_target");
  ASSERT_EQ(blends.size(), 1U);
  EXPECT_NEAR(blends[0].arguments["low"].get<double>(), 10.905, 0.001);
  EXPECT_NEAR(blends[0].arguments["high"].get<double>(), 20174.09, 0.01);
  EXPECT_EQ(blends[0].arguments["transition"], 0.25);
  EXPECT_EQ(blends[0].arguments["target"], json({{"count", 2048}, {"rate", 44100}}));
  EXPECT_EQ(blends[0].arguments["measurement"], json({{"count", 2048}, {"rate", 44100}}));
  EXPECT_EQ(blends[0].arguments["points"], 2);
  EXPECT_EQ(engineCalls("brel_dsp_averagespectrum").size(), 2U);

  // The same set again reuses its average; full low range starts at 10 Hz.
  brel_test_clear_calls();
  // The same set in another order needs no averaging, so the kept average is matched by set, not
  // by order; the true flag keeps the low limit at 10 Hz instead of 10 * f.
  design->plottableTargetCurve({2, 0}, points, true);
  EXPECT_TRUE(engineCalls("brel_dsp_averagespectrum").empty());
  blends = engineCalls("brel_dsp_effective_target");
  ASSERT_EQ(blends.size(), 1U);
  EXPECT_EQ(blends[0].arguments["low"], 10.0);

  // A high limit above half the rate is cut there.
  brel_test_clear_calls();
  // A 30000 Hz limit is cut to 22050, half of 44100, with no f factor applied.
  design->plottableTargetCurve({0}, target(100.0F, 30000.0F, {100.0F}, {0.0F}), false);
  EXPECT_EQ(engineCalls("brel_dsp_effective_target").at(0).arguments["high"], 22050.0);

  // No points, or an engine that refuses: an empty curve.
  EXPECT_TRUE(
      design->plottableTargetCurve({0}, target(10, 22000, {}, {}), false).xValues.isEmpty());
  // The forced refusal hits only the next blend, and the curve comes back empty instead of
  // throwing.
  brel_test_force_result("brel_dsp_effective_target", BREL_INVALID_ARGUMENT, 1);
  EXPECT_TRUE(design->plottableTargetCurve({0}, points, false).xValues.isEmpty());
}

TEST_F(DesignTest, AnEmptyChannelSetOnlyInterpolatesAndLeavesASuspendedDesignAlone) {
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(44100));
  // Reading the serialised data here is what later lets the suspended design resume.
  design->serialisedData(); // the blob a resume would use
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
  brel_test_clear_calls();
  // With no channels only the break points are interpolated, with no averaging and no resume; both
  // points at 6 dB make the middle bin read 6.
  const PlotData curve =
      design->plottableTargetCurve({}, target(10, 22000, {100.0F, 1000.0F}, {6.0F, 6.0F}), false);
  EXPECT_EQ(curve.xValues.size(), 2048);
  EXPECT_NEAR(curve.yValues[1024], 6.0, 0.01);
  const auto calls = functionNames(engineCalls("brel_"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "brel_dsp_interpolate"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "brel_design_resume"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "brel_dsp_averagespectrum"), 0);

  // A channel set resumes the design first.
  design->plottableTargetCurve({0}, target(10, 22000, {100.0F}, {0.0F}), false);
  EXPECT_EQ(brel_test_call_total("brel_design_resume"), 1);
  // After the channel set's curve, the design stays resumed.
  EXPECT_FALSE(design->isSuspended());
}

TEST_F(DesignTest, ASuspendedDesignThatCannotResumeGivesAnEmptyTarget) {
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(44100));
  // No blob was read before the suspension: nothing to resume from.
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
  const brel::BreakPoints points = target(10, 22000, {100.0F}, {0.0F});
  // Without a stored blob no resume is attempted, and both curve kinds come back empty.
  EXPECT_TRUE(design->plottableTargetCurve({0}, points, false).xValues.isEmpty());
  EXPECT_TRUE(design->combinedTargetCurve({1}, points, {0}, points, 80.0F).xValues.isEmpty());
  EXPECT_EQ(brel_test_call_total("brel_design_resume"), 0);
}

TEST_F(DesignTest, ACombinedTargetGivesTheGroupTheBassTargetsLowLimit) {
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(48000));
  const brel::BreakPoints bass = target(20.0F, 200.0F, {30.0F}, {6.0F});
  const brel::BreakPoints group = target(80.0F, 18000.0F, {1000.0F}, {0.0F});
  brel_test_clear_calls();
  // Bass on channel 2, group on channels 0 and 1, crossover at 90 Hz. The group blend spans f * 20
  // = 21.81 (the bass low limit, not the group's 80) to 18000 / f = 16506, the bass blend ends at
  // 200 / f = 183.4, and one fourth-order join at 90 Hz yields 2048 bins at 48000.
  const PlotData curve = design->combinedTargetCurve({2}, bass, {0, 1}, group, 90.0F);
  EXPECT_EQ(curve.xValues.size(), 2048);
  const auto blends = engineCalls("brel_dsp_effective_target");
  ASSERT_EQ(blends.size(), 2U);
  // The group's own target first, from the bass target's low limit.
  EXPECT_NEAR(blends[0].arguments["low"].get<double>(), f * 20.0F, 1e-3);
  EXPECT_NEAR(blends[0].arguments["high"].get<double>(), 18000.0F / f, 1e-2);
  EXPECT_NEAR(blends[1].arguments["high"].get<double>(), 200.0F / f, 1e-3);
  const auto joins = engineCalls("brel_dsp_combined_target");
  ASSERT_EQ(joins.size(), 1U);
  EXPECT_EQ(joins[0].arguments["order"], 4);
  EXPECT_EQ(joins[0].arguments["crossover"], 90.0);
  EXPECT_EQ(joins[0].arguments["combined"], json({{"count", 2048}, {"rate", 48000}}));

  // Either target without points gives an empty curve, as does a refused join.
  EXPECT_TRUE(design->combinedTargetCurve({2}, target(20, 200, {}, {}), {0}, group, 90.0F)
                  .xValues.isEmpty());
  EXPECT_TRUE(design->combinedTargetCurve({2}, bass, {0}, target(80, 18000, {}, {}), 90.0F)
                  .xValues.isEmpty());
  brel_test_force_result("brel_dsp_combined_target", BREL_INVALID_ARGUMENT, 1);
  EXPECT_TRUE(design->combinedTargetCurve({2}, bass, {0}, group, 90.0F).xValues.isEmpty());
}

// ---- Shelves and crossovers ---------------------------------------------------------------------

TEST_F(DesignTest, ShelfTargetsHave32PointsBetween10And22000HzAtTheDesignRate) {
  // The rate of the newest shelf-target call, or -1 when none was logged.
  const auto rateOfLastShelfTarget = [] {
    const auto calls = engineCalls("brel_dsp_eq_get_target_curve");
    return calls.empty() ? -1 : calls.back().arguments["rate"].get<int>();
  };
  // Without a design: the device's rate, 44100 without a device.
  const brel::BreakPoints alone = design->shelvesToTarget(4.0F, -2.0F);
  EXPECT_EQ(rateOfLastShelfTarget(), 44100);
  DeviceTestAccess::setNumSpeakers(2);
  DeviceTestAccess::data().sampleRate = 32000;
  design->shelvesToTarget(4.0F, -2.0F);
  EXPECT_EQ(rateOfLastShelfTarget(), 32000);
  // With a measured design: the measurement's rate.
  tamsel::test::holdDesign(Technology::Kestro, 4, measuredAt(44100));
  const brel::BreakPoints points = design->shelvesToTarget(4.0F, -2.0F);
  EXPECT_EQ(rateOfLastShelfTarget(), 44100);
  // The initialiser list is built before the loop, so the simple target's 96000 Hz call is the
  // newest one when checked afterwards. Each result spans 10 to 22000 Hz in 32 points, starting
  // near the low shelf gain and ending near the high one.
  for (const brel::BreakPoints &shelves :
       {alone, points, brel::FilterDesign::shelvesToSimpleTarget(4.0F, -2.0F, 96000)}) {
    EXPECT_EQ(shelves.lowLimitHz, 10.0F);
    EXPECT_EQ(shelves.highLimitHz, 22000.0F);
    ASSERT_EQ(shelves.frequencies.size(), 32U);
    ASSERT_EQ(shelves.gains.size(), 32U);
    EXPECT_NEAR(shelves.gains.front(), 4.0F, 0.1F);
    EXPECT_NEAR(shelves.gains.back(), -2.0F, 0.1F);
  }
  EXPECT_EQ(rateOfLastShelfTarget(), 96000);
  brel_test_force_result("brel_dsp_eq_get_target_curve", BREL_INVALID_ARGUMENT, 1);
  // A refused shelf curve is thrown, not replaced by a fallback.
  EXPECT_THROW(design->shelvesToTarget(0.0F, 0.0F), BrelResult::Code);

  // The simple target is 2048 points at 48000 Hz whatever the device.
  const PlotData simple = brel::FilterDesign::simpleTargetCurveFromShelves(3.0F, 1.0F);
  ASSERT_EQ(simple.xValues.size(), 2048);
  EXPECT_NEAR(simple.xValues.back(), 24000.0, 1.0);
  EXPECT_NEAR(simple.yValues.front(), 3.0, 0.1);
  EXPECT_NEAR(simple.yValues.back(), 1.0, 0.1);
  DeviceTestAccess::disconnect();
}

TEST_F(DesignTest, ShelvesApplyToTheCommonLengthOfACurveAtTheDeviceRate) {
  DeviceTestAccess::setNumSpeakers(2);
  DeviceTestAccess::data().sampleRate = 48000;
  // Three frequencies but four values: the shelves apply to the common three, and the spectrum
  // handed to the engine has count 3 at the device's 48000 Hz.
  const PlotData curve({20.0, 1000.0, 15000.0}, {1.0, 1.0, 1.0, 1.0});
  brel_test_clear_calls();
  const PlotData shelved = brel::FilterDesign::applyShelvesToPlotData(curve, 6.0F, -4.0F);
  EXPECT_EQ(shelved.xValues, curve.xValues);
  ASSERT_EQ(shelved.yValues.size(), 3);
  // Gains add to the flat 1 dB: about 1 + 6 = 7 at 20 Hz, about 1 - 4 = -3 at 15000 Hz, and near 1
  // at 1000 Hz.
  EXPECT_NEAR(shelved.yValues[0], 7.0, 0.5);
  EXPECT_NEAR(shelved.yValues[1], 1.0, 1.0);
  EXPECT_NEAR(shelved.yValues[2], -3.0, 0.5);
  const auto calls = engineCalls("brel_dsp_eq_apply_to_spectrum");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].arguments["spectrum"], json({{"count", 3}, {"rate", 48000}}));
  // A refusal leaves the curve as the engine left it.
  brel_test_force_result("brel_dsp_eq_apply_to_spectrum", BREL_INVALID_ARGUMENT, 1);
  // After a refusal the values are the three ones of the common length, with no shelves applied.
  EXPECT_EQ(brel::FilterDesign::applyShelvesToPlotData(curve, 6.0F, -4.0F).yValues,
            (QList<double>{1.0, 1.0, 1.0}));
  // An empty curve stays empty.
  EXPECT_TRUE(brel::FilterDesign::applyShelvesToPlotData(PlotData(), 6.0F, 0.0F).xValues.isEmpty());
  DeviceTestAccess::disconnect();
}

TEST_F(DesignTest, CrossoverCurvesMeetAtTheCrossoverFrequency) {
  brel_test_clear_calls();
  // 80 Hz over 2048 bins at 44100 Hz, the rate checked below. Both curves share one frequency axis
  // and meet at about -6.02 dB at 80 Hz, which is 20 log10(0.5), with their far ends below -40.
  const auto [highPass, lowPass] = brel::FilterDesign::createCrossoverCurves(80.0F, 2048);
  ASSERT_EQ(highPass.xValues.size(), 2048);
  ASSERT_EQ(lowPass.xValues.size(), 2048);
  EXPECT_EQ(highPass.xValues, lowPass.xValues);
  EXPECT_NEAR(highPass.valueAt(80.0), -6.02, 0.2);
  EXPECT_NEAR(lowPass.valueAt(80.0), -6.02, 0.2);
  EXPECT_LT(highPass.yValues.front(), -40.0);
  EXPECT_LT(lowPass.yValues.back(), -40.0);
  const auto calls = engineCalls("brel_dsp_crossover");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].arguments["order"], 4);
  EXPECT_EQ(calls[0].arguments["highPass"], json({{"count", 2048}, {"rate", 44100}}));
  // A negative bin count ends in std::length_error.
  EXPECT_THROW(brel::FilterDesign::createCrossoverCurves(80.0F, -1), std::length_error);
  brel_test_force_result("brel_dsp_crossover", BREL_INVALID_ARGUMENT, 1);
  // The forced refusal of the crossover call is thrown as BrelResult::Code.
  EXPECT_THROW(brel::CreateCrossoverCurves(80.0F, 16), BrelResult::Code);
}

TEST(BreakPoints, TheRangeInsideTheLimitsStopsAtBothEnds) {
  const struct {
    std::vector<float> frequencies;
    std::pair<int, int> range;
  } cases[] = {
      {{20.0F, 50.0F, 100.0F, 200.0F}, {2, 2}},
      {{}, {0, -1}},
      {{300.0F}, {0, 0}},
      {{10.0F, 20.0F}, {2, 1}},
      {{60.0F, 70.0F, 149.0F}, {0, 2}},
  };
  for (const auto &c : cases) {
    // Limits 50 and 150. A point at exactly 50 lies outside, so the first case starts at index 2
    // (100) and stops before 200. An empty list gives (0, -1), points all below the low limit give
    // a first index one past the end, (2, 1), and a single point above the high limit gives (0,
    // 0).
    brel::BreakPoints points;
    points.lowLimitHz = 50.0F;
    points.highLimitHz = 150.0F;
    points.frequencies = c.frequencies;
    points.gains.assign(c.frequencies.size(), 0.0F);
    EXPECT_EQ(points.indexRangeInsideLimits(), c.range) << c.frequencies.size();
  }
}
