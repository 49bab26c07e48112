#pragma once

#include <QIODevice>
#include <QList>
#include <QNetworkReply>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <functional>

using HttpSuccessCallback = std::function<void(QIODevice *reply)>;
using HttpErrorCallback = std::function<void(QNetworkReply::NetworkError error,
                                             QList<QSslError> sslErrors, QString text)>;

// Issues a GET of the URL on the process-wide network manager and returns at
// once. Call on the GUI thread; both callbacks run there. On success
// onSuccess gets the finished reply (it may read the whole body; the reply is
// deleted later). On failure onError, when given, gets the reply's error and
// text. Certificate errors are never ignored: onError first gets
// SslHandshakeFailedError with the TLS errors, then the failed reply.
void httpGet(const QUrl &url, HttpSuccessCallback onSuccess, HttpErrorCallback onError);
