#pragma once

#include <QString>
#include <QStringList>

namespace tamsel::test {

struct ProgramRun {
  // -1 when it crashed or did not end in time.
  int exitCode = -1;
  QString output;
  QString errors;
};

// The program's environment for a run in `home`: this process's, with HOME
// and the XDG folders in `home`, the offscreen platform, and `changes`
// applied in order ("NAME=value" sets, "-NAME" removes).
QStringList programEnvironment(const QString &home, const QStringList &changes = {});

// Runs the program to its end (a minute at most).
ProgramRun runProgram(const QString &home, const QStringList &arguments,
                      const QStringList &changes = {});

// The text of every log file the program wrote in `home`.
QString programLog(const QString &home);

} // namespace tamsel::test
