/*
 * Wraps the recording-endpoint C library. RecDeviceImpl owns one open endpoint handle from its
 * constructor to its destructor. The listing copies each endpoint's details out of a library
 * snapshot, which is then discarded. A callback token is handed to the library as its own user
 * pointer, so the static deliver() can reach the stored function.
 */
#include "Tapwell.h"

#include "core/libraries/LibraryCalls.h"
#include "core/log/Log.h"

#include <tapwell.h>

#include <exception>

namespace recording {

RecDeviceImpl::RecDeviceImpl(const std::string &name, const std::string &type,
                             const std::vector<int> &channels, float sampleRate, int bufferSize) {
  throwOnTapwellError(
      TAPWELL_CALL(tapwell_open_endpoint(&handle_, name.c_str(), type.c_str(), channels.data(),
                                         channels.size(), sampleRate, bufferSize)));
}

RecDeviceImpl::~RecDeviceImpl() {
  TAPWELL_CALL(tapwell_close_endpoint(handle_));
}

int RecDeviceImpl::port() {
  int port = 0;
  // The call's result is not checked. port starts at 0, and that is what is returned when the
  // library leaves it unwritten.
  TAPWELL_CALL(tapwell_get_port(handle_, &port));
  return port;
}

std::vector<RecDeviceInfo> getAvailableRecordingDevices() {
  std::vector<RecDeviceInfo> devices;
  tapwell_endpoints_handle list = nullptr;
  // No snapshot was obtained, so there is nothing to discard.
  if (TAPWELL_CALL(tapwell_get_endpoints(&list)) != TAPWELL_SUCCESS)
    return devices;
  int count = 0;
  if (TAPWELL_CALL(tapwell_get_endpoints_size(list, &count)) == TAPWELL_SUCCESS) {
    for (int i = 0; i < count; ++i) {
      tapwell_endpoint_info info{};
      // An entry that cannot be read is skipped, so positions in the result can differ from the
      // library's indexes.
      if (TAPWELL_CALL(tapwell_get_endpoints_info(list, i, &info)) != TAPWELL_SUCCESS)
        continue;
      // Everything points into the library's snapshot: copied before it is discarded.
      RecDeviceInfo device;
      device.name = info.name != nullptr ? info.name : "";
      device.type = info.type != nullptr ? info.type : "";
      device.isDefault = info.flag != 0;
      device.numChannels = info.channels;
      device.defaultSampleRate = info.defaultSampleRate;
      device.defaultBufferSize = info.defaultBufferSize;
      if (info.sampleRates != nullptr && info.sampleRateCount > 0)
        device.sampleRates.assign(info.sampleRates, info.sampleRates + info.sampleRateCount);
      if (info.bufferSizes != nullptr && info.bufferSizeCount > 0)
        device.bufferSizes.assign(info.bufferSizes, info.bufferSizes + info.bufferSizeCount);
      devices.push_back(std::move(device));
    }
  }
  // Also reached when the size cannot be read, so the snapshot is released whenever it was
  // obtained.
  TAPWELL_CALL(tapwell_discard_endpoints(list));
  return devices;
}

CallbackTokenImpl::CallbackTokenImpl(std::function<void()> function)
    : function_(std::move(function)) {}

CallbackTokenImpl::~CallbackTokenImpl() {
  tapwell_unregister_callback(handle_);
}

void CallbackTokenImpl::deliver(void *token) {
  const auto *self = static_cast<const CallbackTokenImpl *>(token);
  if (!self->function_)
    return;
  // Nothing may escape into the library's thread.
  try {
    self->function_();
  } catch (const std::exception &error) {
    LOG_ERROR("Device list callback failed: " << error.what());
  } catch (...) {
    LOG_ERROR("Device list callback failed");
  }
}

std::unique_ptr<CallbackToken> registerDeviceListCallback(std::function<void()> function) {
  auto token = std::make_unique<CallbackTokenImpl>(std::move(function));
  // The result is not checked: without an initialised library the token
  // simply never hears of a change.
  tapwell_register_callback(&token->handle_, &CallbackTokenImpl::deliver, token.get());
  // Moving the unique_ptr out keeps the object's address. The pointer given to the library
  // therefore stays valid until the destructor unregisters it.
  return token;
}

} // namespace recording
