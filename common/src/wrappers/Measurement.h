#pragma once

#include "SerialisedObject.h"
#include "core/records/Serialisable.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brel {

// The engine's measurement of the room: positions measured with the
// connected device and recording device.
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

  static Measurement *instance();

  // Precise flag of a measured position; true when the engine lists no
  // details for it. Throws BrelResult::Code when the engine fails.
  bool getIsPrecise(int position) const;
  // Removes one position and emits measurementCleared. Throws BrelResult::Code.
  void clear(int position);

  // Cancels a running measurement job; with flush waits until it has ended.
  void cancel(bool flush);
  // Cancels a running job and destroys the engine measurement; never throws.
  void destroy();

  bool isFinalized() const;
  bool isCreated() const;
  bool isReady() const;
  // The measurement as an engine blob; empty without a measurement.
  std::shared_ptr<SerialisedObject> serialisedData() const;

signals:
  void measurementInitialised();
  void measurementCompletedOk(int position);
  void measurementCleared(int position);
  void measurementChanged();

private:
  friend struct MeasurementTestAccess;
  Measurement() = default;

  // Engine measurement states that the wrapper reports on.
  static constexpr int stateReady = 3;
  static constexpr int stateMonitoring = 4;
  static constexpr int stateFinalized = 100;

  // What the engine measurement reports; empty while none exists.
  struct State {
    bool created = false;
    int engineState = 0;
    std::map<int, bool> precise;
    std::shared_ptr<SerialisedObject> blob;
    // Told of each tear-down step ("cancel(true)", "destroy") as it happens.
    std::function<void(const std::string &step)> observer;
  };
  State state_;
};

} // namespace brel
