// Measured positions, calculation snapshots, project information and the
// reset on device disconnection of the session model.

#include "SessionInfoBase.h"

#include "core/log/Log.h"
#include "util/AsyncTasks.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QMetaMethod>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

// preprocessPoll is the worker's sleep between preprocessing checks in loadSnapshot. guiWaitPoll
// is how often runOnGuiAndWait looks for program exit while it waits.
constexpr auto preprocessPoll = std::chrono::milliseconds(500);
constexpr auto guiWaitPoll = std::chrono::milliseconds(50);

} // namespace

// --- Measured positions ----------------------------------------------------

int SessionInfoBase::numOfMeasuredPositions() const {
  return int(std::count(measuredPositions_.begin(), measuredPositions_.end(), true));
}

int SessionInfoBase::numOfBadMeasurements() const {
  // Entries that this class adds or clears are set precise, so mostly imprecise measured positions
  // are counted.
  return int(std::count(precisePositions_.begin(), precisePositions_.end(), false));
}

// Position 0 is the sweet spot. It must be measured and, if any precision is recorded, precise.
bool SessionInfoBase::hasValidSweetspot() const {
  return !measuredPositions_.empty() && measuredPositions_[0] &&
         (precisePositions_.empty() || precisePositions_[0]);
}

bool SessionInfoBase::anyPositionBeyondFirstMeasured() const {
  return measuredPositions_.size() > 1 &&
         std::find(measuredPositions_.begin() + 1, measuredPositions_.end(), true) !=
             measuredPositions_.end();
}

// Gives the arrangement's minimum position count, or the stored entry count if larger, so extra
// measurements stay reachable: Chair with 11 entries gives 11. Unlisted arrangements start from 1.
int SessionInfoBase::getNumPositions() const {
  int positions = 1;
  switch (arrangement_) {
  case Arrangement::Chair:
  case Arrangement::Studio:
  case Arrangement::Debug:
    positions = 9;
    break;
  case Arrangement::FocusedSofa:
  case Arrangement::SmallAuditorium:
  case Arrangement::LargeAuditorium:
  case Arrangement::SmallStage:
  case Arrangement::LargeStage:
    positions = 13;
    break;
  case Arrangement::WideSofa:
    positions = 17;
    break;
  default:
    break;
  }
  return std::max(positions, static_cast<int>(measuredPositions_.size()));
}

bool SessionInfoBase::hasSufficientMeasurements() const {
  // Imprecise positions are subtracted first: 6 measured with 1 bad gives 5, compared against
  // minVmxMeasurementsValue.
  return numOfMeasuredPositions() - numOfBadMeasurements() >= minVmxMeasurementsValue &&
         hasValidSweetspot();
}

bool SessionInfoBase::hasUsableSweetspotMeasurement() const {
  // The engine's state decides first. Finalized means usable; created but not ready means not.
  // Only then does the session's own flag for position 0 decide.
  const auto *measurement = brel::Measurement::instance();
  if (measurement->isFinalized())
    return true;
  if (measurement->isCreated() && !measurement->isReady())
    return false;
  return !measuredPositions_.empty() && measuredPositions_[0];
}

void SessionInfoBase::setMeasuring(bool measuring) {
  if (changeValue(measuring_, measuring))
    emit measuringChanged();
}

void SessionInfoBase::clearMeasuredPositions() {
  measuredPositions_.clear();
  precisePositions_.clear();
  snapshots_.clear();
  updateMeasuredState();
}

// --- Snapshots -------------------------------------------------------------

void SessionInfoBase::addCalculationResult(const QDateTime &time, CalculationResult record) {
  if (record.filterDesign)
    record.filterDesign->ownedData();
  // Overwrites whatever settings the caller put in the record with the session's current
  // calculated settings.
  record.calculatedSettings = calculatedSettings_;
  const bool automatic = record.bcAutosave;
  // A result with the same time replaces the earlier one.
  snapshots_[time] = std::move(record);
  currentSnapshotTime_ = time;
  if (automatic)
    pruneAutomaticSnapshots();
  // Saving stays disabled until filterDesignSettingChanged allows it again.
  setCanSaveSnapshot(false);
}

