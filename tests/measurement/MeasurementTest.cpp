// The measurement object over the engine stand-in: creation, the tear-down
// steps, the cached blob and its holders, the queries and the SNR estimates.
#include "MeasurementTestSupport.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <tuple>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

using namespace measurement_testing;
using brel::Measurement;
using brel::MeasurementTestAccess;
using brel::SerialisedMeasurement;

namespace {

// Three positions, 0, 1 and 2, with the middle one not precise; resumeReady uses this by default,
// and the updateData test builds its blob from it.
const char *const threePositions = R"({"positions": [0, 1, 2], "precise": [true, false, true]})";

// The stand-in's ready-made measurement, resumed live (state 3).
void resumeReady(const char *positions = threePositions) {
  resumeReadyMade(positions);
}

// The position numbers the engine measurement holds.
std::vector<int> enginePositions() {
  brel_measurement_details details{};
  // gtest's ASSERT macros only work in functions returning void, so a failure here is only
  // recorded, and the loop still runs over whatever details holds.
  EXPECT_EQ(brel_measure_details(MeasurementTestAccess::handle(), &details), BREL_SUCCESS);
  std::vector<int> positions;
  for (int i = 0; i < details.position_count; ++i)
    positions.push_back(details.positions[i].position);
  return positions;
}

// The test engine logs the device handle as a JSON number in the create call's arguments, so the
// real pointer is turned into an integer before the two are compared.
uintptr_t address(const void *pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}

} // namespace

// Without a connected device, createMeasurement must throw before it makes any engine call, so the
// resumed handle, its ready state and the absence of measurementInitialised all survive the
// attempt.
TEST_F(MeasurementTest, CreatingWithoutADeviceChangesNothing) {
  resumeReady();
  brel_measurement *before = MeasurementTestAccess::handle();
  QSignalSpy initialised(measurement, &Measurement::measurementInitialised);
  // Clearing the call log here lets the final engineCalls() check see only what createMeasurement
  // itself did.
  brel_test_clear_calls();
  try {
    measurement->createMeasurement();
    FAIL() << "created without a device";
  } catch (DeviceError::Error error) {
    EXPECT_EQ(error, DeviceError::DeviceNotZazadived);
  }
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_EQ(MeasurementTestAccess::handle(), before);
  EXPECT_TRUE(measurement->isReady());
  EXPECT_FALSE(measurement->hasDevice());
  EXPECT_EQ(initialised.count(), 0);
}

TEST_F(MeasurementTest, CreatesFromTheDeviceAndItsCalibrationThenDestroysThePrevious) {
  connectDevice();
  brel::Device *device = brel::Device::instance();
  EXPECT_TRUE(measurement->hasDevice());
  const recording::MicCalibration installed =
      device->setMicCalibration({{100.0F, 1000.0F, 10000.0F}, {1.0F, -2.0F, 3.0F}});
  measurement->createMeasurement();
  brel_measurement *previous = MeasurementTestAccess::handle();
  ASSERT_NE(previous, nullptr);

  // -1 stays only if the signal never fires, which then fails the comparison with destroysBefore.
  long long destroysAtSignal = -1;
  QObject context;
  // The context object ends the connection when the test returns, before the by-reference captures
  // go out of scope.
  QObject::connect(measurement, &Measurement::measurementInitialised, &context,
                   [&] { destroysAtSignal = brel_test_call_total("brel_measure_destroy"); });
  // The running total survives brel_test_clear_calls, as the check for destroysBefore + 1 at the
  // end shows, so it is taken before the log is cleared.
  const long long destroysBefore = brel_test_call_total("brel_measure_destroy");
  brel_test_clear_calls();
  measurement->createMeasurement();

  brel_measurement *created = MeasurementTestAccess::handle();
  EXPECT_NE(created, previous);
  EXPECT_TRUE(measurement->isReady());
  // The new measurement is created and flushed first, and the previous handle is destroyed only
  // after that.
  EXPECT_EQ(functionNames(measureCalls()),
            (std::vector<std::string>{"brel_measure_create", "brel_measure_flush",
                                      "brel_measure_destroy"}));
  const nlohmann::json options = measureCalls().front().arguments;
  EXPECT_EQ(options.value("technology", -1), TAMSEL_KESTRO_ROOM_CORRECTION);
  EXPECT_EQ(options.value("device", uintptr_t(0)), address(device->deviceHandle()));
  // Each default differs from the expected value, here 1 against 0, so a missing key fails the
  // check instead of passing by accident.
  EXPECT_EQ(options.value("recordingDevice", uintptr_t(1)), 0U);
  EXPECT_EQ(options["calibration"]["points"], installed.frequencies.size());
  EXPECT_EQ(options["calibration"]["rate"], 48000);
  EXPECT_EQ(engineCalls("brel_measure_flush").front().handle, created);
  EXPECT_EQ(engineCalls("brel_measure_destroy").front().handle, previous);

  // The previous measurement goes only after the new one is announced.
  EXPECT_EQ(destroysAtSignal, destroysBefore);
  EXPECT_EQ(brel_test_call_total("brel_measure_destroy"), destroysBefore + 1);
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::createMeasurement",
                               "brel_measure_destroy - no return value"));

  // The engine took the calibration's points themselves.
  brel_measurement_details details{};
  // The engine's own copy of the calibration is read back, so the values are compared and not just
  // the point count.
  ASSERT_EQ(brel_measure_details(created, &details), BREL_SUCCESS);
  ASSERT_EQ(size_t(details.calibration_point_count), installed.frequencies.size());
  EXPECT_EQ(std::vector<float>(details.calibration_frequencies,
                               details.calibration_frequencies + details.calibration_point_count),
            installed.frequencies);
  EXPECT_EQ(std::vector<float>(details.calibration_gains,
                               details.calibration_gains + details.calibration_point_count),
            installed.gains);
}

