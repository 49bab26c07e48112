// Result codes a test forces on named functions of a stand-in library.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace standin {

class ForcedResults {
public:
  // times: -1 every call, 0 clears, n the next n calls.
  void force(const char *function, int code, int times) {
    if (function == nullptr)
      return;
    std::lock_guard lock(mutex_);
    if (times == 0)
      forced_.erase(function);
    else
      forced_[function] = {code, times};
  }

  // The code forced on this call of the function, if any.
  std::optional<int> take(const char *function) {
    std::lock_guard lock(mutex_);
    const auto it = forced_.find(function);
    if (it == forced_.end())
      return std::nullopt;
    const int code = it->second.code;
    if (it->second.times > 0 && --it->second.times == 0)
      forced_.erase(it);
    return code;
  }

  void clear() {
    std::lock_guard lock(mutex_);
    forced_.clear();
  }

private:
  struct Entry {
    int code = 0;
    int times = 0;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> forced_;
};

} // namespace standin
