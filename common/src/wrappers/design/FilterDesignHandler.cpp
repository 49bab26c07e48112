/*
 * Turns the design wrapper's signals into the handler's virtual calls, with one context object as
 * the receiver of every connection so that they all end with the handler. Each step start starts a
 * 10 ms timer that polls the design's progress, and each end or failure stops it. Some steps are
 * chained here: phase correction is followed by delay-gain design, multi-speaker preprocessing by
 * alignment, and each finished channel step by the next step of the channel walk. prepare()
 * finalises the measurement and creates or resumes the design on the pool, posting every outcome
 * back while the handler lives. Failures from starting a step are caught and routed to the page's
 * callbacks.
 */
#include "FilterDesignHandler.h"

#include "TargetCurveIO.h"
#include "core/app/AppControlBase.h"
#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

using brel::FilterDesign;

// Each timeout reads the design's progress and passes it to updateProgress.
constexpr int progressIntervalMs = 10;
// Reported when preparing fails with something other than a design or engine error.
constexpr int unexpectedPreparationError = FilterDesignError::NotInitialised;

// The session's calculation status of a multi-speaker channel.
namespace ChannelStatus {
// Compared with the session's per-channel status during the channel walk; 0 means the channel must
// be built, or first deleted if the engine still has it.
constexpr int notCalculated = 0;
// An outdated channel only needs its power correction run again.
constexpr int outdated = 1;
constexpr int upToDate = 2;
} // namespace ChannelStatus

// Hands a callback to the GUI thread, where it runs only while the handler lives.
using Post = std::function<void(std::function<void()>)>;

} // namespace

FilterDesignHandler::FilterDesignHandler()
    : contextObject(std::make_unique<QObject>()), progressTimer(std::make_unique<QTimer>()) {
  connectSignals();
  progressTimer->setInterval(progressIntervalMs);
}

FilterDesignHandler::~FilterDesignHandler() {
  // The timer goes first so no further timeout can fire; then the context object's destruction
  // removes the design connections.
  progressTimer.reset();
  contextObject.reset();
}

// The default lets chained steps start by themselves; a page that returns false holds each step
// until it starts it.
bool FilterDesignHandler::proceedAutomatically() {
  return true;
}
void FilterDesignHandler::operationCancelled() {}
void FilterDesignHandler::updateProgress(double) {}
void FilterDesignHandler::designResumed() {}
void FilterDesignHandler::preparationFinished() {}
void FilterDesignHandler::designCreationStarting() {}
void FilterDesignHandler::designCreationFailed(BrelResult::Code) {}
void FilterDesignHandler::preprocessStarted() {}
void FilterDesignHandler::preprocessCompleted() {}
void FilterDesignHandler::phaseCorrectionStarted() {}
void FilterDesignHandler::phaseCorrectionCompleted() {}
void FilterDesignHandler::delayGainStarted() {}
void FilterDesignHandler::delayGainCompleted() {}
void FilterDesignHandler::designStarted() {}
void FilterDesignHandler::designCompleted() {}
void FilterDesignHandler::bcInitializeStarted() {}
void FilterDesignHandler::bcInitializeCompleted() {}
void FilterDesignHandler::bcOptimiseStarted() {}
void FilterDesignHandler::bcOptimiseCompleted() {}
void FilterDesignHandler::veltraCalculationStarting() {}
void FilterDesignHandler::veltraCalculationCompleted() {}
void FilterDesignHandler::veltraOperationStarted(FilterDesignCalculation::Type) {}
void FilterDesignHandler::veltraOperationCompleted(FilterDesignCalculation::Type) {}
void FilterDesignHandler::veltraOperationCompletedWithErrors(int, FilterDesignCalculation::Type,
                                                             int) {}

