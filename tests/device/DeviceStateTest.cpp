// The device's notifications, its filter slots, processing state, measurement mode,
// stimuli, EQ shelves and speaker regrouping, against the simulated processor (four
// slots, slot 0 "Living room" active with processing on).
#include "DeviceTestSupport.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace device_testing;
using brel::Device;
using brel::DeviceTestAccess;

namespace {

// The controller's generic error reports: code and operation.
std::vector<std::pair<int, QString>> reports(RecordingController &controller) {
  // Flattens the controller's generic errors into code and operation pairs, in the order reported,
  // so a whole expected sequence can be compared in one EXPECT_EQ.
  std::vector<std::pair<int, QString>> found;
  for (const auto &error : controller.genericErrors)
    found.emplace_back(error.code, error.operation);
  return found;
}

// Extends DeviceTest with a recording controller, connection helpers, a reader of the simulated
// processor's state, and an info-change counter that drain() and fire() use as a delivery marker.
class StateTest : public DeviceTest {
protected:
  void SetUp() override {
    DeviceTest::SetUp();
    controller = new RecordingController;
    // The controller is installed before any connection, so generic errors from the first engine
    // call onwards reach it and reports() can count them.
    setAppControlBase(controller);
    // Changed device information ends the connection in the program; here
    // it only marks how far the notifications have been delivered.
    QObject::disconnect(device, &Device::deviceInfoChanged, controller, nullptr);
  }
  // On a failed ASSERT this helper returns early and leaves the test running; the info-change
  // counter is attached only after connecting, so the connection's own info changes never count as
  // markers.
  void connectWith(const json &description) {
    loadDescription(description);
    DeviceSignals connecting;
    ASSERT_TRUE(connectTo(connecting));
    ASSERT_TRUE(device->isZazadived());
    QObject::connect(device, &Device::deviceInfoChanged, &context, [this] { ++infoChanges; });
    // Clearing the call log here means engineCalls() in a test shows only the calls made after
    // connecting.
    brel_test_clear_calls();
  }
  void connectDefault() { connectWith(defaultDescription()); }
  // Parses the processor's state afresh on each call, so it reflects every write made since the
  // last read.
  static json deviceState() { return json::parse(brel_test_device_state()); }
  // Waits until the stand-in's echo naming this bit has been handled and every
  // signal before it delivered.
  void awaitEcho(const std::string &bit) {
    // A missing echo fails after 10 s with the bit's name in the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.contains(bit); }, 10000)) << bit;
    drain();
  }
  // Notifications arrive in order: once a marker notification's signal is
  // delivered, so is everything before it.
  // `pending` counts info changes already fired but maybe not yet delivered.
  void drain(int pending = 0) {
    // Example: with pending 0 the wait needs one more delivery, the marker's own; with pending 1
    // it needs two, an earlier one still queued plus the marker.
    const int before = infoChanges;
    ASSERT_EQ(brel_test_fire(device->deviceHandle(), BREL_DEVICE_INFO_CHANGED), BREL_SUCCESS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return infoChanges > before + pending; }, 10000));
  }
  // Alters the processor as if from outside, which makes it send the notifications that go with
  // the change.
  static void change(const json &front) {
    ASSERT_EQ(brel_test_device_change(front.dump().c_str()), BREL_SUCCESS);
  }
  void fire(uint32_t mask) {
    const int before = infoChanges;
    ASSERT_EQ(brel_test_fire(device->deviceHandle(), mask), BREL_SUCCESS);
    // When the mask carries the info bit, 1 - (infoChanges - before) is 1 if that signal is still
    // queued and 0 if it already arrived, so drain() waits for exactly the deliveries still owed.
    drain((mask & BREL_DEVICE_INFO_CHANGED) != 0 ? 1 - (infoChanges - before) : 0);
  }
  // Names of the signals heard, without the markers of drain().
  static std::vector<std::string> heardNames(const DeviceSignals &heard) {
    std::vector<std::string> names;
    for (const auto &entry : heard.entries)
      names.push_back(entry.name);
    // Only a trailing deviceInfoChanged is dropped: for 0x8005 the list is deviceInfoChanged,
    // slotInfoChanged, connectionLost, marker, and the first deviceInfoChanged stays.
    if (!names.empty() && names.back() == "deviceInfoChanged")
      names.pop_back();
    return names;
  }
  // Collects the first argument of each activeFilterChanged in order, which the tests read as
  // whether the change came from outside the program.
  static std::vector<bool> externals(const DeviceSignals &heard) {
    std::vector<bool> values;
    for (const auto &entry : heard.entries)
      if (entry.name == "activeFilterChanged")
        values.push_back(entry.arguments.at(0).toBool());
    return values;
  }
  static int count(const std::vector<std::string> &names, const std::string &name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  Device *device = Device::instance();
  RecordingController *controller = nullptr;
  // The counter's lambda is bound to this object, so Qt disconnects it when the fixture is
  // destroyed and no later signal writes to a dead fixture.
  QObject context;
  int infoChanges = 0;
};

