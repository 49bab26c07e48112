// The filter-design page controller: the standard step flow, the restart
// queue, the correction menu, failures, snapshots and the page's saved state.
#include "FilterDesignViewFixture.h"
#include "FixtureBytes.h"

#include "core/session/SessionInfoDesktop.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "util/FileUtils.h"
#include "wrappers/design/BrelFilterDesignImpl.h"

#include <brel_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDataStream>
#include <QElapsedTimer>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace filter_design_view;

TEST_F(FilterDesignViewTest, StartsWithItsMembersAndReachesThePageByName) {
  EXPECT_EQ(view->pageId(), QStringLiteral("FilterDesign"));
  EXPECT_EQ(view->measurementModeRequirement(), 1);
  EXPECT_FALSE(view->isMeasurementPage());
  EXPECT_EQ(view->version(), 3);
  EXPECT_EQ(view->queuedStep(), FilterDesignDesktop::noQueuedStep);
  EXPECT_TRUE(view->recalculationTimer().isSingleShot());
  EXPECT_EQ(view->recalculationTimer().interval(), 1000);
  EXPECT_NE(view->property("colourMapping").value<ColourMapping *>(), nullptr);
  // calls() reads what the page has recorded since it was loaded. Its first and last entries show
  // what the controller did while attaching: attachPresenter first, and setSaveTargetFolder last
  // with the targets folder, which must already exist.
  const QStringList attached = calls();
  ASSERT_GE(attached.size(), 2);
  EXPECT_EQ(attached[0], QStringLiteral("attachPresenter"));
  EXPECT_EQ(attached.last(), QStringLiteral("setSaveTargetFolder"));
  EXPECT_EQ(lastArgs(QStringLiteral("setSaveTargetFolder")).value(0).toString(),
            targetsDir().absolutePath());
  EXPECT_TRUE(targetsDir().exists());

  // The page's signals reach the slots: "proceed" moves on to the export.
  QMetaObject::invokeMethod(page, "proceed");
  // The page's proceed goes through the controller to the desktop controller, which logs it as one
  // page change naming the export page.
  ASSERT_EQ(controller->log.count(QStringLiteral("activatePage")), 1);
  EXPECT_EQ(controller->log.last(QStringLiteral("activatePage"))->arguments.value(0),
            QStringLiteral("FilterExport"));
  // Reconnecting after a refresh replaces the connections instead of adding to them.
  view->refreshPage();
  // Two refreshes in a row. If reconnecting added connections instead of replacing them, the next
  // proceed would log more than one further activatePage, and the count would pass 2.
  view->refreshPage();
  QMetaObject::invokeMethod(page, "proceed");
  EXPECT_EQ(controller->log.count(QStringLiteral("activatePage")), 2);
}

