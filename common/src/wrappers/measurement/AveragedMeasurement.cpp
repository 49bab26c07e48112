/*
 * Builds an averaged spectrum for a set of channels. With one channel the engine averages straight
 * into the object's arrays. With several, each channel is averaged into scratch arrays and the
 * channels are combined as linear amplitudes.
 */
#include "AveragedMeasurement.h"

#include "core/libraries/LibraryCalls.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/design/DesignRecords.h"

#include <cmath>
#include <stdexcept>

namespace brel {

AveragedMeasurement::AveragedMeasurement(MadeByCreate, int32_t sampleRate) {
  measurementData.count = pointCount;
  measurementData.sample_rate = sampleRate;
  measurementData.frequencies = frequencies.data();
  measurementData.levels = levels.data();
}

std::shared_ptr<AveragedMeasurement> AveragedMeasurement::create(brel_filter_design *design,
                                                                 const std::set<int> &channels,
                                                                 int32_t sampleRate) {
  if (channels.empty())
    throw std::invalid_argument("an averaged measurement needs at least one channel");
  if (design == nullptr)
    throw FilterDesignError::NotInitialised;
  // One allocation: the record and the shared pointer's bookkeeping together.
  auto averaged = std::make_shared<AveragedMeasurement>(MadeByCreate{}, sampleRate);
  // The design's system view is taken with the multi-speaker layout under Veltra technology and
  // with the standard layout otherwise.
  const int technology = FilterDesign::instance()->technology() == Technology::Veltra
                             ? BREL_DESIGN_MULTI_SPEAKER
                             : BREL_DESIGN_STANDARD;
  const UnionDetails details(design, technology);
  const brel_system *system = details.system;

  // The engine writes into measurementData, whose arrays are the object's own, so nothing is
  // copied.
  if (channels.size() == 1) {
    throwOnBrelError(BREL_DESIGN_CALL(
        brel_dsp_averagespectrum(&averaged->measurementData, system, *channels.begin())));
    return averaged;
  }

  // Levels add as amplitudes, so a quiet channel does not drag the mean down
  // as far as a mean of decibels would.
  std::array<float, pointCount> localFrequencies{};
  std::array<float, pointCount> localLevels{};
  brel_spectrum channelMeasurement{pointCount, sampleRate, localFrequencies.data(),
                                   localLevels.data()};
  for (int channel : channels) {
    throwOnBrelError(
        BREL_DESIGN_CALL(brel_dsp_averagespectrum(&channelMeasurement, system, channel)));
    // levels starts zeroed and collects the sum of the amplitudes; for example, -6 dB and -20 dB
    // add 0.501 and 0.1.
    for (int k = 0; k < pointCount; ++k)
      averaged->levels[k] = static_cast<float>(double(averaged->levels[k]) +
                                               std::pow(10.0, double(localLevels[k] / 20.0F)));
  }
  const auto n = static_cast<float>(channels.size());
  // Divides by the channel count and returns to dB: 0.601 / 2 = 0.3005, about -10.4 dB, where the
  // mean of the decibels would give -13 dB.
  for (int k = 0; k < pointCount; ++k)
    averaged->levels[k] = 20.0F * std::log10(averaged->levels[k] / n);
  // std::set iterates in ascending order, so these are the highest channel's frequencies.
  averaged->frequencies = localFrequencies;
  return averaged;
}

} // namespace brel
