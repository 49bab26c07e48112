// LAN search sessions over the simulated LAN: the processor's record, added devices, address
// filters, delays and duplicates, and the end of callbacks when a session closes.
#include "TestSupport.h"

#include <brel_test.h>
#include <upnp_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What a callback saw, copied during the call.
struct Found {
  std::string manufacturer, name, model, ip, uniqueId;
  int port, restPort, connectionKind, serviceFlags;
  struct Icon {
    std::string mimeType;
    int width, height;
    std::string bytes;
  };
  std::vector<Icon> icons;
  // The thread the callback ran on, compared with the test thread to show that reports arrive on
  // another thread.
  std::thread::id thread;
};

// Receives a session's device reports through its user pointer, records each one under the mutex
// and wakes waiters, so the test thread can wait for a count or take a copy.
struct Collector {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Found> found;
  std::function<void()> during; // runs inside each callback, after recording

  static void callback(const upnp_device *d, void *user) {
    auto *self = static_cast<Collector *>(user);
    Found f{d->manufacturer,
            d->friendly_name,
            d->model_name,
            d->ip_address,
            d->unique_id,
            d->port,
            d->rest_port,
            d->connection_kind,
            d->service_flags,
            {},
            std::this_thread::get_id()};
    // Icon bytes are copied by their size, not up to a terminator, so binary data containing zero
    // bytes survives.
    for (uint32_t i = 0; i < d->icon_count; ++i)
      f.icons.push_back({d->icons[i].mime_type, d->icons[i].width, d->icons[i].height,
                         std::string(reinterpret_cast<const char *>(d->icons[i].data),
                                     static_cast<size_t>(d->icons[i].size))});
    {
      std::lock_guard lock(self->mutex);
      self->found.push_back(std::move(f));
      // Notifying while the lock is still held lets waitFor see the new size as soon as it wakes.
      self->arrived.notify_all();
    }
    // during runs after the lock is released, so it can sleep or destroy the session without
    // blocking waitFor or snapshot on the test thread.
    if (self->during)
      self->during();
  }

  bool waitFor(size_t count, std::chrono::milliseconds timeout = 5s) {
    std::unique_lock lock(mutex);
    // The predicate also counts reports that arrived before the wait began and covers spurious
    // wake-ups; false means the count was not reached in time.
    return arrived.wait_for(lock, timeout, [&] { return found.size() >= count; });
  }
  std::vector<Found> snapshot() {
    std::lock_guard lock(mutex);
    return found;
  }
};

class LanSearch : public ::testing::Test {
protected:
  // Resets the simulated LAN so that devices and forced results from an earlier test do not leak
  // in.
  void SetUp() override { upnp_test_reset(); }
  void TearDown() override {
    // Tests that close the session themselves set session_ to null, so it is not destroyed twice.
    if (session_ != nullptr) {
      EXPECT_EQ(upnp_destroy_session(session_), UPNP_SUCCESS);
    }
    // Every session must be gone by now, including any closed inside a callback.
    EXPECT_EQ(upnp_test_open_sessions(), 0);
    upnp_test_reset();
  }

  upnp_session *open() {
    // collector_ is the callback's user pointer; as a member it outlives the session that TearDown
    // destroys.
    EXPECT_EQ(upnp_create_session(&session_, &Collector::callback, &collector_), UPNP_SUCCESS);
    return session_;
  }

  static upnp_device device(const char *ip, const char *uniqueId) {
    // Value-initialisation leaves the icon pointer null and the icon count zero unless a test sets
    // them.
    upnp_device d{};
    d.manufacturer = "Maker";
    d.friendly_name = "Added device";
    d.model_name = "Model";
    d.ip_address = ip;
    d.unique_id = uniqueId;
    d.port = 5000;
    d.rest_port = 80;
    d.connection_kind = 1;
    d.service_flags = 1;
    return d;
  }

  Collector collector_;
  upnp_session *session_ = nullptr;
};

