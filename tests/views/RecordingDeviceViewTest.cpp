// The recording-device page controller with the real page, against the
// engine stand-in's simulated processor, the recording-endpoint library's
// test copy (loopback inputs Loopback-1..6) and endpoints on the stand-in LAN.
#include "Artefacts.h"
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "LanTestSupport.h"
#include "LibraryFunctions.h"
#include "PageHarness.h"
#include "TapwellTestCopy.h"
#include "TestEndpoint.h"
#include "TestSupport.h"
#include "fakes/RecordingDesktopController.h"
#include "views/RecordingDeviceDesktop.h"

#include "Startup.h"
#include "core/app/IconImageProvider.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "wrappers/device/Device.h"

#include <brel_test.h>
#include <tapwell.h>
#include <upnp_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <qcustomplot.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

using tamsel::test::PageHarness;
using tamsel::test::PageName;

namespace recording_device_view {

// Runs the recording-device page (RecordingDeviceDesktop with its QML page) against a connected
// brel::Device, with a PageTestController that logs page activations, overlays and notifications
// instead of acting on them. SetUp clears the stored recording settings, points tapwell at its
// test copy and puts the listing functions below in place of the library's, so the page sees
// listedInputs loopback inputs. A test usually connects the processor, loads the page and calls
// activated() before reading buttons and properties off the QML items. TearDown releases the view
// and harness first, then the endpoint, device and engine state, and ends the library.
const QString processorName = QStringLiteral("Simulated processor");
// The page id that a successful proceed() is expected to activate; tests compare activations()
// against it.
const QString volumeCalibration = QStringLiteral("VolumeCalibration");

// Records page changes and the busy overlay besides the messages.
class PageTestController : public RecordingDesktopController {
public:
  // Only logs, with the page id first and the force flag second; activations() reads argument 0,
  // so that order must stay.
  void activatePage(const QString &pageId, bool force) override {
    log.record(QStringLiteral("activatePage"), {pageId, force});
  }
  // The enum is logged as int; a proceed that applies a change is expected to log GenericBusy and
  // then None.
  void setOverlayType(OverlayType::Type type) override {
    log.record(QStringLiteral("setOverlayType"), {int(type)});
  }
  // Page ids in call order, or an empty list when no page was activated.
  QStringList activations() const {
    QStringList pages;
    for (const CallLog::Call &call : log.calls(QStringLiteral("activatePage")))
      pages.append(call.arguments.value(0).toString());
    return pages;
  }
  // Scans every logged showNotification call and compares argument 0 as int, so one matching entry
  // is enough. Returns false when nothing was logged or after log.clear().
  bool notified(MessageId::Id id) const {
    for (const CallLog::Call &call : log.calls(QStringLiteral("showNotification")))
      if (call.arguments.value(0).toInt() == int(id))
        return true;
    return false;
  }
};

// The program's device icons for the test's engine.
class DeviceIconsForPage : public QQuickImageProvider {
public:
  // Image type makes the engine call requestImage rather than requestPixmap, and requestImage is
  // the only request this class overrides.
  DeviceIconsForPage() : QQuickImageProvider(QQuickImageProvider::Image) {}
  // Passes id and both sizes through unchanged, so the test engine shows the same icons as
  // IconImageProvider gives the program.
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override {
    return IconImageProvider::instance()->requestImage(id, size, requestedSize);
  }
};

// The built-in processor with its microphone's calibration taken away, or
// without any microphone.
std::string processorDescription(bool calibrated, bool microphone) {
  // Starts from the library's default description; the default is returned when both flags are
  // true.
  nlohmann::json description = nlohmann::json::parse(brel_test_default_description());
  // No microphone wins over the calibration flag. For example, (false, false) gives an empty
  // microphones array, (false, true) keeps the microphone but erases calibration from the first
  // entry only, and (true, true) changes nothing.
  if (!microphone)
    description["microphones"] = nlohmann::json::array();
  else if (!calibrated)
    description["microphones"][0].erase("calibration");
  // Compact JSON text, in the form connectProcessor passes to brel_test_load_description.
  return description.dump();
}

// The library's loopback test devices have outputs as well, so it never lists
// them as inputs. The fake list offers them as input-only devices, under the
// names and type by which the test copy opens them; unplugging drops the last.
const float inputRates[] = {44100.F, 48000.F};
// Both tables hold two entries, which matches the counts of 2 that fakeListInfo puts next to them.
const int inputBufferSizes[] = {256, 512};
// Index-aligned with inputChannels; a listing shows only the first listedInputs of these names.
const char *const inputNames[] = {"Loopback-1", "Loopback-2", "Loopback-3",
                                  "Loopback-4", "Loopback-5", "Loopback-6"};
// Channel count per name at the same index, so Loopback-2 has 4 and Loopback-6 has 16.
const int inputChannels[] = {2, 4, 6, 8, 12, 16};
// The size of inputNames and inputChannels. listedInputs must stay between 0 and this value so
// that the index check in fakeListInfo also keeps the array reads in bounds.
constexpr int allInputs = 6;
// Written by tests between listings and read by fakeListSize and fakeListInfo. It is atomic
// because the list-change report can come from another thread.
std::atomic<int> listedInputs{allInputs};
// Only its address serves as the list handle; its value is never read.
int listToken = 0;

// Every call hands out the same handle and succeeds. Nothing is allocated, so there is nothing for
// fakeListDiscard to free.
int fakeList(tapwell_endpoints_handle *out) {
  *out = reinterpret_cast<tapwell_endpoints_handle>(&listToken);
  return TAPWELL_SUCCESS;
}
// Ignores the handle and reports the current listedInputs. Setting it to 3 before the page lists
// its inputs makes the page show Loopback-1 to Loopback-3.
int fakeListSize(tapwell_endpoints_handle, int *size) {
  *size = listedInputs;
  return TAPWELL_SUCCESS;
}
int fakeListInfo(tapwell_endpoints_handle, int index, tapwell_endpoint_info *info) {
  // Rejects any index outside the current listing, so a listing made before listedInputs shrank
  // cannot be read past the new size.
  if (index < 0 || index >= listedInputs)
    return TAPWELL_INVALID_PARAMETER;
  *info = tapwell_endpoint_info{
      inputNames[index], "Loopback", index == 0 ? 1 : 0, inputChannels[index], 48000.F, 512, 2,
      inputRates,        2,          inputBufferSizes};
  // The entry at index 1, for example, reads as Loopback-2 with 4 channels, a nominal 48000 and
  // 512, and the two-entry rate and buffer tables. Only index 0 gets 1 in the third field.
  return TAPWELL_SUCCESS;
}
// Nothing was allocated by fakeList, so discarding only reports success.
int fakeListDiscard(tapwell_endpoints_handle) {
  return TAPWELL_SUCCESS;
}

// The library's report of a changed list, made on a thread of its own.
std::atomic<tapwell_device_list_callback> listCallback{nullptr};
// Stored together with listCallback so a test can invoke the callback with the data it was
// registered with.
std::atomic<void *> listCallbackData{nullptr};

// Remembers the callback and its data, then registers through the test copy's own function with
// the same arguments and returns its result. The real registration still happens.
int recordingRegister(tapwell_callback_handle *handle, tapwell_device_list_callback callback,
                      void *data) {
  listCallback = callback;
  listCallbackData = data;
  // Looked up by name in the test copy once per process, since the variable is static.
  static const auto own = tamsel::test::tapwellCopyFunction<decltype(&tapwell_register_callback)>(
      "tapwell_register_callback");
  return own(handle, callback, data);
}

// Fixture shared by every page test; each test gets a new controller, fresh library replacements
// and a new page.
class RecordingDeviceViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The application object must exist before any Qt object or settings access below.
    tamsel::test::ensureApplication();
    // Static, so the resource file is registered once per process; later tests only re-check the
    // stored result.
    static const bool assets = registerExternalResource(QStringLiteral("assets.rcc"));
    ASSERT_TRUE(assets);
    // A new controller per test, installed as the app control base before anything below can reach
    // AppControlBase(); TearDown releases it.
    controller = new PageTestController;
    setAppControlBase(controller);
    // The test copy is selected before tapwell_initialize, so initialization runs in the copy.
    ASSERT_TRUE(tamsel::test::useTapwellTestCopy());
    ASSERT_EQ(tapwell_initialize(tapwell_config_get_default()), TAPWELL_SUCCESS);
    // Reset because a previous test may have lowered it.
    listedInputs = allInputs;
    // The four listing entries are replaced for the whole test. The ReplacedLibraryFunction
    // objects are kept in fakeInputs until TearDown clears the vector.
    for (const auto &[name, function] :
         {std::pair<const char *, void *>{"tapwell_get_endpoints",
                                          reinterpret_cast<void *>(&fakeList)},
          {"tapwell_get_endpoints_size", reinterpret_cast<void *>(&fakeListSize)},
          {"tapwell_get_endpoints_info", reinterpret_cast<void *>(&fakeListInfo)},
          {"tapwell_discard_endpoints", reinterpret_cast<void *>(&fakeListDiscard)}})
      fakeInputs.push_back(std::make_unique<tamsel::test::ReplacedLibraryFunction>(
          tamsel_lazy_tapwell, name, function));
    tamsel::test::startDesignEngine();
    // Cases of other pages in this program end the engine they started; this
    // starts it again (an engine already running stays as it is).
    brel_initialize(0x5e55);
    // Measurement and filter-design state are reset here and again in TearDown, so no test sees
    // another test's results.
    brel::MeasurementTestAccess::startAfresh();
    brel::FilterDesignTestAccess::startAfresh();
    // Turns on engine call recording, which brel_test_call_count, brel_test_clear_calls and
    // engineCalls read.
    brel_test_record_calls(1);
    // Clears the preselected device, calibration files, channels and calibration folder, so no
    // earlier test's choices are applied on connection.
    for (const QString &key : {settingsKey::preSelectedRecDev, settingsKey::caliFiles,
                               settingsKey::recdevChannels, settingsKey::calibrationFileFolderPath})
      settings().remove(key);
  }

  void TearDown() override {
    // Deactivates the page as leaving it would, before the view is destroyed.
    if (view)
      view->deactivated();
    // The view goes before the harness that loaded the page with it.
    view.reset();
    harness.reset();
    // Closes the endpoint, then the device connection and its recording device, in that order.
    controller->closeRecordingEndpoint();
    brel::Device::instance()->disconnect();
    brel::Device::instance()->clearRecordingDevice();
    brel::MeasurementTestAccess::startAfresh();
    brel::FilterDesignTestAccess::startAfresh();
    // Runs pending events before the description, call recording and UPnP state are reset.
    QCoreApplication::processEvents();
    brel_test_load_description(nullptr);
    brel_test_record_calls(0);
    upnp_test_reset();
    // The listing replacements are dropped before tapwell_terminate, which runs last among the
    // library steps.
    fakeInputs.clear();
    tapwell_terminate();
    // The session starts the next test without a recording device.
    SessionInfo().setRecordingDevice(QString());
    // Released last, after every step above that could still reach the controller.
    releaseAppControlBase();
  }

  // Connects to the simulated processor (described so, when given) and waits
  // until the controller has applied its preselected recording device.
  void connectProcessor(const std::string &description = {}) {
    // An empty description keeps whatever description is currently loaded.
    if (!description.empty()) {
      ASSERT_EQ(brel_test_load_description(description.c_str()), BREL_SUCCESS);
    }
    brel::Device *device = brel::Device::instance();
    // Used as the context object, so the connection ends with this function and the lambda never
    // outlives the local flag it captures.
    QObject receiver;
    bool connected = false;
    QObject::connect(device, &brel::Device::deviceZazadivedOk, &receiver,
                     [&] { connected = true; });
    // Connects to the local address on port 5000; success is reported only through
    // deviceZazadivedOk.
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    // Allows up to 20 seconds for the connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected; }, 20000));
    // After connecting, waits until the controller has no pending tasks, which is when the
    // preselected device has been applied. It uses qWaitFor's default timeout.
    ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
    SessionInfo().setDeviceName(device->name());
  }

  // The device's own microphone applied, as after a connection.
  void applyOwnMicrophone() {
    // Fails the test if the controller refuses the processor as recording device.
    ASSERT_TRUE(controller->setRecordingDevice(processorName, false, true));
    // An empty path keeps the device's own calibration, which the page then shows as "Using
    // calibration from device".
    ASSERT_TRUE(controller->applyMicCalibration(QString()));
    ASSERT_EQ(SessionInfo().getRecordingDevice(), processorName);
  }

  void loadPage() {
    // A new harness, and so a new engine and window, for each load.
    harness = std::make_unique<PageHarness>();
    // Added only when the engine has no provider under that name. The engine takes ownership of
    // the new provider.
    if (harness->engine().imageProvider(QLatin1String(IconImageProvider::providerName)) == nullptr)
      harness->engine().addImageProvider(QLatin1String(IconImageProvider::providerName),
                                         new DeviceIconsForPage);
    // The theme is set before the page is created, so the page is built with the bright theme's
    // values.
    applyTheme("BrightTheme");
    view = std::make_unique<RecordingDeviceDesktop>();
    // The view is passed to the harness along with the page URL.
    page = harness->load(QUrl(QStringLiteral("qrc:/qml/views/RecordingDevice.qml")), view.get());
    // On failure the harness's QML errors are printed with the assertion.
    ASSERT_NE(page, nullptr) << qPrintable(harness->errors());
  }

  // Applies the theme; the window takes its background, as the main window does.
  void applyTheme(const char *theme) {
    QQmlComponent component(&harness->engine());
    // Builds inline QML that imports Theme and the named module, calls its setTheme() on
    // completion and exposes Theme.application.bg. With "BrightTheme" it imports "BrightTheme 1.0"
    // and calls BrightTheme.setTheme().
    component.setData(QByteArray("import QtQuick\nimport Theme 1.0\nimport ") + theme +
                          " 1.0\nQtObject { Component.onCompleted: " + theme +
                          ".setTheme(); readonly property color bg: Theme.application.bg }",
                      QUrl());
    // The object only has to live long enough to run setTheme and give its colour; it is deleted
    // when this function ends.
    const std::unique_ptr<QObject> applied(component.create());
    ASSERT_TRUE(applied) << qPrintable(component.errorString());
    // Only the window's background follows the theme here.
    harness->window()->setColor(applied->property("bg").value<QColor>());
  }

  // The page's button of that name, or null.
  QObject *button(const QString &name) const {
    // Calls the page's searchButton. When it finds nothing or the call fails, found stays invalid
    // and the cast gives null.
    QVariant found;
    QMetaObject::invokeMethod(page, "searchButton", Q_RETURN_ARG(QVariant, found),
                              Q_ARG(QVariant, name));
    return found.value<QObject *>();
  }
  // Reads a QML button list by property name and returns each entry's deviceName in list order.
  QStringList buttonNames(const char *list) const {
    QStringList names;
    QVariant value = page->property(list);
    // A JavaScript array can arrive as QJSValue, and toList() would be empty without this
    // conversion.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
      value = value.value<QJSValue>().toVariant();
    for (const QVariant &entry : value.toList())
      names.append(entry.value<QObject *>()->property("deviceName").toString());
    return names;
  }
  // "<no button>" tells a missing button apart from a button whose calibration shows no curve,
  // which gives an empty string.
  QString header(const QString &name) const {
    QObject *found = button(name);
    if (found == nullptr)
      return QStringLiteral("<no button>");
    auto *calibration = found->property("calibrationButton").value<QObject *>();
    if (!calibration->property("showsCurve").toBool())
      return QString();
    return calibration->property("headerText").toString();
  }
  // The points of the device's calibration curve on its button.
  int curvePoints(const QString &name) const {
    auto *plot = page->findChild<CustomPlotItem *>(name);
    if (plot == nullptr)
      return -1;
    const QCPGraph *graph =
        plot->customPlot()->graphCount() > 0 ? plot->customPlot()->graph(0) : nullptr;
    return graph != nullptr ? graph->dataCount() : 0;
  }
  // The page's RecDevChangeType value as int, which tests compare against the enum.
  int changeType() const { return page->property("settingsChangedType").toInt(); }
  // Selection goes through the QML property, so the page reacts to it as it would to a click.
  void select(const QString &name) { page->setProperty("selectedTapwellName", name); }
  // Invokes the page's proceed() signal, which is what the page's own button would emit.
  void proceed() { QMetaObject::invokeMethod(page, "proceed"); }

  // A calibration file in the temporary home.
  QString calibrationFile(const QString &name, const QByteArray &text) {
    // Written into the temporary home. Truncate makes a reused name replace the old contents.
    const QString path = QDir(tamsel::test::tempHome()).filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, so the path is still returned when the open fails.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
  }

  // An endpoint on the stand-in LAN, served by a test endpoint host.
  void announceEndpoint(tamsel::test::TestEndpoint &host, const char *name, const char *uniqueId) {
    // Points at the host's port on the local address; friendly_name is the text the page uses as
    // the button name.
    upnp_device device = lan_testing::lanDevice(uniqueId, "127.0.0.1", host.port(), 1);
    device.friendly_name = name;
    lan_testing::addLanDevice(device, 10);
  }
  // Gives the LAN search up to 15 seconds to list the endpoint.
  bool waitForButton(const QString &name) {
    return QTest::qWaitFor([&] { return button(name) != nullptr; }, 15000);
  }

  // Installed as app control base in SetUp and released in TearDown.
  PageTestController *controller = nullptr;
  // The listing replacements for the current test; clearing the vector removes them.
  std::vector<std::unique_ptr<tamsel::test::ReplacedLibraryFunction>> fakeInputs;
  // Owns the engine and window, and so the page.
  std::unique_ptr<PageHarness> harness;
  std::unique_ptr<RecordingDeviceDesktop> view;
  // Returned by harness->load and valid only while harness lives.
  QQuickItem *page = nullptr;
};

