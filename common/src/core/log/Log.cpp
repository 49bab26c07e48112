/*
 * Implements the log core: an atomic minimum level, a registry of sinks and delivery of each
 * record to every sink. The sink list is copy-on-write: Logger construction and detach build a new
 * list under changeMutex and publish it with one atomic exchange. Each delivering thread stores
 * the list it is reading in its own ReaderSlot, so replaceSinks can wait for those readers before
 * freeing the old list. Text reaches deliverText through log (printf form, fixed buffer) or
 * logText (finished text), both capped at 4094 characters. LogStream and StreamText provide the
 * reusable per-thread stream behind TAMSEL_LOG.
 */
#include "Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace tamsel::log {

namespace detail {
// Starts at FATAL, so until setLevel or the environment variable lowers it, only FATAL statements
// pass the macros' check.
std::atomic<int> currentLevel{FATAL};
}

namespace {

// Indexed by level value 0..6; levelName checks the range before indexing.
constexpr std::array<const char *, 7> levelNames = {"TRACE", "DEBUG", "INFO", "WARNING",
                                                    "ERROR", "FATAL", "OFF"};

const std::map<std::string, int> &namesToLevels() {
  // VERBOSE is another name for TRACE; lookups use the upper-cased name.
  static const std::map<std::string, int> table = {{"TRACE", 0}, {"VERBOSE", 0}, {"DEBUG", 1},
                                                   {"INFO", 2},  {"WARNING", 3}, {"ERROR", 4},
                                                   {"FATAL", 5}, {"OFF", 6}};
  return table;
}

using SinkList = std::vector<Logger *>;

// Per thread: the sink list it is delivering to, so that a change of the
// registry can wait for readers of the old list without producers sharing a
// lock. Slots are reused by later threads and never freed.
struct ReaderSlot {
  // The list this thread is delivering to, or null when idle; replaceSinks spins while it equals
  // the old list.
  std::atomic<const SinkList *> reading{nullptr};
  // Starts true because a new slot belongs to the thread that creates it; an exiting thread sets
  // it false so the slot can be reused.
  std::atomic<bool> taken{true};
  ReaderSlot *next = nullptr;
};

struct Registry {
  std::mutex changeMutex; // registry changes, and delivery by exiting threads
  // Starts with an empty list, so records delivered before any Logger exists reach nobody.
  std::atomic<const SinkList *> sinks{new SinkList};
  std::atomic<ReaderSlot *> readers{nullptr};

  Registry() {
    // Read once, when the registry is first used.
    if (const char *fromEnvironment = std::getenv("TAMSEL_LOG_LEVEL")) {
      try {
        setLevelFromName(fromEnvironment);
      } catch (const std::runtime_error &) {
        // An unknown name keeps the current level; it must not stop the program.
      }
    }
  }

  ReaderSlot *takeReaderSlot() {
    for (ReaderSlot *slot = readers.load(std::memory_order_acquire); slot != nullptr;
         slot = slot->next) {
      bool expected = false;
      // Reuses a slot freed by an exited thread; the compare-exchange ensures two threads never
      // claim the same slot.
      if (slot->taken.compare_exchange_strong(expected, true))
        return slot;
    }
    auto *slot = new ReaderSlot;
    slot->next = readers.load(std::memory_order_relaxed);
    // Lock-free push onto the head; a failed compare_exchange_weak reloads the current head into
    // slot->next, so the loop simply retries.
    while (!readers.compare_exchange_weak(slot->next, slot))
      ;
    return slot;
  }

  // Publishes a changed list (under changeMutex) and frees the old one once
  // no thread reads it any more.
  void replaceSinks(SinkList *changed) {
    // From here on, new deliveries see the changed list; only readers already holding old must be
    // waited for.
    const SinkList *old = sinks.exchange(changed);
    for (ReaderSlot *slot = readers.load(); slot != nullptr; slot = slot->next)
      while (slot->reading.load() == old)
        std::this_thread::yield();
    delete old;
  }
};

// Never destroyed: sinks and library threads may still log while the
// process's static objects are torn down.
Registry &registry() {
  static Registry *instance = new Registry;
  return *instance;
}

// The thread's reader slot; null once the thread's own objects are being
// destroyed at its exit.
thread_local bool threadExiting = false;
struct ReaderSlotHolder {
  ReaderSlot *slot = registry().takeReaderSlot();
  // threadExiting is set before the slot is released, so records logged from later thread_local
  // destructors take the locked path in deliver.
  ~ReaderSlotHolder() {
    threadExiting = true;
    slot->reading.store(nullptr);
    slot->taken.store(false);
  }
};

ReaderSlot *readerSlot() {
  // Once the holder is destroyed its thread_local must not be touched again, so the flag is tested
  // first.
  if (threadExiting)
    return nullptr;
  thread_local ReaderSlotHolder holder;
  return holder.slot;
}

void deliver(const Record &record) {
  Registry &reg = registry();
  ReaderSlot *slot = readerSlot();
  // Without a slot, changeMutex is held throughout, so no list can be replaced and freed while
  // this thread walks it.
  if (slot == nullptr) {
    std::lock_guard lock(reg.changeMutex);
    for (Logger *sink : *reg.sinks.load())
      sink->record(record);
    return;
  }
  // A signal handler may log while this thread is delivering: restore what
  // the interrupted delivery was reading.
  const SinkList *interrupted = slot->reading.load(std::memory_order_relaxed);
  const SinkList *list = reg.sinks.load();
  // Store, then re-check: if the list changed between the load and the store, replaceSinks may
  // have passed this slot, so take the newer list and retry. Once the re-check matches, the stored
  // list cannot be freed until the slot is cleared.
  for (;;) {
    slot->reading.store(list);
    const SinkList *now = reg.sinks.load();
    if (now == list)
      break;
    list = now;
  }
  for (Logger *sink : *list)
    sink->record(record);
  // Restores null after an ordinary call, or the outer delivery's list when this one ran inside a
  // signal handler.
  slot->reading.store(interrupted, std::memory_order_release);
}

// Nanoseconds since the epoch divided by 100, the tick unit of LogEvent::time.
int64_t nowTicks() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
             .count() /
         100;
}

