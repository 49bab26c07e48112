/*
 * Routes the library's log texts to the one callback the user sets, dropping any text above the
 * chosen level. Until a callback is set, the level is quiet and the function discards.
 */
#include "Library.h"

#include <atomic>

namespace tq {

namespace {
void discard(TQ_LOG_LEVEL, const char *) {}

std::atomic<int32_t> sinkLevel{TQ_LOG_QUIET};
std::atomic<tq_log_callback> sinkFunction{&discard};

void deliver(TQ_LOG_LEVEL level, const std::string &text) {
  // Higher levels are more verbose: a text passes when its level is at most the set level.
  if (sinkLevel.load() < level)
    return;
  sinkFunction.load()(level, text.c_str());
}
} // namespace

bool log_wanted(TQ_LOG_LEVEL level) {
  return sinkLevel.load() >= level;
}

void log_error(std::string text) {
  deliver(TQ_LOG_ERROR, text);
}
void log_warn(std::string text) {
  deliver(TQ_LOG_WARN, text);
}
void log_info(std::string text) {
  deliver(TQ_LOG_INFO, text);
}
void log_debug(std::string text) {
  deliver(TQ_LOG_DEBUG, text);
}

} // namespace tq

extern "C" TQ_API tq_result_enum tq_log_set_callback(TQ_LOG_LEVEL level, tq_log_callback fn) {
  if (level < TQ_LOG_QUIET || level > TQ_LOG_DEBUG)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid log level");
  // Quiet may take null, which installs discard, so the loaded function is never null.
  if (fn == nullptr && level != TQ_LOG_QUIET)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "a function must be set if logging is enabled");
  // Function first: a thread that sees the new level must also see the new function.
  tq::sinkFunction.exchange(fn != nullptr ? fn : &tq::discard);
  tq::sinkLevel.exchange(level);
  return TQ_SUCCESS;
}
