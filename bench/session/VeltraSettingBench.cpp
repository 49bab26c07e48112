// One slider move of the multi-speaker settings: setVeltraSetting and the
// updates it fans out to, on a 24-speaker, 24-input device with 4 processing
// units, against storing the same value in a settings entry alone.
#include "BenchSession.h"
#include "fakes/FakeWrappers.h"

#include <brel_test.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int speakers = 24;
constexpr int speakersPerUnit = 6;

SessionInfoBase &preparedSession() {
  static SessionInfoBase *prepared = [] {
    SessionInfoBase &s = benchSession();

    brel::DeviceTestAccess::Data data;
    data.numProcessUnits = speakers / speakersPerUnit;
    data.maxCrossTerms.assign(size_t(data.numProcessUnits), 64);
    data.veltraSupported = true;
    for (int i = 0; i < speakers; ++i) {
      brel::SpeakerInfo speaker;
      speaker.name = QStringLiteral("Speaker %1").arg(i);
      speaker.groupId = i / 2;
      speaker.inputIndex = i;
      data.speakers.push_back(speaker);
      data.speakerProcessUnits.push_back(i / speakersPerUnit);
      data.inputs.push_back({QStringLiteral("Input %1").arg(i), brel::InputType::NORMAL});
    }
    brel::DeviceTestAccess::connect(data);
    emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);

    // A real multi-speaker design, preprocessed, from the engine's ready-made measurement.
    brel_initialize(0x5e55);
    brel_test_design_controls(R"({"timeScale": 0.001})");
    const void *blob = nullptr;
    uint64_t size = 0;
    brel_test_measurement_blob(R"({"positions": [0]})", &blob, &size);
    auto measurement = std::make_shared<brel::SerialisedObject>(static_cast<const char *>(blob),
                                                                static_cast<qint64>(size));
    measurement->ownedData();
    auto *design = brel::FilterDesign::instance();
    design->initialise(measurement, Technology::Veltra);
    // The design goes before the engine's own state at exit.
    std::atexit([] { brel::FilterDesignTestAccess::impl().destroy(); });
    brel_filter_design *handle = brel::FilterDesignTestAccess::handle();
    brel_design_preprocess(handle, 1);
    brel_design_flush(handle);
    // The engine recommends two supports per input of its own processor.
    std::string lists;
    for (int input = 0; input < speakers; ++input)
      lists += (input ? ", [" : "[") + std::to_string((input + 2) % speakers) + ", " +
               std::to_string((input + 5) % speakers) + "]";
    const std::string details =
        R"({"detailsCalls": -1, "details": {"recommendedSupport": [)" + lists + "]}}";
    brel_test_design_controls(details.c_str());
    s.setSelectedCorrection(Correction::Veltra, false);
    emit brel::FilterDesign::instance()->veltraOperationCompleted(
        FilterDesignCalculation::Veltra_Preprocess);
    return &s;
  }();
  return *prepared;
}

void BM_SetVeltraSettingWithFollowUps(benchmark::State &state) {
  SessionInfoBase &s = preparedSession();
  const int main = s.groupForChannel(0);
  const int other = s.groupForChannel(6);
  double level = -10.0;
  for (auto _ : state) {
    level = level == -10.0 ? -20.0 : -10.0;
    s.setVeltraSetting(VeltraParameter::SupportLevel, main, other, level);
  }
  benchmark::DoNotOptimize(s.getUsedCrossTermsInProcessUnit());
  state.counters["groups"] = s.numGroups();
}

void BM_ReferenceStoreOnly(benchmark::State &state) {
  SessionInfoBase &s = preparedSession();
  std::map<int, QVariant> entry =
      s.getGroupInfo(s.groupForChannel(0)).veltraSettings.at(s.groupForChannel(6));
  double level = -10.0;
  for (auto _ : state) {
    level = level == -10.0 ? -20.0 : -10.0;
    entry[VeltraParameter::SupportLevel] = std::clamp(level, -60.0, -1.0);
    benchmark::DoNotOptimize(entry);
  }
}

} // namespace

BENCHMARK(BM_SetVeltraSettingWithFollowUps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceStoreOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
