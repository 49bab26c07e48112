/*
 * Provides one process-wide Measurement whose queries and operations work on state_: a created
 * flag, an engine state number, per-position precise flags, a cached blob and an optional observer
 * that hears of cancel and destroy. SavedData writes its SNR estimates as a position count, then
 * for each position a channel count and that many floats, and reads them back after checking each
 * count against the bytes still in the stream.
 */
#include "Measurement.h"

#include <memory>

namespace brel {

Measurement *Measurement::instance() {
  static const std::unique_ptr<Measurement> measurement(new Measurement);
  return measurement.get();
}

// A position with no entry in the map counts as precise, so only an explicit false entry gives
// false.
bool Measurement::getIsPrecise(int position) const {
  const auto found = state_.precise.find(position);
  return found == state_.precise.end() || found->second;
}

// Erasing a position that has no entry changes nothing, but measurementCleared is still emitted.
void Measurement::clear(int position) {
  state_.precise.erase(position);
  emit measurementCleared(position);
}

// Nothing is reported unless a measurement exists and an observer is installed; flush only chooses
// the text passed.
void Measurement::cancel(bool flush) {
  if (state_.created && state_.observer)
    state_.observer(flush ? "cancel(true)" : "cancel(false)");
}

// The observer hears of the destroy even when nothing was created. The engine state goes back to
// 0, so isReady and isFinalized are false afterwards.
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
  // Both the ready state and the monitoring state count as ready.
  return state_.created &&
         (state_.engineState == stateReady || state_.engineState == stateMonitoring);
}

std::shared_ptr<SerialisedObject> Measurement::serialisedData() const {
  // A blob held while no measurement exists is not handed out.
  return state_.created ? state_.blob : nullptr;
}

} // namespace brel

namespace brel {

void Measurement::SavedData::serialize(QDataStream &stream) const {
  stream << static_cast<quint32>(snrEstimates.size());
  for (const auto &channels : snrEstimates) {
    stream << static_cast<quint32>(channels.size());
    for (const float snr : channels)
      stream << snr; // at the stream's float precision: doubles by default
  }
}

void Measurement::SavedData::deserialize(QDataStream &stream, int) {
  snrEstimates.clear();
  const auto damaged = [&] {
    snrEstimates.clear();
    stream.setStatus(QDataStream::ReadCorruptData);
  };
  quint32 positions = 0;
  stream >> positions;
  // Counts are bounded by what the stream still holds before anything is allocated.
  if (stream.status() != QDataStream::Ok ||
      qint64(positions) * 4 > serialisation::bytesLeft(stream))
    return damaged();
  snrEstimates.reserve(positions);
  for (quint32 p = 0; p < positions; ++p) {
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok ||
        qint64(count) * serialisation::floatSize(stream) > serialisation::bytesLeft(stream))
      return damaged();
    // Creates count zeroed floats that the loop below overwrites.
    auto &channels = snrEstimates.emplace_back(count);
    for (float &snr : channels)
      stream >> snr;
    if (stream.status() != QDataStream::Ok)
      return damaged();
  }
}

} // namespace brel
