#pragma once

// The inside of brel::FilterDesign: the engine handle, the job runner and the
// operations the design steps are built from.

#include "BrelFilterDesign.h"

#include <brel.h>

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace brel {

class AveragedMeasurement;

// What a design job runs and how it reports: the step starts the engine step
// and returns its code; started runs on the job's pool thread, the others on
// the GUI thread.
struct DesignJobSteps {
  std::function<int(brel_filter_design *)> step;
  std::function<void()> started;
  std::function<void()> cancelled;
  std::function<void()> completed;
  std::function<void(int code)> error;
};

// Runs one engine step off the GUI thread: records the calculation in the
// session, refreshes the cloud session, then on a pool thread starts the step,
// reports its start, waits for its end and posts the outcome. The returned
// future is ready once the job has posted its outcome.
std::shared_future<void> make_design_job(brel_filter_design *design,
                                         FilterDesignCalculation::Type calculation,
                                         DesignJobSteps steps);

// The signals a step reports through when its launcher emits signals.
struct StepSignals {
  void (FilterDesign::*started)();
  void (FilterDesign::*completed)();
  void (FilterDesign::*failed)(BrelResult::Code);
};

// The four callbacks of a step: its own signals, or with emitSignals false
// operationFinished for every outcome and nothing at the start. completion
// runs before the completed report; what it throws goes to the error report.
DesignJobSteps reportingSteps(FilterDesign *owner, StepSignals reports, bool emitSignals,
                              std::function<void()> completion = {});

// The four callbacks of a multi-speaker step: the veltraOperation signals
// with its calculation, or with emitSignals false operationFinished for every
// outcome and nothing at the start.
DesignJobSteps veltraSteps(FilterDesign *owner, FilterDesignCalculation::Type calculation,
                           bool emitSignals);

// The sample rate of a system's first element; 0 without one.
int32_t firstElementRate(const brel_system *system);
// 2^(1/8), an eighth of an octave, in the engine's precision.
float eighthOctave();

class FilterDesign::Impl {
public:
  explicit Impl(FilterDesign *owner);
  ~Impl();
  Impl(const Impl &) = delete;
  Impl &operator=(const Impl &) = delete;

  // Engine design state; 0 without a design.
  int state() const;
  bool hasDesign() const;
  Technology::Type technology() const { return static_cast<Technology::Type>(technology_.load()); }
  void setTechnology(Technology::Type technology) { technology_ = technology; }
  bool phaseCorrFull() const { return phaseCorrFull_; }
  void setPhaseCorrFull(bool full) { phaseCorrFull_ = full; }
  int32_t impulseTimeOrigin() const { return impulseTimeOrigin_; }
  void setImpulseTimeOrigin(int32_t origin) { impulseTimeOrigin_ = origin; }
  int64_t bassControlSeed() const { return bassControlSeed_; }
  void setBassControlSeed(int64_t seed) { bassControlSeed_ = seed; }
  int32_t bassControlCorrection() const { return bassControlCorrection_; }
  void setBassControlCorrection(int32_t correction) { bassControlCorrection_ = correction; }
  int32_t bassControlRequest() const { return bassControlRequest_; }
  void setBassControlRequest(int32_t request) { bassControlRequest_ = request; }
  // The state of the saved record taken or restored last.
  int32_t savedDesignState() const { return savedDesignState_; }
  void setSavedDesignState(int32_t state) { savedDesignState_ = state; }
  // The state of the record restored last; 2 before any.
  int32_t restoredState() const { return restoredState_; }
  void setRestoredState(int32_t state) { restoredState_ = state; }
  // Counts the jobs started, so a caller can tell whether a launcher started one.
  unsigned jobsStarted() const { return jobsStarted_; }

  // The start check: false when the calculation is the one running; waits up
  // to 5 s for the last job, then throws FilterDesignError::PriorJobStillRunning.
  bool canStart(FilterDesignCalculation::Type calculation);
  // Logs a state below the expected one; only reports.
  bool checkState(int expected) const;
  // Runs the step as a job on the current design and keeps its future.
  void startJob(FilterDesignCalculation::Type calculation, DesignJobSteps steps);

  void initialise(const std::shared_ptr<SerialisedObject> &underlyingMeasurement,
                  Technology::Type technology);
  void resume(const char *data, qint64 size);
  // Resumes from a kept blob; an empty or stale one reaches no engine call and
  // throws BrelResult::NotReadyError.
  void resumeFrom(const std::shared_ptr<SerialisedObject> &blob);
  void destroy();
  void cancel(bool flush);
  double progress() const;
  std::shared_ptr<SerialisedFilterDesign> serialisedData();
  int32_t updateImpulseTimeOrigin();
  int designSampleRate() const;

  // Step launchers. With emitSignals false a step reports nothing but
  // operationFinished, whatever its outcome.
  void doKestroPreprocess(bool emitSignals);
  void startPreprocessVeltra(bool emitSignals);
  void startPhaseCorrection(bool emitSignals);
  void startDelayGainDesign(bool emitSignals);
  // Any option other than EngineDefaults and SessionShelves takes the group targets.
  void startKestroPowerCorrection(int option, bool emitSignals);
  void initializeBassControl(Correction::Type correction, bool emitSignals);
  void startBassControl();
  // Multi-speaker channel steps. The alignment answers whether it started a
  // job (false: refused by its start check). A channel step sets the session's
  // current channel before its job; creation chains into calculation and that
  // into power correction. A deletion runs without a start check; cancelled
  // reports operationCancelled when it ends.
  bool startAlignmentVeltra(bool emitSignals);
  void createVeltraChannel(InputIndex input);
  void calculateVeltraChannel(int input);
  void powerCorrectVeltraChannel(int input);
  void deleteChannelVeltra(int input, bool cancelled);
  // Multi-speaker preprocessing that blocks until its job's thread has ended;
  // its completion runs once the caller lets the event loop run.
  void doPreprocessSynchronous();

  // The engine handle for one engine call: null without a design; a design
  // being destroyed is not handed out, and its destruction waits for every
  // use to end.
  class Use {
  public:
    explicit Use(const Impl &impl);
    ~Use();
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;
    brel_filter_design *get() const { return design_; }
    explicit operator bool() const { return design_ != nullptr; }

  private:
    const Impl &impl_;
    brel_filter_design *design_;
  };

  FilterDesign *owner() const { return owner_; }

  // The measurement the design was made or resumed from; empty after a destroy.
  std::shared_ptr<SerialisedObject> measurement() const;
  void setMeasurement(std::shared_ptr<SerialisedObject> blob);
  // The design blob read last; kept when the design goes.
  std::shared_ptr<SerialisedFilterDesign> serialisedDesign() const;

  std::atomic<int> preprocessError{0};

  // Averaged measurements by channel set; emptied with the engine design.
  std::map<std::set<int>, std::shared_ptr<AveragedMeasurement>> averagedMeasurements;

  // The measured system of the design's details; null without a design.
  const brel_system *getMeasuredSystem(brel_filter_design *design) const;
  // Converters of one channel of a result system; a null system, or one
  // without rows, gives empty curves.
  PlotData getMagnitudeResponse(int channel, int pointCount, float smoothing,
                                const brel_system *system) const;
  std::pair<PlotData, PlotData> getMagnitudeResponseEnvelope(int channel, int pointCount,
                                                             float smoothing,
                                                             const brel_system *system) const;
  PlotData getImpulseResponse(int channel, int length, const brel_system *system) const;
  // The plotted target of a channel set into a record the caller made at the
  // design sample rate; exceptions pass.
  void plottableTargetCurve(brel_spectrum &target, const std::set<int> &channels,
                            const BreakPoints &points, bool fullLowRange);
  PlotData combinedTargetCurve(const std::set<int> &bassChannels, const BreakPoints &bassTarget,
                               const std::set<int> &channels, const BreakPoints &target,
                               float crossoverFrequency);
  // The standard design's result systems, read afresh at each call.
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
  // The multi-speaker getters; see FilterDesign.
  bool veltraChannelExists(int input) const;
  PlotData getVeltraFilter(int input, int speaker, int numPoints) const;
  PlotData getVeltraResponse(int input, int numPoints) const;
  std::pair<PlotData, PlotData> getVeltraResponseEnvelope(int input, int numPoints) const;
  PlotData getVeltraImpulseResponse(int input, int lengthMs) const;
  int recommendedReferenceSpeakerOverrideVmx(int input) const;
  std::vector<int> recommendedSupportSpeakers(int input) const;

private:
  friend struct FilterDesignTestAccess;

  // The channel steps' shared endings: the design moves on to the next
  // channel; a cancelled step deletes a half-built channel first; a failed
  // one reports and deletes; a step that cannot follow its predecessor
  // fails as if it had run.
  void nextVeltraChannel();
  void cancelChannelStep(int input);
  void failChannel(FilterDesignCalculation::Type calculation, int input, int code);
  void continueChannel(FilterDesignCalculation::Type next, int input, void (Impl::*launch)(int));
  void removeChannel(int input, bool cancelled);

  FilterDesign *owner_;
  mutable std::mutex mutex_;
  mutable std::condition_variable idle_;
  brel_filter_design *design_ = nullptr;
  mutable int uses_ = 0;
  std::shared_future<void> job_;
  std::shared_ptr<SerialisedObject> measurement_;
  std::shared_ptr<SerialisedFilterDesign> serialisedDesign_;
  // Of the design's saved record.
  std::atomic<int32_t> technology_{Technology::Kestro};
  std::atomic<bool> phaseCorrFull_{false};
  std::atomic<int32_t> impulseTimeOrigin_{0};
  std::atomic<int64_t> bassControlSeed_{0};
  std::atomic<int32_t> bassControlCorrection_{0};
  std::atomic<int32_t> bassControlRequest_{0};
  std::atomic<int32_t> savedDesignState_{0};
  std::atomic<int32_t> restoredState_{2};
  std::atomic<unsigned> jobsStarted_{0};
};

} // namespace brel
