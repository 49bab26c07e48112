#pragma once

#include "BreakPoints.h"
#include "BrelFilterDesign.h"
#include "core/libraries/ErrorCodes.h"
#include "core/session/SessionTypes.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QTimer;

// The part a page controller takes in the filter design: every signal of the
// design wrapper becomes a virtual call on the GUI thread, a progress timer
// runs while a step runs, and the steps that follow one another by
// themselves are started here.
class FilterDesignHandler {
public:
  FilterDesignHandler();
  FilterDesignHandler(const FilterDesignHandler &) = delete;
  FilterDesignHandler &operator=(const FilterDesignHandler &) = delete;

  virtual QString targetCurveName() = 0;
  // errorCode: a FilterDesignError::Code, or a BrelResult::Code from a failed
  // preparation; targetSaved: whether the current target went to the targets folder.
  virtual void handleFilterDesignError(int errorCode, bool targetSaved) = 0;
  virtual bool proceedAutomatically();
  virtual void operationCancelled();
  virtual void updateProgress(double progress);
  virtual void designResumed();
  virtual void preparationFinished();
  virtual void designCreationStarting();
  // Starts preprocessing where the new design needs it.
  virtual void continueDesign();
  virtual void designCreationFailed(BrelResult::Code code);
  virtual void preprocessStarted();
  virtual void preprocessCompleted();
  virtual void preprocessCompletedWithErrors(BrelResult::Code code) = 0;
  virtual void phaseCorrectionStarted();
  virtual void phaseCorrectionCompleted();
  virtual void phaseCorrectionCompletedWithErrors(BrelResult::Code code) = 0;
  virtual void delayGainStarted();
  virtual void delayGainCompleted();
  virtual void delayGainCompletedWithErrors(BrelResult::Code code) = 0;
  virtual void designStarted();
  virtual void designCompleted();
  virtual void designCompletedWithErrors(BrelResult::Code code) = 0;
  virtual void bcInitializeStarted();
  virtual void bcInitializeCompleted();
  virtual void bcInitCompletedWithError(BrelResult::Code code) = 0;
  virtual void bcOptimiseStarted();
  virtual void bcOptimiseCompleted();
  virtual void bcOptimiseCompletedWithError(BrelResult::Code code) = 0;
  virtual void veltraCalculationStarting();
  virtual void veltraCalculationCompleted();
  virtual void veltraOperationStarted(FilterDesignCalculation::Type operation);
  virtual void veltraOperationCompleted(FilterDesignCalculation::Type operation);
  virtual void veltraOperationCompletedWithErrors(int channel,
                                                  FilterDesignCalculation::Type operation,
                                                  int errorCode);
  virtual ~FilterDesignHandler();

  // Makes sure a design of the current measurement exists, on the global
  // pool; the outcome comes back through the callbacks. Does nothing while an
  // earlier preparation still runs.
  void prepare();
  void startPhaseCorrection();
  void startKestroPowerCorrection(brel::PowerCorrectionOption option);
  // Brings every multi-speaker channel up to date, one engine step at a time.
  void createFilter();
  // Starts the next channel's step, or ends the walk when none is out of date;
  // the step's completion calls it again.
  void calculateVeltraChannels();
  // Stores the session's target in the targets folder; true when written.
  bool storeTargetCurve();
  brel::BreakPoints convertShelvesToPoints(double bass, double treble);

private:
  void connectSignals();
  void startTimer();
  void stopTimer();
  // Runs on the pool: touches the handler only through callbacks that post
  // runs while it is alive.
  static void prepareOnPool(FilterDesignHandler *handler,
                            const std::function<void(std::function<void()>)> &post);
  // Runs a step the handler starts: a refusal beside a running step reaches
  // the page (with the session's target stored first when asked), an engine
  // failure the step's callback; nothing reaches the event loop.
  void startStep(const std::function<void()> &start,
                 const std::function<void(BrelResult::Code)> &failed, bool storeTarget = false);
  // The page hears of the failure with the channel it concerned; the walk then has none.
  void relayVeltraError(FilterDesignCalculation::Type operation, int errorCode);
  void veltraFollowUp(FilterDesignCalculation::Type operation);
  void failVeltraWalk(int channel, int code);

  std::unique_ptr<QObject> contextObject;
  std::unique_ptr<QTimer> progressTimer;
  bool preparing = false;
  // Set by a multi-speaker failure: the clean-up deletion that follows a failed
  // channel must not start the channel again.
  bool veltraWalkFailed = false;
};
