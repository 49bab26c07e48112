/*
 * Runs version::CheckLatestVersion against a local HTTPS server and covers a good answer, hash
 * handling, answers of the wrong shape, non-https installer addresses, and HTTP and TLS failures.
 * The UpdateCheck fixture starts the server in SetUp and points the updateServer setting at it, so
 * each check requests latestVersionPath there. check() starts one request and records every result
 * or error callback in the fixture's vectors, in the order they arrive. expectOneError then
 * inspects those vectors. Loops that reuse the fixture clear the vectors first, because check()
 * counts every recorded call.
 */
#include "CapturedLog.h"
#include "TestCa.h"
#include "TestHttpsServer.h"
#include "TestSupport.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/app/Version.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tamsel::test;

namespace {

// The only path the check is expected to request. Tests serve their answer here, and the first
// test asserts it was the sole request.
const QByteArray latestVersionPath = "/public/ostrel/release/win64/latest_version";

// One recorded error callback, holding the network error, the JSON parse error and the message
// exactly as they arrived.
struct ErrorCall {
  QNetworkReply::NetworkError error;
  QJsonParseError::ParseError parseError;
  QString text;
};

class UpdateCheck : public ::testing::Test {
protected:
  // Order matters here. The test CA is trusted before the server starts, so this server's
  // certificates are accepted. A server built later from other certificates, as in
  // UntrustedCertificateFailsTwice, is refused.
  void SetUp() override {
    ensureApplication();
    certificates_ = makeTestCertificates();
    trustTestCa(certificates_.caCertificatePem);
    startServer(certificates_);
  }

  // Replaces any previous server, which the unique_ptr frees. It then repoints the updateServer
  // setting at the new authority, so a later check reaches only the newest server.
  void startServer(const TestCertificates &certificates) {
    server_ = std::make_unique<TestHttpsServer>(certificates);
    ASSERT_TRUE(server_->start());
    settings().setValue(settingsKey::updateServer, server_->authority());
  }

  // Runs one check and waits until the expected number of callback calls
  // arrived, then a little longer to catch surplus calls.
  void check(int expectedCalls = 1) {
    // A success and a failure each count as one call. The test waits up to 20 s for the expected
    // count and then 100 ms more, so a duplicate or late callback shows up as a count mismatch.
    version::CheckLatestVersion(
        [this](version::Version latest, QUrl url, QByteArray sha256) {
          results_.push_back(latest);
          urls_.push_back(url);
          hashes_.push_back(sha256);
        },
        [this](QNetworkReply::NetworkError error, QJsonParseError::ParseError parseError,
               QString text) {
          errors_.push_back({error, parseError, text});
        });
    const auto calls = [this] { return int(results_.size() + errors_.size()); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls() >= expectedCalls; }, 20000));
    QTest::qWait(100);
    EXPECT_EQ(calls(), expectedCalls);
  }

  // The check ended in exactly one error call with these values.
  void expectOneError(QNetworkReply::NetworkError error, QJsonParseError::ParseError parseError,
                      const QString &text) {
    EXPECT_TRUE(results_.empty());
    // ASSERT stops the test when the error count is not one, so the element reads below never
    // index an empty vector.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].error, error);
    EXPECT_EQ(errors_[0].parseError, parseError);
    EXPECT_EQ(errors_[0].text, text);
  }

  TestCertificates certificates_;
  std::unique_ptr<TestHttpsServer> server_;
  // Read through messages(level) to see what the check logged at ERROR level during the test.
  CapturedLog log_;
  // Filled by the result callback in arrival order. results_, urls_ and hashes_ grow together,
  // with one entry per success.
  std::vector<version::Version> results_;
  std::vector<QUrl> urls_;
  std::vector<QByteArray> hashes_;
  std::vector<ErrorCall> errors_;
};

} // namespace

