// Settings of the multi-speaker correction: the per-group tables, their
// defaults and limits, cross terms, the calculation record and status, and the
// impediments that keep a calculation from starting.

#include "SessionInfoBase.h"

#include "core/app/AppControlBase.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds, for each main group, a table keyed by other group id whose entries hold the multi-speaker
// correction parameters as QVariants. The tables are filled from design and device defaults, and
// edits are clamped so support ranges stay consistent between groups and below the group's FSiso.
// Cross terms count, per process unit, the speakers a group's inputs drive besides their own, and
// that count feeds the TooManySupports impediment. When a calculation starts, a record of the
// group's settings is kept per input; comparing that record with the group gives status 0 (no
// record or a changed table), 1 (target changed) or 2 (up to date), and the whole calculation
// counts as done only when every input is at 2.
constexpr double lowestSupportHz = 20.0;
// Default support level, inside the range that is enforced when the level is set.
constexpr int defaultSupportLevel = -18;
constexpr double supportLevelMin = -60.0;
constexpr double supportLevelMax = -1.0;
// Filter orders are kept even and between 2 and 8.
constexpr int defaultFilterOrder = 2;
constexpr double filterOrderMin = 2.0;
constexpr double filterOrderMax = 8.0;
// An order of n is shown as a slope of 6n dB per octave, so order 4 reads as 24.
constexpr double dbPerOctavePerOrder = 6.0;

// The value as a number; NaN when it is none.
double number(const QVariant &value) {
  // A failed conversion, including an empty QVariant, gives NaN so callers can tell a missing
  // value from 0.
  bool ok = false;
  const double result = value.toDouble(&ok);
  return ok ? result : std::numeric_limits<double>::quiet_NaN();
}

// A processing unit's slot in a count list, or nothing for a unit outside it.
int *unitSlot(std::vector<int> &counts, int unit) {
  // Rejects negative units, which processUnitOf returns for unknown speakers.
  return unit >= 0 && unit < static_cast<int>(counts.size()) ? &counts[static_cast<size_t>(unit)]
                                                             : nullptr;
}

int processUnitOf(int speaker) {
  const brel::Device *device = brel::Device::instance();
  try {
    // Speakers the device does not know map to unit -1, which unitSlot then ignores.
    return device->processUnitForSpeaker(speaker);
  } catch (const std::out_of_range &) {
    return -1;
  }
}

} // namespace

int SessionInfoBase::groupOfInput(int input) const {
  const int channel = channelForInputIndex(input);
  // An input with no channel belongs to noBassGroup.
  return channel < 0 ? noBassGroup : groupForChannel(channel);
}

// --- Defaults --------------------------------------------------------------

bool SessionInfoBase::matchesDeviceDefaultGroup(int groupId) const {
  // True only when the group's speakers are exactly the device default group of its lowest
  // speaker; with defaults [0,0,1,1], {2,3} matches but {2} and {1,2} do not.
  const std::set<int> speakers = getSpeakersInGroup(groupId);
  if (speakers.empty())
    return false;
  const std::vector<int> defaults = brel::Device::instance()->getSpeakerGroups(false);
  const int first = *speakers.begin();
  if (first >= static_cast<int>(defaults.size()))
    return false;
  std::set<int> sameDefault;
  for (size_t s = 0; s < defaults.size(); ++s) {
    if (defaults[s] == defaults[static_cast<size_t>(first)])
      sameDefault.insert(static_cast<int>(s));
  }
  return sameDefault == speakers;
}

bool SessionInfoBase::defaultSupportOn(int mainGroupId, int otherGroupId) const {
  const std::set<int> supporting = getSpeakersInGroup(otherGroupId);
  // A group with no speakers never supports by default.
  if (supporting.empty())
    return false;
  // If either group differs from the device defaults, the unlimited-support setting alone decides.
  if (!matchesDeviceDefaultGroup(mainGroupId) || !matchesDeviceDefaultGroup(otherGroupId))
    return unlimitedSupportSpeakers();
  const auto *design = brel::FilterDesign::instance();
  if (!design->isInitialised() || design->technology() != Technology::Veltra)
    return false;
  // Otherwise support is on when any speaker the design recommends for the main group's inputs is
  // in the other group.
  for (int input : inputsForChannels(getChannelSetInGroup(mainGroupId))) {
    for (int speaker : design->recommendedSupportSpeakers(input)) {
      if (supporting.count(speaker) != 0)
        return true;
    }
  }
  return false;
}

