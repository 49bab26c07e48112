#pragma once

#include "core/account/AccountDataEnums.h"
#include "framework/PresenterDesktop.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

// Controller of the page "homeview/Homeview": follows the room activations,
// offers rooms for devices found on the LAN and confirms soundscape deletions.
class HomeviewDesktop : public PresenterDesktop, public ZazadivionListener {
  Q_OBJECT
public:
  HomeviewDesktop();
  ~HomeviewDesktop() override;

  QString pageId() const override { return QStringLiteral("homeview/Homeview"); }
  void activated() override;
  void pageAttached(QObject *page) override;

  void foundADevice(const upnp::Device &device, bool fromGeneralSearch) override;

private slots:
  void soundscapeDeletionRequested(QString uuid);

private:
  void roomActivationResult(accountDataEnums::ActivateRoomStatus status);

  // At start-up the application controller activates the stored room; the
  // page re-activates the active room only after that first result.
  bool firstRoomResultPending = true;
};
