#pragma once

// The real-time audio thread object and a sleep finer than the system's.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace dminternal {

class AudioThread {
public:
  using Function =
      std::function<void(std::atomic<bool> &started, std::atomic<bool> &stopRequested)>;

  // Returns once the function has set started (or ended without setting it).
  explicit AudioThread(Function function);
  // Sets stopRequested and joins; from the thread itself the join fails.
  ~AudioThread() noexcept(false);

  AudioThread(const AudioThread &) = delete;
  AudioThread &operator=(const AudioThread &) = delete;

  static void setSchedulerHighPrio();

  std::thread::id id() const { return thread_.get_id(); }

private:
  Function function_;
  std::atomic<bool> started_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> ended_{false};
  std::thread thread_;
};

// Sleeps for the given time: coarse 1 ms sleeps while the remaining time
// exceeds their observed length by a deviation, then yields until due.
// Returns the seconds spent in that final spin.
double preciseSleep(int64_t nanoseconds);

} // namespace dminternal
