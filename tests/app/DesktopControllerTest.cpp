// The desktop controller with the real main window: its command line, its
// pages and moving between them, the lightbox, and what it shows for the
// base's events and for the connectivity test's answer.
#include "AppTestSupport.h"
#include "Artefacts.h"
#include "CloudAccounts.h"
#include "ProbeServer.h"
#include "TestCloud.h"
#include "fakes/FakeWrappers.h"
#include "fakes/RecordingDesktopController.h"

#include "core/account/LoginHandler.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "core/session/SessionTypes.h"
#include "plotting/ColourPalettes.h"
#include "util/FileUtils.h"
#include "views/NavigationDesktop.h"
#include "views/SelectDeviceDesktop.h"
#include "views/UserLoginDesktop.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

#include <QDirIterator>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace apptest;

namespace {

// A log-out makes the login page open an anonymous session at once: without
// a test cloud of the case's own, the cloud client asks the loopback, where
// nothing listens, never the built-in hosts. Set before the client first
// reads it; a child's own environment overrides it.
[[maybe_unused]] const bool cloudOnTheLoopback = [] {
  // Each entry has the form NAME=value. The name is the text before the first '=' and the value is
  // everything after it. A variable that is already set is left untouched, so a value a child
  // process inherits or gets on its own takes precedence.
  for (const QString &entry : tamsel::test::cloudServicesOnAClosedPort()) {
    const QByteArray name = entry.section(QLatin1Char('='), 0, 0).toLatin1();
    if (!qEnvironmentVariableIsSet(name.constData()))
      qputenv(name.constData(), entry.section(QLatin1Char('='), 1).toLatin1());
  }
  // Returning true lets the lambda initialise a namespace-scope constant, so the loop runs during
  // static initialisation, before any test creates the cloud client.
  return true;
}();

// Shorthand for the shared settings store. The tests clear keys in it and read back what the
// controller wrote to it, such as startFromHomeview after goToStartPage.
QSettings &store() {
  return settings();
}

// Dereferences the singleton without a null check, so every caller relies on instance() returning
// an object.
tq::System &cloud() {
  return *tq::System::instance();
}

// The page ids in the order the controller registers them.
const QStringList pageIds = {
    "homeview/support/NewEnvironmentDialogue",
    "homeview/Homeview",
    "homeview/Environment",
    "homeview/SoundscapeEditor",
    "homeview/DesignsystemDebug",
    "Navigation",
    "InfoBar",
    "UserLogin",
    "SelectDevice",
    "RecordingDevice",
    "VolumeCalibration",
    "SelectArrangement",
    "Measurement",
    "FilterDesign",
    "FilterExport",
};
// The seven pages of the navigation bar, in its order: index i is navigation point i. Index 2 is
// VolumeCalibration, which is why activating that page sets currentIndex to 2.
const QStringList workflow = {"SelectDevice",      "RecordingDevice", "VolumeCalibration",
                              "SelectArrangement", "Measurement",     "FilterDesign",
                              "FilterExport"};

// Counts how often the page became current.
class CountingPage : public PresenterDesktop {
public:
  // A page controller with any id. It can be added under the id of a page that is already
  // registered, or under an id that has no page file.
  explicit CountingPage(QString id) : id_(std::move(id)) {}
  QString pageId() const override { return id_; }
  // Counts only the calls the controller makes when this page becomes current, not re-activations
  // of a page that is already current.
  void activated() override { ++activations; }
  int activations = 0;

private:
  QString id_;
};

// Each test gets a fresh engine and controller. The settings that steer first visits and the start
// mode are cleared first, so no test sees help flags or a start mode left by another.
class DesktopControllerTest : public ::testing::Test {
protected:
  // The settings keys are removed before the engine is made. Without this, a help flag stored by
  // an earlier test would hide the help on a first visit, and a stored home-view start would
  // change the first page.
  void SetUp() override {
    tamsel::test::ensureApplication();
    registerQml();
    store().remove(settingsKey::helpTextFlag);
    store().remove(settingsKey::startFromHomeview);
    store().remove(settingsKey::projectDir);
    engine = std::make_unique<QQmlApplicationEngine>();
    // osTheme is set as a context property before any QML is loaded, so the window finds it when
    // it is created.
    engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  }
  // Releasing the base destroys the controller and its pages. Disconnecting resets the device,
  // which tests connect by setting a speaker count; otherwise later tests would see a connected
  // device.
  void TearDown() override {
    releaseAppControlBase();
    brel::DeviceTestAccess::disconnect();
  }

  // The program name is prepended as the first argument, so the parser sees the given arguments as
  // options. The controller is registered as the base before it is initialised, and the base then
  // owns it. Calling start again therefore needs releaseAppControlBase in between, as the
  // command-line test does.
  RecordingDesktopController &start(const QStringList &arguments = {}) {
    controller = new RecordingDesktopController(engine.get());
    setAppControlBase(controller);
    controller->initialiseDesktopController(QStringList{QStringLiteral("TamselKestro")} +
                                            arguments);
    return *controller;
  }

  // item dereferences pageController without a check, so it may only be called with ids that are
  // registered.
  QQuickWindow *window() const { return controller->window(); }
  QObject *item(const QString &id) const { return controller->pageController(id)->pageItem(); }
  // Syncing first makes the settings file on disk current. The raw text is then read, so tests can
  // match the stored INI form, for example "[helpTextFlag]\nUserLogin=\n".
  QString helpFlags() const {
    store().sync();
    return QString::fromUtf8(tamsel::test::fileBytes(store().fileName()));
  }

