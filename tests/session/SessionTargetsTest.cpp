/*
 * Tests how a session builds and changes per-group targets, shelves, crossovers, curtains and
 * impulse-response peaks against a scripted device and engine. homeCinema describes the device,
 * engineDefaults scripts the engine's per-speaker support limits, targets and shelves, and
 * shortResponses supplies tiny impulse responses. holdDesign, followed by the preprocessCompleted
 * signal, makes the session rebuild its groups and responses. Each case starts from session() and
 * connectDevice, then checks stored values, clamped results and how many change signals fired.
 */
#include "LogCapture.h"
#include "SessionTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace tamsel::test;
using brel::DeviceTestAccess;
using brel::FilterDesignTestAccess;
using brel::SpeakerType;

namespace {

// Builds a target with the given limits and optional break points.
brel::BreakPoints curve(float low, float high, std::vector<float> f = {},
                        std::vector<float> g = {}) {
  brel::BreakPoints points;
  points.lowLimitHz = low;
  points.highLimitHz = high;
  points.frequencies = std::move(f);
  points.gains = std::move(g);
  return points;
}

// Front pair in device group 0, centre in 1, subwoofer in 2, and an input
// that feeds no speaker.
DeviceData homeCinema(int sampleRate = 48000) {
  // Four speakers and five inputs, so input 4 feeds no speaker; crossoverMax caps the crossover
  // cases at 150 Hz.
  DeviceData data;
  addSpeaker(data, QStringLiteral("L"), 0, 0);
  addSpeaker(data, QStringLiteral("R"), 1, 0);
  addSpeaker(data, QStringLiteral("C"), 2, 1);
  addSpeaker(data, QStringLiteral("Sub"), 3, 2, SpeakerType::Subwoofer);
  for (int i = 0; i < 5; ++i)
    addInput(data, QStringLiteral("In %1").arg(i));
  data.sampleRate = sampleRate;
  data.crossoverMax = 150.0F;
  data.bassControlSupported = true;
  return data;
}

// Every channel in a group of its own, as a group map that holds them all.
void ownGroups(SessionInfoBase &s) {
  for (int channel = 0; channel < s.numChannels(); ++channel)
    s.createGroup({channel}, -1);
}

// The engine's half-transition factor: curtains lie this far outside the
// support limits.
const float widening = std::sqrt(std::pow(2.0F, 0.25F));

// Support limits, default targets and shelves of the four speakers.
void engineDefaults() {
  // Indexed by speaker; speakers 1 and 3 have no default target points, and each shelves entry
  // pairs a bass value with a treble value.
  scriptDetails(R"({"supportLow": [25, 18, 40, 13000], "supportHigh": [20000, 19000, 21000, 22000],
                    "targets": [{"frequencies": [100], "gains": [3]}, [],
                                {"frequencies": [200], "gains": [1]}, []],
                    "shelves": [[15, -5], [0, 0], [2, 1], [6, 0.5]]})");
}

// Four short responses half a millisecond apart per sample, peaking at samples
// 1, 2 and 0, and a fourth without samples.
std::shared_ptr<brel::SerialisedObject> shortResponses() {
  // At 2000 samples per second each step is 0.5 ms, so a peak at sample 2 lies at 1.0 ms.
  return craftedMeasurement(
      2000, {{{0.1F, 0.9F, 0.2F, 0.0F}, {0.1F, 0.2F, 0.9F, 0.0F}, {0.9F, 0.1F, 0.2F, 0.0F}, {}}});
}

} // namespace

