// The multi-speaker steps on the engine stand-in: where each launcher starts,
// how creation, calculation and power correction chain, the records they send
// from the session's settings, and what a cancelled or failed channel leaves.
#include "DesignTestSupport.h"
#include "SessionAccess.h"
#include "StepSignals.h"

#include <QVariant>

#include <future>
#include <string>

using namespace design_testing;
using brel::FilterDesignTestAccess;
using VP = VeltraParameter;

namespace {

// The multi-speaker reports as text: "started 10", "completed 10",
// "failed 11 3", "cancelled", "finished".
class VeltraHeard : public SignalLog<StepEntry> {
public:
  // Every connection is direct, so onGuiThread records the thread that emitted the signal.
  explicit VeltraHeard(brel::FilterDesign *design) {
    using D = brel::FilterDesign;
    using Type = FilterDesignCalculation::Type;
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        design, &D::veltraOperationStarted, context(),
        [this](Type op) { add("started " + std::to_string(op)); }, direct);
    QObject::connect(
        design, &D::veltraOperationCompleted, context(),
        [this](Type op) { add("completed " + std::to_string(op)); }, direct);
    QObject::connect(
        design, &D::veltraOperationCompletedWithErrors, context(),
        [this](Type op, int code) {
          add("failed " + std::to_string(op) + " " + std::to_string(code));
        },
        direct);
    QObject::connect(
        design, &D::operationCancelled, context(), [this] { add("cancelled"); }, direct);
    QObject::connect(
        design, &D::operationFinished, context(), [this] { add("finished"); }, direct);
  }
  ~VeltraHeard() { stopListening(); }

private:
  // Entries carry only a name. The code field is always 0 here, because a failure's code is
  // written into the name instead.
  void add(const std::string &name) { record({name, onGuiThread(), 0}); }
};

// Speakers 0-5 on inputs 0-5 as the engine's processor has them (input 3 is
// the LFE input), each speaker in a group of its own numbered like it.
class VeltraSteps : public StepsTest {
protected:
  // The base SetUp already connected a plain six-speaker device. This one, with input 3 marked
  // LFE, replaces it. resetGroups then rebuilds the mapping and the groups.
  void SetUp() override {
    StepsTest::SetUp();
    tamsel::test::DeviceData data = tamsel::test::plainDevice(6);
    data.inputs[3].type = brel::InputType::LFE;
    tamsel::test::connectDevice(data);
    resetGroups();
  }
  void resetGroups() {
    // Channel n maps to group n, so group numbers match speaker and input numbers in these tests.
    SessionTestAccess::channelToGroup(*session) = {0, 1, 2, 3, 4, 5};
    auto &groups = SessionTestAccess::groups(*session);
    groups.clear();
    for (int channel = 0; channel < 6; ++channel)
      groups[channel] = GroupInfo();
  }

  // Stores one setting in mainGroup's entry for otherGroup, overwriting any earlier value.
  void set(int mainGroup, int otherGroup, VP::Type id, QVariant value) {
    group(mainGroup).veltraSettings[otherGroup][id] = std::move(value);
  }
  // Input 0's channel created and calculated by the engine directly: state 1000.
  void calculatedChannel() {
    aligned();
    // The channel is built through the engine's own calls rather than the wrapper's launchers,
    // with an empty main filter and support. Each call is paired with the state expected after it:
    // 800, then 1000.
    brel_filter_design *d = FilterDesignTestAccess::handle();
    const brel_speaker_filter none{};
    const brel_support main{};
    brel_vmx_params channel{};
    channel.main_filter = &none;
    channel.main_support = &main;
    tamsel::test::runEngineStep(d, 800, [&] { return brel_design_vmx_create(d, &channel); });
    tamsel::test::runEngineStep(d, 1000, [&] { return brel_design_vmx_calc(d); });
  }
  int state() { return FilterDesignTestAccess::impl().state(); }
  // The engine's channel steps in the order they were called.
  std::vector<std::string> channelCalls() {
    // Keeps only the channel steps from the recorded engine calls, in the order they were called.
    return designSteps({"vmx_create", "vmx_calc", "powercorr", "vmx_next", "vmx_delete"});
  }

