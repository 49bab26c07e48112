// The filter export on the simulated processor: the export page and its
// controller over the real export handler, a corrected design walked on the
// engine stand-in, conversion and transfer held, failed and cancelled through
// the stand-in's export controls.
#include "AccountAccess.h"
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "SessionAccess.h"
#include "SimulatedProcessorPage.h"
#include "ViewPageFixture.h"

#include "core/account/AccountRecords.h"
#include "core/session/SessionInfoDesktop.h"
#include "views/FilterExportDesktop.h"
#include "views/InfoBarDesktop.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/export/BrelFilterExport.h"

#include <brel.h>
#include <brel_test.h>

#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace page_views;
using brel::FilterExport;

// The export page's controller with its outcomes noted in order.
class NotingExportView : public FilterExportDesktop {
public:
  // One entry per exportProgress callback: the reported fraction, paired with whether the export
  // singleton already counted as postprocessed at that moment. The main test uses the flag to tell
  // conversion ticks from transfer ticks.
  struct Progress {
    double fraction;
    bool converted;
  };
  // The postprocessed flag is read at call time, before the base class updates the page, so each
  // entry shows the state the tick was reported in.
  void exportProgress(double fraction) override {
    progress.push_back({fraction, FilterExport::instance()->isPostprocessed()});
    FilterExportDesktop::exportProgress(fraction);
  }
  // Each noting override appends its name and then calls the base class. The page behaves as it
  // would without the override, while the tests can check which outcomes arrived and in what
  // order, e.g. activateFilterFailed before transmissionCompleted.
  void activateFilterFailed(BrelResult::Code code) override {
    events.push_back("activateFilterFailed");
    FilterExportDesktop::activateFilterFailed(code);
  }
  void transmissionCompleted() override {
    events.push_back("transmissionCompleted");
    FilterExportDesktop::transmissionCompleted();
  }
  void exportCancelled() override {
    events.push_back("exportCancelled");
    FilterExportDesktop::exportCancelled();
  }
  // Filled from the callbacks and read directly by the tests; nothing clears them during a test.
  std::vector<Progress> progress;
  // Only activateFilterFailed, transmissionCompleted and exportCancelled are noted here; progress
  // ticks go to the progress vector instead.
  std::vector<std::string> events;
};

// A second handler beside the page, as the home view's soundscape control is.
class BystanderHandler : public FilterExportHandler {
public:
  // Returns the owner flag, which starts false. While the page owns an export, this handler is
  // expected to receive none of the callbacks, and the ownership test checks that calls stays
  // empty.
  bool isExportOwner() override { return owner; }
  // Every callback override only records its own name, so calls lists the outcomes this handler
  // was given, in order.
  void filterExportInitializationFailed(BrelResult::Code) override { note("initialisationFailed"); }
  void postprocessStarted() override { note("postprocessStarted"); }
  void postprocessFailed(BrelResult::Code) override { note("postprocessFailed"); }
  void transmissionStarted() override { note("transmissionStarted"); }
  void transmissionCompleted() override { note("transmissionCompleted"); }
  void transmissionFailed(BrelResult::Code) override { note("transmissionFailed"); }
  void activateFilterFailed(BrelResult::Code) override { note("activateFilterFailed"); }
  void exportCancelled() override { note("exportCancelled"); }
  void exportProgress(double) override { note("exportProgress"); }
  using FilterExportHandler::startExport;

  // Appends in arrival order, so calls.back() is the most recent outcome.
  void note(const std::string &call) { calls.push_back(call); }
  // Set to true by the ownership test before this handler starts its own export.
  bool owner = false;
  std::vector<std::string> calls;
};

