#pragma once

// The log core: one process-wide minimum level, a registry of sinks and one
// entry point. Free of Qt so that the recording-endpoint library carries its
// own instance of the same code.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

namespace tamsel::log {

enum Level : int { TRACE = 0, DEBUG = 1, INFO = 2, WARNING = 3, ERROR = 4, FATAL = 5, OFF = 6 };

struct LogEvent {
  LogEvent(std::string message, int level, std::string file, int line, std::string function);

  int32_t level;
  std::string file;
  int32_t line;
  std::string function;
  std::string message;
  int64_t time;    // 100 ns ticks since 1970-01-01 00:00:00 UTC
  uint32_t thread; // operating-system thread id
};

// A record as the core hands it to a sink: the texts are only valid during
// the call, so a sink that keeps them copies them.
struct Record {
  int32_t level;
  int32_t line;
  std::string_view file;
  std::string_view function;
  std::string_view message;
  int64_t time;
  uint32_t thread;
};

class Logger {
public:
  Logger();
  virtual ~Logger();
  // A sink overrides one of the two. Every record passes record(); by
  // default it becomes a LogEvent for log(), one record at a time per sink.
  // Neither is pure: a record reaching a sink while it is being made or
  // destroyed is dropped rather than sent to a missing function.
  virtual void log(const LogEvent &event);
  virtual void record(const Record &record);

  Logger(const Logger &) = delete;
  Logger &operator=(const Logger &) = delete;

protected:
  // Takes the sink out of the registry and waits until no thread is still
  // delivering to it. Idempotent; a sink with state of its own calls it first
  // in its destructor.
  void detach();

private:
  std::mutex recordMutex;
  bool attached = true;
};

namespace detail {
extern std::atomic<int> currentLevel;

// The text stream of stream-style statements: numbers and texts in the
// default layout go straight into the buffer; anything else takes the
// standard road, with the same result.
class LogStream : public std::ostream {
public:
  LogStream();
  void reset();
  std::string_view text() const { return buffer.view(); }

  using std::ostream::operator<<;
  LogStream &operator<<(std::ios_base &(*manipulator)(std::ios_base &)) {
    manipulator(*this);
    return *this;
  }
  LogStream &operator<<(std::ostream &(*manipulator)(std::ostream &)) {
    manipulator(*this);
    return *this;
  }
  LogStream &operator<<(int value) { return integer(value); }
  LogStream &operator<<(long value) { return integer(value); }
  LogStream &operator<<(long long value) { return integer(value); }
  LogStream &operator<<(unsigned value) { return integer(value); }
  LogStream &operator<<(unsigned long value) { return integer(value); }
  LogStream &operator<<(unsigned long long value) { return integer(value); }
  LogStream &operator<<(double value);
  LogStream &operator<<(float value) { return *this << static_cast<double>(value); }
  LogStream &operator<<(const char *text);
  LogStream &operator<<(const std::string &text) { return plain(text); }
  LogStream &operator<<(std::string_view text) { return plain(text); }
  template <typename T> LogStream &operator<<(const T &value) {
    static_cast<std::ostream &>(*this) << value;
    return *this;
  }

private:
  template <typename Integer> LogStream &integer(Integer value);
  LogStream &plain(std::string_view text);

  std::stringbuf buffer;
};

// A thread's reusable text stream for stream-style statements; a statement
// nested inside another one's text gets a stream of its own.
class StreamText {
public:
  StreamText();
  ~StreamText();
  StreamText(const StreamText &) = delete;
  StreamText &operator=(const StreamText &) = delete;
  LogStream &stream() { return *stream_; }
  std::string_view text() const { return stream_->text(); }

private:
  LogStream *stream_ = nullptr;
  bool *busy_ = nullptr; // the thread's stream, given back at the end
  std::unique_ptr<LogStream> own_;
};
} // namespace detail

// Inline and lock-free: a suppressed statement costs one load and compare.
inline int getLevel() {
  return detail::currentLevel.load(std::memory_order_relaxed);
}
void setLevel(int level);
// Throws std::runtime_error "no such log level : <name>" for unknown names.
void setLevelFromName(const std::string &name);
std::string levelName(int level);

void log(int level, const char *file, int line, const char *function, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

// Delivers a finished text verbatim (never used as a format); like a "%s"
// argument it ends at the first NUL.
void logText(int level, const char *file, int line, const char *function, std::string_view text);

// Current thread's operating-system id.
uint32_t currentThreadId();

} // namespace tamsel::log

// Stream-style statement: tests the level first, builds the text only when it passes.
#define TAMSEL_LOG(level, streamExpression)                                                        \
  do {                                                                                             \
    if (::tamsel::log::getLevel() <= (level)) {                                                    \
      ::tamsel::log::detail::StreamText tamselLogText_;                                            \
      tamselLogText_.stream() << streamExpression;                                                 \
      ::tamsel::log::logText((level), __FILE__, __LINE__, __PRETTY_FUNCTION__,                     \
                             tamselLogText_.text());                                               \
    }                                                                                              \
  } while (0)

// printf-style statement.
#define TAMSEL_LOGF(level, ...)                                                                    \
  do {                                                                                             \
    if (::tamsel::log::getLevel() <= (level))                                                      \
      ::tamsel::log::log((level), __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__);           \
  } while (0)

#define LOG_TRACE(x) TAMSEL_LOG(::tamsel::log::TRACE, x)
#define LOG_DEBUG(x) TAMSEL_LOG(::tamsel::log::DEBUG, x)
#define LOG_INFO(x) TAMSEL_LOG(::tamsel::log::INFO, x)
#define LOG_WARNING(x) TAMSEL_LOG(::tamsel::log::WARNING, x)
#define LOG_ERROR(x) TAMSEL_LOG(::tamsel::log::ERROR, x)
#define LOG_FATAL(x) TAMSEL_LOG(::tamsel::log::FATAL, x)
