#pragma once

// The engine stand-in's design engine for tests of the program's design code:
// a started engine, the ready-made measurement, and real designs walked to a
// chosen state through the engine's own steps.

#include "fakes/FakeWrappers.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QByteArray>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tamsel::test {

inline std::string engineError() {
  char text[512] = {};
  brel_last_errmsg(text, sizeof text);
  return text;
}

// The engine started with a session, design steps running fast. A design
// still held at exit goes before the engine's own state does.
inline void startDesignEngine() {
  // Started on every call: a case before may have ended the engine (the LAN
  // and simulated-processor cases do), and a started engine stays as it is.
  ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS) << engineError();
  static const bool registered = [] {
    // The wrapper is made before the handler is registered, so that it is
    // destroyed after the handler has run, not before.
    brel::FilterDesign::instance();
    std::atexit([] { brel::FilterDesignTestAccess::impl().destroy(); });
    return true;
  }();
  (void)registered;
  ASSERT_EQ(brel_test_design_controls(R"({"timeScale": 0.001, "gate": "none"})"), BREL_SUCCESS)
      << engineError();
}

// The design engine started, with no measurement or design left from before.
inline void startDesignEngineAfresh() {
  startDesignEngine();
  brel::MeasurementTestAccess::startAfresh();
  brel::FilterDesignTestAccess::startAfresh();
}

// Every details record the design engine hands out from now on carries these
// fields (see "details" in brel_test.h), until new ones are given or the
// controls are reset.
inline void scriptDetails(const std::string &fields) {
  const std::string controls = R"({"detailsCalls": -1, "details": )" + fields + "}";
  ASSERT_EQ(brel_test_design_controls(controls.c_str()), BREL_SUCCESS) << engineError();
}

// The stand-in's ready-made measurement of these positions, in bytes of its own.
inline std::shared_ptr<brel::SerialisedObject>
readyMeasurement(const char *positions = R"({"positions": [0, 1, 2]})") {
  const void *data = nullptr;
  uint64_t size = 0;
  EXPECT_EQ(brel_test_measurement_blob(positions, &data, &size), BREL_SUCCESS) << engineError();
  auto blob = std::make_shared<brel::SerialisedObject>();
  blob->bytes = QByteArray(static_cast<const char *>(data), static_cast<qsizetype>(size));
  blob->data = blob->bytes.constData();
  blob->size = static_cast<qint64>(size);
  return blob;
}

// A measurement blob in the stand-in's own format holding exactly these
// responses: responses[position][channel], at one rate, without calibration.
inline std::shared_ptr<brel::SerialisedObject>
craftedMeasurement(int32_t rate, const std::vector<std::vector<std::vector<float>>> &responses) {
  QByteArray bytes("BRMB");
  const auto put = [&bytes](const void *data, size_t size) {
    bytes.append(static_cast<const char *>(data), static_cast<qsizetype>(size));
  };
  const auto u32 = [&put](uint32_t value) { put(&value, 4); };
  const auto i32 = [&put](int32_t value) { put(&value, 4); };
  const auto floats = [&](const std::vector<float> &values) {
    u32(static_cast<uint32_t>(values.size()));
    put(values.data(), values.size() * sizeof(float));
  };
  u32(1); // format version
  u32(0); // no processor: each speaker is its own group and input
  u32(0); // the processor's own microphone
  i32(0); // recording port
  i32(rate);
  i32(responses.empty() ? 0 : static_cast<int32_t>(responses.front().size()));
  floats({}); // calibration frequencies
  floats({}); // calibration gains
  u32(static_cast<uint32_t>(responses.size()));
  for (size_t position = 0; position < responses.size(); ++position) {
    i32(static_cast<int32_t>(position));
    bytes.append(char(1)); // precise
    floats(std::vector<float>(responses[position].size(), 60.0F));
    for (const std::vector<float> &response : responses[position]) {
      int32_t peak = 0;
      for (size_t i = 0; i < response.size(); ++i)
        if (std::abs(response[i]) > std::abs(response[static_cast<size_t>(peak)]))
          peak = static_cast<int32_t>(i);
      i32(peak);
      floats(response);
    }
  }
  auto blob = std::make_shared<brel::SerialisedObject>();
  blob->bytes = bytes;
  blob->data = blob->bytes.constData();
  blob->size = blob->bytes.size();
  return blob;
}

