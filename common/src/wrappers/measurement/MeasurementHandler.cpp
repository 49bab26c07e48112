/*
 * Relays the shared measurement's signals to the page's virtual callbacks and runs a 50 ms precise
 * timer. Each tick reads either measurement progress with per-block peaks or the input level with
 * a decaying held peak, whichever start or startMonitoring chose last. All relays are bound to one
 * owned context object, so resetting that object disconnects them together. The relays start the
 * timer when measuring or monitoring begins and stop it when either ends. Plot tables are copied
 * to and from the cache under position and channel keys.
 */
#include "MeasurementHandler.h"

#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "core/records/PlotDataCache.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

constexpr int pollIntervalMs = 50;
// How long the held peak stays after the level was last near it, and how fast it falls then.
constexpr int32_t peakHoldMs = 1000;
constexpr float peakFallPerMs = 0.02F;
// A level this close below the held peak renews the hold.
constexpr float peakRenewRange = 0.5F;

// Clamps a negative count to zero, so resizing with a negative position or speaker count gives an
// empty vector instead of a wrapped huge size.
size_t countOf(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

} // namespace

MeasurementHandler::MeasurementHandler(bool followDeviceGainChanges)
    : GainHandler(followDeviceGainChanges),
      clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
  pollTimer.setInterval(pollIntervalMs);
  pollTimer.setTimerType(Qt::PreciseTimer);
  // The application object is the receiver context, so the lambda runs on its thread; the
  // connection ends when pollTimer, a member, is destroyed.
  QObject::connect(&pollTimer, &QTimer::timeout, QCoreApplication::instance(), [this] { poll(); });
}

MeasurementHandler::~MeasurementHandler() {
  pollTimer.stop();
  measurementContext.reset();
}

void MeasurementHandler::monitoringStarted() {}
void MeasurementHandler::monitoringStopped() {}
void MeasurementHandler::measurementStarted() {}
void MeasurementHandler::measurementCompletedOk(bool) {}
void MeasurementHandler::measurementCancelled() {}
void MeasurementHandler::measurementProgress(const brel::MeasurementStatus &) {}
void MeasurementHandler::volumeLevel(float, float) {}

void MeasurementHandler::setClock(std::function<qint64()> nowMs) {
  clock = std::move(nowMs);
}

void MeasurementHandler::setSessionMeasuring(bool measuring) {
  SessionInfo().setMeasuring(measuring);
}

void MeasurementHandler::attachMeasurementSignals() {
  // A second call keeps the existing relays instead of connecting each signal twice, which would
  // double every callback.
  if (measurementContext)
    return;
  measurementContext = std::make_unique<QObject>();
  QObject *context = measurementContext.get();
  using M = brel::Measurement;
  M *measurement = M::instance();

  QObject::connect(measurement, &M::monitoringStarted, context, [this] {
    pollTimer.start();
    monitoringStarted();
  });
  QObject::connect(measurement, &M::monitoringStopped, context, [this] {
    pollTimer.stop();
    monitoringStopped();
  });
  QObject::connect(measurement, &M::measurementStarted, context, [this] {
    // A new recording starts with no outstanding intervals, so the first poll asks the engine for
    // exactly one block.
    pendingPolls = 0;
    pollTimer.start();
    setSessionMeasuring(true);
    measurementStarted();
  });
  QObject::connect(measurement, &M::measurementCompletedOk, context, [this](int) {
    pollTimer.stop();
    logMemoryUsage(QStringLiteral("measurement completed"));
    setSessionMeasuring(false);
    // An exception must not leave a Qt slot: a flag that cannot be read is not claimed precise.
    bool precise = false;
    try {
      // position is the one passed to start last, -1 before any start.
      precise = brel::Measurement::instance()->getIsPrecise(position);
    } catch (BrelResult::Code) {
    }
    measurementCompletedOk(precise);
  });
  QObject::connect(measurement, &M::measurementCancelled, context, [this] {
    // Monitoring goes on when a stimulus stops.
    setSessionMeasuring(false);
    measurementCancelled();
  });
  QObject::connect(measurement,
                   qOverload<MeasurementError::Error>(&M::measurementCompletedWithErrors), context,
                   [this](MeasurementError::Error error) {
                     pollTimer.stop();
                     setSessionMeasuring(false);
                     measurementCompletedWithErrors(error);
                   });
  QObject::connect(measurement,
                   qOverload<QString, BrelResult::Code>(&M::measurementCompletedWithErrors),
                   context, [this](const QString &errorContext, BrelResult::Code code) {
                     pollTimer.stop();
                     setSessionMeasuring(false);
                     measurementCompletedWithErrors(errorContext, code);
                   });
}

