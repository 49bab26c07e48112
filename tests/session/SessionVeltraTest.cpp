#include "LogCapture.h"
#include "SessionTestSupport.h"

#include "fakes/RecordingController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace tamsel::test;
using brel::InputType;
using brel::SpeakerType;
using VP = VeltraParameter;

namespace {

// Front pair (device group 0), centre (1) and subwoofer (2) on one
// processing unit; the subwoofer is fed by an LFE input.
DeviceData veltraDevice(int maxCrossTerms) {
  // addSpeaker takes a name, a speaker index and a device group, so L and R share group 0 and are
  // later merged into the session's group -1.
  DeviceData data;
  addSpeaker(data, QStringLiteral("L"), 0, 0);
  addSpeaker(data, QStringLiteral("R"), 1, 0);
  addSpeaker(data, QStringLiteral("C"), 2, 1);
  addSpeaker(data, QStringLiteral("Sub"), 3, 2, SpeakerType::Subwoofer);
  addInput(data, QStringLiteral("L"));
  addInput(data, QStringLiteral("R"));
  addInput(data, QStringLiteral("C"));
  addInput(data, QStringLiteral("LFE"), InputType::LFE);
  data.numProcessUnits = 1;
  // One entry per processing unit; the unlimited-unit case passes -1 here and then never sees
  // TooManySupports.
  data.maxCrossTerms = {maxCrossTerms};
  data.veltraSupported = true;
  // Targets reach up to the engine's highest default, 22000 Hz.
  data.sampleRate = 44000;
  return data;
}

// A preprocessed multi-speaker design over the device above: groups -1 (front
// pair), 2 (centre) and 3 (subwoofer), each with its full table.
SessionInfoDesktop &preprocessedVeltra(int maxCrossTerms = -1) {
  // The design and its scripted details must be in place before the completion below, because the
  // session reads them when it handles that completion.
  SessionInfoDesktop &s = session();
  connectDevice(veltraDevice(maxCrossTerms));
  holdDesign(Technology::Veltra, 400);
  // Every array has one entry per channel. For example, channel 2 (the centre) recommends channels
  // 0 and 1, which is why the centre turns on support from the front pair.
  scriptDetails(R"({"fsisoMax": 150, "defaultSupportLow": [40, 30, 60, 20],
                    "defaultSupportHigh": [120, 100, 140, 80],
                    "shelves": [[0, 0], [0, 0], [0, 0], [0, 0]],
                    "channelInputs": [0, 1, 2, 3], "supportLow": [20, 20, 20, 20],
                    "supportHigh": [30000, 30000, 30000, 30000],
                    "recommendedSupport": [[2], [2], [0, 1], []],
                    "recommendedReference": [[], [], [], []]})");
  s.setSelectedCorrection(Correction::Veltra, false);
  // The session builds all of its Veltra tables in response to this completion.
  emit brel::FilterDesign::instance()->veltraOperationCompleted(
      FilterDesignCalculation::Veltra_Preprocess);
  return s;
}

// The group key is added only when one is given, so an expected entry without a group matches only
// a session entry that also has none.
QVariantMap impediment(int type, std::optional<int> group = std::nullopt) {
  QVariantMap map{{QStringLiteral("type"), type}};
  if (group)
    map.insert(QStringLiteral("group"), *group);
  return map;
}

// Gives the table's keys in iteration order; the expected vectors list them in ascending order.
std::vector<int> keys(const SessionInfoBase::VeltraTable &table) {
  std::vector<int> result;
  for (const auto &entry : table)
    result.push_back(entry.first);
  return result;
}

} // namespace

