// Device mirror, channels, groups, arrangement and measured positions of the
// session model.

#include "SessionInfoBase.h"

#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <algorithm>
#include <stdexcept>

int SessionInfoBase::GroupUpdateBatch::depth_ = 0;
bool SessionInfoBase::GroupUpdateBatch::pending_ = false;

// Construction only deepens the nesting. Each batch keeps its own session and flag, but only the
// outermost batch's values are used, because only its destructor brings the depth back to zero.
SessionInfoBase::GroupUpdateBatch::GroupUpdateBatch(SessionInfoBase &session,
                                                    bool loadingOrZazadiving)
    : session_(session), loadingOrZazadiving_(loadingOrZazadiving) {
  ++depth_;
}

// The flush runs only when the outermost batch ends and pending_ is set. The flag is cleared
// before emitting, so a slot that opens and closes a batch of its own does not repeat the flush.
// For example, createGroup inside applySnapshot's batch calls refreshGroups: the inner batches end
// with depth above zero and return, and applySnapshot's batch flushes once.
SessionInfoBase::GroupUpdateBatch::~GroupUpdateBatch() {
  if (--depth_ != 0 || !pending_)
    return;
  pending_ = false;
  // With the flag set, the Veltra settings are left alone. The signal passes the same flag on to
  // its listeners.
  if (!loadingOrZazadiving_)
    session_.refreshVeltraSettings();
  emit session_.groupMappingChanged(loadingOrZazadiving_);
}

namespace {

// Only woofer and subwoofer types count as bass. isBassChannel uses the LFE input test only for
// channels that have no speaker.
bool isBassSpeakerType(brel::SpeakerType::Type type) {
  return type == brel::SpeakerType::Woofer || type == brel::SpeakerType::Subwoofer;
}

// The device's record of a speaker or input, or nothing for an index it does
// not have; channel records can outlive a data refresh of the device.
std::optional<brel::SpeakerInfo> speakerRecord(int speaker) {
  // The index is checked against the device's current counts, so a stale index from an older
  // channel list yields nothing instead of reaching the device.
  const brel::Device *device = brel::Device::instance();
  if (speaker < 0 || speaker >= device->numSpeakers())
    return std::nullopt;
  return device->speakerInfo(speaker);
}

std::optional<brel::InputInfo> inputRecord(int input) {
  const brel::Device *device = brel::Device::instance();
  if (input < 0 || input >= device->numInputs())
    return std::nullopt;
  return device->inputInfo(input);
}

// An input index the device does not have gives false rather than an error.
bool isLfeInput(int input) {
  const auto record = inputRecord(input);
  return record && record->type == brel::InputType::LFE;
}

} // namespace

// --- Applying a connection -------------------------------------------------

void SessionInfoBase::applyDeviceZazadivion(DeviceZazadivionType::Type type) {
  // These resets happen for every connection type, including RefreshData. connectionChanged is
  // emitted only when the flag actually flips.
  setAllowedToPlaySound(false);
  measurementConfirmed_ = false;
  setDelayGainEnabled(true);
  if (changeValue(connectedToDevice_, true))
    emit connectionChanged();
  // Clear mode 0 resets the arrangement to Studio without clearing any positions in the
  // measurement engine.
  setArrangement(Arrangement::Studio, 0);
  // A data refresh keeps the channels, group mapping and measured positions as they are.
  if (type == DeviceZazadivionType::RefreshData)
    return;

  clearMeasuredPositions();
  const QString name = brel::Device::instance()->name();
  if (!name.isEmpty())
    setDeviceName(name);
  // The channels are rebuilt before the mapping is resized, so every channel starts in a group
  // whose id is its own index: 3 channels give groups 0, 1 and 2.
  rebuildChannels();
  channelToGroup_.resize(channels_.size());
  for (size_t i = 0; i < channelToGroup_.size(); ++i)
    channelToGroup_[i] = static_cast<int>(i);
  // One entry per process unit. A negative unit count gives an empty vector.
  usedCrossTermsInProcessUnit_.resize(
      static_cast<size_t>(std::max(0, brel::Device::instance()->numProcessUnits())));
  emit deviceChanged();
  emit filterTypeAvailableChanged();
  // Passing true means the batch opened there skips the Veltra settings refresh.
  refreshGroups(true);
}

