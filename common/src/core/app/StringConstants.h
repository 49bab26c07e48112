#pragma once

#include <QString>

// Settings keys and the keys of the parameter maps passed with dialogue and
// notification identifiers. Spelled once here; callers never repeat them.
namespace settingsKey {
inline const QString activeRoomUuid = QStringLiteral("activeRoomUuid");
inline const QString atomicRed = QStringLiteral("atomicRed");
inline const QString atomicGreen = QStringLiteral("atomicGreen");
inline const QString atomicBlue = QStringLiteral("atomicBlue");
inline const QString caliFiles = QStringLiteral("caliFiles");
inline const QString calibrationFileFolderPath = QStringLiteral("calibrationFileFolderPath");
inline const QString email = QStringLiteral("email");
inline const QString exclusiveModeNoteShown = QStringLiteral("exclusiveModeNoteShown");
inline const QString fontSize = QStringLiteral("fontSize");
inline const QString helpTextFlag = QStringLiteral("helpTextFlag");
// Followed by a message id: true hides that notification for good.
inline const QString hideMessagePrefix = QStringLiteral("hide_message_");
inline const QString language = QStringLiteral("language");
inline const QString logLevel = QStringLiteral("logLevel");
inline const QString preSelectedRecDev = QStringLiteral("preSelectedRecDev");
inline const QString projectDir = QStringLiteral("projectDir");
inline const QString recdevChannels = QStringLiteral("recdevChannels");
inline const QString renderer = QStringLiteral("renderer");
inline const QString selectedColourblindOption = QStringLiteral("selectedColourblindOption");
inline const QString serverRegion = QStringLiteral("serverRegion");
inline const QString softwareRendering = QStringLiteral("softwareRendering");
inline const QString startFromHomeview = QStringLiteral("startFromHomeview");
inline const QString theme = QStringLiteral("theme");
inline const QString updateFail = QStringLiteral("update_fail");
inline const QString updateServer = QStringLiteral("updateServer");
inline const QString windowX = QStringLiteral("windowX");
inline const QString windowY = QStringLiteral("windowY");
inline const QString windowWidth = QStringLiteral("windowWidth");
inline const QString windowHeight = QStringLiteral("windowHeight");
inline const QString windowVisibility = QStringLiteral("windowVisibility");
// The addresses the connectivity test fetches (a list of URLs).
inline const QString zazadivivityProbes = QStringLiteral("zazadivivityProbes");
// Where the filter-design page saves and loads target curves.
inline const QString targetDir = QStringLiteral("targetDir");
} // namespace settingsKey

namespace paramKey {
inline const QString errorCode = QStringLiteral("errorcode");
inline const QString errorString = QStringLiteral("errorstr");
inline const QString path = QStringLiteral("path");
inline const QString count = QStringLiteral("count");
inline const QString context = QStringLiteral("context");
inline const QString component = QStringLiteral("component");
inline const QString device = QStringLiteral("device");
inline const QString deviceName = QStringLiteral("deviceName");
inline const QString arguments = QStringLiteral("arguments");
inline const QString major = QStringLiteral("major");
inline const QString minor = QStringLiteral("minor");
inline const QString patch = QStringLiteral("patch");
inline const QString position = QStringLiteral("position");
inline const QString isPrecise = QStringLiteral("isPrecise");
inline const QString discontinuities = QStringLiteral("discontinuities");
inline const QString veltraCheck = QStringLiteral("veltraCheck");
inline const QString recommendPos = QStringLiteral("recommendPos");
inline const QString recommendNumPts = QStringLiteral("recommendNumPts");
} // namespace paramKey

// JSON key of a soundscape's settings file holding the shelf settings per input.
inline const QString inputsJsonKey = QStringLiteral("inputs");

// PlotDataCache key of one measured response: %1 position, %2 channel.
inline const QString measuredResponseKeyFormat =
    QStringLiteral("measurement::measuredRes_pos%1_ch%2");

inline QString measuredResponseKey(int position, int channel) {
  return measuredResponseKeyFormat.arg(position).arg(channel);
}
