// The embedded HTTP server and the device description of a LAN endpoint, on 127.0.0.1.
#include "DeviceDescription.h"
#include "HttpServer.h"
#include "TapwellTestSupport.h"
#include "TestSupport.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A TCP connection to the port on 127.0.0.1; -1 when it cannot be made.
int connectTo(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0)
    return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Sends the pieces (pausing between them) and returns everything the server
// wrote before it closed the connection.
std::string exchange(int port, const std::vector<std::string> &pieces) {
  const int fd = connectTo(port);
  if (fd < 0)
    return "connect failed";
  for (const auto &piece : pieces) {
    if (send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) < 0)
      break;
    if (pieces.size() > 1)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string answer;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
    answer.append(buffer, static_cast<size_t>(n));
  close(fd);
  return answer;
}

std::string get(int port, const std::string &target) {
  return exchange(port, {"GET " + target + " HTTP/1.0\r\n\r\n"});
}

std::string statusLine(const std::string &answer) {
  return answer.substr(0, answer.find("\r\n"));
}

std::string body(const std::string &answer) {
  const auto end = answer.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

struct HttpFixture : ::testing::Test {
  void SetUp() override {
    server = http::server::server::create("127.0.0.1", 0, 2);
    server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });
    server->add_handler("^/echo.*", [](const std::string &path) { return path; });
    server->add_handler("^/teapot", [](const std::string &) -> std::string {
      throw http::server::status_error{503};
    });
  }
  std::unique_ptr<http::server::server> server;
};

const std::string notFound = "HTTP/1.0 404 Not Found\r\nContent-Length: 85\r\nContent-Type: "
                             "text/html\r\n\r\n<html><head><title>Not Found</title></head><body>"
                             "<h1>404 Not Found</h1></body></html>";
const std::string badRequest =
    "HTTP/1.0 400 Bad Request\r\nContent-Length: 89\r\nContent-Type: text/html\r\n\r\n<html><head>"
    "<title>Bad Request</title></head><body><h1>400 Bad Request</h1></body></html>";

} // namespace

using TapwellHttp = HttpFixture;

TEST_F(TapwellHttp, AnswersOneRequestPerConnection) {
  EXPECT_GT(server->port(), 0);
  EXPECT_EQ(get(server->port(), "/Device.xml"),
            "HTTP/1.0 200 OK\r\nContent-Length: 4\r\nContent-Type: text/xml\r\n\r\n<d/>");
  // Split over several segments, with headers and a continuation line.
  EXPECT_EQ(body(exchange(server->port(),
                          {"GE", "T /echo%41+b HT", "TP/1.1\r\nHost: x\r\n", " more\r\n\r\n"})),
            "/echoA b");
}

