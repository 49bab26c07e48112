// Target curves of a design: default targets, shelves, crossovers and
// correction limits from the engine's details, plotted and combined targets,
// shelf targets and crossover curves.

#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "DesignRecords.h"
#include "core/libraries/LibraryCalls.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/AveragedMeasurement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace brel {

namespace {

// Half of a quarter-octave transition: 2^(1/8), computed as the engine does.
const float halfTransition = std::sqrt(std::pow(2.0F, 0.25F));

constexpr int CROSSOVER_ORDER = 4;
constexpr int32_t targetPoints = 2048;
constexpr int32_t simpleTargetRate = 48000;
constexpr int32_t shelfTargetPoints = 32;
constexpr float lowestCrossover = 20.0F;
constexpr float defaultFsisoMax = 150.0F;
constexpr float emptyGroupCurtain = 100.0F;
constexpr float lowestCutoff = 10.0F;

// A standard design's details; false when the engine refuses them.
bool readKestro(brel_filter_design *design, brel_standard_details &details) {
  // Zeroed first so that any pointer the engine leaves unset reads as null, which the checks in
  // the callers test before indexing.
  std::memset(&details, 0, sizeof details);
  return BREL_DESIGN_CALL(brel_design_details(design, &details)) == BrelResult::Success;
}

// Same as readKestro, for a multi-speaker design's details.
bool readVeltra(brel_filter_design *design, brel_multi_speaker_details &details) {
  std::memset(&details, 0, sizeof details);
  return BREL_DESIGN_CALL(brel_design_details(design, &details)) == BrelResult::Success;
}

// Standard arrays are per speaker: as many as the measured system has columns.
bool isSpeaker(const brel_standard_details &details, int speaker) {
  // A null measured system counts as no speakers, so every index is refused.
  return details.measured != nullptr && speaker >= 0 && speaker < details.measured->num_columns;
}

// Per-input arrays are indexed by the device's input number.
bool isInput(int input) {
  // Bounds only by the device, not by any design.
  return input >= 0 && input < Device::instance()->numInputs();
}

// They hold the design's inputs only: a design measured with fewer speakers than the device
// has can have fewer inputs than the device.
bool isDesignInput(const brel_multi_speaker_details &details, int input) {
  // Both bounds must hold: for example, with a device of 8 inputs and a design of 6, input 7
  // passes isInput but fails here.
  return isInput(input) && input < details.input_count;
}

// Widens the support range by 2^(1/8) on each side, for example 40–16000 Hz to about 36.68–17448
// Hz. Points are copied only when the entry has a positive count and both arrays are set;
// otherwise the target keeps only its limits.
BreakPoints targetFrom(float lower, float upper, const brel_target_entry *entry) {
  BreakPoints target;
  target.lowLimitHz = lower / halfTransition;
  target.highLimitHz = halfTransition * upper;
  if (entry != nullptr && entry->count > 0 && entry->frequencies != nullptr &&
      entry->gains != nullptr) {
    // Copied so the returned target owns its lists and does not point into the engine's details.
    target.frequencies.assign(entry->frequencies, entry->frequencies + entry->count);
    target.gains.assign(entry->gains, entry->gains + entry->count);
  }
  return target;
}

// Wraps the spectrum's count, frequencies and levels as plot data.
PlotData curveOf(const brel_spectrum &spectrum) {
  return PlotData(spectrum.count, spectrum.frequencies, spectrum.levels);
}

// The engine's view of a target: its own copies of the lists, gains as many
// as frequencies, so the engine never reads past them.
struct EngineBreakPoints {
  // The record points into this object's own vectors, so it is valid only while this object lives
  // and is not copied or moved.
  EngineBreakPoints(const BreakPoints &target, int32_t sampleRate)
      : frequencies(target.frequencies), gains(target.gains) {
    // Pads missing gains with 0 or drops extra gains, so both lists have the frequency list's
    // length.
    gains.resize(frequencies.size(), 0.0F);
    record.count = static_cast<int32_t>(frequencies.size());
    record.sample_rate = sampleRate;
    record.frequencies = frequencies.data();
    record.gains = gains.data();
  }
  std::vector<float> frequencies;
  std::vector<float> gains;
  brel_breakpoints record{};
};

// Whole hertz, truncated toward zero, whatever the value.
double wholeHz(float hz) {
  if (std::isnan(hz))
    return 0.0;
  return std::trunc(std::clamp(double(hz), double(std::numeric_limits<int32_t>::min()),
                               double(std::numeric_limits<int32_t>::max())));
}

// Chooses which half of the union details the engine fills.
int unionTechnology(Technology::Type technology) {
  return technology == Technology::Veltra ? BREL_DESIGN_MULTI_SPEAKER : BREL_DESIGN_STANDARD;
}

} // namespace

