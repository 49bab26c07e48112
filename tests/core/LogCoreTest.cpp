/*
 * Tests the logging core: the LOG_* stream macros and the TAMSEL_LOGF printf form deliver
 * LogEvents to each registered Logger, and the process-wide level decides whether a statement
 * builds its text at all. Constructing a Logger subclass registers it, and destroying it removes
 * it, which the sink-scoping tests rely on. The fixture raises the level to TRACE before each
 * case, so nothing is filtered unless a test lowers it. The last test drives RecordQueue's
 * push/drain ring directly, including how a new queue carries on in the ring a closed queue of the
 * same size left.
 */
#include "TestSupport.h"
#include "core/log/Log.h"
#include "core/log/RecordQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace tamsel::log;

namespace {

// Keeps every event it receives; given an order vector, it also appends its name, so sinks sharing
// one vector show the sequence in which they were called.
struct CapturingSink : Logger {
  explicit CapturingSink(std::vector<std::string> *order = nullptr, std::string name = {})
      : order_(order), name_(std::move(name)) {}
  void log(const LogEvent &event) override {
    events.push_back(event);
    if (order_)
      order_->push_back(name_);
  }
  std::vector<LogEvent> events;
  std::vector<std::string> *order_;
  std::string name_;
};

class LogCore : public ::testing::Test {
protected:
  // The level is process-wide state, so each case starts from TRACE and settings left by earlier
  // tests cannot filter its statements.
  void SetUp() override { setLevel(TRACE); }
};

} // namespace

// At 4094 characters the text passes intact. One more character makes the core emit a WARNING
// first and then the statement's own record cut back to 4094 characters.
TEST_F(LogCore, TextsUpTo4094CharactersArriveWholeLongerOnesAreCutAfterAWarning) {
  CapturingSink sink;
  const std::string fits(4094, 'a');
  LOG_INFO(fits);
  ASSERT_EQ(sink.events.size(), 1u);
  EXPECT_EQ(sink.events[0].message, fits);

  sink.events.clear();
  const std::string tooLong = std::string(4094, 'b') + "c";
  LOG_ERROR(tooLong);
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].level, WARNING);
  EXPECT_EQ(sink.events[0].message, "Failed to construct log message [phase 1])!");
  // The warning carries the failing statement's file, function and line, not a position inside the
  // logging core.
  EXPECT_EQ(sink.events[0].line, sink.events[1].line);
  EXPECT_EQ(sink.events[0].function, sink.events[1].function);
  EXPECT_EQ(sink.events[0].file, sink.events[1].file);
  EXPECT_EQ(sink.events[1].level, ERROR);
  EXPECT_EQ(sink.events[1].message, std::string(4094, 'b'));
}

TEST_F(LogCore, StreamTextIsDeliveredVerbatimAndPrintfFormsAreFormatted) {
  CapturingSink sink;
  // The stream form leaves percent signs, %s and %d untouched; only TAMSEL_LOGF treats its first
  // argument as a format.
  LOG_INFO("100% sure %s %d " << 5);
  TAMSEL_LOGF(WARNING, "Zazadivion refused. Device reports %d speakers.", 3);
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].message, "100% sure %s %d 5");
  EXPECT_EQ(sink.events[1].message, "Zazadivion refused. Device reports 3 speakers.");
  EXPECT_EQ(sink.events[1].level, WARNING);
  // Each event also records the calling thread, and the enclosing function and file as seen from
  // the call site.
  EXPECT_EQ(sink.events[0].thread, currentThreadId());
  EXPECT_NE(sink.events[0].function.find("TestBody"), std::string::npos);
  EXPECT_NE(sink.events[0].file.find("LogCoreTest.cpp"), std::string::npos);
}

TEST_F(LogCore, LevelNamesAndSettingByName) {
  // Names are matched regardless of case; verbose is accepted as level 0 like TRACE, and off maps
  // to 6.
  const struct {
    const char *name;
    int level;
  } accepted[] = {{"verbose", 0}, {"TRACE", 0}, {"Debug", 1}, {"info", 2},
                  {"Warning", 3}, {"eRRoR", 4}, {"FATAL", 5}, {"off", 6}};
  for (const auto &c : accepted) {
    setLevelFromName(c.name);
    EXPECT_EQ(getLevel(), c.level) << c.name;
  }
  // A rejected name raises runtime_error and must leave the previously set level in place.
  setLevel(WARNING);
  try {
    setLevelFromName("Chatty");
    FAIL() << "no error raised";
  } catch (const std::runtime_error &error) {
    EXPECT_STREQ(error.what(), "no such log level : Chatty");
  }
  EXPECT_EQ(getLevel(), WARNING);

  const char *names[] = {"TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL", "OFF"};
  for (int level = 0; level <= 6; ++level)
    EXPECT_EQ(levelName(level), names[level]);
  // Numbers outside 0..6 are named OFF instead of raising.
  EXPECT_EQ(levelName(7), "OFF");
  EXPECT_EQ(levelName(-1), "OFF");
}

