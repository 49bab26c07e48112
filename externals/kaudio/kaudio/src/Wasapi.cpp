/*
 * Drives WASAPI endpoints through the ca wrapper. A WasapiSide stands for one capture or render
 * endpoint: it probes rates and buffer sizes, then opens a stream in a sample format it picks. A
 * WasapiDevice joins up to two sides behind one audio thread. That thread waits on either side's
 * event, converts captured interleaved bytes into per-channel float buffers, calls processBlock,
 * and writes those buffers back for render. Session disconnections arrive on another thread, are
 * stored in the side and are rethrown by its next block, and any failure ends the audio thread
 * through reportStreamError.
 */
#include "Wasapi.h"

#include "KaudioLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>

namespace dminternal {

namespace {

// Passed with every volume change made here, to tell our own changes apart.
const ca::Guid ownChangeContext = {
    0x6b3a52d1, 0x4c7e, 0x4a0f, {0x9d, 0x21, 0x5e, 0x88, 0x13, 0xa4, 0x70, 0xc2}};

[[noreturn]] void fail(const std::string &reason) {
  throw std::runtime_error("wasapi: " + reason);
}

// std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t roundHalfAway(double value) {
  return static_cast<int64_t>(std::round(value));
}

// Writes the low bytes of value, lowest first for little endian and highest first otherwise.
void writeSample(uint8_t *p, int bytes, bool littleEndian, uint64_t value) {
  for (int i = 0; i < bytes; ++i) {
    const auto byte = static_cast<uint8_t>(value >> (8 * i));
    p[littleEndian ? i : bytes - 1 - i] = byte;
  }
}

int32_t scaledToInt32(float x) {
  // The clamp is symmetric, so -1.0 maps to -2147483647, not to the lowest int32. For example, 0.5
  // gives 1073741823.5, which rounds to 1073741824.
  const double scaled =
      std::clamp(static_cast<double>(x) * 2147483647.0, -2147483647.0, 2147483647.0);
  return static_cast<int32_t>(roundHalfAway(scaled));
}

} // namespace

SampleFormatInfo decodeSampleFormat(uint32_t sampleFormat) {
  // Maps each known code to a fixed format record. Codes 32, 33 and 40 throw "unhandled format",
  // and any other unknown code throws "invalid format".
  switch (sampleFormat) {
  case 0:
    return {16, 2, false, false};
  case 1:
    return {24, 3, false, false};
  case 2:
    return {32, 4, false, false};
  case 3:
    return {32, 4, true, false};
  case 4:
    return {64, 8, false, false};
  case 8:
    return {16, 4, false, false};
  case 9:
  case 10:
  case 11:
    return {24, 4, false, false};
  case 16:
    return {16, 2, false, true};
  case 17:
    return {24, 3, false, true};
  case 18:
    return {32, 4, false, true};
  case 19:
    return {32, 4, true, true};
  case 20:
    return {64, 8, false, true};
  case 21:
    return {20, 3, false, true};
  case 24:
    return {16, 4, false, true};
  case 25:
    return {18, 4, false, true};
  case 26:
    return {20, 4, false, true};
  case 27:
    return {24, 4, false, true};
  case 32:
  case 33:
  case 40:
    throw std::runtime_error("unhandled format");
  default:
    throw std::runtime_error("invalid format");
  }
}

