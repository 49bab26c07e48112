/*
 * Runs one thread that accepts connections from the listener under a PeerBudget and passes each
 * accepted descriptor to the hand callback. For each handed connection it keeps a duplicate
 * descriptor in an epoll set, watched for EPOLLRDHUP. When the server shuts the socket down, the
 * duplicate reports it, is closed, and that peer's share of the budget is released. While the
 * budget is full or after a failed accept, the listener's epoll interest is cleared, so new
 * connections stay in the system's queue until a connection ends or the retry time passes. The
 * destructor writes an eventfd that wakes the thread and ends it.
 */
#include "ConnectionGate.h"

#include "PublishLog.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace services {

namespace {

using clock = std::chrono::steady_clock;

constexpr const char *gateFunction = "services::ConnectionGate::run";
// The wait after a failed accept (no descriptor left, say) before the next.
constexpr std::chrono::milliseconds acceptBackoff{100};

// A reset rather than an orderly close: this side keeps no closing state.
void refuse(int fd) {
  // l_onoff 1 with l_linger 0 makes close send a RST and drop the socket at once.
  const linger reset{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(fd);
}

// Reads errno when called, so it must be built before any other call that could change errno, as
// the constructor does before closeAll.
std::system_error systemError(const char *what) {
  return std::system_error(errno, std::generic_category(), what);
}

// Refusals, waits and failed accepts: any LAN peer can cause them at will,
// so they are logged at most once a second, with how many there were.
class Notes {
public:
  // Flushes a pending count, so notes taken in the last second before destruction are still
  // logged.
  ~Notes() { report(); }
  void note(std::string what) {
    ++count_;
    latest_ = std::move(what);
    // The first note is reported at once. Later ones are only counted until a second has passed
    // since the last report, and are then logged with the next note or at destruction. For
    // example, 50 refusals within 300 ms of a report appear as one line with count 50.
    if (!reported_ || clock::now() - *reported_ >= std::chrono::seconds(1))
      report();
  }

private:
  void report() {
    if (count_ == 0)
      return;
    reported_ = clock::now();
    PUBLISH_LOG(INFO, gateFunction,
                "grpc: " + std::to_string(count_) + " unusual connection" +
                    (count_ == 1 ? "" : "s") + " since the last report, latest: " + latest_);
    count_ = 0;
  }

  unsigned count_ = 0;
  std::string latest_;
  std::optional<clock::time_point> reported_;
};

// Everything but the counts belongs to the gate's thread.
class ConnectionGateImpl : public ConnectionGate {
public:
  // From here the gate owns listener: every failure path closes it, along with the epoll and
  // eventfd descriptors, before throwing.
  ConnectionGateImpl(int listener, const ConnectionBudget &budget, std::function<void(int fd)> hand)
      : listener_(listener), budget_(budget), hand_(std::move(hand)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || wake_ < 0) {
      const auto error = systemError("connection gate");
      closeAll();
      throw error;
    }
    budget_.guardListener(listener_);
    try {
      if (!add(wake_, EPOLLIN) || !add(listener_, EPOLLIN))
        throw systemError("connection gate");
      // The thread starts last, after both descriptors are registered; if starting it throws, the
      // catch closes everything.
      thread_ = std::thread([this] { run(); });
    } catch (...) {
      closeAll();
      throw;
    }
  }

  // The eventfd becomes readable, so run returns at its next wait. Only after the join are the
  // duplicates and descriptors closed, because the thread uses them until then; the handed
  // connections themselves stay open.
  ~ConnectionGateImpl() override {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    thread_.join();
    for (const auto &entry : watches_)
      ::close(entry.first);
    closeAll();
  }

  std::size_t connections() override { return budget_.live(); }
  std::size_t connectionsOf(const std::string &peer) override { return budget_.liveOf(peer); }

private:
  void closeAll() {
    for (const int fd : {epoll_, wake_, listener_})
      if (fd >= 0)
        ::close(fd);
  }

  bool add(int fd, uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    return ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) == 0;
  }

