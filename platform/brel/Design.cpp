/*
 * Builds a room-correction design as a chain of steps applied to a model made from a measurement
 * blob. Preprocessing analyses each speaker's position-averaged, smoothed response, and the phase,
 * delay and gain, power, bass and channel steps each read earlier results from the Model and store
 * their own. apply runs one step, stores its result and trims and extends the history; dropFrom
 * clears a step's results together with everything built on them. Step parameters travel as
 * encoded bytes. writeDesign saves the measurement, layout and history, and readDesign rebuilds a
 * model by replaying that history.
 */
#include "Design.h"

#include "Bytes.h"
#include "Room.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace brelsim {

namespace {

using dsp::Bins;
using dsp::transformSize;
// Bins of a real transform of transformSize samples: the frequencies from 0 up to half the rate.
constexpr size_t binCount = transformSize / 2 + 1;
constexpr double smoothingOctaves = 1.0 / 6;
constexpr double limitDrop = 10;      // dB below the passband where the support ends
constexpr double boostCap = 12;       // dB
constexpr double cutCap = -24;        // dB
constexpr double taperOctaves = 0.25; // the correction fades out this far beyond its limits
// Samples kept of each phase filter after phaseCorrect rotates its negative-time part to the
// front.
constexpr size_t phaseFilterLength = 4096;
// Points of each speaker's shelf target curve, log-spaced from 10 Hz to 20 kHz.
constexpr int targetPoints = 32;

double rateOf(const Model &m) {
  return m.measured->content.rate;
}
size_t speakerCount(const Model &m) {
  return static_cast<size_t>(m.measured->content.channels);
}
size_t positionCount(const Model &m) {
  return m.measured->content.positions.size();
}
// Spectra are stored by position, then channel: position p, channel ch sits at p * speakers + ch,
// the order in which makeModel pushes them.
const Bins &measuredBins(const Model &m, size_t position, size_t channel) {
  return m.measured->spectra[position * speakerCount(m) + channel];
}

double levelDb(const std::vector<double> &power, double hz, double rate) {
  // Nearest bin to hz·transformSize/rate, clamped between bin 1 and the last bin, so a frequency
  // of 0 reads bin 1 and never the DC bin.
  const auto bin = static_cast<size_t>(
      std::clamp(std::lround(hz * transformSize / rate), 1L, long(power.size() - 1)));
  return dsp::toDb(power[bin]);
}

// The band a speaker of this type plays best, where its passband level is taken.
std::pair<double, double> referenceBand(int type) {
  switch (type) {
  case 4:
    return {30, 80}; // subwoofer
  case 3:
    return {80, 500}; // woofer
  case 2:
    return {500, 2000}; // mid
  case 5:
    return {4000, 10000}; // tweeter
  default:
    return {200, 2000};
  }
}

// Averages dB levels at 1/24-octave steps from low up to high: 200 to 2000 Hz gives 80 points. If
// low is above high the loop never runs and the result is 0.
double meanDb(const std::vector<double> &power, double low, double high, double rate) {
  double sum = 0;
  int n = 0;
  for (double f = low; f <= high; f *= std::pow(2.0, 1.0 / 24)) {
    sum += levelDb(power, f, rate);
    ++n;
  }
  return n > 0 ? sum / n : 0;
}

// finish computes each cell's peak, which preprocess and phaseCorrect read through system->peaks.
SystemPtr makeSystem(int rows, int columns, int rate, std::vector<std::vector<float>> cells) {
  auto s = std::make_shared<SystemData>();
  s->rows = rows;
  s->columns = columns;
  s->rate = rate;
  s->cells = std::move(cells);
  s->finish();
  return s;
}

// A correction toward `target` of the smoothed power inside [low, high], capped, fading
// to nothing beyond the limits, as a linear magnitude per bin.
std::vector<double> correctionMagnitude(const std::vector<double> &smoothed, double reference,
                                        const Target &target, double low, double high, double rate,
                                        double gainDb) {
  std::vector<double> magnitude(binCount);
  const double gain = std::pow(10.0, gainDb / 20);
  for (size_t k = 0; k < binCount; ++k) {
    const double f = std::max(dsp::binHz(k, rate), 1.0);
    // The dB change that brings the smoothed level to the reference plus the target: a bin 5 dB
    // below that aim gets +5 dB, clamped to the range -24 to +12.
    double c = reference + target.at(f) - dsp::toDb(smoothed[k]);
    c = std::clamp(c, cutCap, boostCap);
    double weight = 1;
    // Here weight holds the distance beyond the limits in units of taperOctaves; it is 0 inside
    // the limits.
    if (f < low)
      weight = std::log2(low / f) / taperOctaves;
    else if (f > high)
      weight = std::log2(f / high) / taperOctaves;
    else
      weight = 0;
    // A raised cosine turns distance into the share of the correction kept. At the limit the full
    // correction is kept, 0.125 octave out keeps half, and 0.25 octave out or more keeps none.
    // gainDb applies at every bin, whatever the taper.
    weight = weight >= 1 ? 0 : 0.5 + 0.5 * std::cos(std::numbers::pi * weight);
    magnitude[k] = gain * std::pow(10.0, c * weight / 20);
  }
  return magnitude;
}

// Product of two spectra bin by bin, the spectrum of the two filters in series. b must have at
// least as many bins as a.
Bins multiply(const Bins &a, const Bins &b) {
  Bins out(a.size());
  for (size_t k = 0; k < a.size(); ++k)
    out[k] = a[k] * b[k];
  return out;
}

// Mean power per bin over the responses. An empty list gives zeros, because the divisor is at
// least 1.
std::vector<double> averagePower(const std::vector<const Bins *> &responses) {
  std::vector<double> power(binCount, 0.0);
  for (const Bins *r : responses)
    for (size_t k = 0; k < binCount; ++k)
      power[k] += std::norm((*r)[k]);
  for (double &p : power)
    p /= double(std::max<size_t>(responses.size(), 1));
  return power;
}

// The filter made real: shortened to its length, and the spectrum of what remains.
std::pair<std::vector<float>, Bins> realise(RealFft &fft, const Bins &spectrum) {
  // Goes back to filterLength samples and truncates them, then transforms the result again. The
  // returned spectrum is therefore that of the filter actually delivered, not of the ideal one.
  auto samples =
      dsp::truncateFilter(dsp::backToTime(fft, spectrum, dsp::filterLength), dsp::filterLength);
  auto bins = dsp::transform(fft, samples);
  return {std::move(samples), std::move(bins)};
}

// ---- Preprocessing ----------------------------------------------------------------------------

void preprocess(Model &m, const StepContext &context) {
  // A new Analysis is filled and stored only at the end, so the model keeps its old analysis until
  // the whole pass has run.
  auto a = std::make_shared<Analysis>();
  const size_t speakers = speakerCount(m);
  const double rate = rateOf(m);
  const auto &layout = *m.layout;
  // One grid shared by all speakers' target gains and, in the multi-speaker part, by the inputs.
  a->targetFrequencies = dsp::logFrequencies(targetPoints, 10, 20000);
  for (size_t ch = 0; ch < speakers; ++ch) {
    // Progress is ch/(speakers+1), which stays below 1 through the last speaker.
    checkpoint(context, double(ch) / double(speakers + 1));
    std::vector<const Bins *> responses;
    double peakSum = 0;
    for (size_t p = 0; p < positionCount(m); ++p) {
      responses.push_back(&measuredBins(m, p, ch));
      // The peak sample is averaged over the positions and rounded. designDelayGain aligns the
      // speakers on these values.
      peakSum += m.measured->system->peaks[p * speakers + ch];
    }
    a->peaks.push_back(static_cast<int32_t>(std::lround(peakSum / double(positionCount(m)))));
    auto smoothed = dsp::smoothPower(averagePower(responses), smoothingOctaves);
    // A channel without a layout entry counts as type 1, which falls to the default reference
    // band.
    const int type = ch < layout.speakers.size() ? layout.speakers[ch].type : 1;
    const auto [bandLow, bandHigh] = referenceBand(type);
    // The band's top is capped at 0.45 of the rate: at 16000 Hz, the tweeter band of 4000 to 10000
    // Hz becomes 4000 to 7200 Hz.
    const double passband = meanDb(smoothed, bandLow, std::min(bandHigh, rate * 0.45), rate);
    // The support reaches as far as the level stays within limitDrop of the passband.
    const double step = std::pow(2.0, 1.0 / 24);
    // Walks down from the band's bottom in 1/24-octave steps while the next point is within
    // limitDrop of the passband, staying above 10 Hz. high walks up the same way from the capped
    // top, staying below 0.45 of the rate.
    double low = bandLow;
    while (low / step > 10 && levelDb(smoothed, low / step, rate) >= passband - limitDrop)
      low /= step;
    double high = std::min(bandHigh, rate * 0.45);
    while (high * step < rate * 0.45 &&
           levelDb(smoothed, high * step, rate) >= passband - limitDrop)
      high *= step;
    a->passband.push_back(passband);
    a->low.push_back(static_cast<float>(low));
    a->high.push_back(static_cast<float>(high));
    // A subwoofer's crossover is its upper limit clamped to 40–200 Hz; any other speaker's is
    // twice its lower limit clamped to 80–200 Hz. A woofer reaching down to 35 Hz gets 80 Hz, and
    // a mid reaching 150 Hz gets 200 Hz.
    a->crossover.push_back(static_cast<float>(type == 4 ? std::clamp(high, 40.0, 200.0)
                                                        : std::clamp(low * 2, 80.0, 200.0)));
    // Subwoofers and woofers get flat shelves, other types +2 dB bass and -1 dB treble. The target
    // gains are that shelf curve on the target grid.
    const brel_shelf_pair shelves =
        type == 4 || type == 3 ? brel_shelf_pair{0, 0} : brel_shelf_pair{2, -1};
    a->shelves.push_back(shelves);
    std::vector<float> gains;
    for (float f : a->targetFrequencies)
      gains.push_back(static_cast<float>(dsp::shelfDb(f, shelves.bass, shelves.treble)));
    a->targetGains.push_back(std::move(gains));
    a->smoothed.push_back(std::move(smoothed));
  }
  if (m.technology == BREL_DESIGN_MULTI_SPEAKER) {
    const size_t inputs = layout.inputTypes.size();
    // The per-input vectors are sized to all inputs so they can be indexed by input number. An
    // input without a main speaker keeps zeros and is left out of channelInputs.
    a->inputLow.assign(inputs, 0);
    a->inputHigh.assign(inputs, 0);
    a->inputShelves.assign(inputs, {0, 0});
    a->inputTargetGains.assign(inputs, std::vector<float>(targetPoints, 0.0f));
    a->recommendedSupport.assign(inputs, {});
    a->recommendedReference.assign(inputs, {});
    float fsiso = 80;
    for (size_t in = 0; in < inputs; ++in) {
      // The main speaker is the first speaker whose input matches.
      const int main = layout.mainSpeaker(static_cast<int>(in));
      if (main < 0)
        continue;
      const auto ms = static_cast<size_t>(main);
      a->channelInputs.push_back(static_cast<int32_t>(in));
      a->channelLow.push_back(a->low[ms]);
      a->channelHigh.push_back(a->high[ms]);
      // Input limits come from the main speaker's lower limit: at 40 Hz the input spans 20 to 160
      // Hz, and the low end never drops below 15 Hz.
      a->inputLow[in] = std::max(15.0f, a->low[ms] / 2);
      a->inputHigh[in] = std::clamp(a->low[ms] * 4, 80.0f, 300.0f);
      a->inputShelves[in] = a->shelves[ms];
      a->inputTargetGains[in] = a->targetGains[ms];
      // fsisoMax ends as the largest min(4·low, 300) over the main speakers, and never below 80.
      fsiso = std::max(fsiso, std::min(a->low[ms] * 4, 300.0f));
      // Speakers that reach at least as deep help; the deepest first.
      std::vector<int32_t> support;
      // Candidates reach down to within 1.5 times the main speaker's lower limit (up to 60 Hz for
      // a main speaker at 40 Hz); type 101 is excluded. stable_sort keeps speaker order among
      // equal limits.
      for (size_t s = 0; s < speakers; ++s)
        if (s != ms && layout.speakers[s].type != 101 && a->low[s] <= a->low[ms] * 1.5f)
          support.push_back(static_cast<int32_t>(s));
      std::stable_sort(support.begin(), support.end(),
                       [&](int32_t x, int32_t y) { return a->low[size_t(x)] < a->low[size_t(y)]; });
      a->recommendedSupport[in] = support;
      if (layout.inputTypes[in] == 1) {
        // The low-frequency input is best referenced to the deepest speaker that is not a
        // subwoofer.
        int best = -1;
        // Picks the lowest-reaching speaker that is not type 4, taking the first in order on ties.
        for (size_t s = 0; s < speakers; ++s)
          if (layout.speakers[s].type != 4 && (best < 0 || a->low[s] < a->low[size_t(best)]))
            best = static_cast<int>(s);
        if (best >= 0)
          a->recommendedReference[in] = {best};
      }
    }
    a->fsisoMax = fsiso;
  }
  m.analysis = a;
}

// ---- Standard steps ---------------------------------------------------------------------------

void phaseCorrect(Model &m, const StepContext &context) {
  // The excess phase of each speaker's direct sound, averaged over the positions, is undone
  // above a few hundred hertz where the direct sound dominates.
  const size_t speakers = speakerCount(m);
  // half is 1.5 ms of samples, 72 at 48000 Hz, so the snippet is 2·half+1 = 145 samples centred on
  // each peak.
  const double rate = rateOf(m);
  const int half = static_cast<int>(rate * 0.0015);
  RealFft fft(transformSize);
  auto result = std::make_shared<Corrected>();
  std::vector<std::vector<float>> filters;
  for (size_t ch = 0; ch < speakers; ++ch) {
    checkpoint(context, double(ch) / double(speakers));
    std::vector<float> direct(static_cast<size_t>(2 * half + 1), 0.0f);
    for (size_t p = 0; p < positionCount(m); ++p) {
      const auto &cell = m.measured->system->cells[p * speakers + ch];
      const int peak = m.measured->system->peaks[p * speakers + ch];
      for (int i = -half; i <= half; ++i) {
        const int at = peak + i;
        if (at < 0 || at >= int(cell.size()))
          continue;
        // Raised-cosine window centred on the peak: 1 at the peak, falling toward 0 at ±(half+1).
        // Samples outside the cell are skipped, and the windowed snippets of all positions are
        // summed.
        const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * i / (half + 1));
        direct[size_t(i + half)] += static_cast<float>(cell[size_t(at)] * w);
      }
    }
    const auto d = dsp::transform(fft, direct);
    Bins filter(binCount);
    for (size_t k = 0; k < binCount; ++k) {
      const double f = dsp::binHz(k, rate);
      // The weight ramps from 0 at 150 Hz to 1 at 300 Hz, so below 150 Hz the filter leaves the
      // phase alone.
      const double weight = std::clamp((f - 150) / 150, 0.0, 1.0);
      // The excess phase: what is left of the snippet's phase without its own delay.
      const auto excess = d[k] * std::conj(dsp::delay(k, transformSize, half));
      std::complex<float> undo = 1.0f;
      // undo is a unit phasor with the opposite phase. Bins with next to no energy keep 1 to avoid
      // dividing by zero.
      if (std::abs(excess) > 1e-9f)
        undo = std::conj(excess) / std::abs(excess);
      // Blending 1 with undo and dividing by the magnitude keeps unit magnitude, so only the phase
      // changes. If the blend cancels to nearly nothing, undo is used as it is.
      const auto blended = (1.0f - static_cast<float>(weight)) + static_cast<float>(weight) * undo;
      filter[k] = std::abs(blended) > 1e-6f ? blended / std::abs(blended) : undo;
    }
    auto samples = dsp::backToTime(fft, filter, transformSize);
    // The acausal half comes first: the filter is late by half its length.
    std::rotate(samples.begin(), samples.end() - phaseFilterLength / 2, samples.end());
    samples.resize(phaseFilterLength);
    // The spectrum of the shortened filter is kept so that powerCorrect can multiply it into its
    // filters.
    result->filterSpectra.push_back(dsp::transform(fft, samples));
    filters.push_back(std::move(samples));
  }
  result->filters =
      makeSystem(1, static_cast<int>(speakers), static_cast<int>(rate), std::move(filters));
  m.phase = result;
}

