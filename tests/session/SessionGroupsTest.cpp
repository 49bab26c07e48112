/*
 * Tests how the session turns device data into channels and groups and how it edits them. On
 * connect it builds one channel record per speaker and then one per input that no speaker uses;
 * each channel starts in a group whose id is its own index, and multi-channel groups take negative
 * ids. Tests build DeviceData with plainDevice, addSpeaker and addInput, connect it, and compare
 * channel records, group tables and groupMappingChanged counts; some then change the device data
 * or the session's tables to reach edge cases. Further tests cover the icon provider's
 * registration, default grouping for bass correction, GroupUpdateBatch signalling, measured
 * positions on an arrangement change, sample rates and the high-gain time window.
 */
#include "SessionTestSupport.h"

#include "core/app/AppControlBase.h"
#include "core/app/IconImageProvider.h"
#include "fakes/RecordingController.h"

#include <QQmlApplicationEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

using namespace tamsel::test;
using brel::DeviceTestAccess;
using brel::InputType;
using brel::SpeakerType;

namespace {

// Builds expected channel records from (speaker, input) pairs, where speaker -1 marks an input
// that feeds no speaker.
std::vector<ChannelRecord> records(std::initializer_list<std::pair<int, int>> list) {
  std::vector<ChannelRecord> result;
  for (const auto &[speaker, input] : list)
    result.push_back({speaker, input});
  return result;
}

// Three speakers on inputs 0-2 and an input 3 that feeds no speaker.
DeviceData threeSpeakersAndAnExtraInput() {
  DeviceData data = plainDevice(3);
  // The Aux input feeds no speaker, so it becomes channel 3 with speaker -1.
  addInput(data, QStringLiteral("Aux"));
  return data;
}

} // namespace

TEST(SessionGroups, ZazadivionBuildsOneChannelPerSpeakerThenTheUnusedInputs) {
  SessionInfoDesktop &s = session();
  QSignalSpy connection(&s, &SessionInfoBase::connectionChanged);
  QSignalSpy device(&s, &SessionInfoBase::deviceChanged);
  QSignalSpy types(&s, &SessionInfoBase::filterTypeAvailableChanged);
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  QSignalSpy name(&s, &SessionInfoBase::deviceNameChanged);

  connectDevice(threeSpeakersAndAnExtraInput());

  EXPECT_EQ(s.getChannels(), records({{0, 0}, {1, 1}, {2, 2}, {-1, 3}}));
  EXPECT_EQ(s.numChannels(), 4);
  // Each channel starts in a group with its own index, and groupMappingChanged carries true on a
  // new connection.
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(s.getArrangement(), Arrangement::Studio);
  EXPECT_TRUE(s.isConnectedToDevice());
  EXPECT_EQ(s.getDeviceName(), "AVR");
  EXPECT_EQ(connection.count(), 1);
  EXPECT_EQ(device.count(), 1);
  EXPECT_EQ(types.count(), 1);
  EXPECT_EQ(name.count(), 1);
  ASSERT_EQ(mapping.count(), 1);
  EXPECT_TRUE(mapping.at(0).at(0).toBool());

  // A data refresh keeps the channels even when the device now reports others.
  DeviceData fewer = plainDevice(1);
  fewer.name.clear();
  // A data refresh from a one-speaker device with no name emits neither connection nor device
  // signals and keeps all 4 channels.
  connectDevice(fewer, DeviceZazadivionType::RefreshData);
  EXPECT_EQ(s.numChannels(), 4);
  EXPECT_EQ(connection.count(), 1);
  EXPECT_EQ(device.count(), 1);
  // The stale records still answer QML without touching missing device entries.
  EXPECT_EQ(s.getChannelName(2), "");
  EXPECT_EQ(s.getChannelName(3), "");
  EXPECT_FALSE(s.isBassChannel(3));
  EXPECT_FALSE(s.groupContainsLFE(3));
}

