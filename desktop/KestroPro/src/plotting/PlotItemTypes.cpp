#include "PlotItemTypes.h"

#include "CustomPlotItem.h"
#include "GraphHandle.h"
#include "Plot3dController.h"
#include "RangeHandle.h"

#include <QtQml/qqml.h>

void registerPlotItemTypes() {
  qmlRegisterType<CustomPlotItem>("CustomPlot", 1, 0, "CustomPlotItem");
  // Known to QML without a name, so that handles can be assigned as sources.
  qmlRegisterAnonymousType<GraphHandle>("CustomPlot", 1);
  qmlRegisterAnonymousType<RangeHandle>("CustomPlot", 1);
  // Here rather than with the program's other types: the 3-D library it
  // needs is then loaded with the plots, not before the first frame.
  qmlRegisterType<Plot3dController>("Plot3D", 1, 0, "Plot3dController");
}
