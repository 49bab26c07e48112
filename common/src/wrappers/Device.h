#pragma once

#include "core/libraries/ErrorCodes.h"
#include "core/records/PlotData.h"
#include "core/session/SessionTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct brel_device;

class DeviceZazadivionType : public QObject {
  Q_OBJECT
public:
  enum Type { Zazadivion = 0, RefreshData = 1 };
  Q_ENUM(Type)
};

namespace brel {

struct SpeakerType {
  Q_GADGET
public:
  enum Type {
    Unknown = 0,
    Fullrange = 1,
    Large = 1,
    LimitedRange = 2,
    Midrange = 3,
    Woofer = 4,
    Subwoofer = 5,
    Tweeter = 6,
    Small = 7,
    Atmos = 8
  };
  Q_ENUM(Type)
};

struct InputType {
  Q_GADGET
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

// An alternative grouping the device offers: the speaker moves from group A to group B.
struct GroupRemapping {
  int speaker = 0;
  int groupA = 0;
  int groupB = 0;
};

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
  FilterSlotInfo slotInfo(int slot) const;
  int inputForSpeaker(int speaker) const;
  // The lowest speaker fed by the input.
  int speakerForInput(int input) const;
  SpeakerInfo speakerInfo(int speaker) const;
  // Throws std::out_of_range for an index past the last input.
  InputInfo inputInfo(int input) const;
  std::vector<int> getSpeakerGroups(bool joined) const;
  std::vector<GroupRemapping> getGroupRemappings() const;
  int getMaxCrossTermForProcessUnit(int unit) const;
  int processUnitForSpeaker(int speaker) const;
  std::map<int, ParameterInfo> parameters() const;
  int sampleRate() const;
  int recordingSampleRate() const;
  float highGainLimit() const { return 0.75F; }
  bool isBassControlSupported() const;
  bool isVeltraSupported() const;
  bool isEqualizerSupported() const;
  float crossoverMax() const;

signals:
  void deviceZazadivedOk(DeviceZazadivionType::Type type);
  void deviceZazadivionBrelError(QString context, BrelResult::Code errorCode);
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

// The QML view of the connected device.
class DeviceInfo : public QObject {
  Q_OBJECT
public:
  static DeviceInfo *instance();

  // Speakers of type Woofer or Subwoofer.
  int numSubwoofers() const;

private:
  DeviceInfo() = default;
};
