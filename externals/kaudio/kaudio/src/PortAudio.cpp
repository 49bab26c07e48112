/*
 * Lists the devices of PortAudio's default host API and feeds their inputs to processBlock. Every
 * library call goes through a PortAudioApi table, either the real library or one set by tests, and
 * both types and devices keep a reference to that table. The type initializes the library and
 * scans once; when destroyed, it stops every device before terminating the library. A device's
 * start opens an input-only stream over all of its inputs, and the static callback forwards each
 * block to deliver, which views the selected channels without allocating.
 */
#include "PortAudio.h"
#include "PortAudioTesting.h"

#include "KaudioLog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace dminternal {

namespace {

// Read only when makePortAudioDeviceType runs. Types made earlier keep the table they were given,
// so that table must outlive them.
const PortAudioApi *testApi = nullptr;

} // namespace

const PortAudioApi &systemPortAudio() {
  // A function-local static, built on first use and then shared by every type that uses the real
  // library.
  static const PortAudioApi api = {
      Pa_Initialize,    Pa_Terminate,  Pa_GetDefaultHostApi, Pa_GetHostApiInfo, Pa_GetDeviceCount,
      Pa_GetDeviceInfo, Pa_OpenStream, Pa_StartStream,       Pa_StopStream,     Pa_CloseStream};
  return api;
}

PortAudioDevice::PortAudioDevice(kaudio::AudioDevice info, PaDeviceIndex deviceIndex,
                                 bool exclusive, const PortAudioApi &api)
    : Device(std::move(info)), api_(api), deviceIndex_(deviceIndex), exclusive_(exclusive) {
  // No endpoint-volume interface exists behind PortAudio here.
  if (const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(deviceIndex_)) {
    // Buffer sizes come from the latencies in seconds times this rate. For example, at 48000 Hz a
    // high latency of 0.1 gives 4800 frames and a low latency of 0.01 gives 480, which lists
    // {4800, 480}.
    defaultSampleRate_ = static_cast<float>(deviceInfo->defaultSampleRate);
    const auto framesFor = [this](PaTime latency) {
      return static_cast<int>(static_cast<double>(defaultSampleRate_) * latency);
    };
    defaultBufferSize_ = framesFor(deviceInfo->defaultHighInputLatency);
    supportedBufferSizes_ = {defaultBufferSize_};
    if (deviceInfo->defaultLowInputLatency != deviceInfo->defaultHighInputLatency)
      supportedBufferSizes_.push_back(framesFor(deviceInfo->defaultLowInputLatency));
  } else {
    // Without device info the header defaults remain: 48000 Hz and 480 frames.
    supportedBufferSizes_ = {defaultBufferSize_};
  }
  supportedSampleRates_ = {defaultSampleRate_};
}

bool PortAudioDevice::captureOnly() const {
  const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(deviceIndex_);
  const PaHostApiInfo *hostApi = deviceInfo ? api_.getHostApiInfo(deviceInfo->hostApi) : nullptr;
  // This is true when the device or host API info is missing, or when the host API is not WASAPI;
  // the same rule gives 0 outputs in scanDevices.
  return hostApi == nullptr || hostApi->type != paWASAPI;
}

PortAudioDevice::~PortAudioDevice() {
  try {
    stop();
  } catch (...) {
  }
}

std::vector<std::string> PortAudioDevice::inputChannelNames() {
  const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(deviceIndex_);
  return numberedNames("Input", 1, deviceInfo ? deviceInfo->maxInputChannels : 0);
}

std::vector<std::string> PortAudioDevice::outputChannelNames() {
  if (captureOnly())
    return {};
  const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(deviceIndex_);
  return numberedNames("Output", 1, deviceInfo ? deviceInfo->maxOutputChannels : 0);
}

const std::vector<bool> &PortAudioDevice::inputChannels() {
  // A shared empty mask, so openSession counts no selected channels here and refuses any later
  // session that selects one.
  static const std::vector<bool> none;
  return none;
}

const std::vector<bool> &PortAudioDevice::outputChannels() {
  static const std::vector<bool> none;
  return none;
}

