#include "quarnproxy_test.h"

#include "ForcedResults.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

using asio::ip::tcp;

std::atomic<int> logLevel{6};
std::atomic<quarnproxy_log_callback> logCallback{nullptr};
std::atomic<int> setLoggerFailure{0};
std::atomic<int> openConnections{0};
std::atomic<int> writeTimeoutMs{30000};
standin::ForcedResults forcedResults;

void logMessage(int level, const std::string &message) {
  const quarnproxy_log_callback callback = logCallback.load();
  if (callback != nullptr && level >= logLevel.load())
    callback(level, message.c_str());
}

// Levels on the host program's scale.
constexpr int kInfo = 3;
constexpr int kWarning = 4;
constexpr int kError = 5;

// One relayed connection: the local client and the remote endpoint, each direction pumped
// until its sender half-closes, then the half-close passed on. A write that waits too long
// (its receiver stopped reading) closes the link: while it waits nothing reads the other
// side, so a client that has gone would otherwise never be noticed. Likewise a link whose
// one side has ended closes when the other stays silent that long.
class Link : public std::enable_shared_from_this<Link> {
public:
  Link(tcp::socket client, asio::io_context &io)
      : client_(std::move(client)), remote_(io), upDeadline_(io), downDeadline_(io) {
    ++openConnections;
  }
  ~Link() { --openConnections; }

  void start(const tcp::endpoint &target) {
    remote_.async_connect(target, [self = shared_from_this(), target](const asio::error_code &ec) {
      if (ec) {
        logMessage(kWarning, "relay cannot reach " + target.address().to_string() + ":" +
                                 std::to_string(target.port()) + ": " + ec.message());
        self->close();
        return;
      }
      self->pump(self->client_, self->remote_, self->up_, self->upDeadline_);
      self->pump(self->remote_, self->client_, self->down_, self->downDeadline_);
    });
  }

  void close() {
    closed_ = true;
    asio::error_code ignored;
    client_.close(ignored);
    remote_.close(ignored);
    upDeadline_.cancel();
    downDeadline_.cancel();
  }

private:
  using Buffer = std::array<char, 16384>;

  void pump(tcp::socket &from, tcp::socket &to, Buffer &buffer, asio::steady_timer &deadline) {
    from.async_read_some(
        asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer,
                               &deadline](const asio::error_code &ec, std::size_t size) {
          // A completion queued before close() ran (an end of stream met in
          // the same pass as the other side's reset) must not arm a timer
          // that would keep the closed link alive.
          if (self->closed_)
            return;
          if (ec == asio::error::eof) {
            asio::error_code ignored;
            to.shutdown(tcp::socket::shutdown_send, ignored);
            if (++self->finished_ == 2) {
              self->close();
              return;
            }
            // The other side alone holds the link now: a client that has closed looks the
            // same as one that half-closed, so the remote must send within the timeout.
            self->idle_ = &deadline;
            self->armIdle();
            return;
          }
          if (ec) {
            self->close();
            return;
          }
          if (self->idle_ != nullptr)
            self->armIdle();
          deadline.expires_after(std::chrono::milliseconds(writeTimeoutMs.load()));
          deadline.async_wait([self](const asio::error_code &waited) {
            if (waited == asio::error::operation_aborted)
              return;
            logMessage(kWarning, "relay closes a connection whose peer stopped reading");
            self->close();
          });
          asio::async_write(
              to, asio::buffer(buffer.data(), size),
              [self, &from, &to, &buffer, &deadline](const asio::error_code &wec, std::size_t) {
                deadline.cancel();
                if (self->closed_)
                  return;
                if (wec)
                  self->close();
                else
                  self->pump(from, to, buffer, deadline);
              });
        });
  }

  void armIdle() {
    idle_->expires_after(std::chrono::milliseconds(writeTimeoutMs.load()));
    idle_->async_wait([self = shared_from_this()](const asio::error_code &ec) {
      if (ec == asio::error::operation_aborted)
        return;
      logMessage(kWarning, "relay closes a half-closed connection that stays silent");
      self->close();
    });
  }

  tcp::socket client_;
  tcp::socket remote_;
  // The timer of the direction that ended first, once one has (io thread only).
  asio::steady_timer *idle_ = nullptr;
  asio::steady_timer upDeadline_;
  asio::steady_timer downDeadline_;
  Buffer up_{};
  Buffer down_{};
  int finished_ = 0;    // directions that have seen their sender's end (io thread only)
  bool closed_ = false; // io thread only
};

class Relay {
public:
  Relay(asio::ip::address address, uint16_t port) : target_(address, port), acceptor_(io_) {}

  ~Relay() { stop(); }

