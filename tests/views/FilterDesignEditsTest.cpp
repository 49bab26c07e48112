// The filter-design page controller under the user's edits and outside
// changes: groups, targets, curtains, peaks, bass control, the multi-speaker
// correction, restored designs, device and measurement changes and failures.
#include "FilterDesignViewFixture.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/GraphHandle.h"
#include "util/FileUtils.h"
#include "wrappers/design/TargetCurveIO.h"
#include "wrappers/measurement/Measurement.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace filter_design_view;

// True when list begins with every element of prefix in order. A list shorter than prefix gives
// false rather than being read past its end.
bool startsWith(const std::vector<std::string> &list, const std::vector<std::string> &prefix) {
  return list.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

// Each row holds a Kestro design at an engine state and checks three things after a page refresh.
// Only the steps after that state run, the measured curves are shown, and the menu selects the
// Kestro correction.
TEST_F(FilterDesignViewTest, ARestoredDesignResumesAtItsEngineState) {
  struct Row {
    const char *name;
    int state;
    std::vector<std::string> resumed;
  };
  const Row rows[] = {
      {"preprocessed", 4, {"phasecorr", "delay_gain", "powercorr"}},
      {"phase corrected", 6, {"delay_gain", "powercorr"}},
      {"saved after delay/gain", 8, {"powercorr"}},
      {"power corrected", 10, {}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // Destroying the singleton first makes each row start from its own held design, not from the
    // previous row's.
    FilterDesign::instance()->destroy();
    tamsel::test::holdDesign(Technology::Kestro, row.state);
    // steps(mark) returns only the steps recorded after this index, so steps from earlier rows do
    // not count.
    const size_t mark = steps().size();
    clearCalls();
    view->refreshPage();
    // The test waits for both the step count and idleness, then 20 ms more, so surplus steps
    // appear before the exact comparison.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return steps(mark).size() >= row.resumed.size() && view->isDesignIdle(); }, 30000));
    QTest::qWait(20);
    EXPECT_EQ(steps(mark), row.resumed);
    // The measured curves are shown again and the menu shows the correction.
    EXPECT_TRUE(calls().contains(QStringLiteral("initGui")));
    EXPECT_EQ(lastArgs(QStringLiteral("setMenuSelectionIndex")).value(0).toInt(),
              int(Correction::Kestro));
    EXPECT_TRUE(FilterDesign::instance()->isKestroCalculated());
  }
  // Resumed designs compute user results: the page holds one, no default snapshot.
  EXPECT_FALSE(view->currentResult().kestroResponses.empty());
  EXPECT_TRUE(SessionInfo().getCalculationResults().empty());
}

// The multi-speaker correction chosen in the menu after the standard result.
class FilterDesignVeltraTest : public FilterDesignViewTest {};

// Switching to the multi-speaker correction after a standard result runs only preprocess and
// align. It empties the page's Kestro responses and sets a snapshot time that has no stored result
// yet.
TEST_F(FilterDesignVeltraTest, TheMultiSpeakerCorrectionRebuildsTheDesignBothWays) {
  runStandardFlow();
  size_t mark = steps().size();
  alignMultiSpeaker();
  EXPECT_EQ(FilterDesign::instance()->technology(), Technology::Veltra);
  EXPECT_EQ(steps(mark), (std::vector<std::string>{"preprocess", "align"}));
  EXPECT_TRUE(view->currentResult().kestroResponses.empty());
  const QDateTime aligned = SessionInfo().getCurrentSnapshotTime();
  EXPECT_TRUE(aligned.isValid());
  EXPECT_EQ(SessionInfo().findCalculationResult(aligned), nullptr);
  // Edits queue nothing here: "Calculate" recalculates.
  view->queueRecalculation(FilterDesignDesktop::powerCorrectionStep);
  EXPECT_FALSE(view->recalculationTimer().isActive());

  // "Calculate" walks the channels, then stores and plots the result.
  calculateMultiSpeaker();
  // The last entry of the session's results is the one calculateMultiSpeaker stored. It holds one
  // 2048-point response per speaker and records the multi-speaker correction.
  const CalculationResult &result = SessionInfo().getCalculationResults().rbegin()->second;
  ASSERT_EQ(result.veltraResponses.size(), size_t(speakers));
  EXPECT_EQ(result.veltraResponses[0].xValues.size(), 2048);
  EXPECT_EQ(result.selectedCorrection, int(Correction::Veltra));
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("veltra0")), 2048);
  EXPECT_GT(linePoints(page, "magnitudePlot", QStringLiteral("veltraFilter0:0")), 0);
  EXPECT_GT(linePoints(page, "correctedImpulseResponsePlot", QStringLiteral("veltra0")), 0);
  EXPECT_EQ(controller->log.count(QStringLiteral("autoSave")), 2);
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());

  // Back to bass control: a standard design is prepared and runs to its initialisation.
  mark = steps().size();
  // Choosing bass control stores the selection at once and leaves the multi-speaker design. A
  // standard design is then built again from preprocessing.
  QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::BC_Full));
  EXPECT_EQ(SessionInfo().getSelectedCorrection(), Correction::BC_Full);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto list = steps(mark);
        return std::find(list.begin(), list.end(), "bm_initialize") != list.end();
      },
      30000));
  // Only the prefix is compared because more steps may follow bm_initialize. The streamed size
  // helps when reading a failure.
  EXPECT_TRUE(startsWith(steps(mark),
                         {"preprocess", "phasecorr", "delay_gain", "powercorr", "bm_initialize"}))
      << steps(mark).size();
  EXPECT_EQ(FilterDesign::instance()->technology(), Technology::Kestro);
}

