/*
 * Draws a dashed polyline for QML through a stored list of points. Each setter emits its own
 * change signal when storeChanged reports a difference, and the constructor ties every one of
 * those signals to repaint, which asks Qt for a new paint. paint then maps each point and strokes
 * all of them as one path with the pen from dashedPen. In relative mode a point is scaled by the
 * item's size less the line thickness; otherwise it is taken as pixels.
 */
#include "DottedPath.h"

#include "DashedStroke.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Equal within a relative 1e-12, or an absolute 1e-12 where one side is 0:
// a path computed again in QML differs in the last bits only.
bool nearlyEqual(double a, double b) {
  // qFuzzyCompare is relative, so against exactly 0 it would need both sides to be 0; the absolute
  // test makes 0 and 1e-13 count as equal.
  if (a == 0 || b == 0)
    return std::abs(a - b) <= 1e-12;
  return qFuzzyCompare(a, b);
}

// Paths of different lengths always differ; equal lengths are compared point by point on both
// coordinates.
bool samePath(const QList<QPointF> &a, const QList<QPointF> &b) {
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (!nearlyEqual(a[i].x(), b[i].x()) || !nearlyEqual(a[i].y(), b[i].y()))
      return false;
  }
  return true;
}

} // namespace

DottedPath::DottedPath(QQuickItem *parent) : QQuickPaintedItem(parent) {
  connect(this, &DottedPath::colourChanged, this, &DottedPath::repaint);
  connect(this, &DottedPath::pathChanged, this, &DottedPath::repaint);
  connect(this, &DottedPath::relativeChanged, this, &DottedPath::repaint);
  connect(this, &DottedPath::thicknessChanged, this, &DottedPath::repaint);
  connect(this, &DottedPath::dashSizeChanged, this, &DottedPath::repaint);
  connect(this, &DottedPath::spaceSizeChanged, this, &DottedPath::repaint);
}

void DottedPath::paint(QPainter *painter) {
  // Returns early because path_.first() below needs a point; a single point gives a path with a
  // start and no line.
  if (path_.isEmpty())
    return;
  painter->setPen(dashedPen(colour_, thickness_, dashSize_, spaceSize_));
  painter->setBrush(Qt::NoBrush);
  QPointF scale(1, 1);
  QPointF offset(0, 0);
  // Example: width 100 and thickness 3 give inset 1 and scale 97. So x = 1 lands at 98, and the
  // pen's half width of 1.5 ends the stroke at 99.5, inside the item.
  if (relative_) {
    const QRectF bounds = boundingRect();
    // Whole pixels, so that thin lines fall on pixel edges.
    const double inset = std::trunc(thickness_ / 2);
    scale = QPointF(bounds.width() - thickness_, bounds.height() - thickness_);
    offset = QPointF(inset, inset);
  }
  const auto place = [&](const QPointF &p) {
    return QPointF(p.x() * scale.x() + offset.x(), p.y() * scale.y() + offset.y());
  };
  // One stroke, so that the dashes run on across corners.
  QPainterPath line(place(path_.first()));
  for (qsizetype i = 1; i < path_.size(); ++i)
    line.lineTo(place(path_[i]));
  painter->drawPath(line);
}

void DottedPath::setColour(const QColor &colour) {
  if (storeChanged(colour_, colour))
    emit colourChanged();
}

QVariantList DottedPath::path() const {
  QVariantList list;
  list.reserve(path_.size());
  for (const QPointF &point : path_)
    list.append(point);
  return list;
}

void DottedPath::setPath(const QVariantList &path) {
  QList<QPointF> points;
  points.reserve(path.size());
  for (const QVariant &element : path)
    points.append(element.value<QPointF>());
  // Compared before the move, since path_ is replaced next; the new points are stored even when
  // they count as equal, and only the signal is held back.
  const bool changed = !samePath(points, path_);
  path_ = std::move(points);
  if (changed)
    emit pathChanged();
}

void DottedPath::setRelative(bool relative) {
  if (storeChanged(relative_, relative))
    emit relativeChanged();
}

void DottedPath::setThickness(double thickness) {
  if (storeChanged(thickness_, thickness))
    emit thicknessChanged();
}

void DottedPath::setDashSize(double size) {
  if (storeChanged(dashSize_, size))
    emit dashSizeChanged();
}

void DottedPath::setSpaceSize(double size) {
  if (storeChanged(spaceSize_, size))
    emit spaceSizeChanged();
}

void DottedPath::repaint() {
  update();
}
