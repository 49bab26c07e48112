#pragma once

#include "wrappers/lan/DeviceSearchHandler.h"

#include <atomic>
#include <cstdint>

class AppControllerBase;

// The controller's search for recording endpoints on the LAN. Each endpoint
// found is asked for its information before the controller lists it.
class RecordingDeviceSearchHandler : public DeviceSearchHandler {
public:
  explicit RecordingDeviceSearchHandler(AppControllerBase *owner);
  ~RecordingDeviceSearchHandler() override;

  // Information lookups started and not yet answered.
  std::atomic<int32_t> pendingLookups{0};

protected:
  bool acceptDevice(upnp::Device device) override;
  void handleDeviceFound(const upnp::Device &device, bool hasIcons) override;
  void handleSearchError(int code) override;

private:
  AppControllerBase *owner_;
};
