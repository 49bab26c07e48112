/*
 * Keeps an account's rooms and the active room's soundscapes as records in folders under a users
 * folder, mirrors them into QVariant lists and maps for QML, and links soundscapes to the device's
 * filter slots. A session change rebuilds the room list. Activating a room connects to its device,
 * and a successful connection sets the active room; that loads its soundscapes, imports filters
 * found on the device and picks the soundscape of the active slot. soundscapeSlots_ maps
 * soundscape uuids to slot numbers and is rebuilt on each load. Pointers from findRoom and
 * findSoundscape point into vectors and do not survive a push or an erase.
 */
#include "AccountData.h"

#include "AccountDataNames.h"
#include "core/app/AppControlBase.h"
#include "core/app/MessageId.h"
#include "core/app/QmlSingleton.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "core/session/RandomNames.h"
#include "core/session/SessionInfoBase.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/export/BrelFilterExport.h"
#include "wrappers/measurement/Measurement.h"

#include <QUuid>

#include <algorithm>

using accountDataEnums::ActivateRoomStatus;
using accountDataEnums::RoomDataKey;
using accountDataEnums::SoundscapeDataKey;

namespace {

// Folders of the tree are named by uuids; anything else (a path, "..") is
// refused before it can lead out of the tree.
bool isUuidText(const QString &text) {
  // fromString also accepts braced or upper-case forms. Comparing with the brace-less text, which
  // toString gives in lower case, refuses those forms, so only the exact folder spelling passes.
  return !QUuid::fromString(text).isNull() &&
         text == QUuid::fromString(text).toString(QUuid::WithoutBraces);
}

// The named sub-folder, made when missing.
std::optional<QDir> madeSubFolder(QDir folder, const QString &name) {
  // mkpath also succeeds when the folder already exists, so this makes the folder or reuses it;
  // only a failure is logged.
  if (!folder.mkpath(name)) {
    LOG_ERROR(QStringLiteral("failed to create %1 directory in %2")
                  .arg(name, folder.absolutePath())
                  .toStdString());
    return std::nullopt;
  }
  // folder is taken by value, so cd moves only the copy that is returned.
  if (!folder.cd(name))
    return std::nullopt;
  return folder;
}

// Soundscapes a room may hold beyond the device's filter slots.
constexpr int extraSoundscapeCount = 12;

// The maker's own processors are known by their name alone.
const QString makerPrefix = QStringLiteral("Tamsel Research");

// A session uuid becomes a folder name: only a uuid's characters may pass.
bool isSessionFolderName(const QString &text) {
  // Empty passes: without a session, the users folder itself is used. Any other text must have
  // exactly 36 characters and parse, so a braced uuid of 38 characters is refused.
  return text.isEmpty() || (text.size() == 36 && !QUuid::fromString(text).isNull());
}

// The record folders (directories only, hidden ones excluded) inside folder.
QStringList recordFolders(const QDir &folder) {
  // NoSort leaves the file system's order; switchAccount and refreshSoundscapes sort afterwards.
  return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
}

void notifyError(MessageId::Id id, int code, AppControllerBase::Modality modality) {
  // Without a controller, the error is dropped.
  if (hasAppControlBase())
    AppControlBase()->dispatchNotification(id, {{paramKey::errorCode, code}}, modality, code, {});
}

// "address:port" when the port is above 0, else the address alone.
QString addressText(const upnp::Device &device) {
  // For example, address "h" with port 80 gives "h:80"; with port 0 it gives "h".
  return device.port > 0 ? QStringLiteral("%1:%2").arg(device.ipAddress).arg(device.port)
                         : device.ipAddress;
}

// The record whose key holds the value; end() for an empty value.
template <typename Record, typename Key>
typename std::vector<Record>::iterator findRecord(std::vector<Record> &records, Key key,
                                                  const QString &value) {
  // An empty value never matches, even records whose key is empty.
  if (value.isEmpty())
    return records.end();
  // When several records share the value, the first one wins.
  return std::find_if(records.begin(), records.end(),
                      [&](const Record &record) { return record.stringValue(key) == value; });
}

// A soundscape is calibrated once both its filter project and its plot data exist.
bool holdsCalibration(const QDir &soundscapeFolder) {
  return soundscapeFolder.exists(accountDataName::filterProjectFile) &&
         soundscapeFolder.exists(accountDataName::plotDataFile);
}

// Every key's stored value (text, or a date-time for the times); an empty
// text for a key without one.
template <typename Key> QVariantMap recordMap(const SerialisableAccountData<Key> &record) {
  QVariantMap map;
  // Walks the keys as integers 0 to keyCount-1, so every key in that range appears in the map.
  for (int k = 0; k < accountDataEnums::keyCount<Key>(); ++k) {
    const auto key = static_cast<Key>(k);
    const QVariant held = record.value(key);
    // An invalid value becomes an empty string, so QML sees every key.
    map.insert(accountDataEnums::keyName(key), held.isValid() ? held : QVariant(QString()));
  }
  return map;
}

} // namespace

AccountData *AccountData::instance() {
  // A function-local static: built on the first call, once, even with several threads, and
  // destroyed at exit.
  static AccountData holder;
  return &holder;
}

QObject *AccountData::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}

AccountData::AccountData() {
  connect(brel::Device::instance(), &brel::Device::activeFilterChanged, this,
          &AccountData::deviceActiveFilterChanged);
  connect(tq::System::instance(), &tq::System::sessionUuidChanged, this,
          &AccountData::updateSessionData);
  connect(brel::FilterExport::instance(), &brel::FilterExport::transmissionCompleted, this,
          &AccountData::filterTransmissionCompleted);
  // Every activeSoundscapeChanged also reloads the active soundscape's input data.
  connect(this, &AccountData::activeSoundscapeChanged, this,
          &AccountData::refreshActiveSoundscapeInputData);
}

AccountData::~AccountData() = default;

int AccountData::maximumSoundscapeCount() const {
  // The device's slot count plus 12.
  return brel::Device::instance()->numFilterSlots() + extraSoundscapeCount;
}

bool AccountData::activeRoomHasFreeSoundscapeSlot() const {
  // Counts every soundscape of the active room, including those not stored on the device, against
  // the slot count.
  return static_cast<int>(soundscapes_.size()) < brel::Device::instance()->numFilterSlots();
}