  std::unique_ptr<QQmlApplicationEngine> engine;
  // Not owning: the registered base owns the controller, and the pointer is not cleared when it is
  // released.
  RecordingDesktopController *controller = nullptr;
};

// Qt's warnings of calls to functions an object lacks, while it lives: a
// controller that calls its page so stays detached from it, unheard.
class MissingFunctionCalls {
public:
  // The list is static and shared, so it is cleared at construction. Only the messages seen while
  // this object lives are kept.
  MissingFunctionCalls() {
    calls.clear();
    previous = qInstallMessageHandler(&MissingFunctionCalls::handle);
  }
  // Puts back the handler that was installed before this object, so message output returns to its
  // former route.
  ~MissingFunctionCalls() { qInstallMessageHandler(previous); }
  MissingFunctionCalls(const MissingFunctionCalls &) = delete;
  MissingFunctionCalls &operator=(const MissingFunctionCalls &) = delete;
  QStringList seen() const { return calls; }

private:
  // Collects messages that contain "No such method" and still forwards every message to the
  // previous handler. Qt's normal output is therefore kept.
  static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains(QLatin1String("No such method")))
      calls << message;
    if (previous != nullptr)
      previous(type, context, message);
  }
  // A Qt message handler is a plain function pointer without context, so the handler's state has
  // to be static.
  static inline QtMessageHandler previous = nullptr;
  static inline QStringList calls;
};

// Reads the page item's interfaceInfo object, then its prevPage or nextPage property. The result
// is null when the page has no interfaceInfo or no such neighbour.
QObject *interfaceNeighbour(QObject *page, const char *which) {
  auto *info = page->property("interfaceInfo").value<QObject *>();
  return info != nullptr ? info->property(which).value<QObject *>() : nullptr;
}

} // namespace

