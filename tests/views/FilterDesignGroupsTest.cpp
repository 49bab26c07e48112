// The filter-design page controller's channel groups, crossovers, bass-control
// progress and the multi-speaker correction's page side, on the engine
// stand-in with the recording page double.
#include "FilterDesignViewFixture.h"

#include "LogCapture.h"

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace {

using namespace filter_design_view;

// What a regrouping can change: per channel its group, bass control, crossover
// and target.
using GroupingState = std::vector<std::tuple<int, bool, float, std::vector<float>>>;

GroupingState groupingState() {
  SessionInfoBase &session = SessionInfo();
  GroupingState state;
  for (int channel = 0; channel < session.numChannels(); ++channel) {
    const int group = session.groupForChannel(channel);
    state.emplace_back(group, session.isInBassControl(group), session.getGroupCrossoverFreq(group),
                       session.getTargetCurve(group).frequencies);
  }
  return state;
}

// The calls that reached the bass-control progress view.
QStringList progressCalls(const QStringList &calls) {
  QStringList found;
  for (const QString &name : calls)
    if (name.startsWith(QStringLiteral("bc:")))
      found.append(name);
  return found;
}

// The arguments of every recorded call of that name, oldest first.
std::vector<QVariantList> allArgs(const QVariantList &recorded, const QString &name) {
  std::vector<QVariantList> found;
  for (const QVariant &call : recorded)
    if (call.toMap().value(QStringLiteral("name")).toString() == name)
      found.push_back(call.toMap().value(QStringLiteral("args")).toList());
  return found;
}

TEST_F(FilterDesignBassControlTest, ARegroupingRelaysTheGroupsAndRestartsUnlessLoading) {
  runStandardFlow();
  SessionInfoBase &session = SessionInfo();
  struct Row {
    const char *name;
    bool loadingOrZazadiving;
    int queued;
  };
  const Row rows[] = {{"loading", true, FilterDesignDesktop::noQueuedStep},
                      {"an edit", false, FilterDesignDesktop::powerCorrectionStep}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    page->setProperty("bestAvailableBcType", -1);
    QSignalSpy colours(view.get(), &FilterDesignDesktop::colourMappingChanged);
    emit session.groupMappingChanged(row.loadingOrZazadiving);
    EXPECT_EQ(page->property("bestAvailableBcType").toInt(), int(Correction::BC_Full));
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(view->queuedStep(), row.queued);
  }

  // A new group has a colour and its target on the page.
  view->recalculationTimer().stop();
  QMetaObject::invokeMethod(view.get(), "createGroup", Q_ARG(int, 1), Q_ARG(int, 2));
  const int joined = session.groupForChannel(1);
  ASSERT_LT(joined, 0);
  EXPECT_NE(view->colourMapping()->mappedColour(joined, 1), QColor(Qt::magenta));
  EXPECT_EQ(view->displayedGroupTargets().count(joined), 1U);
  EXPECT_GT(linePoints(page, "targetPlot", QStringLiteral("target%1").arg(joined)), 0);
}

// Bass control draws a crossover for every member group but the bass itself.
TEST_F(FilterDesignBassControlTest, CrossoversAreDrawnForGroupsAboveTheBass) {
  runStandardFlow();
  initialiseBassControl();
  SessionInfoBase &session = SessionInfo();
  const int bass = session.groupForChannel(speakers - 1);
  ASSERT_TRUE(session.isInBassControl(bass));
  ASSERT_TRUE(session.isBassChannel(speakers - 1));
  for (int channel = 0; channel < speakers - 1; ++channel) {
    SCOPED_TRACE(channel);
    const int group = session.groupForChannel(channel);
    ASSERT_TRUE(session.isInBassControl(group));
    EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("crossover_hp%1").arg(group)), 2048);
    EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("crossover_lp%1").arg(group)), 2048);
  }
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("crossover_hp%1").arg(bass)), 0);
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("crossover_lp%1").arg(bass)), 0);
}

