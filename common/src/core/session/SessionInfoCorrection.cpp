// Correction selection, bass control and the calculated flags of the session
// model.

#include "SessionInfoBase.h"

#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"

#include <algorithm>

namespace {

// Only a log label. BC_Full and its deprecated value share one name, and any value not listed,
// including unknown ones, is logged as "Kestro".
const char *correctionName(int type) {
  switch (type) {
  case Correction::BC_Upmix:
    return "BC_Upmix";
  case Correction::BC_Full:
  case Correction::BC_Full_Deprecated:
    return "BC_Full";
  case Correction::Veltra:
    return "Veltra";
  default:
    return "Kestro";
  }
}

} // namespace

// Kestro and full-frequency correction are offered without condition; only bass control and Veltra
// depend on the device.
CorrectionTypeAvailability::Type SessionInfoBase::kestroAvailable() const {
  return CorrectionTypeAvailability::Available;
}

CorrectionTypeAvailability::Type SessionInfoBase::fullFreqAvailable() const {
  return CorrectionTypeAvailability::Available;
}

// Needs both device support and at least one subwoofer. There is no partial state: either one
// missing gives Impossible.
CorrectionTypeAvailability::Type SessionInfoBase::getBassControlAvailability() const {
  const bool possible = brel::Device::instance()->isBassControlSupported() &&
                        DeviceInfo::instance()->numSubwoofers() >= 1;
  return possible ? CorrectionTypeAvailability::Available : CorrectionTypeAvailability::Impossible;
}

CorrectionTypeAvailability::Type SessionInfoBase::veltraAvailable() const {
  return brel::Device::instance()->isVeltraSupported() ? CorrectionTypeAvailability::Available
                                                       : CorrectionTypeAvailability::Impossible;
}

// Without force, reselecting the current type does nothing: no log, no design check and no signal.
// With force, the whole sequence reruns even for an unchanged type.
void SessionInfoBase::setSelectedCorrection(Correction::Type type, bool force) {
  if (type == selectedCorrection_ && !force)
    return;
  LOG_INFO("Selected correction: " << correctionName(type));
  auto *design = brel::FilterDesign::instance();
  // Every type except Veltra needs Kestro technology. An initialised design of the other
  // technology is destroyed so that it is not reused for the wrong correction.
  const Technology::Type needed =
      type == Correction::Veltra ? Technology::Veltra : Technology::Kestro;
  if (design->isInitialised() && design->technology() != needed)
    design->destroy();
  selectedCorrection_ = type;
  // The bass group is recomputed before the signal, so handlers of selectedCorrectionChanged
  // already see the new bassGroupId_.
  updateBassGroupId();
  emit selectedCorrectionChanged();
}

// Resets to noBassGroup first, so the result stays noBassGroup when bass control is off or no
// group qualifies. Otherwise it takes the first group, in groups_ iteration order, whose lowest
// channel qualifies.
void SessionInfoBase::updateBassGroupId() {
  bassGroupId_ = noBassGroup;
  if (!bcEnabled())
    return;
  for (const auto &entry : groups_) {
    const std::set<int> members = getChannelSetInGroup(entry.first);
    if (members.empty())
      continue;
    const int lowest = *members.begin();
    // The bound check keeps indices at or beyond numChannels() out of isBassChannel.
    if (lowest < numChannels() && isBassChannel(lowest)) {
      bassGroupId_ = entry.first;
      return;
    }
  }
}

bool SessionInfoBase::isInBassControl(int channelOrGroup) const {
  if (groups_.empty())
    return false;
  // A non-negative index inside channelToGroup_ is a channel and is mapped to its group; any other
  // value is used as a group id directly. For example, channel 2 with channelToGroup_[2] == -5
  // looks up group -5.
  const int group = channelOrGroup >= 0 && channelOrGroup < static_cast<int>(channelToGroup_.size())
                        ? channelToGroup_[static_cast<size_t>(channelOrGroup)]
                        : channelOrGroup;
  const auto found = groups_.find(group);
  return found != groups_.end() && found->second.inBassControl;
}

// True only when centre joining is on, the group is in bass control and at least one device group
// remapping names a speaker of this group.
bool SessionInfoBase::isBcGroupConcatenated(int groupId) const {
  if (!joinCentreToLR())
    return false;
  const auto found = groups_.find(groupId);
  if (found == groups_.end() || !found->second.inBassControl)
    return false;
  const std::set<int> speakers = getSpeakersInGroup(groupId);
  const auto remaps = brel::Device::instance()->getGroupRemappings();
  return std::any_of(remaps.begin(), remaps.end(), [&speakers](const brel::GroupRemapping &r) {
    return speakers.count(r.speakerIndex) != 0;
  });
}

