// The record a project keeps beside the design blob: its stream form in every
// stored version, the state it reports, and the silent replay that brings a
// loaded design back to the saved state.
#include "DesignTestSupport.h"
#include "SessionAccess.h"
#include "StepSignals.h"
#include "util/AsyncTasks.h"

#include <QBuffer>
#include <QDataStream>

#include <future>
#include <set>
#include <tuple>

using namespace design_testing;
using brel::FilterDesignTestAccess;
using SavedData = brel::FilterDesign::SavedData;

namespace {

// Serialises through the record's own writer; QDataStream writes big-endian by default, which is
// why the expected hex strings below read in field order.
QByteArray written(const SavedData &data) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  data.write(stream);
  return bytes;
}

// A framed record of the stored version whose body the writer fills.
QByteArray framed(int version, const std::function<void(QDataStream &)> &body) {
  // The leading and trailing constants match the markers at both ends of the writer's output in
  // the hex tests, so a hand-built body reads like a stored record of the given version.
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << quint32(0x12345678) << qint32(version);
  body(stream);
  stream << quint32(0x9ABCDEF0);
  return bytes;
}

// Reads into a record the caller supplies, so a test can see which fields a read leaves alone; the
// checks require the read to succeed and to use up every framed byte.
SavedData readBack(const QByteArray &bytes, SavedData into) {
  QDataStream stream(bytes);
  into.read(stream);
  EXPECT_EQ(stream.status(), QDataStream::Ok);
  EXPECT_TRUE(stream.atEnd());
  return into;
}

// designState, bassControlSeed, bassControlCorrection, impulseTimeOrigin,
// bassControlRequest, technology, phaseCorrFull.
using Fields = std::tuple<int32_t, int64_t, int32_t, int32_t, int32_t, int32_t, bool>;

// Packs the seven compared fields into one tuple, so a whole record is checked with a single
// EXPECT_EQ and a mismatch prints every field.
Fields fields(const SavedData &d) {
  return {d.designState,        d.bassControlSeed, d.bassControlCorrection, d.impulseTimeOrigin,
          d.bassControlRequest, d.technology,      d.phaseCorrFull};
}

// The inverse of fields: std::tie assigns the tuple back member by member, in the same order.
SavedData withFields(const Fields &f) {
  SavedData d;
  std::tie(d.designState, d.bassControlSeed, d.bassControlCorrection, d.impulseTimeOrigin,
           d.bassControlRequest, d.technology, d.phaseCorrFull) = f;
  return d;
}

// Only state and technology are set; the fresh-design hex shows that the remaining defaults are
// written as zeros.
SavedData record(int32_t state, int32_t technology = Technology::Kestro) {
  SavedData data;
  data.designState = state;
  data.technology = technology;
  return data;
}

class SavedDesign : public StepsTest {
protected:
  // The base setup runs first so that session and design exist before connecting; with listening
  // as the context object, both lambdas disconnect when the fixture is destroyed.
  void SetUp() override {
    StepsTest::SetUp();
    QObject::connect(session, &SessionInfoBase::recalculatingChanged, &listening,
                     [this] { flags.push_back(session->isRecalculatingForLoad()); });
    // What the session showed whenever a silent step ended.
    QObject::connect(design, &brel::FilterDesign::operationFinished, &listening,
                     [this] { flagsAtSteps.push_back(session->isRecalculatingForLoad()); });
  }

  // The design steps the engine was asked for, in order.
  std::vector<std::string> steps() {
    // Only these entry points count as design steps, so other engine calls recorded in between
    // never enter the expected lists.
    static const std::set<std::string> stepNames = {
        "brel_design_preprocess", "brel_design_phasecorr",     "brel_design_delay_gain",
        "brel_design_powercorr",  "brel_design_bm_initialize", "brel_design_bm_optimize",
        "brel_design_align"};
    std::vector<std::string> names;
    for (const EngineCall &call : engineCalls()) {
      if (stepNames.count(call.function) != 0)
        names.push_back(call.function);
    }
    return names;
  }
  // Starts recording the engine's calls afresh.
  static void clearCalls() { brel_test_clear_calls(); }

  // Context object for the fixture's connections; its lifetime bounds theirs.
  QObject listening;
  // The load flag sampled at each recalculating change; a replay that raises and then lowers the
  // flag leaves exactly {true, false}.
  std::vector<bool> flags;
  // The load flag sampled at each operationFinished, which shows whether a step ended while the
  // load was still shown.
  std::vector<bool> flagsAtSteps;
};

} // namespace