  // Listens on loopback; throws asio::system_error when it cannot.
  void listen() {
    const tcp::endpoint local(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(local.protocol());
    acceptor_.bind(local);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
    accept();
    thread_ = std::thread([this] { io_.run(); });
  }

  int port() const { return port_; }

  void stop() {
    if (!thread_.joinable())
      return;
    asio::post(io_, [this] {
      asio::error_code ignored;
      acceptor_.close(ignored);
      for (const auto &weak : links_)
        if (const auto link = weak.lock())
          link->close();
    });
    thread_.join();
  }

private:
  void accept() {
    acceptor_.async_accept([this](const asio::error_code &ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor_.is_open())
        return;
      if (!ec) {
        auto link = std::make_shared<Link>(std::move(socket), io_);
        std::erase_if(links_, [](const std::weak_ptr<Link> &w) { return w.expired(); });
        links_.push_back(link);
        link->start(target_);
      }
      accept();
    });
  }

  tcp::endpoint target_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::vector<std::weak_ptr<Link>> links_; // io thread only
  int port_ = 0;
  std::thread thread_;
};

std::mutex tableMutex;
std::map<uintptr_t, std::unique_ptr<Relay>> relays;
uintptr_t nextHandle = 0x1000;

template <class Body> int run(const char *function, Body body) {
  if (const auto forced = forcedResults.take(function))
    return *forced;
  try {
    return body();
  } catch (const std::exception &error) {
    logMessage(kError, std::string(function) + ": " + error.what());
  } catch (...) {
    logMessage(kError, std::string(function) + ": internal error");
  }
  return QUARNPROXY_FAILED;
}

} // namespace

extern "C" {

int quarnproxy_set_logger(int level, quarnproxy_log_callback callback) {
  if (const int failure = setLoggerFailure.load())
    return failure;
  if (level < 0 || level > 6)
    return QUARNPROXY_INVALID_ARGUMENT;
  logCallback = callback;
  logLevel = level;
  return QUARNPROXY_SUCCESS;
}

int quarnproxy_register_proxy(quarnproxy_proxy **handle, const char *address, int port) {
  return run("quarnproxy_register_proxy", [&] {
    if (handle == nullptr || address == nullptr || port < 1 || port > 65535)
      return QUARNPROXY_INVALID_ARGUMENT;
    asio::error_code ec;
    const auto target = asio::ip::make_address(address, ec);
    if (ec) {
      logMessage(kWarning, std::string("relay target ") + address + " is no IP address");
      return QUARNPROXY_INVALID_ARGUMENT;
    }
    auto relay = std::make_unique<Relay>(target, static_cast<uint16_t>(port));
    try {
      relay->listen();
    } catch (const asio::system_error &error) {
      logMessage(kError, std::string("relay cannot listen on 127.0.0.1: ") + error.what());
      return QUARNPROXY_FAILED;
    }
    logMessage(kInfo, "relay 127.0.0.1:" + std::to_string(relay->port()) + " -> " +
                          target.to_string() + ":" + std::to_string(port));
    std::lock_guard lock(tableMutex);
    const uintptr_t id = nextHandle;
    nextHandle += 0x10; // never reused, so a destroyed handle stays unknown
    relays.emplace(id, std::move(relay));
    *handle = reinterpret_cast<quarnproxy_proxy *>(id);
    return QUARNPROXY_SUCCESS;
  });
}

int quarnproxy_get_port(quarnproxy_proxy *handle, int *port) {
  return run("quarnproxy_get_port", [&] {
    if (port == nullptr)
      return QUARNPROXY_INVALID_ARGUMENT;
    std::lock_guard lock(tableMutex);
    const auto it = relays.find(reinterpret_cast<uintptr_t>(handle));
    if (it == relays.end())
      return QUARNPROXY_INVALID_ARGUMENT;
    *port = it->second->port();
    return QUARNPROXY_SUCCESS;
  });
}

int quarnproxy_destroy_proxy(quarnproxy_proxy *handle) {
  return run("quarnproxy_destroy_proxy", [&] {
    std::unique_ptr<Relay> relay;
    {
      std::lock_guard lock(tableMutex);
      const auto it = relays.find(reinterpret_cast<uintptr_t>(handle));
      if (it == relays.end())
        return QUARNPROXY_INVALID_ARGUMENT;
      relay = std::move(it->second);
      relays.erase(it);
    }
    const int port = relay->port();
    relay.reset(); // joins the relay's thread: not under the table lock
    logMessage(kInfo, "relay 127.0.0.1:" + std::to_string(port) + " closed");
    return QUARNPROXY_SUCCESS;
  });
}

void quarnproxy_test_emit_log(int level, const char *message) {
  logMessage(level, message != nullptr ? message : "");
}

void quarnproxy_test_fail_set_logger(int code) {
  setLoggerFailure = code;
}

int quarnproxy_test_log_level(void) {
  return logLevel.load();
}

void quarnproxy_test_force_result(const char *function, int code, int times) {
  forcedResults.force(function, code, times);
}

void quarnproxy_test_reset_controls(void) {
  forcedResults.clear();
  writeTimeoutMs = 30000;
}

int quarnproxy_test_open_relays(void) {
  std::lock_guard lock(tableMutex);
  return static_cast<int>(relays.size());
}

int quarnproxy_test_open_connections(void) {
  return openConnections.load();
}

void quarnproxy_test_set_write_timeout(int milliseconds) {
  writeTimeoutMs = milliseconds > 0 ? milliseconds : 30000;
}

} // extern "C"