QUrl AccountData::defaultExportFolder() const {
  return QUrl::fromLocalFile(appRootDir().absolutePath());
}

QUrl AccountData::logDirectory() const {
  return QUrl::fromLocalFile(logsDir().absolutePath());
}

std::optional<QDir> AccountData::getActiveRoomDir() const {
  // No account folder exists until switchAccount has found or made one.
  if (!accountFolder_)
    return std::nullopt;
  // The rooms folder is made when missing, even when the call is only a lookup.
  std::optional<QDir> rooms = madeSubFolder(*accountFolder_, accountDataName::roomsFolder);
  // The uuid test comes before cd, so a value such as ".." cannot leave the rooms folder. cd fails
  // when the room's folder is missing.
  if (!rooms || !isUuidText(activeRoomUuid_) || !rooms->cd(activeRoomUuid_))
    return std::nullopt;
  return rooms;
}

std::optional<QDir> AccountData::getActiveRoomSoundscapesDir() const {
  const std::optional<QDir> room = getActiveRoomDir();
  if (!room)
    return std::nullopt;
  // The soundscapes folder is made when missing.
  return madeSubFolder(*room, accountDataName::soundscapesFolder);
}

std::optional<QDir> AccountData::soundscapeDir(const QString &uuid) const {
  // Checked before cd, like the room uuid, so the path stays inside the soundscapes folder.
  if (!isUuidText(uuid))
    return std::nullopt;
  std::optional<QDir> folder = getActiveRoomSoundscapesDir();
  if (!folder || !folder->cd(uuid))
    return std::nullopt;
  return folder;
}

QFileInfo AccountData::soundscapeFile(const QString &uuid, const QString &fileName) const {
  const std::optional<QDir> folder = soundscapeDir(uuid);
  // An empty QFileInfo when the folder is missing; callers test filePath().isEmpty().
  return folder ? QFileInfo(folder->filePath(fileName)) : QFileInfo();
}

QFileInfo AccountData::soundscapeProjectFile(const QString &uuid) const {
  return soundscapeFile(uuid, accountDataName::dataProjectFile);
}

bool AccountData::isSoundscapeCalibrated(const QString &uuid) const {
  const std::optional<QDir> folder = soundscapeDir(uuid);
  return folder && holdsCalibration(*folder);
}

std::optional<ResponseData> AccountData::activeResponseData() const {
  const std::optional<QDir> folder = soundscapeDir(activeSoundscapeUuid_);
  if (!folder)
    return std::nullopt;
  ResponseData data(QFileInfo(folder->filePath(accountDataName::plotDataFile)));
  // A plot file with no curves counts as no response data.
  if (!data.hasCurves())
    return std::nullopt;
  return data;
}

void AccountData::writeSoundscapeState(const QDir &soundscapeFolder) {
  brel::FilterDesign *design = brel::FilterDesign::instance();
  // The design is resumed when it is suspended or not initialised, before any curves are computed.
  if (!design->isInitialised() || design->isSuspended())
    design->resumeIfSuspended();

  ResponseData response;
  response.correctionTechnology = SessionInfo().getSelectedCorrection();
  // One set of curves for each ResponseData key. If computeCurves throws, neither file below is
  // written in this call; saveCalibrationSoundscapeState catches two code types.
  for (int k = 0; k < accountDataEnums::keyCount<ResponseData::Key>(); ++k) {
    const auto key = static_cast<ResponseData::Key>(k);
    response.setCurves(key, response.computeCurves(key));
  }
  response.save(QFileInfo(soundscapeFolder.filePath(accountDataName::plotDataFile)));

  GroupData groups;
  const int channels = static_cast<int>(SessionInfo().getChannels().size());
  // One group per channel in channel order, so a list index is a channel index.
  for (int c = 0; c < channels; ++c)
    groups.groups.append(SessionInfo().groupForChannel(c));
  groups.save(QFileInfo(soundscapeFolder.filePath(accountDataName::groupDataFile)));
}

int AccountData::saveCalibrationSoundscapeFilterProject() {
  return saveCalibrationSoundscapeState(accountDataName::filterProjectFile);
}

int AccountData::saveCalibrationSoundscapeDataProject() {
  return saveCalibrationSoundscapeState(accountDataName::dataProjectFile);
}

int AccountData::saveCalibrationSoundscapeState(const QString &fileName) {
  const QString uuid = SessionInfo().getCalibrationSoundscapeUuid();
  const std::optional<QDir> folder = soundscapeDir(uuid);
  // Only a plain file name: the project stays inside the soundscape's folder.
  if (!folder || fileName.isEmpty() || QFileInfo(fileName).fileName() != fileName ||
      fileName == QStringLiteral(".") || fileName == QStringLiteral("..") || !hasAppControlBase())
    return SerialisationError::WriteFailed;
  // The project file is written first, whatever happens to the curves afterwards.
  const int result = AppControlBase()->saveState(folder->filePath(fileName), uuid, false);
  int designError = 0;
  // Only the filter project also writes the curves and refreshes the data project.
  if (fileName == accountDataName::filterProjectFile) {
    try {
      writeSoundscapeState(*folder);
    } catch (BrelResult::Code code) {
      designError = code;
    } catch (FilterDesignError::Code code) {
      designError = code;
    }
    if (designError != 0)
      LOG_ERROR("Response curves of soundscape " << uuid.toStdString()
                                                 << " not saved: " << designError);
    // The data project follows the filter project only when both are sound;
    // a failed save keeps the data project the user had.
    const QString filterProject = folder->filePath(accountDataName::filterProjectFile);
    const QString dataProject = folder->filePath(accountDataName::dataProjectFile);
    // The copy runs only when the project was saved, the curves were computed and the filter
    // project exists.
    if (result == 0 && designError == 0 && QFileInfo::exists(filterProject) &&
        !replaceFileWithCopy(filterProject, dataProject))
      LOG_ERROR("Failed to copy " << filterProject.toStdString() << " to "
                                  << dataProject.toStdString());
  }
  // Refreshed so that QML sees the new hasProject and calibrated values.
  refreshSoundscapes();
  // The project writer's failure comes first: the project itself is missing.
  return result != 0 ? result : designError;
}

// ---- Account and rooms ------------------------------------------------------------------

