// Project files: the writer, the background load that checks a project
// against the connected device and applies it, and the rollback when applying
// fails.
#include "AppControlBase.h"
#include "ProjectFileData.h"

#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QBuffer>
#include <QFileInfo>

#include <utility>

namespace {

// Absent texts are written empty, never as Qt's null string.
QString presentText(const QString &text) {
  // Null and empty both go out as an empty string, so the reader never meets the all-ones null
  // length.
  return text.isNull() ? QStringLiteral("") : text;
}

// Major.minor.patch only, e.g. 3.4.2, for the notification texts.
QString versionText(const version::Version &v) {
  return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch);
}

// A copy of a blob that owns its bytes, unaffected by what later happens to
// the engine object it came from.
template <typename Blob> std::shared_ptr<Blob> ownedCopy(const std::shared_ptr<Blob> &blob) {
  // When there is nothing to copy the result is null, which callers take as no blob.
  if (!holdsData(blob))
    return nullptr;
  auto copy = std::make_shared<Blob>(nullptr, 0);
  // The bytes go into the copy's own array and data is pointed at it. The copy therefore stays
  // valid after the engine replaces or frees its buffer.
  copy->bytes = QByteArray(blob->data, blob->size);
  copy->data = copy->bytes.constData();
  copy->size = copy->bytes.size();
  return copy;
}

// The presence flag, then the blob when there is one.
void writeBlobField(QDataStream &stream, const std::shared_ptr<brel::SerialisedObject> &blob) {
  // The flag uses the same test as the write below, so the reader's flag always matches whether a
  // blob follows.
  stream << holdsData(blob);
  if (holdsData(blob))
    stream << *blob;
}

} // namespace

// ---- Writing ----

int AppControllerBase::writeProject(QDataStream &stream, const QString &name) {
  // Plot pages push their data into the cache first, and the call waits. The cache written at the
  // end is therefore current.
  runOnGuiThreadAndWait([this] { emit saveToPlotDataCache(); });
  brel::Device *device = brel::Device::instance();
  brel::Measurement *measurement = brel::Measurement::instance();
  brel::FilterDesign *design = brel::FilterDesign::instance();
  try {
    // Written in the order decodeProjectFile reads it: format, name, program name, cloud session
    // uuid, device uuid.
    stream << qint32(projectFormatVersion) << presentText(name) << presentText(appDisplayName())
           << presentText(tq::System::instance()->sessionUuid()) << presentText(device->uuid());
    // While a measurement exists the recording device in use is saved; otherwise the one the
    // loaded project named is saved.
    const RecordingDeviceSelection recording =
        measurement->isCreated() ? activeRecordingDevice_ : projectRecordingDevice_;
    stream << presentText(recording.deviceName) << presentText(recording.calibrationFile)
           << qint32(recording.channel);

    // A blob is written only when the engine object holds one. The presence flags let the reader
    // tell what follows.
    writeBlobField(stream, measurement->hasDevice() ? measurement->serialisedData() : nullptr);
    writeBlobField(stream, design->isInitialised() ? design->serialisedData() : nullptr);

    // Follows decodeBody's order: software version, configuration, speaker count, manufacturer,
    // model, then the volume, measurement and design state.
    stream << presentText(SessionInfo().softwareVersion()) << presentText(device->configuration())
           << qint32(device->numSpeakers()) << presentText(device->manufacturer())
           << presentText(device->model());
    device->getVolumeControlInfo().write(stream);
    measurement->getSavedData().write(stream);
    design->savedData().write(stream);
    // The session, the cache and the pages belong to the GUI thread.
    runOnGuiThreadAndWait([this, &stream] {
      SessionInfo().saveState(stream);
      PlotDataCache::instance()->write(stream);
      saveAppSpecificState(stream);
    });
  } catch (BrelResult::Code code) {
    // Engine and serialisation failures return their own code; the callback in saveState then
    // reports failure.
    return code;
  } catch (SerialisationError::Code code) {
    return code;
  }
  // A stream that failed without throwing reports WriteFailed.
  return stream.status() == QDataStream::Ok ? 0 : int(SerialisationError::WriteFailed);
}