TEST(SessionGroups, ANewDeviceNameServesTheDeviceIconsToQml) {
  SessionInfoDesktop &s = session();
  QSignalSpy name(&s, &SessionInfoBase::deviceNameChanged);
  // Searching before the controller is up: the provider waits for an engine.
  s.setDeviceName(QStringLiteral("192.168.0.7"));
  ASSERT_NE(IconImageProvider::instance(), nullptr);

  auto engine = std::make_unique<QQmlApplicationEngine>();
  setAppControlBase(new RecordingController(engine.get()));
  // Installing the controller alone does not register the provider; that happens on the name
  // change caused by connectDevice.
  EXPECT_EQ(engine->imageProvider(QLatin1String(IconImageProvider::providerName)), nullptr);
  connectDevice(plainDevice(2));
  const QQmlImageProviderBase *served =
      engine->imageProvider(QLatin1String(IconImageProvider::providerName));
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served, IconImageProvider::instance());
  // Two name changes are counted: the one set by hand and the device's own name on connect.
  EXPECT_EQ(name.count(), 2);
  // The controller is released before the engine is destroyed at the end of the test.
  releaseAppControlBase();
}

TEST(SessionGroups, ChannelRecordsKeepWhatTheDeviceReportsPerSpeaker) {
  struct Case {
    const char *what;
    std::vector<int> speakerInputs;
    int numInputs;
    std::vector<ChannelRecord> expected;
  };
  // Records keep each speaker's reported input even when it is -1 or past the end; any input used
  // by a speaker is not repeated, and unused inputs follow in index order.
  const std::vector<Case> cases = {
      {"speaker without input", {0, -1}, 3, records({{0, 0}, {1, -1}, {-1, 1}, {-1, 2}})},
      {"two speakers on one input", {1, 1}, 2, records({{0, 1}, {1, 1}, {-1, 0}})},
      {"input past the end", {5}, 1, records({{0, 5}, {-1, 0}})},
      {"no speakers", {}, 2, records({{-1, 0}, {-1, 1}})},
  };
  SessionInfoDesktop &s = session();
  for (const Case &c : cases) {
    DeviceData data;
    for (size_t i = 0; i < c.speakerInputs.size(); ++i)
      addSpeaker(data, QStringLiteral("S"), c.speakerInputs[i], int(i));
    for (int i = 0; i < c.numInputs; ++i)
      addInput(data, QStringLiteral("I"));
    connectDevice(data);
    EXPECT_EQ(s.getChannels(), c.expected) << c.what;
    // channelToGroup always has one entry per channel record.
    EXPECT_EQ(s.getChannelToGroup().size(), c.expected.size()) << c.what;
  }
}

TEST(SessionGroups, IndexQueriesAnswerNeutralValuesOutsideTheLists) {
  SessionInfoDesktop &s = session();
  connectDevice(threeSpeakersAndAnExtraInput());

  // Speaker index -1 finds the first record with no speaker, the Aux input at channel 3.
  EXPECT_EQ(s.channelForSpeakerIndex(-1), 3);
  EXPECT_EQ(s.channelForSpeakerIndex(2), 2);
  EXPECT_EQ(s.channelForSpeakerIndex(7), -1);
  EXPECT_EQ(s.channelForInputIndex(3), 3);
  EXPECT_EQ(s.channelForInputIndex(9), -1);
  EXPECT_EQ(s.groupForSpeakerIndex(7), -1);
  EXPECT_EQ(s.groupForInputIndex(3), 3);
  // A channel outside the list maps to its own number as group id, and -1 stays -1.
  EXPECT_EQ(s.groupForChannel(17), 17);
  EXPECT_EQ(s.groupForChannel(-1), -1);
  EXPECT_EQ(s.speakerIndexForChannel(4), -1);
  EXPECT_EQ(s.speakerIndexForChannel(-1), -1);
  EXPECT_EQ(s.inputIndexForChannel(3), 3);
  EXPECT_EQ(s.inputIndexForChannel(4), -1);
  EXPECT_EQ(s.getChannelName(4), "");
  EXPECT_EQ(s.getChannelName(-1), "");
  EXPECT_FALSE(s.isBassChannel(4));
  EXPECT_TRUE(s.getChannelsInGroup(-5).empty());
  // Channel 3 has no speaker and channel 9 does not exist, so only speaker 0 remains; for inputs,
  // channel 3 adds input 3.
  EXPECT_EQ(s.speakersForChannels({0, 3, 9}), (std::set<int>{0}));
  EXPECT_EQ(s.inputsForChannels({0, 3, 9}), (std::set<int>{0, 3}));
}

