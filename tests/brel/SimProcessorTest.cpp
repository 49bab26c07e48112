// The simulated processor: the built-in 5.1 system, its reads and writes, other descriptions.
#include "BrelTestSupport.h"
#include "TestSupport.h"

#include <nlohmann/json.hpp>

#include <QFile>

#include <cstdlib>

using namespace brel_testing;
using nlohmann::json;

namespace {

// Only a name for these tests; engine start-up and connect() come from StartedEngine.
class SimProcessor : public StartedEngine {};

// Each test edits a copy of the built-in description and loads it back with
// brel_test_load_description.
json defaultDescription() {
  return json::parse(brel_test_default_description());
}

} // namespace

TEST_F(SimProcessor, DefaultProcessorAnswersEveryReadWithItsValues) {
  brel_device *handle = connect();
  Notifications notes;
  ASSERT_EQ(brel_dev_subscribe(handle, &notes, &Notifications::callback), BREL_SUCCESS);

  // Every getter of the built-in processor, read on one connection and checked against the
  // built-in description's values.
  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle), BREL_SUCCESS);
  // The uuid must be non-empty; its value is not fixed.
  EXPECT_STRNE(info.uuid, "");
  EXPECT_STREQ(info.configuration, "5.1");
  EXPECT_EQ(info.num_mics, 1);
  EXPECT_EQ(info.num_inputs, 6);
  EXPECT_EQ(info.num_speakers, 6);
  EXPECT_EQ(info.num_filter_slots, 4);
  EXPECT_EQ(info.sample_rate, 48000);

  brel_gain_info master{}, mic{}, stimulus{};
  ASSERT_EQ(brel_dev_gaininfo(&master, &mic, &stimulus, handle), BREL_SUCCESS);
  // Each range is compared as min, max and step together.
  EXPECT_EQ((std::vector<double>{master.min, master.max, master.step}),
            (std::vector<double>{-80, 0, 0.5}));
  EXPECT_EQ((std::vector<double>{mic.min, mic.max, mic.step}), (std::vector<double>{0, 40, 1}));
  EXPECT_EQ((std::vector<double>{stimulus.min, stimulus.max, stimulus.step}),
            (std::vector<double>{-20, 10, 1}));
  brel_gain_info onlyMic{};
  // Null outputs are allowed: only the mic range is filled.
  EXPECT_EQ(brel_dev_gaininfo(nullptr, &onlyMic, nullptr, handle), BREL_SUCCESS);
  EXPECT_EQ(onlyMic.max, 40);
  double gain = 0;
  ASSERT_EQ(brel_dev_speaker_gain(&gain, handle), BREL_SUCCESS);
  // The master gain starts at -40, the level the room spectra tests start from.
  EXPECT_EQ(gain, -40);

  const struct {
    const char *name;
    int type, group, input;
  } speakers[] = {{"Left", 1, 1, 0},      {"Right", 1, 1, 1},         {"Centre", 1, 2, 2},
                  {"Subwoofer", 4, 3, 3}, {"Left surround", 1, 4, 4}, {"Right surround", 1, 4, 5}};
  for (int i = 0; i < 6; ++i) {
    brel_speaker_info speaker{};
    ASSERT_EQ(brel_dev_speakerinfo(&speaker, handle, i), BREL_SUCCESS);
    EXPECT_STREQ(speaker.name, speakers[i].name);
    EXPECT_EQ(speaker.type, speakers[i].type);
    EXPECT_EQ(speaker.group_id, speakers[i].group);
    EXPECT_EQ(speaker.input_index, speakers[i].input);
    brel_input_info input{};
    ASSERT_EQ(brel_dev_inputinfo(&input, handle, i), BREL_SUCCESS);
    // Input 3 has type 1 and every other input type 0.
    EXPECT_EQ(input.type, i == 3 ? 1 : 0) << "the subwoofer's input is the LFE";
  }
  brel_speaker_info beyond{};
  // Index 6 is past the six speakers.
  EXPECT_EQ(brel_dev_speakerinfo(&beyond, handle, 6), BREL_INVALID_ARGUMENT);

  brel_mic_info micInfo{};
  ASSERT_EQ(brel_dev_micinfo(&micInfo, handle, 0), BREL_SUCCESS);
  EXPECT_STRNE(micInfo.name, "");
  ASSERT_NE(micInfo.mic_calibration, nullptr);
  EXPECT_GT(micInfo.mic_calibration->point_count, 1);
  EXPECT_EQ(micInfo.mic_calibration->sample_rate, 48000);
  // The calibration has more than one point, a rate of 48000, and starts at 20 Hz.
  EXPECT_EQ(micInfo.mic_calibration->frequencies[0], 20.0f);

  brel_device_caps caps{};
  ASSERT_EQ(brel_dev_devicecaps(&caps, handle), BREL_SUCCESS);
  EXPECT_TRUE(caps.bass_control && caps.equalizer && caps.multi_speaker);
  EXPECT_EQ(caps.num_process_units, 2);
  ASSERT_NE(caps.max_cross_terms, nullptr);
  // Only the first two entries of each array are checked; this is the same count as
  // num_process_units.
  EXPECT_EQ(caps.max_cross_terms[0], -1);
  EXPECT_EQ(caps.max_cross_terms[1], 4);
  ASSERT_NE(caps.speaker_process_units, nullptr);
  EXPECT_EQ(caps.crossover_max, 150.0f);

  brel_slot_info slot{};
  ASSERT_EQ(brel_dev_slotinfo(&slot, handle, 0), BREL_SUCCESS);
  EXPECT_STRNE(slot.name, "");
  EXPECT_STREQ(slot.technology, "Tamsel Kestro");
  // Slots 1 to 3 have empty names; only slot 0 carries one.
  for (int i = 1; i < 4; ++i) {
    ASSERT_EQ(brel_dev_slotinfo(&slot, handle, i), BREL_SUCCESS);
    EXPECT_STREQ(slot.name, "") << "slot " << i << " is empty";
  }
  // value is reused for each read: active slot 0, processing 1, measurement mode 0 and no stimulus
  // playing.
  int value = -1;
  ASSERT_EQ(brel_dev_active_slot(&value, handle), BREL_SUCCESS);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(brel_dev_processing_state(&value, handle), BREL_SUCCESS);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(brel_dev_get_measurement_mode(handle, &value), BREL_SUCCESS);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(brel_dev_playing_stimuli(&value, handle), BREL_SUCCESS);
  EXPECT_EQ(value, 0);
  const brel_remap *remaps = nullptr;
  int count = -1;
  ASSERT_EQ(brel_dev_preview_remaps(&remaps, &count, handle), BREL_SUCCESS);
  EXPECT_EQ(count, 0);

  // Exactly one parameter: id 65554, from -12 to 12, default 0, step 0.25.
  int32_t parameters = 0;
  ASSERT_EQ(brel_params_get_count(handle, &parameters), BREL_SUCCESS);
  ASSERT_EQ(parameters, 1);
  brel_param_info trim{};
  ASSERT_EQ(brel_params_get_info(handle, 0, &trim), BREL_SUCCESS);
  EXPECT_EQ(trim.id, 65554);
  EXPECT_EQ((std::vector<double>{trim.min, trim.max, trim.default_value, trim.step}),
            (std::vector<double>{-12, 12, 0, 0.25}));
}

