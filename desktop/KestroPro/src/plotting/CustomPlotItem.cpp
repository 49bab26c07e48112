/*
 * Hosts a QCustomPlot that is never shown inside a Qt Quick item, and keeps named line and range
 * handles whose graphs live in that plot. Size and view changes update the plot's axes and
 * ViewTransform, which does the item's own pixel-to-data mapping and signals QML through
 * coordinatesChanged. Each change queues a replot, and the plot's afterReplot asks the item to
 * repaint. paint then renders the plot into a reused pixmap and draws it. layerFor makes the
 * z-ordered layers on demand. Handles are owned by the maps and leave them before their graphs
 * leave the plot.
 */
#include "CustomPlotItem.h"

#include "core/app/ProcessGlobals.h"

#include <QPainter>
#include <QQmlEngine>
#include <QStringList>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

// Log axes store the ratio end/start and base = ratio^(1/size), so pixel p maps to start × base^p.
// For 20 to 20000 over 300 pixels, base = 1000^(1/300) and 2000 maps to 300 × ln 100 / ln 1000 =
// 200.
void ViewTransform::recompute() {
  xSpan = logX ? xEnd / xStart : xEnd - xStart;
  ySpan = logY ? yEnd / yStart : yEnd - yStart;
  if (logX)
    xBase = std::pow(xSpan, 1.0 / static_cast<double>(width));
  if (logY)
    yBase = std::pow(ySpan, 1.0 / static_cast<double>(height));
  // Needs item set, which the item's constructor does first.
  emit item->coordinatesChanged();
}

double ViewTransform::xDataToPixel(double x) const {
  if (logX)
    return std::log(x / xStart) / std::log(xBase);
  return (x - xStart) * width / xSpan;
}

double ViewTransform::xPixelToData(double pixel) const {
  if (logX)
    return std::pow(xBase, pixel) * xStart;
  return pixel / width * xSpan + xStart;
}

double ViewTransform::yDataToPixel(double y) const {
  if (logY)
    return height - std::log(y / yStart) / std::log(yBase);
  // Pixel rows grow downwards, so values are flipped against height: 200 pixels showing -40 to 10
  // put 0 at 200 - 40 × 200 / 50 = 40.
  return height - (y - yStart) * height / ySpan;
}

double ViewTransform::yPixelToData(double pixel) const {
  if (logY)
    return std::pow(yBase, height - pixel) * yStart;
  return (height - pixel) / height * ySpan + yStart;
}

CustomPlotItem::CustomPlotItem(QQuickItem *parent)
    : QQuickPaintedItem(parent), plot_(new QCustomPlot) {
  // Set before anything can call recompute, which signals through this pointer.
  transform_.item = this;
  // Makes the handle pointer types known to the meta-type system, so they can pass through
  // lineAdded, rangeAdded and QML.
  qRegisterMetaType<GraphHandle *>();
  qRegisterMetaType<RangeHandle *>();
  setFlag(ItemHasContents, true);

  // Only asked for: a build of the plot without OpenGL keeps drawing in software.
  if (plotsUseOpenGl)
    plot_->setOpenGl(true, 16);
  plot_->setBackground(Qt::NoBrush);
  plot_->xAxis->setVisible(false);
  plot_->yAxis->setVisible(false);
  // With no axes and no margins, the data area covers the whole plot, as ViewTransform assumes.
  plot_->axisRect()->setAutoMargins(QCP::msNone);
  plot_->axisRect()->setMargins(QMargins(0, 0, 0, 0));
  // One buffer pixel per item pixel, matching buffer_, which is made at the item's size.
  plot_->setBufferDevicePixelRatio(1.0);
  // The legend is never shown; its entries would only cost time per line.
  plot_->setAutoAddPlottableToLegend(false);

  connect(this, &QQuickItem::widthChanged, this, &CustomPlotItem::updateCustomPlotSize);
  connect(this, &QQuickItem::heightChanged, this, &CustomPlotItem::updateCustomPlotSize);
  // Every finished replot, queued or not, schedules a paint of the item.
  connect(plot_, &QCustomPlot::afterReplot, this, &CustomPlotItem::onCustomReplot);
}

