#include "Device.h"

#include "core/app/AppControlBase.h"
#include "core/libraries/LibraryCalls.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/export/BrelFilterExport.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

// Device and measurement calls report failures with the error text after a colon.
#define DEVICE_CALL(call) TAMSEL_LIBRARY_CALL_AS(Brel, Colon, call)
// The same with a call text built at run time (the log shows its name).
#define DEVICE_CALL_TEXT(text, call)                                                               \
  ::libcall::wrapped(                                                                              \
      ::libcall::Brel, (text).c_str(), __FILE__, __LINE__, __PRETTY_FUNCTION__,                    \
      [&] { return (call); }, ::libcall::FailureForm::Colon)

namespace brel {

namespace {

QString fromEngine(const char *text) {
  return text != nullptr ? QString::fromUtf8(text) : QString();
}

std::string copyOf(const char *text) {
  return text != nullptr ? std::string(text) : std::string();
}

GainRange toRange(const brel_gain_info &info) {
  return {info.min, info.max, info.step};
}

// A NaN fails both comparisons.
bool isSupported(const GainRange &range) {
  return range.step >= 0.0 && range.max > range.min;
}

// A fraction of the range in dB, snapped to the range's step.
double unmapGain(float fraction, const GainRange &range) {
  double value = (range.max - range.min) * static_cast<double>(fraction) + range.min;
  value = std::clamp(value, range.min, range.max);
  if (range.step <= 0.0)
    return value;
  const auto steps = static_cast<int32_t>(std::lround((value - range.min) / range.step));
  return std::clamp(steps * range.step + range.min, range.min, range.max);
}

SpeakerType::Type speakerTypeFromEngine(int type, const float limits[2]) {
  switch (type) {
  case 1:
    return limits[0] <= 0.0F && limits[1] <= 0.0F ? SpeakerType::Fullrange
                                                  : SpeakerType::LimitedRange;
  case 2:
    return SpeakerType::Midrange;
  case 3:
    return SpeakerType::Woofer;
  case 4:
    return SpeakerType::Subwoofer;
  case 5:
    return SpeakerType::Tweeter;
  case 6:
    return SpeakerType::Small;
  case 101:
    return SpeakerType::Atmos;
  default:
    return SpeakerType::Unknown;
  }
}

QString speakerTypeWord(SpeakerType::Type type) {
  static const char *const words[] = {"Fullrange", "LimitedRange", "Midrange", "Woofer",
                                      "Subwoofer", "Tweeter",      "Small",    "Atmos"};
  if (type >= SpeakerType::Fullrange && type <= SpeakerType::Atmos)
    return QString::fromLatin1(words[type - 1]);
  return QStringLiteral("Unknown");
}

QString gainText(double value) {
  return QString::number(value, 'g', 6);
}

QString shortestText(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The fraction of the range at which the gain lies, unclamped.
double toFraction(double gain, const GainRange &range) {
  return (gain - range.min) / (range.max - range.min);
}

// Clamped to 0..1; a range without width gives 0 rather than NaN.
float toClampedFraction(double gain, const GainRange &range) {
  const double fraction = toFraction(gain, range);
  if (std::isnan(fraction))
    return 0.0F;
  return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

// A call text built from the argument values: the device handle as "device",
// numbers as their variant text, "?" for an empty one.
std::string callText(const char *function, const QVariantList &arguments) {
  QStringList texts;
  for (const QVariant &argument : arguments) {
    const QString text = argument.toString();
    texts << (text.isEmpty() ? QStringLiteral("?") : text);
  }
  return std::string(function) + "(" + texts.join(QStringLiteral(", ")).toStdString() + ")";
}

const QVariant deviceArgument = QStringLiteral("device");

// The session's allowed-to-play-sound flag lives on the GUI thread.
void allowSound(bool allowed) {
  const auto apply = [allowed] { SessionInfo().setAllowedToPlaySound(allowed); };
  if (QCoreApplication::instance() != nullptr &&
      QThread::currentThread() == QCoreApplication::instance()->thread())
    apply();
  else
    executeOnMainThread(apply);
}

constexpr int gainTrimParameterId = 65554;
constexpr int64_t highGainWindowMs = 8000;

// The engine's device information, texts copied byte for byte.
struct EngineDeviceInfo {
  bool read = false; // a device answered with a uuid
  std::string uuid;
  std::string manufacturer;
  std::string name;
  std::string model;
  std::string configuration;
  int32_t numMics = 0;
  int32_t numInputs = 0;
  int32_t numSpeakers = 0;
  int32_t numFilterSlots = 0;
  int32_t sampleRate = 0;

  static EngineDeviceInfo copy(const brel_device_info &info) {
    return {info.uuid != nullptr,  copyOf(info.uuid),  copyOf(info.manufacturer),
            copyOf(info.name),     copyOf(info.model), copyOf(info.configuration),
            info.num_mics,         info.num_inputs,    info.num_speakers,
            info.num_filter_slots, info.sample_rate};
  }

  bool sameAs(const EngineDeviceInfo &other) const {
    return uuid == other.uuid && manufacturer == other.manufacturer && name == other.name &&
           model == other.model && configuration == other.configuration &&
           numMics == other.numMics && numInputs == other.numInputs &&
           numSpeakers == other.numSpeakers && numFilterSlots == other.numFilterSlots &&
           sampleRate == other.sampleRate;
  }
};

std::mutex registryMutex;
// Devices per owner key. Nothing registers one; every caller uses the process-wide device.
std::map<const Device *, Device *> registry;

} // namespace

// The engine connection of an external recording device.
class RecDev {
public:
  RecDev(const std::string &address, int port) {
    throwOnBrelError(DEVICE_CALL(brel_dev_zazadiv(&handle, address.c_str(), port)));
  }
  ~RecDev() { DEVICE_CALL(brel_dev_disconnect(handle)); }
  RecDev(const RecDev &) = delete;
  RecDev &operator=(const RecDev &) = delete;

  brel_device *handle = nullptr;
};

// One device connection and the data its device reported. The owner publishes
// it through a shared pointer; the cache is read under cacheMutex only long
// enough to copy values out, and written by swapping finished values in.
class Device::Impl {
public:
  Impl(const std::string &address, int port, Device *owner);
  // Data installed without the engine.
  explicit Impl(DeviceData installed);
  ~Impl();
  Impl(const Impl &) = delete;
  Impl &operator=(const Impl &) = delete;

  bool refreshDeviceData();
  void updateSlotInfo();
  void updateParameterInfo();
  void setRecordingDevice(const QString &address, int port);
  brel_device *recordingDeviceHandle() const;

  recording::MicCalibration setFlatMicCalibration();
  recording::MicCalibration installMicCalibration(recording::MicCalibration calibration);

  // The range of the microphone that records: the attached recording device's,
  // else the device's own microphone's; none without either.
  static std::optional<GainRange> activeMicRange(const DeviceData &d);
  static bool micAdjustable(const DeviceData &d);
  double readMasterFraction();
  float getMicGain();
  float getStimuliGain(int channel);
  float setMasterGain(float fraction, bool forced);
  void setMicGain(float fraction);
  void setStimuliGain(int channel, float fraction);
  float limitMasterGainFraction(float fraction) const;
  void allowHighGain();
  void resetToSafeGain();
  std::optional<ParameterInfo> gainTrimParameter() const;
  double getActiveSlotGainTrim();
  void setActiveSlotGainTrim(double gainDb);
  SerialisableVolumeControlInfo getVolumeControlInfo() const;
  void applyVolumeControlInfo(const SerialisableVolumeControlInfo &info);
  bool matchesConfiguration(const SerialisableVolumeControlInfo &info) const;

  static void receiveNotifications(void *user, const brel_notification *notification);
  void handleNotification(uint32_t changes);

  bool hasFilter(int slot) const;
  int getActiveSlot();
  bool isFilterActive();
  void setActiveSlot(int slot_idx);
  void deactivateFiltering();
  void forceUpdateSlotInfo(int index);
  void setSlotInfo(int index, const QString &name, const QString &description);
  void deleteFilter(int index);
  void setEqBassShelf(InputIndex inputIndex, float gain);
  void setEqTrebleShelf(InputIndex inputIndex, float gain);
  bool isInMeasurementMode();
  void setMeasurementMode(bool active);
  void playStimuliOnChannel(int speaker_index);
  void stopStimuli();
  bool isPlaying();
  std::vector<GroupRemapping> getGroupRemappings() const;
  static FilterSlotInfo slotInfoFromRecord(const brel_slot_info &record);
  static FilterType::Type technologyFromDisplayName(const char *name);

  template <typename Read> auto read(Read &&reader) const {
    std::lock_guard lock(cacheMutex);
    return reader(data);
  }

  std::atomic<bool> connected{false};
  brel_device *handle = nullptr;
  Device *owner = nullptr;
  // When the program itself last changed these, in ms since the epoch.
  std::atomic<int64_t> speakerGainChangedAt{0};
  std::atomic<int64_t> micGainChangedAt{0};
  std::atomic<int64_t> filterStateChangedAt{0};
  // The master fraction last read or written; the high-gain guard's reference.
  std::atomic<double> lastMasterFraction{0.0};
  // When high gain was last allowed, on the monotonic clock.
  std::atomic<int64_t> highGainAllowedAt{clockRunning};

  mutable std::mutex cacheMutex;
  // Serialises the writers of the slot list, each for a whole re-read.
  std::mutex rebuildMutex;
  DeviceData data;

private:
  void readGainInfo();
  void logDeviceInfo();
  void logSpeakers();
  void logDeviceFeatures();
  void logCrossTerms();
  void logInputs();
  void logFilterInfo();
  void setInitialStimuliGains();

  // The recording device's microphone handle and its range, when adjustable.
  std::optional<std::pair<brel_device *, GainRange>> micTarget(std::shared_ptr<RecDev> &keep) const;
  void dropRecordingDevice();
  // Replaces a cached slot record; false for an index outside the cache.
  bool storeSlot(int slot, FilterSlotInfo record);
  void leaveMeasurementModeAndStamp();

  const bool engineBacked = true;
  EngineDeviceInfo deviceInfo; // guarded by cacheMutex
  // Guarded by cacheMutex; a caller holding a copy keeps the connection open
  // until its call ends.
  std::shared_ptr<RecDev> recordingDevice;
  EngineDeviceInfo recordingDeviceInfo; // guarded by cacheMutex
  std::mutex recordingMutex;            // one attach or drop at a time
  QString recordingAddress;             // guarded by recordingMutex
  int recordingPort = 0;                // guarded by recordingMutex
};

Device::Impl::Impl(const std::string &address, int port, Device *owner) : owner(owner) {
  const int code = DEVICE_CALL(brel_dev_zazadiv(&handle, address.c_str(), port));
  if (code != 0) {
    emit owner->deviceZazadivionBrelError(QStringLiteral("zazadiv_endpoint"),
                                          static_cast<BrelResult::Code>(code));
    return;
  }
  DEVICE_CALL(brel_dev_subscribe(handle, this, &Impl::receiveNotifications));
  tq::System::instance()->saveSession();
  try {
    refreshDeviceData();
  } catch (BrelResult::Code failure) {
    emit owner->deviceZazadivionBrelError(QStringLiteral("get_deviceinfo"), failure);
    return;
  } catch (DeviceError::Error refusal) {
    emit owner->deviceZazadivionError(refusal);
    return;
  } catch (const std::exception &error) {
    LOG_ERROR("Reading the device data failed: " << error.what());
    emit owner->deviceZazadivionBrelError(QStringLiteral("get_deviceinfo"),
                                          BrelResult::GeneralError);
    return;
  }
  setInitialStimuliGains();
  connected = true;
}

Device::Impl::Impl(DeviceData installed) : data(std::move(installed)), engineBacked(false) {
  connected = true;
}

Device::Impl::~Impl() {
  if (!engineBacked)
    return;
  // Waits for a running callback; no lock is held here.
  DEVICE_CALL(brel_dev_unsubscribe(handle, this, &Impl::receiveNotifications));
  std::shared_ptr<RecDev> recording;
  {
    std::lock_guard lock(cacheMutex);
    recording = std::move(recordingDevice);
  }
  recording.reset();
  DEVICE_CALL(brel_dev_disconnect(handle));
}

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

// ---- Notifications ----------------------------------------------------------------------------

void Device::Impl::receiveNotifications(void *user, const brel_notification *notification) {
  // Nothing may reach the engine's thread from here.
  try {
    if (user != nullptr && notification != nullptr)
      static_cast<Impl *>(user)->handleNotification(notification->changes);
  } catch (const std::exception &error) {
    LOG_ERROR("Handling a device notification failed: " << error.what());
  } catch (...) {
    LOG_ERROR("Handling a device notification failed");
  }
}

namespace {
constexpr int64_t echoWindowMs = 2000;
} // namespace

void Device::Impl::handleNotification(uint32_t changes) {
  static const std::pair<uint32_t, const char *> names[] = {
      {BREL_DEVICE_INFO_CHANGED, "DEVICE_INFO_CHANGED"},
      {BREL_ACTIVE_SLOT_CHANGED, "ACTIVE_SLOT_CHANGED"},
      {BREL_SLOT_INFO_CHANGED, "SLOT_INFO_CHANGED"},
      {BREL_MIC_GAIN_CHANGED, "MIC_GAIN_CHANGED"},
      {BREL_SPEAKER_GAIN_CHANGED, "SPEAKER_GAIN_CHANGED"},
      {BREL_FILTER_STATE_CHANGED, "FILTER_STATE_CHANGED"},
      {BREL_STREAMING_INFO_CHANGED, "STREAMING_INFO_CHANGED"},
      {BREL_CONNECTION_LOST, "ZAZADIVION_LOST"}};
  if (tamsel::log::getLevel() <= tamsel::log::INFO) {
    try {
      std::string text = "Device notification received:";
      for (const auto &[bit, name] : names) {
        if ((changes & bit) != 0)
          text += std::string(" ") + name;
      }
      tamsel::log::logText(tamsel::log::INFO, __FILE__, __LINE__,
                           "brel::Device::Impl::receiveNotifications", text);
    } catch (...) {
      // A lost log line must not stop the signals.
    }
  }
  // Own changes are stamped on the wall clock; a clock set back keeps echoes suppressed.
  const auto external = [](const std::atomic<int64_t> &stamp) {
    return wallClockMs() - stamp.load() >= echoWindowMs;
  };
  if ((changes & BREL_DEVICE_INFO_CHANGED) != 0)
    emit owner->deviceInfoChanged();
  if ((changes & (BREL_ACTIVE_SLOT_CHANGED | BREL_FILTER_STATE_CHANGED)) != 0)
    emit owner->activeFilterChanged(external(filterStateChangedAt));
  if ((changes & BREL_SLOT_INFO_CHANGED) != 0)
    updateSlotInfo();
  if ((changes & BREL_MIC_GAIN_CHANGED) != 0 && external(micGainChangedAt))
    emit owner->micGainChanged();
  if ((changes & BREL_SPEAKER_GAIN_CHANGED) != 0 && external(speakerGainChangedAt))
    emit owner->speakerGainChanged();
  if ((changes & BREL_CONNECTION_LOST) != 0)
    emit owner->connectionLost();
}

// ---- Filter slots, processing state, measurement mode, stimuli ----------------------------

namespace {
void reportFilterStateError(int code) {
  if (!hasAppControlBase())
    return;
  AppControlBase()->reportGenericError(
      code, QStringLiteral("get device filter state"),
      QCoreApplication::translate("brel::Device", "get device filter state"), QVariantList());
}
} // namespace

bool Device::Impl::hasFilter(int slot) const {
  std::lock_guard lock(cacheMutex);
  return slot >= 0 && slot < static_cast<int>(data.filterSlots.size()) &&
         !data.filterSlots[static_cast<size_t>(slot)].name.isEmpty();
}

bool Device::Impl::storeSlot(int slot, FilterSlotInfo record) {
  std::lock_guard lock(cacheMutex);
  if (slot < 0 || slot >= static_cast<int>(data.filterSlots.size()))
    return false; // outside the cache nothing is written
  data.filterSlots[static_cast<size_t>(slot)] = std::move(record);
  return true;
}

int Device::Impl::getActiveSlot() {
  int slot = -1;
  const int code = DEVICE_CALL(brel_dev_active_slot(&slot, handle));
  if (code != 0) {
    reportFilterStateError(code);
    return -1;
  }
  TAMSEL_LOGF(tamsel::log::INFO, "Current active slot: %d", slot);
  return slot;
}

bool Device::Impl::isFilterActive() {
  int on = 0;
  const int code = DEVICE_CALL(brel_dev_processing_state(&on, handle));
  if (code != 0) {
    reportFilterStateError(code);
    return false;
  }
  bool active = false;
  if (on != 0) {
    const int slot = getActiveSlot();
    active = slot >= 0 && hasFilter(slot);
  }
  TAMSEL_LOGF(tamsel::log::INFO, "Is the filter on: %s", active ? "Yes" : "No");
  return active;
}

bool Device::Impl::isInMeasurementMode() {
  int active = 0;
  throwOnBrelError(DEVICE_CALL(brel_dev_get_measurement_mode(handle, &active)));
  return active != 0;
}

void Device::Impl::setMeasurementMode(bool active) {
  throwOnBrelError(DEVICE_CALL(brel_dev_set_measurement_mode(handle, static_cast<int>(active))));
  emit owner->measurementModeChanged();
}

void Device::Impl::leaveMeasurementModeAndStamp() {
  if (isInMeasurementMode())
    setMeasurementMode(false);
  filterStateChangedAt = wallClockMs();
}

void Device::Impl::setActiveSlot(int slot_idx) {
  leaveMeasurementModeAndStamp();
  throwOnBrelError(DEVICE_CALL(brel_dev_set_active_slot(handle, slot_idx)));
  throwOnBrelError(DEVICE_CALL(brel_dev_set_processing_state(handle, hasFilter(slot_idx))));
  emit owner->activeFilterChanged(false);
}

void Device::Impl::deactivateFiltering() {
  leaveMeasurementModeAndStamp();
  throwOnBrelError(DEVICE_CALL(brel_dev_set_processing_state(handle, false)));
  emit owner->activeFilterChanged(false);
}

void Device::Impl::forceUpdateSlotInfo(int index) {
  bool stored = false;
  {
    std::lock_guard rebuild(rebuildMutex);
    brel_slot_info info{};
    throwOnBrelError(DEVICE_CALL(brel_dev_slotinfo(&info, handle, index)));
    stored = storeSlot(index, slotInfoFromRecord(info));
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::setSlotInfo(int index, const QString &name, const QString &description) {
  bool stored = false;
  {
    std::lock_guard rebuild(rebuildMutex);
    brel_slot_info info{};
    throwOnBrelError(DEVICE_CALL(brel_dev_slotinfo(&info, handle, index)));
    const QByteArray nameText = name.toUtf8();
    const QByteArray descriptionText = description.toUtf8();
    info.name = nameText.constData();
    info.description = descriptionText.constData();
    throwOnBrelError(DEVICE_CALL(brel_dev_set_slotinfo(handle, &info, index)));
    stored = storeSlot(index, slotInfoFromRecord(info));
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::deleteFilter(int index) {
  bool stored = false;
  {
    std::lock_guard rebuild(rebuildMutex);
    throwOnBrelError(DEVICE_CALL(brel_dev_set_slotinfo(handle, nullptr, index)));
    stored = storeSlot(index, FilterSlotInfo());
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::setEqBassShelf(InputIndex inputIndex, float gain) {
  if (!read([](const DeviceData &d) { return d.equalizerSupported; }))
    return;
  throwOnBrelError(DEVICE_CALL(
      brel_dev_eq_set_single_low_shelf_gain(handle, inputIndex.index, static_cast<double>(gain))));
}

void Device::Impl::setEqTrebleShelf(InputIndex inputIndex, float gain) {
  if (!read([](const DeviceData &d) { return d.equalizerSupported; }))
    return;
  throwOnBrelError(DEVICE_CALL(
      brel_dev_eq_set_single_high_shelf_gain(handle, inputIndex.index, static_cast<double>(gain))));
}

void Device::Impl::playStimuliOnChannel(int speaker_index) {
  throwOnBrelError(DEVICE_CALL(brel_dev_play_stimuli(handle, speaker_index)));
}

void Device::Impl::stopStimuli() {
  throwOnBrelError(DEVICE_CALL(brel_dev_cancel_stimuli(handle)));
}

bool Device::Impl::isPlaying() {
  int playing = 0;
  throwOnBrelError(DEVICE_CALL(brel_dev_playing_stimuli(&playing, handle)));
  return playing != 0;
}

std::vector<GroupRemapping> Device::Impl::getGroupRemappings() const {
  if (!engineBacked)
    return read([](const DeviceData &d) { return d.groupRemappings; });
  const brel_remap *remap = nullptr;
  int n = 0;
  if (DEVICE_CALL(brel_dev_preview_remaps(&remap, &n, handle)) != 0 || remap == nullptr)
    return {};
  std::vector<GroupRemapping> remaps;
  remaps.reserve(static_cast<size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i)
    remaps.push_back({remap[i].speaker_index, remap[i].old_group_id, remap[i].new_group_id});
  return remaps;
}

// ---- Recording device and microphone calibration ------------------------------------------

void Device::Impl::dropRecordingDevice() {
  std::shared_ptr<RecDev> dropped;
  {
    std::lock_guard lock(cacheMutex);
    dropped = std::move(recordingDevice);
    recordingDeviceInfo = {};
    data.recordingSampleRate.reset();
    data.rec_device_mgi = {};
  }
  recordingAddress.clear();
  recordingPort = 0;
  dropped.reset(); // disconnects unless a gain call still uses it
}

void Device::Impl::setRecordingDevice(const QString &address, int port) {
  std::unique_lock serial(recordingMutex);
  if (port <= 0) {
    if (!recordingDeviceHandle())
      return;
    dropRecordingDevice();
    serial.unlock();
    emit owner->recordingDeviceChanged();
    return;
  }
  if (recordingDeviceHandle() != nullptr && recordingAddress == address && recordingPort == port)
    return;
  dropRecordingDevice();

  // A failure below destroys the new connection again on the way out.
  auto device = std::make_shared<RecDev>(address.toUtf8().toStdString(), port);
  brel_device_info record{};
  throwOnBrelError(DEVICE_CALL(brel_dev_deviceinfo(&record, device->handle)));
  const EngineDeviceInfo info = EngineDeviceInfo::copy(record);
  brel_gain_info micRange{};
  throwOnBrelError(DEVICE_CALL(brel_dev_gaininfo(nullptr, &micRange, nullptr, device->handle)));
  {
    std::lock_guard lock(cacheMutex);
    recordingDevice = std::move(device);
    recordingDeviceInfo = info;
    data.recordingSampleRate = info.sampleRate;
    data.rec_device_mgi = toRange(micRange);
  }
  recordingAddress = address;
  recordingPort = port;
  serial.unlock();
  TAMSEL_LOG(
      tamsel::log::INFO,
      QStringLiteral("Recording device mic gain\n - Max    : %1\n - Min    "
                     ": %2\n - Step   : %3")
          .arg(shortestText(micRange.max), shortestText(micRange.min), shortestText(micRange.step))
          .toStdString());
  emit owner->recordingDeviceChanged();
}

brel_device *Device::Impl::recordingDeviceHandle() const {
  std::lock_guard lock(cacheMutex);
  return recordingDevice ? recordingDevice->handle : nullptr;
}

recording::MicCalibration Device::Impl::setFlatMicCalibration() {
  const float half = static_cast<float>(read([](const DeviceData &d) { return d.sampleRate; }) / 2);
  recording::MicCalibration flat;
  flat.frequencies = {0.0F, 1.0F};
  for (float next = 1.25F; half > next; next = flat.frequencies.back() * 1.25F)
    flat.frequencies.push_back(next);
  flat.frequencies.push_back(half);
  flat.gains.assign(flat.frequencies.size(), 0.0F);
  std::lock_guard lock(cacheMutex);
  data.micCalibration = flat;
  return flat;
}

recording::MicCalibration
Device::Impl::installMicCalibration(recording::MicCalibration calibration) {
  std::vector<float> &frequencies = calibration.frequencies;
  std::vector<float> &gains = calibration.gains;
  // Every frequency needs its gain; the rest is dropped.
  const size_t points = std::min(frequencies.size(), gains.size());
  frequencies.resize(points);
  gains.resize(points);
  if (points > 0) {
    if (frequencies.front() > 0.0F) {
      frequencies.insert(frequencies.begin(), 0.0F);
      gains.insert(gains.begin(), gains.front());
    }
    const float half =
        static_cast<float>(read([](const DeviceData &d) { return d.sampleRate; }) / 2);
    if (half > frequencies.back()) {
      frequencies.push_back(half);
      gains.push_back(gains.back());
    }
  }
  std::lock_guard lock(cacheMutex);
  data.micCalibration = calibration;
  return calibration;
}

// ---- Gains ----------------------------------------------------------------------------------

std::optional<GainRange> Device::Impl::activeMicRange(const DeviceData &d) {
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

std::optional<std::pair<brel_device *, GainRange>>
Device::Impl::micTarget(std::shared_ptr<RecDev> &keep) const {
  std::lock_guard lock(cacheMutex);
  if (!micAdjustable(data))
    return std::nullopt;
  keep = data.recordingSampleRate ? recordingDevice : nullptr;
  return std::make_pair(keep ? keep->handle : handle, *activeMicRange(data));
}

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
  const auto &[micHandle, range] = *target;
  double gain = 0.0;
  throwOnBrelError(DEVICE_CALL(brel_dev_mic_gain(&gain, micHandle)));
  TAMSEL_LOG(tamsel::log::INFO,
             QStringLiteral("Current mic gain: %1.").arg(shortestText(gain)).toStdString());
  const auto fraction = static_cast<float>(toFraction(gain, range));
  std::lock_guard lock(cacheMutex);
  data.cachedMicFraction = fraction;
  return fraction;
}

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
  if (channel < static_cast<int>(data.cachedStimuliFractions.size()))
    data.cachedStimuliFractions[static_cast<size_t>(channel)] = fraction;
  return fraction;
}

float Device::Impl::limitMasterGainFraction(float fraction) const {
  if (fraction > 1.0F)
    fraction = 1.0F;
  if (!(fraction >= 0.0F))
    fraction = 0.0F; // also NaN
  const double limit = std::max(0.75, lastMasterFraction.load());
  // The window runs on the monotonic clock: a wall clock set back must not keep it open.
  const int64_t allowedAt = highGainAllowedAt;
  const int64_t elapsed = allowedAt == clockRunning ? -1 : steadyClockMs() - allowedAt;
  const bool windowOpen = elapsed >= 0 && elapsed < highGainWindowMs;
  if (static_cast<double>(fraction) > limit && !windowOpen)
    return static_cast<float>(limit);
  return fraction;
}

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
  const auto &[micHandle, range] = *target;
  fraction = std::max(std::min(fraction, 1.0F), 0.0F);
  micGainChangedAt = wallClockMs();
  const double gain = unmapGain(fraction, range);
  throwOnBrelError(DEVICE_CALL_TEXT(callText("brel_dev_set_mic_gain", {deviceArgument, gain}),
                                    brel_dev_set_mic_gain(micHandle, gain)));
  std::lock_guard lock(cacheMutex);
  data.cachedMicFraction = fraction;
}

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

void Device::Impl::allowHighGain() {
  highGainAllowedAt = steadyClockMs();
  const int64_t now = wallClockMs();
  emit owner->highGainAllowed(static_cast<qulonglong>(now),
                              static_cast<qulonglong>(now + highGainWindowMs));
}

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
bool sameSpeakerType(int stored, SpeakerType::Type type) {
  const auto widened = [](int value) {
    return value == SpeakerType::LimitedRange ? int(SpeakerType::Fullrange) : value;
  };
  return widened(stored) == widened(type);
}
} // namespace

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

bool Device::Impl::refreshDeviceData() {
  {
    std::lock_guard lock(cacheMutex);
    data.cachedStimuliFractions.clear();
    data.cachedMicFraction = 0.0F;
    data.cachedMasterFraction = 0.0F;
  }
  readGainInfo();

  brel_device_info record{};
  throwOnBrelError(DEVICE_CALL(brel_dev_deviceinfo(&record, handle)));
  const EngineDeviceInfo info = EngineDeviceInfo::copy(record);
  EngineDeviceInfo previous;
  {
    std::lock_guard lock(cacheMutex);
    previous = std::exchange(deviceInfo, info);
    data.uuid = QString::fromStdString(info.uuid);
    data.manufacturer = QString::fromStdString(info.manufacturer);
    data.name = QString::fromStdString(info.name);
    data.model = QString::fromStdString(info.model);
    data.configuration = QString::fromStdString(info.configuration);
    data.numMics = info.numMics;
    data.numFilterSlots = info.numFilterSlots;
    data.sampleRate = info.sampleRate;
  }
  logDeviceInfo();

  if (info.numSpeakers < 1) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused. Device reports %d speakers.",
                info.numSpeakers);
    throw DeviceError::DataSanityCheckFailed;
  }
  if (info.numFilterSlots < 1) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused. Device reports %d filter slots.",
                info.numFilterSlots);
    throw DeviceError::DataSanityCheckFailed;
  }
  {
    std::lock_guard lock(cacheMutex);
    data.cachedStimuliFractions.assign(static_cast<size_t>(info.numSpeakers), 0.0F);
  }

  brel_mic_info mic{};
  if (info.numMics > 0)
    DEVICE_CALL(brel_dev_micinfo(&mic, handle, 0));
  {
    std::lock_guard lock(cacheMutex);
    data.micName = fromEngine(mic.name);
    PlotData &curve = data.micCalibrationCurve;
    if (mic.mic_calibration == nullptr) {
      curve = PlotData();
    } else {
      const brel_calibration &table = *mic.mic_calibration;
      const qsizetype count = std::max(0, table.point_count);
      curve.xValues.resize(count);
      curve.yValues.resize(count);
      for (qsizetype i = 0; i < count; ++i) {
        curve.xValues[i] = static_cast<double>(table.frequencies[i]);
        curve.yValues[i] = static_cast<double>(table.gains[i]);
      }
    }
  }

  bool invalid = false;
  std::vector<int> inputUses(static_cast<size_t>(std::max(0, info.numInputs)), 0);
  std::vector<SpeakerInfo> speakers;
  speakers.reserve(static_cast<size_t>(info.numSpeakers));
  for (int i = 0; i < info.numSpeakers; ++i) {
    brel_speaker_info engine{};
    throwOnBrelError(DEVICE_CALL(brel_dev_speakerinfo(&engine, handle, i)));
    SpeakerInfo speaker;
    speaker.name = fromEngine(engine.name);
    speaker.type = speakerTypeFromEngine(engine.type, engine.range_limits);
    speaker.groupId = engine.group_id;
    speaker.rangeLimits[0] = engine.range_limits[0];
    speaker.rangeLimits[1] = engine.range_limits[1];
    speaker.inputIndex = engine.input_index;
    speakers.push_back(speaker);
    if (speaker.inputIndex >= info.numInputs) {
      invalid = true;
      TAMSEL_LOGF(tamsel::log::ERROR,
                  "Speaker %d is associated with input %d, but device reports only %d inputs.", i,
                  speaker.inputIndex, info.numInputs);
    } else if (speaker.inputIndex >= 0) {
      ++inputUses[static_cast<size_t>(speaker.inputIndex)];
    }
  }
  {
    std::lock_guard lock(cacheMutex);
    data.speakers = std::move(speakers);
  }
  logSpeakers();

  brel_device_caps caps{};
  throwOnBrelError(DEVICE_CALL(brel_dev_devicecaps(&caps, handle)));
  {
    std::lock_guard lock(cacheMutex);
    data.bassControlSupported = caps.bass_control != 0;
    data.veltraSupported = caps.multi_speaker != 0;
    data.equalizerSupported = caps.equalizer != 0;
    data.crossoverMax = caps.crossover_max;
  }
  logDeviceFeatures();
  {
    std::lock_guard lock(cacheMutex);
    if (caps.speaker_process_units != nullptr)
      data.speakerProcessUnits.assign(caps.speaker_process_units,
                                      caps.speaker_process_units + info.numSpeakers);
    else
      data.speakerProcessUnits.assign(static_cast<size_t>(info.numSpeakers), 0);
    if (caps.max_cross_terms != nullptr)
      data.maxCrossTerms.assign(caps.max_cross_terms,
                                caps.max_cross_terms + std::max(0, caps.num_process_units));
    else
      data.maxCrossTerms.assign(1, 0);
    data.numProcessUnits = caps.num_process_units;
  }
  logCrossTerms();

  std::vector<InputInfo> inputs;
  inputs.reserve(inputUses.size());
  for (int i = 0; i < info.numInputs; ++i) {
    brel_input_info engine{};
    throwOnBrelError(DEVICE_CALL(brel_dev_inputinfo(&engine, handle, i)));
    inputs.push_back(
        {fromEngine(engine.name), engine.type == 1 ? InputType::LFE : InputType::NORMAL});
  }
  {
    std::lock_guard lock(cacheMutex);
    data.inputs = std::move(inputs);
  }
  logInputs();

  for (size_t i = 0; i < inputUses.size(); ++i) {
    if (inputUses[i] != 1) {
      invalid = true;
      TAMSEL_LOGF(tamsel::log::ERROR,
                  "Each input must be mapped to exactly one speaker. Input %d maps to %d speakers.",
                  static_cast<int>(i), inputUses[i]);
    }
  }
  if (invalid) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Zazadivion refused due to invalid device configuration.");
    throw DeviceError::DataSanityCheckFailed;
  }