// Runs every case against the noting controller and its real export page, with the simulated
// engine, a connected device and a held design.
class FilterExportViewTest : public ViewPageTest<NotingExportView> {
protected:
  // Order matters: the engine is started and the device connected for export, and a design is
  // held, all before the page loads. ASSERT_NO_FATAL_FAILURE stops SetUp when a helper fails.
  // Clearing the engine calls at the end leaves only the calls each test causes.
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startEngineForDevicePage());
    ASSERT_NO_FATAL_FAILURE(connectForExport());
    tamsel::test::holdDesign(Technology::Kestro, 10);
    ASSERT_NO_FATAL_FAILURE(loadPage());
    applyTheme(*harness, QStringLiteral("BrightTheme"));
    view->setCurrentPage(true);
    brel_test_clear_calls();
  }
  void TearDown() override {
    // Opens the export gate and releases any held step first, so an export a test left waiting can
    // run to its end. The wait of up to 10 s for exporting to stop has its result discarded on
    // purpose; teardown goes on either way.
    brel_test_design_controls(R"({"exportGate": "none"})");
    brel_test_release_step();
    static_cast<void>(QTest::qWaitFor([] { return !SessionInfo().isExporting(); }, 10000));
    // Destroys the export before the design, and both before the device disconnects.
    FilterExport::instance()->destroy();
    brel::FilterDesign::instance()->destroy();
    brel::Device::instance()->disconnect();
    // Delivers queued events from the destroy and disconnect calls before the engine controls are
    // reset for the next test.
    QCoreApplication::processEvents();
    brel_test_record_calls(0);
    brel_test_reset_controls();
    ViewPageTest::TearDown();
  }

  // Finds a visual child of the page by objectName and may return null. text and shown dereference
  // the result directly, so they need an item that exists.
  QQuickItem *item(const char *name) const {
    return tamsel::test::findVisualChild(page, QString::fromLatin1(name));
  }
  QString text(const char *name) const { return item(name)->property("text").toString(); }
  bool shown(const char *name) const { return item(name)->isVisible(); }
  // Calls the page's selectSlot with a zero-based row, then processes events so that bindings such
  // as filterSlot and the button text are current before the checks.
  void select(int row) {
    QMetaObject::invokeMethod(page, "selectSlot", Q_ARG(QVariant, row));
    QCoreApplication::processEvents();
  }
  // ASSERT_NE only returns from this helper when the target is null. The centre is mapped to scene
  // coordinates because the click goes to the window, not to the item.
  void click(QQuickItem *target) {
    ASSERT_NE(target, nullptr);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centre.toPoint());
  }
  // Waits for the engine function to have been called this often.
  static bool engineReached(const std::string &function, size_t times = 1) {
    // Polls the engine call log until the function has been recorded at least `times` times. Gives
    // up after 30 s and returns false.
    return QTest::qWaitFor([&] { return tamsel::test::engineCalls(function).size() >= times; },
                           30000);
  }
  // Success is taken to be a showNotification with Transfer_success in the controller log, within
  // 30 s.
  bool succeeded() {
    return QTest::qWaitFor(
        [&] { return message("showNotification", MessageId::Transfer_success).has_value(); },
        30000);
  }
  // Exports into the slot through the page's button, without holding any step.
  void exportThroughThePage(int row) {
    // Selecting and clicking uses the same route a user takes. Any gate set before the call still
    // applies.
    select(row);
    click(item("exportButton"));
  }
  QStringList callNames() const {
    // Operation names in log order. The callers compare positions of these names with indexOf.
    QStringList names;
    for (const CallLog::Call &call : controller->log.calls())
      names.append(call.operation);
    return names;
  }
};

// missingPageNames returns the declared names the page lacks, with the argument count given for
// functions; an empty list means the controller can reach every name.
TEST_F(FilterExportViewTest, ThePageHasEveryNameItsControllerUses) {
  const std::vector<PageName> names = {
      {PageName::Kind::Function, QStringLiteral("showOverlay"), 0},
      {PageName::Kind::Function, QStringLiteral("showProgress"), 0},
      {PageName::Kind::Function, QStringLiteral("showList"), 0},
      {PageName::Kind::Function, QStringLiteral("updateProgress"), 1},
      {PageName::Kind::Function, QStringLiteral("clearGui"), 0},
      {PageName::Kind::Function, QStringLiteral("populateList"), 0},
      {PageName::Kind::Signal, QStringLiteral("saveFilter(int,QString,QString)")},
      {PageName::Kind::Signal, QStringLiteral("cancel()")},
      {PageName::Kind::Signal, QStringLiteral("abort()")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(page->property("title").toString(), QStringLiteral("Filter Export"));
  EXPECT_EQ(page->property("helpTitle").toString(), QStringLiteral("Filter export"));
  // The back button leaves for the filter design.
  QMetaObject::invokeMethod(page, "back");
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("FilterDesign")});
}

