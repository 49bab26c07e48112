#pragma once

#include "Serialisable.h"
#include "wrappers/design/BreakPoints.h"

#include <QVariant>

#include <map>

// Settings of one channel group.
class GroupInfo : public Serialisable {
public:
  static constexpr int shelvesMode = 1;
  static constexpr int controlpointsMode = 2;

  int version() const override { return 2; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  bool inBassControl = false;
  int targetDesignMode = shelvesMode;
  brel::BreakPoints target;
  float bassShelf = 0.0f;
  float trebleShelf = 0.0f;
  float crossoverFrequency = 0.0f;
  std::map<int, std::map<int, QVariant>> veltraSettings;
};

// Least bytes of a framed GroupInfo under any stream precision.
constexpr qint64 minGroupInfoBytes = Serialisable::frameSize + 1 + brel::minBreakPointsBytes + 4;

// int32 count, then per key ascending an int32 key and a framed GroupInfo.
void writeGroupInfoMap(QDataStream &stream, const std::map<int, GroupInfo> &map);
void readGroupInfoMap(QDataStream &stream, std::map<int, GroupInfo> &map);