int AppControllerBase::saveState(const QString &path, const QString &name, bool markSaved) {
  int result = 0;
  // The callback returns true only for code 0. result keeps the writer's code itself, so it can be
  // returned in place of a generic failure.
  const bool committed = writeBinaryFile(path, [this, &name, &result](QDataStream &stream) {
    result = writeProject(stream, name);
    return result == 0;
  });
  std::function<void()> action;
  {
    std::lock_guard lock(postSaveMutex_);
    // The pending action is taken and cleared on every save. A failed save therefore discards it
    // rather than leaving it for a later save.
    action = std::exchange(postSaveAction_, {});
  }
  // The writer's own code takes precedence over the generic WriteFailed.
  if (result != 0)
    return result;
  if (!committed)
    return SerialisationError::WriteFailed;
  if (markSaved)
    runOnGuiThreadAndWait([] { SessionInfo().setUnsavedWork(false); });
  // The action runs only after a save that fully succeeded.
  if (action)
    runOnMainThread(std::move(action));
  return 0;
}

void AppControllerBase::setPostSaveAction(std::function<void()> action) {
  // A later call replaces an action that has not yet been taken.
  std::lock_guard lock(postSaveMutex_);
  postSaveAction_ = std::move(action);
}

// ---- Reading ----

ProjectFileData AppControllerBase::loadProjectFileData(QDataStream &stream) {
  return decodeProjectFile(stream, appDisplayName());
}

ProjectFileData AppControllerBase::loadProjectFileData(const QFileInfo &file) {
  ProjectFileData pfd;
  // Without a controller, the file is compared against a fixed default program name.
  const QString appName =
      hasAppControlBase() ? AppControlBase()->appDisplayName() : QStringLiteral("Kestro Desktop");
  readBinaryFile(file.absoluteFilePath(), [&pfd, &appName](QDataStream &stream) {
    pfd = decodeProjectFile(stream, appName);
  });
  return pfd;
}

void AppControllerBase::loadState(const QString &path, bool ignoreConfigurationMismatch) {
  // Held for the whole load: shutdown waits for it, and a load is not started
  // once shutdown has begun.
  std::shared_ptr<TaskGuard> guard = acquireTaskGuard();
  if (!guard) {
    LOG_WARNING("Not loading " << path.toStdString() << ": the program is closing");
    return;
  }
  // loadStateImplementation reads the path back from projectFile_ rather than taking it as an
  // argument.
  projectFile_.setFileName(path);
  // The guard is captured by value, so it is held until the background task ends.
  runAsync([this, path, ignoreConfigurationMismatch, guard] {
    // The reader ends every load it runs with its own loadProjectFinished.
    bool reported = false;
    // reported is set only when loadStateImplementation returns normally, and every normal return
    // has already emitted its own result. A generic ReadFailed goes out only when readBinaryFile
    // reports failure and nothing was reported.
    bool read = false;
    try {
      read = readBinaryFile(path, [&](QDataStream &stream) {
        loadStateImplementation(stream, ignoreConfigurationMismatch);
        reported = true;
      });
    } catch (const std::exception &error) {
      LOG_ERROR("Loading " << path.toStdString() << " failed: " << error.what());
    } catch (...) {
      LOG_ERROR("Loading " << path.toStdString() << " failed");
    }
    // One message per load.
    if (!read && !reported)
      emit loadProjectFinished({SerialisationError::ReadFailed, 0, {}}, path);
  });
}

namespace {

// What a failed load puts back.
struct Snapshot {
  // The active, selected and project recording devices are each put back separately on rollback.
  RecordingDeviceSelection active;
  RecordingDeviceSelection selected;
  RecordingDeviceSelection project;
  // Owned copies, not the engine's live blobs.
  std::shared_ptr<brel::SerialisedMeasurement> measurement;
  std::shared_ptr<brel::SerialisedFilterDesign> design;
  Technology::Type technology = Technology::Kestro;
  brel::Measurement::SavedData measurementState;
  // Session and page state written with the project stream's version, and read back with that same
  // version on rollback.
  QByteArray session;
  QByteArray pages;
};

} // namespace