// Checks that the page has every function, property and signal the controller uses, and that the
// view's own slots keep their declared order.
TEST_F(RecordingDeviceViewTest, ThePageHasWhatTheControllerReachesAndTheSlotsKeepTheirOrder) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  using K = PageName::Kind;
  // The number is the argument count; createMicButton takes 8, as in the last test's call.
  const std::vector<PageName> names = {
      {K::Function, QStringLiteral("clearGUI"), 0},
      {K::Function, QStringLiteral("clearNetworkDevices"), 0},
      {K::Function, QStringLiteral("createMicButton"), 8},
      {K::Function, QStringLiteral("createNetworkMicButton"), 5},
      {K::Function, QStringLiteral("createPlotForDevice"), 1},
      {K::Function, QStringLiteral("setUseDeviceCalibration"), 1},
      {K::Function, QStringLiteral("setUseNoCalibration"), 1},
      {K::Function, QStringLiteral("setUseLoadedCalibration"), 2},
      {K::Function, QStringLiteral("setCaliFileFolderPath"), 1},
      {K::Property, QStringLiteral("selectedTapwellName")},
      {K::Property, QStringLiteral("settingsChangedType")},
      {K::Property, QStringLiteral("hasLosableWork")},
      {K::Signal, QStringLiteral("proceed()")},
      {K::Signal, QStringLiteral("useCalibrationFile(QString,QString)")},
      {K::Signal, QStringLiteral("useNoCalibration(QString)")},
      {K::Signal, QStringLiteral("useDefaultCalibration(QString)")},
      {K::Signal, QStringLiteral("selectionChanged(QString)")},
      {K::Signal, QStringLiteral("deviceChannelChanged(QString,int)")},
      {K::Signal, QStringLiteral("undoChanges()")},
      {K::Signal, QStringLiteral("rescan()")}};
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(page->property("title").toString(), QStringLiteral("Select Recording Device"));
  EXPECT_EQ(page->property("helpTitle").toString(), QStringLiteral("Select recording device"));
  EXPECT_EQ(page->property("showProceedToolTipText").toString(),
            QStringLiteral("A recording device must be selected to proceed to the next step"));

  const QMetaObject &meta = RecordingDeviceDesktop::staticMetaObject;
  QStringList slotNames;
  // Starting at methodOffset skips inherited methods, so only slots declared by
  // RecordingDeviceDesktop are listed. The list is compared in order, so reordering them fails the
  // test.
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    if (meta.method(i).methodType() == QMetaMethod::Slot)
      slotNames.append(QString::fromLatin1(meta.method(i).methodSignature()));
  EXPECT_EQ(slotNames,
            QStringList({"setCaliFileFolderPath(QString)", "zazadivTapwell()",
                         "useCalibrationFile(QString,QString)", "discardCalibrationFile(QString)",
                         "useNoCalibration(QString)", "selectionChanged(QString)",
                         "deviceChannelChanged(QString,int)", "undoChanges()", "rescanDevices()",
                         "networkDevicesChanged()", "handleLoadedProject(LoadResult,QString)"}));
}

