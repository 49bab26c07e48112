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
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/design/BrelFilterDesignImpl.h"

#include <brel_test.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace design_testing {

using nlohmann::json;

using tamsel::test::EngineCall;
using tamsel::test::functionNames;

// The design engine's calls unless another prefix is asked for.
inline std::vector<EngineCall> engineCalls(const std::string &prefix = "brel_design_") {
  return tamsel::test::engineCalls(prefix);
}

// The design engine's calls of the steps named (without "brel_design_"), in
// order and by those names.
inline std::vector<std::string> designSteps(const std::set<std::string> &steps) {
  const std::string prefix = "brel_design_";
  std::vector<std::string> names;
  for (const EngineCall &call : engineCalls(prefix)) {
    const std::string step = call.function.substr(prefix.size());
    if (steps.count(step) != 0)
      names.push_back(step);
  }
  return names;
}

// The record the engine's last such step was given; null before one.
inline json lastRecord(const char *step) {
  const char *record = brel_test_design_record(step);
  return record ? json::parse(record) : json();
}

// Signals as they arrived, from any thread, each kept as an Entry with a name.
template <class Entry> class SignalLog {
public:
  std::vector<Entry> entries() {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (const Entry &entry : entries())
      result.push_back(entry.name);
    return result;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }
  bool has(const std::string &name) {
    const auto all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  bool waitFor(const std::string &name) {
    return QTest::qWaitFor([&] { return has(name); }, 20000);
  }
  // Lets a held step end: a release counts only once the step has reached its
  // end, so it is repeated until the outcome arrives.
  bool releaseUntil(const std::string &name) {
    return QTest::qWaitFor(
        [&] {
          brel_test_release_step();
          return has(name);
        },
        20000);
  }

protected:
  void record(Entry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }
  static bool onGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
  }
  // Receives the signals; a log whose members the receivers use stops
  // listening before they go.
  QObject *context() const { return context_.get(); }
  void stopListening() { context_.reset(); }

private:
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

// The cloud wrapper's refreshes as it is asked for them: the line it logs and
// what the probe answered at that moment.
class RefreshWatch : public tamsel::log::Logger {
public:
  struct Asked {
    std::string line;
    long long probe = 0;
    bool operator==(const Asked &) const = default;
  };
  explicit RefreshWatch(std::function<long long()> probe) : probe_(std::move(probe)) {}
  void log(const tamsel::log::LogEvent &event) override {
    if (event.message.rfind("Authorisation refresh asked", 0) != 0)
      return;
    std::lock_guard lock(mutex_);
    asked_.push_back({event.message, probe_()});
  }
  std::vector<Asked> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }

private:
  std::function<long long()> probe_;
  std::mutex mutex_;
  std::vector<Asked> asked_;
};

// What a design asks of the cloud wrapper before its engine work.
inline const std::string designRefresh = "Authorisation refresh asked (force 0, failure reported)";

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
  void clearLog() {
    std::lock_guard lock(capture.mutex);
    capture.events.clear();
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
