#pragma once

#include "AccountRecords.h"
#include "SoundscapeFiles.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceZazadivionHandler.h"
#include "wrappers/lan/UPnPHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

// The rooms and soundscapes of the signed-in account, kept as a folder tree
// under the users folder: HOME/Tamsel/users/SESSION/rooms/ROOM/soundscapes/SOUNDSCAPE.
// It also connects the active room's device and keeps track of which
// soundscape sits in which of the device's filter slots. One process-wide
// object on the GUI thread, shown to QML as the singleton "Account".
class AccountData : public QObject, public ZazadivionListener {
  Q_OBJECT
  Q_PROPERTY(QVariantList rooms READ roomList NOTIFY roomsChanged)
  Q_PROPERTY(int maximumSoundscapeCount READ maximumSoundscapeCount NOTIFY roomsChanged)
  Q_PROPERTY(QString connectingRoomUuid READ connectingRoomUuid NOTIFY connectingRoomUuidChanged)
  Q_PROPERTY(QVariant activeRoom READ activeRoom NOTIFY activeRoomChanged)
  Q_PROPERTY(QString activeRoomUuid READ activeRoomUuid NOTIFY activeRoomUuidChanged)
  Q_PROPERTY(bool activeRoomHasFreeSoundscapeSlot READ activeRoomHasFreeSoundscapeSlot NOTIFY
                 soundscapesChanged)
  Q_PROPERTY(QVariantList soundscapes READ soundscapeList NOTIFY soundscapesChanged)
  Q_PROPERTY(QVariantMap soundscapeMap READ soundscapeMap NOTIFY soundscapesChanged)
  Q_PROPERTY(QVariant activeSoundscape READ activeSoundscape NOTIFY activeSoundscapeChanged)
  Q_PROPERTY(
      QString activeSoundscapeUuid READ activeSoundscapeUuid NOTIFY activeSoundscapeUuidChanged)
  Q_PROPERTY(QVariantList activeSoundscapeGroups READ activeSoundscapeGroups NOTIFY
                 activeSoundscapeGroupsChanged)
  Q_PROPERTY(QVariantMap activeSoundscapeInputData READ activeSoundscapeInputData NOTIFY
                 activeSoundscapeInputDataChanged)
  Q_PROPERTY(QUrl defaultExportFolder READ defaultExportFolder CONSTANT)
  Q_PROPERTY(QUrl logDirectory READ logDirectory CONSTANT)

public:
  static AccountData *instance();
  // The QML singleton's provider; the engine never owns the object.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
  ~AccountData() override;

  QVariantList roomList() const { return roomList_; }
  int maximumSoundscapeCount() const;
  QString connectingRoomUuid() const { return connectingRoomUuid_; }
  QVariant activeRoom() const { return activeRoom_; }
  QString activeRoomUuid() const { return activeRoomUuid_; }
  bool activeRoomHasFreeSoundscapeSlot() const;
  QVariantList soundscapeList() const { return soundscapeList_; }
  QVariantMap soundscapeMap() const { return soundscapeMap_; }
  QVariant activeSoundscape() const { return activeSoundscape_; }
  QString activeSoundscapeUuid() const { return activeSoundscapeUuid_; }
  QVariantList activeSoundscapeGroups() const { return activeSoundscapeGroups_; }
  QVariantMap activeSoundscapeInputData() const { return activeSoundscapeInputData_; }
  QUrl defaultExportFolder() const;
  QUrl logDirectory() const;

  // The active room's folder; none without an account folder or an active
  // room, or when "rooms" cannot be made.
  std::optional<QDir> getActiveRoomDir() const;
  // The active room's "soundscapes" folder, made when missing.
  std::optional<QDir> getActiveRoomSoundscapesDir() const;

  // A soundscape's folder in the active room; none for an empty or malformed
  // uuid or a folder that does not exist.
  std::optional<QDir> soundscapeDir(const QString &uuid) const;
  // The file in the soundscape's folder; an empty QFileInfo without a folder.
  QFileInfo soundscapeFile(const QString &uuid, const QString &fileName) const;
  QFileInfo soundscapeProjectFile(const QString &uuid) const;
  // Both the filter project and the plot data of the soundscape exist.
  bool isSoundscapeCalibrated(const QString &uuid) const;
  // The active soundscape's plot data; none when nothing was stored.
  std::optional<ResponseData> activeResponseData() const;

  // Writes plotdata.json and groupdata.json of the design and the session
  // into the folder, resuming a suspended design first. Throws the design's
  // BrelResult::Code or FilterDesignError::Code, leaving the files as they were.
  void writeSoundscapeState(const QDir &soundscapeFolder);

  int saveCalibrationSoundscapeDataProject();

  // A new room in the account, neither active nor connected; null when its
  // folder cannot be made.
  RoomData *createRoom(const QString &name);
  // A new soundscape of the active room fitted to the connected device; null
  // when there is no active room or its folder cannot be made.
  SoundscapeData *createSoundscape(const QString &name, std::optional<QDateTime> creationTime,
                                   bool activate);
  // A copy named "<name> - copy" with the source's files except its
  // settings; the new uuid, empty when the copy could not be made.
  QString duplicateSoundscape(const QString &uuid);
  void deleteRoom(const QString &uuid);
  void deleteSoundscape(const QString &uuid);

  // The pointers are valid until the next change of the rooms or soundscapes.
  RoomData *findRoom(const QString &uuid);
  SoundscapeData *findSoundscape(const QString &uuid);
  SoundscapeData *findSoundscapeBy(accountDataEnums::SoundscapeDataKey key, const QString &value);

