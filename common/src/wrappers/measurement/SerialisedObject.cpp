#include "SerialisedObject.h"

#include "Measurement.h"
#include "core/records/Serialisable.h"
#include "wrappers/device/Device.h"

#include <brel.h>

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

SerialisedMeasurement::SerialisedMeasurement(const char *data, qint64 size)
    : SerialisedObject(data, size) {
  // Set where the signal is emitted: holders are also made on pool threads.
  // A holder made during an emission is not reached by that emission.
  connect(
      Measurement::instance(), &Measurement::measurementChanged, this, [this] { valid = false; },
      Qt::DirectConnection);
}

int SerialisedMeasurement::updateData() {
  const void *newData = nullptr;
  uint64_t newSize = 0;
  const int code = brel_measure_update_data(Device::instance()->deviceHandle(), 0, data,
                                            static_cast<uint64_t>(size), &newData, &newSize);
  if (code != BREL_SUCCESS || newData == nullptr)
    return code;
  data = static_cast<const char *>(newData);
  size = static_cast<qint64>(newSize);
  // The converted blob lives in engine memory only until the next conversion.
  ownedData();
  return BREL_SUCCESS;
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
