// The measurement page's worst case on the plot item: 17 positions x 16
// speakers = 272 lines of 2,048 points. Against a bare plot given the same
// graphs and data, and against a plain loop of look-ups over the same lines.
#include "BenchRounds.h"
#include "PlotBenchMain.h"
#include "plotting/CustomPlotItem.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

using benchrounds::elapsedMs;
using benchrounds::median;

namespace {

constexpr int positions = 17;
constexpr int speakers = 16;
constexpr int lineCount = positions * speakers;
constexpr int pointCount = 2048;
// Pixel size of both plots and of their paint targets.
constexpr int width = 1600;
constexpr int height = 900;
// Rounds per iteration, interleaved between the two sides; counters are their medians.
constexpr int rounds = 3;

// Two sets of curves, so that every round puts different data on the lines.
struct Curves {
  // One name per line; names[i] labels sets[0][i] and sets[1][i], as all are filled in the same
  // position-then-speaker order.
  QStringList names;
  std::vector<PlotData> sets[2];
};

const Curves &curves() {
  // Built once on first call and shared by every scene.
  static const Curves made = [] {
    Curves c;
    QList<double> x(pointCount);
    // x runs logarithmically from 20 at i = 0 to 20 x 1000 = 20,000 at i = 2047, the range both
    // plots show.
    for (int i = 0; i < pointCount; ++i)
      x[i] = 20.0 * std::pow(1000.0, double(i) / (pointCount - 1));
    for (int p = 0; p < positions; ++p) {
      for (int s = 0; s < speakers; ++s) {
        c.names.append(QStringLiteral("p%1c%2").arg(p).arg(s));
        for (int set = 0; set < 2; ++set) {
          QList<double> y(pointCount);
          // The set adds one radian, so the two sets differ on every line; p = 1, s = 0 gives 0.37
          // x 16 = 5.92 for set 0.
          const double phase = 0.37 * (p * speakers + s) + set;
          for (int i = 0; i < pointCount; ++i)
            y[i] = -10.0 + 12.0 * std::sin(i * 0.013 + phase) + 3.0 * std::sin(i * 0.21 + phase);
          c.sets[set].emplace_back(x, std::move(y));
        }
      }
    }
    return c;
  }();
  return made;
}

// As the item sets up its plot: curves only, filling the whole area.
void setUpLikeTheItem(QCustomPlot &plot) {
  // No background, hidden axes, no margins, pixel ratio 1, and the same x and y ranges the item
  // gets from setView.
  plot.setBackground(Qt::NoBrush);
  plot.xAxis->setVisible(false);
  plot.yAxis->setVisible(false);
  plot.axisRect()->setAutoMargins(QCP::msNone);
  plot.axisRect()->setMargins(QMargins(0, 0, 0, 0));
  plot.setBufferDevicePixelRatio(1.0);
  plot.setAutoAddPlottableToLegend(false);
  plot.setGeometry(0, 0, width, height);
  plot.setViewport(QRect(0, 0, width, height));
  plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
  plot.xAxis->setRange(20, 20000);
  plot.yAxis->setRange(-30, 10);
}

struct ItemScene {
  CustomPlotItem item;
  QImage target{width, height, QImage::Format_ARGB32_Premultiplied};
  // Set by the plot's afterReplot signal; update() waits on it.
  bool replotted = false;

  ItemScene() {
    item.setSize(QSizeF(width, height));
    item.setLogarithmicX(true);
    item.setView(20, 20000, -30, 10);
    for (const QString &name : curves().names)
      item.getGraphLine(name)->setThickness(1.5);
    QObject::connect(item.customPlot(), &QCustomPlot::afterReplot, [this] { replotted = true; });
  }

  void update(int set) {
    const Curves &c = curves();
    // Cleared before the data is set, so only a replot after this update ends the wait below.
    replotted = false;
    for (int i = 0; i < lineCount; ++i)
      item.getGraphLine(c.names[i])->setData(c.sets[set][i]);
    // The item's replot arrives through the event loop, so events are processed until it has run;
    // should it never come, the loop does not end.
    while (!replotted)
      QCoreApplication::processEvents();
    target.fill(Qt::transparent);
    QPainter painter(&target);
    item.paint(&painter);
  }
};

struct BareScene {
  QCustomPlot plot;
  QPixmap target{width, height};
  std::vector<QCPGraph *> graphs;

