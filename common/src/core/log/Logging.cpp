/*
 * Writes the program's log to a per-day file in the logs folder. Any thread hands records to a
 * bounded queue, and one writer thread drains it under `mutex`. Each record is laid out in a fixed
 * column format, through a byte-level path for ASCII text or a grapheme-aware Qt path for other
 * text. Consecutive duplicate records are folded into a repeat count. At start-up, an advisory
 * lock on the folder serialises instances while `.log` files left open by dead programs are
 * renamed as crashed and old files are pruned. The new file stays locked while it is open.
 * `InitLogger` must run before records reach a file; `close()` writes the exit or crash line and
 * renames the file as finished. The file also routes messages from third-party libraries into the
 * log and keeps a memory-usage file that is reported on the next start.
 */
#include "Logging.h"

#include "core/app/BuildInfo.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/LazyLibrary.h"
#include "core/libraries/LibraryCalls.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"

#include <QDir>
#include <QSaveFile>
#include <QSysInfo>
#include <QTextBoundaryFinder>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <brel.h>
#include <quarnproxy.h>
#include <tapwell.h>
#include <tq.h>
#include <upnp.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace logging {

namespace {

using tamsel::log::LogEvent;
using tamsel::log::Record;

// Column width of the message text: shorter first lines are padded to it so the source position
// starts in one column.
constexpr int wrapWidth = 80;
constexpr int levelWidth = 8;
// Time (12) plus a space (1) plus the level (8) gives 21, so continuation lines start exactly
// under the message column.
constexpr int indentWidth = 21;
const QString continuationIndent(indentWidth, QLatin1Char(' '));
constexpr auto crashLockWait = std::chrono::seconds(2);
// Large enough that a burst of producers rarely waits for the writer.
constexpr size_t queueCapacity = 65536;
// Records laid out before a write, and written per turn of the mutex.
constexpr size_t writeChunk = 64 * 1024;
// The writer releases `mutex` after at most this many records, so `close()` can get in between
// turns.
constexpr size_t recordsPerTurn = 4096;
// The writer pauses 20 times for 500 µs, about 10 ms of polling, before it blocks until producers
// wake it.
constexpr int writerIdlePauses = 20;
constexpr auto writerPause = std::chrono::microseconds(500);

// Guards `instance`; readers copy the pointer under it, so a logger stays alive while any caller
// still holds its copy.
std::mutex instanceMutex;
std::shared_ptr<Logger> instance;

// Shared by the file header and the memory log text.
QString programVersionLine() {
  return QStringLiteral("Program version: ") + QString::fromUtf8(buildInfo::softwareVersion) +
         QStringLiteral(" (") + QString::fromUtf8(buildInfo::buildNumber) + QStringLiteral(")");
}

QString utcStamp(const QDateTime &time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// "hh:mm:ss.zzz" of a record time in 100 ns ticks, UTC.
QString timeOfDay(int64_t ticks) {
  // 10,000 ticks of 100 ns make a millisecond, and the result is taken modulo one day. Example:
  // 36,000,000,000 ticks gives 3,600,000 ms, which prints as "01:00:00.000". A negative remainder
  // is moved back into the day.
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

// Each separator in turn cuts the path after its last occurrence. Example: "a/b\c.cpp" becomes
// "b\c.cpp" after '/' and then "c.cpp" after '\'. A path with neither separator comes back
// unchanged.
std::string_view fileNameOnly(std::string_view path) {
  if (path.empty())
    return path;
  for (const int separator : {'/', '\\'})
    if (const void *found = ::memrchr(path.data(), separator, path.size()))
      path.remove_prefix(static_cast<size_t>(static_cast<const char *>(found) - path.data()) + 1);
  return path;
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Widths count characters as a reader sees them: a cut never falls inside one
// (the two halves of a surrogate pair, a letter and its combining marks).
qsizetype characterCount(const QString &text) {
  // Counts the grapheme boundaries after position 0, so the result is the number of visible
  // characters rather than UTF-16 units.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype count = 0;
  while (characters.toNextBoundary() >= 0)
    ++count;
  return count;
}

// Always appends at least one line, even for empty text, which keeps `lines.first()` valid in
// `recordText`.
void wrapInto(QStringList &lines, const QString &text) {
  if (text.size() <= wrapWidth) { // never more characters than UTF-16 units
    lines << text;
    return;
  }
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (;;) {
    // Up to wrapWidth characters from start; the end of the last blank among them.
    qsizetype end = start;
    qsizetype afterBlank = -1;
    int taken = 0;
    characters.setPosition(start);
    while (taken < wrapWidth) {
      const qsizetype next = characters.toNextBoundary();
      if (next < 0)
        break;
      // Only a one-unit space counts as a blank. The cut then falls after it, so the blank ends
      // the earlier line.
      if (next == end + 1 && text[end] == QLatin1Char(' '))
        afterBlank = next;
      end = next;
      ++taken;
    }
    // The rest of the text fits in this turn and becomes the last line.
    if (end >= text.size()) {
      if (end > start)
        lines << text.mid(start);
      return;
    }
    // With no blank among the 80 characters, the line is cut hard after the 80th character.
    const qsizetype cut = afterBlank >= 0 ? afterBlank : end;
    lines << text.mid(start, cut - start);
    start = cut;
  }
}

// Lines of 80 characters or more are left as they are, so the source position then just follows
// them.
QString paddedToWrapWidth(const QString &line) {
  const qsizetype width = characterCount(line);
  return width >= wrapWidth ? line : line + QString(wrapWidth - width, QLatin1Char(' '));
}

// An advisory lock marks a log file as written by a live program: a second
// instance must not rename it as crashed, nor prune it.
bool lockedByLiveProgram(const QString &path) {
  // A file that cannot be opened counts as not live. A live program's exclusive lock (see `init`)
  // makes this non-blocking probe fail.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd); // also drops the probe's own lock
  return locked;
}

// Serialises the start-up file handling of instances started together.
int lockFolder(const QDir &folder) {
  // Tries 100 times, 20 ms apart, for about 2 s. Returns -1 only when the folder cannot be opened,
  // and `unlockFolder` accepts that.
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

// The file is renamed only when the finished name differs from the current one, for example "X
// open.log" to "X crash.log" when crashed.
void renameFinished(const QString &path, bool crashed) {
  const QFileInfo info(path);
  const QFileInfo target = uniqueFile(info.dir(), finishedBaseName(info.fileName(), crashed),
                                      QStringLiteral(".log"), info);
  if (target != info)
    QFile::rename(path, target.absoluteFilePath());
}

// A file still named open whose lock can be taken was left by a program that ended without closing
// it, so it is renamed as crashed.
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
  // Sorted newest first, so the counters below keep the newest files.
  const QFileInfoList files =
      folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
  const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addSecs(-86400);
  int crashKept = 0;
  int otherKept = 0;
  for (const QFileInfo &info : files) {
    // A name containing "crash" decides the group. The three newest crash files and the three
    // newest others are kept whatever their age.
    int &kept = info.completeBaseName().contains(QStringLiteral("crash")) ? crashKept : otherKept;
    if (kept < 3) {
      ++kept;
      continue;
    }
    // Older files go only when untouched for more than a day and not held by a live program.
    if (info.lastModified() < dayAgo && !lockedByLiveProgram(info.absoluteFilePath()))
      QFile::remove(info.absoluteFilePath());
  }
}

} // namespace

namespace detail {

// The record's text in the file: a line feed, then time, level, the first
// line of the message in its column, the source position, and the further
// lines of the message under the message column. Any text outside ASCII takes
// the Unicode road, which wraps and pads by whole characters.
QString recordText(const Record &record) {
  // `splitMessage` always yields at least one line, so `first()` is safe even for an empty
  // message.
  const QStringList lines = splitMessage(fromUtf8(record.message));
  QString text;
  text.reserve(160);
  text += QLatin1Char('\n');
  text += timeOfDay(record.time);
  text += QLatin1Char(' ');
  // `leftJustified` pads shorter names to 8 but does not truncate longer ones.
  text += QString::fromStdString(tamsel::log::levelName(record.level)).leftJustified(levelWidth);
  // The first line is padded to 80 characters, then two spaces separate it from "function
  // (file:line)".
  text += paddedToWrapWidth(lines.first());
  text += QStringLiteral("  ");
  text += fromUtf8(record.function);
  text += QStringLiteral(" (");
  text += fromUtf8(fileNameOnly(record.file));
  text += QLatin1Char(':');
  text += QString::number(record.line);
  text += QLatin1Char(')');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    text += QLatin1Char('\n');
    text += continuationIndent;
    text += lines[i];
  }
  return text;
}

} // namespace detail

namespace {

// ORs all bytes together, eight at a time and then the tail one by one. Any byte with its high bit
// set, such as a UTF-8 lead byte, leaves a bit in the 0x80 mask.
bool isAscii(std::string_view text) {
  uint64_t high = 0;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    high |= word;
  }
  for (; i < text.size(); ++i)
    high |= static_cast<unsigned char>(text[i]);
  return (high & 0x8080808080808080ULL) == 0;
}

// Splits a message into the lines of its record: at line feeds, each part
// wrapped at the last blank before column 80. Hands each line to add(line),
// which answers false to stop; answers whether all were taken.
template <typename Add> bool splitLines(std::string_view rest, Add &&add) {
  // A short message with no line feed is handed over whole, without scanning.
  if (rest.size() <= static_cast<size_t>(wrapWidth) &&
      std::memchr(rest.data(), '\n', rest.size()) == nullptr)
    return add(rest);
  for (;;) {
    const size_t feed = rest.find('\n');
    std::string_view part = rest.substr(0, feed);
    bool made = false;
    while (part.size() > static_cast<size_t>(wrapWidth)) {
      // Example: a 100-byte part with its last blank in range at index 70 gives a 71-byte line
      // ending in the blank, and then the 29-byte rest. With no blank, 80 bytes are cut. Bytes
      // equal characters here because the text is ASCII.
      const size_t blank = part.substr(0, wrapWidth).rfind(' ');
      const size_t length = blank != std::string_view::npos ? blank + 1 : wrapWidth;
      if (!add(part.substr(0, length)))
        return false;
      part.remove_prefix(length);
      made = true;
    }
    // An empty part is still a line when nothing was wrapped from it, so blank message lines and
    // an empty message give one empty line. An empty remainder after wrapping is dropped.
    if ((!part.empty() || !made) && !add(part))
      return false;
    if (feed == std::string_view::npos)
      return true;
    rest.remove_prefix(feed + 1);
  }
}

// The layout of an ASCII record, measured before any byte is laid out so
// that the record is written into place in one step: the one writer thread
// lays out every record of the program, and this is most of its work.
class AsciiLayout {
public:
  // False when the record has more lines than this holds.
  bool measure(const Record &record) {
    // The lambda refuses a 33rd line, so `splitLines` stops and `measure` reports false.
    count_ = 0;
    const bool whole = splitLines(record.message, [this](std::string_view line) {
      if (count_ == std::size(lines_))
        return false;
      lines_[count_++] = {line.data(), line.size()};
      return true;
    });
    if (!whole)
      return false;
    prepare(record);
    return true;
  }
  // For any number of lines.
  void measureAll(const Record &record, std::vector<std::string_view> &lines) {
    lines.clear();
    splitLines(record.message, [&lines](std::string_view line) {
      lines.push_back(line);
      return true;
    });
    // `line()` and `lineCount()` read from the vector from now on, so it must outlive `write()`.
    extra_ = &lines;
    prepare(record);
  }
  size_t size() const { return size_; }
  void write(const Record &record, char *to) const;

private:
  static constexpr size_t timeSize = 12; // "hh:mm:ss.zzz"

  std::string_view line(size_t i) const {
    return extra_ != nullptr ? (*extra_)[i] : std::string_view(lines_[i].data, lines_[i].size);
  }
  size_t lineCount() const { return extra_ != nullptr ? extra_->size() : count_; }
  void prepare(const Record &record) {
    name_ = fileNameOnly(record.file);
    numberSize_ = static_cast<size_t>(
        std::to_chars(number_, number_ + sizeof number_, record.line).ptr - number_);
    // The same 80-column padding target that `paddedToWrapWidth` uses.
    firstWidth_ = std::max(line(0).size(), static_cast<size_t>(wrapWidth));
    size_ = 1 + timeSize + 1 + levelWidth + firstWidth_ + 2 + record.function.size() + 2 +
            name_.size() + 1 + numberSize_ + 1;
    for (size_t i = 1; i < lineCount(); ++i)
      size_ += 1 + indentWidth + line(i).size();
  }

  // Left uninitialised: measuring fills what is used.
  struct Line {
    const char *data;
    size_t size;
  };
  Line lines_[32];
  size_t count_ = 0;
  const std::vector<std::string_view> *extra_ = nullptr;
  std::string_view name_;
  char number_[16];
  size_t numberSize_ = 0;
  size_t firstWidth_ = 0;
  size_t size_ = 0;
};

void AsciiLayout::write(const Record &record, char *to) const {
  // Each entry is exactly `levelWidth` characters. Levels outside 0..6 use the last entry.
  static const std::array<std::string_view, 7> paddedLevels = {
      "TRACE   ", "DEBUG   ", "INFO    ", "WARNING ", "ERROR   ", "FATAL   ", "OFF     "};
  const auto put = [&to](std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    to += text.size();
  };
  // Fills the digits right to left, zero-padded: 7 with width 3 gives "007".
  const auto putDigits = [&to](int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10)
      to[i] = static_cast<char>('0' + value % 10);
    to += width;
  };
  constexpr int64_t msPerDay = 86400000;
  // The same millisecond arithmetic as `timeOfDay`, without building a `QString`.
  int64_t ms = (record.time / 10000) % msPerDay;
  if (ms < 0)
    ms += msPerDay;
  *to++ = '\n';
  putDigits(static_cast<int>(ms / 3600000), 2);
  *to++ = ':';
  putDigits(static_cast<int>(ms / 60000 % 60), 2);
  *to++ = ':';
  putDigits(static_cast<int>(ms / 1000 % 60), 2);
  *to++ = '.';
  putDigits(static_cast<int>(ms % 1000), 3);
  *to++ = ' ';
  put(paddedLevels[record.level >= 0 && record.level <= 6 ? static_cast<size_t>(record.level)
                                                          : size_t{6}]);
  const std::string_view first = line(0);
  put(first);
  // Pads the first line to `firstWidth_`, plus the two spaces before the function.
  std::memset(to, ' ', firstWidth_ - first.size() + 2);
  to += firstWidth_ - first.size() + 2;
  put(record.function);
  put(" (");
  put(name_);
  *to++ = ':';
  put(std::string_view(number_, numberSize_));
  *to++ = ')';
  for (size_t i = 1; i < lineCount(); ++i) {
    *to++ = '\n';
    std::memset(to, ' ', indentWidth);
    to += indentWidth;
    put(line(i));
  }
}

} // namespace

