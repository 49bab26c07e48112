#pragma once

// Per-thread apartment and real-time scheduling calls that the audio device
// layer makes. Linux has neither, so these keep only the bookkeeping the
// callers rely on: an apartment kind per thread (a second initialisation
// with another kind fails, as it does on Windows) and a scheduling
// registration that succeeds without changing the thread's priority.

#include <cstdint>

namespace platform::com {

enum class Apartment { SingleThreaded, MultiThreaded };

constexpr int32_t resultOk = 0;
constexpr int32_t resultFalse = 1; // already initialised, same kind
constexpr int32_t resultChangedMode = static_cast<int32_t>(0x80010106); // other kind already set

inline bool succeeded(int32_t result) {
  return result >= 0;
}

// Balanced by one uninitialise per successful (non-negative) result.
int32_t initialise(Apartment apartment);
void uninitialise();

// Registers the calling thread as a real-time audio task; null when refused.
void *registerAudioTask(const char *taskName);
bool setAudioTaskPriorityHigh(void *handle);

} // namespace platform::com
