/*
 * Tests sealing and opening data for an account's key pair in the current and legacy formats, plus
 * the box primitives and random event ids beneath them. Each Format row carries a format's
 * function pointers and sizes, and the Sealing fixture runs every test for both rows with an
 * account session made in SetUp and destroyed in TearDown. Its helpers size buffers from the
 * expected overhead, so tests control exact lengths. The layout test opens a current sealed buffer
 * by hand, showing an account box at bytes 80 to 151 that holds the data key and a secret box with
 * the data from byte 152.
 */
#include "Crypto.h"
#include "Sessions.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include <sodium.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

using tamsel::test::lastError;
using tamsel::test::makeAccountSession;

namespace {

// One row per sealing format. expectedOverhead is sealed size minus plain size; recipientPart is
// the count of leading bytes whose change open ignores.
struct Format {
  const char *name;
  tq_result_enum (*seal)(uint64_t, void *, const void *, uint64_t);
  tq_result_enum (*open)(uint64_t, void *, const void *, uint64_t);
  uint64_t (*overhead)();
  uint64_t expectedOverhead;
  std::size_t recipientPart;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const Format &f, std::ostream *os) {
  *os << f.name;
}

// Current sealing adds 192 bytes, of which the first 80 are the recipient part; legacy adds 184
// with 72. Both differ by 8.
const Format current{"current", tq_crypto_seal, tq_crypto_open, tq_crypto_overhead, 192, 80};
const Format legacy{
    "legacy", tq_crypto_legacy_seal, tq_crypto_legacy_open, tq_crypto_legacy_overhead, 184, 72};

class Sealing : public tamsel::test::TqTest, public ::testing::WithParamInterface<Format> {
protected:
  void SetUp() override {
    TqTest::SetUp();
    session_ = makeAccountSession();
  }
  void TearDown() override {
    tq_session_destroy(session_);
    TqTest::TearDown();
  }

  // Output is sized to plain length plus overhead; session 0 means the fixture's session.
  std::string seal(const std::string &plain, uint64_t session = 0) {
    std::string out(plain.size() + GetParam().expectedOverhead, '\0');
    EXPECT_EQ(GetParam().seal(session ? session : session_, out.data(), plain.data(), plain.size()),
              TQ_SUCCESS)
        << lastError();
    return out;
  }
  // A sealed input shorter than the overhead gets an empty output buffer instead of an unsigned
  // underflow, so the library's own length check is reached.
  tq_result_enum open(const std::string &sealed, std::string &plain, uint64_t session = 0) {
    plain.assign(sealed.size() >= GetParam().expectedOverhead
                     ? sealed.size() - GetParam().expectedOverhead
                     : 0,
                 '\0');
    return GetParam().open(session ? session : session_, plain.data(), sealed.data(),
                           sealed.size());
  }

  // Set in SetUp and destroyed in TearDown.
  uint64_t session_ = 0;
};

TEST_P(Sealing, RoundTripsAnySize) {
  EXPECT_EQ(GetParam().overhead(), GetParam().expectedOverhead);
  // Empty, one byte and a large buffer cover both ends of the sizes.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{100000}}) {
    std::string data(size, '\0');
    randombytes_buf(data.data(), data.size());
    const std::string sealed = seal(data);
    EXPECT_EQ(sealed.size(), size + GetParam().expectedOverhead);
    std::string plain;
    ASSERT_EQ(open(sealed, plain), TQ_SUCCESS) << lastError();
    EXPECT_EQ(plain, data);
    EXPECT_NE(seal(data), sealed); // fresh keys and nonces every time
  }
}

TEST_P(Sealing, ShortInputIsRefused) {
  std::string plain;
  // One byte under the overhead is the shortest length that must fail.
  EXPECT_EQ(open(std::string(GetParam().expectedOverhead - 1, '\0'), plain), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Bad input length");
}

TEST_P(Sealing, OnlyTheRecipientPartMayChange) {
  const std::string data = "measured room";
  const std::string sealed = seal(data);
  std::string plain;
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string altered = sealed;
    // Flipping bit 0x40 of each byte in turn: bytes before recipientPart can change and still
    // open, while any later change fails as "Bad message".
    altered[i] ^= 0x40;
    const tq_result_enum result = open(altered, plain);
    if (i < GetParam().recipientPart) {
      EXPECT_EQ(result, TQ_SUCCESS) << "byte " << i;
    } else {
      EXPECT_EQ(result, TQ_GENERAL_ERROR) << "byte " << i;
      EXPECT_EQ(lastError(), "Bad message");
    }
  }
}