TEST_F(SimProcessor, AnotherAddressIsNotAProcessor) {
  brel_device *handle = nullptr;
  // Other addresses are tried as recording endpoints (EndpointTest.cpp); port 0 is none.
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 0), BREL_NETWORK_ERROR);
  EXPECT_EQ(handle, nullptr);
  // Error texts take the form "function: reason", here with the address and port that were tried.
  EXPECT_EQ(lastError(), "brel_dev_zazadiv: no device answers at 127.0.0.1:0");
  // A null address is an argument error, not a network one.
  EXPECT_EQ(brel_dev_zazadiv(&handle, nullptr, 5000), BREL_INVALID_ARGUMENT);
}

// For each kind of write made on one connection, a second connection reads the new value, and the
// subscribers of both connections get the matching mask. The subscribers are new for every case
// and are removed before their entries are read.
TEST_F(SimProcessor, WritesReadBackAndEchoToEverySubscriber) {
  brel_device *device = connect();
  brel_device *probe = connect();
  const struct {
    const char *what;
    uint32_t mask;
    std::function<int()> write;
    std::function<bool()> readBack;
  } cases[] = {
      {"master gain", BREL_SPEAKER_GAIN_CHANGED,
       [&] { return brel_dev_set_speaker_gain(device, -30); },
       [&] {
         double g = 0;
         return brel_dev_speaker_gain(&g, probe) == 0 && g == -30;
       }},
      {"mic gain", BREL_MIC_GAIN_CHANGED, [&] { return brel_dev_set_mic_gain(device, 12); },
       [&] {
         double g = 0;
         return brel_dev_mic_gain(&g, probe) == 0 && g == 12;
       }},
      {"active slot", BREL_ACTIVE_SLOT_CHANGED, [&] { return brel_dev_set_active_slot(device, 2); },
       [&] {
         int s = -1;
         return brel_dev_active_slot(&s, probe) == 0 && s == 2;
       }},
      {"processing", BREL_FILTER_STATE_CHANGED,
       [&] { return brel_dev_set_processing_state(device, 0); },
       [&] {
         int on = 1;
         return brel_dev_processing_state(&on, probe) == 0 && on == 0;
       }},
      {"slot record", BREL_SLOT_INFO_CHANGED,
       [&] {
         const brel_slot_info info{"Night", "quiet", "Tamsel Sorvel", "u-2", 1000};
         return brel_dev_set_slotinfo(device, &info, 1);
       },
       [&] {
         brel_slot_info info{};
         return brel_dev_slotinfo(&info, probe, 1) == 0 && std::string(info.name) == "Night" &&
                std::string(info.technology) == "Tamsel Sorvel" && info.time_ms == 1000;
       }},
      {"deleted slot", BREL_SLOT_INFO_CHANGED,
       [&] { return brel_dev_set_slotinfo(device, nullptr, 0); },
       [&] {
         brel_slot_info info{};
         return brel_dev_slotinfo(&info, probe, 0) == 0 && std::string(info.name).empty() &&
                std::string(info.uuid).empty();
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Notifications onDevice, onProbe;
    ASSERT_EQ(brel_dev_subscribe(device, &onDevice, &Notifications::callback), BREL_SUCCESS);
    ASSERT_EQ(brel_dev_subscribe(probe, &onProbe, &Notifications::callback), BREL_SUCCESS);
    ASSERT_EQ(c.write(), BREL_SUCCESS) << lastError();
    EXPECT_TRUE(c.readBack());
    EXPECT_TRUE(onDevice.waitFor(c.mask));
    EXPECT_TRUE(onProbe.waitFor(c.mask));
    ASSERT_EQ(brel_dev_unsubscribe(device, &onDevice, &Notifications::callback), BREL_SUCCESS);
    ASSERT_EQ(brel_dev_unsubscribe(probe, &onProbe, &Notifications::callback), BREL_SUCCESS);
    // After the unsubscribes nothing more is added, so the snapshot is final. Every entry names
    // device, the connection it was subscribed on.
    for (const auto &entry : onDevice.snapshot()) {
      EXPECT_NE(entry.thread, brel_test_thread_id()) << "callbacks come from the engine thread";
      EXPECT_EQ(entry.device, device);
    }
  }
}

// Every call outside the device's ranges is refused, with an error text carrying the function's
// name. The state text must be unchanged after the whole set, so no refused call had a partial
// effect.
TEST_F(SimProcessor, WritesOutsideTheDeviceAreRefused) {
  brel_device *handle = connect();
  const struct {
    const char *what;
    int expected;
    std::function<int()> write;
  } cases[] = {
      {"master above range", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_set_speaker_gain(handle, 0.5); }},
      {"master not a number", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_set_speaker_gain(handle, std::nan("")); }},
      {"mic below range", BREL_INVALID_ARGUMENT, [&] { return brel_dev_set_mic_gain(handle, -1); }},
      {"stimulus channel 6", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_set_stim_gain(handle, 6, 0); }},
      {"stimulus above range", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_set_stim_gain(handle, 0, 11); }},
      {"slot 4", BREL_INVALID_ARGUMENT, [&] { return brel_dev_set_active_slot(handle, 4); }},
      {"slot -1", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_set_slotinfo(handle, nullptr, -1); }},
      {"stimulus on speaker 7", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_play_stimuli(handle, 7); }},
      {"shelf on input 6", BREL_INVALID_ARGUMENT,
       [&] { return brel_dev_eq_set_single_low_shelf_gain(handle, 6, 1); }},
      {"trim above range", BREL_INVALID_ARGUMENT,
       [&] {
         const int32_t position = 0;
         const double value = 13;
         return brel_params_set_values(handle, &position, &value, 1, 0);
       }},
      {"parameter position 1", BREL_INVALID_ARGUMENT,
       [&] {
         const int32_t position = 1;
         double value = 0;
         return brel_params_get_values(handle, &position, &value, 1, 0);
       }},
  };
  // Kept as a std::string copy for the comparison after all the cases.
  const std::string before = brel_test_device_state();
  for (const auto &c : cases) {
    EXPECT_EQ(c.write(), c.expected) << c.what;
    EXPECT_NE(lastError().find(':'), std::string::npos) << c.what << " names its function";
  }
  EXPECT_EQ(std::string(brel_test_device_state()), before) << "nothing was changed";
}

