// 100,000 INFO records from 4 threads (and from 1, uncontended) into the per-run log file: the
// producers' cost per record and the time until close has everything on disk, against the same load
// written with fprintf under a mutex.
#include "BenchHome.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int totalRecords = 100000;

void BM_LogFile100000(benchmark::State &state) {
  for (auto _ : state) {
    QDir(logsDir()).removeRecursively();
    logging::InitLogger();
    const double producerNs = timedProducers(
        static_cast<int>(state.range(0)), totalRecords / static_cast<int>(state.range(0)),
        [](int t, int i) { LOG_INFO("record " << t << ' ' << i); });
    QElapsedTimer drain;
    drain.start();
    logging::CloseLogger();
    const double closeMs = static_cast<double>(drain.elapsed());
    const QStringList files = logsDir().entryList({QStringLiteral("*.log")}, QDir::Files);
    const int written =
        files.isEmpty() ? 0 : linesContaining(logsDir().filePath(files.first()), "record ");
    state.counters["producer_ns_per_record"] = producerNs;
    state.counters["close_ms"] = closeMs;
    state.counters["records_on_disk"] = written;
    if (written != totalRecords)
      state.SkipWithError("records missing on disk");
  }
}

void BM_ReferenceFprintf100000(benchmark::State &state) {
  for (auto _ : state) {
    const QString path = benchHome().path() + QStringLiteral("/reference.log");
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "w");
    std::mutex mutex;
    const double producerNs = timedProducers(
        static_cast<int>(state.range(0)), totalRecords / static_cast<int>(state.range(0)),
        [&](int t, int i) {
          std::lock_guard lock(mutex);
          std::fprintf(
              out, "\n00:00:00.000 INFO    record %d %d  producer (LogFileThroughputBench.cpp:1)",
              t, i);
        });
    QElapsedTimer drain;
    drain.start();
    std::fclose(out);
    state.counters["producer_ns_per_record"] = producerNs;
    state.counters["close_ms"] = static_cast<double>(drain.elapsed());
    state.counters["records_on_disk"] = linesContaining(path, "record ");
  }
}

} // namespace

BENCHMARK(BM_LogFile100000)
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_ReferenceFprintf100000)
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

int main(int argc, char **argv) {
  return benchMainWithApplication(argc, argv);
}
