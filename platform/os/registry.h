#pragma once

// Read-only per-user value store in the shape of the Windows registry calls
// the program makes. On Linux the theme value is answered from the desktop's
// dark-theme preference where one can be read; everything else is absent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::registry {

enum class Root { CurrentUser, LocalMachine };

enum class ValueType : uint32_t {
  None = 0,
  String = 1,
  Binary = 3,
  Dword = 4,
  DwordBigEndian = 5,
  Qword = 11,
};

struct Value {
  ValueType type = ValueType::None;
  std::vector<uint8_t> data; // as stored, little-endian for numbers
};

// The value under root\subKey\valueName, or nothing when key or value is absent.
std::optional<Value> queryValue(Root root, const std::string &subKey, const std::string &valueName);

} // namespace platform::registry