// Shows one main button for the processor, the listed inputs and only the real LAN endpoint. It
// also checks the calibration header and curve, the endpoint icon and the dialog folder, and
// renders the page under two themes.
TEST_F(RecordingDeviceViewTest, ThePageListsTheMicrophoneTheLocalInputsAndTheLanEndpoints) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start({"--input-tone", "0.1"})) << host.error().toStdString();
  announceEndpoint(host, "Desk endpoint", "uuid:desk-endpoint");
  // Named like the processor: never offered as a recording device.
  announceEndpoint(host, "Simulated processor", "uuid:imposter");
  // Three inputs: all three groups fit the window's width in the pictures.
  listedInputs = 3;
  ASSERT_NO_FATAL_FAILURE(loadPage());
  // Stored after the page loads but before activation, which is when the page picks up the folder.
  settings().setValue(settingsKey::calibrationFileFolderPath, QStringLiteral("/home/u/mics"));

  // Marks the view as the current page before activated(); the unplug test reverses the same two
  // calls when it leaves.
  view->setCurrentPage(true);
  view->activated();
  ASSERT_TRUE(waitForButton(QStringLiteral("Desk endpoint")));

  // The imposter endpoint is missing from networkButtons as well, so a name equal to the processor
  // is never listed twice.
  EXPECT_EQ(buttonNames("mainButtons"), QStringList({processorName}));
  EXPECT_EQ(buttonNames("localButtons"), QStringList({"Loopback-1", "Loopback-2", "Loopback-3"}));
  EXPECT_EQ(buttonNames("networkButtons"), QStringList({"Desk endpoint"}));
  QObject *main = button(processorName);
  EXPECT_EQ(main->property("connectedMicName").toString(),
            QStringLiteral("Simulated measurement microphone"));
  EXPECT_EQ(main->property("sampleRateText").toString(), QStringLiteral("48 kHz"));
  EXPECT_TRUE(main->property("hasDefaultCalibrationData").toBool());
  EXPECT_TRUE(main->property("selected").toBool());
  EXPECT_EQ(header(processorName), QStringLiteral("Using calibration from device"));
  // The default description's microphone calibration gives a five-point curve.
  EXPECT_EQ(curvePoints(processorName), 5);
  EXPECT_EQ(header(QStringLiteral("Loopback-3")), QString()); // no calibration of its own
  EXPECT_EQ(button(QStringLiteral("Desk endpoint"))->property("type").toString(), "network");

  // The endpoint's container shows its icon by its unique id.
  QObject *endpointButton = button(QStringLiteral("Desk endpoint"));
  // The icon sits on the container two parents above the button.
  QQuickItem *row = qobject_cast<QQuickItem *>(endpointButton)->parentItem();
  QQuickItem *container = row != nullptr ? row->parentItem() : nullptr;
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->property("iconId").toString(), QStringLiteral("uuid:desk-endpoint"));
  QString iconSource;
  // Keeps the last child that has an iconSource property.
  for (QQuickItem *child : container->childItems())
    if (child->property("iconSource").isValid())
      iconSource = child->property("iconSource").toString();
  EXPECT_EQ(iconSource, QStringLiteral("image://deviceIcons/uuid:desk-endpoint"));

  // The file dialog starts in the stored folder, as a URL.
  EXPECT_EQ(QUrl(page->property("caliFileFolder").toString()),
            QUrl::fromLocalFile(QStringLiteral("/home/u/mics")));

  EXPECT_FALSE(controller->notified(MessageId::Measurement_discard_recdev));
  EXPECT_FALSE(controller->notified(MessageId::No_mic_connected));
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));

  // Lets the scene render before grabbing; the same is done after the theme change.
  QTest::qWait(100);
  EXPECT_FALSE(harness->grab(QStringLiteral("recording-device")).isEmpty());
  applyTheme("HomeviewDarkTheme");
  QTest::qWait(100);
  EXPECT_FALSE(harness->grab(QStringLiteral("recording-device-homeview")).isEmpty());
  // Puts the bright theme back for the rest of the test.
  applyTheme("BrightTheme");
}