// ---- Breakpoints inside the limits --------------------------------------------------------------

std::pair<int, int> BreakPoints::indexRangeInsideLimits() const {
  // Gives the first index above the low limit and the last index below the high limit, with {0,
  // -1} for no points. Example: points at 20, 50, 100 and 20000 Hz with limits 30 and 10000 give
  // {1, 2}.
  const int n = static_cast<int>(frequencies.size());
  if (n == 0)
    return {0, -1};
  int first = 0;
  // Ends at n when every point is at or below the low limit.
  while (first < n && frequencies[size_t(first)] <= lowLimitHz)
    ++first;
  int last = n - 1;
  // Stops at index 0 without testing it.
  while (last > 0 && frequencies[size_t(last)] >= highLimitHz)
    --last;
  return {first, last};
}

// ---- Defaults from the details ------------------------------------------------------------------

BreakPoints FilterDesign::getDefaultTargetKestro(int speaker) const {
  // Any refusal or bad index below gives a default-constructed target rather than an exception.
  impl->checkState(BREL_DESIGN_PREPROCESSED);
  const BreakPoints fallback;
  const Impl::Use use(*impl);
  brel_standard_details details;
  if (!use || !readKestro(use.get(), details) || !isSpeaker(details, speaker) ||
      details.support_low == nullptr || details.support_high == nullptr)
    return fallback;
  // Without default targets, the result holds only the widened limits.
  return targetFrom(details.support_low[speaker], details.support_high[speaker],
                    details.default_targets ? &details.default_targets[speaker] : nullptr);
}

BreakPoints FilterDesign::getDefaultTargetVmx(int input) const {
  // The limits are per channel and the points are per input. When no channel serves the input, the
  // default-constructed target is returned.
  impl->checkState(BREL_DESIGN_MS_PREPROCESSED);
  const BreakPoints fallback;
  const Impl::Use use(*impl);
  brel_multi_speaker_details details;
  if (!use || !readVeltra(use.get(), details) || !isDesignInput(details, input) ||
      details.channel_inputs == nullptr || details.support_low == nullptr ||
      details.support_high == nullptr)
    return fallback;
  // The limits of the first channel serving the input; the points of the input.
  for (int channel = 0; channel < details.channel_count; ++channel) {
    if (details.channel_inputs[channel] == input)
      return targetFrom(details.support_low[channel], details.support_high[channel],
                        details.default_targets ? &details.default_targets[input] : nullptr);
  }
  return fallback;
}

// Zero shelves stand for every failure: no engine, refused details, bad speaker or no shelf array.
std::pair<float, float> FilterDesign::getDefaultShelfyTargetKestro(int speaker) const {
  impl->checkState(BREL_DESIGN_PREPROCESSED);
  const Impl::Use use(*impl);
  brel_standard_details details;
  if (!use || !readKestro(use.get(), details) || !isSpeaker(details, speaker) ||
      details.default_shelves == nullptr)
    return {0.0F, 0.0F};
  const brel_shelf_pair &shelves = details.default_shelves[speaker];
  return {shelves.bass, shelves.treble};
}

// Same as the standard version, indexed by design input.
std::pair<float, float> FilterDesign::getDefaultShelfyTargetVmx(int input) const {
  impl->checkState(BREL_DESIGN_MS_PREPROCESSED);
  const Impl::Use use(*impl);
  brel_multi_speaker_details details;
  if (!use || !readVeltra(use.get(), details) || !isDesignInput(details, input) ||
      details.default_shelves == nullptr)
    return {0.0F, 0.0F};
  const brel_shelf_pair &shelves = details.default_shelves[input];
  return {shelves.bass, shelves.treble};
}

// Unlike the other defaults, a refused details call throws. The null-array check comes before the
// index check, so without arrays even an out-of-range input gives zeros.
std::pair<float, float> FilterDesign::getDefaultSpeakerSupportRange(int input) const {
  const Impl::Use use(*impl);
  if (!use)
    return {0.0F, 0.0F}; // no engine, no ranges
  brel_multi_speaker_details details;
  std::memset(&details, 0, sizeof details);
  throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(use.get(), &details)));
  if (details.default_support_low == nullptr || details.default_support_high == nullptr)
    return {0.0F, 0.0F};
  // An index beyond the device is an error, while an index beyond only the design's inputs gives
  // zeros.
  if (!isInput(input))
    throw FilterDesignError::ChannelIndexOutOfBounds;
  if (!isDesignInput(details, input))
    return {0.0F, 0.0F};
  return {details.default_support_low[input], details.default_support_high[input]};
}

