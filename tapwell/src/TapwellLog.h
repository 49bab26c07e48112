#pragma once

// The library's log statements: the level is tested first, the text is
// delivered verbatim under the given function name. Logging never throws:
// it runs inside the handlers that keep exceptions in the library.

#include "core/log/Log.h"

#include <string>

namespace tapwell {

inline void logAt(int level, const char *file, int line, const char *function,
                  const std::string &text) noexcept {
  try {
    if (tamsel::log::getLevel() <= level)
      tamsel::log::logText(level, file, line, function, text);
  } catch (...) {
    // Out of memory while logging: the record is lost, the caller goes on.
  }
}

} // namespace tapwell

#define TAPWELL_LOG(level, function, text)                                                         \
  ::tapwell::logAt(::tamsel::log::level, __FILE__, __LINE__, (function), (text))
