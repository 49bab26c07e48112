// The soundscape control without an engine: its states and progress, the
// export handler's callbacks, the error dialogue, cancelling, and the project
// operations on the account's soundscape folders.
#include "AccountAccess.h"
#include "TestSupport.h"
#include "ViewTestController.h"

#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/app/MessageId.h"
#include "core/libraries/ErrorCodes.h"
#include "core/session/SessionInfoBase.h"
#include "views/homeview/SoundscapeControlDesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace accountDataEnums;
using Task = SoundscapeControlTask::Type;
using Status = SoundscapeControlStatus::Type;

// Reaches members of the singleton control that the cases must arrange directly. Status, task and
// progress go through the control's own setters, so their change signals fire just as in the
// program, while the transmitting and export-started flags are written bare and emit nothing.
struct SoundscapeControlTestAccess {
  // Sets status first, then task, then progress; a progress of 0 and no transmission are the
  // defaults, which is the state SetUp and TearDown both return to.
  static void set(Status status, Task task, float progress = 0, bool transmitting = false) {
    SoundscapeControlDesktop *control = SoundscapeControlDesktop::instance();
    control->setStatus(status);
    control->setTask(task);
    control->setProgress(progress);
    control->transmitting = transmitting;
  }
  // Whether the control itself started the session's export; the cancelling case shows this
  // decides if a cancel clears the session's exporting flag.
  static void setExportStarted(bool started) {
    SoundscapeControlDesktop::instance()->exportStarted = started;
  }
  // True while the export's preparation still runs in the background; TearDown and the cancelling
  // case wait on it so a late result cannot land in another case.
  static bool preparationRunning() {
    return SoundscapeControlDesktop::instance()->preparationWatcher.isRunning();
  }
};

namespace {

// The control is one shared instance, so every case inherits whatever the last one left; SetUp and
// TearDown reset it to Idle with no task.
SoundscapeControlDesktop &control() {
  return *SoundscapeControlDesktop::instance();
}

class SoundscapeControlTest : public ::testing::Test {
protected:
  // The test controller is installed as the app control before anything runs, so dialogues and
  // project loads land in its log. Each case gets a fresh account with one open room, and the home
  // view is active because, as the ownership case shows, a running export outside it is not owned.
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new ViewTestController;
    setAppControlBase(controller);
    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    RoomData *room = AccountData::instance()->createRoom(QStringLiteral("Lounge"));
    ASSERT_NE(room, nullptr);
    AccountDataTestAccess::openRoom(room->value(RoomDataKey::uuid).toString());
    SessionInfo().setHomeviewModeActive(true);
    // Resets the control to Idle with no task, the state the first case's spies take as the
    // starting point.
    SoundscapeControlTestAccess::set(SoundscapeControlStatus::Idle, SoundscapeControlTask::None);
  }
  void TearDown() override {
    // A preparation started by a case may still be running; waiting up to 10 s, then processing
    // events, lets its finished handler run before the control is reset, so its result cannot
    // change the next case.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !SoundscapeControlTestAccess::preparationRunning(); }, 10000));
    QCoreApplication::processEvents();
    SoundscapeControlTestAccess::set(SoundscapeControlStatus::Idle, SoundscapeControlTask::None);
    SessionInfo().setHomeviewModeActive(false);
    // The cancelling case sets the session's exporting flag itself; cleared here so it does not
    // leak into later cases.
    SessionInfo().setIsExporting(false);
    AccountDataTestAccess::openRoom(QString());
    releaseAppControlBase();
  }