// Only unnamed automatic snapshots are candidates, listed oldest first because the map is ordered
// by time. The oldest go until at most maxAutomaticSnapshots remain, then more go until the total
// size fits maxAutomaticSnapshotBytes, always keeping the newest. For example, 5 candidates with a
// limit of 3 lose the 2 oldest. Erasing a map entry leaves the other stored iterators valid.
void SessionInfoBase::pruneAutomaticSnapshots() {
  std::vector<std::map<QDateTime, CalculationResult>::iterator> candidates;
  for (auto it = snapshots_.begin(); it != snapshots_.end(); ++it) {
    if (it->second.bcAutosave && it->second.name.isEmpty())
      candidates.push_back(it);
  }
  size_t first = 0;
  while (candidates.size() - first > maxAutomaticSnapshots)
    snapshots_.erase(candidates[first++]);
  qint64 total = 0;
  for (size_t i = first; i < candidates.size(); ++i)
    total += candidates[i]->second.dataSize();
  while (total > maxAutomaticSnapshotBytes && candidates.size() - first > 1) {
    total -= candidates[first]->second.dataSize();
    snapshots_.erase(candidates[first++]);
  }
}

void SessionInfoBase::eraseCalculationResult(const QDateTime &time) {
  snapshots_.erase(time);
}

void SessionInfoBase::renameCalculationResult(const QDateTime &time, const QString &name) {
  const auto found = snapshots_.find(time);
  if (found != snapshots_.end())
    found->second.name = name;
}

const CalculationResult *SessionInfoBase::findCalculationResult(const QDateTime &time) const {
  const auto found = snapshots_.find(time);
  return found == snapshots_.end() ? nullptr : &found->second;
}

void SessionInfoBase::setCanSaveSnapshot(bool canSave) {
  if (changeValue(canSaveSnapshot_, canSave))
    emit canSaveSnapshotChanged();
}

// Clamps the group targets of every stored snapshot to the current maximum correction frequency.
void SessionInfoBase::clampSnapshotTargetsToMaxCorrectionFrequency() {
  const auto max = float(maxCorrectionFrequency());
  for (auto &entry : snapshots_)
    clampTargets(entry.second.groups, max);
}

void SessionInfoBase::filterDesignSettingChanged() {
  // The index is looked up once. A call coming from snapshotLoaded means a snapshot was just
  // loaded, which leaves nothing new to save.
  static const int loadedIndex =
      QMetaMethod::fromSignal(&SessionInfoBase::snapshotLoaded).methodIndex();
  if (senderSignalIndex() == loadedIndex) {
    setCanSaveSnapshot(false);
    return;
  }
  if (!veltraSelected())
    return;
  // Under Veltra, any other setting change enables saving and stamps a new current time.
  setCanSaveSnapshot(true);
  currentSnapshotTime_ = QDateTime::currentDateTime();
}

namespace {

// Runs the step on the GUI thread and waits for it; false when the program
// began to exit first, in which case the step may never run.
bool runOnGuiAndWait(const SessionInfoBase &session, std::function<void()> step) {
  // The promise is shared, so it stays alive if the wait gives up on exit and the posted step runs
  // later.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  runOnMainThread([step = std::move(step), done] {
    step();
    done->set_value();
  });
  while (finished.wait_for(guiWaitPoll) != std::future_status::ready) {
    if (session.isProgramExiting())
      return false;
  }
  return true;
}

} // namespace

void SessionInfoBase::loadSnapshot(const QDateTime &time, bool keepBassControlCleared) {
  // An unknown time only sets the current time and emits snapshotLoaded; nothing is restored.
  const auto found = snapshots_.find(time);
  if (found == snapshots_.end()) {
    currentSnapshotTime_ = time;
    emit snapshotLoaded(time);
    return;
  }
  // Copied so the worker keeps its own record even if the snapshot map changes meanwhile.
  const CalculationResult record = found->second;
  auto *design = brel::FilterDesign::instance();
  // The Veltra correction needs the Veltra technology; every other correction needs Kestro. The
  // switch happens on the calling thread before the worker starts.
  const Technology::Type needed =
      record.selectedCorrection == Correction::Veltra ? Technology::Veltra : Technology::Kestro;
  const bool technologyChanged = design->technology() != needed;
  if (technologyChanged)
    design->setTechnology(needed);

  // The pool task only drives the engine; every session change is posted to
  // the GUI thread, where the session lives.
  runAsync([this, record, keepBassControlCleared, technologyChanged, needed, time] {
    auto *design = brel::FilterDesign::instance();
    const auto fail = [this](BrelResult::Code code) {
      runOnMainThread([this, code] { emit snapshotLoadFailed(code); });
    };
    bool restored = false;
    // A stored design is resumed. A version mismatch is not fatal: the calculated settings are
    // cleared and restored stays false, so applySnapshot drops the stored design. Any other error
    // aborts the load.
    if (record.filterDesign) {
      try {
        design->resume(record.filterDesign, nullptr);
        const bool calculated = !keepBassControlCleared && design->isBassControlCalculated();
        runOnMainThread([this, calculated] { setBcCalculated(calculated); });
        restored = true;
      } catch (BrelResult::Code code) {
        if (code != BrelResult::VersionError) {
          fail(code);
          return;
        }
        runOnMainThread([this] { clearCalculatedSettings(); });
      }
    } else if (technologyChanged) {
      const auto correction = static_cast<Correction::Type>(record.selectedCorrection);
      if (!runOnGuiAndWait(*this,
                           [this, correction] { setSelectedCorrection(correction, true); })) {
        fail(BrelResult::Cancelled);
        return;
      }
      design->destroy();
      try {
        design->initialise(brel::Measurement::instance()->serialisedData(), needed);
        design->startPreprocess();
      } catch (BrelResult::Code code) {
        fail(code);
        return;
      } catch (FilterDesignError::Code code) {
        // Design errors are logged and reported to listeners as NotReadyError.
        LOG_ERROR("Snapshot design not rebuilt: " << filterDesignErrorText(code));
        fail(BrelResult::NotReadyError);
        return;
      }
      // Preprocessing ends, fails, loses its design or is cut short by exit.
      while (!design->isPreprocessed()) {
        if (const int error = design->preprocessError(); error != 0) {
          fail(static_cast<BrelResult::Code>(error));
          return;
        }
        if (!design->isInitialised()) {
          fail(BrelResult::BadStateError);
          return;
        }
        if (isProgramExiting()) {
          fail(BrelResult::Cancelled);
          return;
        }
        std::this_thread::sleep_for(preprocessPoll);
      }
      runOnMainThread([this, time] {
        currentSnapshotTime_ = time;
        clearCalculatedSettings();
      });
    }
    // Reached on every path that did not fail. An unchanged technology with no stored design
    // arrives here with restored false.
    runOnMainThread([this, restored, time, record] { applySnapshot(restored, time, record); });
  });
}

