#pragma once

#include "AccountAccess.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "core/account/AccountData.h"
#include "core/account/AccountDataNames.h"
#include "core/session/SessionInfoBase.h"
#include "fakes/FakeWrappers.h"
#include "fakes/RecordingController.h"
#include "util/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace tamsel::test {

inline AccountData &account() {
  return *AccountData::instance();
}

// A controller whose project writer writes a marker file and answers the
// code the test chooses.
class ProjectWritingController : public RecordingController {
public:
  struct Call {
    QString path;
    QString name;
    bool markSaved;
  };

  int saveState(const QString &path, const QString &name, bool markSaved) override {
    calls.push_back({path, name, markSaved});
    if (!content.isEmpty()) {
      QFile file(path);
      if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    }
    return result;
  }

  std::vector<Call> calls;
  QByteArray content = "project";
  int result = 0;
};

inline QJsonObject jsonFile(const QString &path) {
  return QJsonDocument::fromJson(fileBytes(path)).object();
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

inline void writeJson(const QString &path, const QJsonObject &object) {
  writeFile(path, QJsonDocument(object).toJson());
}

// A signed-in session's account folder in the temporary home, with a
// controller whose project writer the test steers.
class SignedInFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ensureApplication();
    tamsel::log::setLevel(tamsel::log::INFO);
    controller = new ProjectWritingController;
    setAppControlBase(controller);
    sessionUuid = newUuid();
    accountFolder = QDir(usersDir().filePath(sessionUuid));
  }
  // The device, the account's folder and its active room and soundscape are
  // process-wide: the next case starts without them.
  void TearDown() override {
    brel::DeviceTestAccess::disconnect();
    AccountDataTestAccess::setActiveSoundscapeUuid(QString());
    AccountDataTestAccess::setActiveRoomUuid(QString());
    AccountDataTestAccess::clearAccountFolder();
    releaseAppControlBase();
  }

  ProjectWritingController *controller = nullptr;
  LogCapture log;
  QString sessionUuid;
  QDir accountFolder;
};

// An account with one active room in the temporary home, as a signed-in
// session with an opened room leaves it.
class AccountFixture : public SignedInFixture {
protected:
  void SetUp() override {
    SignedInFixture::SetUp();
    ASSERT_TRUE(accountFolder.mkpath(accountDataName::roomsFolder));
    AccountDataTestAccess::setAccountFolder(accountFolder);
    room.emplace(QDir(accountFolder.filePath(accountDataName::roomsFolder)), std::nullopt);
    ASSERT_TRUE(room->isValid());
    roomUuid = room->stringValue(accountDataEnums::RoomDataKey::uuid);
    AccountDataTestAccess::setActiveRoomUuid(roomUuid);
  }
  QDir soundscapesFolder() const {
    return QDir(room->folder().filePath(accountDataName::soundscapesFolder));
  }

  SoundscapeData newSoundscape() {
    SoundscapeData soundscape(soundscapesFolder(), std::nullopt);
    EXPECT_TRUE(soundscape.isValid());
    return soundscape;
  }

  std::optional<RoomData> room;
  QString roomUuid;
};

} // namespace tamsel::test
