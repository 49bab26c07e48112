#include "TapwellTestSupport.h"

#include "QuarnServer.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace tapwelltest {

namespace {

std::mutex hostLogLock;
std::vector<HostRecord> hostLog;

struct FakeLanState {
  std::mutex lock;
  std::vector<std::string> addresses{"192.0.2.10"};
  bool readFails = false;
  std::string failingAddress;
  std::vector<std::string> running;
  std::map<std::string, int> starts;
};
FakeLanState &fakeLanState() {
  static FakeLanState state;
  return state;
}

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
         if (state.readFails)
           throw std::runtime_error("no interface address found");
         return state.addresses;
       },
       [](const std::string &address, const std::string &,
          const std::string &location) -> std::unique_ptr<services::UpnpService> {
         {
           auto &state = fakeLanState();
           std::lock_guard guard(state.lock);
           ++state.starts[address];
           if (address == state.failingAddress)
             throw std::system_error(std::make_error_code(std::errc::address_in_use), "bind");
         }
         return std::make_unique<FakeUpnpService>(location);
       }});
}

// Before any test: nothing in this program advertises on the host's interfaces.
[[maybe_unused]] const bool fakeLanInstalled = (useFakeLan(), true);

} // namespace

namespace fakelan {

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

int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

void useRealLan() {
  endpoint::testing::setIpWatchHooks({});
}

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

Endpoint::Endpoint(const std::string &device, const std::string &type, float sampleRate,
                   int bufferSize) {
  EXPECT_EQ(tapwell_open_endpoint(&handle, device.c_str(), type.c_str(), nullptr, 0, sampleRate,
                                  bufferSize),
            TAPWELL_SUCCESS);
  EXPECT_EQ(tapwell_get_port(handle, &port), TAPWELL_SUCCESS);
  stub = connectTo(port);
}

Endpoint::~Endpoint() {
  tapwell_close_endpoint(handle);
}

std::unique_ptr<quarn::endpoint::EndpointDevice::Stub> connectTo(int port) {
  return quarn::endpoint::EndpointDevice::NewStub(
      grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
}

tapwell_log_callback recordingLogCallback() {
  return [](int level, const char *message) {
    std::lock_guard guard(hostLogLock);
    hostLog.push_back({level, message});
  };
}

std::vector<HostRecord> hostRecords() {
  std::lock_guard guard(hostLogLock);
  return hostLog;
}

bool hostLogContains(int level, const std::string &message) {
  const auto records = hostRecords();
  return std::any_of(records.begin(), records.end(), [&](const HostRecord &record) {
    return record.level == level && record.message == message;
  });
}

} // namespace tapwelltest
