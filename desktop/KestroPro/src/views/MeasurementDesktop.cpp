/*
 * Connects the Measurement page to the measurement engine, the device and the session. The page's
 * measure, clear, cancel and proceed signals start or change measurements, and the
 * MeasurementHandler callbacks return progress, results and errors to it. Finished measurements
 * are kept in measuredCurves_ as one row per position with one magnitude curve per speaker. They
 * are drawn on the page's PlotLines item as lines named by position and speaker, and survive
 * through the plot-data cache and serialisation. Signals connected in the constructor reinitialise
 * the page, drop curves or regenerate speaker colours. Clearing pageInitialised_ makes the next
 * activation push channel data and redraw every stored curve.
 */
#include "MeasurementDesktop.h"

#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "plotting/ColourPalettes.h"
#include "plotting/PlotLines.h"
#include "util/AsyncTasks.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <algorithm>

namespace {

AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

void activateDesktopPage(const QString &pageId) {
  if (AppControllerDesktop *controller = desktopController())
    controller->activatePage(pageId, false);
}

// No range check is done here. Each caller passes a position it has checked to be non-negative, or
// one counted up from 0.
size_t rowIndex(int position) {
  return static_cast<size_t>(position);
}

} // namespace

MeasurementDesktop::MeasurementDesktop() : MeasurementHandler(false) {
  SessionInfoBase &session = SessionInfo();
  brel::Measurement *measurement = brel::Measurement::instance();
  connect(&session, &SessionInfoBase::arrangementChanged, this, [this] {
    const SessionInfoBase &info = SessionInfo();
    // A new arrangement rebuilds the page's position layout and selects position 0 before the
    // status marks are redrawn.
    callPage("initialise", int(info.getArrangement()), info.getNumPositions());
    callPage("choosePosition", 0);
    updateMeasureStatus();
  });
  connect(&session, &SessionInfoBase::deviceChanged, this, [this] { resetPage(); });
  connect(measurement, &brel::Measurement::measurementInitialised, this, [this] { resetPage(); });
  connect(&session, &SessionInfoBase::themeChanged, this, [this] { generateColours(); });
  connect(&session, &SessionInfoBase::clearMeasurementsFailed, this, [this](BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("MeasurementDesktop", "clear measurement"));
  });
  connect(measurement, &brel::Measurement::measurementCleared, this,
          [this](int cleared) { clearPositionCurves(cleared); });
  connect(measurement, &brel::Measurement::calibrationUpdated, this,
          [this] { calibrationUpdated(); });
  // Only the Zazadivion kind of update regenerates colours; other kinds leave them as they are.
  connect(brel::Device::instance(), &brel::Device::deviceZazadivedOk, this,
          [this](DeviceZazadivionType::Type type) {
            // A refresh of the device's data keeps the speakers and their colours.
            if (type == DeviceZazadivionType::Zazadivion)
              generateColours();
          });
  if (hasAppControlBase()) {
    AppControllerBase *app = AppControlBase();
    connect(app, &AppControllerBase::saveToPlotDataCache, this,
            [this] { savePlotDataToCache(measuredCurves_); });
    connect(app, &AppControllerBase::loadFromPlotDataCache, this,
            [this] { loadPlotDataFromCache(measuredCurves_); });
  }
  connect(&session, &SessionInfoBase::numOfMeasuredPositionsChanged, this,
          [this] { showRecommendSorvelMeasurePtMsg(); });
}

MeasurementDesktop::~MeasurementDesktop() {
  // The page drops its reference to this presenter before the presenter goes away.
  callPage("detachPresenter");
}

// For example, position 2 and speaker 1 give "p2c1". clearPositionCurves removes lines by this
// same name.
QString MeasurementDesktop::lineName(int position, int speaker) {
  return QStringLiteral("p%1c%2").arg(position).arg(speaker);
}

void MeasurementDesktop::reportGenericError(BrelResult::Code code, const char *operation) {
  if (hasAppControlBase())
    AppControlBase()->reportGenericError(
        code, QString::fromLatin1(operation),
        QCoreApplication::translate("MeasurementDesktop", operation), {});
}

// ---- the page

void MeasurementDesktop::pageAttached(QObject *page) {
  // A direct call, so the page holds the presenter before any of its signals are connected.
  QMetaObject::invokeMethod(page, "attachPresenter", Qt::DirectConnection,
                            Q_ARG(QVariant, QVariant::fromValue<QObject *>(this)));
  connectPageSignals(page, {
                               {SIGNAL(proceed()), SLOT(checkMeasurements())},
                               {SIGNAL(measure(int)), SLOT(measure(int))},
                               {SIGNAL(clear(int)), SLOT(clear(int))},
                               {SIGNAL(cancel()), SLOT(cancel())},
                           });
}

