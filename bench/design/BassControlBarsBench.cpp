// The bass-control progress bars: 40 bars over an envelope of 2,048 points,
// binned as the filter-design page does on every progress tick, against one
// plain minimum/maximum pass over the same arrays.
#include "views/FilterDesignDesktop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int barCount = 40;
constexpr int pointCount = 2048;
constexpr double lowHz = 20.0;
constexpr double highHz = 250.0;

struct Inputs {
  QList<double> centres;
  PlotData lower;
  PlotData upper;
};

const Inputs &inputs() {
  static const Inputs data = [] {
    Inputs in;
    const double halfWidth = std::pow(highHz / lowHz, 1.0 / (2.0 * barCount));
    for (int j = 0; j < barCount; ++j)
      in.centres.append(lowHz * halfWidth * std::pow(highHz / lowHz, double(j) / barCount));
    for (int k = 0; k < pointCount; ++k) {
      // The optimiser's envelopes span the progress plot's range.
      const double x = lowHz * std::pow(highHz / lowHz, double(k) / (pointCount - 1));
      in.lower.xValues.append(x);
      in.upper.xValues.append(x);
      in.lower.yValues.append(-6.0 + 3.0 * std::sin(k * 0.05));
      in.upper.yValues.append(4.0 + 3.0 * std::cos(k * 0.07));
    }
    return in;
  }();
  return data;
}

void BM_BassControlBars(benchmark::State &state) {
  const Inputs &in = inputs();
  for (auto _ : state) {
    auto bars = FilterDesignDesktop::bassControlBars(in.centres, in.lower, in.upper, lowHz, highHz);
    benchmark::DoNotOptimize(bars.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * pointCount);
}

// The least any binning has to do: one pass over both curves.
void BM_PlainMinMaxReference(benchmark::State &state) {
  const Inputs &in = inputs();
  for (auto _ : state) {
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    for (qsizetype k = 0; k < in.lower.yValues.size(); ++k) {
      bottom = std::min(bottom, in.lower.yValues[k]);
      top = std::max(top, in.upper.yValues[k]);
    }
    benchmark::DoNotOptimize(bottom);
    benchmark::DoNotOptimize(top);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * pointCount);
}

} // namespace

BENCHMARK(BM_BassControlBars);
BENCHMARK(BM_PlainMinMaxReference);
BENCHMARK_MAIN();
