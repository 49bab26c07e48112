#include "PlotItemTypes.h"

#include "core/log/Log.h"

// Linked where the plot item is compiled into the program's code itself
// (tests, benchmarks): the log is at hand.
void plotItemWarning(const QString &text) {
  LOG_WARNING(text.toStdString());
}
