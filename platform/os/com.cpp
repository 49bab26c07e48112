/*
 * Tracks per thread how many initialise calls are outstanding and which apartment kind the first
 * call fixed; registerAudioTask returns the address of a static byte unless a test turns it off
 * through a flag that all threads share.
 */
#include "com.h"
#include "com_test.h"

#include <atomic>

namespace platform::com {

namespace {
thread_local int initCount = 0;
thread_local Apartment currentApartment = Apartment::SingleThreaded;
std::atomic<bool> audioTaskAvailable{true};
// Any non-null value: callers only test it and hand it back.
char audioTaskHandle;
} // namespace

int32_t initialise(Apartment apartment) {
  // A nested call with the other kind leaves the count unchanged and returns a negative result.
  if (initCount > 0) {
    if (currentApartment != apartment)
      return resultChangedMode;
    ++initCount;
    return resultFalse;
  }
  currentApartment = apartment;
  initCount = 1;
  return resultOk;
}

void uninitialise() {
  if (initCount > 0)
    --initCount;
}

void *registerAudioTask(const char *) {
  return audioTaskAvailable.load() ? &audioTaskHandle : nullptr;
}

bool setAudioTaskPriorityHigh(void *handle) {
  return handle != nullptr;
}

namespace testing {

void setAudioTaskAvailable(bool available) {
  audioTaskAvailable.store(available);
}

int initialisationCount() {
  return initCount;
}

} // namespace testing

} // namespace platform::com