TEST_F(RecordingDeviceViewTest, ActivationWarnsAboutMeasurementsAndAboutNothingToRecordWith) {
  // (false, false) loads a processor without microphones, so nothing is listed under mainButtons.
  ASSERT_NO_FATAL_FAILURE(connectProcessor(processorDescription(false, false)));
  listedInputs = 0; // no local input either
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  EXPECT_TRUE(buttonNames("mainButtons").isEmpty());
  EXPECT_TRUE(buttonNames("localButtons").isEmpty());
  EXPECT_TRUE(controller->notified(MessageId::No_mic_connected));
  EXPECT_FALSE(controller->notified(MessageId::Measurement_discard_recdev));
  view->deactivated();

  // With a measurement nothing-to-record is not said, losing it is.
  controller->log.clear();
  // Invoked by name on the session with 0, so the session now holds a measurement that changing
  // the device would lose.
  QMetaObject::invokeMethod(&SessionInfo(), "measurementCompleted", Q_ARG(int, 0));
  view->activated();
  EXPECT_TRUE(controller->notified(MessageId::Measurement_discard_recdev));
  EXPECT_FALSE(controller->notified(MessageId::No_mic_connected));
  EXPECT_TRUE(page->property("hasLosableWork").toBool());
}

// With the applied microphone still selected, proceeding only moves on to the next page.
TEST_F(RecordingDeviceViewTest, ProceedingWithNothingChangedLeavesTheEngineAlone) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  ASSERT_EQ(page->property("selectedTapwellName").toString(), processorName);
  // Clears the recorded engine calls so only those made by proceed are counted.
  brel_test_clear_calls();
  proceed();
  EXPECT_EQ(controller->activations(), QStringList({volumeCalibration}));
  EXPECT_EQ(brel_test_call_count(), 0U);
  EXPECT_TRUE(controller->log.calls(QStringLiteral("setOverlayType")).empty());
}

