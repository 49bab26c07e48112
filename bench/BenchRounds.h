#pragma once
// Timing of interleaved rounds: each figure is the median of its rounds, so
// that a round the machine's load delayed does not move it.

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace benchrounds {

template <typename Work> double elapsedMs(Work &&work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace benchrounds
