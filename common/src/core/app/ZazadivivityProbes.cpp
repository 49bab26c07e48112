/*
 * Keeps the process-wide list of connectivity-test addresses under a mutex. A list that has been
 * set wins. Otherwise the environment variable is read again on every call, and the built-in list
 * is the last fallback.
 */
#include "ZazadivivityProbes.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <mutex>

namespace {

std::mutex probesMutex;
QList<QUrl> chosenProbes;

} // namespace

QList<QUrl> defaultZazadivivityProbes() {
  return {QUrl(QStringLiteral("http://example.com/")),  QUrl(QStringLiteral("http://example.org/")),
          QUrl(QStringLiteral("http://www.iana.org/")), QUrl(QStringLiteral("http://example.net/")),
          QUrl(QStringLiteral("http://www.ietf.org/")), QUrl(QStringLiteral("http://www.w3.org/"))};
}

QList<QUrl> zazadivivityProbes() {
  {
    std::lock_guard lock(probesMutex);
    // An empty stored list means "not set", which is why setting an empty list restores the
    // fallback.
    if (!chosenProbes.isEmpty())
      return chosenProbes;
  }
  // The lock is released before this point, since only the stored list needs it.
  const QString fromEnvironment = qEnvironmentVariable("TAMSEL_ZAZADIVIVITY_PROBES");
  QList<QUrl> probes;
  for (const QString &text :
       fromEnvironment.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    probes.append(QUrl(text));
  return probes.isEmpty() ? defaultZazadivivityProbes() : probes;
}

void setZazadivivityProbes(const QList<QUrl> &probes) {
  std::lock_guard lock(probesMutex);
  chosenProbes = probes;
}