// Delays each speaker to the latest average peak and sets its gain to the quietest passband. Peaks
// of 100 and 130 give delays of 30 and 0 samples; passbands of -20 and -26 dB give gains of -6 and
// 0 dB. With off set, every delay and gain is 0 but the vectors are still filled.
void designDelayGain(Model &m, DelaysGains &out, bool off) {
  const size_t speakers = speakerCount(m);
  const auto &a = *m.analysis;
  // With no peaks at all, the latest peak is taken as 0.
  const int latest = a.peaks.empty() ? 0 : *std::max_element(a.peaks.begin(), a.peaks.end());
  double quietest = 0;
  bool first = true;
  for (size_t ch = 0; ch < speakers; ++ch)
    if (first || a.passband[ch] < quietest) {
      quietest = a.passband[ch];
      first = false;
    }
  for (size_t ch = 0; ch < speakers; ++ch) {
    const double samples = off ? 0 : double(latest - a.peaks[ch]);
    const double gain = off ? 0 : quietest - a.passband[ch];
    out.delaySamples.push_back(samples);
    out.delayMs.push_back(static_cast<float>(samples * 1000 / rateOf(m)));
    out.gainDb.push_back(static_cast<float>(gain));
  }
}

void delayGain(Model &m) {
  auto d = std::make_shared<DelaysGains>();
  designDelayGain(m, *d, m.noDelayGain);
  m.delays = d;
}

