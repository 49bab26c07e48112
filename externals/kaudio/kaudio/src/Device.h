#pragma once

// The two interfaces every device type implements, and the per-device tables
// of callbacks that a device's audio thread serves.

#include "AudioTypes.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace utils {

// Lets a base hand out weak references to the most derived object.
template <typename T> class enable_shared_from_this : public std::enable_shared_from_this<T> {};

} // namespace utils

namespace dminternal {

using InputView = kaudio::AudioBufferView<const float>;
using OutputView = kaudio::AudioBufferView<float>;
using InputCallback = std::function<void(const InputView &)>;
using OutputCallback = std::function<void(const InputView &, OutputView &)>;
using ErrorListener = std::function<void(std::exception_ptr)>;
using VolumeListener = std::function<void(float volume, bool muted, bool ownChange)>;
using TransferFunction = std::function<void(const InputView &outputs, OutputView &inputs)>;
using MarkChanged = std::function<void()>;

extern const std::vector<float> standardSampleRates;

// The id a new entry of an id-keyed table gets: one above the largest, or 1.
template <typename Map> uint64_t nextId(const Map &map) {
  return map.empty() ? 1 : map.rbegin()->first + 1;
}

// prefix + first, prefix + (first + 1), ... : count names.
std::vector<std::string> numberedNames(const std::string &prefix, int first, int count);

// For environment switches: an exact text, compared without regard to case.
bool equalsIgnoringCase(const char *text, const char *expected);

class Device : public utils::enable_shared_from_this<Device> {
public:
  explicit Device(kaudio::AudioDevice info);
  virtual ~Device();

  Device(const Device &) = delete;
  Device &operator=(const Device &) = delete;

  virtual float defaultSampleRate() = 0;
  virtual int defaultBufferSize() = 0;
  virtual std::vector<float> supportedSampleRates() = 0;
  virtual std::vector<int> supportedBufferSizes() = 0;
  virtual std::vector<std::string> inputChannelNames() = 0;
  virtual std::vector<std::string> outputChannelNames() = 0;
  virtual void start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
                     std::vector<bool> outputMask) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() = 0;
  virtual bool hasInputVolume();
  virtual float inputVolume();
  virtual void setInputVolume(float volume);
  virtual bool inputMute();
  virtual void setInputMute(bool muted);
  virtual bool hasOutputVolume();
  virtual float outputVolume();
  virtual void setOutputVolume(float volume);
  virtual bool outputMute();
  virtual void setOutputMute(bool muted);
  virtual float sampleRate() = 0;
  virtual int bufferSize() = 0;
  virtual const std::vector<bool> &inputChannels() = 0;
  virtual const std::vector<bool> &outputChannels() = 0;
  virtual void setTransferFunction(TransferFunction function);
  virtual void setNonRealtime(bool nonRealtime);
  virtual void setDirectLoopback(bool direct);

  const kaudio::AudioDevice &info() const { return info_; }

  // Once per block on the audio thread; never waits for the device lock.
  void processBlock(InputView &input, OutputView &output);
  void notifyError(std::exception_ptr error);
  void notifyInputVolume(float volume, bool muted, bool ownChange);
  void notifyOutputVolume(float volume, bool muted, bool ownChange);

  std::unique_ptr<kaudio::CallbackToken> registerInputCallback(InputCallback callback);
  std::unique_ptr<kaudio::CallbackToken> registerErrorListener(ErrorListener listener);
  std::unique_ptr<kaudio::CallbackToken> registerInputVolumeListener(VolumeListener listener);
  std::unique_ptr<kaudio::CallbackToken> registerOutputVolumeListener(VolumeListener listener);

  std::unique_ptr<kaudio::AudioSession> openSession(float sampleRate, int bufferSize,
                                                    std::vector<bool> inputMask,
                                                    std::vector<bool> outputMask);
  void releaseSession();
  int32_t sessionCount() const { return sessionCount_.load(); }

protected:
  // For an audio thread that has to end: logs the error and hands it to
  // the error listeners, so that waiting sessions learn why.
  void reportStreamError(const char *what, std::exception_ptr error) noexcept;

  kaudio::AudioDevice info_;

private:
  template <typename Map, typename Function>
  std::unique_ptr<kaudio::CallbackToken> addEntry(Map Device::*map, Function function);
  void notifyVolume(std::map<uint64_t, VolumeListener> &listeners, float volume, bool muted,
                    bool ownChange);

  std::map<uint64_t, OutputCallback> outputCallbacks_;
  std::map<uint64_t, InputCallback> inputCallbacks_;
  std::map<uint64_t, ErrorListener> errorListeners_;
  std::map<uint64_t, VolumeListener> inputVolumeListeners_;
  std::map<uint64_t, VolumeListener> outputVolumeListeners_;
  std::atomic<int32_t> sessionCount_{0};
  std::mutex lock_;
  // Opening and closing sessions is one step per device: callers open
  // sessions from several threads.
  std::mutex sessionLock_;
};

class DeviceType {
public:
  DeviceType() = default;
  virtual ~DeviceType() = default;
  DeviceType(const DeviceType &) = delete;
  DeviceType &operator=(const DeviceType &) = delete;

  virtual std::vector<kaudio::AudioDevice> getDevices() = 0;
  virtual std::shared_ptr<Device> findDevice(uint64_t key) = 0;
};

// A device type over a plain list of devices guarded by the type's lock.
template <typename D> class ListedDeviceType : public DeviceType {
public:
  std::vector<kaudio::AudioDevice> getDevices() override {
    std::lock_guard guard(listLock_);
    std::vector<kaudio::AudioDevice> result;
    result.reserve(devices_.size());
    for (const auto &device : devices_)
      result.push_back(device->info());
    return result;
  }

  std::shared_ptr<Device> findDevice(uint64_t key) override {
    std::lock_guard guard(listLock_);
    for (const auto &device : devices_) {
      if (device->info().key == key)
        return device;
    }
    return {};
  }

protected:
  std::mutex listLock_;
  std::vector<std::shared_ptr<D>> devices_;
};

} // namespace dminternal