TEST(SessionVeltra, PreprocessingFillsEveryTableAndListsTheImpediments) {
  // With a limit of 3 cross terms on the single unit, the 4 that are used raise TooManySupports.
  SessionInfoDesktop &s = preprocessedVeltra(3);
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{-1, -1, 2, 3}));
  // Every group gets an entry for every group, its own included.
  for (int group : {-1, 2, 3})
    EXPECT_EQ(keys(s.getGroupInfo(group).veltraSettings), (std::vector<int>{-1, 2, 3})) << group;
  // The engine recommends the centre for the front pair and the pair for the centre.
  EXPECT_TRUE(s.getVeltraSetting(VP::On, -1, 2).toBool());
  // The first group is the supported one and the second is the supporter: channel 2 recommends
  // channels 0 and 1, which map to group -1.
  EXPECT_TRUE(s.getVeltraSetting(VP::On, 2, -1).toBool());
  EXPECT_FALSE(s.getVeltraSetting(VP::On, -1, -1).toBool());
  // The subwoofer's recommendation list is empty, so nothing supports group 3, and that gives the
  // NoSupports impediment below.
  EXPECT_FALSE(s.getVeltraSetting(VP::On, 3, 2).toBool());
  // Support ranges of the supporting group's speakers.
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyLow, 2, -1).toDouble(), 30.0);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyHigh, 2, -1).toDouble(), 120.0);
  EXPECT_EQ(s.getVeltraSetting(VP::SpeakerHpFrequency, 2, -1).toDouble(), 30.0);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportLevel, 2, -1), QVariant(-18));
  EXPECT_EQ(s.getVeltraSetting(VP::SpeakerHpSlope, 2, -1).toDouble(), 12.0);
  // FSiso starts at the engine's fsisoMax.
  EXPECT_EQ(s.getVeltraSetting(VP::FSiso, 2, 3).toFloat(), 150.0F);
  EXPECT_EQ(s.getVeltraSetting(VP::ReferenceSpeakerOverride, 3, -1), QVariant(3));
  // A group's own entry has no reference override, while group 3 holds 3.
  EXPECT_FALSE(s.getVeltraSetting(VP::ReferenceSpeakerOverride, 2, 2).isValid());
  // A group that does not exist reads as an invalid QVariant.
  EXPECT_FALSE(s.getVeltraSetting(VP::On, 7, 2).isValid());
  EXPECT_EQ(s.getDefaultVeltraParameter(VP::SupportLevel, -1, 2), QVariant(-18));
  // FSiso has no default, so the session keeps it only as a stored value.
  EXPECT_FALSE(s.getDefaultVeltraParameter(VP::FSiso, -1, 2).isValid());

  // Two front speakers on the centre, both centre inputs' partners on the pair.
  EXPECT_EQ(s.getUsedCrossTermsInProcessUnit(), (std::vector<int>{4}));
  EXPECT_EQ(s.getVeltraCalcImpediments(),
            (QVariantList{impediment(VeltraCalculationImpediment::NoSupports, 3),
                          impediment(VeltraCalculationImpediment::TooManySupports)}));
}

// A device of four speakers and a multi-speaker design measured with two:
// the slot returns normally and says once which speakers were left out.
TEST(SessionVeltra, PreprocessingSkipsSpeakersTheDesignLacks) {
  SessionInfoDesktop &s = session();
  connectDevice(veltraDevice(-1));
  tamsel::log::setLevel(tamsel::log::INFO);
  LogCapture log;
  // Two measured rows of four values stand for speakers 0 and 1; speakers 2 and 3 get no data.
  holdDesign(Technology::Veltra, 400,
             craftedMeasurement(2000, {{{0.1F, 0.9F, 0.2F, 0.0F}, {0.9F, 0.2F, 0.1F, 0.0F}}}));
  scriptDetails(R"({"fsisoMax": 150, "channelInputs": [0, 1], "supportLow": [20, 30],
                    "supportHigh": [18000, 20000], "shelves": [[1, 2], [3, 4]]})");
  s.setSelectedCorrection(Correction::Veltra, false);

  EXPECT_NO_THROW(emit brel::FilterDesign::instance()->veltraOperationCompleted(
      FilterDesignCalculation::Veltra_Preprocess));

  // The response list still has one slot per device speaker, and the speakers that were skipped
  // stay empty.
  ASSERT_EQ(s.getImpulseResponses().size(), 4U);
  EXPECT_FALSE(s.getImpulseResponses()[0].xValues.isEmpty());
  EXPECT_TRUE(s.getImpulseResponses()[2].xValues.isEmpty());
  EXPECT_TRUE(s.getImpulseResponses()[3].xValues.isEmpty());
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{-1, -1, 2, 3}));
  // One message names all the skipped speakers, rather than one message per speaker.
  const auto warnings = log.containing("The design holds no data for speakers 2, 3");
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings.front().level, tamsel::log::WARNING);
}

