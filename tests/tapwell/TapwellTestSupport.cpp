#include "TapwellTestSupport.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace tapwelltest {

namespace {

std::mutex hostLogLock;
std::vector<HostRecord> hostLog;

} // namespace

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
