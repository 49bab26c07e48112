#pragma once

// What account tests reach inside the account model, and fresh uuids.

#include "core/account/AccountData.h"

#include <QDir>
#include <QString>
#include <QUuid>

#include <cstddef>

// Sets what the account model takes from the cloud session and the room
// activation, which are not part of the files.
struct AccountDataTestAccess {
  // The connection targets are private; tests call them here.
  static void updateSessionData() { AccountData::instance()->updateSessionData(); }
  static int saveCalibrationSoundscapeFilterProject() {
    return AccountData::instance()->saveCalibrationSoundscapeFilterProject();
  }
  static int saveCalibrationSoundscapeState(const QString &fileName) {
    return AccountData::instance()->saveCalibrationSoundscapeState(fileName);
  }
  static void setAccountFolder(const QDir &folder) {
    AccountData::instance()->accountFolder_ = folder;
  }
  static void clearAccountFolder() { AccountData::instance()->accountFolder_.reset(); }
  static void setActiveRoomUuid(const QString &uuid) {
    AccountData::instance()->activeRoomUuid_ = uuid;
  }
  static void setActiveSoundscapeUuid(const QString &uuid) {
    AccountData::instance()->activeSoundscapeUuid_ = uuid;
  }
  // The account of this session uuid, as a session change switches to it.
  static void switchAccount(const QString &sessionUuid) {
    AccountData::instance()->switchAccount(sessionUuid);
  }
  // Opens the room as a successful connection to its device does.
  static void openRoom(const QString &uuid) { AccountData::instance()->setActiveRoomUuid(uuid); }
  static size_t soundscapeCount() { return AccountData::instance()->soundscapes_.size(); }
};

namespace tamsel::test {

inline QString newUuid() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace tamsel::test
