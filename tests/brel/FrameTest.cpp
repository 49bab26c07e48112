// The engine's frame: start and stop, the handle table, the last error text, the test controls.
#include "BrelTestSupport.h"

#include <nlohmann/json.hpp>

#include <QDir>

#include <atomic>
#include <thread>

using namespace brel_testing;

namespace {

// Counts every entry of a directory except "." and "..", hidden and system entries included. The
// test uses it on /proc/self/task for threads and on /proc/self/fd for open descriptors.
int countEntries(const char *folder) {
  return static_cast<int>(QDir(QString::fromLatin1(folder))
                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                              .size());
}

// Each case starts and stops the engine itself.
class BrelFrame : public ::testing::Test {
protected:
  // Runs after every case, even one cut short by a failed ASSERT, so a session that case left
  // started does not carry into the next case.
  void TearDown() override { stopEngineAndRestoreProcessor(); }
};

} // namespace

// Outside a session every session-bound call returns BREL_NOT_READY_ERROR and leaves its output
// handle untouched. The error text names the last call that failed.
TEST_F(BrelFrame, EngineCallsGiveNotReadyOutsideASessionAndTheErrorTextStillAnswers) {
  brel_device *handle = nullptr;
  int slot = 0;
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_NOT_READY_ERROR);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(brel_dev_active_slot(&slot, handle), BREL_NOT_READY_ERROR);
  EXPECT_EQ(brel_measure_flush(nullptr), BREL_NOT_READY_ERROR);
  EXPECT_EQ(brel_design_flush(nullptr), BREL_NOT_READY_ERROR);
  EXPECT_EQ(brel_export_flush(0), BREL_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "brel_export_flush: the engine is not initialised");
  // Curves are pure computations: no session needed.
  float f[2][8] = {}, levels[2][8] = {};
  // Two eight-point spectra at 48000 Hz; unlike every call above, the crossover succeeds with no
  // session started.
  brel_spectrum high{8, 48000, f[0], levels[0]}, low{8, 48000, f[1], levels[1]};
  EXPECT_EQ(brel_dsp_crossover(&high, &low, 4, 80), BREL_SUCCESS);

  ASSERT_EQ(brel_initialize(7), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS);
  ASSERT_EQ(brel_terminate(), BREL_SUCCESS);
  // Once terminate has run, the handle from the ended session is refused like any call made before
  // a start.
  EXPECT_EQ(brel_dev_active_slot(&slot, handle), BREL_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "brel_dev_active_slot: the engine is not initialised");
  // Terminating an engine that is already stopped still returns BREL_SUCCESS.
  EXPECT_EQ(brel_terminate(), BREL_SUCCESS);
}

// Session handle 0 is refused with its own message. A second start while running returns success
// and keeps the open device, so the open-handle count stays at 1 until terminate brings it to 0.
TEST_F(BrelFrame, StartNeedsASessionAndASecondStartChangesNothing) {
  EXPECT_EQ(brel_initialize(0), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "brel_initialize: the cloud session handle is 0");
  ASSERT_EQ(brel_initialize(11), BREL_SUCCESS);
  brel_device *handle = nullptr;
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS);
  EXPECT_EQ(brel_initialize(12), BREL_SUCCESS);
  int slot = -1;
  EXPECT_EQ(brel_dev_active_slot(&slot, handle), BREL_SUCCESS) << "the second start closed nothing";
  EXPECT_EQ(brel_test_open_handles(), 1);
  brel_terminate();
  EXPECT_EQ(brel_test_open_handles(), 0);
}

