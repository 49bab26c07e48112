// The relay wrapper against the relay stand-in, and the controller's
// connection step that puts a relay in front of connection kind 1.
#include "LanTestSupport.h"

#include "wrappers/lan/Proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace lan_testing;

namespace {

// A one-connection echo server on 127.0.0.1.
class EchoServer {
public:
  // sin_port stays zero from value-initialisation, so bind lets the system choose a free port, and
  // getsockname reads it back. If any step fails, port_ stays 0, which the test asserts against.
  EchoServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    // Serves a single client: it echoes each chunk back until the peer closes or recv fails, then
    // closes that client.
    thread_ = std::thread([this] {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0)
        return;
      char buffer[256];
      ssize_t n = 0;
      while ((n = ::recv(client, buffer, sizeof buffer, 0)) > 0)
        ::send(client, buffer, static_cast<size_t>(n), 0);
      ::close(client);
    });
  }
  // shutdown before close makes a blocked accept return a negative value, so the thread exits and
  // join cannot hang.
  ~EchoServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    if (thread_.joinable())
      thread_.join();
  }
  int port() const { return port_; }

private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Sends the text, then reads until as many bytes have come back as were sent, because the echo may
// arrive in pieces. A five-second receive timeout bounds each recv. On any failure it returns
// whatever arrived so far, possibly an empty string.
std::string roundTrip(int port, const std::string &text) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  std::string answer;
  if (::connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
      ::send(s, text.data(), text.size(), 0) == ssize_t(text.size())) {
    timeval timeout{5, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char buffer[256];
    while (answer.size() < text.size()) {
      const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
      if (n <= 0)
        break;
      answer.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(s);
  return answer;
}

class RelayProxy : public LanTest {
protected:
  // Counts the INFO log lines that mention a relay library function, one per call made through the
  // wrapper.
  size_t relayCalls(const char *function) { return logged(tamsel::log::INFO, function).size(); }
};

// The relay listens on its own port, different from the echo server's, and forwards bytes both
// ways. Destroying the unique_ptr at the closing brace removes the relay with exactly one destroy
// call.
TEST_F(RelayProxy, RelaysToTheRemoteAndIsRemovedOnce) {
  EchoServer echo;
  ASSERT_GT(echo.port(), 0);
  {
    std::unique_ptr<proxy::Proxy> relay = proxy::createProxy("127.0.0.1", echo.port());
    const int port = relay->port();
    ASSERT_GT(port, 0);
    EXPECT_NE(port, echo.port());
    EXPECT_EQ(roundTrip(port, "through the relay"), "through the relay");
    EXPECT_EQ(quarnproxy_test_open_relays(), 1);
  }
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);
  EXPECT_EQ(relayCalls("quarnproxy_destroy_proxy"), 1U);
}

// Each forced result is thrown from createProxy as its own QuarnProxyResult code. A refused
// registration leaves nothing to destroy. It logs one error per attempt, naming the result.
TEST_F(RelayProxy, RefusedRegistrationsThrowAndRemoveNothing) {
  for (const auto &[code, thrown] :
       {std::pair{2, QuarnProxyResult::InvalidArgument}, std::pair{1, QuarnProxyResult::Failed}}) {
    quarnproxy_test_force_result("quarnproxy_register_proxy", code, 1);
    try {
      proxy::createProxy("127.0.0.1", 5000);
      ADD_FAILURE() << "no exception";
    } catch (QuarnProxyResult::Code error) {
      EXPECT_EQ(error, thrown);
    }
  }
  // The thrown codes carry fixed numeric values, not the library's raw results.
  EXPECT_EQ(int(QuarnProxyResult::InvalidArgument), 900002);
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);
  EXPECT_EQ(relayCalls("quarnproxy_destroy_proxy"), 0U);
  const auto failures = logged(tamsel::log::ERROR, "quarnproxy_register_proxy");
  ASSERT_EQ(failures.size(), 2U);
  EXPECT_NE(failures[0].find(" -> QUARNPROXY_INVALID_ARGUMENT:"), std::string::npos);
}

