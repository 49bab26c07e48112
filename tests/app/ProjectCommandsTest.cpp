// The project commands of the desktop controller on the real main window and
// the simulated processor: the unsaved-work guard, save, save as, load,
// resume, the reaction to a finished load, autosave and the pages' records.
#include "AppTestSupport.h"
#include "DesignEngine.h"
#include "DesktopControllerAccess.h"
#include "EngineTest.h"
#include "core/app/AdjustImage.h"
#include "core/app/MessageId.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/RecordingDesktopController.h"
#include "util/FileUtils.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel_test.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using brel::Device;
using brel::FilterDesign;
using brel::Measurement;

// The desktop controller with its messages and overlay recorded.
class CommandController : public RecordingDesktopController {
public:
  using RecordingDesktopController::RecordingDesktopController;
  // Each overlay type is logged before it is passed on, so tests can read the order of overlay
  // changes from the log.
  void setOverlayType(OverlayType::Type type) override {
    log.record(QStringLiteral("setOverlayType"), {int(type)});
    RecordingDesktopController::setOverlayType(type);
  }
  // The ids of every message shown, dialogues and notifications alike.
  QVariantList shown(const QString &operation) const { return log.firstArguments(operation); }
  // Walks the calls newest first and returns the most recent one whose first argument is the given
  // message id. Returns nullopt when there is none.
  std::optional<CallLog::Call> lastOf(const QString &operation, MessageId::Id id) const {
    const auto calls = log.calls(operation);
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
      if (call->arguments.value(0).toInt() == id)
        return *call;
    return std::nullopt;
  }
};

// Streams a QString through QDataStream, giving the length-prefixed bytes that a page id has
// inside a saved record. Tests use this to search a record for each id.
QByteArray lengthPrefixed(const QString &text) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << text;
  return bytes;
}

class ProjectCommands : public tamsel::test::EngineTest {
protected:
  // Each test starts with a fresh design engine, no remembered project folder and no autosave
  // folder, so nothing from an earlier test can be offered or loaded.
  void SetUp() override {
    EngineTest::SetUp();
    tamsel::test::startDesignEngineAfresh();
    apptest::registerQml();
    settings().remove(settingsKey::projectDir);
    QDir(QDir(projectsDir().absolutePath()).filePath(QStringLiteral("autosave")))
        .removeRecursively();
    ASSERT_TRUE(folder.isValid());
    engine = std::make_unique<QQmlApplicationEngine>();
    // The context property is set before start(), which is where the controller is initialised and
    // its window is fetched.
    engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    registerAdjustImageProvider(engine.get());
    start();
    ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
    // The session names the device when the connection reaches it.
    ASSERT_TRUE(QTest::qWaitFor([] { return SessionInfo().isConnectedToDevice(); }));
    // Pending events are handled before the device name is set explicitly from the connected
    // device.
    QCoreApplication::processEvents();
    SessionInfo().setDeviceName(Device::instance()->name());
  }
  // The controller is released before its engine is reset. The session flags are then cleared so
  // that the next test begins with no unsaved work, home view off and no current project.
  void TearDown() override {
    brel_test_set_delay("brel_measure_resume", 0);
    releaseAppControlBase();
    engine.reset();
    FilterDesign::instance()->destroy();
    Measurement::instance()->destroy();
    SessionInfo().setUnsavedWork(false);
    SessionInfo().setHomeviewModeActive(false);
    SessionInfoDesktop::instance()->setCurrentProject(QFileInfo());
    EngineTest::TearDown();
    SessionInfo().setRecordingDevice(QString());
  }

  // A controller of its own, as a new run of the program makes one.
  void start() {
    // A controller from an earlier call is released first, so a second start() behaves like a
    // fresh run of the program.
    if (controller != nullptr)
      releaseAppControlBase();
    controller = new CommandController(engine.get());
    setAppControlBase(controller);
    controller->initialiseDesktopController({QStringLiteral("TamselKestro")});
    window = controller->window();
  }