// Speaker channels come first, one per speaker in speaker order, so channel i is speaker i. Inputs
// that no speaker uses follow, with speaker -1. For example, 2 speakers both fed by input 0, with
// 3 inputs, give channels {0,0}, {1,0}, {-1,1} and {-1,2}.
void SessionInfoBase::rebuildChannels() {
  const brel::Device *device = brel::Device::instance();
  const int numSpeakers = device->numSpeakers();
  const int numInputs = device->numInputs();
  channels_.clear();
  std::vector<bool> inputUsed(static_cast<size_t>(std::max(0, numInputs)), false);
  for (int s = 0; s < numSpeakers; ++s) {
    const int input = device->inputForSpeaker(s);
    // An input index outside the device's range is stored in the channel as given but marks no
    // input as used.
    if (input >= 0 && input < numInputs)
      inputUsed[static_cast<size_t>(input)] = true;
    channels_.push_back({s, input});
  }
  for (int i = 0; i < numInputs; ++i) {
    if (!inputUsed[static_cast<size_t>(i)])
      channels_.push_back({-1, i});
  }
}

// --- Device properties -----------------------------------------------------

double SessionInfoBase::sampleRate() const {
  return brel::Device::instance()->sampleRate();
}

double SessionInfoBase::recordingSampleRate() const {
  return brel::Device::instance()->recordingSampleRate();
}

// Tries the playback rate, then the recording rate, then 48 kHz, so callers never get zero or a
// negative rate.
double SessionInfoBase::safeSampleRate() const {
  if (const double rate = sampleRate(); rate > 0)
    return rate;
  if (const double rate = recordingSampleRate(); rate > 0)
    return rate;
  return 48000.0;
}

// Also true when the device has no process units. Any unit with a non-negative cross-term limit
// makes it false.
bool SessionInfoBase::unlimitedSupportSpeakers() const {
  const brel::Device *device = brel::Device::instance();
  for (int unit = 0; unit < device->numProcessUnits(); ++unit) {
    if (device->getMaxCrossTermForProcessUnit(unit) >= 0)
      return false;
  }
  return true;
}

// The join flag counts only under the two full bass-control corrections.
bool SessionInfoBase::joinCentreToLR() const {
  return joinCentre_ && (selectedCorrection_ == Correction::BC_Full ||
                         selectedCorrection_ == Correction::BC_Full_Deprecated);
}

bool SessionInfoBase::hasRegroupOption() const {
  return !brel::Device::instance()->getGroupRemappings().empty();
}

// --- Index queries ---------------------------------------------------------

int SessionInfoBase::speakerIndexForChannel(int channel) const {
  // -1 means an out-of-range channel here, and also an input-only channel.
  if (channel < 0 || channel >= numChannels())
    return -1;
  return channels_[static_cast<size_t>(channel)].speakerIndex;
}

int SessionInfoBase::inputIndexForChannel(int channel) const {
  if (channel < 0 || channel >= numChannels())
    return -1;
  return channels_[static_cast<size_t>(channel)].inputIndex;
}

// Linear search that returns the first match. Passing -1 finds the first input-only channel.
int SessionInfoBase::channelForSpeakerIndex(int speaker) const {
  const auto found = std::find_if(channels_.begin(), channels_.end(),
                                  [speaker](const auto &c) { return c.speakerIndex == speaker; });
  return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

int SessionInfoBase::channelForInputIndex(int input) const {
  const auto found = std::find_if(channels_.begin(), channels_.end(),
                                  [input](const auto &c) { return c.inputIndex == input; });
  return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

// A channel without a mapping entry is its own group id, which matches the default of one group
// per channel. The -1 from the lookups below therefore passes through as -1.
int SessionInfoBase::groupForChannel(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channelToGroup_.size()))
    return channel;
  return channelToGroup_[static_cast<size_t>(channel)];
}

int SessionInfoBase::groupForSpeakerIndex(int speaker) const {
  return groupForChannel(channelForSpeakerIndex(speaker));
}

int SessionInfoBase::groupForInputIndex(int input) const {
  return groupForChannel(channelForInputIndex(input));
}

// If one record is missing, the other's name is used. If one name contains the other, ignoring
// case, the containing name wins: speaker "Left Front" with input "left" gives "Left Front".
// Otherwise both are joined with " / ".
QString SessionInfoBase::getChannelName(int index) const {
  if (index < 0 || index >= numChannels())
    return {};
  const ChannelRecord &record = channels_[static_cast<size_t>(index)];
  const auto speaker = speakerRecord(record.speakerIndex);
  const auto input = inputRecord(record.inputIndex);
  if (!input)
    return speaker ? speaker->name : QString();
  if (!speaker)
    return input->name;
  if (speaker->name.contains(input->name, Qt::CaseInsensitive))
    return speaker->name;
  if (input->name.contains(speaker->name, Qt::CaseInsensitive))
    return input->name;
  return speaker->name + QStringLiteral(" / ") + input->name;
}

