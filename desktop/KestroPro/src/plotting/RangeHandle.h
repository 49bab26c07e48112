#pragma once

#include "core/records/PlotData.h"

#include <QColor>
#include <QObject>
#include <QString>

class CustomPlotItem;
class QCPGraph;

// One named band of a plot item: filled between a lower and an upper curve,
// in the upper curve's brush. Ranges are never picked by the pointer.
class RangeHandle : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
  Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
  Q_PROPERTY(double z READ z WRITE setZ NOTIFY zChanged)
  Q_PROPERTY(bool locatable READ locatable WRITE setLocatable)

public:
  // Made by the item only, for two graphs it has added to its plot.
  RangeHandle(CustomPlotItem *item, QCPGraph *lower, QCPGraph *upper);
  ~RangeHandle() override = default;

  QString name() const;
  bool visible() const;
  QColor colour() const;
  double z() const { return z_; }
  bool locatable() const { return locatable_; }
  void setLocatable(bool locatable) { locatable_ = locatable; }

  // For page controllers: both boundaries at once, one replot, no signal.
  void setData(const PlotData &lower, const PlotData &upper);
  QCPGraph *lowerGraph() const { return lower_; }
  QCPGraph *upperGraph() const { return upper_; }

signals:
  void colourChanged(QColor colour);
  void visibleChanged(bool visible);
  void zChanged(double z);

public slots:
  void setColour(QColor colour);
  void setVisible(bool visible);
  void setZ(double z);

public:
  // Removes this range from its item, which deletes this handle.
  Q_INVOKABLE void erase();
  Q_INVOKABLE void clearData();
  Q_INVOKABLE double getYMin(double x) const;
  Q_INVOKABLE double getYMax(double x) const;

private:
  CustomPlotItem *item_;
  QCPGraph *lower_;
  QCPGraph *upper_;
  double z_ = 0.0;
  PlotData lowerData_;
  PlotData upperData_;
  bool locatable_ = true;
};