  // Creates a soundscape with no project file, so an export of it has nothing to restore. On
  // failure a non-fatal failure is recorded and an empty uuid returned.
  QString newSoundscape(const QString &name = QStringLiteral("Evening")) {
    SoundscapeData *soundscape =
        AccountData::instance()->createSoundscape(name, std::nullopt, false);
    EXPECT_NE(soundscape, nullptr);
    return soundscape ? soundscape->value(SoundscapeDataKey::uuid).toString() : QString();
  }
  // Counts every dialogue shown, whatever its message id.
  int dialogueCount() const { return controller->log.count(QStringLiteral("showDialogue")); }
  // The last dialogue carrying the export error's message id, or none.
  std::optional<CallLog::Call> errorDialogue() const {
    return controller->log.lastWithId(QStringLiteral("showDialogue"),
                                      int(MessageId::Soundscape_apply_changes_export));
  }
  // Polls for up to 10 s, because a preparation ends asynchronously and the status only changes
  // once its result is handled.
  static bool becomes(Status status) {
    return QTest::qWaitFor([status] { return control().status() == status; }, 10000);
  }

  ViewTestController *controller = nullptr;
};

// The first set repeats SetUp's values and must emit nothing. The second changes all three values,
// and the third repeats them, so exactly one signal per property is expected, each carrying the
// new value.
TEST_F(SoundscapeControlTest, PropertiesSignalOnlyOnChange) {
  QSignalSpy progress(&control(), &SoundscapeControlDesktop::progressChanged);
  QSignalSpy task(&control(), &SoundscapeControlDesktop::taskChanged);
  QSignalSpy status(&control(), &SoundscapeControlDesktop::statusChanged);
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Idle, SoundscapeControlTask::None, 0);
  EXPECT_EQ(progress.count() + task.count() + status.count(), 0);
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running, SoundscapeControlTask::Export,
                                   0.5f);
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running, SoundscapeControlTask::Export,
                                   0.5f);
  ASSERT_EQ(progress.count(), 1);
  EXPECT_FLOAT_EQ(progress.at(0).at(0).toFloat(), 0.5f);
  ASSERT_EQ(task.count(), 1);
  EXPECT_EQ(task.at(0).at(0).value<Task>(), SoundscapeControlTask::Export);
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.at(0).at(0).value<Status>(), SoundscapeControlStatus::Running);
}

// Only Running or Stopping with the Export task, while the home view is active, makes the control
// the export's owner. Every other status, task or mode does not.
TEST_F(SoundscapeControlTest, OnlyARunningExportInTheHomeViewOwnsTheExport) {
  struct Case {
    bool homeView;
    Status status;
    Task task;
    bool owner;
  };
  const Case cases[] = {
      {true, SoundscapeControlStatus::Running, SoundscapeControlTask::Export, true},
      {true, SoundscapeControlStatus::Stopping, SoundscapeControlTask::Export, true},
      {false, SoundscapeControlStatus::Running, SoundscapeControlTask::Export, false},
      {true, SoundscapeControlStatus::Idle, SoundscapeControlTask::Export, false},
      {true, SoundscapeControlStatus::Succeeded, SoundscapeControlTask::Export, false},
      {true, SoundscapeControlStatus::Running, SoundscapeControlTask::Measure, false},
      {true, SoundscapeControlStatus::Running, SoundscapeControlTask::None, false},
  };
  // Each case sets mode, status and task, so nothing carries over from the case before; the
  // streamed values name the failing row.
  for (const Case &c : cases) {
    SessionInfo().setHomeviewModeActive(c.homeView);
    SoundscapeControlTestAccess::set(c.status, c.task);
    EXPECT_EQ(control().isExportOwner(), c.owner)
        << c.homeView << " " << int(c.status) << " " << int(c.task);
  }
}

