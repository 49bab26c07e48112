#pragma once

// Program-side forms of the engine's design records: a spectrum record with
// storage of its own, and one view of a design's details whatever its
// technology.

#include <brel.h>

#include <cstdint>
#include <vector>

namespace brel {

// A spectrum record whose arrays belong to the buffer. Not copied: the engine
// writes through the record's pointers.
class SpectrumBuffer {
public:
  // Zero-filled arrays of count points; a negative count throws
  // std::length_error.
  SpectrumBuffer(int32_t count, int32_t sampleRate);
  SpectrumBuffer(const SpectrumBuffer &) = delete;
  SpectrumBuffer &operator=(const SpectrumBuffer &) = delete;

  brel_spectrum spectrum{};
  std::vector<float> frequencies;
  std::vector<float> levels;
};

// The details record of a design, read at construction, with the fields the
// program reads whatever the technology. The pointers are engine memory: read
// them before the next engine call on the design.
class UnionDetails {
public:
  // Technology 1 reads the multi-speaker record, any other value the standard
  // one. Throws BrelResult::Code when the engine refuses.
  UnionDetails(brel_filter_design *design, int technology);

  union Record {
    brel_standard_details kestro;
    brel_multi_speaker_details veltra;
  } record;

  const brel_system *system = nullptr;
  const float *lowerLimits = nullptr;
  const float *upperLimits = nullptr;
};

} // namespace brel
