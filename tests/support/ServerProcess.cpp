/*
 * Starts a local server child, reads its first stdout line "PORT <n>" for the port it listens on,
 * and stops it with SIGTERM, then SIGKILL.
 */
#include "ServerProcess.h"

namespace tamsel::test {

int startServerProcess(QProcess &process, const QString &program, const QStringList &arguments,
                       QString &error) {
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) {
    error = QStringLiteral("cannot start ") + program;
    return 0;
  }
  QByteArray output;
  // Output may arrive in pieces; reading continues until a newline, each wait up to 15 s.
  while (!output.contains('\n')) {
    if (!process.waitForReadyRead(15000)) {
      error = program + QStringLiteral(" did not report its port: ") +
              QString::fromLocal8Bit(process.readAllStandardError());
      return 0;
    }
    output += process.readAllStandardOutput();
  }
  const QByteArray line = output.left(output.indexOf('\n')).trimmed();
  // Only the first line counts; "PORT 8443" gives 8443, any other text gives 0 and an error naming
  // the line.
  const int port = line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
  if (port <= 0)
    error = QStringLiteral("unexpected output of ") + program + QStringLiteral(": ") +
            QString::fromLocal8Bit(line);
  return port;
}

void stopServerProcess(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  // A server that ignores SIGTERM for 5 s is killed and then waited for without a limit.
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
  }
}

} // namespace tamsel::test
