#pragma once

// The application controller base as the program runs it: the application,
// the program's QML registrations and a recording controller in the
// process-wide holder, with the main window when a test asks for one.

#include "LibraryFunctions.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "fakes/ControllerTestAccess.h"
#include "fakes/RecordingController.h"
#include "framework/AppControlDesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace apptest {

// Once per process, as the program entry makes them.
inline void registerQml() {
  static const bool registered = [] {
    registerQmlTypes();
    registerQmlSingletons();
    return true;
  }();
  (void)registered;
}

// Runs the application's event loop until something quits it; 1 when nothing
// did within 10 s.
inline int runUntilQuit() {
  QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
  return QCoreApplication::exec();
}

// The messages of the records captured at exactly this level, in order.
inline std::vector<std::string> messagesAt(LogCapture &capture, int level) {
  std::lock_guard lock(capture.mutex);
  std::vector<std::string> found;
  for (const auto &event : capture.events)
    if (event.level == level)
      found.push_back(event.message);
  return found;
}

// Without a test cloud the connectivity test would ask the built-in cloud
// hosts: while this lives, the service checks answer "unreachable" at once.
struct LocalServiceChecks {
  static bool unreachable(int64_t) { return false; }
  tamsel::test::ReplacedLibraryFunction auth{tamsel_lazy_tq, "tq_auth_check_connection",
                                             reinterpret_cast<void *>(&unreachable)};
  tamsel::test::ReplacedLibraryFunction calc{tamsel_lazy_tq, "tq_calc_check_connection",
                                             reinterpret_cast<void *>(&unreachable)};
  tamsel::test::ReplacedLibraryFunction log{tamsel_lazy_tq, "tq_log_check_connection",
                                            reinterpret_cast<void *>(&unreachable)};
};

class ControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    registerQml();
  }
  void TearDown() override { releaseAppControlBase(); }

  // A recording controller in the holder; with the main window when asked.
  RecordingController &start(bool withWindow = false) {
    if (withWindow) {
      engine = std::make_unique<QQmlApplicationEngine>();
      // The program entry sets it from the system's theme.
      engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    }
    controller = new RecordingController(engine.get());
    setAppControlBase(controller);
    return *controller;
  }

  LocalServiceChecks localServiceChecks;
  std::unique_ptr<QQmlApplicationEngine> engine;
  RecordingController *controller = nullptr;
};

} // namespace apptest
