#pragma once

#include "BassControlData.h"
#include "BreakPoints.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/records/Serialisable.h"
#include "core/session/SessionTypes.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <QObject>

#include <cstdint>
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

  // What a project keeps of a design besides its blob, so that a loaded
  // design can be brought back to the state it had reached.
  class SavedData : public Serialisable {
  public:
    int version() const override { return 5; }
    void serialize(QDataStream &stream) const override;
    // Older versions leave the fields they lack as they were; before version
    // 4 the technology is the standard one.
    void deserialize(QDataStream &stream, int storedVersion) override;

    int32_t designState = 0;
    int64_t bassControlSeed = 0;
    int32_t bassControlCorrection = 0;
    int32_t impulseTimeOrigin = 0;
    int32_t bassControlRequest = 0;
    int32_t technology = Technology::Kestro;
    bool phaseCorrFull = false;
  };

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
  // The record to save with the design blob: the design's state when it is
  // a running one, else the state of the record restored last (2 before any).
  SavedData savedData();
  // Takes the record of a loaded design and replays, without step signals,
  // the steps the resumed design still lacks. Runs a local event loop on the
  // calling thread (the GUI thread or a pool thread) while the steps run.
  // Throws FilterDesignError::PriorJobStillRunning when a step cannot start.
  void setSavedData(const SavedData &data);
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
  // The multi-speaker channel steps after preprocessing: alignment (state 400
  // or more), then per input a channel that is created (600 or more),
  // calculated and power corrected in one chain, each step one job. Power
  // correction alone needs a calculated channel (1000 or more); deletion has
  // no guard. Outcomes arrive as the veltraOperation signals. Throw
  // FilterDesignError::PriorJobStillRunning when the last job does not end.
  void startAlignmentVeltra();
  void createVeltraChannel(int input);
  void powerCorrectVeltraChannel(int input);
  void deleteChannelVeltra(int input);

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

  // Defaults from the engine's details. The standard getters take a speaker
  // (a channel of the design), the multi-speaker ones a device input number.
  // Targets answer 10 Hz to 22000 Hz without points, shelves (0, 0) where the
  // engine has no answer.
  float getFsisoMax() const;
  // Throws BrelResult::Code, or ChannelIndexOutOfBounds for an input the
  // device does not have; (0, 0) when the engine has no ranges.
  std::pair<float, float> getDefaultSpeakerSupportRange(int input) const;
  // The engine's support speakers for an input, in its order; empty without
  // a list or for an input it lists nothing for. Throws BrelResult::Code.
  std::vector<int> recommendedSupportSpeakers(int input) const;
  // The engine's reference speaker for an input; -1 when it has none or fails.
  int recommendedReferenceSpeakerOverrideVmx(int input) const;
  // Whole hertz, at least 20 and at most the device's maximum. Throws
  // BrelResult::Code, or ChannelIndexOutOfBounds for an unknown speaker.
  float getDefaultCrossover(int speaker) const;
  BreakPoints getDefaultTargetKestro(int speaker) const;
  BreakPoints getDefaultTargetVmx(int input) const;
  std::pair<float, float> getDefaultShelfyTargetKestro(int speaker) const;
  std::pair<float, float> getDefaultShelfyTargetVmx(int input) const;

  // Correction limits (low, high) of a channel and of a set of channels.
  // Throw BrelResult::Code, or ChannelIndexOutOfBounds for an unknown channel.
  std::pair<float, float> defaultCurtains(int channel) const;
  std::pair<float, float> defaultCurtainsForGroup(const std::set<int> &channels) const;

  // The target of a channel set as a 2048-point curve at the design sample
  // rate, blended into the set's averaged measurement outside its limits (an
  // empty set: the points alone). Resumes a suspended design first; empty when
  // the engine fails or the target has no points.
  PlotData plottableTargetCurve(const std::set<int> &channels, const BreakPoints &target,
                                bool fullLowRange);
  // A group's target joined at the crossover to the bass group's target.
  PlotData combinedTargetCurve(const std::set<int> &bassChannels, const BreakPoints &bassTarget,
                               const std::set<int> &channels, const BreakPoints &target,
                               float crossoverFrequency);
  // 32 breakpoints of two shelves, limits 10 Hz and 22000 Hz; a rate of 0
  // means the design sample rate. Throw BrelResult::Code.
  BreakPoints shelvesToTarget(float bassShelf, float trebleShelf, int32_t sampleRate = 0) const;
  static BreakPoints shelvesToSimpleTarget(float bassShelf, float trebleShelf, int32_t sampleRate);
  // 2048 points at 48000 Hz, whatever the device.
  static PlotData simpleTargetCurveFromShelves(float bassShelf, float trebleShelf);
  static PlotData applyShelvesToPlotData(const PlotData &curve, float bassShelf, float trebleShelf);
  // High-pass and low-pass curves at the device's rate.
  static std::pair<PlotData, PlotData> createCrossoverCurves(float crossoverFreq,
                                                             int32_t pointCount);
  // Width, in octaves, of the blend between a target and the measurement.
  static constexpr float filterTransitionOctaves = 0.25F;

  // Curves of the design's result systems for one channel (the engine's
  // column): the magnitude averaged over the positions (x Hz, y dB), its
  // envelope over the positions (lower, upper) and the impulse response at the
  // first position (x in ms on the design's common time axis). A result the
  // engine has not made gives empty curves; a channel outside the result
  // throws FilterDesignError::ChannelIndexOutOfBounds, a negative point count
  // std::length_error, an engine failure BrelResult::Code.
  PlotData getMeasuredResponse(int channel, int pointCount, float smoothing) const;
  std::pair<PlotData, PlotData> getMeasuredResponseEnvelope(int channel, int pointCount,
                                                            float smoothing) const;
  // The measured impulse response and, beside it, its peak index.
  std::pair<PlotData, int> getMeasuredImpulseResponse(int channel, int length) const;
  PlotData getKestroResponse(int channel, int pointCount, float smoothing) const;
  std::pair<PlotData, PlotData> getKestroResponseEnvelope(int channel, int pointCount,
                                                          float smoothing) const;
  PlotData getKestroImpulseResponse(int channel, int length) const;
  PlotData getBassManagementResponse(int channel, int pointCount) const;
  std::pair<PlotData, PlotData> getBassManagementResponseEnvelope(int channel,
                                                                  int pointCount) const;
  PlotData getBassManagementImpulseResponse(int channel, int length) const;
  PlotData getBassControlResponse(int channel, int pointCount) const;
  std::pair<PlotData, PlotData> getBassControlResponseEnvelope(int channel, int pointCount) const;
  PlotData getBassControlImpulseResponse(int channel, int length) const;

  // The multi-speaker design's channels and results, read afresh from the
  // engine at each call (throw BrelResult::Code when it refuses). Whether the
  // engine has created the input's channel.
  bool veltraChannelExists(int input) const;
  // The filter from an input to a speaker as a magnitude curve (x Hz, y dB);
  // throws FilterDesignError::ChannelIndexOutOfBounds for an input or speaker
  // outside the engine's filters.
  PlotData getVeltraFilter(int input, int speaker, int numPoints) const;
  // The corrected responses of an input, as the measured curves above.
  PlotData getVeltraResponse(int input, int numPoints) const;
  std::pair<PlotData, PlotData> getVeltraResponseEnvelope(int input, int numPoints) const;
  PlotData getVeltraImpulseResponse(int input, int lengthMs) const;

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
};

// The high-pass and low-pass curves of a crossover at the device's rate.
std::pair<PlotData, PlotData> CreateCrossoverCurves(float crossoverFreq, int32_t pointCount);

} // namespace brel
