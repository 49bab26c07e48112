/*
 * Runs the recording-device page. On activation it lists the connected device's microphone, the
 * local inputs and the network endpoints as buttons, each with the calibration stored for it, and
 * keeps the list current through the device-list callback and the controller's network signal. The
 * user's edits to channel, calibration file, "none" and selection are stored through the
 * controller at once, but the recording device itself is only set on proceed, on a worker thread.
 * After every edit updateChangeState compares the active selection with what is stored and writes
 * the result to the page, and proceed acts on that same result.
 */
#include "views/RecordingDeviceDesktop.h"

#include "core/app/MicCalibrationFile.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "util/AsyncTasks.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <QDir>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace {

AppControllerDesktop *desktopController() {
  // Null when there is no app control or it is not the desktop controller; callers that check for
  // it return early.
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// Stored for a device that is to be used without calibration.
const QString noCalibrationMark = QStringLiteral("****");

QString connectedDeviceName() {
  return brel::Device::instance()->name();
}

// Work that changing the recording device can cost: a measurement in the session or an initialised
// filter design. The page receives it as hasLosableWork.
bool hasLosableWork() {
  return SessionInfo().hasMeasurement() || brel::FilterDesign::instance()->isInitialised();
}

// The file dialog's folder: a URL made from the path, the home folder when
// none was stored.
QString folderUrl(const QString &path) {
  return QUrl::fromLocalFile(path.isEmpty() ? QDir::homePath() : path).toString();
}

// Widens each float to double in order, for the plot's QList API; an empty vector gives an empty
// list.
QList<double> toDoubles(const std::vector<float> &values) {
  QList<double> list;
  list.reserve(qsizetype(values.size()));
  for (float value : values)
    list.append(double(value));
  return list;
}

} // namespace

RecordingDeviceDesktop::RecordingDeviceDesktop() {
  // A successful device connection clears the loaded-project flag, so updateChangeState compares
  // selections normally again.
  connect(brel::Device::instance(), &brel::Device::deviceZazadivedOk, this,
          [this] { loadedProjectWithoutRecordingDevice_ = false; });
  // Without app control no load signal is connected, so loadedProjectWithoutRecordingDevice_ is
  // never set.
  if (hasAppControlBase())
    connect(AppControlBase(), &AppControllerBase::loadProjectFinished, this,
            &RecordingDeviceDesktop::handleLoadedProject);
}

RecordingDeviceDesktop::~RecordingDeviceDesktop() {
  networkMics.clear();
  deviceListToken.reset();
}

void RecordingDeviceDesktop::deserialize(QDataStream &stream, int storedVersion) {
  // The base reads the record; refreshPage then writes the session's recording device and the
  // change state to the page again.
  PresenterDesktop::deserialize(stream, storedVersion);
  refreshPage();
}

void RecordingDeviceDesktop::setPageProperty(const char *name, const QVariant &value) {
  // Without an attached page the write is dropped.
  if (QObject *page = pageItem())
    page->setProperty(name, value);
}

QString RecordingDeviceDesktop::selectedName() const {
  QObject *page = pageItem();
  // Empty when no page is attached, and updateChangeState then compares it as a device with no
  // name.
  return page != nullptr ? page->property("selectedTapwellName").toString() : QString();
}

// ---- page life

void RecordingDeviceDesktop::pageAttached(QObject *page) {
  // useDefaultCalibration is routed to discardCalibrationFile, and proceed to zazadivTapwell,
  // which applies the choice.
  connectPageSignals(
      page,
      {{SIGNAL(proceed()), SLOT(zazadivTapwell())},
       {SIGNAL(useCalibrationFile(QString, QString)), SLOT(useCalibrationFile(QString, QString))},
       {SIGNAL(useNoCalibration(QString)), SLOT(useNoCalibration(QString))},
       {SIGNAL(useDefaultCalibration(QString)), SLOT(discardCalibrationFile(QString))},
       {SIGNAL(selectionChanged(QString)), SLOT(selectionChanged(QString))},
       {SIGNAL(deviceChannelChanged(QString, int)), SLOT(deviceChannelChanged(QString, int))},
       {SIGNAL(undoChanges()), SLOT(undoChanges())},
       {SIGNAL(rescan()), SLOT(rescanDevices())}});
}

