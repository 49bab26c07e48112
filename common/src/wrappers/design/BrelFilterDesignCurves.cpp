// Curves of a design's result systems for the plots: magnitude responses,
// their envelopes over the listening positions and impulse responses.

#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "DesignRecords.h"
#include "core/libraries/LibraryCalls.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace brel {

namespace {

bool hasRows(const brel_system *system) {
  return system != nullptr && system->num_rows > 0 && system->elements != nullptr;
}

// Channels are the system's columns, so a valid channel runs from 0 to num_columns - 1; with 4
// columns, channel 4 or -1 throws ChannelIndexOutOfBounds.
void checkChannel(int channel, const brel_system &system) {
  if (channel < 0 || channel >= system.num_columns)
    throw FilterDesignError::ChannelIndexOutOfBounds;
}

// The public getters call this before their state check, so a negative count throws
// std::length_error even when the design has not reached the needed state.
void requireCount(int pointCount) {
  if (pointCount < 0)
    throw std::length_error("a curve cannot have a negative number of points");
}

// Exactly zero, either sign, takes the unsmoothed engine functions; NaN does not.
bool unsmoothed(float smoothing) {
  // Positive and negative zero compare equal here, while NaN compares unequal and so goes to the
  // smoothing engine functions.
  return smoothing == 0.0F;
}

// Copies count points from the engine's arrays into a PlotData, so the spectrum's buffer only
// needs to live until this returns.
PlotData curveOf(const brel_spectrum &spectrum) {
  return PlotData(spectrum.count, spectrum.frequencies, spectrum.levels);
}

// Runs the converter on one result system of the standard details, read
// under the operation's own name and while the design cannot go; a missing
// design has no results.
template <typename Convert>
auto onKestroResult(const FilterDesign::Impl &impl,
                    const brel_system *const brel_standard_details::*result, const char *function,
                    int line, Convert convert) {
  const FilterDesign::Impl::Use use(impl);
  brel_standard_details details;
  // Zeroing leaves every result pointer null unless the engine fills it, so a result the engine
  // has not made reaches the converter as null and gives empty curves.
  std::memset(&details, 0, sizeof details);
  // Without a design the engine is not called and the zeroed details are passed on, so the
  // converter sees a null system.
  if (use)
    throwOnBrelError(libcall::wrapped(
        libcall::Brel, "brel_design_details(design, &kestro)", __FILE__, line, function,
        [&] { return brel_design_details(use.get(), &details); },
        libcall::FailureForm::NameResultText));
  // The pointer-to-member picks one system from the details: for
  // &brel_standard_details::correction this reads details.correction. The converter runs while use
  // still holds the design, so the system it reads cannot go meanwhile.
  return convert(details.*result);
}

// Passing the caller's function name and line makes an engine failure report the getter that
// asked, not this shared helper.
#define ON_KESTRO_RESULT(result, convert)                                                          \
  onKestroResult(*this, &brel_standard_details::result, __PRETTY_FUNCTION__, __LINE__, convert)

// The multi-speaker technology has its own preprocessed state, so measured curves are gated on the
// state that matches the current technology.
int measuredState(Technology::Type technology) {
  return technology == Technology::Veltra ? BREL_DESIGN_MS_PREPROCESSED : BREL_DESIGN_PREPROCESSED;
}

} // namespace

// ---- Converters ---------------------------------------------------------------------------------

const brel_system *FilterDesign::Impl::getMeasuredSystem(brel_filter_design *design) const {
  // A null design yields a null system, which the converters turn into empty curves.
  if (design == nullptr)
    return nullptr;
  // The two technologies fill different details structs, so the technology picks the struct to
  // read the measured system from.
  if (technology() == Technology::Veltra) {
    brel_multi_speaker_details veltra;
    std::memset(&veltra, 0, sizeof veltra);
    throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(design, &veltra)));
    // The pointer refers to data the engine holds; the public getters keep their Use alive across
    // the whole read.
    return veltra.measured;
  }
  brel_standard_details kestro;
  std::memset(&kestro, 0, sizeof kestro);
  throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(design, &kestro)));
  return kestro.measured;
}