// runStandardFlow waits for an idle design and a stored result, so steps() then holds exactly the
// four engine steps of the default design. No bass-control or alignment step runs.
TEST_F(FilterDesignViewTest, ActivationRunsTheStandardFlowToADefaultSnapshot) {
  runStandardFlow();
  EXPECT_EQ(steps(),
            (std::vector<std::string>{"preprocess", "phasecorr", "delay_gain", "powercorr"}));
  const QStringList names = calls();
  // indexOf gives -1 for a missing call, so the >= 0 checks prove presence. The < checks prove
  // order: initGui before the last timestamp listing, and that before the last menu selection.
  const auto at = [&](const char *name) { return names.indexOf(QString::fromLatin1(name)); };
  EXPECT_GE(at("initMenu"), 0);
  EXPECT_GE(at("initGui"), 0);
  EXPECT_LT(at("initGui"), names.lastIndexOf(QStringLiteral("addCalculationTimestamp")));
  EXPECT_LT(names.lastIndexOf(QStringLiteral("addCalculationTimestamp")),
            names.lastIndexOf(QStringLiteral("setMenuSelectionIndex")));

  auto *plot = page->findChild<CustomPlotItem *>(QStringLiteral("magnitudePlot"));
  ASSERT_NE(plot, nullptr);
  // Each of the six channels gets a measured and a corrected line on the magnitude plot, each of
  // 2048 points.
  for (int i = 0; i < speakers; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plot->getGraphLine(QStringLiteral("magnitude%1").arg(i))->data().xValues.size(),
              2048);
    EXPECT_EQ(plot->getGraphLine(QStringLiteral("corrected%1").arg(i))->data().xValues.size(),
              2048);
  }

  // The default result is stored once, listed as default and selected, and autosaved.
  const auto &snapshots = SessionInfo().getCalculationResults();
  ASSERT_EQ(snapshots.size(), 1U);
  EXPECT_TRUE(snapshots.begin()->second.isDefault);
  EXPECT_NE(snapshots.begin()->second.filterDesign, nullptr);
  EXPECT_EQ(SessionInfo().getCurrentSnapshotTime(), snapshots.begin()->first);
  // lastArgs searches from the newest call backwards, so this is the listing made for the stored
  // default result, with five arguments.
  const QVariantList listed = lastArgs(QStringLiteral("addCalculationTimestamp"));
  ASSERT_EQ(listed.size(), 5);
  EXPECT_TRUE(listed[2].toBool()); // default
  EXPECT_TRUE(listed[3].toBool()); // selected
  EXPECT_EQ(controller->log.count(QStringLiteral("autoSave")), 1);
  // powercorr was asked only once, so storing the default snapshot did not rerun the last step.
  // The pending result is no longer marked default after it is stored.
  EXPECT_EQ(tamsel::test::engineCalls("brel_design_powercorr").size(), 1U);
  EXPECT_FALSE(view->pendingResult().isDefault);
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());

  // A second snapshot of the same result stores nothing.
  view->metaObject()->invokeMethod(view.get(), "makeSnapshot", Q_ARG(bool, false));
  // Called on the controller directly rather than through the page. The shown result is already
  // stored under the current time, so the map keeps its one entry.
  EXPECT_EQ(SessionInfo().getCalculationResults().size(), 1U);
}

