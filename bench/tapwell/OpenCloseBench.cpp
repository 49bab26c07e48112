// 100 endpoint open/close cycles on a loopback input: open file descriptors
// and threads of the process after the first cycle and after all of them.
#include "LoopbackTesting.h"
#include "tapwell.h"

#include <benchmark/benchmark.h>

#include <dirent.h>

namespace {

double entriesIn(const char *folder, bool listingUsesOne) {
  DIR *directory = opendir(folder);
  if (directory == nullptr)
    return -1;
  int count = 0;
  while (const dirent *entry = readdir(directory)) {
    if (entry->d_name[0] != '.')
      ++count;
  }
  closedir(directory);
  return listingUsesOne ? count - 1.0 : count; // the listing's own descriptor
}

bool cycle() {
  tapwell_endpoint_handle endpoint = nullptr;
  if (tapwell_open_endpoint(&endpoint, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512) != 0)
    return false;
  return tapwell_close_endpoint(endpoint) == 0;
}

void BM_OpenCloseCycles(benchmark::State &state) {
  tapwell::testing::useLoopbackDevicesOnly();
  // The first cycle starts what lives for the whole process (gRPC's own threads).
  if (!cycle()) {
    state.SkipWithError("cannot open the loopback endpoint");
    return;
  }
  const double fdsBefore = entriesIn("/proc/self/fd", true);
  const double threadsBefore = entriesIn("/proc/self/task", false);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      if (!cycle()) {
        state.SkipWithError("an open/close cycle failed");
        return;
      }
    }
  }
  state.counters["fds_after_first_cycle"] = fdsBefore;
  state.counters["fds_after_100_cycles"] = entriesIn("/proc/self/fd", true);
  state.counters["threads_after_first_cycle"] = threadsBefore;
  state.counters["threads_after_100_cycles"] = entriesIn("/proc/self/task", false);
}
BENCHMARK(BM_OpenCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
