#include "quarnproxy_test.h"

#include <atomic>

namespace {
std::atomic<int> logLevel{6};
std::atomic<quarnproxy_log_callback> logCallback{nullptr};
std::atomic<int> setLoggerFailure{0};
} // namespace

extern "C" {

int quarnproxy_set_logger(int level, quarnproxy_log_callback callback) {
  if (const int failure = setLoggerFailure.load())
    return failure;
  if (level < 0 || level > 6)
    return QUARNPROXY_INVALID_ARGUMENT;
  logCallback = callback;
  logLevel = level;
  return QUARNPROXY_SUCCESS;
}

void quarnproxy_test_emit_log(int level, const char *message) {
  const quarnproxy_log_callback callback = logCallback.load();
  if (callback != nullptr && level >= logLevel.load())
    callback(level, message);
}

void quarnproxy_test_fail_set_logger(int code) {
  setLoggerFailure = code;
}

int quarnproxy_test_log_level(void) {
  return logLevel.load();
}

} // extern "C"