TEST(SessionTargets, PreprocessingRebuildsTheGroupsFromTheEngineDefaults) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema(32000));
  // A group set before preprocessing, which the rebuild is expected to replace with groups derived
  // from the device.
  s.createGroup({2, 3}, -1);
  s.setBcCalculated(true);
  engineDefaults();
  holdDesign(Technology::Kestro, 4, shortResponses());

  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  QSignalSpy bass(&s, &SessionInfoBase::bassShelfChanged);
  // The rebuild is expected to emit the mapping signal once with false, clear bcCalculated and
  // give five channels four groups.
  emit brel::FilterDesign::instance()->preprocessCompleted();

  ASSERT_EQ(mapping.count(), 1);
  EXPECT_FALSE(mapping.at(0).at(0).toBool());
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{-1, -1, 2, 3, 4}));
  EXPECT_EQ(s.numGroups(), 4);
  EXPECT_FALSE(s.isBcCalculated());

  const GroupInfo front = s.getGroupInfo(-1);
  EXPECT_EQ(front.targetDesignMode, TargetDesignMode::Shelves);
  // The narrower of the two speakers' ranges, widened, then limited by the rate.
  EXPECT_EQ(front.target.lowLimitHz, 25.0F / widening);
  EXPECT_EQ(front.target.highLimitHz, 16000.0F);
  EXPECT_EQ(front.target.frequencies, (std::vector<float>{100.0F}));
  EXPECT_EQ(front.bassShelf, 15.0F);
  EXPECT_EQ(front.crossoverFrequency, 75.0F);
  EXPECT_FALSE(front.inBassControl);
  // 16000 divided by the single-precision square root of two.
  const GroupInfo sub = s.getGroupInfo(3);
  EXPECT_EQ(sub.target.highLimitHz, 16000.0F);
  // The widened 13000 Hz limit, about 11921 Hz, would leave less than a factor of √2 below 16000,
  // so the low limit is 16000/√2.
  EXPECT_EQ(sub.target.lowLimitHz, 11313.708984375F);
  // The input without a speaker gets a default group in shelves mode.
  EXPECT_EQ(s.getGroupInfo(4).targetDesignMode, TargetDesignMode::Shelves);
  EXPECT_EQ(s.getGroupInfo(4).target.highLimitHz, 22000.0F);

  // Session shelves from the first channel's group, limited to their ranges.
  EXPECT_EQ(s.getBassShelf(), 12.0);
  EXPECT_EQ(s.getTrebleShelf(), -3.0);
  EXPECT_EQ(bass.count(), 1);

  ASSERT_EQ(s.getImpulseResponses().size(), 4U);
  // The fourth, empty response reports peak 0.
  EXPECT_EQ(s.getImpulsePeaks(), (std::vector<int>{1, 2, 0, 0}));
  EXPECT_DOUBLE_EQ(s.getPeakMs(1), 1.0);
}

// A device of four speakers and a design measured with two: the two it
// lacks keep no response and no limits of their own, with one warning, and
// the slot returns normally.
TEST(SessionTargets, PreprocessingSkipsSpeakersTheDesignLacks) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  tamsel::log::setLevel(tamsel::log::INFO);
  LogCapture log;
  holdDesign(Technology::Kestro, 4,
             craftedMeasurement(2000, {{{0.1F, 0.9F, 0.2F, 0.0F}, {0.1F, 0.2F, 0.9F, 0.0F}}}));

  EXPECT_NO_THROW(emit brel::FilterDesign::instance()->preprocessCompleted());

  ASSERT_EQ(s.getImpulseResponses().size(), 4U);
  // Only speakers 0 and 1 have responses in the design, so 2 and 3 stay empty and their peak time
  // is NaN.
  EXPECT_EQ(s.getImpulseResponses()[1].xValues.size(), 4);
  EXPECT_TRUE(s.getImpulseResponses()[2].xValues.isEmpty());
  EXPECT_TRUE(s.getImpulseResponses()[3].xValues.isEmpty());
  EXPECT_DOUBLE_EQ(s.getPeakMs(1), 1.0);
  EXPECT_TRUE(std::isnan(s.getPeakMs(3)));
  // Every channel has its group with a target; the front pair's limits are the engine's.
  for (int channel = 0; channel < s.numChannels(); ++channel)
    EXPECT_EQ(s.getGroupInfo(s.groupForChannel(channel)).targetDesignMode,
              TargetDesignMode::Shelves)
        << channel;
  EXPECT_GT(s.getGroupInfo(s.groupForChannel(0)).target.highLimitHz, 0.0F);
  // The two missing speakers produce a single warning naming both, not one per speaker.
  const auto warnings = log.containing("The design holds no data for speakers 2, 3");
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings.front().level, tamsel::log::WARNING);
}

TEST(SessionTargets, PreprocessingUnderBassControlRegroupsByDefaultGroups) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  holdDesign(Technology::Kestro, 4);
  s.setSelectedCorrection(Correction::BC_Upmix, false);
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  emit brel::FilterDesign::instance()->preprocessCompleted();
  // Selecting bass control before preprocessing makes the rebuild signal the mapping twice; the
  // subwoofer channel, 3, becomes the bass group.
  EXPECT_EQ(mapping.count(), 2);
  EXPECT_TRUE(s.isInBassControl(0));
  EXPECT_TRUE(s.isInBassControl(3));
  EXPECT_EQ(s.getBassGroupId(), 3);
}

