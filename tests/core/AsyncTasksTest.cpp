/*
 * Checks the three scheduling helpers from util/AsyncTasks.h against a running Qt application:
 * runAsync hands work to a thread pool, runOnMainThread queues a task for the GUI thread's event
 * loop, optionally after a delay, and executeOnMainThread runs at once on the GUI thread but
 * queues when called from elsewhere. Queued tasks only run while the GUI thread processes events,
 * so the tests call spinUntil, which pumps events until a condition holds or ten seconds pass.
 * SetUp makes sure an application object exists before each test.
 */
#include "util/AsyncTasks.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <vector>

namespace {

// Runs the event loop until the predicate holds or the time is up.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 10000) {
  // Each pass processes events for at most 10 ms, so the predicate is rechecked at least that
  // often; the final done() also counts a condition met during the last pass.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

class AsyncTasks : public ::testing::Test {
protected:
  void SetUp() override { tamsel::test::ensureApplication(); }
};

} // namespace

TEST_F(AsyncTasks, PostsFromOnePoolThreadRunInOrderOnTheGuiThread) {
  constexpr int count = 2000;
  std::vector<int> seen;
  std::atomic<bool> wrongThread{false};
  QThread *gui = QCoreApplication::instance()->thread();
  runAsync([&] {
    for (int i = 0; i < count; ++i)
      runOnMainThread([&, i] {
        if (QThread::currentThread() != gui)
          wrongThread = true;
        // seen is an unguarded vector, so the test depends on every task running on the GUI
        // thread, which wrongThread records.
        seen.push_back(i);
      });
  });
  ASSERT_TRUE(spinUntil([&] { return seen.size() == count; }));
  EXPECT_FALSE(wrongThread);
  // Any gap or swap in the sequence 0 to 1999 fails here, so the 2000 posts must keep their order.
  for (int i = 0; i < count; ++i)
    ASSERT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST_F(AsyncTasks, RunOnMainThreadNeverRunsInsideTheCall) {
  int runs = 0;
  runOnMainThread([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(spinUntil([&] { return runs == 1; }));
  // One more event pass shows the task is not run a second time.
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST_F(AsyncTasks, RunOnMainThreadHonoursTheDelay) {
  QElapsedTimer timer;
  timer.start();
  qint64 ranAfter = -1;
  runOnMainThread([&] { ranAfter = timer.elapsed(); }, 100);
  ASSERT_TRUE(spinUntil([&] { return ranAfter >= 0; }));
  // 90 rather than 100 leaves slack for a coarse timer.
  EXPECT_GE(ranAfter, 90);
}

TEST_F(AsyncTasks, ExecuteOnMainThreadRunsInlineOnTheGuiThread) {
  bool ran = false;
  executeOnMainThread([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(AsyncTasks, ExecuteOnMainThreadFromAPoolThreadQueuesWithoutWaiting) {
  std::atomic<bool> ran{false};
  std::atomic<bool> returnedBeforeRun{false};
  std::atomic<QThread *> ranOn{nullptr};
  std::promise<void> posted;
  runAsync([&] {
    executeOnMainThread([&] {
      ranOn = QThread::currentThread();
      ran = true;
    });
    // Read right after the call returns; a call that waited for the task would hang, because the
    // GUI thread is blocked on posted and processes no events.
    returnedBeforeRun = !ran;
    posted.set_value();
  });
  // The GUI thread does not process events here, so the task cannot run yet.
  posted.get_future().wait();
  EXPECT_TRUE(returnedBeforeRun);
  EXPECT_FALSE(ran);
  ASSERT_TRUE(spinUntil([&] { return ran.load(); }));
  EXPECT_EQ(ranOn.load(), QCoreApplication::instance()->thread());
}

TEST_F(AsyncTasks, RunAsyncOnABusyPoolReturnsAtOnceAndRunsLater) {
  QThreadPool pool;
  // With one thread, the second task can only queue while the blocker waits on released.
  pool.setMaxThreadCount(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> blockerStarted{false};
  std::atomic<int> secondRuns{0};
  runAsync(
      [&, released] {
        blockerStarted = true;
        released.wait();
      },
      &pool);
  runAsync([&] { ++secondRuns; }, &pool);
  EXPECT_EQ(secondRuns, 0);
  release.set_value();
  // waitForDone also keeps the captured locals alive until both tasks have finished.
  pool.waitForDone();
  EXPECT_TRUE(blockerStarted);
  EXPECT_EQ(secondRuns, 1);
}
