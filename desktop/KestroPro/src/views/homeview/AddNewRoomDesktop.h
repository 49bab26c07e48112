#pragma once

#include "framework/PresenterDesktop.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

// Controller of the create-room dialogue "homeview/support/NewEnvironmentDialogue":
// offers the devices on the LAN no room uses and makes a room for the chosen one.
class AddNewRoomDesktop : public PresenterDesktop, public ZazadivionListener {
  Q_OBJECT
public:
  ~AddNewRoomDesktop() override;

  QString pageId() const override {
    return QStringLiteral("homeview/support/NewEnvironmentDialogue");
  }
  void pageAttached(QObject *page) override;

  void foundADevice(const upnp::Device &device, bool fromGeneralSearch) override;
  void searchFinished(bool devicesFound) override;

private slots:
  void searchDevices();
  void createRoom(QString roomName, QString deviceUpnpId, QString deviceName, QString deviceIp);

private:
  bool deviceOffered = false;
};
