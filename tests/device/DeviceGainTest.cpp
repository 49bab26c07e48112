// Gains, the high-gain guard, the gain trim and the volume snapshots, against the
// simulated processor (master -80..0 dB at -40, mic 0..40 at 20, stimulus -20..10).
#include "DeviceTestSupport.h"
#include "core/session/SessionInfoBase.h"

#include <QBuffer>
#include <QDataStream>

#include <cmath>

using namespace device_testing;
using brel::Device;
using brel::DeviceTestAccess;
using brel::SerialisableVolumeControlInfo;

namespace {

// Adds helpers on top of DeviceTest. connectWith loads a description, connects, asserts success
// and then clears the engine call record. As a result, calls() in a test lists only the calls the
// test itself caused.
class GainTest : public DeviceTest {
protected:
  void connectWith(const json &description) {
    loadDescription(description);
    DeviceSignals heard;
    ASSERT_TRUE(connectTo(heard));
    ASSERT_TRUE(device->isZazadived());
    brel_test_clear_calls();
  }
  void connectDefault() { connectWith(defaultDescription()); }

  // Parses the simulated processor's state afresh on each call and returns one numeric field; at
  // throws if the key is missing.
  static double state(const char *key) {
    return json::parse(brel_test_device_state()).at(key).get<double>();
  }
  std::vector<std::string> calls() const { return functionNames(engineCalls()); }

  // Device is a singleton, so this pointer refers to the same object that installRanges and
  // DeviceTestAccess::connect reconfigure.
  Device *device = Device::instance();
};

// A device installed without the engine, with these ranges.
void installRanges(brel::GainRange master, bool masterSupported = true) {
  // Sets the device state directly through DeviceTestAccess, without the engine. It installs the
  // given master range and support flag, one microphone, and device_mgi of 0..40 step 1, which the
  // mic conversions below use. The stimulus range is not set here, and unmapStimuliGain then
  // answers 0.
  DeviceTestAccess::Data data;
  data.masterGain = master;
  data.masterGainSupported = masterSupported;
  data.numMics = 1;
  data.device_mgi = {0, 40, 1};
  DeviceTestAccess::connect(data);
}

QByteArray written(const SerialisableVolumeControlInfo &info) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // Serialises through write into a fresh byte array, so tests can compare or re-read the exact
  // bytes.
  info.write(stream);
  return bytes;
}

SerialisableVolumeControlInfo readBack(const QByteArray &bytes) {
  QDataStream stream(bytes);
  SerialisableVolumeControlInfo info;
  info.read(stream);
  // The stream status is checked here, so a truncated or malformed record fails the test that
  // called readBack.
  EXPECT_EQ(stream.status(), QDataStream::Ok);
  return info;
}

} // namespace