// A speaker channel is judged only by its speaker type, even when its input is LFE. A speaker the
// device no longer has counts as not bass.
bool SessionInfoBase::isBassChannel(int channel) const {
  if (channel < 0 || channel >= numChannels())
    return false;
  const ChannelRecord &record = channels_[static_cast<size_t>(channel)];
  if (record.speakerIndex >= 0) {
    const auto speaker = speakerRecord(record.speakerIndex);
    return speaker && isBassSpeakerType(speaker->type);
  }
  return isLfeInput(record.inputIndex);
}

// Only the inputs of the group's channels are checked; speaker types play no part.
bool SessionInfoBase::groupContainsLFE(int groupId) const {
  const std::set<int> inputs = inputsForChannels(getChannelSetInGroup(groupId));
  return std::any_of(inputs.begin(), inputs.end(), isLfeInput);
}

// Returns channels in ascending order, or an empty list for an unknown id.
std::vector<int> SessionInfoBase::getChannelsInGroup(int groupId) const {
  std::vector<int> result;
  for (size_t i = 0; i < channelToGroup_.size(); ++i) {
    if (channelToGroup_[i] == groupId)
      result.push_back(static_cast<int>(i));
  }
  return result;
}

std::set<int> SessionInfoBase::getChannelSetInGroup(int groupId) const {
  const std::vector<int> channels = getChannelsInGroup(groupId);
  return {channels.begin(), channels.end()};
}

std::set<int> SessionInfoBase::getSpeakersInGroup(int groupId) const {
  return speakersForChannels(getChannelSetInGroup(groupId));
}

std::set<int> SessionInfoBase::speakersForChannels(const std::set<int> &channels) const {
  std::set<int> speakers;
  for (int channel : channels) {
    if (const int speaker = speakerIndexForChannel(channel); speaker >= 0)
      speakers.insert(speaker);
  }
  return speakers;
}

std::set<int> SessionInfoBase::inputsForChannels(const std::set<int> &channels) const {
  std::set<int> inputs;
  for (int channel : channels) {
    if (const int input = inputIndexForChannel(channel); input >= 0)
      inputs.insert(input);
  }
  return inputs;
}