namespace detail {

// The same layout as recordText, for ASCII texts, without Unicode strings.
void appendAsciiRecord(std::string &out, const Record &record) {
  // Messages of up to 32 lines are measured into the fixed array; only longer ones fall back to
  // the vector.
  AsciiLayout layout;
  std::vector<std::string_view> lines;
  if (!layout.measure(record))
    layout.measureAll(record, lines);
  // Grows the buffer by the measured size and writes straight into it, so the layout's size and
  // `write()` must agree.
  const size_t at = out.size();
  out.resize(at + layout.size());
  layout.write(record, out.data() + at);
}

} // namespace detail

QStringList splitMessage(const QString &message) {
  QStringList lines;
  // Without a line feed the message is wrapped whole, which avoids building a split list.
  if (!message.contains(QLatin1Char('\n'))) {
    wrapInto(lines, message);
    return lines;
  }
  for (const QString &part : message.split(QLatin1Char('\n')))
    wrapInto(lines, part);
  return lines;
}

// Example: "X open(2).log" loses ".log", then "(2)", then " open", giving "X", or "X crash" when
// crashed. A name without " open" only loses its extension and its parenthesised suffix.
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

Logger::Logger() : queue(queueCapacity) {}

Logger::~Logger() {
  // No producer may still be inside record() once the queue goes.
  detach();
  // The queue is stopped first so the writer's wait returns and the thread ends. The remaining
  // records are then written here with no limit.
  if (writer.joinable()) {
    queue.stop();
    writer.join();
  }
  std::lock_guard lock(mutex);
  writeQueued(SIZE_MAX);
  if (file.isOpen()) {
    const QString path = file.fileName();
    // A file opened on stdout has no file name and is never renamed.
    const bool isStdout = path.isEmpty();
    file.close();
    if (!isStdout)
      renameFinished(path, false);
  }
}

