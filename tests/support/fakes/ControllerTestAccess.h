#pragma once

// What tests read and set inside the application controller and the
// recording-endpoint wrapper.

#include "core/app/AppControlBase.h"
#include "core/app/RecordingDeviceSearchHandler.h"
#include "wrappers/lan/Proxy.h"
#include "wrappers/recording/Tapwell.h"

#include <memory>
#include <utility>

namespace recording {

struct CallbackTokenTestAccess {
  // Calls the registered function as the library's device-watch thread does.
  static void fire(CallbackToken &token) {
    CallbackTokenImpl::deliver(&dynamic_cast<CallbackTokenImpl &>(token));
  }
  // The library's handle of the registration; null when it was refused.
  static const void *handle(const CallbackToken &token) {
    return dynamic_cast<const CallbackTokenImpl &>(token).handle_;
  }
};

} // namespace recording

struct AppControllerTestAccess {
  static recording::CallbackToken *recordingInputsToken(AppControllerBase &controller) {
    return controller.recordingInputsToken_.get();
  }
  static RecordingDeviceSearchHandler *recordingDeviceSearch(AppControllerBase &controller) {
    return controller.recordingDeviceSearch_.get();
  }
  static const RecordingDeviceSelection &activeRecordingDevice(AppControllerBase &controller) {
    return controller.activeRecordingDevice_;
  }
  static proxy::Proxy *relay(AppControllerBase &controller) { return controller.relay_.get(); }
  static void setRelay(AppControllerBase &controller, std::unique_ptr<proxy::Proxy> relay) {
    controller.relay_ = std::move(relay);
  }
};
