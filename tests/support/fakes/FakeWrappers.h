#pragma once

// Test control of the engine and cloud wrappers: sets what they report, so
// that tests can emit their signals with chosen data behind them.

#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/design/BrelFilterDesignImpl.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"
#include "wrappers/measurement/MeasurementImpl.h"

#include <brel.h>
#include <brel_test.h>

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brel {

struct DeviceTestAccess {
  using Data = Device::DeviceData;

  // Makes the process-wide device report a connection with these data,
  // without the engine.
  static void connect(Data data) { Device::instance()->installData(std::move(data)); }
  static void disconnect() { Device::instance()->dropData(); }
  static Data &data() { return *Device::instance()->installedData(); }

  // A connected device with n speakers, each fed by its own input.
  static void setNumSpeakers(int n) {
    Data data;
    for (int s = 0; s < n; ++s) {
      SpeakerInfo speaker;
      speaker.name = QStringLiteral("Speaker %1").arg(s);
      speaker.groupId = s;
      speaker.inputIndex = s;
      data.speakers.push_back(speaker);
      data.inputs.push_back({QStringLiteral("Input %1").arg(s), InputType::NORMAL});
      data.speakerProcessUnits.push_back(0);
    }
    connect(std::move(data));
  }

  // Holds the wall clock and the monotonic clock the device reads at these
  // milliseconds; a value of none lets that clock run again.
  static void holdClocks(std::optional<int64_t> wallMs, std::optional<int64_t> steadyMs) {
    Device::heldWallClockMs = wallMs.value_or(Device::clockRunning);
    Device::heldSteadyClockMs = steadyMs.value_or(Device::clockRunning);
  }

  // A connected device whose filter slots carry these names.
  static void setSlotNames(const QStringList &names) {
    Data data;
    for (const QString &name : names) {
      FilterSlotInfo slot;
      slot.name = name;
      data.filterSlots.push_back(slot);
    }
    data.numFilterSlots = static_cast<int>(names.size());
    connect(std::move(data));
  }
};

struct MeasurementTestAccess {
  static Measurement::Impl &impl() { return *Measurement::instance()->impl_; }
  // The process-wide measurement as the program starts it: no engine
  // measurement, no cached blob, no estimates.
  static void startAfresh() {
    Measurement *measurement = Measurement::instance();
    measurement->destroy();
    measurement->impl_ = std::make_unique<Measurement::Impl>(measurement);
    measurement->serialised_.reset();
  }
  static brel_measurement *handle() { return impl().measurement_; }
  // The cached blob as it stands, without the refresh serialisedData() makes.
  static std::shared_ptr<SerialisedMeasurement> cached() {
    return Measurement::instance()->serialised_;
  }

  // The measurement resumed from the stand-in's ready-made blob of these
  // positions ({"positions": [..], "precise": [..]}) and finalized, as a
  // loaded project leaves it. Needs a started engine.
  static void holdFinalized(const char *positions) {
    const void *data = nullptr;
    uint64_t size = 0;
    if (brel_test_measurement_blob(positions, &data, &size) != BREL_SUCCESS)
      throw std::runtime_error(std::string("no ready-made measurement for ") + positions);
    Measurement *measurement = Measurement::instance();
    measurement->destroy();
    measurement->resume(SerialisedObject(static_cast<const char *>(data), qint64(size)));
    measurement->finalize();
  }

  // Keeps the live measurement busy until it is cancelled: the stand-in's
  // monitoring in its state 8. A measurement without a connected device gets
  // an engine connection of its own to record through.
  static void keepBusy() {
    Measurement *measurement = Measurement::instance();
    measurement->resumeIfFinalized();
    brel_device *connection = nullptr;
    if (Device::instance()->deviceHandle() == nullptr &&
        brel_dev_zazadiv(&connection, "127.0.0.1", 5000) != BREL_SUCCESS)
      throw std::runtime_error("no connection to the simulated processor");
    if (brel_test_measure_controls(R"({"gate": "state8"})") != BREL_SUCCESS ||
        brel_measure_monitor(handle()) != BREL_SUCCESS || measurement->isReady())
      throw std::runtime_error("the measurement did not become busy");
  }
};

struct FilterDesignTestAccess {
  static FilterDesign::Impl &impl() { return *FilterDesign::instance()->impl; }
  // The process-wide design as the program starts it: no design, no kept
  // blob or measurement, the default technology and settings.
  static void startAfresh() {
    FilterDesign *design = FilterDesign::instance();
    design->destroy();
    // The old design's jobs end, and the callbacks they posted to this thread
    // run, while that design still exists: later they would reach a deleted
    // one. A callback may start the next step's job, so wait until none does.
    for (;;) {
      std::shared_future<void> job;
      {
        std::lock_guard lock(impl().mutex_);
        job = impl().job_;
      }
      const unsigned started = impl().jobsStarted();
      if (job.valid())
        job.wait();
      QCoreApplication::sendPostedEvents();
      if (impl().jobsStarted() == started)
        break;
    }
    design->impl = std::make_unique<FilterDesign::Impl>(design);
  }
  static void setImpulseTimeOrigin(int32_t origin) { impl().impulseTimeOrigin_ = origin; }
  // Makes the start check wait for this job instead of the last one.
  static void setLastJob(std::shared_future<void> job) {
    std::lock_guard lock(impl().mutex_);
    impl().job_ = std::move(job);
  }
  // The engine design the wrapper holds, for driving the engine directly.
  static brel_filter_design *handle() {
    std::lock_guard lock(impl().mutex_);
    return impl().design_;
  }
};

} // namespace brel

namespace tq {

struct TqSystemTestAccess {
  // Handle of the open cloud session; 0 when there is none.
  static uint64_t sessionHandle() { return System::instance()->sessionHandle(); }
  // The single-shot timer of the regular refresh.
  static QTimer *refreshTimer() { return System::instance()->refreshTimer(); }
};

} // namespace tq
