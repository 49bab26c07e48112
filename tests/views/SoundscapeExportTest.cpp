// A soundscape export on the simulated processor: the soundscape's project,
// saved by the program's own writer, restored on the pool and its filter sent
// into a slot through the engine stand-in, with steps held, failed and
// cancelled through the stand-in's export controls.
#include "AccountAccess.h"
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "SimulatedProcessorPage.h"
#include "TestSupport.h"
#include "ViewTestController.h"

#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/app/MessageId.h"
#include "core/session/SessionInfoBase.h"
#include "views/homeview/SoundscapeControlDesktop.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/export/BrelFilterExport.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using namespace accountDataEnums;
using Status = SoundscapeControlStatus::Type;

namespace {

// Every test and the teardown reach the one control instance through this, so the status and
// progress that one run leaves behind are what the next call sees.
SoundscapeControlDesktop &control() {
  return *SoundscapeControlDesktop::instance();
}

// Each test starts connected to the simulated processor, in an account of its own holding one room
// and one soundscape named Evening whose project file is already saved; the fixture keeps that
// soundscape's record and uuid for the tests.
class SoundscapeExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new ViewTestController;
    setAppControlBase(controller);
    // ASSERT_NO_FATAL_FAILURE makes a failed assertion inside these helpers end SetUp as well,
    // instead of ending only the helper.
    ASSERT_NO_FATAL_FAILURE(page_views::startEngineForDevicePage());
    ASSERT_NO_FATAL_FAILURE(page_views::connectForExport());
    tamsel::test::holdMeasurement();
    tamsel::test::holdDesign(Technology::Kestro, 10);

    // A fresh uuid gives every test a new account, so rooms and soundscapes made by earlier tests
    // are not in it.
    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    RoomData *room = AccountData::instance()->createRoom(QStringLiteral("Lounge"));
    ASSERT_NE(room, nullptr);
    AccountDataTestAccess::openRoom(room->value(RoomDataKey::uuid).toString());
    SoundscapeData *created =
        AccountData::instance()->createSoundscape(QStringLiteral("Evening"), std::nullopt, false);
    ASSERT_NE(created, nullptr);
    record = created;
    soundscape = created->value(SoundscapeDataKey::uuid).toString();
    // The project is written at the path the account gives this soundscape; the export restores it
    // from there and the validity tests read it.
    ASSERT_NO_FATAL_FAILURE(saveProject());
    SessionInfo().setHomeviewModeActive(true);
    // Clearing the engine's call log last leaves only the test's own calls for engineCalls to
    // count, not those made by the connection and the save.
    brel_test_clear_calls();
  }
  void TearDown() override {
    // Opening the gate and releasing a held step lets an export that a test left waiting run on,
    // so the wait below can see the control leave Running and Stopping before the export and
    // design singletons are destroyed.
    brel_test_design_controls(R"({"exportGate": "none"})");
    brel_test_release_step();
    // The wait's result is discarded: after 10 s teardown goes on whether or not the export has
    // ended, and a timeout fails nothing.
    static_cast<void>(QTest::qWaitFor(
        [] {
          return !SessionInfo().isExporting() &&
                 control().status() != SoundscapeControlStatus::Running &&
                 control().status() != SoundscapeControlStatus::Stopping;
        },
        10000));
    SessionInfo().setHomeviewModeActive(false);
    SessionInfo().setIsExporting(false);
    FilterExport().destroy();
    brel::FilterDesign::instance()->destroy();
    page_views::leaveSimulatedProcessor();
    // An empty uuid closes the room opened in SetUp.
    AccountDataTestAccess::openRoom(QString());
    releaseAppControlBase();
  }
  // This is asked of the account data on each call, so the path follows whichever account is open.
  QString projectPath() const {
    return AccountData::instance()->soundscapeProjectFile(soundscape).absoluteFilePath();
  }
  void saveProject() {
    // saveState is expected to return 0; ASSERT_EQ here stops only this helper, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(controller->saveState(projectPath(), QStringLiteral("Evening"), false), 0);
  }
  // Connects again to the simulated processor, its description changed.
  static void reconnectWith(const std::function<void(nlohmann::json &)> &change) {
    brel::Device *device = brel::Device::instance();
    device->disconnect();
    // Handles the events of the disconnect before the new description is loaded.
    QCoreApplication::processEvents();
    // Each call starts from the default description, so one case's change does not carry into the
    // next, and an empty change restores the device as it was.
    nlohmann::json description = nlohmann::json::parse(brel_test_default_description());
    change(description);
    ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS);
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    // isZazadived is polled for up to 20 s; the short wait after it lets the events of the new
    // connection be handled before the test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->isZazadived(); }, 20000));
    QTest::qWait(50);
  }
  static brel::FilterExport &FilterExport() { return *brel::FilterExport::instance(); }
  // Polls for up to 30 s and returns false on timeout, so callers can ASSERT on it and print the
  // status that was reached.
  static bool becomes(Status status) {
    return QTest::qWaitFor([status] { return control().status() == status; }, 30000);
  }
  // This is the last showDialogue logged with the export's error message id, or nullopt if none
  // was shown, so tests can both require the dialogue and rule it out.
  std::optional<CallLog::Call> errorDialogue() const {
    return controller->log.lastWithId(QStringLiteral("showDialogue"),
                                      int(MessageId::Soundscape_apply_changes_export));
  }

  ViewTestController *controller = nullptr;
  // The soundscape's record in the account data, through which a test writes input values straight
  // into the soundscape.
  SoundscapeData *record = nullptr;
  // The soundscape's uuid, which every export, path and project lookup takes.
  QString soundscape;
};

