#include "ZazadivivityProbes.h"

#include "Settings.h"
#include "StringConstants.h"

#include <QRegularExpression>
#include <QSettings>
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
    if (!chosenProbes.isEmpty())
      return chosenProbes;
  }
  QStringList texts = qEnvironmentVariable("TAMSEL_ZAZADIVIVITY_PROBES")
                          .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (texts.isEmpty()) {
    // The check runs on a thread of its own: a store of its own reads the file.
    QSettings store(settings().fileName(), QSettings::IniFormat);
    texts = store.value(settingsKey::zazadivivityProbes).toStringList();
  }
  QList<QUrl> probes;
  for (const QString &text : texts) {
    const QUrl probe(text.trimmed());
    if (probe.isValid() && !probe.isRelative())
      probes.append(probe);
  }
  return probes.isEmpty() ? defaultZazadivivityProbes() : probes;
}

void setZazadivivityProbes(const QList<QUrl> &probes) {
  std::lock_guard lock(probesMutex);
  chosenProbes = probes;
}