SessionInfoBase::VeltraTable::mapped_type
SessionInfoBase::getDefaultVeltraPairSettings(int mainGroupId, int otherGroupId) const {
  const auto *design = brel::FilterDesign::instance();
  const float fsMax = design->getFsisoMax();
  // low starts at infinity and high at 0 so the first speaker sets both; an empty group keeps
  // them, and the checks below reset them to 20 Hz and fsMax.
  float low = std::numeric_limits<float>::infinity();
  float high = 0.0F;
  for (int speaker : getSpeakersInGroup(otherGroupId)) {
    const auto range = design->getDefaultSpeakerSupportRange(speaker);
    low = std::min(low, range.first);
    high = std::max(high, range.second);
  }
  // A low below 20 Hz or above fsMax-1 becomes 20 Hz, and a high that is not at least 1 Hz above
  // low, or is above fsMax, becomes fsMax; with fsMax 300, the range (10, 500) gives (20, 300).
  if (low < float(lowestSupportHz) || low > fsMax - 1.0F)
    low = float(lowestSupportHz);
  if (low + 1.0F > high || high > fsMax)
    high = fsMax;

  std::map<int, QVariant> entry;
  // FSiso is stored only in the group's entry for itself.
  if (mainGroupId == otherGroupId)
    entry[VeltraParameter::FSiso] = fsMax;
  entry[VeltraParameter::On] = defaultSupportOn(mainGroupId, otherGroupId);
  entry[VeltraParameter::Smooth] = false;
  entry[VeltraParameter::SupportLevel] = defaultSupportLevel;
  entry[VeltraParameter::SupportFrequencyLow] = low;
  entry[VeltraParameter::SupportFrequencyHigh] = high;
  // The speaker filter frequencies start equal to the support range.
  entry[VeltraParameter::SpeakerHpFrequency] = low;
  entry[VeltraParameter::SpeakerLpFrequency] = high;
  entry[VeltraParameter::SpeakerHpOrder] = defaultFilterOrder;
  entry[VeltraParameter::SpeakerLpOrder] = defaultFilterOrder;
  entry[VeltraParameter::InfraBassOn] = false;
  return entry;
}

SessionInfoBase::VeltraTable SessionInfoBase::getDefaultVeltraSettings(int mainGroupId) const {
  VeltraTable table;
  // Empty when the design technology is not Veltra.
  if (brel::FilterDesign::instance()->technology() != Technology::Veltra)
    return table;
  for (const auto &entry : groups_)
    table[entry.first] = getDefaultVeltraPairSettings(mainGroupId, entry.first);
  const brel::Device *device = brel::Device::instance();
  // Only the group's first LFE input sets a reference override; the design's recommendation is
  // preferred, and the input's own speaker is used otherwise.
  for (int input : inputsForChannels(getChannelSetInGroup(mainGroupId))) {
    if (input >= device->numInputs() || device->inputInfo(input).type != brel::InputType::LFE)
      continue;
    int reference = brel::FilterDesign::instance()->recommendedReferenceSpeakerOverrideVmx(input);
    if (reference < 0)
      reference = device->speakerForInput(input);
    table[mainGroupId][VeltraParameter::ReferenceSpeakerOverride] = reference;
    break;
  }
  return table;
}

QVariant SessionInfoBase::getDefaultVeltraParameter(int id, int mainGroupId,
                                                    int otherGroupId) const {
  const auto *design = brel::FilterDesign::instance();
  // Empty QVariant unless the design is preprocessed, uses Veltra and the main group exists.
  if (!design->isPreprocessed() || design->technology() != Technology::Veltra ||
      groups_.count(mainGroupId) == 0)
    return {};
  const auto entry = getDefaultVeltraPairSettings(mainGroupId, otherGroupId);
  const auto found = entry.find(id);
  return found == entry.end() ? QVariant() : found->second;
}

// --- Reading and writing ---------------------------------------------------

