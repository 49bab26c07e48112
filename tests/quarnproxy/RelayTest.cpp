// The relay against real TCP peers on loopback.
#include <quarnproxy_test.h>

#include <gtest/gtest.h>

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// A loopback server that runs `serve` on each accepted connection, in its own thread.
class Server {
public:
  explicit Server(std::function<void(tcp::socket &)> serve)
      : acceptor_(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)),
        serve_(std::move(serve)) {
    thread_ = std::thread([this] { acceptLoop(); });
  }
  ~Server() {
    stopping_ = true;
    { // a blocking accept does not see a close: wake it with one last connection
      asio::io_context io;
      tcp::socket wake(io);
      asio::error_code ignored;
      wake.connect(acceptor_.local_endpoint(), ignored);
    }
    thread_.join();
    for (auto &worker : workers_)
      worker.join();
  }
  int port() const { return acceptor_.local_endpoint().port(); }

private:
  void acceptLoop() {
    for (;;) {
      auto socket = std::make_shared<tcp::socket>(io_);
      asio::error_code ec;
      acceptor_.accept(*socket, ec);
      if (ec || stopping_)
        return;
      workers_.emplace_back([this, socket] {
        try {
          serve_(*socket);
        } catch (...) {
        }
      });
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::function<void(tcp::socket &)> serve_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::vector<std::thread> workers_;
};

std::string readToEnd(tcp::socket &socket) {
  std::string data;
  char buffer[8192];
  for (;;) {
    asio::error_code ec;
    const size_t n = socket.read_some(asio::buffer(buffer), ec);
    data.append(buffer, n);
    if (ec)
      return data;
  }
}

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Reads everything, then answers with it and closes.
void echoAfterEnd(tcp::socket &socket) {
  const std::string received = readToEnd(socket);
  asio::write(socket, asio::buffer(received));
  socket.shutdown(tcp::socket::shutdown_send);
}

class Relay : public ::testing::Test {
protected:
  void TearDown() override {
    if (handle_ != nullptr) {
      EXPECT_EQ(quarnproxy_destroy_proxy(handle_), QUARNPROXY_SUCCESS);
    }
    quarnproxy_test_reset_controls();
    EXPECT_EQ(quarnproxy_test_open_relays(), 0);
  }

  int relayTo(int port) {
    EXPECT_EQ(quarnproxy_register_proxy(&handle_, "127.0.0.1", port), QUARNPROXY_SUCCESS);
    int local = 0;
    EXPECT_EQ(quarnproxy_get_port(handle_, &local), QUARNPROXY_SUCCESS);
    EXPECT_GT(local, 0);
    return local;
  }

  tcp::socket connectTo(int port) {
    tcp::socket socket(io_);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)));
    return socket;
  }

  asio::io_context io_;
  quarnproxy_proxy *handle_ = nullptr;
};

TEST_F(Relay, RefusesBadArguments) {
  quarnproxy_proxy *handle = nullptr;
  struct Case {
    quarnproxy_proxy **handle;
    const char *address;
    int port;
  };
  for (const Case &c : {Case{nullptr, "127.0.0.1", 80}, Case{&handle, nullptr, 80},
                        Case{&handle, "127.0.0.1", 0}, Case{&handle, "127.0.0.1", 65536},
                        Case{&handle, "127.0.0.1", -1}, Case{&handle, "not-an-address", 80}}) {
    EXPECT_EQ(quarnproxy_register_proxy(c.handle, c.address, c.port), QUARNPROXY_INVALID_ARGUMENT)
        << (c.address != nullptr ? c.address : "null") << ":" << c.port;
  }
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);

  int port = 0;
  EXPECT_EQ(quarnproxy_get_port(nullptr, &port), QUARNPROXY_INVALID_ARGUMENT);
  EXPECT_EQ(quarnproxy_destroy_proxy(nullptr), QUARNPROXY_INVALID_ARGUMENT);
  relayTo(9);
  EXPECT_EQ(quarnproxy_get_port(handle_, nullptr), QUARNPROXY_INVALID_ARGUMENT);
  ASSERT_EQ(quarnproxy_destroy_proxy(handle_), QUARNPROXY_SUCCESS);
  EXPECT_EQ(quarnproxy_get_port(handle_, &port), QUARNPROXY_INVALID_ARGUMENT);
  EXPECT_EQ(quarnproxy_destroy_proxy(handle_), QUARNPROXY_INVALID_ARGUMENT);
  handle_ = nullptr;
}

