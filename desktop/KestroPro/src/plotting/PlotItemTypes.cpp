#include "PlotItemTypes.h"

#include "CustomPlotItem.h"
#include "GraphHandle.h"
#include "RangeHandle.h"

#include <QtQml/qqml.h>

void registerPlotItemTypes() {
  qmlRegisterType<CustomPlotItem>("CustomPlot", 1, 0, "CustomPlotItem");
  // Known to QML without a name, so that handles can be assigned as sources.
  qmlRegisterAnonymousType<GraphHandle>("CustomPlot", 1);
  qmlRegisterAnonymousType<RangeHandle>("CustomPlot", 1);
}
