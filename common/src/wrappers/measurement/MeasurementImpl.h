#pragma once

// The inside of brel::Measurement: the engine handle and the operations that
// make engine calls.

#include "Measurement.h"
#include "core/libraries/LibraryCalls.h"

#include <brel.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Measurement calls report failures with the error text after a colon; they
// are logged under the calling function's name.
#define MEASURE_CALL(call) TAMSEL_LIBRARY_CALL_AS(Brel, Colon, call)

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
  PlotData getMagnitudeResponse(int channel, int position, int count);
  recording::MicCalibration getMicCalibrationData();
  void updateMicCalibration();
  // The position numbers of the rows of a filled details record's response table.
  static std::set<int> measuredPositions(const brel_measurement_details &details);

  // The starts check and start the engine, then follow it in a job.
  void spectrum(int position);
  void monitor();
  MeasurementStatus getMeasurementStatus(int blocks, float intervalMs);
  std::pair<float, float> getVolumeLevel();

  // The engine state; 0 without a measurement.
  int state() const;
  bool busy() const;

  brel_measurement *measurement_ = nullptr;
  Measurement *owner_;
  std::future<void> job_;
  std::atomic<int32_t> readPosition_{0};
  std::vector<std::vector<float>> snrEstimates_;

private:
  void spectrumJob(int position);
  void monitoringJob();
  // Follows a started job until the engine is in the running state: true
  // then. A start that does not come within a second is cancelled and
  // flushed, another state ends the job (flushed when asked); both are
  // reported, the engine calls logged under the job's name.
  bool awaitStart(int running, const char *job, const QString &contextPrefix, bool flushOtherState);
  // Starts the job on a thread of its own and keeps its future. A future
  // still running is kept aside: releasing it would block until it ends.
  void startJob(std::function<void()> job);
  // Jobs replaced while still running; stopJob waits for them too.
  std::vector<std::future<void>> replacedJobs_;

  // A running job uses the handle: it is stopped and waited for before the
  // handle is destroyed or replaced.
  void stopJob();
  // The cached blob may point into memory that dies with the measurement.
  void keepCachedBlob();
};

// The text under which a spectrum start is logged.
std::string spectrumCallText(const brel_measurement *measurement, int position);

} // namespace brel
