#pragma once

// The application with a controller and a started engine stand-in that
// records its calls, as the program runs; the device is disconnected and the
// engine stopped after each test.

#include "LogCapture.h"
#include "TestSupport.h"
#include "core/app/AppControlBase.h"
#include "fakes/RecordingController.h"
#include "wrappers/device/Device.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include <cstdint>

namespace tamsel::test {

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureApplication();
    setAppControlBase(new RecordingController);
    tamsel::log::setLevel(tamsel::log::TRACE);
    ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS);
    brel_test_reset_controls();
    brel_test_record_calls(1);
    guiThread = brel_test_thread_id();
  }
  void TearDown() override {
    brel::Device::instance()->disconnect();
    brel::Device::instance()->clearRecordingDevice(); // remembered across connections
    brel_test_record_calls(0);
    brel_terminate();
    // The processor outlives the engine: the next case finds it as built in.
    brel_test_reset_controls();
    brel_test_load_description(nullptr);
  }

  // Connects the device to the stand-in's simulated processor, as the
  // connection step does, and waits until the controller's task let go.
  void connectToTheSimulatedProcessor() {
    brel::Device *device = brel::Device::instance();
    QObject receiver;
    int outcomes = 0;
    QObject::connect(device, &brel::Device::deviceZazadivedOk, &receiver, [&] { ++outcomes; });
    QObject::connect(device, &brel::Device::deviceZazadivionBrelError, &receiver,
                     [&](const QString &, BrelResult::Code) { ++outcomes; });
    QObject::connect(device, &brel::Device::deviceZazadivionError, &receiver,
                     [&](DeviceError::Error) { ++outcomes; });
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes > 0; }, 20000));
    ASSERT_TRUE(device->isZazadived());
    ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
  }

  uint64_t guiThread = 0;
  LogCapture capture;
};

} // namespace tamsel::test
