/*
 * Tests CustomPlotItem, the Quick item that draws a hidden QCustomPlot, together with its
 * GraphHandle lines and RangeHandle bands. The first test fixes the meta-object interface QML
 * sees. The fixture tests then drive the item the way QML would: they set views, sizes and log
 * flags, make and clear curves by name, and change z. They check the pixel and data mappings, the
 * notifying signals, the layer stacking, the single deferred replot after settle(), the rendered
 * pixels, the pixmap reuse and nearestLine hit testing. Rendered checks always call settle()
 * first, so pending changes reach the plot before render() or colourAt reads it.
 */
#include "PlotTestSupport.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The class's own properties and methods, in meta-object order.
QStringList ownProperties(const QMetaObject &meta) {
  // Starting at propertyOffset skips inherited properties. Only the class's own are listed, in
  // declaration order.
  QStringList names;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    names.append(QString::fromLatin1(meta.property(i).name()));
  return names;
}

// Starting at methodOffset likewise lists only the class's own signals, slots and invokables.
QStringList ownMethods(const QMetaObject &meta) {
  QStringList signatures;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    // Indexed by QMetaMethod::MethodType, whose values run Method, Signal, Slot, Constructor from
    // 0. Private access gets a prefix so private slots stay distinguishable.
    static const char *const kinds[] = {"method", "signal", "slot", "constructor"};
    const char *access = method.access() == QMetaMethod::Private ? "private " : "";
    signatures.append(QStringLiteral("%1%2 %3").arg(QLatin1String(access),
                                                    QLatin1String(kinds[method.methodType()]),
                                                    QString::fromLatin1(method.methodSignature())));
  }
  return signatures;
}

} // namespace

// The exact lists and their order are asserted, so renaming, reordering, adding or removing any
// QML-visible member fails here.
TEST(PlotInterface, ItemAndHandlesExposeTheirMembersInOrder) {
  EXPECT_EQ(ownProperties(CustomPlotItem::staticMetaObject),
            QStringList({"logarithmicX", "logarithmicY", "notifyCoordChange"}));
  EXPECT_EQ(ownMethods(CustomPlotItem::staticMetaObject),
            QStringList({"signal logarithmicXChanged()",
                         "signal logarithmicYChanged()",
                         "signal coordinatesChanged()",
                         "signal lineAdded(GraphHandle*)",
                         "signal rangeAdded(RangeHandle*)",
                         "slot setLogarithmicX(bool)",
                         "slot setLogarithmicY(bool)",
                         "private slot onCustomReplot()",
                         "private slot updateCustomPlotSize()",
                         "method getGraphLine(QString)",
                         "method getRange(QString)",
                         "method clearLine(QString)",
                         "method clearLines()",
                         "method clearLineData(QString)",
                         "method clearAllLineData()",
                         "method clearRange(QString)",
                         "method clearRanges()",
                         "method clearRangeData(QString)",
                         "method clearAllRangeData()",
                         "method clear()",
                         "method clearAllData()",
                         "method setView(double,double,double,double)",
                         "method nearestLine(double,double,double)",
                         "method xPixelToData(double)",
                         "method yPixelToData(double)",
                         "method xDataToPixel(double)",
                         "method yDataToPixel(double)"}));

  EXPECT_EQ(
      ownProperties(GraphHandle::staticMetaObject),
      QStringList({"name", "visible", "colour", "thickness", "penStyle", "z", "locatable", "source",
                   "sourceLowLimit", "sourceHighLimit", "sourceXOffset", "sourceYOffset"}));
  EXPECT_EQ(
      ownMethods(GraphHandle::staticMetaObject),
      QStringList({"signal colourChanged(QColor)", "signal thicknessChanged(double)",
                   "signal visibleChanged(bool)", "signal zChanged(double)", "signal dataChanged()",
                   "signal sourceChanged()", "signal sourceModifiersChanged()",
                   "signal penStyleChanged(int)", "slot setColour(QColor)",
                   "slot setThickness(double)", "slot setPenStyle(Qt::PenStyle)",
                   "slot setVisible(bool)", "slot setZ(double)", "slot setSource(GraphHandle*)",
                   "private slot sourceDataUpdated()", "method erase()", "method clearData()",
                   "method getY(double)"}));

  EXPECT_EQ(ownProperties(RangeHandle::staticMetaObject),
            QStringList({"name", "visible", "colour", "z", "locatable"}));
  EXPECT_EQ(
      ownMethods(RangeHandle::staticMetaObject),
      QStringList({"signal colourChanged(QColor)", "signal visibleChanged(bool)",
                   "signal zChanged(double)", "slot setColour(QColor)", "slot setVisible(bool)",
                   "slot setZ(double)", "method erase()", "method clearData()",
                   "method getYMin(double)", "method getYMax(double)"}));

  // Only the modifiers notify; name is constant and locatable silent.
  const QMetaObject &graph = GraphHandle::staticMetaObject;
  EXPECT_TRUE(graph.property(graph.indexOfProperty("name")).isConstant());
  EXPECT_FALSE(graph.property(graph.indexOfProperty("locatable")).hasNotifySignal());
  EXPECT_EQ(graph.property(graph.indexOfProperty("sourceXOffset")).notifySignal().name(),
            "sourceModifiersChanged");
}

