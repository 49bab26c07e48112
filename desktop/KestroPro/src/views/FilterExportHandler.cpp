/*
 * Runs a filter export as a chain of three wrapper jobs (initialise, postprocess, transmit). The
 * first job needed is started on a pool thread, and each later job is started from the wrapper's
 * completion signal for the one before. All wrapper signals are connected once, at construction,
 * to a private context object. Each reaction runs only while isExportOwner returns true, and
 * destroying the context cuts every connection. startExport stores the slot, name and comment that
 * the chained reactions and restartExport reuse, and sets the session's exporting flag, which each
 * final outcome clears. A 10 ms timer runs only during postprocess and transmission and maps the
 * wrapper's progress onto one 0..1 scale.
 */
#include "FilterExportHandler.h"

#include "core/app/AppControlBase.h"
#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/export/BrelFilterExport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {
constexpr int progressIntervalMs = 10;
} // namespace

using brel::FilterExport;

FilterExportHandler::FilterExportHandler()
    : progressTimer(std::make_unique<QTimer>()), context(std::make_unique<QObject>()) {
  progressTimer->setInterval(progressIntervalMs);
  connectSignals();
}

FilterExportHandler::~FilterExportHandler() {
  // Without the receiver no wrapper signal reaches a handler being destroyed.
  context.reset();
  progressTimer.reset();
}

bool FilterExportHandler::isExportOwner() {
  return true;
}
void FilterExportHandler::postprocessStarted() {}
void FilterExportHandler::transmissionStarted() {}
void FilterExportHandler::transmissionCompleted() {}
void FilterExportHandler::exportCancelled() {}
void FilterExportHandler::exportProgress(double) {}

void FilterExportHandler::startExport(int exportSlot, const QString &exportName,
                                      const QString &exportComment) {
  // The flag is set before the job is queued, so the session counts as exporting while the pool
  // job waits.
  SessionInfo().setIsExporting(true);
  cancelled = false;
  transferring = false;
  slot = exportSlot;
  name = exportName;
  comment = exportComment;
  // The failure reports below are posted through runOnMainThreadWhileAlive with this pointer to
  // the context, which the destructor resets first.
  const QPointer<QObject> alive(context.get());
  runAsync([this, alive, exportSlot, exportName, exportComment] {
    AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr;
    // With a controller present, the job runs only if a task guard is obtained. With no app
    // control at all, it runs without a guard.
    const auto taskGuard = controller != nullptr ? controller->acquireTaskGuard() : nullptr;
    if (controller != nullptr && !taskGuard)
      return; // shutting down: nothing new starts
    try {
      // Only errors thrown by the wrapper call itself are caught here; success and later failures
      // arrive as wrapper signals.
      exportStep(exportSlot, exportName, exportComment);
    } catch (BrelResult::Code code) {
      // The export never started, so nothing else clears the session's flag.
      runOnMainThreadWhileAlive(alive, [this, code] {
        SessionInfo().setIsExporting(false);
        filterExportInitializationFailed(code);
      });
    } catch (const std::exception &error) {
      TAMSEL_LOGF(tamsel::log::ERROR, "Export step failed: %s", error.what());
      runOnMainThreadWhileAlive(alive, [this] {
        SessionInfo().setIsExporting(false);
        filterExportInitializationFailed(BrelResult::GeneralError);
      });
    }
  });
}

void FilterExportHandler::restartExport() {
  // Because exportStep resumes a restored design, a restart after a failed transfer can go
  // straight to transmit instead of converting again.
  startExport(slot, name, comment);
}

void FilterExportHandler::cancelExport() {
  // The flag is set before the wrapper is asked to stop, so a job that finishes anyway still ends
  // the chain in endIfCancelled instead of starting the next job.
  cancelled = true;
  FilterExport::instance()->cancel(false);
}

