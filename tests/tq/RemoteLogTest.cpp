// The background worker, the remote log sender and its exported interface;
// delivery end to end against the local test cloud.
#include "Active.h"
#include "Clock.h"
#include "LogSender.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using tamsel::test::CloudClient;
using tamsel::test::countCalls;
using tamsel::test::isChildProcess;
using tamsel::test::lastError;
using tamsel::test::LogCapture;
using tamsel::test::recordLines;
using tamsel::test::runWithTestCloud;

namespace {

using Clock = std::chrono::steady_clock;

// Four threads each queue 50 numbered tasks on one worker. A nonzero count on entry marks two
// bodies running at once, and each thread's numbers must come back in its own order even though
// the threads' tasks interleave.
TEST(Worker, RunsTasksOneAtATimeInOrder) {
  std::vector<std::pair<int, int>> seen; // thread, sequence
  std::atomic<int> running{0};
  bool overlapped = false;
  {
    tq::active worker;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        for (int i = 0; i < 50; ++i)
          worker.send([&, t, i] {
            // fetch_add returns the count from before this task entered, so a nonzero value means
            // another task was still inside its body.
            overlapped = overlapped || running.fetch_add(1) != 0;
            seen.emplace_back(t, i);
            running.fetch_sub(1);
          });
      });
    for (std::thread &thread : threads)
      thread.join();
    // Destroying runs everything still queued.
  }
  EXPECT_FALSE(overlapped);
  ASSERT_EQ(seen.size(), 200u);
  // Per thread, the sequence number expected from it next; each must run 0, 1, 2 and so on.
  std::array<int, 4> next{};
  for (const auto &[t, i] : seen)
    EXPECT_EQ(i, next[t]++);
}

// The first task blocks on the gate until the task "waiting" is also queued, then queues a third
// task from inside the worker; that third task must run after "waiting", which was queued earlier.
TEST(Worker, TaskQueuedByATaskRunsAfterThoseWaiting) {
  std::vector<std::string> order;
  std::promise<void> release, ran;
  std::shared_future<void> gate = release.get_future().share();
  {
    tq::active worker;
    worker.send([&] {
      gate.wait();
      worker.send([&] {
        order.push_back("queued by task");
        ran.set_value();
      });
      order.push_back("first");
    });
    worker.send([&] { order.push_back("waiting"); });
    release.set_value();
    // Waiting for the last task before the scope ends means order is complete when it is compared.
    ran.get_future().wait();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"first", "waiting", "queued by task"}));
  // Destroying a worker that never received a task must return well within two seconds.
  const auto start = Clock::now();
  { tq::active idle; }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

// Builds an integer key and value pair; tests change its type and value afterwards to make string
// or invalid pairs.
tq_key_variant_value pair(const char *key, int32_t value) {
  tq_key_variant_value p{};
  p.key = key;
  p.type = TQ_VARIANT_INT;
  p.value.int_val = value;
  return p;
}