TEST_F(DesktopControllerTest, EveryPageIsRegisteredWithItsItemAndTheWorkflowIsLinkedInOrder) {
  // Created before start(), so the warnings raised while controllers attach to their pages are
  // captured.
  const MissingFunctionCalls missing;
  RecordingDesktopController &c = start();
  ASSERT_NE(window(), nullptr);
  // Each controller finds the functions it calls on its page when attached.
  EXPECT_EQ(missing.seen(), QStringList());
  // Each id must map to a controller that reports the same id, and to an item with that objectName
  // that lives in the main window.
  for (const QString &id : pageIds) {
    SCOPED_TRACE(id.toStdString());
    PresenterDesktop *page = c.pageController(id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pageId(), id);
    ASSERT_NE(page->pageItem(), nullptr);
    EXPECT_EQ(page->pageItem()->objectName(), id);
    // Declared or loaded, every page is an item of the main window.
    auto *quickItem = qobject_cast<QQuickItem *>(page->pageItem());
    ASSERT_NE(quickItem, nullptr);
    EXPECT_EQ(quickItem->window(), window());
  }
  // The items the window declares stay where it put them (its page stack
  // hides what it takes), the others wait hidden in the stack.
  for (const char *declared : {"Navigation", "InfoBar"})
    EXPECT_TRUE(item(declared)->property("visible").toBool()) << declared;
  // Pages of the workflow that are not current start hidden in the page stack.
  for (const QString &id : workflow)
    EXPECT_FALSE(item(id)->property("visible").toBool()) << id.toStdString();

  // numPoints and views must both hold the seven workflow pages, with views[i] being the item of
  // workflow[i].
  QObject *bar = item("Navigation");
  EXPECT_EQ(bar->property("numPoints").toInt(), 7);
  const QVariantList views = bar->property("views").toList();
  ASSERT_EQ(views.size(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(views[i].value<QObject *>(), item(workflow[i])) << i;

  // The workflow is a chain: SelectDevice has no previous page, FilterExport no next one, and each
  // page in between links both ways. UserLogin is outside the chain and has no next page.
  EXPECT_EQ(interfaceNeighbour(item("SelectDevice"), "prevPage"), nullptr);
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(interfaceNeighbour(item(workflow[i]), "prevPage"), item(workflow[i - 1])) << i;
    EXPECT_EQ(interfaceNeighbour(item(workflow[i - 1]), "nextPage"), item(workflow[i])) << i;
  }
  EXPECT_EQ(interfaceNeighbour(item("FilterExport"), "nextPage"), nullptr);
  EXPECT_EQ(interfaceNeighbour(item("UserLogin"), "nextPage"), nullptr);

  // Shutdown releases the loaded items with their controllers.
  QPointer<QObject> loaded = item("Measurement");
  // The QPointer turns null when the item is destroyed, which shows that releasing the base
  // deletes the loaded page items.
  releaseAppControlBase();
  EXPECT_TRUE(loaded.isNull());
}

TEST_F(DesktopControllerTest, TheNavigationTitlesAreFittedByTheWindowsTextSizer) {
  start();
  QObject *bar = item("Navigation");
  auto *sizer = bar->property("textSizer").value<QObject *>();
  ASSERT_NE(sizer, nullptr);
  EXPECT_EQ(sizer->objectName(), QStringLiteral("textSizer"));
  // The titles count as fitted when the sizer holds seven texts and is not working, no title wraps
  // onto more than two lines, and the summed title width is positive and no wider than
  // maxNavBarWidth.
  const auto fitted = [&] {
    const QVariantList titles = sizer->property("texts").toList();
    if (titles.size() != 7 || sizer->property("working").toBool())
      return false;
    for (const QVariant &title : titles)
      if (title.value<QObject *>()->property("lineCount").toInt() > 2)
        return false;
    return bar->property("titleWidths").toDouble() > 0 &&
           bar->property("titleWidths").toDouble() <= bar->property("maxNavBarWidth").toDouble();
  };
  // Fitting is asynchronous, so the check polls for up to 20 seconds instead of testing once.
  EXPECT_TRUE(QTest::qWaitFor(fitted, 20000));
  // Each title is one of the workflow's pages, in order.
  const QVariantList titles = sizer->property("texts").toList();
  for (int i = 0; i < titles.size(); ++i)
    EXPECT_EQ(titles[i].value<QObject *>()->property("text").toString(),
              item(workflow[i])->property("navigationBarText").toString())
        << i;

  // A narrower window fits them again.
  controller->activatePage(QStringLiteral("VolumeCalibration"), false);
  // The spy is made before the resize, so a resizeCompleted emitted during the resize is counted.
  QSignalSpy resized(sizer, SIGNAL(resizeCompleted()));
  window()->resize(900, 700);
  // A new resizeCompleted is required as well as a fit, so the layout fitted for the wider window
  // cannot pass on its own.
  EXPECT_TRUE(QTest::qWaitFor([&] { return resized.count() > 0 && fitted(); }, 20000));
  // A non-empty result means a screenshot of the narrow window was saved as an artefact.
  EXPECT_FALSE(
      tamsel::test::grabToArtefact(window(), QStringLiteral("MainWindow-navigation-narrow"))
          .isEmpty());
}

TEST_F(DesktopControllerTest, TheCommandLineFillsItsValuesAndFlag) {
  // The expected values are command-line values 0, 1 and 2 and flag 0. Both -f and
  // --force-device-mic set that flag.
  struct Case {
    QStringList arguments;
    QString address, session, project;
    bool hideInputs;
  } cases[] = {
      {{}, "", "", "", false},
      {{"-a", "127.0.0.1:1234", "-f"}, "127.0.0.1:1234", "", "", true},
      {{"--device-address=10.0.0.2:5000", "--session-path", "/tmp/s", "-p", "/tmp/p.kestroproject"},
       "10.0.0.2:5000",
       "/tmp/s",
       "/tmp/p.kestroproject",
       false},
      {{"--force-device-mic", "--project", "x"}, "", "", "x", true},
  };
  // Each case starts its own controller and releases it at the end. Value index 7 belongs to no
  // option and must come back empty. When flag 0 is set, the desktop controller offers no
  // recording devices; otherwise it offers as many as the base.
  for (const Case &each : cases) {
    SCOPED_TRACE(each.arguments.join(' ').toStdString());
    RecordingDesktopController &c = start(each.arguments);
    EXPECT_EQ(c.commandLineValue(0), each.address);
    EXPECT_EQ(c.commandLineValue(1), each.session);
    EXPECT_EQ(c.commandLineValue(2), each.project);
    EXPECT_EQ(c.commandLineValue(7), QString());
    EXPECT_EQ(c.commandLineFlag(0), each.hideInputs);
    if (each.hideInputs)
      EXPECT_TRUE(c.availableRecordingDevices().empty());
    else
      EXPECT_EQ(c.availableRecordingDevices().size(),
                c.AppControllerBase::availableRecordingDevices().size());
    // Release before the next case, because start() registers a new base.
    releaseAppControlBase();
  }
}

TEST_F(DesktopControllerTest, ASessionPathReplacesTheCloudSessionFileBeforeTheResume) {
  // The cloud singleton outlives the test, so its session file path is saved here and restored at
  // the end.
  const QString before = cloud().sessionFilePath();
  const QString path = QDir(tamsel::test::tempHome()).filePath(QStringLiteral("other_session"));
  start({QStringLiteral("-s"), path});
  EXPECT_EQ(cloud().sessionFilePath(), path);
  cloud().setSessionFilePath(before);
}

// Builds the controller by hand because start() does not catch StartupEnd. The controller stays
// registered after the throw, and TearDown releases it.
TEST_F(DesktopControllerTest, HelpAndUnknownOptionsEndStartUp) {
  controller = new RecordingDesktopController(engine.get());
  setAppControlBase(controller);
  try {
    controller->initialiseDesktopController({"TamselKestro", "--no-such-option"});
    ADD_FAILURE() << "an unknown option did not end start-up";
  } catch (const StartupEnd &end) {
    // An unknown option ends start-up with a non-zero exit code, while -h ends it with exit code
    // 0.
    EXPECT_NE(end.exitCode, 0);
  }
  try {
    controller->initialiseDesktopController({"TamselKestro", "-h"});
    ADD_FAILURE() << "help did not end start-up";
  } catch (const StartupEnd &end) {
    EXPECT_EQ(end.exitCode, 0);
  }
}

// No page file exists for this id. addPage throws a runtime_error whose text starts with the
// component-load prefix, and afterwards no controller is registered under that id.
TEST_F(DesktopControllerTest, APageFileThatCannotBeLoadedEndsStartUpWithItsError) {
  RecordingDesktopController &c = start();
  try {
    c.addPage(std::make_unique<CountingPage>(QStringLiteral("NoSuchPage")), false);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error &error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Failed to load component: "))
        << error.what();
  }
  EXPECT_EQ(c.pageController(QStringLiteral("NoSuchPage")), nullptr);
}

TEST_F(DesktopControllerTest, ActivatingAPageLogsItShowsItAndOpensItsHelpOnTheFirstVisitOnly) {
  // The log level is global, so the scope guard puts the previous level back even if an assertion
  // returns early.
  const auto restoreLevel =
      qScopeGuard([level = tamsel::log::getLevel()] { tamsel::log::setLevel(level); });
  // At INFO the controller's "Page transition" lines are logged and can be captured.
  tamsel::log::setLevel(tamsel::log::INFO);
  RecordingDesktopController &c = start();
  QObject *bar = item("Navigation");
  {
    // The capture lives only in this block, so it holds just the first transition, whose source is
    // shown as "(none)".
    LogCapture capture;
    c.activatePage(QStringLiteral("UserLogin"), false);
    EXPECT_EQ(messagesAt(capture, tamsel::log::INFO),
              std::vector<std::string>{"Page transition: (none) -> UserLogin"});
  }
  EXPECT_EQ(c.currentPage(), c.pageController("UserLogin"));
  EXPECT_EQ(window()->property("currentPageId").toString(), "UserLogin");
  // UserLogin had never been visited, because SetUp removed the help flags, so its help opens.
  EXPECT_TRUE(window()->property("helpVisible").toBool());
  // A page outside the workflow marks the first point.
  EXPECT_EQ(bar->property("currentIndex").toInt(), 0);

  c.activatePage(QStringLiteral("VolumeCalibration"), false);
  EXPECT_EQ(bar->property("currentIndex").toInt(), 2);
  EXPECT_TRUE(window()->property("helpVisible").toBool());
  EXPECT_TRUE(c.pageController("VolumeCalibration")->isCurrentPage());
  EXPECT_FALSE(c.pageController("UserLogin")->isCurrentPage());

  {
    // Back to a page seen before: no help; the same page again: nothing at all.
    LogCapture capture;
    // Returning to a page that was seen before leaves the help closed. Activating the current page
    // again neither closes the help the test reopened nor logs a transition.
    c.activatePage(QStringLiteral("UserLogin"), false);
    EXPECT_FALSE(window()->property("helpVisible").toBool());
    window()->setProperty("helpVisible", true);
    c.activatePage(QStringLiteral("UserLogin"), false);
    EXPECT_TRUE(window()->property("helpVisible").toBool());
    EXPECT_EQ(messagesAt(capture, tamsel::log::INFO),
              std::vector<std::string>{"Page transition: VolumeCalibration -> UserLogin"});
  }
  // Each visited page is stored under helpTextFlag as a key with an empty value, and the keys
  // appear in this order in the file.
  const QString stored = helpFlags();
  EXPECT_TRUE(stored.contains("[helpTextFlag]\nUserLogin=\nVolumeCalibration=\n"))
      << stored.toStdString();

  {
    // An id no page has: a warning, and the page stays.
    LogCapture capture;
    // An unknown id logs one warning and leaves the current page as it was.
    c.activatePage(QStringLiteral("NoSuchPage"), false);
    EXPECT_EQ(messagesAt(capture, tamsel::log::WARNING).size(), 1u);
    EXPECT_EQ(c.currentPage(), c.pageController("UserLogin"));
  }

  // The navigation bar's points and the App singleton reach the pages too.
  QMetaObject::invokeMethod(bar, "navigate", Q_ARG(int, 6));
  // Point 6 is FilterExport. Points 7 and -1 are outside the range 0 to 6 and change nothing.
  EXPECT_EQ(c.currentPage(), c.pageController("FilterExport"));
  QMetaObject::invokeMethod(bar, "navigate", Q_ARG(int, 7));
  QMetaObject::invokeMethod(bar, "navigate", Q_ARG(int, -1));
  EXPECT_EQ(c.currentPage(), c.pageController("FilterExport"));
  // The App QML singleton, version 1.0. Its navigateTo reaches pages outside the workflow, such as
  // the home view's Environment.
  QObject *app = c.qmlSingleton(QStringLiteral("App"), 1, 0);
  ASSERT_NE(app, nullptr);
  QMetaObject::invokeMethod(app, "navigateTo",
                            Q_ARG(QString, QStringLiteral("homeview/Environment")));
  EXPECT_EQ(window()->property("currentPageId").toString(), "homeview/Environment");
}

// The last row of measurementColours(), entry 2, must equal the blend computed against white for
// the dark theme and against black for the bright and HvLight themes. The guard puts the session's
// theme back afterwards.
TEST_F(DesktopControllerTest, MeasurementColoursBlendIntoTheAppliedThemesContrast) {
  start();
  const int before = SessionInfo().getTheme();
  const auto guard = qScopeGuard([&] { SessionInfo().setTheme(before); });
  const auto blendOfFirstPair = [] { return measurementColours().back()[2]; };
  SessionInfo().setTheme(ColourScheme::Dark);
  const QColor onDark = blendOfFirstPair();
  EXPECT_EQ(onDark, measurementColours(Qt::white).back()[2]) << onDark.name().toStdString();
  // The choice reaches the window's theme and from there the native side.
  SessionInfo().setTheme(ColourScheme::Bright);
  EXPECT_EQ(blendOfFirstPair(), measurementColours(Qt::black).back()[2]);
  SessionInfo().setTheme(ColourScheme::HvLight);
  EXPECT_EQ(blendOfFirstPair(), measurementColours(Qt::black).back()[2]);
}

// The CountingPage is added under the id of an existing page, and activatePage then reaches it
// instead. Activating the current page again, even with true as the second argument, does not
// activate it twice; after another page has taken over, it is activated again.
TEST_F(DesktopControllerTest, TheCurrentPageIsActivatedOnceUntilAnotherTakesOver) {
  RecordingDesktopController &c = start();
  auto page = std::make_unique<CountingPage>(QStringLiteral("Measurement"));
  CountingPage *counting = page.get();
  c.addPage(std::move(page), false);
  c.activatePage(QStringLiteral("Measurement"), false);
  c.activatePage(QStringLiteral("Measurement"), true);
  EXPECT_EQ(counting->activations, 1);
  c.activatePage(QStringLiteral("SelectDevice"), false);
  c.activatePage(QStringLiteral("Measurement"), false);
  EXPECT_EQ(counting->activations, 2);
}

TEST_F(DesktopControllerTest, AnEngineErrorWhileSwitchingTheMeasurementModeStillChangesThePage) {
  RecordingDesktopController &c = start();
  // Connected without the engine: every mode query fails.
  brel::DeviceTestAccess::setNumSpeakers(2);
  ASSERT_TRUE(brel::Device::instance()->isZazadived());
  for (const char *id : {"Measurement", "SelectArrangement", "SelectDevice"}) {
    // Each query fails, yet the page still becomes current.
    c.activatePage(QString::fromLatin1(id), true);
    EXPECT_EQ(c.currentPage(), c.pageController(id)) << id;
  }
}

// Opening the lightbox from the home view remembers the home view. A second open while the
// lightbox is open switches the page but keeps the remembered one.
TEST_F(DesktopControllerTest, TheLightboxReturnsToThePageShownBeforeIt) {
  RecordingDesktopController &c = start();
  c.activatePage(QStringLiteral("homeview/Homeview"), false);
  c.openLightboxMode(QStringLiteral("VolumeCalibration"));
  EXPECT_TRUE(window()->property("lightboxMode").toBool());
  EXPECT_EQ(c.currentPage(), c.pageController("VolumeCalibration"));
  // Opening again while open keeps the page to return to.
  c.openLightboxMode(QStringLiteral("Measurement"));
  EXPECT_EQ(c.currentPage(), c.pageController("Measurement"));

  // The window's close button asks for it.
  QMetaObject::invokeMethod(window(), "closeLightboxMode");
  // Closing without an id turns the lightbox mode off and returns to the page shown before the
  // first open.
  EXPECT_FALSE(window()->property("lightboxMode").toBool());
  EXPECT_EQ(c.currentPage(), c.pageController("homeview/Homeview"));

  // Closing with an id goes to that page instead of the remembered one.
  c.openLightboxMode(QStringLiteral("Measurement"));
  c.closeLightboxMode(QStringLiteral("FilterDesign"));
  EXPECT_EQ(c.currentPage(), c.pageController("FilterDesign"));
}

TEST_F(DesktopControllerTest, StartPageLogInAndLogOutChangeModeAndPage) {
  RecordingDesktopController &c = start();
  QQuickWindow *w = window();
  // goToStartPage(true) goes to the home view, turns home-view mode on and stores true under
  // startFromHomeview. goToStartPage(false) reverses all three.
  QMetaObject::invokeMethod(w, "goToStartPage", Q_ARG(bool, true));
  EXPECT_EQ(c.currentPage(), c.pageController("homeview/Homeview"));
  EXPECT_TRUE(SessionInfo().isHomeviewModeActive());
  EXPECT_TRUE(store().value(settingsKey::startFromHomeview).toBool());

  QMetaObject::invokeMethod(w, "goToStartPage", Q_ARG(bool, false));
  EXPECT_EQ(c.currentPage(), c.pageController("SelectDevice"));
  EXPECT_FALSE(SessionInfo().isHomeviewModeActive());
  EXPECT_FALSE(store().value(settingsKey::startFromHomeview).toBool());

  // The UserLogin controller is checked as a UserLoginDesktop so that its forceLogout field can be
  // read.
  auto *login = dynamic_cast<UserLoginDesktop *>(c.pageController("UserLogin"));
  ASSERT_NE(login, nullptr);
  // Home-view mode is switched on first so the test can show that logIn switches it off while
  // opening the login page without forceLogout.
  SessionInfo().setHomeviewModeActive(true);
  QMetaObject::invokeMethod(w, "logIn");
  EXPECT_EQ(c.currentPage(), login);
  EXPECT_FALSE(login->forceLogout);
  EXPECT_FALSE(SessionInfo().isHomeviewModeActive());

  // logOut, called from another page, opens the login page with forceLogout set.
  c.activatePage(QStringLiteral("SelectDevice"), false);
  QMetaObject::invokeMethod(w, "logOut");
  EXPECT_EQ(c.currentPage(), login);
  EXPECT_TRUE(login->forceLogout);
}

TEST_F(DesktopControllerTest, TheBasesEventsShowTheirMessages) {
  RecordingDesktopController &c = start();
  // The arguments of the latest recorded call of the given operation, or an empty list if there
  // was none.
  const auto last = [&c](const char *operation) {
    const auto call = c.log.last(QString::fromLatin1(operation));
    return call ? call->arguments : QVariantList{};
  };
  // The error code travels as a qint64 in the parameter map, so the expected maps use that type
  // for the comparison to hold.
  const QVariantMap code = {{"errorcode", qint64(100004)}};
  const QVariantMap path = {{"path", QStringLiteral("/tmp/mic.txt")}};
  const int updateElseAdd = NotificationPolicy::UpdateElseAdd;

  // Each recorded call is a message id, a parameter map and a third value. Dialogues here carry -1
  // as the third value, and notifications carry the UpdateElseAdd policy.
  c.authorisationRefreshFailed(100004);
  EXPECT_EQ(last("showDialogue"), (QVariantList{10255, code, -1}));
  c.volumeSettingsMismatch();
  EXPECT_EQ(last("showNotification"), (QVariantList{10265, QVariantMap(), updateElseAdd}));
  c.calibrationFileNotFound(QStringLiteral("/tmp/mic.txt"));
  EXPECT_EQ(last("showNotification"), (QVariantList{20, path, updateElseAdd}));
  c.calibrationFileParseError(QStringLiteral("/tmp/mic.txt"));
  EXPECT_EQ(last("showNotification"), (QVariantList{15, path, updateElseAdd}));
  emit cloud().newSessionIsExpired();
  EXPECT_EQ(last("showDialogue"), (QVariantList{10260, QVariantMap(), -1}));

  // The dialogue for a failed cloud initialisation offers exactly one button, quit.
  c.failedInitialiseTq(TamselZazadivResult::Code(100008));
  EXPECT_EQ(last("showDialogue"),
            (QVariantList{65, QVariantMap{{"errorcode", qint64(100008)}}, -1}));
  EXPECT_EQ(c.log.last("showDialogue")->buttons.size(), 1u);
  EXPECT_EQ(c.log.last("showDialogue")->buttons.count("quit"), 1u);

  // A resume error shows its dialogue with the error code and also moves to the login page.
  c.showResumeSessionError(100001);
  EXPECT_EQ(last("showDialogue"),
            (QVariantList{10365, QVariantMap{{"errorcode", qint64(100001)}}, -1}));
  EXPECT_EQ(c.currentPage(), c.pageController("UserLogin"));

  // Pressing goToEntryPage in the device-changed dialogue goes to whatever startPage() returns.
  c.deviceDataChanged(QStringLiteral("/tmp/saved.kestroproject"));
  EXPECT_EQ(last("showDialogue"),
            (QVariantList{40, QVariantMap{{"path", "/tmp/saved.kestroproject"}}, -1}));
  ASSERT_TRUE(c.pressDialogueButton(MessageId::Device_changed, "goToEntryPage"));
  EXPECT_EQ(c.currentPage(), c.pageController(c.startPage()));

  // The recording device's loss is told only while the device is connected.
  const int before = c.log.count("showNotification");
  SessionInfo().setRecordingDeviceZazadived(true);
  SessionInfo().setRecordingDeviceZazadived(false);
  EXPECT_EQ(c.log.count("showNotification"), before);
  brel::DeviceTestAccess::setNumSpeakers(2);
  SessionInfo().setRecordingDeviceZazadived(true);
  EXPECT_EQ(c.log.count("showNotification"), before);
  SessionInfo().setRecordingDeviceZazadived(false);
  EXPECT_EQ(last("showNotification"), (QVariantList{10200, QVariantMap(), updateElseAdd}));

  // A refresh of the device's data changes nothing in the controller. The
  // device page, still listening since its search, would move on to the
  // recording device as for its own refresh: that is its road, not this one.
  DeviceZazadivionHandlerSingleton::instance()->forgetListener(
      dynamic_cast<SelectDeviceDesktop *>(c.pageController(QStringLiteral("SelectDevice"))));
  // Signals from the device may arrive queued, so events are processed before the number of
  // recorded calls is compared.
  const size_t calls = c.log.calls().size();
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::RefreshData);
  QCoreApplication::processEvents();
  EXPECT_EQ(c.log.calls().size(), calls);
  // A connection to a device without microphones, whose own is chosen.
  ASSERT_EQ(brel::Device::instance()->numMics(), 0);
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  QCoreApplication::processEvents();
  EXPECT_EQ(last("showDialogue"), (QVariantList{110, QVariantMap(), -1}));
}

