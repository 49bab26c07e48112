/*
 * Tests brel::Device, the process-wide object that connects to a processor through engine calls
 * run on pool threads and reports each outcome as a signal on the GUI thread. Each test connects
 * through the fixture's connectTo to a simulated engine described in JSON. It then checks three
 * records: the engine calls in order (function, handle, thread, arguments, result), the signals
 * caught by DeviceSignals, and what the Device answers afterwards. Several tests call
 * brel_test_clear_calls() just before the step they inspect, so engineCalls() holds only that
 * step's calls.
 */
#include "DeviceTestSupport.h"

#include "wrappers/export/BrelFilterExport.h"

#include <QMetaMethod>

#include <thread>

using namespace device_testing;
using brel::Device;

namespace {

// Builds the exact call sequence of a successful connect to the default simulated processor. The
// repeat counts match what the next test reads back: six speakers, six inputs, four filter slots,
// and one stimulus gain reset per channel. In total that is 6 + 6 + 1 + 6 + 4 + 2 + 6 = 31 calls.
std::vector<std::string> expectedConnectionCalls() {
  std::vector<std::string> calls = {"brel_dev_zazadiv",      "brel_dev_subscribe",
                                    "brel_dev_gaininfo",     "brel_dev_deviceinfo",
                                    "brel_dev_speaker_gain", "brel_dev_micinfo"};
  calls.insert(calls.end(), 6, "brel_dev_speakerinfo");
  calls.push_back("brel_dev_devicecaps");
  calls.insert(calls.end(), 6, "brel_dev_inputinfo");
  calls.insert(calls.end(), 4, "brel_dev_slotinfo");
  calls.push_back("brel_params_get_count");
  calls.push_back("brel_params_get_info");
  calls.insert(calls.end(), 6, "brel_dev_set_stim_gain");
  return calls;
}

} // namespace

TEST_F(DeviceTest, ConnectsToTheDefaultProcessorOnAPoolThread) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  // outcomes() holds only the outcome signals, so exactly one connect result must have arrived,
  // and it must be the success.
  ASSERT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  const auto &ok = heard.entries.back();
  EXPECT_EQ(ok.arguments.at(0).value<DeviceZazadivionType::Type>(),
            DeviceZazadivionType::Zazadivion);
  EXPECT_TRUE(ok.onGuiThread);

  // Comparing the names against the full expected list also fixes their order, not just which
  // calls were made.
  const std::vector<EngineCall> calls = engineCalls();
  EXPECT_EQ(functionNames(calls), expectedConnectionCalls());
  // Every engine call must run off the GUI thread, while the outcome signal checked above is
  // delivered on it.
  for (const EngineCall &call : calls)
    EXPECT_NE(call.thread, guiThread) << call.function;
  for (int channel = 0; channel < 6; ++channel) {
    // The last six calls are the stimulus gain resets, one per channel. With 31 calls, channel 0
    // is call 25 and channel 5 is call 30.
    const EngineCall &set = calls[calls.size() - 6 + static_cast<size_t>(channel)];
    // The fallbacks -1 and 99.0 can never match, so a missing argument fails the check instead of
    // passing by default.
    EXPECT_EQ(set.arguments.value("channel", -1), channel);
    EXPECT_EQ(set.arguments.value("gain", 99.0), 0.0);
    EXPECT_EQ(set.result, BREL_SUCCESS);
  }

  Device *device = Device::instance();
  EXPECT_TRUE(device->isZazadived());
  EXPECT_NE(device->deviceHandle(), nullptr);
  EXPECT_EQ(device->connectionData().address, "127.0.0.1");
  EXPECT_EQ(device->connectionData().port, 5000);
}