// Multi-speaker designs always preprocess here; standard ones only when not yet preprocessed. Any
// other technology starts nothing.
void FilterDesignHandler::continueDesign() {
  FilterDesign *design = FilterDesign::instance();
  const Technology::Type technology = design->technology();
  if (technology == Technology::Veltra ||
      (technology == Technology::Kestro && !design->isPreprocessed()))
    design->startPreprocess();
}

void FilterDesignHandler::startTimer() {
  progressTimer->start();
}

void FilterDesignHandler::stopTimer() {
  progressTimer->stop();
}

// The note pointers are stored in the connected lambdas, so only string literals are passed to the
// helpers.
void FilterDesignHandler::connectSignals() {
  using D = FilterDesign;
  D *design = D::instance();
  QObject *context = contextObject.get();
  // A step that starts: the callback, an optional memory note, the timer.
  const auto started = [&](void (D::*signal)(), void (FilterDesignHandler::*callback)(),
                           const char *note) {
    QObject::connect(design, signal, context, [this, callback, note] {
      (this->*callback)();
      // For a start, the page hears first, then the note is logged, then the timer starts.
      if (note != nullptr)
        logMemoryUsage(QString::fromLatin1(note));
      startTimer();
    });
  };
  // A step that ends well: the timer stops, an optional memory note, the callback.
  const auto completed = [&](void (D::*signal)(), void (FilterDesignHandler::*callback)(),
                             const char *note) {
    QObject::connect(design, signal, context, [this, callback, note] {
      // The timer stops before the callback, so a step the callback starts keeps its own timer
      // running.
      stopTimer();
      if (note != nullptr)
        logMemoryUsage(QString::fromLatin1(note));
      (this->*callback)();
    });
  };
  const auto failed = [&](void (D::*signal)(BrelResult::Code),
                          void (FilterDesignHandler::*callback)(BrelResult::Code)) {
    QObject::connect(design, signal, context, [this, callback](BrelResult::Code code) {
      // A failure stops the timer and passes the engine's code to the page; no memory note is
      // taken.
      stopTimer();
      (this->*callback)(code);
    });
  };

  started(&D::preprocessStarted, &FilterDesignHandler::preprocessStarted, "preprocess starting");
  completed(&D::preprocessCompleted, &FilterDesignHandler::preprocessCompleted,
            "preprocess completed");
  failed(&D::preprocessCompletedWithErrors, &FilterDesignHandler::preprocessCompletedWithErrors);
  // Here the note comes before the page hears of the step.
  QObject::connect(design, &D::phaseCorrectionStarted, context, [this] {
    logMemoryUsage(QStringLiteral("phase correction starting"));
    phaseCorrectionStarted();
    startTimer();
  });
  QObject::connect(design, &D::phaseCorrectionCompleted, context, [this] {
    stopTimer();
    logMemoryUsage(QStringLiteral("phase correction completed"));
    phaseCorrectionCompleted();
    // Delay-gain design follows phase correction by itself. A refusal goes to
    // handleFilterDesignError without storing the target, and an engine failure goes to
    // delayGainCompletedWithErrors.
    if (proceedAutomatically())
      startStep([] { FilterDesign::instance()->startDelayGainDesign(); },
                [this](BrelResult::Code code) { delayGainCompletedWithErrors(code); });
  });
  failed(&D::phaseCorrectionCompletedWithErrors,
         &FilterDesignHandler::phaseCorrectionCompletedWithErrors);
  started(&D::delayGainStarted, &FilterDesignHandler::delayGainStarted, nullptr);
  completed(&D::delayGainCompleted, &FilterDesignHandler::delayGainCompleted, nullptr);
  failed(&D::delayGainCompletedWithErrors, &FilterDesignHandler::delayGainCompletedWithErrors);
  started(&D::designStarted, &FilterDesignHandler::designStarted, "power correction starting");
  completed(&D::designCompleted, &FilterDesignHandler::designCompleted,
            "power correction completed");
  failed(&D::designCompletedWithErrors, &FilterDesignHandler::designCompletedWithErrors);
  started(&D::bcInitializeStarted, &FilterDesignHandler::bcInitializeStarted, nullptr);
  completed(&D::bcInitializeCompleted, &FilterDesignHandler::bcInitializeCompleted, nullptr);
  failed(&D::bcInitCompletedWithError, &FilterDesignHandler::bcInitCompletedWithError);
  started(&D::bcOptimiseStarted, &FilterDesignHandler::bcOptimiseStarted, nullptr);
  completed(&D::bcOptimiseCompleted, &FilterDesignHandler::bcOptimiseCompleted, nullptr);
  failed(&D::bcOptimiseCompletedWithError, &FilterDesignHandler::bcOptimiseCompletedWithError);

  QObject::connect(design, &D::veltraOperationStarted, context,
                   [this](FilterDesignCalculation::Type operation) {
                     veltraOperationStarted(operation);
                     logMemoryUsage(QStringLiteral("veltra operation starting"));
                     startTimer();
                   });
  QObject::connect(design, &D::veltraOperationCompleted, context,
                   [this](FilterDesignCalculation::Type operation) {
                     stopTimer();
                     logMemoryUsage(QStringLiteral("veltra operation completed"));
                     veltraOperationCompleted(operation);
                     // Runs after the page has heard of the completion, so the page sees each
                     // operation end before the next one starts.
                     veltraFollowUp(operation);
                   });
  QObject::connect(design, &D::veltraOperationCompletedWithErrors, context,
                   [this](FilterDesignCalculation::Type operation, int errorCode) {
                     stopTimer();
                     relayVeltraError(operation, errorCode);
                   });
  QObject::connect(design, &D::operationCancelled, context, [this] {
    stopTimer();
    operationCancelled();
  });
  // Polls only while the timer runs, between a step's start and its end.
  QObject::connect(progressTimer.get(), &QTimer::timeout, context,
                   [this] { updateProgress(FilterDesign::instance()->progress()); });
}

