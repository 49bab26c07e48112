/*
 * Wraps two plot graphs as one filled band. The constructor hides both curve pens and fills from
 * the upper graph down to the lower one, so the band's colour is the upper graph's brush and its
 * visibility is read from the lower graph. Each setter returns early on an unchanged value,
 * applies the change to both graphs where both are affected, asks the owning item for a replot and
 * then emits its signal. Copies of the boundary data are kept so getYMin and getYMax can answer
 * lookups without reading the graphs.
 */
#include "RangeHandle.h"

#include "CustomPlotItem.h"

#include <qcustomplot.h>

RangeHandle::RangeHandle(CustomPlotItem *item, QCPGraph *lower, QCPGraph *upper)
    : item_(item), lower_(lower), upper_(upper) {
  lower_->setPen(QPen(Qt::NoPen));
  upper_->setPen(QPen(Qt::NoPen));
  upper_->setBrush(QBrush(QColor(127, 255, 255)));
  // setChannelFillGraph makes the upper graph fill the area between itself and the lower graph.
  upper_->setChannelFillGraph(lower_);
}

QString RangeHandle::name() const {
  return lower_->name();
}

bool RangeHandle::visible() const {
  return lower_->visible();
}

QColor RangeHandle::colour() const {
  return upper_->brush().color();
}

void RangeHandle::setColour(QColor colour) {
  // The brush is copied and only its colour changed, so its other settings stay as they were.
  QBrush brush = upper_->brush();
  if (brush.color() == colour)
    return;
  brush.setColor(colour);
  upper_->setBrush(brush);
  item_->queueReplot();
  emit colourChanged(colour);
}

void RangeHandle::setVisible(bool visible) {
  if (lower_->visible() == visible)
    return;
  lower_->setVisible(visible);
  upper_->setVisible(visible);
  item_->queueReplot();
  emit visibleChanged(visible);
}

void RangeHandle::setZ(double z) {
  // A NaN on either side compares unequal and so counts as a change.
  if (z_ == z)
    return;
  z_ = z;
  // Both graphs move to the one layer the item picks for this z, so the two boundaries and the
  // fill stay at the same depth.
  QCPLayer *layer = item_->layerFor(z);
  lower_->setLayer(layer);
  upper_->setLayer(layer);
  item_->queueReplot();
  emit zChanged(z);
}

void RangeHandle::setData(const PlotData &lower, const PlotData &upper) {
  lowerData_ = lower;
  upperData_ = upper;
  // The true argument tells QCustomPlot the keys are already sorted, so xValues must be ascending
  // on each boundary.
  lower_->setData(lowerData_.xValues, lowerData_.yValues, true);
  upper_->setData(upperData_.xValues, upperData_.yValues, true);
  item_->queueReplot();
}

void RangeHandle::clearData() {
  lowerData_ = PlotData();
  upperData_ = PlotData();
  lower_->data()->clear();
  upper_->data()->clear();
  item_->queueReplot();
}

double RangeHandle::getYMin(double x) const {
  return lowerData_.valueAt(x);
}

double RangeHandle::getYMax(double x) const {
  return upperData_.valueAt(x);
}

void RangeHandle::erase() {
  item_->clearRange(name());
}
