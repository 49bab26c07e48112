// The filter-design handler over the real design wrapper and the engine
// stand-in: the signal relay with its memory notes and progress timer, the
// preparation on the pool, the standard steps it starts and their failures,
// and the multi-speaker channel walk.
#include "wrappers/design/FilterDesignHandler.h"
#include "StepSignals.h"
#include "core/log/Logging.h"
#include "fakes/RecordingController.h"
#include "util/FileUtils.h"
#include "wrappers/design/TargetCurveIO.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>

using namespace design_testing;
using brel::FilterDesign;
using brel::FilterDesignTestAccess;

namespace {

// The context of the memory note written last; empty without one.
QString lastMemoryNote() {
  // Keeps the last line that starts with "Context: " and drops that nine-character prefix, so a
  // later note always replaces an earlier one. The string stays empty when the memory log has no
  // such line.
  QString context;
  readTextFile(memoryLogPath(), [&context](QTextStream &stream) {
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine())
      if (line.startsWith(QStringLiteral("Context: ")))
        context = line.mid(9);
  });
  return context;
}

// One recorded callback. It stores the thread, the memory note and the current multi-speaker
// channel as they were at the call, so a test can tell whether the relay wrote its note or changed
// the channel before or after the page heard the callback.
struct HandlerCall {
  std::string name;
  std::vector<int> args;
  bool onGuiThread = false;
  QString note;           // the memory note at the moment of the call
  int veltraChannel = -1; // the session's current multi-speaker channel then
};

// Stands in for the page. Every callback the tests check appends a HandlerCall to the log.
// Progress ticks are only counted, so a running timer never adds entries to names(). The query
// callbacks answer from the public fields proceed and curveName.
class RecordingHandler : public FilterDesignHandler, public SignalLog<HandlerCall> {
public:
  QString targetCurveName() override {
    record("targetCurveName");
    return curveName;
  }
  void handleFilterDesignError(int errorCode, bool targetSaved) override {
    record("handleFilterDesignError", {errorCode, targetSaved});
  }
  bool proceedAutomatically() override {
    record("proceedAutomatically");
    return proceed;
  }
  void operationCancelled() override { record("operationCancelled"); }
  // Only counted, never logged. Each tick is one progress read, and timerStays resets and samples
  // this count.
  void updateProgress(double) override { ++ticks; }
  void designResumed() override { record("designResumed"); }
  void preparationFinished() override { record("preparationFinished"); }
  void designCreationStarting() override { record("designCreationStarting"); }
  // By default only recorded, so preparation tests stop at "continueDesign" instead of running the
  // chain. With continueForReal set it also runs the base implementation, which starts the real
  // continuation.
  void continueDesign() override {
    record("continueDesign");
    if (continueForReal)
      FilterDesignHandler::continueDesign();
  }
  void designCreationFailed(BrelResult::Code code) override {
    record("designCreationFailed", {code});
  }
  void preprocessStarted() override { record("preprocessStarted"); }
  void preprocessCompleted() override { record("preprocessCompleted"); }
  void preprocessCompletedWithErrors(BrelResult::Code code) override {
    record("preprocessCompletedWithErrors", {code});
  }
  void phaseCorrectionStarted() override { record("phaseCorrectionStarted"); }
  void phaseCorrectionCompleted() override { record("phaseCorrectionCompleted"); }
  void phaseCorrectionCompletedWithErrors(BrelResult::Code code) override {
    record("phaseCorrectionCompletedWithErrors", {code});
  }
  void delayGainStarted() override { record("delayGainStarted"); }
  void delayGainCompleted() override { record("delayGainCompleted"); }
  void delayGainCompletedWithErrors(BrelResult::Code code) override {
    record("delayGainCompletedWithErrors", {code});
  }
  void designStarted() override { record("designStarted"); }
  void designCompleted() override { record("designCompleted"); }
  void designCompletedWithErrors(BrelResult::Code code) override {
    record("designCompletedWithErrors", {code});
  }
  void bcInitializeStarted() override { record("bcInitializeStarted"); }
  void bcInitializeCompleted() override { record("bcInitializeCompleted"); }
  void bcInitCompletedWithError(BrelResult::Code code) override {
    record("bcInitCompletedWithError", {code});
  }
  void bcOptimiseStarted() override { record("bcOptimiseStarted"); }
  void bcOptimiseCompleted() override { record("bcOptimiseCompleted"); }
  void bcOptimiseCompletedWithError(BrelResult::Code code) override {
    record("bcOptimiseCompletedWithError", {code});
  }
  void veltraCalculationStarting() override { record("veltraCalculationStarting"); }
  void veltraCalculationCompleted() override { record("veltraCalculationCompleted"); }
  void veltraOperationStarted(FilterDesignCalculation::Type operation) override {
    record("veltraOperationStarted", {operation});
  }
  void veltraOperationCompleted(FilterDesignCalculation::Type operation) override {
    record("veltraOperationCompleted", {operation});
  }
  void veltraOperationCompletedWithErrors(int channel, FilterDesignCalculation::Type operation,
                                          int errorCode) override {
    record("veltraOperationCompletedWithErrors", {channel, operation, errorCode});
  }
  // Overridden as default only to make the destructor explicit; the handler must not outlive the
  // tests that delete it early.
  ~RecordingHandler() override = default;

  // Counted atomically so the test can reset it and read it while ticks keep arriving.
  std::atomic<int> ticks{0};
  // The answer proceedAutomatically gives. While false, the relay asks but starts no follow-up
  // step.
  bool proceed = true;
  bool continueForReal = false;
  // The name targetCurveName hands out. The store tests expect files named after it with "__AVR"
  // appended.
  QString curveName = QStringLiteral("Stored");

private:
  // Takes every snapshot at the moment of the callback: the thread, the memory note then on disk,
  // and the channel a fresh SessionInfo reports.
  void record(const std::string &name, std::vector<int> args = {}) {
    SignalLog::record({name, std::move(args), onGuiThread(), lastMemoryNote(),
                       SessionInfo().getCurrentVeltraChannel()});
  }
};