// A fixed base for held clocks, so the echo windows below are measured in exact offsets.
constexpr int64_t t0 = 1'750'000'000'000;

} // namespace

// ---- Notifications ----------------------------------------------------------------------------

TEST_F(StateTest, TheProgramsOwnGainChangesAreNotEchoedOthersAre) {
  connectDefault();
  DeviceSignals heard;
  device->setMasterGain(0.25F);
  device->setMicGain(0.25F);
  // Both echoes are awaited and drained before counting, so a missing gain signal means it was
  // suppressed, not merely still queued.
  awaitEcho("SPEAKER_GAIN_CHANGED");
  awaitEcho("MIC_GAIN_CHANGED");
  EXPECT_EQ(heard.count("speakerGainChanged"), 0);
  EXPECT_EQ(heard.count("micGainChanged"), 0);
  const auto lines = capture.containing("Device notification received: SPEAKER_GAIN_CHANGED");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().level, tamsel::log::INFO);
  EXPECT_EQ(lines.front().function, "brel::Device::Impl::receiveNotifications");

  // Moving the clock 2 s past the program's own writes puts the next changes outside their echo
  // window, so they arrive as other parties' changes.
  DeviceTestAccess::holdClocks(QDateTime::currentMSecsSinceEpoch() + 2000, std::nullopt);
  change({{"master", -20}, {"mic", 30}});
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return heard.count("speakerGainChanged") + heard.count("micGainChanged") == 2; },
      10000));
  drain();
  EXPECT_EQ(heard.count("speakerGainChanged"), 1);
  EXPECT_EQ(heard.count("micGainChanged"), 1);
  for (const auto &entry : heard.entries)
    EXPECT_TRUE(entry.onGuiThread) << entry.name;
}

TEST_F(StateTest, MasksTurnIntoSignalsInOrder) {
  connectDefault();
  const struct {
    uint32_t mask;
    std::vector<std::string> signalNames;
    const char *line;
  } cases[] = {
      {0x0022,
       {"activeFilterChanged"},
       "Device notification received: ACTIVE_SLOT_CHANGED FILTER_STATE_CHANGED"},
      {0x0040, {}, "Device notification received: STREAMING_INFO_CHANGED"},
      {0, {}, "Device notification received:"},
      {0x8005,
       {"deviceInfoChanged", "slotInfoChanged", "connectionLost"},
       "Device notification received: DEVICE_INFO_CHANGED SLOT_INFO_CHANGED ZAZADIVION_LOST"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mask);
    DeviceSignals heard;
    {
      std::lock_guard lock(capture.mutex);
      // Clearing the capture per case keeps exactly two notification lines: this mask's and the
      // one for drain()'s marker.
      capture.events.clear();
    }
    fire(c.mask);
    EXPECT_EQ(heardNames(heard), c.signalNames);
    const auto lines = capture.containing("Device notification received:");
    ASSERT_EQ(lines.size(), 2u); // with the marker's
    EXPECT_EQ(lines.front().message, c.line);
  }
  // The slot re-read of 0x0004 read every slot once.
  const auto names = functionNames(engineCalls());
  // Each of the four slots is read once, only in the 0x8005 case; the other masks trigger no slot
  // reads.
  EXPECT_EQ(count(names, "brel_dev_slotinfo"), 4);

  // Without INFO no line, but every signal.
  tamsel::log::setLevel(tamsel::log::WARNING);
  DeviceSignals quiet;
  // The mask is fired with INFO logging off, so only the signals show it was handled.
  fire(0x0019);
  EXPECT_EQ(heardNames(quiet), (std::vector<std::string>{"deviceInfoChanged", "micGainChanged",
                                                         "speakerGainChanged"}));
  tamsel::log::setLevel(tamsel::log::TRACE);
  // The capture was last cleared before the 0x8005 case and still holds only its two lines, so the
  // quiet fire and its marker logged nothing.
  EXPECT_EQ(capture.containing("Device notification received:").size(), 2u);
}