TEST_F(SoundscapeControlTest, TheTransmissionStageFillsTheLastNineTenthsAndEndsAtExactlyOne) {
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running, SoundscapeControlTask::Export,
                                   0.1f);
  control().transmissionStarted();
  control().exportProgress(0.0);
  EXPECT_FLOAT_EQ(control().progress(), 0.1f);
  control().exportProgress(0.5);
  EXPECT_FLOAT_EQ(control().progress(), 0.55f);
  control().exportProgress(1.0);
  EXPECT_FLOAT_EQ(control().progress(), 1.0f);
  // A transmission under way is cancelled through the engine: Stopping until it answers.
  control().cancelCurrentTask();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Stopping);
  QTest::qWait(50);
  // Still Stopping after 50 ms: nothing but the engine's own cancel callback ends the stop.
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Stopping);
  // The engine's answer drops the control to Idle with progress 0, but the task stays Export.
  control().exportCancelled();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
  EXPECT_EQ(control().progress(), 0.0f);
  EXPECT_EQ(control().task(), SoundscapeControlTask::Export);

  // A completed transmission sets Succeeded and progress 1.0 from wherever progress stood, here
  // 0.7.
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running, SoundscapeControlTask::Export,
                                   0.7f);
  control().transmissionStarted();
  control().transmissionCompleted();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Succeeded);
  EXPECT_EQ(control().progress(), 1.0f);
}

// Each of the four failure callbacks is checked twice: first while the control owns a running
// export, then in a Succeeded state that the ownership case shows is not owned.
TEST_F(SoundscapeControlTest, EveryExportFailureShowsTheDialogueWithRetryAndAdvancedEditing) {
  using Failure = void (SoundscapeControlDesktop::*)(BrelResult::Code);
  const Failure failures[] = {
      &SoundscapeControlDesktop::filterExportInitializationFailed,
      &SoundscapeControlDesktop::postprocessFailed,
      &SoundscapeControlDesktop::transmissionFailed,
      &SoundscapeControlDesktop::activateFilterFailed,
  };
  const QString uuid = newSoundscape();
  // An export sets the session's calibration soundscape itself, as the restore case checks; here
  // it is set by hand to a soundscape that exists.
  SessionInfo().setCalibrationSoundscapeUuid(uuid);
  for (const Failure failure : failures) {
    // The log is cleared each round so the dialogue and the load found below belong to this
    // failure only.
    controller->log.clear();
    SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running,
                                     SoundscapeControlTask::Export, 0.4f);
    (control().*failure)(BrelResult::GeneralError);
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
    const auto dialogue = errorDialogue();
    ASSERT_TRUE(dialogue.has_value());
    EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
              int(BrelResult::GeneralError));
    // Two buttons: the retry checked here and the advanced-editing one pressed next.
    EXPECT_EQ(dialogue->buttons.size(), 2u);
    EXPECT_TRUE(dialogue->buttons.count(QStringLiteral("retry")));
    // Advanced editing opens the soundscape's project on the filter-design page.
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Soundscape_apply_changes_export,
                                                QStringLiteral("advancedEditing")));
    const auto load = controller->log.last(QStringLiteral("loadProject"));
    ASSERT_TRUE(load.has_value());
    // The fourth load argument is 2, the same as advancedEdit passes in the project-loading case,
    // where calibrating passes 1.
    EXPECT_EQ(load->arguments.value(3).toInt(), 2);
    // Without ownership nothing is shown and the status stays.
    controller->log.clear();
    // Succeeded is not owned, so the same failure must be ignored.
    SoundscapeControlTestAccess::set(SoundscapeControlStatus::Succeeded,
                                     SoundscapeControlTask::Export);
    (control().*failure)(BrelResult::GeneralError);
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Succeeded);
    EXPECT_EQ(dialogueCount(), 0);
  }
}

// With the transmitting flag set, a failed activation still shows the dialogue and drops to Idle,
// yet the transmission's later completion is still honoured as Succeeded at full progress.
TEST_F(SoundscapeControlTest, AFailedActivationIsShownAndTheCompletionStillSucceeds) {
  SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running, SoundscapeControlTask::Export,
                                   0.9f, true);
  control().activateFilterFailed(BrelResult::GeneralError);
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
  EXPECT_TRUE(errorDialogue().has_value());
  control().transmissionCompleted();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Succeeded);
  EXPECT_EQ(control().progress(), 1.0f);
}