TEST_F(LanSearch, GeneralSearchReportsTheSimulatedProcessorOnce) {
  open();
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, nullptr), UPNP_SUCCESS);
  ASSERT_TRUE(collector_.waitFor(1));
  std::this_thread::sleep_for(300ms); // room for a second report that must not come
  const auto found = collector_.snapshot();
  ASSERT_EQ(found.size(), 1u);
  const Found &p = found[0];
  EXPECT_EQ(p.manufacturer, "Simulated Audio");
  EXPECT_EQ(p.name, "Simulated processor");
  EXPECT_EQ(p.model, "SP-51 simulated processor");
  EXPECT_EQ(p.uniqueId, "uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16");
  EXPECT_EQ(p.ip, "127.0.0.1");
  EXPECT_EQ(p.port, 5000);
  EXPECT_EQ(p.restPort, 5080);
  EXPECT_EQ(p.connectionKind, 0);
  EXPECT_EQ(p.serviceFlags, 38);
  // Reports come from a thread other than the test's.
  EXPECT_NE(p.thread, std::this_thread::get_id());
  ASSERT_EQ(p.icons.size(), 1u);
  EXPECT_EQ(p.icons[0].mimeType, "image/png");
  EXPECT_EQ(p.icons[0].width, 32);
  EXPECT_EQ(p.icons[0].height, 32);
  // Only the first eight bytes, the PNG file signature, are compared.
  EXPECT_EQ(p.icons[0].bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  // The same session searches again and hears the processor again.
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, nullptr), UPNP_SUCCESS);
  // waitFor(2) counts both reports, including the one from the earlier search.
  EXPECT_TRUE(collector_.waitFor(2));
}

TEST_F(LanSearch, AddressedSearchReportsOnlyDevicesAtThatAddress) {
  upnp_device other = device("127.0.0.2", "uuid:other");
  const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a'};
  const upnp_icon icon{"image/gif", 16, 16, gif, sizeof gif};
  other.icons = &icon;
  other.icon_count = 1;
  ASSERT_EQ(upnp_test_add_device(&other, 10, 1), UPNP_SUCCESS);
  open();

  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, "127.0.0.2"), UPNP_SUCCESS);
  ASSERT_TRUE(collector_.waitFor(1));
  std::this_thread::sleep_for(300ms); // the processor's reply would have come by now
  auto found = collector_.snapshot();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].uniqueId, "uuid:other");
  EXPECT_EQ(found[0].connectionKind, 1);
  ASSERT_EQ(found[0].icons.size(), 1u);
  EXPECT_EQ(found[0].icons[0].mimeType, "image/gif");
  EXPECT_EQ(found[0].icons[0].bytes, "GIF89a");

  // After removal the same addressed search gets no reply, so the count stays at the one earlier
  // report.
  upnp_test_remove_devices("uuid:other");
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, "127.0.0.2"), UPNP_SUCCESS);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(collector_.snapshot().size(), 1u);
}

TEST_F(LanSearch, SearchReturnsAtOnceAndDevicesAnswerAfterTheirDelayAsOftenAsTheyReply) {
  upnp_device twice = device("127.0.0.3", "uuid:twice");
  // Delay 50 and two replies, while the processor's delay is pushed to 60000, so only this device
  // answers within the wait.
  ASSERT_EQ(upnp_test_add_device(&twice, 50, 2), UPNP_SUCCESS);
  ASSERT_EQ(upnp_test_set_device_timing("uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16", 60000, 1),
            UPNP_SUCCESS);
  open();
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, nullptr), UPNP_SUCCESS);
  // Checked straight after the call: the search returns before the 50 delay has passed, so nothing
  // has arrived yet.
  EXPECT_TRUE(collector_.snapshot().empty());
  ASSERT_TRUE(collector_.waitFor(2));
  const auto found = collector_.snapshot();
  EXPECT_EQ(found[0].uniqueId, "uuid:twice");
  EXPECT_EQ(found[1].uniqueId, "uuid:twice");
  // Closing with the processor's reply still a minute away neither waits for it nor gets it.
}

