#include "Serialisable.h"

#include <QIODevice>
#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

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
constexpr int doubleChunk = 8192;

bool streamIsBigEndian(const QDataStream &stream) {
  return stream.byteOrder() == QDataStream::BigEndian;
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
  const bool bigEndian = streamIsBigEndian(stream);
  std::array<quint64, doubleChunk> buffer;
  qsizetype done = 0;
  while (done < values.size()) {
    const qsizetype part = qMin<qsizetype>(doubleChunk, values.size() - done);
    std::memcpy(buffer.data(), values.constData() + done, size_t(part) * 8);
    for (qsizetype i = 0; i < part; ++i)
      buffer[i] = bigEndian ? qToBigEndian(buffer[i]) : qToLittleEndian(buffer[i]);
    writeRaw(stream, reinterpret_cast<const char *>(buffer.data()), part * 8);
    done += part;
  }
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
  // Read in chunks through a small buffer that stays in the cache, then
  // appended: the list's memory is written once, never zero-filled first.
  values.reserve(count);
  const bool bigEndian = streamIsBigEndian(stream);
  std::array<double, doubleChunk> buffer;
  qint64 left = count;
  while (left > 0) {
    const qsizetype part = qsizetype(qMin<qint64>(doubleChunk, left));
    if (!readRaw(stream, reinterpret_cast<char *>(buffer.data()), qint64(part) * 8)) {
      values.clear();
      return;
    }
    for (qsizetype i = 0; i < part; ++i) {
      quint64 bits;
      std::memcpy(&bits, &buffer[i], 8);
      bits = bigEndian ? qFromBigEndian(bits) : qFromLittleEndian(bits);
      std::memcpy(&buffer[i], &bits, 8);
    }
    const double *first = buffer.data();
    values.append(QList<double>::const_iterator(first),
                  QList<double>::const_iterator(first + part));
    left -= part;
  }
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
