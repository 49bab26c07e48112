// The multi-speaker design steps: alignment, then per input a channel that is
// created, calculated and power corrected, or deleted; each step one job of
// the design's job runner.
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Log.h"
#include "core/records/GroupInfo.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brel {

namespace {

using Calculation = FilterDesignCalculation::Type;

// The settings of one (main group, other group) pair as the records carry
// them; absent settings read as 0 or false.
struct PairSettings {
  // Sent to the engine as they are, after a chosen value has been copied from the settings.
  brel_speaker_filter filter{};
  brel_support support{};
  // Kept apart from the engine records and sent as the flag 1 or 0.
  bool infraBass = false;
};

// Every value is read for the given ordered pair of groups.
PairSettings pairSettings(const SessionInfoBase &session, int mainGroup, int otherGroup) {
  const auto get = [&](VeltraParameter::Type id) {
    return session.getVeltraSetting(id, mainGroup, otherGroup);
  };
  PairSettings pair;
  pair.filter.hp_frequency = get(VeltraParameter::SpeakerHpFrequency).toFloat();
  pair.filter.hp_order = get(VeltraParameter::SpeakerHpOrder).toInt();
  pair.filter.lp_frequency = get(VeltraParameter::SpeakerLpFrequency).toFloat();
  pair.filter.lp_order = get(VeltraParameter::SpeakerLpOrder).toInt();
  pair.support.level = get(VeltraParameter::SupportLevel).toFloat();
  pair.support.low = get(VeltraParameter::SupportFrequencyLow).toFloat();
  pair.support.high = get(VeltraParameter::SupportFrequencyHigh).toFloat();
  // The engine takes an integer flag, not a bool.
  pair.support.smooth = get(VeltraParameter::Smooth).toBool() ? 1 : 0;
  pair.infraBass = get(VeltraParameter::InfraBassOn).toBool();
  return pair;
}

// What a channel creation sends, read from the session and the device when
// the job is made: the job's thread never reads them.
struct ChannelSettings {
  // The input and speaker numbers are device indices, with -1 meaning that no speaker is fed.
  int input = 0;
  int mainSpeaker = -1;
  PairSettings main;
  float fsiso = 0.0F;
  // Parallel to supports: the same index describes the same support speaker.
  std::vector<int> supportSpeakers;
  std::vector<PairSettings> supports;
  // Set only for LFE inputs whose main group has an override value.
  std::optional<int32_t> referenceOverride;
};

ChannelSettings channelSettings(int input) {
  const SessionInfoBase &session = SessionInfo();
  const Device *device = Device::instance();
  ChannelSettings channel;
  channel.input = input;
  channel.mainSpeaker = device->speakerForInput(input);
  // An input that feeds no speaker has no group: no settings, no supports.
  if (channel.mainSpeaker < 0)
    return channel;
  // Supports are every other speaker, in device order, whose group pair with the main group is
  // switched on. This includes speakers in the main group itself when that pair is on.
  const int mainGroup = session.groupForChannel(channel.mainSpeaker);
  for (int s = 0; s < device->numSpeakers(); ++s) {
    if (s == channel.mainSpeaker)
      continue;
    const int group = session.groupForChannel(s);
    if (!session.getVeltraSetting(VeltraParameter::On, mainGroup, group).toBool())
      continue;
    channel.supportSpeakers.push_back(s);
    channel.supports.push_back(pairSettings(session, mainGroup, group));
  }
  channel.main = pairSettings(session, mainGroup, mainGroup);
  channel.fsiso = session.getVeltraSetting(VeltraParameter::FSiso, mainGroup, mainGroup).toFloat();
  const QVariant reference =
      session.getVeltraSetting(VeltraParameter::ReferenceSpeakerOverride, mainGroup, mainGroup);
  // The input bound is checked before inputInfo is called.
  if (reference.isValid() && input < device->numInputs() &&
      device->inputInfo(input).type == InputType::LFE)
    channel.referenceOverride = reference.toInt();
  return channel;
}

// Builds parallel arrays whose entries point into filters and supports. These arrays, and channel,
// must outlive the engine call, which they do because the call completes before return.
int createChannel(brel_filter_design *design, const ChannelSettings &channel) {
  const size_t count = channel.supports.size();
  std::vector<brel_speaker_filter> filters(count);
  std::vector<brel_support> supports(count);
  std::vector<brel_support_entry> entries(count);
  for (size_t i = 0; i < count; ++i) {
    filters[i] = channel.supports[i].filter;
    supports[i] = channel.supports[i].support;
    std::memset(&entries[i], 0, sizeof entries[i]);
    entries[i].speaker = channel.supportSpeakers[i];
    entries[i].filter = &filters[i];
    entries[i].support = &supports[i];
    entries[i].infra_bass = channel.supports[i].infraBass ? 1 : 0;
  }
  // -1 fills the slot when there is no override, but then the count is 0 and the pointer is null.
  const int32_t overrides[1] = {channel.referenceOverride.value_or(-1)};
  brel_vmx_params params;
  std::memset(&params, 0, sizeof params);
  params.input = channel.input;
  params.main_speaker = channel.mainSpeaker;
  params.main_filter = &channel.main.filter;
  params.main_support = &channel.main.support;
  params.fsiso = channel.fsiso;
  params.support_count = static_cast<int32_t>(count);
  params.supports = count > 0 ? entries.data() : nullptr;
  params.infra_bass = channel.main.infraBass ? 1 : 0;
  params.override_count = channel.referenceOverride ? 1 : 0;
  params.overrides = channel.referenceOverride ? overrides : nullptr;
  return BREL_DESIGN_CALL(brel_design_vmx_create(design, &params));
}

// What a channel power correction sends: the main group's record, copied when
// the job is made. Without the group the step fails as the session's lookup does.
struct ChannelTarget {
  int input = 0;
  std::optional<GroupInfo> group;
};

// Reads the group on the creating thread. A missing group is kept as empty, so the failure
// surfaces when the step runs.
ChannelTarget channelTarget(int input) {
  const SessionInfoBase &session = SessionInfo();
  ChannelTarget target;
  target.input = input;
  try {
    target.group =
        session.getGroupInfo(session.groupForChannel(Device::instance()->speakerForInput(input)));
  } catch (const std::out_of_range &) {
  }
  return target;
}

// The shortest text that reads back as the same float.
std::string shortest(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Runs on the job's thread using only copied data. A missing group throws std::out_of_range there,
// after the details have been read.
int powerCorrectChannel(brel_filter_design *design, const ChannelTarget &channel) {
  brel_multi_speaker_details details;
  std::memset(&details, 0, sizeof details);
  // Without details the target carries rate 0; the engine decides.
  int32_t sampleRate = 0;
  if (BREL_DESIGN_CALL(brel_design_details(design, &details)) == BrelResult::Success)
    sampleRate = firstElementRate(details.measured);
  if (!channel.group)
    throw std::out_of_range("invalid map<K, T> key");
  const GroupInfo &group = *channel.group;

  std::vector<float> frequencies = group.target.frequencies;
  std::vector<float> gains = group.target.gains;
  // Pads or trims the gains to match the frequencies, as the engine reads count of each.
  gains.resize(frequencies.size(), 0.0F);
  brel_breakpoints points{static_cast<int32_t>(frequencies.size()), sampleRate, frequencies.data(),
                          gains.data()};
  brel_shelf_pair shelves{group.bassShelf, group.trebleShelf};

  brel_powercorr_params params;
  std::memset(&params, 0, sizeof params);
  params.channel.input = channel.input;
  // Undoes the eighth-octave widening, so 17448 gives about 16000 Hz.
  params.channel.high_cutoff = group.target.highLimitHz / eighthOctave();
  std::string pointsText;
  // Shelves mode sends shelves, control-point mode sends the points, and any other mode sends
  // neither, logging an empty target. points and shelves are locals that live until the call
  // returns.
  if (group.targetDesignMode == TargetDesignMode::Shelves) {
    params.channel.shelves = &shelves;
  } else if (group.targetDesignMode == TargetDesignMode::Controlpoints) {
    params.channel.target = &points;
    for (size_t i = 0; i < frequencies.size(); ++i)
      pointsText += "(" + shortest(frequencies[i]) + "," + shortest(gains[i]) + ")";
  }
  LOG_INFO(QStringLiteral("Power correcting channel %1 with target %2")
               .arg(channel.input)
               .arg(QString::fromStdString(pointsText))
               .toStdString());
  return BREL_DESIGN_CALL(brel_design_powercorr(design, &params));
}

} // namespace

// Gives 0 for a null system, null elements, or no rows or columns; otherwise the rate of element
// 0.
int32_t firstElementRate(const brel_system *system) {
  if (!system || !system->elements || system->num_rows <= 0 || system->num_columns <= 0)
    return 0;
  return system->elements[0].sample_rate;
}

// 2^(1/8)≈1.0905, in float, matching the widening used for target limits.
float eighthOctave() {
  // In the engine's precision.
  return std::sqrt(std::pow(2.0F, 0.25F));
}

// Without signals, nothing announces the start, and every end (cancel, completion or error) emits
// operationFinished. Launchers replace some of these callbacks.
DesignJobSteps veltraSteps(FilterDesign *owner, FilterDesignCalculation::Type calculation,
                           bool emitSignals) {
  DesignJobSteps steps;
  steps.started = [owner, calculation, emitSignals] {
    if (emitSignals)
      emit owner->veltraOperationStarted(calculation);
  };
  steps.cancelled = [owner, emitSignals] {
    if (emitSignals)
      emit owner->operationCancelled();
    else
      emit owner->operationFinished();
  };
  steps.completed = [owner, calculation, emitSignals] {
    if (emitSignals)
      emit owner->veltraOperationCompleted(calculation);
    else
      emit owner->operationFinished();
  };
  steps.error = [owner, calculation, emitSignals](int code) {
    if (emitSignals)
      emit owner->veltraOperationCompletedWithErrors(calculation, code);
    else
      emit owner->operationFinished();
  };
  return steps;
}

// ---- Impl launchers ----------------------------------------------------------------------------

bool FilterDesign::Impl::startAlignmentVeltra(bool emitSignals) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_Alignment;
  // Returns false when another calculation blocks the start; the state check comes after it.
  if (!canStart(calculation))
    return false;
  checkState(BREL_DESIGN_MS_PREPROCESSED);
  DesignJobSteps steps = veltraSteps(owner_, calculation, emitSignals);
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_align(design, nullptr));
  };
  startJob(calculation, std::move(steps));
  return true;
}

