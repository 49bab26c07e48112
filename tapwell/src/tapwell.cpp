// The exported functions. Each keeps every exception inside and answers with
// a result code.
#include "Library.h"
#include "TapwellLog.h"
#include "kaudio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tapwell {

namespace {

// Returned by address from tapwell_version, so the pointer stays valid for the life of the
// process.
constexpr tapwell_version_info versionInfo{2, 2, 0, "2.2.0"};
// Value-initialised, so its exclusive flag is false.
constexpr tapwell_config defaultConfig{};
constexpr const char *nonExclusiveVariable = "KAUDIO_WASAPI_NON_EXCLUSIVE";

// Read and written without a lock. Only tapwell_get_endpoints and tapwell_register_callback refuse
// to run while initialised is false.
std::atomic<bool> initialised{false};
std::atomic<bool> exclusive{false};

// Forwards every record to the host's function, one call at a time.
class C_LogCallback : public tamsel::log::Logger {
public:
  void setFunction(tapwell_log_callback function) {
    std::lock_guard lock(mutex_);
    function_ = function;
  }
  void log(const tamsel::log::LogEvent &event) override {
    // Holding the mutex while the host function runs keeps setFunction from swapping the pointer
    // mid-call, and it delivers records one at a time.
    std::lock_guard lock(mutex_);
    if (function_ != nullptr)
      function_(event.level, event.message.c_str());
  }

private:
  std::mutex mutex_;
  tapwell_log_callback function_ = nullptr;
};

// One device-list registration: the audio layer's token ends it.
struct CallbackImpl {
  tapwell_device_list_callback function = nullptr;
  void *data = nullptr;
  // Destroying the token ends the registration, so erasing the entry from its registry stops
  // notifications.
  std::unique_ptr<kaudio::CallbackToken> token;
};

// Never destroyed: endpoints still open at process exit are not torn down
// while the runtime's own statics go away.
Registry<EndpointList> &endpointLists() {
  // Initialised once, even when first calls race from several threads.
  static auto *registry = new Registry<EndpointList>;
  return *registry;
}
Registry<endpoint::Server> &endpoints() {
  static auto *registry = new Registry<endpoint::Server>;
  return *registry;
}
Registry<CallbackImpl> &callbacks() {
  static auto *registry = new Registry<CallbackImpl>;
  return *registry;
}

void logFailure(const char *function, const char *what) noexcept {
  try {
    // Building the message can throw, for instance on allocation, and this runs inside catch
    // blocks of noexcept functions, so anything thrown here is swallowed.
    TAPWELL_LOG(ERROR, function, std::string(" failed with exception: ") + what);
  } catch (...) {
  }
}

// Runs fn under the registry's lock; an exception is logged under the
// exported function's name and answered with failure.
template <class T, class Fn>
int underLock(Registry<T> &registry, const char *function, int failure, Fn &&fn) noexcept {
  try {
    // The lock is taken inside the try, so a failure to lock is also answered with failure instead
    // of escaping the noexcept function.
    std::lock_guard lock(registry.mutex);
    return fn();
  } catch (const std::exception &e) {
    logFailure(function, e.what());
  } catch (...) {
    logFailure(function, "unknown exception");
  }
  // Reached only after an exception; otherwise fn's own code is returned.
  return failure;
}

int openEndpoint(tapwell_endpoint_handle *handle, const char *deviceName, const char *deviceType,
                 const int *channels, unsigned int channelCount, float sampleRate, int bufferSize,
                 endpoint::ServerOptions server) noexcept {
  OpenRequest request;
  request.deviceName = deviceName;
  request.deviceType = deviceType;
  request.channels = channels;
  request.channelCount = channelCount;
  request.sampleRate = sampleRate;
  request.bufferSize = bufferSize;
  request.server = server;
  // Every exported open goes through this one registry, so tapwell_close_endpoint and
  // tapwell_get_port can find the server.
  return internalOpenEndpoint(endpoints(), handle, request);
}

} // namespace

} // namespace tapwell

using namespace tapwell;

