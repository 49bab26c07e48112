/*
 * Converts between device gains in dB and 0..1 fractions for master, mic and per-speaker stimuli
 * gain, and reads and writes those gains on the device. The last fractions read or set are cached
 * in DeviceData. Master gain set without `forced` is capped by limitMasterGainFraction, unless
 * allowHighGain has recently opened a time window. Mic calls go to the recording device's handle
 * whenever a recording sample rate is set. getVolumeControlInfo, matchesConfiguration and
 * applyVolumeControlInfo take and restore a snapshot of the cached fractions. The Device methods
 * at the end forward to Impl through onImpl, or read the cache directly, each with its own
 * fallback value.
 */
#include "DeviceImpl.h"

namespace brel {

// Sets every stimuli channel to the fraction that 0 dB takes within the range. For a range of -60
// to 12 dB, that is 60 / 72 ≈ 0.83; a range lying wholly above or below 0 dB clamps to 0 or 1. The
// first failing channel stops the loop.
void Device::Impl::setInitialStimuliGains() {
  const auto [supported, range, speakers] = read([](const DeviceData &d) {
    return std::make_tuple(d.stimuliGainSupported, d.stimuliGain,
                           static_cast<int>(d.cachedStimuliFractions.size()));
  });
  if (!supported)
    return;
  const double zeroDb = std::clamp((0.0 - range.min) / (range.max - range.min), 0.0, 1.0);
  for (int channel = 0; channel < speakers; ++channel) {
    try {
      setStimuliGain(channel, static_cast<float>(zeroDb));
    } catch (BrelResult::Code) {
      break; // the device keeps its own gains on the remaining channels
    }
  }
}

// ---- Gains ----------------------------------------------------------------------------------

std::optional<GainRange> Device::Impl::activeMicRange(const DeviceData &d) {
  // A set recording sample rate selects the recording device's range, even when the main device
  // reports no mics. Otherwise the main device's range is used only when it has a mic.
  if (d.recordingSampleRate)
    return d.rec_device_mgi;
  if (d.numMics >= 1)
    return d.device_mgi;
  return std::nullopt;
}

bool Device::Impl::micAdjustable(const DeviceData &d) {
  const std::optional<GainRange> range = activeMicRange(d);
  return range && isSupported(*range);
}

// Picks the handle and range for a mic call under cacheMutex. `keep` holds the recording device so
// its handle stays valid after the lock is released and while the device call runs. If no
// recording device is present, the main handle is used.
std::optional<std::pair<brel_device *, GainRange>>
Device::Impl::micTarget(std::shared_ptr<RecDev> &keep) const {
  std::lock_guard lock(cacheMutex);
  if (!micAdjustable(data))
    return std::nullopt;
  keep = data.recordingSampleRate ? recordingDevice : nullptr;
  return std::make_pair(keep ? keep->handle : handle, *activeMicRange(data));
}

// Returns 0 without any device call when master gain is unsupported. Otherwise it also updates
// lastMasterFraction, which limitMasterGainFraction uses as its cap.
double Device::Impl::readMasterFraction() {
  const auto [supported, range] =
      read([](const DeviceData &d) { return std::make_pair(d.masterGainSupported, d.masterGain); });
  if (!supported)
    return 0.0;
  double gain = 0.0;
  throwOnBrelError(DEVICE_CALL(brel_dev_speaker_gain(&gain, handle)));
  TAMSEL_LOG(tamsel::log::INFO,
             QStringLiteral("Current master gain: %1").arg(shortestText(gain)).toStdString());
  const double fraction = toFraction(gain, range);
  lastMasterFraction = fraction;
  std::lock_guard lock(cacheMutex);
  data.cachedMasterFraction = static_cast<float>(fraction);
  return fraction;
}

float Device::Impl::getMicGain() {
  std::shared_ptr<RecDev> keep;
  const auto target = micTarget(keep);
  if (!target)
    return 0.0F;
  brel_device *const micHandle = target->first;
  const GainRange &range = target->second;
  double gain = 0.0;
  throwOnBrelError(DEVICE_CALL(brel_dev_mic_gain(&gain, micHandle)));
  TAMSEL_LOG(tamsel::log::INFO,
             QStringLiteral("Current mic gain: %1.").arg(shortestText(gain)).toStdString());
  const auto fraction = static_cast<float>(toFraction(gain, range));
  std::lock_guard lock(cacheMutex);
  data.cachedMicFraction = fraction;
  return fraction;
}

// A channel outside the cached fractions returns 0 without a device call.
float Device::Impl::getStimuliGain(int channel) {
  const auto [supported, range, channels] = read([](const DeviceData &d) {
    return std::make_tuple(d.stimuliGainSupported, d.stimuliGain,
                           static_cast<int>(d.cachedStimuliFractions.size()));
  });
  if (!supported || channel < 0 || channel >= channels)
    return 0.0F;
  double gain = 0.0;
  throwOnBrelError(DEVICE_CALL(brel_dev_stim_gain(&gain, handle, channel)));
  TAMSEL_LOG(tamsel::log::INFO, QStringLiteral("Channel %1 current stimuli gain: %2")
                                    .arg(channel)
                                    .arg(shortestText(gain))
                                    .toStdString());
  const float fraction = toClampedFraction(gain, range);
  std::lock_guard lock(cacheMutex);
  // The size is checked again because a refresh may have cleared the cached fractions while the
  // device call ran.
  if (channel < static_cast<int>(data.cachedStimuliFractions.size()))
    data.cachedStimuliFractions[static_cast<size_t>(channel)] = fraction;
  return fraction;
}

// Clamps the fraction to [0, 1] and caps it at the larger of 0.75 and the last master fraction.
// The cap does not apply while the high-gain window is open. For example, with a last fraction of
// 0.5 and a closed window, a request of 0.9 returns 0.75; with a last fraction of 0.8, the same
// request returns 0.8.
float Device::Impl::limitMasterGainFraction(float fraction) const {
  if (fraction > 1.0F)
    fraction = 1.0F;
  if (!(fraction >= 0.0F))
    fraction = 0.0F; // also NaN
  const double limit = std::max(0.75, lastMasterFraction.load());
  // The window runs on the monotonic clock: a wall clock set back must not keep it open.
  const int64_t allowedAt = highGainAllowedAt;
  // clockRunning in highGainAllowedAt gives elapsed -1, which keeps the window closed.
  const int64_t elapsed = allowedAt == clockRunning ? -1 : steadyClockMs() - allowedAt;
  const bool windowOpen = elapsed >= 0 && elapsed < highGainWindowMs;
  if (static_cast<double>(fraction) > limit && !windowOpen)
    return static_cast<float>(limit);
  return fraction;
}

// Returns the fraction actually sent, after limiting, or 0 when master gain is unsupported. The
// change time is stamped before the call, so a failed call still updates it. On failure, sound is
// disallowed and the error is rethrown; the cache and lastMasterFraction change only on success.
float Device::Impl::setMasterGain(float fraction, bool forced) {
  const auto [supported, range] =
      read([](const DeviceData &d) { return std::make_pair(d.masterGainSupported, d.masterGain); });
  if (!supported)
    return 0.0F;
  if (!forced)
    fraction = limitMasterGainFraction(fraction);
  speakerGainChangedAt = wallClockMs();
  const double gain = unmapGain(fraction, range);
  try {
    throwOnBrelError(DEVICE_CALL_TEXT(callText("brel_dev_set_speaker_gain", {deviceArgument, gain}),
                                      brel_dev_set_speaker_gain(handle, gain)));
  } catch (...) {
    allowSound(false);
    throw;
  }
  lastMasterFraction = static_cast<double>(fraction);
  std::lock_guard lock(cacheMutex);
  data.cachedMasterFraction = fraction;
  return fraction;
}

void Device::Impl::setMicGain(float fraction) {
  std::shared_ptr<RecDev> keep;
  const auto target = micTarget(keep);
  if (!target)
    return;
  brel_device *const micHandle = target->first;
  const GainRange &range = target->second;
  fraction = std::max(std::min(fraction, 1.0F), 0.0F);
  micGainChangedAt = wallClockMs();
  const double gain = unmapGain(fraction, range);
  throwOnBrelError(DEVICE_CALL_TEXT(callText("brel_dev_set_mic_gain", {deviceArgument, gain}),
                                    brel_dev_set_mic_gain(micHandle, gain)));
  std::lock_guard lock(cacheMutex);
  data.cachedMicFraction = fraction;
}

// A channel outside the cached fractions is ignored. The cache is written before the device call,
// so after a failing call it holds the requested fraction rather than the device's.
void Device::Impl::setStimuliGain(int channel, float fraction) {
  fraction = std::clamp(fraction, 0.0F, 1.0F);
  GainRange range;
  {
    std::lock_guard lock(cacheMutex);
    if (!data.stimuliGainSupported || channel < 0 ||
        channel >= static_cast<int>(data.cachedStimuliFractions.size()))
      return;
    data.cachedStimuliFractions[static_cast<size_t>(channel)] = fraction;
    range = data.stimuliGain;
  }
  const double gain = unmapGain(fraction, range);
  throwOnBrelError(
      DEVICE_CALL_TEXT(callText("brel_dev_set_stim_gain", {deviceArgument, channel, gain}),
                       brel_dev_set_stim_gain(handle, channel, gain)));
}

// The window is timed on the steady clock. The signal reports its start and end as wall-clock
// milliseconds, with the same highGainWindowMs length.
void Device::Impl::allowHighGain() {
  highGainAllowedAt = steadyClockMs();
  const int64_t now = wallClockMs();
  emit owner->highGainAllowed(static_cast<qulonglong>(now),
                              static_cast<qulonglong>(now + highGainWindowMs));
}

// Lowers the master gain to at most 0.25 and never raises it; an unsupported master gain leaves
// setMasterGain with nothing to do. Failures of the read-back below are absorbed, but a failure of
// readMasterFraction or setMasterGain leaves this method before sound is allowed.
void Device::Impl::resetToSafeGain() {
  const bool supported = read([](const DeviceData &d) { return d.masterGainSupported; });
  double fraction = supported ? readMasterFraction() : 0.0;
  if (supported && fraction > 0.25)
    fraction = 0.25;
  setMasterGain(static_cast<float>(fraction), false);
  try {
    double gain = 0.0;
    if (DEVICE_CALL(brel_dev_speaker_gain(&gain, handle)) == 0)
      TAMSEL_LOG(tamsel::log::INFO, QStringLiteral("After resetting to low gain, master gain is %1")
                                        .arg(shortestText(gain))
                                        .toStdString());
  } catch (...) {
    // The read-back only informs the log.
  }
  allowSound(true);
}

// Returns a copy of the gain trim parameter, or nullopt when the device does not report
// gainTrimParameterId.
std::optional<ParameterInfo> Device::Impl::gainTrimParameter() const {
  std::lock_guard lock(cacheMutex);
  const auto found = data.parameters.find(gainTrimParameterId);
  if (found == data.parameters.end())
    return std::nullopt;
  return found->second;
}

double Device::Impl::getActiveSlotGainTrim() {
  const std::optional<ParameterInfo> parameter = gainTrimParameter();
  if (!parameter)
    return 0.0;
  const int32_t position = parameter->index;
  double gainTrimDb = 0.0;
  // The parameter's device index, not its id, is the position passed for the single value read.
  throwOnBrelError(DEVICE_CALL(brel_params_get_values(handle, &position, &gainTrimDb, 1, 0)));
  return gainTrimDb;
}

void Device::Impl::setActiveSlotGainTrim(double gainDb) {
  const std::optional<ParameterInfo> parameter = gainTrimParameter();
  if (!parameter)
    return;
  const int32_t position = parameter->index;
  throwOnBrelError(DEVICE_CALL(brel_params_set_values(handle, &position, &gainDb, 1, 0)));
}

// Fields for unsupported gains keep their defaults. The match and apply code read a negative
// master or mic fraction, and an empty stimuli list, as not stored.
SerialisableVolumeControlInfo Device::Impl::getVolumeControlInfo() const {
  SerialisableVolumeControlInfo info;
  std::lock_guard lock(cacheMutex);
  if (data.masterGainSupported)
    info.masterFraction = static_cast<double>(data.cachedMasterFraction);
  if (micAdjustable(data))
    info.micFraction = static_cast<double>(data.cachedMicFraction);
  if (data.stimuliGainSupported) {
    for (size_t i = 0; i < data.speakers.size(); ++i) {
      info.speakerNames.append(data.speakers[i].name);
      info.speakerTypes.append(static_cast<qint32>(data.speakers[i].type));
      info.stimuliFractions.append(i < data.cachedStimuliFractions.size()
                                       ? static_cast<double>(data.cachedStimuliFractions[i])
                                       : 0.0);
    }
  }
  return info;
}

namespace {
// LimitedRange and Fullrange compare as the same type; all other types must be equal.
bool sameSpeakerType(int stored, SpeakerType::Type type) {
  const auto widened = [](int value) {
    return value == SpeakerType::LimitedRange ? int(SpeakerType::Fullrange) : value;
  };
  return widened(stored) == widened(type);
}
} // namespace

// A snapshot matches when it was taken from the same speaker layout. The stimuli list must have
// one entry per speaker, and master and stimuli support must agree with the device. Each speaker's
// name and type, under the widened comparison above, must also agree.
bool Device::Impl::matchesConfiguration(const SerialisableVolumeControlInfo &info) const {
  std::lock_guard lock(cacheMutex);
  const qsizetype speakers = static_cast<qsizetype>(data.speakers.size());
  if (info.stimuliFractions.size() != speakers)
    return false;
  if ((info.masterFraction >= 0.0) != data.masterGainSupported)
    return false;
  if (!info.stimuliFractions.isEmpty() != data.stimuliGainSupported)
    return false;
  // A damaged project may hold fewer names or types than gains.
  if (info.speakerNames.size() < speakers || info.speakerTypes.size() < speakers)
    return false;
  for (qsizetype i = 0; i < speakers; ++i) {
    const SpeakerInfo &speaker = data.speakers[static_cast<size_t>(i)];
    if (info.speakerNames[i] != speaker.name ||
        !sameSpeakerType(info.speakerTypes[i], speaker.type))
      return false;
  }
  return true;
}

// A stimuli list shorter than the speaker count is rejected before any gain changes; extra entries
// are ignored. Master gain is only ever lowered: with a stored 0.4 and a device at 0.6 it is set
// to 0.4, while a device at 0.3 stays unchanged.
void Device::Impl::applyVolumeControlInfo(const SerialisableVolumeControlInfo &info) {
  const int speakers =
      read([](const DeviceData &d) { return static_cast<int>(d.speakers.size()); });
  if (!info.stimuliFractions.isEmpty() && info.stimuliFractions.size() < speakers)
    throw BrelResult::InvalidArgument;
  if (info.masterFraction >= 0.0 && readMasterFraction() > info.masterFraction)
    setMasterGain(static_cast<float>(info.masterFraction), false);
  if (info.micFraction >= 0.0)
    setMicGain(static_cast<float>(info.micFraction));
  if (!info.stimuliFractions.isEmpty()) {
    for (int channel = 0; channel < speakers; ++channel)
      setStimuliGain(channel, static_cast<float>(info.stimuliFractions[channel]));
  }
}

// When the gain info call fails, master and stimuli gains are marked unsupported with zero ranges,
// and the mic range keeps its old value. On success, the support flags are stored before the throw
// for a missing master gain. The stimuli range is replaced only when stimuli gain is supported.
void Device::Impl::readGainInfo() {
  brel_gain_info master{};
  brel_gain_info mic{};
  brel_gain_info stimulus{};
  const int code = DEVICE_CALL(brel_dev_gaininfo(&master, &mic, &stimulus, handle));
  std::lock_guard lock(cacheMutex);
  if (code != 0) {
    data.masterGainSupported = false;
    data.stimuliGainSupported = false;
    data.masterGain.min = data.masterGain.max = 0.0;
    data.stimuliGain.min = data.stimuliGain.max = 0.0;
    return;
  }
  data.device_mgi = toRange(mic);
  data.masterGainSupported = isSupported(toRange(master));
  data.stimuliGainSupported = isSupported(toRange(stimulus));
  if (!data.masterGainSupported)
    throw DeviceError::MasterGainUnsupported;
  data.masterGain = toRange(master);
  if (data.stimuliGainSupported)
    data.stimuliGain = toRange(stimulus);
}

bool Device::isMasterGainSupported() const {
  return read([](const DeviceData &d) { return d.masterGainSupported; }, false);
}

bool Device::isStimuliGainSupported() const {
  return read([](const DeviceData &d) { return d.stimuliGainSupported; }, false);
}

bool Device::canAdjustMicGain() const {
  return read([](const DeviceData &d) { return Impl::micAdjustable(d); }, false);
}

std::pair<double, double> Device::masterGainRange() const {
  return read(
      [](const DeviceData &d) { return std::make_pair(d.masterGain.min, d.masterGain.max); },
      std::make_pair(0.0, 0.0));
}

std::pair<double, double> Device::stimuliGainRange() const {
  return read(
      [](const DeviceData &d) { return std::make_pair(d.stimuliGain.min, d.stimuliGain.max); },
      std::make_pair(0.0, 0.0));
}

// The range follows the recording sample rate even when the mic cannot be adjusted; the step size
// below reports 0 in that case.
std::pair<double, double> Device::micGainRange() const {
  return read(
      [](const DeviceData &d) {
        const GainRange &range = d.recordingSampleRate ? d.rec_device_mgi : d.device_mgi;
        return std::make_pair(range.min, range.max);
      },
      std::make_pair(0.0, 0.0));
}

double Device::masterGainStepSize() const {
  return read([](const DeviceData &d) { return d.masterGain.step; }, 0.0);
}

double Device::stimuliGainStepSize() const {
  return read([](const DeviceData &d) { return d.stimuliGain.step; }, 0.0);
}

double Device::micGainStepSize() const {
  return read(
      [](const DeviceData &d) {
        return Impl::micAdjustable(d) ? Impl::activeMicRange(d)->step : 0.0;
      },
      0.0);
}

float Device::masterGainFraction() {
  return onImpl([](Impl &impl) { return static_cast<float>(impl.readMasterFraction()); }, 0.0F);
}

float Device::getMicGain() {
  return onImpl([](Impl &impl) { return impl.getMicGain(); }, 0.0F);
}

float Device::getStimuliGain(int channel) {
  return onImpl([channel](Impl &impl) { return impl.getStimuliGain(channel); }, 0.0F);
}

bool Device::isHighGain() {
  return onImpl(
      [this](Impl &impl) {
        if (!impl.read([](const DeviceData &d) { return d.masterGainSupported; }))
          return false;
        // Queries the device each time and compares the fraction with highGainLimit().
        return static_cast<float>(impl.readMasterFraction()) > highGainLimit();
      },
      false);
}

float Device::setMasterGain(float fraction, bool forced) {
  return onImpl([=](Impl &impl) { return impl.setMasterGain(fraction, forced); }, 0.0F);
}

void Device::setMicGain(float fraction) {
  onImpl(
      [fraction](Impl &impl) {
        impl.setMicGain(fraction);
        return 0;
      },
      0);
}

void Device::setStimuliGain(int channel, float fraction) {
  onImpl(
      [=](Impl &impl) {
        impl.setStimuliGain(channel, fraction);
        return 0;
      },
      0);
}

float Device::limitMasterGainFraction(float fraction) const {
  return onImpl([fraction](Impl &impl) { return impl.limitMasterGainFraction(fraction); }, 0.0F);
}

void Device::allowHighGain() {
  onImpl(
      [](Impl &impl) {
        impl.allowHighGain();
        return 0;
      },
      0);
}

void Device::resetToSafeGain() {
  onImpl(
      [](Impl &impl) {
        impl.resetToSafeGain();
        return 0;
      },
      0);
}

namespace {
// The fallback the unmap getters pass to read; an unsupported gain returns 0 instead.
constexpr float invalidGainDb = -1000.0F;
} // namespace

float Device::unmapMasterGain(float fraction) const {
  return read(
      [fraction](const DeviceData &d) {
        return d.masterGainSupported ? static_cast<float>(unmapGain(fraction, d.masterGain)) : 0.0F;
      },
      invalidGainDb);
}

float Device::unmapMicGain(float fraction) const {
  return read(
      [fraction](const DeviceData &d) {
        return Impl::micAdjustable(d)
                   ? static_cast<float>(unmapGain(fraction, *Impl::activeMicRange(d)))
                   : 0.0F;
      },
      invalidGainDb);
}

float Device::unmapStimuliGain(float fraction) const {
  return read(
      [fraction](const DeviceData &d) {
        return d.stimuliGainSupported ? static_cast<float>(unmapGain(fraction, d.stimuliGain))
                                      : 0.0F;
      },
      invalidGainDb);
}

float Device::normalisedMasterGain(float gainDb) const {
  return read([gainDb](const DeviceData &d) { return toClampedFraction(gainDb, d.masterGain); },
              0.0F);
}

float Device::normalisedMicGain(float gainDb) const {
  return read(
      [gainDb](const DeviceData &d) {
        return toClampedFraction(gainDb, d.recordingSampleRate ? d.rec_device_mgi : d.device_mgi);
      },
      0.0F);
}

bool Device::isGainTrimSupported() const {
  return onImpl([](Impl &impl) { return impl.gainTrimParameter().has_value(); }, false);
}

double Device::getActiveSlotGainTrim() {
  return onImpl([](Impl &impl) { return impl.getActiveSlotGainTrim(); }, 0.0);
}

void Device::setActiveSlotGainTrim(double gainDb) {
  onImpl(
      [gainDb](Impl &impl) {
        impl.setActiveSlotGainTrim(gainDb);
        return 0;
      },
      0);
}

namespace {
// The gain trim's bounds when the device does not report them.
const ParameterInfo defaultGainTrim{0, -6.0, 6.0, 0.0, 0.5};
} // namespace

double Device::gainTrimMinimum() const {
  // When the device has no gain trim parameter, the -6 to 6 dB defaults above are reported.
  return onImpl([](Impl &impl) { return impl.gainTrimParameter().value_or(defaultGainTrim).min; },
                defaultGainTrim.min);
}

double Device::gainTrimMaximum() const {
  return onImpl([](Impl &impl) { return impl.gainTrimParameter().value_or(defaultGainTrim).max; },
                defaultGainTrim.max);
}

double Device::gainTrimDefault() const {
  return onImpl(
      [](Impl &impl) { return impl.gainTrimParameter().value_or(defaultGainTrim).defaultValue; },
      defaultGainTrim.defaultValue);
}

double Device::gainTrimStepSize() const {
  return onImpl([](Impl &impl) { return impl.gainTrimParameter().value_or(defaultGainTrim).step; },
                defaultGainTrim.step);
}

SerialisableVolumeControlInfo Device::getVolumeControlInfo() const {
  return onImpl([](Impl &impl) { return impl.getVolumeControlInfo(); },
                SerialisableVolumeControlInfo());
}

void Device::applyVolumeControlInfo(const SerialisableVolumeControlInfo &info) {
  onImpl(
      [&info](Impl &impl) {
        impl.applyVolumeControlInfo(info);
        return 0;
      },
      0);
}

bool Device::matchesConfiguration(const SerialisableVolumeControlInfo &info) const {
  return onImpl([&info](Impl &impl) { return impl.matchesConfiguration(info); }, false);
}

} // namespace brel
