/*
 * Tests the handles of the plot item fixture. Graph style setters emit and replot only on a real
 * change, and a NaN value always counts as new. Line data can be set, read through getY with
 * linear interpolation and clamping, and cleared. A follower line copies a source line, cuts it to
 * a window and shifts it by offsets, which multiply on a logarithmic axis. It copies again
 * whenever the source or its own modifiers change, keeps its points when the source is deleted,
 * and stops when lines follow each other in a circle. Range handles fill between a lower and an
 * upper curve. Replot counts are read from the fixture's replots counter after settle().
 */
#include "PlotTestSupport.h"

#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// NaN never equals itself, so setters comparing the old and new value treat every NaN write as a
// change.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Pairs the x and y values by index; the data's two lists are assumed to be of equal length.
QList<QPointF> points(const PlotData &data) {
  QList<QPointF> list;
  for (qsizetype i = 0; i < data.xValues.size(); ++i)
    list.append(QPointF(data.xValues[i], data.yValues[i]));
  return list;
}

// Reads what the graph will actually draw, which can then be compared with the handle's own data.
QList<QPointF> points(const QCPGraph *graph) {
  QList<QPointF> list;
  for (const QCPGraphData &point : *graph->data())
    list.append(QPointF(point.key, point.value));
  return list;
}

// The 1e-4 tolerance allows for rounded expectations such as 4.666667.
void expectPoints(const QList<QPointF> &actual, const QList<QPointF> &expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-4) << "point " << i;
    EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-4) << "point " << i;
  }
}

} // namespace

