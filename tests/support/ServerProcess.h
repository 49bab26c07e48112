#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tamsel::test {

// Starts one of the project's local servers and waits for the "PORT <n>"
// line it prints once it listens. Returns the port, or 0 with error set.
int startServerProcess(QProcess &process, const QString &program, const QStringList &arguments,
                       QString &error);
// Asks a running server to stop (SIGTERM), and kills it when it does not.
void stopServerProcess(QProcess &process);

} // namespace tamsel::test