// The engine's proposal is truncated to whole hertz, capped by the device maximum, and only then
// raised to 20 Hz. Proposal 85.6 with maximum 120 gives 85; proposal 15 gives 20; a maximum of 15
// gives 15, because the cap is checked first.
float FilterDesign::getDefaultCrossover(int speaker) const {
  const Impl::Use use(*impl);
  // Without a design nothing raises the lowest crossover.
  if (!use)
    return lowestCrossover;
  brel_standard_details details;
  std::memset(&details, 0, sizeof details);
  throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(use.get(), &details)));
  if (!isSpeaker(details, speaker) || details.default_crossovers == nullptr)
    throw FilterDesignError::ChannelIndexOutOfBounds;
  const double proposed = wholeHz(details.default_crossovers[speaker]);
  // Without device information the maximum is 0, and so is the answer.
  const double maximum = wholeHz(Device::instance()->crossoverMax());
  if (maximum < proposed)
    return static_cast<float>(maximum);
  return std::max(static_cast<float>(proposed), lowestCrossover);
}

// Falls back to 150 for standard designs and when the engine has no details.
float FilterDesign::getFsisoMax() const {
  if (technology() != Technology::Veltra)
    return defaultFsisoMax;
  const Impl::Use use(*impl);
  brel_multi_speaker_details details;
  if (!use || !readVeltra(use.get(), details))
    return defaultFsisoMax;
  return details.fsiso_max;
}

// ---- Curtains -----------------------------------------------------------------------------------

namespace {

// A channel's support limits from the union view, checked against the
// entries it holds: channel entries of a multi-speaker design, speakers of a
// standard one.
std::pair<float, float> supportOf(const FilterDesign::Impl &impl, int channel) {
  // A missing engine throws instead of returning a fallback.
  const FilterDesign::Impl::Use use(impl);
  if (!use)
    throw FilterDesignError::NotInitialised;
  const UnionDetails details(use.get(), unionTechnology(impl.technology()));
  // A standard design without a measured system has 0 entries, so every channel is refused.
  const int entries = impl.technology() == Technology::Veltra
                          ? details.record.veltra.channel_count
                          : (details.system ? details.system->num_columns : 0);
  if (channel < 0 || channel >= entries || details.lowerLimits == nullptr ||
      details.upperLimits == nullptr)
    throw FilterDesignError::ChannelIndexOutOfBounds;
  return {details.lowerLimits[channel], details.upperLimits[channel]};
}

} // namespace

// Widens the same way as targetFrom, so support 40–200 Hz gives about 36.68–218.1 Hz.
std::pair<float, float> FilterDesign::defaultCurtains(int channel) const {
  const auto [lower, upper] = supportOf(*impl, channel);
  return {lower / halfTransition, halfTransition * upper};
}

// Intersects the widened ranges of all channels. A bad channel throws out of supportOf, and NaN
// limits are left out of the intersection.
std::pair<float, float> FilterDesign::defaultCurtainsForGroup(const std::set<int> &channels) const {
  if (channels.empty())
    return {emptyGroupCurtain, emptyGroupCurtain};
  // Starting at 0 and infinity makes a single channel's range pass through unchanged.
  float low = 0.0F;
  float high = std::numeric_limits<float>::infinity();
  std::vector<std::pair<float, float>> widened;
  for (int channel : channels) {
    const auto [lower, upper] = supportOf(*impl, channel);
    const float channelLow = lower / halfTransition;
    const float channelHigh = halfTransition * upper;
    widened.emplace_back(channelLow, channelHigh);
    if (!std::isnan(channelLow))
      low = std::max(low, channelLow);
    if (!std::isnan(channelHigh))
      high = std::min(high, channelHigh);
  }
  // Example: supports 40–60 and 500–1000 Hz do not overlap. Their means are sqrt(2400)≈49 and
  // sqrt(500000)≈707, so both curtains are sqrt(34641)≈186 Hz.
  if (!(high >= low)) {
    // Ranges that do not overlap meet at their geometric mean.
    double product = 1.0;
    for (const auto &[channelLow, channelHigh] : widened)
      product *= double(std::sqrt(channelLow * channelHigh));
    const auto mean = static_cast<float>(std::pow(product, 1.0 / double(widened.size())));
    return {mean, mean};
  }
  const float sqrt2 = std::sqrt(2.0F);
  // Example: 100–120 Hz has a centre of about 109.5 and becomes about 54.8–219.1 Hz. At 48 kHz, a
  // high curtain above 24000 becomes 24000, with the low curtain at about 16971.
  if (sqrt2 * low > high) {
    // Narrower than half an octave: an octave either side of the centre,
    // below half the sample rate.
    const float centre = std::sqrt(high * low);
    high = 2.0F * centre;
    low = centre / 2.0F;
    const auto halfRate = static_cast<float>(impl->designSampleRate() / 2);
    if (high > halfRate) {
      high = halfRate;
      low = halfRate / sqrt2;
    }
  }
  return {low, high};
}

