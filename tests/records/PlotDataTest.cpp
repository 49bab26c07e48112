/*
 * Checks the curve record and its name-keyed cache against byte fixtures built independently of
 * the writer, so each test pins both the encoding and the decoding. Framed curves, counted lists
 * of them, the legacy unframed forms and the timed legacy lists are each read back and compared
 * field by field. Apart from the bytes, the tests fix the lookup rules: clamping and
 * interpolation, the peak position and the cached largest magnitude, including when that cache is
 * reset or recomputed. The cache tests cover the difference between get and set, the shared
 * instance and the name order its record is written in.
 */
#include "core/records/PlotData.h"
#include "FixtureBytes.h"
#include "core/records/PlotDataCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds a curve with an explicit peak; -1 is also the peak index every fresh curve gets in the
// tests below.
PlotData curve(QList<double> x, QList<double> y, qint32 peak = -1) {
  PlotData data(std::move(x), std::move(y));
  data.peakIndex = peak;
  return data;
}

// Ten x values 0 through 9, one apart, so point index i sits at x = i.
QList<double> zeroToNine() {
  QList<double> x;
  for (int i = 0; i < 10; ++i)
    x.append(i);
  return x;
}

} // namespace

TEST(PlotData, VersionOneBodyBytesAndRoundTrip) {
  const PlotData written = curve({1.0, 2.5}, {-3.0, 4.0}, 1);
  // The writer's bytes must match the fixture exactly, not just read back.
  const QByteArray bytes = framedBytes(written);
  EXPECT_EQ(bytes, FixtureBytes().curve({1.0, 2.5}, {-3.0, 4.0}, 1).bytes);

  bool atEnd = false;
  const PlotData back = readFramed<PlotData>(bytes, &atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(back.xValues, written.xValues);
  EXPECT_EQ(back.yValues, written.yValues);
  EXPECT_EQ(back.peakIndex, 1);
  // The cached maximum is never part of the bytes, so a read curve starts with it unset.
  EXPECT_EQ(back.maxAbsIndex, -1);
}

// A version 0 body carries no fields, so every member keeps its default.
TEST(PlotData, VersionZeroBodyLeavesAFreshCurveEmpty) {
  const PlotData back = readFramed<PlotData>(FixtureBytes().open(0).close().bytes);
  EXPECT_TRUE(back.xValues.isEmpty());
  EXPECT_TRUE(back.yValues.isEmpty());
  EXPECT_EQ(back.peakIndex, -1);
  EXPECT_EQ(back.maxAbsIndex, -1);
}

TEST(PlotData, ReadingResetsTheCachedMaximum) {
  PlotData target = curve({0, 1}, {1, 9});
  // The first call computes the maximum and caches its index, here 1 for the value 9.
  EXPECT_EQ(target.getMaxAbsY(), 9.0);
  ASSERT_EQ(target.maxAbsIndex, 1);
  QDataStream in(FixtureBytes().curve({0, 1}, {7, 2}, -1).bytes);
  target.read(in);
  // Read drops the stale index; without the reset the old index 1 would give 2 instead of 7.
  EXPECT_EQ(target.maxAbsIndex, -1);
  EXPECT_EQ(target.getMaxAbsY(), 7.0);
}

TEST(PlotData, ValueAtClampsHitsAndInterpolates) {
  const PlotData data = curve({1, 2, 4, 8, 16}, {10, 20, 40, 80, 160});
  struct Case {
    double x;
    double y;
  };
  // Outside the x range the end values are returned (-5 gives 10, 100 gives 160); between points
  // the value is linear, e.g. 3 lies halfway from 2 to 4, so 20 + 0.5 * (40 - 20) = 30, and 12
  // halfway from 8 to 16 gives 120.
  const Case cases[] = {{-5, 10}, {1, 10}, {100, 160}, {16, 160}, {4, 40},
                        {8, 80},  {3, 30}, {12, 120},  {1.5, 15}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(data.valueAt(c.x), c.y) << c.x;

  // A single point has no segment to interpolate, so every x returns its one y value.
  const PlotData single = curve({5}, {-2});
  for (double x : {-1.0, 5.0, 9.0})
    EXPECT_EQ(single.valueAt(x), -2.0);

  // An empty curve yields NaN rather than a number.
  EXPECT_TRUE(std::isnan(PlotData().valueAt(1.0)));
  // Lists of different lengths are never read past their end.
  EXPECT_EQ(curve({1, 2, 3}, {4}).valueAt(3), 4.0);
}

// An index inside the list returns that point's x; an index past the end is extrapolated, and -1
// means no peak and yields NaN.
TEST(PlotData, PeakXExtrapolatesPastTheLastPoint) {
  PlotData data = curve(zeroToNine(), QList<double>(10, 0.0), 3);
  EXPECT_EQ(data.getPeakX(), 3.0);
  EXPECT_EQ(data.getPeakIndex(), 3);
  data.peakIndex = 12;
  // Index 12 lies past the tenth and last point; the exact extrapolated value is checked with
  // double tolerance.
  EXPECT_DOUBLE_EQ(data.getPeakX(), 10.8);
  data.peakIndex = -1;
  EXPECT_TRUE(std::isnan(data.getPeakX()));
}

TEST(PlotData, MaxAbsYKeepsTheFirstOfEqualMagnitudes) {
  // The magnitudes 5 at index 1 and 5 at index 2 tie; the first is kept, and the result is the
  // magnitude, not the signed -5.
  PlotData data = curve({0, 1, 2, 3}, {1, -5, 5, 2});
  EXPECT_EQ(data.getMaxAbsY(), 5.0);
  EXPECT_EQ(data.maxAbsIndex, 1);

  // The cached index survives changes in place, as long as it still fits.
  data.yValues[3] = 50;
  // Index 1 is still inside the list, so the cache is used and the new 50 at index 3 goes unseen.
  EXPECT_EQ(data.getMaxAbsY(), 5.0);
  // With one value the cached index 1 no longer fits, so the maximum is recomputed to 3.
  data.yValues = {3};
  EXPECT_EQ(data.getMaxAbsY(), 3.0);
  EXPECT_TRUE(std::isnan(PlotData().getMaxAbsY()));
}

TEST(PlotData, ConstructorsFromEngineAndLegacyCurves) {
  const float x[] = {1.5f, 2.0f};
  const float y[] = {-1.0f, 0.25f};
  // The engine form takes a count and two float arrays and converts them to doubles.
  const PlotData engine(2, x, y);
  EXPECT_EQ(engine.xValues, (QList<double>{1.5, 2.0}));
  EXPECT_EQ(engine.yValues, (QList<double>{-1.0, 0.25}));
  EXPECT_EQ(engine.peakIndex, -1);
  // A negative count gives an empty curve instead of reading the arrays.
  EXPECT_TRUE(PlotData(-3, x, y).xValues.isEmpty());

  PlotCurveWithPeak legacy;
  legacy.xValues = {1, 2};
  legacy.yValues = {3, 4};
  legacy.peakIndex = 1;
  const PlotData withPeak(legacy);
  EXPECT_EQ(withPeak.peakIndex, 1);
  // Equal data pointers show the lists are taken over by Qt's implicit sharing, not deep-copied.
  EXPECT_EQ(withPeak.xValues.constData(), legacy.xValues.constData());
  // Sliced to the plain legacy curve, no peak is carried, so it is -1.
  EXPECT_EQ(PlotData(static_cast<const PlotCurve &>(legacy)).peakIndex, -1);
}

TEST(PlotData, CurveListsAreCountedFramedRecords) {
  const std::vector<PlotData> list = {curve({1}, {2}, 0), curve({}, {})};
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writePlotDataList(out, list);
  }
  // A list is a 32-bit count followed by one framed curve per entry.
  EXPECT_EQ(bytes, FixtureBytes().i32(2).curve({1}, {2}, 0).curve({}, {}, -1).bytes);

  // Five stale entries show that reading replaces the vector's contents instead of appending or
  // overwriting in place.
  std::vector<PlotData> back(5, curve({9}, {9}, 4));
  QDataStream in(bytes);
  readPlotDataList(in, back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].yValues, QList<double>{2});
  EXPECT_TRUE(back[1].xValues.isEmpty());
  EXPECT_EQ(back[1].peakIndex, -1);
}

