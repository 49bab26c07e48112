/*
 * send appends jobs under the mutex and wakes the worker. run takes them from the front and calls
 * them outside the lock. The destructor stops the loop with a queued job and then joins.
 */
#include "Active.h"

#include "core/log/Log.h"

#include <exception>

namespace brel {

Active::Active() : thread_([this] { run(); }) {}

Active::~Active() {
  send([this] { done_ = true; });
  thread_.join();
}

void Active::send(Job job) {
  if (!job)
    return;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  condition_.notify_one();
}

void Active::run() {
  while (!done_) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      if (jobs_.empty()) {
        // After any wake-up, even a spurious one, the loop checks done_ and the queue again.
        condition_.wait(lock);
        continue;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // An escaping exception would end the thread and with it the process.
    try {
      job();
    } catch (const std::exception &error) {
      TAMSEL_LOG(tamsel::log::ERROR, "A worker job failed: " << error.what());
    } catch (...) {
      TAMSEL_LOG(tamsel::log::ERROR, "A worker job failed with an unknown exception");
    }
  }
}

} // namespace brel