// make_stat_entry sorts pairs by key, keeps the last of duplicate keys and cuts the event name,
// keys and string values to 2048 characters. Here "zeta" given first with 1 and later with 3 keeps
// 3, and the 3000-character name and key and the 2100-character string all come out 2048 long.
TEST(EventPairs, SortedLastWinsAndCut) {
  const std::string longKey(3000, 'k');
  tq_key_variant_value pairs[4] = {pair("zeta", 1), pair("alpha", 2), pair("zeta", 3),
                                   pair(longKey.c_str(), 4)};
  pairs[1].type = TQ_VARIANT_STRING;
  const std::string longText(2100, 't');
  pairs[1].value.string_val = longText.c_str();
  const commondata::StatEntry event = tq::make_stat_entry(longKey.c_str(), pairs, 4);
  EXPECT_EQ(event.name().size(), 2048u);
  ASSERT_EQ(event.kv_pairs_size(), 3);
  EXPECT_EQ(event.kv_pairs(0).key(), "alpha");
  EXPECT_EQ(event.kv_pairs(0).string_val().size(), 2048u);
  EXPECT_EQ(event.kv_pairs(1).key(), std::string(2048, 'k'));
  EXPECT_EQ(event.kv_pairs(2).key(), "zeta");
  EXPECT_EQ(event.kv_pairs(2).int_val(), 3);
  // Each event gets a fresh 16-byte random UUID: the high nibble of byte 6 is the version 4 and
  // the top two bits of byte 8 are the variant bits 10.
  ASSERT_EQ(event.uuid().size(), 16u);
  EXPECT_EQ(event.uuid()[6] & 0xf0, 0x40);
  EXPECT_EQ(event.uuid()[8] & 0xc0, 0x80);
  // The time stamp is a whole multiple of 100 nanoseconds.
  EXPECT_EQ(event.epoch_nano() % 100, 0);
  // A null pair array with count 0 is accepted and gives an event with no pairs.
  EXPECT_EQ(tq::make_stat_entry("none", nullptr, 0).kv_pairs_size(), 0);

  struct Bad {
    tq_key_variant_value pair;
    const char *text;
  };
  // A null key and a null string value give the same text; an unknown variant type is reported
  // with its number appended, so type 7 gives "unsupported TQ_VARIANT7".
  Bad bad[3] = {{pair(nullptr, 1), "nullptr string"},
                {pair("s", 0), "nullptr string"},
                {pair("t", 0), "unsupported TQ_VARIANT7"}};
  bad[1].pair.type = TQ_VARIANT_STRING;
  bad[1].pair.value.string_val = nullptr;
  bad[2].pair.type = static_cast<TQ_VARIANT>(7);
  for (const Bad &b : bad) {
    try {
      tq::make_stat_entry("event", &b.pair, 1);
      // Reached only when nothing was thrown; the case's expected text names it in the failure.
      ADD_FAILURE() << b.text;
    } catch (const datamodel::InvalidArgument &e) {
      EXPECT_STREQ(e.what(), b.text);
    }
  }
  // A null event name is refused even when there are no pairs to check.
  EXPECT_THROW(tq::make_stat_entry(nullptr, nullptr, 0), datamodel::InvalidArgument);
}

class RemoteLogFrame : public tamsel::test::TqTest {};

// The new session is not authenticated and has no sender. Messages above its level are accepted
// and dropped without their content being looked at, as the invalid binary bytes show, while a
// message at the level needs a token and is refused.
TEST_F(RemoteLogFrame, ChecksLevelTokenAndArguments) {
  uint64_t s = 0;
  ASSERT_EQ(tq_session_create(&s, nullptr, 0), TQ_SUCCESS);
  // A new session starts at TQ_LOG_ERROR.
  EXPECT_EQ(tq_log_get_level(s), TQ_LOG_ERROR);
  // Above the level: accepted, never sent, nothing looked at.
  EXPECT_EQ(tq_log_text(s, TQ_LOG_WARN, 0, "kept local"), TQ_SUCCESS);
  EXPECT_EQ(tq_log_bin(s, TQ_LOG_INFO, "\xff\xff", 2), TQ_SUCCESS);
  EXPECT_EQ(tq_log_text(s, TQ_LOG_ERROR, 0, "needs a token"), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "Not authenticated yet");
  EXPECT_EQ(tq_log_event(s, "event", 0, nullptr), TQ_NOT_READY_ERROR);
  // The refused calls did not create a sender, and flushing a session without one succeeds with
  // nothing to send.
  EXPECT_FALSE(tq::lock_session(s)->sender);
  EXPECT_EQ(tq_log_flush(s), TQ_SUCCESS);

  const tq_key_variant_value one = pair("k", 1);
  // Each call breaks one argument rule and is paired with its exact last-error text. Handle 0
  // gives "invalid session handle", while a nonzero handle that names no session, here s + 8,
  // gives "bad object, no such session".
  const std::pair<std::function<tq_result_enum()>, std::string> refusals[] = {
      {[&] { return tq_log_text(0, TQ_LOG_ERROR, 0, "x"); }, "invalid session handle"},
      {[&] { return tq_log_text(s, TQ_LOG_ERROR, 0, nullptr); }, "nullptr text"},
      {[&] { return tq_log_bin(s, TQ_LOG_ERROR, nullptr, 4); }, "nullptr data"},
      {[&] { return tq_log_event(s, nullptr, 0, nullptr); }, "nullptr event_name"},
      {[&] { return tq_log_event(s, "e", -1, &one); },
       "number of key value pairs can not be negative"},
      {[&] { return tq_log_bin_with_event(s, TQ_LOG_ERROR, "", 0, "e", 1, nullptr); },
       "nullptr key_values"},
      {[&] { return tq_log_set_level(s, static_cast<TQ_LOG_LEVEL>(4)); }, "invalid log level"},
      {[&] { return tq_log_set_level(s + 8, TQ_LOG_DEBUG); }, "bad object, no such session"},
      {[&] { return tq_log_flush(0); }, "invalid session handle"},
  };
  for (const auto &[call, text] : refusals) {
    EXPECT_EQ(call(), TQ_INVALID_ARGUMENT) << text;
    EXPECT_EQ(lastError(), text);
  }

  // At TQ_LOG_QUIET even an error is accepted and dropped.
  ASSERT_EQ(tq_log_set_level(s, TQ_LOG_QUIET), TQ_SUCCESS);
  EXPECT_EQ(tq_log_get_level(s), TQ_LOG_QUIET);
  EXPECT_EQ(tq_log_text(s, TQ_LOG_ERROR, 0, "quiet"), TQ_SUCCESS);
  tq::set_last_error(TQ_GENERAL_ERROR, "marker");
  // Both bad handles read as TQ_LOG_ERROR, but only the unknown one records a failure: the empty
  // handle leaves the marker text in place.
  EXPECT_EQ(tq_log_get_level(0), TQ_LOG_ERROR);
  EXPECT_EQ(lastError(), "marker");
  EXPECT_EQ(tq_log_get_level(s + 8), TQ_LOG_ERROR);
  EXPECT_EQ(lastError(), "bad object, no such session");
  EXPECT_FALSE(tq_log_check_connection(0));
  tq_session_destroy(s);
}