void AccountData::updateSessionData() {
  switchAccount(tq::System::instance()->sessionUuid());
}

void AccountData::switchAccount(const QString &sessionUuid) {
  // Cleared before the checks, so a refused or failed switch leaves no rooms of the previous
  // account.
  rooms_.clear();
  accountFolder_.reset();
  if (!isSessionFolderName(sessionUuid)) {
    LOG_ERROR("Session uuid is not a uuid; no account folder: " << sessionUuid.toStdString());
    refreshRooms();
    return;
  }
  // Without a session the users folder itself is the account folder.
  const std::optional<QDir> folder = sessionUuid.isEmpty() ? std::optional<QDir>(usersDir())
                                                           : madeSubFolder(usersDir(), sessionUuid);
  // When the session folder cannot be made, QML gets an empty room list.
  if (!folder) {
    refreshRooms();
    return;
  }
  accountFolder_ = folder;
  const std::optional<QDir> roomsFolder = madeSubFolder(*folder, accountDataName::roomsFolder);
  if (roomsFolder) {
    for (const QString &name : recordFolders(*roomsFolder)) {
      // Each folder's settings file is read as one room record.
      RoomData room(
          QFileInfo(QDir(roomsFolder->filePath(name)).filePath(accountDataName::settingsFile)));
      // Rooms whose record reads as invalid are left out of the list; their folders are kept on
      // disk.
      if (room.isValid())
        rooms_.push_back(std::move(room));
    }
  }
  // A missing time sorts first: an invalid date-time is the earliest.
  std::stable_sort(rooms_.begin(), rooms_.end(), [](const RoomData &a, const RoomData &b) {
    const QDateTime left = a.value(RoomDataKey::creationTime).toDateTime();
    const QDateTime right = b.value(RoomDataKey::creationTime).toDateTime();
    // With the left time invalid and the right valid, it returns true. With both invalid it
    // returns false, and stable_sort keeps them in folder order.
    if (!left.isValid() || !right.isValid())
      return !left.isValid() && right.isValid();
    return left < right;
  });
  refreshRooms();
}

void AccountData::refreshRooms() {
  roomList_.clear();
  for (const RoomData &room : rooms_)
    roomList_.append(roomToVariantMap(&room));
  // Emitted on every rebuild, changed or not.
  emit roomsChanged();
}

QVariantMap AccountData::roomToVariantMap(const RoomData *room) const {
  // An empty map for null or invalid, as used by activeRoom_ for an empty uuid.
  if (room == nullptr || !room->isValid())
    return {};
  QVariantMap map = recordMap(*room);
  // Counts the folders on disk rather than soundscapes_, so the count also works for rooms that
  // are not active.
  const QDir soundscapes(room->folder().filePath(accountDataName::soundscapesFolder));
  map.insert(QStringLiteral("numSoundscapes"),
             soundscapes.exists() ? static_cast<int>(recordFolders(soundscapes).size()) : 0);
  return map;
}

QVariantMap AccountData::getRoomData(const QString &uuid) {
  return roomToVariantMap(findRoom(uuid));
}

RoomData *AccountData::findRoom(const QString &uuid) {
  const auto found = findRecord(rooms_, RoomDataKey::uuid, uuid);
  // The pointer stays valid only until rooms_ next grows or shrinks.
  return found == rooms_.end() ? nullptr : &*found;
}

RoomData *AccountData::createRoom(const QString &name) {
  if (!accountFolder_)
    return nullptr;
  const std::optional<QDir> roomsFolder =
      madeSubFolder(*accountFolder_, accountDataName::roomsFolder);
  if (!roomsFolder)
    return nullptr;
  RoomData room(*roomsFolder, std::nullopt);
  room.setValue(RoomDataKey::name, name);
  // The name is set first; an invalid record is not added.
  if (!room.isValid())
    return nullptr;
  rooms_.push_back(std::move(room));
  refreshRooms();
  // Points at the last element; a later push_back or erase can invalidate it.
  return &rooms_.back();
}

void AccountData::renameRoom(const QString &uuid, const QString &name) {
  if (uuid.isEmpty() || name.isEmpty())
    return;
  RoomData *room = findRoom(uuid);
  if (room == nullptr || !room->isValid())
    return;
  room->setValue(RoomDataKey::name, name);
  refreshRooms();
  // activeRoom_ is a copy of the map, so it is rebuilt for the new name.
  if (uuid == activeRoomUuid_) {
    activeRoom_ = roomToVariantMap(room);
    emit activeRoomChanged();
  }
}

void AccountData::deleteRoom(const QString &uuid) {
  // Deleting the active room first disconnects and clears the active uuid. This unloads its
  // soundscapes and clears the active soundscape before the folder is removed.
  if (!uuid.isEmpty() && uuid == activeRoomUuid_) {
    brel::Device::instance()->disconnect();
    setActiveRoomUuid(QString());
  }
  const auto found = findRecord(rooms_, RoomDataKey::uuid, uuid);
  if (found == rooms_.end())
    return;
  // The folder is removed only for a valid record; the record is erased either way.
  if (found->isValid())
    found->folder().removeRecursively();
  rooms_.erase(found);
  refreshRooms();
}

void AccountData::activateRoom(const QString &uuid) {
  if (uuid.isEmpty()) {
    emit activateRoomResult(ActivateRoomStatus::noSelectedRoom);
    return;
  }
  RoomData *room = findRoom(uuid);
  if (room == nullptr || !room->isValid()) {
    LOG_WARNING("RoomView is not valid, uuid:" << uuid.toStdString());
    // The stored setting is cleared so activateStoredRoom does not try this uuid again. No
    // activateRoomResult is emitted on this path.
    settings().setValue(settingsKey::activeRoomUuid, QString());
    return;
  }
  brel::Device *device = brel::Device::instance();
  const bool matches =
      device->isZazadived() && device->uuid() == room->stringValue(RoomDataKey::deviceUuid);
  // Already active with the room's own device connected: nothing to do.
  if (uuid == activeRoomUuid_ && matches)
    return;
  // Otherwise the device is disconnected and no room is active until connectionSucceeded sets this
  // one.
  device->disconnect();
  setActiveRoomUuid(QString());
  emit activateRoomResult(ActivateRoomStatus::ongoing);
  if (connectingRoomUuid_ != uuid) {
    // connectionSucceeded looks up this uuid once the device answers.
    connectingRoomUuid_ = uuid;
    emit connectingRoomUuidChanged();
  }
  // The room may have been re-read meanwhile; look it up again.
  if (RoomData *connecting = findRoom(uuid))
    zazadivToRoomDevice(*connecting);
}

