#include "Logging.h"

#include "core/app/BuildInfo.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/InterimLibraries.h"
#include "core/libraries/LibraryCalls.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "wrappers/TqSystem.h"

#include <QDir>
#include <QSaveFile>
#include <QSysInfo>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <brel.h>
#include <quarnproxy.h>
#include <tq.h>
#include <upnp.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace logging {

namespace {

using tamsel::log::LogEvent;

constexpr int wrapWidth = 80;
constexpr int levelWidth = 8;
const QString continuationIndent(21, QLatin1Char(' '));
constexpr int closeWaitMs = 5000;
constexpr auto crashLockWait = std::chrono::seconds(2);

std::mutex instanceMutex;
std::shared_ptr<Logger> instance;

// Set on the writer thread: the last reference to the logger may be dropped
// there, and the pool must not be deleted from one of its own threads.
thread_local bool onWriterThread = false;

QString programVersionLine() {
  return QStringLiteral("Program version: ") + QString::fromUtf8(buildInfo::softwareVersion) +
         QStringLiteral(" (") + QString::fromUtf8(buildInfo::buildNumber) + QStringLiteral(")");
}

QString utcStamp(const QDateTime &time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// "hh:mm:ss.zzz" of a record time in 100 ns ticks, UTC.
QString timeOfDay(int64_t ticks) {
  constexpr int64_t msPerDay = 86400000;
  int64_t ms = (ticks / 10000) % msPerDay;
  if (ms < 0)
    ms += msPerDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                static_cast<int>(ms % 1000));
  return QString::fromLatin1(text);
}

QString fileNameOnly(const std::string &path) {
  const size_t slash = path.find_last_of("/\\");
  return QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1));
}

void wrapInto(QStringList &lines, QString text) {
  bool made = false;
  while (text.size() > wrapWidth) {
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), wrapWidth - 1);
    const qsizetype length = blank >= 0 ? blank + 1 : wrapWidth;
    lines << text.left(length);
    text.remove(0, length);
    made = true;
  }
  if (!text.isEmpty() || !made)
    lines << text;
}

// An advisory lock marks a log file as written by a live program: a second
// instance must not rename it as crashed, nor prune it.
bool lockedByLiveProgram(const QString &path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd); // also drops the probe's own lock
  return locked;
}

// Serialises the start-up file handling of instances started together.
int lockFolder(const QDir &folder) {
  const int fd = ::open(QFile::encodeName(folder.absolutePath()).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return -1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return fd; // go on unserialised rather than never start
}

void unlockFolder(int &fd) {
  if (fd >= 0)
    ::close(fd);
  fd = -1;
}

void renameFinished(const QString &path, bool crashed) {
  const QFileInfo info(path);
  const QFileInfo target = uniqueFile(info.dir(), finishedBaseName(info.fileName(), crashed),
                                      QStringLiteral(".log"), info);
  if (target != info)
    QFile::rename(path, target.absoluteFilePath());
}

void renameFilesLeftOpen(const QDir &folder) {
  const QStringList left = folder.entryList(
      {QStringLiteral("* open.log")}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::NoSort);
  for (const QString &name : left) {
    const QString path = folder.filePath(name);
    if (!lockedByLiveProgram(path))
      renameFinished(path, true);
  }
}

void pruneOldFiles(const QDir &folder) {
  const QFileInfoList files =
      folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
  const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addSecs(-86400);
  int crashKept = 0;
  int otherKept = 0;
  for (const QFileInfo &info : files) {
    int &kept = info.completeBaseName().contains(QStringLiteral("crash")) ? crashKept : otherKept;
    if (kept < 3) {
      ++kept;
      continue;
    }
    if (info.lastModified() < dayAgo && !lockedByLiveProgram(info.absoluteFilePath()))
      QFile::remove(info.absoluteFilePath());
  }
}

QString writeRecordText(const LogEvent &event) {
  const QStringList lines = splitMessage(QString::fromStdString(event.message));
  QString text;
  text.reserve(160);
  text += QLatin1Char('\n');
  text += timeOfDay(event.time);
  text += QLatin1Char(' ');
  text += QString::fromStdString(tamsel::log::levelName(event.level)).leftJustified(levelWidth);
  text += lines.first().leftJustified(wrapWidth);
  text += QStringLiteral("  ");
  text += QString::fromStdString(event.function);
  text += QStringLiteral(" (");
  text += fileNameOnly(event.file);
  text += QLatin1Char(':');
  text += QString::number(event.line);
  text += QLatin1Char(')');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    text += QLatin1Char('\n');
    text += continuationIndent;
    text += lines[i];
  }
  return text;
}

bool sameRecord(const LogEvent &a, const LogEvent &b) {
  return a.message == b.message && a.level == b.level && a.file == b.file && a.line == b.line &&
         a.function == b.function;
}

} // namespace

