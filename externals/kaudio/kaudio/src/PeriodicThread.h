#pragma once

// A worker that runs a function every period until it is destroyed.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace dminternal {

class PeriodicThread {
public:
  // With an initial delay of 0 the constructor returns after the first run;
  // a negative delay makes the first run due one period after the start.
  PeriodicThread(std::function<void()> function, int periodMs, int initialDelayMs);
  ~PeriodicThread();

  PeriodicThread(const PeriodicThread &) = delete;
  PeriodicThread &operator=(const PeriodicThread &) = delete;

private:
  void run(int periodMs, int initialDelayMs);

  std::function<void()> function_;
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  std::condition_variable firstRunDone_;
  bool firstRunFinished_ = false;
  std::thread thread_;
};

} // namespace dminternal
