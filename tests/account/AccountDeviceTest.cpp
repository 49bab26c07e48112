// Rooms and their device against the engine stand-in's simulated processor
// and the LAN stand-in: activation, the filter slots of the soundscapes and
// the record of a transmission.
#include "AccountTestSupport.h"

#include "LanTestSupport.h"

#include "core/app/MessageId.h"
#include "core/app/ProjectFileData.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "wrappers/export/BrelFilterExport.h"

using namespace accountDataEnums;
using namespace lan_testing;
using tamsel::test::account;

namespace {

// The simulated processor's device uuid; a room that connects to it adopts this value as its
// deviceUuid, and the next line is the same text with a "uuid:" prefix, the form rooms keep as
// their LAN id.
const QString processorUuid = QStringLiteral("3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16");
const QString processorLanId = QStringLiteral("uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16");
// The filter in slot 0 of the default description; activation imports it as the "Living room"
// soundscape, which soundscapeFor finds by this uuid.
const QString livingRoomFilter = QStringLiteral("8a1f4e2b-93c6-4d07-b5e8-1c2d3e4f5a6b");
const QString kitchenFilter = QStringLiteral("5d2c1b0a-4e3f-4a9b-8c7d-6e5f4a3b2c1d");

// Parsed again on each call, so every check reads the device's current slots, active slot and
// processing flag rather than an earlier copy.
json deviceState() {
  return json::parse(brel_test_device_state());
}

// The built-in processor with a second filter, "Kitchen", in slot 1.
json twoFilterProcessor() {
  // Only slot 1 is overwritten, so slot 0 keeps the living-room filter; the "time" is milliseconds
  // since the epoch, the form the imported soundscape's creationTime is compared against.
  json description = json::parse(brel_test_default_description());
  description["slots"][1] = {{"name", "Kitchen"},
                             {"description", "second"},
                             {"technology", "Tamsel Kestro Bass Management"},
                             {"uuid", kitchenFilter.toStdString()},
                             {"time", 1767312000000}};
  return description;
}

// Each test runs with a fresh account on the LAN fixture, with a spy on the account's
// room-activation results.
class AccountDeviceTest : public LanTest {
protected:
  void SetUp() override {
    LanTest::SetUp();
    // Set before any room is activated, so every search in these tests runs with the same timing.
    DeviceSearchTestAccess::setSearchTimes(*DeviceZazadivionHandlerSingleton::instance(), 1500,
                                           300);
    // A new account per test keeps rooms and soundscapes from other tests out of counts such as
    // the three soundscapes checked later.
    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    // Created after the account switch so it watches the account the test uses; each emission
    // carries the status as its first argument.
    results = std::make_unique<QSignalSpy>(&account(), &AccountData::activateRoomResult);
  }
  void TearDown() override {
    // The handler is a singleton that outlives the test: the account stops listening and any
    // search stops before the base fixture takes the LAN down.
    DeviceZazadivionHandlerSingleton::instance()->forgetListener(&account());
    DeviceZazadivionHandlerSingleton::instance()->stopSearch();
    LanTest::TearDown();
  }

  // A room of this device, as the room pages store it.
  QString newRoom(const QString &deviceName, const QString &address,
                  const QString &upnpId = QString(), const QString &deviceUuid = QString()) {
    RoomData *room = account().createRoom(QStringLiteral("Lounge"));
    // EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
    EXPECT_NE(room, nullptr);
    const std::pair<RoomDataKey, QString> values[] = {{RoomDataKey::deviceName, deviceName},
                                                      {RoomDataKey::deviceIp, address},
                                                      {RoomDataKey::deviceUPnPUuid, upnpId},
                                                      {RoomDataKey::deviceUuid, deviceUuid}};
    // Empty values are not stored at all, so a room made without a LAN id has no deviceUPnPUuid
    // key in its file.
    for (const auto &[key, value] : values)
      if (!value.isEmpty())
        room->setValue(key, value);
    // The room's own uuid, which activateRoom, findRoom and roomJson take.
    return room->stringValue(RoomDataKey::uuid);
  }

