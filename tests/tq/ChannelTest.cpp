// Calls over real channels to the local test cloud on 127.0.0.1. Each test
// runs its body in a child process, since the client reads its overrides
// once per process.
#include "Endpoints.h"
#include "Library.h"
#include "TestCloud.h"
#include "TestSupport.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include "zazadiv/authentication/authprotocol/authentication.grpc.pb.h"
#include "zazadiv/calculation/calcprotocol/calculation.grpc.pb.h"

using tamsel::test::Call;
using tamsel::test::calls;
using tamsel::test::lastError;
using tamsel::test::LogCapture;
using tamsel::test::runWithTestCloud;

namespace {

// Takes ownership of the context so callers can set the deadline, token or metadata first; the
// reply goes into info, or into a local that is discarded.
grpc::Status serverInfo(std::unique_ptr<grpc::ClientContext> context,
                        commondata::ServerInfo *info = nullptr) {
  commondata::ServerInfo ignored;
  auto stub = authprotocol::Authentication::NewStub(tq::service_channel(tq::auth_service));
  return stub->GetServerInfo(context.get(), commondata::Empty(), info ? info : &ignored);
}

TEST(TestCloudChannels, CarryUserAgentTokenAndDeadline) {
  if (!tamsel::test::isChildProcess())
    return runWithTestCloud();
  // Warnings are captured from initialisation on, so the CA-override warning logged for the test
  // cloud can be checked.
  LogCapture capture(TQ_LOG_WARN);
  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  EXPECT_TRUE(tq_using_test_server());
  ASSERT_EQ(tq_add_user_agent("Tool", "1.0", "beta"), TQ_SUCCESS);
  commondata::ServerInfo info;
  // 40000 is the deadline in milliseconds and "tok-1" the token; the test cloud records both with
  // the call.
  const grpc::Status first = serverInfo(tq::make_client_context(40000, "tok-1"), &info);
  ASSERT_TRUE(first.ok()) << first.error_message();
  EXPECT_EQ(info.public_key().size(), 32u);
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "WARNING: LibTQ CA cert has been overridden"));

  // The removed product is gone from the next channel; no token, no deadline.
  ASSERT_EQ(tq_add_user_agent("Tool", nullptr, nullptr), TQ_SUCCESS);
  // A zero deadline and an empty token; the cloud records -1 and "" for them below.
  ASSERT_TRUE(serverInfo(tq::make_client_context(0, "")).ok());

  const std::vector<Call> seen = calls();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "/authprotocol.Authentication/GetServerInfo");
  // rfind at position 0 is a prefix check; anything after the trailing space is not compared.
  EXPECT_EQ(seen[0].userAgent.rfind("KestroDesktop/1.4.0 Tool/1.0 (beta) libtq/2.18.12 ", 0), 0u)
      << seen[0].userAgent;
  EXPECT_EQ(seen[0].token, "tok-1");
  // The cloud records the time left, so it lies below the 40000 ms set and above 30000 ms after
  // transit.
  EXPECT_GT(seen[0].deadlineMs, 30000);
  EXPECT_LE(seen[0].deadlineMs, 40000);
  EXPECT_EQ(seen[1].userAgent.rfind("KestroDesktop/1.4.0 libtq/2.18.12 ", 0), 0u)
      << seen[1].userAgent;
  EXPECT_EQ(seen[1].token, "");
  EXPECT_EQ(seen[1].deadlineMs, -1);
  tq_terminate();
}

TEST(TestCloudChannels, DeadlineEndsASlowCall) {
  if (!tamsel::test::isChildProcess())
    return runWithTestCloud();
  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  // Connect first, so the deadline only meets the server's delay.
  ASSERT_TRUE(serverInfo(tq::make_client_context(10000, "")).ok());
  // A 300 ms deadline against a 3000 ms delay asked of the test cloud through metadata.
  auto context = tq::make_client_context(300, "");
  context->AddMetadata("x-testcloud-delay-ms", "3000");
  const grpc::Status status = serverInfo(std::move(context));
  EXPECT_EQ(status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  // result_from_status also sets the last error, prefixed with "grpc: ".
  EXPECT_EQ(tq::result_from_status(status), TQ_TIMEOUT);
  EXPECT_EQ(lastError().rfind("grpc: ", 0), 0u);
  tq_terminate();
}

// The test cloud does not serve OstrelDecodeBlock; the call is still recorded with its method and
// token, and its status maps to TQ_NOT_IMPLEMENTED or a thrown NotImplemented.
TEST(TestCloudChannels, UnservedMethodsAnswerUnimplemented) {
  if (!tamsel::test::isChildProcess())
    return runWithTestCloud();
  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  auto stub = calcprotocol::Calculation::NewStub(tq::service_channel(tq::calc_service));
  commondata::Blob block;
  auto context = tq::make_client_context(5000, "tok-2");
  const grpc::Status status = stub->OstrelDecodeBlock(context.get(), commondata::Blob(), &block);
  EXPECT_EQ(tq::result_from_status(status), TQ_NOT_IMPLEMENTED);
  EXPECT_THROW(tq::throw_on_status(status), datamodel::NotImplemented);
  const std::vector<Call> seen = calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "/calcprotocol.Calculation/OstrelDecodeBlock");
  EXPECT_EQ(seen[0].token, "tok-2");
  tq_terminate();
}

TEST(TestCloudChannels, AnotherCaIsNotTrusted) {
  if (!tamsel::test::isChildProcess()) {
    // A second, unrelated CA is made in the parent and handed to the child through the
    // environment.
    const tamsel::test::TestCertificates other = tamsel::test::makeTestCertificates();
    // The later entry replaces the cloud's own CA.
    return runWithTestCloud({}, {"TAMSEL_CA_OVERRIDE=" + other.caCertificatePem.toStdString()});
  }
  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  const grpc::Status status = serverInfo(tq::make_client_context(2000, ""));
  EXPECT_FALSE(status.ok());
  // The connection fails before any call reaches the cloud, so it records nothing.
  EXPECT_TRUE(calls().empty());
  tq_terminate();
}

} // namespace
