/*
 * Tests how the account model finds the active room's folders and soundscape files, makes missing
 * ones on demand, and saves the calibration soundscape's data project. Each test builds on
 * AccountFixture, which provides accountFolder, an active room with roomUuid, a captured log and a
 * fake controller that records project writes. AccountDataTestAccess sets the active room, the
 * active soundscape or the account folder directly, so each lookup can be probed without a full
 * room activation. A uuid that names no folder gives an empty optional or an empty QFileInfo, not
 * a path. A folder that cannot be made is logged at error level together with its parent's
 * absolute path.
 */
#include "AccountTestSupport.h"

#include "core/libraries/ErrorCodes.h"

using namespace tamsel::test;
using namespace accountDataEnums;

namespace {

using AccountFoldersTest = AccountFixture;

TEST_F(AccountFoldersTest, ActiveRoomFoldersAreFoundAndTheirMissingFoldersMade) {
  QDir rooms(accountFolder.filePath(QStringLiteral("rooms")));
  // Deleting rooms first shows that the lookup below makes it again, even though no room is
  // active.
  ASSERT_TRUE(rooms.removeRecursively());
  // An empty active uuid means no active room. getActiveRoomDir still makes the rooms folder
  // before it returns nullopt, which the next check depends on.
  AccountDataTestAccess::setActiveRoomUuid(QString());
  EXPECT_FALSE(account().getActiveRoomDir());
  EXPECT_TRUE(rooms.exists()) << "rooms is made even without an active room";

  // other is written straight to disk with no creation time and is not made through createRoom, so
  // only the uuid set on the next line ties it to the model.
  const RoomData other(rooms, std::nullopt);
  AccountDataTestAccess::setActiveRoomUuid(other.stringValue(RoomDataKey::uuid));
  // With soundscapes removed, the getActiveRoomSoundscapesDir call below has to make the folder
  // again, not just find it.
  ASSERT_TRUE(QDir(other.folder().filePath(QStringLiteral("soundscapes"))).removeRecursively());
  const std::optional<QDir> roomDir = account().getActiveRoomDir();
  ASSERT_TRUE(roomDir);
  EXPECT_EQ(roomDir->absolutePath(), other.folder().absolutePath());
  const std::optional<QDir> soundscapes = account().getActiveRoomSoundscapesDir();
  ASSERT_TRUE(soundscapes);
  EXPECT_EQ(soundscapes->absolutePath(), other.folder().filePath(QStringLiteral("soundscapes")));
  // Checking exists() shows the subfolder was really made, not only that its path was built.
  EXPECT_TRUE(soundscapes->exists());

  // A room whose folder is gone, or a uuid that is no folder name, has none.
  for (const QString &uuid :
       {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral(".."),
        QStringLiteral("../rooms"), QUuid::createUuid().toString()}) {
    // The cases are a well-formed uuid with no folder, ".." and "../rooms", which would reach the
    // rooms or account folder if joined as paths, and a braced uuid, which is not in the
    // brace-free form used for folder names.
    AccountDataTestAccess::setActiveRoomUuid(uuid);
    EXPECT_FALSE(account().getActiveRoomDir()) << uuid.toStdString();
    EXPECT_FALSE(account().getActiveRoomSoundscapesDir()) << uuid.toStdString();
  }
  // None of these lookups may try to make a folder and fail, so the log must have no "failed to
  // create" line.
  EXPECT_TRUE(log.containing("failed to create").empty());
}

TEST_F(AccountFoldersTest, BeforeASessionUuidArrivesThereAreNoRoomFolders) {
  // Clearing the account folder stands for the time before a session uuid is known. Lookups must
  // fail and must not fall back to paths relative to the working directory.
  AccountDataTestAccess::clearAccountFolder();
  // The working directory is captured so the test can check that no relative "rooms" folder
  // appears in it.
  const QDir working = QDir::current();
  EXPECT_FALSE(account().getActiveRoomDir());
  EXPECT_FALSE(account().getActiveRoomSoundscapesDir());
  EXPECT_FALSE(working.exists(QStringLiteral("rooms")));
}

TEST_F(AccountFoldersTest, FoldersThatCannotBeMadeAreLoggedWithTheirParent) {
  QDir rooms(accountFolder.filePath(QStringLiteral("rooms")));
  // room is the fixture's active room. Its soundscapes folder is replaced by a plain file so that
  // mkpath cannot make it.
  const QString soundscapes = room->folder().filePath(QStringLiteral("soundscapes"));
  ASSERT_TRUE(QDir(soundscapes).removeRecursively());
  // With the file in the way, both the active soundscapes lookup and soundscapeDir for any uuid
  // give nothing.
  writeFile(soundscapes, "in the way");
  EXPECT_FALSE(account().getActiveRoomSoundscapesDir());
  EXPECT_FALSE(account().soundscapeDir(QUuid::createUuid().toString(QUuid::WithoutBraces)));

  ASSERT_TRUE(rooms.removeRecursively());
  // A plain file at the rooms path blocks the rooms folder in the same way.
  writeFile(rooms.absolutePath(), "in the way");
  EXPECT_FALSE(account().getActiveRoomDir());

  // Two lookups reach the blocked soundscapes folder, so its message may be logged more than once
  // and only the first line is checked. The rooms message must appear exactly once.
  const auto soundscapesLine = log.containing("failed to create soundscapes directory in");
  ASSERT_FALSE(soundscapesLine.empty());
  EXPECT_EQ(
      soundscapesLine[0].message,
      ("failed to create soundscapes directory in " + room->folder().absolutePath()).toStdString());
  // The failure is logged at ERROR level, not as a warning.
  EXPECT_EQ(soundscapesLine[0].level, tamsel::log::ERROR);
  const auto roomsLine = log.containing("failed to create rooms directory in");
  ASSERT_EQ(roomsLine.size(), 1u);
  EXPECT_EQ(roomsLine[0].message,
            ("failed to create rooms directory in " + accountFolder.absolutePath()).toStdString());
}

TEST_F(AccountFoldersTest, SoundscapeFilesAreFoundInTheActiveRoom) {
  // newSoundscape makes a soundscape folder with a settings file inside the fixture's active room.
  const SoundscapeData soundscape = newSoundscape();
  const QString uuid = soundscape.stringValue(SoundscapeDataKey::uuid);
  const QDir folder = soundscape.folder();

  ASSERT_TRUE(account().soundscapeDir(uuid));
  EXPECT_EQ(account().soundscapeDir(uuid)->absolutePath(), folder.absolutePath());
  // The project file is always data.kestroproject. soundscapeFile joins any given name onto the
  // same folder.
  EXPECT_EQ(account().soundscapeProjectFile(uuid).absoluteFilePath(),
            folder.filePath(QStringLiteral("data.kestroproject")));
  EXPECT_EQ(account().soundscapeFile(uuid, QStringLiteral("groupdata.json")).absoluteFilePath(),
            folder.filePath(QStringLiteral("groupdata.json")));

  // The unknown values are empty, a path escape, the room's own uuid (a real folder, but not a
  // soundscape), an unused uuid, and the real uuid in upper case, so the match is case-sensitive.
  // Each must give no folder and a QFileInfo with an empty path.
  for (const QString &unknown :
       {QString(), QStringLiteral("../.."), roomUuid,
        QUuid::createUuid().toString(QUuid::WithoutBraces), uuid.toUpper()}) {
    EXPECT_FALSE(account().soundscapeDir(unknown)) << unknown.toStdString();
    const QFileInfo none = account().soundscapeProjectFile(unknown);
    EXPECT_TRUE(none.filePath().isEmpty()) << unknown.toStdString();
    EXPECT_FALSE(none.exists());
  }

  // Calibrated once both the filter project and the plot data exist.
  EXPECT_FALSE(account().isSoundscapeCalibrated(uuid));
  // The filter project alone is not enough for calibration.
  writeFile(folder.filePath(QStringLiteral("filter.kestroproject")), "p");
  EXPECT_FALSE(account().isSoundscapeCalibrated(uuid));
  // Adding the plot data completes the pair, and only then does the soundscape count as
  // calibrated.
  writeFile(folder.filePath(QStringLiteral("plotdata.json")), "{}");
  EXPECT_TRUE(account().isSoundscapeCalibrated(uuid));
  // With no active room, the same files on disk no longer count, because lookups are made only
  // within the active room.
  AccountDataTestAccess::setActiveRoomUuid(QString());
  EXPECT_FALSE(account().isSoundscapeCalibrated(uuid)) << "only the active room's soundscapes";
}

TEST_F(AccountFoldersTest, ActiveResponseDataIsThePlotDataOfTheActiveSoundscape) {
  const SoundscapeData soundscape = newSoundscape();
  const QString plotFile = soundscape.folder().filePath(QStringLiteral("plotdata.json"));
  // Before any soundscape is active there is nothing to read.
  EXPECT_FALSE(account().activeResponseData()) << "no active soundscape";

  // The active soundscape is set directly, so its plot file is the one read below.
  AccountDataTestAccess::setActiveSoundscapeUuid(soundscape.stringValue(SoundscapeDataKey::uuid));
  EXPECT_FALSE(account().activeResponseData()) << "no file";
  // A plot file with correctionTechnology but no veltra object is rejected as a whole.
  writeJson(plotFile, {{QStringLiteral("correctionTechnology"), 4}});
  EXPECT_FALSE(account().activeResponseData()) << "no curve list";

  writeJson(plotFile, {{QStringLiteral("correctionTechnology"), 4},
                       {QStringLiteral("veltra"), QJsonObject()}});
  // With both keys present, the result carries the correctionTechnology value 4 from the file.
  const std::optional<ResponseData> data = account().activeResponseData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->correctionTechnology, 4);
}

