#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brel {

// A worker with a thread of its own: jobs run there one at a time, in the order they were
// sent, while the sender carries on.
class Active {
public:
  using Job = std::function<void()>;

  Active();
  // Every job sent before this runs first; a job sent behind the stop job never runs. Must not
  // run on the worker's own thread.
  ~Active();
  Active(const Active &) = delete;
  Active &operator=(const Active &) = delete;

  // Returns at once; any thread may send, also a running job. An empty job is ignored.
  void send(Job job);

private:
  void run();

  bool done_ = false; // only the worker thread touches it
  std::mutex mutex_;  // guards jobs_
  std::condition_variable condition_;
  std::deque<Job> jobs_;
  std::thread thread_; // started last, once everything it uses is ready
};

} // namespace brel