  // The device's own microphone records; these positions are measured.
  void measure(const char *positions, const std::vector<int> &measured) {
    // Recording uses the device's own microphone. The measurement is then resumed from the
    // positions JSON, and each listed position is announced as completed.
    ASSERT_TRUE(controller->setRecordingDevice(Device::instance()->name(), false, true));
    Measurement *measurement = Measurement::instance();
    measurement->resume(*tamsel::test::readyMeasurement(positions));
    for (int position : measured)
      emit measurement->measurementCompletedOk(position);
  }

  void emitWindowSignal(const char *name, const QString &argument = QString()) {
    // Only a null QString means no argument. An empty but non-null string would still be passed to
    // the window's method.
    if (argument.isNull())
      ASSERT_TRUE(QMetaObject::invokeMethod(window, name));
    else
      ASSERT_TRUE(QMetaObject::invokeMethod(window, name, Q_ARG(QString, argument)));
  }
  // The dialogue is reached through the window's projectFileDialogues object. The result is
  // nullptr when either object is missing.
  QObject *fileDialogue(const char *which) const {
    auto *dialogues = window->property("projectFileDialogues").value<QObject *>();
    return dialogues != nullptr ? dialogues->property(which).value<QObject *>() : nullptr;
  }
  bool fileDialogueOpen(const char *which) const {
    QObject *dialogue = fileDialogue(which);
    return dialogue != nullptr && dialogue->property("visible").toBool();
  }
  // reject closes the dialogue the way a user's cancel would.
  void closeFileDialogue(const char *which) {
    if (QObject *dialogue = fileDialogue(which); dialogue != nullptr)
      QMetaObject::invokeMethod(dialogue, "reject");
  }
  // Waits until the load that was asked for has ended.
  void waitForLoad() {
    // A load may take up to 30 seconds. After it, pending tasks must drain, and processEvents
    // delivers any queued signals.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller->isLoading(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller->pendingTaskCount() == 0; }));
    QCoreApplication::processEvents();
  }
  // Runs an autosave until its notification `outcome` shows; that notification.
  std::optional<CallLog::Call> autoSaveUntil(MessageId::Id outcome) {
    controller->autoSave();
    const auto shown = [&] {
      return controller->lastOf(QStringLiteral("showNotification"), outcome);
    };
    // The poll uses qWaitFor's default timeout. If the notification never shows, the result is
    // nullopt.
    return QTest::qWaitFor([&] { return shown().has_value(); }) ? shown() : std::nullopt;
  }
  // The autosave notifications shown, in order; other parts tell of other things.
  QVariantList autosaveNotices() const {
    QVariantList ids;
    // Only the three autosave message ids are kept, in the order they were shown.
    for (const QVariant &id : controller->shown(QStringLiteral("showNotification")))
      if (id.toInt() == MessageId::Autosave_start || id.toInt() == MessageId::Autosave_success ||
          id.toInt() == MessageId::Autosave_failed)
        ids.push_back(id);
    return ids;
  }
  QString currentPageId() const {
    return controller->currentPage() != nullptr ? controller->currentPage()->pageId() : QString();
  }
  QString autosaveFolder() const {
    return QDir(projectsDir().absolutePath()).absoluteFilePath(QStringLiteral("autosave"));
  }

  std::unique_ptr<QQmlApplicationEngine> engine;
  CommandController *controller = nullptr;
  QQuickWindow *window = nullptr;
  QTemporaryDir folder;
};

} // namespace

