#pragma once

// The system audio-endpoint interfaces the WASAPI device type talks to:
// endpoint enumeration with change notifications, endpoint properties,
// audio clients with their capture and render services, session
// disconnect events, endpoint volume and auto-reset events. Linux has no
// such system: the back end here lists no endpoint.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coreaudio {

using Result = int32_t;
constexpr Result resultOk = 0;
constexpr Result resultFalse = 1;
constexpr Result resultFail = static_cast<Result>(0x80004005);
constexpr Result resultAccessDenied = static_cast<Result>(0x80070005);
constexpr Result resultBufferSizeNotAligned = static_cast<Result>(0x88890019);
constexpr Result resultBufferEmpty = 0x08890001;

inline bool succeeded(Result result) {
  return result >= 0;
}

enum class DataFlow { Render = 0, Capture = 1, All = 2 };
enum class ShareMode { Shared = 0, Exclusive = 1 };
constexpr uint32_t deviceStateActive = 1;
constexpr uint32_t streamFlagEventCallback = 0x40000;
constexpr uint32_t bufferFlagDataDiscontinuity = 1;
constexpr uint32_t bufferFlagSilent = 2;
constexpr uint32_t waitTimeout = 258;

struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  uint8_t data4[8] = {};
  bool operator==(const Guid &) const = default;
};

extern const Guid subFormatPcm;
extern const Guid subFormatIeeeFloat;

constexpr uint16_t formatTagPcm = 1;
constexpr uint16_t formatTagExtensible = 0xFFFE;

// A stream format; the last three fields count only in the extensible form.
struct WaveFormat {
  uint16_t formatTag = formatTagPcm;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
  uint16_t validBitsPerSample = 0;
  uint32_t channelMask = 0;
  Guid subFormat;
  bool operator==(const WaveFormat &) const = default;
};

enum class PropertyKey { DeviceDescription, InterfaceFriendlyName };

// An auto-reset event: a wait consumes the signal.
class Event {
public:
  Event();
  ~Event();
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;

  void signal();
  void reset();

  struct State;
  std::unique_ptr<State> state;
};

// 0 when the first event was signalled (it wins when both are), 1 for the
// second, waitTimeout when neither was within the time.
uint32_t waitForEither(Event &first, Event &second, int timeoutMs);

class SessionEvents {
public:
  virtual ~SessionEvents() = default;
  virtual void onSessionDisconnected(int reason) = 0;
};

class SessionControl {
public:
  virtual ~SessionControl() = default;
  virtual Result registerNotification(SessionEvents *events) = 0;
  virtual Result unregisterNotification(SessionEvents *events) = 0;
};

class CaptureClient {
public:
  virtual ~CaptureClient() = default;
  virtual Result getBuffer(uint8_t *&data, uint32_t &frames, uint32_t &flags,
                           uint64_t &devicePosition) = 0;
  virtual Result releaseBuffer(uint32_t frames) = 0;
};

class RenderClient {
public:
  virtual ~RenderClient() = default;
  virtual Result getBuffer(uint32_t frames, uint8_t *&data) = 0;
  virtual Result releaseBuffer(uint32_t frames, uint32_t flags) = 0;
};

class AudioClient {
public:
  virtual ~AudioClient() = default;
  virtual Result getMixFormat(WaveFormat &format) = 0;
  // Both in 100 ns units.
  virtual Result getDevicePeriod(int64_t &defaultPeriod, int64_t &minimumPeriod) = 0;
  // closest is filled (shared mode only) when the answer is resultFalse.
  virtual Result isFormatSupported(ShareMode mode, const WaveFormat &format,
                                   std::optional<WaveFormat> *closest) = 0;
  virtual Result initialize(ShareMode mode, uint32_t streamFlags, int64_t bufferDuration,
                            int64_t periodicity, const WaveFormat &format) = 0;
  virtual Result getBufferSize(uint32_t &frames) = 0;
  virtual Result getCurrentPadding(uint32_t &frames) = 0;
  virtual Result setEventHandle(const std::shared_ptr<Event> &event) = 0;
  virtual Result start() = 0;
  virtual Result stop() = 0;
  virtual Result getCaptureClient(std::shared_ptr<CaptureClient> &client) = 0;
  virtual Result getRenderClient(std::shared_ptr<RenderClient> &client) = 0;
  virtual Result getSessionControl(std::shared_ptr<SessionControl> &control) = 0;
};

struct VolumeNotification {
  Guid eventContext;
  bool muted = false;
  float masterVolume = 0.f;
};

class VolumeCallback {
public:
  virtual ~VolumeCallback() = default;
  virtual void onNotify(const VolumeNotification &notification) = 0;
};

class EndpointVolume {
public:
  virtual ~EndpointVolume() = default;
  virtual Result getMasterVolumeLevelScalar(float &volume) = 0;
  virtual Result setMasterVolumeLevelScalar(float volume, const Guid *eventContext) = 0;
  virtual Result getMute(bool &muted) = 0;
  virtual Result setMute(bool muted, const Guid *eventContext) = 0;
  virtual Result registerControlChangeNotify(VolumeCallback *callback) = 0;
  virtual Result unregisterControlChangeNotify(VolumeCallback *callback) = 0;
};

class PropertyStore {
public:
  virtual ~PropertyStore() = default;
  // A value that is not text leaves text empty and answers resultOk.
  virtual Result getValue(PropertyKey key, std::optional<std::wstring> &text) = 0;
};

class Endpoint {
public:
  virtual ~Endpoint() = default;
  virtual Result getId(std::wstring &id) = 0;
  virtual Result getDataFlow(DataFlow &flow) = 0;
  virtual Result openPropertyStore(std::shared_ptr<PropertyStore> &store) = 0;
  virtual Result activateAudioClient(std::shared_ptr<AudioClient> &client) = 0;
  virtual Result activateEndpointVolume(std::shared_ptr<EndpointVolume> &volume) = 0;
};

// Identifiers are absent (null) where the system gives none.
class NotificationClient {
public:
  virtual ~NotificationClient() = default;
  virtual void onDeviceStateChanged(const std::wstring *id, uint32_t state) = 0;
  virtual void onDeviceAdded(const std::wstring *id) = 0;
  virtual void onDeviceRemoved(const std::wstring *id) = 0;
  virtual void onDefaultDeviceChanged(DataFlow flow, const std::wstring *id) = 0;
};

class DeviceEnumerator {
public:
  virtual ~DeviceEnumerator() = default;
  virtual Result enumAudioEndpoints(DataFlow flow, uint32_t stateMask,
                                    std::vector<std::shared_ptr<Endpoint>> &endpoints) = 0;
  // For the multimedia role.
  virtual Result getDefaultAudioEndpoint(DataFlow flow, std::shared_ptr<Endpoint> &endpoint) = 0;
  virtual Result getDevice(const std::wstring &id, std::shared_ptr<Endpoint> &endpoint) = 0;
  virtual Result registerEndpointNotificationCallback(NotificationClient *client) = 0;
  virtual Result unregisterEndpointNotificationCallback(NotificationClient *client) = 0;
};

Result createDeviceEnumerator(std::shared_ptr<DeviceEnumerator> &enumerator);

} // namespace platform::coreaudio
