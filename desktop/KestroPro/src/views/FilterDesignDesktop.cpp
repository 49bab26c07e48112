/*
 * Presents the filter design page: it binds to the page's plots and signals, drives the engine
 * through preprocessing, phase correction, delay/gain, power correction and bass control, plots
 * each result and keeps the page's list of stored calculation results. Some completion callbacks
 * start the next step directly. Edits from the page go through queueRecalculation, a single-shot
 * timer and runQueue, where designIdle and restartDue decide whether a queued step starts now or
 * when jobEnd reports the running job finished. currentResult_ holds the shown result and
 * pendingResult_ the settings captured for the next one. The saved page state is the current
 * snapshot time plus, when that time has no stored snapshot, the current result; older formats are
 * read in full before the session is changed.
 */
#include "FilterDesignDesktop.h"

#include "core/app/ProjectFileData.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "util/FileUtils.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

using brel::FilterDesign;

namespace {

// Null when there is no app controller or it is not the desktop one; callers test the pointer
// before use.
AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// Minimum bytes of a framed calculation result: its frame and the empty fields.
constexpr qint64 minResultBytes = Serialisable::frameSize;

// Epoch time: the page's "no entry hovered".
bool isEpoch(const QDateTime &time) {
  // A default QDateTime is invalid and so is not the epoch; only a valid time at zero milliseconds
  // counts as nothing hovered.
  return time.isValid() && time.toMSecsSinceEpoch() == 0;
}

} // namespace

FilterDesignDesktop::FilterDesignDesktop()
    : colourMapping_(std::make_unique<FilterDesignColourMapping>()) {
  recalculationTimer_.setSingleShot(true);
  // Single-shot, so each start() restarts one pending delay instead of stacking timeouts.
  recalculationTimer_.setInterval(recalculationDelayMs);

  SessionInfoBase &session = SessionInfo();
  connect(&session, &SessionInfoBase::deviceChanged, this, &FilterDesignDesktop::onDeviceChanged);
  connect(&session, &SessionInfoBase::groupMappingChanged, this,
          &FilterDesignDesktop::onGroupMappingChanged);
  connect(&session, &SessionInfoBase::groupCrossoverFrequencyChanged, this,
          &FilterDesignDesktop::drawGroupCrossover);
  connect(&session, &SessionInfoBase::bassShelfChanged, this,
          [this] { callPage("bassShelfChanged"); });
  connect(&session, &SessionInfoBase::trebleShelfChanged, this,
          [this] { callPage("trebleShelfChanged"); });
  connect(&session, &SessionInfoBase::snapshotLoaded, this,
          &FilterDesignDesktop::loadSnapshotIntoView);
  connect(&session, &SessionInfoBase::snapshotLoadFailed, this,
          &FilterDesignDesktop::snapshotLoadFailed);
  connect(&session, &SessionInfoBase::bassControlDataChanged, this,
          &FilterDesignDesktop::rebuildCurrentGroupSettings);
  // A correction change marks the impulse plot for one zoom reset at the next Kestro plot and
  // mirrors the selection in the page menu.
  connect(&session, &SessionInfoBase::selectedCorrectionChanged, this, [this] {
    impulseZoomPending = true;
    callPage("setMenuSelectionIndex", int(SessionInfo().getSelectedCorrection()));
  });
  connect(&session, &SessionInfoBase::veltraSettingChanged, this,
          [this](int group) { drawGroupTarget(group); });
  connect(&session, &SessionInfoBase::veltraCalculabilityChanged, this,
          &FilterDesignDesktop::showVeltraImpediments);
  // On disconnect the page drops its Veltra labels and each magnitude line whose name contains
  // veltraFilter is cleared.
  connect(brel::Device::instance(), &brel::Device::deviceDisconnected, this, [this] {
    callPage("clearVeltraFilterLabels");
    if (magnitudePlot)
      for (const QString &name : magnitudePlot->lineNames())
        if (name.contains(QStringLiteral("veltraFilter")))
          magnitudePlot->clearLine(name);
  });
  connect(brel::Device::instance(), &brel::Device::deviceInfoChanged, this,
          &FilterDesignDesktop::updateVeltraChannelNames);
  connect(brel::Measurement::instance(), &brel::Measurement::measurementChanged, this,
          &FilterDesignDesktop::onMeasurementChanged);
  // While the page reports editing the timeout returns before clearing calculationQueued, which
  // editingChanged uses to restart the timer later. Otherwise an idle engine runs the queue now,
  // and a busy one sets restartDue so jobEnd runs it after the current job.
  connect(&recalculationTimer_, &QTimer::timeout, this, [this] {
    if (pageProperty("editing").toBool())
      return;
    if (designIdle)
      runQueue();
    else
      restartDue = true;
    setPageProperty("calculationQueued", false);
  });
}

FilterDesignDesktop::~FilterDesignDesktop() {
  // DirectConnection makes the page drop its reference to this presenter before the destructor
  // returns.
  if (QObject *page = pageItem())
    QMetaObject::invokeMethod(page, "detachPresenter", Qt::DirectConnection);
}

QVariant FilterDesignDesktop::pageProperty(const char *name) const {
  QObject *page = pageItem();
  // With no page attached the result is an empty QVariant, which reads as false in the toBool
  // checks below.
  return page != nullptr ? page->property(name) : QVariant();
}

// ---- attachment, activation, refresh

