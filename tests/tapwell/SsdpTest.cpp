// SSDP advertising of LAN endpoints and the IP watch that keeps it up to date.
// Multicast goes out only inside a network namespace that a child process of
// this program makes for itself; elsewhere the IP watch uses the recording
// fake of TapwellTestSupport.
#include "IOContext.h"
#include "QuarnServer.h"
#include "TapwellTestSupport.h"
#include "TestSupport.h"
#include "UpnpService.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

// SSDP multicast group; join() subscribes to it and sendToGroup() sends to it on port 1900, and
// the listeners bind it so they receive only datagrams sent to the group.
const char *const group = "239.255.255.250";

// Checks three pure text helpers against tables: template filling, classful netmasks, and
// extracting the search target from a datagram.
TEST(TapwellSsdpText, TemplatesNetmasksAndSearchTargets) {
  const struct {
    const char *text;
    const char *filled;
  } templates[] = {{"http://{{ip}}:80/Device.xml", "http://10.0.0.7:80/Device.xml"},
                   {"{{ip}}{{ip}}", "10.0.0.7"
                                    "10.0.0.7"},
                   {"a{{other}}b", "ab"},
                   {"a{{ip", "a{{ip"},
                   {"{{ip}} {{ip", "10.0.0.7 {{ip"},
                   {"no placeholder", "no placeholder"}};
  // The row's text is streamed on failure so the failing template can be identified.
  for (const auto &t : templates)
    EXPECT_EQ(upnp::fill_template(t.text, {{"ip", "10.0.0.7"}}), t.filled) << t.text;
  // The inserted value is not scanned again.
  EXPECT_EQ(upnp::fill_template("{{a}}}}", {{"a", "{{a"}}), "{{a}}");

  const struct {
    const char *address;
    const char *netmask;
  } masks[] = {{"10.1.2.3", "255.0.0.0"},         {"127.0.0.1", "255.0.0.0"},
               {"172.16.5.4", "255.255.0.0"},     {"191.255.0.1", "255.255.0.0"},
               {"192.168.1.20", "255.255.255.0"}, {"223.1.1.1", "255.255.255.0"},
               {"224.0.0.1", "255.255.255.255"}};
  for (const auto &m : masks) {
    in_addr address{}, mask{};
    inet_pton(AF_INET, m.address, &address);
    mask.s_addr = htonl(upnp::class_netmask(ntohl(address.s_addr)));
    // inet_ntoa returns a static buffer, which is read here before the next loop iteration
    // overwrites it.
    EXPECT_STREQ(inet_ntoa(mask), m.netmask) << m.address;
  }

  // A well-formed search with no ST line; each row below appends a variant to it, or replaces it.
  const std::string head = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\n"
                           "MAN: \"ssdp:discover\"\r\nMX: 1\r\n";
  // The rows expect that spaces and a tab around the name and colon are accepted, the first of two
  // ST lines wins, an ST value without a closing CRLF is refused, and a lowercase method, a
  // NOTIFY, a truncated text or a missing ST all count as no search.
  const struct {
    std::string datagram;
    const char *target; // nullptr: not a search with a target
  } searches[] = {
      {head + "ST: upnp:rootdevice\r\n\r\n", "upnp:rootdevice"},
      {head + "  st :\tupnp:rootdevice \r\n\r\n", "upnp:rootdevice"},
      {head + "ST: ssdp:all\r\n", "ssdp:all"},
      {head + "ST: first\r\nST: second\r\n", "first"},
      {head + "ST: upnp:rootdevice", nullptr},
      {"m-search * HTTP/1.1\r\nST: upnp:rootdevice\r\n", nullptr},
      {"NOTIFY * HTTP/1.1\r\nST: upnp:rootdevice\r\n", nullptr},
      {"M-SEARC", nullptr},
      {head, nullptr},
  };
  // The target is compared only for accepted rows; what search_target leaves in it after a refusal
  // is not checked.
  for (const auto &s : searches) {
    std::string target;
    EXPECT_EQ(upnp::search_target(s.datagram, target), s.target != nullptr) << s.datagram;
    if (s.target) {
      EXPECT_EQ(target, s.target);
    }
  }
}