QStringList splitMessage(const QString &message) {
  QStringList lines;
  if (!message.contains(QLatin1Char('\n'))) {
    wrapInto(lines, message);
    return lines;
  }
  for (const QString &part : message.split(QLatin1Char('\n')))
    wrapInto(lines, part);
  return lines;
}

QString finishedBaseName(const QString &fileName, bool crashed) {
  QString name = fileName;
  if (name.endsWith(QStringLiteral(".log")))
    name.chop(4);
  if (name.endsWith(QLatin1Char(')'))) {
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open >= 0)
      name.truncate(open);
  }
  if (name.endsWith(QStringLiteral(" open"))) {
    name.chop(5);
    if (crashed)
      name += QStringLiteral(" crash");
  }
  return name;
}

Logger::Logger()
    : last(std::string(), tamsel::log::INFO, std::string(), 0, std::string()),
      pool(new QThreadPool) {
  pool->setMaxThreadCount(1);
}

Logger::~Logger() {
  if (file.isOpen()) {
    const QString path = file.fileName();
    const bool isStdout = path.isEmpty();
    stream.flush();
    file.close();
    if (!isStdout)
      renameFinished(path, false);
  }
  if (pool != nullptr) {
    if (onWriterThread)
      pool->setExpiryTimeout(0); // left to end its idle thread; cannot wait for itself
    else
      delete pool;
  }
}

void Logger::init() {
  QString levelWarning;
  {
    std::lock_guard lock(mutex);
    initialised = true;
    pool->setMaxThreadCount(1);

    const QString envDefault = qEnvironmentVariableIsSet("TAMSEL_KESTRO_LOG_LEVEL")
                                   ? qEnvironmentVariable("TAMSEL_KESTRO_LOG_LEVEL")
                                   : QStringLiteral("INFO");
    const QString levelText = settings().value(settingsKey::logLevel, envDefault).toString();
    try {
      tamsel::log::setLevelFromName(levelText.toStdString());
    } catch (const std::exception &error) {
      tamsel::log::setLevel(tamsel::log::INFO);
      levelWarning = QStringLiteral("Exception setting log level: ") +
                     QString::fromStdString(error.what()) + QStringLiteral(", using INFO instead");
    }

    const QDir folder = logsDir();
    folder.mkpath(QStringLiteral("."));
    folderLock = lockFolder(folder);
    renameFilesLeftOpen(folder);
    pruneOldFiles(folder);

    const QString baseName =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd")) +
        QStringLiteral(" open");
    file.setFileName(uniqueFile(folder, baseName, QStringLiteral(".log")).absoluteFilePath());
    bool opened = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (opened)
      ::flock(file.handle(), LOCK_EX | LOCK_NB);
    unlockFolder(folderLock);
    if (!opened)
      opened =
          file.open(stdout, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::DontCloseHandle);
    if (!opened)
      return;

    stream.setDevice(&file);
    const QDateTime now = QDateTime::currentDateTime();
    stream << programVersionLine() << '\n'
           << QStringLiteral("OS: ") << QSysInfo::prettyProductName() << '\n'
           << QStringLiteral("CPU architecture: ") << QSysInfo::currentCpuArchitecture() << '\n'
           << '\n'
           << QStringLiteral("--- Program start UTC ") << utcStamp(now)
           << QStringLiteral(" --- derived from computer clock at ")
           << now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << QStringLiteral(" ---");
    stream.flush();

    installLibraryHooks();
  }
  if (!levelWarning.isEmpty() && tamsel::log::getLevel() <= tamsel::log::WARNING)
    LOG_WARNING(levelWarning.toStdString());
}

void Logger::log(const LogEvent &event) {
  // Records are queued in order; one write task at a time drains them, so a
  // producer pays for a queue push and, now and then, for starting the task.
  {
    std::lock_guard lock(queueMutex);
    pending.push_back(event);
    if (std::exchange(drainQueued, true))
      return;
  }
  std::shared_ptr<Logger> self = currentLogger();
  if (self.get() != this) { // released: drop what came
    std::lock_guard lock(queueMutex);
    pending.clear();
    drainQueued = false;
    return;
  }
  runAsync(
      [self = std::move(self)] {
        onWriterThread = true;
        self->drainPending();
      },
      pool);
}

void Logger::drainPending() {
  std::lock_guard lock(mutex);
  {
    std::lock_guard queueLock(queueMutex);
    writing.swap(pending);
    drainQueued = false;
  }
  for (const LogEvent &event : writing)
    writeLocked(event);
  writing.clear();
  if (stream.device() != nullptr)
    stream.flush();
}

void Logger::write(const LogEvent &event) {
  std::lock_guard lock(mutex);
  writeLocked(event);
  if (stream.device() != nullptr)
    stream.flush();
}