TEST_F(TapwellHttp, TargetsAndRequestsThatAreRefusedOrNotFound) {
  const struct {
    std::string request;
    std::string answer;
  } cases[] = {
      {"GET / HTTP/1.0\r\n\r\n", notFound},
      {"GET /Device.xml?x=1 HTTP/1.0\r\n\r\n", notFound},
      {"GET /Device.XML HTTP/1.0\r\n\r\n", notFound},
      {"GET /device.xml HTTP/1.0\r\n\r\n", notFound},
      {"GET /a/../echo HTTP/1.0\r\n\r\n", badRequest},
      {"GET echo HTTP/1.0\r\n\r\n", badRequest},
      {"GET /echo%4 HTTP/1.0\r\n\r\n", badRequest},
      {"GET /echo%zz HTTP/1.0\r\n\r\n", badRequest},
      {"GET /echo\r\n\r\n", badRequest},
      {"GET /echo http/1.0\r\n\r\n", badRequest},
      {"GET /echo HTTP/1.0\r\nHost:x\r\n\r\n", badRequest},
      {"GET /echo HTTP/1.0\r\nHost: a\x01z\r\n\r\n", badRequest},
      {"GET /echo HTTP/1.0\r\n continued\r\n\r\n", badRequest},
      // Version numbers of any length are read without overflowing.
      {"GET / HTTP/1.9999999999\r\n\r\n", notFound},
      {"GET / HTTP/99999999999999999999.1\r\n\r\n", notFound},
      {"G\xc3T /echo HTTP/1.0\r\n\r\n", badRequest},
      {"GET /teapot HTTP/1.0\r\n\r\n",
       "HTTP/1.0 503 Service Unavailable\r\nContent-Length: 105\r\nContent-Type: text/html\r\n\r\n"
       "<html><head><title>Service Unavailable</title></head><body><h1>503 Service "
       "Unavailable</h1></body></html>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(exchange(server->port(), {c.request}), c.answer) << c.request;
  // Content types by exact extension.
  EXPECT_NE(get(server->port(), "/echo.svg").find("Content-Type: image/svg+xml\r\n"),
            std::string::npos);
  EXPECT_NE(get(server->port(), "/echo.PNG").find("Content-Type: text/plain\r\n"),
            std::string::npos);
  // The server goes on after all of them.
  EXPECT_EQ(statusLine(get(server->port(), "/Device.xml")), "HTTP/1.0 200 OK");
}

TEST_F(TapwellHttp, OversizedRequestHeadsAreRefused) {
  const std::string huge = "GET /echo HTTP/1.0\r\nX: " + std::string(9000, 'a') + "\r\n\r\n";
  EXPECT_EQ(statusLine(exchange(server->port(), {huge})), "HTTP/1.0 400 Bad Request");
  const std::string fits = "GET /echo HTTP/1.0\r\nX: " + std::string(8000, 'a') + "\r\n\r\n";
  EXPECT_EQ(statusLine(exchange(server->port(), {fits})), "HTTP/1.0 200 OK");
}

TEST_F(TapwellHttp, HeadGetsTheHeadersOnlyAndOtherMethodsAreNotAllowed) {
  const std::string notAllowed =
      "HTTP/1.0 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nContent-Length: 0\r\n\r\n";
  const struct {
    std::string request;
    std::string answer;
  } cases[] = {
      {"HEAD /Device.xml HTTP/1.0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Length: 4\r\nContent-Type: text/xml\r\n\r\n"},
      {"HEAD /missing HTTP/1.1\r\nHost: x\r\n\r\n", notFound.substr(0, notFound.find("<html>"))},
      {"POST /Device.xml HTTP/1.0\r\nContent-Length: 3\r\n\r\nabc", notAllowed},
      {"PUT /missing HTTP/1.0\r\n\r\n", notAllowed},
      {"OPTIONS * HTTP/1.1\r\n\r\n", notAllowed},
      {"get /Device.xml HTTP/1.0\r\n\r\n", notAllowed},
  };
  for (const auto &c : cases)
    EXPECT_EQ(exchange(server->port(), {c.request}), c.answer) << c.request;
}

std::vector<std::string> unusualLines(kaudiotest::RecordingSink &sink) {
  std::vector<std::string> lines;
  for (const auto &event : sink.events())
    if (event.function == "http::server::UnusualEvents::note")
      lines.push_back(event.message);
  return lines;
}

TEST(TapwellHttpLog, UnusualRequestsAreLoggedAtMostOnceASecondWithTheirCount) {
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::INFO);
  ::testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  {
    auto server = http::server::server::create("127.0.0.1", 0, 2);
    server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });
    for (int i = 0; i < 60; ++i)
      ASSERT_EQ(statusLine(exchange(server->port(),
                                    {"GET /missing" + std::to_string(i) + " HTTP/1.0\r\n\r\n"})),
                "HTTP/1.0 404 Not Found");
    EXPECT_EQ(statusLine(exchange(server->port(), {"DELETE /Device.xml HTTP/1.0\r\n\r\n"})),
              "HTTP/1.0 405 Method Not Allowed");
    EXPECT_EQ(statusLine(get(server->port(), "/Device.xml")), "HTTP/1.0 200 OK");
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  const auto lines = unusualLines(sink);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "http: 1 unusual request since the last report, latest: 404 for GET "
                           "/missing0");
  // The rest when the server closed, or once a second meanwhile; the good
  // request is not counted.
  EXPECT_LE(lines.size(), static_cast<size_t>(seconds.count()) + 2);
  EXPECT_NE(lines.back().find("latest: 405 for DELETE /Device.xml"), std::string::npos);
  int counted = 0;
  const std::regex form("http: ([0-9]+) unusual requests? since the last report, latest: .*");
  for (const auto &line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, form)) << line;
    counted += std::stoi(match[1]);
  }
  EXPECT_EQ(counted, 61);
}

