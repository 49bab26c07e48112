/*
 * Helpers that start the built program as a child process with a home folder of its own, then
 * collect what it printed and what it logged. programEnvironment builds the child's environment
 * and runProgram uses it to run the program to its end. runProgram's result carries the exit code,
 * with -1 standing for a crash or a timeout, and the standard output and error as text. programLog
 * reads the log files the program left under that same home, so tests pass one home to both calls.
 */
#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace tamsel::test {

// Starts from this process's environment and puts the defaults in first, so a later entry in
// `changes` can override them, as "QT_QPA_PLATFORM=xcb" does, or drop them, as "-QT_QPA_PLATFORM"
// does.
QStringList programEnvironment(const QString &home, const QStringList &changes) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.remove(QStringLiteral("TAMSEL_TEST_CHILD"));
  // Entries apply in order, so a later entry for the same name wins over an earlier one.
  for (const QString &change : changes) {
    if (change.startsWith(QLatin1Char('-'))) {
      environment.remove(change.mid(1));
      continue;
    }
    // Splits at the first '=' only: "QML_IMPORT_PATH=/a=b" sets QML_IMPORT_PATH to "/a=b".
    const qsizetype equals = change.indexOf(QLatin1Char('='));
    environment.insert(change.left(equals), change.mid(equals + 1));
  }
  return environment.toStringList();
}

ProgramRun runProgram(const QString &home, const QStringList &arguments,
                      const QStringList &changes) {
  // The home is created before the start, so the program never meets a missing HOME.
  QDir().mkpath(home);
  QProcess program;
  program.setEnvironment(programEnvironment(home, changes));
  program.start(QStringLiteral(TAMSEL_PROGRAM_PATH), arguments);
  ProgramRun run;
  // On timeout the program is killed and reaped, and the run comes back with exitCode -1 and empty
  // texts.
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  // A crash exit maps to -1, so a test can tell it apart from any code the program returned.
  run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.output = QString::fromUtf8(program.readAllStandardOutput());
  run.errors = QString::fromUtf8(program.readAllStandardError());
  return run;
}

// Joins every *.log file under home/Tamsel/logs. A missing folder gives an empty string, and a
// file that cannot be opened is skipped.
QString programLog(const QString &home) {
  QString log;
  const QDir logs(home + QStringLiteral("/Tamsel/logs"));
  for (const QFileInfo &entry : logs.entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
    QFile file(entry.filePath());
    if (file.open(QIODevice::ReadOnly))
      log += QString::fromUtf8(file.readAll());
  }
  return log;
}

} // namespace tamsel::test