void AppControllerBase::loadStateImplementation(QDataStream &stream,
                                                bool ignoreConfigurationMismatch) {
  const QString path = projectFile_.fileName();
  // Every outcome goes out as one loadProjectFinished carrying the result code, the rollback's
  // code (0 when there was no failing rollback) and message arguments.
  const auto finish = [this, &path](int code, int rollbackCode, const QVariantList &arguments) {
    emit loadProjectFinished({code, rollbackCode, arguments}, path);
  };
  brel::Device *device = brel::Device::instance();
  brel::Measurement *measurement = brel::Measurement::instance();
  brel::FilterDesign *design = brel::FilterDesign::instance();

  // Running engine work is stopped before the objects are read for the snapshot or replaced.
  measurement->cancel(false);
  design->cancel(false);
  ProjectFileData pfd = loadProjectFileData(stream);
  // A decoding error ends the load before anything changes. A platform mismatch passes the other
  // program's name as the argument.
  if (pfd.error) {
    finish(*pfd.error, 0,
           *pfd.error == SerialisationError::PlatformMismatch ? QVariantList{pfd.appName}
                                                              : QVariantList{});
    return;
  }
  // For another program's project the pages are refreshed instead of being read from the stream.
  const bool otherApplication = pfd.appName != appDisplayName();
  // A design saved under another cloud session is treated as stale.
  bool designStale = pfd.sessionUuid != tq::System::instance()->sessionUuid();
  const version::Version currentVersion = version::programVersion();
  bool sessionStateApplied = true;

  // A project saved by a newer version still loads; the user only gets a dialogue.
  if (currentVersion < pfd.savedVersion)
    dispatchNotification(MessageId::Older_current_version,
                         {{QStringLiteral("name"), path},
                          {QStringLiteral("savedversion"), versionText(pfd.savedVersion)},
                          {QStringLiteral("currentversion"), versionText(currentVersion)}},
                         Dialogue, -1, {});

  // The caller can waive the configuration check, but not the speaker-count or manufacturer and
  // model checks.
  if (!ignoreConfigurationMismatch && pfd.deviceConfiguration &&
      *pfd.deviceConfiguration != device->configuration()) {
    finish(SerialisationError::DeviceConfigurationMismatch, 0, {*pfd.deviceConfiguration});
    return;
  }
  // A count of 0, as from an old file with no speaker names, skips this check.
  if (pfd.speakerCount != 0 && pfd.speakerCount != device->numSpeakers()) {
    finish(SerialisationError::DeviceConfigurationMismatch, 0, {uint(pfd.speakerCount)});
    return;
  }
  // Manufacturer and model are each compared only when the project has them, so files before
  // format 6 pass.
  if ((!pfd.manufacturer.isEmpty() && pfd.manufacturer != device->manufacturer()) ||
      (!pfd.model.isEmpty() && pfd.model != device->model())) {
    finish(SerialisationError::DeviceManufacturerModelMismatch, 0,
           {pfd.manufacturer + QStringLiteral(", ") + pfd.model});
    return;
  }

  // Taken before anything changes; a snapshot that cannot be taken ends the
  // load with nothing changed.
  Snapshot snapshot;
  try {
    snapshot.measurement = ownedCopy(measurement->serialisedData());
    if (design->isInitialised())
      snapshot.design = ownedCopy(design->serialisedData());
  } catch (BrelResult::Code code) {
    finish(code, 0, {});
    return;
  }
  // Technology and measurement data are read outside the try, so they are taken only once both
  // blob copies exist.
  snapshot.technology = design->technology();
  snapshot.measurementState = measurement->getSavedData();
  // Controller fields and the session are read on the GUI thread, which owns them. The stream
  // version is copied so the snapshot can be read back with the same encoding.
  runOnGuiThreadAndWait([this, &snapshot, &pfd, version = stream.version()] {
    snapshot.active = activeRecordingDevice_;
    snapshot.selected = selectedRecordingDevice_;
    snapshot.project = projectRecordingDevice_;
    QDataStream session(&snapshot.session, QIODevice::WriteOnly);
    session.setVersion(version);
    SessionInfo().saveState(session);
    QDataStream pages(&snapshot.pages, QIODevice::WriteOnly);
    pages.setVersion(version);
    saveAppSpecificState(pages);
    // Only now, so that a project refused above leaves the choice alone.
    if (pfd.recordingDevice)
      selectedRecordingDevice_ = *pfd.recordingDevice;
  });

  // The project's measurement blob is handed to the engine before applyProject, with updateData
  // called on it first.
  if (pfd.measurement) {
    pfd.measurement->updateData();
    measurement->setSerialisedData(pfd.measurement);
  }

  int result = 0;
  // The four code types below are kept as the result, and any nonzero result leads to the
  // rollback.
  try {
    applyProject(pfd, stream, designStale, sessionStateApplied, otherApplication);
  } catch (BrelResult::Code code) {
    result = code;
  } catch (SerialisationError::Code code) {
    result = code;
  } catch (FilterDesignError::Code code) {
    result = code;
  } catch (DeviceError::Error code) {
    result = code;
  }
  // A stream that failed without throwing also counts as failure, e.g. page state read past the
  // end.
  if (result == 0 && stream.status() != QDataStream::Ok)
    result = SerialisationError::ReadFailed;

  if (result == 0) {
    // A different device uuid still loads. A matching or unrecorded model gives a notification; a
    // different model gives a dialogue naming both.
    if (device->uuid() != pfd.deviceUuid) {
      if (pfd.model.isEmpty() || device->model() == pfd.model)
        dispatchMessage(MessageId::Warn_different_device_uuid, Notification, -1);
      else
        dispatchNotification(MessageId::Model_mismatch,
                             {{QStringLiteral("device"), device->model()},
                              {QStringLiteral("originaldevice"), pfd.model}},
                             Dialogue, -1, {});
    }
    // The result is reported first; the project's name and absolute path are then recorded in the
    // session.
    finish(0, 0, {});
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    runOnGuiThreadAndWait(
        [&pfd, &absolutePath] { SessionInfo().setCurrentProjectInfo(pfd.name, absolutePath); });
    return;
  }

  LOG_WARNING("Applying project " << path.toStdString() << " failed with " << result
                                  << ", restoring the previous state");
  // The rollback runs in order: recording device and measurement, measurement data, design, then
  // the GUI-side state.
  try {
    // When there was no measurement before the load, whatever the project created is destroyed.
    if (snapshot.measurement) {
      runOnGuiThreadAndWait([this, &snapshot] { selectRecordingDevice(snapshot.active); });
      measurement->resume(*snapshot.measurement);
    } else {
      measurement->destroy();
    }
    // A null snapshot blob is set as well, clearing the project's blob from the engine.
    measurement->setSerialisedData(snapshot.measurement);
    measurement->setSavedData(snapshot.measurementState);
    // The design's technology is set before it is resumed against the restored measurement blob.
    if (snapshot.design) {
      design->setTechnology(snapshot.technology);
      design->resume(snapshot.design, snapshot.measurement);
    } else {
      design->destroy();
    }
    // The session and pages are read back from the snapshot bytes with the version they were
    // written in.
    runOnGuiThreadAndWait([this, &snapshot, version = stream.version()] {
      selectedRecordingDevice_ = snapshot.selected;
      projectRecordingDevice_ = snapshot.project;
      QDataStream session(&snapshot.session, QIODevice::ReadOnly);
      session.setVersion(version);
      SessionInfo().applyState(SessionInfoBase::readState(session));
      QDataStream pages(&snapshot.pages, QIODevice::ReadOnly);
      pages.setVersion(version);
      loadAppSpecificState(pages);
    });
  } catch (BrelResult::Code code) {
    // A rollback that fails reports both codes: the apply failure and the rollback's own.
    finish(result, code, {});
    return;
  } catch (TamselZazadivResult::Code code) {
    finish(result, code, {});
    return;
  } catch (SerialisationError::Code code) {
    finish(result, code, {});
    return;
  }
  // A rollback that completes reports only the apply failure.
  finish(result, 0, {});
}