TEST(SessionTargets, ShelvesAreLimitedAndSharedThroughTheBassGroup) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  ownGroups(s);
  QSignalSpy bass(&s, &SessionInfoBase::bassShelfChanged);
  // Bass shelves are held to 0 to 12 and treble shelves to -3 to 4.
  EXPECT_TRUE(s.setBassShelf(0, 15.0));
  EXPECT_EQ(s.bassShelfForGroup(0), 12.0);
  EXPECT_TRUE(s.setBassShelf(0, -2.0));
  EXPECT_EQ(s.bassShelfForGroup(0), 0.0);
  // A repeat of the stored value, a NaN and an unknown group are refused, so only the first two
  // calls emit.
  EXPECT_FALSE(s.setBassShelf(0, -2.0));
  EXPECT_FALSE(s.setBassShelf(0, std::nan("")));
  EXPECT_FALSE(s.setBassShelf(17, 3.0));
  EXPECT_EQ(bass.count(), 2);
  EXPECT_TRUE(s.setTrebleShelf(0, 9.0));
  EXPECT_EQ(s.trebleShelfForGroup(0), 4.0);
  EXPECT_TRUE(s.setTrebleShelf(0, -9.0));
  EXPECT_EQ(s.trebleShelfForGroup(0), -3.0);
  EXPECT_EQ(s.trebleShelfForGroup(17), 0.0);

  // Bass control: the front group's bass shelf is the subwoofer group's.
  s.createBassControlGroup({0, 1});
  s.createBassControlGroup({3});
  s.setSelectedCorrection(Correction::BC_Full, false);
  ASSERT_EQ(s.getBassGroupId(), 3);
  // With group 3 as the bass group under BC_Full, the front group's bass shelf is stored on group
  // 3, while treble shelves stay on their own groups.
  EXPECT_TRUE(s.setBassShelf(-1, 6.0));
  EXPECT_EQ(s.getGroupInfo(3).bassShelf, 6.0F);
  EXPECT_EQ(s.getGroupInfo(-1).bassShelf, 0.0F);
  EXPECT_EQ(s.bassShelfForGroup(-1), 6.0);
  EXPECT_TRUE(s.setTrebleShelf(-1, 2.0));
  EXPECT_EQ(s.getGroupInfo(-1).trebleShelf, 2.0F);
  EXPECT_EQ(s.getGroupInfo(3).trebleShelf, 0.0F);
}

TEST(SessionTargets, CrossoverIsTruncatedAndLimitedByTheDevice) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  s.createBassControlGroup({3});
  QSignalSpy crossover(&s, &SessionInfoBase::groupCrossoverFrequencyChanged);
  const std::vector<std::pair<float, float>> cases = {
      {10.7F, 20.0F}, {149.9F, 149.0F}, {300.0F, 150.0F}, {-4.0F, 20.0F}, {80.0F, 80.0F}};
  for (const auto &[requested, stored] : cases) {
    s.setGroupCrossoverFreq(3, requested);
    EXPECT_EQ(s.getGroupCrossoverFreq(3), stored) << requested;
  }
  // The first request leaves the initial 20 Hz as it was.
  EXPECT_EQ(crossover.count(), 4);
  // 80.4 truncates to the stored 80, so neither this nor the NaN emits.
  s.setGroupCrossoverFreq(3, 80.4F);
  s.setGroupCrossoverFreq(3, std::nanf(""));
  EXPECT_EQ(crossover.count(), 4);

  s.setBcCalculated(true);
  s.setGroupCrossoverFreq(3, 90.0F);
  // Changing a crossover drops the bass-control calculated flag.
  EXPECT_FALSE(s.isBcCalculated());
  EXPECT_EQ(s.getGroupCrossoverFreq(99), 0.0F);

  DeviceTestAccess::data().crossoverMax = 0.0F;
  s.setGroupCrossoverFreq(3, 60.0F);
  // A device maximum of zero pins the stored crossover to zero.
  EXPECT_EQ(s.getGroupCrossoverFreq(3), 0.0F);
}

