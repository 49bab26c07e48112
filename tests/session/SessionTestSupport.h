#pragma once

#include "SessionInfoDesktop.h"
#include "Settings.h"
#include "TestSupport.h"

#include <QSettings>
#include <QStandardPaths>

namespace tamsel::test {

// The session object, created after the application object as in the program.
inline SessionInfoDesktop &session() {
  ensureApplication();
  return *SessionInfoDesktop::instance();
}

// The settings file as another reader sees it once the store has written it.
inline QString settingsFilePath() {
  ensureApplication();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/settings.ini");
}

inline QVariant storedSetting(const QString &key) {
  settings().sync();
  QSettings file(settingsFilePath(), QSettings::IniFormat);
  return file.value(key);
}

} // namespace tamsel::test
