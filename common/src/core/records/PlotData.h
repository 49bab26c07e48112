#pragma once

#include "Serialisable.h"

#include <QDateTime>
#include <QList>

#include <map>
#include <vector>

// Curve records of older projects; read only.
struct PlotCurve {
  QList<double> xValues;
  QList<double> yValues;
};

struct PlotCurveWithPeak : PlotCurve {
  qint32 peakIndex = -1;
};

// One curve: x and y values of equal length, a marked peak and a cached
// index of the largest magnitude.
class PlotData : public Serialisable {
public:
  PlotData() = default;
  PlotData(QList<double> x, QList<double> y);
  // An engine curve: count points of 32-bit floats.
  PlotData(qint32 count, const float *x, const float *y);
  explicit PlotData(const PlotCurveWithPeak &curve);
  explicit PlotData(const PlotCurve &curve);
  PlotData(const PlotData &) = default;
  PlotData(PlotData &&) = default;
  PlotData &operator=(const PlotData &) = default;
  PlotData &operator=(PlotData &&) = default;
  ~PlotData() override = default;

  // The accessors answer NaN on an empty curve.
  double valueAt(double x) const;
  double getPeakX() const;
  int getPeakIndex() const { return peakIndex; }
  double getMaxAbsY() const;

  int version() const override { return 1; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  QList<double> xValues;
  QList<double> yValues;
  qint32 peakIndex = -1;
  mutable qint32 maxAbsIndex = -1;
};

// int32 count, then that many framed curves.
void writePlotDataList(QDataStream &stream, const std::vector<PlotData> &list);
void readPlotDataList(QDataStream &stream, std::vector<PlotData> &list);

// Least bytes of a framed curve (a version-0 body is empty).
constexpr qint64 minPlotDataBytes = Serialisable::frameSize;
// Least bytes of a stored QDateTime under any stream version.
constexpr qint64 minDateTimeBytes = 9;

void readPlotCurve(QDataStream &stream, PlotCurve &curve);
void readPlotCurveWithPeak(QDataStream &stream, PlotCurveWithPeak &curve);
void readPlotCurveList(QDataStream &stream, std::vector<PlotCurve> &list);
void readPlotCurveWithPeakList(QDataStream &stream, std::vector<PlotCurveWithPeak> &list);
void readTimedPlotCurveLists(QDataStream &stream,
                             std::map<QDateTime, std::vector<PlotCurve>> &lists);
void readTimedPlotCurveWithPeakLists(QDataStream &stream,
                                     std::map<QDateTime, std::vector<PlotCurveWithPeak>> &lists);
std::vector<PlotData> toPlotDataList(const std::vector<PlotCurveWithPeak> &curves);
std::vector<PlotData> toPlotDataList(const std::vector<PlotCurve> &curves);