TEST_F(MeasurementTest, AFailedFlushAfterCreationDestroysTheNewAndThePreviousMeasurement) {
  connectDevice();
  measurement->createMeasurement();
  brel_measurement *previous = MeasurementTestAccess::handle();
  QSignalSpy initialised(measurement, &Measurement::measurementInitialised);
  // The script makes the engine's flush fail, so creation breaks after brel_measure_create has
  // already produced a new handle.
  ASSERT_EQ(brel_test_measure_controls(R"({"script": {"flush": 6}})"), BREL_SUCCESS);
  brel_test_clear_calls();

  EXPECT_EQ(brelCodeOf([&] { measurement->createMeasurement(); }), BrelResult::NotReadyError);

  EXPECT_EQ(functionNames(measureCalls()),
            (std::vector<std::string>{"brel_measure_create", "brel_measure_flush",
                                      "brel_measure_destroy", "brel_measure_destroy"}));
  const std::vector<EngineCall> destroys = engineCalls("brel_measure_destroy");
  // The first destroy hits the newly created handle, identified as the one that was flushed, and
  // the second hits the handle that existed before.
  EXPECT_EQ(destroys[0].handle, engineCalls("brel_measure_flush").front().handle);
  EXPECT_EQ(destroys[1].handle, previous);
  EXPECT_FALSE(measurement->isCreated());
  EXPECT_EQ(initialised.count(), 0);
}

TEST_F(MeasurementTest, CreatingWhileMonitoringStopsTheMonitoringFirst) {
  connectDevice();
  measurement->createMeasurement();
  // With the measurement kept busy, createMeasurement must first cancel and flush it, and only
  // then create, flush and destroy as usual.
  MeasurementTestAccess::keepBusy();
  brel_test_clear_calls();
  measurement->createMeasurement();
  EXPECT_EQ(
      functionNames(measureCalls()),
      (std::vector<std::string>{"brel_measure_cancel", "brel_measure_flush", "brel_measure_create",
                                "brel_measure_flush", "brel_measure_destroy"}));
  EXPECT_TRUE(capture.loggedBy("Measurement::Impl::cancel", "brel_measure_cancel"));
  EXPECT_TRUE(measurement->isReady());
}

