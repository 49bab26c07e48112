#include "RecordQueue.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace tamsel::log {

namespace {

// Slot states relative to a position p of slot index i = p & mask, so that
// zeroed memory is a queue of free ring: free for p is p - i, published is
// p - i + 1, and taken (free for p + capacity) is p - i + capacity.
uint64_t freeState(uint64_t position, uint64_t mask) {
  return position - (position & mask);
}

} // namespace

namespace {

constexpr size_t hugePage = size_t{2} << 20;

} // namespace

RecordQueue::RecordQueue(size_t requested)
    : capacity(std::bit_ceil(requested < 2 ? size_t{2} : requested)), ring(nullptr),
      mask(capacity - 1) {
  // Fresh anonymous pages are zeroed, and zeroed memory is a ring of free
  // slots. The ring starts on a huge-page boundary: where the system has huge
  // pages it is mapped, and touched, in a few steps instead of one per page.
  mappedBytes = capacity * sizeof(Slot) + hugePage;
  mapped = ::mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    throw std::bad_alloc();
  const auto start = (reinterpret_cast<uintptr_t>(mapped) + hugePage - 1) & ~(hugePage - 1);
  ring = reinterpret_cast<Slot *>(start);
  ::madvise(ring, capacity * sizeof(Slot), MADV_HUGEPAGE);
}

RecordQueue::~RecordQueue() {
  drain([](const Record &) {});
  ::munmap(mapped, mappedBytes);
}

bool RecordQueue::prefaultNext() {
  // The kernel maps the pages, a huge page at a time so that other threads'
  // changes of the address space wait little; the first touch of each page
  // from this process still costs on some virtual machines, so it is made
  // here too. An atomic add of zero to each page's first state word is a
  // write that changes nothing, whoever else uses the slot meanwhile.
  if (prefaulted >= capacity)
    return false;
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t slotsPerPage = std::max<size_t>(1, page / sizeof(Slot));
  const size_t first = prefaulted;
  const size_t end = std::min(capacity, first + std::max<size_t>(1, hugePage / sizeof(Slot)));
  ::madvise(&ring[first], (end - first) * sizeof(Slot), MADV_POPULATE_WRITE);
  for (size_t i = first; i < end; i += slotsPerPage)
    std::atomic_ref<uint64_t>(ring[i].state).fetch_add(0, std::memory_order_relaxed);
  prefaulted = end;
  return prefaulted < capacity;
}

void RecordQueue::push(const Record &record) {
  const uint64_t position = tail.fetch_add(1, std::memory_order_relaxed);
  Slot &slot = ring[position & mask];
  std::atomic_ref<uint64_t> state(slot.state);
  const uint64_t free = freeState(position, mask);
  if (state.load(std::memory_order_acquire) != free)
    waitForFreeSlot(state, free);

  slot.level = record.level;
  slot.line = record.line;
  slot.time = record.time;
  slot.thread = record.thread;
  slot.fileSize = static_cast<uint32_t>(record.file.size());
  slot.functionSize = static_cast<uint32_t>(record.function.size());
  slot.messageSize = static_cast<uint32_t>(record.message.size());
  const size_t total = record.file.size() + record.function.size() + record.message.size();
  char *text = slot.text;
  slot.overflow = nullptr;
  if (total > sizeof slot.text) {
    slot.overflow = static_cast<char *>(std::malloc(total));
    if (slot.overflow == nullptr) { // keep the record, without its texts
      slot.fileSize = slot.functionSize = slot.messageSize = 0;
    }
    text = slot.overflow;
  }
  if (text != nullptr) {
    std::memcpy(text, record.file.data(), slot.fileSize);
    std::memcpy(text + slot.fileSize, record.function.data(), slot.functionSize);
    std::memcpy(text + slot.fileSize + slot.functionSize, record.message.data(), slot.messageSize);
  }
  // Sequentially consistent with the consumer's fence: either this sees it
  // asleep or it sees this record.
  state.store(free + 1, std::memory_order_seq_cst);
  if (consumerSleeping.load(std::memory_order_seq_cst))
    wake();
}

// The queue is full: sleep rather than spin, leaving the processor to the
// consumer.
void RecordQueue::waitForFreeSlot(std::atomic_ref<uint64_t> state, uint64_t free) {
  const auto isFree = [&] { return state.load(std::memory_order_acquire) == free; };
  for (int round = 0; round < 64; ++round)
    if (isFree())
      return;
  waitingProducers.fetch_add(1);
  {
    std::unique_lock lock(fullMutex);
    // The time limit only guards against a missed wake-up.
    while (!fullCondition.wait_for(lock, std::chrono::milliseconds(10), isFree))
      ;
  }
  waitingProducers.fetch_sub(1);
}

void RecordQueue::wakeProducers() {
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (waitingProducers.load(std::memory_order_relaxed) == 0)
    return;
  { std::lock_guard lock(fullMutex); }
  fullCondition.notify_all();
}

bool RecordQueue::headPublished() const {
  const uint64_t position = head.load(std::memory_order_relaxed);
  Slot &slot = ring[position & mask];
  return std::atomic_ref<uint64_t>(slot.state).load(std::memory_order_acquire) ==
         freeState(position, mask) + 1;
}

Record RecordQueue::view(const Slot &slot) const {
  const char *text = slot.overflow != nullptr ? slot.overflow : slot.text;
  return Record{slot.level,
                slot.line,
                std::string_view(text, slot.fileSize),
                std::string_view(text + slot.fileSize, slot.functionSize),
                std::string_view(text + slot.fileSize + slot.functionSize, slot.messageSize),
                slot.time,
                slot.thread};
}

void RecordQueue::release(Slot &slot, uint64_t position) {
  std::free(slot.overflow);
  slot.overflow = nullptr;
  std::atomic_ref<uint64_t>(slot.state)
      .store(freeState(position, mask) + capacity, std::memory_order_release);
}

bool RecordQueue::waitForRecords() {
  std::unique_lock lock(sleepMutex);
  const uint64_t seen = wakeups;
  consumerSleeping.store(true, std::memory_order_relaxed);
  // Pairs with the producers' publishing: either they see the flag or this
  // sees their record.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (!headPublished())
    sleepCondition.wait(lock, [&] { return wakeups != seen || stopped; });
  consumerSleeping.store(false, std::memory_order_relaxed);
  return !stopped;
}

bool RecordQueue::pause(std::chrono::microseconds time) {
  std::unique_lock lock(sleepMutex);
  sleepCondition.wait_for(lock, time, [&] { return stopped; });
  return !stopped;
}

void RecordQueue::stop() {
  {
    std::lock_guard lock(sleepMutex);
    stopped = true;
  }
  sleepCondition.notify_one();
}

void RecordQueue::wake() {
  {
    std::lock_guard lock(sleepMutex);
    ++wakeups;
  }
  sleepCondition.notify_one();
}

} // namespace tamsel::log
