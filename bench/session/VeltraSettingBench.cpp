// One slider move of the multi-speaker settings: setVeltraSetting and the
// updates it fans out to, on a 24-speaker, 24-input device with 4 processing
// units, against storing the same value in a settings entry alone.
#include "BenchSession.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int speakers = 24;
constexpr int speakersPerUnit = 6;

SessionInfoBase &preparedSession() {
  static SessionInfoBase *prepared = [] {
    SessionInfoBase &s = benchSession();
    connectBenchDevice(speakers, speakers / speakersPerUnit);
    // A real multi-speaker design, preprocessed, over the same processor.
    preprocessedBenchDesign(Technology::Veltra);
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
  if (!designHoldsEverySpeaker(s)) {
    state.SkipWithError("the design lacks speakers of the device");
    return;
  }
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
