// Public-key and secret-key boxes over libsodium. Boxes are laid out as
// nonce (24), tag (16), ciphertext; sealed boxes as ephemeral key (32),
// tag (16), ciphertext.
#pragma once

#include <google/protobuf/message_lite.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

inline constexpr std::size_t key_bytes = 32;
inline constexpr std::size_t box_overhead = 40; // nonce + tag
inline constexpr std::size_t sealed_box_overhead = 48;

std::string nonce_box(std::string_view message, std::string_view peer_public_key,
                      std::string_view own_secret_key);
std::string nonce_box_open(std::string_view box, std::string_view own_secret_key,
                           std::string_view peer_public_key);

std::string nonce_secret_box(std::string_view message, std::string_view key);
// out holds message.size() + box_overhead bytes.
void nonce_secret_box(uint8_t *out, std::string_view message, std::string_view key);
std::string nonce_secret_box_open(std::string_view box, std::string_view key);
// out holds box.size() - box_overhead bytes; nothing is written unless authentic.
void nonce_secret_box_open(uint8_t *out, std::string_view box, std::string_view key);

struct key_pair {
  std::string public_key;
  std::string secret_key;
};
key_pair make_key_pair();
std::string random_key();
// A random version-4 uuid (16 bytes, 122 random bits) from the crypto
// library's generator, drawn in batches per thread.
std::string random_uuid_v4();

// Overwrites a secret's bytes in a way the compiler keeps, before the string
// releases its memory.
void wipe(std::string &secret);

std::string box_message(const google::protobuf::MessageLite &message,
                        std::string_view peer_public_key, std::string_view own_secret_key);

// The recipient key of the build setting, 32 bytes.
const std::string &recipient_public_key();

} // namespace tq
