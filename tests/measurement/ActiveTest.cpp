// The job worker: order, one thread, and what its destructor runs.
#include "wrappers/export/Active.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

// What the jobs saw, written only on the worker thread and read after it has ended.
struct Trace {
  std::vector<char> order;
  std::set<std::thread::id> threads;
  std::atomic<int> running{0};
  bool overlapped = false;

  brel::Active::Job job(char name, std::chrono::milliseconds work = {}) {
    return [this, name, work] {
      overlapped |= ++running > 1;
      threads.insert(std::this_thread::get_id());
      std::this_thread::sleep_for(work);
      order.push_back(name);
      --running;
    };
  }
};

TEST(Active, RunsJobsInOrderOneAtATimeOnItsOwnThread) {
  Trace trace;
  {
    brel::Active worker;
    worker.send(trace.job('A', std::chrono::milliseconds(20)));
    worker.send(trace.job('B'));
    worker.send(trace.job('C'));
  } // the destructor runs what was queued before it
  EXPECT_EQ(trace.order, (std::vector<char>{'A', 'B', 'C'}));
  ASSERT_EQ(trace.threads.size(), 1u);
  EXPECT_NE(*trace.threads.begin(), std::this_thread::get_id());
  EXPECT_FALSE(trace.overlapped);
}

TEST(Active, AJobsOwnSendRunsBehindWhatWasQueued) {
  Trace trace;
  std::promise<void> gate;
  auto opened = gate.get_future().share();
  {
    brel::Active worker;
    std::promise<void> last;
    worker.send([&] {
      opened.wait(); // E and F are queued before D is sent
      worker.send([&, d = trace.job('D')] {
        d();
        last.set_value();
      });
    });
    worker.send(trace.job('E'));
    worker.send(trace.job('F'));
    gate.set_value();
    last.get_future().wait(); // before the destructor's stop job, which D would land behind
  }
  EXPECT_EQ(trace.order, (std::vector<char>{'E', 'F', 'D'}));
}

TEST(Active, AJobSentBehindTheStopJobNeverRunsAndIsDestroyed) {
  std::atomic<bool> ran{false}, leaving{false};
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  {
    brel::Active worker;
    worker.send([&worker, &ran, &leaving, alive = std::move(alive)] {
      while (!leaving)
        std::this_thread::yield();
      // The destructor queues its stop job right after `leaving`: this one lands behind it.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      worker.send([&ran, alive] { ran = true; });
    });
    leaving = true;
  }
  EXPECT_FALSE(ran);
  EXPECT_TRUE(watch.expired()) << "the late job was destroyed with the queue";
}

TEST(Active, AnIdleWorkerIsDestroyedPromptly) {
  auto worker = std::make_unique<brel::Active>();
  std::this_thread::sleep_for(std::chrono::milliseconds(20)); // asleep on its condition
  const auto started = std::chrono::steady_clock::now();
  worker.reset();
  // Generous: a worker that missed its wake-up would never return.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(Active, ManySendersLoseNoJobAndAThrowingOrEmptyJobDoesNotStopTheWorker) {
  constexpr int senders = 8, each = 500;
  std::atomic<int> ran{0};
  {
    brel::Active worker;
    worker.send({});
    worker.send([] { throw std::runtime_error("a job that failed"); });
    std::vector<std::thread> threads;
    for (int t = 0; t < senders; ++t)
      threads.emplace_back([&] {
        for (int i = 0; i < each; ++i)
          worker.send([&] { ++ran; });
      });
    for (auto &thread : threads)
      thread.join();
  }
  EXPECT_EQ(ran, senders * each);
}

} // namespace