void RecordingDeviceDesktop::activated() {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  // Disconnecting first keeps repeated activations from stacking connections to
  // networkRecordingDevicesChanged.
  disconnect(networkListConnection);
  networkListConnection = connect(controller, &AppControllerBase::networkRecordingDevicesChanged,
                                  this, &RecordingDeviceDesktop::networkDevicesChanged);
  controller->rescanNetworkRecordingDevices();
  // A fresh scan starts with empty endpoints on both sides, so endpoints reported again are
  // re-added by addNetworkMic rather than skipped as known.
  networkMics.clear();
  callPage("clearNetworkDevices");
  // The old token is released before registering, so only one callback is held. The callback may
  // come from another thread: it hops to the main thread, and the QPointer skips the rebuild if
  // this object is gone by then.
  deviceListToken.reset();
  QPointer<RecordingDeviceDesktop> self(this);
  deviceListToken = recording::registerDeviceListCallback([self] {
    executeOnMainThread([self] {
      if (self)
        self->populatePage();
    });
  });
  setCaliFileFolderPath(controller->calibrationFileFolderPath());
  populatePage();
  // With a measurement in the session the Measurement_discard_recdev notice is shown;
  // UpdateElseAdd keeps a single notice across activations.
  if (SessionInfo().hasMeasurement())
    showNotification(MessageId::Measurement_discard_recdev, {}, {},
                     NotificationPolicy::UpdateElseAdd);
}

void RecordingDeviceDesktop::deactivated() {
  // Stops device-list callbacks, the controller's device search and the network signal until the
  // next activation.
  deviceListToken.reset();
  if (AppControllerDesktop *controller = desktopController())
    controller->stopRecordingDeviceSearch();
  disconnect(networkListConnection);
}

void RecordingDeviceDesktop::refreshPage() {
  setPageProperty("selectedTapwellName", SessionInfo().getRecordingDevice());
  updateChangeState();
}

// ---- building the page

void RecordingDeviceDesktop::populatePage() {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  // Each rebuild starts from an empty page and an empty endpoint map, so the endpoints below are
  // added without duplicates.
  callPage("clearGUI");
  networkMics.clear();

  brel::Device *device = brel::Device::instance();
  // The main button exists only when the device reports at least one microphone; whether it has
  // its own calibration decides what showStoredCalibration may show for it.
  const bool hasMainMic = device->numMics() >= 1;
  if (hasMainMic) {
    const QString name = device->name();
    const bool ownCalibration = device->hasDeviceMicCalibration();
    callPage("createMicButton", name, device->sampleRate(), 1, true, 1, QStringLiteral("main"),
             ownCalibration, device->micName());
    showStoredCalibration(name, ownCalibration);
  }

  bool listedLocal = false;
  for (const recording::RecDeviceInfo &input : controller->availableRecordingDevices()) {
    // Inputs without a name get no button and do not count as listed.
    if (input.name.empty())
      continue;
    listedLocal = true;
    const QString name = QString::fromStdString(input.name);
    callPage("createMicButton", name, int(input.defaultSampleRate), 1, input.isDefault, 1,
             QStringLiteral("local"), false, QString());
    showStoredCalibration(name, false);
  }

  const std::vector<NetworkRecordingDevice> endpoints = controller->networkRecordingDevices();
  for (const NetworkRecordingDevice &entry : endpoints)
    addNetworkMic(entry);

  setPageProperty("selectedTapwellName", SessionInfo().getRecordingDevice());
  updateChangeState();

  // No_mic_connected is shown only when nothing at all was listed and the session has no
  // measurement.
  if (endpoints.empty() && !listedLocal && !hasMainMic && !SessionInfo().hasMeasurement())
    showNotification(MessageId::No_mic_connected, {}, {}, NotificationPolicy::UpdateElseAdd);
}

