/*
 * Tests the stored forms of GroupInfo and CalculationResult: the exact bytes of the current
 * versions, full round trips, and reading of every older version. Expected bytes are built by hand
 * with FixtureBytes. defaultGroup supplies the framed bytes of a default group, reused inside
 * results, and olderResult builds a result body for versions 0 to 11 by adding or dropping fields
 * by version. Later tests cover padding of the kestro lists to a connected device's speaker count,
 * dataSize, copies sharing one design blob, and design blobs going invalid when a measurement
 * completes.
 */
#include "FixtureBytes.h"
#include "core/records/CalculationResult.h"
#include "core/records/GroupInfo.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A peak of -1 is the default written for curves without a peak, matching the -1 in the expected
// bytes.
PlotData curve(QList<double> x, QList<double> y, qint32 peak = -1) {
  PlotData data(std::move(x), std::move(y));
  data.peakIndex = peak;
  return data;
}

// The version-2 body of a default group, framed.
FixtureBytes defaultGroup() {
  // The body holds a flag (1 byte), a target as two limit doubles and a point count (20 bytes),
  // the crossover int 0, design mode 1, two shelf doubles and a settings count of 0. That is
  // 1+20+4+4+8+8+4 = 49 bytes, and the frame adds 12.
  return FixtureBytes()
      .open(2)
      .boolean(false)
      .target(10, 22000, {}, {})
      .i32(0)
      .i32(1)
      .f64(0)
      .f64(0)
      .i32(0)
      .close();
}

void expectSameCurves(const std::vector<PlotData> &a, const std::vector<PlotData> &b,
                      const char *what) {
  // Curves are compared field by field on x, y and peak. The label and index name the first
  // differing curve.
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].xValues, b[i].xValues) << what << i;
    EXPECT_EQ(a[i].yValues, b[i].yValues) << what << i;
    EXPECT_EQ(a[i].peakIndex, b[i].peakIndex) << what << i;
  }
}

std::vector<PlotData> curves(std::vector<PlotData> list) {
  return list;
}

} // namespace

TEST(GroupInfo, DefaultBodyIsFortyNineBytes) {
  const QByteArray bytes = framedBytes(GroupInfo());
  EXPECT_EQ(bytes, defaultGroup().bytes);
  // The 12 extra bytes are the start marker, the version and the end marker, 4 bytes each.
  EXPECT_EQ(bytes.size(), 49 + 12);

  const GroupInfo back = readFramed<GroupInfo>(bytes);
  EXPECT_EQ(back.targetDesignMode, 1);
  EXPECT_EQ(back.target.lowLimitHz, 10.0f);
  EXPECT_EQ(back.target.highLimitHz, 22000.0f);
  EXPECT_EQ(back.bassShelf, 0.0f);
  EXPECT_EQ(back.crossoverFrequency, 0.0f);
}

TEST(GroupInfo, CrossoverIsStoredAsTheNearestWholeNumber) {
  // Rounding is half away from zero: 80.5 becomes 81 and -80.5 becomes -81. Reading returns the
  // stored whole number as a float.
  const std::pair<float, qint32> cases[] = {{80.5f, 81}, {80.4f, 80}, {-80.5f, -81}, {0.0f, 0}};
  for (const auto &[stored, whole] : cases) {
    GroupInfo group;
    group.crossoverFrequency = stored;
    const QByteArray bytes = framedBytes(group);
    // The offset skips the marker and version (8), the flag (1), the two target limits (16) and
    // the empty point count (4), landing on the crossover int.
    QDataStream in(bytes.mid(8 + 1 + 16 + 4, 4));
    qint32 onDisk = 0;
    in >> onDisk;
    EXPECT_EQ(onDisk, whole) << stored;
    EXPECT_EQ(readFramed<GroupInfo>(bytes).crossoverFrequency, float(whole)) << stored;
  }
}