void Logger::init(bool prefaultRing) {
  QString levelWarning;
  // The writer starts here but blocks on `mutex` until this block ends, so the header is in
  // `pendingText` before any record. A record drained before the file opens is dropped by
  // `writeLocked`.
  prefaultAllowed.store(prefaultRing, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex);
    initialised = true;
    // Whatever happens below, queued records are taken from the producers.
    writer = std::thread([this] { runWriter(); });

    // The saved setting wins; without one, the environment variable is used, and then INFO.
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
    // The folder lock is held from here until the new file carries its own lock. A second instance
    // starting at once then sees this file as live and neither renames nor prunes it.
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
    // With neither a file nor stdout, there is no header and no library hooks, and every record is
    // dropped.
    if (!opened)
      return;

    writeHeader();
    installLibraryHooks();
  }
  // The warning is only raised when warnings pass the level in force.
  if (!levelWarning.isEmpty() && tamsel::log::getLevel() <= tamsel::log::WARNING)
    LOG_WARNING(levelWarning.toStdString());
}

void Logger::writeHeader() {
  const QDateTime now = QDateTime::currentDateTime();
  writeText(programVersionLine() + QLatin1Char('\n') + QStringLiteral("OS: ") +
            QSysInfo::prettyProductName() + QLatin1Char('\n') +
            QStringLiteral("CPU architecture: ") + QSysInfo::currentCpuArchitecture() +
            QLatin1Char('\n') + QLatin1Char('\n') + QStringLiteral("--- Program start UTC ") +
            utcStamp(now) + QStringLiteral(" --- derived from computer clock at ") +
            now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(" ---"));
  flushLocked();
}

