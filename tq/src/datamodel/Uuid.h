#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace datamodel {

// 16 bytes in protocol order; all zero means "no uuid".
class Uuid {
public:
  Uuid() = default;

  static Uuid from_bytes(std::string_view bytes);
  static Uuid from_text(std::string_view text);

  std::string to_bytes() const;
  std::string to_text() const;
  bool is_nil() const;
  void copy_to(uint8_t (&out)[16]) const;

  friend bool operator==(const Uuid &, const Uuid &) = default;

private:
  std::array<uint8_t, 16> bytes_{};
};

std::string hex_bytes(const uint8_t *bytes, std::size_t first, std::size_t count);

} // namespace datamodel

namespace tq {
// Text form of 16 raw bytes; any other length gives the all-zero text.
std::string uuid_text(std::string_view bytes);
} // namespace tq
