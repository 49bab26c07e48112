// The 3-D surface controller against a plain object standing in for the QML
// item: it reaches the item only by property and signal names, and the
// bytes it hands to the vertex buffer are decoded here.
#include "plotting/Plot3dController.h"
#include "LogCapture.h"
#include "SurfacePlotDouble.h"

#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// One vertex of the buffer as floats: position, normal, texture coordinate.
struct Vertex {
  float x, y, z, nx, ny, nz, u, v;
};

Vertex vertexAt(const QByteArray &bytes, int index) {
  const char *at = bytes.constData() + qsizetype(index) * Plot3dController::vertexBytes;
  float f[8];
  for (int k = 0; k < 8; ++k)
    f[k] = qFromLittleEndian<float>(at + 4 * k);
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

struct Surface {
  SurfacePlotDouble plot;
  Plot3dController controller;
  Surface() { controller.setPlot(&plot); }
};

// Warnings reach the capture for the length of a test.
class Plot3dControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    levelBefore = tamsel::log::getLevel();
    tamsel::log::setLevel(tamsel::log::WARNING);
  }
  void TearDown() override { tamsel::log::setLevel(levelBefore); }

  int levelBefore = tamsel::log::FATAL;
};

TEST_F(Plot3dControllerTest, RebuildLaysOutEveryVertexOfTheGrid) {
  Surface s;
  s.plot.setGrid(3, 4);
  emit s.plot.rebuild();
  const QByteArray bytes = s.plot.bytes();
  ASSERT_EQ(bytes.size(), 3 * 4 * 32);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
      const Vertex v = vertexAt(bytes, row * 3 + column);
      const float u = column / 2.0f;
      const float w = row / 3.0f;
      EXPECT_FLOAT_EQ(v.x, 2 * u - 1);
      EXPECT_FLOAT_EQ(v.y, 2 * w - 1);
      EXPECT_FLOAT_EQ(v.nx, 0);
      EXPECT_FLOAT_EQ(v.ny, 0);
      EXPECT_FLOAT_EQ(v.nz, 1);
      EXPECT_FLOAT_EQ(v.u, 20 * u);
      EXPECT_FLOAT_EQ(v.v, 20 * w);
      EXPECT_TRUE(std::isfinite(v.z));
    }
  }
}

// The default axes: the far row shows time 0 (flat at 0 dB), the near row
// the axis end (-30 dB, the z axis floor).
TEST_F(Plot3dControllerTest, DefaultAxesPutTheFlatEdgeAtTheBack) {
  Surface s;
  emit s.plot.rebuild();
  const QByteArray bytes = s.plot.bytes();
  ASSERT_EQ(bytes.size(), 250 * 250 * 32);
  EXPECT_FLOAT_EQ(vertexAt(bytes, 249 * 250).z, 0.75f);
  for (int column = 0; column < 250; ++column)
    ASSERT_FLOAT_EQ(vertexAt(bytes, column).z, 0.0f) << "column " << column;
}