// Every expected value here comes from the default simulated description loaded by the fixture.
TEST_F(DeviceTest, TheDefaultProcessorIsDescribedAsItReported) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  const Device *d = Device::instance();
  EXPECT_EQ(d->name(), "Simulated processor");
  EXPECT_EQ(d->uuid(), "3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16");
  EXPECT_EQ(d->manufacturer(), "Simulated Audio");
  EXPECT_EQ(d->model(), "SP-51 simulated processor");
  EXPECT_EQ(d->configuration(), "5.1");
  EXPECT_EQ(d->sampleRate(), 48000);
  EXPECT_EQ(d->recordingSampleRate(), 48000);
  EXPECT_EQ(d->numMics(), 1);
  EXPECT_EQ(d->numSpeakers(), 6);
  EXPECT_EQ(d->numInputs(), 6);
  EXPECT_EQ(d->numFilterSlots(), 4);
  // Four slots with three free means one slot is in use; slot 0 carries the filter checked below,
  // and slot 1 reads as empty.
  EXPECT_EQ(d->numFreeFilterSlots(), 3);
  EXPECT_EQ(d->numProcessUnits(), 2);
  EXPECT_EQ(d->micName(), "Simulated measurement microphone");
  EXPECT_EQ(d->crossoverMax(), 150.0F);
  EXPECT_TRUE(d->isBassControlSupported());
  EXPECT_TRUE(d->isVeltraSupported());
  EXPECT_TRUE(d->isEqualizerSupported());

  const char *names[] = {"Left", "Right", "Centre", "Subwoofer", "Left surround", "Right surround"};
  for (int s = 0; s < 6; ++s) {
    const brel::SpeakerInfo speaker = d->speakerInfo(s);
    EXPECT_EQ(speaker.name, names[s]);
    // Speaker 3 is the only subwoofer, so it alone maps to process unit 1 below; every other
    // speaker maps to unit 0.
    EXPECT_EQ(speaker.type, s == 3 ? brel::SpeakerType::Subwoofer : brel::SpeakerType::Fullrange);
    EXPECT_EQ(speaker.inputIndex, s);
    EXPECT_EQ(d->inputForSpeaker(s), s);
    EXPECT_EQ(d->speakerForInput(s), s);
    EXPECT_EQ(d->processUnitForSpeaker(s), s == 3 ? 1 : 0);
  }
  EXPECT_EQ(d->speakerInfo(4).groupId, 4);
  EXPECT_EQ(d->inputInfo(3).name, "LFE");
  EXPECT_EQ(d->inputInfo(3).type, brel::InputType::LFE);
  EXPECT_EQ(d->inputInfo(0).type, brel::InputType::NORMAL);
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(0), -1);
  // Unit 0 answers -1 and unit 1 answers 4, which distinguishes these values read from the device
  // from the 0 given for an unknown unit further down.
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(1), 4);

  const brel::FilterSlotInfo slot = d->slotInfo(0);
  EXPECT_EQ(slot.name, "Living room");
  EXPECT_EQ(slot.description, "Made on the simulated processor");
  EXPECT_EQ(slot.technologyName, "Tamsel Kestro");
  EXPECT_EQ(slot.technology, FilterType::Kestro);
  EXPECT_EQ(slot.uuid, "8a1f4e2b-93c6-4d07-b5e8-1c2d3e4f5a6b");
  EXPECT_EQ(slot.time.toMSecsSinceEpoch(), 1767225600000);
  EXPECT_FALSE(slot.error);
  EXPECT_TRUE(d->slotInfo(1).name.isEmpty());

  // parameters() is keyed by parameter id; count() confirms that the id is present exactly once
  // before at() is used on it.
  const auto parameters = d->parameters();
  ASSERT_EQ(parameters.count(65554), 1u);
  EXPECT_EQ(parameters.at(65554).index, 0);
  EXPECT_EQ(parameters.at(65554).min, -12.0);
  EXPECT_EQ(parameters.at(65554).max, 12.0);
  EXPECT_EQ(parameters.at(65554).step, 0.25);

  // Indexes outside the lists answer the neutral value, never a read past the end.
  EXPECT_TRUE(d->speakerInfo(6).name.isEmpty());
  EXPECT_TRUE(d->speakerInfo(-1).name.isEmpty());
  EXPECT_EQ(d->inputForSpeaker(6), -1);
  EXPECT_EQ(d->speakerForInput(6), -1);
  EXPECT_EQ(d->processUnitForSpeaker(6), 0);
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(2), 0);
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(-1), 0);
  EXPECT_TRUE(d->inputInfo(-1).name.isEmpty());
  EXPECT_THROW(d->inputInfo(6), std::out_of_range);
}