  VeltraHeard veltra{design};
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(VeltraSteps, TheChainRunsFromPreprocessingToAFinishedChannel) {
  create(Technology::Veltra);
  // Records each value the session's calculation field takes, in order.
  std::vector<int> shown;
  QObject listening;
  QObject::connect(session, &SessionInfoBase::fdCalculationChanged, &listening,
                   [&] { shown.push_back(session->getFdCalculation()); });
  // Every step holds at its end: each start is seen before its end.
  ASSERT_EQ(brel_test_design_controls(R"({"gate": "hold"})"), BREL_SUCCESS);
  // Calls are cleared so that the preprocess and align counts below cover only this chain.
  brel_test_clear_calls();
  design->startPreprocess();
  ASSERT_TRUE(veltra.releaseUntil("completed 8"));
  EXPECT_EQ(state(), 400);
  design->startAlignmentVeltra();
  ASSERT_TRUE(veltra.releaseUntil("completed 9"));
  EXPECT_EQ(state(), 600);
  // The current channel is set as soon as creation is asked for. The chain then runs three
  // operations, 10, 11 and 12, with no further calls from the test.
  design->createVeltraChannel(2);
  EXPECT_EQ(session->getCurrentVeltraChannel(), 2);
  ASSERT_TRUE(veltra.releaseUntil("completed 12"));
  EXPECT_EQ(veltra.names(),
            (Names{"started 8", "completed 8", "started 9", "completed 9", "started 10",
                   "completed 10", "started 11", "completed 11", "started 12", "completed 12"}));
  // Starts are reported on a worker thread and completions on the GUI thread, so the entries
  // alternate and each odd index is a completion.
  const auto entries = veltra.entries();
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].onGuiThread, i % 2 == 1) << entries[i].name;
  // The session shows each running operation and returns to 0 between them.
  EXPECT_EQ(shown, (std::vector<int>{8, 0, 9, 0, 10, 0, 11, 0, 12, 0}));
  EXPECT_EQ(state(), 2000);
  // A created channel's chain ends with a vmx_next call after the power correction.
  EXPECT_EQ(channelCalls(), (Names{"vmx_create", "vmx_calc", "powercorr", "vmx_next"}));
  const auto preprocess = engineCalls("brel_design_preprocess");
  ASSERT_EQ(preprocess.size(), 1U);
  // Preprocessing sends flag 0, and alignment sends no parameters.
  EXPECT_EQ(preprocess[0].arguments, json({{"flag", 0}}));
  const auto align = engineCalls("brel_design_align");
  ASSERT_EQ(align.size(), 1U);
  EXPECT_EQ(align[0].arguments, json({{"params", false}}));
  EXPECT_TRUE(design->veltraChannelExists(2));
  EXPECT_FALSE(design->veltraChannelExists(0));

  // Power correction on its own, then the deletion, each moving the design on.
  veltra.clear();
  brel_test_clear_calls();
  // The current channel is set to 0 first, to show that each launcher sets it back to 2.
  session->setCurrentVeltraChannel(0);
  design->powerCorrectVeltraChannel(2);
  EXPECT_EQ(session->getCurrentVeltraChannel(), 2);
  ASSERT_TRUE(veltra.releaseUntil("completed 12"));
  session->setCurrentVeltraChannel(0);
  design->deleteChannelVeltra(2);
  EXPECT_EQ(session->getCurrentVeltraChannel(), 2);
  ASSERT_TRUE(veltra.releaseUntil("completed 14"));
  EXPECT_EQ(veltra.names(), (Names{"started 12", "completed 12", "started 14", "completed 14"}));
  // A power correction on its own, and the deletion, each end with vmx_next too.
  EXPECT_EQ(channelCalls(), (Names{"powercorr", "vmx_next", "vmx_delete", "vmx_next"}));
  EXPECT_EQ(engineCalls("brel_design_vmx_delete")[0].arguments, json({{"input", 2}}));
  EXPECT_FALSE(design->veltraChannelExists(2));
  // The deletion brings the design back to 600, where a new channel can be created.
  EXPECT_EQ(state(), 600);
}