TEST_F(FilterDesignVeltraTest, SettingsReachTheSessionAndAFailedChannelIsReported) {
  runStandardFlow();
  alignMultiSpeaker();
  const int group = SessionInfo().groupForChannel(0);
  // Only the fsiso slider reaches the session. The support-frequency slot called with FSiso leaves
  // veltraSettingChanged silent, while fsisoSliderChanged emits it once with the group.
  QSignalSpy changed(&SessionInfo(), &SessionInfoBase::veltraSettingChanged);
  // Only the support-range limits travel through the support slot.
  QMetaObject::invokeMethod(page, "speakerSupportFreqChanged", Q_ARG(int, VeltraParameter::FSiso),
                            Q_ARG(int, group), Q_ARG(int, group), Q_ARG(double, 120.0));
  EXPECT_EQ(changed.count(), 0);
  QMetaObject::invokeMethod(page, "fsisoSliderChanged", Q_ARG(int, group), Q_ARG(double, 120.0));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().value(0).toInt(), group);

  // Scripts the test engine so that vmx_create fails, as the awaited error report confirms. The
  // report names the Sorvel calculation in both text arguments, and the menu is enabled again.
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"vmx_create": 3}})"), BREL_SUCCESS);
  QMetaObject::invokeMethod(page, "createFilter");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller->log.count(QStringLiteral("reportGenericError")) > 0; }, 30000));
  const auto error = controller->log.last(QStringLiteral("reportGenericError"));
  EXPECT_EQ(error->arguments.value(1), QStringLiteral("Sorvel calculation"));
  EXPECT_EQ(error->arguments.value(2), QStringLiteral("Sorvel calculation"));
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());
}

