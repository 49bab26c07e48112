#pragma once

// The program's log file (one per run), its library hooks, the memory log and
// the progress log.

#include "Log.h"
#include "RecordQueue.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace logging {

// The program's only log sink: one text file per run in the log folder.
// Producers only queue their records; one writer thread lays them out and
// writes them.
class Logger : public tamsel::log::Logger {
public:
  Logger();
  ~Logger() override;

  void init(bool prefaultRing);
  void startRingPrefault();
  void log(const tamsel::log::LogEvent &event) override;
  void record(const tamsel::log::Record &record) override;
  void close(bool crashed);

  // The libraries' log callbacks.
  static void logTq(int level, const char *message);
  static void logBrel(int level, const char *message);
  static void logTapwell(int level, const char *message);
  static void logQuarnProxy(int level, const char *message);
  static void logUpnp(int level, const char *file, int line, const char *function,
                      unsigned long long timeMs, const char *message);

private:
  struct LastRecord {
    int level = tamsel::log::INFO;
    int line = 0;
    std::string file;
    std::string function;
    std::string message;
  };

  void installLibraryHooks();
  void writeHeader();
  void runWriter();
  size_t writeQueued(size_t most);
  void writeLocked(const tamsel::log::Record &record);
  void writeText(const QString &text);
  void flushLocked();

  tamsel::log::RecordQueue queue;
  std::thread writer;
  std::atomic<bool> prefaultAllowed{true};

  // Guarded by mutex.
  std::string pendingText;
  LastRecord last;
  int repeatCount = 0;
  QFile file;
  bool initialised = false;
  bool closed = false;
  bool writeFailed = false;
  std::timed_mutex mutex;
  int folderLock = -1;
};

// The process-wide logger; empty before InitLogger and after the close.
std::shared_ptr<Logger> currentLogger();

// The writer maps the pages of its record ring in the background from the
// start, so that a program's first burst of records does not fault them in.
// A program whose start-up that would slow holds it back (WhenStarted) and
// calls StartRingPrefault once it is up.
enum class RingPrefault { AtOnce, WhenStarted };
void InitLogger(RingPrefault prefault = RingPrefault::AtOnce);
void StartRingPrefault();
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
// A record's text in the log file; the second form, for ASCII texts only,
// appends the same bytes without Unicode strings.
QString recordText(const tamsel::log::Record &record);
void appendAsciiRecord(std::string &out, const tamsel::log::Record &record);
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
