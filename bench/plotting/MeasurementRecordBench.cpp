// The measurement page's saved curves at their worst case, 17 positions x 16
// speakers x 2,048 points: reading the page controller's record and the
// activation that puts every curve on the page's plot, against the bare read
// of the same record through the framed curve reader. Time and peak memory.
#include "BenchRounds.h"
#include "PlotBenchMain.h"
#include "plotting/CustomPlotItem.h"
#include "records/BenchMemory.h"
#include "views/MeasurementDesktop.h"

#include <QDataStream>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cmath>
#include <malloc.h>
#include <memory>
#include <vector>

using benchrounds::elapsedMs;
using benchrounds::median;

namespace {

constexpr int positions = 17;
constexpr int speakers = 16;
constexpr int pointCount = 2048;
constexpr int rounds = 3;

// The record as the controller writes it.
QByteArray record() {
  MeasurementDesktop::PlotTable table(positions);
  QList<double> x(pointCount);
  for (int i = 0; i < pointCount; ++i)
    x[i] = 20.0 * std::pow(1000.0, double(i) / (pointCount - 1));
  for (int p = 0; p < positions; ++p)
    for (int s = 0; s < speakers; ++s) {
      QList<double> y(pointCount);
      for (int i = 0; i < pointCount; ++i)
        y[i] = -10.0 + 12.0 * std::sin(i * 0.013 + 0.37 * (p * speakers + s));
      table[size_t(p)].emplace_back(x, std::move(y));
    }
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << qint32(table.size());
  for (const auto &row : table)
    writePlotDataList(out, row);
  return bytes;
}

// The page as the controller finds it: an item with a plot item inside. The
// page's own functions are absent here; only the plot work is measured.
struct PageScene {
  QQuickItem page;
  CustomPlotItem *plot = new CustomPlotItem(&page);
  MeasurementDesktop view;

  PageScene() {
    plot->setSize(QSizeF(1000, 700));
    plot->setLogarithmicX(true);
    view.attachPage(&page);
  }
  void readAndShow(const QByteArray &bytes) {
    QDataStream in(bytes);
    view.deserialize(in, 1);
    view.activated();
  }
};

size_t bareRead(const QByteArray &bytes) {
  QDataStream in(bytes);
  qint32 rows = 0;
  in >> rows;
  std::vector<std::vector<PlotData>> table(static_cast<size_t>(rows));
  for (auto &row : table)
    readPlotDataList(in, row);
  return table.size();
}

// Hands freed memory back first, so that each figure counts its own growth.
qint64 startPeak() {
  malloc_trim(0);
  benchmemory::resetPeak();
  return benchmemory::residentNow();
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_ReadAndActivateAgainstBareRead(benchmark::State &state) {
  const QByteArray bytes = record();
  for (auto _ : state) {
    std::vector<double> oursMs, bareMs, oursPeakMb, barePeakMb;
    for (int round = 0; round < rounds; ++round) {
      {
        const qint64 start = startPeak();
        auto scene = std::make_unique<PageScene>();
        oursMs.push_back(elapsedMs([&] { scene->readAndShow(bytes); }));
        oursPeakMb.push_back(double(benchmemory::residentPeak() - start) / 1e6);
      }
      {
        const qint64 start = startPeak();
        bareMs.push_back(elapsedMs([&] { benchmark::DoNotOptimize(bareRead(bytes)); }));
        barePeakMb.push_back(double(benchmemory::residentPeak() - start) / 1e6);
      }
    }
    state.counters["ours_ms"] = median(oursMs);
    state.counters["bare_read_ms"] = median(bareMs);
    state.counters["ratio"] = median(oursMs) / median(bareMs);
    state.counters["ours_peak_mb"] = median(oursPeakMb);
    state.counters["bare_read_peak_mb"] = median(barePeakMb);
    state.counters["record_mb"] = double(bytes.size()) / 1e6;
  }
}

} // namespace

BENCHMARK(BM_ReadAndActivateAgainstBareRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  // The stand-in page lacks the page's functions; their warnings are noise here.
  return plotbench::runOffscreen(argc, argv, quietMessages);
}
