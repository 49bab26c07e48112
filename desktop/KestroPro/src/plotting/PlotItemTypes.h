#pragma once

#include <QString>

// Registers the curve plot item and its line and band handles with QML
// ("CustomPlot"), and the 3-D surface controller ("Plot3D"). The program loads them from the plot
// item's own library (see PlotItemLibrary.cpp) once its first frame is on screen; tests that link
// the item call this directly.
void registerPlotItemTypes();

// The library's one export: sets whether plots draw with OpenGL, then
// registers the types. The program reaches it through a stub that loads the
// library on this first call.
// Warnings of the library's code reach the program's log through
// logWarning: the library has no log of its own.
extern "C" __attribute__((visibility("default"))) void
kestro_plot_item_register(bool useOpenGl, void (*logWarning)(const char *text));

// Where the code compiled into both the library and the tests writes a
// warning: the program's log, directly or through the library's hand-over.
void plotItemWarning(const QString &text);
