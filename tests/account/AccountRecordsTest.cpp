/*
 * Checks how room and soundscape records live on disk: the uuid folder layout, the settings.json
 * members and timestamps, which keys setValue refuses, which JSON members are read back, when a
 * record counts as valid, and how per-input shelf values are stored. Each test works from the
 * AccountFixture room and session and then proves a change either by parsing the file with
 * jsonFile or by building a second record from the same QFileInfo. Signal spies attached to the
 * AccountData singleton show which notifications each change emits.
 */
#include "AccountTestSupport.h"

#include <QRegularExpression>

#include <cmath>

using namespace tamsel::test;
using namespace accountDataEnums;

namespace {

// Anchored lowercase 8-4-4-4-12 hex with no braces, the form QUuid::WithoutBraces produces.
const QRegularExpression
    uuidForm(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
// UTC ISO time with exactly three millisecond digits and a trailing Z, for example
// 2024-05-01T12:00:00.007Z.
const QRegularExpression
    timeForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

using AccountRecordsTest = AccountFixture;

TEST_F(AccountRecordsTest, NewRoomIsAUuidFolderWithSettingsAndAnEmptySoundscapesFolder) {
  const QDir folder = room->folder();
  EXPECT_EQ(folder.absolutePath(),
            QDir(tempHome())
                .filePath(QStringLiteral("Tamsel/users/%1/rooms/%2").arg(sessionUuid, roomUuid)));
  EXPECT_TRUE(uuidForm.match(roomUuid).hasMatch()) << roomUuid.toStdString();
  EXPECT_TRUE(uuidForm.match(sessionUuid).hasMatch());

  const QDir soundscapes(folder.filePath(QStringLiteral("soundscapes")));
  ASSERT_TRUE(soundscapes.exists());
  // Hidden is included so that even a dot file makes the folder count as non-empty.
  EXPECT_TRUE(
      soundscapes.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

  const QString settings = folder.filePath(QStringLiteral("settings.json"));
  const QJsonObject stored = jsonFile(settings);
  // QJsonObject::keys() comes back sorted, so this list is alphabetical and not in writing order;
  // a new room has no name member until one is set.
  EXPECT_EQ(stored.keys(), (QStringList{QStringLiteral("changedTime"),
                                        QStringLiteral("creationTime"), QStringLiteral("uuid")}));
  EXPECT_EQ(stored.value(QStringLiteral("uuid")).toString(), roomUuid);
  for (const char *time : {"creationTime", "changedTime"}) {
    const QString text = stored.value(QLatin1String(time)).toString();
    EXPECT_TRUE(timeForm.match(text).hasMatch()) << time << " " << text.toStdString();
  }
  // A new record stamps both times with the same instant.
  EXPECT_EQ(stored.value(QStringLiteral("creationTime")),
            stored.value(QStringLiteral("changedTime")));
  // Indented, one member a line.
  EXPECT_TRUE(fileBytes(settings).contains("\n    \"uuid\": \""));
}

TEST_F(AccountRecordsTest, GivenCreationTimeIsStoredAndReadBackAsUtcWithMilliseconds) {
  const QDateTime created =
      QDateTime::fromString(QStringLiteral("2024-05-01T12:00:00.007Z"), Qt::ISODateWithMs);
  // Built from a folder and a given time, the record creates a new soundscape whose stored times
  // both equal that time.
  SoundscapeData soundscape(soundscapesFolder(), created);
  ASSERT_TRUE(soundscape.isValid());
  const QJsonObject stored = jsonFile(soundscape.fileInfo().absoluteFilePath());
  EXPECT_EQ(stored.value(QStringLiteral("creationTime")).toString(),
            QStringLiteral("2024-05-01T12:00:00.007Z"));
  EXPECT_EQ(stored.value(QStringLiteral("changedTime")).toString(),
            QStringLiteral("2024-05-01T12:00:00.007Z"));
  // A new soundscape stores an empty inputs object rather than leaving the member out.
  EXPECT_EQ(stored.value(QStringLiteral("inputs")).toObject(), QJsonObject());

  const SoundscapeData read(soundscape.fileInfo());
  const QDateTime readTime = read.value(SoundscapeDataKey::creationTime).toDateTime();
  // QDateTime equality compares instants only, so the time spec is checked separately to catch a
  // value read back as local time.
  EXPECT_EQ(readTime, created);
  EXPECT_EQ(readTime.timeSpec(), Qt::UTC);
  EXPECT_EQ(read.stringValue(SoundscapeDataKey::creationTime),
            QStringLiteral("2024-05-01T12:00:00.007Z"));
}

TEST_F(AccountRecordsTest, SetValueStampsChangedTimeSavesAndNotifies) {
  QSignalSpy rooms(AccountData::instance(), &AccountData::roomsChanged);
  QSignalSpy soundscapesChanged(AccountData::instance(), &AccountData::soundscapesChanged);
  const QDateTime before = room->value(RoomDataKey::changedTime).toDateTime();

  room->setValue(RoomDataKey::name, QStringLiteral("Living room"));
  room->setValue(RoomDataKey::deviceIp, QStringLiteral("127.0.0.1:5000"));
  // Each of the two setValue calls emits roomsChanged once, and a room change never emits
  // soundscapesChanged.
  EXPECT_EQ(rooms.count(), 2);
  EXPECT_EQ(soundscapesChanged.count(), 0);
  // Greater-or-equal, because the clock may not advance within the same millisecond.
  EXPECT_GE(room->value(RoomDataKey::changedTime).toDateTime(), before);

  const RoomData read(room->fileInfo());
  EXPECT_TRUE(read.isValid());
  EXPECT_EQ(read.stringValue(RoomDataKey::name), QStringLiteral("Living room"));
  EXPECT_EQ(read.stringValue(RoomDataKey::deviceIp), QStringLiteral("127.0.0.1:5000"));
  EXPECT_EQ(read.value(RoomDataKey::changedTime), room->value(RoomDataKey::changedTime));
  EXPECT_EQ(read.value(RoomDataKey::creationTime), room->value(RoomDataKey::creationTime));
  // A key that was never set reads back as an invalid QVariant, not as an empty string.
  EXPECT_FALSE(read.value(RoomDataKey::deviceUuid).isValid());

  SoundscapeData soundscape = newSoundscape();
  soundscape.setValue(SoundscapeDataKey::numSpeakers, 5);
  EXPECT_EQ(soundscapesChanged.count(), 1);
  // The integer 5 is saved as the JSON string "5", which is why the next tests read only string
  // members.
  EXPECT_EQ(jsonFile(soundscape.fileInfo().absoluteFilePath()).value(QStringLiteral("numSpeakers")),
            QJsonValue(QStringLiteral("5")));
}

TEST_F(AccountRecordsTest, IdentityAndTimesCannotBeSet) {
  room->setValue(RoomDataKey::name, QStringLiteral("Den"));
  const QString settings = room->fileInfo().absoluteFilePath();
  // With the file removed, any save would bring it back, so its absence below proves nothing was
  // written.
  ASSERT_TRUE(QFile::remove(settings));
  QSignalSpy rooms(AccountData::instance(), &AccountData::roomsChanged);
  const RoomData before = *room;

  room->setValue(RoomDataKey::uuid, QUuid::createUuid().toString(QUuid::WithoutBraces));
  room->setValue(RoomDataKey::creationTime, QDateTime::currentDateTimeUtc().addDays(1));
  room->setValue(RoomDataKey::changedTime, QDateTime::currentDateTimeUtc().addDays(1));

  EXPECT_FALSE(QFile::exists(settings)) << "nothing may be written";
  EXPECT_EQ(rooms.count(), 0);
  // keyCount walks every RoomDataKey, so no member of the record may have changed.
  for (int k = 0; k < keyCount<RoomDataKey>(); ++k)
    EXPECT_EQ(room->value(RoomDataKey(k)), before.value(RoomDataKey(k))) << k;
}

TEST_F(AccountRecordsTest, OnlyStringMembersAreReadAndOthersAreDroppedOnTheNextSave) {
  SoundscapeData created = newSoundscape();
  const QString settings = created.fileInfo().absoluteFilePath();
  QJsonObject stored = jsonFile(settings);
  // Numbers and objects, even under known keys, and unknown keys such as colour are planted next
  // to filterType, which is stored as a string.
  stored.insert(QStringLiteral("numSpeakers"), 5);
  stored.insert(QStringLiteral("filterType"), QStringLiteral("2"));
  stored.insert(QStringLiteral("configuration"), QJsonObject{{QStringLiteral("a"), 1}});
  stored.insert(QStringLiteral("colour"), QStringLiteral("red"));
  writeJson(settings, stored);

  SoundscapeData read((QFileInfo(settings)));
  EXPECT_TRUE(read.isValid());
  // Non-string members read back as invalid values, and stringValue then falls back to the default
  // it is given.
  EXPECT_FALSE(read.value(SoundscapeDataKey::numSpeakers).isValid());
  EXPECT_FALSE(read.value(SoundscapeDataKey::configuration).isValid());
  EXPECT_EQ(read.stringValue(SoundscapeDataKey::numSpeakers, QStringLiteral("none")),
            QStringLiteral("none"));
  EXPECT_EQ(read.stringValue(SoundscapeDataKey::filterType), QStringLiteral("2"));
  // The object read stays available as it was in the file.
  EXPECT_EQ(read.json().value(QStringLiteral("numSpeakers")).toInt(), 5);

  // A save writes only the values that were parsed, so every non-string and unknown member
  // disappears while filterType stays.
  read.setValue(SoundscapeDataKey::name, QStringLiteral("Evening"));
  const QJsonObject rewritten = jsonFile(settings);
  EXPECT_FALSE(rewritten.contains(QStringLiteral("numSpeakers")));
  EXPECT_FALSE(rewritten.contains(QStringLiteral("configuration")));
  EXPECT_FALSE(rewritten.contains(QStringLiteral("colour")));
  EXPECT_EQ(rewritten.value(QStringLiteral("filterType")).toString(), QStringLiteral("2"));
  EXPECT_EQ(rewritten.value(QStringLiteral("name")).toString(), QStringLiteral("Evening"));
}

TEST_F(AccountRecordsTest, ValidityNeedsTheFolderAParsableUuidAndThePathToContainIt) {
  const QString renamedPath =
      QDir(accountFolder.filePath(QStringLiteral("rooms"))).filePath(QStringLiteral("living-room"));
  {
    // Built with no given creation time, the record creates a new room folder; the inner scope
    // ends its life before that folder is renamed.
    RoomData moved(QDir(accountFolder.filePath(QStringLiteral("rooms"))), std::nullopt);
    ASSERT_TRUE(QDir().rename(moved.folder().absolutePath(), renamedPath));
  }
  const QString otherRoom =
      QDir(accountFolder.filePath(QStringLiteral("rooms"))).filePath(QStringLiteral("kitchen"));
  // This folder's settings claim the fixture room's uuid while the path lacks that uuid.
  ASSERT_TRUE(QDir().mkpath(otherRoom));
  writeJson(otherRoom + QStringLiteral("/settings.json"),
            {{QStringLiteral("uuid"), roomUuid}, {QStringLiteral("name"), QStringLiteral("K")}});
  // Here the folder name and the stored uuid agree, but that text does not parse as a uuid.
  const QString badUuid = soundscapesFolder().filePath(QStringLiteral("not-a-uuid"));
  ASSERT_TRUE(QDir().mkpath(badUuid));
  writeJson(badUuid + QStringLiteral("/settings.json"),
            {{QStringLiteral("uuid"), QStringLiteral("not-a-uuid")}});
  // A parsable uuid folder whose settings.json holds truncated JSON.
  const QString damaged =
      soundscapesFolder().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
  ASSERT_TRUE(QDir().mkpath(damaged));
  writeFile(damaged + QStringLiteral("/settings.json"), "{\"uuid\": ");

  struct Case {
    const char *label;
    QString settings;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"created", room->fileInfo().absoluteFilePath(), true},
      {"folder renamed by hand", renamedPath + QStringLiteral("/settings.json"), false},
      {"path lacks its uuid", otherRoom + QStringLiteral("/settings.json"), false},
      {"uuid does not parse", badUuid + QStringLiteral("/settings.json"), false},
      {"damaged file", damaged + QStringLiteral("/settings.json"), false},
      {"no file", damaged + QStringLiteral("/missing.json"), false},
      {"no folder", accountFolder.filePath(QStringLiteral("gone/settings.json")), false},
  };
  // Soundscape folders are read as RoomData as well, since these checks look only at the file, its
  // uuid and its path.
  for (const Case &c : cases) {
    const RoomData read((QFileInfo(c.settings)));
    EXPECT_EQ(read.isValid(), c.valid) << c.label;
  }
  // The free stringValue helper returns the fallback when given a null record.
  EXPECT_EQ(stringValue<RoomDataKey>(nullptr, RoomDataKey::name, QStringLiteral("fallback")),
            QStringLiteral("fallback"));
  EXPECT_EQ(stringValue(&*room, RoomDataKey::uuid), roomUuid);
}

TEST_F(AccountRecordsTest, RecordWhoseFolderCannotBeMadeIsNotValid) {
  const QString blocked = accountFolder.filePath(QStringLiteral("blocked"));
  writeFile(blocked, "a file, not a folder");
  // The path is a plain file, so no folder can be made at it; the record is invalid and the file
  // bytes stay untouched.
  const RoomData roomInFile(QDir(blocked), std::nullopt);
  EXPECT_FALSE(roomInFile.isValid());
  EXPECT_EQ(fileBytes(blocked), QByteArray("a file, not a folder"));
}

// Per-input shelf values of a soundscape.

TEST_F(AccountRecordsTest, InputsObjectWithGapsIsReadAndWrittenBackWithNulls) {
  SoundscapeData soundscape = newSoundscape();
  // Index 1 is absent, index 2 holds a null and a non-number, index 3 lacks trebleShelf, and index
  // 4 is not an object.
  const QJsonObject inputs = QJsonDocument::fromJson(R"({
      "0": {"bassShelf": 3.5, "trebleShelf": -1.25},
      "2": {"bassShelf": null, "trebleShelf": "loud"},
      "3": {"bassShelf": 2},
      "4": "not an object"})")
                                 .object();
  soundscape.setInputData(inputs);

  // The size is the highest index, 4, plus one; the absent index 1 is filled as a gap.
  ASSERT_EQ(soundscape.inputs().size(), 5u);
  EXPECT_FLOAT_EQ(soundscape.inputValue(0, SoundscapeInputDataKey::bassShelf), 3.5F);
  EXPECT_FLOAT_EQ(soundscape.inputValue(0, SoundscapeInputDataKey::trebleShelf), -1.25F);
  // A gap reads as NaN for both shelves, which sets it apart from a present entry.
  EXPECT_TRUE(std::isnan(soundscape.inputValue(1, SoundscapeInputDataKey::bassShelf)));
  EXPECT_TRUE(std::isnan(soundscape.inputValue(1, SoundscapeInputDataKey::trebleShelf)));
  // A present entry with a null, a non-number or a missing shelf reads as 0.0.
  EXPECT_EQ(soundscape.inputValue(2, SoundscapeInputDataKey::bassShelf), 0.0F);
  EXPECT_EQ(soundscape.inputValue(2, SoundscapeInputDataKey::trebleShelf), 0.0F);
  EXPECT_FLOAT_EQ(soundscape.inputValue(3, SoundscapeInputDataKey::bassShelf), 2.0F);
  EXPECT_EQ(soundscape.inputValue(3, SoundscapeInputDataKey::trebleShelf), 0.0F);
  EXPECT_EQ(soundscape.inputValue(4, SoundscapeInputDataKey::bassShelf), 0.0F);
  // Indices past the end or below zero return NaN instead of failing.
  EXPECT_TRUE(std::isnan(soundscape.inputValue(5, SoundscapeInputDataKey::bassShelf)));
  EXPECT_TRUE(std::isnan(soundscape.inputValue(-1, SoundscapeInputDataKey::bassShelf)));

  // setInputData saves at once, and the file's inputs match what inputDataJson produces.
  const QJsonObject written =
      jsonFile(soundscape.fileInfo().absoluteFilePath()).value(QStringLiteral("inputs")).toObject();
  EXPECT_EQ(written, soundscape.inputDataJson());
  // A gap is written as an object whose two shelves are null, while real values stay numbers,
  // unlike the strings that setValue stores.
  EXPECT_EQ(written.value(QStringLiteral("1")).toObject(),
            (QJsonObject{{QStringLiteral("bassShelf"), QJsonValue::Null},
                         {QStringLiteral("trebleShelf"), QJsonValue::Null}}));
  EXPECT_EQ(written.value(QStringLiteral("0")).toObject().value(QStringLiteral("bassShelf")),
            QJsonValue(3.5));

  // Read back and applied again, the values survive unchanged (nulls stay absent).
  SoundscapeData read(soundscape.fileInfo());
  // Read back, those written nulls now parse as 0.0, so after a round trip the former gap is a
  // zeroed entry rather than NaN.
  read.setInputData(read.json().value(QStringLiteral("inputs")).toObject());
  EXPECT_FLOAT_EQ(read.inputValue(0, SoundscapeInputDataKey::trebleShelf), -1.25F);
  EXPECT_EQ(read.inputValue(1, SoundscapeInputDataKey::bassShelf), 0.0F);
}

TEST_F(AccountRecordsTest, DamagedInputNumbersNeitherIndexBelowZeroNorGrowWithoutBound) {
  SoundscapeData soundscape = newSoundscape();
  const QJsonObject shelf{{QStringLiteral("bassShelf"), 1.0}, {QStringLiteral("trebleShelf"), 1.0}};
  // A negative key, two out-of-range keys and a non-numeric key are dropped; only "1" is accepted.
  soundscape.setInputData({{QStringLiteral("-1"), shelf},
                           {QStringLiteral("1024"), shelf},
                           {QStringLiteral("4294967297"), shelf},
                           {QStringLiteral("two"), shelf},
                           {QStringLiteral("1"), shelf}});
  // Two entries: index 1 plus the gap at index 0 that it creates.
  EXPECT_EQ(soundscape.inputs().size(), 2u);
  EXPECT_FLOAT_EQ(soundscape.inputValue(1, SoundscapeInputDataKey::bassShelf), 1.0F);

  // Indices -1 and maxInputIndex + 1 are refused without growing the list.
  soundscape.setInputValue(-1, SoundscapeInputDataKey::bassShelf, 2.0F);
  soundscape.setInputValue(SoundscapeData::maxInputIndex + 1, SoundscapeInputDataKey::bassShelf,
                           2.0F);
  EXPECT_EQ(soundscape.inputs().size(), 2u);
  soundscape.setInputValue(SoundscapeData::maxInputIndex, SoundscapeInputDataKey::trebleShelf,
                           2.0F);
  // maxInputIndex itself is accepted, and every gap below it is filled, giving maxInputIndex + 1
  // entries.
  EXPECT_EQ(soundscape.inputs().size(), size_t(SoundscapeData::maxInputIndex) + 1);
}

TEST_F(AccountRecordsTest, InputValuesSaveWithoutTouchingChangedTimeAndRepublishForTheActiveOne) {
  SoundscapeData active = newSoundscape();
  SoundscapeData other = newSoundscape();
  AccountDataTestAccess::setActiveSoundscapeUuid(active.stringValue(SoundscapeDataKey::uuid));
  QSignalSpy published(AccountData::instance(), &AccountData::activeSoundscapeInputDataChanged);
  QSignalSpy soundscapesChanged(AccountData::instance(), &AccountData::soundscapesChanged);
  const QString changedBefore = active.stringValue(SoundscapeDataKey::changedTime);

  // A change to a soundscape that is not active publishes nothing, and the active one still has no
  // inputs.
  other.setInputValue(0, SoundscapeInputDataKey::bassShelf, 4.0F);
  EXPECT_EQ(published.count(), 0);
  EXPECT_TRUE(AccountData::instance()->activeSoundscapeInputData().isEmpty());

  active.setInputValue(1, SoundscapeInputDataKey::trebleShelf, -2.0F);
  EXPECT_EQ(published.count(), 1);
  const QVariantMap inputs = AccountData::instance()->activeSoundscapeInputData();
  // Setting index 1 creates the gap at index 0; the published map is keyed by decimal strings.
  EXPECT_EQ(inputs.keys(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
  EXPECT_EQ(
      inputs.value(QStringLiteral("1")).toMap().value(QStringLiteral("trebleShelf")).toDouble(),
      -2.0);

  // Input values save without emitting soundscapesChanged and without moving changedTime, either
  // in memory or in the file.
  EXPECT_EQ(soundscapesChanged.count(), 0);
  EXPECT_EQ(active.stringValue(SoundscapeDataKey::changedTime), changedBefore);
  EXPECT_EQ(jsonFile(active.fileInfo().absoluteFilePath())
                .value(QStringLiteral("changedTime"))
                .toString(),
            changedBefore);
}

} // namespace
