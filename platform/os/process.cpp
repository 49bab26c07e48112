/*
 * startDetached copies the test-installed launcher under the mutex and calls it unlocked, so a
 * slow launcher never blocks setLauncher; with none installed, nothing starts and it returns
 * false.
 */
#include "process.h"
#include "process_test.h"

#include <mutex>

namespace platform::process {

namespace {
std::mutex launcherMutex;
testing::Launcher replacedLauncher;
} // namespace

bool startDetached(const std::string &path) {
  testing::Launcher launcher;
  {
    std::lock_guard lock(launcherMutex);
    launcher = replacedLauncher;
  }
  return launcher ? launcher(path) : false;
}

namespace testing {

void setLauncher(Launcher launcher) {
  std::lock_guard lock(launcherMutex);
  replacedLauncher = std::move(launcher);
}

} // namespace testing

} // namespace platform::process