QVariant SessionInfoBase::getVeltraSetting(int id, int mainGroupId, int otherGroupId) const {
  const GroupInfo *group = findGroup(mainGroupId);
  if (group == nullptr)
    return {};
  // FSiso and the reference override live only in the main group's own entry, whichever other
  // group is asked for.
  const bool ownOnly =
      id == VeltraParameter::FSiso || id == VeltraParameter::ReferenceSpeakerOverride;
  const auto entry = group->veltraSettings.find(ownOnly ? mainGroupId : otherGroupId);
  if (entry == group->veltraSettings.end())
    return {};
  // Slopes are not stored; they are derived from the order kept at id + 1, so order 4 reads as 24
  // and a missing order reads as 0.
  if (id == VeltraParameter::SpeakerHpSlope || id == VeltraParameter::SpeakerLpSlope) {
    const auto order = entry->second.find(id + 1);
    return dbPerOctavePerOrder * (order == entry->second.end() ? 0.0 : order->second.toDouble());
  }
  const auto value = entry->second.find(id);
  return value == entry->second.end() ? QVariant() : value->second;
}

void SessionInfoBase::setSupportFrequencyLow(int mainGroupId, int otherGroupId, double value) {
  // Uses operator[], so a missing group or entry is created here.
  std::map<int, QVariant> &entry = groups_[mainGroupId].veltraSettings[otherGroupId];
  // The low must stay at least 1 Hz below the high; a missing high reads as 0, which makes the
  // ceiling -1.
  const double below = entry[VeltraParameter::SupportFrequencyHigh].toDouble() - 1.0;
  double lowest = lowestSupportHz;
  double highest = below;
  const auto hasInputs = [this](int groupId) {
    return !inputsForChannels(getChannelSetInGroup(groupId)).empty();
  };
  // For the group's own entry, the ceiling drops to the lowest low that any other group with
  // inputs uses for this group; for another group, the floor rises to that group's own low.
  if (mainGroupId == otherGroupId) {
    // Groups this group supports must not be supported lower than it is itself.
    for (const auto &other : groups_) {
      if (other.first == mainGroupId || !hasInputs(other.first))
        continue;
      const double low =
          number(getVeltraSetting(VeltraParameter::SupportFrequencyLow, other.first, mainGroupId));
      if (!std::isnan(low))
        highest = std::min(highest, low);
    }
  } else if (hasInputs(otherGroupId)) {
    // A group cannot support another group lower than it supports itself.
    const double own =
        number(getVeltraSetting(VeltraParameter::SupportFrequencyLow, otherGroupId, otherGroupId));
    if (!std::isnan(own))
      lowest = std::max(lowest, own);
  }
  // The ceiling is checked first, so it wins when the floor lies above it.
  const double limited = value > highest ? highest : (value < lowest ? lowest : value);
  // Nothing moves when clamping changed the value and the result is already the HP frequency. The
  // user is notified only if a group bound blocked it, not the 20 Hz floor or the 1 Hz gap; with
  // an own low of 40 and a request of 30 while already at 40, lowering is reported as blocked.
  if (limited != value && limited == number(entry[VeltraParameter::SpeakerHpFrequency])) {
    const bool loweringBlocked = limited == lowest && lowest != lowestSupportHz;
    const bool raisingBlocked = limited == highest && highest != below;
    if ((loweringBlocked || raisingBlocked) && hasAppControlBase())
      AppControlBase()->dispatchNotification(MessageId::Support_frequency_change_blocked,
                                             {{QStringLiteral("loweringBlocked"), loweringBlocked}},
                                             AppControllerBase::Notification, -1, {});
    return;
  }
  // The HP frequency and the support low are always written together.
  entry[VeltraParameter::SpeakerHpFrequency] = limited;
  entry[VeltraParameter::SupportFrequencyLow] = limited;
  // Infra bass stays on only while the low sits at its floor.
  if (limited > lowest)
    entry[VeltraParameter::InfraBassOn] = false;
  emit veltraSettingChanged(mainGroupId);
}