  BareScene() {
    setUpLikeTheItem(plot);
    for (int i = 0; i < lineCount; ++i) {
      // A graph per line, with a 1.5-wide flat-capped pen and adaptive sampling off.
      QCPGraph *graph = plot.addGraph();
      QPen pen = graph->pen();
      pen.setWidthF(1.5);
      pen.setCapStyle(Qt::FlatCap);
      graph->setPen(pen);
      graph->setAdaptiveSampling(false);
      graphs.push_back(graph);
    }
  }

  void update(int set) {
    const Curves &c = curves();
    for (int i = 0; i < lineCount; ++i)
      graphs[i]->setData(c.sets[set][i].xValues, c.sets[set][i].yValues, true);
    // Replots at once, where the item waits for its queued replot.
    plot.replot();
    target.fill(Qt::transparent);
    QCPPainter painter(&target);
    plot.toPainter(&painter);
  }
};

// Data on all 272 lines, one queued replot and a paint, against the bare plot
// doing the same; rounds interleaved, medians.
void BM_WorstCaseUpdateAgainstBarePlot(benchmark::State &state) {
  ItemScene ours;
  BareScene bare;
  int set = 0;
  for (auto _ : state) {
    std::vector<double> oursMs, bareMs;
    for (int round = 0; round < rounds; ++round) {
      // Alternates 1, 0, 1, ... so every round puts new data on the lines.
      set = 1 - set;
      oursMs.push_back(elapsedMs([&] { ours.update(set); }));
      bareMs.push_back(elapsedMs([&] { bare.update(set); }));
    }
    state.counters["ours_ms"] = median(oursMs);
    state.counters["bare_plot_ms"] = median(bareMs);
    state.counters["ratio"] = median(oursMs) / median(bareMs);
  }
}

// Simulated mouse moves across the plot: nearestLine over the 272 lines,
// against valueAt of every line at the pointer's x.
void BM_NearestLineAgainstValueAtLoop(benchmark::State &state) {
  ItemScene scene;
  scene.update(0);
  const Curves &c = curves();
  std::vector<const PlotData *> lines;
  for (const QString &name : c.names)
    lines.push_back(&scene.item.getGraphLine(name)->data());
  std::vector<QPointF> moves;
  // 400 moves 4 pixels apart in x, with y = (i x 37) mod 900, e.g. i = 30 gives 210.
  for (int i = 0; i < 400; ++i)
    moves.emplace_back(i * (width / 400.0), (i * 37) % height);

  for (auto _ : state) {
    std::vector<double> oursUs, loopUs;
    for (int round = 0; round < rounds; ++round) {
      oursUs.push_back(elapsedMs([&] {
                         for (const QPointF &move : moves)
                           benchmark::DoNotOptimize(scene.item.nearestLine(move.x(), move.y(), 10));
                       }) *
                       1000.0 / double(moves.size()));
      loopUs.push_back(elapsedMs([&] {
                         for (const QPointF &move : moves) {
                           // One pixel-to-data conversion per move, then valueAt on every line;
                           // the sum keeps the look-ups from being optimised away.
                           const double x = scene.item.xPixelToData(move.x());
                           double sum = 0;
                           for (const PlotData *line : lines)
                             sum += line->valueAt(x);
                           benchmark::DoNotOptimize(sum);
                         }
                       }) *
                       1000.0 / double(moves.size()));
    }
    state.counters["ours_us_per_move"] = median(oursUs);
    state.counters["value_at_loop_us_per_move"] = median(loopUs);
    state.counters["ratio"] = median(oursUs) / median(loopUs);
  }
}

} // namespace

// One iteration in real time: the rounds run inside it, and waiting on the event loop is not CPU
// time.
BENCHMARK(BM_WorstCaseUpdateAgainstBarePlot)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_NearestLineAgainstValueAtLoop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  return plotbench::runOffscreen(argc, argv);
}
