/*
 * Drives the filter slots, processing state, measurement mode, equalizer shelves and stimulus
 * playback of the connected device through DEVICE_CALL, and keeps the cached filterSlots in step
 * with the device. Slot edits hold rebuildMutex across the device call and the cache write, and
 * store through storeSlot under cacheMutex. They emit slotInfoChanged only after both locks are
 * released. A slot counts as holding a filter when its cached name is non-empty, a rule that
 * hasFilter, setActiveSlot and firstFreeFilterSlot all rest on. Device's public methods forward to
 * the Impl through onImpl, with done turning calls that return nothing into the int that onImpl is
 * given.
 */
#include "DeviceImpl.h"

namespace brel {

// ---- Filter slots, processing state, measurement mode, stimuli ----------------------------

namespace {
// Failures to read the filter state are reported, not thrown, and without an app controller they
// pass silently.
void reportFilterStateError(int code) {
  if (!hasAppControlBase())
    return;
  AppControlBase()->reportGenericError(
      code, QStringLiteral("get device filter state"),
      QCoreApplication::translate("brel::Device", "get device filter state"), QVariantList());
}
} // namespace

bool Device::Impl::hasFilter(int slot) const {
  std::lock_guard lock(cacheMutex);
  return slot >= 0 && slot < static_cast<int>(data.filterSlots.size()) &&
         !data.filterSlots[static_cast<size_t>(slot)].name.isEmpty();
}

// The result says whether the cache took the record, and callers emit slotInfoChanged only when it
// did.
bool Device::Impl::storeSlot(int slot, FilterSlotInfo record) {
  std::lock_guard lock(cacheMutex);
  if (slot < 0 || slot >= static_cast<int>(data.filterSlots.size()))
    return false; // outside the cache nothing is written
  data.filterSlots[static_cast<size_t>(slot)] = std::move(record);
  return true;
}

int Device::Impl::getActiveSlot() {
  // Data installed without the engine: no processor holds a filter to play.
  if (!engineBacked)
    return -1;
  int slot = -1;
  const int code = DEVICE_CALL(brel_dev_active_slot(&slot, handle));
  // On a failed call the error is reported and -1 is returned, the same value as when there is no
  // engine.
  if (code != 0) {
    reportFilterStateError(code);
    return -1;
  }
  TAMSEL_LOGF(tamsel::log::INFO, "Current active slot: %d", slot);
  return slot;
}

bool Device::Impl::isFilterActive() {
  if (!engineBacked)
    return false;
  int on = 0;
  const int code = DEVICE_CALL(brel_dev_processing_state(&on, handle));
  if (code != 0) {
    reportFilterStateError(code);
    return false;
  }
  bool active = false;
  // Filtering counts as active only when processing is on and the active slot holds a named filter
  // in the cache. With processing on and slot 2 active but unnamed, the answer is false.
  if (on != 0) {
    const int slot = getActiveSlot();
    active = slot >= 0 && hasFilter(slot);
  }
  TAMSEL_LOGF(tamsel::log::INFO, "Is the filter on: %s", active ? "Yes" : "No");
  return active;
}

bool Device::Impl::isInMeasurementMode() {
  int active = 0;
  // Unlike the slot queries above, the measurement-mode calls neither check engineBacked nor
  // swallow errors.
  throwOnBrelError(DEVICE_CALL(brel_dev_get_measurement_mode(handle, &active)));
  return active != 0;
}

void Device::Impl::setMeasurementMode(bool active) {
  throwOnBrelError(DEVICE_CALL(brel_dev_set_measurement_mode(handle, static_cast<int>(active))));
  emit owner->measurementModeChanged();
}

// This is called before each filter change. It leaves measurement mode first, then records the
// change time in wall-clock milliseconds in filterStateChangedAt.
void Device::Impl::leaveMeasurementModeAndStamp() {
  if (isInMeasurementMode())
    setMeasurementMode(false);
  filterStateChangedAt = wallClockMs();
}

void Device::Impl::setActiveSlot(int slot_idx) {
  leaveMeasurementModeAndStamp();
  throwOnBrelError(DEVICE_CALL(brel_dev_set_active_slot(handle, slot_idx)));
  // Processing is switched on only when the cached slot holds a named filter, so selecting an
  // empty slot leaves processing off. The cache must be current for this to match the device.
  throwOnBrelError(DEVICE_CALL(brel_dev_set_processing_state(handle, hasFilter(slot_idx))));
  emit owner->activeFilterChanged(false);
}

void Device::Impl::deactivateFiltering() {
  leaveMeasurementModeAndStamp();
  throwOnBrelError(DEVICE_CALL(brel_dev_set_processing_state(handle, false)));
  emit owner->activeFilterChanged(false);
}

void Device::Impl::forceUpdateSlotInfo(int index) {
  bool stored = false;
  {
    // rebuildMutex spans the read from the device and the cache write, so the slot cache cannot be
    // rebuilt in between.
    std::lock_guard rebuild(rebuildMutex);
    brel_slot_info info{};
    throwOnBrelError(DEVICE_CALL(brel_dev_slotinfo(&info, handle, index)));
    stored = storeSlot(index, slotInfoFromRecord(info));
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::setSlotInfo(int index, const QString &name, const QString &description) {
  bool stored = false;
  {
    std::lock_guard rebuild(rebuildMutex);
    brel_slot_info info{};
    // The current record is read first so that fields other than name and description go back
    // unchanged.
    throwOnBrelError(DEVICE_CALL(brel_dev_slotinfo(&info, handle, index)));
    const QByteArray nameText = name.toUtf8();
    const QByteArray descriptionText = description.toUtf8();
    // info points into nameText and descriptionText, which live until the end of this block, past
    // both uses of info below.
    info.name = nameText.constData();
    info.description = descriptionText.constData();
    throwOnBrelError(DEVICE_CALL(brel_dev_set_slotinfo(handle, &info, index)));
    stored = storeSlot(index, slotInfoFromRecord(info));
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::deleteFilter(int index) {
  bool stored = false;
  {
    std::lock_guard rebuild(rebuildMutex);
    // A null record empties the slot on the device, and the cache gets a default FilterSlotInfo in
    // its place.
    throwOnBrelError(DEVICE_CALL(brel_dev_set_slotinfo(handle, nullptr, index)));
    stored = storeSlot(index, FilterSlotInfo());
  }
  if (stored)
    emit owner->slotInfoChanged();
}

void Device::Impl::setEqBassShelf(InputIndex inputIndex, float gain) {
  // Without equalizer support the call returns quietly and never reaches the device.
  if (!read([](const DeviceData &d) { return d.equalizerSupported; }))
    return;
  throwOnBrelError(DEVICE_CALL(
      brel_dev_eq_set_single_low_shelf_gain(handle, inputIndex.index, static_cast<double>(gain))));
}

void Device::Impl::setEqTrebleShelf(InputIndex inputIndex, float gain) {
  if (!read([](const DeviceData &d) { return d.equalizerSupported; }))
    return;
  throwOnBrelError(DEVICE_CALL(
      brel_dev_eq_set_single_high_shelf_gain(handle, inputIndex.index, static_cast<double>(gain))));
}

void Device::Impl::playStimuliOnChannel(int speaker_index) {
  throwOnBrelError(DEVICE_CALL(brel_dev_play_stimuli(handle, speaker_index)));
}

void Device::Impl::stopStimuli() {
  throwOnBrelError(DEVICE_CALL(brel_dev_cancel_stimuli(handle)));
}

bool Device::Impl::isPlaying() {
  int playing = 0;
  throwOnBrelError(DEVICE_CALL(brel_dev_playing_stimuli(&playing, handle)));
  return playing != 0;
}

std::vector<GroupRemapping> Device::Impl::getGroupRemappings() const {
  // Without the engine the cached remappings are returned. With the engine, a failed call or a
  // null array yields an empty list.
  if (!engineBacked)
    return read([](const DeviceData &d) { return d.groupRemappings; });
  const brel_remap *remap = nullptr;
  int n = 0;
  if (DEVICE_CALL(brel_dev_preview_remaps(&remap, &n, handle)) != 0 || remap == nullptr)
    return {};
  std::vector<GroupRemapping> remaps;
  // A negative count reserves nothing, and the loop below never runs.
  remaps.reserve(static_cast<size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i)
    remaps.push_back({remap[i].speaker_index, remap[i].old_group_id, remap[i].new_group_id});
  return remaps;
}

FilterSlotInfo Device::slotInfo(int slot) const {
  return read(
      [slot](const DeviceData &d) {
        // An index outside the cache gives a record with error set, which differs from the plain
        // FilterSlotInfo passed to read as its fallback.
        if (slot < 0 || slot >= static_cast<int>(d.filterSlots.size())) {
          FilterSlotInfo unreadable;
          unreadable.error = true;
          return unreadable;
        }
        return d.filterSlots[static_cast<size_t>(slot)];
      },
      FilterSlotInfo());
}

bool Device::hasFilter(int slot) const {
  return onImpl([slot](Impl &impl) { return impl.hasFilter(slot); }, false);
}

std::optional<int> Device::firstFreeFilterSlot() const {
  return read(
      [](const DeviceData &d) -> std::optional<int> {
        // The search is bounded by both numFilterSlots and the cache size. With four slots named
        // A, empty, B, empty the answer is 1, and it is nullopt when every counted slot is named.
        for (int i = 0; i < d.numFilterSlots && i < static_cast<int>(d.filterSlots.size()); ++i) {
          if (d.filterSlots[static_cast<size_t>(i)].name.isEmpty())
            return i;
        }
        return std::nullopt;
      },
      std::optional<int>());
}

int Device::getActiveSlot() {
  return onImpl([](Impl &impl) { return impl.getActiveSlot(); }, -1);
}

bool Device::isFilterActive() {
  return onImpl([](Impl &impl) { return impl.isFilterActive(); }, false);
}

namespace {
// Runs a call that answers nothing on the connected device's Impl.
template <typename Impl, typename Call> int done(Impl &impl, Call &&call) {
  // The 0 only fills the int result that the wrappers below hand to onImpl and then discard.
  call(impl);
  return 0;
}
} // namespace

void Device::setActiveSlot(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.setActiveSlot(slot); }); }, 0);
}

void Device::deactivateFiltering() {
  onImpl([](Impl &impl) { return done(impl, [](Impl &i) { i.deactivateFiltering(); }); }, 0);
}

void Device::forceUpdateSlotInfo(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.forceUpdateSlotInfo(slot); }); },
         0);
}

