#include "TemporaryHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tamsel::test {

namespace {

// Plain standard types: this runs after Qt's own statics may be gone.
std::string homeToRemove;

void removeHome() {
  std::error_code ignored;
  if (!homeToRemove.empty())
    std::filesystem::remove_all(homeToRemove, ignored);
}

} // namespace

bool useTemporaryHome() {
  if (qEnvironmentVariableIsSet("TAMSEL_TEST_CHILD"))
    return true;
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tamsel-test-XXXXXX"));
  if (!home.isValid())
    return false;
  // Removed at exit, after the process-wide stores made during the tests
  // (the settings store writes when it is destroyed): those are destroyed
  // before what was registered for the exit ahead of them.
  home.setAutoRemove(false);
  if (!qEnvironmentVariableIsSet("TAMSEL_KEEP_TEST_HOME")) {
    homeToRemove = QFile::encodeName(home.path()).toStdString();
    std::atexit(removeHome);
  }
  const QString root = home.path();
  const auto setDir = [&root](const char *name, const QString &sub) {
    const QString path = root + sub;
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
  };
  setDir("HOME", QString());
  setDir("XDG_CONFIG_HOME", QStringLiteral("/.config"));
  setDir("XDG_DATA_HOME", QStringLiteral("/.local/share"));
  setDir("XDG_CACHE_HOME", QStringLiteral("/.cache"));
  setDir("XDG_STATE_HOME", QStringLiteral("/.local/state"));
  setDir("XDG_RUNTIME_DIR", QStringLiteral("/runtime"));
  QFile::setPermissions(root + QStringLiteral("/runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The connectivity test's probes stay on this machine: nothing listens on
  // port 1. A test that wants an answer starts its own probe server.
  qputenv("TAMSEL_ZAZADIVIVITY_PROBES", "http://127.0.0.1:1/");
  // Likewise the update check, unless a test sets its own server.
  qputenv("TAMSEL_UPDATE_TEST_SERVER", "127.0.0.1:1");
  return true;
}

} // namespace tamsel::test