TEST_F(MeasurementTest, CancelStopsOnlyABusyMeasurementAndNeverThrows) {
  connectDevice();
  // Each case holds a routine that puts a fresh measurement into some state, the flag passed to
  // cancel, the expected isReady, and the engine calls cancel is expected to make.
  struct Case {
    const char *name;
    std::function<void(brel_measurement *)> start;
    bool flush;
    bool ready;
    std::vector<std::string> calls;
  };
  // Builds a starter that sets the given gate and then starts monitoring; an ASSERT failing inside
  // it only leaves that lambda, not the loop.
  const auto monitor = [](const char *gate) {
    return [gate](brel_measurement *m) {
      ASSERT_EQ(brel_test_measure_controls(gate), BREL_SUCCESS);
      ASSERT_EQ(brel_measure_monitor(m), BREL_SUCCESS) << engineError();
    };
  };
  // An idle measurement gets no calls; monitoring and state 8 are cancelled and flushed; a
  // recording position with flush false is only cancelled; only the first two cases count as
  // ready.
  const std::vector<Case> cases = {
      {"idle", [](brel_measurement *) {}, true, true, {}},
      {"monitoring",
       monitor(R"({"gate": "none"})"),
       true,
       true,
       {"brel_measure_cancel", "brel_measure_flush"}},
      {"state 8",
       monitor(R"({"gate": "state8"})"),
       true,
       false,
       {"brel_measure_cancel", "brel_measure_flush"}},
      {"measuring a position",
       [](brel_measurement *m) {
         ASSERT_EQ(brel_test_measure_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
         ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS) << engineError();
         ASSERT_EQ(brel_measure_state(m), BREL_MEASURE_RECORDING);
       },
       false,
       false,
       {"brel_measure_cancel"}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    measurement->createMeasurement();
    brel_measurement *m = MeasurementTestAccess::handle();
    c.start(m);
    EXPECT_EQ(measurement->isReady(), c.ready);
    EXPECT_FALSE(measurement->isFinalized());
    brel_test_clear_calls();
    // The next flush, and only one, fails with GeneralError, which shows that cancel reports the
    // failure to the log instead of throwing.
    brel_test_force_result("brel_measure_flush", BrelResult::GeneralError, 1);
    EXPECT_NO_THROW(measurement->cancel(c.flush));
    EXPECT_EQ(functionNames(measureCalls()), c.calls);
    // Count 0 removes the forced result, so the cleanup flush below really runs.
    brel_test_force_result("brel_measure_flush", 0, 0);
    // Releases the held step and flushes directly, so the case's measurement is left settled
    // before the next createMeasurement.
    brel_test_release_step();
    brel_measure_flush(m);
    // Resetting the controls also drops the timeScale set in SetUp, so it is set again, and call
    // recording is kept on for the next case.
    brel_test_reset_controls();
    ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.001})"), BREL_SUCCESS);
    brel_test_record_calls(1);
  }
  // The forced failures reached the log only.
  EXPECT_TRUE(capture.contains(libcall::padLabel("brel_measure_flush") + " -> "));
}

TEST_F(MeasurementTest, TheHandleOutlivesTheRunningJob) {
  resumeReady();
  std::atomic<bool> ended{false};
  // The job sleeps 200 ms and then sets ended; seeing ended true right after destroy shows that
  // destroy waited for the job before releasing the handle.
  MeasurementTestAccess::impl().job_ = std::async(std::launch::async, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ended = true;
  });
  measurement->destroy();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(measurement->isCreated());
}

TEST_F(MeasurementTest, TheCachedBlobOutlivesTheEngineMeasurement) {
  resumeReady();
  brel::Measurement::SavedData saved;
  // Three lists with the middle one empty, used to show that the saved estimates pass through
  // finalize and destroy unchanged.
  saved.snrEstimates = {{30.0F, 31.0F}, {}, {12.5F}};
  measurement->setSavedData(saved);
  measurement->finalize();
  EXPECT_TRUE(measurement->isFinalized());
  EXPECT_FALSE(measurement->isReady());
  EXPECT_TRUE(measurement->isCreated());

  // Finalized: the cached blob is answered without asking the engine, and it
  // still points into the engine's memory.
  brel_test_clear_calls();
  const std::shared_ptr<SerialisedMeasurement> blob = measurement->serialisedData();
  ASSERT_TRUE(blob);
  // While finalized, every call hands back the same holder and makes no engine call.
  EXPECT_EQ(measurement->serialisedData(), blob);
  EXPECT_TRUE(measureCalls().empty());
  ASSERT_GT(blob->size, 0);
  // While the engine measurement lives, bytes stays empty and data points into engine memory.
  EXPECT_TRUE(blob->bytes.isEmpty());
  EXPECT_TRUE(blob->valid);
  const QByteArray content(blob->data, blob->size);

  // On destroy, the holder copies the engine bytes into bytes and repoints data at that copy, so
  // the content read earlier is still equal afterwards.
  measurement->destroy();
  EXPECT_FALSE(measurement->isCreated());
  EXPECT_FALSE(measurement->isFinalized());
  EXPECT_EQ(measurement->serialisedData(), blob);
  EXPECT_EQ(blob->data, blob->bytes.constData());
  EXPECT_EQ(QByteArray(blob->data, blob->size), content);
  EXPECT_EQ(measurement->getSavedData().snrEstimates, saved.snrEstimates);

  // The next operation that needs the measurement resumes from it.
  brel_test_clear_calls();
  // After destroy, resumeIfFinalized rebuilds the engine measurement from the cached blob with
  // resume and flush, and positions 0, 1 and 2 return; once it is ready again, a second call makes
  // no engine call.
  measurement->resumeIfFinalized();
  EXPECT_EQ(functionNames(measureCalls()),
            (std::vector<std::string>{"brel_measure_resume", "brel_measure_flush"}));
  EXPECT_TRUE(measurement->isReady());
  EXPECT_EQ(enginePositions(), (std::vector<int>{0, 1, 2}));
  brel_test_clear_calls();
  measurement->resumeIfFinalized();
  EXPECT_TRUE(measureCalls().empty());
}