TEST_F(GainTest, ConversionsClampAndSnapToTheStep) {
  // A fraction maps to min + fraction * (max - min), clamped to the range and snapped to the step.
  // For example, 0.1 of 0..10 is 1 dB, which rounds to the step-2 value 2. A fraction of 1.0 with
  // step 4 gives the max of 10, though 10 is off the grid. Step 0 does no snapping, so 0.55 stays
  // 5.5, and 1.4 and -0.5 clamp to 10 and 0.
  const struct {
    brel::GainRange range;
    float fraction;
    float db;
  } cases[] = {
      {{-60, 0, 0.5}, 0.5F, -30.0F}, {{0, 10, 2}, 0.1F, 2.0F},  {{0, 10, 4}, 1.0F, 10.0F},
      {{0, 10, 0}, 0.55F, 5.5F},     {{0, 10, 2}, 1.4F, 10.0F}, {{0, 10, 2}, -0.5F, 0.0F},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fraction);
    installRanges(c.range);
    EXPECT_FLOAT_EQ(device->unmapMasterGain(c.fraction), c.db);
  }
  installRanges({-60, 0, 0.5});
  // Normalising runs the other way: -30 in -60..0 is 0.5, and values beyond either end clamp to 1
  // and 0. The mic uses device_mgi 0..40, so 0.25 is 10 dB and 30 dB is 0.75.
  EXPECT_FLOAT_EQ(device->normalisedMasterGain(-30.0F), 0.5F);
  EXPECT_EQ(device->normalisedMasterGain(10.0F), 1.0F);
  EXPECT_EQ(device->normalisedMasterGain(-70.0F), 0.0F);
  EXPECT_FLOAT_EQ(device->unmapMicGain(0.25F), 10.0F);
  EXPECT_FLOAT_EQ(device->normalisedMicGain(30.0F), 0.75F);
  EXPECT_EQ(device->unmapStimuliGain(0.5F), 0.0F); // not adjustable

  installRanges({0, 0, 0}, false);
  // With master unsupported and a zero-width range, both directions answer 0.
  EXPECT_EQ(device->unmapMasterGain(0.5F), 0.0F);
  EXPECT_EQ(device->normalisedMasterGain(0.0F), 0.0F); // no width: no NaN

  DeviceTestAccess::disconnect();
  // Once disconnected, every unmap answers -1000 and every normalise answers 0.
  EXPECT_EQ(device->unmapMasterGain(0.5F), -1000.0F);
  EXPECT_EQ(device->unmapMicGain(0.5F), -1000.0F);
  EXPECT_EQ(device->unmapStimuliGain(0.5F), -1000.0F);
  EXPECT_EQ(device->normalisedMasterGain(-30.0F), 0.0F);
  EXPECT_EQ(device->normalisedMicGain(10.0F), 0.0F);
}

TEST_F(GainTest, GainsAreReadAndWrittenAsFractionsOfTheirRanges) {
  connectDefault();
  EXPECT_TRUE(device->isMasterGainSupported());
  EXPECT_TRUE(device->isStimuliGainSupported());
  EXPECT_TRUE(device->canAdjustMicGain());
  EXPECT_EQ(device->masterGainRange(), std::make_pair(-80.0, 0.0));
  EXPECT_EQ(device->stimuliGainRange(), std::make_pair(-20.0, 10.0));
  EXPECT_EQ(device->micGainRange(), std::make_pair(0.0, 40.0));
  EXPECT_EQ(device->masterGainStepSize(), 0.5);
  EXPECT_EQ(device->stimuliGainStepSize(), 1.0);
  EXPECT_EQ(device->micGainStepSize(), 1.0);

  // The default processor holds master -40 in -80..0 and mic 20 in 0..40, so both read as 0.5.
  // Each read logs the dB value it found.
  EXPECT_FLOAT_EQ(device->masterGainFraction(), 0.5F);
  EXPECT_TRUE(capture.contains("Current master gain: -40"));
  EXPECT_FLOAT_EQ(device->getMicGain(), 0.5F);
  EXPECT_TRUE(capture.contains("Current mic gain: 20."));
  // The connection set every channel's stimulus to 0 dB: 2/3 of -20..10.
  EXPECT_FLOAT_EQ(device->getStimuliGain(2), 2.0F / 3.0F);
  EXPECT_TRUE(capture.contains("Channel 2 current stimuli gain: 0"));

  // 0.25 of -80..0 is -80 + 0.25 * 80 = -60 dB; the returned fraction is the one actually applied.
  EXPECT_FLOAT_EQ(device->setMasterGain(0.25F), 0.25F);
  EXPECT_EQ(state("master"), -60.0);
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setMasterGain", "brel_dev_set_speaker_gain "));
  device->setMicGain(1.5F); // clamped
  EXPECT_EQ(state("mic"), 40.0);
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setMicGain", "brel_dev_set_mic_gain "));
  device->setStimuliGain(1, 0.5F); // -5 dB
  EXPECT_EQ(json::parse(brel_test_device_state()).at("stimulus").at(1), -5.0);
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setStimuliGain", "brel_dev_set_stim_gain "));

  // A channel outside the speakers is neither cached nor asked for.
  brel_test_clear_calls();
  EXPECT_EQ(device->getStimuliGain(6), 0.0F);
  EXPECT_EQ(device->getStimuliGain(-1), 0.0F);
  device->setStimuliGain(6, 0.5F);
  EXPECT_TRUE(calls().empty());
}

