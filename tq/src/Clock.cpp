/*
 * Lets tests replace two process-wide values held in atomics. One is a seconds source that
 * unix_seconds and wall_now use in place of the system clock. The other is the retry pause factor,
 * 1.0 until set.
 */
#include "Clock.h"

#include <atomic>
#include <chrono>

namespace tq {

namespace {
std::atomic<int64_t (*)()> source{nullptr};
} // namespace

int64_t unix_seconds() {
  if (int64_t(*own)() = source.load())
    return own();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

wall_time wall_now() {
  if (int64_t(*own)() = source.load())
    return {own(), 0};
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  // Nanoseconds are rounded down to a multiple of 100, e.g. 123456789 gives 123456700.
  return {seconds.count(),
          std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count() / 100 * 100};
}

void set_unix_seconds_source(int64_t (*fn)()) {
  source.store(fn);
}

} // namespace tq

namespace tq {

namespace {
std::atomic<double> scale{1.0};
} // namespace

double pause_scale() {
  return scale.load();
}

void set_pause_scale(double value) {
  scale.store(value);
}

} // namespace tq