TEST_F(FilterExportViewTest, TheDesignGoesIntoTheChosenSlotWithProgressAndBecomesActive) {
  // The info bar gets its own harness and controller so that it can be checked to follow the new
  // active filter. updateFilterList fills it before the export.
  InfoBarDesktop infoBarView;
  PageHarness infoBarHarness;
  QQuickItem *infoBar = infoBarHarness.load(programPage(QStringLiteral("InfoBar")), &infoBarView);
  ASSERT_NE(infoBar, nullptr) << qPrintable(infoBarHarness.errors());
  QMetaObject::invokeMethod(&infoBarView, "updateFilterList");

  // The simulated processor's four slots, the first one used.
  EXPECT_EQ(item("slotList")->property("count").toInt(), 4);
  // The title uses the device name from the session.
  EXPECT_EQ(text("listTitle"), QStringLiteral("Filters on %1").arg(SessionInfo().getDeviceName()));
  EXPECT_TRUE(shown("selectSlotHint"));
  // Row 2 is the third slot: the page shows slots counting from 1, so filterSlot reads 3, while
  // the engine's send receives index 2.
  select(2);
  const QString proposed = page->property("filterName").toString();
  EXPECT_FALSE(proposed.isEmpty());
  EXPECT_FALSE(page->property("overwrite").toBool());
  EXPECT_EQ(page->property("filterSlot").toInt(), 3);
  EXPECT_EQ(text("exportButton"), QStringLiteral("Export filter"));
  EXPECT_EQ(text("exportTitle"),
            QStringLiteral("Export to slot 3 on %1").arg(SessionInfo().getDeviceName()));
  EXPECT_FALSE(harness->grab(QStringLiteral("filter-export")).isEmpty());

  // With the gate held, the export stops at each step until brel_test_release_step. The log is
  // cleared so the later order checks see only this export's calls.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  controller->log.clear();
  click(item("exportButton"));
  // Right after the click the overlay is shown and the session is exporting, before any engine
  // step has run.
  EXPECT_TRUE(page->property("exportFilterOverlay").toBool());
  EXPECT_TRUE(SessionInfo().isExporting());
  EXPECT_EQ(text("exportText"), QStringLiteral("Preparing export"));

  // Held at the end of the conversion: about half way.
  QQuickItem *spinner = item("exportSpinner");
  // The held point is the end of the conversion, which fills the first half of the spinner. The
  // percentage is 100 × fraction rounded, so 0.5 gives "50 %".
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return spinner->property("fractionDone").toDouble() >= 0.45; }, 30000));
  EXPECT_TRUE(shown("exportPercentage"));
  const double held = spinner->property("fractionDone").toDouble();
  EXPECT_EQ(text("exportPercentage"), QStringLiteral("%1 %").arg(qRound(100 * held)));
  EXPECT_EQ(text("exportText"), QStringLiteral("Preparing export"));
  EXPECT_FALSE(harness->grab(QStringLiteral("filter-export-overlay")).isEmpty());
  // The first release lets the conversion finish. The wait then needs a tick reported after
  // postprocessing is complete.
  brel_test_release_step();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->progress.back().converted; }, 30000));
  // Three ticks beyond the first converted one, e.g. 7 recorded so far means waiting for 10, so
  // that the transfer text has been set before it is checked.
  const size_t transferTicks = view->progress.size() + 3;
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->progress.size() >= transferTicks; }, 30000));
  EXPECT_EQ(text("exportText"), QStringLiteral("Exporting filter %1 to \n slot 3 on %2")
                                    .arg(proposed, SessionInfo().getDeviceName()));
  // The second release lets the transfer finish.
  brel_test_release_step();
  ASSERT_TRUE(succeeded());

  // Progress ran 0 → 0.5 while converting and 0.5 → 1 while transferring.
  for (const auto &[fraction, converted] : view->progress) {
    EXPECT_GE(fraction, converted ? 0.5 : 0.0);
    EXPECT_LE(fraction, converted ? 1.0 : 0.5);
  }
  // Exactly one conversion and one send; the send received the zero-based slot and the conversion
  // received the name the page proposed.
  const auto sends = tamsel::test::engineCalls("brel_export_send");
  ASSERT_EQ(sends.size(), 1U);
  EXPECT_EQ(sends[0].arguments["slot"], 2);
  const auto converts = tamsel::test::engineCalls("brel_export_convert");
  ASSERT_EQ(converts.size(), 1U);
  EXPECT_EQ(converts[0].arguments["name"], proposed.toStdString());

  // The new filter is active; the page went back to the design, saved, and told.
  brel::Device *device = brel::Device::instance();
  // Slot 2 now holds the new filter, is the active slot, and the filter is switched on.
  EXPECT_EQ(device->slotInfo(2).name, proposed);
  EXPECT_EQ(device->getActiveSlot(), 2);
  EXPECT_TRUE(device->isFilterActive());
  EXPECT_FALSE(SessionInfo().isExporting());
  EXPECT_FALSE(page->property("exportFilterOverlay").toBool());
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("FilterDesign")});
  const QStringList order = callNames();
  // The controller showed the filter design first, then auto-saved, then notified.
  EXPECT_LT(order.indexOf(QStringLiteral("activatePage")),
            order.indexOf(QStringLiteral("autoSave")));
  EXPECT_LT(order.indexOf(QStringLiteral("autoSave")),
            order.indexOf(QStringLiteral("showNotification")));
  const auto notification = message("showNotification", MessageId::Transfer_success);
  // Argument 1 is the notification's parameter map, with the zero-based slot; argument 2 is the
  // policy.
  EXPECT_EQ(notification->arguments.value(1).toMap(), (QVariantMap{{QStringLiteral("slot"), 2}}));
  EXPECT_EQ(notification->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
  // No activation failure and no cancel arrived; only the completion did.
  EXPECT_EQ(view->events, std::vector<std::string>{"transmissionCompleted"});

  // The info bar lists the new filter as the active one.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return infoBar->property("activeFilter").toInt() == 2; }, 5000));
  // The bar lists one button per used slot: slot 0, already used by the simulated processor, and
  // the new slot 2. The second button is the active one.
  const QVariantList buttons = infoBar->property("buttons").toList();
  QList<int> listed;
  for (const QVariant &button : buttons)
    listed.append(button.value<QObject *>()->property("idx").toInt());
  EXPECT_EQ(listed, (QList<int>{0, 2}));
  EXPECT_TRUE(buttons.value(1).value<QObject *>()->property("filterOn").toBool());
}

