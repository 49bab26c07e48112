/*
 * Checks the wrappers around calls into the device, cloud and endpoint libraries: how result codes
 * are named, which log level each gets, which typed code the throw helpers raise, and how a
 * wrapped call is logged. A wrapped call first logs its label, which is the call text cut before
 * its argument list and padded to 50 columns. On failure it logs a second record with the result
 * name and the library's last error text. The brel test library supplies that text, counts its
 * fetches and can override the reported text length. The fixture sets these up and records every
 * event at TRACE.
 */
#include "core/libraries/LibraryCalls.h"
#include "LogCapture.h"
#include "TestSupport.h"

#include <brel_test.h>
#include <tq.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace tamsel::log;

namespace {

// Returns its argument, so each case picks the result code while the function's name becomes the
// logged label.
int brel_dev_zazadiv(int result) {
  return result;
}
// Its name is exactly 50 characters, the padding width, so no spaces are added to it.
int a_library_function_whose_name_is_fifty_characters_(int result) {
  return result;
}

class LibraryCalls : public ::testing::Test {
protected:
  void SetUp() override {
    setLevel(TRACE);
    brel_test_set_last_error("device did not answer");
    // TearDown sets the same value back, undoing the length overrides of the clamping case.
    brel_test_override_errmsg_count(-1);
  }
  void TearDown() override { brel_test_override_errmsg_count(-1); }
  LogCapture capture;
};

} // namespace

TEST(ResultNames, NamedAndNumberedForms) {
  const struct {
    std::string (*name)(int);
    int code;
    const char *expected;
  } cases[] = {
      {brelResultName, 0, "BREL_SUCCESS"},
      {brelResultName, 4, "BREL_TIMEOUT"},
      {brelResultName, 112, "BREL_POSITION_PRECISE"},
      {brelResultName, 2002, "BREL_ENDPOINT_REC_DATA_DISCONTINUITY_ERROR"},
      {brelResultName, 10002, "BREL_UUID_ERROR"},
      {brelResultName, 100, "BREL_RESULT 100"},
      {brelResultName, 12345, "BREL_RESULT 12345"},
      {tqResultName, 16, "TQ_THIRD_PARTY_ERROR"},
      {tqResultName, 1001, "TQ_NETWORK_ERROR"},
      {tqResultName, 3, "TQ_RESULT 3"},
      {tqResultName, -1, "TQ_RESULT -1"},
      {tapwellResultName, 8, "TAPWELL_ACCESS_DENIED"},
      {tapwellResultName, 9, "TAPWELL_RESULT 9"},
      {quarnProxyResultName, 2, "QUARNPROXY_INVALID_ARGUMENT"},
      {quarnProxyResultName, 3, "QUARNPROXY_RESULT 3"},
      {upnpResultName, 1, "UPNP_INVALID_PARAMETER"},
      {upnpResultName, -7, "UPNP_RESULT -7"},
  };
  // Codes without a name fall back to the prefix and the number: 100 gives BREL_RESULT 100, and -1
  // gives TQ_RESULT -1.
  for (const auto &c : cases)
    EXPECT_EQ(c.name(c.code), c.expected) << c.code;
}

TEST(ResultSeverities, FollowEachLibrarysRule) {
  for (int code : {0, 5})
    EXPECT_EQ(brelResultLogLevel(code), INFO) << code;
  for (int code : {4, 10, 101, 104, 108, 1001})
    EXPECT_EQ(brelResultLogLevel(code), WARNING) << code;
  for (int code : {1, 3, 100, 109, 112, 2000, -1})
    EXPECT_EQ(brelResultLogLevel(code), ERROR) << code;
  for (int code : {0, 5})
    EXPECT_EQ(tqResultLogLevel(code), INFO) << code;
  for (int code : {4, 1001})
    EXPECT_EQ(tqResultLogLevel(code), WARNING) << code;
  for (int code : {1, 10, 101})
    EXPECT_EQ(tqResultLogLevel(code), ERROR) << code;
  // Here only 0 is INFO; 5, which brel and tq both log at INFO, is an ERROR for the generic rule.
  EXPECT_EQ(resultLogLevel(0), INFO);
  EXPECT_EQ(resultLogLevel(5), ERROR);
}

