#include "VolumeControlInfo.h"

namespace brel {

namespace {

// Qt's list form with an int32 count. The count is checked against the bytes
// left before anything is allocated; a list that cannot be read is emptied
// and the stream status set, and nothing is thrown.
template <typename T> void readList(QDataStream &stream, QList<T> &list, qint64 minBytesEach) {
  list.clear();
  qint32 count = 0;
  stream >> count;
  if (stream.status() != QDataStream::Ok)
    return;
  if (count < 0) {
    stream.setStatus(QDataStream::ReadCorruptData);
    return;
  }
  if (count > serialisation::bytesLeft(stream) / minBytesEach) {
    stream.setStatus(QDataStream::ReadPastEnd);
    return;
  }
  list.reserve(count);
  for (qint32 i = 0; i < count; ++i) {
    T value{};
    stream >> value;
    if (stream.status() != QDataStream::Ok) {
      list.clear();
      return;
    }
    list.append(std::move(value));
  }
}

template <typename T> void writeList(QDataStream &stream, const QList<T> &list) {
  stream << qint32(list.size());
  for (const T &value : list)
    stream << value;
}

void readFields(QDataStream &stream, VolumeControlInfo &info) {
  readList(stream, info.stimuliFractions, 8);
  stream >> info.micFraction >> info.masterFraction;
  readList(stream, info.speakerNames, 4);
  readList(stream, info.speakerTypes, 4);
}

} // namespace

void SerialisableVolumeControlInfo::serialize(QDataStream &stream) const {
  writeList(stream, stimuliFractions);
  stream << micFraction << masterFraction;
  writeList(stream, speakerNames);
  writeList(stream, speakerTypes);
  stream << 0.0;
}

void SerialisableVolumeControlInfo::deserialize(QDataStream &stream, int storedVersion) {
  readFields(stream, *this);
  double trailing = 0.0;
  stream >> trailing;
  if (storedVersion == 0)
    micFraction = -1.0;
}

QDataStream &operator>>(QDataStream &stream, VolumeControlInfo &info) {
  readFields(stream, info);
  return stream;
}

} // namespace brel
