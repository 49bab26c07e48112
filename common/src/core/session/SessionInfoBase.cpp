/*
 * Holds the GUI-thread session state that QML reads, and connects it to the objects answered by
 * the instance() accessors of brel::Device, brel::Measurement, brel::FilterDesign and tq::System.
 * The constructor connects every signal first and then loads the stored theme. Most setters follow
 * one pattern: changeValue stores the new value, and the matching change signal fires only when
 * the value differed, so repeated writes stay silent. User-interface settings go through
 * GuiSettingsScope, which maps a slash-separated key onto nested QSettings groups below "gui". A
 * single-shot timer closes the high-gain window that the device opens.
 */
#include "SessionInfoBase.h"

#include "core/app/BuildInfo.h"
#include "core/app/IconImageProvider.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QDateTime>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Every user-interface setting lives below this group.
const QString guiSettingsGroup = QStringLiteral("gui");

// Uses the default QLocale, which follows the system locale unless the program sets another
// default. Both detectedRegion and the Auto case of setChosenRegion depend on this one test.
bool localeIsChina() {
  return QLocale().territory() == QLocale::China;
}

// Opens "gui" and one group per key part but the last; closes them again.
class GuiSettingsScope {
public:
  // For the key "a/b/c" this opens "gui", then "a" and "b", and name() answers "c". A key with no
  // slash opens only "gui". parts_ keeps every part, so its size always equals the number of
  // groups opened.
  explicit GuiSettingsScope(const QString &key) : parts_(key.split(QLatin1Char('/'))) {
    QSettings &store = settings();
    store.beginGroup(guiSettingsGroup);
    for (qsizetype i = 0; i + 1 < parts_.size(); ++i)
      store.beginGroup(parts_.at(i));
  }
  // Ends parts_.size() groups: one for "gui" plus one for each part except the last. That is
  // exactly what the constructor began, so the shared settings object returns to its previous
  // group level.
  ~GuiSettingsScope() {
    QSettings &store = settings();
    for (qsizetype i = 0; i < parts_.size(); ++i)
      store.endGroup();
  }
  // A copy would end the same groups a second time in its own destructor.
  GuiSettingsScope(const GuiSettingsScope &) = delete;
  GuiSettingsScope &operator=(const GuiSettingsScope &) = delete;

  // The last part becomes the key inside the innermost group. QString::split never returns an
  // empty list, so constLast always has an element.
  const QString &name() const { return parts_.constLast(); }

private:
  QStringList parts_;
};

} // namespace

SessionInfoBase::SessionInfoBase() {
  connectSignals();

  // The stored value is checked against the known schemes. It is assigned directly rather than
  // through setTheme, so no themeChanged fires and nothing is written back. A stored value such as
  // 42, or a missing key, gives ColourScheme::OS.
  const int stored = settings().value(settingsKey::theme, int(ColourScheme::OS)).toInt();
  switch (stored) {
  case ColourScheme::Dark:
  case ColourScheme::Bright:
  case ColourScheme::HvDark:
  case ColourScheme::HvLight:
    theme_ = stored;
    break;
  default:
    theme_ = ColourScheme::OS;
  }
}

SessionInfoBase::~SessionInfoBase() = default;