TEST_F(MeasurementTest, ClearingAfterFinalizeResumesRemovesAndRefreshesTheBlob) {
  resumeReady();
  measurement->finalize();
  const std::shared_ptr<SerialisedMeasurement> finalized = MeasurementTestAccess::cached();
  std::vector<std::string> heard;
  // Set inside the measurementChanged handler to whether the cache already differs from the
  // finalized holder at the moment listeners are told.
  bool refreshedBeforeListeners = false;
  QObject context;
  QObject::connect(measurement, &Measurement::measurementCleared, &context,
                   [&](int position) { heard.push_back("cleared " + std::to_string(position)); });
  QObject::connect(measurement, &Measurement::measurementChanged, &context, [&] {
    heard.push_back("changed");
    refreshedBeforeListeners = MeasurementTestAccess::cached() != finalized;
  });
  brel_test_clear_calls();

  measurement->clear(2);

  // clear first resumes the finalized measurement, then removes the position, then refreshes the
  // blob with a details call.
  EXPECT_EQ(functionNames(measureCalls()),
            (std::vector<std::string>{"brel_measure_resume", "brel_measure_flush",
                                      "brel_measure_remove", "brel_measure_details"}));
  EXPECT_EQ(engineCalls("brel_measure_remove").front().arguments.value("position", -1), 2);
  // The object's own relay is the first receiver of measurementCleared, so a
  // later listener hears the change it caused first.
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "cleared 2"}));
  EXPECT_TRUE(refreshedBeforeListeners);
  const std::shared_ptr<SerialisedMeasurement> fresh = MeasurementTestAccess::cached();
  EXPECT_TRUE(fresh->valid);
  // The replaced holder is marked invalid, while the fresh one points into the live engine memory
  // again, which is why its bytes are empty.
  EXPECT_FALSE(finalized->valid);
  EXPECT_TRUE(fresh->bytes.isEmpty());
  EXPECT_FALSE(measurement->isFinalized());
  // Removing position 2 from 0, 1, 2 leaves 0 and 1.
  EXPECT_EQ(enginePositions(), (std::vector<int>{0, 1}));

  // Each engine call was logged under the operation that made it.
  const std::pair<const char *, const char *> callers[] = {
      {"Measurement::Impl::finalize", "brel_measure_finalize"},
      {"Measurement::Impl::resume", "brel_measure_resume"},
      {"Measurement::Impl::resume", "brel_measure_flush"},
      {"Measurement::Impl::clear", "brel_measure_remove"},
      {"Measurement::Impl::serialisedData", "brel_measure_details"}};
  // Each pair names the wrapper function that must appear as the caller in the log entry for that
  // engine call.
  for (const auto &[caller, call] : callers)
    EXPECT_TRUE(capture.loggedBy(caller, call)) << caller << " " << call;
  EXPECT_FALSE(capture.contains("brel_measure_state"));
}

