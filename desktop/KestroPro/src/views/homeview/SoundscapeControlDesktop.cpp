/*
 * Carries out the soundscape jobs of the home views for the QML singleton. An export runs in two
 * stages. First, exportSoundscape runs prepareSoundscape on the global thread pool behind a
 * QPromise that preparationWatcher follows, and the watcher's signals map the job's 0–100 progress
 * onto the first tenth of the progress property. Then preparationJobFinished checks the JobResult
 * and hands over to startCalibrationSoundscapeExport, which asks the export handler to fill a
 * filter slot. After that, the FilterExportHandler callbacks move progress, status and the
 * transmitting and exportStarted flags, and every failure goes through
 * showFilterExportErrorDialogue, which acts only while isExportOwner holds.
 */
#include "SoundscapeControlDesktop.h"

#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/app/AppControlBase.h"
#include "core/app/MessageId.h"
#include "core/app/ProjectFileData.h"
#include "core/app/QmlSingleton.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "util/AsyncTasks.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <cmath>
#include <exception>
#include <memory>

using accountDataEnums::SoundscapeDataKey;
using accountDataEnums::SoundscapeInputDataKey;

namespace {

// The context handed to loadProject; calibrating and advanced editing differ only in this value.
constexpr int contextCalibrate = 1;
constexpr int contextAdvancedEdit = 2;
// Share of the bar given to preparation; exportProgress spreads the handler's fraction over the
// remaining 0.9.
constexpr float preparationShare = 0.1f;

// Null when no controller exists or it is not the desktop one; callers then do nothing.
AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// On a pool thread: restores the project of the session's calibration
// soundscape into the engine and the session. Ends without a result when
// there is nothing to restore.
void prepareSoundscape(QPromise<JobResult> &promise) {
  AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr;
  if (controller == nullptr)
    return;
  // The guard is held until the job returns; an empty guard ends the job without a result, which
  // preparationJobFinished reports as a runtime error.
  const auto taskGuard = controller->acquireTaskGuard();
  if (!taskGuard)
    return; // shutting down
  // preparationProgress divides by this maximum, so the value 25 becomes 0.025 of the bar.
  promise.setProgressRange(0, 100);

  JobResult result;
  // The session lives on the GUI thread, so the UUID is read there while the pool thread waits.
  const QString uuid = controller->runOnGuiThreadAndWait(
      [] { return SessionInfo().getCalibrationSoundscapeUuid(); });
  const QFileInfo file = AccountData::instance()->soundscapeProjectFile(uuid);
  // A missing project file adds no result, so the watcher ends with a result count of 0.
  if (file.filePath().isEmpty() || !file.exists())
    return;
  ProjectFileData project = AppControllerBase::loadProjectFileData(file);
  if (project.error || !project.sessionState) {
    LOG_WARNING("Soundscape project cannot be restored: " << file.filePath().toStdString());
    return;
  }

  promise.setProgressValue(25);
  AccountData::instance()->setSaveFilterProjectOnTransmission(false);

  // Without a stored recording device, or when selecting it fails, the measurement is left alone
  // and the recording endpoint is closed instead.
  const bool selected = project.recordingDevice && controller->runOnGuiThreadAndWait([&] {
    return controller->selectRecordingDevice(*project.recordingDevice);
  });
  if (selected) {
    brel::Measurement *measurement = brel::Measurement::instance();
    try {
      // A stored measurement is resumed with its saved state; otherwise the engine's measurement
      // is destroyed.
      if (holdsData(project.measurement)) {
        measurement->resume(*project.measurement);
        measurement->setSavedData(project.measurementState);
      } else {
        measurement->destroy();
      }
    } catch (BrelResult::Code code) {
      result.code = code;
      promise.addResult(result);
      return;
    }
  } else {
    controller->runOnGuiThreadAndWait([controller] { controller->closeRecordingEndpoint(); });
  }

  promise.setProgressValue(50);
  brel::FilterDesign *design = brel::FilterDesign::instance();
  try {
    // The old design is cleared, the stored technology set, then the filter and its saved state
    // restored.
    design->destroy();
    design->setTechnology(Technology::Type(project.designState.technology));
    design->resume(project.filterDesign, project.measurement);
    design->setSavedData(project.designState);
  } catch (BrelResult::Code code) {
    result.code = code;
  }
  // failed only marks the measurement step; the design step reports through code.
  result.failed = false;

  // QML is bound to the session: its state and shelves change on the GUI thread.
  controller->runOnGuiThreadAndWait([&] {
    SessionInfoBase &session = SessionInfo();
    session.applyState(std::move(*project.sessionState));
    // Set after applyState, so the calibration soundscape is this UUID whatever the restored state
    // holds.
    session.setCalibrationSoundscapeUuid(uuid);
    const SoundscapeData *soundscape = AccountData::instance()->findSoundscape(uuid);
    const auto &channels = session.getChannels();
    // Shelves are stored per input but set per group; when several channels share a group, the
    // last channel's values win.
    for (size_t channel = 0; channel < channels.size(); ++channel) {
      const int input = channels[channel].inputIndex;
      if (input < 0)
        continue;
      // Without a soundscape record both shelves are 0 dB; a NaN value leaves the group's shelf as
      // the restored state had it.
      const float bass =
          soundscape ? soundscape->inputValue(input, SoundscapeInputDataKey::bassShelf) : 0.0f;
      const float treble =
          soundscape ? soundscape->inputValue(input, SoundscapeInputDataKey::trebleShelf) : 0.0f;
      const int group = session.groupForChannel(int(channel));
      if (!std::isnan(bass))
        session.setBassShelf(group, bass);
      if (!std::isnan(treble))
        session.setTrebleShelf(group, treble);
    }
  });

  // The result is added only after the session is restored, so the watcher never sees success
  // before the GUI state is in place.
  promise.addResult(result);
  promise.setProgressValue(100);
}

} // namespace

