/*
 * Runs a function on a thread raised to audio scheduling priority, and provides a sleep finer than
 * one system sleep. The AudioThread constructor starts the thread and waits until the function
 * sets started or ends. The destructor sets stopRequested and joins, so the function must poll
 * that flag to return. preciseSleep takes short 1 ms sleeps while it keeps a running mean and
 * deviation of how long each one really lasted, then yields until the time is up.
 */
#include "threadutil.h"

#include "KaudioLog.h"
#include "com.h"

#include <chrono>
#include <cmath>

namespace dminternal {

void AudioThread::setSchedulerHighPrio() {
  // A null handle means registration failed; the thread then runs at its usual priority and only a
  // line is logged.
  void *handle = platform::com::registerAudioTask("Pro Audio");
  if (handle != nullptr) {
    platform::com::setAudioTaskPriorityHigh(handle);
    return;
  }
  logText(2, "externals/kaudio/kaudio/src/threadutil", 19,
          "dminternal::AudioThread::setSchedulerHighPrio",
          "Failed getting handle from AvSetMmThreadCharacteristicsW");
}

AudioThread::AudioThread(Function function) : function_(std::move(function)) {
  thread_ = std::thread([this] {
    try {
      setSchedulerHighPrio();
      // An exception from the priority setup or the function is logged, and ended_ is still set so
      // the constructor's wait finishes.
      function_(started_, stopRequested_);
    } catch (...) {
      logException("audio thread ended", std::current_exception());
    }
    ended_.store(true);
  });
  // Without the ended_ test, a function that throws or returns before setting started would hang
  // this loop forever.
  while (!started_.load() && !ended_.load())
    std::this_thread::yield();
}

AudioThread::~AudioThread() noexcept(false) {
  stopRequested_.store(true);
  thread_.join();
}

double preciseSleep(int64_t nanoseconds) {
  using Clock = std::chrono::steady_clock;
  // A zero or negative request skips both loops, and the function returns an elapsed time of about
  // zero.
  double remaining = nanoseconds > 0 ? static_cast<double>(nanoseconds) / 1e9 : 0.0;
  if (remaining > 0.005) {
    double estimate = 0.005;
    double m2 = 0.0;
    int64_t count = 1;
    double deviation = 0.0;
    do {
      const auto before = Clock::now();
      std::this_thread::sleep_until(before + std::chrono::milliseconds(1));
      const double observed = std::chrono::duration<double>(Clock::now() - before).count();
      // This is a running mean and deviation in which the initial 0.005 estimate counts as one
      // sample. For a first sleep of 0.0012 s: the estimate becomes 0.0031, m2 becomes 7.22e-6,
      // and the deviation becomes 0.0027.
      const double newEstimate = estimate + (observed - estimate) / static_cast<double>(count + 1);
      m2 += (observed - newEstimate) * (observed - estimate);
      deviation = std::sqrt(m2 / static_cast<double>(count));
      remaining -= observed;
      estimate = newEstimate;
      ++count;
    } while (remaining > estimate + deviation);
  }
  const auto spinStart = Clock::now();
  double elapsed = 0.0;
  while ((elapsed = std::chrono::duration<double>(Clock::now() - spinStart).count()) < remaining)
    std::this_thread::yield();
  return elapsed;
}

} // namespace dminternal
