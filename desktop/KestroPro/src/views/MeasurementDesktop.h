#pragma once

#include "framework/PresenterDesktop.h"
#include "plotting/ColourMapping.h"
#include "wrappers/measurement/MeasurementHandler.h"

class PlotLines;

// Controller of the page "Measurement": measures the room one listening
// position at a time, keeps every position's magnitude responses per speaker
// and shows them on the page's plot, and decides whether the user may go on
// to the filter design.
class MeasurementDesktop : public PresenterDesktop, public MeasurementHandler {
  Q_OBJECT
  Q_PROPERTY(ColourMapping *colourMapping READ colourMapping NOTIFY colourMappingChanged)
public:
  // Points of every magnitude response.
  static constexpr int curvePoints = 2048;
  // Precise positions the multi-speaker correction is best served with.
  static constexpr int recommendedSorvelPositions = 9;

  MeasurementDesktop();
  ~MeasurementDesktop() override;

  QString pageId() const override { return QStringLiteral("Measurement"); }
  int measurementModeRequirement() const override { return 0; }
  bool isMeasurementPage() const override { return true; }
  void activated() override;
  void deactivated() override;
  void pageAttached(QObject *page) override;
  void refreshPage() override;

  int version() const override { return 1; }
  void serialize(QDataStream &stream) const override;
  // Throws SerialisationError::DataIntegrity for counts the stream cannot hold.
  void deserialize(QDataStream &stream, int storedVersion) override;

  void measurementStarted() override;
  void measurementProgress(const brel::MeasurementStatus &status) override;
  void measurementCompletedOk(bool isPrecise) override;
  void measurementCompletedWithErrors(QString context, BrelResult::Code code) override;
  void measurementCompletedWithErrors(MeasurementError::Error error) override;
  void measurementCancelled() override;

  ColourMapping *colourMapping() { return &colourMapping_; }
  const PlotTable &measuredCurves() const { return measuredCurves_; }
  bool pageInitialised() const { return pageInitialised_; }
  // "p<position>c<speaker>".
  static QString lineName(int position, int speaker);

signals:
  void colourMappingChanged();

public slots:
  void measure(int position);
  void clear(int position);
  void cancel();
  void generateColours();
  void checkMeasurements();
  void calibrationUpdated();

private:
  PlotLines *plotItem() const;
  void showCurve(PlotLines *plot, int position, int speaker);
  void updateMeasureStatus();
  void refreshCurves();
  void resetPage();
  void clearPositionCurves(int position);
  void showRecommendSorvelMeasurePtMsg();
  void showGainReadError(BrelResult::Code code);
  void connectProceed();
  void reportGenericError(BrelResult::Code code, const char *operation);
  void endMeasurement(bool success);

  bool pageInitialised_ = false;
  int position = -1;
  int lastDiscontinuities = 0;
  SettableColourMapping colourMapping_;
  PlotTable measuredCurves_;
};
