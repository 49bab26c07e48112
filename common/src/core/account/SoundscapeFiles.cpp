/*
 * Reads and writes a soundscape's two JSON files: a list of group ids for the session channels,
 * and the response curves stored under each response key. GroupData keeps its list as variants.
 * ResponseData first checks that the correction technology is an integral number, then decodes
 * each key's curves. Each curve is a PlotData streamed through QDataStream and stored as base64
 * text under its index. How many curves are read or computed per key comes from the device
 * singleton (speakers for measured and kestro, inputs otherwise), so it must describe the device
 * the data belongs to. Saving goes through writeJsonFile, and failures on either side are logged
 * rather than thrown, leaving the defaults.
 */
#include "SoundscapeFiles.h"

#include "AccountDataNames.h"
#include "AccountRecords.h"
#include "core/app/AppControlBase.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "core/session/SessionTypes.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>

using namespace accountDataEnums;

namespace {

// Gives nullopt only when the file cannot be opened; an empty file gives an empty array, which
// QJsonDocument::fromJson turns into a null document whose object() is empty.
std::optional<QByteArray> readWholeFile(const QFileInfo &file) {
  QFile input(file.absoluteFilePath());
  if (!input.open(QIODevice::ReadOnly))
    return std::nullopt;
  return input.readAll();
}

// What to log for a write that ended so: null when it was written.
const char *writeFailure(JsonFileWrite result, const char *openFailed, const char *commitFailed) {
  // Written gives null, so callers log only when the result is one of the two failures, and each
  // caller passes its own pair of messages.
  switch (result) {
  case JsonFileWrite::OpenFailed:
    return openFailed;
  case JsonFileWrite::CommitFailed:
    return commitFailed;
  case JsonFileWrite::Written:
    break;
  }
  return nullptr;
}

// An integral JSON number within int's range; -1 otherwise.
int integralOrMinusOne(const QJsonValue &value) {
  // Anything that is not a JSON number (missing, null, string) gives -1, as do fractions and
  // out-of-range values: 3.0 gives 3, 2.5 gives -1, 3e10 gives -1.
  if (!value.isDouble())
    return -1;
  const double number = value.toDouble();
  if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max())
    return -1;
  return static_cast<int>(number);
}

// Measured and kestro keys hold one curve per speaker; every other key holds one per input, both
// when computing and when reading.
bool perSpeaker(ResponseData::Key key) {
  return key == ResponseData::Key::measured || key == ResponseData::Key::kestro;
}

// The PlotData stream operator frames the curve in binary; base64 keeps it inside a JSON string,
// and decodeCurve undoes both steps in reverse order.
QString encodeCurve(const PlotData &curve) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << curve;
  return QString::fromLatin1(bytes.toBase64());
}

PlotData decodeCurve(const QJsonValue &value) {
  // A missing index reads as an empty string and so as an empty byte array handed to the PlotData
  // stream operator.
  const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
  QDataStream stream(bytes);
  PlotData curve;
  stream >> curve;
  return curve;
}

} // namespace

// On an open failure the error is logged and groups stays empty.
GroupData::GroupData(const QFileInfo &file) {
  const std::optional<QByteArray> bytes = readWholeFile(file);
  if (!bytes) {
    LOG_ERROR("Failed to open group data file for reading");
    return;
  }
  // Unparsable text or a non-object root yields an empty object, so the key is absent and groups
  // stays empty, as it does when the value is not an array.
  const QJsonValue list =
      QJsonDocument::fromJson(*bytes).object().value(accountDataName::channelToGroupKey);
  if (list.isArray())
    groups = list.toArray().toVariantList();
}

void GroupData::save(const QFileInfo &file) const {
  QJsonObject object;
  object.insert(accountDataName::channelToGroupKey, QJsonArray::fromVariantList(groups));
  if (const char *failure = writeFailure(
          writeJsonFile(file.absoluteFilePath(), QJsonDocument(object)),
          "Failed to open group data file for writing", "Failed to commit group data to file"))
    LOG_ERROR(failure);
}

