/*
 * Implements the public kaudio functions by handing each call to the device manager or to a device
 * found through it. Device calls go through deviceOf, which looks the device up by its key and
 * returns a DeviceLock. Session calls first check that the session is the internal session type
 * and that its device still has open sessions. The DeviceLock that deviceOf returns is a
 * temporary, so it lives until the end of the full expression, which covers the whole forwarded
 * call.
 */
#include "kaudio.h"

#include "DeviceManager.h"
#include "Session.h"

#include <stdexcept>
#include <typeinfo>

namespace kaudio {

namespace {

dminternal::DeviceLock deviceOf(const AudioDevice &device) {
  return dminternal::DeviceManager::acquire().findDevice(device.key);
}

// The device listed under the session's key now, which must be the one
// with open sessions.
dminternal::DeviceLock deviceOf(AudioSession &session) {
  // A pointer dynamic_cast gives null for a session of any other type, so a foreign object becomes
  // invalid_argument rather than std::bad_cast.
  auto *internal = dynamic_cast<dminternal::AudioSession *>(&session);
  if (internal == nullptr)
    throw std::invalid_argument("invalid session object");
  auto lock = dminternal::DeviceManager::acquire().findDevice(internal->deviceKey());
  // The session itself keeps only its device key, so a device listed under that key with no open
  // sessions means this session was closed.
  if (lock->sessionCount() == 0)
    throw std::invalid_argument("session closed");
  return lock;
}

} // namespace

std::vector<AudioDevice> getDevices() {
  return dminternal::DeviceManager::acquire()->getDevices();
}

std::unique_ptr<CallbackToken> registerDeviceListCallback(std::function<void()> callback) {
  return dminternal::DeviceManager::acquire()->registerDeviceListCallback(std::move(callback));
}

std::unique_ptr<AudioSession> openSession(const AudioDevice &device, float sampleRate,
                                          int bufferSize, std::vector<bool> inputMask,
                                          std::vector<bool> outputMask) {
  return deviceOf(device)->openSession(sampleRate, bufferSize, std::move(inputMask),
                                       std::move(outputMask));
}

std::unique_ptr<CallbackToken> registerAudioCallback(AudioSession &session,
                                                     AudioCallback callback) {
  return deviceOf(session)->registerInputCallback(std::move(callback));
}

void waitForAudio(AudioSession &session, int timeoutMs) {
  // This uses the reference cast, so a foreign session throws std::bad_cast here, and no device
  // lookup or session-count check is made.
  dynamic_cast<dminternal::AudioSession &>(session).waitForError(timeoutMs);
}

float getSessionSampleRate(AudioSession &session) {
  return deviceOf(session)->sampleRate();
}

int getSessionBufferSize(AudioSession &session) {
  return deviceOf(session)->bufferSize();
}

float getDefaultSampleRate(const AudioDevice &device) {
  return deviceOf(device)->defaultSampleRate();
}

int getDefaultBufferSize(const AudioDevice &device) {
  return deviceOf(device)->defaultBufferSize();
}

std::vector<float> getSupportedSampleRates(const AudioDevice &device) {
  return deviceOf(device)->supportedSampleRates();
}

std::vector<int> getSupportedBufferSizes(const AudioDevice &device) {
  return deviceOf(device)->supportedBufferSizes();
}

std::vector<std::string> getInputChannelNames(const AudioDevice &device) {
  return deviceOf(device)->inputChannelNames();
}

bool hasInputVolume(const AudioDevice &device) {
  return deviceOf(device)->hasInputVolume();
}

float getInputVolume(const AudioDevice &device) {
  return deviceOf(device)->inputVolume();
}

void setInputVolume(const AudioDevice &device, float volume) {
  deviceOf(device)->setInputVolume(volume);
}

} // namespace kaudio
