#pragma once

#include "wrappers/device/GainHandler.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class QJSEngine;
class QQmlEngine;

// Decibels, as QML reads the gain properties.
using dB = float;

// The QML view of the connected device ("Device"): nearly every property is read
// from the device when QML asks; only the slot list, the default groups and the
// filter flag are cached and rebuilt when the device reports a change.
class DeviceInfo : public QObject, public GainHandler {
  Q_OBJECT
  Q_PROPERTY(bool connected READ connected NOTIFY deviceChanged)
  Q_PROPERTY(QString uuid READ uuid NOTIFY deviceChanged)
  Q_PROPERTY(QString ip READ ip NOTIFY deviceChanged)
  Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
  Q_PROPERTY(QString model READ model NOTIFY deviceChanged)
  Q_PROPERTY(QString brand READ brand NOTIFY deviceChanged)
  Q_PROPERTY(QString configuration READ configuration NOTIFY deviceChanged)
  Q_PROPERTY(bool veltraSupported READ veltraSupported NOTIFY deviceChanged)
  Q_PROPERTY(bool bcSupported READ bcSupported NOTIFY deviceChanged)
  Q_PROPERTY(bool equalizerSupported READ equalizerSupported NOTIFY deviceChanged)
  Q_PROPERTY(bool gainTrimSupported READ gainTrimSupported NOTIFY deviceChanged)
  Q_PROPERTY(int numSpeakers READ numSpeakers NOTIFY deviceChanged)
  Q_PROPERTY(int numSubwoofers READ numSubwoofers NOTIFY deviceChanged)
  Q_PROPERTY(int numInputs READ numInputs NOTIFY deviceChanged)
  Q_PROPERTY(int numProcessUnits READ numProcessUnits NOTIFY deviceChanged)
  Q_PROPERTY(int numFilterSlots READ numFilterSlots NOTIFY deviceChanged)
  Q_PROPERTY(dB gainTrimMinimum READ gainTrimMinimum NOTIFY deviceChanged)
  Q_PROPERTY(dB gainTrimMaximum READ gainTrimMaximum NOTIFY deviceChanged)
  Q_PROPERTY(dB gainTrimStepSize READ gainTrimStepSize NOTIFY deviceChanged)
  Q_PROPERTY(dB gainTrimDefault READ gainTrimDefault NOTIFY deviceChanged)
  Q_PROPERTY(int activeSlot READ activeSlot NOTIFY filterStatusChanged)
  Q_PROPERTY(bool filterActive READ isFilterActive NOTIFY filterStatusChanged)
  Q_PROPERTY(dB activeSlotGainTrim READ activeSlotGainTrim WRITE setActiveSlotGainTrim NOTIFY
                 activeSlotGainTrimChanged)
  Q_PROPERTY(QVariantList filterSlots READ getFilterSlots NOTIFY filtersChanged)
  Q_PROPERTY(int numFreeFilterSlots READ numFreeFilterSlots NOTIFY filtersChanged)
  Q_PROPERTY(QVariantList defaultGroups READ getDefaultGroups NOTIFY defaultGroupsChanged)
  Q_PROPERTY(dB masterGain READ masterGain NOTIFY masterGainDbChanged)
  Q_PROPERTY(float crossoverMax READ crossoverMax NOTIFY deviceChanged)
  Q_PROPERTY(bool canAdjustMicGain READ canAdjustMicGain NOTIFY recordingDeviceChanged)
  Q_PROPERTY(bool measurementMode READ measurementMode NOTIFY measurementModeChanged)

public:
  static DeviceInfo *instance();
  // The QML singleton provider: the one object, owned by the program.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
  ~DeviceInfo() override;

  bool connected() const;
  QString uuid() const;
  QString ip() const;
  QString name() const;
  QString model() const;
  QString brand() const;
  QString configuration() const;
  bool veltraSupported() const;
  // Bass control needs a speaker of type Woofer or Subwoofer.
  bool bcSupported() const;
  bool equalizerSupported() const;
  bool gainTrimSupported() const;
  int numSpeakers() const;
  // Speakers of type Woofer or Subwoofer.
  int numSubwoofers() const;
  int numInputs() const;
  int numProcessUnits() const;
  int numFilterSlots() const;
  dB gainTrimMinimum() const;
  dB gainTrimMaximum() const;
  dB gainTrimStepSize() const;
  dB gainTrimDefault() const;
  int activeSlot() const;
  bool isFilterActive() const { return filterActive; }
  // The active slot's trim; 0 when the engine fails.
  dB activeSlotGainTrim() const;
  // Engine errors are ignored: the change signal lets QML read what the device holds.
  void setActiveSlotGainTrim(dB value);
  QVariantList getFilterSlots() const { return filterSlots; }
  int numFreeFilterSlots() const;
  QVariantList getDefaultGroups() const { return defaultGroups; }
  // -1000 when no gain can be read.
  dB masterGain();
  float crossoverMax() const;
  bool canAdjustMicGain() const;
  // False, after reporting it, when the engine fails.
  bool measurementMode();

  Q_INVOKABLE int speakerForInput(int input) const;
  Q_INVOKABLE int inputForSpeaker(int speaker) const;
  Q_INVOKABLE QString speakerName(int speaker) const;
  // "" for an input the device does not have.
  Q_INVOKABLE QString inputName(int input) const;
  // Switches the filter off when it is on, or in home view while the active
  // soundscape is not on the device; otherwise activates the active slot again.
  Q_INVOKABLE void toggleFiltering();
  Q_INVOKABLE int getMaxCrossTermForProcessUnit(int unitIdx) const;
  Q_INVOKABLE void increaseMasterGain();
  Q_INVOKABLE void decreaseMasterGain();

  void masterGainChanged(float diffDb, float gainDb, bool external) override;

signals:
  void deviceChanged();
  void filterStatusChanged();
  void filtersChanged();
  void defaultGroupsChanged();
  void calibratedChanged();
  void masterGainDbChanged(dB gainDb);
  void activeSlotGainTrimChanged();
  void recordingDeviceChanged();
  void measurementModeChanged();

private slots:
  void updateFilterActive();
  void updateFilterData();
  void updateDefaultGroups();
  void updateMasterGainDb();

private:
  DeviceInfo();

  bool filterActive = false;
  QVariantList filterSlots;
  QVariantList defaultGroups;
};