// ---- Stream form --------------------------------------------------------------------------------

TEST_F(SavedDesign, AFreshDesignsRecordWritesStateTwoAndZeroesInTheFrame) {
  // A design that has just been created reports state 2 before any step or restore.
  const SavedData fresh = design->savedData();
  EXPECT_EQ(fresh.designState, 2);
  // The layout is: start marker, version 5, a zero count word, the state, a zero byte, the 64-bit
  // seed, four 32-bit fields, the phase byte, and the end marker.
  EXPECT_EQ(written(fresh).toHex(), QByteArray("12345678"
                                               "00000005"
                                               "00000000"
                                               "00000002"
                                               "00"
                                               "0000000000000000"
                                               "00000000"
                                               "00000000"
                                               "00000000"
                                               "00000000"
                                               "00"
                                               "9abcdef0"));
}

TEST(SavedDataRecord, WritesEveryFieldInItsPlaceAndReadsItBack) {
  // Every field gets a distinct value, so a field written out of place shows up in the hex, and
  // the -5 checks that the sign is kept.
  const SavedData data = withFields({12, 0x0102030405060708, 3, -5, 7, Technology::Veltra, true});
  const QByteArray bytes = written(data);
  // -5 appears in two's complement as fffffffb, Veltra is written as 00000001, and the byte after
  // the state stays 00 even though no field was set for it.
  EXPECT_EQ(bytes.toHex(), QByteArray("12345678"
                                      "00000005"
                                      "00000000"
                                      "0000000c"
                                      "00"
                                      "0102030405060708"
                                      "00000003"
                                      "fffffffb"
                                      "00000007"
                                      "00000001"
                                      "01"
                                      "9abcdef0"));
  EXPECT_EQ(fields(readBack(bytes, SavedData())), fields(data));
}

TEST(SavedDataRecord, EachStoredVersionReadsItsOwnFieldsAndKeepsTheRest) {
  // The record read into already holds these; fields a version lacks keep them.
  const SavedData before = withFields({99, 99, 99, 99, 99, Technology::Veltra, true});
  // Each version's body is a zero target count followed by version 1's state, a flag byte, the
  // seed and the correction; each later version appends one field, ending with version 5's phase
  // flag.
  const auto body = [](int version) {
    return [version](QDataStream &s) {
      s << qint32(0);
      if (version >= 1)
        s << qint32(8) << true << qint64(1234) << qint32(3);
      if (version >= 2)
        s << qint32(-4);
      if (version >= 3)
        s << qint32(2);
      if (version >= 4)
        s << qint32(Technology::Veltra);
      if (version >= 5)
        s << false;
    };
  };
  // Missing fields keep 99 and phaseCorrFull stays true until version 5 supplies false, but
  // technology reads as Kestro below version 4 even though before holds Veltra.
  const struct {
    int version;
    Fields expected;
  } cases[] = {
      {0, {99, 99, 99, 99, 99, Technology::Kestro, true}},
      {1, {8, 1234, 3, 99, 99, Technology::Kestro, true}},
      {2, {8, 1234, 3, -4, 99, Technology::Kestro, true}},
      {3, {8, 1234, 3, -4, 2, Technology::Kestro, true}},
      {4, {8, 1234, 3, -4, 2, Technology::Veltra, true}},
      {5, {8, 1234, 3, -4, 2, Technology::Veltra, false}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(fields(readBack(framed(c.version, body(c.version)), before)), c.expected);
  }
}

TEST(SavedDataRecord, AnOldTargetListIsReadThroughAndDropped) {
  // Two target entries, one with empty lists, so the reader has to step over entries of varying
  // length to reach the fields that follow.
  const brel::BreakPoints first{20.0F, 20000.0F, {100.0F, 1000.0F}, {1.0F, -1.0F}};
  const brel::BreakPoints second{30.0F, 15000.0F, {}, {}};
  const QByteArray bytes = framed(5, [&](QDataStream &s) {
    s << qint32(2) << first << second;
    s << qint32(10) << false << qint64(5) << qint32(1) << qint32(6) << qint32(3)
      << qint32(Technology::Kestro) << true;
  });
  // The targets appear in no compared field, yet readBack's atEnd check proves that they were
  // consumed.
  EXPECT_EQ(fields(readBack(bytes, SavedData())), Fields(10, 5, 1, 6, 3, Technology::Kestro, true));
}

TEST(SavedDataRecord, ATargetCountBeyondTheBytesLeftIsRefusedAndChangesNothing) {
  SavedData before;
  before.designState = 14;
  before.bassControlSeed = 3;
  // The largest positive count, a plain three and a negative count each claim more than the eight
  // bytes that remain, and each must raise DataIntegrity.
  for (const qint32 count : {0x7FFFFFFF, 3, -1}) {
    SCOPED_TRACE(count);
    // Three records need more than the eight bytes that follow.
    const QByteArray bytes =
        framed(5, [&](QDataStream &s) { s << count << qint32(1) << qint32(2); });
    SavedData into = before;
    QDataStream stream(bytes);
    try {
      into.read(stream);
      // Reached only if read returns normally instead of throwing.
      ADD_FAILURE() << "read";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, SerialisationError::DataIntegrity);
    }
    // A refused read leaves the target unchanged, so the count is rejected before any field is
    // assigned.
    EXPECT_EQ(fields(into), fields(before));
  }
}

