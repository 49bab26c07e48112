/*
 * Registers PlotTestData as a QML singleton at application startup, with a new instance for each
 * engine that asks for it; its two methods pass QML arrays to the named line or range of a given
 * plot item.
 */
#include "PlotTestData.h"

#include "plotting/CustomPlotItem.h"

#include <QCoreApplication>
#include <QQmlEngine>

void PlotTestData::setLine(CustomPlotItem *plot, const QString &name, const QList<double> &x,
                           const QList<double> &y) {
  plot->getGraphLine(name)->setData(x, y);
}

void PlotTestData::setRange(CustomPlotItem *plot, const QString &name, const QList<double> &x,
                            const QList<double> &lower, const QList<double> &upper) {
  // Both bounds share the one x list, so lower and upper must be as long as x.
  plot->getRange(name)->setData(PlotData(x, lower), PlotData(x, upper));
}

namespace {

void registerPlotTestData() {
  qmlRegisterSingletonType<PlotTestData>(
      "PlotTestData", 1, 0, "PlotTestData",
      [](QQmlEngine *, QJSEngine *) -> QObject * { return new PlotTestData; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerPlotTestData)
