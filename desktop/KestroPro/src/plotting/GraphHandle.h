#pragma once

#include "core/records/PlotData.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <limits>

class CustomPlotItem;
class QCPGraph;

// One named curve of a plot item: what page controllers put data on and what
// QML binds styling to. Colour, thickness, pen style, visibility and name live
// in the drawn graph. A line may follow another line: it then shows the
// source cut to an x window, with interpolated ends, shifted by offsets.
class GraphHandle : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
  Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
  Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
  Q_PROPERTY(Qt::PenStyle penStyle READ penStyle WRITE setPenStyle NOTIFY penStyleChanged)
  Q_PROPERTY(double z READ z WRITE setZ NOTIFY zChanged)
  Q_PROPERTY(bool locatable READ locatable WRITE setLocatable)
  Q_PROPERTY(GraphHandle *source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(double sourceLowLimit READ sourceLowLimit WRITE setSourceLowLimit NOTIFY
                 sourceModifiersChanged)
  Q_PROPERTY(double sourceHighLimit READ sourceHighLimit WRITE setSourceHighLimit NOTIFY
                 sourceModifiersChanged)
  Q_PROPERTY(
      double sourceXOffset READ sourceXOffset WRITE setSourceXOffset NOTIFY sourceModifiersChanged)
  Q_PROPERTY(
      double sourceYOffset READ sourceYOffset WRITE setSourceYOffset NOTIFY sourceModifiersChanged)

public:
  // Made by the item only, for a graph it has added to its plot.
  GraphHandle(CustomPlotItem *item, QCPGraph *graph);
  ~GraphHandle() override;

  QString name() const;
  bool visible() const;
  QColor colour() const;
  double thickness() const;
  Qt::PenStyle penStyle() const;
  double z() const { return z_; }
  bool locatable() const { return locatable_; }
  void setLocatable(bool locatable);
  GraphHandle *source() const { return source_; }
  double sourceLowLimit() const { return sourceLowLimit_; }
  void setSourceLowLimit(double limit);
  double sourceHighLimit() const { return sourceHighLimit_; }
  void setSourceHighLimit(double limit);
  double sourceXOffset() const { return sourceXOffset_; }
  void setSourceXOffset(double offset);
  double sourceYOffset() const { return sourceYOffset_; }
  void setSourceYOffset(double offset);

  // For page controllers. The lists are of equal length, x ascending.
  void setData(const PlotData &data);
  void setData(const QList<double> &x, const QList<double> &y);
  const PlotData &data() const { return data_; }
  QCPGraph *graph() const { return graph_; }

signals:
  void colourChanged(QColor colour);
  void thicknessChanged(double thickness);
  void visibleChanged(bool visible);
  void zChanged(double z);
  void dataChanged();
  void sourceChanged();
  void sourceModifiersChanged();
  void penStyleChanged(int penStyle);

public slots:
  void setColour(QColor colour);
  void setThickness(double thickness);
  void setPenStyle(Qt::PenStyle penStyle);
  void setVisible(bool visible);
  void setZ(double z);
  void setSource(GraphHandle *source);

private slots:
  void sourceDataUpdated();

public:
  // Removes this line from its item, which deletes this handle.
  Q_INVOKABLE void erase();
  Q_INVOKABLE void clearData();
  Q_INVOKABLE double getY(double x) const;

private:
  void setModifier(double &field, double value);

  CustomPlotItem *item_;
  QCPGraph *graph_;
  double z_ = 0.0;
  PlotData data_;
  bool locatable_ = true;
  GraphHandle *source_ = nullptr;
  double sourceLowLimit_ = -std::numeric_limits<double>::infinity();
  double sourceHighLimit_ = std::numeric_limits<double>::infinity();
  double sourceXOffset_ = 0.0;
  double sourceYOffset_ = 0.0;
  // Set while the line copies its source, so that lines following each
  // other in a circle stop instead of recursing without end.
  bool followingSource_ = false;
};

// The source's points inside [low, high], with interpolated points where the
// window cuts between two points. A source wholly inside is copied whole.
PlotData cutToWindow(const PlotData &source, double low, double high);
