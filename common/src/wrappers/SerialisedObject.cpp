#include "SerialisedObject.h"

#include "Measurement.h"
#include "core/records/Serialisable.h"

namespace brel {

SerialisedObject::SerialisedObject(const char *data, qint64 size, QObject *parent)
    : QObject(parent), data(data), size(size) {}

const char *SerialisedObject::ownedData() {
  if (!data || data == bytes.constData())
    return bytes.constData();
  if (size == 0)
    return nullptr;
  bytes = QByteArray(data, size);
  data = bytes.constData();
  return data;
}

QDataStream &operator<<(QDataStream &stream, const SerialisedObject &object) {
  // A holder without bytes writes an empty blob rather than reading from null.
  const qint64 size = object.data ? object.size : 0;
  stream << qint32(quint32(size));
  if (size != 0)
    serialisation::writeRaw(stream, object.data, qint64(quint32(size)));
  return stream;
}

QDataStream &operator>>(QDataStream &stream, SerialisedObject &object) {
  const quint32 count = serialisation::readUnsignedCount(stream, 1);
  object.size = count;
  if (count == 0)
    return stream;
  object.bytes.resize(qsizetype(count));
  char *target = object.bytes.data();
  object.data = target;
  serialisation::readRaw(stream, target, count);
  return stream;
}

SerialisedFilterDesign::SerialisedFilterDesign(const char *data, qint64 size)
    : SerialisedObject(data, size) {
  // A new measured position makes the design stale. Designs are also read on
  // pool threads without an event loop, so the flag is set where the signal is
  // emitted rather than queued to this object's thread.
  connect(
      Measurement::instance(), &Measurement::measurementCompletedOk, this,
      [this] { valid = false; }, Qt::DirectConnection);
}

} // namespace brel
