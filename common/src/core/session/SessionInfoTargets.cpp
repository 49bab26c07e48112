// Per-group target and design settings of the session model: target modes,
// curves and correction limits, crossovers, shelves, impulse-response peaks
// and the design switches.

#include "SessionInfoBase.h"

#include "core/log/Log.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Keeps each group's target settings in the groups_ map and rebuilds them from the filter design
// after preprocessing. refreshAfterPreprocess reloads the measured impulse responses, rebuilds the
// groups with their target curve, correction limits, shelves and crossover from the design
// defaults, and then syncs the session-wide shelves. Setters reject NaN or clamp, change stored
// values through changeValue and emit a signal only when something changed; several of them call
// updateVeltraCalculationStatus so the calculation is judged again against the edited targets.
// Speakers the design has no data for are collected into a set and reported once as a warning
// instead of stopping the rebuild. Peak positions are stored as indices into each speaker's
// impulse response and turned into times on the way in and out.
constexpr float defaultCrossoverHz = 75.0F;
// Number of points requested for each measured impulse response in refreshImpulseResponses.
constexpr int impulseResponseLength = 200;
// Largest dB difference between the current and default shelves that still counts as at default;
// 0.04 does, 0.05 does not.
constexpr double shelfDefaultTolerance = 0.05;
// Returned by the peak methods when a speaker has no usable response; callers must test it with
// isnan, since NaN never compares equal.
constexpr double noPeak = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Read-only lookup that returns nullptr for an unknown id, so callers fall back to a default
// instead of inserting an entry the way operator[] would.
const GroupInfo *SessionInfoBase::findGroup(int groupId) const {
  const auto found = groups_.find(groupId);
  return found == groups_.end() ? nullptr : &found->second;
}

// --- Defaults after preprocessing ------------------------------------------

void SessionInfoBase::applyPreprocessedDesign() {
  // Groups and shelves are rebuilt from the design first, and only when bass control is enabled is
  // the default grouping applied on top of them.
  refreshAfterPreprocess();
  if (bcEnabled())
    applyDefaultGrouping(getSelectedCorrection());
}

// A device may hold more speakers than the design was measured with: those
// are left out of the defaults, with one warning, instead of ending the slot
// that asked.
void SessionInfoBase::refreshAfterPreprocess() {
  // Declared outside the try, so speakers found missing before an engine error can still be
  // reported below.
  std::set<int> lacking;
  try {
    // Passing true replaces every stored peak index with the response's own peak.
    lacking = refreshImpulseResponses(true);
    applyDesignDefaultsToGroups(lacking);
    // The session-wide shelves follow the group of channel 0; with no channels, 0 is passed, which
    // defaultIndexFor treats as channel 0.
    const int firstGroup = channelToGroup_.empty() ? 0 : channelToGroup_.front();
    const auto [bass, treble] = getDefaultShelves(firstGroup);
    // The default is clamped into the session range before it is stored, so a design default
    // outside the range becomes the nearest limit; updateShelvesAtDefault runs only when the value
    // really changed.
    if (changeValue(bassShelf_, std::clamp(double(bass), bassShelfMinValue, bassShelfMaxValue))) {
      emit bassShelfChanged();
      updateShelvesAtDefault();
    }
    if (changeValue(trebleShelf_,
                    std::clamp(double(treble), trebleShelfMinValue, trebleShelfMaxValue))) {
      emit trebleShelfChanged();
      updateShelvesAtDefault();
    }
  } catch (FilterDesignError::Code code) {
    // Only these two error kinds are caught, and whatever was changed before the throw stays
    // applied.
    LOG_ERROR("Design defaults not applied: " << filterDesignErrorText(code));
  } catch (BrelResult::Code code) {
    LOG_ERROR("Design defaults not applied: engine error " << int(code));
  }
  // std::set keeps the list sorted, so {2, 5} is logged as "2, 5".
  if (!lacking.empty()) {
    std::string list;
    for (int speaker : lacking)
      list += (list.empty() ? "" : ", ") + std::to_string(speaker);
    LOG_WARNING("The design holds no data for speakers " << list << ": left out of its defaults");
  }
}