// After a regroup the page may still name channels and groups that are gone,
// or drop a channel where it already is: nothing changes, nothing restarts.
TEST_F(FilterDesignBassControlTest, StaleOrIdleGroupEditsChangeNothing) {
  struct Level {
    int before = tamsel::log::getLevel();
    Level() { tamsel::log::setLevel(tamsel::log::WARNING); }
    ~Level() { tamsel::log::setLevel(before); }
  } warnings;
  runStandardFlow();
  initialiseBassControl();
  SessionInfoBase &session = SessionInfo();
  const int own = session.groupForChannel(0);
  ASSERT_TRUE(session.isInBassControl(own));
  const int gone = -42;
  const int noChannel = 99;
  ASSERT_FALSE(session.hasGroup(gone));
  struct Row {
    const char *name;
    std::function<void()> edit;
    const char *logged; // the slot named in the WARNING line, or null
  };
  const auto call = [this](const char *slot, int a, int b) {
    return [this, slot, a, b] {
      QMetaObject::invokeMethod(view.get(), slot, Q_ARG(int, a), Q_ARG(int, b));
    };
  };
  const auto callOne = [this](const char *slot, int a) {
    return [this, slot, a] { QMetaObject::invokeMethod(view.get(), slot, Q_ARG(int, a)); };
  };
  const Row rows[] = {
      {"a group with a gone channel", call("createGroup", 1, noChannel), "createGroup"},
      {"a move into a gone group", call("moveToGroup", 1, gone), "moveToGroup"},
      {"a gone channel moved", call("moveToGroup", noChannel, own), "moveToGroup"},
      {"a channel dropped on its own group", call("moveToGroup", 0, own), nullptr},
      {"a gone group moved", call("moveGroupToGroup", gone, session.groupForChannel(1)),
       "moveGroupToGroup"},
      {"a move onto a gone group", call("moveGroupToGroup", own, gone), "moveGroupToGroup"},
      {"a gone channel leaves", callOne("leaveGroup", noChannel), "leaveGroup"},
      {"a gone channel into bass control", callOne("addBassControlGroup", noChannel),
       "addBassControlGroup"},
      {"a gone group into bass control", callOne("addBassControlGroup", gone),
       "addBassControlGroup"},
      {"a gone group leaves bass control", callOne("leaveBassControl", gone), "leaveBassControl"},
      {"a gone group's crossover",
       [this, gone] {
         QMetaObject::invokeMethod(page, "changeGroupCrossoverFreq", Q_ARG(int, gone),
                                   Q_ARG(double, 90.0));
       },
       "changeGroupCrossoverFreq"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    LogCapture capture;
    const GroupingState before = groupingState();
    row.edit();
    EXPECT_EQ(groupingState(), before);
    EXPECT_FALSE(view->recalculationTimer().isActive());
    EXPECT_EQ(view->queuedStep(), FilterDesignDesktop::noQueuedStep);
    if (row.logged != nullptr) {
      // The log's writer delivers its records on its own thread.
      ASSERT_TRUE(QTest::qWaitFor([&] { return capture.contains(row.logged); }, 5000));
      EXPECT_EQ(capture.containing(row.logged).front().level, tamsel::log::WARNING);
    }
  }

  // A group named by one of its channels leaves bass control as a whole.
  QMetaObject::invokeMethod(page, "leaveBassControl", Q_ARG(int, 0));
  EXPECT_FALSE(session.isInBassControl(own));
  EXPECT_TRUE(view->recalculationTimer().isActive());
}

// The progress view is filled from the first report that has step records: its
// frequency limits, the later steps, and bars over the envelopes, where a bar
// without points is sent empty (+inf/-inf) for the view to leave out.
TEST_F(FilterDesignBassControlTest, TheProgressViewFollowsTheOptimisersReports) {
  runStandardFlow();
  initialiseBassControl();
  QObject *progress = page->findChild<QObject *>(QStringLiteral("bcProgress"));
  ASSERT_NE(progress, nullptr);
  progress->setProperty("frequencies", QVariantList{25.0, 50.0, 100.0, 190.0});
  // The optimisation stays at its start and the test gives the progress ticks,
  // each reading the report scripted before it.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  clearCalls();
  const size_t mark = steps().size();
  QMetaObject::invokeMethod(page, "createFilter");
  ASSERT_EQ(SessionInfo().getFdCalculation(), FilterDesignCalculation::BassControlOptimise);
  waitForEngineCall(mark, "bm_optimize");
  const auto tick = [this] { view->updateProgress(0.0); };
  // A report without records.
  tick();
  EXPECT_EQ(progressCalls(calls()), QStringList({QStringLiteral("bc:clear")}));

  // Six points for four bars: the two upper bars get none. Half a bar is
  // (200 / 20)^(1/8), so the first bar ends at 33.3 Hz, the second at 66.7 Hz.
  ASSERT_EQ(brel_test_design_controls(R"({"optimisation": {"current": 0, "steps": [
        {"kind": 0, "iterations": 4, "iteration": 1, "value": 2, "lowest": 20, "highest": 200,
         "speakers": [5], "frequencies": [21, 23, 26, 29, 33, 37],
         "initialLower": [-4, -9, -5, -6, -7, -2], "initialUpper": [1, 2, 6, 3, 4, 5],
         "currentLower": [-3, -3, -3, -3, -3, -1], "currentUpper": [2, 2, 2, 2, 2, 3]},
        {"kind": 1, "iterations": 10, "iteration": -1, "value": 0, "lowest": 20,
         "highest": 200, "speakers": [0, 1]}]}})"),
            BREL_SUCCESS)
      << tamsel::test::engineError();
  tick();
  EXPECT_TRUE(calls().contains(QStringLiteral("bc:set:animateBars")));
  QVariantList all = recorded();
  EXPECT_EQ(allArgs(all, QStringLiteral("bc:setLimits")),
            (std::vector<QVariantList>{{20.0, 200.0}}));
  EXPECT_EQ(allArgs(all, QStringLiteral("bc:addStep")),
            (std::vector<QVariantList>{{QVariantList{0, 1}, true}}));
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(
      allArgs(all, QStringLiteral("bc:setInitialValue")),
      (std::vector<QVariantList>{{0, -9.0, 6.0}, {1, -2.0, 5.0}, {2, inf, -inf}, {3, inf, -inf}}));
  EXPECT_EQ(
      allArgs(all, QStringLiteral("bc:setCurrentValue")),
      (std::vector<QVariantList>{{0, -3.0, 2.0}, {1, -1.0, 3.0}, {2, inf, -inf}, {3, inf, -inf}}));
  EXPECT_EQ(lastArgs(QStringLiteral("bc:updateProgress")), (QVariantList{0, 0.25}));
  // A report that leaves the step alone only updates the progress.
  clearCalls();
  tick();
  EXPECT_EQ(progressCalls(calls()), QStringList({QStringLiteral("bc:updateProgress")}));

  // A later report whose figure is NaN still brings its new current envelope.
  clearCalls();
  ASSERT_EQ(brel_test_design_controls(R"({"optimisation": {"current": 0, "steps": [
        {"kind": 0, "iterations": 4, "iteration": 2, "value": "nan", "lowest": 20,
         "highest": 200, "speakers": [5], "frequencies": [21, 23, 26, 29, 33, 37],
         "initialLower": [-4, -9, -5, -6, -7, -2], "initialUpper": [1, 2, 6, 3, 4, 5],
         "currentLower": [-1, -1, -1, -1, -1, 0], "currentUpper": [1, 1, 1, 1, 1, 1]},
        {"kind": 1, "iterations": 10, "iteration": -1, "value": 0, "lowest": 20,
         "highest": 200, "speakers": [0, 1]}]}})"),
            BREL_SUCCESS);
  tick();
  all = recorded();
  const auto current = allArgs(all, QStringLiteral("bc:setCurrentValue"));
  ASSERT_EQ(current.size(), 4U);
  EXPECT_EQ(current[0], (QVariantList{0, -1.0, 1.0}));
  EXPECT_EQ(current[1], (QVariantList{1, 0.0, 1.0}));
  EXPECT_TRUE(allArgs(all, QStringLiteral("bc:setInitialValue")).empty());
  EXPECT_TRUE(allArgs(all, QStringLiteral("bc:setLimits")).empty());
  EXPECT_EQ(lastArgs(QStringLiteral("bc:updateProgress")), (QVariantList{0, 0.5}));

  // The view's cancel ends the optimisation as a job end, with nothing stored.
  const size_t stored = SessionInfo().getCalculationResults().size();
  QMetaObject::invokeMethod(progress, "cancel");
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return SessionInfo().getFdCalculation() == FilterDesignCalculation::None; }, 30000));
  settle();
  EXPECT_EQ(SessionInfo().getCalculationResults().size(), stored);
  EXPECT_FALSE(message("showNotification", MessageId::Autosave_bm_result).has_value());
}

