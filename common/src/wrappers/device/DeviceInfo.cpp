/*
 * Backs the QML "Device" singleton by forwarding almost every property read to
 * brel::Device::instance(), catching the engine's thrown BrelResult::Code where a property must
 * still return a value. The constructor relays device signals: deviceZazadivedOk,
 * deviceDisconnected and deviceInfoChanged all become deviceChanged. deviceChanged in turn re-runs
 * every slot that rebuilds a cache (slot list, filter flag, default groups) and re-emits the
 * master gain. Slot-info and active-filter changes refresh only their own cache. Failures of user
 * actions go to AppControlBase's generic error report when one exists.
 */
#include "DeviceInfo.h"

#include "core/account/AccountData.h"
#include "core/app/AppControlBase.h"
#include "core/app/QmlSingleton.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <QDateTime>
#include <QJSEngine>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

namespace {

brel::Device *device() {
  return brel::Device::instance();
}

bool isWoofer(const brel::SpeakerInfo &speaker) {
  return speaker.type == brel::SpeakerType::Woofer || speaker.type == brel::SpeakerType::Subwoofer;
}

QVariantMap slotMap(const brel::FilterSlotInfo &slot) {
  if (slot.error)
    return {{QStringLiteral("time"), QDateTime()},
            {QStringLiteral("empty"), false},
            {QStringLiteral("name"), QStringLiteral("????")},
            {QStringLiteral("error"), true}};
  if (slot.name.isEmpty())
    return {{QStringLiteral("time"), QDateTime()}, {QStringLiteral("empty"), true}};
  return {{QStringLiteral("time"), slot.time},
          {QStringLiteral("empty"), false},
          {QStringLiteral("name"), slot.name},
          {QStringLiteral("desc"), slot.description},
          {QStringLiteral("type"), static_cast<int>(slot.technology)},
          {QStringLiteral("uuid"), slot.uuid}};
}

// Does nothing when no AppControlBase exists. The operation text is passed both raw and through
// tr, so callers wrap it in QT_TR_NOOP to have it extracted for translation.
void reportError(BrelResult::Code code, const char *operation) {
  if (hasAppControlBase())
    AppControlBase()->reportGenericError(code, QString::fromLatin1(operation),
                                         DeviceInfo::tr(operation), QVariantList());
}

} // namespace

DeviceInfo *DeviceInfo::instance() {
  // The first call builds the object and so wires its connections to brel::Device::instance(); the
  // static unique_ptr destroys it at program exit.
  static const std::unique_ptr<DeviceInfo> info(new DeviceInfo);
  return info.get();
}

QObject *DeviceInfo::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}

DeviceInfo::DeviceInfo() : QObject(nullptr), GainHandler(true) {
  brel::Device *dev = device();
  connect(dev, &brel::Device::deviceZazadivedOk, this, &DeviceInfo::deviceChanged);
  connect(dev, &brel::Device::deviceDisconnected, this, &DeviceInfo::deviceChanged);
  connect(dev, &brel::Device::deviceInfoChanged, this, &DeviceInfo::deviceChanged);
  connect(dev, &brel::Device::activeFilterChanged, this, &DeviceInfo::updateFilterActive);
  connect(dev, &brel::Device::recordingDeviceChanged, this, &DeviceInfo::recordingDeviceChanged);
  connect(dev, &brel::Device::slotInfoChanged, this, &DeviceInfo::updateFilterData);
  connect(dev, &brel::Device::measurementModeChanged, this, &DeviceInfo::measurementModeChanged);

  // One deviceChanged refreshes everything cached.
  connect(this, &DeviceInfo::deviceChanged, this, &DeviceInfo::updateFilterData);
  connect(this, &DeviceInfo::deviceChanged, this, &DeviceInfo::updateFilterActive);
  connect(this, &DeviceInfo::deviceChanged, this, &DeviceInfo::updateDefaultGroups);
  connect(this, &DeviceInfo::deviceChanged, this, &DeviceInfo::updateMasterGainDb);
  // canAdjustMicGain is notified only by recordingDeviceChanged, so a device change must re-emit
  // it as well.
  connect(this, &DeviceInfo::deviceChanged, this, &DeviceInfo::recordingDeviceChanged);

  // Another active slot shows another slot's trim.
  connect(this, &DeviceInfo::filterStatusChanged, this, [this] {
    if (device()->isGainTrimSupported())
      emit activeSlotGainTrimChanged();
  });
}

