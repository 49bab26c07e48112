/*
 * Writes a calculation result to a QDataStream in the version-11 field order, and reads back every
 * older layout by filling in defaults for fields a version lacked. It also reads the map helpers
 * and the legacy records of the oldest page states. deserialize branches on storedVersion for each
 * group of fields, in the same order that serialize writes them, so a new field must be added to
 * both at the same place and gated on the new version. Curves of versions before 3 are read
 * through PlotData's legacy readers and converted. After reading, the per-speaker curve lists are
 * padded to the device's speaker count.
 */
#include "CalculationResult.h"

#include "wrappers/device/Device.h"

namespace {

constexpr int kestro = 0;
constexpr int bcFull = 2;
constexpr int lastCorrectionType = 4;

// Least bytes of a legacy calculation record.
constexpr qint64 minLegacyRecordBytes = 4 + 4 + 4 + 4 + 1;

// Lists before version 3 are stored in the older PlotCurve form and converted on read. The peak
// form below keeps each curve's peakIndex.
std::vector<PlotData> readLegacyCurves(QDataStream &stream) {
  std::vector<PlotCurve> curves;
  readPlotCurveList(stream, curves);
  return toPlotDataList(curves);
}

std::vector<PlotData> readLegacyPeakCurves(QDataStream &stream) {
  std::vector<PlotCurveWithPeak> curves;
  readPlotCurveWithPeakList(stream, curves);
  return toPlotDataList(curves);
}

// The blob starts empty and is filled by its own stream operator. Each call makes a new object, so
// results read this way never share a blob.
std::shared_ptr<brel::SerialisedFilterDesign> readDesignBlob(QDataStream &stream) {
  auto design = std::make_shared<brel::SerialisedFilterDesign>(nullptr, 0);
  stream >> *design;
  return design;
}

// An empty list stays empty and a longer list is kept as it is. A shorter one gets default, empty
// curves appended: with 3 curves and 5 speakers, the last two of the 5 are empty.
void padToSpeakers(std::vector<PlotData> &curves, size_t speakers) {
  if (!curves.empty() && curves.size() < speakers)
    curves.resize(speakers);
}

// Counts 8 bytes per stored double, x and y alike, so a 100-point curve is 1600 bytes.
qint64 curveBytes(const std::vector<PlotData> &curves) {
  qint64 bytes = 0;
  for (const PlotData &curve : curves)
    bytes += 8 * (qint64(curve.xValues.size()) + qint64(curve.yValues.size()));
  return bytes;
}

} // namespace

void CalculationResult::serialize(QDataStream &stream) const {
  stream << name << isDefault;
  writeIntKeyMap(stream, groupChannels);
  writePlotDataList(stream, kestroResponses);
  writePlotDataList(stream, kestroImpulseResponses);
  writePlotDataList(stream, bassControlResponses);
  writePlotDataList(stream, bassControlImpulseResponses);
  writePlotDataList(stream, bassManagementResponses);
  stream << qint32(selectedCorrection);
  writeGroupInfoMap(stream, groups);
  stream << bcAutosave << joinCentreToLR;
  writePlotDataList(stream, veltraResponses);
  writePlotDataList(stream, veltraImpulseResponses);
  writeGroupInfoMap(stream, calculatedSettings);
  // A flag goes before the blob so that a result without a design reads back as null.
  stream << isPhaseCorrFull << bool(filterDesign);
  if (filterDesign)
    stream << *filterDesign;
}

// Example: a version-6 stream holding 3 gives 2 (bcFull). Values out of range in either numbered
// form fall back to kestro. Before version 6 only a bool was stored, and true means bcFull.
void CalculationResult::readCorrectionType(QDataStream &stream, int storedVersion) {
  if (storedVersion >= 8) {
    qint32 type = 0;
    stream >> type;
    selectedCorrection = type >= kestro && type <= lastCorrectionType ? type : kestro;
  } else if (storedVersion >= 6) {
    // Older numbering, shifted by one.
    qint32 type = 0;
    stream >> type;
    selectedCorrection = type >= 1 && type <= 3 ? type - 1 : kestro;
  } else {
    bool bassControlUsed = false;
    stream >> bassControlUsed;
    selectedCorrection = bassControlUsed ? bcFull : kestro;
  }
}

