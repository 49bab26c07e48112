#pragma once

#include "core/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

// Collects the log records made while it exists, from INFO up.
class CapturedLog : public tamsel::log::Logger {
public:
  CapturedLog() { tamsel::log::setLevel(tamsel::log::INFO); }

  void log(const tamsel::log::LogEvent &event) override {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }

  std::vector<tamsel::log::LogEvent> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

  // Messages of the records at the given level.
  std::vector<std::string> messages(int level) const {
    std::vector<std::string> result;
    for (const tamsel::log::LogEvent &event : events())
      if (event.level == level)
        result.push_back(event.message);
    return result;
  }

private:
  mutable std::mutex mutex_;
  std::vector<tamsel::log::LogEvent> events_;
};
