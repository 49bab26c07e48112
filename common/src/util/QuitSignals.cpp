#include "QuitSignals.h"

#include "core/log/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = {SIGINT, SIGTERM, SIGHUP};

int quitPipe[2] = {-1, -1};
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void quitSignalHandler(int signal) {
  if (quitRequested.exchange(true)) {
    // Blocked while this handler runs: delivered with the default action as it returns.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  const int savedErrno = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &number, 1);
  errno = savedErrno;
}

const char *signalName(int signal) {
  switch (signal) {
  case SIGINT:
    return "SIGINT";
  case SIGTERM:
    return "SIGTERM";
  case SIGHUP:
    return "SIGHUP";
  default:
    return "a signal";
  }
}

// A quit that arrives while start-up still processes events before the
// event loop runs would be lost: it waits for the loop.
void quitWhenLoopRuns() {
  if (QThread::currentThread()->loopLevel() > 0)
    QCoreApplication::exit(0);
  else
    QTimer::singleShot(10, QCoreApplication::instance(), &quitWhenLoopRuns);
}

void readQuitPipe() {
  char number = 0;
  if (::read(quitPipe[0], &number, 1) != 1)
    return;
  LOG_INFO("Quitting on " << signalName(number));
  quitWhenLoopRuns();
}

bool makePipe() {
  if (quitPipe[0] >= 0)
    return true;
  if (::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    quitPipe[0] = quitPipe[1] = -1;
    return false;
  }
  return true;
}

} // namespace

void installQuitSignalHandlers() {
  QCoreApplication *app = QCoreApplication::instance();
  if (app == nullptr || !makePipe()) {
    LOG_WARNING("Quit signals are not handled: " << std::strerror(errno));
    return;
  }
  char stale[16];
  while (::read(quitPipe[0], stale, sizeof stale) > 0) {
  }
  quitRequested = false;
  // Owned by the application object: a later one gets a notifier of its own.
  auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, app);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, &readQuitPipe);

  struct sigaction action {};
  action.sa_handler = quitSignalHandler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : quitSignals) {
    // A signal ignored by whoever started the program (nohup) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
      continue;
    ::sigaction(signal, &action, nullptr);
  }
}
