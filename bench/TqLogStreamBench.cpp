// One 64 MiB entry streamed by the remote log sender to the local test cloud
// on 127.0.0.1, against the same 32 KiB blocks written through a bare
// StreamLog stub over the same kind of channel; and the sender's peak extra
// memory beyond the caller's entry.
#include "Endpoints.h"
#include "LogSender.h"
#include "Sessions.h"
#include "TqBenchCloud.h"
#include "records/BenchMemory.h"
#include "tq.h"

#include "zazadiv/logging/logprotocol/logging.grpc.pb.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::size_t entrySize = 64u << 20;

struct Fixture {
  std::unique_ptr<tamsel::test::TestCloud> cloud;
  uint64_t session = 0;
  std::string entry;

  Fixture() {
    cloud = tamsel::bench::startCloudWithRegisteredSession(session);
    commondata::LogEntry message;
    // The description is 16 bytes short of 64 MiB; both cases count f.entry.size(), the serialised
    // length, rather than entrySize.
    message.set_description(std::string(entrySize - 16, 'w'));
    message.set_epoch_sec(0);
    entry = message.SerializeAsString();
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

void BM_ReferenceBareStreamLog(benchmark::State &state) {
  Fixture &f = fixture();
  std::string token;
  // The callback copies the token text into the std::string passed as user data.
  tq_session_token(
      f.session, [](void *user, const char *text) { *static_cast<std::string *>(user) = text; },
      &token);
  // The stub uses tq's channel to the log service, so both cases reach the same server over the
  // same kind of connection.
  auto stub = logprotocol::Logging::NewStub(tq::service_channel(tq::log_service));
  long long extra = 0;
  for (auto _ : state) {
    benchmemory::resetPeak();
    const long long before = benchmemory::residentNow();
    auto context = tq::make_client_context(30000, token);
    logprotocol::LogResponse response;
    auto writer = stub->StreamLog(context.get(), &response);
    logprotocol::LogBlock block;
    // Set once before the loop, so every block carries the total size.
    block.set_total_size(static_cast<int32_t>(f.entry.size()));
    // Chunks of tq::stream_block bytes with a shorter last one: 64 MiB in 32 KiB blocks is 2,048
    // writes; a failed Write shows up only at Finish.
    for (std::size_t at = 0; at < f.entry.size(); at += tq::stream_block) {
      block.set_chunk(f.entry.data() + at, std::min(tq::stream_block, f.entry.size() - at));
      writer->Write(block);
    }
    writer->WritesDone();
    if (!writer->Finish().ok())
      state.SkipWithError("bare StreamLog failed");
    extra = std::max(extra, benchmemory::residentPeak() - before);
  }
  state.counters["peak_extra_MiB"] = double(extra) / double(1 << 20);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.entry.size()));
}

void BM_TqLogBinStreamed(benchmark::State &state) {
  Fixture &f = fixture();
  long long extra = 0;
  for (auto _ : state) {
    benchmemory::resetPeak();
    const long long before = benchmemory::residentNow();
    // Flushing after queuing puts the actual send inside the timing, not just the enqueue.
    if (tq_log_bin(f.session, TQ_LOG_ERROR, f.entry.data(), f.entry.size()) != TQ_SUCCESS ||
        tq_log_flush(f.session) != TQ_SUCCESS)
      state.SkipWithError("tq_log_bin failed");
    // The largest growth over the three iterations is kept, as in the bare case.
    extra = std::max(extra, benchmemory::residentPeak() - before);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.entry.size()));
  state.counters["peak_extra_MiB"] = double(extra) / double(1 << 20);
  state.counters["entry_MiB"] = double(f.entry.size()) / double(1 << 20);
}

// Wall-clock time, so work done outside the measuring thread is counted.
BENCHMARK(BM_ReferenceBareStreamLog)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TqLogBinStreamed)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // After the report, the shared session is destroyed and the library ended.
  tq_session_destroy(fixture().session);
  tq_terminate();
  return 0;
}