// Averages one column over all rows (the listening positions); an exact zero smoothing takes the
// unsmoothed average, any other value the smoothed one.
PlotData FilterDesign::Impl::getMagnitudeResponse(int channel, int pointCount, float smoothing,
                                                  const brel_system *system) const {
  requireCount(pointCount);
  if (!hasRows(system))
    return {};
  checkChannel(channel, *system);
  // The buffer supplies the arrays the engine writes pointCount levels into; curveOf copies them
  // out before the buffer goes.
  SpectrumBuffer buffer(pointCount, 0);
  const int rc = unsmoothed(smoothing)
                     ? BREL_DESIGN_CALL(brel_dsp_averagespectrum(&buffer.spectrum, system, channel))
                     : BREL_DESIGN_CALL(brel_dsp_smooth_average_spect(&buffer.spectrum, system,
                                                                      channel, smoothing));
  throwOnBrelError(rc);
  return curveOf(buffer.spectrum);
}

// Builds per-point minimum and maximum levels over all rows of one column, reusing one buffer for
// every row.
std::pair<PlotData, PlotData>
FilterDesign::Impl::getMagnitudeResponseEnvelope(int channel, int pointCount, float smoothing,
                                                 const brel_system *system) const {
  requireCount(pointCount);
  if (!hasRows(system))
    return {};
  checkChannel(channel, *system);
  // One pair of arrays serves every row.
  SpectrumBuffer buffer(pointCount, 0);
  const auto spectrumOfRow = [&](int row) {
    // Elements are stored row by row: with 3 columns, row 2 of channel 1 is element 2 * 3 + 1 = 7.
    // The 64-bit product keeps large systems from overflowing.
    const brel_element *element =
        &system->elements[static_cast<int64_t>(row) * system->num_columns + channel];
    const int rc =
        unsmoothed(smoothing)
            ? BREL_DESIGN_CALL(brel_dsp_spectrum(&buffer.spectrum, element))
            : BREL_DESIGN_CALL(brel_dsp_smooth_spect(&buffer.spectrum, element, smoothing));
    throwOnBrelError(rc);
  };
  // Row 0 seeds both bounds, so a system with a single row gives two identical curves.
  spectrumOfRow(0);
  PlotData lower = curveOf(buffer.spectrum);
  PlotData upper = lower;
  // Later rows are compared over the same number of points as row 0.
  const qsizetype points = lower.yValues.size();
  for (int row = 1; row < system->num_rows; ++row) {
    spectrumOfRow(row);
    for (qsizetype k = 0; k < points; ++k) {
      const double level = buffer.levels[static_cast<size_t>(k)];
      // The bounds start equal and lower never rises above upper, so a level below lower cannot
      // also exceed upper and the else skips that test.
      if (lower.yValues[k] > level)
        lower.yValues[k] = level;
      else if (level > upper.yValues[k])
        upper.yValues[k] = level;
    }
  }
  return {std::move(lower), std::move(upper)};
}

