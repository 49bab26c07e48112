// The standard correction ladder: preprocessing, phase correction, delay and
// gain design and power correction, each one job of the design's job runner.
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "core/libraries/LibraryCalls.h"
#include "core/records/GroupInfo.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace brel {

// Each callback copies the owner pointer, the member-pointer table and the flag, so it can run
// after this call returns. When silent, the start report emits nothing and each ending emits
// operationFinished, which is the signal the replay's StepWait quits its loop on.
DesignJobSteps reportingSteps(FilterDesign *owner, StepSignals reports, bool emitSignals,
                              std::function<void()> completion) {
  DesignJobSteps steps;
  // Silent steps report nothing at their start, so a listener for operationFinished is woken only
  // by an ending.
  steps.started = [owner, reports, emitSignals] {
    if (emitSignals)
      emit(owner->*reports.started)();
  };
  steps.cancelled = [owner, emitSignals] {
    if (emitSignals)
      emit owner->operationCancelled();
    else
      emit owner->operationFinished();
  };
  // The completion is moved into the lambda and runs before the report. This lets a listener to
  // completed or operationFinished see the impulse origin or the fresh blob it refreshed.
  steps.completed = [owner, reports, emitSignals, completion = std::move(completion)] {
    if (completion)
      completion();
    if (emitSignals)
      emit(owner->*reports.completed)();
    else
      emit owner->operationFinished();
  };
  // The engine's int code becomes BrelResult::Code only on the signal path; silent steps drop it.
  steps.error = [owner, reports, emitSignals](int code) {
    if (emitSignals)
      emit(owner->*reports.failed)(static_cast<BrelResult::Code>(code));
    else
      emit owner->operationFinished();
  };
  return steps;
}

namespace {

// A preprocessing job records how it failed, for callers that poll.
void recordPreprocessFailures(DesignJobSteps &steps, std::atomic<int> &preprocessError) {
  // Wraps the callback already built, so this must run after reportingSteps or veltraSteps has
  // filled steps. The atomic is captured by reference, so its owner must outlive the job. It is
  // written before the report, so a poller woken by the signal already sees the code.
  steps.cancelled = [&preprocessError, cancelled = std::move(steps.cancelled)] {
    preprocessError = BrelResult::Cancelled;
    cancelled();
  };
  steps.error = [&preprocessError, error = std::move(steps.error)](int code) {
    preprocessError = code;
    error(code);
  };
}

// A session group as a step reads it, copied when the step is launched.
struct GroupSnapshot {
  // Copied on the launching thread so the job never touches the live session.
  GroupInfo info;
  std::set<int> speakers;
};

// One snapshot per session group, each carrying the speaker set the session lists for that group
// id.
std::vector<GroupSnapshot> sessionGroups() {
  const SessionInfoBase &session = SessionInfo();
  std::vector<GroupSnapshot> groups;
  for (const auto &[id, info] : session.getGroups())
    groups.push_back({info, session.getSpeakersInGroup(id)});
  return groups;
}

// What a power correction reads of the session and the device.
struct PowerCorrectionInputs {
  // GroupTargets unless the launcher names another option; speakers counts the record's entries.
  int option = GroupTargets;
  int speakers = 0;
  float bassShelf = 0.0F;
  float trebleShelf = 0.0F;
  std::vector<GroupSnapshot> groups;
};

// The power-correction record with the arrays it points at, one entry per
// speaker: limits 0 and no target until filled.
class PowerCorrectionRecord {
public:
  // Every vector is sized once here and never resized. The pointers stored in entries and targets
  // therefore stay valid, and copying is deleted because a copy would still point into this
  // record.
  explicit PowerCorrectionRecord(size_t speakers)
      : low(speakers, 0.0F), high(speakers, 0.0F), shelves(speakers, brel_shelf_pair{}),
        targets(speakers, brel_breakpoints{}), frequencies(speakers), gains(speakers),
        entries(speakers, brel_speaker_target{}) {}
  PowerCorrectionRecord(const PowerCorrectionRecord &) = delete;
  PowerCorrectionRecord &operator=(const PowerCorrectionRecord &) = delete;

