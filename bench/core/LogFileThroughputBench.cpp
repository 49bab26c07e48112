// 100,000 INFO records from 4 threads (and from 1, uncontended) into the per-run log file: the
// producers' cost per record and the time until close has everything on disk, against the same
// load written with fprintf under a mutex. The headline figures are cold (each round the first
// burst of a fresh process, the two alternating, seven rounds each, medians); the warm ones
// beside them ("warm_") are five alternating rounds in this process after two untimed ones.
#include "BenchHome.h"
#include "core/log/Logging.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstdio>
#include <mutex>

namespace {

constexpr int totalRecords = 100000;

Figures runLogFile(int threads) {
  QDir(logsDir()).removeRecursively();
  logging::InitLogger();
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures["producer_ns"] = timedProducers(
      threads, totalRecords / threads, [](int t, int i) { LOG_INFO("record " << t << ' ' << i); });
  QElapsedTimer drain;
  drain.start();
  logging::CloseLogger();
  figures["close_ms"] = static_cast<double>(drain.nsecsElapsed()) / 1e6;
  figures["all_on_disk_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesInTheLogFile("record ");
  return figures;
}

Figures runFprintf(int threads) {
  const QString path = benchHome().path() + QStringLiteral("/reference.log");
  FILE *out = std::fopen(QFile::encodeName(path).constData(), "w");
  std::mutex mutex;
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures["producer_ns"] = timedProducers(threads, totalRecords / threads, [&](int t, int i) {
    std::lock_guard lock(mutex);
    std::fprintf(
        out, "\n00:00:00.000 INFO    record %d %d  producer (LogFileThroughputBench.cpp:1)", t, i);
  });
  QElapsedTimer drain;
  drain.start();
  std::fclose(out);
  figures["close_ms"] = static_cast<double>(drain.nsecsElapsed()) / 1e6;
  figures["all_on_disk_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesContaining(path, "record ");
  return figures;
}

const bool registered =
    registerColdRound("log_file", runLogFile) && registerColdRound("fprintf", runFprintf);

void BM_LogFileAgainstFprintf100000(benchmark::State &state) {
  for (auto _ : state)
    coldAndWarmAgainst(state, "log_file", "fprintf", static_cast<int>(state.range(0)), totalRecords,
                       {"producer_ns", "close_ms", "all_on_disk_ms"});
}

} // namespace

BENCHMARK(BM_LogFileAgainstFprintf100000)
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  (void)registered;
  return benchMainWithApplication(argc, argv);
}
