// The measurement handler over the engine stand-in: its relays of the shared
// measurement's signals, the progress and level polls, the session's measuring
// flag, the memory log and the plot-data cache.
#include "wrappers/measurement/MeasurementHandler.h"
#include "MeasurementTestSupport.h"
#include "core/log/Logging.h"
#include "core/records/PlotDataCache.h"
#include "core/session/SessionInfoDesktop.h"
#include "util/FileUtils.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>

using namespace measurement_testing;
using brel::Measurement;
using brel::MeasurementTestAccess;

namespace {

// A handler whose callbacks only record what they were given, and whether each ran on the
// application's thread, so tests can check the relays and the poll reports.
class RecordingHandler : public MeasurementHandler {
public:
  struct Call {
    explicit Call(std::string name = {}) : what(std::move(name)) {}
    std::string what;
    bool onGuiThread = false;
    bool flag = false; // isPrecise
    QString context;
    int code = 0;
    brel::MeasurementStatus status;
    float peakHeld = 0.0F;
    float level = 0.0F;
  };

  RecordingHandler() : MeasurementHandler(false) {
    // Its clock reads nowMs, so tests set by hand the time that the level poll sees.
    setClock([this] { return nowMs; });
  }
  // The handler counts as polling exactly while its polling timer runs.
  bool isPolling() const { return pollingTimer().isActive(); }
  using MeasurementHandler::pollingTimer;

  void monitoringStarted() override { record(Call("monitoringStarted")); }
  void monitoringStopped() override { record(Call("monitoringStopped")); }
  void measurementStarted() override { record(Call("measurementStarted")); }
  void measurementCompletedOk(bool isPrecise) override {
    Call call("measurementCompletedOk");
    call.flag = isPrecise;
    record(call);
  }
  void measurementCompletedWithErrors(QString context, BrelResult::Code code) override {
    // The two error overloads are recorded under different names: "errorCode" with a context and a
    // code, "error" with the enum value alone.
    Call call("errorCode");
    call.context = context;
    call.code = code;
    record(call);
  }
  void measurementCompletedWithErrors(MeasurementError::Error error) override {
    Call call("error");
    call.code = error;
    record(call);
  }
  void measurementCancelled() override { record(Call("measurementCancelled")); }
  void measurementProgress(const brel::MeasurementStatus &status) override {
    Call call("progress");
    call.status = status;
    record(call);
  }
  void volumeLevel(float peakHeld, float level) override {
    Call call("level");
    call.peakHeld = peakHeld;
    call.level = level;
    record(call);
  }

  // The callbacks other than the polls' reports, in order.
  std::vector<std::string> relayed() const {
    // Progress and level reports come from the polls, so leaving them out gives only the relayed
    // signals, in order.
    std::vector<std::string> names;
    for (const Call &call : calls)
      if (call.what != "progress" && call.what != "level")
        names.push_back(call.what);
    return names;
  }
  std::vector<Call> named(const std::string &what) const {
    std::vector<Call> found;
    for (const Call &call : calls)
      if (call.what == what)
        found.push_back(call);
    return found;
  }
  bool waitFor(const std::string &what, size_t count = 1, int timeoutMs = 10000) {
    // qWaitFor runs the event loop while it waits, so relays queued from other threads arrive in
    // the meantime.
    return QTest::qWaitFor([&] { return named(what).size() >= count; }, timeoutMs);
  }
  // The next level report after the polls so far.
  Call nextLevel() {
    // Counts the level reports so far and waits for one more; on timeout the expectation fails and
    // an empty Call comes back.
    const size_t seen = named("level").size();
    EXPECT_TRUE(waitFor("level", seen + 1));
    const std::vector<Call> levels = named("level");
    return levels.size() > seen ? levels.back() : Call{};
  }