void FilterDesignDesktop::pageAttached(QObject *page) {
  // Any of these lookups may give null; the uses of magnitudePlot below test it first.
  magnitudePlot = findPlotLines(page, QStringLiteral("magnitudePlot"));
  targetPlot = findPlotLines(page, QStringLiteral("targetPlot"));
  impulsePlot = findPlotLines(page, QStringLiteral("impulseResponsePlot"));
  correctedImpulsePlot = findPlotLines(page, QStringLiteral("correctedImpulseResponsePlot"));
  bcProgress = page->findChild<QObject *>(QStringLiteral("bcProgress"));
  // The cancel connection is made only if the page object declares a cancel() signal, so pages
  // without a progress control are left alone.
  if (bcProgress && bcProgress->metaObject()->indexOfSignal("cancel()") >= 0)
    connect(bcProgress, SIGNAL(cancel()), this, SLOT(cancelBassControl()));
  QMetaObject::invokeMethod(page, "attachPresenter", Qt::DirectConnection,
                            Q_ARG(QVariant, QVariant::fromValue<QObject *>(this)));
  connectPageSignals();
  // A remembered folder that has since gone would open the file dialogues
  // nowhere: the program's own targets folder stands in for it.
  const QString remembered = settings().value(settingsKey::targetDir).toString();
  if (!remembered.isEmpty() && QDir(remembered).exists()) {
    callPage("setSaveTargetFolder", remembered);
  } else {
    QDir folder = targetsDir();
    // mkpath with "." creates the targets folder and any missing parents before the page is given
    // its path.
    folder.mkpath(QStringLiteral("."));
    callPage("setSaveTargetFolder", folder.absolutePath());
  }
}

void FilterDesignDesktop::connectPageSignals() {
  // Disconnecting first means a repeated call cannot double the connections; with no page the list
  // is left empty.
  disconnectPageSignals();
  QObject *page = pageItem();
  if (page == nullptr)
    return;
  // Each pair links a page signal to the slot of the same name, except the four result signals,
  // which go to the calculationResult and eraseCalculationResult slots; the connections are
  // collected in pageConnections for disconnectPageSignals.
  PresenterDesktop::connectPageSignals(
      page,
      {{SIGNAL(bassSlider(int, double)), SLOT(bassSlider(int, double))},
       {SIGNAL(trebleSlider(int, double)), SLOT(trebleSlider(int, double))},
       {SIGNAL(resetShelves(int)), SLOT(resetShelves(int))},
       {SIGNAL(leftCurtainUpdated(int, double)), SLOT(leftCurtainUpdated(int, double))},
       {SIGNAL(rightCurtainUpdated(int, double)), SLOT(rightCurtainUpdated(int, double))},
       {SIGNAL(peakMsChanged(int, double)), SLOT(peakMsChanged(int, double))},
       {SIGNAL(peakSampleChanged(int, int)), SLOT(peakSampleChanged(int, int))},
       {SIGNAL(resetPeak(int)), SLOT(resetPeak(int))},
       {SIGNAL(editingChanged()), SLOT(editingChanged())},
       {SIGNAL(retryPhaseCorrection()), SLOT(retryPhaseCorrection())},
       {SIGNAL(proceed()), SLOT(proceed())},
       {SIGNAL(targetUpdated(int)), SLOT(targetUpdated(int))},
       {SIGNAL(leaveGroup(int)), SLOT(leaveGroup(int))},
       {SIGNAL(moveToGroup(int, int)), SLOT(moveToGroup(int, int))},
       {SIGNAL(selectResult(QDateTime)), SLOT(calculationResultSelected(QDateTime))},
       {SIGNAL(hoverResult(QDateTime)), SLOT(calculationResultHovered(QDateTime))},
       {SIGNAL(renameResult(QDateTime, QString)),
        SLOT(calculationResultRenamed(QDateTime, QString))},
       {SIGNAL(eraseResult(QDateTime)), SLOT(eraseCalculationResult(QDateTime))},
       {SIGNAL(makeSnapshot(bool)), SLOT(makeSnapshot(bool))},
       {SIGNAL(loadTargetCurve(int, QString)), SLOT(loadTargetCurve(int, QString))},
       {SIGNAL(saveTargetCurve(int, QString)), SLOT(saveTargetCurve(int, QString))},
       {SIGNAL(resetCurtains(int)), SLOT(resetCurtains(int))},
       {SIGNAL(delayGainEnabled(bool)), SLOT(delayGainEnabled(bool))},
       {SIGNAL(selectionChanged()), SLOT(selectionChanged())},
       {SIGNAL(loadDefaultTargetCurve(int)), SLOT(loadDefaultTargetCurve(int))},
       {SIGNAL(convertShelvesToPoints(int)), SLOT(convertShelvesToPoints(int))},
       {SIGNAL(addBassControlGroup(int)), SLOT(addBassControlGroup(int))},
       {SIGNAL(leaveBassControl(int)), SLOT(leaveBassControl(int))},
       {SIGNAL(menuOptionSelected(int)), SLOT(menuOptionSelected(int))},
       {SIGNAL(changeGroupCrossoverFreq(int, double)), SLOT(changeGroupCrossoverFreq(int, double))},
       {SIGNAL(setGroupTargetDesignMode(int, int)), SLOT(setGroupTargetDesignMode(int, int))},
       {SIGNAL(changeJoinCentreToLR(bool)), SLOT(changeJoinCentreToLR(bool))},
       {SIGNAL(moveGroupToGroup(int, int)), SLOT(moveGroupToGroup(int, int))},
       {SIGNAL(createFilter()), SLOT(createFilter())},
       {SIGNAL(fsisoSliderChanged(int, double)), SLOT(fsisoSliderChanged(int, double))},
       {SIGNAL(speakerSupportFreqChanged(int, int, int, double)),
        SLOT(speakerSupportFreqChanged(int, int, int, double))}},
      &pageConnections);
}

void FilterDesignDesktop::disconnectPageSignals() {
  for (const QMetaObject::Connection &connection : std::as_const(pageConnections))
    disconnect(connection);
  pageConnections.clear();
}

