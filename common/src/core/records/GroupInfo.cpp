/*
 * Writes one channel group's settings, and maps of groups, to a QDataStream, and reads back
 * versions 0 to 2. The crossover frequency is stored as a rounded int32, so a value read back is
 * always whole: 79.6 is saved as 80 and read back as 80.0. Maps are written framed through write
 * and read, and each entry is read into a new GroupInfo, so fields an old version lacks keep their
 * defaults.
 */
#include "GroupInfo.h"

#include <cmath>
#include <limits>

namespace {

// Non-finite values become 0, and the rest are rounded to nearest and clamped to the int32 range,
// so 3e9 is saved as 2147483647.
qint32 roundedFrequency(float frequency) {
  if (!std::isfinite(frequency))
    return 0;
  const double rounded = std::round(double(frequency));
  if (rounded >= double(std::numeric_limits<qint32>::max()))
    return std::numeric_limits<qint32>::max();
  if (rounded <= double(std::numeric_limits<qint32>::min()))
    return std::numeric_limits<qint32>::min();
  return qint32(rounded);
}

} // namespace

void GroupInfo::serialize(QDataStream &stream) const {
  stream << inBassControl << target << roundedFrequency(crossoverFrequency)
         << qint32(targetDesignMode) << bassShelf << trebleShelf;
  stream << qint32(veltraSettings.size());
  for (const auto &[groupId, settings] : veltraSettings) {
    stream << qint32(groupId) << qint32(settings.size());
    for (const auto &[parameter, value] : settings)
      stream << qint32(parameter) << value;
  }
}

void GroupInfo::deserialize(QDataStream &stream, int storedVersion) {
  qint32 crossover = 0;
  stream >> inBassControl >> target >> crossover;
  crossoverFrequency = float(crossover);
  if (storedVersion >= 1) {
    qint32 mode = 0;
    stream >> mode >> bassShelf >> trebleShelf;
    // A stored mode of 0 is read as controlpointsMode. Version 0 stored no mode or shelves, so
    // those keep their current values.
    targetDesignMode = mode == 0 ? controlpointsMode : mode;
  }
  if (storedVersion >= 2) {
    veltraSettings.clear();
    const qint32 count = serialisation::readCount(stream, 8);
    for (qint32 i = 0; i < count; ++i) {
      qint32 groupId = 0;
      stream >> groupId;
      // A repeated group id reuses its entry, which is cleared first, so the last one wins.
      std::map<int, QVariant> &settings = veltraSettings[groupId];
      settings.clear();
      const qint32 inner = serialisation::readCount(stream, 4 + serialisation::minVariantBytes);
      for (qint32 j = 0; j < inner; ++j) {
        qint32 parameter = 0;
        stream >> parameter;
        serialisation::readPlainVariant(stream, settings[parameter]);
      }
    }
  }
}

void writeGroupInfoMap(QDataStream &stream, const std::map<int, GroupInfo> &map) {
  stream << qint32(map.size());
  for (const auto &[id, group] : map) {
    stream << qint32(id);
    group.write(stream);
  }
}

void readGroupInfoMap(QDataStream &stream, std::map<int, GroupInfo> &map) {
  map.clear();
  const qint32 count = serialisation::readCount(stream, 4 + minGroupInfoBytes);
  for (qint32 i = 0; i < count; ++i) {
    qint32 id = 0;
    stream >> id;
    GroupInfo group;
    group.read(stream);
    map[id] = std::move(group);
  }
}