void FilterDesign::Impl::createVeltraChannel(InputIndex input) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_CreateChannel;
  if (!canStart(calculation))
    return;
  checkState(BREL_DESIGN_MS_ALIGNED);
  // Marks the channel in the session before the job runs.
  SessionInfo().setCurrentVeltraChannel(input.index);
  DesignJobSteps steps = veltraSteps(owner_, calculation, true);
  // Settings are read now on the calling thread and captured by value for the job.
  steps.step = [channel = channelSettings(input.index)](brel_filter_design *design) {
    return createChannel(design, channel);
  };
  // Cancelling removes a half-built channel. An error keeps the default handler, which only
  // reports it.
  steps.cancelled = [this, input] { cancelChannelStep(input.index); };
  steps.completed = [this, input] {
    emit owner_->veltraOperationCompleted(calculation);
    // Completion chains the calculation of the same input.
    continueChannel(FilterDesignCalculation::Veltra_CalculateChannel, input.index,
                    &Impl::calculateVeltraChannel);
  };
  startJob(calculation, std::move(steps));
}

void FilterDesign::Impl::calculateVeltraChannel(int input) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_CalculateChannel;
  if (!canStart(calculation))
    return;
  checkState(BREL_DESIGN_MS_CHANNEL_CREATED);
  SessionInfo().setCurrentVeltraChannel(input);
  DesignJobSteps steps = veltraSteps(owner_, calculation, true);
  steps.step = [](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_vmx_calc(design));
  };
  steps.cancelled = [this, input] { cancelChannelStep(input); };
  steps.completed = [this, input] {
    emit owner_->veltraOperationCompleted(calculation);
    continueChannel(FilterDesignCalculation::Veltra_PowerCorrection, input,
                    &Impl::powerCorrectVeltraChannel);
  };
  // A failed calculation reports the error and then deletes the channel.
  steps.error = [this, input](int code) { failChannel(calculation, input, code); };
  startJob(calculation, std::move(steps));
}