SoundscapeControlDesktop *SoundscapeControlDesktop::instance() {
  // Never deleted: pool jobs and QML may still reach it while the program ends.
  static SoundscapeControlDesktop *control = new SoundscapeControlDesktop;
  return control;
}

QObject *SoundscapeControlDesktop::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}

SoundscapeControlDesktop::SoundscapeControlDesktop() {
  // The start arrives queued: a cancel may already have ended the run.
  connect(&preparationWatcher, &QFutureWatcherBase::started, this, [this] {
    if (!preparationWatcher.isCanceled())
      setStatus(SoundscapeControlStatus::Running);
  });
  // A cancel before the job finishes drops the run to Idle at once.
  connect(&preparationWatcher, &QFutureWatcherBase::canceled, this, [this] {
    if (status_ != SoundscapeControlStatus::Idle)
      setStatus(SoundscapeControlStatus::Idle);
  });
  connect(&preparationWatcher, &QFutureWatcherBase::progressValueChanged, this,
          &SoundscapeControlDesktop::preparationProgress);
  connect(&preparationWatcher, &QFutureWatcherBase::finished, this,
          &SoundscapeControlDesktop::preparationJobFinished);
}

void SoundscapeControlDesktop::setProgress(float value) {
  if (progress_ == value)
    return;
  progress_ = value;
  emit progressChanged(value);
}

void SoundscapeControlDesktop::setTask(Task value) {
  if (task_ == value)
    return;
  task_ = value;
  emit taskChanged(value);
}

void SoundscapeControlDesktop::setStatus(Status value) {
  if (status_ == value)
    return;
  status_ = value;
  emit statusChanged(value);
}

// Loads with the calibrate context.
void SoundscapeControlDesktop::calibrateSoundscape(const QString &uuid) {
  loadSoundscapeProject(uuid, contextCalibrate);
}

void SoundscapeControlDesktop::advancedEdit(const QString &uuid) {
  loadSoundscapeProject(uuid, contextAdvancedEdit);
}

// The UUID stays set in the session even when no desktop controller exists and nothing is loaded.
void SoundscapeControlDesktop::loadSoundscapeProject(const QString &uuid, int context) {
  SessionInfo().setCalibrationSoundscapeUuid(uuid);
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  const QFileInfo file = AccountData::instance()->soundscapeProjectFile(uuid);
  controller->loadProject(file.absoluteFilePath(), false, false, context);
}

void SoundscapeControlDesktop::duplicateSoundscape(const QString &uuid) {
  AccountData *account = AccountData::instance();
  const QString copy = account->duplicateSoundscape(uuid);
  // An empty UUID means no copy was made; nothing is activated or exported.
  if (copy.isEmpty())
    return;
  account->activateSoundscape(copy);
  // Calibration is checked on the source, and the copy is what gets exported.
  if (account->isSoundscapeCalibrated(uuid))
    exportSoundscape(copy);
}

void SoundscapeControlDesktop::removeSoundscapeFromDevice(const QString &uuid) {
  AccountData::instance()->removeSoundscapeFromDevice(uuid);
}

