/*
 * Keeps the logger settings and the last error text, together with test hooks that steer them. The
 * level and the callback are atomics, which brel_test_emit_log reads from any thread. The error
 * text sits behind errorMutex; brel_test_set_last_error writes it and brel_last_errmsg copies it
 * out. Two test values make brel_set_logger fail and change the count that brel_last_errmsg
 * reports.
 */
#include "brel_test.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::atomic<int> logLevel{-1};
std::atomic<brel_log_callback> logCallback{nullptr};
std::atomic<int> setLoggerFailure{0};
// -1 means no override; a value of 0 or more replaces the count brel_last_errmsg returns.
std::atomic<long long> errmsgCountOverride{-1};
std::atomic<long long> errmsgCalls{0};
std::mutex errorMutex;
std::string lastError;

} // namespace

extern "C" {

int brel_set_logger(int level, brel_log_callback callback) {
  // A failure code set by brel_test_fail_set_logger returns before any check and leaves the
  // settings unchanged.
  if (const int failure = setLoggerFailure.load())
    return failure;
  if (level < -1 || level > 3)
    return BREL_INVALID_ARGUMENT;
  logCallback = callback;
  logLevel = level;
  return BREL_SUCCESS;
}

size_t brel_last_errmsg(char *buffer, size_t size) {
  // Counted before the argument check, so calls without a buffer count too.
  ++errmsgCalls;
  if (buffer == nullptr || size == 0)
    return 0;
  std::lock_guard lock(errorMutex);
  // A 10-character text with size 4 copies 3 characters and writes the terminator at index 3.
  const size_t count = std::min(lastError.size(), size - 1);
  std::memcpy(buffer, lastError.data(), count);
  buffer[count] = '\0';
  const long long override = errmsgCountOverride.load();
  return override >= 0 ? static_cast<size_t>(override) : count;
}

void brel_test_emit_log(int level, const char *message) {
  const brel_log_callback callback = logCallback.load();
  // Messages pass only at or below the level, so level -1 blocks every message of level 0 and up.
  if (callback != nullptr && level <= logLevel.load())
    callback(level, message);
}

void brel_test_set_last_error(const char *text) {
  std::lock_guard lock(errorMutex);
  lastError = text != nullptr ? text : "";
}

void brel_test_fail_set_logger(int code) {
  setLoggerFailure = code;
}

void brel_test_override_errmsg_count(long long count) {
  errmsgCountOverride = count;
}

int brel_test_log_level(void) {
  return logLevel.load();
}

long long brel_test_errmsg_calls(void) {
  return errmsgCalls.load();
}

} // extern "C"
