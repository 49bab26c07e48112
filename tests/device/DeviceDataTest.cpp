/*
 * Connects the Device singleton to a simulated engine whose answers come from a JSON device
 * description, and checks what the connection does with that data. It covers which configurations
 * are refused and with which logged reasons, how a failing engine read ends the attempt, how
 * master and stimulus gains are set up, and how speaker types, slot technologies and missing
 * tables are mapped. Each test edits defaultDescription(), installs it with loadDescription,
 * connects with connectTo and a DeviceSignals recorder, then inspects the emitted outcomes, the
 * recorded engine call names and the captured log. The capture, the engine call record and the
 * Device singleton are shared, so the loops clear the log and the call record before each
 * connection.
 */
#include "DeviceTestSupport.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

using namespace device_testing;
using brel::Device;

namespace {

// Builds one speaker entry. With the default type 1 and range limits {0, 0} the speaker is mapped
// to Fullrange, while type 1 with limits {40, 0} becomes LimitedRange.
json speaker(const char *name, int input, int type = 1, json limits = {0, 0}) {
  return {{"name", name}, {"input", input}, {"type", type}, {"rangeLimits", limits}};
}

// Returns count inputs named "In 0", "In 1" and so on; a count of 0 gives an empty array.
json inputs(int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i)
    list.push_back({{"name", "In " + std::to_string(i)}});
  return list;
}

// True only when one record matches both the level and the whole message; the capture's mutex is
// held for the entire scan, as in positionOf.
bool logged(LogCapture &capture, int level, const std::string &message) {
  std::lock_guard lock(capture.mutex);
  return std::any_of(capture.events.begin(), capture.events.end(), [&](const auto &event) {
    return event.level == level && event.message == message;
  });
}

// Position of the first record that starts with the text; -1 when none does.
int positionOf(LogCapture &capture, const std::string &start) {
  std::lock_guard lock(capture.mutex);
  // rfind with a start position of 0 can only match at index 0, so it acts as a starts-with test.
  // The returned index lets a test compare the order in which two records were logged.
  for (size_t i = 0; i < capture.events.size(); ++i)
    if (capture.events[i].message.rfind(start, 0) == 0)
      return static_cast<int>(i);
  return -1;
}

} // namespace

