/*
 * Tests how the session selects a correction type, finds its bass group, reports which corrections
 * are available, tracks bass-control membership and follows the filter design's calculation state.
 * Each test takes the shared session, shapes the device with connectDevice and bassDevice, and in
 * some cases overwrites the session's group tables through SessionTestAccess after connecting.
 * Results are read through getters, QSignalSpy counts and a logger that records message texts.
 * Order matters in several tests: a design is held before a selection is made, and calculated
 * flags are read only after setFdCalculation or updateCalculatedFlags.
 */
#include "SessionTestSupport.h"

#include "core/log/Log.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <mutex>
#include <string>

using namespace tamsel::test;
using brel::FilterDesignTestAccess;
using brel::InputType;
using brel::SpeakerType;

namespace {

// Records every logged message text so that a test can count exact messages.
class MessageCapture : public tamsel::log::Logger {
public:
  void log(const tamsel::log::LogEvent &event) override {
    // The mutex keeps log and count from touching the vector at the same time.
    std::lock_guard lock(mutex_);
    messages_.push_back(event.message);
  }
  int count(const std::string &text) {
    std::lock_guard lock(mutex_);
    // Only whole-message matches count; a message that merely contains the text does not.
    return int(std::count(messages_.begin(), messages_.end(), text));
  }

private:
  std::mutex mutex_;
  std::vector<std::string> messages_;
};

// Front pair in device group 0, a subwoofer in group 1 and an LFE input
// that feeds no speaker.
DeviceData bassDevice(bool bassControlSupported) {
  DeviceData data;
  addSpeaker(data, QStringLiteral("L"), 0, 0);
  addSpeaker(data, QStringLiteral("R"), 1, 0);
  addSpeaker(data, QStringLiteral("Sub"), 2, 1, SpeakerType::Subwoofer);
  addInput(data, QStringLiteral("L"));
  addInput(data, QStringLiteral("R"));
  addInput(data, QStringLiteral("Sub"));
  // No speaker uses this input, so after connectDevice it becomes channel 3, with speaker -1,
  // behind the three speaker channels.
  addInput(data, QStringLiteral("LFE"), InputType::LFE);
  // Only this flag differs between the two variants, so the availability test can compare
  // otherwise identical devices.
  data.bassControlSupported = bassControlSupported;
  return data;
}

} // namespace

TEST(SessionCorrection, SelectionLogsAndSignalsOnlyChangesUnlessForced) {
  SessionInfoDesktop &s = session();
  // INFO is set so that the selection messages reach the capture.
  tamsel::log::setLevel(tamsel::log::INFO);
  MessageCapture log;
  QSignalSpy selected(&s, &SessionInfoBase::selectedCorrectionChanged);
  QSignalSpy join(&s, &SessionInfoBase::joinCentreChanged);

  s.setSelectedCorrection(Correction::BC_Full, false);
  // The repeated, unforced selection of the same type neither signals nor logs a second time.
  s.setSelectedCorrection(Correction::BC_Full, false);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(log.count("Selected correction: BC_Full"), 1);

  // Forcing repeats both the signal and the log line, and joinCentreChanged fires alongside each
  // selection change, giving 2.
  s.setSelectedCorrection(Correction::BC_Full, true);
  EXPECT_EQ(selected.count(), 2);
  EXPECT_EQ(join.count(), 2);
  EXPECT_EQ(log.count("Selected correction: BC_Full"), 2);

  // BC_Full_Deprecated is expected to log under the name BC_Full.
  const std::vector<std::pair<Correction::Type, std::string>> names = {
      {Correction::BC_Upmix, "BC_Upmix"},
      {Correction::BC_Full_Deprecated, "BC_Full"},
      {Correction::Veltra, "Veltra"},
      {Correction::Kestro, "Kestro"}};
  for (const auto &[type, name] : names) {
    s.setSelectedCorrection(type, false);
    // EXPECT_GE rather than EXPECT_EQ, because the BC_Full text was already logged twice above.
    EXPECT_GE(log.count("Selected correction: " + name), 1) << name;
  }
  // The loop ends on Kestro, so neither Veltra nor bass control reads as selected.
  EXPECT_TRUE(s.veltraSelected() == false && s.bcEnabled() == false);
}