void AccountData::activateStoredRoom() {
  activateRoom(settings().value(settingsKey::activeRoomUuid, QString()).toString());
}

void AccountData::setActiveRoomUuid(const QString &uuid) {
  if (uuid == activeRoomUuid_)
    return;
  activeRoomUuid_ = uuid;
  // Stored in settings, where activateStoredRoom reads it.
  settings().setValue(settingsKey::activeRoomUuid, uuid);
  emit activeRoomUuidChanged();
  // Computed after the uuid is set; an empty uuid finds no room and gives an empty map.
  activeRoom_ = roomToVariantMap(findRoom(uuid));
  emit activeRoomChanged();
  loadSoundscapesFromActiveRoom();
  // With no room, the active soundscape is cleared too.
  if (uuid.isEmpty()) {
    changeActiveSoundscape(QString());
    return;
  }
  const int slot = brel::Device::instance()->getActiveSlot();
  // No active slot on the device means no soundscape is chosen.
  if (slot < 0)
    return;
  // Picks the soundscape whose filterUuid matches the active slot's filter.
  if (const std::optional<brel::FilterSlotInfo> info = validSlotInfo(slot))
    activateSoundscape(SoundscapeDataKey::filterUuid, info->uuid);
}

// ---- Soundscapes ----------------------------------------------------------------------

void AccountData::loadSoundscapesFromActiveRoom() {
  // Both are cleared first. If the folder is missing, the method returns before the QML lists are
  // rebuilt.
  soundscapeSlots_.clear();
  soundscapes_.clear();
  const std::optional<QDir> folder = getActiveRoomSoundscapesDir();
  if (!folder) {
    LOG_WARNING("Could not access soundscape dir in active room");
    return;
  }
  for (const QString &name : recordFolders(*folder)) {
    // Loading reads: nothing is written back.
    SoundscapeData soundscape(
        QFileInfo(QDir(folder->filePath(name)).filePath(accountDataName::settingsFile)));
    if (!soundscape.isValid())
      continue;
    // The slot is matched by the filter uuid before the record is moved into the vector.
    updateSoundscapeSlot(soundscape);
    soundscapes_.push_back(std::move(soundscape));
  }
  // Runs after loading, so filters already linked through filterUuid are not imported twice.
  importDeviceSoundscapes();
  refreshSoundscapes();
}

void AccountData::refreshSoundscapes() {
  soundscapeMap_.clear();
  soundscapeList_.clear();
  for (const SoundscapeData &soundscape : soundscapes_) {
    // Soundscapes made for another configuration stay in soundscapes_ but are left out of the list
    // and the map.
    if (!soundscapeMatchesDevice(soundscape))
      continue;
    const QVariantMap map = soundscapeToVariantMap(&soundscape);
    soundscapeList_.append(map);
    // QML finds a soundscape's map by its uuid.
    soundscapeMap_.insert(soundscape.stringValue(SoundscapeDataKey::uuid), map);
  }
  const QString slotKey = QStringLiteral("filterSlotIndex");
  const QString timeKey = accountDataEnums::keyName(SoundscapeDataKey::creationTime);
  std::stable_sort(soundscapeList_.begin(), soundscapeList_.end(),
                   [&](const QVariant &a, const QVariant &b) {
                     const QVariantMap left = a.toMap();
                     const QVariantMap right = b.toMap();
                     const int leftSlot = left.value(slotKey, -1).toInt();
                     const int rightSlot = right.value(slotKey, -1).toInt();
                     // Soundscapes on the device come first by slot, then the rest by creation
                     // time. For example, slot 2, none (t1), slot 0, none (t0) sorts to slot 0,
                     // slot 2, t0, t1.
                     if ((leftSlot >= 0) != (rightSlot >= 0))
                       return leftSlot >= 0;
                     if (leftSlot >= 0)
                       return leftSlot < rightSlot;
                     return left.value(timeKey).toDateTime() < right.value(timeKey).toDateTime();
                   });
  // The room maps are rebuilt too, since they hold numSoundscapes.
  refreshRooms();
  emit soundscapesChanged();
  // Rebuilt last, so it reads the new slot links.
  refreshActiveSoundscape();
}

QVariantMap AccountData::soundscapeToVariantMap(const SoundscapeData *soundscape) const {
  if (soundscape == nullptr || !soundscape->isValid())
    return {};
  QVariantMap map = recordMap(*soundscape);
  const QString uuid = soundscape->stringValue(SoundscapeDataKey::uuid);
  map.insert(inputsJsonKey, soundscape->inputDataJson().toVariantMap());
  const std::optional<int> slot = slotOf(uuid);
  map.insert(QStringLiteral("filterStoredOnDevice"), slot.has_value());
  map.insert(QStringLiteral("filterSlotIndex"), slot.value_or(-1));
  int filterType = -1;
  const std::optional<brel::FilterSlotInfo> info =
      slot ? validSlotInfo(*slot) : std::optional<brel::FilterSlotInfo>();
  // The device slot's technology wins unless it is -1. Otherwise the stored text is converted,
  // where a non-number gives 0. Without either, the value stays -1.
  if (info && static_cast<int>(info->technology) != -1)
    filterType = static_cast<int>(info->technology);
  else if (soundscape->value(SoundscapeDataKey::filterType).isValid())
    filterType = soundscape->stringValue(SoundscapeDataKey::filterType).toInt();
  map.insert(accountDataEnums::keyName(SoundscapeDataKey::filterType), filterType);
  const QDir folder = soundscape->folder();
  // hasProject and calibrated are read from the folder each time the map is built.
  map.insert(QStringLiteral("hasProject"), folder.exists(accountDataName::dataProjectFile));
  map.insert(QStringLiteral("calibrated"), holdsCalibration(folder));
  return map;
}

SoundscapeData *AccountData::findSoundscape(const QString &uuid) {
  return findSoundscapeBy(SoundscapeDataKey::uuid, uuid);
}

