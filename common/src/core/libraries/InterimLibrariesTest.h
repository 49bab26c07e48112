#pragma once

// Test control of the interim recording-endpoint stand-in.

namespace interim {
// Sends a message through the registered callback when its level passes.
void tapwellEmitLog(int level, const char *message);
unsigned tapwellLogLevel();
} // namespace interim
