// Bass control on the engine stand-in: the record its initialisation sends,
// the seed, the optimisation's reports and the progress record the page polls.
#include "DesignTestSupport.h"
#include "SessionAccess.h"
#include "StepSignals.h"

#include <chrono>
#include <cmath>
#include <regex>

using namespace design_testing;
using brel::FilterDesignTestAccess;

namespace {

// Session settings changed by a case are put back in TearDown, so the next test starts with join
// off and Kestro selected.
class BassControl : public StepsTest {
protected:
  void TearDown() override {
    session->setJoinCentreToLR(false);
    session->setSelectedCorrection(Correction::Kestro, true);
    StepsTest::TearDown();
  }

  // The session's groups: id -> (channels, in bass control, crossover).
  struct Group {
    int id;
    std::vector<int> channels;
    bool inBassControl;
    float crossover;
  };
  // Replaces the whole group map. Only the listed channels are written in channelToGroup, so a
  // channel left out keeps whatever group id it had before.
  void setGroups(const std::vector<Group> &list) {
    auto &groups = SessionTestAccess::groups(*session);
    auto &channelToGroup = SessionTestAccess::channelToGroup(*session);
    groups.clear();
    for (const Group &g : list) {
      GroupInfo info;
      info.inBassControl = g.inBassControl;
      info.crossoverFrequency = g.crossover;
      groups[g.id] = info;
      for (int channel : g.channels)
        channelToGroup[static_cast<size_t>(channel)] = g.id;
    }
  }

  // heard is cleared first, so waitFor only sees this run's signals. Without signals, the run is
  // awaited through operationFinished instead. The value returned is the last bm_initialize
  // record.
  json initialise(bool emitSignals = true) {
    heard.clear();
    FilterDesignTestAccess::impl().initializeBassControl(Correction::BC_Upmix, emitSignals);
    EXPECT_TRUE(heard.waitFor(emitSignals ? "bcInitializeCompleted" : "operationFinished"));
    return lastRecord("bm_initialize");
  }

  // Seeds in the order "Bass control rng seed: %1" logged them.
  std::vector<long long> loggedSeeds() {
    // regex_match must match the whole message, so a message with extra text around the seed is
    // not counted. The optional minus sign lets a negative seed through, so the later check that
    // seeds are at least 1 can catch it.
    std::vector<long long> seeds;
    const std::regex seed("Bass control rng seed: (-?[0-9]+)");
    for (const std::string &text : messages()) {
      std::smatch match;
      if (std::regex_match(text, match, seed))
        seeds.push_back(std::stoll(match[1]));
    }
    return seeds;
  }
};

} // namespace

// Each case builds a fresh six-channel device and design, walks the design to state 10 and
// compares the bm_initialize record without its random seed.
TEST_F(BassControl, TheRecordTakesEachBassGroupsDeviceGroupAndCrossover) {
  struct Case {
    const char *name;
    Correction::Type correction;
    bool join;
    float crossoverMax;
    std::vector<Group> groups;
    json expected;
  };
  // Group 5 holds channels 1 and 5: its smallest speaker is 1. Group 4 has no channel.
  const Case cases[] = {
      {"rounding and the lowest crossover",
       Correction::BC_Upmix,
       true,
       120.0F,
       {{0, {0}, false, 0},
        {2, {2}, true, 15.4F},
        {3, {3, 4}, false, 50},
        {4, {}, true, 90},
        {5, {1, 5}, true, 80.5F}},
       {{"groups", {2, 1}}, {"crossovers", {20, 81}}, {"join", false}, {"type", 1}}},
      {"the device maximum",
       Correction::BC_Full,
       false,
       120.9F,
       {{0, {0, 1, 3, 4, 5}, false, 0}, {2, {2}, true, 150}},
       {{"groups", {2}}, {"crossovers", {120}}, {"join", false}, {"type", 3}}},
      {"no device maximum",
       Correction::BC_Full_Deprecated,
       false,
       0.0F,
       {{0, {0, 1, 3, 4, 5}, false, 0}, {2, {2}, true, 15}},
       {{"groups", {2}}, {"crossovers", {0}}, {"join", false}, {"type", 3}}},
      {"joined, with the remapped group",
       Correction::BC_Full,
       true,
       200.0F,
       {{0, {0, 1, 3, 4, 5}, false, 0}, {2, {2}, true, 100}},
       {{"groups", {9}}, {"crossovers", {100}}, {"join", true}, {"type", 3}}},
      {"no group in bass control",
       Correction::BC_Full,
       false,
       200.0F,
       {{0, {0, 1, 2, 3, 4, 5}, false, 0}},
       {{"groups", json::array()}, {"crossovers", json::array()}, {"join", false}, {"type", 3}}}};
  // Traced for the first case: groups 0 and 3 are not in bass control, and group 4 has no channel,
  // so it is left out. Group 2 reports 2 with 15.4 raised to 20, and group 5 reports 1 with 80.5
  // rounded to 81. Under BC_Upmix the record says join false even though join is set. With BC_Full
  // and join on, group 2 comes back as 9 through the device's remapping. A crossover of 150 is
  // held to the maximum of 120.9 and gives 120.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto data = tamsel::test::plainDevice(6);
    data.crossoverMax = c.crossoverMax;
    data.groupRemappings = {{2, 2, 9}};
    tamsel::test::connectDevice(data);
    session->setSelectedCorrection(c.correction, true);
    session->setJoinCentreToLR(c.join);
    setGroups(c.groups);
    create();
    tamsel::test::walkDesign(10);
    json record = initialise();
    record.erase("seed");
    EXPECT_EQ(record, c.expected);
    session->setJoinCentreToLR(false);
    design->destroy();
  }
}