void powerCorrect(Model &m, const StandardPowerParams &params, const StepContext &context) {
  const size_t speakers = speakerCount(m);
  const double rate = rateOf(m);
  const auto &a = *m.analysis;
  RealFft fft(transformSize);
  auto result = std::make_shared<Corrected>();
  std::vector<std::vector<float>> filters;
  for (size_t ch = 0; ch < speakers; ++ch) {
    checkpoint(context, double(ch) / double(speakers));
    // A parameter above 0 overrides the analysed limit for that channel; a missing entry or 0
    // keeps the analysis.
    const double low = ch < params.low.size() && params.low[ch] > 0 ? params.low[ch] : a.low[ch];
    const double high =
        ch < params.high.size() && params.high[ch] > 0 ? params.high[ch] : a.high[ch];
    const Target target = ch < params.targets.size() ? params.targets[ch] : Target{};
    // The delay and phase results are optional. Without them the gain and delay are 0 and no phase
    // filter is multiplied in.
    const double gain = m.delays ? m.delays->gainDb[ch] : 0;
    auto magnitude =
        correctionMagnitude(a.smoothed[ch], a.passband[ch], target, low, high, rate, gain);
    // The magnitude becomes a minimum-phase spectrum. The delay is added as a linear phase and the
    // phase filter is multiplied in before realise shortens the whole filter.
    auto spectrum = dsp::minimumPhase(fft, magnitude);
    const double late = m.delays ? m.delays->delaySamples[ch] : 0;
    for (size_t k = 0; k < binCount; ++k) {
      spectrum[k] *= dsp::delay(k, transformSize, late);
      if (m.phase)
        spectrum[k] *= m.phase->filterSpectra[ch][k];
    }
    auto [samples, bins] = realise(fft, spectrum);
    result->low.push_back(static_cast<float>(low));
    result->high.push_back(static_cast<float>(high));
    result->filterSpectra.push_back(std::move(bins));
    filters.push_back(std::move(samples));
  }
  std::vector<std::vector<float>> responses;
  for (size_t p = 0; p < positionCount(m); ++p)
    for (size_t ch = 0; ch < speakers; ++ch) {
      // Each measured response is multiplied by its channel's delivered filter spectrum, so the
      // responses show what the realised filters do.
      auto bins = multiply(measuredBins(m, p, ch), result->filterSpectra[ch]);
      responses.push_back(dsp::backToTime(fft, bins, responseLength));
      result->spectra.push_back(std::move(bins));
    }
  result->filters = makeSystem(1, int(speakers), int(rate), std::move(filters));
  result->responses =
      makeSystem(int(positionCount(m)), int(speakers), int(rate), std::move(responses));
  m.correction = result;
}

// ---- Bass management and bass control ---------------------------------------------------------

// Speaker `ch` at position p with its bass handed to the subwoofers at `xo`, the subwoofer
// path scaled and delayed by (gain, delaySamples).
std::complex<float> managedAt(const Model &m, const BassManaged &b, size_t p, size_t ch, size_t k,
                              double gain, double delaySamples) {
  // Reads only the correction step's spectra, so it needs powerCorrect to have run.
  const size_t speakers = speakerCount(m);
  const auto &corrected = m.correction->spectra;
  const double xo = b.crossover[ch];
  // A crossover of 0 or below, or no subwoofers, leaves the speaker as corrected.
  if (xo <= 0 || b.subs.empty())
    return corrected[p * speakers + ch][k];
  const double f = dsp::binHz(k, rateOf(m));
  // The subwoofers' corrected responses at this position are averaged, low-passed, scaled by gain
  // and delayed by delaySamples. The speaker itself is high-passed at the same frequency, both
  // with order 4.
  std::complex<float> sub = 0;
  for (int s : b.subs)
    sub += corrected[p * speakers + size_t(s)][k];
  sub /= static_cast<float>(b.subs.size());
  const auto hp = std::complex<float>(dsp::crossover(f, xo, 4, true));
  const auto lp = std::complex<float>(dsp::crossover(f, xo, 4, false));
  return corrected[p * speakers + ch][k] * hp +
         sub * lp * static_cast<float>(gain) * dsp::delay(k, transformSize, delaySamples);
}

