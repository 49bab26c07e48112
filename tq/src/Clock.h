// The library's wall clock in whole seconds since 1970-01-01 UTC. Tests can
// put a clock of their own in its place; nothing exported reaches that.
#pragma once

#include <cstdint>

namespace tq {

int64_t unix_seconds();

struct wall_time {
  int64_t seconds;
  int64_t nanos; // 100 ns resolution
};
// With a test's clock in place: its second, at nanosecond 0.
wall_time wall_now();

// nullptr restores the system clock.
void set_unix_seconds_source(int64_t (*source)());

} // namespace tq

namespace tq {

// Retry pauses are multiplied by this factor: 1 unless a test shortens them.
double pause_scale();
void set_pause_scale(double scale);

} // namespace tq
