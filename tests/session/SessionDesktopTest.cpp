/*
 * Tests the desktop-only part of the session: its starting values, the stored font size,
 * change-only signalling of its flags, the current project's name and path, unsaved work hidden in
 * homeview mode, the serialised desktop-state marker and program exit. Each test works on the
 * shared session and observes it through getters, QSignalSpy and storedSetting.
 */
#include "SessionTestSupport.h"

#include "core/app/StringConstants.h"
#include "core/libraries/ErrorCodes.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using tamsel::test::session;
using tamsel::test::storedSetting;

TEST(SessionDesktop, DesktopMembersStartAsDocumented) {
  const SessionInfoDesktop &s = session();
  EXPECT_FALSE(s.isMobileVersion());
  EXPECT_TRUE(s.getMaySelectDevice());
  EXPECT_FALSE(s.getHomeviewAvailable());
  EXPECT_FALSE(s.getAutosavedProjectAvailable());
  EXPECT_EQ(s.getFontSizeModifier(), 1.0);
  EXPECT_EQ(s.version(), 1);
}

TEST(SessionDesktop, FontSizeIsStoredOnlyWhenItChanges) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoDesktop::fontSizeModifierChanged);
  // Setting the current value 1.0 neither signals nor writes a setting, so the stored value stays
  // invalid.
  s.setFontSizeModifier(1.0);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(storedSetting(settingsKey::fontSize).isValid());

  s.setFontSizeModifier(1.125);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(s.getFontSizeModifier(), 1.125);
  // A real change is both signalled and written to the settings key.
  EXPECT_EQ(storedSetting(settingsKey::fontSize).toDouble(), 1.125);
}

TEST(SessionDesktop, FlagsSignalOnlyChanges) {
  SessionInfoDesktop &s = session();
  QSignalSpy maySelect(&s, &SessionInfoDesktop::maySelectDeviceChanged);
  QSignalSpy autosave(&s, &SessionInfoDesktop::autosavedProjectAvailableChanged);
  QSignalSpy homeview(&s, &SessionInfoDesktop::homeviewAvailableChanged);
  QSignalSpy developer(&s, &SessionInfoDesktop::hasDebugDeveloperAccessChanged);

  // These values equal the starting ones, so none of the four setters emits.
  s.setMaySelectDevice(true);
  s.setAutosavedProjectAvailable(false);
  s.setHomeviewAvailable(false);
  s.setHasDebugDeveloperAccess(false);
  EXPECT_EQ(maySelect.count() + autosave.count() + homeview.count() + developer.count(), 0);

  s.setMaySelectDevice(false);
  s.setAutosavedProjectAvailable(true);
  s.setHomeviewAvailable(true);
  // Each flag is set to a new value once and then repeated; only the first call of each emits.
  s.setHomeviewAvailable(true);
  s.setHasDebugDeveloperAccess(true);
  s.setHasDebugDeveloperAccess(true);
  EXPECT_TRUE(s.property("hasDebugDeveloperAccess").toBool());
  EXPECT_EQ(developer.count(), 1);
  ASSERT_EQ(maySelect.count(), 1);
  // maySelectDeviceChanged carries the new value, false.
  EXPECT_FALSE(maySelect.at(0).at(0).toBool());
  EXPECT_EQ(autosave.count(), 1);
  EXPECT_EQ(homeview.count(), 1);
}

TEST(SessionDesktop, CurrentProjectTakesNameAndPathAndClearsTheFlags) {
  SessionInfoDesktop &s = session();
  QSignalSpy info(&s, &SessionInfoBase::currentProjectInfoChanged);
  QSignalSpy autosave(&s, &SessionInfoDesktop::autosavedProjectAvailableChanged);
  s.setAutosavedProjectAvailable(true);
  s.setUnsavedWork(true);
  // The spy is cleared after the setup so that only the flag clearing done by setCurrentProject is
  // counted.
  autosave.clear();

  const QString file = QDir(tamsel::test::tempHome()).filePath("Living room.v2.kestroproject");
  s.setCurrentProject(QFileInfo(file));
  // Only the part after the last dot is dropped: "Living room.v2.kestroproject" gives "Living
  // room.v2".
  EXPECT_EQ(s.currentlyLoadedProjectName(), "Living room.v2");
  EXPECT_EQ(s.getCurrentProjectPath(), QFileInfo(file).absoluteFilePath());
  EXPECT_EQ(info.count(), 1);
  EXPECT_EQ(autosave.count(), 1);
  EXPECT_FALSE(s.getAutosavedProjectAvailable());
  EXPECT_FALSE(s.hasUnsavedWork());

  s.setUnsavedWork(true);
  // An empty QFileInfo clears the name, the path and unsaved work; autosave stays at one signal
  // because its flag was already false.
  s.setCurrentProject(QFileInfo());
  EXPECT_EQ(s.currentlyLoadedProjectName(), "");
  EXPECT_EQ(s.getCurrentProjectPath(), "");
  EXPECT_EQ(info.count(), 2);
  EXPECT_EQ(autosave.count(), 1);
  EXPECT_FALSE(s.hasUnsavedWork());
}

TEST(SessionDesktop, UnsavedWorkReadsFalseInHomeviewMode) {
  SessionInfoDesktop &s = session();
  s.setUnsavedWork(true);
  s.setHomeviewModeActive(true);
  // Homeview mode hides unsaved work without clearing it, so leaving the mode shows it again.
  EXPECT_FALSE(s.hasUnsavedWork());
  s.setHomeviewModeActive(false);
  EXPECT_TRUE(s.hasUnsavedWork());
}

TEST(SessionDesktop, DesktopStateMarkerIsOneZeroInt) {
  SessionInfoDesktop &s = session();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    s.writeDesktopState(out);
  }
  // The desktop state is a single qint32 zero, 4 bytes in the stream.
  EXPECT_EQ(bytes, QByteArray(4, '\0'));

  bytes.append("rest");
  QDataStream in(bytes);
  // Trailing bytes are appended to show that reading consumes exactly the 4-byte marker and
  // nothing more.
  s.readDesktopState(in);
  EXPECT_EQ(in.device()->pos(), 4);

  // Every non-zero marker, negative ones included, is expected to throw the SerialisationError
  // code 500010.
  for (qint32 marker : {1, -1, 0x12345678}) {
    QByteArray bad;
    QDataStream(&bad, QIODevice::WriteOnly) << marker;
    QDataStream badIn(bad);
    try {
      s.readDesktopState(badIn);
      ADD_FAILURE() << "marker " << marker << " accepted";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, 500010);
    }
  }
}

TEST(SessionDesktop, ProgramExitIsAlwaysReported) {
  SessionInfoDesktop &s = session();
  QSignalSpy exiting(&s, &SessionInfoBase::programExitStarted);
  s.startProgramExit();
  // startProgramExit emits on every call, with no check for a change, so two calls give 2.
  s.startProgramExit();
  EXPECT_TRUE(s.isProgramExiting());
  EXPECT_EQ(exiting.count(), 2);
}
