#pragma once

#include "core/libraries/ErrorCodes.h"

#include <QDataStream>
#include <QList>
#include <QVariant>

// Base of every record written in the common frame: magic, body version,
// body, trailer. Subclasses supply the body; the frame is written here.
class Serialisable {
public:
  static constexpr quint32 frameMagic = 0x12345678;
  static constexpr quint32 frameTrailer = 0x9ABCDEF0;
  static constexpr qint64 frameSize = 12;

  virtual ~Serialisable() = default;
  virtual int version() const = 0;
  virtual void serialize(QDataStream &stream) const = 0;
  virtual void deserialize(QDataStream &stream, int storedVersion) = 0;

  QDataStream &write(QDataStream &stream) const;
  // Throws SerialisationError::Code on a damaged frame or a newer version.
  void read(QDataStream &stream);

protected:
  Serialisable() = default;
  Serialisable(const Serialisable &) = default;
  Serialisable(Serialisable &&) = default;
  Serialisable &operator=(const Serialisable &) = default;
  Serialisable &operator=(Serialisable &&) = default;
};

QDataStream &operator<<(QDataStream &stream, const Serialisable &record);
QDataStream &operator>>(QDataStream &stream, Serialisable &record);

// Helpers for bodies. Counts come from files, so every reader bounds a count
// by what the stream can still deliver before it allocates anything.
namespace serialisation {

// Bytes the stream's device can still deliver (0 without a device).
qint64 bytesLeft(QDataStream &stream);

// Throws DataIntegrity when count is negative or count elements of at least
// minBytesEach bytes cannot fit in what is left of the stream.
void checkCount(QDataStream &stream, qint64 count, qint64 minBytesEach);

// A QString whose length is checked against the bytes left before anything
// is allocated; throws ReadFailed or DataIntegrity.
QString readText(QDataStream &stream);

// Reads an int32 count and checks it.
qint32 readCount(QDataStream &stream, qint64 minBytesEach);
// Reads a count stored as int32 but taken as unsigned, and checks it.
quint32 readUnsignedCount(QDataStream &stream, qint64 minBytesEach);

// Bytes a float field takes in this stream.
qint64 floatSize(const QDataStream &stream);

// Raw blocks of any length; false when the stream delivered fewer bytes.
bool readRaw(QDataStream &stream, char *data, qint64 length);
void writeRaw(QDataStream &stream, const char *data, qint64 length);

// Qt's list form of doubles (quint32 count, then the values), written and
// read in blocks. The reader throws DataIntegrity for a count that the
// stream cannot hold and leaves the list empty when the values run short.
void writeDoubleList(QDataStream &stream, const QList<double> &values);
void readDoubleList(QDataStream &stream, QList<double> &values);

// Collects what is written to stream() in memory and hands it on to the
// target stream in large blocks, the same bytes in far fewer writes to the
// device; call flushIfFull() between records. The rest goes on at
// destruction.
class StagedWriter {
public:
  explicit StagedWriter(QDataStream &target);
  ~StagedWriter();
  StagedWriter(const StagedWriter &) = delete;
  StagedWriter &operator=(const StagedWriter &) = delete;

  QDataStream &stream() { return staged; }
  void flushIfFull();

private:
  void flush();

  QDataStream &target;
  QByteArray bytes;
  QDataStream staged;
};

// Raw little-endian doubles, as older curve records store them.
bool readRawLittleEndianDoubles(QDataStream &stream, double *values, qint64 count);

// Least bytes of a stored QVariant: its type id.
constexpr qint64 minVariantBytes = 4;

// The one reader of stored QVariants. Records store plain values only (the
// invalid value, numbers, booleans, characters, text); any other type id
// throws DataIntegrity before Qt reads a byte of it: Qt's readers of
// containers reserve whatever count the bytes claim, and other stream types
// would decode images or look up types by name from a file.
void readPlainVariant(QDataStream &stream, QVariant &value);

} // namespace serialisation
