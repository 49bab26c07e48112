/*
 * Converts device type numbers to and from their names, and derives the 64-bit key that
 * AudioDevice::make stores in each record it builds from name, type and channel counts.
 */
#include "AudioTypes.h"

#include <array>

namespace kaudio {

namespace {
// Indexed by the DeviceTypeId value, so the order must follow the enum, with "Unknown" last.
const std::array<const char *, 9> typeNames = {
    "ALSA", "ASIO", "CoreAudio", "OpenSLES", "Oboe", "WASAPI", "PortAudio", "Loopback", "Unknown"};
}

std::string deviceTypeToString(DeviceTypeId type) {
  const auto index = static_cast<int32_t>(type);
  // Negative values, Unknown and anything above it all give the last name, "Unknown".
  if (index < 0 || index >= static_cast<int32_t>(DeviceTypeId::Unknown))
    return typeNames.back();
  return typeNames[static_cast<size_t>(index)];
}

DeviceTypeId deviceTypeFromString(std::string name) {
  for (int32_t i = 0; i < static_cast<int32_t>(DeviceTypeId::Unknown); ++i) {
    if (name == typeNames[static_cast<size_t>(i)])
      return static_cast<DeviceTypeId>(i);
  }
  return DeviceTypeId::Unknown;
}

uint64_t deviceKey(const std::string &name, DeviceTypeId type, int32_t inputs, int32_t outputs) {
  // For "Loopback-1", Loopback, 2 inputs and 2 outputs the hashed text is "Loopback-1Loopback2/2";
  // the "/" keeps 12/3 apart from 1/23.
  const std::string text =
      name + deviceTypeToString(type) + std::to_string(inputs) + "/" + std::to_string(outputs);
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

AudioDevice AudioDevice::make(std::string name, DeviceTypeId type, int32_t inputs, int32_t outputs,
                              bool isDefault) {
  AudioDevice device;
  // The key is computed before name is moved from.
  device.key = deviceKey(name, type, inputs, outputs);
  device.name = std::move(name);
  device.type = type;
  device.inputs = inputs;
  device.outputs = outputs;
  device.isDefault = isDefault;
  return device;
}

} // namespace kaudio
