/*
 * Defines the program-side design records. Compile-time checks pin the engine's details records to
 * the sizes and offsets the program reads. SpectrumBuffer allocates zero-filled arrays and points
 * its spectrum record at them. UnionDetails zeroes a union, asks the engine for the record that
 * matches the technology, and keeps pointers to that record's measured system and support limits.
 */
#include "DesignRecords.h"

#include "core/libraries/LibraryCalls.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace brel {

// Where the program reads the engine's details records.
static_assert(sizeof(brel_standard_details) == 216);
// A header with another layout stops the build here instead of letting the program read the wrong
// fields.
static_assert(offsetof(brel_standard_details, support_low) == 64);
static_assert(offsetof(brel_standard_details, support_high) == 72);
static_assert(offsetof(brel_standard_details, measured) == 96);
static_assert(offsetof(brel_standard_details, serialised_size) == 200);
static_assert(offsetof(brel_standard_details, serialised_data) == 208);
static_assert(sizeof(brel_multi_speaker_details) == 152);
static_assert(offsetof(brel_multi_speaker_details, measured) == 24);
static_assert(offsetof(brel_multi_speaker_details, support_low) == 32);
static_assert(offsetof(brel_multi_speaker_details, support_high) == 40);
static_assert(offsetof(brel_multi_speaker_details, serialised_size) == 136);
static_assert(offsetof(brel_multi_speaker_details, serialised_data) == 144);
static_assert(sizeof(brel_design_options) == 8);
static_assert(offsetof(brel_design_options, no_delay_gain) == 5);

namespace {
std::vector<float> zeros(int32_t count) {
  // Checked before the vector is made, because a negative count converted to size_t would ask for
  // a huge allocation.
  if (count < 0)
    throw std::length_error("negative spectrum point count");
  return std::vector<float>(static_cast<size_t>(count), 0.0F);
}
} // namespace

SpectrumBuffer::SpectrumBuffer(int32_t count, int32_t sampleRate)
    : frequencies(zeros(count)), levels(zeros(count)) {
  spectrum.count = count;
  spectrum.sample_rate = sampleRate;
  // With zero points the record carries null pointers rather than the data of an empty vector.
  spectrum.frequencies = count > 0 ? frequencies.data() : nullptr;
  spectrum.levels = count > 0 ? levels.data() : nullptr;
}

UnionDetails::UnionDetails(brel_filter_design *design, int technology) {
  // The whole union is zeroed so the larger member's bytes are defined whichever record the engine
  // fills.
  std::memset(&record, 0, sizeof record);
  // Only BREL_DESIGN_MULTI_SPEAKER selects the multi-speaker member; every other value reads the
  // standard record.
  if (technology == BREL_DESIGN_MULTI_SPEAKER) {
    brel_multi_speaker_details &veltra = record.veltra;
    throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(design, &veltra)));
    system = veltra.measured;
    lowerLimits = veltra.support_low;
    upperLimits = veltra.support_high;
  } else {
    brel_standard_details &kestro = record.kestro;
    throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(design, &kestro)));
    system = kestro.measured;
    lowerLimits = kestro.support_low;
    upperLimits = kestro.support_high;
  }
}

} // namespace brel