// A failed initialisation ends its job; a failed optimisation leaves the
// initialised design, which "Calculate" optimises again.
TEST_F(FilterDesignBassControlTest, FailedBassControlStepsNameTheirOperation) {
  runStandardFlow();
  initialiseBassControl();
  const auto fails = [&](const char *step, const char *operation,
                         const std::function<void()> &start) {
    SCOPED_TRACE(step);
    controller->log.clear();
    const size_t stored = SessionInfo().getCalculationResults().size();
    const std::string script = std::string(R"({"script": {")") + step + R"(": 3}})";
    ASSERT_EQ(brel_test_design_controls(script.c_str()), BREL_SUCCESS);
    start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return controller->log.count(QStringLiteral("reportGenericError")) > 0; }, 30000));
    const auto error = controller->log.last(QStringLiteral("reportGenericError"));
    EXPECT_EQ(error->arguments.value(1), QString::fromLatin1(operation));
    EXPECT_NE(error->arguments.value(0).toInt(), 0);
    EXPECT_FALSE(page->property("disableMenuButtons").toBool());
    EXPECT_EQ(SessionInfo().getCalculationResults().size(), stored);
    EXPECT_FALSE(message("showNotification", MessageId::Autosave_bm_result).has_value());
  };
  // A crossover change restarts from the initialisation.
  const auto restart = [this] {
    QMetaObject::invokeMethod(page, "changeGroupCrossoverFreq",
                              Q_ARG(int, SessionInfo().groupForChannel(0)), Q_ARG(double, 95.0));
    fireTimer();
    view->recalculationTimer().stop();
  };
  fails("bm_initialize", "initialise bass control", restart);
  EXPECT_TRUE(view->isDesignIdle());
  size_t mark = steps().size();
  restart();
  waitForStep(mark, "bm_initialize");

  const auto calculate = [this] { QMetaObject::invokeMethod(page, "createFilter"); };
  fails("bm_optimize", "bass control", calculate);
  EXPECT_TRUE(FilterDesign::instance()->isBassManagementCalculated());
  mark = steps().size();
  const size_t stored = SessionInfo().getCalculationResults().size();
  calculate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return SessionInfo().getCalculationResults().size() > stored; },
                              30000));
  EXPECT_EQ(steps(mark), std::vector<std::string>{"bm_optimize"});
}