// After a standard result the page offers full bass control. Choosing it puts channel 0 into bass
// control and queues a restart from initialisation, without a new preprocessing.
TEST_F(FilterDesignBassControlTest, BassControlIsInitialisedOptimisedAndStored) {
  runStandardFlow();
  EXPECT_EQ(page->property("bestAvailableBcType").toInt(), int(Correction::BC_Full));

  // Choosing bass control regroups and restarts without a new design.
  size_t mark = steps().size();
  QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::BC_Full));
  EXPECT_TRUE(page->property("disableMenuButtons").toBool());
  EXPECT_TRUE(page->property("calculationQueued").toBool());
  EXPECT_TRUE(SessionInfo().isInBassControl(0));
  // fireTimer runs the queued restart by hand. The timer is then stopped so it cannot start the
  // run again while the test waits.
  fireTimer();
  view->recalculationTimer().stop();
  waitForStep(mark, "bm_initialize");
  const std::vector<std::string> restarted = steps(mark);
  EXPECT_EQ(restarted.back(), "bm_initialize");
  EXPECT_EQ(std::count(restarted.begin(), restarted.end(), "preprocess"), 0);
  // Expects one 2048-point bass-management response per speaker, and the upmix line of channel 0
  // carries the same point count.
  ASSERT_EQ(view->currentResult().bassManagementResponses.size(), size_t(speakers));
  EXPECT_EQ(view->currentResult().bassManagementResponses[0].xValues.size(), 2048);
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("kestroUpmix0")), 2048);
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());

  // A group already in bass control queues nothing.
  page->setProperty("calculationQueued", false);
  QMetaObject::invokeMethod(page, "addBassControlGroup", Q_ARG(int, 0));
  EXPECT_FALSE(view->recalculationTimer().isActive());

  // A crossover change is drawn, told to the page and restarts from the initialisation.
  const int group = SessionInfo().groupForChannel(0);
  // The new crossover is sent to the page, and the group's high-pass line is drawn. The queued
  // step becomes the bass-control initialisation.
  QMetaObject::invokeMethod(page, "changeGroupCrossoverFreq", Q_ARG(int, group),
                            Q_ARG(double, 90.0));
  EXPECT_EQ(lastArgs(QStringLiteral("setGroupCrossover")), (QVariantList{group, 90.0}));
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("crossover_hp%1").arg(group)), 2048);
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::bassControlStep));
  // "Calculate" while that restart waits does nothing.
  mark = steps().size();
  QMetaObject::invokeMethod(page, "createFilter");
  // 50 ms gives a step that was started by mistake time to show up.
  QTest::qWait(50);
  EXPECT_TRUE(steps(mark).empty());
  // Only bm_initialize runs, because the crossover restart does not repeat the earlier steps.
  fireTimer();
  view->recalculationTimer().stop();
  waitForStep(mark, "bm_initialize");
  EXPECT_EQ(steps(mark), std::vector<std::string>{"bm_initialize"});

  // "Calculate" optimises, shows its progress, stores an automatic snapshot and says so.
  ASSERT_EQ(brel_test_design_controls(R"({"delays": {"bm_optimize": 300}, "optimisation":
      {"current": 1, "steps": [
        {"kind": 0, "iterations": 4, "iteration": 4, "value": 1, "lowest": 20, "highest": 200,
         "speakers": [5], "frequencies": [30, 60, 120], "initialLower": [-6, -5, -4],
         "initialUpper": [1, 2, 3], "currentLower": [-3, -2, -1], "currentUpper": [0, 1, 2]},
        {"kind": 1, "iterations": 10, "iteration": 5, "value": 1, "lowest": 20,
         "highest": 200, "speakers": [0, 1], "frequencies": [30, 60, 120],
         "initialLower": [-6, -5, -4], "initialUpper": [1, 2, 3],
         "currentLower": [-3, -2, -1], "currentUpper": [0, 1, 2]}]}})"),
            BREL_SUCCESS)
      << tamsel::test::engineError();
  // Of the two report steps set above, current 1 picks the second. Its iteration 5 of 10 gives the
  // 0.5 share in the first progress report. Its speakers 0 and 1 and the limits 20 and 200
  // reappear in the calls checked below, with a single addStep.
  clearCalls();
  mark = steps().size();
  const size_t stored = SessionInfo().getCalculationResults().size();
  QMetaObject::invokeMethod(page, "createFilter");
  // A larger count of stored results marks the end of the optimisation, which runs bm_optimize
  // alone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return SessionInfo().getCalculationResults().size() > stored; },
                              30000));
  EXPECT_EQ(steps(mark), std::vector<std::string>{"bm_optimize"});
  const QStringList names = calls();
  EXPECT_TRUE(names.contains(QStringLiteral("bc:clear")));
  EXPECT_EQ(lastArgs(QStringLiteral("bc:setLimits")), (QVariantList{20.0, 200.0}));
  EXPECT_EQ(names.count(QStringLiteral("bc:addStep")), 1);
  const QVariantList step = lastArgs(QStringLiteral("bc:addStep"));
  EXPECT_EQ(step.value(0).toList(), (QVariantList{0, 1}));
  EXPECT_TRUE(step.value(1).toBool());
  EXPECT_GE(names.count(QStringLiteral("bc:setInitialValue")), 3);
  EXPECT_TRUE(names.contains(QStringLiteral("bc:set:animateBars")));
  // The first report: the current step and its share done.
  const QVariantList all = recorded();
  // Returns the arguments of the first recorded call with this name, in call order, or an empty
  // list when there is none.
  const auto first = [&](const char *name) {
    const auto call = std::find_if(all.begin(), all.end(), [name](const QVariant &c) {
      return c.toMap().value(QStringLiteral("name")).toString() == QLatin1String(name);
    });
    return call == all.end() ? QVariantList()
                             : call->toMap().value(QStringLiteral("args")).toList();
  };
  EXPECT_EQ(first("bc:updateProgress"), (QVariantList{1, 0.5}));
  // The bar at 40 Hz lies between the points at 30 Hz and 60 Hz.
  const QVariantList bar = first("bc:setInitialValue");
  // Bar 0 is the one meant above. Its value must lie strictly between the initialLower values -6
  // and -5 given at 30 Hz and 60 Hz.
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar.value(0).toInt(), 0);
  EXPECT_GT(bar.value(1).toDouble(), -6.0);
  EXPECT_LT(bar.value(1).toDouble(), -5.0);

  const QVariantList listed = lastArgs(QStringLiteral("addCalculationTimestamp"));
  EXPECT_TRUE(listed.value(4).toBool()); // a bass-control autosave
  // The stored snapshot is marked as a bass-control autosave, while the page's own current result
  // is not.
  EXPECT_TRUE(SessionInfo().getCalculationResults().rbegin()->second.bcAutosave);
  EXPECT_FALSE(view->currentResult().bcAutosave);
  ASSERT_EQ(view->currentResult().bassControlResponses.size(), size_t(speakers));
  EXPECT_EQ(view->currentResult().bassControlResponses[0].xValues.size(), 2048);
  EXPECT_TRUE(message("showNotification", MessageId::Autosave_bm_result).has_value());
  EXPECT_FALSE(page->property("disableMenuButtons").toBool());

  // Leaving bass control queues a restart.
  QMetaObject::invokeMethod(page, "leaveBassControl", Q_ARG(int, 0));
  EXPECT_FALSE(SessionInfo().isInBassControl(0));
  EXPECT_TRUE(view->recalculationTimer().isActive());
}