// What the queue does under a sequence of user actions on a calculated design.
TEST_F(FilterDesignViewTest, TheQueueRestartsOnceFromTheLowestStepAfterEditingPauses) {
  runStandardFlow();
  // Each row gives a sequence of actions, the engine steps expected to run after them, and whether
  // the page should still show a queued calculation.
  struct Row {
    const char *name;
    std::vector<std::string> actions; // q1, q2: queue; e1/e0: editing; fire: the timer
    std::vector<std::string> restarted;
    bool stillQueued;
  };
  // In the second row, q1 queues the phase correction between two power-correction requests. One
  // fire restarts once from the lowest step, running phasecorr, delay_gain and powercorr, despite
  // three queue calls.
  const Row rows[] = {
      {"one change", {"q2", "fire"}, {"powercorr"}, false},
      {"the lowest step wins",
       {"q2", "q1", "q2", "fire"},
       {"phasecorr", "delay_gain", "powercorr"},
       false},
      {"no restart while editing", {"e1", "q2", "fire"}, {}, true},
      {"editing ends: timer again", {"e1", "q2", "fire", "e0", "fire"}, {"powercorr"}, false},
      {"a drag of many changes",
       {"e1", "q2", "q2", "q2", "fire", "q2", "e0", "fire"},
       {"powercorr"},
       false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from an idle design with editing off. The mark makes steps(mark) show only
    // this row's restarts.
    settle();
    page->setProperty("editing", false);
    const size_t mark = steps().size();
    for (const std::string &action : row.actions) {
      // q1 and q2 map to the phase and power correction steps. fire calls the timer's timeout slot
      // at once instead of waiting the real second.
      if (action == "q1")
        view->queueRecalculation(FilterDesignDesktop::phaseCorrectionStep);
      else if (action == "q2")
        view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
      else if (action == "e1")
        page->setProperty("editing", true);
      else if (action == "e0")
        page->setProperty("editing", false);
      else if (action == "fire")
        fireTimer();
    }
    // queueRecalculation also starts the real timer. Stopping it keeps a late timeout from adding
    // steps to the next row.
    view->recalculationTimer().stop();
    // With a restart expected, the test waits for the job to end. Otherwise a short wait gives any
    // wrongly started job time to reach the engine log.
    if (!row.restarted.empty())
      settle();
    else
      QTest::qWait(50);
    EXPECT_EQ(steps(mark), row.restarted);
    EXPECT_EQ(page->property("calculationQueued").toBool(), row.stillQueued);
    if (!row.restarted.empty()) {
      EXPECT_EQ(view->queuedStep(), FilterDesignDesktop::noQueuedStep);
    }
    // A row left queued, because editing held it, is run off here so the next row starts with an
    // empty queue.
    if (row.stillQueued) {
      page->setProperty("editing", false);
      fireTimer();
      view->recalculationTimer().stop();
      settle();
    }
  }
  // A restart after the default one computes a user result: option 1, no automatic snapshot.
  EXPECT_EQ(SessionInfo().getCalculationResults().size(), 1U);
}

TEST_F(FilterDesignViewTest, ATimerThatFiresDuringAJobRestartsWhenTheJobEnds) {
  runStandardFlow();
  // The hold gate stops the engine at a step until brel_test_release_step. TearDown resets the
  // gate and releases the step, so a case that fails here does not leave the engine held.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  fireTimer();
  // The mark is taken only once the held power-correction job is running, so its own step is not
  // counted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isDesignIdle(); }, 5000));
  QTest::qWait(20);
  const size_t mark = steps().size();
  // While the power correction runs, a lower step is queued and the timer fires.
  view->queueRecalculation(FilterDesignDesktop::phaseCorrectionStep);
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  fireTimer();
  // A fire during a job only marks the restart as due and clears the page's queued flag. No engine
  // step is asked for until the held job ends.
  EXPECT_TRUE(view->isRestartDue());
  EXPECT_FALSE(page->property("calculationQueued").toBool());
  EXPECT_TRUE(steps(mark).empty());
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
  brel_test_release_step();
  settle();
  // The due restart takes the lowest queued step, phase correction, so three steps run after the
  // held job finishes.
  EXPECT_EQ(steps(mark), (std::vector<std::string>{"phasecorr", "delay_gain", "powercorr"}));
  EXPECT_FALSE(view->isRestartDue());
}

// Here the timer is not fired by hand. queueRecalculation starts the single-shot 1000 ms timer,
// and the clock measures the time until the first engine call.
TEST_F(FilterDesignViewTest, TheRealTimerRestartsAfterOneSecond) {
  runStandardFlow();
  const size_t mark = steps().size();
  QElapsedTimer clock;
  clock.start();
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  // steps(mark) becoming non-empty means the timer fired and the restart reached the engine.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !steps(mark).empty(); }, 5000));
  // A coarse timer may fire up to 5 % early.
  EXPECT_GE(clock.elapsed(), 950);
  settle();
  EXPECT_EQ(steps(mark), std::vector<std::string>{"powercorr"});
}

TEST_F(FilterDesignViewTest, ChoosingTheSelectedCorrectionChangesNothing) {
  runStandardFlow();
  // Clearing first means any set:disableMenuButtons entry found afterwards comes from this menu
  // choice alone.
  clearCalls();
  QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::Kestro));
  EXPECT_FALSE(calls().contains(QStringLiteral("set:disableMenuButtons")));
  EXPECT_FALSE(page->property("calculationQueued").toBool());
}

TEST_F(FilterDesignViewTest, FailedStepsAreReportedWithTheirPageState) {
  // Scripts the phasecorr step to fail, so the standard flow stops there on activation.
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"phasecorr": 3}})"), BREL_SUCCESS);
  view->activated();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller->log.count(QStringLiteral("reportGenericError")) > 0; }, 30000));
  const auto error = controller->log.last(QStringLiteral("reportGenericError"));
  // The second and third arguments of the report both name the failed step.
  EXPECT_EQ(error->arguments.value(1), QStringLiteral("phase correction"));
  EXPECT_EQ(error->arguments.value(2), QStringLiteral("phase correction"));
  // The page shows the failure and the menu is released, so the user can act on it.
  EXPECT_TRUE(page->property("phaseCorrectionFailed").toBool());
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());

  // The page's retry starts from the phase correction again and goes on to the result.
  const size_t mark = steps().size();
  // The retry reruns from phasecorr only. The step list after the mark shows that preprocess is
  // not asked again.
  QMetaObject::invokeMethod(page, "retryPhaseCorrection");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !SessionInfo().getCalculationResults().empty(); }, 30000));
  settle();
  EXPECT_EQ(steps(mark), (std::vector<std::string>{"phasecorr", "delay_gain", "powercorr"}));
  EXPECT_FALSE(page->property("phaseCorrectionFailed").toBool());
}

