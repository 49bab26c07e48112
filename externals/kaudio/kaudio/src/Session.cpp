/*
 * Counts the sessions open on a device. The first session starts it with the requested settings,
 * later ones must fit what is already running, and the last one to close stops it. Each
 * AudioSession holds a weak reference to its device and registers an error listener, whose stored
 * report waitForError rethrows. CallbackToken runs its release function once, when destroyed.
 */
#include "Session.h"

#include "KaudioLog.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace dminternal {

CallbackToken::CallbackToken(std::function<void()> release) : release_(std::move(release)) {}

CallbackToken::~CallbackToken() {
  if (release_)
    release_();
}

AudioSession::AudioSession(const std::shared_ptr<Device> &device) : device_(device) {
  errorToken_ = device->registerErrorListener([this](std::exception_ptr error) {
    std::lock_guard guard(lock_);
    error_ = std::move(error);
    errorSignal_.notify_one();
  });
}

AudioSession::~AudioSession() {
  // If the device is already gone, nothing is released. A failure while releasing is logged rather
  // than thrown from the destructor.
  if (const auto device = device_.lock()) {
    try {
      device->releaseSession();
    } catch (...) {
      logException("closing an audio session", std::current_exception());
    }
  }
  // The token is released after the device, so a report made during the final stop still finds
  // lock_ and error_ alive.
  errorToken_.reset();
}

uint64_t AudioSession::deviceKey() const {
  const auto device = device_.lock();
  return device ? device->info().key : 0;
}

void AudioSession::waitForError(int timeoutMs) {
  std::unique_lock guard(lock_);
  // A timeout of zero or less does not wait and only checks. The error stays stored, so every
  // later call rethrows it again.
  if (timeoutMs > 0) {
    errorSignal_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                          [this] { return error_ != nullptr; });
  }
  if (error_)
    std::rethrow_exception(error_);
}

std::unique_ptr<kaudio::AudioSession> Device::openSession(float sampleRate, int bufferSize,
                                                          std::vector<bool> inputMask,
                                                          std::vector<bool> outputMask) {
  std::lock_guard guard(sessionLock_);
  if (sessionCount_.load() == 0) {
    // The count is only raised after start succeeds, so a failed start leaves the device with no
    // sessions.
    start(sampleRate, bufferSize, std::move(inputMask), std::move(outputMask));
  } else {
    const auto selected = [](const std::vector<bool> &mask) {
      return std::count(mask.begin(), mask.end(), true);
    };
    // Rates are compared after truncation to integers, so 48000.4 matches 48000. A later session's
    // mask may select no more channels than the running one.
    if (static_cast<int64_t>(this->sampleRate()) != static_cast<int64_t>(sampleRate))
      throw std::invalid_argument("invalid sample rate");
    if (this->bufferSize() != bufferSize)
      throw std::invalid_argument("invalid buffer size");
    if (selected(inputMask) > selected(inputChannels()))
      throw std::invalid_argument("invalid input mask");
    if (selected(outputMask) > selected(outputChannels()))
      throw std::invalid_argument("invalid output mask");
  }
  sessionCount_.fetch_add(1);
  try {
    return std::make_unique<AudioSession>(shared_from_this());
  } catch (...) {
    // If this session was the only one, undoing the count stops the device that was just started.
    if (sessionCount_.fetch_sub(1) == 1)
      stop();
    throw;
  }
}

void Device::releaseSession() {
  std::lock_guard guard(sessionLock_);
  if (sessionCount_.fetch_sub(1) == 1)
    stop();
}

} // namespace dminternal