// Below the crossover a member of bass control plays the bass group's target,
// so a change of that target redraws every member's target line.
TEST_F(FilterDesignBassControlTest, TheBassGroupsTargetRedrawsItsMembers) {
  // Selects channels 0 and speakers - 1, then gives the bass group a flat 8 dB control-point
  // target. The bass group's gains must become 8, 8, 8, and the member's drawn target line must
  // differ from before.
  runStandardFlow();
  QMetaObject::invokeMethod(page, "menuOptionSelected", Q_ARG(int, Correction::BC_Full));
  view->recalculationTimer().stop();
  SessionInfoBase &session = SessionInfo();
  const int bass = session.getBassGroupId();
  const int member = session.groupForChannel(0);
  ASSERT_TRUE(session.hasGroup(bass));
  ASSERT_NE(member, bass);
  ASSERT_TRUE(session.isInBassControl(0));
  page->setProperty("selectedChannels", QVariantList{0, speakers - 1});
  QMetaObject::invokeMethod(page, "selectionChanged");
  auto *targets = page->findChild<CustomPlotItem *>(QStringLiteral("targetPlot"));
  ASSERT_NE(targets, nullptr);
  const auto memberLine = [&] {
    return targets->getGraphLine(QStringLiteral("target%1").arg(member))->data().yValues;
  };
  const QList<double> before = memberLine();
  ASSERT_FALSE(before.isEmpty());

  session.setTargetDesignMode(bass, GroupInfo::controlpointsMode);
  QVariantMap points;
  // Points are keyed by the group id written as text, and each point is a frequency and gain pair.
  points[QString::number(bass)] =
      QVariantList{QVariantList{20.0, 8.0}, QVariantList{60.0, 8.0}, QVariantList{120.0, 8.0}};
  page->setProperty("pagePoints", points);
  QMetaObject::invokeMethod(page, "targetUpdated", Q_ARG(int, bass));
  EXPECT_EQ(session.getTargetCurve(bass).gains, (std::vector<float>{8.0F, 8.0F, 8.0F}));
  EXPECT_NE(memberLine(), before);
}

// A device change and a measurement change both clear the page. Only the device change drops the
// shown snapshot time and emits new colours.
TEST_F(FilterDesignViewTest, DeviceAndMeasurementChangesClearThePage) {
  runStandardFlow();
  const QDateTime shown = SessionInfo().getCurrentSnapshotTime();
  struct Row {
    const char *name;
    std::function<void()> change;
    bool clearsSnapshotTime;
    bool newColours;
  };
  const Row rows[] = {
      {"device", [] { emit SessionInfo().deviceChanged(); }, true, true},
      {"measurement", [] { emit brel::Measurement::instance()->measurementChanged(); }, false,
       false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // Set again in every row because the device row clears it.
    SessionInfo().setCurrentSnapshotTime(shown);
    QSignalSpy colours(view.get(), &FilterDesignDesktop::colourMappingChanged);
    clearCalls();
    row.change();
    EXPECT_TRUE(calls().contains(QStringLiteral("clearGui")));
    EXPECT_EQ(!SessionInfo().getCurrentSnapshotTime().isValid(), row.clearsSnapshotTime);
    EXPECT_EQ(colours.count() > 0, row.newColours);
    // The measured curves are drawn afresh at the next preprocessing.
    clearCalls();
    view->veltraOperationCompleted(FilterDesignCalculation::Veltra_Preprocess);
    EXPECT_TRUE(calls().contains(QStringLiteral("initGui")));
  }
}

// A multi-speaker snapshot stored 60 s before the shown one has no design, so selecting it needs a
// preprocessing, which is scripted to fail. The page shows loading, reports a restore failure with
// a non-zero code, and leaves loading. Its selected time and current result stay unchanged.
TEST_F(FilterDesignViewTest, ASnapshotTheEngineCannotRestoreLeavesTheShownResult) {
  runStandardFlow();
  const QDateTime shown = SessionInfo().getCurrentSnapshotTime();
  // A multi-speaker snapshot without its design must be preprocessed again.
  CalculationResult elsewhere;
  elsewhere.name = QStringLiteral("Elsewhere");
  elsewhere.selectedCorrection = Correction::Veltra;
  const QDateTime at = shown.addSecs(-60);
  SessionInfo().addCalculationResult(at, elsewhere);
  SessionInfo().setCurrentSnapshotTime(shown);
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"preprocess": 3}})"), BREL_SUCCESS);
  const QString before = view->currentResult().name;
  QMetaObject::invokeMethod(page, "selectResult", Q_ARG(QDateTime, at));
  EXPECT_TRUE(page->property("loadingSnapshot").toBool());
  const auto restoreFailure = [&] {
    return message("showNotification", MessageId::Restore_calculation);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return restoreFailure().has_value(); }, 30000));
  EXPECT_NE(restoreFailure()->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
            0);
  EXPECT_FALSE(page->property("loadingSnapshot").toBool());
  EXPECT_NE(page->property("selectedResult").toDateTime(), at);
  EXPECT_EQ(view->currentResult().name, before);
}

