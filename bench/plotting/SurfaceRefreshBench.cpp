// One height refresh of the 3-D surface at its default grid, 250 x 250 =
// 62,500 vertices (2,000,000 bytes), through the controller and a plot read
// by property names, against a plain loop that computes the same levels and
// writes the same bytes without reading any property.
#include "BenchRounds.h"
#include "SurfacePlotDouble.h"
#include "plotting/Plot3dController.h"

#include <QCoreApplication>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using benchrounds::elapsedMs;
using benchrounds::median;

namespace {

constexpr int columns = 250;
constexpr int rows = 250;
constexpr int rounds = 7;

// The same levels and heights written straight into a vertex array.
void plainRefresh(QByteArray &vertices) {
  double columnX[columns];
  for (int j = 0; j < columns; ++j)
    columnX[j] = 10 * std::pow(2400.0, double(j) / (columns - 1));
  char *vertex = vertices.data();
  for (int i = 0; i < rows; ++i) {
    const double y = 0.25 * (1.0 - double(i) / (rows - 1));
    for (int j = 0; j < columns; ++j, vertex += Plot3dController::vertexBytes) {
      const double level = Plot3dController::defaultLevel(columnX[j], y);
      qToLittleEndian(float((level + 30) / 40), vertex + 8);
    }
  }
}

// Whether both wrote the same heights.
bool sameHeights(const QByteArray &a, const QByteArray &b) {
  if (a.size() != b.size())
    return false;
  for (qsizetype at = 8; at < a.size(); at += Plot3dController::vertexBytes)
    if (std::memcmp(a.constData() + at, b.constData() + at, 4) != 0)
      return false;
  return true;
}

void BM_SurfaceRefreshAgainstPlainLoop(benchmark::State &state) {
  SurfacePlotDouble plot;
  Plot3dController controller;
  controller.setPlot(&plot);
  emit plot.rebuild();
  QByteArray plain(plot.vertexBuffer.data().size(), '\0');
  for (auto _ : state) {
    std::vector<double> refreshMs, plainMs;
    for (int round = 0; round < rounds; ++round) {
      refreshMs.push_back(elapsedMs([&] { emit plot.refresh(); }));
      plainMs.push_back(elapsedMs([&] { plainRefresh(plain); }));
    }
    benchmark::DoNotOptimize(plain.data());
    state.counters["refresh_ms"] = median(refreshMs);
    state.counters["plain_loop_ms"] = median(plainMs);
    state.counters["ratio"] = median(refreshMs) / median(plainMs);
    state.counters["bytes"] = double(plot.vertexBuffer.data().size());
  }
  if (!sameHeights(plot.vertexBuffer.data(), plain))
    state.SkipWithError("the controller and the plain loop wrote different heights");
}

BENCHMARK(BM_SurfaceRefreshAgainstPlainLoop)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