// Device type handed to the service as the type it answers; a search for version 2 of it must not
// match.
const char *const mediaRenderer = "urn:schemas-upnp-org:device:MediaRenderer:1";

// search_answers turns one search target into (ST, USN) pairs; the table expects exact,
// case-sensitive matching, with ssdp:all giving root, uuid and typed in that order.
TEST(TapwellSsdpText, EachSearchTargetGetsItsOwnAnswers) {
  using Answers = std::vector<std::pair<std::string, std::string>>;
  // The typed USN joins the uuid and the device type with "::", for example "uuid:4711::" followed
  // by the device URN.
  const std::pair<std::string, std::string> root{"upnp:rootdevice", "uuid:4711"},
      self{"uuid:4711", "uuid:4711"},
      typed{mediaRenderer, std::string("uuid:4711::") + mediaRenderer};
  const struct {
    std::string target;
    Answers answers;
  } cases[] = {
      {"upnp:rootdevice", {root}},
      {"ssdp:all", {root, self, typed}},
      {"uuid:4711", {self}},
      {mediaRenderer, {typed}},
      {"UPNP:ROOTDEVICE", {}},
      {"SSDP:ALL", {}},
      {"uuid:47", {}},
      {"4711", {}},
      {"urn:schemas-upnp-org:device:MediaRenderer:2", {}},
      {"urn:schemas-upnp-org:service:AVTransport:1", {}},
      {"", {}},
  };
  // A prefix of the uuid, the bare number, another type version, a service URN and the empty
  // target all yield an empty list.
  for (const auto &c : cases)
    EXPECT_EQ(upnp::search_answers(c.target, "upnp:rootdevice", "uuid:4711", mediaRenderer),
              c.answers)
        << c.target;
  // Without a device type only the root and the uuid are answered.
  EXPECT_EQ(upnp::search_answers("ssdp:all", "upnp:rootdevice", "uuid:4711", ""),
            (Answers{root, self}));
  // With no target and no type there is nothing to answer at all.
  EXPECT_EQ(upnp::search_answers("", "upnp:rootdevice", "uuid:4711", ""), Answers{});
}

// create parses the address as IPv4 and signals a failed parse with std::system_error; a
// three-part dotted address and an IPv6 address are both refused.
TEST(TapwellSsdpText, ServiceRefusesAnAddressThatIsNotIpv4) {
  EXPECT_THROW(
      services::UpnpService::create("192.168.1", "1", "x", "upnp:rootdevice", mediaRenderer),
      std::system_error);
  EXPECT_THROW(services::UpnpService::create("::1", "1", "x", "upnp:rootdevice", mediaRenderer),
               std::system_error);
}

