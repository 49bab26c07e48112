/*
 * The worker side of active: send appends under the mutex and wakes the thread. run pops one task
 * at a time and runs it with the mutex released, so a task may itself call send.
 */
#include "Active.h"

namespace tq {

active::active() : worker_([this] { run(); }) {}

active::~active() {
  send([this] { done_ = true; });
  worker_.join();
}

void active::send(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void active::run() {
  while (!done_) {
    std::unique_lock lock(mutex_);
    if (queue_.empty()) {
      wake_.wait(lock);
      continue;
    }
    std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
  }
}

} // namespace tq
