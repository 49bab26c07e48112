#pragma once

// A PortAudio whose host APIs, devices and answers a test writes, in place
// of the library. It has no audio thread: the test delivers each block.

#include "PortAudioApi.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace kaudiotest {

struct PortAudioScript {
  std::deque<std::string> texts; // stable storage for the names
  std::vector<PaHostApiInfo> hostApis;
  std::vector<PaDeviceInfo> devices;
  PaHostApiIndex defaultHostApi = 0;
  PaError initResult = paNoError;
  PaError openResult = paNoError;
  PaError startResult = paNoError;
  int initCalls = 0, terminateCalls = 0, openCalls = 0, startCalls = 0, stopCalls = 0,
      closeCalls = 0;
  PaStreamParameters input{};
  bool hadOutputParameters = false;
  double rate = 0;
  unsigned long frames = 0;
  PaStreamFlags flags = 0;
  bool hadWasapiInfo = false;
  dminternal::WasapiStreamInfo wasapi;
  int streamObject = 0;

  PaHostApiIndex addHostApi(PaHostApiTypeId type, const std::string &name);
  PaDeviceIndex addDevice(const std::string &name, PaHostApiIndex hostApi, int inputs, int outputs,
                          double sampleRate = 44100, double low = 0.0058, double high = 0.0116);

  // Calls the open stream's callback as PortAudio's thread would: one
  // pointer per channel. paAbort when no stream runs.
  int deliver(const std::vector<std::vector<float>> &channels, PaStreamCallbackFlags status = 0);

  // The stream's callback and its data, guarded: a test thread delivers
  // while the stream is opened and closed elsewhere.
  std::mutex streamLock;
  PaStreamCallback *callback = nullptr;
  void *userData = nullptr;
  bool started = false;
};

// An empty script, used by every PortAudio type made from now on, with
// the PortAudio type as the platform's (KAUDIO_USE_PORTAUDIO=ON).
PortAudioScript &useScriptedPortAudio();

} // namespace kaudiotest