  std::vector<Call> calls;
  // A fixed starting time in milliseconds; tests only add to it.
  qint64 nowMs = 1'700'000'000'000;

private:
  void record(Call call) {
    // Compared with the application object's thread, which is the GUI thread in these tests.
    call.onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    calls.push_back(std::move(call));
  }
};

class MeasurementHandlerTest : public MeasurementTest {
protected:
  void SetUp() override {
    MeasurementTest::SetUp();
    // The measuring flag is session-wide, so each test starts and ends with it off.
    SessionInfo().setMeasuring(false);
    logging::CheckMemoryLog();
  }
  void TearDown() override {
    SessionInfo().setMeasuring(false);
    SessionInfo().setAllowedToPlaySound(false);
    MeasurementTest::TearDown();
  }

  static void setInputLevel(float level) {
    ASSERT_EQ(
        brel_test_measure_controls(("{\"inputLevel\": " + std::to_string(level) + "}").c_str()),
        BREL_SUCCESS);
  }
  static QString memoryLogContext() {
    // Gives the first line of the memory log that starts with "Context: ", without those nine
    // characters, or an empty string when there is no such line.
    for (const QString &line : ReadFile(memoryLogPath()).split(QLatin1Char('\n')))
      if (line.startsWith(QStringLiteral("Context: ")))
        return line.mid(9);
    return {};
  }
};

} // namespace

TEST_F(MeasurementHandlerTest, RelaysArriveOnTheGuiThreadAndKeepTheTimerAndFlag) {
  resumeReadyMade(R"({"positions": [0], "precise": [false]})");
  setInputLevel(-30);
  RecordingHandler handler;
  // The poll runs every 50 ms on a precise timer.
  EXPECT_EQ(handler.pollingTimer().interval(), 50);
  EXPECT_EQ(handler.pollingTimer().timerType(), Qt::PreciseTimer);
  handler.attachMeasurementSignals();
  handler.attachMeasurementSignals(); // a second attach adds no relays
  Measurement *m = measurement;

  // Emitted by a job's thread, as the measurement does.
  const auto emitFromJob = [](const std::function<void()> &emitSignal) {
    // Emitting on a thread of its own and then processing events makes the relays cross threads
    // and arrive queued, as they would from a job.
    std::thread(emitSignal).join();
    QCoreApplication::processEvents();
  };
  struct Step {
    std::function<void()> emitSignal;
    std::string callback;
    bool polling;
    bool measuring;
  };
  // Each step gives the signal, the callback it should reach, and whether the timer runs and the
  // session is measuring afterwards. Cancelling keeps the poll running, while a stop of monitoring
  // and both kinds of completion end it.
  const std::vector<Step> steps = {
      {[m] { emit m->monitoringStarted(); }, "monitoringStarted", true, false},
      {[m] { emit m->monitoringStopped(); }, "monitoringStopped", false, false},
      {[m] { emit m->measurementStarted(); }, "measurementStarted", true, true},
      {[m] { emit m->measurementCancelled(); }, "measurementCancelled", true, false},
      {[m] { emit m->measurementStarted(); }, "measurementStarted", true, true},
      {[m] { emit m->measurementCompletedOk(5); }, "measurementCompletedOk", false, false},
      {[m] { emit m->measurementStarted(); }, "measurementStarted", true, true},
      {[m] { emit m->measurementCompletedWithErrors(MeasurementError::UnsafeGain); }, "error",
       false, false},
      {[m] { emit m->measurementStarted(); }, "measurementStarted", true, true},
      {[m] { emit m->measurementCompletedWithErrors(QStringLiteral("x"), BrelResult::Timeout); },
       "errorCode", false, false},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.callback);
    const size_t before = handler.relayed().size();
    emitFromJob(step.emitSignal);
    // Exactly one relay per emission, which also shows that the second attach added none.
    ASSERT_EQ(handler.relayed().size(), before + 1);
    EXPECT_EQ(handler.relayed().back(), step.callback);
    EXPECT_EQ(handler.isPolling(), step.polling);
    EXPECT_EQ(SessionInfo().isMeasuring(), step.measuring);
  }
  // Every recorded callback, the poll reports included, ran on the GUI thread.
  for (const RecordingHandler::Call &call : handler.calls)
    EXPECT_TRUE(call.onGuiThread) << call.what;
  // A handler that started nothing passes the flag of its own position -1, which the
  // engine does not hold: precise.
  const std::vector<RecordingHandler::Call> completed = handler.named("measurementCompletedOk");
  ASSERT_EQ(completed.size(), 1U);
  EXPECT_TRUE(completed.front().flag);
  const std::vector<RecordingHandler::Call> errors = handler.named("errorCode");
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors.front().context, QStringLiteral("x"));
  EXPECT_EQ(errors.front().code, BrelResult::Timeout);

  // Other signals are not relayed, and after stopMeasurement nothing is.
  emitFromJob([m] { emit m->measurementInitialised(); });
  // measurementInitialised has no relay, and after stopMeasurement the later measurementStarted
  // reaches no callback and starts no poll.
  handler.stopMeasurement();
  const size_t before = handler.relayed().size();
  emitFromJob([m] { emit m->measurementStarted(); });
  EXPECT_EQ(handler.relayed().size(), before);
  EXPECT_FALSE(handler.isPolling());
}

