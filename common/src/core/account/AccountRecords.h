#pragma once

#include "AccountDataEnums.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// How a whole JSON file write ended.
enum class JsonFileWrite { Written, OpenFailed, CommitFailed };

// Writes the document indented through a save file: the target is replaced
// only by a complete file. The folder must exist.
JsonFileWrite writeJsonFile(const QString &path, const QJsonDocument &document);

// A room's or soundscape's settings.json: the values it holds, each stored as
// text under its key's name. Plain value; copied and moved freely.
template <typename Key> class SerialisableAccountData {
public:
  // Reads an existing settings.json. An unreadable or damaged file gives an
  // empty record, which is not valid.
  explicit SerialisableAccountData(const QFileInfo &file);
  // Creates a new record folder named by a fresh uuid inside parentFolder,
  // runs prepare in it and writes the record's file there. Check isValid:
  // a folder that could not be made leaves the record invalid.
  SerialisableAccountData(const QDir &parentFolder, std::optional<QDateTime> creationTime,
                          const QString &fileName, const std::function<void(QDir &)> &prepare);
  SerialisableAccountData(const SerialisableAccountData &) = default;
  SerialisableAccountData(SerialisableAccountData &&) = default;
  SerialisableAccountData &operator=(const SerialisableAccountData &) = default;
  SerialisableAccountData &operator=(SerialisableAccountData &&) = default;
  virtual ~SerialisableAccountData() = default;

  // Invalid when the key holds nothing.
  QVariant value(Key key) const;
  QString stringValue(Key key, const QString &defaultValue = QString()) const;
  // Stamps changedTime, saves and calls changed. The identity and the two
  // times cannot be set this way.
  void setValue(Key key, const QVariant &value);
  // Rewrites the file from the held values; members the record does not hold
  // are dropped. Failures pass silently: the record stays as it is in memory.
  void save();
  // The folder exists, "uuid" parses as a uuid and the folder's path contains it.
  bool isValid() const;

  // The object as read from the file; empty for a new record.
  const QJsonObject &json() const { return json_; }
  const QFileInfo &fileInfo() const { return fileInfo_; }
  QDir folder() const { return fileInfo_.dir(); }

protected:
  virtual void changed() {}
  virtual void appendJson(QJsonObject &object) const { (void)object; }

private:
  QJsonObject json_;
  QFileInfo fileInfo_;
  std::map<Key, QVariant> values_;
};

// The lookup on a record that may be missing: null gives the default.
template <typename Key>
QString stringValue(const SerialisableAccountData<Key> *record, Key key,
                    const QString &defaultValue = QString()) {
  return record ? record->stringValue(key, defaultValue) : defaultValue;
}

extern template class SerialisableAccountData<accountDataEnums::RoomDataKey>;
extern template class SerialisableAccountData<accountDataEnums::SoundscapeDataKey>;

class RoomData : public SerialisableAccountData<accountDataEnums::RoomDataKey> {
public:
  explicit RoomData(const QFileInfo &file);
  // A new room folder with its empty soundscapes folder.
  RoomData(const QDir &parentFolder, std::optional<QDateTime> creationTime);

protected:
  void changed() override;
};

class SoundscapeData : public SerialisableAccountData<accountDataEnums::SoundscapeDataKey> {
public:
  using InputValues = std::map<accountDataEnums::SoundscapeInputDataKey, QVariant>;

  // Reads the record and its "inputs"; writes nothing.
  explicit SoundscapeData(const QFileInfo &file);
  SoundscapeData(const QDir &parentFolder, std::optional<QDateTime> creationTime);

  // NaN when the input has no entry or the entry holds no value for the key.
  float inputValue(int input, accountDataEnums::SoundscapeInputDataKey key) const;
  // Grows the list to reach the input and saves. Inputs outside
  // 0..maxInputIndex are ignored.
  void setInputValue(int input, accountDataEnums::SoundscapeInputDataKey key, float value);
  // Applies an "inputs" object, then saves once: every member named by an
  // input number sets both shelves (0 for a missing, null or non-numeric value).
  void setInputData(const QJsonObject &inputs);
  QJsonObject inputDataJson() const;
  const std::vector<InputValues> &inputs() const { return inputs_; }

  // Highest input number kept: a damaged file must not grow the list without bound.
  static constexpr int maxInputIndex = 1023;

protected:
  void changed() override;
  void appendJson(QJsonObject &object) const override;

private:
  void readInputData(const QJsonObject &inputs);

  std::vector<InputValues> inputs_;
};
