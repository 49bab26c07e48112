// The capture callback of a streaming call on a block of 8 channels x 512
// frames against a memcpy of the same samples, with the heap allocations
// made per block once the callback exists.
#include "AllocationCounter.h"
#include "AudioFifo.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int channelCount = 8;
constexpr int frameCount = 512;

struct Samples {
  Samples() : data(channelCount, std::vector<float>(frameCount, 0.25f)) {
    for (auto &channel : data)
      view.channels.push_back({channel.data(), channel.data() + channel.size()});
  }
  std::vector<std::vector<float>> data;
  kaudio::AudioBufferView<const float> view;
};

void BM_CaptureCallback(benchmark::State &state) {
  tapwell::AudioFifo fifo(512, channelCount, frameCount);
  const auto callback = tapwell::captureInto(fifo, false);
  Samples samples;
  const long before = benchalloc::allocations.load();
  for (auto _ : state) {
    callback(samples.view);
    // The consumer's side, so that the ring never fills.
    fifo.front();
    fifo.pop();
  }
  state.counters["allocations_per_block"] =
      static_cast<double>(benchalloc::allocations.load() - before) /
      static_cast<double>(state.iterations());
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
