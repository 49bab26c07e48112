// The gain handler over the simulated processor (master -80..0 dB in 0.5 dB steps at
// -40, mic 0..40 at 20, stimulus -20..10): writes on the pool, coalescing, accumulation,
// failures, the device's own changes and the cached master gain.
#include "wrappers/device/GainHandler.h"
#include "DeviceTestSupport.h"

#include <algorithm>
#include <stdexcept>

using namespace device_testing;
using brel::Device;

namespace {

// Records every gain callback with its values and whether it ran on the GUI thread; the
// using-declarations make the setters callable from the tests.
class RecordingHandler : public GainHandler {
public:
  struct Call {
    std::string what;
    float diffDb = 0.0F;
    float gainDb = 0.0F;
    bool flag = false; // external, or ownRequest for errors
    int code = 0;
    int channel = -1;
    bool onGuiThread = false;
  };

  // With follow set, changes reported by the device reach the callbacks as external; without it
  // they are ignored.
  explicit RecordingHandler(bool follow) : GainHandler(follow) {}
  using GainHandler::setMasterDiffGain;
  using GainHandler::setMasterGain;
  using GainHandler::setMicGain;
  using GainHandler::setStimuliGain;

  void masterGainChanged(float diffDb, float gainDb, bool external) override {
    record({"master", diffDb, gainDb, external});
  }
  void micGainChanged(float diffDb, float gainDb, bool external) override {
    record({"mic", diffDb, gainDb, external});
  }
  void stimuliGainChanged(int channel, float diffDb, float gainDb) override {
    // Stimulus callbacks carry no external flag, so it is always recorded as false.
    record({"stimulus", diffDb, gainDb, false, 0, channel});
  }
  void masterGainError(BrelResult::Code code, bool ownRequest) override {
    record({"masterError", 0, 0, ownRequest, code});
  }
  void micGainError(BrelResult::Code code, bool ownRequest) override {
    record({"micError", 0, 0, ownRequest, code});
  }
  void stimuliGainError(int channel, BrelResult::Code code, bool ownRequest) override {
    record({"stimulusError", 0, 0, ownRequest, code, channel});
  }

  bool waitForCalls(size_t n) {
    return QTest::qWaitFor([&] { return calls.size() >= n; }, 10000);
  }

  std::vector<Call> calls;

private:
  void record(Call call) {
    call.onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    calls.push_back(call);
  }
};

class GainHandlerTest : public DeviceTest {
protected:
  void connectDefault() { connectDescribed(defaultDescription()); }

  // The gain argument of each logged call to the function, in call order.
  static std::vector<double> written(const std::string &function) {
    std::vector<double> gains;
    for (const EngineCall &call : engineCalls(function))
      gains.push_back(call.arguments.at("gain").get<double>());
    return gains;
  }
  static void expectCall(const RecordingHandler::Call &call, const std::string &what, float diff,
                         float gain, bool flag) {
    EXPECT_EQ(call.what, what);
    EXPECT_FLOAT_EQ(call.diffDb, diff);
    EXPECT_FLOAT_EQ(call.gainDb, gain);
    EXPECT_EQ(call.flag, flag);
    // Every callback must reach the GUI thread, whichever thread ran the write.
    EXPECT_TRUE(call.onGuiThread);
  }
};

} // namespace

TEST_F(GainHandlerTest, WritesRunOnThePoolUnderTheTaskGuardAndCoalesce) {
  connectDefault();
  RecordingHandler handler(false);
  // The 300 ms delay keeps the first write running while the next two requests arrive.
  brel_test_set_delay("brel_dev_set_mic_gain", 300);

  handler.setMicGain(0.25F);
  // The running write shows as exactly one pending task on the application control.
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 1; }, 5000));
  handler.setMicGain(0.5F);
  handler.setMicGain(0.75F);
  ASSERT_TRUE(handler.waitForCalls(2));
  QTest::qWait(50);

  // The device got the first and the newest value, never the one in between.
  EXPECT_EQ(written("brel_dev_set_mic_gain"), (std::vector<double>{10.0, 30.0}));
  for (const EngineCall &call : engineCalls("brel_dev_set_mic_gain"))
    EXPECT_NE(call.thread, guiThread);
  ASSERT_EQ(handler.calls.size(), 2U);
  expectCall(handler.calls[0], "mic", 10.0F, 10.0F, false);
  // The diff of 20 is 30 dB minus the 10 dB written before.
  expectCall(handler.calls[1], "mic", 20.0F, 30.0F, false);
  EXPECT_EQ(AppControlBase()->pendingTaskCount(), 0);
}