// Each case sets the unsaved-work flag, asks for a general interrupt and answers the warning. It
// then checks how often the action ran and whether unsaved work remains.
TEST_F(ProjectCommands, TheUnsavedWorkGuardAsksAndFollowsTheChoice) {
  // "save then accept" saves through the file dialogue's path and goes on
  // after the save; "save then cancel" leaves no action for a later save.
  struct Case {
    const char *name;
    bool unsavedWork;
    // "saveCancelled" presses the save button and then rejects the file dialogue.
    const char *choice; // "" when no question is expected
    int proceeded;
    bool unsavedAfter;
  };
  const Case cases[] = {
      {"no unsaved work", false, "", 1, false},
      {"save then accept", true, "save", 1, false},
      {"save then cancel", true, "saveCancelled", 0, false},
      {"discard", true, "discardAndProceed", 1, false},
      {"cancel", true, "cancel", 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SessionInfo().setUnsavedWork(c.unsavedWork);
    // The log is cleared per case, so lastOf sees only this case's question.
    controller->log.clear();
    int proceeded = 0;
    controller->showInterruptWarning(AppControllerBase::GeneralInterrupt,
                                     [&proceeded] { ++proceeded; });
    const auto question =
        controller->lastOf(QStringLiteral("showDialogue"), MessageId::Unsaved_work_warning);
    // A warning is expected exactly when the case names a choice. With no unsaved work, the action
    // runs without asking.
    ASSERT_EQ(question.has_value(), std::string(c.choice) != "");
    const QString path = folder.filePath(QStringLiteral("%1.kestroproject").arg(c.name));
    if (question) {
      // The warning carries no parameters and -1 as its third argument.
      EXPECT_EQ(question->arguments.value(1).toMap(), QVariantMap());
      EXPECT_EQ(question->arguments.value(2).toInt(), -1);
      std::vector<QString> keys;
      for (const auto &[key, action] : question->buttons)
        keys.push_back(key);
      // The three keys must come back in exactly this order.
      EXPECT_EQ(keys, (std::vector<QString>{"cancel", "discardAndProceed", "save"}));
      const QString choice = QString::fromLatin1(c.choice);
      ASSERT_TRUE(controller->pressDialogueButton(
          MessageId::Unsaved_work_warning,
          choice == QLatin1String("saveCancelled") ? QStringLiteral("save") : choice));
      // Both "save" and "saveCancelled" must open the save dialogue. "discard" and "cancel" must
      // not.
      EXPECT_EQ(fileDialogueOpen("saveDialogue"), choice.startsWith(QLatin1String("save")));
      if (choice == QLatin1String("save")) {
        EXPECT_EQ(proceeded, 0) << "not before the file is saved";
        // The path goes in as a file URL, as the dialogue would deliver it. Only after this save
        // may the postponed action run.
        emitWindowSignal("saveProjectAs", QUrl::fromLocalFile(path).toString());
        closeFileDialogue("saveDialogue");
      } else if (choice == QLatin1String("saveCancelled")) {
        closeFileDialogue("saveDialogue");
        // A later save continues nothing.
        emitWindowSignal("saveProjectAs", QUrl::fromLocalFile(path).toString());
      }
    }
    QTest::qWait(20); // the post-save action is posted
    EXPECT_EQ(proceeded, c.proceeded);
    EXPECT_EQ(SessionInfo().hasUnsavedWork(), c.unsavedAfter);
    // The save dialogue must be closed after every case, so the next case starts without one.
    EXPECT_FALSE(fileDialogueOpen("saveDialogue"));
  }
}

// With unsaved work, each action must raise the warning. Cancelling it must also stop a load
// before its file dialogue opens.
TEST_F(ProjectCommands, EveryActionThatLosesWorkPassesTheGuard) {
  const std::vector<std::pair<const char *, std::function<void()>>> actions = {
      {"device selection",
       [this] { controller->activatePage(QStringLiteral("SelectDevice"), false); }},
      {"start page",
       [this] { QMetaObject::invokeMethod(window, "goToStartPage", Q_ARG(bool, false)); }},
      {"log in", [this] { emitWindowSignal("logIn"); }},
      {"close", [this] { emitWindowSignal("closeRequested"); }},
      {"load", [this] { emitWindowSignal("loadProjectRequested"); }},
  };
  for (const auto &[name, action] : actions) {
    SCOPED_TRACE(name);
    SessionInfo().setUnsavedWork(true);
    controller->log.clear();
    action();
    EXPECT_TRUE(
        controller->lastOf(QStringLiteral("showDialogue"), MessageId::Unsaved_work_warning));
    ASSERT_TRUE(
        controller->pressDialogueButton(MessageId::Unsaved_work_warning, QStringLiteral("cancel")));
    EXPECT_FALSE(fileDialogueOpen("loadDialogue"));
  }
  // Without unsaved work the load dialogue opens at once.
  SessionInfo().setUnsavedWork(false);
  controller->log.clear();
  // Without unsaved work the same request shows no dialogue at all.
  emitWindowSignal("loadProjectRequested");
  EXPECT_EQ(controller->log.count(QStringLiteral("showDialogue")), 0);
  EXPECT_TRUE(fileDialogueOpen("loadDialogue"));
  closeFileDialogue("loadDialogue");
}

// Each case fakes the end of a load in a given context, with a given error and rollback error. It
// then checks the page, the lightbox and any error dialogue.
TEST_F(ProjectCommands, AFinishedLoadShowsItsDialogueOrPage) {
  ASSERT_GT(Device::instance()->numMics(), 0) << "the processor's microphone can record";
  struct Case {
    const char *name;
    int context;
    int error;
    int rollbackError;
    MessageId::Id dialogue; // 0: none
    const char *page;
    bool lightbox;
  };
  const Case cases[] = {
      {"loaded", 0, 0, 0, MessageId::Id(0), "Measurement", false},
      {"loaded to calibrate", 1, 0, 0, MessageId::Id(0), "RecordingDevice", true},
      {"loaded to edit", 2, 0, 0, MessageId::Id(0), "FilterDesign", true},
      {"failed", 0, 500002, 0, MessageId::Load_project, "", false},
      {"failed editing", 2, 500008, 0, MessageId::Load_project, "", false},
      {"failed calibrating", 1, 500002, 0, MessageId::Id(0), "RecordingDevice", true},
      {"rollback failed", 0, 500002, 1003, MessageId::Fail_rollback, "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins with the lightbox off and VolumeCalibration current, so any change comes
    // from the finished load.
    QMetaObject::invokeMethod(window, "setLightboxMode", Q_ARG(QVariant, false));
    controller->activatePage(QStringLiteral("VolumeCalibration"), false);
    controller->log.clear();
    // The test access puts the controller into a loading state with the case's context, as if the
    // load had been started by the controller.
    AppControllerDesktopTestAccess::setLoading(*controller, true, c.context);
    const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
    // The result carries the error, the rollback error and one argument, "x".
    emit controller->loadProjectFinished({c.error, c.rollbackError, {QStringLiteral("x")}}, path);

    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->log.firstArguments(QStringLiteral("setOverlayType")).value(0), 0);
    const QVariantList dialogues = controller->shown(QStringLiteral("showDialogue"));
    // Without a dialogue the load must move to the case's page. The "failed calibrating" case
    // shows that this happens even when the load failed.
    if (c.dialogue == 0) {
      EXPECT_TRUE(dialogues.isEmpty());
      EXPECT_EQ(currentPageId(), QString::fromLatin1(c.page));
      EXPECT_EQ(window->property("lightboxMode").toBool(), c.lightbox);
    } else {
      ASSERT_EQ(dialogues, QVariantList{int(c.dialogue)});
      const auto shown = controller->lastOf(QStringLiteral("showDialogue"), c.dialogue);
      const QVariantMap parameters = shown->arguments.value(1).toMap();
      EXPECT_EQ(parameters.value(QStringLiteral("errorcode")).toInt(), c.error);
      // The path parameter is the file name without its folder but with its suffix.
      EXPECT_EQ(parameters.value(QStringLiteral("path")).toString(),
                QStringLiteral("Room.kestroproject"));
      EXPECT_EQ(shown->arguments.value(2).toInt(), c.error);
      // After a failed load the page stays where it was.
      EXPECT_EQ(currentPageId(), QStringLiteral("VolumeCalibration"));
      if (c.dialogue == MessageId::Load_project) {
        EXPECT_EQ(parameters.value(QStringLiteral("arguments")).toList(),
                  QVariantList{QStringLiteral("x")});
        EXPECT_TRUE(shown->buttons.empty());
      } else {
        EXPECT_EQ(parameters.value(QStringLiteral("rollbackres")).toInt(), c.rollbackError);
        ASSERT_EQ(shown->buttons.size(), 1u);
        // Unsaved work is set first to show that the rollback dialogue's only button, "quit",
        // quits without the guard. The Measurement page controller is then gone.
        SessionInfo().setUnsavedWork(true);
        ASSERT_TRUE(controller->pressDialogueButton(c.dialogue, QStringLiteral("quit")));
        EXPECT_FALSE(SessionInfo().hasUnsavedWork()) << "quits without asking";
        EXPECT_EQ(controller->pageController(QStringLiteral("Measurement")), nullptr);
      }
    }
    // For a plain successful load, the loaded project's name is the file's base name.
    if (c.context == 0 && c.error == 0) {
      EXPECT_EQ(SessionInfo().currentlyLoadedProjectName(), QStringLiteral("Room"));
    }
  }
}

TEST_F(ProjectCommands, ThePagesRecordsFollowTheDesktopStateInPageIdOrder) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    // Writing and reading both use the same stream version, so the byte layout checked here stays
    // fixed.
    stream.setVersion(QDataStream::Qt_5_6);
    controller->saveAppSpecificState(stream);
  }
  // The record starts with a fixed three-word header. The read cases below vary its first, second
  // and third word.
  ASSERT_TRUE(bytes.startsWith(QByteArray::fromHex("00000001 00000000 0000000F")));
  // The ids sort by code point, so the capitalised ids come before the "homeview/" ones.
  const QStringList ids = {"FilterDesign",
                           "FilterExport",
                           "InfoBar",
                           "Measurement",
                           "Navigation",
                           "RecordingDevice",
                           "SelectArrangement",
                           "SelectDevice",
                           "UserLogin",
                           "VolumeCalibration",
                           "homeview/DesignsystemDebug",
                           "homeview/Environment",
                           "homeview/Homeview",
                           "homeview/SoundscapeEditor",
                           "homeview/support/NewEnvironmentDialogue"};
  // The search starts past the 12-byte header. Each search starts just after the previous find, so
  // every id must appear after the one before it.
  qsizetype at = 12;
  for (const QString &id : ids) {
    const qsizetype found = bytes.indexOf(lengthPrefixed(id), at);
    ASSERT_GE(found, at) << id.toStdString() << " in its place";
    at = found + 1;
  }
  // A page without state of its own writes an empty frame.
  EXPECT_TRUE(bytes.contains(lengthPrefixed(QStringLiteral("FilterExport")) +
                             QByteArray::fromHex("12345678 00000000 9ABCDEF0")));

  // Reading: the record written, an older one with the session in place of
  // the desktop state, the renamed info bar, and records that are refused.
  QByteArray sessionRecord;
  {
    QDataStream stream(&sessionRecord, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    // The session record is written with the same stream version for the "version 0" case, which
    // holds the session in place of the desktop state.
    SessionInfo().write(stream);
  }
  const QByteArray emptyFrame = QByteArray::fromHex("12345678 00000000 9ABCDEF0");
  struct Case {
    const char *name;
    QByteArray record;
    int error;
  };
  // An old "InfoBarEx" id is accepted. An unknown page id, a changed second header word and a
  // count larger than the bytes each fail with their own SerialisationError code.
  const Case cases[] = {
      {"as written", bytes, 0},
      {"version 0",
       QByteArray::fromHex("00000000") + sessionRecord + QByteArray::fromHex("00000001") +
           lengthPrefixed(QStringLiteral("FilterExport")) + emptyFrame,
       0},
      {"old info bar",
       QByteArray::fromHex("00000001 00000000 00000001") +
           lengthPrefixed(QStringLiteral("InfoBarEx")) + emptyFrame,
       0},
      {"unknown page",
       QByteArray::fromHex("00000001 00000000 00000001") +
           lengthPrefixed(QStringLiteral("Elsewhere")) + emptyFrame,
       SerialisationError::DataValidity},
      {"other desktop state", QByteArray::fromHex("00000001 00000001 00000000"),
       SerialisationError::FormatVersion},
      {"count beyond the bytes", QByteArray::fromHex("00000001 00000000 7FFFFFFF") + emptyFrame,
       SerialisationError::DataIntegrity},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray record = c.record;
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_6);
    int error = 0;
    // A refused record is reported by throwing a SerialisationError::Code. The error stays 0 when
    // the read returns normally.
    try {
      controller->loadAppSpecificState(stream);
    } catch (SerialisationError::Code code) {
      error = code;
    }
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ProjectCommands, SaveAsAndLoadGoThroughTheDialoguePathsIntoAFolderWithBlanks) {
  // Two measured positions give the project content that must survive the save and the load.
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1]})", {0, 1}));
  SessionInfo().setUnsavedWork(true);
  const QString projects = folder.filePath(QStringLiteral("my projects"));
  ASSERT_TRUE(QDir().mkpath(projects));
  // The blanks, '#' and '%' have to survive the round trip through QUrl::fromLocalFile and back to
  // the file path.
  const QString path = QDir(projects).filePath(QStringLiteral("Living room #2 100%.kestroproject"));
  emitWindowSignal("saveProjectAs", QUrl::fromLocalFile(path).toString());

  ASSERT_TRUE(QFileInfo::exists(path));
  const auto saved =
      controller->lastOf(QStringLiteral("showNotification"), MessageId::Save_project);
  ASSERT_TRUE(saved);
  // The save notification names the project by its base name, with no folder and no suffix.
  EXPECT_EQ(saved->arguments.value(1).toMap().value(QStringLiteral("path")),
            QStringLiteral("Living room #2 100%"));
  EXPECT_FALSE(SessionInfo().hasUnsavedWork());
  EXPECT_EQ(SessionInfo().currentlyLoadedProjectName(), QStringLiteral("Living room #2 100%"));
  // The folder saved into is remembered both in settings and, as a file URL, in the window's
  // projectsFolder property.
  EXPECT_EQ(settings().value(settingsKey::projectDir).toString(),
            QFileInfo(projects).absoluteFilePath());
  EXPECT_EQ(window->property("projectsFolder").toString(),
            QUrl::fromLocalFile(QFileInfo(projects).absoluteFilePath()).toString());

  // The work goes; the dialogue's URL brings it back, once.
  Measurement::instance()->destroy();
  emit Measurement::instance()->measurementInitialised();
  ASSERT_FALSE(SessionInfo().isPositionMeasured(0));
  SessionInfoDesktop::instance()->setCurrentProject(QFileInfo());
  settings().remove(settingsKey::projectDir);
  controller->log.clear();
  QSignalSpy finished(controller, &AppControllerBase::loadProjectFinished);
  // Three load requests come in a row: the dialogue's URL, a direct call and a resume. The count
  // of 1 below shows that the later two are dropped.
  emitWindowSignal("loadProject", QUrl::fromLocalFile(path).toString());
  controller->loadProject(path);
  emitWindowSignal("resumePreviousSession");
  waitForLoad();
  EXPECT_EQ(finished.count(), 1) << "requests while loading are dropped";
  // The overlay goes to Loading and then back to None, with no dialogue in between.
  EXPECT_EQ(controller->log.firstArguments(QStringLiteral("setOverlayType")),
            (QVariantList{int(OverlayType::Loading), int(OverlayType::None)}));
  EXPECT_EQ(controller->log.count(QStringLiteral("showDialogue")), 0);
  EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
  EXPECT_TRUE(SessionInfo().isPositionMeasured(1));
  // The loader makes a design from a project's measurement: its page follows.
  EXPECT_TRUE(FilterDesign::instance()->isInitialised());
  EXPECT_EQ(currentPageId(), QStringLiteral("FilterDesign"));
  EXPECT_EQ(SessionInfo().getCurrentProjectPath(), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(settings().value(settingsKey::projectDir).toString(),
            QFileInfo(projects).absoluteFilePath());

  // "Save project" writes the current file again.
  const QDateTime before = QFileInfo(path).lastModified();
  // The short wait lets the file's modification time move past the value recorded before.
  QTest::qWait(20);
  SessionInfo().setUnsavedWork(true);
  emitWindowSignal("saveProject");
  EXPECT_FALSE(SessionInfo().hasUnsavedWork());
  EXPECT_GT(QFileInfo(path).lastModified(), before);
}