// Shared setup. Each test starts with an empty memory log and an empty targets folder, so note
// checks and target-file listings see only what the test itself writes.
class FilterDesignHandlerTest : public StepsTest {
protected:
  void SetUp() override {
    StepsTest::SetUp();
    // The log is removed before CheckMemoryLog runs, so lastMemoryNote reads only notes from this
    // test.
    removeMemoryLog();
    logging::CheckMemoryLog();
    QDir(targetsDir()).removeRecursively();
  }
  // Puts the selected correction back to Kestro and drops any installed controller, so a test that
  // switched to Veltra or set a RecordingController does not leak into the next one.
  void TearDown() override {
    StepsTest::TearDown();
    session->setSelectedCorrection(Correction::Kestro, true);
    releaseAppControlBase();
  }

  // The design blob a resume would use is out of date.
  static void staleBlob() {
    if (const auto blob = FilterDesignTestAccess::impl().serialisedDesign())
      blob->valid = false;
  }

  // Waits until no tick has come for a while: the timer is not running.
  static bool timerStays(RecordingHandler &handler, bool running) {
    // Reset first, so that only ticks inside the 60 ms window count. With running false, any tick
    // at all makes this return false.
    handler.ticks = 0;
    QTest::qWait(60);
    return (handler.ticks > 0) == running;
  }

  // Starts a preparation and waits up to 20 s for any of its three ending callbacks. The extra 30
  // ms wait lets a callback that arrives late still show up in the returned names.
  std::vector<std::string> preparationOf(RecordingHandler &handler) {
    handler.prepare();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return handler.has("preparationFinished") || handler.has("handleFilterDesignError") ||
                 handler.has("designCreationFailed");
        },
        20000));
    // Without this pause, a stray callback after the ending one could escape the comparison.
    QTest::qWait(30);
    return handler.names();
  }
};

// Drives every relayed signal once, emitted straight on the design, and checks four things: the
// callback and its arguments, that it ran on the GUI thread, whether the relay's memory note was
// written before or after the callback, and whether the progress timer runs afterwards.
TEST_F(FilterDesignHandlerTest, EverySignalIsRelayedInItsOrderWithNotesAndTimer) {
  using D = FilterDesign;
  // Turns a pointer to a parameterless signal into an emitter, so the rows can hold every kind of
  // signal as the same std::function.
  const auto plain = [](void (D::*signal)()) { return [signal](D *d) { (d->*signal)(); }; };
  // Error signals are all emitted with BrelResult::Timeout, which is why each coded row expects
  // {net} as its arguments.
  const auto coded = [](void (D::*signal)(BrelResult::Code)) {
    return [signal](D *d) { (d->*signal)(BrelResult::Timeout); };
  };
  const auto veltra = [](FilterDesignCalculation::Type operation) {
    return [operation](D *d) { emit d->veltraOperationCompleted(operation); };
  };
  const int net = BrelResult::Timeout;
  // One relayed signal. An empty note means the relay writes none, so the marker stays the last
  // note.
  struct Row {
    std::function<void(D *)> signal;
    std::string callback;
    std::vector<int> args;
    QString note;      // written by the relay, or empty
    bool noteFirst;    // the note comes before the callback
    bool timerRunning; // after the relay
  };
  const Row rows[] = {
      {plain(&D::preprocessStarted), "preprocessStarted", {}, "preprocess starting", false, true},
      {plain(&D::preprocessCompleted),
       "preprocessCompleted",
       {},
       "preprocess completed",
       true,
       false},
      {coded(&D::preprocessCompletedWithErrors),
       "preprocessCompletedWithErrors",
       {net},
       "",
       false,
       false},
      {plain(&D::phaseCorrectionStarted),
       "phaseCorrectionStarted",
       {},
       "phase correction starting",
       true,
       true},
      {plain(&D::phaseCorrectionCompleted),
       "phaseCorrectionCompleted",
       {},
       "phase correction completed",
       true,
       false},
      {coded(&D::phaseCorrectionCompletedWithErrors),
       "phaseCorrectionCompletedWithErrors",
       {net},
       "",
       false,
       false},
      {plain(&D::delayGainStarted), "delayGainStarted", {}, "", false, true},
      {plain(&D::delayGainCompleted), "delayGainCompleted", {}, "", false, false},
      {coded(&D::delayGainCompletedWithErrors),
       "delayGainCompletedWithErrors",
       {net},
       "",
       false,
       false},
      {plain(&D::designStarted), "designStarted", {}, "power correction starting", false, true},
      {plain(&D::designCompleted),
       "designCompleted",
       {},
       "power correction completed",
       true,
       false},
      {coded(&D::designCompletedWithErrors), "designCompletedWithErrors", {net}, "", false, false},
      {plain(&D::bcInitializeStarted), "bcInitializeStarted", {}, "", false, true},
      {plain(&D::bcInitializeCompleted), "bcInitializeCompleted", {}, "", false, false},
      {coded(&D::bcInitCompletedWithError), "bcInitCompletedWithError", {net}, "", false, false},
      {plain(&D::bcOptimiseStarted), "bcOptimiseStarted", {}, "", false, true},
      {plain(&D::bcOptimiseCompleted), "bcOptimiseCompleted", {}, "", false, false},
      {coded(&D::bcOptimiseCompletedWithError),
       "bcOptimiseCompletedWithError",
       {net},
       "",
       false,
       false},
      {[](D *d) { emit d->veltraOperationStarted(FilterDesignCalculation::Veltra_CreateChannel); },
       "veltraOperationStarted",
       {FilterDesignCalculation::Veltra_CreateChannel},
       "veltra operation starting",
       false,
       true},
      // These operations are only relayed: nothing follows them.
      {veltra(FilterDesignCalculation::Veltra_Alignment),
       "veltraOperationCompleted",
       {FilterDesignCalculation::Veltra_Alignment},
       "veltra operation completed",
       true,
       false},
      {veltra(FilterDesignCalculation::Veltra_CreateChannel),
       "veltraOperationCompleted",
       {FilterDesignCalculation::Veltra_CreateChannel},
       "veltra operation completed",
       true,
       false},
      {veltra(FilterDesignCalculation::Veltra_CalculateChannel),
       "veltraOperationCompleted",
       {FilterDesignCalculation::Veltra_CalculateChannel},
       "veltra operation completed",
       true,
       false},
      {veltra(FilterDesignCalculation::Veltra_InputEqualization),
       "veltraOperationCompleted",
       {FilterDesignCalculation::Veltra_InputEqualization},
       "veltra operation completed",
       true,
       false},
      {plain(&D::operationCancelled), "operationCancelled", {}, "", false, false},
  };
  // The session model hears the same signals and reads the design behind them.
  tamsel::test::holdDesign(Technology::Kestro, 4);
  // With proceed false, the phaseCorrectionCompleted row asks the page but launches no
  // delay-and-gain step. Its expected names therefore end in "proceedAutomatically" and no engine
  // step appears.
  RecordingHandler handler;
  handler.proceed = false;
  const QString marker = QStringLiteral("before the signal");
  // rfind(step, 0) == 0 is a prefix test, so "brel_design_bm_" and "brel_design_vmx_" match whole
  // families of calls. The list must stay empty: relaying a signal must never start a step.
  const auto stepsStarted = [] {
    std::vector<std::string> started;
    for (const EngineCall &call : engineCalls())
      for (const char *step :
           {"brel_design_preprocess", "brel_design_phasecorr", "brel_design_delay_gain",
            "brel_design_powercorr", "brel_design_bm_", "brel_design_align", "brel_design_vmx_"})
        if (call.function.rfind(step, 0) == 0)
          started.push_back(call.function);
    return started;
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.callback);
    // The timer runs before an ending signal and stands before a starting one.
    if (row.timerRunning)
      emit design->operationCancelled();
    else
      emit design->bcOptimiseStarted();
    // Cleared after the state-setting emit, so the callback that emit triggered is not counted
    // with this row.
    handler.clear();
    brel_test_clear_calls();
    // Writes the marker as the newest note. A row with no note leaves the marker last, and a row
    // whose note comes after the callback lets the callback still see the marker.
    logMemoryUsage(marker);
    row.signal(design);

    std::vector<std::string> expected{row.callback};
    if (row.callback == "phaseCorrectionCompleted")
      expected.push_back("proceedAutomatically");
    ASSERT_EQ(handler.names(), expected);
    const HandlerCall call = handler.entries().front();
    EXPECT_EQ(call.args, row.args);
    EXPECT_TRUE(call.onGuiThread);
    // For example, preprocessStarted has noteFirst false, so its callback saw the marker and the
    // log holds "preprocess starting" only afterwards. preprocessCompleted has noteFirst true, so
    // its callback already saw "preprocess completed".
    EXPECT_EQ(call.note, row.noteFirst ? row.note : marker);
    EXPECT_EQ(lastMemoryNote(), row.note.isEmpty() ? marker : row.note);
    // A starting row must leave the timer running, since the setup emit had stopped it. An ending
    // row must stop it, since the setup emit had started it.
    EXPECT_TRUE(timerStays(handler, row.timerRunning));
    EXPECT_EQ(stepsStarted(), std::vector<std::string>{});
  }
}

