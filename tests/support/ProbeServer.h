#pragma once

#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

namespace tamsel::test {

// A plain HTTP server on 127.0.0.1 (port chosen by the system) with a thread
// of its own, so that it answers while the test's thread waits: every request
// gets a short text body, after the delay when one is set.
class ProbeServer {
public:
  explicit ProbeServer(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  ~ProbeServer();
  ProbeServer(const ProbeServer &) = delete;
  ProbeServer &operator=(const ProbeServer &) = delete;

  // Listens and starts answering; false when no socket could be opened.
  bool start();
  // "http://127.0.0.1:<port>/"
  QUrl url() const;
  // Requests received so far.
  int requests() const { return requests_.load(); }

private:
  void serve();
  void answer(int connection);

  std::chrono::milliseconds delay_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// An http URL on 127.0.0.1 where nothing listens.
QUrl closedProbeUrl();

} // namespace tamsel::test
