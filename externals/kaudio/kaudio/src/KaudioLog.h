#pragma once

// The layer's few log lines; an error raised while logging is dropped.

#include <exception>
#include <string>

namespace dminternal {

void logText(int level, const char *file, int line, const char *function,
             const std::string &text) noexcept;
// "<what>: <message of the exception>" at WARNING.
void logException(const char *what, const std::exception_ptr &error) noexcept;

} // namespace dminternal