namespace {

// The correction limits of a group from the speakers the design holds; the
// ones it lacks go into `lacking`.
std::pair<float, float> curtainsOfHeldSpeakers(const brel::FilterDesign &design,
                                               const std::set<int> &speakers,
                                               std::set<int> &lacking) {
  // Fast path asks for the whole group at once; only an out-of-bounds channel error falls through,
  // and any other code is rethrown unchanged.
  try {
    return design.defaultCurtainsForGroup(speakers);
  } catch (FilterDesignError::Code code) {
    if (code != FilterDesignError::ChannelIndexOutOfBounds)
      throw;
  }
  // Probes each speaker alone to split held from lacking; speakers {0, 1, 7} with 7 unknown give
  // held {0, 1} and add 7 to lacking.
  std::set<int> held;
  for (int speaker : speakers) {
    try {
      design.defaultCurtains(speaker);
      held.insert(speaker);
    } catch (FilterDesignError::Code code) {
      if (code != FilterDesignError::ChannelIndexOutOfBounds)
        throw;
      lacking.insert(speaker);
    }
  }
  // Limits are recomputed from the held speakers only, so one unknown speaker does not cost the
  // whole group its limits.
  return design.defaultCurtainsForGroup(held);
}

} // namespace

// lacking collects speakers that have no design data. GroupUpdateBatch spans the whole rebuild,
// and markChanged at the end records that the groups were replaced.
void SessionInfoBase::applyDesignDefaultsToGroups(std::set<int> &lacking) {
  GroupUpdateBatch batch(*this, false);
  groups_.clear();
  const brel::Device *device = brel::Device::instance();
  const auto *design = brel::FilterDesign::instance();
  const std::vector<int> defaults = device->getSpeakerGroups(false);
  // Only channels present on the device, in the defaults and in channelToGroup_ are regrouped; 8
  // speakers, 6 defaults and 10 channels give 6.
  const int speakers = std::min({device->numSpeakers(), static_cast<int>(defaults.size()),
                                 static_cast<int>(channelToGroup_.size())});
  // Regrouping means any earlier bass-control calculation no longer applies.
  setBcCalculated(false);
  for (int i = 0; i < speakers; ++i)
    channelToGroup_[static_cast<size_t>(i)] = -1 - defaults[static_cast<size_t>(i)];
  refreshGroups(false);

  const bool veltra = design->technology() == Technology::Veltra;
  // Each group is configured once, from its first channel; handled marks the group's other
  // channels so the loop skips them.
  std::vector<bool> handled(static_cast<size_t>(speakers), false);
  for (int i = 0; i < speakers; ++i) {
    if (handled[static_cast<size_t>(i)])
      continue;
    const int id = channelToGroup_[static_cast<size_t>(i)];
    GroupInfo &group = groups_[id];
    group.targetDesignMode = TargetDesignMode::Shelves;
    const std::set<int> members = getChannelSetInGroup(id);
    const std::set<int> groupSpeakers = speakersForChannels(members);
    std::set<int> inputs = inputsForChannels(members);
    // May add speakers to lacking; any other design error is rethrown and ends the whole rebuild.
    const auto [low, high] = curtainsOfHeldSpeakers(*design, groupSpeakers, lacking);
    std::pair<float, float> shelves;
    if (veltra) {
      // A group with no inputs takes its defaults from input 0.
      if (inputs.empty())
        inputs = {0};
      group.target = design->getDefaultTargetVmx(*inputs.begin());
      // In this branch the low limit is fixed at 1 Hz instead of coming from the curtains; the
      // high limit is set below for both branches.
      group.target.lowLimitHz = 1.0F;
      shelves = design->getDefaultShelfyTargetVmx(*inputs.begin());
    } else {
      // With no speakers, the loop index i is used as the speaker index.
      const int speaker = groupSpeakers.empty() ? i : *groupSpeakers.begin();
      group.target = design->getDefaultTargetKestro(speaker);
      group.target.lowLimitHz = low;
      shelves = design->getDefaultShelfyTargetKestro(speaker);
    }
    group.target.highLimitHz = high;
    group.bassShelf = shelves.first;
    group.trebleShelf = shelves.second;
    group.inBassControl = false;
    group.crossoverFrequency = defaultCrossoverHz;
    for (int channel : members) {
      // The bound keeps the index inside handled, which has only speakers entries.
      if (channel < speakers)
        handled[static_cast<size_t>(channel)] = true;
    }
  }
  // Caps each highLimitHz at the maximum correction frequency after the defaults may have set it
  // higher.
  clampTargetsToMaxCorrectionFrequency();
  // Channels past the regrouped range keep their old group id; a group the clear removed is
  // recreated with Shelves mode and otherwise default fields.
  for (size_t channel = static_cast<size_t>(speakers); channel < channelToGroup_.size();
       ++channel) {
    const int id = channelToGroup_[channel];
    if (groups_.count(id) == 0)
      groups_[id].targetDesignMode = TargetDesignMode::Shelves;
  }
  GroupUpdateBatch::markChanged();
}

