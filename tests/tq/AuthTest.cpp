// Login, token refresh, token time, access and connection checks, end to end
// against the local test cloud over TLS on 127.0.0.1. Each cloud test runs
// its body in a child process (the client reads its overrides once).
#include "Auth.h"
#include "Clock.h"
#include "Endpoints.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"

#include <grpc/grpc.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using tamsel::test::account;
using tamsel::test::CloudClient;
using tamsel::test::countCalls;
using tamsel::test::isChildProcess;
using tamsel::test::lastError;
using tamsel::test::LogCapture;
using tamsel::test::recordLines;
using tamsel::test::runWithTestCloud;

namespace {

constexpr const char *email = CloudClient::email;
constexpr const char *password = CloudClient::password;

// The buffer holds 36 characters of UUID text plus the terminator. It is zeroed, so if
// tq_session_uuid fails the function returns an empty string instead of stray bytes.
std::string uuidOf(uint64_t s) {
  char text[37] = {};
  EXPECT_EQ(tq_session_uuid(s, &text), TQ_SUCCESS) << lastError();
  return text;
}

// fixedNow and fixedClock form the time source handed to tq::set_unix_seconds_source. A
// captureless function can only read a global, so tests freeze time by assigning fixedNow.
int64_t fixedNow = 0;
int64_t fixedClock() {
  return fixedNow;
}

// Binding to port 0 on loopback makes the kernel pick a free port, and getsockname reads that port
// back. The socket is then closed, so nothing listens there and a connection to it is refused.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// In the parent this hands the test to a child process running against the test cloud. Only the
// child executes the body below.
TEST(CloudLogin, LoginRefreshAndSaveEndToEnd) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  // first is a registered account. Later it seals data and supplies the uuid that the logged-in
  // session must match.
  const uint64_t first = client.registered();
  EXPECT_TRUE(tq_session_is_registered(first));
  EXPECT_FALSE(tq_session_is_anonymous(first));