DeviceInfo::~DeviceInfo() = default;

bool DeviceInfo::connected() const {
  return device()->isZazadived();
}

QString DeviceInfo::uuid() const {
  return device()->uuid();
}

QString DeviceInfo::ip() const {
  const brel::Device::ZazadivionData data = device()->connectionData();
  // With no address the result is empty rather than a bare ":port".
  if (data.address.isEmpty())
    return {};
  return data.address + QLatin1Char(':') + QString::number(data.port);
}

QString DeviceInfo::name() const {
  return device()->name();
}

QString DeviceInfo::model() const {
  return device()->model();
}

QString DeviceInfo::brand() const {
  return device()->manufacturer();
}

QString DeviceInfo::configuration() const {
  return device()->configuration();
}

bool DeviceInfo::veltraSupported() const {
  return device()->isVeltraSupported();
}

bool DeviceInfo::bcSupported() const {
  return device()->isBassControlSupported() && numSubwoofers() > 0;
}

bool DeviceInfo::equalizerSupported() const {
  return device()->isEqualizerSupported();
}

bool DeviceInfo::gainTrimSupported() const {
  return device()->isGainTrimSupported();
}

int DeviceInfo::numSpeakers() const {
  return device()->numSpeakers();
}

int DeviceInfo::numSubwoofers() const {
  const brel::Device *dev = device();
  // Counts by asking speakerInfo for each index; e.g. speakers of type Fullrange, Woofer and
  // Subwoofer give 2. bcSupported relies on this count.
  int count = 0;
  for (int s = 0; s < dev->numSpeakers(); ++s)
    count += isWoofer(dev->speakerInfo(s)) ? 1 : 0;
  return count;
}

int DeviceInfo::numInputs() const {
  return device()->numInputs();
}

int DeviceInfo::numProcessUnits() const {
  return device()->numProcessUnits();
}

int DeviceInfo::numFilterSlots() const {
  return device()->numFilterSlots();
}

dB DeviceInfo::gainTrimMinimum() const {
  return static_cast<dB>(device()->gainTrimMinimum());
}

dB DeviceInfo::gainTrimMaximum() const {
  return static_cast<dB>(device()->gainTrimMaximum());
}

dB DeviceInfo::gainTrimStepSize() const {
  return static_cast<dB>(device()->gainTrimStepSize());
}

dB DeviceInfo::gainTrimDefault() const {
  return static_cast<dB>(device()->gainTrimDefault());
}

int DeviceInfo::activeSlot() const {
  return device()->getActiveSlot();
}

dB DeviceInfo::activeSlotGainTrim() const {
  try {
    return static_cast<dB>(device()->getActiveSlotGainTrim());
  } catch (BrelResult::Code) {
    return 0.0F;
  }
}

void DeviceInfo::setActiveSlotGainTrim(dB value) {
  try {
    device()->setActiveSlotGainTrim(static_cast<double>(value));
  } catch (BrelResult::Code) {
    // The signal below lets QML show what the device really holds.
  }
  emit activeSlotGainTrimChanged();
}

int DeviceInfo::numFreeFilterSlots() const {
  return device()->numFreeFilterSlots();
}

dB DeviceInfo::masterGain() {
  try {
    return getMasterGain();
  } catch (BrelResult::Code code) {
    // A failed read is reported and yields -1000, which updateMasterGainDb then emits as the gain.
    reportError(code, QT_TR_NOOP("get master gain"));
    return -1000.0F;
  }
}

