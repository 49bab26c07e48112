// 100,000 zero-delay posts to the GUI thread from a pool thread, until all
// have run, against the same count of direct calls.
#include "BenchHome.h"
#include "util/AsyncTasks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>

namespace {

// Both cases run this many tasks per iteration, and SetItemsProcessed multiplies the iteration
// count by it.
constexpr int postCount = 100000;

void BM_RunOnMainThread100000(benchmark::State &state) {
  for (auto _ : state) {
    int ran = 0;
    QEventLoop loop;
    // One pool thread queues every post. Each posted closure increments ran, and the one that
    // brings it to postCount quits loop.
    runAsync([&ran, &loop] {
      for (int i = 0; i < postCount; ++i)
        runOnMainThread([&ran, &loop] {
          if (++ran == postCount)
            loop.quit();
        });
    });
    // exec returns only after that quit, so the timing covers queuing and running all posts. ran
    // and loop live on this stack frame until every closure has run.
    loop.exec();
  }
  state.SetItemsProcessed(state.iterations() * postCount);
}

void BM_ReferenceDirectCalls100000(benchmark::State &state) {
  for (auto _ : state) {
    int ran = 0;
    // The calls go through a std::function rather than the bare lambda.
    std::function<void()> task = [&ran] { ++ran; };
    for (int i = 0; i < postCount; ++i)
      task();
    benchmark::DoNotOptimize(ran);
  }
  state.SetItemsProcessed(state.iterations() * postCount);
}

} // namespace

// The work runs on another thread and in the event loop, so real time is measured. Five iterations
// keep the run short.
BENCHMARK(BM_RunOnMainThread100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ReferenceDirectCalls100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  return benchMainWithApplication(argc, argv);
}