// Uses the real controller, not the recording one, so a dialogue item is actually created in the
// window. controller stays null, which means the fixture's window() and item() helpers must not be
// used here.
TEST_F(DesktopControllerTest, WithoutInternetTheDialogueOverTheWindowOnlyQuits) {
  controller = nullptr;
  auto *c = new AppControllerDesktop(engine.get());
  setAppControlBase(c);
  c->initialiseDesktopController({QStringLiteral("TamselKestro")});
  // The window is shown and exposed first so that the dialogue item is laid out and can be
  // grabbed.
  c->window()->resize(1600, 900);
  c->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(c->window()));
  c->handleZazadivionTestResult(NetworkZazadivionResult::InternetUnavailable);
  // The dialogue is the single child item of the window's dialogueContainer.
  auto *dialogues = c->window()->findChild<QQuickItem *>(QStringLiteral("dialogueContainer"));
  ASSERT_NE(dialogues, nullptr);
  ASSERT_EQ(dialogues->childItems().size(), 1);
  QQuickItem *dialogue = dialogues->childItems().front();
  QTest::qWait(600); // buttons take presses after half a second
  EXPECT_FALSE(
      tamsel::test::grabToArtefact(c->window(), "Connectivity-InternetUnavailable").isEmpty());
  // The connectivity dialogue has a quit button and no cancel button.
  QObject *quit = dialogue->findChild<QObject *>(QStringLiteral("button_quit"));
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(dialogue->findChild<QObject *>(QStringLiteral("button_cancel")), nullptr);
  // Pressing quit tears down the pages, so the UserLogin controller can no longer be found.
  QMetaObject::invokeMethod(quit, "press");
  EXPECT_EQ(c->pageController(QStringLiteral("UserLogin")), nullptr) << "the pages went first";
}

