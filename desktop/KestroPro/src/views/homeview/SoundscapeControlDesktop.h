#pragma once

#include "core/account/SoundscapeControlTypes.h"
#include "views/FilterExportHandler.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QJSEngine;
class QQmlEngine;

// What the preparation of an export reports. The export fails when `failed`
// is set or `code` is not 0.
struct JobResult {
  // The job stopped early because the measurement could not be restored.
  bool failed = true;
  // The engine code of the failed restore step; 0 when it succeeded.
  int32_t code = 0;

  bool isFailure() const { return failed || code != 0; }
};

// Runs the soundscape jobs the home views start: calibrate, edit, export to a
// filter slot, duplicate, remove, import and check. QML reads it as the
// singleton SoundscapeControl. An export first restores the soundscape's
// project on the pool (the first tenth of the progress), then sends its
// filter into the device slot through the export handler.
class SoundscapeControlDesktop : public QObject, public FilterExportHandler {
  Q_OBJECT
public:
  using Task = SoundscapeControlTask::Type;
  using Status = SoundscapeControlStatus::Type;
  Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
  Q_PROPERTY(Task task READ task NOTIFY taskChanged)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

  // The one process-wide instance, made on first use and kept until exit.
  static SoundscapeControlDesktop *instance();
  // The provider of the QML singleton: the instance, owned by the program.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

  float progress() const { return progress_; }
  Task task() const { return task_; }
  Status status() const { return status_; }

  // Loads the soundscape's project into the measurement workflow.
  Q_INVOKABLE void calibrateSoundscape(const QString &uuid);
  // Makes and activates a copy; a calibrated source's copy is exported too.
  Q_INVOKABLE void duplicateSoundscape(const QString &uuid);
  Q_INVOKABLE void removeSoundscapeFromDevice(const QString &uuid);
  // Loads the soundscape's project into the filter-design page.
  Q_INVOKABLE void advancedEdit(const QString &uuid);
  // Restores the soundscape's project and sends its filter into a slot.
  Q_INVOKABLE void exportSoundscape(const QString &uuid);
  Q_INVOKABLE void cancelCurrentTask();
  // The local file reads as a project of the connected device.
  Q_INVOKABLE bool validSoundscapeProject(const QUrl &url);
  // Copies the local file in as the soundscape's project; an existing
  // project is never replaced.
  Q_INVOKABLE void importProjectToSoundscape(const QString &uuid, const QUrl &url);

  bool isExportOwner() override;
  void filterExportInitializationFailed(BrelResult::Code code) override;
  void postprocessStarted() override;
  void postprocessFailed(BrelResult::Code code) override;
  void transmissionStarted() override;
  void transmissionCompleted() override;
  void transmissionFailed(BrelResult::Code code) override;
  void activateFilterFailed(BrelResult::Code code) override;
  void exportCancelled() override;
  void exportProgress(double fraction) override;

signals:
  void progressChanged(float value);
  void taskChanged(Task value);
  void statusChanged(Status value);

private slots:
  void startCalibrationSoundscapeExport();
  void preparationProgress(int progress);
  void preparationJobFinished();

private:
  friend struct SoundscapeControlTestAccess;

  SoundscapeControlDesktop();

  void setProgress(float value);
  void setTask(Task value);
  void setStatus(Status value);
  // Ends the run as failed with the error dialogue, while this object owns the export.
  void showFilterExportErrorDialogue(int code, std::function<void()> retry = {});
  void loadSoundscapeProject(const QString &uuid, int context);

  float progress_ = 0;
  Task task_ = SoundscapeControlTask::None;
  Status status_ = SoundscapeControlStatus::Idle;
  QFutureWatcher<JobResult> preparationWatcher;
  bool transmitting = false;
  // The export handler was asked to start in this run.
  bool exportStarted = false;
};
