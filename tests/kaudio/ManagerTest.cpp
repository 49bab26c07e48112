/*
 * Exercises the device manager with a fake device type. It covers choosing the platform type from
 * the environment, id allocation, merging device-list changes into single callback rounds,
 * releasing and failing callbacks, failed type creation, key lookups and shutdown. It also covers
 * block processing under a held device lock, volume listeners and the COM apartment of calling
 * threads. useFakeTypeOnly returns a FakeTypeControl; its markChanged, called under its lock,
 * reports a device-list change to the manager, which then calls the registered device-list
 * callbacks.
 */
#include "KaudioTestSupport.h"
#include "Session.h"
#include "TestSupport.h"
#include "kaudio.h"

#include "com_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono;
using kaudio::DeviceTypeId;
using kaudiotest::FakeDevice;

namespace {

// Holds control.lock across the calls because the factory in
// ChangeOfTheInitialScanIsConsumedUnseen replaces control.markChanged under the same lock.
void markChanged(kaudiotest::FakeTypeControl &control, int times) {
  std::lock_guard guard(control.lock);
  for (int i = 0; i < times; ++i)
    control.markChanged();
}

} // namespace

// Run in a child: reports which platform type the environment selected.
TEST(KaudioManager, ChildSelectsTypeFromEnvironment) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of EnvironmentSelectsPlatformType";
  // KAUDIO_TEST_UNSET removes the variable, so the child checks the choice made when it is absent.
  if (std::getenv("KAUDIO_TEST_UNSET") != nullptr)
    unsetenv("KAUDIO_USE_PORTAUDIO");
  kaudiotest::useFakeTypeOnly();
  kaudio::getDevices();
  const auto ids = dminternal::DeviceManager::acquire()->deviceTypeIds();
  ASSERT_EQ(ids.size(), 1u);
  // The chosen type id, as a decimal string, must equal the KAUDIO_TEST_EXPECT value the parent
  // set for this child.
  EXPECT_EQ(std::to_string(static_cast<int>(ids[0])), std::getenv("KAUDIO_TEST_EXPECT"));
}

TEST(KaudioManager, EnvironmentSelectsPlatformType) {
  // Each pair is one child's environment setting and its expected id. Unset, "ON" and "on" give
  // one id; "1", "OFF" and an empty value give the other.
  kaudiotest::expectChildrenPass("KaudioManager.ChildSelectsTypeFromEnvironment",
                                 {{"KAUDIO_TEST_UNSET=1", "6"},
                                  {"KAUDIO_USE_PORTAUDIO=ON", "6"},
                                  {"KAUDIO_USE_PORTAUDIO=on", "6"},
                                  {"KAUDIO_USE_PORTAUDIO=1", "5"},
                                  {"KAUDIO_USE_PORTAUDIO=OFF", "5"},
                                  {"KAUDIO_USE_PORTAUDIO=", "5"}});
}

// nextId gives one more than the largest key, or 1 for an empty map. {1, 2} gives 3, so erasing
// the largest key lets its id be handed out again; {2, 3} gives 4, so lower gaps are not reused.
TEST(KaudioManager, NewIdsFollowTheLargestEntry) {
  std::map<uint64_t, int> map;
  EXPECT_EQ(dminternal::nextId(map), 1u);
  map = {{1, 0}, {2, 0}, {3, 0}};
  map.erase(3);
  EXPECT_EQ(dminternal::nextId(map), 3u);
  map[3] = 0;
  map.erase(1);
  EXPECT_EQ(dminternal::nextId(map), 4u);
}

// Five changes marked together give one round of calls, one per live callback in registration
// order. Callbacks whose tokens were reset before the change (1 and 3) are not called.
TEST(KaudioManager, ChangesWithinOnePeriodGiveOneCallInIdOrder) {
  auto &control = kaudiotest::useFakeTypeOnly();
  std::mutex lock;
  std::vector<int> calls;
  const auto recorder = [&](int name) {
    return [&, name] {
      std::lock_guard guard(lock);
      calls.push_back(name);
    };
  };
  auto first = kaudio::registerDeviceListCallback(recorder(1));
  auto second = kaudio::registerDeviceListCallback(recorder(2));
  auto third = kaudio::registerDeviceListCallback(recorder(3));
  third.reset();
  auto fourth = kaudio::registerDeviceListCallback(recorder(4));
  first.reset();
  auto fifth = kaudio::registerDeviceListCallback(recorder(5));

  markChanged(control, 5);
  ASSERT_TRUE(kaudiotest::waitUntil([&] {
    std::lock_guard guard(lock);
    return !calls.empty();
  }));
  // Long enough for a second round to show up as extra entries if the five changes had not been
  // merged.
  std::this_thread::sleep_for(milliseconds(1300));
  std::lock_guard guard(lock);
  EXPECT_EQ(calls, (std::vector<int>{2, 4, 5}));
}

