// The curve functions: shelves, crossovers, break points, targets, smoothing and averaging,
// all without a started engine.
#include "BrelTestSupport.h"

#include <cmath>
#include <vector>

using namespace brel_testing;

namespace {

// A spectrum record with its own arrays.
struct Curve {
  // The record points into the two vectors, so resizing them would leave it pointing at freed
  // storage, and a copied Curve's record would still point at the source's arrays.
  explicit Curve(int count, int rate = 48000) : frequencies(size_t(count)), levels(size_t(count)) {
    record = {count, rate, frequencies.data(), levels.data()};
  }
  std::vector<float> frequencies, levels;
  brel_spectrum record;
  // The level at hz, interpolated on a log-frequency axis.
  double at(double hz) const {
    // Frequencies must ascend; the scan stops at the first point at or above hz and interpolates
    // from its left neighbour.
    for (size_t i = 1; i < frequencies.size(); ++i)
      if (frequencies[i] >= hz) {
        // t is hz's fraction of the interval on a log axis: between 100 Hz and 1000 Hz, hz = 316.2
        // gives t = 0.5.
        const double t =
            std::log(hz / frequencies[i - 1]) / std::log(frequencies[i] / frequencies[i - 1]);
        return levels[i - 1] + t * (levels[i] - levels[i - 1]);
      }
    // Above the last frequency the last level is held.
    return levels.back();
  }
};

// Break points owning their arrays, with the record's rate fixed at 48000.
struct Points {
  Points(std::vector<float> f, std::vector<float> g)
      : frequencies(std::move(f)), gains(std::move(g)) {
    record = {int32_t(frequencies.size()), 48000, frequencies.data(), gains.data()};
  }
  std::vector<float> frequencies, gains;
  brel_breakpoints record;
};

TEST(Curves, ShelfTargetIsFlatWithoutShelvesAndFollowsThemOtherwise) {
  // Gains start at 99, so reading 0 afterwards shows the call wrote every one; the frequencies
  // start at zero and must come back ascending from 10 Hz to 20 kHz.
  std::vector<float> f(32), g(32, 99.0f);
  brel_breakpoints points{32, 48000, f.data(), g.data()};
  ASSERT_EQ(brel_dsp_eq_get_target_curve(&points, 0, 0), BREL_SUCCESS) << lastError();
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(g[size_t(i)], 0.0f) << i;
    if (i > 0) {
      EXPECT_GT(f[size_t(i)], f[size_t(i - 1)]);
    }
  }
  EXPECT_NEAR(f.front(), 10.0f, 1e-3);
  EXPECT_NEAR(f.back(), 20000.0f, 1.0f);

  // With shelves of 6 and -3, the low end sits near 6 dB and the high end near -3 dB.
  ASSERT_EQ(brel_dsp_eq_get_target_curve(&points, 6, -3), BREL_SUCCESS);
  EXPECT_NEAR(g.front(), 6.0f, 0.1f);
  EXPECT_NEAR(g.back(), -3.0f, 0.1f);

  // The same shelves added to a curve.
  Curve c(256);
  for (int i = 0; i < 256; ++i)
    c.frequencies[size_t(i)] = float(10 * std::pow(2000.0, i / 255.0));
  ASSERT_EQ(brel_dsp_eq_apply_to_spectrum(&c.record, 6, -3), BREL_SUCCESS);
  EXPECT_NEAR(c.levels.front(), 6.0f, 0.1f);
  EXPECT_NEAR(c.levels.back(), -3.0f, 0.1f);
  EXPECT_NEAR(c.at(f[10]), g[10], 0.05);
  // A record without arrays is rejected.
  brel_breakpoints none{32, 0, nullptr, nullptr};
  EXPECT_EQ(brel_dsp_eq_get_target_curve(&none, 0, 0), BREL_INVALID_ARGUMENT);
}