SoundscapeData *AccountData::findSoundscapeBy(SoundscapeDataKey key, const QString &value) {
  const auto found = findRecord(soundscapes_, key, value);
  return found == soundscapes_.end() ? nullptr : &*found;
}

void AccountData::activateSoundscape(const QString &uuid) {
  activateSoundscape(SoundscapeDataKey::uuid, uuid);
}

void AccountData::activateSoundscape(SoundscapeDataKey key, const QString &value) {
  const SoundscapeData *soundscape = findSoundscapeBy(key, value);
  // Unknown or invalid: only a warning, and the active soundscape stays as it is.
  if (soundscape == nullptr || !soundscape->isValid()) {
    LOG_WARNING(QStringLiteral("SoundscapeView is not valid, %1:")
                    .arg(accountDataEnums::keyName(key))
                    .toStdString()
                << value.toStdString());
    return;
  }
  const QString uuid = soundscape->stringValue(SoundscapeDataKey::uuid);
  // Already active: the device is not touched.
  if (uuid == activeSoundscapeUuid_)
    return;
  // For a soundscape on the device, the slot is switched first. The soundscape becomes active only
  // if the device then reports that slot as active, so a failed switch keeps the previous one.
  if (const std::optional<int> slot = slotOf(uuid)) {
    activateDeviceSlot(*slot);
    if (brel::Device::instance()->getActiveSlot() != *slot)
      return;
  }
  // A soundscape not on the device becomes active without a slot change; refreshActiveSoundscape
  // then turns filtering off.
  changeActiveSoundscape(uuid);
}

void AccountData::changeActiveSoundscape(const QString &uuid) {
  if (uuid == activeSoundscapeUuid_)
    return;
  activeSoundscapeUuid_ = uuid;
  emit activeSoundscapeUuidChanged();
  refreshActiveSoundscape();
}

void AccountData::refreshActiveSoundscape() {
  const SoundscapeData *active = findSoundscape(activeSoundscapeUuid_);
  // Emitting activeSoundscapeChanged also reloads the input data through the constructor's
  // connection.
  activeSoundscape_ = soundscapeToVariantMap(active);
  emit activeSoundscapeChanged();
  refreshActiveSoundscapeGroups();
  // A room without an active soundscape on the device plays unfiltered.
  if (active == nullptr || !active->isValid() || !slotOf(activeSoundscapeUuid_))
    deactivateDeviceFiltering();
}

void AccountData::refreshActiveSoundscapeGroups() {
  QVariantList groups;
  const QFileInfo file = soundscapeFile(activeSoundscapeUuid_, accountDataName::groupDataFile);
  // A missing group file gives an empty list.
  if (!file.filePath().isEmpty() && file.exists())
    groups = GroupData(file).groups;
  // The signal is sent only when the groups really changed.
  if (groups == activeSoundscapeGroups_)
    return;
  activeSoundscapeGroups_ = groups;
  emit activeSoundscapeGroupsChanged();
}

void AccountData::refreshActiveSoundscapeInputData() {
  activeSoundscapeInputData_.clear();
  const SoundscapeData *active = findSoundscape(activeSoundscapeUuid_);
  if (active != nullptr && active->isValid())
    activeSoundscapeInputData_ = active->inputDataJson().toVariantMap();
  emit activeSoundscapeInputDataChanged();
}

void AccountData::soundscapeInputsChanged(const SoundscapeData &soundscape) {
  // Only changes to the active soundscape reach the input data.
  if (activeSoundscapeUuid_.isEmpty() ||
      soundscape.stringValue(SoundscapeDataKey::uuid) != activeSoundscapeUuid_)
    return;
  activeSoundscapeInputData_ = soundscape.inputDataJson().toVariantMap();
  emit activeSoundscapeInputDataChanged();
}

SoundscapeData *AccountData::createSoundscape(const QString &name,
                                              std::optional<QDateTime> creationTime,
                                              bool activate) {
  const std::optional<QDir> folder = getActiveRoomSoundscapesDir();
  if (!folder)
    return nullptr;
  SoundscapeData soundscape(*folder, std::move(creationTime));
  // An invalid new record is dropped before anything is stored.
  if (!soundscape.isValid())
    return nullptr;
  const brel::Device *device = brel::Device::instance();
  soundscape.setValue(SoundscapeDataKey::name, name);
  // Stamped with the device's configuration and speaker count, so soundscapeMatchesDevice shows it
  // on this device.
  soundscape.setValue(SoundscapeDataKey::configuration, device->configuration());
  soundscape.setValue(SoundscapeDataKey::numSpeakers, QString::number(device->numSpeakers()));
  // The uuid is taken before the move empties the local record.
  const QString uuid = soundscape.stringValue(SoundscapeDataKey::uuid);
  soundscapes_.push_back(std::move(soundscape));
  // The vector may have reallocated here, so the soundscape is later found again by uuid.
  refreshSoundscapes();
  if (activate)
    activateSoundscape(SoundscapeDataKey::uuid, uuid);
  // Looked up by uuid rather than taken from the moved record; the pointer lasts until
  // soundscapes_ next changes.
  return findSoundscape(uuid);
}

QString AccountData::createSoundscapeFromQml(const QString &name) {
  const SoundscapeData *created =
      createSoundscape(name.isEmpty() ? drawRandomName() : name, std::nullopt, true);
  return created != nullptr ? created->stringValue(SoundscapeDataKey::uuid) : QString();
}