TEST_F(StateTest, EchoWindowsRunOnTheWallClock) {
  connectDefault();
  // Holding the clock at t0 while writing makes the own-change windows start at exactly t0.
  DeviceTestAccess::holdClocks(t0, std::nullopt);
  device->setMasterGain(0.25F);
  device->deactivateFiltering();
  awaitEcho("SPEAKER_GAIN_CHANGED"); // the stand-in's own echoes
  awaitEcho("FILTER_STATE_CHANGED");
  DeviceSignals heard;
  DeviceTestAccess::holdClocks(t0 + 300, std::nullopt);
  // At t0+300 the filter change is still the program's own, giving the first false in the external
  // list.
  fire(BREL_FILTER_STATE_CHANGED);
  DeviceTestAccess::holdClocks(t0 + 1500, std::nullopt);
  fire(BREL_SPEAKER_GAIN_CHANGED);
  // 1500 ms after the program's write the gain echo is still swallowed; at 2000 ms it passes, so
  // the window ends between these two.
  EXPECT_EQ(heard.count("speakerGainChanged"), 0);
  DeviceTestAccess::holdClocks(t0 + 2000, std::nullopt);
  fire(BREL_SPEAKER_GAIN_CHANGED);
  EXPECT_EQ(heard.count("speakerGainChanged"), 1);
  DeviceTestAccess::holdClocks(t0 + 5000, std::nullopt);
  // Five seconds on, the slot change counts as external: the true in the middle of the list.
  fire(BREL_ACTIVE_SLOT_CHANGED);
  // A clock set back keeps the program's own changes counted as its own.
  DeviceTestAccess::holdClocks(t0 - 3000, std::nullopt);
  fire(BREL_FILTER_STATE_CHANGED | BREL_SPEAKER_GAIN_CHANGED);
  // Traced: t0+300 false, t0+5000 true, t0-3000 false, while the gain at t0-3000 is swallowed and
  // the count stays 1.
  EXPECT_EQ(externals(heard), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(heard.count("speakerGainChanged"), 1);
}

TEST_F(StateTest, ALostConnectionIsReportedAndLeftInstalled) {
  connectDefault();
  DeviceSignals heard;
  brel_device *handle = device->deviceHandle();
  ASSERT_EQ(brel_test_drop_connection(handle), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.count("connectionLost") == 1; }, 5000));
  // Losing the link only signals; the connection flag and handle stay until disconnect() is
  // called.
  EXPECT_TRUE(device->isZazadived());
  EXPECT_EQ(device->deviceHandle(), handle);
  device->disconnect();
  EXPECT_FALSE(device->isZazadived());
}

// ---- Active slot and processing ---------------------------------------------------------------

TEST_F(StateTest, ActivatingAnEmptySlotSwitchesProcessingOff) {
  connectDefault();
  DeviceSignals heard;
  device->setActiveSlot(1);
  EXPECT_EQ(deviceState().at("activeSlot"), 1);
  EXPECT_EQ(deviceState().at("processing"), false);
  // The measurement mode is read before the slot is set, and processing is switched off after,
  // because slot 1 holds no filter.
  EXPECT_EQ(functionNames(engineCalls()),
            (std::vector<std::string>{"brel_dev_get_measurement_mode", "brel_dev_set_active_slot",
                                      "brel_dev_set_processing_state"}));
  awaitEcho("ACTIVE_SLOT_CHANGED");
  awaitEcho("FILTER_STATE_CHANGED");
  // The program's signal, then the echoes of both changes, all internal.
  const std::vector<bool> seen = externals(heard);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 0);
  // The program's own signal is emitted before any echo is handled.
  EXPECT_EQ(heard.entries.front().name, "activeFilterChanged");

  // A change on the device 5 s later is external.
  DeviceTestAccess::holdClocks(QDateTime::currentMSecsSinceEpoch() + 5000, std::nullopt);
  DeviceSignals later;
  change({{"activeSlot", 2}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return later.count("activeFilterChanged") == 1; }, 10000));
  drain();
  // The device-side change, 5 s after the program's, is the only external entry.
  EXPECT_EQ(externals(later), std::vector<bool>{true});

  EXPECT_EQ(device->getActiveSlot(), 2);
  EXPECT_TRUE(capture.contains("Current active slot: 2"));
  EXPECT_FALSE(device->isFilterActive());
  EXPECT_TRUE(capture.contains("Is the filter on: No"));
}