void FilterDesignHandler::relayVeltraError(FilterDesignCalculation::Type operation, int errorCode) {
  // Marks the walk as failed so the deletion that clears the failed channel does not restart the
  // walk.
  veltraWalkFailed = true;
  SessionInfoBase &session = SessionInfo();
  veltraOperationCompletedWithErrors(session.getCurrentVeltraChannel(), operation, errorCode);
  // The channel is read before it is cleared, so the page is told which channel failed.
  session.setCurrentVeltraChannel(-1);
}

void FilterDesignHandler::veltraFollowUp(FilterDesignCalculation::Type operation) {
  switch (operation) {
  // After preprocessing, alignment starts at once; if it cannot start, the failure is reported as
  // an alignment error.
  case FilterDesignCalculation::Veltra_Preprocess:
    startStep([] { FilterDesign::instance()->startAlignmentVeltra(); },
              [this](BrelResult::Code code) {
                relayVeltraError(FilterDesignCalculation::Veltra_Alignment, code);
              });
    break;
  // A finished channel step moves the walk on; any other operation ends here without a follow-up.
  case FilterDesignCalculation::Veltra_PowerCorrection:
  case FilterDesignCalculation::Veltra_DeleteChannel:
    // After a failure this is the failed channel being cleared away: the walk
    // has ended, and retrying would repeat a failing step without end.
    if (veltraWalkFailed)
      SessionInfo().setCurrentVeltraChannel(-1);
    else
      calculateVeltraChannels();
    break;
  default:
    break;
  }
}

// Only FilterDesignError and BrelResult codes are caught here.
void FilterDesignHandler::startStep(const std::function<void()> &start,
                                    const std::function<void(BrelResult::Code)> &failed,
                                    bool storeTarget) {
  try {
    start();
  } catch (FilterDesignError::Code code) {
    // Short-circuit: storeTargetCurve runs only when storeTarget is true, and its result tells the
    // page whether the target was saved.
    handleFilterDesignError(code, storeTarget && storeTargetCurve());
  } catch (BrelResult::Code code) {
    failed(code);
  }
}