// --- Target design mode and curves -----------------------------------------

int SessionInfoBase::getTargetDesignMode(int groupId) const {
  // Unknown groups read as Controlpoints.
  const GroupInfo *group = findGroup(groupId);
  return group ? group->targetDesignMode : TargetDesignMode::Controlpoints;
}

void SessionInfoBase::setTargetDesignMode(int groupId, int mode) {
  // Modes above PointsAndShelves are ignored.
  if (mode > TargetDesignMode::PointsAndShelves)
    return;
  if (groupId == allGroupsIdValue) {
    // Applies the mode to each existing group by recursion, and each group emits its own signal.
    std::vector<int> ids;
    for (const auto &entry : groups_)
      ids.push_back(entry.first);
    for (int id : ids)
      setTargetDesignMode(id, mode);
    return;
  }
  const auto found = groups_.find(groupId);
  // No signal and no status update when the group is unknown or the mode is unchanged.
  if (found == groups_.end() || !changeValue(found->second.targetDesignMode, mode))
    return;
  emit groupTargetDesignModeChanged(groupId);
  updateVeltraCalculationStatus();
}

brel::BreakPoints SessionInfoBase::getTargetCurve(int groupId) const {
  const GroupInfo *group = findGroup(groupId);
  if (group == nullptr)
    return {};
  // Controlpoints returns the stored curve and Shelves builds one from the two shelf gains; any
  // other mode, PointsAndShelves included, gives an empty curve.
  if (group->targetDesignMode == TargetDesignMode::Controlpoints)
    return group->target;
  if (group->targetDesignMode != TargetDesignMode::Shelves)
    return {};
  const auto *design = brel::FilterDesign::instance();
  if (!design->isPreprocessed())
    return {};
  // The curve built from the shelves takes its limits from the stored target, so the curtains
  // still apply.
  brel::BreakPoints curve = design->shelvesToTarget(group->bassShelf, group->trebleShelf);
  curve.lowLimitHz = group->target.lowLimitHz;
  curve.highLimitHz = group->target.highLimitHz;
  return curve;
}

void SessionInfoBase::setTargetCurve(int groupId, const brel::BreakPoints &curve) {
  // Unknown groups are not added, yet the status and the unsaved-work flag are updated anyway.
  const auto found = groups_.find(groupId);
  if (found != groups_.end())
    found->second.target = curve;
  updateVeltraCalculationStatus();
  markUnsavedWork();
}