TEST_F(DeviceTest, UnusableConfigurationsAreRefusedWithTheirReasons) {
  // Each case edits the default description through change and expects error as the first argument
  // of deviceZazadivionError. Every string in messages must be logged at ERROR level.
  // readsOnAfterTheSpeakers is set when the refusal must come after capabilities and inputs have
  // been read.
  const struct {
    const char *label;
    std::function<void(json &)> change;
    DeviceError::Error error;
    std::vector<std::string> messages;
    bool readsOnAfterTheSpeakers = false;
  } cases[] = {
      {"no speakers",
       [](json &d) {
         // The inputs are emptied too, so no input is left without a speaker and the speaker count
         // is the only reason given.
         d["speakers"] = json::array();
         d["inputs"] = json::array();
       },
       DeviceError::DataSanityCheckFailed,
       {"Zazadivion refused. Device reports 0 speakers."}},
      {"no filter slots",
       [](json &d) {
         d["slots"] = json::array();
         // With no slots left, the active slot is set to -1 so the state names no slot.
         d["state"]["activeSlot"] = -1;
       },
       DeviceError::DataSanityCheckFailed,
       {"Zazadivion refused. Device reports 0 filter slots."}},
      {"two speakers on one input",
       [](json &d) {
         // Input 0 gets two speakers and input 1 none. Every input is reported, so both counts are
         // logged before the final refusal.
         d["speakers"] = {speaker("A", 0), speaker("B", 0)};
         d["inputs"] = inputs(2);
       },
       DeviceError::DataSanityCheckFailed,
       {"Each input must be mapped to exactly one speaker. Input 0 maps to 2 speakers.",
        "Each input must be mapped to exactly one speaker. Input 1 maps to 0 speakers.",
        "Zazadivion refused due to invalid device configuration."}},
      {"a speaker on a missing input",
       [](json &d) {
         // Speaker C at index 2 points at input 5 while only inputs 0 to 3 exist, and the message
         // names the speaker by index, not by name. The other four speakers cover inputs 0 to 3
         // once each, so only this fault is logged.
         d["speakers"] = {speaker("A", 0), speaker("B", 1), speaker("C", 5), speaker("D", 2),
                          speaker("E", 3)};
         d["inputs"] = inputs(4);
       },
       DeviceError::DataSanityCheckFailed,
       {"Speaker 2 is associated with input 5, but device reports only 4 inputs.",
        "Zazadivion refused due to invalid device configuration."},
       true},
      {"a negative master step",
       [](json &d) { d["gains"]["master"]["step"] = -1; },
       DeviceError::MasterGainUnsupported,
       {}},
      {"an empty master range",
       [](json &d) {
         // A master range whose min equals its max has no width. Like the negative step, it is
         // refused with MasterGainUnsupported, and neither case requires a particular log message.
         d["gains"]["master"] = {{"min", -10}, {"max", -10}, {"step", 1}, {"value", -10}};
       },
       DeviceError::MasterGainUnsupported,
       {}},
  };
  DeviceSignals heard;
  // heard lives across all cases, so its outcomes accumulate; outcomes counts how many there
  // should be after each connection.
  int outcomes = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    json description = defaultDescription();
    c.change(description);
    loadDescription(description);
    {
      // The log is cleared after the description is loaded and before connecting, so logged and
      // positionOf see only records from this case's connection.
      std::lock_guard lock(capture.mutex);
      capture.events.clear();
    }
    // Clears the recorded engine calls so the names checked below come from this connection alone.
    brel_test_clear_calls();
    ASSERT_TRUE(connectTo(heard));
    ++outcomes;
    ASSERT_EQ(heard.outcomes().size(), static_cast<size_t>(outcomes));
    ASSERT_EQ(heard.outcomes().back(), "deviceZazadivionError");
    // The error code travels as the first argument of the last recorded signal.
    EXPECT_EQ(heard.entries.back().arguments.at(0).value<DeviceError::Error>(), c.error);
    EXPECT_FALSE(Device::instance()->isZazadived());
    for (const std::string &message : c.messages)
      EXPECT_TRUE(logged(capture, tamsel::log::ERROR, message)) << message;
    // The refused connection is closed just after its outcome is reported.
    auto names = functionNames(engineCalls());
    // Polls every 5 ms for up to about 5 s until brel_dev_disconnect is the last recorded call. On
    // timeout the loop simply ends and the check on the last name fails instead of the test
    // waiting forever.
    for (int waited = 0; (names.empty() || names.back() != "brel_dev_disconnect") && waited < 5000;
         waited += 5) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      names = functionNames(engineCalls());
    }
    // brel_dev_deviceinfo is read in every case except the two master gain ones, so the master
    // gain refusals happen before the device info read.
    const bool readInfo =
        std::find(names.begin(), names.end(), "brel_dev_deviceinfo") != names.end();
    EXPECT_EQ(readInfo, c.error != DeviceError::MasterGainUnsupported);
    EXPECT_EQ(names.back(), "brel_dev_disconnect");
    if (c.readsOnAfterTheSpeakers) {
      // Capabilities and inputs are still read and logged before the refusal.
      EXPECT_LT(positionOf(capture, "Speaker 2 is associated"), positionOf(capture, "Supported"));
      EXPECT_LT(positionOf(capture, "Inputs:"), positionOf(capture, "Zazadivion refused due"));
      // There is one brel_dev_inputinfo call per input. inputs(4) gives four, all read even though
      // the configuration is then refused.
      EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_inputinfo"), 4);
    }
  }
}

TEST_F(DeviceTest, EngineFailuresWhileReadingEndTheConnectionAttempt) {
  const struct {
    const char *function;
    int code;
  } cases[] = {{"brel_dev_deviceinfo", BREL_TIMEOUT},
               {"brel_dev_speakerinfo", BREL_GENERAL_ERROR},
               {"brel_dev_devicecaps", BREL_NOT_READY_ERROR},
               {"brel_dev_inputinfo", BREL_NETWORK_ERROR}};
  // The description is not reloaded and the call record is not cleared between cases; each case
  // forces only its own function to return its code.
  DeviceSignals heard;
  int outcomes = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.function);
    brel_test_force_result(c.function, c.code, 1);
    ASSERT_TRUE(connectTo(heard));
    ASSERT_EQ(heard.outcomes().size(), static_cast<size_t>(++outcomes));
    // Whichever of the four reads fails, the signal names the step "get_deviceinfo", and the
    // engine code is passed through as its second argument.
    ASSERT_EQ(heard.outcomes().back(), "deviceZazadivionBrelError");
    EXPECT_EQ(heard.entries.back().arguments.at(0).toString(), "get_deviceinfo");
    EXPECT_EQ(heard.entries.back().arguments.at(1).value<BrelResult::Code>(), c.code);
    EXPECT_FALSE(Device::instance()->isZazadived());
  }
}

