#pragma once

// Log statements of the LAN publication and of the library around it: the
// level is tested first, the text is delivered verbatim under the given
// function name. Logging never throws: it runs inside handlers and
// destructors that must go on.

#include "core/log/Log.h"

#include <string>

namespace publishlog {

inline void logAt(int level, const char *file, int line, const char *function,
                  const std::string &text) noexcept {
  try {
    if (tamsel::log::getLevel() <= level)
      tamsel::log::logText(level, file, line, function, text);
  } catch (...) {
    // Out of memory while logging: the record is lost, the caller goes on.
  }
}

} // namespace publishlog

#define PUBLISH_LOG(level, function, text)                                                         \
  ::publishlog::logAt(::tamsel::log::level, __FILE__, __LINE__, (function), (text))