TEST_F(ProjectCommands, ASaveWithoutAFileNameWritesNothingAndAsksForAName) {
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  // The names tried are a bare suffix in the folder, a name of blanks, and a bare relative
  // ".kestroproject" that is not a URL.
  const QString unnamed = folder.filePath(QStringLiteral(".kestroproject"));
  const QString blank = folder.filePath(QStringLiteral("   .kestroproject"));
  const QFileInfo stray(QDir::current().filePath(QStringLiteral(".kestroproject")));
  // The modification time of a file with that name in the working folder is noted, so a write
  // there would be seen.
  const QDateTime strayBefore = stray.exists() ? stray.lastModified() : QDateTime();
  const QString cases[] = {QUrl::fromLocalFile(unnamed).toString(),
                           QStringLiteral(".kestroproject"), QUrl::fromLocalFile(blank).toString()};
  for (const QString &url : cases) {
    SCOPED_TRACE(url.toStdString());
    SessionInfo().setUnsavedWork(true);
    controller->log.clear();
    emitWindowSignal("saveProjectAs", url);
    // Each unnamed save reopens the save dialogue instead of writing. The unsaved flag stays set
    // and no current project path is recorded.
    EXPECT_TRUE(fileDialogueOpen("saveDialogue"));
    closeFileDialogue("saveDialogue");
    EXPECT_FALSE(QFileInfo::exists(unnamed));
    EXPECT_FALSE(QFileInfo::exists(blank));
    const QFileInfo strayNow(stray.absoluteFilePath());
    EXPECT_EQ(strayNow.exists() ? strayNow.lastModified() : QDateTime(), strayBefore);
    EXPECT_FALSE(controller->lastOf(QStringLiteral("showNotification"), MessageId::Save_project));
    EXPECT_TRUE(SessionInfo().hasUnsavedWork());
    EXPECT_TRUE(SessionInfo().getCurrentProjectPath().isEmpty());
  }
}