TEST(SessionTargets, TargetModesAndCurves) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  ownGroups(s);
  s.setTargetDesignMode(0, TargetDesignMode::Controlpoints);
  QSignalSpy modes(&s, &SessionInfoBase::groupTargetDesignModeChanged);
  // Mode 4 is refused without a signal.
  s.setTargetDesignMode(1, 4);
  EXPECT_EQ(modes.count(), 0);
  s.setTargetDesignMode(SessionInfoBase::allGroupsIdValue, TargetDesignMode::Controlpoints);
  // Group 0 already uses control points, so setting all groups emits once for each of the others.
  EXPECT_EQ(modes.count(), s.numGroups() - 1);
  EXPECT_EQ(s.getTargetDesignMode(1), TargetDesignMode::Controlpoints);
  EXPECT_EQ(s.getTargetDesignMode(99), TargetDesignMode::Controlpoints);

  const brel::BreakPoints stored = curve(30.0F, 18000.0F, {100.0F, 5000.0F}, {2.0F, -1.0F});
  s.setTargetCurve(1, stored);
  EXPECT_EQ(s.getTargetCurve(1).frequencies, stored.frequencies);
  EXPECT_EQ(s.getTargetCurve(1).lowLimitHz, 30.0F);

  s.setTargetDesignMode(1, TargetDesignMode::PointsAndShelves);
  // Switching to points and shelves drops the stored points and resets the high limit to 22000 Hz.
  EXPECT_TRUE(s.getTargetCurve(1).frequencies.empty());
  EXPECT_EQ(s.getTargetCurve(1).highLimitHz, 22000.0F);

  s.setTargetDesignMode(1, TargetDesignMode::Shelves);
  s.setBassShelf(1, 4.0);
  EXPECT_TRUE(s.getTargetCurve(1).frequencies.empty());
  holdDesign(Technology::Kestro, 4);
  const brel::BreakPoints shelves = s.getTargetCurve(1);
  const auto *design = brel::FilterDesign::instance();
  EXPECT_EQ(
      shelves.gains,
      brel::FilterDesign::shelvesToSimpleTarget(4.0F, 0.0F, int(design->designSampleRate())).gains);
  EXPECT_NEAR(shelves.gains.front(), 4.0F, 0.1F);
  EXPECT_NEAR(shelves.gains.back(), 0.0F, 0.1F);
  EXPECT_EQ(shelves.lowLimitHz, 30.0F);

  QSignalSpy curtains(&s, &SessionInfoBase::curtainsSettingChanged);
  s.setLeftCurtain(1, 5.0F);
  s.setRightCurtain(1, 30000.0F);
  s.setRightCurtain(99, 1.0F);
  s.setLeftCurtain(1, std::nanf(""));
  s.setRightCurtain(1, std::nanf(""));
  // Only the two valid curtain changes emit; the unknown group and NaN values change nothing.
  EXPECT_EQ(curtains.count(), 2);
  EXPECT_EQ(s.getGroupInfo(1).target.lowLimitHz, 5.0F);
  EXPECT_EQ(s.getGroupInfo(1).target.highLimitHz, 30000.0F);
}

TEST(SessionTargets, EffectiveTargetsShareTheBassGroupsLowerLimit) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  ownGroups(s);
  s.createBassControlGroup({0, 1});
  s.createBassControlGroup({3});
  s.setSelectedCorrection(Correction::BC_Upmix, false);
  s.setTargetDesignMode(SessionInfoBase::allGroupsIdValue, TargetDesignMode::Controlpoints);
  s.setLeftCurtain(3, 15.0F);
  s.setLeftCurtain(-1, 40.0F);
  s.setLeftCurtain(2, 45.0F);
  // Under bass control the front group and its channel take the bass group's 15 Hz lower limit
  // over their own 40 Hz; group 2, outside bass control, keeps 45 Hz.
  EXPECT_EQ(s.getEffectiveTargetCurve(-1).lowLimitHz, 15.0F);
  EXPECT_EQ(s.getEffectiveTargetCurve(0).lowLimitHz, 15.0F);
  EXPECT_EQ(s.getEffectiveTargetCurve(2).lowLimitHz, 45.0F);

  // Standard defaults by the group's first speaker, multi-speaker ones by input.
  holdDesign(Technology::Kestro, 4);
  scriptDetails(R"({"supportLow": [11, 50, 50, 50]})");
  // Standard designs take defaults from the group's first speaker, here 11 Hz widened down; an
  // unknown group gets a 22000 Hz high limit.
  EXPECT_EQ(s.getDefaultTargetCurve(-1).lowLimitHz, 11.0F / widening);
  EXPECT_EQ(s.getDefaultTargetCurve(-7).highLimitHz, 22000.0F);
  holdDesign(Technology::Veltra, 400);
  scriptDetails(R"({"channelInputs": [0, 1], "supportLow": [50, 12], "supportHigh": [100, 200]})");
  s.setSelectedCorrection(Correction::Veltra, false);
  // Veltra designs look defaults up by input, so group 1 takes the second entry's 12 Hz support
  // limit.
  EXPECT_EQ(s.getDefaultTargetCurve(1).lowLimitHz, 12.0F / widening);
}