void Logger::startRingPrefault() {
  prefaultAllowed.store(true, std::memory_order_release);
  // Wakes a writer that may be blocked, so it starts prefaulting without waiting for a record.
  queue.wake();
}

void Logger::record(const Record &record) {
  // Producers only push to the queue; they never take `mutex`.
  queue.push(record);
}

void Logger::log(const LogEvent &event) {
  queue.push(Record{event.level, event.line, event.file, event.function, event.message, event.time,
                    event.thread});
}

void Logger::runWriter() {
  // The ring's pages are mapped here, off the start-up path, a step per turn
  // so that records written meanwhile do not wait for all of it: the first
  // burst then finds them mapped.
  bool prefaulting = true;
  // Short pauses first: only a writer that has been idle for a while asks
  // the producers to wake it.
  int idlePauses = 0;
  for (;;) {
    const bool prefaultNow = prefaulting && prefaultAllowed.load(std::memory_order_acquire);
    if (prefaultNow)
      prefaulting = queue.prefaultNext();
    size_t written = 0;
    {
      std::lock_guard lock(mutex);
      written = writeQueued(recordsPerTurn);
    }
    // While records or prefault steps keep coming, the writer loops without pausing.
    if (written > 0 || (prefaultNow && prefaulting)) {
      idlePauses = 0;
      continue;
    }
    const bool running =
        idlePauses < writerIdlePauses ? queue.pause(writerPause) : queue.waitForRecords();
    if (!running)
      return;
    // After a blocking wait the count starts over, so the next idle spell polls first again.
    idlePauses = idlePauses < writerIdlePauses ? idlePauses + 1 : 0;
  }
}