// At 400 both channel launchers do nothing, even once queued events have been processed: no engine
// calls, and the current channel and calculation stay as they were.
TEST_F(VeltraSteps, EachPublicLauncherStartsOnlyFromItsState) {
  create(Technology::Veltra);
  tamsel::test::walkDesign(400);
  session->setCurrentVeltraChannel(5);
  brel_test_clear_calls();
  // Too early: nothing at all, the current channel kept.
  design->createVeltraChannel(1);
  design->powerCorrectVeltraChannel(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(channelCalls(), Names{});
  EXPECT_EQ(session->getCurrentVeltraChannel(), 5);
  EXPECT_EQ(session->getFdCalculation(), FilterDesignCalculation::None);
  // A second preprocess at 400 neither calls the engine nor reports anything.
  design->startPreprocess(); // only at exactly 200
  EXPECT_TRUE(engineCalls("brel_design_preprocess").empty());
  EXPECT_TRUE(veltra.names().empty());
  // With the design destroyed, alignment calls nothing.
  design->destroy();
  design->startAlignmentVeltra();
  EXPECT_TRUE(engineCalls("brel_design_align").empty());

  // After a finished channel a creation still starts.
  create(Technology::Veltra);
  tamsel::test::walkDesign(2000);
  design->createVeltraChannel(1);
  ASSERT_TRUE(veltra.waitFor("completed 12"));
  EXPECT_TRUE(design->veltraChannelExists(1));
  // Creation from 2000 logs no state mismatch, so it is accepted there as well as at 600.
  EXPECT_EQ(count("Unexpected filter design state 2000 (expected: 600)"), 0);
}

// The supports are listed by speaker (0, 3, 4), not in the order they were switched on (4, 0, 3).
// Speaker 2 (off) and speaker 5 (no setting) are left out. The main speaker's own pair supplies
// mainFilter and mainSupport instead.
TEST_F(VeltraSteps, TheCreationRecordCarriesTheSupportsInSpeakerOrder) {
  aligned();
  // Input 1 feeds speaker 1 of group 1; speakers 4, 0 and 3 support it, 2 does
  // not, 5 has no setting, and the main speaker's own On is never an entry.
  for (int other : {4, 0, 3, 1})
    set(1, other, VP::On, true);
  set(1, 2, VP::On, false);
  // pair derives every setting from one base. For base 20 it gives hp 21, lp 22, level -20, low 23
  // and high 24.
  const auto pair = [&](int other, float base) {
    set(1, other, VP::SpeakerHpFrequency, base + 1);
    set(1, other, VP::SpeakerHpOrder, 4);
    set(1, other, VP::SpeakerLpFrequency, base + 2);
    set(1, other, VP::SpeakerLpOrder, 6);
    set(1, other, VP::SupportLevel, -base);
    set(1, other, VP::SupportFrequencyLow, base + 3);
    set(1, other, VP::SupportFrequencyHigh, base + 4);
    set(1, other, VP::Smooth, true);
    set(1, other, VP::InfraBassOn, true);
  };
  pair(1, 10);
  pair(0, 20);
  pair(4, 40);
  set(1, 1, VP::FSiso, 120.5);
  set(1, 1, VP::ReferenceSpeakerOverride, 3); // a normal input sends none
  design->createVeltraChannel(1);
  ASSERT_TRUE(veltra.waitFor("completed 12"));

  const auto filter = [](float base, int hp, int lp) {
    return json{
        {"hpFrequency", base + 1}, {"hpOrder", hp}, {"lpFrequency", base + 2}, {"lpOrder", lp}};
  };
  const auto support = [](float base, bool smooth) {
    return json{{"level", -base}, {"low", base + 3}, {"high", base + 4}, {"smooth", smooth}};
  };
  const auto entry = [&](int speaker, float base) {
    return json{{"speaker", speaker},
                {"filter", filter(base, 4, 6)},
                {"support", support(base, true)},
                {"infraBass", true}};
  };
  // Speaker 3 has only its On setting: everything else reads as 0 or false.
  const json bare = {
      {"speaker", 3},
      {"filter", {{"hpFrequency", 0}, {"hpOrder", 0}, {"lpFrequency", 0}, {"lpOrder", 0}}},
      {"support", {{"level", 0}, {"low", 0}, {"high", 0}, {"smooth", false}}},
      {"infraBass", false}};
  // Input 1 is not LFE, so its ReferenceSpeakerOverride is dropped. The overrides array stays
  // empty, and overridesSet is false.
  const json expected = {{"input", 1},
                         {"mainSpeaker", 1},
                         {"mainFilter", filter(10, 4, 6)},
                         {"mainSupport", support(10, true)},
                         {"fsiso", 120.5},
                         {"supports", {entry(0, 20), bare, entry(4, 40)}},
                         {"infraBass", true},
                         {"overrides", json::array()},
                         {"layout",
                          {{"supportsSet", true},
                           {"overridesSet", false},
                           {"parallelArrays", true},
                           {"reservedZero", true}}}};
  EXPECT_EQ(lastRecord("vmx_create"), expected);
}

// In every case the supports list ends up empty with supportsSet false. An override is sent only
// for the LFE input 3, and only when one is set.
TEST_F(VeltraSteps, OverridesAndEntriesFollowTheInputAndItsSettings) {
  struct Case {
    const char *name;
    int input;
    std::function<void()> arrange;
    json overrides;
    std::vector<int> supports;
    int mainSpeaker;
    float fsiso;
  };
  const Case cases[] = {
      {"LFE with an override",
       3,
       [&] { set(3, 3, VP::ReferenceSpeakerOverride, 4); },
       json::array({4}),
       {},
       3,
       0.0F},
      {"LFE without one", 3, [] {}, json::array(), {}, 3, 0.0F},
      {"only the main speaker on",
       0,
       [&] {
         set(0, 0, VP::On, true);
         for (int other = 1; other < 6; ++other)
           set(0, other, VP::On, false);
       },
       json::array(),
       {},
       0,
       0.0F},
      // Speaker 0 moved off input 0: no main speaker, so no group and no settings.
      {"no speaker",
       0,
       [&] {
         // After the reconnection, input 0 has no speaker. The main speaker reads -1, and neither
         // the FSiso stored under group -1 nor the one under group 0 reaches the record, so fsiso
         // stays 0.
         tamsel::test::DeviceData data = tamsel::test::plainDevice(6);
         data.speakers[0].inputIndex = 7;
         tamsel::test::connectDevice(data);
         SessionTestAccess::channelToGroup(*session) = {0, 1, 2, 3, 4, 5};
         for (int other : {-1, 0, 1, 2})
           set(-1, other, VP::On, true);
         set(-1, -1, VP::FSiso, 99);
         set(0, 0, VP::FSiso, 98);
       },
       json::array(),
       {},
       -1,
       0.0F},
  };
  // Each case starts from a fresh aligned design and fresh groups.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    aligned();
    resetGroups();
    c.arrange();
    veltra.clear();
    design->createVeltraChannel(c.input);
    // Waiting for the start of 11 is enough, because the creation record has been sent by the time
    // the next step starts.
    ASSERT_TRUE(veltra.waitFor("started 11")) << tamsel::test::engineError();
    const json record = lastRecord("vmx_create");
    EXPECT_EQ(record["mainSpeaker"], c.mainSpeaker);
    EXPECT_EQ(record["overrides"], c.overrides);
    EXPECT_EQ(record["layout"]["overridesSet"], !c.overrides.empty());
    EXPECT_EQ(record["supports"], json::array());
    EXPECT_EQ(record["layout"]["supportsSet"], false);
    EXPECT_EQ(record["fsiso"], c.fsiso);
    // Destroying the design and processing events delivers this case's queued signals before the
    // next case clears the log.
    design->destroy();
    QCoreApplication::processEvents();
  }
}

