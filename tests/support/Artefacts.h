#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QImage;
class QQuickWindow;

namespace tamsel::test {

// The folder pictures of test runs go to: TAMSEL_TEST_ARTEFACTS, else
// "test-artefacts" in the build folder.
QString artefactFolder();

// Saves what the window shows as <artefact folder>/<name>.png, replacing an
// older picture of that name. Returns the file's path, empty on failure.
QString grabToArtefact(QQuickWindow *window, const QString &name);

// The pixels of a picture within tolerance (per channel, 0 ... 255) of a
// colour: how many, and the rectangle around them.
struct PixelsNear {
  int count = 0;
  QRect bounds;
};
PixelsNear pixelsNear(const QImage &picture, const QColor &colour, int tolerance);

} // namespace tamsel::test