TEST_F(FilterExportViewTest, EveryExportOfALiveDesignStartsAFreshExportSession) {
  // Two complete exports into different slots, with the page left and entered again in between.
  exportThroughThePage(1);
  ASSERT_TRUE(succeeded());
  controller->log.clear();
  view->setCurrentPage(false);
  view->setCurrentPage(true);
  exportThroughThePage(2);
  ASSERT_TRUE(succeeded());

  // Each export created its own engine session.
  const auto creates = tamsel::test::engineCalls("brel_export_create");
  ASSERT_EQ(creates.size(), 2U);
  const auto destroys = tamsel::test::engineCalls("brel_export_destroy");
  ASSERT_FALSE(destroys.empty());
  // The first export's session went before the second was made.
  EXPECT_EQ(destroys.front().handle, tamsel::test::engineCalls("brel_export_convert").at(0).handle);
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_send").size(), 2U);
}

TEST_F(FilterExportViewTest, AFailureReturnsToTheListWithADialogueThatOffersARetry) {
  // Each case names the step to fail, the engine script that makes it fail, and the dialogue
  // expected.
  struct Case {
    const char *label;
    const char *script;
    MessageId::Id dialogue;
  };
  const Case cases[] = {{"conversion", R"({"script": {"convert": 1}})", MessageId::Postprocess},
                        {"transfer", R"({"script": {"send": 1}})", MessageId::Filter_transmission}};
  // The same fixture serves both cases. The log is cleared each time so that message() finds this
  // case's dialogue.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    controller->log.clear();
    ASSERT_EQ(brel_test_design_controls(c.script), BREL_SUCCESS);
    exportThroughThePage(3);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return message("showDialogue", c.dialogue).has_value(); }, 30000));
    const auto shownDialogue = message("showDialogue", c.dialogue);
    // The dialogue parameters carry the engine's error code as errorcode.
    EXPECT_EQ(shownDialogue->arguments.value(1).toMap(),
              (QVariantMap{{QStringLiteral("errorcode"), qint64(1)}}));
    EXPECT_EQ(shownDialogue->arguments.value(2).toInt(), 1);
    // After a failure the overlay is gone and the session no longer exports, so the slot list is
    // usable again.
    EXPECT_FALSE(page->property("exportFilterOverlay").toBool());
    EXPECT_FALSE(SessionInfo().isExporting());

    // "Select another slot" leaves the list as it is; "Return to filter design" goes there.
    ASSERT_TRUE(controller->pressDialogueButton(c.dialogue, QStringLiteral("otherSlot")));
    // otherSlot activates no page, so the user stays on the list.
    EXPECT_TRUE(activatedPages().isEmpty());
    ASSERT_TRUE(controller->pressDialogueButton(c.dialogue, QStringLiteral("goToFilterDesign")));
    EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("FilterDesign")});
  }

  // Retry sends the same filter again, into the same slot.
  const QString name = page->property("filterName").toString();
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Filter_transmission, QStringLiteral("retry")));
  EXPECT_TRUE(SessionInfo().isExporting());
  ASSERT_TRUE(succeeded());
  EXPECT_EQ(brel::Device::instance()->slotInfo(3).name, name);
}