// Builds every position's managed response for every speaker, by position and then channel. When
// spectra is given, the bins are also kept there.
SystemPtr managedResponses(const Model &m, const BassManaged &b, const std::vector<double> &gains,
                           const std::vector<double> &delays, std::vector<Bins> *spectra) {
  const size_t speakers = speakerCount(m);
  RealFft fft(transformSize);
  std::vector<std::vector<float>> cells;
  for (size_t p = 0; p < positionCount(m); ++p)
    for (size_t ch = 0; ch < speakers; ++ch) {
      Bins bins(binCount);
      for (size_t k = 0; k < binCount; ++k)
        bins[k] = managedAt(m, b, p, ch, k, gains[ch], delays[ch]);
      cells.push_back(dsp::backToTime(fft, bins, responseLength));
      if (spectra != nullptr)
        spectra->push_back(std::move(bins));
    }
  return makeSystem(int(positionCount(m)), int(speakers), int(rateOf(m)), std::move(cells));
}

void bassManage(Model &m, const BassParams &params) {
  const auto &layout = *m.layout;
  const size_t speakers = speakerCount(m);
  auto b = std::make_shared<BassManaged>();
  b->params = params;
  b->crossover.assign(speakers, 0);
  // Every type-4 speaker in the layout becomes a subwoofer.
  for (size_t s = 0; s < speakers; ++s)
    if (s < layout.speakers.size() && layout.speakers[s].type == 4)
      b->subs.push_back(static_cast<int>(s));
  // Each listed group's crossover goes to its speakers that are not type 4, and a negative
  // crossover becomes 0, which leaves the speaker unmanaged. A speaker in several listed groups
  // takes the last one. decode ensures crossovers has as many entries as groups.
  for (size_t e = 0; e < params.groups.size(); ++e)
    for (size_t s = 0; s < speakers && s < layout.speakers.size(); ++s)
      if (layout.speakers[s].group == params.groups[e] && layout.speakers[s].type != 4)
        b->crossover[s] = std::max(params.crossovers[e], 0);
  // Starting responses: unit subwoofer gain and no extra delay for every speaker.
  b->responses = managedResponses(m, *b, std::vector<double>(speakers, 1.0),
                                  std::vector<double>(speakers, 0.0), &b->spectra);
  m.bass = b;
}

void bassControl(Model &m, const StepContext &context) {
  const auto &b = *m.bass;
  const size_t speakers = speakerCount(m);
  const double rate = rateOf(m);
  std::vector<size_t> managed;
  for (size_t s = 0; s < speakers; ++s)
    if (b.crossover[s] > 0 && !b.subs.empty())
      managed.push_back(s);
  // The grid has 48 log points from 20 Hz to twice the highest managed crossover, capped at 300
  // Hz: crossovers of 80 and 120 Hz give a top of 240 Hz.
  int highestXo = 80;
  for (size_t s : managed)
    highestXo = std::max(highestXo, b.crossover[s]);
  const float lowest = 20, highest = static_cast<float>(std::min(2.0 * highestXo, 300.0));
  const auto grid = dsp::logFrequencies(48, lowest, highest);
  std::vector<size_t> bins;
  // Each grid frequency is rounded to its nearest bin.
  for (float f : grid)
    bins.push_back(static_cast<size_t>(std::lround(f * transformSize / rate)));

  // Levels over the grid per position for one speaker with its subwoofer path (gain, delay).
  const auto levels = [&](size_t ch, double gain, double delay) {
    // One row per position of the speaker's managed level in dB at the grid bins.
    std::vector<std::vector<float>> out;
    for (size_t p = 0; p < positionCount(m); ++p) {
      std::vector<float> row;
      for (size_t k : bins)
        row.push_back(
            static_cast<float>(dsp::toDb(std::norm(managedAt(m, b, p, ch, k, gain, delay)))));
      out.push_back(std::move(row));
    }
    return out;
  };
  // The cost: how far the levels spread over positions and frequencies.
  const auto cost = [](const std::vector<std::vector<float>> &rows) {
    // The cost is the standard deviation of all dB values, over positions and frequencies
    // together: levels 0, 2 and 4 give about 1.63. The max with 0 absorbs rounding that would make
    // the variance negative.
    double sum = 0, squares = 0;
    size_t n = 0;
    for (const auto &row : rows)
      for (float v : row) {
        sum += v;
        squares += double(v) * v;
        ++n;
      }
    const double mean = n ? sum / double(n) : 0;
    return static_cast<float>(
        std::sqrt(std::max(squares / double(std::max<size_t>(n, 1)) - mean * mean, 0.0)));
  };
  // Minimum or maximum per frequency over the rows; the ±300 dB start values are replaced by the
  // first row.
  const auto envelope = [](const std::vector<std::vector<float>> &rows, bool upper) {
    std::vector<float> out(rows.empty() ? 0 : rows[0].size(), upper ? -300.0f : 300.0f);
    for (const auto &row : rows)
      for (size_t i = 0; i < row.size(); ++i)
        out[i] = upper ? std::max(out[i], row[i]) : std::min(out[i], row[i]);
    return out;
  };

  auto o = std::make_shared<Optimisation>();
  constexpr int iterations = 24;
  // Step 0 moves the subwoofers for every managed speaker at once; then each speaker alone.
  std::vector<std::vector<size_t>> members{managed};
  for (size_t s : managed)
    members.push_back({s});
  for (size_t i = 0; i < members.size(); ++i) {
    OptimisationStep step;
    // Kind 0 lists only the subwoofers as speakers. Kind 1 lists its own speaker first, then the
    // subwoofers.
    step.kind = i == 0 ? 0 : 1;
    step.iterations = iterations;
    step.lowest = lowest;
    step.highest = highest;
    step.frequencies = grid;
    if (i > 0)
      step.speakers.push_back(static_cast<uint32_t>(members[i][0]));
    for (int s : b.subs)
      step.speakers.push_back(static_cast<uint32_t>(s));
    o->steps.push_back(std::move(step));
  }
  std::vector<double> gains(speakers, 1.0), delays(speakers, 0.0);
  // Seeded from the parameters, so replaying the step makes the same draws and reaches the same
  // gains and delays.
  std::mt19937_64 random(static_cast<uint64_t>(b.params.seed));
  std::normal_distribution<double> jitter(0.0, 1.0);
  // Delay trials stay within 4 ms, 192 samples at 48000 Hz.
  const double maxDelay = rate * 0.004;
  const int total = iterations * int(members.size());
  // Applies a trial gain in dB and a delay on top of each member's current settings, then scores
  // all their rows together.
  const auto combined = [&](const std::vector<size_t> &group, double gainDb, double delay,
                            std::vector<std::vector<float>> *rows) {
    std::vector<std::vector<float>> all;
    for (size_t s : group) {
      auto r = levels(s, gains[s] * std::pow(10.0, gainDb / 20), delays[s] + delay);
      all.insert(all.end(), r.begin(), r.end());
    }
    if (rows != nullptr)
      *rows = all;
    return cost(all);
  };
  for (size_t i = 0; i < members.size(); ++i) {
    o->current = static_cast<int>(i);
    auto &step = o->steps[i];
    std::vector<std::vector<float>> rows;
    double bestGain = 0, bestDelay = 0;
    // The unchanged settings are the baseline. A trial replaces the best only if it lowers the
    // cost.
    step.value = combined(members[i], 0, 0, &rows);
    step.initialLower = step.currentLower = envelope(rows, false);
    step.initialUpper = step.currentUpper = envelope(rows, true);
    step.iteration = 0;
    // Each state is published as a copy, so later changes to o do not reach the receiver.
    if (context.publish)
      context.publish(std::make_shared<const Optimisation>(*o));
    for (int it = 1; it <= iterations; ++it) {
      checkpoint(context, double(int(i) * iterations + it) / double(total));
      // The spread shrinks linearly, from 1 on the first iteration to 1/24 on the last. Gain
      // trials scatter with a deviation of 3 dB times the spread, clamped to ±6 dB. Delay trials
      // scatter with half of maxDelay times the spread, clamped to ±maxDelay.
      const double spread = 1.0 - double(it - 1) / iterations;
      const double g = std::clamp(bestGain + 3 * spread * jitter(random), -6.0, 6.0);
      const double d =
          std::clamp(bestDelay + maxDelay * 0.5 * spread * jitter(random), -maxDelay, maxDelay);
      // An empty group, as when no speaker is managed, scores 0, which never beats its own
      // baseline.
      const float value = members[i].empty() ? 0.0f : combined(members[i], g, d, &rows);
      if (value < step.value) {
        step.value = value;
        bestGain = g;
        bestDelay = d;
        step.currentLower = envelope(rows, false);
        step.currentUpper = envelope(rows, true);
      }
      step.iteration = it;
      if (context.publish)
        context.publish(std::make_shared<const Optimisation>(*o));
    }
    // The best change is folded into each member's gain and delay, so the single-speaker steps
    // start from the group result.
    for (size_t s : members[i]) {
      gains[s] *= std::pow(10.0, bestGain / 20);
      delays[s] += bestDelay;
    }
  }
  // current is set past the last step.
  o->current = static_cast<int>(o->steps.size());
  auto c = std::make_shared<BassControlled>();
  c->optimisation = o;
  c->responses = managedResponses(m, b, gains, delays, nullptr);
  m.control = c;
}