TEST_F(LanSearch, NothingArrivesAfterTheSessionCloses) {
  open();
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, nullptr), UPNP_SUCCESS);
  // Destroyed straight after searching, before any reply; session_ is cleared so that TearDown
  // does not destroy it again.
  ASSERT_EQ(upnp_destroy_session(session_), UPNP_SUCCESS);
  session_ = nullptr;
  // Time in which a reply would have arrived had the session stayed open.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(collector_.snapshot().empty());
}

TEST_F(LanSearch, ClosingWaitsForARunningCallback) {
  std::atomic<bool> inside{false}, finished{false};
  collector_.during = [&] {
    inside = true;
    std::this_thread::sleep_for(200ms);
    finished = true;
  };
  open();
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, nullptr), UPNP_SUCCESS);
  // waitFor returns once the report is recorded, which is before during runs, so the loop below
  // waits until the callback is inside its sleep.
  ASSERT_TRUE(collector_.waitFor(1));
  while (!inside)
    std::this_thread::yield();
  ASSERT_EQ(upnp_destroy_session(session_), UPNP_SUCCESS);
  session_ = nullptr;
  // finished is true only if destroying the session blocked until the running callback returned.
  EXPECT_TRUE(finished);
}

TEST_F(LanSearch, ASessionClosedFromItsOwnCallbackHearsNothingMore) {
  upnp_device chatty = device("127.0.0.4", "uuid:chatty");
  // Zero delay and three replies give reports that could keep coming after the first one.
  ASSERT_EQ(upnp_test_add_device(&chatty, 0, 3), UPNP_SUCCESS);
  open();
  // The first callback closes the session on the callback thread; clearing session_ stops later
  // callbacks and TearDown from destroying it again.
  collector_.during = [this] {
    if (session_ != nullptr) {
      EXPECT_EQ(upnp_destroy_session(session_), UPNP_SUCCESS);
      session_ = nullptr;
    }
  };
  ASSERT_EQ(upnp_do_search_root_device_with_address(session_, "127.0.0.4"), UPNP_SUCCESS);
  ASSERT_TRUE(collector_.waitFor(1));
  std::this_thread::sleep_for(200ms);
  // Only the report whose callback closed the session is recorded.
  EXPECT_EQ(collector_.snapshot().size(), 1u);
}

