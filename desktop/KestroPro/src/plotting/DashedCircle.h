/*
 * Declares a Qt Quick item whose colour, stroke width, dash and gap are QML properties, each with
 * its own change signal; the item repaints whenever any of them changes.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// A dashed ellipse filling its item, the stroke kept inside the item.
class DashedCircle : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
  Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
  Q_PROPERTY(double dashSize READ dashSize WRITE setDashSize NOTIFY dashSizeChanged)
  Q_PROPERTY(double spaceSize READ spaceSize WRITE setSpaceSize NOTIFY spaceSizeChanged)

public:
  explicit DashedCircle(QQuickItem *parent = nullptr);

  void paint(QPainter *painter) override;

  QColor colour() const { return colour_; }
  void setColour(const QColor &colour);
  double thickness() const { return thickness_; }
  void setThickness(double thickness);
  double dashSize() const { return dashSize_; }
  void setDashSize(double size);
  double spaceSize() const { return spaceSize_; }
  void setSpaceSize(double size);

signals:
  void colourChanged();
  void thicknessChanged();
  void dashSizeChanged();
  void spaceSizeChanged();

public slots:
  void repaint();

private:
  QColor colour_{Qt::white};
  // Zero gives Qt's one-pixel cosmetic pen, which paint insets by one pixel.
  double thickness_ = 0;
  // With these defaults and thickness 2, dashes are 6 pixels on and 4 off.
  double dashSize_ = 3.0;
  double spaceSize_ = 2.0;
};
