#pragma once

#include "core/log/Log.h"
#include "util/FileUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
  // The records whose message contains the text, in order.
  std::vector<tamsel::log::LogEvent> containing(const std::string &text) {
    std::lock_guard lock(mutex);
    std::vector<tamsel::log::LogEvent> found;
    for (const auto &event : events)
      if (event.message.find(text) != std::string::npos)
        found.push_back(event);
    return found;
  }
  bool contains(const std::string &text) { return !containing(text).empty(); }
  // Whether a record containing the text was logged by a function whose name contains `by`.
  bool loggedBy(const std::string &by, const std::string &text) {
    for (const auto &event : containing(text))
      if (event.function.find(by) != std::string::npos)
        return true;
    return false;
  }

  std::mutex mutex;
  std::vector<tamsel::log::LogEvent> events;
};

inline QString todaysLog(const QString &kind) {
  return logsDir().filePath(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd")) +
                            kind + QStringLiteral(".log"));
}

// No log files, crash dumps or memory log left: the next case starts as a
// first run does (also when a case put a file where the folder belongs).
inline void removeLogFolder() {
  const QString folder = logsDir().path();
  if (QFileInfo(folder).isDir())
    QDir(folder).removeRecursively();
  else
    QFile::remove(folder);
}