constexpr size_t bufferSize = 4096;
constexpr size_t maxText = bufferSize - 2; // 4094 characters of text

// A text that could not be made whole is announced by a warning of its own.
void deliverText(int level, const char *file, int line, const char *function, std::string_view text,
                 bool incomplete) {
  // Null file or function pointers become empty views; the message is filled in below.
  Record record{level,
                line,
                file != nullptr ? std::string_view(file) : std::string_view(),
                function != nullptr ? std::string_view(function) : std::string_view(),
                {},
                nowTicks(),
                currentThreadId()};
  // The warning goes first, with the same place and time; the record then takes back the caller's
  // level for the cut text.
  if (incomplete) {
    record.level = WARNING;
    record.message = "Failed to construct log message [phase 1])!";
    deliver(record);
    record.level = level;
  }
  record.message = text;
  deliver(record);
}

thread_local bool streamExited = false;
struct ThreadStream {
  detail::LogStream stream;
  // Marks the stream as lent to a StreamText; a nested statement sees it set and allocates its
  // own.
  bool busy = false;
  // From here on StreamText leaves the thread_local alone and allocates instead.
  ~ThreadStream() { streamExited = true; }
};

} // namespace

namespace detail {

LogStream::LogStream() : std::ostream(nullptr) {
  // The base is built without a buffer because the member buffer does not exist yet; it is
  // attached here.
  rdbuf(&buffer);
}

void LogStream::reset() {
  static const std::string empty;
  buffer.str(empty); // copying keeps the buffer's capacity
  clear();
  // Back to default formatting, so a manipulator left by this thread's previous statement does not
  // carry into the next one.
  flags(std::ios_base::dec | std::ios_base::skipws);
  precision(6);
  width(0);
  fill(' ');
}

template <typename Integer> LogStream &LogStream::integer(Integer value) {
  const std::ios_base::fmtflags current = flags();
  // Any width, showpos or non-decimal base goes through the standard stream, which applies them;
  // the fast path covers only plain decimal.
  if (width() != 0 || (current & std::ios_base::showpos) ||
      (current & std::ios_base::basefield & ~std::ios_base::dec)) {
    static_cast<std::ostream &>(*this) << value;
    return *this;
  }
  // Room for any 64-bit value with its sign.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  buffer.sputn(digits, end - digits);
  return *this;
}

// Explicit instantiations, because integer is defined only in this file but called from the inline
// operators in the header.
template LogStream &LogStream::integer(int);
template LogStream &LogStream::integer(long);
template LogStream &LogStream::integer(long long);
template LogStream &LogStream::integer(unsigned);
template LogStream &LogStream::integer(unsigned long);
template LogStream &LogStream::integer(unsigned long long);

LogStream &LogStream::operator<<(double value) {
  // printf's conversions, as the standard stream uses them.
  const std::ios_base::fmtflags current = flags();
  const std::ios_base::fmtflags field = current & std::ios_base::floatfield;
  // The fast path only takes cases to_chars renders like the standard stream: a finite value, no
  // width or flags, no hexfloat, and precision 0..40.
  if (width() == 0 && std::isfinite(value) &&
      !(current & (std::ios_base::showpos | std::ios_base::showpoint | std::ios_base::uppercase)) &&
      field != (std::ios_base::fixed | std::ios_base::scientific) && precision() >= 0 &&
      precision() <= 40) {
    const std::chars_format format = field == std::ios_base::fixed ? std::chars_format::fixed
                                     : field == std::ios_base::scientific
                                         ? std::chars_format::scientific
                                         : std::chars_format::general;
    char digits[128];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, format, static_cast<int>(precision()));
    // A result that does not fit in 128 characters, e.g. 1e300 in fixed format, fails and falls
    // back to the standard stream.
    if (result.ec == std::errc()) {
      buffer.sputn(digits, result.ptr - digits);
      return *this;
    }
  }
  static_cast<std::ostream &>(*this) << value;
  return *this;
}

