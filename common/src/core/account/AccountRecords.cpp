/*
 * Implements the settings.json records of rooms and soundscapes. The template either reads an
 * existing file into a key-to-value map, turning the two time keys into dates, or makes a new
 * folder named by a fresh uuid and writes a first file there. setValue stamps changedTime,
 * rewrites the whole file through writeJsonFile and then calls the changed hook, which RoomData
 * and SoundscapeData route to AccountData's room or soundscape refresh. SoundscapeData also keeps
 * per-input shelf values in a vector indexed by input number and adds them to each save through
 * appendJson.
 */
#include "AccountRecords.h"

#include "AccountData.h"
#include "AccountDataNames.h"
#include "core/app/StringConstants.h"

#include <QFile>
#include <QJsonValue>
#include <QSaveFile>
#include <QUuid>

#include <cmath>
#include <limits>

using namespace accountDataEnums;

// QSaveFile writes to a temporary file, and commit replaces the target only if every write
// succeeded, so a failed write leaves the old file in place.
JsonFileWrite writeJsonFile(const QString &path, const QJsonDocument &document) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return JsonFileWrite::OpenFailed;
  file.write(document.toJson(QJsonDocument::Indented));
  return file.commit() ? JsonFileWrite::Written : JsonFileWrite::CommitFailed;
}

namespace {

template <typename Key> bool isTimeKey(Key key) {
  return key == Key::creationTime || key == Key::changedTime;
}

// The reader parses this same format, so a stored time keeps its milliseconds when it is read
// back.
QString timeText(const QDateTime &time) {
  return time.toString(Qt::ISODateWithMs);
}

} // namespace

// fileInfo_ is set even when the file cannot be opened, so a later save on this empty record
// writes a new file at that path.
template <typename Key>
SerialisableAccountData<Key>::SerialisableAccountData(const QFileInfo &file) : fileInfo_(file) {
  QFile input(file.absoluteFilePath());
  if (!input.open(QIODevice::ReadOnly))
    return;
  // Text that fails to parse gives an empty object, so no key finds a member.
  json_ = QJsonDocument::fromJson(input.readAll()).object();
  for (int k = 0; k < keyCount<Key>(); ++k) {
    const Key key = static_cast<Key>(k);
    const QJsonValue member = json_.value(keyName(key));
    if (!member.isString())
      continue;
    // Members that are not strings (numbers, null, objects) are skipped, and every plain key is
    // held as text.
    if (!isTimeKey(key)) {
      values_[key] = member.toString();
      continue;
    }
    const QDateTime time = QDateTime::fromString(member.toString(), Qt::ISODateWithMs);
    // A time that does not parse is dropped rather than kept as text, so stringValue falls back to
    // its default for it.
    if (time.isValid())
      values_[key] = time;
  }
}

// The uuid and both times are set before the folder is made. If the folder cannot be made,
// fileInfo_ stays empty, so save writes nothing and isValid fails. A given creationTime is also
// used as changedTime.
template <typename Key>
SerialisableAccountData<Key>::SerialisableAccountData(const QDir &parentFolder,
                                                      std::optional<QDateTime> creationTime,
                                                      const QString &fileName,
                                                      const std::function<void(QDir &)> &prepare) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDateTime created = creationTime.value_or(now);
  const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  values_[Key::uuid] = uuid;
  values_[Key::creationTime] = created;
  values_[Key::changedTime] = created;
  // This is a copy because cd changes the QDir it is called on.
  QDir folder = parentFolder;
  if (!folder.mkpath(uuid) || !folder.cd(uuid))
    return;
  // prepare runs before the file is written, so the room's soundscapes folder exists once
  // settings.json does.
  if (prepare)
    prepare(folder);
  fileInfo_ = QFileInfo(folder.filePath(fileName));
  save();
}

template <typename Key> QVariant SerialisableAccountData<Key>::value(Key key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? QVariant() : found->second;
}

template <typename Key>
QString SerialisableAccountData<Key>::stringValue(Key key, const QString &defaultValue) const {
  const QVariant held = value(key);
  if (!held.isValid() || !held.canConvert<QString>())
    return defaultValue;
  if (held.typeId() == QMetaType::QDateTime)
    return timeText(held.toDateTime());
  return held.toString();
}

template <typename Key>
void SerialisableAccountData<Key>::setValue(Key key, const QVariant &newValue) {
  // Values at or above NUM_VALUES are rejected, as are negative values, so an out-of-range key can
  // never reach the file.
  if (key == Key::uuid || isTimeKey(key) || static_cast<int>(key) < 0 ||
      static_cast<int>(key) >= keyCount<Key>())
    return;
  // changedTime is stamped before save so that the written file carries it. changed runs only
  // after the write.
  values_[Key::changedTime] = QDateTime::currentDateTimeUtc();
  values_[key] = newValue;
  save();
  changed();
}

template <typename Key> void SerialisableAccountData<Key>::save() {
  if (fileInfo_.filePath().isEmpty())
    return;
  QJsonObject object;
  for (const auto &[key, held] : values_)
    object.insert(keyName(key), held.typeId() == QMetaType::QDateTime ? timeText(held.toDateTime())
                                                                      : held.toString());
  // Subclass members are added after the keys, so a subclass member with a key's name would
  // replace that key's text.
  appendJson(object);
  writeJsonFile(fileInfo_.absoluteFilePath(), QJsonDocument(object));
}