TEST_F(SimProcessor, StimuliShelvesAndPerSlotParameters) {
  brel_device *handle = connect();
  int playing = -1;
  // A stimulus on speaker 3 is still playing 20 ms later and has stopped once it is cancelled.
  ASSERT_EQ(brel_dev_play_stimuli(handle, 3), BREL_SUCCESS);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(brel_dev_playing_stimuli(&playing, handle), BREL_SUCCESS);
  EXPECT_EQ(playing, 1) << "a stimulus plays until cancelled";
  ASSERT_EQ(brel_dev_cancel_stimuli(handle), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_playing_stimuli(&playing, handle), BREL_SUCCESS);
  EXPECT_EQ(playing, 0);

  ASSERT_EQ(brel_dev_set_stim_gain(handle, 2, -6), BREL_SUCCESS);
  double gain = 0;
  ASSERT_EQ(brel_dev_stim_gain(&gain, handle, 2), BREL_SUCCESS);
  EXPECT_EQ(gain, -6);
  // Channel 1 was never set, so it keeps 0; stimulus gains are held per channel.
  ASSERT_EQ(brel_dev_stim_gain(&gain, handle, 1), BREL_SUCCESS);
  EXPECT_EQ(gain, 0);

  ASSERT_EQ(brel_dev_eq_set_single_low_shelf_gain(handle, 0, 6), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_eq_set_single_high_shelf_gain(handle, 0, -2), BREL_SUCCESS);
  // The shelf gains show in the test state under lowShelf and highShelf, indexed by input.
  const json state = json::parse(brel_test_device_state());
  EXPECT_EQ(state["lowShelf"][0], 6.0);
  EXPECT_EQ(state["highShelf"][0], -2.0);

  const int32_t position = 0;
  const double trim = 3.5;
  // The trim set while slot 0 is active reads 0 on slot 1 and 3.5 again back on slot 0.
  ASSERT_EQ(brel_params_set_values(handle, &position, &trim, 1, 0), BREL_SUCCESS);
  double value = 0;
  ASSERT_EQ(brel_dev_set_active_slot(handle, 1), BREL_SUCCESS);
  ASSERT_EQ(brel_params_get_values(handle, &position, &value, 1, 0), BREL_SUCCESS);
  EXPECT_EQ(value, 0) << "the trim belongs to the active slot";
  ASSERT_EQ(brel_dev_set_active_slot(handle, 0), BREL_SUCCESS);
  ASSERT_EQ(brel_params_get_values(handle, &position, &value, 1, 0), BREL_SUCCESS);
  EXPECT_EQ(value, 3.5);

  ASSERT_EQ(brel_dev_set_measurement_mode(handle, 1), BREL_SUCCESS);
  int active = 0;
  ASSERT_EQ(brel_dev_get_measurement_mode(handle, &active), BREL_SUCCESS);
  EXPECT_EQ(active, 1);
}