TEST(SessionTargets, MaximumCorrectionFrequencyFollowsTheSampleRate) {
  SessionInfoDesktop &s = session();
  EXPECT_EQ(s.maxCorrectionFrequency(), 22050.0);
  connectDevice(homeCinema(44100));
  ownGroups(s);
  s.setTargetDesignMode(0, TargetDesignMode::Controlpoints);
  s.setTargetCurve(0, curve(20.0F, 22000.0F));
  s.setTargetCurve(1, curve(12000.0F, 22000.0F));
  s.clampTargetsToMaxCorrectionFrequency();
  // At 44.1 kHz the limit is 22050 Hz, so a 22000 Hz high limit is kept.
  EXPECT_EQ(s.getGroupInfo(0).target.highLimitHz, 22000.0F);

  DeviceTestAccess::data().sampleRate = 32000;
  s.adaptToDevice(false);
  EXPECT_EQ(s.getGroupInfo(0).target.highLimitHz, 16000.0F);
  EXPECT_EQ(s.getGroupInfo(0).target.lowLimitHz, 20.0F);
  // At 32 kHz the high limits drop to 16000, and group 1's low limit of 12000 is pulled down to
  // 16000/√2.
  EXPECT_EQ(s.getGroupInfo(1).target.lowLimitHz, 11313.708984375F);
  DeviceTestAccess::data().sampleRate = 0;
  DeviceTestAccess::data().recordingSampleRate = 0;
  // With both rates zero the limit answers 24000 Hz.
  EXPECT_EQ(s.maxCorrectionFrequency(), 24000.0);
}

TEST(SessionTargets, PeaksStayInsideTheResponseAndAnswerNanWithoutOne) {
  SessionInfoDesktop &s = session();
  connectDevice(homeCinema());
  engineDefaults();
  holdDesign(Technology::Kestro, 4, shortResponses());
  s.refreshImpulseResponses(true);

  EXPECT_DOUBLE_EQ(s.setPeakMs(0, 0.75), 1.0); // half-way keeps the later point
  // Response 0 has points at 0, 0.5, 1.0 and 1.5 ms; requests snap to the nearest and are clamped
  // to the ends, so 99 ms lands on index 3.
  EXPECT_DOUBLE_EQ(s.setPeakMs(0, 0.7), 0.5);
  EXPECT_DOUBLE_EQ(s.setPeakMs(0, -3.0), 0.0);
  EXPECT_DOUBLE_EQ(s.setPeakMs(0, 99.0), 1.5);
  EXPECT_EQ(s.getImpulsePeaks()[0], 3);
  // Moves count from the stored peak: -10 from index 3 clamps to 0, +2 reaches 1.0 ms, and INT_MAX
  // clamps to the last point.
  EXPECT_DOUBLE_EQ(s.movePeakBySamples(0, -10), 0.0);
  EXPECT_DOUBLE_EQ(s.movePeakBySamples(0, 2), 1.0);
  EXPECT_DOUBLE_EQ(s.movePeakBySamples(0, INT_MAX), 1.5);
  // Reset returns to the response's own peak, sample 1 at 0.5 ms.
  EXPECT_DOUBLE_EQ(s.resetPeak(0), 0.5);

  // Out of range, an empty response: NaN, nothing stored.
  for (int speaker : {-1, 4, 17}) {
    EXPECT_TRUE(std::isnan(s.getPeakMs(speaker))) << speaker;
    EXPECT_TRUE(std::isnan(s.setPeakMs(speaker, 1.0))) << speaker;
    EXPECT_TRUE(std::isnan(s.movePeakBySamples(speaker, 1))) << speaker;
    EXPECT_TRUE(std::isnan(s.resetPeak(speaker))) << speaker;
  }
  // Speaker 3's response is empty, so every call answers NaN and its stored peak stays 0.
  EXPECT_TRUE(std::isnan(s.setPeakMs(3, 1.0)));
  EXPECT_TRUE(std::isnan(s.movePeakBySamples(3, 1)));
  EXPECT_TRUE(std::isnan(s.resetPeak(3)));
  EXPECT_EQ(s.getImpulsePeaks()[3], 0);

  // A response whose points all share one time.
  PlotData sameTime({2.0, 2.0, 2.0}, {0, 1, 0});
  sameTime.peakIndex = 1;
  SessionTestAccess::impulseResponses(s)[2] = sameTime;
  // When all points share one time, any request answers that time; NaN is still refused.
  EXPECT_DOUBLE_EQ(s.setPeakMs(2, 2.0), 2.0);
  EXPECT_TRUE(std::isnan(s.setPeakMs(2, std::nan(""))));

  // Without a preprocessed design the responses go, the markers stay.
  holdDesign(Technology::Kestro, 2);
  s.refreshImpulseResponses(true);
  // After the refresh the responses are empty while the four stored peak indices remain.
  EXPECT_TRUE(s.getImpulseResponses().empty());
  EXPECT_EQ(s.getImpulsePeaks().size(), 4U);
  EXPECT_TRUE(std::isnan(s.getPeakMs(0)));
}