void SessionInfoBase::setVeltraSetting(int parameterId, int mainGroupId, int otherGroupId,
                                       const QVariant &value) {
  const auto group = groups_.find(mainGroupId);
  if (group == groups_.end())
    return;
  VeltraTable &table = group->second.veltraSettings;
  const auto own = table.find(mainGroupId);
  // Nothing is written unless the group already has its own entry.
  if (own == table.end())
    return;

  if (parameterId == VeltraParameter::FSiso) {
    const double requested = number(value);
    if (std::isnan(requested))
      return;
    // FSiso cannot drop below the highest support high among entries switched on, nor exceed the
    // design maximum; with a maximum of 300 and active highs of 120 and 180, a request of 100
    // gives 180.
    float highestActive = 0.0F;
    for (const auto &[other, entry] : table) {
      const auto on = entry.find(VeltraParameter::On);
      const auto high = entry.find(VeltraParameter::SupportFrequencyHigh);
      if (on != entry.end() && on->second.toBool() && high != entry.end())
        highestActive = std::max(highestActive, high->second.toFloat());
    }
    const float fsMax = brel::FilterDesign::instance()->getFsisoMax();
    const auto asked = float(requested);
    own->second[VeltraParameter::FSiso] =
        asked > fsMax ? fsMax : (asked < highestActive ? highestActive : asked);
    emit veltraSettingChanged(mainGroupId);
    return;
  }
  if (parameterId == VeltraParameter::ReferenceSpeakerOverride) {
    // NaN converts to speaker 0, which would pick a speaker nobody chose.
    if (std::isnan(number(value)))
      return;
    int speaker = value.toInt();
    // Out-of-range speakers store -1.
    if (speaker < 0 || speaker >= brel::Device::instance()->numSpeakers())
      speaker = -1;
    own->second[VeltraParameter::ReferenceSpeakerOverride] = speaker;
    emit veltraSettingChanged(mainGroupId);
    return;
  }

  const auto found = table.find(otherGroupId);
  if (found == table.end())
    return;
  std::map<int, QVariant> &entry = found->second;
  // Read without inserting: a table restored without its FSiso must not gain
  // an empty one, which would mark every calculated channel as outdated.
  const auto fsiso = own->second.find(VeltraParameter::FSiso);
  const float ownFsiso = fsiso == own->second.end() ? 0.0F : fsiso->second.toFloat();

  switch (parameterId) {
  case VeltraParameter::On:
    entry[VeltraParameter::On] = value.toBool();
    if (value.toBool()) {
      // Switching on pulls the high down to FSiso and the low to at least 1 Hz below the high;
      // with FSiso 150, 140 to 200 becomes 140 to 150 and 160 to 200 becomes 149 to 150.
      if (entry[VeltraParameter::SupportFrequencyHigh].toDouble() > double(ownFsiso))
        entry[VeltraParameter::SupportFrequencyHigh] = ownFsiso;
      const double high = entry[VeltraParameter::SupportFrequencyHigh].toDouble();
      if (entry[VeltraParameter::SupportFrequencyLow].toDouble() > high - 1.0)
        entry[VeltraParameter::SupportFrequencyLow] = high - 1.0;
    }
    emit veltraSettingChanged(mainGroupId);
    return;
  case VeltraParameter::Smooth:
    entry[VeltraParameter::Smooth] = value.toBool();
    emit veltraSettingChanged(mainGroupId);
    return;
  case VeltraParameter::InfraBassOn:
    entry[VeltraParameter::InfraBassOn] = value.toBool();
    // Turning infra bass on moves the low to 20 Hz through the clamped path, which may refuse the
    // move.
    if (value.toBool())
      setVeltraSetting(VeltraParameter::SupportFrequencyLow, mainGroupId, otherGroupId,
                       lowestSupportHz);
    emit veltraSettingChanged(mainGroupId);
    return;
  default:
    break;
  }

  // The remaining parameters need a number; non-numeric values are ignored.
  double requested = number(value);
  if (std::isnan(requested))
    return;
  switch (parameterId) {
  case VeltraParameter::SupportLevel:
    entry[VeltraParameter::SupportLevel] = std::clamp(requested, supportLevelMin, supportLevelMax);
    break;
  case VeltraParameter::SpeakerHpSlope:
  case VeltraParameter::SpeakerLpSlope:
    // Slopes become orders stored under the order id; 30 dB per octave is order 5, which rounds to
    // the even order 6.
    requested /= dbPerOctavePerOrder;
    ++parameterId;
    [[fallthrough]];
  case VeltraParameter::SpeakerHpOrder:
  case VeltraParameter::SpeakerLpOrder:
    // Orders round to the nearest even number and are clamped to 2 through 8; 3 becomes 4 and 11
    // becomes 8.
    entry[parameterId] =
        std::clamp(std::round(requested / 2.0) * 2.0, filterOrderMin, filterOrderMax);
    break;
  case VeltraParameter::SupportFrequencyLow:
  case VeltraParameter::SpeakerHpFrequency:
    setSupportFrequencyLow(mainGroupId, otherGroupId, requested);
    return;
  case VeltraParameter::SupportFrequencyHigh:
  case VeltraParameter::SpeakerLpFrequency: {
    // The high is capped at FSiso first and otherwise kept at least 1 Hz above the low; the LP
    // frequency and the support high always match.
    const double high =
        requested > double(ownFsiso)
            ? double(ownFsiso)
            : std::max(entry[VeltraParameter::SupportFrequencyLow].toDouble() + 1.0, requested);
    entry[VeltraParameter::SpeakerLpFrequency] = high;
    entry[VeltraParameter::SupportFrequencyHigh] = high;
    break;
  }
  default:
    break;
  }
  emit veltraSettingChanged(mainGroupId);
}