TEST_F(StateTest, MeasurementModeIsLeftFirstAndTheActiveSlotSwitchedBackOn) {
  connectDefault();
  DeviceSignals heard;
  device->setMeasurementMode(true);
  // A second request while already in measurement mode still emits, so the count is 2, not 1.
  device->setMeasurementMode(true);
  EXPECT_EQ(heard.count("measurementModeChanged"), 2);
  EXPECT_TRUE(device->isInMeasurementMode());

  device->deactivateFiltering();
  EXPECT_FALSE(device->isInMeasurementMode());
  // Switching filtering off leaves measurement mode first, hence the third signal, and keeps the
  // active slot at 0.
  EXPECT_EQ(heard.count("measurementModeChanged"), 3);
  EXPECT_EQ(deviceState().at("processing"), false);
  EXPECT_EQ(deviceState().at("activeSlot"), 0);
  EXPECT_FALSE(device->isFilterActive());

  device->setMeasurementMode(true);
  brel_test_clear_calls();
  {
    std::lock_guard lock(capture.mutex);
    capture.events.clear();
  }
  // Setting the slot that is already active still runs the processing step, which turns processing
  // back on and ends measurement mode.
  device->setActiveSlot(0); // already active, holds a filter: processing on again
  EXPECT_EQ(deviceState().at("processing"), true);
  EXPECT_FALSE(device->isInMeasurementMode());
  EXPECT_TRUE(device->isFilterActive());
  EXPECT_TRUE(capture.contains("Is the filter on: Yes"));
  EXPECT_TRUE(
      capture.loggedBy("brel::Device::Impl::isInMeasurementMode", "brel_dev_get_measurement_mode"));
  EXPECT_TRUE(
      capture.loggedBy("brel::Device::Impl::setMeasurementMode", "brel_dev_set_measurement_mode"));
  EXPECT_TRUE(capture.loggedBy("brel::Device::Impl::setActiveSlot", "brel_dev_set_active_slot"));
  EXPECT_TRUE(
      capture.loggedBy("brel::Device::Impl::setActiveSlot", "brel_dev_set_processing_state"));
}

TEST_F(StateTest, FailedChangesKeepTheStepsBeforeThem) {
  connectDefault();
  device->setMeasurementMode(true);
  DeviceSignals heard;
  brel_test_force_result("brel_dev_set_processing_state", BREL_TIMEOUT, 1);
  // Only the processing write fails, so the measurement-mode exit and the slot switch before it
  // remain on the device.
  EXPECT_THROW(device->setActiveSlot(1), BrelResult::Code);
  EXPECT_EQ(deviceState().at("activeSlot"), 1);
  EXPECT_EQ(deviceState().at("processing"), true);
  EXPECT_FALSE(device->isInMeasurementMode());
  EXPECT_EQ(heard.count("measurementModeChanged"), 1);
  EXPECT_EQ(heard.entries.front().name, "measurementModeChanged");
  // The throw ends setActiveSlot before it emits activeFilterChanged, so only the measurement-mode
  // signal was heard.
  EXPECT_EQ(externals(heard).size(), 0u); // nothing queued from the program itself
  // An index outside the slots: the device refuses, and nothing is read outside the cache.
  EXPECT_THROW(device->setActiveSlot(-1), BrelResult::Code);
  EXPECT_FALSE(device->hasFilter(-1));
  EXPECT_FALSE(device->hasFilter(4));
  // With four slots only 0 to 3 are valid: hasFilter answers false from the cache, while the
  // device calls throw.
  EXPECT_THROW(device->forceUpdateSlotInfo(7), BrelResult::Code);
}

TEST_F(StateTest, FilterStateReadsReportTheirFailuresOnce) {
  connectDefault();
  brel_test_force_result("brel_dev_active_slot", BREL_TIMEOUT, 1);
  // A failed read gives -1 instead of throwing, and is reported through the controller.
  EXPECT_EQ(device->getActiveSlot(), -1);
  brel_test_force_result("brel_dev_processing_state", BREL_TIMEOUT, 1);
  EXPECT_FALSE(device->isFilterActive());
  brel_test_force_result("brel_dev_active_slot", BREL_DEVICE_MISSING, 1);
  // Processing reads as on, but with the slot unreadable the filter is reported as off.
  EXPECT_FALSE(device->isFilterActive()); // processing on, the slot unreadable
  const std::vector<std::pair<int, QString>> expected = {
      {BREL_TIMEOUT, "get device filter state"},
      {BREL_TIMEOUT, "get device filter state"},
      {BREL_DEVICE_MISSING, "get device filter state"}};
  EXPECT_EQ(reports(*controller), expected);

  device->disconnect();
  EXPECT_EQ(device->getActiveSlot(), -1);
  EXPECT_FALSE(device->isFilterActive());
  // Once disconnected both reads answer -1 and false without calling the engine, so no further
  // report is added.
  EXPECT_EQ(reports(*controller).size(), 3u);
}