PlotLines *MeasurementDesktop::plotItem() const {
  QObject *page = pageItem();
  QObject *plot =
      page != nullptr ? findPlotLines(page, QStringLiteral("measurementPlot")) : nullptr;
  return qobject_cast<PlotLines *>(plot);
}

// The row for the position and the entry for the speaker must already exist. Every caller sizes
// the row before drawing.
void MeasurementDesktop::showCurve(PlotLines *plot, int position, int speaker) {
  if (plot != nullptr)
    plot->setLineData(lineName(position, speaker),
                      measuredCurves_[rowIndex(position)][static_cast<size_t>(speaker)]);
}

void MeasurementDesktop::activated() {
  attachMeasurementSignals();
  SessionInfoBase &session = SessionInfo();
  // True only on the first activation after construction, resetPage, refreshPage or a deserialised
  // load.
  if (!pageInitialised_) {
    pageInitialised_ = true;
    brel::Device *device = brel::Device::instance();
    QStringList names;
    QVariantList types;
    for (int i = 0; i < device->numSpeakers(); ++i) {
      const brel::SpeakerInfo info = device->speakerInfo(i);
      names.append(info.name);
      types.append(int(info.type));
    }
    callPage("setChannelData", names, types);
    callPage("initialise", int(session.getArrangement()), session.getNumPositions());
    callPage("choosePosition", 0);
    PlotLines *plot = plotItem();
    // Redraws every stored curve, including ones restored from the cache or a project.
    for (size_t p = 0; p < measuredCurves_.size(); ++p)
      for (size_t c = 0; c < measuredCurves_[p].size(); ++c)
        showCurve(plot, int(p), int(c));
  }
  updateMeasureStatus();
  // A stored measurement with no recording device set raises the discard notification.
  if (session.getRecordingDevice().isEmpty() && session.hasMeasurement())
    showNotification(MessageId::Measurement_discard);
  callPage("allowMeasurement", brel::Measurement::instance()->isCreated());
  showRecommendSorvelMeasurePtMsg();
}

void MeasurementDesktop::deactivated() {
  // Leaving the page cancels any running measurement and stops it.
  cancelMeasurement();
  stopMeasurement();
  if (AppControllerDesktop *controller = desktopController())
    controller->removeNotification(MessageId::Recommend_sorvel_measurement_points);
}

void MeasurementDesktop::refreshPage() {
  refreshCurves();
  // Curves are redrawn now, and the flag also makes the next activation push channel data again.
  pageInitialised_ = false;
  setPageProperty("readyToProceed", SessionInfo().hasUsableSweetspotMeasurement());
}

// ---- measuring

void MeasurementDesktop::measure(int measuredPosition) {
  // Stored so that the dialogue buttons can call measure again for the same position.
  position = measuredPosition;
  SessionInfoBase &session = SessionInfo();
  // The gain check runs only until the session is confirmed. Both dialogue routes confirm before
  // calling measure again, so the retry skips the check.
  if (!session.isMeasurementConfirmed()) {
    bool highGain = false;
    try {
      highGain = brel::Device::instance()->isHighGain();
    } catch (BrelResult::Code code) {
      showGainReadError(code);
      return;
    }
    if (highGain) {
      AppControllerBase::Buttons buttons;
      buttons[QStringLiteral("confirmHighGain")] = [this] {
        SessionInfo().confirmMeasurement();
        measure(position);
      };
      buttons[QStringLiteral("dismiss")] = [] {};
      showDialogue(MessageId::Confirm_high_gain, {}, buttons);
      return;
    }
  }
  try {
    start(position);
  } catch (BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("MeasurementDesktop", "start measurement"));
  }
}

void MeasurementDesktop::showGainReadError(BrelResult::Code code) {
  LOG_ERROR("Error fetching gain: " << QMetaEnum::fromType<BrelResult::Code>().valueToKey(code));
  AppControllerBase::Buttons buttons;
  // Measuring goes ahead without a readable gain: the session is confirmed, the position measured,
  // and a notification keeps the error visible.
  buttons[QStringLiteral("measure")] = [this, code] {
    SessionInfo().confirmMeasurement();
    measure(position);
    showNotification(MessageId::Check_master_gain_error, errorCodeParameters(code));
  };
  buttons[QStringLiteral("selectDevice")] = [this] {
    // The measurement is cancelled and waited for before the page switches.
    cancelMeasurementAndWait();
    activateDesktopPage(QStringLiteral("SelectDevice"));
  };
  buttons[QStringLiteral("quit")] = [this] { callPage("closeProgram"); };
  showDialogue(MessageId::Check_master_gain_error_dialogue, errorCodeParameters(code), buttons,
               code);
}

