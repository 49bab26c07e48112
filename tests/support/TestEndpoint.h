#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tamsel::test {

// A recording endpoint (tamsel_tapwell_host) on a loopback test device, in a
// process of its own, listening on 127.0.0.1 on a port the system chose.
class TestEndpoint {
public:
  TestEndpoint() = default;
  ~TestEndpoint();
  TestEndpoint(const TestEndpoint &) = delete;
  TestEndpoint &operator=(const TestEndpoint &) = delete;

  // Arguments as the host takes them (--device, --type, --sample-rate,
  // --buffer-size). False with error() on failure.
  bool start(const QStringList &arguments = {});
  QString error() const { return error_; }
  int port() const { return port_; }
  QString address() const; // "127.0.0.1:PORT"

private:
  QProcess process_;
  int port_ = 0;
  QString error_;
};

} // namespace tamsel::test