TEST_F(GainTest, AMasterReadOutsideItsRangeIsUnclampedAStimulusReadIsClamped) {
  json narrow = defaultDescription();
  narrow["gains"]["master"] = {{"min", -80}, {"max", -50}, {"step", 0.5}, {"value", -60}};
  // The master range given at connection is -80..-50, while the default processor still reports
  // -40.
  connectWith(narrow);
  // The device now reports gains beyond the ranges it gave at connection.
  json wide = defaultDescription();
  wide["gains"]["stimulus"]["max"] = 30;
  wide["gains"]["stimulus"]["value"] = 20;
  loadDescription(wide);
  // The master read is not clamped: (-40 - -80) / (-50 - -80) = 40 / 30, which is above 1.
  EXPECT_FLOAT_EQ(device->masterGainFraction(), 40.0F / 30.0F);
  // The stimulus read of 20 dB against the cached -20..10 range is clamped to 1.
  EXPECT_EQ(device->getStimuliGain(0), 1.0F);
  // A fraction of 4/3 lies above the 0.75 limit, so the gain counts as high.
  EXPECT_TRUE(device->isHighGain());
}

TEST_F(GainTest, TheHighGainGuardAndItsWindow) {
  connectDefault();
  DeviceSignals heard;
  // Holds the wall clock at the first value and the monotonic clock at the second, so the window
  // below can be traced exactly.
  DeviceTestAccess::holdClocks(1'700'000'000'000, 50'000);
  ASSERT_FLOAT_EQ(device->masterGainFraction(), 0.5F);
  // Outside the window, a request above the 0.75 limit is cut to it, one below passes unchanged,
  // and NaN becomes 0.
  EXPECT_EQ(device->limitMasterGainFraction(0.9F), 0.75F);
  EXPECT_EQ(device->limitMasterGainFraction(0.6F), 0.6F);
  EXPECT_EQ(device->limitMasterGainFraction(std::nanf("")), 0.0F);
  EXPECT_EQ(device->setMasterGain(0.9F), 0.75F);
  // 0.9 is cut to 0.75, which is -80 + 0.75 * 80 = -20 dB.
  EXPECT_EQ(state("master"), -20.0);
  EXPECT_FALSE(device->isHighGain()); // exactly at the limit

  device->allowHighGain();
  // The event loop is run before counting so the highGainAllowed emission reaches heard.
  QCoreApplication::processEvents();
  ASSERT_EQ(heard.count("highGainAllowed"), 1);
  // The signal carries the wall-clock start and an end 8000 later. The window itself is timed on
  // the monotonic clock from 50'000, so it closes at 58'000.
  EXPECT_EQ(heard.entries.back().arguments.at(0).toULongLong(), 1'700'000'000'000ULL);
  EXPECT_EQ(heard.entries.back().arguments.at(1).toULongLong(), 1'700'000'008'000ULL);
  // The window runs on the monotonic clock; setting the wall clock back changes nothing.
  DeviceTestAccess::holdClocks(1'600'000'000'000, 57'999);
  // At monotonic 57'999 the window is still open: 0.9 passes, and only values above 1 are clamped.
  EXPECT_EQ(device->limitMasterGainFraction(0.9F), 0.9F);
  EXPECT_EQ(device->limitMasterGainFraction(1.4F), 1.0F);
  DeviceTestAccess::holdClocks(1'600'000'000'000, 58'000);
  // At 58'000 the window has closed and the 0.75 limit applies again.
  EXPECT_EQ(device->limitMasterGainFraction(0.9F), 0.75F);

  // A level that is already high may be kept, but not raised.
  EXPECT_FLOAT_EQ(device->setMasterGain(0.8F, true), 0.8F);
  // Above the limit, the current level caps requests: 0.85 and 1.4 give 0.8, while 0.7, being
  // lower, passes.
  EXPECT_EQ(device->limitMasterGainFraction(0.85F), 0.8F);
  EXPECT_EQ(device->limitMasterGainFraction(0.7F), 0.7F);
  EXPECT_EQ(device->limitMasterGainFraction(1.4F), 0.8F);
  EXPECT_TRUE(device->isHighGain());
}

TEST_F(GainTest, ResetToSafeGainLowersToAQuarterAndAllowsSound) {
  connectDefault();
  SessionInfoBase &session = SessionInfo();
  // Reset lowers the master to a quarter of the range only when it is above that. 0.6 becomes
  // 0.25, which is -60 dB, while 0.1 stays at -80 + 0.1 * 80 = -72 dB. Either way the call
  // sequence is read, write, read.
  for (const auto &[current, expected] :
       {std::make_pair(0.6F, -60.0), std::make_pair(0.1F, -72.0)}) {
    SCOPED_TRACE(current);
    device->setMasterGain(current, true);
    session.setAllowedToPlaySound(false);
    brel_test_clear_calls();
    device->resetToSafeGain();
    EXPECT_EQ(state("master"), expected);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"brel_dev_speaker_gain", "brel_dev_set_speaker_gain",
                                        "brel_dev_speaker_gain"}));
    EXPECT_TRUE(capture.contains(QStringLiteral("After resetting to low gain, master gain is %1")
                                     .arg(expected)
                                     .toStdString()));
    // The reset re-enables sound even though sound was switched off just before it.
    EXPECT_TRUE(session.canPlaySound());
  }

  // Without master support nothing is written, but the read-back is still made.
  DeviceTestAccess::connect({});
  session.setAllowedToPlaySound(false);
  brel_test_clear_calls();
  device->resetToSafeGain();
  EXPECT_EQ(calls(), std::vector<std::string>{"brel_dev_speaker_gain"});
  EXPECT_TRUE(session.canPlaySound());
}