void MeasurementDesktop::cancel() {
  cancelMeasurement();
}

void MeasurementDesktop::clear(int clearedPosition) {
  try {
    brel::Measurement::instance()->clear(clearedPosition);
  } catch (BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("MeasurementDesktop", "clear measurement"));
  }
  updateMeasureStatus();
}

void MeasurementDesktop::calibrationUpdated() {
  updateMeasureStatus();
  refreshCurves();
}

// ---- the measurement's reports

void MeasurementDesktop::measurementStarted() {
  lastDiscontinuities = 0;
  callPage("measurementStarted");
  callPage("setMeasureStatus", position, false, true);
  setPageProperty("readyToProceed", false);
}

void MeasurementDesktop::measurementProgress(const brel::MeasurementStatus &status) {
  // Notifies only when the count changes. measurementStarted resets it to 0, so going from 0 to 3
  // notifies with 3, and a repeated 3 stays silent.
  if (status.lostSamples != lastDiscontinuities) {
    lastDiscontinuities = status.lostSamples;
    showNotification(MessageId::Discontinuity_counter_increased,
                     countParameters(lastDiscontinuities));
  }
  const double progress = std::min(double(status.progress), 1.0);
  const int activeSpeaker = status.activeSpeakers.empty() ? -1 : status.activeSpeakers.front();
  // Without peak levels the page gets one update with level -1. Otherwise it gets one update per
  // peak, each with the same progress and speaker.
  if (status.peakLevels.empty()) {
    callPage("measurementProgress", progress, -1, activeSpeaker);
    return;
  }
  for (float peak : status.peakLevels)
    callPage("measurementProgress", progress, double(peak), activeSpeaker);
}

void MeasurementDesktop::measurementCompletedOk(bool isPrecise) {
  // A position the page sends below 0 never indexes the stored rows.
  if (position >= 0) {
    // The table grows to reach the position. For example, position 3 with 2 rows gives 4 rows, and
    // the added rows stay empty.
    if (measuredCurves_.size() < rowIndex(position) + 1)
      measuredCurves_.resize(rowIndex(position) + 1);
    std::vector<PlotData> &row = measuredCurves_[rowIndex(position)];
    const int speakers = brel::Device::instance()->numSpeakers();
    // A negative speaker count is clamped to 0, which leaves an empty row.
    row.resize(static_cast<size_t>(std::max(speakers, 0)));
    PlotLines *plot = plotItem();
    const brel::Measurement *measurement = brel::Measurement::instance();
    for (int c = 0; c < speakers; ++c) {
      row[static_cast<size_t>(c)] = measurement->getMagnitudeResponse(c, position, curvePoints);
      showCurve(plot, position, c);
    }
  }
  // The statuses, the end of measuring and the notification follow even when position was negative
  // and no curve was stored.
  updateMeasureStatus();
  callPage("measurementEnded", true);
  showNotification(MessageId::Measurement_success,
                   {{paramKey::position, position},
                    {paramKey::component, QVariant::fromValue(pageItem())},
                    {paramKey::isPrecise, isPrecise},
                    {paramKey::discontinuities, lastDiscontinuities}});
  requestAutoSave();
}

void MeasurementDesktop::endMeasurement(bool success) {
  updateMeasureStatus();
  callPage("measurementEnded", success);
}

void MeasurementDesktop::measurementCompletedWithErrors(QString context, BrelResult::Code code) {
  // A low-volume error gets its own dialogue carrying the engine's context text. Every other code
  // goes to the generic error report.
  if (code == BrelResult::LowVolumeError) {
    QVariantMap parameters = errorCodeParameters(code);
    parameters.insert(paramKey::context, context);
    showDialogue(MessageId::Measurement_error_dialogue, parameters);
  } else {
    reportGenericError(code, QT_TRANSLATE_NOOP("MeasurementDesktop", "measure"));
  }
  endMeasurement(false);
}

void MeasurementDesktop::measurementCompletedWithErrors(MeasurementError::Error error) {
  showNotification(MessageId::Measurement_error, errorCodeParameters(error));
  endMeasurement(false);
}

