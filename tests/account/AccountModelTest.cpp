// The account model without a device: account switches, rooms, soundscapes,
// their copies and exports, as the QML pages use them.
#include "AccountTestSupport.h"

#include "core/app/MessageId.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/ErrorCodes.h"
#include "wrappers/lan/UPnPHandler.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrl>

using namespace tamsel::test;
using namespace accountDataEnums;

namespace {

// Parses ISO text with milliseconds. The trailing Z makes the result UTC, which the creationTime
// comparisons rely on.
QDateTime utc(const char *text) {
  return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// Reads the "name" entry of each map in list order, so a test can compare both the names and their
// order.
QStringList names(const QVariantList &maps) {
  QStringList result;
  for (const QVariant &map : maps)
    result.append(map.toMap().value(QStringLiteral("name")).toString());
  return result;
}

// Every signal of the model, by name, in the order emitted.
class ModelSignals {
public:
  // Scans from methodOffset, so only signals declared by the model's own class are watched, not
  // QObject's own signals such as destroyed. The "2" prefix is the code Qt's SIGNAL macro adds,
  // which lets QSignalSpy accept a signature string. The spies are created on the heap and held in
  // spies_.
  ModelSignals() {
    const QMetaObject *meta = account().metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      if (method.methodType() != QMetaMethod::Signal)
        continue;
      auto *spy = new QSignalSpy(&account(), QByteArray("2") + method.methodSignature());
      spies_.emplace_back(method.name().toStdString(), spy);
    }
  }
  // Frees each spy made in the constructor.
  ~ModelSignals() {
    for (auto &entry : spies_)
      delete entry.second;
  }
  // Returns the signals that fired at least once, in the meta-object's declaration order rather
  // than the order they were emitted. A signal that fired twice appears once.
  std::vector<std::string> emitted() const {
    std::vector<std::string> result;
    for (const auto &[name, spy] : spies_)
      if (!spy->isEmpty())
        result.push_back(name);
    return result;
  }
  // Collects the first argument of every activateRoomResult emission, in the order they were
  // emitted, so repeated results can be checked.
  std::vector<int> results() const {
    std::vector<int> values;
    for (const auto &[name, spy] : spies_)
      if (name == "activateRoomResult")
        for (const QList<QVariant> &arguments : *spy)
          values.push_back(arguments.at(0).toInt());
    return values;
  }

private:
  std::vector<std::pair<std::string, QSignalSpy *>> spies_;
};

// A signed-in account without rooms; no device is connected.
class AccountModelTest : public SignedInFixture {
protected:
  // Switches the model to sessionUuid, so its account folder is the signed-in account's folder.
  void SetUp() override {
    SignedInFixture::SetUp();
    AccountDataTestAccess::switchAccount(sessionUuid);
  }

  // A room made and opened as a connection to its device would open it.
  QString openNewRoom(const QString &name = QStringLiteral("Lounge")) {
    // createRoom adds the room to the model. openRoom then makes it the active room, as a
    // successful device connection would.
    RoomData *room = account().createRoom(name);
    EXPECT_NE(room, nullptr);
    const QString uuid = stringValue(room, RoomDataKey::uuid);
    AccountDataTestAccess::openRoom(uuid);
    return uuid;
  }

