/*
 * Starts and ends a private Xvfb server and picks the X display that tests should use.
 * `Xvfb::start` forks the server, learns its display number through a pipe and confirms it by the
 * server's socket; `stop` and the destructor reap it through `endServer`. `realDisplay` prefers a
 * display named in TAMSEL_TEST_DISPLAY and otherwise starts one server per process, publishing it
 * in that variable so later children reuse it. `onDisplay` turns a display into environment
 * entries for a child.
 */
#include "RealDisplay.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamsel::test {
namespace {

constexpr int startTimeoutMs = 30000;

// A display counts only if it is local, as in ":99", and its socket /tmp/.X11-unix/X99 exists; an
// empty name never matches.
bool socketExists(const QString &display) {
  return display.startsWith(QLatin1Char(':')) &&
         QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1));
}

// SIGTERM and then a blocking waitpid, so the server is reaped before this returns; a pid of -1
// (never started or already stopped) does nothing.
void endServer(pid_t pid) {
  if (pid <= 0)
    return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

} // namespace

Xvfb::~Xvfb() {
  stop();
}

bool Xvfb::start(QString &why) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    why = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  // Made before the fork: the child may only call what is safe there.
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = ::fork();
  if (pid < 0) {
    why = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // The server writes its display number to the pipe once it accepts
    // connections; its own chatter goes nowhere.
    ::fcntl(fds[1], F_SETFD, 0);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten",
             "tcp", static_cast<char *>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string number;
  pollfd readable{fds[0], POLLIN, 0};
  // Closing the write end in the parent means a server that exits early gives end of file instead
  // of a full wait; each poll waits at most 30 s for more bytes.
  while (number.find('\n') == std::string::npos && ::poll(&readable, 1, startTimeoutMs) > 0) {
    char buffer[32];
    const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
    if (got <= 0)
      break;
    number.append(buffer, static_cast<size_t>(got));
  }
  ::close(fds[0]);
  const QString display = QLatin1Char(':') + QString::fromStdString(number).trimmed();
  // Both a complete line and the socket are required, so a half-started server is ended and
  // reported as not started.
  if (number.find('\n') == std::string::npos || !socketExists(display)) {
    endServer(pid);
    why = QStringLiteral("Xvfb did not start (is it installed? scripts/install-deps.sh adds it)");
    return false;
  }
  pid_ = pid;
  name_ = display;
  return true;
}

void Xvfb::stop() {
  // std::exchange sets pid_ to -1 first, so a second stop, including the one from the destructor,
  // does nothing.
  endServer(std::exchange(pid_, -1));
}

QString realDisplay(QString &why) {
  const QString given = qEnvironmentVariable("TAMSEL_TEST_DISPLAY");
  if (socketExists(given))
    return given;
  // One server for the process and the children it starts; it ends with
  // the process that started it.
  static Xvfb *own = nullptr;
  static QString reason;
  if (own == nullptr) {
    own = new Xvfb;
    if (own->start(reason)) {
      qputenv("TAMSEL_TEST_DISPLAY", own->name().toUtf8());
      static const pid_t owner = ::getpid();
      std::atexit([] {
        if (::getpid() == owner)
          own->stop();
      });
    }
  }
  // Later calls return the same result as the first: the same name, or an empty name with the
  // stored reason.
  why = reason;
  return own->name();
}

QStringList onDisplay(const QString &display) {
  return {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + display};
}

} // namespace tamsel::test