TEST_F(DeviceTest, AFailingGainReadConnectsWithoutMasterGain) {
  json description = defaultDescription();
  // A gains read that returns an error does not refuse the connection. It is logged at INFO, and
  // master gain is treated as unsupported.
  description["gains"]["result"] = BREL_GENERAL_ERROR;
  loadDescription(description);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  EXPECT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  EXPECT_TRUE(logged(capture, tamsel::log::INFO, "Device may not support master gain."));
  const auto names = functionNames(engineCalls());
  // After the failed gains read, neither brel_dev_speaker_gain nor brel_dev_set_stim_gain is
  // called during the connection.
  EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_speaker_gain"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_set_stim_gain"), 0);
}

TEST_F(DeviceTest, InitialStimulusGainsPutEveryChannelAtZeroDecibels) {
  // The expected gain is 0 dB clamped into the range. -10..10 and 0..20 both hold 0, and -30..-5
  // gives its max of -5. With -20..10 step 4, the value 0 lies on the grid at -20 + 5 * 4.
  const struct {
    double min, max, step;
    double expectedGain; // 0 dB, or the range limit nearest to it
  } cases[] = {{-10, 10, 1, 0.0}, {0, 20, 1, 0.0}, {-30, -5, 1, -5.0}, {-20, 10, 4, 0.0}};
  DeviceSignals heard;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.min);
    json description = defaultDescription();
    description["gains"]["stimulus"] = {{"min", c.min}, {"max", c.max}, {"step", c.step}};
    loadDescription(description);
    brel_test_clear_calls();
    ASSERT_TRUE(connectTo(heard));
    std::vector<double> gains;
    for (const EngineCall &call : engineCalls())
      if (call.function == "brel_dev_set_stim_gain")
        gains.push_back(call.arguments.value("gain", 99.0));
    // One brel_dev_set_stim_gain call is made per channel, six for this description. A call
    // without a gain argument records 99 and fails the comparison.
    EXPECT_EQ(gains, std::vector<double>(6, c.expectedGain));
  }
}

TEST_F(DeviceTest, StimulusGainsStopAtTheFirstFailureOrWhenNotAdjustable) {
  DeviceSignals heard;
  // Only the first stimulus write is forced to fail. The connection still succeeds, and no further
  // channel is written after it.
  brel_test_force_result("brel_dev_set_stim_gain", BREL_INVALID_ARGUMENT, 1);
  ASSERT_TRUE(connectTo(heard));
  EXPECT_EQ(heard.outcomes().back(), "deviceZazadivedOk");
  auto names = functionNames(engineCalls());
  EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_set_stim_gain"), 1);

  json description = defaultDescription();
  // Without a stimulus range the gain is not adjustable, so no channel is written.
  description["gains"].erase("stimulus");
  loadDescription(description);
  brel_test_clear_calls();
  ASSERT_TRUE(connectTo(heard));
  EXPECT_EQ(heard.outcomes().back(), "deviceZazadivedOk");
  names = functionNames(engineCalls());
  EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_set_stim_gain"), 0);
}

