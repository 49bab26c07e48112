// 8 engine threads x 10,000 log callbacks into the running log file: the
// cost of one callback on the library's thread and whether every line is on
// disk after the close, against the same messages written with fprintf.
#include "BenchHome.h"
#include "FileUtils.h"
#include "Logging.h"
#include "Settings.h"
#include "StringConstants.h"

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

template <typename Deliver> double runLibraryThreads(Deliver deliver) {
  std::vector<std::thread> threads;
  std::vector<double> perMessageNs(threadCount);
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([&, t] {
      std::vector<std::string> texts;
      for (int i = 0; i < messagesPerThread; ++i)
        texts.push_back("engine thread " + std::to_string(t) + " message " + std::to_string(i));
      const auto start = std::chrono::steady_clock::now();
      for (const std::string &text : texts)
        deliver(text.c_str());
      const std::chrono::duration<double, std::nano> spent =
          std::chrono::steady_clock::now() - start;
      perMessageNs[static_cast<size_t>(t)] = spent.count() / messagesPerThread;
    });
  for (auto &thread : threads)
    thread.join();
  double sum = 0;
  for (double ns : perMessageNs)
    sum += ns;
  return sum / threadCount;
}

int countIn(const QString &path, const char *marker) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  int count = 0;
  while (!file.atEnd())
    if (file.readLine().contains(marker))
      ++count;
  return count;
}

void BM_EngineCallbacksIntoLogFile(benchmark::State &state) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("INFO"));
  for (auto _ : state) {
    QDir(logsDir()).removeRecursively();
    logging::InitLogger();
    const double ns = runLibraryThreads([](const char *text) { brel_test_emit_log(2, text); });
    QElapsedTimer drain;
    drain.start();
    logging::CloseLogger();
    state.counters["close_ms"] = static_cast<double>(drain.elapsed());
    state.counters["callback_ns"] = ns;
    const QStringList files = logsDir().entryList({QStringLiteral("*.log")}, QDir::Files);
    const int onDisk =
        files.isEmpty() ? 0 : countIn(logsDir().filePath(files.first()), "[brel] engine thread");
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
    const double ns = runLibraryThreads([&](const char *text) {
      std::lock_guard lock(mutex);
      std::fprintf(out, "\n00:00:00.000 INFO    [brel] %s  logBrel (Logging.cpp:1)", text);
    });
    std::fclose(out);
    state.counters["callback_ns"] = ns;
    state.counters["lines_on_disk"] = countIn(path, "[brel] engine thread");
  }
}

} // namespace

BENCHMARK(BM_EngineCallbacksIntoLogFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_ReferenceFprintf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv) {
  benchHome();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
