#pragma once

#include <QColor>
#include <QPen>

// The pen of the dashed drawing items: dash and gap in multiples of the
// width, flat ends so that dashes keep their length.
inline QPen dashedPen(const QColor &colour, double thickness, double dashSize, double spaceSize) {
  QPen pen(colour, thickness);
  pen.setDashPattern({dashSize, spaceSize});
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Stores value and tells whether it changed.
template <typename T> bool storeChanged(T &member, const T &value) {
  if (member == value)
    return false;
  member = value;
  return true;
}