namespace {

// A sample's first Bytes bytes as an unsigned value, in the given byte order;
// fixed at compile time so that the loops below carry no per-byte steps.
template <int Bytes, bool LittleEndian> uint32_t load(const uint8_t *p) {
  // Byte i of the sample lands at bit 8*i. In big endian the bytes are read from the end of the
  // sample.
  uint32_t value = 0;
  for (int i = 0; i < Bytes; ++i)
    value |= static_cast<uint32_t>(p[LittleEndian ? i : Bytes - 1 - i]) << (8 * i);
  return value;
}

// Every channel the buffers hold, each sample through convert(p).
template <typename Convert>
void deinterleaveWith(const uint8_t *data, uint32_t frames, int channelCount, size_t bytesPerSample,
                      std::vector<std::vector<float>> &buffers, Convert convert) {
  // Samples are interleaved by frame. For example, with 2 channels of 3 bytes the stride is 6, and
  // sample 2 of channel 1 starts at byte 15.
  const size_t stride = static_cast<size_t>(channelCount) * bytesPerSample;
  // Only channels and frames that fit the buffers are written; buffer entries past the given
  // frames keep their old values.
  const int channels = std::min(channelCount, static_cast<int>(buffers.size()));
  for (int c = 0; c < channels; ++c) {
    const uint8_t *p = data + static_cast<size_t>(c) * bytesPerSample;
    float *out = buffers[static_cast<size_t>(c)].data();
    const uint32_t count = std::min<uint32_t>(frames, buffers[static_cast<size_t>(c)].size());
    for (uint32_t i = 0; i < count; ++i, p += stride)
      out[i] = convert(p);
  }
}

template <bool LittleEndian>
void deinterleaveIn(const uint8_t *data, uint32_t frames, int channelCount,
                    const SampleFormatInfo &format, std::vector<std::vector<float>> &buffers) {
  const auto bytes = static_cast<size_t>(format.bytesPerSample);
  // Each branch reads only the first validBits/8 bytes of each container. A non-float format whose
  // valid bits are not 16, 24 or 32 leaves the buffers unchanged.
  if (format.isFloat) {
    deinterleaveWith(data, frames, channelCount, bytes, buffers, [](const uint8_t *p) {
      const uint32_t bits = load<4, LittleEndian>(p);
      float value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    });
  } else if (format.validBits == 16) {
    deinterleaveWith(data, frames, channelCount, bytes, buffers, [](const uint8_t *p) {
      // Dividing by 32768 maps -32768 to exactly -1.0.
      return static_cast<float>(static_cast<int16_t>(load<2, LittleEndian>(p)) * (1.0 / 32768.0));
    });
  } else if (format.validBits == 24) {
    deinterleaveWith(data, frames, channelCount, bytes, buffers, [](const uint8_t *p) {
      // Sign-extend the three bytes; the scaling stays in double, rounded
      // once to float, so the values are those captures have always had.
      const int32_t value = static_cast<int32_t>(load<3, LittleEndian>(p) << 8) >> 8;
      return static_cast<float>(value * (1.0 / 8388607.0));
    });
  } else if (format.validBits == 32) {
    deinterleaveWith(data, frames, channelCount, bytes, buffers, [](const uint8_t *p) {
      return static_cast<float>(static_cast<int32_t>(load<4, LittleEndian>(p)) *
                                (1.0 / 2147483647.0));
    });
  }
}

} // namespace

void deinterleave(const uint8_t *data, uint32_t frames, int channelCount,
                  const SampleFormatInfo &format, std::vector<std::vector<float>> &buffers) {
  if (format.littleEndian)
    deinterleaveIn<true>(data, frames, channelCount, format, buffers);
  else
    deinterleaveIn<false>(data, frames, channelCount, format, buffers);
}

void interleave(const std::vector<std::vector<float>> &buffers, size_t offset, uint32_t frames,
                int channelCount, const SampleFormatInfo &format, uint8_t *data) {
  // offset lets renderBlock write one block in several chunks.
  const size_t stride = static_cast<size_t>(channelCount) * format.bytesPerSample;
  const int channels = std::min(channelCount, static_cast<int>(buffers.size()));
  for (int c = 0; c < channels; ++c) {
    uint8_t *p = data + static_cast<size_t>(c) * format.bytesPerSample;
    const float *in = buffers[static_cast<size_t>(c)].data() + offset;
    if (format.isFloat) {
      for (uint32_t i = 0; i < frames; ++i, p += stride) {
        uint32_t bits = 0;
        std::memcpy(&bits, &in[i], sizeof(float));
        writeSample(p, 4, format.littleEndian, bits);
      }
    } else if (format.validBits == 16) {
      for (uint32_t i = 0; i < frames; ++i, p += stride) {
        // The cast truncates toward zero, so -0.5 gives -16383.5 and then -16383; values beyond ±1
        // are clamped first.
        const double scaled = std::clamp(static_cast<double>(in[i]) * 32767.0, -32767.0, 32767.0);
        writeSample(p, 2, format.littleEndian, static_cast<uint16_t>(static_cast<int16_t>(scaled)));
      }
    } else if (format.validBits == 24) {
      // The 24-bit sample is the top three bytes of the rounded 32-bit value; for example,
      // 1073741824 shifts to 4194304.
      for (uint32_t i = 0; i < frames; ++i, p += stride)
        writeSample(p, 3, format.littleEndian, static_cast<uint32_t>(scaledToInt32(in[i])) >> 8);
    } else if (format.validBits == 32) {
      for (uint32_t i = 0; i < frames; ++i, p += stride)
        writeSample(p, 4, format.littleEndian, static_cast<uint32_t>(scaledToInt32(in[i])));
    }
  }
}

std::vector<int> wasapiBufferSizes(int minimumFrames, int defaultFrames) {
  // The minimum, every power of two from 64 to 2048 that is at least the minimum, and the default
  // doubled while it stays at or below 2048. For example, (100, 441) gives 100, 128, 256, 441,
  // 512, 882, 1024, 1764 and 2048. A default of 0 or less adds nothing.
  std::set<int> sizes = {minimumFrames};
  for (int size = 64; size <= 2048; size *= 2) {
    if (size >= minimumFrames)
      sizes.insert(size);
  }
  for (int size = defaultFrames; size > 0 && size <= 2048; size *= 2)
    sizes.insert(size);
  return {sizes.begin(), sizes.end()};
}

