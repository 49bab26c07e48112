// Remote calculation jobs end to end against the local test cloud.
#include "Clock.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"

using tamsel::test::CloudClient;
using tamsel::test::countCalls;
using tamsel::test::isChildProcess;
using tamsel::test::lastError;
using tamsel::test::recordLines;
using tamsel::test::runWithTestCloud;

namespace {

// Valid wire data for every request message: one unknown field.
const std::string request("\xc0\x3e\x01", 3);

// Handed to tq::set_unix_seconds_source below so the library's clock reads this fixed value, which
// makes the registered session's token count as expired.
int64_t farFuture() {
  return 4102444800; // 2100-01-01
}

// Five job types are each started, inspected and read twice, then cancelled and freed. Once a
// result is held, a later result or progress call returns without a GetResult or GetProgress call
// to the service, and cancelling a finished job sends no CancelCalculation.
TEST(CloudCalc, JobsRunEndToEnd) {
  // In the parent this hands the test to runWithTestCloud and returns, so the body below runs only
  // in the child.
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  // A registered session is needed here; StartRefusals shows that an unregistered one from
  // session() is refused.
  const uint64_t s = client.registered();
  // Each of these job types is accepted; 300 is refused as unsupported in StartRefusals.
  for (int64_t rpc : {100, 200, 201, 202, 400}) {
    SCOPED_TRACE(rpc);
    uint64_t job = 0;
    ASSERT_EQ(tq_calc_start(s, &job, rpc, request.data(), request.size()), TQ_SUCCESS)
        << lastError();
    ASSERT_NE(job, 0u);
    tq_calc_job_info info{};
    ASSERT_EQ(tq_calc_get_job_info(job, &info), TQ_SUCCESS);
    EXPECT_EQ(info.job_type, rpc);
    // Of the five types, only 100 is marked to fetch its result asynchronously.
    EXPECT_EQ(info.use_async, rpc == 100);
    // The submission time is in nanoseconds, so a wall-clock time after 1600000000 seconds since
    // the epoch must exceed that count times 10^9.
    EXPECT_GT(info.submission_time_ns, 1600000000LL * 1000000000LL);
    float progress = -1;
    ASSERT_EQ(tq_calc_progress(job, &progress), TQ_SUCCESS) << lastError();
    // Before the result is fetched, progress is the value the test cloud reports, 0.5 here.
    EXPECT_FLOAT_EQ(progress, 0.5f);

    void *data = nullptr;
    uint64_t size = 0;
    ASSERT_EQ(tq_calc_result(job, &data, &size), TQ_SUCCESS) << lastError();
    // The test cloud echoes the job type and the request length, 3 bytes, into the result text.
    const std::string result(static_cast<const char *>(data), size);
    EXPECT_EQ(result, "result of job " + std::to_string(rpc) + " for 3 request bytes");
    // Call counts are taken after the first fetch, so the checks below prove the repeated calls
    // reach no service.
    const int results = countCalls("GetResult"), polls = countCalls("GetProgress");
    void *again = nullptr;
    uint64_t againSize = 0;
    EXPECT_EQ(tq_calc_result(job, &again, &againSize), TQ_SUCCESS);
    // The same pointer comes back: the result is kept with the job and handed out again, not
    // fetched anew.
    EXPECT_EQ(again, data);
    EXPECT_EQ(againSize, size);
    EXPECT_EQ(tq_calc_progress(job, &progress), TQ_SUCCESS);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    EXPECT_EQ(tq_calc_cancel(job), TQ_SUCCESS);
    EXPECT_EQ(countCalls("GetResult"), results);
    EXPECT_EQ(countCalls("GetProgress"), polls);
    EXPECT_EQ(countCalls("CancelCalculation"), 0);
    EXPECT_EQ(tq_calc_free(job), TQ_SUCCESS);
    // After the first free the handle is gone, so a second free fails with the invalid-handle
    // text.
    EXPECT_EQ(tq_calc_free(job), TQ_INVALID_ARGUMENT);
    EXPECT_EQ(lastError(), "invalid handle");
  }
  // Only the phase correction asks for its result asynchronously.
  int async = 0;
  // Each record line is split into fields; a GetResult line whose third field is use_async=1
  // counts. Across the five jobs only type 100 should produce one.
  for (const auto &line : recordLines())
    async += line[0] == "GetResult" && line[2] == "use_async=1";
  EXPECT_EQ(async, 1);

  // A cancelled job is gone at the service: its result is not found.
  uint64_t job = 0;
  // This job is cancelled before its result is ever fetched, so the service drops it.
  ASSERT_EQ(tq_calc_start(s, &job, 400, request.data(), request.size()), TQ_SUCCESS);
  EXPECT_EQ(tq_calc_cancel(job), TQ_SUCCESS);
  EXPECT_EQ(tq_calc_cancel(job), TQ_SUCCESS); // not found counts as cancelled
  void *data = nullptr;
  uint64_t size = 0;
  // The service no longer knows the job, and its not-found status surfaces with the "grpc: "
  // prefix.
  EXPECT_EQ(tq_calc_result(job, &data, &size), TQ_NOT_FOUND_ERROR);
  EXPECT_EQ(lastError(), "grpc: no such job");
  // A null data pointer is refused before any service call.
  EXPECT_EQ(tq_calc_result(job, nullptr, &size), TQ_INVALID_ARGUMENT);
  float progress = 0;
  EXPECT_EQ(tq_calc_progress(job, nullptr), TQ_INVALID_ARGUMENT);
  // job + 8 names no live job, so it is refused as an invalid handle.
  EXPECT_EQ(tq_calc_progress(job + 8, &progress), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid handle");
  EXPECT_EQ(tq_calc_get_job_info(job, nullptr), TQ_INVALID_ARGUMENT);
  // A null info pointer gets the same message as a bad handle.
  EXPECT_EQ(lastError(), "invalid handle or info");
  // A cancelled job still holds its handle until freed.
  EXPECT_EQ(tq_calc_free(job), TQ_SUCCESS);
}

// Each refusal is checked for its result, its last-error text and what it does to the job output.
TEST(CloudCalc, StartRefusals) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.registered();
  // 99 is a marker that shows whether tq_calc_start wrote the job output at all.
  uint64_t job = 99;
  struct Case {
    uint64_t session;
    int64_t rpc;
    std::string data;
    tq_result_enum result;
    const char *text;
  };
  // session() gives a session that is not registered, refused below with "requires registered
  // user".
  const uint64_t fresh = client.session();
  // The same one-byte request gets different texts for types 100 and 400, so argument data is
  // checked per job type.
  const Case cases[] = {
      {s, 300, request, TQ_NOT_IMPLEMENTED, "Unsupported RPC"},
      {s, 100, "\xff", TQ_INVALID_ARGUMENT, "Bad protobuf argument"},
      {s, 400, "\xff", TQ_INVALID_ARGUMENT, "invalid argument data"},
      {fresh, 100, request, TQ_INVALID_ARGUMENT, "requires registered user"},
      {0, 100, request, TQ_INVALID_ARGUMENT, "invalid session handle"},
  };
  for (const Case &c : cases) {
    job = 99;
    EXPECT_EQ(tq_calc_start(c.session, &job, c.rpc, c.data.data(), c.data.size()), c.result);
    EXPECT_EQ(lastError(), c.text);
    // With session handle 0 the call returns before touching the job output; every other refusal
    // sets it to 0.
    EXPECT_EQ(job, c.session == 0 ? 99u : 0u);
  }
  // A null pointer with a nonzero size and a zero size with a valid pointer are both refused.
  EXPECT_EQ(tq_calc_start(s, &job, 100, nullptr, 3), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid (null) rpc_arg");
  EXPECT_EQ(tq_calc_start(s, &job, 100, request.data(), 0), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid rpc_arg_size");

  // An expired token, and a registered session restored without one.
  tq::set_unix_seconds_source(&farFuture);
  char uuid[37];
  // 36 uuid characters plus the terminating NUL.
  ASSERT_EQ(tq_session_uuid(s, &uuid), TQ_SUCCESS);
  // With the clock in the far future the token has expired; the message names the session's uuid.
  EXPECT_EQ(tq_calc_start(s, &job, 100, request.data(), request.size()), TQ_AUTH_ERROR);
  EXPECT_EQ(lastError(), "session " + std::string(uuid) + " has expired");
  // The real clock comes back first, so the next refusal is due only to the missing token.
  tq::set_unix_seconds_source(nullptr);
  // The lock from lock_session lasts only for this statement, while the token is dropped.
  tq::lock_session(s)->auth_token.reset();
  EXPECT_EQ(tq_calc_start(s, &job, 100, request.data(), request.size()), TQ_AUTH_ERROR);
  // None of the refusals in this test reached either of these service methods.
  EXPECT_EQ(countCalls("PhaseCorr") + countCalls("ExportFilter"), 0);
}

// With the test cloud started with --progress-not-found, progress of a job the service no longer
// finds reads as success and 1.0.
TEST(CloudCalc, ProgressOfARetiredJobIsComplete) {
  if (!isChildProcess())
    return runWithTestCloud({"--progress-not-found", "true"});
  CloudClient client;
  const uint64_t s = client.registered();
  uint64_t job = 0;
  ASSERT_EQ(tq_calc_start(s, &job, 202, request.data(), request.size()), TQ_SUCCESS);
  float progress = 0;
  EXPECT_EQ(tq_calc_progress(job, &progress), TQ_SUCCESS);
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_EQ(tq_calc_free(job), TQ_SUCCESS);
}

} // namespace