void FilterDesign::Impl::powerCorrectVeltraChannel(int input) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_PowerCorrection;
  if (!canStart(calculation))
    return;
  checkState(BREL_DESIGN_MS_CHANNEL_CALCULATED);
  SessionInfo().setCurrentVeltraChannel(input);
  DesignJobSteps steps = veltraSteps(owner_, calculation, true);
  steps.step = [channel = channelTarget(input)](brel_filter_design *design) {
    return powerCorrectChannel(design, channel);
  };
  steps.cancelled = [this, input] { cancelChannelStep(input); };
  // The engine is advanced to the next channel before completion is announced.
  steps.completed = [this] {
    nextVeltraChannel();
    emit owner_->veltraOperationCompleted(calculation);
  };
  steps.error = [this, input](int code) { failChannel(calculation, input, code); };
  startJob(calculation, std::move(steps));
}

// No canStart or state check: deletion is started directly, also from cancel and error paths. Its
// cancel and error use the defaults from veltraSteps.
void FilterDesign::Impl::deleteChannelVeltra(int input, bool cancelled) {
  constexpr auto calculation = FilterDesignCalculation::Veltra_DeleteChannel;
  SessionInfo().setCurrentVeltraChannel(input);
  DesignJobSteps steps = veltraSteps(owner_, calculation, true);
  steps.step = [input](brel_filter_design *design) {
    return BREL_DESIGN_CALL(brel_design_vmx_delete(design, input));
  };
  // Completion advances to the next channel, then reports either the cancellation that caused the
  // deletion or a normal completion.
  steps.completed = [this, cancelled] {
    nextVeltraChannel();
    if (cancelled)
      emit owner_->operationCancelled();
    else
      emit owner_->veltraOperationCompleted(calculation);
  };
  startJob(calculation, std::move(steps));
}