TEST_P(Sealing, AnotherAccountCannotOpen) {
  const uint64_t other = makeAccountSession();
  std::string plain = "untouched";
  const std::string sealed = seal("secret");
  plain.assign(6, '-');
  // Another account's session cannot open it, and the six-byte output stays all dashes.
  EXPECT_EQ(GetParam().open(other, plain.data(), sealed.data(), sealed.size()), TQ_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "Bad message");
  EXPECT_EQ(plain, "------"); // a failed open writes nothing
  tq_session_destroy(other);
}

// Each refusal is checked in turn: an unregistered session, handle 0, null pointers, a destroyed
// session, a cut key, then the library after terminate.
TEST_P(Sealing, RefusalsBeforeAnyCryptography) {
  uint64_t fresh = 0;
  ASSERT_EQ(tq_session_create(&fresh, nullptr, 0), TQ_SUCCESS);
  char out[300];
  const char in[200] = {};
  const auto &f = GetParam();
  EXPECT_EQ(f.seal(fresh, out, in, 8), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "Need a registered account");
  EXPECT_EQ(f.open(fresh, out, in, sizeof in), TQ_NOT_READY_ERROR);
  EXPECT_EQ(f.seal(0, out, in, 8), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid session handle");
  EXPECT_EQ(f.seal(session_, nullptr, in, 8), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Null argument");
  EXPECT_EQ(f.open(session_, out, nullptr, 8), TQ_INVALID_ARGUMENT);
  tq_session_destroy(fresh);
  EXPECT_EQ(f.seal(fresh, out, in, 8), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "bad object, no such session");
  {
    tq::locked_session s = tq::lock_session(session_);
    // A 31-byte public key is refused with "Bad key length". The block ends the lock before the
    // session is used again.
    s->auth_data->public_key.resize(31);
  }
  EXPECT_EQ(f.seal(session_, out, in, 8), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Bad key length");

  // After terminate every call reports the library uninitialized and overhead is 0; reinitialising
  // leaves the library ready for TearDown.
  tq_terminate();
  EXPECT_EQ(f.seal(session_, out, in, 8), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "library is uninitialized");
  EXPECT_EQ(f.overhead(), 0u);
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS);
}

// Instances are named current and legacy after each row's name.
INSTANTIATE_TEST_SUITE_P(Formats, Sealing, ::testing::Values(current, legacy),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SealingFormats, CurrentAndLegacyDoNotOpenEachOther) {
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS);
  const uint64_t session = makeAccountSession();
  const std::string data = "12345678";
  // Each buffer is sized with its own format's overhead: 192 for current and 184 for legacy.
  std::string sealedCurrent(data.size() + 192, '\0'), sealedLegacy(data.size() + 184, '\0');
  ASSERT_EQ(tq_crypto_seal(session, sealedCurrent.data(), data.data(), data.size()), TQ_SUCCESS);
  ASSERT_EQ(tq_crypto_legacy_seal(session, sealedLegacy.data(), data.data(), data.size()),
            TQ_SUCCESS);
  std::string out(sealedCurrent.size(), '\0');
  EXPECT_EQ(tq_crypto_legacy_open(session, out.data(), sealedCurrent.data(), sealedCurrent.size()),
            TQ_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "Bad message");
  EXPECT_EQ(tq_crypto_open(session, out.data(), sealedLegacy.data(), sealedLegacy.size()),
            TQ_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "Bad message");
  // Legacy data shorter than 8 bytes is too short for the current format.
  std::string shortLegacy(184 + 7, '\0');
  ASSERT_EQ(tq_crypto_legacy_seal(session, shortLegacy.data(), data.data(), 7), TQ_SUCCESS);
  EXPECT_EQ(tq_crypto_open(session, out.data(), shortLegacy.data(), shortLegacy.size()),
            TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "Bad input length");
  tq_session_destroy(session);
  tq_terminate();
}

TEST(SealingFormats, LayoutHoldsTheAccountBoxThenTheData) {
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS);
  const uint64_t session = makeAccountSession();
  const std::string data = "for the operator";
  std::string sealed(data.size() + 192, '\0');
  ASSERT_EQ(tq_crypto_seal(session, sealed.data(), data.data(), data.size()), TQ_SUCCESS);
  // The recipient key is 32 bytes.
  EXPECT_EQ(tq::recipient_public_key().size(), 32u);
  {
    tq::locked_session s = tq::lock_session(session);
    // Bytes 80 to 151 open as a box with the account's keys, giving the data key; the secret box
    // from byte 152 opens with it to the data.
    const std::string dataKey = tq::nonce_box_open(sealed.substr(80, 72), s->auth_data->private_key,
                                                   s->auth_data->public_key);
    EXPECT_EQ(tq::nonce_secret_box_open(std::string_view(sealed).substr(152), dataKey), data);
  }
  tq_session_destroy(session);
  tq_terminate();
}