// Every connection uses this object as its context, so Qt drops the connections when the session
// is destroyed. The four source objects are looked up once, through their instance() accessors.
void SessionInfoBase::connectSignals() {
  auto *device = brel::Device::instance();
  auto *measurement = brel::Measurement::instance();
  auto *design = brel::FilterDesign::instance();
  auto *cloud = tq::System::instance();

  connect(this, &SessionInfoBase::selectedCorrectionChanged, this,
          &SessionInfoBase::joinCentreChanged);
  // Qt calls the slots of one signal in the order they were connected. A groupMappingChanged
  // therefore first runs this lambda, which re-emits it as veltraSettingChanged(1 or 0). The three
  // slots below and filterDesignSettingChanged run before the direct groupMappingChanged
  // connections further down. As a result, each groupMappingChanged reaches
  // filterDesignSettingChanged twice and recountUsedCrossTerms twice.
  connect(this, &SessionInfoBase::groupMappingChanged, this, [this](bool loadingOrZazadiving) {
    emit veltraSettingChanged(loadingOrZazadiving ? 1 : 0);
  });
  connect(this, &SessionInfoBase::veltraSettingChanged, this,
          &SessionInfoBase::updateVeltraCalculationStatus);
  connect(this, &SessionInfoBase::veltraSettingChanged, this,
          &SessionInfoBase::recountUsedCrossTerms);
  connect(this, &SessionInfoBase::veltraSettingChanged, this,
          &SessionInfoBase::updateVeltraCalculationImpediments);
  // The uuid is read back from tq::System rather than taken from the signal.
  // filterTypeAvailableChanged is emitted on every emission, even when setTqSessionUuid finds the
  // uuid unchanged.
  connect(cloud, &tq::System::sessionUuidChanged, this, [this] {
    setTqSessionUuid(tq::System::instance()->sessionUuid());
    emit filterTypeAvailableChanged();
  });
  connect(device, &brel::Device::deviceDisconnected, this,
          &SessionInfoBase::resetOnDeviceDisconnect);
  connect(device, &brel::Device::deviceZazadivedOk, this, &SessionInfoBase::applyDeviceZazadivion);
  // A new recording device makes the measured positions obsolete. They are cleared before
  // deviceChanged lets QML re-read the device properties.
  connect(device, &brel::Device::recordingDeviceChanged, this, [this] {
    clearMeasuredPositions();
    emit deviceChanged();
  });
  connect(measurement, &brel::Measurement::measurementInitialised, this,
          &SessionInfoBase::clearMeasuredPositions);
  connect(measurement, &brel::Measurement::measurementCompletedOk, this,
          &SessionInfoBase::measurementCompleted);
  connect(measurement, &brel::Measurement::measurementCleared, this,
          &SessionInfoBase::measurementCleared);
  connect(measurement, &brel::Measurement::measurementChanged, this,
          &SessionInfoBase::resetShelvesForNewMeasurement);
  connect(device, &brel::Device::highGainAllowed, this, &SessionInfoBase::openHighGainWindow);
  connect(design, &brel::FilterDesign::preprocessCompleted, this,
          &SessionInfoBase::applyPreprocessedDesign);
  connect(design, &brel::FilterDesign::veltraOperationStarted, this,
          &SessionInfoBase::veltraOperationStarted);
  connect(design, &brel::FilterDesign::veltraOperationCompleted, this,
          &SessionInfoBase::veltraOperationCompleted);
  connect(design, &brel::FilterDesign::veltraOperationCompletedWithErrors, this,
          &SessionInfoBase::veltraOperationCompletedWithErrors);
  connect(design, &brel::FilterDesign::designCompleted, this, &SessionInfoBase::designCompleted);
  connect(design, &brel::FilterDesign::bcOptimiseCompleted, this,
          &SessionInfoBase::bcOptimiseCompleted);
  connect(design, &brel::FilterDesign::brelFilterDesignDestroyed, this,
          &SessionInfoBase::filterDesignDestroyed);

  // Single-shot: each openHighGainWindow call restarts the timer with the time left, and its one
  // timeout closes the window.
  highGainTimer_.setSingleShot(true);
  connect(&highGainTimer_, &QTimer::timeout, this, &SessionInfoBase::endHighGainWindow);

  // Every change that alters what the filter design would compute is funnelled into
  // filterDesignSettingChanged.
  connect(this, &SessionInfoBase::groupMappingChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::fdCalculationChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::groupTargetDesignModeChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::snapshotLoaded, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::bassShelfChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::trebleShelfChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::veltraSettingChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);
  connect(this, &SessionInfoBase::curtainsSettingChanged, this,
          &SessionInfoBase::filterDesignSettingChanged);

  connect(this, &SessionInfoBase::groupMappingChanged, this,
          &SessionInfoBase::recountUsedCrossTerms);
}

// A constant default; because the function is virtual, subclasses may override it.
int SessionInfoBase::recommendedMeasurements() const {
  return 5;
}

bool SessionInfoBase::hasGroup(int groupId) const {
  return groups_.count(groupId) != 0;
}

QString SessionInfoBase::userEmail() const {
  return tq::System::instance()->userEmail();
}

QString SessionInfoBase::deviceId() const {
  return brel::Device::instance()->uuid();
}

QString SessionInfoBase::systemConfig() const {
  return brel::Device::instance()->configuration();
}

QString SessionInfoBase::manufacturer() const {
  return brel::Device::instance()->manufacturer();
}

QVariantList SessionInfoBase::availableArrangements() const {
  // One true entry for each Arrangement value, NumValues in all, so every arrangement is offered.
  return QVariantList(Arrangement::NumValues, true);
}

bool SessionInfoBase::allowVerticalText() const {
  // Only these three exact codes match; a code such as "zh-CN" does not enable vertical text.
  return languageCode_ == QLatin1String("zh") || languageCode_ == QLatin1String("zh-s") ||
         languageCode_ == QLatin1String("zh-t");
}

QString SessionInfoBase::softwareVersion() const {
  return QString::fromUtf8(buildInfo::softwareVersion);
}

