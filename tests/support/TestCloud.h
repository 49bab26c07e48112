#pragma once

#include "TestCa.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tamsel::test {

// The local cloud (tamsel_testcloud) on 127.0.0.1, on a port the system
// chose, with a test CA of its own and its call log in a temporary file.
class TestCloud {
public:
  TestCloud();
  ~TestCloud();
  TestCloud(const TestCloud &) = delete;
  TestCloud &operator=(const TestCloud &) = delete;

  // Starts the server; false with error() on failure.
  bool start(const QStringList &extraArguments = {});
  QString error() const { return error_; }

  QString address() const; // "127.0.0.1:PORT"
  QString caPem() const { return QString::fromLatin1(certificates_.caCertificatePem); }
  QString callLogPath() const;
  QString recordPath() const;
  // The environment that points the cloud client at this server: the four
  // service overrides, the CA override, the call log (TAMSEL_TESTCLOUD_CALL_LOG)
  // and the record of what the services received (TAMSEL_TESTCLOUD_RECORD).
  QStringList clientEnvironment() const;

private:
  TestCertificates certificates_;
  QTemporaryDir work_; // server key and certificate, call log
  QProcess process_;
  int port_ = 0;
  QString error_;
};

// The cloud client reads where its services are once per process, so a test
// body that uses the cloud runs in child processes (phases) that share the
// parent's folders and one test cloud. In the parent: starts a test cloud
// with these options and runs the calling test in `phases` children one
// after the other, each told its phase (1, 2, ...); fails the test unless
// each passes. With restartCloud each phase gets a cloud started anew with
// the same options (and new certificates), as a second run of the program
// meets it.
void runCloudPhases(int phases, const QStringList &cloudArguments = {},
                    const QStringList &extraEnvironment = {}, bool restartCloud = false);
// Inside a child: its phase; 0 in the parent.
int cloudPhase();

// The environment that points the services the connection checks ask at
// port 1 on the loopback, where nothing listens: for a test without a test
// cloud whose program would otherwise check the built-in cloud hosts.
QStringList cloudServicesOnAClosedPort();

// Lines of a call log: method, user agent, authtoken and deadline (ms, -1
// for none), separated by tabs.
QStringList readCallLog(const QString &path);

} // namespace tamsel::test
