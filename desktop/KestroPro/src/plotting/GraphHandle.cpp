/*
 * Wraps one QCPGraph of a CustomPlotItem as a QObject that QML and page controllers can drive.
 * Style setters change the graph's pen or visibility directly. Only when the value differs do they
 * ask the item to replot and emit their signal. Data is kept as a PlotData copy, pushed into the
 * graph and announced with dataChanged. A line with a source reruns sourceDataUpdated on the
 * source's dataChanged and on its own sourceChanged and sourceModifiersChanged; that method cuts
 * the source's data to the x window, applies the offsets and sets the result through setData.
 */
#include "GraphHandle.h"

#include "CustomPlotItem.h"

#include <qcustomplot.h>

#include <cmath>

GraphHandle::GraphHandle(CustomPlotItem *item, QCPGraph *graph) : item_(item), graph_(graph) {
  QPen pen = graph_->pen();
  // A flat cap ends the stroke exactly at the first and last point instead of half a pen width
  // beyond them.
  pen.setCapStyle(Qt::FlatCap);
  graph_->setPen(pen);
  // Every point is drawn: thin peaks must not vanish between samples.
  graph_->setAdaptiveSampling(false);
  // Setting a source, or changing a window limit or offset, recomputes this line's points at once.
  connect(this, &GraphHandle::sourceChanged, this, &GraphHandle::sourceDataUpdated);
  connect(this, &GraphHandle::sourceModifiersChanged, this, &GraphHandle::sourceDataUpdated);
}

// A line that follows itself must not hear its own end once only its QObject part is left.
GraphHandle::~GraphHandle() {
  if (source_ != nullptr)
    disconnect(source_, nullptr, this, nullptr);
}

QString GraphHandle::name() const {
  return graph_->name();
}

bool GraphHandle::visible() const {
  return graph_->visible();
}

QColor GraphHandle::colour() const {
  return graph_->pen().color();
}

double GraphHandle::thickness() const {
  return graph_->pen().widthF();
}

Qt::PenStyle GraphHandle::penStyle() const {
  return graph_->pen().style();
}

void GraphHandle::setColour(QColor colour) {
  QPen pen = graph_->pen();
  if (pen.color() == colour)
    return;
  pen.setColor(colour);
  graph_->setPen(pen);
  item_->queueReplot();
  emit colourChanged(colour);
}

void GraphHandle::setThickness(double thickness) {
  QPen pen = graph_->pen();
  // A NaN on either side compares unequal and so counts as a change.
  if (pen.widthF() == thickness)
    return;
  pen.setWidthF(thickness);
  graph_->setPen(pen);
  item_->queueReplot();
  emit thicknessChanged(thickness);
}

void GraphHandle::setPenStyle(Qt::PenStyle penStyle) {
  QPen pen = graph_->pen();
  if (pen.style() == penStyle)
    return;
  pen.setStyle(penStyle);
  graph_->setPen(pen);
  item_->queueReplot();
  emit penStyleChanged(static_cast<int>(penStyle));
}

void GraphHandle::setVisible(bool visible) {
  if (graph_->visible() == visible)
    return;
  graph_->setVisible(visible);
  item_->queueReplot();
  emit visibleChanged(visible);
}

// The graph moves to whichever layer the item gives for this z before the replot.
void GraphHandle::setZ(double z) {
  if (z_ == z)
    return;
  z_ = z;
  graph_->setLayer(item_->layerFor(z));
  item_->queueReplot();
  emit zChanged(z);
}

void GraphHandle::setLocatable(bool locatable) {
  locatable_ = locatable;
}

// All four window and offset setters go through here, so they share the one sourceModifiersChanged
// signal.
void GraphHandle::setModifier(double &field, double value) {
  if (field == value)
    return;
  field = value;
  emit sourceModifiersChanged();
}

void GraphHandle::setSourceLowLimit(double limit) {
  setModifier(sourceLowLimit_, limit);
}

void GraphHandle::setSourceHighLimit(double limit) {
  setModifier(sourceHighLimit_, limit);
}

void GraphHandle::setSourceXOffset(double offset) {
  setModifier(sourceXOffset_, offset);
}

void GraphHandle::setSourceYOffset(double offset) {
  setModifier(sourceYOffset_, offset);
}

