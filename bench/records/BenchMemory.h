#pragma once

#include <QByteArray>
#include <QFile>

// Resident-set figures from /proc, in bytes.
namespace benchmemory {

inline qint64 statusField(const char *name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(name))
      return line.mid(qstrlen(name)).trimmed().split(' ').first().toLongLong() * 1024;
  return 0;
}

inline qint64 residentNow() {
  return statusField("VmRSS:");
}
inline qint64 residentPeak() {
  return statusField("VmHWM:");
}

// Starts a new peak measurement at the current resident size.
inline void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly))
    clear.write("5");
}

} // namespace benchmemory
