// Bass control: the engine's initialisation with the groups in bass control
// and a random seed, its optimisation, and the optimiser's progress.
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "core/records/GroupInfo.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace brel {

namespace {

constexpr int32_t lowestBassCrossover = 20;

// What an initialisation sends, gathered when it is launched.
struct BassControlInputs {
  std::vector<int32_t> groupIds;
  std::vector<int32_t> crossovers;
  bool join = false;
  int64_t seed = 0;
  int32_t type = 0;
};

// A new generator for every draw, seeded from the wall clock in 100 ns ticks.
int64_t drawSeed() {
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count() /
                     100;
  std::mt19937 generator(static_cast<uint32_t>(ticks));
  std::uniform_int_distribution<int64_t> distribution(1, std::numeric_limits<int64_t>::max());
  return distribution(generator);
}

// The device maximum wins over the group's crossover, even below the lowest
// crossover the engine takes.
int32_t bassCrossover(float crossover, float deviceMax) {
  const auto rounded = static_cast<int32_t>(std::lround(crossover));
  const auto max = static_cast<int32_t>(deviceMax);
  return max < rounded ? max : std::max(rounded, lowestBassCrossover);
}

// One entry per bass-control group with speakers, in ascending group id: the
// device group of its smallest speaker and its crossover.
void collectBassControlGroups(BassControlInputs &inputs) {
  const SessionInfoBase &session = SessionInfo();
  const Device *device = Device::instance();
  const std::vector<int> speakerGroups = device->getSpeakerGroups(inputs.join);
  const float deviceMax = device->crossoverMax();
  for (const auto &[id, info] : session.getGroups()) {
    if (!info.inBassControl)
      continue;
    const std::set<int> speakers = session.getSpeakersInGroup(id);
    if (speakers.empty())
      continue;
    const int smallest = *speakers.begin();
    if (smallest < 0 || static_cast<size_t>(smallest) >= speakerGroups.size())
      continue;
    inputs.groupIds.push_back(speakerGroups[static_cast<size_t>(smallest)]);
    inputs.crossovers.push_back(bassCrossover(info.crossoverFrequency, deviceMax));
  }
}

int initializeBassManagement(brel_filter_design *design, const BassControlInputs &inputs) {
  brel_bm_params bcParams;
  std::memset(&bcParams, 0, sizeof bcParams);
  bcParams.count = static_cast<int32_t>(inputs.groupIds.size());
  bcParams.group_ids = inputs.groupIds.empty() ? nullptr : inputs.groupIds.data();
  bcParams.crossovers = inputs.crossovers.empty() ? nullptr : inputs.crossovers.data();
  bcParams.join_centre = inputs.join ? 1 : 0;
  bcParams.seed = inputs.seed;
  bcParams.type = inputs.type;
  LOG_INFO("Bass control rng seed: " << inputs.seed);
  return BREL_DESIGN_CALL(brel_design_bm_initialize(design, &bcParams));
}

// The page's kinds: 0 the bass alone, 1 and 2 a channel against the bass.
int32_t pageKind(int32_t engineKind) {
  switch (engineKind) {
  case 0:
    return 0;
  case 2:
    return 1;
  default:
    return 2;
  }
}

PlotData curveOf(const brel_spectrum *spectrum) {
  return spectrum ? PlotData(spectrum->count, spectrum->frequencies, spectrum->levels) : PlotData();
}

BassControlStep stepOutline(const brel_bm_step &engine) {
  BassControlStep step;
  step.kind = pageKind(engine.kind);
  step.lowestFrequency = engine.lowest;
  step.highestFrequency = engine.highest;
  step.iterationCount = engine.iterations;
  if (engine.speaker_count > 0 && engine.speakers)
    step.speakers.assign(engine.speakers, engine.speakers + engine.speaker_count);
  return step;
}

// Curves are rebuilt only when the step moved: the initial envelope once, the
// current one when the optimiser's figure changed (NaN counts as a change).
void updateStep(BassControlStep &step, const brel_bm_step &engine) {
  step.changed = false;
  if (engine.iteration == step.iteration)
    return;
  step.iteration = engine.iteration;
  if (step.kind != 0)
    return;
  if (step.initialLower.xValues.isEmpty()) {
    step.changed = true;
    step.initialLower = curveOf(engine.initial_lower);
    step.initialUpper = curveOf(engine.initial_upper);
  }
  if (!(engine.value == step.value)) {
    step.value = engine.value;
    step.changed = true;
    step.currentLower = curveOf(engine.current_lower);
    step.currentUpper = curveOf(engine.current_upper);
  }
}

} // namespace

