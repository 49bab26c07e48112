#pragma once

// Test-only control of the value store stand-in.

#include "registry.h"

#include <functional>

namespace platform::registry::testing {

using Source = std::function<std::optional<Value>(Root, const std::string &, const std::string &)>;

// Replaces the desktop-preference source; an empty function restores it.
void setSource(Source source);

Value dword(uint32_t number);
Value text(const std::string &text);

} // namespace platform::registry::testing