  // The listener's mask is set to 0 instead of removing it, so the same registration can be turned
  // back on. listening_ skips redundant epoll_ctl calls.
  void setListening(bool on) {
    if (listening_ == on)
      return;
    epoll_event event{};
    event.events = on ? uint32_t(EPOLLIN) : 0u;
    event.data.fd = listener_;
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, listener_, &event);
    listening_ = on;
  }

  void run() {
    epoll_event events[64];
    for (;;) {
      // With a pending retry, the wait lasts the remaining time truncated to milliseconds plus 1,
      // so it ends at or after retryAt_. For example, 40.6 ms left gives 41 ms; a time already
      // past gives 0.
      int timeout = -1;
      if (retryAt_)
        timeout = static_cast<int>(std::max<int64_t>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(*retryAt_ - clock::now())
                       .count() +
                   1));
      // On EINTR count is negative, so the loop below runs zero times and the wait starts again.
      const int count = ::epoll_wait(epoll_, events, 64, timeout);
      if (count < 0 && errno != EINTR) {
        PUBLISH_LOG(ERROR, gateFunction,
                    std::string("grpc: waiting for connections failed: ") + std::strerror(errno));
        return;
      }
      // A passed retry re-enables the listener only if the budget has room; otherwise ended turns
      // it on when a slot frees.
      if (retryAt_ && clock::now() >= *retryAt_) {
        retryAt_.reset();
        setListening(!budget_.full());
      }
      for (int i = 0; i < count; ++i) {
        const int fd = events[i].data.fd;
        // The wake event ends the thread at once, even when other events arrived in the same
        // batch.
        if (fd == wake_)
          return;
        if (fd == listener_)
          acceptAll();
        else
          ended(fd);
      }
    }
  }

  // While retryAt_ is set, ended does not re-enable the listener; only run's retry check does.
  void pause() {
    setListening(false);
    retryAt_ = clock::now() + acceptBackoff;
  }

  void acceptAll() {
    for (;;) {
      if (budget_.full()) {
        // Nothing is taken meanwhile: the newest wait in the system's queue
        // until a connection ends.
        notes_.note("all " + std::to_string(budget_.budget().total) +
                    " connections are in use, new ones wait");
        setListening(false);
        return;
      }
      sockaddr_storage address{};
      socklen_t length = sizeof address;
      const int fd = ::accept4(listener_, reinterpret_cast<sockaddr *>(&address), &length,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        // These errors concern one connection that failed before it was taken, not the listener,
        // so the next one is tried.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO)
          continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
          return;
        // Out of descriptors, typically: accepting again at once would only fail again.
        notes_.note(std::string("accept failed: ") + std::strerror(errno));
        pause();
        return;
      }
      std::string peer = peerKey(reinterpret_cast<const sockaddr *>(&address));
      // A peer over its share is reset at once rather than left queued, and other peers'
      // connections are still accepted.
      if (budget_.take(peer) != PeerBudget::Verdict::Taken) {
        notes_.note("a connection beyond the " + std::to_string(budget_.budget().perPeer) + " of " +
                    peer + " was refused");
        refuse(fd);
        continue;
      }
      // The copy tells when the connection ends: the server shuts the socket
      // down before it closes its own descriptor.
      const int watch = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      // On failure, the budget slot taken above is returned before the connection is reset and
      // accepting pauses.
      if (watch < 0 || !add(watch, EPOLLRDHUP)) {
        notes_.note(std::string("cannot watch a connection: ") + std::strerror(errno));
        if (watch >= 0)
          ::close(watch);
        budget_.release(peer);
        refuse(fd);
        pause();
        return;
      }
      // The duplicate, not fd, is the key: after the call below fd belongs to hand, which may
      // close it and let its number be reused.
      watches_.emplace(watch, std::move(peer));
      const int on = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      hand_(fd);
    }
  }

  // Unregisters and closes the duplicate before anything else; a descriptor not in watches_ is
  // only closed.
  void ended(int watch) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, watch, nullptr);
    ::close(watch);
    const auto found = watches_.find(watch);
    if (found == watches_.end())
      return;
    budget_.release(found->second);
    watches_.erase(found);
    // Listening resumes only when no backoff is pending and the budget has room.
    if (!retryAt_ && !budget_.full())
      setListening(true);
  }

  int listener_;
  int epoll_ = -1;
  int wake_ = -1;
  PeerBudget budget_;
  std::function<void(int fd)> hand_;
  std::unordered_map<int, std::string> watches_; // copy -> peer
  // Matches the EPOLLIN registration made in the constructor.
  bool listening_ = true;
  std::optional<clock::time_point> retryAt_;
  Notes notes_;
  std::thread thread_;
};

} // namespace

std::unique_ptr<ConnectionGate> ConnectionGate::create(int listener, const ConnectionBudget &budget,
                                                       std::function<void(int fd)> hand) {
  return std::make_unique<ConnectionGateImpl>(listener, budget, std::move(hand));
}

} // namespace services
