#pragma once

// Starts a downloaded installer as a detached process. The installers the
// update service offers are built for another system: on Linux nothing is
// started and the start reports failure.

#include <string>

namespace platform::process {

// Starts the program at `path` with no arguments; true when it started.
bool startDetached(const std::string &path);

} // namespace platform::process