TEST_F(FilterExportViewTest, ADesignThatCannotBeReadEndsTheExportWithTheInitialisationDialogue) {
  // With the design destroyed, the export fails before any engine export session is created; the
  // empty create log checks that.
  brel::FilterDesign::instance()->destroy();
  exportThroughThePage(1);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return message("showDialogue", MessageId::Failed_initialise).has_value(); }, 30000));
  // The session is no longer marked as exporting, whichever button is chosen.
  EXPECT_FALSE(SessionInfo().isExporting());
  EXPECT_FALSE(page->property("exportFilterOverlay").toBool());
  EXPECT_TRUE(tamsel::test::engineCalls("brel_export_create").empty());

  // With the design back, the retry goes through.
  tamsel::test::holdDesign(Technology::Kestro, 10);
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Failed_initialise, QStringLiteral("retry")));
  ASSERT_TRUE(succeeded());
}

TEST_F(FilterExportViewTest, EscapeDuringTheConversionCancelsAndReturnsToTheList) {
  // The gate keeps the conversion waiting. A slowWarningMs of 100 makes the patience message
  // appear quickly.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  page->setProperty("slowWarningMs", 100);
  exportThroughThePage(1);
  EXPECT_FALSE(shown("slowWarning"));
  ASSERT_TRUE(engineReached("brel_export_convert"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->progress.empty(); }, 30000));
  // A long conversion asks for patience.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown("slowWarning"); }, 5000));
  EXPECT_EQ(text("slowWarning"),
            QStringLiteral("Sometimes export takes a long time to process. Please be patient."));
  // Escape is pressed with focus in the name field, so the key must reach the cancel handling from
  // there.
  item("nameField")->forceActiveFocus();
  QTest::keyClick(harness->window(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->events.empty(); }, 30000));
  // Waits a little longer so that any further outcome would arrive and make events longer than one
  // entry.
  QTest::qWait(50);

  EXPECT_EQ(view->events, std::vector<std::string>{"exportCancelled"});
  EXPECT_FALSE(SessionInfo().isExporting());
  EXPECT_FALSE(page->property("exportFilterOverlay").toBool());
  // Cancelled during conversion: nothing was sent, and no page was activated, so the user stays on
  // the list.
  EXPECT_TRUE(tamsel::test::engineCalls("brel_export_send").empty());
  EXPECT_TRUE(activatedPages().isEmpty());
}