TEST_F(PlotItemTest, LinesDrawEveryPointWithFlatEnds) {
  const GraphHandle *line = item->getGraphLine("a");
  // A new line has flat caps, adaptive sampling off, no source, an unbounded window and peakIndex
  // and maxAbsIndex of -1.
  EXPECT_EQ(line->graph()->pen().capStyle(), Qt::FlatCap);
  EXPECT_FALSE(line->graph()->adaptiveSampling());
  EXPECT_TRUE(line->locatable());
  EXPECT_EQ(line->source(), nullptr);
  EXPECT_EQ(line->sourceLowLimit(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(line->sourceHighLimit(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(line->data().peakIndex, -1);
  EXPECT_EQ(line->data().maxAbsIndex, -1);
}

TEST_F(PlotItemTest, StyleSettersChangeTheGraphOnlyOnARealChange) {
  GraphHandle *line = item->getGraphLine("a");
  struct Case {
    const char *what;
    const char *signal;
    std::function<void()> change;
    std::function<bool()> applied;
    std::function<void()> again;
  };
  const Case cases[] = {
      {"colour", SIGNAL(colourChanged(QColor)), [&] { line->setColour(QColor(1, 2, 3)); },
       [&] { return line->graph()->pen().color() == QColor(1, 2, 3); },
       [&] { line->setColour(QColor(1, 2, 3)); }},
      {"thickness", SIGNAL(thicknessChanged(double)), [&] { line->setThickness(2.5); },
       [&] { return line->graph()->pen().widthF() == 2.5; }, [&] { line->setThickness(2.5); }},
      {"pen style", SIGNAL(penStyleChanged(int)), [&] { line->setPenStyle(Qt::DotLine); },
       [&] { return line->graph()->pen().style() == Qt::DotLine; },
       [&] { line->setPenStyle(Qt::DotLine); }},
      {"visibility", SIGNAL(visibleChanged(bool)), [&] { line->setVisible(false); },
       [&] { return !line->graph()->visible(); }, [&] { line->setVisible(false); }},
      {"z", SIGNAL(zChanged(double)), [&] { line->setZ(3); },
       [&] { return line->graph()->layer()->name() == "3"; }, [&] { line->setZ(3); }},
  };
  // For each case, the change and its repeat give one signal and together cost one replot. A
  // repeat on its own after that costs no replot.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    settle();
    replots = 0;
    QSignalSpy spy(line, c.signal);
    c.change();
    EXPECT_TRUE(c.applied());
    EXPECT_EQ(spy.size(), 1);
    c.again();
    EXPECT_EQ(spy.size(), 1);
    settle();
    EXPECT_EQ(replots, 1);
    settle();
    replots = 0;
    c.again();
    settle();
    EXPECT_EQ(replots, 0);
  }
  // The other properties of the pen stay as they were.
  EXPECT_EQ(line->graph()->pen().capStyle(), Qt::FlatCap);
  EXPECT_EQ(line->colour(), QColor(1, 2, 3));
  EXPECT_EQ(line->thickness(), 2.5);
  EXPECT_EQ(line->penStyle(), Qt::DotLine);
}

TEST_F(PlotItemTest, StyleSignalsCarryTheNewValue) {
  GraphHandle *line = item->getGraphLine("a");
  QSignalSpy colour(line, &GraphHandle::colourChanged);
  QSignalSpy style(line, &GraphHandle::penStyleChanged);
  QSignalSpy z(line, &GraphHandle::zChanged);
  line->setColour(Qt::magenta);
  line->setPenStyle(Qt::DashLine);
  line->setZ(-0.5);
  EXPECT_EQ(colour.at(0).at(0).value<QColor>(), QColor(Qt::magenta));
  EXPECT_EQ(style.at(0).at(0).toInt(), int(Qt::DashLine));
  EXPECT_EQ(z.at(0).at(0).toDouble(), -0.5);
}

TEST_F(PlotItemTest, NaNThicknessOrZCountsAsAChange) {
  GraphHandle *line = item->getGraphLine("a");
  QSignalSpy thickness(line, &GraphHandle::thicknessChanged);
  QSignalSpy z(line, &GraphHandle::zChanged);
  for (int i = 0; i < 2; ++i) {
    line->setThickness(notANumber);
    line->setZ(notANumber);
  }
  // Two NaN writes each emit, then a real value emits once more: 2 + 1 = 3.
  EXPECT_EQ(thickness.size(), 2);
  EXPECT_EQ(z.size(), 2);
  line->setThickness(1);
  line->setZ(1);
  EXPECT_EQ(thickness.size(), 3);
  EXPECT_EQ(z.size(), 3);
  EXPECT_EQ(line->graph()->layer()->name(), "1");
}

// The window limits and the two offsets share one signal. The same value twice emits once, and NaN
// twice emits twice, so each setter leaves 1 + 2 = 3. locatable is no modifier.
TEST_F(PlotItemTest, ModifiersAreStoredOnlyWhenDifferent) {
  GraphHandle *line = item->getGraphLine("a");
  QSignalSpy modifiers(line, &GraphHandle::sourceModifiersChanged);
  const std::function<void(double)> setters[] = {
      [&](double v) { line->setSourceLowLimit(v); }, [&](double v) { line->setSourceHighLimit(v); },
      [&](double v) { line->setSourceXOffset(v); }, [&](double v) { line->setSourceYOffset(v); }};
  for (const auto &set : setters) {
    modifiers.clear();
    set(7);
    set(7);
    EXPECT_EQ(modifiers.size(), 1);
    set(notANumber);
    set(notANumber);
    EXPECT_EQ(modifiers.size(), 3);
  }
  EXPECT_TRUE(std::isnan(line->sourceXOffset()));

  line->setLocatable(false);
  EXPECT_FALSE(line->locatable());
  EXPECT_EQ(modifiers.size(), 3);
}

TEST_F(PlotItemTest, DataIsSetReadAndCleared) {
  GraphHandle *line = item->getGraphLine("a");
  QSignalSpy changed(line, &GraphHandle::dataChanged);
  // An empty line reads NaN at any x.
  EXPECT_TRUE(std::isnan(line->getY(5)));

  PlotData data({10, 20, 40}, {1, 3, -1});
  data.peakIndex = 1;
  line->setData(data);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(line->data().peakIndex, 1);
  expectPoints(points(line->graph()), {{10, 1}, {20, 3}, {40, -1}});
  EXPECT_EQ(line->getY(10), 1);
  EXPECT_EQ(line->getY(-1000), 1);
  // Outside the data getY clamps to the end values; inside it interpolates, so 15 between (10, 1)
  // and (20, 3) gives 2.
  EXPECT_EQ(line->getY(15), 2);
  EXPECT_EQ(line->getY(1000), -1);

  line->setData({1, 2}, {5, 6});
  EXPECT_EQ(changed.size(), 2);
  // Setting bare x and y lists resets peakIndex and maxAbsIndex to -1.
  EXPECT_EQ(line->data().peakIndex, -1);
  EXPECT_EQ(line->data().maxAbsIndex, -1);
  expectPoints(points(line->graph()), {{1, 5}, {2, 6}});

  settle();
  replots = 0;
  line->clearData();
  EXPECT_EQ(changed.size(), 3);
  EXPECT_TRUE(line->graph()->data()->isEmpty());
  EXPECT_TRUE(std::isnan(line->getY(1)));
  settle();
  EXPECT_EQ(replots, 1);
}

TEST_F(PlotItemTest, EraseRemovesTheLineAndItsHandle) {
  QPointer<GraphHandle> line = item->getGraphLine("a");
  QPointer<RangeHandle> range = item->getRange("r");
  line->erase();
  range->erase();
  EXPECT_TRUE(line.isNull());
  EXPECT_TRUE(range.isNull());
  // Erasing both handles deletes them, and the range's curves go with its graphs, so the plot is
  // left with none.
  EXPECT_EQ(item->customPlot()->graphCount(), 0);
  EXPECT_TRUE(item->linesContaining("").isEmpty());
}

// Source x 10, 50, 200, 2000 and y 0, 4, 6, 8, cut and shifted.
TEST_F(PlotItemTest, FollowerCutsAndShiftsItsSource) {
  // Interpolation stays linear in x even on a log axis. For example, 100 lies between (50, 4) and
  // (200, 6), giving 4 + 2 × 50/150 ≈ 4.667, and 1000 gives 6 + 2 × 800/1800 ≈ 6.889. On a log
  // axis the offset multiplies and only positive values other than 1 shift, so 2 doubles x while
  // −2 and 1 leave it. On a linear axis it adds. The cut comes before the shift: 100 → 1000 and
  // 4.667 + 1 → 5.667.
  struct Case {
    const char *what;
    bool logX, logY;
    double low, high, xOffset, yOffset;
    QList<QPointF> expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const QList<QPointF> whole = {{10, 0}, {50, 4}, {200, 6}, {2000, 8}};
  const Case cases[] = {
      {"window with interpolated ends",
       false,
       false,
       100,
       1000,
       0,
       0,
       {{100, 4.666667}, {200, 6}, {1000, 6.888889}}},
      {"window on points", false, false, 50, 200, 0, 0, {{50, 4}, {200, 6}}},
      {"window from a point", false, false, 50, 100, 0, 0, {{50, 4}, {100, 4.666667}}},
      {"default window", false, false, -inf, inf, 0, 0, whole},
      {"x offset on a log axis",
       true,
       false,
       -inf,
       inf,
       2,
       0,
       {{20, 0}, {100, 4}, {400, 6}, {4000, 8}}},
      {"negative x offset on a log axis", true, false, -inf, inf, -2, 0, whole},
      {"x offset 1 on a log axis", true, false, -inf, inf, 1, 0, whole},
      {"x offset on a linear axis",
       false,
       false,
       -inf,
       inf,
       -5,
       0,
       {{5, 0}, {45, 4}, {195, 6}, {1995, 8}}},
      {"y offset on a linear axis",
       false,
       false,
       -inf,
       inf,
       0,
       -3,
       {{10, -3}, {50, 1}, {200, 3}, {2000, 5}}},
      {"y offset on a log axis",
       false,
       true,
       -inf,
       inf,
       0,
       0.5,
       {{10, 0}, {50, 2}, {200, 3}, {2000, 4}}},
      {"cut then shifted",
       true,
       false,
       100,
       1000,
       10,
       1,
       {{1000, 5.666667}, {2000, 7}, {10000, 7.888889}}},
  };
  GraphHandle *source = item->getGraphLine("source");
  source->setData({10, 50, 200, 2000}, {0, 4, 6, 8});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    item->setLogarithmicX(c.logX);
    item->setLogarithmicY(c.logY);
    // Recreating the follower for each case keeps one case's modifiers out of the next.
    item->clearLine("follower");
    GraphHandle *follower = item->getGraphLine("follower");
    follower->setSourceLowLimit(c.low);
    follower->setSourceHighLimit(c.high);
    follower->setSourceXOffset(c.xOffset);
    follower->setSourceYOffset(c.yOffset);
    follower->setSource(source);
    expectPoints(points(follower->data()), c.expected);
    expectPoints(points(follower->graph()), c.expected);
  }
}

TEST_F(PlotItemTest, WindowBetweenTwoPointsGivesTwoInterpolatedPoints) {
  GraphHandle *source = item->getGraphLine("source");
  source->setData({0, 10}, {0, 100});
  GraphHandle *follower = item->getGraphLine("follower");
  follower->setSourceLowLimit(2);
  follower->setSourceHighLimit(3);
  follower->setSource(source);
  // A window inside one segment yields just its two interpolated ends: 2 → 20 and 3 → 30.
  expectPoints(points(follower->data()), {{2, 20}, {3, 30}});
}

TEST_F(PlotItemTest, SourceInsideTheWindowIsCopiedWithItsAttributes) {
  GraphHandle *source = item->getGraphLine("source");
  PlotData data({1, 2, 3}, {4, -9, 6});
  data.peakIndex = 2;
  data.getMaxAbsY();
  source->setData(data);
  GraphHandle *follower = item->getGraphLine("follower");
  follower->setSourceLowLimit(1);
  follower->setSourceHighLimit(3);
  follower->setSourceYOffset(1);
  follower->setSource(source);
  // A window covering the whole source copies it with the y offset applied and keeps peakIndex and
  // maxAbsIndex; here maxAbsIndex is 1, since |−9| is the largest.
  expectPoints(points(follower->data()), {{1, 5}, {2, -8}, {3, 7}});
  EXPECT_EQ(follower->data().peakIndex, 2);
  EXPECT_EQ(follower->data().maxAbsIndex, 1);

  // Cut, the curve is a new one without attributes.
  follower->setSourceHighLimit(2.5);
  EXPECT_EQ(follower->data().peakIndex, -1);
  EXPECT_EQ(follower->data().maxAbsIndex, -1);
}

TEST_F(PlotItemTest, EmptySourceIsCopiedWithoutOffsets) {
  GraphHandle *source = item->getGraphLine("source");
  GraphHandle *follower = item->getGraphLine("follower");
  follower->setData({1, 2}, {1, 2});
  follower->setSourceYOffset(5);
  QSignalSpy changed(follower, &GraphHandle::dataChanged);
  // An empty source replaces the follower's points with nothing, in one dataChanged, and the y
  // offset has nothing to apply to.
  follower->setSource(source);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_TRUE(follower->data().xValues.isEmpty());
  EXPECT_TRUE(follower->graph()->data()->isEmpty());
}

TEST_F(PlotItemTest, FollowerTracksItsSourceAndItsOwnModifiers) {
  GraphHandle *source = item->getGraphLine("source");
  GraphHandle *follower = item->getGraphLine("follower");
  QSignalSpy sourceChanged(follower, &GraphHandle::sourceChanged);
  follower->setSource(source);
  // Setting the same source again does not emit a second sourceChanged.
  follower->setSource(source);
  EXPECT_EQ(sourceChanged.size(), 1);

  source->setData({0, 10}, {0, 10});
  expectPoints(points(follower->data()), {{0, 0}, {10, 10}});
  follower->setSourceHighLimit(5);
  expectPoints(points(follower->data()), {{0, 0}, {5, 5}});
  QSignalSpy changed(follower, &GraphHandle::dataChanged);
  follower->setSourceHighLimit(5);
  // Repeating the same limit neither copies again nor emits.
  EXPECT_EQ(changed.size(), 0);

  // A follower is itself a source.
  GraphHandle *second = item->getGraphLine("second");
  second->setSourceYOffset(1);
  second->setSource(follower);
  source->setData({0, 10}, {10, 0});
  // The reversed source, cut at 5, gives (0, 10) and (5, 5) in the follower; the second line adds
  // 1 to each y.
  expectPoints(points(second->data()), {{0, 11}, {5, 6}});

  // Away from the old source, it no longer follows it.
  GraphHandle *other = item->getGraphLine("other");
  other->setData({1, 2}, {3, 3});
  follower->setSource(other);
  expectPoints(points(follower->data()), {{1, 3}, {2, 3}});
  source->setData({0, 1}, {7, 7});
  // Only the current source drives copying, so changes to the old source are ignored.
  expectPoints(points(follower->data()), {{1, 3}, {2, 3}});

  // No source: the points stay.
  follower->setSource(nullptr);
  // Three changes are counted: source, then other, then none.
  EXPECT_EQ(sourceChanged.size(), 3);
  expectPoints(points(follower->data()), {{1, 3}, {2, 3}});
}

TEST_F(PlotItemTest, DeletedSourceLeavesTheFollowersPoints) {
  GraphHandle *source = item->getGraphLine("source");
  source->setData({0, 10}, {0, 10});
  GraphHandle *follower = item->getGraphLine("follower");
  follower->setSource(source);
  QSignalSpy sourceChanged(follower, &GraphHandle::sourceChanged);
  QSignalSpy changed(follower, &GraphHandle::dataChanged);
  item->clearLine("source");
  // Deleting the source silently clears the link, and the follower keeps its last points without
  // emitting anything.
  EXPECT_EQ(follower->source(), nullptr);
  EXPECT_EQ(sourceChanged.size(), 0);
  EXPECT_EQ(changed.size(), 0);
  expectPoints(points(follower->data()), {{0, 0}, {10, 10}});
  expectPoints(points(follower->graph()), {{0, 0}, {10, 10}});
}

TEST_F(PlotItemTest, LinesFollowingEachOtherInACircleStop) {
  GraphHandle *a = item->getGraphLine("a");
  GraphHandle *b = item->getGraphLine("b");
  a->setData({0, 1}, {0, 1});
  b->setSourceYOffset(1);
  b->setSource(a);
  a->setSource(b);
  // a copies b once; b follows that change once; there it stops.
  expectPoints(points(a->data()), {{0, 1}, {1, 2}});
  expectPoints(points(b->data()), {{0, 2}, {1, 3}});
  // Making a its own source changes neither line.
  a->setSource(a);
  expectPoints(points(a->data()), {{0, 1}, {1, 2}});
  expectPoints(points(b->data()), {{0, 2}, {1, 3}});
}

TEST_F(PlotItemTest, RangesFillBetweenTheirCurves) {
  RangeHandle *range = item->getRange("r");
  EXPECT_EQ(range->lowerGraph()->pen().style(), Qt::NoPen);
  EXPECT_EQ(range->upperGraph()->pen().style(), Qt::NoPen);
  EXPECT_EQ(range->upperGraph()->brush().style(), Qt::SolidPattern);
  EXPECT_EQ(range->colour(), QColor(127, 255, 255));
  EXPECT_EQ(range->colour().alpha(), 255);
  // Both curves have no pen and the upper curve's brush fills down to the lower curve. The default
  // colour is an opaque (127, 255, 255).
  EXPECT_EQ(range->upperGraph()->channelFillGraph(), range->lowerGraph());
  EXPECT_TRUE(range->locatable());

  QSignalSpy colour(range, &RangeHandle::colourChanged);
  QSignalSpy visible(range, &RangeHandle::visibleChanged);
  QSignalSpy z(range, &RangeHandle::zChanged);
  for (int i = 0; i < 2; ++i) {
    range->setColour(QColor(10, 20, 30));
    range->setVisible(false);
    range->setZ(2);
  }
  EXPECT_EQ(colour.size(), 1);
  EXPECT_EQ(visible.size(), 1);
  EXPECT_EQ(z.size(), 1);
  EXPECT_EQ(range->colour(), QColor(10, 20, 30));
  EXPECT_FALSE(range->visible());
  EXPECT_FALSE(range->upperGraph()->visible());
  EXPECT_EQ(range->lowerGraph()->layer()->name(), "2");
  EXPECT_EQ(range->upperGraph()->layer()->name(), "2");
  // NaN z emits each time, so two writes raise the count from 1 to 3.
  range->setZ(notANumber);
  range->setZ(notANumber);
  EXPECT_EQ(z.size(), 3);
  range->setLocatable(false);
  EXPECT_FALSE(range->locatable());
}

TEST_F(PlotItemTest, RangeDataIsOneReplotWithoutSignal) {
  RangeHandle *range = item->getRange("r");
  EXPECT_TRUE(std::isnan(range->getYMin(1)));
  EXPECT_TRUE(std::isnan(range->getYMax(1)));
  settle();
  replots = 0;
  // Setting range data emits no signal, and both curves together cost one replot.
  range->setData(PlotData({0, 10}, {0, 10}), PlotData({0, 10}, {5, 25}));
  settle();
  EXPECT_EQ(replots, 1);
  EXPECT_EQ(range->getYMin(5), 5);
  EXPECT_EQ(range->getYMax(5), 15);
  // Each bound interpolates on its own curve, and x = −5 clamps to the upper curve's first value
  // of 5.
  EXPECT_EQ(range->getYMax(-5), 5);
  expectPoints(points(range->upperGraph()), {{0, 5}, {10, 25}});

  range->clearData();
  settle();
  EXPECT_EQ(replots, 2);
  EXPECT_TRUE(std::isnan(range->getYMin(5)));
  EXPECT_TRUE(range->lowerGraph()->data()->isEmpty());
  EXPECT_TRUE(range->upperGraph()->data()->isEmpty());
}

TEST_F(PlotItemTest, RangeIsPaintedInItsColourBetweenItsCurves) {
  item->setView(0, 1000, 0, 1);
  RangeHandle *range = item->getRange("r");
  range->setData(PlotData({0, 1000}, {0.2, 0.2}), PlotData({0, 1000}, {0.6, 0.6}));
  settle();
  QImage image = render();
  // With the view at 0..1000 by 0..1, the point at y 0.4 lies between the curves at 0.2 and 0.6
  // and shows the range colour, while points outside the curves stay transparent.
  EXPECT_EQ(colourAt(image, 500, 0.4), QColor(127, 255, 255));
  EXPECT_EQ(colourAt(image, 500, 0.1).alpha(), 0);
  EXPECT_EQ(colourAt(image, 500, 0.7).alpha(), 0);
  range->setVisible(false);
  settle();
  // A hidden range paints nothing.
  EXPECT_EQ(colourAt(render(), 500, 0.4).alpha(), 0);
}