void FilterDesignDesktop::activated() {
  // Runs each time the page becomes active and again after delay/gain is toggled.
  prepare();
  relayTechParametersToGui();
  callPage("initMenu");
}

void FilterDesignDesktop::relayTechParametersToGui() {
  refreshResultList();
  setPageProperty("displayVmxShowFiltersBox", true);
  const bool bassControl =
      SessionInfo().getBassControlAvailability() == CorrectionTypeAvailability::Available;
  // Full bass control is offered as the best type only when the session reports it Available;
  // otherwise the page gets Kestro.
  setPageProperty("bestAvailableBcType",
                  int(bassControl ? Correction::BC_Full : Correction::Kestro));
}

void FilterDesignDesktop::delayGainEnabled(bool enabled) {
  SessionInfo().setDelayGainEnabled(enabled);
  activated();
}

void FilterDesignDesktop::refreshPage() {
  // Page signals raised while the page is rebuilt reach no slot; restorePage reconnects them near
  // its end.
  disconnectPageSignals();
  SessionInfoBase &session = SessionInfo();
  const auto &snapshots = session.getCalculationResults();
  if (!snapshots.empty()) {
    // The last entry of the results becomes the current snapshot and the shown result; with no
    // results both are left as they were.
    const auto newest = std::prev(snapshots.end());
    session.setCurrentSnapshotTime(newest->first);
    currentResult_ = newest->second;
  }
  // false because the shown result was just set here and must not be replaced by the stored copy.
  restorePage(false);
}

void FilterDesignDesktop::restorePage(bool useStoredResult) {
  setPageProperty("calculationQueued", false);
  // A queued recalculation from before the restore is dropped, so no timeout can start a step on
  // the rebuilt page.
  recalculationTimer_.stop();
  restartDue = false;
  callPage("clearGui");
  callPage("updateGroups");
  // Reset so initialiseGui below redraws the measured curves even if it ran before.
  guiInitialised = false;
  FilterDesign *design = FilterDesign::instance();
  SessionInfoBase &session = SessionInfo();
  if (design->isPreprocessed())
    initialiseGui();
  refreshResultList();
  setPageProperty("selectedResult", QDateTime());
  const QDateTime time = session.getCurrentSnapshotTime();
  // A result is plotted only when the engine has a Kestro result or Veltra preprocessing; with
  // useStoredResult the session's copy for the current time is swapped in first.
  if (time.isValid() && (design->isKestroCalculated() || design->isVeltraPreprocessed())) {
    if (useStoredResult) {
      if (const CalculationResult *stored = session.findCalculationResult(time)) {
        currentResult_ = *stored;
        setPageProperty("selectedResult", time);
        // A stored Veltra result shown this way turns snapshot saving off.
        if (design->technology() == Technology::Veltra)
          session.setCanSaveSnapshot(false);
      }
    }
    if (design->technology() == Technology::Veltra)
      plotVeltraResult();
    else
      plotKestroResult();
  }
  connectPageSignals();
  // The step chain below needs an initialised design; otherwise only the plots and page signals
  // are restored.
  if (!design->isInitialised())
    return;
  // Resumes at the furthest step the engine has finished, checked from bass management down to
  // preprocessing. Example: phase correction done but delay/gain not gives startDelayGainDesign.
  if (session.getSelectedCorrection() != Correction::Veltra) {
    if (design->isBassManagementCalculated()) {
      jobEnd();
      updateCrossoverCurves();
    } else if (design->isKestroCalculated()) {
      if (session.bcEnabled())
        initializeBassControl(session.getSelectedCorrection());
      else
        jobEnd();
    } else if (design->isDelayGainDesigned()) {
      delayGainCompleted();
    } else if (design->isPhaseCorrected()) {
      try {
        design->startDelayGainDesign();
      } catch (BrelResult::Code code) {
        delayGainCompletedWithErrors(code);
      } catch (FilterDesignError::Code code) {
        handleFilterDesignError(code, false);
      }
    } else if (design->isPreprocessed()) {
      startPhaseCorrection();
    } else {
      startPreprocessing();
    }
    callPage("setMenuSelectionIndex", int(session.getSelectedCorrection()));
  } else if (!design->isVeltraPreprocessed()) {
    startPreprocessing();
  }
}

void FilterDesignDesktop::initialiseGui() {
  // The frequency limits and maxFrequency, half the sample rate (24000 for 48000), update on each
  // call; the rest runs once until guiInitialised is reset.
  updateFrequencyLimits();
  SessionInfoBase &session = SessionInfo();
  setPageProperty("maxFrequency", session.safeSampleRate() * 0.5);
  if (guiInitialised)
    return;
  callPage("initGui");
  callPage("setMenuSelectionIndex", int(session.getSelectedCorrection()));
  FilterDesign *design = FilterDesign::instance();
  const int speakers = brel::Device::instance()->numSpeakers();
  // The second lambda receives any engine error code; when readEngine returns false the remaining
  // set-up is skipped and guiInitialised stays false, so a later call tries again.
  const bool read = readEngine(
      [&] {
        for (int i = 0; i < speakers; ++i) {
          // Each speaker i gets a line and an envelope band named magnitude<i>, such as magnitude0
          // for the first.
          const QString name = QStringLiteral("magnitude") + QString::number(i);
          const PlotData measured = design->getMeasuredResponse(i, responsePoints, 0);
          const auto envelope = design->getMeasuredResponseEnvelope(i, responsePoints, 0);
          if (magnitudePlot) {
            magnitudePlot->setLineData(name, measured);
            magnitudePlot->setRangeData(name, envelope.first, envelope.second);
          }
          const auto [impulse, peak] = design->getMeasuredImpulseResponse(i, impulseLength);
          showImpulseResponse(0, i, impulse);
          // peak is a sample index into the impulse; outside the vector it falls back to 0 ms
          // instead of indexing past the end. Example: peak 120 gives xValues[120].
          const double peakX =
              peak >= 0 && peak < impulse.xValues.size() ? impulse.xValues[peak] : 0.0;
          // A speaker whose response the session lacks shows the measured peak.
          const double userPeak = session.getPeakMs(i);
          // isnan picks the measured peak when the session holds NaN; the default peak is set to
          // the measured one either way.
          callPage("setImpulsePeakTime", i, false, std::isnan(userPeak) ? peakX : userPeak);
          callPage("setDefaultImpulsePeakTime", i, peakX);
        }
      },
      // The curves come from the engine: a failure here is the preprocessing's.
      [this](BrelResult::Code code) { preprocessCompletedWithErrors(code); });
  if (!read)
    return;
  callPage("resetImpulseResponseZoom");
  for (const auto &entry : session.getGroups())
    pushGroupTargetToPage(entry.first);
  updateRecommendedCurtains();
  updateVeltraChannelNames();
  guiInitialised = true;
  // Set last so the next Kestro plot resets the impulse zoom once.
  impulseZoomPending = true;
}

