/*
 * Implements the audio-endpoint interfaces from coreaudio.h for Linux in three parts: auto-reset
 * events that all share one lock and condition variable, an enumerator that lists nothing, and a
 * scripted back end whose objects read and write a ScriptedSystem the test controls.
 * createDeviceEnumerator chooses between the two enumerators by reading the pointer that
 * useScriptedSystem and useSystemBackEnd set under backEndLock, and an enumerator keeps whichever
 * system it got. Each scripted object holds shared pointers to the system and to one endpoint, and
 * most of their methods take the system's recursive lock. The ScriptedSystem test methods push
 * packets, events, disconnects and volume changes into the callbacks that the stream code
 * registered.
 */
#include "coreaudio.h"
#include "coreaudio_test.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::coreaudio {

// Used as the extensible sub-format that ScriptedSystem::add gives mix formats with more than two
// channels.
const Guid subFormatPcm = {
    0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
const Guid subFormatIeeeFloat = {
    0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace {

// One lock and wake-up for all events keeps a wait for either of two simple.
std::mutex &eventLock() {
  // Allocated and never deleted, so the lock stays usable while other statics are being destroyed.
  static auto *lock = new std::mutex;
  return *lock;
}
std::condition_variable &eventWake() {
  static auto *wake = new std::condition_variable;
  return *wake;
}

} // namespace

// Read and written only under eventLock, so a signal and a wait can never miss each other.
struct Event::State {
  bool signalled = false;
};

Event::Event() : state(std::make_unique<State>()) {}
Event::~Event() = default;

// The lock is released before notify_all, so woken waiters do not block straight away on a mutex
// that is still held.
void Event::signal() {
  {
    std::lock_guard guard(eventLock());
    state->signalled = true;
  }
  // Every event shares this one condition variable, so every waiter wakes up. A waiter whose own
  // events are still unsignalled checks its predicate again and goes back to sleep.
  eventWake().notify_all();
}

void Event::reset() {
  std::lock_guard guard(eventLock());
  state->signalled = false;
}

// The predicate is checked before any sleep, so an event signalled earlier returns at once. A
// negative timeout is clamped to 0, which makes the call a poll. Only the winning event is
// cleared: if both are set, the call returns 0 and the second event stays set, so the next call
// returns 1 at once.
uint32_t waitForEither(Event &first, Event &second, int timeoutMs) {
  std::unique_lock guard(eventLock());
  const auto either = [&] { return first.state->signalled || second.state->signalled; };
  if (!eventWake().wait_for(guard, std::chrono::milliseconds(std::max(timeoutMs, 0)), either))
    return waitTimeout;
  if (first.state->signalled) {
    first.state->signalled = false;
    return 0;
  }
  second.state->signalled = false;
  return 1;
}

namespace {

// Linux: a system without audio endpoints.
class EmptyEnumerator : public DeviceEnumerator {
public:
  // Succeeds with an empty list, while the default lookup and the lookup by id fail. Registration
  // succeeds, but no notification ever comes.
  Result enumAudioEndpoints(DataFlow, uint32_t,
                            std::vector<std::shared_ptr<Endpoint>> &endpoints) override {
    endpoints.clear();
    return resultOk;
  }
  Result getDefaultAudioEndpoint(DataFlow, std::shared_ptr<Endpoint> &) override {
    return resultFail;
  }
  Result getDevice(const std::wstring &, std::shared_ptr<Endpoint> &) override {
    return resultFail;
  }
  Result registerEndpointNotificationCallback(NotificationClient *) override { return resultOk; }
  Result unregisterEndpointNotificationCallback(NotificationClient *) override { return resultOk; }
};

// Guards only the swap and the copy of the scripted pointer, never the system's own state.
std::mutex backEndLock;
std::shared_ptr<testing::ScriptedSystem> scripted;

using testing::ScriptedEndpoint;
using testing::ScriptedSystem;
using Lock = std::lock_guard<std::recursive_mutex>;

// What every scripted object of one endpoint works on.
class ScriptedPart {
public:
  ScriptedPart(std::shared_ptr<ScriptedSystem> system, std::shared_ptr<ScriptedEndpoint> endpoint)
      : system_(std::move(system)), endpoint_(std::move(endpoint)) {}

protected:
  std::shared_ptr<ScriptedSystem> system_;
  std::shared_ptr<ScriptedEndpoint> endpoint_;
};

// Each endpoint holds one listener, so a second registration replaces the first. Unregistering
// clears the listener only when it matches, so an unregister of an old listener leaves a newer one
// in place.
class ScriptedSession : public SessionControl, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;
  Result registerNotification(SessionEvents *events) override {
    Lock guard(system_->lock);
    endpoint_->sessionEvents = events;
    return resultOk;
  }
  Result unregisterNotification(SessionEvents *events) override {
    Lock guard(system_->lock);
    if (endpoint_->sessionEvents == events)
      endpoint_->sessionEvents = nullptr;
    return resultOk;
  }
};

class ScriptedCapture : public CaptureClient, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;
  // When the queue is empty, every output is zeroed and the call returns resultBufferEmpty.
  // Otherwise the front packet is handed out, and the call returns that packet's own result, so a
  // test can script a failure for each packet.
  Result getBuffer(uint8_t *&data, uint32_t &frames, uint32_t &flags,
                   uint64_t &devicePosition) override {
    Lock guard(system_->lock);
    if (endpoint_->packets.empty()) {
      data = nullptr;
      frames = 0;
      flags = 0;
      devicePosition = 0;
      return resultBufferEmpty;
    }
    // Moving the packet into current_ keeps data valid until the next getBuffer, whatever the test
    // pushes to the queue in the meantime.
    current_ = std::move(endpoint_->packets.front());
    endpoint_->packets.pop_front();
    data = current_.data.data();
    frames = current_.frames;
    flags = current_.flags;
    devicePosition = current_.position;
    return current_.result;
  }
  // Counts the release and ignores frames, so tests can compare releases with the packets they
  // handed out.
  Result releaseBuffer(uint32_t) override {
    Lock guard(system_->lock);
    ++endpoint_->releasedPackets;
    return resultOk;
  }

private:
  testing::Packet current_;
};

class ScriptedRender : public RenderClient, private ScriptedPart {
public:
  ScriptedRender(std::shared_ptr<ScriptedSystem> system, std::shared_ptr<ScriptedEndpoint> endpoint,
                 uint32_t blockAlign)
      : ScriptedPart(std::move(system), std::move(endpoint)), blockAlign_(blockAlign) {}
  // Each call refills the buffer with 0xCD, so any bytes the caller leaves unwritten show up in
  // rendered. For example, 480 frames at blockAlign 4 give 1920 bytes. No lock is needed because
  // the buffer belongs to this client.
  Result getBuffer(uint32_t frames, uint8_t *&data) override {
    buffer_.assign(static_cast<size_t>(frames) * blockAlign_, 0xCD);
    data = buffer_.data();
    return resultOk;
  }
  // The flags are recorded on every call. The first frames × blockAlign bytes of the last buffer
  // are appended only when the silent flag is clear.
  Result releaseBuffer(uint32_t frames, uint32_t flags) override {
    Lock guard(system_->lock);
    endpoint_->renderFlags.push_back(flags);
    if ((flags & bufferFlagSilent) == 0)
      endpoint_->rendered.insert(endpoint_->rendered.end(), buffer_.begin(),
                                 buffer_.begin() + static_cast<long>(frames * blockAlign_));
    return resultOk;
  }

private:
  // Copied from the client's format when getRenderClient is called. Until initialize succeeds,
  // that format has blockAlign 0, so a render client made earlier gets zero-length buffers.
  uint32_t blockAlign_;
  std::vector<uint8_t> buffer_;
};

class ScriptedClient : public AudioClient, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;

  Result getMixFormat(WaveFormat &format) override {
    Lock guard(system_->lock);
    format = endpoint_->mix;
    return resultOk;
  }
  Result getDevicePeriod(int64_t &defaultPeriod, int64_t &minimumPeriod) override {
    Lock guard(system_->lock);
    defaultPeriod = endpoint_->defaultPeriod;
    minimumPeriod = endpoint_->minimumPeriod;
    return resultOk;
  }
  // In exclusive mode the answer is resultOk only when the test set a predicate and the predicate
  // accepts the format. In shared mode every field must equal the mix format, extensible fields
  // included, or closest receives the mix format and the call returns resultFalse.
  Result isFormatSupported(ShareMode mode, const WaveFormat &format,
                           std::optional<WaveFormat> *closest) override {
    Lock guard(system_->lock);
    if (mode == ShareMode::Exclusive)
      return endpoint_->exclusiveAccepts && endpoint_->exclusiveAccepts(format) ? resultOk
                                                                                : resultFail;
    if (format == endpoint_->mix)
      return resultOk;
    if (closest != nullptr)
      *closest = endpoint_->mix;
    return resultFalse;
  }
  // Every call is recorded, including calls that fail. The next scripted result is used if there
  // is one.
  Result initialize(ShareMode mode, uint32_t streamFlags, int64_t bufferDuration,
                    int64_t periodicity, const WaveFormat &format) override {
    Lock guard(system_->lock);
    endpoint_->initializations.push_back({mode, streamFlags, bufferDuration, periodicity, format});
    Result result = resultOk;
    if (!endpoint_->initializeResults.empty()) {
      result = endpoint_->initializeResults.front();
      endpoint_->initializeResults.pop_front();
    }
    // Leaves the aligned frame count for getBufferSize, so the caller can work out a new duration
    // and retry. The format is not taken.
    if (result == resultBufferSizeNotAligned) {
      bufferFrames_ = endpoint_->alignedFrames;
      return result;
    }
    if (!succeeded(result))
      return result;
    format_ = format;
    // Rounds duration × rate ÷ 10,000,000 to the nearest frame. For example, 100000 at 48000 Hz
    // gives (4,800,000,000 + 5,000,000) / 10,000,000 = 480.
    bufferFrames_ = static_cast<uint32_t>(
        (bufferDuration * static_cast<int64_t>(format.samplesPerSec) + 5'000'000) / 10'000'000);
    // Copied to the endpoint so a test can read the size without holding a client.
    endpoint_->bufferFrames = bufferFrames_;
    return resultOk;
  }
  Result getBufferSize(uint32_t &frames) override {
    frames = bufferFrames_;
    return resultOk;
  }
  Result getCurrentPadding(uint32_t &frames) override {
    Lock guard(system_->lock);
    frames = endpoint_->padding;
    return resultOk;
  }
  // ScriptedSystem::signal fires this event.
  Result setEventHandle(const std::shared_ptr<Event> &event) override {
    Lock guard(system_->lock);
    endpoint_->event = event;
    return resultOk;
  }
  Result start() override {
    Lock guard(system_->lock);
    ++endpoint_->starts;
    return resultOk;
  }
  Result stop() override {
    Lock guard(system_->lock);
    ++endpoint_->stops;
    return resultOk;
  }
  // Each call makes a new capture client with its own current packet. A client of the wrong
  // direction fails.
  Result getCaptureClient(std::shared_ptr<CaptureClient> &client) override {
    if (endpoint_->flow != DataFlow::Capture)
      return resultFail;
    client = std::make_shared<ScriptedCapture>(system_, endpoint_);
    return resultOk;
  }
  Result getRenderClient(std::shared_ptr<RenderClient> &client) override {
    if (endpoint_->flow != DataFlow::Render)
      return resultFail;
    client = std::make_shared<ScriptedRender>(system_, endpoint_, format_.blockAlign);
    return resultOk;
  }
  Result getSessionControl(std::shared_ptr<SessionControl> &control) override {
    control = std::make_shared<ScriptedSession>(system_, endpoint_);
    return resultOk;
  }

private:
  WaveFormat format_;
  uint32_t bufferFrames_ = 0;
};