// The QCustomPlot is never shown and has no parent: it has no axes, margins, automatic margins or
// OpenGL, and a pixel ratio of 1. The item sets ItemHasContents because it paints the plot itself.
// The 1000 x 400 geometry is the size the later pixel checks assume.
TEST_F(PlotItemTest, HiddenPlotWithoutMarginsOrBackground) {
  const QCustomPlot *plot = item->customPlot();
  EXPECT_FALSE(plot->isVisible());
  EXPECT_EQ(plot->parent(), nullptr);
  EXPECT_FALSE(plot->xAxis->visible());
  EXPECT_FALSE(plot->yAxis->visible());
  EXPECT_EQ(plot->axisRect()->autoMargins(), QCP::msNone);
  EXPECT_EQ(plot->axisRect()->margins(), QMargins(0, 0, 0, 0));
  EXPECT_EQ(plot->bufferDevicePixelRatio(), 1.0);
  EXPECT_FALSE(plot->openGl());
  EXPECT_TRUE(item->flags().testFlag(QQuickItem::ItemHasContents));
  EXPECT_EQ(plot->geometry(), QRect(0, 0, 1000, 400));
}

TEST_F(PlotItemTest, MappingsLinearAndLogarithmic) {
  struct Case {
    const char *what;
    bool logX, logY;
    double xStart, xEnd, yStart, yEnd;
    QSizeF size;
    double (CustomPlotItem::*mapping)(double) const;
    double in, out;
  };
  // Worked values follow. On log x from 20 to 20000 across 1000 px, 200 is one decade of three,
  // giving 1000/3, and pixel 500 maps to 20·1000^0.5 ≈ 632.4555. On linear y from -30 to 10 across
  // 400 px, 0 lies 10 of 40 below the top, giving 100, and pixel 400 is the bottom, -30. On linear
  // x from -1 to 1 across 500 px, 0.5 maps to 375 and 125 maps back to -0.5. On log y from 1 to
  // 1000 across 300 px, 10 sits one third up, giving 200, and pixel 0 is 1000.
  const Case cases[] = {
      {"log x data to pixel",
       true,
       false,
       20,
       20000,
       -30,
       10,
       {1000, 400},
       &CustomPlotItem::xDataToPixel,
       200,
       1000.0 / 3},
      {"log x pixel to data",
       true,
       false,
       20,
       20000,
       -30,
       10,
       {1000, 400},
       &CustomPlotItem::xPixelToData,
       500,
       632.455532},
      {"linear y data to pixel",
       true,
       false,
       20,
       20000,
       -30,
       10,
       {1000, 400},
       &CustomPlotItem::yDataToPixel,
       0,
       100},
      {"linear y pixel to data",
       true,
       false,
       20,
       20000,
       -30,
       10,
       {1000, 400},
       &CustomPlotItem::yPixelToData,
       400,
       -30},
      {"linear x data to pixel",
       false,
       false,
       -1,
       1,
       0,
       1,
       {500, 100},
       &CustomPlotItem::xDataToPixel,
       0.5,
       375},
      {"linear x pixel to data",
       false,
       false,
       -1,
       1,
       0,
       1,
       {500, 100},
       &CustomPlotItem::xPixelToData,
       125,
       -0.5},
      {"log y data to pixel",
       false,
       true,
       0,
       1,
       1,
       1000,
       {100, 300},
       &CustomPlotItem::yDataToPixel,
       10,
       200},
      {"log y pixel to data",
       false,
       true,
       0,
       1,
       1,
       1000,
       {100, 300},
       &CustomPlotItem::yPixelToData,
       0,
       1000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    item->setLogarithmicX(c.logX);
    item->setLogarithmicY(c.logY);
    item->setSize(c.size);
    item->setView(c.xStart, c.xEnd, c.yStart, c.yEnd);
    // Every case sets both log flags, the size and the view before mapping, so no setting leaks
    // from the previous case. The call goes through a pointer to a const member function.
    EXPECT_NEAR((item.get()->*c.mapping)(c.in), c.out, 1e-5);
  }
}

// The view, the width and each log flag each emit coordinatesChanged exactly once. Setting
// logarithmicX to true a second time emits neither signal: logX stays at 1, and coordinates only
// rises to 4 with the later log-y change.
TEST_F(PlotItemTest, EveryChangeOfTheMappingIsAnnounced) {
  QSignalSpy coordinates(item.get(), &CustomPlotItem::coordinatesChanged);
  QSignalSpy logX(item.get(), &CustomPlotItem::logarithmicXChanged);
  QSignalSpy logY(item.get(), &CustomPlotItem::logarithmicYChanged);

  item->setView(20, 20000, -30, 10);
  EXPECT_EQ(coordinates.size(), 1);
  item->setWidth(800);
  EXPECT_EQ(coordinates.size(), 2);
  item->setLogarithmicX(true);
  EXPECT_EQ(coordinates.size(), 3);
  EXPECT_EQ(logX.size(), 1);
  EXPECT_TRUE(item->logarithmicX());
  EXPECT_EQ(item->customPlot()->xAxis->scaleType(), QCPAxis::stLogarithmic);
  item->setLogarithmicX(true);
  EXPECT_EQ(logX.size(), 1);
  item->setLogarithmicY(true);
  EXPECT_EQ(logY.size(), 1);
  EXPECT_EQ(coordinates.size(), 4);
  EXPECT_TRUE(item->property("notifyCoordChange").toBool());

  // The plot's own axes follow, so that curves land where the mapping says.
  EXPECT_EQ(item->customPlot()->xAxis->range(), QCPRange(20, 20000));
  // Only the width was changed, so the plot's geometry and viewport follow it to 800 while the
  // height stays 400.
  EXPECT_EQ(item->customPlot()->geometry(), QRect(0, 0, 800, 400));
  EXPECT_EQ(item->customPlot()->viewport(), QRect(0, 0, 800, 400));
}

// The view is set to a zero-width x window (100 to 100), then an inverted y window (1 to 0), then
// a window starting below zero on a log x axis. A zero size follows. The mapping and nearestLine
// results are discarded with (void); only that the calls return matters. At zero size, paint()
// leaves the 10 x 10 image transparent.
TEST_F(PlotItemTest, BadWindowsAndSizesDoNotBreakTheNextGoodOne) {
  item->setLogarithmicX(true);
  const GraphHandle *line = flatLine("a", 0.5, Qt::red);
  item->setView(100, 100, 1, 0);
  item->setView(-5, 0, 0, 1);
  (void)item->xDataToPixel(50);
  (void)item->xPixelToData(50);
  (void)item->nearestLine(10, 10, 5);
  settle();
  render();
  item->setSize(QSizeF(0, 0));
  (void)item->xPixelToData(10);
  (void)item->yPixelToData(10);
  settle();
  QImage small(10, 10, QImage::Format_ARGB32_Premultiplied);
  small.fill(Qt::transparent);
  {
    QPainter painter(&small);
    item->paint(&painter);
  }
  EXPECT_EQ(small.pixelColor(5, 5).alpha(), 0);

  item->setSize(QSizeF(1000, 400));
  item->setView(20, 20000, 0, 1);
  settle();
  // After the bad inputs, a good size and window restore the exact mapping, the red pixel and the
  // hit test.
  EXPECT_NEAR(item->xDataToPixel(200), 1000.0 / 3, 1e-9);
  EXPECT_EQ(colourAt(render(), 200, 0.5), QColor(Qt::red));
  EXPECT_EQ(item->nearestLine(item->xDataToPixel(200), item->yDataToPixel(0.5), 5), line);
}

// getGraphLine creates a line only for a new name and emits lineAdded once with that handle. A new
// line's graph carries the name and sits on layer "0" because z starts at 0. C++ ownership keeps
// QML from deleting the handle. After clearLine removes the graph, the same name creates a new
// handle and emits again.
TEST_F(PlotItemTest, LinesAreMadeOnceByName) {
  QSignalSpy added(item.get(), &CustomPlotItem::lineAdded);
  GraphHandle *first = item->getGraphLine("p0c3");
  EXPECT_EQ(item->getGraphLine("p0c3"), first);
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0][0].value<GraphHandle *>(), first);
  EXPECT_EQ(first->name(), "p0c3");
  EXPECT_EQ(first->graph()->name(), "p0c3");
  EXPECT_EQ(first->graph()->layer()->name(), "0");
  EXPECT_EQ(first->z(), 0.0);
  EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
  EXPECT_EQ(item->customPlot()->graphCount(), 1);

  item->clearLine("p0c3");
  EXPECT_EQ(item->customPlot()->graphCount(), 0);
  GraphHandle *second = item->getGraphLine("p0c3");
  EXPECT_EQ(added.size(), 2);
  EXPECT_EQ(added[1][0].value<GraphHandle *>(), second);
}

