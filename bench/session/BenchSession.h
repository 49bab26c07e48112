#pragma once

// The application object and the session of a benchmark, under a temporary home.
#include "BenchHome.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <brel_test.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

inline SessionInfoBase &benchSession() {
  static SessionInfoBase *session = [] {
    benchHome();
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return &SessionInfo();
  }();
  return *session;
}

// The device of a benchmark and the engine stand-in's processor, described
// alike: speakers each on their own input, two to a device group, spread over
// the processing units. The design made from the stand-in's ready-made
// measurement then holds every speaker of the device.
inline void connectBenchDevice(int speakers, int processUnits) {
  const int perUnit = (speakers + processUnits - 1) / processUnits;
  brel::DeviceTestAccess::Data data;
  data.numProcessUnits = processUnits;
  data.maxCrossTerms.assign(size_t(processUnits), 64);
  data.veltraSupported = true;
  std::string speakerList, inputList, units;
  for (int i = 0; i < speakers; ++i) {
    brel::SpeakerInfo speaker;
    speaker.name = QStringLiteral("Speaker %1").arg(i);
    speaker.groupId = i / 2;
    speaker.inputIndex = i;
    data.speakers.push_back(speaker);
    data.speakerProcessUnits.push_back(i / perUnit);
    data.inputs.push_back({QStringLiteral("Input %1").arg(i), brel::InputType::NORMAL});
    const std::string n = std::to_string(i);
    const std::string comma = i ? ", " : "";
    speakerList += comma + R"({"name": "Speaker )" + n + R"(", "group": )" + std::to_string(i / 2) +
                   R"(, "input": )" + n + "}";
    inputList += comma + R"({"name": "Input )" + n + R"("})";
    units += comma + std::to_string(i / perUnit);
  }
  std::string crossTerms;
  for (int unit = 0; unit < processUnits; ++unit)
    crossTerms += unit ? ", 64" : "64";
  brel_initialize(0x5e55);
  const std::string description =
      R"({"device": {"name": "Bench processor"}, "capabilities": {"multiSpeaker": true, )"
      R"("processUnits": )" +
      std::to_string(processUnits) + R"(, "speakerProcessUnits": [)" + units +
      R"(], "maxCrossTerms": [)" + crossTerms + R"(]}, "speakers": [)" + speakerList +
      R"(], "inputs": [)" + inputList + "]}";
  if (brel_test_load_description(description.c_str()) != 0)
    std::abort();
  brel::DeviceTestAccess::connect(data);
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
}

// A real design of the technology over the stand-in's ready-made measurement
// of one position, preprocessed (fast engine steps).
inline brel_filter_design *preprocessedBenchDesign(Technology::Type technology) {
  brel_test_design_controls(R"({"timeScale": 0.001})");
  const void *blob = nullptr;
  uint64_t size = 0;
  brel_test_measurement_blob(R"({"positions": [0]})", &blob, &size);
  auto measurement = std::make_shared<brel::SerialisedObject>(static_cast<const char *>(blob),
                                                              static_cast<qint64>(size));
  measurement->ownedData();
  brel::FilterDesign::instance()->initialise(measurement, technology);
  // The design goes before the engine's own state at exit.
  static const bool registered =
      std::atexit([] { brel::FilterDesignTestAccess::impl().destroy(); }) == 0;
  (void)registered;
  brel_filter_design *handle = brel::FilterDesignTestAccess::handle();
  brel_design_preprocess(handle, technology == Technology::Veltra ? 1 : 0);
  brel_design_flush(handle);
  return handle;
}

// Whether the preprocessed design held a response for every speaker of the
// device: a set-up that no longer matches shows as a benchmark error.
inline bool designHoldsEverySpeaker(const SessionInfoBase &s) {
  const std::vector<PlotData> &responses = s.getImpulseResponses();
  return !responses.empty() &&
         std::none_of(responses.begin(), responses.end(),
                      [](const PlotData &response) { return response.xValues.isEmpty(); });
}