// Each row scripts one step to fail on a fresh design. The error names that operation with a
// non-zero code, and only a delay/gain failure offers the phase-correction retry. The menu is
// freed and nothing is stored.
TEST_F(FilterDesignViewTest, EachFailedStepNamesItsOperationAndFreesTheMenu) {
  struct Row {
    const char *step;
    const char *operation;
    bool offersRetry;
  };
  const Row rows[] = {{"delay_gain", "delay/gain design", true},
                      {"powercorr", "power correction", false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.step);
    FilterDesign::instance()->destroy();
    controller->log.clear();
    // Reset in each row so the retry flag reflects only the current failure.
    page->setProperty("phaseCorrectionFailed", false);
    const std::string script = std::string(R"({"script": {")") + row.step + R"(": 3}})";
    ASSERT_EQ(brel_test_design_controls(script.c_str()), BREL_SUCCESS);
    view->activated();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return controller->log.count(QStringLiteral("reportGenericError")) > 0; }, 30000));
    const auto error = controller->log.last(QStringLiteral("reportGenericError"));
    EXPECT_EQ(error->arguments.value(1), QString::fromLatin1(row.operation));
    EXPECT_NE(error->arguments.value(0).toInt(), 0);
    EXPECT_EQ(page->property("phaseCorrectionFailed").toBool(), row.offersRetry);
    EXPECT_FALSE(page->property("disableMenuButtons").toBool());
    EXPECT_TRUE(SessionInfo().getCalculationResults().empty());
  }
}

// With the measurement started afresh, preparing a design gives a fatal notice carrying
// MeasurementsMissing. The design is never initialised.
TEST_F(FilterDesignViewTest, APreparationWithoutAMeasurementIsAFatalError) {
  brel::MeasurementTestAccess::startAfresh();
  view->activated();
  const auto fatal = [&] { return message("showNotification", MessageId::Fatal_error); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return fatal().has_value(); }, 30000));
  EXPECT_EQ(fatal()->arguments.value(1).toMap().value(QStringLiteral("errorcode")).toInt(),
            int(FilterDesignError::MeasurementsMissing));
  EXPECT_FALSE(FilterDesign::instance()->isInitialised());
}

// Joining a channel to its own group changes nothing and queues nothing. Joining channel 2 to
// channel 1 puts both in one group, adds that group's target once and queues a restart from power
// correction.
TEST_F(FilterDesignViewTest, GroupsAreFormedAndLeft) {
  runStandardFlow();
  SessionInfoBase &session = SessionInfo();
  const int groups = session.numGroups();
  // The page calls these by name.
  QMetaObject::invokeMethod(view.get(), "createGroup", Q_ARG(int, 1), Q_ARG(int, 1));
  EXPECT_EQ(session.numGroups(), groups);
  EXPECT_FALSE(view->recalculationTimer().isActive());

  // A regrouping shows the new group's target and restarts from the power correction.
  QMetaObject::invokeMethod(view.get(), "createGroup", Q_ARG(int, 1), Q_ARG(int, 2));
  const int joined = session.groupForChannel(1);
  EXPECT_EQ(session.groupForChannel(2), joined);
  EXPECT_EQ(view->displayedGroupTargets().count(joined), 1U);
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));

  // leaveGroup gives channel 2 a group of its own again. Any group the session dropped must also
  // be gone from the page's displayed targets.
  QMetaObject::invokeMethod(page, "leaveGroup", Q_ARG(int, 2));
  EXPECT_NE(session.groupForChannel(2), session.groupForChannel(1));
  // Groups the session dropped leave the page.
  for (const auto &entry : view->displayedGroupTargets())
    EXPECT_TRUE(session.hasGroup(entry.first)) << entry.first;
}

// Switching group 0 to control points clears the page's breakpoints and sends the right curtain.
// It also clears the snapshot time and queues power correction.
TEST_F(FilterDesignViewTest, ControlPointsFromThePageBecomeTheGroupsTarget) {
  runStandardFlow();
  view->recalculationTimer().stop();
  clearCalls();
  QMetaObject::invokeMethod(page, "setGroupTargetDesignMode", Q_ARG(int, 0),
                            Q_ARG(int, GroupInfo::controlpointsMode));
  EXPECT_EQ(SessionInfo().getTargetDesignMode(0), GroupInfo::controlpointsMode);
  QStringList names = calls();
  EXPECT_TRUE(names.contains(QStringLiteral("clearBreakpoints")));
  EXPECT_TRUE(names.contains(QStringLiteral("setRightCurtain")));
  // The points the controller adds come back as page edits, which it ignores.
  EXPECT_FALSE(names.contains(QStringLiteral("breakpoints")));
  EXPECT_FALSE(SessionInfo().getCurrentSnapshotTime().isValid());
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));

  // targetUpdated reads pagePoints under the group's id. Here 100 Hz at -3 dB and 1000 Hz at +2 dB
  // become group 0's target, and setBreakpointsEnabled receives 0.
  QVariantMap points;
  points[QStringLiteral("0")] = QVariantList{QVariantList{100.0, -3.0}, QVariantList{1000.0, 2.0}};
  page->setProperty("pagePoints", points);
  QMetaObject::invokeMethod(page, "targetUpdated", Q_ARG(int, 0));
  const brel::BreakPoints target = SessionInfo().getTargetCurve(0);
  EXPECT_EQ(target.frequencies, (std::vector<float>{100.0F, 1000.0F}));
  EXPECT_EQ(target.gains, (std::vector<float>{-3.0F, 2.0F}));
  EXPECT_EQ(lastArgs(QStringLiteral("setBreakpointsEnabled")).value(0).toInt(), 0);
  EXPECT_GT(linePoints(page, "targetPlot", QStringLiteral("target0")), 0);

  // Ids the session does not have change nothing.
  QMetaObject::invokeMethod(page, "targetUpdated", Q_ARG(int, 99));
  QMetaObject::invokeMethod(page, "setGroupTargetDesignMode", Q_ARG(int, 99), Q_ARG(int, 2));
  QMetaObject::invokeMethod(page, "leftCurtainUpdated", Q_ARG(int, 99), Q_ARG(double, 50.0));
  EXPECT_EQ(SessionInfo().getTargetCurve(0).frequencies, target.frequencies);
  EXPECT_FALSE(SessionInfo().hasGroup(99));

  // A shelf moved to the value it has queues nothing; another value does.
  view->recalculationTimer().stop();
  // bassShelfForGroup returns the current shelf. Moving the slider to that exact value leaves the
  // timer off, while a value 2 higher starts it.
  const double bass = SessionInfo().bassShelfForGroup(1);
  QMetaObject::invokeMethod(page, "bassSlider", Q_ARG(int, 1), Q_ARG(double, bass));
  EXPECT_FALSE(view->recalculationTimer().isActive());
  QMetaObject::invokeMethod(page, "bassSlider", Q_ARG(int, 1), Q_ARG(double, bass + 2.0));
  EXPECT_TRUE(view->recalculationTimer().isActive());
}

