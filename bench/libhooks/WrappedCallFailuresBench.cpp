// 1,000,000 failing wrapped engine calls on one thread: the cost per call and
// the process's private bytes before and after (the per-thread error-text
// buffer is reused, so nothing grows), against the bare call.
#include "core/libraries/LibraryCalls.h"
#include "util/FileUtils.h"

#include <brel_test.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int callCount = 1000000;

// Stands for an engine call that fails with a general error.
[[gnu::noinline]] int brel_dev_refresh(int handle) {
  benchmark::DoNotOptimize(handle);
  return BREL_GENERAL_ERROR;
}

// Records reach the log core and are dropped there: no sink is registered.
void BM_WrappedFailingCalls(benchmark::State &state) {
  tamsel::log::setLevel(tamsel::log::INFO);
  brel_test_set_last_error("the device did not answer in time");
  for (int i = 0; i < 1000; ++i) // first use of the buffer and the name tables
    BREL_CALL(brel_dev_refresh(i));
  const int64_t before = memoryFootprint();
  for (auto _ : state) {
    for (int i = 0; i < callCount; ++i)
      benchmark::DoNotOptimize(BREL_CALL(brel_dev_refresh(i)));
  }
  const int64_t after = memoryFootprint();
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * callCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["private_kb_growth"] = static_cast<double>(after - before) / 1024.0;
}
BENCHMARK(BM_WrappedFailingCalls)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReferenceBareCalls(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 0; i < callCount; ++i)
      benchmark::DoNotOptimize(brel_dev_refresh(i));
  }
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * callCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReferenceBareCalls)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
