#pragma once

#include "core/records/CalculationResult.h"
#include "framework/PresenterDesktop.h"
#include "plotting/ColourMapping.h"
#include "plotting/PlotLines.h"
#include "wrappers/design/BassControlData.h"
#include "wrappers/design/FilterDesignHandler.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Controller of the page "FilterDesign": orders the design steps, queues
// restarts while the user edits, turns finished calculations into results and
// keeps snapshots of them.
class FilterDesignDesktop : public PresenterDesktop, public FilterDesignHandler {
  Q_OBJECT
  Q_PROPERTY(ColourMapping *colourMapping READ colourMapping NOTIFY colourMappingChanged)
public:
  // A restart step of the queue; none means nothing is queued.
  enum QueuedStep { phaseCorrectionStep = 1, powerCorrectionStep = 2, bassControlStep = 3 };
  static constexpr int noQueuedStep = 99999;
  static constexpr int recalculationDelayMs = 1000;
  static constexpr int responsePoints = 2048;
  static constexpr int impulseLength = 200;

  FilterDesignDesktop();
  ~FilterDesignDesktop() override;

  QString pageId() const override { return QStringLiteral("FilterDesign"); }
  int measurementModeRequirement() const override { return 1; }
  bool isMeasurementPage() const override { return false; }
  void activated() override;
  // The page forgets its main-menu submenus.
  void deactivated() override { callPage("deactivated"); }
  void pageAttached(QObject *page) override;
  void refreshPage() override;