void SessionInfoBase::raiseSupportLowsToOwnLow() {
  // For each group with a low of its own, raises every other group's support low on it up to that
  // low through the clamped setter; a NaN low compares false and is left alone.
  for (const auto &other : groups_) {
    const double ownLow =
        number(getVeltraSetting(VeltraParameter::SupportFrequencyLow, other.first, other.first));
    if (std::isnan(ownLow))
      continue;
    for (const auto &main : groups_) {
      if (main.first == other.first)
        continue;
      const double low =
          number(getVeltraSetting(VeltraParameter::SupportFrequencyLow, main.first, other.first));
      if (low < ownLow)
        setVeltraSetting(VeltraParameter::SupportFrequencyLow, main.first, other.first, ownLow);
    }
  }
}

void SessionInfoBase::resetVeltraSettings(int mainGroupId) {
  const auto group = groups_.find(mainGroupId);
  if (group == groups_.end())
    return;
  // Defaults replace the whole table, and then support lows are raised for all groups, since the
  // defaults take no account of other groups' lows.
  group->second.veltraSettings = getDefaultVeltraSettings(mainGroupId);
  raiseSupportLowsToOwnLow();
  emit veltraSettingChanged(mainGroupId);
}

// --- Cross terms -----------------------------------------------------------

std::vector<int> SessionInfoBase::getGroupCrossTermCost(int mainGpId, int supportGpId) const {
  const std::set<int> inputs = inputsForChannels(getChannelSetInGroup(mainGpId));
  // Empty when the main group has no inputs; otherwise one count per process unit.
  if (inputs.empty())
    return {};
  const brel::Device *device = brel::Device::instance();
  std::vector<int> cost(static_cast<size_t>(std::max(0, device->numProcessUnits())), 0);
  const std::set<int> speakers = getSpeakersInGroup(supportGpId);
  for (int input : inputs) {
    const int fed = device->speakerForInput(input);
    // Each input costs one term per supporting speaker on that speaker's unit, except for the
    // speaker the input feeds; two inputs and three other support speakers cost six.
    for (int speaker : speakers) {
      if (speaker == fed)
        continue;
      if (int *slot = unitSlot(cost, processUnitOf(speaker)))
        ++*slot;
    }
  }
  return cost;
}

void SessionInfoBase::recountUsedCrossTerms() {
  const brel::Device *device = brel::Device::instance();
  // Recounted from scratch over all inputs; unlike getGroupCrossTermCost, it counts only pairs
  // whose entry is switched on.
  usedCrossTermsInProcessUnit_.assign(static_cast<size_t>(std::max(0, device->numProcessUnits())),
                                      0);
  const int numSpeakers = device->numSpeakers();
  std::vector<int> speakerGroups(static_cast<size_t>(std::max(0, numSpeakers)));
  std::vector<int> speakerUnits(speakerGroups.size());
  // Group and unit are looked up once per speaker rather than once per input.
  for (int k = 0; k < numSpeakers; ++k) {
    speakerGroups[static_cast<size_t>(k)] = groupForSpeakerIndex(k);
    speakerUnits[static_cast<size_t>(k)] = processUnitOf(k);
  }
  for (int input = 0; input < device->numInputs(); ++input) {
    const GroupInfo *main = findGroup(groupOfInput(input));
    if (main == nullptr)
      continue;
    const int fed = device->speakerForInput(input);
    for (int k = 0; k < numSpeakers; ++k) {
      if (k == fed)
        continue;
      const auto entry = main->veltraSettings.find(speakerGroups[static_cast<size_t>(k)]);
      if (entry == main->veltraSettings.end())
        continue;
      const auto on = entry->second.find(VeltraParameter::On);
      if (on == entry->second.end() || !on->second.toBool())
        continue;
      if (int *slot = unitSlot(usedCrossTermsInProcessUnit_, speakerUnits[static_cast<size_t>(k)]))
        ++*slot;
    }
  }
  emit usedCrossTermsInProcessUnitChanged();
}

