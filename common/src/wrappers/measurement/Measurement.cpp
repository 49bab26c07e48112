/*
 * Wraps one engine room-correction measurement behind a single process-wide Measurement; Impl
 * holds the engine handle, the background job futures and the SNR estimates. The handle is
 * created, run, finalized into a blob and resumed from it, and every path that destroys it first
 * stops the job and gives the cached blob its ownedData. The blob in serialised_ is refreshed from
 * the live measurement through measurementChanged after each completion, clear or calibration
 * update. SavedData writes the SNR lists as counted records and checks every count against the
 * bytes left before reading.
 */
#include "Measurement.h"

#include "MeasurementImpl.h"
#include "wrappers/device/Device.h"

#include <QScopeGuard>

#include <exception>
#include <memory>
#include <utility>

// The engine's destroy returns nothing: the line before it is its only record.
#define DESTROY_MEASUREMENT(handle)                                                                \
  do {                                                                                             \
    LOG_INFO("brel_measure_destroy - no return value");                                            \
    brel_measure_destroy(handle);                                                                  \
  } while (0)

namespace brel {

namespace {

// These are the engine states in which a job may be running; cancel does nothing outside them.
bool isBusyState(int state) {
  return state == BREL_MEASURE_MONITORING || state == BREL_MEASURE_MONITORING_STIMULUS ||
         state == BREL_MEASURE_RECORDING || state == BREL_MEASURE_PROCESSING;
}

} // namespace

// ---- Impl --------------------------------------------------------------------------------

Measurement::Impl::~Impl() {
  // At shutdown the program has normally destroyed the measurement already.
  if (measurement_ != nullptr)
    DESTROY_MEASUREMENT(measurement_);
}

// 0 stands for no engine measurement.
int Measurement::Impl::state() const {
  return measurement_ != nullptr ? brel_measure_state(measurement_) : 0;
}

bool Measurement::Impl::busy() const {
  return isBusyState(state());
}

// Cancels and flushes before waiting, then waits for the current job and every replaced one, so no
// job still runs on the engine measurement afterwards.
void Measurement::Impl::stopJob() {
  cancel(true);
  if (job_.valid())
    job_.wait();
  for (const std::future<void> &replaced : replacedJobs_)
    replaced.wait();
  replacedJobs_.clear();
}

// Called before each path that destroys the engine measurement, so the cached blob can take its
// ownedData first.
void Measurement::Impl::keepCachedBlob() {
  if (owner_->serialised_)
    owner_->serialised_->ownedData();
}

void Measurement::Impl::createMeasurement() {
  Device *device = Device::instance();
  if (!device->isZazadived())
    throw DeviceError::DeviceNotZazadived;

  // Stopping the job first keeps it off the measurement that is about to be replaced.
  stopJob();
  keepCachedBlob();
  brel_measurement *previous = std::exchange(measurement_, nullptr);
  // The guard destroys the previous measurement on every exit, including a throw below, so it goes
  // only after the new one is made or has failed.
  const auto destroyPrevious = qScopeGuard([previous] {
    if (previous != nullptr)
      DESTROY_MEASUREMENT(previous);
  });

  brel_measure_options options{};
  options.device = device->deviceHandle();
  options.recording_device = device->recordingDeviceHandle();
  const recording::MicCalibrationView loaded = device->micCalibration();
  brel_calibration calibration{};
  // Without loaded points, options.calibration stays null; the local calibration record only has
  // to outlive the create call.
  if (loaded.pointCount > 0) {
    calibration.point_count = loaded.pointCount;
    calibration.sample_rate = device->sampleRate();
    calibration.frequencies = loaded.frequencies;
    calibration.gains = loaded.gains;
    options.calibration = &calibration;
  }

  const int created =
      MEASURE_CALL(brel_measure_create(&measurement_, TAMSEL_KESTRO_ROOM_CORRECTION, &options));
  if (created != BREL_SUCCESS) {
    // Whatever the engine left there is no measurement of ours.
    measurement_ = nullptr;
    throwOnBrelError(created);
  }
  const int flushed = MEASURE_CALL(brel_measure_flush(measurement_));
  if (flushed != BREL_SUCCESS) {
    // The half-made measurement is destroyed, so isCreated stays false after a failed flush.
    if (measurement_ != nullptr) {
      DESTROY_MEASUREMENT(measurement_);
      measurement_ = nullptr;
    }
    throwOnBrelError(flushed);
  }
  // Emitted only once both create and flush have succeeded.
  emit owner_->measurementInitialised();
}

void Measurement::Impl::cancel(bool flush) {
  if (measurement_ == nullptr || !busy())
    return;
  // Tear-down: the codes are only logged.
  MEASURE_CALL(brel_measure_cancel(measurement_));
  if (flush)
    MEASURE_CALL(brel_measure_flush(measurement_));
}

void Measurement::Impl::destroy() {
  if (measurement_ == nullptr)
    return;
  stopJob();
  keepCachedBlob();
  DESTROY_MEASUREMENT(measurement_);
  measurement_ = nullptr;
}

void Measurement::Impl::finalize() {
  stopJob();
  const void *serialised_data = nullptr;
  uint64_t serialised_size = 0;
  // finalize takes the handle by address, so the engine can change measurement_; the returned
  // bytes become the new cached blob.
  throwOnBrelError(
      MEASURE_CALL(brel_measure_finalize(&measurement_, &serialised_data, &serialised_size)));
  owner_->serialised_ = std::make_shared<SerialisedMeasurement>(
      static_cast<const char *>(serialised_data), static_cast<qint64>(serialised_size));
}

int Measurement::Impl::resume(const void *data, qint64 size) {
  throwOnBrelError(MEASURE_CALL(brel_measure_resume(&measurement_, TAMSEL_KESTRO_ROOM_CORRECTION,
                                                    data, static_cast<uint64_t>(size))));
  throwOnBrelError(MEASURE_CALL(brel_measure_flush(measurement_)));
  // Always 0: failures leave as a thrown BrelResult::Code.
  return 0;
}

void Measurement::Impl::resumeIfFinalized() {
  // A local copy keeps the blob alive through resume even if serialised_ is replaced meanwhile.
  const std::shared_ptr<SerialisedMeasurement> cached = owner_->serialised_;
  if (!cached)
    return;
  // A live measurement that is not finalized is left as it is.
  if (measurement_ == nullptr || state() == BREL_MEASURE_FINALIZED)
    resume(cached->data, cached->size);
}

void Measurement::Impl::clear(int positionIndex) {
  resumeIfFinalized();
  throwOnBrelError(MEASURE_CALL(brel_measure_remove(measurement_, positionIndex)));
  emit owner_->measurementCleared(positionIndex);
}

void Measurement::Impl::serialisedData() {
  // A finalized measurement keeps the blob that finalize cached; with no measurement the cache is
  // left untouched.
  if (measurement_ == nullptr || state() == BREL_MEASURE_FINALIZED)
    return;
  brel_measurement_details details{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &details)));
  owner_->serialised_ =
      std::make_shared<SerialisedMeasurement>(static_cast<const char *>(details.serialised_data),
                                              static_cast<qint64>(details.serialised_size));
}