// ---- Multi-speaker steps -----------------------------------------------------------------------

void align(Model &m) {
  // Uses the same delay and gain design as delayGain, but never switched off.
  auto d = std::make_shared<DelaysGains>();
  designDelayGain(m, *d, false);
  m.alignment = d;
}

// Product of a high-pass and a low-pass Butterworth response at each bin. An order or frequency of
// 0 or below omits that side, and with both omitted the filter is a flat 1.
Bins speakerFilterBins(const SpeakerFilter &f, double rate) {
  Bins bins(binCount);
  for (size_t k = 0; k < binCount; ++k) {
    const double hz = dsp::binHz(k, rate);
    std::complex<double> h = 1.0;
    if (f.hpOrder > 0 && f.hpFrequency > 0)
      h *= dsp::butterworth(hz / f.hpFrequency, f.hpOrder, true);
    if (f.lpOrder > 0 && f.lpFrequency > 0)
      h *= dsp::butterworth(hz / f.lpFrequency, f.lpOrder, false);
    bins[k] = std::complex<float>(h);
  }
  return bins;
}

void calculateChannel(Model &m, Channel &c, const StepContext &context) {
  const double rate = rateOf(m);
  const auto &p = c.params;
  const auto &al = *m.alignment;
  c.speakerFilters.clear();
  // Applies speaker s's alignment gain plus gainDb, and its alignment delay, to a copy of the
  // bins.
  const auto aligned = [&](int s, Bins bins, double gainDb) {
    const auto g = static_cast<float>(std::pow(10.0, (al.gainDb[size_t(s)] + gainDb) / 20));
    for (size_t k = 0; k < binCount; ++k)
      bins[k] *= g * dsp::delay(k, transformSize, al.delaySamples[size_t(s)]);
    return bins;
  };
  // The channel's response at one position and bin: each speaker's measured bin times its filter,
  // summed over the filters chosen so far.
  const auto sumAt = [&](size_t pos, const std::map<int, Bins> &filters, size_t k) {
    std::complex<float> sum = 0;
    for (const auto &[s, f] : filters)
      sum += measuredBins(m, pos, size_t(s))[k] * f[k];
    return sum;
  };
  // A main speaker of -1 adds no filter, and the supports start from silence.
  if (p.mainSpeaker >= 0)
    c.speakerFilters[p.mainSpeaker] =
        aligned(p.mainSpeaker, speakerFilterBins(p.mainFilter, rate), 0);
  size_t done = 0;
  for (const auto &entry : p.supports) {
    checkpoint(context, double(++done) / double(p.supports.size() + 1));
    // A supporting speaker plays its band at its level; its delay and polarity are chosen
    // so that it adds to what the channel already plays there.
    Bins band = speakerFilterBins(entry.filter, rate);
    // Missing limits default: low to 20 Hz, high to max(4·low, 120). A low of 20 Hz gives 120 Hz,
    // and 50 Hz gives 200 Hz.
    const double low = entry.support.low > 0 ? entry.support.low : 20;
    const double high = entry.support.high > low ? entry.support.high : std::max(low * 4, 120.0);
    for (size_t k = 0; k < binCount; ++k) {
      const double hz = dsp::binHz(k, rate);
      band[k] *= std::complex<float>(dsp::crossover(hz, low, 4, true) *
                                     dsp::crossover(hz, high, 4, false));
    }
    band = aligned(entry.speaker, band, entry.support.level);
    std::vector<size_t> bins;
    for (float f : dsp::logFrequencies(24, low, high))
      bins.push_back(static_cast<size_t>(std::lround(f * transformSize / rate)));
    // Tries both polarities and 25 shifts from -3 to +3 ms in 0.25 ms steps. It keeps the choice
    // with the largest summed magnitude over all positions and 24 band points. Because best starts
    // at -1, the first trial is always taken, and ties keep the earlier one.
    double best = -1;
    Bins chosen = band;
    for (int sign : {1, -1})
      for (double ms = -3; ms <= 3.001; ms += 0.25) {
        const double shift = ms * rate / 1000;
        double score = 0;
        for (size_t pos = 0; pos < positionCount(m); ++pos)
          for (size_t k : bins) {
            const auto extra = measuredBins(m, pos, size_t(entry.speaker))[k] * band[k] *
                               static_cast<float>(sign) * dsp::delay(k, transformSize, shift);
            // Scored against the filters chosen so far, so each support is fitted to the main
            // speaker and the supports before it.
            score += std::abs(sumAt(pos, c.speakerFilters, k) + extra);
          }
        if (score > best) {
          best = score;
          for (size_t k = 0; k < binCount; ++k)
            chosen[k] = band[k] * static_cast<float>(sign) * dsp::delay(k, transformSize, shift);
        }
      }
    c.speakerFilters[entry.speaker] = std::move(chosen);
  }
  // The combined response per position, used by finishChannel and by the channel power correction.
  c.combined.clear();
  for (size_t pos = 0; pos < positionCount(m); ++pos) {
    Bins sum(binCount);
    for (size_t k = 0; k < binCount; ++k)
      sum[k] = sumAt(pos, c.speakerFilters, k);
    c.combined.push_back(std::move(sum));
  }
  // Stage 2 marks a calculated channel, which ChannelPowerCorr requires; any earlier power
  // correction is cleared.
  c.stage = 2;
  c.power.reset();
}

