#include "TestCloud.h"

#include <QFile>
#include <QProcessEnvironment>

namespace tamsel::test {

namespace {

QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

// Owner-only: one of them is a private key.
bool writeFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(content) == content.size();
}

} // namespace

TestCloud::TestCloud() : certificates_(makeTestCertificates()) {}

TestCloud::~TestCloud() {
  if (process_.state() != QProcess::NotRunning) {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished();
    }
  }
}

bool TestCloud::start(const QStringList &extraArguments) {
  const QString certificatePath = work_.path() + QStringLiteral("/server.pem");
  const QString keyPath = work_.path() + QStringLiteral("/server.key");
  if (!writeFile(certificatePath, certificates_.serverCertificatePem) ||
      !writeFile(keyPath, certificates_.serverKeyPem)) {
    error_ = QStringLiteral("cannot write the server certificate to ") + work_.path();
    return false;
  }
  const QString program = QStringLiteral(TAMSEL_TEST_BINARY_DIR "/bin/tamsel_testcloud");
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(program, QStringList{QStringLiteral("--cert"), certificatePath,
                                      QStringLiteral("--key"), keyPath, QStringLiteral("--port"),
                                      QStringLiteral("0"), QStringLiteral("--call-log"),
                                      callLogPath(), QStringLiteral("--record"), recordPath()} +
                              extraArguments);
  if (!process_.waitForStarted(10000)) {
    error_ = QStringLiteral("cannot start ") + program;
    return false;
  }
  // The server prints "PORT <n>" once it listens.
  QByteArray output;
  while (!output.contains('\n')) {
    if (!process_.waitForReadyRead(15000)) {
      error_ = QStringLiteral("the test cloud did not report its port: ") +
               QString::fromLocal8Bit(process_.readAllStandardError());
      return false;
    }
    output += process_.readAllStandardOutput();
  }
  const QByteArray line = output.left(output.indexOf('\n')).trimmed();
  if (!line.startsWith("PORT ")) {
    error_ = QStringLiteral("unexpected test cloud output: ") + QString::fromLocal8Bit(line);
    return false;
  }
  port_ = line.mid(5).toInt();
  return port_ > 0;
}

QString TestCloud::address() const {
  return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString TestCloud::callLogPath() const {
  return work_.path() + QStringLiteral("/calls.log");
}

QString TestCloud::recordPath() const {
  return work_.path() + QStringLiteral("/record.log");
}

QStringList TestCloud::clientEnvironment() const {
  const QString target = address();
  return {QStringLiteral("TAMSEL_ZAZADIV_AUTH_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_CALC_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_BLOB_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_LOG_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_CA_OVERRIDE=") + caPem(),
          QStringLiteral("TAMSEL_TESTCLOUD_CALL_LOG=") + callLogPath(),
          QStringLiteral("TAMSEL_TESTCLOUD_RECORD=") + recordPath()};
}

QStringList readCallLog(const QString &path) {
  return readText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace tamsel::test
