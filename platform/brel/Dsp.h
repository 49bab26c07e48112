// Signal helpers the design engine and the curve functions share: transforms on one grid,
// fractional-octave smoothing, minimum-phase filters, shelves, crossovers and break points.
#pragma once

#include "Fft.h"

#include <complex>
#include <cstddef>
#include <vector>

namespace brelsim::dsp {

using Bins = std::vector<std::complex<float>>;

// Every design computation runs on this transform size: a 16384-sample response convolved
// with a filter of filterLength samples fits without wrapping round.
constexpr size_t transformSize = 32768;
constexpr size_t filterLength = 8192;

double binHz(size_t bin, double rate);
Bins transform(RealFft &fft, const std::vector<float> &samples);
// The first `length` samples of the inverse transform.
std::vector<float> backToTime(RealFft &fft, const Bins &bins, size_t length);
// Shortens a filter to `length` samples with a fade over its last tenth.
std::vector<float> truncateFilter(std::vector<float> samples, size_t length);

// Power per bin smoothed over a window `octaves` wide (0: unchanged).
std::vector<double> smoothPower(const std::vector<double> &power, double octaves);
// The minimum-phase response with this magnitude per bin (linear).
Bins minimumPhase(RealFft &fft, const std::vector<double> &magnitude);
// A pure delay of `samples` at a bin.
std::complex<float> delay(size_t bin, size_t size, double samples);

double toDb(double power); // 10 log10, floored at -200 dB

// The shelf curve: a bass shelf below 200 Hz and a treble shelf above 2 kHz, in dB.
double shelfDb(double hz, double bassDb, double trebleDb);
// count log-spaced frequencies from `low` to `high` (one point: low).
std::vector<float> logFrequencies(int count, double low, double high);
// The gain at `hz` of break points on a log-frequency axis; held flat beyond the ends.
double interpolate(const float *frequencies, const float *gains, int count, double hz);

// Butterworth response of `order` at x = f / corner, low-pass or high-pass.
std::complex<double> butterworth(double x, int order, bool highPass);
// One side of a crossover of even `order`: the square of a Butterworth of half that order.
std::complex<double> crossover(double hz, double corner, int order, bool highPass);

} // namespace brelsim::dsp