TEST_F(FilterDesignViewTest, AFailedPreprocessingOffersOnlyTheWayBack) {
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"preprocess": 3}})"), BREL_SUCCESS);
  view->activated();
  // The dialogue of this failure, among any others the test's controller shows.
  const auto preprocessDialogue = [&] {
    return message("showDialogue", MessageId::Preprocess_error_dialogue);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return preprocessDialogue().has_value(); }, 30000));
  const auto dialogue = preprocessDialogue();
  // The error code appears twice: in the map of the second argument under errorcode, and as the
  // third argument. It must be non-zero, and both copies must agree.
  const int code = dialogue->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt();
  EXPECT_NE(code, 0);
  EXPECT_EQ(dialogue->arguments.value(2).toInt(), code);
  // The single button is the back button pressed below.
  EXPECT_EQ(dialogue->buttons.size(), 1U);
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Preprocess_error_dialogue,
                                              QStringLiteral("back")));
  // Going back leaves the design handler uninitialised and sends the desktop to the measurement
  // page.
  EXPECT_FALSE(FilterDesign::instance()->isInitialised());
  ASSERT_EQ(controller->log.count(QStringLiteral("activatePage")), 1);
  EXPECT_EQ(controller->log.last(QStringLiteral("activatePage"))->arguments.value(0),
            QStringLiteral("Measurement"));
}

TEST_F(FilterDesignViewTest, SnapshotsAreListedPreviewedRenamedErasedAndLoaded) {
  runStandardFlow();
  const QDateTime first = SessionInfo().getCurrentSnapshotTime();
  // A user result after a change; editing clears the current snapshot time.
  SessionInfo().setCurrentSnapshotTime(QDateTime());
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  fireTimer();
  settle();
  // A few milliseconds pass so the new snapshot's time differs from the first; the results map is
  // keyed by that time.
  QTest::qWait(5);
  QMetaObject::invokeMethod(page, "makeSnapshot", Q_ARG(bool, false));
  const auto &snapshots = SessionInfo().getCalculationResults();
  ASSERT_EQ(snapshots.size(), 2U);
  const QDateTime second = SessionInfo().getCurrentSnapshotTime();
  EXPECT_NE(second, first);
  EXPECT_FALSE(snapshots.at(second).isDefault);
  // Each stored snapshot is autosaved: once for the default result and once for this one.
  EXPECT_EQ(controller->log.count(QStringLiteral("autoSave")), 2);

  // Unknown times change nothing.
  const QDateTime unknown = first.addSecs(-3600);
  QMetaObject::invokeMethod(page, "renameResult", Q_ARG(QDateTime, unknown),
                            Q_ARG(QString, QStringLiteral("x")));
  QMetaObject::invokeMethod(page, "eraseResult", Q_ARG(QDateTime, unknown));
  QMetaObject::invokeMethod(page, "selectResult", Q_ARG(QDateTime, unknown));
  EXPECT_EQ(snapshots.size(), 2U);
  // Selecting an unknown time does not start loading.
  EXPECT_FALSE(page->property("loadingSnapshot").toBool());

  QMetaObject::invokeMethod(page, "renameResult", Q_ARG(QDateTime, first),
                            Q_ARG(QString, QStringLiteral("Before the move")));
  EXPECT_EQ(snapshots.at(first).name, QStringLiteral("Before the move"));

  // Hovering another entry previews it; the epoch time hides the preview.
  QMetaObject::invokeMethod(page, "hoverResult", Q_ARG(QDateTime, first));
  EXPECT_TRUE(page->property("showPreviousResult").toBool());
  auto *plot = page->findChild<CustomPlotItem *>(QStringLiteral("magnitudePlot"));
  // The hovered result's corrected line is drawn as a separate history line beside the current
  // one, with the same point count.
  EXPECT_EQ(plot->getGraphLine(QStringLiteral("corrected0history"))->data().xValues.size(), 2048);
  QMetaObject::invokeMethod(page, "hoverResult",
                            Q_ARG(QDateTime, QDateTime::fromMSecsSinceEpoch(0)));
  EXPECT_FALSE(page->property("showPreviousResult").toBool());

  // Loading the first result back.
  QMetaObject::invokeMethod(page, "selectResult", Q_ARG(QDateTime, first));
  // Loading completes asynchronously; the page's selectedResult becomes the chosen time when it is
  // done.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page->property("selectedResult").toDateTime() == first; }, 30000));
  EXPECT_FALSE(page->property("loadingSnapshot").toBool());
  EXPECT_EQ(view->currentResult().name, QStringLiteral("Before the move"));
  EXPECT_EQ(SessionInfo().getCurrentSnapshotTime(), first);

  // Erasing the second, user result leaves only the first.
  QMetaObject::invokeMethod(page, "eraseResult", Q_ARG(QDateTime, second));
  EXPECT_EQ(snapshots.size(), 1U);
}