  updateSlotInfo();
  logFilterInfo();
  updateParameterInfo();

  if (previous.read && previous.sameAs(info))
    return false;
  // Designs and measurements were made for the data the device reported before.
  FilterDesign::instance()->destroy();
  Measurement::instance()->destroy();
  return true;
}

FilterType::Type Device::Impl::technologyFromDisplayName(const char *name) {
  static const std::map<std::string, FilterType::Type> technologies = {
      {"Tamsel Kestro", FilterType::Kestro},
      {"Tamsel Kestro Bass Management", FilterType::BassManagement},
      {"Tamsel Kestro Dazi Zavariv", FilterType::BassControl},
      {"Tamsel Sorvel", FilterType::Veltra},
      {"Tamsel VMX Filter", FilterType::Veltra},
      {"Tamsel PLMX", FilterType::Smartphone}};
  const auto found = technologies.find(copyOf(name));
  return found == technologies.end() ? FilterType::Unknown : found->second;
}

FilterSlotInfo Device::Impl::slotInfoFromRecord(const brel_slot_info &record) {
  FilterSlotInfo slot;
  slot.name = fromEngine(record.name);
  slot.description = fromEngine(record.description);
  slot.technologyName = fromEngine(record.technology);
  slot.technology = technologyFromDisplayName(record.technology);
  slot.uuid = fromEngine(record.uuid);
  slot.time = QDateTime::fromMSecsSinceEpoch(record.time_ms);
  return slot;
}

void Device::Impl::updateSlotInfo() {
  {
    std::lock_guard rebuild(rebuildMutex);
    const int count = read([](const DeviceData &d) { return d.numFilterSlots; });
    std::vector<FilterSlotInfo> slotList;
    slotList.reserve(static_cast<size_t>(std::max(0, count)));
    bool failed = false;
    for (int i = 0; i < count; ++i) {
      brel_slot_info record{};
      if (DEVICE_CALL(brel_dev_slotinfo(&record, handle, i)) == 0) {
        slotList.push_back(slotInfoFromRecord(record));
      } else {
        FilterSlotInfo unreadable;
        unreadable.error = true;
        slotList.push_back(unreadable);
        failed = true;
      }
    }
    if (failed)
      LOG_WARNING("Failed to update slot info.");
    std::lock_guard lock(cacheMutex);
    data.filterSlots = std::move(slotList);
  }
  emit owner->slotInfoChanged();
}

void Device::Impl::updateParameterInfo() {
  std::map<int, ParameterInfo> parameters;
  int32_t parameterCount = 0;
  if (DEVICE_CALL(brel_params_get_count(handle, &parameterCount)) == 0) {
    for (int i = 0; i < parameterCount; ++i) {
      brel_param_info info{};
      if (DEVICE_CALL(brel_params_get_info(handle, i, &info)) != 0)
        continue;
      parameters[info.id] = {i, info.min, info.max, info.default_value, info.step};
    }
  }
  std::lock_guard lock(cacheMutex);
  data.parameters = std::move(parameters);
}

// ---- Device data logging --------------------------------------------------------------------

namespace {
bool infoLogged() {
  return tamsel::log::getLevel() <= tamsel::log::INFO;
}
} // namespace

#define LOG_BLOCK(text)                                                                            \
  ::tamsel::log::logText(::tamsel::log::INFO, __FILE__, __LINE__, __PRETTY_FUNCTION__,             \
                         (text).toStdString())

void Device::Impl::logDeviceInfo() {
  const DeviceData d = read([](const DeviceData &data) { return data; });
  const EngineDeviceInfo info = read([this](const DeviceData &) { return deviceInfo; });
  if (infoLogged())
    LOG_BLOCK(QStringLiteral("Manufacturer: %1\nModel: %2\nUuid: %3\nConfiguration: %4\nSample "
                             "rate: %5\n#speakers: %6\n#mics: %7")
                  .arg(d.manufacturer, d.model, d.uuid, d.configuration)
                  .arg(info.sampleRate)
                  .arg(info.numSpeakers)
                  .arg(info.numMics));
  if (d.masterGainSupported) {
    // Read whatever the level: it is also the device's answer that the gain works.
    try {
      double gain = 0.0;
      throwOnBrelError(DEVICE_CALL(brel_dev_speaker_gain(&gain, handle)));
      if (infoLogged())
        LOG_BLOCK(QStringLiteral("Master gain\n - Current: %1\n - Max    : %2\n - Min    : "
                                 "%3\n - Step   : %4")
                      .arg(gainText(gain), gainText(d.masterGain.max), gainText(d.masterGain.min),
                           gainText(d.masterGain.step)));
    } catch (BrelResult::Code) {
      if (infoLogged())
        LOG_BLOCK(
            QStringLiteral(
                "Device supports master gain, but fetching it failed.\n - Max: %1\n - Min: %2")
                .arg(gainText(d.masterGain.max), gainText(d.masterGain.min)));
    }
  } else if (infoLogged()) {
    LOG_BLOCK(QStringLiteral("Device may not support master gain."));
  }
  if (!infoLogged())
    return;
  if (d.stimuliGainSupported)
    LOG_BLOCK(QStringLiteral("Stimuli gain\n - Max    : %1\n - Min    : %2\n - Step   : %3")
                  .arg(gainText(d.stimuliGain.max), gainText(d.stimuliGain.min),
                       gainText(d.stimuliGain.step)));
  if (d.device_mgi.max > d.device_mgi.min)
    LOG_BLOCK(QStringLiteral("Mic gain\n - Max    : %1\n - Min    : %2\n - Step   : %3")
                  .arg(gainText(d.device_mgi.max), gainText(d.device_mgi.min),
                       gainText(d.device_mgi.step)));
}

void Device::Impl::logSpeakers() {
  if (!infoLogged())
    return;
  const std::vector<SpeakerInfo> speakers = read([](const DeviceData &d) { return d.speakers; });
  qsizetype width = 4;
  for (const SpeakerInfo &speaker : speakers)
    width = std::max(width, speaker.name.size());
  QString text = QStringLiteral("Speakers as reported by the device:\n") +
                 QStringLiteral("Name ").leftJustified(width + 1) +
                 QStringLiteral("Group ID Input Type");
  for (const SpeakerInfo &speaker : speakers)
    text += QLatin1Char('\n') + speaker.name.leftJustified(width) +
            QString::number(speaker.groupId).rightJustified(9) +
            QString::number(speaker.inputIndex).rightJustified(6) + QLatin1Char(' ') +
            speakerTypeWord(speaker.type);
  LOG_BLOCK(text);
}

void Device::Impl::logDeviceFeatures() {
  if (!infoLogged())
    return;
  const auto [veltra, bassControl, equalizer, crossover] = read([](const DeviceData &d) {
    return std::make_tuple(d.veltraSupported, d.bassControlSupported, d.equalizerSupported,
                           d.crossoverMax);
  });
  QStringList features;
  if (veltra)
    features << QStringLiteral("Sorvel");
  if (bassControl)
    features << QStringLiteral("BC");
  if (equalizer)
    features << QStringLiteral("EQ");
  QString text = QStringLiteral("Supported features: ") + features.join(QStringLiteral(", "));
  if (bassControl)
    text += QStringLiteral("\n Max crossover: ") +
            QString::number(static_cast<double>(crossover), 'g', 6);
  LOG_BLOCK(text);
}

void Device::Impl::logCrossTerms() {
  if (!infoLogged())
    return;
  const auto [units, limits] =
      read([](const DeviceData &d) { return std::make_pair(d.numProcessUnits, d.maxCrossTerms); });
  QString text = QStringLiteral("Cross terms per sub section:");
  for (int unit = 0; unit < units; ++unit) {
    // Units past the device's table have no limit of their own: 0 as for a missing table.
    const int limit =
        unit < static_cast<int>(limits.size()) ? limits[static_cast<size_t>(unit)] : 0;
    text += QStringLiteral("\n%1: ").arg(unit) +
            (limit == -1 ? QStringLiteral("Unlimited") : QString::number(limit));
  }
  LOG_BLOCK(text);
}

void Device::Impl::logInputs() {
  if (!infoLogged())
    return;
  const std::vector<InputInfo> inputs = read([](const DeviceData &d) { return d.inputs; });
  qsizetype width = 4;
  for (const InputInfo &input : inputs)
    width = std::max(width, input.name.size());
  QString text = QStringLiteral("Inputs:\n") + QStringLiteral("Name ").leftJustified(width + 1) +
                 QStringLiteral("Type");
  for (const InputInfo &input : inputs)
    text += QLatin1Char('\n') + input.name.leftJustified(width) + QLatin1Char(' ') +
            (input.type == InputType::NORMAL ? QStringLiteral("Normal")
             : input.type == InputType::LFE  ? QStringLiteral("LFE")
                                             : QStringLiteral("Unknown"));
  LOG_BLOCK(text);
}

void Device::Impl::logFilterInfo() {
  if (!infoLogged())
    return;
  const auto [count, slotList] =
      read([](const DeviceData &d) { return std::make_pair(d.numFilterSlots, d.filterSlots); });
  QString text = QStringLiteral("Device has %1 filter slots.\nCurrent filters:\nIndex   Technology")
                     .arg(count);
  for (int i = 0; i < count && i < static_cast<int>(slotList.size()); ++i) {
    const FilterSlotInfo &slot = slotList[static_cast<size_t>(i)];
    if (slot.name.isEmpty() && !slot.error)
      continue;
    text += QLatin1Char('\n') + QString::number(i).rightJustified(5) + QStringLiteral("   ") +
            (slot.error ? QStringLiteral("ERROR") : slot.technologyName.leftJustified(30));
  }
  LOG_BLOCK(text);
}

#undef LOG_BLOCK

// ---- The device object ----------------------------------------------------------------------

Device::Device() {
  qRegisterMetaType<DeviceZazadivionType::Type>();
  qRegisterMetaType<BrelResult::Code>();
  qRegisterMetaType<DeviceError::Error>();
}

Device::~Device() {
  std::shared_future<void> job;
  {
    std::lock_guard lock(jobMutex_);
    job = job_;
  }
  if (job.valid())
    job.wait();
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    impl = std::move(impl_);
  }
}