// Does nothing without an engine; the engine's answer is ignored.
void FilterDesign::Impl::nextVeltraChannel() {
  const Use use(*this);
  if (use)
    BREL_DESIGN_CALL(brel_design_vmx_next(use.get()));
}

void FilterDesign::Impl::cancelChannelStep(int input) {
  // A channel created or calculated but not finished is half built.
  const int state = this->state();
  // Other states need nothing removed, so only the cancellation is reported.
  if (state == BREL_DESIGN_MS_CHANNEL_CREATED || state == BREL_DESIGN_MS_CHANNEL_CALCULATED)
    removeChannel(input, true);
  else
    emit owner_->operationCancelled();
}

// The error is reported before the channel's deletion starts.
void FilterDesign::Impl::failChannel(FilterDesignCalculation::Type calculation, int input,
                                     int code) {
  emit owner_->veltraOperationCompletedWithErrors(calculation, code);
  removeChannel(input, false);
}

void FilterDesign::Impl::continueChannel(FilterDesignCalculation::Type next, int input,
                                         void (Impl::*launch)(int)) {
  // Runs on the GUI thread inside a completion: a step that cannot start
  // fails as a failed step would, and nothing reaches the event loop.
  int code = BrelResult::GeneralError;
  try {
    (this->*launch)(input);
    return;
  } catch (BrelResult::Code error) {
    code = error;
  } catch (FilterDesignError::Code error) {
    code = error;
  } catch (const std::exception &e) {
    LOG_ERROR("Multi-speaker channel step did not start: " << e.what());
  } catch (...) {
    LOG_ERROR("Multi-speaker channel step did not start");
  }
  // The failure is reported under the step that did not start, not the one that completed.
  failChannel(next, input, code);
}

// Errors thrown while starting the deletion are logged, not rethrown.
void FilterDesign::Impl::removeChannel(int input, bool cancelled) {
  try {
    deleteChannelVeltra(input, cancelled);
    return;
  } catch (const std::exception &e) {
    LOG_ERROR("Multi-speaker channel " << input << " not deleted: " << e.what());
  } catch (...) {
    LOG_ERROR("Multi-speaker channel " << input << " not deleted");
  }
  // The user still learns that the step was cancelled.
  if (cancelled)
    emit owner_->operationCancelled();
}

// ---- Public operations -------------------------------------------------------------------------

void FilterDesign::startAlignmentVeltra() {
  // Relies on the state values being ordered, so that any later state also allows alignment.
  if (impl->hasDesign() && impl->state() >= BREL_DESIGN_MS_PREPROCESSED)
    impl->startAlignmentVeltra(true);
}

// An aligned design, or any later state, allows channel creation.
void FilterDesign::createVeltraChannel(int input) {
  if (impl->hasDesign() && impl->state() >= BREL_DESIGN_MS_ALIGNED)
    impl->createVeltraChannel(InputIndex{input});
}

// Needs at least a calculated channel.
void FilterDesign::powerCorrectVeltraChannel(int input) {
  if (impl->hasDesign() && impl->state() >= BREL_DESIGN_MS_CHANNEL_CALCULATED)
    impl->powerCorrectVeltraChannel(input);
}

// Unlike the other operations, nothing here checks the design or its state.
void FilterDesign::deleteChannelVeltra(int input) {
  impl->deleteChannelVeltra(input, false);
}

} // namespace brel