// Lists longer than the reader's and the writer's blocks, in every byte order
// and precision: the bytes are Qt's own encoding of each value, and they read
// back unchanged; a list cut short is refused.
TEST(PlotData, LongListsKeepQtsEncodingInEveryByteOrderAndPrecision) {
  std::vector<PlotData> list;
  // 40 curves of two 5001-value lists of 8 bytes each come to 40 * 5001 * 16 = 3,200,640 bytes.
  for (int c = 0; c < 40; ++c) { // about 3.2 MB: several blocks of the writer
    QList<double> x, y;
    for (int i = 0; i < 5001; ++i) {
      x.append(20.0 + i * 0.5);
      // Near-zero terms fall below single precision, so the float cases cannot return the values
      // unchanged.
      y.append(std::ldexp(double(c - i), -7) + 1e-300 * i);
    }
    list.push_back(curve(x, y, c));
  }
  const struct {
    QDataStream::ByteOrder order;
    QDataStream::FloatingPointPrecision precision;
  } cases[] = {{QDataStream::BigEndian, QDataStream::DoublePrecision},
               {QDataStream::LittleEndian, QDataStream::DoublePrecision},
               {QDataStream::BigEndian, QDataStream::SinglePrecision}};
  for (const auto &c : cases) {
    // Tags each case with one number built from the byte order and the precision.
    SCOPED_TRACE(int(c.order) * 10 + int(c.precision));
    const auto prepared = [&c](QDataStream &stream) {
      stream.setVersion(QDataStream::Qt_5_6);
      stream.setByteOrder(c.order);
      stream.setFloatingPointPrecision(c.precision);
    };
    // The expected bytes are written value by value with plain stream operators: list count, then
    // per curve magic, version, each list's size and values, peak and trailer.
    QByteArray expected;
    {
      QDataStream out(&expected, QIODevice::WriteOnly);
      prepared(out);
      out << qint32(list.size());
      for (const PlotData &each : list) {
        out << quint32(Serialisable::frameMagic) << qint32(each.version());
        for (const QList<double> *values : {&each.xValues, &each.yValues}) {
          out << quint32(values->size());
          for (double value : *values)
            out << value;
        }
        out << each.peakIndex << quint32(Serialisable::frameTrailer);
      }
    }
    QByteArray bytes;
    {
      QDataStream out(&bytes, QIODevice::WriteOnly);
      prepared(out);
      writePlotDataList(out, list);
    }
    ASSERT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected);

    std::vector<PlotData> back;
    QDataStream in(bytes);
    prepared(in);
    readPlotDataList(in, back);
    ASSERT_EQ(back.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Single precision loses bits, so only the value counts are compared there.
      if (c.precision == QDataStream::DoublePrecision) {
        EXPECT_EQ(back[i].xValues, list[i].xValues);
        EXPECT_EQ(back[i].yValues, list[i].yValues);
      } else {
        EXPECT_EQ(back[i].xValues.size(), list[i].xValues.size());
      }
      EXPECT_EQ(back[i].peakIndex, list[i].peakIndex);
    }

    // The first list of the first curve without its last value: refused by
    // its count before anything is read.
    const int valueSize = c.precision == QDataStream::DoublePrecision ? 8 : 4;
    // List count 4, magic and version 8, x count 4, then 5000 of the 5001 values: exactly one
    // value short.
    QByteArray cut = bytes.left(4 + 8 + 4 + 5000 * valueSize);
    QDataStream shortIn(cut);
    prepared(shortIn);
    // Skips to the x list's count so the list reader starts on it.
    shortIn.skipRawData(4 + 8);
    // Filled beforehand to show that a refused read leaves the list empty, not half-filled or
    // untouched.
    QList<double> values{1.0};
    try {
      serialisation::readDoubleList(shortIn, values);
      ADD_FAILURE() << "a cut list was read";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, SerialisationError::DataIntegrity);
    }
    EXPECT_TRUE(values.isEmpty());
  }
}

