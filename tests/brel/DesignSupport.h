// A started engine with a measurement to design from, and the steps the design and export
// tests walk through.
#pragma once

#include "BrelTestSupport.h"

#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace brel_testing {

using namespace std::chrono_literals;

inline std::vector<uint8_t> measurementBlob(const char *json = R"({"positions": [0, 1, 2]})") {
  const void *data = nullptr;
  uint64_t size = 0;
  EXPECT_EQ(brel_test_measurement_blob(json, &data, &size), BREL_SUCCESS) << lastError();
  const auto *bytes = static_cast<const uint8_t *>(data);
  return {bytes, bytes + size};
}

// A copy of the design's blob as its details record hands it out.
inline std::vector<uint8_t> blobOf(brel_filter_design *d) {
  brel_standard_details r{}; // the blob sits at the same place in either record's tail
  uint8_t record[216] = {};
  EXPECT_EQ(brel_design_details(d, record), BREL_SUCCESS) << lastError();
  brel_multi_speaker_details m{};
  std::memcpy(&r, record, sizeof r);
  std::memcpy(&m, record, sizeof m);
  const bool multi = brel_design_state(d) >= 200;
  const auto *data = static_cast<const uint8_t *>(multi ? m.serialised_data : r.serialised_data);
  const uint64_t size = multi ? m.serialised_size : r.serialised_size;
  return {data, data + size};
}

class DesignEngine : public StartedEngine {
protected:
  void SetUp() override {
    StartedEngine::SetUp();
    ASSERT_EQ(brel_test_design_controls(R"({"timeScale": 0.001})"), BREL_SUCCESS) << lastError();
    blob = measurementBlob();
  }
  void TearDown() override {
    brel_test_reset_controls();
    StartedEngine::TearDown();
  }

  brel_filter_design *create(int technology, uint8_t noDelayGain = 0) {
    brel_design_options options{technology, 0, noDelayGain, {0, 0}};
    brel_filter_design *d = nullptr;
    EXPECT_EQ(brel_design_create(&d, blob.data(), blob.size(), &options), BREL_SUCCESS)
        << lastError();
    return d;
  }

  // Starts a step, polls the state every 10 ms until it reads `end`, then flushes. Returns
  // the states seen.
  static std::set<int> walk(brel_filter_design *d, int end, const std::function<int()> &step) {
    std::set<int> seen;
    EXPECT_EQ(step(), BREL_SUCCESS) << lastError();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (;;) {
      const int state = brel_design_state(d);
      seen.insert(state);
      if (state == end || std::chrono::steady_clock::now() > deadline)
        break;
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(brel_design_flush(d), BREL_SUCCESS) << lastError();
    EXPECT_EQ(brel_design_state(d), end);
    return seen;
  }

  // The standard ladder up to power correction, flat targets and the engine's limits.
  void correct(brel_filter_design *d) {
    walk(d, 4, [&] { return brel_design_preprocess(d, 0); });
    walk(d, 6, [&] { return brel_design_phasecorr(d, nullptr); });
    walk(d, 8, [&] { return brel_design_delay_gain(d); });
    std::vector<float> zero(6, 0.0f);
    std::vector<brel_speaker_target> targets(6, brel_speaker_target{nullptr, nullptr});
    brel_powercorr_params params{};
    params.standard = {zero.data(), zero.data(), targets.data(), 0};
    walk(d, 10, [&] { return brel_design_powercorr(d, &params); });
  }

  // A multi-speaker design, preprocessed and aligned.
  brel_filter_design *aligned() {
    brel_filter_design *d = create(BREL_DESIGN_MULTI_SPEAKER);
    walk(d, 400, [&] { return brel_design_preprocess(d, 1); });
    walk(d, 600, [&] { return brel_design_align(d, nullptr); });
    return d;
  }

  static int bassInit(brel_filter_design *d, int64_t seed) {
    // The front pair and the centre hand their bass to the subwoofer.
    const int32_t groups[] = {1, 2};
    const int32_t crossovers[] = {80, 90};
    brel_bm_params p{};
    p.count = 2;
    p.group_ids = groups;
    p.crossovers = crossovers;
    p.seed = seed;
    p.type = 3;
    return brel_design_bm_initialize(d, &p);
  }

  std::vector<uint8_t> blob;
};

} // namespace brel_testing
