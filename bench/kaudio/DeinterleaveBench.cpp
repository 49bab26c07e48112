// One captured packet of 8 channels x 512 frames of packed 24-bit samples,
// deinterleaved and converted into float channel buffers, against a plain
// copy of the same bytes, with the heap allocations made per block.
#include "AllocationCounter.h"
#include "Wasapi.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int channelCount = 8;
constexpr uint32_t frameCount = 512;
constexpr size_t packetBytes = channelCount * frameCount * 3;

std::vector<uint8_t> makePacket() {
  std::vector<uint8_t> packet(packetBytes);
  for (size_t i = 0; i < packet.size(); ++i)
    packet[i] = static_cast<uint8_t>(i * 37 + 11);
  return packet;
}

void BM_DeinterleaveConvert24Bit(benchmark::State &state) {
  const std::vector<uint8_t> packet = makePacket();
  std::vector<std::vector<float>> buffers(channelCount, std::vector<float>(frameCount));
  const dminternal::SampleFormatInfo format = dminternal::decodeSampleFormat(17);
  const long before = benchalloc::allocations.load();
  for (auto _ : state) {
    dminternal::deinterleave(packet.data(), frameCount, channelCount, format, buffers);
    benchmark::DoNotOptimize(buffers[7][511]);
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_block"] =
      static_cast<double>(benchalloc::allocations.load() - before) /
      static_cast<double>(state.iterations());
}

void BM_PlainCopyOfThePacket(benchmark::State &state) {
  const std::vector<uint8_t> packet = makePacket();
  std::vector<uint8_t> copy(packetBytes);
  for (auto _ : state) {
    std::memcpy(copy.data(), packet.data(), packetBytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}

} // namespace

BENCHMARK(BM_DeinterleaveConvert24Bit);
BENCHMARK(BM_PlainCopyOfThePacket);
BENCHMARK_MAIN();