int64_t exclusiveBufferDuration(int frames, uint32_t sampleRate, int64_t minimumPeriod) {
  // In units of 1e-7 seconds, the same unit the side's constructor uses to turn periods into
  // frames. For example, 480 frames at 48000 Hz gives 100000, raised to minimumPeriod if that is
  // larger.
  const auto duration = static_cast<int64_t>(
      static_cast<double>(frames) * 1e4 * 1e3 / static_cast<double>(sampleRate) + 0.5);
  return std::max(duration, minimumPeriod);
}

int audioThreadTimeoutMs(int bufferSize, float sampleRate) {
  // For example, 512 frames at 48000 Hz is 10 ms after truncation, five blocks is 50 ms, and the
  // floor of 250 ms wins.
  const auto blockMs = static_cast<int>(static_cast<float>(bufferSize * 1000) / sampleRate);
  return std::max(blockMs * 5, 250);
}

bool findSupportedFormat(ca::AudioClient &client, double sampleRate, int channels,
                         uint32_t channelMask, bool exclusive, ca::WaveFormat &format) {
  // The candidates are tried in this order and the first one accepted wins, so the order sets the
  // preference.
  for (const uint32_t candidate : {19u, 18u, 27u, 17u, 26u, 21u, 16u}) {
    const SampleFormatInfo info = decodeSampleFormat(candidate);
    ca::WaveFormat wave;
    // More than two channels or more than 16 valid bits needs the extensible form, with 22 extra
    // bytes. For example, 2 channels in 4-byte containers give 32 bits per sample, a block
    // alignment of 8, and 384000 bytes per second at 48000 Hz.
    const bool extensible = channels > 2 || info.validBits > 16;
    wave.formatTag = extensible ? ca::formatTagExtensible : ca::formatTagPcm;
    wave.extraSize = extensible ? 22 : 0;
    wave.channels = static_cast<uint16_t>(channels);
    wave.samplesPerSec = static_cast<uint32_t>(sampleRate);
    wave.bitsPerSample = static_cast<uint16_t>(info.bytesPerSample * 8);
    wave.blockAlign = static_cast<uint16_t>(wave.bitsPerSample * channels / 8);
    wave.avgBytesPerSec = wave.blockAlign * wave.samplesPerSec;
    if (extensible) {
      wave.validBitsPerSample = static_cast<uint16_t>(info.validBits);
      wave.channelMask = channelMask;
      wave.subFormat = info.isFloat ? ca::subFormatIeeeFloat : ca::subFormatPcm;
    }
    std::optional<ca::WaveFormat> closest;
    // Only shared mode asks for a closest match.
    const ca::Result answer =
        client.isFormatSupported(exclusive ? ca::ShareMode::Exclusive : ca::ShareMode::Shared, wave,
                                 exclusive ? nullptr : &closest);
    // The closest match replaces the request when the answer is resultFalse and its rate is
    // unchanged. The format is still returned only if succeeded accepts the answer.
    if (answer == ca::resultFalse && closest && closest->samplesPerSec == wave.samplesPerSec)
      wave = *closest;
    if (ca::succeeded(answer)) {
      format = wave;
      return true;
    }
  }
  return false;
}

// One side of a device: its endpoint, and while open its stream.
class WasapiSide {
public:
  using VolumeForward = std::function<void(float, bool, bool)>;

  WasapiSide(std::shared_ptr<ca::Endpoint> endpoint, bool exclusive, bool capture,
             VolumeForward forward);
  ~WasapiSide();

  WasapiSide(const WasapiSide &) = delete;
  WasapiSide &operator=(const WasapiSide &) = delete;

  void open(float rate, int frames, const std::vector<bool> &selection);
  void close();
  bool isOpen() const { return client != nullptr; }
  void startCapture();
  void startRender();
  void captureBlock();
  void renderBlock();
  void throwIfError();
  ca::EndpointVolume &volume();

  std::shared_ptr<ca::Endpoint> endpoint;
  std::shared_ptr<ca::AudioClient> client;
  std::shared_ptr<ca::EndpointVolume> endpointVolume;
  float sampleRate = 0.f;
  float mixSampleRate = 0.f;
  int32_t channelCount = 0;
  int32_t minimumBufferFrames = 0;
  int32_t defaultBufferFrames = 0;
  int32_t bufferFrames = 0;
  uint32_t channelMask = 0;
  const bool exclusive;
  const bool capture;
  std::vector<float> supportedSampleRates;
  std::shared_ptr<ca::Event> event = std::make_shared<ca::Event>();
  std::vector<bool> channelSelection;
  SampleFormatInfo format;
  std::shared_ptr<ca::SessionControl> sessionControl;
  std::shared_ptr<ca::CaptureClient> captureService;
  std::shared_ptr<ca::RenderClient> renderService;
  std::vector<std::vector<float>> channelBuffers;
  InputView captureView;
  OutputView renderView;

private:
  class SessionListener : public ca::SessionEvents {
  public:
    explicit SessionListener(WasapiSide &side) : side_(side) {}
    void onSessionDisconnected(int reason) override;