TEST_F(BrelFrame, UnknownClosedAndEmptyHandles) {
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  int slot = 0;
  // Disconnect and unsubscribe accept a null handle and return success, but the slot query refuses
  // it. A made-up pointer gets BREL_INVALID_ARGUMENT and the same "unknown or closed" text as a
  // closed handle.
  EXPECT_EQ(brel_dev_disconnect(nullptr), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_unsubscribe(nullptr, nullptr, nullptr), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_active_slot(&slot, nullptr), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_dev_active_slot(&slot, reinterpret_cast<brel_device *>(0x1234)),
            BREL_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "brel_dev_active_slot: unknown or closed device handle");

  brel_device *handle = nullptr;
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_disconnect(handle), BREL_SUCCESS);
  // After a disconnect, both the slot query and a second disconnect see the handle as unknown.
  EXPECT_EQ(brel_dev_active_slot(&slot, handle), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_dev_disconnect(handle), BREL_INVALID_ARGUMENT);

  // A handle from before a restart stays unknown after it.
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS);
  brel_terminate();
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_active_slot(&slot, handle), BREL_INVALID_ARGUMENT);
  brel_terminate();
}

// Each cycle starts a session, opens two connections, subscribes one, sets a slot and fires a
// notification, then terminates with all of it still open. Twenty further cycles must leave the
// thread count, the descriptor count and the open-handle count as they were.
TEST_F(BrelFrame, RepeatedSessionsWithOpenConnectionsLeaveNoThreadsOrDescriptors) {
  Notifications notes;
  const auto cycle = [&] {
    ASSERT_EQ(brel_initialize(3), BREL_SUCCESS);
    brel_device *device = nullptr;
    brel_device *probe = nullptr;
    ASSERT_EQ(brel_dev_zazadiv(&device, "127.0.0.1", 5000), BREL_SUCCESS);
    ASSERT_EQ(brel_dev_zazadiv(&probe, "127.0.0.1", 5000), BREL_SUCCESS);
    ASSERT_EQ(brel_dev_subscribe(device, &notes, &Notifications::callback), BREL_SUCCESS);
    ASSERT_EQ(brel_dev_set_active_slot(device, 1), BREL_SUCCESS);
    ASSERT_EQ(brel_test_fire(nullptr, BREL_DEVICE_INFO_CHANGED), BREL_SUCCESS);
    ASSERT_EQ(brel_terminate(), BREL_SUCCESS); // connections left open on purpose
  };
  cycle(); // the first start loads the description and starts what stays
  // The baseline is taken after one full cycle, so whatever that first start keeps alive is
  // already counted.
  const int threads = countEntries("/proc/self/task");
  const int descriptors = countEntries("/proc/self/fd");
  for (int i = 0; i < 20; ++i)
    cycle();
  EXPECT_EQ(countEntries("/proc/self/task"), threads);
  EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
  EXPECT_EQ(brel_test_open_handles(), 0);
}

// The connect on port 4000 fails with BREL_NETWORK_ERROR and sets this thread's error text. A
// failure on a second thread sets that thread's own text and leaves this one unchanged.
TEST_F(BrelFrame, LastErrorTextBelongsToTheThreadThatFailed) {
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  brel_device *handle = nullptr;
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 4000), BREL_NETWORK_ERROR);
  const std::string mine = lastError();
  std::string theirs;
  std::thread([&] {
    int slot = 0;
    EXPECT_EQ(brel_dev_active_slot(&slot, nullptr), BREL_INVALID_ARGUMENT);
    theirs = lastError();
  }).join();
  EXPECT_EQ(lastError(), mine);
  EXPECT_EQ(theirs, "brel_dev_active_slot: no device handle");
  // brel_test_set_last_error writes the text of the calling thread.
  brel_test_set_last_error("set here");
  EXPECT_EQ(lastError(), "set here");
  brel_terminate();
}

