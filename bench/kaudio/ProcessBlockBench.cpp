// One audio block through a device's callback tables (two input callbacks,
// 16 channels of 512 frames) against a plain copy of the same samples, with
// the heap allocations made per block.
#include "AllocationCounter.h"
#include "Device.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int channelCount = 16;
constexpr int frameCount = 512;

// Every virtual is stubbed out: start and stop do nothing, isRunning is always true, and all lists
// are empty. That leaves the base class's processBlock and callback handling as the only real
// work.
class BenchDevice : public dminternal::Device {
public:
  // The device is made with 16 input and 16 output channels, matching the block.
  BenchDevice()
      : Device(kaudio::AudioDevice::make("Bench", kaudio::DeviceTypeId::Loopback, channelCount,
                                         channelCount)) {}
  float defaultSampleRate() override { return 48000.f; }
  int defaultBufferSize() override { return frameCount; }
  std::vector<float> supportedSampleRates() override { return {}; }
  std::vector<int> supportedBufferSizes() override { return {}; }
  std::vector<std::string> inputChannelNames() override { return {}; }
  std::vector<std::string> outputChannelNames() override { return {}; }
  void start(float, int, std::vector<bool>, std::vector<bool>) override {}
  void stop() override {}
  bool isRunning() override { return true; }
  float sampleRate() override { return 48000.f; }
  int bufferSize() override { return frameCount; }
  // Both masks return the same empty mask_.
  const std::vector<bool> &inputChannels() override { return mask_; }
  const std::vector<bool> &outputChannels() override { return mask_; }

private:
  std::vector<bool> mask_;
};

struct Block {
  // Captured samples are all 0.25. played receives output, and copies only serves as the shape for
  // the callbacks' destination buffers.
  std::vector<std::vector<float>> captured{channelCount, std::vector<float>(frameCount, 0.25f)};
  std::vector<std::vector<float>> played{channelCount, std::vector<float>(frameCount)};
  std::vector<std::vector<float>> copies{channelCount, std::vector<float>(frameCount)};
};

// What a typical consumer does: copy every channel out of the block.
void copyBlock(const dminternal::InputView &view, std::vector<std::vector<float>> &into) {
  // Copies view.frames() floats per channel. into needs at least as many channels as the view and
  // as many frames per channel.
  for (size_t c = 0; c < view.channels.size(); ++c)
    std::memcpy(into[c].data(), view.channels[c].begin(), view.frames() * sizeof(float));
}

void BM_ProcessBlockTwoCallbacks(benchmark::State &state) {
  Block block;
  auto device = std::make_shared<BenchDevice>();
  // Each callback writes into its own buffers, so the two copies don't overlap.
  std::vector<std::vector<float>> firstCopy = block.copies;
  std::vector<std::vector<float>> secondCopy = block.copies;
  // The returned values are held in first and second for the whole run, past the timed loop.
  auto first = device->registerInputCallback(
      [&](const dminternal::InputView &view) { copyBlock(view, firstCopy); });
  auto second = device->registerInputCallback(
      [&](const dminternal::InputView &view) { copyBlock(view, secondCopy); });
  dminternal::InputView input;
  dminternal::OutputView output;
  // The views point into block's vectors without copying, so block must outlive them.
  for (int c = 0; c < channelCount; ++c) {
    input.channels.push_back({block.captured[c].data(), block.captured[c].data() + frameCount});
    output.channels.push_back({block.played[c].data(), block.played[c].data() + frameCount});
  }
  // Allocations are counted process-wide from here on, then divided by the iteration count.
  const long before = benchalloc::allocations.load();
  for (auto _ : state) {
    // Every iteration hands the same input and output views to processBlock.
    device->processBlock(input, output);
    benchmark::DoNotOptimize(firstCopy[0][0]);
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_block"] =
      static_cast<double>(benchalloc::allocations.load() - before) /
      static_cast<double>(state.iterations());
}

// Reference: the two copies the callbacks make plus the zero-fill of the
// silent output, done directly.
void BM_PlainCopyOfTheBlock(benchmark::State &state) {
  // The same buffers and views are used, but no device is involved.
  Block block;
  std::vector<std::vector<float>> firstCopy = block.copies;
  std::vector<std::vector<float>> secondCopy = block.copies;
  dminternal::InputView input;
  for (int c = 0; c < channelCount; ++c)
    input.channels.push_back({block.captured[c].data(), block.captured[c].data() + frameCount});
  for (auto _ : state) {
    copyBlock(input, firstCopy);
    copyBlock(input, secondCopy);
    // Zeroing played stands for the output the device leaves silent.
    for (auto &channel : block.played)
      std::memset(channel.data(), 0, channel.size() * sizeof(float));
    benchmark::DoNotOptimize(firstCopy[0][0]);
    benchmark::ClobberMemory();
  }
}

} // namespace

// Both cases let the library choose the iteration count; their times are directly comparable per
// block.
BENCHMARK(BM_ProcessBlockTwoCallbacks);
BENCHMARK(BM_PlainCopyOfTheBlock);
BENCHMARK_MAIN();
