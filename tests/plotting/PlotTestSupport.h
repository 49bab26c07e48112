#pragma once

// A plot item of a fixed size under the shared application, drawing in
// software, with a count of the unseen plot's replots.

#include "TestSupport.h"
#include "core/app/ProcessGlobals.h"
#include "plotting/CustomPlotItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <qcustomplot.h>

#include <memory>

// What the tests read of the item's inside.
struct PlotItemTestAccess {
  static const QPixmap &buffer(const CustomPlotItem &item) { return item.buffer_; }
};

class PlotItemTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    savedOpenGl_ = plotsUseOpenGl;
    plotsUseOpenGl = false;
    item = std::make_unique<CustomPlotItem>();
    item->setSize(QSizeF(1000, 400));
    QObject::connect(item->customPlot(), &QCustomPlot::afterReplot, [this] { ++replots; });
    settle();
    replots = 0;
  }

  void TearDown() override {
    item.reset();
    plotsUseOpenGl = savedOpenGl_;
  }

  // Runs what the changes queued: the replot and what follows it.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // What the item paints, on a transparent image of its size.
  QImage render() const {
    QImage image(static_cast<int>(item->width()), static_cast<int>(item->height()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->paint(&painter);
    return image;
  }

  // The colour painted at the data point (x, y).
  QColor colourAt(const QImage &image, double x, double y) const {
    const QPoint pixel(static_cast<int>(item->xDataToPixel(x)),
                       static_cast<int>(item->yDataToPixel(y)));
    return image.pixelColor(pixel);
  }

  // A line of one y value across the x range, in a colour.
  GraphHandle *flatLine(const QString &name, double y, const QColor &colour, double thickness = 6) {
    GraphHandle *line = item->getGraphLine(name);
    line->setData({0.0, 1000.0}, {y, y});
    line->setColour(colour);
    line->setThickness(thickness);
    return line;
  }

  std::unique_ptr<CustomPlotItem> item;
  int replots = 0;

private:
  bool savedOpenGl_ = true;
};