TEST_F(ProjectCommands, AFailingSaveKeepsTheOldFileAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  SessionInfo().setUnsavedWork(true);
  const QString path = folder.filePath(QStringLiteral("Kept.kestroproject"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
  }
  // brel_measure_details is forced to return BREL_GENERAL_ERROR, so building the project's content
  // fails.
  brel_test_force_result("brel_measure_details", BREL_GENERAL_ERROR, 1);
  emitWindowSignal("saveProjectAs", QUrl::fromLocalFile(path).toString());

  const auto error =
      controller->lastOf(QStringLiteral("showDialogue"), MessageId::Save_project_error);
  ASSERT_TRUE(error);
  // The error dialogue names the file's base name and carries the error code both as a parameter
  // and as its third argument.
  EXPECT_EQ(
      error->arguments.value(1).toMap(),
      (QVariantMap{{"path", QStringLiteral("Kept")}, {"errorcode", qint64(BREL_GENERAL_ERROR)}}));
  EXPECT_EQ(error->arguments.value(2).toInt(), BREL_GENERAL_ERROR);
  EXPECT_FALSE(controller->lastOf(QStringLiteral("showNotification"), MessageId::Save_project));
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("old bytes"));
  EXPECT_TRUE(SessionInfo().hasUnsavedWork());
  EXPECT_TRUE(SessionInfo().currentlyLoadedProjectName().isEmpty());

  // An autosave that fails says so and stays unsaved.
  controller->log.clear();
  // The autosave-available flag is set beforehand. A failed autosave must leave it set.
  SessionInfoDesktop::instance()->setAutosavedProjectAvailable(true);
  brel_test_force_result("brel_measure_details", BREL_GENERAL_ERROR, 1);
  const auto autoSaveFailure = autoSaveUntil(MessageId::Autosave_failed);
  ASSERT_TRUE(autoSaveFailure);
  EXPECT_EQ(autosaveNotices(),
            (QVariantList{int(MessageId::Autosave_start), int(MessageId::Autosave_failed)}));
  EXPECT_EQ(autoSaveFailure->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
            BREL_GENERAL_ERROR);
  EXPECT_TRUE(SessionInfo().hasUnsavedWork());
  EXPECT_TRUE(SessionInfoDesktop::instance()->getAutosavedProjectAvailable());

  // In the home view: no start or success, a failure still told.
  controller->log.clear();
  // In home view mode the start and success notices are dropped, but the failure is still shown.
  SessionInfo().setHomeviewModeActive(true);
  ASSERT_TRUE(autoSaveUntil(MessageId::Autosave_failed));
  EXPECT_EQ(autosaveNotices(), QVariantList{int(MessageId::Autosave_failed)});
}

