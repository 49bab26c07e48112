/*
 * Wraps libsodium into boxes, secret boxes, keys and random uuids, and builds the seal and open
 * calls of the C interface on them. Each box function checks key sizes and initialises libsodium
 * once before use. Sealing makes a random data key and writes it twice: once for a build-time
 * recipient key, and once boxed from the account to itself. It then encrypts the data under that
 * key. Opening reads only the account copy and the data. The two sealed layouts differ only in how
 * the recipient part is made.
 */
#include "Crypto.h"

#include "Library.h"
#include "Sessions.h"
#include "TqBuildSettings.h"
#include "datamodel/Errors.h"

#include <sodium.h>

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace tq {

namespace {

void ensure_sodium() {
  static std::once_flag once;
  // If sodium_init fails, the lambda throws and std::call_once leaves the flag unset, so a later
  // call tries again.
  std::call_once(once, [] {
    if (sodium_init() < 0)
      throw datamodel::GeneralError("Internal crypto error");
  });
}

const unsigned char *bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char *>(s.data());
}
unsigned char *bytes(std::string &s) {
  return reinterpret_cast<unsigned char *>(s.data());
}

void check_key(std::string_view key) {
  // Only the length is checked: every public, secret and data key here is 32 bytes.
  if (key.size() != key_bytes)
    throw datamodel::InvalidArgument("Bad key length");
}

void check_keys(std::string_view public_key, std::string_view secret_key) {
  check_key(public_key);
  check_key(secret_key);
  ensure_sodium();
}

// Box of message into out (nonce, tag, ciphertext).
void box_into(uint8_t *out, std::string_view message, std::string_view peer_public_key,
              std::string_view own_secret_key) {
  // out must hold message.size() + 40 bytes. The nonce is written first and then read in place as
  // crypto_box_easy's nonce for the tag and ciphertext that follow it.
  check_keys(peer_public_key, own_secret_key);
  randombytes_buf(out, crypto_box_NONCEBYTES);
  if (crypto_box_easy(out + crypto_box_NONCEBYTES, bytes(message), message.size(), out,
                      bytes(peer_public_key), bytes(own_secret_key)) != 0)
    throw datamodel::GeneralError("Internal crypto error");
}

// Reads the nonce from the box's first 24 bytes and writes box.size() - 40 bytes to out.
void box_open_into(uint8_t *out, std::string_view box, std::string_view own_secret_key,
                   std::string_view peer_public_key) {
  check_keys(peer_public_key, own_secret_key);
  // The length test runs first so box.size() - crypto_box_NONCEBYTES cannot wrap. A box under 40
  // bytes throws the same "Bad message" as a failed tag.
  if (box.size() < box_overhead ||
      crypto_box_open_easy(out, bytes(box) + crypto_box_NONCEBYTES,
                           box.size() - crypto_box_NONCEBYTES, bytes(box), bytes(peer_public_key),
                           bytes(own_secret_key)) != 0)
    throw datamodel::GeneralError("Bad message");
}

std::string decode_hex_key(const char *hex) {
  std::string key(key_bytes, '\0');
  std::size_t length = 0;
  // Nothing is ignored while decoding, and anything that does not give exactly 32 bytes throws,
  // e.g. 62 digits decode to 31 bytes.
  if (sodium_hex2bin(bytes(key), key.size(), hex, std::strlen(hex), nullptr, &length, nullptr) !=
          0 ||
      length != key_bytes)
    throw datamodel::GeneralError("recipient public key setting is not 64 hexadecimal digits");
  return key;
}

} // namespace

std::string nonce_box(std::string_view message, std::string_view peer_public_key,
                      std::string_view own_secret_key) {
  std::string out(message.size() + box_overhead, '\0');
  box_into(bytes(out), message, peer_public_key, own_secret_key);
  return out;
}