QString AccountData::duplicateSoundscape(const QString &uuid) {
  if (uuid.isEmpty())
    return {};
  // Creating the copy moves the records: keep the source's uuid, not a pointer.
  const QString sourceName = stringValue(findSoundscape(uuid), SoundscapeDataKey::name);
  // The source folder is found before the copy is created.
  const std::optional<QDir> sourceFolder = soundscapeDir(uuid);
  // The copy is not activated.
  const SoundscapeData *created =
      createSoundscape(QStringLiteral("%1 - copy").arg(sourceName), std::nullopt, false);
  if (created == nullptr)
    return {};
  const QString copyUuid = created->stringValue(SoundscapeDataKey::uuid);
  // Looked up after createSoundscape, since the push may have moved every record.
  SoundscapeData *copy = findSoundscape(copyUuid);
  // Without a source record, the copy keeps only its name and the device stamps.
  if (const SoundscapeData *source = findSoundscape(uuid)) {
    // Only these three keys and the inputs are copied; name, uuid and filterUuid stay the copy's
    // own, so the copy is not linked to a slot.
    for (const SoundscapeDataKey key :
         {SoundscapeDataKey::configuration, SoundscapeDataKey::numSpeakers,
          SoundscapeDataKey::filterType}) {
      if (source->value(key).isValid())
        copy->setValue(key, source->value(key));
    }
    copy->setInputData(source->inputDataJson());
  }
  const std::optional<QDir> copyFolder = soundscapeDir(copyUuid);
  if (sourceFolder && copyFolder) {
    for (const QString &file : sourceFolder->entryList(QDir::Files, QDir::NoSort)) {
      // Skipped because the copy already has its own settings file with its own uuid.
      if (file == accountDataName::settingsFile)
        continue;
      // QFile::copy does not overwrite; a file already in the copy's folder logs an error and the
      // loop goes on.
      if (!QFile::copy(sourceFolder->filePath(file), copyFolder->filePath(file)))
        LOG_ERROR("Failed to copy " << sourceFolder->filePath(file).toStdString() << " to "
                                    << copyFolder->absolutePath().toStdString());
    }
  }
  refreshSoundscapes();
  return copyUuid;
}

QString AccountData::duplicateSoundscapeQml(const QString &uuid) {
  return uuid.isEmpty() ? QString() : duplicateSoundscape(uuid);
}

QString AccountData::duplicateSoundscapeForCalibrationQml(const QString &uuid) {
  if (uuid.isEmpty())
    return {};
  const QString copy = duplicateSoundscape(uuid);
  // The copy becomes the calibration soundscape only when duplication succeeded.
  if (!copy.isEmpty())
    SessionInfo().setCalibrationSoundscapeUuid(copy);
  return copy;
}

void AccountData::renameSoundscape(const QString &uuid, const QString &name) {
  if (uuid.isEmpty() || name.isEmpty())
    return;
  SoundscapeData *soundscape = findSoundscape(uuid);
  if (soundscape == nullptr || !soundscape->isValid())
    return;
  soundscape->setValue(SoundscapeDataKey::name, name);
  // A soundscape on the device also renames its filter, with an empty description.
  if (const std::optional<int> slot = slotOf(uuid))
    renameDeviceFilter(*slot, name, QString());
  if (uuid == activeSoundscapeUuid_) {
    // Emitted although the uuid is unchanged, so QML reads the new name.
    emit activeSoundscapeUuidChanged();
    refreshActiveSoundscape();
  }
}

void AccountData::deleteSoundscape(const QString &uuid) {
  if (uuid.isEmpty())
    return;
  // Cleared before the erase, which turns device filtering off through refreshActiveSoundscape.
  if (uuid == activeSoundscapeUuid_)
    changeActiveSoundscape(QString());
  const auto found = findRecord(soundscapes_, SoundscapeDataKey::uuid, uuid);
  if (found == soundscapes_.end())
    return;
  // The device filter and the slot link go before the folder, so no stale slot stays mapped.
  if (const std::optional<int> slot = slotOf(uuid)) {
    deleteDeviceFilter(*slot);
    soundscapeSlots_.erase(uuid);
  }
  if (found->isValid())
    found->folder().removeRecursively();
  soundscapes_.erase(found);
  refreshSoundscapes();
}

bool AccountData::exportActiveSoundscapeProject(const QUrl &destination) {
  // Only local-file URLs can be exported.
  if (activeSoundscapeUuid_.isEmpty() || !destination.isLocalFile())
    return false;
  const QFileInfo source = soundscapeProjectFile(activeSoundscapeUuid_);
  if (source.filePath().isEmpty() || !source.exists())
    return false;
  // Through a copy beside the target: a failed copy keeps the user's file.
  return replaceFileWithCopy(source.absoluteFilePath(), destination.toLocalFile());
}

// Measurement and design are destroyed before a new measurement is created. Only these two error
// types are caught; others reach the caller.
void AccountData::restartMeasurement() {
  try {
    brel::Measurement::instance()->destroy();
    brel::FilterDesign::instance()->destroy();
    brel::Measurement::instance()->createMeasurement();
  } catch (BrelResult::Code code) {
    notifyError(MessageId::Clear_measurements, code, AppControllerBase::Notification);
  } catch (DeviceError::Error code) {
    notifyError(MessageId::Clear_measurements, code, AppControllerBase::Notification);
  }
}

// ---- The room's device ------------------------------------------------------------------

void AccountData::zazadivToRoomDevice(const RoomData &room) {
  SessionInfo().setDeviceName(room.stringValue(RoomDataKey::deviceName));
  upnp::Device device;
  device.name = room.stringValue(RoomDataKey::deviceName);
  device.uniqueId = room.stringValue(RoomDataKey::deviceUPnPUuid);
  // KeepEmptyParts keeps "h:" as two parts with port 0. A text without exactly one colon, such as
  // "h", leaves the address empty.
  const QStringList address =
      room.stringValue(RoomDataKey::deviceIp).split(QLatin1Char(':'), Qt::KeepEmptyParts);
  if (address.size() == 2) {
    device.ipAddress = address.at(0);
    device.port = address.at(1).toInt();
  }
  // With no address, id or name there is nothing to look for, so activation fails.
  if (device.ipAddress.isEmpty() && device.uniqueId.isEmpty() && device.name.isEmpty()) {
    emit activateRoomResult(ActivateRoomStatus::failed);
    return;
  }
  connectingDevice_ = device;
  // Reset so foundADevice takes the first matching reply.
  foundDevice_ = upnp::Device();
  DeviceZazadivionHandlerSingleton *handler = DeviceZazadivionHandlerSingleton::instance();
  // Without a UPnP id, the stored address and name are used directly; otherwise every device is
  // searched for.
  if (device.uniqueId.isEmpty())
    handler->zazadivToDevice(this, connectingDevice_, true);
  else
    // Each device is reported as soon as it answers.
    handler->searchAllDevices(this, std::chrono::milliseconds(0));
}