// The channel is set only after the operation started, yet the failure reports 3. The reported
// channel is therefore read when the error arrives, and the session is reset to -1 after the
// callback and the timer is stopped.
TEST_F(FilterDesignHandlerTest, AVeltraFailureReportsTheCurrentChannelThenForgetsIt) {
  RecordingHandler handler;
  emit design->veltraOperationStarted(FilterDesignCalculation::Veltra_PowerCorrection);
  session->setCurrentVeltraChannel(3);
  handler.clear();
  emit design->veltraOperationCompletedWithErrors(FilterDesignCalculation::Veltra_PowerCorrection,
                                                  BrelResult::Timeout);
  ASSERT_EQ(handler.names(), std::vector<std::string>{"veltraOperationCompletedWithErrors"});
  EXPECT_EQ(
      handler.entries()[0].args,
      (std::vector<int>{3, FilterDesignCalculation::Veltra_PowerCorrection, BrelResult::Timeout}));
  EXPECT_EQ(session->getCurrentVeltraChannel(), -1);
  EXPECT_TRUE(timerStays(handler, false));
}

// Checks that each tick reads progress from the engine exactly once, and that no reads happen
// while no step runs.
TEST_F(FilterDesignHandlerTest, TheTimerReadsProgressOncePerTickOnlyWhileAStepRuns) {
  create();
  RecordingHandler handler;
  brel_test_clear_calls();
  EXPECT_TRUE(timerStays(handler, false));
  EXPECT_TRUE(engineCalls("brel_design_progress").empty());

  emit design->delayGainStarted();
  // Waiting for five ticks proves the timer repeats rather than firing once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return handler.ticks >= 5; }, 5000));
  emit design->delayGainCompleted();
  const int ticks = handler.ticks;
  // One brel_design_progress call per tick, counted between the clear above and the stop.
  EXPECT_EQ(engineCalls("brel_design_progress").size(), size_t(ticks));
  EXPECT_TRUE(timerStays(handler, false));

  // A second start while running restarts the one timer rather than adding one.
  emit design->designStarted();
  emit design->designStarted();
  handler.ticks = 0;
  brel_test_clear_calls();
  QElapsedTimer running;
  running.start();
  QTest::qWait(100);
  emit design->designCompletedWithErrors(BrelResult::Timeout);
  const qint64 elapsedMs = running.elapsed();
  EXPECT_EQ(engineCalls("brel_design_progress").size(), size_t(handler.ticks.load()));
  // Bounds the tick rate. For example, 100 ms elapsed allows at most 11 ticks. A second timer
  // running beside the first would roughly double the count and break this bound.
  EXPECT_LE(handler.ticks, elapsedMs / 10 + 1);
}

// The delay-and-gain step follows phase correction only when proceedAutomatically says yes. The 50
// ms wait gives a wrongly started step time to reach the engine.
TEST_F(FilterDesignHandlerTest, DelayAndGainFollowPhaseCorrectionOnlyWhenThePageProceeds) {
  tamsel::test::holdDesign(Technology::Kestro, 6);
  RecordingHandler handler;
  handler.proceed = false;
  emit design->phaseCorrectionCompleted();
  QTest::qWait(50);
  EXPECT_TRUE(engineCalls("brel_design_delay_gain").empty());

  handler.proceed = true;
  handler.clear();
  emit design->phaseCorrectionCompleted();
  ASSERT_TRUE(handler.waitFor("delayGainCompleted"));
  // The page is asked right after the completion callback, and only then do the delay-and-gain
  // callbacks follow.
  EXPECT_EQ(handler.names(),
            (std::vector<std::string>{"phaseCorrectionCompleted", "proceedAutomatically",
                                      "delayGainStarted", "delayGainCompleted"}));
  EXPECT_EQ(engineCalls("brel_design_delay_gain").size(), 1U);
}