void FilterDesignHandler::prepare() {
  // A second call during preparation is dropped; the flag is cleared by a callback posted at the
  // end of the pool work.
  if (preparing)
    return;
  preparing = true;
  // The QPointer turns null once the context object is destroyed, which is how post knows the
  // handler is gone.
  const QPointer<QObject> alive(contextObject.get());
  const Post post = [alive](std::function<void()> callback) {
    runOnMainThreadWhileAlive(alive, std::move(callback));
  };
  // The handler may be gone before the pool work ends (the page closed): the
  // work only hands its pointer to callbacks that run while it is alive.
  runAsync([handler = this, post] {
    // Without an application controller the work goes ahead; with one, it goes ahead only if a
    // task guard is obtained.
    AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr;
    const auto taskGuard = controller != nullptr ? controller->acquireTaskGuard() : nullptr;
    // Once shutdown has begun nothing new is made.
    if (controller == nullptr || taskGuard)
      prepareOnPool(handler, post);
    // Posted in every case, including when the work was skipped, so a later prepare() is not
    // locked out.
    post([handler] { handler->preparing = false; });
  });
}

void FilterDesignHandler::prepareOnPool(FilterDesignHandler *handler, const Post &post) {
  bool creating = false;
  try {
    brel::Measurement *measurement = brel::Measurement::instance();
    FilterDesign *design = FilterDesign::instance();
    // The measurement is finalised only when it exists, is not yet finalised, the design is not
    // preprocessed, and the session holds a measurement. Snapshot saving is enabled whenever the
    // first three conditions hold.
    if (!measurement->isFinalized() && measurement->isCreated() && !design->isPreprocessed()) {
      if (SessionInfo().hasMeasurement())
        measurement->finalize();
      post([] { SessionInfo().setCanSaveSnapshot(true); });
    }
    // A suspended design is resumed and an uninitialised one is created; an existing, running
    // design only reports that preparation finished.
    if (design->isSuspended()) {
      design->resumeIfSuspended();
      post([handler] { handler->designResumed(); });
    } else if (!design->isInitialised()) {
      // Records that a failure came from creating the design, which chooses the dialog path below.
      creating = true;
      post([handler] {
        SessionInfo().clearCalculatedSettings();
        handler->designCreationStarting();
      });
      // The session's selected correction chooses the technology: Veltra gives a multi-speaker
      // design, anything else a standard one.
      const bool veltra = SessionInfo().getSelectedCorrection() == Correction::Veltra;
      design->initialise(nullptr, veltra ? Technology::Veltra : Technology::Kestro);
      post([handler] { handler->continueDesign(); });
    }
    post([handler] { handler->preparationFinished(); });
  } catch (BrelResult::Code code) {
    // A failed creation shows the initialisation error dialog, tells the page, and clears the
    // calculated settings; any other engine failure goes to handleFilterDesignError.
    if (creating) {
      post([handler, code] {
        if (hasAppControlBase())
          AppControlBase()->dispatchNotification(MessageId::Fd_init_error,
                                                 errorCodeParameters(code),
                                                 AppControllerBase::Dialogue, code, {});
        handler->designCreationFailed(code);
        SessionInfo().clearCalculatedSettings();
      });
    } else {
      post([handler, code] { handler->handleFilterDesignError(code, false); });
    }
  } catch (FilterDesignError::Code code) {
    post([handler, code] { handler->handleFilterDesignError(code, false); });
  } catch (const std::exception &error) {
    // Other exceptions are logged and reported with the NotInitialised code, so the page always
    // gets an error callback.
    TAMSEL_LOGF(tamsel::log::ERROR, "Filter design preparation failed: %s", error.what());
    post([handler] { handler->handleFilterDesignError(unexpectedPreparationError, false); });
  } catch (...) {
    TAMSEL_LOGF(tamsel::log::ERROR, "%s", "Filter design preparation failed: unknown exception");
    post([handler] { handler->handleFilterDesignError(unexpectedPreparationError, false); });
  }
}