template <typename Key> bool SerialisableAccountData<Key>::isValid() const {
  if (fileInfo_.filePath().isEmpty() || !fileInfo_.dir().exists())
    return false;
  const QString uuid = stringValue(Key::uuid);
  if (QUuid::fromString(uuid).isNull())
    return false;
  // The uuid only has to appear somewhere in the folder's path, for example in a folder named
  // after it. An empty or malformed uuid fails the check just above.
  return fileInfo_.dir().absolutePath().contains(uuid, Qt::CaseSensitive);
}

// Matches the extern declarations in the header, so other units use these instances instead of
// making their own.
template class SerialisableAccountData<RoomDataKey>;
template class SerialisableAccountData<SoundscapeDataKey>;

RoomData::RoomData(const QFileInfo &file) : SerialisableAccountData(file) {}

RoomData::RoomData(const QDir &parentFolder, std::optional<QDateTime> creationTime)
    : SerialisableAccountData(
          parentFolder, std::move(creationTime), accountDataName::settingsFile,
          [](QDir &folder) { folder.mkpath(accountDataName::soundscapesFolder); }) {}

void RoomData::changed() {
  AccountData::instance()->refreshRooms();
}

SoundscapeData::SoundscapeData(const QFileInfo &file) : SerialisableAccountData(file) {
  // Reading writes nothing back.
  const QJsonValue inputs = json().value(inputsJsonKey);
  if (inputs.isObject())
    readInputData(inputs.toObject());
}

// While the base constructor runs, its save reaches only the base appendJson. The file therefore
// gets its inputs only from this second save.
SoundscapeData::SoundscapeData(const QDir &parentFolder, std::optional<QDateTime> creationTime)
    : SerialisableAccountData(parentFolder, std::move(creationTime), accountDataName::settingsFile,
                              {}) {
  // The base wrote the file before this part existed; now with "inputs".
  if (isValid())
    save();
}

float SoundscapeData::inputValue(int input, SoundscapeInputDataKey key) const {
  if (input < 0 || input >= static_cast<int>(inputs_.size()))
    return std::numeric_limits<float>::quiet_NaN();
  const InputValues &entry = inputs_[static_cast<size_t>(input)];
  const auto found = entry.find(key);
  return found == entry.end() ? std::numeric_limits<float>::quiet_NaN() : found->second.toFloat();
}

// Input 5 on an empty list grows it to six entries. Inputs 0 to 4 stay empty maps, and
// inputDataJson writes them with null values. changedTime is not stamped here.
void SoundscapeData::setInputValue(int input, SoundscapeInputDataKey key, float value) {
  if (input < 0 || input > maxInputIndex || static_cast<int>(key) < 0 ||
      static_cast<int>(key) >= keyCount<SoundscapeInputDataKey>())
    return;
  if (input >= static_cast<int>(inputs_.size()))
    inputs_.resize(static_cast<size_t>(input) + 1);
  inputs_[static_cast<size_t>(input)][key] = value;
  save();
  AccountData::instance()->soundscapeInputsChanged(*this);
}

// Member names must be decimal input numbers: "abc" and "2000" are skipped. Inputs that the object
// does not name keep their values. {"3":{"bassShelf":1.5}} sets input 3 to bass 1.5 and treble 0.
void SoundscapeData::readInputData(const QJsonObject &inputs) {
  for (auto member = inputs.begin(); member != inputs.end(); ++member) {
    bool isNumber = false;
    const int input = member.key().toInt(&isNumber, 10);
    if (!isNumber || input < 0 || input > maxInputIndex)
      continue;
    if (input >= static_cast<int>(inputs_.size()))
      inputs_.resize(static_cast<size_t>(input) + 1);
    // A member that is not an object reads as an empty one, which sets both shelves to 0.
    const QJsonObject values = member.value().toObject();
    for (const SoundscapeInputDataKey key :
         {SoundscapeInputDataKey::bassShelf, SoundscapeInputDataKey::trebleShelf})
      inputs_[static_cast<size_t>(input)][key] =
          static_cast<float>(values.value(keyName(key)).toDouble(0.0));
  }
}

void SoundscapeData::setInputData(const QJsonObject &inputs) {
  readInputData(inputs);
  save();
  AccountData::instance()->soundscapeInputsChanged(*this);
}

QJsonObject SoundscapeData::inputDataJson() const {
  QJsonObject object;
  for (size_t i = 0; i < inputs_.size(); ++i) {
    QJsonObject entry;
    for (const SoundscapeInputDataKey key :
         {SoundscapeInputDataKey::bassShelf, SoundscapeInputDataKey::trebleShelf}) {
      const float value = inputValue(static_cast<int>(i), key);
      // NaN is written as null, and readInputData turns null back into 0, so an empty entry
      // reloads as zeros.
      entry.insert(keyName(key), std::isnan(value) ? QJsonValue(QJsonValue::Null)
                                                   : QJsonValue(static_cast<double>(value)));
    }
    object.insert(QString::number(i), entry);
  }
  return object;
}

void SoundscapeData::changed() {
  AccountData::instance()->refreshSoundscapes();
}

void SoundscapeData::appendJson(QJsonObject &object) const {
  object.insert(inputsJsonKey, inputDataJson());
}