TEST_F(GainTest, FailedWritesKeepOrDropTheirCachesAsTheyShould) {
  connectDefault();
  SessionInfoBase &session = SessionInfo();
  session.setAllowedToPlaySound(true);
  // Reading the mic gain fills its cached fraction with 0.5, so the failed write below can be seen
  // to keep it.
  device->getMicGain();
  brel_test_force_result("brel_dev_set_speaker_gain", BREL_TIMEOUT, 1);
  // A failed master write throws the engine code and withdraws permission to play sound.
  EXPECT_THROW(device->setMasterGain(0.25F), BrelResult::Code);
  EXPECT_FALSE(session.canPlaySound());
  EXPECT_EQ(device->getVolumeControlInfo().masterFraction, 0.0); // as the refresh left it

  brel_test_force_result("brel_dev_set_mic_gain", BREL_TIMEOUT, 1);
  EXPECT_THROW(device->setMicGain(0.9F), BrelResult::Code);
  // The mic cache keeps its previous 0.5 after the failed write.
  EXPECT_DOUBLE_EQ(device->getVolumeControlInfo().micFraction, 0.5);

  brel_test_force_result("brel_dev_set_stim_gain", BREL_TIMEOUT, 1);
  EXPECT_THROW(device->setStimuliGain(3, 0.25F), BrelResult::Code);
  // Unlike the mic cache, the stimulus cache already holds the requested 0.25 even though the
  // write failed.
  EXPECT_DOUBLE_EQ(device->getVolumeControlInfo().stimuliFractions.at(3), 0.25);
}

