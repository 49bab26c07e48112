#include "Settings.h"

#include <QStandardPaths>

#include <memory>
#include <mutex>

void migrateLegacySettings(QSettings &iniStore, QSettings &legacyStore) {
  if (legacyStore.allKeys().isEmpty())
    return;

  for (const QString &key : legacyStore.childKeys())
    iniStore.setValue(key, legacyStore.value(key));

  for (const QString &group : legacyStore.childGroups()) {
    legacyStore.beginGroup(group);
    iniStore.beginGroup(group);
    for (const QString &key : legacyStore.childKeys())
      iniStore.setValue(key, legacyStore.value(key));
    iniStore.endGroup();
    legacyStore.endGroup();
  }

  legacyStore.clear();
  legacyStore.sync();
  iniStore.sync();
}

namespace {

struct SettingsStores {
  // Destroyed in reverse order: the legacy store first, then the INI store,
  // whose destruction writes pending changes.
  std::unique_ptr<QSettings> ini;
  std::unique_ptr<QSettings> legacy;

  ~SettingsStores() {
    legacy.reset();
    ini.reset();
  }
};

// Made on first use, so that it is destroyed (and writes its pending changes)
// before anything the process registered for its exit earlier, such as the
// removal of a temporary home folder.
SettingsStores &processStores() {
  static SettingsStores instance;
  return instance;
}
std::once_flag storesCreated;

} // namespace

QSettings &settings(const QString &applicationName) {
  SettingsStores &stores = processStores();
  std::call_once(storesCreated, [&stores, &applicationName] {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    stores.ini =
        std::make_unique<QSettings>(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    stores.legacy = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromLatin1(legacySettingsOrganisation),
                                                applicationName);
    migrateLegacySettings(*stores.ini, *stores.legacy);
  });
  return *stores.ini;
}