TEST_F(MeasurementTest, TheRefreshRunsOnTheObjectsThreadAndOnlyTheNewHolderStaysValid) {
  resumeReady();
  const std::shared_ptr<SerialisedMeasurement> older = measurement->serialisedData();
  const std::shared_ptr<SerialisedMeasurement> old = measurement->serialisedData();
  // On a live measurement, every serialisedData call builds a new holder.
  EXPECT_NE(older, old);
  brel_test_clear_calls();
  // Counts the logged details calls made from serialisedData, so other details reads, such as the
  // session's precision query, are not counted.
  const auto refreshes = [this] {
    size_t count = 0;
    for (const auto &event : capture.containing("brel_measure_details"))
      count += event.function.find("Measurement::Impl::serialisedData") != std::string::npos;
    return count;
  };
  const size_t refreshesBefore = refreshes();

  // Emitted from another thread, the refresh is queued to the object's thread, so the cache is
  // unchanged until the event loop runs.
  std::thread([this] { emit measurement->measurementCompletedOk(1); }).join();
  EXPECT_EQ(MeasurementTestAccess::cached(), old);
  QCoreApplication::processEvents();

  const std::shared_ptr<SerialisedMeasurement> fresh = MeasurementTestAccess::cached();
  EXPECT_NE(fresh, old);
  EXPECT_TRUE(fresh->valid);
  EXPECT_FALSE(old->valid);
  // Every earlier holder is invalidated by the refresh, not only the most recent one.
  EXPECT_FALSE(older->valid);
  // The blob is read once; the session reads the new position's precision
  // too, also on the object's thread.
  EXPECT_EQ(refreshes() - refreshesBefore, 1U);
  const std::vector<EngineCall> details = engineCalls("brel_measure_details");
  ASSERT_FALSE(details.empty());
  for (const EngineCall &call : details)
    EXPECT_EQ(call.thread, guiThread);
}

TEST_F(MeasurementTest, AFailedRefreshKeepsTheOldBlob) {
  resumeReady();
  const std::shared_ptr<SerialisedMeasurement> before = measurement->serialisedData();
  // Only the next details call fails. When the refresh is triggered by the signal, the failure is
  // logged and swallowed, and the old holder stays cached.
  brel_test_force_result("brel_measure_details", BrelResult::GeneralError, 1);
  EXPECT_NO_THROW(emit measurement->measurementChanged());
  EXPECT_EQ(MeasurementTestAccess::cached(), before);
  EXPECT_TRUE(capture.contains("blob was not refreshed"));

  // Asked directly, the failure is thrown and the blob still stays.
  brel_test_force_result("brel_measure_details", BrelResult::GeneralError, 1);
  EXPECT_EQ(brelCodeOf([&] { measurement->serialisedData(); }), BrelResult::GeneralError);
  EXPECT_EQ(MeasurementTestAccess::cached(), before);
}

TEST_F(MeasurementTest, EngineFailuresAreThrownWithTheEnginesCode) {
  resumeReady();
  QSignalSpy cleared(measurement, &Measurement::measurementCleared);
  // A failed remove is thrown with the engine's code, and measurementCleared is never emitted.
  brel_test_force_result("brel_measure_remove", BrelResult::BadStateError, 1);
  EXPECT_EQ(brelCodeOf([&] { measurement->clear(1); }), BrelResult::BadStateError);
  EXPECT_EQ(cleared.count(), 0);
  measurement->finalize();
  const std::shared_ptr<SerialisedMeasurement> kept = MeasurementTestAccess::cached();
  measurement->destroy();
  // finalize with no engine measurement throws some nonzero code, yet the blob cached before
  // destroy is kept.
  EXPECT_NE(brelCodeOf([&] { measurement->finalize(); }), 0);
  EXPECT_EQ(MeasurementTestAccess::cached(), kept);

  // A blob the engine cannot read.
  const brel::SerialisedObject foreign("abc", 3);
  // Three arbitrary bytes are not a measurement blob, so resume throws and the object stays
  // uncreated.
  EXPECT_NE(brelCodeOf([&] { measurement->resume(foreign); }), 0);
  EXPECT_FALSE(measurement->isCreated());
}