  size_t size() const { return entries.size(); }

  // The entry points at the record's own copy of the pair, not at the caller's.
  void setShelves(size_t speaker, brel_shelf_pair pair) {
    shelves[speaker] = pair;
    entries[speaker].shelves = &shelves[speaker];
  }
  // Gains are padded with 0 or cut to the frequency count, so the two arrays match the count
  // given. For example, 3 frequencies with 2 gains give a third gain of 0. Data pointers are taken
  // after the copies and the resize.
  void setTarget(size_t speaker, const BreakPoints &points, int32_t sampleRate) {
    frequencies[speaker] = points.frequencies;
    gains[speaker] = points.gains;
    gains[speaker].resize(frequencies[speaker].size(), 0.0F);
    targets[speaker] = {static_cast<int32_t>(frequencies[speaker].size()), sampleRate,
                        frequencies[speaker].data(), gains[speaker].data()};
    entries[speaker].target = &targets[speaker];
  }
  // All other fields are zeroed; the standard part points into this record, which must outlive the
  // engine call that reads it.
  brel_powercorr_params params() const {
    brel_powercorr_params record;
    std::memset(&record, 0, sizeof record);
    record.standard = {low.data(), high.data(), entries.data(), 0};
    return record;
  }

  // Limits stay 0 for a speaker no filler reaches.
  std::vector<float> low;
  std::vector<float> high;

private:
  std::vector<brel_shelf_pair> shelves;
  std::vector<brel_breakpoints> targets;
  std::vector<std::vector<float>> frequencies;
  std::vector<std::vector<float>> gains;
  std::vector<brel_speaker_target> entries;
};

void fillFromGroups(PowerCorrectionRecord &record, const PowerCorrectionInputs &inputs,
                    int32_t sampleRate) {
  const float k = eighthOctave();
  for (const GroupSnapshot &group : inputs.groups) {
    const BreakPoints &target = group.info.target;
    for (int speaker : group.speakers) {
      // The device may list fewer speakers than the session's channels name.
      if (speaker < 0 || static_cast<size_t>(speaker) >= record.size())
        continue;
      const auto s = static_cast<size_t>(speaker);
      record.low[s] = target.lowLimitHz * k;
      record.high[s] = target.highLimitHz / k;
      if (group.info.targetDesignMode == TargetDesignMode::Shelves)
        record.setShelves(s, {group.info.bassShelf, group.info.trebleShelf});
      else if (group.info.targetDesignMode == TargetDesignMode::Controlpoints)
        record.setTarget(s, target, sampleRate);
    }
  }
}

// Fills the speakers the engine's arrays cover from its defaults; the engine
// may design fewer channels than the device reports.
void fillFromDefaults(PowerCorrectionRecord &record, const PowerCorrectionInputs &inputs,
                      const brel_standard_details &details) {
  // A null measured system, or one with no columns, leaves every entry untouched.
  const brel_system *system = details.measured;
  const size_t columns =
      system && system->num_columns > 0 ? static_cast<size_t>(system->num_columns) : 0;
  // The bound is the smaller of the record size and the engine's column count, so neither the
  // record nor the engine arrays are read past their end.
  for (size_t s = 0; s < std::min(record.size(), columns); ++s) {
    // A null engine array leaves that limit at 0.
    if (details.support_low)
      record.low[s] = details.support_low[s];
    if (details.support_high)
      record.high[s] = details.support_high[s];
    if (inputs.option == SessionShelves)
      record.setShelves(s, {inputs.bassShelf, inputs.trebleShelf});
    else if (details.default_shelves)
      record.setShelves(s, details.default_shelves[s]);
  }
}

// Runs on the job's thread using only the snapshot. A failed first details read is tolerated; in
// the defaults modes the record is zeroed and read again, and a failure there becomes the step's
// result.
int powerCorrect(brel_filter_design *design, const PowerCorrectionInputs &inputs) {
  // A negative speaker count gives an empty record.
  PowerCorrectionRecord record(static_cast<size_t>(std::max(inputs.speakers, 0)));
  brel_standard_details details;
  std::memset(&details, 0, sizeof details);
  // Without details the targets carry rate 0; the engine decides.
  int32_t sampleRate = 0;
  if (BREL_DESIGN_CALL(brel_design_details(design, &details)) == BrelResult::Success)
    sampleRate = firstElementRate(details.measured);
  if (inputs.option == SessionShelves || inputs.option == EngineDefaults) {
    std::memset(&details, 0, sizeof details);
    if (const int rc = BREL_DESIGN_CALL(brel_design_details(design, &details));
        rc != BrelResult::Success)
      return rc;
    fillFromDefaults(record, inputs, details);
  } else {
    fillFromGroups(record, inputs, sampleRate);
  }
  // The pointers in powerParams reach into record, which lives until after the engine call below.
  const brel_powercorr_params powerParams = record.params();
  return BREL_DESIGN_CALL(brel_design_powercorr(design, &powerParams));
}

} // namespace

