// The standard correction ladder on the engine stand-in: which launcher starts
// where, what each reports with and without signals, and the power-correction
// record each option builds from the session and the engine.
#include "DesignTestSupport.h"
#include "SessionAccess.h"
#include "StepSignals.h"

#include <QSignalSpy>

#include <cmath>

using namespace design_testing;
using brel::FilterDesignTestAccess;
using tamsel::test::connectDevice;
using tamsel::test::plainDevice;

namespace {

// 20 Hz and 20000 Hz moved in by an eighth of an octave.
constexpr float movedIn20 = 21.8101549F;
// 20000 / 2^(1/8) ≈ 18340.08 and 20 × 2^(1/8) ≈ 21.81; 2^(1/8) is the k used in the group-target
// test.
constexpr float movedIn20000 = 18340.0801F;

// Takes heard, create and lastRecord from StepsTest.
class DesignSteps : public StepsTest {};

} // namespace

// Runs the six public launchers in order, checking each step's signal pair, threads and resulting
// state.
TEST_F(DesignSteps, ThePublicLadderClimbsToBassControlWithEachStepsSignals) {
  create();
  std::vector<int> shown;
  QObject listening;
  // Records every calculation change, so the test sees both the set at launch and the reset at the
  // end.
  QObject::connect(session, &SessionInfoBase::fdCalculationChanged, &listening,
                   [&] { shown.push_back(session->getFdCalculation()); });
  const std::pair<std::function<void()>, std::vector<std::string>> ladder[] = {
      {[&] { design->startPreprocess(); }, {"preprocessStarted", "preprocessCompleted"}},
      {[&] { design->startPhaseCorrection(); },
       {"phaseCorrectionStarted", "phaseCorrectionCompleted"}},
      {[&] { design->startDelayGainDesign(); }, {"delayGainStarted", "delayGainCompleted"}},
      {[&] { design->startKestroPowerCorrection(brel::GroupTargets); },
       {"designStarted", "designCompleted"}},
      {[&] { design->initializeBassControl(Correction::BC_Full); },
       {"bcInitializeStarted", "bcInitializeCompleted"}},
      {[&] { design->startBassControl(); }, {"bcOptimiseStarted", "bcOptimiseCompleted"}}};
  // Engine state read back after each step; each step starts from the state the one before it
  // left.
  const int states[] = {4, 6, 8, 10, 12, 18};
  for (size_t i = 0; i < std::size(ladder); ++i) {
    heard.clear();
    ladder[i].first();
    ASSERT_TRUE(heard.waitFor(ladder[i].second.back())) << i;
    EXPECT_EQ(heard.names(), ladder[i].second);
    // The start signal comes from the job thread and the completion from the GUI thread.
    EXPECT_FALSE(heard.entries().front().onGuiThread) << ladder[i].second.front();
    EXPECT_TRUE(heard.entries().back().onGuiThread);
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), states[i]);
  }
  // Six launches give six pairs: a calculation set at launch, then 0 when the step ends.
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0}));
  EXPECT_TRUE(design->isPhaseCorrFull());
  EXPECT_TRUE(design->isBassControlCalculated());

  // The engine steps, with the phase correction's record left out.
  std::vector<std::string> steps;
  for (const EngineCall &call : engineCalls()) {
    if (call.function != "brel_design_state" && call.function != "brel_design_flush" &&
        call.function != "brel_design_details" && call.function != "brel_design_create")
      steps.push_back(call.function);
    if (call.function == "brel_design_phasecorr") {
      // The public phase correction passes no params record.
      EXPECT_EQ(call.arguments, json({{"params", false}}));
    }
    if (call.function == "brel_design_preprocess") {
      // The public launcher passes flag 0; the synchronous path passes 1.
      EXPECT_EQ(call.arguments, json({{"flag", 0}}));
    }
  }
  // With state, flush, details and create calls filtered out, only the six steps remain, in launch
  // order.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"brel_design_preprocess", "brel_design_phasecorr",
                                      "brel_design_delay_gain", "brel_design_powercorr",
                                      "brel_design_bm_initialize", "brel_design_bm_optimize"}));
}

