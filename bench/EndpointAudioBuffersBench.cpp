// Cost of putting one streamed audio block on the wire and reading it back,
// next to a plain copy of the same sample bytes.
#include "quarn/endpoint/audio_buffer.pb.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Both cases count these 16,384 bytes (4 bytes × 8 channels × 512 frames) as processed, whatever
// extra bytes the wire format adds.
constexpr int kChannels = 8;
constexpr int kFrames = 512;
constexpr size_t kSampleBytes = sizeof(float) * kChannels * kFrames;

std::vector<float> testSamples() {
  // Samples follow the ramp (i % 977) / 977 − 0.5, so every value lies in [−0.5, 0.5) and the
  // pattern repeats every 977 samples.
  std::vector<float> samples(static_cast<size_t>(kChannels) * kFrames);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(i % 977) / 977.0f - 0.5f;
  return samples;
}

quarn::endpoint::AudioBuffers testBlock(const std::vector<float> &samples) {
  quarn::endpoint::AudioBuffers block;
  block.set_index(12345);
  for (int c = 0; c < kChannels; ++c) {
    // Samples are laid out channel after channel: channel c occupies elements c·512 up to c·512 +
    // 511.
    const float *first = samples.data() + static_cast<size_t>(c) * kFrames;
    block.add_buffers()->mutable_samples()->Add(first, first + kFrames);
  }
  return block;
}

void BM_AudioBuffersSerialiseParse(benchmark::State &state) {
  const auto block = testBlock(testSamples());
  std::string wire;
  quarn::endpoint::AudioBuffers parsed;
  // wire and parsed are reused by every iteration; reading the last sample of the last channel
  // keeps the parse from being optimised away.
  for (auto _ : state) {
    block.SerializeToString(&wire);
    const bool ok = parsed.ParseFromString(wire);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(parsed.buffers(kChannels - 1).samples(kFrames - 1));
  }
  // The check runs after the loop, so it adds nothing to the timed work.
  if (parsed.buffers_size() != kChannels || parsed.buffers(0).samples_size() != kFrames)
    state.SkipWithError("round trip lost samples");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSampleBytes);
  // The serialised size from the last iteration, to set against the 16,384 raw sample bytes.
  state.counters["wire_bytes"] = static_cast<double>(wire.size());
}
BENCHMARK(BM_AudioBuffersSerialiseParse);

void BM_MemcpySameBytes(benchmark::State &state) {
  const auto samples = testSamples();
  std::vector<float> copy(samples.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), samples.data(), kSampleBytes);
    // Makes the copied memory count as observed, so the memcpy is not dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSampleBytes);
}
BENCHMARK(BM_MemcpySameBytes);

} // namespace