  private:
    WasapiSide &side_;
  };

  class VolumeListener : public ca::VolumeCallback {
  public:
    explicit VolumeListener(VolumeForward forward) : forward_(std::move(forward)) {}
    void onNotify(const ca::VolumeNotification &notification) override {
      forward_(notification.masterVolume, notification.muted,
               notification.eventContext == ownChangeContext);
    }

  private:
    VolumeForward forward_;
  };

  bool initialize(int frames);
  void drainCapture();
  void releaseSession();

  std::unique_ptr<SessionListener> sessionEvents_;
  std::unique_ptr<VolumeListener> volumeListener_;
  // Written by the system's notification thread, read by the audio thread.
  std::mutex errorLock_;
  std::exception_ptr error_;
};

void WasapiSide::SessionListener::onSessionDisconnected(int reason) {
  const char *text = "session terminated";
  if (reason == 0)
    text = "device removed";
  else if (reason == 2)
    text = "format changed";
  else if (reason == 5)
    text = "exclusive mode override";
  auto error = std::make_exception_ptr(std::runtime_error(std::string("wasapi: ") + text));
  std::lock_guard guard(side_.errorLock_);
  side_.error_ = std::move(error);
}

WasapiSide::WasapiSide(std::shared_ptr<ca::Endpoint> endpointIn, bool exclusiveIn, bool captureIn,
                       VolumeForward forward)
    : endpoint(std::move(endpointIn)), exclusive(exclusiveIn), capture(captureIn) {
  // This client is used only for probing and is dropped at the end of the constructor; open
  // activates a new one.
  std::shared_ptr<ca::AudioClient> probe;
  if (!ca::succeeded(endpoint->activateAudioClient(probe)) || !probe)
    fail("failed activating audio client");
  int64_t defaultPeriod = 0;
  int64_t minimumPeriod = 0;
  if (!ca::succeeded(probe->getDevicePeriod(defaultPeriod, minimumPeriod)))
    fail("failed getting device period");
  ca::WaveFormat mix;
  if (!ca::succeeded(probe->getMixFormat(mix)))
    fail("failed getting mix format");
  if (mix.formatTag != ca::formatTagExtensible)
    mix.channelMask = 0; // the plain form carries no speaker mask
  channelCount = mix.channels;
  mixSampleRate = static_cast<float>(mix.samplesPerSec);
  channelMask = mix.channelMask;
  // Periods are in units of 1e-7 seconds. For example, a 30000-unit minimum period at 48000 Hz
  // gives 144 frames.
  minimumBufferFrames = static_cast<int32_t>(
      roundHalfAway(mixSampleRate * static_cast<double>(minimumPeriod) * 1e-7));
  defaultBufferFrames = static_cast<int32_t>(
      roundHalfAway(mixSampleRate * static_cast<double>(defaultPeriod) * 1e-7));

  std::set<float> rates = {mixSampleRate};
  ca::WaveFormat found;
  // The mix rate is always supported. In exclusive mode the standard rates are tried in order, and
  // the first refusal stops the search, so later rates are never tried.
  if (exclusive &&
      findSupportedFormat(*probe, mixSampleRate, channelCount, channelMask, true, found)) {
    for (const float rate : standardSampleRates) {
      if (rates.count(rate) != 0)
        continue;
      found.samplesPerSec = static_cast<uint32_t>(rate);
      // The byte rate is recomputed for each rate, because the probe checks the whole format.
      found.avgBytesPerSec = found.bitsPerSample * found.channels * found.samplesPerSec / 8;
      if (!ca::succeeded(probe->isFormatSupported(ca::ShareMode::Exclusive, found, nullptr)))
        break;
      rates.insert(rate);
    }
  }
  // Assigned from a std::set, so the list is sorted, which the set_intersection in WasapiDevice
  // needs.
  supportedSampleRates.assign(rates.begin(), rates.end());

  // A missing volume control is allowed; then no listener is registered, and volume() throws.
  if (!ca::succeeded(endpoint->activateEndpointVolume(endpointVolume)))
    endpointVolume.reset();
  if (endpointVolume) {
    volumeListener_ = std::make_unique<VolumeListener>(std::move(forward));
    endpointVolume->registerControlChangeNotify(volumeListener_.get());
  }
}

WasapiSide::~WasapiSide() {
  if (isOpen())
    close();
  if (endpointVolume && volumeListener_)
    endpointVolume->unregisterControlChangeNotify(volumeListener_.get());
}