// ---- The state a record reports -----------------------------------------------------------------

TEST_F(SavedDesign, TheRecordReportsARunningDesignsStateElseTheOneRestoredLast) {
  create();
  // After walking to 6 the design runs, and its record reports the live state.
  tamsel::test::walkDesign(6);
  EXPECT_EQ(design->savedData().designState, 6);
  // A suspended design shows the state of the record it was restored with.
  tamsel::test::walkDesign(10006);
  clearCalls();
  // Nothing has been restored yet, so the suspended design reports 2, the value a fresh design
  // reports.
  EXPECT_EQ(design->savedData().designState, 2);
  SavedData restored = record(8);
  restored.bassControlSeed = 41;
  restored.phaseCorrFull = true;
  // On a suspended design the restore only stores the record: the steps check at the end finds no
  // engine call.
  design->setSavedData(restored);
  EXPECT_EQ(fields(design->savedData()), fields(restored));
  design->destroy();
  // Destroying the design keeps the restored record, so its state 8 is still reported.
  EXPECT_EQ(design->savedData().designState, 8);
  EXPECT_TRUE(steps().empty());
}

// ---- Replay of the standard ladder --------------------------------------------------------------

TEST_F(SavedDesign, AStandardRecordReplaysTheMissingStepsSilently) {
  // Worked cases: from 2 to 18, five steps stop at 12 without optimising; from 6 to 10, two steps;
  // from 2 to 5, one step reaches 4; equal or lower saved states start nothing and keep the
  // current state.
  const struct {
    int from;
    int saved;
    std::vector<std::string> steps;
    int end;
  } cases[] = {
      {2,
       18,
       {"brel_design_preprocess", "brel_design_phasecorr", "brel_design_delay_gain",
        "brel_design_powercorr", "brel_design_bm_initialize"},
       12},
      {6, 10, {"brel_design_delay_gain", "brel_design_powercorr"}, 10},
      {2, 5, {"brel_design_preprocess"}, 4},
      {4, 4, {}, 4},
      {10, 8, {}, 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.from);
    SCOPED_TRACE(c.saved);
    // Each case creates a design of its own and clears all recordings, so no step or flag carries
    // over from the previous case.
    create();
    tamsel::test::walkDesign(c.from);
    clearCalls();
    heard.clear();
    flags.clear();
    flagsAtSteps.clear();
    design->setSavedData(record(c.saved));
    EXPECT_EQ(steps(), c.steps);
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), c.end);
    // Each replayed step emits exactly one operationFinished and no other step signal.
    EXPECT_EQ(heard.names(), std::vector<std::string>(c.steps.size(), "operationFinished"));
    // The session shows the load from before the first step to after the last.
    EXPECT_EQ(flags, (c.steps.empty() ? std::vector<bool>{} : std::vector<bool>{true, false}));
    // Every step's end arrives while the load flag is still raised.
    EXPECT_EQ(flagsAtSteps, std::vector<bool>(c.steps.size(), true));
    EXPECT_FALSE(session->isRecalculatingForLoad());
    // The restored state keeps the saved value even when the replay stops below it or does
    // nothing.
    EXPECT_EQ(FilterDesignTestAccess::impl().restoredState(), c.saved);
    design->destroy();
  }
}