// No connectTo here, so the singleton is queried in its unconnected state. The sample rate still
// answers 44100 rather than zero.
TEST_F(DeviceTest, WithoutAConnectionEveryQueryAnswersTheNeutralValue) {
  const Device *d = Device::instance();
  EXPECT_FALSE(d->isZazadived());
  EXPECT_EQ(d->deviceHandle(), nullptr);
  EXPECT_EQ(d->sampleRate(), 44100);
  EXPECT_EQ(d->recordingSampleRate(), 44100);
  EXPECT_TRUE(d->name().isEmpty());
  EXPECT_TRUE(d->uuid().isEmpty());
  EXPECT_TRUE(d->model().isEmpty());
  EXPECT_TRUE(d->micName().isEmpty());
  EXPECT_EQ(d->numSpeakers() + d->numInputs() + d->numMics() + d->numFilterSlots() +
                d->numFreeFilterSlots() + d->numProcessUnits(),
            0);
  EXPECT_FALSE(d->isBassControlSupported() || d->isVeltraSupported() || d->isEqualizerSupported());
  EXPECT_EQ(d->crossoverMax(), 0.0F);
  EXPECT_EQ(d->inputForSpeaker(0), -1);
  EXPECT_EQ(d->speakerForInput(0), -1);
  EXPECT_EQ(d->processUnitForSpeaker(0), 0);
  EXPECT_EQ(d->getMaxCrossTermForProcessUnit(0), 0);
  EXPECT_TRUE(d->inputInfo(3).name.isEmpty());
  EXPECT_TRUE(d->parameters().empty());
  EXPECT_TRUE(d->connectionData().address.isEmpty());

  // disconnect() and refreshDeviceData() on an unconnected device must be no-ops. processEvents()
  // delivers any queued signal, so a stray one would show up in heard.
  DeviceSignals heard;
  Device::instance()->disconnect();
  Device::instance()->refreshDeviceData(true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(heard.entries.empty());
  EXPECT_TRUE(engineCalls().empty());
}

TEST_F(DeviceTest, SpeakerForInputAnswersTheLowestSpeakerOfAnInput) {
  // The three speakers take inputs 2, 1 and 1, so input 1 is served by speakers 1 and 2, and the
  // lower index, 1, is expected.
  brel::DeviceTestAccess::Data data;
  for (int input : {2, 1, 1})
    data.speakers.push_back({QStringLiteral("S"), brel::SpeakerType::Fullrange, 0, {}, input});
  // DeviceTestAccess injects the device data directly, without engine calls. The matching
  // disconnect at the end ends that injected state before the next test.
  brel::DeviceTestAccess::connect(data);
  EXPECT_EQ(Device::instance()->speakerForInput(1), 1);
  EXPECT_EQ(Device::instance()->speakerForInput(-1), -1);
  brel::DeviceTestAccess::disconnect();
}

TEST_F(DeviceTest, OneProcessWideDeviceAndAnEmptyOwnerRegistry) {
  Device *seen[2] = {};
  // Two threads race on the first call to instance(); both must get the same pointer, and it must
  // be the one the test thread sees.
  std::thread first([&] { seen[0] = Device::instance(); });
  std::thread second([&] { seen[1] = Device::instance(); });
  first.join();
  second.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], Device::instance());
  // Asking for an owner's instance returns nullptr because no owner is registered, and this still
  // holds after releaseAllInstances().
  EXPECT_EQ(Device::instance(Device::instance()), nullptr);
  Device::releaseAllInstances();
  EXPECT_EQ(Device::instance(Device::instance()), nullptr);
}