// Two workers share one context; a handler that throws must end only its own worker, leaving the
// context able to run later work.
TEST(TapwellIoContext, AWorkerEndsOnAnEscapedErrorAndTheOthersGoOn) {
  // The sink records log events for the test's duration; the level is ERROR so that only the error
  // report is needed.
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::ERROR);
  auto context = utility::IOContext::create(2);
  // An int rather than a std::exception is thrown, so the runner reports it as an unknown
  // exception.
  asio::post(context->context(), [] { throw 42; });
  // rfind with position 0 matches only at the start of the message, so whatever follows the fixed
  // prefix is not checked.
  ASSERT_TRUE(kaudiotest::waitUntil([&sink] {
    for (const auto &event : sink.events())
      if (event.level == tamsel::log::ERROR && event.function == "IOContextImpl::run" &&
          event.message.rfind("unknown exception caught in thread runner ", 0) == 0)
        return true;
    return false;
  }));
  bool ran = false;
  // The assertion right after sync relies on the lambda having run by the time sync returns.
  context->sync([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  // Idle for longer than the keep-alive period: the worker is still there.
  std::this_thread::sleep_for(1200ms);
  ran = false;
  context->sync([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  // Destroys the context and its workers before the sink goes out of scope.
  context.reset();
}

// A LAN endpoint with the recording fake of the IP watch.
struct IpWatchFixture : ::testing::Test {
  // Each test starts from a reset fake, so start counts begin at zero, and from a fresh free HTTP
  // port that location() builds the expected URLs from.
  void SetUp() override {
    tapwelltest::useTestDevices();
    tapwelltest::fakelan::reset();
    httpPort = tapwelltest::freePort();
    ASSERT_EQ(tapwell_open_quarnserver(&handle, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512,
                                       tapwell_server_ports{0, static_cast<uint32_t>(httpPort)}),
              TAPWELL_SUCCESS);
  }
  // The endpoint is closed only if opening it succeeded; afterwards the fake must show no running
  // service, so closing stops every service the watch started.
  void TearDown() override {
    if (handle) {
      EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
    }
    EXPECT_TRUE(tapwelltest::fakelan::running().empty());
  }
  std::string location(const std::string &address) const {
    return "http://" + address + ":" + std::to_string(httpPort) + "/Device.xml";
  }
  // Polls until the fake's running list equals expected, including order; the 5500 ms default
  // gives the five-second reaction limit some margin.
  bool runningBecomes(const std::vector<std::string> &expected,
                      std::chrono::milliseconds timeout = 5500ms) {
    return kaudiotest::waitUntil([&] { return tapwelltest::fakelan::running() == expected; },
                                 timeout);
  }
  // Stays null when opening fails, and TearDown then skips the close.
  tapwell_endpoint_handle handle = nullptr;
  int httpPort = 0;
};

using TapwellIpWatch = IpWatchFixture;

TEST_F(TapwellIpWatch, ServicesFollowTheAddressListWithinFiveSeconds) {
  // Right after opening, the fake's initial address list gives one service, for 192.0.2.10.
  ASSERT_TRUE(runningBecomes({location("192.0.2.10")}, 2s));
  tapwelltest::fakelan::setAddresses({"192.0.2.10", "198.51.100.4"});
  // Taken right after the list changes, so that the check below measures the watch's reaction
  // time.
  const auto changed = std::chrono::steady_clock::now();
  ASSERT_TRUE(runningBecomes({location("192.0.2.10"), location("198.51.100.4")}));
  // Both are replaced, not only the new one added.
  EXPECT_EQ(tapwelltest::fakelan::starts("192.0.2.10"), 2);
  // The change must be applied within 5500 ms of the new list being set.
  EXPECT_LE(std::chrono::steady_clock::now() - changed, 5500ms);

  tapwelltest::fakelan::setAddresses({"198.51.100.4"});
  ASSERT_TRUE(runningBecomes({location("198.51.100.4")}));
  EXPECT_EQ(tapwelltest::fakelan::starts("198.51.100.4"), 2);
}

TEST_F(TapwellIpWatch, FailuresAreLoggedAndRetried) {
  // The level is INFO so that the later "Started upnp service" record is captured too.
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::INFO);
  ASSERT_TRUE(runningBecomes({location("192.0.2.10")}, 2s));

  // Unreadable addresses leave the running services alone.
  tapwelltest::fakelan::setReadFails(true);
  // Matches exact messages logged at ERROR by the IP job; the function string is the name the
  // logger records for it.
  const auto hasRecord = [&sink](const std::string &message) {
    for (const auto &event : sink.events())
      if (event.message == message && event.level == tamsel::log::ERROR &&
          event.function == "`anonymous-namespace'::ServerImpl::runChangedIpJob")
        return true;
    return false;
  };
  // Six seconds leaves room for at least one check of the address list while reading it fails.
  ASSERT_TRUE(
      kaudiotest::waitUntil([&] { return hasRecord("Error: no interface address found"); }, 6s));
  EXPECT_EQ(tapwelltest::fakelan::running(), std::vector<std::string>{location("192.0.2.10")});
  tapwelltest::fakelan::setReadFails(false);

  // A start that fails is tried again at the next check.
  tapwelltest::fakelan::setFailingAddress("203.0.113.9");
  tapwelltest::fakelan::setAddresses({"203.0.113.9"});
  // Eleven seconds cover two checks, so a start count of at least 2 shows that the failed start
  // was tried again.
  ASSERT_TRUE(
      kaudiotest::waitUntil([] { return tapwelltest::fakelan::starts("203.0.113.9") >= 2; }, 11s));
  EXPECT_TRUE(
      hasRecord("Error: bind: " + std::make_error_code(std::errc::address_in_use).message()));
  // An empty string clears the failing address, so the next check's start succeeds.
  tapwelltest::fakelan::setFailingAddress("");
  ASSERT_TRUE(runningBecomes({location("203.0.113.9")}));

  // An empty address list stops every service and is logged as an error with its own message.
  tapwelltest::fakelan::setAddresses({});
  ASSERT_TRUE(runningBecomes({}));
  EXPECT_TRUE(hasRecord("No ip addresses found!"));
  bool started = false;
  // The successful retry must have been logged at INFO with the address it started on.
  for (const auto &event : sink.events())
    started |= event.level == tamsel::log::INFO &&
               event.message == "Started upnp service for ip: 203.0.113.9";
  EXPECT_TRUE(started);
}

// ---------------------------------------------------------------------------
// Inside a network namespace of the child's own.

const char *const noNamespace = "NO-NETWORK-NAMESPACE: ";

// Moves the calling thread (and every thread and process it starts later)
// into a new network namespace with loopback and the pair v0 (192.168.1.20)
// and v1 (192.168.1.77, 192.168.2.5). Skips when that is not possible.
bool enterTestNetwork(std::string &why) {
  // unshare moves only the calling thread; processes started from it afterwards, such as the shell
  // below, inherit the new namespace, and on failure errno's text becomes the skip reason.
  if (unshare(CLONE_NEWNET) != 0) {
    why = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
    return false;
  }
  // Only loopback may be visible now; anything else is the host's.
  ifaddrs *list = nullptr;
  // A failed read of the list is also reported as a reason to skip.
  if (getifaddrs(&list) != 0) {
    why = "getifaddrs failed";
    return false;
  }
  bool onlyLoopback = true;
  // Any name other than lo means the interfaces are still the host's, and configuring them would
  // change the host.
  for (const ifaddrs *entry = list; entry; entry = entry->ifa_next)
    onlyLoopback &= std::strcmp(entry->ifa_name, "lo") == 0;
  freeifaddrs(list);
  if (!onlyLoopback) {
    why = "the new namespace shows interfaces other than lo";
    return false;
  }
  // set -e stops the shell at the first failing command, so a nonzero status means the setup is
  // incomplete. v1 gets one address in v0's /24 and one outside it, and the multicast route sends
  // group traffic out of v0.
  const int rc =
      std::system("set -e; ip link set lo up; ip link add v0 type veth peer name v1;"
                  " ip addr add 192.168.1.20/24 dev v0; ip addr add 192.168.1.77/24 dev v1;"
                  " ip addr add 192.168.2.5/24 dev v1; ip link set v0 up; ip link set v1 up;"
                  " ip route add 224.0.0.0/4 dev v0;"
                  // Searches from v1's addresses reach v0 as from another computer.
                  " echo 1 > /proc/sys/net/ipv4/conf/v0/accept_local;"
                  " echo 0 > /proc/sys/net/ipv4/conf/all/rp_filter;"
                  " echo 0 > /proc/sys/net/ipv4/conf/v0/rp_filter");
  // std::system returns the raw wait status, and it is reported as it stands.
  if (rc != 0) {
    why = "setting up interfaces with ip failed (" + std::to_string(rc) + ")";
    return false;
  }
  return true;
}

// In the parent process the test is skipped, since the parameterised TapwellSsdp runs it as a
// child; in the child a failed setup prints the marker line, which the parent looks for to skip as
// well. The do-while lets the macro stand as one statement, and GTEST_SKIP returns from the test
// body.
#define ENTER_TEST_NETWORK()                                                                       \
  do {                                                                                             \
    if (!tamsel::test::isChildProcess())                                                           \
      GTEST_SKIP() << "runs as a child of TapwellSsdp in its own network namespace";               \
    std::string why;                                                                               \
    if (!enterTestNetwork(why)) {                                                                  \
      std::printf("%s%s\n", noNamespace, why.c_str());                                             \
      GTEST_SKIP() << why;                                                                         \
    }                                                                                              \
  } while (false)

// Owns one IPv4 datagram socket and closes it in the destructor; copying is deleted so the
// descriptor is closed only once.
class UdpSocket {
public:
  // Bound to address:port, with address reuse.
  UdpSocket(const char *address, int port) : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    // Address reuse lets the socket bind an address and port that another socket with the same
    // option already holds; with port 0 the kernel picks a free port, and the bind result is kept
    // for bound().
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local = endpoint(address, port);
    bound_ = bind(fd_, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0;
  }
  ~UdpSocket() { close(fd_); }
  UdpSocket(const UdpSocket &) = delete;
  UdpSocket &operator=(const UdpSocket &) = delete;

  // The result of inet_pton is not checked; text that does not parse leaves the address zero.
  static sockaddr_in endpoint(const char *address, int port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, address, &result.sin_addr);
    return result;
  }
  bool bound() const { return bound_; }
  // Joins the group on the interface that owns interfaceAddress; the ASSERT returns only from
  // join, not from the calling test.
  void join(const char *interfaceAddress) {
    ip_mreq request{};
    inet_pton(AF_INET, group, &request.imr_multiaddr);
    inet_pton(AF_INET, interfaceAddress, &request.imr_interface);
    ASSERT_EQ(setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request), 0);
  }
  // Searches go out of the interface of the bound address.
  void sendToGroup(const std::string &text, const char *interfaceAddress) {
    in_addr out{};
    inet_pton(AF_INET, interfaceAddress, &out);
    setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_IF, &out, sizeof out);
    const sockaddr_in target = endpoint(group, 1900);
    ASSERT_EQ(sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr *>(&target),
                     sizeof target),
              static_cast<ssize_t>(text.size()));
  }
  struct Datagram {
    std::string text;
    std::string from;
    int port = 0;
  };
  // Empty text when nothing arrived in time.
  Datagram receive(std::chrono::milliseconds timeout = 5000ms) {
    // The timeout is split into seconds and microseconds: 5000 ms gives 5 s and 0 µs, and 300 ms
    // gives 0 s and 300000 µs.
    timeval limit{static_cast<time_t>(timeout.count() / 1000),
                  static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // A datagram longer than the buffer is cut to 9000 bytes.
    char buffer[9000];
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    const ssize_t n =
        recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&sender), &length);
    // A timeout or error gives an empty Datagram, which the loops in the tests take as "nothing
    // more arrived".
    if (n < 0)
      return {};
    return {std::string(buffer, static_cast<size_t>(n)), inet_ntoa(sender.sin_addr),
            ntohs(sender.sin_port)};
  }
  // The next datagram whose text contains the part.
  Datagram receiveContaining(const std::string &part) {
    // Each wait lasts up to five seconds, and datagrams that do not contain part are dropped; the
    // first timeout ends the search with an empty result.
    for (auto datagram = receive(); !datagram.text.empty(); datagram = receive())
      if (datagram.text.find(part) != std::string::npos)
        return datagram;
    return {};
  }
  // Reports the local port, which is the kernel's choice when the socket was bound to port 0.
  int port() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    getsockname(fd_, reinterpret_cast<sockaddr *>(&local), &length);
    return ntohs(local.sin_port);
  }