// A forced result with count 1 applies to one call and comes before even the not-started check;
// the next call gets the real BREL_NOT_READY_ERROR. Count -1 keeps the result for every call until
// a count of 0 removes it.
TEST_F(BrelFrame, ForcedResultsWinOnceOrAlways) {
  int slot = 0;
  brel_test_force_result("brel_dev_active_slot", BREL_TIMEOUT, 1);
  EXPECT_EQ(brel_dev_active_slot(&slot, nullptr), BREL_TIMEOUT) << "wins over the started check";
  EXPECT_EQ(lastError(), "brel_dev_active_slot: the test forced result 4");
  EXPECT_EQ(brel_dev_active_slot(&slot, nullptr), BREL_NOT_READY_ERROR);

  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  brel_test_force_result("brel_dev_zazadiv", BREL_SUCCESS, -1);
  brel_device *handle = nullptr;
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 4000), BREL_SUCCESS);
  EXPECT_EQ(handle, nullptr) << "a forced result does no work";
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 4000), BREL_SUCCESS);
  // Count 0 removes the forced result, so the real connect on port 4000 fails again with
  // BREL_NETWORK_ERROR.
  brel_test_force_result("brel_dev_zazadiv", 0, 0);
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 4000), BREL_NETWORK_ERROR);
  brel_terminate();
}

// The delay holds even a call that then fails on its null handle. brel_test_reset_controls clears
// the delay for later cases.
TEST_F(BrelFrame, DelaysHoldTheCaller) {
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  brel_test_set_delay("brel_dev_active_slot", 200);
  int slot = 0;
  const auto start = std::chrono::steady_clock::now();
  brel_dev_active_slot(&slot, nullptr);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  brel_test_reset_controls();
  brel_terminate();
}

// Only calls made between brel_test_record_calls(1) and (0) are logged, from any thread. The slot
// query after recording stops is not logged, which leaves exactly two entries.
TEST_F(BrelFrame, CallLogKeepsFunctionsHandlesDeepCopiedRecordsAndThreads) {
  ASSERT_EQ(brel_initialize(1), BREL_SUCCESS);
  brel_device *handle = nullptr;
  ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS);
  brel_test_record_calls(1);
  {
    // The name is overwritten after the call has returned, so finding "Evening" in the logged
    // arguments shows the log took its own copy of the record's strings.
    std::string name = "Evening";
    brel_slot_info info{name.c_str(), "", "Tamsel Kestro", "u-1", 5};
    ASSERT_EQ(brel_dev_set_slotinfo(handle, &info, 2), BREL_SUCCESS);
    name.assign("overwritten after the call");
  }
  // Runs on another thread so that the entry's thread id differs from this thread's; the call is
  // logged even though it fails.
  std::thread([&] { brel_dev_set_speaker_gain(handle, 5.0); }).join();
  brel_test_record_calls(0);
  int slot = 0;
  brel_dev_active_slot(&slot, handle);

  ASSERT_EQ(brel_test_call_count(), 2u);
  brel_test_call call{};
  ASSERT_EQ(brel_test_call_at(0, &call), BREL_SUCCESS);
  EXPECT_STREQ(call.function, "brel_dev_set_slotinfo");
  EXPECT_EQ(call.handle, handle);
  EXPECT_EQ(call.thread, brel_test_thread_id());
  EXPECT_EQ(call.result, BREL_SUCCESS);
  const auto arguments = nlohmann::json::parse(call.arguments);
  EXPECT_EQ(arguments["slot"], 2);
  EXPECT_EQ(arguments["info"]["name"], "Evening");
  EXPECT_EQ(arguments["info"]["time"], 5);

  ASSERT_EQ(brel_test_call_at(1, &call), BREL_SUCCESS);
  EXPECT_STREQ(call.function, "brel_dev_set_speaker_gain");
  EXPECT_NE(call.thread, brel_test_thread_id());
  EXPECT_EQ(call.result, BREL_INVALID_ARGUMENT) << "+5 dB is above the master range";
  EXPECT_EQ(nlohmann::json::parse(call.arguments)["gain"], 5.0);
  // Index 2 is past the two logged calls and is refused.
  EXPECT_EQ(brel_test_call_at(2, &call), BREL_INVALID_ARGUMENT);
  brel_test_clear_calls();
  EXPECT_EQ(brel_test_call_count(), 0u);
  brel_terminate();
}