// Two successful runs must log two different seeds, each at least 1, and each record must carry
// its own seed. Only the most recent seed is kept.
TEST_F(BassControl, EachInitialisationDrawsASeedAndKeepsItOnlyOnSuccess) {
  create();
  tamsel::test::walkDesign(10);
  const json first = initialise();
  const json second = initialise();
  const auto seeds = loggedSeeds();
  ASSERT_EQ(seeds.size(), 2U);
  EXPECT_EQ(first["seed"], seeds[0]);
  EXPECT_EQ(second["seed"], seeds[1]);
  EXPECT_NE(seeds[0], seeds[1]);
  for (long long seed : seeds)
    EXPECT_GE(seed, 1);
  EXPECT_EQ(FilterDesignTestAccess::impl().bassControlSeed(), seeds[1]);

  // A failed initialisation keeps the seed of the last one that succeeded.
  ASSERT_EQ(brel_test_design_controls(R"({"script": {"bm_initialize": 3}})"), BREL_SUCCESS);
  // The script makes bm_initialize fail with BadStateError. A third seed is still drawn and
  // logged, but the kept seed stays the one from the second, successful run.
  heard.clear();
  design->initializeBassControl(Correction::BC_Full);
  ASSERT_TRUE(heard.waitFor("bcInitCompletedWithError"));
  EXPECT_EQ(heard.entries().back().code, BrelResult::BadStateError);
  EXPECT_EQ(loggedSeeds().size(), 3U);
  EXPECT_EQ(FilterDesignTestAccess::impl().bassControlSeed(), seeds[1]);
}

// With signals off and a saved seed and type, the record uses 77 and type 2 and no new seed is
// drawn. Only operationFinished is heard, and the state stays at 12.
TEST_F(BassControl, ASilentReplayUsesTheSavedSeedAndType) {
  session->setSelectedCorrection(Correction::BC_Upmix, true);
  create();
  tamsel::test::walkDesign(12);
  FilterDesignTestAccess::impl().setBassControlSeed(77);
  FilterDesignTestAccess::impl().setBassControlCorrection(2);
  const json record = initialise(false);
  EXPECT_EQ(record["seed"], 77);
  EXPECT_EQ(record["type"], 2);
  EXPECT_EQ(loggedSeeds(), std::vector<long long>{77});
  EXPECT_EQ(heard.names(), std::vector<std::string>{"operationFinished"});
  EXPECT_EQ(FilterDesignTestAccess::impl().state(), 12);
}

