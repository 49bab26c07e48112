#include "Serialisable.h"

#include <QIODevice>
#include <QSysInfo>
#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

QDataStream &Serialisable::write(QDataStream &stream) const {
  stream << quint32(frameMagic) << qint32(version());
  serialize(stream);
  stream << quint32(frameTrailer);
  return stream;
}

void Serialisable::read(QDataStream &stream) {
  quint32 magic = 0;
  stream >> magic;
  if (magic != frameMagic)
    throw SerialisationError::DataIntegrity;
  quint32 storedVersion = 0;
  stream >> storedVersion;
  // Unsigned, so a negative stored version counts as newer.
  if (storedVersion > quint32(version()))
    throw SerialisationError::FormatVersion;
  deserialize(stream, int(storedVersion));
  quint32 trailer = 0;
  stream >> trailer;
  if (trailer != frameTrailer)
    throw SerialisationError::DataIntegrity;
}

QDataStream &operator<<(QDataStream &stream, const Serialisable &record) {
  return record.write(stream);
}

QDataStream &operator>>(QDataStream &stream, Serialisable &record) {
  record.read(stream);
  return stream;
}

namespace serialisation {

namespace {
// Qt 6.4 takes int lengths for raw blocks.
constexpr qint64 rawChunk = 1 << 28;
constexpr int doubleChunk = 4096; // 32 KB: stays in the cache
constexpr qsizetype stagedBlock = 1 << 20;

// Maps the pages of fresh memory that is about to be filled in one system
// call, instead of a trap per page as the copy first touches each. Only
// page tables change, never the memory's content, so pages shared with
// neighbouring allocations are safe to include.
void prefault(void *data, qint64 length) {
#ifdef MADV_POPULATE_WRITE
  static const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(data) & ~(page - 1);
  const uintptr_t end =
      (reinterpret_cast<uintptr_t>(data) + uintptr_t(length) + page - 1) & ~(page - 1);
  ::madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
  Q_UNUSED(data);
  Q_UNUSED(length);
#endif
}

bool streamIsBigEndian(const QDataStream &stream) {
  return stream.byteOrder() == QDataStream::BigEndian;
}

// True when the stream's byte order is not the machine's.
bool needsSwap(const QDataStream &stream) {
  return streamIsBigEndian(stream) != (QSysInfo::ByteOrder == QSysInfo::BigEndian);
}
} // namespace

qint64 bytesLeft(QDataStream &stream) {
  QIODevice *device = stream.device();
  return device ? device->bytesAvailable() : 0;
}

void checkCount(QDataStream &stream, qint64 count, qint64 minBytesEach) {
  if (count < 0)
    throw SerialisationError::DataIntegrity;
  if (count == 0)
    return;
  const qint64 left = bytesLeft(stream);
  if (minBytesEach > 0 && count > left / minBytesEach)
    throw SerialisationError::DataIntegrity;
}

// A QString checked against the bytes left first: Qt would grow the text
// block by block up to whatever length the file claims.
QString readText(QDataStream &stream) {
  quint32 bytes = 0;
  stream >> bytes;
  if (stream.status() != QDataStream::Ok)
    throw SerialisationError::ReadFailed;
  if (bytes == 0xFFFFFFFF)
    return {};
  if (bytes % 2 != 0 || qint64(bytes) > bytesLeft(stream))
    throw SerialisationError::DataIntegrity;
  QString text(qsizetype(bytes / 2), Qt::Uninitialized);
  if (!readRaw(stream, reinterpret_cast<char *>(text.data()), bytes))
    throw SerialisationError::DataIntegrity;
  if (stream.byteOrder() == QDataStream::BigEndian)
    for (QChar &c : text)
      c = QChar(qFromBigEndian(c.unicode()));
  else
    for (QChar &c : text)
      c = QChar(qFromLittleEndian(c.unicode()));
  return text;
}

qint32 readCount(QDataStream &stream, qint64 minBytesEach) {
  qint32 count = 0;
  stream >> count;
  checkCount(stream, count, minBytesEach);
  return count;
}

quint32 readUnsignedCount(QDataStream &stream, qint64 minBytesEach) {
  quint32 count = 0;
  stream >> count;
  checkCount(stream, count, minBytesEach);
  return count;
}

qint64 floatSize(const QDataStream &stream) {
  return stream.floatingPointPrecision() == QDataStream::DoublePrecision ? 8 : 4;
}

bool readRaw(QDataStream &stream, char *data, qint64 length) {
  while (length > 0) {
    const int part = int(qMin(length, rawChunk));
    if (stream.readRawData(data, part) != part)
      return false;
    data += part;
    length -= part;
  }
  return true;
}

void writeRaw(QDataStream &stream, const char *data, qint64 length) {
  while (length > 0) {
    const int part = int(qMin(length, rawChunk));
    if (stream.writeRawData(data, part) != part)
      return;
    data += part;
    length -= part;
  }
}

void writeDoubleList(QDataStream &stream, const QList<double> &values) {
  stream << quint32(values.size());
  if (stream.floatingPointPrecision() != QDataStream::DoublePrecision) {
    for (double value : values)
      stream << value;
    return;
  }
  if (!needsSwap(stream)) {
    writeRaw(stream, reinterpret_cast<const char *>(values.constData()), values.size() * 8);
    return;
  }
  std::array<quint64, doubleChunk> buffer;
  qsizetype done = 0;
  while (done < values.size()) {
    const qsizetype part = qMin<qsizetype>(doubleChunk, values.size() - done);
    std::memcpy(buffer.data(), values.constData() + done, size_t(part) * 8);
    for (qsizetype i = 0; i < part; ++i)
      buffer[i] = qbswap(buffer[i]);
    writeRaw(stream, reinterpret_cast<const char *>(buffer.data()), part * 8);
    done += part;
  }
}

StagedWriter::StagedWriter(QDataStream &target)
    : target(target), staged(&bytes, QIODevice::WriteOnly) {
  staged.setVersion(target.version());
  staged.setByteOrder(target.byteOrder());
  staged.setFloatingPointPrecision(target.floatingPointPrecision());
  bytes.reserve(stagedBlock + stagedBlock / 4);
}

StagedWriter::~StagedWriter() {
  flush();
}

void StagedWriter::flushIfFull() {
  if (bytes.size() >= stagedBlock)
    flush();
}

void StagedWriter::flush() {
  writeRaw(target, bytes.constData(), bytes.size());
  bytes.resize(0); // keeps the capacity
  staged.device()->seek(0);
}

void readDoubleList(QDataStream &stream, QList<double> &values) {
  values.clear();
  const quint32 count = readUnsignedCount(stream, floatSize(stream));
  if (count == 0)
    return;
  if (stream.floatingPointPrecision() != QDataStream::DoublePrecision) {
    values.resize(count);
    for (double &value : values)
      stream >> value;
    if (stream.status() != QDataStream::Ok)
      values.clear();
    return;
  }
  // Into the list's own memory, sized exactly and never zero-filled first:
  // straight from the stream when the byte order is the machine's, else
  // through a small buffer that stays in the cache, each value turned round
  // on its way.
  QArrayDataPointer<double> block(QTypedArrayData<double>::allocate(qsizetype(count)));
  if (block.data() == nullptr)
    return;
  prefault(block.data(), qint64(count) * 8);
  if (!needsSwap(stream)) {
    if (!readRaw(stream, reinterpret_cast<char *>(block.data()), qint64(count) * 8))
      return;
  } else {
    std::array<quint64, doubleChunk> buffer;
    double *next = block.data();
    qint64 left = count;
    while (left > 0) {
      const qsizetype part = qsizetype(qMin<qint64>(doubleChunk, left));
      if (!readRaw(stream, reinterpret_cast<char *>(buffer.data()), qint64(part) * 8))
        return;
      for (qsizetype i = 0; i < part; ++i) {
        const quint64 bits = qbswap(buffer[i]);
        std::memcpy(next + i, &bits, 8);
      }
      next += part;
      left -= part;
    }
  }
  block.size = qsizetype(count);
  values = QList<double>(std::move(block));
}

namespace {

bool isPlainVariantType(quint32 typeId) {
  switch (typeId) {
  case QMetaType::UnknownType:
  case QMetaType::Bool:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::QString:
  case QMetaType::Long:
  case QMetaType::Short:
  case QMetaType::Char:
  case QMetaType::ULong:
  case QMetaType::UShort:
  case QMetaType::UChar:
  case QMetaType::Float:
  case QMetaType::SChar:
    return true;
  default:
    return false;
  }
}

} // namespace

void readPlainVariant(QDataStream &stream, QVariant &value) {
  // The type id is looked at without consuming it, so that Qt's own reader
  // still reads the value (and its null flag) exactly as it was written.
  QIODevice *device = stream.device();
  char head[4];
  if (device == nullptr || stream.status() != QDataStream::Ok || device->peek(head, 4) != 4) {
    stream.setStatus(QDataStream::ReadPastEnd);
    value = QVariant();
    return;
  }
  quint32 typeId;
  std::memcpy(&typeId, head, 4);
  typeId = streamIsBigEndian(stream) ? qFromBigEndian(typeId) : qFromLittleEndian(typeId);
  if (!isPlainVariantType(typeId))
    throw SerialisationError::DataIntegrity;
  stream >> value;
}

bool readRawLittleEndianDoubles(QDataStream &stream, double *values, qint64 count) {
  if (!readRaw(stream, reinterpret_cast<char *>(values), count * 8))
    return false;
  if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
    for (qint64 i = 0; i < count; ++i) {
      quint64 bits;
      std::memcpy(&bits, values + i, 8);
      bits = qFromLittleEndian(bits);
      std::memcpy(values + i, &bits, 8);
    }
  }
  return true;
}

} // namespace serialisation