ResponseData::ResponseData(const QFileInfo &file) {
  const std::optional<QByteArray> bytes = readWholeFile(file);
  if (!bytes) {
    LOG_ERROR("Failed to open plot data file for reading");
    return;
  }
  const QJsonDocument document = QJsonDocument::fromJson(*bytes);
  // The technology is checked before any curve is read: when it is invalid nothing is decoded,
  // curves_ stays empty and hasCurves() is false.
  correctionTechnology =
      integralOrMinusOne(document.object().value(accountDataName::correctionTechnologyKey));
  if (correctionTechnology < 0) {
    LOG_ERROR("Invalid correction technology in saved plot data");
    return;
  }
  try {
    // fromJson writes curves_ one key at a time, so a throw keeps the keys already decoded and
    // leaves the rest absent.
    fromJson(document);
  } catch (SerialisationError::Code code) {
    LOG_ERROR("Failed to read a curve of " << file.absoluteFilePath().toStdString() << ": "
                                           << static_cast<int>(code));
    // The user is told only when a controller is registered; otherwise the failure is just logged.
    if (hasAppControlBase())
      AppControlBase()->dispatchNotification(MessageId::Load_plot_data, errorCodeParameters(code),
                                             AppControllerBase::Dialogue, code, {});
  }
}

// A key never set or read gives an empty list rather than inserting an entry.
QList<PlotData> ResponseData::curves(Key key) const {
  const auto found = curves_.find(key);
  return found == curves_.end() ? QList<PlotData>() : found->second;
}

QList<PlotData> ResponseData::computeCurves(Key key) const {
  // Every computed curve is sampled at 2048 points.
  constexpr int points = 2048;
  const brel::FilterDesign *design = brel::FilterDesign::instance();
  const brel::Device *device = brel::Device::instance();
  // The count comes from the connected device now, not from any stored list, so curves() and
  // computeCurves() can differ in length after a device change.
  const int count = perSpeaker(key) ? device->numSpeakers() : device->numInputs();
  const int tech = correctionTechnology;
  QList<PlotData> list;
  for (int i = 0; i < count; ++i) {
    switch (key) {
    case Key::measured:
      list.append(design->getMeasuredResponse(i, points, 0));
      break;
    case Key::kestro:
      // A technology without this key's curve still appends an empty PlotData, so the list length
      // always equals the speaker or input count and index i stays channel i.
      list.append(tech == Correction::Kestro ? design->getKestroResponse(i, points, 0)
                                             : PlotData());
      break;
    case Key::kestroUpmix:
      list.append(tech == Correction::BC_Upmix ? design->getBassManagementResponse(i, points)
                                               : PlotData());
      break;
    case Key::bassControl:
      list.append(tech == Correction::BC_Full || tech == Correction::BC_Full_Deprecated
                      ? design->getBassControlResponse(i, points)
                      : PlotData());
      break;
    case Key::veltra:
      list.append(tech == Correction::Veltra ? design->getVeltraResponse(i, points) : PlotData());
      break;
    // The count sentinel is not a real key; it still gets empty curves to keep the length rule.
    case Key::NUM_VALUES:
      list.append(PlotData());
      break;
    }
  }
  return list;
}

QByteArray ResponseData::toJson() const {
  return QJsonDocument(toJsonObject()).toJson(QJsonDocument::Indented);
}

// Every key is written, even an empty one as an empty object, with curves under decimal indices
// "0", "1", and so on, which fromJson looks up the same way.
QJsonObject ResponseData::toJsonObject() const {
  QJsonObject object;
  object.insert(accountDataName::correctionTechnologyKey, correctionTechnology);
  for (int k = 0; k < keyCount<Key>(); ++k) {
    const Key key = static_cast<Key>(k);
    QJsonObject entries;
    const QList<PlotData> list = curves(key);
    for (qsizetype i = 0; i < list.size(); ++i)
      entries.insert(QString::number(i), encodeCurve(list[i]));
    object.insert(keyName(key), entries);
  }
  return object;
}

void ResponseData::fromJson(const QJsonDocument &document) {
  const QJsonObject object = document.object();
  const brel::Device *device = brel::Device::instance();
  for (int k = 0; k < keyCount<Key>(); ++k) {
    const Key key = static_cast<Key>(k);
    const QJsonValue member = object.value(keyName(key));
    if (!member.isObject())
      continue;
    const QJsonObject entries = member.toObject();
    // Stored entries beyond the device's count are ignored and missing ones decode from an empty
    // string: a file with 8 speaker curves read with 4 speakers gives 4 curves.
    const int count = perSpeaker(key) ? device->numSpeakers() : device->numInputs();
    QList<PlotData> list;
    for (int i = 0; i < count; ++i)
      list.append(decodeCurve(entries.value(QString::number(i))));
    // Replaces any list already held for the key.
    curves_[key] = std::move(list);
  }
}

void ResponseData::save(const QFileInfo &file) const {
  if (const char *failure = writeFailure(
          writeJsonFile(file.absoluteFilePath(), QJsonDocument(toJsonObject())),
          "Failed to open plot data file for writing", "Failed to commit plot data to file"))
    LOG_ERROR(failure);
}