TEST(SessionCorrection, ATechnologyChangeDestroysTheDesign) {
  SessionInfoDesktop &s = session();
  auto *design = brel::FilterDesign::instance();
  QSignalSpy destroyed(design, &brel::FilterDesign::brelFilterDesignDestroyed);

  holdDesign(Technology::Kestro, 10);
  // Moving between BC_Upmix and Kestro keeps the held design initialised.
  s.setSelectedCorrection(Correction::BC_Upmix, false);
  EXPECT_TRUE(design->isInitialised());
  s.setSelectedCorrection(Correction::Kestro, false);
  EXPECT_TRUE(design->isInitialised());

  // The flag is set first so the test can see that switching to Veltra clears it.
  s.setVeltraCalculated(true);
  s.setSelectedCorrection(Correction::Veltra, false);
  EXPECT_FALSE(design->isInitialised());
  // The switch to Veltra destroys the design and emits brelFilterDesignDestroyed exactly once.
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_FALSE(s.isVeltraCalculated());
  EXPECT_TRUE(s.veltraSelected());

  holdDesign(Technology::Veltra, 400);
  // A design held for Veltra survives even a forced reselection of Veltra.
  s.setSelectedCorrection(Correction::Veltra, true);
  EXPECT_TRUE(design->isInitialised());
}

TEST(SessionCorrection, BassGroupIsTheFirstGroupStartingWithABassChannel) {
  SessionInfoDesktop &s = session();
  DeviceData data;
  addSpeaker(data, QStringLiteral("L"), 0, 0);
  addSpeaker(data, QStringLiteral("R"), 1, 0);
  addSpeaker(data, QStringLiteral("Sub 1"), 2, 1, SpeakerType::Subwoofer);
  addSpeaker(data, QStringLiteral("Sub 2"), 3, 1, SpeakerType::Woofer);
  for (int i = 0; i < 4; ++i)
    addInput(data, QStringLiteral("In %1").arg(i));
  connectDevice(data);
  auto &groups = SessionTestAccess::groups(s);
  auto &toGroup = SessionTestAccess::channelToGroup(s);
  toGroup = {-1, -1, -3, -3};
  // Channels 2 and 3, a subwoofer followed by a woofer, share group -3, and the front pair shares
  // group -1; both tables are written together so every channel's group has an entry.
  groups = {{-3, GroupInfo()}, {-1, GroupInfo()}};

  s.setSelectedCorrection(Correction::BC_Upmix, false);
  EXPECT_EQ(s.getBassGroupId(), -3);
  s.setSelectedCorrection(Correction::Kestro, false);
  // INT_MAX is the value read under Kestro here, and also below when no group qualifies.
  EXPECT_EQ(s.getBassGroupId(), INT_MAX);

  // No group starts with a bass channel.
  toGroup = {-1, -1, 2, 3};
  groups = {{-1, GroupInfo()}, {2, GroupInfo()}, {3, GroupInfo()}};
  // With both bass speakers now full-range, no group starts with a bass channel, so even BC_Full
  // finds no bass group.
  brel::DeviceTestAccess::data().speakers[2].type = SpeakerType::Fullrange;
  brel::DeviceTestAccess::data().speakers[3].type = SpeakerType::Fullrange;
  s.setSelectedCorrection(Correction::BC_Full, false);
  EXPECT_EQ(s.getBassGroupId(), INT_MAX);
}

TEST(SessionCorrection, AnLfeOnlyChannelFirstInItsGroupIsTheBassGroup) {
  SessionInfoDesktop &s = session();
  connectDevice(bassDevice(true));
  SessionTestAccess::channelToGroup(s) = {-1, -1, -2, 3};
  SessionTestAccess::groups(s) = {{-2, GroupInfo()}, {-1, GroupInfo()}, {3, GroupInfo()}};
  // Group -2 now starts with a full-range channel, so only group 3, which holds the LFE input that
  // feeds no speaker, starts with a bass channel.
  brel::DeviceTestAccess::data().speakers[2].type = SpeakerType::Fullrange;
  s.setSelectedCorrection(Correction::BC_Upmix, false);
  EXPECT_EQ(s.getBassGroupId(), 3);
}