  // Dereferences without a check. Callers must have an active room whose soundscapes folder can be
  // made.
  QDir activeSoundscapes() { return *account().getActiveRoomSoundscapesDir(); }
};

TEST_F(AccountModelTest, AnAccountSwitchReadsItsValidRoomsOldestFirst) {
  const QString other = newUuid();
  // The second account's rooms folder is made under usersDir, beside the signed-in account's
  // folder.
  QDir rooms(usersDir().filePath(other + QStringLiteral("/rooms")));
  ASSERT_TRUE(rooms.mkpath(QStringLiteral(".")));
  // The rooms are written late-first, so the list below has to sort by creationTime rather than by
  // the order they were made.
  RoomData late(rooms, utc("2025-03-01T10:00:00.000Z"));
  late.setValue(RoomDataKey::name, QStringLiteral("late"));
  RoomData early(rooms, utc("2024-01-01T10:00:00.000Z"));
  early.setValue(RoomDataKey::name, QStringLiteral("early"));
  // early gets two soundscape folders, one of them with a subfolder inside. Its numSoundscapes is
  // expected to be 2.
  ASSERT_TRUE(QDir(early.folder().filePath(QStringLiteral("soundscapes")))
                  .mkpath(newUuid() + QStringLiteral("/x")));
  ASSERT_TRUE(QDir(early.folder().filePath(QStringLiteral("soundscapes"))).mkpath(newUuid()));
  // Without a creation time a room counts as the earliest.
  RoomData timeless(rooms, std::nullopt);
  // The creationTime key is removed from the file itself, and a name is added so the room can be
  // found in the list.
  QJsonObject timelessJson = jsonFile(timeless.fileInfo().filePath());
  timelessJson.remove(QStringLiteral("creationTime"));
  timelessJson.insert(QStringLiteral("name"), QStringLiteral("timeless"));
  writeJson(timeless.fileInfo().filePath(), timelessJson);
  // Damaged, hidden and misplaced records are not rooms.
  ASSERT_TRUE(rooms.mkpath(newUuid()));
  const QString damaged = newUuid();
  ASSERT_TRUE(rooms.mkpath(damaged));
  writeFile(rooms.filePath(damaged + QStringLiteral("/settings.json")), "{not json");
  RoomData hidden(rooms, std::nullopt);
  ASSERT_TRUE(rooms.rename(hidden.folder().dirName(), QStringLiteral(".hidden")));

  // The first account's room is made active before the switch, so the test can show the switch
  // leaves it active.
  const QString first = openNewRoom(QStringLiteral("first account's room"));
  QSignalSpy changed(&account(), &AccountData::roomsChanged);
  // A switch emits roomsChanged exactly once, after the new account's rooms are read.
  AccountDataTestAccess::switchAccount(other);
  EXPECT_EQ(changed.size(), 1);
  const QVariantList list = account().roomList();
  EXPECT_EQ(names(list), (QStringList{"timeless", "early", "late"}));
  const QVariantMap map = list.at(1).toMap();
  // Each room map has ten entries. A room never tied to a device reports an empty deviceIp.
  EXPECT_EQ(map.size(), 10);
  EXPECT_EQ(map.value(QStringLiteral("numSoundscapes")), QVariant(2));
  EXPECT_EQ(map.value(QStringLiteral("creationTime")).toDateTime(),
            utc("2024-01-01T10:00:00.000Z"));
  EXPECT_EQ(map.value(QStringLiteral("deviceIp")), QVariant(QString()));
  // getRoomData gives the same map as the list entry. The damaged room was never loaded, so it
  // gives an empty map.
  EXPECT_EQ(account().getRoomData(early.stringValue(RoomDataKey::uuid)), map);
  EXPECT_TRUE(account().getRoomData(damaged).isEmpty());
  // The previous account's room stays active until another activation.
  EXPECT_EQ(account().activeRoomUuid(), first);
}

TEST_F(AccountModelTest, TheSessionUuidNamesTheAccountFolder) {
  // The fixture's session uuid names accountFolder, which already holds rooms.
  EXPECT_TRUE(accountFolder.exists(QStringLiteral("rooms")));

  // No cloud session: the users folder itself holds the rooms.
  AccountDataTestAccess::updateSessionData();
  EXPECT_TRUE(usersDir().exists(QStringLiteral("rooms")));
  RoomData *room = account().createRoom(QStringLiteral("anonymous"));
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->folder().absolutePath(),
            usersDir().filePath(QStringLiteral("rooms/") + stringValue(room, RoomDataKey::uuid)));

  // A session uuid is a folder name: anything else opens no account.
  for (const QString &bad :
       {QStringLiteral("../../outside"), QStringLiteral("a/b"), QStringLiteral("..")}) {
    // Each bad value is refused: the room list is empty and createRoom returns null. The escape
    // target is never made, and each value logs one warning, three in total.
    AccountDataTestAccess::switchAccount(bad);
    EXPECT_TRUE(account().roomList().isEmpty()) << bad.toStdString();
    EXPECT_EQ(account().createRoom(QStringLiteral("x")), nullptr);
  }
  EXPECT_FALSE(QDir(usersDir().filePath(QStringLiteral("../../outside"))).exists());
  EXPECT_EQ(log.containing("Session uuid is not a uuid").size(), 3U);
}

