/*
 * Collects every log event the core delivers into a vector, in order, and builds the path of
 * today's log from the UTC date plus a kind suffix such as " crash".
 */
#pragma once

#include "core/log/Log.h"
#include "util/FileUtils.h"

#include <QDateTime>

#include <string>
#include <vector>

// Records as the log core delivers them.
struct LogCapture : tamsel::log::Logger {
  void log(const tamsel::log::LogEvent &event) override { events.push_back(event); }
  std::vector<tamsel::log::LogEvent> events;
};

inline QString todaysLog(const QString &kind) {
  return logsDir().filePath(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd")) +
                            kind + QStringLiteral(".log"));
}
