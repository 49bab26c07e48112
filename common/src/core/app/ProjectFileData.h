#pragma once

#include "RecordingDevices.h"
#include "Version.h"
#include "core/records/PlotDataCache.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/VolumeControlInfo.h"
#include "wrappers/measurement/Measurement.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// A version of the three numbers alone.
inline version::Version versionOf(int32_t major, int32_t minor, int32_t patch) {
  version::Version v;
  v.major = major;
  v.minor = minor;
  v.patch = patch;
  return v;
}

// The format version every project is written in; older ones are read.
constexpr quint32 projectFormatVersion = 10;

// A decoded project file. Nothing in it has touched the running program yet.
struct ProjectFileData {
  QString name;
  QString sessionUuid;
  QString deviceUuid;
  QString appName;
  int32_t speakerCount = 0;
  QString model;
  QString manufacturer;
  std::shared_ptr<brel::SerialisedMeasurement> measurement;
  std::shared_ptr<brel::SerialisedFilterDesign> filterDesign;
  brel::FilterDesign::SavedData designState;
  brel::Measurement::SavedData measurementState;
  brel::SerialisableVolumeControlInfo volumeControlInfo;
  version::Version savedVersion = versionOf(2, 0, 0);
  std::optional<QString> deviceConfiguration;
  std::optional<RecordingDeviceSelection> recordingDevice;
  std::optional<SessionInfoBase::SessionState> sessionState;
  // Kept apart from the process-wide cache until the project is applied.
  std::optional<PlotDataCache> plotDataCache;
  // A code of the error code space: a record code, or the cloud's when a
  // sealed measurement cannot be opened.
  std::optional<int> error;
};

// Decodes a project stream; appDisplayName is this program's name as it
// writes it into projects. Counts and lengths are checked against the bytes
// left before anything is allocated; a damaged or truncated stream gives an
// error, never a partly filled project that looks whole.
ProjectFileData decodeProjectFile(QDataStream &stream, const QString &appDisplayName);

// True when the blob holds bytes the engine can be given.
inline bool holdsData(const std::shared_ptr<brel::SerialisedObject> &blob) {
  return blob && blob->data != nullptr && blob->size > 0;
}
