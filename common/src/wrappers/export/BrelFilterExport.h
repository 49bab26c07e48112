#pragma once

#include "core/libraries/ErrorCodes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

namespace brel {

// Turns the current filter design into a device filter and sends it into one
// filter slot of the connected device. Each export runs in a context of its
// own: the engine's export handle and a worker thread on which the create,
// conversion, transmission and destroy jobs run in the order they were
// queued. Every signal comes from that worker thread.
class FilterExport : public QObject {
  Q_OBJECT
public:
  class Impl;

  // The process-wide object; first called on the GUI thread.
  static FilterExport *instance();
  ~FilterExport() override;

  // Starts a new context from the current design, replacing any previous one;
  // returns once the previous context's worker has ended. Throws
  // BrelResult::Code when the design cannot be read.
  void initialise();
  // Queue the conversion and the transmission; nothing without a context.
  void postprocess(const QString &name, const QString &description);
  void transmit(int filterSlot);
  // Asks the engine to stop the running step, on the calling thread; with
  // flush also waits until it has stopped.
  void cancel(bool flush);
  // Progress of the running step; 0 without an engine export.
  float progress();
  bool isInitialised() const;
  bool isPostprocessed() const;
  bool isTransmitted() const;
  // Discards the context, waiting for its running job; never call it from a
  // job of the export.
  void destroy();

signals:
  void initializationCompleted();
  void initializationFailed(BrelResult::Code brelResultCode);
  void postprocessStarted();
  void postprocessCompleted();
  void postprocessFailed(BrelResult::Code brelResultCode);
  void transmissionStarted();
  void transmissionFailed(BrelResult::Code brelResultCode);
  void transmissionCompleted(int filterSlot);
  void operationCancelled();

private:
  FilterExport();

  // The engine state of the current context; 0 without an engine export.
  int state() const;
  // Runs the job on the current context's worker; false without a context.
  template <typename Job> bool queue(Job &&job);
  std::unique_ptr<Impl> takeImpl();
  static void discard(std::unique_ptr<Impl> context);

  // Held while a caller's thread uses the context, so that a context being
  // discarded is never used: discarding takes it out under the lock and joins
  // its worker outside it.
  mutable std::mutex implMutex_;
  std::unique_ptr<Impl> impl;
};

} // namespace brel
