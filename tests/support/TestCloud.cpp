#include "TestCloud.h"

#include <QFile>
#include <QProcessEnvironment>

namespace tamsel::test {

namespace {

bool runOpenssl(const QString &folder, const QStringList &arguments, QString &error) {
  QProcess openssl;
  openssl.setWorkingDirectory(folder);
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start(QStringLiteral("openssl"), arguments);
  if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
      openssl.exitCode() != 0) {
    error = QStringLiteral("openssl %1 failed: %2")
                .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(openssl.readAll()));
    return false;
  }
  return true;
}

QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

} // namespace

TestCa::TestCa() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder for the test CA");
    return;
  }
  const QString d = dir_.path();
  QFile extensions(d + QStringLiteral("/server.ext"));
  if (!extensions.open(QIODevice::WriteOnly) ||
      extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                       "basicConstraints=CA:FALSE\n"
                       "keyUsage=critical,digitalSignature,keyEncipherment\n"
                       "extendedKeyUsage=serverAuth\n") < 0) {
    error_ = QStringLiteral("cannot write the certificate extensions");
    return;
  }
  extensions.close();
  const QStringList ecKey = {
      QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
      QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
  valid_ = runOpenssl(d,
                      QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
                          QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                                      QStringLiteral("-out"), QStringLiteral("ca.pem"),
                                      QStringLiteral("-days"), QStringLiteral("2"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=Tamsel Test CA"),
                                      QStringLiteral("-addext"),
                                      QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                      QStringLiteral("-addext"),
                                      QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                      error_) &&
           runOpenssl(d,
                      QStringList{QStringLiteral("req")} + ecKey +
                          QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                      QStringLiteral("-out"), QStringLiteral("server.csr"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                      error_) &&
           runOpenssl(d,
                      {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       QStringLiteral("server.csr"), QStringLiteral("-CA"),
                       QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                       QStringLiteral("server.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                      error_);
}

QString TestCa::caPem() const {
  return readText(dir_.path() + QStringLiteral("/ca.pem"));
}
QString TestCa::serverCertificatePath() const {
  return dir_.path() + QStringLiteral("/server.pem");
}
QString TestCa::serverKeyPath() const {
  return dir_.path() + QStringLiteral("/server.key");
}

TestCloud::TestCloud() = default;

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
  if (!ca_.isValid()) {
    error_ = ca_.error();
    return false;
  }
  const QString program = QStringLiteral(TAMSEL_TEST_BINARY_DIR "/bin/tamsel_testcloud");
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(program,
                 QStringList{QStringLiteral("--cert"), ca_.serverCertificatePath(),
                             QStringLiteral("--key"), ca_.serverKeyPath(), QStringLiteral("--port"),
                             QStringLiteral("0"), QStringLiteral("--call-log"), callLogPath()} +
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

QStringList TestCloud::clientEnvironment() const {
  const QString target = address();
  return {QStringLiteral("TAMSEL_ZAZADIV_AUTH_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_CALC_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_BLOB_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_LOG_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_CA_OVERRIDE=") + caPem(),
          QStringLiteral("TAMSEL_TESTCLOUD_CALL_LOG=") + callLogPath()};
}

QStringList readCallLog(const QString &path) {
  return readText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace tamsel::test