bool WasapiSide::initialize(int frames) {
  ca::WaveFormat wave;
  if (!findSupportedFormat(*client, sampleRate, channelCount, channelMask, exclusive, wave))
    return false;
  int64_t defaultPeriod = 0;
  int64_t minimumPeriod = 0;
  if (!ca::succeeded(client->getDevicePeriod(defaultPeriod, minimumPeriod)))
    fail("failed getting device period");
  const auto mode = exclusive ? ca::ShareMode::Exclusive : ca::ShareMode::Shared;
  // Exclusive mode asks for the requested frames, but never less than the minimum period; shared
  // mode, or fewer than 1 frame, uses the device's default period. Only exclusive mode passes a
  // periodicity.
  int64_t duration = exclusive && frames >= 1
                         ? exclusiveBufferDuration(frames, wave.samplesPerSec, minimumPeriod)
                         : defaultPeriod;
  ca::Result answer = client->initialize(mode, ca::streamFlagEventCallback, duration,
                                         exclusive ? duration : 0, wave);
  // After this answer the client reports the aligned size it needs. A fresh client is activated,
  // and the retry asks for exactly that size; for example, 448 frames at 48000 Hz gives 93333.
  if (answer == ca::resultBufferSizeNotAligned) {
    uint32_t aligned = 0;
    if (!ca::succeeded(client->getBufferSize(aligned)))
      return false;
    client.reset();
    if (!ca::succeeded(endpoint->activateAudioClient(client)) || !client)
      fail("failed activating audio client");
    duration = static_cast<int64_t>(
        static_cast<double>(aligned) * 1e4 * 1e3 / static_cast<double>(wave.samplesPerSec) + 0.5);
    answer = client->initialize(mode, ca::streamFlagEventCallback, duration,
                                exclusive ? duration : 0, wave);
  }
  // Access denied is kept as its own exception type, while other failures make open fail with the
  // requested size in the message.
  if (answer == ca::resultAccessDenied)
    throw kaudio::AccessDenied{};
  if (!ca::succeeded(answer))
    return false;
  // The accepted format may differ from the request after a closest match, so the channel count
  // and sample format are taken from it. A container size other than 2, 3 or 4 bytes leaves format
  // as it was.
  channelCount = wave.channels;
  if (wave.formatTag == ca::formatTagExtensible && wave.subFormat == ca::subFormatIeeeFloat)
    format = decodeSampleFormat(19);
  else if (wave.bitsPerSample / 8 == 2)
    format = decodeSampleFormat(16);
  else if (wave.bitsPerSample / 8 == 3)
    format = decodeSampleFormat(17);
  else if (wave.bitsPerSample / 8 == 4)
    format = decodeSampleFormat(18);
  return true;
}

void WasapiSide::releaseSession() {
  if (sessionControl && sessionEvents_)
    sessionControl->unregisterNotification(sessionEvents_.get());
  sessionEvents_.reset();
  sessionControl.reset();
}

void WasapiSide::open(float rate, int frames, const std::vector<bool> &selection) {
  sampleRate = rate;
  // The rate and selection are stored before the check, so even a refused call replaces them.
  channelSelection = selection;
  if (std::none_of(selection.begin(), selection.end(), [](bool b) { return b; }))
    throw std::logic_error("wasapi: no channels given to open");
  try {
    std::shared_ptr<ca::AudioClient> fresh;
    if (!ca::succeeded(endpoint->activateAudioClient(fresh)))
      fail("failed activating audio client");
    if (!fresh)
      fail("Failed to create client");
    client = std::move(fresh);
    if (!initialize(frames))
      fail("failed to init with buffer size " + std::to_string(frames));
    // The requested frame count is kept as the block size; the queried buffer size is only checked
    // for success.
    bufferFrames = frames;
    uint32_t size = 0;
    if (!ca::succeeded(client->getBufferSize(size)))
      fail("failed getting buffer size");
    // Any listener from an earlier open is unregistered first, so only one listener stays
    // registered.
    releaseSession();
    if (ca::succeeded(client->getSessionControl(sessionControl)) && sessionControl) {
      sessionEvents_ = std::make_unique<SessionListener>(*this);
      sessionControl->registerNotification(sessionEvents_.get());
    }
    if (!ca::succeeded(client->setEventHandle(event)))
      fail("failed setting event handle");
    if (capture) {
      if (!ca::succeeded(client->getCaptureClient(captureService)) || !captureService)
        fail("failed getting capture service");
    } else if (!ca::succeeded(client->getRenderClient(renderService)) || !renderService) {
      fail("failed getting render service");
    }
  } catch (...) {
    // Any failure closes the half-opened client before the exception is passed on.
    close();
    throw;
  }
  // Buffers are kept for every channel of the stream so that deinterleave can fill them all. The
  // views show only the selected channels, and both views point into the same buffers.
  channelBuffers.resize(static_cast<size_t>(channelCount));
  for (auto &buffer : channelBuffers)
    buffer.resize(static_cast<size_t>(bufferFrames), 0.f);
  captureView.channels.clear();
  renderView.channels.clear();
  const size_t count = std::min(static_cast<size_t>(channelCount), selection.size());
  for (size_t c = 0; c < count; ++c) {
    if (!selection[c])
      continue;
    float *first = channelBuffers[c].data();
    captureView.channels.push_back({first, first + bufferFrames});
    renderView.channels.push_back({first, first + bufferFrames});
  }
}

