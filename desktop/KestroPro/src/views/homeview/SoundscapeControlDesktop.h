#pragma once

#include "core/account/SoundscapeControlTypes.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

// Runs the soundscape jobs the home views start; QML reads it as the
// singleton SoundscapeControl.
class SoundscapeControlDesktop : public QObject {
  Q_OBJECT
public:
  using Task = SoundscapeControlTask::Type;
  using Status = SoundscapeControlStatus::Type;
  Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
  Q_PROPERTY(Task task READ task NOTIFY taskChanged)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

  // The one process-wide instance, made on first use.
  static SoundscapeControlDesktop *instance();
  // The provider of the QML singleton: the instance, owned by the program.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

  float progress() const { return progress_; }
  Task task() const { return task_; }
  Status status() const { return status_; }

  // The jobs' work lands with the soundscape-control issue.
  Q_INVOKABLE void calibrateSoundscape(const QString &uuid);
  Q_INVOKABLE void duplicateSoundscape(const QString &uuid);
  Q_INVOKABLE void removeSoundscapeFromDevice(const QString &uuid);
  Q_INVOKABLE void advancedEdit(const QString &uuid);
  Q_INVOKABLE void exportSoundscape(const QString &uuid);
  Q_INVOKABLE void cancelCurrentTask();
  Q_INVOKABLE bool validSoundscapeProject(const QUrl &url);
  Q_INVOKABLE void importProjectToSoundscape(const QString &uuid, const QUrl &url);

signals:
  void progressChanged(float value);
  void taskChanged(Task value);
  void statusChanged(Status value);

private slots:
  void startCalibrationSoundscapeExport();
  void preparationProgress(int progress);
  void preparationJobFinished();

private:
  SoundscapeControlDesktop() = default;

  float progress_ = 0;
  Task task_ = SoundscapeControlTask::None;
  Status status_ = SoundscapeControlStatus::Idle;
};
