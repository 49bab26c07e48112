#pragma once

// Registers the curve plot item and its line and band handles with QML
// ("CustomPlot"). The program loads them from the plot item's own library
// (see PlotItemLibrary.cpp) once its first frame is on screen; tests that
// link the item call this directly.
void registerPlotItemTypes();

// The library's one export: sets whether plots draw with OpenGL, then
// registers the types. The program reaches it through a stub that loads the
// library on this first call.
extern "C" __attribute__((visibility("default"))) void kestro_plot_item_register(bool useOpenGl);
