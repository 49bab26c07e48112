/*
 * Runs httpGet against a local HTTPS server and checks its callbacks. On success the callback gets
 * the body and the reply is deleted afterwards. With a certificate the client does not trust,
 * there are two error calls and no request reaches the server. With no error callback, a failure
 * reports nothing.
 */
#include "core/app/NetworkRequest.h"
#include "TestCa.h"
#include "TestHttpsServer.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tamsel::test;

namespace {

// One call to the error callback, copied so the test can inspect it after the event loop has moved
// on.
struct ErrorCall {
  QNetworkReply::NetworkError error;
  QList<QSslError> sslErrors;
  QString text;
};

// A server whose certificate the client trusts.
std::unique_ptr<TestHttpsServer> startTrustedServer() {
  ensureApplication();
  const TestCertificates certificates = makeTestCertificates();
  // The CA is trusted before the server starts and before any request, so the handshake succeeds.
  trustTestCa(certificates.caCertificatePem);
  auto server = std::make_unique<TestHttpsServer>(certificates);
  EXPECT_TRUE(server->start());
  return server;
}

QUrl urlOf(const TestHttpsServer &server, const char *path) {
  return QUrl(QStringLiteral("https://") + server.authority() + QLatin1String(path));
}

} // namespace

TEST(HttpGet, DeliversTheBodyAndDeletesTheReply) {
  const auto server = startTrustedServer();
  server->setResponse("/data", "payload", 200, "application/octet-stream");

  QByteArray body;
  QPointer<QIODevice> reply;
  int errors = 0;
  httpGet(
      urlOf(*server, "/data"),
      [&](QIODevice *device) {
        reply = device;
        body = device->readAll();
      },
      [&](QNetworkReply::NetworkError, QList<QSslError>, QString) { ++errors; });
  // Waits up to 20 s in the event loop for the success callback.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !body.isEmpty(); }, 20000));
  EXPECT_EQ(body, "payload");
  // The QPointer becomes null once the reply is deleted after the callback.
  EXPECT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 5000));
  EXPECT_EQ(errors, 0);
}

TEST(HttpGet, RejectedCertificateReportsTlsErrorsThenTheFailedReply) {
  ensureApplication();
  // The trusted CA comes from one makeTestCertificates call and the server's certificate from
  // another, so the client rejects it.
  trustTestCa(makeTestCertificates().caCertificatePem);
  TestHttpsServer server(makeTestCertificates());
  ASSERT_TRUE(server.start());
  server.setResponse("/data", "secret");

  std::vector<ErrorCall> errors;
  bool succeeded = false;
  httpGet(
      urlOf(server, "/data"), [&](QIODevice *) { succeeded = true; },
      [&](QNetworkReply::NetworkError error, QList<QSslError> sslErrors, QString text) {
        errors.push_back({error, sslErrors, text});
      });
  ASSERT_TRUE(QTest::qWaitFor([&] { return errors.size() >= 2; }, 20000));
  // Extra time in which a third error call would show up.
  QTest::qWait(100);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_FALSE(succeeded);

  EXPECT_EQ(errors[0].error, QNetworkReply::SslHandshakeFailedError);
  ASSERT_FALSE(errors[0].sslErrors.isEmpty());
  QStringList texts;
  for (const QSslError &error : errors[0].sslErrors)
    texts << error.errorString();
  // The first call carries the TLS errors, and its text is their messages joined by "; "; the
  // second is the failed reply with no TLS errors.
  EXPECT_EQ(errors[0].text, texts.join(QStringLiteral("; ")));

  EXPECT_EQ(errors[1].error, QNetworkReply::SslHandshakeFailedError);
  EXPECT_TRUE(errors[1].sslErrors.isEmpty());
  EXPECT_FALSE(errors[1].text.isEmpty());
  // No request reached the server.
  EXPECT_TRUE(server.requestedPaths().isEmpty());
}

TEST(HttpGet, FailureWithoutErrorCallbackReportsNothing) {
  const auto server = startTrustedServer();

  bool succeeded = false;
  // An empty function serves as the error callback; /missing has no response set.
  httpGet(urlOf(*server, "/missing"), [&](QIODevice *) { succeeded = true; }, {});
  // A second request behind it shows the first one has finished.
  server->setResponse("/data", "x");
  bool done = false;
  httpGet(urlOf(*server, "/data"), [&](QIODevice *) { done = true; }, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
  // Both requests reached the server, so the first one has finished.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->requestedPaths().size() == 2; }, 5000));
  // Time for a late success callback on the first request, which must not come.
  QTest::qWait(100);
  EXPECT_FALSE(succeeded);
}
