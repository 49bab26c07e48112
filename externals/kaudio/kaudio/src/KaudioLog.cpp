/*
 * Writes the layer's log lines through the program's log, and turns an exception into a "<what>:
 * <message>" warning, dropping anything thrown while doing so.
 */
#include "KaudioLog.h"

#include "core/log/Log.h"

#include <stdexcept>

namespace dminternal {

void logText(int level, const char *file, int line, const char *function,
             const std::string &text) noexcept {
  try {
    // Lines below the current log level are skipped.
    if (tamsel::log::getLevel() <= level)
      tamsel::log::log(level, file, line, function, "%s", text.c_str());
  } catch (...) {
  }
}

void logException(const char *what, const std::exception_ptr &error) noexcept {
  std::string message = "unknown exception";
  try {
    // Rethrowing is the only way to read the message of an exception_ptr; a non-std exception
    // keeps "unknown exception".
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    message = e.what();
  } catch (...) {
  }
  try {
    dminternal::logText(tamsel::log::WARNING, __FILE__, __LINE__, __func__,
                        std::string(what) + ": " + message);
  } catch (...) {
  }
}

} // namespace dminternal