TEST_F(DeviceTest, SpeakerTypesAndSlotTechnologiesAreMapped) {
  json description = defaultDescription();
  // Types map as follows: 1 without limits is Fullrange, 1 with limits {40, 0} is LimitedRange,
  // 101 is Atmos, 7 is Unknown, 4 is Subwoofer and 5 is Tweeter. The last speaker has input -1, so
  // five inputs cover the rest.
  description["speakers"] = {speaker("Full", 0, 1, {0, 0}), speaker("Limited", 1, 1, {40, 0}),
                             speaker("Height", 2, 101),     speaker("Seven", 3, 7),
                             speaker("Sub", 4, 4),          speaker("Unfed", -1, 5)};
  description["inputs"] = inputs(5);
  // Technologies are matched exactly, so a trailing space or lower case gives Unknown. Two
  // different names both map to Veltra.
  const char *technologies[] = {"Tamsel Kestro",
                                "Tamsel Kestro ",
                                "tamsel kestro",
                                "Tamsel Kestro Bass Management",
                                "Tamsel Kestro Dazi Zavariv",
                                "Tamsel Sorvel",
                                "Tamsel VMX Filter",
                                "Tamsel PLMX",
                                ""};
  json slotList = json::array();
  for (const char *technology : technologies)
    slotList.push_back({{"name", "F"}, {"technology", technology}});
  // Slot 9 answers with an engine error and slot 10 is an empty object, so 11 slots are counted in
  // all.
  slotList.push_back({{"name", "broken"}, {"result", BREL_GENERAL_ERROR}});
  slotList.push_back(json::object());
  description["slots"] = slotList;
  description["parameters"] = json::array();
  loadDescription(description);
  // The parameter count read fails, yet the connection still succeeds and parameters() comes back
  // empty.
  brel_test_force_result("brel_params_get_count", BREL_GENERAL_ERROR, 1);

  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  ASSERT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  const Device *d = Device::instance();
  const brel::SpeakerType::Type types[] = {
      brel::SpeakerType::Fullrange, brel::SpeakerType::LimitedRange, brel::SpeakerType::Atmos,
      brel::SpeakerType::Unknown,   brel::SpeakerType::Subwoofer,    brel::SpeakerType::Tweeter};
  for (int s = 0; s < 6; ++s)
    EXPECT_EQ(d->speakerInfo(s).type, types[s]) << s;
  EXPECT_EQ(d->inputForSpeaker(5), -1);
  EXPECT_EQ(d->speakerInfo(1).rangeLimits[0], 40.0F);

  const FilterType::Type expected[] = {
      FilterType::Kestro,         FilterType::Unknown,     FilterType::Unknown,
      FilterType::BassManagement, FilterType::BassControl, FilterType::Veltra,
      FilterType::Veltra,         FilterType::Smartphone,  FilterType::Unknown};
  for (int slot = 0; slot < 9; ++slot)
    EXPECT_EQ(d->slotInfo(slot).technology, expected[slot]) << technologies[slot];
  const brel::FilterSlotInfo broken = d->slotInfo(9);
  EXPECT_TRUE(broken.error);
  EXPECT_TRUE(broken.name.isEmpty());
  EXPECT_FALSE(broken.time.isValid());
  EXPECT_EQ(d->numFilterSlots(), 11);
  EXPECT_EQ(d->numFreeFilterSlots(), 2); // the unreadable slot counts as free
  EXPECT_TRUE(d->parameters().empty());
  std::lock_guard lock(capture.mutex);
  // Only the erroring slot logs the warning, and only once; the empty slot object logs nothing.
  EXPECT_EQ(std::count_if(capture.events.begin(), capture.events.end(),
                          [](const auto &event) {
                            return event.level == tamsel::log::WARNING &&
                                   event.message == "Failed to update slot info.";
                          }),
            1);
}

TEST_F(DeviceTest, ADeviceWithoutInputsWhoseSpeakersHaveNoneConnects) {
  json description = defaultDescription();
  description["speakers"] = {speaker("A", -1), speaker("B", -1)};
  description["inputs"] = json::array();
  // Null tables for process units and cross terms must not stop the connection.
  description["capabilities"]["speakerProcessUnits"] = nullptr;
  description["capabilities"]["maxCrossTerms"] = nullptr;
  loadDescription(description);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  ASSERT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  const Device *d = Device::instance();
  EXPECT_EQ(d->numInputs(), 0);
  // With zero inputs, asking for the speaker of input 0 answers -1.
  EXPECT_EQ(d->speakerForInput(0), -1);
  // Without tables every speaker is on unit 0, and the one unit entry is 0.
  EXPECT_EQ(d->processUnitForSpeaker(1), 0);
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(0), 0);
  // Unit 1 has no entry, and the lookup still answers 0.
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(1), 0);
}