// ---- Impl launchers ----------------------------------------------------------------------------

void FilterDesign::Impl::doKestroPreprocess(bool emitSignals) {
  // A refused start returns without any signal and without counting a job. canStart may also throw
  // when the prior job outlasts its wait.
  if (!canStart(FilterDesignCalculation::Preprocess))
    return;
  // A low state is only logged; the engine call still runs and returns its own error.
  checkState(BREL_DESIGN_CREATED);
  // Cleared before the job, so a poll reads 0 until this run fails or is cancelled.
  preprocessError = 0;
  DesignJobSteps steps =
      reportingSteps(owner_,
                     {&FilterDesign::preprocessStarted, &FilterDesign::preprocessCompleted,
                      &FilterDesign::preprocessCompletedWithErrors},
                     emitSignals, [this] { updateImpulseTimeOrigin(); });
  recordPreprocessFailures(steps, preprocessError);
  // Runs on the pool thread with the handle the job runner passes.
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_preprocess(design, false));
  };
  startJob(FilterDesignCalculation::Preprocess, std::move(steps));
}

void FilterDesign::Impl::startPreprocessVeltra(bool emitSignals) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_Preprocess;
  if (!canStart(calculation))
    return;
  checkState(BREL_DESIGN_MS_CREATED);
  preprocessError = 0;
  DesignJobSteps steps = veltraSteps(owner_, calculation, emitSignals);
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_preprocess(design, false));
  };
  recordPreprocessFailures(steps, preprocessError);
  startJob(calculation, std::move(steps));
}

void FilterDesign::Impl::startPhaseCorrection(bool emitSignals) {
  if (!canStart(FilterDesignCalculation::PhaseCorrection))
    return;
  checkState(BREL_DESIGN_PREPROCESSED);
  // Set when the step is launched, whatever its outcome, and announced at once through the
  // session.
  setPhaseCorrFull(true);
  emit SessionInfo().phaseCorrTypeChanged();
  DesignJobSteps steps = reportingSteps(owner_,
                                        {&FilterDesign::phaseCorrectionStarted,
                                         &FilterDesign::phaseCorrectionCompleted,
                                         &FilterDesign::phaseCorrectionCompletedWithErrors},
                                        emitSignals);
  // The engine finds the impulse peaks itself.
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_phasecorr(design, nullptr));
  };
  startJob(FilterDesignCalculation::PhaseCorrection, std::move(steps));
}

// Only the start check guards this; the public entry adds none.
void FilterDesign::Impl::startDelayGainDesign(bool emitSignals) {
  if (!canStart(FilterDesignCalculation::DelayGain))
    return;
  checkState(BREL_DESIGN_PHASE_CORRECTED);
  DesignJobSteps steps =
      reportingSteps(owner_,
                     {&FilterDesign::delayGainStarted, &FilterDesign::delayGainCompleted,
                      &FilterDesign::delayGainCompletedWithErrors},
                     emitSignals);
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_delay_gain(design));
  };
  startJob(FilterDesignCalculation::DelayGain, std::move(steps));
}