  const uint64_t s = client.session();
  // A wrong password leaves s unregistered. This matters because login needs an unregistered
  // session, so the correct login that follows can still run.
  EXPECT_EQ(tq_user_login(s, email, "wrong password"), TQ_AUTH_ERROR);
  EXPECT_FALSE(tq_session_is_registered(s));
  EXPECT_EQ(tq_user_login(s, email, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "No email or password");
  ASSERT_EQ(tq_user_login(s, email, password), TQ_SUCCESS) << lastError();
  EXPECT_TRUE(tq_session_is_registered(s));
  EXPECT_FALSE(tq_session_is_anonymous(s));
  // Logging in with the same credentials reaches the same account as the registration.
  EXPECT_EQ(uuidOf(s), uuidOf(first));
  char address[64];
  ASSERT_EQ(tq_session_email(s, address, sizeof address), TQ_SUCCESS);
  EXPECT_STREQ(address, email);
  // The account's key pair came sealed in the grant: data sealed by the
  // registering session opens in the logged-in one.
  std::string sealed(tq_crypto_overhead() + 5, '\0');
  ASSERT_EQ(tq_crypto_seal(first, sealed.data(), "rooms", 5), TQ_SUCCESS);
  char opened[5];
  ASSERT_EQ(tq_crypto_open(s, opened, sealed.data(), sealed.size()), TQ_SUCCESS) << lastError();
  EXPECT_EQ(std::string(opened, 5), "rooms");

  // s is registered now, so a second login is refused before any credential is checked.
  EXPECT_EQ(tq_user_login(s, email, password), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "unregistered session required");
  // The bounds allow for the seconds spent between receiving the grant and this call.
  const int64_t left = tq_auth_time(s);
  EXPECT_GT(left, 3200);
  EXPECT_LE(left, 3300);

  // A refresh brings a new token and keeps the account; the saved blob of
  // the old credentials is gone.
  ASSERT_GT(tq_session_size(s), 0u);
  const tq::account_copy before = account(s);
  // The refresh keeps both the user uuid and the private key; only the token payload changes.
  ASSERT_EQ(tq_auth_refresh(s), TQ_SUCCESS) << lastError();
  const tq::account_copy after = account(s);
  EXPECT_NE(after.token.payload, before.token.payload);
  EXPECT_EQ(after.data.user_uuid, before.data.user_uuid);
  EXPECT_EQ(after.data.private_key, before.data.private_key);
  // The 4096-byte buffer is large enough. The refusal comes from the discarded blob, not from the
  // buffer.
  std::string blob(4096, '\0');
  EXPECT_EQ(tq_session_save(s, blob.data()), TQ_NOT_READY_ERROR);

  // The restored copy carries the e-mail and the refreshed token but no password. Refresh needs a
  // registered session, so a fresh client.session() is refused.
  const uint64_t restored = client.restored(s);
  EXPECT_TRUE(account(restored).data.password.empty());
  EXPECT_EQ(account(restored).data.email, email);
  EXPECT_EQ(account(restored).token.payload, after.token.payload);
  EXPECT_EQ(tq_auth_refresh(client.session()), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "registered session required");

  // Only one GetServerInfo is made across every session, because the accepted answer is kept. The
  // two PasswordAuth calls are the wrong and the right password. The null-password and
  // second-login refusals never reach the cloud, and the refresh adds none.
  EXPECT_EQ(countCalls("GetServerInfo"), 1);
  EXPECT_EQ(countCalls("PasswordAuth"), 2);
}

// Protocol check: the answer of GetServerInfo decides; a refused key is not kept.
TEST(CloudLogin, ProtocolCheck) {
  // option and value are handed to the test cloud. result is what both login and anonymous
  // registration must return, and text is the expected error for failing cases.
  struct Case {
    const char *option, *value;
    tq_result_enum result;
    const char *text;
  };
  static const Case cases[] = {
      {"--protocol-version", "2", TQ_SUCCESS, ""},
      {"--protocol-version", "3", TQ_VERSION_ERROR, "libtq needs to be updated"},
      {"--key-length", "31", TQ_VERSION_ERROR, "protocol mismatch, update libtq"},
      {"--key-length", "33", TQ_VERSION_ERROR, "protocol mismatch, update libtq"},
  };
  // The parent starts one child per case and passes the index in TQ_TEST_CASE, since the child
  // learns its case only from the environment.
  if (!isChildProcess()) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].option + std::string(" ") + cases[i].value);
      runWithTestCloud({cases[i].option, cases[i].value}, {"TQ_TEST_CASE=" + std::to_string(i)});
    }
    return;
  }
  const Case &c = cases[std::stoi(std::getenv("TQ_TEST_CASE"))];
  CloudClient client;
  const uint64_t s = client.session();
  // The protocol check runs before the arguments are looked at.
  EXPECT_EQ(tq_user_login(s, email, nullptr),
            c.result == TQ_SUCCESS ? TQ_INVALID_ARGUMENT : c.result);
  if (c.result != TQ_SUCCESS) {
    EXPECT_EQ(lastError(), c.text);
  }
  EXPECT_EQ(tq_user_reg_anonymous(s), c.result);
  // A refused answer is not kept, so the registration asks again. For example, version "3" gives
  // two GetServerInfo calls and no RegisterAnonymous. An accepted answer is reused, giving one
  // GetServerInfo call.
  EXPECT_EQ(countCalls("GetServerInfo"), c.result == TQ_SUCCESS ? 1 : 2);
  EXPECT_EQ(countCalls("RegisterAnonymous"), c.result == TQ_SUCCESS ? 1 : 0);
}