class ScriptedVolume : public EndpointVolume, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;
  Result getMasterVolumeLevelScalar(float &volume) override {
    Lock guard(system_->lock);
    volume = endpoint_->volume;
    return resultOk;
  }
  // The value is stored and the mute state read under the lock, then notify calls changeVolume.
  // changeVolume writes both values again and calls the callbacks while it holds the recursive
  // lock. A null context is passed on as a default-constructed Guid.
  Result setMasterVolumeLevelScalar(float volume, const Guid *context) override {
    bool muted = false;
    {
      Lock guard(system_->lock);
      endpoint_->volume = volume;
      muted = endpoint_->muted;
    }
    notify(volume, muted, context);
    return resultOk;
  }
  Result getMute(bool &muted) override {
    Lock guard(system_->lock);
    muted = endpoint_->muted;
    return resultOk;
  }
  Result setMute(bool muted, const Guid *context) override {
    float volume = 0.f;
    {
      Lock guard(system_->lock);
      endpoint_->muted = muted;
      volume = endpoint_->volume;
    }
    notify(volume, muted, context);
    return resultOk;
  }
  // Duplicates are kept, so a callback registered twice is called twice. The unregister below
  // removes every copy.
  Result registerControlChangeNotify(VolumeCallback *callback) override {
    Lock guard(system_->lock);
    endpoint_->volumeCallbacks.push_back(callback);
    return resultOk;
  }
  Result unregisterControlChangeNotify(VolumeCallback *callback) override {
    Lock guard(system_->lock);
    std::erase(endpoint_->volumeCallbacks, callback);
    return resultOk;
  }

