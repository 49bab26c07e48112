#include "AccountData.h"

#include "AccountDataNames.h"
#include "core/app/AppControlBase.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "util/FileUtils.h"
#include "wrappers/BrelFilterDesign.h"

#include <QUuid>

namespace {

// Folders of the tree are named by uuids; anything else (a path, "..") is
// refused before it can lead out of the tree.
bool isUuidText(const QString &text) {
  return !QUuid::fromString(text).isNull() &&
         text == QUuid::fromString(text).toString(QUuid::WithoutBraces);
}

// The named sub-folder, made when missing.
std::optional<QDir> madeSubFolder(QDir folder, const QString &name) {
  if (!folder.mkpath(name)) {
    LOG_ERROR(QStringLiteral("failed to create %1 directory in %2")
                  .arg(name, folder.absolutePath())
                  .toStdString());
    return std::nullopt;
  }
  if (!folder.cd(name))
    return std::nullopt;
  return folder;
}

} // namespace

AccountData *AccountData::instance() {
  static AccountData holder;
  return &holder;
}

AccountData::AccountData() = default;

AccountData::~AccountData() = default;

std::optional<QDir> AccountData::getActiveRoomDir() const {
  if (!accountFolder_)
    return std::nullopt;
  std::optional<QDir> rooms = madeSubFolder(*accountFolder_, accountDataName::roomsFolder);
  if (!rooms || !isUuidText(activeRoomUuid_) || !rooms->cd(activeRoomUuid_))
    return std::nullopt;
  return rooms;
}

std::optional<QDir> AccountData::getActiveRoomSoundscapesDir() const {
  const std::optional<QDir> room = getActiveRoomDir();
  if (!room)
    return std::nullopt;
  return madeSubFolder(*room, accountDataName::soundscapesFolder);
}

std::optional<QDir> AccountData::soundscapeDir(const QString &uuid) const {
  if (!isUuidText(uuid))
    return std::nullopt;
  std::optional<QDir> folder = getActiveRoomSoundscapesDir();
  if (!folder || !folder->cd(uuid))
    return std::nullopt;
  return folder;
}

QFileInfo AccountData::soundscapeFile(const QString &uuid, const QString &fileName) const {
  const std::optional<QDir> folder = soundscapeDir(uuid);
  return folder ? QFileInfo(folder->filePath(fileName)) : QFileInfo();
}

QFileInfo AccountData::soundscapeProjectFile(const QString &uuid) const {
  return soundscapeFile(uuid, accountDataName::dataProjectFile);
}

bool AccountData::isSoundscapeCalibrated(const QString &uuid) const {
  const std::optional<QDir> folder = soundscapeDir(uuid);
  return folder && folder->exists(accountDataName::filterProjectFile) &&
         folder->exists(accountDataName::plotDataFile);
}

std::optional<ResponseData> AccountData::activeResponseData() const {
  const std::optional<QDir> folder = soundscapeDir(activeSoundscapeUuid_);
  if (!folder)
    return std::nullopt;
  ResponseData data(QFileInfo(folder->filePath(accountDataName::plotDataFile)));
  if (!data.hasCurves())
    return std::nullopt;
  return data;
}

void AccountData::writeSoundscapeState(const QDir &soundscapeFolder) {
  brel::FilterDesign *design = brel::FilterDesign::instance();
  if (!design->isInitialised() || design->isSuspended())
    design->resumeIfSuspended();

  ResponseData response;
  response.correctionTechnology = SessionInfo().getSelectedCorrection();
  for (int k = 0; k < accountDataEnums::keyCount<ResponseData::Key>(); ++k) {
    const auto key = static_cast<ResponseData::Key>(k);
    response.setCurves(key, response.computeCurves(key));
  }
  response.save(QFileInfo(soundscapeFolder.filePath(accountDataName::plotDataFile)));

  GroupData groups;
  const int channels = static_cast<int>(SessionInfo().getChannels().size());
  for (int c = 0; c < channels; ++c)
    groups.groups.append(SessionInfo().groupForChannel(c));
  groups.save(QFileInfo(soundscapeFolder.filePath(accountDataName::groupDataFile)));
}

int AccountData::saveCalibrationSoundscapeFilterProject() {
  return saveCalibrationSoundscapeState(accountDataName::filterProjectFile);
}

bool AccountData::isSoundscapeOnDevice(const QString &uuid) const {
  return soundscapeSlots_.count(uuid) != 0;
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
  const int result = AppControlBase()->saveState(folder->filePath(fileName), uuid, false);
  int designError = 0;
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
    if (result == 0 && designError == 0 && QFileInfo::exists(filterProject) &&
        !replaceFileWithCopy(filterProject, dataProject))
      LOG_ERROR("Failed to copy " << filterProject.toStdString() << " to "
                                  << dataProject.toStdString());
  }
  refreshSoundscapes();
  // The project writer's failure comes first: the project itself is missing.
  return result != 0 ? result : designError;
}

void AccountData::refreshRooms() {
  emit roomsChanged();
}

void AccountData::refreshSoundscapes() {
  emit soundscapesChanged();
}

void AccountData::soundscapeInputsChanged(const SoundscapeData &soundscape) {
  if (activeSoundscapeUuid_.isEmpty() ||
      soundscape.stringValue(accountDataEnums::SoundscapeDataKey::uuid) != activeSoundscapeUuid_)
    return;
  activeSoundscapeInputData_ = soundscape.inputDataJson().toVariantMap();
  emit activeSoundscapeInputDataChanged();
}