void AccountData::foundADevice(const upnp::Device &device, bool addressWasTyped) {
  Q_UNUSED(addressWasTyped);
  // A non-empty address in foundDevice_ marks that a match was already taken; later replies are
  // ignored.
  if (!foundDevice_.ipAddress.isEmpty())
    return;
  const upnp::Device &wanted = connectingDevice_;
  // Any one of name, UPnP id or address with port matching is enough; empty fields never match.
  const bool matches = (!wanted.name.isEmpty() && wanted.name == device.name) ||
                       (!wanted.uniqueId.isEmpty() && wanted.uniqueId == device.uniqueId) ||
                       (!wanted.ipAddress.isEmpty() && wanted.ipAddress == device.ipAddress &&
                        wanted.port == device.port);
  if (!matches)
    return;
  foundDevice_ = device;
  DeviceZazadivionHandlerSingleton::instance()->zazadivToKnownDevice(this, device);
}

void AccountData::searchFinished(bool devicesFound) {
  Q_UNUSED(devicesFound);
  // No failure is reported when a device was found, or when the target had neither an address nor
  // an id.
  if (!foundDevice_.ipAddress.isEmpty() ||
      (connectingDevice_.ipAddress.isEmpty() && connectingDevice_.uniqueId.isEmpty()))
    return;
  if (hasAppControlBase())
    AppControlBase()->dispatchNotification(MessageId::Zazadivion_error,
                                           {{paramKey::errorCode, int(BrelResult::Timeout)}},
                                           AppControllerBase::Notification, -1, {});
  emit activateRoomResult(ActivateRoomStatus::failed);
}

void AccountData::connectionSucceeded() {
  RoomData *room = findRoom(connectingRoomUuid_);
  if (room == nullptr) {
    // The room went away while its device was being connected.
    emit activateRoomResult(ActivateRoomStatus::failed);
    return;
  }
  const QString roomDevice = room->stringValue(RoomDataKey::deviceUuid);
  const QString deviceId = SessionInfo().deviceId();
  // A room tied to another device id fails. An empty id accepts any device and binds to it below.
  if (!roomDevice.isEmpty() && roomDevice != deviceId) {
    emit activateRoomResult(ActivateRoomStatus::failed);
    return;
  }
  // The room is stamped with the connected device's current details.
  room->setValue(RoomDataKey::deviceConfig, SessionInfo().systemConfig());
  room->setValue(RoomDataKey::deviceUuid, deviceId);
  room->setValue(RoomDataKey::deviceName, SessionInfo().getDeviceName());
  // The address is stored only with a positive port, in the "address:port" form that
  // hasRoomForDevice compares.
  if (!foundDevice_.ipAddress.isEmpty() && foundDevice_.port > 0)
    room->setValue(RoomDataKey::deviceIp, addressText(foundDevice_));
  if (!foundDevice_.uniqueId.isEmpty())
    room->setValue(RoomDataKey::deviceUPnPUuid, foundDevice_.uniqueId);
  // Setting the active room loads its soundscapes and picks the active slot's one.
  setActiveRoomUuid(room->stringValue(RoomDataKey::uuid));
  emit activateRoomResult(ActivateRoomStatus::success);
}

void AccountData::connectionFailed() {
  setActiveRoomUuid(QString());
  emit activateRoomResult(ActivateRoomStatus::failed);
}

bool AccountData::hasRoomForDevice(const upnp::Device &device) const {
  // The maker's own devices are matched by name alone; others by UPnP id or "address:port" text.
  const bool ownDevice = device.manufacturer.startsWith(makerPrefix, Qt::CaseSensitive);
  return std::any_of(rooms_.begin(), rooms_.end(), [&](const RoomData &room) {
    if (ownDevice)
      return !device.name.isEmpty() && device.name == room.stringValue(RoomDataKey::deviceName);
    return (!device.uniqueId.isEmpty() &&
            device.uniqueId == room.stringValue(RoomDataKey::deviceUPnPUuid)) ||
           (!device.ipAddress.isEmpty() &&
            addressText(device) == room.stringValue(RoomDataKey::deviceIp));
  });
}

// ---- Filter slots -----------------------------------------------------------------------

std::optional<int> AccountData::slotOf(const QString &soundscapeUuid) const {
  const auto found = soundscapeSlots_.find(soundscapeUuid);
  return found == soundscapeSlots_.end() ? std::nullopt : std::optional<int>(found->second);
}

bool AccountData::isSoundscapeOnDevice(const QString &uuid) const {
  return slotOf(uuid).has_value();
}

std::optional<brel::FilterSlotInfo> AccountData::validSlotInfo(int slot) const {
  const brel::Device *device = brel::Device::instance();
  // Without a device every slot reads as an empty record without an error.
  if (slot < 0 || slot >= device->numFilterSlots())
    return std::nullopt;
  // A slot whose record has an error counts as unreadable.
  brel::FilterSlotInfo info = device->slotInfo(slot);
  if (info.error)
    return std::nullopt;
  return info;
}

void AccountData::updateSoundscapeSlot(const SoundscapeData &soundscape) {
  const QString uuid = soundscape.stringValue(SoundscapeDataKey::uuid);
  const QString filterUuid = soundscape.stringValue(SoundscapeDataKey::filterUuid);
  const brel::Device *device = brel::Device::instance();
  if (!filterUuid.isEmpty()) {
    // The first slot whose filter uuid matches is taken.
    for (int i = 0; i < device->numFilterSlots(); ++i) {
      if (device->slotInfo(i).uuid == filterUuid) {
        soundscapeSlots_[uuid] = i;
        return;
      }
    }
  }
  // Without a match, any old link is removed.
  soundscapeSlots_.erase(uuid);
}

void AccountData::importDeviceSoundscapes() {
  const brel::Device *device = brel::Device::instance();
  for (int i = 0; i < device->numFilterSlots(); ++i) {
    // Empty slots are skipped.
    if (!device->hasFilter(i))
      continue;
    const std::optional<brel::FilterSlotInfo> info = validSlotInfo(i);
    // Filters already linked to a soundscape are skipped, so reloading creates no duplicates.
    if (!info || findSoundscapeBy(SoundscapeDataKey::filterUuid, info->uuid) != nullptr)
      continue;
    // Not activated here: that would switch the device's filtering off before
    // the slot is recorded. The room's activation picks the active slot's one.
    SoundscapeData *created = createSoundscape(info->name, info->time, false);
    if (created == nullptr)
      continue;
    const QString uuid = created->stringValue(SoundscapeDataKey::uuid);
    // Linked after creation; the refresh at the end of loadSoundscapesFromActiveRoom shows the
    // slot.
    soundscapeSlots_[uuid] = i;
    created->setValue(SoundscapeDataKey::filterUuid, info->uuid);
  }
}