TEST_F(PlotItemTest, RangesAreMadeOnceByNameAndClearedApartFromLines) {
  QSignalSpy added(item.get(), &CustomPlotItem::rangeAdded);
  RangeHandle *range = item->getRange("band");
  EXPECT_EQ(item->getRange("band"), range);
  EXPECT_EQ(added.size(), 1);
  EXPECT_EQ(range->name(), "band");
  EXPECT_EQ(range->lowerGraph()->name(), "band");
  EXPECT_EQ(range->upperGraph()->name(), "band");
  EXPECT_EQ(range->lowerGraph()->layer()->name(), "0");
  EXPECT_EQ(QQmlEngine::objectOwnership(range), QQmlEngine::CppOwnership);

  GraphHandle *line = flatLine("line", 0.5, Qt::blue);
  item->setView(0, 1000, 0, 1);
  range->setData(PlotData({0, 1000}, {0.1, 0.1}), PlotData({0, 1000}, {0.3, 0.3}));
  item->clearRanges();
  EXPECT_EQ(item->customPlot()->graphCount(), 1);
  EXPECT_EQ(item->getGraphLine("line"), line);
  settle();
  const QImage image = render();
  EXPECT_EQ(colourAt(image, 500, 0.5), QColor(Qt::blue));
  EXPECT_EQ(colourAt(image, 500, 0.2).alpha(), 0);

  // rangeAdded counts three creations: the first band, the band remade after clearRanges, and the
  // band remade after clear(). Calling clearRange and clearAllRangeData with no ranges present is
  // harmless. The fresh range has the default colour (127, 255, 255) and brings two graphs.
  item->getRange("band");
  item->clear();
  EXPECT_EQ(item->customPlot()->graphCount(), 0);
  item->clearRange("band");
  item->clearAllRangeData();
  RangeHandle *fresh = item->getRange("band");
  EXPECT_EQ(added.size(), 3);
  EXPECT_EQ(item->customPlot()->graphCount(), 2);
  EXPECT_EQ(fresh->colour(), QColor(127, 255, 255));
}

