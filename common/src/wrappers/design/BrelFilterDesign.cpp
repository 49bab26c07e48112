/*
 * Wraps the engine's filter-design handle in the FilterDesign singleton, whose Impl guards the
 * handle with a mutex. Use objects count the calls in flight on the handle, so destroy can wait
 * for them before freeing it. Long steps go through make_design_job. It marks the session's
 * calculation, runs the step on a background thread and watches for the engine state to move. It
 * then flushes the design and posts the outcome to the GUI thread, clearing the calculation mark.
 * The is* predicates compare the engine's state number against fixed thresholds. A measurement
 * change destroys the design.
 */
#include "BrelFilterDesign.h"

#include "BrelFilterDesignImpl.h"
#include "DesignRecords.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

namespace brel {

namespace {
// Engine design states: standard designs count from 2, multi-speaker designs
// from 200; 10000 and above marks a suspended design that must be resumed.
constexpr int kestroPreprocessed = 4;
constexpr int phaseCorrected = 6;
constexpr int delayGainDesigned = 8;
constexpr int kestroCalculated = 10;
constexpr int bassManagementCalculated = 12;
constexpr int bassControlCalculated = 18;
constexpr int veltraPreprocessed = 400;
constexpr int veltraCalculated = 2000;
constexpr int suspended = 10000;

// A job looks for its step's start this often, this far apart.
constexpr int startPolls = 100;
// With these values a job watches for about one second (100 polls of 10 ms). After that it stops
// calling started, but it still flushes.
constexpr auto startPollInterval = std::chrono::milliseconds(10);
// Used by canStart: a new step waits at most this long for the previous job's future before it is
// refused.
constexpr auto priorJobWait = std::chrono::seconds(5);
// The error code of a step that failed in the program rather than the engine.
constexpr int stepFailedInProgram = BrelResult::GeneralError;

// Set on a job's own thread, where waiting for the job would never end.
thread_local bool onDesignJobThread = false;

// Veltra maps to the multi-speaker engine, and every other technology maps to the standard engine.
int engineTechnology(Technology::Type technology) {
  return technology == Technology::Veltra ? BREL_DESIGN_MULTI_SPEAKER : BREL_DESIGN_STANDARD;
}

// The session lives on the GUI thread; other threads hand their writes to it.
void setCalculation(FilterDesignCalculation::Type calculation) {
  executeOnMainThread([calculation] { SessionInfo().setFdCalculation(calculation); });
}

// Swallows anything the error callback throws, so a failing reporter cannot escape from the
// GUI-thread task that called it.
void reportError(const std::function<void(int)> &error, int code) {
  try {
    error(code);
  } catch (const std::exception &e) {
    LOG_ERROR("Filter design error report failed: " << e.what());
  } catch (...) {
    LOG_ERROR("Filter design error report failed with code " << code);
  }
}

// Runs a GUI-thread callback of a job; a failure goes to the step's error
// path, so nothing reaches the event loop.
void deliver(const std::function<void()> &callback, const std::function<void(int)> &error) {
  // Engine and design error codes thrown by a callback are routed to the step's error callback.
  // Any other exception is only logged.
  try {
    callback();
  } catch (BrelResult::Code code) {
    reportError(error, code);
  } catch (FilterDesignError::Code code) {
    reportError(error, code);
  } catch (const std::exception &e) {
    LOG_ERROR("Filter design callback failed: " << e.what());
  } catch (...) {
    LOG_ERROR("Filter design callback failed");
  }
}

// The state is read before the step, so a change in it shows that the engine took the step up. A
// nonzero step result is reported without a flush.
void runDesignJob(brel_filter_design *design, const DesignJobSteps &steps) {
  // A step or started callback that ends up in destroy or ~Impl on this thread skips waiting on
  // this job's future, which could never become ready. The flag is cleared on every return path.
  onDesignJobThread = true;
  try {
    const int initialState = brel_design_state(design);
    const int rc = steps.step(design);
    if (rc != 0) {
      runOnMainThread([steps, rc] {
        reportError(steps.error, rc);
        SessionInfo().setFdCalculation(FilterDesignCalculation::None);
      });
      onDesignJobThread = false;
      return;
    }
    LOG_INFO("Filter design job started");
    // If the state never moves within the polls, started is not called, but the flush below still
    // runs.
    for (int poll = 0; poll < startPolls; ++poll) {
      if (brel_design_state(design) != initialState) {
        steps.started();
        break;
      }
      std::this_thread::sleep_for(startPollInterval);
    }
  } catch (...) {
    // A step that fails to build its engine record must not leave the session
    // showing it as running.
    try {
      LOG_ERROR("Filter design step failed before it ran in the engine");
    } catch (...) {
    }
    // Reported with BrelResult::GeneralError, because no engine code exists for a step that threw.
    runOnMainThread([steps] {
      SessionInfo().setFdCalculation(FilterDesignCalculation::None);
      reportError(steps.error, stepFailedInProgram);
    });
    onDesignJobThread = false;
    return;
  }
  // Only this flush result is used to decide the outcome: Success leads to completed, Cancelled to
  // cancelled, and any other code to the error callback.
  const int rc = BREL_DESIGN_CALL(brel_design_flush(design));
  LOG_INFO("Filter design job finished");
  runOnMainThread([steps, rc] {
    // Cleared before the callbacks run, so a completed callback that starts the next step is not
    // refused by canStart as a repeat of this calculation.
    SessionInfo().setFdCalculation(FilterDesignCalculation::None);
    if (rc == BrelResult::Success)
      deliver(steps.completed, steps.error);
    else if (rc == BrelResult::Cancelled)
      deliver(steps.cancelled, steps.error);
    else
      reportError(steps.error, rc);
  });
  onDesignJobThread = false;
}
} // namespace

// The calculation is marked and the session refreshed before the thread starts. Refresh errors are
// reported rather than thrown. The packaged_task sits in a shared_ptr so the lambda handed to
// runAsync stays copyable, and the returned shared_future can be waited on by several holders.
std::shared_future<void> make_design_job(brel_filter_design *design,
                                         FilterDesignCalculation::Type calculation,
                                         DesignJobSteps steps) {
  setCalculation(calculation);
  tq::System::instance()->refreshSession(false, tq::System::ReportToController);
  auto job = std::make_shared<std::packaged_task<void()>>(
      [design, steps = std::move(steps)] { runDesignJob(design, steps); });
  std::shared_future<void> future = job->get_future().share();
  runAsync([job] { (*job)(); });
  return future;
}

// ---- Impl -------------------------------------------------------------------------------------

FilterDesign::Impl::Use::Use(const Impl &impl) : impl_(impl) {
  // The handle is copied under the lock, and the count is raised only for a non-null handle.
  // Because destroy nulls design_ first, a Use made during destroy sees no design and holds
  // nothing up.
  std::lock_guard lock(impl.mutex_);
  design_ = impl.design_;
  if (design_)
    ++impl.uses_;
}

// Lowers the count only when the constructor raised it, then wakes destroy if it is waiting for
// the count to reach zero.
FilterDesign::Impl::Use::~Use() {
  if (!design_)
    return;
  std::lock_guard lock(impl_.mutex_);
  --impl_.uses_;
  impl_.idle_.notify_all();
}

FilterDesign::Impl::Impl(FilterDesign *owner) : owner_(owner) {}

FilterDesign::Impl::~Impl() {
  // destroy returns early without a design, so the job is waited for again here. This covers a job
  // that outlived its design.
  destroy();
  std::shared_future<void> job;
  {
    std::lock_guard lock(mutex_);
    job = job_;
  }
  if (job.valid() && !onDesignJobThread)
    job.wait();
}

int FilterDesign::Impl::state() const {
  const Use use(*this);
  // With no design the state is 0, below every threshold, so each is* predicate gives false.
  return use ? brel_design_state(use.get()) : 0;
}

bool FilterDesign::Impl::hasDesign() const {
  std::lock_guard lock(mutex_);
  return design_ != nullptr;
}

std::shared_ptr<SerialisedObject> FilterDesign::Impl::measurement() const {
  std::lock_guard lock(mutex_);
  return measurement_;
}

void FilterDesign::Impl::setMeasurement(std::shared_ptr<SerialisedObject> blob) {
  std::lock_guard lock(mutex_);
  measurement_ = std::move(blob);
}

std::shared_ptr<SerialisedFilterDesign> FilterDesign::Impl::serialisedDesign() const {
  std::lock_guard lock(mutex_);
  return serialisedDesign_;
}

bool FilterDesign::Impl::canStart(FilterDesignCalculation::Type calculation) {
  // False when the session already marks this same calculation. Otherwise a running job gets up to
  // 5 s to end before PriorJobStillRunning is thrown.
  if (SessionInfo().getFdCalculation() == calculation)
    return false;
  std::shared_future<void> job;
  {
    std::lock_guard lock(mutex_);
    job = job_;
  }
  if (!job.valid() || job.wait_for(priorJobWait) == std::future_status::ready)
    return true;
  throw FilterDesignError::PriorJobStillRunning;
}

bool FilterDesign::Impl::checkState(int expected) const {
  const int current = state();
  if (current < expected) {
    TAMSEL_LOGF(tamsel::log::ERROR, "Unexpected filter design state %d (expected: %d)", current,
                expected);
    qDebug().noquote() << QStringLiteral("Unexpected filter design state %1 (expected: %2)")
                              .arg(current)
                              .arg(expected);
  }
  // A state past the expected one also passes, because a later step implies every earlier one.
  return current >= expected;
}

void FilterDesign::Impl::startJob(FilterDesignCalculation::Type calculation, DesignJobSteps steps) {
  brel_filter_design *design = nullptr;
  {
    std::lock_guard lock(mutex_);
    design = design_;
  }
  // Created outside the lock, since make_design_job writes to the session and refreshes it. Only
  // the storing of the future is locked.
  std::shared_future<void> job = make_design_job(design, calculation, std::move(steps));
  std::lock_guard lock(mutex_);
  job_ = std::move(job);
  ++jobsStarted_;
}

void FilterDesign::Impl::initialise(const std::shared_ptr<SerialisedObject> &underlyingMeasurement,
                                    Technology::Type technology) {
  // Any previous design is destroyed first, so at most one engine design exists at a time.
  destroy();
  tq::System::instance()->refreshSession(false, tq::System::ReportToController);
  setCalculation(FilterDesignCalculation::Initialise);
  if (technology == Technology::Veltra)
    LOG_INFO("Initialising Sorvel filter design");
  else
    LOG_INFO("Initialising Kestro/BC filter design");
  brel_design_options options;
  // Options are zeroed so only the technology and, for standard designs, the delay-gain switch are
  // set. No delay and gain are designed when the session has them disabled.
  std::memset(&options, 0, sizeof options);
  options.technology = engineTechnology(technology);
  if (technology != Technology::Veltra && !SessionInfo().isDelayGainEnabled())
    options.no_delay_gain = 1;
  // The caller must pass a non-null measurement; FilterDesign::initialise checks this first.
  const void *blob = underlyingMeasurement->data;
  const auto size = static_cast<uint64_t>(underlyingMeasurement->size);
  brel_filter_design *created = nullptr;
  const int rc = BREL_DESIGN_CALL(brel_design_create(&created, blob, size, &options));
  // Cleared whatever the result. On failure the kept measurement is dropped and design_ stays null
  // before the code is thrown.
  setCalculation(FilterDesignCalculation::None);
  if (rc != BrelResult::Success) {
    setMeasurement(nullptr);
    throwOnBrelError(rc);
  }
  {
    std::lock_guard lock(mutex_);
    design_ = created;
  }
  setTechnology(technology);
}

void FilterDesign::Impl::resume(const char *data, qint64 size) {
  destroy();
  // The engine type comes from the stored technology, so setTechnology must match the saved design
  // before resuming.
  const int technology = engineTechnology(this->technology());
  brel_filter_design *resumed = nullptr;
  throwOnBrelError(BREL_DESIGN_CALL(
      brel_design_resume(&resumed, technology, data, static_cast<uint64_t>(size))));
  {
    std::lock_guard lock(mutex_);
    design_ = resumed;
  }
  {
    const Use use(*this);
    brel_filter_design *design = use.get();
    throwOnBrelError(BREL_DESIGN_CALL(brel_design_flush(design)));
  }
  // A resumed standard design at or past preprocessing needs its impulse time origin computed
  // again from the engine's details.
  if (this->technology() == Technology::Kestro && state() >= kestroPreprocessed)
    updateImpulseTimeOrigin();
}

void FilterDesign::Impl::resumeFrom(const std::shared_ptr<SerialisedObject> &blob) {
  // Refuses null, empty or invalid blobs with NotReadyError. The log calls a blob "out of date"
  // when it has data but is not valid.
  if (!blob || !blob->data || blob->size <= 0 || !blob->valid) {
    LOG_WARNING("Filter design not resumed: the saved design is "
                << (blob && blob->data && blob->size > 0 ? "out of date" : "empty"));
    throw BrelResult::NotReadyError;
  }
  resume(blob->ownedData(), blob->size);
}

void FilterDesign::Impl::destroy() {
  brel_filter_design *design = nullptr;
  std::shared_future<void> job;
  {
    std::lock_guard lock(mutex_);
    // Taking the handle out first makes new Use objects see none and keeps the handle from being
    // destroyed twice.
    design = design_;
    design_ = nullptr;
    job = job_;
  }
  if (!design)
    return;
  // A suspended design (state 10000 or more) is not cancelled or flushed, only waited for and
  // destroyed.
  if (brel_design_state(design) < suspended) {
    BREL_DESIGN_CALL(brel_design_cancel(design));
    BREL_DESIGN_CALL(brel_design_flush(design));
  }
  // The job and every call still using the design end before it goes.
  if (job.valid() && !onDesignJobThread)
    job.wait();
  {
    std::unique_lock lock(mutex_);
    // Waits until every Use still holding the old handle has gone, and clears the averaged
    // measurements under the same lock.
    idle_.wait(lock, [this] { return uses_ == 0; });
    averagedMeasurements.clear();
  }
  // Logging is guarded because destroy also runs from ~Impl, where an exception must not escape.
  try {
    LOG_INFO("brel_design_destroy - no return value");
  } catch (...) {
  }
  brel_design_destroy(design);
}

void FilterDesign::Impl::cancel(bool flush) {
  const Use use(*this);
  brel_filter_design *design = use.get();
  if (!design)
    return;
  BREL_DESIGN_CALL(brel_design_cancel(design));
  if (flush)
    BREL_DESIGN_CALL(brel_design_flush(design));
}

double FilterDesign::Impl::progress() const {
  const Use use(*this);
  if (!use)
    return 0.0;
  const double progress = brel_design_progress(use.get());
  logging::LogProgress(static_cast<float>(progress));
  return progress;
}

std::shared_ptr<SerialisedFilterDesign> FilterDesign::Impl::serialisedData() {
  const Use use(*this);
  brel_filter_design *design = use.get();
  if (!design)
    return nullptr;
  // Fresh bytes are taken only from a design that is not suspended. A suspended one returns the
  // last copy stored here, which resumeIfSuspended relies on.
  if (brel_design_state(design) < suspended) {
    UnionDetails::Record details;
    std::memset(&details, 0, sizeof details);
    throwOnBrelError(BREL_DESIGN_CALL(brel_design_details(design, &details)));
    const bool veltra = technology() == Technology::Veltra;
    const auto *data = static_cast<const char *>(veltra ? details.veltra.serialised_data
                                                        : details.kestro.serialised_data);
    const auto size = static_cast<qint64>(veltra ? details.veltra.serialised_size
                                                 : details.kestro.serialised_size);
    // The engine's bytes go with its design; the blob outlives it.
    auto blob = std::make_shared<SerialisedFilterDesign>(data, size);
    blob->ownedData();
    std::lock_guard lock(mutex_);
    serialisedDesign_ = std::move(blob);
  }
  return serialisedDesign();
}

int32_t FilterDesign::Impl::updateImpulseTimeOrigin() {
  const Use use(*this);
  if (!use)
    return impulseTimeOrigin_;
  const UnionDetails details(use.get(), engineTechnology(technology()));
  const brel_system *system = details.system;
  if (system && system->elements && system->num_columns > 0) {
    // The origin is the smallest peak index across the columns: peaks {120, 95, 130} give 95.
    // Without columns the previous value is kept.
    int32_t origin = system->elements[0].peak_index;
    for (int column = 1; column < system->num_columns; ++column)
      origin = std::min(origin, system->elements[column].peak_index);
    impulseTimeOrigin_ = origin;
  }
  return impulseTimeOrigin_;
}

int FilterDesign::Impl::designSampleRate() const {
  const Use use(*this);
  // A suspended design shows no details until it is resumed.
  if (use && brel_design_state(use.get()) < suspended) {
    const UnionDetails details(use.get(), engineTechnology(technology()));
    if (details.system && details.system->elements)
      return details.system->elements[0].sample_rate;
  }
  return Device::instance()->sampleRate();
}

// ---- FilterDesign -------------------------------------------------------------------------------

FilterDesign *FilterDesign::instance() {
  // A function-local static, built on the first call and kept for the rest of the program.
  static const std::unique_ptr<FilterDesign> design(new FilterDesign);
  return design.get();
}

FilterDesign::FilterDesign() : impl(std::make_unique<Impl>(this)) {
  // Registering these types lets them travel as signal arguments through queued connections.
  qRegisterMetaType<BrelResult::Code>();
  qRegisterMetaType<FilterDesignCalculation::Type>();
  // A design is made from one measurement; any change makes it meaningless.
  connect(Measurement::instance(), &Measurement::measurementChanged, this, [this] { destroy(); });
}

FilterDesign::~FilterDesign() = default;

void FilterDesign::initialise(std::shared_ptr<SerialisedObject> measurement,
                              Technology::Type technology) {
  if (!measurement) {
    // With no measurement passed, a kept valid one is reused, and an existing design of the same
    // technology is left as it is. Otherwise the Measurement's current data is used.
    std::shared_ptr<SerialisedObject> kept = impl->measurement();
    if (kept && kept->valid) {
      if (impl->hasDesign() && technology == impl->technology())
        return;
      measurement = std::move(kept);
    } else {
      measurement = Measurement::instance()->serialisedData();
    }
  }
  if (!measurement || !measurement->data || measurement->size <= 0)
    throw FilterDesignError::MeasurementsMissing;
  impl->setMeasurement(measurement);
  impl->initialise(measurement, technology);
}

void FilterDesign::resume(const std::shared_ptr<SerialisedObject> &design,
                          std::shared_ptr<SerialisedObject> measurement) {
  // A missing measurement falls back to the Measurement's current data, and the kept one is
  // replaced only when some data exists.
  if (!measurement)
    measurement = Measurement::instance()->serialisedData();
  if (measurement)
    impl->setMeasurement(std::move(measurement));
  impl->resumeFrom(design);
}

void FilterDesign::resumeIfSuspended() {
  if (impl->state() >= suspended)
    impl->resumeFrom(impl->serialisedDesign());
}

void FilterDesign::destroy() {
  impl->destroy();
  // The signal comes after the handle is freed, so listeners already see no design. The
  // measurement is dropped last.
  emit brelFilterDesignDestroyed();
  impl->setMeasurement(nullptr);
}

void FilterDesign::cancel(bool flush) {
  impl->cancel(flush);
}

double FilterDesign::progress() const {
  return impl->progress();
}

Technology::Type FilterDesign::technology() const {
  return impl->technology();
}

void FilterDesign::setTechnology(Technology::Type technology) {
  impl->setTechnology(technology);
}

std::shared_ptr<SerialisedFilterDesign> FilterDesign::serialisedData() {
  return impl->serialisedData();
}

float FilterDesign::designSampleRate() const {
  return static_cast<float>(impl->designSampleRate());
}

bool FilterDesign::isInitialised() const {
  return impl->hasDesign();
}

bool FilterDesign::isSuspended() const {
  return impl->state() >= suspended;
}

bool FilterDesign::isPreprocessed() const {
  // Each technology has its own preprocessing threshold: 400 for Veltra and 4 for the others.
  return impl->state() >=
         (technology() == Technology::Veltra ? veltraPreprocessed : kestroPreprocessed);
}

namespace {
// A standard design at the state or beyond; false for any other technology.
bool kestroAtLeast(const FilterDesign::Impl &impl, int state) {
  return impl.technology() == Technology::Kestro && impl.state() >= state;
}
} // namespace

bool FilterDesign::isPhaseCorrected() const {
  return kestroAtLeast(*impl, phaseCorrected);
}

bool FilterDesign::isDelayGainDesigned() const {
  return kestroAtLeast(*impl, delayGainDesigned);
}

bool FilterDesign::isKestroCalculated() const {
  return kestroAtLeast(*impl, kestroCalculated);
}

bool FilterDesign::isBassManagementCalculated() const {
  return kestroAtLeast(*impl, bassManagementCalculated);
}

bool FilterDesign::isBassControlCalculated() const {
  return kestroAtLeast(*impl, bassControlCalculated);
}

bool FilterDesign::isVeltraPreprocessed() const {
  return technology() == Technology::Veltra && impl->state() >= veltraPreprocessed;
}

bool FilterDesign::isVeltraCalculated() const {
  return impl->state() >= veltraCalculated;
}

bool FilterDesign::isPhaseCorrFull() const {
  return impl->phaseCorrFull();
}

} // namespace brel