void MeasurementHandler::stopMeasurement() {
  // An active timer marks a running measurement or monitoring; only then is the engine cancelled
  // and waited for.
  if (pollTimer.isActive()) {
    brel::Measurement::instance()->cancel(true);
    pollTimer.stop();
  }
  // Destroying the context disconnects every relay, so attachMeasurementSignals must run again
  // before this handler hears any signal.
  measurementContext.reset();
}

void MeasurementHandler::start(int newPosition) {
  logMemoryUsage(QStringLiteral("measurement starting"));
  // Only selects what the timer reads; the timer itself starts when the measurementStarted relay
  // fires.
  pollProgress = true;
  position = newPosition;
  brel::Measurement::instance()->measure(newPosition);
}

void MeasurementHandler::playStimuli(int channel) {
  brel::Measurement::instance()->playStimuli(channel);
}

void MeasurementHandler::startMonitoring() {
  pollProgress = false;
  brel::Measurement::instance()->monitor();
}

void MeasurementHandler::cancelMeasurement() {
  brel::Measurement::instance()->cancel(false);
}

void MeasurementHandler::cancelMeasurementAndWait() {
  brel::Measurement::instance()->cancel(true);
}

void MeasurementHandler::stopStimuli() {
  brel::Measurement::instance()->stopStimuli();
}

void MeasurementHandler::poll() {
  if (pollProgress)
    pollProgressOnce();
  else
    pollLevelOnce();
}

void MeasurementHandler::pollProgressOnce() {
  brel::MeasurementStatus status;
  try {
    status = brel::Measurement::instance()->getMeasurementStatus(
        pendingPolls + 1, static_cast<float>(pollTimer.interval()));
  } catch (BrelResult::Code code) {
    measurementCompletedWithErrors(QStringLiteral("measure_status"), code);
    return;
  }
  // Every block the engine delivers pays off one outstanding interval.
  pendingPolls += 1 - static_cast<int32_t>(status.peakLevels.size());
  if (status.progress >= 1.0F)
    pollTimer.stop();
  // The clamp keeps the at-most-1.0 promise made to measurementProgress even when the engine
  // overshoots.
  status.progress = std::min(status.progress, 1.0F);
  measurementProgress(status);
}

void MeasurementHandler::pollLevelOnce() {
  float level = 0.0F;
  try {
    level = brel::Measurement::instance()->getVolumeLevel().second;
  } catch (BrelResult::Code code) {
    measurementCompletedWithErrors(QStringLiteral("rms_level"), code);
    return;
  }
  const qint64 now = clock();
  const qint64 elapsed = now - lastPollMs;
  // Example: holdMs 100 with 50 ms ticks goes to 50, then 0; the following tick drops the peak by
  // 50 × 0.02 = 1.0. On the first tick lastPollMs is 0, so the elapsed time is the whole clock
  // value and the peak falls far below any level, which then takes its place.
  if (elapsed > holdMs) {
    peakHeld -= static_cast<float>(elapsed - holdMs) * peakFallPerMs;
    holdMs = 0;
  } else {
    holdMs -= static_cast<int32_t>(elapsed);
  }
  // A level within 0.5 below the held peak, e.g. -10.4 against -10, restarts the full 1000 ms hold
  // without raising the peak.
  if (level > peakHeld - peakRenewRange)
    holdMs = peakHoldMs;
  if (level > peakHeld)
    peakHeld = level;
  lastPollMs = now;
  volumeLevel(peakHeld, level);
}

void MeasurementHandler::loadPlotDataFromCache(PlotTable &table) {
  const PlotDataCache *cache = PlotDataCache::instance();
  const int speakers = brel::Device::instance()->numSpeakers();
  // Rows follow the session's position count and columns the device's speaker count, whatever the
  // table held before.
  table.resize(countOf(SessionInfo().getNumPositions()));
  for (size_t i = 0; i < table.size(); ++i) {
    std::vector<PlotData> &row = table[i];
    row.resize(countOf(speakers));
    for (int k = 0; k < speakers; ++k)
      row[static_cast<size_t>(k)] = cache->get(measuredResponseKey(static_cast<int>(i), k));
  }
}

void MeasurementHandler::savePlotDataToCache(PlotTable table) {
  PlotDataCache *cache = PlotDataCache::instance();
  // Clearing first means entries for positions or channels missing from the table do not survive
  // the save.
  cache->clear();
  for (size_t i = 0; i < table.size(); ++i)
    for (size_t k = 0; k < table[i].size(); ++k)
      cache->set(measuredResponseKey(static_cast<int>(i), static_cast<int>(k)), table[i][k]);
}