TEST_F(DesignSteps, PreprocessingKeepsTheEarliestPeakAndPowerCorrectionTheFreshBlob) {
  create();
  // Starting from -7 makes a missed update visible.
  FilterDesignTestAccess::setImpulseTimeOrigin(-7);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("preprocessCompleted"));
  // The earliest peak of the first position over every channel.
  brel_standard_details details{};
  ASSERT_EQ(brel_design_details(FilterDesignTestAccess::handle(), &details), BREL_SUCCESS);
  const brel_system &measured = *details.measured;
  // Example: peaks 12, 9 and 15 over three columns give 9.
  int earliest = measured.elements[0].peak_index;
  for (int column = 1; column < measured.num_columns; ++column)
    earliest = std::min(earliest, measured.elements[column].peak_index);
  EXPECT_EQ(FilterDesignTestAccess::impl().impulseTimeOrigin(), earliest);

  tamsel::test::walkDesign(8);
  // The blob as it was before the power correction, compared by pointer below.
  const auto before = design->serialisedData();
  design->startKestroPowerCorrection(brel::EngineDefaults);
  ASSERT_TRUE(heard.waitFor("designCompleted"));
  const auto after = FilterDesignTestAccess::impl().serialisedDesign();
  ASSERT_NE(after, nullptr);
  // The power correction stores a new blob object.
  EXPECT_NE(after, before);
  // The blob owns its bytes: it outlives the engine design.
  EXPECT_EQ(after->data, after->bytes.constData());
  EXPECT_EQ(after->bytes.size(), after->size);
  const QByteArray bytes = after->bytes;
  design->destroy();
  // After destroy the stored blob still holds the same bytes.
  EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign()->bytes, bytes);
}

TEST_F(DesignSteps, EachLauncherStartsOnlyWhereItMay) {
  create();
  tamsel::test::walkDesign(4);
  // Preprocessing only at exactly the created state.
  brel_test_clear_calls();
  // At state 4, not the created state, startPreprocess makes no engine call and sets no
  // calculation.
  design->startPreprocess();
  EXPECT_TRUE(engineCalls("brel_design_preprocess").empty());
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);

  // Delay and gain from too early a state: logged, then the engine decides.
  design->startDelayGainDesign();
  ASSERT_TRUE(heard.waitFor("delayGainCompletedWithErrors"));
  EXPECT_EQ(count("Unexpected filter design state 4 (expected: 6)"), 1);
  EXPECT_EQ(engineCalls("brel_design_delay_gain").size(), 1U);
  EXPECT_EQ(heard.entries().back().code, BrelResult::BadStateError);

  // A phase correction again on a design that went further, without a state error.
  tamsel::test::walkDesign(8);
  heard.clear();
  clearLog();
  // At state 8, past the phase correction, no mismatch is logged and the step takes the design
  // back to state 6.
  design->startPhaseCorrection();
  ASSERT_TRUE(heard.waitFor("phaseCorrectionCompleted"));
  EXPECT_EQ(count("Unexpected filter design state 8 (expected: 4)"), 0);
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 6);
}

TEST_F(DesignSteps, NoPhaseCorrectionBeforePreprocessingHasEnded) {
  create();
  // State 3: the preprocessing is running.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("preprocessStarted"));
  ASSERT_EQ(FilterDesignTestAccess::impl().state(), 3);
  QSignalSpy typeChanged(session, &SessionInfoBase::phaseCorrTypeChanged);
  // While preprocessing holds state 3, the phase correction makes no engine call and emits no type
  // change.
  design->startPhaseCorrection();
  EXPECT_TRUE(engineCalls("brel_design_phasecorr").empty());
  EXPECT_EQ(typeChanged.count(), 0);
  ASSERT_TRUE(heard.releaseUntil("preprocessCompleted"));

  // Without a design nothing starts either.
  design->destroy();
  design->startPreprocess();
  design->startPhaseCorrection();
  EXPECT_TRUE(engineCalls("brel_design_phasecorr").empty());
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
}

