#pragma once

// Test control of the engine and cloud wrappers: sets what they report, so
// that tests can emit their signals with chosen data behind them.

#include "wrappers/BrelFilterDesign.h"
#include "wrappers/Device.h"
#include "wrappers/Measurement.h"
#include "wrappers/TqSystem.h"

#include <QString>

#include <utility>

namespace brel {

struct DeviceTestAccess {
  using Data = Device::DeviceData;

  // Makes the process-wide device report a connection with these data.
  static void connect(Data data) { Device::instance()->data_ = std::move(data); }
  static void disconnect() { Device::instance()->data_.reset(); }
  static Data &data() { return *Device::instance()->data_; }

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
};

} // namespace brel

namespace tq {

struct TqSystemTestAccess {
  using State = System::State;
  static State &state() { return System::instance()->state_; }

  // A cloud session with this uuid; registered sessions count as logged in.
  static void openSession(const QString &uuid, bool registered, const QString &email = {}) {
    State &s = state();
    s.sessionUuid = uuid;
    s.registered = registered;
    s.anonymous = !registered;
    s.userEmail = email;
  }
};

} // namespace tq