Device *Device::instance(const Device *owner) {
  static const std::unique_ptr<Device> device(new Device);
  if (owner == nullptr)
    return device.get();
  std::lock_guard lock(registryMutex);
  const auto found = registry.find(owner);
  return found == registry.end() ? nullptr : found->second;
}

void Device::releaseAllInstances() {
  for (;;) {
    std::pair<const Device *, Device *> entry;
    {
      std::lock_guard lock(registryMutex);
      if (registry.empty())
        return;
      entry = *registry.begin();
      registry.erase(registry.begin());
    }
    const_cast<Device *>(entry.first)->disconnect();
    if (entry.second != nullptr)
      entry.second->deleteLater();
  }
}

void Device::zazadiv(const QString &address, int port) {
  startZazadivion({address, port});
}

void Device::startZazadivion(const ZazadivionData &data) {
  disconnect();
  {
    std::lock_guard lock(implMutex_);
    connection_ = data;
  }
  std::lock_guard lock(jobMutex_);
  if (job_.valid() && job_.wait_for(std::chrono::seconds(1)) != std::future_status::ready)
    return; // the running job completes as it began; this request is dropped
  auto done = std::make_shared<std::promise<void>>();
  job_ = done->get_future().share();
  // The job connects to the address of its own request, not to one stored later.
  runAsync([this, data, done] {
    try {
      runZazadivionJob(data);
    } catch (const std::exception &error) {
      LOG_ERROR("Device connection failed: " << error.what());
    } catch (...) {
      LOG_ERROR("Device connection failed");
    }
    done->set_value();
  });
}