// A well-formed answer yields one success. Unknown members such as notes are ignored, and the
// version is built from its three numbers with neither flag set. It compares newer than the
// program's 3.13.16.
TEST_F(UpdateCheck, OffersTheLatestVersionAndInstallerAddress) {
  server_->setResponse(latestVersionPath,
                       R"({"version": {"major": 3, "minor": 14, "patch": 0},
                           "fileurl": "https://downloads.example.invalid/Setup 3.14.0.exe",
                           "notes": "ignored"})");
  check();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].toString(), QStringLiteral("3.14.0"));
  EXPECT_FALSE(results_[0].isRelease);
  EXPECT_FALSE(results_[0].isDirty);
  EXPECT_TRUE(version::programVersion() < results_[0]);
  // QUrl treats the space in the answer and its %20 form as the same URL, so the comparison holds.
  EXPECT_EQ(urls_[0], QUrl(QStringLiteral("https://downloads.example.invalid/Setup%203.14.0.exe")));
  EXPECT_EQ(server_->requestedPaths(), QList<QByteArray>{latestVersionPath});
  EXPECT_TRUE(log_.messages(tamsel::log::ERROR).empty());
}

// A sha256 member is decoded to 32 raw bytes only when it is a string of 64 hexadecimal digits, in
// either case. In every other case the hash is empty, but the check still succeeds with the
// version.
TEST_F(UpdateCheck, TheInstallersHashIsHandedOverOnlyWhenWellFormed) {
  const QByteArray hash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
  struct Case {
    const char *name;
    QByteArray member; // empty: no member
    QByteArray expected;
  } cases[] = {
      {"lower case", "\"sha256\": \"" + hash + "\", ", QByteArray::fromHex(hash)},
      {"upper case", "\"sha256\": \"" + hash.toUpper() + "\", ", QByteArray::fromHex(hash)},
      {"absent", "", {}},
      {"too short", "\"sha256\": \"" + hash.left(62) + "\", ", {}},
      {"not hexadecimal", "\"sha256\": \"" + hash.left(63) + "g\", ", {}},
      {"a number", "\"sha256\": 12, ", {}},
  };
  // Cases share one fixture, so earlier entries are dropped before each check. Without that,
  // check() would count them as surplus calls.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    results_.clear();
    hashes_.clear();
    // The member comes first and carries its own trailing comma, so the object stays valid JSON
    // whether or not the member is present.
    server_->setResponse(latestVersionPath, "{" + c.member +
                                                R"("version": {"major": 3, "minor": 14, "patch": 1},
                                 "fileurl": "https://downloads.example.invalid/setup.exe"})");
    check();
    ASSERT_EQ(hashes_.size(), 1u);
    EXPECT_EQ(hashes_[0], c.expected);
    EXPECT_EQ(results_[0].toString(), QStringLiteral("3.14.1"));
  }
}

// The fraction 3.5 and 1e12, which is beyond int range, both read as 0. The whole negative number
// -2 is kept as it is.
TEST_F(UpdateCheck, NumbersThatAreNotWhole32BitIntegersReadAsZero) {
  server_->setResponse(latestVersionPath,
                       R"({"version": {"major": 3.5, "minor": 1e12, "patch": -2},
                           "fileurl": "https://downloads.example.invalid/setup.exe"})");
  check();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].major, 0);
  EXPECT_EQ(results_[0].minor, 0);
  EXPECT_EQ(results_[0].patch, -2);
}

// Every answer here lacks a required member, has a member of the wrong type, or is not an object
// at all. Each must give the same format error, with NoError and MissingObject, and never a
// result.
TEST_F(UpdateCheck, AnswerOfTheWrongShapeIsAFormatError) {
  const char *const answers[] = {
      R"({"version": {"major": 3, "minor": "14", "patch": 0}, "fileurl": "https://a.invalid/s"})",
      R"({"version": {"major": 3, "minor": 14, "patch": 0}})",
      R"({"version": {"major": 3, "minor": 14}, "fileurl": "https://a.invalid/s"})",
      R"({"version": {}, "fileurl": "https://a.invalid/s"})",
      R"({"version": "3.14.0", "fileurl": "https://a.invalid/s"})",
      R"({"version": {"major": 3, "minor": 14, "patch": 0}, "fileurl": 7})",
      R"({})",
      R"([1, 2])",
  };
  for (const char *answer : answers) {
    SCOPED_TRACE(answer);
    errors_.clear();
    server_->setResponse(latestVersionPath, answer);
    check();
    expectOneError(QNetworkReply::NoError, QJsonParseError::MissingObject,
                   QStringLiteral("version data format error"));
  }
  // log_ is not cleared in the loop, so one ERROR line per answer accumulates. Each line joins a
  // heading, the parse-error enum with its numeric value, and the message.
  const auto logged = log_.messages(tamsel::log::ERROR);
  ASSERT_EQ(logged.size(), std::size(answers));
  EXPECT_EQ(logged[0],
            "Failed to fetch update\nQJsonParseError::ParseError: 11\nversion data format error");
}

