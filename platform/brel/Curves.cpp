// The curve family: smoothing, averaging, targets, crossovers and shelves on the caller's
// records. Every function writes only the caller's arrays and needs no started engine.
#include "Curves.h"
#include "Engine.h"

#include <cmath>
#include <numbers>

using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using nlohmann::json;
namespace curves = brelsim::curves;
namespace dsp = brelsim::dsp;

namespace brelsim::curves {

// Uses the record's own rate when it is set and the element's rate otherwise. The grid ends at
// half that rate but never below lowestHz, so a rate of 48000 gives points from 10 Hz to 24000 Hz.
void writeLevels(brel_spectrum &spectrum, const brel_element &element, double octaves) {
  const double rate = spectrum.sample_rate != 0 ? spectrum.sample_rate : element.sample_rate;
  const auto power = responsePower(element, rate, spectrum.count, octaves);
  for (int i = 0; i < spectrum.count; ++i) {
    spectrum.frequencies[i] =
        static_cast<float>(frequencyAt(i, spectrum.count, std::max(rate / 2, lowestHz)));
    // Converts the power at each point to dB, on the same grid index as its frequency.
    spectrum.levels[i] = static_cast<float>(dsp::toDb(power[static_cast<size_t>(i)]));
  }
}

} // namespace brelsim::curves

namespace {

// A smoothing value of n means a window of 1/n octave; 0, negative or not a number: none.
double octavesOf(float smoothing) {
  // For example, smoothing 6 gives a window of about 0.167 octave, and smoothing 3 gives one of
  // about 0.333 octave.
  return std::isfinite(smoothing) && smoothing > 0 ? 1.0 / smoothing : 0.0;
}

// Elements are stored row by row, one row per position and one column per channel: row 2, channel
// 1 of a 4-column system is element 9.
const brel_element &elementAt(const brel_system *system, int row, int channel) {
  return system->elements[row * system->num_columns + channel];
}

// Checks the element of every row in the chosen channel, so averaged can index any row afterwards
// without further checks.
void checkSystem(const brel_system *system, int channel) {
  if (system == nullptr || system->elements == nullptr || system->num_rows <= 0 ||
      system->num_columns <= 0)
    fail(BREL_INVALID_ARGUMENT, "no responses to average");
  if (channel < 0 || channel >= system->num_columns)
    fail(BREL_INVALID_ARGUMENT, "channel " + std::to_string(channel) + " is not in the responses");
  for (int r = 0; r < system->num_rows; ++r)
    curves::checkElement(&elementAt(system, r, channel));
}

// A count of 0 passes, and its arrays may then be null.
void checkBreakpoints(const brel_breakpoints *points) {
  if (points == nullptr)
    fail(BREL_INVALID_ARGUMENT, "no break points");
  if (points->count < 0)
    fail(BREL_INVALID_ARGUMENT, "a negative break-point count");
  if (points->count > 0 && (points->frequencies == nullptr || points->gains == nullptr))
    fail(BREL_INVALID_ARGUMENT, "the break points have no arrays");
}

// Orders 2, 4, 6 and so on pass, while 0, 3 and negative orders fail. The negated comparison also
// rejects a NaN frequency.
void checkCrossover(int order, float frequency) {
  if (order < 2 || order % 2 != 0)
    fail(BREL_INVALID_ARGUMENT, "a crossover needs an even order of 2 or more");
  if (!(frequency > 0))
    fail(BREL_INVALID_ARGUMENT, "a crossover needs a frequency above 0 Hz");
}

// The record's own grid: log-spaced to half its rate (0: the fallback rate).
void writeGrid(brel_spectrum &spectrum, double fallbackRate) {
  // Same grid as writeLevels, but the fallback rate comes from the caller instead of an element.
  const double rate = spectrum.sample_rate != 0 ? spectrum.sample_rate : fallbackRate;
  for (int i = 0; i < spectrum.count; ++i)
    spectrum.frequencies[i] = static_cast<float>(
        curves::frequencyAt(i, spectrum.count, std::max(rate / 2, curves::lowestHz)));
}

double gainOf(const brel_breakpoints &points, double hz) {
  return dsp::interpolate(points.frequencies, points.gains, points.count, hz);
}
double levelOf(const brel_spectrum &curve, double hz) {
  return dsp::interpolate(curve.frequencies, curve.levels, curve.count, hz);
}

// A rate of 0 or below falls back: rateOr(0, 48000) is 48000.
double rateOr(int rate, double fallback) {
  return rate > 0 ? rate : fallback;
}

// Rate for the grid when neither the record nor its source carries a rate.
constexpr double defaultRate = 48000;

// Shared body of the plain and the smoothed average; the plain one passes smoothing 0. The first
// lambda gives Engine::run the arguments as JSON, and the second does the work.
int averaged(const char *function, brel_spectrum *spectrum, const brel_system *system, int channel,
             float smoothing) {
  return Engine::get().run(
      function, nullptr, Family::Curves,
      [&] {
        return json{{"spectrum", curves::spectrumJson(spectrum)},
                    {"channel", channel},
                    {"smoothing", smoothing}};
      },
      [&] {
        // checkSpectrum fails on a record the engine cannot write and returns false on one without
        // points. False ends the call before the system is checked.
        if (!curves::checkSpectrum(spectrum))
          return;
        checkSystem(system, channel);
        // The rate comes from the spectrum when it has one, otherwise from the element of the
        // first position.
        const double rate =
            rateOr(spectrum->sample_rate, elementAt(system, 0, channel).sample_rate);
        // Power averaged over the positions.
        std::vector<double> sum(static_cast<size_t>(spectrum->count), 0.0);
        // Sums powers, not dB levels, then divides by the number of positions. A loud position
        // therefore weighs more than it would in a mean of dB values.
        for (int r = 0; r < system->num_rows; ++r) {
          const auto power = curves::responsePower(elementAt(system, r, channel), rate,
                                                   spectrum->count, octavesOf(smoothing));
          for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += power[i];
        }
        // The grid is written on the same rate the powers were computed for, so levels and
        // frequencies line up point for point.
        writeGrid(*spectrum, rate);
        for (int i = 0; i < spectrum->count; ++i)
          spectrum->levels[i] =
              static_cast<float>(dsp::toDb(sum[static_cast<size_t>(i)] / system->num_rows));
      });
}

} // namespace

