#pragma once

// The session model over a fake device: the session's own members where a
// test must arrange them, and devices described for it.

#include "TestSupport.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"

#include <QCoreApplication>

#include <map>
#include <vector>

// Reaches the session's members where a test must arrange a state that only
// a long chain of engine events would produce.
struct SessionTestAccess {
  static std::map<int, GroupInfo> &groups(SessionInfoBase &s) { return s.groups_; }
  static std::vector<int> &channelToGroup(SessionInfoBase &s) { return s.channelToGroup_; }
  static std::map<int, GroupInfo> &calculatedSettings(SessionInfoBase &s) {
    return s.calculatedSettings_;
  }
  static std::vector<PlotData> &impulseResponses(SessionInfoBase &s) { return s.impulseResponses_; }
  static std::map<QDateTime, CalculationResult> &snapshots(SessionInfoBase &s) {
    return s.snapshots_;
  }
  static QVariantList &veltraCalcImpediments(SessionInfoBase &s) {
    return s.veltraCalcImpediments_;
  }
  static void setMeasurementConfirmed(SessionInfoBase &s, bool confirmed) {
    s.measurementConfirmed_ = confirmed;
  }
  static void setShelves(SessionInfoBase &s, double bass, double treble) {
    s.bassShelf_ = bass;
    s.trebleShelf_ = treble;
  }
  // Measured and precise flags per position, announced as a measurement would.
  static void setPositions(SessionInfoBase &s, std::vector<bool> measured,
                           std::vector<bool> precise) {
    s.measuredPositions_ = std::move(measured);
    s.precisePositions_ = std::move(precise);
    s.updateMeasuredState();
  }
  // The next SessionInfoDesktop::instance() is a fresh session; work still
  // posted to the old one runs first.
  static void discardSession() {
    QCoreApplication::sendPostedEvents();
    SessionInfoDesktop::discardInstance();
  }
};

namespace tamsel::test {

// The session object, created after the application object as in the program.
inline SessionInfoDesktop &session() {
  ensureApplication();
  return *SessionInfoDesktop::instance();
}

// Builders of fake device data.
using DeviceData = brel::DeviceTestAccess::Data;

inline void addSpeaker(DeviceData &data, const QString &name, int input, int group,
                       brel::SpeakerType::Type type = brel::SpeakerType::Fullrange,
                       int processUnit = 0) {
  brel::SpeakerInfo speaker;
  speaker.name = name;
  speaker.type = type;
  speaker.groupId = group;
  speaker.inputIndex = input;
  data.speakers.push_back(speaker);
  data.speakerProcessUnits.push_back(processUnit);
}

inline void addInput(DeviceData &data, const QString &name,
                     brel::InputType::Type type = brel::InputType::NORMAL) {
  data.inputs.push_back({name, type});
}

// Speakers 0..n-1 on inputs 0..n-1, each in its own default group.
inline DeviceData plainDevice(int n) {
  DeviceData data;
  data.name = QStringLiteral("AVR");
  for (int s = 0; s < n; ++s) {
    addSpeaker(data, QStringLiteral("Speaker %1").arg(s), s, s);
    addInput(data, QStringLiteral("Input %1").arg(s));
  }
  return data;
}

// Makes the fake device report the data and announces the connection.
inline void connectDevice(DeviceData data,
                          DeviceZazadivionType::Type type = DeviceZazadivionType::Zazadivion) {
  session();
  brel::DeviceTestAccess::connect(std::move(data));
  emit brel::Device::instance()->deviceZazadivedOk(type);
}

} // namespace tamsel::test
