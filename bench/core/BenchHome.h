#pragma once

// Shared pieces of the log benchmarks: a temporary home (never the user's),
// producer threads timed per item, line counts of written files, and a main
// with an application object.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

inline QTemporaryDir &benchHome() {
  static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tamsel-bench-XXXXXX"));
  static const bool set = [] {
    const QByteArray path = QFile::encodeName(home.path());
    setenv("HOME", path.constData(), 1);
    setenv("XDG_DATA_HOME", (path + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/.config").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
  }();
  (void)set;
  return home;
}

// Runs produce(thread, item) for perThread items on each of threadCount
// threads; returns the mean wall time per item seen by a producer, in ns.
template <typename Produce> double timedProducers(int threadCount, int perThread, Produce produce) {
  std::vector<std::thread> threads;
  std::vector<double> perItemNs(static_cast<size_t>(threadCount));
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([&, t] {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < perThread; ++i)
        produce(t, i);
      const std::chrono::duration<double, std::nano> spent =
          std::chrono::steady_clock::now() - start;
      perItemNs[static_cast<size_t>(t)] = spent.count() / perThread;
    });
  for (auto &thread : threads)
    thread.join();
  double sum = 0;
  for (double ns : perItemNs)
    sum += ns;
  return sum / threadCount;
}

// Lines of the file that contain the marker; -1 when it cannot be read.
inline int linesContaining(const QString &path, const char *marker) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  int count = 0;
  while (!file.atEnd())
    if (file.readLine().contains(marker))
      ++count;
  return count;
}

inline int benchMainWithApplication(int argc, char **argv) {
  benchHome();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
