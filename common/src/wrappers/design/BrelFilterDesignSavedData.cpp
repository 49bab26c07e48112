// The record a project keeps beside the design blob, and the replay that
// brings a loaded design back to the state the record names.
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"

#include <QEventLoop>

#include <exception>
#include <functional>
#include <vector>

namespace brel {

// ---- Stream form --------------------------------------------------------------------------------

void FilterDesign::SavedData::serialize(QDataStream &stream) const {
  // Older programs stored a list of targets here; it is kept empty.
  stream << qint32(0);
  stream << qint32(designState);
  stream << false;
  stream << qint64(bassControlSeed);
  stream << qint32(bassControlCorrection);
  stream << qint32(impulseTimeOrigin);
  stream << qint32(bassControlRequest);
  stream << qint32(technology);
  stream << phaseCorrFull;
}

void FilterDesign::SavedData::deserialize(QDataStream &stream, int storedVersion) {
  SavedData read = *this;
  // The old target list is read through (its count bounded by the bytes
  // left) and dropped.
  std::vector<BreakPoints> discarded;
  stream >> discarded;
  if (storedVersion >= 1) {
    qint32 state = 0;
    bool reserved = false;
    qint64 seed = 0;
    qint32 correction = 0;
    stream >> state >> reserved >> seed >> correction;
    read.designState = state;
    read.bassControlSeed = seed;
    read.bassControlCorrection = correction;
  }
  if (storedVersion >= 2) {
    qint32 origin = 0;
    stream >> origin;
    read.impulseTimeOrigin = origin;
  }
  if (storedVersion >= 3) {
    qint32 request = 0;
    stream >> request;
    read.bassControlRequest = request;
  }
  read.technology = Technology::Kestro;
  if (storedVersion >= 4) {
    qint32 technology = 0;
    stream >> technology;
    read.technology = technology;
  }
  if (storedVersion >= 5)
    stream >> read.phaseCorrFull;
  *this = read;
}

// ---- Replay -------------------------------------------------------------------------------------

namespace {

void setRecalculatingForLoad(bool recalculating) {
  executeOnMainThread([recalculating] { SessionInfo().setRecalculatingForLoad(recalculating); });
}

void clearCalculatedSettings() {
  executeOnMainThread([] { SessionInfo().clearCalculatedSettings(); });
}

// The session shows a load in progress from the first replayed step until the
// replay ends, however it ends.
class LoadInProgress {
public:
  LoadInProgress() { setRecalculatingForLoad(true); }
  ~LoadInProgress() {
    if (!raised)
      return;
    try {
      setRecalculatingForLoad(false);
    } catch (const std::exception &e) {
      LOG_ERROR("Load flag not lowered: " << e.what());
    }
  }
  LoadInProgress(const LoadInProgress &) = delete;
  LoadInProgress &operator=(const LoadInProgress &) = delete;

  void end() {
    raised = false;
    setRecalculatingForLoad(false);
  }

private:
  bool raised = true;
};

// Waits on the calling thread for the silent steps' operationFinished; on
// another thread than the design's it arrives queued.
class StepWait {
public:
  StepWait(FilterDesign *design, FilterDesign::Impl &impl) : impl(impl) {
    QObject::connect(design, &FilterDesign::operationFinished, &loop, &QEventLoop::quit);
  }

  // Runs the launcher and, only when it really started a job, the loop until
  // that job has finished: a step refused by its start check never finishes.
  void run(const std::function<void()> &launch) {
    const unsigned before = impl.jobsStarted();
    launch();
    if (impl.jobsStarted() != before)
      loop.exec();
  }

private:
  FilterDesign::Impl &impl;
  QEventLoop loop;
};

// One step of the standard ladder: started when the design is at `from` and
// the record has reached at least `to`.
struct LadderStep {
  int from;
  int to;
  std::function<void()> launch;
};

} // namespace

FilterDesign::SavedData FilterDesign::savedData() {
  const int state = impl->state();
  impl->setSavedDesignState(state >= BREL_DESIGN_CREATED && state < BREL_DESIGN_SUSPENDED
                                ? state
                                : impl->restoredState());
  SavedData data;
  data.designState = impl->savedDesignState();
  data.bassControlSeed = impl->bassControlSeed();
  data.bassControlCorrection = impl->bassControlCorrection();
  data.impulseTimeOrigin = impl->impulseTimeOrigin();
  data.bassControlRequest = impl->bassControlRequest();
  data.technology = impl->technology();
  data.phaseCorrFull = impl->phaseCorrFull();
  return data;
}

void FilterDesign::setSavedData(const SavedData &data) {
  impl->setSavedDesignState(data.designState);
  impl->setBassControlSeed(data.bassControlSeed);
  impl->setBassControlCorrection(data.bassControlCorrection);
  impl->setImpulseTimeOrigin(data.impulseTimeOrigin);
  impl->setBassControlRequest(data.bassControlRequest);
  impl->setTechnology(static_cast<Technology::Type>(data.technology));
  impl->setPhaseCorrFull(data.phaseCorrFull);
  impl->setRestoredState(data.designState);

  if (data.technology != Technology::Kestro && data.technology != Technology::Veltra)
    return;
  if (impl->state() >= data.designState)
    return;
  LoadInProgress loading;
  StepWait wait(this, *impl);

  if (data.technology == Technology::Veltra) {
    // Without a design there is nothing the engine could replay.
    if (impl->hasDesign()) {
      // A refused preprocessing still leaves the alignment to the engine's
      // own state check, which then ends the step with an error.
      impl->doPreprocessSynchronous();
      wait.run([&] { impl->startAlignmentVeltra(false); });
    }
    loading.end();
    clearCalculatedSettings();
    return;
  }

  Impl &design = *impl;
  const std::vector<LadderStep> ladder = {
      {BREL_DESIGN_CREATED, BREL_DESIGN_PREPROCESSED, [&] { design.doKestroPreprocess(false); }},
      {BREL_DESIGN_PREPROCESSED, BREL_DESIGN_PHASE_CORRECTED,
       [&] { design.startPhaseCorrection(false); }},
      {BREL_DESIGN_PHASE_CORRECTED, BREL_DESIGN_DELAY_GAIN_DESIGNED,
       [&] { design.startDelayGainDesign(false); }},
      {BREL_DESIGN_DELAY_GAIN_DESIGNED, BREL_DESIGN_POWER_CORRECTED,
       [&] {
         const int option =
             SessionInfo().getPhaseCorrType() == SessionShelves ? SessionShelves : GroupTargets;
         design.startKestroPowerCorrection(option, false);
       }},
      {BREL_DESIGN_POWER_CORRECTED, BREL_DESIGN_BASS_MANAGED, [&] {
         design.initializeBassControl(static_cast<Correction::Type>(data.bassControlRequest),
                                      false);
       }}};
  // In ladder order, so one call climbs from the current state to the saved one.
  for (const LadderStep &step : ladder) {
    if (design.state() == step.from && data.designState >= step.to)
      wait.run(step.launch);
  }
  // The optimisation is not replayed; what the session kept of it goes.
  if (design.state() == BREL_DESIGN_BASS_MANAGED && data.designState >= BREL_DESIGN_BASS_CONTROLLED)
    clearCalculatedSettings();
  loading.end();
}

} // namespace brel
