#include "PlotItemTypes.h"

#include "core/app/ProcessGlobals.h"

// The library keeps its own copy of the program's values; the renderer
// choice is the one the item reads.
extern "C" void kestro_plot_item_register(bool useOpenGl) {
  plotsUseOpenGl = useOpenGl;
  registerPlotItemTypes();
}