  // Makes the soundscape with this value the active one, first switching the
  // device to its filter slot when it has one.
  void activateSoundscape(accountDataEnums::SoundscapeDataKey key, const QString &value);
  // Activates the room remembered from the last run.
  void activateStoredRoom();
  // Starts a new measurement; engine errors are shown to the user.
  void restartMeasurement();

  // Some room of the account belongs to this device.
  bool hasRoomForDevice(const upnp::Device &device) const;
  void setSaveFilterProjectOnTransmission(bool save) { saveFilterProjectOnTransmission_ = save; }
  // The soundscape is recorded as stored in one of the device's filter slots.
  bool isSoundscapeOnDevice(const QString &uuid) const;
  // The slot the soundscape occupies, else the first free one, else -1.
  int filterSlotForSoundscape(const QString &uuid) const;
  // Erases the soundscape's filter slot and forgets its filter.
  void removeSoundscapeFromDevice(const QString &uuid);

  // ZazadivionListener: the outcome of the room device's search and connection.
  void foundADevice(const upnp::Device &device, bool addressWasTyped) override;
  void connectionSucceeded() override;
  void connectionFailed() override;
  void searchFailed() override {}
  void searchStarted() override {}
  void searchFinished(bool devicesFound) override;

signals:
  void roomsChanged();
  void connectingRoomUuidChanged();
  void activeRoomChanged();
  void activeRoomUuidChanged();
  void soundscapesChanged();
  void activeSoundscapeChanged();
  void activeSoundscapeUuidChanged();
  void activateRoomResult(accountDataEnums::ActivateRoomStatus result);
  void activeSoundscapeGroupsChanged();
  void activeSoundscapeInputDataChanged();

private slots:
  // Switches to the account folder of the cloud session's uuid and reads its rooms.
  void updateSessionData();
  int saveCalibrationSoundscapeFilterProject();
  // Saves the project of the session's calibration soundscape under the file
  // name in its folder; returns 0 or an error code.
  int saveCalibrationSoundscapeState(const QString &fileName);
  // Records a filter written into a device slot in the calibration soundscape.
  void filterTransmissionCompleted(int filterSlot);
  // The device's active filter changed: its soundscape becomes the active one.
  void deviceActiveFilterChanged(bool external);

public:
  Q_INVOKABLE QVariantMap getRoomData(const QString &uuid);
  // Disconnects the device and connects the room's; the outcome arrives as
  // activateRoomResult.
  Q_INVOKABLE void activateRoom(const QString &uuid);
  Q_INVOKABLE void renameRoom(const QString &uuid, const QString &name);
  // The slot an export of the session's calibration soundscape writes to; -1 when none.
  Q_INVOKABLE int getCalibrationFilterSlot() const;
  // An empty name draws a random one; the soundscape becomes active.
  Q_INVOKABLE QString createSoundscapeFromQml(const QString &name);
  Q_INVOKABLE QString duplicateSoundscapeQml(const QString &uuid);
  // The copy becomes the session's calibration soundscape.
  Q_INVOKABLE QString duplicateSoundscapeForCalibrationQml(const QString &uuid);
  Q_INVOKABLE void renameSoundscape(const QString &uuid, const QString &name);
  Q_INVOKABLE void activateSoundscape(const QString &uuid);
  // Copies the active soundscape's data project to the local file.
  Q_INVOKABLE bool exportActiveSoundscapeProject(const QUrl &destination);

private:
  friend struct AccountDataTestAccess;
  friend class RoomData;
  friend class SoundscapeData;

  AccountData();

  // Reads the rooms of the account folder named by the session uuid.
  void switchAccount(const QString &sessionUuid);
  void setActiveRoomUuid(const QString &uuid);
  // Publishes another active soundscape; nothing when it is the active one.
  void changeActiveSoundscape(const QString &uuid);
  void loadSoundscapesFromActiveRoom();
  void refreshRooms();
  void refreshSoundscapes();
  void refreshActiveSoundscape();
  void refreshActiveSoundscapeGroups();
  void refreshActiveSoundscapeInputData();
  // A soundscape's per-input values changed; the active one republishes them.
  void soundscapeInputsChanged(const SoundscapeData &soundscape);

  QVariantMap roomToVariantMap(const RoomData *room) const;
  QVariantMap soundscapeToVariantMap(const SoundscapeData *soundscape) const;

  void zazadivToRoomDevice(const RoomData &room);
  void updateSoundscapeSlot(const SoundscapeData &soundscape);
  void importDeviceSoundscapes();
  bool soundscapeMatchesDevice(const SoundscapeData &soundscape) const;
  std::optional<int> slotOf(const QString &soundscapeUuid) const;
  // The device's record of the slot, when it could be read.
  std::optional<brel::FilterSlotInfo> validSlotInfo(int slot) const;
  void activateDeviceSlot(int slot);
  void deactivateDeviceFiltering();
  void deleteDeviceFilter(int slot);
  void renameDeviceFilter(int slot, const QString &name, const QString &description);

  QString connectingRoomUuid_;
  QString activeRoomUuid_;
  QString activeSoundscapeUuid_;
  bool saveFilterProjectOnTransmission_ = true;
  // HOME/Tamsel/users/SESSION; unset until a session uuid arrives.
  std::optional<QDir> accountFolder_;
  std::vector<RoomData> rooms_;
  QVariantMap activeRoom_;
  QVariantList roomList_;
  std::vector<SoundscapeData> soundscapes_;
  QVariantMap activeSoundscape_;
  QVariantMap activeSoundscapeInputData_;
  QVariantList soundscapeList_;
  QVariantMap soundscapeMap_;
  // Soundscapes of the active room stored in a filter slot of the device: uuid -> slot.
  std::map<QString, int> soundscapeSlots_;
  upnp::Device connectingDevice_;
  upnp::Device foundDevice_;
  QVariantList activeSoundscapeGroups_;
};
