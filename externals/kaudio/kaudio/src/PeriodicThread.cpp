/*
 * Runs a function on its own thread on a schedule that is checked every 50 ms, so a run can start
 * up to about 50 ms after it falls due. With an initial delay of 0, the constructor blocks until
 * the first run has finished. The destructor sets the stop flag and joins the thread, so it may
 * wait out a call in progress plus one sleep.
 */
#include "PeriodicThread.h"

#include "KaudioLog.h"

#include <chrono>

namespace dminternal {

PeriodicThread::PeriodicThread(std::function<void()> function, int periodMs, int initialDelayMs)
    : function_(std::move(function)) {
  // The lock is held while the thread starts, and the wait below releases it. The predicate also
  // covers a first run that ends before the wait begins.
  std::unique_lock guard(lock_);
  thread_ = std::thread([this, periodMs, initialDelayMs] { run(periodMs, initialDelayMs); });
  if (initialDelayMs == 0)
    firstRunDone_.wait(guard, [this] { return firstRunFinished_; });
}

PeriodicThread::~PeriodicThread() {
  stop_.store(true);
  if (thread_.joinable())
    thread_.join();
}

void PeriodicThread::run(int periodMs, int initialDelayMs) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(periodMs);
  auto due =
      Clock::now() + (initialDelayMs < 0 ? period : std::chrono::milliseconds(initialDelayMs));
  bool signalFirstRun = initialDelayMs == 0;
  while (!stop_.load()) {
    const auto now = Clock::now();
    if (now >= due) {
      try {
        function_();
      } catch (...) {
        logException("periodic task", std::current_exception());
      }
      // The next run is due one period after the check that started this one, not after the call
      // returned. A call that takes most of a period therefore leaves only a short gap before the
      // next run.
      due = now + period;
      if (signalFirstRun) {
        std::lock_guard guard(lock_);
        firstRunFinished_ = true;
        firstRunDone_.notify_all();
        signalFirstRun = false;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

} // namespace dminternal
