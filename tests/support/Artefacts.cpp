#include "Artefacts.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>

namespace tamsel::test {

QString artefactFolder() {
  const QString chosen = qEnvironmentVariable("TAMSEL_TEST_ARTEFACTS");
  return chosen.isEmpty() ? QStringLiteral(TAMSEL_TEST_BINARY_DIR "/test-artefacts") : chosen;
}

QString grabToArtefact(QQuickWindow *window, const QString &name) {
  if (window == nullptr || name.isEmpty())
    return {};
  const QImage picture = window->grabWindow();
  if (picture.isNull())
    return {};
  QDir folder(artefactFolder());
  if (!folder.mkpath(QStringLiteral(".")))
    return {};
  // A name is one file name, whatever the test wrote.
  QString fileName = name;
  fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
  const QString path = folder.filePath(fileName + QStringLiteral(".png"));
  return picture.save(path, "PNG") ? path : QString();
}

} // namespace tamsel::test