// The factory marks a change while the type is being created, during the manager's first scan.
// That change must reach no callback, as the 1.2 seconds of silence show, while a later one does.
TEST(KaudioManager, ChangeOfTheInitialScanIsConsumedUnseen) {
  auto &control = kaudiotest::useFakeTypeOnly();
  dminternal::testing::setPlatformTypeFactory(
      [&control](DeviceTypeId, dminternal::MarkChanged markChanged) {
        markChanged();
        std::lock_guard guard(control.lock);
        // Stores the manager's change function so the markChanged helper can report changes later
        // in the test.
        control.markChanged = markChanged;
        return std::make_unique<kaudiotest::FakeDeviceType>();
      });
  std::atomic<int> calls{0};
  auto token = kaudio::registerDeviceListCallback([&] { ++calls; });
  std::this_thread::sleep_for(milliseconds(1200));
  EXPECT_EQ(calls.load(), 0);
  markChanged(control, 1);
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return calls.load() == 1; }));
}

// Resetting the token while its callback runs blocks until the callback returns, so finished is
// already true. After that, a further change reaches no callback and the count stays at 1.
TEST(KaudioManager, ReleasingDuringADispatchWaitsForIt) {
  auto &control = kaudiotest::useFakeTypeOnly();
  std::atomic<bool> inside{false};
  std::atomic<bool> finished{false};
  std::atomic<int> calls{0};
  auto token = kaudio::registerDeviceListCallback([&] {
    ++calls;
    inside = true;
    std::this_thread::sleep_for(milliseconds(200));
    finished = true;
  });
  markChanged(control, 1);
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return inside.load(); }));
  token.reset();
  EXPECT_TRUE(finished.load());
  markChanged(control, 1);
  std::this_thread::sleep_for(milliseconds(1200));
  EXPECT_EQ(calls.load(), 1);
}

TEST(KaudioManager, AThrowingDeviceListCallbackSpoilsNoOther) {
  auto &control = kaudiotest::useFakeTypeOnly();
  kaudiotest::RecordingSink sink;
  tamsel::log::setLevel(tamsel::log::WARNING);
  std::atomic<int> calls{0};
  // The throwing callback is logged as a warning and does not stop the other callback on this
  // change or the next.
  auto bad = kaudio::registerDeviceListCallback([] { throw std::runtime_error("bad callback"); });
  auto good = kaudio::registerDeviceListCallback([&] { ++calls; });
  markChanged(control, 1);
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return calls.load() == 1; }));
  markChanged(control, 1);
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return calls.load() == 2; }));
  bool logged = false;
  for (const auto &event : sink.events())
    logged |= event.level == tamsel::log::WARNING &&
              event.message.find("bad callback") != std::string::npos;
  EXPECT_TRUE(logged);
}

// The first factory call throws. getDevices passes the message on and no manager is kept. The next
// getDevices builds a new manager with a working type and an empty device list, so the factory has
// run exactly twice.
TEST(KaudioManager, FailedCreationKeepsNothingAndIsRetried) {
  kaudiotest::useFakeTypeOnly();
  std::atomic<int> attempts{0};
  dminternal::testing::setPlatformTypeFactory([&](DeviceTypeId, dminternal::MarkChanged) {
    if (++attempts == 1)
      throw std::runtime_error("PortAudio initialization failed");
    return std::make_unique<kaudiotest::FakeDeviceType>();
  });
  EXPECT_EQ(kaudiotest::errorOf([] { kaudio::getDevices(); }), "PortAudio initialization failed");
  EXPECT_FALSE(dminternal::testing::managerExists());
  EXPECT_TRUE(kaudio::getDevices().empty());
  EXPECT_TRUE(dminternal::testing::managerExists());
  EXPECT_EQ(attempts.load(), 2);
}

// Two devices with the same name, type and channel counts get the same key, and findDevice returns
// the first, a. A key changed by one matches nothing and fails with "device id not found".
TEST(KaudioManager, LookupsReachTheFirstOfEqualKeysAndMissingKeysFail) {
  auto &control = kaudiotest::useFakeTypeOnly();
  auto a = std::make_shared<FakeDevice>("Mic", 2, 0);
  auto b = std::make_shared<FakeDevice>("Mic", 2, 0);
  control.initialDevices = {a, b};
  const auto devices = kaudio::getDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].key, devices[1].key);
  EXPECT_EQ(dminternal::DeviceManager::acquire()->findDevice(devices[1].key), a);
  kaudio::AudioDevice stale = devices[0];
  stale.key += 1;
  EXPECT_EQ(kaudiotest::errorOf([&] { kaudio::getDefaultSampleRate(stale); }),
            "device id not found");
  // The fake type's records carry the type id that deviceTypeToString names "PortAudio".
  EXPECT_EQ(kaudio::deviceTypeToString(stale.type), "PortAudio");
}