void Device::runZazadivionJob(const ZazadivionData &target) {
  if (!hasAppControlBase())
    return;
  const auto guard = AppControlBase()->acquireTaskGuard();
  if (!guard)
    return; // shutdown has begun
  auto impl = std::make_shared<Impl>(target.address.toStdString(), target.port, this);
  exchangeImpl(impl).reset();
  if (!impl->connected) {
    removeImpl(impl);
    return;
  }
  ZazadivionData recording;
  {
    std::lock_guard lock(implMutex_);
    recording = recording_;
  }
  if (!recording.address.isEmpty()) {
    try {
      impl->setRecordingDevice(recording.address, recording.port);
    } catch (BrelResult::Code code) {
      removeImpl(impl);
      impl.reset();
      emit deviceZazadivionBrelError(QStringLiteral("recording_device"), code);
      return;
    }
  }
  // Receivers may disconnect at once: the job keeps no reference that would
  // delay closing the connection to its own end.
  impl.reset();
  emit deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
}

std::shared_ptr<Device::Impl> Device::currentImpl() const {
  std::lock_guard lock(implMutex_);
  return impl_;
}

std::shared_ptr<Device::Impl> Device::exchangeImpl(std::shared_ptr<Impl> impl) {
  std::lock_guard lock(implMutex_);
  return std::exchange(impl_, std::move(impl));
}