TEST_F(FilterExportViewTest, OnlyTheHandlerThatOwnsTheExportReactsAndGoesOn) {
  // Constructed before the first export. Its owner flag is false, so the page's export must reach
  // only the page.
  BystanderHandler bystander;
  exportThroughThePage(1);
  ASSERT_TRUE(succeeded());
  EXPECT_TRUE(bystander.calls.empty());
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_convert").size(), 1U);
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_send").size(), 1U);

  // The page is not current: the other handler owns the export it starts.
  view->setCurrentPage(false);
  controller->log.clear();
  bystander.owner = true;
  bystander.startExport(2, QStringLiteral("Kitchen"), QStringLiteral("Made elsewhere"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !bystander.calls.empty() && bystander.calls.back() == "transmissionCompleted"; },
      30000));
  EXPECT_EQ(brel::Device::instance()->slotInfo(2).name, QStringLiteral("Kitchen"));
  // The page shows no success notification for an export it does not own, and its events still
  // hold only the first export's completion.
  EXPECT_FALSE(message("showNotification", MessageId::Transfer_success).has_value());
  EXPECT_EQ(view->events, std::vector<std::string>{"transmissionCompleted"});
}

TEST_F(FilterExportViewTest, AFilterThatCannotBeActivatedIsReportedBeforeTheTransfer) {
  // Makes activating the slot fail with BREL_DEVICE_MISSING, so the transfer succeeds but
  // activation does not.
  brel_test_force_result("brel_dev_set_active_slot", BREL_DEVICE_MISSING, 1);
  exportThroughThePage(1);
  ASSERT_TRUE(succeeded());
  // Activation failure is reported first, and the export still completes.
  EXPECT_EQ(view->events,
            (std::vector<std::string>{"activateFilterFailed", "transmissionCompleted"}));
  // The controller reports the error code together with the action that failed.
  const auto report = controller->log.last(QStringLiteral("reportGenericError"));
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->arguments.value(0).toInt(), BREL_DEVICE_MISSING);
  EXPECT_EQ(report->arguments.value(1).toString(), QStringLiteral("activate filter"));
  EXPECT_FALSE(SessionInfo().isExporting());
}

TEST_F(FilterExportViewTest, OnlyANameWithMoreThanBlanksStartsAnExport) {
  // Row 0 is the used slot, so the page proposes its filter's name and offers to replace it.
  select(0); // the used slot: its filter is to be replaced
  EXPECT_TRUE(page->property("overwrite").toBool());
  EXPECT_EQ(page->property("filterName").toString(), QStringLiteral("Living room"));
  EXPECT_EQ(text("exportButton"), QStringLiteral("Replace existing filter"));

  // Both submit and Return are tried with a blank name; neither may emit saveFilter.
  QSignalSpy saved(page, SIGNAL(saveFilter(int, QString, QString)));
  page->setProperty("filterName", QStringLiteral("   "));
  QMetaObject::invokeMethod(page, "submit");
  item("nameField")->forceActiveFocus();
  QTest::keyClick(harness->window(), Qt::Key_Return);
  EXPECT_EQ(saved.count(), 0);
  EXPECT_FALSE(SessionInfo().isExporting());

  // The valid submit below starts a real export. Holding the gate keeps it waiting until TearDown
  // releases it.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  page->setProperty("filterName", QStringLiteral("  Den  "));
  page->setProperty("filterDescription", QStringLiteral(" evening "));
  QTest::keyClick(harness->window(), Qt::Key_Return);
  ASSERT_EQ(saved.count(), 1);
  // saveFilter carries the zero-based slot, with name and description trimmed of surrounding
  // blanks.
  EXPECT_EQ(saved[0], (QVariantList{0, QStringLiteral("Den"), QStringLiteral("evening")}));
}

