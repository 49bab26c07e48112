#pragma once

#include "core/libraries/ErrorCodes.h"

#include <QString>

#include <atomic>
#include <memory>

class QObject;
class QTimer;

// The part a controller takes in sending the design into a filter slot: the
// export wrapper's create, convert and transmit jobs chained, progress every
// 10 ms, the session's export flag, the new filter activated after a
// transfer, and every outcome as a virtual call on the GUI thread. Several
// handlers may live at once; only the one that owns the export reacts.
class FilterExportHandler {
public:
  FilterExportHandler();
  FilterExportHandler(const FilterExportHandler &) = delete;
  FilterExportHandler &operator=(const FilterExportHandler &) = delete;
  virtual ~FilterExportHandler();

  virtual bool isExportOwner();
  virtual void filterExportInitializationFailed(BrelResult::Code code) = 0;
  virtual void postprocessStarted();
  virtual void postprocessFailed(BrelResult::Code code) = 0;
  virtual void transmissionStarted();
  // The filter is stored and its activation was tried.
  virtual void transmissionCompleted();
  virtual void transmissionFailed(BrelResult::Code code) = 0;
  virtual void activateFilterFailed(BrelResult::Code code) = 0;
  virtual void exportCancelled();
  // Overall progress: 0 … 0.5 while converting, 0.5 … 1 while transferring.
  virtual void exportProgress(double fraction);

  // Sends the design again with the slot, name and description of the last start.
  void restartExport();
  // Asks the running job to stop; the outcome arrives as exportCancelled.
  void cancelExport();

protected:
  // Marks the session as exporting and starts the export's next job on the pool.
  void startExport(int slot, const QString &name, const QString &comment);
  // The 0-based slot of the latest export.
  int exportSlot() const { return slot; }

private:
  void connectSignals();
  // On a pool thread: a fresh export of a live design, else the job the
  // export stopped before.
  static void exportStep(int slot, const QString &name, const QString &comment);
  void reportProgress();
  // Ends the export as cancelled when cancelExport asked for it.
  bool endIfCancelled();

  int slot = 0;
  QString name;
  QString comment;
  std::unique_ptr<QTimer> progressTimer;
  std::unique_ptr<QObject> context;
  // Set from a pool job, read on the GUI thread.
  std::atomic<bool> cancelled = false;
  // Between a conversion's end and the transfer's start the wrapper still
  // reports the conversion's progress.
  bool transferring = false;
};