TEST_F(AccountModelTest, RoomsAreCreatedRenamedAndDeleted) {
  // Opening the room also stores its uuid in the settings under activeRoomUuid.
  const QString uuid = openNewRoom();
  EXPECT_EQ(names(account().roomList()), QStringList{"Lounge"});
  EXPECT_EQ(account().activeRoom().toMap().value(QStringLiteral("name")), "Lounge");
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), uuid);

  QSignalSpy activeChanged(&account(), &AccountData::activeRoomChanged);
  // An empty name and an empty uuid are both ignored and emit no signal.
  account().renameRoom(uuid, QString());
  account().renameRoom(QString(), QStringLiteral("x"));
  EXPECT_EQ(activeChanged.size(), 0);
  // A valid rename emits activeRoomChanged once and updates the list, the active map and
  // settings.json on disk.
  account().renameRoom(uuid, QStringLiteral("Study"));
  EXPECT_EQ(names(account().roomList()), QStringList{"Study"});
  EXPECT_EQ(activeChanged.size(), 1);
  EXPECT_EQ(account().activeRoom().toMap().value(QStringLiteral("name")), "Study");
  EXPECT_EQ(jsonFile(accountFolder.filePath(QStringLiteral("rooms/%1/settings.json").arg(uuid)))
                .value(QStringLiteral("name")),
            "Study");

  // A second room is made so the test can show that deleting removes only the named room's folder.
  const QString other =
      stringValue(account().createRoom(QStringLiteral("Other")), RoomDataKey::uuid);
  // Deleting the active room clears the active uuid, the active map and the stored setting, and
  // removes its folder.
  account().deleteRoom(uuid);
  EXPECT_TRUE(account().activeRoomUuid().isEmpty());
  EXPECT_TRUE(account().activeRoom().toMap().isEmpty());
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), QString());
  EXPECT_FALSE(accountFolder.exists(QStringLiteral("rooms/") + uuid));
  EXPECT_EQ(names(account().roomList()), QStringList{"Other"});
  EXPECT_TRUE(accountFolder.exists(QStringLiteral("rooms/") + other));
}

TEST_F(AccountModelTest, ActivatingNoRoomOrAMissingOneStartsNothing) {
  const QString uuid = openNewRoom();
  {
    // The watcher is made after openNewRoom, so it hears only the activation below.
    ModelSignals heard;
    // An empty uuid emits only activateRoomResult with noSelectedRoom, and the active room stays
    // as it was.
    account().activateRoom(QString());
    EXPECT_EQ(heard.emitted(), std::vector<std::string>{"activateRoomResult"});
    EXPECT_EQ(heard.results(), std::vector<int>{int(ActivateRoomStatus::noSelectedRoom)});
  }
  EXPECT_EQ(account().activeRoomUuid(), uuid);

  const QString missing = newUuid();
  {
    ModelSignals heard;
    // A missing uuid emits nothing and logs a warning that ends with the uuid.
    account().activateRoom(missing);
    EXPECT_TRUE(heard.emitted().empty());
  }
  const auto warned = log.containing("RoomView is not valid");
  ASSERT_EQ(warned.size(), 1U);
  EXPECT_EQ(warned[0].message, ("RoomView is not valid, uuid:" + missing).toStdString());
  EXPECT_EQ(warned[0].level, tamsel::log::WARNING);
  // The stored setting is cleared even though the model's active room is still uuid.
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), QString());

  // A connection that succeeds after its room went away opens nothing.
  {
    ModelSignals heard;
    // The only result reported is failed, and the active room stays as it was.
    account().connectionSucceeded();
    EXPECT_EQ(heard.results(), std::vector<int>{int(ActivateRoomStatus::failed)});
  }
  EXPECT_EQ(account().activeRoomUuid(), uuid);

  // The stored room comes back at the next start; a vanished one is forgotten.
  settings().setValue(settingsKey::activeRoomUuid, missing);
  account().activateStoredRoom();
  EXPECT_EQ(log.containing("RoomView is not valid").size(), 2U);
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), QString());
}