// Calibrating a soundscape from the home view: no questions, its own slot and name.
class HomeviewExportTest : public FilterExportViewTest {
protected:
  // Builds a fresh account with one open room and one soundscape, then marks the soundscape for
  // calibration and turns home-view mode on. The page is left not current so that each test starts
  // the export by making it current.
  void SetUp() override {
    FilterExportViewTest::SetUp();
    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    RoomData *room = AccountData::instance()->createRoom(QStringLiteral("Lounge"));
    ASSERT_NE(room, nullptr);
    AccountDataTestAccess::openRoom(room->stringValue(accountDataEnums::RoomDataKey::uuid));
    soundscape = AccountData::instance()->createSoundscapeFromQml(QStringLiteral("Evening"));
    ASSERT_FALSE(soundscape.isEmpty());
    // Keeps the filter project from being saved when the transmission happens.
    AccountData::instance()->setSaveFilterProjectOnTransmission(false);
    SessionInfo().setCalibrationSoundscapeUuid(soundscape);
    SessionInfo().setHomeviewModeActive(true);
    view->setCurrentPage(false);
  }
  // Home-view mode and the calibration soundscape are cleared before the base teardown runs the
  // export to its end.
  void TearDown() override {
    SessionInfo().setHomeviewModeActive(false);
    SessionInfo().setCalibrationSoundscapeUuid(QString());
    FilterExportViewTest::TearDown();
  }
  QString soundscape;
};

TEST_F(HomeviewExportTest, TheSoundscapesFilterGoesIntoItsSlotAtOnceAndTheLightboxCloses) {
  // In home-view mode, becoming current starts the export at once: overlay on, both panels hidden,
  // no back button.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  view->setCurrentPage(true);
  EXPECT_TRUE(page->property("exportFilterOverlay").toBool());
  EXPECT_FALSE(shown("slotPanel"));
  EXPECT_FALSE(shown("exportPanel"));
  EXPECT_FALSE(page->property("showBackButton").toBool());
  EXPECT_EQ(text("exportText"), QStringLiteral("Preparing transfer"));
  // The conversion has begun before its step is released.
  ASSERT_TRUE(engineReached("brel_export_convert"));
  brel_test_release_step();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !view->progress.empty() && view->progress.back().converted; }, 30000));
  // The first free slot of the processor, shown from 1.
  EXPECT_EQ(text("exportText"), QStringLiteral("Transferring filter Evening to \n slot 2 on %1")
                                    .arg(SessionInfo().getDeviceName()))
      << qPrintable(text("exportText"));
  // Opens the gate before releasing so that the remaining steps run without further holds.
  brel_test_design_controls(R"({"exportGate": "none"})");
  brel_test_release_step();
  ASSERT_TRUE(succeeded());

  const auto converts = tamsel::test::engineCalls("brel_export_convert");
  ASSERT_EQ(converts.size(), 1U);
  EXPECT_EQ(converts[0].arguments["name"], "Evening");
  // The home-view export passes the soundscape's name with an empty description.
  EXPECT_EQ(converts[0].arguments["description"], "");
  EXPECT_EQ(tamsel::test::engineCalls("brel_export_send").at(0).arguments["slot"], 1);
  // To the filter design, then out of the lightbox.
  ASSERT_EQ(activatedPages().size(), 2);
  EXPECT_EQ(activatedPages().front(), QStringLiteral("FilterDesign"));
}

