#pragma once

namespace tamsel::test {

// Gives the process its own temporary HOME and XDG folders, removed at exit
// (kept with TAMSEL_KEEP_TEST_HOME), and the offscreen Qt platform, so that
// no test touches the real user's files or needs a display. A child started
// by runSelfAsChild keeps its parent's. False when no folder could be made.
bool useTemporaryHome();

} // namespace tamsel::test
