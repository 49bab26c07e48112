#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tamsel::test {

// A certification authority made with openssl for this test only, and a
// server certificate for 127.0.0.1 signed by it. Nothing is kept afterwards.
class TestCa {
public:
  TestCa();
  bool isValid() const { return valid_; }
  QString error() const { return error_; }
  QString caPem() const; // the CA certificate's PEM text
  QString serverCertificatePath() const;
  QString serverKeyPath() const;

private:
  QTemporaryDir dir_;
  bool valid_ = false;
  QString error_;
};

// The local cloud (tamsel_testcloud) on 127.0.0.1, on a port the system
// chose, with its call log in a temporary file.
class TestCloud {
public:
  TestCloud();
  ~TestCloud();
  TestCloud(const TestCloud &) = delete;
  TestCloud &operator=(const TestCloud &) = delete;

  // Makes the CA and starts the server; false with error() on failure.
  bool start(const QStringList &extraArguments = {});
  QString error() const { return error_; }

  QString address() const; // "127.0.0.1:PORT"
  QString caPem() const { return ca_.caPem(); }
  QString callLogPath() const;
  // The environment that points the cloud client at this server: the four
  // service overrides, the CA override and the call log (TAMSEL_TESTCLOUD_CALL_LOG).
  QStringList clientEnvironment() const;

private:
  TestCa ca_;
  QTemporaryDir work_;
  QProcess process_;
  int port_ = 0;
  QString error_;
};

// Lines of a call log: method, user agent, authtoken and deadline (ms, -1
// for none), separated by tabs.
QStringList readCallLog(const QString &path);

} // namespace tamsel::test