void PortAudioDevice::start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
                            std::vector<bool>) {
  sampleRate_ = sampleRate;
  bufferSize_ = bufferSize;
  const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(deviceIndex_);
  // The old stream is closed before deliveredChannels_ is rebuilt, because the callback of a
  // running stream reads that list.
  stop();

  // The stream opens every input; blocks carry the selected ones, or all of
  // them when nothing is selected.
  const auto inputs = static_cast<size_t>(std::max(info_.inputs, 0));
  // For example, with 4 inputs, a mask {false, true} delivers channel 1 only, while an empty or
  // all-false mask delivers channels 0 to 3. Mask entries past the inputs are ignored.
  const bool anySelected = std::find(inputMask.begin(), inputMask.end(), true) != inputMask.end();
  deliveredChannels_.clear();
  for (size_t c = 0; c < inputs; ++c) {
    if (!anySelected || (c < inputMask.size() && inputMask[c]))
      deliveredChannels_.push_back(c);
  }
  // Reserving the full count means the push_back calls in deliver never reallocate.
  callbackInput_.channels.reserve(deliveredChannels_.size());

  PaStreamParameters input{};
  input.device = deviceIndex_;
  // Every input is opened, so the pointer array in the callback is indexed by device channel.
  // deliveredChannels_ picks from that array. No output parameters are passed, and outputMask is
  // ignored.
  input.channelCount = info_.inputs;
  input.sampleFormat = paFloat32 | paNonInterleaved;
  input.suggestedLatency = deviceInfo ? deviceInfo->defaultHighInputLatency : 0.0;
  input.hostApiSpecificStreamInfo = nullptr;
  const PaHostApiInfo *hostApi = deviceInfo ? api_.getHostApiInfo(deviceInfo->hostApi) : nullptr;
  if (hostApi != nullptr && hostApi->type == paWASAPI) {
    // The settings live in a member because PortAudio is handed a pointer to them. The
    // thread-priority flag is always set, and the exclusive flag only when exclusive_ is true.
    wasapiInfo_ = WasapiStreamInfo{};
    wasapiInfo_.flags = wasapiFlagThreadPriority | (exclusive_ ? wasapiFlagExclusive : 0);
    wasapiInfo_.threadPriority = wasapiThreadPriorityProAudio;
    input.hostApiSpecificStreamInfo = &wasapiInfo_;
  }

  PaStream *stream = nullptr;
  // On failure stream_ stays null and running_ stays false from the stop above.
  if (api_.openStream(&stream, &input, nullptr, sampleRate, static_cast<unsigned long>(bufferSize),
                      paNoFlag, &PortAudioDevice::streamCallback, this) != paNoError ||
      stream == nullptr)
    throw std::runtime_error("Failed to open PortAudio stream");
  stream_ = stream;
  if (api_.startStream(stream_) != paNoError) {
    // A stream that opened but failed to start is closed, so stream_ never points at a stream that
    // is not running.
    api_.closeStream(stream_);
    stream_ = nullptr;
    throw std::runtime_error("Failed to start PortAudio stream");
  }
  running_.store(true);
}

void PortAudioDevice::stop() {
  if (stream_ != nullptr) {
    api_.stopStream(stream_);
    api_.closeStream(stream_);
    stream_ = nullptr;
  }
  running_.store(false);
}

int PortAudioDevice::streamCallback(const void *input, void *, unsigned long frameCount,
                                    const PaStreamCallbackTimeInfo *,
                                    PaStreamCallbackFlags statusFlags, void *userData) {
  // userData is the device passed to openStream in start.
  return static_cast<PortAudioDevice *>(userData)->deliver(input, frameCount, statusFlags);
}

