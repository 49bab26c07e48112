#pragma once

// Devices over the system's audio endpoints: a capture endpoint, a render
// endpoint, or one of each, streamed in exclusive or shared mode by a
// real-time audio thread.

#include "Device.h"
#include "threadutil.h"

#include "coreaudio.h"

namespace dminternal {

namespace ca = platform::coreaudio;

struct SampleFormatInfo {
  int32_t validBits = 0;
  int32_t bytesPerSample = 0;
  bool isFloat = false;
  bool littleEndian = false;
  bool operator==(const SampleFormatInfo &) const = default;
};

// Throws std::runtime_error "unhandled format" or "invalid format".
SampleFormatInfo decodeSampleFormat(uint32_t sampleFormat);

// Interleaved device samples to one float buffer per channel and back;
// offset and frames count frames of the channel buffers.
void deinterleave(const uint8_t *data, uint32_t frames, int channelCount,
                  const SampleFormatInfo &format, std::vector<std::vector<float>> &buffers);
void interleave(const std::vector<std::vector<float>> &buffers, size_t offset, uint32_t frames,
                int channelCount, const SampleFormatInfo &format, uint8_t *data);

// Minimum, powers of two from 64 to 2048 at or above it, and the default
// doubled up to 2048; ascending, without duplicates.
std::vector<int> wasapiBufferSizes(int minimumFrames, int defaultFrames);
// Exclusive-mode buffer duration in 100 ns units for a block of frames.
int64_t exclusiveBufferDuration(int frames, uint32_t sampleRate, int64_t minimumPeriod);
// Five block lengths, at least 250 ms.
int audioThreadTimeoutMs(int bufferSize, float sampleRate);
// Tries float, 32-bit, 24-in-32, 24, 20-in-32, 20-in-24 and 16-bit formats.
bool findSupportedFormat(ca::AudioClient &client, double sampleRate, int channels,
                         uint32_t channelMask, bool exclusive, ca::WaveFormat &format);

struct WasapiDeviceInfo {
  kaudio::AudioDevice info;
  std::wstring inputEndpointId;
  std::wstring outputEndpointId;
};

class WasapiSide;

class WasapiDevice : public Device {
public:
  // On the device type's worker thread; throws "wasapi: ..." failures.
  WasapiDevice(const WasapiDeviceInfo &info, bool exclusive);
  ~WasapiDevice() override;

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
  bool hasInputVolume() override;
  float inputVolume() override;
  void setInputVolume(float volume) override;
  bool inputMute() override;
  void setInputMute(bool muted) override;
  bool hasOutputVolume() override;
  float outputVolume() override;
  void setOutputVolume(float volume) override;
  bool outputMute() override;
  void setOutputMute(bool muted) override;
  float sampleRate() override { return sampleRate_; }
  int bufferSize() override { return bufferSize_; }
  const std::vector<bool> &inputChannels() override;
  const std::vector<bool> &outputChannels() override;

  int minimumBufferSize() const { return minimumBufferSize_; }
  // The device type refreshes this flag in place, under its list lock.
  void setDefault(bool isDefault) { info_.isDefault = isDefault; }

private:
  void audioLoop(std::atomic<bool> &started, std::atomic<bool> &stopRequested);
  WasapiSide &inputSide();
  WasapiSide &outputSide();

  const bool exclusive_;
  std::unique_ptr<WasapiSide> input_;
  std::unique_ptr<WasapiSide> output_;
  std::vector<float> supportedSampleRates_;
  float sampleRate_ = 0.f;
  float defaultSampleRate_ = 0.f;
  std::vector<int> supportedBufferSizes_;
  int32_t bufferSize_ = 0;
  int32_t minimumBufferSize_ = 0;
  int32_t defaultBufferSize_ = 0;
  std::atomic<bool> running_{false};
  std::unique_ptr<AudioThread> audioThread_;
};

} // namespace dminternal