void WasapiSide::close() {
  if (client)
    client->stop();
  releaseSession();
  client.reset();
  // The event is reset so that no signal from the closed stream wakes a later stream.
  event->reset();
}

void WasapiSide::drainCapture() {
  uint8_t *data = nullptr;
  uint32_t frames = 0;
  uint32_t flags = 0;
  uint64_t position = 0;
  // Reads and releases packets without using them, until the buffer is empty or a call fails.
  for (;;) {
    const ca::Result answer = captureService->getBuffer(data, frames, flags, position);
    if (answer == ca::resultBufferEmpty || !ca::succeeded(answer))
      return;
    captureService->releaseBuffer(frames);
  }
}

void WasapiSide::startCapture() {
  if (!ca::succeeded(client->start()))
    fail("failed to start capture");
  // Audio queued before the start is thrown away, so the first block is current.
  drainCapture();
}

void WasapiSide::startRender() {
  uint32_t frames = static_cast<uint32_t>(bufferFrames);
  uint32_t size = 0;
  uint32_t padding = 0;
  // In shared mode the prefill covers all free space, which is the buffer size minus the padding;
  // in exclusive mode it covers one block. The prefill is released as silent.
  if (!exclusive) {
    if (ca::succeeded(client->getBufferSize(size)) &&
        ca::succeeded(client->getCurrentPadding(padding)))
      frames = size - padding;
  }
  uint8_t *data = nullptr;
  if (frames > 0 && ca::succeeded(renderService->getBuffer(frames, data)))
    renderService->releaseBuffer(frames, ca::bufferFlagSilent);
  if (!ca::succeeded(client->start()))
    fail("failed to start rendering");
}

void WasapiSide::throwIfError() {
  std::lock_guard guard(errorLock_);
  if (error_)
    std::rethrow_exception(error_);
}

void WasapiSide::captureBlock() {
  // A disconnection stored by the session listener ends the loop here.
  throwIfError();
  uint8_t *data = nullptr;
  uint32_t frames = 0;
  uint32_t flags = 0;
  uint64_t position = 0;
  const ca::Result answer = captureService->getBuffer(data, frames, flags, position);
  if (!ca::succeeded(answer))
    fail("failed getting capture buffer");
  const bool discontinuity = (flags & ca::bufferFlagDataDiscontinuity) != 0;
  // A discontinuity flag counts only after the first position.
  captureView.discontinuous = position > 0 && discontinuity;
  // An empty buffer gives a silent block marked discontinuous.
  if (answer == ca::resultBufferEmpty) {
    captureView.discontinuous = true;
    for (auto &buffer : channelBuffers)
      std::fill(buffer.begin(), buffer.end(), 0.f);
    captureService->releaseBuffer(frames);
    return;
  }
  try {
    const auto expected = static_cast<uint32_t>(bufferFrames);
    // More frames than one block always fails; fewer fail unless the discontinuity flag is set,
    // and then the frames not written keep their previous samples.
    if (frames > expected)
      fail("Too many frames. Got: " + std::to_string(frames) +
           ", expected: " + std::to_string(expected));
    if (frames < expected && !discontinuity)
      fail("Too few frames. Got: " + std::to_string(frames) +
           ", expected: " + std::to_string(expected));
    deinterleave(data, frames, channelCount, format, channelBuffers);
  } catch (...) {
    // The buffer is released before the exception goes on, so the client is never left holding it.
    captureService->releaseBuffer(frames);
    throw;
  }
  captureService->releaseBuffer(frames);
  if (captureView.discontinuous)
    drainCapture();
}