brel::BreakPoints SessionInfoBase::getEffectiveTargetCurve(int channelOrGroup) const {
  // A group in bass control other than the bass group itself takes its low limit from the bass
  // group's target.
  brel::BreakPoints curve = getTargetCurve(channelOrGroup);
  if (isInBassControl(channelOrGroup) && channelOrGroup != bassGroupId_)
    curve.lowLimitHz = getTargetCurve(bassGroupId_).lowLimitHz;
  return curve;
}

int SessionInfoBase::defaultIndexFor(int channelOrGroup) const {
  // Negative values are groups and resolve to the lowest input or speaker of their members;
  // non-negative values are channels. Inputs are used when Veltra is selected and speakers
  // otherwise, and -1 means nothing maps.
  const bool byInput = veltraSelected();
  if (channelOrGroup < 0) {
    const std::set<int> members = getChannelSetInGroup(channelOrGroup);
    const std::set<int> indices =
        byInput ? inputsForChannels(members) : speakersForChannels(members);
    return indices.empty() ? -1 : *indices.begin();
  }
  return byInput ? inputIndexForChannel(channelOrGroup) : speakerIndexForChannel(channelOrGroup);
}

brel::BreakPoints SessionInfoBase::getDefaultTargetCurve(int channelOrGroup) const {
  const int index = defaultIndexFor(channelOrGroup);
  // -1 means no input or speaker maps, which gives an empty curve.
  if (index < 0)
    return {};
  const auto *design = brel::FilterDesign::instance();
  return veltraSelected() ? design->getDefaultTargetVmx(index)
                          : design->getDefaultTargetKestro(index);
}

void SessionInfoBase::setLeftCurtain(int groupId, float hz) {
  const auto found = groups_.find(groupId);
  // NaN is refused; any other value is stored as given.
  if (found == groups_.end() || std::isnan(hz))
    return;
  found->second.target.lowLimitHz = hz;
  emit curtainsSettingChanged();
  markUnsavedWork();
}

void SessionInfoBase::setRightCurtain(int groupId, float hz) {
  const auto found = groups_.find(groupId);
  if (found == groups_.end() || std::isnan(hz))
    return;
  found->second.target.highLimitHz = hz;
  emit curtainsSettingChanged();
  markUnsavedWork();
  // Only the high limit is compared in getVeltraChannelCalculationStatus, so only this curtain
  // setter asks for the status to be judged again.
  updateVeltraCalculationStatus();
}

// --- Maximum correction frequency ------------------------------------------

double SessionInfoBase::maxCorrectionFrequency() const {
  const brel::Device *device = brel::Device::instance();
  // Nyquist of the playback rate, else of the recording rate, else 24000 Hz; 44100 gives 22050.
  if (const int rate = device->sampleRate(); rate > 0)
    return rate / 2.0;
  if (const int rate = device->recordingSampleRate(); rate > 0)
    return rate / 2.0;
  return 24000.0;
}

void SessionInfoBase::clampTargets(std::map<int, GroupInfo> &groups, float maxFrequency) {
  const float sqrt2 = std::sqrt(2.0F);
  for (auto &entry : groups) {
    brel::BreakPoints &target = entry.second.target;
    // Written as a negated less-than, so a NaN high limit is left alone; only targets above the
    // maximum are touched.
    if (!(maxFrequency < target.highLimitHz))
      continue;
    target.highLimitHz = maxFrequency;
    // Also keeps the low limit no higher than half an octave below the new high limit; a maximum
    // of 22050 allows a low limit of at most about 15592 Hz.
    const double lowest = double(maxFrequency) / double(sqrt2);
    if (target.lowLimitHz > lowest)
      target.lowLimitHz = float(lowest);
  }
}

void SessionInfoBase::clampTargetsToMaxCorrectionFrequency() {
  clampTargets(groups_, float(maxCorrectionFrequency()));
}