extern "C" {

TAPWELL_API const tapwell_version_info *tapwell_version(void) {
  return &versionInfo;
}

TAPWELL_API const tapwell_config *tapwell_config_get_default(void) {
  return &defaultConfig;
}

TAPWELL_API int tapwell_initialize(const tapwell_config *config) {
  if (config == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  // A repeated call succeeds without reading config, so a different exclusive setting takes effect
  // only after tapwell_terminate.
  if (initialised.load())
    return TAPWELL_SUCCESS;
  exclusive.store(config->exclusive);
  // The audio layer reads the variable when it makes its device type.
  if (const char *value = std::getenv(nonExclusiveVariable)) {
    // An existing variable changes the flag only when it is exactly "OFF", which forces exclusive
    // mode; any other value leaves config->exclusive in place.
    if (std::strcmp(value, "OFF") == 0)
      exclusive.store(true);
  } else if (setenv(nonExclusiveVariable, config->exclusive ? "OFF" : "ON", 0) != 0) {
    TAPWELL_LOG(ERROR, "tapwell_initialize",
                std::string(" failed to set ") + nonExclusiveVariable + ": " +
                    std::to_string(errno));
    return TAPWELL_FAILED;
  }
  initialised.store(true);
  TAPWELL_LOG(INFO, "tapwell_initialize",
              std::string("Initialized ") + versionInfo.text +
                  (exclusive.load() ? ", exclusive mode" : ", shared mode"));
  return TAPWELL_SUCCESS;
}

TAPWELL_API void tapwell_terminate(void) {
  try {
    {
      // Each registry is cleared under its own lock: the lists first, then the callback
      // registrations, whose tokens end notifications, then the endpoints, whose servers are
      // destroyed.
      std::lock_guard lock(endpointLists().mutex);
      endpointLists().items.clear();
    }
    {
      std::lock_guard lock(callbacks().mutex);
      callbacks().items.clear();
    }
    {
      std::lock_guard lock(endpoints().mutex);
      endpoints().items.clear();
    }
    // Cleared after the registries, so a later tapwell_initialize runs its setup again.
    initialised.store(false);
    TAPWELL_LOG(INFO, "tapwell_terminate", "Terminated");
  } catch (...) {
    // Stops where it is: the host has nothing to do about it.
  }
}

TAPWELL_API int tapwell_set_logger(unsigned int level, tapwell_log_callback callback) {
  // Levels above OFF and a null callback return -1, not a result code, so this call cannot remove
  // the host's function.
  if (level > tamsel::log::OFF || callback == nullptr)
    return -1;
  try {
    // Made before anything is locked: registering takes the log core's lock,
    // which a record being delivered holds while it waits for the sink's.
    static C_LogCallback sink;
    // The level and the function are both set on every call, so a second call replaces the level
    // and function of the first.
    tamsel::log::setLevel(static_cast<int>(level));
    sink.setFunction(callback);
    return TAPWELL_SUCCESS;
  } catch (...) {
    return TAPWELL_FAILED;
  }
}

TAPWELL_API int tapwell_get_endpoints(tapwell_endpoints_handle *endpointsOut) {
  if (!initialised.load())
    return TAPWELL_NOT_INITIALIZED;
  if (endpointsOut == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  return underLock(endpointLists(), "tapwell_get_endpoints", TAPWELL_FAILED, [&] {
    // The list is a snapshot read under the lists' lock. Its address becomes the handle, which
    // names the list until it is discarded or tapwell_terminate clears it.
    auto list = std::make_unique<EndpointList>(takeEndpointList(exclusive.load()));
    *endpointsOut = endpointLists().insert<tapwell_endpoints_handle>(std::move(list));
    return TAPWELL_SUCCESS;
  });
}

TAPWELL_API int tapwell_get_endpoints_size(tapwell_endpoints_handle endpointsHandle, int *size) {
  if (endpointsHandle == nullptr || size == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  return underLock(endpointLists(), "tapwell_get_endpoints_size", TAPWELL_FAILED, [&] {
    // Handles are only looked up as keys, so a discarded or unknown handle answers
    // TAPWELL_INVALID_PARAMETER.
    const EndpointList *list = endpointLists().find(endpointsHandle);
    if (list == nullptr)
      return TAPWELL_INVALID_PARAMETER;
    *size = static_cast<int>(list->size());
    return TAPWELL_SUCCESS;
  });
}

TAPWELL_API int tapwell_get_endpoints_info(tapwell_endpoints_handle endpointsHandle, int index,
                                           tapwell_endpoint_info *info) {
  if (endpointsHandle == nullptr || info == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  return underLock(endpointLists(), "tapwell_get_endpoints_info", TAPWELL_FAILED, [&] {
    const EndpointList *list = endpointLists().find(endpointsHandle);
    if (list == nullptr)
      return TAPWELL_INVALID_PARAMETER;
    // The sign is tested before the size_t comparison; for example, index 3 of a 3-entry list is
    // out of range.
    if (index < 0 || static_cast<size_t>(index) >= list->size())
      return TAPWELL_INDEX_OUT_OF_RANGE;
    fillEndpointInfo((*list)[static_cast<size_t>(index)], *info);
    return TAPWELL_SUCCESS;
  });
}

TAPWELL_API int tapwell_discard_endpoints(tapwell_endpoints_handle endpointsHandle) {
  return underLock(endpointLists(), "tapwell_discard_endpoints", TAPWELL_FAILED, [&] {
    // Erasing frees the list, so info pointers filled from it can no longer be used; a null or
    // repeated handle is simply not found.
    return endpointLists().erase(endpointsHandle) ? TAPWELL_SUCCESS : TAPWELL_INVALID_PARAMETER;
  });
}

TAPWELL_API int tapwell_open_endpoint(tapwell_endpoint_handle *handle, const char *deviceName,
                                      const char *deviceType, const int *channels,
                                      unsigned int channelCount, float sampleRate, int bufferSize) {
  // Opens with default server options, unlike tapwell_open_quarnserver, which sets forLan and the
  // ports.
  return openEndpoint(handle, deviceName, deviceType, channels, channelCount, sampleRate,
                      bufferSize, endpoint::ServerOptions{});
}

TAPWELL_API int tapwell_open_quarnserver(tapwell_endpoint_handle *handle, const char *deviceName,
                                         const char *deviceType, const int *channels,
                                         unsigned int channelCount, float sampleRate,
                                         int bufferSize, tapwell_server_ports ports) {
  endpoint::ServerOptions server;
  server.forLan = true;
  // The casts keep the low 16 bits; for example, 70000 becomes 4464.
  server.grpcPort = static_cast<uint16_t>(ports.grpcPort);
  server.httpPort = static_cast<uint16_t>(ports.descriptionPort);
  return openEndpoint(handle, deviceName, deviceType, channels, channelCount, sampleRate,
                      bufferSize, server);
}

TAPWELL_API int tapwell_close_endpoint(tapwell_endpoint_handle handle) {
  if (handle == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  return underLock(endpoints(), "tapwell_close_endpoint", TAPWELL_FAILED, [&] {
    // Erasing destroys the server while the registry lock is held.
    return endpoints().erase(handle) ? TAPWELL_SUCCESS : TAPWELL_INVALID_PARAMETER;
  });
}

TAPWELL_API int tapwell_get_port(tapwell_endpoint_handle handle, int *port) {
  if (handle == nullptr || port == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  return underLock(endpoints(), "tapwell_get_port", TAPWELL_FAILED, [&] {
    endpoint::Server *server = endpoints().find(handle);
    if (server == nullptr)
      return TAPWELL_INVALID_PARAMETER;
    *port = server->port();
    return TAPWELL_SUCCESS;
  });
}

TAPWELL_API int tapwell_register_callback(tapwell_callback_handle *handle,
                                          tapwell_device_list_callback callback, void *data) {
  if (!initialised.load())
    return TAPWELL_NOT_INITIALIZED;
  if (handle == nullptr || callback == nullptr)
    return TAPWELL_INVALID_PARAMETER;
  try {
    // The registration is built and handed to the audio layer before the callbacks lock is taken;
    // if insert throws, the unique_ptr destroys it along with its token.
    auto registration = std::make_unique<CallbackImpl>();
    registration->function = callback;
    registration->data = data;
    // The closure copies callback and data, so it does not refer to the CallbackImpl.
    registration->token = kaudio::registerDeviceListCallback([callback, data] {
      try {
        callback(data);
      } catch (...) {
        // The host's function must not end the audio layer's notifications.
      }
    });
    std::lock_guard lock(callbacks().mutex);
    *handle = callbacks().insert<tapwell_callback_handle>(std::move(registration));
    return TAPWELL_SUCCESS;
  } catch (...) {
    return TAPWELL_FAILED;
  }
}

TAPWELL_API int tapwell_unregister_callback(tapwell_callback_handle handle) {
  // Unknown handles and exceptions both answer TAPWELL_INVALID_PARAMETER here, as the failure
  // argument shows.
  return underLock(callbacks(), "tapwell_unregister_callback", TAPWELL_INVALID_PARAMETER, [&] {
    return callbacks().erase(handle) ? TAPWELL_SUCCESS : TAPWELL_INVALID_PARAMETER;
  });
}

} // extern "C"
