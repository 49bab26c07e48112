#pragma once

#include "PlotData.h"

#include <QString>

#include <map>

// Curves by name, kept across a project save and load. One thread at a time.
class PlotDataCache : public Serialisable {
public:
  static PlotDataCache *instance();

  // A copy of the stored curve, or an empty curve; never inserts.
  PlotData get(const QString &name) const;
  void set(const QString &name, const PlotData &curve);
  void clear();

  int version() const override { return 0; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  std::map<QString, PlotData> entries;
};
