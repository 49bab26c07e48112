// Streaming from a loopback input over gRPC on 127.0.0.1 at 48 kHz, 512
// frames, 2 channels, for 60 s (TAPWELL_BENCH_SECONDS overrides): FIFO
// overflows, gaps in the numbering, and the median time from the audio
// thread's block to its arrival at the client, against the block duration.
#include "DeviceManager.h"
#include "LoopbackTesting.h"
#include "kaudio.h"
#include "tapwell.h"

#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace qe = quarn::endpoint;

void BM_LoopbackStreaming(benchmark::State &state) {
  tapwell::testing::useLoopbackDevicesOnly();
  const char *seconds = std::getenv("TAPWELL_BENCH_SECONDS");
  // A value that atof cannot read gives 0, so the read loop ends at once; for example,
  // TAPWELL_BENCH_SECONDS=5 streams for 5 s.
  const double duration = seconds != nullptr ? std::atof(seconds) : 60.0;

  tapwell_endpoint_handle endpoint = nullptr;
  int port = 0;
  if (tapwell_open_endpoint(&endpoint, "Loopback-1", "Loopback", nullptr, 0, 48000.f, 512) != 0 ||
      tapwell_get_port(endpoint, &port) != 0) {
    state.SkipWithError("cannot open the loopback endpoint");
    return;
  }
  // Each block carries its number in its first sample; the audio thread
  // notes when it made it.
  std::vector<Clock::time_point> made(static_cast<size_t>(duration * 200) + 1000);
  int64_t counter = 0;
  const auto records = kaudio::getDevices();
  const auto device = dminternal::DeviceManager::acquire().findDevice(records.at(0).key).device();
  // counter and made are captured by reference and written on the audio thread, so the function is
  // cleared before they go out of scope.
  device->setTransferFunction([&](const dminternal::InputView &, dminternal::OutputView &inputs) {
    // The modulo keeps every number inside made; after made.size() blocks the numbers start again
    // at 0. Each number fits exactly in a float sample.
    const auto number = static_cast<size_t>(counter++ % static_cast<int64_t>(made.size()));
    made[number] = Clock::now();
    for (const auto &channel : inputs.channels)
      channel[0] = static_cast<float>(number);
  });

  auto stub = qe::EndpointDevice::NewStub(
      grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
  std::vector<double> latenciesMs;
  int64_t gaps = 0;
  int64_t overflows = 0;
  int64_t received = 0;
  for (auto _ : state) {
    grpc::ClientContext context;
    auto call = stub->StartStreaming(&context);
    qe::AudioBuffers message;
    uint64_t expected = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(duration);
    while (Clock::now() < end && call->Read(&message)) {
      const auto now = Clock::now();
      // The first sample of the first buffer carries back the number the audio thread wrote, which
      // finds the time the block was made.
      const auto number = static_cast<size_t>(message.buffers(0).samples(0));
      latenciesMs.push_back(std::chrono::duration<double, std::milli>(now - made[number]).count());
      // A jump of any size counts as one gap. expected starts at 0, so a first index other than 0
      // also counts.
      if (message.index() != expected)
        ++gaps;
      expected = message.index() + 1;
      ++received;
    }
    // After the cancel, the remaining messages are drained so that Finish can return the call's
    // status.
    context.TryCancel();
    while (call->Read(&message)) {
    }
    // Only status 2001 adds to overflows, at most once per iteration. A plain cancel normally ends
    // with CANCELLED and adds nothing.
    if (static_cast<int>(call->Finish().error_code()) == 2001)
      ++overflows;
  }
  // Cleared before closing, so the audio thread stops touching counter and made before they are
  // destroyed.
  device->setTransferFunction({});
  tapwell_close_endpoint(endpoint);

  std::sort(latenciesMs.begin(), latenciesMs.end());
  state.counters["blocks"] = static_cast<double>(received);
  state.counters["index_gaps"] = static_cast<double>(gaps);
  state.counters["fifo_overflows"] = static_cast<double>(overflows);
  state.counters["median_latency_ms"] =
      latenciesMs.empty() ? 0 : latenciesMs[latenciesMs.size() / 2];
  // 512 / 48000 × 1000 gives about 10.67 ms, the reference for median_latency_ms.
  state.counters["block_duration_ms"] = 512.0 / 48000.0 * 1000.0;
}
// One iteration: the whole streaming run is measured once.
BENCHMARK(BM_LoopbackStreaming)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