// Realises each speaker filter and the combined response of each position, both multiplied by the
// channel correction when one is given.
void finishChannel(const Model &m, Channel &c, const Bins *correction) {
  RealFft fft(transformSize);
  c.filters.clear();
  for (const auto &[s, f] : c.speakerFilters)
    c.filters[s] = realise(fft, correction ? multiply(f, *correction) : f).first;
  c.results.clear();
  for (size_t pos = 0; pos < positionCount(m); ++pos)
    c.results.push_back(
        dsp::backToTime(fft, correction ? multiply(c.combined[pos], *correction) : c.combined[pos],
                        responseLength));
}

void powerCorrectChannel(Model &m, Channel &c, const ChannelPowerParams &params) {
  const double rate = rateOf(m);
  std::vector<const Bins *> responses;
  for (const auto &r : c.combined)
    responses.push_back(&r);
  // The channel is corrected as one speaker: its combined responses are averaged and smoothed as
  // preprocess does for a single speaker.
  const auto smoothed = dsp::smoothPower(averagePower(responses), smoothingOctaves);
  const auto &a = *m.analysis;
  const int main = c.params.mainSpeaker;
  // The lower limit is the main speaker's analysed limit, or 20 Hz without a main speaker. The
  // upper limit is highCutoff when it is set, capped at 0.45 of the rate.
  const double low = main >= 0 ? a.low[size_t(main)] : 20.0;
  const double high =
      params.highCutoff > 0 ? std::min<double>(params.highCutoff, rate * 0.45) : rate * 0.45;
  const int type = main >= 0 ? m.layout->speakers[size_t(main)].type : 1;
  const auto [bandLow, bandHigh] = referenceBand(type);
  const double reference = meanDb(smoothed, bandLow, std::min(bandHigh, rate * 0.45), rate);
  RealFft fft(transformSize);
  const auto correction = dsp::minimumPhase(
      fft, correctionMagnitude(smoothed, reference, params.target, low, high, rate, 0));
  c.power = params;
  c.stage = 3;
  finishChannel(m, c, &correction);
}

} // namespace

// ---- The model ---------------------------------------------------------------------------------

void validateChannel(const Model &m, const ChannelParams &p) {
  // A main speaker of -1 means none. Each support must name an existing speaker other than the
  // main one.
  const int speakers = static_cast<int>(speakerCount(m));
  if (p.input < 0 || p.input >= static_cast<int>(m.layout->inputTypes.size()))
    fail(BREL_INVALID_ARGUMENT,
         "input " + std::to_string(p.input) + " is not an input of the design");
  if (p.mainSpeaker < -1 || p.mainSpeaker >= speakers)
    fail(BREL_INVALID_ARGUMENT, "main speaker " + std::to_string(p.mainSpeaker) + " is unknown");
  for (const auto &s : p.supports)
    if (s.speaker < 0 || s.speaker >= speakers || s.speaker == p.mainSpeaker)
      fail(BREL_INVALID_ARGUMENT, "support speaker " + std::to_string(s.speaker) + " is not valid");
}

int DesignLayout::mainSpeaker(int input) const {
  for (size_t s = 0; s < speakers.size(); ++s)
    if (speakers[s].input == input)
      return static_cast<int>(s);
  return -1;
}

double Target::at(double hz) const {
  switch (kind) {
  case Shelves:
    return dsp::shelfDb(hz, bass, treble);
  case Points:
    // Interpolates over the shorter of the two arrays.
    return dsp::interpolate(frequencies.data(), gains.data(),
                            static_cast<int>(std::min(frequencies.size(), gains.size())), hz);
  default:
    return 0;
  }
}

void SystemData::finish() {
  peaks.clear();
  for (const auto &cell : cells)
    peaks.push_back(cell.empty() ? 0 : peakOf(cell));
}

const char *opName(Op op) {
  switch (op) {
  case Op::Preprocess:
    return "preprocess";
  case Op::PhaseCorr:
    return "phasecorr";
  case Op::DelayGain:
    return "delay_gain";
  case Op::PowerCorr:
    return "powercorr";
  case Op::BmInit:
    return "bm_initialize";
  case Op::BmOptimize:
    return "bm_optimize";
  case Op::Align:
    return "align";
  case Op::VmxCreate:
    return "vmx_create";
  case Op::VmxCalc:
    return "vmx_calc";
  case Op::ChannelPowerCorr:
    return "channel_powercorr";
  case Op::VmxDelete:
    return "vmx_delete";
  }
  return "step";
}

// The cases fall through, so dropping a step also clears every result below it in the switch.
void dropFrom(Model &m, Op op) {
  // The ladder: each step's results and everything built on them.
  switch (op) {
  case Op::Preprocess:
    m.analysis.reset();
    [[fallthrough]];
  case Op::PhaseCorr:
    m.phase.reset();
    [[fallthrough]];
  case Op::DelayGain:
    m.delays.reset();
    [[fallthrough]];
  case Op::PowerCorr:
    m.correction.reset();
    [[fallthrough]];
  case Op::BmInit:
    m.bass.reset();
    [[fallthrough]];
  case Op::BmOptimize:
    m.control.reset();
    break;
  default:
    break;
  }
  // Preprocess and Align also clear the alignment and every channel, and leave no channel current.
  if (op == Op::Preprocess || op == Op::Align) {
    m.alignment.reset();
    m.channels.clear();
    m.current = -1;
  }
  // The history keeps only what the remaining results were made from.
  const auto rank = [](Op o) {
    // Ranks steps for trimming the history: Align ranks 10, every step from VmxCreate on ranks 11,
    // and the others rank by their enum value. Steps of equal or higher rank than op are removed.
    return o == Op::Align ? 10 : o >= Op::VmxCreate ? 11 : static_cast<int>(o);
  };
  // Only the steps up to BmOptimize, and Align, trim the history here.
  if (op <= Op::BmOptimize || op == Op::Align)
    std::erase_if(m.history, [&](const Step &s) { return rank(s.op) >= rank(op); });
}

// Runs one step and records it. The erase_if calls remove history entries that the new result
// replaces, so replaying the history rebuilds the current state.
void apply(Model &m, const Step &step, const StepContext &context) {
  switch (step.op) {
  case Op::Preprocess:
    preprocess(m, context);
    break;
  case Op::PhaseCorr:
    phaseCorrect(m, context);
    break;
  case Op::DelayGain:
    delayGain(m);
    break;
  case Op::PowerCorr:
    powerCorrect(m, decode<StandardPowerParams>(step.params), context);
    break;
  case Op::BmInit:
    bassManage(m, decode<BassParams>(step.params));
    break;
  case Op::BmOptimize:
    bassControl(m, context);
    break;
  case Op::Align:
    align(m);
    break;
  case Op::VmxCreate: {
    auto params = decode<ChannelParams>(step.params);
    validateChannel(m, params);
    auto c = std::make_shared<Channel>();
    c->params = std::move(params);
    // Replaces any channel on that input and makes it current. Earlier history steps with this
    // step's input are removed.
    m.channels[c->params.input] = c;
    m.current = c->params.input;
    std::erase_if(m.history, [&](const Step &s) { return s.input == step.input; });
    break;
  }
  case Op::VmxCalc: {
    const auto it = m.channels.find(step.input);
    if (it == m.channels.end())
      fail(BREL_BAD_STATE_ERROR, "no channel has been created");
    // Computes on a copy, which takes the old channel's place only after both calls.
    auto c = std::make_shared<Channel>(*it->second);
    calculateChannel(m, *c, context);
    finishChannel(m, *c, nullptr);
    it->second = c;
    // Keeps this input's create step, which the replayed channel is built from.
    std::erase_if(m.history,
                  [&](const Step &s) { return s.input == step.input && s.op != Op::VmxCreate; });
    break;
  }
  case Op::ChannelPowerCorr: {
    const auto params = decode<ChannelPowerParams>(step.params);
    const auto it = m.channels.find(params.input);
    // The channel must have been calculated, that is, be at stage 2 or later.
    if (it == m.channels.end() || it->second->stage < 2)
      fail(BREL_BAD_STATE_ERROR,
           "input " + std::to_string(params.input) + " has no calculated channel");
    auto c = std::make_shared<Channel>(*it->second);
    powerCorrectChannel(m, *c, params);
    it->second = c;
    std::erase_if(m.history, [&](const Step &s) {
      return s.input == step.input && s.op == Op::ChannelPowerCorr;
    });
    break;
  }
  case Op::VmxDelete:
    // A negative input does nothing. A deletion is never added to the history, because removing
    // the input's steps already leaves a history that replays without the channel.
    if (step.input < 0)
      return;
    m.channels.erase(step.input);
    std::erase_if(m.history, [&](const Step &s) { return s.input == step.input; });
    return; // nothing to replay
  }
  m.history.push_back(step);
}