private:
  int fd_;
  bool bound_ = false;
};

// Search head with MX 2 and no ST line; each test appends its own ST line and the closing empty
// line.
const std::string search = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\n"
                           "MAN: \"ssdp:discover\"\r\nMX: 2\r\n";

TEST(TapwellSsdpChild, AnnouncesAndAnswersItsSubnet) {
  ENTER_TEST_NETWORK();
  // Nothing but loopback yet... is checked by enterTestNetwork; the list
  // now holds the pair's addresses in interface order.
  EXPECT_EQ(services::interface_addresses(),
            (std::vector<std::string>{"192.168.1.77", "192.168.2.5", "192.168.1.20"}));

  // The listener is bound to the group on the SSDP port and joined on v0, so it sees what the
  // service announces.
  UdpSocket listener(group, 1900);
  ASSERT_TRUE(listener.bound());
  listener.join("192.168.1.20");
  // The service is created on v0's address with uuid 4711; its location template is filled with
  // that address.
  auto service = services::UpnpService::create(
      "192.168.1.20", "4711", "http://{{ip}}:8080/Device.xml", "upnp:rootdevice", mediaRenderer);
  const std::string alive = "NOTIFY * HTTP/1.1\r\n"
                            "HOST: 239.255.255.250:1900\r\n"
                            "CACHE-CONTROL: max-age = 1800\r\n"
                            "LOCATION: http://192.168.1.20:8080/Device.xml\r\n"
                            "NT: upnp:rootdevice\r\n"
                            "NTS: ssdp:alive\r\n"
                            "SERVER: OS/1.0, UPnP/1.0, Product/1.0\r\n"
                            "USN: uuid:4711\r\n"
                            "BOOTID.UPNP.ORG: 1\r\n"
                            "\r\n";
  // receiveContaining skips other datagrams on the group, and the first NOTIFY must match the
  // alive text byte for byte.
  EXPECT_EQ(listener.receiveContaining("NOTIFY").text, alive);

  UdpSocket sameSubnet("192.168.1.77", 0);
  UdpSocket otherSubnet("192.168.2.5", 0);
  ASSERT_TRUE(sameSubnet.bound() && otherSubnet.bound());
  // None of these is answered; the one search after them is answered once.
  otherSubnet.sendToGroup(search + "ST: upnp:rootdevice\r\n\r\n", "192.168.2.5");
  otherSubnet.sendToGroup(search + "ST: ssdp:all\r\n\r\n", "192.168.2.5");
  for (const std::string &unanswered : std::vector<std::string>{
           search + "ST: SSDP:ALL\r\n\r\n", search + "ST: UPNP:ROOTDEVICE\r\n\r\n",
           search + "ST: uuid:47\r\n\r\n", search + "ST: upnp:rootdevice",
           search + "ST: urn:schemas-upnp-org:device:MediaRenderer:2\r\n\r\n",
           "m-search * HTTP/1.1\r\nST: upnp:rootdevice\r\n\r\n", alive})
    sameSubnet.sendToGroup(unanswered, "192.168.1.77");
  // The lowercase header name "st" is accepted, as in the text table.
  sameSubnet.sendToGroup(search + "st: upnp:rootdevice\r\n\r\n", "192.168.1.77");
  // Builds the expected answer for any ST and USN pair, in the same layout as rootAnswer.
  const auto answer = [](const std::string &st, const std::string &usn) {
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age = 1800\r\n"
           "EXT:\r\n"
           "LOCATION: http://192.168.1.20:8080/Device.xml\r\n"
           "SERVER: OS/1.0, UPnP/1.0, Product/1.0\r\n"
           "ST: " +
           st + "\r\nUSN: " + usn + "\r\nBOOTID.UPNP.ORG: 1\r\n\r\n";
  };
  // The root device's answer, byte for byte as devices that search for it know it.
  const std::string rootAnswer = "HTTP/1.1 200 OK\r\n"
                                 "CACHE-CONTROL: max-age = 1800\r\n"
                                 "EXT:\r\n"
                                 "LOCATION: http://192.168.1.20:8080/Device.xml\r\n"
                                 "SERVER: OS/1.0, UPnP/1.0, Product/1.0\r\n"
                                 "ST: upnp:rootdevice\r\n"
                                 "USN: uuid:4711\r\n"
                                 "BOOTID.UPNP.ORG: 1\r\n"
                                 "\r\n";
  // The answer must come from port 1900, and within 300 ms no second copy may follow; the other
  // subnet must get nothing in 100 ms.
  const auto reply = sameSubnet.receive();
  EXPECT_EQ(reply.text, rootAnswer);
  EXPECT_EQ(reply.port, 1900);
  EXPECT_EQ(sameSubnet.receive(300ms).text, "");
  EXPECT_EQ(otherSubnet.receive(100ms).text, "");

  // Its uuid, its device type, and everything: one answer per target, in order.
  const std::string typedUsn = std::string("uuid:4711::") + mediaRenderer;
  const struct {
    std::string target;
    std::vector<std::string> answers;
  } searches[] = {
      {"uuid:4711", {answer("uuid:4711", "uuid:4711")}},
      {mediaRenderer, {answer(mediaRenderer, typedUsn)}},
      {"ssdp:all", {rootAnswer, answer("uuid:4711", "uuid:4711"), answer(mediaRenderer, typedUsn)}},
  };
  // Each search's answers are collected before the next search is sent: first a wait of up to five
  // seconds, then 300 ms waits until silence, and their order must match the table.
  for (const auto &s : searches) {
    sameSubnet.sendToGroup(search + "ST: " + s.target + "\r\n\r\n", "192.168.1.77");
    std::vector<std::string> received;
    for (auto datagram = sameSubnet.receive(); !datagram.text.empty();
         datagram = sameSubnet.receive(300ms))
      received.push_back(datagram.text);
    EXPECT_EQ(received, s.answers) << s.target;
  }

  // Destroying the service sends the byebye notification, which carries no location and no server
  // line.
  service.reset();
  EXPECT_EQ(listener.receiveContaining("ssdp:byebye").text, "NOTIFY * HTTP/1.1\r\n"
                                                            "HOST: 239.255.255.250:1900\r\n"
                                                            "NT: upnp:rootdevice\r\n"
                                                            "NTS: ssdp:byebye\r\n"
                                                            "USN: uuid:4711\r\n"
                                                            "\r\n");
  // Stopped: a search is no longer answered.
  sameSubnet.sendToGroup(search + "ST: upnp:rootdevice\r\n\r\n", "192.168.1.77");
  // After the byebye, 300 ms of silence shows that nothing answers the search.
  EXPECT_EQ(sameSubnet.receive(300ms).text, "");
}