// Texts handed out earlier keep their contents after a rename and after a new description is
// loaded: the old slot name and "5.1" are still readable. Only a new read shows "7.1".
TEST_F(SimProcessor, HandedOutTextsStayReadableUntilTheConnectionCloses) {
  brel_device *handle = connect();
  brel_slot_info before{};
  ASSERT_EQ(brel_dev_slotinfo(&before, handle, 0), BREL_SUCCESS);
  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle), BREL_SUCCESS);
  const std::string name = before.name;
  const brel_slot_info renamed{"Renamed", "", "Tamsel Kestro", "u", 1};
  ASSERT_EQ(brel_dev_set_slotinfo(handle, &renamed, 0), BREL_SUCCESS);
  // Another device replaces the description; what was handed out stays.
  json other = defaultDescription();
  other["device"]["configuration"] = "7.1";
  ASSERT_EQ(brel_test_load_description(other.dump().c_str()), BREL_SUCCESS);
  EXPECT_EQ(std::string(before.name), name);
  EXPECT_STREQ(info.configuration, "5.1");
  brel_device_info now{};
  ASSERT_EQ(brel_dev_deviceinfo(&now, handle), BREL_SUCCESS);
  EXPECT_STREQ(now.configuration, "7.1") << "a refresh sees the other device";
}

