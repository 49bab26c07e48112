// The magnitude response of one impulse response, for plots.
#include "Engine.h"
#include "Fft.h"

#include <cmath>

using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using nlohmann::json;

namespace {

constexpr double lowestHz = 10;
constexpr int32_t longestResponse = 1 << 22;
// Zero-padding a short response gives enough bins for the lowest octaves.
constexpr size_t smallestTransform = 1 << 16;

} // namespace

extern "C" {

int brel_dsp_spectrum(brel_spectrum *spectrum, const brel_element *element) {
  return Engine::get().run(
      "brel_dsp_spectrum", nullptr, Family::Curves,
      [&] {
        json arguments = json::object();
        if (spectrum != nullptr)
          arguments["spectrum"] = {{"count", spectrum->count}, {"rate", spectrum->sample_rate}};
        if (element != nullptr)
          arguments["element"] = {{"count", element->sample_count},
                                  {"rate", element->sample_rate},
                                  {"position", element->position}};
        return arguments;
      },
      [&] {
        if (spectrum == nullptr || element == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no spectrum record or no response");
        if (spectrum->count < 0)
          fail(BREL_INVALID_ARGUMENT, "a negative point count");
        if (spectrum->count == 0)
          return;
        if (spectrum->frequencies == nullptr || spectrum->levels == nullptr)
          fail(BREL_INVALID_ARGUMENT, "the spectrum record has no arrays");
        if (element->samples == nullptr || element->sample_count <= 0 ||
            element->sample_count > longestResponse || element->sample_rate <= 0)
          fail(BREL_INVALID_ARGUMENT, "the response has no samples or no sample rate");
        if (spectrum->sample_rate < 0)
          fail(BREL_INVALID_ARGUMENT, "a negative sample rate");
        const double responseRate = element->sample_rate;
        const double rate = spectrum->sample_rate != 0 ? spectrum->sample_rate : responseRate;
        const double highest = std::max(rate / 2, lowestHz);

        const auto length = static_cast<size_t>(element->sample_count);
        brelsim::RealFft fft(std::max(brelsim::nextPowerOfTwo(length), smallestTransform));
        const auto bins = fft.forward(element->samples, length);
        const double last = double(bins.size() - 1);
        const int count = spectrum->count;
        for (int i = 0; i < count; ++i) {
          const double f = count == 1
                               ? lowestHz
                               : lowestHz * std::pow(highest / lowestHz, double(i) / (count - 1));
          // Between two bins, the magnitude is interpolated; above the response's own half
          // rate it holds the last bin's.
          const double at = std::min(f / responseRate * double(fft.size()), last);
          const auto below = static_cast<size_t>(at);
          const auto above = std::min(below + 1, bins.size() - 1);
          const double t = at - double(below);
          const double magnitude = (1 - t) * std::abs(bins[below]) + t * std::abs(bins[above]);
          spectrum->frequencies[i] = static_cast<float>(f);
          spectrum->levels[i] = static_cast<float>(20 * std::log10(std::max(magnitude, 1e-10)));
        }
      });
}

} // extern "C"