extern "C" {

int brel_dsp_smooth_spect(brel_spectrum *spectrum, const brel_element *element, float smoothing) {
  return Engine::get().run(
      "brel_dsp_smooth_spect", nullptr, Family::Curves,
      [&] {
        return json{{"spectrum", curves::spectrumJson(spectrum)}, {"smoothing", smoothing}};
      },
      [&] {
        // An empty spectrum ends the call before the element is checked.
        if (!curves::checkSpectrum(spectrum))
          return;
        curves::checkElement(element);
        // Smoothing of 0 or below gives 0 octaves, an unsmoothed response.
        curves::writeLevels(*spectrum, *element, octavesOf(smoothing));
      });
}

int brel_dsp_averagespectrum(brel_spectrum *spectrum, const brel_system *system, int channel) {
  return averaged("brel_dsp_averagespectrum", spectrum, system, channel, 0);
}

int brel_dsp_smooth_average_spect(brel_spectrum *spectrum, const brel_system *system, int channel,
                                  float smoothing) {
  return averaged("brel_dsp_smooth_average_spect", spectrum, system, channel, smoothing);
}

// Samples the break-point curve on the target's log grid. The grid's rate comes from the break
// points, otherwise 48000.
int brel_dsp_interpolate(brel_spectrum *target, const brel_breakpoints *breakpoints) {
  return Engine::get().run(
      "brel_dsp_interpolate", nullptr, Family::Curves,
      [&] {
        return json{{"target", curves::spectrumJson(target)},
                    {"points", breakpoints ? breakpoints->count : -1}};
      },
      [&] {
        // The break points are checked first, so bad break points fail even when the target has no
        // points.
        checkBreakpoints(breakpoints);
        if (!curves::checkSpectrum(target))
          return;
        writeGrid(*target, rateOr(breakpoints->sample_rate, defaultRate));
        for (int i = 0; i < target->count; ++i)
          target->levels[i] = static_cast<float>(gainOf(*breakpoints, target->frequencies[i]));
      });
}

int brel_dsp_effective_target(brel_spectrum *target, const brel_breakpoints *breakpoints,
                              const brel_spectrum *measurement, float low_cutoff, float high_cutoff,
                              float transition_octaves) {
  return Engine::get().run(
      "brel_dsp_effective_target", nullptr, Family::Curves,
      [&] {
        return json{{"target", curves::spectrumJson(target)},
                    {"points", breakpoints ? breakpoints->count : -1},
                    {"measurement", curves::spectrumJson(measurement)},
                    {"low", low_cutoff},
                    {"high", high_cutoff},
                    {"transition", transition_octaves}};
      },
      [&] {
        checkBreakpoints(breakpoints);
        // Unlike the target, a measurement without points fails instead of ending the call
        // quietly.
        if (!curves::checkSpectrum(measurement) || measurement->count == 0)
          fail(BREL_INVALID_ARGUMENT, "no measurement to blend into");
        // low must be above 0 and high must not be below low; a NaN fails both comparisons.
        if (!(low_cutoff > 0) || !(high_cutoff >= low_cutoff))
          fail(BREL_INVALID_ARGUMENT, "the cut-offs do not make a range");
        if (!curves::checkSpectrum(target))
          return;
        writeGrid(*target, rateOr(measurement->sample_rate, defaultRate));
        // The target sits at the measurement's level inside the range.
        double offset = 0;
        int inside = 0;
        for (int i = 0; i < target->count; ++i) {
          const double f = target->frequencies[i];
          if (f >= low_cutoff && f <= high_cutoff) {
            offset += levelOf(*measurement, f) - gainOf(*breakpoints, f);
            ++inside;
          }
        }
        // Offset is the mean of the measurement minus the break-point curve over grid points
        // inside [low, high]. Three points inside with differences of 2, 4 and 6 dB give an offset
        // of 4 dB. With no point inside, the offset is 0.
        offset = inside > 0 ? offset / inside : 0;
        for (int i = 0; i < target->count; ++i) {
          const double f = target->frequencies[i];
          // Octaves beyond the nearer cut-off: with low_cutoff at 100 Hz, 50 Hz is 1 octave
          // outside. Inside the range the distance is 0.
          const double outside = f < low_cutoff    ? std::log2(low_cutoff / f)
                                 : f > high_cutoff ? std::log2(f / high_cutoff)
                                                   : 0.0;
          // Raised-cosine fade from the shifted target to the measurement. With a transition of 2
          // octaves, a point 1 octave out gets 0.5 + 0.5·cos(pi/2) = 0.5, an equal blend. A
          // transition of 0 or less switches straight to the measurement outside the range.
          double weight = 1;
          if (outside > 0)
            weight = outside >= transition_octaves
                         ? 0.0
                         : 0.5 + 0.5 * std::cos(std::numbers::pi * outside / transition_octaves);
          target->levels[i] = static_cast<float>(weight * (gainOf(*breakpoints, f) + offset) +
                                                 (1 - weight) * levelOf(*measurement, f));
        }
      });
}

int brel_dsp_combined_target(brel_spectrum *combined, const brel_spectrum *bass_target,
                             const brel_spectrum *target, int order, float crossover) {
  return Engine::get().run(
      "brel_dsp_combined_target", nullptr, Family::Curves,
      [&] {
        return json{{"combined", curves::spectrumJson(combined)},
                    {"bass", curves::spectrumJson(bass_target)},
                    {"target", curves::spectrumJson(target)},
                    {"order", order},
                    {"crossover", crossover}};
      },
      [&] {
        // Parameters and both source curves are checked before the output record. A source without
        // points fails, while a combined record without points only ends the call.
        checkCrossover(order, crossover);
        if (!curves::checkSpectrum(bass_target) || !curves::checkSpectrum(target))
          fail(BREL_INVALID_ARGUMENT, "the bass target or the target has no points");
        if (!curves::checkSpectrum(combined))
          return;
        writeGrid(*combined, rateOr(target->sample_rate, defaultRate));
        // The two targets through the two sides of the crossover, whose amplitudes add to one.
        for (int i = 0; i < combined->count; ++i) {
          // Each side's crossover magnitude weights its target's level, turned into an amplitude
          // with 10^(dB/20). The weighted amplitudes are added, then squared back into power for
          // toDb.
          const double f = combined->frequencies[i];
          const double low = std::abs(dsp::crossover(f, crossover, order, false));
          const double high = std::abs(dsp::crossover(f, crossover, order, true));
          const double sum = low * std::pow(10.0, levelOf(*bass_target, f) / 20) +
                             high * std::pow(10.0, levelOf(*target, f) / 20);
          combined->levels[i] = static_cast<float>(dsp::toDb(sum * sum));
        }
      });
}

int brel_dsp_crossover(brel_spectrum *high_pass, brel_spectrum *low_pass, int order,
                       float crossover) {
  return Engine::get().run(
      "brel_dsp_crossover", nullptr, Family::Curves,
      [&] {
        return json{{"highPass", curves::spectrumJson(high_pass)},
                    {"lowPass", curves::spectrumJson(low_pass)},
                    {"order", order},
                    {"crossover", crossover}};
      },
      [&] {
        checkCrossover(order, crossover);
        // Both records are checked before either is written. One without points is skipped while
        // the other is still written.
        const bool highPoints = curves::checkSpectrum(high_pass);
        const bool lowPoints = curves::checkSpectrum(low_pass);
        for (auto [spectrum, points, highSide] :
             {std::tuple{high_pass, highPoints, true}, std::tuple{low_pass, lowPoints, false}}) {
          if (!points)
            continue;
          writeGrid(*spectrum, defaultRate);
          // Each side uses its record's own rate for the grid, otherwise 48000. std::norm gives
          // the squared magnitude, the power of the crossover response at that point.
          for (int i = 0; i < spectrum->count; ++i)
            spectrum->levels[i] = static_cast<float>(dsp::toDb(
                std::norm(dsp::crossover(spectrum->frequencies[i], crossover, order, highSide))));
        }
      });
}

int brel_dsp_eq_get_target_curve(brel_breakpoints *breakpoints, float bass_shelf,
                                 float treble_shelf) {
  return Engine::get().run(
      "brel_dsp_eq_get_target_curve", nullptr, Family::Curves,
      [&] {
        return json{{"points", breakpoints ? breakpoints->count : -1},
                    {"rate", breakpoints ? breakpoints->sample_rate : -1},
                    {"bass", bass_shelf},
                    {"treble", treble_shelf}};
      },
      [&] {
        checkBreakpoints(breakpoints);
        // Overwrites the caller's frequencies with count log-spaced points from 10 Hz to 20 kHz;
        // sample_rate does not affect them.
        const auto frequencies = dsp::logFrequencies(breakpoints->count, curves::lowestHz, 20000);
        // With a count of 0 the loop does nothing, so the null arrays that checkBreakpoints allows
        // are never touched.
        for (int i = 0; i < breakpoints->count; ++i) {
          const float f = frequencies[static_cast<size_t>(i)];
          breakpoints->frequencies[i] = f;
          breakpoints->gains[i] = static_cast<float>(dsp::shelfDb(f, bass_shelf, treble_shelf));
        }
      });
}

int brel_dsp_eq_apply_to_spectrum(brel_spectrum *spectrum, float bass_shelf, float treble_shelf) {
  return Engine::get().run(
      "brel_dsp_eq_apply_to_spectrum", nullptr, Family::Curves,
      [&] {
        return json{{"spectrum", curves::spectrumJson(spectrum)},
                    {"bass", bass_shelf},
                    {"treble", treble_shelf}};
      },
      [&] {
        if (!curves::checkSpectrum(spectrum))
          return;
        // Adds the shelf gain in dB to the existing levels at the existing frequencies. The grid
        // is not rewritten, so this call works on a record filled by any of the writers above.
        for (int i = 0; i < spectrum->count; ++i)
          spectrum->levels[i] +=
              static_cast<float>(dsp::shelfDb(spectrum->frequencies[i], bass_shelf, treble_shelf));
      });
}

} // extern "C"
