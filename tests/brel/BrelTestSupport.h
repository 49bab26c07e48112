#pragma once

#include <brel_test.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brel_testing {

// Polls until `done` holds; the limit only keeps a broken engine from hanging the test.
template <class Predicate>
bool eventually(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline std::string lastError() {
  char buffer[1024] = {};
  brel_last_errmsg(buffer, sizeof buffer);
  return buffer;
}

// The processor outlives the engine, as a real one does: each case stops the engine and leaves
// the processor and the test controls as built in.
inline void stopEngineAndRestoreProcessor() {
  brel_test_reset_controls();
  brel_test_load_description(nullptr);
  brel_terminate();
}

// Each case starts the engine with a cloud session handle and stops it at the end.
class StartedEngine : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS) << lastError(); }
  void TearDown() override { stopEngineAndRestoreProcessor(); }

  static brel_device *connect(int port = 5000) {
    brel_device *handle = nullptr;
    EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", port), BREL_SUCCESS) << lastError();
    return handle;
  }

  // A measurement on the processor, recording through `recording` (null: its own microphone),
  // flushed after creation.
  static brel_measurement *createMeasurement(brel_device *processor, brel_device *recording,
                                             const brel_calibration *calibration = nullptr) {
    const brel_measure_options options{processor, recording, calibration, {0, 0}};
    brel_measurement *m = nullptr;
    EXPECT_EQ(brel_measure_create(&m, TAMSEL_KESTRO_ROOM_CORRECTION, &options), BREL_SUCCESS)
        << lastError();
    EXPECT_EQ(brel_measure_flush(m), BREL_SUCCESS);
    return m;
  }
};

// A started engine at a small time scale with a processor connection to measure through.
class MeasurementEngine : public StartedEngine {
protected:
  void SetUp() override {
    StartedEngine::SetUp();
    ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.01})"), BREL_SUCCESS);
    device = connect();
  }

  brel_measurement *create(const brel_calibration *calibration = nullptr) {
    return createMeasurement(device, nullptr, calibration);
  }

  // Measures and processes one position; returns the second flush's result.
  static int measure(brel_measurement *m, int position) {
    if (const int code = brel_measure_spectrum(m, position); code != BREL_SUCCESS)
      return code;
    if (const int code = brel_measure_flush(m); code != BREL_SUCCESS)
      return code;
    if (const int code = brel_measure_process(m); code != BREL_SUCCESS)
      return code;
    return brel_measure_flush(m);
  }

  static bool waitForState(brel_measurement *m, int state,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (brel_measure_state(m) != state)
      if (std::chrono::steady_clock::now() > deadline)
        return false;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }

  brel_device *device = nullptr;
};

// Collects notifications with the thread they arrived on.
struct Notifications {
  struct Entry {
    uint32_t changes;
    brel_device *device;
    uint64_t thread;
  };
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Entry> entries;

  static void callback(void *user, const brel_notification *record) {
    auto *self = static_cast<Notifications *>(user);
    std::lock_guard lock(self->mutex);
    self->entries.push_back({record->changes, record->device, brel_test_thread_id()});
    self->arrived.notify_all();
  }

  // Waits until a notification carrying every bit of mask has arrived.
  bool waitFor(uint32_t mask, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, timeout, [&] {
      for (const Entry &entry : entries)
        if ((entry.changes & mask) == mask)
          return true;
      return false;
    });
  }

  std::vector<Entry> snapshot() {
    std::lock_guard lock(mutex);
    return entries;
  }
};

} // namespace brel_testing
