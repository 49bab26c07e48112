// What the curve functions share: the checks of the caller's records, the log-spaced
// frequency grid and the level of a response at its points.
#pragma once

#include "Dsp.h"
#include "brel.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace brelsim::curves {

constexpr double lowestHz = 10;

// Failure 2 for a record the engine cannot write; false when it has no points.
bool checkSpectrum(const brel_spectrum *spectrum);
void checkElement(const brel_element *element);
nlohmann::json spectrumJson(const brel_spectrum *spectrum);

// Point i of count log-spaced points from 10 Hz to `highest`.
double frequencyAt(int i, int count, double highest);
// The power of a response at the count points up to half of `rate`, smoothed over a window
// `octaves` wide (0: none).
std::vector<double> responsePower(const brel_element &element, double rate, int count,
                                  double octaves);
// Writes the grid and the levels (dB) of one response.
void writeLevels(brel_spectrum &spectrum, const brel_element &element, double octaves);

} // namespace brelsim::curves