TEST_F(MeasurementHandlerTest, StopMeasurementCancelsTheEngineOnlyWhilePolling) {
  connectAndCreate();
  RecordingHandler handler;
  handler.attachMeasurementSignals();

  // Marks the measurement busy; a stop while not polling leaves it busy and sends no cancel.
  MeasurementTestAccess::keepBusy();
  brel_test_clear_calls();
  handler.stopMeasurement();
  EXPECT_TRUE(engineCalls("brel_measure_cancel").empty());
  EXPECT_FALSE(measurement->isReady());

  // Attached again, since after a stop the handler relays nothing.
  handler.attachMeasurementSignals();
  // Emitted on the GUI thread, so the relay runs at once and polling starts.
  emit measurement->monitoringStarted();
  ASSERT_TRUE(handler.isPolling());
  handler.stopMeasurement();
  EXPECT_EQ(engineCalls("brel_measure_cancel").size(), 1U);
  EXPECT_TRUE(measurement->isReady()) << "the cancel waited for the engine";
  EXPECT_FALSE(handler.isPolling());
}

TEST_F(MeasurementHandlerTest, AMeasurementReportsProgressUpToExactlyOne) {
  connectAndCreate();
  ASSERT_EQ(brel_test_measure_controls(R"({"gate": "hold", "nextImprecise": true})"), BREL_SUCCESS);
  // Two handlers on the one measurement: only starter starts it, while bystander just hears it.
  RecordingHandler starter;
  RecordingHandler bystander;
  starter.attachMeasurementSignals();
  bystander.attachMeasurementSignals();

  starter.start(1);
  // The context is written to the memory log before the measurement starts.
  EXPECT_EQ(memoryLogContext(), QStringLiteral("measurement starting"));
  ASSERT_TRUE(starter.waitFor("measurementStarted")) << ::testing::PrintToString(starter.relayed());
  EXPECT_TRUE(SessionInfo().isMeasuring());
  EXPECT_TRUE(starter.isPolling());

  // The recording holds at its end: the poll sees progress 1 and stops itself.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto progress = starter.named("progress");
        return !progress.empty() && progress.back().status.progress >= 1.0F;
      },
      20000));
  // Once the poll has reported progress 1, it stops its own timer.
  EXPECT_FALSE(starter.isPolling());
  const std::vector<RecordingHandler::Call> progress = starter.named("progress");
  EXPECT_EQ(progress.back().status.progress, 1.0F);
  size_t peaks = 0;
  for (const RecordingHandler::Call &call : progress) {
    EXPECT_LE(call.status.progress, 1.0F);
    // Counts the peak levels over all reports; at least one report must carry some.
    peaks += call.status.peakLevels.size();
  }
  EXPECT_GT(peaks, 0U) << "the level envelope of the recording";

  // Releases the held steps so that the recording can end.
  for (int step = 0; step < 4; ++step)
    brel_test_release_step();
  ASSERT_TRUE(starter.waitFor("measurementCompletedOk"));
  ASSERT_TRUE(bystander.waitFor("measurementCompletedOk"));
  EXPECT_FALSE(starter.named("measurementCompletedOk").front().flag) << "position 1, imprecise";
  EXPECT_TRUE(bystander.named("measurementCompletedOk").front().flag) << "position -1";
  EXPECT_FALSE(SessionInfo().isMeasuring());
  EXPECT_EQ(memoryLogContext(), QStringLiteral("measurement completed"));
  starter.stopMeasurement();
  bystander.stopMeasurement();
}

