// The design wrapper's own operations: creation, destruction, resume, the
// design blob, the state predicates and progress, against the engine stand-in.
#include "DesignTestSupport.h"

#include "core/log/Logging.h"
#include "util/AsyncTasks.h"
#include "wrappers/measurement/AveragedMeasurement.h"
#include "wrappers/measurement/Measurement.h"

#include <QSignalSpy>

#include <atomic>
#include <thread>

using namespace design_testing;
using brel::FilterDesignTestAccess;

namespace {

// Tests brel::FilterDesign's lifecycle against the engine library's test hooks: each case drives
// the wrapper through initialise, destroy, resume or serialisedData, then checks the recorded
// engine calls, the wrapper's private state read through FilterDesignTestAccess, the log and the
// Qt signals. The DesignTest fixture supplies session, design and measurement, and holdDesign puts
// an engine design directly into a given state, so predicates and blobs are checked without
// running a calculation. Failures are injected with brel_test_force_result. Two parameterised
// suites cover creation per technology and the state predicates over a table of engine states, and
// a threaded case tears the design down while the GUI thread keeps reading it.
struct CreateCase {
  const char *label;
  Technology::Type technology;
  bool delayGainEnabled;
  // Engine state expected right after creation; the table gives 2 for Kestro and 200 for Veltra.
  int state;
  // Technology argument the engine must receive: 0 for Kestro, 1 for Veltra.
  int engineTechnology;
  // Expected noDelayGain argument; the table sets 1 only for Kestro with delay gain switched off,
  // so for Veltra the session switch does not reach the engine.
  int noDelayGain;
  // Log line that must appear exactly once during initialise.
  const char *log;
};

// Binds DesignTest to the CreateCase table so each row below runs as its own named test.
class Creation : public DesignTest, public ::testing::WithParamInterface<CreateCase> {};

} // namespace

TEST_P(Creation, ReachesTheCreatedStateWithTheOptionsRecord) {
  const CreateCase &c = GetParam();
  session->setDelayGainEnabled(c.delayGainEnabled);
  std::vector<int> calculations;
  QObject listening; // the session outlives this case
  // Records each fdCalculation value the session announces, in order, so the test can check the
  // full sequence and not just the final value.
  QObject::connect(session, &SessionInfoBase::fdCalculationChanged, &listening,
                   [&] { calculations.push_back(session->getFdCalculation()); });
  // The lambda hands RefreshWatch the running total of brel_design_create calls, which lets the
  // watch record where each refresh request falls relative to the engine's create.
  RefreshWatch refreshes([] { return brel_test_call_total("brel_design_create"); });
  QSignalSpy destroyed(design, &brel::FilterDesign::brelFilterDesignDestroyed);

  design->initialise(measurement, c.technology);

  const auto calls = engineCalls();
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), c.state);
  EXPECT_EQ(design->technology(), c.technology);
  // ASSERT and not EXPECT: the reads of calls[0] below need exactly one recorded call.
  ASSERT_EQ(functionNames(calls), std::vector<std::string>{"brel_design_create"});
  EXPECT_EQ(calls[0].arguments["technology"], c.engineTechnology);
  EXPECT_EQ(calls[0].arguments["noDelayGain"], c.noDelayGain);
  // The size argument must equal the byte size of the measurement passed in.
  EXPECT_EQ(calls[0].arguments["size"], measurement->size);
  EXPECT_EQ(count(c.log), 1);
  // One refresh without force, failures reported, before the engine's work.
  EXPECT_EQ(refreshes.asked(), (std::vector<RefreshWatch::Asked>{{designRefresh, 0}}));
  // fdCalculation goes to Initialise while creating and back to None afterwards, once each.
  EXPECT_EQ(calculations,
            (std::vector<int>{FilterDesignCalculation::Initialise, FilterDesignCalculation::None}));
  EXPECT_EQ(destroyed.count(), 0);
}