// Serialises a LogEntry with a fixed nanosecond part and error code, so its copy can be recognised
// in the cloud record by the epoch fraction .1234500.
std::string entryBytes(const std::string &description, int64_t epoch) {
  commondata::LogEntry entry;
  entry.set_description(description);
  entry.set_epoch_sec(epoch);
  entry.set_epoch_nano(1234500);
  entry.set_error_code(7);
  return entry.SerializeAsString();
}

// Current wall-clock time in whole seconds since the epoch.
int64_t wallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The time fixedClock returns once it is installed as the library's seconds source; it is set
// before installing so the first read is already current.
int64_t fixedNow = 0;
int64_t fixedClock() {
  return fixedNow;
}

// Serialised bytes of exactly size, stamped with the library's standing clock:
// a stamp it found stale would be replaced, and that can change the size.
std::string entryOfSize(std::size_t size) {
  // The first encoding measures the size that size - 100 description bytes give, and the second
  // widens or narrows the description by the difference. For example, if the first comes out 3
  // bytes short, the second has 3 more d's; the unsigned difference wraps when it is too long, and
  // the sum still comes out right.
  const int64_t now = fixedNow;
  std::string bytes = entryBytes(std::string(size - 100, 'd'), now);
  return entryBytes(std::string(size - 100 + (size - bytes.size()), 'd'), now);
}

// What the log service received, without the account calls before it.
std::vector<std::vector<std::string>> logRecord() {
  // Keeps only lines whose first field begins with "Log" or "Stream", in the order they were
  // recorded.
  std::vector<std::vector<std::string>> lines;
  for (auto &line : recordLines())
    if (line[0].rfind("Log", 0) == 0 || line[0].rfind("Stream", 0) == 0)
      lines.push_back(std::move(line));
  return lines;
}

std::string field(const std::vector<std::string> &line, const std::string &name) {
  for (const std::string &f : line)
    if (f.rfind(name + "=", 0) == 0)
      return f.substr(name.size() + 1);
  return "<none>";
}

