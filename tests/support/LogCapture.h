#pragma once

#include "core/log/Log.h"
#include "util/FileUtils.h"

#include <QDateTime>

#include <mutex>
#include <string>
#include <vector>

// Records as the log core delivers them, from any thread. Read events once
// the threads that log have finished.
struct LogCapture : tamsel::log::Logger {
  void log(const tamsel::log::LogEvent &event) override {
    std::lock_guard lock(mutex);
    events.push_back(event);
  }
  std::mutex mutex;
  std::vector<tamsel::log::LogEvent> events;
};

inline QString todaysLog(const QString &kind) {
  return logsDir().filePath(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd")) +
                            kind + QStringLiteral(".log"));
}