// The caller holds `mutex`. Text is flushed every 64 KiB and once at the end, and the count of
// drained records is returned.
size_t Logger::writeQueued(size_t most) {
  const size_t taken = queue.drain(
      [this](const Record &record) {
        writeLocked(record);
        if (pendingText.size() >= writeChunk)
          flushLocked();
      },
      most);
  flushLocked();
  return taken;
}

void Logger::writeLocked(const Record &record) {
  if (closed || !initialised || !file.isOpen() || writeFailed)
    return;
  // Time and thread are not compared, so identical messages from different moments fold together.
  // Example: three identical records write the first, then "...repeated"; a different fourth
  // record first appends " 2 times.".
  if (record.message == last.message && record.level == last.level && record.file == last.file &&
      record.line == last.line && record.function == last.function) {
    if (repeatCount == 0)
      pendingText += "\n   ...repeated";
    ++repeatCount;
    return;
  }
  if (repeatCount > 0) {
    pendingText += ' ';
    pendingText += std::to_string(repeatCount);
    pendingText += repeatCount > 1 ? " times." : " time.";
    repeatCount = 0;
  }
  last.level = record.level;
  last.line = record.line;
  // `last` keeps its own copies, so the next comparison does not depend on the storage of the
  // previous record.
  last.file.assign(record.file);
  last.function.assign(record.function);
  last.message.assign(record.message);
  // These are exactly the three texts that the ASCII layout copies byte for byte.
  if (isAscii(record.message) && isAscii(record.function) && isAscii(fileNameOnly(record.file)))
    detail::appendAsciiRecord(pendingText, record);
  else
    pendingText += detail::recordText(record).toStdString();
}

