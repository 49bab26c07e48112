#pragma once

// Shared pieces of the log benchmarks: a temporary home (never the user's),
// producer threads timed per item, line counts of written files, rounds run
// cold in fresh processes of the same program or warm in this one, and a
// main with an application object.
#include "util/FileUtils.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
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

// Lines of this run's log file that contain the marker; 0 without a file.
inline int linesInTheLogFile(const char *marker) {
  const QStringList files = logsDir().entryList({QStringLiteral("*.log")}, QDir::Files);
  return files.isEmpty() ? 0 : linesContaining(logsDir().filePath(files.first()), marker);
}

inline double median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The figures of one round by name, e.g. {"producer_ns", 41.5}.
using Figures = std::map<std::string, double>;
using Round = std::function<Figures(int argument)>;

// Rounds a fresh process of this program can run: a figure a user meets once
// (the first burst into a just-opened log) is only seen cold.
inline std::map<std::string, Round> &coldRounds() {
  static std::map<std::string, Round> rounds;
  return rounds;
}

inline bool registerColdRound(const std::string &name, Round round) {
  coldRounds()[name] = std::move(round);
  return true;
}

// Runs the named round in a fresh process of this program; empty figures
// when it fails.
inline Figures runColdRound(const std::string &name, int argument) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(
      QCoreApplication::applicationFilePath(),
      {QStringLiteral("--cold-round"), QString::fromStdString(name), QString::number(argument)});
  if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0)
    return {};
  Figures figures;
  std::istringstream words(child.readAllStandardOutput().toStdString());
  std::string word;
  while (words >> word) {
    const size_t equals = word.find('=');
    if (equals != std::string::npos)
      figures[word.substr(0, equals)] = std::strtod(word.c_str() + equals + 1, nullptr);
  }
  return figures;
}

// Every figure of each round over several rounds, by round name.
struct Series {
  std::map<std::string, std::map<std::string, std::vector<double>>> values;
  bool failed = false;

  void add(const std::string &round, const Figures &figures) {
    if (figures.empty())
      failed = true;
    for (const auto &[key, value] : figures)
      values[round][key].push_back(value);
  }
  double median(const std::string &round, const std::string &key) const {
    const auto found = values.find(round);
    if (found == values.end() || found->second.count(key) == 0)
      return 0;
    return ::median(found->second.at(key));
  }
  // Whether every round of the name gave this figure (and there was one).
  bool every(const std::string &round, const std::string &key, double expected) const {
    const auto found = values.find(round);
    if (failed || found == values.end() || found->second.count(key) == 0)
      return false;
    const std::vector<double> &all = found->second.at(key);
    return std::all_of(all.begin(), all.end(), [&](double value) { return value == expected; });
  }
};

// The named rounds, alternating, `repetitions` times each: cold ones each in
// a fresh process, warm ones in this process after `warmUp` untimed rounds
// each. Alternating lets the load of the machine weigh on all alike.
inline Series coldSeries(const std::vector<std::string> &names, int argument, int repetitions) {
  Series series;
  for (int repetition = 0; repetition < repetitions; ++repetition)
    for (const std::string &name : names)
      series.add(name, runColdRound(name, argument));
  return series;
}

inline Series warmSeries(const std::vector<std::string> &names, int argument, int repetitions,
                         int warmUp = 2) {
  Series series;
  for (int round = 0; round < warmUp; ++round)
    for (const std::string &name : names)
      coldRounds().at(name)(argument);
  for (int repetition = 0; repetition < repetitions; ++repetition)
    for (const std::string &name : names)
      series.add(name, coldRounds().at(name)(argument));
  return series;
}

// Puts the medians of both rounds' figure and their ratio into the counters,
// each name prefixed (e.g. "warm_").
inline void reportAgainst(benchmark::State &state, const Series &series, const std::string &ours,
                          const std::string &reference, const std::string &key,
                          const std::string &prefix) {
  const double mine = series.median(ours, key);
  const double theirs = series.median(reference, key);
  state.counters[prefix + ours + "_" + key] = mine;
  state.counters[prefix + reference + "_" + key] = theirs;
  state.counters[prefix + key + "_ratio"] = theirs > 0 ? mine / theirs : 0;
}

// One benchmark iteration of a figure against its reference: seven cold
// rounds of each alternating (the headline figures), then five warm ones
// ("warm_" figures). Every round must find `expectedOnDisk` records written;
// else the benchmark ends in an error.
inline void coldAndWarmAgainst(benchmark::State &state, const std::string &ours,
                               const std::string &reference, int argument, double expectedOnDisk,
                               const std::vector<std::string> &keys) {
  constexpr int coldRepetitions = 7;
  constexpr int warmRepetitions = 5;
  const Series cold = coldSeries({ours, reference}, argument, coldRepetitions);
  const Series warm = warmSeries({ours, reference}, argument, warmRepetitions);
  for (const Series *series : {&cold, &warm})
    for (const std::string &round : {ours, reference})
      if (!series->every(round, "on_disk", expectedOnDisk)) {
        state.SkipWithError("records missing on disk");
        return;
      }
  for (const std::string &key : keys) {
    reportAgainst(state, cold, ours, reference, key, "");
    reportAgainst(state, warm, ours, reference, key, "warm_");
  }
}

// A child started by runColdRound runs its round and prints the figures;
// otherwise the benchmarks run.
inline int benchMainWithApplication(int argc, char **argv) {
  benchHome();
  QCoreApplication app(argc, argv);
  if (argc == 4 && std::string(argv[1]) == "--cold-round") {
    const auto round = coldRounds().find(argv[2]);
    if (round == coldRounds().end())
      return 2;
    for (const auto &[key, value] : round->second(std::atoi(argv[3])))
      std::printf("%s=%.6g\n", key.c_str(), value);
    std::fflush(stdout);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