TEST(TapwellHttpLimits, AnExchangeThatDoesNotCompleteIsClosedAtItsDeadline) {
  http::server::server_limits limits;
  limits.request_deadline = 300ms;
  auto server = http::server::server::create("127.0.0.1", 0, 2, limits);
  server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });
  const auto start = std::chrono::steady_clock::now();
  // Half a request, then silence: the server ends it without an answer.
  EXPECT_EQ(exchange(server->port(), {"GET /Device.xml HTTP/1.0\r\n"}), "");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(statusLine(get(server->port(), "/Device.xml")), "HTTP/1.0 200 OK");
}

// What the server wrote until it ended the connection, read for at most 30 s.
std::string answerOn(int fd) {
  const timeval limit{30, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string answer;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
    answer.append(buffer, static_cast<size_t>(n));
  return answer;
}

// The answer to a GET of the description from the source address.
std::string descriptionFor(const std::string &source, int port) {
  const int fd = tapwelltest::peers::connectFrom(source, port);
  if (fd < 0)
    return "connect failed";
  const std::string request = "GET /Device.xml HTTP/1.0\r\n\r\n";
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  const std::string answer = answerOn(fd);
  close(fd);
  return answer;
}

// Half a request: the server waits for the rest until its deadline.
int halfOpenFrom(const std::string &source, int port) {
  const int fd = tapwelltest::peers::connectFrom(source, port);
  const std::string half = "GET /Device.xml HTTP/1.0\r\n";
  if (fd >= 0)
    send(fd, half.data(), half.size(), MSG_NOSIGNAL);
  return fd;
}

using tapwelltest::peers::Link;

// Closes with a reset, so that no closing state keeps the port.
void resetAll(const std::vector<int> &fds) {
  const linger reset{1, 0};
  for (const int fd : fds) {
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
  }
}

// A peer that opens far more connections than its share and never sends a
// request: it keeps its share only, and another host is answered at once
// (the deadline is far beyond the test). Once the peer holds its share, the
// system drops its new connections before they are made: they stay on their
// way, the server never sees them. Those made before are refused once taken.
TEST(TapwellHttpLimits, OnePeerHoldsItsShareAndAnotherIsAnsweredAtOnce) {
  if (const auto reason = tapwelltest::peers::unavailableBecause(); !reason.empty())
    GTEST_SKIP() << "no second loopback address for a second LAN host: " << reason;
  http::server::server_limits limits;
  limits.request_deadline = 600s;
  auto server = http::server::server::create("127.0.0.1", 0, 2, limits);
  server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });
  ASSERT_EQ(limits.max_connections, 64u);
  ASSERT_EQ(limits.max_connections_per_peer, 8u);

  std::vector<int> greedy;
  for (int i = 0; i < 70; ++i) {
    greedy.push_back(tapwelltest::peers::attemptFrom("127.0.0.2", server->port()));
    ASSERT_GE(greedy.back(), 0);
  }
  const auto open = [&] { return tapwelltest::peers::countLinks(greedy, Link::Open); };
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return open() == 8; }, 20s)) << open() << " open";
  const int another = tapwelltest::peers::attemptFrom("127.0.0.2", server->port());
  EXPECT_EQ(statusLine(descriptionFor("127.0.0.1", server->port())), "HTTP/1.0 200 OK");
  // By now the system has handled the attempt made before: it was dropped.
  EXPECT_EQ(tapwelltest::peers::linkOf(another), Link::Connecting);
  EXPECT_EQ(open(), 8);
  // Reopening whatever ends gets the peer nowhere and costs the server nothing.
  const auto storm = tapwelltest::peers::reopenWhatEnds("127.0.0.2", server->port(), 50, 1s);
  EXPECT_EQ(storm.reopened, 0);
  EXPECT_LT(storm.cpuSeconds, 0.25);

  // One of its own ends: the peer has room again.
  std::vector<int> held;
  std::vector<int> rest{another};
  for (const int fd : greedy)
    (tapwelltest::peers::linkOf(fd) == Link::Open ? held : rest).push_back(fd);
  resetAll(rest);
  close(held.back());
  held.pop_back();
  EXPECT_TRUE(kaudiotest::waitUntil(
      [&] { return statusLine(descriptionFor("127.0.0.2", server->port())) == "HTTP/1.0 200 OK"; },
      20s));
  resetAll(held);
}