// Loads and saves target-curve files for group 0 in a temporary folder, covering a good load,
// three failures, a good save and a page attached after the folder is gone.
TEST_F(FilterDesignViewTest, TargetFilesAreLoadedAndSaved) {
  runStandardFlow();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Writes a curve with limits 5 and 30000 Hz, a gain of 1 at each given frequency and the name
  // Room, then returns its path.
  const auto write = [&](const QString &name, std::vector<float> frequencies) {
    brel::BreakPoints curve;
    curve.lowLimitHz = 5.0F;
    curve.highLimitHz = 30000.0F;
    curve.frequencies = std::move(frequencies);
    curve.gains.assign(curve.frequencies.size(), 1.0F);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(targetCurveIO::WriteToFile(path, curve, QStringLiteral("Room")));
    return path;
  };
  SessionInfoBase &session = SessionInfo();
  // The group's curtains, 20 and 18000 Hz, must win over the file's limits of 5 and 30000 Hz when
  // the file is loaded.
  session.setLeftCurtain(0, 20.0F);
  session.setRightCurtain(0, 18000.0F);
  // A folder with a target file's name makes the later save to that path fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.targetcurve")));
  view->recalculationTimer().stop();

  // The file's points, the group's own curtains, control-point mode.
  const QString wide = write(QStringLiteral("wide.targetcurve"), {50.0F, 500.0F, 5000.0F});
  QMetaObject::invokeMethod(page, "loadTargetCurve", Q_ARG(int, 0), Q_ARG(QString, wide));
  const brel::BreakPoints loaded = session.getTargetCurve(0);
  EXPECT_EQ(loaded.lowLimitHz, 20.0F);
  EXPECT_EQ(loaded.highLimitHz, 18000.0F);
  EXPECT_NE(std::find(loaded.frequencies.begin(), loaded.frequencies.end(), 500.0F),
            loaded.frequencies.end());
  EXPECT_EQ(session.getTargetDesignMode(0), GroupInfo::controlpointsMode);
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));
  // A good load stores its folder in settings and offers that folder to the page for saving.
  EXPECT_EQ(settings().value(settingsKey::targetDir).toString(), folder.path());
  EXPECT_EQ(lastArgs(QStringLiteral("setSaveTargetFolder")).value(0).toString(), folder.path());

  struct Row {
    const char *name;
    QString path;
    bool save;
    MessageId::Id message;
    const char *operation;
    QString shownPath;
  };
  // Each row fails and must leave the loaded curve in place. The missing file and the folder each
  // give a dialogue showing the base name. The file with falling frequencies is refused in a
  // notification that shows the whole file name.
  const Row rows[] = {
      {"a missing file", folder.filePath(QStringLiteral("missing.targetcurve")), false,
       MessageId::Read_target_failed, "showDialogue", QStringLiteral("missing")},
      {"falling frequencies", write(QStringLiteral("falling.targetcurve"), {500.0F, 50.0F}), false,
       MessageId::Invalid_target, "showNotification", QStringLiteral("falling.targetcurve")},
      {"a folder in the file's place", folder.filePath(QStringLiteral("taken.targetcurve")), true,
       MessageId::Save_target_failed, "showDialogue", QStringLiteral("taken")},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    QMetaObject::invokeMethod(page, row.save ? "saveTargetCurve" : "loadTargetCurve", Q_ARG(int, 0),
                              Q_ARG(QString, row.path));
    const auto message = controller->log.last(QString::fromLatin1(row.operation));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->arguments.value(0).toInt(), int(row.message));
    EXPECT_EQ(message->arguments.value(1).toMap().value(QStringLiteral("path")).toString(),
              row.shownPath);
    EXPECT_EQ(session.getTargetCurve(0).frequencies, loaded.frequencies);
  }

  // A saved target is always named "Unnamed".
  const QString saved = folder.filePath(QStringLiteral("Living room.targetcurve"));
  QMetaObject::invokeMethod(page, "saveTargetCurve", Q_ARG(int, 0), Q_ARG(QString, saved));
  EXPECT_EQ(controller->log.last(QStringLiteral("showNotification"))->arguments.value(0).toInt(),
            int(MessageId::Save_target_success));
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The path's base name does not appear in the file.
  EXPECT_TRUE(text.contains("Unnamed"));
  EXPECT_FALSE(text.contains("Living room"));
  // The device the target was made for.
  EXPECT_TRUE(text.contains(brel::Device::instance()->name().toUtf8()));
  EXPECT_FALSE(brel::Device::instance()->name().isEmpty());

  // Once the remembered folder is gone, a page attached later offers the
  // program's own targets folder rather than the missing one.
  file.close();
  ASSERT_TRUE(folder.remove());
  // The view is destroyed before its harness, then both are built again, so the new page reads the
  // folder setting afresh.
  view.reset();
  harness.reset();
  harness = std::make_unique<PageHarness>();
  view = std::make_unique<FilterDesignDesktop>();
  page = harness->load(pageFile(), view.get());
  ASSERT_NE(page, nullptr) << qPrintable(harness->errors());
  EXPECT_EQ(lastArgs(QStringLiteral("setSaveTargetFolder")).value(0).toString(),
            targetsDir().absolutePath());
  EXPECT_TRUE(targetsDir().exists());
}

