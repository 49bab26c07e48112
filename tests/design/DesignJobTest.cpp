// The job runner: a design step started on a pool thread, its start seen by
// polling, its end by the flush, its outcome delivered on the GUI thread; and
// the start check that keeps jobs one at a time.
#include "DesignTestSupport.h"

#include <QSignalSpy>
#include <QThread>

#include <chrono>
#include <functional>
#include <mutex>

using namespace design_testing;
using brel::FilterDesignTestAccess;

namespace {

// What the wrapper's preprocessing signals showed when they arrived.
struct HeardEntry {
  // Signal name as recorded by add: "started", "completed", "cancelled" or "error".
  std::string name;
  bool onGuiThread = false;
  // The session's calculation read at the moment the signal arrived, so a test can tell whether
  // the wrapper reset it before or after reporting.
  int calculation = 0;
  // Whether the "job started" log line already existed when the signal arrived, which shows the
  // start was logged first.
  bool jobStartedLogged = false;
  // Only the error signal fills this; the other three leave it 0.
  int code = 0;
};

// Turns four FilterDesign signals into HeardEntry records, each taken at the moment the signal is
// handled.
class Heard : public SignalLog<HeardEntry> {
public:
  // jobStarted tells whether "Filter design job started" has been logged.
  Heard(std::function<bool()> jobStarted, brel::FilterDesign *design)
      : jobStarted_(std::move(jobStarted)) {
    using D = brel::FilterDesign;
    // A direct connection runs the lambda on whichever thread emits, so onGuiThread reports the
    // emitting thread for the start; the other three use the default connection type to context().
    QObject::connect(
        design, &D::preprocessStarted, context(), [this] { add("started"); }, Qt::DirectConnection);
    QObject::connect(design, &D::preprocessCompleted, context(), [this] { add("completed"); });
    QObject::connect(design, &D::operationCancelled, context(), [this] { add("cancelled"); });
    QObject::connect(design, &D::preprocessCompletedWithErrors, context(),
                     [this](BrelResult::Code code) { add("error", code); });
  }

  ~Heard() { stopListening(); }

private:
  // Each field is read right away, inside the slot, so the entry shows the state as the signal saw
  // it rather than as the test later finds it.
  void add(const std::string &name, int code = 0) {
    record({name, onGuiThread(), SessionInfo().getFdCalculation(), jobStarted_(), code});
  }

  std::function<bool()> jobStarted_;
};

class DesignJob : public DesignTest {
protected:
  // True as soon as the log holds the text at least once.
  bool logged(const std::string &text) { return count(text) > 0; }
  // Hands Heard a closure instead of a bool so the log is checked again at each signal, not once
  // at construction.
  std::function<bool()> jobStarted() {
    return [this] { return logged("Filter design job started"); };
  }
};

} // namespace

TEST_F(DesignJob, AStepStartsOnAPoolThreadAndCompletesOnTheGuiThread) {
  create();
  // The "hold" gate keeps the step running until heard.releaseUntil lets it go, so the start can
  // be seen alone before the completion.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  // The expected {designRefresh, 0} means one refresh was asked while the preprocess call count
  // was still 0.
  RefreshWatch refreshes([] { return brel_test_call_total("brel_design_preprocess"); });
  design->startPreprocess();
  EXPECT_EQ(refreshes.asked(), (std::vector<RefreshWatch::Asked>{{designRefresh, 0}}))
      << "the cloud session is refreshed before the job";
  // startPreprocess sets the calculation on the calling thread before the job has run.
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::Preprocess);

  // The first entry is the start; the job must still be inside its flush, so no finish line is
  // logged yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.entries().empty(); }, 10000));
  EXPECT_EQ(count("Filter design job finished"), 0);
  ASSERT_TRUE(heard.releaseUntil("completed"));

  const auto entries = heard.entries();
  ASSERT_EQ(heard.names(), (std::vector<std::string>{"started", "completed"}));
  EXPECT_FALSE(entries[0].onGuiThread);
  EXPECT_TRUE(entries[0].jobStartedLogged);
  EXPECT_TRUE(entries[1].onGuiThread);
  // The calculation is already back to None when completed is emitted.
  EXPECT_EQ(entries[1].calculation, FilterDesignCalculation::None);
  EXPECT_EQ(count("Filter design job finished"), 1);
  EXPECT_TRUE(design->isPreprocessed());
  // The completion sets the impulse time origin to a positive value.
  EXPECT_GT(FilterDesignTestAccess::impl().impulseTimeOrigin(), 0);
  // The step and the flush ran off the GUI thread.
  for (const EngineCall &call : engineCalls()) {
    // Only the step and its flush are checked; other engine calls may run on the GUI thread.
    if (call.function == "brel_design_preprocess" || call.function == "brel_design_flush") {
      EXPECT_NE(call.thread, guiThread) << call.function;
    }
  }
}

TEST_F(DesignJob, AStateThatMovesBeforeTheFirstPollStillGetsItsStart) {
  create();
  // With the "instant" gate the engine state moves before the first poll looks, yet the start
  // signal is still emitted ahead of the completion.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "instant"})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("completed"));
  EXPECT_EQ(heard.names(), (std::vector<std::string>{"started", "completed"}));
}

