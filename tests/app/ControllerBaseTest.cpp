// The application controller base: construction and its connections,
// reachability, the task guard and shutdown, the GUI-thread helpers,
// components and singletons, the server region, closing and message
// parameters.
#include "AppTestSupport.h"
#include "LibraryFunctions.h"

#include "core/app/NetworkReachability.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/app/Version.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/Device.h"

#include <tq.h>

#include <QDebug>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <future>
#include <stdexcept>
#include <thread>

using namespace apptest;

namespace {

// A reachability source whose answer the test sets by hand. std::nullopt stands for a system with
// no reachability backend.
class FakeReachability : public ReachabilitySource {
public:
  std::optional<QNetworkInformation::Reachability> reachability() const override { return value; }
  void set(std::optional<QNetworkInformation::Reachability> to) {
    value = to;
    // The value is stored before the signal, so a handler that reads reachability() from the
    // signal already sees the new answer.
    emit reachabilityChanged();
  }
  std::optional<QNetworkInformation::Reachability> value;
};

// A relay that tells when it is gone.
class WatchedRelay : public proxy::Proxy {
public:
  // The flag is a reference to a bool the test owns, and the destructor writes through it. The
  // flag must therefore outlive the relay.
  explicit WatchedRelay(bool &gone) : gone_(gone) {}
  ~WatchedRelay() override { gone_ = true; }
  // A fixed port with no socket behind it: only the relay's lifetime matters to the test.
  int port() override { return 40000; }

private:
  bool &gone_;
};

// Debug output while it lives.
class DebugCapture {
public:
  // Installs its handler and keeps the previous one, which the destructor puts back. The captured
  // lines live in a function-local static shared by every instance, so a test clears them before
  // reading.
  DebugCapture() { previous_ = qInstallMessageHandler(&DebugCapture::handle); }
  ~DebugCapture() { qInstallMessageHandler(previous_); }
  static QStringList &lines() {
    static QStringList captured;
    return captured;
  }

private:
  // Only QtDebugMsg text is kept. Other message types are dropped and are not handed on to the
  // previous handler.
  static void handle(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type == QtDebugMsg)
      lines() << text;
  }
  QtMessageHandler previous_ = nullptr;
};

// Shorthand for the program's own settings object, which these tests write and read directly.
QSettings &store() {
  return settings();
}

} // namespace

// start(true) creates the engine first, so the controller loads the main window into it. The
// window must be the engine's first root object and load without an error string.
TEST_F(ControllerTest, TheMainWindowIsLoadedKeptAndItsDestructionQuits) {
  RecordingController &c = start(true);
  QQuickWindow *window = c.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window, engine->rootObjects().value(0));
  EXPECT_EQ(window->property("errorString").toString(), QString());
  EXPECT_NE(AppControllerTestAccess::recordingDeviceSearch(c), nullptr);
  // The main window is what the pages reach as App.mainWindow.
  QObject *app = c.qmlSingleton(QStringLiteral("App"), 1, 0);
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->property("mainWindow").value<QObject *>(), window);
  // The colour signals are connected by signature: each connection exists once.
  EXPECT_TRUE(QObject::disconnect(window, SIGNAL(colourAtomsChanged(QColor, QColor, QColor)), &c,
                                  SLOT(colourAtomsChanged(QColor, QColor, QColor))));
  EXPECT_TRUE(QObject::disconnect(window, SIGNAL(colourblindOptionChanged(int)), &c,
                                  SLOT(colourblindOptionChanged(int))));

  // The deletion is posted so it runs inside the loop that runUntilQuit starts. exec returns 0
  // only if the controller quits on the window's destruction; otherwise the 10 s timer ends the
  // loop with 1.
  QTimer::singleShot(0, window, [window] { delete window; });
  EXPECT_EQ(runUntilQuit(), 0);
  EXPECT_EQ(c.window(), nullptr);
}

