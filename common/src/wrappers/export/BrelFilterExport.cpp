#include "BrelFilterExport.h"

#include "Active.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <brel.h>

#include <QByteArray>
#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <exception>
#include <span>
#include <thread>
#include <utility>

namespace brel {

namespace {
// Engine export states.
constexpr int exportCreated = 2; // above: the export exists
constexpr int converting = 4;
constexpr int converted = 5;
constexpr int transmitting = 6;
constexpr int transmitted = 7;

// A step's running state is looked for this often, this far apart; its end
// is waited for without a limit.
constexpr int startPolls = 5000;
constexpr auto startPollInterval = std::chrono::milliseconds(1);
constexpr auto runningPollInterval = std::chrono::milliseconds(20);

BrelResult::Code asCode(int rc) {
  return static_cast<BrelResult::Code>(rc);
}

bool waitForState(brel_export filterexport, int wanted) {
  for (int poll = 0; poll < startPolls; ++poll) {
    if (brel_export_state(filterexport) == wanted)
      return true;
    std::this_thread::sleep_for(startPollInterval);
  }
  return false;
}

void waitWhileState(brel_export filterexport, int state) {
  while (brel_export_state(filterexport) == state)
    std::this_thread::sleep_for(runningPollInterval);
}

// How a conversion or a transmission reports once the engine has its step.
struct StepReport {
  int running;
  const char *startedText;
  const char *finishedText;
  void (FilterExport::*started)();
  void (FilterExport::*failed)(BrelResult::Code);
};

const StepReport conversionReport{converting, "Export postprocess started",
                                  "Export postprocess finished", &FilterExport::postprocessStarted,
                                  &FilterExport::postprocessFailed};
const StepReport transmissionReport{
    transmitting, "Filter transmission started", "Filter transmission finished",
    &FilterExport::transmissionStarted, &FilterExport::transmissionFailed};
} // namespace

// One export: the engine's handle and the worker its jobs run on.
class FilterExport::Impl {
public:
  explicit Impl(FilterExport *owner) : owner(owner) {}

  void create(const std::shared_ptr<SerialisedFilterDesign> &blob);
  void convert(const QString &nameText, const QString &descriptionText);
  void send(int filterSlot);
  void destroyEngineExport();

  // Follows an accepted step (rc of its call) to its end; true when it ended well.
  bool follow(int rc, const StepReport &report);