void SoundscapeControlDesktop::exportSoundscape(const QString &uuid) {
  // A second call while a run is going is ignored, whether the job is still on the pool or the
  // handler is exporting.
  if (preparationWatcher.isRunning() || status_ == SoundscapeControlStatus::Running)
    return;
  setProgress(0);
  setTask(SoundscapeControlTask::Export);
  setStatus(SoundscapeControlStatus::Running);
  // Both flags start cleared for each run; the handler callbacks and
  // startCalibrationSoundscapeExport set them again.
  transmitting = false;
  exportStarted = false;
  // prepareSoundscape, the retry handler and startCalibrationSoundscapeExport all read this UUID
  // back from the session.
  SessionInfo().setCalibrationSoundscapeUuid(uuid);
  // Shared so the pool lambda keeps the promise alive after this method returns; it is started
  // before the watcher gets its future.
  auto promise = std::make_shared<QPromise<JobResult>>();
  promise->start();
  preparationWatcher.setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise] {
    // Any exception ends the job without a result, and finish() runs in every case so the watcher
    // always emits finished.
    try {
      prepareSoundscape(*promise);
    } catch (const std::exception &error) {
      LOG_WARNING("Soundscape preparation failed: " << error.what());
    } catch (...) {
      LOG_WARNING("Soundscape preparation failed");
    }
    promise->finish();
  });
}

void SoundscapeControlDesktop::preparationProgress(int value) {
  // With value 50 and maximum 100 the bar shows 0.1 × 0.5 = 0.05; before the range is set the
  // maximum is 0 and the value is ignored.
  const int maximum = preparationWatcher.progressMaximum();
  if (maximum > 0)
    setProgress(preparationShare * float(value) / float(maximum));
}

void SoundscapeControlDesktop::preparationJobFinished() {
  if (preparationWatcher.isCanceled()) {
    setStatus(SoundscapeControlStatus::Idle);
    return;
  }
  // Only an export goes on to the filter slot.
  if (task_ != SoundscapeControlTask::Export)
    return;
  // The retry reads the UUID when it is clicked and starts the whole export again, preparation
  // included.
  const auto retry = [this] { exportSoundscape(SessionInfo().getCalibrationSoundscapeUuid()); };
  if (preparationWatcher.future().resultCount() == 0) {
    // Nothing could be restored: the run ends and the user may try again.
    showFilterExportErrorDialogue(GenericError::RuntimeError, retry);
    setStatus(SoundscapeControlStatus::Idle);
    return;
  }
  // result() is the first result the job added.
  const JobResult result = preparationWatcher.result();
  if (result.isFailure()) {
    showFilterExportErrorDialogue(result.code, retry);
    setStatus(SoundscapeControlStatus::Idle);
    return;
  }
  startCalibrationSoundscapeExport();
}

void SoundscapeControlDesktop::startCalibrationSoundscapeExport() {
  const QString uuid = SessionInfo().getCalibrationSoundscapeUuid();
  AccountData *account = AccountData::instance();
  const SoundscapeData *soundscape = account->findSoundscape(uuid);
  // The slot is -1 when the record is missing or invalid, or when filterSlotForSoundscape gives a
  // negative value.
  const int slot =
      soundscape != nullptr && soundscape->isValid() ? account->filterSlotForSoundscape(uuid) : -1;
  if (slot < 0) {
    // No folder to export from or no free slot: the run ends with the error
    // dialogue instead of waiting for a cancel.
    LOG_WARNING("Soundscape cannot be exported into a filter slot: " << uuid.toStdString());
    showFilterExportErrorDialogue(GenericError::RuntimeError);
    setStatus(SoundscapeControlStatus::Idle);
    return;
  }
  // Set before startExport, so a cancel that arrives before the transmission starts still clears
  // the session's export flag.
  exportStarted = true;
  startExport(slot, soundscape->value(SoundscapeDataKey::name).toString(), QString());
}

void SoundscapeControlDesktop::showFilterExportErrorDialogue(int code,
                                                             std::function<void()> retry) {
  // When this object does not own the export, the call changes nothing, status included.
  if (!isExportOwner())
    return;
  // The run counts as ended while the dialogue is open, whichever button is chosen.
  setStatus(SoundscapeControlStatus::Idle);
  AppControllerDesktop *controller = desktopController();
  if (controller == nullptr)
    return;
  // With no retry given, the retry resumes after preparation: the bar restarts at 0.1 and only the
  // handler's export is run again.
  if (!retry)
    retry = [this] {
      // The handler only goes on while this object owns the export again.
      setProgress(preparationShare);
      setStatus(SoundscapeControlStatus::Running);
      transmitting = false;
      exportStarted = true;
      restartExport();
    };
  AppControllerBase::Buttons buttons;
  buttons[QStringLiteral("retry")] = std::move(retry);
  // This choice opens the soundscape's project in the filter-design page instead.
  buttons[QStringLiteral("advancedEditing")] = [this] {
    advancedEdit(SessionInfo().getCalibrationSoundscapeUuid());
  };
  controller->showDialogue(MessageId::Soundscape_apply_changes_export,
                           {{QStringLiteral("errorcode"), code}}, buttons, -1);
}

