#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tamsel::test {

// The temporary home folder that the test main created for this process.
QString tempHome();

// Creates the process-wide QApplication on first use (offscreen platform).
void ensureApplication();

// Runs the current test program again in a child process with only the
// given test selected and extra environment entries ("NAME=value"), so that
// process-wide state (settings, log level, environment read once) starts
// fresh. Returns the child's exit code, or -1 when it did not exit normally.
struct ChildResult {
  int exitCode = -1;
  bool crashed = false;
  int signal = 0;
  QString output;
};
ChildResult runSelfAsChild(const QString &gtestFilter, const QStringList &extraEnvironment = {},
                           int timeoutMs = 60000);

// True inside a child started by runSelfAsChild.
bool isChildProcess();

// Runs the current test again in a child with the extra environment entries
// and expects it to pass there: for what a process does once (a library's
// first load, a setting read once).
void runCurrentTestInChild(const QStringList &extraEnvironment = {}, int timeoutMs = 60000);

// Caps the address space a little above what the process maps now, so that
// a reader reserving room for a crafted count fails instead of overcommitting.
// Call it in a child process only.
void limitAddressSpace();

// Path of the current test executable.
QString selfPath();

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace tamsel::test

namespace tamsel::test {

// How often the program's log shows the library call `function` made (its
// wrapper's line as the call starts; a failed call adds a result line).
int loggedCalls(const QString &log, const QString &function);

} // namespace tamsel::test
