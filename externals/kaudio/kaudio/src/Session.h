#pragma once

// Sessions on a device and the tokens that undo registrations.

#include "Device.h"

#include <condition_variable>

namespace dminternal {

class CallbackToken : public kaudio::CallbackToken {
public:
  explicit CallbackToken(std::function<void()> release);
  ~CallbackToken() override;

  CallbackToken(const CallbackToken &) = delete;
  CallbackToken &operator=(const CallbackToken &) = delete;

private:
  std::function<void()> release_;
};

class AudioSession : public kaudio::AudioSession {
public:
  explicit AudioSession(const std::shared_ptr<Device> &device);
  ~AudioSession() override;

  AudioSession(const AudioSession &) = delete;
  AudioSession &operator=(const AudioSession &) = delete;

  // The key of the opened device while it exists, else 0.
  uint64_t deviceKey() const;
  // Returns once an error was reported or the timeout passed; rethrows the error.
  void waitForError(int timeoutMs);

private:
  std::weak_ptr<Device> device_;
  std::mutex lock_;
  std::exception_ptr error_;
  std::condition_variable errorSignal_;
  std::unique_ptr<kaudio::CallbackToken> errorToken_;
};

} // namespace dminternal