// Uses only row 0, the first position, of the given column.
PlotData FilterDesign::Impl::getImpulseResponse(int channel, int length,
                                                const brel_system *system) const {
  if (!hasRows(system))
    return {};
  checkChannel(channel, *system);
  const brel_element &element = system->elements[channel];
  PlotData curve;
  // The peak index is set before any early return, so it is known even when the curve has no
  // samples.
  curve.peakIndex = element.peak_index;
  const int64_t fs = element.sample_rate;
  if (fs <= 0 || element.samples == nullptr)
    return curve; // no time axis to put the samples on
  // The asked length, but at least 100 ms past the peak, and never past the samples.
  const int64_t wanted =
      std::max(int64_t(length) * fs / 1000, int64_t(element.peak_index) + fs * 100 / 1000);
  // Example: at 48000 Hz, 50 ms asks 2400 samples, but a peak at 1000 needs 1000 + 4800 = 5800, so
  // 5800 samples are taken unless the element has fewer.
  const int64_t count = std::min(int64_t(element.sample_count), wanted);
  if (count <= 0)
    return curve;
  // Shifts the time axis so the design's common origin sits at 0 ms: with an origin of 480 at
  // 48000 Hz, sample 0 is plotted at -10 ms.
  const int64_t origin = impulseTimeOrigin();
  curve.xValues.reserve(count);
  curve.yValues.reserve(count);
  for (int64_t i = 0; i < count; ++i) {
    // Converts a sample offset to milliseconds: 96 samples at 48000 Hz are 2 ms.
    curve.xValues.append(double(i - origin) * 1000.0 / double(fs));
    curve.yValues.append(element.samples[i]);
  }
  return curve;
}

// ---- The standard design's result systems -------------------------------------------------------

PlotData FilterDesign::Impl::getKestroResponse(int channel, int pointCount, float smoothing) const {
  // The standard design's response after correction, read from its correction system.
  return ON_KESTRO_RESULT(correction, [&](const brel_system *system) {
    return getMagnitudeResponse(channel, pointCount, smoothing, system);
  });
}

std::pair<PlotData, PlotData>
FilterDesign::Impl::getKestroResponseEnvelope(int channel, int pointCount, float smoothing) const {
  return ON_KESTRO_RESULT(correction, [&](const brel_system *system) {
    return getMagnitudeResponseEnvelope(channel, pointCount, smoothing, system);
  });
}

PlotData FilterDesign::Impl::getKestroImpulseResponse(int channel, int length) const {
  return ON_KESTRO_RESULT(correction, [&](const brel_system *system) {
    return getImpulseResponse(channel, length, system);
  });
}

PlotData FilterDesign::Impl::getBassManagementResponse(int channel, int pointCount) const {
  // Bass management curves always pass zero smoothing, so they take the unsmoothed engine
  // functions.
  return ON_KESTRO_RESULT(bass_management, [&](const brel_system *system) {
    return getMagnitudeResponse(channel, pointCount, 0.0F, system);
  });
}

std::pair<PlotData, PlotData>
FilterDesign::Impl::getBassManagementResponseEnvelope(int channel, int pointCount) const {
  return ON_KESTRO_RESULT(bass_management, [&](const brel_system *system) {
    return getMagnitudeResponseEnvelope(channel, pointCount, 0.0F, system);
  });
}

PlotData FilterDesign::Impl::getBassManagementImpulseResponse(int channel, int length) const {
  return ON_KESTRO_RESULT(bass_management, [&](const brel_system *system) {
    return getImpulseResponse(channel, length, system);
  });
}

PlotData FilterDesign::Impl::getBassControlResponse(int channel, int pointCount) const {
  return ON_KESTRO_RESULT(bass_control, [&](const brel_system *system) {
    return getMagnitudeResponse(channel, pointCount, 0.0F, system);
  });
}

std::pair<PlotData, PlotData>
FilterDesign::Impl::getBassControlResponseEnvelope(int channel, int pointCount) const {
  return ON_KESTRO_RESULT(bass_control, [&](const brel_system *system) {
    return getMagnitudeResponseEnvelope(channel, pointCount, 0.0F, system);
  });
}

PlotData FilterDesign::Impl::getBassControlImpulseResponse(int channel, int length) const {
  return ON_KESTRO_RESULT(bass_control, [&](const brel_system *system) {
    return getImpulseResponse(channel, length, system);
  });
}

// ---- Public getters -----------------------------------------------------------------------------

