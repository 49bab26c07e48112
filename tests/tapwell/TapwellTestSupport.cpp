/*
 * Supports the recording-endpoint tests in four ways: a fake LAN, loopback peers, endpoint setup
 * and a host log. The fake LAN replaces the endpoint's IP watch hooks during static
 * initialisation. Those hooks and the fakelan functions share one mutex-guarded state, so tests
 * can steer address reads and advertising starts while the library calls the hooks on its own
 * threads. Peer helpers bind client sockets to other 127.0.0.x addresses and read TCP state to see
 * how a server treats their connections. The host log is a separate mutex-guarded vector: the
 * callback from recordingLogCallback appends to it and hostRecords copies it out.
 */
#include "TapwellTestSupport.h"

#include "QuarnServer.h"

#include <grpcpp/create_channel_posix.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <map>
#include <mutex>

namespace tapwelltest {

namespace {

// Guards every read and write of hostLog, because the library may call the log callback from its
// own threads while the test reads the log.
std::mutex hostLogLock;
std::vector<HostRecord> hostLog;

// State shared by the two fake hooks and the fakelan functions; every access goes through its
// lock.
struct FakeLanState {
  std::mutex lock;
  std::vector<std::string> addresses{"192.0.2.10"};
  bool readFails = false;
  std::string failingAddress;
  // Locations of the FakeUpnpService objects alive now, in construction order; objects add
  // themselves here and remove themselves when destroyed.
  std::vector<std::string> running;
  // A map, so operator[] in starts() yields 0 for an address never attempted.
  std::map<std::string, int> starts;
};
// Function-local static, so it is built on first call, whatever order static initialisers run in.
FakeLanState &fakeLanState() {
  static FakeLanState state;
  return state;
}

// Advertising that sends nothing: while the object lives, its location is listed in running().
class FakeUpnpService : public services::UpnpService {
public:
  explicit FakeUpnpService(std::string location) : location_(std::move(location)) {
    auto &state = fakeLanState();
    std::lock_guard guard(state.lock);
    state.running.push_back(location_);
  }
  ~FakeUpnpService() override {
    auto &state = fakeLanState();
    std::lock_guard guard(state.lock);
    // Removes only the first equal entry, so two services with the same location each account for
    // one entry.
    state.running.erase(std::find(state.running.begin(), state.running.end(), location_));
  }

private:
  std::string location_;
};

void useFakeLan() {
  endpoint::testing::setIpWatchHooks(
      {[] {
         auto &state = fakeLanState();
         std::lock_guard guard(state.lock);
         // The lock_guard releases the mutex as the exception unwinds, so a failing read leaves
         // the state usable.
         if (state.readFails)
           throw std::runtime_error("no interface address found");
         // The lambda's deduced return type is a vector, so the caller gets a copy taken under the
         // lock.
         return state.addresses;
       },
       [](const std::string &address, const std::string &,
          const std::string &location) -> std::unique_ptr<services::UpnpService> {
         {
           auto &state = fakeLanState();
           std::lock_guard guard(state.lock);
           // Counted before the failure check, so a start that throws still shows up in starts().
           ++state.starts[address];
           // When the address matches, the hook throws address_in_use and creates no service, so
           // running() gains no entry.
           if (address == state.failingAddress)
             throw std::system_error(std::make_error_code(std::errc::address_in_use), "bind");
         }
         // Created after the inner scope has released the lock; the constructor takes the same
         // non-recursive mutex and would deadlock otherwise.
         return std::make_unique<FakeUpnpService>(location);
       }});
}

// Before any test: nothing in this program advertises on the host's interfaces.
[[maybe_unused]] const bool fakeLanInstalled = (useFakeLan(), true);

} // namespace

namespace fakelan {

// Leaves running alone: it lists live service objects, and those go away only when the endpoint
// destroys them.
void reset() {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  state.addresses = {"192.0.2.10"};
  state.readFails = false;
  state.failingAddress.clear();
  state.starts.clear();
}

void setAddresses(std::vector<std::string> addresses) {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  state.addresses = std::move(addresses);
}

void setReadFails(bool fails) {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  state.readFails = fails;
}

void setFailingAddress(const std::string &address) {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  state.failingAddress = address;
}

std::vector<std::string> running() {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  return state.running;
}

int starts(const std::string &address) {
  auto &state = fakeLanState();
  std::lock_guard guard(state.lock);
  return state.starts[address];
}

} // namespace fakelan

// Binding to port 0 lets the kernel pick a port, getsockname reads it back, and close frees it, so
// another socket may take it before the test binds.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Free on every address: a LAN endpoint listens on all of them, and
  // client sockets of other loopback addresses may hold a port of 127.0.0.1's range.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

void useRealLan() {
  endpoint::testing::setIpWatchHooks({});
}

namespace peers {

namespace {

sockaddr_in loopbackAddress(const std::string &address, int port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, address.c_str(), &result.sin_addr);
  return result;
}

} // namespace

std::string unavailableBecause() {
  // errno is read on the next lines, before close, so it still holds the cause from socket or
  // bind.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in source = loopbackAddress("127.0.0.2", 0);
  const bool bound =
      fd >= 0 && bind(fd, reinterpret_cast<const sockaddr *>(&source), sizeof source) == 0;
  const std::string reason =
      bound ? std::string() : std::string("cannot bind 127.0.0.2: ") + std::strerror(errno);
  if (fd >= 0)
    close(fd);
  return reason;
}

int connectFrom(const std::string &source, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  const sockaddr_in from = loopbackAddress(source, 0);
  const sockaddr_in to = loopbackAddress("127.0.0.1", port);
  if (bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int attemptFrom(const std::string &source, int port) {
  // Non-blocking, so connect returns at once; EINPROGRESS counts as success and the descriptor is
  // returned mid-handshake.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return -1;
  const sockaddr_in from = loopbackAddress(source, 0);
  const sockaddr_in to = loopbackAddress("127.0.0.1", port);
  if (bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) != 0 ||
      (connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0 &&
       errno != EINPROGRESS)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads the TCP state from TCP_INFO: SYN_SENT is Connecting, and any other non-established state,
// such as after the server's FIN, is Ended. An established socket is still drained, so a close
// that recv sees also counts as Ended.
Link linkOf(int fd) {
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
    return Link::Ended;
  if (info.tcpi_state == TCP_SYN_SENT)
    return Link::Connecting;
  if (info.tcpi_state != TCP_ESTABLISHED)
    return Link::Ended;
  return endedByServer(fd) ? Link::Ended : Link::Open;
}

// Each descriptor is queried once, and each query reads away that socket's pending data.
int countLinks(const std::vector<int> &fds, Link state) {
  return static_cast<int>(
      std::count_if(fds.begin(), fds.end(), [state](int fd) { return linkOf(fd) == state; }));
}

std::shared_ptr<grpc::Channel> channelFrom(const std::string &source, int port) {
  const int fd = connectFrom(source, port);
  if (fd < 0)
    return nullptr;
  // The descriptor is made non-blocking before gRPC takes it; the address string only names the
  // target.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return grpc::CreateInsecureChannelFromFd("127.0.0.1:" + std::to_string(port), fd);
}

// Keeps reading 4096-byte chunks until the socket is empty. A return of 0, an orderly close, gives
// true. EAGAIN or EWOULDBLOCK means nothing more has arrived, and EINTR is treated the same way.
// Any other error, such as a reset, gives true.
bool endedByServer(int fd) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0)
      return true;
    if (n < 0)
      return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
  }
}

// User plus system time of the whole process, so the server's threads in this process are counted
// too.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Keeps the given number of connection attempts alive and replaces each one the server ends. For
// example, with 4 sockets over 500 ms, where the server drops each one twice, reopened ends at 8.
// Poll waits at most 20 ms, so the deadline is checked at least that often.
Reopening reopenWhatEnds(const std::string &source, int port, int sockets,
                         std::chrono::milliseconds during) {
  std::vector<pollfd> held;
  for (int i = 0; i < sockets; ++i)
    held.push_back({attemptFrom(source, port), POLLIN, 0});
  Reopening result;
  const double cpuBefore = processCpuSeconds();
  const auto end = std::chrono::steady_clock::now() + during;
  while (std::chrono::steady_clock::now() < end) {
    if (poll(held.data(), held.size(), 20) <= 0)
      continue;
    for (pollfd &entry : held) {
      // A socket that is readable only because data arrived has that data drained by
      // endedByServer, which returns false, so the socket is kept.
      if (entry.revents == 0 || !endedByServer(entry.fd))
        continue;
      close(entry.fd);
      // The new attempt takes the same slot; if it fails, the slot holds -1 from then on.
      entry.fd = attemptFrom(source, port);
      ++result.reopened;
    }
  }
  result.cpuSeconds = processCpuSeconds() - cpuBefore;
  // Reset, so that no closing state keeps their ports.
  const linger reset{1, 0};
  for (const pollfd &entry : held) {
    if (entry.fd < 0)
      continue;
    setsockopt(entry.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(entry.fd);
  }
  return result;
}

} // namespace peers

// Limits the audio layer to the fake type and hands it the given devices. It also tells the device
// manager to use default types and loopback devices.
kaudiotest::FakeTypeControl &
useTestDevices(std::vector<std::shared_ptr<kaudiotest::FakeDevice>> platformDevices) {
  auto &control = kaudiotest::useFakeTypeOnly();
  control.initialDevices = std::move(platformDevices);
  dminternal::ManagerConfiguration configuration;
  configuration.useDefaultTypes = true;
  configuration.useLoopback = true;
  dminternal::testing::setConfiguration(configuration);
  return control;
}

std::shared_ptr<kaudiotest::FakeDevice> makeMic(const std::string &name, int inputs) {
  return std::make_shared<kaudiotest::FakeDevice>(name, inputs, 0);
}

// Checks use EXPECT, so a failed open is recorded and construction goes on; the stub is built for
// whatever port tapwell_get_port wrote.
Endpoint::Endpoint(const std::string &device, const std::string &type, float sampleRate,
                   int bufferSize) {
  EXPECT_EQ(tapwell_open_endpoint(&handle, device.c_str(), type.c_str(), nullptr, 0, sampleRate,
                                  bufferSize),
            TAPWELL_SUCCESS);
  EXPECT_EQ(tapwell_get_port(handle, &port), TAPWELL_SUCCESS);
  stub = connectTo(port);
}

// The stub member is destroyed after this body, so it outlives the close.
Endpoint::~Endpoint() {
  tapwell_close_endpoint(handle);
}

// Each call builds its own insecure channel to the endpoint on 127.0.0.1.
std::unique_ptr<quarn::endpoint::EndpointDevice::Stub> connectTo(int port) {
  return quarn::endpoint::EndpointDevice::NewStub(
      grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
}

tapwell_log_callback recordingLogCallback() {
  {
    // A test records from where it installs the callback: what earlier tests
    // of this process logged is not its own.
    std::lock_guard guard(hostLogLock);
    hostLog.clear();
  }
  // Captures nothing; it reaches the log only through the globals guarded by hostLogLock.
  return [](int level, const char *message) {
    std::lock_guard guard(hostLogLock);
    // The message is copied into a std::string, so the library's buffer need not outlive the call.
    hostLog.push_back({level, message});
  };
}

// Returns a copy taken under the lock, so callers can iterate without holding it.
std::vector<HostRecord> hostRecords() {
  std::lock_guard guard(hostLogLock);
  return hostLog;
}

// Matches only when both the level and the whole message are equal.
bool hostLogContains(int level, const std::string &message) {
  const auto records = hostRecords();
  return std::any_of(records.begin(), records.end(), [&](const HostRecord &record) {
    return record.level == level && record.message == message;
  });
}

} // namespace tapwelltest