TEST_F(SavedDesign, TheReplayedBassControlTakesTheSavedRequestSeedAndType) {
  // Distinct shelf values, so the power correction record shows whether the shelves were passed.
  SessionTestAccess::setShelves(*session, 4.5, -1.5);
  for (const int recorded : {1, 2}) {
    SCOPED_TRACE(recorded);
    session->setPhaseCorrType(recorded);
    create();
    tamsel::test::walkDesign(8);
    SavedData saved = record(12);
    saved.bassControlSeed = 4242;
    saved.bassControlCorrection = 2;
    saved.bassControlRequest = Correction::BC_Full;
    design->setSavedData(saved);
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), 12);
    // The session's recorded option picks the shelves of the power correction.
    const json power = lastRecord("powercorr");
    // The shelves reach the power correction only when the session's recorded type is 2.
    EXPECT_EQ(power["targets"][0]["shelves"] == json({4.5, -1.5}), recorded == 2);
    const json bass = lastRecord("bm_initialize");
    // The initialisation takes the seed from the record, and its type equals the saved correction
    // value 2.
    EXPECT_EQ(bass["seed"], 4242);
    EXPECT_EQ(bass["type"], 2);
    // The replay leaves the session's phase correction type as it was set.
    EXPECT_EQ(session->getPhaseCorrType(), recorded);
    design->destroy();
  }
}

TEST_F(SavedDesign, ASavedOptimisationIsNotReplayedAndItsSettingsGo) {
  for (const int saved : {12, 18}) {
    SCOPED_TRACE(saved);
    create();
    tamsel::test::walkDesign(10);
    session->setBcCalculated(true);
    design->setSavedData(record(saved));
    // Both saved states end at 12, so the optimisation is never run.
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), 12);
    // Only a record saved past the optimisation clears the bass-control calculated setting; 12
    // keeps it.
    EXPECT_EQ(session->isBcCalculated(), saved < 18);
    design->destroy();
  }
}

TEST_F(SavedDesign, AFailedStepEndsTheReplayWhereItStopped) {
  create();
  // Scripts the engine to answer the phase correction with code 106, which the expected steps and
  // end state treat as a failure.
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"phasecorr": 106}})"), BREL_SUCCESS);
  design->setSavedData(record(18));
  EXPECT_EQ(steps(), (std::vector<std::string>{"brel_design_preprocess", "brel_design_phasecorr"}));
  // The replay stops at 4, the state the preprocessing reached before the failed step.
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 4);
  // The failed step still emits its end signal, just as the successful one does.
  EXPECT_EQ(heard.names(), (std::vector<std::string>{"operationFinished", "operationFinished"}));
  // The load flag is still lowered after the failure.
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(SavedDesign, AStepRefusedByItsStartCheckEndsTheReplayInsteadOfWaiting) {
  create();
  // The session shows preprocessing running, so the launcher starts nothing.
  session->setFdCalculation(FilterDesignCalculation::Preprocess);
  design->setSavedData(record(18));
  EXPECT_TRUE(steps().empty());
  // The design stays at 2 and no end signal comes, but the flag is raised and lowered anyway.
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 2);
  EXPECT_TRUE(heard.names().empty());
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  // Resets the calculation shown, so that teardown and later tests do not see a running
  // preprocessing.
  session->setFdCalculation(FilterDesignCalculation::None);
}

TEST_F(SavedDesign, AJobStillRunningLeavesTheReplayWithTheLoadFlagLowered) {
  create();
  // A preprocessing that never leaves the created state; the session is told
  // nothing runs, so the replay's start check waits for the job and gives up.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
  design->startPreprocess();
  session->setFdCalculation(FilterDesignCalculation::None);
  // The restore raises PriorJobStillRunning instead of replaying over the gated job.
  try {
    design->setSavedData(record(18));
    ADD_FAILURE() << "replayed";
  } catch (FilterDesignError::Code code) {
    EXPECT_EQ(code, FilterDesignError::PriorJobStillRunning);
  }
  // The flag is lowered even though the replay threw.
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  // The record is stored before the replay gives up.
  EXPECT_EQ(FilterDesignTestAccess::impl().restoredState(), 18);
  // Cancels the gated job and waits for its cancellation signal, so that it does not outlive the
  // test.
  design->cancel(false);
  ASSERT_TRUE(heard.waitFor("operationCancelled"));
}

