/*
 * Checks how service hosts are chosen from a region table and environment overrides, how the user
 * agent is built, when shared channels are replaced, and how HTTP and gRPC statuses map to
 * results, last-error texts and thrown error codes. Overrides are read once per process, so tests
 * depending on them run in a child started with its own environment. Tests that initialise the
 * library terminate it, and those that change the region or user agent set them back, so later
 * tests begin from the defaults.
 */
#include "Endpoints.h"
#include "Library.h"
#include "TestSupport.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include <cstdlib>

using tamsel::test::lastError;
using tamsel::test::LogCapture;

namespace {

TEST(Endpoints, RegionChoosesTheTable) {
  EXPECT_EQ(tq_get_region(), 0);
  EXPECT_EQ(tq::endpoint_of(tq::auth_service), "auth.zazadiv.tamsel.invalid");
  // Region 2 selects the hosts with "-cn" in them.
  EXPECT_EQ(tq_set_region(2), TQ_SUCCESS); // no initialise needed
  EXPECT_EQ(tq_get_region(), 2);
  EXPECT_EQ(tq::endpoint_of(tq::calc_service), "calc.zazadiv.tamsel-cn.invalid");
  // An unknown region 7 is accepted and resolves to the same hosts as region 0.
  EXPECT_EQ(tq_set_region(7), TQ_SUCCESS);
  EXPECT_EQ(tq::endpoint_of(tq::blob_service), "blob.zazadiv.tamsel.invalid");

  // The test environment wins over any region while the variable exists.
  tq_set_region(2);
  ::setenv("TQ_USE_TEST_ENV", "0", 1);
  EXPECT_EQ(tq::endpoint_of(tq::log_service), "log.zazadiv.test.tamsel.invalid");
  ::unsetenv("TQ_USE_TEST_ENV");
  EXPECT_EQ(tq::endpoint_of(tq::log_service), "log.zazadiv.tamsel-cn.invalid");
  tq_set_region(0);
}

TEST(Endpoints, DefaultEndpointsAreLoggedAtDebugLevel) {
  // A calc override in the environment would replace the default endpoint this test expects.
  if (!qEnvironmentVariableIsEmpty("TAMSEL_ZAZADIV_CALC_TEST_SERVER"))
    GTEST_SKIP() << "an override is set in this environment";
  LogCapture capture(TQ_LOG_DEBUG);
  EXPECT_EQ(tq::calc_endpoint(), "calc.zazadiv.tamsel.invalid");
  EXPECT_TRUE(
      capture.contains(TQ_LOG_DEBUG, "Using default CALC server 'calc.zazadiv.tamsel.invalid'."));
}

TEST(Endpoints, OverridesAreReadOncePerProcess) {
  if (!tamsel::test::isChildProcess()) {
    // The child gets an empty auth variable, a general test server and a blob override.
    tamsel::test::runTestInChild(
        {"TAMSEL_ZAZADIV_AUTH_TEST_SERVER=", "TAMSEL_ZAZADIV_TEST_SERVER=127.0.0.1:9",
         "TAMSEL_ZAZADIV_BLOB_TEST_SERVER=127.0.0.1:7"});
    return;
  }
  LogCapture capture(TQ_LOG_DEBUG);
  // An existing but empty auth variable hides the general one.
  EXPECT_EQ(tq::auth_endpoint(), "auth.zazadiv.tamsel.invalid");
  // The empty auth variable keeps the default host, so this is not a test server.
  EXPECT_FALSE(tq_using_test_server());
  EXPECT_EQ(tq::blob_endpoint(), "127.0.0.1:7");
  EXPECT_TRUE(capture.contains(
      TQ_LOG_WARN, "WARNING: LibTQ BLOB server host overridden, connecting to '127.0.0.1:7'."));
  ::setenv("TAMSEL_ZAZADIV_BLOB_TEST_SERVER", "127.0.0.1:8", 1);
  ::setenv("TAMSEL_ZAZADIV_AUTH_TEST_SERVER", "127.0.0.1:8", 1);
  // The blob value was read once already, so the later setenv changes nothing; the auth change
  // doesn't make a test server either.
  EXPECT_EQ(tq::blob_endpoint(), "127.0.0.1:7");
  EXPECT_FALSE(tq_using_test_server());
}

TEST(Endpoints, AuthOverrideMakesATestServer) {
  if (!tamsel::test::isChildProcess()) {
    // The general variable alone sets the auth endpoint and marks a test server.
    tamsel::test::runTestInChild({"TAMSEL_ZAZADIV_TEST_SERVER=127.0.0.1:9"});
    return;
  }
  EXPECT_TRUE(tq_using_test_server());
  EXPECT_EQ(tq::auth_endpoint(), "127.0.0.1:9");
}

TEST(UserAgent, ProductsFollowTheClientInNameOrder) {
  // Before tq_initialize, products are refused as not ready.
  EXPECT_EQ(tq_add_user_agent("Tool", "1.0", "beta"), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "library is uninitialized");
  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  EXPECT_EQ(tq::user_agent(), "KestroDesktop/1.4.0 libtq/2.18.12");

  LogCapture capture(TQ_LOG_DEBUG);
  EXPECT_EQ(tq_add_user_agent("Tool", "1.0", "beta"), TQ_SUCCESS);
  EXPECT_TRUE(capture.contains(TQ_LOG_DEBUG, "Product Tool/1.0 (beta) added to user agent"));
  EXPECT_EQ(tq::user_agent(), "KestroDesktop/1.4.0 Tool/1.0 (beta) libtq/2.18.12");
  // Products sort by name in byte order ("Tool" before "libtq" before "zeta"); a null comment logs
  // as "()" and adds nothing to the agent.
  EXPECT_EQ(tq_add_user_agent("zeta", "3", nullptr), TQ_SUCCESS);
  EXPECT_TRUE(capture.contains(TQ_LOG_DEBUG, "Product zeta/3 () added to user agent"));
  EXPECT_EQ(tq::user_agent(), "KestroDesktop/1.4.0 Tool/1.0 (beta) libtq/2.18.12 zeta/3");
  EXPECT_EQ(tq_add_user_agent("Tool", nullptr, nullptr), TQ_SUCCESS);
  // Removing a product that was never added still succeeds.
  EXPECT_EQ(tq_add_user_agent("absent", nullptr, nullptr), TQ_SUCCESS);
  EXPECT_TRUE(capture.contains(TQ_LOG_DEBUG, "Product Tool removed from user agent"));
  // The products part starts with a space, ready to follow the client's name and version.
  EXPECT_EQ(tq::user_agent_products(), " libtq/2.18.12 zeta/3");

  EXPECT_EQ(tq_add_user_agent(nullptr, "1", nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Product must be non-null");
  EXPECT_EQ(tq_add_user_agent("", "1", nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Product must be non-empty");
  // zeta is removed so later tests see the default agent.
  tq_add_user_agent("zeta", nullptr, nullptr);
  tq_terminate();
}

// A channel is shared until the region or the user agent changes; then the next request gets a new
// one.
TEST(Channels, SharedUntilDropped) {
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS);
  const auto first = tq::service_channel(tq::calc_service);
  EXPECT_EQ(tq::service_channel(tq::calc_service), first);
  tq_set_region(1);
  const auto second = tq::service_channel(tq::calc_service);
  EXPECT_NE(second, first);
  tq_add_user_agent("Tool", "1", nullptr);
  EXPECT_NE(tq::service_channel(tq::calc_service), second);
  tq_add_user_agent("Tool", nullptr, nullptr);
  tq_set_region(0);
  tq_terminate();
}

// Codes outside 100..599 are invalid, 1xx, 3xx and 4xx give TQ_NON_EXISTENT, 2xx succeeds without
// touching the last error, and 5xx is a network error.
TEST(StatusMapping, HttpStatuses) {
  struct Case {
    int status;
    tq_result_enum result;
    std::string error;
  };
  for (const Case &c :
       std::vector<Case>{{99, TQ_THIRD_PARTY_ERROR, "got invalid http code 99"},
                         {600, TQ_THIRD_PARTY_ERROR, "got invalid http code 600"},
                         {100, TQ_NON_EXISTENT, "server returned the unexpected info code 100"},
                         {204, TQ_SUCCESS, "untouched"},
                         {302, TQ_NON_EXISTENT, "server returned an unexpected redirect code 302"},
                         {404, TQ_NON_EXISTENT, "server returned the unexpected code 404"},
                         {500, TQ_NETWORK_ERROR, "http server error 500"},
                         {599, TQ_NETWORK_ERROR, "http server error 599"}}) {
    // The last error is reset before each case so a code that sets nothing keeps "untouched".
    tq::set_last_error(0, "untouched");
    EXPECT_EQ(tq::result_from_http_status(c.status), c.result) << c.status;
    EXPECT_EQ(lastError(), c.error);
  }
}

// For each status the result code, the "grpc: " last-error text and the thrown error's code and
// plain message are checked.
TEST(StatusMapping, GrpcStatuses) {
  using grpc::StatusCode;
  struct Case {
    StatusCode status;
    tq_result_enum result; // through result_from_status
    int thrown;            // code of the error throw_on_status raises
  };
  for (const Case &c : std::vector<Case>{{StatusCode::CANCELLED, TQ_CANCELLED, 5},
                                         {StatusCode::UNKNOWN, TQ_GENERAL_ERROR, 1},
                                         {StatusCode::INVALID_ARGUMENT, TQ_INVALID_ARGUMENT, 2},
                                         {StatusCode::DEADLINE_EXCEEDED, TQ_TIMEOUT, 4},
                                         {StatusCode::NOT_FOUND, TQ_NOT_FOUND_ERROR, 11},
                                         {StatusCode::ALREADY_EXISTS, TQ_GENERAL_ERROR, 10},
                                         {StatusCode::PERMISSION_DENIED, TQ_AUTH_ERROR, 9},
                                         {StatusCode::UNAUTHENTICATED, TQ_AUTH_ERROR, 9},
                                         {StatusCode::RESOURCE_EXHAUSTED, TQ_GENERAL_ERROR, 1001},
                                         {StatusCode::FAILED_PRECONDITION, TQ_GENERAL_ERROR, 6},
                                         {StatusCode::ABORTED, TQ_GENERAL_ERROR, 1},
                                         {StatusCode::OUT_OF_RANGE, TQ_GENERAL_ERROR, 1},
                                         {StatusCode::UNIMPLEMENTED, TQ_NOT_IMPLEMENTED, 99},
                                         {StatusCode::INTERNAL, TQ_GENERAL_ERROR, 1001},
                                         {StatusCode::UNAVAILABLE, TQ_GENERAL_ERROR, 1001},
                                         {StatusCode::DATA_LOSS, TQ_GENERAL_ERROR, 1}}) {
    const grpc::Status status(c.status, "service says no");
    EXPECT_EQ(tq::result_from_status(status), c.result) << c.status;
    EXPECT_EQ(lastError(), "grpc: service says no");
    try {
      tq::throw_on_status(status);
      ADD_FAILURE() << "nothing thrown for " << c.status;
    } catch (const datamodel::TamselBaseError &e) {
      EXPECT_EQ(e.code(), c.thrown) << c.status;
      EXPECT_STREQ(e.what(), "service says no");
    }
  }
  // An OK status returns success, throws nothing and leaves the last error alone.
  tq::set_last_error(0, "untouched");
  EXPECT_EQ(tq::result_from_status(grpc::Status::OK), TQ_SUCCESS);
  EXPECT_NO_THROW(tq::throw_on_status(grpc::Status::OK));
  EXPECT_EQ(lastError(), "untouched");
}

} // namespace