void SoundscapeControlDesktop::cancelCurrentTask() {
  // Nothing to stop when no task is set, or when the run is already stopping or has ended.
  if (task_ == SoundscapeControlTask::None || status_ == SoundscapeControlStatus::Stopping ||
      status_ == SoundscapeControlStatus::Idle)
    return;
  setStatus(SoundscapeControlStatus::Stopping);
  // A job still on the pool is cancelled; the watcher's canceled and finished signals then set
  // Idle.
  if (preparationWatcher.isRunning())
    preparationWatcher.cancel();
  if (task_ != SoundscapeControlTask::Export)
    return;
  // While transmitting, the cancel goes to cancelExport through runAsync, and the status stays
  // Stopping until exportCancelled or a failure ends the run.
  if (transmitting) {
    runAsync([this] { cancelExport(); });
    return;
  }
  // The handler stops reacting once this object no longer owns the export,
  // so the session's export flag is cleared here.
  if (exportStarted)
    SessionInfo().setIsExporting(false);
  exportStarted = false;
  setStatus(SoundscapeControlStatus::Idle);
}

bool SoundscapeControlDesktop::validSoundscapeProject(const QUrl &url) {
  if (!url.isLocalFile())
    return false;
  // Only an existing local file whose project reads without error and names the connected device
  // passes.
  const QFileInfo file(url.toLocalFile());
  if (!file.exists())
    return false;
  const ProjectFileData project = AppControllerBase::loadProjectFileData(file);
  if (project.error)
    return false;
  const brel::Device *device = brel::Device::instance();
  if (project.deviceUuid != device->uuid())
    return false;
  // A project that stores no device configuration is accepted; one that stores a configuration
  // must match the device's.
  return !project.deviceConfiguration || *project.deviceConfiguration == device->configuration();
}

void SoundscapeControlDesktop::importProjectToSoundscape(const QString &uuid, const QUrl &url) {
  if (!url.isLocalFile())
    return;
  const QFileInfo destination = AccountData::instance()->soundscapeProjectFile(uuid);
  // Nothing is copied when the soundscape has no project path or already has a project file.
  if (destination.filePath().isEmpty() || destination.exists())
    return;
  QFile::copy(url.toLocalFile(), destination.absoluteFilePath());
}

bool SoundscapeControlDesktop::isExportOwner() {
  // Ownership needs homeview mode, the export task and a run that is running or stopping;
  // callbacks outside that are ignored by the dialogue path.
  return SessionInfo().isHomeviewModeActive() &&
         (status_ == SoundscapeControlStatus::Running ||
          status_ == SoundscapeControlStatus::Stopping) &&
         task_ == SoundscapeControlTask::Export;
}

void SoundscapeControlDesktop::filterExportInitializationFailed(BrelResult::Code code) {
  showFilterExportErrorDialogue(code);
}

// Nothing to do when postprocessing starts.
void SoundscapeControlDesktop::postprocessStarted() {}

void SoundscapeControlDesktop::postprocessFailed(BrelResult::Code code) {
  showFilterExportErrorDialogue(code);
}

void SoundscapeControlDesktop::transmissionStarted() {
  transmitting = true;
}

void SoundscapeControlDesktop::transmissionCompleted() {
  transmitting = false;
  exportStarted = false;
  // A finished transmission fills the bar to 1.
  setProgress(1);
  setStatus(SoundscapeControlStatus::Succeeded);
}

void SoundscapeControlDesktop::transmissionFailed(BrelResult::Code code) {
  transmitting = false;
  // The flags are cleared before the dialogue; the default retry sets exportStarted again.
  exportStarted = false;
  showFilterExportErrorDialogue(code);
}

void SoundscapeControlDesktop::activateFilterFailed(BrelResult::Code code) {
  showFilterExportErrorDialogue(code);
}

// Ends the run whether or not this object still owns the export.
void SoundscapeControlDesktop::exportCancelled() {
  transmitting = false;
  exportStarted = false;
  setProgress(0);
  setStatus(SoundscapeControlStatus::Idle);
}

// A fraction of 0.5 shows 0.9 × 0.5 + 0.1 = 0.55, and 1 shows the full bar.
void SoundscapeControlDesktop::exportProgress(double fraction) {
  setProgress(float(0.9 * fraction + preparationShare));
}