// ---- Slots --------------------------------------------------------------------------------------

TEST_F(StateTest, RenamingChangesOnlyNameAndDescription) {
  connectDefault();
  DeviceSignals heard;
  device->setSlotInfo(0, QStringLiteral("Lounge ü"), QStringLiteral("Evening"));
  const brel::FilterSlotInfo slot = device->slotInfo(0);
  EXPECT_EQ(slot.name, QStringLiteral("Lounge ü"));
  EXPECT_EQ(slot.description, "Evening");
  // Technology, UUID and time come back unchanged from the slot record, both in the cache and on
  // the device.
  EXPECT_EQ(slot.technologyName, "Tamsel Kestro");
  EXPECT_EQ(slot.technology, FilterType::Kestro);
  EXPECT_EQ(slot.uuid, "8a1f4e2b-93c6-4d07-b5e8-1c2d3e4f5a6b");
  EXPECT_EQ(slot.time.toMSecsSinceEpoch(), 1767225600000);
  const json stored = deviceState().at("slots").at(0);
  EXPECT_EQ(stored.at("name"), "Lounge ü");
  EXPECT_EQ(stored.at("technology"), "Tamsel Kestro");
  EXPECT_EQ(stored.at("time"), 1767225600000);
  EXPECT_EQ(heard.count("slotInfoChanged"), 1);

  // Deleting the active slot's filter leaves processing alone.
  device->deleteFilter(0);
  EXPECT_TRUE(device->slotInfo(0).name.isEmpty());
  EXPECT_FALSE(device->slotInfo(0).error);
  EXPECT_TRUE(device->slotInfo(0).uuid.isEmpty());
  EXPECT_FALSE(device->hasFilter(0));
  // Deleting the active slot's filter empties the record but leaves the processing state as it
  // was.
  EXPECT_EQ(deviceState().at("processing"), true);
  EXPECT_EQ(heard.count("slotInfoChanged"), 2);
  EXPECT_EQ(device->firstFreeFilterSlot(), 0);

  brel_test_force_result("brel_dev_set_slotinfo", BREL_TIMEOUT, 1);
  EXPECT_THROW(device->setSlotInfo(0, QStringLiteral("x"), QString()), BrelResult::Code);
  // A failed rename throws and leaves the cached name as it was after the delete.
  EXPECT_TRUE(device->slotInfo(0).name.isEmpty());
}

TEST_F(StateTest, SlotLookupsStayInsideTheCache) {
  // Before any connection the cached record is cleared rather than flagged as an error, and no
  // free slot is found.
  EXPECT_FALSE(device->slotInfo(0).error); // disconnected: a cleared record
  EXPECT_FALSE(device->firstFreeFilterSlot());
  json description = defaultDescription();
  description["slots"][2] = {{"name", "Kitchen"}};
  connectWith(description);
  EXPECT_TRUE(device->slotInfo(-1).error);
  EXPECT_TRUE(device->slotInfo(4).error);
  // Slot 0 holds the default filter and slot 2 Kitchen, so the first free slot is 1.
  EXPECT_EQ(device->firstFreeFilterSlot(), 1);
  description["slots"][1] = {{"name", "Hall"}};
  description["slots"][3] = {{"name", "Den"}};
  // Loading a new description changes the processor silently; the fired SLOT_INFO_CHANGED below
  // makes the device re-read all four slots.
  loadDescription(description);
  DeviceSignals heard;
  fire(BREL_SLOT_INFO_CHANGED);
  EXPECT_EQ(heard.count("slotInfoChanged"), 1);
  EXPECT_EQ(count(functionNames(engineCalls()), "brel_dev_slotinfo"), 4);
  // With all four slots filled, no free slot is found.
  EXPECT_FALSE(device->firstFreeFilterSlot());
  EXPECT_TRUE(device->hasFilter(3));
}