TEST_F(DesktopControllerTest, WithoutInternetOrCloudServicesOnlyQuitOrRetryIsOffered) {
  RecordingDesktopController &c = start();
  c.handleZazadivionTestResult(NetworkZazadivionResult::InternetUnavailable);
  auto shown = c.log.last("showDialogue");
  ASSERT_TRUE(shown);
  // Without internet there is only quit. The third argument, 700000 here and 700001 below,
  // replaces the -1 that other dialogues pass, and no page becomes current.
  EXPECT_EQ(shown->arguments, (QVariantList{60, QVariantMap(), 700000}));
  EXPECT_EQ(shown->buttons.size(), 1u);
  EXPECT_EQ(shown->buttons.count("quit"), 1u);
  EXPECT_EQ(c.currentPage(), nullptr);

  c.handleZazadivionTestResult(NetworkZazadivionResult::ServicesUnavailable);
  shown = c.log.last("showDialogue");
  ASSERT_TRUE(shown);
  // using_global_server is the opposite of isChinaRegion(). The dialogue offers quit and
  // globalServer, and the home view stays unavailable.
  EXPECT_EQ(
      shown->arguments,
      (QVariantList{190, QVariantMap{{"using_global_server", !cloud().isChinaRegion()}}, 700001}));
  EXPECT_EQ(shown->buttons.size(), 2u);
  EXPECT_EQ(shown->buttons.count("quit"), 1u);
  EXPECT_EQ(shown->buttons.count("globalServer"), 1u);
  EXPECT_EQ(c.currentPage(), nullptr);
  EXPECT_FALSE(SessionInfoDesktop::instance()->getHomeviewAvailable());

  // Quitting goes the way of closing the window: the pages go first.
  ASSERT_TRUE(c.pressDialogueButton(MessageId::Internet_not_available, "quit"));
  // Pressing quit goes through the same teardown as closing the window, so the pages are gone
  // afterwards.
  EXPECT_EQ(c.pageController(QStringLiteral("UserLogin")), nullptr);
}