TEST_F(FilterDesignHandlerTest, AFollowUpStepRefusedBesideARunningOneReachesThePage) {
  tamsel::test::holdDesign(Technology::Kestro, 4);
  RecordingHandler handler;
  // The hold gate keeps the engine's phase correction running, so any step launched next meets a
  // running job.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->startPhaseCorrection();
  ASSERT_TRUE(handler.waitFor("phaseCorrectionStarted"));
  handler.clear();
  // The launcher gives up after waiting for the held step; the relay catches it.
  emit design->phaseCorrectionCompleted();
  // The refusal reaches the page as handleFilterDesignError with PriorJobStillRunning and
  // targetSaved false. No target is stored on this path, and no delay-and-gain call reaches the
  // engine.
  EXPECT_EQ(handler.names(),
            (std::vector<std::string>{"phaseCorrectionCompleted", "proceedAutomatically",
                                      "handleFilterDesignError"}));
  EXPECT_EQ(handler.entries().back().args,
            (std::vector<int>{FilterDesignError::PriorJobStillRunning, false}));
  EXPECT_TRUE(engineCalls("brel_design_delay_gain").empty());
}

// Covers three starting points in turn: an existing engine design needs only preparationFinished,
// a suspended design is resumed without creating a new one, and a suspended design whose blob is
// stale fails with NotReadyError.
TEST_F(FilterDesignHandlerTest, PreparationKeepsResumesOrCreatesTheDesign) {
  {
    SCOPED_TRACE("an engine design exists");
    tamsel::test::holdDesign(Technology::Kestro, 4);
    RecordingHandler handler;
    brel_test_clear_calls();
    EXPECT_EQ(preparationOf(handler), std::vector<std::string>{"preparationFinished"});
    EXPECT_TRUE(handler.entries()[0].onGuiThread);
    EXPECT_TRUE(engineCalls("brel_design_create").empty());
  }
  {
    SCOPED_TRACE("a suspended design");
    tamsel::test::holdDesign(Technology::Kestro, 4);
    // Serialising first leaves a blob behind, which the resume in this scope then uses.
    design->serialisedData();
    tamsel::test::walkDesign(10004);
    RecordingHandler handler;
    brel_test_clear_calls();
    EXPECT_EQ(preparationOf(handler),
              (std::vector<std::string>{"designResumed", "preparationFinished"}));
    EXPECT_FALSE(design->isSuspended());
    EXPECT_EQ(engineCalls("brel_design_resume").size(), 1U);
    EXPECT_TRUE(engineCalls("brel_design_create").empty());
  }
  {
    SCOPED_TRACE("a suspended design without a usable blob");
    design->destroy();
    // A fresh design held at the same state as the resumed one, but its blob is marked stale
    // below.
    tamsel::test::holdDesign(Technology::Kestro, 10004);
    staleBlob();
    RecordingHandler handler;
    EXPECT_EQ(preparationOf(handler), std::vector<std::string>{"handleFilterDesignError"});
    EXPECT_EQ(handler.entries()[0].args, (std::vector<int>{BrelResult::NotReadyError, false}));
  }
}

// Each selected correction must create a design of the technology in its row: Kestro and BC_Full
// give 0, Veltra gives 1. Creation must also clear the calculated settings and the multi-speaker
// flag that are seeded here.
TEST_F(FilterDesignHandlerTest, PreparationCreatesADesignOfTheSelectedTechnology) {
  const struct {
    Correction::Type correction;
    int technology;
  } cases[] = {{Correction::Kestro, 0}, {Correction::BC_Full, 0}, {Correction::Veltra, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.correction);
    design->destroy();
    tamsel::test::holdMeasurement();
    session->setSelectedCorrection(c.correction, true);
    // Seeded so the test can see the creation clear them.
    SessionTestAccess::calculatedSettings(*session)[0] = GroupInfo();
    session->setVeltraCalculated(true);
    RecordingHandler handler;
    brel_test_clear_calls();
    EXPECT_EQ(preparationOf(handler),
              (std::vector<std::string>{"designCreationStarting", "continueDesign",
                                        "preparationFinished"}));
    for (const auto &call : handler.entries())
      EXPECT_TRUE(call.onGuiThread);
    const auto created = engineCalls("brel_design_create");
    ASSERT_EQ(created.size(), 1U);
    // The engine creation runs off the GUI thread, while every callback above was checked to run
    // on it.
    EXPECT_NE(created[0].thread, guiThread);
    EXPECT_EQ(design->technology(), c.technology);
    EXPECT_TRUE(SessionTestAccess::calculatedSettings(*session).empty());
    EXPECT_FALSE(session->isVeltraCalculated());
  }
}

// Preparation finalizes an open measurement only when the session has one. In both cases the
// snapshot flag, switched off here, must be on again afterwards.
TEST_F(FilterDesignHandlerTest, AnOpenMeasurementIsFinalizedFirstWhenTheSessionHasOne) {
  for (const bool measured : {false, true}) {
    SCOPED_TRACE(measured);
    design->destroy();
    tamsel::test::holdMeasurement();
    // Reopens the measurement so that finalizing is actually needed in each round.
    brel::Measurement::instance()->resumeIfFinalized();
    ASSERT_FALSE(brel::Measurement::instance()->isFinalized());
    // Only this emit gives the session a measurement. The false round proves no finalize happens
    // without one.
    if (measured)
      emit brel::Measurement::instance()->measurementCompletedOk(0);
    ASSERT_EQ(session->hasMeasurement(), measured);
    session->setCanSaveSnapshot(false);
    RecordingHandler handler;
    brel_test_clear_calls();
    EXPECT_EQ(preparationOf(handler),
              (std::vector<std::string>{"designCreationStarting", "continueDesign",
                                        "preparationFinished"}));
    const auto finalized = engineCalls("brel_measure_finalize");
    ASSERT_EQ(finalized.size(), measured ? 1U : 0U);
    if (measured) {
      EXPECT_NE(finalized[0].thread, guiThread);
    }
    EXPECT_EQ(brel::Measurement::instance()->isFinalized(), measured);
    // Each round clears the measured positions, so the false round after it starts without a
    // measurement.
    EXPECT_TRUE(session->canSaveSnapshot());
    session->clearMeasuredPositions();
  }
}

