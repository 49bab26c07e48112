#pragma once

// The cloud wrapper against the local test cloud. The cloud client reads
// where its services are once per process, so each test body runs in child
// processes (phases) that share the parent's folders and one test cloud.

#include "LogCapture.h"
#include "fakes/RecordingController.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tamsel::test {

// In the parent: starts a test cloud with these options and runs the
// calling test in `phases` children one after the other, each told its
// phase (1, 2, ...); fails the test unless each passes.
void runCloudPhases(int phases, const QStringList &cloudArguments = {},
                    const QStringList &extraEnvironment = {});
// Inside a child: its phase; 0 in the parent.
int cloudPhase();

// Inside a child: the application, a recording controller and the cloud
// library initialised.
RecordingController &startProgram();

// Lines of the test cloud's record of what its services received, split at
// tabs; only those of this kind ("LogStat", "Log").
std::vector<QStringList> received(const QString &kind);
// The same once `count` lines of the kind are there (the cloud client sends
// in the background), or after 10 s with what there is.
std::vector<QStringList> awaitReceived(const QString &kind, size_t count);
// The value of "name=value" among a received line's fields; empty when absent.
QString fieldOf(const QStringList &line, const QString &name);

// Messages of the records captured so far that contain the text.
int countLogged(LogCapture &capture, const std::string &text);
bool logged(LogCapture &capture, int level, const std::string &text);

// From now on, setting this environment variable fails as if the process
// were out of memory (nullptr: every setting works again).
void refuseEnvironmentWrites(const char *name);

QString sessionFile(const QString &name);

} // namespace tamsel::test
