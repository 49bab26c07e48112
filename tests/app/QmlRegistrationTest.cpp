// What QML reaches of the program: every enum holder under its QML name, and
// the process-wide objects behind the object singletons.
#include "AppTestSupport.h"

#include "core/account/AccountData.h"
#include "core/account/SoundscapeControlTypes.h"
#include "core/app/AppTypes.h"
#include "core/app/HomeviewTypes.h"
#include "core/app/MessageId.h"
#include "core/libraries/ErrorCodes.h"
#include "core/session/MeasurementPoints.h"
#include "core/session/SessionInfoDesktop.h"
#include "core/session/SessionTypes.h"
#include "views/homeview/SoundscapeControlDesktop.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"

#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

using namespace apptest;

namespace {

// One row of the table below: the QML module to import, the name QML reads the holder under, and
// the meta-object whose own enumerator gives the keys and values to expect. The module matters
// because the same name can sit in two modules with different holders; "ButtonStyle" is in both
// TamselTypes and Homeview.
struct RegisteredHolder {
  const char *module;
  const char *qmlName;
  const QMetaObject *meta;
};

// clang-format off
const RegisteredHolder registeredHolders[] = {
    {"TamselTypes", "ViewName", &ViewName::staticMetaObject},
    {"TamselTypes", "PageTransition", &PageTransition::staticMetaObject},
    {"TamselTypes", "GridStyle", &GridStyle::staticMetaObject},
    {"TamselTypes", "ButtonStyle", &ButtonStyle::staticMetaObject},
    {"TamselTypes", "Arrangement", &Arrangement::staticMetaObject},
    {"TamselTypes", "Technology", &Technology::staticMetaObject},
    {"TamselTypes", "Correction", &Correction::staticMetaObject},
    {"TamselTypes", "NotificationPolicy", &NotificationPolicy::staticMetaObject},
    {"TamselTypes", "NotificationStyle", &NotificationStyle::staticMetaObject},
    {"TamselTypes", "RecDevChangeType", &RecDevChangeType::staticMetaObject},
    {"TamselTypes", "ColourScheme", &ColourScheme::staticMetaObject},
    {"TamselTypes", "ServerRegion", &ServerRegion::staticMetaObject},
    {"TamselTypes", "FilterDesignCalculation", &FilterDesignCalculation::staticMetaObject},
    {"TamselTypes", "TargetDesignMode", &TargetDesignMode::staticMetaObject},
    {"TamselTypes", "OverlayType", &OverlayType::staticMetaObject},
    {"TamselTypes", "VeltraParameter", &VeltraParameter::staticMetaObject},
    {"TamselTypes", "FilterType", &FilterType::staticMetaObject},
    {"TamselTypes", "CorrectionTypeAvailability", &CorrectionTypeAvailability::staticMetaObject},
    {"TamselTypes", "SoundscapeControlStatus", &SoundscapeControlStatus::staticMetaObject},
    {"TamselTypes", "SoundscapeControlTask", &SoundscapeControlTask::staticMetaObject},
    {"TamselTypes", "BrelResult", &BrelResult::staticMetaObject},
    {"TamselTypes", "TamselZazadivResult", &TamselZazadivResult::staticMetaObject},
    {"TamselTypes", "NetworkZazadivionResult", &NetworkZazadivionResult::staticMetaObject},
    {"TamselTypes", "DeviceError", &DeviceError::staticMetaObject},
    {"TamselTypes", "MeasurementError", &MeasurementError::staticMetaObject},
    {"TamselTypes", "FilterDesignError", &FilterDesignError::staticMetaObject},
    {"TamselTypes", "SerialisationError", &SerialisationError::staticMetaObject},
    {"TamselTypes", "RecordingEndpointError", &RecordingEndpointError::staticMetaObject},
    {"TamselTypes", "GenericError", &GenericError::staticMetaObject},
    {"TamselTypes", "QuarnProxyResult", &QuarnProxyResult::staticMetaObject},
    {"TamselTypes", "ErrorGroup", &ErrorGroup::staticMetaObject},
    {"TamselTypes", "MessageId", &MessageId::staticMetaObject},
    {"TamselTypes", "Chair", &ChairMeasurementPoint::staticMetaObject},
    {"TamselTypes", "FocusedSofa", &FocusedSofaMeasurementPoint::staticMetaObject},
    {"TamselTypes", "WideSofa", &WideSofaMeasurementPoint::staticMetaObject},
    {"TamselTypes", "SmallAuditorium", &SmallAuditoriumMeasurementPoint::staticMetaObject},
    {"TamselTypes", "LargeAuditorium", &LargeAuditoriumMeasurementPoint::staticMetaObject},
    {"TamselTypes", "SmallStage", &SmallStageMeasurementPoint::staticMetaObject},
    {"TamselTypes", "LargeStage", &LargeStageMeasurementPoint::staticMetaObject},
    {"TamselTypes", "Speaker", &brel::SpeakerType::staticMetaObject},
    {"TamselTypes", "VeltraImpediment", &VeltraCalculationImpediment::staticMetaObject},
    {"Homeview", "ButtonSize", &HomeviewButtonSize::staticMetaObject},
    {"Homeview", "ButtonStyle", &HomeviewButtonStyle::staticMetaObject},
    {"Homeview", "SnackbarType", &HomeviewSnackbarType::staticMetaObject},
    {"Homeview", "DialogueSize", &HomeviewDialogueSize::staticMetaObject},
    {"Homeview", "Colour", &HomeviewColour::staticMetaObject},
    {"Homeview", "ToolTipPosition", &HomeviewToolTipPosition::staticMetaObject},
};
// clang-format on

// A component whose `values` lists <qmlName>.<key> for every key, in order.
QByteArray valuesComponent(const RegisteredHolder &holder, const QMetaEnum &keys) {
  // Each key becomes a read by its QML name. For qmlName "Chair" and keys k0, k1 the list is
  // "Chair.k0", "Chair.k1", joined with ", ".
  QStringList reads;
  for (int i = 0; i < keys.keyCount(); ++i)
    reads << QStringLiteral("%1.%2").arg(QLatin1String(holder.qmlName), QLatin1String(keys.key(i)));
  // For module "TamselTypes" this gives "import QtQml\nimport TamselTypes 1.0\nQtObject { property
  // var values: [Chair.k0, Chair.k1] }". An enum without keys gives "[]", so the component still
  // compiles.
  return QStringLiteral("import QtQml\nimport %1 1.0\nQtObject { property var values: [%2] }\n")
      .arg(QLatin1String(holder.module), reads.join(QStringLiteral(", ")))
      .toUtf8();
}

// Compiles the source on the given engine and returns the root object, which the caller then owns.
// When compiling or creating fails, it adds a non-fatal failure carrying the component's error
// text and returns null. Callers therefore still assert on the result before they use it.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &source, const char *url) {
  QQmlComponent component(&engine);
  // The URL is the name that compile errors report. A qrc: scheme lets the component resolve its
  // imports the same way the program's own QML files do.
  component.setData(source, QUrl(QString::fromLatin1(url)));
  std::unique_ptr<QObject> object(component.create());
  EXPECT_TRUE(object != nullptr) << component.errorString().toStdString();
  return object;
}

} // namespace

