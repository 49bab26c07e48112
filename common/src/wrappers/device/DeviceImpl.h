#pragma once

// Shared by the device room's sources only: the engine connection behind brel::Device.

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

namespace deviceimpl {

inline QString fromEngine(const char *text) {
  return text != nullptr ? QString::fromUtf8(text) : QString();
}

inline std::string copyOf(const char *text) {
  return text != nullptr ? std::string(text) : std::string();
}

inline GainRange toRange(const brel_gain_info &info) {
  return {info.min, info.max, info.step};
}

// A NaN fails both comparisons.
inline bool isSupported(const GainRange &range) {
  return range.step >= 0.0 && range.max > range.min;
}

// A fraction of the range in dB, snapped to the range's step.
inline double unmapGain(float fraction, const GainRange &range) {
  double value = (range.max - range.min) * static_cast<double>(fraction) + range.min;
  value = std::clamp(value, range.min, range.max);
  if (range.step <= 0.0)
    return value;
  const auto steps = static_cast<int32_t>(std::lround((value - range.min) / range.step));
  return std::clamp(steps * range.step + range.min, range.min, range.max);
}

inline SpeakerType::Type speakerTypeFromEngine(int type, const float limits[2]) {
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

inline QString speakerTypeWord(SpeakerType::Type type) {
  static const char *const words[] = {"Fullrange", "LimitedRange", "Midrange", "Woofer",
                                      "Subwoofer", "Tweeter",      "Small",    "Atmos"};
  if (type >= SpeakerType::Fullrange && type <= SpeakerType::Atmos)
    return QString::fromLatin1(words[type - 1]);
  return QStringLiteral("Unknown");
}

inline QString gainText(double value) {
  return QString::number(value, 'g', 6);
}

inline QString shortestText(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The fraction of the range at which the gain lies, unclamped.
inline double toFraction(double gain, const GainRange &range) {
  return (gain - range.min) / (range.max - range.min);
}

// Clamped to 0..1; a range without width gives 0 rather than NaN.
inline float toClampedFraction(double gain, const GainRange &range) {
  const double fraction = toFraction(gain, range);
  if (std::isnan(fraction))
    return 0.0F;
  return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

// A call text built from the argument values: the device handle as "device",
// numbers as their variant text, "?" for an empty one.
inline std::string callText(const char *function, const QVariantList &arguments) {
  QStringList texts;
  for (const QVariant &argument : arguments) {
    const QString text = argument.toString();
    texts << (text.isEmpty() ? QStringLiteral("?") : text);
  }
  return std::string(function) + "(" + texts.join(QStringLiteral(", ")).toStdString() + ")";
}

inline const QVariant deviceArgument = QStringLiteral("device");

// The session's allowed-to-play-sound flag lives on the GUI thread.
inline void allowSound(bool allowed) {
  const auto apply = [allowed] { SessionInfo().setAllowedToPlaySound(allowed); };
  if (QCoreApplication::instance() != nullptr &&
      QThread::currentThread() == QCoreApplication::instance()->thread())
    apply();
  else
    executeOnMainThread(apply);
}

inline constexpr int gainTrimParameterId = 65554;
inline constexpr int64_t highGainWindowMs = 8000;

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

} // namespace deviceimpl
using namespace deviceimpl;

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

template <typename Read, typename Result>
Result Device::read(Read &&reader, Result notConnected) const {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl || !impl->connected)
    return notConnected;
  std::lock_guard lock(impl->cacheMutex);
  return reader(impl->data);
}

template <typename Call, typename Result>
Result Device::onImpl(Call &&call, Result notConnected) const {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl || !impl->connected)
    return notConnected;
  return call(*impl);
}

} // namespace brel