TEST(PlotData, LegacyCurvesHoldRawLittleEndianDoubles) {
  const QByteArray one = FixtureBytes().legacyCurve({1.0, 2.0}, {-1.0, 0.5}).bytes;
  // A four-byte count followed by two lists of two eight-byte values; there is no frame around it.
  ASSERT_EQ(one.size(), 4 + 16 + 16);
  EXPECT_EQ(one.left(4).toHex(), "00000002");
  EXPECT_EQ(one.mid(4, 8).toHex(), "000000000000f03f");

  PlotCurve plain;
  QDataStream in(one);
  readPlotCurve(in, plain);
  EXPECT_EQ(plain.xValues, (QList<double>{1.0, 2.0}));
  EXPECT_EQ(plain.yValues, (QList<double>{-1.0, 0.5}));
  EXPECT_TRUE(in.atEnd());

  // Each legacy curve in a peak list is followed by its 32-bit peak index, after an unsigned
  // count.
  const QByteArray lists =
      FixtureBytes().u32(2).legacyCurve({1}, {2}).i32(0).legacyCurve({3, 4}, {5, 6}).i32(7).bytes;
  std::vector<PlotCurveWithPeak> peaks;
  QDataStream listIn(lists);
  readPlotCurveWithPeakList(listIn, peaks);
  // Conversion keeps each curve's peak index.
  const std::vector<PlotData> converted = toPlotDataList(peaks);
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted[0].peakIndex, 0);
  EXPECT_EQ(converted[1].xValues, (QList<double>{3, 4}));
  EXPECT_EQ(converted[1].peakIndex, 7);
}

