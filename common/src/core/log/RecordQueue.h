#pragma once

// A bounded queue of log records between any number of producer threads and
// one consumer. Producers share no lock: each takes a position with one
// atomic add, copies the record into that slot (no allocation unless its
// texts are long) and publishes it. A producer waits only while the queue is
// full; nothing is ever dropped, and each thread's records keep their order.

#include "Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace tamsel::log {

class RecordQueue {
public:
  explicit RecordQueue(size_t capacity); // rounded up to a power of two
  ~RecordQueue();
  RecordQueue(const RecordQueue &) = delete;
  RecordQueue &operator=(const RecordQueue &) = delete;

  void push(const Record &record);

  // Maps the next part of the ring for writing without changing its
  // contents, so that a burst of records does not take the first touch of
  // each page (a zero-page map, then a copy) inside its producers. Safe while
  // producers and the consumer work; meant for the consumer's thread, a step
  // between its turns of draining, off the path that made the queue. False
  // once the whole ring is mapped.
  bool prefaultNext();

  // Consumer side, one caller at a time: hands the published records to
  // take(record) in order, at most `most`, until the first one not yet
  // published; the views are valid during the call. Returns the count.
  template <typename Take> size_t drain(Take &&take, size_t most = SIZE_MAX);

  // Consumer side: sleeps until a record may be waiting; false once stop()
  // was called.
  bool waitForRecords();
  // Consumer side: sleeps for the given time without asking producers to
  // wake it, so that a steady stream of records costs them no wake-up calls;
  // false once stop() was called.
  bool pause(std::chrono::microseconds time);
  void stop();
  // Wakes a consumer that sleeps in waitForRecords, for work of its own.
  void wake();

private:
  static constexpr size_t slotSize = 256;
  struct Slot {
    uint64_t state; // position-relative: free, published or taken (used atomically)
    int32_t level;
    int32_t line;
    int64_t time;
    uint32_t thread;
    uint32_t fileSize;
    uint32_t functionSize;
    uint32_t messageSize;
    char *overflow; // the texts when they do not fit below
    char text[slotSize - 48];
  };
  static_assert(sizeof(Slot) == slotSize);

  bool headPublished() const;
  void waitForFreeSlot(std::atomic_ref<uint64_t> state, uint64_t free);
  void wakeProducers();
  Record view(const Slot &slot) const;
  void release(Slot &slot, uint64_t position);

  const size_t capacity;
  void *mapped; // the whole mapping, of mappedBytes
  size_t mappedBytes;
  Slot *ring;            // inside it, aligned
  size_t prefaulted = 0; // slots, from the start; changed by the consumer only
  const uint64_t mask;
  alignas(64) std::atomic<uint64_t> tail{0};
  alignas(64) std::atomic<uint64_t> head{0};             // changed by the consumer only
  alignas(64) std::atomic<bool> consumerSleeping{false}; // read by every push
  uint64_t wakeups = 0;                                  // under sleepMutex
  bool stopped = false;                                  // under sleepMutex
  std::mutex sleepMutex;
  std::condition_variable sleepCondition;
  alignas(64) std::atomic<int> waitingProducers{0};
  std::mutex fullMutex;
  std::condition_variable fullCondition;
};

template <typename Take> size_t RecordQueue::drain(Take &&take, size_t most) {
  size_t taken = 0;
  for (; taken < most && headPublished(); ++taken) {
    const uint64_t position = head.load(std::memory_order_relaxed);
    Slot &slot = ring[position & mask];
    take(view(slot));
    release(slot, position);
    head.store(position + 1, std::memory_order_relaxed);
    if ((taken & 1023) == 1023)
      wakeProducers();
  }
  if (taken > 0)
    wakeProducers();
  return taken;
}

} // namespace tamsel::log