// --- Calculation record and status -----------------------------------------

void SessionInfoBase::setCurrentVeltraChannel(int input) {
  if (changeValue(currentVeltraChannel_, input))
    emit currentVeltraChannelChanged();
}

void SessionInfoBase::veltraOperationStarted(FilterDesignCalculation::Type operation) {
  // Any start marks the calculation as not done before the record is updated.
  setVeltraCalculated(false);
  const GroupInfo *group = findGroup(groupOfInput(currentVeltraChannel_));
  if (group == nullptr)
    return;
  // Creating a channel records only the correction table, while power correction records the whole
  // group, targets and shelves included; other operations leave the record as it is.
  if (operation == FilterDesignCalculation::Veltra_CreateChannel) {
    GroupInfo record;
    record.veltraSettings = group->veltraSettings;
    calculatedSettings_[currentVeltraChannel_] = std::move(record);
  } else if (operation == FilterDesignCalculation::Veltra_PowerCorrection) {
    calculatedSettings_[currentVeltraChannel_] = *group;
  }
}

void SessionInfoBase::veltraOperationCompleted(FilterDesignCalculation::Type operation) {
  switch (operation) {
  case FilterDesignCalculation::Veltra_Preprocess: {
    // When preprocessing completes, the group defaults are rebuilt inside a batch.
    GroupUpdateBatch batch(*this, false);
    refreshAfterPreprocess();
    GroupUpdateBatch::markChanged();
    break;
  }
  case FilterDesignCalculation::Veltra_Alignment:
    // Alignment drops every record, so every input reads as status 0.
    calculatedSettings_.clear();
    break;
  case FilterDesignCalculation::Veltra_DeleteChannel:
    calculatedSettings_.erase(currentVeltraChannel_);
    break;
  default:
    break;
  }
}

void SessionInfoBase::veltraOperationCompletedWithErrors(FilterDesignCalculation::Type operation,
                                                         int errorCode) {
  Q_UNUSED(errorCode);
  // A failed create or calculate drops the record; a failed power correction keeps a blank record,
  // which reads as status 0 whenever the group's table is not empty.
  if (operation == FilterDesignCalculation::Veltra_CreateChannel ||
      operation == FilterDesignCalculation::Veltra_CalculateChannel)
    calculatedSettings_.erase(currentVeltraChannel_);
  else if (operation == FilterDesignCalculation::Veltra_PowerCorrection)
    calculatedSettings_[currentVeltraChannel_] = GroupInfo();
}

int SessionInfoBase::getVeltraChannelCalculationStatus(int input) const {
  const auto record = calculatedSettings_.find(input);
  // Status 0 when there is no record, no group or a changed correction table.
  if (record == calculatedSettings_.end())
    return 0;
  const GroupInfo *group = findGroup(groupOfInput(input));
  if (group == nullptr || record->second.veltraSettings != group->veltraSettings)
    return 0;
  const GroupInfo &used = record->second;
  // Status 1 when the mode or the high limit changed; the low limit is not compared.
  if (used.targetDesignMode != group->targetDesignMode ||
      used.target.highLimitHz != group->target.highLimitHz)
    return 1;
  const bool shelvesDiffer =
      used.bassShelf != group->bassShelf || used.trebleShelf != group->trebleShelf;
  const bool pointsDiffer = used.target.frequencies != group->target.frequencies ||
                            used.target.gains != group->target.gains;
  // After that, only the parts the current mode uses are compared, and 2 means the record matches.
  switch (group->targetDesignMode) {
  case TargetDesignMode::Shelves:
    return shelvesDiffer ? 1 : 2;
  case TargetDesignMode::Controlpoints:
    return pointsDiffer ? 1 : 2;
  case TargetDesignMode::PointsAndShelves:
    return shelvesDiffer || pointsDiffer ? 1 : 2;
  default:
    return 2;
  }
}

