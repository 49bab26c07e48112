// What a multi-speaker design's details say: its channels, filters, corrected
// responses and recommendations, read afresh from the engine at each call.
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "DesignRecords.h"
#include "core/libraries/LibraryCalls.h"

#include <cstring>

namespace brel {

namespace {

// Reads the design's multi-speaker details and hands them to the reader while
// the design cannot go; the engine's pointers are read inside it. The engine
// decides about a missing design. Returns the engine's code, 0 on success.
template <typename Read> int withVeltraDetails(const FilterDesign::Impl &impl, Read read) {
  const FilterDesign::Impl::Use use(impl);
  brel_multi_speaker_details details;
  // Zeroed first so any pointer or count the engine leaves unset reads as null or zero, which the
  // readers below test for.
  std::memset(&details, 0, sizeof details);
  // The reader runs only on success; otherwise the caller's result keeps its initial value and the
  // engine's code is returned.
  const int rc = BREL_DESIGN_CALL(brel_design_details(use.get(), &details));
  if (rc == BrelResult::Success)
    read(details);
  return rc;
}

// The list the engine gives for an input; null for an input it lists nothing for.
const brel_list_entry *listEntry(const brel_multi_speaker_details &details,
                                 const brel_list_entry *lists, int input) {
  // A missing list, a negative input, and an input at or past input_count all give null. With
  // input_count 4, input 4 gives null and input 3 gives the fourth entry.
  if (lists == nullptr || input < 0 || input >= details.input_count)
    return nullptr;
  return &lists[input];
}

} // namespace

bool FilterDesign::Impl::veltraChannelExists(int input) const {
  bool exists = false;
  // An engine failure is thrown, so false means the engine answered and listed no such channel.
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    // A null created list means no channel. Repeats of the same input change nothing because the
    // flag only ever turns true.
    for (int i = 0; details.created != nullptr && i < details.created_count; ++i)
      exists = exists || details.created[i].input == input;
  }));
  return exists;
}

PlotData FilterDesign::Impl::getVeltraFilter(int input, int speaker, int numPoints) const {
  checkState(BREL_DESIGN_MS_CALCULATED);
  // Zero-filled before the details: a negative count throws first.
  SpectrumBuffer buffer(numPoints, 0);
  bool filtered = false;
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    const brel_system *filters = details.filters;
    // Without a filter matrix the reader leaves filtered false, and the method returns an empty
    // PlotData instead of throwing.
    if (filters == nullptr || filters->elements == nullptr)
      return;
    // Indices are checked against this design's matrix: with 2 columns and 3 rows, input 2 or
    // speaker 3 throws.
    if (input < 0 || input >= filters->num_columns || speaker < 0 || speaker >= filters->num_rows)
      throw FilterDesignError::ChannelIndexOutOfBounds;
    // Elements are stored row by row, one row per speaker: with 4 columns, input 1 and speaker 2
    // read element 1 + 2 * 4 = 9.
    const brel_element *filter = &filters->elements[input + speaker * filters->num_columns];
    // Runs inside the reader because filter points into engine memory; the engine writes the curve
    // into the buffer's own arrays through the spectrum record.
    BREL_DESIGN_CALL(brel_dsp_spectrum(&buffer.spectrum, filter));
    filtered = true;
  }));
  if (!filtered)
    return {};
  // The PlotData is built from the buffer's arrays after the engine call, using the count the
  // record holds.
  return PlotData(buffer.spectrum.count, buffer.spectrum.frequencies, buffer.spectrum.levels);
}

PlotData FilterDesign::Impl::getVeltraResponse(int input, int numPoints) const {
  checkState(BREL_DESIGN_MS_CALCULATED);
  PlotData curve;
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    // Computed inside the reader because details.result is engine memory, read only while the
    // design is held.
    curve = getMagnitudeResponse(input, numPoints, 0.0F, details.result);
  }));
  return curve;
}

std::pair<PlotData, PlotData> FilterDesign::Impl::getVeltraResponseEnvelope(int input,
                                                                            int numPoints) const {
  checkState(BREL_DESIGN_MS_CALCULATED);
  std::pair<PlotData, PlotData> curves;
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    curves = getMagnitudeResponseEnvelope(input, numPoints, 0.0F, details.result);
  }));
  return curves;
}

PlotData FilterDesign::Impl::getVeltraImpulseResponse(int input, int lengthMs) const {
  checkState(BREL_DESIGN_MS_CALCULATED);
  PlotData curve;
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    curve = getImpulseResponse(input, lengthMs, details.result);
  }));
  return curve;
}

int FilterDesign::Impl::recommendedReferenceSpeakerOverrideVmx(int input) const {
  // This recommendation needs only the preprocessed state, not the calculated one.
  checkState(BREL_DESIGN_MS_PREPROCESSED);
  int reference = -1;
  // Unlike the other readers, the engine's code is not thrown here: a failure leaves the result at
  // -1.
  withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    const brel_list_entry *entry = listEntry(details, details.recommended_reference, input);
    // Only the first item counts, and a negative first item is treated as no recommendation, so -1
    // also means none.
    if (entry != nullptr && entry->count > 0 && entry->items != nullptr && entry->items[0] >= 0)
      reference = entry->items[0];
  });
  return reference;
}

std::vector<int> FilterDesign::Impl::recommendedSupportSpeakers(int input) const {
  std::vector<int> speakers;
  // No state is checked here; a missing or empty list gives an empty vector.
  throwOnBrelError(withVeltraDetails(*this, [&](const brel_multi_speaker_details &details) {
    const brel_list_entry *entry = listEntry(details, details.recommended_support, input);
    // All count items are copied, in the engine's order.
    if (entry != nullptr && entry->count > 0 && entry->items != nullptr)
      speakers.assign(entry->items, entry->items + entry->count);
  }));
  return speakers;
}

// ---- Public getters ----------------------------------------------------------------------------

bool FilterDesign::veltraChannelExists(int input) const {
  // Each public getter forwards to the implementation unchanged, keeping its state checks and
  // exceptions.
  return impl->veltraChannelExists(input);
}

PlotData FilterDesign::getVeltraFilter(int input, int speaker, int numPoints) const {
  return impl->getVeltraFilter(input, speaker, numPoints);
}

PlotData FilterDesign::getVeltraResponse(int input, int numPoints) const {
  return impl->getVeltraResponse(input, numPoints);
}

std::pair<PlotData, PlotData> FilterDesign::getVeltraResponseEnvelope(int input,
                                                                      int numPoints) const {
  return impl->getVeltraResponseEnvelope(input, numPoints);
}

PlotData FilterDesign::getVeltraImpulseResponse(int input, int lengthMs) const {
  return impl->getVeltraImpulseResponse(input, lengthMs);
}

int FilterDesign::recommendedReferenceSpeakerOverrideVmx(int input) const {
  return impl->recommendedReferenceSpeakerOverrideVmx(input);
}

std::vector<int> FilterDesign::recommendedSupportSpeakers(int input) const {
  return impl->recommendedSupportSpeakers(input);
}

} // namespace brel