TEST(Primitives, BoxErrors) {
  const tq::key_pair a = tq::make_key_pair(), b = tq::make_key_pair();
  // Five bytes boxed give 45, so a box adds 40 bytes.
  const std::string box = tq::nonce_box("hello", b.public_key, a.secret_key);
  EXPECT_EQ(box.size(), 45u);
  EXPECT_EQ(tq::nonce_box_open(box, b.secret_key, a.public_key), "hello");
  EXPECT_THROW(tq::nonce_box("x", "short", a.secret_key), datamodel::InvalidArgument);
  // A box cut to 39 bytes fails to open as a general error, not as a bad argument.
  EXPECT_THROW(tq::nonce_box_open(box.substr(0, 39), b.secret_key, a.public_key),
               datamodel::GeneralError);
  // For the secret box, 39 bytes is refused as too short, while 40 zero bytes pass that check and
  // then fail to open.
  EXPECT_THROW(tq::nonce_secret_box_open(std::string(39, '\0'), tq::random_key()),
               datamodel::InvalidArgument);
  EXPECT_THROW(tq::nonce_secret_box_open(std::string(40, '\0'), tq::random_key()),
               datamodel::GeneralError);
}

// Event ids: a million drawn on four threads, none repeated, each a version-4
// uuid of the RFC 4122 variant. Only 2^32 different ids would repeat within
// a million with near certainty.
TEST(EventIds, AMillionRandomVersionFourIdsNeverRepeat) {
  constexpr int threads = 4;
  constexpr int perThread = 250000;
  // Each id is kept as two 64-bit words, so sorting and adjacent_find compare all 16 bytes.
  std::vector<std::array<uint64_t, 2>> ids(threads * perThread);
  std::vector<int> malformed(threads, 0);
  std::vector<std::thread> drawing;
  for (int t = 0; t < threads; ++t)
    drawing.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        const std::string id = tq::random_uuid_v4();
        // Byte 6 must have 4 in its high nibble and byte 8 must have its top two bits 10;
        // malformed ids are counted and skipped.
        if (id.size() != 16 || (id[6] & 0xf0) != 0x40 || (id[8] & 0xc0) != 0x80) {
          ++malformed[size_t(t)];
          continue;
        }
        std::memcpy(ids[size_t(t * perThread + i)].data(), id.data(), 16);
      }
    });
  for (std::thread &thread : drawing)
    thread.join();
  for (int t = 0; t < threads; ++t)
    EXPECT_EQ(malformed[size_t(t)], 0) << "thread " << t;
  std::sort(ids.begin(), ids.end());
  // After sorting, any repeated id sits next to its twin.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // Every one of the 122 random bits takes both values; the six fixed ones never change.
  std::array<uint8_t, 16> seenOne{}, seenZero{};
  for (const auto &id : ids) {
    uint8_t bytes[16];
    std::memcpy(bytes, id.data(), 16);
    for (size_t i = 0; i < 16; ++i) {
      // seenOne gets a bit that was ever 1, seenZero one that was ever 0.
      seenOne[i] |= bytes[i];
      seenZero[i] |= uint8_t(~bytes[i]);
    }
  }
  std::array<uint8_t, 16> everyOne, everyZero;
  everyOne.fill(0xff);
  everyZero.fill(0xff);
  // In byte 6, ever-one 0x4f and ever-zero 0xbf leave bit 6 always set and bits 7, 5 and 4 always
  // clear; byte 8 does the same with bit 7 set and bit 6 clear.
  everyOne[6] = 0x4f; // version 0100
  everyZero[6] = 0xbf;
  everyOne[8] = 0xbf; // variant 10
  everyZero[8] = 0x7f;
  EXPECT_EQ(seenOne, everyOne);
  EXPECT_EQ(seenZero, everyZero);
}

// A forked child must not hand out the ids its parent's batch still holds.
TEST(EventIds, AForkedChildDrawsOtherIdsThanItsParent) {
  (void)tq::random_uuid_v4(); // the batch is filled before the fork
  // The child sends its id back through this pipe.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string id = tq::random_uuid_v4();
    // _exit ends the child without running the parent's exit handlers or test teardown.
    const bool written = ::write(pipeEnds[1], id.data(), id.size()) == 16;
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  // Parent and child both draw the next id; a batch copied by the fork would hand both the same
  // one.
  const std::string parentId = tq::random_uuid_v4();
  std::string childId(16, '\0');
  const ssize_t read = ::read(pipeEnds[0], childId.data(), childId.size());
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Checked only after waitpid, so the child is reaped even when this fails.
  ASSERT_EQ(read, 16);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(childId, parentId);
}

} // namespace
