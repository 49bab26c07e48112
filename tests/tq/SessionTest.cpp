/*
 * Checks sessions through the exported C interface: new and restored sessions, saving them as
 * encrypted blobs and reading those back, the identity getters and their caller buffers, refusal
 * of bad blobs and handles, and how destroy waits for a running call. A blob is made either by
 * calling tq_session_size and then tq_session_save, or directly by sealing a SessionData message
 * with nonce_secret_box and the session blob key, which lets tests restore contents the library
 * would never save. The last two tests check the key file the blob key is kept in, one of them in
 * a child process with a home directory of its own.
 */
#include "Crypto.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"

#include "zazadiv/session/session_data.pb.h"

#include <sodium.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using tamsel::test::AccountFields;
using tamsel::test::lastError;
using tamsel::test::LogCapture;
using tamsel::test::makeAccountSession;

namespace {

class Sessions : public tamsel::test::TqTest {};

// tq_session_save needs a tq_session_size call first, and the buffer must hold the size that call
// reports.
std::string save(uint64_t session) {
  const uint64_t size = tq_session_size(session);
  EXPECT_GT(size, 40u);
  std::string blob(size, '\0');
  EXPECT_EQ(tq_session_save(session, blob.data()), TQ_SUCCESS) << lastError();
  return blob;
}

uint64_t restore(const std::string &blob) {
  uint64_t session = 0;
  EXPECT_EQ(tq_session_create(&session, blob.data(), blob.size()), TQ_SUCCESS) << lastError();
  return session;
}

// Seals a message the same way a saved blob is sealed, so a test can restore any content it
// builds.
std::string blobOf(const session::SessionData &message) {
  return tq::nonce_secret_box(message.SerializeAsString(), tq::session_blob_key());
}

// Returns the token through the callback, or "error" followed by the numeric result, so a session
// without a token reads "error 6".
std::string tokenOf(uint64_t session) {
  std::string token;
  const tq_result_enum result = tq_session_token(
      session, [](void *user, const char *text) { *static_cast<std::string *>(user) = text; },
      &token);
  return result == TQ_SUCCESS ? token : "error " + std::to_string(result);
}

TEST_F(Sessions, NewSessionHasNoIdentity) {
  uint64_t session = 0;
  const char data = 'x';
  // A data pointer with size 0 still asks for a new session.
  ASSERT_EQ(tq_session_create(&session, &data, 0), TQ_SUCCESS);
  EXPECT_NE(session, 0u);
  EXPECT_TRUE(tq_session_is_anonymous(session));
  EXPECT_FALSE(tq_session_is_registered(session));
  char uuid[37];
  // A new session has no uuid, email or token; each getter reports TQ_NOT_READY_ERROR with its own
  // text.
  EXPECT_EQ(tq_session_uuid(session, &uuid), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "session has no uuid yet");
  char email[64];
  EXPECT_EQ(tq_session_email(session, email, sizeof email), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "session has no email set");
  EXPECT_EQ(tokenOf(session), "error 6");
  EXPECT_EQ(lastError(), "session has no active token");
  tq_session_destroy(session);
}

TEST_F(Sessions, SavedBlobRestoresTheAccountButNotThePassword) {
  const AccountFields fields;
  // Builds a registered session from the default fields, whose uuid, email, token and validity
  // times the checks below expect.
  const uint64_t original = makeAccountSession(fields);
  const std::string blob = save(original);

  const uint64_t restored = restore(blob);
  EXPECT_FALSE(tq_session_is_anonymous(restored));
  EXPECT_TRUE(tq_session_is_registered(restored));
  char uuid[37];
  ASSERT_EQ(tq_session_uuid(restored, &uuid), TQ_SUCCESS);
  // The uuid is written as lower-case hex in groups 8-4-4-4-12 plus a NUL, which fills the 37
  // bytes.
  EXPECT_STREQ(uuid, "0a010203-0405-0607-0809-0a0b0c0d0e0f");
  char email[64];
  ASSERT_EQ(tq_session_email(restored, email, sizeof email), TQ_SUCCESS);
  EXPECT_STREQ(email, "room@example.org");
  // The token comes back Base64-encoded.
  EXPECT_EQ(tokenOf(restored), "dG9rZW4tcGF5bG9hZA==");
  {
    // Both sessions stay locked inside this scope and are released at its end, before they are
    // destroyed.
    tq::locked_session a = tq::lock_session(original);
    tq::locked_session b = tq::lock_session(restored);
    EXPECT_EQ(b->auth_data->private_key, a->auth_data->private_key);
    EXPECT_EQ(b->auth_data->public_key, a->auth_data->public_key);
    EXPECT_EQ(b->auth_token->valid_from, 1000);
    EXPECT_EQ(b->auth_token->valid_until, 2000);
    // The password never leaves memory.
    EXPECT_EQ(a->auth_data->password, "correct horse");
    EXPECT_TRUE(b->auth_data->password.empty());
    // A restored session keeps no saved blob of its own.
    EXPECT_TRUE(b->saved_blob.empty());
  }
  // The plain blob holds no trace of the password either.
  const std::string plain = tq::nonce_secret_box_open(blob, tq::session_blob_key());
  EXPECT_EQ(plain.find("correct horse"), std::string::npos);
  tq_session_destroy(original);
  tq_session_destroy(restored);
}

TEST_F(Sessions, RestoredFlagsFollowTheContent) {
  // An empty message restores to a session that is anonymous and unregistered, just like a new
  // one.
  const uint64_t empty = restore(blobOf(session::SessionData()));
  EXPECT_TRUE(tq_session_is_anonymous(empty));
  EXPECT_FALSE(tq_session_is_registered(empty));
  char uuid[37];
  EXPECT_EQ(tq_session_uuid(empty, &uuid), TQ_NOT_READY_ERROR);
  EXPECT_EQ(tokenOf(empty), "error 6");

  // Keys without a uuid make a session that is registered yet still anonymous: the two flags are
  // judged from different fields.
  session::SessionData anonymousAccount;
  anonymousAccount.mutable_auth_data()->set_private_key(std::string(32, 's'));
  anonymousAccount.mutable_auth_data()->set_public_key(std::string(32, 'p'));
  const uint64_t anonymous = restore(blobOf(anonymousAccount));
  EXPECT_TRUE(tq_session_is_anonymous(anonymous));
  EXPECT_TRUE(tq_session_is_registered(anonymous));

  session::SessionData corrupt;
  // A 15-byte uuid is still restored; it is refused only when read, with TQ_GENERAL_ERROR.
  corrupt.mutable_auth_data()->set_user_uuid(std::string(15, 'u'));
  const uint64_t corrupted = restore(blobOf(corrupt));
  EXPECT_EQ(tq_session_uuid(corrupted, &uuid), TQ_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "corrupt uuid in session");

  for (uint64_t s : {empty, anonymous, corrupted})
    tq_session_destroy(s);
}

// Each bad blob must leave the output handle at its sentinel 12345 and add no session.
TEST_F(Sessions, BadBlobsAddNoSession) {
  const uint64_t account = makeAccountSession();
  const std::string good = save(account);
  std::string tampered = good;
  // Flips the lowest bit of the last byte, so the sealed blob no longer opens.
  tampered[good.size() - 1] ^= 1;
  struct Case {
    std::string name;
    std::string blob;
    tq_result_enum code;
    std::string error;
  };
  // Only the blob shorter than 40 bytes and the one that opens but does not parse are
  // TQ_INVALID_ARGUMENT; blobs that fail to open are TQ_GENERAL_ERROR, with the same "Bad message"
  // text as the short one.
  const std::vector<Case> cases = {
      {"39 bytes", good.substr(0, 39), TQ_INVALID_ARGUMENT, "Bad message"},
      {"another key", tq::nonce_secret_box("", tq::random_key()), TQ_GENERAL_ERROR, "Bad message"},
      {"altered byte", tampered, TQ_GENERAL_ERROR, "Bad message"},
      {"cut short", good.substr(0, good.size() - 1), TQ_GENERAL_ERROR, "Bad message"},
      // Field 1 with the undefined wire type 7: no protocol message parses it.
      {"not a session", tq::nonce_secret_box("\x0f\x01", tq::session_blob_key()),
       TQ_INVALID_ARGUMENT, "Bad serialized data"},
  };
  for (const Case &c : cases) {
    uint64_t out = 12345;
    EXPECT_EQ(tq_session_create(&out, c.blob.data(), c.blob.size()), c.code) << c.name;
    EXPECT_EQ(lastError(), c.error) << c.name;
    EXPECT_EQ(out, 12345u) << c.name;
  }
  tq_session_destroy(account);
}

TEST_F(Sessions, SaveNeedsASizeFirstAndRepeatsTheSameBytes) {
  const uint64_t session = makeAccountSession();
  char buffer[512];
  // Saving without a prior tq_session_size is refused, as are a null buffer and handle 0, each
  // with its own code.
  EXPECT_EQ(tq_session_save(session, buffer), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "user tried to save session without checking size first");
  EXPECT_EQ(tq_session_save(session, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(tq_session_save(0, buffer), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid session handle for session save");

  const uint64_t size = tq_session_size(session);
  ASSERT_LE(size, sizeof buffer);
  std::string first(size, '\0'), second(size, '\0');
  ASSERT_EQ(tq_session_save(session, first.data()), TQ_SUCCESS);
  // Two saves after one size call return identical bytes.
  ASSERT_EQ(tq_session_save(session, second.data()), TQ_SUCCESS);
  EXPECT_EQ(first, second);
  // A new size makes a new blob of the same length (fresh nonce).
  EXPECT_EQ(tq_session_size(session), size);
  ASSERT_EQ(tq_session_save(session, second.data()), TQ_SUCCESS);
  EXPECT_NE(first, second);
  tq_session_destroy(session);
}

TEST_F(Sessions, EmailAndUuidFillCallerBuffers) {
  AccountFields fields;
  fields.email = "a-rather-long-address@example.org";
  const uint64_t session = makeAccountSession(fields);
  char email[8];
  std::memset(email, 'x', sizeof email);
  // Size 1 writes only the terminator and size 8 gives seven characters plus NUL; unlike a
  // failure, a cut text still returns TQ_SUCCESS.
  EXPECT_EQ(tq_session_email(session, email, 1), TQ_SUCCESS);
  EXPECT_EQ(email[0], '\0');
  EXPECT_EQ(email[1], 'x');
  EXPECT_EQ(tq_session_email(session, email, sizeof email), TQ_SUCCESS);
  EXPECT_STREQ(email, "a-rathe");
  // Size 0 is refused here, whereas tq_last_errmsg simply returns 0 for it.
  EXPECT_EQ(tq_session_email(session, email, 0), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid out_buffer argument");
  EXPECT_EQ(tq_session_email(session, nullptr, 8), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(tq_session_uuid(session, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "nullptr uuid argument");
  EXPECT_EQ(tq_session_token(session, nullptr, nullptr), TQ_INVALID_ARGUMENT);
  tq_session_destroy(session);
}

TEST_F(Sessions, GoneOrEmptyHandles) {
  LogCapture capture(TQ_LOG_WARN);
  // Handle 0 reads as anonymous and not registered, and a warning is logged.
  EXPECT_TRUE(tq_session_is_anonymous(0));
  EXPECT_FALSE(tq_session_is_registered(0));
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "is_anonymous called for empty tq session"));
  EXPECT_EQ(tq_session_size(0), 0u);

  const uint64_t session = makeAccountSession();
  tq_session_destroy(session);
  // The marker shows that the lookup with a destroyed handle stores its own failure text.
  tq::set_last_error(0, "before");
  EXPECT_TRUE(tq_session_is_anonymous(session));
  EXPECT_EQ(lastError(), "bad object, no such session");
  tq::set_last_error(0, "before");
  EXPECT_FALSE(tq_session_is_registered(session));
  EXPECT_EQ(lastError(), "bad object, no such session");
  EXPECT_EQ(tq_session_size(session), 0u);
  char uuid[37];
  EXPECT_EQ(tq_session_uuid(session, &uuid), TQ_INVALID_ARGUMENT);

  // Destroying handle 0 or an already destroyed handle returns normally, and each logs its own
  // warning.
  tq_session_destroy(0);
  tq_session_destroy(session);
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "tq_session_destroy called for empty session"));
  EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "tq_session_destroy called for unknown session"));
}

TEST_F(Sessions, UninitialisedLibraryRefusesSessionWork) {
  const uint64_t session = makeAccountSession();
  tq_terminate();
  // After terminate, size gives 0, is_anonymous gives true and the uuid getter is refused as
  // uninitialised.
  EXPECT_EQ(tq_session_size(session), 0u);
  EXPECT_TRUE(tq_session_is_anonymous(session));
  char uuid[37];
  EXPECT_EQ(tq_session_uuid(session, &uuid), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "library is uninitialized");
  tq_session_destroy(session); // needs no initialised library
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS);
  // The handle was destroyed while the library was uninitialised, so after a new initialise it
  // names no session.
  EXPECT_EQ(tq_session_uuid(session, &uuid), TQ_INVALID_ARGUMENT);
}