TEST_F(BassControl, TheOptimisationReportsThroughItsOwnSignals) {
  struct Case {
    const char *controls;
    std::vector<std::string> heard;
    int state;
  };
  // Gate "none" lets the run finish at state 18. A scripted bm_optimize failure reports
  // CompletedWithError and leaves state 12. Gate "never" holds the job, so the case cancels it and
  // only operationCancelled is heard.
  const Case cases[] = {{R"({"gate": "none"})", {"bcOptimiseStarted", "bcOptimiseCompleted"}, 18},
                        {R"({"script": {"bm_optimize": 3}})",
                         {"bcOptimiseStarted", "bcOptimiseCompletedWithError"},
                         12},
                        {R"({"gate": "never"})", {"operationCancelled"}, 12}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.controls);
    create();
    tamsel::test::walkDesign(12);
    heard.clear();
    ASSERT_EQ(brel_test_design_controls(c.controls), BREL_SUCCESS);
    design->startBassControl();
    if (c.heard.front() == "operationCancelled") {
      // The cancel waits for the job-started log line, so it reaches a job that is running rather
      // than one not yet begun.
      ASSERT_TRUE(QTest::qWaitFor([&] { return count("Filter design job started") > 0; }, 10000));
      design->cancel(false);
    }
    ASSERT_TRUE(heard.waitFor(c.heard.back()));
    EXPECT_EQ(heard.names(), c.heard);
    EXPECT_EQ(FilterDesignTestAccess::impl().state(), c.state);
    // The gate is opened again and the log cleared, so the next case is not held and its count()
    // does not see this case's job-started line.
    ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
    clearLog();
    design->destroy();
  }
}

// ---- Progress -------------------------------------------------------------------------------

namespace {

// An engine step for the scripted optimisation details.
json engineStep(int kind, int iteration, json value, double shift = 0) {
  // Builds one scripted engine step. Kind 0 gets the speakers {5, 5} and other kinds {1, 5}. The
  // shift moves only the current bounds, so a test can tell whether the curves were read again.
  return {{"kind", kind},
          {"iterations", 24},
          {"iteration", iteration},
          {"value", std::move(value)},
          {"lowest", 20},
          {"highest", 160},
          {"speakers", {kind == 0 ? 5 : 1, 5}},
          {"frequencies", {20, 40, 80}},
          {"initialLower", {-6, -5, -4}},
          {"initialUpper", {6, 5, 4}},
          {"currentLower", {-3 + shift, -2 + shift, -1 + shift}},
          {"currentUpper", {3 + shift, 2 + shift, 1 + shift}}};
}

// Sends the steps and the engine's current step index as one optimisation script through the
// design controls.
void scriptOptimisation(int current, const std::vector<json> &steps) {
  const json script = {{"optimisation", {{"current", current}, {"steps", json(steps)}}}};
  ASSERT_EQ(brel_test_design_controls(script.dump().c_str()), BREL_SUCCESS);
}

QList<double> values(std::initializer_list<double> list) {
  return QList<double>(list);
}

class BassControlProgress : public BassControl {
protected:
  void SetUp() override {
    BassControl::SetUp();
    create();
    tamsel::test::walkDesign(12);
  }
  // Counts calls to the details function, so a test can check how many engine reads one poll made.
  long long detailsReads() { return brel_test_call_total("brel_design_bm_optimization_details"); }
};

} // namespace