TEST_F(LanSearch, RefusesBadArgumentsAndLogsCalls) {
  upnp_session *s = nullptr;
  EXPECT_EQ(upnp_create_session(nullptr, &Collector::callback, nullptr), UPNP_INVALID_PARAMETER);
  EXPECT_EQ(upnp_create_session(&s, nullptr, nullptr), UPNP_INVALID_PARAMETER);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(upnp_do_search_root_device_with_address(nullptr, nullptr), UPNP_INVALID_PARAMETER);
  EXPECT_EQ(upnp_destroy_session(nullptr), UPNP_INVALID_PARAMETER);
  EXPECT_EQ(upnp_test_add_device(nullptr, 0, 1), UPNP_INVALID_PARAMETER);
  EXPECT_EQ(upnp_test_set_device_timing("uuid:none", 0, 1), UPNP_INVALID_PARAMETER);
  open();
  EXPECT_EQ(upnp_do_search_root_device_with_address(session_, "no address"),
            UPNP_INVALID_PARAMETER);

  upnp_test_force_result("upnp_create_session", UPNP_FAILED, 1);
  EXPECT_EQ(upnp_create_session(&s, &Collector::callback, nullptr), UPNP_FAILED);
  EXPECT_EQ(s, nullptr);
  upnp_test_force_result("upnp_do_search_root_device_with_address", UPNP_FAILED, -1);
  EXPECT_EQ(upnp_do_search_root_device_with_address(session_, "::1"), UPNP_FAILED);
  // Only the session from open() is counted; the forced failure created none.
  EXPECT_EQ(upnp_test_open_sessions(), 1);

  struct Expected {
    const char *function;
    const char *address;
    int result;
  };
  // Eight entries for ten calls: the upnp_test_add_device and upnp_test_set_device_timing calls
  // are not logged. Matching the calls in order, result 1 goes with an invalid-parameter refusal,
  // 0 with success and 2 with a failure.
  const std::vector<Expected> expected{
      {"upnp_create_session", nullptr, 1},
      {"upnp_create_session", nullptr, 1},
      {"upnp_do_search_root_device_with_address", nullptr, 1},
      {"upnp_destroy_session", nullptr, 1},
      {"upnp_create_session", nullptr, 0},
      {"upnp_do_search_root_device_with_address", "no address", 1},
      {"upnp_create_session", nullptr, 2},
      {"upnp_do_search_root_device_with_address", "::1", 2},
  };
  ASSERT_EQ(upnp_test_call_count(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    upnp_test_call call{};
    ASSERT_EQ(upnp_test_call_at(i, &call), UPNP_SUCCESS);
    EXPECT_STREQ(call.function, expected[i].function) << i;
    EXPECT_STREQ(call.address, expected[i].address) << i;
    EXPECT_EQ(call.result, expected[i].result) << i;
  }
  upnp_test_call call{};
  // One past the last entry is refused.
  EXPECT_EQ(upnp_test_call_at(expected.size(), &call), UPNP_INVALID_PARAMETER);
  upnp_test_call first{};
  // Entry 4 is the successful create from open(), whose session field is the handle it produced.
  upnp_test_call_at(4, &first);
  EXPECT_EQ(first.session, session_);
}

// Runs only as a child, with BREL_SIM_DEVICE set by the test below.
TEST(LanSearchChild, ReportsTheNamedDescriptionsProcessor) {
  // Outside a child this skips, so a plain run of the suite passes without BREL_SIM_DEVICE.
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of LanSearchEnvironment";
  Collector collector;
  upnp_session *session = nullptr;
  ASSERT_EQ(upnp_create_session(&session, &Collector::callback, &collector), UPNP_SUCCESS);
  ASSERT_EQ(upnp_do_search_root_device_with_address(session, nullptr), UPNP_SUCCESS);
  ASSERT_TRUE(collector.waitFor(1));
  // The name, port and flags come from the description file that the parent wrote.
  const Found found = collector.snapshot()[0];
  EXPECT_EQ(found.name, "Stereo test amplifier");
  EXPECT_EQ(found.port, 5100);
  EXPECT_EQ(found.serviceFlags, 6);
  EXPECT_EQ(upnp_destroy_session(session), UPNP_SUCCESS);
}

TEST(LanSearchChild, RefusesASessionOnAnUnreadableDescription) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of LanSearchEnvironment";
  upnp_session *session = nullptr;
  // The description path does not exist, so creating a session fails and leaves none open.
  EXPECT_EQ(upnp_create_session(&session, &Collector::callback, nullptr), UPNP_FAILED);
  EXPECT_EQ(upnp_test_open_sessions(), 0);
}

TEST(LanSearchEnvironment, TheLanHoldsTheSameProcessorAsTheEngine) {
  // Starts from the default description and changes the LAN name, the service flags and the
  // address list.
  nlohmann::json d = nlohmann::json::parse(brel_test_default_description());
  d["lan"]["name"] = "Stereo test amplifier";
  d["lan"]["serviceFlags"] = 6;
  d["addresses"] = nlohmann::json::array({{{"address", "127.0.0.1"}, {"port", 5100}}});
  const QString path = tamsel::test::tempHome() + QStringLiteral("/stereo.json");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(d.dump(2)));
  file.close();

  // Each filter selects one child test; the Refuses test gets the path with -missing appended, a
  // file that is never written.
  for (const auto &[filter, value] :
       {std::pair{QStringLiteral("LanSearchChild.Reports*"), path},
        std::pair{QStringLiteral("LanSearchChild.Refuses*"), path + QStringLiteral("-missing")}}) {
    const auto child =
        tamsel::test::runSelfAsChild(filter, {QStringLiteral("BREL_SIM_DEVICE=") + value});
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    // Requiring exactly one passed test rules out a filter that matched nothing and a child that
    // only skipped.
    EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << child.output.toStdString();
  }
}

} // namespace