// The last argument names each generated test after its label, e.g.
// Technologies/Creation.ReachesTheCreatedStateWithTheOptionsRecord/Kestro.
INSTANTIATE_TEST_SUITE_P(
    Technologies, Creation,
    ::testing::Values(CreateCase{"Kestro", Technology::Kestro, true, 2, 0, 0,
                                 "Initialising Kestro/BC filter design"},
                      CreateCase{"KestroWithoutDelayGain", Technology::Kestro, false, 2, 0, 1,
                                 "Initialising Kestro/BC filter design"},
                      CreateCase{"Veltra", Technology::Veltra, true, 200, 1, 0,
                                 "Initialising Sorvel filter design"},
                      CreateCase{"VeltraWithoutDelayGain", Technology::Veltra, false, 200, 1, 0,
                                 "Initialising Sorvel filter design"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(DesignTest, AKeptValidMeasurementOfTheSameTechnologyRecreatesNothing) {
  create();
  brel_test_clear_calls();
  RefreshWatch refreshes([] { return 0; });
  const size_t logged = messages().size();
  QSignalSpy destroyed(design, &brel::FilterDesign::brelFilterDesignDestroyed);

  // A null measurement means the one kept from create(); with that still valid and the technology
  // unchanged, initialise returns before any engine call, log line or refresh.
  design->initialise(nullptr, Technology::Kestro);
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_EQ(messages().size(), logged);
  EXPECT_TRUE(refreshes.asked().empty());
  EXPECT_EQ(destroyed.count(), 0);

  // Another technology recreates from the kept measurement.
  design->initialise(nullptr, Technology::Veltra);
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 200);
  EXPECT_EQ(FilterDesignTestAccess::impl().measurement(), measurement);

  // A stale kept measurement gives way to the measurement wrapper's.
  measurement->valid = false;
  tamsel::test::holdMeasurement();
  design->initialise(nullptr, Technology::Veltra);
  // With the kept measurement invalid, initialise falls back to what Measurement::instance()
  // serialises.
  EXPECT_EQ(FilterDesignTestAccess::impl().measurement(),
            brel::Measurement::instance()->serialisedData());
}

TEST_F(DesignTest, WithoutAnyMeasurementNothingReachesTheEngine) {
  brel_test_clear_calls();
  // try/catch rather than EXPECT_THROW so the thrown value can be checked: the wrapper throws the
  // bare enum FilterDesignError::Code, not an exception object.
  try {
    design->initialise(nullptr, Technology::Kestro);
    FAIL() << "created without a measurement";
  } catch (FilterDesignError::Code code) {
    EXPECT_EQ(code, FilterDesignError::MeasurementsMissing);
  }
  // An empty SerialisedObject is refused with a FilterDesignError as well, again before the
  // engine.
  EXPECT_THROW(design->initialise(std::make_shared<brel::SerialisedObject>(), Technology::Kestro),
               FilterDesignError::Code);
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_FALSE(design->isInitialised());
  // With no design, progress answers 0 without an engine call.
  EXPECT_EQ(design->progress(), 0.0);
}

TEST_F(DesignTest, ARefusedCreationThrowsLogsTheFailureLineAndDropsTheMeasurement) {
  create();
  // Makes brel_design_create answer BREL_BAD_STATE_ERROR, so the wrapper rethrows it as
  // BrelResult::BadStateError.
  brel_test_force_result("brel_design_create", BREL_BAD_STATE_ERROR, 1);
  try {
    design->initialise(nullptr, Technology::Veltra);
    FAIL() << "no error";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::BadStateError);
  }
  EXPECT_FALSE(design->isInitialised());
  // The failed create still leaves the session's calculation back at None.
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
  EXPECT_EQ(FilterDesignTestAccess::impl().measurement(), nullptr);
  const auto texts = messages();
  // Engine failure lines start with the function name padded to a fixed width, then the result
  // name and an arrow.
  const std::string prefix = padded("brel_design_create") + "BREL_BAD_STATE_ERROR -> ";
  const auto line = std::find_if(texts.begin(), texts.end(), [&](const std::string &text) {
    // rfind(prefix, 0) == 0 is a starts-with test, since the search may begin only at position 0.
    return text.rfind(prefix, 0) == 0;
  });
  ASSERT_NE(line, texts.end());
  // More than one character past the prefix means a message, not just the closing newline.
  EXPECT_GT(line->size(), prefix.size() + 1);
  EXPECT_EQ(line->back(), '\n');
  // With the kept measurement gone, nothing is left to create from.
  EXPECT_THROW(design->initialise(nullptr, Technology::Veltra), FilterDesignError::Code);
}

TEST_F(DesignTest, DestroyCancelsARunningDesignAndAlwaysSignals) {
  QSignalSpy destroyed(design, &brel::FilterDesign::brelFilterDesignDestroyed);
  // Destroy with no design still emits brelFilterDesignDestroyed but logs no engine destroy line.
  design->destroy();
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_EQ(count("brel_design_destroy - no return value"), 0);
  // cancel(true) with no design makes no engine call either.
  design->cancel(true);
  EXPECT_TRUE(engineCalls().empty());

  create();
  // Plants an averaged measurement under key {0, 1} on the live handle so the test can see destroy
  // empty the map.
  FilterDesignTestAccess::impl().averagedMeasurements[{0, 1}] =
      brel::AveragedMeasurement::create(FilterDesignTestAccess::handle(), {0, 1}, 48000);
  brel_test_clear_calls();
  design->destroy();
  EXPECT_EQ(destroyed.count(), 2);
  // A running design is asked for its state, cancelled and flushed before it is destroyed.
  EXPECT_EQ(functionNames(engineCalls()),
            (std::vector<std::string>{"brel_design_state", "brel_design_cancel",
                                      "brel_design_flush", "brel_design_destroy"}));
  EXPECT_EQ(count("brel_design_destroy - no return value"), 1);
  EXPECT_FALSE(design->isInitialised());
  EXPECT_TRUE(FilterDesignTestAccess::impl().averagedMeasurements.empty());
  EXPECT_EQ(FilterDesignTestAccess::impl().measurement(), nullptr);

  // A suspended design is destroyed without cancelling.
  tamsel::test::holdDesign(Technology::Kestro, 10004);
  brel_test_clear_calls();
  design->destroy();
  EXPECT_EQ(functionNames(engineCalls()),
            (std::vector<std::string>{"brel_design_state", "brel_design_destroy"}));
}

TEST_F(DesignTest, AChangedMeasurementDestroysTheDesign) {
  create();
  QSignalSpy destroyed(design, &brel::FilterDesign::brelFilterDesignDestroyed);
  // The Measurement singleton's measurementChanged reaches the design, which destroys itself in
  // response.
  emit brel::Measurement::instance()->measurementChanged();
  EXPECT_FALSE(design->isInitialised());
  EXPECT_EQ(destroyed.count(), 1);
}

TEST_F(DesignTest, ABlobRestoresTheSameStateAfterDestroyAndResume) {
  for (const auto &[technology, state] :
       {std::pair{Technology::Kestro, 10}, std::pair{Technology::Veltra, 400}}) {
    tamsel::test::holdDesign(technology, state);
    const auto blob = design->serialisedData();
    ASSERT_NE(blob, nullptr);
    ASSERT_GT(blob->size, 0);
    // data must point into bytes, so the blob stays readable after the engine design that produced
    // it is gone.
    EXPECT_EQ(blob->data, blob->bytes.constData()) << "the blob owns its bytes";
    EXPECT_TRUE(blob->valid);
    design->destroy();
    // The kept blob outlives the engine design.
    EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign(), blob);

    // Switching the technology away and back with no design in place; resume must still pass the
    // restored technology to the engine.
    design->setTechnology(technology == Technology::Kestro ? Technology::Veltra
                                                           : Technology::Kestro);
    design->setTechnology(technology);
    brel_test_clear_calls();
    design->resume(blob, measurement);
    const auto calls = engineCalls();
    // ASSERT first so the reads of calls[0] and calls[1] stay within the list.
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[0].function, "brel_design_resume");
    EXPECT_EQ(calls[0].arguments["technology"], technology == Technology::Veltra ? 1 : 0);
    EXPECT_EQ(calls[1].function, "brel_design_flush");
    // Resume then flush brings back the exact state held when the blob was read, e.g. 400 for
    // Veltra.
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), state) << technology;
    EXPECT_EQ(FilterDesignTestAccess::impl().measurement(), measurement);
    design->destroy();
  }
}