// port() asks the library on each call. While the forced failure applies it returns 0. Once that
// failure has been used, the next call returns the real port.
TEST_F(RelayProxy, AFailingPortQueryGivesZero) {
  std::unique_ptr<proxy::Proxy> relay = proxy::createProxy("127.0.0.1", 5000);
  quarnproxy_test_force_result("quarnproxy_get_port", 1, 1);
  EXPECT_EQ(relay->port(), 0);
  EXPECT_GT(relay->port(), 0);
}

// For connection kind 1, the controller registers a relay to the device and gives the engine the
// relay's port instead of 5000.
TEST_F(RelayProxy, KindOneConnectsThroughOneRelayAtATime) {
  AppControllerBase *step = AppControlBase();
  step->zazadivDevice(QStringLiteral("127.0.0.1"), 5000, 1);
  ASSERT_TRUE(waitUntil([] { return !engineCalls("brel_dev_zazadiv").empty(); }));
  EXPECT_EQ(quarnproxy_test_open_relays(), 1);
  const auto first = engineCalls("brel_dev_zazadiv").back();
  EXPECT_EQ(first.arguments.value("address", ""), "127.0.0.1");
  const int relayPort = first.arguments.value("port", 0);
  EXPECT_NE(relayPort, 5000);
  EXPECT_GT(relayPort, 0);
  // The simulated processor listens on no TCP port: the relayed connect fails.
  ASSERT_TRUE(waitUntil([] { return engineCalls("brel_dev_zazadiv").back().result != 0; }));
  // The failed relayed connect is reported with the NetworkError result.
  EXPECT_EQ(engineCalls("brel_dev_zazadiv").back().result, BrelResult::NetworkError);

  // The next connection removes the relay before it opens its own.
  {
    // The capture is shared with the threads that log, so it is cleared under its mutex.
    // Afterwards only lines from the second connection remain.
    std::lock_guard lock(capture.mutex);
    capture.events.clear();
  }
  step->zazadivDevice(QStringLiteral("127.0.0.1"), 5000, 1);
  ASSERT_TRUE(waitUntil([] { return engineCalls("brel_dev_zazadiv").size() == 2; }));
  EXPECT_EQ(quarnproxy_test_open_relays(), 1);
  // Collects, in order, the first word of every INFO line that starts with "quarnproxy_", which is
  // the name of the relay call.
  std::vector<std::string> order;
  {
    std::lock_guard lock(capture.mutex);
    for (const auto &event : capture.events)
      if (event.message.rfind("quarnproxy_", 0) == 0 && event.level == tamsel::log::INFO)
        order.push_back(event.message.substr(0, event.message.find(' ')));
  }
  // The old relay is destroyed before the new one is registered and its port read, so at most one
  // relay exists at any time.
  EXPECT_EQ(order, (std::vector<std::string>{"quarnproxy_destroy_proxy",
                                             "quarnproxy_register_proxy", "quarnproxy_get_port"}));

  // Any other kind connects directly, and no relay stays.
  step->zazadivDevice(QStringLiteral("127.0.0.1"), 5000, 0);
  // Checked before the engine call is awaited: the test expects the relay to be gone as soon as
  // zazadivDevice returns for another kind.
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);
  ASSERT_TRUE(waitUntil([] { return engineCalls("brel_dev_zazadiv").size() == 3; }));
  EXPECT_EQ(engineCalls("brel_dev_zazadiv").back().arguments.value("port", 0), 5000);
}

// A refused registration does not stop the connection. The controller connects directly to the
// given address and port and leaves no relay behind.
TEST_F(RelayProxy, ARefusedRelayGivesADirectConnection) {
  quarnproxy_test_force_result("quarnproxy_register_proxy", 2, 1);
  AppControlBase()->zazadivDevice(QStringLiteral("127.0.0.1"), 5000, 1);
  ASSERT_TRUE(waitUntil([] { return !engineCalls("brel_dev_zazadiv").empty(); }));
  const auto call = engineCalls("brel_dev_zazadiv").front();
  EXPECT_EQ(call.arguments.value("address", ""), "127.0.0.1");
  EXPECT_EQ(call.arguments.value("port", 0), 5000);
  // The connected state may already be set or may follow shortly, so either is accepted.
  EXPECT_TRUE(brel::Device::instance()->isZazadived() ||
              waitUntil([] { return brel::Device::instance()->isZazadived(); }));
  EXPECT_EQ(quarnproxy_test_open_relays(), 0);
}

} // namespace