void MeasurementDesktop::measurementCancelled() {
  showNotification(MessageId::Measurement_cancelled);
  endMeasurement(false);
}

// ---- status and curves

void MeasurementDesktop::updateMeasureStatus() {
  const SessionInfoBase &session = SessionInfo();
  const int positions = session.getNumPositions();
  bool all = true;
  for (int p = 0; p < positions; ++p) {
    const bool measured = session.isPositionMeasured(p);
    // Unmeasured positions pass precise as true, so only measured positions can carry the
    // not-precise state.
    const bool precise = measured ? session.isPositionPrecise(p) : true;
    // Stays true only if every position is measured; with zero positions, "done" is true.
    all = all && measured;
    callPage("setMeasureStatus", p, measured, precise);
  }
  setPageProperty("readyToProceed", session.hasUsableSweetspotMeasurement());
  setPageProperty("done", all);
}

void MeasurementDesktop::refreshCurves() {
  const SessionInfoBase &session = SessionInfo();
  PlotLines *plot = plotItem();
  const int positions = std::max(session.getNumPositions(), 0);
  const int speakers = std::max(brel::Device::instance()->numSpeakers(), 0);
  const brel::Measurement *measurement = brel::Measurement::instance();
  const bool engineMeasurement = measurement->isCreated();
  // Rows beyond the session's position count are dropped, and missing ones are added empty.
  measuredCurves_.resize(static_cast<size_t>(positions));
  for (int p = 0; p < positions; ++p) {
    std::vector<PlotData> &row = measuredCurves_[rowIndex(p)];
    if (!session.isPositionMeasured(p)) {
      // Its lines stay on the plot; the page hides lines of unmeasured positions.
      row.clear();
      continue;
    }
    row.resize(static_cast<size_t>(speakers));
    for (int c = 0; c < speakers; ++c) {
      // Without a created engine, the stored curves are redrawn unchanged instead of being
      // fetched.
      if (engineMeasurement)
        row[static_cast<size_t>(c)] = measurement->getMagnitudeResponse(c, p, curvePoints);
      showCurve(plot, p, c);
    }
  }
}

void MeasurementDesktop::resetPage() {
  pageInitialised_ = false;
  // Rows are emptied but the row count stays; refreshCurves or a new result sizes them again.
  for (std::vector<PlotData> &row : measuredCurves_)
    row.clear();
  if (PlotLines *plot = plotItem())
    plot->clearLines();
  updateMeasureStatus();
}

void MeasurementDesktop::clearPositionCurves(int clearedPosition) {
  // Positions that are negative or beyond the table are ignored.
  if (clearedPosition < 0 || rowIndex(clearedPosition) >= measuredCurves_.size())
    return;
  std::vector<PlotData> &row = measuredCurves_[rowIndex(clearedPosition)];
  if (PlotLines *plot = plotItem())
    for (size_t c = 0; c < row.size(); ++c)
      plot->clearLine(lineName(clearedPosition, int(c)));
  row.clear();
}

void MeasurementDesktop::generateColours() {
  colourMapping_.clear();
  const std::vector<ColourTriple> palette = measurementColours();
  const int speakers = brel::Device::instance()->numSpeakers();
  // Colours cycle through the palette. With 4 entries, speaker 5 takes entry 1 (5 % 4). Each entry
  // supplies one colour for each of the three types.
  if (!palette.empty())
    for (int i = 0; i < speakers; ++i) {
      const ColourTriple &entry = palette[static_cast<size_t>(i) % palette.size()];
      for (int type = 0; type < 3; ++type)
        colourMapping_.colours(type)[i] = entry[static_cast<size_t>(type)];
    }
  emit colourMappingChanged();
}

// ---- going on

void MeasurementDesktop::connectProceed() {
  if (QObject *page = pageItem())
    connect(page, SIGNAL(proceed()), this, SLOT(checkMeasurements()), Qt::UniqueConnection);
}