TEST_F(ControllerTest, EngineSessionAndCloudSignalsReachTheController) {
  RecordingController &c = start();
  // Setting the device on the session object must reach the controller's active recording device,
  // so the controller follows session signals.
  SessionInfo().setRecordingDevice(QStringLiteral("Desk mic"));
  EXPECT_EQ(AppControllerTestAccess::activeRecordingDevice(c).deviceName,
            QStringLiteral("Desk mic"));

  // A disconnection drops the relay of the connection.
  bool relayGone = false;
  AppControllerTestAccess::setRelay(c, std::make_unique<WatchedRelay>(relayGone));
  // The disconnect signal is emitted directly on the device singleton; no device is connected.
  emit brel::Device::instance()->deviceDisconnected();
  EXPECT_TRUE(relayGone);
  EXPECT_EQ(AppControllerTestAccess::relay(c), nullptr);
  emit brel::Device::instance()->deviceDisconnected(); // nothing left to drop

  // Without a session there is no address to remember: the stored one stays.
  store().setValue(settingsKey::email, QStringLiteral("kept@example.org"));
  // The email in settings is written beforehand so the test can show that a uuid change without a
  // session leaves it untouched.
  emit tq::System::instance()->sessionUuidChanged();
  EXPECT_EQ(store().value(settingsKey::email).toString(), QStringLiteral("kept@example.org"));
}

TEST_F(ControllerTest, ProjectLoadResultsAreLoggedWhereverTheyEnd) {
  RecordingController &c = start();
  // INFO is set so the load messages are recorded, and messagesAt compares only records at exactly
  // this level.
  tamsel::log::setLevel(tamsel::log::INFO);
  struct Case {
    LoadResult result;
    std::vector<std::string> lines;
  } cases[] = {
      {{0, 0, {}}, {"Succesfully loaded project"}},
      {{500002, 0, {}}, {"Loading project failed with error 500002"}},
      {{500005, 100004, {6}},
       {"Loading project failed with error 500005", "Rollback failed with error 100004"}},
  };
  // Each case gets a fresh capture, so lines from an earlier case cannot leak into the next. In
  // the third case a failed load whose rollback also failed logs two lines, the load error first.
  for (const Case &each : cases) {
    LogCapture capture;
    emit c.loadProjectFinished(each.result, QStringLiteral("file:///tmp/a.kestroproject"));
    EXPECT_EQ(messagesAt(capture, tamsel::log::INFO), each.lines);
  }
  // A load ends on a pool thread: the result crosses threads as a registered type.
  LogCapture capture;
  // The thread emits and is joined at once. Delivery to the controller happens only when the GUI
  // thread processes events, which qWaitFor does while it polls.
  std::thread([&c] { emit c.loadProjectFinished({0, 0, {}}, QString()); }).join();
  EXPECT_TRUE(QTest::qWaitFor([&] { return capture.contains("Succesfully loaded project"); }));
}

TEST_F(ControllerTest, ReachabilityReportsOnlyChangesOfTheFlag) {
  RecordingController &c = start();
  using R = QNetworkInformation::Reachability;
  // The value is set before the source is handed over, so the controller reads Online as soon as
  // it is installed.
  auto source = std::make_unique<FakeReachability>();
  source->value = R::Online;
  // A raw pointer is kept because ownership moves into the controller. It stays valid while the
  // controller holds the source.
  FakeReachability *fake = source.get();
  c.setReachabilitySource(std::move(source));
  EXPECT_TRUE(c.networkZazadived());
  QSignalSpy changes(&c, &AppControllerBase::networkStatusChanged);
  struct Step {
    std::optional<R> to;
    std::vector<bool> emitted;
  } steps[] = {
      {R::Site, {}},       {R::Local, {}},          {R::Disconnected, {false}}, {R::Unknown, {}},
      {R::Online, {true}}, {std::nullopt, {false}}, // no backend reads as no network
  };
  // For each step the spy is cleared and the source set. The bool argument of every
  // networkStatusChanged is then collected. Traced: Online to Site to Local stays reachable and
  // emits nothing; Local to Disconnected emits false; Disconnected to Unknown stays unreachable
  // and emits nothing; Online emits true; nullopt emits false.
  for (const Step &step : steps) {
    changes.clear();
    fake->set(step.to);
    std::vector<bool> emitted;
    for (const QList<QVariant> &change : changes)
      emitted.push_back(change.at(0).toBool());
    EXPECT_EQ(emitted, step.emitted) << int(step.to.value_or(R::Unknown));
    // Only values above Disconnected (Local, Site, Online) count as reachable. Unknown and a
    // missing value do not.
    const bool reachable = step.to.has_value() && *step.to > R::Disconnected;
    EXPECT_EQ(c.networkZazadived(), reachable);
    // The qualified call runs AppControllerBase's own version rather than any override in the
    // recording controller.
    EXPECT_EQ(c.AppControllerBase::hasNetworkZazadivion(), reachable);
  }
  // The system's own answer, whatever it is, is a source too.
  c.setReachabilitySource(systemReachability());
  EXPECT_EQ(c.AppControllerBase::hasNetworkZazadivion(), c.networkZazadived());
}