void SessionInfoBase::addToBassControl(int channelOrGroup) {
  int channel = channelOrGroup;
  // A negative value is a group id and stands for its lowest channel; an empty group is ignored.
  if (channel < 0) {
    const std::set<int> members = getChannelSetInGroup(channel);
    if (members.empty())
      return;
    channel = *members.begin();
  }
  // A channel already in bass control is skipped, so calling this twice does not create a second
  // group.
  if (!isInBassControl(channel))
    createBassControlGroup(getDefaultGroupChannels(channel));
}

void SessionInfoBase::createBassControlGroup(const std::set<int> &channels) {
  GroupUpdateBatch batch(*this, false);
  const int id = createGroup(channels, -1);
  const auto found = groups_.find(id);
  // If the returned id is not in groups_, nothing is flagged and markChanged is not reached.
  if (found == groups_.end())
    return;
  GroupInfo &group = found->second;
  group.inBassControl = true;
  group.crossoverFrequency = 20.0F;
  auto *design = brel::FilterDesign::instance();
  // The crossover is the largest default over all inputs feeding the group, with 20 as the floor.
  // Defaults of 80 and 120 give 120, and defaults below 20 leave it at 20.
  for (int input : inputsForChannels(getChannelSetInGroup(id)))
    group.crossoverFrequency =
        std::max(group.crossoverFrequency, design->getDefaultCrossover(input));
  GroupUpdateBatch::markChanged();
}

void SessionInfoBase::leaveBassControl(int groupId) {
  const auto found = groups_.find(groupId);
  if (found == groups_.end())
    return;
  found->second.inBassControl = false;
  // Refreshes the groups only when the id exists.
  refreshGroups(false);
}

void SessionInfoBase::resetCorrectionSelection(bool force) {
  // Types at or below Kestro in enum order are left as they are unless force is set.
  if (selectedCorrection_ <= Correction::Kestro && !force)
    return;
  GroupUpdateBatch batch(*this, false);
  // Passing no force means an already selected Kestro emits no selection signal. The bass-control
  // flags are still cleared for every group within the same batch.
  setSelectedCorrection(Correction::Kestro, false);
  for (auto &entry : groups_)
    entry.second.inBassControl = false;
  GroupUpdateBatch::markChanged();
}

void SessionInfoBase::setBcCalculated(bool calculated) {
  // bassControlDataChanged fires on every call, while the calculated signal and the unsaved mark
  // come only when the flag really changes.
  emit bassControlDataChanged();
  applyBassControlCalculated(calculated);
}

void SessionInfoBase::applyBassControlCalculated(bool calculated) {
  if (!changeValue(bcCalculated_, calculated))
    return;
  markUnsavedWork();
  emit bassControlCalculatedChanged();
}

void SessionInfoBase::designCompleted() {
  // A finished design invalidates the bass-control result; only a finished optimisation sets it.
  setBcCalculated(false);
}

void SessionInfoBase::bcOptimiseCompleted() {
  setBcCalculated(true);
}

void SessionInfoBase::clearCalculatedSettings() {
  calculatedSettings_.clear();
  setBcCalculated(false);
  setVeltraCalculated(false);
}

void SessionInfoBase::setFdCalculation(FilterDesignCalculation::Type type) {
  if (type == fdCalculation_)
    return;
  // The progress timer restarts only on an actual change of calculation type.
  logging::ResetProgressTimer();
  fdCalculation_ = type;
  emit fdCalculationChanged();
  updateCalculatedFlags();
}

void SessionInfoBase::updateCalculatedFlags() {
  const auto *design = brel::FilterDesign::instance();
  // While the design is suspended, the flags keep their old values and no signal is sent.
  if (design->isSuspended())
    return;
  // Flags are read from the design only when no calculation runs and an initialised Kestro design
  // exists; otherwise both are false. The status signal fires even if neither flag changed.
  if (fdCalculation_ == FilterDesignCalculation::None && design->isInitialised() &&
      design->technology() == Technology::Kestro) {
    kestroCalculated_ = design->isKestroCalculated();
    bcUpmixCalculated_ = design->isBassManagementCalculated();
  } else {
    kestroCalculated_ = false;
    bcUpmixCalculated_ = false;
  }
  emit calculationStatusChanged();
}