TEST_F(MeasurementHandlerTest, AFailingProgressReadIsReportedAndThePollGoesOn) {
  connectAndCreate();
  RecordingHandler handler;
  handler.attachMeasurementSignals();
  handler.start(-1); // refused at once, but the handler now polls progress
  // The refusal is the only relay so far.
  ASSERT_EQ(handler.relayed(), std::vector<std::string>{"errorCode"});
  // Emitted directly, this starts the progress poll as a job's start would.
  emit measurement->measurementStarted();
  ASSERT_TRUE(handler.waitFor("progress"));

  // The next two details reads fail, so two poll errors follow the refusal's: three errorCode
  // calls in all.
  brel_test_force_result("brel_measure_details", BREL_NOT_READY_ERROR, 2);
  ASSERT_TRUE(handler.waitFor("errorCode", 3));
  // The refusal carries the context measure_spectrum; every other error comes from a progress
  // read.
  for (const RecordingHandler::Call &error : handler.named("errorCode"))
    if (error.context != QStringLiteral("measure_spectrum")) {
      EXPECT_EQ(error.context, QStringLiteral("measure_status"));
      EXPECT_EQ(error.code, BrelResult::NotReadyError);
    }
  // A failing read stops neither the timer nor the polling, as the next report shows.
  EXPECT_TRUE(handler.isPolling());
  const size_t polled = handler.named("progress").size();
  EXPECT_TRUE(handler.waitFor("progress", polled + 1));
  handler.stopMeasurement();
}

TEST_F(MeasurementHandlerTest, TheLevelPollHoldsThePeakOnTheWallClock) {
  connectAndCreate();
  setInputLevel(-20);
  RecordingHandler handler;
  handler.attachMeasurementSignals();
  handler.startMonitoring();
  ASSERT_TRUE(handler.waitFor("monitoringStarted"));

  // The first poll shows the current level as the held peak.
  RecordingHandler::Call shown = handler.nextLevel();
  // On the first poll, the level and the held peak are both -20.
  EXPECT_FLOAT_EQ(shown.level, -20.0F);
  EXPECT_FLOAT_EQ(shown.peakHeld, -20.0F);

  const qint64 start = handler.nowMs;
  setInputLevel(-30);
  // 800 ms later the peak is still held, although the input has fallen to -30.
  handler.nowMs = start + 800;
  shown = handler.nextLevel();
  EXPECT_FLOAT_EQ(shown.level, -30.0F);
  EXPECT_FLOAT_EQ(shown.peakHeld, -20.0F) << "held for 1000 ms";
  // At 1200 ms the peak is 200 ms past the 1000 ms hold: -20 - 200 × 0.02 = -24.
  handler.nowMs = start + 1200;
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -24.0F) << "falls 0.02 per ms after the hold";

  // A rise takes the peak at once; within 0.5 below it the hold starts again without
  // raising it, so the peak stays through a later drop.
  setInputLevel(-10);
  // -10 is above -24, so the peak jumps to it at once and the hold starts at 1300.
  handler.nowMs = start + 1300;
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -10.0F);
  setInputLevel(-10.3F);
  // -10.3 is within 0.5 below -10, so the hold restarts at 2100 while the peak stays at -10.
  handler.nowMs = start + 2100;
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -10.0F);
  setInputLevel(-40);
  handler.nowMs = start + 2900;
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -10.0F) << "held since the renewal at 2100";
  // 1200 ms after 2100 means 200 ms of fall: -10 - 4 = -14.
  handler.nowMs = start + 3300;
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -14.0F);

  // A failing read is reported on every failing poll; the peak state stays.
  brel_test_force_result("brel_measure_details", BREL_NOT_READY_ERROR, 2);
  // Two failing reads, each reported with the context rms_level.
  ASSERT_TRUE(handler.waitFor("errorCode", 2));
  for (const RecordingHandler::Call &error : handler.named("errorCode")) {
    EXPECT_EQ(error.context, QStringLiteral("rms_level"));
    EXPECT_EQ(error.code, BrelResult::NotReadyError);
  }
  EXPECT_TRUE(handler.isPolling());
  // The clock has not moved since 3300, so the peak is again -14.
  EXPECT_FLOAT_EQ(handler.nextLevel().peakHeld, -14.0F);

  handler.stopMeasurement();
  EXPECT_FALSE(handler.isPolling());
}

