// Caller-side cost of tq_log_text and tq_log_event while the log service is
// unreachable (each call only queues), against making and serialising the
// same entry alone; and the memory each queued entry holds. The last two
// cases alternate each call with its reference in rounds and report the
// ratio of their medians.
#include "BenchRounds.h"
#include "Sessions.h"
#include "records/BenchMemory.h"
#include "tq.h"

#include "zazadiv/commondata/log.pb.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using benchrounds::median;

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

std::string serialisedEntry() {
  commondata::LogEntry entry;
  entry.set_description(text);
  entry.set_error_code(3);
  entry.set_epoch_sec(1700000000);
  entry.set_epoch_nano(500);
  entry.set_origin(commondata::LIB_TQ);
  return entry.SerializeAsString();
}

// The event tq_log_event queues: its name, two pairs, the time and a uuid.
std::string serialisedEvent() {
  commondata::StatEntry event;
  event.set_name("tamsel.bench.event");
  commondata::KeyValuePair *room = event.add_kv_pairs();
  room->set_key("room");
  room->set_string_val("living room");
  commondata::KeyValuePair *speakers = event.add_kv_pairs();
  speakers->set_key("speakers");
  speakers->set_int_val(2);
  event.set_epoch_sec(1700000000);
  event.set_epoch_nano(500);
  event.set_uuid(std::string(16, '\x5a'));
  return event.SerializeAsString();
}

struct EventPairs {
  tq_key_variant_value pairs[2] = {};
  EventPairs() {
    pairs[0].key = "room";
    pairs[0].type = TQ_VARIANT_STRING;
    pairs[0].value.string_val = "living room";
    pairs[1].key = "speakers";
    pairs[1].type = TQ_VARIANT_INT;
    pairs[1].value.int_val = 2;
  }
};

bool logText(uint64_t s) {
  return tq_log_text(s, TQ_LOG_ERROR, 3, text) == TQ_SUCCESS;
}

bool logEvent(uint64_t s) {
  static const EventPairs event;
  return tq_log_event(s, "tamsel.bench.event", 2, event.pairs) == TQ_SUCCESS;
}

void BM_ReferenceSerialiseEntry(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(serialisedEntry());
}

void BM_ReferenceSerialiseEvent(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(serialisedEvent());
}

void BM_TqLogText(benchmark::State &state) {
  const uint64_t s = session();
  const long long before = benchmemory::residentNow();
  for (auto _ : state)
    if (!logText(s))
      state.SkipWithError("tq_log_text failed");
  state.counters["bytes_per_queued_entry"] =
      double(benchmemory::residentNow() - before) / double(state.iterations());
}

void BM_TqLogEvent(benchmark::State &state) {
  const uint64_t s = session();
  const long long before = benchmemory::residentNow();
  for (auto _ : state)
    if (!logEvent(s))
      state.SkipWithError("tq_log_event failed");
  state.counters["bytes_per_queued_event"] =
      double(benchmemory::residentNow() - before) / double(state.iterations());
}

// Many short rounds of each, alternating, so that the load of the machine
// weighs on both alike: a round is over well within a time slice, so a
// thread preempted by other work spoils single rounds, which the medians
// leave out, rather than most of them.
void against(benchmark::State &state, bool (*call)(uint64_t), std::string (*reference)()) {
  constexpr int rounds = 41;
  constexpr int callsPerRound = 2000;
  const uint64_t s = session();
  const auto nsPerCall = [](auto &&work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < callsPerRound; ++i)
      work();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / callsPerRound;
  };
  for (auto _ : state) {
    std::vector<double> ours, serialising;
    bool failed = false;
    for (int round = 0; round < rounds; ++round) {
      ours.push_back(nsPerCall([&] { failed |= !call(s); }));
      serialising.push_back(nsPerCall([&] { benchmark::DoNotOptimize(reference()); }));
    }
    if (failed) {
      state.SkipWithError("call failed");
      return;
    }
    state.counters["call_ns"] = median(ours);
    state.counters["serialising_ns"] = median(serialising);
    state.counters["ratio"] = median(ours) / median(serialising);
  }
}

void BM_TqLogTextAgainstSerialising(benchmark::State &state) {
  against(state, logText, serialisedEntry);
}

void BM_TqLogEventAgainstSerialising(benchmark::State &state) {
  against(state, logEvent, serialisedEvent);
}

BENCHMARK(BM_ReferenceSerialiseEntry)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceSerialiseEvent)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TqLogText)->Iterations(100000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TqLogEvent)->Iterations(100000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TqLogTextAgainstSerialising)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TqLogEventAgainstSerialising)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The queued entries would each wait for a service that never answers:
  // end at once, but only after the report is out, also into a pipe.
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}
