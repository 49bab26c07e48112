#pragma once

// What the design wrapper's step signals said, in order, and a design test
// with a connected six-speaker device in the session.

#include "DesignTestSupport.h"
#include "SessionAccess.h"

#include <QThread>

#include <mutex>

namespace design_testing {

struct StepEntry {
  std::string name;
  bool onGuiThread = false;
  int code = 0;
};

class StepHeard : public SignalLog<StepEntry> {
public:
  explicit StepHeard(brel::FilterDesign *design) {
    using D = brel::FilterDesign;
    const auto plain = [&](void (D::*signal)(), const char *name) {
      QObject::connect(
          design, signal, context(), [this, name] { add(name); }, Qt::DirectConnection);
    };
    const auto coded = [&](void (D::*signal)(BrelResult::Code), const char *name) {
      QObject::connect(
          design, signal, context(), [this, name](BrelResult::Code code) { add(name, code); },
          Qt::DirectConnection);
    };
    plain(&D::operationCancelled, "operationCancelled");
    plain(&D::operationFinished, "operationFinished");
    plain(&D::preprocessStarted, "preprocessStarted");
    plain(&D::preprocessCompleted, "preprocessCompleted");
    coded(&D::preprocessCompletedWithErrors, "preprocessCompletedWithErrors");
    plain(&D::phaseCorrectionStarted, "phaseCorrectionStarted");
    plain(&D::phaseCorrectionCompleted, "phaseCorrectionCompleted");
    coded(&D::phaseCorrectionCompletedWithErrors, "phaseCorrectionCompletedWithErrors");
    plain(&D::delayGainStarted, "delayGainStarted");
    plain(&D::delayGainCompleted, "delayGainCompleted");
    coded(&D::delayGainCompletedWithErrors, "delayGainCompletedWithErrors");
    plain(&D::designStarted, "designStarted");
    plain(&D::designCompleted, "designCompleted");
    coded(&D::designCompletedWithErrors, "designCompletedWithErrors");
    plain(&D::bcInitializeStarted, "bcInitializeStarted");
    plain(&D::bcInitializeCompleted, "bcInitializeCompleted");
    coded(&D::bcInitCompletedWithError, "bcInitCompletedWithError");
    plain(&D::bcOptimiseStarted, "bcOptimiseStarted");
    plain(&D::bcOptimiseCompleted, "bcOptimiseCompleted");
    coded(&D::bcOptimiseCompletedWithError, "bcOptimiseCompletedWithError");
    QObject::connect(
        design, &D::veltraOperationStarted, context(),
        [this](FilterDesignCalculation::Type operation) {
          add("veltraOperationStarted", operation);
        },
        Qt::DirectConnection);
  }

private:
  void add(const std::string &name, int code = 0) { record({name, onGuiThread(), code}); }
};

// Six speakers on their own inputs, each its own group, as the session sees
// them after the connection.
class StepsTest : public DesignTest {
protected:
  void SetUp() override {
    DesignTest::SetUp();
    connect(6);
    session->setPhaseCorrType(1);
  }
  // A session over n speakers, each in a group of its own with default settings.
  void connect(int n) {
    tamsel::test::connectDevice(tamsel::test::plainDevice(n));
    auto &groups = SessionTestAccess::groups(*session);
    groups.clear();
    for (int channel = 0; channel < n; ++channel)
      groups[channel] = GroupInfo();
  }
  // A multi-speaker design aligned and ready for channels.
  void aligned() {
    create(Technology::Veltra);
    tamsel::test::walkDesign(600);
  }
  GroupInfo &group(int id) { return SessionTestAccess::groups(*session)[id]; }

  void TearDown() override {
    DesignTest::TearDown();
    brel_test_set_delay("brel_design_state", 0);
    brel::DeviceTestAccess::disconnect();
    emit brel::Device::instance()->deviceDisconnected();
  }

  StepHeard heard{design};
};

} // namespace design_testing