// ---- handler callbacks and the step flow

void FilterDesignDesktop::handleFilterDesignError(int errorCode, bool) {
  // The second argument is unused; each design error is shown as a fatal-error notification.
  showNotification(MessageId::Fatal_error, errorCodeParameters(errorCode));
}

void FilterDesignDesktop::updateProgress(double progress) {
  callPage("updateProgress", progress);
  // During bass control optimisation its own progress display is refreshed as well.
  if (SessionInfo().getFdCalculation() == FilterDesignCalculation::BassControlOptimise)
    updateBassControlProgress();
}

void FilterDesignDesktop::designCreationFailed(BrelResult::Code) {
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::preprocessCompleted() {
  updateFrequencyLimits();
  // On the first preprocessing of a page the settings are captured and the pending result marked
  // default before the GUI is drawn; startPowerCorrection reads isDefault to pick option 0.
  if (!guiInitialised) {
    capturePendingSettings();
    pendingResult_.isDefault = true;
    initialiseGui();
  }
  startPhaseCorrection();
}

void FilterDesignDesktop::preprocessCompletedWithErrors(BrelResult::Code code) {
  AppControllerBase::Buttons buttons;
  // The back button discards the design and, when a desktop controller exists, returns to the
  // Measurement page.
  buttons[QStringLiteral("back")] = [] {
    FilterDesign::instance()->destroy();
    if (AppControllerDesktop *controller = desktopController())
      controller->activatePage(QStringLiteral("Measurement"), false);
  };
  showDialogue(MessageId::Preprocess_error_dialogue, errorCodeParameters(code), buttons, code);
}

void FilterDesignDesktop::phaseCorrectionStarted() {
  clearCorrectedImpulsePlot();
  setPageProperty("disableMenuButtons", true);
  setPageProperty("phaseCorrectionFailed", false);
  callPage("updateProgress", 0.0);
  // Marks the engine busy, so timeouts and designCompleted defer queued steps through restartDue.
  designIdle = false;
}

void FilterDesignDesktop::phaseCorrectionCompleted() {
  // Kept in the pending result, so the next result records whether phase correction was full.
  pendingResult_.isPhaseCorrFull = FilterDesign::instance()->isPhaseCorrFull();
}

void FilterDesignDesktop::reportStepFailure(BrelResult::Code code, const char *operation) {
  // Without an app controller the failure is not reported. The operation text goes both raw and
  // translated; QT_TRANSLATE_NOOP at the callers marks it for extraction.
  if (AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr)
    controller->reportGenericError(code, QString::fromLatin1(operation),
                                   QCoreApplication::translate("FilterDesignDesktop", operation),
                                   {});
}

void FilterDesignDesktop::failPhaseStep(BrelResult::Code code, const char *operation) {
  reportStepFailure(code, operation);
  setPageProperty("phaseCorrectionFailed", true);
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::phaseCorrectionCompletedWithErrors(BrelResult::Code code) {
  failPhaseStep(code, QT_TRANSLATE_NOOP("FilterDesignDesktop", "phase correction"));
}

void FilterDesignDesktop::delayGainStarted() {
  callPage("updateProgress", 0.0);
  designIdle = false;
}

void FilterDesignDesktop::delayGainCompleted() {
  // Power correction starts at once, so the engine stays marked busy.
  designIdle = false;
  startPowerCorrection();
}

void FilterDesignDesktop::startPreprocessing() {
  try {
    FilterDesign::instance()->startPreprocess();
  } catch (BrelResult::Code code) {
    preprocessCompletedWithErrors(code);
  } catch (FilterDesignError::Code code) {
    handleFilterDesignError(code, false);
  }
}

void FilterDesignDesktop::startPowerCorrection() {
  // The first result after preprocessing uses option 0 with the settings captured then; later runs
  // drop any pending restart, capture the current session settings and use option 1.
  if (pendingResult_.isDefault) {
    startKestroPowerCorrection(brel::PowerCorrectionOption(0));
  } else {
    restartDue = false;
    capturePendingSettings();
    startKestroPowerCorrection(brel::PowerCorrectionOption(1));
  }
}

void FilterDesignDesktop::delayGainCompletedWithErrors(BrelResult::Code code) {
  failPhaseStep(code, QT_TRANSLATE_NOOP("FilterDesignDesktop", "delay/gain design"));
}

void FilterDesignDesktop::designStarted() {
  callPage("updateProgress", 0.0);
}

void FilterDesignDesktop::designCompleted() {
  // The result is stored and plotted first; on a read failure the error handler runs and nothing
  // below does.
  if (!readEngine([this] { completeStandardResult(); },
                  [this](BrelResult::Code code) { designCompletedWithErrors(code); }))
    return;
  if (SessionInfo().bcEnabled()) {
    // std::min keeps a lower step already queued. Normally the engine is still marked busy here,
    // so restartDue is set and the jobEnd call below starts bass control.
    queuedStep_ = std::min(queuedStep_, int(bassControlStep));
    if (designIdle)
      runQueue();
    else
      restartDue = true;
  } else {
    setPageProperty("disableMenuButtons", false);
  }
  callPage("setMenuSelectionIndex", int(SessionInfo().getSelectedCorrection()));
  jobEnd();
}

void FilterDesignDesktop::designCompletedWithErrors(BrelResult::Code code) {
  reportStepFailure(code, QT_TRANSLATE_NOOP("FilterDesignDesktop", "power correction"));
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::bcInitializeStarted() {
  clearCorrectedImpulsePlot();
  designIdle = false;
  callPage("updateProgress", 0.0);
}

void FilterDesignDesktop::bcInitCompletedWithError(BrelResult::Code code) {
  reportStepFailure(code, QT_TRANSLATE_NOOP("FilterDesignDesktop", "initialise bass control"));
  // jobEnd lets a step queued meanwhile start, or marks the engine idle.
  jobEnd();
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::bcOptimiseStarted() {
  designIdle = false;
  callPage("updateProgress", 0.0);
}

void FilterDesignDesktop::bcOptimiseCompletedWithError(BrelResult::Code code) {
  reportStepFailure(code, QT_TRANSLATE_NOOP("FilterDesignDesktop", "bass control"));
  setPageProperty("disableMenuButtons", false);
}

// ---- the recalculation queue

void FilterDesignDesktop::queueRecalculation(int step) {
  // Ignored until the design is initialised and while Veltra is selected.
  if (!FilterDesign::instance()->isInitialised() ||
      SessionInfo().getSelectedCorrection() == Correction::Veltra)
    return;
  setPageProperty("calculationQueued", true);
  // std::min keeps whichever step constant is lower, so a later request cannot replace a lower
  // step already queued.
  queuedStep_ = std::min(queuedStep_, step);
  // Cleared because the timer, not jobEnd, now starts the queue.
  restartDue = false;
  // start() restarts the delay, so a burst of edits runs the queue once, recalculationDelayMs
  // after the last of them.
  recalculationTimer_.start();
}

void FilterDesignDesktop::editingChanged() {
  // When editing ends with a calculation still queued, the delay starts again; the timeout left
  // calculationQueued set when it skipped.
  if (pageProperty("calculationQueued").toBool() && !pageProperty("editing").toBool())
    recalculationTimer_.start();
}

void FilterDesignDesktop::jobEnd() {
  // Called when a job finishes: a deferred queue runs now, otherwise the engine is marked idle for
  // the next timeout.
  if (restartDue)
    runQueue();
  else
    designIdle = true;
}

void FilterDesignDesktop::runQueue() {
  // Copied before the reset below, since the queue is emptied before the step starts.
  const int step = queuedStep_;
  // Cleared first: a step that fails at once must not find itself queued again.
  restartDue = false;
  queuedStep_ = noQueuedStep;
  switch (step) {
  case phaseCorrectionStep:
    // Busy from here, not from the started signal: a timer due in between must
    // not start a second job beside this one.
    designIdle = false;
    startPhaseCorrection();
    break;
  case powerCorrectionStep:
    designIdle = false;
    startPowerCorrection();
    break;
  case bassControlStep:
    designIdle = false;
    initializeBassControl(SessionInfo().getSelectedCorrection());
    break;
  // noQueuedStep or any other value starts nothing and leaves designIdle unchanged.
  default:
    break;
  }
}

// ---- page actions

void FilterDesignDesktop::retryPhaseCorrection() {
  startPhaseCorrection();
}

void FilterDesignDesktop::proceed() {
  if (AppControllerDesktop *controller = desktopController())
    controller->activatePage(QStringLiteral("FilterExport"), false);
}

void FilterDesignDesktop::createFilter() {
  setPageProperty("disableMenuButtons", true);
  switch (SessionInfo().getSelectedCorrection()) {
  case Correction::BC_Full:
  case Correction::BC_Full_Deprecated:
    // While the timer is pending a recalculation is still due, and bass control is not started
    // over it.
    if (!recalculationTimer_.isActive())
      startBassControl();
    break;
  case Correction::Veltra:
    FilterDesignHandler::createFilter();
    break;
  default:
    break;
  }
}

void FilterDesignDesktop::menuOptionSelected(int bmType) {
  TAMSEL_LOGF(tamsel::log::DEBUG, "FilterDesignDesktop::menuOptionSelected %d", bmType);
  SessionInfoBase &session = SessionInfo();
  const int selected = session.getSelectedCorrection();
  // Choosing the correction already selected changes nothing.
  if (bmType == selected)
    return;
  setPageProperty("disableMenuButtons", true);
  switch (bmType) {
  case Correction::Kestro:
    session.resetCorrectionSelection(false);
    // Leaving Veltra rebuilds the design from scratch; between the other corrections only the
    // steps from power correction or bass control are queued.
    if (selected == Correction::Veltra) {
      restartDesign(Correction::Kestro);
    } else {
      // Switching to Kestro clears the corrected band of each input before the recalculation.
      if (magnitudePlot)
        for (int i = 0; i < brel::Device::instance()->numInputs(); ++i)
          magnitudePlot->clearRange(QStringLiteral("corrected") + QString::number(i));
      queueRecalculation(powerCorrectionStep);
    }
    break;
  case Correction::BC_Upmix:
  case Correction::BC_Full:
  case Correction::BC_Full_Deprecated:
    if (selected == Correction::Veltra) {
      restartDesign(Correction::Type(bmType));
    } else {
      session.applyDefaultGrouping(Correction::Type(bmType));
      queueRecalculation(bassControlStep);
    }
    break;
  case Correction::Veltra:
    enableVeltra();
    break;
  default:
    break;
  }
}

void FilterDesignDesktop::restartDesign(Correction::Type type) {
  // A restart queued for the old design must not reach the new one.
  recalculationTimer_.stop();
  queuedStep_ = noQueuedStep;
  restartDue = false;
  setPageProperty("calculationQueued", false);
  SessionInfo().setSelectedCorrection(type, false);
  FilterDesign *design = FilterDesign::instance();
  // The running job is cancelled before the design is destroyed, then prepare is called for the
  // new selection.
  design->cancel(true);
  design->destroy();
  prepare();
}

void FilterDesignDesktop::onDeviceChanged() {
  callPage("clearGui");
  // The current snapshot time is cleared, so no stored result counts as current for the new
  // device.
  SessionInfo().setCurrentSnapshotTime(QDateTime());
  guiInitialised = false;
  // Group colours are drawn afresh at random and listeners told through colourMappingChanged.
  colourMapping_->randomise();
  colourMapping_->updateGroups();
  emit colourMappingChanged();
  relayTechParametersToGui();
  updateFrequencyLimits();
}

void FilterDesignDesktop::onMeasurementChanged() {
  // Only the page is reset; the next initialiseGui redraws the measured curves.
  guiInitialised = false;
  callPage("clearGui");
}

// ---- results and snapshots

void FilterDesignDesktop::capturePendingSettings() {
  SessionInfoBase &session = SessionInfo();
  // Cleared first so groups no longer in the session leave no entries; completeStandardResult and
  // Veltra snapshots start from this copy.
  pendingResult_.groupChannels.clear();
  for (const auto &entry : session.getGroups())
    pendingResult_.groupChannels[entry.first] = session.getChannelsInGroup(entry.first);
  pendingResult_.groups = session.getGroups();
  pendingResult_.selectedCorrection = session.getSelectedCorrection();
  pendingResult_.joinCentreToLR = session.joinCentreToLR();
}

void FilterDesignDesktop::completeStandardResult() {
  FilterDesign *design = FilterDesign::instance();
  SessionInfoBase &session = SessionInfo();
  // Starts from the pending settings, then adds the serialised design and fresh per-speaker curves
  // and drops any bass curves.
  CalculationResult result = pendingResult_;
  result.filterDesign = ownedCopy(design->serialisedData());
  const int speakers = brel::Device::instance()->numSpeakers();
  // std::max keeps a negative speaker count from wrapping to a huge size_t.
  result.kestroResponses.assign(size_t(std::max(speakers, 0)), PlotData());
  result.kestroImpulseResponses.assign(size_t(std::max(speakers, 0)), PlotData());
  result.bassManagementResponses.clear();
  result.bassControlResponses.clear();
  result.bassControlImpulseResponses.clear();
  result.selectedCorrection = session.getSelectedCorrection();
  const auto &channels = session.getChannels();
  for (int k = 0; k < int(channels.size()); ++k) {
    const int c = channels[size_t(k)].speakerIndex;
    // Channels reach speakers through speakerIndex; an index outside the speakers or a channel in
    // bass control keeps its empty curve.
    if (c < 0 || c >= speakers || session.isInBassControl(k))
      continue;
    result.kestroResponses[size_t(c)] = design->getKestroResponse(c, responsePoints, 0);
    result.kestroImpulseResponses[size_t(c)] = design->getKestroImpulseResponse(c, impulseLength);
  }
  // Only a result whose curves were all read replaces the shown one.
  currentResult_ = std::move(result);
  pendingResult_.isDefault = false;
  plotKestroResult();
  // currentResult_ took isDefault from the pending settings, so the first result after
  // preprocessing is stored as a snapshot without being asked for.
  if (currentResult_.isDefault)
    makeSnapshot(false);
}

void FilterDesignDesktop::plotKestroResult() {
  FilterDesign *design = FilterDesign::instance();
  if (!design->isKestroCalculated())
    return;
  // Both lists must be non-empty; a result without Kestro curves plots none here but can still
  // draw the bass control curves.
  if (!currentResult_.kestroResponses.empty() && !currentResult_.kestroImpulseResponses.empty()) {
    const int speakers = brel::Device::instance()->numSpeakers();
    for (int i = 0; i < speakers && i < int(currentResult_.kestroResponses.size()); ++i) {
      const QString name = QStringLiteral("corrected") + QString::number(i);
      if (magnitudePlot) {
        magnitudePlot->setLineData(name, currentResult_.kestroResponses[size_t(i)]);
        // The envelope is read from the engine now; on either error code the band is cleared
        // instead of keeping an older envelope.
        try {
          const auto envelope = design->getKestroResponseEnvelope(i, responsePoints, 0);
          magnitudePlot->setRangeData(name, envelope.first, envelope.second);
        } catch (BrelResult::Code) {
          magnitudePlot->clearRangeData(name);
        } catch (FilterDesignError::Code) {
          magnitudePlot->clearRangeData(name);
        }
      }
      if (i < int(currentResult_.kestroImpulseResponses.size()))
        showImpulseResponse(1, i, currentResult_.kestroImpulseResponses[size_t(i)]);
    }
    if (impulseZoomPending) {
      impulseZoomPending = false;
      callPage("resetImpulseResponseZoom");
    }
  }
  if (design->isBassManagementCalculated() && SessionInfo().bcEnabled())
    plotBassControlCurves();
}

void FilterDesignDesktop::makeSnapshot(bool) {
  SessionInfoBase &session = SessionInfo();
  // Nothing is stored while the current snapshot time already has a stored result.
  if (session.findCalculationResult(session.getCurrentSnapshotTime()) != nullptr)
    return;
  if (session.getSelectedCorrection() == Correction::Veltra) {
    capturePendingSettings();
    CalculationResult result = pendingResult_;
    // The multi-speaker curves were read for this result: the snapshot keeps them.
    result.veltraResponses = std::move(currentResult_.veltraResponses);
    result.veltraImpulseResponses = std::move(currentResult_.veltraImpulseResponses);
    currentResult_ = std::move(result);
    // If the design cannot be read, veltraStepFailed gets the code and nothing is stored, though
    // currentResult_ already holds the new settings.
    if (!readEngine(
            [this] {
              currentResult_.filterDesign = ownedCopy(FilterDesign::instance()->serialisedData());
            },
            [this](BrelResult::Code code) { veltraStepFailed(code); }))
      return;
  }
  // Stored under the present time, then the page list is rebuilt and an auto-save requested.
  session.addCalculationResult(QDateTime::currentDateTime(), currentResult_);
  refreshResultList();
  requestAutoSave();
}

void FilterDesignDesktop::refreshResultList() {
  SessionInfoBase &session = SessionInfo();
  callPage("clearSnapshots");
  const QDateTime current = session.getCurrentSnapshotTime();
  // The page list is rebuilt whole; time == current flags the entry of the current snapshot.
  for (const auto &[time, result] : session.getCalculationResults())
    callPage("addCalculationTimestamp", time, result.name, result.isDefault, time == current,
             result.bcAutosave);
}

void FilterDesignDesktop::calculationResultSelected(QDateTime timestamp) {
  SessionInfoBase &session = SessionInfo();
  // Choosing the current result or one that is gone does nothing; otherwise loadingSnapshot stays
  // true until loadSnapshotIntoView or snapshotLoadFailed clears it.
  if (timestamp == session.getCurrentSnapshotTime() ||
      session.findCalculationResult(timestamp) == nullptr)
    return;
  setPageProperty("loadingSnapshot", true);
  session.loadSnapshot(timestamp, false);
}

void FilterDesignDesktop::loadSnapshotIntoView(const QDateTime &time) {
  const auto shown = displayedTargets;
  // jobEnd lets a deferred recalculation start or marks the engine idle before the stored result
  // replaces the shown one.
  jobEnd();
  for (const auto &entry : shown)
    clearGroupTarget(entry.first);
  SessionInfoBase &session = SessionInfo();
  for (const auto &entry : session.getGroups())
    pushGroupTargetToPage(entry.first);
  if (const CalculationResult *stored = session.findCalculationResult(time))
    currentResult_ = *stored;
  // Groups and channels come from the session, not the stored result, so the shown result matches
  // the settings just loaded.
  currentResult_.groups = session.getGroups();
  currentResult_.groupChannels.clear();
  for (const auto &entry : session.getGroups())
    currentResult_.groupChannels[entry.first] = session.getChannelsInGroup(entry.first);
  // The plot follows the result's own correction, not the session's selection.
  if (currentResult_.selectedCorrection == Correction::Veltra)
    plotVeltraResult();
  else
    plotKestroResult();
  setPageProperty("showPreviousResult", false);
  setPageProperty("loadingSnapshot", false);
  setPageProperty("selectedResult", time);
}

void FilterDesignDesktop::snapshotLoadFailed(BrelResult::Code code) {
  showNotification(MessageId::Restore_calculation, errorCodeParameters(code));
  setPageProperty("loadingSnapshot", false);
}

void FilterDesignDesktop::calculationResultHovered(QDateTime timestamp) {
  // The epoch and unknown times hide the previous curves; a found result without Kestro curves
  // leaves the display as it is.
  const CalculationResult *stored =
      isEpoch(timestamp) ? nullptr : SessionInfo().findCalculationResult(timestamp);
  if (stored == nullptr) {
    setPageProperty("showPreviousResult", false);
    return;
  }
  if (stored->kestroResponses.empty())
    return;
  const int speakers = brel::Device::instance()->numSpeakers();
  if (magnitudePlot)
    for (int i = 0; i < speakers && i < int(stored->kestroResponses.size()); ++i)
      magnitudePlot->setLineData(QStringLiteral("corrected") + QString::number(i) +
                                     QStringLiteral("history"),
                                 stored->kestroResponses[size_t(i)]);
  setPageProperty("showPreviousResult", true);
}

void FilterDesignDesktop::calculationResultRenamed(QDateTime timestamp, QString name) {
  SessionInfo().renameCalculationResult(timestamp, name);
}

void FilterDesignDesktop::eraseCalculationResult(QDateTime timestamp) {
  SessionInfoBase &session = SessionInfo();
  // Erasing an unknown time changes nothing and skips the list rebuild.
  if (session.findCalculationResult(timestamp) == nullptr)
    return;
  session.eraseCalculationResult(timestamp);
  refreshResultList();
}

void FilterDesignDesktop::rebuildCurrentGroupSettings() {
  SessionInfoBase &session = SessionInfo();
  currentResult_.groups = session.getGroups();
  // The current time moves to now and the page clears its selected entry.
  session.setCurrentSnapshotTime(QDateTime::currentDateTime());
  callPage("setSelectedIdToNull");
}

// ---- saved page state

void FilterDesignDesktop::serialize(QDataStream &stream) const {
  const SessionInfoBase &session = SessionInfo();
  const QDateTime time = session.getCurrentSnapshotTime();
  // The result is written only when the current time has no stored snapshot and a design exists; a
  // stored one is found by its time when reading.
  const bool hasResult = time.isValid() && session.findCalculationResult(time) == nullptr &&
                         currentResult_.filterDesign != nullptr;
  // deserialize reads this same order after any prefix its version carries.
  stream << time << hasResult;
  if (hasResult)
    stream << currentResult_;
}

void FilterDesignDesktop::deserialize(QDataStream &stream, int storedVersion) {
  // Versions from 0 to version() are accepted; any other throws before the stream is read.
  if (storedVersion < 0 || storedVersion > version())
    throw SerialisationError::FormatVersion;
  disconnectPageSignals();
  // Version 2 has a leading int32 that is read and dropped.
  if (storedVersion == 2) {
    qint32 ignored = 0;
    stream >> ignored;
  }
  // Versions 1 and 0 carry an int32 and the targets and channels of their
  // time, which the results now hold themselves.
  if (storedVersion <= 1) {
    qint32 ignored = 0;
    stream >> ignored;
    std::map<int, brel::BreakPoints> targets;
    readBreakPointsMap(stream, targets);
    std::map<int, std::vector<int>> channels;
    readIntKeyMap(stream, channels);
    requireIntact(stream);
  }
  if (storedVersion == 0) {
    // Version 0 continues in the legacy layout, read whole by readLegacyBody.
    readLegacyBody(stream);
    return;
  }
  QDateTime time;
  bool hasResult = false;
  stream >> time >> hasResult;
  requireIntact(stream);
  CalculationResult result;
  if (hasResult) {
    serialisation::checkCount(stream, 1, minResultBytes);
    stream >> result;
    requireIntact(stream);
  }
  // Nothing changes before the whole record has been read.
  SessionInfo().setCurrentSnapshotTime(time);
  currentResult_ = std::move(result);
  // With no result in the stream, restorePage takes the stored snapshot for the time; otherwise it
  // keeps the result just read.
  restorePage(!hasResult);
}

namespace {

// A result from the oldest page states: a record with its curves.
CalculationResult makeCalculationResult(const LegacyCalculationRecord &record,
                                        const std::vector<PlotCurve> &curves,
                                        const std::vector<PlotCurveWithPeak> &peakCurves) {
  CalculationResult result;
  result.name = record.name;
  result.filterDesign = record.filterDesign;
  result.isDefault = record.isDefault;
  result.groupChannels = record.groupChannels;
  // Each group in the record's channel map needs a target; a missing one throws std::out_of_range,
  // so such a record stops the load.
  for (const auto &entry : record.groupChannels) {
    const auto target = record.targets.find(entry.first);
    if (target == record.targets.end())
      throw std::out_of_range("invalid map<K, T> key");
    GroupInfo settings;
    settings.target = target->second;
    result.groups[entry.first] = settings;
  }
  // Plain curves become the Kestro responses and peak curves the Kestro impulse responses.
  result.kestroResponses = toPlotDataList(curves);
  result.kestroImpulseResponses = toPlotDataList(peakCurves);
  return result;
}

template <typename Value>
const Value &entryOrEmpty(const std::map<QDateTime, Value> &map, const QDateTime &time) {
  // One static empty value is returned by reference for each missing time, so records without
  // curves get empty lists.
  static const Value empty;
  const auto found = map.find(time);
  return found == map.end() ? empty : found->second;
}

} // namespace

void FilterDesignDesktop::requireIntact(QDataStream &stream) {
  // Any status other than Ok, such as reading past the end or corrupt data, becomes a
  // DataIntegrity error.
  if (stream.status() != QDataStream::Ok)
    throw SerialisationError::DataIntegrity;
}

void FilterDesignDesktop::readLegacyBody(QDataStream &stream) {
  // Oldest layout: the records, their curve lists and peak-curve lists keyed by time, the current
  // time, then the current result when that time has no record.
  std::map<QDateTime, LegacyCalculationRecord> records;
  readDateTimeKeyMap(stream, records);
  requireIntact(stream);
  std::map<QDateTime, std::vector<PlotCurve>> curveLists;
  readTimedPlotCurveLists(stream, curveLists);
  requireIntact(stream);
  std::map<QDateTime, std::vector<PlotCurveWithPeak>> peakCurveLists;
  readTimedPlotCurveWithPeakLists(stream, peakCurveLists);
  requireIntact(stream);
  QDateTime time;
  stream >> time;
  requireIntact(stream);
  // As in serialize, a current time already among the records means no separate result follows.
  const bool hasResult = time.isValid() && records.count(time) == 0;
  CalculationResult current;
  if (hasResult) {
    LegacyCalculationRecord record;
    readLegacyCalculationRecord(stream, record);
    std::vector<PlotCurve> curves;
    readPlotCurveList(stream, curves);
    std::vector<PlotCurveWithPeak> peakCurves;
    readPlotCurveWithPeakList(stream, peakCurves);
    requireIntact(stream);
    current = makeCalculationResult(record, curves, peakCurves);
  }
  std::vector<std::pair<QDateTime, CalculationResult>> snapshots;
  // A record with no curves stored at its time gets empty lists instead of failing.
  for (const auto &[recordTime, record] : records)
    snapshots.emplace_back(recordTime,
                           makeCalculationResult(record, entryOrEmpty(curveLists, recordTime),
                                                 entryOrEmpty(peakCurveLists, recordTime)));
  // Nothing changes before the whole record has been read and checked.
  SessionInfoBase &session = SessionInfo();
  for (auto &[recordTime, result] : snapshots)
    session.addCalculationResult(recordTime, std::move(result));
  session.setCurrentSnapshotTime(time);
  if (hasResult)
    currentResult_ = std::move(current);
  // As in deserialize, without a result of its own the stored snapshot for the time is shown.
  restorePage(!hasResult);
}
