#pragma once

// Benchmarks write their files under a temporary home, never the user's.
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

inline QTemporaryDir &benchHome() {
  static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tamsel-bench-XXXXXX"));
  static const bool set = [] {
    const QByteArray path = QFile::encodeName(home.path());
    setenv("HOME", path.constData(), 1);
    setenv("XDG_DATA_HOME", (path + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/.config").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
  }();
  (void)set;
  return home;
}