private:
  void notify(float volume, bool muted, const Guid *context) {
    system_->changeVolume(endpoint_->id, volume, muted, context ? *context : Guid{});
  }
};

class ScriptedProperties : public PropertyStore, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;
  // Any key other than DeviceDescription reads the interface name. An unset value leaves text
  // empty and still returns resultOk.
  Result getValue(PropertyKey key, std::optional<std::wstring> &text) override {
    Lock guard(system_->lock);
    text =
        key == PropertyKey::DeviceDescription ? endpoint_->description : endpoint_->interfaceName;
    return resultOk;
  }
};

class ScriptedDevice : public Endpoint, private ScriptedPart {
public:
  using ScriptedPart::ScriptedPart;
  Result getId(std::wstring &id) override {
    id = endpoint_->id;
    return resultOk;
  }
  Result getDataFlow(DataFlow &flow) override {
    flow = endpoint_->flow;
    return resultOk;
  }
  // Each open or activation makes a new object over the same endpoint. The endpoint's failure
  // flags let a test make any one of them fail.
  Result openPropertyStore(std::shared_ptr<PropertyStore> &store) override {
    Lock guard(system_->lock);
    if (endpoint_->propertyStoreFails)
      return resultFail;
    store = std::make_shared<ScriptedProperties>(system_, endpoint_);
    return resultOk;
  }
  Result activateAudioClient(std::shared_ptr<AudioClient> &client) override {
    Lock guard(system_->lock);
    if (endpoint_->activationFails)
      return resultFail;
    client = std::make_shared<ScriptedClient>(system_, endpoint_);
    return resultOk;
  }
  Result activateEndpointVolume(std::shared_ptr<EndpointVolume> &volume) override {
    Lock guard(system_->lock);
    if (!endpoint_->hasVolume)
      return resultFail;
    volume = std::make_shared<ScriptedVolume>(system_, endpoint_);
    return resultOk;
  }
};