// ---- Plotted and combined targets ---------------------------------------------------------------

void FilterDesign::Impl::plottableTargetCurve(brel_spectrum &target, const std::set<int> &channels,
                                              const BreakPoints &points, bool fullLowRange) {
  // The spectrum's own sample rate drives both the breakpoints and any averaged measurement.
  const int32_t fs = target.sample_rate;
  EngineBreakPoints breakpoints(points, fs);
  if (channels.empty()) {
    // The points alone; the engine's answer is what the record holds.
    BREL_DESIGN_CALL(brel_dsp_interpolate(&target, &breakpoints.record));
    return;
  }
  const Use use(*this);
  if (!use)
    throw BrelResult::NotReadyError;
  // Averages are cached by channel set. They are looked up and stored under the mutex, but created
  // outside it, so two callers that both miss each create one and the later store replaces the
  // earlier.
  std::shared_ptr<AveragedMeasurement> averaged;
  {
    std::lock_guard lock(mutex_);
    const auto found = averagedMeasurements.find(channels);
    if (found != averagedMeasurements.end())
      averaged = found->second;
  }
  if (!averaged) {
    averaged = AveragedMeasurement::create(use.get(), channels, fs);
    std::lock_guard lock(mutex_);
    averagedMeasurements[channels] = averaged;
  }
  // Multiplying by 2^(1/8) undoes the widening from targetFrom, so a low limit of 36.68 gives 40
  // Hz, never below 10 Hz; the high limit 17448 gives 16000, capped at half the rate.
  const float lowCutoff =
      fullLowRange ? lowestCutoff : std::max(halfTransition * points.lowLimitHz, lowestCutoff);
  const float highCutoff =
      std::min(points.highLimitHz / halfTransition, static_cast<float>(fs / 2));
  throwOnBrelError(BREL_DESIGN_CALL(
      brel_dsp_effective_target(&target, &breakpoints.record, &averaged->measurementData, lowCutoff,
                                highCutoff, FilterDesign::filterTransitionOctaves)));
}

PlotData FilterDesign::Impl::combinedTargetCurve(const std::set<int> &bassChannels,
                                                 const BreakPoints &bassTarget,
                                                 const std::set<int> &channels,
                                                 const BreakPoints &target,
                                                 float crossoverFrequency) {
  // All three spectra share the design rate and point count that the engine combination expects.
  const int32_t fs = designSampleRate();
  SpectrumBuffer combined(targetPoints, fs);
  SpectrumBuffer bass(targetPoints, fs);
  SpectrumBuffer own(targetPoints, fs);
  // The group's correction starts where the bass group's does.
  BreakPoints joined = target;
  joined.lowLimitHz = bassTarget.lowLimitHz;
  plottableTargetCurve(own.spectrum, channels, joined, false);
  plottableTargetCurve(bass.spectrum, bassChannels, bassTarget, false);
  // The bass curve and the group's curve are joined by a crossover of the fixed order at the given
  // frequency.
  throwOnBrelError(BREL_DESIGN_CALL(brel_dsp_combined_target(
      &combined.spectrum, &bass.spectrum, &own.spectrum, CROSSOVER_ORDER, crossoverFrequency)));
  return curveOf(combined.spectrum);
}

