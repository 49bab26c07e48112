#pragma once

#include "AccountDataEnums.h"
#include "core/records/PlotData.h"

#include <QByteArray>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QVariantList>

#include <map>

// groupdata.json: the group id of each session channel, in channel order.
class GroupData {
public:
  GroupData() = default;
  // Reads the file; a missing one is logged and gives no groups.
  explicit GroupData(const QFileInfo &file);

  void save(const QFileInfo &file) const;

  QVariantList groups;
};

// plotdata.json: the response curves of a soundscape's last calibration, as
// framed curves in base64 under the response keys.
class ResponseData {
public:
  using Key = accountDataEnums::ResponseDataKey;

  ResponseData() = default;
  // Reads the file. The curves stored per key are as many as the connected
  // device has speakers (measured, kestro) or inputs (the others); a damaged
  // or missing curve stops the reading and is shown to the user, keeping the
  // lists read before it.
  explicit ResponseData(const QFileInfo &file);

  // Empty when the key holds nothing.
  QList<PlotData> curves(Key key) const;
  bool hasCurves() const { return !curves_.empty(); }
  // The key's curves from the filter design for correctionTechnology: one per
  // speaker (measured, kestro) or input (the others) of the connected device,
  // empty curves where the technology has none. Throws the design's
  // BrelResult::Code or FilterDesignError::Code.
  QList<PlotData> computeCurves(Key key) const;
  void setCurves(Key key, QList<PlotData> list) { curves_[key] = std::move(list); }

  QByteArray toJson() const;
  // Throws SerialisationError::Code at the first curve that cannot be read.
  void fromJson(const QJsonDocument &document);
  void save(const QFileInfo &file) const;

  // A Correction::Type value; -1 when unknown.
  int correctionTechnology = -1;

private:
  QJsonObject toJsonObject() const;

  std::map<Key, QList<PlotData>> curves_;
};
