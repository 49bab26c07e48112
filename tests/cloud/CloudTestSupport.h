#pragma once

// The cloud wrapper against the local test cloud, each test body in child
// processes (phases, runCloudPhases of TestCloud.h).

#include "LogCapture.h"
#include "TestCloud.h"
#include "fakes/RecordingController.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tamsel::test {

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
