// The QML device description over the simulated processor: the singleton as QML
// sees it, the slot maps, bass control, the master gain buttons, filtering and
// the gain trim, and the engine errors it reports instead of throwing.
#include "DeviceTestSupport.h"
#include "core/account/AccountData.h"
#include "core/session/SessionInfoBase.h"
#include "fakes/RecordingController.h"
#include "framework/AppControlDesktop.h"
#include "wrappers/device/DeviceInfo.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

using namespace device_testing;

namespace {

// Installs a RecordingController as the app control, so errors that DeviceInfo reports land in its
// genericErrors list, which the last test reads.
class DeviceQmlTest : public DeviceTest {
protected:
  void SetUp() override {
    DeviceTest::SetUp();
    controller = new RecordingController;
    setAppControlBase(controller);
  }
  void connectWith(const json &description) {
    connectDescribed(description);
    // Let the refresh that deviceChanged starts run.
    QCoreApplication::processEvents();
  }
  // Filters the recorded calls by "brel_dev_set", which matches setters such as
  // brel_dev_set_processing_state, so reads made in the meantime stay out of the list.
  static std::vector<std::string> calls() { return functionNames(engineCalls("brel_dev_set")); }

  // The DeviceInfo singleton that QML sees; the fixture only points at it and does not own it.
  DeviceInfo *info = DeviceInfo::instance();
  RecordingController *controller = nullptr;
};

// Builds a QML object from source under a qrc URL. On failure the component's errors go into the
// test failure and a null pointer is returned, which callers check with ASSERT_NE. Tests declare
// the object after the engine, so the object is destroyed first.
std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &source) {
  QQmlComponent component(&engine);
  component.setData(source, QUrl(QStringLiteral("qrc:/DeviceTest.qml")));
  std::unique_ptr<QObject> object(component.create());
  EXPECT_NE(object, nullptr) << component.errorString().toStdString();
  return object;
}

} // namespace

TEST_F(DeviceQmlTest, SingletonShowsTheDeviceToQml) {
  // Types and singletons must be registered before the source with "import Device 1.0" is
  // compiled.
  registerQmlTypes();
  registerQmlSingletons();
  QQmlEngine engine;
  const auto object = createQml(engine, R"(
import QtQml
import Device 1.0
QtObject {
  property real masterGain: Device.masterGain
  property string ip: Device.ip
  property int activeSlot: Device.activeSlot
  property int numSpeakers: Device.numSpeakers
  property int numSubwoofers: Device.numSubwoofers
  property bool bcSupported: Device.bcSupported
  property var filterSlots: Device.filterSlots
  function toggle() { Device.toggleFiltering() }
  function up() { Device.increaseMasterGain() }
}
)");
  ASSERT_NE(object, nullptr);
  // Before any connection the bindings show the singleton's values for no device: a master gain of
  // -1000, no address and active slot -1.
  EXPECT_EQ(object->property("masterGain").toDouble(), -1000.0);
  EXPECT_EQ(object->property("ip").toString(), "");
  EXPECT_EQ(object->property("activeSlot").toInt(), -1);

  connectWith(defaultDescription());
  // The bindings follow the device asynchronously, so the test waits for the speaker count before
  // checking the rest.
  ASSERT_TRUE(QTest::qWaitFor([&] { return object->property("numSpeakers").toInt() == 6; }));
  EXPECT_EQ(object->property("ip").toString(), "127.0.0.1:5000");
  EXPECT_EQ(object->property("numSubwoofers").toInt(), 1);
  EXPECT_TRUE(object->property("bcSupported").toBool());
  EXPECT_EQ(object->property("masterGain").toDouble(), -40.0);
  EXPECT_EQ(object->property("activeSlot").toInt(), 0);
  const QVariantList slotMaps = object->property("filterSlots").toList();
  ASSERT_EQ(slotMaps.size(), 4);
  const QVariantMap first = slotMaps[0].toMap();
  // QVariantMap keeps its keys sorted, so the expected lists are alphabetical; an empty slot
  // carries only "empty" and "time".
  EXPECT_EQ(first.keys(), (QStringList{"desc", "empty", "name", "time", "type", "uuid"}));
  EXPECT_EQ(first["name"].toString(), "Living room");
  EXPECT_EQ(first["uuid"].toString(), "8a1f4e2b-93c6-4d07-b5e8-1c2d3e4f5a6b");
  EXPECT_EQ(first["time"].toDateTime().toMSecsSinceEpoch(), 1767225600000LL);
  EXPECT_FALSE(first["empty"].toBool());
  EXPECT_EQ(slotMaps[1].toMap().keys(), (QStringList{"empty", "time"}));

  // The processor plays filtered: the toggle switches processing off.
  ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "toggle"));
  EXPECT_EQ(calls(), std::vector<std::string>{"brel_dev_set_processing_state"});
  EXPECT_EQ(engineCalls("brel_dev_set_processing_state").at(0).arguments.at("on"), 0);

  brel_test_clear_calls();
  ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "up"));
  // One increase writes -39 to the device, 1 dB above the -40 read at connection, and the binding
  // follows once the write is made.
  ASSERT_TRUE(QTest::qWaitFor([&] { return object->property("masterGain").toDouble() == -39.0; }));
  EXPECT_EQ(engineCalls("brel_dev_set_speaker_gain").at(0).arguments.at("gain"), -39.0);
  // The singleton stays owned by C++, so the QML engine does not delete it when the engine is
  // destroyed.
  EXPECT_EQ(QJSEngine::objectOwnership(info), QJSEngine::CppOwnership);
}