TEST_F(DesignTest, AResumedPreprocessedStandardDesignTakesItsImpulseTimeOrigin) {
  tamsel::test::holdDesign(Technology::Kestro, 4);
  const auto blob = design->serialisedData();
  design->destroy();
  // With no design the origin is 0, so a nonzero value after resume can only come from the resumed
  // design.
  ASSERT_EQ(FilterDesignTestAccess::impl().impulseTimeOrigin(), 0);
  design->resume(blob, measurement);
  brel_standard_details details{};
  ASSERT_EQ(brel_design_details(FilterDesignTestAccess::handle(), &details), BREL_SUCCESS);
  // The origin must equal the smallest peak_index over all measured columns; for peaks 12, 9 and
  // 15 it would be 9.
  int32_t earliest = details.measured->elements[0].peak_index;
  for (int c = 1; c < details.measured->num_columns; ++c)
    earliest = std::min(earliest, details.measured->elements[c].peak_index);
  EXPECT_GT(earliest, 0);
  EXPECT_EQ(FilterDesignTestAccess::impl().impulseTimeOrigin(), earliest);
}

TEST_F(DesignTest, FailedResumesAndFlushesThrowWithTheOldDesignGone) {
  tamsel::test::holdDesign(Technology::Kestro, 4);
  const auto blob = design->serialisedData();

  create();
  brel_test_force_result("brel_design_resume", BREL_GENERAL_ERROR, 1);
  // The throw leaves no design at all, not even the one create() made.
  EXPECT_THROW(design->resume(blob, nullptr), BrelResult::Code);
  EXPECT_FALSE(design->isInitialised());

  // The old design's own flush goes first, then the resumed design's fails.
  create();
  brel_test_force_result("brel_design_flush", BREL_GENERAL_ERROR, 2);
  try {
    design->resume(blob, nullptr);
    FAIL() << "no error";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::GeneralError);
  }
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 4) << "the resumed design, not the old one";
}