TEST(CloudLog, DeliversInOrderWithEventsAndStreams) {
  // The parent starts the test cloud and reruns this test in a child process; only the child does
  // the work.
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.registered();
  // The library's clock stands still, so that a stamp made here is current
  // there however long the calls take.
  fixedNow = wallSeconds();
  // From here on, every stamp the library checks or makes reads fixedNow.
  tq::set_unix_seconds_source(&fixedClock);
  tq_key_variant_value pairs[2] = {pair("b", 2), pair("a", 1)};
  ASSERT_EQ(tq_log_text(s, TQ_LOG_ERROR, 42, "first text"), TQ_SUCCESS) << lastError();
  ASSERT_EQ(tq_log_event(s, "tamsel.test.event", 2, pairs), TQ_SUCCESS);
  // Stamped at second 5, far before fixedNow, so the library restamps it: the third record's epoch
  // no longer begins with "5.". The entry stamped with fixedNow keeps its own nanoseconds, as the
  // fifth record shows.
  const std::string old = entryBytes("old stamp", 5);
  ASSERT_EQ(tq_log_bin_with_event(s, TQ_LOG_ERROR, old.data(), old.size(), "with.entry", 2, pairs),
            TQ_SUCCESS);
  const std::string fresh = entryBytes("own stamp", fixedNow);
  ASSERT_EQ(tq_log_bin(s, TQ_LOG_ERROR, fresh.data(), fresh.size()), TQ_SUCCESS);
  // Bytes that do not parse as a LogEntry are refused at the call, before anything is queued.
  EXPECT_EQ(tq_log_bin(s, TQ_LOG_ERROR, "\xff\xff", 2), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Invalidly formatted log data");
  // An entry of exactly stream_threshold bytes still goes out as one Log call; one byte more
  // switches to a StreamBlocks and StreamLog pair, as the expected kinds show.
  for (std::size_t size :
       {tq::stream_threshold, tq::stream_threshold + 1, std::size_t(32768 * 100)}) {
    const std::string big = entryOfSize(size);
    ASSERT_EQ(big.size(), size);
    ASSERT_EQ(tq_log_bin(s, TQ_LOG_ERROR, big.data(), big.size()), TQ_SUCCESS);
  }
  // The record is read only after this flush has returned success.
  ASSERT_EQ(tq_log_flush(s), TQ_SUCCESS);

  const auto lines = logRecord();
  std::vector<std::string> kinds;
  for (const auto &line : lines)
    kinds.push_back(line[0]);
  // Each event sends a Log for its entry and then a LogStat for its pairs; a plain tq_log_bin
  // sends only a Log.
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"Log", "LogStat", "Log", "LogStat", "Log", "Log",
                                      "StreamBlocks", "StreamLog", "StreamBlocks", "StreamLog"}));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(field(lines[0], "description"), "first text");
  EXPECT_EQ(field(lines[0], "error_code"), "42");
  EXPECT_EQ(field(lines[0], "origin"), "1");
  // Pairs come out sorted by key with a type tag, whatever order they were passed in.
  EXPECT_EQ(field(lines[1], "pairs"), "a=i:1;b=i:2");
  EXPECT_NE(field(lines[2], "epoch").rfind("5.", 0), 0u); // restamped
  // An event sent with an entry also carries that entry's id as an extra string pair, linking the
  // two records.
  EXPECT_EQ(field(lines[3], "pairs"), "a=i:1;b=i:2;entry_uuid=s:" + field(lines[2], "entry"));
  EXPECT_EQ(field(lines[4], "epoch").substr(field(lines[4], "epoch").find('.')), ".1234500");
  EXPECT_EQ(field(lines[5], "size"), std::to_string(tq::stream_threshold));
  EXPECT_EQ(field(lines[6], "total_size"), std::to_string(tq::stream_threshold + 1));
  EXPECT_EQ(field(lines[6], "blocks"), "97");
  EXPECT_EQ(field(lines[6], "short_blocks"), "1");
  EXPECT_EQ(field(lines[6], "last_block"), "1");
  EXPECT_EQ(field(lines[6], "totals_agree"), "1");
  EXPECT_EQ(field(lines[8], "blocks"), "100");
  EXPECT_EQ(field(lines[8], "short_blocks"), "0");
  // Every call carried the session's token, Base64 as tq_session_token gives it.
  std::string token;
  tq_session_token(
      s, [](void *user, const char *text) { *static_cast<std::string *>(user) = text; }, &token);
  // Only calls to the log service's methods are compared; the account calls CloudClient makes are
  // skipped.
  for (const tamsel::test::Call &call : tamsel::test::calls()) {
    if (call.method.rfind("/logprotocol.", 0) == 0) {
      EXPECT_EQ(call.token, token);
    }
  }
}