void CalculationResult::deserialize(QDataStream &stream, int storedVersion) {
  stream >> name >> isDefault;
  readIntKeyMap(stream, groupChannels);

  // Versions 0 and 1 stored only per-group targets, which are placed into groups. From version 2
  // on, groups are read as whole GroupInfo maps instead.
  if (storedVersion <= 1) {
    std::map<int, brel::BreakPoints> targets;
    readBreakPointsMap(stream, targets);
    for (auto &[id, target] : targets)
      groups[id].target = std::move(target);
    selectedCorrection = kestro;
  }

  if (storedVersion >= 3) {
    readPlotDataList(stream, kestroResponses);
    readPlotDataList(stream, kestroImpulseResponses);
    readPlotDataList(stream, bassControlResponses);
    readPlotDataList(stream, bassControlImpulseResponses);
  } else {
    kestroResponses = readLegacyCurves(stream);
    kestroImpulseResponses = readLegacyPeakCurves(stream);
    // Version 2 stored three more lists. The first two are read only to move past them, and the
    // third becomes bassControlResponses.
    if (storedVersion == 2) {
      readLegacyCurves(stream);
      readLegacyCurves(stream);
      bassControlResponses = readLegacyCurves(stream);
    }
  }

  if (storedVersion >= 5)
    readPlotDataList(stream, bassManagementResponses);
  else
    bassManagementResponses.clear();

  if (storedVersion >= 2) {
    readCorrectionType(stream, storedVersion);
    readGroupInfoMap(stream, groups);
    bcAutosave = false;
    if (storedVersion >= 4)
      stream >> bcAutosave;
    joinCentreToLR = false;
    if (storedVersion >= 7)
      stream >> joinCentreToLR;
  } else {
    selectedCorrection = kestro;
    bcAutosave = false;
    joinCentreToLR = false;
  }

  if (storedVersion >= 9) {
    readPlotDataList(stream, veltraResponses);
    readPlotDataList(stream, veltraImpulseResponses);
  } else {
    veltraResponses.clear();
    veltraImpulseResponses.clear();
  }

  if (storedVersion >= 10)
    readGroupInfoMap(stream, calculatedSettings);
  else
    calculatedSettings.clear();

  if (storedVersion >= 11)
    stream >> isPhaseCorrFull;

  // Version 0 had no flag and always stored a blob, hence the default of true.
  bool hasFilterDesign = true;
  if (storedVersion >= 1)
    stream >> hasFilterDesign;
  filterDesign = hasFilterDesign ? readDesignBlob(stream) : nullptr;

  // Padding runs only when the device reports at least one speaker.
  const int speakers = brel::Device::instance()->numSpeakers();
  if (speakers > 0) {
    padToSpeakers(kestroResponses, size_t(speakers));
    padToSpeakers(kestroImpulseResponses, size_t(speakers));
  }
}

qint64 CalculationResult::dataSize() const {
  qint64 bytes = filterDesign ? filterDesign->size : 0;
  for (const auto *curves : {&kestroResponses, &kestroImpulseResponses, &bassControlResponses,
                             &bassControlImpulseResponses, &bassManagementResponses,
                             &veltraResponses, &veltraImpulseResponses})
    bytes += curveBytes(*curves);
  return bytes;
}

void writeIntKeyMap(QDataStream &stream, const std::map<int, std::vector<int>> &map) {
  stream << qint32(map.size());
  for (const auto &[key, values] : map) {
    stream << qint32(key) << qint32(values.size());
    for (int value : values)
      stream << qint32(value);
  }
}

void readIntKeyMap(QDataStream &stream, std::map<int, std::vector<int>> &map) {
  map.clear();
  // The second argument is the least bytes one entry takes: the key and the value count, 4 bytes
  // each. A repeated key reuses its entry, and assign replaces its values, so the later entry
  // wins.
  const qint32 count = serialisation::readCount(stream, 8);
  for (qint32 i = 0; i < count; ++i) {
    qint32 key = 0;
    stream >> key;
    std::vector<int> &values = map[key];
    const qint32 n = serialisation::readCount(stream, 4);
    values.assign(size_t(n), 0);
    for (int &value : values) {
      qint32 stored = 0;
      stream >> stored;
      value = stored;
    }
  }
}

void readBreakPointsMap(QDataStream &stream, std::map<int, brel::BreakPoints> &map) {
  map.clear();
  const qint32 count = serialisation::readCount(stream, 4 + brel::minBreakPointsBytes);
  for (qint32 i = 0; i < count; ++i) {
    qint32 key = 0;
    stream >> key;
    stream >> map[key];
  }
}

void readLegacyCalculationRecord(QDataStream &stream, LegacyCalculationRecord &record) {
  stream >> record.name;
  record.filterDesign = readDesignBlob(stream);
  readBreakPointsMap(stream, record.targets);
  readIntKeyMap(stream, record.groupChannels);
  stream >> record.isDefault;
}

void readDateTimeKeyMap(QDataStream &stream,
                        std::map<QDateTime, LegacyCalculationRecord> &records) {
  records.clear();
  // A repeated timestamp reads into the same record, and every field of it is assigned again, so
  // the later entry wins.
  const qint32 count = serialisation::readCount(stream, minDateTimeBytes + minLegacyRecordBytes);
  for (qint32 i = 0; i < count; ++i) {
    QDateTime key;
    stream >> key;
    readLegacyCalculationRecord(stream, records[key]);
  }
}
