// The project-state record of a large session written and read back, against
// one block of the same number of doubles, both through a file as projects are;
// the peak resident memory of the round trip is reported over the data size.
#include "BenchMemory.h"
#include "BenchSession.h"
#include "fakes/FakeWrappers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int channels = 32;
constexpr int positions = 17;
constexpr int snapshots = 20;
constexpr int pointsPerCurve = 1024;

std::vector<PlotData> curves() {
  QList<double> x(pointsPerCurve);
  QList<double> y(pointsPerCurve);
  for (int i = 0; i < pointsPerCurve; ++i) {
    x[i] = 20.0 * i;
    y[i] = double(i % 97) / 10.0;
  }
  return std::vector<PlotData>(channels, PlotData(x, y));
}

SessionInfoBase &largeSession() {
  // Built once on the first call; only the state benchmark uses it.
  static SessionInfoBase *prepared = [] {
    SessionInfoBase &s = benchSession();
    // One processing unit holds all 32 speakers.
    connectBenchDevice(channels, 1);
    // One completion per position, 17 in all, before the design is made.
    for (int position = 0; position < positions; ++position)
      emit brel::Measurement::instance()->measurementCompletedOk(position);
    // A design over the same processor, preprocessed, as the groups come from it.
    preprocessedBenchDesign(Technology::Kestro);
    emit brel::FilterDesign::instance()->preprocessCompleted();
    // Each snapshot carries seven lists of 32 curves, which the reference block below matches in
    // count of doubles.
    for (int i = 0; i < snapshots; ++i) {
      CalculationResult record;
      record.name = QStringLiteral("Snapshot %1").arg(i);
      record.groups = s.getGroups();
      for (auto *list :
           {&record.kestroResponses, &record.kestroImpulseResponses, &record.bassControlResponses,
            &record.bassControlImpulseResponses, &record.bassManagementResponses,
            &record.veltraResponses, &record.veltraImpulseResponses})
        *list = curves();
      // Times one second apart give each snapshot a distinct stamp.
      s.addCalculationResult(QDateTime::fromSecsSinceEpoch(1700000000 + i, Qt::UTC), record);
    }
    return &s;
  }();
  return *prepared;
}

void BM_SaveAndReadState(benchmark::State &state) {
  SessionInfoBase &s = largeSession();
  if (!designHoldsEverySpeaker(s)) {
    state.SkipWithError("the design lacks speakers of the device");
    return;
  }
  qint64 bytes = 0;
  qint64 peakOver = 0;
  for (auto _ : state) {
    // The memory probes are kept out of the timing, and the peak is reset so it counts only this
    // round trip.
    state.PauseTiming();
    const qint64 before = benchmemory::residentNow();
    benchmemory::resetPeak();
    state.ResumeTiming();
    // Through a file, as projects are written and read.
    QFile file(benchHome().filePath(QStringLiteral("state.bin")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    {
      QDataStream out(&file);
      // Writer and reader both use version 17; a mismatch could decode types differently.
      out.setVersion(17);
      s.saveState(out);
    }
    file.close();
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    in.setVersion(17);
    const SessionInfoBase::SessionState read = SessionInfoBase::readState(in);
    benchmark::DoNotOptimize(read.snapshots.size());
    // The size is taken before close, from the file just read.
    bytes = file.size();
    file.close();
    state.PauseTiming();
    // The worst of the three iterations, as growth over the resident size before the write.
    peakOver = std::max(peakOver, benchmemory::residentPeak() - before);
    state.ResumeTiming();
  }
  state.counters["dataMB"] = double(bytes) / 1e6;
  state.counters["peakOverBaseMB"] = double(peakOver) / 1e6;
  // Peak growth per byte of state file; above 1 means the round trip grew resident memory by more
  // than the file's size.
  state.counters["peakPerData"] = double(peakOver) / double(bytes);
  // Times two for the write and the read of each iteration.
  state.SetBytesProcessed(state.iterations() * bytes * 2);
}

void BM_ReferenceDoubleBlock(benchmark::State &state) {
  // 20 × 7 × 32 × 1024 × 2 = 9,175,040 doubles, or 73,400,320 bytes: the curve values of the
  // snapshots without the state record's other fields.
  const qsizetype count =
      qsizetype(snapshots) * 7 * channels * pointsPerCurve * 2; // x and y of every curve
  const QList<double> values(count, 1.5);
  for (auto _ : state) {
    QFile file(benchHome().filePath(QStringLiteral("block.bin")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    {
      QDataStream out(&file);
      out.setVersion(17);
      out << values;
    }
    file.close();
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    in.setVersion(17);
    QList<double> back;
    in >> back;
    file.close();
    benchmark::DoNotOptimize(back.size());
  }
  // Counts 8 bytes per double and leaves out the length the stream writes before the list.
  state.SetBytesProcessed(state.iterations() * count * 8 * 2);
}

} // namespace

// Three fixed iterations, as each round trip moves tens of megabytes.
BENCHMARK(BM_SaveAndReadState)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReferenceDoubleBlock)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