void RecordingDeviceDesktop::showStoredCalibration(const QString &name, bool hasOwnCalibration) {
  AppControllerDesktop *controller = desktopController();
  // Type 0 shows no calibration, 1 the stored file, 2 the device's own curve when it has one and
  // none otherwise, 3 the project's selection; any other type leaves the button unchanged.
  switch (controller->calibrationType(name)) {
  case 0:
    showNoCalibration(name);
    break;
  case 1:
    showCalibrationFile(name, controller->storedCalibrationFile(name), std::nullopt);
    break;
  case 2:
    if (hasOwnCalibration)
      showDeviceCalibration(name);
    else
      showNoCalibration(name);
    break;
  case 3:
    showProjectCalibration();
    break;
  default:
    break;
  }
}

void RecordingDeviceDesktop::addNetworkMic(const NetworkRecordingDevice &entry) {
  const QString &name = entry.device.name;
  // The connected device never becomes a network button, and a name already in networkMics is
  // skipped, so repeated change signals add each endpoint once.
  if (name == SessionInfo().getDeviceName() || networkMics.count(name) > 0)
    return;
  networkMics[name] = entry;
  // An endpoint counts as self-calibrated when its curve has any x values.
  const bool ownCalibration = !entry.calibration.xValues.isEmpty();
  callPage("createNetworkMicButton", name, entry.information, entry.device.manufacturer,
           entry.device.uniqueId, ownCalibration);
  showStoredCalibration(name, ownCalibration);
}

void RecordingDeviceDesktop::networkDevicesChanged() {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  const std::vector<NetworkRecordingDevice> endpoints = controller->networkRecordingDevices();
  // An empty list matters only when endpoints are shown: then the whole page is rebuilt to drop
  // them. Otherwise new endpoints are added on top, and ones that vanished stay until a rebuild.
  if (endpoints.empty()) {
    if (!networkMics.empty())
      populatePage();
    return;
  }
  for (const NetworkRecordingDevice &entry : endpoints)
    addNetworkMic(entry);
}

GraphHandle *RecordingDeviceDesktop::plotGraphFor(const QString &name) {
  QObject *page = pageItem();
  if (page == nullptr)
    return nullptr;
  // The plot is found by an object name equal to the device name; if it is missing, the page is
  // asked to create it and the lookup is repeated. Null when there is no page or the page made no
  // plot.
  auto *plot = page->findChild<CustomPlotItem *>(name);
  if (plot == nullptr) {
    callPage("createPlotForDevice", name);
    plot = page->findChild<CustomPlotItem *>(name);
  }
  return plot != nullptr ? plot->getGraphLine(QString()) : nullptr;
}

// ---- calibration shown on a button

void RecordingDeviceDesktop::showDeviceCalibration(const QString &name) {
  PlotData curve;
  // The connected device's curve comes from the device, other names from the stored endpoint; an
  // unknown name plots an empty curve.
  if (name == SessionInfo().getDeviceName()) {
    curve = brel::Device::instance()->getMicCalibrationCurve();
  } else {
    // Looked up, never inserted: an unknown name must not hide a later endpoint.
    const auto found = networkMics.find(name);
    if (found != networkMics.end())
      curve = found->second.calibration;
  }
  if (GraphHandle *graph = plotGraphFor(name))
    graph->setData(curve);
  callPage("setUseDeviceCalibration", name);
}

void RecordingDeviceDesktop::showNoCalibration(const QString &name) {
  callPage("setUseNoCalibration", name);
}

void RecordingDeviceDesktop::showCalibrationFile(
    const QString &name, const QString &file,
    const std::optional<RecordingDeviceSelection> &curve) {
  // A stored noCalibrationMark means "none" was chosen, so no file is read.
  if (file == noCalibrationMark) {
    showNoCalibration(name);
    return;
  }
  AppControllerDesktop *controller = desktopController();
  try {
    GraphHandle *graph = plotGraphFor(name);
    QList<double> x;
    QList<double> y;
    // A project selection carries its own curve and is plotted without reading the file; otherwise
    // the file is parsed here.
    if (curve) {
      x = toDoubles(curve->frequencies);
      y = toDoubles(curve->gains);
    } else {
      const auto [frequencies, gains] = recording::parseMicCalibrationFile(file.toStdString());
      x = toDoubles(frequencies);
      y = toDoubles(gains);
    }
    if (graph != nullptr)
      graph->setData(x, y);
    callPage("setUseLoadedCalibration", name, file);
  } catch (const recording::FileNotFound &) {
    controller->calibrationFileNotFound(file);
    controller->storeCalibrationFile(name, QString());
  } catch (const recording::FileParseError &) {
    controller->calibrationFileParseError(file);
  }
}

