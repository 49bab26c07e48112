/*
 * Helpers for cloud tests that run in child processes: they start the application and the cloud
 * library, read the test cloud's tab-separated record of received calls, poll that record until
 * enough lines have arrived, and search captured log events. They can also make setenv fail for
 * one chosen variable. The setenv override and refuseEnvironmentWrites share a single process-wide
 * atomic pointer.
 */
#include "CloudTestSupport.h"

#include "TestCloud.h"
#include "TestSupport.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>

namespace {
// Holds the caller's pointer itself, not a copy of the text, so the string must outlive the
// refusal. Null means no variable is refused.
std::atomic<const char *> refusedVariable{nullptr};
} // namespace

// Every setenv of the process comes here, the libraries' included: the
// program exports it, so the dynamic loader binds their calls to it.
extern "C" int setenv(const char *name, const char *value, int overwrite) noexcept {
  using Setenv = int (*)(const char *, const char *, int);
  // Looked up once, on the first call, as the next setenv after this one in the loader's search
  // order. Every other call is forwarded to it.
  static const auto real = reinterpret_cast<Setenv>(dlsym(RTLD_NEXT, "setenv"));
  const char *refused = refusedVariable.load();
  // Names are compared by content, so any pointer to equal text is refused.
  if (refused != nullptr && std::strcmp(name, refused) == 0) {
    errno = ENOMEM;
    return -1;
  }
  return real(name, value, overwrite);
}

namespace tamsel::test {

void refuseEnvironmentWrites(const char *name) {
  refusedVariable = name;
}

RecordingController &startProgram() {
  ensureApplication();
  tamsel::log::setLevel(tamsel::log::DEBUG);
  auto *controller = new RecordingController;
  setAppControlBase(controller);
  tq::System::instance()->initializeTq();
  return *controller;
}

std::vector<QStringList> received(const QString &kind) {
  std::vector<QStringList> lines;
  // The record's path comes from TAMSEL_TESTCLOUD_RECORD, and the file is read again on every
  // call.
  for (const QString &line : readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD"))) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.value(0) == kind)
      lines.push_back(fields);
  }
  return lines;
}

std::vector<QStringList> awaitReceived(const QString &kind, size_t count) {
  // Up to 200 polls 50 ms apart, about 10 s. The final read returns whatever is there, which may
  // be fewer than count lines.
  for (int i = 0; i < 200 && received(kind).size() < count; ++i)
    QThread::msleep(50);
  return received(kind);
}

QString fieldOf(const QStringList &line, const QString &name) {
  for (const QString &field : line)
    if (field.startsWith(name + QLatin1Char('=')))
      return field.mid(name.size() + 1);
  return {};
}

int countLogged(LogCapture &capture, const std::string &text) {
  std::lock_guard lock(capture.mutex);
  int count = 0;
  for (const auto &event : capture.events)
    if (event.message.find(text) != std::string::npos)
      ++count;
  return count;
}

bool logged(LogCapture &capture, int level, const std::string &text) {
  std::lock_guard lock(capture.mutex);
  for (const auto &event : capture.events)
    if (event.level == level && event.message.find(text) != std::string::npos)
      return true;
  return false;
}

QString sessionFile(const QString &name) {
  return sessionDir().filePath(name);
}

} // namespace tamsel::test
