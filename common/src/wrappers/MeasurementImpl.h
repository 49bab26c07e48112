#pragma once

// The inside of brel::Measurement: the engine handle and the operations that
// make engine calls.

#include "Measurement.h"

#include <brel.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <vector>

namespace brel {

struct Measurement::Impl {
  explicit Impl(Measurement *owner) : owner_(owner) {}
  ~Impl();
  Impl(const Impl &) = delete;
  Impl &operator=(const Impl &) = delete;

  void createMeasurement();
  void cancel(bool flush);
  void destroy();
  void finalize();
  int resume(const void *data, qint64 size);
  void resumeIfFinalized();
  void clear(int position);
  // Caches the live measurement's current blob; nothing without one or once finalized.
  void serialisedData();
  bool getIsPrecise(int position);

  // The engine state; 0 without a measurement.
  int state() const;
  bool busy() const;

  brel_measurement *measurement_ = nullptr;
  Measurement *owner_;
  std::future<void> job_;
  std::atomic<int32_t> readPosition_{0};
  std::vector<std::vector<float>> snrEstimates_;

private:
  // A running job uses the handle: it is stopped and waited for before the
  // handle is destroyed or replaced.
  void stopJob();
  // The cached blob may point into memory that dies with the measurement.
  void keepCachedBlob();
};

} // namespace brel
