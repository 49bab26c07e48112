#pragma once

// A snapshot of the device's gains that projects store, so that a project
// opened later plays at no more than the level it was measured at.

#include "core/records/Serialisable.h"

#include <QList>
#include <QString>

namespace brel {

struct VolumeControlInfo {
  double masterFraction = -1.0; // -1: none
  double micFraction = -1.0;    // -1: none
  QList<double> stimuliFractions;
  QList<QString> speakerNames;
  QList<qint32> speakerTypes; // SpeakerType::Type values
};

class SerialisableVolumeControlInfo : public VolumeControlInfo, public Serialisable {
public:
  SerialisableVolumeControlInfo() = default;
  explicit SerialisableVolumeControlInfo(const VolumeControlInfo &info) : VolumeControlInfo(info) {}

  int version() const override { return 1; }
  void serialize(QDataStream &stream) const override;
  // A list that cannot be read is left empty and the stream's status tells.
  void deserialize(QDataStream &stream, int storedVersion) override;
};

// The older unframed form: the five fields without framing or trailer.
QDataStream &operator>>(QDataStream &stream, VolumeControlInfo &info);

} // namespace brel
