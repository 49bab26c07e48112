#pragma once

// Shared pieces of the audio-layer tests: the loopback-only configuration,
// a scriptable device and device type, and a log sink that keeps records.

#include "DeviceManagerTesting.h"
#include "core/log/Log.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kaudiotest {

// Only the loopback type; call before the process's first manager is made.
void useLoopbackOnly();

// Only a FakeDeviceType (registered under the platform's number) whose
// markChanged the test receives.
struct FakeTypeControl;
FakeTypeControl &useFakeTypeOnly();

const kaudio::AudioDevice &loopbackDevice(int index);

// A device whose start and stop only record what happened.
class FakeDevice : public dminternal::Device {
public:
  FakeDevice(const std::string &name, int inputs, int outputs);

  float defaultSampleRate() override { return 48000.f; }
  int defaultBufferSize() override { return 480; }
  std::vector<float> supportedSampleRates() override { return {48000.f}; }
  std::vector<int> supportedBufferSizes() override { return {480}; }
  std::vector<std::string> inputChannelNames() override { return {}; }
  std::vector<std::string> outputChannelNames() override { return {}; }
  void start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
             std::vector<bool> outputMask) override;
  void stop() override;
  bool isRunning() override { return running; }
  float sampleRate() override { return rate; }
  int bufferSize() override { return frames; }
  const std::vector<bool> &inputChannels() override { return inputMask; }
  const std::vector<bool> &outputChannels() override { return outputMask; }

  std::function<void()> failStart; // throws from start when set
  std::atomic<bool> running{false};
  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
  float rate = 0.f;
  int frames = 0;
  std::vector<bool> inputMask;
  std::vector<bool> outputMask;
};

class FakeDeviceType : public dminternal::ListedDeviceType<FakeDevice> {
public:
  void add(std::shared_ptr<FakeDevice> device);
  void removeAll();
};

struct FakeTypeControl {
  std::mutex lock;
  dminternal::MarkChanged markChanged;
  FakeDeviceType *type = nullptr; // owned by the manager
  std::vector<std::shared_ptr<FakeDevice>> initialDevices;
};

// Collects every log record made while it exists.
class RecordingSink : public tamsel::log::Logger {
public:
  void log(const tamsel::log::LogEvent &event) override;
  std::vector<tamsel::log::LogEvent> events();

private:
  std::mutex lock_;
  std::vector<tamsel::log::LogEvent> events_;
};

// The text of the exception a call throws, or "no exception".
template <typename F> std::string errorOf(F &&call) {
  try {
    call();
  } catch (const std::exception &e) {
    return e.what();
  }
  return "no exception";
}

// Runs the named test in one child per case with the case's environment
// entry and KAUDIO_TEST_EXPECT=<expected>; every child must pass.
void expectChildrenPass(const char *test,
                        const std::vector<std::pair<const char *, const char *>> &cases);

// Waits until the predicate holds or the time is up; returns its last value.
bool waitUntil(const std::function<bool()> &predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace kaudiotest