void Logger::writeLocked(const LogEvent &event) {
  if (closed || !initialised || stream.device() == nullptr || stream.status() != QTextStream::Ok)
    return;
  if (sameRecord(event, last)) {
    if (repeatCount == 0)
      stream << QStringLiteral("\n   ...repeated");
    ++repeatCount;
    return;
  }
  if (repeatCount > 0) {
    stream << ' ' << repeatCount << (repeatCount > 1 ? " times." : " time.");
    repeatCount = 0;
  }
  last = event;
  stream << writeRecordText(event);
}

void Logger::close(bool crashed) {
  if (!file.isOpen())
    return;
  if (pool != nullptr && !onWriterThread)
    pool->waitForDone(closeWaitMs);
  // After a crash the holder may be the crashed thread itself: wait a
  // bounded time, then write all the same.
  std::unique_lock lock(mutex, std::defer_lock);
  if (crashed)
    (void)lock.try_lock_for(crashLockWait);
  else
    lock.lock();
  if (closed || !file.isOpen())
    return;
  if (stream.device() != nullptr) {
    stream << (crashed ? QStringLiteral("\n--- Program crash UTC ")
                       : QStringLiteral("\n--- Program exit UTC "))
           << utcStamp(QDateTime::currentDateTimeUtc()) << QStringLiteral(" ---");
    stream.flush();
  }
  closed = true;
  const QString path = file.fileName();
  const bool isStdout = path.isEmpty();
  file.close();
  if (!isStdout)
    renameFinished(path, crashed);
}

namespace {

// The library's level for a message to the program's level; -1 drops it.
int fromTqScale(int level) {
  return level >= 0 && level <= 3 ? 4 - level : -1;
}
int fromProgramScale(int level) {
  return level >= 0 && level <= 5 ? level : -1;
}

void logLibraryMessage(int level, const char *prefix, const char *message, int line,
                       const char *function) {
  if (level < 0 || tamsel::log::getLevel() > level)
    return;
  std::string text(prefix);
  text += message != nullptr ? message : "";
  tamsel::log::logText(level, __FILE__, line, function, text);
}

std::string hookLabel(const char *call, int level) {
  return std::string(call) + "(" + std::to_string(level) + ", ptr)";
}

} // namespace

namespace detail {

int tqLevelFor(int programLevel) {
  switch (programLevel) {
  case 0:
  case 1:
    return 3;
  case 2:
    return 2;
  case 3:
    return 1;
  case 6:
    return -1;
  default:
    return 0;
  }
}

int upnpLevelFor(int programLevel) {
  return programLevel >= 0 && programLevel <= 4 ? programLevel : 5;
}

int tapwellLevelFor(int programLevel) {
  return programLevel >= 0 && programLevel <= 6 ? programLevel : 5;
}

} // namespace detail

void Logger::installLibraryHooks() {
  const int level = tamsel::log::getLevel();
  const int tqLevel = detail::tqLevelFor(level);
  const int upnpLevel = detail::upnpLevelFor(level);
  const int tapwellLevel = detail::tapwellLevelFor(level);
  const tq_log_callback tqCallback = [](TQ_LOG_LEVEL messageLevel, const char *message) {
    logTq(static_cast<int>(messageLevel), message);
  };
  libcall::wrappedLabelled(
      libcall::Tq, hookLabel("tq::tq_log_set_callback", tqLevel), __FILE__, __LINE__,
      __PRETTY_FUNCTION__,
      [&] { return tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(tqLevel), tqCallback); });
  libcall::wrappedLabelled(libcall::Brel, hookLabel("brel::brel_set_logger", tqLevel), __FILE__,
                           __LINE__, __PRETTY_FUNCTION__,
                           [&] { return brel_set_logger(tqLevel, &Logger::logBrel); });
  upnp_set_log_level(upnpLevel);
  upnp_set_log_callback(
      [](int messageLevel, const char *file, int line, const char *function, uint64_t timeMs,
         const char *message) { logUpnp(messageLevel, file, line, function, timeMs, message); });
  tapwell_set_logger(static_cast<unsigned>(tapwellLevel), &Logger::logTapwell);
  quarnproxy_set_logger(tapwellLevel, &Logger::logQuarnProxy);
}

void Logger::logTq(int level, const char *message) {
  logLibraryMessage(fromTqScale(level), "[tq] ", message, __LINE__, __PRETTY_FUNCTION__);
}

void Logger::logBrel(int level, const char *message) {
  logLibraryMessage(fromTqScale(level), "[brel] ", message, __LINE__, __PRETTY_FUNCTION__);
}

void Logger::logTapwell(int level, const char *message) {
  logLibraryMessage(fromProgramScale(level), "[tapwell] ", message, __LINE__, __PRETTY_FUNCTION__);
}

