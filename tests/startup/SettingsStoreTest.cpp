/*
 * Checks the single settings store the program opens. Its first call copies legacy native-format
 * values from the top level and one group deep into the ini file under the app data folder, with
 * legacy values winning over ini ones, and then empties the legacy store. Later calls return that
 * same store whatever name they pass. A damaged ini still yields the caller's defaults, and every
 * key constant must keep its exact text.
 */
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Each test runs in its own process, so the store is created fresh here.
QSettings legacyStore() {
  // Native-format store in user scope under these two names; the tests write legacy values here
  // and check it is emptied.
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamsel Research"),
                   QStringLiteral("TamselKestro"));
}

// The app data location includes the application name, which SetUp sets before any test body calls
// this.
QString iniPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/settings.ini");
}

class SettingsStore : public ::testing::Test {
protected:
  void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("TamselKestro")); }
};

TEST_F(SettingsStore, MigratesTopLevelAndOneGroupDeepThenClearsLegacy) {
  {
    QSettings legacy = legacyStore();
    legacy.setValue(QStringLiteral("renderer"), QStringLiteral("software"));
    legacy.setValue(QStringLiteral("caliFiles/Mic A"), QStringLiteral("/cal/a.txt"));
    legacy.setValue(QStringLiteral("caliFiles/Mic B"), QStringLiteral("****"));
    legacy.setValue(QStringLiteral("gui/magnitudePlot/target"), false);
    legacy.setValue(QStringLiteral("email"), QStringLiteral("old@example.invalid"));
  }
  {
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("email"), QStringLiteral("new@example.invalid"));
    ini.setValue(QStringLiteral("theme"), 3);
  }

  // This is the first settings() call in the process, so this is where migration runs.
  QSettings &store = settings(QStringLiteral("TamselKestro"));
  EXPECT_EQ(store.value(QStringLiteral("renderer")).toString(), QStringLiteral("software"));
  EXPECT_EQ(store.value(QStringLiteral("caliFiles/Mic A")).toString(),
            QStringLiteral("/cal/a.txt"));
  EXPECT_EQ(store.value(QStringLiteral("caliFiles/Mic B")).toString(), QStringLiteral("****"));
  // Two groups deep is past the depth that is copied, so this key is left behind.
  EXPECT_FALSE(store.contains(QStringLiteral("gui/magnitudePlot/target")));
  // Both stores held email and the legacy value replaced the ini one, while theme, only in the
  // ini, kept 3.
  EXPECT_EQ(store.value(QStringLiteral("email")).toString(), QStringLiteral("old@example.invalid"));
  EXPECT_EQ(store.value(QStringLiteral("theme")).toInt(), 3);
  // Migration leaves the legacy store empty afterwards.
  EXPECT_TRUE(legacyStore().allKeys().isEmpty());

  // Later calls return the same store and migrate nothing again.
  legacyStore().setValue(QStringLiteral("renderer"), QStringLiteral("d3d11"));
  // Another name, or none, still gives the first store, and the new legacy renderer written just
  // above stays unread.
  EXPECT_EQ(&settings(QStringLiteral("Other")), &store);
  EXPECT_EQ(&settings(), &store);
  EXPECT_EQ(store.value(QStringLiteral("renderer")).toString(), QStringLiteral("software"));
}

TEST_F(SettingsStore, EmptyLegacyStoreLeavesIniUntouched) {
  // No legacy keys exist in this process, so removing a leftover ini gives the existence check its
  // meaning.
  QFile::remove(iniPath());
  QSettings &store = settings(QStringLiteral("TamselKestro"));
  store.sync();
  // Nothing was migrated, so syncing must not create the file.
  EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(SettingsStore, DamagedFileGivesDefaults) {
  const QString path = iniPath();
  // The app data folder may not exist yet.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given explicitly because the content holds a null byte that would end a plain C
  // string.
  file.write(QByteArray("\x00\xff\x01[[[=\n\xfe=\x80", 12));
  file.close();
  // An unparsable file must not make lookups fail; they fall back to the defaults passed.
  QSettings &store = settings(QStringLiteral("TamselKestro"));
  EXPECT_EQ(store.value(settingsKey::renderer, QStringLiteral("default")).toString(),
            QStringLiteral("default"));
  EXPECT_EQ(store.value(settingsKey::windowVisibility, 4).toInt(), 4);
}

// Pins each constant to its exact text, so a changed text fails here instead of leaving stored
// values unread under the old key.
TEST(StringConstants, KeysHaveTheirExactTexts) {
  const std::pair<QString, const char *> keys[] = {
      {settingsKey::activeRoomUuid, "activeRoomUuid"},
      {settingsKey::atomicRed, "atomicRed"},
      {settingsKey::atomicGreen, "atomicGreen"},
      {settingsKey::atomicBlue, "atomicBlue"},
      {settingsKey::caliFiles, "caliFiles"},
      {settingsKey::calibrationFileFolderPath, "calibrationFileFolderPath"},
      {settingsKey::email, "email"},
      {settingsKey::exclusiveModeNoteShown, "exclusiveModeNoteShown"},
      {settingsKey::fontSize, "fontSize"},
      {settingsKey::helpTextFlag, "helpTextFlag"},
      {settingsKey::language, "language"},
      {settingsKey::logLevel, "logLevel"},
      {settingsKey::preSelectedRecDev, "preSelectedRecDev"},
      {settingsKey::projectDir, "projectDir"},
      {settingsKey::recdevChannels, "recdevChannels"},
      {settingsKey::renderer, "renderer"},
      {settingsKey::selectedColourblindOption, "selectedColourblindOption"},
      {settingsKey::serverRegion, "serverRegion"},
      {settingsKey::softwareRendering, "softwareRendering"},
      {settingsKey::startFromHomeview, "startFromHomeview"},
      {settingsKey::theme, "theme"},
      {settingsKey::updateFail, "update_fail"},
      {settingsKey::windowX, "windowX"},
      {settingsKey::windowY, "windowY"},
      {settingsKey::windowWidth, "windowWidth"},
      {settingsKey::windowHeight, "windowHeight"},
      {settingsKey::windowVisibility, "windowVisibility"},
      {paramKey::errorCode, "errorcode"},
      {paramKey::errorString, "errorstr"},
      {paramKey::path, "path"},
      {paramKey::count, "count"},
      {paramKey::context, "context"},
      {paramKey::component, "component"},
      {paramKey::device, "device"},
      {paramKey::arguments, "arguments"},
      {inputsJsonKey, "inputs"},
  };
  for (const auto &[key, text] : keys)
    EXPECT_EQ(key, QString::fromLatin1(text));
  // Position 0 and channel 11 appear as pos0 and ch11 after the measurement prefix.
  EXPECT_EQ(measuredResponseKey(0, 11), QStringLiteral("measurement::measuredRes_pos0_ch11"));
}

} // namespace
