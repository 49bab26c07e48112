/*
 * Checks how audio sessions share one device. A fake device type holding a single two-in, two-out
 * "Mic" stands behind every test, and kaudio's public calls open sessions on its record. The tests
 * cover joining a running stream, reference-counted start and stop, failed starts, errors reported
 * through waitForAudio, and foreign session objects. They also cover lookups by device key after
 * the list changes, callback tokens that outlive their session or device, and concurrent opening
 * and closing.
 */
#include "KaudioTestSupport.h"
#include "kaudio.h"

#include <gtest/gtest.h>

#include <thread>

using kaudiotest::errorOf;
using kaudiotest::FakeDevice;

namespace {

struct Fixture : ::testing::Test {
  void SetUp() override {
    // Installs the fake type alone, so the list holds only this device and at(0) is its record.
    auto &control = kaudiotest::useFakeTypeOnly();
    control.initialDevices = {device};
    record = kaudio::getDevices().at(0);
  }

  // Shared, so the test can keep reading counters such as starts and running while the manager
  // also holds the device.
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>("Mic", 2, 2);
  kaudio::AudioDevice record;
};

// A session the library did not make, used to check that session calls refuse it.
struct ForeignSession : kaudio::AudioSession {};

} // namespace

using KaudioSession = Fixture;

TEST_F(KaudioSession, JoiningSessionsMustFitTheRunningStream) {
  // The first session starts the device at 48000 Hz with 480 frames; every case below tries to
  // join it.
  auto first = kaudio::openSession(record, 48000.f, 480, {true, false}, {true, false});
  EXPECT_EQ(device->starts.load(), 1);
  struct Case {
    float rate;
    int frames;
    std::vector<bool> inputs;
    std::vector<bool> outputs;
    std::string error; // empty: accepted
  };
  // From the rows: a rate half a hertz off still joins, and a mask selecting one channel joins
  // whichever channel it selects. An empty mask passes. Two selected channels, another rate or
  // another size are refused.
  const std::vector<Case> cases = {
      {48000.5f, 480, {true, false}, {}, ""},
      {48000.f, 480, {false, true}, {false, true}, ""},
      {44100.f, 480, {true, false}, {}, "invalid sample rate"},
      {48000.f, 512, {true, false}, {}, "invalid buffer size"},
      {48000.f, 480, {true, true}, {}, "invalid input mask"},
      {48000.f, 480, {}, {true, true}, "invalid output mask"},
      // The order of the checks decides which text wins.
      {44100.f, 512, {true, true}, {true, true}, "invalid sample rate"},
  };
  for (const auto &c : cases) {
    // Declared inside the loop, so each accepted joiner is released before the next case, leaving
    // only the first session at the end.
    std::unique_ptr<kaudio::AudioSession> joined;
    const std::string error = errorOf(
        [&] { joined = kaudio::openSession(record, c.rate, c.frames, c.inputs, c.outputs); });
    EXPECT_EQ(error, c.error.empty() ? "no exception" : c.error) << c.rate << " " << c.frames;
  }
  // Joins, accepted or refused, never restart the stream, and the running figures stay the first
  // session's.
  EXPECT_EQ(device->starts.load(), 1);
  EXPECT_EQ(device->sessionCount(), 1);
  EXPECT_EQ(kaudio::getSessionSampleRate(*first), 48000.f);
  EXPECT_EQ(kaudio::getSessionBufferSize(*first), 480);
}

TEST_F(KaudioSession, LastSessionStopsTheDevice) {
  auto first = kaudio::openSession(record, 48000.f, 480, {true, false}, {});
  auto second = kaudio::openSession(record, 48000.f, 480, {true, false}, {});
  // The device keeps running while any session is open; only the last release stops it, and only
  // once.
  first.reset();
  EXPECT_TRUE(device->running.load());
  second.reset();
  EXPECT_FALSE(device->running.load());
  EXPECT_EQ(device->stops.load(), 1);
  // Idle again: the next session starts it with its own parameters.
  auto third = kaudio::openSession(record, 44100.f, 256, {true, true}, {});
  // Once idle, the device restarts with the new session's rate and size rather than the old ones.
  EXPECT_EQ(device->starts.load(), 2);
  EXPECT_EQ(kaudio::getSessionBufferSize(*third), 256);
}

TEST_F(KaudioSession, FailedStartLeavesTheDeviceClosed) {
  // The fake's start throws the text a failed PortAudio open would.
  device->failStart = [] { throw std::runtime_error("Failed to open PortAudio stream"); };
  EXPECT_EQ(errorOf([&] { kaudio::openSession(record, 48000.f, 480, {true}, {}); }),
            "Failed to open PortAudio stream");
  // The failed start leaves no session behind. The next open starts the device normally, and
  // starts counts only that successful one.
  EXPECT_EQ(device->sessionCount(), 0);
  device->failStart = nullptr;
  auto session = kaudio::openSession(record, 48000.f, 480, {true}, {});
  EXPECT_EQ(device->starts.load(), 1);
}