LogStream &LogStream::operator<<(const char *text) {
  if (text == nullptr) { // the standard stream's failure
    static_cast<std::ostream &>(*this) << text;
    return *this;
  }
  return plain(text);
}

LogStream &LogStream::plain(std::string_view text) {
  // A set width needs padding, which only the standard path applies.
  if (width() != 0) {
    static_cast<std::ostream &>(*this) << text;
    return *this;
  }
  buffer.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  return *this;
}

StreamText::StreamText() {
  // Once the thread's stream is destroyed, or while it is lent out, the statement gets a heap
  // stream of its own.
  if (!streamExited) {
    thread_local ThreadStream reused;
    if (!reused.busy) {
      reused.busy = true;
      busy_ = &reused.busy;
      // Reset when borrowed, not when returned, so the previous statement's text is cleared just
      // before reuse.
      reused.stream.reset();
      stream_ = &reused.stream;
      return;
    }
  }
  own_ = std::make_unique<LogStream>();
  stream_ = own_.get();
}

StreamText::~StreamText() {
  // Only a borrowed thread stream is given back; an owned one is freed with own_.
  if (busy_ != nullptr)
    *busy_ = false;
}

} // namespace detail

uint32_t currentThreadId() {
  // Kernel thread id, fetched once per thread.
  thread_local const uint32_t id = static_cast<uint32_t>(::syscall(SYS_gettid));
  return id;
}

LogEvent::LogEvent(std::string message_, int level_, std::string file_, int line_,
                   std::string function_)
    : level(level_), file(std::move(file_)), line(line_), function(std::move(function_)),
      message(std::move(message_)), time(nowTicks()), thread(currentThreadId()) {}

Logger::Logger() {
  Registry &reg = registry();
  std::lock_guard lock(reg.changeMutex);
  // Copy-on-write: the sink is added to a copy, never to a list other threads may be reading.
  auto *changed = new SinkList(*reg.sinks.load());
  changed->push_back(this);
  reg.replaceSinks(changed);
}

Logger::~Logger() {
  detach();
}

void Logger::detach() {
  Registry &reg = registry();
  std::lock_guard lock(reg.changeMutex);
  // Second and later calls, such as the base destructor after a derived one has detached, return
  // here.
  if (!std::exchange(attached, false))
    return;
  auto *changed = new SinkList(*reg.sinks.load());
  changed->erase(std::remove(changed->begin(), changed->end(), this), changed->end());
  // Returns only when no thread is still delivering through the old list, so no record reaches
  // this sink afterwards.
  reg.replaceSinks(changed);
}

void Logger::log(const LogEvent &) {}

void Logger::record(const Record &record) {
  // The views are copied, since they are valid only during this call. The constructor stamps the
  // current time and thread, which are then overwritten with the record's own.
  LogEvent event(std::string(record.message), record.level, std::string(record.file), record.line,
                 std::string(record.function));
  event.time = record.time;
  event.thread = record.thread;
  // One record at a time per sink, since several threads may deliver at once.
  std::lock_guard lock(recordMutex);
  log(event);
}

void setLevel(int level) {
  detail::currentLevel.store(level, std::memory_order_relaxed);
}

void setLevelFromName(const std::string &name) {
  // An upper-cased copy, so "warning" and "Warning" both match; the error message keeps the name
  // as given.
  std::string upper = name;
  for (char &c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto it = namesToLevels().find(upper);
  if (it == namesToLevels().end())
    throw std::runtime_error("no such log level : " + name);
  setLevel(it->second);
}

std::string levelName(int level) {
  // Out-of-range levels read as OFF instead of indexing past the table.
  if (level < 0 || level > 6)
    return "OFF";
  return levelNames[static_cast<size_t>(level)];
}

void log(int level, const char *file, int line, const char *function, const char *format, ...) {
  std::array<char, bufferSize> buffer;
  va_list args;
  va_start(args, format);
  // vsnprintf gets one byte less than the buffer; written is the full length it wanted, so
  // anything above 4094 marks the text as cut.
  const int written = std::vsnprintf(buffer.data(), bufferSize - 1, format, args);
  va_end(args);
  // A negative result means the text could not be formatted: an empty text is delivered, preceded
  // by the warning.
  const size_t length = written < 0 ? 0 : std::min(static_cast<size_t>(written), maxText);
  deliverText(level, file, line, function, std::string_view(buffer.data(), length),
              written < 0 || static_cast<size_t>(written) > maxText);
}

void logText(int level, const char *file, int line, const char *function, std::string_view text) {
  // Ends at the first NUL, like a %s argument; a 5000-character text is then cut to 4094 and
  // flagged as incomplete.
  text = text.substr(0, text.find('\0'));
  deliverText(level, file, line, function, text.substr(0, maxText), text.size() > maxText);
}

} // namespace tamsel::log