void SessionInfoBase::applySnapshot(bool restored, const QDateTime &time,
                                    const CalculationResult &record) {
  // A design that could not be resumed is dropped from the stored snapshot, so a later load does
  // not try it again.
  if (!restored) {
    if (const auto stored = snapshots_.find(time); stored != snapshots_.end())
      stored->second.filterDesign.reset();
  }
  std::map<int, int> translation;
  const auto rekey = [&translation](const VeltraTable &table) {
    VeltraTable result;
    for (const auto &[key, entry] : table) {
      if (const auto to = translation.find(key); to != translation.end())
        result[to->second] = entry;
    }
    return result;
  };
  {
    GroupUpdateBatch batch(*this, restored);
    // Groups are rebuilt from the record's channel sets, but createGroup picks new ids: one
    // channel keeps its index, several get fresh negative ids. The translation maps each recorded
    // id to its new id. The recorded group settings then replace those copied from the template.
    for (auto it = record.groupChannels.rbegin(); it != record.groupChannels.rend(); ++it) {
      const int newId = createGroup({it->second.begin(), it->second.end()}, -1);
      if (newId == noBassGroup)
        continue;
      const auto stored = record.groups.find(it->first);
      groups_[newId] = stored == record.groups.end() ? GroupInfo() : stored->second;
      translation.emplace(it->first, newId);
    }
    setSelectedCorrection(static_cast<Correction::Type>(record.selectedCorrection), true);
    joinCentre_ = record.joinCentreToLR;
    emit joinCentreChanged();
    // Veltra tables are keyed by group id. Entries for recorded ids with no new group are dropped.
    for (auto &entry : groups_)
      entry.second.veltraSettings = rekey(entry.second.veltraSettings);
    calculatedSettings_.clear();
    for (const auto &[channel, settings] : record.calculatedSettings) {
      GroupInfo copy = settings;
      copy.veltraSettings = rekey(settings.veltraSettings);
      calculatedSettings_[channel] = std::move(copy);
    }
    GroupUpdateBatch::markChanged();
  }
  updateVeltraCalculationStatus();
  currentSnapshotTime_ = time;
  emit snapshotLoaded(time);
}

// --- Project information and disconnection ---------------------------------

void SessionInfoBase::resetOnDeviceDisconnect() {
  // The full reset runs only while connected. The project information is cleared either way.
  if (connectedToDevice_) {
    connectedToDevice_ = false;
    channels_.clear();
    channelToGroup_.clear();
    groups_.clear();
    // With the mapping already emptied, refreshGroups returns at once.
    refreshGroups(false);
    clearMeasuredPositions();
    joinCentre_ = false;
    emit joinCentreChanged();
    setAllowedToPlaySound(false);
    measurementConfirmed_ = false;
    setDelayGainEnabled(true);
    impulseResponses_.clear();
    emit connectionChanged();
    emit filterTypeAvailableChanged();
  }
  clearCurrentProjectInfo();
}
