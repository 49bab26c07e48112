#pragma once

// Test-only control of the window-frame stand-in: the requests it was given.

#include "window_frame.h"

#include <string>
#include <vector>

namespace platform::windowframe::testing {

struct Call {
  std::string request; // "nonClientRendering", "extendFrame" or "cornerPreference"
  uintptr_t window = 0;
  int value = 0; // the enum value or the margin
};

// Starts (true) or stops recording; starting forgets earlier calls.
void setRecording(bool recording);
std::vector<Call> calls();

} // namespace platform::windowframe::testing