// veltraSettings is keyed by group and then by setting key. Bool, int and double values must all
// survive, including those under a negative group key.
TEST(GroupInfo, FullRecordRoundTripsWithItsSettings) {
  GroupInfo group;
  group.inBassControl = true;
  group.targetDesignMode = 3;
  group.target.lowLimitHz = 25;
  group.target.highLimitHz = 18000;
  group.target.frequencies = {50, 500};
  group.target.gains = {2, -1};
  group.bassShelf = 1.5f;
  group.trebleShelf = -2.5f;
  group.crossoverFrequency = 120;
  group.veltraSettings[4][0] = true;
  group.veltraSettings[4][3] = -18;
  group.veltraSettings[-2][4] = 35.5;

  const GroupInfo back = readFramed<GroupInfo>(framedBytes(group));
  EXPECT_TRUE(back.inBassControl);
  EXPECT_EQ(back.targetDesignMode, 3);
  EXPECT_EQ(back.target.frequencies, group.target.frequencies);
  EXPECT_EQ(back.target.gains, group.target.gains);
  EXPECT_EQ(back.trebleShelf, -2.5f);
  EXPECT_EQ(back.crossoverFrequency, 120.0f);
  EXPECT_EQ(back.veltraSettings, group.veltraSettings);
}

TEST(GroupInfo, OlderBodiesAndTheRenamedMode) {
  // Version 0: flag, target and crossover only.
  const GroupInfo v0 = readFramed<GroupInfo>(
      FixtureBytes().open(0).boolean(true).target(30, 300, {40}, {3}).i32(90).close().bytes);
  // Version 0 stores no design mode, so it reads as 1, and it stores no shelves or settings.
  EXPECT_TRUE(v0.inBassControl);
  EXPECT_EQ(v0.target.gains, std::vector<float>{3});
  EXPECT_EQ(v0.crossoverFrequency, 90.0f);
  EXPECT_EQ(v0.targetDesignMode, 1);
  EXPECT_TRUE(v0.veltraSettings.empty());

  const GroupInfo v1 = readFramed<GroupInfo>(FixtureBytes()
                                                 .open(1)
                                                 .boolean(false)
                                                 .target(10, 22000, {}, {})
                                                 .i32(0)
                                                 .i32(0)
                                                 .f64(4)
                                                 .f64(-4)
                                                 .close()
                                                 .bytes);
  // In version 1 a stored design mode of 0 reads back as 2.
  EXPECT_EQ(v1.targetDesignMode, 2);
  EXPECT_EQ(v1.bassShelf, 4.0f);
  EXPECT_EQ(v1.trebleShelf, -4.0f);

  // A repeated key overwrites within its group.
  QByteArray settings = FixtureBytes()
                            .open(2)
                            .boolean(false)
                            .target(10, 22000, {}, {})
                            .i32(0)
                            .i32(2)
                            .f64(0)
                            .f64(0)
                            .i32(1)
                            .i32(7)
                            .i32(2)
                            .bytes;
  // The settings are one group, key 7, holding two entries. Key 8 is written first with 1 and then
  // with 2.5, using Qt_5_6 variant encoding, and the end marker is appended by hand because
  // settings was not closed.
  QByteArray tail;
  {
    QDataStream out(&tail, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << qint32(8) << QVariant(1) << qint32(8) << QVariant(2.5);
    out << quint32(0x9ABCDEF0);
  }
  const GroupInfo v2 = readFramed<GroupInfo>(settings + tail);
  // Only the later value for key 8 remains.
  EXPECT_EQ(v2.veltraSettings.at(7).size(), 1u);
  EXPECT_EQ(v2.veltraSettings.at(7).at(8), QVariant(2.5));
}

TEST(CalculationResult, VersionElevenBytesAndRoundTrip) {
  CalculationResult result;
  result.name = "Mine";
  result.isDefault = true;
  result.groupChannels = {{-1, {0, 1}}, {2, {2}}};
  result.kestroResponses = curves({curve({1}, {2})});
  result.kestroImpulseResponses = curves({curve({0, 1}, {1, 0}, 0)});
  result.bassControlResponses = curves({curve({3}, {4})});
  result.bassManagementResponses = curves({curve({5}, {6})});
  result.selectedCorrection = 4;
  result.groups[-1] = GroupInfo();
  result.bcAutosave = true;
  result.joinCentreToLR = true;
  result.veltraImpulseResponses = curves({curve({7}, {8}, 0)});
  result.calculatedSettings[0] = GroupInfo();
  result.isPhaseCorrFull = true;
  static const char design[] = "\x01\x02\x03";
  result.filterDesign = std::make_shared<brel::SerialisedFilterDesign>(design, 3);

  // The layout is name and default flag; the group channels (count 2, then key, member count and
  // members for each); count-prefixed curve lists; correction 4; the groups map (count 1, key -1,
  // a framed group); two flags; more lists; calculatedSettings; two flags; and the design blob.
  const QByteArray expected = FixtureBytes()
                                  .open(11)
                                  .str("Mine")
                                  .boolean(true)
                                  .i32(2)
                                  .i32(-1)
                                  .i32(2)
                                  .i32(0)
                                  .i32(1)
                                  .i32(2)
                                  .i32(1)
                                  .i32(2)
                                  .i32(1)
                                  .curve({1}, {2}, -1)
                                  .i32(1)
                                  .curve({0, 1}, {1, 0}, 0)
                                  .i32(1)
                                  .curve({3}, {4}, -1)
                                  .i32(0)
                                  .i32(1)
                                  .curve({5}, {6}, -1)
                                  .i32(4)
                                  .i32(1)
                                  .i32(-1)
                                  .append(defaultGroup().bytes)
                                  .boolean(true)
                                  .boolean(true)
                                  .i32(0)
                                  .i32(1)
                                  .curve({7}, {8}, 0)
                                  .i32(1)
                                  .i32(0)
                                  .append(defaultGroup().bytes)
                                  .boolean(true)
                                  .boolean(true)
                                  .blob(QByteArray("\x01\x02\x03", 3))
                                  .close()
                                  .bytes;
  EXPECT_EQ(framedBytes(result), expected);

  bool atEnd = false;
  const CalculationResult back = readFramed<CalculationResult>(expected, &atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(back.name, "Mine");
  EXPECT_TRUE(back.isDefault);
  EXPECT_EQ(back.groupChannels, result.groupChannels);
  expectSameCurves(back.kestroResponses, result.kestroResponses, "kestro");
  expectSameCurves(back.kestroImpulseResponses, result.kestroImpulseResponses, "impulse");
  expectSameCurves(back.bassControlResponses, result.bassControlResponses, "bc");
  expectSameCurves(back.bassManagementResponses, result.bassManagementResponses, "bm");
  expectSameCurves(back.veltraImpulseResponses, result.veltraImpulseResponses, "veltra");
  EXPECT_EQ(back.selectedCorrection, 4);
  EXPECT_EQ(back.groups.size(), 1u);
  EXPECT_EQ(back.calculatedSettings.count(0), 1u);
  EXPECT_TRUE(back.bcAutosave);
  EXPECT_TRUE(back.joinCentreToLR);
  EXPECT_TRUE(back.isPhaseCorrFull);
  ASSERT_TRUE(back.filterDesign);
  EXPECT_EQ(QByteArray(back.filterDesign->data, 3), QByteArray(design, 3));
  // Writing the read result again must give identical bytes, so nothing is lost or reordered on
  // the way through.
  EXPECT_EQ(framedBytes(back), expected);

  CalculationResult noDesign;
  const QByteArray empty = framedBytes(noDesign);
  // With no design, the two bytes just before the end marker are zero, and reading them back
  // leaves filterDesign null.
  EXPECT_EQ(empty.right(4 + 2).left(2).toHex(), "0000");
  EXPECT_FALSE(readFramed<CalculationResult>(empty).filterDesign);
}

namespace {

// The body of an older result: one curve per list, correction stored as
// `correction` (an int for v >= 6, a bool for v 2..5).
QByteArray olderResult(int version, qint32 correction) {
  FixtureBytes b;
  // The name and flag come first, then one channel group: count 1, key 5, one channel 5.
  b.open(version).str("old").boolean(false).i32(1).i32(5).i32(1).i32(5);
  // Versions 0 and 1 store targets per group, here key 5 with limits 30 and 3000. The reader moves
  // them into groups, as the checks on v1 show.
  if (version <= 1)
    b.i32(1).i32(5).target(30, 3000, {100}, {-2});
  // From version 3 the curve lists carry a peak index. Older versions use unsigned counts and
  // legacy curves without one.
  if (version >= 3) {
    for (int i = 0; i < 4; ++i)
      b.i32(1).curve({double(i)}, {1}, -1);
  } else {
    b.u32(1).legacyCurve({1}, {1});
    b.u32(1).legacyCurve({2}, {2}).i32(0);
    // Version 2 holds three further lists: {90}, an empty one, and {3}. Only the last reaches
    // bassControlResponses.
    if (version == 2) {
      b.u32(1).legacyCurve({90}, {90});
      b.u32(0);
      b.u32(1).legacyCurve({3}, {3});
    }
  }
  if (version >= 5)
    b.i32(1).curve({9}, {9}, -1);
  // Correction is an int from version 6 and a bool for versions 2 to 5. Versions 0 and 1 store
  // none and read as 0.
  if (version >= 6)
    b.i32(correction);
  else if (version >= 2)
    b.boolean(correction != 0);
  // The groups map is count 1 and key 5 with a default group. The flag read as bcAutosave appears
  // from version 4, and the flag read as joinCentreToLR from version 7.
  if (version >= 2) {
    b.i32(1).i32(5).append(defaultGroup().bytes);
    if (version >= 4)
      b.boolean(true);
    if (version >= 7)
      b.boolean(true);
  }
  if (version >= 9)
    b.i32(0).i32(0);
  if (version >= 10)
    b.i32(0);
  if (version >= 11)
    b.boolean(false);
  if (version >= 1)
    b.boolean(true);
  // Every version ends with the design blob, here "ab".
  return b.blob("ab").close().bytes;
}

} // namespace

TEST(CalculationResult, ReadsEveryOlderVersion) {
  struct Case {
    int version;
    qint32 stored;
    int correction;
    bool bcAutosave;
    bool join;
  };
  // The stored correction does not always read back as itself. A true bool in versions 2, 4 and 5
  // reads as 2. Version 6 maps 3 to 2 and 1 to 0, and version 7 maps 2 to 1. From version 8 the
  // int is kept.
  const Case cases[] = {
      {0, 0, 0, false, false}, {1, 0, 0, false, false}, {2, 1, 2, false, false},
      {3, 0, 0, false, false}, {4, 1, 2, true, false},  {5, 1, 2, true, false},
      {6, 3, 2, true, false},  {6, 1, 0, true, false},  {7, 2, 1, true, true},
      {8, 3, 3, true, true},   {9, 4, 4, true, true},   {10, 2, 2, true, true},
      {11, 1, 1, true, true},
  };
  for (const Case &c : cases) {
    bool atEnd = false;
    const CalculationResult r =
        readFramed<CalculationResult>(olderResult(c.version, c.stored), &atEnd);
    EXPECT_TRUE(atEnd) << c.version;
    EXPECT_EQ(r.name, "old") << c.version;
    EXPECT_EQ(r.groupChannels.at(5), std::vector<int>{5}) << c.version;
    EXPECT_EQ(r.selectedCorrection, c.correction) << c.version;
    EXPECT_EQ(r.bcAutosave, c.bcAutosave) << c.version;
    EXPECT_EQ(r.joinCentreToLR, c.join) << c.version;
    ASSERT_TRUE(r.filterDesign) << c.version;
    EXPECT_EQ(QByteArray(r.filterDesign->data, int(r.filterDesign->size)), "ab") << c.version;
    ASSERT_EQ(r.groups.count(5), 1u) << c.version;
    ASSERT_EQ(r.kestroResponses.size(), 1u) << c.version;
    ASSERT_EQ(r.kestroImpulseResponses.size(), 1u) << c.version;
    EXPECT_EQ(r.bassManagementResponses.size(), c.version >= 5 ? 1u : 0u) << c.version;
    // Versions up to 2 store no peak. The impulse list comes from the second legacy curve, x =
    // {2}, and gets peak 0.
    if (c.version <= 2) {
      EXPECT_EQ(r.kestroImpulseResponses[0].peakIndex, 0) << c.version;
      EXPECT_EQ(r.kestroImpulseResponses[0].xValues, QList<double>{2}) << c.version;
    }
  }

  // Legacy targets land in the groups; only the third extra list of version 2 survives.
  const CalculationResult v1 = readFramed<CalculationResult>(olderResult(1, 0));
  EXPECT_EQ(v1.groups.at(5).target.lowLimitHz, 30.0f);
  EXPECT_EQ(v1.groups.at(5).target.gains, std::vector<float>{-2});
  EXPECT_EQ(v1.groups.at(5).targetDesignMode, 1);
  const CalculationResult v2 = readFramed<CalculationResult>(olderResult(2, 1));
  ASSERT_EQ(v2.bassControlResponses.size(), 1u);
  EXPECT_EQ(v2.bassControlResponses[0].xValues, QList<double>{3});
  EXPECT_TRUE(v2.bassControlImpulseResponses.empty());
}

TEST(CalculationResult, KestroListsArePaddedToTheDeviceSpeakers) {
  // Three speakers are set through the test hook. Disconnect restores the no-device state at scope
  // end, even when an ASSERT returns early.
  brel::DeviceTestAccess::setNumSpeakers(3);
  // The other cases read with no device connected.
  struct Disconnect {
    ~Disconnect() { brel::DeviceTestAccess::disconnect(); }
  } disconnect;
  CalculationResult result;
  result.kestroResponses = curves({curve({1}, {1})});
  result.kestroImpulseResponses =
      curves({curve({1}, {1}), curve({1}, {1}), curve({1}, {1}), curve({1}, {1})});
  result.bassControlResponses = curves({curve({1}, {1})});
  const CalculationResult back = readFramed<CalculationResult>(framedBytes(result));
  // The single kestro response is padded with empty curves of peak -1 up to 3. The four impulse
  // responses are kept, not cut, and the bass control list is not padded.
  ASSERT_EQ(back.kestroResponses.size(), 3u);
  EXPECT_TRUE(back.kestroResponses[2].xValues.isEmpty());
  EXPECT_EQ(back.kestroResponses[2].peakIndex, -1);
  EXPECT_EQ(back.kestroImpulseResponses.size(), 4u);
  EXPECT_EQ(back.bassControlResponses.size(), 1u);

  const CalculationResult empty = readFramed<CalculationResult>(framedBytes(CalculationResult()));
  // An empty kestro list stays empty even with the device still connected.
  EXPECT_TRUE(empty.kestroResponses.empty());
}

TEST(CalculationResult, DataSizeCountsBlobAndCurveValues) {
  CalculationResult result;
  EXPECT_EQ(result.dataSize(), 0);
  result.veltraResponses = curves({curve(QList<double>(100, 1.0), QList<double>(100, 2.0))});
  // 100 x values and 100 y values of 8 bytes each give 1600 bytes. The 4 blob bytes make 1604.
  EXPECT_EQ(result.dataSize(), 1600);
  result.filterDesign = std::make_shared<brel::SerialisedFilterDesign>("abcd", 4);
  EXPECT_EQ(result.dataSize(), 1604);
}

TEST(CalculationResult, CopiesShareOneDesignBlob) {
  static const char engine[] = "xyz";
  CalculationResult original;
  original.filterDesign = std::make_shared<brel::SerialisedFilterDesign>(engine, 3);
  original.groups[1].bassShelf = 2.0f;
  // The copy gets its own groups map, but filterDesign is a shared_ptr, so both results point at
  // one blob.
  CalculationResult copy = original;
  copy.groups[1].bassShelf = 5.0f;
  EXPECT_EQ(original.groups[1].bassShelf, 2.0f);

  const char *owned = copy.filterDesign->ownedData();
  // ownedData() called through the copy repoints data on the shared blob, so the original sees the
  // owned copy too.
  EXPECT_EQ(original.filterDesign->data, owned);
  EXPECT_NE(owned, engine);
}

TEST(CalculationResult, DesignBlobsGoStaleWhenAPositionIsMeasured) {
  static const char engine[] = "xyz";
  brel::SerialisedFilterDesign made(engine, 3);
  CalculationResult result;
  result.filterDesign = std::make_shared<brel::SerialisedFilterDesign>(engine, 3);
  const QByteArray bytes = framedBytes(result);
  // Snapshots are read on pool threads, which run no event loop.
  std::shared_ptr<brel::SerialisedFilterDesign> readOnWorker;
  // The worker thread has no event loop, yet the blob created there must still go invalid below.
  std::thread([&] { readOnWorker = readFramed<CalculationResult>(bytes).filterDesign; }).join();
  ASSERT_TRUE(readOnWorker);
  EXPECT_TRUE(made.valid);
  EXPECT_TRUE(readOnWorker->valid);

  // A cleared measurement leaves blobs valid. A completed one invalidates all three: the one built
  // here, the one read on the worker and the one held by the result.
  emit brel::Measurement::instance()->measurementCleared(0);
  EXPECT_TRUE(made.valid);
  emit brel::Measurement::instance()->measurementCompletedOk(1);
  EXPECT_FALSE(made.valid);
  EXPECT_FALSE(readOnWorker->valid);
  EXPECT_FALSE(result.filterDesign->valid);
}

TEST(CalculationResult, LegacyCalculationRecordsByTime) {
  const QDateTime when(QDate(2019, 5, 6), QTime(7, 8, 9), Qt::UTC);
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    // The map form is a count, then each QDateTime key followed by its record. The record holds
    // the name, the blob, the targets map (key -3), the channels map (key -3 with channels 0 and
    // 1) and the default flag.
    out << qint32(1) << when;
    const QByteArray record = FixtureBytes()
                                  .str("legacy")
                                  .blob("zz")
                                  .i32(1)
                                  .i32(-3)
                                  .target(20, 200, {60}, {1})
                                  .i32(1)
                                  .i32(-3)
                                  .i32(2)
                                  .i32(0)
                                  .i32(1)
                                  .boolean(true)
                                  .bytes;
    out.writeRawData(record.constData(), int(record.size()));
  }
  std::map<QDateTime, LegacyCalculationRecord> records;
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_5_6);
  readDateTimeKeyMap(in, records);
  // atEnd confirms that the record reader consumed exactly its fields.
  EXPECT_TRUE(in.atEnd());
  ASSERT_EQ(records.size(), 1u);
  const LegacyCalculationRecord &record = records.at(when);
  EXPECT_EQ(record.name, "legacy");
  ASSERT_TRUE(record.filterDesign);
  EXPECT_EQ(record.filterDesign->size, 2);
  EXPECT_EQ(record.targets.at(-3).highLimitHz, 200.0f);
  EXPECT_EQ(record.groupChannels.at(-3), (std::vector<int>{0, 1}));
  EXPECT_TRUE(record.isDefault);
}
