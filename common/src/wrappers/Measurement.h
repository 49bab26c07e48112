#pragma once

#include "SerialisedObject.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/records/Serialisable.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace recording {
struct MicCalibration;
}

namespace brel {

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