void SessionInfoBase::updateVeltraCalculationStatus() {
  // Does nothing unless Veltra is selected and stops at the first input below 2; with no inputs,
  // the calculation is marked as done.
  if (!veltraSelected())
    return;
  bool calculated = true;
  const int inputs = brel::Device::instance()->numInputs();
  for (int input = 0; input < inputs && calculated; ++input)
    calculated = getVeltraChannelCalculationStatus(input) == 2;
  setVeltraCalculated(calculated);
}

// --- Impediments and reconciliation ----------------------------------------

void SessionInfoBase::updateVeltraCalculationImpediments() {
  // Rebuilt on each call. A group with inputs needs an entry switched on, either for another group
  // or for itself when it has more than one speaker; otherwise NoSupports is added with the group
  // id.
  veltraCalcImpediments_.clear();
  for (const auto &[id, group] : groups_) {
    const std::set<int> members = getChannelSetInGroup(id);
    if (inputsForChannels(members).empty())
      continue;
    const bool severalSpeakers = speakersForChannels(members).size() > 1;
    // A copy: clang 14 refuses to capture a structured binding.
    const int groupId = id;
    const bool supported =
        std::any_of(group.veltraSettings.begin(), group.veltraSettings.end(), [&](const auto &e) {
          const auto on = e.second.find(VeltraParameter::On);
          return on != e.second.end() && on->second.toBool() &&
                 (e.first != groupId || severalSpeakers);
        });
    if (!supported)
      veltraCalcImpediments_.append(
          QVariantMap{{QStringLiteral("type"), int(VeltraCalculationImpediment::NoSupports)},
                      {QStringLiteral("group"), id}});
  }
  const brel::Device *device = brel::Device::instance();
  // A single TooManySupports, with no unit attached, is added for the first unit whose used terms
  // exceed its maximum; -1 means no maximum, and units beyond the counted list count as 0.
  for (int unit = 0; unit < device->numProcessUnits(); ++unit) {
    const int max = device->getMaxCrossTermForProcessUnit(unit);
    const int used = unit < static_cast<int>(usedCrossTermsInProcessUnit_.size())
                         ? usedCrossTermsInProcessUnit_[static_cast<size_t>(unit)]
                         : 0;
    if (max != -1 && max < used) {
      veltraCalcImpediments_.append(
          QVariantMap{{QStringLiteral("type"), int(VeltraCalculationImpediment::TooManySupports)}});
      break;
    }
  }
  emit veltraCalculabilityChanged();
}

void SessionInfoBase::refreshVeltraSettings() {
  const auto *design = brel::FilterDesign::instance();
  if (!design->isPreprocessed() || design->technology() != Technology::Veltra)
    return;
  std::vector<int> changed;
  for (auto &[id, group] : groups_) {
    // Drops entries for groups that no longer exist.
    std::erase_if(group.veltraSettings,
                  [this](const auto &entry) { return groups_.count(entry.first) == 0; });
    // A group without inputs keeps its pruned table and gets no defaults.
    if (inputsForChannels(getChannelSetInGroup(id)).empty())
      continue;
    // An emptied table is rebuilt from defaults, and then each group reached through
    // channelToGroup_ that is missing gets a default entry; repeated ids are added once.
    if (group.veltraSettings.empty())
      group.veltraSettings = getDefaultVeltraSettings(id);
    bool added = false;
    for (int g : channelToGroup_) {
      if (group.veltraSettings.count(g) != 0)
        continue;
      group.veltraSettings[g] = getDefaultVeltraPairSettings(id, g);
      added = true;
    }
    if (added)
      changed.push_back(id);
  }
  // Signals go out after the loop, only for groups that gained entries.
  for (int id : changed)
    emit veltraSettingChanged(id);
  // Impediments are recomputed even when nothing changed.
  updateVeltraCalculationImpediments();
}