TEST(SessionGroups, ChannelNamesJoinSpeakerAndInputUnlessOneContainsTheOther) {
  struct Case {
    QString speaker;
    int input;
    QString inputName;
    QString expected;
  };
  // Equal names appear once; when one contains the other ignoring case, the longer is kept;
  // otherwise the form is "speaker / input"; a speaker on input -1 keeps only its own name.
  const std::vector<Case> cases = {
      {"Front Left", 0, "Front Left", "Front Left"},
      {"Front Left Wide", 0, "front left", "Front Left Wide"},
      {"FL", 0, "Front FL input", "Front FL input"},
      {"Centre", 0, "HDMI 1", "Centre / HDMI 1"},
      {"Surround", -1, "Unused", "Surround"},
  };
  SessionInfoDesktop &s = session();
  for (const Case &c : cases) {
    DeviceData data;
    addSpeaker(data, c.speaker, c.input, 0);
    addInput(data, c.inputName);
    connectDevice(data);
    EXPECT_EQ(s.getChannelName(0), c.expected) << c.speaker.toStdString();
  }
  // After the last case, the input is unused and becomes channel 1, named by the input alone.
  EXPECT_EQ(s.getChannelName(1), "Unused");
}

TEST(SessionGroups, BassChannelsFollowSpeakerTypesAndLfeInputs) {
  SessionInfoDesktop &s = session();
  DeviceData data;
  addSpeaker(data, QStringLiteral("Woofer"), 0, 0, SpeakerType::Woofer);
  addSpeaker(data, QStringLiteral("Sub"), 1, 1, SpeakerType::Subwoofer);
  addSpeaker(data, QStringLiteral("Full"), 2, 2, SpeakerType::Fullrange);
  addInput(data, QStringLiteral("In 0"));
  addInput(data, QStringLiteral("In 1"));
  addInput(data, QStringLiteral("LFE feeding a full-range speaker"), InputType::LFE);
  addInput(data, QStringLiteral("LFE alone"), InputType::LFE);
  addInput(data, QStringLiteral("Plain alone"));
  connectDevice(data);

  // Woofer and subwoofer speakers make bass channels; a full-range speaker does not, even when it
  // sits on an LFE input.
  EXPECT_TRUE(s.isBassChannel(0));
  EXPECT_TRUE(s.isBassChannel(1));
  EXPECT_FALSE(s.isBassChannel(2));
  // Channel 3 is the LFE input that feeds no speaker, which counts as bass; the plain unused input
  // does not.
  EXPECT_TRUE(s.isBassChannel(3));
  EXPECT_FALSE(s.isBassChannel(4));
  // The LFE test goes by input type, so group 2 with its full-range speaker on an LFE input still
  // contains LFE.
  EXPECT_TRUE(s.groupContainsLFE(2));
  EXPECT_TRUE(s.groupContainsLFE(3));
  EXPECT_FALSE(s.groupContainsLFE(0));
  EXPECT_FALSE(s.groupContainsLFE(-8));
}

