#include "Measurement.h"

#include <memory>

namespace brel {

Measurement *Measurement::instance() {
  static const std::unique_ptr<Measurement> measurement(new Measurement);
  return measurement.get();
}

bool Measurement::getIsPrecise(int position) const {
  const auto found = state_.precise.find(position);
  return found == state_.precise.end() || found->second;
}

void Measurement::clear(int position) {
  state_.precise.erase(position);
  emit measurementCleared(position);
}

void Measurement::cancel(bool flush) {
  if (state_.created && state_.observer)
    state_.observer(flush ? "cancel(true)" : "cancel(false)");
}

void Measurement::destroy() {
  if (state_.observer)
    state_.observer("destroy");
  state_.created = false;
  state_.engineState = 0;
}

bool Measurement::isFinalized() const {
  return state_.created && state_.engineState == stateFinalized;
}

bool Measurement::isCreated() const {
  return state_.created;
}

bool Measurement::isReady() const {
  return state_.created &&
         (state_.engineState == stateReady || state_.engineState == stateMonitoring);
}

std::shared_ptr<SerialisedObject> Measurement::serialisedData() const {
  return state_.created ? state_.blob : nullptr;
}

} // namespace brel