PlotData FilterDesign::getMeasuredResponse(int channel, int pointCount, float smoothing) const {
  // The count is checked first, so a negative count throws before the state check or any engine
  // call.
  requireCount(pointCount);
  // Checks the state that matches the current technology, as measuredState picks it.
  impl->checkState(measuredState(technology()));
  // The Use lives until the return, so the measured system's pointer stays valid while the curve
  // is built from it.
  const Impl::Use use(*impl);
  return impl->getMagnitudeResponse(channel, pointCount, smoothing,
                                    impl->getMeasuredSystem(use.get()));
}

std::pair<PlotData, PlotData> FilterDesign::getMeasuredResponseEnvelope(int channel, int pointCount,
                                                                        float smoothing) const {
  requireCount(pointCount);
  impl->checkState(measuredState(technology()));
  const Impl::Use use(*impl);
  return impl->getMagnitudeResponseEnvelope(channel, pointCount, smoothing,
                                            impl->getMeasuredSystem(use.get()));
}

std::pair<PlotData, int> FilterDesign::getMeasuredImpulseResponse(int channel, int length) const {
  impl->checkState(measuredState(technology()));
  const Impl::Use use(*impl);
  PlotData response = impl->getImpulseResponse(channel, length, impl->getMeasuredSystem(use.get()));
  // The peak is read out before the response is moved into the returned pair.
  const int peak = response.peakIndex;
  return {std::move(response), peak};
}

PlotData FilterDesign::getKestroResponse(int channel, int pointCount, float smoothing) const {
  requireCount(pointCount);
  // The standard correction results need the power-corrected state.
  impl->checkState(BREL_DESIGN_POWER_CORRECTED);
  return impl->getKestroResponse(channel, pointCount, smoothing);
}

std::pair<PlotData, PlotData> FilterDesign::getKestroResponseEnvelope(int channel, int pointCount,
                                                                      float smoothing) const {
  requireCount(pointCount);
  impl->checkState(BREL_DESIGN_POWER_CORRECTED);
  return impl->getKestroResponseEnvelope(channel, pointCount, smoothing);
}

PlotData FilterDesign::getKestroImpulseResponse(int channel, int length) const {
  impl->checkState(BREL_DESIGN_POWER_CORRECTED);
  return impl->getKestroImpulseResponse(channel, length);
}

PlotData FilterDesign::getBassManagementResponse(int channel, int pointCount) const {
  requireCount(pointCount);
  // The bass management magnitude curves need the bass-managed state, unlike its impulse response
  // below.
  impl->checkState(BREL_DESIGN_BASS_MANAGED);
  return impl->getBassManagementResponse(channel, pointCount);
}

std::pair<PlotData, PlotData>
FilterDesign::getBassManagementResponseEnvelope(int channel, int pointCount) const {
  requireCount(pointCount);
  impl->checkState(BREL_DESIGN_BASS_MANAGED);
  return impl->getBassManagementResponseEnvelope(channel, pointCount);
}

PlotData FilterDesign::getBassManagementImpulseResponse(int channel, int length) const {
  // Its impulse response is shown from the power correction on.
  impl->checkState(BREL_DESIGN_POWER_CORRECTED);
  return impl->getBassManagementImpulseResponse(channel, length);
}

PlotData FilterDesign::getBassControlResponse(int channel, int pointCount) const {
  requireCount(pointCount);
  // Bass control curves need the bass-controlled state, which the optimisation reaches.
  impl->checkState(BREL_DESIGN_BASS_CONTROLLED);
  return impl->getBassControlResponse(channel, pointCount);
}

std::pair<PlotData, PlotData> FilterDesign::getBassControlResponseEnvelope(int channel,
                                                                           int pointCount) const {
  requireCount(pointCount);
  impl->checkState(BREL_DESIGN_BASS_CONTROLLED);
  return impl->getBassControlResponseEnvelope(channel, pointCount);
}

PlotData FilterDesign::getBassControlImpulseResponse(int channel, int length) const {
  impl->checkState(BREL_DESIGN_BASS_CONTROLLED);
  return impl->getBassControlImpulseResponse(channel, length);
}

} // namespace brel