TEST(SessionGroups, MissingGroupInfoThrowsOutOfRange) {
  SessionInfoDesktop &s = session();
  try {
    // With no device connected there is no group 3, and getGroupInfo throws rather than creating
    // the entry.
    s.getGroupInfo(3);
    FAIL() << "no exception";
  } catch (const std::out_of_range &e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
}

TEST(SessionGroups, SplittingAGroupReturnsTheLeftChannelWithTheGroupsSettings) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(4));
  // The new two-channel group takes id -1, the first free negative id.
  ASSERT_EQ(s.createGroup({0, 1}, 0), -1);

  GroupInfo &shared = SessionTestAccess::groups(s)[-1];
  shared.target.lowLimitHz = 31.5F;
  shared.target.highLimitHz = 9000.0F;
  shared.target.frequencies = {100.0F, 1000.0F};
  shared.target.gains = {2.0F, -1.0F};
  shared.bassShelf = 4.0F;
  shared.trebleShelf = -2.0F;
  shared.crossoverFrequency = 90.0F;
  shared.inBassControl = true;

  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  // Moving channel 1 to its own index leaves channel 0 alone in group -1, so that group dissolves
  // back to group 0.
  s.moveChannelToGroup(1, 1);

  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(s.hasGroup(-1));
  const GroupInfo back = s.getGroupInfo(0);
  EXPECT_EQ(back.target.lowLimitHz, 31.5F);
  EXPECT_EQ(back.target.highLimitHz, 9000.0F);
  EXPECT_EQ(back.target.frequencies, (std::vector<float>{100.0F, 1000.0F}));
  EXPECT_EQ(back.target.gains, (std::vector<float>{2.0F, -1.0F}));
  EXPECT_EQ(back.bassShelf, 4.0F);
  EXPECT_EQ(back.trebleShelf, -2.0F);
  // Target and shelf settings carry over to the remaining channel, while membership in bass
  // control does not.
  EXPECT_FALSE(back.inBassControl);
  // The moved channel took the settings of the group it came from.
  EXPECT_EQ(s.getGroupInfo(1).target.lowLimitHz, 31.5F);
  ASSERT_EQ(mapping.count(), 1);
  // A split emits one mapping signal with false and marks work as unsaved.
  EXPECT_FALSE(mapping.at(0).at(0).toBool());
  EXPECT_TRUE(s.hasUnsavedWork());
}

TEST(SessionGroups, NewGroupIdsAreOwnIndicesOrTheNextFreeNegativeId) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(6));
  EXPECT_EQ(s.createGroup({0, 1}, -1), -1);
  EXPECT_EQ(s.createGroup({3, 4}, -1), -2);
  // Each new group takes the next free negative id: -1, -2, then -3.
  EXPECT_EQ(s.createGroup({2, 5}, -1), -3);
  EXPECT_EQ(s.getChannelsInGroup(-3), (std::vector<int>{2, 5}));
  // A single channel gets its own index as group id.
  EXPECT_EQ(s.createGroup({2}, -1), 2);
  // Group -3 kept only channel 5, which went back to its own id.
  EXPECT_FALSE(s.hasGroup(-3));
  EXPECT_EQ(s.groupForChannel(5), 5);
  // The lone channel's new group reads as shelves mode.
  EXPECT_EQ(s.getGroupInfo(2).targetDesignMode, GroupInfo::shelvesMode);

  // Moving into a group of several channels joins it; into a lone channel's
  // group makes a new pair.
  s.moveChannelToGroup(2, -1);
  EXPECT_EQ(s.getChannelsInGroup(-1), (std::vector<int>{0, 1, 2}));
  // Channel 5 is alone in group 5, so moving 4 there makes a new pair with -3, the freed id; group
  // -2 is left with only channel 3, which returns to group 3.
  s.moveChannelToGroup(4, 5);
  EXPECT_EQ(s.getChannelsInGroup(-3), (std::vector<int>{4, 5}));
  EXPECT_EQ(s.groupForChannel(3), 3);
  // Into a group id no group has: the channel becomes its own group.
  s.moveChannelToGroup(5, 1);
  EXPECT_EQ(s.groupForChannel(5), 5);
  EXPECT_EQ(s.groupForChannel(4), 4);
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  // Moving a channel into the group it is already in emits nothing.
  s.moveChannelToGroup(2, -1);
  EXPECT_EQ(mapping.count(), 0);
}

TEST(SessionGroups, NestedBatchesEmitOneSignalWithTheOutermostArgument) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  {
    // The inner refresh and createGroup changes are held back until the outer batch ends, which
    // then emits once with the outer argument, true.
    SessionInfoBase::GroupUpdateBatch outer(s, true);
    s.refreshGroups(false);
    s.createGroup({0, 1}, -1);
    EXPECT_EQ(mapping.count(), 0);
  }
  ASSERT_EQ(mapping.count(), 1);
  EXPECT_TRUE(mapping.at(0).at(0).toBool());

  // A batch that changed nothing stays silent.
  { SessionInfoBase::GroupUpdateBatch quiet(s, false); }
  EXPECT_EQ(mapping.count(), 1);

  // The end step also runs when the operation leaves by an exception.
  try {
    // The batch's end step runs during stack unwinding, and the refresh inside counts as a change,
    // so one more signal fires.
    SessionInfoBase::GroupUpdateBatch failing(s, false);
    s.refreshGroups(false);
    throw std::runtime_error("engine gone");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(mapping.count(), 2);
}

