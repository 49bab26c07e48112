#pragma once

#include "Measurement.h"
#include "core/records/PlotData.h"
#include "wrappers/device/GainHandler.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The mixin of the pages that measure: relays the shared measurement's signals
// to virtual callbacks, starts and stops measurements, monitoring and stimuli,
// keeps the session's measuring flag and polls progress or the input level
// every 50 ms. Everything runs on the GUI thread.
class MeasurementHandler : public GainHandler {
public:
  // Positions × channels of measured responses, as a page shows them.
  using PlotTable = std::vector<std::vector<PlotData>>;

  explicit MeasurementHandler(bool followDeviceGainChanges);
  ~MeasurementHandler() override;

  virtual void monitoringStarted();
  virtual void monitoringStopped();
  virtual void measurementStarted();
  // isPrecise is the precise flag of the position this handler started last.
  virtual void measurementCompletedOk(bool isPrecise);
  virtual void measurementCompletedWithErrors(QString context, BrelResult::Code code) = 0;
  virtual void measurementCompletedWithErrors(MeasurementError::Error error) = 0;
  virtual void measurementCancelled();
  // progress is at most 1.0 here.
  virtual void measurementProgress(const brel::MeasurementStatus &status);
  virtual void volumeLevel(float peakHeld, float level);

  // Every handler with attached relays hears every measurement signal: a page
  // attaches when activated and stops when deactivated.
  void attachMeasurementSignals();
  // Cancels and waits for the engine only while polling; then drops the relays.
  void stopMeasurement();
  void start(int position);
  void playStimuli(int channel);
  void startMonitoring();
  void cancelMeasurement();
  void cancelMeasurementAndWait();
  void stopStimuli();

  void loadPlotDataFromCache(PlotTable &table);
  // Replaces the whole cache by the table.
  void savePlotDataToCache(PlotTable table);

protected:
  // The wall clock in ms since the epoch that the level hold runs on.
  void setClock(std::function<qint64()> nowMs);
  const QTimer &pollingTimer() const { return pollTimer; }

private:
  void poll();
  void pollProgressOnce();
  void pollLevelOnce();
  void setSessionMeasuring(bool measuring);

  float peakHeld = -1000.0F;
  int32_t holdMs = 0;
  qint64 lastPollMs = 0;
  int32_t position = -1;
  std::unique_ptr<QObject> measurementContext;
  QTimer pollTimer;
  bool pollProgress = false;
  int32_t pendingPolls = 0;
  std::function<qint64()> clock;
};
