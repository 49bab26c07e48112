#pragma once

// The engine stand-in's call log, read back as records.

#include <brel_test.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tamsel::test {

struct EngineCall {
  std::string function;
  const void *handle = nullptr;
  nlohmann::json arguments;
  uint64_t thread = 0;
  int result = 0;
};

// The logged calls whose function name starts with prefix, oldest first.
inline std::vector<EngineCall> engineCalls(const std::string &prefix = {}) {
  std::vector<EngineCall> calls;
  for (size_t i = 0; i < brel_test_call_count(); ++i) {
    brel_test_call call{};
    if (brel_test_call_at(i, &call) != BREL_SUCCESS)
      break;
    if (std::string(call.function).rfind(prefix, 0) != 0)
      continue;
    calls.push_back(
        {call.function, call.handle,
         call.arguments != nullptr ? nlohmann::json::parse(call.arguments) : nlohmann::json(),
         call.thread, call.result});
  }
  return calls;
}

inline std::vector<std::string> functionNames(const std::vector<EngineCall> &calls) {
  std::vector<std::string> names;
  for (const EngineCall &call : calls)
    names.push_back(call.function);
  return names;
}

} // namespace tamsel::test