TEST(SessionGroups, DefaultGroupingMakesOneBassControlGroupPerDeviceGroup) {
  SessionInfoDesktop &s = session();
  DeviceData data;
  addSpeaker(data, QStringLiteral("L"), 0, 0);
  addSpeaker(data, QStringLiteral("R"), 1, 0);
  addSpeaker(data, QStringLiteral("C"), 2, 1);
  addSpeaker(data, QStringLiteral("SL"), 3, 2);
  addSpeaker(data, QStringLiteral("SR"), 4, 2);
  addSpeaker(data, QStringLiteral("Sub"), 5, 3, SpeakerType::Subwoofer);
  for (int i = 0; i < 6; ++i)
    addInput(data, QStringLiteral("In %1").arg(i));
  // With a remapping entry on the device, the regroup option is reported.
  data.groupRemappings.push_back({2, 1, 0});
  connectDevice(data);
  EXPECT_TRUE(s.hasRegroupOption());

  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  QSignalSpy selected(&s, &SessionInfoBase::selectedCorrectionChanged);
  // Default grouping follows the device groups: L and R together, SL and SR together, with C and
  // Sub alone; it emits one mapping signal with false and one selection change.
  s.applyDefaultGrouping(Correction::BC_Full);
  ASSERT_EQ(mapping.count(), 1);
  EXPECT_FALSE(mapping.at(0).at(0).toBool());
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(s.getSelectedCorrection(), Correction::BC_Full);
  EXPECT_EQ(s.getChannelsInGroup(s.groupForChannel(0)), (std::vector<int>{0, 1}));
  EXPECT_EQ(s.getChannelsInGroup(s.groupForChannel(3)), (std::vector<int>{3, 4}));
  for (int channel = 0; channel < 6; ++channel)
    EXPECT_TRUE(s.isInBassControl(channel)) << channel;
  // Every channel is in bass control, and the bass group is 5, the lone subwoofer channel's own
  // id.
  EXPECT_EQ(s.getBassGroupId(), 5);

  // Joining the centre regroups by the joined device groups.
  EXPECT_EQ(s.getDefaultGroupChannels(2), (std::set<int>{2}));
  QSignalSpy join(&s, &SessionInfoBase::joinCentreChanged);
  // Joining the centre widens channel 2's default group to {0, 1, 2}, regroups the channels with a
  // second mapping signal, and marks that group as concatenated.
  s.setJoinCentreToLR(true);
  EXPECT_TRUE(s.joinCentreToLR());
  EXPECT_EQ(s.getDefaultGroupChannels(2), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(s.getChannelsInGroup(s.groupForChannel(2)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mapping.count(), 2);
  EXPECT_GE(join.count(), 1);
  EXPECT_TRUE(s.isBcGroupConcatenated(s.groupForChannel(2)));
  EXPECT_FALSE(s.isBcGroupConcatenated(s.groupForChannel(3)));
  // Repeating the same join value causes no regrouping.
  s.setJoinCentreToLR(true);
  EXPECT_EQ(mapping.count(), 2);
  // Speakers past the device's group list fall to the remaining channels.
  DeviceTestAccess::data().speakers.resize(4);
  EXPECT_EQ(s.getDefaultGroupChannels(4), (std::set<int>{4, 5}));
  // A negative channel has no default group.
  EXPECT_TRUE(s.getDefaultGroupChannels(-1).empty());
}

TEST(SessionGroups, ArrangementChangeDropsTrailingUnmeasuredPositions) {
  SessionInfoDesktop &s = session();
  auto *measurement = brel::Measurement::instance();
  holdMeasurement(R"({"positions": [2], "precise": [false]})");
  // Completing positions 0, 2 and 4 and then clearing 4 gives five entries with only 0 and 2
  // measured.
  for (int position : {0, 2, 4})
    emit measurement->measurementCompletedOk(position);
  emit measurement->measurementCleared(4);
  ASSERT_EQ(s.getMeasuredPositions(), (std::vector<bool>{true, false, true, false, false}));

  QSignalSpy arrangement(&s, &SessionInfoBase::arrangementChanged);
  // This call emits nothing and leaves the positions untouched.
  s.setArrangement(Arrangement::Chair, 1);
  EXPECT_EQ(arrangement.count(), 0);
  EXPECT_EQ(s.getMeasuredPositions().size(), 5U);

  s.setArrangement(Arrangement::WideSofa, 0);
  EXPECT_EQ(arrangement.count(), 1);
  // After the change to WideSofa, the trailing unmeasured entries are gone, leaving three; the
  // precise flags come out as true, true, false.
  EXPECT_EQ(s.getMeasuredPositions(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(s.getPrecisePositions(), (std::vector<bool>{true, true, false}));

  s.setArrangement(Arrangement::Studio, 2);
  EXPECT_EQ(s.getMeasuredPositions(), (std::vector<bool>{true}));
  s.setArrangement(Arrangement::Chair, 1);
  EXPECT_TRUE(s.getMeasuredPositions().empty());
  // Three arrangement signals are counted in all, and after the last change no positions are left.
  EXPECT_EQ(arrangement.count(), 3);
}

TEST(SessionGroups, SampleRatesAndSupportLimitsFollowTheDevice) {
  SessionInfoDesktop &s = session();
  // Without a device, all three rates read 44100.
  EXPECT_EQ(s.sampleRate(), 44100.0);
  EXPECT_EQ(s.recordingSampleRate(), 44100.0);
  EXPECT_EQ(s.safeSampleRate(), 44100.0);
  EXPECT_TRUE(s.unlimitedSupportSpeakers());
  EXPECT_FALSE(s.hasRegroupOption());

  DeviceData data = plainDevice(2);
  data.sampleRate = 0;
  data.recordingSampleRate = 96000;
  data.numProcessUnits = 2;
  data.maxCrossTerms = {-1, -1};
  connectDevice(data);
  // With the play rate at 0, the safe rate falls to the recording rate; with both at 0 it reads
  // 48000.
  EXPECT_EQ(s.safeSampleRate(), 96000.0);
  EXPECT_TRUE(s.unlimitedSupportSpeakers());
  DeviceTestAccess::data().recordingSampleRate = 0;
  EXPECT_EQ(s.safeSampleRate(), 48000.0);
  DeviceTestAccess::data().maxCrossTerms = {-1, 3};
  // Cross-term limits of -1 everywhere read as unlimited, and a single non-negative entry makes
  // them limited.
  EXPECT_FALSE(s.unlimitedSupportSpeakers());
}

TEST(SessionGroups, HighGainWindowWithAPastEndClosesOnTheNextEventLoopTurn) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::highGainAllowedChanged);
  const auto now = static_cast<qulonglong>(QDateTime::currentMSecsSinceEpoch());
  emit brel::Device::instance()->highGainAllowed(now - 5000, now - 1000);
  // Even a window that ended in the past first opens high gain with one signal; it closes on a
  // later turn of the event loop, which wait observes as a second signal.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_TRUE(s.isHighGainAllowed());
  ASSERT_TRUE(changed.wait(1000));
  EXPECT_FALSE(s.isHighGainAllowed());
}

TEST(SessionGroups, HighGainWindowFarAheadStaysOpenWithoutOverflow) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::highGainAllowedChanged);
  const auto now = static_cast<qulonglong>(QDateTime::currentMSecsSinceEpoch());
  // Cut to int these would give a negative or tiny interval.
  emit brel::Device::instance()->highGainAllowed(now, now + (qulonglong(1) << 32) + 100);
  // The second window arrives while high gain is already allowed, so it adds no signal; nothing
  // closes it within 300 ms.
  emit brel::Device::instance()->highGainAllowed(now, std::numeric_limits<qulonglong>::max());
  EXPECT_FALSE(changed.wait(300));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(s.isHighGainAllowed());
}