int AccountData::filterSlotForSoundscape(const QString &uuid) const {
  if (const std::optional<int> slot = slotOf(uuid))
    return *slot;
  // Without a stored slot, the device's first free slot is used, or -1 when none is free.
  return brel::Device::instance()->firstFreeFilterSlot().value_or(-1);
}

int AccountData::getCalibrationFilterSlot() const {
  return filterSlotForSoundscape(SessionInfo().getCalibrationSoundscapeUuid());
}

bool AccountData::soundscapeMatchesDevice(const SoundscapeData &soundscape) const {
  const QString configuration = soundscape.stringValue(SoundscapeDataKey::configuration);
  const int speakers = soundscape.stringValue(SoundscapeDataKey::numSpeakers).toInt();
  // A soundscape with neither stamp matches every device.
  if (configuration.isEmpty() && speakers == 0)
    return true;
  const brel::Device *device = brel::Device::instance();
  // For example, a soundscape stamped "X" with 5 speakers shows only while the device reports "X"
  // and 5 speakers.
  return configuration == device->configuration() && speakers == device->numSpeakers();
}

void AccountData::deviceActiveFilterChanged(bool external) {
  Q_UNUSED(external);
  brel::Device *device = brel::Device::instance();
  // A change to no active filter leaves the active soundscape as it is.
  if (!device->isFilterActive())
    return;
  const std::optional<brel::FilterSlotInfo> info = validSlotInfo(device->getActiveSlot());
  if (!info)
    return;
  const SoundscapeData *soundscape = findSoundscapeBy(SoundscapeDataKey::filterUuid, info->uuid);
  if (soundscape == nullptr || !soundscape->isValid())
    return;
  // changeActiveSoundscape rather than activateSoundscape, so the device is not switched again.
  changeActiveSoundscape(soundscape->stringValue(SoundscapeDataKey::uuid));
}

void AccountData::filterTransmissionCompleted(int filterSlot) {
  SessionInfoBase &session = SessionInfo();
  const QString uuid = session.getCalibrationSoundscapeUuid();
  // Acts only in homeview mode with a calibration soundscape whose folder exists.
  if (!session.isHomeviewModeActive() || uuid.isEmpty() || !soundscapeDir(uuid))
    return;
  SoundscapeData *soundscape = findSoundscape(uuid);
  if (soundscape == nullptr || !soundscape->isValid())
    return;
  // The slot is linked even when its record cannot be read.
  soundscapeSlots_[uuid] = filterSlot;
  const brel::Device *device = brel::Device::instance();
  if (const std::optional<brel::FilterSlotInfo> info = validSlotInfo(filterSlot)) {
    soundscape->setValue(SoundscapeDataKey::filterUuid, info->uuid);
    soundscape->setValue(SoundscapeDataKey::configuration, device->configuration());
    soundscape->setValue(SoundscapeDataKey::numSpeakers, QString::number(device->numSpeakers()));
    soundscape->setValue(SoundscapeDataKey::filterType,
                         QString::number(static_cast<int>(info->technology)));
  }
  using accountDataEnums::SoundscapeInputDataKey;
  // Each input takes the shelves of the group its channel belongs to.
  for (int input = 0; input < device->numInputs(); ++input) {
    const int group = session.groupForChannel(session.channelForInputIndex(input));
    soundscape->setInputValue(input, SoundscapeInputDataKey::bassShelf,
                              static_cast<float>(session.bassShelfForGroup(group)));
    soundscape->setInputValue(input, SoundscapeInputDataKey::trebleShelf,
                              static_cast<float>(session.trebleShelfForGroup(group)));
  }
  if (!saveFilterProjectOnTransmission_)
    return;
  // Writes the filter project, the curves and the data project copy for the calibration
  // soundscape.
  const int code = saveCalibrationSoundscapeState(accountDataName::filterProjectFile);
  if (code != 0)
    notifyError(MessageId::Save_project_error, code, AppControllerBase::Dialogue);
}

// ---- Device operations ------------------------------------------------------------------

namespace {

// Runs a device call; an engine error is shown as the message.
template <typename Call> void reportingDeviceErrors(MessageId::Id id, Call &&call) {
  try {
    // Only BrelResult::Code is caught; any other exception reaches the caller.
    call(*brel::Device::instance());
  } catch (BrelResult::Code code) {
    notifyError(id, code, AppControllerBase::Notification);
  }
}

} // namespace

void AccountData::activateDeviceSlot(int slot) {
  reportingDeviceErrors(MessageId::Activate_soundscape, [slot](brel::Device &device) {
    // The slot is set only when filtering is off or another slot is active.
    if (!device.isFilterActive() || device.getActiveSlot() != slot)
      device.setActiveSlot(slot);
  });
}

void AccountData::deactivateDeviceFiltering() {
  reportingDeviceErrors(MessageId::Tamsel_on_off,
                        [](brel::Device &device) { device.deactivateFiltering(); });
}

void AccountData::deleteDeviceFilter(int slot) {
  reportingDeviceErrors(MessageId::Failed_to_delete_filter, [slot](brel::Device &device) {
    // An empty slot is left alone.
    if (device.hasFilter(slot))
      device.deleteFilter(slot);
  });
}

void AccountData::renameDeviceFilter(int slot, const QString &name, const QString &description) {
  reportingDeviceErrors(MessageId::Failed_to_rename_filter, [&](brel::Device &device) {
    if (device.hasFilter(slot))
      device.setSlotInfo(slot, name, description);
  });
}

void AccountData::removeSoundscapeFromDevice(const QString &uuid) {
  SoundscapeData *soundscape = findSoundscape(uuid);
  const std::optional<int> slot = slotOf(uuid);
  if (soundscape == nullptr || !soundscape->isValid() || !slot)
    return;
  deleteDeviceFilter(*slot);
  // The link and filterUuid are both cleared, so the next load does not link the soundscape to the
  // slot again.
  soundscapeSlots_.erase(uuid);
  soundscape->setValue(SoundscapeDataKey::filterUuid, QString());
}