TEST_F(AccountModelTest, RoomsOfADeviceAreFoundByNameForTheMakerAndByAddressOtherwise) {
  // room has a device name, a UPnP id and an address with a port. bare has only an address without
  // a port.
  RoomData *room = account().createRoom(QStringLiteral("Lounge"));
  ASSERT_NE(room, nullptr);
  room->setValue(RoomDataKey::deviceName, QStringLiteral("Cinema"));
  room->setValue(RoomDataKey::deviceUPnPUuid, QStringLiteral("uuid:abc"));
  room->setValue(RoomDataKey::deviceIp, QStringLiteral("10.0.0.5:5000"));
  RoomData *bare = account().createRoom(QStringLiteral("Bare"));
  bare->setValue(RoomDataKey::deviceIp, QStringLiteral("10.0.0.9"));

  // Each case gives the device's manufacturer, name, id, address and port, and whether a room
  // should be found.
  struct Case {
    const char *label;
    const char *manufacturer, *name, *uniqueId, *ip;
    int port;
    bool found;
  } cases[] = {
      {"maker: name", "Tamsel Research Ltd", "Cinema", "", "", 0, true},
      {"maker: other name, same id and address", "Tamsel Research", "Den", "uuid:abc", "10.0.0.5",
       5000, false},
      {"maker: empty name", "Tamsel Research", "", "", "", 0, false},
      {"lower-case maker is another maker", "tamsel research", "Cinema", "", "", 0, false},
      {"other: id", "Other", "", "uuid:abc", "", 0, true},
      {"other: address and port", "Other", "", "", "10.0.0.5", 5000, true},
      {"other: address, other port", "Other", "", "", "10.0.0.5", 5001, false},
      {"other: address without a port", "Other", "", "", "10.0.0.9", 0, true},
      {"other: name alone", "Other", "Cinema", "", "", 0, false},
  };
  // For the two maker spellings in the table, matched case-sensitively, only the device name
  // counts: another name with the same id and address is not found, and an empty name finds
  // nothing. For other makers, the id, or the address with the same port, finds a room; a stored
  // address without a port matches port 0; a name alone does not.
  for (const Case &c : cases) {
    upnp::Device device;
    device.manufacturer = QString::fromLatin1(c.manufacturer);
    device.name = QString::fromLatin1(c.name);
    device.uniqueId = QString::fromLatin1(c.uniqueId);
    device.ipAddress = QString::fromLatin1(c.ip);
    device.port = c.port;
    EXPECT_EQ(account().hasRoomForDevice(device), c.found) << c.label;
  }
}

