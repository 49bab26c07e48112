#include "BrelFilterDesign.h"

#include <memory>

namespace brel {

namespace {
// Engine design states: standard designs count from 2, multi-speaker designs
// from 200; 10000 and above marks a restored design not yet resumed.
constexpr int kestroPreprocessed = 4;
constexpr int kestroCalculated = 10;
constexpr int bassManagementCalculated = 12;
constexpr int bassControlCalculated = 18;
constexpr int veltraPreprocessed = 400;
constexpr int veltraCalculated = 2000;
constexpr int suspended = 10000;

constexpr float defaultFsisoMax = 150.0F;
constexpr float lowestCrossover = 20.0F;
constexpr float emptyGroupCurtain = 100.0F;
} // namespace

FilterDesign *FilterDesign::instance() {
  static const std::unique_ptr<FilterDesign> design(new FilterDesign);
  return design.get();
}

bool FilterDesign::isInitialised() const {
  return state_.initialised;
}

Technology::Type FilterDesign::technology() const {
  return state_.technology;
}

void FilterDesign::setTechnology(Technology::Type technology) {
  state_.technology = technology;
}

bool FilterDesign::isKestroDesign() const {
  return state_.initialised && state_.technology == Technology::Kestro;
}

bool FilterDesign::isPreprocessed() const {
  if (!state_.initialised)
    return false;
  return state_.engineState >=
         (state_.technology == Technology::Kestro ? kestroPreprocessed : veltraPreprocessed);
}

bool FilterDesign::isSuspended() const {
  return state_.initialised && state_.engineState >= suspended;
}

bool FilterDesign::isKestroCalculated() const {
  return isKestroDesign() && state_.engineState >= kestroCalculated;
}

bool FilterDesign::isBassManagementCalculated() const {
  return isKestroDesign() && state_.engineState >= bassManagementCalculated;
}

bool FilterDesign::isBassControlCalculated() const {
  return isKestroDesign() && state_.engineState >= bassControlCalculated;
}

bool FilterDesign::isVeltraCalculated() const {
  return state_.initialised && state_.engineState >= veltraCalculated;
}

bool FilterDesign::isPhaseCorrFull() const {
  return state_.phaseCorrFull;
}

float FilterDesign::getFsisoMax() const {
  return defaultFsisoMax;
}

std::pair<float, float> FilterDesign::getDefaultSpeakerSupportRange(int speaker) const {
  Q_UNUSED(speaker);
  return {0.0F, 0.0F};
}

std::vector<int> FilterDesign::recommendedSupportSpeakers(int input) const {
  Q_UNUSED(input);
  return {};
}

int FilterDesign::recommendedReferenceSpeakerOverrideVmx(int input) const {
  Q_UNUSED(input);
  return -1;
}

float FilterDesign::getDefaultCrossover(int input) const {
  Q_UNUSED(input);
  return lowestCrossover;
}

std::pair<float, float> FilterDesign::defaultCurtainsForGroup(const std::set<int> &speakers) const {
  Q_UNUSED(speakers);
  return {emptyGroupCurtain, emptyGroupCurtain};
}

BreakPoints FilterDesign::getDefaultTargetKestro(int speaker) const {
  Q_UNUSED(speaker);
  return {}; // the full range without breakpoints
}

BreakPoints FilterDesign::getDefaultTargetVmx(int input) const {
  Q_UNUSED(input);
  return {}; // the full range without breakpoints
}

std::pair<float, float> FilterDesign::getDefaultShelfyTargetKestro(int speaker) const {
  Q_UNUSED(speaker);
  return {0.0F, 0.0F};
}

std::pair<float, float> FilterDesign::getDefaultShelfyTargetVmx(int input) const {
  Q_UNUSED(input);
  return {0.0F, 0.0F};
}

BreakPoints FilterDesign::shelvesToTarget(float bassDb, float trebleDb) const {
  Q_UNUSED(bassDb);
  Q_UNUSED(trebleDb);
  return {}; // the full range without breakpoints
}

std::pair<PlotData, int> FilterDesign::getMeasuredImpulseResponse(int speaker, int length) const {
  Q_UNUSED(speaker);
  Q_UNUSED(length);
  return {PlotData(), 0};
}

} // namespace brel
