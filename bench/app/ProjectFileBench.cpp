// A project as an autosave writes one after every measurement: 5 MB of
// measurement blob, 2 MB of design blob and 150 cached curves of 4,096
// points, written by saveState and read back by the decoder, against a plain
// QFile write and read of the same bytes. Peak extra resident memory of the
// save and of the decode, as a share of the file.
//
// The engine stand-in hands out only small design blobs, so the 2 MB of the
// design travel inside the measurement blob: both blobs take the same path
// through the writer and the reader.
#include "BenchCurves.h"
#include "BenchMemory.h"
#include "BenchRounds.h"
#include "BenchSession.h"
#include "core/app/ProjectFileData.h"
#include "fakes/RecordingController.h"
#include "util/FileUtils.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using benchrounds::elapsedMs;

namespace {

constexpr qint64 blobBytes = 7'000'000;
constexpr int curveCount = 150;
constexpr int pointCount = 4096;

RecordingController &benchController() {
  static RecordingController *controller = [] {
    benchSession();
    auto *made = new RecordingController;
    setAppControlBase(made);
    brel::DeviceTestAccess::Data data;
    data.name = QStringLiteral("Processor");
    data.uuid = QStringLiteral("bench-device");
    brel::DeviceTestAccess::connect(data);
    QByteArray blob(blobBytes, Qt::Uninitialized);
    for (qint64 i = 0; i < blobBytes; ++i)
      blob[i] = char(i * 31);
    auto measurement = std::make_shared<brel::SerialisedMeasurement>(nullptr, 0);
    measurement->bytes = blob;
    measurement->data = measurement->bytes.constData();
    measurement->size = blobBytes;
    brel::Measurement::instance()->setSerialisedData(measurement);
    PlotDataCache *cache = PlotDataCache::instance();
    for (int c = 0; c < curveCount; ++c)
      cache->set(QStringLiteral("p%1c%2").arg(c / 10).arg(c % 10), benchCurve(c, pointCount));
    return made;
  }();
  return *controller;
}

ProjectFileData decodeFile(const QString &path) {
  return AppControllerBase::loadProjectFileData(QFileInfo(path));
}

// Five rounds interleaved, medians: save + decode against a plain write and
// readAll of the same bytes.
void BM_ProjectAgainstPlainFile(benchmark::State &state) {
  RecordingController &controller = benchController();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Room.kestroproject"));
  const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
  if (controller.saveState(path, QStringLiteral("Room"), false) != 0) {
    state.SkipWithError("the project could not be written");
    return;
  }
  QByteArray bytes;
  {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
  }
  for (auto _ : state) {
    std::vector<double> save, decode, plainWrite, plainRead;
    for (int round = 0; round < 5; ++round) {
      save.push_back(elapsedMs([&] { controller.saveState(path, QStringLiteral("Room"), false); }));
      decode.push_back(elapsedMs([&] {
        ProjectFileData pfd = decodeFile(path);
        benchmark::DoNotOptimize(pfd.measurement);
      }));
      plainWrite.push_back(elapsedMs([&] {
        QFile file(plainPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
      }));
      plainRead.push_back(elapsedMs([&] {
        QFile file(plainPath);
        file.open(QIODevice::ReadOnly);
        QByteArray back = file.readAll();
        benchmark::DoNotOptimize(back.data());
      }));
    }
    for (auto *list : {&save, &decode, &plainWrite, &plainRead})
      std::sort(list->begin(), list->end());
    state.counters["save_ms"] = save[2];
    state.counters["plain_write_ms"] = plainWrite[2];
    state.counters["save_ratio"] = save[2] / plainWrite[2];
    state.counters["decode_ms"] = decode[2];
    state.counters["plain_read_ms"] = plainRead[2];
    state.counters["decode_ratio"] = decode[2] / plainRead[2];
  }
  state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

void BM_ProjectPeakMemory(benchmark::State &state) {
  RecordingController &controller = benchController();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Room.kestroproject"));
  qint64 savePeak = 0;
  qint64 decodePeak = 0;
  qint64 fileSize = 0;
  for (auto _ : state) {
    qint64 before = benchmemory::residentNow();
    benchmemory::resetPeak();
    controller.saveState(path, QStringLiteral("Room"), false);
    savePeak = benchmemory::residentPeak() - before;
    fileSize = QFile(path).size();
    before = benchmemory::residentNow();
    benchmemory::resetPeak();
    {
      ProjectFileData pfd = decodeFile(path);
      decodePeak = benchmemory::residentPeak() - before;
      benchmark::DoNotOptimize(pfd.measurement);
    }
  }
  state.counters["file_MB"] = double(fileSize) / 1e6;
  state.counters["save_peak_MB"] = double(savePeak) / 1e6;
  state.counters["save_peak_per_file"] = double(savePeak) / double(fileSize);
  state.counters["decode_peak_MB"] = double(decodePeak) / 1e6;
  state.counters["decode_peak_per_file"] = double(decodePeak) / double(fileSize);
}

} // namespace

BENCHMARK(BM_ProjectAgainstPlainFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
