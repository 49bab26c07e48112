/*
 * Converts a 16-byte uuid between raw bytes and hex text, with all-zero bytes standing for no
 * uuid: empty input yields it, and to_bytes turns it into an empty string. from_text keeps only
 * hex digits, packs each pair into a byte and leaves the length check to from_bytes. tq::uuid_text
 * wraps to_text for raw bytes of any length.
 */
#include "datamodel/Uuid.h"

#include "datamodel/Errors.h"

#include <algorithm>
#include <cstring>

namespace datamodel {

namespace {
constexpr char hexDigits[] = "0123456789abcdef";

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}
} // namespace

Uuid Uuid::from_bytes(std::string_view bytes) {
  Uuid uuid;
  if (bytes.empty())
    return uuid;
  // Any length other than 0 or 16 throws InvalidArgument.
  if (bytes.size() != uuid.bytes_.size())
    throw InvalidArgument("invalid uuid bytes, must have length of 16 bytes, got " +
                          std::to_string(bytes.size()));
  std::memcpy(uuid.bytes_.data(), bytes.data(), uuid.bytes_.size());
  return uuid;
}

Uuid Uuid::from_text(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (hexValue(c) >= 0)
      digits.push_back(c);
  // Only hex digits are counted, so dashes, braces or spaces anywhere are ignored; 31 or 33 digits
  // throw.
  if (digits.size() != 32)
    throw InvalidArgument("invalid uuid, expected 32 hex digits, got " +
                          std::to_string(digits.size()));
  std::string bytes(16, '\0');
  for (std::size_t i = 0; i < 16; ++i)
    bytes[i] = static_cast<char>(hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]));
  return from_bytes(bytes);
}

std::string Uuid::to_bytes() const {
  if (is_nil())
    return {};
  return std::string(reinterpret_cast<const char *>(bytes_.data()), bytes_.size());
}

std::string Uuid::to_text() const {
  const uint8_t *b = bytes_.data();
  // Groups of 4-2-2-2-6 bytes become 8-4-4-4-12 lowercase digits, 36 characters; a nil uuid prints
  // as all zeros.
  return hex_bytes(b, 0, 4) + "-" + hex_bytes(b, 4, 2) + "-" + hex_bytes(b, 6, 2) + "-" +
         hex_bytes(b, 8, 2) + "-" + hex_bytes(b, 10, 6);
}

bool Uuid::is_nil() const {
  return std::all_of(bytes_.begin(), bytes_.end(), [](uint8_t b) { return b == 0; });
}

void Uuid::copy_to(uint8_t (&out)[16]) const {
  std::memcpy(out, bytes_.data(), bytes_.size());
}

// Writes the high nibble first, e.g. byte 0xAB gives "ab".
std::string hex_bytes(const uint8_t *bytes, std::size_t first, std::size_t count) {
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = first; i < first + count; ++i) {
    text.push_back(hexDigits[bytes[i] >> 4]);
    text.push_back(hexDigits[bytes[i] & 0x0f]);
  }
  return text;
}

} // namespace datamodel

namespace tq {
std::string uuid_text(std::string_view bytes) {
  // Checking the length here gives the zero text for a wrong size, where from_bytes would throw or
  // would treat empty input as nil.
  if (bytes.size() != 16)
    return "00000000-0000-0000-0000-000000000000";
  return datamodel::Uuid::from_bytes(bytes).to_text();
}
} // namespace tq