TEST_F(VeltraSteps, ThePowerCorrectionRecordFollowsTheGroupsTargetMode) {
  // 44000 Hz / 2^(1/8) in single precision.
  const float cutoff = 44000.0F / std::sqrt(std::pow(2.0F, 0.25F));
  struct Case {
    int mode;
    json target;
    json shelves;
    std::string logged;
  };
  // In control-point mode the record carries the point count, a sample rate of 48000 and the
  // points unchanged. Shelves mode sends bass then treble. The PointsAndShelves case expects
  // neither.
  const json points = {{"count", 3},
                       {"sampleRate", 48000},
                       {"frequencies", {31.5F, 1000.0F, 12345.679F}},
                       {"gains", {1.5F, -0.25F, 1e-05F}}};
  const Case cases[] = {
      {TargetDesignMode::None, nullptr, nullptr, ""},
      {TargetDesignMode::Shelves, nullptr, {3.0F, -2.0F}, ""},
      {TargetDesignMode::Controlpoints, points, nullptr, "(31.5,1.5)(1000,-0.25)(12345.679,1e-05)"},
      {TargetDesignMode::PointsAndShelves, nullptr, nullptr, ""},
  };
  create(Technology::Veltra);
  tamsel::test::walkDesign(2000);
  // Group 0 holds the target the record is built from. Its high limit of 44000 is what the
  // expected cutoff is derived from.
  GroupInfo &g = group(0);
  g.target.highLimitHz = 44000.0F;
  g.target.frequencies = {31.5F, 1000.0F, 12345.679F};
  g.target.gains = {1.5F, -0.25F, 1e-05F};
  g.bassShelf = 3.0F;
  g.trebleShelf = -2.0F;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    g.targetDesignMode = c.mode;
    veltra.clear();
    clearLog();
    design->powerCorrectVeltraChannel(0);
    ASSERT_TRUE(veltra.waitFor("completed 12"));
    const json expected = {{"input", 0},
                           {"target", c.target},
                           {"shelves", c.shelves},
                           {"highCutoff", cutoff},
                           {"reservedZero", true}};
    EXPECT_EQ(lastRecord("channel_powercorr"), expected);
    // The log lists the points as (frequency,gain) only in control-point mode, and each run logs
    // exactly one such line.
    EXPECT_EQ(count("Power correcting channel 0 with target " + c.logged), 1);
  }

  // Points without any: a record of 0 points. Without details: rate 0.
  g.targetDesignMode = TargetDesignMode::Controlpoints;
  g.target.frequencies.clear();
  g.target.gains.clear();
  // With the points cleared and the details call forced to fail, a record is still sent, with
  // count 0 and sample rate 0.
  brel_test_force_result("brel_design_details", 2, 1);
  veltra.clear();
  design->powerCorrectVeltraChannel(0);
  ASSERT_TRUE(veltra.waitFor("completed 12"));
  const json record = lastRecord("channel_powercorr");
  EXPECT_EQ(record["target"]["count"], 0);
  EXPECT_EQ(record["target"]["sampleRate"], 0);
}

