/*
 * Serves canned HTTPS answers on the thread that owns the server. Each accepted socket is wrapped
 * in TLS with the test server certificate and key. It collects bytes until the blank line that
 * ends the headers, records the request path, answers with the response set for that path and then
 * disconnects.
 */
#include "TestHttpsServer.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include <memory>

namespace tamsel::test {

TestHttpsServer::TestHttpsServer(const TestCertificates &certificates, QObject *parent)
    : QTcpServer(parent), certificatePem_(certificates.serverCertificatePem),
      keyPem_(certificates.serverKeyPem) {}

bool TestHttpsServer::start() {
  // Port 0 lets the system pick a free port, and authority() reads it back through serverPort().
  return listen(QHostAddress::LocalHost, 0);
}

QString TestHttpsServer::authority() const {
  return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

void TestHttpsServer::setResponse(const QByteArray &path, const QByteArray &body, int status,
                                  const QByteArray &contentType) {
  responses_.insert(path, Response{status, contentType, body});
}

void TestHttpsServer::incomingConnection(qintptr socketDescriptor) {
  // Parented to the server, so a socket that never disconnects is still freed along with the
  // server.
  auto *socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(socketDescriptor)) {
    delete socket;
    return;
  }
  socket->setLocalCertificate(QSslCertificate(certificatePem_, QSsl::Pem));
  // The key is parsed as an elliptic-curve PEM key, so the test certificates must carry an EC
  // server key.
  socket->setPrivateKey(QSslKey(keyPem_, QSsl::Ec, QSsl::Pem));
  socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  // A client that refuses the certificate drops the connection during the handshake.
  connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->close(); });

  // Shared with the lambda, so partial reads of one connection accumulate across readyRead
  // signals.
  auto buffer = std::make_shared<QByteArray>();
  connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
    buffer->append(socket->readAll());
    const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0)
      return;
    const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
    // Only the header block is removed, and any request body is ignored; one request is answered
    // per connection, because the socket disconnects right after writing.
    buffer->remove(0, headerEnd + 4);
    // A malformed request line records an empty path, which gets the 404 unless a response was set
    // for it.
    const QByteArray path = requestLine.size() >= 2 ? requestLine[1] : QByteArray();
    requested_.append(path);

    const Response response = responses_.value(path, Response{404, "text/plain", "not found"});
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    answer += "Content-Type: " + response.contentType + "\r\n";
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    answer += response.body;
    socket->write(answer);
    socket->disconnectFromHost();
  });
  socket->startServerEncryption();
}

} // namespace tamsel::test
