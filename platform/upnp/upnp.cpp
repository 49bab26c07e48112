#include "upnp_test.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<int> logLevel{5};
std::atomic<upnp_log_callback> logCallback{nullptr};
} // namespace

extern "C" {

int upnp_set_log_level(int level) {
  if (level < 0)
    return UPNP_INVALID_PARAMETER;
  logLevel = level;
  return UPNP_SUCCESS;
}

int upnp_set_log_callback(upnp_log_callback callback) {
  logCallback = callback;
  return UPNP_SUCCESS;
}

void upnp_test_emit_log(int level, const char *message) {
  const upnp_log_callback callback = logCallback.load();
  if (callback == nullptr || level < logLevel.load())
    return;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  callback(level, __FILE__, __LINE__, __func__, static_cast<uint64_t>(now.count()), message);
}

int upnp_test_log_level(void) {
  return logLevel.load();
}

} // extern "C"
