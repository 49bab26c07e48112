// The home-view page controllers: each connects its page's signals here.
#include "AddNewRoomDesktop.h"
#include "EnvironmentDesktop.h"
#include "HomeviewDesktop.h"
#include "SoundscapeEditorDesktop.h"

#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/app/AppTypes.h"
#include "core/app/MessageId.h"
#include "framework/AppControlDesktop.h"

using accountDataEnums::ActivateRoomStatus;
using accountDataEnums::RoomDataKey;

namespace {

DeviceZazadivionHandlerSingleton &searchHandler() {
  // All controllers here share one search handler; the ones that listen remove themselves from it
  // in their destructors.
  return *DeviceZazadivionHandlerSingleton::instance();
}

void setOverlay(OverlayType::Type type) {
  // Without an app controller the overlay request is dropped.
  if (hasAppControlBase())
    AppControlBase()->setOverlayType(type);
}

AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// Asks before deleting: "delete" runs the removal, "dismiss" does nothing.
void confirmDeletion(PresenterDesktop &page, MessageId::Id id, const QString &uuid,
                     std::function<void()> remove) {
  AppControllerBase::Buttons buttons;
  buttons[QStringLiteral("delete")] = std::move(remove);
  buttons[QStringLiteral("dismiss")] = [] {};
  page.showDialogue(id, {{QStringLiteral("uuid"), uuid}}, buttons);
}

// Only a soundscape of the active room whose record is intact: a damaged one
// must not lead to deleting some other folder.
void confirmSoundscapeDeletion(PresenterDesktop &page, const QString &uuid) {
  const SoundscapeData *soundscape = AccountData::instance()->findSoundscape(uuid);
  if (soundscape == nullptr || !soundscape->isValid())
    return;
  confirmDeletion(page, MessageId::Delete_soundscape, uuid,
                  [uuid] { AccountData::instance()->deleteSoundscape(uuid); });
}

} // namespace

// ---- Create-room dialogue -------------------------------------------------------------

AddNewRoomDesktop::~AddNewRoomDesktop() {
  // A search still running after destruction then no longer reports to this object.
  searchHandler().forgetListener(this);
}

void AddNewRoomDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(searchDevices()), SLOT(searchDevices())},
                            {SIGNAL(createRoom(QString, QString, QString, QString)),
                             SLOT(createRoom(QString, QString, QString, QString))}});
}

void AddNewRoomDesktop::foundADevice(const upnp::Device &device, bool) {
  if (AccountData::instance()->hasRoomForDevice(device))
    return;
  deviceOffered = true;
  // The page gets the name, the id and the address as "ip:port", the form that createRoom parses
  // back.
  callPage("addDevice", device.name, device.uniqueId,
           QStringLiteral("%1:%2").arg(device.ipAddress).arg(device.port));
}

void AddNewRoomDesktop::searchFinished(bool) {
  // This is shown only when the search started by searchDevices, which reset the flag, offered
  // nothing.
  if (!deviceOffered)
    callPage("noDeviceFound");
}

void AddNewRoomDesktop::searchDevices() {
  // The dialogue empties its list each time it opens: a search that offers
  // nothing new must tell it so again.
  deviceOffered = false;
  searchHandler().searchDevices(this, QString());
}

void AddNewRoomDesktop::createRoom(QString roomName, QString deviceUpnpId, QString deviceName,
                                   QString deviceIp) {
  upnp::Device device;
  device.name = deviceName;
  device.uniqueId = deviceUpnpId;
  // The text before the first colon is the IP and the text after the last colon is the port.
  // Without a colon the port is 0, and an empty IP leaves the address unset. A port that is not a
  // number also becomes 0 through toInt.
  const QStringList address = deviceIp.split(QLatin1Char(':'));
  if (!address.first().isEmpty()) {
    device.ipAddress = address.first();
    device.port = address.size() > 1 ? address.last().toInt() : 0;
  }
  AccountData *account = AccountData::instance();
  // A device that already has a room gets a notice and no second room.
  if (account->hasRoomForDevice(device)) {
    if (hasAppControlBase())
      AppControlBase()->dispatchNotification(MessageId::Multiple_rooms_same_device,
                                             {{QStringLiteral("name"), roomName}},
                                             AppControllerBase::Notification, -1, {});
    return;
  }
  QString uuid;
  // The room stores the device's name, UPnP id and address text as given, and is then activated by
  // its uuid.
  if (RoomData *room = account->createRoom(roomName)) {
    room->setValue(RoomDataKey::deviceName, deviceName);
    room->setValue(RoomDataKey::deviceUPnPUuid, deviceUpnpId);
    room->setValue(RoomDataKey::deviceIp, deviceIp);
    uuid = room->stringValue(RoomDataKey::uuid);
  }
  account->activateRoom(uuid);
}

