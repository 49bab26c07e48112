#pragma once

// The bass-control optimiser's progress as the filter-design page keeps it:
// one entry per optimisation step, with the step's envelopes as curves.

#include "core/records/PlotData.h"

#include <cstdint>
#include <vector>

struct BassControlStep {
  // The last read changed this step's curves.
  bool changed = false;
  int32_t iteration = -1;
  int32_t iterationCount = 0;
  // 0: the bass alone, 1 and 2: a channel against the bass.
  int32_t kind = 0;
  std::vector<uint32_t> speakers;
  float lowestFrequency = 0.0F;
  float highestFrequency = 0.0F;
  PlotData initialLower;
  PlotData initialUpper;
  PlotData currentLower;
  PlotData currentUpper;
  // The optimiser's last figure for the step; a change brings new current curves.
  float value = 0.0F;
};

// Empty it and set the index to -1 before a new optimisation.
struct OngoingBassControlData {
  int32_t currentStep = -1;
  std::vector<BassControlStep> steps;
};
