#pragma once

#include "core/records/PlotData.h"
#include "wrappers/lan/UPnPHandler.h"

#include <QString>

#include <cstdint>
#include <vector>

// A recording-device choice: which device records and how it is calibrated.
struct RecordingDeviceSelection {
  QString deviceName;      // "" stands for the connected device's own microphone
  QString calibrationFile; // a path, "" (device default), "****" (none) or a project's name
  int32_t channel = 0;
  int32_t calibrationType = 0; // 0 none, 1 from a file, 2 the device's default, 3 from a project
  std::vector<float> frequencies;
  std::vector<float> gains;
};

// A recording endpoint found on the LAN, identified by its UPnP name.
struct NetworkRecordingDevice {
  upnp::Device device;
  int information = 0; // the first integer of the endpoint's device information
  PlotData calibration;
};