TEST(SessionCorrection, BassCorrectionsNeedADeviceWithBassControlAndASubwoofer) {
  SessionInfoDesktop &s = session();
  // Before any device is connected, Kestro and full-frequency correction are available while bass
  // control and Veltra are impossible.
  EXPECT_EQ(s.kestroAvailable(), CorrectionTypeAvailability::Available);
  EXPECT_EQ(s.fullFreqAvailable(), CorrectionTypeAvailability::Available);
  EXPECT_EQ(s.getBassControlAvailability(), CorrectionTypeAvailability::Impossible);
  EXPECT_EQ(s.veltraAvailable(), CorrectionTypeAvailability::Impossible);

  DeviceData noSub = plainDevice(2);
  noSub.bassControlSupported = true;
  noSub.veltraSupported = true;
  connectDevice(noSub);
  // The bass-control flag alone is not enough: a device with no subwoofer keeps bass control
  // impossible, while its veltraSupported flag makes Veltra available.
  EXPECT_EQ(s.getBassControlAvailability(), CorrectionTypeAvailability::Impossible);
  EXPECT_EQ(s.veltraAvailable(), CorrectionTypeAvailability::Available);

  connectDevice(bassDevice(false));
  EXPECT_EQ(s.getBassControlAvailability(), CorrectionTypeAvailability::Impossible);
  connectDevice(bassDevice(true));
  EXPECT_EQ(s.getBassControlAvailability(), CorrectionTypeAvailability::Available);
  // The same availability is readable through the QObject properties bmAvailable and
  // infrabassAvailable.
  EXPECT_EQ(s.property("bmAvailable").toInt(), CorrectionTypeAvailability::Available);
  EXPECT_TRUE(s.property("infrabassAvailable").toBool());
}

TEST(SessionCorrection, BassControlMembershipReadsChannelsOrGroups) {
  SessionInfoDesktop &s = session();
  EXPECT_FALSE(s.isInBassControl(0));
  connectDevice(bassDevice(true));
  // Channel 2 is not in bass control until it is added explicitly.
  EXPECT_FALSE(s.isInBassControl(2));

  // The pair becomes group -1, so both channel 0 and group id -1 report membership below.
  s.createBassControlGroup({0, 1});
  s.addToBassControl(2);
  EXPECT_TRUE(s.isInBassControl(0));
  EXPECT_TRUE(s.isInBassControl(-1));
  EXPECT_TRUE(s.isInBassControl(2));
  EXPECT_FALSE(s.isInBassControl(3));
  EXPECT_FALSE(s.isInBassControl(-2));
  // Channel 2 is its own group 2, so 2 reads the same either way; -2 names
  // a group that does not exist.
  EXPECT_EQ(s.getGroupInfo(-1).crossoverFrequency, 20.0F);

  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  // Adding a group that is already in bass control emits no mapping change.
  s.addToBassControl(-1);
  EXPECT_EQ(mapping.count(), 0);

  // Leaving takes out the whole group, so channel 0 drops out and one mapping signal fires.
  s.leaveBassControl(-1);
  EXPECT_FALSE(s.isInBassControl(0));
  EXPECT_EQ(mapping.count(), 1);
  // An unknown group id is ignored without a signal.
  s.leaveBassControl(-9);
  EXPECT_EQ(mapping.count(), 1);
}

TEST(SessionCorrection, ResetClearsMembershipOnlyWhenSelectedOrForced) {
  SessionInfoDesktop &s = session();
  connectDevice(bassDevice(true));
  s.createBassControlGroup({0, 1});
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  QSignalSpy selected(&s, &SessionInfoBase::selectedCorrectionChanged);

  // An unforced reset leaves membership and the mapping untouched here.
  s.resetCorrectionSelection(false);
  EXPECT_TRUE(s.isInBassControl(0));
  EXPECT_EQ(mapping.count(), 0);

  // A forced reset clears membership and emits groupMappingChanged with false, but no selection
  // signal, because the selection does not change.
  s.resetCorrectionSelection(true);
  EXPECT_FALSE(s.isInBassControl(0));
  ASSERT_EQ(mapping.count(), 1);
  EXPECT_FALSE(mapping.at(0).at(0).toBool());
  EXPECT_EQ(selected.count(), 0);

  s.setSelectedCorrection(Correction::BC_Upmix, false);
  // After BC_Upmix was selected, a plain reset returns to Kestro, which makes the second selection
  // signal.
  s.resetCorrectionSelection(false);
  EXPECT_EQ(s.getSelectedCorrection(), Correction::Kestro);
  EXPECT_EQ(selected.count(), 2);
}