TEST_F(DesignSteps, APhaseCorrectionIsMarkedFullBeforeItsJobStarts) {
  for (const bool emitSignals : {true, false}) {
    create();
    tamsel::test::walkDesign(4);
    // Clears the flag so the change to full is visible in the signal.
    FilterDesignTestAccess::impl().setPhaseCorrFull(false);
    long long stepsAtSignal = -1;
    bool fullAtSignal = false;
    // Captures the phasecorr call count and the full flag at the moment the type changes.
    QMetaObject::Connection seen =
        QObject::connect(session, &SessionInfoBase::phaseCorrTypeChanged, session, [&] {
          stepsAtSignal = brel_test_call_total("brel_design_phasecorr");
          fullAtSignal = session->isPhaseCorrFull();
        });
    const long long before = brel_test_call_total("brel_design_phasecorr");
    FilterDesignTestAccess::impl().startPhaseCorrection(emitSignals);
    QObject::disconnect(seen);
    // The type change comes before any phasecorr engine call, with full already set, in both
    // modes.
    EXPECT_EQ(stepsAtSignal, before) << emitSignals;
    EXPECT_TRUE(fullAtSignal);
    // In silent mode the only signal expected is operationFinished.
    ASSERT_TRUE(heard.waitFor(emitSignals ? "phaseCorrectionCompleted" : "operationFinished"));
    design->destroy();
    heard.clear();
  }
}

TEST_F(DesignSteps, SilentStepsReportOnlyThatTheyFinished) {
  struct Case {
    int from;
    std::function<void()> launch;
  };
  auto &impl = FilterDesignTestAccess::impl();
  const char *const stepFunctions[] = {"brel_design_preprocess", "brel_design_phasecorr",
                                       "brel_design_delay_gain", "brel_design_powercorr",
                                       "brel_design_bm_initialize"};
  // Each internal launcher runs with signals off from the state where it may start.
  const Case cases[] = {{2, [&] { impl.doKestroPreprocess(false); }},
                        {4, [&] { impl.startPhaseCorrection(false); }},
                        {6, [&] { impl.startDelayGainDesign(false); }},
                        {8, [&] { impl.startKestroPowerCorrection(brel::GroupTargets, false); }},
                        {10, [&] { impl.initializeBassControl(Correction::BC_Full, false); }}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.from);
    // Completed, failed at once, cancelled.
    for (const char *outcome : {"completed", "refused", "cancelled"}) {
      SCOPED_TRACE(outcome);
      create();
      tamsel::test::walkDesign(c.from);
      heard.clear();
      const std::string outcomeName = outcome;
      if (outcomeName == "cancelled") {
        ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
      }
      if (outcomeName == "refused") {
        // Every step function is forced to fail once, which covers whichever step this case
        // launches.
        for (const char *name : stepFunctions)
          brel_test_force_result(name, BREL_BAD_STATE_ERROR, 1);
      }
      c.launch();
      if (outcomeName == "cancelled") {
        // Cancels only after the job has started, so the cancel reaches a running job.
        ASSERT_TRUE(QTest::qWaitFor([&] { return count("Filter design job started") > 0; }, 10000));
        design->cancel(false);
      }
      ASSERT_TRUE(heard.waitFor("operationFinished"));
      // A short wait gives any late signal time to arrive before the list is checked.
      QTest::qWait(20);
      EXPECT_EQ(heard.names(), std::vector<std::string>{"operationFinished"});
      // A count of 0 and gate "none" clear the forced results so the next case starts clean.
      for (const char *name : stepFunctions)
        brel_test_force_result(name, 0, 0);
      ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
      clearLog();
      design->destroy();
    }
  }
}

