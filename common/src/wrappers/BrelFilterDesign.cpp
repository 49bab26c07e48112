/*
 * Keeps the one FilterDesign and answers its state and default queries from state_. initialise
 * sets the technology's created state, startPreprocess moves it to the preprocessed state, and
 * each is* query compares engineState against a threshold, so a later state also passes every
 * earlier check. The default queries look up per-speaker or per-input maps in state_ and fall back
 * to fixed values. getDefaultCrossover also clamps by the default Device's crossover limit.
 * destroy clears the design and emits brelFilterDesignDestroyed.
 */
#include "BrelFilterDesign.h"

#include "Device.h"
#include "core/libraries/ErrorCodes.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace brel {

namespace {
// Engine design states: standard designs count from 2, multi-speaker designs
// from 200; 10000 and above marks a restored design not yet resumed.
constexpr int kestroCreated = 2;
constexpr int veltraCreated = 200;
constexpr int kestroPreprocessed = 4;
constexpr int kestroCalculated = 10;
constexpr int bassManagementCalculated = 12;
constexpr int bassControlCalculated = 18;
constexpr int veltraPreprocessed = 400;
constexpr int veltraCalculated = 2000;
constexpr int suspended = 10000;

// Returned unless an initialised Veltra design holds its own value.
constexpr float defaultFsisoMax = 150.0F;
constexpr float lowestCrossover = 20.0F;
// Both curtains of a group without speakers.
constexpr float emptyGroupCurtain = 100.0F;
// Corner frequencies of the two breakpoints that shelvesToTarget builds.
constexpr float shelfCornerBass = 200.0F;
constexpr float shelfCornerTreble = 4000.0F;
} // namespace

// Built on the first call through the private constructor and kept until program exit.
FilterDesign *FilterDesign::instance() {
  static const std::unique_ptr<FilterDesign> design(new FilterDesign);
  return design.get();
}

bool FilterDesign::isInitialised() const {
  return state_.initialised;
}

// Without a design nothing happens; otherwise the call is counted and the observer hears
// "cancel(true)" or "cancel(false)".
void FilterDesign::cancel(bool flush) {
  if (!state_.initialised)
    return;
  ++state_.cancels;
  if (state_.observer)
    state_.observer(flush ? "cancel(true)" : "cancel(false)");
}

// Runs and emits even without a design; the technology is kept.
void FilterDesign::destroy() {
  if (state_.observer)
    state_.observer("destroy");
  state_.initialised = false;
  state_.engineState = 0;
  emit brelFilterDesignDestroyed();
}

// A repeat call with the same technology keeps the current state, so a preprocessed design is not
// reset; another technology restarts at its created state.
void FilterDesign::initialise(std::shared_ptr<SerialisedObject> measurement,
                              Technology::Type technology) {
  Q_UNUSED(measurement);
  if (state_.initialised && state_.technology == technology)
    return;
  state_.initialised = true;
  state_.technology = technology;
  state_.engineState = technology == Technology::Kestro ? kestroCreated : veltraCreated;
}

void FilterDesign::resume(std::shared_ptr<SerialisedFilterDesign> design,
                          std::shared_ptr<SerialisedObject> measurement) {
  Q_UNUSED(design);
  Q_UNUSED(measurement);
  // A non-zero result is thrown as a BrelResult::Code and leaves the state as it was.
  if (state_.resumeResult != 0)
    throw static_cast<BrelResult::Code>(state_.resumeResult);
  state_.initialised = true;
  state_.engineState = state_.resumedState;
}

// Each call is counted; a failure code or an unfinished run leaves engineState as it was, and no
// created state is required.
void FilterDesign::startPreprocess() {
  ++state_.preprocessStarts;
  if (state_.preprocessResult != 0 || !state_.preprocessFinishes)
    return;
  state_.engineState =
      state_.technology == Technology::Kestro ? kestroPreprocessed : veltraPreprocessed;
}

// Not cleared by a later success.
int FilterDesign::preprocessError() const {
  return state_.preprocessResult;
}

Technology::Type FilterDesign::technology() const {
  return state_.technology;
}

// engineState is left as it is, so the threshold checks then use the other technology's values.
void FilterDesign::setTechnology(Technology::Type technology) {
  state_.technology = technology;
}

bool FilterDesign::isKestroDesign() const {
  return state_.initialised && state_.technology == Technology::Kestro;
}

// A Kestro design at 10 (calculated) passes 4; a Veltra design still at 200 fails 400.
bool FilterDesign::isPreprocessed() const {
  if (!state_.initialised)
    return false;
  return state_.engineState >=
         (state_.technology == Technology::Kestro ? kestroPreprocessed : veltraPreprocessed);
}

// Holds for any technology.
bool FilterDesign::isSuspended() const {
  return state_.initialised && state_.engineState >= suspended;
}

// The Kestro ladder runs 10, 12, 18, so bass control calculated implies the two checks before it.
bool FilterDesign::isKestroCalculated() const {
  return isKestroDesign() && state_.engineState >= kestroCalculated;
}

