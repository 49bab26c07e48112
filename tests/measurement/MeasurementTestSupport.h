#pragma once

// The real measurement object against the engine stand-in, with a connection
// to the simulated processor on demand.

#include "EngineCallLog.h"
#include "EngineTest.h"
#include "core/libraries/LibraryCalls.h"
#include "core/session/SessionInfoBase.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace measurement_testing {

using tamsel::test::EngineCall;
using tamsel::test::engineCalls;
using tamsel::test::functionNames;

inline std::string engineError() {
  char text[512] = {};
  brel_last_errmsg(text, sizeof text);
  return text;
}

// The engine code an operation throws; 0 when it throws none.
inline int brelCodeOf(const std::function<void()> &operation) {
  try {
    operation();
  } catch (BrelResult::Code code) {
    return code;
  }
  return 0;
}

// The measurement calls logged since the log was last cleared, without the state polls.
inline std::vector<EngineCall> measureCalls() {
  std::vector<EngineCall> calls;
  for (EngineCall &call : engineCalls("brel_measure_"))
    if (call.function != "brel_measure_state")
      calls.push_back(std::move(call));
  return calls;
}

// The stand-in's ready-made measurement of these positions ({"positions": [..],
// "precise": [..]}), resumed live (state 3).
inline void resumeReadyMade(const char *positions) {
  const void *data = nullptr;
  uint64_t size = 0;
  ASSERT_EQ(brel_test_measurement_blob(positions, &data, &size), BREL_SUCCESS) << engineError();
  brel::Measurement::instance()->resume(
      brel::SerialisedObject(static_cast<const char *>(data), static_cast<qint64>(size)));
}

// Records and processes one position straight in the engine, as a spectrum job would.
inline void measureInEngine(int position) {
  brel_measurement *m = brel::MeasurementTestAccess::handle();
  ASSERT_EQ(brel_measure_spectrum(m, position), BREL_SUCCESS) << engineError();
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS) << engineError();
  ASSERT_EQ(brel_measure_process(m), BREL_SUCCESS) << engineError();
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS) << engineError();
}

class MeasurementTest : public tamsel::test::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.001})"), BREL_SUCCESS);
  }
  void TearDown() override {
    measurement->destroy();
    // The wrapper is one for the whole program: its cached blob and estimates
    // would reach the next test.
    measurement->setSerialisedData(nullptr);
    measurement->setSavedData({});
    EngineTest::TearDown();
  }

  // Lets the measurement play sound, after the session has taken in the connection, which
  // forbids it.
  static void allowSound() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    SessionInfo().setAllowedToPlaySound(true);
  }

  // Connects the device wrapper to the simulated processor.
  static void connectDevice() {
    brel::Device *device = brel::Device::instance();
    QSignalSpy connected(device, &brel::Device::deviceZazadivedOk);
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    // The outcome may already have come during the call.
    ASSERT_TRUE(connected.count() > 0 || connected.wait(10000));
    ASSERT_TRUE(device->isZazadived());
  }

  // A measurement on the simulated processor, allowed to play sound, which a
  // connection forbids until the user allows it.
  void connectAndCreate() {
    connectDevice();
    measurement->createMeasurement();
    allowSound();
  }

  brel::Measurement *measurement = brel::Measurement::instance();
};

} // namespace measurement_testing
