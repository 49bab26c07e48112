#pragma once

#include "core/app/MicCalibrationFile.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/session/SessionTypes.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/VolumeControlInfo.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct brel_device;

class DeviceZazadivionType : public QObject {
  Q_OBJECT
public:
  enum Type { Zazadivion = 0, RefreshData = 1 };
  Q_ENUM(Type)
};

namespace recording {

// A microphone calibration: frequencies in Hz (ascending) and one gain in dB each.
struct MicCalibration {
  std::vector<float> frequencies;
  std::vector<float> gains;
};

// The held calibration as the engine takes it; valid until the held curve next changes.
struct MicCalibrationView {
  int32_t pointCount = 0;
  const float *frequencies = nullptr;
  const float *gains = nullptr;
};

} // namespace recording

namespace brel {

// Large is a second name for Fullrange.
class SpeakerType : public QObject {
  Q_OBJECT
public:
  enum Type {
    Unknown = 0,
    Fullrange = 1,
    LimitedRange = 2,
    Midrange = 3,
    Woofer = 4,
    Subwoofer = 5,
    Tweeter = 6,
    Small = 7,
    Atmos = 8,
    Large = Fullrange
  };
  Q_ENUM(Type)
};

// LFE: a low-frequency-effects input.
class InputType : public QObject {
  Q_OBJECT
public:
  enum Type { NORMAL = 0, LFE = 1 };
  Q_ENUM(Type)
};

struct SpeakerInfo {
  QString name;
  SpeakerType::Type type = SpeakerType::Unknown;
  int groupId = 0;
  float rangeLimits[2] = {0.0F, 0.0F};
  int inputIndex = 0; // negative: fed by no input
};

struct InputInfo {
  QString name;
  InputType::Type type = InputType::NORMAL;
};

// One filter slot of the device; an empty name means the slot is free.
struct FilterSlotInfo {
  QString name;
  QString description;
  QString technologyName;
  FilterType::Type technology = FilterType::Kestro;
  QString uuid;
  QDateTime time;
  bool error = false; // the slot could not be read
};

// A gain's range in dB.
struct GainRange {
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;
};

// One device parameter; index is its position in the engine's parameter list.
struct ParameterInfo {
  int index = 0;
  double min = 0.0;
  double max = 0.0;
  double defaultValue = 0.0;
  double step = 0.0;
};

// One entry of the engine's preview of speaker regrouping.
struct GroupRemapping {
  int speakerIndex = 0;
  int oldGroupId = 0;
  int newGroupId = 0;
};

// What a device reported to the information probe.
struct DeviceInformation {
  QString name;
  QString micName;
  int sampleRate = 0;
  int numMics = 0;
  PlotData micCalibration;
};

// Asks the device at this address for its information over a connection of
// its own, in a background job, leaving the program's device alone. Exactly
// one of the callbacks runs, once, on the GUI thread.
void ZazadivForInfo(const QString &address, int port, std::function<void(DeviceInformation)> onInfo,
                    std::function<void(BrelResult::Code)> onError);

class RecDev;

// The engine's device: the connection to the AV processor and what it reported.
// Every read answers a "not connected" value while no device is connected.
class Device : public QObject {
  Q_OBJECT

public:
  struct ZazadivionData {
    QString address;
    int port = 0;
  };

  // Without an owner key the process-wide device; with one, the device
  // registered for it (none: nothing registers devices).
  static Device *instance(const Device *owner = nullptr);
  // Disconnects and releases every registered device.
  static void releaseAllInstances();
  ~Device() override;

  // Connects to the device at this address in a background job; the outcome
  // arrives as deviceZazadivedOk or one of the error signals.
  void zazadiv(const QString &address, int port);
  // Tears the connection down with everything the engine built on it.
  void disconnect();
  // Reads the device data again. Throws BrelResult::Code or DeviceError::Error.
  void refreshDeviceData(bool notify);
  brel_device *deviceHandle() const;
  ZazadivionData connectionData() const;
  bool isZazadived() const;

  // Stores the external recording device and, while connected, attaches it
  // (a port <= 0 drops it). Throws BrelResult::Code.
  void setRecordingDevice(const QString &address, int port);
  // Forgets the recording device and drops an attached one.
  void clearRecordingDevice();
  brel_device *recordingDeviceHandle() const;

