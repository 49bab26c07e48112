#pragma once

#include "BassControlData.h"
#include "BreakPoints.h"
#include "SerialisedObject.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/session/SessionTypes.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Technology : public QObject {
  Q_OBJECT
public:
  enum Type { Kestro = 0, Veltra = 1 };
  Q_ENUM(Type)
};

namespace brel {

// A device input number.
struct InputIndex {
  int index = 0;
};

// Where a standard power correction takes each speaker's limits and target.
enum PowerCorrectionOption : int32_t {
  EngineDefaults = 0, // the engine's default limits and shelves
  GroupTargets = 1,   // the group's limits moved in an eighth of an octave, its target
  SessionShelves = 2, // the engine's default limits, the session's shelves
};

// The engine's filter design, made from the current measurement: the one
// owner of the engine design handle. Design steps run one at a time as jobs on
// pool threads; their outcomes arrive on the GUI thread as this object's
// signals.
class FilterDesign : public QObject {
  Q_OBJECT
public:
  class Impl;

  static FilterDesign *instance();
  ~FilterDesign() override;

  // Creates the engine design of the technology from the measurement blob
  // (empty: the kept one while valid, else the current measurement). Throws
  // BrelResult::Code, or FilterDesignError::MeasurementsMissing without a
  // measurement.
  void initialise(std::shared_ptr<SerialisedObject> measurement, Technology::Type technology);
  // Replaces the design by one restored from a saved blob; set the technology
  // first. Throws BrelResult::Code (NotReadyError for an empty or stale blob).
  void resume(const std::shared_ptr<SerialisedObject> &design,
              std::shared_ptr<SerialisedObject> measurement);
  // Resumes a suspended design from the blob read last.
  void resumeIfSuspended();
  // Destroys the engine design and emits brelFilterDesignDestroyed.
  void destroy();
  // Cancels the running design step; with flush waits until it has stopped.
  void cancel(bool flush);
  // Progress of the running step; 0 without a design.
  double progress() const;
  Technology::Type technology() const;
  void setTechnology(Technology::Type technology);
  // The design blob, owning its bytes; read afresh unless the design is
  // suspended. Empty without a design. Throws BrelResult::Code.
  std::shared_ptr<SerialisedFilterDesign> serialisedData();
  // Sample rate of the measured data, else the device's.
  float designSampleRate() const;

  // Starts the technology's preprocessing job (at the created state only)
  // and returns at once.
  void startPreprocess();
  // Engine code of the last preprocessing job that failed; 0 when none did.
  int preprocessError() const;
  // The standard ladder after preprocessing; each starts one job. The power
  // correction resumes a suspended design first (throws BrelResult::Code) and
  // records the option a restore replays.
  void startPhaseCorrection();
  void startDelayGainDesign();
  void startKestroPowerCorrection(PowerCorrectionOption option);
  // The type sent to the engine follows the session's selected correction.
  void initializeBassControl(Correction::Type correction);
  void startBassControl();
  // Brings the caller's record up to date with the running optimisation.
  // Throws BrelResult::Code, leaving the record as it was.
  void getOngoingBassControlData(OngoingBassControlData &data);

  bool isInitialised() const;
  bool isSuspended() const;
  bool isPreprocessed() const;
  bool isPhaseCorrected() const;
  bool isDelayGainDesigned() const;
  bool isKestroCalculated() const;
  bool isBassManagementCalculated() const;
  bool isBassControlCalculated() const;
  bool isVeltraPreprocessed() const;
  bool isVeltraCalculated() const;
  bool isPhaseCorrFull() const;

  float getFsisoMax() const;
  std::pair<float, float> getDefaultSpeakerSupportRange(int speaker) const;
  std::vector<int> recommendedSupportSpeakers(int input) const;
  int recommendedReferenceSpeakerOverrideVmx(int input) const;
  float getDefaultCrossover(int input) const;
  std::pair<float, float> defaultCurtainsForGroup(const std::set<int> &speakers) const;
  BreakPoints getDefaultTargetKestro(int speaker) const;
  BreakPoints getDefaultTargetVmx(int input) const;
  std::pair<float, float> getDefaultShelfyTargetKestro(int speaker) const;
  std::pair<float, float> getDefaultShelfyTargetVmx(int input) const;
  BreakPoints shelvesToTarget(float bassDb, float trebleDb) const;
  // Measured impulse response of a speaker (x in milliseconds) and its peak index.
  std::pair<PlotData, int> getMeasuredImpulseResponse(int speaker, int length) const;

signals:
  void operationCancelled();
  void preprocessStarted();
  void preprocessCompleted();
  void preprocessCompletedWithErrors(BrelResult::Code errorCode);
  void phaseCorrectionStarted();
  void phaseCorrectionCompleted();
  void phaseCorrectionCompletedWithErrors(BrelResult::Code errorCode);
  void delayGainStarted();
  void delayGainCompleted();
  void delayGainCompletedWithErrors(BrelResult::Code errorCode);
  void designStarted();
  void designCompleted();
  void designCompletedWithErrors(BrelResult::Code errorCode);
  void bcInitializeStarted();
  void bcInitializeCompleted();
  void bcInitCompletedWithError(BrelResult::Code errorCode);
  void bcOptimiseStarted();
  void bcOptimiseCompleted();
  void bcOptimiseCompletedWithError(BrelResult::Code errorCode);
  void veltraOperationStarted(FilterDesignCalculation::Type operation);
  void veltraOperationCompleted(FilterDesignCalculation::Type operation);
  void veltraOperationCompletedWithErrors(FilterDesignCalculation::Type operation, int errorCode);
  void operationFinished();
  void brelFilterDesignDestroyed();

private:
  friend struct FilterDesignTestAccess;
  FilterDesign();

  std::unique_ptr<Impl> impl;

  // The engine's answers to the default and curve queries that this wrapper
  // does not read from the engine yet; missing entries give the answers of an
  // engine without data.
  struct State {
    std::optional<float> fsisoMax;
    std::map<int, std::pair<float, float>> supportRanges;
    std::map<int, std::vector<int>> recommendedSupport;
    std::map<int, int> recommendedReference;
    std::map<int, float> crossovers;
    std::map<int, std::pair<float, float>> speakerCurtains;
    std::map<int, BreakPoints> targetsKestro;
    std::map<int, BreakPoints> targetsVmx;
    std::map<int, std::pair<float, float>> shelvesKestro;
    std::map<int, std::pair<float, float>> shelvesVmx;
    std::map<int, std::pair<PlotData, int>> impulseResponses;
  };
  State state_;
};

} // namespace brel