void FilterExportHandler::exportStep(int exportSlot, const QString &exportName,
                                     const QString &exportComment) {
  FilterExport *e = FilterExport::instance();
  // A live design always starts a fresh export session; a restored one goes
  // on where its export stopped.
  if (!brel::FilterDesign::instance()->isSuspended())
    e->destroy();
  // With no initialised export, or with an export already transmitted, the chain starts from
  // initialise. A postprocessed one only needs transmitting to the slot; anything else resumes at
  // postprocess.
  if (!e->isInitialised() || e->isTransmitted()) {
    logMemoryUsage(QStringLiteral("export initialisation starting"));
    e->initialise();
  } else if (e->isPostprocessed()) {
    e->transmit(exportSlot);
  } else {
    e->postprocess(exportName, exportComment);
  }
}

bool FilterExportHandler::endIfCancelled() {
  if (!cancelled)
    return false;
  // Reset so that the next run's completion signals are not treated as cancelled.
  cancelled = false;
  SessionInfo().setIsExporting(false);
  exportCancelled();
  return true;
}

void FilterExportHandler::reportProgress() {
  FilterExport *e = FilterExport::instance();
  const double p = e->progress();
  // Progress example: converting at p = 0.4 reports 0.2. After conversion but before
  // transmissionStarted sets transferring, it holds at 0.5. Transferring at p = 0.6 reports 0.8.
  if (!e->isPostprocessed())
    exportProgress(0.5 * p);
  else
    exportProgress(transferring ? 0.5 + 0.5 * p : 0.5);
}

void FilterExportHandler::connectSignals() {
  using E = FilterExport;
  E *e = E::instance();
  QObject *receiver = context.get();
  // Every reaction runs on the GUI thread, and only in the handler that owns the export.
  const auto react = [&](auto signal, auto reaction) {
    QObject::connect(e, signal, receiver, [this, reaction](auto... arguments) {
      if (isExportOwner())
        reaction(arguments...);
    });
  };
  // Common path for job failures: stop the progress timer, clear the session flag, then call the
  // handler's pure virtual callback.
  const auto failed = [&](void (E::*signal)(BrelResult::Code),
                          void (FilterExportHandler::*callback)(BrelResult::Code)) {
    react(signal, [this, callback](BrelResult::Code code) {
      progressTimer->stop();
      SessionInfo().setIsExporting(false);
      (this->*callback)(code);
    });
  };

  // Next link of the chain: a finished initialisation starts postprocess with the stored name and
  // comment.
  react(&E::initializationCompleted, [this] {
    if (endIfCancelled())
      return;
    logMemoryUsage(QStringLiteral("export initialisation completed"));
    if (isExportOwner())
      FilterExport::instance()->postprocess(name, comment);
  });
  react(&E::initializationFailed, [this](BrelResult::Code code) {
    SessionInfo().setIsExporting(false);
    filterExportInitializationFailed(code);
  });
  react(&E::postprocessStarted, [this] {
    progressTimer->start();
    logMemoryUsage(QStringLiteral("export postprocess starting"));
    postprocessStarted();
  });
  react(&E::postprocessCompleted, [this] {
    progressTimer->stop();
    logMemoryUsage(QStringLiteral("export postprocess completed"));
    if (endIfCancelled())
      return;
    if (isExportOwner())
      FilterExport::instance()->transmit(slot);
  });
  failed(&E::postprocessFailed, &FilterExportHandler::postprocessFailed);
  react(&E::transmissionStarted, [this] {
    transferring = true;
    progressTimer->start();
    transmissionStarted();
  });
  react(&E::transmissionCompleted, [this](int) {
    progressTimer->stop();
    // A failed activation is reported, but the export still counts as done: the flag is cleared
    // and transmissionCompleted follows.
    try {
      brel::Device::instance()->setActiveSlot(slot);
    } catch (BrelResult::Code code) {
      activateFilterFailed(code);
    }
    SessionInfo().setIsExporting(false);
    transmissionCompleted();
  });
  failed(&E::transmissionFailed, &FilterExportHandler::transmissionFailed);
  react(&E::operationCancelled, [this] {
    // Else it goes on reporting the cancelled transfer into the next run.
    progressTimer->stop();
    SessionInfo().setIsExporting(false);
    exportCancelled();
  });
  // Timeouts go to the same context as the wrapper signals, so they stop together with them in the
  // destructor.
  QObject::connect(progressTimer.get(), &QTimer::timeout, receiver, [this] {
    if (isExportOwner())
      reportProgress();
  });
}
