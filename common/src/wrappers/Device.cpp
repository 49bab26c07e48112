/*
 * Answers questions about the connected device from data_, giving a neutral value (empty, 0, -1 or
 * the not-connected sample rate) when no data is held. instance gives the shared object for a null
 * owner and one kept object per other owner key. Several lookups index with at(), so an index past
 * the end throws std::out_of_range rather than returning the neutral value. DeviceInfo counts
 * woofers and subwoofers on the shared object.
 */
#include "Device.h"

#include <map>
#include <memory>

namespace brel {

// The shared object exists from the first call, whoever calls.
Device *Device::instance(const void *owner) {
  static const std::unique_ptr<Device> device(new Device);
  if (owner == nullptr)
    return device.get();
  // One device object per owner key, kept until program exit.
  static std::map<const void *, std::unique_ptr<Device>> owned;
  // The first lookup of a key creates its object; the key itself is never dereferenced.
  auto &entry = owned[owner];
  if (!entry)
    entry.reset(new Device);
  return entry.get();
}

QString Device::name() const {
  if (!data_)
    return {};
  // An empty name falls back to the model.
  return data_->name.isEmpty() ? data_->model : data_->name;
}

QString Device::uuid() const {
  return data_ ? data_->uuid : QString();
}

QString Device::manufacturer() const {
  return data_ ? data_->manufacturer : QString();
}

QString Device::configuration() const {
  return data_ ? data_->configuration : QString();
}

int Device::numSpeakers() const {
  return data_ ? static_cast<int>(data_->speakers.size()) : 0;
}

int Device::numInputs() const {
  return data_ ? static_cast<int>(data_->inputs.size()) : 0;
}

int Device::numProcessUnits() const {
  return data_ ? data_->numProcessUnits : 0;
}

int Device::numFilterSlots() const {
  return data_ ? data_->numFilterSlots : 0;
}

FilterSlotInfo Device::slotInfo(int slot) const {
  // The slot must be within both the reported slot count and the stored slot list.
  if (!data_ || slot < 0 || slot >= data_->numFilterSlots ||
      slot >= static_cast<int>(data_->filterSlots.size()))
    return {};
  return data_->filterSlots[static_cast<size_t>(slot)];
}

int Device::inputForSpeaker(int speaker) const {
  if (!data_ || speaker < 0)
    return -1;
  // A negative speaker gives -1, but one past the end throws from at(); inputInfo and speakerInfo
  // below behave the same way.
  return data_->speakers.at(static_cast<size_t>(speaker)).inputIndex;
}

int Device::speakerForInput(int input) const {
  if (!data_ || input < 0)
    return -1;
  // The first speaker fed by the input wins; -1 when none is.
  for (size_t s = 0; s < data_->speakers.size(); ++s) {
    if (data_->speakers[s].inputIndex == input)
      return static_cast<int>(s);
  }
  return -1;
}

SpeakerInfo Device::speakerInfo(int speaker) const {
  if (!data_ || speaker < 0)
    return {};
  return data_->speakers.at(static_cast<size_t>(speaker));
}

InputInfo Device::inputInfo(int input) const {
  if (!data_ || input < 0)
    return {};
  return data_->inputs.at(static_cast<size_t>(input));
}

std::vector<int> Device::getSpeakerGroups(bool joined) const {
  if (!data_)
    return {};
  std::vector<int> groups;
  groups.reserve(data_->speakers.size());
  for (const SpeakerInfo &speaker : data_->speakers)
    groups.push_back(speaker.groupId);
  // Joined, each remapping gives its speaker groupB instead of its own group; entries naming no
  // speaker are skipped, and a later entry for the same speaker wins.
  if (joined) {
    for (const GroupRemapping &remap : data_->groupRemappings) {
      if (remap.speaker >= 0 && remap.speaker < static_cast<int>(groups.size()))
        groups[static_cast<size_t>(remap.speaker)] = remap.groupB;
    }
  }
  return groups;
}

std::vector<GroupRemapping> Device::getGroupRemappings() const {
  return data_ ? data_->groupRemappings : std::vector<GroupRemapping>();
}

int Device::getMaxCrossTermForProcessUnit(int unit) const {
  if (!data_)
    return 0;
  // An out-of-range index throws from at(); without data the answer is 0.
  return data_->maxCrossTerms.at(static_cast<size_t>(unit));
}

int Device::processUnitForSpeaker(int speaker) const {
  if (!data_)
    return 0;
  return data_->speakerProcessUnits.at(static_cast<size_t>(speaker));
}

int Device::sampleRate() const {
  return data_ ? data_->sampleRate : notConnectedSampleRate;
}

int Device::recordingSampleRate() const {
  if (!data_)
    return notConnectedSampleRate;
  // Without its own recording rate, the device's sample rate is used.
  return data_->recordingSampleRate.value_or(data_->sampleRate);
}

bool Device::isBassControlSupported() const {
  return data_ && data_->bassControlSupported;
}

bool Device::isVeltraSupported() const {
  return data_ && data_->veltraSupported;
}

float Device::crossoverMax() const {
  return data_ ? data_->crossoverMax : 0.0F;
}

} // namespace brel

DeviceInfo *DeviceInfo::instance() {
  static const std::unique_ptr<DeviceInfo> info(new DeviceInfo);
  return info.get();
}

int DeviceInfo::numSubwoofers() const {
  // Counts on the shared object, not on an owner's one.
  const brel::Device *device = brel::Device::instance();
  int count = 0;
  for (int s = 0; s < device->numSpeakers(); ++s) {
    const auto type = device->speakerInfo(s).type;
    if (type == brel::SpeakerType::Woofer || type == brel::SpeakerType::Subwoofer)
      ++count;
  }
  return count;
}
