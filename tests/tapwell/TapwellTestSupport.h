#pragma once

// Shared pieces of the recording-endpoint tests: the audio layer's test
// devices, an endpoint opened through the exported functions, a client of
// its service, and the host's log callback.

#include "KaudioTestSupport.h"
#include "tapwell.h"

#include "quarn/endpoint/endpoint_device.grpc.pb.h"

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
tapwell_log_callback recordingLogCallback();
std::vector<HostRecord> hostRecords();
bool hostLogContains(int level, const std::string &message);

} // namespace tapwelltest