TEST_F(DesignSteps, GroupTargetsGiveEachSpeakerItsGroupsLimitsAndTarget) {
  // Speakers 0 and 1 share a group with three points, 2 has shelves, 3 and 4
  // neither, 5 is in no group.
  auto &groups = SessionTestAccess::groups(*session);
  auto &channelToGroup = SessionTestAccess::channelToGroup(*session);
  channelToGroup[1] = 0;
  channelToGroup[5] = 42;
  groups.erase(1);
  groups.erase(5);
  // Limits 20 and 20000 come out moved in as about 21.81 and 18340.08.
  GroupInfo &points = groups.at(0);
  points.targetDesignMode = TargetDesignMode::Controlpoints;
  points.target = {20.0F, 20000.0F, {100.0F, 1000.0F, 10000.0F}, {2.0F, 0.0F, -3.0F}};
  GroupInfo &shelves = groups.at(2);
  shelves.targetDesignMode = TargetDesignMode::Shelves;
  // Limits 40 and 16000 with k ≈ 1.0905 give about 43.62 and 14672.
  shelves.target = {40.0F, 16000.0F, {}, {}};
  shelves.bassShelf = 3.0F;
  shelves.trebleShelf = -2.0F;
  groups.at(3).targetDesignMode = TargetDesignMode::PointsAndShelves;
  groups.at(3).target.frequencies = {500.0F};
  groups.at(3).target.gains = {1.0F};
  groups.at(4).targetDesignMode = TargetDesignMode::None;

  create();
  tamsel::test::walkDesign(8);
  const int rate = static_cast<int>(design->designSampleRate());
  design->startKestroPowerCorrection(brel::GroupTargets);
  ASSERT_TRUE(heard.waitFor("designCompleted"));
  // Group targets set phase-correction type 1.
  EXPECT_EQ(session->getPhaseCorrType(), 1);

  const json record = lastRecord("powercorr");
  // k = 2^(1/8), an eighth of an octave.
  const float k = std::sqrt(std::pow(2.0F, 0.25F));
  EXPECT_FLOAT_EQ(record["low"][0].get<float>(), movedIn20);
  EXPECT_FLOAT_EQ(record["high"][1].get<float>(), movedIn20000);
  EXPECT_FLOAT_EQ(record["low"][2].get<float>(), 40.0F * k);
  EXPECT_FLOAT_EQ(record["high"][2].get<float>(), 16000.0F / k);
  for (int s : {0, 1}) {
    const json &entry = record["targets"][s];
    EXPECT_EQ(entry["target"]["count"], 3);
    // The target carries the design's sample rate.
    EXPECT_EQ(entry["target"]["sampleRate"], rate);
    EXPECT_EQ(entry["target"]["frequencies"], json({100.0, 1000.0, 10000.0}));
    EXPECT_EQ(entry["target"]["gains"], json({2.0, 0.0, -3.0}));
    EXPECT_TRUE(entry["shelves"].is_null());
  }
  EXPECT_EQ(record["targets"][2], json({{"target", nullptr}, {"shelves", {3.0, -2.0}}}));
  // Speaker 3's single point still gives neither a target nor shelves.
  for (int s : {3, 4, 5}) {
    EXPECT_EQ(record["targets"][s], json({{"target", nullptr}, {"shelves", nullptr}})) << s;
  }
  // Speaker 3 still gets a nonzero lower limit, while speaker 5 gets 0 for both limits.
  EXPECT_GT(record["low"][3].get<float>(), 0.0F);
  EXPECT_EQ(record["low"][5], 0.0);
  EXPECT_EQ(record["high"][5], 0.0);
  EXPECT_EQ(record["reserved"], 0);
}

TEST_F(DesignSteps, GroupTargetsWithoutAFirstDetailsReadCarryRateZero) {
  // The session knows eight speakers, the device now reports six.
  brel::DeviceTestAccess::disconnect();
  emit brel::Device::instance()->deviceDisconnected();
  connect(8);
  auto &groups = SessionTestAccess::groups(*session);
  groups.at(0).targetDesignMode = TargetDesignMode::Controlpoints;
  groups.at(0).target = {20.0F, 20000.0F, {100.0F}, {1.0F}};
  groups.at(7).targetDesignMode = TargetDesignMode::Controlpoints;
  brel::DeviceTestAccess::connect(plainDevice(6));

  create();
  tamsel::test::walkDesign(8);
  // Failing the first details read leaves the target's sample rate at 0, but the record is still
  // built and the step completes.
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  design->startKestroPowerCorrection(brel::GroupTargets);
  ASSERT_TRUE(heard.waitFor("designCompleted"));
  const json record = lastRecord("powercorr");
  // One control point gives count 1.
  EXPECT_EQ(record["targets"][0]["target"]["count"], 1);
  EXPECT_EQ(record["targets"][0]["target"]["sampleRate"], 0);
  EXPECT_FLOAT_EQ(record["low"][0].get<float>(), movedIn20);
}

