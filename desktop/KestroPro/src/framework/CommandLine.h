#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before anything needs a display or
// writes a file, so that asking for help or the version, or a mistyped
// option, ends the program at once and leaves the user's files alone.
struct CommandLine {
  enum class Outcome { Run, Help, Version, Error };
  Outcome outcome = Outcome::Run;
  // Help or version text for the standard output, or the one line that
  // says what is wrong with the command line.
  QString text;
  QString deviceAddress;
  QString sessionPath;
  QString projectPath;
  bool forceDeviceMic = false;

  // The exit code the program ends with when it does not run.
  int exitCode() const { return outcome == Outcome::Error ? 1 : 0; }
};

// `arguments` is the command line, the program's name first. Qt's own
// window-system options (-platform, -display, ...) are left to Qt.
CommandLine readCommandLine(const QStringList &arguments);

// The arguments as the process got them, Qt's own options removed.
QStringList withoutQtOptions(const QStringList &arguments);
