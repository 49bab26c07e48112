/*
 * Serves a fixed HTTP 200 "online" reply on a loopback port chosen by the system, from a thread
 * started by start. The thread takes one connection at a time. It reads until the blank line after
 * the headers, counts the request, waits out the delay, replies and closes. Every wait is cut into
 * 20 ms slices, so the destructor's stopping_ ends the thread promptly, before the listener is
 * closed.
 */
#include "ProbeServer.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace tamsel::test {

namespace {

// This bounds each wait, so stopping_ is noticed within about 20 ms.
constexpr int pollSliceMs = 20;

// Waits up to one slice for the descriptor to become readable.
bool readable(int descriptor) {
  pollfd entry{descriptor, POLLIN, 0};
  return ::poll(&entry, 1, pollSliceMs) > 0;
}

} // namespace

ProbeServer::ProbeServer(std::chrono::milliseconds delay) : delay_(delay) {}

ProbeServer::~ProbeServer() {
  stopping_ = true;
  // The thread is joined before the listener is closed, so it never polls a closed descriptor.
  if (thread_.joinable())
    thread_.join();
  if (listener_ >= 0)
    ::close(listener_);
}

bool ProbeServer::start() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0)
    return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 from the zero initialisation, so the system picks one, and getsockname then
  // reads it back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // On failure the socket stays open in listener_, and the destructor closes it.
  if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    return false;
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
  return true;
}

QUrl ProbeServer::url() const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

void ProbeServer::serve() {
  while (!stopping_) {
    if (!readable(listener_))
      continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0)
      continue;
    answer(connection);
    ::close(connection);
  }
}

void ProbeServer::answer(int connection) {
  std::string request;
  char buffer[1024];
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
    if (!readable(connection))
      continue;
    const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
    // A peer that closes before the headers end gets no reply and is not counted.
    if (got <= 0)
      return;
    request.append(buffer, static_cast<size_t>(got));
  }
  ++requests_;
  const auto until = std::chrono::steady_clock::now() + delay_;
  // A 500 ms delay becomes about 25 sleeps of 20 ms; stopping cuts the wait short, but the reply
  // is still sent.
  while (!stopping_ && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(pollSliceMs));
  static const char response[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                 "Content-Length: 6\r\nConnection: close\r\n\r\nonline";
  ::send(connection, response, std::strlen(response), MSG_NOSIGNAL);
}

QUrl closedProbeUrl() {
  return QUrl(QStringLiteral("http://127.0.0.1:1/"));
}

} // namespace tamsel::test