TEST(SessionVeltra, AnUnlimitedUnitNeverHasTooManySupports) {
  SessionInfoDesktop &s = preprocessedVeltra(-1);
  EXPECT_EQ(s.getVeltraCalcImpediments(),
            (QVariantList{impediment(VeltraCalculationImpediment::NoSupports, 3)}));
  // The subwoofer's own entry does not count while it is a single speaker.
  s.setVeltraSetting(VP::On, 3, 3, true);
  EXPECT_EQ(s.getVeltraCalcImpediments().size(), 1);
  // Once the centre supports the subwoofer, group 3 has a supporter and no impediment is left.
  s.setVeltraSetting(VP::On, 3, 2, true);
  EXPECT_TRUE(s.getVeltraCalcImpediments().isEmpty());
}

TEST(SessionVeltra, NumericSettingsAreLimitedAndNanIsIgnored) {
  SessionInfoDesktop &s = preprocessedVeltra();
  struct Case {
    int parameter;
    QVariant value;
    int readBack;
    double expected;
  };
  // The cases all write to the same (-1, 2) entry in order, so each one starts from what the one
  // before it left. The orders snap to even values from 2 to 8, rounding up, so 3 becomes 4 and 9
  // becomes 8. A slope is the order times 6 dB, so a slope of 18 gives order 4 and slope 24. The
  // level is held between -60 and -1, and a NaN or a non-number keeps -7.5. The high frequency is
  // capped at fsisoMax (150). An LP frequency of 10 pulls the high to one above the supporter's
  // low of 60, which gives 61.
  const std::vector<Case> cases = {
      {VP::SpeakerHpOrder, 3, VP::SpeakerHpOrder, 4.0},
      {VP::SpeakerHpOrder, 5, VP::SpeakerHpOrder, 6.0},
      {VP::SpeakerHpOrder, 9, VP::SpeakerHpOrder, 8.0},
      {VP::SpeakerLpOrder, 0, VP::SpeakerLpOrder, 2.0},
      {VP::SpeakerHpSlope, 18, VP::SpeakerHpOrder, 4.0},
      {VP::SpeakerHpSlope, 18, VP::SpeakerHpSlope, 24.0},
      {VP::SpeakerLpSlope, 100, VP::SpeakerLpOrder, 8.0},
      {VP::SupportLevel, -80, VP::SupportLevel, -60.0},
      {VP::SupportLevel, 0, VP::SupportLevel, -1.0},
      {VP::SupportLevel, -7.5, VP::SupportLevel, -7.5},
      {VP::SupportLevel, std::nan(""), VP::SupportLevel, -7.5},
      {VP::SupportLevel, QStringLiteral("loud"), VP::SupportLevel, -7.5},
      {VP::SupportFrequencyHigh, 500, VP::SupportFrequencyHigh, 150.0},
      {VP::SpeakerLpFrequency, 10, VP::SupportFrequencyHigh, 61.0},
      {VP::SupportFrequencyHigh, std::nan(""), VP::SpeakerLpFrequency, 61.0},
  };
  for (const Case &c : cases) {
    s.setVeltraSetting(c.parameter, -1, 2, c.value);
    EXPECT_EQ(s.getVeltraSetting(c.readBack, -1, 2).toDouble(), c.expected)
        << c.parameter << " " << c.value.toString().toStdString();
  }
  // Writes that are ignored emit nothing: a NaN, an unknown supporting group (99) and an unknown
  // supported group (99).
  QSignalSpy changed(&s, &SessionInfoBase::veltraSettingChanged);
  s.setVeltraSetting(VP::SupportLevel, -1, 2, std::nan(""));
  s.setVeltraSetting(VP::SupportLevel, -1, 99, -5);
  s.setVeltraSetting(VP::SupportLevel, 99, 2, -5);
  EXPECT_EQ(changed.count(), 0);
  s.setVeltraSetting(VP::Smooth, -1, 2, true);
  EXPECT_TRUE(s.getVeltraSetting(VP::Smooth, -1, 2).toBool());
  ASSERT_EQ(changed.count(), 1);
  // The signal carries the supported group.
  EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
}

