// The refresh after a measured position, with a 50 MB engine blob: the time of
// serialisedData(), which takes the engine's blob in place, against one
// ownedData() copy of the same blob.
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char *padding = R"({"padBlobsTo": 50000000})";

// A live engine measurement of three positions whose blob the stand-in pads to 50 MB.
brel::Measurement *liveMeasurement() {
  static brel::Measurement *measurement = [] {
    const void *data = nullptr;
    uint64_t size = 0;
    if (brel_initialize(0xbe4c) != BREL_SUCCESS || brel_test_measure_controls(padding) != 0 ||
        brel_test_measurement_blob(R"({"positions": [0, 1, 2]})", &data, &size) != 0) {
      std::fputs("the engine stand-in did not make the measurement\n", stderr);
      std::exit(1);
    }
    brel::Measurement *m = brel::Measurement::instance();
    m->resume(brel::SerialisedObject(static_cast<const char *>(data), static_cast<qint64>(size)));
    // The engine writes its blob at the first request and hands the same one out after.
    m->serialisedData();
    return m;
  }();
  return measurement;
}

void BM_RefreshTakesTheBlobInPlace(benchmark::State &state) {
  brel::Measurement *measurement = liveMeasurement();
  qint64 size = 0;
  for (auto _ : state) {
    const auto blob = measurement->serialisedData();
    size = blob->size;
    benchmark::DoNotOptimize(blob->data);
  }
  state.counters["blob_MB"] = double(size) / 1e6;
}

void BM_OneCopyOfTheSameBlob(benchmark::State &state) {
  const auto blob = liveMeasurement()->serialisedData();
  for (auto _ : state) {
    brel::SerialisedObject copy(blob->data, blob->size);
    benchmark::DoNotOptimize(copy.ownedData());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * blob->size);
  state.counters["blob_MB"] = double(blob->size) / 1e6;
}

} // namespace

BENCHMARK(BM_RefreshTakesTheBlobInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneCopyOfTheSameBlob)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
