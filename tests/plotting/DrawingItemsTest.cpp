/*
 * Tests two painted QML items, a dashed circle and a dotted path. It checks their property
 * defaults and change notifications, how the path's points are converted and compared, and what
 * each item paints. Painting is compared pixel for pixel with a reference QPainter drawing that
 * uses the same pen, on a canvas with a 10-pixel margin on each side, matching the offset seen in
 * paintedBounds. The dotted path is drawn without antialiasing and the circle with it.
 */
#include "PlottingTestSupport.h"
#include "TestSupport.h"
#include "plotting/DashedCircle.h"
#include "plotting/DottedPath.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace tamsel::test;

namespace {

// Holds a property name, its expected default, and a different value to write.
struct PropertyCase {
  const char *name;
  QVariant initial;
  QVariant changed;
};

// Each property starts at its default, notifies once when written with a new
// value and not when written with the same one.
void expectProperties(QObject &item, const std::vector<PropertyCase> &cases) {
  const QMetaObject *meta = item.metaObject();
  for (const PropertyCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Looks the property up through the meta-object by name, as QML would.
    const QMetaProperty property = meta->property(meta->indexOfProperty(c.name));
    ASSERT_TRUE(property.isValid());
    ASSERT_TRUE(property.hasNotifySignal());
    // The notify signal must be named after the property plus "Changed".
    EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(c.name) + "Changed");
    EXPECT_EQ(property.read(&item), c.initial);
    QSignalSpy spy(&item, property.notifySignal());
    // Writing the current value must not emit. A new value then emits once, and writing it again
    // adds nothing, which leaves the spy at 1.
    property.write(&item, c.initial);
    EXPECT_EQ(spy.count(), 0);
    property.write(&item, c.changed);
    EXPECT_EQ(property.read(&item), c.changed);
    property.write(&item, c.changed);
    EXPECT_EQ(spy.count(), 1);
  }
  // Every item must also expose repaint() as a slot.
  EXPECT_GE(meta->indexOfSlot("repaint()"), 0);
}

