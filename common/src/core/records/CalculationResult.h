#pragma once

#include "GroupInfo.h"
#include "PlotData.h"
#include "Serialisable.h"
#include "wrappers/design/BreakPoints.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// One calculated filter design with what is needed to show and restore it.
// Copies share one design blob.
class CalculationResult : public Serialisable {
public:
  int version() const override { return 11; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  // Bytes of the design blob and of every curve value.
  qint64 dataSize() const;

  QString name;
  int selectedCorrection = 0;
  bool joinCentreToLR = false;
  std::shared_ptr<brel::SerialisedFilterDesign> filterDesign;
  std::map<int, GroupInfo> groups;
  std::map<int, std::vector<int>> groupChannels;
  std::map<int, GroupInfo> calculatedSettings;
  std::vector<PlotData> kestroResponses;
  std::vector<PlotData> kestroImpulseResponses;
  std::vector<PlotData> bassControlResponses;
  std::vector<PlotData> bassControlImpulseResponses;
  std::vector<PlotData> bassManagementResponses;
  std::vector<PlotData> veltraResponses;
  std::vector<PlotData> veltraImpulseResponses;
  bool isDefault = false;
  bool bcAutosave = false;
  bool isPhaseCorrFull = false;

private:
  void readCorrectionType(QDataStream &stream, int storedVersion);
};

// int32 count, then per key an int32 key, int32 n and n int32 values.
void writeIntKeyMap(QDataStream &stream, const std::map<int, std::vector<int>> &map);
void readIntKeyMap(QDataStream &stream, std::map<int, std::vector<int>> &map);

// int32 count, then per key an int32 key and a target.
void readBreakPointsMap(QDataStream &stream, std::map<int, brel::BreakPoints> &map);

// Calculation record of the oldest page states.
struct LegacyCalculationRecord {
  QString name;
  std::shared_ptr<brel::SerialisedFilterDesign> filterDesign;
  std::map<int, brel::BreakPoints> targets;
  std::map<int, std::vector<int>> groupChannels;
  bool isDefault = false;
};

void readLegacyCalculationRecord(QDataStream &stream, LegacyCalculationRecord &record);
// int32 count, then per entry a QDateTime and a legacy record.
void readDateTimeKeyMap(QDataStream &stream, std::map<QDateTime, LegacyCalculationRecord> &records);