TEST(SessionVeltra, OwnFsisoStaysBetweenTheActiveSupportAndTheEngineMaximum) {
  SessionInfoDesktop &s = preprocessedVeltra();
  s.setVeltraSetting(VP::SupportFrequencyHigh, -1, 2, 80);
  // FSiso is held per supported group and cannot drop below the active support's high of 80, so
  // the 40 becomes 80 and every supporter key reads that value, even 42.
  s.setVeltraSetting(VP::FSiso, -1, 3, 40);
  for (int other : {-1, 2, 3, 42})
    EXPECT_EQ(s.getVeltraSetting(VP::FSiso, -1, other).toFloat(), 80.0F) << other;
  s.setVeltraSetting(VP::FSiso, -1, -1, 500);
  EXPECT_EQ(s.getVeltraSetting(VP::FSiso, -1, -1).toFloat(), 150.0F);
  s.setVeltraSetting(VP::FSiso, -1, -1, std::nan(""));
  EXPECT_EQ(s.getVeltraSetting(VP::FSiso, -1, -1).toFloat(), 150.0F);

  // Turning a pair on pulls its range under the own FSiso.
  auto &entry = SessionTestAccess::groups(s)[-1].veltraSettings[3];
  entry[VP::SupportFrequencyHigh] = 200.0;
  entry[VP::SupportFrequencyLow] = 160.0;
  s.setVeltraSetting(VP::On, -1, 3, true);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyHigh, -1, 3).toDouble(), 150.0);
  // The high is capped at the FSiso of 150, and the low is kept one below it at 149.
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyLow, -1, 3).toDouble(), 149.0);

  // This write lands on group 3's own entry. Index 9 is outside the device's four speakers, so -1
  // is stored; index 1 is kept.
  s.setVeltraSetting(VP::ReferenceSpeakerOverride, 3, 2, 9);
  EXPECT_EQ(s.getVeltraSetting(VP::ReferenceSpeakerOverride, 3, 3), QVariant(-1));
  s.setVeltraSetting(VP::ReferenceSpeakerOverride, 3, 2, 1);
  EXPECT_EQ(s.getVeltraSetting(VP::ReferenceSpeakerOverride, 3, 3), QVariant(1));
  QSignalSpy changed(&s, &SessionInfoBase::veltraSettingChanged);
  s.setVeltraSetting(VP::ReferenceSpeakerOverride, 3, 3, std::nan(""));
  EXPECT_EQ(s.getVeltraSetting(VP::ReferenceSpeakerOverride, 3, 3), QVariant(1));
  EXPECT_EQ(changed.count(), 0);

  // An own entry without FSiso (an older project's table) stays without one.
  SessionTestAccess::groups(s)[2].veltraSettings[2].erase(VP::FSiso);
  s.setVeltraSetting(VP::SupportLevel, 2, -1, -6);
  EXPECT_EQ(s.getGroupInfo(2).veltraSettings.at(2).count(VP::FSiso), 0U);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportLevel, 2, -1).toDouble(), -6.0);
}

