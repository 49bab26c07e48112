#pragma once

// The application object and the session of a benchmark, under a temporary home.
#include "BenchHome.h"
#include "core/session/SessionInfoDesktop.h"

#include <QApplication>

inline SessionInfoBase &benchSession() {
  static SessionInfoBase *session = [] {
    benchHome();
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return &SessionInfo();
  }();
  return *session;
}