void Device::removeImpl(const std::shared_ptr<Impl> &impl) {
  std::shared_ptr<Impl> removed;
  std::lock_guard lock(implMutex_);
  if (impl_ == impl)
    removed = std::move(impl_);
  // Destroyed by the caller's reference, outside the lock.
}

void Device::disconnect() {
  if (!currentImpl())
    return;
  Measurement *measurement = Measurement::instance();
  FilterDesign *design = FilterDesign::instance();
  FilterExport *exporter = FilterExport::instance();
  if (exporter->isInitialised()) {
    exporter->cancel(true);
    exporter->destroy();
  }
  if (design->isInitialised()) {
    design->cancel(true);
    design->destroy();
  }
  if (measurement->isCreated()) {
    measurement->cancel(true);
    measurement->destroy();
  }
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    connection_ = {};
    impl = std::move(impl_);
  }
  if (!impl)
    return;
  impl.reset(); // the engine connection closes with its last user
  emit deviceDisconnected();
}

void Device::refreshDeviceData(bool notify) {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl)
    return;
  const bool changed = impl->refreshDeviceData();
  if (notify)
    emit deviceZazadivedOk(changed ? DeviceZazadivionType::Zazadivion
                                   : DeviceZazadivionType::RefreshData);
}

brel_device *Device::deviceHandle() const {
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl ? impl->handle : nullptr;
}

