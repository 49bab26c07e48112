// Log hooks, the last error text, engine start and stop.
#include "Engine.h"
#include "brel_test.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

namespace {

// Messages reach the callback only when their level is at most this value. With the level at -1,
// every message of level 0 to 3 is dropped.
std::atomic<int> logLevel{-1};
std::atomic<brel_log_callback> logCallback{nullptr};
// A nonzero code makes brel_set_logger return that code before any argument check, and the logger
// is left unchanged.
std::atomic<int> setLoggerFailure{0};
// A value of zero or more replaces the count that brel_last_errmsg returns. The default -1 keeps
// the real count.
std::atomic<long long> errmsgCountOverride{-1};
std::atomic<long long> errmsgCalls{0};
// Per thread: an engine thread's failure must not replace the text a caller is about to read.
thread_local std::string lastError;

} // namespace

namespace brelsim {

// Stores the text for the calling thread only, so brel_last_errmsg on another thread never sees
// it.
void setLastError(std::string text) {
  lastError = std::move(text);
}

void logMessage(int level, const char *message) {
  // The callback is loaded once, so the null check and the call use the same pointer even if
  // brel_set_logger swaps it in between.
  const brel_log_callback callback = logCallback.load();
  if (callback != nullptr && level <= logLevel.load())
    callback(level, message);
}

} // namespace brelsim

using brelsim::Engine;
using brelsim::Family;

extern "C" {

int brel_set_logger(int level, brel_log_callback callback) {
  if (const int failure = setLoggerFailure.load())
    return failure;
  if (level < -1 || level > 3)
    return BREL_INVALID_ARGUMENT;
  // Callback and level are two separate atomics, so a logMessage running at the same moment may
  // pair the new callback with the old level.
  logCallback = callback;
  logLevel = level;
  return BREL_SUCCESS;
}

size_t brel_last_errmsg(char *buffer, size_t size) {
  // Every call is counted, including calls with no buffer that copy nothing.
  ++errmsgCalls;
  if (buffer == nullptr || size == 0)
    return 0;
  // One byte is kept for the terminator. A 10-character text copied into a buffer of size 4 gives
  // 3 characters plus '\0', and the call returns 3.
  const size_t count = std::min(lastError.size(), size - 1);
  std::memcpy(buffer, lastError.data(), count);
  buffer[count] = '\0';
  const long long override = errmsgCountOverride.load();
  return override >= 0 ? static_cast<size_t>(override) : count;
}

int brel_initialize(uint64_t session) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_initialize", nullptr, Family::Frame,
      [&] {
        return nlohmann::json{{"session", session}};
      },
      [&] { engine.initialize(session); });
}

int brel_terminate(void) {
  Engine &engine = Engine::get();
  return engine.run("brel_terminate", nullptr, Family::Frame, nullptr, [&] { engine.terminate(); });
}

void brel_test_emit_log(int level, const char *message) {
  brelsim::logMessage(level, message);
}

void brel_test_set_last_error(const char *text) {
  // A null text clears this thread's error.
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