TEST(SessionTargets, DelayGainSwitchRestartsTheDesign) {
  SessionInfoDesktop &s = session();
  auto *design = brel::FilterDesign::instance();
  QSignalSpy switched(&s, &SessionInfoBase::delayGainEnabledChanged);
  holdDesign(Technology::Kestro, 12);
  const long long cancels = brel_test_call_total("brel_design_cancel");
  s.setDelayGainEnabled(false);
  EXPECT_FALSE(design->isInitialised());
  // The switch's own cancel, then the one the engine design's destruction makes.
  EXPECT_EQ(brel_test_call_total("brel_design_cancel"), cancels + 2);
  s.setDelayGainEnabled(false);
  EXPECT_EQ(switched.count(), 1);

  holdDesign(Technology::Kestro, 12);
  connectDevice(homeCinema());
  // Connecting a device turns delay gain back on, emitting a second time and leaving the design
  // uninitialised.
  EXPECT_TRUE(s.isDelayGainEnabled());
  EXPECT_EQ(switched.count(), 2);
  EXPECT_FALSE(design->isInitialised());
}

TEST(SessionTargets, ConstantsAndSwitchesAreVisibleAsProperties) {
  SessionInfoDesktop &s = session();
  // Constants are read by property name, so these names must keep matching the session's declared
  // properties.
  EXPECT_EQ(s.property("minLowCurtain").toDouble(), 10.0);
  EXPECT_EQ(s.property("transitionMult").toDouble(), double(std::pow(2.0F, 0.25F)));
  EXPECT_EQ(s.property("transitionMultDouble").toDouble(), double(std::sqrt(2.0F)));
  EXPECT_EQ(s.property("transitionMultHalf").toDouble(), double(std::sqrt(std::pow(2.0F, 0.25F))));
  EXPECT_EQ(s.property("crossoverMin").toInt(), 20);
  EXPECT_EQ(s.property("trebleShelfMin").toDouble(), -3.0);
  EXPECT_EQ(s.property("maxCorrectionFrequncy").toDouble(), 22050.0);
  EXPECT_EQ(s.property("shelvesAreAtDefault").toBool(), false);

  s.setPhaseCorrType(2);
  EXPECT_EQ(s.getPhaseCorrType(), 2);
  s.setPhaseCorrType(5);
  // Setting 5 leaves the getter at 1, not at the previous 2.
  EXPECT_EQ(s.getPhaseCorrType(), 1);
  QSignalSpy exporting(&s, &SessionInfoBase::isExportingChanged);
  s.setIsExporting(true);
  s.setIsExporting(true);
  // Setting the same exporting flag twice emits only once.
  EXPECT_EQ(exporting.count(), 1);
}