TEST_F(Sessions, DestroyWaitsForARunningOperation) {
  const uint64_t session = makeAccountSession();
  struct Shared {
    std::atomic<bool> entered{false};
    std::atomic<bool> left{false};
  } shared;
  // The token callback sleeps 300 ms inside tq_session_token; destroy, called meanwhile, must wait
  // for it to return, so left is already true once destroy returns.
  std::thread worker([&] {
    tq_session_token(
        session,
        [](void *user, const char *) {
          auto *s = static_cast<Shared *>(user);
          s->entered = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          s->left = true;
        },
        &shared);
  });
  // Spins until the callback has started, so destroy is sure to meet a running call.
  while (!shared.entered)
    std::this_thread::yield();
  tq_session_destroy(session);
  EXPECT_TRUE(shared.left);
  worker.join();
  // Once destroy has returned, the handle names no session.
  EXPECT_FALSE(tq_session_is_registered(session));
}

TEST_F(Sessions, ShortBlobIsRefusedBeforeTheKeyIsNeeded) {
  // The key is read once per process: only a fresh one, in a home of its own, has none yet.
  if (!tamsel::test::isChildProcess()) {
    // The child runs this same test with HOME and XDG_DATA_HOME pointing into a directory that has
    // no key file.
    const QString home = tamsel::test::tempHome() + QStringLiteral("/no-key-yet");
    tamsel::test::runCurrentTestInChild(
        {QStringLiteral("HOME=") + home,
         QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share")});
    return;
  }
  const std::string path =
      tamsel::test::tempHome().toStdString() + "/.local/share/Tamsel/tq/session.key";
  // 39 bytes is below the shortest blob accepted, as the "39 bytes" bad-blob case also shows.
  const std::string shortBlob(39, '\x01');
  uint64_t out = 12345;
  EXPECT_EQ(tq_session_create(&out, shortBlob.data(), shortBlob.size()), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Bad message");
  EXPECT_EQ(out, 12345u);
  struct stat info {};
  EXPECT_NE(::stat(path.c_str(), &info), 0) << "a key was made for a blob too short to open";
}

// Saving creates the blob key file under the data home; it holds 32 bytes and is readable and
// writable by its owner only.
TEST_F(Sessions, BlobKeyFileIsMadeOnceForTheOwnerOnly) {
  const uint64_t session = makeAccountSession();
  save(session);
  const std::string path =
      tamsel::test::tempHome().toStdString() + "/.local/share/Tamsel/tq/session.key";
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Masking with 0777 keeps only the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  tq_session_destroy(session);
}

} // namespace
