#pragma once

#include "framework/PresenterDesktop.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

// Controller of the page "homeview/support/NewEnvironmentDialogue": finds
// devices on the LAN and makes a room for the one the user picks.
class AddNewRoomDesktop : public PresenterDesktop, public ZazadivionListener {
  Q_OBJECT
public:
  QString pageId() const override {
    return QStringLiteral("homeview/support/NewEnvironmentDialogue");
  }
  void pageAttached(QObject *page) override;

  void foundADevice(const upnp::Device &device, bool fromGeneralSearch) override;

private slots:
  void searchDevices();
  void createRoom(QString roomName, QString deviceUpnpId, QString deviceName, QString deviceIp);
};