TEST_F(FilterDesignViewTest, TheSavedPageStateRoundTrips) {
  runStandardFlow();
  // The shown result is a stored snapshot: only its time is written.
  const QDateTime stored = SessionInfo().getCurrentSnapshotTime();
  // With a stored snapshot shown, the state holds the snapshot time followed by false and nothing
  // more. The block below reads it back to check that layout.
  QByteArray bytes = savedState(*view);
  {
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_6);
    QDateTime time;
    bool hasResult = true;
    stream >> time >> hasResult;
    EXPECT_EQ(time, stored);
    EXPECT_FALSE(hasResult);
    EXPECT_TRUE(stream.atEnd());
  }
  // A result that is not a snapshot travels with the page.
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  fireTimer();
  settle();
  // Sixty seconds past the stored time, so no stored snapshot matches.
  const QDateTime unsaved = stored.addSecs(60);
  SessionInfo().setCurrentSnapshotTime(unsaved);
  bytes = savedState(*view);
  const qint64 blobSize = view->currentResult().filterDesign->size;

  FilterDesignDesktop restored;
  // Version 3 is the view's own version. The blob size and one Kestro response per speaker must
  // survive the round trip.
  restoreState(restored, bytes, 3);
  EXPECT_EQ(SessionInfo().getCurrentSnapshotTime(), unsaved);
  ASSERT_NE(restored.currentResult().filterDesign, nullptr);
  EXPECT_EQ(restored.currentResult().filterDesign->size, blobSize);
  EXPECT_EQ(restored.currentResult().kestroResponses.size(), size_t(speakers));

  // Version 2 carries an int32 before the same body.
  FixtureBytes v2;
  // The version-2 layout is built by prefixing an int32, here 7, to the version-3 body written
  // above.
  v2.i32(7).append(bytes);
  FilterDesignDesktop older;
  restoreState(older, v2.bytes, 2);
  EXPECT_EQ(older.currentResult().filterDesign->size, blobSize);
}

TEST_F(FilterDesignViewTest, DamagedSavedStatesAreRefused) {
  runStandardFlow();
  // Moving the current time off the stored snapshot makes the state include the whole result, so
  // cutting it at half lands inside the result.
  SessionInfo().setCurrentSnapshotTime(SessionInfo().getCurrentSnapshotTime().addSecs(60));
  const QByteArray whole = savedState(*view);
  struct Row {
    const char *name;
    QByteArray bytes;
    int version;
  };
  FixtureBytes hugeMap; // version 1: a target map claiming more entries than there are bytes
  // A leading int32 then a count of 0x7fffffff entries, with no entry bytes behind it. The reader
  // must refuse it rather than read past the end.
  hugeMap.i32(0).i32(0x7fffffff);
  FixtureBytes hugeLegacy; // version 0: a record map claiming 100000 records
  // Three int32 fields, then the count of 100000 records, with no records after it.
  hugeLegacy.i32(0).i32(0).i32(0).i32(100000);
  // Every row must throw the DataIntegrity code; reading without a throw counts as a failure.
  const Row rows[] = {
      {"cut in the result", whole.left(whole.size() / 2), 3},
      {"cut in the time", whole.left(3), 3},
      {"a count beyond the bytes", hugeMap.bytes, 1},
      {"a legacy count beyond the bytes", hugeLegacy.bytes, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    FilterDesignDesktop reader;
    try {
      restoreState(reader, row.bytes, row.version);
      ADD_FAILURE() << "read without an error";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, SerialisationError::DataIntegrity);
    }
  }
}