PlotData FilterDesign::plottableTargetCurve(const std::set<int> &channels,
                                            const BreakPoints &target, bool fullLowRange) {
  // Errors thrown as BrelResult::Code give an empty curve; other exception types reach the caller.
  try {
    // Only a curve over measured channels needs the design resumed.
    if (!channels.empty())
      resumeIfSuspended();
    if (target.frequencies.empty())
      return {};
    SpectrumBuffer curve(targetPoints, impl->designSampleRate());
    impl->plottableTargetCurve(curve.spectrum, channels, target, fullLowRange);
    return curveOf(curve.spectrum);
  } catch (BrelResult::Code) {
    return {};
  }
}

PlotData FilterDesign::combinedTargetCurve(const std::set<int> &bassChannels,
                                           const BreakPoints &bassTarget,
                                           const std::set<int> &channels, const BreakPoints &target,
                                           float crossoverFrequency) {
  try {
    // Both groups use measurements, so the design is always resumed.
    resumeIfSuspended();
    if (target.frequencies.empty() || bassTarget.frequencies.empty())
      return {};
    return impl->combinedTargetCurve(bassChannels, bassTarget, channels, target,
                                     crossoverFrequency);
  } catch (BrelResult::Code) {
    return {};
  }
}

// ---- Shelves and crossovers ---------------------------------------------------------------------

BreakPoints FilterDesign::shelvesToTarget(float bassShelf, float trebleShelf,
                                          int32_t sampleRate) const {
  // 0: the rate of the measured data, else the device's.
  if (sampleRate == 0)
    sampleRate = impl->designSampleRate();
  // A nonzero rate passes through unchanged.
  return shelvesToSimpleTarget(bassShelf, trebleShelf, sampleRate);
}

BreakPoints FilterDesign::shelvesToSimpleTarget(float bassShelf, float trebleShelf,
                                                int32_t sampleRate) {
  BreakPoints target;
  // The lists are sized before the record takes their addresses, and the engine fills them in
  // place. Resizing them in between would leave the record pointing at freed memory.
  target.frequencies.assign(shelfTargetPoints, 0.0F);
  target.gains.assign(shelfTargetPoints, 0.0F);
  brel_breakpoints record{shelfTargetPoints, sampleRate, target.frequencies.data(),
                          target.gains.data()};
  throwOnBrelError(BREL_DESIGN_CALL(brel_dsp_eq_get_target_curve(&record, bassShelf, trebleShelf)));
  return target;
}

PlotData FilterDesign::simpleTargetCurveFromShelves(float bassShelf, float trebleShelf) {
  // The fixed 48 kHz rate makes this curve independent of any design or device.
  const BreakPoints points = shelvesToSimpleTarget(bassShelf, trebleShelf, simpleTargetRate);
  SpectrumBuffer curve(targetPoints, simpleTargetRate);
  EngineBreakPoints breakpoints(points, simpleTargetRate);
  BREL_DESIGN_CALL(brel_dsp_interpolate(&curve.spectrum, &breakpoints.record));
  return curveOf(curve.spectrum);
}

PlotData FilterDesign::applyShelvesToPlotData(const PlotData &curve, float bassShelf,
                                              float trebleShelf) {
  // The shorter of the two lists sets the count, so extra x or y values are dropped.
  const auto count = static_cast<int32_t>(std::min(curve.xValues.size(), curve.yValues.size()));
  SpectrumBuffer shelved(count, Device::instance()->sampleRate());
  std::copy_n(curve.xValues.begin(), count, shelved.frequencies.begin());
  std::copy_n(curve.yValues.begin(), count, shelved.levels.begin());
  // The curve as the engine leaves it, whatever it answers.
  BREL_DESIGN_CALL(brel_dsp_eq_apply_to_spectrum(&shelved.spectrum, bassShelf, trebleShelf));
  return curveOf(shelved.spectrum);
}

// Both curves share the device rate and the requested point count, which sizes each buffer.
std::pair<PlotData, PlotData> CreateCrossoverCurves(float crossoverFreq, int32_t pointCount) {
  const int32_t rate = Device::instance()->sampleRate();
  SpectrumBuffer highPass(pointCount, rate);
  SpectrumBuffer lowPass(pointCount, rate);
  throwOnBrelError(BREL_DESIGN_CALL(
      brel_dsp_crossover(&highPass.spectrum, &lowPass.spectrum, CROSSOVER_ORDER, crossoverFreq)));
  return {curveOf(highPass.spectrum), curveOf(lowPass.spectrum)};
}

// Forwards to the free function, which needs no design.
std::pair<PlotData, PlotData> FilterDesign::createCrossoverCurves(float crossoverFreq,
                                                                  int32_t pointCount) {
  return CreateCrossoverCurves(crossoverFreq, pointCount);
}

} // namespace brel
