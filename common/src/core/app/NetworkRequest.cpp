#include "NetworkRequest.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringList>

namespace {

struct PendingRequest {
  QUrl url;
  HttpSuccessCallback onSuccess;
  HttpErrorCallback onError;
};

// Both live on the GUI thread, which is the only thread that calls httpGet.
QHash<QNetworkReply *, PendingRequest> pendingRequests;

QNetworkAccessManager &networkManager() {
  // Never deleted: pending replies may still finish while the process winds
  // down, and the manager must outlive them.
  static QNetworkAccessManager *const manager = new QNetworkAccessManager();
  return *manager;
}

void replyFinished(QNetworkReply *reply) {
  const auto entry = pendingRequests.find(reply);
  if (entry == pendingRequests.end())
    return;
  const PendingRequest request = entry.value();
  pendingRequests.erase(entry);
  if (reply->error() == QNetworkReply::NoError) {
    if (request.onSuccess)
      request.onSuccess(reply);
  } else if (request.onError) {
    request.onError(reply->error(), {}, reply->errorString());
  }
  reply->deleteLater();
}

void replySslErrors(QNetworkReply *reply, const QList<QSslError> &errors) {
  const auto entry = pendingRequests.constFind(reply);
  if (entry == pendingRequests.cend() || !entry->onError)
    return;
  QStringList texts;
  for (const QSslError &error : errors)
    texts << error.errorString();
  // Copied: the callback may start another request and change the map.
  const HttpErrorCallback onError = entry->onError;
  onError(QNetworkReply::SslHandshakeFailedError, errors, texts.join(QStringLiteral("; ")));
}

} // namespace

void httpGet(const QUrl &url, HttpSuccessCallback onSuccess, HttpErrorCallback onError) {
  QNetworkReply *reply = networkManager().get(QNetworkRequest(url));
  const bool reportSslErrors = static_cast<bool>(onError);
  pendingRequests.insert(reply, PendingRequest{url, std::move(onSuccess), std::move(onError)});

  QObject *context = QCoreApplication::instance();
  QObject::connect(reply, &QNetworkReply::finished, context, [reply] { replyFinished(reply); });
  if (reportSslErrors)
    QObject::connect(reply, &QNetworkReply::sslErrors, context,
                     [reply](const QList<QSslError> &errors) { replySslErrors(reply, errors); });
}
