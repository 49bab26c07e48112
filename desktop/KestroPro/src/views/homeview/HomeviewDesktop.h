#pragma once

#include "framework/PresenterDesktop.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

// Controller of the page "homeview/Homeview".
class HomeviewDesktop : public PresenterDesktop, public ZazadivionListener {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("homeview/Homeview"); }
  void pageAttached(QObject *page) override;

  void foundADevice(const upnp::Device &device, bool fromGeneralSearch) override;

private slots:
  void soundscapeDeletionRequested(QString uuid);
};