void FilterDesign::Impl::initializeBassControl(Correction::Type correction, bool emitSignals) {
  Q_UNUSED(correction);
  if (!canStart(FilterDesignCalculation::BassControlInit))
    return;
  checkState(BREL_DESIGN_POWER_CORRECTED);
  // The job's thread never reads the session or the device.
  BassControlInputs inputs;
  const SessionInfoBase &session = SessionInfo();
  inputs.join = session.joinCentreToLR();
  collectBassControlGroups(inputs);
  if (emitSignals) {
    inputs.seed = drawSeed();
    inputs.type = session.getSelectedCorrection() == Correction::BC_Upmix ? 1 : 3;
  } else {
    inputs.seed = bassControlSeed();
    inputs.type = bassControlCorrection();
  }
  const int64_t seed = inputs.seed;
  DesignJobSteps steps =
      reportingSteps(owner_,
                     {&FilterDesign::bcInitializeStarted, &FilterDesign::bcInitializeCompleted,
                      &FilterDesign::bcInitCompletedWithError},
                     emitSignals, [this, seed] { setBassControlSeed(seed); });
  steps.step = [inputs = std::move(inputs)](brel_filter_design *design) {
    return initializeBassManagement(design, inputs);
  };
  startJob(FilterDesignCalculation::BassControlInit, std::move(steps));
}

void FilterDesign::Impl::startBassControl() {
  if (!canStart(FilterDesignCalculation::BassControlOptimise))
    return;
  checkState(BREL_DESIGN_BASS_MANAGED);
  DesignJobSteps steps =
      reportingSteps(owner_,
                     {&FilterDesign::bcOptimiseStarted, &FilterDesign::bcOptimiseCompleted,
                      &FilterDesign::bcOptimiseCompletedWithError},
                     true);
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_bm_optimize(design));
  };
  startJob(FilterDesignCalculation::BassControlOptimise, std::move(steps));
}

void FilterDesign::initializeBassControl(Correction::Type correction) {
  impl->initializeBassControl(correction, true);
}

void FilterDesign::startBassControl() {
  impl->startBassControl();
}

void FilterDesign::getOngoingBassControlData(OngoingBassControlData &data) {
  const Impl::Use use(*impl);
  brel_filter_design *design = use.get();
  if (!design)
    throw BrelResult::NotReadyError;
  brel_bm_optimization_details details;
  std::memset(&details, 0, sizeof details);
  throwOnBrelError(BREL_DESIGN_CALL(brel_design_bm_optimization_details(design, &details)));
  const size_t engineSteps =
      details.steps && details.step_count > 0 ? static_cast<size_t>(details.step_count) : 0;
  if (data.steps.empty() && engineSteps > 0) {
    for (size_t i = 0; i < engineSteps; ++i)
      data.steps.push_back(stepOutline(details.steps[i]));
    data.currentStep = -1;
  }
  // A step this read leaves alone has not changed: its flag must not stay from
  // an earlier read, or the page would redraw its curves on every tick.
  for (BassControlStep &step : data.steps)
    step.changed = false;
  // Only steps both the record and the engine know are read.
  const auto known = static_cast<int32_t>(std::min(data.steps.size(), engineSteps));
  const auto update = [&](int32_t index) {
    if (index >= 0 && index < known)
      updateStep(data.steps[static_cast<size_t>(index)], details.steps[static_cast<size_t>(index)]);
  };
  // Every step the optimiser has left gets one final update.
  if (data.currentStep < details.current_step) {
    const int32_t last = std::min(details.current_step, known);
    for (int32_t index = std::max(data.currentStep, 0); index < last; ++index)
      update(index);
    data.currentStep = details.current_step;
  }
  update(data.currentStep);
}

} // namespace brel
