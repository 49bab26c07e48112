#pragma once

// Software test devices: what was played on the outputs during one block is
// captured on the inputs in the next one.

#include "Device.h"

#include <thread>

namespace dminternal {

// Powers of two and their 1.5 multiples from the lower bound (at least 16)
// to the upper bound (at most 8192).
std::vector<int> bufferSizeLadder(int lowerBound, int upperBound);

class Loopback : public Device {
public:
  Loopback(int index, int inputs, int outputs, float sampleRate, int bufferSize);
  ~Loopback() override;

  float defaultSampleRate() override { return 48000.f; }
  int defaultBufferSize() override { return 512; }
  std::vector<float> supportedSampleRates() override { return {sampleRate_}; }
  std::vector<int> supportedBufferSizes() override { return bufferSizeLadder(2, 8192); }
  std::vector<std::string> inputChannelNames() override;
  std::vector<std::string> outputChannelNames() override;
  void start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
             std::vector<bool> outputMask) override;
  void stop() override;
  bool isRunning() override { return running_.load(); }
  bool hasInputVolume() override { return true; }
  float inputVolume() override { return inputGain_.load(); }
  void setInputVolume(float volume) override { inputGain_.store(volume); }
  bool inputMute() override { return inputMuted_.load(); }
  void setInputMute(bool muted) override { inputMuted_.store(muted); }
  float sampleRate() override { return sampleRate_; }
  int bufferSize() override { return bufferSize_; }
  const std::vector<bool> &inputChannels() override { return inputMask_; }
  const std::vector<bool> &outputChannels() override { return outputMask_; }
  void setTransferFunction(TransferFunction function) override;
  void setNonRealtime(bool nonRealtime) override { nonRealtime_.store(nonRealtime); }
  void setDirectLoopback(bool direct) override { directLoopback_.store(direct); }

private:
  void audioLoop();
  void produceInputs(std::vector<float> &scratch, InputView &outputsView, OutputView &inputsView);

  const int32_t bufferSize_;
  const float sampleRate_;
  const int64_t periodNs_;
  std::vector<std::vector<float>> inputBuffers_;
  std::vector<std::vector<float>> outputBuffers_;
  TransferFunction transferFunction_;
  std::vector<bool> inputMask_;
  std::vector<bool> outputMask_;
  std::atomic<bool> stopRequested_{false};
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::mutex transferLock_;
  // Written by any thread, read once per block by the audio thread.
  std::atomic<bool> nonRealtime_{false};
  std::atomic<float> inputGain_{1.f};
  std::atomic<bool> inputMuted_{false};
  std::atomic<bool> directLoopback_{false};
};

class LoopbackDeviceType : public ListedDeviceType<Loopback> {
public:
  LoopbackDeviceType();

private:
  std::atomic<int32_t> counter_{0};
};

} // namespace dminternal
