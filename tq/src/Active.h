// One worker thread that runs queued tasks one at a time, oldest first, so
// that callers never wait for network work. Destroying it runs every task
// queued so far, then ends the thread; it must not be destroyed by one of
// its own tasks.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tq {

class active {
public:
  active();
  ~active();
  active(const active &) = delete;
  active &operator=(const active &) = delete;

  // Never blocks on running work; callable from any thread and from a task.
  void send(std::function<void()> task);

private:
  void run();

  bool done_ = false; // written and read by the worker only
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::thread worker_;
};

} // namespace tq
