/*
 * Implements the base that every device derives from: default answers for optional controls, the
 * per-device callback tables, and the block step an audio thread calls. Registration adds an entry
 * under lock_ and returns a token that removes it. processBlock and the volume notifications only
 * try that lock, so the audio thread never waits on a registration; errors are handed out with a
 * blocking lock.
 */
#include "Device.h"
#include "KaudioLog.h"
#include "Session.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace dminternal {

const std::vector<float> standardSampleRates = {22050.f, 32000.f, 44100.f,  48000.f,  64000.f,
                                                88200.f, 96000.f, 128000.f, 176400.f, 192000.f};

namespace {
[[noreturn]] void notSupported() {
  throw std::logic_error("not supported");
}
} // namespace

// ("Input ", 0, 2) gives "Input 0" and "Input 1"; a count of zero or less gives none.
std::vector<std::string> numberedNames(const std::string &prefix, int first, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    names.push_back(prefix + std::to_string(first + i));
  return names;
}

bool equalsIgnoringCase(const char *text, const char *expected) {
  const std::string value(text);
  const std::string wanted(expected);
  return value.size() == wanted.size() &&
         std::equal(value.begin(), value.end(), wanted.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) ==
                  std::toupper(static_cast<unsigned char>(b));
         });
}

Device::Device(kaudio::AudioDevice info) : info_(std::move(info)) {}

Device::~Device() = default;

// Devices without volume control keep these defaults: both has-volume calls answer false, and the
// other volume and mute calls throw std::logic_error.
bool Device::hasInputVolume() {
  return false;
}
float Device::inputVolume() {
  notSupported();
}
void Device::setInputVolume(float) {
  notSupported();
}
bool Device::inputMute() {
  notSupported();
}
void Device::setInputMute(bool) {
  notSupported();
}
bool Device::hasOutputVolume() {
  return false;
}
float Device::outputVolume() {
  notSupported();
}
void Device::setOutputVolume(float) {
  notSupported();
}
bool Device::outputMute() {
  notSupported();
}
void Device::setOutputMute(bool) {
  notSupported();
}

void Device::setTransferFunction(TransferFunction) {
  throw std::logic_error("transfer functions are not supported for this type of device");
}

void Device::setNonRealtime(bool) {
  throw std::logic_error("non-realtime mode is not supported for this type of device");
}

void Device::setDirectLoopback(bool) {}

void Device::processBlock(InputView &input, OutputView &output) {
  // When a registration holds the lock, the block runs no callbacks and its output ends up zeroed,
  // rather than the audio thread waiting.
  std::unique_lock guard(lock_, std::try_to_lock);
  output.silent = true;
  if (guard.owns_lock()) {
    input.silent = input.channels.empty();
    // Output stays silent only when no output callback exists; otherwise the callbacks must fill
    // every sample, since no zeroing follows.
    output.silent = outputCallbacks_.empty();
    for (auto &[id, callback] : inputCallbacks_)
      callback(input);
    // Input callbacks have all run before any output callback sees the same block.
    for (auto &[id, callback] : outputCallbacks_)
      callback(input, output);
  }
  if (output.silent) {
    for (const auto &channel : output.channels)
      std::fill(channel.begin(), channel.end(), 0.f);
  }
}

void Device::reportStreamError(const char *what, std::exception_ptr error) noexcept {
  logException(what, error);
  try {
    notifyError(error);
  } catch (...) {
    // Both log calls are noexcept, so a failing listener cannot escape into the ending audio
    // thread.
    logException("reporting an audio error", std::current_exception());
  }
}

void Device::notifyError(std::exception_ptr error) {
  // Unlike the volume path this waits for the lock, and a throwing listener ends the loop and
  // propagates to the caller.
  std::lock_guard guard(lock_);
  for (auto &[id, listener] : errorListeners_)
    listener(error);
}

void Device::notifyVolume(std::map<uint64_t, VolumeListener> &listeners, float volume, bool muted,
                          bool ownChange) {
  // A notification that meets the lock held is dropped; each listener's exception is swallowed so
  // the rest still run.
  std::unique_lock guard(lock_, std::try_to_lock);
  if (!guard.owns_lock())
    return;
  for (auto &[id, listener] : listeners) {
    try {
      listener(volume, muted, ownChange);
    } catch (...) {
    }
  }
}

void Device::notifyInputVolume(float volume, bool muted, bool ownChange) {
  notifyVolume(inputVolumeListeners_, volume, muted, ownChange);
}

void Device::notifyOutputVolume(float volume, bool muted, bool ownChange) {
  notifyVolume(outputVolumeListeners_, volume, muted, ownChange);
}

template <typename Map, typename Function>
std::unique_ptr<kaudio::CallbackToken> Device::addEntry(Map Device::*map, Function function) {
  uint64_t id = 0;
  {
    std::lock_guard guard(lock_);
    // Ids are one above the largest present, so with ids 1 and 3 the next is 4.
    id = nextId(this->*map);
    (this->*map).emplace(id, std::move(function));
  }
  // The remover keeps only a weak reference: once the device is gone, dropping the token does
  // nothing; otherwise it erases its id from the same table under lock_.
  return std::make_unique<CallbackToken>([weak = weak_from_this(), map, id] {
    if (const auto device = weak.lock()) {
      std::lock_guard guard(device->lock_);
      (device.get()->*map).erase(id);
    }
  });
}

std::unique_ptr<kaudio::CallbackToken> Device::registerInputCallback(InputCallback callback) {
  return addEntry(&Device::inputCallbacks_, std::move(callback));
}

std::unique_ptr<kaudio::CallbackToken> Device::registerErrorListener(ErrorListener listener) {
  return addEntry(&Device::errorListeners_, std::move(listener));
}

std::unique_ptr<kaudio::CallbackToken>
Device::registerInputVolumeListener(VolumeListener listener) {
  return addEntry(&Device::inputVolumeListeners_, std::move(listener));
}

std::unique_ptr<kaudio::CallbackToken>
Device::registerOutputVolumeListener(VolumeListener listener) {
  return addEntry(&Device::outputVolumeListeners_, std::move(listener));
}

} // namespace dminternal
