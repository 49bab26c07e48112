#pragma once

#include "AccountRecords.h"
#include "SoundscapeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>

// The rooms and soundscapes of the signed-in account, kept as a folder tree
// under the users folder: HOME/Tamsel/users/SESSION/rooms/ROOM/soundscapes/SOUNDSCAPE.
// One process-wide object on the GUI thread.
class AccountData : public QObject {
  Q_OBJECT
public:
  static AccountData *instance();
  ~AccountData() override;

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

  QString activeSoundscapeUuid() const { return activeSoundscapeUuid_; }
  QVariantMap activeSoundscapeInputData() const { return activeSoundscapeInputData_; }
  // The soundscape is recorded as stored in one of the device's filter slots.
  bool isSoundscapeOnDevice(const QString &uuid) const;

public slots:
  int saveCalibrationSoundscapeFilterProject();
  // Saves the project of the session's calibration soundscape under the file
  // name in its folder; returns 0 or an error code.
  int saveCalibrationSoundscapeState(const QString &fileName);

signals:
  void roomsChanged();
  void soundscapesChanged();
  void activeSoundscapeInputDataChanged();

private:
  friend struct AccountDataTestAccess;
  friend class RoomData;
  friend class SoundscapeData;

  AccountData();

  void refreshRooms();
  void refreshSoundscapes();
  // A soundscape's per-input values changed; the active one republishes them.
  void soundscapeInputsChanged(const SoundscapeData &soundscape);

  QString activeRoomUuid_;
  QString activeSoundscapeUuid_;
  // HOME/Tamsel/users/SESSION; unset until a session uuid arrives.
  std::optional<QDir> accountFolder_;
  QVariantMap activeSoundscapeInputData_;
  // Soundscapes of the active room stored in a filter slot of the device: uuid -> slot.
  std::map<QString, int> soundscapeSlots_;
};