// A version-0 record of one group, its target and its channels.
void legacyRecord(FixtureBytes &bytes, const QString &name, int group, int targetGroup,
                  bool isDefault) {
  // After the name and design blob come a one-entry map keyed by targetGroup and a one-entry map
  // keyed by group, then the default flag. A group missing from the target map fails on reading,
  // as the last test shows.
  bytes.str(name).blob(QByteArray("design"));
  bytes.i32(1).i32(targetGroup).target(20, 500, {100.0F}, {-3.0F});
  bytes.i32(1).i32(group).i32(1).i32(0);
  bytes.boolean(isDefault);
}

void dateTime(FixtureBytes &bytes, const QDateTime &time) {
  // The time is written with the same stream version the view reads with, so its bytes lie in the
  // buffer exactly as the reader expects.
  QByteArray raw;
  QDataStream stream(&raw, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_5_6);
  stream << time;
  bytes.append(raw);
}

TEST_F(FilterDesignViewTest, LegacyStatesBecomeSnapshotsAndACurrentResult) {
  const QDateTime stored = QDateTime::fromMSecsSinceEpoch(1600000000000);
  const QDateTime current = stored.addSecs(10);
  FixtureBytes bytes;
  bytes.i32(0).i32(0).i32(0); // int32, empty target map, empty channel map
  // One stored record follows: its time, then the record named Old.
  bytes.i32(1);
  dateTime(bytes, stored);
  legacyRecord(bytes, QStringLiteral("Old"), 0, 0, true);
  bytes.i32(1);
  dateTime(bytes, stored);
  // One legacy curve of two points, at 20 and 200, with levels -1 and -2.
  bytes.i32(1).legacyCurve({20, 200}, {-1, -2});
  bytes.i32(0); // no peak curves
  dateTime(bytes, current);
  legacyRecord(bytes, QStringLiteral("Shown"), 0, 0, false);
  bytes.i32(0).i32(0);
  // Reading version 0 turns the stored record into the session's single snapshot under its stored
  // time. The record after the current time becomes the shown result.
  restoreState(*view, bytes.bytes, 0);
  const auto &snapshots = SessionInfo().getCalculationResults();
  ASSERT_EQ(snapshots.size(), 1U);
  EXPECT_EQ(snapshots.begin()->first, stored);
  EXPECT_EQ(snapshots.begin()->second.name, QStringLiteral("Old"));
  EXPECT_TRUE(snapshots.begin()->second.isDefault);
  // The record's single channel yields one Kestro response, and its target keeps the single
  // frequency of 100.
  ASSERT_EQ(snapshots.begin()->second.kestroResponses.size(), 1U);
  EXPECT_EQ(snapshots.begin()->second.groups.at(0).target.frequencies.size(), 1U);
  EXPECT_EQ(SessionInfo().getCurrentSnapshotTime(), current);
  EXPECT_EQ(view->currentResult().name, QStringLiteral("Shown"));

  // A record naming a group its target map lacks.
  FixtureBytes broken;
  // The same layout, but the record names group 3, which its one-entry target map, keyed 0, lacks.
  broken.i32(0).i32(0).i32(0).i32(1);
  dateTime(broken, stored);
  legacyRecord(broken, QStringLiteral("Broken"), 3, 0, false);
  broken.i32(0).i32(0);
  dateTime(broken, stored);
  FilterDesignDesktop reader;
  try {
    restoreState(reader, broken.bytes, 0);
    ADD_FAILURE() << "read without an error";
  } catch (const std::out_of_range &error) {
    // The missing key surfaces as std::out_of_range with this message, not as a SerialisationError
    // code.
    EXPECT_STREQ(error.what(), "invalid map<K, T> key");
  }
}

} // namespace