TEST_F(DeviceTest, DisconnectTearsDownExportDesignMeasurementThenTheConnection) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  Device *device = Device::instance();
  brel_device *handle = device->deviceHandle();
  // Before disconnecting, an engine design, an initialised filter export and a busy measurement
  // are set up, so that every teardown stage has something to destroy.
  tamsel::test::holdDesign(Technology::Kestro, 2);
  brel::FilterExport *exporter = brel::FilterExport::instance();
  exporter->initialise();
  ASSERT_TRUE(QTest::qWaitFor([&] { return exporter->isInitialised(); }, 10000));
  brel::Measurement::instance()->createMeasurement();
  brel::MeasurementTestAccess::keepBusy();
  brel_test_clear_calls();

  device->disconnect();

  // Measurement state queries are filtered out so that only the teardown steps are compared.
  std::vector<EngineCall> calls;
  for (const EngineCall &call : engineCalls())
    if (call.function != "brel_measure_state")
      calls.push_back(call);
  const std::vector<std::string> names = functionNames(calls);
  // The export goes first: cancelled and waited for, then destroyed on its worker.
  const std::vector<std::string> exportTeardown = {"brel_export_state", "brel_export_cancel",
                                                   "brel_export_flush", "brel_export_destroy"};
  ASSERT_GE(names.size(), exportTeardown.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), exportTeardown);
  // The export's destroy uses the same non-null handle that its state query used, and it runs off
  // the GUI thread.
  EXPECT_NE(calls[0].handle, nullptr);
  EXPECT_EQ(calls[3].handle, calls[0].handle);
  EXPECT_NE(calls[3].thread, guiThread);
  // The engine design goes next, then the busy measurement is stopped and
  // destroyed, then the connection.
  const std::vector<std::string> tail = {"brel_measure_cancel", "brel_measure_flush",
                                         "brel_measure_destroy", "brel_dev_unsubscribe",
                                         "brel_dev_disconnect"};
  ASSERT_GT(names.size(), exportTeardown.size() + tail.size());
  // Design calls fill the gap between the export teardown and the fixed tail. For example, with 12
  // names the tail starts at 7, so names 4 to 6 must all start with brel_design_, and name 6 must
  // be the destroy.
  const size_t designEnd = names.size() - tail.size();
  EXPECT_EQ(names[designEnd - 1], "brel_design_destroy");
  for (size_t i = exportTeardown.size(); i < designEnd; ++i)
    EXPECT_EQ(names[i].rfind("brel_design_", 0), 0U) << names[i];
  EXPECT_EQ(std::vector<std::string>(names.begin() + long(designEnd), names.end()), tail);
  // The final unsubscribe and disconnect both use the device handle captured before teardown.
  EXPECT_EQ(calls[calls.size() - 2].handle, handle);
  EXPECT_EQ(calls.back().handle, handle);
  EXPECT_FALSE(exporter->isInitialised());
  EXPECT_FALSE(brel::FilterDesign::instance()->isInitialised());
  EXPECT_FALSE(brel::Measurement::instance()->isCreated());

  // deviceDisconnected is queued, so events are processed before it is counted; the connection
  // data is also reset to an empty address and port 0.
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.count("deviceDisconnected"), 1);
  EXPECT_FALSE(device->isZazadived());
  EXPECT_EQ(device->deviceHandle(), nullptr);
  EXPECT_TRUE(device->connectionData().address.isEmpty());
  EXPECT_EQ(device->connectionData().port, 0);
  EXPECT_TRUE(device->name().isEmpty());

  // Nothing is left to tear down: no engine call, no signal.
  brel_test_clear_calls();
  device->disconnect();
  QCoreApplication::processEvents();
  // The count stays at 1: a second disconnect emits nothing more.
  EXPECT_EQ(heard.count("deviceDisconnected"), 1);
  EXPECT_TRUE(engineCalls().empty());
}

