// A 50 MB blob holder streamed out as a project writes it and read back into
// a new holder, against a plain memcpy of the same bytes out and back.
#include "wrappers/measurement/SerialisedObject.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr qsizetype blobSize = 50'000'000;

QByteArray blobBytes() {
  QByteArray bytes(blobSize, Qt::Uninitialized);
  for (qsizetype i = 0; i < blobSize; ++i)
    bytes[i] = char(i * 31);
  return bytes;
}

void BM_HolderOutAndBackIn(benchmark::State &state) {
  const QByteArray source = blobBytes();
  const brel::SerialisedObject holder(source.constData(), source.size());
  QByteArray stored;
  stored.reserve(blobSize + 4);
  const char *reserved = stored.constData();
  int bufferMoves = 0;
  for (auto _ : state) {
    // Keeps the reserved buffer, as the reference keeps its own; clear()
    // would free it and add 50 MB of first touches to every iteration.
    stored.resize(0);
    {
      QDataStream out(&stored, QIODevice::WriteOnly);
      out << holder;
    }
    QDataStream in(stored);
    brel::SerialisedObject back;
    in >> back;
    benchmark::DoNotOptimize(back.data);
    bufferMoves += stored.constData() != reserved;
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * blobSize * 2);
  state.counters["buffer_moves"] = bufferMoves;
}

void BM_MemcpyOutAndBack(benchmark::State &state) {
  const QByteArray source = blobBytes();
  QByteArray stored(blobSize, Qt::Uninitialized);
  for (auto _ : state) {
    std::memcpy(stored.data(), source.constData(), size_t(blobSize));
    QByteArray back(blobSize, Qt::Uninitialized);
    std::memcpy(back.data(), stored.constData(), size_t(blobSize));
    benchmark::DoNotOptimize(back.constData());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * blobSize * 2);
}

} // namespace

BENCHMARK(BM_HolderOutAndBackIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyOutAndBack)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