// A cancelled creation at 600, or a re-correction of a finished channel at 2000, leaves nothing to
// delete. A cancel during the calculation or a first power correction instead runs the deletion
// (vmx_delete, then vmx_next) before "cancelled" is reported.
TEST_F(VeltraSteps, ACancelledChannelStepIsDeletedOnlyWhenHalfBuilt) {
  struct Case {
    const char *name;
    std::function<void()> arrange;
    std::function<void()> launch;
    const char *delayed; // runs until it is cancelled
    const char *started; // its start
    Names heard;
    Names calls;
  };
  const Case cases[] = {
      {"creation at 600",
       [&] { aligned(); },
       [&] { design->createVeltraChannel(1); },
       "vmx_create",
       "started 10",
       {"started 10", "cancelled"},
       {"vmx_create"}},
      {"calculation at 800",
       [&] { aligned(); },
       [&] { design->createVeltraChannel(1); },
       "vmx_calc",
       "started 11",
       {"started 10", "completed 10", "started 11", "started 14", "cancelled"},
       {"vmx_create", "vmx_calc", "vmx_delete", "vmx_next"}},
      {"power correction at 1000",
       [&] { calculatedChannel(); },
       [&] { design->powerCorrectVeltraChannel(0); },
       "channel_powercorr",
       "started 12",
       {"started 12", "started 14", "cancelled"},
       {"powercorr", "vmx_delete", "vmx_next"}},
      {"power correction at 2000",
       [&] {
         create(Technology::Veltra);
         tamsel::test::walkDesign(2000);
       },
       [&] { design->powerCorrectVeltraChannel(0); },
       "channel_powercorr",
       "started 12",
       {"started 12", "cancelled"},
       {"powercorr"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    veltra.clear();
    brel_test_clear_calls();
    // The chosen engine step is delayed long enough for the cancel to arrive while it runs. The
    // delay is undone after each case.
    const std::string delays = R"({"delays": {")" + std::string(c.delayed) + R"(": 600000}})";
    ASSERT_EQ(brel_test_design_controls(delays.c_str()), BREL_SUCCESS);
    c.launch();
    ASSERT_TRUE(veltra.waitFor(c.started));
    design->cancel(false);
    ASSERT_TRUE(veltra.waitFor("cancelled"));
    // The short wait gives any late report time to arrive before the exact list is compared.
    QTest::qWait(50);
    EXPECT_EQ(veltra.names(), c.heard);
    EXPECT_EQ(channelCalls(), c.calls);
    const std::string undo = R"({"delays": {")" + std::string(c.delayed) + R"(": 0}})";
    ASSERT_EQ(brel_test_design_controls(undo.c_str()), BREL_SUCCESS);
    design->destroy();
    QCoreApplication::processEvents();
  }
}

// A failed creation reports its code and stops there. A failed calculation or power correction is
// followed by the deletion step, and afterwards no channel exists.
TEST_F(VeltraSteps, AFailedCalculationOrPowerCorrectionDeletesTheChannel) {
  struct Case {
    const char *script;
    Names heard;
  };
  const Case cases[] = {
      {R"({"vmx_create": 3})", {"started 10", "failed 10 3"}},
      {R"({"vmx_calc": 3})",
       {"started 10", "completed 10", "started 11", "failed 11 3", "started 14", "completed 14"}},
      {R"({"channel_powercorr": 3})",
       {"started 10", "completed 10", "started 11", "completed 11", "started 12", "failed 12 3",
        "started 14", "completed 14"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.script);
    aligned();
    veltra.clear();
    // The hold gate lets the test release steps one by one, and the script makes the named step
    // return 3.
    const std::string controls = R"({"gate": "hold", "script": )" + std::string(c.script) + "}";
    ASSERT_EQ(brel_test_design_controls(controls.c_str()), BREL_SUCCESS);
    design->createVeltraChannel(1);
    ASSERT_TRUE(veltra.releaseUntil(c.heard.back()));
    EXPECT_EQ(veltra.names(), c.heard);
    EXPECT_FALSE(design->veltraChannelExists(1));
    // The gate is opened again so the design's destruction is not held.
    ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
    design->destroy();
    QCoreApplication::processEvents();
  }

  // A group the session does not have fails the step as a program error.
  create(Technology::Veltra);
  tamsel::test::walkDesign(2000);
  // With group 0 gone, the power correction reports failure with code 1 and no start of 12 before
  // it, and the deletion follows.
  SessionTestAccess::groups(*session).erase(0);
  veltra.clear();
  design->powerCorrectVeltraChannel(0);
  ASSERT_TRUE(veltra.waitFor("completed 14"));
  EXPECT_EQ(veltra.names(), (Names{"failed 12 1", "started 14", "completed 14"}));
}

TEST_F(VeltraSteps, AStepThatCannotFollowItsPredecessorFailsAndDeletesTheChannel) {
  aligned();
  design->createVeltraChannel(1);
  // The calculation's start check finds a job that never ends.
  std::promise<void> never;
  // The calculation's start check finds this unfinished job, so the step fails with code 400004
  // and the deletion follows.
  FilterDesignTestAccess::setLastJob(never.get_future().share());
  ASSERT_TRUE(veltra.waitFor("completed 14"));
  EXPECT_EQ(veltra.names(), (Names{"started 10", "completed 10", "failed 11 400004", "started 14",
                                   "completed 14"}));
  EXPECT_FALSE(design->veltraChannelExists(1));
  // The promise is fulfilled before the test ends, so the shared future it left behind completes.
  never.set_value();
}

// Started with false, the alignment sends no start or completion reports. Whether it completes,
// fails or is cancelled, the only report is a single "finished".
TEST_F(VeltraSteps, ASilentAlignmentEndsWithExactlyOneFinish) {
  auto &impl = FilterDesignTestAccess::impl();
  for (const char *outcome : {"completed", "failed", "cancelled"}) {
    SCOPED_TRACE(outcome);
    create(Technology::Veltra);
    tamsel::test::walkDesign(400);
    const std::string outcomeText = outcome;
    if (outcomeText == "failed") {
      ASSERT_EQ(brel_test_design_controls(R"({"script": {"align": 3}})"), BREL_SUCCESS);
    }
    if (outcomeText == "cancelled") {
      ASSERT_EQ(brel_test_design_controls(R"({"gate": "never"})"), BREL_SUCCESS);
    }
    veltra.clear();
    // The call total is taken before the start, so the wait below can tell when the align call has
    // reached the engine.
    const long long aligning = brel_test_call_total("brel_design_align");
    EXPECT_TRUE(impl.startAlignmentVeltra(false));
    if (outcomeText == "cancelled") {
      // Cancelled once the step runs in the engine, again until it has ended.
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return brel_test_call_total("brel_design_align") > aligning; }));
      ASSERT_TRUE(QTest::qWaitFor([&] {
        design->cancel(false);
        return veltra.has("finished");
      }));
    }
    ASSERT_TRUE(veltra.waitFor("finished"));
    // The short wait would catch a second "finished" if one were sent.
    QTest::qWait(50);
    EXPECT_EQ(veltra.names(), Names{"finished"});
    ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
    design->destroy();
  }
  // Refused by its start check: no job, and the caller learns it.
  create(Technology::Veltra);
  tamsel::test::walkDesign(400);
  // The session already shows an alignment running, so the start check refuses. The call returns
  // false and reaches no engine call, and the field is reset afterwards.
  session->setFdCalculation(FilterDesignCalculation::Veltra_Alignment);
  brel_test_clear_calls();
  EXPECT_FALSE(impl.startAlignmentVeltra(false));
  EXPECT_TRUE(engineCalls("brel_design_align").empty());
  session->setFdCalculation(FilterDesignCalculation::None);
}
