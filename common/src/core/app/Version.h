#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace version {

// A version "major.minor.patch" with what a development build appends
// ("-<commits>-g<hash>", "-dirty"). The default record means "no version"
// and orders before every parsed one.
struct Version {
  int32_t major = -1;
  int32_t minor = 0;
  int32_t patch = 0;
  bool isRelease = false;
  bool isDirty = false;
  QString extra;

  // Only the three numbers take part.
  bool operator<(const Version &other) const;

  // "3.13.16"; with details a non-release adds " (<extra>)" or " (<extra>, dirty)".
  QString toString(bool withDetails = false) const;
};

// Texts that do not begin with "<n>.<n>.<n>" give the default record.
Version parseVersion(const QString &text);

// This program's version.
Version programVersion();

// installerSha256: the 32 bytes of the installer's SHA-256 hash that the
// service publishes beside its address; empty when the answer has none or
// it is not 64 hexadecimal digits.
using LatestVersionCallback =
    std::function<void(Version latest, QUrl installerUrl, QByteArray installerSha256)>;
using LatestVersionErrorCallback = std::function<void(
    QNetworkReply::NetworkError error, QJsonParseError::ParseError parseError, QString text)>;

// Asks the update service for its latest release and returns at once. Call
// on the GUI thread; the callbacks run there. A failure is logged and given
// to onError when set; a rejected server certificate reports twice (the TLS
// errors, then the failed reply).
// The service's host (and port) is the setting "updateServer"; the scheme is
// always HTTPS, and only an HTTPS installer address is accepted.
void CheckLatestVersion(LatestVersionCallback onResult, LatestVersionErrorCallback onError);

} // namespace version
