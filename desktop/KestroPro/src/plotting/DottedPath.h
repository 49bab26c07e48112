/*
 * Declares the QML item whose code is in DottedPath.cpp: six properties, each with its own change
 * signal, and repaint as the slot that every one of those signals is connected to.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>

// A dashed polyline through the points of path, given as fractions of the
// item's size (relative) or in pixels.
class DottedPath : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
  Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
  Q_PROPERTY(bool relative READ relative WRITE setRelative NOTIFY relativeChanged)
  Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
  Q_PROPERTY(double dashSize READ dashSize WRITE setDashSize NOTIFY dashSizeChanged)
  Q_PROPERTY(double spaceSize READ spaceSize WRITE setSpaceSize NOTIFY spaceSizeChanged)

public:
  explicit DottedPath(QQuickItem *parent = nullptr);

  void paint(QPainter *painter) override;

  QColor colour() const { return colour_; }
  void setColour(const QColor &colour);
  // Hands out each point as a QPointF inside a QVariant, the form QML lists take.
  QVariantList path() const;
  // Elements that are no point become (0, 0).
  void setPath(const QVariantList &path);
  bool relative() const { return relative_; }
  void setRelative(bool relative);
  double thickness() const { return thickness_; }
  void setThickness(double thickness);
  double dashSize() const { return dashSize_; }
  void setDashSize(double size);
  double spaceSize() const { return spaceSize_; }
  void setSpaceSize(double size);

signals:
  void colourChanged();
  void pathChanged();
  void relativeChanged();
  void thicknessChanged();
  void dashSizeChanged();
  void spaceSizeChanged();

public slots:
  void repaint();

private:
  QColor colour_{Qt::white};
  QList<QPointF> path_;
  // True: points are fractions, 0 to 1 on each axis, of the item's size less the thickness.
  bool relative_ = true;
  // With 0 the relative mapping uses the full size and no inset.
  double thickness_ = 0;
  // Passed with spaceSize_ to dashedPen on each paint.
  double dashSize_ = 1.0;
  double spaceSize_ = 1.0;
};
