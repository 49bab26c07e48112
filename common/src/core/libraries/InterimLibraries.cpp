/*
 * Holds one registered log callback and a level threshold under a mutex. tapwell_set_logger
 * accepts levels 0 to 6 and a non-null callback, and returns -1 otherwise. A message is passed on
 * when its level is non-negative and at least the threshold.
 */
#include "InterimLibraries.h"
#include "InterimLibrariesTest.h"

#include <mutex>

namespace {

#if TAMSEL_TAPWELL_INTERIM
std::mutex tapwellMutex;
tapwell_log_callback tapwellCallback = nullptr;
// With the starting threshold of 6, only level-6 messages pass until a logger sets a lower level.
unsigned tapwellLevel = 6;
#endif

} // namespace

#if TAMSEL_TAPWELL_INTERIM
extern "C" int tapwell_set_logger(unsigned int level, tapwell_log_callback callback) {
  if (level > 6 || callback == nullptr)
    return -1;
  std::lock_guard lock(tapwellMutex);
  tapwellLevel = level;
  tapwellCallback = callback;
  return 0;
}

// The library calls its callback under its logger mutex.
void interim::tapwellEmitLog(int level, const char *message) {
  // The callback runs while the lock is held, so it must not call tapwell_set_logger.
  std::lock_guard lock(tapwellMutex);
  if (tapwellCallback != nullptr && level >= 0 && static_cast<unsigned>(level) >= tapwellLevel)
    tapwellCallback(level, message);
}

unsigned interim::tapwellLogLevel() {
  std::lock_guard lock(tapwellMutex);
  return tapwellLevel;
}
#endif