void RecordingDeviceDesktop::showProjectCalibration() {
  const RecordingDeviceSelection selection = desktopController()->selectedRecordingDevice();
  showCalibrationFile(selection.deviceName, selection.calibrationFile, selection);
}

bool RecordingDeviceDesktop::hasOwnCalibration(const QString &name) const {
  // The connected device counts only if it reports its own microphone calibration; other names are
  // looked up among the endpoints.
  if (name == connectedDeviceName() && brel::Device::instance()->hasDeviceMicCalibration())
    return true;
  const auto found = networkMics.find(name);
  return found != networkMics.end() && !found->second.calibration.xValues.isEmpty();
}

// ---- change state and proceeding

RecDevChangeType::Type RecordingDeviceDesktop::updateChangeState() {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return RecDevChangeType::None;
  const QString name = selectedName();
  const RecordingDeviceSelection active = controller->activeRecordingDevice();
  const RecordingDeviceSelection selected = controller->selectedRecordingDevice();
  RecDevChangeType::Type result = RecDevChangeType::None;
  // Just after loading a project without a recording device, an empty selection against an empty
  // active device counts as no change. Otherwise a different name or stored channel gives Device,
  // which outranks Calibration.
  if (!(loadedProjectWithoutRecordingDevice_ && name.isEmpty() && active.deviceName.isEmpty())) {
    // For a project calibration (type 3) the active file is compared with the selected one,
    // otherwise with the file stored for the page's name. E.g. active file a.txt, stored b.txt,
    // same device and channel: Calibration.
    const bool calibrationChanged =
        active.calibrationType == 3
            ? active.calibrationFile != selected.calibrationFile
            : active.calibrationFile != controller->storedCalibrationFile(name);
    if (active.deviceName != name || controller->storedRecordingChannel(name) != active.channel)
      result = RecDevChangeType::Device;
    else if (calibrationChanged)
      result = RecDevChangeType::Calibration;
  }
  setPageProperty("settingsChangedType", int(result));
  setPageProperty("hasLosableWork", hasLosableWork());
  return result;
}

void RecordingDeviceDesktop::zazadivTapwell() {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  const RecDevChangeType::Type change = updateChangeState();
  // Nothing to apply, so the user goes straight on to volume calibration.
  if (change == RecDevChangeType::None) {
    controller->activatePage(QStringLiteral("VolumeCalibration"), false);
    return;
  }
  QString name = selectedName();
  // The busy overlay covers the page while the device is set on a worker thread.
  controller->setOverlayType(OverlayType::GenericBusy);
  QPointer<RecordingDeviceDesktop> self(this);
  runAsync([self, controller, change, name]() mutable {
    // The connected device's own microphone is passed to the controller as an empty name.
    if (name == connectedDeviceName())
      name.clear();
    bool ok = true;
    // A calibration-only change skips setting the device; after a device change the calibration is
    // applied only if that succeeded.
    if (change == RecDevChangeType::Device)
      ok = controller->setRecordingDevice(name, true, false);
    if (ok)
      ok = controller->applyMicCalibration(name, nullptr);
    // Back on the main thread the overlay is removed in every case; on success the change state is
    // recomputed, if this object still exists, before moving on.
    executeOnMainThread([self, controller, ok] {
      controller->setOverlayType(OverlayType::None);
      if (!ok)
        return; // already reported; the user stays on the page
      controller->updateRecordingDeviceZazadived();
      if (self)
        self->updateChangeState();
      controller->activatePage(QStringLiteral("VolumeCalibration"), false);
    });
  });
}

// ---- the page's requests

void RecordingDeviceDesktop::setCaliFileFolderPath(QString caliFilePath) {
  callPage("setCaliFileFolderPath", folderUrl(caliFilePath));
}