TEST_F(HomeviewExportTest, EscapeDuringTheTransferPreparationSendsTheUserToTheFilterDesign) {
  // Cancelling while the conversion is held sends the home-view user to the filter design, not
  // back to a slot list, and nothing is sent.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  view->setCurrentPage(true);
  ASSERT_TRUE(engineReached("brel_export_convert"));
  page->forceActiveFocus();
  QTest::keyClick(harness->window(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->events.empty(); }, 30000));
  EXPECT_EQ(view->events, std::vector<std::string>{"exportCancelled"});
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("FilterDesign")});
  EXPECT_TRUE(tamsel::test::engineCalls("brel_export_send").empty());
}

// The slot list as the page builds it from the device's slots, without the engine.
class FilterExportListTest : public ViewPageTest<FilterExportDesktop> {
protected:
  // Without the engine: DeviceInfo::instance() is created before the page loads, and each test
  // connects its own device data.
  void SetUp() override {
    ViewPageTest::SetUp();
    DeviceInfo::instance();
  }
  void TearDown() override {
    // Disconnects the data the test connected, before the base teardown.
    brel::DeviceTestAccess::disconnect();
    ViewPageTest::TearDown();
  }
};

TEST_F(FilterExportListTest, AnUnreadableSlotIsListedAsAnErrorAndProposedForReplacing) {
  // Three slots: one used slot with a markup description, one default slot that counts as empty,
  // and one whose read failed.
  brel::DeviceTestAccess::Data data;
  data.name = QStringLiteral("<b>Den</b>");
  brel::FilterSlotInfo used;
  used.name = QStringLiteral("Evening");
  used.description = QStringLiteral("Quiet <i>listening</i>");
  used.time = QDateTime(QDate(2026, 3, 4), QTime(21, 5));
  brel::FilterSlotInfo broken;
  broken.error = true;
  data.filterSlots = {used, brel::FilterSlotInfo(), broken};
  data.numFilterSlots = 3;
  tamsel::test::connectDevice(std::move(data));
  ASSERT_NO_FATAL_FAILURE(loadPage());
  view->setCurrentPage(true);
  // Rows exist only once the list is laid out, so the wait comes before they are searched for.
  QTest::qWait(20); // the list makes its rows when laid out

  QQuickItem *list = tamsel::test::findVisualChild(page, QStringLiteral("slotList"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->property("count").toInt(), 3);
  // Returns "(missing)" when the row or its part cannot be found, so an absent item fails as
  // unequal text.
  const auto row = [&](int i, const char *part) {
    QQuickItem *r = tamsel::test::findVisualChild(page, QStringLiteral("slotRow%1").arg(i));
    QQuickItem *p =
        r != nullptr ? tamsel::test::findVisualChild(r, QString::fromLatin1(part)) : nullptr;
    return p != nullptr ? p->property("text").toString() : QStringLiteral("(missing)");
  };
  EXPECT_EQ(row(0, "slotName"), QStringLiteral("Evening"));
  // The description's markup is passed through as text.
  EXPECT_EQ(row(0, "slotDescription"), QStringLiteral("Quiet <i>listening</i>"));
  EXPECT_EQ(row(0, "slotDate"), QStringLiteral("4 Mar 2026 21:05"));
  // A default slot reads as "empty" and has no date.
  EXPECT_EQ(row(1, "slotName"), QStringLiteral("empty"));
  EXPECT_EQ(row(1, "slotDate"), QString());
  EXPECT_EQ(row(2, "slotName"), QStringLiteral("<error fetching data>"));

  // Selecting the unreadable slot proposes its error text as the name and marks it as a
  // replacement.
  QMetaObject::invokeMethod(page, "selectSlot", Q_ARG(QVariant, 2));
  EXPECT_EQ(page->property("filterName").toString(), QStringLiteral("<error fetching data>"));
  EXPECT_TRUE(page->property("overwrite").toBool());

  // A change of the device's slots rebuilds the list.
  brel::DeviceTestAccess::data().filterSlots.pop_back();
  brel::DeviceTestAccess::data().numFilterSlots = 2;
  emit brel::Device::instance()->slotInfoChanged();
  EXPECT_EQ(list->property("count").toInt(), 2);
  EXPECT_EQ(page->property("filterSlotIndex").toInt(), -1);
}

} // namespace
