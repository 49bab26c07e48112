/*
 * Turns version text into comparable records and asks the update service for its latest release.
 * CheckLatestVersion sends a GET to the address latestVersionUrl builds, and handleAnswer reads
 * the reply. The reply must parse as JSON, pass isVersionAnswer and carry an HTTPS installer
 * address; only then does onResult receive the numbers, the address and the optional hash. Every
 * failure path goes through fail, which logs one combined message and then calls onError if it is
 * set.
 */
#include "Version.h"

#include "BuildInfo.h"
#include "NetworkRequest.h"
#include "Settings.h"
#include "StringConstants.h"
#include "core/log/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QSslError>
#include <QStringList>

namespace version {

// Compares major, then minor, then patch, so 2.9.9 < 3.0.0. The default major of -1 orders before
// any parsed version.
bool Version::operator<(const Version &other) const {
  if (major != other.major)
    return major < other.major;
  if (minor != other.minor)
    return minor < other.minor;
  return patch < other.patch;
}

QString Version::toString(bool withDetails) const {
  QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
  // For example, 3.13.16 with extra "42-gabc", not a release and dirty, gives "3.13.16 (42-gabc,
  // dirty)".
  if (withDetails && !isRelease) {
    text += QStringLiteral(" (") + extra;
    text += isDirty ? QStringLiteral(", dirty)") : QStringLiteral(")");
  }
  return text;
}

// Worked case: "3.13.16-42-gabc-dirty" matches "3.13.16" and leaves "-42-gabc-dirty". isRelease
// becomes false and isDirty true. After the suffix and the leading dash are removed, extra is
// "42-gabc".
Version parseVersion(const QString &text) {
  static const QRegularExpression pattern(QStringLiteral("\\d+\\.\\d+\\.\\d+"));
  const QRegularExpressionMatch match = pattern.match(text);
  // The match must start the text, so "v3.1.2" yields the default record even though it contains a
  // version.
  if (!match.hasMatch() || match.capturedStart() != 0)
    return {};

  const QStringList numbers = match.captured().split(QLatin1Char('.'));
  Version result;
  // toInt gives 0 for a number beyond 32 bits.
  result.major = numbers[0].toInt();
  result.minor = numbers[1].toInt();
  result.patch = numbers[2].toInt();

  QString rest = text.mid(match.capturedLength());
  // Any trailing text, even ".4" after "3.1.2", marks a non-release.
  result.isRelease = rest.isEmpty();
  const QString dirtySuffix = QStringLiteral("-dirty");
  if (rest.endsWith(dirtySuffix)) {
    result.isDirty = true;
    rest.chop(dirtySuffix.size());
  }
  if (rest.startsWith(QLatin1Char('-')))
    rest.remove(0, 1);
  result.extra = rest;
  return result;
}

Version programVersion() {
  return parseVersion(QString::fromUtf8(buildInfo::softwareVersion));
}

namespace {

// Test runs point the default at this machine, so that no run asks the real host.
QString defaultUpdateServer() {
  // A non-empty environment value replaces the built-in host name entirely.
  const QString testServer = qEnvironmentVariable("TAMSEL_UPDATE_TEST_SERVER");
  if (!testServer.isEmpty())
    return testServer;
  return QStringLiteral("releases.") + QString::fromUtf8(buildInfo::organisationDomain);
}

QUrl latestVersionUrl() {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  // The authority can hold "host:port", so a setting such as "localhost:8443" also chooses the
  // port. Surrounding blanks are trimmed.
  url.setAuthority(
      settings().value(settingsKey::updateServer, defaultUpdateServer()).toString().trimmed());
  url.setPath(QStringLiteral("/public/ostrel/release/win64/latest_version"));
  return url;
}

// The log message gets one line per kind of failure that is present, followed by the free text.
// onError receives only the two codes and the text; the TLS error list goes to the log alone.
void fail(const LatestVersionErrorCallback &onError, QNetworkReply::NetworkError error,
          QJsonParseError::ParseError parseError, const QList<QSslError> &sslErrors,
          const QString &text) {
  QString message = QStringLiteral("Failed to fetch update");
  if (error != QNetworkReply::NoError)
    message += QStringLiteral("\nQNetworkReply::NetworkError: %1").arg(int(error));
  if (parseError != QJsonParseError::NoError)
    message += QStringLiteral("\nQJsonParseError::ParseError: %1").arg(int(parseError));
  if (!sslErrors.isEmpty()) {
    QStringList entries;
    for (const QSslError &sslError : sslErrors)
      entries << QStringLiteral("%1 (%2)").arg(int(sslError.error())).arg(sslError.errorString());
    message += QStringLiteral("\nQSslError::SslError: ") + entries.join(QStringLiteral(", "));
  }
  if (!text.isEmpty())
    message += QLatin1Char('\n') + text;
  LOG_ERROR(message.toStdString());
  if (onError)
    onError(error, parseError, text);
}

// The answer must be an object whose "version" object has numeric major, minor and patch, and
// whose "fileurl" is a string. "sha256" is optional and is not checked here.
bool isVersionAnswer(const QJsonDocument &document) {
  if (!document.isObject() || document.object().isEmpty())
    return false;
  const QJsonObject answer = document.object();
  const QJsonValue versionValue = answer.value(QStringLiteral("version"));
  if (!versionValue.isObject() || versionValue.toObject().isEmpty())
    return false;
  const QJsonObject numbers = versionValue.toObject();
  for (const char *name : {"major", "minor", "patch"})
    if (!numbers.value(QLatin1String(name)).isDouble())
      return false;
  return answer.value(QStringLiteral("fileurl")).isString();
}

QByteArray installerHash(const QJsonValue &value) {
  static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{64}$"));
  const QString text = value.toString();
  // Anything other than exactly 64 hex digits gives an empty array. A valid value decodes to 32
  // bytes.
  if (!hexDigits.match(text).hasMatch())
    return {};
  return QByteArray::fromHex(text.toLatin1());
}

void handleAnswer(QIODevice *reply, const LatestVersionCallback &onResult,
                  const LatestVersionErrorCallback &onError) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
  // Parse failures are reported with NoError as the network code, because the transfer itself
  // succeeded.
  if (parseError.error != QJsonParseError::NoError) {
    fail(onError, QNetworkReply::NoError, parseError.error, {}, parseError.errorString());
    return;
  }
  // A valid JSON document of the wrong shape is reported as MissingObject together with a
  // translated text.
  if (!isVersionAnswer(document)) {
    fail(onError, QNetworkReply::NoError, QJsonParseError::MissingObject, {},
         QObject::tr("version data format error"));
    return;
  }