TEST_F(AccountModelTest, SoundscapesArePublishedWithTheirStateSortedByCreationTime) {
  openNewRoom();
  QDir folder = activeSoundscapes();
  // late has a numeric filter type and all three files: data project, filter project and plot
  // data.
  SoundscapeData late(folder, utc("2025-06-01T00:00:00.000Z"));
  late.setValue(SoundscapeDataKey::name, QStringLiteral("late"));
  late.setValue(SoundscapeDataKey::filterType, QStringLiteral("3"));
  writeFile(late.folder().filePath(QStringLiteral("data.kestroproject")), "data");
  writeFile(late.folder().filePath(QStringLiteral("filter.kestroproject")), "filter");
  writeFile(late.folder().filePath(QStringLiteral("plotdata.json")), "{}");
  // early has a non-numeric filter type, per-input shelf values and a group mapping.
  SoundscapeData early(folder, utc("2024-06-01T00:00:00.000Z"));
  early.setValue(SoundscapeDataKey::name, QStringLiteral("early"));
  early.setValue(SoundscapeDataKey::filterType, QStringLiteral("bass"));
  QJsonObject earlyJson = jsonFile(early.fileInfo().filePath());
  earlyJson.insert(QStringLiteral("inputs"),
                   QJsonObject{{"1", QJsonObject{{"bassShelf", 1.5}, {"trebleShelf", -2}}}});
  writeJson(early.fileInfo().filePath(), earlyJson);
  writeJson(early.folder().filePath(QStringLiteral("groupdata.json")),
            QJsonObject{{"channelToGroup", QJsonArray{1, 1, 2}}});
  // A soundscape made for a device while none is connected is kept but not shown.
  SoundscapeData fitted(folder, std::nullopt);
  // fitted sets a speaker count. With no device connected it is loaded but left out of the lists.
  fitted.setValue(SoundscapeDataKey::name, QStringLiteral("fitted"));
  fitted.setValue(SoundscapeDataKey::numSpeakers, QStringLiteral("6"));

  // The room is opened again: its soundscapes are read.
  const QString room = account().activeRoomUuid();
  // Closing and reopening the room makes the model read the soundscapes again from disk.
  AccountDataTestAccess::openRoom(QString());
  AccountDataTestAccess::openRoom(room);
  // Three soundscapes are loaded but only two are listed and mapped, sorted oldest first.
  EXPECT_EQ(AccountDataTestAccess::soundscapeCount(), 3U);
  EXPECT_EQ(names(account().soundscapeList()), (QStringList{"early", "late"}));
  EXPECT_EQ(account().soundscapeMap().size(), 2);
  EXPECT_EQ(account().maximumSoundscapeCount(), 12);
  EXPECT_FALSE(account().activeRoomHasFreeSoundscapeSlot());

  const QVariantMap lateMap =
      account().soundscapeMap().value(late.stringValue(SoundscapeDataKey::uuid)).toMap();
  // The string "3" becomes the number 3. With no filter on a device, filterStoredOnDevice is false
  // and the slot index is -1. hasProject and calibrated follow the files on disk.
  EXPECT_EQ(lateMap.value(QStringLiteral("filterType")), QVariant(3));
  EXPECT_EQ(lateMap.value(QStringLiteral("filterStoredOnDevice")), QVariant(false));
  EXPECT_EQ(lateMap.value(QStringLiteral("filterSlotIndex")), QVariant(-1));
  EXPECT_EQ(lateMap.value(QStringLiteral("hasProject")), QVariant(true));
  EXPECT_EQ(lateMap.value(QStringLiteral("calibrated")), QVariant(true));
  EXPECT_EQ(lateMap.value(QStringLiteral("filterUuid")), QVariant(QString()));
  const QString earlyUuid = early.stringValue(SoundscapeDataKey::uuid);
  const QVariantMap earlyMap = account().soundscapeMap().value(earlyUuid).toMap();
  // The non-numeric filter type "bass" reads as 0. With no data project or plot data, hasProject
  // and calibrated are false.
  EXPECT_EQ(earlyMap.value(QStringLiteral("filterType")), QVariant(0));
  EXPECT_EQ(earlyMap.value(QStringLiteral("hasProject")), QVariant(false));
  EXPECT_EQ(earlyMap.value(QStringLiteral("calibrated")), QVariant(false));
  const QVariantMap inputs = earlyMap.value(QStringLiteral("inputs")).toMap();
  EXPECT_EQ(inputs.value(QStringLiteral("1")).toMap().value(QStringLiteral("bassShelf")), 1.5);

  // The spies are set up before activation, to count the change signals it causes.
  QSignalSpy groups(&account(), &AccountData::activeSoundscapeGroupsChanged);
  QSignalSpy inputData(&account(), &AccountData::activeSoundscapeInputDataChanged);
  // Activation exposes the same map as soundscapeMap, the channelToGroup array from groupdata.json
  // as groups, and the inputs map.
  account().activateSoundscape(earlyUuid);
  EXPECT_EQ(account().activeSoundscapeUuid(), earlyUuid);
  EXPECT_EQ(account().activeSoundscape().toMap(), earlyMap);
  EXPECT_EQ(account().activeSoundscapeGroups(), (QVariantList{1, 1, 2}));
  EXPECT_EQ(groups.size(), 1);
  // The input data signal may fire more than once during activation, so only at least one emission
  // is required.
  EXPECT_GE(inputData.size(), 1);
  EXPECT_EQ(account().activeSoundscapeInputData(), inputs);

  // An unknown uuid leaves the active soundscape as it was and logs exactly one warning.
  account().activateSoundscape(newUuid());
  EXPECT_EQ(account().activeSoundscapeUuid(), earlyUuid);
  EXPECT_EQ(log.containing("SoundscapeView is not valid, uuid:").size(), 1U);
}