Model makeModel(const void *blob, uint64_t size, int technology, bool noDelayGain,
                const Description *processor) {
  if (blob == nullptr || size == 0)
    fail(BREL_INVALID_ARGUMENT, "no measurement data");
  Content content = readBlob(blob, size);
  if (content.positions.empty())
    fail(BREL_NOT_READY_ERROR, "the measurement has no measured position");
  Model m;
  m.technology = technology;
  m.noDelayGain = noDelayGain;
  const auto *bytes = static_cast<const uint8_t *>(blob);
  m.measurementBlob.assign(bytes, bytes + size);
  auto layout = std::make_shared<DesignLayout>();
  const auto channels = static_cast<size_t>(content.channels);
  // The processor's layout is used only when its uuid matches and it lists as many speakers as the
  // measurement has channels.
  if (processor != nullptr && processor->uuid == content.uuid &&
      processor->speakers.size() == channels) {
    for (const auto &s : processor->speakers)
      layout->speakers.push_back({s.type, s.group, s.input});
    for (const auto &in : processor->inputs)
      layout->inputTypes.push_back(in.type);
    layout->crossoverMax = processor->crossoverMax;
  }
  // Also covers a matching processor that lists no inputs. Each speaker then becomes type 1, with
  // its own group and input.
  if (layout->inputTypes.empty()) {
    // A processor the engine does not know: each speaker its own group and input.
    layout->speakers.clear();
    for (size_t s = 0; s < channels; ++s)
      layout->speakers.push_back({1, static_cast<int>(s), static_cast<int>(s)});
    layout->inputTypes.assign(channels, 0);
  }
  m.layout = layout;

  auto measured = std::make_shared<Measured>();
  RealFft fft(transformSize);
  std::vector<std::vector<float>> cells;
  for (const Position &p : content.positions)
    for (const Response &r : p.channels) {
      // Each derived response is kept both in time and as a spectrum, by position and then
      // channel, so cell and spectrum indices match.
      cells.push_back(*r.derived);
      measured->spectra.push_back(dsp::transform(fft, *r.derived));
    }
  measured->system = makeSystem(static_cast<int>(content.positions.size()), content.channels,
                                content.rate, std::move(cells));
  measured->content = std::move(content);
  m.measured = measured;
  return m;
}

// ---- Parameters and the blob
// ---------------------------------------------------------------------

namespace {

// Writes all five fields whatever the kind, and readTarget reads them back in the same order.
void writeTarget(ByteWriter &w, const Target &t) {
  w.i32(t.kind);
  w.f32(t.bass);
  w.f32(t.treble);
  w.floats(t.frequencies);
  w.floats(t.gains);
}
Target readTarget(ByteReader &r) {
  Target t;
  const int kind = r.i32();
  // Only kinds 0, 1 and 2 are accepted.
  if (kind < 0 || kind > 2)
    fail(BREL_INVALID_ARGUMENT, "the design data are damaged");
  t.kind = static_cast<Target::Kind>(kind);
  t.bass = r.f32();
  t.treble = r.f32();
  t.frequencies = r.floats();
  t.gains = r.floats();
  return t;
}
void writeFilter(ByteWriter &w, const SpeakerFilter &f) {
  w.f32(f.hpFrequency);
  w.i32(f.hpOrder);
  w.f32(f.lpFrequency);
  w.i32(f.lpOrder);
}
SpeakerFilter readFilter(ByteReader &r) {
  SpeakerFilter f;
  f.hpFrequency = r.f32();
  f.hpOrder = r.i32();
  f.lpFrequency = r.f32();
  f.lpOrder = r.i32();
  return f;
}
void writeSupport(ByteWriter &w, const Support &s) {
  w.f32(s.level);
  w.f32(s.low);
  w.f32(s.high);
  w.u8(s.smooth);
}
Support readSupport(ByteReader &r) {
  Support s;
  s.level = r.f32();
  s.low = r.f32();
  s.high = r.f32();
  s.smooth = r.u8() != 0;
  return s;
}
// The reader names the design data in its failures.
ByteReader paramReader(const std::vector<uint8_t> &bytes) {
  return ByteReader{bytes.data(), bytes.size(), "the design data"};
}

nlohmann::json targetJson(const Target &t) {
  if (t.kind == Target::Shelves)
    return {{"shelves", {t.bass, t.treble}}};
  if (t.kind == Target::Points)
    return {{"frequencies", t.frequencies}, {"gains", t.gains}};
  return nullptr;
}
nlohmann::json filterJson(const SpeakerFilter &f) {
  return {{"hpFrequency", f.hpFrequency},
          {"hpOrder", f.hpOrder},
          {"lpFrequency", f.lpFrequency},
          {"lpOrder", f.lpOrder}};
}
nlohmann::json supportJson(const Support &s) {
  return {{"level", s.level}, {"low", s.low}, {"high", s.high}, {"smooth", s.smooth}};
}

constexpr char designMagic[4] = {'B', 'R', 'D', 'B'};

} // namespace

std::vector<uint8_t> encode(const StandardPowerParams &p) {
  ByteWriter w;
  w.floats(p.low);
  w.floats(p.high);
  w.u32(static_cast<uint32_t>(p.targets.size()));
  for (const auto &t : p.targets)
    writeTarget(w, t);
  return std::move(w.bytes);
}
template <> StandardPowerParams decode(const std::vector<uint8_t> &bytes) {
  auto r = paramReader(bytes);
  StandardPowerParams p;
  p.low = r.floats();
  p.high = r.floats();
  // A target takes at least 20 bytes (kind, two shelves and two empty lists), which bounds the
  // count before any target is read.
  const uint32_t n = r.count(20);
  for (uint32_t i = 0; i < n; ++i)
    p.targets.push_back(readTarget(r));
  return p;
}

std::vector<uint8_t> encode(const ChannelPowerParams &p) {
  ByteWriter w;
  w.i32(p.input);
  writeTarget(w, p.target);
  w.f32(p.highCutoff);
  return std::move(w.bytes);
}
template <> ChannelPowerParams decode(const std::vector<uint8_t> &bytes) {
  auto r = paramReader(bytes);
  ChannelPowerParams p;
  p.input = r.i32();
  p.target = readTarget(r);
  p.highCutoff = r.f32();
  return p;
}