TEST_F(GainHandlerTest, RelativeMasterChangesAccumulateToAStepAndCapUpwardBursts) {
  connectDefault();
  RecordingHandler handler(false);

  handler.setMasterDiffGain(0.25F, false);
  QTest::qWait(50);
  // 0.25 gives less than one 0.5 dB step, so nothing is written yet.
  EXPECT_TRUE(engineCalls("brel_dev_set_speaker_gain").empty());
  handler.setMasterDiffGain(0.25F, false);
  ASSERT_TRUE(handler.waitForCalls(1));
  // Together the two quarters make one 0.5 dB step: -40 + 0.5 = -39.5.
  expectCall(handler.calls[0], "master", 0.5F, -39.5F, false);
  EXPECT_EQ(written("brel_dev_set_speaker_gain"), (std::vector<double>{-39.5}));

  // Four steps up while a write runs follow as one write of at most 2 dB;
  // four steps down are sent whole.
  brel_test_set_delay("brel_dev_set_speaker_gain", 200);
  handler.setMasterDiffGain(1.0F, false);
  for (int i = 0; i < 4; ++i)
    handler.setMasterDiffGain(1.0F, false);
  ASSERT_TRUE(handler.waitForCalls(3));
  handler.setMasterDiffGain(-1.0F, false);
  for (int i = 0; i < 4; ++i)
    handler.setMasterDiffGain(-1.0F, false);
  ASSERT_TRUE(handler.waitForCalls(5));
  QTest::qWait(50);

  EXPECT_EQ(written("brel_dev_set_speaker_gain"),
            (std::vector<double>{-39.5, -38.5, -36.5, -37.5, -41.5}));
  ASSERT_EQ(handler.calls.size(), 5U);
  expectCall(handler.calls[1], "master", 1.0F, -38.5F, false);
  // The first +1 writes -38.5; the four +1 that arrive during it sum to 4 but are capped at 2,
  // giving -36.5.
  expectCall(handler.calls[2], "master", 2.0F, -36.5F, false);
  expectCall(handler.calls[3], "master", -1.0F, -37.5F, false);
  // Downward, -1 writes -37.5 and the following four are sent whole: -37.5 - 4 = -41.5.
  expectCall(handler.calls[4], "master", -4.0F, -41.5F, false);
}

TEST_F(GainHandlerTest, AtTheEndOfTheRangeAChangeWritesNothingAndReportsNoChange) {
  const struct {
    double start;
    float change;
  } cases[] = {{0.0, 1.0F}, {-80.0, -1.0F}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.start);
    json description = defaultDescription();
    description["gains"]["master"]["value"] = c.start;
    connectDescribed(description);
    RecordingHandler handler(false);
    handler.setMasterDiffGain(c.change, false);
    ASSERT_TRUE(handler.waitForCalls(1));
    // At 0 dB going up, or at -80 dB going down, the callback still comes, with a diff of 0 and
    // the unchanged gain.
    expectCall(handler.calls[0], "master", 0.0F, static_cast<float>(c.start), false);
    EXPECT_TRUE(written("brel_dev_set_speaker_gain").empty());
    Device::instance()->disconnect();
  }
}

TEST_F(GainHandlerTest, AFailedWriteDropsTheWaitingRequestAndTheNextOneWritesFresh) {
  connectDefault();
  RecordingHandler handler(false);
  brel_test_set_delay("brel_dev_set_mic_gain", 200);
  brel_test_force_result("brel_dev_set_mic_gain", BrelResult::NetworkError, 1);

  handler.setMicGain(0.25F);
  handler.setMicGain(0.5F);
  ASSERT_TRUE(handler.waitForCalls(1));
  // Waiting past the 200 ms delay shows that the waiting 0.5 request was never written.
  QTest::qWait(300);
  ASSERT_EQ(handler.calls.size(), 1U);
  EXPECT_EQ(handler.calls[0].what, "micError");
  EXPECT_EQ(handler.calls[0].code, BrelResult::NetworkError);
  EXPECT_TRUE(handler.calls[0].flag);
  EXPECT_EQ(engineCalls("brel_dev_set_mic_gain").size(), 1U);

  handler.setMicGain(0.75F);
  ASSERT_TRUE(handler.waitForCalls(2));
  // The diff of 30 shows that the failed 10 dB write did not become the base for the next change.
  expectCall(handler.calls[1], "mic", 30.0F, 30.0F, false);
}

TEST_F(GainHandlerTest, StimulusWritesReportPerChannelAndIgnoreUnknownChannels) {
  connectDefault();
  RecordingHandler handler(false);
  handler.setStimuliGain(9, 0.5F);
  handler.setStimuliGain(1, 0.5F);
  ASSERT_TRUE(handler.waitForCalls(1));
  QTest::qWait(50);
  ASSERT_EQ(handler.calls.size(), 1U);
  // Channel 9 was dropped with no callback; 0.5 of the -20 to 10 range is -5 dB.
  expectCall(handler.calls[0], "stimulus", -5.0F, -5.0F, false);
  EXPECT_EQ(handler.calls[0].channel, 1);
  EXPECT_FLOAT_EQ(handler.readStimuliGain(1), 0.5F);
}