  std::vector<int> heardResults() const {
    std::vector<int> values;
    // One status per emitted result, in emission order since the spy was made or last cleared.
    for (const QList<QVariant> &arguments : *results)
      values.push_back(arguments.at(0).toInt());
    return values;
  }
  bool waitForResults(size_t count) {
    // The count is cumulative, so callers pass the number already heard plus the new results they
    // expect.
    return waitUntil([&] { return static_cast<size_t>(results->size()) >= count; });
  }

  // Activates a room of the simulated processor at its address and waits for success.
  QString activateProcessorRoom() {
    const QString uuid =
        newRoom(QStringLiteral("Simulated processor"), QStringLiteral("127.0.0.1:5000"));
    // Counted from what is already heard, so this helper also works after earlier activations in
    // the same test.
    const size_t before = static_cast<size_t>(results->size());
    account().activateRoom(uuid);
    // An activation that succeeds emits two results, ongoing and then success.
    EXPECT_TRUE(waitForResults(before + 2));
    EXPECT_EQ(account().activeRoomUuid(), uuid);
    return uuid;
  }

  QString soundscapeFor(const QString &filterUuid) {
    // The soundscape whose filterUuid matches; the tests read an empty uuid as no such soundscape.
    return stringValue(account().findSoundscapeBy(SoundscapeDataKey::filterUuid, filterUuid),
                       SoundscapeDataKey::uuid);
  }

  QJsonObject roomJson(const QString &uuid) {
    // Reads the room's file from disk, so the checks cover what was persisted and not only what is
    // held in memory.
    return tamsel::test::jsonFile(account().findRoom(uuid)->fileInfo().filePath());
  }

  // A failed ASSERT here returns from this helper only, so callers should not rely on it to stop
  // the test.
  static void loadDescriptionOrFail() {
    ASSERT_EQ(brel_test_load_description(twoFilterProcessor().dump().c_str()), BREL_SUCCESS);
  }

  // Made in SetUp because the account it watches exists only after the switch there.
  std::unique_ptr<QSignalSpy> results;
};

TEST_F(AccountDeviceTest, ARoomWithAnAddressConnectsDirectlyAndAdoptsTheDevice) {
  const QString uuid = activateProcessorRoom();
  EXPECT_EQ(heardResults(),
            (std::vector<int>{int(ActivateRoomStatus::ongoing), int(ActivateRoomStatus::success)}));
  // The connecting room stays set after success and names the room just activated.
  EXPECT_EQ(account().connectingRoomUuid(), uuid);
  // A room with a full address is connected to directly: no LAN session is created and the port
  // comes from the address.
  EXPECT_EQ(lanCallCount("upnp_create_session"), 0);
  EXPECT_EQ(connectPorts(), std::vector<int>{5000});
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), uuid);
  const QJsonObject stored = roomJson(uuid);
  EXPECT_EQ(stored.value(QStringLiteral("deviceUuid")), processorUuid);
  EXPECT_EQ(stored.value(QStringLiteral("deviceConfig")), "5.1");
  EXPECT_EQ(stored.value(QStringLiteral("deviceName")), "Simulated processor");
  EXPECT_EQ(stored.value(QStringLiteral("deviceIp")), "127.0.0.1:5000");
  // Connected by address alone, so no LAN id is recorded in the room.
  EXPECT_FALSE(stored.contains(QStringLiteral("deviceUPnPUuid")));
  EXPECT_EQ(account().activeRoom().toMap().value(QStringLiteral("deviceUuid")), processorUuid);

  // The device's filter became a soundscape named after its slot, at the
  // slot's time, and it is the active one: the device keeps filtering.
  const QString imported = soundscapeFor(livingRoomFilter);
  ASSERT_FALSE(imported.isEmpty());
  EXPECT_EQ(account().activeSoundscapeUuid(), imported);
  const QVariantMap map = account().activeSoundscape().toMap();
  EXPECT_EQ(map.value(QStringLiteral("name")), "Living room");
  EXPECT_EQ(map.value(QStringLiteral("creationTime")).toDateTime(),
            QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC));
  EXPECT_EQ(map.value(QStringLiteral("filterSlotIndex")), QVariant(0));
  EXPECT_EQ(map.value(QStringLiteral("filterStoredOnDevice")), QVariant(true));
  EXPECT_EQ(map.value(QStringLiteral("filterType")), QVariant(int(FilterType::Kestro)));
  EXPECT_EQ(map.value(QStringLiteral("configuration")), "5.1");
  EXPECT_EQ(map.value(QStringLiteral("numSpeakers")), "6");
  // The imported soundscape's slot is the device's active one and processing stays on.
  EXPECT_EQ(deviceState()["activeSlot"], 0);
  EXPECT_EQ(deviceState()["processing"], true);
  EXPECT_EQ(account().maximumSoundscapeCount(), 4 + 12);
  EXPECT_TRUE(account().activeRoomHasFreeSoundscapeSlot());

  // Activating it again with its device connected does nothing.
  QSignalSpy connecting(&account(), &AccountData::connectingRoomUuidChanged);
  // Activating the active room while its device is connected emits nothing and starts no new
  // connection.
  account().activateRoom(uuid);
  EXPECT_EQ(results->size(), 2);
  EXPECT_TRUE(brel::Device::instance()->isZazadived());
  EXPECT_EQ(connecting.size(), 0);

  // Deleting the active room disconnects it and forgets it.
  account().deleteRoom(uuid);
  EXPECT_FALSE(brel::Device::instance()->isZazadived());
  EXPECT_TRUE(account().activeRoomUuid().isEmpty());
  EXPECT_TRUE(account().activeSoundscapeUuid().isEmpty());
  EXPECT_EQ(settings().value(settingsKey::activeRoomUuid).toString(), QString());
}

