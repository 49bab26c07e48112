// 8 engine threads x 10,000 log callbacks into the running log file: the
// cost of one callback on the library's thread and the time until every line
// is on disk after the close, against the same messages written with fprintf.
// The headline figures are cold (each round the first burst of a fresh
// process that has just opened its log, the two alternating, seven rounds
// each, medians); the warm ones beside them ("warm_") are five alternating
// rounds in this process after two untimed ones each.
#include "BenchHome.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"

#include <brel_test.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstdio>
#include <mutex>

namespace {

constexpr int threadCount = 8;
constexpr int messagesPerThread = 10000;

// The messages are made before the clock starts.
std::vector<std::vector<std::string>> messageTexts() {
  std::vector<std::vector<std::string>> texts(threadCount);
  for (int t = 0; t < threadCount; ++t)
    for (int i = 0; i < messagesPerThread; ++i)
      texts[static_cast<size_t>(t)].push_back("engine thread " + std::to_string(t) + " message " +
                                              std::to_string(i));
  return texts;
}

Figures runCallbacks(int) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("INFO"));
  QDir(logsDir()).removeRecursively();
  const auto texts = messageTexts();
  // An engine calls back only once it is loaded: its loading is no part of
  // the callbacks' cost.
  (void)brel_test_log_level();
  logging::InitLogger();
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures["callback_ns"] = timedProducers(threadCount, messagesPerThread, [&](int t, int i) {
    brel_test_emit_log(2, texts[static_cast<size_t>(t)][static_cast<size_t>(i)].c_str());
  });
  logging::CloseLogger();
  figures["all_on_disk_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesInTheLogFile("[brel] engine thread");
  return figures;
}

Figures runFprintf(int) {
  const QString path = benchHome().path() + QStringLiteral("/reference.log");
  const auto texts = messageTexts();
  FILE *out = std::fopen(QFile::encodeName(path).constData(), "w");
  std::mutex mutex;
  QElapsedTimer all;
  all.start();
  Figures figures;
  figures["callback_ns"] = timedProducers(threadCount, messagesPerThread, [&](int t, int i) {
    std::lock_guard lock(mutex);
    std::fprintf(out, "\n00:00:00.000 INFO    [brel] %s  logBrel (Logging.cpp:1)",
                 texts[static_cast<size_t>(t)][static_cast<size_t>(i)].c_str());
  });
  std::fclose(out);
  figures["all_on_disk_ms"] = static_cast<double>(all.nsecsElapsed()) / 1e6;
  figures["on_disk"] = linesContaining(path, "[brel] engine thread");
  return figures;
}

const bool registered =
    registerColdRound("callbacks", runCallbacks) && registerColdRound("fprintf", runFprintf);

void BM_EngineCallbacksAgainstFprintf(benchmark::State &state) {
  for (auto _ : state)
    coldAndWarmAgainst(state, "callbacks", "fprintf", 0, threadCount * messagesPerThread,
                       {"callback_ns", "all_on_disk_ms"});
}

} // namespace

BENCHMARK(BM_EngineCallbacksAgainstFprintf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  (void)registered;
  return benchMainWithApplication(argc, argv);
}
