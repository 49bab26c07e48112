// Caller-side cost of tq_log_text and tq_log_event while the log service is
// unreachable (each call only queues), against serialising the same entry
// alone; and the memory each queued entry holds.
#include "Sessions.h"
#include "records/BenchMemory.h"
#include "tq.h"

#include "zazadiv/commondata/log.pb.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

const char *const text = "measurement finished with a warning about the room's low end";

// A port on 127.0.0.1 nobody listens on.
std::string closedAddress() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  ::close(fd);
  return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

uint64_t session() {
  static const uint64_t handle = [] {
    setenv("TAMSEL_ZAZADIV_LOG_TEST_SERVER", closedAddress().c_str(), 1);
    uint64_t s = 0;
    if (tq_initialize("KestroBench", "1.0.0") != TQ_SUCCESS ||
        tq_session_create(&s, nullptr, 0) != TQ_SUCCESS)
      std::abort();
    tq::locked_session locked = tq::lock_session(s);
    locked->auth_token = std::make_unique<tq::auth_token_record>(
        tq::auth_token_record{0, 4102444800, std::string(120, 'p')});
    locked->registered = true;
    return s;
  }();
  return handle;
}

void BM_ReferenceSerialiseEntry(benchmark::State &state) {
  for (auto _ : state) {
    commondata::LogEntry entry;
    entry.set_description(text);
    entry.set_error_code(3);
    entry.set_epoch_sec(1700000000);
    entry.set_epoch_nano(500);
    entry.set_origin(commondata::LIB_TQ);
    benchmark::DoNotOptimize(entry.SerializeAsString());
  }
}

void BM_TqLogText(benchmark::State &state) {
  const uint64_t s = session();
  const long long before = benchmemory::residentNow();
  for (auto _ : state)
    if (tq_log_text(s, TQ_LOG_ERROR, 3, text) != TQ_SUCCESS)
      state.SkipWithError("tq_log_text failed");
  state.counters["bytes_per_queued_entry"] =
      double(benchmemory::residentNow() - before) / double(state.iterations());
}

void BM_TqLogEvent(benchmark::State &state) {
  const uint64_t s = session();
  tq_key_variant_value pairs[2] = {};
  pairs[0].key = "room";
  pairs[0].type = TQ_VARIANT_STRING;
  pairs[0].value.string_val = "living room";
  pairs[1].key = "speakers";
  pairs[1].type = TQ_VARIANT_INT;
  pairs[1].value.int_val = 2;
  const long long before = benchmemory::residentNow();
  for (auto _ : state)
    if (tq_log_event(s, "tamsel.bench.event", 2, pairs) != TQ_SUCCESS)
      state.SkipWithError("tq_log_event failed");
  state.counters["bytes_per_queued_event"] =
      double(benchmemory::residentNow() - before) / double(state.iterations());
}

BENCHMARK(BM_ReferenceSerialiseEntry)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TqLogText)->Iterations(100000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TqLogEvent)->Iterations(100000)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The queued entries would each wait for a service that never answers.
  std::_Exit(0);
}