// Saving the calibration soundscape's project.

TEST_F(AccountFoldersTest, ProjectSaveWithoutTheCalibrationSoundscapeFolderWritesNothing) {
  // The spy shows that a save that writes nothing also triggers no soundscape refresh.
  QSignalSpy refreshed(&account(), &AccountData::soundscapesChanged);
  // An empty calibration uuid and a uuid with no folder both return 500001 before the controller
  // is called.
  SessionInfo().setCalibrationSoundscapeUuid(QString());
  EXPECT_EQ(account().saveCalibrationSoundscapeDataProject(), 500001);
  SessionInfo().setCalibrationSoundscapeUuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
  EXPECT_EQ(account().saveCalibrationSoundscapeDataProject(), 500001);
  EXPECT_TRUE(controller->calls.empty());
  EXPECT_EQ(refreshed.count(), 0);
}

TEST_F(AccountFoldersTest, DataProjectSaveWritesOnlyTheProjectAndReturnsTheWritersCode) {
  const SoundscapeData soundscape = newSoundscape();
  const QString uuid = soundscape.stringValue(SoundscapeDataKey::uuid);
  const QDir folder = soundscape.folder();
  writeFile(folder.filePath(QStringLiteral("filter.kestroproject")), "filter");
  // The calibration uuid points at this soundscape, so the save targets its folder.
  SessionInfo().setCalibrationSoundscapeUuid(uuid);
  QSignalSpy refreshed(&account(), &AccountData::soundscapesChanged);

  // In two rounds the fake controller reports 0 and then WriteFailed. The save must return that
  // code unchanged each time.
  for (const int code : {0, int(SerialisationError::WriteFailed)}) {
    controller->result = code;
    controller->content = "project " + QByteArray::number(code);
    EXPECT_EQ(account().saveCalibrationSoundscapeDataProject(), code);
    ASSERT_FALSE(controller->calls.empty());
    EXPECT_EQ(controller->calls.back().path, folder.filePath(QStringLiteral("data.kestroproject")));
    EXPECT_EQ(controller->calls.back().name, uuid);
    // The project is written with markSaved false and named by the soundscape's uuid.
    EXPECT_FALSE(controller->calls.back().markSaved);
  }
  // soundscapesChanged fires once per save, both for success and for the failure code.
  EXPECT_EQ(refreshed.count(), 2);
  // The file holds the second round's bytes. The filter project stays as it was, and no plot or
  // group files are made.
  EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("data.kestroproject"))),
            QByteArray("project 500001"));
  EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("filter.kestroproject"))),
            QByteArray("filter"));
  EXPECT_FALSE(folder.exists(QStringLiteral("plotdata.json")));
  EXPECT_FALSE(folder.exists(QStringLiteral("groupdata.json")));
}

// saveCalibrationSoundscapeState takes a file name. Empty, "..", a relative escape and an absolute
// path are all refused with 500001, and no controller call is made.
TEST_F(AccountFoldersTest, ProjectFileNameCannotLeaveTheSoundscapeFolder) {
  const SoundscapeData soundscape = newSoundscape();
  SessionInfo().setCalibrationSoundscapeUuid(soundscape.stringValue(SoundscapeDataKey::uuid));
  for (const QString &name :
       {QString(), QStringLiteral(".."), QStringLiteral("../data.kestroproject"),
        QStringLiteral("/tmp/data.kestroproject")})
    EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeState(name), 500001)
        << name.toStdString();
  EXPECT_TRUE(controller->calls.empty());
}

} // namespace