  // The calibration handed to measurements. Each installer returns the
  // curve it installed; a curve not starting at 0 Hz or ending before half
  // the device's rate is extended flat to them.
  void setFlatMicCalibration();
  // Throws recording::FileNotFound or recording::FileParseError, leaving the held curve.
  recording::MicCalibration loadMicCalibrationFile(const std::string &path);
  recording::MicCalibration setMicCalibration(recording::MicCalibration calibration);
  void clearMicCalibration();
  recording::MicCalibrationView micCalibration() const;
  // The device microphone's own calibration.
  PlotData getMicCalibrationCurve() const;
  bool hasDeviceMicCalibration() const;

  // Gains cross this interface as fractions 0..1 of their range; the
  // conversions hand out dB (-1000 while disconnected). Reads and writes
  // throw BrelResult::Code.
  bool isMasterGainSupported() const;
  bool isStimuliGainSupported() const;
  bool canAdjustMicGain() const;
  std::pair<double, double> masterGainRange() const;
  std::pair<double, double> stimuliGainRange() const;
  std::pair<double, double> micGainRange() const;
  double masterGainStepSize() const;
  double stimuliGainStepSize() const;
  double micGainStepSize() const;
  float masterGainFraction();
  float getMicGain();
  float getStimuliGain(int channel);
  bool isHighGain();
  // Returns the fraction set; unless forced it passes the high-gain guard.
  float setMasterGain(float fraction, bool forced = false);
  void setMicGain(float fraction);
  void setStimuliGain(int channel, float fraction);
  float highGainLimit() const { return 0.75F; }
  float limitMasterGainFraction(float fraction) const;
  // Lets master fractions above the limit pass for the next 8 seconds.
  void allowHighGain();
  // Lowers the master gain to at most a quarter of its range and allows sound again.
  void resetToSafeGain();
  float unmapMasterGain(float fraction) const;
  float unmapMicGain(float fraction) const;
  float unmapStimuliGain(float fraction) const;
  float normalisedMasterGain(float gainDb) const;
  float normalisedMicGain(float gainDb) const;

  // The active slot's gain trim in dB.
  bool isGainTrimSupported() const;
  double getActiveSlotGainTrim();
  void setActiveSlotGainTrim(double gainDb);
  double gainTrimMinimum() const;
  double gainTrimMaximum() const;
  double gainTrimDefault() const;
  double gainTrimStepSize() const;

  SerialisableVolumeControlInfo getVolumeControlInfo() const;
  // Lowers the master gain to the snapshot's, sets the others. Throws
  // BrelResult::Code (InvalidArgument for a snapshot without a gain per speaker).
  void applyVolumeControlInfo(const SerialisableVolumeControlInfo &info);
  bool matchesConfiguration(const SerialisableVolumeControlInfo &info) const;

  QString name() const;
  QString uuid() const;
  QString manufacturer() const;
  QString model() const;
  QString configuration() const;
  int numMics() const;
  int numSpeakers() const;
  int numInputs() const;
  int numProcessUnits() const;
  int numFilterSlots() const;
  int numFreeFilterSlots() const;
  QString micName() const;
  // A copy of the cached slot; outside the slots a record with error set.
  FilterSlotInfo slotInfo(int slot) const;
  bool hasFilter(int slot) const;
  std::optional<int> firstFreeFilterSlot() const;
  // The active slot and the filter state are read from the device at every
  // query; failures are reported to the controller and answer -1 or false.
  int getActiveSlot();
  bool isFilterActive();
  // The operations below throw BrelResult::Code.
  // Activates the slot, switching processing on exactly when it holds a filter.
  void setActiveSlot(int slot);
  void deactivateFiltering();
  void forceUpdateSlotInfo(int slot);
  // Renames the slot's filter; everything else stays as the device reported it.
  void setSlotInfo(int slot, const QString &name, const QString &description);
  void deleteFilter(int slot);
  void setEqBassShelf(InputIndex input, float gainDb);
  void setEqTrebleShelf(InputIndex input, float gainDb);
  bool isInMeasurementMode();
  void setMeasurementMode(bool active);
  void playStimuliOnChannel(int channel);
  void stopStimuli();
  bool isPlaying();
  int inputForSpeaker(int speaker) const;
  // The lowest speaker fed by the input.
  int speakerForInput(int input) const;
  SpeakerInfo speakerInfo(int speaker) const;
  // Throws std::out_of_range for an index past the last input.
  InputInfo inputInfo(int input) const;
  // One group per speaker; remapped speakers get their new group, else their old one.
  std::vector<int> getSpeakerGroups(bool remapped) const;
  // The engine's preview, asked at each call; empty when it fails.
  std::vector<GroupRemapping> getGroupRemappings() const;
  int getMaxCrossTermForProcessUnit(int unit) const;
  int processUnitForSpeaker(int speaker) const;
  std::map<int, ParameterInfo> parameters() const;
  int sampleRate() const;
  int recordingSampleRate() const;
  bool isBassControlSupported() const;
  bool isVeltraSupported() const;
  bool isEqualizerSupported() const;
  float crossoverMax() const;

signals:
  void deviceZazadivedOk(DeviceZazadivionType::Type type);
  void deviceZazadivionBrelError(QString context, BrelResult::Code errorCode);
  void deviceZazadivionTqError(TamselZazadivResult::Code errorCode, QString uuid, QString sessionid,
                               QString manufacturer, QString modelName);
  void deviceZazadivionError(DeviceError::Error errorCode);
  void deviceDisconnected();
  void recordingDeviceChanged();
  void highGainAllowed(qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);
  void deviceInfoChanged();
  void activeFilterChanged(bool externalSource);
  void slotInfoChanged();
  void micGainChanged();
  void speakerGainChanged();
  void connectionLost();
  void measurementModeChanged();

private:
  friend struct DeviceTestAccess;
  class Impl;
  Device();

