// Registration, anonymous accounts, their upgrade and the password change,
// end to end against the local test cloud.
#include "Auth.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"

using tamsel::test::account;
using tamsel::test::CloudClient;
using tamsel::test::countCalls;
using tamsel::test::isChildProcess;
using tamsel::test::lastError;
using tamsel::test::recordLines;
using tamsel::test::runWithTestCloud;

namespace {

// Outside the child process the test only returns runWithTestCloud(); the checks below run where
// isChildProcess() is true.
TEST(CloudAccounts, RegistrationChecksLengthsInBytes) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  struct Case {
    const char *email, *password;
    tq_result_enum result;
    const char *text;
  };
  // Lengths are counted in bytes: the last password passes an eight-byte minimum with four
  // characters, while "1234567" fails with seven bytes.
  const Case cases[] = {
      {"a@b", "12345678", TQ_SUCCESS, ""},
      {"ab", "12345678", TQ_INVALID_ARGUMENT, "Email not set"},
      {nullptr, "12345678", TQ_INVALID_ARGUMENT, "Email not set"},
      {"c@d", "1234567", TQ_INVALID_ARGUMENT, "Password too short"},
      {"c@d", nullptr, TQ_INVALID_ARGUMENT, "Password too short"},
      {"e@f", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", TQ_SUCCESS, ""}, // 4 characters, 8 bytes
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.email ? c.email : "null");
    // A fresh session for each case, so one case's registration cannot affect the next.
    const uint64_t s = client.session();
    EXPECT_EQ(tq_user_reg(s, c.email, c.password), c.result) << lastError();
    if (c.result != TQ_SUCCESS) {
      EXPECT_EQ(lastError(), c.text);
      EXPECT_FALSE(tq_session_is_registered(s));
      continue;
    }
    EXPECT_TRUE(tq_session_is_registered(s));
    EXPECT_FALSE(tq_session_is_anonymous(s));
    EXPECT_EQ(account(s).data.email, c.email);
    EXPECT_EQ(account(s).data.password, c.password);
    EXPECT_EQ(account(s).data.private_key.size(), 32u);
    // A second registration on an already registered session is refused before any call.
    EXPECT_EQ(tq_user_reg(s, "g@h", "12345678"), TQ_INVALID_ARGUMENT);
    EXPECT_EQ(lastError(), "already registered");
  }
  // The address is taken: the service's refusal arrives as a collision.
  EXPECT_EQ(tq_user_reg(client.session(), "a@b", "12345678"), TQ_COLLISION);
  // The two successful cases plus the collision make 3; rejected inputs never reach the service.
  EXPECT_EQ(countCalls("Register"), 3);
}