TEST(SessionVeltra, ABlockedSupportFrequencyTellsTheUser) {
  SessionInfoDesktop &s = preprocessedVeltra();
  auto *recorder = new RecordingController;
  // The recorder takes the place of the app controller, so notifications can be counted; it is
  // released again at the end.
  setAppControlBase(recorder);

  // The centre supports itself from 60 Hz, so it cannot support the pair lower.
  s.setVeltraSetting(VP::SupportFrequencyLow, -1, 2, 70);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyLow, -1, 2).toDouble(), 70.0);
  // This first lowering only moves 70 down to the centre's own 60, which is a real change, so the
  // user is not told.
  s.setVeltraSetting(VP::SupportFrequencyLow, -1, 2, 40);
  EXPECT_EQ(s.getVeltraSetting(VP::SpeakerHpFrequency, -1, 2).toDouble(), 60.0);
  EXPECT_TRUE(recorder->notifications.empty());

  QSignalSpy changed(&s, &SessionInfoBase::veltraSettingChanged);
  // The value is already at 60, so the same request changes nothing; no signal is sent and a
  // notification is posted instead.
  s.setVeltraSetting(VP::SupportFrequencyLow, -1, 2, 40);
  EXPECT_EQ(changed.count(), 0);
  ASSERT_EQ(recorder->notifications.size(), 1U);
  EXPECT_EQ(recorder->notifications[0].id, MessageId::Support_frequency_change_blocked);
  // The message id's numeric value is pinned as well as its name.
  EXPECT_EQ(int(recorder->notifications[0].id), 235);
  EXPECT_EQ(recorder->notifications[0].parameters,
            (QVariantMap{{QStringLiteral("loweringBlocked"), true}}));
  EXPECT_EQ(recorder->notifications[0].modality, AppControllerBase::Notification);
  EXPECT_EQ(recorder->notifications[0].value, -1);
  EXPECT_EQ(recorder->notifications[0].buttons.size(), 0U);

  // Raising the centre's own lower frequency above what it gives the others.
  s.setVeltraSetting(VP::SupportFrequencyLow, 2, 2, 100);
  ASSERT_EQ(recorder->notifications.size(), 2U);
  EXPECT_EQ(recorder->notifications[1].parameters,
            (QVariantMap{{QStringLiteral("loweringBlocked"), false}}));

  // Infrabass asks for 20 Hz, which the centre's own limit raises again.
  s.setVeltraSetting(VP::SupportFrequencyLow, -1, 2, 65);
  // Switching Infrabass on asks for 20 Hz, but the centre's own limit of 60 wins.
  s.setVeltraSetting(VP::InfraBassOn, -1, 2, true);
  EXPECT_TRUE(s.getVeltraSetting(VP::InfraBassOn, -1, 2).toBool());
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyLow, -1, 2).toDouble(), 60.0);
  // Setting a low frequency by hand switches Infrabass off again.
  s.setVeltraSetting(VP::SupportFrequencyLow, -1, 2, 70);
  EXPECT_FALSE(s.getVeltraSetting(VP::InfraBassOn, -1, 2).toBool());
  releaseAppControlBase();
}

TEST(SessionVeltra, CrossTermCostCountsSupportingSpeakersPerUnit) {
  SessionInfoDesktop &s = preprocessedVeltra();
  // Each vector has one entry per processing unit. Both front speakers count, so group -1 costs 2
  // in each direction, and supporting itself costs 2 as well.
  EXPECT_EQ(s.getGroupCrossTermCost(-1, 2), (std::vector<int>{2}));
  EXPECT_EQ(s.getGroupCrossTermCost(2, -1), (std::vector<int>{2}));
  EXPECT_EQ(s.getGroupCrossTermCost(-1, -1), (std::vector<int>{2}));
  // An unknown group costs nothing, which gives an empty vector rather than zeros.
  EXPECT_TRUE(s.getGroupCrossTermCost(99, -1).empty());

  QSignalSpy recount(&s, &SessionInfoBase::usedCrossTermsInProcessUnitChanged);
  // Turning off the pair's support of the centre takes the unit from 4 cross terms to 2 with a
  // single recount signal.
  s.setVeltraSetting(VP::On, 2, -1, false);
  EXPECT_EQ(s.getUsedCrossTermsInProcessUnit(), (std::vector<int>{2}));
  EXPECT_EQ(recount.count(), 1);
}