TEST(SessionCorrection, CalculatedFlagsFollowTheDesignUnlessItIsSuspended) {
  SessionInfoDesktop &s = session();
  QSignalSpy status(&s, &SessionInfoBase::calculationStatusChanged);
  QSignalSpy step(&s, &SessionInfoBase::fdCalculationChanged);

  holdDesign(Technology::Kestro, 12);
  // The spies are cleared after holdDesign so that only the signals caused by setFdCalculation are
  // counted.
  status.clear();
  step.clear();
  s.setFdCalculation(FilterDesignCalculation::PowerCorrection);
  // While a calculation step is running, Kestro does not read as calculated.
  EXPECT_FALSE(s.isKestroCalculated());
  s.setFdCalculation(FilterDesignCalculation::None);
  EXPECT_TRUE(s.isKestroCalculated());
  EXPECT_TRUE(s.isBcUpmixCalculated());
  // Each of the two step changes emits one status signal and one step signal; repeating None adds
  // no step signal.
  EXPECT_EQ(status.count(), 2);
  EXPECT_EQ(step.count(), 2);
  s.setFdCalculation(FilterDesignCalculation::None);
  EXPECT_EQ(step.count(), 2);

  holdDesign(Technology::Kestro, 10);
  // Held with 10 instead of 12, the design gives Kestro calculated but not BC upmix, once the
  // flags are updated explicitly.
  s.updateCalculatedFlags();
  EXPECT_TRUE(s.isKestroCalculated());
  EXPECT_FALSE(s.isBcUpmixCalculated());

  // The same design suspended: the flags keep what it showed.
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
  // Only signals sent while the design is suspended are counted from here on.
  status.clear();
  s.setFdCalculation(FilterDesignCalculation::Preprocess);
  s.setFdCalculation(FilterDesignCalculation::None);
  // While the design is suspended, a step and its return emit no status change and the flags keep
  // the values shown above.
  EXPECT_EQ(status.count(), 0);
  EXPECT_TRUE(s.isKestroCalculated());
  EXPECT_FALSE(s.isBcUpmixCalculated());

  holdDesign(Technology::Veltra, 2000);
  // After a Veltra design is held, the explicit update turns the Kestro flag off.
  s.updateCalculatedFlags();
  EXPECT_FALSE(s.isKestroCalculated());
}

TEST(SessionCorrection, ClearingCalculatedSettingsDropsEveryResultFlag) {
  SessionInfoDesktop &s = session();
  QSignalSpy data(&s, &SessionInfoBase::bassControlDataChanged);
  QSignalSpy bc(&s, &SessionInfoBase::bassControlCalculatedChanged);
  QSignalSpy veltra(&s, &SessionInfoBase::veltraCalculatedChanged);
  s.setBcCalculated(true);
  s.setVeltraCalculated(true);
  // An entry is written directly into the calculated settings so that clearing has something to
  // remove.
  SessionTestAccess::calculatedSettings(s)[0] = GroupInfo();
  // Unsaved work is reset first so the test can see that clearing marks work as unsaved again.
  s.setUnsavedWork(false);

  s.clearCalculatedSettings();
  EXPECT_FALSE(s.isBcCalculated());
  EXPECT_FALSE(s.isVeltraCalculated());
  EXPECT_TRUE(SessionTestAccess::calculatedSettings(s).empty());
  EXPECT_TRUE(s.hasUnsavedWork());
  // The counts of 2 include the signals from the setup above as well as those from the clear.
  EXPECT_EQ(data.count(), 2);
  EXPECT_EQ(bc.count(), 2);
  EXPECT_EQ(veltra.count(), 2);
}
