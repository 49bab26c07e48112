#include "Plot3dController.h"

Plot3dController::Plot3dController(QObject *parent) : QObject(parent) {}

void Plot3dController::setPlot(QObject *plot) {
  if (plot == plot_)
    return;
  plot_ = plot;
  emit plotChanged();
}

void Plot3dController::rebuild() {}

void Plot3dController::refresh() {}