// The export switches to Running and Export and records the calibration soundscape at once. Its
// preparation then fails in the background, ending Idle with the runtime error code in the
// dialogue.
TEST_F(SoundscapeControlTest, AnExportWithNothingToRestoreEndsIdleWithTheDialogue) {
  // No soundscape of that uuid, and one without a project file.
  const QString uuids[] = {tamsel::test::newUuid(), newSoundscape()};
  for (const QString &uuid : uuids) {
    controller->log.clear();
    QSignalSpy status(&control(), &SoundscapeControlDesktop::statusChanged);
    control().exportSoundscape(uuid);
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
    EXPECT_EQ(control().task(), SoundscapeControlTask::Export);
    EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), uuid);
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
    const auto dialogue = errorDialogue();
    ASSERT_TRUE(dialogue.has_value());
    EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
              int(GenericError::RuntimeError));
    // "Try again" runs the whole export again.
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Soundscape_apply_changes_export,
                                                QStringLiteral("retry")));
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
    EXPECT_EQ(controller->log.count(QStringLiteral("showDialogue")), 2);
  }
}

// The second call comes while the first is Running: the calibration soundscape stays the first
// uuid, and only one dialogue appears, so only one preparation ran.
TEST_F(SoundscapeControlTest, ASecondExportWhileOneRunsDoesNothing) {
  const QString first = tamsel::test::newUuid();
  control().exportSoundscape(first);
  control().exportSoundscape(tamsel::test::newUuid());
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), first);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
  EXPECT_EQ(dialogueCount(), 1);
}

// Unlike a transmission, a preparation is cancelled without waiting for the engine. The status
// passes through Stopping to Idle at once, and once the preparation ends its result is dropped, so
// no dialogue appears.
TEST_F(SoundscapeControlTest, CancellingThePreparationEndsAtOnceAndDropsItsResult) {
  QSignalSpy status(&control(), &SoundscapeControlDesktop::statusChanged);
  control().exportSoundscape(tamsel::test::newUuid());
  control().cancelCurrentTask();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
  ASSERT_TRUE(
      QTest::qWaitFor([] { return !SoundscapeControlTestAccess::preparationRunning(); }, 10000));
  // Gives the finished preparation's queued handling time to run; the status must still be Idle.
  QTest::qWait(50);
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
  EXPECT_EQ(dialogueCount(), 0);
  QList<Status> seen;
  for (const QList<QVariant> &arguments : status)
    seen.append(arguments.at(0).value<Status>());
  EXPECT_EQ(seen,
            (QList<Status>{SoundscapeControlStatus::Running, SoundscapeControlStatus::Stopping,
                           SoundscapeControlStatus::Idle}));
}

TEST_F(SoundscapeControlTest, CancellingBeforeTheTransmissionClearsOnlyItsOwnExportFlag) {
  // The handler stops listening once the cancel takes ownership away, so a
  // started export would otherwise keep the session exporting for ever.
  for (const bool started : {true, false}) {
    SoundscapeControlTestAccess::set(SoundscapeControlStatus::Running,
                                     SoundscapeControlTask::Export, 0.1f);
    SoundscapeControlTestAccess::setExportStarted(started);
    SessionInfo().setIsExporting(true);
    control().cancelCurrentTask();
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
    // Worked cases: with started true the session flag goes from true to false; with started false
    // the flag, set by someone else, stays true.
    EXPECT_EQ(SessionInfo().isExporting(), !started);
  }
}

// Both calls load the same project file with the same two false flags; only the last argument
// differs, 1 for calibrating and 2 for advanced editing. The calibration soundscape is left at the
// uuid.
TEST_F(SoundscapeControlTest, CalibratingAndAdvancedEditingLoadTheSoundscapeProject) {
  const QString uuid = newSoundscape();
  const QString path = AccountData::instance()->soundscapeProjectFile(uuid).absoluteFilePath();
  control().calibrateSoundscape(uuid);
  control().advancedEdit(uuid);
  const auto loads = controller->log.calls(QStringLiteral("loadProject"));
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].arguments, (QVariantList{path, false, false, 1}));
  EXPECT_EQ(loads[1].arguments, (QVariantList{path, false, false, 2}));
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), uuid);
}

