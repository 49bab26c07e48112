/*
 * Gives each logging hook an empty body, so every call returns at once.
 */
#include "Logging.h"

namespace logging {
void InitLogger() {}
void CloseLogger() {}
void CloseLoggerAfterCrash() {}
void CheckMemoryLog() {}
} // namespace logging

void removeMemoryLog() {}