TEST_F(BassControlProgress, TheFirstReadBuildsTheStepsAndCatchesUpToTheRunningOne) {
  OngoingBassControlData data;
  // The engine is at step 1 of three, so steps 0 and 1 are read and step 2 keeps iteration -1.
  scriptOptimisation(1, {engineStep(0, 24, 1.5), engineStep(2, 7, 3.0), engineStep(1, -1, 0)});
  design->getOngoingBassControlData(data);
  ASSERT_EQ(data.steps.size(), 3U);
  EXPECT_EQ(data.currentStep, 1);
  const BassControlStep &bass = data.steps[0];
  EXPECT_EQ(bass.kind, 0);
  EXPECT_EQ(data.steps[1].kind, 1);
  EXPECT_EQ(data.steps[2].kind, 2);
  EXPECT_EQ(bass.iterationCount, 24);
  EXPECT_EQ(bass.lowestFrequency, 20.0F);
  EXPECT_EQ(bass.highestFrequency, 160.0F);
  EXPECT_EQ(bass.speakers, (std::vector<uint32_t>{5, 5}));
  EXPECT_EQ(data.steps[1].speakers, (std::vector<uint32_t>{1, 5}));
  // Steps 0 and 1 were updated, step 2 not yet; only the bass step has curves.
  EXPECT_EQ(bass.iteration, 24);
  EXPECT_EQ(data.steps[1].iteration, 7);
  EXPECT_EQ(data.steps[2].iteration, -1);
  EXPECT_TRUE(bass.changed);
  EXPECT_EQ(bass.value, 1.5F);
  EXPECT_EQ(bass.initialLower.xValues, values({20, 40, 80}));
  EXPECT_EQ(bass.initialLower.yValues, values({-6, -5, -4}));
  EXPECT_EQ(bass.initialUpper.yValues, values({6, 5, 4}));
  EXPECT_EQ(bass.currentLower.yValues, values({-3, -2, -1}));
  EXPECT_EQ(bass.currentUpper.yValues, values({3, 2, 1}));
  for (size_t i : {1U, 2U}) {
    const BassControlStep &step = data.steps[i];
    EXPECT_FALSE(step.changed) << i;
    EXPECT_TRUE(step.initialLower.xValues.isEmpty() && step.currentLower.xValues.isEmpty()) << i;
    EXPECT_EQ(step.value, 0.0F) << i;
  }

  // The engine at step 2: step 1 gets its last update, then step 2.
  scriptOptimisation(2, {engineStep(0, 30, 1.0), engineStep(2, 24, 2.0), engineStep(1, 3, 0.5)});
  // Step 0 was finished by the first read: the engine's iteration 30 is not taken, and its changed
  // flag is cleared.
  design->getOngoingBassControlData(data);
  EXPECT_EQ(data.currentStep, 2);
  EXPECT_EQ(data.steps[1].iteration, 24);
  EXPECT_EQ(data.steps[2].iteration, 3);
  EXPECT_EQ(data.steps[0].iteration, 24) << "a finished step is not read again";
  // Nor does it keep saying it changed, which would redraw its bars on every tick.
  EXPECT_FALSE(data.steps[0].changed);

  // The optimiser done: every step had its last update.
  scriptOptimisation(3, {engineStep(0, 24, 1.5), engineStep(2, 24, 2.0), engineStep(1, 24, 0.2)});
  // A current step equal to the step count means that every step, including the last, gets its
  // final read.
  design->getOngoingBassControlData(data);
  EXPECT_EQ(data.currentStep, 3);
  EXPECT_EQ(data.steps[2].iteration, 24);
}

TEST_F(BassControlProgress, CurvesAreRebuiltOnlyWhenTheOptimiserMoved) {
  OngoingBassControlData data;
  scriptOptimisation(0, {engineStep(0, 1, 4.0), engineStep(1, -1, 0)});
  design->getOngoingBassControlData(data);
  ASSERT_TRUE(data.steps[0].changed);

  struct Poll {
    const char *name;
    int iteration;
    json value;
    double shift;
    bool changed;
    QList<double> currentLower;
  };
  // The first read gave iteration 1, value 4.0 and no shift, so the current lower curve starts at
  // -3, -2, -1.
  const Poll polls[] = {
      // The same iteration: nothing is read, even when the engine's curves differ.
      {"idle", 1, 4.0, 10, false, values({-3, -2, -1})},
      // A new iteration without a better figure: the curves stay.
      {"no better figure", 2, 4.0, 10, false, values({-3, -2, -1})},
      {"a better figure", 3, 3.5, 1, true, values({-2, -1, 0})},
      {"not a number", 4, "nan", 2, true, values({-1, 0, 1})},
      {"not a number again", 5, "nan", 3, true, values({0, 1, 2})}};
  // Every poll reads the details exactly once, even when the iteration has not moved. The curves
  // are taken again only for a lower value (3.5 after 4.0) or a NaN. Traced: shift 1 gives -2, -1,
  // 0. The initial curves never change.
  for (const Poll &poll : polls) {
    SCOPED_TRACE(poll.name);
    scriptOptimisation(
        0, {engineStep(0, poll.iteration, poll.value, poll.shift), engineStep(1, -1, 0)});
    const long long reads = detailsReads();
    design->getOngoingBassControlData(data);
    EXPECT_EQ(detailsReads(), reads + 1);
    ASSERT_EQ(data.steps.size(), 2U);
    EXPECT_EQ(data.currentStep, 0);
    EXPECT_EQ(data.steps[0].iteration, poll.iteration);
    EXPECT_EQ(data.steps[0].changed, poll.changed);
    EXPECT_EQ(data.steps[0].currentLower.yValues, poll.currentLower);
    EXPECT_EQ(data.steps[0].initialLower.yValues, values({-6, -5, -4}));
  }
  // After the NaN polls the stored value itself is NaN.
  EXPECT_TRUE(std::isnan(data.steps[0].value));
}