TEST_F(LogCore, StatementsBelowTheLevelBuildNoText) {
  CapturingSink sink;
  int built = 0;
  // Counts how often a statement's argument is evaluated.
  const auto text = [&built] {
    ++built;
    return std::string("x");
  };
  // At OFF even FATAL is skipped, and at ERROR a WARNING is skipped, so built stays 0 until the
  // ERROR statement runs.
  setLevel(OFF);
  LOG_FATAL(text());
  setLevel(ERROR);
  LOG_WARNING(text());
  EXPECT_EQ(built, 0);
  EXPECT_TRUE(sink.events.empty());
  LOG_ERROR(text());
  EXPECT_EQ(built, 1);
  EXPECT_EQ(sink.events.size(), 1u);
}

// Sinks are called in construction order, and a sink leaves the registry when its scope ends. The
// first record reaches first and then second; the second record reaches only first.
TEST_F(LogCore, EverySinkGetsEveryRecordInRegistrationOrder) {
  std::vector<std::string> order;
  CapturingSink first(&order, "first");
  {
    CapturingSink second(&order, "second");
    LOG_INFO("one");
    EXPECT_EQ(second.events.size(), 1u);
  }
  LOG_INFO("two");
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_EQ(first.events.size(), 2u);
}

// The variable is read only once per process, so each value is tried in a fresh child running this
// same test; the parent passes the variable and checks only the child's exit code.
TEST(LogCoreEnvironment, LevelVariableIsAppliedOnceAtFirstRegistration) {
  if (tamsel::test::isChildProcess()) {
    // Captured before any sink exists, so the bogus case can compare against the untouched level.
    const int before = getLevel();
    CapturingSink sink; // first registration reads the variable
    const std::string value = std::getenv("TAMSEL_LOG_LEVEL");
    // An unknown value leaves the level unchanged instead of failing.
    if (value == "bogus")
      ASSERT_EQ(getLevel(), before);
    else
      ASSERT_EQ(getLevel(), DEBUG);
    return;
  }
  for (const char *value : {"debug", "bogus"}) {
    const auto result = tamsel::test::runSelfAsChild(
        QStringLiteral("LogCoreEnvironment.LevelVariableIsAppliedOnceAtFirstRegistration"),
        {QStringLiteral("TAMSEL_LOG_LEVEL=") + QString::fromLatin1(value)});
    EXPECT_EQ(result.exitCode, 0) << value << result.output.toStdString();
  }
}

TEST_F(LogCore, StreamStatementsFormatLikeAStandardStream) {
  CapturingSink sink;
  struct Point {
    int x;
  };
  const auto expect = [&sink](const std::string &standard) {
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.back().message, standard);
  };
  // Renders the same expression through a plain std::ostringstream, giving the exact text that a
  // LOG_INFO statement must produce.
  const auto standard = [](const auto &write) {
    std::ostringstream stream;
    write(stream);
    return stream.str();
  };
// Each expression is written twice, once as a log statement and once to a standard stream, so
// manipulators, widths, fills, precisions and floating-point special values are compared character
// for character.
#define SAME_AS_STANDARD(expression)                                                               \
  do {                                                                                             \
    LOG_INFO(expression);                                                                          \
    expect(standard([&](std::ostream &s) { s << expression; }));                                   \
  } while (0)
  SAME_AS_STANDARD(-42 << ' ' << 7u << ' ' << -9000000000LL << ' ' << 18446744073709551615ULL);
  SAME_AS_STANDARD(std::hex << -1 << ' ' << std::showbase << 255 << std::dec << ' ' << 255);
  SAME_AS_STANDARD(std::showpos << 5 << ' ' << 2.5 << std::noshowpos << ' ' << 5);
  SAME_AS_STANDARD(std::setw(6) << 42 << '|' << std::setw(8) << std::left << "ab" << '|'
                                << std::setfill('*') << std::setw(5) << std::string("x"));
  SAME_AS_STANDARD(0.1 << ' ' << 1e21 << ' ' << 123456789.0 << ' ' << -0.0 << ' ' << 1e-7);
  SAME_AS_STANDARD(std::fixed << std::setprecision(2) << -73.999 << ' ' << 0.005 << ' ' << 1e30);
  SAME_AS_STANDARD(std::scientific << std::setprecision(3) << 12345.678 << ' ' << 2.5f);
  SAME_AS_STANDARD(std::setprecision(0) << 2.5 << ' ' << std::setprecision(17) << 0.1);
  SAME_AS_STANDARD(std::showpoint << 3.0 << ' ' << std::uppercase << 1e-10 << ' ' << 1.5f);
  SAME_AS_STANDARD(std::numeric_limits<double>::infinity()
                   << ' ' << -std::numeric_limits<double>::infinity() << ' '
                   << std::numeric_limits<double>::quiet_NaN());
  SAME_AS_STANDARD(true << ' ' << std::boolalpha << false << ' ' << 'c' << ' '
                        << std::string_view("view") << ' ' << static_cast<short>(-3));
  const Point point{4};
  // std::endl inside a statement must give the same newline as on a standard stream.
  SAME_AS_STANDARD("point " << point.x << std::endl << "next");