  static constexpr int notConnectedSampleRate = 44100;

  // What the connected device reported, and the gains last read or set.
  // Speakers and inputs are counted by their lists.
  struct DeviceData {
    QString uuid;
    QString manufacturer;
    QString name;
    QString model;
    QString configuration;
    int numMics = 0;
    int sampleRate = notConnectedSampleRate;
    int numFilterSlots = 0;
    // Set while an external recording device is attached.
    std::optional<int> recordingSampleRate;
    GainRange rec_device_mgi;
    recording::MicCalibration micCalibration;
    bool masterGainSupported = false;
    bool stimuliGainSupported = false;
    GainRange masterGain;
    GainRange stimuliGain;
    GainRange device_mgi;
    bool bassControlSupported = false;
    bool veltraSupported = false;
    bool equalizerSupported = false;
    float crossoverMax = 0.0F;
    int numProcessUnits = 0;
    std::vector<int> speakerProcessUnits;
    std::vector<int> maxCrossTerms;
    QString micName;
    PlotData micCalibrationCurve;
    std::vector<SpeakerInfo> speakers;
    std::vector<InputInfo> inputs;
    std::vector<FilterSlotInfo> filterSlots;
    std::map<int, ParameterInfo> parameters;
    std::vector<GroupRemapping> groupRemappings;
    float cachedMasterFraction = -1.0F;
    float cachedMicFraction = -1.0F;
    std::vector<float> cachedStimuliFractions;
  };

  // Milliseconds of the wall clock and of a monotonic clock; tests may hold them.
  static int64_t wallClockMs();
  static int64_t steadyClockMs();
  static std::atomic<int64_t> heldWallClockMs;
  static std::atomic<int64_t> heldSteadyClockMs;
  static constexpr int64_t clockRunning = std::numeric_limits<int64_t>::min();

  void startZazadivion(const ZazadivionData &data);
  void runZazadivionJob(const ZazadivionData &target);
  std::shared_ptr<Impl> currentImpl() const;
  // Installs the Impl and hands back the one it replaced.
  std::shared_ptr<Impl> exchangeImpl(std::shared_ptr<Impl> impl);
  // Removes the Impl when it is still the installed one.
  void removeImpl(const std::shared_ptr<Impl> &impl);

  // Copies a value out of the connected device's data; the fallback when
  // no device is connected.
  template <typename Read, typename Result> Result read(Read &&reader, Result notConnected) const;
  // Runs the call on the connected device's Impl; the fallback when none.
  template <typename Call, typename Result> Result onImpl(Call &&call, Result notConnected) const;

  // Tests install data without the engine.
  void installData(DeviceData data);
  void dropData();
  DeviceData *installedData();

  mutable std::mutex implMutex_; // guards impl_, connection_ and recording_
  std::shared_ptr<Impl> impl_;
  ZazadivionData connection_;
  ZazadivionData recording_;

  std::mutex jobMutex_; // one connection request at a time
  std::shared_future<void> job_;
};

} // namespace brel