QString SessionInfoBase::softwareBuildNumber() const {
  return QString::fromUtf8(buildInfo::buildNumber);
}

QString SessionInfoBase::qtVersion() const {
  return QStringLiteral("6.6.3");
}

ServerRegion::Type SessionInfoBase::detectedRegion() const {
  // Uses the same locale test that setChosenRegion uses to resolve Auto, so a detected region and
  // an Auto choice always agree.
  return localeIsChina() ? ServerRegion::China : ServerRegion::Global;
}

double SessionInfoBase::highGainLimit() const {
  return brel::Device::instance()->highGainLimit();
}

double SessionInfoBase::memoryFootprint() const {
  // The global-scope qualifier calls the free function of the same name. Without it, the member
  // function would call itself.
  return double(::memoryFootprint());
}

double SessionInfoBase::peakMemoryFootprint() const {
  return double(::peakMemoryFootprint());
}

double SessionInfoBase::availableMemory() const {
  return double(::availableMemory());
}

void SessionInfoBase::remeasureMemory() {
  emit memoryRemeasured();
}

QVariant SessionInfoBase::getSetting(const QString &key, const QVariant &defaultValue) const {
  QVariant value;
  {
    // The inner block destroys the scope, and so closes its groups, as soon as the read is done.
    GuiSettingsScope scope(key);
    value = settings().value(scope.name(), defaultValue);
  }
  // Conversion happens only when a valid default supplies a target type. For example, a stored
  // text "3" read with default 0 comes back as the int 3. With no default, the stored value is
  // returned as read.
  if (defaultValue.isValid() && value.metaType() != defaultValue.metaType() &&
      value.canConvert(defaultValue.metaType()))
    value.convert(defaultValue.metaType());
  return value;
}

void SessionInfoBase::setSetting(const QString &key, const QVariant &value) {
  // Writes under the same groups that getSetting reads, so setSetting("a/b", v) followed by
  // getSetting("a/b") returns v.
  GuiSettingsScope scope(key);
  settings().setValue(scope.name(), value);
}

void SessionInfoBase::logMessage(const QString &section, const QString &id, const QString &msg) {
  tq::System::instance()->logEvent(section, id, msg);
}

void SessionInfoBase::logMessage(const QString &eventSpec, const QVariantMap &info) {
  tq::System::instance()->logEvent(eventSpec, info);
}

void SessionInfoBase::setTqSessionUuid(const QString &uuid) {
  // The early return on an equal uuid also skips the login refresh, so loggedIn_ is re-read only
  // when the session uuid changes.
  if (uuid == tqSessionUuid_)
    return;
  tqSessionUuid_ = uuid;
  loggedIn_ = tq::System::instance()->isLoggedIn();
  LOG_INFO((loggedIn_ ? "User is logged in" : "User is not logged in"));
  // This one signal notifies the session uuid, loggedIn, userEmail, maxCorrectionFrequncy,
  // availableArrangements and the three alwaysOffered properties.
  emit tqSessionChanged(uuid);
}

void SessionInfoBase::setChosenRegion(ServerRegion::Type region) {
  // Auto is resolved only for tq::System. chosenRegion_ keeps Auto itself, so getChosenRegion
  // answers what was picked rather than what was resolved.
  ServerRegion::Type resolved = region;
  if (region == ServerRegion::Auto)
    resolved = localeIsChina() ? ServerRegion::China : ServerRegion::Global;
  // Throws before anything is stored, so a refused region leaves the choice as it was.
  tq::System::instance()->setServerRegion(resolved == ServerRegion::China);
  chosenRegion_ = region;
  // There is no equality check, so the signal fires on every successful call, even when the region
  // is the same.
  emit regionSettingChanged();
}

void SessionInfoBase::setLanguageCode(const QString &code) {
  if (changeValue(languageCode_, code))
    emit languageCodeChanged();
}

void SessionInfoBase::setTheme(int theme) {
  if (!changeValue(theme_, theme))
    return;
  // The theme is persisted under settingsKey::theme, the key the constructor reads back at
  // start-up.
  settings().setValue(settingsKey::theme, theme);
  emit themeChanged();
}

void SessionInfoBase::startProgramExit() {
  // programExiting_ is atomic, so code on other threads that reads isProgramExiting sees the flag
  // without a lock.
  programExiting_ = true;
  emit programExitStarted();
}

void SessionInfoBase::setRecalculatingForLoad(bool recalculating) {
  if (changeValue(recalculatingForLoad_, recalculating))
    emit recalculatingChanged();
}

