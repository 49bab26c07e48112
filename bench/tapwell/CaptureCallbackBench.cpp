// The capture callback of a streaming call on a block of 8 channels x 512
// frames, called the way the audio thread calls it, against a memcpy of the
// same samples; with the heap allocations made per block after registration.
#include "AudioFifo.h"
#include "Device.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

// Counted replacements of the global allocation functions; out of line, so
// that the compiler does not pair an inlined free with a new expression.
__attribute__((noinline)) void *operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void *p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void *p) noexcept {
  std::free(p);
}

__attribute__((noinline)) void operator delete(void *p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr int channelCount = 8;
constexpr int frameCount = 512;

class BenchDevice : public dminternal::Device {
public:
  BenchDevice()
      : Device(
            kaudio::AudioDevice::make("Bench", kaudio::DeviceTypeId::Loopback, channelCount, 0)) {}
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
  const std::vector<bool> &inputChannels() override { return mask_; }
  const std::vector<bool> &outputChannels() override { return mask_; }

private:
  std::vector<bool> mask_;
};

struct Samples {
  Samples() : data(channelCount, std::vector<float>(frameCount, 0.25f)) {
    for (auto &channel : data)
      view.channels.push_back({channel.data(), channel.data() + channel.size()});
  }
  std::vector<std::vector<float>> data;
  dminternal::InputView view;
};

void BM_CaptureCallback(benchmark::State &state) {
  auto device = std::make_shared<BenchDevice>();
  tapwell::AudioFifo fifo(512, channelCount, frameCount);
  auto token = device->registerInputCallback(tapwell::captureInto(fifo, false));
  Samples samples;
  dminternal::OutputView outputs;
  const long before = allocations.load();
  for (auto _ : state) {
    device->processBlock(samples.view, outputs);
    // The consumer's side, so that the ring never fills.
    fifo.front();
    fifo.pop();
  }
  state.counters["allocations_per_block"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * channelCount * frameCount * sizeof(float));
}
BENCHMARK(BM_CaptureCallback);

void BM_MemcpyReference(benchmark::State &state) {
  Samples samples;
  std::vector<std::vector<float>> target(channelCount, std::vector<float>(frameCount));
  for (auto _ : state) {
    for (int c = 0; c < channelCount; ++c)
      std::memcpy(target[c].data(), samples.data[c].data(), frameCount * sizeof(float));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * channelCount * frameCount * sizeof(float));
}
BENCHMARK(BM_MemcpyReference);

} // namespace

BENCHMARK_MAIN();