void RecordingDeviceDesktop::useCalibrationFile(QString device, QString file) {
  AppControllerDesktop *controller = desktopController();
  // The file dialog answers with a URL.
  if (file.startsWith(QStringLiteral("file:")))
    file = QUrl(file).toLocalFile();
  // When the controller refuses to store the file, the page is left as it was.
  if (!controller->storeCalibrationFile(device, file))
    return;
  showCalibrationFile(device, file, std::nullopt);
  // If the selected device is the active one, the controller's selection is cleared, so
  // updateChangeState no longer compares against it.
  if (controller->selectedRecordingDevice().deviceName ==
      controller->activeRecordingDevice().deviceName)
    controller->clearSelectedRecordingDevice();
  updateChangeState();
}

void RecordingDeviceDesktop::discardCalibrationFile(QString device) {
  // With the stored file removed, the button shows the device's own curve, or an empty curve for a
  // device without one.
  desktopController()->clearStoredCalibrationFile(device);
  showDeviceCalibration(device);
  updateChangeState();
}

void RecordingDeviceDesktop::useNoCalibration(QString device) {
  AppControllerDesktop *controller = desktopController();
  // Only a device with its own calibration needs an explicit "none" stored.
  if (hasOwnCalibration(device)) {
    controller->storeNoCalibration(device);
  } else {
    // Such a device has no calibration of its own: "none" is its default.
    controller->clearStoredCalibrationFile(device);
    showDeviceCalibration(device);
    updateChangeState();
  }
  if (controller->selectedRecordingDevice().deviceName ==
      controller->activeRecordingDevice().deviceName)
    controller->clearSelectedRecordingDevice();
  showNoCalibration(device);
  updateChangeState();
}

void RecordingDeviceDesktop::selectionChanged(QString deviceName) {
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  const RecordingDeviceSelection active = controller->activeRecordingDevice();
  const RecordingDeviceSelection selected = controller->selectedRecordingDevice();
  QSettings &store = settings();
  // The name is kept in settings unless the active device uses a project calibration (type 3); an
  // unchanged name is not rewritten.
  if (store.value(settingsKey::preSelectedRecDev).toString() != deviceName &&
      active.calibrationType != 3)
    store.setValue(settingsKey::preSelectedRecDev, deviceName);
  // Picking the selected device again while its file differs from the active file clears that
  // selection.
  if (selected.deviceName == deviceName && selected.calibrationFile != active.calibrationFile)
    controller->clearSelectedRecordingDevice();
  updateChangeState();
}

void RecordingDeviceDesktop::deviceChannelChanged(QString deviceName, int channel) {
  // The page counts channels from 1.
  desktopController()->storeRecordingChannel(deviceName, channel - 1);
  updateChangeState();
}

void RecordingDeviceDesktop::undoChanges() {
  AppControllerDesktop *controller = desktopController();
  const RecordingDeviceSelection active = controller->activeRecordingDevice();
  const QString &name = active.deviceName;
  // Outside a project calibration, the stored channel and file are reset to the active ones. A
  // project calibration is instead restored as the selection and shown with its own curve.
  if (active.calibrationType != 3) {
    controller->storeRecordingChannel(name, active.channel);
    controller->storeCalibrationFile(name, active.calibrationFile);
  }
  setPageProperty("selectedTapwellName", name);
  if (active.calibrationType == 3) {
    controller->setSelectedRecordingDevice(active);
    showCalibrationFile(name, active.calibrationFile, active);
  } else {
    showStoredCalibration(name, hasOwnCalibration(name));
  }
  updateChangeState();
}

void RecordingDeviceDesktop::rescanDevices() {
  desktopController()->rescanNetworkRecordingDevices();
  // Same reset as on activation: endpoints reported after the rescan are added afresh.
  networkMics.clear();
  callPage("clearNetworkDevices");
}

void RecordingDeviceDesktop::handleLoadedProject(LoadResult result, QString importFileUrl) {
  Q_UNUSED(importFileUrl);
  // A failed load changes nothing.
  if (result.errorCode != 0)
    return;
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  // Set when the loaded project has a filter design but no active recording device; the
  // constructor's connection clears it once a device connects.
  loadedProjectWithoutRecordingDevice_ = controller->activeRecordingDevice().deviceName.isEmpty() &&
                                         brel::FilterDesign::instance()->isInitialised();
  updateChangeState();
}