TEST_F(RecordingDeviceViewTest, TheChangeTypeFollowsDeviceChannelAndCalibration) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  // Three frequency and level pairs, so the curve below has 3 points.
  const QString file = calibrationFile(QStringLiteral("mic.txt"), "20 -1\n1000 0\n20000 2\n");

  select(QStringLiteral("Loopback-2"));
  EXPECT_EQ(changeType(), int(RecDevChangeType::Device));
  // Selecting a device stores it as the preselected one straight away.
  EXPECT_EQ(settings().value(settingsKey::preSelectedRecDev).toString(), "Loopback-2");
  select(processorName);
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));

  // A file for the applied microphone: a calibration change only.
  QMetaObject::invokeMethod(page, "useCalibrationFile", Q_ARG(QString, processorName),
                            Q_ARG(QString, QUrl::fromLocalFile(file).toString()));
  EXPECT_EQ(controller->storedCalibrationFile(processorName), file);
  EXPECT_EQ(header(processorName), QStringLiteral("mic.txt"));
  EXPECT_EQ(curvePoints(processorName), 3);
  EXPECT_EQ(changeType(), int(RecDevChangeType::Calibration));

  // Undo brings back what is applied.
  QMetaObject::invokeMethod(page, "undoChanges");
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));
  EXPECT_EQ(controller->storedCalibrationFile(processorName), QString());
  EXPECT_EQ(header(processorName), QStringLiteral("Using calibration from device"));
}