TEST_F(DesignJob, AStepThatNeverStartsGetsNoStartButItsEndStillArrives) {
  create();
  // With the "never" gate the step never starts, so only the flush can end the job.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  // The poll gives up after a second and the job waits in the flush.
  ASSERT_TRUE(QTest::qWaitFor([&] { return logged("Filter design job started"); }, 10000));
  // 1500 ms is past the poll's one-second limit, so any start signal would have arrived by now.
  QTest::qWait(1500);
  EXPECT_TRUE(heard.entries().empty());
  // The cancel ends the waiting flush; the only outcome is "cancelled", with the calculation
  // already None and the error kept as Cancelled.
  design->cancel(false);
  ASSERT_TRUE(heard.waitFor("cancelled"));
  EXPECT_EQ(heard.names(), std::vector<std::string>{"cancelled"});
  EXPECT_EQ(heard.entries()[0].calculation, FilterDesignCalculation::None);
  EXPECT_EQ(design->preprocessError(), BrelResult::Cancelled);
}

TEST_F(DesignJob, ARefusedStartReportsWhileTheSessionStillShowsTheStep) {
  create();
  // A forced result for exactly one call, so the preprocess step is refused at once.
  brel_test_force_result("brel_design_preprocess", BREL_BAD_STATE_ERROR, 1);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("error"));
  const auto entries = heard.entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].code, BrelResult::BadStateError);
  // The refusal is reported on the GUI thread while the session still shows Preprocess; the reset
  // comes later.
  EXPECT_EQ(entries[0].calculation, FilterDesignCalculation::Preprocess);
  EXPECT_TRUE(entries[0].onGuiThread);
  // Runs the queued reset, after which the calculation reads None; neither the start nor the
  // finish line is logged.
  QCoreApplication::processEvents();
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
  EXPECT_EQ(count("Filter design job started"), 0);
  EXPECT_EQ(count("Filter design job finished"), 0);
  EXPECT_EQ(design->preprocessError(), BrelResult::BadStateError);
}

TEST_F(DesignJob, AStepThatEndsInAnErrorReportsItAfterTheFlush) {
  create();
  // The script makes the preprocess step end with 106; it is reported after the flush, with the
  // calculation already None.
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"preprocess": 106}})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("error"));
  const auto entries = heard.entries();
  ASSERT_EQ(heard.names().back(), "error");
  EXPECT_EQ(entries.back().code, 106);
  EXPECT_EQ(entries.back().calculation, FilterDesignCalculation::None);
  EXPECT_EQ(count("Filter design job finished"), 1);
}

TEST_F(DesignJob, AStepThatThrowsStillEndsItsCalculation) {
  create();
  int reported = 0;
  int calculationAtReport = -1;
  brel::DesignJobSteps steps;
  // A step that throws a standard exception is reported as GeneralError, and the calculation is
  // None by the time error runs.
  steps.step = [](brel_filter_design *) -> int {
    throw std::out_of_range("invalid map<K, T> key");
  };
  steps.started = [] {};
  steps.cancelled = [] {};
  steps.completed = [] {};
  steps.error = [&](int code) {
    reported = code;
    calculationAtReport = session->getFdCalculation();
  };
  // startJob sets the session's calculation before it returns.
  FilterDesignTestAccess::impl().startJob(FilterDesignCalculation::PhaseCorrection, steps);
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::PhaseCorrection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reported != 0; }, 10000));
  EXPECT_EQ(reported, BrelResult::GeneralError);
  EXPECT_EQ(calculationAtReport, FilterDesignCalculation::None);

  // A completion that throws goes to the step's error path.
  reported = 0;
  steps.step = [](brel_filter_design *design) { return brel_design_preprocess(design, 0); };
  // A BrelResult code thrown from the completion reaches error unchanged.
  steps.completed = [] { throw BrelResult::NotReadyError; };
  FilterDesignTestAccess::impl().startJob(FilterDesignCalculation::Preprocess, steps);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reported != 0; }, 10000));
  EXPECT_EQ(reported, BrelResult::NotReadyError);
}

TEST_F(DesignJob, OneJobAtATime) {
  create();
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  ASSERT_TRUE(heard.waitFor("started"));

  // The same calculation again: nothing at all, not even a state read.
  brel_test_clear_calls();
  // Asking again for the calculation that is already running makes no engine call at all and emits
  // nothing.
  FilterDesignTestAccess::impl().doKestroPreprocess(true);
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_EQ(heard.names(), std::vector<std::string>{"started"});

  // Another calculation waits five seconds for the running job, then gives up.
  const auto before = std::chrono::steady_clock::now();
  try {
    // A different calculation blocks for about five seconds and then throws PriorJobStillRunning.
    FilterDesignTestAccess::impl().canStart(FilterDesignCalculation::PhaseCorrection);
    FAIL() << "started beside a running job";
  } catch (FilterDesignError::Code code) {
    EXPECT_EQ(code, FilterDesignError::PriorJobStillRunning);
  }
  // 4900 ms rather than 5000 leaves slack for clock and scheduling jitter.
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(4900));

  ASSERT_TRUE(heard.releaseUntil("completed"));
  // Once the job has completed, the same check passes at once.
  EXPECT_TRUE(FilterDesignTestAccess::impl().canStart(FilterDesignCalculation::PhaseCorrection));
}

TEST_F(DesignJob, DestroyingDuringAJobCancelsItAndWaitsForIt) {
  create();
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  Heard heard(jobStarted(), design);
  design->startPreprocess();
  ASSERT_TRUE(QTest::qWaitFor([&] { return logged("Filter design job started"); }, 10000));
  // destroy returns only after the job has ended, so the finish line is already logged; the cancel
  // signal is delivered afterwards.
  design->destroy();
  // The job had ended before its design went.
  EXPECT_EQ(count("Filter design job finished"), 1);
  ASSERT_TRUE(heard.waitFor("cancelled"));
}
