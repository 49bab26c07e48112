// The log file against an asynchronous spdlog logger (65,536 queue slots, one
// worker, a basic file sink) on the same load: threads x records of the text
// "record N of thread T: measurement position P level L dB". Each iteration
// runs both five times, interleaved, and reports the medians: the producers'
// ns per record, and the ms until every record is in the file.
#include "BenchHome.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include <benchmark/benchmark.h>

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <QElapsedTimer>

#include <algorithm>
#include <iomanip>
#include <vector>

namespace {

constexpr int totalRecords = 100000;
constexpr int rounds = 5;

int positionOf(int i) {
  return i % 360;
}
double levelOf(int i) {
  return -0.37 * (i % 200);
}

struct Figures {
  double producerNs = 0;
  double allInFileMs = 0;
  int onDisk = 0;
};

Figures runOurs(int threads) {
  QDir(logsDir()).removeRecursively();
  logging::InitLogger();
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures.producerNs = timedProducers(threads, totalRecords / threads, [](int t, int i) {
    LOG_INFO("record " << i << " of thread " << t << ": measurement position " << positionOf(i)
                       << " level " << std::fixed << std::setprecision(2) << levelOf(i) << " dB");
  });
  logging::CloseLogger();
  figures.allInFileMs = static_cast<double>(all.nsecsElapsed()) / 1e6;
  const QStringList files = logsDir().entryList({QStringLiteral("*.log")}, QDir::Files);
  figures.onDisk =
      files.isEmpty() ? 0 : linesContaining(logsDir().filePath(files.first()), "record ");
  return figures;
}

Figures runSpdlog(int threads) {
  const QString path = benchHome().path() + QStringLiteral("/spdlog.log");
  QFile::remove(path);
  spdlog::init_thread_pool(65536, 1);
  auto logger = spdlog::basic_logger_mt<spdlog::async_factory>(
      "reference", QFile::encodeName(path).toStdString());
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures.producerNs = timedProducers(threads, totalRecords / threads, [&logger](int t, int i) {
    logger->info("record {} of thread {}: measurement position {} level {:.2f} dB", i, t,
                 positionOf(i), levelOf(i));
  });
  // Dropping the logger and its pool waits until the worker has written all.
  logger.reset();
  spdlog::shutdown();
  figures.allInFileMs = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures.onDisk = linesContaining(path, "record ");
  return figures;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_LogProducerAgainstSpdlog(benchmark::State &state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> oursNs, oursMs, refNs, refMs;
    for (int round = 0; round < rounds; ++round) {
      const Figures ours = runOurs(threads);
      const Figures reference = runSpdlog(threads);
      if (ours.onDisk != totalRecords || reference.onDisk != totalRecords) {
        state.SkipWithError("records missing on disk");
        return;
      }
      oursNs.push_back(ours.producerNs);
      oursMs.push_back(ours.allInFileMs);
      refNs.push_back(reference.producerNs);
      refMs.push_back(reference.allInFileMs);
    }
    state.counters["ours_ns_per_record"] = median(oursNs);
    state.counters["spdlog_ns_per_record"] = median(refNs);
    state.counters["producer_ratio"] = median(oursNs) / median(refNs);
    state.counters["ours_all_in_file_ms"] = median(oursMs);
    state.counters["spdlog_all_in_file_ms"] = median(refMs);
    state.counters["all_in_file_ratio"] = median(oursMs) / median(refMs);
  }
}

} // namespace

BENCHMARK(BM_LogProducerAgainstSpdlog)
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  return benchMainWithApplication(argc, argv);
}