// A forced VersionError on the one creation call must stop preparation at designCreationFailed. It
// must also show exactly one dialogue through the installed controller, and leave the design
// uninitialised.
TEST_F(FilterDesignHandlerTest, AFailedCreationShowsTheDialogueAndClearsTheResults) {
  auto *controller = new RecordingController;
  setAppControlBase(controller);
  tamsel::test::holdMeasurement();
  design->destroy();
  // The final 1 limits the forced result to one call, so later tests are not affected.
  brel_test_force_result("brel_design_create", BrelResult::VersionError, 1);
  RecordingHandler handler;
  EXPECT_EQ(preparationOf(handler),
            (std::vector<std::string>{"designCreationStarting", "designCreationFailed"}));
  EXPECT_EQ(handler.entries()[1].args, std::vector<int>{BrelResult::VersionError});
  const auto shown = controller->shownNotifications();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].id, MessageId::Fd_init_error);
  // Pins the numeric value of the message id as well as its name.
  EXPECT_EQ(int(shown[0].id), 140);
  EXPECT_EQ(shown[0].parameters,
            (QVariantMap{{QStringLiteral("errorcode"), int(BrelResult::VersionError)}}));
  EXPECT_EQ(shown[0].modality, AppControllerBase::Dialogue);
  EXPECT_EQ(shown[0].value, BrelResult::VersionError);
  EXPECT_EQ(shown[0].buttons.size(), 0U);
  EXPECT_FALSE(design->isInitialised());
}

// A 300 ms delay on creation makes the second prepare arrive while the first is still running. The
// expected single engine call and single callback sequence show that the second prepare was
// dropped.
TEST_F(FilterDesignHandlerTest, ASecondPreparationWhileOneRunsDoesNothing) {
  tamsel::test::holdMeasurement();
  design->destroy();
  brel_test_set_delay("brel_design_create", 300);
  RecordingHandler handler;
  handler.prepare();
  handler.prepare();
  ASSERT_TRUE(handler.waitFor("preparationFinished"));
  // Gives a wrongly started second preparation time to finish its delayed creation and show up
  // before the counts are checked.
  QTest::qWait(400);
  brel_test_set_delay("brel_design_create", 0);
  EXPECT_EQ(engineCalls("brel_design_create").size(), 1U);
  EXPECT_EQ(handler.names(), (std::vector<std::string>{"designCreationStarting", "continueDesign",
                                                       "preparationFinished"}));
  // Once it has ended, the next one runs again.
  handler.clear();
  // The design now exists, so the next preparation only reports preparationFinished. That also
  // shows the running flag was cleared.
  EXPECT_EQ(preparationOf(handler), std::vector<std::string>{"preparationFinished"});
}

// The handler is destroyed while its delayed creation is still running. The test passes when the
// run ends with the design initialised and nothing reaches the destroyed handler.
TEST_F(FilterDesignHandlerTest, AHandlerGoneBeforeThePreparationEndsHearsNothing) {
  tamsel::test::holdMeasurement();
  design->destroy();
  brel_test_set_delay("brel_design_create", 200);
  auto handler = std::make_unique<RecordingHandler>();
  handler->prepare();
  handler.reset();
  // The extra 100 ms after initialisation is when a completion aimed at the dead handler would
  // land.
  ASSERT_TRUE(QTest::qWaitFor([] { return FilterDesign::instance()->isInitialised(); }, 10000));
  QTest::qWait(100);
  brel_test_set_delay("brel_design_create", 0);
}

// Whether the continuation runs preprocessing depends on the technology and the held state in each
// row. A Veltra design reports it as a multi-speaker operation, a Kestro design as
// preprocessCompleted.
TEST_F(FilterDesignHandlerTest, ContinuingPreprocessesWhereTheTechnologyNeedsIt) {
  const struct {
    Technology::Type technology;
    int state;
    bool preprocesses;
  } cases[] = {{Technology::Kestro, 2, true},
               {Technology::Kestro, 4, false},
               {Technology::Veltra, 200, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.state);
    design->destroy();
    tamsel::test::holdDesign(c.technology, c.state);
    RecordingHandler handler;
    brel_test_clear_calls();
    // The qualified call skips the recording override, so the base continuation runs whatever
    // continueForReal says.
    handler.FilterDesignHandler::continueDesign();
    if (c.preprocesses) {
      ASSERT_TRUE(handler.waitFor(c.technology == Technology::Veltra ? "veltraOperationCompleted"
                                                                     : "preprocessCompleted"));
    } else {
      QTest::qWait(50);
    }
    // The 50 ms wait in the non-preprocessing row gives a wrong preprocess call time to appear.
    EXPECT_EQ(engineCalls("brel_design_preprocess").size(), c.preprocesses ? 1U : 0U);
  }
}

// Starting a step through the handler first asks the page. A refusal means neither phase nor power
// correction reaches the engine, and failures go to the step's own error callback.
TEST_F(FilterDesignHandlerTest, StartingAStandardStepRespectsThePageAndRoutesFailures) {
  // The page holds the chain: nothing starts.
  tamsel::test::holdDesign(Technology::Kestro, 4);
  RecordingHandler handler;
  handler.proceed = false;
  brel_test_clear_calls();
  // Both starts are asked and refused, and the 50 ms wait lets a wrongly launched call reach the
  // engine before the check.
  handler.startPhaseCorrection();
  handler.startKestroPowerCorrection(brel::EngineDefaults);
  QTest::qWait(50);
  EXPECT_TRUE(engineCalls("brel_design_phasecorr").empty());
  EXPECT_TRUE(engineCalls("brel_design_powercorr").empty());

  handler.proceed = true;
  handler.startPhaseCorrection();
  // Delay and gain follow by themselves.
  ASSERT_TRUE(handler.waitFor("delayGainCompleted"));
  EXPECT_EQ(engineCalls("brel_design_phasecorr").size(), 1U);

  // A suspended design without a blob: the engine code goes to the step's callback.
  design->destroy();
  // A design at this held state with a stale blob makes the engine answer NotReadyError. The
  // answer arrives synchronously, in designCompletedWithErrors.
  tamsel::test::holdDesign(Technology::Kestro, 10008);
  staleBlob();
  handler.clear();
  handler.startKestroPowerCorrection(brel::EngineDefaults);
  EXPECT_EQ(handler.names(),
            (std::vector<std::string>{"proceedAutomatically", "designCompletedWithErrors"}));
  EXPECT_EQ(handler.entries().back().args, std::vector<int>{BrelResult::NotReadyError});

  // No design at all: power correction is not even tried.
  design->destroy();
  handler.clear();
  // With the design destroyed, only the page question is recorded. There is no engine call and no
  // error callback.
  handler.startKestroPowerCorrection(brel::EngineDefaults);
  EXPECT_EQ(handler.names(), std::vector<std::string>{"proceedAutomatically"});
}