void Logger::logQuarnProxy(int level, const char *message) {
  logLibraryMessage(fromProgramScale(level), "[quarnproxy] ", message, __LINE__,
                    __PRETTY_FUNCTION__);
}

// Straight to the log file, with the library's own source position and time.
void Logger::logUpnp(int level, const char *file, int line, const char *function,
                     unsigned long long timeMs, const char *message) {
  std::shared_ptr<Logger> logger = currentLogger();
  if (!logger || level < tamsel::log::getLevel())
    return;
  LogEvent event(std::string("[upnp] ") + (message != nullptr ? message : ""), level,
                 file != nullptr ? file : "", line, function != nullptr ? function : "");
  event.time = static_cast<int64_t>(timeMs) * 10000;
  logger->log(event);
}

std::shared_ptr<Logger> currentLogger() {
  std::lock_guard lock(instanceMutex);
  return instance;
}

namespace {
std::shared_ptr<Logger> takeLogger() {
  std::lock_guard lock(instanceMutex);
  return std::move(instance);
}
} // namespace

void InitLogger() {
  auto logger = std::make_shared<Logger>();
  std::shared_ptr<Logger> earlier;
  {
    std::lock_guard lock(instanceMutex);
    earlier = std::exchange(instance, logger);
  }
  earlier.reset();
  logger->init();
}

void CloseLogger() {
  if (std::shared_ptr<Logger> logger = currentLogger())
    logger->close(false);
  takeLogger();
}

void CloseLoggerAfterCrash() {
  if (std::shared_ptr<Logger> logger = currentLogger())
    logger->close(true);
  // Kept alive on purpose: destroying it would wait for the writer thread,
  // which a crash may have stopped; the process ends right after.
  static std::shared_ptr<Logger> *keptAfterCrash = nullptr;
  keptAfterCrash = new std::shared_ptr<Logger>(takeLogger());
  (void)keptAfterCrash;
  CheckMemoryLog();
}

namespace {

const QDateTime programStart = QDateTime::currentDateTimeUtc();
std::atomic<bool> memoryLogEnabled{false};
std::mutex progressMutex;
QDateTime lastProgressTime;

QString megabytes(int64_t bytes) {
  return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 0).rightJustified(6);
}

} // namespace

namespace detail {

QDateTime programStartTime() {
  return programStart;
}

QString memoryLogText(const QString &context, const QDateTime &now) {
  const qint64 runtime = programStart.secsTo(now);
  QStringList lines;
  lines << QStringLiteral("Post crash memory log:") << programVersionLine()
        << QStringLiteral("OS: ") + QSysInfo::prettyProductName()
        << QStringLiteral("CPU architecture: ") + QSysInfo::currentCpuArchitecture()
        << QStringLiteral("Context: ") + context << QString()
        << QStringLiteral("runtime:   ") + QString::number(runtime).rightJustified(6) +
               QStringLiteral(" s")
        << QStringLiteral("available: ") + megabytes(availableMemory()) + QStringLiteral(" MB")
        << QStringLiteral("footprint: ") + megabytes(memoryFootprint()) + QStringLiteral(" MB")
        << QStringLiteral("peak:      ") + megabytes(peakMemoryFootprint()) + QStringLiteral(" MB");
  return lines.join(QLatin1Char('\n'));
}

void logProgressAt(float fraction, const QDateTime &now) {
  {
    std::lock_guard lock(progressMutex);
    const qint64 elapsed = lastProgressTime.isValid() ? lastProgressTime.secsTo(now) : 0;
    if (elapsed < 60)
      return;
    lastProgressTime = now;
  }
  LOG_INFO("Operation progress: " << fraction);
}

void resetProgressTimerAt(const QDateTime &now) {
  std::lock_guard lock(progressMutex);
  lastProgressTime = now;
}

} // namespace detail

void CheckMemoryLog() {
  const QString path = memoryLogPath();
  if (QFile::exists(path)) {
    QString text;
    readTextFile(path, [&text](QTextStream &stream) { text = stream.readAll(); });
    tq::System::instance()->logError(text);
    removeFile(path);
  }
  memoryLogEnabled = true;
}

void LogProgress(float fraction) {
  detail::logProgressAt(fraction, QDateTime::currentDateTimeUtc());
}

void ResetProgressTimer() {
  detail::resetProgressTimerAt(QDateTime::currentDateTimeUtc());
}

} // namespace logging

void logMemoryUsage(const QString &context) {
  if (!logging::memoryLogEnabled)
    return;
  const QString path = memoryLogPath();
  if (!logsDir().mkpath(QStringLiteral(".")))
    return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return;
  file.write(logging::detail::memoryLogText(context, QDateTime::currentDateTimeUtc()).toUtf8());
  file.commit();
}

void removeMemoryLog() {
  removeFile(memoryLogPath());
}

QString memoryLogPath() {
  return logsDir().path() + QStringLiteral("/memory_log");
}