TEST_F(SoundscapeExportTest, TheProjectIsRestoredAndItsFilterGoesIntoAFreeSlot) {
  // Every progressChanged value is kept in order, so the checks below can follow the run from its
  // first report to its last.
  std::vector<float> progress;
  QObject::connect(&control(), &SoundscapeControlDesktop::progressChanged, controller,
                   [&](float value) { progress.push_back(value); });
  control().exportSoundscape(soundscape);
  // exportSoundscape sets Running before it returns, so the status is checked before any event is
  // processed.
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded))
      << int(control().status()) << " " << errorDialogue().has_value();
  EXPECT_EQ(control().progress(), 1.0f);
  EXPECT_FALSE(SessionInfo().isExporting());
  // A finished export records the soundscape as the session's calibration soundscape.
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), soundscape);

  // A run starts from nothing, which is told only where an earlier run left
  // its figure. The preparation fills the first tenth (25 and 50 of 100; close
  // reports may be merged), the export the rest, never going back.
  if (!progress.empty() && progress.front() == 0.0f)
    progress.erase(progress.begin());
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 0.025f);
  // Worked example: reports of 0.025, 0.05 and 0.1 put 0.05 at index 1, so index 2 must be 0.1; if
  // the 0.05 report was merged away, index 1 is already 0.1.
  EXPECT_FLOAT_EQ(progress[1] == 0.05f ? progress[2] : progress[1], 0.1f);
  for (size_t i = 1; i < progress.size(); ++i)
    EXPECT_GE(progress[i], progress[i - 1]) << i;
  EXPECT_EQ(progress.back(), 1.0f);
  // 1.0 is reported exactly once, so completion is not told twice.
  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);

  const auto converts = tamsel::test::engineCalls("brel_export_convert");
  // There is only one conversion, named after the soundscape, and the first send goes to slot 1.
  ASSERT_EQ(converts.size(), 1U);
  EXPECT_EQ(converts[0].arguments["name"], "Evening");
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_send").at(0).arguments["slot"], 1);
  // After the send, the account data counts the soundscape as on the device.
  EXPECT_TRUE(AccountData::instance()->isSoundscapeOnDevice(soundscape));
}