void MeasurementDesktop::checkMeasurements() {
  SessionInfoBase &session = SessionInfo();
  const int measured = session.numOfMeasuredPositions();
  const bool sufficient = session.hasSufficientMeasurements();
  const bool veltraCheck = session.veltraAvailable() == CorrectionTypeAvailability::Available;
  const bool recommendPos = measured < session.recommendedMeasurements();
  // The correction is chosen only while no filter design exists. Veltra needs availability, a
  // valid sweet spot and sufficient measurements; otherwise Kestro is chosen.
  if (!brel::FilterDesign::instance()->isInitialised())
    session.setSelectedCorrection(veltraCheck && session.hasValidSweetspot() && sufficient
                                      ? Correction::Veltra
                                      : Correction::Kestro,
                                  false);
  // Moves on directly unless Veltra is available with insufficient measurements, or fewer
  // positions than recommended are measured. For example, Veltra available and sufficient, with 5
  // of 4 recommended positions measured, moves on.
  if (!(veltraCheck && !sufficient) && measured >= session.recommendedMeasurements()) {
    activateDesktopPage(QStringLiteral("FilterDesign"));
    return;
  }
  // While the question is open no other receiver moves on.
  if (QObject *page = pageItem())
    QObject::disconnect(page, SIGNAL(proceed()), nullptr, nullptr);
  AppControllerBase::Buttons buttons;
  buttons[QStringLiteral("backToMeasurementPage")] = [this] { connectProceed(); };
  buttons[QStringLiteral("proceed")] = [this] {
    connectProceed();
    activateDesktopPage(QStringLiteral("FilterDesign"));
  };
  showDialogue(MessageId::Num_measurement_warning,
               {{paramKey::veltraCheck, veltraCheck}, {paramKey::recommendPos, recommendPos}},
               buttons);
}

void MeasurementDesktop::showRecommendSorvelMeasurePtMsg() {
  const SessionInfoBase &session = SessionInfo();
  // Applies only on the current page with Veltra available.
  if (!isCurrentPage() || session.veltraAvailable() != CorrectionTypeAvailability::Available)
    return;
  if (!session.hasValidSweetspot())
    showNotification(MessageId::Sorvel_requires_precise_sweetspot, {}, [] {});
  // Counts only good measurements. For example, 6 measured with 2 bad gives 4, below a
  // recommendation of 5, so the notification shows.
  if (session.numOfMeasuredPositions() - session.numOfBadMeasurements() <
      recommendedSorvelPositions)
    showNotification(MessageId::Recommend_sorvel_measurement_points,
                     {{paramKey::recommendNumPts, recommendedSorvelPositions},
                      {paramKey::component, QVariant::fromValue(pageItem())}},
                     [] {});
}

// ---- saved state

void MeasurementDesktop::serialize(QDataStream &stream) const {
  // Format: a row count, then each row written as a plot-data list.
  stream << qint32(measuredCurves_.size());
  for (const std::vector<PlotData> &row : measuredCurves_)
    writePlotDataList(stream, row);
}

void MeasurementDesktop::deserialize(QDataStream &stream, int storedVersion) {
  // Only versions from 0 up to the current version() are accepted.
  if (storedVersion < 0 || storedVersion > version())
    throw SerialisationError::FormatVersion;
  PlotTable table;
  const qint32 rows = serialisation::readCount(stream, 4);
  table.resize(static_cast<size_t>(rows));
  for (std::vector<PlotData> &row : table) {
    // Reading stops at the first stream error, and the check after the loop then discards the
    // whole table.
    if (stream.status() != QDataStream::Ok)
      break;
    // Version 1 and later store PlotData directly; older streams store PlotCurve records, which
    // are converted one by one.
    if (storedVersion >= 1) {
      const qint32 curves = serialisation::readCount(stream, minPlotDataBytes);
      row.resize(static_cast<size_t>(curves));
      for (PlotData &curve : row) {
        curve.read(stream);
        if (stream.status() != QDataStream::Ok)
          break;
      }
    } else {
      const qint32 curves = serialisation::readCount(stream, 4);
      row.reserve(static_cast<size_t>(curves));
      for (qint32 c = 0; c < curves && stream.status() == QDataStream::Ok; ++c) {
        PlotCurve curve;
        readPlotCurve(stream, curve);
        row.emplace_back(curve);
      }
    }
  }
  if (stream.status() != QDataStream::Ok)
    return; // the load fails as a whole; the curves shown stay
  // A project load reads records off the GUI thread; the page lives there.
  const QPointer<QObject> alive(this);
  // The table is moved into the call and applied only if the presenter still exists. Clearing
  // pageInitialised_ makes the next activation draw the loaded curves.
  executeOnMainThread([alive, this, table = std::move(table)]() mutable {
    if (!alive)
      return;
    measuredCurves_ = std::move(table);
    pageInitialised_ = false;
    setPageProperty("readyToProceed", SessionInfo().hasUsableSweetspotMeasurement());
  });
}