TEST_F(RecordingDeviceViewTest, AnotherChannelOfTheAppliedInputIsADeviceChange) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  // Loopback-2 is applied before the page loads, so it is the page's starting selection.
  ASSERT_TRUE(controller->setRecordingDevice(QStringLiteral("Loopback-2"), true, true));
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  ASSERT_EQ(page->property("selectedTapwellName").toString(), QStringLiteral("Loopback-2"));
  ASSERT_EQ(changeType(), int(RecDevChangeType::None));

  QObject *input = button(QStringLiteral("Loopback-2"));
  // The channel count is set before the channel, so channel 3 is in range.
  input->setProperty("numChannels", 4);
  input->setProperty("currentChannel", 3);
  // The page's channels start at 1 and the stored channel at 0: 3 is stored as 2, and 1 as 0,
  // which matches the applied channel.
  EXPECT_EQ(controller->storedRecordingChannel(QStringLiteral("Loopback-2")), 2);
  EXPECT_EQ(changeType(), int(RecDevChangeType::Device));
  input->setProperty("currentChannel", 1);
  EXPECT_EQ(controller->storedRecordingChannel(QStringLiteral("Loopback-2")), 0);
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));
}

// Proceeding with a changed device applies it with the busy overlay shown, and then moves on to
// the volume-calibration page.
TEST_F(RecordingDeviceViewTest, ProceedingAppliesTheChoiceBehindTheBusyOverlay) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  select(QStringLiteral("Loopback-1"));
  ASSERT_EQ(changeType(), int(RecDevChangeType::Device));
  brel_test_clear_calls();
  proceed();
  // Applying runs asynchronously, so the test waits up to 20 seconds for the page change.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->activations().isEmpty(); }, 20000));
  EXPECT_EQ(controller->activations(), QStringList({volumeCalibration}));
  QList<int> overlays;
  for (const CallLog::Call &call : controller->log.calls(QStringLiteral("setOverlayType")))
    overlays.append(call.arguments.value(0).toInt());
  EXPECT_EQ(overlays, QList<int>({int(OverlayType::GenericBusy), int(OverlayType::None)}));
  EXPECT_EQ(SessionInfo().getRecordingDevice(), QStringLiteral("Loopback-1"));
  // Opening the chosen input reaches the engine's brel_dev_zazadiv.
  EXPECT_FALSE(tamsel::test::engineCalls("brel_dev_zazadiv").empty());
  EXPECT_TRUE(SessionInfo().isRecordingDeviceZazadived());
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));
}

TEST_F(RecordingDeviceViewTest, AFailedChoiceKeepsTheUserOnThePage) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  select(QStringLiteral("Loopback-1"));
  // Opening any endpoint is refused for as long as this object lives. The unary plus turns the
  // captureless lambda into a plain function pointer.
  tamsel::test::ReplacedLibraryFunction refused(
      tamsel_lazy_tapwell, "tapwell_open_endpoint",
      reinterpret_cast<void *>(+[](tapwell_endpoint_handle *, const char *, const char *,
                                   const int *, unsigned int, float,
                                   int) { return int(TAPWELL_ACCESS_DENIED); }));
  proceed();
  // Two overlay calls mean the busy overlay was shown and removed again.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller->log.calls(QStringLiteral("setOverlayType")).size() == 2; }, 20000));
  EXPECT_TRUE(controller->activations().isEmpty());
  // The refusal is reported in a dialogue and no page change happens.
  EXPECT_FALSE(controller->log.calls(QStringLiteral("showDialogue")).empty());
}

