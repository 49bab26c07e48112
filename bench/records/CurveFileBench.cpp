// Writes and reads 1,000 curves of 4,096 points as a project file does
// (a QDataStream of version 17 over a QFile), against a plain QFile write
// and read of the same bytes.
#include "BenchCurves.h"
#include "BenchMemory.h"
#include "core/records/PlotData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Together 4,096,000 points; the file size is read from disk rather than computed from these
// counts, since the stream format decides it.
constexpr int curveCount = 1000;
constexpr int pointCount = 4096;

std::vector<PlotData> makeCurves() {
  std::vector<PlotData> curves;
  // Reserved up front so the vector never reallocates and moves curves while it fills.
  curves.reserve(curveCount);
  for (int c = 0; c < curveCount; ++c)
    curves.push_back(benchCurve(c, pointCount));
  return curves;
}

QString benchFile(const QTemporaryDir &dir) {
  return dir.path() + QStringLiteral("/curves.bin");
}

// Truncate matters: without it a shorter write would leave the old file's tail, and the read would
// see trailing bytes. The stream goes before the file, and the file closes at return.
void writeCurves(const QString &path, const std::vector<PlotData> &curves) {
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QDataStream stream(&file);
  stream.setVersion(QDataStream::Qt_5_6);
  writePlotDataList(stream, curves);
}

// Must use the same stream version as writeCurves, since QDataStream may encode types differently
// per version.
std::vector<PlotData> readCurves(const QString &path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QDataStream stream(&file);
  stream.setVersion(QDataStream::Qt_5_6);
  std::vector<PlotData> curves;
  readPlotDataList(stream, curves);
  return curves;
}

void BM_CurvesThroughRecordStream(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = benchFile(dir);
  const std::vector<PlotData> curves = makeCurves();
  // Both keep the last iteration's value only; every iteration writes the same curves, so one
  // value stands for all.
  qint64 fileSize = 0;
  qint64 readPeak = 0;
  for (auto _ : state) {
    writeCurves(path, curves);
    // The peak is reset after the write, so read_peak_MB covers only the read: the resident size
    // before it, subtracted from the highest resident size reached during it.
    const qint64 before = benchmemory::residentNow();
    benchmemory::resetPeak();
    std::vector<PlotData> back = readCurves(path);
    readPeak = benchmemory::residentPeak() - before;
    benchmark::DoNotOptimize(back.data());
    fileSize = QFile(path).size();
  }
  // Times two because each iteration writes the file and reads it back.
  state.SetBytesProcessed(int64_t(state.iterations()) * fileSize * 2);
  state.counters["file_MB"] = double(fileSize) / 1e6;
  state.counters["read_peak_MB"] = double(readPeak) / 1e6;
  // Resident growth per byte of file, e.g. an 80 MB peak over a 32 MB file gives 2.5.
  state.counters["read_peak_per_data"] = double(readPeak) / double(fileSize);
}

void BM_PlainFileSameBytes(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = benchFile(dir);
  // The bytes come from a real curve file, so this run moves exactly as many bytes as the stream
  // benchmark.
  writeCurves(path, makeCurves());
  QByteArray bytes;
  {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
  }
  for (auto _ : state) {
    {
      // The inner scope destroys the QFile, closing and flushing it, before the same path is
      // opened again for reading.
      QFile file(path);
      file.open(QIODevice::WriteOnly | QIODevice::Truncate);
      file.write(bytes);
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray back = file.readAll();
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size() * 2);
}

// Both in one iteration, five rounds interleaved, medians: write + read of
// the curves against a plain write + readAll of the same bytes.
void BM_CurvesAgainstPlainFile(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = benchFile(dir);
  // A second file, so the plain round never reads what the curve round has just written.
  const QString plainPath = dir.path() + QStringLiteral("/plain.bin");
  const std::vector<PlotData> curves = makeCurves();
  writeCurves(path, curves);
  QByteArray bytes;
  {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
  }
  // Wall time of one call in milliseconds, from QElapsedTimer's nanoseconds.
  const auto elapsedMs = [](auto &&work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
  };
  for (auto _ : state) {
    std::vector<double> ours, plain;
    for (int round = 0; round < 5; ++round) {
      // Rounds alternate between the two, so drift in disk cache or clock speed falls on both
      // alike.
      ours.push_back(elapsedMs([&] {
        writeCurves(path, curves);
        std::vector<PlotData> back = readCurves(path);
        benchmark::DoNotOptimize(back.data());
      }));
      plain.push_back(elapsedMs([&] {
        {
          QFile file(plainPath);
          file.open(QIODevice::WriteOnly | QIODevice::Truncate);
          file.write(bytes);
        }
        QFile file(plainPath);
        file.open(QIODevice::ReadOnly);
        QByteArray back = file.readAll();
        benchmark::DoNotOptimize(back.data());
      }));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(plain.begin(), plain.end());
    // Index 2 of five sorted times is the median: {9, 10, 11, 12, 30} gives 11, so one slow round
    // does not move it.
    state.counters["ours_ms"] = ours[2];
    state.counters["plain_file_ms"] = plain[2];
    state.counters["ratio"] = ours[2] / plain[2];
  }
}

} // namespace

// One iteration, as it already holds five rounds of each kind; real time, as file waits are not
// spent on the CPU.
BENCHMARK(BM_CurvesAgainstPlainFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlainFileSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurvesThroughRecordStream)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
