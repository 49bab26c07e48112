// Process start to the first frame, offscreen: the program against a bare
// QML window, five interleaved runs each per iteration, medians reported.
// Also process start to the first frame of the program's first page, which
// follows the connectivity test: the program then runs against the local
// test cloud and a local probe, each run in a fresh home (a new user's start).
#include "BenchRounds.h"
#include "ProbeServer.h"
#include "TestCloud.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using benchrounds::median;

namespace {

constexpr int rounds = 5;

// Milliseconds until the program says `marker`; negative on failure.
double timeToMarker(const QString &program, const QString &home, const QStringList &extra,
                    const QByteArray &marker) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The home variables send the child's settings and data into the given directory, so each run
  // starts from what that directory holds.
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Each entry splits at its first '=', so a value may hold more: "A=b=c" sets A to "b=c".
  for (const QString &variable : extra) {
    const qsizetype eq = variable.indexOf(QLatin1Char('='));
    environment.insert(variable.left(eq), variable.mid(eq + 1));
  }
  process.setProcessEnvironment(environment);
  // Standard error stays apart, so only standard output is searched for the marker.
  process.setProcessChannelMode(QProcess::SeparateChannels);
  // Started before the process, so the figure includes launching it.
  QElapsedTimer clock;
  clock.start();
  process.start(program, {});
  double ms = -1;
  QByteArray output;
  // Output is gathered across reads, as the marker may arrive split; the loop ends without a
  // figure, leaving -1, if 20 s pass with no output or the process ends first.
  while (process.waitForReadyRead(20000)) {
    output += process.readAllStandardOutput();
    if (output.contains(marker)) {
      ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      break;
    }
  }
  // After the marker the child gets 20 s to exit on its own and is then killed; the last wait
  // reaps it either way.
  if (!process.waitForFinished(20000))
    process.kill();
  process.waitForFinished();
  return ms;
}

double timeToFirstFrame(const QString &program, const QString &home) {
  return timeToMarker(program, home, {QStringLiteral("TAMSEL_REPORT_FIRST_FRAME=1")},
                      "first frame");
}

void BM_StartupToFirstFrame(benchmark::State &state) {
  // One home for all rounds, so only the very first run meets it empty.
  QTemporaryDir home;
  for (auto _ : state) {
    std::vector<double> ours, bare;
    for (int round = 0; round < rounds; ++round) {
      ours.push_back(timeToFirstFrame(QStringLiteral(TAMSEL_PROGRAM_PATH), home.path()));
      bare.push_back(timeToFirstFrame(QStringLiteral(TAMSEL_BARE_WINDOW_PATH), home.path()));
      // Any run without its marker ends the whole benchmark with an error.
      if (ours.back() < 0 || bare.back() < 0) {
        state.SkipWithError("no first frame reported");
        return;
      }
    }
    // The median of five runs each; ratio divides the program's median by the bare window's.
    state.counters["ours_ms"] = median(ours);
    state.counters["bare_window_ms"] = median(bare);
    state.counters["ratio"] = median(ours) / median(bare);
  }
}

void BM_StartupToFirstPage(benchmark::State &state) {
  tamsel::test::TestCloud cloud;
  tamsel::test::ProbeServer probe;
  if (!cloud.start() || !probe.start()) {
    state.SkipWithError("the local cloud or the probe did not start");
    return;
  }
  // Built once outside the rounds: the cloud's client variables, the first-page switch and the
  // probe address.
  QStringList environment = cloud.clientEnvironment();
  environment << QStringLiteral("TAMSEL_REPORT_FIRST_PAGE=1")
              << QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString();
  for (auto _ : state) {
    std::vector<double> ours, bare;
    for (int round = 0; round < rounds; ++round) {
      // A fresh home every round, removed when the round ends, so each program start is a new
      // user's.
      QTemporaryDir home;
      ours.push_back(timeToMarker(QStringLiteral(TAMSEL_PROGRAM_PATH), home.path(), environment,
                                  "first page"));
      // The bare window runs in the same home and still reports its first frame, the reference for
      // both benchmarks.
      bare.push_back(timeToFirstFrame(QStringLiteral(TAMSEL_BARE_WINDOW_PATH), home.path()));
      if (ours.back() < 0 || bare.back() < 0) {
        state.SkipWithError("no first page reported");
        return;
      }
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["bare_window_ms"] = median(bare);
    state.counters["ratio"] = median(ours) / median(bare);
  }
}

} // namespace

// One iteration each, as one iteration already holds ten process starts.
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StartupToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
