#pragma once

#include <QFileInfo>

// Writes a crash dump into logs/CrashDumps when the program dies of a fatal
// signal or an unhandled exception, closes the log as crashed, tells the user
// and ends the process. Installed first thing in main.
void installCrashDumper();

// The working file every dump is written to first ("latest.dmp").
QFileInfo latestDumpFile();

// The program's stop routine, run after a crash on the GUI thread. The
// program sets it at start (the common code cannot see the desktop's).
void setCrashShutdownRoutine(void (*routine)());

// Everything after the dump: keeps it under its time-stamped name, logs the
// crash, closes the log, reports and stops. dumpWritten: whether a new dump
// lies in the working file.
void handlePostDump(bool dumpWritten);
