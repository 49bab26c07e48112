#pragma once

// What the 3-D surface controller reads of a plot, as dynamic properties, and
// the two signals it connects to; axes and grid at the component's defaults.

#include <QObject>
#include <QVariant>

#include <Qt3DCore/QBuffer>

class SurfacePlotDouble : public QObject {
  Q_OBJECT
public:
  SurfacePlotDouble() {
    setGrid(250, 250);
    setAxis(xAxis, 10, 24000, true);
    setAxis(yAxis, 0, 0.25, false);
    setAxis(zAxis, -30, 10, false);
    setProperty("xAxis", QVariant::fromValue<QObject *>(&xAxis));
    setProperty("yAxis", QVariant::fromValue<QObject *>(&yAxis));
    setProperty("zAxis", QVariant::fromValue<QObject *>(&zAxis));
    setProperty("vertexBuffer", QVariant::fromValue<QObject *>(&vertexBuffer));
  }

  static void setAxis(QObject &axis, double min, double max, bool logarithmic) {
    axis.setProperty("min", min);
    axis.setProperty("max", max);
    axis.setProperty("logarithmic", logarithmic);
  }
  void setGrid(int columns, int rows) {
    setProperty("nVerticesX", columns);
    setProperty("nVerticesY", rows);
  }
  QByteArray bytes() const { return vertexBuffer.data(); }

  QObject xAxis, yAxis, zAxis;
  Qt3DCore::QBuffer vertexBuffer;

signals:
  void rebuild();
  void refresh();
};