// Fields of a loaded description are answered exactly as written. A result of 1 makes a read fail
// with BREL_GENERAL_ERROR, null capability arrays arrive as null pointers, and equalizer false
// refuses shelves. The one remap is listed, and an added address with connectDelayMs makes
// connecting take at least that long.
TEST_F(SimProcessor, ADescriptionIsAnsweredAsWritten) {
  json d = defaultDescription();
  d["gains"]["result"] = 1;
  d["slots"][2] = {{"result", 1}};
  d["capabilities"]["speakerProcessUnits"] = nullptr;
  d["capabilities"]["maxCrossTerms"] = nullptr;
  d["capabilities"]["equalizer"] = false;
  d["remaps"] = json::array({{{"speaker", 2}, {"oldGroup", 1}, {"newGroup", 4}}});
  d["addresses"].push_back({{"address", "127.0.0.1"}, {"port", 5001}, {"connectDelayMs", 1500}});
  ASSERT_EQ(brel_test_load_description(d.dump().c_str()), BREL_SUCCESS) << lastError();

  brel_device *handle = connect();
  brel_gain_info master{};
  // Only the master range is requested, yet the whole call fails with the gains' result.
  EXPECT_EQ(brel_dev_gaininfo(&master, nullptr, nullptr, handle), BREL_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "brel_dev_gaininfo: the device did not report its gain ranges");
  brel_slot_info slot{};
  EXPECT_EQ(brel_dev_slotinfo(&slot, handle, 2), BREL_GENERAL_ERROR);
  // Only slot 2 carries the result, so slot 3 still reads successfully.
  EXPECT_EQ(brel_dev_slotinfo(&slot, handle, 3), BREL_SUCCESS);
  brel_device_caps caps{};
  ASSERT_EQ(brel_dev_devicecaps(&caps, handle), BREL_SUCCESS);
  EXPECT_EQ(caps.speaker_process_units, nullptr);
  EXPECT_EQ(caps.max_cross_terms, nullptr);
  EXPECT_EQ(brel_dev_eq_set_single_low_shelf_gain(handle, 0, 3), BREL_NOT_IMPLEMENTED);
  const brel_remap *remaps = nullptr;
  int count = 0;
  ASSERT_EQ(brel_dev_preview_remaps(&remaps, &count, handle), BREL_SUCCESS);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(remaps[0].speaker_index, 2);
  EXPECT_EQ(remaps[0].new_group_id, 4);

  const auto start = std::chrono::steady_clock::now();
  brel_device *slow = connect(5001);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_NE(slow, nullptr);
}

// Each unreadable text is refused with the exact message "brel_test_load_description: " followed
// by the reason and the JSON path. Afterwards the device still has its six speakers.
TEST_F(SimProcessor, UnreadableDescriptionsAreRefusedWithTheReason) {
  const struct {
    const char *text;
    const char *reason;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"device": {}, "speakers": [{"nmae": "x"}]})", "speakers[0]: unknown key \"nmae\""},
      {R"({"device": {"sampleRate": "fast"}})", "device.sampleRate: expected a whole number"},
      {R"({"device": {}, "gains": {"master": {"min": -10, "max": 0, "value": 3}}})",
       "gains.master.value: outside the range"},
      {R"({"device": {}, "microphones": [{"calibration": {"frequencies": [1, 2], "gains": [0]}}]})",
       "microphones[0].calibration: needs one gain per frequency"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(brel_test_load_description(c.text), BREL_INVALID_ARGUMENT) << c.text;
    EXPECT_EQ(lastError(), std::string("brel_test_load_description: ") + c.reason);
  }
  brel_device *handle = connect();
  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle), BREL_SUCCESS);
  EXPECT_EQ(info.num_speakers, 6) << "a refused description leaves the device as it was";
}