// fill() builds 6 graphs: lines a and b plus two graphs each for ranges r and s. Removing calls
// lower the graph count: one line gives 5, all lines or one range give 4, all ranges give 2.
// Data-only calls keep all 6 graphs but empty them. Cleared range data then reads back as NaN from
// getYMax. "a" is a line, not a range, so clearRange("a") changes nothing.
TEST_F(PlotItemTest, ClearingEmptiesOrRemovesAndIgnoresUnknownNames) {
  const auto fill = [this] {
    item->clear();
    item->getGraphLine("a")->setData({1, 2}, {3, 4});
    item->getGraphLine("b")->setData({1, 2}, {5, 6});
    item->getRange("r")->setData(PlotData({1, 2}, {0, 0}), PlotData({1, 2}, {1, 1}));
    item->getRange("s")->setData(PlotData({1, 2}, {0, 0}), PlotData({1, 2}, {1, 1}));
  };
  struct Case {
    const char *what;
    std::function<void(CustomPlotItem &)> clear;
    int graphs;
    QStringList emptyLines;
    QStringList emptyRanges;
  };
  const Case cases[] = {
      {"unknown line", [](CustomPlotItem &p) { p.clearLine("x"); }, 6, {}, {}},
      {"unknown line data", [](CustomPlotItem &p) { p.clearLineData("x"); }, 6, {}, {}},
      {"unknown range", [](CustomPlotItem &p) { p.clearRange("a"); }, 6, {}, {}},
      {"unknown range data", [](CustomPlotItem &p) { p.clearRangeData("a"); }, 6, {}, {}},
      {"one line", [](CustomPlotItem &p) { p.clearLine("a"); }, 5, {}, {}},
      {"one line's data", [](CustomPlotItem &p) { p.clearLineData("b"); }, 6, {"b"}, {}},
      {"all line data", [](CustomPlotItem &p) { p.clearAllLineData(); }, 6, {"a", "b"}, {}},
      {"lines", [](CustomPlotItem &p) { p.clearLines(); }, 4, {}, {}},
      {"one range", [](CustomPlotItem &p) { p.clearRange("s"); }, 4, {}, {}},
      {"one range's data", [](CustomPlotItem &p) { p.clearRangeData("r"); }, 6, {}, {"r"}},
      {"all range data", [](CustomPlotItem &p) { p.clearAllRangeData(); }, 6, {}, {"r", "s"}},
      {"ranges", [](CustomPlotItem &p) { p.clearRanges(); }, 2, {}, {}},
      {"all data", [](CustomPlotItem &p) { p.clearAllData(); }, 6, {"a", "b"}, {"r", "s"}},
      {"everything", [](CustomPlotItem &p) { p.clear(); }, 0, {}, {}},
  };
  // fill() starts with clear(), so each case begins from the same 6 graphs. replots is reset after
  // settle(), so only the clearing call's replot is counted.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    fill();
    settle();
    replots = 0;
    c.clear(*item);
    EXPECT_EQ(item->customPlot()->graphCount(), c.graphs);
    for (int i = 0; i < item->customPlot()->graphCount(); ++i) {
      const QCPGraph *graph = item->customPlot()->graph(i);
      const bool emptied =
          c.emptyLines.contains(graph->name()) || c.emptyRanges.contains(graph->name());
      EXPECT_EQ(graph->data()->isEmpty(), emptied) << graph->name().toStdString();
    }
    for (const QString &name : c.emptyLines)
      EXPECT_TRUE(item->getGraphLine(name)->data().xValues.isEmpty());
    for (const QString &name : c.emptyRanges)
      EXPECT_TRUE(std::isnan(item->getRange(name)->getYMax(1.5)));
    settle();
    // A name that is not there changes nothing, so nothing is redrawn.
    EXPECT_EQ(replots, QString(c.what).startsWith("unknown") ? 0 : 1);
  }
}