void WasapiSide::renderBlock() {
  throwIfError();
  uint32_t remaining = static_cast<uint32_t>(bufferFrames);
  size_t offset = 0;
  for (;;) {
    // In shared mode only the free space is written, and the rest waits 1 ms and tries again. For
    // example, with 960 frames and a padding of 800, a 480-frame block is written as 160 frames
    // first. Exclusive mode writes the whole block at once.
    uint32_t available = static_cast<uint32_t>(bufferFrames);
    if (!exclusive) {
      uint32_t size = 0;
      uint32_t padding = 0;
      if (ca::succeeded(client->getBufferSize(size)) &&
          ca::succeeded(client->getCurrentPadding(padding)))
        available = size - padding;
    }
    const uint32_t n = std::min(remaining, available);
    uint8_t *data = nullptr;
    if (!ca::succeeded(renderService->getBuffer(n, data)))
      fail("failed getting buffer from render client");
    interleave(channelBuffers, offset, n, channelCount, format, data);
    renderService->releaseBuffer(n, 0);
    remaining -= n;
    offset += n;
    if (remaining == 0)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ca::EndpointVolume &WasapiSide::volume() {
  if (!endpointVolume)
    fail("no volume control");
  return *endpointVolume;
}

WasapiDevice::WasapiDevice(const WasapiDeviceInfo &info, bool exclusive)
    : Device(info.info), exclusive_(exclusive) {
  std::shared_ptr<ca::DeviceEnumerator> enumerator;
  if (!ca::succeeded(ca::createDeviceEnumerator(enumerator)) || !enumerator)
    fail("failed getting enumerator");
  if (!info.inputEndpointId.empty()) {
    std::shared_ptr<ca::Endpoint> endpoint;
    if (!ca::succeeded(enumerator->getDevice(info.inputEndpointId, endpoint)) || !endpoint)
      fail("failed getting input device");
    // Volume notifications from each side are forwarded to that side's notify method, together
    // with the own-change flag.
    input_ = std::make_unique<WasapiSide>(
        endpoint, exclusive, true,
        [this](float volume, bool muted, bool own) { notifyInputVolume(volume, muted, own); });
  }
  if (!info.outputEndpointId.empty()) {
    std::shared_ptr<ca::Endpoint> endpoint;
    if (!ca::succeeded(enumerator->getDevice(info.outputEndpointId, endpoint)) || !endpoint)
      fail("failed getting output device");
    output_ = std::make_unique<WasapiSide>(
        endpoint, exclusive, false,
        [this](float volume, bool muted, bool own) { notifyOutputVolume(volume, muted, own); });
  }
  if (input_ && output_) {
    std::vector<float> common;
    // Both rate lists are sorted, so the intersection holds every rate both sides accept.
    std::set_intersection(input_->supportedSampleRates.begin(), input_->supportedSampleRates.end(),
                          output_->supportedSampleRates.begin(),
                          output_->supportedSampleRates.end(), std::back_inserter(common));
    if (common.empty())
      fail("capture&render does not share any sample rates");
    supportedSampleRates_ = common;
    // The larger minimum and default buffer sizes are used, so they suit both sides. The default
    // rate is the shared mix rate, or else the lowest common rate.
    minimumBufferSize_ = std::max(input_->minimumBufferFrames, output_->minimumBufferFrames);
    defaultBufferSize_ = std::max(input_->defaultBufferFrames, output_->defaultBufferFrames);
    defaultSampleRate_ =
        input_->mixSampleRate == output_->mixSampleRate ? input_->mixSampleRate : common.front();
  } else {
    const WasapiSide &side = input_ ? *input_ : *output_;
    supportedSampleRates_ = side.supportedSampleRates;
    minimumBufferSize_ = side.minimumBufferFrames;
    defaultBufferSize_ = side.defaultBufferFrames;
    defaultSampleRate_ = side.mixSampleRate;
  }
  supportedBufferSizes_ = wasapiBufferSizes(minimumBufferSize_, defaultBufferSize_);
}

WasapiDevice::~WasapiDevice() {
  try {
    stop();
  } catch (...) {
    logException("stopping a WASAPI device", std::current_exception());
  }
  audioThread_.reset();
  // The sides go before the base, whose listeners they call.
  input_.reset();
  output_.reset();
}

std::vector<std::string> WasapiDevice::inputChannelNames() {
  return numberedNames("Channel ", 1, info_.inputs);
}

std::vector<std::string> WasapiDevice::outputChannelNames() {
  return numberedNames("Channel ", 1, info_.outputs);
}

const std::vector<bool> &WasapiDevice::inputChannels() {
  static const std::vector<bool> none;
  // The mask passed to open, while that side is open; otherwise a shared empty mask.
  return input_ && input_->isOpen() ? input_->channelSelection : none;
}

const std::vector<bool> &WasapiDevice::outputChannels() {
  static const std::vector<bool> none;
  return output_ && output_->isOpen() ? output_->channelSelection : none;
}

void WasapiDevice::start(float sampleRate, int bufferSize, std::vector<bool> inputMask,
                         std::vector<bool> outputMask) {
  const auto anySet = [](const std::vector<bool> &mask) {
    return std::any_of(mask.begin(), mask.end(), [](bool b) { return b; });
  };
  // Any earlier stream is stopped first. Only sides that exist and have a selected bit are opened,
  // and at least one side is required.
  stop();
  const bool openInput = input_ && anySet(inputMask);
  const bool openOutput = output_ && anySet(outputMask);
  if (!openInput && !openOutput)
    throw std::invalid_argument("wasapi: no channels selected");
  if (openInput)
    input_->open(sampleRate, bufferSize, inputMask);
  if (openOutput)
    output_->open(sampleRate, bufferSize, outputMask);
  // Both sides must run with the same block size, because one block feeds both of them.
  if (input_ && output_ && input_->isOpen() && output_->isOpen() &&
      input_->bufferFrames != output_->bufferFrames)
    fail("render/capture buffer size mismatch");
  sampleRate_ = sampleRate;
  // The output side's block size is used if it is open, otherwise the input's.
  bufferSize_ = output_ && output_->isOpen() ? output_->bufferFrames : input_->bufferFrames;
  audioThread_.reset();
  // The thread is created before the sides start; running_ is set only after both have started.
  audioThread_ = std::make_unique<AudioThread>(
      [this](std::atomic<bool> &started, std::atomic<bool> &stopRequested) {
        audioLoop(started, stopRequested);
      });
  if (input_ && input_->isOpen())
    input_->startCapture();
  if (output_ && output_->isOpen())
    output_->startRender();
  running_.store(true);
}

void WasapiDevice::stop() {
  // The audio thread object is released before any side is closed. Only the first call after a
  // start closes the sides and clears the rate and size.
  audioThread_.reset();
  if (!running_.exchange(false))
    return;
  for (WasapiSide *side : {input_.get(), output_.get()}) {
    if (side == nullptr)
      continue;
    // The services and views go first, then close stops and drops the client.
    side->captureService.reset();
    side->renderService.reset();
    side->captureView.channels.clear();
    side->renderView.channels.clear();
    side->close();
  }
  sampleRate_ = 0.f;
  bufferSize_ = 0;
}

void WasapiDevice::audioLoop(std::atomic<bool> &started, std::atomic<bool> &stopRequested) {
  WasapiSide *input = input_ && input_->isOpen() ? input_.get() : nullptr;
  WasapiSide *output = output_ && output_->isOpen() ? output_.get() : nullptr;
  InputView idleInput;
  OutputView idleOutput;
  // A missing side is given an idle view and an event that is never signalled, so the wait always
  // has two events.
  InputView &inputView = input ? input->captureView : idleInput;
  OutputView &outputView = output ? output->renderView : idleOutput;
  ca::Event unsignalledCapture;
  ca::Event unsignalledRender;
  ca::Event &captureEvent = input ? *input->event : unsignalledCapture;
  ca::Event &renderEvent = output ? *output->event : unsignalledRender;
  const int timeoutMs = audioThreadTimeoutMs(bufferSize_, sampleRate_);
  started.store(true);
  try {
    while (!stopRequested.load()) {
      const uint32_t answer = ca::waitForEither(captureEvent, renderEvent, timeoutMs);
      // Answer 0 is the capture event. When a render side exists, the block is processed on its
      // render event, using the samples captured last; with capture only, every capture is
      // processed at once.
      if (answer == 0) {
        input->captureBlock();
        if (output != nullptr)
          continue; // delivered with the next render event
      } else if (answer != 1) {
        // On a timeout, any stored disconnection is rethrown first, so that it is reported instead
        // of the timeout.
        if (input != nullptr)
          input->throwIfError();
        if (output != nullptr)
          output->throwIfError();
        fail("audio thread timeout");
      }
      inputView.silent = true;
      outputView.silent = true;
      processBlock(inputView, outputView);
      if (output != nullptr)
        output->renderBlock();
    }
  } catch (...) {
    // Any failure ends the loop; running_ stays true until stop is called.
    reportStreamError("WASAPI audio thread ended", std::current_exception());
  }
}

WasapiSide &WasapiDevice::inputSide() {
  // Volume calls on a missing side throw rather than return a default.
  if (!input_)
    fail("no capture endpoint");
  return *input_;
}

WasapiSide &WasapiDevice::outputSide() {
  if (!output_)
    fail("no render endpoint");
  return *output_;
}

namespace {

float volumeOf(WasapiSide &side) {
  float volume = 0.f;
  // The value starts at 0 and is returned unchanged if the call does not set it; muteOf starts at
  // false in the same way.
  side.volume().getMasterVolumeLevelScalar(volume);
  return volume;
}

bool muteOf(WasapiSide &side) {
  bool muted = false;
  side.volume().getMute(muted);
  return muted;
}

} // namespace

bool WasapiDevice::hasInputVolume() {
  return input_ && input_->endpointVolume;
}

float WasapiDevice::inputVolume() {
  return volumeOf(inputSide());
}

void WasapiDevice::setInputVolume(float volume) {
  // Passing ownChangeContext makes the resulting notification arrive with its own flag set.
  inputSide().volume().setMasterVolumeLevelScalar(volume, &ownChangeContext);
}

bool WasapiDevice::inputMute() {
  return muteOf(inputSide());
}

void WasapiDevice::setInputMute(bool muted) {
  inputSide().volume().setMute(muted, &ownChangeContext);
}

bool WasapiDevice::hasOutputVolume() {
  return output_ && output_->endpointVolume;
}

float WasapiDevice::outputVolume() {
  return volumeOf(outputSide());
}

void WasapiDevice::setOutputVolume(float volume) {
  outputSide().volume().setMasterVolumeLevelScalar(volume, &ownChangeContext);
}

bool WasapiDevice::outputMute() {
  return muteOf(outputSide());
}

void WasapiDevice::setOutputMute(bool muted) {
  outputSide().volume().setMute(muted, &ownChangeContext);
}

} // namespace dminternal
