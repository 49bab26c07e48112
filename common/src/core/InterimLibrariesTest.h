#pragma once

// Test control of the interim cloud client and recording-endpoint stand-ins.

#include <string>

namespace interim {
// Sends a message through the registered callback when its level passes.
void tqEmitLog(int level, const char *message);
void tqSetLastError(const std::string &text);
int tqLogLevel();
void tapwellEmitLog(int level, const char *message);
unsigned tapwellLogLevel();
} // namespace interim
