#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

// Keys of the room and soundscape files. A key's JSON member name is its
// enumerator's name, so renaming an enumerator renames the member on disk.
namespace accountDataEnums {
Q_NAMESPACE

enum class RoomDataKey {
  uuid = 0,
  name = 1,
  deviceUuid = 2,
  deviceName = 3,
  deviceUPnPUuid = 4,
  deviceIp = 5,
  deviceConfig = 6,
  creationTime = 7,
  changedTime = 8,
  NUM_VALUES = 9
};
Q_ENUM_NS(RoomDataKey)

enum class SoundscapeDataKey {
  uuid = 0,
  name = 1,
  creationTime = 2,
  changedTime = 3,
  filterUuid = 4,
  configuration = 5,
  numSpeakers = 6,
  filterType = 7,
  NUM_VALUES = 8
};
Q_ENUM_NS(SoundscapeDataKey)

enum class SoundscapeInputDataKey { bassShelf = 0, trebleShelf = 1, NUM_VALUES = 2 };
Q_ENUM_NS(SoundscapeInputDataKey)

enum class ResponseDataKey {
  measured = 0,
  kestro = 1,
  kestroUpmix = 2,
  bassControl = 3,
  veltra = 4,
  NUM_VALUES = 5
};
Q_ENUM_NS(ResponseDataKey)

enum class ActivateRoomStatus { ongoing = 0, success = 1, failed = 2, noSelectedRoom = 3 };
Q_ENUM_NS(ActivateRoomStatus)

// The enumerator's name, the member name of the key in the files.
template <typename Key> QString keyName(Key key) {
  return QString::fromLatin1(QMetaEnum::fromType<Key>().valueToKey(static_cast<int>(key)));
}

// Every key below NUM_VALUES, in order.
template <typename Key> constexpr int keyCount() {
  return static_cast<int>(Key::NUM_VALUES);
}

} // namespace accountDataEnums