std::vector<uint8_t> encode(const BassParams &p) {
  ByteWriter w;
  w.ints(p.groups);
  w.ints(p.crossovers);
  w.u8(p.join);
  w.i64(p.seed);
  w.i32(p.type);
  return std::move(w.bytes);
}
template <> BassParams decode(const std::vector<uint8_t> &bytes) {
  auto r = paramReader(bytes);
  BassParams p;
  p.groups = r.ints();
  p.crossovers = r.ints();
  // Groups and crossovers are paired by index, so unequal lengths are rejected.
  if (p.groups.size() != p.crossovers.size())
    fail(BREL_INVALID_ARGUMENT, "the design data are damaged");
  p.join = r.u8() != 0;
  p.seed = r.i64();
  p.type = r.i32();
  return p;
}

std::vector<uint8_t> encode(const ChannelParams &p) {
  ByteWriter w;
  w.i32(p.input);
  w.i32(p.mainSpeaker);
  writeFilter(w, p.mainFilter);
  writeSupport(w, p.mainSupport);
  w.f32(p.fsiso);
  w.u32(static_cast<uint32_t>(p.supports.size()));
  for (const auto &s : p.supports) {
    w.i32(s.speaker);
    writeFilter(w, s.filter);
    writeSupport(w, s.support);
    w.u8(s.infraBass);
  }
  w.u8(p.infraBass);
  w.ints(p.overrides);
  return std::move(w.bytes);
}
template <> ChannelParams decode(const std::vector<uint8_t> &bytes) {
  auto r = paramReader(bytes);
  ChannelParams p;
  p.input = r.i32();
  p.mainSpeaker = r.i32();
  p.mainFilter = readFilter(r);
  p.mainSupport = readSupport(r);
  p.fsiso = r.f32();
  const uint32_t n = r.count(35);
  for (uint32_t i = 0; i < n; ++i) {
    SupportEntry s;
    s.speaker = r.i32();
    s.filter = readFilter(r);
    s.support = readSupport(r);
    s.infraBass = r.u8() != 0;
    p.supports.push_back(s);
  }
  p.infraBass = r.u8() != 0;
  p.overrides = r.ints();
  return p;
}

// Parameters as JSON for the steps that carry them; other steps give an empty object.
nlohmann::json describe(const Step &step) {
  switch (step.op) {
  case Op::PowerCorr: {
    const auto p = decode<StandardPowerParams>(step.params);
    nlohmann::json targets = nlohmann::json::array();
    for (const auto &t : p.targets)
      targets.push_back(targetJson(t));
    return {{"low", p.low}, {"high", p.high}, {"targets", targets}};
  }
  case Op::ChannelPowerCorr: {
    const auto p = decode<ChannelPowerParams>(step.params);
    return {{"input", p.input}, {"target", targetJson(p.target)}, {"highCutoff", p.highCutoff}};
  }
  case Op::BmInit: {
    const auto p = decode<BassParams>(step.params);
    return {{"groups", p.groups},
            {"crossovers", p.crossovers},
            {"join", p.join},
            {"seed", p.seed},
            {"type", p.type}};
  }
  case Op::VmxCreate: {
    const auto p = decode<ChannelParams>(step.params);
    nlohmann::json supports = nlohmann::json::array();
    for (const auto &s : p.supports)
      supports.push_back({{"speaker", s.speaker},
                          {"filter", filterJson(s.filter)},
                          {"support", supportJson(s.support)},
                          {"infraBass", s.infraBass}});
    return {{"input", p.input},
            {"mainSpeaker", p.mainSpeaker},
            {"mainFilter", filterJson(p.mainFilter)},
            {"mainSupport", supportJson(p.mainSupport)},
            {"fsiso", p.fsiso},
            {"supports", supports},
            {"infraBass", p.infraBass},
            {"overrides", p.overrides}};
  }
  default:
    return nlohmann::json::object();
  }
}

// The order is magic and version, technology, noDelayGain and state, then the speakers with three
// int32 each, the input types and crossoverMax, then the measurement blob, then each history step
// as op, input and parameter block.
std::vector<uint8_t> writeDesign(const Model &m, int state, uint32_t version) {
  ByteWriter w;
  w.raw(designMagic, 4);
  w.u32(version);
  w.i32(m.technology);
  w.u8(m.noDelayGain);
  w.i32(state);
  w.u32(static_cast<uint32_t>(m.layout->speakers.size()));
  for (const auto &s : m.layout->speakers) {
    w.i32(s.type);
    w.i32(s.group);
    w.i32(s.input);
  }
  w.ints(m.layout->inputTypes);
  w.f32(m.layout->crossoverMax);
  w.block(m.measurementBlob);
  w.u32(static_cast<uint32_t>(m.history.size()));
  for (const auto &s : m.history) {
    w.i32(static_cast<int32_t>(s.op));
    w.i32(s.input);
    w.block(s.params);
  }
  return std::move(w.bytes);
}

Model readDesign(const void *data, uint64_t size, int *state) {
  if (data == nullptr || size == 0)
    fail(BREL_INVALID_ARGUMENT, "no design data");
  ByteReader r{static_cast<const uint8_t *>(data), size, "the design data"};
  r.header(designMagic, designBlobVersion);
  const int technology = r.i32();
  const bool noDelayGain = r.u8() != 0;
  *state = r.i32();
  auto layout = std::make_shared<DesignLayout>();
  // Each speaker takes 12 bytes: type, group and input.
  const uint32_t speakers = r.count(12);
  for (uint32_t i = 0; i < speakers; ++i) {
    DesignLayout::Speaker s;
    s.type = r.i32();
    s.group = r.i32();
    s.input = r.i32();
    layout->speakers.push_back(s);
  }
  layout->inputTypes = r.ints();
  layout->crossoverMax = r.f32();
  const auto measurement = r.block();
  // Each step takes at least 12 bytes: op, input and the length of its parameter block.
  const uint32_t steps = r.count(12);
  std::vector<Step> history;
  for (uint32_t i = 0; i < steps; ++i) {
    Step s;
    const int op = r.i32();
    // Ops outside the enum's first-to-last range are rejected.
    if (op < static_cast<int>(Op::Preprocess) || op > static_cast<int>(Op::VmxDelete))
      fail(BREL_INVALID_ARGUMENT, "the design data are damaged");
    s.op = static_cast<Op>(op);
    s.input = r.i32();
    s.params = r.block();
    history.push_back(std::move(s));
  }
  if (technology != BREL_DESIGN_STANDARD && technology != BREL_DESIGN_MULTI_SPEAKER)
    fail(BREL_INVALID_ARGUMENT, "the design data are damaged");
  // The model is rebuilt from the saved measurement without a processor, so it starts with the
  // default layout. The saved layout must have the same number of speakers.
  Model m = makeModel(measurement.data(), measurement.size(), technology, noDelayGain, nullptr);
  if (layout->speakers.size() != m.layout->speakers.size())
    fail(BREL_INVALID_ARGUMENT, "the design data are damaged");
  // The saved layout replaces the default one before the replay. An empty StepContext has no
  // publish callback, so bassControl publishes nothing during the replay.
  m.layout = layout;
  // Every step is computed again from its parameters: the results come out the same.
  for (const Step &s : history)
    apply(m, s, StepContext{});
  return m;
}

} // namespace brelsim