TEST_F(AccountDeviceTest, ARoomWithALanIdIsSearchedForAndRecordsWhereItWasFound) {
  // The stored name differs from the device's; after the search, the room's file holds the name
  // and address of the device that was found.
  const QString uuid = newRoom(QStringLiteral("Renamed since"), QString(), processorLanId);
  account().activateRoom(uuid);
  ASSERT_TRUE(waitForResults(2));
  EXPECT_EQ(heardResults(),
            (std::vector<int>{int(ActivateRoomStatus::ongoing), int(ActivateRoomStatus::success)}));
  // Exactly one LAN session: the room was found by searching, not by address.
  EXPECT_EQ(lanCallCount("upnp_create_session"), 1);
  const QJsonObject stored = roomJson(uuid);
  EXPECT_EQ(stored.value(QStringLiteral("deviceIp")), "127.0.0.1:5000");
  EXPECT_EQ(stored.value(QStringLiteral("deviceUPnPUuid")), processorLanId);
  EXPECT_EQ(stored.value(QStringLiteral("deviceName")), "Simulated processor");
  EXPECT_EQ(account().activeRoomUuid(), uuid);

  // Another room of the same device: the device is disconnected and found again.
  const QString second = newRoom(QString(), QString(), processorLanId, processorUuid);
  account().activateRoom(second);
  ASSERT_TRUE(waitForResults(4));
  EXPECT_EQ(heardResults().back(), int(ActivateRoomStatus::success));
  EXPECT_EQ(account().activeRoomUuid(), second);
  EXPECT_EQ(connectPorts().size(), 2U);
}