TEST_F(DeviceTest, TheRecordingDeviceIsRestoredBeforeTheConnectionIsReported) {
  json description = defaultDescription();
  // Adding an address on port 5001 lets the simulated engine accept a recording connection there.
  description["addresses"].push_back({{"address", "127.0.0.1"}, {"port", 5001}});
  loadDescription(description);
  Device *device = Device::instance();
  device->setRecordingDevice(QStringLiteral("127.0.0.1"), 5001);
  // While no connection exists, setRecordingDevice only stores the address and port; no engine
  // call is made.
  EXPECT_TRUE(engineCalls().empty()); // only stored while not connected

  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  // recordingDeviceChanged must come before deviceZazadivedOk, because the recording device is
  // restored before success is reported.
  EXPECT_EQ(heard.outcomes(),
            (std::vector<std::string>{"recordingDeviceChanged", "deviceZazadivedOk"}));
  std::vector<EngineCall> calls = engineCalls();
  const std::vector<std::string> restore = {"brel_dev_zazadiv", "brel_dev_deviceinfo",
                                            "brel_dev_gaininfo"};
  const std::vector<std::string> names = functionNames(calls);
  ASSERT_GE(names.size(), 3u);
  // The restore is the last part of the connect: a second zazadiv, then deviceinfo and gaininfo.
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), restore);
  // calls.size() - 3 is the restore's zazadiv, which must target the stored port 5001.
  EXPECT_EQ(calls[calls.size() - 3].arguments.value("port", 0), 5001);

  // The recording connection closes between the device's unsubscribe and disconnect.
  brel_test_clear_calls();
  device->disconnect();
  calls = engineCalls();
  ASSERT_EQ(functionNames(calls),
            (std::vector<std::string>{"brel_dev_unsubscribe", "brel_dev_disconnect",
                                      "brel_dev_disconnect"}));
  // The first and last calls carry the device handle. The middle disconnect uses a different
  // handle, the recording connection's.
  EXPECT_EQ(calls[0].handle, calls[2].handle);
  EXPECT_NE(calls[1].handle, calls[2].handle);
}

TEST_F(DeviceTest, AFailedRestoreOfTheRecordingDeviceEndsTheConnection) {
  // The simulated engine answers port 5999 with a network error, as the next test also shows, so
  // only the restore step fails.
  Device::instance()->setRecordingDevice(QStringLiteral("127.0.0.1"), 5999);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  ASSERT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivionBrelError"});
  // The first signal argument names the failing step; here it is the recording device restore, not
  // the device endpoint.
  EXPECT_EQ(heard.entries.back().arguments.at(0).toString(), "recording_device");
  EXPECT_EQ(heard.entries.back().arguments.at(1).value<BrelResult::Code>(),
            BrelResult::NetworkError);
  EXPECT_FALSE(Device::instance()->isZazadived());
  const auto names = functionNames(engineCalls());
  // Even after a failed restore, the connection ends with unsubscribe and then disconnect.
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"brel_dev_unsubscribe", "brel_dev_disconnect"}));
}

TEST_F(DeviceTest, AFailedConnectIsReportedAndStillUnsubscribesAndDisconnects) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard, 5999));
  ASSERT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivionBrelError"});
  EXPECT_EQ(heard.entries.back().arguments.at(0).toString(), "zazadiv_endpoint");
  EXPECT_EQ(heard.entries.back().arguments.at(1).value<BrelResult::Code>(),
            BrelResult::NetworkError);
  EXPECT_TRUE(heard.entries.back().onGuiThread);

  // The failure is reported just before the connection is closed.
  std::vector<EngineCall> calls = engineCalls();
  // Polls in 5 ms steps for up to 5000 ms until three calls are recorded, because the error signal
  // can arrive before the close calls finish.
  for (int waited = 0; calls.size() < 3 && waited < 5000; waited += 5) {
    QTest::qWait(5);
    calls = engineCalls();
  }
  ASSERT_EQ(functionNames(calls),
            (std::vector<std::string>{"brel_dev_zazadiv", "brel_dev_unsubscribe",
                                      "brel_dev_disconnect"}));
  // The connect never produced a handle, so unsubscribe and disconnect both receive nullptr.
  EXPECT_EQ(calls[1].handle, nullptr);
  EXPECT_EQ(calls[2].handle, nullptr);
  EXPECT_FALSE(Device::instance()->isZazadived());
  // The failed connect still leaves the requested port in connectionData.
  EXPECT_EQ(Device::instance()->connectionData().port, 5999);

  // The failure line: padded name, result name and the engine's text after a colon.
  std::lock_guard lock(capture.mutex);
  // The 16-character function name plus 34 spaces fills a 50-column field; then come the result
  // name and a colon.
  const std::string start = "brel_dev_zazadiv" + std::string(34, ' ') + " -> BREL_NETWORK_ERROR:";
  bool found = false;
  for (const auto &event : capture.events)
    if (event.message.rfind(start, 0) == 0) {
      found = true;
      EXPECT_EQ(event.level, tamsel::log::WARNING);
      // The engine's text after the prefix must name the failing endpoint, and the whole message
      // must fit on one line.
      EXPECT_NE(event.message.find("127.0.0.1:5999", start.size()), std::string::npos)
          << event.message;
      EXPECT_EQ(event.message.find('\n'), std::string::npos);
      // The warning is expected to be logged from brel::Device::Impl::Impl.
      EXPECT_NE(event.function.find("brel::Device::Impl::Impl"), std::string::npos);
    }
  EXPECT_TRUE(found);
}

