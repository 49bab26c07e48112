#pragma once

// The program's log file (one per run), its library hooks, the memory log and
// the progress log.

#include "Log.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <mutex>
#include <vector>

class QThreadPool;

namespace logging {

// The program's only log sink: one text file per run in the log folder,
// written by one background thread.
class Logger : public tamsel::log::Logger {
public:
  Logger();
  ~Logger() override;

  void init();
  void log(const tamsel::log::LogEvent &event) override;
  void write(const tamsel::log::LogEvent &event);
  void close(bool crashed);

  // The libraries' log callbacks.
  static void logTq(int level, const char *message);
  static void logBrel(int level, const char *message);
  static void logTapwell(int level, const char *message);
  static void logQuarnProxy(int level, const char *message);
  static void logUpnp(int level, const char *file, int line, const char *function,
                      unsigned long long timeMs, const char *message);

private:
  void installLibraryHooks();
  void drainPending();
  void writeLocked(const tamsel::log::LogEvent &event);

  std::mutex queueMutex;
  std::vector<tamsel::log::LogEvent> pending;
  std::vector<tamsel::log::LogEvent> writing; // kept to reuse its capacity
  bool drainQueued = false;

  tamsel::log::LogEvent last;
  int repeatCount = 0;
  QThreadPool *pool = nullptr;
  QFile file;
  QTextStream stream;
  std::timed_mutex mutex;
  bool initialised = false;
  bool closed = false;
  int folderLock = -1;
};

// The process-wide logger; empty before InitLogger and after the close.
std::shared_ptr<Logger> currentLogger();

void InitLogger();
void CloseLogger();
void CloseLoggerAfterCrash();
void CheckMemoryLog();

void LogProgress(float fraction);
void ResetProgressTimer();

// The message split into the lines of a record: wrapped at 80 characters,
// split at line feeds.
QStringList splitMessage(const QString &message);

// Base name of a finished log file (without ".log"): the uniqueness suffix and
// " open" removed, " crash" added when crashed.
QString finishedBaseName(const QString &fileName, bool crashed);

namespace detail {
// The program's level translated for the libraries' logger settings.
int tqLevelFor(int programLevel); // also brel
int upnpLevelFor(int programLevel);
int tapwellLevelFor(int programLevel); // also quarnproxy
QDateTime programStartTime();
// Clock-injected forms of the memory and progress logs, for tests.
QString memoryLogText(const QString &context, const QDateTime &now);
void logProgressAt(float fraction, const QDateTime &now);
void resetProgressTimerAt(const QDateTime &now);
} // namespace detail

} // namespace logging

void logMemoryUsage(const QString &context);
void removeMemoryLog();
QString memoryLogPath();