TEST_F(AccountDeviceTest, ASearchWithoutTheRoomsDeviceEndsInATimeOutNotification) {
  // No device with this LAN id answers, so the search runs out and activation fails.
  const QString uuid =
      newRoom(QStringLiteral("Absent"), QString(), QStringLiteral("uuid:absent-device"));
  account().activateRoom(uuid);
  ASSERT_TRUE(waitForResults(2));
  EXPECT_EQ(heardResults(),
            (std::vector<int>{int(ActivateRoomStatus::ongoing), int(ActivateRoomStatus::failed)}));
  const auto notices = controller->shownNotifications(MessageId::Zazadivion_error);
  ASSERT_EQ(notices.size(), 1U);
  // The notification number and its error code are pinned as shown; it is a plain notification
  // with no buttons and no value.
  EXPECT_EQ(int(notices[0].id), 205);
  EXPECT_EQ(notices[0].parameters, (QVariantMap{{QStringLiteral("errorcode"), 4}}));
  EXPECT_EQ(notices[0].modality, AppControllerBase::Notification);
  EXPECT_EQ(notices[0].value, -1);
  EXPECT_EQ(notices[0].buttons.size(), 0U);
  EXPECT_TRUE(account().activeRoomUuid().isEmpty());
  EXPECT_FALSE(brel::Device::instance()->isZazadived());
}

TEST_F(AccountDeviceTest, RoomsThatCannotTakeTheDeviceFail) {
  // No name, LAN id or address: nothing to connect to.
  const QString empty = newRoom(QString(), QString());
  // With nothing to connect to, both results arrive before activateRoom returns, so no wait is
  // needed and the engine is never asked to connect.
  account().activateRoom(empty);
  EXPECT_EQ(heardResults(),
            (std::vector<int>{int(ActivateRoomStatus::ongoing), int(ActivateRoomStatus::failed)}));
  EXPECT_TRUE(engineCalls("brel_dev_zazadiv").empty());

  // Another device answers at the room's address: connected, but not adopted.
  const QString other =
      newRoom(QStringLiteral("Simulated processor"), QStringLiteral("127.0.0.1:5000"), QString(),
              QStringLiteral("0e0e0e0e-0000-4000-8000-000000000000"));
  // Cleared so the next checks count only this activation's results.
  results->clear();
  account().activateRoom(other);
  ASSERT_TRUE(waitForResults(2));
  EXPECT_EQ(heardResults(),
            (std::vector<int>{int(ActivateRoomStatus::ongoing), int(ActivateRoomStatus::failed)}));
  // The device at the address answers but has another uuid: the connection stays, yet the room is
  // not made active and keeps its stored uuid.
  EXPECT_TRUE(brel::Device::instance()->isZazadived());
  EXPECT_TRUE(account().activeRoomUuid().isEmpty());
  EXPECT_EQ(roomJson(other).value(QStringLiteral("deviceUuid")),
            "0e0e0e0e-0000-4000-8000-000000000000");

  // A failed connection leaves no room active.
  const QString uuid = activateProcessorRoom();
  results->clear();
  // A failed connection reports one failed result, with no ongoing before it, and keeps the room.
  account().connectionFailed();
  EXPECT_EQ(heardResults(), std::vector<int>{int(ActivateRoomStatus::failed)});
  EXPECT_TRUE(account().activeRoomUuid().isEmpty());
  EXPECT_NE(account().findRoom(uuid), nullptr);
}

TEST_F(AccountDeviceTest, AnAddressWithoutAPortConnectsByTheNameAlone) {
  const QString uuid = newRoom(QStringLiteral("Simulated processor"), QStringLiteral("127.0.0.1"));
  account().activateRoom(uuid);
  // Only ongoing is heard at once; with a name alone the connection goes through the search
  // handler instead of a direct connect.
  EXPECT_EQ(heardResults(), std::vector<int>{int(ActivateRoomStatus::ongoing)});
  EXPECT_EQ(lanCallCount("upnp_create_session"), 0);
  // The handler was given the name alone: the address counts only with a port.
  const upnp::Device selected =
      DeviceSearchTestAccess::selected(*DeviceZazadivionHandlerSingleton::instance());
  EXPECT_EQ(selected.name, "Simulated processor");
  EXPECT_TRUE(selected.ipAddress.isEmpty());
  // An address without a port is dropped entirely, so the selection carries the name, an empty
  // address and port 0.
  EXPECT_EQ(selected.port, 0);
}

