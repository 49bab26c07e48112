#include "Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace tamsel::log {

namespace detail {
std::atomic<int> currentLevel{FATAL};
}

namespace {

constexpr std::array<const char *, 7> levelNames = {"TRACE", "DEBUG", "INFO", "WARNING",
                                                    "ERROR", "FATAL", "OFF"};

const std::map<std::string, int> &namesToLevels() {
  static const std::map<std::string, int> table = {{"TRACE", 0}, {"VERBOSE", 0}, {"DEBUG", 1},
                                                   {"INFO", 2},  {"WARNING", 3}, {"ERROR", 4},
                                                   {"FATAL", 5}, {"OFF", 6}};
  return table;
}

struct Registry {
  std::mutex mutex;
  std::vector<Logger *> sinks;

  Registry() {
    if (const char *fromEnvironment = std::getenv("TAMSEL_LOG_LEVEL")) {
      try {
        setLevelFromName(fromEnvironment);
      } catch (const std::runtime_error &) {
        // An unknown name keeps the current level; it must not stop the program.
      }
    }
  }
};

// Never destroyed: sinks and library threads may still log while the
// process's static objects are torn down.
Registry &registry() {
  static Registry *instance = new Registry;
  return *instance;
}

void deliver(const LogEvent &event) {
  Registry &reg = registry();
  std::lock_guard lock(reg.mutex);
  for (Logger *sink : reg.sinks)
    sink->log(event);
}

constexpr size_t bufferSize = 4096;
constexpr size_t maxText = bufferSize - 2; // 4094 characters of text

void deliverFormatted(int level, const char *file, int line, const char *function,
                      const char *format, va_list args) {
  LogEvent event(std::string(), level, file ? file : "", line, function ? function : "");
  std::array<char, bufferSize> buffer;
  const int written = std::vsnprintf(buffer.data(), bufferSize - 1, format, args);
  if (written < 0 || static_cast<size_t>(written) > maxText) {
    deliver(LogEvent("Failed to construct log message [phase 1])!", WARNING, event.file, line,
                     event.function));
    if (written >= 0)
      event.message.assign(buffer.data(), maxText);
  } else {
    event.message.assign(buffer.data(), static_cast<size_t>(written));
  }
  deliver(event);
}

void deliverFormattedVa(int level, const char *file, int line, const char *function,
                        const char *format, ...) {
  va_list args;
  va_start(args, format);
  deliverFormatted(level, file, line, function, format, args);
  va_end(args);
}

} // namespace

uint32_t currentThreadId() {
  thread_local const uint32_t id = static_cast<uint32_t>(::syscall(SYS_gettid));
  return id;
}

LogEvent::LogEvent(std::string message_, int level_, std::string file_, int line_,
                   std::string function_)
    : level(level_), file(std::move(file_)), line(line_), function(std::move(function_)),
      message(std::move(message_)), time(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count() /
                                         100),
      thread(currentThreadId()) {}

Logger::Logger() {
  Registry &reg = registry();
  std::lock_guard lock(reg.mutex);
  reg.sinks.push_back(this);
}

Logger::~Logger() {
  Registry &reg = registry();
  std::lock_guard lock(reg.mutex);
  const auto it = std::find(reg.sinks.begin(), reg.sinks.end(), this);
  if (it != reg.sinks.end())
    reg.sinks.erase(it);
}

void setLevel(int level) {
  detail::currentLevel.store(level, std::memory_order_relaxed);
}

void setLevelFromName(const std::string &name) {
  std::string upper = name;
  for (char &c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto it = namesToLevels().find(upper);
  if (it == namesToLevels().end())
    throw std::runtime_error("no such log level : " + name);
  setLevel(it->second);
}

std::string levelName(int level) {
  if (level < 0 || level > 6)
    return "OFF";
  return levelNames[static_cast<size_t>(level)];
}

void log(int level, const char *file, int line, const char *function, const char *format, ...) {
  va_list args;
  va_start(args, format);
  deliverFormatted(level, file, line, function, format, args);
  va_end(args);
}

void logText(int level, const char *file, int line, const char *function, const std::string &text) {
  deliverFormattedVa(level, file, line, function, "%s", text.c_str());
}

} // namespace tamsel::log
