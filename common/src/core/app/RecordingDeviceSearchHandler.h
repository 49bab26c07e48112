#pragma once

#include "wrappers/lan/DeviceSearchHandler.h"

class AppControllerBase;

// The controller's search for recording endpoints on the LAN.
class RecordingDeviceSearchHandler : public DeviceSearchHandler {
public:
  explicit RecordingDeviceSearchHandler(AppControllerBase *owner);
  ~RecordingDeviceSearchHandler() override;

protected:
  void handleSearchError(int code) override;

private:
  AppControllerBase *owner_;
};
