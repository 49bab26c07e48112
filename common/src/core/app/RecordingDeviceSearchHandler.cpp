/*
 * Filters LAN search results down to recording endpoints and asks each one for its information.
 * Endpoints with microphones are then listed on the controller. The processor already connected is
 * skipped. pendingLookups rises with each request and falls when its answer arrives while the
 * controller still exists.
 */
#include "RecordingDeviceSearchHandler.h"

#include "AppControlBase.h"
#include "wrappers/device/Device.h"

#include <QPointer>

RecordingDeviceSearchHandler::RecordingDeviceSearchHandler(AppControllerBase *owner)
    : owner_(owner) {}

RecordingDeviceSearchHandler::~RecordingDeviceSearchHandler() = default;

bool RecordingDeviceSearchHandler::acceptDevice(upnp::Device device) {
  // Devices without service flag 1 are dropped before handleDeviceFound sees them.
  return device.hasServiceFlag(1);
}

void RecordingDeviceSearchHandler::handleDeviceFound(const upnp::Device &device, bool hasIcons) {
  Q_UNUSED(hasIcons);
  const brel::Device::ZazadivionData current = brel::Device::instance()->connectionData();
  // The processor in use is not a recording endpoint of its own.
  if (device.ipAddress == current.address && device.port == current.port)
    return;
  ++pendingLookups;
  // The answers come on the GUI thread, possibly after the controller is gone.
  const QPointer<AppControllerBase> owner(owner_);
  RecordingDeviceSearchHandler *self = this;
  brel::ZazadivForInfo(
      device.ipAddress, device.port,
      [owner, self, device](brel::DeviceInformation information) {
        if (!owner)
          return;
        // Endpoints reporting no microphones are answered but not listed.
        if (information.numMics > 0)
          owner->addNetworkRecordingDevice(device, information.sampleRate,
                                           information.micCalibration);
        --self->pendingLookups;
      },
      [owner, self](BrelResult::Code) {
        if (owner)
          --self->pendingLookups;
      });
}

void RecordingDeviceSearchHandler::handleSearchError(int code) {
  Q_UNUSED(code);
}
