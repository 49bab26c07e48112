// 8 engine threads x 10,000 log callbacks into the running log file: the
// cost of one callback on the library's thread and whether every line is on
// disk after the close, against the same messages written with fprintf.
#include "BenchHome.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include <brel_test.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

void BM_EngineCallbacksIntoLogFile(benchmark::State &state) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("INFO"));
  for (auto _ : state) {
    QDir(logsDir()).removeRecursively();
    logging::InitLogger();
    const auto texts = messageTexts();
    const double ns = timedProducers(threadCount, messagesPerThread, [&](int t, int i) {
      brel_test_emit_log(2, texts[static_cast<size_t>(t)][static_cast<size_t>(i)].c_str());
    });
    QElapsedTimer drain;
    drain.start();
    logging::CloseLogger();
    state.counters["close_ms"] = static_cast<double>(drain.elapsed());
    state.counters["callback_ns"] = ns;
    const QStringList files = logsDir().entryList({QStringLiteral("*.log")}, QDir::Files);
    const int onDisk = files.isEmpty() ? 0
                                       : linesContaining(logsDir().filePath(files.first()),
                                                         "[brel] engine thread");
    state.counters["lines_on_disk"] = onDisk;
    if (onDisk != threadCount * messagesPerThread)
      state.SkipWithError("lines missing on disk");
  }
}

void BM_ReferenceFprintf(benchmark::State &state) {
  for (auto _ : state) {
    const QString path = benchHome().path() + QStringLiteral("/reference.log");
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "w");
    std::mutex mutex;
    const auto texts = messageTexts();
    const double ns = timedProducers(threadCount, messagesPerThread, [&](int t, int i) {
      std::lock_guard lock(mutex);
      std::fprintf(out, "\n00:00:00.000 INFO    [brel] %s  logBrel (Logging.cpp:1)",
                   texts[static_cast<size_t>(t)][static_cast<size_t>(i)].c_str());
    });
    std::fclose(out);
    state.counters["callback_ns"] = ns;
    state.counters["lines_on_disk"] = linesContaining(path, "[brel] engine thread");
  }
}

} // namespace

BENCHMARK(BM_EngineCallbacksIntoLogFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_ReferenceFprintf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv) {
  return benchMainWithApplication(argc, argv);
}