// Matching is by case-sensitive substring. "p0c" matches p0c1 and p0c2 but not P0c1 or p10c1. "c1"
// matches p0c1, p1c1, p10c1 and P0c1, giving 4.
TEST_F(PlotItemTest, FamiliesOfLinesByNamePart) {
  for (const char *name : {"p0c1", "p0c2", "p1c1", "p10c1", "P0c1"})
    item->getGraphLine(name);
  const QList<GraphHandle *> positionZero = item->linesContaining("p0c");
  ASSERT_EQ(positionZero.size(), 2);
  EXPECT_EQ(positionZero[0]->name(), "p0c1");
  EXPECT_EQ(positionZero[1]->name(), "p0c2");

  QList<GraphHandle *> family = item->linesContaining("c1");
  EXPECT_EQ(family.size(), 4);
  family.append(nullptr);
  family.append(family.first());
  // Two handles of the same line count twice; the null one not at all.
  EXPECT_EQ(item->eraseLines(family), 5);
  // Only p0c2 survives, and an empty substring matches it, as it would match every line.
  EXPECT_EQ(item->customPlot()->graphCount(), 1);
  EXPECT_EQ(item->linesContaining("").size(), 1);
}

// A thousand mixed changes are made to data, colour, thickness, z and the range colour across 10
// lines and a range. No replot runs until settle(), and then exactly one runs.
TEST_F(PlotItemTest, ABurstOfChangesIsOneReplot) {
  QList<GraphHandle *> lines;
  for (int i = 0; i < 10; ++i)
    lines.append(item->getGraphLine(QStringLiteral("l%1").arg(i)));
  RangeHandle *range = item->getRange("r");
  settle();
  replots = 0;
  for (int i = 0; i < 1000; ++i) {
    GraphHandle *line = lines[i % lines.size()];
    switch (i % 5) {
    case 0:
      line->setData({0.0, 1.0, 2.0}, {double(i), 1.0, 2.0});
      break;
    case 1:
      line->setColour(QColor::fromHsv(i % 360, 255, 255));
      break;
    case 2:
      line->setThickness(1 + i % 7);
      break;
    case 3:
      line->setZ(i % 3);
      break;
    default:
      range->setColour(QColor::fromHsv(i % 360, 200, 200));
    }
  }
  EXPECT_EQ(replots, 0);
  settle();
  EXPECT_EQ(replots, 1);
}

