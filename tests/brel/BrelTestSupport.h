#pragma once

#include <brel_test.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace brel_testing {

inline std::string lastError() {
  char buffer[1024] = {};
  brel_last_errmsg(buffer, sizeof buffer);
  return buffer;
}

// Each case starts the engine with a cloud session handle and stops it at the end.
class StartedEngine : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS) << lastError(); }
  void TearDown() override { brel_terminate(); }

  static brel_device *connect(int port = 5000) {
    brel_device *handle = nullptr;
    EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", port), BREL_SUCCESS) << lastError();
    return handle;
  }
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