TEST_F(DesignSteps, EngineDefaultsAndSessionShelvesTakeTheEnginesLimits) {
  // Shelves 4.5 and -1.5 are used only by the SessionShelves option.
  SessionTestAccess::setShelves(*session, 4.5, -1.5);
  for (const auto option : {brel::EngineDefaults, brel::SessionShelves}) {
    SCOPED_TRACE(option);
    create();
    tamsel::test::walkDesign(8);
    // Reads the engine's limits and default shelves to compare against the record.
    brel_standard_details details{};
    ASSERT_EQ(brel_design_details(FilterDesignTestAccess::handle(), &details), BREL_SUCCESS);
    const int columns = details.measured->num_columns;
    std::vector<float> low(details.support_low, details.support_low + columns);
    std::vector<float> high(details.support_high, details.support_high + columns);
    std::vector<brel_shelf_pair> defaults(details.default_shelves,
                                          details.default_shelves + columns);

    design->startKestroPowerCorrection(option);
    ASSERT_TRUE(heard.waitFor("designCompleted"));
    // SessionShelves sets type 2, EngineDefaults type 1.
    EXPECT_EQ(session->getPhaseCorrType(), option == brel::SessionShelves ? 2 : 1);
    const json record = lastRecord("powercorr");
    ASSERT_EQ(record["low"].size(), static_cast<size_t>(columns));
    for (int s = 0; s < columns; ++s) {
      EXPECT_EQ(record["low"][s].get<float>(), low[static_cast<size_t>(s)]);
      EXPECT_EQ(record["high"][s].get<float>(), high[static_cast<size_t>(s)]);
      // Shelves come from the session for SessionShelves, otherwise from the engine's defaults per
      // speaker.
      const json expected = option == brel::SessionShelves
                                ? json({4.5, -1.5})
                                : json({defaults[static_cast<size_t>(s)].bass,
                                        defaults[static_cast<size_t>(s)].treble});
      EXPECT_EQ(record["targets"][s]["shelves"], expected) << s;
      EXPECT_TRUE(record["targets"][s]["target"].is_null());
    }
    design->destroy();
    heard.clear();
  }
}

TEST_F(DesignSteps, AFailedDefaultsReadEndsThePowerCorrection) {
  for (const auto option : {brel::EngineDefaults, brel::SessionShelves}) {
    create();
    tamsel::test::walkDesign(8);
    brel_test_clear_calls();
    // The first read gives the rate, the second the defaults.
    brel_test_force_result("brel_design_details", BREL_INVALID_ARGUMENT, 2);
    design->startKestroPowerCorrection(option);
    ASSERT_TRUE(heard.waitFor("designCompletedWithErrors"));
    EXPECT_EQ(heard.entries().back().code, BrelResult::InvalidArgument);
    // The failed defaults read ends the job with InvalidArgument before the engine step, so the
    // state stays 8.
    EXPECT_TRUE(engineCalls("brel_design_powercorr").empty());
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), 8);
    design->destroy();
    heard.clear();
  }
}

TEST_F(DesignSteps, AFailedBlobReadAfterThePowerCorrectionIsItsError) {
  create();
  tamsel::test::walkDesign(8);
  const auto before = design->serialisedData();
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->startKestroPowerCorrection(brel::GroupTargets);
  ASSERT_TRUE(heard.waitFor("designStarted"));
  // The forced failure falls on the blob read after the power correction.
  brel_test_force_result("brel_design_details", BREL_NOT_READY_ERROR, 1);
  ASSERT_TRUE(heard.releaseUntil("designCompletedWithErrors"));
  EXPECT_EQ(heard.names(),
            (std::vector<std::string>{"designStarted", "designCompletedWithErrors"}));
  // The step itself succeeded and reached state 10, but the blob read's error is reported and the
  // old blob stays.
  EXPECT_EQ(heard.entries().back().code, BrelResult::NotReadyError);
  EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign(), before);
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 10);
}

