// Sealing and opening 16 MiB with a session's account keys, against
// libsodium's crypto_box_easy / crypto_box_open_easy on the same bytes.
#include "Crypto.h"
#include "Sessions.h"
#include "tq.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <cstdlib>
#include <string>

namespace {

// 16 << 20 = 16,777,216 bytes.
constexpr std::size_t dataSize = 16u << 20;

struct Fixture {
  uint64_t session = 0;
  std::string plain = std::string(dataSize, '\0');
  std::string sealed = std::string(dataSize + 192, '\0');
  std::string opened = std::string(dataSize, '\0');
  tq::key_pair a, b;
  // crypto_box_easy writes crypto_box_MACBYTES of tag ahead of the ciphertext, so the output is
  // that much longer than the plaintext.
  std::string boxed = std::string(dataSize + crypto_box_MACBYTES, '\0');
  unsigned char nonce[crypto_box_NONCEBYTES] = {};

  Fixture() {
    if (tq_initialize("KestroBench", "1.0.0") != TQ_SUCCESS ||
        tq_session_create(&session, nullptr, 0) != TQ_SUCCESS)
      std::abort();
    a = tq::make_key_pair();
    b = tq::make_key_pair();
    tq::locked_session s = tq::lock_session(session);
    // The session's auth data gets key pair a, so tq seals and opens with a's keys; the reference
    // boxes from a's secret key to b's public key.
    s->auth_data = std::make_unique<tq::auth_data_record>(
        tq::auth_data_record{{}, {}, {}, a.secret_key, a.public_key});
    randombytes_buf(plain.data(), plain.size());
    // Plaintext and nonce are drawn once; every reference call uses this same nonce.
    randombytes_buf(nonce, sizeof nonce);
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

// libsodium takes unsigned char pointers, so the strings' bytes are viewed through this cast.
unsigned char *u(std::string &s) {
  return reinterpret_cast<unsigned char *>(s.data());
}

void BM_ReferenceCryptoBoxEasy(benchmark::State &state) {
  Fixture &f = fixture();
  for (auto _ : state)
    benchmark::DoNotOptimize(crypto_box_easy(u(f.boxed), u(f.plain), f.plain.size(), f.nonce,
                                             u(f.b.public_key), u(f.a.secret_key)));
  state.SetBytesProcessed(int64_t(state.iterations()) * dataSize);
}

void BM_ReferenceCryptoBoxOpenEasy(benchmark::State &state) {
  Fixture &f = fixture();
  // One untimed box first, so boxed holds a valid box for every timed open; each open overwrites
  // opened.
  if (crypto_box_easy(u(f.boxed), u(f.plain), f.plain.size(), f.nonce, u(f.b.public_key),
                      u(f.a.secret_key)) != 0)
    state.SkipWithError("reference box failed");
  for (auto _ : state)
    if (crypto_box_open_easy(u(f.opened), u(f.boxed), f.boxed.size(), f.nonce, u(f.a.public_key),
                             u(f.b.secret_key)) != 0)
      state.SkipWithError("reference open failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * dataSize);
}

void BM_TqCryptoSeal(benchmark::State &state) {
  Fixture &f = fixture();
  for (auto _ : state)
    if (tq_crypto_seal(f.session, f.sealed.data(), f.plain.data(), f.plain.size()) != TQ_SUCCESS)
      state.SkipWithError("seal failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * dataSize);
}

void BM_TqCryptoOpen(benchmark::State &state) {
  Fixture &f = fixture();
  // One untimed seal, so sealed holds data for every timed open.
  tq_crypto_seal(f.session, f.sealed.data(), f.plain.data(), f.plain.size());
  for (auto _ : state)
    if (tq_crypto_open(f.session, f.opened.data(), f.sealed.data(), f.sealed.size()) != TQ_SUCCESS)
      state.SkipWithError("open failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * dataSize);
}

// Each reference is registered just before the tq case it is compared with.
BENCHMARK(BM_ReferenceCryptoBoxEasy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TqCryptoSeal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceCryptoBoxOpenEasy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TqCryptoOpen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