// The token window starts 300 s before the local moment of receipt, whatever
// the cloud's clock says; a difference of more than 180 s is reported.
TEST(CloudLogin, ClockSkewIsCompensated) {
  // offset is the expected skew and equals -(serverValidFrom + 300). For example, -119 gives -181,
  // beyond 180, so a warning is expected. -120 gives -180, which is not.
  struct Case {
    int serverValidFrom; // relative to the cloud's clock
    int64_t offset;
    bool warned;
  };
  static const Case cases[] = {{0, -300, true},    {-300, 0, false},   {-120, -180, false},
                               {-119, -181, true}, {-480, 180, false}, {-481, 181, true}};
  // Both clocks stand still at the same second, however long the calls take.
  if (!isChildProcess()) {
    // now is taken once in the parent. It becomes both the cloud's grant time and the child's
    // fixed clock.
    const std::string now = std::to_string(tq::unix_seconds());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].serverValidFrom);
      runWithTestCloud({"--grant-valid-from-offset", std::to_string(cases[i].serverValidFrom),
                        "--grant-validity", "1000", "--grant-time", now},
                       {"TQ_TEST_CASE=" + std::to_string(i), "TQ_TEST_NOW=" + now});
    }
    return;
  }
  const Case &c = cases[std::stoi(std::getenv("TQ_TEST_CASE"))];
  fixedNow = std::stoll(std::getenv("TQ_TEST_NOW"));
  // The clock is replaced before the client exists, so every time read in the child sees fixedNow.
  tq::set_unix_seconds_source(&fixedClock);
  CloudClient client;
  LogCapture capture(TQ_LOG_DEBUG);
  const uint64_t s = client.session();
  ASSERT_EQ(tq_user_reg_anonymous(s), TQ_SUCCESS); // fetches the service key first
  const uint64_t timed = client.session();
  ASSERT_EQ(tq_user_reg_anonymous(timed), TQ_SUCCESS) << lastError();
  const tq::account_copy copy = account(timed);
  // Whatever the cloud sent, valid_from is fixedNow - 300 and the 1000-second validity is kept.
  // That leaves until - now = 700, as the debug line says.
  EXPECT_EQ(copy.token.valid_from, fixedNow - 300);
  EXPECT_EQ(copy.token.valid_until - copy.token.valid_from, 1000);
  EXPECT_TRUE(capture.contains(TQ_LOG_DEBUG, "token validity: now - from: 300"));
  EXPECT_TRUE(capture.contains(TQ_LOG_DEBUG, "token validity: until - now: 700"));
  const std::string warning =
      "The difference between the local clock and server clock is: " + std::to_string(c.offset) +
      " seconds. The time has been compensated but it might cause "
      "problems.";
  EXPECT_EQ(capture.contains(TQ_LOG_WARN, warning), c.warned);
  // Both anonymous registrations receive a skewed grant, so each reports once when warned: exactly
  // two warning lines, otherwise none.
  int warnings = 0;
  for (const auto &[level, text] : capture.lines())
    warnings += level == TQ_LOG_WARN && text.find("server clock") != std::string::npos;
  EXPECT_EQ(warnings, c.warned ? 2 : 0);
}

class AuthTime : public tamsel::test::TqTest {
protected:
  // Restores the default clock source so a fixed clock never reaches later tests.
  void TearDown() override {
    tq::set_unix_seconds_source(nullptr);
    TqTest::TearDown();
  }
};

TEST_F(AuthTime, CountsDownInsideTheOpenWindow) {
  const uint64_t s = tamsel::test::makeAccountSession(); // window 1000..2000
  tq::set_unix_seconds_source(&fixedClock);
  // Both ends of the window count as outside. At 1000 and 2000 the result is 0. Inside, it is
  // valid_until - now, so 1001 gives 999 and 1999 gives 1.
  const std::pair<int64_t, int64_t> table[] = {{999, 0},  {1000, 0}, {1001, 999},
                                               {1999, 1}, {2000, 0}, {2001, 0}};
  for (const auto &[now, left] : table) {
    fixedNow = now;
    EXPECT_EQ(tq_auth_time(s), left) << now;
  }
  fixedNow = 1500;
  EXPECT_TRUE(tq::token_in_window(*tq::lock_session(s)->auth_token));
  LogCapture capture(TQ_LOG_WARN);
  fixedNow = 2000;
  // At valid_until the token is out of the window, and the check logs now, valid_from and
  // valid_until.
  EXPECT_FALSE(tq::token_in_window(*tq::lock_session(s)->auth_token));
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "is_valid - now: 2000, valid_from: 1000, "
                                            "valid_until: 2000"));
  tq_session_destroy(s);
}

TEST_F(AuthTime, IsZeroWithoutAnAccount) {
  uint64_t fresh = 0;
  ASSERT_EQ(tq_session_create(&fresh, nullptr, 0), TQ_SUCCESS);
  // The marker shows that handle 0 and an unregistered session return 0 without touching the last
  // error. An unknown handle, by contrast, overwrites it.
  tq::set_last_error(TQ_GENERAL_ERROR, "marker");
  LogCapture capture(TQ_LOG_WARN);
  EXPECT_EQ(tq_auth_time(0), 0);
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "empty sessions never have time left"));
  EXPECT_EQ(tq_auth_time(fresh), 0);
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "unregistered sessions never have time left"));
  EXPECT_EQ(lastError(), "marker");
  // fresh + 8 is taken as a handle that names no session.
  EXPECT_EQ(tq_auth_time(fresh + 8), 0);
  EXPECT_EQ(lastError(), "bad object, no such session");
  tq_session_destroy(fresh);
  // After tq_terminate the call still answers 0.
  tq_terminate();
  EXPECT_EQ(tq_auth_time(fresh), 0);
}