// When a step is refused because another is running and the target is in control-point mode, the
// handler saves the "all" group's target under the page's curve name first. It then reports the
// refusal with targetSaved true.
TEST_F(FilterDesignHandlerTest, AStepRefusedBesideARunningOneStoresTheTarget) {
  tamsel::test::holdDesign(Technology::Kestro, 8);
  // Group -1 is the "all" group that supplies the target saved here. The test erases it at the
  // end.
  GroupInfo &all = SessionTestAccess::groups(*session)[-1];
  all.targetDesignMode = TargetDesignMode::Controlpoints;
  all.target.frequencies = {100.0f, 1000.0f};
  all.target.gains = {2.0f, -1.0f};
  RecordingHandler handler;
  handler.curveName = QStringLiteral("Kept");
  // The hold gate keeps power correction running, so the phase correction started next meets a
  // running job.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->startKestroPowerCorrection(brel::EngineDefaults);
  ASSERT_TRUE(handler.waitFor("designStarted"));
  handler.clear();

  handler.startPhaseCorrection();
  EXPECT_EQ(handler.names(), (std::vector<std::string>{"proceedAutomatically", "targetCurveName",
                                                       "handleFilterDesignError"}));
  EXPECT_EQ(handler.entries().back().args,
            (std::vector<int>{FilterDesignError::PriorJobStillRunning, true}));
  brel::BreakPoints stored;
  stored.frequencies.clear();
  // The saved file is named after curveName with "__AVR" appended, and must read back the exact
  // frequencies and gains set above.
  ASSERT_TRUE(targetCurveIO::ReadFromFile(
      targetCurveIO::TargetFilePath(QStringLiteral("Kept__AVR")), stored));
  EXPECT_EQ(stored.frequencies, all.target.frequencies);
  EXPECT_EQ(stored.gains, all.target.gains);
  SessionTestAccess::groups(*session).erase(-1);
}

// A second store under the same name does not overwrite the first; it writes a "(2)" copy.
// storeTargetCurve returns true when a file was written and false when the name cannot become a
// file.
TEST_F(FilterDesignHandlerTest, StoringTheTargetReportsWhetherAFileWasWritten) {
  RecordingHandler handler;
  // The listing below is in name order, and '(' sorts before '.', which puts the "(2)" copy first.
  EXPECT_TRUE(handler.storeTargetCurve());
  EXPECT_TRUE(handler.storeTargetCurve());
  EXPECT_EQ(targetsDir().entryList(QDir::Files),
            (QStringList{QStringLiteral("Stored__AVR(2).targetcurve"),
                         QStringLiteral("Stored__AVR.targetcurve")}));
  // A name no file system takes.
  handler.curveName = QString(300, QLatin1Char('n'));
  // A 300-character name is longer than file systems accept, so nothing is written.
  EXPECT_FALSE(handler.storeTargetCurve());
}

TEST_F(FilterDesignHandlerTest, ShelvesBecomeTargetPointsAtTheDesignRate) {
  tamsel::test::holdDesign(Technology::Kestro, 4);
  RecordingHandler handler;
  const brel::BreakPoints points = handler.convertShelvesToPoints(3.0, -2.0);
  const brel::BreakPoints expected =
      design->shelvesToTarget(3.0f, -2.0f, static_cast<int32_t>(design->designSampleRate()));
  // The handler must give exactly what the design's own conversion gives at the design's sample
  // rate, 32 points for these two shelf gains.
  EXPECT_EQ(points.frequencies.size(), 32U);
  EXPECT_EQ(points.frequencies, expected.frequencies);
  EXPECT_EQ(points.gains, expected.gains);
}

} // namespace

namespace {

using Names = std::vector<std::string>;
using Args = std::vector<int>;
using Calc = FilterDesignCalculation;

// Six speakers on inputs 0-5, each in a group of its own numbered like it,
// over a multi-speaker design.
class VeltraWalk : public FilterDesignHandlerTest {
protected:
  // Maps input i to group i for inputs 0 to 5, selects the multi-speaker correction and starts
  // with no current channel. The walk therefore begins at input 0.
  void SetUp() override {
    FilterDesignHandlerTest::SetUp();
    SessionTestAccess::channelToGroup(*session) = {0, 1, 2, 3, 4, 5};
    session->setSelectedCorrection(Correction::Veltra, true);
    session->setCurrentVeltraChannel(-1);
  }
  void TearDown() override {
    session->setCurrentVeltraChannel(-1);
    FilterDesignHandlerTest::TearDown();
  }

  // A walk that runs to its end; false when it failed or hung.
  static bool walked(RecordingHandler &handler) {
    // createFilter starts the walk. The wait ends on either its completion or a relayed failure,
    // and only completion counts as walked.
    handler.createFilter();
    return QTest::qWaitFor(
               [&] {
                 return handler.has("veltraCalculationCompleted") ||
                        handler.has("veltraOperationCompletedWithErrors");
               },
               30000) &&
           handler.has("veltraCalculationCompleted");
  }
  // Waits up to 20 s until the newest entry is the end of the given operation. Entries that come
  // later would make it wait again.
  static bool lastHeardIsTheEndOf(RecordingHandler &handler, Calc::Type operation) {
    return QTest::qWaitFor(
        [&] {
          const auto calls = handler.entries();
          return !calls.empty() && calls.back().name == "veltraOperationCompleted" &&
                 calls.back().args == Args{operation};
        },
        20000);
  }
  // Every channel built and up to date.
  void allWalked() {
    // aligned prepares the design and then one full walk runs, so each channel starts built and
    // current.
    aligned();
    RecordingHandler handler;
    ASSERT_TRUE(walked(handler));
  }

  // The per-channel calculated records. Erasing one leaves its channel out of date for the next
  // walk.
  std::map<int, GroupInfo> &records() { return SessionTestAccess::calculatedSettings(*session); }
  // The session's calculation status for inputs 0 to 5, in input order. After a full walk the
  // tests expect a 2 for every input.
  std::vector<int> statuses() {
    std::vector<int> result;
    for (int input = 0; input < 6; ++input)
      result.push_back(session->getVeltraChannelCalculationStatus(input));
    return result;
  }

