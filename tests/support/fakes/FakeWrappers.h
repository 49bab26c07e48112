#pragma once

// Test control of the engine and cloud wrappers: sets what they report, so
// that tests can emit their signals with chosen data behind them.

#include "wrappers/BrelFilterDesign.h"
#include "wrappers/BrelFilterDesignImpl.h"
#include "wrappers/Device.h"
#include "wrappers/Measurement.h"
#include "wrappers/TqSystem.h"

#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
  using State = Measurement::State;
  static State &state() { return Measurement::instance()->state_; }
};

struct FilterDesignTestAccess {
  using State = FilterDesign::State;
  static State &state() { return FilterDesign::instance()->state_; }
  static FilterDesign::Impl &impl() { return *FilterDesign::instance()->impl; }
  static void setImpulseTimeOrigin(int32_t origin) { impl().impulseTimeOrigin_ = origin; }
  // The engine design the wrapper holds, for driving the engine directly.
  static brel_filter_design *handle() {
    std::lock_guard lock(impl().mutex_);
    return impl().design_;
  }
};

// Records the tear-down steps of the measurement in the order they happen
// ("measurement.cancel(true)", "measurement.destroy", ...), with the thread
// each ran on and what mark() answered at that moment.
class TeardownRecorder {
public:
  struct Step {
    std::string name;
    QThread *thread = nullptr;
    long long mark = 0;
  };

  explicit TeardownRecorder(std::function<long long()> mark = {}) : mark_(std::move(mark)) {
    MeasurementTestAccess::state().observer = observer("measurement.");
  }
  ~TeardownRecorder() { MeasurementTestAccess::state().observer = nullptr; }
  TeardownRecorder(const TeardownRecorder &) = delete;
  TeardownRecorder &operator=(const TeardownRecorder &) = delete;

  std::vector<Step> steps() const {
    std::lock_guard lock(mutex_);
    return steps_;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const Step &step : steps())
      result.push_back(step.name);
    return result;
  }

private:
  std::function<void(const std::string &)> observer(const std::string &prefix) {
    return [this, prefix](const std::string &step) {
      const long long mark = mark_ ? mark_() : 0;
      std::lock_guard lock(mutex_);
      steps_.push_back({prefix + step, QThread::currentThread(), mark});
    };
  }

  std::function<long long()> mark_;
  mutable std::mutex mutex_;
  std::vector<Step> steps_;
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