std::string nonce_box_open(std::string_view box, std::string_view own_secret_key,
                           std::string_view peer_public_key) {
  // A box under 40 bytes sizes out to 0; box_open_into then throws before writing.
  std::string out(box.size() >= box_overhead ? box.size() - box_overhead : 0, '\0');
  box_open_into(bytes(out), box, own_secret_key, peer_public_key);
  return out;
}

void nonce_secret_box(uint8_t *out, std::string_view message, std::string_view key) {
  check_key(key);
  ensure_sodium();
  // crypto_secretbox also uses a 24-byte nonce and 16-byte tag, so box_overhead fits both kinds of
  // box.
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  if (crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, bytes(message), message.size(), out,
                            bytes(key)) != 0)
    throw datamodel::GeneralError("Internal crypto error");
}

std::string nonce_secret_box(std::string_view message, std::string_view key) {
  std::string out(message.size() + box_overhead, '\0');
  nonce_secret_box(bytes(out), message, key);
  return out;
}

void nonce_secret_box_open(uint8_t *out, std::string_view box, std::string_view key) {
  check_key(key);
  // Checked before the subtraction below, so a short box throws InvalidArgument, while a failed
  // tag throws GeneralError.
  if (box.size() < box_overhead)
    throw datamodel::InvalidArgument("Bad message");
  ensure_sodium();
  if (crypto_secretbox_open_easy(out, bytes(box) + crypto_secretbox_NONCEBYTES,
                                 box.size() - crypto_secretbox_NONCEBYTES, bytes(box),
                                 bytes(key)) != 0)
    throw datamodel::GeneralError("Bad message");
}

std::string nonce_secret_box_open(std::string_view box, std::string_view key) {
  // Checked before sizing out, so box.size() - box_overhead cannot wrap.
  check_key(key);
  if (box.size() < box_overhead)
    throw datamodel::InvalidArgument("Bad message");
  std::string out(box.size() - box_overhead, '\0');
  nonce_secret_box_open(bytes(out), box, key);
  return out;
}

key_pair make_key_pair() {
  ensure_sodium();
  key_pair pair{std::string(key_bytes, '\0'), std::string(key_bytes, '\0')};
  if (crypto_box_keypair(bytes(pair.public_key), bytes(pair.secret_key)) != 0)
    throw datamodel::GeneralError("Internal crypto error");
  return pair;
}

std::string random_key() {
  ensure_sodium();
  std::string key(key_bytes, '\0');
  randombytes_buf(key.data(), key.size());
  return key;
}

namespace {

// Raised in a forked child, so that it never hands out the ids its parent's
// threads still hold in their batches.
std::atomic<unsigned> fork_generation{0};

} // namespace

std::string random_uuid_v4() {
  // One generator per thread, keyed from the system's random bytes: each
  // batch is made by the crypto library's stream cipher, and its first bytes
  // key the next batch and are erased, so an id handed out cannot be found
  // again from what the thread keeps. The system is asked only for the key,
  // never on a caller's way through a batch.
  struct generator {
    std::array<unsigned char, randombytes_SEEDBYTES> key;
    std::array<unsigned char, 4096> bytes;
    // Starts at the batch's end, so the first call on a thread refills.
    std::size_t used = sizeof bytes;
    unsigned generation = 0;
    bool keyed = false;
    ~generator() {
      sodium_memzero(key.data(), key.size());
      keyed = false;
    }
  };
  static std::once_flag registered;
  // Registered once per process; the handler runs in the child and raises the generation, so every
  // generator the child inherits rekeys.
  std::call_once(registered, [] {
    ensure_sodium();
    pthread_atfork(nullptr, nullptr, [] { fork_generation.fetch_add(1); });
  });
  thread_local generator pool;
  const unsigned generation = fork_generation.load(std::memory_order_relaxed);
  // First use on a thread, or first use after a fork, takes a fresh key from the system and forces
  // a refill.
  if (!pool.keyed || pool.generation != generation) {
    randombytes_buf(pool.key.data(), pool.key.size());
    pool.used = pool.bytes.size();
    pool.generation = generation;
    pool.keyed = true;
  }
  // Refills when fewer than 16 unused bytes remain. The batch's first 32 bytes become the next key
  // and are zeroed, so used restarts at 32 and each batch yields (4096 - 32) / 16 = 254 ids.
  if (pool.used + 16 > pool.bytes.size()) {
    randombytes_buf_deterministic(pool.bytes.data(), pool.bytes.size(), pool.key.data());
    std::memcpy(pool.key.data(), pool.bytes.data(), pool.key.size());
    sodium_memzero(pool.bytes.data(), pool.key.size());
    pool.used = pool.key.size();
  }
  std::string id(reinterpret_cast<const char *>(pool.bytes.data() + pool.used), 16);
  // The bytes just copied are zeroed in the batch, so the thread keeps no copy of a handed-out id.
  sodium_memzero(pool.bytes.data() + pool.used, 16);
  pool.used += 16;
  // Version nibble 4 goes into byte 6 and variant bits 10 into byte 8, e.g. 0xa7 in byte 6 becomes
  // 0x47 and 0xff in byte 8 becomes 0xbf.
  id[6] = static_cast<char>((id[6] & 0x0f) | 0x40);
  id[8] = static_cast<char>((id[8] & 0x3f) | 0x80);
  return id;
}