// Opening a room only reads: a soundscape of 1,024 inputs, one whose values
// are damaged and one whose folder does not match its uuid are all left with
// the bytes and modification time they had.
TEST_F(AccountModelTest, LoadingARoomLeavesEveryFileAsItWas) {
  const QString room = openNewRoom();
  QDir folder = activeSoundscapes();
  // wide gets one input for each index from 0 to maxInputIndex. For example, input 1023 has
  // bassShelf 1023 % 7 = 1 and trebleShelf -(1023 % 5) = -3.
  SoundscapeData wide(folder, std::nullopt);
  QJsonObject inputs;
  for (int input = 0; input <= SoundscapeData::maxInputIndex; ++input)
    inputs.insert(QString::number(input),
                  QJsonObject{{"bassShelf", input % 7}, {"trebleShelf", -(input % 5)}});
  QJsonObject wideJson = jsonFile(wide.fileInfo().filePath());
  wideJson.insert(QStringLiteral("inputs"), inputs);
  writeJson(wide.fileInfo().filePath(), wideJson);
  // damaged has a string where a number belongs and an input "x" whose value is not an object.
  SoundscapeData damaged(folder, std::nullopt);
  QJsonObject damagedJson = jsonFile(damaged.fileInfo().filePath());
  damagedJson.insert(QStringLiteral("inputs"),
                     QJsonObject{{"0", QJsonObject{{"bassShelf", "loud"}}}, {"x", 1}});
  writeJson(damaged.fileInfo().filePath(), damagedJson);
  SoundscapeData moved(folder, std::nullopt);
  // The folder is renamed to a new uuid, so it no longer matches the uuid in its own settings.
  ASSERT_TRUE(folder.rename(moved.stringValue(SoundscapeDataKey::uuid), newUuid()));

  // Every file of the account, dated well before the test, with its bytes.
  const QDateTime longAgo = utc("2020-01-01T00:00:00.000Z");
  std::map<QString, QByteArray> before;
  QDirIterator files(accountFolder.path(), QDir::Files | QDir::Hidden,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    before[path] = file.readAll();
  }
  // At least four files are expected: three soundscape settings files plus the room's own settings
  // file.
  ASSERT_GE(before.size(), 4U);

  AccountDataTestAccess::openRoom(QString());
  AccountDataTestAccess::openRoom(room);

  // Only two of the three soundscapes load, and wide is among them.
  EXPECT_EQ(AccountDataTestAccess::soundscapeCount(), 2U);
  std::map<QString, QByteArray> after;
  QDirIterator again(accountFolder.path(), QDir::Files | QDir::Hidden,
                     QDirIterator::Subdirectories);
  while (again.hasNext()) {
    const QString path = again.next();
    after[path] = fileBytes(path);
    // Reloading must not touch any file, so each file keeps the old modification time.
    EXPECT_EQ(QFileInfo(path).lastModified(), longAgo) << path.toStdString();
  }
  EXPECT_EQ(after, before);

  // What was read is all there.
  const QVariantMap read = account()
                               .soundscapeMap()
                               .value(wide.stringValue(SoundscapeDataKey::uuid))
                               .toMap()
                               .value(QStringLiteral("inputs"))
                               .toMap();
  ASSERT_EQ(read.size(), SoundscapeData::maxInputIndex + 1);
  // These are the values traced above for input 1023, now read back as doubles.
  EXPECT_EQ(read.value(QStringLiteral("1023")).toMap().value(QStringLiteral("bassShelf")), 1.0);
  EXPECT_EQ(read.value(QStringLiteral("1023")).toMap().value(QStringLiteral("trebleShelf")), -3.0);
}

TEST_F(AccountModelTest, ANewSoundscapeFromQmlGetsARandomNameAndBecomesActive) {
  openNewRoom();
  // An empty name is replaced with a random one. The new soundscape becomes active with a blank
  // configuration, "0" speakers and filterType -1. The room's numSoundscapes rises to 1.
  const QString uuid = account().createSoundscapeFromQml(QString());
  ASSERT_FALSE(uuid.isEmpty());
  EXPECT_EQ(account().activeSoundscapeUuid(), uuid);
  const QVariantMap map = account().activeSoundscape().toMap();
  EXPECT_FALSE(map.value(QStringLiteral("name")).toString().isEmpty());
  EXPECT_EQ(map.value(QStringLiteral("configuration")), QVariant(QString()));
  EXPECT_EQ(map.value(QStringLiteral("numSpeakers")), QVariant(QStringLiteral("0")));
  EXPECT_EQ(map.value(QStringLiteral("filterType")), QVariant(-1));
  EXPECT_EQ(account().soundscapeList().size(), 1);
  EXPECT_EQ(account().roomList().at(0).toMap().value(QStringLiteral("numSoundscapes")),
            QVariant(1));
  EXPECT_EQ(stringValue(account().findSoundscape(uuid), SoundscapeDataKey::name),
            map.value(QStringLiteral("name")).toString());

  // Without an active room nothing can be made.
  AccountDataTestAccess::openRoom(QString());
  EXPECT_TRUE(account().activeSoundscapeUuid().isEmpty());
  EXPECT_TRUE(account().createSoundscapeFromQml(QStringLiteral("x")).isEmpty());
  EXPECT_EQ(account().createSoundscape(QStringLiteral("x"), std::nullopt, false), nullptr);
}