TEST_F(AccountDeviceTest, SoundscapesFollowTheDevicesFilterSlots) {
  // Loaded before activation, so the import sees both filled slots and makes a soundscape for
  // each.
  loadDescriptionOrFail();
  // A soundscape made for another system is counted but not shown.
  const QString uuid =
      newRoom(QStringLiteral("Simulated processor"), QStringLiteral("127.0.0.1:5000"));
  {
    // The room is opened only to create a soundscape inside it, then closed, so activation starts
    // with no room open.
    AccountDataTestAccess::openRoom(uuid);
    SoundscapeData *other =
        account().createSoundscape(QStringLiteral("7.1 system"), std::nullopt, false);
    ASSERT_NE(other, nullptr);
    other->setValue(SoundscapeDataKey::configuration, QStringLiteral("7.1"));
    other->setValue(SoundscapeDataKey::numSpeakers, QStringLiteral("8"));
    AccountDataTestAccess::openRoom(QString());
  }
  account().activateRoom(uuid);
  ASSERT_TRUE(waitForResults(2));
  ASSERT_EQ(account().activeRoomUuid(), uuid);
  const QString living = soundscapeFor(livingRoomFilter);
  const QString kitchen = soundscapeFor(kitchenFilter);
  ASSERT_FALSE(living.isEmpty());
  ASSERT_FALSE(kitchen.isEmpty());
  EXPECT_EQ(account().activeSoundscapeUuid(), living);
  // Three: the two imported soundscapes and the 7.1 one, which is counted here but left out of the
  // list checked below.
  EXPECT_EQ(AccountDataTestAccess::soundscapeCount(), 3U);

  // A new soundscape becomes the active one; it has no slot, so the device stops processing.
  const QString fresh = account().createSoundscapeFromQml(QStringLiteral("Fresh"));
  // A soundscape that is not on the device plays unfiltered.
  EXPECT_EQ(account().activeSoundscapeUuid(), fresh);
  EXPECT_EQ(deviceState()["processing"], false);
  // Slot holders first by slot, then the others by creation time.
  QStringList order;
  for (const QVariant &map : account().soundscapeList())
    order.append(map.toMap().value(QStringLiteral("name")).toString());
  EXPECT_EQ(order, (QStringList{"Living room", "Kitchen", "Fresh"}));
  EXPECT_EQ(account().soundscapeMap().value(kitchen).toMap().value(QStringLiteral("filterType")),
            QVariant(int(FilterType::BassManagement)));
  EXPECT_FALSE(account().activeRoomHasFreeSoundscapeSlot()) << "4 slots, 4 soundscapes";

  // Activating a soundscape that holds a slot selects that slot on the device and turns processing
  // back on.
  account().activateSoundscape(kitchen);
  EXPECT_EQ(account().activeSoundscapeUuid(), kitchen);
  EXPECT_EQ(deviceState()["activeSlot"], 1);
  EXPECT_EQ(deviceState()["processing"], true);

  // The front panel switches to slot 0: its soundscape becomes the active one.
  QSignalSpy activeChanged(&account(), &AccountData::activeSoundscapeUuidChanged);
  // A change made at the device arrives asynchronously, so the test waits for the account to
  // follow it.
  ASSERT_EQ(brel_test_device_change(R"({"activeSlot": 0})"), BREL_SUCCESS);
  ASSERT_TRUE(waitUntil([&] { return account().activeSoundscapeUuid() == living; }));

  // The calibration slot: its own, else the first free one, else none.
  SessionInfo().setCalibrationSoundscapeUuid(kitchen);
  EXPECT_EQ(account().getCalibrationFilterSlot(), 1);
  SessionInfo().setCalibrationSoundscapeUuid(fresh);
  EXPECT_EQ(account().getCalibrationFilterSlot(), 2);
  ASSERT_EQ(brel_test_device_change(R"({"slots": {"2": {"name": "a"}, "3": {"name": "b"}}})"),
            BREL_SUCCESS);
  // Waits until the device reports no free slot before asking for the calibration slot again.
  ASSERT_TRUE(waitUntil([] { return !brel::Device::instance()->firstFreeFilterSlot(); }));
  EXPECT_EQ(account().getCalibrationFilterSlot(), -1);

  // Renaming renames the slot's filter; removing erases the slot.
  account().renameSoundscape(kitchen, QStringLiteral("Den"));
  EXPECT_EQ(deviceState()["slots"][1]["name"], "Den");
  EXPECT_EQ(deviceState()["slots"][1]["description"], "");
  // Removing from the device empties the slot but keeps the soundscape, whose filterUuid is
  // cleared.
  account().removeSoundscapeFromDevice(kitchen);
  EXPECT_EQ(deviceState()["slots"][1]["name"], "");
  EXPECT_FALSE(account().isSoundscapeOnDevice(kitchen));
  EXPECT_TRUE(
      stringValue(account().findSoundscape(kitchen), SoundscapeDataKey::filterUuid).isEmpty());
  // Deleting a soundscape that holds a slot empties that slot as well, and no delete-failure
  // notice is shown.
  account().deleteSoundscape(living);
  EXPECT_EQ(deviceState()["slots"][0]["name"], "");
  EXPECT_EQ(account().findSoundscape(living), nullptr);
  EXPECT_TRUE(controller->shownNotifications(MessageId::Failed_to_delete_filter).empty());
}