// brel_test_device_change changes the processor as if from its own panel. One text sets the
// master, the active slot and slot 3's name, and the subscriber gets all three masks. A master of
// 3 is above the maximum of 0, and "volume" is not a key, so both are refused.
TEST_F(SimProcessor, FrontPanelChangesNotifyLikeTheDevice) {
  brel_device *handle = connect();
  Notifications notes;
  ASSERT_EQ(brel_dev_subscribe(handle, &notes, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_test_device_change(
                R"({"master": -20, "activeSlot": 3, "slots": {"3": {"name": "Panel"}}})"),
            BREL_SUCCESS);
  EXPECT_TRUE(
      notes.waitFor(BREL_SPEAKER_GAIN_CHANGED | BREL_ACTIVE_SLOT_CHANGED | BREL_SLOT_INFO_CHANGED));
  double gain = 0;
  ASSERT_EQ(brel_dev_speaker_gain(&gain, handle), BREL_SUCCESS);
  EXPECT_EQ(gain, -20);
  brel_slot_info slot{};
  ASSERT_EQ(brel_dev_slotinfo(&slot, handle, 3), BREL_SUCCESS);
  EXPECT_STREQ(slot.name, "Panel");
  EXPECT_EQ(brel_test_device_change(R"({"master": 3})"), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_test_device_change(R"({"volume": 3})"), BREL_INVALID_ARGUMENT);
}

// Dropping one connection sends CONNECTION_LOST to its subscriber only. After that, calls on the
// lost handle fail with BREL_NETWORK_ERROR and name the address; the other connection still works,
// and unsubscribe and disconnect on the lost handle still succeed.
TEST_F(SimProcessor, ADroppedConnectionReportsLossThenNetworkErrors) {
  brel_device *lost = connect();
  brel_device *other = connect();
  Notifications onLost, onOther;
  ASSERT_EQ(brel_dev_subscribe(lost, &onLost, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_subscribe(other, &onOther, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_test_drop_connection(lost), BREL_SUCCESS);
  EXPECT_TRUE(onLost.waitFor(BREL_CONNECTION_LOST));
  int slot = 0;
  EXPECT_EQ(brel_dev_active_slot(&slot, lost), BREL_NETWORK_ERROR);
  EXPECT_EQ(lastError(), "brel_dev_active_slot: the connection to 127.0.0.1:5000 is lost");
  EXPECT_EQ(brel_dev_active_slot(&slot, other), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_unsubscribe(lost, &onLost, &Notifications::callback), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_disconnect(lost), BREL_SUCCESS);
  // The other connection's subscriber must never see the loss bit in any entry.
  for (const auto &entry : onOther.snapshot())
    EXPECT_EQ(entry.changes & BREL_CONNECTION_LOST, 0u);
}

// Runs only as a child, with BREL_SIM_DEVICE set by the test below.
TEST(SimProcessorChild, AnswersFromTheNamedDescription) {
  // Skips in an ordinary run; only a child process started by NamedDescriptionIsHonoured runs the
  // case.
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of SimProcessorEnvironment";
  ASSERT_EQ(brel_initialize(9), BREL_SUCCESS) << lastError();
  brel_device *handle = nullptr;
  // The named description lists only port 5100, so the built-in port 5000 has no device.
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_NETWORK_ERROR);
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5100), BREL_SUCCESS);
  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle), BREL_SUCCESS);
  EXPECT_STREQ(info.name, "Stereo test amplifier");
  EXPECT_EQ(info.num_speakers, 2);
  brel_terminate();
}

// With BREL_SIM_DEVICE naming a missing file, initialising fails with an error that names the
// variable, and connecting afterwards is refused as not ready.
TEST(SimProcessorChild, RefusesToStartOnAnUnreadableDescription) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of SimProcessorEnvironment";
  EXPECT_EQ(brel_initialize(9), BREL_GENERAL_ERROR);
  EXPECT_NE(lastError().find("BREL_SIM_DEVICE"), std::string::npos) << lastError();
  brel_device *handle = nullptr;
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_NOT_READY_ERROR);
}

// Writes a two-speaker description to a file, then runs one child case with BREL_SIM_DEVICE naming
// that file and one with a path that does not exist. Each wildcard filter matches exactly one
// child case.
TEST(SimProcessorEnvironment, NamedDescriptionIsHonoured) {
  json d = defaultDescription();
  d["device"]["name"] = "Stereo test amplifier";
  d["speakers"] = json::array({d["speakers"][0], d["speakers"][1]});
  // Cut to two entries, one for each speaker that remains.
  d["capabilities"]["speakerProcessUnits"] = json::array({0, 0});
  d["addresses"] = json::array({{{"address", "127.0.0.1"}, {"port", 5100}}});
  const QString path = tamsel::test::tempHome() + QStringLiteral("/stereo.json");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(d.dump(2)));
  file.close();

  auto child = tamsel::test::runSelfAsChild(QStringLiteral("SimProcessorChild.AnswersFrom*"),
                                            {QStringLiteral("BREL_SIM_DEVICE=") + path});
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
      << child.output.toStdString();

  child = tamsel::test::runSelfAsChild(QStringLiteral("SimProcessorChild.Refuses*"),
                                       {QStringLiteral("BREL_SIM_DEVICE=") + path + "-missing"});
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
      << child.output.toStdString();
}
