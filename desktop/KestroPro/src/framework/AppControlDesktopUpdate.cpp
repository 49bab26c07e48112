// The update check: the latest release offered, its installer downloaded
// into the update folder and started on the user's word.
#include "AppControlDesktop.h"

#include "core/app/MessageId.h"
#include "core/app/NetworkRequest.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include "process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>

namespace {

// The user hears of failed checks only when they repeat: every fifth in a row.
constexpr int reportedCheckFailure = 5;
// Each read from the reply asks for at most 64 KiB (1 << 16 bytes), so a large installer is copied
// in pieces rather than read into memory whole.
constexpr qint64 copyChunkBytes = 1 << 16;

// False when the file cannot be read.
bool hasSha256(const QString &path, const QByteArray &expected) {
  QFile file(path);
  // An empty expected digest never matches, so an installer is refused when no digest came with a
  // successful check.
  if (expected.isEmpty() || !file.open(QIODevice::ReadOnly))
    return false;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // addData reads the whole file and fails on a read error; result() is the raw SHA-256 digest, so
  // `expected` must hold raw bytes too, not hex text.
  return hash.addData(&file) && hash.result() == expected;
}

} // namespace

void AppControllerDesktop::checkForUpdates() {
  // The check answers later; the guarded pointer turns each callback into nothing when the
  // controller has been destroyed by then.
  const QPointer<AppControllerDesktop> self(this);
  version::CheckLatestVersion(
      [self](version::Version latest, QUrl fileUrl, QByteArray installerSha256) {
        if (self)
          self->handleLatestVersion(latest, fileUrl, installerSha256);
      },
      [self](QNetworkReply::NetworkError, QJsonParseError::ParseError, QString text) {
        if (self)
          self->handleUpdateCheckError(text);
      });
}

void AppControllerDesktop::handleLatestVersion(const version::Version &latest, const QUrl &fileUrl,
                                               const QByteArray &installerSha256) {
  // A check that reached the service resets the run of consecutive failures that
  // handleUpdateCheckError counts.
  settings().setValue(settingsKey::updateFail, 0);
  // Each successful check replaces the digest that runUpdate compares the installer against.
  publishedInstallerSha256_ = installerSha256;
  // Only a strictly newer release goes on; an equal or older one empties the update folder,
  // removing any installer left there.
  if (!(version::programVersion() < latest)) {
    updateDir().removeRecursively();
    return;
  }
  if (fileExists(updateVersionPath_) && fileExists(updateInstallerPath_)) {
    QString text;
    // The version file holds only the version text, which is trimmed before it is parsed.
    readTextFile(updateVersionPath_, [&text](QTextStream &stream) { text = stream.readAll(); });
    const version::Version downloaded = version::parseVersion(text.trimmed());
    // The installer from an earlier run is at least as new as the release.
    if (!(downloaded < latest)) {
      showUpdateReady(downloaded);
      return;
    }
  }
  // This is reached with no earlier installer, with only one of its two files, or with one older
  // than the release.
  downloadUpdate(fileUrl, latest);
}

void AppControllerDesktop::handleUpdateCheckError(const QString &text) {
  const int failures = settings().value(settingsKey::updateFail, 0).toInt();
  // The stored count runs 0 to 3; the fifth failure in a row reads 4, which meets 5 - 1, so the
  // count goes back to 0 and the user is told.
  if (failures >= reportedCheckFailure - 1) {
    settings().setValue(settingsKey::updateFail, 0);
    showNotification(MessageId::Failed_check_update, errorStringParameters(text), {},
                     NotificationPolicy::UpdateElseAdd);
  } else {
    settings().setValue(settingsKey::updateFail, failures + 1);
  }
}

void AppControllerDesktop::downloadUpdate(const QUrl &fileUrl, const version::Version &latest) {
  const QPointer<AppControllerDesktop> self(this);
  httpGet(
      fileUrl,
      [self, latest](QIODevice *reply) {
        if (self)
          self->storeUpdate(reply, latest);
      },
      [self](QNetworkReply::NetworkError, QList<QSslError>, QString text) {
        // Download failures are not counted; each one is shown.
        if (self)
          self->showNotification(MessageId::Failed_download_update, errorStringParameters(text), {},
                                 NotificationPolicy::UpdateElseAdd);
      });
}

void AppControllerDesktop::storeUpdate(QIODevice *reply, const version::Version &latest) {
  const auto saveFailed = [this](const QString &path) {
    LOG_ERROR("Could not save the update to " << path.toStdString());
    showNotification(MessageId::Failed_save_update, pathParameters(path), {},
                     NotificationPolicy::UpdateElseAdd);
  };
  // First the version: a version file without an installer is an interrupted download.
  updateDir().mkpath(QStringLiteral("."));
  const QString versionText = latest.toString();
  if (!writeTextFile(updateVersionPath_, [&versionText](QTextStream &stream) {
        stream << versionText;
        return true;
      })) {
    saveFailed(updateVersionPath_);
    return;
  }
  // The old installer goes first, so that if the open below fails, the version file stands alone
  // and the next check downloads again.
  removeFile(updateInstallerPath_);
  QFile installer(updateInstallerPath_);
  if (!installer.open(QIODevice::WriteOnly)) {
    saveFailed(updateInstallerPath_);
    return;
  }
  while (!reply->atEnd()) {
    const QByteArray chunk = reply->read(copyChunkBytes);
    // An empty read before atEnd means the reply gave no more data, so it is treated as a failed
    // save rather than looping forever.
    if (chunk.isEmpty() || installer.write(chunk) != chunk.size()) {
      saveFailed(updateInstallerPath_);
      return;
    }
  }
  // Buffered bytes reach the disk here; a full disk shows now.
  if (!installer.flush()) {
    saveFailed(updateInstallerPath_);
    return;
  }
  installer.close();
  // The prompt's action runs runUpdate, which checks the digest before starting anything.
  showUpdateReady(latest);
}

void AppControllerDesktop::showUpdateReady(const version::Version &version) {
  const QPointer<AppControllerDesktop> self(this);
  showNotification(
      MessageId::Update_ready, versionParameters(version),
      [self] {
        if (self)
          self->runUpdate();
      },
      NotificationPolicy::UpdateElseAdd);
}

void AppControllerDesktop::runUpdate() {
  // Only what the update service vouched for in this run is started.
  if (hasSha256(updateInstallerPath_, publishedInstallerSha256_) &&
      platform::process::startDetached(QFile::encodeName(updateInstallerPath_).toStdString())) {
    // The program quits only after the installer has started; otherwise the user is told below and
    // it keeps running.
    QCoreApplication::quit();
    return;
  }
  LOG_ERROR("Could not start the update " << updateInstallerPath_.toStdString());
  showNotification(MessageId::Failed_run_update, pathParameters(updateInstallerPath_), {},
                   NotificationPolicy::UpdateElseAdd);
}