TEST(TapwellSsdpChild, ALanEndpointAdvertisesOnEveryAddress) {
  ENTER_TEST_NETWORK();
  // The IP watch reads the namespace's real interfaces instead of the recording fake.
  tapwelltest::useRealLan();
  tapwelltest::useTestDevices();
  UdpSocket listener(group, 1900);
  ASSERT_TRUE(listener.bound());
  listener.join("192.168.1.20");
  tapwell_endpoint_handle handle = nullptr;
  const int httpPort = tapwelltest::freePort();
  ASSERT_EQ(tapwell_open_quarnserver(&handle, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512,
                                     tapwell_server_ports{0, static_cast<uint32_t>(httpPort)}),
            TAPWELL_SUCCESS);
  // The expected USN is built from the key of loopback device 1, the device the endpoint is opened
  // on.
  const std::string usn = "USN: uuid:" + std::to_string(kaudiotest::loopbackDevice(1).key) + "\r\n";
  const std::string location =
      "LOCATION: http://192.168.1.20:" + std::to_string(httpPort) + "/Device.xml\r\n";
  // The announcement for v0's address is picked out by its location line, since the endpoint
  // announces on each address.
  const auto alive = listener.receiveContaining(location);
  EXPECT_NE(alive.text.find("NTS: ssdp:alive\r\n"), std::string::npos) << alive.text;
  EXPECT_NE(alive.text.find(usn), std::string::npos) << alive.text;

  // Each address answers its own subnet: 192.168.1.20 and 192.168.1.77 both do.
  UdpSocket searcher("192.168.1.77", 0);
  searcher.sendToGroup(search + "ST: upnp:rootdevice\r\n\r\n", "192.168.1.77");
  // A search may reach a responder on both ends of the pair: the same
  // answer can come twice.
  std::set<std::string> locations;
  // Replies are collected until 500 ms of silence, and the set removes duplicate answers.
  for (auto reply = searcher.receive(); !reply.text.empty(); reply = searcher.receive(500ms)) {
    const auto start = reply.text.find("LOCATION: ");
    ASSERT_NE(start, std::string::npos) << reply.text;
    // Cuts from "LOCATION: " through its CRLF: with the start at s and the CR at e, the length is
    // e + 2 - s.
    locations.insert(reply.text.substr(start, reply.text.find("\r\n", start) + 2 - start));
  }
  // Exactly the two same-subnet addresses must have answered.
  EXPECT_EQ(locations,
            (std::set<std::string>{location, "LOCATION: http://192.168.1.77:" +
                                                 std::to_string(httpPort) + "/Device.xml\r\n"}));

  // A search for the type its description names finds it too.
  searcher.sendToGroup(search + "ST: " + mediaRenderer + "\r\n\r\n", "192.168.1.77");
  const std::string typedUsn = "USN: uuid:" + std::to_string(kaudiotest::loopbackDevice(1).key) +
                               "::" + mediaRenderer + "\r\n";
  // The device type named in the endpoint's description is answered with the typed USN.
  EXPECT_NE(searcher.receive().text.find(typedUsn), std::string::npos);

  // Closing the endpoint stops its services, so a byebye carrying the device's USN must follow.
  ASSERT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  const auto byebye = listener.receiveContaining("ssdp:byebye");
  EXPECT_NE(byebye.text.find(usn), std::string::npos) << byebye.text;
}