// Each distinct z gets a layer named by its formatted value. The layers sit above the topmost
// built-in layer, ordered by ascending z whatever the order of setZ calls. The seven z values give
// six names because 0.5000001 prints as "0.5".
TEST_F(PlotItemTest, LayersStackByZAndStayOnceMade) {
  const QCustomPlot *plot = item->customPlot();
  const QString topBuiltIn = plot->layer(plot->layerCount() - 1)->name();
  const double zs[] = {1.0, -1.0, 0.5, 0.0, 2.0, -0.25, 0.5000001};
  for (int i = 0; i < 7; ++i)
    item->getGraphLine(QStringLiteral("l%1").arg(i))->setZ(zs[i]);

  QStringList names;
  for (int i = 0; i < plot->layerCount(); ++i)
    names.append(plot->layer(i)->name());
  const qsizetype firstCurveLayer = names.indexOf(topBuiltIn) + 1;
  // 0.5000001 formats as "0.5" and shares that layer.
  EXPECT_EQ(names.mid(firstCurveLayer), QStringList({"-1", "-0.25", "0", "0.5", "1", "2"}));
  EXPECT_EQ(item->getGraphLine("l6")->graph()->layer()->name(), "0.5");

  // clear() removes the graphs but not the layers. A new line at z -1 reuses the existing "-1"
  // layer, so the layer count stays at six curve layers.
  item->clear();
  EXPECT_EQ(plot->layerCount(), firstCurveLayer + 6);
  GraphHandle *again = item->getGraphLine("again");
  again->setZ(-1);
  EXPECT_EQ(plot->layerCount(), firstCurveLayer + 6);
  EXPECT_EQ(again->graph()->layer()->name(), "-1");
}

