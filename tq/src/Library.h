// Process-wide frame of the library: initialised flag, client identity,
// last error, log functions and the nothrow runner every export uses.
#pragma once

#include "tq.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace tq {

// Log sink (delivered synchronously on the calling thread).
void log_error(std::string text);
void log_warn(std::string text);
void log_info(std::string text);
void log_debug(std::string text);
// Whether a text of this level reaches the sink: large texts are built only then.
bool log_wanted(TQ_LOG_LEVEL level);

struct user_agent_entry {
  std::string version;
  std::string comment;
};

// Everything the library mutex guards.
struct library_state {
  std::mutex mutex;
  // Written under the mutex; read without it by every export's first check.
  std::atomic<bool> initialised{false};
  std::string client_id;
  std::string client_version;
  std::string user_agent_prefix;
  std::map<std::string, user_agent_entry> user_agent_products;
};
library_state &library();

bool is_initialized();

// Logs the text, stores it as the process-wide last error and returns code.
int32_t set_last_error(int32_t code, const std::string &text);
template <class Code> Code set_last_error(Code code, const std::string &text) {
  return static_cast<Code>(set_last_error(static_cast<int32_t>(code), text));
}

// Sets "library is uninitialized" and returns TQ_NOT_READY_ERROR.
tq_result_enum uninitialized();
extern const char *const uninitialized_text;

namespace detail {
// Called from inside a catch block: maps the exception being handled.
tq_result_enum result_of_current_exception() noexcept;
} // namespace detail

template <class Fn> tq_result_enum do_nothrow(Fn &&fn) noexcept {
  try {
    std::forward<Fn>(fn)();
    return TQ_SUCCESS;
  } catch (...) {
    return detail::result_of_current_exception();
  }
}

} // namespace tq