TEST_F(DeviceQmlTest, SlotMapsShowUnreadableAndEmptySlots) {
  json description = defaultDescription();
  description["slots"] = json::array();
  for (int i = 0; i < 6; ++i)
    description["slots"].push_back({{"name", "Filter " + std::to_string(i)}, {"uuid", "u"}});
  // Six slots, of which slot 2 reports a read failure and slot 4 is empty.
  description["slots"][2] = {{"name", "Broken"}, {"result", 1}};
  description["slots"][4] = json::object();
  connectWith(description);

  const QVariantList slotMaps = info->getFilterSlots();
  ASSERT_EQ(slotMaps.size(), 6);
  const QVariantMap unreadable = slotMaps[2].toMap();
  EXPECT_EQ(unreadable.keys(), (QStringList{"empty", "error", "name", "time"}));
  EXPECT_FALSE(unreadable["time"].toDateTime().isValid());
  EXPECT_FALSE(unreadable["empty"].toBool());
  EXPECT_EQ(unreadable["name"].toString(), "????");
  EXPECT_TRUE(unreadable["error"].toBool());
  const QVariantMap empty = slotMaps[4].toMap();
  EXPECT_EQ(empty.keys(), (QStringList{"empty", "time"}));
  EXPECT_FALSE(empty["time"].toDateTime().isValid());
  EXPECT_TRUE(empty["empty"].toBool());
  // Two of the six count as free: slots 2 and 4 are the only ones without a readable filter.
  EXPECT_EQ(info->numFreeFilterSlots(), 2);

  // A disconnection leaves no slots, no groups and the filter off.
  ASSERT_EQ(info->getDefaultGroups(), (QVariantList{1, 1, 2, 3, 4, 4}));
  brel::Device::instance()->disconnect();
  QCoreApplication::processEvents();
  EXPECT_TRUE(info->getFilterSlots().isEmpty());
  EXPECT_TRUE(info->getDefaultGroups().isEmpty());
  EXPECT_FALSE(info->isFilterActive());
  EXPECT_EQ(info->ip(), "");
  EXPECT_EQ(info->masterGain(), -40.0F);
}

TEST_F(DeviceQmlTest, BassControlNeedsAWooferOrSubwoofer) {
  json description = defaultDescription();
  // Changing the subwoofer's type to 1 leaves no speaker counted as a subwoofer, and bass control
  // is then reported as unsupported.
  description["speakers"][3]["type"] = 1;
  connectWith(description);
  EXPECT_FALSE(info->bcSupported());
  EXPECT_EQ(info->numSubwoofers(), 0);
}

TEST_F(DeviceQmlTest, QuickGainButtonsFollowAsOneWrite) {
  connectWith(defaultDescription());
  QSignalSpy changed(info, &DeviceInfo::masterGainDbChanged);
  // Each gain write is delayed by 200 ms, so the second and third increases come while the first
  // write is still pending.
  brel_test_set_delay("brel_dev_set_speaker_gain", 200);
  for (int i = 0; i < 3; ++i)
    info->increaseMasterGain();
  ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 2; }));
  // Waiting past the delay makes sure no third write follows.
  QTest::qWait(300);
  std::vector<double> written;
  for (const EngineCall &call : engineCalls("brel_dev_set_speaker_gain"))
    written.push_back(call.arguments.at("gain").get<double>());
  // The first write takes -40 to -39. The two increases made while it was pending are merged into
  // one write of -37, so there are two writes and two signals instead of three.
  EXPECT_EQ(written, (std::vector<double>{-39.0, -37.0}));
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[0][0].toFloat(), -39.0F);
  EXPECT_EQ(changed[1][0].toFloat(), -37.0F);
  EXPECT_EQ(info->masterGain(), -37.0F);
}