  FilterExport *const owner;
  // 0 until the create job has run and again after the destroy job.
  std::atomic<brel_export> filterexport{0};
  // Set by a create job that failed: that context is the one to discard.
  std::atomic<bool> createFailed{false};
  // Last, so that the thread starts once everything it uses exists.
  std::unique_ptr<Active> worker = std::make_unique<Active>();
};

void FilterExport::Impl::create(const std::shared_ptr<SerialisedFilterDesign> &blob) {
  const int technology = FilterDesign::instance()->technology() == Technology::Veltra ? 1 : 0;
  // A missing design or one older than the latest measured position must not
  // reach the engine.
  if (!blob || !blob->data || blob->size <= 0) {
    LOG_WARNING("There is no filter design to export.");
    createFailed = true;
    emit owner->initializationFailed(BrelResult::NotReadyError);
    return;
  }
  if (!blob->valid) {
    LOG_WARNING("The filter design to export is out of date: a position was measured after it "
                "was read.");
    createFailed = true;
    emit owner->initializationFailed(BrelResult::NotReadyError);
    return;
  }
  const std::span<const char> design(blob->data, static_cast<size_t>(blob->size));
  brel_export filterexport = 0;
  int rc =
      BREL_DESIGN_CALL(brel_export_create(&filterexport, technology, design.data(), design.size()));
  this->filterexport = filterexport;
  if (rc == 0)
    rc = BREL_DESIGN_CALL(brel_export_flush(filterexport));
  if (rc != 0) {
    createFailed = true;
    emit owner->initializationFailed(asCode(rc));
    return;
  }
  emit owner->initializationCompleted();
}

bool FilterExport::Impl::follow(int rc, const StepReport &report) {
  const brel_export filterexport = this->filterexport;
  if (rc != 0) {
    emit(owner->*report.failed)(asCode(rc));
    return false;
  }
  if (!waitForState(filterexport, report.running)) {
    emit(owner->*report.failed)(BrelResult::Timeout);
    BREL_DESIGN_CALL(brel_export_cancel(filterexport));
    return false;
  }
  LOG_INFO(report.startedText);
  emit(owner->*report.started)();
  waitWhileState(filterexport, report.running);
  rc = BREL_DESIGN_CALL(brel_export_flush(filterexport));
  LOG_INFO(report.finishedText);
  if (rc == BrelResult::Cancelled) {
    emit owner->operationCancelled();
    return false;
  }
  if (rc != 0) {
    emit(owner->*report.failed)(asCode(rc));
    return false;
  }
  return true;
}

void FilterExport::Impl::convert(const QString &nameText, const QString &descriptionText) {
  // QByteArray keeps a terminating NUL behind its bytes.
  const QByteArray name = nameText.toUtf8();
  const QByteArray desc = descriptionText.toUtf8();
  const brel_export filterexport = this->filterexport;
  const int rc = BREL_DESIGN_CALL(brel_export_convert(filterexport, name.data(), desc.data()));
  if (follow(rc, conversionReport))
    emit owner->postprocessCompleted();
}

void FilterExport::Impl::send(int filterSlot) {
  const brel_export filterexport = this->filterexport;
  const int rc = BREL_DESIGN_CALL(brel_export_send(filterexport, filterSlot));
  if (!follow(rc, transmissionReport))
    return;
  // The slot list shows the new filter before anyone hears of it.
  try {
    Device::instance()->forceUpdateSlotInfo(filterSlot);
  } catch (BrelResult::Code) {
    LOG_WARNING("Failed to force update slot info.");
  } catch (const std::exception &error) {
    LOG_WARNING("Failed to force update slot info. " << error.what());
  }
  emit owner->transmissionCompleted(filterSlot);
}

void FilterExport::Impl::destroyEngineExport() {
  brel_export_destroy(filterexport.exchange(0));
}

// ---- FilterExport -------------------------------------------------------------------------------

FilterExport *FilterExport::instance() {
  static const std::unique_ptr<FilterExport> exporter(new FilterExport);
  return exporter.get();
}

FilterExport::FilterExport() {
  qRegisterMetaType<BrelResult::Code>();
  // Failed creations are discarded on the GUI thread: never on the worker
  // that reports them, whose join would wait for itself.
  if (QCoreApplication *application = QCoreApplication::instance())
    moveToThread(application->thread());
  connect(this, &FilterExport::initializationFailed, this, [this] {
    std::unique_ptr<Impl> failed;
    {
      std::lock_guard lock(implMutex_);
      // A context made after the failed one stays.
      if (impl && impl->createFailed)
        failed = std::move(impl);
    }
    discard(std::move(failed));
  });
}

FilterExport::~FilterExport() {
  discard(takeImpl());
}

std::unique_ptr<FilterExport::Impl> FilterExport::takeImpl() {
  std::lock_guard lock(implMutex_);
  return std::move(impl);
}

void FilterExport::discard(std::unique_ptr<Impl> context) {
  if (!context)
    return;
  Impl *raw = context.get();
  context->worker->send([raw] { raw->destroyEngineExport(); });
  // Joins behind the running job and the destroy job.
  context->worker.reset();
}

template <typename Job> bool FilterExport::queue(Job &&job) {
  std::lock_guard lock(implMutex_);
  if (!impl)
    return false;
  Impl *raw = impl.get();
  impl->worker->send([raw, job = std::forward<Job>(job)] { job(*raw); });
  return true;
}

void FilterExport::initialise() {
  logging::ResetProgressTimer();
  // Read here, on the caller's thread; the blob owns its bytes, so the design
  // may go before the create job runs.
  std::shared_ptr<SerialisedFilterDesign> blob = FilterDesign::instance()->serialisedData();
  auto context = std::make_unique<Impl>(this);
  Impl *raw = context.get();
  context->worker->send([raw, blob = std::move(blob)]() mutable {
    raw->create(blob);
    blob.reset();
  });
  std::unique_ptr<Impl> previous;
  {
    std::lock_guard lock(implMutex_);
    previous = std::exchange(impl, std::move(context));
  }
  discard(std::move(previous));
}

void FilterExport::postprocess(const QString &name, const QString &description) {
  logging::ResetProgressTimer();
  queue([name, description](Impl &context) { context.convert(name, description); });
}

void FilterExport::transmit(int filterSlot) {
  logging::ResetProgressTimer();
  queue([filterSlot](Impl &context) { context.send(filterSlot); });
}

void FilterExport::cancel(bool flush) {
  std::lock_guard lock(implMutex_);
  if (!impl)
    return;
  const brel_export filterexport = impl->filterexport;
  if (filterexport == 0)
    return; // nothing runs before the engine export exists
  BREL_DESIGN_CALL(brel_export_cancel(filterexport));
  if (flush)
    BREL_DESIGN_CALL(brel_export_flush(filterexport));
}

float FilterExport::progress() {
  std::lock_guard lock(implMutex_);
  if (!impl || impl->filterexport == 0)
    return 0.0F;
  const float progress = brel_export_progress(impl->filterexport);
  logging::LogProgress(progress);
  return progress;
}

int FilterExport::state() const {
  std::lock_guard lock(implMutex_);
  if (!impl || impl->filterexport == 0)
    return 0;
  return brel_export_state(impl->filterexport);
}

bool FilterExport::isInitialised() const {
  return state() > exportCreated;
}

bool FilterExport::isPostprocessed() const {
  const int current = state();
  return current == converted || current == transmitting || current == transmitted;
}

bool FilterExport::isTransmitted() const {
  return state() == transmitted;
}

void FilterExport::destroy() {
  discard(takeImpl());
}

} // namespace brel
