#pragma once

#include <QByteArray>

namespace tamsel::test {

// A certificate authority made at test time and a server certificate it
// signed for "localhost", 127.0.0.1 and ::1, all in PEM form. Nothing is
// written to disk.
struct TestCertificates {
  QByteArray caCertificatePem;
  QByteArray serverCertificatePem;
  QByteArray serverKeyPem;
};

// Every call makes a new, unrelated authority. Throws std::runtime_error when
// OpenSSL fails.
TestCertificates makeTestCertificates();

// Makes TLS clients of this process (Qt's default configuration) trust the
// given authority, and only it.
void trustTestCa(const QByteArray &caCertificatePem);

} // namespace tamsel::test