// The disconnect also drops the destroyed handler, whose context object is this.
void GraphHandle::setSource(GraphHandle *source) {
  if (source == source_)
    return;
  if (source_ != nullptr)
    disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_ != nullptr) {
    connect(source_, &GraphHandle::dataChanged, this, &GraphHandle::sourceDataUpdated);
    // A deleted source leaves the line showing its last points.
    connect(source_, &QObject::destroyed, this, [this] { source_ = nullptr; });
  }
  // Triggers an immediate copy of the new source; with no source, sourceDataUpdated returns at
  // once and the current points stay.
  emit sourceChanged();
}

void GraphHandle::setData(const PlotData &data) {
  data_ = data;
  // The third argument tells QCustomPlot the keys are already sorted, so it relies on x being
  // ascending.
  graph_->setData(data_.xValues, data_.yValues, true);
  item_->queueReplot();
  emit dataChanged();
}

void GraphHandle::setData(const QList<double> &x, const QList<double> &y) {
  setData(PlotData(x, y));
}

void GraphHandle::clearData() {
  data_ = PlotData();
  graph_->data()->clear();
  item_->queueReplot();
  emit dataChanged();
}

double GraphHandle::getY(double x) const {
  return data_.valueAt(x);
}

void GraphHandle::erase() {
  item_->clearLine(name());
}

namespace {

// Shifts every value: added on a linear axis, multiplied on a logarithmic
// one, where only a positive factor other than 1 means anything.
void applyOffset(QList<double> &values, double offset, bool logarithmic) {
  // Example: on a logarithmic axis an offset of 2 doubles every value, while 1, 0 or a negative
  // offset leaves them alone; on a linear axis 2 is added.
  if (logarithmic) {
    if (offset > 0 && offset != 1) {
      for (double &value : values)
        value *= offset;
    }
  } else if (offset != 0) {
    for (double &value : values)
      value += offset;
  }
}

} // namespace

PlotData cutToWindow(const PlotData &source, double low, double high) {
  const QList<double> &x = source.xValues;
  const QList<double> &y = source.yValues;
  // Lists of unequal length are read only as far as both go.
  const qsizetype n = std::min(x.size(), y.size());
  if (n == 0 || (x[0] >= low && x[n - 1] <= high))
    return source;

  // Binary search keeping x[lo] < low <= x[hi] until the two are adjacent; first ends as the
  // lowest index at or above low.
  qsizetype first = 0;
  if (!(low <= x[0])) {
    qsizetype lo = 0;
    qsizetype hi = n - 1;
    while (hi - lo > 1) {
      const qsizetype mid = (lo + hi) / 2;
      if (low <= x[mid])
        hi = mid;
      else
        lo = mid;
    }
    first = hi;
  }
  // The mirror search keeps x[lo] <= high < x[hi], so last is the highest index at or below high.
  qsizetype last = n - 1;
  if (!(high >= x[n - 1])) {
    qsizetype lo = 0;
    qsizetype hi = n - 1;
    while (hi - lo > 1) {
      const qsizetype mid = (lo + hi) / 2;
      if (high < x[mid])
        hi = mid;
      else
        lo = mid;
    }
    last = lo;
  }
  // Example: x {0, 10, 20}, y {0, 100, 200} and window [5, 15] give first = last = 1. Both ends
  // are added, giving x {5, 10, 15} and y {50, 100, 150}.
  const bool withStart = first >= 1 && x[first] > low;
  const bool withEnd = last + 1 < n && high > x[last];

  PlotData out;
  if (withStart) {
    out.xValues.append(low);
    out.yValues.append(y[first - 1] + (low - x[first - 1]) / (x[first] - x[first - 1]) *
                                          (y[first] - y[first - 1]));
  }
  for (qsizetype i = first; i <= last; ++i) {
    out.xValues.append(x[i]);
    out.yValues.append(y[i]);
  }
  if (withEnd) {
    out.xValues.append(high);
    out.yValues.append(y[last] +
                       (high - x[last]) / (x[last + 1] - x[last]) * (y[last + 1] - y[last]));
  }
  return out;
}

void GraphHandle::sourceDataUpdated() {
  if (source_ == nullptr || followingSource_)
    return;
  followingSource_ = true;
  const PlotData &sourceData = source_->data();
  if (sourceData.xValues.isEmpty()) {
    // Nothing to cut or shift.
    setData(sourceData);
  } else {
    PlotData out = cutToWindow(sourceData, sourceLowLimit_, sourceHighLimit_);
    applyOffset(out.xValues, sourceXOffset_, item_->logarithmicX());
    applyOffset(out.yValues, sourceYOffset_, item_->logarithmicY());
    // setData emits dataChanged, which reaches any line following this one; in a loop, the line
    // already inside this call sees followingSource_ set and stops.
    setData(out);
  }
  followingSource_ = false;
}