// The page's maximum correction frequency is half the device's 32000 Hz rate.
TEST_F(FilterDesignViewTest, CurtainsStayBelowTheDevicesMaximum) {
  // A 32000 Hz device corrects up to 16000 Hz.
  auto data = tamsel::test::plainDevice(speakers);
  data.sampleRate = 32000;
  tamsel::test::connectDevice(data);
  runStandardFlow();
  SessionInfoBase &session = SessionInfo();
  EXPECT_EQ(page->property("maxCorrectionFrequency").toDouble(), 16000.0);
  view->recalculationTimer().stop();

  // A stored result from a faster device is held to this one's range too.
  CalculationResult older;
  // A snapshot written straight into the session with a 22000 Hz high limit is clamped to 16000 Hz
  // once groupMappingChanged is emitted.
  older.groups[0].target = session.getTargetCurve(0);
  older.groups[0].target.highLimitHz = 22000.0F;
  const QDateTime at = session.getCurrentSnapshotTime().addSecs(-60);
  SessionTestAccess::snapshots(session)[at] = older;
  emit session.groupMappingChanged(true);
  EXPECT_LE(SessionTestAccess::snapshots(session)[at].groups[0].target.highLimitHz, 16000.0F);

  // A left-curtain edit is stored, echoed to the page, and queues power correction.
  QMetaObject::invokeMethod(page, "leftCurtainUpdated", Q_ARG(int, 0), Q_ARG(double, 55.0));
  EXPECT_FLOAT_EQ(session.getTargetCurve(0).lowLimitHz, 55.0F);
  EXPECT_EQ(lastArgs(QStringLiteral("setLeftCurtain")), (QVariantList{0, 55.0}));
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));

  // Resetting brings the curtains back in range: high at most 16000 Hz, and low at most 16000/√2,
  // about 11314 Hz, no longer 55 Hz. The page receives the new right curtain.
  QMetaObject::invokeMethod(page, "resetCurtains", Q_ARG(int, 0));
  const brel::BreakPoints reset = session.getTargetCurve(0);
  EXPECT_LE(reset.highLimitHz, 16000.0F);
  EXPECT_LE(reset.lowLimitHz, 16000.0F / std::sqrt(2.0F));
  EXPECT_NE(reset.lowLimitHz, 55.0F);
  EXPECT_FLOAT_EQ(float(lastArgs(QStringLiteral("setRightCurtain")).value(1).toDouble()),
                  reset.highLimitHz);
}

// Sample 0 queues nothing. Sample 3 gives a later peak time, which is sent to the page, clears the
// corrected impulse lines and queues phase correction.
TEST_F(FilterDesignViewTest, AMovedPeakRestartsFromThePhaseCorrection) {
  runStandardFlow();
  SessionInfoBase &session = SessionInfo();
  const double before = session.getPeakMs(0);
  ASSERT_FALSE(std::isnan(before));
  view->recalculationTimer().stop();
  QMetaObject::invokeMethod(page, "peakSampleChanged", Q_ARG(int, 0), Q_ARG(int, 0));
  EXPECT_FALSE(view->recalculationTimer().isActive());

  clearCalls();
  QMetaObject::invokeMethod(page, "peakSampleChanged", Q_ARG(int, 0), Q_ARG(int, 3));
  const double after = session.getPeakMs(0);
  EXPECT_GT(after, before);
  EXPECT_EQ(lastArgs(QStringLiteral("setImpulsePeakTime")), (QVariantList{0, false, after}));
  // The corrected curves are stale until the restart.
  EXPECT_EQ(lastArgs(QStringLiteral("clearImpulsePeaks")), QVariantList{true});
  EXPECT_EQ(linePoints(page, "correctedImpulseResponsePlot", QStringLiteral("kestro0")), 0);
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::phaseCorrectionStep));

  const size_t mark = steps().size();
  // Firing runs phase correction and the two steps after it, which redraws the corrected impulse
  // response.
  fireTimer();
  settle();
  EXPECT_EQ(steps(mark), (std::vector<std::string>{"phasecorr", "delay_gain", "powercorr"}));
  EXPECT_GT(linePoints(page, "correctedImpulseResponsePlot", QStringLiteral("kestro0")), 0);
}