TEST_F(RecordingDeviceViewTest, CalibrationChoicesAreStoredAndShown) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  const QString input = QStringLiteral("Loopback-4");
  const QString good = calibrationFile(QStringLiteral("good.txt"), "20 -1\n100 0\n1000 1\n");
  const QString bad = calibrationFile(QStringLiteral("bad.txt"), "no numbers here\n");

  // Each case gives a file and whether the controller should keep it. Only the parsable file is
  // stored, and no case raises a notification.
  struct Case {
    const char *what;
    QString file;
    bool stored;
  } cases[] = {{"unparsable", bad, false},
               {"missing", QDir(tamsel::test::tempHome()).filePath("gone.txt"), false},
               {"good", good, true}};
  for (const Case &c : cases) {
    // Cleared on each pass so the notification check sees only that case.
    controller->log.clear();
    QMetaObject::invokeMethod(page, "useCalibrationFile", Q_ARG(QString, input),
                              Q_ARG(QString, c.file));
    EXPECT_EQ(controller->storedCalibrationFile(input), c.stored ? c.file : QString()) << c.what;
    EXPECT_EQ(header(input), c.stored ? QStringLiteral("good.txt") : QString()) << c.what;
    EXPECT_TRUE(controller->log.calls(QStringLiteral("showNotification")).empty()) << c.what;
  }
  // Runs after the loop, so it counts the curve of the last accepted file, good.txt with 3 points.
  EXPECT_EQ(curvePoints(input), 3);

  // "No calibration": an input without its own stores nothing, the
  // microphone with its own stores "****".
  QMetaObject::invokeMethod(page, "useNoCalibration", Q_ARG(QString, input));
  EXPECT_EQ(controller->storedCalibrationFile(input), QString());
  EXPECT_EQ(header(input), QString());
  QMetaObject::invokeMethod(page, "useNoCalibration", Q_ARG(QString, processorName));
  EXPECT_EQ(controller->storedCalibrationFile(processorName), QStringLiteral("****"));
  EXPECT_EQ(header(processorName), QString());
  EXPECT_EQ(changeType(), int(RecDevChangeType::Calibration));
  // Rebuilds the page from what is stored.
  view->populatePage();
  EXPECT_EQ(header(processorName), QString()); // "****" reads as no calibration

  // Back to the device's own.
  QMetaObject::invokeMethod(page, "useDefaultCalibration", Q_ARG(QString, processorName));
  EXPECT_EQ(controller->storedCalibrationFile(processorName), QString());
  EXPECT_EQ(header(processorName), QStringLiteral("Using calibration from device"));
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));
}

// On activation, a stored file that was deleted is reported as not found and its entry removed. A
// file that no longer parses is reported but its entry stays.
TEST_F(RecordingDeviceViewTest, StoredFilesThatWentAwayOrBrokeAreReported) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(applyOwnMicrophone());
  const QString deleted = calibrationFile(QStringLiteral("deleted.txt"), "20 0\n1000 1\n");
  const QString broken = calibrationFile(QStringLiteral("broken.txt"), "20 0\n1000 1\n");
  ASSERT_TRUE(controller->storeCalibrationFile(processorName, deleted));
  ASSERT_TRUE(controller->storeCalibrationFile(QStringLiteral("Loopback-1"), broken));
  // One file is deleted and the other overwritten with text that does not parse.
  QFile::remove(deleted);
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("garbage\n");
  }
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  EXPECT_TRUE(controller->notified(MessageId::Calibration_fnf));
  EXPECT_TRUE(controller->notified(MessageId::Calibration_parse_error));
  EXPECT_EQ(controller->storedCalibrationFile(processorName), QString());
  EXPECT_EQ(controller->storedCalibrationFile(QStringLiteral("Loopback-1")), broken);
  // The next time the device shows its default calibration.
  view->populatePage();
  EXPECT_EQ(header(processorName), QStringLiteral("Using calibration from device"));
}

TEST_F(RecordingDeviceViewTest, AProcessorWithoutCalibrationOffersNoDeviceCurve) {
  // Keeps the microphone but takes its calibration away.
  ASSERT_NO_FATAL_FAILURE(connectProcessor(processorDescription(false, true)));
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  QObject *main = button(processorName);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->property("hasDefaultCalibrationData").toBool());
  EXPECT_EQ(header(processorName), QString());
  // Without a calibration of its own, "none" is stored as the default.
  QMetaObject::invokeMethod(page, "useNoCalibration", Q_ARG(QString, processorName));
  // Unlike the calibrated case, no "****" marker is stored.
  EXPECT_EQ(controller->storedCalibrationFile(processorName), QString());
}

TEST_F(RecordingDeviceViewTest, UnpluggingAnInputRebuildsThePage) {
  // Replaces registration before the page loads, so the page's registration passes through
  // recordingRegister and the callback can be reached.
  tamsel::test::ReplacedLibraryFunction watched(tamsel_lazy_tapwell, "tapwell_register_callback",
                                                reinterpret_cast<void *>(&recordingRegister));
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  ASSERT_TRUE(button(QStringLiteral("Loopback-6")) != nullptr);
  ASSERT_NE(listCallback.load(), nullptr);

  // The last input, Loopback-6, is dropped from the next listing.
  listedInputs = allInputs - 1;
  // Reports the change from another thread, as the library does. The join makes sure the report is
  // done before the wait starts.
  std::thread library([] { listCallback.load()(listCallbackData.load()); });
  library.join();
  // The page rebuilds its buttons from the new listing; the other inputs and the processor remain.
  EXPECT_TRUE(QTest::qWaitFor([&] { return button(QStringLiteral("Loopback-6")) == nullptr; }));
  EXPECT_NE(button(QStringLiteral("Loopback-5")), nullptr);
  EXPECT_NE(button(processorName), nullptr);

  // Leaving the page lets go of the registration.
  view->deactivated();
  view->setCurrentPage(false);
}

