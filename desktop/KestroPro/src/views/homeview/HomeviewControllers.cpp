// The home-view page controllers: each connects its page's signals here; the
// slots' work lands with the home-view issues.
#include "AddNewRoomDesktop.h"
#include "EnvironmentDesktop.h"
#include "HomeviewDesktop.h"
#include "SoundscapeEditorDesktop.h"

void AddNewRoomDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(searchDevices()), SLOT(searchDevices())},
                            {SIGNAL(createRoom(QString, QString, QString, QString)),
                             SLOT(createRoom(QString, QString, QString, QString))}});
}

void AddNewRoomDesktop::foundADevice(const upnp::Device &, bool) {}

void AddNewRoomDesktop::searchDevices() {}

void AddNewRoomDesktop::createRoom(QString, QString, QString, QString) {}

void EnvironmentDesktop::pageAttached(QObject *page) {
  connectPageSignals(
      page, {{SIGNAL(roomDeletionRequested(QString)), SLOT(roomDeletionRequested(QString))}});
}

void EnvironmentDesktop::roomDeletionRequested(QString) {}

void HomeviewDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(soundscapeDeletionRequested(QString)),
                             SLOT(soundscapeDeletionRequested(QString))}});
}

void HomeviewDesktop::foundADevice(const upnp::Device &, bool) {}

void HomeviewDesktop::soundscapeDeletionRequested(QString) {}

void SoundscapeEditorDesktop::pageAttached(QObject *page) {
  connectPageSignals(
      page,
      {{SIGNAL(bassSlider(QVariant, qreal)), SLOT(bassSliderChanged(QVariant, double))},
       {SIGNAL(trebleSlider(QVariant, qreal)), SLOT(trebleSliderChanged(QVariant, double))},
       {SIGNAL(soundscapeDeletionRequested(QString)), SLOT(soundscapeDeletionRequested(QString))},
       {SIGNAL(updateTargetPlot(qreal, qreal)), SLOT(updateTargetPlot(double, double))}});
}

void SoundscapeEditorDesktop::bassSliderChanged(QVariant, double) {}

void SoundscapeEditorDesktop::trebleSliderChanged(QVariant, double) {}

void SoundscapeEditorDesktop::soundscapeDeletionRequested(QString) {}

void SoundscapeEditorDesktop::updateTargetPlot(double, double) {}
