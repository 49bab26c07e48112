// Cost of a log statement below the current level, against an empty loop.
#include "core/log/Log.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_SuppressedStatement(benchmark::State &state) {
  tamsel::log::setLevel(tamsel::log::WARNING);
  int counter = 0;
  for (auto _ : state) {
    LOG_INFO("never built " << counter << std::string(100, 'x'));
    benchmark::DoNotOptimize(++counter);
  }
}
BENCHMARK(BM_SuppressedStatement);

static void BM_ReferenceEmptyLoop(benchmark::State &state) {
  int counter = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(++counter);
}
BENCHMARK(BM_ReferenceEmptyLoop);

BENCHMARK_MAIN();