TEST(ThrowHelpers, ThrowTheTypedCodeOfTheSharedSpace) {
  // Success codes throw nothing.
  EXPECT_NO_THROW(throwOnBrelError(0));
  EXPECT_NO_THROW(throwOnTqError(0));
  EXPECT_NO_THROW(throwOnTapwellError(0));
  EXPECT_NO_THROW(throwOnQuarnProxyError(0));
  try {
    throwOnBrelError(4);
    FAIL();
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::Timeout);
  }
  try {
    // The tq code 1 is raised as 100001 in the shared code type, not as 1.
    throwOnTqError(1);
    FAIL();
  } catch (TamselZazadivResult::Code code) {
    EXPECT_EQ(code, 100001);
  }
  try {
    throwOnTapwellError(3);
    FAIL();
  } catch (RecordingEndpointError::Code code) {
    EXPECT_EQ(code, RecordingEndpointError::DeviceNotFound);
  }
  try {
    throwOnQuarnProxyError(2);
    FAIL();
  } catch (QuarnProxyResult::Code code) {
    EXPECT_EQ(code, QuarnProxyResult::InvalidArgument);
  }
}

TEST_F(LibraryCalls, AWarningCodeLogsTheLabelThenNameAndErrorText) {
  // Code 4 is a warning. The first record, at INFO, is the label, and a WARNING record then adds
  // the result name and, after a newline, the error text. The 16-character name plus 34 spaces
  // fills the 50 columns.
  const int code = BREL_CALL(brel_dev_zazadiv(4));
  EXPECT_EQ(code, 4);
  const std::string label = "brel_dev_zazadiv" + std::string(34, ' ');
  ASSERT_EQ(capture.events.size(), 2u);
  EXPECT_EQ(capture.events[0].level, INFO);
  EXPECT_EQ(capture.events[0].message, label);
  EXPECT_EQ(capture.events[1].level, WARNING);
  EXPECT_EQ(capture.events[1].message, label + " -> BREL_TIMEOUT\ndevice did not answer");
  // The record names the test body as its function, not the wrapper.
  EXPECT_NE(capture.events[1].function.find("TestBody"), std::string::npos);
  EXPECT_THROW(throwOnBrelError(code), BrelResult::Code);
}

TEST_F(LibraryCalls, TheColonFormKeepsTheErrorTextOnTheFailureLine) {
  // The Colon form joins the result name and the error text with a colon on one line.
  EXPECT_EQ(TAMSEL_LIBRARY_CALL_AS(Brel, Colon, brel_dev_zazadiv(1001)), 1001);
  // Given an explicit label, the wrapper keeps it whole: the 27-character text is padded by 23
  // spaces to the same 50 columns.
  const int labelled = ::libcall::wrappedLabelled(
      ::libcall::Brel, "brel_dev_zazadiv(device, 3)", __FILE__, __LINE__, __PRETTY_FUNCTION__,
      [] { return 2; }, ::libcall::FailureForm::Colon);
  EXPECT_EQ(labelled, 2);
  const std::string label = "brel_dev_zazadiv" + std::string(34, ' ');
  ASSERT_EQ(capture.events.size(), 4u);
  EXPECT_EQ(capture.events[1].level, WARNING);
  EXPECT_EQ(capture.events[1].message, label + " -> BREL_NETWORK_ERROR:device did not answer");
  EXPECT_EQ(capture.events[2].message, "brel_dev_zazadiv(device, 3)");
  EXPECT_EQ(capture.events[3].message, "brel_dev_zazadiv(device, 3)" + std::string(23, ' ') +
                                           " -> BREL_INVALID_ARGUMENT:device did not answer");
}

TEST_F(LibraryCalls, TheDesignFormPutsTheResultNameRightAfterThePaddedName) {
  // Code 3 logs the label and then an ERROR line; code 5 logs only the label, so there are three
  // records in all.
  EXPECT_EQ(BREL_DESIGN_CALL(brel_dev_zazadiv(3)), 3);
  EXPECT_EQ(BREL_DESIGN_CALL(brel_dev_zazadiv(5)), 5);
  const std::string label = "brel_dev_zazadiv" + std::string(34, ' ');
  ASSERT_EQ(capture.events.size(), 3u);
  EXPECT_EQ(capture.events[1].level, ERROR);
  // The padded name is followed directly by the result name, the arrow points at the error text,
  // and a newline ends the line.
  EXPECT_EQ(capture.events[1].message, label + "BREL_BAD_STATE_ERROR -> device did not answer\n");
  EXPECT_EQ(capture.events[2].message, label);
}

