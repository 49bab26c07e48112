/*
 * Checks the audio thread helpers. It covers preciseSleep's return value and timing for empty,
 * short and long waits. It also covers how AudioThread runs and stops, logs a refused
 * high-priority scheduling request, and copes with a function that throws.
 */
#include "threadutil.h"
#include "KaudioTestSupport.h"

#include "com_test.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono;

TEST(KaudioThreadUtil, PreciseSleepWithNothingToWaitReturnsAtOnce) {
  for (const int64_t ns : {int64_t{0}, int64_t{-5'000'000}}) {
    const auto before = steady_clock::now();
    // The return is read as seconds spent spinning; zero and negative waits spin for under a
    // millisecond.
    EXPECT_LT(dminternal::preciseSleep(ns), 0.001);
    EXPECT_LT(steady_clock::now() - before, milliseconds(50));
  }
}

TEST(KaudioThreadUtil, PreciseSleepWaitsAtLeastTheTime) {
  // 2 ms is all spin; 20 ms goes through the coarse sleeps first.
  for (const int64_t ns : {int64_t{2'000'000}, int64_t{20'000'000}}) {
    const auto before = steady_clock::now();
    const double spin = dminternal::preciseSleep(ns);
    const auto elapsed = duration_cast<nanoseconds>(steady_clock::now() - before).count();
    EXPECT_GE(elapsed, ns);
    // A short wait spins for all of its time. A 20 ms wait spins for under 15 ms and spends the
    // rest in coarse sleeps.
    if (ns < 5'000'000)
      EXPECT_GE(spin, 0.002);
    else
      EXPECT_LT(spin, 0.015);
  }
}

TEST(KaudioThreadUtil, AudioThreadRunsAndStops) {
  std::atomic<int> loops{0};
  {
    // The function gets a started flag to raise and a stop flag to poll. Leaving the block
    // destroys the thread object, which stops it.
    dminternal::AudioThread thread([&](std::atomic<bool> &started, std::atomic<bool> &stop) {
      started = true;
      while (!stop.load()) {
        ++loops;
        std::this_thread::sleep_for(milliseconds(1));
      }
    });
    EXPECT_TRUE(kaudiotest::waitUntil([&] { return loops.load() > 2; }));
  }
  // No loop runs after the destructor returns, so it waited for the thread to end rather than only
  // asking it to stop.
  const int afterStop = loops.load();
  std::this_thread::sleep_for(milliseconds(10));
  EXPECT_EQ(loops.load(), afterStop);
}

TEST(KaudioThreadUtil, RefusedSchedulingIsLoggedAndTheThreadStillRuns) {
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::INFO);
  // Makes the high-priority task registration fail. It is restored before any ASSERT can return
  // early, so it is never left off for later tests.
  platform::com::testing::setAudioTaskAvailable(false);
  std::atomic<bool> ran{false};
  {
    dminternal::AudioThread thread([&](std::atomic<bool> &started, std::atomic<bool> &) {
      ran = true;
      started = true;
    });
  }
  platform::com::testing::setAudioTaskAvailable(true);
  EXPECT_TRUE(ran.load());
  const auto events = sink.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].message, "Failed getting handle from AvSetMmThreadCharacteristicsW");
  EXPECT_EQ(events[0].level, tamsel::log::INFO);
  // The log record carries the source file, line and function of the failure.
  EXPECT_EQ(events[0].file, "externals/kaudio/kaudio/src/threadutil");
  EXPECT_EQ(events[0].line, 19);
  EXPECT_EQ(events[0].function, "dminternal::AudioThread::setSchedulerHighPrio");
}

TEST(KaudioThreadUtil, AThrowingFunctionDoesNotHangTheConstructor) {
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::WARNING);
  {
    // The function throws before raising started, yet the constructor returns and one log event
    // carries the exception text.
    dminternal::AudioThread thread(
        [](std::atomic<bool> &, std::atomic<bool> &) { throw std::runtime_error("no device"); });
  }
  const auto events = sink.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].message.find("no device"), std::string::npos);
}