// The green band spans 0.4 to 0.6 at z -1 and the blue middle line runs at 0.5 with z 0. The red
// top line at z 1 wins at 0.5 whether it was made before or after the others.
TEST_F(PlotItemTest, HigherZDrawsOnTopWhateverTheOrderOfCreation) {
  item->setView(0, 1000, 0, 1);
  for (bool lineFirst : {true, false}) {
    SCOPED_TRACE(lineFirst ? "top line made first" : "top line made last");
    item->clear();
    GraphHandle *top = nullptr;
    if (lineFirst)
      top = flatLine("top", 0.5, Qt::red);
    RangeHandle *range = item->getRange("band");
    range->setData(PlotData({0, 1000}, {0.4, 0.4}), PlotData({0, 1000}, {0.6, 0.6}));
    range->setColour(Qt::green);
    range->setZ(-1);
    flatLine("middle", 0.5, Qt::blue);
    if (!lineFirst)
      top = flatLine("top", 0.5, Qt::red);
    top->setZ(1);
    settle();
    EXPECT_EQ(colourAt(render(), 500, 0.5), QColor(Qt::red));

    // At z -2 the red line drops below both: blue shows at 0.5, and the band shows green at 0.45,
    // off the blue line.
    top->setZ(-2);
    settle();
    const QImage image = render();
    EXPECT_EQ(colourAt(image, 500, 0.5), QColor(Qt::blue));
    EXPECT_EQ(colourAt(image, 500, 0.45), QColor(Qt::green));
  }
}

TEST_F(PlotItemTest, PaintDrawsCurvesWhereTheMappingPutsThem) {
  item->setLogarithmicX(true);
  item->setView(20, 20000, -30, 10);
  GraphHandle *line = item->getGraphLine("curve");
  line->setData({20, 200, 2000, 20000}, {-20, 0, -10, 5});
  line->setColour(QColor(200, 30, 40));
  line->setThickness(4);
  settle();
  const QImage image = render();
  // Straight between points on the screen: halfway on a log axis is the
  // geometric mean.
  const QList<QPointF> onCurve = {{200, 0}, {std::sqrt(200.0 * 2000.0), -5}, {2000, -10}};
  // Each segment is straight in screen space. On the log x axis the screen midpoint of 200 and
  // 2000 is √(200·2000) ≈ 632.46, and on the linear y axis it is -5.
  for (const QPointF &point : onCurve)
    EXPECT_EQ(colourAt(image, point.x(), point.y()), QColor(200, 30, 40)) << point.x();
  // Nothing but the curve: no axes, grid or background.
  EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
  EXPECT_EQ(image.pixelColor(998, 398).alpha(), 0);

  // A hidden line draws nothing after the next settle().
  line->setVisible(false);
  settle();
  EXPECT_EQ(colourAt(render(), 200, 0).alpha(), 0);
}

// store() reads the platform pixmap behind the item's buffer through the test accessor. Two
// renders and a resize to 1000.7 x 400.2 keep the same store. Resizing to 1200 x 500 replaces it
// with one of that size.
TEST_F(PlotItemTest, PixmapIsReplacedOnlyWhenTheSizeChanges) {
  // The same pixel store, repainted in place.
  const auto store = [this] { return PlotItemTestAccess::buffer(*item).handle(); };
  const QPlatformPixmap *first = store();
  item->setView(0, 1, 0, 1);
  settle();
  render();
  render();
  item->setSize(QSizeF(1000.7, 400.2));
  EXPECT_EQ(store(), first);
  item->setSize(QSizeF(1200, 500));
  EXPECT_EQ(PlotItemTestAccess::buffer(*item).size(), QSize(1200, 500));
  EXPECT_NE(store(), first);
}

// The view is 0 to 1000 by 0 to 400 on 1000 x 400 px, one data unit per pixel, with pixel y
// counted from the top. Data y 200 is therefore pixel 200. The pointer (270, 240) is 30 px left of
// and 40 px below the end at (300, 200), 50 px away. The distance must be strictly below the
// limit: 50 misses and 50.01 hits.
TEST_F(PlotItemTest, NearestLineMeasuresToTheEndsBesideALine) {
  item->setView(0, 1000, 0, 400);
  GraphHandle *line = item->getGraphLine("a");
  line->setData({300, 700}, {200, 200});
  // Pointer left of the first point: 30 px left and 40 px below it.
  EXPECT_EQ(item->nearestLine(270, 240, 50.01), line);
  EXPECT_EQ(item->nearestLine(270, 240, 50), nullptr);
  // Over the line only the vertical distance counts.
  EXPECT_EQ(item->nearestLine(500, 240, 40.01), line);
  // Above the span the distance is purely vertical, 40 px, so again only a limit above 40 hits.
  EXPECT_EQ(item->nearestLine(500, 240, 40), nullptr);
  // Right of the last point.
  EXPECT_EQ(item->nearestLine(740, 170, 50.01), line);
  // (740, 170) is 40 px right of and 30 px above the end at (700, 200), again 50 px.
  EXPECT_EQ(item->nearestLine(740, 170, 49.99), nullptr);
}