// Schemes other than https, a bare path and an empty string are each refused. They are reported
// like a format error but carry their own text.
TEST_F(UpdateCheck, InstallerAddressMustBeHttps) {
  for (const char *address :
       {"http://downloads.example.invalid/setup.exe", "file:///tmp/setup.exe", "/setup.exe", ""}) {
    SCOPED_TRACE(address);
    errors_.clear();
    server_->setResponse(
        latestVersionPath,
        QByteArray(R"({"version": {"major": 9, "minor": 0, "patch": 0}, "fileurl": ")") + address +
            "\"}");
    check();
    expectOneError(QNetworkReply::NoError, QJsonParseError::MissingObject,
                   QStringLiteral("update address is not an https address"));
  }
}

TEST_F(UpdateCheck, AnswerThatIsNotJson) {
  // A 200 answer whose body is not JSON gives the parser's own error, IllegalValue, and its
  // message. The network error stays NoError.
  server_->setResponse(latestVersionPath, "<html>maintenance</html>", 200, "text/html");
  check();
  expectOneError(QNetworkReply::NoError, QJsonParseError::IllegalValue,
                 QStringLiteral("illegal value"));
  const auto logged = log_.messages(tamsel::log::ERROR);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "Failed to fetch update\nQJsonParseError::ParseError: 5\nillegal value");
}

// An HTTP failure reports the reply's network error with parse error NoError. The log line carries
// that error's numeric value, followed by the reply's error text.
TEST_F(UpdateCheck, HttpErrorIsANetworkError) {
  check(); // nothing set for the path: 404
  EXPECT_TRUE(results_.empty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].error, QNetworkReply::ContentNotFoundError);
  EXPECT_EQ(errors_[0].parseError, QJsonParseError::NoError);
  EXPECT_FALSE(errors_[0].text.isEmpty());
  const auto logged = log_.messages(tamsel::log::ERROR);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "Failed to fetch update\nQNetworkReply::NetworkError: 203\n" +
                           errors_[0].text.toStdString());
}

// The new server's certificates come from a CA that SetUp never trusted, so the handshake fails
// before any path reaches the server. Two error callbacks are expected for this one failure, and
// only the first log line lists the SSL errors.
TEST_F(UpdateCheck, UntrustedCertificateFailsTwice) {
  // A server whose authority the client does not trust.
  startServer(makeTestCertificates());
  server_->setResponse(latestVersionPath,
                       R"({"version": {"major": 9, "minor": 0, "patch": 0},
                           "fileurl": "https://downloads.example.invalid/setup.exe"})");
  check(2);
  EXPECT_TRUE(results_.empty());
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(errors_[0].error, QNetworkReply::SslHandshakeFailedError);
  EXPECT_EQ(errors_[0].parseError, QJsonParseError::NoError);
  EXPECT_FALSE(errors_[0].text.isEmpty());
  EXPECT_EQ(errors_[1].error, QNetworkReply::SslHandshakeFailedError);
  EXPECT_TRUE(server_->requestedPaths().isEmpty());

  const auto logged = log_.messages(tamsel::log::ERROR);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].rfind("Failed to fetch update\nQNetworkReply::NetworkError: 6\n"
                            "QSslError::SslError: ",
                            0),
            0u)
      << logged[0];
  EXPECT_EQ(logged[1].find("QSslError::SslError"), std::string::npos) << logged[1];
}

// An empty error callback is accepted. The failure, a 404 since no answer is set, is still logged,
// and the result callback is never called.
TEST_F(UpdateCheck, FailureWithoutErrorCallbackIsOnlyLogged) {
  bool resultCalled = false;
  version::CheckLatestVersion([&](version::Version, QUrl, QByteArray) { resultCalled = true; }, {});
  EXPECT_TRUE(QTest::qWaitFor([&] { return !log_.messages(tamsel::log::ERROR).empty(); }, 20000));
  EXPECT_FALSE(resultCalled);
}
