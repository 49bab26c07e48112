#pragma once

#include "TestCa.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

namespace tamsel::test {

// A minimal HTTPS server on 127.0.0.1 (port chosen by the OS) for GET
// requests, running on the thread that created it. Answers each request
// with the response set for its path, or 404.
class TestHttpsServer : public QTcpServer {
public:
  explicit TestHttpsServer(const TestCertificates &certificates, QObject *parent = nullptr);

  // Listens on 127.0.0.1; false when that fails.
  bool start();

  // "127.0.0.1:<port>"
  QString authority() const;

  void setResponse(const QByteArray &path, const QByteArray &body, int status = 200,
                   const QByteArray &contentType = "application/json");

  // Paths of the requests received so far, in order.
  QList<QByteArray> requestedPaths() const { return requested_; }

protected:
  void incomingConnection(qintptr socketDescriptor) override;

private:
  struct Response {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
  };

  QByteArray certificatePem_;
  QByteArray keyPem_;
  QHash<QByteArray, Response> responses_;
  QList<QByteArray> requested_;
};

} // namespace tamsel::test