TEST_F(LibraryCalls, CancelledLogsOnlyTheCallAndFetchesNoText) {
  // Code 5 is INFO for brel, so only the label is logged and the error text is never fetched.
  const long long fetchesBefore = brel_test_errmsg_calls();
  EXPECT_EQ(BREL_CALL(brel_dev_zazadiv(5)), 5);
  EXPECT_EQ(capture.events.size(), 1u);
  EXPECT_EQ(brel_test_errmsg_calls(), fetchesBefore);
}

TEST_F(LibraryCalls, ErrorsOfLibrariesWithoutTextLeaveAnEmptyContinuationLine) {
  // An invalid level makes the cloud client fail with a last error text.
  EXPECT_EQ(TQ_CALL(tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(9), nullptr)), 2);
  EXPECT_EQ(TAPWELL_CALL(brel_dev_zazadiv(3)), 3);
  // There are four records, each call's label and its failure line. The tq failure carries the
  // client's own text, while the endpoint library gives none, so its line ends with an empty
  // continuation.
  ASSERT_EQ(capture.events.size(), 4u);
  EXPECT_EQ(capture.events[1].level, ERROR);
  EXPECT_EQ(capture.events[1].message, "tq_log_set_callback" + std::string(31, ' ') +
                                           " -> TQ_INVALID_ARGUMENT\ninvalid log level");
  // The tq code 2 throws as the shared code type.
  EXPECT_THROW(throwOnTqError(2), TamselZazadivResult::Code);
  EXPECT_EQ(capture.events[3].level, ERROR);
  EXPECT_TRUE(capture.events[3].message.ends_with(" -> TAPWELL_DEVICE_NOT_FOUND\n"));
}

TEST_F(LibraryCalls, LongNamesStayUnpaddedAndVoidCallsOnlyLogTheCall) {
  // The 50-character name is logged as it is, with no padding.
  BREL_CALL(a_library_function_whose_name_is_fifty_characters_(0));
  int called = 0;
  // A void call has no result, so only its padded label is logged.
  LIBRARY_CALL_VOID(++called);
  ASSERT_EQ(capture.events.size(), 2u);
  EXPECT_EQ(capture.events[0].message, "a_library_function_whose_name_is_fifty_characters_");
  EXPECT_EQ(called, 1);
  EXPECT_EQ(capture.events[1].message, "++called" + std::string(42, ' '));
}

TEST_F(LibraryCalls, BelowTheLevelTheTextIsStillFetchedAndShown) {
  tamsel::test::ensureApplication();
  std::vector<QString> shown;
  logging::util::setErrorDisplay([&shown](const QString &text) { shown.push_back(text); });
  // WARNING falls below ERROR, so no record is captured, yet the text is fetched once and queued
  // for display.
  setLevel(ERROR);
  const long long fetchesBefore = brel_test_errmsg_calls();
  EXPECT_EQ(BREL_CALL(brel_dev_zazadiv(4)), 4);
  EXPECT_TRUE(capture.events.empty());
  EXPECT_EQ(brel_test_errmsg_calls(), fetchesBefore + 1);
  EXPECT_TRUE(shown.empty()); // shown on the GUI thread, later
  // Processing events delivers the queued text to the display.
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("device did not answer")});
  logging::util::setErrorDisplay(nullptr);
}

TEST_F(LibraryCalls, ReportedTextLengthsAreClampedToTheBufferAndTheFirstZero) {
  brel_test_set_last_error(std::string(2000, 'e').c_str());
  EXPECT_EQ(brelErrorMessage(1), std::string(1022, 'e')); // size 1023 less the zero
  brel_test_set_last_error("short");
  // A reported length longer than the text stops at its terminating zero; a shorter one cuts the
  // text.
  brel_test_override_errmsg_count(5000);
  EXPECT_EQ(brelErrorMessage(1), "short");
  brel_test_override_errmsg_count(3);
  EXPECT_EQ(brelErrorMessage(1), "sho");
  // Success has no error text.
  EXPECT_EQ(brelErrorMessage(0), "");
}
