/*
 * Holds a curve as x and y lists of doubles, answers interpolation, peak and maximum queries on
 * it, and reads and writes lists of curves. Current curves are framed PlotData records. Older
 * files hold raw little-endian PlotCurve lists, which are read here and converted with
 * toPlotDataList. Every value read from a file must be finite; a NaN or an infinity throws
 * SerialisationError::DataIntegrity and leaves the list partly read. Queries on an empty curve
 * return NaN.
 */
#include "PlotData.h"

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// No curve holds a value that is not finite: one read from a file means its
// bytes were damaged.
void checkFinite(const double *values, qsizetype count) {
  for (qsizetype i = 0; i < count; ++i)
    if (!std::isfinite(values[i]))
      throw SerialisationError::DataIntegrity;
}

// Reads an unsigned count, sizes the list to it and reads each curve in place. minBytesEach is the
// least bytes one curve takes in the stream.
template <typename Curve, typename ReadOne>
void readCurveList(QDataStream &stream, std::vector<Curve> &list, qint64 minBytesEach,
                   ReadOne readOne) {
  const quint32 count = serialisation::readUnsignedCount(stream, minBytesEach);
  list.resize(count);
  for (Curve &curve : list)
    readOne(stream, curve);
}

// A repeated timestamp reads into the same list, which is resized and read again, so the later
// entry wins.
template <typename Curve, typename ReadList>
void readTimedLists(QDataStream &stream, std::map<QDateTime, std::vector<Curve>> &lists,
                    ReadList readList) {
  lists.clear();
  const qint32 count = serialisation::readCount(stream, minDateTimeBytes + 4);
  for (qint32 i = 0; i < count; ++i) {
    QDateTime key;
    stream >> key;
    readList(stream, lists[key]);
  }
}

template <typename Curve> std::vector<PlotData> convertList(const std::vector<Curve> &curves) {
  std::vector<PlotData> result;
  result.reserve(curves.size());
  for (const Curve &curve : curves)
    result.emplace_back(curve);
  return result;
}

} // namespace

PlotData::PlotData(QList<double> x, QList<double> y)
    : xValues(std::move(x)), yValues(std::move(y)) {}

// A count of zero or less, or a null pointer, leaves both lists empty. The floats are widened to
// double.
PlotData::PlotData(qint32 count, const float *x, const float *y) {
  if (count <= 0 || !x || !y)
    return;
  xValues.resize(count);
  yValues.resize(count);
  for (qint32 i = 0; i < count; ++i) {
    xValues[i] = x[i];
    yValues[i] = y[i];
  }
}

PlotData::PlotData(const PlotCurveWithPeak &curve)
    : xValues(curve.xValues), yValues(curve.yValues), peakIndex(curve.peakIndex) {}

PlotData::PlotData(const PlotCurve &curve) : xValues(curve.xValues), yValues(curve.yValues) {}

double PlotData::valueAt(double x) const {
  // Curves built by hand may have lists of different lengths; never read past either.
  const qsizetype n = qMin(xValues.size(), yValues.size());
  if (n == 0)
    return notANumber;
  const double *xs = xValues.constData();
  const double *ys = yValues.constData();
  // Outside the x range the nearest end value is returned; nothing is extrapolated.
  if (x <= xs[0])
    return ys[0];
  if (x >= xs[n - 1])
    return ys[n - 1];
  qsizetype lo = 0;
  qsizetype hi = n - 1;
  // The binary search expects x values in ascending order. It ends with xs[lo] < x < xs[hi] unless
  // an exact match returns early.
  while (hi - lo > 1) {
    const qsizetype mid = (lo + hi) / 2;
    if (x > xs[mid])
      lo = mid;
    else if (x < xs[mid])
      hi = mid;
    else
      return ys[mid];
  }
  // Linear interpolation: with xs of 100 and 200, ys of 0 and 10, and x = 150, t is 0.5 and the
  // result is 5.
  const double t = (x - xs[lo]) / (xs[hi] - xs[lo]);
  return (1.0 - t) * ys[lo] + t * ys[hi];
}

double PlotData::getPeakX() const {
  const qsizetype n = xValues.size();
  if (n == 0 || peakIndex < 0)
    return notANumber;
  // Example past the end: 100 points from 0 to 990 give a step of 9.9, so index 105 maps to 990 +
  // 5 × 9.9 = 1039.5.
  if (peakIndex < n)
    return xValues[peakIndex];
  // Past the end the step is the span over n, as the plots have always drawn it.
  return xValues[n - 1] + ((xValues[n - 1] - xValues[0]) / double(n)) * double(peakIndex - n);
}

