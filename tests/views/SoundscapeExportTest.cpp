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

#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <vector>

using namespace accountDataEnums;
using Status = SoundscapeControlStatus::Type;

namespace {

SoundscapeControlDesktop &control() {
  return *SoundscapeControlDesktop::instance();
}

class SoundscapeExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new ViewTestController;
    setAppControlBase(controller);
    ASSERT_NO_FATAL_FAILURE(page_views::startEngineForDevicePage());
    brel_test_record_calls(1);
    ASSERT_EQ(brel_test_load_description(nullptr), BREL_SUCCESS);
    brel_test_set_echo_delay(600000);
    brel::Device *device = brel::Device::instance();
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->isZazadived(); }, 20000));
    QTest::qWait(50);
    tamsel::test::holdMeasurement();
    tamsel::test::holdDesign(Technology::Kestro, 10);

    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    RoomData *room = AccountData::instance()->createRoom(QStringLiteral("Lounge"));
    ASSERT_NE(room, nullptr);
    AccountDataTestAccess::openRoom(room->value(RoomDataKey::uuid).toString());
    SoundscapeData *created =
        AccountData::instance()->createSoundscape(QStringLiteral("Evening"), std::nullopt, false);
    ASSERT_NE(created, nullptr);
    soundscape = created->value(SoundscapeDataKey::uuid).toString();
    const QString project =
        AccountData::instance()->soundscapeProjectFile(soundscape).absoluteFilePath();
    ASSERT_EQ(controller->saveState(project, QStringLiteral("Evening"), false), 0);
    SessionInfo().setHomeviewModeActive(true);
    brel_test_clear_calls();
  }
  void TearDown() override {
    brel_test_design_controls(R"({"exportGate": "none"})");
    brel_test_release_step();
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
    brel::Device::instance()->disconnect();
    QCoreApplication::processEvents();
    brel_test_record_calls(0);
    brel_test_reset_controls();
    AccountDataTestAccess::openRoom(QString());
    releaseAppControlBase();
  }
  static brel::FilterExport &FilterExport() { return *brel::FilterExport::instance(); }
  static bool becomes(Status status) {
    return QTest::qWaitFor([status] { return control().status() == status; }, 30000);
  }
  std::optional<CallLog::Call> errorDialogue() const {
    return controller->log.lastWithId(QStringLiteral("showDialogue"),
                                      int(MessageId::Soundscape_apply_changes_export));
  }

  ViewTestController *controller = nullptr;
  QString soundscape;
};

TEST_F(SoundscapeExportTest, TheProjectIsRestoredAndItsFilterGoesIntoAFreeSlot) {
  std::vector<float> progress;
  QObject::connect(&control(), &SoundscapeControlDesktop::progressChanged, controller,
                   [&](float value) { progress.push_back(value); });
  control().exportSoundscape(soundscape);
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded))
      << int(control().status()) << " " << errorDialogue().has_value();
  EXPECT_EQ(control().progress(), 1.0f);
  EXPECT_FALSE(SessionInfo().isExporting());
  EXPECT_EQ(SessionInfo().getCalibrationSoundscapeUuid(), soundscape);

  // The preparation fills the first tenth (25 and 50 of 100; close reports
  // may be merged), the export the rest, never going back.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 0.025f);
  EXPECT_FLOAT_EQ(progress[1] == 0.05f ? progress[2] : progress[1], 0.1f);
  for (size_t i = 1; i < progress.size(); ++i)
    EXPECT_GE(progress[i], progress[i - 1]) << i;
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);

  const auto converts = tamsel::test::engineCalls("brel_export_convert");
  ASSERT_EQ(converts.size(), 1U);
  EXPECT_EQ(converts[0].arguments["name"], "Evening");
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_send").at(0).arguments["slot"], 1);
  EXPECT_TRUE(AccountData::instance()->isSoundscapeOnDevice(soundscape));
}

TEST_F(SoundscapeExportTest, CancellingTheTransmissionWaitsForTheEngine) {
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  control().exportSoundscape(soundscape);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return !tamsel::test::engineCalls("brel_export_convert").empty(); }, 30000));
  brel_test_release_step();
  ASSERT_TRUE(QTest::qWaitFor([] { return !tamsel::test::engineCalls("brel_export_send").empty(); },
                              30000));
  QTest::qWait(50);
  control().cancelCurrentTask();
  EXPECT_EQ(control().status(), SoundscapeControlStatus::Stopping);
  ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
  EXPECT_EQ(control().progress(), 0.0f);
  EXPECT_FALSE(SessionInfo().isExporting());
  EXPECT_FALSE(errorDialogue().has_value());
}

TEST_F(SoundscapeExportTest, AFailedStepShowsTheDialogueAndTryAgainSendsAgain) {
  struct Case {
    const char *name;
    const char *controls;
  };
  const Case cases[] = {{"conversion", R"({"script": {"convert": 1}})"},
                        {"transfer", R"({"script": {"send": 1}})"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    controller->log.clear();
    ASSERT_EQ(brel_test_design_controls(c.controls), BREL_SUCCESS);
    control().exportSoundscape(soundscape);
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Idle));
    const auto dialogue = errorDialogue();
    ASSERT_TRUE(dialogue.has_value());
    EXPECT_NE(dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(), 0);
    EXPECT_FALSE(SessionInfo().isExporting());
    // The script fails one run only: trying again runs the export to its end.
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Soundscape_apply_changes_export,
                                                QStringLiteral("retry")));
    EXPECT_EQ(control().status(), SoundscapeControlStatus::Running);
    ASSERT_TRUE(becomes(SoundscapeControlStatus::Succeeded));
    EXPECT_EQ(control().progress(), 1.0f);
  }
}

} // namespace

namespace {

TEST_F(SoundscapeExportTest, AProjectSavedOnTheConnectedDeviceIsValid) {
  const QString project =
      AccountData::instance()->soundscapeProjectFile(soundscape).absoluteFilePath();
  EXPECT_TRUE(control().validSoundscapeProject(QUrl::fromLocalFile(project)));
  // Without the device it was saved for, it is not.
  brel::Device::instance()->disconnect();
  QCoreApplication::processEvents();
  EXPECT_FALSE(control().validSoundscapeProject(QUrl::fromLocalFile(project)));
}

} // namespace