TEST_F(ProjectCommands, AnAutosaveIsWrittenPerDeviceAndOfferedToTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  const QString deviceName = Device::instance()->name();
  ASSERT_TRUE(autoSaveUntil(MessageId::Autosave_success));
  EXPECT_EQ(autosaveNotices(),
            (QVariantList{int(MessageId::Autosave_start), int(MessageId::Autosave_success)}));
  // The autosave file is the sanitised device name plus the project suffix, inside the projects
  // folder's autosave subfolder.
  const QString file =
      QDir(autosaveFolder())
          .filePath(sanitisedFileName(deviceName) + QStringLiteral(".kestroproject"));
  EXPECT_EQ(controller->autosavePath(), file);
  ASSERT_TRUE(QFileInfo::exists(file));
  // An autosave written by this run is not offered back to this same run.
  EXPECT_FALSE(SessionInfoDesktop::instance()->getAutosavedProjectAvailable());

  // The next run, once the device is named, offers the resume.
  Measurement::instance()->destroy();
  emit Measurement::instance()->measurementInitialised();
  ASSERT_FALSE(SessionInfo().isPositionMeasured(0));
  // start() acts as the next run. The offer depends on the device name matching the one the
  // autosave was written for.
  start();
  SessionInfo().setDeviceName(QStringLiteral("Another device"));
  EXPECT_FALSE(SessionInfoDesktop::instance()->getAutosavedProjectAvailable());
  SessionInfo().setDeviceName(deviceName);
  EXPECT_TRUE(SessionInfoDesktop::instance()->getAutosavedProjectAvailable());

  // Unsaved work is set on purpose: a resume raises no guard dialogue. Two resume requests still
  // finish only one load.
  SessionInfo().setUnsavedWork(true);
  controller->log.clear();
  QSignalSpy finished(controller, &AppControllerBase::loadProjectFinished);
  emitWindowSignal("resumePreviousSession");
  emitWindowSignal("resumePreviousSession");
  waitForLoad();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(controller->log.count(QStringLiteral("showDialogue")), 0) << "no guard, no error";
  EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
  EXPECT_TRUE(FilterDesign::instance()->isInitialised());
  EXPECT_EQ(currentPageId(), QStringLiteral("FilterDesign"));
  // Loading from the autosave folder leaves the remembered project folder unset.
  EXPECT_FALSE(settings().contains(settingsKey::projectDir))
      << "the autosave folder is not the user's";
}