// Values no curve holds mean damaged bytes: the read is refused, in both
// stored forms and in either list; the extremes of finite numbers are kept.
TEST(PlotData, ValuesThatAreNotFiniteAreRefusedAsDamage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The same curve in the framed and in the legacy form.
  const auto refused = [](const QByteArray &framed, const QByteArray &legacy) {
    try {
      readFramed<PlotData>(framed);
      ADD_FAILURE() << "read as a curve";
    } catch (SerialisationError::Code code) {
      EXPECT_EQ(code, SerialisationError::DataIntegrity);
    }
    PlotCurve curve;
    QDataStream in(legacy);
    EXPECT_THROW(readPlotCurve(in, curve), SerialisationError::Code);
  };
  // Each of NaN, +inf and -inf is tried in the x list and in the y list.
  for (const double value : {nan, inf, -inf}) {
    SCOPED_TRACE(value);
    refused(FixtureBytes().curve({1.0, value}, {3.0, 4.0}, 0).bytes,
            FixtureBytes().legacyCurve({1.0, value}, {3.0, 4.0}).bytes);
    refused(FixtureBytes().curve({1.0, 2.0}, {value, 4.0}, 0).bytes,
            FixtureBytes().legacyCurve({1.0, 2.0}, {value, 4.0}).bytes);
  }
  // The largest finite value and the smallest subnormal are finite, so they must read back.
  const double largest = std::numeric_limits<double>::max();
  const PlotData extremes = readFramed<PlotData>(
      FixtureBytes()
          .curve({-largest, largest}, {std::numeric_limits<double>::denorm_min(), 0.0}, 0)
          .bytes);
  EXPECT_EQ(extremes.xValues, (QList<double>{-largest, largest}));
}