TEST_F(AccountDeviceTest, EngineErrorsOfSlotOperationsAreShownAndChangeNothing) {
  loadDescriptionOrFail();
  activateProcessorRoom();
  const QString living = soundscapeFor(livingRoomFilter);
  const QString kitchen = soundscapeFor(kitchenFilter);
  ASSERT_EQ(account().activeSoundscapeUuid(), living);

  // Forced engine results make each following slot operation fail with the given code;
  // set_slotinfo gets 2 because both rename and delete expect code 8.
  brel_test_force_result("brel_dev_set_active_slot", 7, 1);
  account().activateSoundscape(kitchen);
  // The failed activation leaves the previous soundscape active.
  EXPECT_EQ(account().activeSoundscapeUuid(), living);
  brel_test_force_result("brel_dev_set_slotinfo", 8, 2);
  account().renameSoundscape(kitchen, QStringLiteral("Den"));
  account().deleteSoundscape(kitchen);
  brel_test_force_result("brel_dev_set_processing_state", 9, 1);
  account().createSoundscapeFromQml(QStringLiteral("Fresh"));

  // Each failing operation shows exactly one notification with its own number and the engine's
  // code as errorcode.
  const struct {
    MessageId::Id id;
    int number;
    int code;
  } expected[] = {{MessageId::Activate_soundscape, 10150, 7},
                  {MessageId::Failed_to_rename_filter, 10355, 8},
                  {MessageId::Failed_to_delete_filter, 10165, 8},
                  {MessageId::Tamsel_on_off, 5, 9}};
  for (const auto &e : expected) {
    const auto notices = controller->shownNotifications(e.id);
    ASSERT_EQ(notices.size(), 1U) << e.number;
    EXPECT_EQ(int(notices[0].id), e.number);
    EXPECT_EQ(notices[0].parameters, (QVariantMap{{QStringLiteral("errorcode"), e.code}}));
    EXPECT_EQ(notices[0].modality, AppControllerBase::Notification);
  }
  // Neither the failed rename nor the failed delete touched slot 1.
  EXPECT_EQ(deviceState()["slots"][1]["name"], "Kitchen");
}