TEST(Curves, CrossoverSidesMeetAtMinusSixAndAddUpFlat) {
  for (int order : {2, 4, 8}) {
    Curve high(2048), low(2048);
    ASSERT_EQ(brel_dsp_crossover(&high.record, &low.record, order, 80), BREL_SUCCESS)
        << lastError();
    // -6.02 dB is 20 log10(0.5), so each side passes half the amplitude at 80 Hz.
    EXPECT_NEAR(high.at(80), -6.02, 0.02) << order;
    EXPECT_NEAR(low.at(80), -6.02, 0.02) << order;
    // 10^(dB/20) turns each level back into an amplitude; at every frequency the two sides'
    // amplitudes must sum to 1.
    for (size_t i = 0; i < 2048; ++i)
      EXPECT_NEAR(std::pow(10.0, high.levels[i] / 20) + std::pow(10.0, low.levels[i] / 20), 1.0,
                  1e-4)
          << high.frequencies[i];
    EXPECT_LT(high.at(20), -20);
    EXPECT_LT(low.at(1000), -20);
  }
  Curve high(16), low(16);
  // Order 3, a zero crossover frequency and a null side are each rejected.
  EXPECT_EQ(brel_dsp_crossover(&high.record, &low.record, 3, 80), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_dsp_crossover(&high.record, &low.record, 4, 0), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_dsp_crossover(nullptr, &low.record, 4, 80), BREL_INVALID_ARGUMENT);
}

TEST(Curves, BreakPointsInterpolateOnALogAxis) {
  Points points({100, 1000}, {0, 10});
  Curve c(1024);
  // The curve's frequencies come back from 10 Hz to 24 kHz, half the 48000 rate.
  ASSERT_EQ(brel_dsp_interpolate(&c.record, &points.record), BREL_SUCCESS);
  EXPECT_NEAR(c.frequencies.front(), 10.0f, 1e-3);
  EXPECT_NEAR(c.frequencies.back(), 24000.0f, 1.0f);
  // 316.2 Hz is the geometric mean of 100 and 1000, halfway on a log axis, so it gets half of 10
  // dB; outside the points the end gains are held.
  EXPECT_NEAR(c.at(std::sqrt(100.0 * 1000.0)), 5.0, 0.05);
  EXPECT_NEAR(c.at(20), 0.0, 1e-6);
  EXPECT_NEAR(c.at(5000), 10.0, 1e-6);
}

TEST(Curves, EffectiveTargetSitsOnTheMeasurementAndBlendsIntoItOutsideTheRange) {
  // A measurement rising 6 dB per octave from 60 dB at 100 Hz.
  Curve measured(2048);
  for (size_t i = 0; i < 2048; ++i) {
    measured.frequencies[i] = float(10 * std::pow(2400.0, i / 2047.0));
    // The levels rise 6 dB per octave: 100 Hz gives 60, 200 Hz gives 66.
    measured.levels[i] = float(60 + 6 * std::log2(measured.frequencies[i] / 100.0));
  }
  Points flat({20, 20000}, {0, 0});
  Curve target(2048);
  ASSERT_EQ(
      brel_dsp_effective_target(&target.record, &flat.record, &measured.record, 100, 1000, 0.25),
      BREL_SUCCESS)
      << lastError();
  // Inside: flat, at the measurement's mean level there.
  EXPECT_NEAR(target.at(200), target.at(800), 1e-3);
  // The ramp is straight on a log axis, so its mean over 100 to 1000 Hz is its midpoint: 60 + 6 *
  // 3.32 / 2, about 69.97 dB.
  EXPECT_NEAR(target.at(300), 60 + 6 * std::log2(1000.0 / 100) / 2, 0.5);
  // Beyond the transition: the measurement itself.
  EXPECT_NEAR(target.at(40), measured.at(40), 0.05);
  EXPECT_NEAR(target.at(5000), measured.at(5000), 0.05);
  EXPECT_EQ(brel_dsp_effective_target(&target.record, &flat.record, nullptr, 100, 1000, 0.25),
            BREL_INVALID_ARGUMENT);
}

