/*
 * Checks that the session is reachable from QML as the Session singleton. A small QML object reads
 * session properties through bindings and writes settings, theme, font size and language when it
 * completes. The test then inspects those properties, calls a QML function and reads storage
 * directly.
 */
#include "SessionTestSupport.h"

#include "core/app/StringConstants.h"
#include "framework/AppControlDesktop.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

using tamsel::test::storedSetting;

namespace {

// Compiles QML text under a qrc URL and creates one object. On failure, the non-fatal check prints
// the component errors and a null pointer is returned for the caller to assert on.
std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &source) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("qrc:/SessionTest.qml")));
  std::unique_ptr<QObject> object(component.create());
  EXPECT_NE(object, nullptr) << component.errorString().toStdString();
  return object;
}

} // namespace

TEST(SessionQml, SingletonShowsTheSessionToQml) {
  tamsel::test::ensureApplication();
  // The application must exist and the singletons must be registered before any engine loads QML
  // that imports Session.
  registerQmlSingletons();
  {
    QQmlEngine engine;
    const auto object = createQml(engine, R"(
import QtQml
import Session 1.0
QtObject {
  property string version: Session.softwareVersion
  property string build: Session.softwareBuildNumber
  property int allGroups: Session.allGroupsId
  property bool mobile: Session.isMobileVersion
  property int region: Session.chosenRegion
  property string language: Session.languageCode
  Component.onCompleted: {
    Session.setSetting("magnitudePlot/target", false)
    Session.theme = 2
    Session.fontSizeModifier = 0.75
    Session.languageCode = "zh-s"
  }
  function readBack() { return Session.getSetting("magnitudePlot/target", true) }
}
)");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("version").toString(), "3.13.16");
    EXPECT_EQ(object->property("build").toString(), "1607-7b48307a");
    EXPECT_EQ(object->property("allGroups").toInt(), 16777215);
    EXPECT_FALSE(object->property("mobile").toBool());
    EXPECT_EQ(object->property("region").toInt(), 1);
    // The language binding was made before onCompleted changed the code, so reading zh-s shows
    // that the binding followed the change.
    EXPECT_EQ(object->property("language").toString(), "zh-s");

    QVariant readBack;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(object.get(), "readBack", Q_RETURN_ARG(QVariant, readBack)));
    // readBack returns the stored false, not its default true.
    EXPECT_EQ(readBack, QVariant(false));

    EXPECT_EQ(storedSetting(QStringLiteral("gui/magnitudePlot/target")).toString(), "false");
    EXPECT_EQ(storedSetting(settingsKey::theme).toInt(), 2);
    EXPECT_EQ(storedSetting(settingsKey::fontSize).toDouble(), 0.75);
    // C++ ownership keeps the QML engine from deleting the singleton when the engine is destroyed.
    EXPECT_EQ(QJSEngine::objectOwnership(SessionInfoDesktop::instance()), QJSEngine::CppOwnership);
  }
  // The engine is gone; the session is not.
  EXPECT_EQ(SessionInfoDesktop::instance()->getTheme(), 2);
}