TEST_F(Relay, ForwardsBothWaysAndPassesHalfCloses) {
  Server server(echoAfterEnd);
  tcp::socket client = connectTo(relayTo(server.port()));
  const std::string request(200000, 'q');
  asio::write(client, asio::buffer(request));
  // The server answers only once it has seen our end: the half-close must reach it, and its
  // own end must come back.
  client.shutdown(tcp::socket::shutdown_send);
  EXPECT_EQ(readToEnd(client), request);
}

TEST_F(Relay, RemoteClosingFirstEndsTheClient) {
  Server server([](tcp::socket &socket) {
    asio::write(socket, asio::buffer(std::string("hello")));
    socket.close();
  });
  tcp::socket client = connectTo(relayTo(server.port()));
  EXPECT_EQ(readToEnd(client), "hello");
}

TEST_F(Relay, UnreachableRemoteClosesTheClient) {
  int closedPort = 0;
  {
    tcp::acceptor probe(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    closedPort = probe.local_endpoint().port();
  }
  tcp::socket client = connectTo(relayTo(closedPort));
  EXPECT_EQ(readToEnd(client), "");
}

TEST_F(Relay, CarriesFiftyConnectionsAtOnce) {
  Server server(echoAfterEnd);
  const int port = relayTo(server.port());
  std::vector<std::future<bool>> results;
  for (int i = 0; i < 50; ++i) {
    results.push_back(std::async(std::launch::async, [this, port, i] {
      asio::io_context io;
      tcp::socket client(io);
      client.connect(tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)));
      std::string payload(20000 + i * 97, static_cast<char>('A' + i % 26));
      payload += std::to_string(i);
      asio::write(client, asio::buffer(payload));
      client.shutdown(tcp::socket::shutdown_send);
      return readToEnd(client) == payload;
    }));
  }
  for (int i = 0; i < 50; ++i)
    EXPECT_TRUE(results[static_cast<size_t>(i)].get()) << "connection " << i;
}

TEST_F(Relay, DestroyDuringATransferClosesItsConnections) {
  std::atomic<bool> serving{true};
  Server server([&](tcp::socket &socket) {
    const std::string chunk(4096, 'x');
    asio::error_code ec;
    while (serving && !ec)
      asio::write(socket, asio::buffer(chunk), ec);
  });
  tcp::socket client = connectTo(relayTo(server.port()));
  char buffer[4096];
  asio::read(client, asio::buffer(buffer));
  EXPECT_EQ(quarnproxy_test_open_connections(), 1);

  ASSERT_EQ(quarnproxy_destroy_proxy(handle_), QUARNPROXY_SUCCESS);
  handle_ = nullptr;
  EXPECT_EQ(quarnproxy_test_open_connections(), 0);
  readToEnd(client); // ends instead of hanging: the relay closed its side
  serving = false;
}

