/*
 * Runs one asio io_context on a pool of worker threads that std::async starts and joins, so
 * destroying the object ends them all. A one-second timer that re-arms itself keeps run() from
 * returning while nothing else is queued. sync posts a task and blocks until a worker has run it;
 * the constructor and destructor use it to wait for running workers and for work queued earlier.
 */
#include "IOContext.h"

#include "PublishLog.h"

#include <asio.hpp>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace utility {

namespace {

class IOContextImpl : public IOContext {
public:
  // The timer is armed before the workers start, so their run() finds pending work and does not
  // return at once.
  explicit IOContextImpl(int threads) : keepAlive_(io_) {
    armKeepAlive();
    workers_ = std::async(std::launch::async, [this, threads] { run(threads < 1 ? 1 : threads); });
    // Running once a worker has taken the first task.
    sync({});
  }

  ~IOContextImpl() override {
    try {
      // Work posted before (a goodbye, say) is handled first. The keep-alive
      // is not cancelled from here: its handler may be re-arming it on a
      // worker; once stopped it is simply not run again.
      sync({});
      stopping_ = true;
      io_.stop();
      workers_.get();
    } catch (const std::exception &e) {
      PUBLISH_LOG(ERROR, "IOContextImpl::~IOContextImpl", e.what());
    } catch (...) {
      PUBLISH_LOG(ERROR, "IOContextImpl::~IOContextImpl", "unknown exception");
    }
  }

  asio::io_context &context() override { return io_; }

  // task and done are captured by reference: finished.get() keeps this frame alive until the
  // worker sets the promise, and an exception from the task is rethrown here on the caller.
  void sync(std::function<void()> task) override {
    std::promise<void> done;
    auto finished = done.get_future();
    asio::post(io_, [&task, &done] {
      try {
        if (task)
          task();
        done.set_value();
      } catch (...) {
        done.set_exception(std::current_exception());
      }
    });
    finished.get();
  }

private:
  void armKeepAlive() {
    keepAlive_.expires_after(std::chrono::seconds(1));
    keepAlive_.async_wait([this](const asio::error_code &ec) {
      if (ec != asio::error::operation_aborted && !stopping_)
        armKeepAlive();
    });
  }

  // Each worker runs without restart, so an escaping exception ends that thread; workers_ becomes
  // ready once every thread has been joined.
  void run(int threads) {
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
      workers.emplace_back([this, i] { runWorker(io_, i, false, "IOContextImpl::run"); });
    for (auto &worker : workers)
      worker.join();
  }

  asio::io_context io_;
  asio::steady_timer keepAlive_;
  std::atomic<bool> stopping_{false};
  std::future<void> workers_;
};

} // namespace

std::shared_ptr<IOContext> IOContext::create(int threads) {
  return std::make_shared<IOContextImpl>(threads);
}

void runWorker(asio::io_context &context, int index, bool restart, const char *function) {
  // Only an exception leads to a restart; a normal return from run() means the context stopped or
  // ran out of work.
  for (;;) {
    try {
      context.run();
      return;
    } catch (const std::exception &e) {
      PUBLISH_LOG(ERROR, function, e.what());
    } catch (...) {
      PUBLISH_LOG(ERROR, function,
                  "unknown exception caught in thread runner " + std::to_string(index));
    }
    if (!restart)
      return;
  }
}

} // namespace utility
