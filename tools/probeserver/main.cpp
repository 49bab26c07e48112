// tamsel_probeserver [--port N]
// Answers every HTTP request on 127.0.0.1 with a short page, so that the
// program's connectivity test finds "the internet" without leaving the
// machine. Prints "PORT <n>" once it listens; ends on SIGTERM or SIGINT.
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

int quitPipe[2] = {-1, -1};

void requestQuit(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(quitPipe[1], &byte, 1);
}

void answer(QTcpSocket *socket) {
  // The request is read up to its blank line; the body of a GET is empty.
  const QByteArray request = socket->peek(socket->bytesAvailable());
  if (!request.contains("\r\n\r\n"))
    return;
  socket->readAll();
  static const QByteArray body = "<html><body>probe</body></html>\n";
  socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                "Content-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n" + body);
  socket->disconnectFromHost();
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  quint16 port = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--port") == 0) {
      port = static_cast<quint16>(std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "probeserver: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (pipe(quitPipe) != 0)
    return 1;
  std::signal(SIGTERM, requestQuit);
  std::signal(SIGINT, requestQuit);
  QSocketNotifier quitNotifier(quitPipe[0], QSocketNotifier::Read);
  QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, port)) {
    std::fprintf(stderr, "probeserver: %s\n", qPrintable(server.errorString()));
    return 1;
  }
  QObject::connect(&server, &QTcpServer::newConnection, [&server] {
    while (QTcpSocket *socket = server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  std::printf("PORT %d\n", server.serverPort());
  std::fflush(stdout);
  return QCoreApplication::exec();
}