TEST_F(Plot3dControllerTest, DefaultLevelFallsFromTenMillisecondsToAFrequencyLimit) {
  struct Case {
    double x, y, level;
  };
  // Limits 0.125 below 100 Hz, 0.015 from 100 to 1000 Hz, 0.075 above.
  const Case cases[] = {
      {500, 0.0125, -15},  {50, 0.0675, -15},     {5000, 0.0425, -15}, {50, 0.0099, 0},
      {20000, 0.01, 0},    {50, 0.125, -30},      {5000, 0.2, -30},    {100, 0.015, -30},
      {1000, 0.0125, -15}, {1000.5, 0.0425, -15}, {99.9, 0.0675, -15},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(Plot3dController::defaultLevel(c.x, c.y), c.level, 1e-4)
        << "x " << c.x << " y " << c.y;
}

// With a single point on x and y every vertex has the same level, -15 dB,
// so the stored height is the z axis's scale alone.
TEST_F(Plot3dControllerTest, StoredHeightIsTheLevelsFractionOfTheZAxis) {
  struct Case {
    const char *name;
    double min, max;
    bool logarithmic;
    float stored;
  };
  const Case cases[] = {
      {"linear", -30, 10, false, 0.375f},
      {"linear, narrower", -20, -10, false, 0.5f},
      {"logarithmic", -30, -1, true, float(std::log(0.5) / std::log(1.0 / 30))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Surface s;
    s.plot.setGrid(4, 3);
    SurfacePlotDouble::setAxis(s.plot.xAxis, 500, 500, true);
    SurfacePlotDouble::setAxis(s.plot.yAxis, 0.0125, 0.0125, false);
    SurfacePlotDouble::setAxis(s.plot.zAxis, c.min, c.max, c.logarithmic);
    emit s.plot.rebuild();
    const QByteArray bytes = s.plot.bytes();
    ASSERT_EQ(bytes.size(), 4 * 3 * 32);
    for (int index = 0; index < 12; ++index)
      EXPECT_NEAR(vertexAt(bytes, index).z, c.stored, 1e-5) << "vertex " << index;
  }
}

// The data x and y of each vertex: logarithmic x from the left, y from its
// maximum at the near row; z shows them through the level.
TEST_F(Plot3dControllerTest, VerticesSampleTheAxesAtTheirFractions) {
  Surface s;
  s.plot.setGrid(3, 3);
  // x: 50, 500, 5000; y: 0.0425 (near row), 0.02125, 0 (far row).
  SurfacePlotDouble::setAxis(s.plot.xAxis, 50, 5000, true);
  SurfacePlotDouble::setAxis(s.plot.yAxis, 0, 0.0425, false);
  SurfacePlotDouble::setAxis(s.plot.zAxis, -30, 0, false);
  emit s.plot.rebuild();
  const QByteArray bytes = s.plot.bytes();
  const double expected[3][3] = {{Plot3dController::defaultLevel(50, 0.0425), -30,
                                  Plot3dController::defaultLevel(5000, 0.0425)},
                                 {Plot3dController::defaultLevel(50, 0.02125), -30,
                                  Plot3dController::defaultLevel(5000, 0.02125)},
                                 {0, 0, 0}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_NEAR(vertexAt(bytes, row * 3 + column).z, (expected[row][column] + 30) / 30, 1e-5)
          << "row " << row << " column " << column;
  EXPECT_NEAR(vertexAt(bytes, 2).z, 0.5, 1e-5); // 5000 Hz at 0.0425 s: halfway down
}

TEST_F(Plot3dControllerTest, RefreshMovesOnlyTheHeights) {
  Surface s;
  s.plot.setGrid(20, 10);
  emit s.plot.rebuild();
  const QByteArray before = s.plot.bytes();
  s.plot.setGrid(30, 30); // read only on a rebuild
  s.plot.zAxis.setProperty("max", 30.0);
  emit s.plot.refresh();
  const QByteArray after = s.plot.bytes();
  ASSERT_EQ(after.size(), before.size());
  for (int index = 0; index < 200; ++index) {
    const Vertex old = vertexAt(before, index);
    const Vertex now = vertexAt(after, index);
    ASSERT_EQ(std::memcmp(before.constData() + index * 32, after.constData() + index * 32, 8), 0);
    ASSERT_EQ(
        std::memcmp(before.constData() + index * 32 + 12, after.constData() + index * 32 + 12, 20),
        0);
    // Stored z = (level + 30) / 40 before, (level + 30) / 60 after.
    ASSERT_NEAR(now.z, old.z * 40 / 60, 1e-6) << "vertex " << index;
  }
  emit s.plot.rebuild();
  EXPECT_EQ(s.plot.bytes().size(), 30 * 30 * 32);
}

// A grid of fewer than two vertices on an axis has no cell and no step
// between columns: it is drawn as two.
TEST_F(Plot3dControllerTest, FewerThanTwoVerticesCountAsTwo) {
  for (const int count : {1, 0, -5}) {
    SCOPED_TRACE(count);
    Surface s;
    s.plot.setGrid(count, 5);
    emit s.plot.rebuild();
    QByteArray bytes = s.plot.bytes();
    ASSERT_EQ(bytes.size(), 2 * 5 * 32);
    EXPECT_FLOAT_EQ(vertexAt(bytes, 0).x, -1);
    EXPECT_FLOAT_EQ(vertexAt(bytes, 1).x, 1);
    s.plot.setGrid(5, count);
    emit s.plot.rebuild();
    bytes = s.plot.bytes();
    ASSERT_EQ(bytes.size(), 5 * 2 * 32);
    EXPECT_FLOAT_EQ(vertexAt(bytes, 5).y, 1);
    for (int index = 0; index < 10; ++index)
      EXPECT_TRUE(std::isfinite(vertexAt(bytes, index).z));
  }
}

// A plot lacking something the controller reads gets nothing written, and
// the log names what is missing.
TEST_F(Plot3dControllerTest, MissingPropertyWritesNothingAndNamesIt) {
  struct Case {
    const char *property;
    const char *ofAxis; // nullptr: a property of the plot itself
  };
  const Case cases[] = {{"nVerticesX", nullptr}, {"nVerticesY", nullptr}, {"xAxis", nullptr},
                        {"yAxis", nullptr},      {"zAxis", nullptr},      {"vertexBuffer", nullptr},
                        {"min", "xAxis"},        {"max", "yAxis"},        {"logarithmic", "zAxis"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.property);
    Surface s;
    QObject *owner = &s.plot;
    if (c.ofAxis != nullptr)
      owner = s.plot.property(c.ofAxis).value<QObject *>();
    owner->setProperty(c.property, QVariant()); // removes the dynamic property
    LogCapture log;
    emit s.plot.rebuild();
    EXPECT_TRUE(s.plot.bytes().isEmpty());
    const auto warnings = log.containing('"' + std::string(c.property) + '"');
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().level, tamsel::log::WARNING);
    if (c.ofAxis != nullptr) {
      EXPECT_NE(warnings.front().message.find(c.ofAxis), std::string::npos);
    }
  }
}

TEST_F(Plot3dControllerTest, AVertexBufferThatIsNoBufferIsNamed) {
  Surface s;
  QObject notABuffer;
  s.plot.setProperty("vertexBuffer", QVariant::fromValue<QObject *>(&notABuffer));
  LogCapture log;
  emit s.plot.rebuild();
  EXPECT_TRUE(s.plot.vertexBuffer.data().isEmpty());
  EXPECT_TRUE(log.contains("\"vertexBuffer\""));
}

TEST_F(Plot3dControllerTest, PlotPropertyNotifiesOnChangeAndFollowsTheCurrentPlot) {
  SurfacePlotDouble first, second;
  first.setGrid(3, 3);
  second.setGrid(4, 4);
  Plot3dController controller;
  QSignalSpy changed(&controller, &Plot3dController::plotChanged);

  controller.setPlot(&first);
  controller.setPlot(&first);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(controller.plot(), &first);
  // Connected once, not once per write.
  emit first.rebuild();
  EXPECT_EQ(first.bytes().size(), 3 * 3 * 32);

  controller.setPlot(&second);
  EXPECT_EQ(changed.count(), 2);
  emit first.rebuild(); // the plot given up no longer drives the controller
  EXPECT_TRUE(second.bytes().isEmpty());
  emit second.refresh(); // no grid for this plot yet: nothing to lift
  EXPECT_TRUE(second.bytes().isEmpty());
  emit second.rebuild();
  EXPECT_EQ(second.bytes().size(), 4 * 4 * 32);

  controller.setPlot(nullptr);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(controller.plot(), nullptr);
}

TEST_F(Plot3dControllerTest, APlotWithoutTheSignalsIsNamed) {
  QObject plain;
  Plot3dController controller;
  LogCapture log;
  controller.setPlot(&plain);
  EXPECT_TRUE(log.contains("rebuild()"));
  EXPECT_TRUE(log.contains("refresh()"));
}

} // namespace