TEST_F(DesktopControllerTest, WithoutARegisteredSessionTheLoginPageComesFirst) {
  // A stored home-view start does not change the first page when no session is registered.
  // startPage() still reports the home view, but the login page is shown in classic mode.
  store().setValue(settingsKey::startFromHomeview, true);
  RecordingDesktopController &c = start();
  window()->resize(1600, 900);
  window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
  // Connectivity succeeds, so no dialogue is shown, and the home view and debug developer access
  // become available.
  c.handleZazadivionTestResult(NetworkZazadivionResult::Zazadived);
  EXPECT_EQ(c.currentPage(), c.pageController("UserLogin"));
  EXPECT_EQ(c.startPage(), "homeview/Homeview");
  EXPECT_FALSE(SessionInfo().isHomeviewModeActive()) << "the login page is a classic page";
  SessionInfoDesktop *session = SessionInfoDesktop::instance();
  EXPECT_TRUE(session->getHomeviewAvailable());
  EXPECT_TRUE(session->getHasDebugDeveloperAccess());
  EXPECT_TRUE(c.log.calls("showDialogue").empty());

  // The first visit opens the page's help over it, with words in it.
  QTest::qWait(50);
  // The first visit opens the help. The panel is polled until it becomes visible, and its text is
  // expected to say that the page has no help yet.
  EXPECT_TRUE(window()->property("helpVisible").toBool());
  auto *panel = window()->findChild<QObject *>(QStringLiteral("helpPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->property("visible").toBool(); }));
  auto *content = panel->findChild<QObject *>(QStringLiteral("infoPanelText"));
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->property("text").toString().contains(
      QStringLiteral("There is no help for this page yet.")));
  QTest::qWait(50);
  EXPECT_FALSE(tamsel::test::grabToArtefact(window(), "FirstPage-UserLogin-help").isEmpty());
  // Screenshots are taken with and without the help, each after a short wait so the change is
  // drawn.
  window()->setProperty("helpVisible", false);
  QTest::qWait(50);
  EXPECT_FALSE(tamsel::test::grabToArtefact(window(), "FirstPage-UserLogin").isEmpty());
}

// Phase 1 leaves an anonymous session; phase 2 starts the classic view with
// it, phase 3 the home view; phase 4 cannot open it (sealed under another
// key) and goes to the login page; phase 5 asks for the global servers.
TEST(DesktopControllerStart, TheFirstPageFollowsTheStoredSessionAndTheStartMode) {
  using tamsel::test::cloudPhase;
  // When cloudPhase() is 0, the five phases are handed to runCloudPhases with these environment
  // entries, and the test returns. The code below runs for phases 1 to 5.
  if (cloudPhase() == 0)
    return tamsel::test::runCloudPhases(5, {},
                                        {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE=ON"),
                                         QStringLiteral("KAUDIO_USE_PORTAUDIO=OFF")});
  if (cloudPhase() == 4)
    qputenv("TAMSEL_TQ_SESSION_KEY", QByteArray(32, '\x5a').toHex());
  tamsel::test::ensureApplication();
  registerQml();
  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  // No fixture is used here. The base is registered and the cloud is initialised before
  // initialiseDesktopController, so the stored session is already loaded when the start page is
  // chosen.
  auto *c = new RecordingDesktopController(&engine);
  setAppControlBase(c);
  cloud().initializeTq();

  // Phase 1 only leaves a session behind: it proceeds anonymously, and terminate(false) keeps the
  // session file, which the assertion then checks.
  if (cloudPhase() == 1) {
    cloud().proceedAnonymously();
    cloud().terminate(false);
    ASSERT_TRUE(cloud().sessionFileExists());
    releaseAppControlBase();
    return;
  }
  // Phase 3 stores a home-view start. The other phases remove it, so they start in classic mode.
  if (cloudPhase() == 3)
    store().setValue(settingsKey::startFromHomeview, true);
  else
    store().remove(settingsKey::startFromHomeview);
  c->initialiseDesktopController({QStringLiteral("TamselKestro")});

  // Phase 5 first sets the region with setServerRegion(true), so the dialogue reports
  // using_global_server as false. Pressing globalServer then switches the region, after which
  // isChinaRegion() is false.
  if (cloudPhase() == 5) {
    cloud().setServerRegion(true);
    c->handleZazadivionTestResult(NetworkZazadivionResult::ServicesUnavailable);
    auto shown = c->log.last("showDialogue");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->arguments.value(1).toMap().value("using_global_server"), QVariant(false));
    ASSERT_TRUE(c->pressDialogueButton(MessageId::Tamsel_not_available, "globalServer"));
    EXPECT_FALSE(cloud().isChinaRegion());
    releaseAppControlBase();
    return;
  }

  // With connectivity confirmed, the first page depends on the stored session and the start mode.
  c->handleZazadivionTestResult(NetworkZazadivionResult::Zazadived);
  switch (cloudPhase()) {
  case 2:
    EXPECT_TRUE(cloud().isRegistered());
    EXPECT_EQ(c->currentPage(), c->pageController("SelectDevice"));
    EXPECT_FALSE(SessionInfo().isHomeviewModeActive());
    c->window()->resize(1600, 900);
    c->window()->show();
    c->window()->setProperty("helpVisible", false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c->window()));
    QTest::qWait(50);
    EXPECT_FALSE(tamsel::test::grabToArtefact(c->window(), "FirstPage-SelectDevice").isEmpty());
    break;
  case 3:
    EXPECT_TRUE(cloud().isRegistered());
    EXPECT_EQ(c->currentPage(), c->pageController("homeview/Homeview"));
    EXPECT_TRUE(SessionInfo().isHomeviewModeActive());
    break;
  case 4:
    EXPECT_FALSE(cloud().isRegistered());
    // Phase 4 shows the same resume-error dialogue as showResumeSessionError, with error code
    // 100001, and ends on the login page.
    EXPECT_EQ(c->log.firstArguments("showDialogue"), QVariantList{10365});
    EXPECT_EQ(c->log.last("showDialogue")->arguments.value(1).toMap().value("errorcode").toInt(),
              100001);
    EXPECT_EQ(c->currentPage(), c->pageController("UserLogin"));
    break;
  }
  releaseAppControlBase();
}