TEST_F(DeviceQmlTest, ToggleActivatesTheSlotAgainOrForcesFilteringOffInHomeView) {
  json description = defaultDescription();
  description["state"]["processing"] = false;
  connectWith(description);
  // With processing off, toggling re-activates slot 0 before it switches processing on.
  info->toggleFiltering();
  EXPECT_EQ(calls(), (std::vector<std::string>{"brel_dev_set_active_slot",
                                               "brel_dev_set_processing_state"}));
  EXPECT_EQ(engineCalls("brel_dev_set_active_slot").at(0).arguments.at("slot"), 0);

  // In home view a soundscape that is not on the device plays unfiltered.
  ASSERT_EQ(brel_test_device_change(R"({"processing": false})"), BREL_SUCCESS);
  brel_test_clear_calls();
  SessionInfo().setHomeviewModeActive(true);
  ASSERT_FALSE(AccountData::instance()->isSoundscapeOnDevice(
      AccountData::instance()->activeSoundscapeUuid()));
  // In home view, with the active soundscape not on the device, toggling only writes processing
  // off, even though processing is already off.
  info->toggleFiltering();
  EXPECT_EQ(calls(), std::vector<std::string>{"brel_dev_set_processing_state"});
  EXPECT_EQ(engineCalls("brel_dev_set_processing_state").at(0).arguments.at("on"), 0);
}

TEST_F(DeviceQmlTest, ActiveSlotChangesRefreshTheFilterStatusAndTheTrim) {
  connectWith(defaultDescription());
  QSignalSpy status(info, &DeviceInfo::filterStatusChanged);
  QSignalSpy trim(info, &DeviceInfo::activeSlotGainTrimChanged);
  // An active slot change reported by the device refreshes the filter status and the trim
  // together, with one trim signal per status signal.
  ASSERT_EQ(brel_test_device_change(R"({"activeSlot": 1})"), BREL_SUCCESS);
  ASSERT_TRUE(QTest::qWaitFor([&] { return status.size() >= 1; }));
  EXPECT_EQ(trim.size(), status.size());
  EXPECT_EQ(info->activeSlot(), 1);

  // A failing trim write still tells QML to read the trim again.
  trim.clear();
  // The failed write still emits the trim signal once, and the trim then reads as 0.
  brel_test_force_result("brel_params_set_values", BrelResult::NetworkError, 1);
  info->setActiveSlotGainTrim(3.0F);
  EXPECT_EQ(trim.size(), 1);
  EXPECT_EQ(info->activeSlotGainTrim(), 0.0F);
  // A failing trim read also answers 0 rather than raising an error.
  brel_test_force_result("brel_params_get_values", BrelResult::NetworkError, 1);
  EXPECT_EQ(info->activeSlotGainTrim(), 0.0F);
  // Once neither call fails, the written 3 is read back.
  info->setActiveSlotGainTrim(3.0F);
  EXPECT_EQ(info->activeSlotGainTrim(), 3.0F);
}

TEST_F(DeviceQmlTest, EngineErrorsAreReportedAndAnswerNeutralValues) {
  connectWith(defaultDescription());
  // A failed measurement mode read answers false and is reported to the controller with the name
  // of its operation.
  brel_test_force_result("brel_dev_get_measurement_mode", BrelResult::NetworkError, 1);
  EXPECT_FALSE(info->measurementMode());
  brel_test_force_result("brel_dev_set_processing_state", BrelResult::NetworkError, 1);
  info->toggleFiltering();
  // An input index the device does not have answers an empty name; index 3 is the LFE input.
  EXPECT_EQ(info->inputName(99), "");
  EXPECT_EQ(info->inputName(3), "LFE");

  // A new connection reads the master gain again; a failing read answers -1000
  // and the next read asks the device once more.
  QSignalSpy gain(info, &DeviceInfo::masterGainDbChanged);
  brel_test_force_result("brel_dev_speaker_gain", BrelResult::NetworkError, 1);
  // Emitting the connection signal directly makes DeviceInfo read the master gain again without a
  // new connection.
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  ASSERT_EQ(gain.size(), 1);
  EXPECT_EQ(gain[0][0].toFloat(), -1000.0F);
  EXPECT_EQ(info->masterGain(), -40.0F);
  // The three reports arrive in the order the operations ran, each with the code forced for it.
  std::vector<std::pair<int, QString>> reports;
  for (const auto &report : controller->genericErrors)
    reports.emplace_back(report.code, report.operation);
  EXPECT_EQ(reports, (std::vector<std::pair<int, QString>>{
                         {BrelResult::NetworkError, "get measurement mode"},
                         {BrelResult::NetworkError, "toggle filtering"},
                         {BrelResult::NetworkError, "get master gain"}}));
}