int PortAudioDevice::deliver(const void *input, unsigned long frameCount,
                             PaStreamCallbackFlags statusFlags) {
  // No exception may cross into PortAudio's C thread: the stream ends and
  // waiting sessions learn why.
  try {
    callbackInput_.silent = true;
    // Any status flag from PortAudio marks the block discontinuous.
    callbackInput_.discontinuous = statusFlags != 0;
    callbackInput_.channels.clear();
    // Non-interleaved: one pointer per opened input channel.
    const auto *channels = static_cast<const float *const *>(input);
    // A null input array delivers a block with no channels, and a null channel pointer is skipped.
    if (channels != nullptr) {
      for (const size_t c : deliveredChannels_) {
        if (channels[c] != nullptr)
          callbackInput_.channels.push_back({channels[c], channels[c] + frameCount});
      }
    }
    callbackOutput_.silent = true;
    // Both views are reset to silent just before each call.
    processBlock(callbackInput_, callbackOutput_);
    return paContinue;
  } catch (...) {
    // Returning paAbort ends the stream, and the error reaches listeners through
    // reportStreamError.
    reportStreamError("PortAudio stream ended", std::current_exception());
    return paAbort;
  }
}

PortAudioDeviceType::PortAudioDeviceType(MarkChanged markChanged, bool exclusive,
                                         const PortAudioApi &api)
    : api_(api), markChanged_(std::move(markChanged)), exclusive_(exclusive) {
  if (api_.initialize() != paNoError)
    throw std::runtime_error("PortAudio initialization failed");
  // A throwing constructor runs no destructor, so the library is terminated here before the
  // exception is passed on.
  try {
    scanDevices();
  } catch (...) {
    api_.terminate();
    throw;
  }
}

PortAudioDeviceType::~PortAudioDeviceType() {
  // Streams close before the library goes; devices held elsewhere must not
  // touch a stream that no longer exists.
  std::lock_guard guard(listLock_);
  // Devices shared elsewhere stay alive, but their streams are closed while the library still
  // exists; a failure on one device does not stop the rest.
  for (const auto &device : devices_) {
    try {
      device->stop();
    } catch (...) {
    }
  }
  api_.terminate();
  markChanged_ = nullptr;
  devices_.clear();
}

void PortAudioDeviceType::scanDevices() {
  std::lock_guard guard(listLock_);
  devices_.clear();
  // Windows' WASAPI host API does not exist here: every device of the
  // default host API is listed. WASAPI has one device per capture or render
  // endpoint; other host APIs have duplex devices, which streams that open
  // inputs only make capture devices.
  const PaHostApiIndex hostApiIndex = api_.getDefaultHostApi();
  // A negative index or missing info leaves the list empty.
  const PaHostApiInfo *hostApi = hostApiIndex >= 0 ? api_.getHostApiInfo(hostApiIndex) : nullptr;
  if (hostApi == nullptr)
    return;
  const bool captureOnly = hostApi->type != paWASAPI;
  const PaDeviceIndex count = api_.getDeviceCount();
  for (PaDeviceIndex index = 0; index < count; ++index) {
    const PaDeviceInfo *deviceInfo = api_.getDeviceInfo(index);
    // Devices belonging to other host APIs are skipped.
    if (deviceInfo == nullptr || deviceInfo->hostApi != hostApiIndex)
      continue;
    // The name is the device name followed by the host API name in brackets; a null name becomes
    // empty.
    const std::string name = std::string(deviceInfo->name ? deviceInfo->name : "") + " [" +
                             (hostApi->name ? hostApi->name : "") + "]";
    auto record = kaudio::AudioDevice::make(
        name, kaudio::DeviceTypeId::PortAudio, deviceInfo->maxInputChannels,
        captureOnly ? 0 : deviceInfo->maxOutputChannels, index == hostApi->defaultInputDevice);
    devices_.push_back(
        std::make_shared<PortAudioDevice>(std::move(record), index, exclusive_, api_));
  }
}

std::unique_ptr<DeviceType> makePortAudioDeviceType(MarkChanged markChanged) {
  const char *nonExclusive = std::getenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  // An unset variable, or one equal to OFF under equalsIgnoringCase, gives exclusive mode; any
  // other value gives shared mode.
  const bool exclusive = nonExclusive == nullptr || equalsIgnoringCase(nonExclusive, "OFF");
  return std::make_unique<PortAudioDeviceType>(std::move(markChanged), exclusive,
                                               testApi ? *testApi : systemPortAudio());
}

namespace testing {

void setPortAudioApi(const PortAudioApi *api) {
  // A null pointer sends later types back to systemPortAudio.
  testApi = api;
}

} // namespace testing

} // namespace dminternal
