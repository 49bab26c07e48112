// tq_session_is_registered among 10,000 live sessions, from one and from two
// threads; the reference is the same loop over a plain std::map lookup.
#include "tq.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr std::size_t sessionCount = 10000;

struct Fixture {
  std::vector<uint64_t> handles;
  std::map<uint64_t, bool> plain;
  Fixture() {
    if (tq_initialize("KestroBench", "1.0.0") != TQ_SUCCESS)
      std::abort();
    for (std::size_t i = 0; i < sessionCount; ++i) {
      uint64_t handle = 0;
      if (tq_session_create(&handle, nullptr, 0) != TQ_SUCCESS)
        std::abort();
      handles.push_back(handle);
      // The map holds the same handles, each mapped to false, so both cases look up identical
      // keys.
      plain.emplace(handle, false);
    }
    // A fixed seed shuffles the lookup order away from creation order, identically on every run.
    std::shuffle(handles.begin(), handles.end(), std::mt19937_64(7));
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

void BM_ReferenceMapLookup(benchmark::State &state) {
  Fixture &f = fixture();
  // Each thread starts 997 handles further on, so two threads do not walk the same handles in
  // step; i++ % 10,000 wraps the index.
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 997;
  for (auto _ : state)
    benchmark::DoNotOptimize(f.plain.find(f.handles[i++ % sessionCount])->second);
  state.SetItemsProcessed(state.iterations());
}

void BM_TqSessionIsRegistered(benchmark::State &state) {
  Fixture &f = fixture();
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 997;
  for (auto _ : state)
    benchmark::DoNotOptimize(tq_session_is_registered(f.handles[i++ % sessionCount]));
  state.SetItemsProcessed(state.iterations());
}

// Registers two runs, one with one thread and one with two threads.
BENCHMARK(BM_ReferenceMapLookup)->Threads(1)->Threads(2)->UseRealTime();
BENCHMARK(BM_TqSessionIsRegistered)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  fixture(); // sessions exist before any thread measures
  benchmark::Initialize(&argc, argv);
  // Unknown arguments end the program with 1 before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