TEST_F(AccountModelTest, ADuplicateCopiesValuesAndFilesButNotTheSettings) {
  openNewRoom();
  // The source gets a filter type, a filter uuid, an input value, two visible files, a dot-named
  // file and a subfolder.
  SoundscapeData *source =
      account().createSoundscape(QStringLiteral("Evening"), std::nullopt, false);
  ASSERT_NE(source, nullptr);
  const QString sourceUuid = stringValue(source, SoundscapeDataKey::uuid);
  source->setValue(SoundscapeDataKey::filterType, QStringLiteral("2"));
  source->setValue(SoundscapeDataKey::filterUuid, newUuid());
  source->setInputValue(2, SoundscapeInputDataKey::bassShelf, 3.0F);
  const QDir from = source->folder();
  writeFile(from.filePath(QStringLiteral("data.kestroproject")), "data");
  writeFile(from.filePath(QStringLiteral("plotdata.json")), "{\"plot\": 1}");
  writeFile(from.filePath(QStringLiteral(".hidden")), "hidden");
  ASSERT_TRUE(from.mkpath(QStringLiteral("sub")));

  // The copy appends " - copy" to the name and keeps the filter type and input values but clears
  // filterUuid. It copies only visible top-level files and writes a new settings.json with its own
  // uuid. It is not made active.
  const QString copyUuid = account().duplicateSoundscapeQml(sourceUuid);
  ASSERT_FALSE(copyUuid.isEmpty());
  const SoundscapeData *copy = account().findSoundscape(copyUuid);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->stringValue(SoundscapeDataKey::name), "Evening - copy");
  EXPECT_EQ(copy->stringValue(SoundscapeDataKey::filterType), "2");
  EXPECT_EQ(copy->stringValue(SoundscapeDataKey::numSpeakers), "0");
  EXPECT_TRUE(copy->stringValue(SoundscapeDataKey::filterUuid).isEmpty());
  EXPECT_EQ(copy->inputValue(2, SoundscapeInputDataKey::bassShelf), 3.0F);
  const QDir to = copy->folder();
  EXPECT_EQ(fileBytes(to.filePath(QStringLiteral("data.kestroproject"))), "data");
  EXPECT_EQ(fileBytes(to.filePath(QStringLiteral("plotdata.json"))), "{\"plot\": 1}");
  EXPECT_FALSE(to.exists(QStringLiteral(".hidden")));
  EXPECT_FALSE(to.exists(QStringLiteral("sub")));
  EXPECT_EQ(jsonFile(to.filePath(QStringLiteral("settings.json"))).value(QStringLiteral("uuid")),
            copyUuid);
  EXPECT_NE(account().activeSoundscapeUuid(), copyUuid);
  const QVariantMap map = account().soundscapeMap().value(copyUuid).toMap();
  // The copied data project makes hasProject true, but no filter is recorded on the device.
  EXPECT_EQ(map.value(QStringLiteral("filterStoredOnDevice")), QVariant(false));
  EXPECT_EQ(map.value(QStringLiteral("hasProject")), QVariant(true));

  // The QML entry points return empty for an empty uuid.
  EXPECT_TRUE(account().duplicateSoundscapeQml(QString()).isEmpty());
  EXPECT_TRUE(account().duplicateSoundscapeForCalibrationQml(QString()).isEmpty());
  // The plain duplicateSoundscape still makes a copy for an unknown uuid. It has an empty base
  // name and only a settings file.
  const QString orphan = account().duplicateSoundscape(newUuid());
  EXPECT_EQ(stringValue(account().findSoundscape(orphan), SoundscapeDataKey::name), " - copy");
  EXPECT_EQ(QDir(account().soundscapeDir(orphan)->path()).entryList(QDir::Files),
            QStringList{"settings.json"});

  // The calibration variant also records the copy as the session's calibration soundscape.
  const QString forCalibration = account().duplicateSoundscapeForCalibrationQml(sourceUuid);
  ASSERT_FALSE(forCalibration.isEmpty());
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), forCalibration);
}

