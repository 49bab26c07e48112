#pragma once

// Test-only control of the process-start stand-in.

#include "process.h"

#include <functional>

namespace platform::process::testing {

using Launcher = std::function<bool(const std::string &path)>;

// Replaces what startDetached does; an empty function restores it.
void setLauncher(Launcher launcher);

} // namespace platform::process::testing