class ScriptedEnumerator : public DeviceEnumerator {
public:
  explicit ScriptedEnumerator(std::shared_ptr<ScriptedSystem> system)
      : system_(std::move(system)) {}
  // Every call is counted, including failing ones. The state mask is ignored, and DataFlow::All
  // lists both directions. Devices made earlier keep their endpoint even after remove.
  Result enumAudioEndpoints(DataFlow flow, uint32_t,
                            std::vector<std::shared_ptr<Endpoint>> &endpoints) override {
    Lock guard(system_->lock);
    ++system_->enumerations;
    if (system_->enumerationFails)
      return resultFail;
    endpoints.clear();
    for (const auto &endpoint : system_->endpoints) {
      if (flow == DataFlow::All || flow == endpoint->flow)
        endpoints.push_back(std::make_shared<ScriptedDevice>(system_, endpoint));
    }
    return resultOk;
  }
  // Any flow other than Capture, including All, reads defaultRender. An id that matches no
  // endpoint fails.
  Result getDefaultAudioEndpoint(DataFlow flow, std::shared_ptr<Endpoint> &endpoint) override {
    Lock guard(system_->lock);
    const auto found =
        system_->find(flow == DataFlow::Capture ? system_->defaultCapture : system_->defaultRender);
    if (!found)
      return resultFail;
    endpoint = std::make_shared<ScriptedDevice>(system_, found);
    return resultOk;
  }
  Result getDevice(const std::wstring &id, std::shared_ptr<Endpoint> &endpoint) override {
    Lock guard(system_->lock);
    const auto found = system_->find(id);
    if (!found)
      return resultFail;
    endpoint = std::make_shared<ScriptedDevice>(system_, found);
    return resultOk;
  }
  // Duplicates are kept here as well, so a client registered twice is notified twice.
  Result registerEndpointNotificationCallback(NotificationClient *client) override {
    Lock guard(system_->lock);
    if (system_->registrationFails)
      return resultFail;
    system_->clients.push_back(client);
    return resultOk;
  }
  Result unregisterEndpointNotificationCallback(NotificationClient *client) override {
    Lock guard(system_->lock);
    std::erase(system_->clients, client);
    return resultOk;
  }

private:
  std::shared_ptr<ScriptedSystem> system_;
};

} // namespace