void wipe(std::string &secret) {
  sodium_memzero(secret.data(), secret.size());
}

std::string box_message(const google::protobuf::MessageLite &message,
                        std::string_view peer_public_key, std::string_view own_secret_key) {
  return nonce_box(message.SerializeAsString(), peer_public_key, own_secret_key);
}

const std::string &recipient_public_key() {
  // Decoded on first call. If decoding throws, the static stays uninitialised and the next call
  // tries again.
  static const std::string key = decode_hex_key(build::recipientPublicKeyHex);
  return key;
}

namespace {

// Sealed layouts: the recipient part, the account box of the data key, then
// the data under that key. Only the last two are read back here.
struct sealed_format {
  std::size_t recipient_part; // bytes before the account box
  bool legacy;
  // In the current format this is 80 + 32 + 40 = 152, where the data box starts.
  constexpr std::size_t key_part() const { return recipient_part + key_bytes + box_overhead; }
  constexpr std::size_t overhead() const { return key_part() + box_overhead; }
};
// The current recipient part is crypto_box_seal of the 32-byte key: 48 + 32 = 80 bytes, for a
// total of 80 + 72 + 40 = 192.
constexpr sealed_format currentFormat{sealed_box_overhead + key_bytes, false};
// The legacy recipient part is an ordinary box of the key from the account's secret key: 40 + 32 =
// 72 bytes, for a total of 72 + 72 + 40 = 184.
constexpr sealed_format legacyFormat{box_overhead + key_bytes, true};
static_assert(currentFormat.overhead() == 192);
static_assert(legacyFormat.overhead() == 184);

// Copies of the account's keys, the secret one wiped when they go.
struct account_keys {
  std::string public_key;
  std::string secret_key;
  ~account_keys() { wipe(secret_key); }
};

// A data key, wiped when the call ends, however it ends.
struct data_key {
  std::string value;
  ~data_key() { wipe(value); }
};

// Null out or in is refused before the keys are looked at. The keys are copied, so wiping the copy
// leaves the session's keys intact.
account_keys check_account_keys(const session_data &session, const void *out, const void *in) {
  if (out == nullptr || in == nullptr)
    throw datamodel::InvalidArgument("Null argument");
  const auth_data_record *auth = session.auth_data.get();
  if (auth == nullptr || auth->private_key.empty() || auth->public_key.empty())
    throw datamodel::NotReady("Need a registered account");
  return {auth->public_key, auth->private_key};
}

void seal(const sealed_format &format, const session_data &session, void *out, const void *in,
          uint64_t len) {
  // out must hold len + format.overhead() bytes; the data key is wiped by its destructor even when
  // a step throws.
  const account_keys keys = check_account_keys(session, out, in);
  const data_key dataKey{random_key()};
  const std::string &key = dataKey.value;
  auto *target = static_cast<uint8_t *>(out);
  // The legacy part is boxed from the account's secret key; the current part is an anonymous
  // sealed box that needs no sender key.
  if (format.legacy) {
    box_into(target, key, recipient_public_key(), keys.secret_key);
  } else if (crypto_box_seal(target, bytes(key), key.size(), bytes(recipient_public_key())) != 0) {
    throw datamodel::GeneralError("Internal crypto error");
  }
  // Boxed from the account to itself, so open can read it with the same key pair.
  box_into(target + format.recipient_part, key, keys.public_key, keys.secret_key);
  // The data box starts at key_part and takes len + 40 bytes.
  nonce_secret_box(target + format.key_part(), std::string_view(static_cast<const char *>(in), len),
                   key);
}

void open(const sealed_format &format, const session_data &session, void *out, const void *in,
          uint64_t len) {
  const account_keys keys = check_account_keys(session, out, in);
  // E.g. in the current format len 200 yields 8 bytes of data, and any len under 192 is refused.
  if (len < format.overhead())
    throw datamodel::InvalidArgument("Bad input length");
  const std::string_view sealed(static_cast<const char *>(in), len);
  data_key dataKey{std::string(key_bytes, '\0')};
  // Only the account box is opened; the recipient part is skipped, and the data key is wiped on
  // exit even when opening throws.
  box_open_into(bytes(dataKey.value),
                sealed.substr(format.recipient_part, key_bytes + box_overhead), keys.secret_key,
                keys.public_key);
  // out receives len - format.overhead() bytes.
  nonce_secret_box_open(static_cast<uint8_t *>(out), sealed.substr(format.key_part()),
                        dataKey.value);
}

using sealing_step = void (*)(const sealed_format &, const session_data &, void *, const void *,
                              uint64_t);

tq_result_enum run_sealing(sealing_step step, const sealed_format &format, uint64_t session,
                           void *out, const void *in, uint64_t len) {
  // The session is checked first; step then gets the session's record through
  // do_with_session_locked_nothrow.
  if (const tq_result_enum frame = session_frame(session, "invalid session handle");
      frame != TQ_SUCCESS)
    return frame;
  return do_with_session_locked_nothrow(
      session, [&](session_data *record) { step(format, *record, out, in, len); });
}

uint64_t overhead_of(const sealed_format &format) {
  // Returns 0 after logging when the library is not initialised; a real overhead is never 0.
  if (!is_initialized()) {
    log_error(uninitialized_text);
    return 0;
  }
  return format.overhead();
}

} // namespace

} // namespace tq

extern "C" {

TQ_API uint64_t tq_crypto_overhead(void) {
  return tq::overhead_of(tq::currentFormat);
}

TQ_API uint64_t tq_crypto_legacy_overhead(void) {
  return tq::overhead_of(tq::legacyFormat);
}

TQ_API tq_result_enum tq_crypto_seal(uint64_t session, void *out, const void *in, uint64_t len) {
  return tq::run_sealing(&tq::seal, tq::currentFormat, session, out, in, len);
}

TQ_API tq_result_enum tq_crypto_open(uint64_t session, void *out, const void *in, uint64_t len) {
  return tq::run_sealing(&tq::open, tq::currentFormat, session, out, in, len);
}

TQ_API tq_result_enum tq_crypto_legacy_seal(uint64_t session, void *out, const void *in,
                                            uint64_t len) {
  return tq::run_sealing(&tq::seal, tq::legacyFormat, session, out, in, len);
}

TQ_API tq_result_enum tq_crypto_legacy_open(uint64_t session, void *out, const void *in,
                                            uint64_t len) {
  return tq::run_sealing(&tq::open, tq::legacyFormat, session, out, in, len);
}

} // extern "C"
