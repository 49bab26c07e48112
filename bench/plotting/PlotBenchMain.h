#pragma once
// The main of a plot benchmark: an offscreen widget application (the plot item
// draws through an unseen widget) with plots painted in software, so that
// figures do not depend on the machine's graphics.
#include "core/app/ProcessGlobals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace plotbench {

inline int runOffscreen(int argc, char **argv, QtMessageHandler messages = nullptr) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plotsUseOpenGl = false;
  if (messages)
    qInstallMessageHandler(messages);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace plotbench