void FilterDesign::Impl::startKestroPowerCorrection(int option, bool emitSignals) {
  // Everything the job needs is read here on the launching thread; groups are read only when the
  // option takes the group targets.
  if (!canStart(FilterDesignCalculation::PowerCorrection))
    return;
  // The job's thread never reads the session or the device.
  PowerCorrectionInputs inputs;
  inputs.option = option;
  inputs.speakers = Device::instance()->numSpeakers();
  inputs.bassShelf = static_cast<float>(SessionInfo().getBassShelf());
  inputs.trebleShelf = static_cast<float>(SessionInfo().getTrebleShelf());
  if (option != EngineDefaults && option != SessionShelves)
    inputs.groups = sessionGroups();
  // The fresh blob carries the correction just made.
  DesignJobSteps steps =
      reportingSteps(owner_,
                     {&FilterDesign::designStarted, &FilterDesign::designCompleted,
                      &FilterDesign::designCompletedWithErrors},
                     emitSignals, [this] { serialisedData(); });
  // The snapshot is moved into the step, which owns it for the job's lifetime.
  steps.step = [inputs = std::move(inputs)](brel_filter_design *design) {
    return powerCorrect(design, inputs);
  };
  startJob(FilterDesignCalculation::PowerCorrection, std::move(steps));
}

// All reports but completion are empty, so nothing is signalled. A refused start returns at once
// without waiting.
void FilterDesign::Impl::doPreprocessSynchronous() {
  if (!canStart(FilterDesignCalculation::Veltra_Preprocess))
    return;
  checkState(BREL_DESIGN_MS_CREATED);
  DesignJobSteps steps;
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_preprocess(design, true));
  };
  steps.started = [] {};
  steps.cancelled = [] {};
  steps.error = [](int) {};
  steps.completed = [this] { updateImpulseTimeOrigin(); };
  startJob(FilterDesignCalculation::Veltra_Preprocess, std::move(steps));
  // The future is copied under the lock, so the wait below holds no lock while another launcher
  // may replace job_.
  std::shared_future<void> job;
  {
    std::lock_guard lock(mutex_);
    job = job_;
  }
  // Returns once the job has posted its outcome.
  job.wait();
}

// ---- Public operations -------------------------------------------------------------------------

void FilterDesign::startPreprocess() {
  // Only the exact initial state of the chosen technology starts a preprocess; any other state or
  // technology does nothing and reports nothing.
  if (!impl->hasDesign())
    return;
  const int state = impl->state();
  if (technology() == Technology::Kestro && state == BREL_DESIGN_CREATED)
    impl->doKestroPreprocess(true);
  else if (technology() == Technology::Veltra && state == BREL_DESIGN_MS_CREATED)
    impl->startPreprocessVeltra(true);
}

// 0, BrelResult::Cancelled, or the engine's failure code from the last preprocessing run.
int FilterDesign::preprocessError() const {
  return impl->preprocessError;
}

void FilterDesign::startPhaseCorrection() {
  // A design below preprocessed is ignored silently; otherwise the launcher checks the state
  // again.
  if (!impl->hasDesign() || impl->state() < BREL_DESIGN_PREPROCESSED)
    return;
  impl->startPhaseCorrection(true);
}

void FilterDesign::startDelayGainDesign() {
  impl->startDelayGainDesign(true);
}

// The design is resumed before the start check. The session records only SessionShelves or
// GroupTargets, so EngineDefaults is stored as GroupTargets while this run still uses the engine
// defaults.
void FilterDesign::startKestroPowerCorrection(PowerCorrectionOption option) {
  resumeIfSuspended();
  SessionInfo().setPhaseCorrType(option == SessionShelves ? SessionShelves : GroupTargets);
  impl->startKestroPowerCorrection(option, true);
}

} // namespace brel