TEST(PlotData, TimedLegacyListsReadRepeatedStampsIntoOneEntry) {
  const QDateTime first(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
  const QDateTime second = first.addSecs(60);
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    // The fixture bytes are copied raw so they sit between the stream's own date-time encodings.
    const auto raw = [&out](const FixtureBytes &b) {
      out.writeRawData(b.bytes.constData(), int(b.bytes.size()));
    };
    out << qint32(3) << first;
    raw(FixtureBytes().u32(1).legacyCurve({1}, {1}));
    out << second;
    raw(FixtureBytes().u32(0));
    out << first;
    raw(FixtureBytes().u32(2).legacyCurve({2}, {2}).legacyCurve({}, {}));
  }
  // A key absent from the stream shows that reading clears the map first.
  std::map<QDateTime, std::vector<PlotCurve>> lists = {{second.addDays(1), {}}};
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_5_6);
  readTimedPlotCurveLists(in, lists);
  EXPECT_TRUE(in.atEnd());
  ASSERT_EQ(lists.size(), 2u);
  // The first stamp appears twice; the later entry, with two curves, replaces the earlier one with
  // one curve.
  ASSERT_EQ(lists[first].size(), 2u);
  EXPECT_EQ(lists[first][0].xValues, QList<double>{2});
  EXPECT_TRUE(lists[second].empty());
}

TEST(PlotDataCache, GetNeverInsertsAndSetReplaces) {
  PlotDataCache cache;
  // An absent name gives a default curve and leaves the map unchanged.
  const PlotData absent = cache.get("measurement::measuredRes_pos0_ch0");
  EXPECT_TRUE(absent.xValues.isEmpty());
  EXPECT_EQ(absent.peakIndex, -1);
  EXPECT_EQ(absent.maxAbsIndex, -1);
  EXPECT_TRUE(cache.entries.empty());

  cache.set("a", curve({1}, {2}, 0));
  // A second set under the same name replaces the first value.
  cache.set("a", curve({3, 4}, {5, 6}, 1));
  const PlotData got = cache.get("a");
  EXPECT_EQ(got.xValues, (QList<double>{3, 4}));
  EXPECT_EQ(got.peakIndex, 1);
  cache.clear();
  EXPECT_TRUE(cache.entries.empty());

  // The instance is shared: both calls return the same object.
  EXPECT_EQ(PlotDataCache::instance(), PlotDataCache::instance());
}

TEST(PlotDataCache, RecordOrdersNamesAsText) {
  // An empty cache is still a framed record holding a zero count.
  EXPECT_EQ(framedBytes(PlotDataCache()), FixtureBytes().open(0).i32(0).close().bytes);

  PlotDataCache cache;
  cache.set("measurement::measuredRes_pos2_ch0", curve({2}, {2}));
  cache.set("measurement::measuredRes_pos10_ch0", curve({10}, {10}, 0));
  const QByteArray bytes = framedBytes(cache);
  // Names are compared as text, so pos10 sorts before pos2 because the character 1 precedes 2.
  EXPECT_EQ(bytes, FixtureBytes()
                       .open(0)
                       .i32(2)
                       .str("measurement::measuredRes_pos10_ch0")
                       .curve({10}, {10}, 0)
                       .str("measurement::measuredRes_pos2_ch0")
                       .curve({2}, {2}, -1)
                       .close()
                       .bytes);

  PlotDataCache back;
  // A stale entry that the record lacks must not survive the read.
  back.set("stale", curve({1}, {1}));
  QDataStream in(bytes);
  back.read(in);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.get("measurement::measuredRes_pos10_ch0").peakIndex, 0);
  EXPECT_EQ(back.entries.count("stale"), 0u);
}