// The cloud fails the first Log call once. The next flush reports that failed attempt as
// TQ_NETWORK_ERROR, the flush after it succeeds, and the entry arrives once although two calls
// were made.
TEST(CloudLog, FailedAttemptIsReportedByTheNextFlushOnly) {
  if (!isChildProcess())
    return runWithTestCloud({"--log-unavailable", "1"});
  // Shortens the sender's pauses to a hundredth of their length so the retry happens quickly.
  tq::set_pause_scale(0.01);
  CloudClient client;
  LogCapture capture(TQ_LOG_WARN);
  const uint64_t s = client.registered();
  ASSERT_EQ(tq_log_text(s, TQ_LOG_ERROR, 0, "retried"), TQ_SUCCESS);
  EXPECT_EQ(tq_log_flush(s), TQ_NETWORK_ERROR);
  EXPECT_EQ(tq_log_flush(s), TQ_SUCCESS);
  EXPECT_EQ(countCalls("Log"), 2);
  EXPECT_EQ(logRecord().size(), 1u);
  EXPECT_TRUE(
      capture.contains(TQ_LOG_WARN, "send_log failed with: log service unavailable (scripted)"));
}

TEST(CloudLog, DestroyEndsALongPauseAndDropsTheQueue) {
  if (!isChildProcess())
    return runWithTestCloud({"--log-unavailable", "1000"});
  tq::set_pause_scale(0.05); // the 64 s pause lasts 3.2 s
  CloudClient client;
  LogCapture capture(TQ_LOG_WARN);
  const uint64_t s = client.registered();
  for (const char *text : {"one", "two", "three"})
    ASSERT_EQ(tq_log_text(s, TQ_LOG_ERROR, 0, text), TQ_SUCCESS);
  const auto waitFrom = Clock::now();
  // Waits at most 20 seconds for the seventh failed attempt, checking every 20 ms.
  while (countCalls("Log") < 7 && Clock::now() - waitFrom < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(countCalls("Log"), 7);
  // Gives the sender time to enter its pause after the seventh failure before destroy is called.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto start = Clock::now();
  // Destroy must cut the pause short and drop the three queued entries, each logged once as
  // "send_log aborted", with no further Log call.
  tq_session_destroy(s);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  int aborted = 0;
  for (const auto &[level, text] : capture.lines())
    aborted += text == "send_log aborted";
  EXPECT_EQ(aborted, 3);
  EXPECT_EQ(countCalls("Log"), 7);
}

TEST(CloudLog, DestroyWaitsForItsCallWithoutHoldingOthers) {
  if (!isChildProcess())
    return runWithTestCloud({"--log-delay-ms", "2500"});
  CloudClient client;
  const uint64_t busy = client.registered();
  const uint64_t other = client.registered("other@example.org");
  ASSERT_EQ(tq_log_text(busy, TQ_LOG_ERROR, 0, "slow"), TQ_SUCCESS);
  std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the call is in flight
  auto destroyed = std::async(std::launch::async, [&] { tq_session_destroy(busy); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto start = Clock::now();
  char uuid[37];
  // Calls on the other session must finish within half a second even though destroy is still
  // waiting on the busy one.
  EXPECT_EQ(tq_session_uuid(other, &uuid), TQ_SUCCESS);
  EXPECT_EQ(tq_log_text(other, TQ_LOG_DEBUG, 0, "not sent"), TQ_SUCCESS);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  // Destroy is still waiting at this point, which shows it waits for the call in flight.
  EXPECT_EQ(destroyed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  destroyed.get();
  EXPECT_EQ(logRecord().size(), 1u); // the call in flight still arrived
}

TEST(CloudLog, ConnectionCheck) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  // Both the log and the calc connection checks succeed against the running test cloud.
  EXPECT_TRUE(tq_log_check_connection(10000));
  EXPECT_TRUE(tq_calc_check_connection(10000));
}

} // namespace
