#pragma once

// Test-only control of the audio-endpoint stand-in: a scripted system of
// endpoints whose formats, answers, packets and events the test decides.

#include "coreaudio.h"

#include <deque>
#include <functional>
#include <mutex>

namespace platform::coreaudio::testing {

struct Packet {
  std::vector<uint8_t> data; // interleaved frames in the stream's format
  uint32_t frames = 0;
  uint32_t flags = 0;
  uint64_t position = 1;
  Result result = resultOk;
};

struct Initialization {
  ShareMode mode;
  uint32_t streamFlags;
  int64_t bufferDuration;
  int64_t periodicity;
  WaveFormat format;
};

// One endpoint. Fields are read and written under the system's lock.
struct ScriptedEndpoint {
  std::wstring id;
  DataFlow flow = DataFlow::Capture;
  std::optional<std::wstring> description;
  std::optional<std::wstring> interfaceName;
  bool propertyStoreFails = false;
  bool activationFails = false;
  WaveFormat mix;
  int64_t defaultPeriod = 100000;
  int64_t minimumPeriod = 30000;
  // Exclusive-mode formats it accepts (none when empty); shared mode
  // accepts the mix format and suggests it for anything else.
  std::function<bool(const WaveFormat &)> exclusiveAccepts;
  // Answers of the next Initialize calls, in order; then resultOk.
  std::deque<Result> initializeResults;
  uint32_t alignedFrames = 0;
  bool hasVolume = true;
  float volume = 1.f;
  bool muted = false;

  // What the device did.
  std::vector<Initialization> initializations;
  int starts = 0;
  int stops = 0;
  uint32_t bufferFrames = 0;
  uint32_t padding = 0;
  std::deque<Packet> packets;
  int releasedPackets = 0;
  std::vector<uint8_t> rendered;
  std::vector<uint32_t> renderFlags;
  std::shared_ptr<Event> event;
  SessionEvents *sessionEvents = nullptr;
  std::vector<VolumeCallback *> volumeCallbacks;
};

class ScriptedSystem {
public:
  std::recursive_mutex lock;
  std::vector<std::shared_ptr<ScriptedEndpoint>> endpoints;
  std::wstring defaultCapture;
  std::wstring defaultRender;
  bool enumeratorFails = false;
  bool registrationFails = false;
  bool enumerationFails = false;
  std::vector<NotificationClient *> clients;
  int enumerations = 0;

  // An active endpoint with a plain 16-bit mix format (extensible above 2 channels).
  std::shared_ptr<ScriptedEndpoint> add(const std::wstring &id, DataFlow flow,
                                        const std::wstring &description,
                                        const std::wstring &interfaceName, int channels,
                                        uint32_t sampleRate = 48000);
  std::shared_ptr<ScriptedEndpoint> find(const std::wstring &id);
  void remove(const std::wstring &id);

  // Calls every registered notification client as the system's thread does.
  void notifyAdded(const std::wstring &id);
  void notifyDefaultChanged(DataFlow flow, const std::wstring &id);

  void pushPacket(const std::wstring &id, Packet packet);
  void signal(const std::wstring &id);
  void disconnect(const std::wstring &id, int reason);
  void changeVolume(const std::wstring &id, float volume, bool muted, const Guid &context);
  std::vector<uint8_t> rendered(const std::wstring &id);
};

// Replaces the system's back end for enumerators made afterwards.
std::shared_ptr<ScriptedSystem> useScriptedSystem();
void useSystemBackEnd();

} // namespace platform::coreaudio::testing
