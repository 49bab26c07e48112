#include "plotting/PlotItemTypes.h"
#include "plotting/PlotLines.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <memory>

namespace {

bool plotLibraryLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQCustomPlotQt6");
}

QStringList warnings;
void recordWarning(const char *text) {
  warnings << QString::fromUtf8(text);
}

} // namespace

// The program links a stub for the plot item: its first call loads the item's
// library, with the plot library beneath it, and the item then works through
// the interface the page controllers use.
TEST(PlotItemLibrary, TheFirstRegistrationLoadsTheItemAndItWorksThroughItsInterface) {
  tamsel::test::ensureApplication();
  ASSERT_LT(qmlTypeId("CustomPlot", 1, 0, "CustomPlotItem"), 0);
  EXPECT_FALSE(plotLibraryLoaded());

  kestro_plot_item_register(false, &recordWarning);
  EXPECT_TRUE(plotLibraryLoaded());
  EXPECT_GE(qmlTypeId("CustomPlot", 1, 0, "CustomPlotItem"), 0);

  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport CustomPlot 1.0\n"
                    "Item { CustomPlotItem { objectName: \"magnitudePlot\"; width: 300; "
                    "height: 200 } }",
                    QUrl(QStringLiteral("qrc:/PlotItemLibraryTest.qml")));
  std::unique_ptr<QObject> page(component.create());
  ASSERT_NE(page, nullptr) << component.errorString().toStdString();

  PlotLinesRef plot;
  plot = findPlotLines(page.get(), QStringLiteral("magnitudePlot"));
  ASSERT_TRUE(plot);
  plot->setLineData(QStringLiteral("measured0"), PlotData({20.0, 200.0}, {1.0, 2.0}));
  plot->setLineData(QStringLiteral("target0"), PlotData({20.0, 200.0}, {0.0, 0.0}));
  plot->setRangeData(QStringLiteral("measured0"), PlotData({20.0, 200.0}, {0.5, 1.5}),
                     PlotData({20.0, 200.0}, {1.5, 2.5}));
  EXPECT_EQ(plot->lineNames(),
            (QStringList{QStringLiteral("measured0"), QStringLiteral("target0")}));
  plot->clearLine(QStringLiteral("measured0"));
  EXPECT_EQ(plot->lineNames(), QStringList{QStringLiteral("target0")});
  plot->clearLines();
  EXPECT_TRUE(plot->lineNames().isEmpty());

  // Gone with its page: the reference does not dangle.
  page.reset();
  EXPECT_FALSE(plot);
}

// The 3-D surface controller comes with the plot library, and its warnings
// reach the program's log through the function handed over at registration.
TEST(PlotItemLibrary, TheSurfaceControllerComesWithItAndWarnsThroughTheProgram) {
  tamsel::test::ensureApplication();
  kestro_plot_item_register(false, &recordWarning);
  ASSERT_GE(qmlTypeId("Plot3D", 1, 0, "Plot3dController"), 0);
  warnings.clear();
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport Plot3D 1.0\n"
                    "Plot3dController { plot: QtObject {} }",
                    QUrl(QStringLiteral("qrc:/PlotItemLibrarySurface.qml")));
  std::unique_ptr<QObject> controller(component.create());
  ASSERT_NE(controller, nullptr) << component.errorString().toStdString();
  EXPECT_TRUE(warnings.join('\n').contains(QStringLiteral("plot has no signal rebuild()")))
      << warnings.join('\n').toStdString();
}