double PlotData::getMaxAbsY() const {
  const qsizetype n = yValues.size();
  if (n == 0)
    return notANumber;
  // A cached index that no longer fits the list is recomputed, not trusted.
  if (maxAbsIndex < 0 || maxAbsIndex >= n) {
    // The scan takes the first index of the largest magnitude when values tie. The index is cached
    // in maxAbsIndex until deserialize resets it or it no longer fits the list.
    qsizetype best = 0;
    double bestValue = std::abs(yValues[0]);
    for (qsizetype i = 1; i < n; ++i) {
      const double value = std::abs(yValues[i]);
      if (value > bestValue) {
        best = i;
        bestValue = value;
      }
    }
    maxAbsIndex = qint32(best);
  }
  return std::abs(yValues[maxAbsIndex]);
}

void PlotData::serialize(QDataStream &stream) const {
  serialisation::writeDoubleList(stream, xValues);
  serialisation::writeDoubleList(stream, yValues);
  stream << peakIndex;
}

// Version 0 stored no values, so the lists are left as they are. In every version the cached
// maximum index is cleared.
void PlotData::deserialize(QDataStream &stream, int storedVersion) {
  if (storedVersion >= 1) {
    serialisation::readDoubleList(stream, xValues);
    serialisation::readDoubleList(stream, yValues);
    stream >> peakIndex;
    checkFinite(xValues.constData(), xValues.size());
    checkFinite(yValues.constData(), yValues.size());
  }
  maxAbsIndex = -1;
}

void writePlotDataList(QDataStream &stream, const std::vector<PlotData> &list) {
  // Curves go through a StagedWriter, which is asked after each curve to flush if full.
  serialisation::StagedWriter staged(stream);
  staged.stream() << qint32(list.size());
  for (const PlotData &curve : list) {
    curve.write(staged.stream());
    staged.flushIfFull();
  }
}

void readPlotDataList(QDataStream &stream, std::vector<PlotData> &list) {
  readCurveList(stream, list, minPlotDataBytes,
                [](QDataStream &s, PlotData &curve) { curve.read(s); });
}

void readPlotCurve(QDataStream &stream, PlotCurve &curve) {
  // 16 is the least bytes one point takes: an x double and a y double. All x values come before
  // all y values, as raw little-endian doubles. When a raw read fails, the function returns before
  // the finite check.
  const qint32 count = serialisation::readCount(stream, 16);
  curve.xValues.resize(count);
  curve.yValues.resize(count);
  if (count == 0)
    return;
  if (!serialisation::readRawLittleEndianDoubles(stream, curve.xValues.data(), count) ||
      !serialisation::readRawLittleEndianDoubles(stream, curve.yValues.data(), count))
    return;
  checkFinite(curve.xValues.data(), count);
  checkFinite(curve.yValues.data(), count);
}

void readPlotCurveWithPeak(QDataStream &stream, PlotCurveWithPeak &curve) {
  readPlotCurve(stream, curve);
  stream >> curve.peakIndex;
}

void readPlotCurveList(QDataStream &stream, std::vector<PlotCurve> &list) {
  // Each legacy curve takes at least its 4-byte count. A curve with a peak also takes the 4-byte
  // peakIndex, hence 8.
  readCurveList(stream, list, 4, readPlotCurve);
}

void readPlotCurveWithPeakList(QDataStream &stream, std::vector<PlotCurveWithPeak> &list) {
  readCurveList(stream, list, 8, readPlotCurveWithPeak);
}

void readTimedPlotCurveLists(QDataStream &stream,
                             std::map<QDateTime, std::vector<PlotCurve>> &lists) {
  readTimedLists(stream, lists, readPlotCurveList);
}

void readTimedPlotCurveWithPeakLists(QDataStream &stream,
                                     std::map<QDateTime, std::vector<PlotCurveWithPeak>> &lists) {
  readTimedLists(stream, lists, readPlotCurveWithPeakList);
}

std::vector<PlotData> toPlotDataList(const std::vector<PlotCurveWithPeak> &curves) {
  return convertList(curves);
}

std::vector<PlotData> toPlotDataList(const std::vector<PlotCurve> &curves) {
  return convertList(curves);
}
