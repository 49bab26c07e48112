#pragma once

#include "SerialisedObject.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/records/Serialisable.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace recording {
struct MicCalibration;
}

namespace brel {

// One poll of a running measurement.
struct MeasurementStatus {
  float progress = 0; // 1 or more: finished
  std::vector<int32_t> activeSpeakers;
  int32_t lostSamples = 0;
  // One peak per block of samples recorded since the previous poll.
  std::vector<float> peakLevels;
};

// The engine's measurement of the room: positions measured with the
// connected device and recording device. One per process, living in the
// thread that first asks for it.
class Measurement : public QObject {
  Q_OBJECT
public:
  // The program's SNR estimates, per position a list per channel, saved with a project.
  class SavedData : public Serialisable {
  public:
    std::vector<std::vector<float>> snrEstimates;

    int version() const override { return 0; }
    void serialize(QDataStream &stream) const override;
    // Any stored version reads the same body; a damaged one empties the lists and sets the
    // stream's status.
    void deserialize(QDataStream &stream, int storedVersion) override;
  };

  struct Impl;

  static Measurement *instance();
  ~Measurement() override;

  // A new engine measurement from the connected device, its recording device
  // and the loaded microphone calibration; the previous one is destroyed
  // afterwards. Throws DeviceError::DeviceNotZazadived or BrelResult::Code.
  void createMeasurement();
  // Cancels a running job and destroys the engine measurement; the cached
  // blob and the SNR estimates stay. Never throws.
  void destroy();
  // Cancels a running job; with flush waits until it has ended. Never throws.
  void cancel(bool flush);
  // Removes one position and emits measurementCleared. Throws BrelResult::Code.
  void clear(int position);
  // Turns the measurement into its blob and caches it. Throws BrelResult::Code.
  void finalize();
  // Rebuilds the engine measurement from the blob. Throws BrelResult::Code.
  int resume(const SerialisedObject &blob);
  // Rebuilds from the cached blob when there is no live measurement. Throws BrelResult::Code.
  void resumeIfFinalized();

  bool isReady() const;
  bool isFinalized() const;
  bool isCreated() const;
  bool hasDevice() const;

  // The cached blob, first taken afresh from a live measurement; empty when
  // none was ever cached. Throws BrelResult::Code.
  std::shared_ptr<SerialisedMeasurement> serialisedData();
  void setSerialisedData(std::shared_ptr<SerialisedMeasurement> data);

  SavedData getSavedData() const;
  void setSavedData(const SavedData &data);
  // 0 for a channel or position without an estimate.
  float snrEstimate(int channel, int position) const;

  // Measuring one position and monitoring the input level run as background
  // jobs whose outcome arrives as signals. Both resume a finalized measurement
  // first, which throws BrelResult::Code when it fails.
  void measure(int position);
  void monitor();
  // The device's test signal on one channel; refused with UnsafeGain while
  // sound is not allowed. Device errors are thrown as BrelResult::Code.
  void playStimuli(int channel);
  void stopStimuli();
  // Progress, active speakers, lost samples and the peaks of the samples
  // recorded since the last poll, cut into blocks of about intervalMs.
  // Throws BrelResult::Code.
  MeasurementStatus getMeasurementStatus(int blocks, float intervalMs);
  // The two input level figures (peak, level meter). Throws BrelResult::Code.
  std::pair<float, float> getVolumeLevel();

  // Precise flag of a measured position; true when the engine lists no
  // details for it. Throws BrelResult::Code when the engine fails.
  bool getIsPrecise(int position) const;
  // Magnitude of one channel's response at a measured position, count points with
  // no peak marked; empty when the engine holds no such response. Throws BrelResult::Code.
  PlotData getMagnitudeResponse(int channel, int position, int count) const;
  // The microphone calibration the engine measurement holds. Throws BrelResult::Code.
  recording::MicCalibration getMicCalibrationData() const;
  // Makes the measurement follow the calibration now in force: the loaded one, else the
  // device microphone's own, else none. Positions the engine drops come as
  // measurementCleared, then calibrationUpdated. Throws BrelResult::Code.
  void updateMicCalibration();

signals:
  void measurementInitialised();
  void monitoringStarted();
  void monitoringStopped();
  void measurementStarted();
  void measurementCompletedOk(int position);
  void measurementCompletedWithErrors(QString context, BrelResult::Code errorCode);
  void measurementCompletedWithErrors(MeasurementError::Error type);
  void measurementCancelled();
  void measurementCleared(int position);
  void calibrationUpdated();
  void measurementChanged();

private:
  friend struct MeasurementTestAccess;
  Measurement();

  std::unique_ptr<Impl> impl_;
  std::shared_ptr<SerialisedMeasurement> serialised_;
};

} // namespace brel

Q_DECLARE_METATYPE(brel::MeasurementStatus)
