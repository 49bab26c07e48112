// One captured packet of 8 channels x 512 frames of packed little-endian
// 24-bit samples, deinterleaved and converted into float channel buffers,
// against a straightforward loop written here (three bytes, one multiply per
// sample), with the heap allocations made per block. The last case runs both
// in interleaved rounds and reports the ratio of their medians.
#include "AllocationCounter.h"
#include "Wasapi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int channelCount = 8;
constexpr uint32_t frameCount = 512;
// 8 channels x 512 frames x 3 bytes gives 12,288 bytes, one packed 24-bit sample per channel per
// frame.
constexpr size_t packetBytes = channelCount * frameCount * 3;

std::vector<uint8_t> makePacket() {
  std::vector<uint8_t> packet(packetBytes);
  for (size_t i = 0; i < packet.size(); ++i)
    packet[i] = static_cast<uint8_t>(i * 37 + 11);
  return packet;
}

using Buffers = std::vector<std::vector<float>>;

void ours(const std::vector<uint8_t> &packet, Buffers &buffers) {
  // Being static, the format is decoded on the first call only, not per packet.
  static const dminternal::SampleFormatInfo format = dminternal::decodeSampleFormat(17);
  dminternal::deinterleave(packet.data(), frameCount, channelCount, format, buffers);
}

void straightforward(const std::vector<uint8_t> &packet, Buffers &buffers) {
  // One frame of all channels is 24 bytes. Channel c's samples start at byte 3c and recur every
  // stride bytes.
  constexpr size_t stride = channelCount * 3;
  for (int c = 0; c < channelCount; ++c) {
    const uint8_t *p = packet.data() + static_cast<size_t>(c) * 3;
    float *out = buffers[static_cast<size_t>(c)].data();
    for (uint32_t i = 0; i < frameCount; ++i, p += stride) {
      // The three bytes go into the top of a 32-bit word, low byte first, and an arithmetic shift
      // by 8 sign-extends them. For example, FF FF FF becomes 0xFFFFFF00, which is -256, and
      // shifting gives -1. 00 00 80 gives -8388608.
      const int32_t value =
          static_cast<int32_t>(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >>
          8;
      // 8388607 maps to 1.0, and -8388608 to slightly below -1.0.
      out[i] = static_cast<float>(value) * (1.0F / 8388607.0F);
    }
  }
}

// Convert is a template argument, so each case is its own instantiation with a direct call.
template <void (*Convert)(const std::vector<uint8_t> &, Buffers &)>
void BM_Packet(benchmark::State &state) {
  const std::vector<uint8_t> packet = makePacket();
  Buffers buffers(channelCount, std::vector<float>(frameCount));
  // The counter covers the whole process, so anything the loop allocates, conversion or not,
  // counts. The difference is divided by the iteration count.
  const long before = benchalloc::allocations.load();
  for (auto _ : state) {
    Convert(packet, buffers);
    // Reading the last sample written and clobbering memory keep the conversion's stores from
    // being dropped.
    benchmark::DoNotOptimize(buffers[7][511]);
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_block"] =
      static_cast<double>(benchalloc::allocations.load() - before) /
      static_cast<double>(state.iterations());
  // kIsRate with kInvert reports time per sample over iterations x 4,096 samples.
  state.counters["ns_per_sample"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * channelCount * frameCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DeinterleaveConvert24Bit(benchmark::State &state) {
  BM_Packet<ours>(state);
}

void BM_ReferenceStraightforward24Bit(benchmark::State &state) {
  BM_Packet<straightforward>(state);
}

// The vector is sorted as a copy. For 9 values the result is index 4; for an even count it is the
// upper of the two middle values. The vector must not be empty.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Nine rounds of 2,000 packets each, the two alternating, so that the load of
// the machine weighs on both alike.
void BM_DeinterleaveAgainstStraightforward(benchmark::State &state) {
  constexpr int rounds = 9;
  constexpr int packetsPerRound = 2000;
  const std::vector<uint8_t> packet = makePacket();
  Buffers buffers(channelCount, std::vector<float>(frameCount));
  const auto nsPerSample = [&](auto convert) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < packetsPerRound; ++i) {
      convert(packet, buffers);
      benchmark::DoNotOptimize(buffers[7][511]);
      benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    // Each round is divided by 2,000 x 4,096 = 8,192,000 samples.
    return spent.count() / (double(packetsPerRound) * channelCount * frameCount);
  };
  for (auto _ : state) {
    std::vector<double> oursNs, referenceNs;
    for (int round = 0; round < rounds; ++round) {
      oursNs.push_back(nsPerSample(ours));
      referenceNs.push_back(nsPerSample(straightforward));
    }
    state.counters["ours_ns_per_sample"] = median(oursNs);
    state.counters["reference_ns_per_sample"] = median(referenceNs);
    // Below 1 means ours took less time per sample.
    state.counters["ratio"] = median(oursNs) / median(referenceNs);
  }
}

} // namespace

BENCHMARK(BM_DeinterleaveConvert24Bit);
BENCHMARK(BM_ReferenceStraightforward24Bit);
// This case does its own rounds, so one iteration suffices.
BENCHMARK(BM_DeinterleaveAgainstStraightforward)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
