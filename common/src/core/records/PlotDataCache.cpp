/*
 * Keeps one map of named curves, built on the first instance() call. get copies a curve, and the
 * body stores a count and then each name with its framed curve.
 */
#include "PlotDataCache.h"

#include <memory>

PlotDataCache *PlotDataCache::instance() {
  static const std::unique_ptr<PlotDataCache> cache(new PlotDataCache);
  return cache.get();
}

PlotData PlotDataCache::get(const QString &name) const {
  const auto found = entries.find(name);
  return found == entries.end() ? PlotData() : found->second;
}

void PlotDataCache::set(const QString &name, const PlotData &curve) {
  entries[name] = curve;
}

void PlotDataCache::clear() {
  entries.clear();
}

void PlotDataCache::serialize(QDataStream &stream) const {
  stream << qint32(entries.size());
  for (const auto &[name, curve] : entries) {
    stream << name;
    curve.write(stream);
  }
}

void PlotDataCache::deserialize(QDataStream &stream, int) {
  entries.clear();
  // The 4 is a name's length field. A count that the remaining bytes cannot hold throws before any
  // entry is read.
  const qint32 count = serialisation::readCount(stream, 4 + minPlotDataBytes);
  for (qint32 i = 0; i < count; ++i) {
    QString name;
    stream >> name;
    entries[name].read(stream);
  }
}