// The measurement wrapper holds the ready-made measurement, finalized into its blob.
inline void holdMeasurement(const char *positions = R"({"positions": [0, 1, 2]})") {
  startDesignEngine();
  brel::MeasurementTestAccess::holdFinalized(positions);
}

// Starts one engine step and waits for it to end in the given state.
inline void runEngineStep(brel_filter_design *design, int end, const std::function<int()> &step) {
  ASSERT_EQ(step(), BREL_SUCCESS) << engineError();
  ASSERT_EQ(brel_design_flush(design), BREL_SUCCESS) << engineError();
  ASSERT_EQ(brel_design_state(design), end);
}

// Walks the wrapper's design up the engine's ladder until it reaches the
// state (10000 and above: the state below it, then suspended).
inline void walkDesign(int target) {
  brel_filter_design *d = brel::FilterDesignTestAccess::handle();
  ASSERT_NE(d, nullptr);
  const int goal = target >= 10000 ? target - 10000 : target;
  const auto reached = [&](int state) { return brel_design_state(d) >= goal || state > goal; };
  if (brel_design_state(d) < 200) {
    static const float zeros[16] = {};
    static const brel_speaker_target flat[16] = {};
    const int32_t groups[] = {1, 2};
    const int32_t crossovers[] = {80, 90};
    brel_bm_params bass{};
    bass.count = 2;
    bass.group_ids = groups;
    bass.crossovers = crossovers;
    bass.seed = 7;
    bass.type = 3;
    brel_powercorr_params power{};
    power.standard = {zeros, zeros, flat, 0};
    const std::pair<int, std::function<int()>> ladder[] = {
        {4, [&] { return brel_design_preprocess(d, 0); }},
        {6, [&] { return brel_design_phasecorr(d, nullptr); }},
        {8, [&] { return brel_design_delay_gain(d); }},
        {10, [&] { return brel_design_powercorr(d, &power); }},
        {12, [&] { return brel_design_bm_initialize(d, &bass); }},
        {18, [&] { return brel_design_bm_optimize(d); }}};
    for (const auto &[end, step] : ladder) {
      if (reached(end))
        break;
      runEngineStep(d, end, step);
    }
  } else {
    const std::pair<int, std::function<int()>> ladder[] = {
        {400, [&] { return brel_design_preprocess(d, 1); }},
        {600, [&] { return brel_design_align(d, nullptr); }}};
    for (const auto &[end, step] : ladder) {
      if (reached(end))
        break;
      runEngineStep(d, end, step);
    }
    if (!reached(800)) {
      // One channel: input 0 on its own speaker, calculated and corrected.
      const brel_speaker_filter none{};
      const brel_support main{};
      brel_vmx_params channel{};
      channel.main_speaker = 0;
      channel.main_filter = &none;
      channel.main_support = &main;
      channel.fsiso = 100;
      brel_powercorr_params power{};
      power.channel = {0, 0, nullptr, nullptr, 20000, 0};
      runEngineStep(d, 800, [&] { return brel_design_vmx_create(d, &channel); });
      runEngineStep(d, 1000, [&] { return brel_design_vmx_calc(d); });
      runEngineStep(d, 1000, [&] { return brel_design_powercorr(d, &power); });
      ASSERT_EQ(brel_design_vmx_next(d), BREL_SUCCESS) << engineError();
    }
  }
  ASSERT_EQ(brel_design_state(d), goal);
  if (target >= 10000) {
    ASSERT_EQ(brel_test_design_suspend(d), BREL_SUCCESS) << engineError();
  }
}

// The wrapper holds a real engine design of the technology in this state,
// made from the ready-made measurement or the one given.
inline void holdDesign(Technology::Type technology, int state,
                       std::shared_ptr<brel::SerialisedObject> measurement = nullptr) {
  startDesignEngine();
  brel::FilterDesign::instance()->initialise(
      measurement ? std::move(measurement) : readyMeasurement(), technology);
  walkDesign(state);
}

} // namespace tamsel::test