TEST_F(AccountModelTest, SoundscapesAreRenamedAndDeleted) {
  openNewRoom();
  // Two soundscapes are made and the first is activated, so renames of the active and the inactive
  // one can be compared.
  const QString uuid = account().createSoundscapeFromQml(QStringLiteral("Morning"));
  const QString other = account().createSoundscapeFromQml(QStringLiteral("Night"));
  account().activateSoundscape(uuid);

  QSignalSpy uuidChanged(&account(), &AccountData::activeSoundscapeUuidChanged);
  // An empty name and an empty uuid are ignored and emit nothing.
  account().renameSoundscape(uuid, QString());
  account().renameSoundscape(QString(), QStringLiteral("x"));
  EXPECT_EQ(uuidChanged.size(), 0);
  // Renaming the active soundscape emits activeSoundscapeUuidChanged once and rewrites the name in
  // its settings.json.
  account().renameSoundscape(uuid, QStringLiteral("Dawn"));
  EXPECT_EQ(uuidChanged.size(), 1);
  EXPECT_EQ(account().activeSoundscape().toMap().value(QStringLiteral("name")), "Dawn");
  EXPECT_EQ(jsonFile(account().soundscapeFile(uuid, QStringLiteral("settings.json")).filePath())
                .value(QStringLiteral("name")),
            "Dawn");
  // A soundscape other than the active one shows its new name in the lists too.
  account().renameSoundscape(other, QStringLiteral("Dusk"));
  EXPECT_EQ(account().soundscapeMap().value(other).toMap().value(QStringLiteral("name")), "Dusk");

  const QString folder = account().soundscapeDir(uuid)->absolutePath();
  // Deleting the active soundscape clears it, removes its folder and drops it from the list and
  // from findSoundscape.
  account().deleteSoundscape(uuid);
  EXPECT_TRUE(account().activeSoundscapeUuid().isEmpty());
  EXPECT_TRUE(account().activeSoundscape().toMap().isEmpty());
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_EQ(names(account().soundscapeList()), QStringList{"Dusk"});
  EXPECT_EQ(account().findSoundscape(uuid), nullptr);
  EXPECT_NE(account().findSoundscape(other), nullptr);
}

TEST_F(AccountModelTest, ExportReplacesTheTargetOnlyWithACompleteCopy) {
  // The temporary folder holds a file standing for the user's own project, which a failed export
  // must leave alone.
  QTemporaryDir outside;
  const QString target = outside.filePath(QStringLiteral("mine.kestroproject"));
  writeFile(target, "the user's file");
  const QUrl destination = QUrl::fromLocalFile(target);
  openNewRoom();
  // With no active soundscape the export fails.
  EXPECT_FALSE(account().exportActiveSoundscapeProject(destination)) << "no active soundscape";

  const QString uuid = account().createSoundscapeFromQml(QStringLiteral("Morning"));
  // A new soundscape has no data project, so the export fails and the target is unchanged.
  EXPECT_FALSE(account().exportActiveSoundscapeProject(destination)) << "no data project";
  EXPECT_EQ(fileBytes(target), "the user's file");

  // A data project that cannot be copied leaves the user's file alone.
  const QDir folder = *account().soundscapeDir(uuid);
  // A folder named like the data project cannot be copied as a file, so the export fails and the
  // target keeps its bytes.
  ASSERT_TRUE(folder.mkpath(QStringLiteral("data.kestroproject")));
  EXPECT_FALSE(account().exportActiveSoundscapeProject(destination));
  EXPECT_EQ(fileBytes(target), "the user's file");
  ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("data.kestroproject"))).removeRecursively());

  // With a real project file, the export overwrites an existing target and also creates a new one.
  // It fails for a missing parent folder and for a non-local URL.
  writeFile(folder.filePath(QStringLiteral("data.kestroproject")), "project");
  EXPECT_TRUE(account().exportActiveSoundscapeProject(destination));
  EXPECT_EQ(fileBytes(target), "project");
  const QString fresh = outside.filePath(QStringLiteral("new.kestroproject"));
  EXPECT_TRUE(account().exportActiveSoundscapeProject(QUrl::fromLocalFile(fresh)));
  EXPECT_EQ(fileBytes(fresh), "project");
  EXPECT_FALSE(account().exportActiveSoundscapeProject(
      QUrl::fromLocalFile(outside.filePath(QStringLiteral("missing/x.kestroproject")))));
  EXPECT_FALSE(account().exportActiveSoundscapeProject(QUrl(QStringLiteral("http://127.0.0.1/x"))));
  // Only the two targets exist, hidden files included, so no temporary copies are left behind.
  EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(AccountModelTest, RestartingTheMeasurementWithoutADeviceShowsTheCode) {
  // With no device, one notification is shown: Clear_measurements, whose value is 10245, with
  // errorcode set to DeviceNotZazadived and Notification modality.
  account().restartMeasurement();
  const auto shown = controller->shownNotifications();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(int(shown[0].id), 10245);
  EXPECT_EQ(shown[0].id, MessageId::Clear_measurements);
  EXPECT_EQ(shown[0].parameters,
            (QVariantMap{{QStringLiteral("errorcode"), int(DeviceError::DeviceNotZazadived)}}));
  EXPECT_EQ(shown[0].modality, AppControllerBase::Notification);
}

} // namespace