TEST_F(DeviceTest, ConnectingWhileConnectedDisconnectsFirst) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  brel_device *first = Device::instance()->deviceHandle();
  brel_test_clear_calls();
  ASSERT_TRUE(connectTo(heard));
  // A second connect on a live connection first reports the disconnect, then the new success.
  EXPECT_EQ(heard.outcomes(), (std::vector<std::string>{"deviceZazadivedOk", "deviceDisconnected",
                                                        "deviceZazadivedOk"}));
  const std::vector<EngineCall> calls = engineCalls();
  ASSERT_GE(calls.size(), 3u);
  // After the clear, the old connection is closed before the new zazadiv starts, and the
  // disconnect uses the first handle.
  EXPECT_EQ(calls[0].function, "brel_dev_unsubscribe");
  EXPECT_EQ(calls[1].function, "brel_dev_disconnect");
  EXPECT_EQ(calls[1].handle, first);
  EXPECT_EQ(calls[2].function, "brel_dev_zazadiv");
  EXPECT_TRUE(Device::instance()->isZazadived());
}

TEST_F(DeviceTest, ARequestWhileASlowJobRunsIsDroppedAfterASecond) {
  json description = defaultDescription();
  // Connecting to port 5000 takes 1500 ms in the simulator, so the request for 5002 arrives while
  // that job is still running.
  description["addresses"] = {{{"address", "127.0.0.1"}, {"port", 5000}, {"connectDelayMs", 1500}},
                              {{"address", "127.0.0.1"}, {"port", 5002}}};
  loadDescription(description);
  DeviceSignals heard;
  Device *device = Device::instance();
  device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  const auto start = std::chrono::steady_clock::now();
  // This call blocks for about a second and is then dropped. Only the port 5000 connect reaches
  // the engine, even though connectionData already shows 5002.
  device->zazadiv(QStringLiteral("127.0.0.1"), 5002);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(900));
  EXPECT_EQ(device->connectionData().port, 5002);

  ASSERT_TRUE(heard.waitForOutcome());
  // The extra 200 ms gives any second outcome time to arrive, so the single-outcome check is
  // meaningful.
  QTest::qWait(200);
  EXPECT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  std::vector<int> ports;
  for (const EngineCall &call : engineCalls())
    if (call.function == "brel_dev_zazadiv")
      ports.push_back(call.arguments.value("port", 0));
  EXPECT_EQ(ports, std::vector<int>{5000});
  EXPECT_EQ(device->connectionData().port, 5002);
}

TEST_F(DeviceTest, DisconnectDuringAJobChangesNothingAndTheJobCompletes) {
  json description = defaultDescription();
  // A 300 ms connect delay keeps the job running while disconnect() is called.
  description["addresses"][0]["connectDelayMs"] = 300;
  loadDescription(description);
  DeviceSignals heard;
  Device::instance()->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  Device::instance()->disconnect();
  ASSERT_TRUE(heard.waitForOutcome());
  // The disconnect during the job is ignored: the job finishes with success and the device stays
  // connected.
  EXPECT_EQ(heard.outcomes(), std::vector<std::string>{"deviceZazadivedOk"});
  EXPECT_TRUE(Device::instance()->isZazadived());
}