void SessionInfoBase::adaptToDevice(bool dropSnapshotDesigns) {
  // Clamping always runs; snapshot designs and their calculated settings are dropped only on
  // request.
  clampTargetsToMaxCorrectionFrequency();
  if (!dropSnapshotDesigns)
    return;
  for (auto &entry : snapshots_) {
    entry.second.filterDesign.reset();
    entry.second.calculatedSettings.clear();
  }
}

// --- Crossover and shelves -------------------------------------------------

float SessionInfoBase::getGroupCrossoverFreq(int groupId) const {
  const GroupInfo *group = findGroup(groupId);
  // 0 for an unknown group.
  return group ? group->crossoverFrequency : 0.0F;
}

void SessionInfoBase::setGroupCrossoverFreq(int groupId, float hz) {
  const auto found = groups_.find(groupId);
  if (found == groups_.end() || std::isnan(hz))
    return;
  // Clamps into int range and then truncates toward zero, so 80.7 becomes 80 and infinity becomes
  // INT_MAX.
  const auto truncated = [](double value) {
    return std::trunc(std::clamp(value, double(INT_MIN), double(INT_MAX)));
  };
  const double max = truncated(brel::Device::instance()->crossoverMax());
  const double value = truncated(hz);
  // The device maximum wins when it is below the minimum; with a maximum of 120 and a minimum of
  // 40, 150 gives 120 and 10 gives 40.
  const double limited =
      value > max ? max : (value < crossoverMinValue ? crossoverMinValue : value);
  if (!changeValue(found->second.crossoverFrequency, float(limited)))
    return;
  // A changed crossover invalidates the bass-control result.
  setBcCalculated(false);
  emit groupCrossoverFrequencyChanged(groupId);
}

int SessionInfoBase::bassShelfGroup(int groupId) const {
  // While bass control is enabled, a bass-controlled group's bass shelf lives on the bass group;
  // the bass group and groups outside bass control keep their own.
  if (bcEnabled() && groupId != bassGroupId_ && isInBassControl(groupId))
    return bassGroupId_;
  return groupId;
}

double SessionInfoBase::bassShelfForGroup(int groupId) const {
  // The group that was asked for must exist, even though the value may come from the bass group.
  if (findGroup(groupId) == nullptr)
    return 0.0;
  const GroupInfo *group = findGroup(bassShelfGroup(groupId));
  return group ? group->bassShelf : 0.0;
}

double SessionInfoBase::trebleShelfForGroup(int groupId) const {
  const GroupInfo *group = findGroup(groupId);
  return group ? group->trebleShelf : 0.0;
}

bool SessionInfoBase::setBassShelf(int groupId, double dB) {
  if (findGroup(groupId) == nullptr || std::isnan(dB))
    return false;
  // Writing through bassShelfGroup means one edit changes the shelf shared by every
  // bass-controlled group.
  const auto found = groups_.find(bassShelfGroup(groupId));
  if (found == groups_.end())
    return false;
  // Clamped into range and stored as float; no signal when the value is unchanged.
  if (!changeValue(found->second.bassShelf,
                   float(std::clamp(dB, bassShelfMinValue, bassShelfMaxValue))))
    return false;
  emit bassShelfChanged();
  updateVeltraCalculationStatus();
  return true;
}

bool SessionInfoBase::setTrebleShelf(int groupId, double dB) {
  const auto found = groups_.find(groupId);
  if (found == groups_.end() || std::isnan(dB))
    return false;
  if (!changeValue(found->second.trebleShelf,
                   float(std::clamp(dB, trebleShelfMinValue, trebleShelfMaxValue))))
    return false;
  emit trebleShelfChanged();
  updateVeltraCalculationStatus();
  return true;
}

