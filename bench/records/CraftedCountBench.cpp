// Reading a damaged project record whose curve count claims 0x7FFFFFFF
// entries: it must fail at once, without reserving memory for the count.
// Reference: reading an intact record of the same size from the same kind of file.
#include "BenchMemory.h"
#include "core/records/CalculationResult.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A version-11 result whose first curve list claims count entries, padded
// with zeros to the given size.
QByteArray craftedResult(quint32 count, int size) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_5_6);
  stream << quint32(0x12345678) << qint32(11) << QString() << false << qint32(0) << count;
  bytes.resize(size, '\0');
  return bytes;
}

QByteArray intactResult() {
  CalculationResult result;
  QList<double> x(2048, 1.0);
  result.kestroResponses.emplace_back(x, x);
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_5_6);
  result.write(stream);
  return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.path() + QLatin1Char('/') + name;
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

int readResult(const QString &path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QDataStream stream(&file);
  stream.setVersion(QDataStream::Qt_5_6);
  CalculationResult result;
  try {
    result.read(stream);
  } catch (SerialisationError::Code code) {
    return code;
  }
  return 0;
}

void runReads(benchmark::State &state, const QString &path, int expected) {
  const qint64 before = benchmemory::residentNow();
  benchmemory::resetPeak();
  for (auto _ : state) {
    if (readResult(path) != expected)
      state.SkipWithError("unexpected result");
  }
  state.counters["peak_growth_KB"] = double(benchmemory::residentPeak() - before) / 1024.0;
}

void BM_IntactRecord(benchmark::State &state) {
  QTemporaryDir dir;
  runReads(state, writeFile(dir, QStringLiteral("intact.bin"), intactResult()), 0);
}

void BM_CraftedCount(benchmark::State &state) {
  QTemporaryDir dir;
  const QByteArray crafted = craftedResult(0x7FFFFFFF, int(intactResult().size()));
  runReads(state, writeFile(dir, QStringLiteral("crafted.bin"), crafted),
           SerialisationError::DataIntegrity);
}

} // namespace

BENCHMARK(BM_IntactRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CraftedCount)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
