/*
 * Chooses the folder for test pictures, saves a window's grab there as a PNG under a sanitised
 * file name, and counts the pixels of a picture near a colour along with their bounding rectangle.
 */
#include "Artefacts.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdlib>

namespace tamsel::test {

QString artefactFolder() {
  const QString chosen = qEnvironmentVariable("TAMSEL_TEST_ARTEFACTS");
  return chosen.isEmpty() ? QStringLiteral(TAMSEL_TEST_BINARY_DIR "/test-artefacts") : chosen;
}

QString grabToArtefact(QQuickWindow *window, const QString &name) {
  // A null window or an empty name returns an empty path before anything is grabbed.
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
  // Any character outside letters, digits, dot, underscore and hyphen becomes an underscore:
  // "cal/run 2" turns into "cal_run_2".
  fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
  const QString path = folder.filePath(fileName + QStringLiteral(".png"));
  return picture.save(path, "PNG") ? path : QString();
}

PixelsNear pixelsNear(const QImage &picture, const QColor &colour, int tolerance) {
  PixelsNear found;
  // Converting to RGB32 lets each scan line be read as QRgb values whatever the input format.
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  for (int y = 0; y < pixels.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      const QRgb p = line[x];
      if (near(qRed(p), colour.red()) && near(qGreen(p), colour.green()) &&
          near(qBlue(p), colour.blue())) {
        ++found.count;
        // Uniting 1x1 rectangles grows the bounds: hits at (2,3) and (5,1) give x 2 to 5 and y 1
        // to 3.
        found.bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return found;
}

} // namespace tamsel::test