TEST_F(DesignSteps, ThePublicPowerCorrectionResumesASuspendedDesignFirst) {
  // A suspended design whose blob was read before it was suspended.
  const auto suspendAt8 = [&] {
    create();
    tamsel::test::walkDesign(8);
    // Reads the blob before suspending, so a stored blob exists.
    design->serialisedData();
    ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
    ASSERT_TRUE(design->isSuspended());
    // Type 2 here makes the launcher's change to 1 visible.
    session->setPhaseCorrType(2);
    brel_test_clear_calls();
  };
  suspendAt8();
  design->startKestroPowerCorrection(brel::EngineDefaults);
  // The type is set before the launcher returns.
  EXPECT_EQ(session->getPhaseCorrType(), 1);
  ASSERT_TRUE(heard.waitFor("designCompleted"));
  const auto calls = functionNames(engineCalls());
  // The resume comes before the power correction.
  EXPECT_LT(std::find(calls.begin(), calls.end(), "brel_design_resume"),
            std::find(calls.begin(), calls.end(), "brel_design_powercorr"));
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 10);

  // A failed resume, or a blob gone stale: nothing stored, nothing started.
  const std::function<void()> spoil[] = {
      [] { brel_test_force_result("brel_design_resume", BREL_VERSION_ERROR, 1); },
      [] { FilterDesignTestAccess::impl().serialisedDesign()->valid = false; }};
  const BrelResult::Code codes[] = {BrelResult::VersionError, BrelResult::NotReadyError};
  // Each spoiled case throws from the launcher itself, before any calculation is set or the type
  // changes.
  for (size_t i = 0; i < std::size(spoil); ++i) {
    suspendAt8();
    spoil[i]();
    try {
      design->startKestroPowerCorrection(brel::EngineDefaults);
      ADD_FAILURE() << "no error";
    } catch (BrelResult::Code code) {
      EXPECT_EQ(code, codes[i]);
    }
    EXPECT_EQ(session->getPhaseCorrType(), 2);
    EXPECT_TRUE(engineCalls("brel_design_powercorr").empty());
    EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
  }
  // suspendAt8 clears the calls, so only the stale-blob case is checked: it is refused before any
  // resume.
  EXPECT_TRUE(engineCalls("brel_design_resume").empty()) << "a stale blob reached the engine";
}

TEST_F(DesignSteps, ThePowerCorrectionUsesTheSessionAsItWasAtTheLaunch) {
  auto &groups = SessionTestAccess::groups(*session);
  groups.at(0).targetDesignMode = TargetDesignMode::Shelves;
  groups.at(0).bassShelf = 5.0F;
  create();
  tamsel::test::walkDesign(8);
  // The job's first engine call waits while the session and the device change.
  brel_test_set_delay("brel_design_state", 300);
  design->startKestroPowerCorrection(brel::GroupTargets);
  groups.at(0).bassShelf = -9.0F;
  groups.at(0).target.lowLimitHz = 100.0F;
  brel_test_set_delay("brel_design_state", 0);
  ASSERT_TRUE(heard.waitFor("designCompleted"));
  const json record = lastRecord("powercorr");
  EXPECT_EQ(record["targets"][0]["shelves"][0], 5.0);
  // The record keeps the bass shelf of 5 and a lower limit of 10 Hz moved in by k, taken at
  // launch, not the changed 100 Hz.
  EXPECT_FLOAT_EQ(record["low"][0].get<float>(), 10.0F * std::sqrt(std::pow(2.0F, 0.25F)));
}

TEST_F(DesignSteps, ASynchronousPreprocessingBlocksUntilItsJobHasEnded) {
  create(Technology::Veltra);
  FilterDesignTestAccess::setImpulseTimeOrigin(-7);
  // Returns only once the engine step has finished: state 400, flag 1, run off the GUI thread.
  FilterDesignTestAccess::impl().doPreprocessSynchronous();
  // The engine step ran to its end on the job's thread before the call returned.
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 400);
  const auto steps = engineCalls("brel_design_preprocess");
  ASSERT_EQ(steps.size(), 1U);
  EXPECT_EQ(steps[0].arguments, json({{"flag", 1}}));
  EXPECT_NE(steps[0].thread, guiThread);
  EXPECT_EQ(count("Filter design job finished"), 1);
  // Its completion waits for the event loop and reports nothing.
  EXPECT_EQ(FilterDesignTestAccess::impl().impulseTimeOrigin(), -7);
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::Veltra_Preprocess);
  // Once the event loop runs, the origin updates and the calculation resets, with no signal
  // emitted.
  QTest::qWait(50);
  EXPECT_NE(FilterDesignTestAccess::impl().impulseTimeOrigin(), -7);
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
  EXPECT_TRUE(heard.names().empty());
}

TEST_F(DesignSteps, AFailedPreprocessingIsReportedUntilTheNextOneStarts) {
  create();
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"preprocess": 106}})"), BREL_SUCCESS);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("preprocessCompletedWithErrors"));
  QCoreApplication::processEvents();
  // Reading the error does not clear it.
  EXPECT_EQ(design->preprocessError(), 106);
  EXPECT_EQ(design->preprocessError(), 106);
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->startPreprocess();
  // Starting the next preprocessing clears the error at once.
  EXPECT_EQ(design->preprocessError(), 0);
  ASSERT_TRUE(heard.releaseUntil("preprocessCompleted"));
  EXPECT_EQ(design->preprocessError(), 0);
}