void FilterDesignHandler::startPhaseCorrection() {
  if (!proceedAutomatically())
    return;
  // The target is stored first when the start is refused.
  startStep([] { FilterDesign::instance()->startPhaseCorrection(); },
            [this](BrelResult::Code code) { phaseCorrectionCompletedWithErrors(code); }, true);
}

void FilterDesignHandler::startKestroPowerCorrection(brel::PowerCorrectionOption option) {
  FilterDesign *design = FilterDesign::instance();
  // Power correction is not started on a design that has not been initialised.
  if (!proceedAutomatically() || !design->isInitialised())
    return;
  startStep([design, option] { design->startKestroPowerCorrection(option); },
            [this](BrelResult::Code code) { designCompletedWithErrors(code); }, true);
}

void FilterDesignHandler::createFilter() {
  veltraCalculationStarting();
  calculateVeltraChannels();
}

void FilterDesignHandler::calculateVeltraChannels() {
  SessionInfoBase &session = SessionInfo();
  FilterDesign *design = FilterDesign::instance();
  const int inputs = brel::Device::instance()->numInputs();
  // A current channel of -1 (none) starts the walk at channel 0.
  int channel = std::max(session.getCurrentVeltraChannel(), 0);
  // Cleared at every step, so an earlier failure does not stop a new walk.
  veltraWalkFailed = false;
  try {
    while (channel < inputs &&
           session.getVeltraChannelCalculationStatus(channel) == ChannelStatus::upToDate)
      ++channel;
    if (channel < inputs) {
      const int status = session.getVeltraChannelCalculationStatus(channel);
      if (status == ChannelStatus::notCalculated) {
        // A channel the engine still holds is deleted first. The deletion's completion calls the
        // walk again, finds the same channel still not calculated and no longer present, and
        // creates it.
        if (design->veltraChannelExists(channel))
          design->deleteChannelVeltra(channel);
        else
          design->createVeltraChannel(channel);
        // The walk stops here until the started operation completes and veltraFollowUp calls it
        // again.
        return;
      }
      if (status == ChannelStatus::outdated) {
        design->powerCorrectVeltraChannel(channel);
        return;
      }
    }
  } catch (FilterDesignError::Code code) {
    // The failure names the channel the walk had reached.
    failVeltraWalk(channel, code);
    return;
  } catch (BrelResult::Code code) {
    failVeltraWalk(channel, code);
    return;
  }
  // Reached once every channel up to index inputs - 1 is up to date.
  veltraCalculationCompleted();
  session.setVeltraCalculated(true);
  session.setCurrentVeltraChannel(-1);
}

void FilterDesignHandler::failVeltraWalk(int channel, int code) {
  SessionInfoBase &session = SessionInfo();
  session.setVeltraCalculated(false);
  // A refused start never set the channel: the failure must name this one, not
  // the finished channel before it, whose result would be dropped with it.
  session.setCurrentVeltraChannel(channel);
  // Reported through the wrapper's signal, so relayVeltraError runs through the connection made in
  // connectSignals, reports the channel, and clears it.
  emit FilterDesign::instance()->veltraOperationCompletedWithErrors(
      FilterDesignCalculation::Veltra_CalculateChannel, code);
}

bool FilterDesignHandler::storeTargetCurve() {
  const brel::BreakPoints target = SessionInfo().getTargetCurve(-1);
  // An empty path from SaveToTargetsDir counts as not written.
  return !targetCurveIO::SaveToTargetsDir(target, targetCurveName(), QString()).isEmpty();
}

brel::BreakPoints FilterDesignHandler::convertShelvesToPoints(double bass, double treble) {
  // Bass and treble are narrowed to float for the design wrapper.
  return FilterDesign::instance()->shelvesToTarget(static_cast<float>(bass),
                                                   static_cast<float>(treble), 0);
}