// designStale and sessionStateApplied are in-out flags. designStale becomes true whenever the
// project's design cannot be restored.
void AppControllerBase::applyProject(ProjectFileData &pfd, QDataStream &stream, bool &designStale,
                                     bool &sessionStateApplied, bool otherApplication) {
  brel::Device *device = brel::Device::instance();
  brel::Measurement *measurement = brel::Measurement::instance();
  brel::FilterDesign *design = brel::FilterDesign::instance();
  // Presence means a blob with bytes, not only a non-null pointer.
  const bool hasMeasurement = holdsData(pfd.measurement);
  const bool hasDesign = holdsData(pfd.filterDesign);
  // A copy, so a recording device that cannot be selected can mark the mic fraction unknown
  // without touching the project data.
  brel::SerialisableVolumeControlInfo volume = pfd.volumeControlInfo;
  bool reinitialiseDesign = false;

  // Sets the saved technology, then resumes the design unless it was saved before 3.4.2 or the
  // engine refuses it. Either case sets designStale instead of throwing, so a project from 3.4.1
  // always has its design made anew.
  const auto restoreDesign = [&] {
    design->setTechnology(Technology::Type(pfd.designState.technology));
    if (pfd.savedVersion < versionOf(3, 4, 2)) {
      LOG_INFO("Version mismatch, filter design will be cleared.");
      designStale = true;
      return;
    }
    try {
      design->resume(pfd.filterDesign, pfd.measurement);
    } catch (BrelResult::Code code) {
      LOG_WARNING("Error restoring filter design: " << int(code)
                                                    << ", filter design will be cleared.");
      designStale = true;
    }
  };

  // With a recording device in the project, the measurement can be resumed only after that device
  // is selected.
  if (pfd.recordingDevice) {
    // Engine objects the project lacks, or a stale design, are destroyed first.
    if (!pfd.measurement)
      measurement->destroy();
    if (!pfd.filterDesign || designStale)
      design->destroy();
    // A project without a measurement has none to restore: only its recording
    // device is applied.
    bool measurementPending = hasMeasurement;
    bool recordingDeviceFailed = true;
    // selectedRecordingDevice_ already holds the project's device, set during the snapshot step.
    const bool selected =
        runOnGuiThreadAndWait([this] { return selectRecordingDevice(selectedRecordingDevice_); });
    if (selected) {
      recordingDeviceFailed = false;
      if (hasMeasurement) {
        try {
          // measurementPending is cleared only once resume returns. A throw leaves it set, and it
          // is then reported as a measurement that could not be restored.
          measurement->resume(*pfd.measurement);
          measurementPending = false;
          // The resumed measurement's calibration curve replaces the selection's curve and is
          // applied to the device.
          const recording::MicCalibration curve = measurement->getMicCalibrationData();
          runOnGuiThreadAndWait([this, &curve] {
            selectedRecordingDevice_.frequencies = curve.frequencies;
            selectedRecordingDevice_.gains = curve.gains;
            applyMicCalibration(selectedRecordingDevice_.deviceName, &selectedRecordingDevice_);
          });
        } catch (BrelResult::Code) {
          // told below as a measurement that could not be restored
        }
      }
      if (hasDesign && !designStale)
        restoreDesign();
    } else {
      // A device that cannot be selected marks the mic fraction unknown (-1) in the volume copy.
      volume.micFraction = -1.0;
      measurementPending = true;
    }
    // For a measurement not restored: the endpoint is closed, the user is told which step failed,
    // the measurement is destroyed, and the project's device becomes the current selection.
    if (measurementPending) {
      runOnGuiThreadAndWait([this] { closeRecordingEndpoint(); });
      dispatchMessage(recordingDeviceFailed ? MessageId::Fail_restore_recdev
                                            : MessageId::Fail_restore_measurement,
                      Notification, -1);
      measurement->destroy();
      runOnGuiThreadAndWait([this] { projectRecordingDevice_ = selectedRecordingDevice_; });
      // The design can still be restored. Otherwise one is made later from the measurement, or a
      // fresh measurement is created when any mic or recording input exists.
      if (hasDesign && !designStale)
        restoreDesign();
      else if (hasMeasurement)
        reinitialiseDesign = true;
      else if (runOnGuiThreadAndWait([this, device] {
                 return device->numMics() >= 1 || !availableRecordingDevices().empty() ||
                        !networkRecordingDevices_.empty();
               }))
        measurement->createMeasurement();
    }
  } else {
    // Without a recording device each object is resumed or cleared directly. A resume failure here
    // is not caught, so it rolls the load back.
    if (hasMeasurement)
      measurement->resume(*pfd.measurement);
    else
      measurement->destroy();
    if (hasDesign)
      restoreDesign();
    else
      design->destroy();
  }

  bool volumeKnown = false;
  // Volume settings are applied only when they fit the device's configuration. A negative master
  // fraction counts as unknown and keeps sound disallowed.
  if (device->matchesConfiguration(volume)) {
    device->applyVolumeControlInfo(volume);
    volumeKnown = volume.masterFraction >= 0;
  } else {
    runOnGuiThreadAndWait([this] { volumeSettingsMismatch(); });
  }
  measurement->setSavedData(pfd.measurementState);
  // A design the file held but that could not be restored is made anew.
  if (hasDesign && designStale)
    reinitialiseDesign = true;
  if (pfd.sessionState)
    runOnGuiThreadAndWait([&pfd] { SessionInfo().applyState(std::move(*pfd.sessionState)); });
  // A design restored from the project is kept: making it anew would lose
  // the steps it had reached.
  if (!pfd.designState.phaseCorrFull && !design->isInitialised())
    reinitialiseDesign = true;
  // The technology follows the session's selected correction, which the session state applied just
  // above may have set.
  const Technology::Type technology = SessionInfo().getSelectedCorrection() == Correction::Veltra
                                          ? Technology::Veltra
                                          : Technology::Kestro;
  // When it differs from the saved design's technology no design is made, even if one was asked
  // for above.
  if (technology != pfd.designState.technology)
    reinitialiseDesign = false;
  // A new design needs measured data: without any there is nothing to make.
  else if (reinitialiseDesign && hasMeasurement)
    design->initialise(pfd.measurement, technology);
  // Sound is allowed only with a known master volume and a measurement in the session.
  if (volumeKnown && SessionInfo().hasMeasurement())
    runOnGuiThreadAndWait([] { SessionInfo().setAllowedToPlaySound(true); });
  if (!sessionStateApplied)
    design->setSavedData(pfd.designState);

  // The project's cache entries replace the process cache, and the pages reload from it. The page
  // state comes last in the file, so it is read after every other field; another program's project
  // refreshes the pages instead.
  runOnGuiThreadAndWait([this, &pfd, &stream, designStale, otherApplication] {
    if (pfd.plotDataCache)
      PlotDataCache::instance()->entries = std::move(pfd.plotDataCache->entries);
    emit loadFromPlotDataCache();
    SessionInfo().adaptToDevice(designStale);
    sessionStateLoaded();
    SessionInfo().refreshImpulseResponses(false);
    if (otherApplication)
      refreshAllPages();
    else
      loadAppSpecificState(stream);
    SessionInfo().setRecordingDeviceZazadived(isRecordingDeviceZazadived());
  });
}