// A refused token: an e-mail account logs in again with the password held
// in memory, an anonymous one registers its key again; a restored e-mail
// session, which holds no password, is sent back to the login instead.
TEST(CloudRefresh, PermissionDeniedLogsInOrRegistersAgain) {
  if (!isChildProcess())
    return runWithTestCloud({"--refresh-answer", "permission-denied"});
  CloudClient client;
  const uint64_t mail = client.registered();
  const tq::account_copy mailBefore = account(mail);
  ASSERT_EQ(tq_auth_refresh(mail), TQ_SUCCESS) << lastError();
  // Recovery for the e-mail account is one PasswordAuth with the password kept in memory. The uuid
  // and password survive, and the token changes.
  EXPECT_EQ(countCalls("PasswordAuth"), 1);
  const tq::account_copy mailAfter = account(mail);
  EXPECT_NE(mailAfter.token.payload, mailBefore.token.payload);
  EXPECT_EQ(mailAfter.data.user_uuid, mailBefore.data.user_uuid);
  EXPECT_EQ(mailAfter.data.password, password);

  const uint64_t anon = client.anonymous();
  const tq::account_copy anonBefore = account(anon);
  ASSERT_EQ(tq_auth_refresh(anon), TQ_SUCCESS) << lastError();
  const tq::account_copy anonAfter = account(anon);
  // Registering again yields a new user uuid, but the same key pair is sent, so both keys match.
  EXPECT_NE(anonAfter.data.user_uuid, anonBefore.data.user_uuid);
  EXPECT_EQ(anonAfter.data.public_key, anonBefore.data.public_key);
  EXPECT_EQ(anonAfter.data.private_key, anonBefore.data.private_key);
  EXPECT_TRUE(tq_session_is_anonymous(anon));
  EXPECT_EQ(countCalls("RegisterAnonymous"), 2);

  const uint64_t restored = client.restored(mail);
  const std::string kept = account(restored).token.payload;
  // The restored session holds no password. The scripted refusal is returned, the token is kept,
  // and no further PasswordAuth is made.
  EXPECT_EQ(tq_auth_refresh(restored), TQ_AUTH_ERROR);
  EXPECT_EQ(lastError(), "token refused (scripted)");
  EXPECT_EQ(account(restored).token.payload, kept);
  EXPECT_EQ(countCalls("PasswordAuth"), 1);
}

TEST(CloudRefresh, OtherRefusalsKeepTheToken) {
  if (!isChildProcess())
    return runWithTestCloud({"--refresh-answer", "unauthenticated", "--refresh-unavailable", "1"});
  CloudClient client;
  const uint64_t s = client.registered();
  const std::string kept = account(s).token.payload;
  // Sizing the session here creates the blob that the save at the end expects to find.
  ASSERT_GT(tq_session_size(s), 0u);
  EXPECT_EQ(tq_auth_refresh(s), TQ_NETWORK_ERROR);
  EXPECT_EQ(tq_auth_refresh(s), TQ_AUTH_ERROR);
  EXPECT_EQ(lastError(), "token not accepted (scripted)");
  EXPECT_EQ(account(s).token.payload, kept);
  EXPECT_EQ(countCalls("PasswordAuth"), 0);
  // Nothing changed, so the blob sized before is still there to save.
  std::string blob(tq_session_size(s), '\0');
  EXPECT_EQ(tq_session_save(s, blob.data()), TQ_SUCCESS);
}