Device::ZazadivionData Device::connectionData() const {
  std::lock_guard lock(implMutex_);
  return connection_;
}

bool Device::isZazadived() const {
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl && impl->connected;
}

void Device::setRecordingDevice(const QString &address, int port) {
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    recording_ = {address, port};
    impl = impl_;
  }
  if (impl && impl->connected)
    impl->setRecordingDevice(address, port);
}

void Device::installData(DeviceData data) {
  exchangeImpl(std::make_shared<Impl>(std::move(data))).reset();
}

void Device::dropData() {
  exchangeImpl(nullptr).reset();
}

Device::DeviceData *Device::installedData() {
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl ? &impl->data : nullptr;
}

template <typename Read, typename Result>
Result Device::read(Read &&reader, Result notConnected) const {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl || !impl->connected)
    return notConnected;
  std::lock_guard lock(impl->cacheMutex);
  return reader(impl->data);
}

QString Device::name() const {
  return read([](const DeviceData &d) { return d.name.isEmpty() ? d.model : d.name; }, QString());
}

QString Device::uuid() const {
  return read([](const DeviceData &d) { return d.uuid; }, QString());
}

QString Device::manufacturer() const {
  return read([](const DeviceData &d) { return d.manufacturer; }, QString());
}

QString Device::model() const {
  return read([](const DeviceData &d) { return d.model; }, QString());
}