bool FilterDesign::isBassManagementCalculated() const {
  return isKestroDesign() && state_.engineState >= bassManagementCalculated;
}

bool FilterDesign::isBassControlCalculated() const {
  return isKestroDesign() && state_.engineState >= bassControlCalculated;
}

// No technology check: any state from 2000 up counts, suspended ones included.
bool FilterDesign::isVeltraCalculated() const {
  return state_.initialised && state_.engineState >= veltraCalculated;
}

bool FilterDesign::isPhaseCorrFull() const {
  return state_.phaseCorrFull;
}

float FilterDesign::getFsisoMax() const {
  if (state_.initialised && state_.technology == Technology::Veltra && state_.fsisoMax)
    return *state_.fsisoMax;
  return defaultFsisoMax;
}

// An unknown speaker gives (0, 0).
std::pair<float, float> FilterDesign::getDefaultSpeakerSupportRange(int speaker) const {
  const auto found = state_.supportRanges.find(speaker);
  return found == state_.supportRanges.end() ? std::pair{0.0F, 0.0F} : found->second;
}

std::vector<int> FilterDesign::recommendedSupportSpeakers(int input) const {
  const auto found = state_.recommendedSupport.find(input);
  return found == state_.recommendedSupport.end() ? std::vector<int>() : found->second;
}

// -1 for a Kestro or uninitialised design, before Veltra preprocessing, and for an input without
// an entry.
int FilterDesign::recommendedReferenceSpeakerOverrideVmx(int input) const {
  if (!state_.initialised || state_.technology != Technology::Veltra ||
      state_.engineState < veltraPreprocessed)
    return -1;
  const auto found = state_.recommendedReference.find(input);
  return found == state_.recommendedReference.end() ? -1 : found->second;
}

float FilterDesign::getDefaultCrossover(int input) const {
  const auto found = state_.crossovers.find(input);
  float crossover = found == state_.crossovers.end() ? lowestCrossover : found->second;
  crossover = std::min(crossover, Device::instance()->crossoverMax());
  return std::max(crossover, lowestCrossover);
}

std::pair<float, float> FilterDesign::defaultCurtainsForGroup(const std::set<int> &speakers) const {
  if (speakers.empty())
    return {emptyGroupCurtain, emptyGroupCurtain};
  float low = std::numeric_limits<float>::max();
  float high = 0.0F;
  // Takes the lowest low and the highest high; speakers (30, 18000) and (40, 20000) give (30,
  // 20000), and an unknown speaker counts as (10, 22000).
  for (int speaker : speakers) {
    const auto found = state_.speakerCurtains.find(speaker);
    const auto curtains =
        found == state_.speakerCurtains.end() ? std::pair{10.0F, 22000.0F} : found->second;
    low = std::min(low, curtains.first);
    high = std::max(high, curtains.second);
  }
  return {low, high};
}

BreakPoints FilterDesign::getDefaultTargetKestro(int speaker) const {
  const auto found = state_.targetsKestro.find(speaker);
  // Lookups without an entry give empty breakpoints or (0, 0).
  return found == state_.targetsKestro.end() ? BreakPoints() : found->second;
}

BreakPoints FilterDesign::getDefaultTargetVmx(int input) const {
  const auto found = state_.targetsVmx.find(input);
  return found == state_.targetsVmx.end() ? BreakPoints() : found->second;
}

std::pair<float, float> FilterDesign::getDefaultShelfyTargetKestro(int speaker) const {
  const auto found = state_.shelvesKestro.find(speaker);
  return found == state_.shelvesKestro.end() ? std::pair{0.0F, 0.0F} : found->second;
}

std::pair<float, float> FilterDesign::getDefaultShelfyTargetVmx(int input) const {
  const auto found = state_.shelvesVmx.find(input);
  return found == state_.shelvesVmx.end() ? std::pair{0.0F, 0.0F} : found->second;
}

BreakPoints FilterDesign::shelvesToTarget(float bassDb, float trebleDb) const {
  // Two breakpoints carrying the shelf gains, at the shelves' corners.
  BreakPoints target;
  // Gains 3 and -2 give breakpoints (200 Hz, 3) and (4000 Hz, -2).
  target.frequencies = {shelfCornerBass, shelfCornerTreble};
  target.gains = {bassDb, trebleDb};
  return target;
}

std::pair<PlotData, int> FilterDesign::getMeasuredImpulseResponse(int speaker, int length) const {
  // The length is ignored; an unknown speaker gives empty data and index 0, and a known one gets
  // its peak index copied into the plot data too.
  Q_UNUSED(length);
  const auto found = state_.impulseResponses.find(speaker);
  if (found == state_.impulseResponses.end())
    return {PlotData(), 0};
  PlotData response = found->second.first;
  response.peakIndex = found->second.second;
  return {response, found->second.second};
}

} // namespace brel
