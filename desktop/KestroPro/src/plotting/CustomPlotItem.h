#pragma once

#include "GraphHandle.h"
#include "PlotLines.h"
#include "RangeHandle.h"

#include <QList>
#include <QPixmap>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class CustomPlotItem;
class QCPLayer;
class QCustomPlot;

// The item's own mapping between pixels and data values. Pixels run from the
// left and from the top; the logarithmic axes use natural logarithms.
struct ViewTransform {
  CustomPlotItem *item = nullptr;
  int width = 0;
  int height = 0;
  bool logX = false;
  bool logY = false;
  double xStart = 0.0;
  double xEnd = 1.0;
  double yStart = 0.0;
  double yEnd = 1.0;
  double xSpan = 1.0;
  double ySpan = 1.0;
  double xBase = 1.0;
  double yBase = 1.0;

  // Spans and per-pixel factors from the window and size; tells the item.
  void recompute();

  double xDataToPixel(double x) const;
  double xPixelToData(double pixel) const;
  double yDataToPixel(double y) const;
  double yPixelToData(double pixel) const;
};

// The QML item every curve plot draws on. Curves and bands are addressed by
// name; an unseen plot of the item's size renders them into a pixmap that is
// drawn into the scene. Grid, labels and background are drawn in QML.
class CustomPlotItem : public QQuickPaintedItem, public PlotLines {
  Q_OBJECT
  Q_INTERFACES(PlotLines)
  Q_PROPERTY(bool logarithmicX READ logarithmicX WRITE setLogarithmicX NOTIFY logarithmicXChanged)
  Q_PROPERTY(bool logarithmicY READ logarithmicY WRITE setLogarithmicY NOTIFY logarithmicYChanged)
  Q_PROPERTY(bool notifyCoordChange READ notifyCoordChange NOTIFY coordinatesChanged)

public:
  explicit CustomPlotItem(QQuickItem *parent = nullptr);
  ~CustomPlotItem() override;

  bool logarithmicX() const;
  bool logarithmicY() const;
  // Always true: bindings that read it follow every change of the mapping.
  bool notifyCoordChange() const { return true; }

  void paint(QPainter *painter) override;

  // For page controllers: the lines whose name contains the text, in name
  // order, and the removal of such a family; returns the number removed.
  QList<GraphHandle *> linesContaining(const QString &text) const;
  int eraseLines(const QList<GraphHandle *> &handles);

  // The unseen plot, for tests and measurements.
  const QCustomPlot *customPlot() const { return plot_; }

signals:
  void logarithmicXChanged();
  void logarithmicYChanged();
  void coordinatesChanged();
  void lineAdded(GraphHandle *line);
  void rangeAdded(RangeHandle *range);

public slots:
  void setLogarithmicX(bool logarithmicX);
  void setLogarithmicY(bool logarithmicY);

private slots:
  void onCustomReplot();
  void updateCustomPlotSize();

public:
  Q_INVOKABLE GraphHandle *getGraphLine(const QString &name);
  Q_INVOKABLE RangeHandle *getRange(const QString &name);
  Q_INVOKABLE void clearLine(const QString &name) override;
  QStringList lineNames() const override;
  void setLineData(const QString &name, const PlotData &data) override;
  void setRangeData(const QString &name, const PlotData &lower, const PlotData &upper) override;
  Q_INVOKABLE void clearLines() override;
  Q_INVOKABLE void clearLineData(const QString &name);
  Q_INVOKABLE void clearAllLineData();
  Q_INVOKABLE void clearRange(const QString &name) override;
  Q_INVOKABLE void clearRanges();
  Q_INVOKABLE void clearRangeData(const QString &name) override;
  Q_INVOKABLE void clearAllRangeData();
  Q_INVOKABLE void clear();
  Q_INVOKABLE void clearAllData();
  Q_INVOKABLE void setView(double xStart, double xEnd, double yStart, double yEnd);
  Q_INVOKABLE GraphHandle *nearestLine(double xPixel, double yPixel, double margin);
  Q_INVOKABLE double xPixelToData(double pixel) const;
  Q_INVOKABLE double yPixelToData(double pixel) const;
  Q_INVOKABLE double xDataToPixel(double data) const;
  Q_INVOKABLE double yDataToPixel(double data) const;

private:
  friend class GraphHandle;
  friend class RangeHandle;
  friend struct ViewTransform;
  friend struct PlotItemTestAccess;

  // The plot layer curves of this z value are drawn on; made on first use.
  QCPLayer *layerFor(double z);
  void queueReplot();
  void removeGraphs(const GraphHandle &line);
  void removeGraphs(const RangeHandle &range);

  // Lines and ranges by name, removed or emptied alike.
  template <typename Handle> using Handles = std::map<QString, std::unique_ptr<Handle>>;
  template <typename Handle> void removeNamed(Handles<Handle> &handles, const QString &name);
  template <typename Handle> void removeAll(Handles<Handle> &handles);
  template <typename Handle> void emptyNamed(Handles<Handle> &handles, const QString &name);
  template <typename Handle> void emptyAll(Handles<Handle> &handles);

  QCustomPlot *plot_;
  QPixmap buffer_;
  Handles<GraphHandle> lines_;
  Handles<RangeHandle> ranges_;
  std::map<double, QCPLayer *> layers_;
  ViewTransform transform_;
};