namespace {

// The program as a user starts it, in this test's home, against the test
// cloud of the phase and a local probe; done once its first page is drawn.
// Returns the log lines of page changes it wrote.
QString runProgramToFirstPage(const QUrl &probe) {
  // The program runs with its output kept in pipes. It must finish within a minute with exit code
  // 0 and print "first page".
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the program draw without a display. The probe URL points its
  // connectivity check at the local server.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("TAMSEL_REPORT_FIRST_PAGE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES"), probe.toString());
  // This process's TAMSEL_TEST_CHILD is not passed on to the program.
  environment.remove(QStringLiteral("TAMSEL_TEST_CHILD"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TAMSEL_PROGRAM_PATH), {});
  EXPECT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_TRUE(program.readAllStandardOutput().contains("first page"));
  QString transitions;
  const QDir logs(logsDir());
  // Log files are read newest first (QDir::Time). From each line that holds a transition, only the
  // text from "Page transition: " onwards is kept, one line per transition.
  for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Time)) {
    const QString text = QString::fromUtf8(tamsel::test::fileBytes(logs.filePath(name)));
    for (const QString &line : text.split(QLatin1Char('\n')))
      if (line.contains(QStringLiteral("Page transition: ")))
        transitions += line.mid(line.indexOf(QStringLiteral("Page transition: "))) + '\n';
  }
  return transitions;
}