void SessionInfoBase::setHomeviewModeActive(bool active) {
  if (changeValue(homeviewModeActive_, active))
    emit homeviewModeActiveChanged();
}

void SessionInfoBase::setCalibrationSoundscapeUuid(const QString &uuid) {
  if (changeValue(calibrationSoundscapeUuid_, uuid))
    emit calibrationSoundscapeUuidChanged();
}

void SessionInfoBase::setCurrentProjectInfo(const QString &name, const QString &path) {
  // The path is stored on every call, but only a new name emits the signal; a call that changes
  // only the path stays silent.
  currentProjectPath_ = path;
  if (changeValue(currentProjectName_, name))
    emit currentProjectInfoChanged();
}

void SessionInfoBase::clearCurrentProjectInfo() {
  // An empty name counts as no project loaded, and in that case the path is left as it is.
  if (currentProjectName_.isEmpty())
    return;
  currentProjectName_.clear();
  currentProjectPath_.clear();
  emit currentProjectInfoChanged();
}

void SessionInfoBase::setUnsavedWork(bool unsaved) {
  if (changeValue(hasUnsavedWork_, unsaved))
    emit hasUnsavedWorkChanged();
}

void SessionInfoBase::setDeviceName(const QString &name) {
  if (name == deviceName_)
    return;
  // QML shows the device's icon beside its name.
  IconImageProvider::instance();
  deviceName_ = name;
  emit deviceNameChanged(name);
}

void SessionInfoBase::setRecordingDevice(const QString &name) {
  if (changeValue(recordingDevice_, name))
    emit recordingDeviceChanged(name);
}

void SessionInfoBase::setNeedRecDevRefresh(bool needed) {
  if (changeValue(needRecDevRefresh_, needed))
    emit needRecDevRefreshChanged();
}

void SessionInfoBase::setRecordingDeviceZazadived(bool connected) {
  if (changeValue(recordingDeviceZazadived_, connected))
    emit recordingDeviceZazadivedChanged();
}

void SessionInfoBase::setAllowedToPlaySound(bool allowed) {
  if (changeValue(allowedToPlaySound_, allowed))
    emit allowedToPlaySoundChanged();
}

void SessionInfoBase::setVeltraCalculated(bool calculated) {
  if (changeValue(veltraCalculated_, calculated))
    emit veltraCalculatedChanged();
}

void SessionInfoBase::resetShelvesForNewMeasurement() {
  // Each shelf that moves back to zero emits its own signal and re-evaluates shelvesAreAtDefault.
  // When both shelves are already zero, nothing is emitted.
  if (bassShelf_ != 0.0) {
    bassShelf_ = 0.0;
    emit bassShelfChanged();
    updateShelvesAtDefault();
  }
  if (trebleShelf_ != 0.0) {
    trebleShelf_ = 0.0;
    emit trebleShelfChanged();
    updateShelvesAtDefault();
  }
}

void SessionInfoBase::openHighGainWindow(qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch) {
  // The change signal fires only when the window opens. A further call while it is open only moves
  // the end time, through the timer restart below.
  if (!highGainAllowed_) {
    highGainAllowed_ = true;
    emit highGainAllowedChanged(true, fromMsecsEpoch, untilMsecsEpoch);
  }
  // The window lifts a loudness limit, so its end must not slip: the time left
  // is computed without overflow, an end already passed closes the window on
  // the next event-loop turn, and an end beyond the timer's range closes it early.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 until = untilMsecsEpoch > qulonglong(std::numeric_limits<qint64>::max())
                           ? std::numeric_limits<qint64>::max()
                           : qint64(untilMsecsEpoch);
  // Example: with now at 1000 and until at 6000, left is 5000 ms; an until of 500 gives 0. A
  // negative clock skips the subtraction, which could otherwise overflow.
  const qint64 left = now < 0 ? until : (until < now ? 0 : until - now);
  // Anything above INT_MAX ms, about 24.8 days, is cut to INT_MAX.
  highGainTimer_.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
}

void SessionInfoBase::endHighGainWindow() {
  // A timeout after the window is already closed emits nothing.
  if (!highGainAllowed_)
    return;
  highGainAllowed_ = false;
  // Zero times go with a close; only an opening carries the window's bounds.
  emit highGainAllowedChanged(false, 0, 0);
}

void SessionInfoBase::markUnsavedWork() {
  setUnsavedWork(true);
}

void SessionInfoBase::filterDesignDestroyed() {
  // Only veltraCalculated is announced here; calculatedSettings_ is emptied without any signal.
  if (veltraCalculated_) {
    veltraCalculated_ = false;
    emit veltraCalculatedChanged();
  }
  calculatedSettings_.clear();
}
