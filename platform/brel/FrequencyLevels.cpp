// The magnitude response of one impulse response, for plots, and the checks every curve
// function makes of the records it is given.
#include "Curves.h"
#include "Engine.h"
#include "Fft.h"

#include <cmath>

using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using nlohmann::json;

namespace brelsim::curves {

namespace {

// The longest response checkElement accepts: 4194304 samples.
constexpr int32_t longestResponse = 1 << 22;
// Zero-padding a short response gives enough bins for the lowest octaves.
constexpr size_t smallestTransform = 1 << 16;

} // namespace

// Returns false for a valid record with no points, so callers can skip the work. A negative count,
// a negative rate or missing arrays are reported through fail.
bool checkSpectrum(const brel_spectrum *spectrum) {
  if (spectrum == nullptr)
    fail(BREL_INVALID_ARGUMENT, "no spectrum record");
  if (spectrum->count < 0)
    fail(BREL_INVALID_ARGUMENT, "a negative point count");
  if (spectrum->sample_rate < 0)
    fail(BREL_INVALID_ARGUMENT, "a negative sample rate");
  // The arrays are required only when there are points; a zero-count record may carry null arrays.
  if (spectrum->count > 0 && (spectrum->frequencies == nullptr || spectrum->levels == nullptr))
    fail(BREL_INVALID_ARGUMENT, "the spectrum record has no arrays");
  return spectrum->count > 0;
}

void checkElement(const brel_element *element) {
  if (element == nullptr)
    fail(BREL_INVALID_ARGUMENT, "no response");
  // The sample count must lie in 1..longestResponse and the rate must be positive.
  if (element->samples == nullptr || element->sample_count <= 0 ||
      element->sample_count > longestResponse || element->sample_rate <= 0)
    fail(BREL_INVALID_ARGUMENT, "the response has no samples or no sample rate");
}

// A null spectrum is logged as JSON null rather than as an object.
json spectrumJson(const brel_spectrum *spectrum) {
  if (spectrum == nullptr)
    return nullptr;
  return {{"count", spectrum->count}, {"rate", spectrum->sample_rate}};
}

std::vector<double> responsePower(const brel_element &element, double rate, int count,
                                  double octaves) {
  const double responseRate = element.sample_rate;
  // The top of the plotted axis is the spectrum's half rate, but never below lowestHz, so the
  // log-spaced axis never runs downward.
  const double highest = std::max(rate / 2, lowestHz);
  const auto length = static_cast<size_t>(element.sample_count);
  // The transform is the larger of nextPowerOfTwo(length) and 65536, so a 1000-sample response
  // still gets 65536 points.
  RealFft fft(std::max(nextPowerOfTwo(length), smallestTransform));
  const auto bins = fft.forward(element.samples, length);
  std::vector<double> power(bins.size());
  for (size_t k = 0; k < bins.size(); ++k)
    power[k] = std::norm(bins[k]);
  // Smoothing acts on power before the per-point interpolation below.
  power = dsp::smoothPower(power, octaves);
  const double last = double(bins.size() - 1);
  std::vector<double> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double f = frequencyAt(i, count, highest);
    // Between two bins, the magnitude is interpolated; above the response's own half rate it
    // holds the last bin's.
    const double at = std::min(f / responseRate * double(fft.size()), last);
    const auto below = static_cast<size_t>(at);
    // Clamped so that the last bin pairs with itself.
    const auto above = std::min(below + 1, bins.size() - 1);
    const double t = at - double(below);
    // Magnitudes, not powers, are mixed linearly; the result is squared back into power.
    const double magnitude = (1 - t) * std::sqrt(power[below]) + t * std::sqrt(power[above]);
    out[static_cast<size_t>(i)] = magnitude * magnitude;
  }
  return out;
}

double frequencyAt(int i, int count, double highest) {
  // The spacing is logarithmic, from lowestHz at i = 0 to highest at i = count − 1. The middle of
  // three points is the geometric mean of the two ends. A single point sits at lowestHz, which
  // avoids dividing by zero.
  return count == 1 ? lowestHz : lowestHz * std::pow(highest / lowestHz, double(i) / (count - 1));
}

} // namespace brelsim::curves

extern "C" {

int brel_dsp_spectrum(brel_spectrum *spectrum, const brel_element *element) {
  return Engine::get().run(
      "brel_dsp_spectrum", nullptr, Family::Curves,
      [&] {
        json arguments = json::object();
        arguments["spectrum"] = brelsim::curves::spectrumJson(spectrum);
        if (element != nullptr)
          arguments["element"] = {{"count", element->sample_count},
                                  {"rate", element->sample_rate},
                                  {"position", element->position}};
        return arguments;
      },
      [&] {
        // The element is checked first, so a null element is reported even when the spectrum has
        // no points.
        if (element == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no spectrum record or no response");
        // A valid spectrum with zero points ends the call here, before the element's samples and
        // rate are checked.
        if (!brelsim::curves::checkSpectrum(spectrum))
          return;
        brelsim::curves::checkElement(element);
        brelsim::curves::writeLevels(*spectrum, *element, 0);
      });
}

} // extern "C"
