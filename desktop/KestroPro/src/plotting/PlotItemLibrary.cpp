#include "PlotItemTypes.h"

#include "core/app/ProcessGlobals.h"

// The library keeps its own copy of the program's values; the renderer
// choice is the one the item reads.
namespace {
void (*programWarning)(const char *) = nullptr;
}

void plotItemWarning(const QString &text) {
  if (programWarning != nullptr)
    programWarning(text.toUtf8().constData());
}

extern "C" void kestro_plot_item_register(bool useOpenGl, void (*logWarning)(const char *)) {
  programWarning = logWarning;
  plotsUseOpenGl = useOpenGl;
  registerPlotItemTypes();
}