// The too-many-cross-terms notice depends only on the type of the first impediment. Type 1 first
// shows the notice on the page, while type 0 first or an empty list removes it.
TEST_F(FilterDesignViewTest, TheImpedimentNoticeFollowsTheFirstImpediment) {
  struct Row {
    const char *name;
    QVariantList impediments;
    bool shown;
  };
  const auto impediment = [](int type) {
    return QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("group"), 0}};
  };
  const Row rows[] = {
      {"too many supports first", {impediment(1)}, true},
      {"no supports first", {impediment(0), impediment(1)}, false},
      {"none", {}, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    controller->log.clear();
    SessionTestAccess::veltraCalcImpediments(SessionInfo()) = row.impediments;
    emit SessionInfo().veltraCalculabilityChanged();
    const auto shown = controller->log.last(QStringLiteral("showNotification"));
    const auto removed = controller->log.last(QStringLiteral("removeNotification"));
    EXPECT_EQ(shown.has_value(), row.shown);
    EXPECT_EQ(removed.has_value(), !row.shown);
    const auto &message = row.shown ? shown : removed;
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->arguments.value(0).toInt(), int(MessageId::Too_many_cross_terms));
    if (row.shown) {
      EXPECT_EQ(
          message->arguments.value(1).toMap().value(QStringLiteral("component")).value<QObject *>(),
          page);
    }
  }
}

// Bars over envelopes: points within each bar's band, or interpolated between points.
TEST(FilterDesignBars, BarsSpanTheirBandOrInterpolateBetweenPoints) {
  // The centres are 40 log-spaced frequencies, 20·10^(j/39), so j = 0 gives 20 Hz and j = 39 gives
  // 200 Hz.
  QList<double> centres;
  for (int j = 0; j < 40; ++j)
    centres.append(20.0 * std::pow(10.0, j / 39.0)); // 20 Hz .. 200 Hz
  // Builds count log-spaced x values from from to to, with lower ln(x) and upper ln(x)+10. Each
  // bar's top less 10 is therefore the lower envelope value at its highest point.
  const auto envelope = [](int count, double from, double to) {
    PlotData lower;
    PlotData upper;
    for (int k = 0; k < count; ++k) {
      const double x = from * std::pow(to / from, double(k) / (count - 1));
      lower.xValues.append(x);
      upper.xValues.append(x);
      lower.yValues.append(std::log(x));
      upper.yValues.append(std::log(x) + 10.0);
    }
    return std::pair{lower, upper};
  };

  // 2048 points: each bar holds the lowest and highest point of its band, bands meet.
  const auto [dense, denseTop] = envelope(2048, 10.0, 400.0);
  // With 2048 points from 10 Hz, bar 0 starts at ln(10), the envelope's first point. Each bar's
  // top stays within ln of its centre times the half-width 10^(1/80).
  const auto bars = FilterDesignDesktop::bassControlBars(centres, dense, denseTop, 20.0, 200.0);
  ASSERT_EQ(bars.size(), 40U);
  EXPECT_DOUBLE_EQ(bars.front().first, std::log(10.0)); // the band below the first bar
  const double halfWidth = std::pow(10.0, 1.0 / 80.0);
  for (size_t j = 0; j < bars.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_LE(bars[j].second - 10.0, std::log(centres[qsizetype(j)] * halfWidth) + 1e-9);
    EXPECT_LT(bars[j].first, bars[j].second);
    // Adjacent bars meet without overlapping: each bar's lowest value lies above the previous
    // bar's highest point on the lower envelope.
    if (j > 0) {
      EXPECT_GT(bars[j].first, bars[j - 1].second - 10.0);
    }
  }

  // 20 points: log-interpolated, ends held.
  const auto [sparse, sparseTop] = envelope(20, 25.0, 150.0);
  // With 20 points from 25 to 150 Hz, values are interpolated in log frequency, which is exact for
  // ln(x), and held at the ends. For the 20 Hz centre the bar runs from ln 25 to ln 25 + 10.
  const auto between = FilterDesignDesktop::bassControlBars(centres, sparse, sparseTop, 20, 200);
  ASSERT_EQ(between.size(), 40U);
  for (size_t j = 0; j < between.size(); ++j) {
    SCOPED_TRACE(j);
    const double expected = std::log(std::clamp(centres[qsizetype(j)], 25.0, 150.0));
    EXPECT_NEAR(between[j].first, expected, 1e-9);
    EXPECT_NEAR(between[j].second, expected + 10.0, 1e-9);
  }
  // Empty envelopes give no bars.
  EXPECT_TRUE(FilterDesignDesktop::bassControlBars(centres, {}, {}, 20, 200).empty());
}

} // namespace
