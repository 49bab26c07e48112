/*
 * Stands in for the PortAudio library in tests. A table of lambdas, installed as the PortAudio
 * API, answers every call from one PortAudioScript that a test fills with host APIs, devices and
 * results. useScriptedPortAudio must run first, since each lambda reads the script through a
 * file-level pointer that it sets. Opening a stream records its parameters and callback in the
 * script, while starting, stopping and closing only count calls and flip flags. Audio moves only
 * when the test calls deliver, which runs the recorded callback under the same lock the stream
 * lambdas take.
 */
#include "ScriptedPortAudio.h"

#include "DeviceManagerTesting.h"
#include "PortAudioTesting.h"

#include <cstdlib>
#include <cstring>

namespace kaudiotest {

namespace {

// Points at the script that useScriptedPortAudio made last. Every lambda below dereferences it, so
// none may run before that call.
PortAudioScript *script = nullptr;

// The entries follow the order of dminternal::PortAudioApi's members. Each one counts its call or
// hands back what the script holds, so a test sets the answers before the code under test asks.
const dminternal::PortAudioApi scriptedApi = {
    [] {
      ++script->initCalls;
      return script->initResult;
    },
    [] {
      ++script->terminateCalls;
      return PaError{paNoError};
    },
    [] { return script->defaultHostApi; },
    [](PaHostApiIndex index) -> const PaHostApiInfo * {
      // Out-of-range indexes, negative ones included, give nullptr. The negative check comes first
      // because casting -1 to size_t would give a huge index.
      if (index < 0 || static_cast<size_t>(index) >= script->hostApis.size())
        return nullptr;
      return &script->hostApis[static_cast<size_t>(index)];
    },
    [] { return static_cast<PaDeviceIndex>(script->devices.size()); },
    [](PaDeviceIndex index) -> const PaDeviceInfo * {
      if (index < 0 || static_cast<size_t>(index) >= script->devices.size())
        return nullptr;
      return &script->devices[static_cast<size_t>(index)];
    },
    [](PaStream **stream, const PaStreamParameters *input, const PaStreamParameters *output,
       double rate, unsigned long frames, PaStreamFlags flags, PaStreamCallback *callback,
       void *userData) {
      std::lock_guard guard(script->streamLock);
      ++script->openCalls;
      // Parameters and callback are recorded before openResult is checked, so a test can inspect
      // what a failed open asked for.
      script->input = *input;
      script->hadOutputParameters = output != nullptr;
      script->rate = rate;
      script->frames = frames;
      script->flags = flags;
      script->hadWasapiInfo = input->hostApiSpecificStreamInfo != nullptr;
      // Copies the host-specific block into the script, sized by WasapiStreamInfo, so the test can
      // read it after the caller's struct is gone.
      if (script->hadWasapiInfo)
        std::memcpy(&script->wasapi, input->hostApiSpecificStreamInfo, sizeof(script->wasapi));
      script->callback = callback;
      script->userData = userData;
      if (script->openResult != paNoError)
        return script->openResult;
      *stream = &script->streamObject;
      return PaError{paNoError};
    },
    [](PaStream *) {
      std::lock_guard guard(script->streamLock);
      ++script->startCalls;
      // started turns true only when the scripted start succeeds, so deliver refuses blocks after
      // a failed start.
      script->started = script->startResult == paNoError;
      return script->startResult;
    },
    [](PaStream *) {
      std::lock_guard guard(script->streamLock);
      ++script->stopCalls;
      script->started = false;
      return PaError{paNoError};
    },
    [](PaStream *) {
      std::lock_guard guard(script->streamLock);
      ++script->closeCalls;
      script->started = false;
      // Dropping the callback makes later deliver calls return paAbort even if no stop came first.
      script->callback = nullptr;
      return PaError{paNoError};
    },
};

} // namespace

PaHostApiIndex PortAudioScript::addHostApi(PaHostApiTypeId type, const std::string &name) {
  PaHostApiInfo info{};
  info.structVersion = 1;
  info.type = type;
  // The name lives in the deque, whose emplace_back never moves earlier strings, so the c_str
  // pointer kept in the info stays valid as more names are added.
  info.name = texts.emplace_back(name).c_str();
  info.defaultInputDevice = paNoDevice;
  info.defaultOutputDevice = paNoDevice;
  hostApis.push_back(info);
  return static_cast<PaHostApiIndex>(hostApis.size() - 1);
}

PaDeviceIndex PortAudioScript::addDevice(const std::string &name, PaHostApiIndex hostApi,
                                         int inputs, int outputs, double sampleRate, double low,
                                         double high) {
  PaDeviceInfo info{};
  info.structVersion = 2;
  info.name = texts.emplace_back(name).c_str();
  info.hostApi = hostApi;
  info.maxInputChannels = inputs;
  info.maxOutputChannels = outputs;
  info.defaultLowInputLatency = low;
  info.defaultHighInputLatency = high;
  info.defaultSampleRate = sampleRate;
  devices.push_back(info);
  // hostApi must be an index that addHostApi returned, as it is not checked before indexing.
  ++hostApis[static_cast<size_t>(hostApi)].deviceCount;
  return static_cast<PaDeviceIndex>(devices.size() - 1);
}

int PortAudioScript::deliver(const std::vector<std::vector<float>> &channels,
                             PaStreamCallbackFlags status) {
  // The pointers point into the caller's vectors, which must outlive the call.
  std::vector<const float *> pointers;
  for (const auto &channel : channels)
    pointers.push_back(channel.data());
  // The lock is held across the callback, so an open, start or close on another thread waits until
  // this block is done.
  std::lock_guard guard(streamLock);
  if (callback == nullptr || !started)
    return paAbort;
  // The frame count comes from the first channel only, so all channels should have its length. No
  // channels gives a zero-frame block.
  const unsigned long frameCount = channels.empty() ? 0 : channels.front().size();
  const int result = callback(pointers.data(), nullptr, frameCount, nullptr, status, userData);
  // Like PortAudio, a stream whose callback did not continue delivers no more.
  if (result != paContinue)
    started = false;
  return result;
}

PortAudioScript &useScriptedPortAudio() {
  // Types made on an earlier script go with it.
  dminternal::testing::shutdownManager();
  // Owns the live script. Each call frees the previous script and makes a fresh, empty one, after
  // the manager has been shut down.
  static PortAudioScript *current = nullptr;
  delete current;
  current = new PortAudioScript;
  script = current;
  // Configuration and factory go back to their defaults, so nothing set by an earlier test picks
  // another type.
  dminternal::testing::setConfiguration({});
  dminternal::testing::setPlatformTypeFactory({});
  dminternal::testing::setPortAudioApi(&scriptedApi);
  setenv("KAUDIO_USE_PORTAUDIO", "ON", 1);
  return *current;
}

} // namespace kaudiotest