// While a write towards a remote that stopped reading waits, nothing reads the client: its
// leaving must still end the link, or links and their descriptors pile up.
TEST_F(Relay, LinksToARemoteThatStoppedReadingEndOnceTheirClientsLeave) {
  quarnproxy_test_set_write_timeout(300);
  std::atomic<bool> serving{true};
  Server server([&](tcp::socket &) {
    while (serving)
      std::this_thread::sleep_for(10ms);
  });
  const int port = relayTo(server.port());
  constexpr int links = 6;
  const std::vector<char> chunk(65536, 'x');
  for (int i = 0; i < links; ++i) {
    tcp::socket client = connectTo(port);
    client.non_blocking(true);
    // Until every buffer on the way is full (bounded, should one never fill).
    size_t sent = 0;
    for (asio::error_code ec; !ec && sent < (size_t{256} << 20);)
      sent += client.write_some(asio::buffer(chunk), ec);
    EXPECT_GT(sent, 0u);
  } // each client closes here
  EXPECT_TRUE(waitFor([] { return quarnproxy_test_open_connections() == 0; }, 5s))
      << quarnproxy_test_open_connections() << " links still open";
  serving = false;
}

// A client that resets while its remote ends (its last data and end of
// stream on the way): however the relay meets the two, and both may be met
// in one pass, the link is freed as it closes, not kept with its buffers
// until an idle limit.
TEST_F(Relay, ALinkIsFreedWhenItClosesAsBothSidesEndAtOnce) {
  quarnproxy_test_set_write_timeout(600000);
  // Descriptors, which outlive the server's own sockets.
  std::mutex mutex;
  std::vector<int> remotes;
  Server server([&](tcp::socket &socket) {
    std::lock_guard lock(mutex);
    remotes.push_back(socket.release());
  });
  const int port = relayTo(server.port());
  const auto accepted = [&] {
    std::lock_guard lock(mutex);
    return remotes.size();
  };
  constexpr int rounds = 40;
  constexpr int links = 25;
  const std::string last(1000, 'x');
  for (int round = 0; round < rounds; ++round) {
    // The remotes of the round before have done their part: few descriptors at a time.
    for (int i = 0; round > 0 && i < links; ++i)
      ::close(remotes[size_t((round - 1) * links + i)]);
    std::vector<tcp::socket> clients;
    for (int i = 0; i < links; ++i)
      clients.push_back(connectTo(port));
    ASSERT_TRUE(waitFor([&] { return accepted() == size_t((round + 1) * links); }, 20s));
    // All remotes end, then all clients reset at once: the relay meets the
    // resets while it passes the last data on, many links in one pass.
    for (int i = 0; i < links; ++i) {
      // Which remote belongs to which client does not matter here.
      const int remote = remotes[size_t(round * links + i)];
      [[maybe_unused]] const auto sent = ::send(remote, last.data(), last.size(), MSG_NOSIGNAL);
      ::shutdown(remote, SHUT_WR);
    }
    for (tcp::socket &client : clients) {
      asio::error_code ignored;
      client.set_option(asio::socket_base::linger(true, 0), ignored);
      client.close(ignored);
    }
  }
  EXPECT_TRUE(waitFor([] { return quarnproxy_test_open_connections() == 0; }, 20s))
      << quarnproxy_test_open_connections() << " links still open";
  for (size_t i = remotes.size() - links; i < remotes.size(); ++i)
    ::close(remotes[i]);
}

TEST_F(Relay, ForcedCodesReplaceTheCall) {
  quarnproxy_test_force_result("quarnproxy_register_proxy", QUARNPROXY_FAILED, 1);
  quarnproxy_proxy *handle = nullptr;
  EXPECT_EQ(quarnproxy_register_proxy(&handle, "127.0.0.1", 80), QUARNPROXY_FAILED);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);

  relayTo(80);
  quarnproxy_test_force_result("quarnproxy_get_port", QUARNPROXY_FAILED, -1);
  int port = 0;
  EXPECT_EQ(quarnproxy_get_port(handle_, &port), QUARNPROXY_FAILED);
  EXPECT_EQ(port, 0);
  quarnproxy_test_force_result("quarnproxy_destroy_proxy", QUARNPROXY_INVALID_ARGUMENT, 1);
  EXPECT_EQ(quarnproxy_destroy_proxy(handle_), QUARNPROXY_INVALID_ARGUMENT);
  EXPECT_EQ(quarnproxy_test_open_relays(), 1); // a forced failure does nothing
}

} // namespace
