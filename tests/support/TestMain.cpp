// Shared main of every GoogleTest program: each process gets its own
// temporary HOME and XDG folders and the offscreen Qt platform.
#include "TemporaryHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace {

// A crash that happens once in many runs (at exit, in another thread) leaves
// only "crashed" in a test report: the stack says where.
void printStackAndDie(int signal) {
  char line[64];
  const int length = std::snprintf(line, sizeof line, "\nFatal signal %d (%s), stack:\n", signal,
                                   sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
  if (length > 0)
    (void)!::write(STDERR_FILENO, line, static_cast<size_t>(length));
  void *frames[64];
  ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void printStackOnCrash() {
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
    struct sigaction action {};
    action.sa_handler = printStackAndDie;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    ::sigaction(signal, &action, nullptr);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (!tamsel::test::useTemporaryHome())
    return 2;
  printStackOnCrash();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