std::pair<float, float> SessionInfoBase::getDefaultShelves(int channelOrGroup) const {
  const int index = defaultIndexFor(channelOrGroup);
  // 0 dB for both shelves when nothing maps.
  if (index < 0)
    return {0.0F, 0.0F};
  const auto *design = brel::FilterDesign::instance();
  return veltraSelected() ? design->getDefaultShelfyTargetVmx(index)
                          : design->getDefaultShelfyTargetKestro(index);
}

void SessionInfoBase::resetShelves(int groupId) {
  // Each setter clamps and emits on its own, and the bass shelf may land on the bass group.
  const auto [bass, treble] = getDefaultShelves(groupId);
  setBassShelf(groupId, bass);
  setTrebleShelf(groupId, treble);
}

void SessionInfoBase::updateShelvesAtDefault() {
  // Stays false when the design is not preprocessed or the lookup throws an engine error.
  bool atDefault = false;
  if (brel::FilterDesign::instance()->isPreprocessed()) {
    try {
      const auto [bass, treble] = getDefaultShelves(groupForChannel(0));
      // Compares the session-wide shelves with the defaults of channel 0's group; 2.03 against 2.0
      // counts as at default.
      atDefault = std::abs(bass - bassShelf_) < shelfDefaultTolerance &&
                  std::abs(treble - trebleShelf_) < shelfDefaultTolerance;
    } catch (BrelResult::Code) {
      atDefault = false;
    }
  }
  if (changeValue(shelvesAreAtDefault_, atDefault))
    emit shelvesAtDefaultChanged();
}

// --- Impulse-response peaks ------------------------------------------------

std::set<int> SessionInfoBase::refreshImpulseResponses(bool resetPeaks) {
  const auto *design = brel::FilterDesign::instance();
  // Without a preprocessed design, all responses are dropped and no speaker is reported as
  // lacking.
  if (!design->isPreprocessed()) {
    impulseResponses_.clear();
    return {};
  }
  const auto speakers = static_cast<size_t>(std::max(0, brel::Device::instance()->numSpeakers()));
  impulseResponses_.resize(speakers);
  // A change in speaker count resets the peaks to index 0 and forces them to be recomputed from
  // the responses.
  if (impulsePeaks_.size() != speakers) {
    impulsePeaks_.assign(speakers, 0);
    resetPeaks = true;
  }
  std::set<int> lacking;
  for (size_t i = 0; i < speakers; ++i) {
    try {
      // The returned peak is not used; peaks come from getPeakIndex below.
      auto [response, peak] = design->getMeasuredImpulseResponse(int(i), impulseResponseLength);
      impulseResponses_[i] = std::move(response);
    } catch (FilterDesignError::Code code) {
      if (code != FilterDesignError::ChannelIndexOutOfBounds)
        throw;
      // A lacking speaker gets an empty PlotData, so the peak lookups return NaN for it.
      impulseResponses_[i] = PlotData();
      lacking.insert(int(i));
    }
    if (resetPeaks)
      impulsePeaks_[i] = impulseResponses_[i].getPeakIndex();
  }
  return lacking;
}

double SessionInfoBase::getPeakMs(int speaker) const {
  // Both vectors are checked because they are sized separately; a stored index outside the
  // response's x values also gives NaN.
  if (speaker < 0 || speaker >= static_cast<int>(impulseResponses_.size()) ||
      speaker >= static_cast<int>(impulsePeaks_.size()))
    return noPeak;
  const QList<double> &x = impulseResponses_[static_cast<size_t>(speaker)].xValues;
  const int index = impulsePeaks_[static_cast<size_t>(speaker)];
  return index >= 0 && index < x.size() ? x[index] : noPeak;
}