TEST_F(KaudioSession, WaitForAudioRethrowsTheDeviceErrorOnEveryCall) {
  auto session = kaudio::openSession(record, 48000.f, 480, {true}, {});
  const auto before = std::chrono::steady_clock::now();
  // With nothing wrong, timeout 0 returns at once and 30 blocks for at least 30 ms.
  kaudio::waitForAudio(*session, 0);
  kaudio::waitForAudio(*session, 30);
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(30));

  // Reports the error from another thread while the main thread is already waiting, so the 5000 ms
  // wait must wake early with it.
  std::thread reporter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    device->notifyError(std::make_exception_ptr(std::runtime_error("wasapi: device lost")));
  });
  EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 5000); }), "wasapi: device lost");
  reporter.join();
  // The error is kept, and each later call throws it again whatever its timeout.
  for (const int timeout : {0, -1, 10})
    EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, timeout); }), "wasapi: device lost");
}

TEST_F(KaudioSession, ForeignSessionObjectsAreRefused) {
  ForeignSession foreign;
  EXPECT_EQ(errorOf([&] { kaudio::getSessionSampleRate(foreign); }), "invalid session object");
  EXPECT_EQ(errorOf([&] { kaudio::registerAudioCallback(foreign, {}); }), "invalid session object");
  // waitForAudio refuses it with std::bad_cast rather than the text the other two calls give.
  EXPECT_THROW(kaudio::waitForAudio(foreign, 0), std::bad_cast);
}

TEST_F(KaudioSession, SessionFunctionsFollowTheDeviceListedUnderTheKey) {
  auto &control = kaudiotest::useFakeTypeOnly();
  auto session = kaudio::openSession(record, 48000.f, 480, {true}, {});
  // Both lookups below go through the device key, so both fail once the type lists no device.
  control.type->removeAll();
  EXPECT_EQ(errorOf([&] { kaudio::getSessionBufferSize(*session); }), "device id not found");
  EXPECT_EQ(errorOf([&] { kaudio::getDefaultBufferSize(record); }), "device id not found");
  // The same hardware comes back as a new object with the same key.
  control.type->add(std::make_shared<FakeDevice>("Mic", 2, 2));
  // The session stays tied to the old object and reports closed, while the record's key finds the
  // new device.
  EXPECT_EQ(errorOf([&] { kaudio::getSessionBufferSize(*session); }), "session closed");
  EXPECT_EQ(kaudio::getDefaultBufferSize(record), 480);
}

TEST_F(KaudioSession, InputCallbacksBelongToTheDeviceUntilTheirTokenGoes) {
  // keeper holds the device open, so it keeps running after session is gone.
  auto keeper = kaudio::openSession(record, 48000.f, 480, {true, false}, {});
  auto session = kaudio::openSession(record, 48000.f, 480, {false, true}, {});
  std::atomic<int> calls{0};
  auto token = kaudio::registerAudioCallback(
      *session, [&](const kaudio::AudioBufferView<const float> &) { ++calls; });
  // Releasing the session leaves its callback registered; processBlock drives the fake as its
  // audio thread would.
  session.reset();
  float samples[4] = {};
  dminternal::InputView input;
  input.channels.push_back({samples, samples + 4});
  dminternal::OutputView output;
  device->processBlock(input, output);
  EXPECT_EQ(calls.load(), 1);
  // Only dropping the token unregisters the callback.
  token.reset();
  device->processBlock(input, output);
  EXPECT_EQ(calls.load(), 1);
}

TEST_F(KaudioSession, TokensOutlivingTheirDeviceReleaseQuietly) {
  auto &control = kaudiotest::useFakeTypeOnly();
  auto session = kaudio::openSession(record, 48000.f, 480, {true}, {});
  auto token =
      kaudio::registerAudioCallback(*session, [](const kaudio::AudioBufferView<const float> &) {});
  // The type and the control both drop their references, so resetting device frees it. weak
  // confirms this before the token is released against a vanished device.
  control.type->removeAll();
  control.initialDevices.clear();
  std::weak_ptr<FakeDevice> weak = device;
  device.reset();
  EXPECT_TRUE(weak.expired());
  // Must neither crash nor throw.
  token.reset();
  session.reset();
}

TEST_F(KaudioSession, OpeningAndClosingFromManyThreadsStaysBalanced) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    // Each of the 6 threads opens and at once drops 200 sessions, racing starts and stops on the
    // one device.
    threads.emplace_back([this] {
      for (int i = 0; i < 200; ++i)
        kaudio::openSession(record, 48000.f, 480, {true}, {});
    });
  }
  for (auto &thread : threads)
    thread.join();
  EXPECT_EQ(device->sessionCount(), 0);
  EXPECT_FALSE(device->running.load());
  // Every start was matched by a stop, and nothing is left open or running.
  EXPECT_EQ(device->starts.load(), device->stops.load());
}