TEST_F(GainHandlerTest, TheMasterCacheLastsUntilANewConnection) {
  connectDefault();
  RecordingHandler handler(false);
  Device *device = Device::instance();
  EXPECT_FLOAT_EQ(handler.getMasterGain(), -40.0F);
  EXPECT_FLOAT_EQ(handler.getMasterGain(), -40.0F);
  // Two reads cost one engine call; the second comes from the cache.
  EXPECT_EQ(engineCalls("brel_dev_speaker_gain").size(), 1U);

  // Not following the device, the handler keeps its value over a data refresh.
  ASSERT_EQ(brel_test_device_change(R"({"master": -20})"), BREL_SUCCESS);
  emit device->deviceZazadivedOk(DeviceZazadivionType::RefreshData);
  // A data refresh keeps the cached -40 even though the device now holds -20.
  EXPECT_FLOAT_EQ(handler.getMasterGain(), -40.0F);
  emit device->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  // Only a new connection drops the cache, so this read fetches -20 from the device.
  EXPECT_FLOAT_EQ(handler.getMasterGain(), -20.0F);
  EXPECT_TRUE(handler.calls.empty());
}

TEST_F(GainHandlerTest, DeviceReportedChangesArriveOnlyWhenFollowed) {
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow);
    connectDefault();
    RecordingHandler handler(follow);
    EXPECT_FLOAT_EQ(handler.getMasterGain(), -40.0F);
    ASSERT_EQ(brel_test_device_change(R"({"mic": 10, "master": -30})"), BREL_SUCCESS);
    if (follow) {
      ASSERT_TRUE(handler.waitForCalls(2));
      // Master and mic arrive in no fixed order, so they are sorted by name before checking.
      std::sort(handler.calls.begin(), handler.calls.end(),
                [](const auto &a, const auto &b) { return a.what < b.what; });
      // Both changes are marked external; master moved from -40 to -30, a diff of 10.
      expectCall(handler.calls[0], "master", 10.0F, -30.0F, true);
      expectCall(handler.calls[1], "mic", 10.0F, 10.0F, true);
    } else {
      QTest::qWait(400);
      EXPECT_TRUE(handler.calls.empty());
    }
    Device::instance()->disconnect();
  }
}

TEST_F(GainHandlerTest, ResetToSafeGainReportsOnlyARealChange) {
  connectDefault();
  RecordingHandler handler(false);
  EXPECT_FLOAT_EQ(handler.getMasterGain(), -40.0F);
  handler.resetToSafeGain();
  // The callback is checked without waiting, so the reset reports before it returns: -40 down to
  // -60, a diff of -20.
  ASSERT_EQ(handler.calls.size(), 1U);
  expectCall(handler.calls[0], "master", -20.0F, -60.0F, false);
  handler.resetToSafeGain();
  // The second reset finds the gain already at -60 and reports nothing.
  EXPECT_EQ(handler.calls.size(), 1U);
}

// The scheduler on its own: failures of any kind, a gone context, shutdown.
TEST_F(GainHandlerTest, SchedulerSurvivesForeignExceptionsGoneContextsAndShutdown) {
  GainChangeInfo info;
  std::vector<int> failures;
  int done = 0;
  QObject context;
  TriggerGainChange(
      &context, info, [](float) { throw std::runtime_error("not an engine code"); },
      [&](float) { ++done; }, [&](BrelResult::Code code) { failures.push_back(code); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, 5000));
  // An exception that is not an engine code is reported as GeneralError, and the record is no
  // longer marked running.
  EXPECT_EQ(failures, std::vector<int>{BrelResult::GeneralError});
  EXPECT_FALSE(info.running);

  // A completion for a context destroyed meanwhile is dropped.
  std::atomic<bool> applied{false};
  {
    auto gone = std::make_unique<QObject>();
    TriggerGainChange(
        gone.get(), info,
        [&](float) {
          QThread::msleep(100);
          applied = true;
        },
        [&](float) { ++done; }, [&](BrelResult::Code code) { failures.push_back(code); });
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return applied.load(); }, 5000));
  QTest::qWait(100);
  // The write ran to its end, but its completion was dropped because its context had been
  // destroyed.
  EXPECT_EQ(done, 0);

  // Once shutdown has begun a write is skipped and its record stays running.
  GainChangeInfo late;
  // Waiting for the pending tasks starts the shutdown, after which new writes are skipped.
  AppControlBase()->waitForPendingTasks();
  std::atomic<bool> ran{false};
  TriggerGainChange(
      &context, late, [&](float) { ran = true; }, [&](float) { ++done; },
      [&](BrelResult::Code code) { failures.push_back(code); });
  QTest::qWait(200);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(late.running);
  EXPECT_EQ(done, 0);
  // Only the earlier exception was reported; the skipped write neither failed nor completed.
  EXPECT_EQ(failures.size(), 1U);
}