#undef SAME_AS_STANDARD
}

TEST_F(LogCore, AStatementInsideAnotherStatementsTextKeepsBothTexts) {
  CapturingSink sink;
  const auto inner = [] {
    LOG_INFO("inner " << 1);
    return 2;
  };
  // inner() runs while the outer text is half built, so its record is delivered first, and the
  // outer statement's text must survive that nested use.
  LOG_INFO("outer " << 1 << ' ' << inner() << " end");
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].message, "inner 1");
  EXPECT_EQ(sink.events[1].message, "outer 1 2 end");
  LOG_INFO(std::hex << 255);
  LOG_INFO(255); // no state carried over from one statement to the next
  // Record 2 is printed in hex, but record 3 must still read 255.
  EXPECT_EQ(sink.events[3].message, "255");
}

// Four threads log without pause while 200 sinks are created and destroyed in turn. The test
// passes if nothing crashes or hangs and all threads join.
TEST_F(LogCore, SinksComeAndGoWhileOtherThreadsLog) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&stop] {
      while (!stop)
        LOG_INFO("busy");
    });
  struct CountingSink : Logger {
    void log(const LogEvent &) override { ++count; }
    std::atomic<int> count{0};
  };
  for (int round = 0; round < 200; ++round) {
    CountingSink sink;
    // Waiting for at least one delivery makes the sink's destruction overlap records being handed
    // to it.
    while (sink.count == 0)
      std::this_thread::yield();
  } // each sink leaves while records are on their way to it
  stop = true;
  for (auto &thread : threads)
    thread.join();
}

namespace {

// Collects the message of each record that drain hands over, in the order drain passes them.
std::vector<std::string> drainTexts(RecordQueue &queue) {
  std::vector<std::string> texts;
  queue.drain([&](const Record &record) { texts.emplace_back(record.message); });
  return texts;
}

} // namespace

// A closed queue leaves its emptied ring to the next queue of its size, which
// goes on at the position where the ring was left: records pass in order lap
// after lap, and a queue of another size still starts afresh.
TEST(LogRecordQueue, ANewQueueGoesOnInTheRingTheClosedOneLeft) {
  // Only the message differs between records; all other fields are fixed.
  const auto record = [](const std::string &text) {
    return Record{INFO, 1, "file.cpp", "function", text, 0, 1};
  };
  // On the capacity-8 ring, leftAt values of 0, 5, 8 and 13 leave it at its start, mid-lap,
  // exactly one lap on, and five past a full lap (13 = 8 + 5).
  for (const size_t leftAt : {0, 5, 8, 13}) {
    {
      RecordQueue first(8);
      for (size_t i = 0; i < leftAt; ++i) {
        first.push(record("first " + std::to_string(i)));
        // Draining after each push keeps the first queue from ever filling.
        ASSERT_EQ(drainTexts(first).size(), 1u);
      }
    }
    // Capacity 8 takes over the ring the first queue left; capacity 16 must start fresh.
    for (const size_t capacity : {8, 16}) {
      RecordQueue next(capacity);
      int written = 0;
      for (int lap = 0; lap < 5; ++lap) {
        std::vector<std::string> expected;
        // lap % 3 runs 0, 1, 2, 0, 1, so with capacity 8 the laps push 8, 7, 6, 8 and 7 records
        // and each lap starts at a shifted position. written numbers the records across laps, so
        // any loss or reordering shows.
        for (size_t i = 0; i < capacity - lap % 3; ++i, ++written) {
          expected.push_back("next " + std::to_string(written));
          next.push(record(expected.back()));
        }
        EXPECT_EQ(drainTexts(next), expected) << "left at " << leftAt << ", capacity " << capacity;
      }
    }
  }
}
