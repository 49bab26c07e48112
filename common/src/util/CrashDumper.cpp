#include "CrashDumper.h"

#include "FileUtils.h"
#include "core/app/BuildInfo.h"
#include "core/log/Logging.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int keptDumps = 10;
constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr auto shutdownLimit = std::chrono::seconds(30);

std::atomic<void (*)()> shutdownRoutine{nullptr};
std::atomic<long> crashingThread{0};
// Prepared at install time so that writing the dump allocates nothing.
char latestDumpPath[4096] = {};

QDir crashDumpDir() {
  return QDir(logsDir().path() + QStringLiteral("/CrashDumps"));
}

QString supportAddress() {
  return QStringLiteral("support@") + QString::fromUtf8(buildInfo::organisationDomain);
}
QString knowledgeBaseAddress() {
  return QStringLiteral("https://") + QString::fromUtf8(buildInfo::organisationDomain) +
         QStringLiteral("/knowledge-base");
}

// Async-signal-safe formatting helpers for the dump.
void writeText(int fd, const char *text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(fd, text, left);
    if (n <= 0)
      return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

void writeNumber(int fd, unsigned long long value, int base) {
  char digits[32];
  int i = sizeof digits;
  digits[--i] = '\0';
  do {
    digits[--i] = "0123456789abcdef"[value % static_cast<unsigned>(base)];
    value /= static_cast<unsigned>(base);
  } while (value != 0 && i > 0);
  if (base == 16)
    writeText(fd, "0x");
  writeText(fd, digits + i);
}

void writeField(int fd, const char *name, unsigned long long value, int base = 10) {
  writeText(fd, name);
  writeNumber(fd, value, base);
  writeText(fd, "\n");
}

// A small text dump of our own: what crashed, where, on which thread, and the
// crashing thread's stack.
bool writeDump(int signal, const siginfo_t *info) {
  if (latestDumpPath[0] == '\0')
    return false;
  ::unlink(latestDumpPath); // a stale dump must not pass for this crash's
  const int fd = ::open(latestDumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  writeText(fd, "TamselKestro crash dump 1\n");
  writeField(fd, "signal: ", static_cast<unsigned>(signal));
  writeField(fd, "code: ", info != nullptr ? static_cast<unsigned>(info->si_code) : 0);
  writeField(fd,
             "address: ", info != nullptr ? reinterpret_cast<unsigned long long>(info->si_addr) : 0,
             16);
  writeField(fd, "process: ", static_cast<unsigned long long>(::getpid()));
  writeField(fd, "thread: ", static_cast<unsigned long long>(::syscall(SYS_gettid)));
  writeField(fd, "time: ", static_cast<unsigned long long>(::time(nullptr)));
  writeText(fd, "backtrace:\n");
  void *frames[128];
  const int count = ::backtrace(frames, 128);
  ::backtrace_symbols_fd(frames, count, fd);
  const bool ok = ::close(fd) == 0;
  return ok && count > 0;
}

bool onGuiThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app != nullptr && app->thread() == QThread::currentThread();
}

// A box needs a screen someone looks at.
bool canShowMessageBox() {
  if (!onGuiThread() || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
    return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void reportCrash(const QString &text) {
  if (canShowMessageBox()) {
    QMessageBox box(QMessageBox::Critical,
                    QStringLiteral("Tamsel Kestro - Application crash detected"), text);
    box.setTextFormat(Qt::MarkdownText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                Qt::LinksAccessibleByKeyboard);
    box.exec();
  } else {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
  }
}

// Ends the process by the signal that crashed it, with the default action.
[[noreturn]] void endBySignal(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

// The handling after the dump is not async-signal-safe: a crash that came
// while another thread held the allocator's lock would wait forever there.
// This long without reaching the report, the process ends by its signal.
constexpr unsigned stalledCrashSeconds = 10;
volatile std::sig_atomic_t stalledCrashSignal = SIGABRT;

void endStalledCrash(int) {
  constexpr char text[] = "The crash handling stalled; ending the process\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
  endBySignal(stalledCrashSignal);
}

void armStalledCrashWatchdog(int signal) {
  stalledCrashSignal = signal;
  struct sigaction watchdog {};
  watchdog.sa_handler = endStalledCrash;
  watchdog.sa_flags = SA_ONSTACK;
  sigemptyset(&watchdog.sa_mask);
  ::sigaction(SIGALRM, &watchdog, nullptr);
  sigset_t alarmOnly;
  sigemptyset(&alarmOnly);
  sigaddset(&alarmOnly, SIGALRM);
  pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
  ::alarm(stalledCrashSeconds);
}

[[noreturn]] void handleCrash(int signal, const siginfo_t *info) {
  const long self = ::syscall(SYS_gettid);
  long none = 0;
  if (!crashingThread.compare_exchange_strong(none, self)) {
    // Another thread is handling a crash and ends the process; a crash inside
    // the handling itself ends it at once, by the signal of the first crash,
    // which is the one that tells what happened.
    if (none != self) {
      std::this_thread::sleep_for(shutdownLimit + std::chrono::seconds(10));
      endBySignal(signal);
    }
    endBySignal(stalledCrashSignal);
  }
  armStalledCrashWatchdog(signal);
  const bool dumpWritten = writeDump(signal, info);
  handlePostDump(dumpWritten);
  endBySignal(signal);
}

void crashSignalHandler(int signal, siginfo_t *info, void *) {
  handleCrash(signal, info);
}

void terminateHandler() {
  handleCrash(SIGABRT, nullptr);
}

void installAlternateStack() {
  // Lets the handler run after a stack overflow of the installing thread.
  static char stack[1 << 16];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  ::sigaltstack(&alternate, nullptr);
}

} // namespace

QFileInfo latestDumpFile() {
  return QFileInfo(crashDumpDir().filePath(QStringLiteral("latest.dmp")));
}

void setCrashShutdownRoutine(void (*routine)()) {
  shutdownRoutine = routine;
}

void installCrashDumper() {
  const QDir folder = crashDumpDir();
  folder.mkpath(QStringLiteral("."));
  const QFileInfoList dumps =
      folder.entryInfoList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Time);
  for (qsizetype i = keptDumps; i < dumps.size(); ++i)
    QFile::remove(dumps[i].absoluteFilePath());

  const QByteArray path = QFile::encodeName(latestDumpFile().absoluteFilePath());
  if (static_cast<size_t>(path.size()) < sizeof latestDumpPath)
    std::memcpy(latestDumpPath, path.constData(), static_cast<size_t>(path.size()) + 1);

  installAlternateStack();
  struct sigaction action {};
  action.sa_sigaction = crashSignalHandler;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : crashSignals)
    ::sigaction(signal, &action, nullptr);
  std::set_terminate(terminateHandler);
}

void handlePostDump(bool dumpWritten) {
  const QString keptName =
      QStringLiteral("tamselkestro-") +
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
      QStringLiteral(".dmp");
  const QFileInfo target = uniqueFile(QDir(crashDumpDir().absolutePath()), keptName, QString());
  const bool kept =
      dumpWritten && QFile::rename(latestDumpFile().absoluteFilePath(), target.absoluteFilePath());

  if (tamsel::log::getLevel() <= tamsel::log::FATAL)
    tamsel::log::log(tamsel::log::FATAL, __FILE__, __LINE__, __PRETTY_FUNCTION__,
                     "Unexpected Crash");
  logging::CloseLoggerAfterCrash();

  QString text;
  if (dumpWritten)
    text = QStringLiteral("A crash dump has been saved at\n\r") +
           (kept ? target : latestDumpFile()).absoluteFilePath() +
           QStringLiteral("\n\rPlease submit this via email to ");
  else
    text =
        QStringLiteral("No crash dump could be written.\n\rPlease report the crash via email to ");
  // The report may wait for the user; the stop routine has a limit of its own.
  ::alarm(0);
  reportCrash(text + supportAddress() + QStringLiteral("\n\rVisit knowledge base: ") +
              knowledgeBaseAddress());

  // The stop routine is a GUI-thread operation and waits for background
  // tasks; elsewhere, or if it hangs, the process ends without it.
  void (*routine)() = shutdownRoutine.load();
  if (routine != nullptr && onGuiThread()) {
    std::thread([] {
      std::this_thread::sleep_for(shutdownLimit);
      std::fprintf(stderr, "Stopping after the crash took too long\n");
      ::_exit(EXIT_FAILURE);
    }).detach();
    routine();
  } else {
    removeMemoryLog();
  }
}