TEST_F(SoundscapeExportTest, CancellingTheTransmissionWaitsForTheEngine) {
  // With the gate on hold, the run waits at conversion; one released step lets it reach the send.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  control().exportSoundscape(soundscape);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return !tamsel::test::engineCalls("brel_export_convert").empty(); }, 30000));
  brel_test_release_step();
  ASSERT_TRUE(QTest::qWaitFor([] { return !tamsel::test::engineCalls("brel_export_send").empty(); },
                              30000));
  // Gives the send time to be under way before the cancel.
  QTest::qWait(50);
  control().cancelCurrentTask();
  // Cancelling does not end the run at once: the control reports Stopping until the engine's step
  // has ended, then Idle with its progress back at 0.
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Stopping);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
  EXPECT_EQ(control().progress(), 0.0f);
  // Nothing reports the progress of the cancelled transmission afterwards,
  // also once the next run owns the export again: that run's first figure is
  // its preparation's.
  QSignalSpy progress(&control(), &SoundscapeControlDesktop::progressChanged);
  QTest::qWait(100);
  EXPECT_EQ(progress.count(), 0);
  EXPECT_EQ(control().progress(), 0.0f);
  // Without the gate, the second run goes to its end with no step released.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "none"})"), BREL_SUCCESS);
  control().exportSoundscape(soundscape);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded));
  ASSERT_FALSE(progress.isEmpty());
  // The second run's first figure is 0.025, the start of its preparation, and not a figure left
  // over from the cancelled send.
  EXPECT_FLOAT_EQ(progress.first().value(0).toFloat(), 0.025f);
  EXPECT_FALSE(SessionInfo().isExporting());
  // A cancelled run shows no error dialogue, and the later run shows none either.
  EXPECT_FALSE(errorDialogue().has_value());
}

TEST_F(SoundscapeExportTest, AFailedStepShowsTheDialogueAndTryAgainSendsAgain) {
  struct Case {
    const char *name;
    const char *controls;
  };
  // One case makes the conversion fail, the other the send.
  const Case cases[] = {{"conversion", R"({"script": {"convert": 1}})"},
                        {"transfer", R"({"script": {"send": 1}})"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The log is cleared for each case, so the dialogue found below belongs to this case and not
    // the one before.
    controller->log.clear();
    ASSERT_EQ(brel_test_design_controls(c.controls), BREL_SUCCESS);
    control().exportSoundscape(soundscape);
    // A failed export ends in Idle; the failure shows only as the dialogue, whose second argument
    // carries a non-zero errorcode.
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
    const auto dialogue = errorDialogue();
    ASSERT_TRUE(dialogue.has_value());
    EXPECT_NE(dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(), 0);
    EXPECT_FALSE(SessionInfo().isExporting());
    // The script fails one run only: trying again runs the export to its end.
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Soundscape_apply_changes_export,
                                                QStringLiteral("retry")));
    // Pressing retry starts the export again before returning, so Running is seen at once; the
    // loop's next case starts only after this run has succeeded.
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded));
    EXPECT_EQ(control().progress(), 1.0f);
  }
}

} // namespace

