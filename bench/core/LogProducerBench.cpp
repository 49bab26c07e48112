// The log file against an asynchronous spdlog logger (65,536 queue slots, one
// worker, a basic file sink) on the same load: threads x records of the text
// "record N of thread T: measurement position P level L dB". Reported: the
// producers' ns per record and the ms until every record is in the file.
// The headline figures are cold: each round the first burst of a fresh
// process that has just opened its log, the two alternating, seven rounds
// each, medians. The warm figures beside them ("warm_") are five alternating
// rounds in this process after two untimed ones each.
#include "BenchHome.h"
#include "core/log/Logging.h"

#include <benchmark/benchmark.h>

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <QElapsedTimer>

#include <iomanip>

namespace {

constexpr int totalRecords = 100000;

int positionOf(int i) {
  return i % 360;
}
double levelOf(int i) {
  return -0.37 * (i % 200);
}

Figures runOurs(int threads) {
  QDir(logsDir()).removeRecursively();
  logging::InitLogger();
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures["producer_ns"] = timedProducers(threads, totalRecords / threads, [](int t, int i) {
    LOG_INFO("record " << i << " of thread " << t << ": measurement position " << positionOf(i)
                       << " level " << std::fixed << std::setprecision(2) << levelOf(i) << " dB");
  });
  logging::CloseLogger();
  figures["all_in_file_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesInTheLogFile("record ");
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
  figures["producer_ns"] = timedProducers(threads, totalRecords / threads, [&logger](int t, int i) {
    logger->info("record {} of thread {}: measurement position {} level {:.2f} dB", i, t,
                 positionOf(i), levelOf(i));
  });
  // Dropping the logger and its pool waits until the worker has written all.
  logger.reset();
  spdlog::shutdown();
  figures["all_in_file_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesContaining(path, "record ");
  return figures;
}

const bool registered =
    registerColdRound("ours", runOurs) && registerColdRound("spdlog", runSpdlog);

void BM_LogProducerAgainstSpdlog(benchmark::State &state) {
  for (auto _ : state)
    coldAndWarmAgainst(state, "ours", "spdlog", static_cast<int>(state.range(0)), totalRecords,
                       {"producer_ns", "all_in_file_ms"});
}

} // namespace

BENCHMARK(BM_LogProducerAgainstSpdlog)
    ->Arg(4)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  (void)registered;
  return benchMainWithApplication(argc, argv);
}
