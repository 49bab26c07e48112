#include "KaudioTestSupport.h"

#include "TestSupport.h"
#include "kaudio.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace kaudiotest {

void useLoopbackOnly() {
  dminternal::ManagerConfiguration configuration;
  configuration.useDefaultTypes = false;
  configuration.useLoopback = true;
  configuration.preferredType = kaudio::DeviceTypeId::Loopback;
  dminternal::testing::setConfiguration(configuration);
}

FakeTypeControl &useFakeTypeOnly() {
  static FakeTypeControl control;
  dminternal::testing::setConfiguration({});
  dminternal::testing::setPlatformTypeFactory(
      [](kaudio::DeviceTypeId, dminternal::MarkChanged markChanged) {
        auto type = std::make_unique<FakeDeviceType>();
        std::lock_guard guard(control.lock);
        for (const auto &device : control.initialDevices)
          type->add(device);
        control.markChanged = std::move(markChanged);
        control.type = type.get();
        return std::unique_ptr<dminternal::DeviceType>(std::move(type));
      });
  return control;
}

const kaudio::AudioDevice &loopbackDevice(int index) {
  static const std::vector<kaudio::AudioDevice> devices = kaudio::getDevices();
  for (const auto &device : devices) {
    if (device.name == "Loopback-" + std::to_string(index))
      return device;
  }
  throw std::runtime_error("no loopback device " + std::to_string(index));
}

FakeDevice::FakeDevice(const std::string &name, int inputs, int outputs)
    : Device(kaudio::AudioDevice::make(name, kaudio::DeviceTypeId::PortAudio, inputs, outputs)) {}

void FakeDevice::start(float sampleRate, int bufferSize, std::vector<bool> inputs,
                       std::vector<bool> outputs) {
  if (failStart)
    failStart();
  ++starts;
  rate = sampleRate;
  frames = bufferSize;
  inputMask = std::move(inputs);
  outputMask = std::move(outputs);
  running = true;
}

void FakeDevice::stop() {
  ++stops;
  running = false;
}

void FakeDeviceType::add(std::shared_ptr<FakeDevice> device) {
  std::lock_guard guard(listLock_);
  devices_.push_back(std::move(device));
}

void FakeDeviceType::removeAll() {
  std::lock_guard guard(listLock_);
  devices_.clear();
}

void RecordingSink::log(const tamsel::log::LogEvent &event) {
  std::lock_guard guard(lock_);
  events_.push_back(event);
}

std::vector<tamsel::log::LogEvent> RecordingSink::events() {
  std::lock_guard guard(lock_);
  return events_;
}

void expectChildrenPass(const char *test,
                        const std::vector<std::pair<const char *, const char *>> &cases) {
  for (const auto &[entry, expected] : cases) {
    const auto result = tamsel::test::runSelfAsChild(
        QString::fromUtf8(test),
        {QString::fromUtf8(entry), QStringLiteral("KAUDIO_TEST_EXPECT=") + expected});
    EXPECT_EQ(result.exitCode, 0) << entry << "\n" << result.output.toStdString();
  }
}

bool waitUntil(const std::function<bool()> &predicate, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= end)
      return predicate();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

} // namespace kaudiotest