// The application controller tears the device down when its information
// changes: the filter labels go with the connection, no empty list of speaker
// names follows them, and the page set-up of the next connection names the
// speakers again.
TEST_F(FilterDesignViewTest, ChangedDeviceInformationLeavesNoEmptySpeakerNames) {
  runStandardFlow();
  clearCalls();
  emit brel::Device::instance()->deviceInfoChanged();
  ASSERT_FALSE(brel::Device::instance()->isZazadived());
  QStringList names = calls();
  EXPECT_TRUE(names.contains(QStringLiteral("clearVeltraFilterLabels")));
  EXPECT_FALSE(names.contains(QStringLiteral("setChannelData")))
      << qPrintable(lastArgs(QStringLiteral("setChannelData")).value(0).toStringList().join(','));

  tamsel::test::connectDevice(device());
  tamsel::test::holdMeasurement();
  clearCalls();
  view->activated();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return calls().contains(QStringLiteral("setChannelData")); }, 30000));
  const QStringList speakerNames =
      lastArgs(QStringLiteral("setChannelData")).value(0).toStringList();
  ASSERT_EQ(speakerNames.size(), speakers);
  EXPECT_EQ(speakerNames.front(), QStringLiteral("Speaker 0"));
  settle();
}

// Leaving bass control for the multi-speaker correction, its speaker names and
// filter lines, and what a disconnect takes away.
TEST_F(FilterDesignBassControlTest, TheMultiSpeakerCorrectionLeavesBassControlAndNamesItsFilters) {
  runStandardFlow();
  initialiseBassControl();
  SessionInfoBase &session = SessionInfo();
  ASSERT_TRUE(session.bcEnabled());
  QMetaObject::invokeMethod(view.get(), "enableVeltra");
  EXPECT_FALSE(session.bcEnabled());
  EXPECT_EQ(session.getSelectedCorrection(), Correction::Veltra);
  for (int channel = 0; channel < speakers; ++channel)
    EXPECT_FALSE(session.isInBassControl(channel)) << channel;
  waitForAlignment();
  EXPECT_EQ(FilterDesign::instance()->technology(), Technology::Veltra);

  clearCalls();
  // Without the application controller, which tears the connection down then.
  QObject::disconnect(brel::Device::instance(), &brel::Device::deviceInfoChanged, controller,
                      nullptr);
  emit brel::Device::instance()->deviceInfoChanged();
  const QStringList names = calls();
  const auto cleared = names.indexOf(QStringLiteral("clearVeltraFilterLabels"));
  ASSERT_GE(cleared, 0);
  EXPECT_GT(names.indexOf(QStringLiteral("setChannelData")), cleared);
  const QStringList speakerNames =
      lastArgs(QStringLiteral("setChannelData")).value(0).toStringList();
  ASSERT_EQ(speakerNames.size(), speakers);
  EXPECT_EQ(speakerNames.front(), QStringLiteral("Speaker 0"));
  EXPECT_EQ(speakerNames.back(), QStringLiteral("Subwoofer"));

  calculateMultiSpeaker();
  for (int s = 0; s < speakers; ++s)
    EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("veltraFilter1:%1").arg(s)), 2048)
        << s;

  clearCalls();
  emit brel::Device::instance()->deviceDisconnected();
  EXPECT_TRUE(calls().contains(QStringLiteral("clearVeltraFilterLabels")));
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("veltraFilter1:0")), 0);
  EXPECT_EQ(linePoints(page, "magnitudePlot", QStringLiteral("veltra1")), 2048);
}

} // namespace
