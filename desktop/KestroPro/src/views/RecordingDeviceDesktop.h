#pragma once

#include "core/app/AppTypes.h"
#include "core/app/LoadResult.h"
#include "core/app/RecordingDevices.h"
#include "framework/PresenterDesktop.h"
#include "wrappers/recording/Tapwell.h"

#include <QMetaObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class GraphHandle;

// Controller of the page "RecordingDevice": lists what can record (the
// device's microphone, local inputs, network endpoints) with their channel
// and calibration, and applies the user's choice only on proceed.
class RecordingDeviceDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  RecordingDeviceDesktop();
  ~RecordingDeviceDesktop() override;

  QString pageId() const override { return QStringLiteral("RecordingDevice"); }
  void activated() override;
  void deactivated() override;
  void pageAttached(QObject *page) override;
  void refreshPage() override;

  // The record is empty; reading it (a project load) shows the session again.
  void deserialize(QDataStream &stream, int storedVersion) override;

  // What proceeding would do, also written to the page.
  RecDevChangeType::Type updateChangeState();
  // Rebuilds the page from the device, the local inputs and the endpoints.
  void populatePage();

  bool loadedProjectWithoutRecordingDevice() const { return loadedProjectWithoutRecordingDevice_; }

private slots:
  void setCaliFileFolderPath(QString caliFilePath);
  void zazadivTapwell();
  void useCalibrationFile(QString device, QString file);
  void discardCalibrationFile(QString device);
  void useNoCalibration(QString device);
  void selectionChanged(QString deviceName);
  void deviceChannelChanged(QString deviceName, int channel);
  void undoChanges();
  void rescanDevices();
  void networkDevicesChanged();
  void handleLoadedProject(LoadResult result, QString importFileUrl);

private:
  void addNetworkMic(const NetworkRecordingDevice &entry);
  GraphHandle *plotGraphFor(const QString &name);
  void showDeviceCalibration(const QString &name);
  void showNoCalibration(const QString &name);
  void showCalibrationFile(const QString &name, const QString &file,
                           const std::optional<RecordingDeviceSelection> &curve);
  void showProjectCalibration();
  // The calibration shown for a device, by its calibration type.
  void showStoredCalibration(const QString &name, bool hasOwnCalibration);
  // The device reports a calibration of its own: the connected device's
  // microphone, or a network endpoint with a curve.
  bool hasOwnCalibration(const QString &name) const;
  QString selectedName() const;
  void setPageProperty(const char *name, const QVariant &value);

  std::unique_ptr<recording::CallbackToken> deviceListToken;
  std::map<QString, NetworkRecordingDevice> networkMics;
  bool loadedProjectWithoutRecordingDevice_ = false;
  QMetaObject::Connection networkListConnection;
};
