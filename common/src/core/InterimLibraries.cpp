/*
 * Implements the log-callback and last-error calls of the two C libraries when their own headers
 * are missing. Each library's state sits behind its own mutex. The interim functions let tests
 * push a message through whichever callback was registered and read the level that is set.
 */
#include "InterimLibraries.h"
#include "InterimLibrariesTest.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

#if TAMSEL_TQ_INTERIM
std::mutex tqMutex;
tq_log_callback tqCallback = nullptr;
// tqEmitLog passes only levels at or below tqLevel, so at -1 every message of level 0 and up is
// dropped.
int tqLevel = -1;
std::string tqLastError;

void setTqLastError(const std::string &text) {
  std::lock_guard lock(tqMutex);
  tqLastError = text;
}
#endif

#if TAMSEL_TAPWELL_INTERIM
std::mutex tapwellMutex;
tapwell_log_callback tapwellCallback = nullptr;
unsigned tapwellLevel = 6;
#endif

} // namespace

#if TAMSEL_TQ_INTERIM
extern "C" int32_t tq_log_set_callback(TQ_LOG_LEVEL level, tq_log_callback fn) {
  if (level < -1 || level > 3) {
    setTqLastError("invalid log level");
    return 2;
  }
  // A null function is accepted only with level -1, which turns logging off.
  if (fn == nullptr && level != -1) {
    setTqLastError("a function must be set if logging is enabled");
    return 2;
  }
  std::lock_guard lock(tqMutex);
  tqCallback = fn;
  tqLevel = level;
  return 0;
}

extern "C" uint64_t tq_last_errmsg(char *buffer, uint64_t size) {
  if (buffer == nullptr || size == 0)
    return 0;
  std::lock_guard lock(tqMutex);
  // Copies at most size - 1 characters to leave room for the terminator. For example, with size 1
  // it writes an empty string and returns 0. The return value is the number copied, not the full
  // length.
  const size_t count = std::min<uint64_t>(tqLastError.size(), size - 1);
  std::memcpy(buffer, tqLastError.data(), count);
  buffer[count] = '\0';
  return count;
}

void interim::tqEmitLog(int level, const char *message) {
  // The callback is copied under the lock and called after the lock is released. A callback may
  // therefore call tq_log_set_callback without locking the non-recursive mutex twice.
  tq_log_callback callback = nullptr;
  {
    std::lock_guard lock(tqMutex);
    if (level > tqLevel)
      return;
    callback = tqCallback;
  }
  if (callback != nullptr)
    callback(static_cast<TQ_LOG_LEVEL>(level), message);
}

void interim::tqSetLastError(const std::string &text) {
  setTqLastError(text);
}

int interim::tqLogLevel() {
  std::lock_guard lock(tqMutex);
  return tqLevel;
}
#endif

#if TAMSEL_TAPWELL_INTERIM
extern "C" int tapwell_set_logger(unsigned int level, tapwell_log_callback callback) {
  // Levels above 6 or a null callback return -1 and change nothing.
  if (level > 6 || callback == nullptr)
    return -1;
  std::lock_guard lock(tapwellMutex);
  tapwellLevel = level;
  tapwellCallback = callback;
  return 0;
}

// The library calls its callback under its logger mutex.
void interim::tapwellEmitLog(int level, const char *message) {
  std::lock_guard lock(tapwellMutex);
  // Here the test runs the other way: a message passes when its level is at or above tapwellLevel.
  // Negative levels are dropped.
  if (tapwellCallback != nullptr && level >= 0 && static_cast<unsigned>(level) >= tapwellLevel)
    tapwellCallback(level, message);
}

unsigned interim::tapwellLogLevel() {
  std::lock_guard lock(tapwellMutex);
  return tapwellLevel;
}
#endif
