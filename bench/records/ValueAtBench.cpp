// 1,000,000 interpolated look-ups on a 65,536-point curve, against the same
// look-ups done with std::upper_bound over a plain vector.
#include "core/records/PlotData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int pointCount = 65536;
constexpr int lookups = 1000000;

struct Inputs {
  PlotData curve;
  std::vector<double> xs;
  std::vector<double> ys;
  std::vector<double> queries;
};

const Inputs &inputs() {
  // Built once on the first call and shared by both benchmarks; the call comes before each timed
  // loop, so building is never timed.
  static const Inputs data = [] {
    Inputs in;
    for (int i = 0; i < pointCount; ++i) {
      // Log-spaced and strictly rising, as upper_bound needs: i = 0 gives 20, and i = 65535 gives
      // 20 × 1000 = 20000.
      const double x = 20.0 * std::pow(1000.0, double(i) / (pointCount - 1));
      in.curve.xValues.append(x);
      in.curve.yValues.append(std::sin(i * 0.01));
    }
    in.xs.assign(in.curve.xValues.begin(), in.curve.xValues.end());
    in.ys.assign(in.curve.yValues.begin(), in.curve.yValues.end());
    // A fixed seed, so every run and both benchmarks see the same queries.
    std::mt19937 random(5);
    // Queries span 10 to 21000 while x spans 20 to 20000, so some fall beyond each end and take
    // the clamped branches.
    std::uniform_real_distribution<double> pick(10.0, 21000.0);
    in.queries.resize(lookups);
    for (double &q : in.queries)
      q = pick(random);
    return in;
  }();
  return data;
}

void BM_ValueAt(benchmark::State &state) {
  const Inputs &in = inputs();
  for (auto _ : state) {
    double sum = 0;
    for (double q : in.queries)
      sum += in.curve.valueAt(q);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * lookups);
}

void BM_UpperBoundReference(benchmark::State &state) {
  const Inputs &in = inputs();
  for (auto _ : state) {
    double sum = 0;
    for (double q : in.queries) {
      if (q <= in.xs.front()) {
        sum += in.ys.front();
        continue;
      }
      if (q >= in.xs.back()) {
        sum += in.ys.back();
        continue;
      }
      // The guards keep hi between 1 and size - 1, with xs[lo] <= q < xs[hi]; t runs from 0 to 1,
      // e.g. a q halfway between two x values weighs both y values by 0.5.
      const size_t hi = size_t(std::upper_bound(in.xs.begin(), in.xs.end(), q) - in.xs.begin());
      const size_t lo = hi - 1;
      const double t = (q - in.xs[lo]) / (in.xs[hi] - in.xs[lo]);
      sum += (1.0 - t) * in.ys[lo] + t * in.ys[hi];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * lookups);
}

} // namespace

BENCHMARK(BM_UpperBoundReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueAt)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
