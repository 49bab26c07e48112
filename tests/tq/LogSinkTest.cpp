/*
 * Checks the sink that library messages are delivered through: nothing arrives before one is set,
 * the level given with it filters what arrives, refused settings keep the sink already installed,
 * TQ_LOG_QUIET with no function turns delivery off, and a failing exported call logs its error.
 * Each test installs a recording sink through LogCapture and reads back the level and text pairs
 * it received.
 */
#include "Library.h"
#include "TqTestSupport.h"

using tamsel::test::lastError;
using tamsel::test::LogCapture;

namespace {

TEST(LogSink, NothingIsDeliveredBeforeASinkIsSet) {
  // Failures are still stored as the last error.
  EXPECT_EQ(tq_initialize(nullptr, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid, nullptr arguments");
  // Even an error message is held back from a sink installed at TQ_LOG_QUIET.
  LogCapture capture(TQ_LOG_QUIET);
  tq::log_error("quiet");
  EXPECT_TRUE(capture.lines().empty());
}

TEST(LogSink, LevelFiltersWhatArrives) {
  // At TQ_LOG_WARN only the error and warning arrive, in the order they were logged; info and
  // debug are dropped.
  LogCapture capture(TQ_LOG_WARN);
  tq::log_error("e");
  tq::log_warn("w");
  tq::log_info("i");
  tq::log_debug("d");
  const std::vector<std::pair<int, std::string>> expected = {{TQ_LOG_ERROR, "e"},
                                                             {TQ_LOG_WARN, "w"}};
  EXPECT_EQ(capture.lines(), expected);
}

TEST(LogSink, RefusedSettingsKeepThePreviousSinkAndReachIt) {
  LogCapture capture(TQ_LOG_ERROR);
  // Levels 4 and -2 lie outside the accepted range and are refused; the sink set by capture stays
  // in place.
  EXPECT_EQ(tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(4), [](TQ_LOG_LEVEL, const char *) {}),
            TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid log level");
  EXPECT_EQ(tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(-2), [](TQ_LOG_LEVEL, const char *) {}),
            TQ_INVALID_ARGUMENT);
  EXPECT_EQ(tq_log_set_callback(TQ_LOG_ERROR, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "a function must be set if logging is enabled");
  // Each refusal reached the sink that stayed installed.
  EXPECT_TRUE(capture.contains(TQ_LOG_ERROR, "invalid log level"));
  EXPECT_TRUE(capture.contains(TQ_LOG_ERROR, "a function must be set if logging is enabled"));
  tq::log_error("still here");
  EXPECT_TRUE(capture.contains(TQ_LOG_ERROR, "still here"));
}

TEST(LogSink, QuietWithNullSwitchesOff) {
  LogCapture capture(TQ_LOG_DEBUG);
  // Quiet with a null function is the one accepted way to switch logging off; a null function with
  // any other level is refused.
  EXPECT_EQ(tq_log_set_callback(TQ_LOG_QUIET, nullptr), TQ_SUCCESS);
  tq::log_error("gone");
  EXPECT_TRUE(capture.lines().empty());
}

TEST(LogSink, ExportFailuresAreLoggedAsErrors) {
  LogCapture capture(TQ_LOG_ERROR);
  uint64_t session = 0;
  // The refusal's text, "library is uninitialized", is also delivered to the sink at error level.
  EXPECT_EQ(tq_session_create(&session, nullptr, 0), TQ_NOT_READY_ERROR);
  EXPECT_TRUE(capture.contains(TQ_LOG_ERROR, "library is uninitialized"));
}

} // namespace