// What the item should paint: the reference path stroked with its pen.
template <typename Draw>
QImage reference(QSizeF itemSize, const QPen &pen, bool antialias, Draw draw, int margin = 10) {
  // The canvas is larger than the item by the margin on each side. It starts transparent and is
  // translated, so item coordinates land where paintedItem puts them.
  QImage image(int(itemSize.width()) + 2 * margin, int(itemSize.height()) + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(margin, margin);
  painter.setRenderHint(QPainter::Antialiasing, antialias);
  painter.setPen(pen);
  draw(painter);
  return image;
}

// Dash and gap in multiples of the width, flat ends.
QPen dashed(double width, double dash, double space) {
  // Qt measures dash lengths in multiples of the pen width, so dashed(3, 1, 1) gives 3-pixel
  // dashes and gaps. Flat caps keep dashes from growing past their length.
  QPen pen(Qt::black, width);
  pen.setDashPattern({dash, space});
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Wraps each point as a QVariant holding a QPointF, the form the path property holds.
QVariantList points(std::initializer_list<QPointF> list) {
  QVariantList result;
  for (const QPointF &p : list)
    result.append(p);
  return result;
}

} // namespace

TEST(DrawingItems, PropertiesStartAtTheirDefaultsAndNotifyOnlyOnChange) {
  ensureApplication();
  DashedCircle circle;
  expectProperties(circle, {{"colour", QColor(Qt::white), QColor(Qt::red)},
                            {"thickness", 0.0, 2.5},
                            {"dashSize", 3.0, 4.0},
                            {"spaceSize", 2.0, 1.0}});
  DottedPath path;
  expectProperties(path, {{"colour", QColor(Qt::white), QColor(Qt::blue)},
                          {"path", QVariantList(), points({{0, 0}, {1, 1}})},
                          {"relative", true, false},
                          {"thickness", 0.0, 2.0},
                          {"dashSize", 1.0, 3.0},
                          {"spaceSize", 1.0, 2.0}});
}

TEST(DottedPath, PathChangesOnlyBeyondRoundingAndKeepsNoNonPoints) {
  ensureApplication();
  DottedPath item;
  QSignalSpy changed(&item, &DottedPath::pathChanged);
  // A path that differs only by about 1e-14 counts as unchanged, while 1e-9 or an extra point
  // counts as a change.
  item.setPath(points({{0, 0}, {0.25, 1}}));
  ASSERT_EQ(changed.count(), 1);
  item.setPath(points({{0, 0}, {0.25, 1}}));
  item.setPath(points({{1e-14, 0}, {0.25, 1 + 1e-14}}));
  EXPECT_EQ(changed.count(), 1);
  item.setPath(points({{0, 0}, {0.25, 1 + 1e-9}}));
  EXPECT_EQ(changed.count(), 2);
  item.setPath(points({{0, 0}, {0.25, 1}, {1, 1}}));
  EXPECT_EQ(changed.count(), 3);

  // Elements that are no point become the origin; points of other types are
  // converted.
  item.setPath({QVariant(QStringLiteral("corner")), QVariant(QPoint(3, 4)), QVariant()});
  EXPECT_EQ(item.path(), points({{0, 0}, {3, 4}, {0, 0}}));
}

TEST(DottedPath, RelativePointsSpanTheItemLessTheStrokeOffsetByItsWholeHalf) {
  ensureApplication();
  DottedPath item;
  item.setWidth(20);
  item.setHeight(100);
  item.setColour(Qt::black);
  item.setThickness(2);
  item.setPath(points({{0, 0}, {0, 1}}));
  // From (1, 1) to (1, 99): two pixels wide at the left edge.
  const QImage painted = paintedItem(item);
  // The line runs at x = 1 with width 2, covering pixels 0–1, and from y 1 to 99, covering 98
  // rows. With the 10-pixel margin that gives QRect(10, 11, 2, 98).
  EXPECT_EQ(paintedBounds(painted), QRect(10, 11, 2, 98));
  EXPECT_EQ(painted, reference({20, 100}, dashed(2, 1, 1), false,
                               [](QPainter &p) { p.drawLine(QPointF(1, 1), QPointF(1, 99)); }));

  // Thickness 3 offsets by 1, not 1.5, and spans 17 by 97.
  item.setThickness(3);
  // Half of thickness 3 is taken as 1, so (0,0)–(1,1) maps to (1,1)–(1 + 20 − 3, 1 + 100 − 3) =
  // (18, 98).
  item.setPath(points({{0, 0}, {1, 1}}));
  EXPECT_EQ(paintedItem(item), reference({20, 100}, dashed(3, 1, 1), false, [](QPainter &p) {
              p.drawLine(QPointF(1, 1), QPointF(18, 98));
            }));

  // One stroke through every vertex, so the dashes run on around corners.
  item.setPath(points({{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(paintedItem(item), reference({20, 100}, dashed(3, 1, 1), false, [](QPainter &p) {
              p.drawPolyline(QPolygonF({QPointF(1, 1), QPointF(18, 1), QPointF(18, 98)}));
            }));
}

TEST(DottedPath, AbsolutePointsArePixelsAndFewerThanTwoDrawNothing) {
  ensureApplication();
  DottedPath item;
  item.setWidth(50);
  item.setHeight(50);
  item.setColour(Qt::black);
  item.setRelative(false);
  item.setThickness(1);
  item.setDashSize(4);
  // With relative off, points are item pixels and the dash size of 4 is in multiples of the
  // 1-pixel width.
  item.setPath(points({{5, 10}, {45, 10}}));
  EXPECT_EQ(paintedItem(item), reference({50, 50}, dashed(1, 4, 1), false, [](QPainter &p) {
              p.drawLine(QPointF(5, 10), QPointF(45, 10));
            }));
  item.setPath(points({{5, 10}}));
  // A single point, and then an empty path, paint nothing.
  EXPECT_TRUE(paintedBounds(paintedItem(item)).isEmpty());
  item.setPath({});
  EXPECT_TRUE(paintedBounds(paintedItem(item)).isEmpty());
}

TEST(DashedCircle, StrokesTheEllipseInsideTheItem) {
  ensureApplication();
  DashedCircle item;
  item.setWidth(100);
  item.setHeight(60);
  item.setColour(Qt::black);
  struct Case {
    double thickness;
    QRectF ellipse;
  } cases[] = {{4, {2, 2, 96, 56}}, {0, {0.5, 0.5, 99, 59}}, {1, {0.5, 0.5, 99, 59}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.thickness);
    item.setThickness(c.thickness);
    const QImage painted = paintedItem(item);
    // Antialiased painting must still stay inside the item's rectangle.
    EXPECT_TRUE(QRect(10, 10, 100, 60).contains(paintedBounds(painted)));
    EXPECT_EQ(painted, reference({100, 60}, dashed(c.thickness, 3, 2), true,
                                 [&](QPainter &p) { p.drawEllipse(c.ellipse); }));
  }
}