namespace {

// A saved project counts as valid only while the device it was saved on is connected.
TEST_F(SoundscapeExportTest, AProjectSavedOnTheConnectedDeviceIsValid) {
  const QUrl project = QUrl::fromLocalFile(projectPath());
  EXPECT_TRUE(control().validSoundscapeProject(project));
  // Without the device it was saved for, it is not.
  brel::Device::instance()->disconnect();
  QCoreApplication::processEvents();
  EXPECT_FALSE(control().validSoundscapeProject(project));
}

TEST_F(SoundscapeExportTest, AProjectOfAnotherDeviceOrConfigurationIsNotValid) {
  const QUrl project = QUrl::fromLocalFile(projectPath());
  // The configuration is read from the default description, so the second case differs from the
  // saved device in that one field only.
  const std::string configuration =
      nlohmann::json::parse(brel_test_default_description())["device"]["configuration"];
  struct Case {
    const char *what;
    std::function<void(nlohmann::json &)> change;
  };
  const Case cases[] = {
      {"another processor",
       [](nlohmann::json &d) { d["device"]["uuid"] = "7d4c1f0e-0b1a-4c47-9d35-1f6a2e9b8c01"; }},
      {"the same processor, configured otherwise",
       [&](nlohmann::json &d) { d["device"]["configuration"] = configuration + " (changed)"; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // reconnectWith starts from the default description for each case, so each case changes just
    // its own field.
    ASSERT_NO_FATAL_FAILURE(reconnectWith(c.change));
    EXPECT_FALSE(control().validSoundscapeProject(project));
  }
  // Back on the processor as it was saved, the project is valid again.
  ASSERT_NO_FATAL_FAILURE(reconnectWith([](nlohmann::json &) {}));
  EXPECT_TRUE(control().validSoundscapeProject(project));
}

TEST_F(SoundscapeExportTest, TheSoundscapesShelvesReachTheSessionGroups) {
  const auto &channels = SessionInfo().getChannels();
  std::set<int> inputs;
  // A set keeps each input index once, because several channels can share one; channels with a
  // negative inputIndex have no input and are skipped.
  for (const auto &channel : channels)
    if (channel.inputIndex >= 0)
      inputs.insert(channel.inputIndex);
  ASSERT_FALSE(inputs.empty());
  for (int input : inputs) {
    // Every input gets a bass shelf of 2.5 and a treble shelf of -1.5, so every group that holds
    // an input channel should end with these values.
    record->setInputValue(input, SoundscapeInputDataKey::bassShelf, 2.5f);
    record->setInputValue(input, SoundscapeInputDataKey::trebleShelf, -1.5f);
  }
  control().exportSoundscape(soundscape);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded));
  // The project's own shelves were the defaults: the soundscape's replace them.
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    if (channels[channel].inputIndex < 0)
      continue;
    // Several channels may share a group; each channel's group is checked, and the failure message
    // names the channel.
    const int group = SessionInfo().groupForChannel(int(channel));
    EXPECT_DOUBLE_EQ(SessionInfo().bassShelfForGroup(group), 2.5) << channel;
    EXPECT_DOUBLE_EQ(SessionInfo().trebleShelfForGroup(group), -1.5) << channel;
  }
}

TEST_F(SoundscapeExportTest, ADesignTheEngineRefusesShowsItsCodeAndTryAgainPreparesAgain) {
  QFile file(projectPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The project as saved in SetUp is kept, to be written back before the retry.
  const QByteArray readable = file.readAll();
  file.close();
  // A design blob of a newer engine format than the engine reads.
  ASSERT_EQ(brel_test_design_controls(R"({"blobVersion": 2})"), BREL_SUCCESS);
  // The project is saved again while the engine writes blob version 2, then the engine goes back
  // to reading version 1, so restoring this project fails with BREL_VERSION_ERROR.
  ASSERT_NO_FATAL_FAILURE(saveProject());
  ASSERT_EQ(brel_test_design_controls(R"({"blobVersion": 1})"), BREL_SUCCESS);
  control().exportSoundscape(soundscape);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
  const auto dialogue = errorDialogue();
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
            BREL_VERSION_ERROR);
  // The refusal comes before any conversion is asked of the engine.
  EXPECT_TRUE(tamsel::test::engineCalls("brel_export_convert").empty());

  // With the project readable again, trying again restores and sends it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(readable);
  file.close();
  // Clearing the calls leaves only the retry's calls to count.
  brel_test_clear_calls();
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Soundscape_apply_changes_export,
                                              QStringLiteral("retry")));
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded));
  // The retry resumes the design once from the project file, which is readable again, and converts
  // it once.
  EXPECT_EQ(tamsel::test::engineCalls("brel_design_resume").size(), 1U);
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_convert").size(), 1U);
}

} // namespace