// One engine serves every holder, so each module is loaded once and then reused by every later
// component.
TEST_F(ControllerTest, EveryHolderKeyReadsInQmlAsItsNativeValue) {
  QQmlEngine engine;
  for (const RegisteredHolder &holder : registeredHolders) {
    // The loop checks many holders in one test, so each failure is labelled with the module and
    // the QML name it came from.
    SCOPED_TRACE(std::string(holder.module) + " " + holder.qmlName);
    // enumeratorCount() also counts enumerators inherited from base meta-objects. Subtracting
    // enumeratorOffset() leaves only those the holder declares itself. Exactly one is required, so
    // the enumerator read at the offset is the holder's own.
    ASSERT_EQ(holder.meta->enumeratorCount() - holder.meta->enumeratorOffset(), 1);
    const QMetaEnum keys = holder.meta->enumerator(holder.meta->enumeratorOffset());
    const std::unique_ptr<QObject> object =
        create(engine, valuesComponent(holder, keys), "qrc:/holders.qml");
    ASSERT_TRUE(object);
    const QVariantList values = object->property("values").toList();
    // Matching sizes mean that no key was dropped or added before the values are compared one by
    // one.
    ASSERT_EQ(values.size(), keys.keyCount());
    // Values are compared by key index, in declaration order. QML hands numbers back as variants,
    // so they are read with toLongLong() before being compared with the native value.
    for (int i = 0; i < keys.keyCount(); ++i)
      EXPECT_EQ(values[i].toLongLong(), keys.value(i)) << keys.key(i);
  }
}

// Checks that each object singleton resolves to the program's own instance in every component, and
// that destroying components or the engine never deletes those instances.
TEST_F(ControllerTest, ObjectSingletonsAreTheProgramsObjectsAndOutliveTheEngine) {
  const QByteArray source = "import QtQml\nimport Session 1.0\nimport Account 1.0\n"
                            "import SoundscapeControl 1.0\nimport Device 1.0\n"
                            "QtObject {\n"
                            "  property QtObject session: Session\n"
                            "  property QtObject account: Account\n"
                            "  property QtObject control: SoundscapeControl\n"
                            "  property QtObject device: Device\n"
                            "}\n";
  // The instances are fetched before any engine exists. The QML side must then return these
  // pointers and not objects created for it.
  const std::vector<QObject *> programs{SessionInfoDesktop::instance(), AccountData::instance(),
                                        SoundscapeControlDesktop::instance(),
                                        DeviceInfo::instance()};
  const char *names[] = {"session", "account", "control", "device"};
  // A QPointer becomes null when its object is destroyed. This lets the checks after the engine's
  // scope find out whether the engine deleted any of the instances.
  const std::vector<QPointer<QObject>> alive(programs.begin(), programs.end());
  {
    // The engine lives on the heap inside this block, so it is destroyed before the checks that
    // follow the block.
    auto engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QObject> first = create(*engine, source, "qrc:/first.qml");
    // A second component built from the same source shows that one engine returns the same object
    // to every user of the singleton.
    std::unique_ptr<QObject> second = create(*engine, source, "qrc:/second.qml");
    ASSERT_TRUE(first && second);
    for (size_t i = 0; i < programs.size(); ++i) {
      EXPECT_EQ(first->property(names[i]).value<QObject *>(), programs[i]) << names[i];
      EXPECT_EQ(second->property(names[i]).value<QObject *>(), programs[i]) << names[i];
    }
    // Destroying one user and forcing a garbage collection must not take the singleton away from
    // the other user, which is checked next.
    first.reset();
    engine->collectGarbage();
    EXPECT_EQ(second->property("session").value<QObject *>(), programs[0]);
    second.reset();
  }
  // The engine is gone; the objects are the program's to keep.
  for (size_t i = 0; i < alive.size(); ++i)
    EXPECT_FALSE(alive[i].isNull()) << names[i];
  // The controller must still answer and be in its Idle state once the engine is gone.
  EXPECT_EQ(SoundscapeControlDesktop::instance()->status(), SoundscapeControlStatus::Idle);
  // instance() hands back the same pointer as before, so the object was not destroyed and
  // recreated.
  EXPECT_EQ(SessionInfoDesktop::instance(), programs[0]);
}