// The setup macro is not used here, because this case needs a namespace with only loopback and no
// veth pair.
TEST(TapwellSsdpChild, NoAddressBesidesLoopback) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of TapwellSsdp in its own network namespace";
  // A failed unshare prints the same marker line that the parent turns into a skip.
  if (unshare(CLONE_NEWNET) != 0) {
    std::printf("%s%s\n", noNamespace, std::strerror(errno));
    GTEST_SKIP() << std::strerror(errno);
  }
  // The result of the shell command is not checked.
  std::system("ip link set lo up");
  try {
    // Bringing lo up gives loopback its address, yet the lookup must still throw runtime_error
    // with this message, so loopback does not count as an interface address.
    services::interface_addresses();
    ADD_FAILURE() << "found an address";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "no interface address found");
  }
}

// Runs each child case in a process of its own, which makes its namespace.
class TapwellSsdp : public ::testing::TestWithParam<const char *> {};

// Runs this binary again, filtered to one child case, so that only the child enters a namespace. A
// marker line in the output turns into a skip showing the child's reason; otherwise the child must
// exit with 0 and report one passed test, which a skipped child would not.
TEST_P(TapwellSsdp, InANetworkNamespace) {
  const auto result =
      tamsel::test::runSelfAsChild(QStringLiteral("TapwellSsdpChild.") + GetParam());
  const std::string output = result.output.toStdString();
  const auto skipped = output.find(noNamespace);
  if (skipped != std::string::npos)
    GTEST_SKIP() << "no network namespace for SSDP: "
                 << output.substr(skipped, output.find('\n', skipped) - skipped);
  EXPECT_EQ(result.exitCode, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// The name generator uses the parameter itself, so each instance is named after the child test it
// runs.
INSTANTIATE_TEST_SUITE_P(Cases, TapwellSsdp,
                         ::testing::Values("AnnouncesAndAnswersItsSubnet",
                                           "ALanEndpointAdvertisesOnEveryAddress",
                                           "NoAddressBesidesLoopback"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