TEST_F(DesignTest, DesignBlobsAreFreshBelowSuspensionAndKeptOtherwise) {
  // Without a design: nothing, and the kept blob stays.
  EXPECT_EQ(design->serialisedData(), nullptr);

  // Suspended before any read: the empty kept pointer.
  tamsel::test::holdDesign(Technology::Kestro, 10004);
  EXPECT_EQ(design->serialisedData(), nullptr);
  design->destroy();

  tamsel::test::holdDesign(Technology::Kestro, 4);
  const auto first = design->serialisedData();
  const auto second = design->serialisedData();
  ASSERT_NE(first, nullptr);
  // At state 4 each call reads the engine again and replaces the kept blob, so two reads give two
  // pointers.
  EXPECT_NE(first, second) << "read afresh below suspension";
  EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign(), second);

  // A failed details read throws and keeps the last blob.
  brel_test_force_result("brel_design_details", BREL_GENERAL_ERROR, 1);
  EXPECT_THROW(design->serialisedData(), BrelResult::Code);
  EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign(), second);

  // Once suspended, serialisedData hands back the blob from the last successful read and asks the
  // engine only for its state.
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
  brel_test_clear_calls();
  EXPECT_EQ(design->serialisedData(), second);
  EXPECT_EQ(functionNames(engineCalls()), std::vector<std::string>{"brel_design_state"});

  design->destroy();
  // Without a design the call answers nullptr yet keeps the blob, which remains available for a
  // later resume.
  EXPECT_EQ(design->serialisedData(), nullptr);
  EXPECT_EQ(FilterDesignTestAccess::impl().serialisedDesign(), second);
}

TEST_F(DesignTest, AStaleOrEmptyBlobNeverReachesTheEngine) {
  tamsel::test::holdDesign(Technology::Kestro, 4);
  const auto blob = design->serialisedData();
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);

  // A position measured on another thread makes the blob stale at once.
  std::thread([] { emit brel::Measurement::instance()->measurementCompletedOk(3); }).join();
  EXPECT_FALSE(blob->valid);
  brel_test_clear_calls();
  try {
    // resumeIfSuspended reads the state, finds the kept blob invalid and throws NotReadyError
    // without a resume call.
    design->resumeIfSuspended();
    FAIL() << "resumed from a stale blob";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::NotReadyError);
  }
  EXPECT_EQ(functionNames(engineCalls()), std::vector<std::string>{"brel_design_state"});
  EXPECT_TRUE(design->isSuspended());
  EXPECT_EQ(count("Filter design not resumed: the saved design is out of date"), 1);

  // An empty SerialisedObject is refused too, leaving the suspended engine design as it was.
  EXPECT_THROW(design->resume(std::make_shared<brel::SerialisedObject>(), measurement),
               BrelResult::Code);
  EXPECT_TRUE(design->isSuspended()) << "a refused resume leaves the design alone";
}

TEST_F(DesignTest, ASuspendedDesignResumesFromTheBlobReadLast) {
  tamsel::test::holdDesign(Technology::Kestro, 6);
  design->serialisedData();
  ASSERT_EQ(brel_test_design_suspend(FilterDesignTestAccess::handle()), BREL_SUCCESS);
  // Suspending adds 10000 to the state: 6 becomes 10006, and resuming restores 6.
  ASSERT_EQ(FilterDesignTestAccess::impl().state(), 10006);
  design->resumeIfSuspended();
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 6);
  brel_test_clear_calls();
  // On a design no longer suspended, a second call only reads the state.
  design->resumeIfSuspended();
  EXPECT_EQ(functionNames(engineCalls()), std::vector<std::string>{"brel_design_state"});
}

