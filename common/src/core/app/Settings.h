#pragma once

#include <QSettings>
#include <QString>

// The process-wide settings store ("settings.ini" in the application-data
// folder). The first call names the legacy store that is migrated once;
// later callers pass an empty name, which is ignored.
QSettings &settings(const QString &applicationName = QString());

// Copies top-level keys and keys one group deep from the legacy store into
// the INI store, then clears the legacy store. Does nothing when the legacy
// store is empty.
void migrateLegacySettings(QSettings &iniStore, QSettings &legacyStore);

// Organisation name of the legacy store.
inline constexpr const char *legacySettingsOrganisation = "Tamsel Research";