TEST_F(RecordingDeviceViewTest, NetworkEndpointsComeAndGoWithTheSearch) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start({"--input-tone", "0.1"})) << host.error().toStdString();
  ASSERT_NO_FATAL_FAILURE(loadPage());
  // Asked about before it is listed: the lookup must not hide it later.
  QMetaObject::invokeMethod(page, "useDefaultCalibration", Q_ARG(QString, "Desk endpoint"));
  announceEndpoint(host, "Desk endpoint", "uuid:desk-endpoint");
  view->activated();
  ASSERT_TRUE(waitForButton(QStringLiteral("Desk endpoint")));
  EXPECT_EQ(button(QStringLiteral("Desk endpoint"))->property("sampleRateText").toString(),
            QStringLiteral("48 kHz"));

  // A rescan starts over; the search lists it again.
  QMetaObject::invokeMethod(page, "rescan");
  EXPECT_TRUE(buttonNames("networkButtons").isEmpty());
  EXPECT_TRUE(waitForButton(QStringLiteral("Desk endpoint")));
  EXPECT_EQ(buttonNames("networkButtons"), QStringList({"Desk endpoint"}));

  // After leaving, the list's changes no longer reach the page.
  view->deactivated();
  // Rescanning and stopping after deactivation leave the page's last list as it was.
  controller->rescanNetworkRecordingDevices();
  controller->stopRecordingDeviceSearch();
  EXPECT_EQ(buttonNames("networkButtons"), QStringList({"Desk endpoint"}));
}

TEST_F(RecordingDeviceViewTest, AProjectWithADesignButNoRecordingDeviceNeedsNoChoice) {
  ASSERT_NO_FATAL_FAILURE(connectProcessor());
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->activated();
  controller->closeRecordingEndpoint();
  SessionInfo().setRecordingDevice(QString());
  // A channel left over for the empty name makes an empty choice differ.
  controller->storeRecordingChannel(QString(), 1);
  select(QString());
  // Works out the change state again after the direct changes to the session and settings.
  view->updateChangeState();
  ASSERT_EQ(changeType(), int(RecDevChangeType::Device));

  // Holds a design so the loaded project has work that could be lost.
  tamsel::test::holdDesign(Technology::Kestro, 2);
  // A successful load of a project without a recording device sets the mark, clears the change,
  // and sets hasLosableWork.
  emit controller->loadProjectFinished(LoadResult{}, QString());
  EXPECT_TRUE(view->loadedProjectWithoutRecordingDevice());
  EXPECT_EQ(changeType(), int(RecDevChangeType::None));
  EXPECT_TRUE(page->property("hasLosableWork").toBool());

  // A failed load changes nothing; a new connection clears the mark.
  LoadResult failed;
  // Any nonzero errorCode counts as a failed load.
  failed.errorCode = 1;
  emit controller->loadProjectFinished(failed, QString());
  EXPECT_TRUE(view->loadedProjectWithoutRecordingDevice());
  // Emits the connection signal directly with type 0, which clears the mark.
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Type(0));
  EXPECT_FALSE(view->loadedProjectWithoutRecordingDevice());
}

TEST_F(RecordingDeviceViewTest, ReadingTheEmptyRecordShowsTheSession) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The view writes nothing, and reports version 0.
    view->serialize(out);
  }
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_EQ(view->version(), 0);
  SessionInfo().setRecordingDevice(QStringLiteral("Loopback-3"));
  QDataStream in(bytes);
  // Reading the empty record with version 0 makes the page select the session's recording device,
  // set just before.
  view->deserialize(in, 0);
  EXPECT_EQ(page->property("selectedTapwellName").toString(), QStringLiteral("Loopback-3"));
}

TEST_F(RecordingDeviceViewTest, AnUnknownButtonTypeIsRefusedAndLeavesNothing) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  QVariant result;
  // Eight arguments, matching the count checked in the first test. Only the type "usb" is unknown
  // to the page.
  QMetaObject::invokeMethod(page, "createMicButton", Q_RETURN_ARG(QVariant, result),
                            Q_ARG(QVariant, "Odd"), Q_ARG(QVariant, 48000), Q_ARG(QVariant, 1),
                            Q_ARG(QVariant, false), Q_ARG(QVariant, 1), Q_ARG(QVariant, "usb"),
                            Q_ARG(QVariant, false), Q_ARG(QVariant, ""));
  const QStringList warnings = harness->takeWarnings();
  EXPECT_TRUE(warnings.join('\n').contains(QStringLiteral("unknown rec dev type usb")))
      << qPrintable(warnings.join('\n'));
  // Runs pending deletions, so a button the page discarded is gone before the count.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int micButtons = 0;
  // Counts every item named "Odd", not only those that searchButton finds.
  for (QQuickItem *item : page->findChildren<QQuickItem *>())
    if (item->property("deviceName").toString() == QStringLiteral("Odd"))
      ++micButtons;
  EXPECT_EQ(micButtons, 0);
  EXPECT_EQ(button(QStringLiteral("Odd")), nullptr);
}

} // namespace recording_device_view