namespace {
// One row of the predicate table: the technology and engine state to hold, and nine expected
// answers in the order listed below.
struct PredicateCase {
  const char *label;
  Technology::Type technology;
  // 0 means no engine design; the test then only sets the technology.
  int state;
  // preprocessed, phase corrected, delay gain, Kestro calculated, bass management,
  // bass control, Veltra preprocessed, Veltra calculated, suspended
  std::vector<bool> answers;
};

class Predicates : public DesignTest, public ::testing::WithParamInterface<PredicateCase> {};
} // namespace

TEST_P(Predicates, FollowTheEngineStateAndTechnology) {
  const PredicateCase &c = GetParam();
  if (c.state > 0)
    tamsel::test::holdDesign(c.technology, c.state);
  else
    design->setTechnology(c.technology);
  const std::vector<bool> answers = {design->isPreprocessed(),
                                     design->isPhaseCorrected(),
                                     design->isDelayGainDesigned(),
                                     design->isKestroCalculated(),
                                     design->isBassManagementCalculated(),
                                     design->isBassControlCalculated(),
                                     design->isVeltraPreprocessed(),
                                     design->isVeltraCalculated(),
                                     design->isSuspended()};
  EXPECT_EQ(answers, c.answers);
  EXPECT_EQ(design->isInitialised(), c.state > 0);
  // isPhaseCorrFull answers false in every row, whatever the state.
  EXPECT_FALSE(design->isPhaseCorrFull());
}

// Rows read against the answer order in PredicateCase, e.g. KestroPhase at state 6 answers only
// preprocessed and phase corrected.
INSTANTIATE_TEST_SUITE_P(
    States, Predicates,
    ::testing::Values(PredicateCase{"NoDesign", Technology::Kestro, 0, std::vector<bool>(9, false)},
                      PredicateCase{"KestroCreated", Technology::Kestro, 2,
                                    std::vector<bool>(9, false)},
                      PredicateCase{"KestroPhase",
                                    Technology::Kestro,
                                    6,
                                    {true, true, false, false, false, false, false, false, false}},
                      PredicateCase{"KestroBassManagement",
                                    Technology::Kestro,
                                    12,
                                    {true, true, true, true, true, false, false, false, false}},
                      PredicateCase{"KestroSuspended",
                                    Technology::Kestro,
                                    10004,
                                    {true, true, true, true, true, true, false, true, true}},
                      PredicateCase{"VeltraPreprocessed",
                                    Technology::Veltra,
                                    400,
                                    {true, false, false, false, false, false, true, false, false}},
                      PredicateCase{"VeltraCalculated",
                                    Technology::Veltra,
                                    2000,
                                    {true, false, false, false, false, false, true, true, false}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(DesignTest, ProgressComesFromTheEngineAndIsLoggedAtMostOnceAMinute) {
  EXPECT_EQ(design->progress(), 0.0);
  create();
  // Starts the once-a-minute logging window now, so the progress call below must not log a
  // progress line.
  logging::ResetProgressTimer();
  brel_test_clear_calls();
  // progress comes from brel_design_progress and must lie in [0, 1].
  const double progress = design->progress();
  EXPECT_GE(progress, 0.0);
  EXPECT_LE(progress, 1.0);
  EXPECT_EQ(functionNames(engineCalls()), std::vector<std::string>{"brel_design_progress"});
  for (const auto &text : messages())
    EXPECT_EQ(text.rfind("Operation progress: ", 0), std::string::npos);
}

TEST_F(DesignTest, TeardownOnAnotherThreadNeverMeetsAHandleInUse) {
  // The device's disconnect tears the design down on its own thread while the
  // GUI thread keeps asking about it.
  for (int round = 0; round < 20; ++round) {
    create();
    std::atomic<bool> done{false};
    std::thread teardown([&] {
      design->cancel(true);
      design->destroy();
      done = true;
    });
    // The GUI-side loop keeps calling reads until the teardown thread finishes; each read must
    // find either the live handle or none.
    while (!done) {
      design->isPreprocessed();
      design->progress();
      design->isSuspended();
    }
    teardown.join();
    EXPECT_FALSE(design->isInitialised());
  }
  // Runs events queued to the GUI thread during the rounds before the fixture tears down.
  QCoreApplication::processEvents();
}