// Ends a login handler's work, with its outcome.
class AnonymousLogin : public LoginHandler {
public:
  bool done = false;
  int failure = 0;

protected:
  void loginCompleted(bool) override { done = true; }
  // Retries are ignored, so waiting goes on until completion or failure.
  void loginRetrying(bool, int) override {}
  void loginFailed(bool, int errorCode) override {
    failure = errorCode;
    done = true;
  }
};

} // namespace

// Phase 1: a new user meets the login page; phase 2 goes on anonymously
// through the login handler; phase 3: the stored session leads to device
// selection, whose help is then remembered.
TEST(DesktopRoad, TheProgramAgainstTheLocalCloudShowsTheLoginPageThenDeviceSelection) {
  using tamsel::test::cloudPhase;
  // The parent run starts three phases. In each phase a probe server is started and its URL is
  // passed to the program.
  if (cloudPhase() == 0)
    return tamsel::test::runCloudPhases(3, {},
                                        {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE=ON"),
                                         QStringLiteral("KAUDIO_USE_PORTAUDIO=OFF")});
  tamsel::test::ensureApplication();
  tamsel::test::ProbeServer probe;
  ASSERT_TRUE(probe.start());
  switch (cloudPhase()) {
  case 1: {
    // A new user's run has exactly one transition, into UserLogin, and the probe must have
    // received at least one request.
    const QString transitions = runProgramToFirstPage(probe.url());
    EXPECT_TRUE(transitions.startsWith("Page transition: (none) -> UserLogin"))
        << transitions.toStdString();
    EXPECT_EQ(transitions.count('\n'), 1) << transitions.toStdString();
    EXPECT_GE(probe.requests(), 1);
    break;
  }
  case 2: {
    // The session goes where the program looks for it.
    QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
    cloud().initializeTq();
    AnonymousLogin login;
    // logout() on the handler opens the anonymous session. The wait ends on completion or failure,
    // and a failure of 0 means no error code was reported.
    login.logout();
    ASSERT_TRUE(QTest::qWaitFor([&login] { return login.done; }, 30000));
    EXPECT_EQ(login.failure, 0);
    // terminate(false) leaves the session file in place for phase 3.
    cloud().terminate(false);
    EXPECT_TRUE(cloud().sessionFileExists());
    break;
  }
  case 3: {
    const QString transitions = runProgramToFirstPage(probe.url());
    EXPECT_TRUE(transitions.contains("Page transition: (none) -> SelectDevice"))
        << transitions.toStdString();
    QString ini;
    // Searches the home directory, including hidden and nested folders, for settings.ini. The last
    // file that holds a helpTextFlag group is kept, and it must mark SelectDevice as visited.
    QDirIterator files(QDir::homePath(), {QStringLiteral("settings.ini")},
                       QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString text = QString::fromUtf8(tamsel::test::fileBytes(files.next()));
      if (text.contains(QStringLiteral("[helpTextFlag]")))
        ini = text;
    }
    EXPECT_TRUE(ini.contains("[helpTextFlag]\nSelectDevice=\n")) << ini.toStdString();
    break;
  }
  }
}