// Shutdown stops only devices with an open session. The session keeps its device, and closing it
// after shutdown still leaves the device not running.
TEST(KaudioManager, ShutdownStopsOnlyRunningDevices) {
  auto &control = kaudiotest::useFakeTypeOnly();
  auto running = std::make_shared<FakeDevice>("Running", 1, 0);
  auto idle = std::make_shared<FakeDevice>("Idle", 1, 0);
  control.initialDevices = {running, idle};
  const auto devices = kaudio::getDevices();
  auto session = kaudio::openSession(devices[0], 48000.f, 480, {true}, {});
  dminternal::testing::shutdownManager();
  EXPECT_FALSE(dminternal::testing::managerExists());
  EXPECT_EQ(running->stops.load(), 1);
  EXPECT_EQ(idle->stops.load(), 0);
  // The session outlives the manager; closing it still balances the device.
  session.reset();
  EXPECT_FALSE(running->running.load());
}

// processBlock with no callbacks zero-fills the output and marks it silent. With an input
// callback, the block reaches it. While an error listener holds the device lock, processBlock does
// not wait: the callback is skipped, the 9s in the output become 0 and the output is marked
// silent.
TEST(KaudioManager, BlocksMeetingTheDeviceLockReachNoCallback) {
  auto device = std::make_shared<FakeDevice>("Mic", 1, 1);
  float in[4] = {1, 2, 3, 4};
  float out[4] = {5, 6, 7, 8};
  dminternal::InputView input;
  input.channels.push_back({in, in + 4});
  dminternal::OutputView output;
  output.channels.push_back({out, out + 4});

  // No callbacks: the output is zero-filled.
  device->processBlock(input, output);
  EXPECT_TRUE(output.silent);
  EXPECT_FALSE(input.silent);
  EXPECT_EQ(std::vector<float>(out, out + 4), std::vector<float>(4, 0.f));

  std::atomic<int> delivered{0};
  auto callback =
      device->registerInputCallback([&](const dminternal::InputView &) { ++delivered; });
  device->processBlock(input, output);
  EXPECT_EQ(delivered.load(), 1);

  // An error listener that blocks holds the device lock for a while.
  std::atomic<bool> holding{false};
  std::atomic<bool> release{false};
  auto listener = device->registerErrorListener([&](std::exception_ptr) {
    holding = true;
    while (!release.load())
      std::this_thread::yield();
  });
  // notifyError runs on its own thread because the listener spins until release is set.
  std::thread notifier([&] { device->notifyError(nullptr); });
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return holding.load(); }));
  std::fill(out, out + 4, 9.f);
  device->processBlock(input, output);
  // Releasing only after processBlock returned shows that processBlock did not wait for the lock.
  release = true;
  notifier.join();
  EXPECT_EQ(delivered.load(), 1);
  EXPECT_TRUE(output.silent);
  EXPECT_EQ(out[0], 0.f);
}

// The throwing listener is skipped and the other receives (0.25, true, true). The output
// notification has no listener and changes nothing.
TEST(KaudioManager, VolumeListenersGetChangesAndThrowingOnesAreSkipped) {
  auto device = std::make_shared<FakeDevice>("Mic", 1, 0);
  std::vector<std::tuple<float, bool, bool>> seen;
  auto bad = device->registerInputVolumeListener(
      [](float, bool, bool) { throw std::runtime_error("listener"); });
  auto good = device->registerInputVolumeListener(
      [&](float volume, bool muted, bool own) { seen.emplace_back(volume, muted, own); });
  device->notifyInputVolume(0.25f, true, true);
  device->notifyOutputVolume(0.5f, false, false); // no output listener
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::make_tuple(0.25f, true, true));
}

// A thread that already initialised COM keeps its single initialisation after getDevices. A thread
// without one gets one from getDevices, and a later multithreaded request on it then returns
// resultChangedMode.
TEST(KaudioManager, ThreadsKeepAnApartmentTheyAlreadyHad) {
  kaudiotest::useFakeTypeOnly();
  std::thread([] {
    ASSERT_EQ(platform::com::initialise(platform::com::Apartment::MultiThreaded), 0);
    kaudio::getDevices();
    EXPECT_EQ(platform::com::testing::initialisationCount(), 1);
    platform::com::uninitialise();
  }).join();
  std::thread([] {
    kaudio::getDevices();
    // This layer made the apartment; it is released when the thread ends.
    EXPECT_EQ(platform::com::testing::initialisationCount(), 1);
    EXPECT_EQ(platform::com::initialise(platform::com::Apartment::MultiThreaded),
              platform::com::resultChangedMode);
  }).join();
}