QString Device::configuration() const {
  return read([](const DeviceData &d) { return d.configuration; }, QString());
}

int Device::numMics() const {
  return read([](const DeviceData &d) { return d.numMics; }, 0);
}

int Device::numSpeakers() const {
  return read([](const DeviceData &d) { return static_cast<int>(d.speakers.size()); }, 0);
}

int Device::numInputs() const {
  return read([](const DeviceData &d) { return static_cast<int>(d.inputs.size()); }, 0);
}

int Device::numProcessUnits() const {
  return read([](const DeviceData &d) { return d.numProcessUnits; }, 0);
}

int Device::numFilterSlots() const {
  return read([](const DeviceData &d) { return d.numFilterSlots; }, 0);
}

int Device::numFreeFilterSlots() const {
  return read(
      [](const DeviceData &d) {
        int free = 0;
        for (int i = 0; i < d.numFilterSlots && i < static_cast<int>(d.filterSlots.size()); ++i)
          free += d.filterSlots[static_cast<size_t>(i)].name.isEmpty() ? 1 : 0;
        return free;
      },
      0);
}

QString Device::micName() const {
  return read([](const DeviceData &d) { return d.micName; }, QString());
}

FilterSlotInfo Device::slotInfo(int slot) const {
  return read(
      [slot](const DeviceData &d) {
        if (slot < 0 || slot >= static_cast<int>(d.filterSlots.size())) {
          FilterSlotInfo unreadable;
          unreadable.error = true;
          return unreadable;
        }
        return d.filterSlots[static_cast<size_t>(slot)];
      },
      FilterSlotInfo());
}

bool Device::hasFilter(int slot) const {
  return onImpl([slot](Impl &impl) { return impl.hasFilter(slot); }, false);
}

std::optional<int> Device::firstFreeFilterSlot() const {
  return read(
      [](const DeviceData &d) -> std::optional<int> {
        for (int i = 0; i < d.numFilterSlots && i < static_cast<int>(d.filterSlots.size()); ++i) {
          if (d.filterSlots[static_cast<size_t>(i)].name.isEmpty())
            return i;
        }
        return std::nullopt;
      },
      std::optional<int>());
}

int Device::getActiveSlot() {
  return onImpl([](Impl &impl) { return impl.getActiveSlot(); }, -1);
}

bool Device::isFilterActive() {
  return onImpl([](Impl &impl) { return impl.isFilterActive(); }, false);
}

namespace {
// Runs a call that answers nothing on the connected device's Impl.
template <typename Impl, typename Call> int done(Impl &impl, Call &&call) {
  call(impl);
  return 0;
}
} // namespace

void Device::setActiveSlot(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.setActiveSlot(slot); }); }, 0);
}

void Device::deactivateFiltering() {
  onImpl([](Impl &impl) { return done(impl, [](Impl &i) { i.deactivateFiltering(); }); }, 0);
}

void Device::forceUpdateSlotInfo(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.forceUpdateSlotInfo(slot); }); },
         0);
}

void Device::setSlotInfo(int slot, const QString &name, const QString &description) {
  onImpl(
      [&](Impl &impl) {
        return done(impl, [&](Impl &i) { i.setSlotInfo(slot, name, description); });
      },
      0);
}

void Device::deleteFilter(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.deleteFilter(slot); }); }, 0);
}

void Device::setEqBassShelf(InputIndex input, float gainDb) {
  onImpl([=](Impl &impl) { return done(impl, [&](Impl &i) { i.setEqBassShelf(input, gainDb); }); },
         0);
}

void Device::setEqTrebleShelf(InputIndex input, float gainDb) {
  onImpl(
      [=](Impl &impl) { return done(impl, [&](Impl &i) { i.setEqTrebleShelf(input, gainDb); }); },
      0);
}

bool Device::isInMeasurementMode() {
  return onImpl([](Impl &impl) { return impl.isInMeasurementMode(); }, false);
}

void Device::setMeasurementMode(bool active) {
  onImpl(
      [active](Impl &impl) { return done(impl, [&](Impl &i) { i.setMeasurementMode(active); }); },
      0);
}

void Device::playStimuliOnChannel(int channel) {
  onImpl([channel](
             Impl &impl) { return done(impl, [&](Impl &i) { i.playStimuliOnChannel(channel); }); },
         0);
}

void Device::stopStimuli() {
  onImpl([](Impl &impl) { return done(impl, [](Impl &i) { i.stopStimuli(); }); }, 0);
}

bool Device::isPlaying() {
  return onImpl([](Impl &impl) { return impl.isPlaying(); }, false);
}

namespace {
// The entry at index; the neutral value outside the list.
template <typename T> T entryOr(const std::vector<T> &list, int index, T neutral) {
  if (index < 0 || index >= static_cast<int>(list.size()))
    return neutral;
  return list[static_cast<size_t>(index)];
}
} // namespace

int Device::inputForSpeaker(int speaker) const {
  return read(
      [speaker](const DeviceData &d) {
        return entryOr(d.speakers, speaker, SpeakerInfo{{}, {}, {}, {}, -1}).inputIndex;
      },
      -1);
}

int Device::speakerForInput(int input) const {
  if (input < 0)
    return -1;
  return read(
      [input](const DeviceData &d) {
        for (size_t s = 0; s < d.speakers.size(); ++s) {
          if (d.speakers[s].inputIndex == input)
            return static_cast<int>(s);
        }
        return -1;
      },
      -1);
}