TEST_F(DeviceTest, NoJobRunsWithoutAControllerOrAfterShutdownBegan) {
  // With no controller installed, the connect request starts no job, and no outcome arrives within
  // 500 ms.
  releaseAppControlBase();
  DeviceSignals heard;
  Device::instance()->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  EXPECT_FALSE(heard.waitForOutcome(1, 500));

  setAppControlBase(new RecordingController);
  // After waitForPendingTasks() on the new controller, a connect is ignored too, and no engine
  // call is recorded.
  AppControlBase()->waitForPendingTasks();
  Device::instance()->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  EXPECT_FALSE(heard.waitForOutcome(1, 500));
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_FALSE(Device::instance()->isZazadived());
}

TEST_F(DeviceTest, ARefreshReportsWhetherTheDeviceChanged) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  tamsel::test::holdDesign(Technology::Kestro, 2);
  brel::Measurement::instance()->createMeasurement();
  // Collects the thread of every measurement destroy, so the test can check both whether one
  // happened and where.
  const auto destroys = [] {
    std::vector<uint64_t> threads;
    for (const EngineCall &call : engineCalls("brel_measure_destroy"))
      threads.push_back(call.thread);
    return threads;
  };

  // If the refreshed data matches the current device, the refresh is reported as RefreshData, and
  // the design and measurement are kept.
  Device::instance()->refreshDeviceData(true);
  QCoreApplication::processEvents();
  ASSERT_EQ(heard.count("deviceZazadivedOk"), 2);
  EXPECT_EQ(heard.entries.back().arguments.at(0).value<DeviceZazadivionType::Type>(),
            DeviceZazadivionType::RefreshData);
  EXPECT_TRUE(destroys().empty());
  EXPECT_TRUE(brel::Measurement::instance()->isCreated());
  EXPECT_TRUE(brel::FilterDesign::instance()->isInitialised());

  json description = defaultDescription();
  // Changing only the sample rate makes the refresh count as a new connection. It is reported as
  // Zazadivion, and the measurement is destroyed on the GUI thread.
  description["device"]["sampleRate"] = 44100;
  loadDescription(description);
  Device::instance()->refreshDeviceData(true);
  QCoreApplication::processEvents();
  ASSERT_EQ(heard.count("deviceZazadivedOk"), 3);
  EXPECT_EQ(heard.entries.back().arguments.at(0).value<DeviceZazadivionType::Type>(),
            DeviceZazadivionType::Zazadivion);
  EXPECT_EQ(Device::instance()->sampleRate(), 44100);
  EXPECT_EQ(destroys(), std::vector<uint64_t>{guiThread});
  EXPECT_FALSE(brel::FilterDesign::instance()->isInitialised());
  EXPECT_FALSE(brel::Measurement::instance()->isCreated());

  // Without notify the refresh is silent.
  Device::instance()->refreshDeviceData(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.count("deviceZazadivedOk"), 3);
}

TEST_F(DeviceTest, TheFirstReadOfAConnectionDestroysDesignAndMeasurementOnTheJobThread) {
  tamsel::test::holdDesign(Technology::Kestro, 2);
  // A measurement kept from an earlier connection, as a loaded project leaves it.
  brel::MeasurementTestAccess::holdFinalized(R"({"positions": [0]})");
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  EXPECT_FALSE(brel::FilterDesign::instance()->isInitialised());
  EXPECT_FALSE(brel::Measurement::instance()->isCreated());
  // Exactly one measurement destroy and one design destroy are expected, each on the job thread,
  // not the GUI thread.
  const std::vector<EngineCall> measurementDestroys = engineCalls("brel_measure_destroy");
  ASSERT_EQ(measurementDestroys.size(), 1U);
  EXPECT_NE(measurementDestroys[0].thread, guiThread);
  int destroys = 0;
  for (const EngineCall &call : engineCalls())
    if (call.function == "brel_design_destroy") {
      ++destroys;
      EXPECT_NE(call.thread, guiThread);
    }
  EXPECT_EQ(destroys, 1);
}
