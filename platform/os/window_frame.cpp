/*
 * The three frame requests change nothing; each passes its name, window and integer value to
 * record, which appends them to a list only while a test has recording on. setRecording clears the
 * list both when recording starts and when it stops, and calls returns a copy taken under the same
 * mutex.
 */
#include "window_frame.h"
#include "window_frame_test.h"

#include <mutex>

namespace platform::windowframe {

namespace {

std::mutex callsMutex;
bool recordingCalls = false;
std::vector<testing::Call> recordedCalls;

void record(const char *request, uintptr_t window, int value) {
  std::lock_guard lock(callsMutex);
  if (recordingCalls)
    recordedCalls.push_back({request, window, value});
}

} // namespace

void setNonClientRendering(uintptr_t window, NonClientRendering policy) {
  record("nonClientRendering", window, static_cast<int>(policy));
}

void extendFrameIntoClientArea(uintptr_t window, int margin) {
  record("extendFrame", window, margin);
}

void setCornerPreference(uintptr_t window, CornerPreference preference) {
  record("cornerPreference", window, static_cast<int>(preference));
}

namespace testing {

void setRecording(bool recording) {
  std::lock_guard lock(callsMutex);
  recordingCalls = recording;
  recordedCalls.clear();
}

std::vector<Call> calls() {
  std::lock_guard lock(callsMutex);
  return recordedCalls;
}

} // namespace testing

} // namespace platform::windowframe