  // The engine's channel steps in order.
  static Names channelSteps() {
    return designSteps({"vmx_create", "vmx_calc", "powercorr", "vmx_next", "vmx_delete", "align"});
  }
  // What the page heard of the walk: "start 10 @2" is operation 10 starting
  // while the session works on channel 2; "error 2 11 5" the relayed failure.
  static Names walkHeard(RecordingHandler &handler) {
    // Only the walk's own callbacks and design errors are kept. Calls such as proceedAutomatically
    // or targetCurveName are skipped.
    Names heard;
    for (const HandlerCall &call : handler.entries()) {
      // The channel comes from the snapshot taken when the callback ran, not from the session now.
      const std::string at = " @" + std::to_string(call.veltraChannel);
      if (call.name == "veltraCalculationStarting")
        heard.push_back("starting");
      else if (call.name == "veltraCalculationCompleted")
        heard.push_back("done");
      else if (call.name == "veltraOperationStarted")
        heard.push_back("start " + std::to_string(call.args[0]) + at);
      else if (call.name == "veltraOperationCompleted")
        heard.push_back("end " + std::to_string(call.args[0]) + at);
      else if (call.name == "veltraOperationCompletedWithErrors")
        heard.push_back("error " + std::to_string(call.args[0]) + " " +
                        std::to_string(call.args[1]) + " " + std::to_string(call.args[2]));
      else if (call.name == "handleFilterDesignError")
        heard.push_back("design error " + std::to_string(call.args[0]));
    }
    return heard;
  }
  // One channel built from nothing: created, calculated, power corrected.
  static Names built(int channel) {
    Names heard;
    // For example, built(2) gives "start 10 @2", "end 10 @2", "start 11 @2", "end 11 @2", "start
    // 12 @2", "end 12 @2".
    for (const int operation : {10, 11, 12}) {
      const std::string at = " " + std::to_string(operation) + " @" + std::to_string(channel);
      heard.push_back("start" + at);
      heard.push_back("end" + at);
    }
    return heard;
  }
  // Joins the parts in the given order, so an expected sequence can be written from its pieces.
  static Names joined(std::initializer_list<Names> parts) {
    Names all;
    for (const Names &part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

// The engine calls for one channel built from nothing; a full walk of six channels makes six
// copies of them.
const Names buildSteps{"vmx_create", "vmx_calc", "powercorr", "vmx_next"};

} // namespace

// A preprocessed design is first aligned outside any channel, with operations 8 and 9 at channel
// -1. A walk then builds channels 0 to 5 in order, sets all statuses and flags, and leaves no
// current channel.
TEST_F(VeltraWalk, APreprocessedDesignIsAlignedThenEveryChannelBuiltInOrder) {
  create(Technology::Veltra);
  RecordingHandler handler;
  handler.continueForReal = true;
  brel_test_clear_calls();
  // continueForReal makes this call run the base continuation, which starts the alignment.
  handler.continueDesign();
  ASSERT_TRUE(lastHeardIsTheEndOf(handler, Calc::Veltra_Alignment));
  EXPECT_EQ(walkHeard(handler), (Names{"start 8 @-1", "end 8 @-1", "start 9 @-1", "end 9 @-1"}));

  // A negative channel left from before starts the walk at the first one.
  session->setCurrentVeltraChannel(-4);
  handler.clear();
  brel_test_clear_calls();
  ASSERT_TRUE(walked(handler));
  EXPECT_EQ(
      walkHeard(handler),
      joined({{"starting"}, built(0), built(1), built(2), built(3), built(4), built(5), {"done"}}));
  EXPECT_EQ(channelSteps(),
            joined({buildSteps, buildSteps, buildSteps, buildSteps, buildSteps, buildSteps}));
  EXPECT_EQ(statuses(), std::vector<int>(6, 2));
  for (int input = 0; input < 6; ++input)
    EXPECT_TRUE(design->veltraChannelExists(input)) << input;
  EXPECT_EQ(session->getCurrentVeltraChannel(), -1);
  EXPECT_TRUE(session->isVeltraCalculated());
  EXPECT_TRUE(design->isVeltraCalculated());
  for (const auto &call : handler.entries())
    EXPECT_TRUE(call.onGuiThread) << call.name;
}

// The cases run in order on the same session: each case leaves its channels for the next one.
// After a full walk, only channels whose inputs changed are redone.
TEST_F(VeltraWalk, AFinishedWalkRedoesOnlyWhatIsOutOfDate) {
  // Every channel is built and current before the first case.
  allWalked();
  // Each case starts where the one before left the channels.
  const struct {
    const char *what;
    std::function<void()> change;
    int currentChannel;
    Names heard;
    Names steps;
    std::vector<int> statusesAfter;
  } cases[] = {
      {"everything up to date", [] {}, -1, {"starting", "done"}, {}, {2, 2, 2, 2, 2, 2}},
      {"an outdated target is only power corrected",
       [&] { group(4).target.highLimitHz = 18000.0F; },
       -1,
       {"starting", "start 12 @4", "end 12 @4", "done"},
       {"powercorr", "vmx_next"},
       {2, 2, 2, 2, 2, 2}},
      {"a channel built on old settings is deleted, then built again",
       [&] { group(2).veltraSettings[2][VeltraParameter::FSiso] = 120.0; },
       -1,
       joined({{"starting", "start 14 @2", "end 14 @2"}, built(2), {"done"}}),
       joined({{"vmx_delete", "vmx_next"}, buildSteps}),
       {2, 2, 2, 2, 2, 2}},
      {"a resumed walk starts at the session's channel",
       [&] {
         // Erasing channel 1's record while resuming after channel 3 means the walk never looks
         // back at 1. Its status stays 0 until the next walk from the start deletes and rebuilds
         // it.
         records().erase(1);
         group(5).target.highLimitHz = 18000.0F;
       },
       3,
       {"starting", "start 12 @5", "end 12 @5", "done"},
       {"powercorr", "vmx_next"},
       {2, 0, 2, 2, 2, 2}},
      {"the next walk from the start takes the channel left behind",
       [] {},
       -1,
       joined({{"starting", "start 14 @1", "end 14 @1"}, built(1), {"done"}}),
       joined({{"vmx_delete", "vmx_next"}, buildSteps}),
       {2, 2, 2, 2, 2, 2}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    session->setCurrentVeltraChannel(c.currentChannel);
    // Cleared every round so that each walk runs, even the one where everything is current.
    session->setVeltraCalculated(false);
    RecordingHandler handler;
    brel_test_clear_calls();
    ASSERT_TRUE(walked(handler));
    EXPECT_EQ(walkHeard(handler), c.heard);
    EXPECT_EQ(channelSteps(), c.steps);
    EXPECT_EQ(statuses(), c.statusesAfter);
    EXPECT_EQ(session->getCurrentVeltraChannel(), -1);
    EXPECT_TRUE(session->isVeltraCalculated());
  }
  // Engine calls are cleared before each walk, so only the last case's calls remain: the single
  // delete of input 1.
  const auto deleted = engineCalls("brel_design_vmx_delete");
  ASSERT_EQ(deleted.size(), 1U);
  EXPECT_EQ(deleted[0].arguments, json({{"input", 1}}));
}

// In each case channel 2 needs work but its first step cannot start. The walk must end at once
// with an error for channel 2 and operation 11, drop the calculated flag and the current channel,
// start no step, and leave channel 1's result in place.
TEST_F(VeltraWalk, AStepThatCannotStartEndsTheWalkNamingItsChannel) {
  const struct {
    const char *what;
    // Leaves channel 2 out of date with the walk resumed after channel 1.
    std::function<void()> arrange;
    // The code the relayed error must carry as its third number.
    int code;
  } cases[] = {
      {"a step of another kind still runs",
       [&] {
         group(2).target.highLimitHz = 18000.0F;
         // The hold gate keeps the deletion of channel 5 running, so the walk's step for channel 2
         // meets a running job of another kind.
         ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
         design->deleteChannelVeltra(5);
         ASSERT_TRUE(QTest::qWaitFor(
             [&] { return session->getFdCalculation() == Calc::Veltra_DeleteChannel; }, 5000));
       },
       FilterDesignError::PriorJobStillRunning},
      {"the engine cannot say whether the channel exists",
       [&] {
         // With its record gone, channel 2 needs a check of whether the channel exists. That check
         // runs through brel_design_details, which is forced to time out once.
         records().erase(2);
         brel_test_force_result("brel_design_details", BrelResult::Timeout, 1);
       },
       BrelResult::Timeout},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A full walk in each case, because the round before destroyed the design.
    allWalked();
    c.arrange();
    // Where a walk stands after channel 1 has just been finished.
    session->setCurrentVeltraChannel(1);
    session->setVeltraCalculated(true);
    RecordingHandler handler;
    brel_test_clear_calls();
    // No wait follows: the expected names are checked as soon as createFilter returns.
    handler.createFilter();
    // It has ended before the call returns: no hang.
    EXPECT_EQ(walkHeard(handler), (Names{"starting", "error 2 11 " + std::to_string(c.code)}));
    EXPECT_FALSE(session->isVeltraCalculated());
    EXPECT_EQ(session->getCurrentVeltraChannel(), -1);
    EXPECT_TRUE(engineCalls("brel_design_powercorr").empty());
    EXPECT_TRUE(engineCalls("brel_design_vmx_create").empty());
    // The channel finished before keeps its result.
    EXPECT_EQ(session->getVeltraChannelCalculationStatus(1), 2);
    // The gate is lifted and the held step released. Once no calculation is running, the design is
    // destroyed, so the next case starts from a clean design.
    ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
    brel_test_release_step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->getFdCalculation() == Calc::None; }, 5000));
    QTest::qWait(50);
    design->destroy();
  }
}

// When the engine fails a channel's calculation, the walk deletes that channel, ends the walk
// uncalculated and moves on to no other channel. A fresh walk afterwards builds every channel.
TEST_F(VeltraWalk, AChannelTheEngineFailsIsClearedAwayAndNotRetried) {
  aligned();
  // The script makes the engine's vmx_calc fail with code 3, which shows up as "error 0 11 3".
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"vmx_calc": 3}})"), BREL_SUCCESS);
  RecordingHandler handler;
  brel_test_clear_calls();
  handler.createFilter();
  // The 200 ms wait after the deletion ends gives a wrong retry time to appear in the lists below.
  ASSERT_TRUE(lastHeardIsTheEndOf(handler, Calc::Veltra_DeleteChannel));
  QTest::qWait(200);
  EXPECT_EQ(walkHeard(handler), (Names{"starting", "start 10 @0", "end 10 @0", "start 11 @0",
                                       "error 0 11 3", "start 14 @0", "end 14 @0"}));
  // Only channel 0 was touched: created, calculation attempted, then deleted. No further channel
  // was tried.
  EXPECT_EQ(channelSteps(), (Names{"vmx_create", "vmx_calc", "vmx_delete", "vmx_next"}));
  EXPECT_EQ(session->getCurrentVeltraChannel(), -1);
  EXPECT_FALSE(session->isVeltraCalculated());
  EXPECT_FALSE(design->veltraChannelExists(0));

  // Calculating again starts over and now succeeds.
  handler.clear();
  // Starting over succeeds: after the failed walk, a fresh walk builds all six channels.
  ASSERT_TRUE(walked(handler));
  EXPECT_EQ(statuses(), std::vector<int>(6, 2));
}

// Emitting the end of preprocessing by hand, while a held channel creation runs, makes the
// alignment launch meet a running job. The refusal reaches the page as a design error without a
// target store, and no alignment reaches the engine.
TEST_F(VeltraWalk, AnAlignmentRefusedBesideARunningStepReachesThePage) {
  aligned();
  RecordingHandler handler;
  // The hold gate keeps the channel 0 creation running through the hand-made emit below.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  design->createVeltraChannel(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return handler.has("veltraOperationStarted"); }, 5000));
  handler.clear();
  brel_test_clear_calls();
  // The launcher gives up after waiting for the held step; the relay catches it.
  emit design->veltraOperationCompleted(Calc::Veltra_Preprocess);
  // The "@0" shows the session's current channel was 0 when the end of preprocessing was relayed.
  EXPECT_EQ(walkHeard(handler),
            (Names{"end 8 @0",
                   "design error " + std::to_string(FilterDesignError::PriorJobStillRunning)}));
  EXPECT_EQ(handler.entries().back().args, (Args{FilterDesignError::PriorJobStillRunning, false}));
  EXPECT_TRUE(engineCalls("brel_design_align").empty());
}
