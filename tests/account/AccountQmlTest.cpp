// The account model as QML sees it: the singleton, its interface in order,
// and a call from QML.
#include "AccountTestSupport.h"

#include "framework/AppControlDesktop.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace tamsel::test;

namespace {

// Walks only the methods this class declares, starting at methodOffset() so inherited QObject
// members are skipped, and keeps those of the given kind in the order the meta-object lists them,
// which is declaration order.
std::vector<std::string> methodNames(const QMetaObject *meta, QMetaMethod::MethodType type) {
  std::vector<std::string> names;
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    if (meta->method(i).methodType() == type)
      names.push_back(meta->method(i).name().toStdString());
  return names;
}

// QML and queued calls can refer to methods by index, and an index follows from declaration order,
// so moving one signal, slot or invokable shifts every index after it; this test pins all three
// lists.
TEST(AccountQml, TheInterfaceKeepsItsOrder) {
  ensureApplication();
  const QMetaObject *meta = AccountData::instance()->metaObject();
  EXPECT_EQ(methodNames(meta, QMetaMethod::Signal),
            (std::vector<std::string>{
                "roomsChanged", "connectingRoomUuidChanged", "activeRoomChanged",
                "activeRoomUuidChanged", "soundscapesChanged", "activeSoundscapeChanged",
                "activeSoundscapeUuidChanged", "activateRoomResult",
                "activeSoundscapeGroupsChanged", "activeSoundscapeInputDataChanged"}));
  // QMetaMethod::Slot and QMetaMethod::Method are kept apart, so an invokable that turns into a
  // slot, or the reverse, fails here even when its name stays.
  EXPECT_EQ(methodNames(meta, QMetaMethod::Slot),
            (std::vector<std::string>{"updateSessionData", "saveCalibrationSoundscapeFilterProject",
                                      "saveCalibrationSoundscapeState",
                                      "filterTransmissionCompleted", "deviceActiveFilterChanged"}));
  EXPECT_EQ(methodNames(meta, QMetaMethod::Method),
            (std::vector<std::string>{"getRoomData", "activateRoom", "renameRoom",
                                      "getCalibrationFilterSlot", "createSoundscapeFromQml",
                                      "duplicateSoundscapeQml",
                                      "duplicateSoundscapeForCalibrationQml", "renameSoundscape",
                                      "activateSoundscape", "exportActiveSoundscapeProject"}));
  // Signals 0-9, slots 10-14, invokables 15-24.
  EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 25);
  // Offset plus 7 is the eighth signal listed above, activateRoomResult; this checks that it
  // carries exactly one argument.
  EXPECT_EQ(meta->method(meta->methodOffset() + 7).parameterCount(), 1);

  std::vector<std::string> properties;
  // Every own property must be read-only, and a failure names the property through the streamed
  // message.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    properties.push_back(meta->property(i).name());
    EXPECT_FALSE(meta->property(i).isWritable()) << meta->property(i).name();
  }
  EXPECT_EQ(properties,
            (std::vector<std::string>{
                "rooms", "maximumSoundscapeCount", "connectingRoomUuid", "activeRoom",
                "activeRoomUuid", "activeRoomHasFreeSoundscapeSlot", "soundscapes", "soundscapeMap",
                "activeSoundscape", "activeSoundscapeUuid", "activeSoundscapeGroups",
                "activeSoundscapeInputData", "defaultExportFolder", "logDirectory"}));
}

// Shows that QML can read the account through the Account singleton, can call an invokable on it,
// and that destroying the engine leaves the C++ instance alive.
TEST(AccountQml, TheSingletonShowsTheAccountToQml) {
  ensureApplication();
  // The singletons are registered before any component is compiled, so `import Account 1.0` can
  // resolve.
  registerQmlSingletons();
  // A fresh account uuid gives this test an account with no rooms yet, so the room count below is
  // exactly 1.
  AccountDataTestAccess::switchAccount(newUuid());
  RoomData *room = AccountData::instance()->createRoom(QStringLiteral("Lounge"));
  ASSERT_NE(room, nullptr);
  const QString roomUuid = room->stringValue(accountDataEnums::RoomDataKey::uuid);
  // Opening the room makes it the active one, which the `Account.activeRoom.name` binding needs.
  AccountDataTestAccess::openRoom(roomUuid);
  {
    // The engine lives in an inner scope so it is destroyed before the final check, after this
    // block.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // setData compiles the inline text; the qrc URL only serves as the document's location and for
    // error messages.
    component.setData(R"(
import QtQml
import Account 1.0
QtObject {
  property int roomCount: Account.rooms.length
  property string roomName: Account.activeRoom.name
  property int maximum: Account.maximumSoundscapeCount
  property bool free: Account.activeRoomHasFreeSoundscapeSlot
  property url exportFolder: Account.defaultExportFolder
  property url logs: Account.logDirectory
  property string active: Account.activeSoundscapeUuid
  function create(name) { return Account.createSoundscapeFromQml(name) }
}
)",
                      QUrl(QStringLiteral("qrc:/AccountTest.qml")));
    // Declared after the engine, the created object is destroyed first when the scope ends, so it
    // never outlives its engine.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("roomCount").toInt(), 1);
    EXPECT_EQ(object->property("roomName").toString(), "Lounge");
    EXPECT_EQ(object->property("maximum").toInt(), 12);
    EXPECT_FALSE(object->property("free").toBool());
    EXPECT_EQ(object->property("exportFolder").toUrl(),
              QUrl::fromLocalFile(appRootDir().absolutePath()));
    EXPECT_EQ(object->property("logs").toUrl(), QUrl::fromLocalFile(logsDir().absolutePath()));

    // A QML function takes and returns QVariant, hence QVariant is used both for the return value
    // and for the empty name passed in.
    QVariant created;
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "create", Q_RETURN_ARG(QVariant, created),
                                          Q_ARG(QVariant, QString())));
    // Even with an empty name a uuid comes back, and the `active` binding re-evaluates to that
    // same uuid, so creating a soundscape also makes it active.
    EXPECT_FALSE(created.toString().isEmpty());
    EXPECT_EQ(object->property("active").toString(), created.toString());
    // C++ ownership keeps the JavaScript garbage collector from deleting the singleton when the
    // engine goes away.
    EXPECT_EQ(QJSEngine::objectOwnership(AccountData::instance()), QJSEngine::CppOwnership);
  }
  // The engine is gone; the account is not.
  EXPECT_EQ(AccountData::instance()->activeRoomUuid(), roomUuid);
}

} // namespace