// With every connection in use, the server takes no new one: they wait, and a
// greedy peer that reopens whatever is ended finds nothing to reopen, so
// nothing runs. A connection that ends lets the next waiting one in.
TEST(TapwellHttpLimits, WhileAllConnectionsAreInUseNewOnesWaitAndNothingSpins) {
  if (const auto reason = tapwelltest::peers::unavailableBecause(); !reason.empty())
    GTEST_SKIP() << "no second loopback address for a second LAN host: " << reason;
  http::server::server_limits limits;
  limits.request_deadline = 600s;
  limits.max_connections = 4;
  limits.max_connections_per_peer = 2;
  auto server = http::server::server::create("127.0.0.1", 0, 2, limits);
  server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });

  // Two peers take two each. The system hands connections over in the order
  // they came, so every later one waits behind these.
  std::vector<int> holders;
  for (const char *peer : {"127.0.0.2", "127.0.0.3"}) {
    for (int i = 0; i < 2; ++i) {
      holders.push_back(halfOpenFrom(peer, server->port()));
      ASSERT_GE(holders.back(), 0);
    }
  }

  const std::string request = "GET /Device.xml HTTP/1.0\r\n\r\n";
  const auto greedy = tapwelltest::peers::reopenWhatEnds("127.0.0.4", server->port(), 50, 1s);
  EXPECT_EQ(greedy.reopened, 0);
  EXPECT_LT(greedy.cpuSeconds, 0.25) << "the server works while its connections are all in use";

  // A slot frees: the waiting connections are taken in turn (the greedy
  // peer's, ended meanwhile, first), and a waiting request is answered.
  const int waiting = tapwelltest::peers::connectFrom("127.0.0.5", server->port());
  ASSERT_GE(waiting, 0);
  send(waiting, request.data(), request.size(), MSG_NOSIGNAL);
  close(holders.front());
  EXPECT_EQ(statusLine(answerOn(waiting)), "HTTP/1.0 200 OK");
  close(waiting);
  for (size_t i = 1; i < holders.size(); ++i)
    close(holders[i]);
}

// Descriptors open in this process now.
int openDescriptors() {
  int count = 0;
  if (DIR *dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr)
      ++count;
    closedir(dir);
  }
  return count - 3; // ".", ".." and the listing's own
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A LAN host that opens connections until this process has no descriptor
// left. The server must neither spin on its failing accepts nor stay
// unreachable once the attacker lets go. The descriptor limit is lowered for
// the whole process, so the case runs in a child of its own.
TEST(TapwellHttpChild, AFullDescriptorTableLeavesTheServerIdleAndItRecovers) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of TapwellHttpDescriptors";
  auto server = http::server::server::create("127.0.0.1", 0, 8);
  server->add_handler("^/Device\\.xml", [](const std::string &) { return std::string("<d/>"); });
  // The undefined-behaviour sanitizer checks a type it meets first through a pipe, which a full
  // table refuses: the server meets a peer's end of stream once before the table fills.
  close(connectTo(server->port()));
  std::this_thread::sleep_for(200ms);
  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
  rlimit lowered = original;
  lowered.rlim_cur = static_cast<rlim_t>(openDescriptors() + 150);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);

  std::vector<int> attacker;
  for (int i = 0; i < 1000; ++i) {
    const int fd = connectTo(server->port());
    if (fd < 0)
      break;
    attacker.push_back(fd);
  }
  EXPECT_GT(attacker.size(), 64u);
  // Connections the server could not accept wait in its backlog meanwhile.
  std::this_thread::sleep_for(300ms);
  const double before = cpuSeconds();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(cpuSeconds() - before, 0.25) << "the server's workers spin on the full table";

  for (const int fd : attacker)
    close(fd);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);
  EXPECT_TRUE(kaudiotest::waitUntil(
      [&] { return statusLine(get(server->port(), "/Device.xml")) == "HTTP/1.0 200 OK"; }, 5s));
}

