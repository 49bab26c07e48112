/*
 * Supports the audio-layer tests by resetting and scripting the process-wide device manager. A
 * gtest listener, registered during static initialisation, clears the manager, its configuration,
 * the platform type factory, the PortAudio hook and two environment variables before each case.
 * Helpers then pick a configuration: loopback only, or a fake device type whose devices and change
 * callback the test drives through one shared FakeTypeControl. FakeDevice counts starts and stops
 * instead of opening hardware, and RecordingSink keeps log events under a lock. expectChildrenPass
 * reruns a test in child processes, and waitUntil polls a condition until a timeout.
 */
#include "KaudioTestSupport.h"

#include "PortAudioTesting.h"
#include "TestSupport.h"
#include "kaudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace kaudiotest {

namespace {

// The audio layer is process-wide and made on first use, with settings read
// then: every case starts with no manager, the default settings and the
// audio variables as the process had them.
class FreshAudioLayerForEachCase : public ::testing::EmptyTestEventListener {
public:
  // This runs during static initialisation, before any case, so the values captured are the
  // process's own and not ones a test set later.
  FreshAudioLayerForEachCase() {
    for (auto &[name, value] : variables_)
      if (const char *initial = std::getenv(name))
        value = initial;
  }

  // The manager is shut down first, so that the next use makes a new manager, which then reads the
  // cleared configuration and hooks.
  void OnTestStart(const ::testing::TestInfo &) override {
    dminternal::testing::shutdownManager();
    dminternal::testing::setConfiguration({});
    dminternal::testing::setPlatformTypeFactory({});
    dminternal::testing::setPortAudioApi(nullptr);
    for (const auto &[name, value] : variables_) {
      // A variable that was absent at startup is unset, not set to an empty value, so a test that
      // set it does not leak it into the next case.
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }

private:
  std::pair<const char *, std::optional<std::string>> variables_[2] = {
      {"KAUDIO_USE_PORTAUDIO", std::nullopt}, {"KAUDIO_WASAPI_NON_EXCLUSIVE", std::nullopt}};
};

// The lambda runs during static initialisation, and gtest takes ownership of the appended
// listener. The bool exists only to trigger that call.
[[maybe_unused]] const bool freshAudioLayerRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshAudioLayerForEachCase);
  return true;
}();

} // namespace

void useLoopbackOnly() {
  dminternal::ManagerConfiguration configuration;
  configuration.useDefaultTypes = false;
  configuration.useLoopback = true;
  configuration.preferredType = kaudio::DeviceTypeId::Loopback;
  dminternal::testing::setConfiguration(configuration);
}

// control is a single static, so the factory lambda reaches it without capturing anything. The
// factory ignores the type id it is given. When the manager builds the type, the factory seeds it
// with initialDevices and stores markChanged and a pointer to the type, all under the lock.
// initialDevices must be filled before the manager is made, and control.type stays null until
// then.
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
  // The device list is fetched once, on the first call, and kept for the process, so devices that
  // appear later are never found. The name must match exactly: index 2 matches only "Loopback-2",
  // and no match throws.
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
  // The hook runs before any state changes, so a throwing hook leaves starts, the masks and
  // running untouched.
  if (failStart)
    failStart();
  ++starts;
  rate = sampleRate;
  frames = bufferSize;
  inputMask = std::move(inputs);
  outputMask = std::move(outputs);
  running = true;
}

// Every call is counted, even when the device was not running.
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

// Returns a copy made under the lock, so the caller can inspect it while other threads keep
// logging.
std::vector<tamsel::log::LogEvent> RecordingSink::events() {
  std::lock_guard guard(lock_);
  return events_;
}

void expectChildrenPass(const char *test,
                        const std::vector<std::pair<const char *, const char *>> &cases) {
  // The cases run one after another, and EXPECT_EQ lets a failing child report its entry and
  // output without stopping the later cases.
  for (const auto &[entry, expected] : cases) {
    const auto result = tamsel::test::runSelfAsChild(
        QString::fromUtf8(test),
        {QString::fromUtf8(entry), QStringLiteral("KAUDIO_TEST_EXPECT=") + expected});
    EXPECT_EQ(result.exitCode, 0) << entry << "\n" << result.output.toStdString();
  }
}

// Polls every 5 ms. After the deadline the predicate is checked once more, so a condition that
// turned true during the last sleep still counts.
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