TEST_F(SavedDesign, AReplayOnAPoolThreadWaitsForTheQueuedStepEnds) {
  const struct {
    Technology::Type technology;
    int saved;
    int end;
    size_t awaited;
  } cases[] = {{Technology::Kestro, 18, 12, 5}, {Technology::Veltra, 2000, 600, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.technology);
    create(c.technology);
    heard.clear();
    flags.clear();
    flagsAtSteps.clear();
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> replayed = done->get_future();
    // The record is captured by value, and the restore runs on a pool thread rather than the GUI
    // thread.
    runAsync([this, done, saved = record(c.saved, c.technology)] {
      const bool gui = QThread::currentThread() == QCoreApplication::instance()->thread();
      design->setSavedData(saved);
      // Resolves to true only when the restore ran off the GUI thread.
      done->set_value(!gui);
    });
    // qWaitFor keeps processing events while it polls, which the step ends queued to the GUI
    // thread need in order to be delivered.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return replayed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        30000));
    EXPECT_TRUE(replayed.get());
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), c.end);
    EXPECT_EQ(heard.names(), std::vector<std::string>(c.awaited, "operationFinished"));
    for (const StepEntry &entry : heard.entries())
      EXPECT_TRUE(entry.onGuiThread);
    // The flag's changes were handed to the GUI thread in order.
    QCoreApplication::processEvents();
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(flagsAtSteps, std::vector<bool>(c.awaited, true));
    design->destroy();
  }
}

// ---- Replay of a multi-speaker design -----------------------------------------------------------

TEST_F(SavedDesign, AMultiSpeakerRecordPreprocessesThenAlignsSilentlyAndClearsTheSettings) {
  const std::string preprocess = "brel_design_preprocess";
  const std::string align = "brel_design_align";
  enum class Refused { Nothing, Preprocessing, Alignment };
  const struct {
    const char *name;
    const char *controls;
    Refused refused;
    std::vector<std::string> steps;
    int end;
  } cases[] = {
      {"replayed", nullptr, Refused::Nothing, {preprocess, align}, 600},
      {"failed alignment",
       R"({"script": {"align": 106}})",
       Refused::Nothing,
       {preprocess, align},
       400},
      {"alignment refused by its start check", nullptr, Refused::Alignment, {preprocess}, 400},
      // The engine itself then refuses the alignment below its start state.
      {"preprocessing refused by its start check", nullptr, Refused::Preprocessing, {align}, 200},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    create(Technology::Veltra);
    clearCalls();
    heard.clear();
    flags.clear();
    flagsAtSteps.clear();
    if (c.controls != nullptr) {
      ASSERT_EQ(brel_test_design_controls(c.controls), BREL_SUCCESS);
    }
    QObject refusing;
    // The launcher sees a preprocessing already running and starts nothing.
    if (c.refused == Refused::Preprocessing)
      session->setFdCalculation(FilterDesignCalculation::Veltra_Preprocess);
    if (c.refused == Refused::Alignment) {
      // The session shows an alignment running once the preprocessing has
      // started, so the alignment's launcher starts nothing.
      QObject::connect(session, &SessionInfoBase::fdCalculationChanged, &refusing, [this] {
        if (session->getFdCalculation() == FilterDesignCalculation::Veltra_Preprocess)
          session->setFdCalculation(FilterDesignCalculation::Veltra_Alignment);
      });
    }
    // Set beforehand, so the check below shows that the replay cleared it.
    session->setVeltraCalculated(true);

    design->setSavedData(record(2000, Technology::Veltra));

    EXPECT_EQ(steps(), c.steps);
    for (const EngineCall &call : engineCalls(preprocess))
      EXPECT_EQ(call.arguments, json({{"flag", 1}}));
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), c.end);
    // One silent end for a started alignment, whatever its outcome; none for a
    // refused one, and no step signals either way.
    const size_t finished = c.steps.back() == align ? 1 : 0;
    EXPECT_EQ(heard.names(), std::vector<std::string>(finished, "operationFinished"));
    EXPECT_EQ(flagsAtSteps, std::vector<bool>(finished, true));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(session->isRecalculatingForLoad());
    EXPECT_FALSE(session->isVeltraCalculated());
    EXPECT_EQ(design->technology(), Technology::Veltra);
    EXPECT_EQ(FilterDesignTestAccess::impl().restoredState(), 2000);
    // The preprocessing's own end may still be queued when the alignment was
    // not awaited.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return session->getFdCalculation() == FilterDesignCalculation::None; }, 20000));
    design->destroy();
  }
}

TEST_F(SavedDesign, AMultiSpeakerRecordNotAboveTheDesignStartsNothing) {
  create(Technology::Veltra);
  tamsel::test::walkDesign(400);
  clearCalls();
  session->setVeltraCalculated(true);
  // The saved state equals the current 400, so the replay starts nothing, the flag is never
  // raised, and the setting is kept.
  design->setSavedData(record(400, Technology::Veltra));
  EXPECT_TRUE(steps().empty());
  EXPECT_TRUE(flags.empty());
  EXPECT_TRUE(session->isVeltraCalculated());
}
