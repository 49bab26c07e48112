#pragma once

// The PortAudio calls the PortAudio device type makes, as one table, so
// that tests can stand in for the library.

#include <portaudio.h>

#include <cstdint>

namespace dminternal {

struct PortAudioApi {
  PaError (*initialize)();
  PaError (*terminate)();
  PaHostApiIndex (*getDefaultHostApi)();
  const PaHostApiInfo *(*getHostApiInfo)(PaHostApiIndex hostApi);
  PaDeviceIndex (*getDeviceCount)();
  const PaDeviceInfo *(*getDeviceInfo)(PaDeviceIndex device);
  PaError (*openStream)(PaStream **stream, const PaStreamParameters *inputParameters,
                        const PaStreamParameters *outputParameters, double sampleRate,
                        unsigned long framesPerBuffer, PaStreamFlags streamFlags,
                        PaStreamCallback *streamCallback, void *userData);
  PaError (*startStream)(PaStream *stream);
  PaError (*stopStream)(PaStream *stream);
  PaError (*closeStream)(PaStream *stream);
};

// The real library.
const PortAudioApi &systemPortAudio();

// WASAPI stream settings handed to PortAudio when a device's host API is
// WASAPI: 72 bytes, laid out as the library reads them.
struct WasapiStreamInfo {
  unsigned long size = sizeof(WasapiStreamInfo);
  PaHostApiTypeId hostApiType = paWASAPI;
  unsigned long version = 1;
  unsigned long flags = 0;
  unsigned long channelMask = 0;
  void *hostProcessorOutput = nullptr;
  void *hostProcessorInput = nullptr;
  int32_t threadPriority = 0;
  int32_t streamCategory = 0;
  int32_t streamOption = 0;
};
static_assert(sizeof(WasapiStreamInfo) == 72);

constexpr unsigned long wasapiFlagExclusive = 1;
constexpr unsigned long wasapiFlagThreadPriority = 16;
constexpr int32_t wasapiThreadPriorityProAudio = 6;

} // namespace dminternal
