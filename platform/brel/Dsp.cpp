/*
 * Implements the shared signal helpers on a caller's RealFft and the fixed transform size.
 * transform and backToTime move between samples and bins. minimumPhase builds a spectrum from a
 * magnitude curve through the real cepstrum, and truncateFilter shortens an impulse response with
 * a fade. smoothPower, shelfDb, interpolate and the Butterworth and crossover pair give
 * per-frequency gains and responses.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelsim::dsp {

double binHz(size_t bin, double rate) {
  // Bins are rate / 32768 apart: at 48000 Hz, bin 1 is about 1.46 Hz and bin 16384 is 24000 Hz.
  return double(bin) * rate / double(transformSize);
}

Bins transform(RealFft &fft, const std::vector<float> &samples) {
  return fft.forward(samples.data(), samples.size());
}

std::vector<float> backToTime(RealFft &fft, const Bins &bins, size_t length) {
  auto samples = fft.inverse(bins);
  // Keeps at most `length` samples; a shorter inverse is not padded.
  samples.resize(std::min(length, samples.size()));
  return samples;
}

std::vector<float> truncateFilter(std::vector<float> samples, size_t length) {
  samples.resize(length, 0.0f);
  // The fade covers a tenth of the length, at least one sample: 8192 samples fade over the last
  // 819.
  const size_t fade = std::max<size_t>(length / 10, 1);
  for (size_t i = 0; i < fade; ++i) {
    const double t = double(i + 1) / double(fade);
    // A raised-cosine gain: sample length-fade keeps gain 1 (t = 1), and the last sample gets the
    // smallest, 0.5 - 0.5 cos(pi / fade).
    samples[length - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
  }
  return samples;
}

std::vector<double> smoothPower(const std::vector<double> &power, double octaves) {
  // A zero, negative or NaN width, or fewer than three bins, returns the input unchanged.
  if (!(octaves > 0) || power.size() < 3)
    return power;
  // Prefix sums turn each window's mean into one subtraction.
  std::vector<double> sums(power.size() + 1, 0.0);
  for (size_t k = 0; k < power.size(); ++k)
    sums[k + 1] = sums[k] + power[k];
  // The window reaches half the width on each side on a log axis: for 1 octave half is sqrt 2, and
  // bin 10 averages bins 7 to 15.
  const double half = std::pow(2.0, octaves / 2);
  std::vector<double> out(power.size());
  // Bin 0 is copied as it is, and windows start at bin 1, so it never enters another bin's mean.
  out[0] = power[0];
  const auto last = double(power.size() - 1);
  for (size_t k = 1; k < power.size(); ++k) {
    const auto from = static_cast<size_t>(std::clamp(std::floor(double(k) / half), 1.0, last));
    const auto to = static_cast<size_t>(std::clamp(std::ceil(double(k) * half), double(k), last));
    out[k] = (sums[to + 1] - sums[from]) / double(to + 1 - from);
  }
  return out;
}

Bins minimumPhase(RealFft &fft, const std::vector<double> &magnitude) {
  // The folded real cepstrum of the log magnitude gives the minimum-phase spectrum.
  const size_t n = fft.size();
  Bins logMagnitude(n / 2 + 1);
  for (size_t k = 0; k < logMagnitude.size(); ++k)
    logMagnitude[k] =
        static_cast<float>(std::log(std::max(magnitude[std::min(k, magnitude.size() - 1)], 1e-9)));
  auto cepstrum = fft.inverse(logMagnitude);
  // Positive quefrencies are doubled and negative ones zeroed, with bins 0 and n/2 left as they
  // are; this folding makes the result minimum-phase.
  for (size_t i = 1; i < n / 2; ++i) {
    cepstrum[i] *= 2;
    cepstrum[n - i] = 0;
  }
  auto folded = fft.forward(cepstrum.data(), n);
  for (auto &bin : folded)
    bin = std::exp(bin);
  return folded;
}

std::complex<float> delay(size_t bin, size_t size, double samples) {
  // Linear phase: bin 1 of 32768 delayed by 16384 samples turns by -pi, giving -1.
  const double phase = -2 * std::numbers::pi * double(bin) * samples / double(size);
  return {static_cast<float>(std::cos(phase)), static_cast<float>(std::sin(phase))};
}

double toDb(double power) {
  // 1e-20 is exactly -200 dB, so the floor joins the curve without a jump.
  return power > 1e-20 ? 10 * std::log10(power) : -200.0;
}

double shelfDb(double hz, double bassDb, double trebleDb) {
  constexpr double bassCorner = 200, trebleCorner = 2000;
  const double b = hz / bassCorner;
  const double t = hz / trebleCorner;
  // Each term is half its full value at its corner: at 200 Hz the bass term is bassDb/2, and at
  // 2000 Hz the treble term is trebleDb/2.
  return bassDb / (1 + b * b) + trebleDb * (t * t) / (1 + t * t);
}

std::vector<float> logFrequencies(int count, double low, double high) {
  std::vector<float> out(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    out[static_cast<size_t>(i)] = static_cast<float>(
        count == 1 ? low : low * std::pow(high / low, double(i) / double(count - 1)));
  return out;
}

double interpolate(const float *frequencies, const float *gains, int count, double hz) {
  if (count <= 0)
    return 0;
  if (count == 1 || hz <= frequencies[0])
    return gains[0];
  if (hz >= frequencies[count - 1])
    return gains[count - 1];
  const double at = std::log(std::max(hz, 1e-6));
  for (int i = 1; i < count; ++i) {
    if (hz <= frequencies[i]) {
      const double a = std::log(std::max<double>(frequencies[i - 1], 1e-6));
      const double b = std::log(std::max<double>(frequencies[i], 1e-6));
      // Linear in log frequency: between 100 Hz at 0 dB and 1000 Hz at 6 dB, 316 Hz gives 3 dB.
      // Two equal frequencies give t = 1, the upper gain.
      const double t = b > a ? (at - a) / (b - a) : 1.0;
      return gains[i - 1] + t * (gains[i] - gains[i - 1]);
    }
  }
  return gains[count - 1];
}

std::complex<double> butterworth(double x, int order, bool highPass) {
  if (order <= 0)
    return 1.0;
  const std::complex<double> s(0.0, x);
  std::complex<double> h = 1.0;
  for (int m = 0; m < order; ++m) {
    const std::complex<double> pole =
        std::polar(1.0, std::numbers::pi * double(2 * m + order + 1) / double(2 * order));
    // Each factor is 1 at s = 0, so the low-pass has unity gain at DC.
    h *= -pole / (s - pole);
  }
  if (highPass)
    h *= std::pow(s, order);
  return h;
}

std::complex<double> crossover(double hz, double corner, int order, bool highPass) {
  // Order 4 squares a second-order Butterworth, and orders below 2 use first order. At the corner
  // each factor has magnitude 1/sqrt 2, so the side is at 0.5, about -6 dB.
  const auto side = butterworth(hz / corner, std::max(order / 2, 1), highPass);
  return side * side;
}

} // namespace brelsim::dsp
