#pragma once

// The program's log file (one per run) and its library hooks.
namespace logging {
void InitLogger();
void CloseLogger();
void CloseLoggerAfterCrash();
void CheckMemoryLog();
} // namespace logging

void removeMemoryLog();