void Device::setSlotInfo(int slot, const QString &name, const QString &description) {
  onImpl(
      [&](Impl &impl) {
        return done(impl, [&](Impl &i) { i.setSlotInfo(slot, name, description); });
      },
      0);
}

void Device::deleteFilter(int slot) {
  onImpl([slot](Impl &impl) { return done(impl, [&](Impl &i) { i.deleteFilter(slot); }); }, 0);
}

void Device::setEqBassShelf(InputIndex input, float gainDb) {
  onImpl([=](Impl &impl) { return done(impl, [&](Impl &i) { i.setEqBassShelf(input, gainDb); }); },
         0);
}

void Device::setEqTrebleShelf(InputIndex input, float gainDb) {
  onImpl(
      [=](Impl &impl) { return done(impl, [&](Impl &i) { i.setEqTrebleShelf(input, gainDb); }); },
      0);
}

bool Device::isInMeasurementMode() {
  return onImpl([](Impl &impl) { return impl.isInMeasurementMode(); }, false);
}

// Unlike setActiveSlot and deactivateFiltering, this path does not stamp filterStateChangedAt.
void Device::setMeasurementMode(bool active) {
  onImpl(
      [active](Impl &impl) { return done(impl, [&](Impl &i) { i.setMeasurementMode(active); }); },
      0);
}

// Errors come from throwOnBrelError inside the Impl methods, and these wrappers add no handling of
// their own.
void Device::playStimuliOnChannel(int channel) {
  onImpl([channel](
             Impl &impl) { return done(impl, [&](Impl &i) { i.playStimuliOnChannel(channel); }); },
         0);
}

void Device::stopStimuli() {
  onImpl([](Impl &impl) { return done(impl, [](Impl &i) { i.stopStimuli(); }); }, 0);
}

bool Device::isPlaying() {
  return onImpl([](Impl &impl) { return impl.isPlaying(); }, false);
}

} // namespace brel
