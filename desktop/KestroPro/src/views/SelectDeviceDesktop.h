#pragma once

#include "framework/PresenterDesktop.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

// Controller of the page "SelectDevice": lists the processors found on the
// LAN, connects the one the user picks or types, and moves on once connected.
class SelectDeviceDesktop : public PresenterDesktop, public ZazadivionListener {
  Q_OBJECT
public:
  // A search or connection still running reports to nobody.
  ~SelectDeviceDesktop() override;

  QString pageId() const override { return QStringLiteral("SelectDevice"); }
  void activated() override;
  void pageAttached(QObject *page) override;

  void foundADevice(const upnp::Device &device, bool generalSearch) override;
  void connectionSucceeded() override;
  void connectionFailed() override;
  void searchFailed() override;
  void searchStarted() override;
  void searchFinished(bool devicesFound) override;

private slots:
  void upnpSearchStart();
  void deviceButtonPressed(QString uniqueId);
  void searchDeviceWithIp(QString ip);

private:
  // Asks only the device at the address and connects to it when it answers.
  void searchAddress(const QString &address);
};