TEST(CloudLogin, OutsideTokenLogin) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.session();
  // Each argument is checked separately: token type, then token, then provider, each with its own
  // message.
  EXPECT_EQ(tq_user_login_token(s, "x", TQ_EXTERNAL_TOKEN_UNKNOWN, "idp"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "A valid token_type must be specified");
  EXPECT_EQ(tq_user_login_token(s, nullptr, TQ_EXTERNAL_TOKEN_ID, "idp"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "No token provided");
  EXPECT_EQ(tq_user_login_token(s, "x", TQ_EXTERNAL_TOKEN_ID, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "A provider must be specified");

  // Of these four types, only 1 is sent as token_type=1. Types 2, 3 and -1 all go out as 2.
  const int types[] = {1, 2, 3, -1};
  for (int type : types) {
    const uint64_t t = client.session();
    ASSERT_EQ(tq_user_login_token(t, "outside@example.org",
                                  static_cast<TQ_EXTERNAL_TOKEN_TYPE>(type), "idp"),
              TQ_SUCCESS)
        << lastError();
    EXPECT_EQ(account(t).data.email, "outside@example.org");
    EXPECT_TRUE(account(t).data.password.empty());
    EXPECT_FALSE(tq_session_is_anonymous(t));
  }
  std::vector<std::string> sent;
  // In each recorded line, field 0 names the cloud method and field 2 holds the token_type sent.
  for (const auto &line : recordLines())
    if (line[0] == "TokenAuth")
      sent.push_back(line[2]);
  EXPECT_EQ(sent, (std::vector<std::string>{"token_type=1", "token_type=2", "token_type=2",
                                            "token_type=2"}));
  // One GetUserInfo per successful outside-token login.
  EXPECT_EQ(countCalls("GetUserInfo"), 4);
}

TEST(CloudLogin, AccessCheck) {
  if (!isChildProcess()) {
    // The default cloud allows access. With --check-access false the same call is refused.
    runWithTestCloud({}, {"TQ_TEST_CASE=1"});
    runWithTestCloud({"--check-access", "false"}, {"TQ_TEST_CASE=0"});
    return;
  }
  const bool allowed = std::string(std::getenv("TQ_TEST_CASE")) == "1";
  CloudClient client;
  const uint64_t s = client.session();
  EXPECT_EQ(tq_check_access(s, nullptr, "model"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(tq_check_access(0, "maker", "model"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid session handle");
  if (allowed) {
    EXPECT_EQ(tq_check_access(s, "maker", ""), TQ_SUCCESS) << lastError();
    const auto lines = recordLines();
    // Exactly one recorded line proves that the two refused calls above never reached the cloud.
    // An empty model is sent as an empty field.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"CheckAccess", "manufacturer=maker",
                                                  "model=", "userAgent=", "version="}));
  } else {
    EXPECT_EQ(tq_check_access(s, "maker", "model"), TQ_BLACKLISTED);
    EXPECT_EQ(lastError(), "the current user agent and version is not allowed" + tq::user_agent());
  }
}

TEST(CloudLogin, ConnectionCheck) {
  if (!isChildProcess()) {
    runWithTestCloud({}, {"TQ_TEST_CASE=open"});
    tamsel::test::runTestInChild(
        {"TAMSEL_ZAZADIV_AUTH_TEST_SERVER=127.0.0.1:" + std::to_string(closedPort()),
         "TQ_TEST_CASE=closed"});
    return;
  }
  CloudClient client;
  LogCapture capture(TQ_LOG_WARN);
  // Zero and negative timeouts return false and log an error without trying to connect. The
  // capture at warning level also records errors.
  EXPECT_FALSE(tq_auth_check_connection(0));
  EXPECT_FALSE(tq_auth_check_connection(-5));
  EXPECT_TRUE(capture.contains(TQ_LOG_ERROR, "invalid timeout, timeout must be > 0"));
  if (std::string(std::getenv("TQ_TEST_CASE")) == "open") {
    // Only the open child reaches the cloud. The closed child points the auth server at
    // closedPort() and runs without a cloud.
    EXPECT_TRUE(tq_auth_check_connection(10000));
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  // Long enough for the transport's reconnection delay to grow to seconds.
  EXPECT_FALSE(tq_auth_check_connection(12000));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The check must use nearly the whole 12-second timeout (100 ms slack) but end well before 30
  // seconds.
  EXPECT_GE(waited, std::chrono::milliseconds(11900));
  EXPECT_LT(waited, std::chrono::seconds(30));
  EXPECT_TRUE(
      capture.contains(TQ_LOG_WARN, "Zazadivion to '" + tq::auth_endpoint() + "' timed out."));

  // Nothing of gRPC may outlive the library's end: a reconnection timer or a
  // shutdown still running while the process exits crashes it.
  tq_terminate();
  // After tq_terminate, gRPC reports itself uninitialised.
  EXPECT_EQ(grpc_is_initialized(), 0);
}

} // namespace