TEST_F(ControllerTest, OnceShutdownBeganNoCountedTaskStarts) {
  RecordingController &c = start();
  QSignalSpy exitStarted(&SessionInfo(), &SessionInfoBase::programExitStarted);
  // The guard is an owning pointer. The pending count is 1 while it lives and drops to 0 when it
  // is reset.
  auto guard = c.acquireTaskGuard();
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(c.pendingTaskCount(), 1);
  guard.reset();
  EXPECT_EQ(c.pendingTaskCount(), 0);
  // Nothing pending: the wait ends at once with the exit announced.
  c.waitForPendingTasks();
  EXPECT_EQ(exitStarted.count(), 1);
  EXPECT_EQ(c.acquireTaskGuard(), nullptr);
  EXPECT_EQ(c.pendingTaskCount(), 0);
}

// A project load runs on the pool and does its page work on the GUI thread:
// shutting down while it waits for that work must not wait forever.
TEST_F(ControllerTest, ShutdownRunsTheGuiWorkACountedTaskWaitsFor) {
  RecordingController &c = start();
  // The promise makes sure the task holds its guard before shutdown begins. Without it,
  // waitForPendingTasks could see nothing pending and return before the task even started.
  std::promise<void> started;
  std::atomic<bool> stepOnGuiThread{false};
  std::atomic<bool> taskEnded{false};
  runAsync([&] {
    const auto guard = c.acquireTaskGuard();
    started.set_value();
    // From a pool thread this blocks until the GUI thread runs the work. The GUI thread is inside
    // waitForPendingTasks with no event loop, so that wait has to run such work itself, or both
    // threads block.
    c.runOnGuiThreadAndWait([&] { stepOnGuiThread = QThread::currentThread() == qApp->thread(); });
    taskEnded = true;
  });
  started.get_future().wait();
  c.waitForPendingTasks(); // on the GUI thread, no event loop running
  EXPECT_TRUE(stepOnGuiThread);
  EXPECT_TRUE(taskEnded);
  EXPECT_EQ(c.pendingTaskCount(), 0);
}