TEST_F(MeasurementTest, WithoutAMeasurementTheQueriesAnswerNeutrally) {
  brel_test_clear_calls();
  EXPECT_FALSE(measurement->isCreated());
  EXPECT_FALSE(measurement->isReady());
  EXPECT_FALSE(measurement->isFinalized());
  EXPECT_EQ(measurement->serialisedData(), nullptr);
  // cancel, destroy and resumeIfFinalized all do nothing here; the empty call log confirms that
  // none of them reaches the engine.
  EXPECT_NO_THROW(measurement->cancel(true));
  EXPECT_NO_THROW(measurement->destroy());
  EXPECT_NO_THROW(measurement->resumeIfFinalized());
  EXPECT_TRUE(engineCalls().empty());
}

TEST_F(MeasurementTest, SnrEstimatesAreAnsweredInsideTheListsOnly) {
  brel::Measurement::SavedData saved;
  saved.snrEstimates = {{10.0F, 11.0F, 12.0F}, {20.0F}, {30.0F, 31.0F}};
  measurement->setSavedData(saved);
  EXPECT_EQ(measurement->getSavedData().snrEstimates, saved.snrEstimates);
  // The first argument indexes inside a list and the second selects the list: (1, 2) picks the
  // third list {30, 31} and gives 31, and (2, 0) gives 12. Any negative index, a missing list such
  // as 3 or 5, or an index past a list's end gives 0.
  const std::tuple<int, int, float> reads[] = {{0, 0, 10.0F}, {2, 0, 12.0F}, {1, 2, 31.0F},
                                               {-1, 0, 0.0F}, {0, 5, 0.0F},  {0, 3, 0.0F},
                                               {3, 0, 0.0F},  {1, 1, 0.0F},  {0, -1, 0.0F}};
  for (const auto &[channel, position, value] : reads)
    EXPECT_EQ(measurement->snrEstimate(channel, position), value) << channel << ", " << position;
}

TEST_F(MeasurementTest, UpdateDataTakesOnlyAConvertedBlobAndCopiesItAtOnce) {
  const void *data = nullptr;
  uint64_t size = 0;
  ASSERT_EQ(brel_test_measurement_blob(threePositions, &data, &size), BREL_SUCCESS);
  const QByteArray stored(static_cast<const char *>(data), static_cast<qsizetype>(size));
  // Builds a holder that owns its bytes, with data pointing into them, in the same form a holder
  // takes after destroy.
  const auto loaded = [](const QByteArray &bytes) {
    auto holder = std::make_shared<SerialisedMeasurement>(nullptr, 0);
    holder->bytes = bytes;
    holder->data = holder->bytes.constData();
    holder->size = holder->bytes.size();
    return holder;
  };

  // Already current: nothing changes.
  auto current = loaded(stored);
  const char *before = current->data;
  // A blob already in the current form is left as it is: same pointer, same size.
  EXPECT_EQ(current->updateData(), BREL_SUCCESS);
  EXPECT_EQ(current->data, before);
  EXPECT_EQ(current->size, stored.size());

  // Refused: the code comes back, the holder stays.
  auto foreign = loaded(QByteArray("abc"));
  const char *foreignData = foreign->data;
  // A refused blob returns the engine's code and leaves data and size untouched.
  EXPECT_NE(foreign->updateData(), BREL_SUCCESS);
  EXPECT_EQ(foreign->data, foreignData);
  EXPECT_EQ(foreign->size, 3);

  // Converted: the holder keeps its own copy, whatever the engine does next.
  ASSERT_EQ(brel_test_measure_controls(R"({"updateConverts": true, "padBlobsTo": 2000000})"),
            BREL_SUCCESS);
  auto converted = loaded(stored);
  EXPECT_EQ(converted->updateData(), BREL_SUCCESS);
  EXPECT_EQ(converted->size, 2000000);
  // After conversion, the holder points at its own copy in bytes, not at engine memory.
  EXPECT_EQ(converted->data, converted->bytes.constData());
  const QByteArray copy = converted->bytes;
  auto another = loaded(stored);
  // A second conversion with a different padding must not change the first holder's copy.
  ASSERT_EQ(brel_test_measure_controls(R"({"padBlobsTo": 3000000})"), BREL_SUCCESS);
  EXPECT_EQ(another->updateData(), BREL_SUCCESS);
  EXPECT_EQ(QByteArray(converted->data, converted->size), copy);
  EXPECT_TRUE(converted->valid);
  // updateData leaves no log entry under the engine function's name.
  EXPECT_FALSE(capture.contains("brel_measure_update_data"));
}
