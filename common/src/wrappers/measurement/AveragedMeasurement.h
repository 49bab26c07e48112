#pragma once

#include <brel.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>

namespace brel {

// The averaged response of a set of channels, kept as an engine spectrum
// record whose arrays live inside the object itself: made in place, shared,
// never copied or moved.
class AveragedMeasurement {
  struct MadeByCreate {};

public:
  static constexpr int32_t pointCount = 2048;

  // One channel: the engine's average of it over the positions. Several: the
  // dB of the mean linear amplitude, on the highest channel's frequencies.
  // Throws std::invalid_argument for an empty set (before any engine call)
  // and BrelResult::Code when the engine refuses.
  static std::shared_ptr<AveragedMeasurement>
  create(brel_filter_design *design, const std::set<int> &channels, int32_t sampleRate);

  AveragedMeasurement(MadeByCreate, int32_t sampleRate);
  AveragedMeasurement(const AveragedMeasurement &) = delete;
  AveragedMeasurement &operator=(const AveragedMeasurement &) = delete;

  brel_spectrum measurementData{};
  std::array<float, pointCount> frequencies{};
  std::array<float, pointCount> levels{};
};

} // namespace brel
