#pragma once

// Value types the audio device layer shows its callers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kaudio {

enum class DeviceTypeId : int32_t {
  ALSA = 0,
  ASIO = 1,
  CoreAudio = 2,
  OpenSLES = 3,
  Oboe = 4,
  WASAPI = 5,
  PortAudio = 6,
  Loopback = 7,
  Unknown = 8,
};

std::string deviceTypeToString(DeviceTypeId type);
// Exact, case-sensitive; anything else (also "Unknown") gives Unknown.
DeviceTypeId deviceTypeFromString(std::string name);

// 64-bit FNV-1a of name, type name, inputs, "/", outputs.
uint64_t deviceKey(const std::string &name, DeviceTypeId type, int32_t inputs, int32_t outputs);

struct AudioDevice {
  std::string name;
  std::string id;
  DeviceTypeId type = DeviceTypeId::Unknown;
  int32_t inputs = 0;
  int32_t outputs = 0;
  bool isDefault = false;
  uint64_t key = 0;

  // A record with its key computed from name, type and channel counts.
  static AudioDevice make(std::string name, DeviceTypeId type, int32_t inputs, int32_t outputs,
                          bool isDefault = false);
};

// One channel's samples: contiguous, never owned.
template <typename T> struct SampleRange {
  T *first = nullptr;
  T *last = nullptr;

  T *begin() const { return first; }
  T *end() const { return last; }
  size_t size() const { return static_cast<size_t>(last - first); }
  T &operator[](size_t index) const { return first[index]; }
};

// One audio block handed to audio callbacks; valid only during the call.
template <typename T> struct AudioBufferView {
  bool silent = true;
  bool discontinuous = false;
  std::vector<SampleRange<T>> channels;

  size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

class AudioSession {
public:
  virtual ~AudioSession() = default;
};

class CallbackToken {
public:
  virtual ~CallbackToken() = default;
};

// Thrown when the operating system refuses access to the device.
struct AccessDenied {};

} // namespace kaudio