TEST_F(MeasurementHandlerTest, MeasuredResponsesMoveThroughThePlotDataCache) {
  PlotDataCache *cache = PlotDataCache::instance();
  // An unrelated entry, to show that saving empties the cache first.
  cache->set(QStringLiteral("somethingElse"), PlotData({1.0}, {2.0}));
  const auto curve = [](int position, int channel) {
    return PlotData({double(position), double(channel)}, {1.0, 2.0});
  };
  MeasurementHandler::PlotTable saved(2);
  // Two positions of three channels make six curves, each told apart by its x values.
  for (int position = 0; position < 2; ++position)
    for (int channel = 0; channel < 3; ++channel)
      saved[size_t(position)].push_back(curve(position, channel));
  RecordingHandler handler;
  handler.savePlotDataToCache(saved);
  EXPECT_TRUE(cache->get(QStringLiteral("somethingElse")).xValues.isEmpty());
  EXPECT_EQ(cache->entries.size(), 6U);
  // The keys name position and channel, as in measurement::measuredRes_pos1_ch2.
  EXPECT_EQ(cache->get(QStringLiteral("measurement::measuredRes_pos1_ch2")).xValues,
            curve(1, 2).xValues);

  // Without a device there are no speakers: every row stays empty.
  const size_t positions = size_t(SessionInfo().getNumPositions());
  ASSERT_GE(positions, 2U);
  // Starts with three rows too many, each holding a stale entry: loading resizes to the session's
  // position count and clears them.
  MeasurementHandler::PlotTable loaded(positions + 3, std::vector<PlotData>(1));
  handler.loadPlotDataFromCache(loaded);
  ASSERT_EQ(loaded.size(), positions);
  for (const std::vector<PlotData> &row : loaded)
    EXPECT_TRUE(row.empty());

  connectDevice();
  // With a device, each row gets six channels; entries that were never saved come back with empty
  // x values.
  handler.loadPlotDataFromCache(loaded);
  ASSERT_EQ(loaded.size(), positions);
  for (size_t position = 0; position < positions; ++position) {
    ASSERT_EQ(loaded[position].size(), 6U);
    for (size_t channel = 0; channel < 6; ++channel) {
      const bool stored = position < 2 && channel < 3;
      EXPECT_EQ(loaded[position][channel].xValues,
                stored ? curve(int(position), int(channel)).xValues : QList<double>())
          << position << "/" << channel;
    }
  }
  // The cache is a singleton, so it is emptied for later tests.
  cache->clear();
}