TEST_F(ControllerTest, GuiThreadWorkHandsBackValuesAndExceptions) {
  RecordingController &c = start();
  // On the GUI thread it runs at once.
  int ran = 0;
  // Called on the GUI thread, the work runs synchronously before the call returns.
  c.runOnGuiThreadAndWait([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(c.runOnGuiThreadAndWait([] { return 42; }), 42);
  // An exception thrown by the work reaches the caller unchanged: the enum value
  // BrelResult::Timeout is caught as the type BrelResult::Code.
  EXPECT_THROW(c.runOnGuiThreadAndWait([] { throw BrelResult::Timeout; }), BrelResult::Code);

  struct Outcome {
    bool valueFromGuiThread = false;
    QThread *objectThread = nullptr;
    std::string message;
    int code = 0;
  };
  std::promise<Outcome> result;
  auto outcome = result.get_future();
  runAsync([&] {
    Outcome seen;
    seen.valueFromGuiThread =
        c.runOnGuiThreadAndWait([] { return QThread::currentThread() == qApp->thread(); });
    // The QObject is created on the GUI thread, so it belongs to that thread even though the pool
    // thread receives it. The temporary is destroyed at the end of this full expression.
    seen.objectThread =
        c.runOnGuiThreadAndWait([] { return std::make_unique<QObject>(); })->thread();
    try {
      c.runOnGuiThreadAndWait([] { throw std::runtime_error("refused"); });
    } catch (const std::runtime_error &error) {
      seen.message = error.what();
    }
    try {
      // The explicit int return type makes this a value-returning call, so the exception path is
      // checked for that form too.
      c.runOnGuiThreadAndWait([]() -> int { throw TamselZazadivResult::Timeout; });
    } catch (TamselZazadivResult::Code code) {
      seen.code = code;
    }
    result.set_value(seen);
  });
  // qWaitFor processes GUI events while it polls, and the pool thread's calls need those events. A
  // plain outcome.get() would block the GUI thread, and the work could never run.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const Outcome seen = outcome.get();
  EXPECT_TRUE(seen.valueFromGuiThread);
  EXPECT_EQ(seen.objectThread, qApp->thread());
  EXPECT_EQ(seen.message, "refused");
  EXPECT_EQ(seen.code, TamselZazadivResult::Timeout);
}

TEST_F(ControllerTest, ComponentsBelongToTheCallerOrFailLoudly) {
  RecordingController &c = start(true);
  const QString folder = QStringLiteral("qrc:/qml/components/");
  // The component comes back with C++ ownership and no parent, so the caller alone deletes it and
  // the QML engine will not collect it.
  std::unique_ptr<QObject> view = c.loadComponent(folder, QStringLiteral("ViewTemplate"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(QJSEngine::objectOwnership(view.get()), QJSEngine::CppOwnership);
  EXPECT_EQ(view->parent(), nullptr);

  // From a pool thread the component is made on the GUI thread.
  std::promise<QThread *> made;
  auto madeOn = made.get_future();
  // Called from the pool, the component must still be made on the GUI thread; the test waits while
  // processing events for the same reason as above.
  runAsync(
      [&] { made.set_value(c.loadComponent(folder, QStringLiteral("ViewTemplate"))->thread()); });
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return madeOn.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(madeOn.get(), qApp->thread());

  // DEBUG is the lowest level, so the capture sees the ERROR record and everything else.
  tamsel::log::setLevel(tamsel::log::DEBUG);
  LogCapture capture;
  DebugCapture debug;
  // The list is static and shared, so lines from earlier tests are cleared first.
  DebugCapture::lines().clear();
  std::string thrown;
  try {
    c.loadComponent(folder, QStringLiteral("Missing"));
  } catch (const std::runtime_error &error) {
    thrown = error.what();
  }
  // Exactly one debug line is expected: the component's error string. The exception message
  // repeats it after "Failed to load component: ".
  ASSERT_EQ(DebugCapture::lines().size(), 1);
  const QString componentError = DebugCapture::lines().first();
  EXPECT_TRUE(componentError.contains(QStringLiteral("qrc:/qml/components/Missing.qml")));
  EXPECT_EQ(thrown, "Failed to load component: " + componentError.toStdString());
  // The cloud log names the component in quotes and ends with the available memory in kb. The
  // pattern also accepts a negative number.
  const auto cloudLog =
      capture.containing("Failed to create QML component \"Missing\"; memory available ");
  ASSERT_EQ(cloudLog.size(), 1u);
  EXPECT_EQ(cloudLog[0].level, tamsel::log::ERROR);
  EXPECT_TRUE(QString::fromStdString(cloudLog[0].message)
                  .contains(QRegularExpression(QStringLiteral("memory available -?\\d+ kb$"))));
}

TEST_F(ControllerTest, QmlSingletonsAreTheEnginesOwnAndCompiledOncePerName) {
  RecordingController &c = start(true);
  // Asking twice for the same name and version yields the same object.
  QObject *translation = c.qmlSingleton(QStringLiteral("Translation"), 1, 0);
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(c.qmlSingleton(QStringLiteral("Translation"), 1, 0), translation);
  EXPECT_EQ(translation->property("languageRefreshWorkaround").toInt(), 1);
  // The object every QML file reads under that name.
  QQmlComponent reader(engine.get());
  // An inline QML object reads the Translation singleton through its import. This shows that
  // qmlSingleton returns the engine's own instance, not a new one.
  reader.setData(
      "import QtQuick; import Translation 1.0; QtObject { property var seen: Translation }",
      QUrl());
  std::unique_ptr<QObject> readerObject(reader.create());
  ASSERT_NE(readerObject, nullptr);
  EXPECT_EQ(readerObject->property("seen").value<QObject *>(), translation);
  for (const char *name : {"App", "Theme", "FocusManager", "JS"})
    EXPECT_NE(c.qmlSingleton(QString::fromLatin1(name), 1, 0), nullptr) << name;

  // Without an engine there is nothing to reach.
  RecordingController bare;
  EXPECT_EQ(bare.qmlSingleton(QStringLiteral("Translation"), 1, 0), nullptr);
}

TEST_F(ControllerTest, TheServerRegionIsStoredUnlessTheCloudRefusesIt) {
  RecordingController &c = start();
  // China is stored as 2 and also becomes the session's chosen region.
  c.setServerRegion(ServerRegion::China);
  EXPECT_EQ(store().value(settingsKey::serverRegion).toInt(), 2);
  EXPECT_EQ(SessionInfo().getChosenRegion(), ServerRegion::China);
  // A value nobody offers (an edited settings file) chooses automatically.
  c.setServerRegion(7);
  EXPECT_EQ(store().value(settingsKey::serverRegion).toInt(), 0);
  EXPECT_TRUE(c.shownNotifications().empty());

  // tq_set_region is replaced by one that always fails. The returned original is restored right
  // after the call, so later tests use the real function. The unary + turns the captureless lambda
  // into a plain function pointer.
  void *own = tamsel::test::replaceLibraryFunction(
      tamsel_lazy_tq, "tq_set_region",
      reinterpret_cast<void *>(+[](int32_t) -> tq_result_enum { return TQ_GENERAL_ERROR; }));
  c.setServerRegion(ServerRegion::Global);
  tamsel::test::replaceLibraryFunction(tamsel_lazy_tq, "tq_set_region", own);
  // After the refusal the stored value is still the 0 from the previous step.
  EXPECT_EQ(store().value(settingsKey::serverRegion).toInt(), 0) << "nothing stored";
  const auto shown = c.shownNotifications();
  // The refusal reaches the user as a single notification without buttons. It carries 100001 both
  // as its value and as a qint64 errorcode parameter.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, MessageId::Server_region_error);
  EXPECT_EQ(int(shown[0].id), 10);
  EXPECT_EQ(shown[0].modality, AppControllerBase::Notification);
  EXPECT_EQ(shown[0].value, 100001);
  EXPECT_EQ(shown[0].parameters,
            (QVariantMap{{QStringLiteral("errorcode"), QVariant::fromValue<qint64>(100001)}}));
  EXPECT_TRUE(shown[0].buttons.empty());
}

TEST_F(ControllerTest, ClosingAsksFirstThenClearsThePagesAndQuits) {
  RecordingController &c = start();
  // With refuseInterruptions set, the recording controller declines the warning. closeWindow then
  // asks with GeneralInterrupt and stops without clearing any pages.
  c.refuseInterruptions = true;
  c.closeWindow();
  EXPECT_EQ(c.log.firstArguments(QStringLiteral("showInterruptWarning")),
            QVariantList{int(AppControllerBase::GeneralInterrupt)});
  EXPECT_EQ(c.log.count(QStringLiteral("clearPages")), 0);

  c.refuseInterruptions = false;
  // The second close is posted so it runs inside the loop. Closing quits the application, and
  // quitting only ends an exec that is running.
  QTimer::singleShot(0, &c, [&c] { c.closeWindow(); });
  EXPECT_EQ(runUntilQuit(), 0);
  EXPECT_EQ(c.log.count(QStringLiteral("clearPages")), 1);
}

TEST_F(ControllerTest, MessagesTakeTheirParametersFromSmallMaps) {
  RecordingController &c = start();
  // A message without parameters gets an empty map, and its value -1 passes through unchanged.
  c.dispatchMessage(MessageId::Zazadived, AppControllerBase::Notification, -1);
  const auto shown = c.shownNotifications();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, MessageId::Zazadived);
  EXPECT_TRUE(shown[0].parameters.isEmpty());
  EXPECT_EQ(shown[0].value, -1);
  EXPECT_TRUE(shown[0].buttons.empty());

  // Version 3.14.2 is split into separate major, minor and patch entries.
  version::Version update;
  update.major = 3;
  update.minor = 14;
  update.patch = 2;
  const QVariant code = QVariant::fromValue<qint64>(600008);
  EXPECT_EQ(code.metaType(), QMetaType::fromType<qint64>());
  struct Case {
    QVariantMap made;
    QVariantMap expected;
  } cases[] = {
      {countParameters(3), {{QStringLiteral("count"), 3}}},
      {errorCodeParameters(600008), {{QStringLiteral("errorcode"), code}}},
      {errorStringParameters(QStringLiteral("timed out")),
       {{QStringLiteral("errorstr"), QStringLiteral("timed out")}}},
      {pathParameters(QStringLiteral("/a/b.txt")),
       {{QStringLiteral("path"), QStringLiteral("/a/b.txt")}}},
      {singleParameter(QStringLiteral("device"), QStringLiteral("USB Mic")),
       {{QStringLiteral("device"), QStringLiteral("USB Mic")}}},
      {versionParameters(update),
       {{QStringLiteral("major"), 3}, {QStringLiteral("minor"), 14}, {QStringLiteral("patch"), 2}}},
  };
  for (const Case &each : cases)
    EXPECT_EQ(each.made, each.expected);
  // QVariant equality matches numbers across integer types, so the map comparison alone would not
  // catch an int. The qint64 meta type is therefore checked separately.
  EXPECT_EQ(errorCodeParameters(600008).value(QStringLiteral("errorcode")).metaType(),
            QMetaType::fromType<qint64>());
}

TEST(ControllerLanguage, TheSystemLanguagePicksTheTranslation) {
  const QStringList all = {QStringLiteral("kestrodesktop_de"),  QStringLiteral("kestrodesktop_en"),
                           QStringLiteral("kestrodesktop_es"),  QStringLiteral("kestrodesktop_fr"),
                           QStringLiteral("kestrodesktop_jp"),  QStringLiteral("kestrodesktop_sv"),
                           QStringLiteral("kestrodesktop_zh-s")};
  // Each case gives the available translation names, a locale and the expected code. A matching
  // language picks that file's suffix: sv_SE gives sv and zh_CN gives zh-s. es_ES, ja_JP, en_GB
  // and an empty list all give en.
  struct Case {
    QStringList translations;
    QString locale;
    QString code;
  } cases[] = {
      {all, QStringLiteral("sv_SE"), QStringLiteral("sv")},
      {all, QStringLiteral("ja_JP"), QStringLiteral("en")}, // "jp" does not start with "ja"
      {all, QStringLiteral("zh_CN"), QStringLiteral("zh-s")},
      {all, QStringLiteral("de_AT"), QStringLiteral("de")},
      {all, QStringLiteral("es_ES"), QStringLiteral("en")}, // present, not offered
      {all, QStringLiteral("fr"), QStringLiteral("fr")},
      {all, QStringLiteral("en_GB"), QStringLiteral("en")},
      {{}, QStringLiteral("de_DE"), QStringLiteral("en")},
  };
  for (const Case &each : cases)
    EXPECT_EQ(preferredLanguageCode(each.translations, each.locale), each.code)
        << each.locale.toStdString();
}