SpeakerInfo Device::speakerInfo(int speaker) const {
  return read(
      [speaker](const DeviceData &d) { return entryOr(d.speakers, speaker, SpeakerInfo()); },
      SpeakerInfo());
}

InputInfo Device::inputInfo(int input) const {
  return read(
      [input](const DeviceData &d) {
        if (input < 0)
          return InputInfo();
        return d.inputs.at(static_cast<size_t>(input));
      },
      InputInfo());
}

std::vector<int> Device::getSpeakerGroups(bool remapped) const {
  return onImpl(
      [remapped](Impl &impl) {
        std::vector<int> groups = impl.read([](const DeviceData &d) {
          std::vector<int> own;
          own.reserve(d.speakers.size());
          for (const SpeakerInfo &speaker : d.speakers)
            own.push_back(speaker.groupId);
          return own;
        });
        for (const GroupRemapping &remap : impl.getGroupRemappings()) {
          if (remap.speakerIndex >= 0 && remap.speakerIndex < static_cast<int>(groups.size()))
            groups[static_cast<size_t>(remap.speakerIndex)] =
                remapped ? remap.newGroupId : remap.oldGroupId;
        }
        return groups;
      },
      std::vector<int>());
}

std::vector<GroupRemapping> Device::getGroupRemappings() const {
  return onImpl([](Impl &impl) { return impl.getGroupRemappings(); },
                std::vector<GroupRemapping>());
}

int Device::getMaxCrossTermForProcessUnit(int unit) const {
  return read([unit](const DeviceData &d) { return entryOr(d.maxCrossTerms, unit, 0); }, 0);
}

int Device::processUnitForSpeaker(int speaker) const {
  return read([speaker](const DeviceData &d) { return entryOr(d.speakerProcessUnits, speaker, 0); },
              0);
}

std::map<int, ParameterInfo> Device::parameters() const {
  return read([](const DeviceData &d) { return d.parameters; }, std::map<int, ParameterInfo>());
}

int Device::sampleRate() const {
  return read([](const DeviceData &d) { return d.sampleRate; }, notConnectedSampleRate);
}

int Device::recordingSampleRate() const {
  return read([](const DeviceData &d) { return d.recordingSampleRate.value_or(d.sampleRate); },
              notConnectedSampleRate);
}

bool Device::isBassControlSupported() const {
  return read([](const DeviceData &d) { return d.bassControlSupported; }, false);
}

bool Device::isVeltraSupported() const {
  return read([](const DeviceData &d) { return d.veltraSupported; }, false);
}

bool Device::isEqualizerSupported() const {
  return read([](const DeviceData &d) { return d.equalizerSupported; }, false);
}

float Device::crossoverMax() const {
  return read([](const DeviceData &d) { return d.crossoverMax; }, 0.0F);
}

// ---- Recording device, calibration and gains on the device object --------------------------

std::atomic<int64_t> Device::heldWallClockMs{Device::clockRunning};
std::atomic<int64_t> Device::heldSteadyClockMs{Device::clockRunning};

int64_t Device::wallClockMs() {
  const int64_t held = heldWallClockMs;
  return held != clockRunning ? held : QDateTime::currentMSecsSinceEpoch();
}

int64_t Device::steadyClockMs() {
  const int64_t held = heldSteadyClockMs;
  if (held != clockRunning)
    return held;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

template <typename Call, typename Result>
Result Device::onImpl(Call &&call, Result notConnected) const {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl || !impl->connected)
    return notConnected;
  return call(*impl);
}

void Device::clearRecordingDevice() {
  setRecordingDevice(QString(), -1);
}

brel_device *Device::recordingDeviceHandle() const {
  return onImpl([](Impl &impl) { return impl.recordingDeviceHandle(); },
                static_cast<brel_device *>(nullptr));
}

void Device::setFlatMicCalibration() {
  onImpl([](Impl &impl) { return impl.setFlatMicCalibration(); }, recording::MicCalibration());
}

recording::MicCalibration Device::loadMicCalibrationFile(const std::string &path) {
  return onImpl(
      [&path](Impl &impl) {
        auto [frequencies, gains] = recording::parseMicCalibrationFile(path);
        return impl.installMicCalibration({std::move(frequencies), std::move(gains)});
      },
      recording::MicCalibration());
}

recording::MicCalibration Device::setMicCalibration(recording::MicCalibration calibration) {
  return onImpl(
      [&calibration](Impl &impl) { return impl.installMicCalibration(std::move(calibration)); },
      recording::MicCalibration());
}

void Device::clearMicCalibration() {
  onImpl(
      [](Impl &impl) {
        std::lock_guard lock(impl.cacheMutex);
        impl.data.micCalibration = {};
        return 0;
      },
      0);
}

recording::MicCalibrationView Device::micCalibration() const {
  // Points into the Impl's held curve, as the view's users expect.
  return onImpl(
      [](Impl &impl) {
        std::lock_guard lock(impl.cacheMutex);
        const recording::MicCalibration &held = impl.data.micCalibration;
        return recording::MicCalibrationView{static_cast<int32_t>(held.frequencies.size()),
                                             held.frequencies.data(), held.gains.data()};
      },
      recording::MicCalibrationView());
}

PlotData Device::getMicCalibrationCurve() const {
  return read([](const DeviceData &d) { return d.micCalibrationCurve; }, PlotData());
}

bool Device::hasDeviceMicCalibration() const {
  return read([](const DeviceData &d) { return !d.micCalibrationCurve.xValues.isEmpty(); }, false);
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

// ---- The information probe ------------------------------------------------------------------

void ZazadivForInfo(const QString &address, int port, std::function<void(DeviceInformation)> onInfo,
                    std::function<void(BrelResult::Code)> onError) {
  runAsync([address, port, onInfo = std::move(onInfo), onError = std::move(onError)] {
    const auto fail = [&onError](int code) {
      runOnMainThread([onError, code] {
        try {
          onError(static_cast<BrelResult::Code>(code));
        } catch (const std::exception &error) {
          LOG_ERROR("Device information error handler failed: " << error.what());
        } catch (...) {
          LOG_ERROR("Device information error handler failed");
        }
      });
    };
    brel_device *handle = nullptr;
    try {
      const QByteArray utf8 = address.toUtf8();
      int code = DEVICE_CALL(brel_dev_zazadiv(&handle, utf8.constData(), port));
      if (code != 0) {
        fail(code);
        return;
      }
      brel_device_info info{};
      code = DEVICE_CALL(brel_dev_deviceinfo(&info, handle));
      if (code != 0) {
        DEVICE_CALL(brel_dev_disconnect(std::exchange(handle, nullptr)));
        fail(code);
        return;
      }
      DeviceInformation result;
      result.name = fromEngine(info.name);
      result.sampleRate = info.sample_rate;
      result.numMics = info.num_mics;
      if (result.numMics > 0) {
        brel_mic_info mic{};
        if (DEVICE_CALL(brel_dev_micinfo(&mic, handle, 0)) == 0) {
          if (mic.mic_calibration != nullptr)
            result.micCalibration =
                PlotData(mic.mic_calibration->point_count, mic.mic_calibration->frequencies,
                         mic.mic_calibration->gains);
          result.micName = fromEngine(mic.name);
        }
      }
      DEVICE_CALL(brel_dev_disconnect(std::exchange(handle, nullptr)));
      runOnMainThread([onInfo, result] {
        try {
          onInfo(result);
        } catch (const std::exception &error) {
          LOG_ERROR("Device information handler failed: " << error.what());
        } catch (...) {
          LOG_ERROR("Device information handler failed");
        }
      });
    } catch (...) {
      LOG_ERROR("Reading the device information failed");
      if (handle != nullptr)
        brel_dev_disconnect(handle);
      fail(BrelResult::GeneralError);
    }
  });
}

} // namespace brel