  int version() const override { return 3; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  ColourMapping *colourMapping() const { return colourMapping_.get(); }

  // Handler callbacks.
  QString targetCurveName() override { return {}; }
  void handleFilterDesignError(int errorCode, bool targetSaved) override;
  void operationCancelled() override { jobEnd(); }
  void updateProgress(double progress) override;
  void designCreationStarting() override { designIdle = false; }
  void designCreationFailed(BrelResult::Code code) override;
  void preprocessCompleted() override;
  void preprocessCompletedWithErrors(BrelResult::Code code) override;
  void phaseCorrectionStarted() override;
  void phaseCorrectionCompleted() override;
  void phaseCorrectionCompletedWithErrors(BrelResult::Code code) override;
  void delayGainStarted() override;
  void delayGainCompleted() override;
  void delayGainCompletedWithErrors(BrelResult::Code code) override;
  void designStarted() override;
  void designCompleted() override;
  void designCompletedWithErrors(BrelResult::Code code) override;
  void bcInitializeStarted() override;
  void bcInitializeCompleted() override;
  void bcInitCompletedWithError(BrelResult::Code code) override;
  void bcOptimiseStarted() override;
  void bcOptimiseCompleted() override;
  void bcOptimiseCompletedWithError(BrelResult::Code code) override;
  void veltraCalculationCompleted() override;
  void veltraOperationStarted(FilterDesignCalculation::Type operation) override;
  void veltraOperationCompleted(FilterDesignCalculation::Type operation) override;
  void veltraOperationCompletedWithErrors(int channel, FilterDesignCalculation::Type operation,
                                          int errorCode) override;

  // Restarts from the step (a QueuedStep) once editing has paused.
  void queueRecalculation(int step);
  void restorePage(bool useStoredResult);

  // For tests: the recalculation timer and the queue's state.
  QTimer &recalculationTimer() { return recalculationTimer_; }
  int queuedStep() const { return queuedStep_; }
  bool isDesignIdle() const { return designIdle; }
  bool isRestartDue() const { return restartDue; }
  const CalculationResult &currentResult() const { return currentResult_; }
  const CalculationResult &pendingResult() const { return pendingResult_; }
  const std::map<int, std::set<int>> &displayedGroupTargets() const { return displayedTargets; }

  // The progress bars of the bass-control optimisation: (bottom, top) of each
  // bar centred at these frequencies, from an envelope (lower and upper curves
  // over one frequency list) and the progress plot's limits.
  static std::vector<std::pair<double, double>> bassControlBars(const QList<double> &centres,
                                                                const PlotData &lower,
                                                                const PlotData &upper, double lowHz,
                                                                double highHz);

signals:
  void colourMappingChanged();

private slots:
  void retryPhaseCorrection();
  void proceed();
  void bassSlider(int group, double value);
  void trebleSlider(int group, double value);
  void resetShelves(int group);
  void targetUpdated(int group);
  void leftCurtainUpdated(int group, double left);
  void rightCurtainUpdated(int group, double right);
  void peakMsChanged(int speaker, double ms);
  void peakSampleChanged(int speaker, int sampleDelta);
  void resetPeak(int speaker);
  void editingChanged();
  void createGroup(int channel1, int channel2);
  void moveToGroup(int channelNum, int groupNum);
  void addBassControlGroup(int channelId);
  void leaveGroup(int channelNum);
  void leaveBassControl(int channelId);
  void moveGroupToGroup(int groupId, int targetGroupId);
  void loadTargetCurve(int group, QString file);
  void saveTargetCurve(int group, QString file);
  void loadDefaultTargetCurve(int group);
  void convertShelvesToPoints(int group);
  void changeGroupCrossoverFreq(int groupId, double frequency);
  void setGroupTargetDesignMode(int groupId, int mode);
  void createFilter();
  void menuOptionSelected(int bmType);
  void initializeBassControl(Correction::Type type);
  void startBassControl();
  void cancelBassControl();
  void relayTechParametersToGui();
  void resetCurtains(int group);
  void calculationResultSelected(QDateTime timestamp);
  void calculationResultHovered(QDateTime timestamp);
  void calculationResultRenamed(QDateTime timestamp, QString name);
  void eraseCalculationResult(QDateTime timestamp);
  void makeSnapshot(bool bcAutosave = false);
  void delayGainEnabled(bool enabled);
  void selectionChanged();
  void updateCrossoverCurves();
  void changeJoinCentreToLR(bool join);
  void loadUpmixPlotLines();
  void enableVeltra();
  void fsisoSliderChanged(int group, double freq);
  void speakerSupportFreqChanged(int spportRngType, int mainGpId, int gpId, double newFreq);

private:
  QVariant pageProperty(const char *name) const;

  void connectPageSignals();
  void disconnectPageSignals();
  void jobEnd();
  void runQueue();
  void startPreprocessing();
  void startPowerCorrection();
  void initialiseGui();
  void onDeviceChanged();
  void onMeasurementChanged();
  void reportStepFailure(BrelResult::Code code, const char *operation);
  // Runs engine reads inside a callback or slot: an engine failure goes to
  // `failed` and never leaves the slot. True when the reads succeeded.
  template <typename Reads, typename Failed> static bool readEngine(Reads &&reads, Failed &&failed);
  // A multi-speaker step failed: reported, and the page offers its menu again.
  void veltraStepFailed(int code);
  // The phase-correction and delay/gain steps fail alike: the page offers its menu again.
  void failPhaseStep(BrelResult::Code code, const char *operation);
  void restartDesign(Correction::Type type);

  // Results and snapshots.
  void capturePendingSettings();
  void completeStandardResult();
  void plotKestroResult();
  void refreshResultList();
  void loadSnapshotIntoView(const QDateTime &time);
  void snapshotLoadFailed(BrelResult::Code code);
  void rebuildCurrentGroupSettings();
  void readLegacyBody(QDataStream &stream);
  // Throws DataIntegrity when the stream ran short or was damaged.
  static void requireIntact(QDataStream &stream);

  // Groups, crossovers and bass control.
  void onGroupMappingChanged(bool loadingOrZazadiving);
  void refreshGroupTargets();
  void drawGroupCrossover(int group);
  void setCrossoverLines(int group, float frequency);
  void plotBassControlCurves();
  void updateBassControlProgress();
  void sendBassControlBars(const char *function, const PlotData &lower, const PlotData &upper);

  // Targets, shelves and control points.
  void pushGroupTargetToPage(int group);
  void clearGroupTarget(int group);
  void drawGroupTarget(int group);
  void updateBreakpointsEnabled(int group);
  void storeGroupTarget(int group, const brel::BreakPoints &target);
  void applyGroupTarget(int group, const brel::BreakPoints &target,
                        std::optional<std::pair<float, float>> shelves);
  void shelfChanged(int group, bool changed);
  void rememberTargetFolder(const QString &folder);
  // Whether the session still has the id the page gave; a stale one is logged.
  static bool knownGroup(int group, const char *operation);
  static bool knownChannel(int channel, const char *operation);
  // Whether a curtain or target edit from the page for this id is taken.
  bool acceptsPageEdit(int group) const;
  // Stores a curtain edit: the target is stored and restarts from the power correction.
  void curtainUpdated(int group, double frequency, bool lower);

  // Curtains and impulse peaks.
  void updateFrequencyLimits();
  void updateRecommendedCurtains();
  void peakMoved(int speaker, double before, double after);
  void clearCorrectedImpulsePlot();
  void showImpulseResponse(int type, int index, const PlotData &curve);

  // Multi-speaker correction.
  void updateVeltraChannelNames();
  void plotVeltraResult();
  void showVeltraImpediments();

  std::unique_ptr<FilterDesignColourMapping> colourMapping_;
  PlotLinesRef magnitudePlot;
  PlotLinesRef targetPlot;
  PlotLinesRef impulsePlot;
  PlotLinesRef correctedImpulsePlot;
  bool guiInitialised = false;
  bool impulseZoomPending = false;
  bool correctedImpulseData = false;
  bool updatingPage = false;
  float shownMaxCorrectionFrequency = 500.0F;
  int queuedStep_ = noQueuedStep;
  std::map<int, std::set<int>> displayedTargets;
  std::map<int, std::set<int>> selectionMap;
  QTimer recalculationTimer_;
  bool restartDue = false;
  bool designIdle = false;
  CalculationResult pendingResult_;
  CalculationResult currentResult_;
  QPointer<QObject> bcProgress;
  OngoingBassControlData ongoingBassControl;
  QList<QMetaObject::Connection> pageConnections;
};

template <typename Reads, typename Failed>
bool FilterDesignDesktop::readEngine(Reads &&reads, Failed &&failed) {
  try {
    reads();
    return true;
  } catch (BrelResult::Code code) {
    failed(code);
  } catch (FilterDesignError::Code code) {
    failed(BrelResult::Code(code));
  }
  return false;
}