TEST(TapwellHttpDescriptors, InAChildProcess) {
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("TapwellHttpChild.AFullDescriptorTableLeavesTheServerIdleAndItRecovers"));
  const std::string output = result.output.toStdString();
  EXPECT_EQ(result.exitCode, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

TEST(TapwellHttpWorkers, AWorkerThatMeetsAnErrorLogsItAndServesOn) {
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::ERROR);
  auto server = http::server::server::create("127.0.0.1", 0, 1);
  server->add_handler("^/odd", [](const std::string &) -> std::string { throw 42; });
  server->add_handler("^/fine", [](const std::string &) { return std::string("fine"); });
  // The odd request gets no answer; its connection is dropped with the server.
  const int odd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server->port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(odd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  const std::string request = "GET /odd HTTP/1.0\r\n\r\n";
  send(odd, request.data(), request.size(), MSG_NOSIGNAL);
  EXPECT_TRUE(kaudiotest::waitUntil([&sink] {
    for (const auto &event : sink.events())
      if (event.level == tamsel::log::ERROR &&
          event.message == "unknown exception caught in thread runner 0")
        return true;
    return false;
  }));
  // The only worker still serves.
  EXPECT_EQ(body(get(server->port(), "/fine")), "fine");
  close(odd);
}

TEST(TapwellHttpStart, FailuresNameTheirStep) {
  auto first = http::server::server::create("127.0.0.1", 0, 1);
  const auto taken = static_cast<unsigned short>(first->port());
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  try {
    // A listener without address reuse holds the port against any bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    listen(fd, 1);
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    http::server::server::create("127.0.0.1", ntohs(address.sin_port), 1);
    ADD_FAILURE() << "bound a taken port";
  } catch (const std::system_error &e) {
    EXPECT_EQ(std::string(e.what()).rfind("bind", 0), 0u) << e.what();
  }
  close(fd);
  EXPECT_THROW(http::server::server::create("no such host.invalid", taken, 1), std::system_error);
}

TEST(TapwellDescription, DocumentOfAnEndpoint) {
  services::HttpServer::DeviceInformation information;
  information.name = "Remote mic: Mic & Line";
  information.manufacturer = "Tamsel Research AB";
  information.model_name = "PortAudio";
  information.unique_device_identifier = "1234567890123";
  information.rest_port = 0;
  information.type = 1;
  EXPECT_EQ(services::describeDevice(information, 50051),
            "<root xmlns=\"urn:schemas-upnp-org:device-1-0\" "
            "xmlns:tamselns=\"urn:schemas-tamsel-com:quarn:2\">\n"
            "\t<specVersion>\n"
            "\t\t<major>1</major>\n"
            "\t\t<minor>0</minor>\n"
            "\t</specVersion>\n"
            "\t<device>\n"
            "\t\t<deviceType>urn:schemas-upnp-org:device:MediaRenderer:1</deviceType>\n"
            "\t\t<friendlyName>Remote mic: Mic &amp; Line</friendlyName>\n"
            "\t\t<manufacturer>Tamsel Research AB</manufacturer>\n"
            "\t\t<modelName>PortAudio</modelName>\n"
            "\t\t<UDN>uuid:1234567890123</UDN>\n"
            "\t\t<tamselns:X_port>50051</tamselns:X_port>\n"
            "\t\t<tamselns:X_rest_api>0</tamselns:X_rest_api>\n"
            "\t\t<tamselns:X_type>Recording</tamselns:X_type>\n"
            "\t</device>\n"
            "</root>\n");
}

TEST(TapwellDescription, CapabilityWords) {
  const struct {
    int type;
    const char *text;
  } cases[] = {{1, "Recording"},
               {5, "Recording;Filtering"},
               {0, "Recording;Stimuli;Filtering"},
               {64, "Recording;Stimuli;Filtering"},
               {63, "Recording;Stimuli;Filtering;Playback;Tuning;Parameter"},
               {65, "Recording"}};
  for (const auto &c : cases)
    EXPECT_EQ(services::capabilityText(c.type), c.text) << c.type;
}

TEST(TapwellDescription, TheServiceAsksTheProviderOnEveryRequest) {
  int calls = 0;
  auto service = services::HttpServer::create(
      [&calls] {
        services::HttpServer::DeviceInformation information;
        information.name = "call " + std::to_string(++calls);
        return information;
      },
      "127.0.0.1", 0, 7);
  EXPECT_NE(get(service->port(), "/Device.xml").find("<friendlyName>call 1</friendlyName>"),
            std::string::npos);
  EXPECT_NE(get(service->port(), "/Device.xml").find("<friendlyName>call 2</friendlyName>"),
            std::string::npos);
  EXPECT_EQ(statusLine(get(service->port(), "/Device.xml/")), "HTTP/1.0 404 Not Found");
}

TEST(TapwellDescription, ALanEndpointServesItsDescription) {
  tapwelltest::useTestDevices();
  tapwell_endpoint_handle handle = nullptr;
  const int httpPort = tapwelltest::freePort();
  ASSERT_EQ(tapwell_open_quarnserver(&handle, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512,
                                     tapwell_server_ports{0, static_cast<uint32_t>(httpPort)}),
            TAPWELL_SUCCESS);
  int grpcPort = 0;
  ASSERT_EQ(tapwell_get_port(handle, &grpcPort), TAPWELL_SUCCESS);
  const std::string answer = get(httpPort, "/Device.xml");
  EXPECT_EQ(statusLine(answer), "HTTP/1.0 200 OK");
  services::HttpServer::DeviceInformation expected;
  expected.name = "Remote mic: Loopback-1";
  expected.manufacturer = "Tamsel Research AB";
  expected.model_name = "Loopback";
  expected.unique_device_identifier = std::to_string(kaudiotest::loopbackDevice(1).key);
  expected.type = 1;
  EXPECT_EQ(body(answer), services::describeDevice(expected, grpcPort));
  EXPECT_NE(body(answer).find("<tamselns:X_type>Recording</tamselns:X_type>"), std::string::npos);
  ASSERT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  // Closed with the endpoint.
  EXPECT_EQ(get(httpPort, "/Device.xml"), "connect failed");
}

// A LAN host that holds every connection it may get to a LAN endpoint (half-
// open requests to the description server, idle HTTP/2 connections that
// answer pings) and tries for more: its extra connections are not let in,
// and another host is served the description and the device at once.
TEST(TapwellLanBudgets, AHostHoldingItsShareLeavesTheEndpointToOthers) {
  if (const auto reason = tapwelltest::peers::unavailableBecause(); !reason.empty())
    GTEST_SKIP() << "no second loopback address for a second LAN host: " << reason;
  tapwelltest::useTestDevices();
  tapwell_endpoint_handle handle = nullptr;
  const int httpPort = tapwelltest::freePort();
  ASSERT_EQ(tapwell_open_quarnserver(&handle, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512,
                                     tapwell_server_ports{0, static_cast<uint32_t>(httpPort)}),
            TAPWELL_SUCCESS);
  int grpcPort = 0;
  ASSERT_EQ(tapwell_get_port(handle, &grpcPort), TAPWELL_SUCCESS);
  const auto deviceInfo = [](const std::shared_ptr<grpc::Channel> &channel) {
    if (!channel)
      return grpc::StatusCode::UNKNOWN;
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + 20s);
    quarn::endpoint::DeviceInfo info;
    return quarn::endpoint::EndpointDevice::NewStub(channel)
        ->GetDeviceInfo(&context, quarn::endpoint::Void(), &info)
        .error_code();
  };

  std::vector<int> halfOpen;
  for (int i = 0; i < 11; ++i) {
    halfOpen.push_back(tapwelltest::peers::attemptFrom("127.0.0.2", httpPort));
    ASSERT_GE(halfOpen.back(), 0);
  }
  std::vector<std::shared_ptr<grpc::Channel>> idle;
  int served = 0;
  for (int i = 0; i < 8; ++i) {
    idle.push_back(tapwelltest::peers::channelFrom("127.0.0.2", grpcPort));
    served += deviceInfo(idle.back()) == grpc::StatusCode::OK ? 1 : 0;
  }
  EXPECT_EQ(served, 8);
  std::vector<int> beyond;
  for (int i = 0; i < 3; ++i)
    beyond.push_back(tapwelltest::peers::attemptFrom("127.0.0.2", grpcPort));
  EXPECT_TRUE(kaudiotest::waitUntil(
      [&] { return tapwelltest::peers::countLinks(halfOpen, Link::Open) == 8; }, 20s));

  EXPECT_EQ(statusLine(descriptionFor("127.0.0.1", httpPort)), "HTTP/1.0 200 OK");
  EXPECT_EQ(deviceInfo(grpc::CreateChannel("127.0.0.1:" + std::to_string(grpcPort),
                                           grpc::InsecureChannelCredentials())),
            grpc::StatusCode::OK);
  EXPECT_EQ(tapwelltest::peers::countLinks(beyond, Link::Open), 0);
  EXPECT_EQ(tapwelltest::peers::countLinks(halfOpen, Link::Open), 8);

  resetAll(halfOpen);
  resetAll(beyond);
  idle.clear();
  ASSERT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
}
