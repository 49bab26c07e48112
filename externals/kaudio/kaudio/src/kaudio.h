#pragma once

// The audio device layer's public functions. Every failure reaches the
// caller as an exception; nothing here keeps state between calls.

#include "AudioTypes.h"

#include <functional>
#include <memory>

namespace kaudio {

using AudioCallback = std::function<void(const AudioBufferView<const float> &)>;

std::vector<AudioDevice> getDevices();
std::unique_ptr<CallbackToken> registerDeviceListCallback(std::function<void()> callback);
std::unique_ptr<AudioSession> openSession(const AudioDevice &device, float sampleRate,
                                          int bufferSize, std::vector<bool> inputMask,
                                          std::vector<bool> outputMask);
std::unique_ptr<CallbackToken> registerAudioCallback(AudioSession &session, AudioCallback callback);
// Returns after the timeout; throws the device's error once one was reported.
void waitForAudio(AudioSession &session, int timeoutMs);
float getSessionSampleRate(AudioSession &session);
int getSessionBufferSize(AudioSession &session);
float getDefaultSampleRate(const AudioDevice &device);
int getDefaultBufferSize(const AudioDevice &device);
std::vector<float> getSupportedSampleRates(const AudioDevice &device);
std::vector<int> getSupportedBufferSizes(const AudioDevice &device);
std::vector<std::string> getInputChannelNames(const AudioDevice &device);
bool hasInputVolume(const AudioDevice &device);
float getInputVolume(const AudioDevice &device);
void setInputVolume(const AudioDevice &device, float volume);

} // namespace kaudio
