// Notifications: where they run, and that none arrive once unsubscribe has returned.
#include "BrelTestSupport.h"

#include <atomic>
#include <thread>

using namespace brel_testing;

namespace {

// Adds nothing of its own: every test here takes its running engine and its connect() from
// StartedEngine.
class Notifications_ : public StartedEngine {};

// Counts deliveries in calls, and in late counts any delivery still inside the callback after the
// test has set unsubscribed; late staying 0 shows that unsubscribe waits for a callback already
// running.
struct Guarded {
  std::atomic<bool> unsubscribed{false};
  std::atomic<int> late{0};
  std::atomic<int> calls{0};

  static void callback(void *user, const brel_notification *) {
    auto *self = static_cast<Guarded *>(user);
    self->calls++;
    std::this_thread::sleep_for(std::chrono::microseconds(500)); // still running at unsubscribe
    // The flag is read only after the sleep, so a call that began before unsubscribe is counted
    // when it finishes after unsubscribe returned and the flag was set.
    if (self->unsubscribed.load())
      self->late++;
  }
};

// Calls back into the engine from inside its own callback: it reads the active slot, then
// unsubscribes itself. result and read start at -1, so the test can tell a callback that has not
// run yet from any returned status.
struct SelfRemoving {
  brel_device *handle = nullptr;
  std::atomic<int> result{-1};
  std::atomic<int> calls{0};
  std::atomic<int> read{-1};

  static void callback(void *user, const brel_notification *) {
    auto *self = static_cast<SelfRemoving *>(user);
    self->calls++;
    int slot = -1; // callbacks may call into the engine
    self->read = brel_dev_active_slot(&slot, self->handle);
    // The test polls result until it leaves -1, so this status is the signal that the callback
    // reached its end.
    self->result = brel_dev_unsubscribe(self->handle, self, &SelfRemoving::callback);
  }
};

} // namespace

// Each handle has its own subscriber. A firing on first reaches onFirst with the mask in changes,
// from a thread other than the one brel_test_thread_id() reports. A firing with a null handle
// still reaches the second handle's subscriber. A pointer that was never handed out is refused.
TEST_F(Notifications_, FiredMaskReachesSubscribersOfTheHandleOnTheEngineThread) {
  brel_device *first = connect();
  brel_device *second = connect();
  Notifications onFirst, onSecond;
  ASSERT_EQ(brel_dev_subscribe(first, &onFirst, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_subscribe(second, &onSecond, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_test_fire(first, 0x0022), BREL_SUCCESS);
  ASSERT_TRUE(onFirst.waitFor(0x0022));
  const auto entries = onFirst.snapshot();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].changes, 0x0022u) << "the record's first uint32 is the mask";
  EXPECT_NE(entries[0].thread, brel_test_thread_id());
  ASSERT_EQ(brel_test_fire(nullptr, BREL_DEVICE_INFO_CHANGED), BREL_SUCCESS);
  ASSERT_TRUE(onSecond.waitFor(BREL_DEVICE_INFO_CHANGED));
  // One entry means onSecond got only the null-handle firing and not the earlier one for first.
  EXPECT_EQ(onSecond.snapshot().size(), 1u) << "the first firing was for the other handle";
  EXPECT_EQ(brel_test_fire(reinterpret_cast<brel_device *>(0x42), 1), BREL_INVALID_ARGUMENT);
}

// Over twenty rounds, a second thread fires without pause while the test unsubscribes in the
// middle of deliveries. It then keeps firing for 5 ms more, and no delivery may see the flag set.
// guarded is new in each round, so a delivery after the round ended would also reach a destroyed
// object.
TEST_F(Notifications_, NoneArriveAfterUnsubscribeReturnsWhileFiring) {
  brel_device *handle = connect();
  for (int round = 0; round < 20; ++round) {
    Guarded guarded;
    ASSERT_EQ(brel_dev_subscribe(handle, &guarded, &Guarded::callback), BREL_SUCCESS);
    std::atomic<bool> firing{true};
    std::thread firer([&] {
      while (firing.load())
        brel_test_fire(handle, BREL_SPEAKER_GAIN_CHANGED);
    });
    // Three deliveries first, so that a callback is likely to be running when unsubscribe is
    // called.
    while (guarded.calls.load() < 3)
      std::this_thread::yield();
    ASSERT_EQ(brel_dev_unsubscribe(handle, &guarded, &Guarded::callback), BREL_SUCCESS);
    guarded.unsubscribed = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    firing = false;
    // The thread captures handle and firing by reference, so it must be joined before the round's
    // locals go away.
    firer.join();
    EXPECT_EQ(guarded.late.load(), 0) << "round " << round;
  }
}

// Both engine calls made from inside the callback must return BREL_SUCCESS. After the first
// notification the callback is gone, so the second firing must not reach it.
TEST_F(Notifications_, UnsubscribeInsideTheCallbackReturns) {
  brel_device *handle = connect();
  SelfRemoving self;
  self.handle = handle;
  ASSERT_EQ(brel_dev_subscribe(handle, &self, &SelfRemoving::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_test_fire(handle, BREL_SLOT_INFO_CHANGED), BREL_SUCCESS);
  ASSERT_EQ(brel_test_fire(handle, BREL_SLOT_INFO_CHANGED), BREL_SUCCESS);
  // The 5 second limit turns a callback stuck in unsubscribe into failed expectations instead of a
  // hanging test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (self.result.load() == -1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(self.result.load(), BREL_SUCCESS);
  EXPECT_EQ(self.read.load(), BREL_SUCCESS);
  // A new subscriber that still gets its notification shows that the engine keeps delivering after
  // the self-removal.
  Notifications later;
  ASSERT_EQ(brel_dev_subscribe(handle, &later, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_test_fire(handle, BREL_DEVICE_INFO_CHANGED), BREL_SUCCESS);
  EXPECT_TRUE(later.waitFor(BREL_DEVICE_INFO_CHANGED));
  EXPECT_EQ(self.calls.load(), 1) << "removed itself on the first notification";
}

// Disconnecting handle ends its subscription. A gain change on the other connection notifies
// onOther, while guarded, which was subscribed on the disconnected handle, gets no call at all.
TEST_F(Notifications_, DisconnectEndsTheConnectionsSubscriptions) {
  brel_device *handle = connect();
  brel_device *other = connect();
  Guarded guarded;
  ASSERT_EQ(brel_dev_subscribe(handle, &guarded, &Guarded::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_disconnect(handle), BREL_SUCCESS);
  guarded.unsubscribed = true;
  Notifications onOther;
  ASSERT_EQ(brel_dev_subscribe(other, &onOther, &Notifications::callback), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_set_speaker_gain(other, -10), BREL_SUCCESS);
  EXPECT_TRUE(onOther.waitFor(BREL_SPEAKER_GAIN_CHANGED));
  EXPECT_EQ(guarded.calls.load(), 0);
}