// Throws std::out_of_range for an id with no group, so callers must know the id exists.
GroupInfo SessionInfoBase::getGroupInfo(int groupId) const {
  const auto found = groups_.find(groupId);
  if (found == groups_.end())
    throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// The device table holds one default group number per position and depends on joinCentreToLR. The
// result is every position sharing the speaker's number. A speaker past the table's end gets all
// channels from the table's end onward. For example, table {0,0,1} with speaker 1 gives {0,1};
// with 5 channels, speaker 4 gives {3,4}.
std::set<int> SessionInfoBase::getDefaultGroupChannels(int speaker) const {
  const std::vector<int> defaults = brel::Device::instance()->getSpeakerGroups(joinCentreToLR());
  std::set<int> result;
  if (speaker < 0)
    return result;
  if (speaker < static_cast<int>(defaults.size())) {
    const int group = defaults[static_cast<size_t>(speaker)];
    for (size_t j = 0; j < defaults.size(); ++j) {
      if (defaults[j] == group)
        result.insert(static_cast<int>(j));
    }
    return result;
  }
  for (int channel = static_cast<int>(defaults.size()); channel < numChannels(); ++channel)
    result.insert(channel);
  return result;
}

// --- Grouping --------------------------------------------------------------

void SessionInfoBase::refreshGroups(bool loadingOrZazadiving) {
  // The batch holds the mapping signal until this call and any enclosing batch have ended.
  GroupUpdateBatch batch(*this, loadingOrZazadiving);
  if (channelToGroup_.empty())
    return;

  // Every id that a channel or a stored group uses gets a count, starting at zero. Stored groups
  // that no channel references therefore stay at zero.
  std::map<int, int> counts;
  for (int id : channelToGroup_)
    counts[id] = 0;
  for (const auto &entry : groups_)
    counts[entry.first] = 0;
  for (int id : channelToGroup_)
    ++counts[id];

  // A speaker channel left alone in a shared group goes back to its own id
  // and takes the group's target and shelves along.
  std::set<int> refilled;
  // Only the leading speaker channels are checked; input-only channels keep whatever group they
  // are in.
  const int speakerChannels =
      std::min(brel::Device::instance()->numSpeakers(), static_cast<int>(channelToGroup_.size()));
  for (int i = 0; i < speakerChannels; ++i) {
    const int g = channelToGroup_[static_cast<size_t>(i)];
    // Skipped when the channel is already in its own group, or still shares its group. For
    // example, channels 0 and 1 in group -1: once channel 1 moves away, counts[-1] is 1, so
    // channel 0 goes back to group 0 with group -1's target and shelves.
    if (g == i || counts[g] >= 2)
      continue;
    channelToGroup_[static_cast<size_t>(i)] = i;
    // Copied by value because the next line may insert into groups_ and the group is erased
    // afterwards.
    const GroupInfo from = groups_[g];
    GroupInfo &own = groups_[i];
    own.inBassControl = false;
    own.target = from.target;
    own.bassShelf = from.bassShelf;
    own.trebleShelf = from.trebleShelf;
    groups_.erase(g);
    refilled.insert(i);
  }

  // Groups that no channel used when the refresh began go; a group that was
  // just filled for a channel stays even when it was unused before.
  for (const auto &[id, count] : counts) {
    if (count == 0 && refilled.count(id) == 0)
      groups_.erase(id);
  }
  GroupUpdateBatch::markChanged();
}

int SessionInfoBase::createGroup(std::set<int> channels, int templateChannel) {
  const int numEntries = static_cast<int>(channelToGroup_.size());
  // Out-of-range channels are dropped silently. If none remain, nothing changes and noBassGroup is
  // returned.
  std::erase_if(channels, [numEntries](int c) { return c < 0 || c >= numEntries; });
  if (channels.empty())
    return noBassGroup;

  // The template defaults to the lowest channel. A value below the entry count is read as a
  // channel and mapped to that channel's group; a larger value is used directly as a group id.
  // groups_[...] adds a default group for an unknown id.
  int templateGroup = templateChannel < 0 ? *channels.begin() : templateChannel;
  if (templateGroup < numEntries)
    templateGroup = channelToGroup_[static_cast<size_t>(templateGroup)];
  const GroupInfo templateInfo = groups_[templateGroup];

  // A single channel keeps its own index as the id. Two or more channels get the first free
  // negative id: if -1 and -2 exist, the new group is -3.
  int newId = *channels.begin();
  if (channels.size() >= 2) {
    newId = -1;
    while (groups_.count(newId) != 0)
      --newId;
  }
  for (int channel : channels)
    channelToGroup_[static_cast<size_t>(channel)] = newId;

  GroupInfo &group = groups_[newId];
  group.inBassControl = false;
  group.target = templateInfo.target;
  group.bassShelf = templateInfo.bassShelf;
  group.trebleShelf = templateInfo.trebleShelf;
  // Veltra settings are filled only under the Veltra technology; otherwise they are emptied.
  group.veltraSettings = brel::FilterDesign::instance()->technology() == Technology::Veltra
                             ? getDefaultVeltraSettings(newId)
                             : std::map<int, std::map<int, QVariant>>();
  group.targetDesignMode = GroupInfo::shelvesMode;

  // The refresh then returns abandoned speaker channels to their own ids and drops the groups left
  // empty.
  refreshGroups(false);
  setUnsavedWork(true);
  return newId;
}

void SessionInfoBase::moveChannelToGroup(int channel, int groupId) {
  if (channel < 0 || channel >= static_cast<int>(channelToGroup_.size()))
    return;
  // For an unknown target group, the channel is split into a group of its own.
  if (groups_.count(groupId) == 0) {
    createGroup({channel}, groupId);
    return;
  }
  const std::vector<int> members = getChannelsInGroup(groupId);
  // A one-member group is rebuilt around both channels, so createGroup can give them a shared id.
  if (members.size() == 1) {
    createGroup({channel, members.front()}, groupId);
    return;
  }
  int &entry = channelToGroup_[static_cast<size_t>(channel)];
  if (entry == groupId)
    return;
  entry = groupId;
  refreshGroups(false);
  setUnsavedWork(true);
}

void SessionInfoBase::applyDefaultGrouping(Correction::Type correction) {
  // The batch merges the refreshes from each new bass-control group into one flush, ended before
  // the correction is set.
  GroupUpdateBatch batch(*this, false);
  const int numSpeakers = brel::Device::instance()->numSpeakers();
  for (int s = 0; s < numSpeakers; ++s) {
    const std::set<int> defaults = getDefaultGroupChannels(s);
    const int group = groupForChannel(s);
    const auto found = groups_.find(group);
    // A speaker already in a bass-control group that holds exactly its default channels is left
    // alone; otherwise its default channels are regrouped.
    if (found != groups_.end() && found->second.inBassControl &&
        getChannelSetInGroup(group) == defaults)
      continue;
    createBassControlGroup(defaults);
  }
  GroupUpdateBatch::markChanged();
  setSelectedCorrection(correction, true);
  emit bassControlDataChanged();
}

// The join flag changes the device's default table, so the grouping is redone under the current
// correction.
void SessionInfoBase::setJoinCentreToLR(bool join) {
  if (!changeValue(joinCentre_, join))
    return;
  emit joinCentreChanged();
  applyDefaultGrouping(getSelectedCorrection());
}

// --- Arrangement and measured positions ------------------------------------

void SessionInfoBase::setArrangement(int arrangement, int clearMode) {
  // An unchanged arrangement returns at once and clears nothing. Mode 1 clears every measured
  // position in the engine, mode 2 keeps position 0, and any other mode clears none.
  if (!changeValue(arrangement_, arrangement))
    return;
  if (clearMode == 1)
    clearPositionsInEngine(true);
  else if (clearMode == 2)
    clearPositionsInEngine(false);
  // Trailing unmeasured entries are trimmed, then the precision vector is matched to the new
  // length, with added entries precise. For example, {1,0,1,0,0} becomes {1,0,1}.
  while (!measuredPositions_.empty() && !measuredPositions_.back())
    measuredPositions_.pop_back();
  precisePositions_.resize(measuredPositions_.size(), true);
  emit arrangementChanged();
}

// An out-of-range position counts as unmeasured, while isPositionPrecise counts it as precise.
bool SessionInfoBase::isPositionMeasured(int position) const {
  return position >= 0 && position < static_cast<int>(measuredPositions_.size()) &&
         measuredPositions_[static_cast<size_t>(position)];
}

bool SessionInfoBase::isPositionPrecise(int position) const {
  if (position < 0 || position >= static_cast<int>(precisePositions_.size()))
    return true;
  return precisePositions_[static_cast<size_t>(position)];
}

// Position 0 is skipped unless the sweet spot is included, and only measured positions are sent to
// the engine. The session's own vectors are left unchanged here.
void SessionInfoBase::clearPositionsInEngine(bool includeSweetspot) {
  auto *measurement = brel::Measurement::instance();
  for (size_t position = includeSweetspot ? 0 : 1; position < measuredPositions_.size();
       ++position) {
    if (!measuredPositions_[position])
      continue;
    try {
      measurement->clear(static_cast<int>(position));
    } catch (BrelResult::Code code) {
      // The first failure stops the loop, so later positions stay in the engine and
      // validSweetspotChanged is not emitted.
      emit clearMeasurementsFailed(code);
      return;
    }
  }
  emit validSweetspotChanged();
}

void SessionInfoBase::measurementCompleted(int position) {
  if (position < 0)
    return;
  // Both vectors grow to cover the position, with new entries unmeasured but precise. Position 4
  // with 2 entries gives 5 entries.
  const auto needed = static_cast<size_t>(position) + 1;
  if (measuredPositions_.size() < needed)
    measuredPositions_.resize(needed, false);
  if (precisePositions_.size() < needed)
    precisePositions_.resize(needed, true);
  measuredPositions_[static_cast<size_t>(position)] = true;
  bool precise = true;
  try {
    precise = brel::Measurement::instance()->getIsPrecise(position);
  } catch (BrelResult::Code) {
    // Without the engine's details the measurement counts as precise, as
    // for a position the engine lists nothing for.
  }
  precisePositions_[static_cast<size_t>(position)] = precise;
  markUnsavedWork();
  // Snapshots are dropped whenever the set of measurements changes.
  snapshots_.clear();
  updateMeasuredState();
}

// An out-of-range position changes no vector, but still marks unsaved work and drops snapshots.
void SessionInfoBase::measurementCleared(int position) {
  if (position >= 0 && position < static_cast<int>(measuredPositions_.size())) {
    measuredPositions_[static_cast<size_t>(position)] = false;
    if (position < static_cast<int>(precisePositions_.size()))
      precisePositions_[static_cast<size_t>(position)] = true;
  }
  markUnsavedWork();
  snapshots_.clear();
  updateMeasuredState();
}

// anyPositionMeasuredChanged fires only when the flag flips; the count and sweet-spot signals fire
// on every call.
void SessionInfoBase::updateMeasuredState() {
  const bool any = std::find(measuredPositions_.begin(), measuredPositions_.end(), true) !=
                   measuredPositions_.end();
  if (changeValue(hasMeasurement_, any))
    emit anyPositionMeasuredChanged();
  emit numOfMeasuredPositionsChanged();
  emit numOfBadMeasurementsChanged();
  emit validSweetspotChanged();
}