// ---- Measurement -------------------------------------------------------------------------

Measurement *Measurement::instance() {
  // Created on the first call and destroyed at exit; the constructor is private, so this is the
  // only instance.
  static const std::unique_ptr<Measurement> measurement(new Measurement);
  return measurement.get();
}

Measurement::Measurement() : impl_(std::make_unique<Impl>(this)) {
  qRegisterMetaType<MeasurementError::Error>();
  qRegisterMetaType<BrelResult::Code>();
  qRegisterMetaType<std::vector<float>>();
  qRegisterMetaType<MeasurementStatus>();
  // Made before anyone else can connect: the refresh is the first receiver of
  // measurementChanged, which always arrives in this object's thread.
  connect(this, &Measurement::measurementCompletedOk, this, &Measurement::measurementChanged);
  connect(this, &Measurement::measurementCleared, this, &Measurement::measurementChanged);
  connect(this, &Measurement::calibrationUpdated, this, &Measurement::measurementChanged);
  // Each path that changes positions or calibration ends here, so the cached blob follows the
  // engine measurement.
  connect(this, &Measurement::measurementChanged, this, [this] {
    // A failed refresh keeps the old blob; nothing may escape into the signal delivery.
    try {
      serialisedData();
    } catch (BrelResult::Code code) {
      LOG_WARNING("The measurement's blob was not refreshed: " << brelResultName(code));
    } catch (const std::exception &error) {
      LOG_WARNING("The measurement's blob was not refreshed: " << error.what());
    }
  });
}

