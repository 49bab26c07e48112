#pragma once

// Shared pieces of the recording-endpoint tests: the audio layer's test
// devices, an endpoint opened through the exported functions, a client of
// its service, and the host's log callback.

#include "KaudioTestSupport.h"
#include "tapwell.h"

#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tapwelltest {

// The six loopback devices (2 to 16 channels, with an input volume) and,
// as the platform's PortAudio type, the given fake devices. Call before
// the first use of the audio layer.
kaudiotest::FakeTypeControl &
useTestDevices(std::vector<std::shared_ptr<kaudiotest::FakeDevice>> platformDevices = {});

// An input-only fake device (no input volume, no audio thread).
std::shared_ptr<kaudiotest::FakeDevice> makeMic(const std::string &name, int inputs);

// An open endpoint, closed when it goes out of scope.
class Endpoint {
public:
  // Fails the current test when the endpoint cannot be opened.
  explicit Endpoint(const std::string &device = "Loopback-1", const std::string &type = "Loopback",
                    float sampleRate = 48000.f, int bufferSize = 512);
  ~Endpoint();
  Endpoint(const Endpoint &) = delete;
  Endpoint &operator=(const Endpoint &) = delete;

  tapwell_endpoint_handle handle = nullptr;
  int port = 0;
  std::unique_ptr<quarn::endpoint::EndpointDevice::Stub> stub;
};

std::unique_ptr<quarn::endpoint::EndpointDevice::Stub> connectTo(int port);

// Records what the library hands its host's log callback.
struct HostRecord {
  int level;
  std::string message;
};
// Forgets what was recorded so far.
tapwell_log_callback recordingLogCallback();
std::vector<HostRecord> hostRecords();
bool hostLogContains(int level, const std::string &message);

// The IP watch of LAN endpoints in this program: it reads these addresses
// (first 192.0.2.10) and the advertising it starts is recorded, not sent.
namespace fakelan {
// Back to the first address, nothing failing.
void reset();
void setAddresses(std::vector<std::string> addresses);
// Reading the addresses throws "no interface address found" while set.
void setReadFails(bool fails);
// Starting the advertising for this address throws while set.
void setFailingAddress(const std::string &address);
// Locations of the advertising running now, in start order.
std::vector<std::string> running();
// Attempts to start advertising for the address so far.
int starts(const std::string &address);
} // namespace fakelan

// A TCP port on 127.0.0.1 that was free a moment ago.
int freePort();

// The real addresses and SSDP: only inside a test's own network namespace.
void useRealLan();

// Other LAN hosts, played by other loopback addresses (127.0.0.2 and up),
// where a client socket can be bound to them.
namespace peers {
// Empty when a client socket can bind 127.0.0.2, else why not.
std::string unavailableBecause();
// A connection from the address to 127.0.0.1:port; -1 when it cannot be made.
int connectFrom(const std::string &source, int port);
// The same without waiting for the connection: a peer at its share gets no
// answer at all, its connection stays on its way.
int attemptFrom(const std::string &source, int port);
enum class Link { Open, Connecting, Ended };
// Where a connection stands; data that arrived is read and dropped.
Link linkOf(int fd);
int countLinks(const std::vector<int> &fds, Link state);
// A gRPC channel over one connection from the address; null without one.
std::shared_ptr<grpc::Channel> channelFrom(const std::string &source, int port);
// True when the server has ended the connection (end of stream or reset);
// data that arrives first is read and dropped.
bool endedByServer(int fd);
// What a greedy peer costs while it keeps connections towards the port
// (made or on their way) and reopens each that the server ends, for the
// given time.
struct Reopening {
  int reopened = 0;
  double cpuSeconds = 0; // of this whole process
};
Reopening reopenWhatEnds(const std::string &source, int port, int sockets,
                         std::chrono::milliseconds during);
// CPU time of this process so far.
double processCpuSeconds();
} // namespace peers

} // namespace tapwelltest