TEST_F(GainTest, TheGainTrimIsTheActiveSlotsParameter) {
  connectDefault();
  EXPECT_TRUE(device->isGainTrimSupported());
  // The default description gives the active slot a trim parameter of -12..12, default 0, step
  // 0.25.
  EXPECT_EQ(device->gainTrimMinimum(), -12.0);
  EXPECT_EQ(device->gainTrimMaximum(), 12.0);
  EXPECT_EQ(device->gainTrimDefault(), 0.0);
  EXPECT_EQ(device->gainTrimStepSize(), 0.25);
  EXPECT_EQ(device->getActiveSlotGainTrim(), 0.0);
  device->setActiveSlotGainTrim(3.5);
  EXPECT_EQ(device->getActiveSlotGainTrim(), 3.5);
  // The second recorded call is the write, and it addresses parameter position 0.
  const auto set = engineCalls().at(1);
  EXPECT_EQ(set.function, "brel_params_set_values");
  EXPECT_EQ(set.arguments.at("positions").at(0).at("position"), 0);
  // 20 lies beyond the maximum of 12, and the refusal arrives as a thrown BrelResult::Code.
  EXPECT_THROW(device->setActiveSlotGainTrim(20.0), BrelResult::Code); // the device refuses

  json without = defaultDescription();
  without["parameters"] = json::array();
  loadDescription(without);
  // refreshDeviceData(false) picks up the description that has no parameters.
  device->refreshDeviceData(false);
  brel_test_clear_calls();
  EXPECT_FALSE(device->isGainTrimSupported());
  EXPECT_EQ(device->getActiveSlotGainTrim(), 0.0);
  device->setActiveSlotGainTrim(2.0);
  EXPECT_TRUE(calls().empty());
  // Without the parameter, the trim answers fixed fallbacks of -6..6, default 0, step 0.5. These
  // are the same values the disconnected device gives.
  EXPECT_EQ((std::vector<double>{device->gainTrimMinimum(), device->gainTrimMaximum(),
                                 device->gainTrimDefault(), device->gainTrimStepSize()}),
            (std::vector<double>{-6, 6, 0, 0.5}));
}