TEST_F(StateTest, AForcedSlotUpdateFromAWorkerSignalsOnItsThread) {
  connectDefault();
  ASSERT_EQ(brel_test_device_change(R"({"slots": {"1": {"name": "Exported"}}})"), BREL_SUCCESS);
  awaitEcho("SLOT_INFO_CHANGED"); // the echo's re-read
  std::atomic<bool> onWorker{false};
  QObject context;
  // A direct connection runs in the emitting thread, which shows that forceUpdateSlotInfo emits on
  // the calling worker.
  QObject::connect(
      device, &Device::slotInfoChanged, &context,
      [&] { onWorker = QThread::currentThread() != QCoreApplication::instance()->thread(); },
      Qt::DirectConnection);
  DeviceSignals heard;
  std::thread worker([&] { device->forceUpdateSlotInfo(2); });
  worker.join();
  EXPECT_TRUE(onWorker);
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.count("slotInfoChanged") == 1; }, 2000));
  // The DeviceSignals receiver lives on the GUI thread, so its auto connection delivers there.
  EXPECT_TRUE(heard.entries.back().onGuiThread);
  // Slot 1's name comes from the re-read triggered by the earlier echo.
  EXPECT_EQ(device->slotInfo(1).name, "Exported");
}

// ---- EQ, stimuli, groups
// -------------------------------------------------------------------------

TEST_F(StateTest, ShelvesStimuliAndTheirAbsence) {
  connectDefault();
  device->setEqBassShelf({3}, 6.5F);
  device->setEqTrebleShelf({1}, -2.0F);
  EXPECT_EQ(deviceState().at("lowShelf").at(3), 6.5);
  EXPECT_EQ(deviceState().at("highShelf").at(1), -2.0);
  EXPECT_FALSE(device->isPlaying());
  device->playStimuliOnChannel(2);
  EXPECT_TRUE(device->isPlaying());
  device->stopStimuli();
  EXPECT_FALSE(device->isPlaying());
  // Channel 9 does not exist on the six-speaker layout, and the device refuses it.
  EXPECT_THROW(device->playStimuliOnChannel(9), BrelResult::Code);

  json description = defaultDescription();
  description["capabilities"]["equalizer"] = false;
  loadDescription(description);
  // The refresh reads the new capabilities; afterwards the shelf setters return without calling
  // the engine at all.
  device->refreshDeviceData(false);
  brel_test_clear_calls();
  device->setEqBassShelf({0}, 3.0F);
  device->setEqTrebleShelf({0}, 3.0F);
  EXPECT_TRUE(engineCalls().empty());
}

TEST_F(StateTest, RemappedSpeakersTakeTheirOldOrNewGroup) {
  json description = defaultDescription();
  description["remaps"] = {{{"speaker", 2}, {"oldGroup", 1}, {"newGroup", 4}},
                           {{"speaker", 9}, {"oldGroup", 1}, {"newGroup", 4}}};
  connectWith(description);
  const auto remaps = device->getGroupRemappings();
  // Both remaps are listed, including speaker 9, which lies outside the six speakers.
  ASSERT_EQ(remaps.size(), 2u);
  EXPECT_EQ(remaps[0].speakerIndex, 2);
  EXPECT_EQ(remaps[0].oldGroupId, 1);
  EXPECT_EQ(remaps[0].newGroupId, 4);
  EXPECT_EQ(device->getSpeakerGroups(false), (std::vector<int>{1, 1, 1, 3, 4, 4}));
  // With remaps applied speaker 2 takes group 4, while the old view gives it group 1; speaker 9
  // has no entry to change.
  EXPECT_EQ(device->getSpeakerGroups(true), (std::vector<int>{1, 1, 4, 3, 4, 4}));
  brel_test_force_result("brel_dev_preview_remaps", BREL_TIMEOUT, -1);
  EXPECT_TRUE(device->getGroupRemappings().empty());
  // With the remap preview failing, speaker 2 shows group 2, the device's own group, with no remap
  // applied.
  EXPECT_EQ(device->getSpeakerGroups(true), (std::vector<int>{1, 1, 2, 3, 4, 4}));
  // Resets the forced result so later calls to the preview succeed again.
  brel_test_force_result("brel_dev_preview_remaps", 0, 0);

  device->disconnect();
  EXPECT_TRUE(device->getSpeakerGroups(true).empty());
  EXPECT_TRUE(device->getGroupRemappings().empty());
  EXPECT_FALSE(device->isInMeasurementMode());
  EXPECT_FALSE(device->isPlaying());
}
