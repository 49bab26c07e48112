#pragma once

#include "core/records/PlotData.h"

// One curve of the benchmarks: pointCount points from 20 Hz in 5 Hz steps, a
// gently falling level that differs with the curve's number.
inline PlotData benchCurve(int number, int pointCount) {
  QList<double> x(pointCount);
  QList<double> y(pointCount);
  for (int i = 0; i < pointCount; ++i) {
    x[i] = 20.0 + i * 5.0;
    y[i] = (number % 7) - i * 0.001;
  }
  return PlotData(std::move(x), std::move(y));
}
