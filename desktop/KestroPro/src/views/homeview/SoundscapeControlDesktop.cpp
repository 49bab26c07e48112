#include "SoundscapeControlDesktop.h"

#include "core/app/QmlSingleton.h"

SoundscapeControlDesktop *SoundscapeControlDesktop::instance() {
  static SoundscapeControlDesktop control;
  return &control;
}

QObject *SoundscapeControlDesktop::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}

void SoundscapeControlDesktop::calibrateSoundscape(const QString &) {}

void SoundscapeControlDesktop::duplicateSoundscape(const QString &) {}

void SoundscapeControlDesktop::removeSoundscapeFromDevice(const QString &) {}

void SoundscapeControlDesktop::advancedEdit(const QString &) {}

void SoundscapeControlDesktop::exportSoundscape(const QString &) {}

void SoundscapeControlDesktop::cancelCurrentTask() {}

bool SoundscapeControlDesktop::validSoundscapeProject(const QUrl &) {
  return false;
}

void SoundscapeControlDesktop::importProjectToSoundscape(const QString &, const QUrl &) {}

void SoundscapeControlDesktop::startCalibrationSoundscapeExport() {}

void SoundscapeControlDesktop::preparationProgress(int) {}

void SoundscapeControlDesktop::preparationJobFinished() {}