TEST_F(BassControlProgress, TheRecordIsNeverRebuiltNorReadPastTheEnginesSteps) {
  OngoingBassControlData data;
  scriptOptimisation(1, {engineStep(0, 1, 1.0), engineStep(0, 1, 1.0)});
  design->getOngoingBassControlData(data);
  ASSERT_EQ(data.steps.size(), 2U);

  // More engine steps than the record holds: the record keeps its two.
  scriptOptimisation(4, {engineStep(0, 2, 1.0), engineStep(0, 2, 1.0), engineStep(0, 2, 1.0),
                         engineStep(0, 2, 1.0), engineStep(0, 2, 1.0)});
  // The record keeps the two steps it was built with, while currentStep follows the engine to 4,
  // past its end.
  design->getOngoingBassControlData(data);
  EXPECT_EQ(data.steps.size(), 2U);
  EXPECT_EQ(data.currentStep, 4);

  // Fewer: nothing past the engine's steps is read.
  data = OngoingBassControlData();
  scriptOptimisation(0, {engineStep(0, 1, 1.0), engineStep(0, 1, 1.0), engineStep(0, 1, 1.0)});
  design->getOngoingBassControlData(data);
  // The engine now has a single step, so only step 0 is updated, to iteration 5. Steps 1 and 2
  // keep -1.
  scriptOptimisation(3, {engineStep(0, 5, 2.0)});
  design->getOngoingBassControlData(data);
  EXPECT_EQ(data.steps.size(), 3U);
  EXPECT_EQ(data.steps[0].iteration, 5);
  EXPECT_EQ(data.steps[1].iteration, -1);
  EXPECT_EQ(data.currentStep, 3);

  // An engine without steps leaves an empty record as it was.
  data = OngoingBassControlData();
  // With no engine steps, the cleared record stays empty and keeps the currentStep of -1 set here.
  data.currentStep = -1;
  scriptOptimisation(-1, {});
  design->getOngoingBassControlData(data);
  EXPECT_TRUE(data.steps.empty());
  EXPECT_EQ(data.currentStep, -1);
}

TEST_F(BassControlProgress, AnEngineErrorLeavesTheRecordAsItWas) {
  OngoingBassControlData data;
  scriptOptimisation(0, {engineStep(0, 1, 1.0), engineStep(1, -1, 0)});
  design->getOngoingBassControlData(data);
  brel_test_force_result("brel_design_bm_optimization_details", BREL_BAD_STATE_ERROR, 1);
  // The next details read is forced to fail with BadStateError.
  scriptOptimisation(1, {engineStep(0, 9, 0.5), engineStep(1, 2, 0)});
  try {
    design->getOngoingBassControlData(data);
    FAIL() << "no error";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::BadStateError);
  }
  // Nothing from the failed poll reaches the record: step 0 still shows iteration 1, value 1.0 and
  // changed.
  EXPECT_EQ(data.currentStep, 0);
  EXPECT_EQ(data.steps[0].iteration, 1);
  EXPECT_EQ(data.steps[0].value, 1.0F);
  EXPECT_TRUE(data.steps[0].changed);

  // Without a design there is nothing to ask.
  design->destroy();
  // With no design left, the call throws a BrelResult::Code.
  EXPECT_THROW(design->getOngoingBassControlData(data), BrelResult::Code);
}

TEST_F(BassControlProgress, TheRealOptimiserFillsTheRecordAsItRuns) {
  ASSERT_EQ(brel_test_design_controls(R"({"timeScale": 0.05})"), BREL_SUCCESS);
  OngoingBassControlData data;
  design->startBassControl();
  bool sawCurves = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Polls every 5 ms until completion or 30 seconds. sawCurves stays true once any poll shows
  // bass-step curves.
  while (!heard.has("bcOptimiseCompleted") && std::chrono::steady_clock::now() < deadline) {
    design->getOngoingBassControlData(data);
    sawCurves = sawCurves || (!data.steps.empty() && !data.steps[0].initialLower.xValues.isEmpty());
    QTest::qWait(5);
  }
  ASSERT_TRUE(heard.has("bcOptimiseCompleted"));
  design->getOngoingBassControlData(data);
  ASSERT_FALSE(data.steps.empty());
  // After completion, currentStep equals the step count, and step 0 has reached its iteration
  // count.
  EXPECT_EQ(data.currentStep, static_cast<int>(data.steps.size()));
  EXPECT_TRUE(sawCurves);
  EXPECT_EQ(data.steps[0].iteration, data.steps[0].iterationCount);
}
