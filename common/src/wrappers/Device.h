#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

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
  int technology = 0;
  QString uuid;
  QDateTime time;
  bool error = false;
};

// An alternative grouping the device offers: the speaker moves from group A to group B.
struct GroupRemapping {
  int speaker = 0;
  int groupA = 0;
  int groupB = 0;
};

// The engine's device: the connected AV processor and what it reported.
// Every read answers a "not connected" value while no device is connected.
class Device : public QObject {
  Q_OBJECT

public:
  // Without an owner key the process-wide device.
  static Device *instance(const void *owner = nullptr);

  QString name() const;
  QString uuid() const;
  QString manufacturer() const;
  QString configuration() const;
  int numSpeakers() const;
  int numInputs() const;
  int numProcessUnits() const;
  int numFilterSlots() const;
  FilterSlotInfo slotInfo(int slot) const;
  int inputForSpeaker(int speaker) const;
  int speakerForInput(int input) const;
  SpeakerInfo speakerInfo(int speaker) const;
  // Throws std::out_of_range for an index past the last input.
  InputInfo inputInfo(int input) const;
  std::vector<int> getSpeakerGroups(bool joined) const;
  std::vector<GroupRemapping> getGroupRemappings() const;
  int getMaxCrossTermForProcessUnit(int unit) const;
  int processUnitForSpeaker(int speaker) const;
  int sampleRate() const;
  int recordingSampleRate() const;
  float highGainLimit() const { return 0.75F; }
  bool isBassControlSupported() const;
  bool isVeltraSupported() const;
  float crossoverMax() const;

signals:
  void deviceZazadivedOk(DeviceZazadivionType::Type type);
  void deviceDisconnected();
  void recordingDeviceChanged();
  void highGainAllowed(qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);

private:
  friend struct DeviceTestAccess;
  Device() = default;

  static constexpr int notConnectedSampleRate = 44100;

  // What the connected device reported.
  struct DeviceData {
    QString uuid;
    QString manufacturer;
    QString name;
    QString model;
    QString configuration;
    int sampleRate = notConnectedSampleRate;
    int numFilterSlots = 0;
    // Set while an external recording device is attached.
    std::optional<int> recordingSampleRate;
    bool bassControlSupported = false;
    bool veltraSupported = false;
    float crossoverMax = 0.0F;
    int numProcessUnits = 0;
    std::vector<int> speakerProcessUnits;
    std::vector<int> maxCrossTerms;
    std::vector<SpeakerInfo> speakers;
    std::vector<InputInfo> inputs;
    std::vector<FilterSlotInfo> filterSlots;
    std::vector<GroupRemapping> groupRemappings;
  };
  // Empty while not connected.
  std::optional<DeviceData> data_;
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