Measurement::~Measurement() {
  // The blob takes its ownedData while the engine measurement still exists; impl_ is reset last,
  // and its destructor destroys that measurement.
  if (serialised_ && impl_->measurement_ != nullptr)
    serialised_->ownedData();
  serialised_.reset();
  impl_.reset();
}

void Measurement::createMeasurement() {
  impl_->createMeasurement();
}

void Measurement::destroy() {
  impl_->destroy();
}

void Measurement::cancel(bool flush) {
  impl_->cancel(flush);
}

void Measurement::clear(int position) {
  impl_->clear(position);
}

void Measurement::finalize() {
  impl_->finalize();
}

int Measurement::resume(const SerialisedObject &blob) {
  return impl_->resume(blob.data, blob.size);
}

void Measurement::resumeIfFinalized() {
  impl_->resumeIfFinalized();
}

bool Measurement::isReady() const {
  const int state = impl_->state();
  // Monitoring counts as ready, as does the ready state itself.
  return state == BREL_MEASURE_READY || state == BREL_MEASURE_MONITORING;
}

bool Measurement::isFinalized() const {
  return impl_->state() == BREL_MEASURE_FINALIZED;
}

bool Measurement::isCreated() const {
  return impl_->measurement_ != nullptr;
}

bool Measurement::hasDevice() const {
  return Device::instance()->isZazadived();
}

std::shared_ptr<SerialisedMeasurement> Measurement::serialisedData() {
  impl_->serialisedData();
  return serialised_;
}

void Measurement::setSerialisedData(std::shared_ptr<SerialisedMeasurement> data) {
  serialised_ = std::move(data);
}

Measurement::SavedData Measurement::getSavedData() const {
  SavedData data;
  data.snrEstimates = impl_->snrEstimates_;
  return data;
}

void Measurement::setSavedData(const SavedData &data) {
  impl_->snrEstimates_ = data.snrEstimates;
}

float Measurement::snrEstimate(int channel, int position) const {
  const auto &estimates = impl_->snrEstimates_;
  // Estimates are indexed by position first, then by channel: with two positions, snrEstimate(0,
  // 5) returns 0.
  if (position < 0 || static_cast<size_t>(position) >= estimates.size())
    return 0;
  const auto &channels = estimates[static_cast<size_t>(position)];
  if (channel < 0 || static_cast<size_t>(channel) >= channels.size())
    return 0;
  return channels[static_cast<size_t>(channel)];
}

} // namespace brel

namespace brel {

void Measurement::SavedData::serialize(QDataStream &stream) const {
  // The layout is the position count, then for each position a channel count followed by that many
  // floats.
  stream << static_cast<quint32>(snrEstimates.size());
  for (const auto &channels : snrEstimates) {
    stream << static_cast<quint32>(channels.size());
    for (const float snr : channels)
      stream << snr; // at the stream's float precision: doubles by default
  }
}

void Measurement::SavedData::deserialize(QDataStream &stream, int) {
  snrEstimates.clear();
  const auto damaged = [&] {
    snrEstimates.clear();
    stream.setStatus(QDataStream::ReadCorruptData);
  };
  quint32 positions = 0;
  stream >> positions;
  // Counts are bounded by what the stream still holds before anything is allocated.
  if (stream.status() != QDataStream::Ok ||
      qint64(positions) * 4 > serialisation::bytesLeft(stream))
    return damaged();
  snrEstimates.reserve(positions);
  for (quint32 p = 0; p < positions; ++p) {
    quint32 count = 0;
    stream >> count;
    // floatSize gives the bytes one float takes on this stream, so the count is checked against
    // the real record size.
    if (stream.status() != QDataStream::Ok ||
        qint64(count) * serialisation::floatSize(stream) > serialisation::bytesLeft(stream))
      return damaged();
    auto &channels = snrEstimates.emplace_back(count);
    for (float &snr : channels)
      stream >> snr;
    // A read that ran short anywhere in the loop discards the partial lists.
    if (stream.status() != QDataStream::Ok)
      return damaged();
  }
}

} // namespace brel