// Data y 190 is pixel 210 and data 210 is pixel 190, so at pixel 200 both lines are 10 px away.
// With equal z the tie goes to b, the later name, although b was made first. A higher z then
// decides the tie.
TEST_F(PlotItemTest, NearestLinePrefersHigherZThenTheLaterName) {
  item->setView(0, 1000, 0, 400);
  GraphHandle *b = item->getGraphLine("b");
  GraphHandle *a = item->getGraphLine("a");
  a->setData({0, 1000}, {190, 190});
  b->setData({0, 1000}, {210, 210});
  EXPECT_EQ(item->nearestLine(500, 200, 20), b);
  a->setZ(1);
  EXPECT_EQ(item->nearestLine(500, 200, 20), a);
  b->setZ(2);
  EXPECT_EQ(item->nearestLine(500, 200, 20), b);
  // At pixel 205, a is 5 px away and b 15 px away. The nearer a wins over b's higher z, so
  // distance comes before z.
  EXPECT_EQ(item->nearestLine(500, 205, 20), a);
}

// The hidden, unlocatable, empty and band curves all lie at distance 0 or have no points, yet none
// is found within 100 px.
TEST_F(PlotItemTest, NearestLineSkipsHiddenUnlocatableEmptyLinesAndRanges) {
  item->setView(0, 1000, 0, 400);
  GraphHandle *hidden = flatLine("hidden", 200, Qt::red);
  hidden->setVisible(false);
  GraphHandle *unlocatable = flatLine("unlocatable", 200, Qt::red);
  unlocatable->setLocatable(false);
  item->getGraphLine("empty");
  item->getRange("band")->setData(PlotData({0, 1000}, {190, 190}), PlotData({0, 1000}, {210, 210}));
  EXPECT_EQ(item->nearestLine(500, 200, 100), nullptr);

  // The far line at data 260 sits at pixel 140, 60 px from the pointer, so it is found. Once shown
  // again, hidden, at distance 0, takes over.
  GraphHandle *far = flatLine("far", 260, Qt::red);
  EXPECT_EQ(item->nearestLine(500, 200, 100), far);
  hidden->setVisible(true);
  EXPECT_EQ(item->nearestLine(500, 200, 100), hidden);
}

// The source at data 100 is pixel 300 and is itself unlocatable. The follower takes its points
// only between x 400 and 600.
TEST_F(PlotItemTest, NearestLineMeasuresAFollowerOnlyInsideItsWindow) {
  item->setView(0, 1000, 0, 400);
  GraphHandle *source = item->getGraphLine("source");
  source->setData({0, 1000}, {100, 100});
  source->setLocatable(false);
  GraphHandle *follower = item->getGraphLine("follower");
  follower->setSourceLowLimit(400);
  follower->setSourceHighLimit(600);
  follower->setSource(source);
  // Its own first point is at 400 already; the window also bounds a line
  // whose stored points reach further (the source widened afterwards).
  EXPECT_EQ(item->nearestLine(500, 300, 10), follower);
  // At x 300 the follower's nearest end is (400, 300), exactly 100 px away, so 99 misses and
  // 100.01 hits.
  EXPECT_EQ(item->nearestLine(300, 300, 99), nullptr);
  EXPECT_EQ(item->nearestLine(300, 300, 100.01), follower);

  follower->setData({0, 1000}, {100, 100});
  EXPECT_EQ(item->nearestLine(300, 300, 99), nullptr);
  EXPECT_EQ(item->nearestLine(450, 300, 1), follower);
}