TEST_F(GainTest, DisconnectedEveryGainAnswersNeutrally) {
  // With no device, every support query is false and every range, step and fraction is 0.
  EXPECT_FALSE(device->isMasterGainSupported() || device->isStimuliGainSupported() ||
               device->canAdjustMicGain() || device->isHighGain() || device->isGainTrimSupported());
  EXPECT_EQ(device->masterGainRange(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(device->micGainRange(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(device->masterGainStepSize() + device->micGainStepSize() +
                device->stimuliGainStepSize(),
            0.0);
  EXPECT_EQ(device->masterGainFraction(), 0.0F);
  EXPECT_EQ(device->getMicGain(), 0.0F);
  EXPECT_EQ(device->getStimuliGain(0), 0.0F);
  EXPECT_EQ(device->setMasterGain(0.5F), 0.0F);
  EXPECT_EQ(device->limitMasterGainFraction(0.5F), 0.0F);
  // The high gain limit is 0.75 even with no device.
  EXPECT_EQ(device->highGainLimit(), 0.75F);
  device->setMicGain(0.5F);
  device->setStimuliGain(0, 0.5F);
  device->allowHighGain();
  device->resetToSafeGain();
  device->setActiveSlotGainTrim(1.0);
  EXPECT_EQ(device->getActiveSlotGainTrim(), 0.0);
  EXPECT_EQ(device->gainTrimMinimum(), -6.0);
  EXPECT_EQ(device->gainTrimStepSize(), 0.5);
  EXPECT_FALSE(device->matchesConfiguration(SerialisableVolumeControlInfo()));
  device->applyVolumeControlInfo(SerialisableVolumeControlInfo());
  // None of the setters, the reset or the snapshot apply reaches the engine while disconnected.
  EXPECT_TRUE(engineCalls().empty());
}

// ---- Snapshots --------------------------------------------------------------------------------

TEST_F(GainTest, ADisconnectedSnapshotIsTheDefaultRecord) {
  const QByteArray expected = QByteArray::fromHex("12345678"
                                                  "00000001"
                                                  "00000000"
                                                  "BFF0000000000000"
                                                  "BFF0000000000000"
                                                  "00000000"
                                                  "00000000"
                                                  "0000000000000000"
                                                  "9ABCDEF0");
  // The default record is compared byte for byte with the 48-byte expected value, so any change to
  // the order or width of its fields fails here.
  EXPECT_EQ(written(device->getVolumeControlInfo()), expected);
  EXPECT_EQ(expected.size(), 48);
}

TEST_F(GainTest, SnapshotsOfTheProcessorRoundTripAndMatchIt) {
  connectDefault();
  // These reads fill the cached master and mic fractions that the snapshot copies.
  device->masterGainFraction();
  device->getMicGain();
  device->setStimuliGain(3, 0.5F);
  const SerialisableVolumeControlInfo taken = device->getVolumeControlInfo();
  // -40 in -80..0 and 20 in 0..40 give 0.5 each, and channel 0 keeps the 2/3 set at connection.
  EXPECT_EQ(taken.masterFraction, 0.5);
  EXPECT_EQ(taken.micFraction, 0.5);
  ASSERT_EQ(taken.stimuliFractions.size(), 6);
  EXPECT_EQ(taken.stimuliFractions[3], 0.5);
  EXPECT_FLOAT_EQ(static_cast<float>(taken.stimuliFractions[0]), 2.0F / 3.0F);
  EXPECT_EQ(taken.speakerNames.at(3), "Subwoofer");
  EXPECT_EQ(taken.speakerTypes.at(3), brel::SpeakerType::Subwoofer);

  // Writing and reading back reproduces every field, and the result matches the live device.
  const SerialisableVolumeControlInfo back = readBack(written(taken));
  EXPECT_EQ(back.masterFraction, taken.masterFraction);
  EXPECT_EQ(back.micFraction, taken.micFraction);
  EXPECT_EQ(back.stimuliFractions, taken.stimuliFractions);
  EXPECT_EQ(back.speakerNames, taken.speakerNames);
  EXPECT_EQ(back.speakerTypes, taken.speakerTypes);
  EXPECT_TRUE(device->matchesConfiguration(back));

  // Only two changes still match: a different type for speaker 0, as the label describes, and a
  // snapshot with no microphone. Changing a name, changing the type of speaker 1, dropping the
  // master, or making any list shorter than the speakers breaks the match.
  const struct {
    const char *label;
    std::function<void(SerialisableVolumeControlInfo &)> change;
    bool matches;
  } cases[] = {
      {"limited range for full range", [](auto &s) { s.speakerTypes[0] = 2; }, true},
      {"no microphone", [](auto &s) { s.micFraction = -1; }, true},
      {"another name", [](auto &s) { s.speakerNames[1] = "right"; }, false},
      {"another type", [](auto &s) { s.speakerTypes[1] = 4; }, false},
      {"no master", [](auto &s) { s.masterFraction = -1; }, false},
      {"a speaker less", [](auto &s) { s.stimuliFractions.removeLast(); }, false},
      {"no stimulus gains",
       [](auto &s) {
         s.stimuliFractions.clear();
         s.speakerNames.clear();
         s.speakerTypes.clear();
       },
       false},
      {"names missing", [](auto &s) { s.speakerNames.removeLast(); }, false},
      {"types missing", [](auto &s) { s.speakerTypes.resize(2); }, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    SerialisableVolumeControlInfo changed = taken;
    c.change(changed);
    EXPECT_EQ(device->matchesConfiguration(changed), c.matches);
  }
}

TEST_F(GainTest, ApplyingASnapshotOnlyLowersTheMasterGain) {
  connectDefault();
  SerialisableVolumeControlInfo snapshot = device->getVolumeControlInfo();
  snapshot.masterFraction = 0.3;
  snapshot.micFraction = -1;
  for (int i = 0; i < 6; ++i)
    snapshot.stimuliFractions[i] = 0.1 * i;
  // The snapshot asks for 0.3 against the current 0.5, so the master is lowered to -80 + 0.3 * 80
  // = -56 dB. A micFraction of -1 leaves the mic at 20 with no write. Stimulus channel 5 gets 0.5
  // of -20..10, which is -5 dB.
  device->applyVolumeControlInfo(snapshot); // current 0.5
  EXPECT_EQ(state("master"), -56.0);
  EXPECT_EQ(state("mic"), 20.0);
  EXPECT_EQ(json::parse(brel_test_device_state()).at("stimulus").at(5), -5.0);
  const auto made = calls();
  EXPECT_EQ(std::count(made.begin(), made.end(), std::string("brel_dev_set_mic_gain")), 0);

  device->setMasterGain(0.2F, true);
  brel_test_clear_calls();
  // The current master is now 0.2, which is -64 dB. The snapshot's 0.3 would raise it, so no
  // master write is made.
  device->applyVolumeControlInfo(snapshot);
  EXPECT_EQ(state("master"), -64.0);
  const auto names = calls();
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("brel_dev_set_speaker_gain")), 0);

  // A damaged snapshot with fewer gains than speakers changes nothing.
  snapshot.stimuliFractions.resize(3);
  brel_test_clear_calls();
  // The shortened snapshot throws InvalidArgument before any engine call is made.
  try {
    device->applyVolumeControlInfo(snapshot);
    ADD_FAILURE() << "applied";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::InvalidArgument);
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(GainTest, OlderAndDamagedSnapshotsRead) {
  // The unframed form: fields 1 to 5 only.
  QByteArray bytes;
  {
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The fields in order are the stimulus count and values, the mic fraction, the master
    // fraction, the name count and names, then the type count and types. operator>> on
    // VolumeControlInfo reads them below.
    stream << qint32(2) << 0.25 << 0.5 << 0.75 << 0.125 << qint32(1) << QStringLiteral("Left")
           << qint32(1) << qint32(1);
  }
  {
    QDataStream stream(bytes);
    brel::VolumeControlInfo info;
    stream >> info;
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    EXPECT_EQ(info.stimuliFractions, (QList<double>{0.25, 0.5}));
    EXPECT_EQ(info.micFraction, 0.75);
    EXPECT_EQ(info.masterFraction, 0.125);
    EXPECT_EQ(info.speakerNames, QList<QString>{"Left"});
    EXPECT_EQ(info.speakerTypes, QList<qint32>{1});
  }

  // Version 0 carried no microphone gain.
  SerialisableVolumeControlInfo info;
  info.micFraction = 0.75;
  info.masterFraction = 0.5;
  QByteArray framed = written(info);
  framed[7] = 0;
  EXPECT_EQ(readBack(framed).micFraction, -1.0);
  EXPECT_EQ(readBack(framed).masterFraction, 0.5);

  // A count the bytes cannot meet empties the list and sets the status; nothing is thrown.
  QByteArray damaged;
  {
    QDataStream stream(&damaged, QIODevice::WriteOnly);
    stream << qint32(0x7fffffff) << 0.25;
  }
  QDataStream stream(damaged);
  brel::VolumeControlInfo read;
  // The list is prefilled so the check below shows that the failed read empties it rather than
  // leaving the old contents.
  read.stimuliFractions = {1.0};
  EXPECT_NO_THROW(stream >> read);
  EXPECT_TRUE(read.stimuliFractions.isEmpty());
  EXPECT_NE(stream.status(), QDataStream::Ok);
}