TEST_F(ProjectCommands, ADeviceNameNeverSteersTheAutosaveOutOfItsFolder) {
  struct Case {
    QString deviceName;
    QString fileName;
  };
  // An empty name becomes "default". Each slash, backslash, colon and reserved character becomes
  // one underscore, so "../../escaped" turns into ".._.._escaped" and stays in the folder.
  const Case cases[] = {
      {"", "default.kestroproject"},
      {"Kestro 8", "Kestro_8.kestroproject"},
      {"../../escaped", ".._.._escaped.kestroproject"},
      {"..", "...kestroproject"},
      {"a/b\\c:d", "a_b_c_d.kestroproject"},
      {"/etc/passwd", "_etc_passwd.kestroproject"},
      {"*?<>|\"", "______.kestroproject"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.deviceName.toStdString());
    SessionInfo().setDeviceName(c.deviceName);
    // Whatever the device name, the autosave path's folder must be the autosave folder itself.
    const QFileInfo file(controller->autosavePath());
    EXPECT_EQ(file.absolutePath(), autosaveFolder());
    EXPECT_EQ(file.fileName(), c.fileName);
    controller->log.clear();
    ASSERT_TRUE(autoSaveUntil(MessageId::Autosave_success));
    EXPECT_TRUE(file.exists());
  }
  // QDir::Hidden is needed because names like "...kestroproject" begin with a dot. The count shows
  // that each case wrote its own file.
  EXPECT_EQ(QDir(autosaveFolder()).entryList(QDir::Files | QDir::Hidden).size(),
            qsizetype(std::size(cases)));
  // Nothing may land beside the autosave folder or in the application's root folder.
  EXPECT_FALSE(QFileInfo::exists(
      QDir(projectsDir().absolutePath()).filePath(QStringLiteral("escaped.kestroproject"))));
  EXPECT_FALSE(QFileInfo::exists(appRootDir().filePath(QStringLiteral("escaped.kestroproject"))));
}