void Logger::writeText(const QString &text) {
  pendingText += text.toStdString();
}

void Logger::flushLocked() {
  if (pendingText.empty())
    return;
  if (!writeFailed && file.isOpen()) {
    // A short write or a failed flush stops all later writes. Pending text is cleared either way,
    // so it never grows without bound.
    if (file.write(pendingText.data(), static_cast<qint64>(pendingText.size())) !=
            static_cast<qint64>(pendingText.size()) ||
        !file.flush())
      writeFailed = true; // a full disk must not stop the program
  }
  pendingText.clear();
}

void Logger::close(bool crashed) {
  // After a crash the holder may be the crashed thread itself: wait a
  // bounded time, then write all the same.
  std::unique_lock lock(mutex, std::defer_lock);
  if (crashed)
    (void)lock.try_lock_for(crashLockWait);
  else
    lock.lock();
  // A second call, or a logger that never opened a file, does nothing.
  if (closed || !file.isOpen())
    return;
  // Without the lock, queued records are skipped and only the crash line is written.
  if (lock.owns_lock())
    writeQueued(SIZE_MAX);
  writeText((crashed ? QStringLiteral("\n--- Program crash UTC ")
                     : QStringLiteral("\n--- Program exit UTC ")) +
            utcStamp(QDateTime::currentDateTimeUtc()) + QStringLiteral(" ---"));
  flushLocked();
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
  // Example: library level 0 becomes 4 and level 3 becomes 1; anything outside 0..3 is dropped.
  return level >= 0 && level <= 3 ? 4 - level : -1;
}
int fromProgramScale(int level) {
  return level >= 0 && level <= 5 ? level : -1;
}

void logLibraryMessage(int level, std::string_view prefix, const char *message, int line,
                       const char *function) {
  // Messages below the program's current level are dropped before any copy.
  if (level < 0 || tamsel::log::getLevel() > level)
    return;
  // Longer texts are cut by the core anyway, with its warning.
  std::array<char, 4608> text;
  std::memcpy(text.data(), prefix.data(), prefix.size());
  // The message is copied up to the room left after the prefix; a null message leaves just the
  // prefix.
  const size_t length =
      message != nullptr ? ::strnlen(message, text.size() - prefix.size()) : size_t{0};
  std::memcpy(text.data() + prefix.size(), message, length);
  // The position is this file with the hook's own line and function name.
  tamsel::log::logText(level, __FILE__, line, function,
                       std::string_view(text.data(), prefix.size() + length));
}

std::string hookLabel(const char *call, int level) {
  // Example: "tq::tq_log_set_callback(2, ptr)".
  return std::string(call) + "(" + std::to_string(level) + ", ptr)";
}

} // namespace