float DeviceInfo::crossoverMax() const {
  return device()->crossoverMax();
}

bool DeviceInfo::canAdjustMicGain() const {
  return device()->canAdjustMicGain();
}

bool DeviceInfo::measurementMode() {
  try {
    return device()->isInMeasurementMode();
  } catch (BrelResult::Code code) {
    reportError(code, QT_TR_NOOP("get measurement mode"));
    return false;
  }
}

int DeviceInfo::speakerForInput(int input) const {
  return device()->speakerForInput(input);
}

int DeviceInfo::inputForSpeaker(int speaker) const {
  return device()->inputForSpeaker(speaker);
}

QString DeviceInfo::speakerName(int speaker) const {
  return device()->speakerInfo(speaker).name;
}

QString DeviceInfo::inputName(int input) const {
  try {
    return device()->inputInfo(input).name;
  } catch (const std::out_of_range &) {
    return {};
  }
}

void DeviceInfo::toggleFiltering() {
  AccountData *account = AccountData::instance();
  // In home view with a soundscape that is not on the device, this call can only switch filtering
  // off, never back on.
  const bool forceOff = SessionInfo().isHomeviewModeActive() &&
                        !account->isSoundscapeOnDevice(account->activeSoundscapeUuid());
  brel::Device *dev = device();
  try {
    // Activating the current active slot again is how filtering is switched back on; e.g. with
    // filtering off and active slot 2, this calls setActiveSlot(2).
    if (dev->isFilterActive() || forceOff)
      dev->deactivateFiltering();
    else
      dev->setActiveSlot(dev->getActiveSlot());
  } catch (BrelResult::Code code) {
    reportError(code, QT_TR_NOOP("toggle filtering"));
  }
}

int DeviceInfo::getMaxCrossTermForProcessUnit(int unitIdx) const {
  return device()->getMaxCrossTermForProcessUnit(unitIdx);
}

void DeviceInfo::increaseMasterGain() {
  // Steps by +1 through GainHandler's setMasterDiffGain with false as the second argument;
  // decreaseMasterGain mirrors it with -1.
  setMasterDiffGain(1.0F, false);
}

void DeviceInfo::decreaseMasterGain() {
  setMasterDiffGain(-1.0F, false);
}

// A zero difference emits nothing, so QML only hears of real changes; the external flag is not
// used.
void DeviceInfo::masterGainChanged(float diffDb, float gainDb, bool) {
  if (diffDb != 0.0F)
    emit masterGainDbChanged(gainDb);
}

void DeviceInfo::updateFilterActive() {
  // Cached so the filterActive property reads without calling the device; activeSlot shares
  // filterStatusChanged and is re-read by QML too.
  filterActive = device()->isFilterActive();
  emit filterStatusChanged();
}

void DeviceInfo::updateFilterData() {
  // Rebuilt whole on each call, one map per slot index in order; numFreeFilterSlots shares
  // filtersChanged and so refreshes with it.
  QVariantList list;
  const brel::Device *dev = device();
  for (int i = 0; i < dev->numFilterSlots(); ++i)
    list.append(slotMap(dev->slotInfo(i)));
  filterSlots = list;
  emit filtersChanged();
}

void DeviceInfo::updateDefaultGroups() {
  const brel::Device *dev = device();
  const int count = dev->numSpeakers();
  const std::vector<int> groups = dev->getSpeakerGroups(false);
  defaultGroups.clear();
  // Keeps at most numSpeakers entries: with 5 speakers and 7 groups returned the first 5 are kept,
  // with 3 groups only 3.
  for (int i = 0; i < count && i < static_cast<int>(groups.size()); ++i)
    defaultGroups.append(groups[static_cast<size_t>(i)]);
  emit defaultGroupsChanged();
}

void DeviceInfo::updateMasterGainDb() {
  // When the read fails, masterGain has already reported the error and -1000 is emitted.
  emit masterGainDbChanged(masterGain());
}