TEST(Curves, CombinedTargetTakesTheBassTargetBelowTheCrossover) {
  Curve bass(512), treble(512), combined(512);
  for (size_t i = 0; i < 512; ++i) {
    bass.frequencies[i] = treble.frequencies[i] = float(10 * std::pow(2400.0, i / 511.0));
    bass.levels[i] = 10;
    treble.levels[i] = 0;
  }
  ASSERT_EQ(brel_dsp_combined_target(&combined.record, &bass.record, &treble.record, 4, 100),
            BREL_SUCCESS);
  // 15 Hz lies well below the 100 Hz crossover and takes the bass target's 10 dB; 2000 Hz takes
  // the treble target's 0.
  EXPECT_NEAR(combined.at(15), 10.0, 0.1);
  EXPECT_NEAR(combined.at(2000), 0.0, 0.1);
  EXPECT_GT(combined.at(100), 0.0);
  EXPECT_LT(combined.at(100), 10.0);
}

TEST(Curves, AveragingAndSmoothingOfResponses) {
  // Two positions: a full and a half impulse average to 10 log10((1 + 1/4) / 2) everywhere.
  std::vector<float> full(4096, 0.0f), half(4096, 0.0f);
  // Powers are 1 and 0.25, with a mean of 0.625, which is about -2.04 dB.
  full[0] = 1.0f;
  half[0] = 0.5f;
  const brel_element elements[] = {{4096, 48000, full.data(), 0, 0, 0, 0},
                                   {4096, 48000, half.data(), 0, 0, 0, 1}};
  const brel_system system{2, 1, elements};
  Curve average(300, 0);
  ASSERT_EQ(brel_dsp_averagespectrum(&average.record, &system, 0), BREL_SUCCESS) << lastError();
  for (float level : average.levels)
    EXPECT_NEAR(level, 10 * std::log10(0.625), 1e-3);
  EXPECT_EQ(brel_dsp_averagespectrum(&average.record, &system, 1), BREL_INVALID_ARGUMENT);

  // A response with an echo 1 ms late has a comb of 1 kHz teeth; smoothing over a third of
  // an octave fills it where that window is wider than a tooth.
  std::vector<float> echo(4096, 0.0f);
  echo[0] = 1.0f;
  // Sample 48 at 48000 Hz is 1 ms late; with amplitude 0.9 the comb runs from 1.9 to 0.1, about
  // 25.6 dB apart.
  echo[48] = 0.9f;
  const brel_element comb{4096, 48000, echo.data(), 0, 0, 0, 0};
  Curve raw(400), smooth(400);
  ASSERT_EQ(brel_dsp_spectrum(&raw.record, &comb), BREL_SUCCESS);
  ASSERT_EQ(brel_dsp_smooth_spect(&smooth.record, &comb, 3), BREL_SUCCESS);
  // Only levels above 8 kHz count; there a third of an octave spans about 1.85 kHz, wider than a 1
  // kHz tooth.
  const auto spread = [](const Curve &c) {
    float low = 1e9f, high = -1e9f;
    for (size_t i = 0; i < c.levels.size(); ++i)
      if (c.frequencies[i] > 8000) {
        low = std::min(low, c.levels[i]);
        high = std::max(high, c.levels[i]);
      }
    return high - low;
  };
  EXPECT_GT(spread(raw), 15.0f);
  EXPECT_LT(spread(smooth), 3.0f);
  // Smoothing 0 is the plain spectrum.
  Curve plain(400);
  ASSERT_EQ(brel_dsp_smooth_spect(&plain.record, &comb, 0), BREL_SUCCESS);
  // Exact equality: smoothing 0 must give bit-identical levels.
  EXPECT_EQ(plain.levels, raw.levels);
  const brel_system one{1, 1, &comb};
  Curve averagedSmooth(400);
  // Averaging a single element and then smoothing must match smoothing that element alone.
  ASSERT_EQ(brel_dsp_smooth_average_spect(&averagedSmooth.record, &one, 0, 3), BREL_SUCCESS);
  for (size_t i = 0; i < 400; ++i)
    EXPECT_NEAR(averagedSmooth.levels[i], smooth.levels[i], 1e-3);
}

} // namespace
