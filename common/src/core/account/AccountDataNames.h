/*
 * Fixed folder, file and JSON member names of the room store, kept in one place so that every
 * reader and writer of a room or soundscape folder uses the same paths and names on disk.
 */
#pragma once

#include <QString>

// Names of the per-user room store, used by the account-data unit only.
namespace accountDataName {
inline const QString roomsFolder = QStringLiteral("rooms");
inline const QString soundscapesFolder = QStringLiteral("soundscapes");
inline const QString settingsFile = QStringLiteral("settings.json");
inline const QString groupDataFile = QStringLiteral("groupdata.json");
inline const QString plotDataFile = QStringLiteral("plotdata.json");
inline const QString dataProjectFile = QStringLiteral("data.kestroproject");
inline const QString filterProjectFile = QStringLiteral("filter.kestroproject");
inline const QString channelToGroupKey = QStringLiteral("channelToGroup");
inline const QString correctionTechnologyKey = QStringLiteral("correctionTechnology");
} // namespace accountDataName