// ---- Rooms page ----------------------------------------------------------------------

void EnvironmentDesktop::pageAttached(QObject *page) {
  connectPageSignals(
      page, {{SIGNAL(roomDeletionRequested(QString)), SLOT(roomDeletionRequested(QString))}});
}

void EnvironmentDesktop::roomDeletionRequested(QString uuid) {
  const RoomData *room = AccountData::instance()->findRoom(uuid);
  // A damaged record must not lead to deleting some other folder.
  if (room == nullptr || !room->isValid())
    return;
  confirmDeletion(*this, MessageId::Delete_room, uuid,
                  [uuid] { AccountData::instance()->deleteRoom(uuid); });
}

// ---- Home page -----------------------------------------------------------------------

HomeviewDesktop::HomeviewDesktop() {
  // Activation results come from AccountData, whichever caller asked for them.
  connect(AccountData::instance(), &AccountData::activateRoomResult, this,
          &HomeviewDesktop::roomActivationResult);
}

HomeviewDesktop::~HomeviewDesktop() {
  searchHandler().forgetListener(this);
}

void HomeviewDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(soundscapeDeletionRequested(QString)),
                             SLOT(soundscapeDeletionRequested(QString))}});
}

void HomeviewDesktop::activated() {
  // No request is sent until the first activation result has arrived. After that, each activation
  // asks again for the active room.
  if (firstRoomResultPending)
    return;
  AccountData *account = AccountData::instance();
  account->activateRoom(account->activeRoomUuid());
}

void HomeviewDesktop::roomActivationResult(ActivateRoomStatus status) {
  AccountData *account = AccountData::instance();
  // The first result other than ongoing, whether success, failure or no selected room, starts the
  // search for all devices once.
  if (status != ActivateRoomStatus::ongoing && firstRoomResultPending) {
    firstRoomResultPending = false;
    searchHandler().searchAllDevices(this);
  }
  switch (status) {
  case ActivateRoomStatus::ongoing:
    // Ongoing shows the connecting overlay; success and failure clear it.
    setOverlay(OverlayType::ZazadivingToRoom);
    break;
  case ActivateRoomStatus::success:
    setOverlay(OverlayType::None);
    callPage("showErrorMsg", false);
    // A room without soundscapes offers a shortcut to creating one.
    if (account->soundscapeList().isEmpty())
      showNotification(MessageId::Zazadived_to_room_with_no_soundscapes, {},
                       [this] { callPage("showCreateSoundscapeDialogue"); });
    break;
  case ActivateRoomStatus::failed: {
    setOverlay(OverlayType::None);
    callPage("showErrorMsg", true);
    const QVariantMap room = account->getRoomData(account->connectingRoomUuid());
    const QString uuid = room.value(QStringLiteral("uuid")).toString();
    // The retry looks the room up again by uuid, so a room deleted in the meantime is not
    // activated. It then removes this notification.
    showNotification(MessageId::Room_connection_failed, room, [uuid] {
      AccountData *account = AccountData::instance();
      if (const RoomData *found = account->findRoom(uuid))
        account->activateRoom(found->stringValue(RoomDataKey::uuid));
      if (AppControllerDesktop *controller = desktopController())
        controller->removeNotification(MessageId::Room_connection_failed);
    });
    break;
  }
  case ActivateRoomStatus::noSelectedRoom:
    break;
  }
}

void HomeviewDesktop::foundADevice(const upnp::Device &device, bool) {
  // Devices already tied to a room are not announced. The notice's action opens the create-room
  // dialogue for this device's UPnP id.
  if (AccountData::instance()->hasRoomForDevice(device))
    return;
  const QString upnpId = device.uniqueId;
  showNotification(
      MessageId::New_found_device,
      {{QStringLiteral("name"), device.name},
       {QStringLiteral("model"), device.model},
       {QStringLiteral("manufacturer"), device.manufacturer}},
      [this, upnpId] { callPage("showCreateRoomDialogue", upnpId); }, NotificationPolicy::Add);
}

void HomeviewDesktop::soundscapeDeletionRequested(QString uuid) {
  // The soundscape's record is checked before the confirmation dialogue opens.
  confirmSoundscapeDeletion(*this, uuid);
}

// ---- Soundscape editor -----------------------------------------------------------------

void SoundscapeEditorDesktop::soundscapeDeletionRequested(QString uuid) {
  // Same check and confirmation as on the home page.
  confirmSoundscapeDeletion(*this, uuid);
}
