// The simulated room: each speaker's impulse response at each listening position, the test
// signal that measures it, and getting the response back out of a recording.
#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <vector>

namespace brelsim {

constexpr int responseLength = 16384; // impulse response per channel, in samples

// One speaker's part of a recording: the sweep and the room's answer to it.
int segmentLength(int rate);

// The room's response from one speaker to one listening position; the same for the same
// (room seed, position, speaker, rate).
std::vector<float> roomResponse(const Description &device, int position, int speaker, int rate);

// Adds the sweep, played at `level` (linear) through `response`, to segmentLength(rate) samples.
void playSweep(const std::vector<float> &response, double level, int rate, float *segment);

// The room's noise for one recording: the same for the same (room seed, position, rate).
uint64_t noiseSeed(const Description &device, int position, int rate);

struct RecoveredResponse {
  std::vector<float> samples; // responseLength
  int peak = 0;
  float snr = 0; // dB: the peak against the noise the recording carried
};
// Deconvolves one segment of a recording with the sweep.
RecoveredResponse recoverResponse(const float *segment, int rate);

int peakOf(const std::vector<float> &samples);

} // namespace brelsim