TEST(CloudAccounts, AnonymousAccountUpgradesToEmail) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.session();
  ASSERT_EQ(tq_user_reg_anonymous(s), TQ_SUCCESS) << lastError();
  EXPECT_TRUE(tq_session_is_anonymous(s));
  EXPECT_TRUE(tq_session_is_registered(s));
  const tq::account_copy anon = account(s);
  EXPECT_TRUE(anon.data.email.empty());
  EXPECT_EQ(anon.data.private_key.size(), 32u);
  // A repeated anonymous registration is refused and leaves the account's uuid unchanged.
  EXPECT_EQ(tq_user_reg_anonymous(s), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "already registered");
  EXPECT_EQ(account(s).data.user_uuid, anon.data.user_uuid);
  EXPECT_EQ(tq_user_login(s, "x@y", "12345678"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "unregistered session required");
  EXPECT_EQ(tq_user_set_password(s, "", "12345678"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "requires registered account");

  // An address the client rejects gives an error before the upgrade is tried.
  EXPECT_EQ(tq_user_upgrade_anonymous(s, "up", "12345678"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Email not set");
  ASSERT_GT(tq_session_size(s), 0u);
  ASSERT_EQ(tq_user_upgrade_anonymous(s, "up@example.org", "upgraded pw"), TQ_SUCCESS)
      << lastError();
  EXPECT_FALSE(tq_session_is_anonymous(s));
  EXPECT_TRUE(tq_session_is_registered(s));
  const tq::account_copy upgraded = account(s);
  EXPECT_EQ(upgraded.data.user_uuid, anon.data.user_uuid);
  EXPECT_EQ(upgraded.data.public_key, anon.data.public_key);
  EXPECT_EQ(upgraded.data.private_key, anon.data.private_key);
  // The upgrade keeps the uuid and both keys but issues a new token.
  EXPECT_NE(upgraded.token.payload, anon.token.payload);
  std::string blob(4096, '\0');
  EXPECT_EQ(tq_session_save(s, blob.data()), TQ_NOT_READY_ERROR);
  EXPECT_EQ(tq_user_upgrade_anonymous(s, "up@example.org", "upgraded pw"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "requires registered anonymous session");
  // A new, unregistered session has nothing to upgrade.
  EXPECT_EQ(tq_user_upgrade_anonymous(client.session(), "u@v", "12345678"), TQ_INVALID_ARGUMENT);

  // The anonymous key pair now belongs to the e-mail account.
  const uint64_t again = client.session();
  ASSERT_EQ(tq_user_login(again, "up@example.org", "upgraded pw"), TQ_SUCCESS) << lastError();
  EXPECT_EQ(account(again).data.private_key, anon.data.private_key);
  // Each recorded line is a call name followed by key=value fields; the first one is the anonymous
  // registration.
  const auto lines = recordLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], (std::vector<std::string>{"RegisterAnonymous", "encrypted_auth=0"}));
  bool upgradeSeen = false;
  // The upgrade is found by call name and e-mail field, and then its next two fields are checked.
  for (const auto &line : lines)
    if (line[0] == "UpgradeAnonymous" && line[1] == "email=up@example.org") {
      upgradeSeen = true;
      EXPECT_EQ(line[2], "offered_own_key=1");
      EXPECT_EQ(line[3], "encrypted_old_auth=0");
    }
  EXPECT_TRUE(upgradeSeen);
}

TEST(CloudAccounts, PasswordChange) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.session();
  ASSERT_EQ(tq_user_reg(s, "pw@example.org", "first password"), TQ_SUCCESS) << lastError();
  const tq::account_copy before = account(s);

  // The password in memory is checked before any call.
  EXPECT_EQ(tq_user_set_password(s, "not the password", "second password"), TQ_AUTH_ERROR);
  EXPECT_EQ(lastError(), "authentication failed");
  EXPECT_EQ(tq_user_set_password(s, nullptr, "second password"), TQ_AUTH_ERROR);
  EXPECT_EQ(tq_user_set_password(s, "first password", "1234567"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "new password too short");
  // None of the three refusals above reached the service.
  EXPECT_EQ(countCalls("SetLoginInfo"), 0);

  ASSERT_EQ(tq_user_set_password(s, "first password", "second password"), TQ_SUCCESS)
      << lastError();
  const tq::account_copy after = account(s);
  EXPECT_EQ(after.data.email, "pw@example.org");
  EXPECT_EQ(after.data.password, "second password");
  EXPECT_EQ(after.data.private_key, before.data.private_key);
  // Fresh sessions show that the service now accepts only the new password.
  EXPECT_EQ(tq_user_login(client.session(), "pw@example.org", "first password"), TQ_AUTH_ERROR);
  EXPECT_EQ(tq_user_login(client.session(), "pw@example.org", "second password"), TQ_SUCCESS);

  // A restored session holds no password: the service checks the old one.
  const uint64_t restored = client.restored(s);
  EXPECT_EQ(tq_user_set_password(restored, nullptr, "third password"), TQ_AUTH_ERROR);
  EXPECT_EQ(lastError(), "authentication failed");
  EXPECT_EQ(tq_user_set_password(restored, "first password", "third password"), TQ_AUTH_ERROR);
  // The count is cumulative since the test began (0 was checked before the first change), so it
  // includes the successful change made earlier.
  EXPECT_EQ(countCalls("SetLoginInfo"), 2);
  ASSERT_EQ(tq_user_set_password(restored, "second password", "third password"), TQ_SUCCESS)
      << lastError();
  EXPECT_EQ(account(restored).data.password, "third password");
  EXPECT_EQ(tq_user_login(client.session(), "pw@example.org", "third password"), TQ_SUCCESS);
}

} // namespace
