#pragma once

// The real filter design wrapper against the engine stand-in's design engine:
// a started engine, the ready-made measurement, a session model, captured log
// records and a reader of the engine's call log.

#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/BrelFilterDesign.h"
#include "wrappers/BrelFilterDesignImpl.h"

#include <brel_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace design_testing {

using nlohmann::json;

using tamsel::test::EngineCall;
using tamsel::test::functionNames;

// The design engine's calls unless another prefix is asked for.
inline std::vector<EngineCall> engineCalls(const std::string &prefix = "brel_design_") {
  return tamsel::test::engineCalls(prefix);
}

// The engine started with a session and a fresh call log; the session model
// exists. Every test ends without an engine design.
class DesignTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    session = SessionInfoDesktop::instance();
    tamsel::log::setLevel(tamsel::log::TRACE);
    tamsel::test::startDesignEngine();
    brel_test_reset_controls();
    tamsel::test::startDesignEngine();
    brel_test_record_calls(1);
    guiThread = brel_test_thread_id();
    measurement = tamsel::test::readyMeasurement();
  }
  void TearDown() override {
    ASSERT_EQ(brel_test_design_controls(R"({"gate": "none"})"), BREL_SUCCESS);
    brel_test_release_step();
    design->destroy();
    QCoreApplication::processEvents();
    brel_test_record_calls(0);
  }

  // Log messages so far, in order.
  std::vector<std::string> messages() {
    std::lock_guard lock(capture.mutex);
    std::vector<std::string> texts;
    for (const auto &event : capture.events)
      texts.push_back(event.message);
    return texts;
  }
  int count(const std::string &message) {
    const auto texts = messages();
    return static_cast<int>(std::count(texts.begin(), texts.end(), message));
  }

  // A design of the technology from the ready-made measurement.
  void create(Technology::Type technology = Technology::Kestro) {
    design->initialise(measurement, technology);
    ASSERT_TRUE(design->isInitialised());
  }

  static std::string padded(const std::string &name) {
    return name + std::string(50 - name.size(), ' ');
  }

  brel::FilterDesign *design = brel::FilterDesign::instance();
  SessionInfoBase *session = nullptr;
  std::shared_ptr<brel::SerialisedObject> measurement;
  uint64_t guiThread = 0;
  LogCapture capture;
};

} // namespace design_testing