// Stores the index, kept inside the response, and answers its time; NaN and
// nothing stored for a speaker without a response.
double SessionInfoBase::storePeak(int speaker, int index) {
  if (speaker < 0 || speaker >= static_cast<int>(impulseResponses_.size()) ||
      speaker >= static_cast<int>(impulsePeaks_.size()))
    return noPeak;
  const QList<double> &x = impulseResponses_[static_cast<size_t>(speaker)].xValues;
  if (x.isEmpty())
    return noPeak;
  // On a response of 200 points, 250 is stored as 199 and -3 as 0.
  index = std::clamp(index, 0, int(x.size()) - 1);
  impulsePeaks_[static_cast<size_t>(speaker)] = index;
  return x[index];
}

double SessionInfoBase::movePeakBySamples(int speaker, int delta) {
  if (speaker < 0 || speaker >= static_cast<int>(impulsePeaks_.size()))
    return noPeak;
  // Summed in 64 bits and clamped, so INT_MAX plus a positive delta does not wrap before storePeak
  // clamps it to the response.
  const qint64 moved = qint64(impulsePeaks_[static_cast<size_t>(speaker)]) + delta;
  return storePeak(speaker, int(std::clamp<qint64>(moved, INT_MIN, INT_MAX)));
}

double SessionInfoBase::resetPeak(int speaker) {
  if (speaker < 0 || speaker >= static_cast<int>(impulseResponses_.size()))
    return noPeak;
  // Moves the peak back to the response's own peak index.
  return storePeak(speaker, impulseResponses_[static_cast<size_t>(speaker)].getPeakIndex());
}

double SessionInfoBase::setPeakMs(int speaker, double ms) {
  if (speaker < 0 || speaker >= static_cast<int>(impulseResponses_.size()) ||
      speaker >= static_cast<int>(impulsePeaks_.size()) || std::isnan(ms))
    return noPeak;
  const QList<double> &x = impulseResponses_[static_cast<size_t>(speaker)].xValues;
  const int n = int(x.size());
  if (n == 0)
    return noPeak;
  // With a single point nothing is stored; that point's time is returned.
  if (n == 1)
    return x[0];
  // Times outside the response snap to the first or last point.
  if (ms <= x[0])
    return storePeak(speaker, 0);
  if (ms >= x[n - 1])
    return storePeak(speaker, n - 1);
  // A span that is not positive would make the estimated step zero or negative, so such an axis
  // gives NaN.
  const double span = x[n - 1] - x[0];
  if (!(span > 0))
    return noPeak;
  // Guesses the index assuming even spacing; with x from 0 to 10 ms on 201 points, 3.02 ms gives
  // an estimate of 60.
  const double estimate = std::round((ms - x[0]) / (span / (n - 1)));
  int i = int(std::clamp(estimate, 0.0, double(n - 1)));
  // Walks down until x[i] <= ms and then up until x[i] >= ms, which brackets ms even when the
  // spacing is uneven.
  while (i > 0 && x[i] > ms)
    --i;
  while (i + 1 < n && ms > x[i])
    ++i;
  // Picks the closer of the two neighbours; a tie keeps the later point.
  if (i > 0 && std::abs(ms - x[i]) > std::abs(ms - x[i - 1]))
    --i;
  return storePeak(speaker, i);
}

// --- Design switches -------------------------------------------------------

void SessionInfoBase::setDelayGainEnabled(bool enabled) {
  // A change drops any initialised design, cancelling it before it is destroyed.
  if (!changeValue(delayGainEnabled_, enabled))
    return;
  emit delayGainEnabledChanged();
  auto *design = brel::FilterDesign::instance();
  if (design->isInitialised()) {
    design->cancel(true);
    design->destroy();
  }
}

void SessionInfoBase::setPhaseCorrType(int type) {
  // Any value other than 2 is stored as 1.
  phaseCorrType_ = type == 2 ? 2 : 1;
}

bool SessionInfoBase::isPhaseCorrFull() const {
  // Read from the design, not from phaseCorrType_.
  return brel::FilterDesign::instance()->isPhaseCorrFull();
}

void SessionInfoBase::setIsExporting(bool exporting) {
  if (changeValue(isExporting_, exporting))
    emit isExportingChanged();
}
