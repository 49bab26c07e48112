/*
 * Paints a dashed ellipse with the shared dashed pen. Each setter emits its change signal only
 * when the value really changes. Every such signal leads to repaint, which schedules paint through
 * update.
 */
#include "DashedCircle.h"

#include "DashedStroke.h"

#include <QPainter>

DashedCircle::DashedCircle(QQuickItem *parent) : QQuickPaintedItem(parent) {
  // All four properties change the drawing, so each one triggers a repaint.
  connect(this, &DashedCircle::colourChanged, this, &DashedCircle::repaint);
  connect(this, &DashedCircle::thicknessChanged, this, &DashedCircle::repaint);
  connect(this, &DashedCircle::dashSizeChanged, this, &DashedCircle::repaint);
  connect(this, &DashedCircle::spaceSizeChanged, this, &DashedCircle::repaint);
}

void DashedCircle::paint(QPainter *painter) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(dashedPen(colour_, thickness_, dashSize_, spaceSize_));
  painter->setBrush(Qt::NoBrush);
  // Half the stroke lies outside the ellipse's line: inset by it. A zero
  // width paints one pixel.
  const double t = thickness_ > 0 ? thickness_ : 1;
  // Thickness 2 on a 20 by 20 item puts the line at 1 to 19, so the stroke fills 0 to 20.
  painter->drawEllipse(QRectF(t / 2, t / 2, width() - t, height() - t));
}

void DashedCircle::setColour(const QColor &colour) {
  if (storeChanged(colour_, colour))
    emit colourChanged();
}

void DashedCircle::setThickness(double thickness) {
  if (storeChanged(thickness_, thickness))
    emit thicknessChanged();
}

void DashedCircle::setDashSize(double size) {
  if (storeChanged(dashSize_, size))
    emit dashSizeChanged();
}

void DashedCircle::setSpaceSize(double size) {
  if (storeChanged(spaceSize_, size))
    emit spaceSizeChanged();
}

void DashedCircle::repaint() {
  update();
}