  const QJsonObject answer = document.object();
  const QJsonObject numbers = answer.value(QStringLiteral("version")).toObject();
  Version latest;
  // toInt gives 0 for a number that is not whole or beyond 32 bits.
  latest.major = numbers.value(QStringLiteral("major")).toInt();
  latest.minor = numbers.value(QStringLiteral("minor")).toInt();
  latest.patch = numbers.value(QStringLiteral("patch")).toInt();

  // The installer is downloaded and started later: take it only over HTTPS.
  const QUrl installerUrl(answer.value(QStringLiteral("fileurl")).toString(), QUrl::TolerantMode);
  // A relative address, a non-HTTPS scheme or a missing host all reject the whole answer, even
  // when the version numbers are good.
  if (!installerUrl.isValid() || installerUrl.scheme() != QStringLiteral("https") ||
      installerUrl.host().isEmpty()) {
    fail(onError, QNetworkReply::NoError, QJsonParseError::MissingObject, {},
         QObject::tr("update address is not an https address"));
    return;
  }
  onResult(latest, installerUrl, installerHash(answer.value(QStringLiteral("sha256"))));
}

} // namespace

// Both callbacks are captured by value, so copies of them live until the reply arrives. The
// network-error path passes NoError as the parse code.
void CheckLatestVersion(LatestVersionCallback onResult, LatestVersionErrorCallback onError) {
  httpGet(
      latestVersionUrl(),
      [onResult, onError](QIODevice *reply) { handleAnswer(reply, onResult, onError); },
      [onError](QNetworkReply::NetworkError error, QList<QSslError> sslErrors, QString text) {
        fail(onError, error, QJsonParseError::NoError, sslErrors, text);
      });
}

} // namespace version