namespace detail {

int tqLevelFor(int programLevel) {
  // Roughly the inverse of `fromTqScale`: program level 3 becomes 1, which `fromTqScale` maps back
  // to 3. Level 6 gives -1 and any other level gives 0.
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
  // The libraries' levels are taken once, from the level in force now.
  const int level = tamsel::log::getLevel();
  const int tqLevel = detail::tqLevelFor(level);
  const int upnpLevel = detail::upnpLevelFor(level);
  const int tapwellLevel = detail::tapwellLevelFor(level);
  // The libraries loaded on first use get their hooks as they load.
  const char *const function = __PRETTY_FUNCTION__;
  lazylib::whenLoaded(tamsel_lazy_tq, [tqLevel, function] {
    // A lambda without captures converts to the plain function pointer the library expects.
    const tq_log_callback tqCallback = [](TQ_LOG_LEVEL messageLevel, const char *message) {
      logTq(static_cast<int>(messageLevel), message);
    };
    libcall::wrappedLabelled(
        libcall::Tq, hookLabel("tq::tq_log_set_callback", tqLevel), __FILE__, __LINE__, function,
        [&] { return tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(tqLevel), tqCallback); });
  });
  lazylib::whenLoaded(tamsel_lazy_brel, [tqLevel, function] {
    libcall::wrappedLabelled(libcall::Brel, hookLabel("brel::brel_set_logger", tqLevel), __FILE__,
                             __LINE__, function,
                             [&] { return brel_set_logger(tqLevel, &Logger::logBrel); });
  });
  lazylib::whenLoaded(tamsel_lazy_tapwell, [tapwellLevel] {
    tapwell_set_logger(static_cast<unsigned>(tapwellLevel), &Logger::logTapwell);
  });
  // This library is set up at once rather than when it loads.
  upnp_set_log_level(upnpLevel);
  upnp_set_log_callback(
      [](int messageLevel, const char *file, int line, const char *function, uint64_t timeMs,
         const char *message) { logUpnp(messageLevel, file, line, function, timeMs, message); });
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
  // Without a current logger the message is dropped. It goes through the queue with the library's
  // own position, not through `logLibraryMessage`.
  if (!logger || level < tamsel::log::getLevel())
    return;
  LogEvent event(std::string("[upnp] ") + (message != nullptr ? message : ""), level,
                 file != nullptr ? file : "", line, function != nullptr ? function : "");
  // Milliseconds times 10,000 gives the record's 100 ns ticks.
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
  // Leaves `instance` empty. The logger is destroyed when the caller drops the returned pointer,
  // unless another holder remains.
  return std::move(instance);
}
} // namespace

void InitLogger(RingPrefault prefault) {
  auto logger = std::make_shared<Logger>();
  std::shared_ptr<Logger> earlier;
  {
    std::lock_guard lock(instanceMutex);
    // The earlier logger is released outside `instanceMutex`, so its destructor, which joins its
    // writer, does not hold the mutex.
    earlier = std::exchange(instance, logger);
  }
  earlier.reset();
  // `init` runs after publishing, so producers can already queue records for the new logger.
  logger->init(prefault == RingPrefault::AtOnce);
}

void StartRingPrefault() {
  if (std::shared_ptr<Logger> logger = currentLogger())
    logger->startRingPrefault();
}

void CloseLogger() {
  if (std::shared_ptr<Logger> logger = currentLogger())
    logger->close(false);
  // The logger is destroyed here only if no other thread still holds a copy.
  takeLogger();
}

void CloseLoggerAfterCrash() {
  if (std::shared_ptr<Logger> logger = currentLogger())
    logger->close(true);
  // Kept alive on purpose: destroying it would wait for the writer thread,
  // which a crash may have stopped; the process ends right after.
  static std::shared_ptr<Logger> *keptAfterCrash = nullptr;
  // Each call allocates a new holder that is never freed.
  keptAfterCrash = new std::shared_ptr<Logger>(takeLogger());
  (void)keptAfterCrash;
  // Enables memory logging, and reports any memory log that is already present.
  CheckMemoryLog();
}

namespace {

// Set once at static initialisation and used as the zero of the reported runtime.
const QDateTime programStart = QDateTime::currentDateTimeUtc();
std::atomic<bool> memoryLogEnabled{false};
std::mutex progressMutex;
QDateTime lastProgressTime;

QString megabytes(int64_t bytes) {
  // Example: 157,286,400 bytes gives "   150".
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
    // With no time set, elapsed is 0, so nothing is logged until `resetProgressTimerAt` has set
    // one. After that, at most one line is written per 60 s.
    const qint64 elapsed = lastProgressTime.isValid() ? lastProgressTime.secsTo(now) : 0;
    if (elapsed < 60)
      return;
    lastProgressTime = now;
  }
  // Logged after `progressMutex` is released.
  LOG_INFO("Operation progress: " << fraction);
}

void resetProgressTimerAt(const QDateTime &now) {
  std::lock_guard lock(progressMutex);
  lastProgressTime = now;
}

} // namespace detail

void CheckMemoryLog() {
  const QString path = memoryLogPath();
  // A memory log found here is from an earlier run; it is sent as an error and removed.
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
  // Does nothing until `CheckMemoryLog` has run.
  if (!logging::memoryLogEnabled)
    return;
  const QString path = memoryLogPath();
  if (!logsDir().mkpath(QStringLiteral(".")))
    return;
  // `QSaveFile` writes to a temporary file and replaces the target on `commit()`, so the file
  // holds either the earlier text or the whole new text.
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