// The pointer is copied and backEndLock released before the system lock is taken, so the two locks
// are never held together. enumeratorFails is checked only here, when the enumerator is created.
Result createDeviceEnumerator(std::shared_ptr<DeviceEnumerator> &enumerator) {
  std::shared_ptr<testing::ScriptedSystem> system;
  {
    std::lock_guard guard(backEndLock);
    system = scripted;
  }
  if (!system) {
    enumerator = std::make_shared<EmptyEnumerator>();
    return resultOk;
  }
  {
    Lock guard(system->lock);
    if (system->enumeratorFails)
      return resultFail;
  }
  enumerator = std::make_shared<ScriptedEnumerator>(system);
  return resultOk;
}

namespace testing {

// Builds a 16-bit format with 2 bytes per channel. For example, 2 channels at 48000 Hz give
// blockAlign 4 and 192000 bytes per second. The format is filled in before the lock is taken
// because no one else sees the endpoint yet. Ids are not checked for duplicates, and find returns
// the first match.
std::shared_ptr<ScriptedEndpoint> ScriptedSystem::add(const std::wstring &id, DataFlow flow,
                                                      const std::wstring &description,
                                                      const std::wstring &interfaceName,
                                                      int channels, uint32_t sampleRate) {
  auto endpoint = std::make_shared<ScriptedEndpoint>();
  endpoint->id = id;
  endpoint->flow = flow;
  endpoint->description = description;
  endpoint->interfaceName = interfaceName;
  WaveFormat &mix = endpoint->mix;
  mix.formatTag = channels > 2 ? formatTagExtensible : formatTagPcm;
  mix.channels = static_cast<uint16_t>(channels);
  mix.samplesPerSec = sampleRate;
  mix.bitsPerSample = 16;
  mix.blockAlign = static_cast<uint16_t>(2 * channels);
  mix.avgBytesPerSec = mix.blockAlign * sampleRate;
  if (channels > 2) {
    // channelMask is left at 0.
    mix.extraSize = 22;
    mix.validBitsPerSample = 16;
    mix.subFormat = subFormatPcm;
  }
  Lock guard(lock);
  endpoints.push_back(endpoint);
  return endpoint;
}

// The lock is recursive, so callers that already hold it, such as pushPacket and disconnect, can
// call this.
std::shared_ptr<ScriptedEndpoint> ScriptedSystem::find(const std::wstring &id) {
  Lock guard(lock);
  for (const auto &endpoint : endpoints) {
    if (endpoint->id == id)
      return endpoint;
  }
  return {};
}

void ScriptedSystem::remove(const std::wstring &id) {
  Lock guard(lock);
  std::erase_if(endpoints, [&](const auto &endpoint) { return endpoint->id == id; });
}

// Clients are called with the lock held. They can call back into the system on the same thread,
// while other threads wait. The endpoint is not added here, and notifyDefaultChanged does not
// change defaultCapture or defaultRender, so the test must set those itself.
void ScriptedSystem::notifyAdded(const std::wstring &id) {
  Lock guard(lock);
  for (NotificationClient *client : clients)
    client->onDeviceAdded(&id);
}

void ScriptedSystem::notifyDefaultChanged(DataFlow flow, const std::wstring &id) {
  Lock guard(lock);
  for (NotificationClient *client : clients)
    client->onDefaultDeviceChanged(flow, &id);
}

// A packet for an unknown id is dropped.
void ScriptedSystem::pushPacket(const std::wstring &id, Packet packet) {
  Lock guard(lock);
  if (const auto endpoint = find(id))
    endpoint->packets.push_back(std::move(packet));
}

// The event is copied under the system lock and signalled after that lock is released, so the
// system lock and eventLock are never nested here.
void ScriptedSystem::signal(const std::wstring &id) {
  std::shared_ptr<Event> event;
  {
    Lock guard(lock);
    if (const auto endpoint = find(id))
      event = endpoint->event;
  }
  if (event)
    event->signal();
}

// The session listener runs while the lock is held.
void ScriptedSystem::disconnect(const std::wstring &id, int reason) {
  Lock guard(lock);
  if (const auto endpoint = find(id); endpoint && endpoint->sessionEvents)
    endpoint->sessionEvents->onSessionDisconnected(reason);
}

// Also reached from the ScriptedVolume setters. Callbacks run in the order they registered.
void ScriptedSystem::changeVolume(const std::wstring &id, float volume, bool muted,
                                  const Guid &context) {
  Lock guard(lock);
  if (const auto endpoint = find(id)) {
    endpoint->volume = volume;
    endpoint->muted = muted;
    for (VolumeCallback *callback : endpoint->volumeCallbacks)
      callback->onNotify({context, muted, volume});
  }
}

// Returns a copy, so the test can read it while rendering goes on.
std::vector<uint8_t> ScriptedSystem::rendered(const std::wstring &id) {
  Lock guard(lock);
  const auto endpoint = find(id);
  return endpoint ? endpoint->rendered : std::vector<uint8_t>{};
}

// Each call creates a fresh system. Enumerators made before the call keep the old one.
std::shared_ptr<ScriptedSystem> useScriptedSystem() {
  std::lock_guard guard(backEndLock);
  scripted = std::make_shared<ScriptedSystem>();
  return scripted;
}

// Enumerators created afterwards are EmptyEnumerator ones.
void useSystemBackEnd() {
  std::lock_guard guard(backEndLock);
  scripted.reset();
}

} // namespace testing

} // namespace platform::coreaudio
