#pragma once

// Capture devices of PortAudio's default host API. A stream opens every
// input of its device and delivers the selected ones.

#include "Device.h"
#include "PortAudioApi.h"

namespace dminternal {

class PortAudioDevice : public Device {
public:
  PortAudioDevice(kaudio::AudioDevice info, PaDeviceIndex deviceIndex, bool exclusive,
                  const PortAudioApi &api);
  ~PortAudioDevice() override;

  float defaultSampleRate() override { return defaultSampleRate_; }
  int defaultBufferSize() override { return defaultBufferSize_; }
  std::vector<float> supportedSampleRates() override { return supportedSampleRates_; }
  std::vector<int> supportedBufferSizes() override { return supportedBufferSizes_; }
  std::vector<std::string> inputChannelNames() override;
  std::vector<std::string> outputChannelNames() override;
  void start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
             std::vector<bool> outputMask) override;
  void stop() override;
  bool isRunning() override { return running_.load(); }
  float sampleRate() override { return sampleRate_; }
  int bufferSize() override { return bufferSize_; }
  // Always empty: a running device takes no second session with channels.
  const std::vector<bool> &inputChannels() override;
  const std::vector<bool> &outputChannels() override;

  PaDeviceIndex deviceIndex() const { return deviceIndex_; }
  bool exclusive() const { return exclusive_; }

private:
  static int streamCallback(const void *input, void *output, unsigned long frameCount,
                            const PaStreamCallbackTimeInfo *timeInfo,
                            PaStreamCallbackFlags statusFlags, void *userData);
  int deliver(const void *input, unsigned long frameCount, PaStreamCallbackFlags statusFlags);
  // Outside WASAPI a device records its inputs and no outputs.
  bool captureOnly() const;

  const PortAudioApi &api_;
  const PaDeviceIndex deviceIndex_;
  PaStream *stream_ = nullptr;
  const bool exclusive_;
  std::atomic<bool> running_{false};
  float sampleRate_ = 48000.f;
  int32_t bufferSize_ = 480;
  float defaultSampleRate_ = 48000.f;
  int32_t defaultBufferSize_ = 480;
  std::vector<float> supportedSampleRates_;
  std::vector<int> supportedBufferSizes_;
  WasapiStreamInfo wasapiInfo_;
  // Built before a stream starts, so that its callback allocates nothing.
  std::vector<size_t> deliveredChannels_;
  InputView callbackInput_;
  OutputView callbackOutput_;
};

class PortAudioDeviceType : public ListedDeviceType<PortAudioDevice> {
public:
  // Throws std::runtime_error "PortAudio initialization failed".
  PortAudioDeviceType(MarkChanged markChanged, bool exclusive, const PortAudioApi &api);
  ~PortAudioDeviceType() override;

private:
  void scanDevices();

  const PortAudioApi &api_;
  MarkChanged markChanged_;
  const bool exclusive_;
};

// Reads KAUDIO_WASAPI_NON_EXCLUSIVE and makes the type.
std::unique_ptr<DeviceType> makePortAudioDeviceType(MarkChanged markChanged);

} // namespace dminternal