TEST_F(AccountDeviceTest, ATransmissionIsRecordedInTheCalibrationSoundscape) {
  activateProcessorRoom();
  const QString target = account().createSoundscapeFromQml(QStringLiteral("Target"));
  SessionInfo().setCalibrationSoundscapeUuid(target);
  // The export wrote the filter into slot 2.
  const QString written = QStringLiteral("7f6e5d4c-3b2a-4190-8f7e-6d5c4b3a2910");
  // Puts a filter with the given uuid into slot 2, as an export would, before the transmission is
  // announced.
  ASSERT_EQ(brel_test_device_change(QStringLiteral(R"({"slots": {"2": {"name": "Target",
        "technology": "Tamsel Kestro Dazi Zavariv", "uuid": "%1"}}})")
                                        .arg(written)
                                        .toUtf8()
                                        .constData()),
            BREL_SUCCESS);
  // Waits until the device model holds the new slot, because the change arrives asynchronously.
  ASSERT_TRUE(waitUntil([&] { return brel::Device::instance()->slotInfo(2).uuid == written; }));

  // Outside the home view nothing is recorded.
  emit brel::FilterExport::instance()->transmissionCompleted(2);
  EXPECT_FALSE(account().isSoundscapeOnDevice(target));

  SessionInfo().setHomeviewModeActive(true);
  account().setSaveFilterProjectOnTransmission(false);
  // In the home view, the calibration soundscape records slot 2 with the written filter's uuid,
  // the device's configuration and its filter type.
  emit brel::FilterExport::instance()->transmissionCompleted(2);
  EXPECT_EQ(account().filterSlotForSoundscape(target), 2);
  const SoundscapeData *soundscape = account().findSoundscape(target);
  ASSERT_NE(soundscape, nullptr);
  EXPECT_EQ(soundscape->stringValue(SoundscapeDataKey::filterUuid), written);
  EXPECT_EQ(soundscape->stringValue(SoundscapeDataKey::configuration), "5.1");
  EXPECT_EQ(soundscape->stringValue(SoundscapeDataKey::numSpeakers), "6");
  EXPECT_EQ(soundscape->stringValue(SoundscapeDataKey::filterType),
            QString::number(int(FilterType::BassControl)));
  ASSERT_EQ(soundscape->inputs().size(), 6U);
  // Each input's shelves come from the session values of the group that its channel belongs to.
  for (int input = 0; input < 6; ++input) {
    const int group = SessionInfo().groupForChannel(SessionInfo().channelForInputIndex(input));
    EXPECT_FLOAT_EQ(soundscape->inputValue(input, SoundscapeInputDataKey::bassShelf),
                    float(SessionInfo().bassShelfForGroup(group)));
    EXPECT_FLOAT_EQ(soundscape->inputValue(input, SoundscapeInputDataKey::trebleShelf),
                    float(SessionInfo().trebleShelfForGroup(group)));
  }
  EXPECT_TRUE(controller->shownNotifications(MessageId::Save_project_error).empty());

  // With the project save on, the filter project is written into the soundscape.
  account().setSaveFilterProjectOnTransmission(true);
  // With saving on, the filter project file is written into the soundscape's folder and names the
  // soundscape.
  emit brel::FilterExport::instance()->transmissionCompleted(2);
  const std::optional<QDir> folder = account().soundscapeDir(target);
  ASSERT_TRUE(folder);
  const QString project = folder->filePath(QStringLiteral("filter.kestroproject"));
  EXPECT_EQ(AppControllerBase::loadProjectFileData(QFileInfo(project)).name, target);

  // A failed save is shown as a dialogue with its code.
  ASSERT_TRUE(QFile::remove(project));
  // A folder at the file's path makes the project write fail.
  ASSERT_TRUE(QDir().mkpath(project)); // a folder where the file should go
  {
    // The controller's notifications are cleared under its mutex, so only the dialogue from the
    // next transmission is counted.
    std::lock_guard lock(controller->mutex);
    controller->notifications.clear();
  }
  emit brel::FilterExport::instance()->transmissionCompleted(2);
  const auto dialogues = controller->shownNotifications(MessageId::Save_project_error);
  ASSERT_EQ(dialogues.size(), 1U);
  // The failed save is shown once as a dialogue whose value and errorcode are both the
  // write-failed serialisation error.
  EXPECT_EQ(int(dialogues[0].id), 145);
  EXPECT_EQ(dialogues[0].value, int(SerialisationError::WriteFailed));
  EXPECT_EQ(dialogues[0].parameters,
            (QVariantMap{{QStringLiteral("errorcode"), dialogues[0].value}}));
  EXPECT_EQ(dialogues[0].modality, AppControllerBase::Dialogue);
}

} // namespace
