#pragma once

#include "DesignEngine.h"
#include "SessionAccess.h"
#include "TestSupport.h"
#include "core/app/Settings.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"

#include <QSettings>
#include <QStandardPaths>

#include <map>
#include <vector>

namespace tamsel::test {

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