CustomPlotItem::~CustomPlotItem() {
  // The handles go first, while the plot holding their graphs still exists; deleting the plot then
  // frees its graphs and layers.
  layers_.clear();
  ranges_.clear();
  lines_.clear();
  buffer_ = QPixmap();
  delete plot_;
}

bool CustomPlotItem::logarithmicX() const {
  return plot_->xAxis->scaleType() == QCPAxis::stLogarithmic;
}

bool CustomPlotItem::logarithmicY() const {
  return plot_->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

void CustomPlotItem::setLogarithmicX(bool logarithmicX) {
  // The axis scale type holds this state; the transform is kept in step with it.
  if (logarithmicX == this->logarithmicX())
    return;
  plot_->xAxis->setScaleType(logarithmicX ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  transform_.logX = logarithmicX;
  transform_.recompute();
  emit logarithmicXChanged();
}

void CustomPlotItem::setLogarithmicY(bool logarithmicY) {
  if (logarithmicY == this->logarithmicY())
    return;
  plot_->yAxis->setScaleType(logarithmicY ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  transform_.logY = logarithmicY;
  transform_.recompute();
  emit logarithmicYChanged();
}

void CustomPlotItem::onCustomReplot() {
  update();
}

void CustomPlotItem::updateCustomPlotSize() {
  // Fractional sizes are truncated to whole pixels.
  const int width = static_cast<int>(this->width());
  const int height = static_cast<int>(this->height());
  transform_.width = width;
  transform_.height = height;
  transform_.recompute();
  // The plot keeps at least one pixel: its painters refuse an empty buffer
  // and would complain on every replot. Nothing is painted at that size.
  const QRect area(0, 0, std::max(width, 1), std::max(height, 1));
  plot_->setGeometry(area);
  // A widget never shown gets no resize events, so its viewport follows here.
  plot_->setViewport(area);
  // Width and height report one resize each; the pixmap is made once.
  if (buffer_.width() != width || buffer_.height() != height)
    buffer_ = QPixmap(width, height);
  // Queued, so the width and height changes of one resize lead to one replot.
  queueReplot();
}

void CustomPlotItem::queueReplot() {
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

QCPLayer *CustomPlotItem::layerFor(double z) {
  // Layers are named by z printed to six significant digits, so values that print alike, such as 1
  // and 1.0000001, share one layer.
  const QString name = QString::number(z, 'g', 6);
  if (QCPLayer *existing = plot_->layer(name))
    return existing;
  // Above everything when z is the largest so far (a NaN z counts as such),
  // else directly below the layer of the smallest z not below it.
  if (layers_.empty() || !(z <= layers_.rbegin()->first))
    plot_->addLayer(name, plot_->layer(plot_->layerCount() - 1), QCustomPlot::limAbove);
  else
    plot_->addLayer(name, layers_.lower_bound(z)->second, QCustomPlot::limBelow);
  QCPLayer *layer = plot_->layer(name);
  // A NaN key would break the map's order; its layer is found by name.
  if (!std::isnan(z))
    layers_[z] = layer;
  return layer;
}

GraphHandle *CustomPlotItem::getGraphLine(const QString &name) {
  // operator[] makes an empty entry on first use, and it is filled below before anything else sees
  // it.
  std::unique_ptr<GraphHandle> &entry = lines_[name];
  if (!entry) {
    QCPGraph *graph = plot_->addGraph(plot_->xAxis, plot_->yAxis);
    graph->setName(name);
    // New lines start on the layer for z 0.
    graph->setLayer(layerFor(0.0));
    entry = std::make_unique<GraphHandle>(this, graph);
    // lines_ owns the handle; C++ ownership stops QML's garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(entry.get(), QQmlEngine::CppOwnership);
    // Emitted once the entry is stored, so a handler asking for the same name gets this handle
    // back.
    emit lineAdded(entry.get());
  }
  return entry.get();
}

RangeHandle *CustomPlotItem::getRange(const QString &name) {
  std::unique_ptr<RangeHandle> &entry = ranges_[name];
  if (!entry) {
    QCPGraph *lower = plot_->addGraph(plot_->xAxis, plot_->yAxis);
    QCPGraph *upper = plot_->addGraph(plot_->xAxis, plot_->yAxis);
    QCPLayer *layer = layerFor(0.0);
    // Both graphs of a band share its name and its layer.
    for (QCPGraph *graph : {lower, upper}) {
      graph->setName(name);
      graph->setLayer(layer);
    }
    entry = std::make_unique<RangeHandle>(this, lower, upper);
    QQmlEngine::setObjectOwnership(entry.get(), QQmlEngine::CppOwnership);
    emit rangeAdded(entry.get());
  }
  return entry.get();
}

void CustomPlotItem::removeGraphs(const GraphHandle &line) {
  plot_->removeGraph(line.graph());
}

void CustomPlotItem::removeGraphs(const RangeHandle &range) {
  // The upper graph fills towards the lower one: it goes first.
  plot_->removeGraph(range.upperGraph());
  plot_->removeGraph(range.lowerGraph());
}

template <typename Handle>
void CustomPlotItem::removeNamed(Handles<Handle> &handles, const QString &name) {
  const auto found = handles.find(name);
  if (found == handles.end())
    return;
  // Out of the map before it is deleted, so that nothing reached from its
  // destruction finds it there.
  const std::unique_ptr<Handle> handle = std::move(found->second);
  handles.erase(found);
  // removeGraph deletes each graph from the plot; the handle itself is freed when handle goes out
  // of scope.
  removeGraphs(*handle);
  queueReplot();
}

template <typename Handle> void CustomPlotItem::removeAll(Handles<Handle> &handles) {
  // Moving the map out empties the member before any handle is touched. clear makes sure of it,
  // since a moved-from map need not be empty.
  Handles<Handle> removed = std::move(handles);
  handles.clear();
  for (const auto &[name, handle] : removed)
    removeGraphs(*handle);
  // The handles are freed here, after all their graphs have gone.
  removed.clear();
  queueReplot();
}

template <typename Handle>
void CustomPlotItem::emptyNamed(Handles<Handle> &handles, const QString &name) {
  const auto found = handles.find(name);
  if (found == handles.end())
    return;
  // Only the data goes; the handle and its graphs stay for reuse.
  found->second->clearData();
  queueReplot();
}

template <typename Handle> void CustomPlotItem::emptyAll(Handles<Handle> &handles) {
  for (const auto &[name, handle] : handles)
    handle->clearData();
  queueReplot();
}

QStringList CustomPlotItem::lineNames() const {
  QStringList names;
  for (const auto &entry : lines_)
    names.append(entry.first);
  return names;
}

void CustomPlotItem::setLineData(const QString &name, const PlotData &data) {
  getGraphLine(name)->setData(data);
}

void CustomPlotItem::setRangeData(const QString &name, const PlotData &lower,
                                  const PlotData &upper) {
  getRange(name)->setData(lower, upper);
}

void CustomPlotItem::clearLine(const QString &name) {
  removeNamed(lines_, name);
}

void CustomPlotItem::clearLines() {
  removeAll(lines_);
}

void CustomPlotItem::clearLineData(const QString &name) {
  emptyNamed(lines_, name);
}

void CustomPlotItem::clearAllLineData() {
  emptyAll(lines_);
}

void CustomPlotItem::clearRange(const QString &name) {
  removeNamed(ranges_, name);
}

void CustomPlotItem::clearRanges() {
  removeAll(ranges_);
}

void CustomPlotItem::clearRangeData(const QString &name) {
  emptyNamed(ranges_, name);
}

void CustomPlotItem::clearAllRangeData() {
  emptyAll(ranges_);
}

void CustomPlotItem::clear() {
  clearLines();
  clearRanges();
}

void CustomPlotItem::clearAllData() {
  clearAllLineData();
  clearAllRangeData();
}

void CustomPlotItem::setView(double xStart, double xEnd, double yStart, double yEnd) {
  plot_->xAxis->setRange(xStart, xEnd);
  plot_->yAxis->setRange(yStart, yEnd);
  transform_.xStart = xStart;
  transform_.xEnd = xEnd;
  transform_.yStart = yStart;
  transform_.yEnd = yEnd;
  transform_.recompute();
  queueReplot();
}

GraphHandle *CustomPlotItem::nearestLine(double xPixel, double yPixel, double margin) {
  double best = margin * margin;
  double bestZ = std::numeric_limits<double>::infinity();
  GraphHandle *result = nullptr;
  const double xData = xPixelToData(xPixel);
  for (const auto &[name, line] : lines_) {
    const PlotData &data = line->data();
    if (!line->visible() || !line->locatable() || data.xValues.isEmpty())
      continue;
    double first = data.xValues.first();
    double last = data.xValues.last();
    // With a source set, only the part within its limits counts.
    if (line->source() != nullptr) {
      first = std::max(first, line->sourceLowLimit());
      last = std::min(last, line->sourceHighLimit());
    }
    // Beside the line, the distance to its end point; over it, the vertical one.
    const auto toEnd = [&](double end) {
      const double dx = xPixel - xDataToPixel(end);
      const double dy = yPixel - yDataToPixel(data.valueAt(end));
      return dx * dx + dy * dy;
    };
    double distance;
    if (xData < first) {
      distance = toEnd(first);
    } else if (xData > last) {
      distance = toEnd(last);
    } else {
      const double dy = yPixel - yDataToPixel(data.valueAt(xData));
      distance = dy * dy;
    }
    // An equal distance goes to the higher z, and among equal z to the line later in name order.
    // bestZ starts at infinity, so the first hit needs a strictly smaller distance.
    if (distance < best || (distance == best && line->z() >= bestZ)) {
      result = line.get();
      best = distance;
      bestZ = line->z();
    }
  }
  return result;
}

double CustomPlotItem::xPixelToData(double pixel) const {
  return transform_.xPixelToData(pixel);
}

double CustomPlotItem::yPixelToData(double pixel) const {
  return transform_.yPixelToData(pixel);
}

double CustomPlotItem::xDataToPixel(double data) const {
  return transform_.xDataToPixel(data);
}

double CustomPlotItem::yDataToPixel(double data) const {
  return transform_.yDataToPixel(data);
}

QList<GraphHandle *> CustomPlotItem::linesContaining(const QString &text) const {
  QList<GraphHandle *> found;
  for (const auto &[name, line] : lines_) {
    if (name.contains(text, Qt::CaseSensitive))
      found.append(line.get());
  }
  return found;
}

int CustomPlotItem::eraseLines(const QList<GraphHandle *> &handles) {
  // Names first: a handle listed twice is gone after its first removal.
  QStringList names;
  for (const GraphHandle *line : handles) {
    if (line != nullptr)
      names.append(line->name());
  }
  for (const QString &name : names)
    clearLine(name);
  // Counts every non-null handle given, duplicates included.
  return static_cast<int>(names.size());
}

void CustomPlotItem::paint(QPainter *painter) {
  // A zero-sized item has no pixmap to draw into.
  if (buffer_.isNull())
    return;
  // The plot has no background brush, so the last frame's pixels must be cleared from the reused
  // pixmap.
  buffer_.fill(Qt::transparent);
  {
    // The scope ends the plot's painter before the pixmap is drawn from.
    QCPPainter plotPainter(&buffer_);
    plot_->toPainter(&plotPainter);
  }
  painter->drawPixmap(0, 0, buffer_);
}