TEST(SessionVeltra, CalculationRecordDrivesTheChannelStatus) {
  SessionInfoDesktop &s = preprocessedVeltra();
  auto *design = brel::FilterDesign::instance();
  QSignalSpy calculated(&s, &SessionInfoBase::veltraCalculatedChanged);
  EXPECT_EQ(s.getVeltraChannelCalculationStatus(0), 0);

  // A channel records its state only while it is the current Veltra channel; a started
  // CreateChannel gives it status 2.
  for (int input = 0; input < 4; ++input) {
    s.setCurrentVeltraChannel(input);
    emit design->veltraOperationStarted(FilterDesignCalculation::Veltra_CreateChannel);
    EXPECT_EQ(s.getVeltraChannelCalculationStatus(input), 2) << input;
    emit design->veltraOperationStarted(FilterDesignCalculation::Veltra_PowerCorrection);
  }
  s.setCurrentVeltraChannel(-1);
  // Changing a treble shelf away from the value that was recorded gives status 1, and putting it
  // back restores the calculated state.
  s.setTrebleShelf(2, 1.0);
  EXPECT_EQ(s.getVeltraChannelCalculationStatus(2), 1);
  EXPECT_FALSE(s.isVeltraCalculated());
  s.setTrebleShelf(2, 0.0);
  EXPECT_TRUE(s.isVeltraCalculated());
  EXPECT_EQ(calculated.count(), 1);

  // A curtain change on group -1 affects channel 0. A support change affects channel 2, which is
  // supported by group -1.
  s.setRightCurtain(-1, 12000.0F);
  EXPECT_EQ(s.getVeltraChannelCalculationStatus(0), 1);
  EXPECT_FALSE(s.isVeltraCalculated());
  s.setVeltraSetting(VP::SupportLevel, 2, -1, -20);
  EXPECT_EQ(s.getVeltraChannelCalculationStatus(2), 0);

  s.setCurrentVeltraChannel(3);
  // A calculation that ends with errors drops the current channel's record, so the channel shows
  // as not calculated.
  emit design->veltraOperationCompletedWithErrors(FilterDesignCalculation::Veltra_CalculateChannel,
                                                  5);
  EXPECT_EQ(s.getCalculatedSettings().count(3), 0U);
  emit design->veltraOperationCompletedWithErrors(FilterDesignCalculation::Veltra_PowerCorrection,
                                                  5);
  EXPECT_EQ(s.getVeltraChannelCalculationStatus(3), 0);
  s.setCurrentVeltraChannel(1);
  // DeleteChannel removes only the current channel's record, while Alignment clears every record.
  emit design->veltraOperationCompleted(FilterDesignCalculation::Veltra_DeleteChannel);
  EXPECT_EQ(s.getCalculatedSettings().count(1), 0U);
  emit design->veltraOperationCompleted(FilterDesignCalculation::Veltra_Alignment);
  EXPECT_TRUE(s.getCalculatedSettings().empty());
}

TEST(SessionVeltra, RegroupingReconcilesEveryTable) {
  SessionInfoDesktop &s = preprocessedVeltra();
  QSignalSpy changed(&s, &SessionInfoBase::veltraSettingChanged);
  // Moving the subwoofer into the centre's group merges the two into a new multi-speaker group -2,
  // and every table is rekeyed to the groups that remain.
  s.moveChannelToGroup(3, 2);
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{-1, -1, -2, -2}));
  EXPECT_EQ(keys(s.getGroupInfo(-1).veltraSettings), (std::vector<int>{-2, -1}));
  EXPECT_EQ(keys(s.getGroupInfo(-2).veltraSettings), (std::vector<int>{-2, -1}));
  // The merged group supports itself with two speakers now.
  EXPECT_EQ(s.getVeltraSetting(VP::SupportFrequencyLow, -1, -2).toDouble(), 20.0);
  EXPECT_GE(changed.count(), 2);

  s.setVeltraSetting(VP::SupportLevel, -1, -2, -30);
  // The reset restores the defaults of -1's entries. A reset of an unknown group (42) has to
  // return without effect.
  s.resetVeltraSettings(-1);
  EXPECT_EQ(s.getVeltraSetting(VP::SupportLevel, -1, -2), QVariant(-18));
  s.resetVeltraSettings(42);
}
