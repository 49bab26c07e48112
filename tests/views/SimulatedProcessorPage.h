#pragma once

// Pages over the engine stand-in's simulated processor: the engine started for
// a page that follows the device, the connection the measuring pages expect,
// and the engine left as the next case needs it.
#include "DesignEngine.h"

#include "core/app/AppControlBase.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJSValue>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

namespace page_views {

// A value read from the page, with script values as plain variants.
inline QVariant plain(QVariant value) {
  if (value.metaType() == QMetaType::fromType<QJSValue>())
    value = value.value<QJSValue>().toVariant();
  return value;
}

// The engine and its design steps started, for a page that follows the device.
inline void startEngineForDevicePage() {
  // Made before the connection, as in the program, so that it hears of it.
  DeviceInfo::instance();
  ASSERT_NO_FATAL_FAILURE(tamsel::test::startDesignEngine());
  brel_test_reset_controls();
}

// The engine started afresh for a measuring page, its INFO lines kept for the
// cases that read the log.
inline void startEngineForMeasuringPage() {
  tamsel::log::setLevel(tamsel::log::INFO);
  ASSERT_EQ(brel_initialize(0x5e55), BREL_SUCCESS);
  brel_test_reset_controls();
}

// Connects to the simulated processor with its built-in filter slots, for
// pages that export into them, with the engine's calls recorded. A
// description (JSON) replaces the built-in device.
inline void connectForExport(const char *description = nullptr) {
  brel_test_record_calls(1);
  // The processor keeps its slots across connections: each case starts from the built-in one.
  ASSERT_EQ(brel_test_load_description(description), BREL_SUCCESS);
  // Only the export's own refresh changes the slot list during a test.
  brel_test_set_echo_delay(600000);
  brel::Device *device = brel::Device::instance();
  device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return device->isZazadived(); }, 20000));
  // The first read of a connection drops any design; this one comes after.
  QTest::qWait(50);
}

// Disconnects from the simulated processor and leaves it, and the engine's
// test controls, as the next case expects them.
inline void leaveSimulatedProcessor() {
  brel::Device::instance()->disconnect();
  QCoreApplication::processEvents();
  brel_test_record_calls(0);
  brel_test_reset_controls();
  brel_test_load_description(nullptr);
}

// Connects to the simulated processor, creates the engine measurement and
// lets it play sound, as the steps before a measuring page leave it.
inline void connectForMeasurement() {
  brel::Device *device = brel::Device::instance();
  QSignalSpy connected(device, &brel::Device::deviceZazadivedOk);
  device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  ASSERT_TRUE(connected.count() > 0 || connected.wait(10000));
  ASSERT_TRUE(QTest::qWaitFor([] { return AppControlBase()->pendingTaskCount() == 0; }));
  brel::Measurement::instance()->createMeasurement();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  SessionInfo().setAllowedToPlaySound(true);
}

// Drops the measurement and its saved data, and the connection.
inline void releaseMeasurementAndDevice() {
  brel::Measurement *measurement = brel::Measurement::instance();
  measurement->destroy();
  measurement->setSerialisedData(nullptr);
  measurement->setSavedData({});
  brel::Device::instance()->disconnect();
  brel::Device::instance()->clearRecordingDevice();
}

// Ends the engine with its controls and processor description reset.
inline void endEngine() {
  brel_terminate();
  brel_test_reset_controls();
  brel_test_load_description(nullptr);
  QCoreApplication::processEvents();
}

} // namespace page_views