// The copy takes the source name with " - copy" appended. Without a calibration the copy is not
// exported, so the control stays Idle with no task.
TEST_F(SoundscapeControlTest, DuplicatingAnUncalibratedSoundscapeActivatesTheCopyOnly) {
  const QString uuid = newSoundscape(QStringLiteral("Morning"));
  control().duplicateSoundscape(uuid);
  const SoundscapeData *copy = AccountData::instance()->findSoundscapeBy(
      SoundscapeDataKey::name, QStringLiteral("Morning - copy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(control().task(), SoundscapeControlTask::None);
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Idle);
  // A source that does not exist makes no copy.
  control().duplicateSoundscape(tamsel::test::newUuid());
  EXPECT_EQ(control().task(), SoundscapeControlTask::None);
}

// Writing both files to the folder is enough for the account to count the soundscape as
// calibrated, as the assertion below confirms.
TEST_F(SoundscapeControlTest, DuplicatingACalibratedSoundscapeExportsTheCopy) {
  const QString uuid = newSoundscape(QStringLiteral("Noon"));
  const QDir folder = *AccountData::instance()->soundscapeDir(uuid);
  for (const char *name : {"filter.kestroproject", "plotdata.json"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
  }
  ASSERT_TRUE(AccountData::instance()->isSoundscapeCalibrated(uuid));
  // Duplicating a calibrated soundscape starts an export of the copy at once, and makes the copy's
  // uuid the session's calibration soundscape.
  control().duplicateSoundscape(uuid);
  const SoundscapeData *copy = AccountData::instance()->findSoundscapeBy(
      SoundscapeDataKey::name, QStringLiteral("Noon - copy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(control().task(), SoundscapeControlTask::Export);
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(),
            copy->value(SoundscapeDataKey::uuid).toString());
  // The copy has no data.kestroproject to restore: the run ends with the dialogue.
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
  EXPECT_TRUE(errorDialogue().has_value());
}

// A non-local URL is ignored. A local file is copied to the soundscape's project path. A second
// import, even of changed content, leaves the first project as it is.
TEST_F(SoundscapeControlTest, ImportingNeverReplacesAProject) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString source = folder.filePath(QStringLiteral("in.kestroproject"));
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("imported");
  file.close();
  const QString uuid = newSoundscape();
  const QString project = AccountData::instance()->soundscapeProjectFile(uuid).absoluteFilePath();

  // A URL that is no local file does nothing.
  control().importProjectToSoundscape(uuid, QUrl(QStringLiteral("https://127.0.0.1/x")));
  EXPECT_FALSE(QFile::exists(project));
  control().importProjectToSoundscape(uuid, QUrl::fromLocalFile(source));
  QFile imported(project);
  ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
  EXPECT_EQ(imported.readAll(), QByteArray("imported"));
  imported.close();

  // The source is rewritten with different content, so an overwrite of the project would show.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("second");
  file.close();
  control().importProjectToSoundscape(uuid, QUrl::fromLocalFile(source));
  ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
  EXPECT_EQ(imported.readAll(), QByteArray("imported"));
}

// Each of the three URLs is rejected: a remote one, a local file that does not exist, and an
// existing file whose content is not a project.
TEST_F(SoundscapeControlTest, FilesThatAreNoProjectOfThisDeviceAreNotValid) {
  QTemporaryDir folder;
  const QString garbage = folder.filePath(QStringLiteral("garbage.kestroproject"));
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a project at all");
  file.close();
  const QUrl urls[] = {QUrl(QStringLiteral("https://127.0.0.1/a.kestroproject")),
                       QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing"))),
                       QUrl::fromLocalFile(garbage)};
  for (const QUrl &url : urls)
    EXPECT_FALSE(control().validSoundscapeProject(url)) << qPrintable(url.toString());
}

} // namespace
