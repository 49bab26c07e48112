/*
 * Simulates measuring a room. Each speaker's impulse response at a listening position is built
 * from a direct path, jittered reflections, decaying modes and the speaker's roll-off. A cached
 * logarithmic sweep is played through that response, and a recording is later deconvolved back
 * into a response with an SNR estimate. Every random draw comes from an engine seeded by the room
 * seed, a purpose tag and the coordinates, so repeat calls give the same numbers. playSweep and
 * recoverResponse share sweepAt's spectrum and FFT size, so a segment made by one matches what the
 * other expects.
 */
#include "Room.h"

#include "Fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>

namespace brelsim {

namespace {

constexpr double speedOfSound = 343.0; // m/s
constexpr double sweepStartHz = 10.0;

uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Order of parts matters: each step mixes the running hash with the next part, so {a, b} and {b,
// a} give different seeds.
uint64_t seedOf(std::initializer_list<uint64_t> parts) {
  uint64_t h = 0x7a3d;
  for (uint64_t part : parts)
    h = mix(h ^ part);
  return h;
}

// Uniform numbers made from the generator's raw output: the same on every library.
struct Random {
  explicit Random(uint64_t seed) : engine(seed) {}
  double between(double low, double high) {
    // Keeps the top 53 bits of the output and scales them by 2^-53, a fraction in [0, 1) spread
    // over [low, high).
    return low + (high - low) * static_cast<double>(engine() >> 11) * 0x1.0p-53;
  }
  std::mt19937_64 engine;
};

// The purpose tag keeps the draws for distances, reflections, modes and noise apart even when
// room, position and speaker agree.
enum Purpose : uint64_t { Distance = 1, Reflections, Modes, Noise };

// Half a second of sweep passed to nextPowerOfTwo; rates below 2000 count as 2000, so 48000 gives
// 24000 before rounding.
int sweepLength(int rate) {
  return static_cast<int>(nextPowerOfTwo(static_cast<size_t>(std::max(rate, 2000) / 2)));
}

// Stops at 45% of the rate, under Nyquist, but never below four times the start; 48000 gives 21600
// Hz.
double sweepEndHz(int rate) {
  return std::max(0.45 * rate, 4 * sweepStartHz);
}

// The test signal and its transform at one rate, made once.
struct Sweep {
  std::vector<float> samples;
  size_t fftSize = 0;
  std::vector<std::complex<float>> bins;
  float maxPower = 0;
};

// One sweep per rate, made under the lock. The map owns every sweep and this code only adds to it,
// so returned references stay valid.
const Sweep &sweepAt(int rate) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<const Sweep>> made;
  std::lock_guard lock(mutex);
  auto &entry = made[rate];
  if (entry)
    return *entry;
  auto sweep = std::make_unique<Sweep>();
  // A logarithmic sweep with short fades at both ends, scaled to unit RMS.
  const int length = sweepLength(rate);
  const double seconds = double(length) / rate;
  const double ratio = std::log(sweepEndHz(rate) / sweepStartHz);
  const int fadeIn = rate / 100, fadeOut = rate / 200;
  std::vector<double> s(static_cast<size_t>(length));
  double power = 0;
  for (int n = 0; n < length; ++n) {
    const double t = double(n) / rate;
    // Phase of an exponential sweep: the frequency sweepStartHz·exp(t/seconds·ratio) rises from
    // the start to sweepEndHz at t = seconds. The fades last 10 ms in and 5 ms out.
    double v = std::sin(2 * std::numbers::pi * sweepStartHz * seconds / ratio *
                        (std::exp(t / seconds * ratio) - 1));
    if (n < fadeIn)
      v *= 0.5 - 0.5 * std::cos(std::numbers::pi * n / fadeIn);
    if (length - 1 - n < fadeOut)
      v *= 0.5 - 0.5 * std::cos(std::numbers::pi * (length - 1 - n) / fadeOut);
    s[static_cast<size_t>(n)] = v;
    power += v * v;
  }
  const double scale = 1 / std::sqrt(power / length);
  for (double v : s)
    sweep->samples.push_back(static_cast<float>(v * scale));
  // The FFT covers a whole segment, which is longer than sweep plus response, so their product in
  // the transform holds the full convolution.
  sweep->fftSize = nextPowerOfTwo(static_cast<size_t>(segmentLength(rate)));
  RealFft fft(sweep->fftSize);
  sweep->bins = fft.forward(sweep->samples.data(), sweep->samples.size());
  for (const auto &bin : sweep->bins)
    sweep->maxPower = std::max(sweep->maxPower, std::norm(bin));
  entry = std::move(sweep);
  return *entry;
}

struct Biquad {
  double b0, b1, b2, a1, a2;
  static Biquad make(bool highPass, double frequency, int rate) {
    const double w = 2 * std::numbers::pi * frequency / rate;
    const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    const double edge = highPass ? (1 + c) / 2 : (1 - c) / 2;
    return {edge / a0, (highPass ? -2 : 2) * edge / a0, edge / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  void apply(std::vector<double> &x) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double &v : x) {
      const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
};

// How far down and up each kind of speaker reaches: second-order sections, high-pass corners
// first, then low-pass ones (Hz).
struct RollOff {
  std::vector<double> highPass;
  std::vector<double> lowPass;
};

// Each corner is one second-order section, so a repeated corner, such as the subwoofer's 120, 120,
// doubles the slope.
RollOff rollOffOf(int type) {
  switch (type) {
  case 2: // mid
    return {{250}, {4000}};
  case 3: // woofer
    return {{25}, {2500}};
  case 4: // subwoofer
    return {{20}, {120, 120}};
  case 5: // tweeter
    return {{2000, 2000}, {}};
  case 6: // small
    return {{100, 100}, {}};
  default: // full range, height and anything else
    return {{35}, {}};
  }
}

// Listed metres, indexed by position then speaker, win. Otherwise a draw in [1.8, 4.2) m is made,
// seeded without the rate, so a pair keeps its distance at every rate.
double distanceOf(const Description &device, int position, int speaker) {
  const auto &listed = device.room.distances;
  if (position >= 0 && static_cast<size_t>(position) < listed.size() && speaker >= 0 &&
      static_cast<size_t>(speaker) < listed[static_cast<size_t>(position)].size())
    return listed[static_cast<size_t>(position)][static_cast<size_t>(speaker)];
  Random random(seedOf({device.room.seed, Distance, static_cast<uint64_t>(position),
                        static_cast<uint64_t>(speaker)}));
  return random.between(1.8, 4.2);
}

} // namespace

int segmentLength(int rate) {
  return sweepLength(rate) + responseLength + std::max(rate, 2000) / 50;
}

// Leaves out the speaker, so a recording's noise depends only on room seed, position and rate.
uint64_t noiseSeed(const Description &device, int position, int rate) {
  return seedOf(
      {device.room.seed, Noise, static_cast<uint64_t>(position), static_cast<uint64_t>(rate)});
}

std::vector<float> roomResponse(const Description &device, int position, int speaker, int rate) {
  std::vector<double> h(static_cast<size_t>(responseLength), 0.0);
  const auto add = [&](long n, double value) {
    if (n >= 0 && n < responseLength)
      h[static_cast<size_t>(n)] += value;
  };
  const double distance = distanceOf(device, position, speaker);
  const double direct = 1 / distance; // against the level at 1 m
  // Samples until the direct sound; 3 m at 48000 gives 3 / 343 × 48000 ≈ 419.8, rounded to 420.
  const long arrival = std::lround(distance / speedOfSound * rate);
  add(arrival, direct);

  const uint64_t where[] = {device.room.seed, static_cast<uint64_t>(position),
                            static_cast<uint64_t>(speaker), static_cast<uint64_t>(rate)};
  Random reflections(seedOf({where[0], Reflections, where[1], where[2], where[3]}));
  for (const Reflection &r : device.room.reflections) {
    // Delay scaled by 0.8–1.25 and level moved ±2 dB. Unjittered, 3.1 ms at 48000 lands 149
    // samples after arrival at 0.5 of direct for −6 dB.
    const double delay = r.delayMs * reflections.between(0.8, 1.25) / 1000;
    const double level = r.level + reflections.between(-2, 2);
    add(arrival + std::lround(delay * rate), direct * std::pow(10, level / 20));
  }

  // Each mode rings as a decaying resonance whose peak stands `level` dB above the direct
  // sound where the speaker and the position couple to it fully.
  Random modes(seedOf({where[0], Modes, where[1], where[2], where[3]}));
  for (const RoomMode &mode : device.room.modes) {
    // All three draws come before the frequency check, so skipping a mode at a low rate does not
    // shift the draws of later modes.
    const double coupling = modes.between(0.25, 1) * (modes.between(0, 1) < 0.5 ? -1 : 1);
    const double phase = modes.between(0, 2 * std::numbers::pi);
    if (mode.frequency >= 0.45 * rate)
      continue;
    // The envelope falls 1000×, 60 dB, over decay seconds; 0.6 s gives sigma ≈ 11.5 per second.
    const double sigma = std::log(1000.0) / mode.decay;
    // A decaying sine's spectral peak is about amplitude·rate/(2·sigma), so this factor puts the
    // peak at direct raised by level dB, times the coupling.
    const double amplitude = direct * std::pow(10, mode.level / 20) * coupling * 2 * sigma / rate;
    for (long n = std::max(arrival, 0L); n < responseLength; ++n) {
      const double t = double(n - arrival) / rate;
      h[static_cast<size_t>(n)] += amplitude * std::exp(-sigma * t) *
                                   std::sin(2 * std::numbers::pi * mode.frequency * t + phase);
    }
  }

  const int type = speaker >= 0 && static_cast<size_t>(speaker) < device.speakers.size()
                       ? device.speakers[static_cast<size_t>(speaker)].type
                       : 1;
  const RollOff rollOff = rollOffOf(type);
  // High-pass corners above 45% of the rate are pulled down to it, while low-pass corners there
  // are skipped.
  for (double corner : rollOff.highPass)
    Biquad::make(true, std::min(corner, 0.45 * rate), rate).apply(h);
  for (double corner : rollOff.lowPass)
    if (corner < 0.45 * rate)
      Biquad::make(false, corner, rate).apply(h);

  // The response ends without a step.
  const int fade = responseLength / 8;
  // Raised-cosine taper over the last 2048 samples; the final sample is multiplied by 0.
  for (int i = 0; i < fade; ++i)
    h[static_cast<size_t>(responseLength - 1 - i)] *=
        0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);
  return {h.begin(), h.end()};
}

// Multiplying spectra convolves sweep and response. Results are added, so several sources can
// share one segment of segmentLength(rate) samples.
void playSweep(const std::vector<float> &response, double level, int rate, float *segment) {
  const Sweep &sweep = sweepAt(rate);
  RealFft fft(sweep.fftSize);
  auto bins = fft.forward(response.data(), response.size());
  for (size_t k = 0; k < bins.size(); ++k)
    bins[k] *= sweep.bins[k];
  const auto played = fft.inverse(bins);
  const size_t count = std::min(played.size(), static_cast<size_t>(segmentLength(rate)));
  for (size_t n = 0; n < count; ++n)
    segment[n] += static_cast<float>(level * played[n]);
}

RecoveredResponse recoverResponse(const float *segment, int rate) {
  const Sweep &sweep = sweepAt(rate);
  RealFft fft(sweep.fftSize);
  auto bins = fft.forward(segment, static_cast<size_t>(segmentLength(rate)));
  // Dividing by the sweep, held back where the sweep carries next to nothing.
  const float floor = 1e-4f * sweep.maxPower;
  for (size_t k = 0; k < bins.size(); ++k)
    bins[k] = bins[k] * std::conj(sweep.bins[k]) / (std::norm(sweep.bins[k]) + floor);
  const auto whole = fft.inverse(bins);
  RecoveredResponse out;
  out.samples.assign(whole.begin(), whole.begin() + responseLength);
  out.peak = peakOf(out.samples);
  // Far from both ends of the circular result, only the recording's noise remains.
  const size_t from = whole.size() / 2, to = whole.size() * 7 / 8;
  double noise = 0;
  for (size_t n = from; n < to; ++n)
    noise += double(whole[n]) * whole[n];
  noise = std::sqrt(noise / double(to - from));
  const double top = std::fabs(out.samples[static_cast<size_t>(out.peak)]);
  // Both sides are floored at 1e-12 so silence gives a finite figure; a peak of 0.5 over noise of
  // 0.0005 is 60 dB.
  out.snr = static_cast<float>(20 * std::log10(std::max(top, 1e-12) / std::max(noise, 1e-12)));
  return out;
}

// Index of the largest magnitude; ties keep the earliest, and an empty list gives 0.
int peakOf(const std::vector<float> &samples) {
  int peak = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    if (std::fabs(samples[i]) > std::fabs(samples[static_cast<size_t>(peak)]))
      peak = static_cast<int>(i);
  return peak;
}

} // namespace brelsim
