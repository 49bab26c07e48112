/*
 * Tests saving a session's state as a versioned binary record, reading records of stored versions
 * 0 to 11 back into a SessionState, and applying a state to a live session. Both written and read
 * pin the stream to version 17 so the bytes agree. Fixture builds an older record field by field
 * so a case can vary one part and check how the reader translates it. readError turns the thrown
 * SerialisationError::Code into an int, which lets later cases check that bad records fail before
 * the session changes. Further cases cover an apply started on a worker thread and deserialize
 * reading into temporaries.
 */
#include "CraftedVariants.h"
#include "SessionTestSupport.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace tamsel::test;
using State = SessionInfoBase::SessionState;

namespace {

// Runs the writer against a stream over a fresh byte array and returns what it wrote, so each case
// can build a record inline.
QByteArray written(const std::function<void(QDataStream &)> &writer) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // Must match the version set in read and in the deserialize cases, or the two sides may encode
  // floating-point fields differently.
  stream.setVersion(17);
  writer(stream);
  return bytes;
}

State read(const QByteArray &bytes) {
  QDataStream stream(bytes);
  stream.setVersion(17);
  return SessionInfoBase::readState(stream);
}

// Returns the thrown code, or 0 when the record reads without error; exceptions of other types
// pass through to the test.
int readError(const QByteArray &bytes) {
  try {
    read(bytes);
  } catch (SerialisationError::Code code) {
    return code;
  }
  return 0;
}

// The list is written as a qint32 count followed by each bool, so the reader can size the vector
// before reading.
void bits(QDataStream &s, std::vector<bool> list) {
  s << qint32(list.size());
  for (bool b : list)
    s << b;
}

void ints(QDataStream &s, std::vector<int> list) {
  s << qint32(list.size());
  for (int v : list)
    s << qint32(v);
}

// The single 100 Hz point keeps the target non-empty; the limits show which part of a record was
// read, e.g. 30 Hz from the group map against 25 Hz from version 0's lone target.
GroupInfo groupWithLimits(float low, float high) {
  GroupInfo group;
  group.target.lowLimitHz = low;
  group.target.highLimitHz = high;
  group.target.frequencies = {100.0F};
  group.target.gains = {1.5F};
  return group;
}

// A hand-built record of an older version: the common head, then the parts
// that version carries, each written by the caller's hooks.
struct Fixture {
  // The version decides which fields bytes() writes, following the reader's per-version rules.
  explicit Fixture(int v) : version(v) {}
  int version;
  // Channel 2 names group 2, which the map below does not hold; for versions from 1 the reader is
  // expected to add it.
  std::vector<int> channelToGroup = {-1, -1, 2};
  std::map<int, GroupInfo> groups = {{-1, groupWithLimits(30.0F, 18000.0F)}};
  // Written only from version 2 and translated by the reader per version, e.g. code 2 means
  // BC_Upmix in version 3 but BC_Full in version 5.
  quint32 correction = 0;
  // Called only when the version is 8; it must be set then, as calling an empty std::function
  // throws std::bad_function_call.
  std::function<void(QDataStream &)> veltraTables;

  QByteArray bytes() const {
    return written([this](QDataStream &s) {
      s << qint32(version);
      bits(s, {true});
      s << qint32(Arrangement::WideSofa);
      bits(s, {true, false, true});
      // Precise positions appear only from version 11; older records read them as empty.
      if (version >= 11)
        bits(s, {true, true, false});
      ints(s, channelToGroup);
      if (version >= 1) {
        s << qint32(86);
        // Only version 1 carries this extra bool, and the reader must skip it or every later field
        // is read out of line.
        if (version == 1)
          s << false;
        s << true;
        writeGroupInfoMap(s, groups);
      }
      s << qint32(0); // snapshots
      // Version 0 has no group map: a count of one, group id -1 and a bare target with a 25 Hz low
      // limit stand in its place.
      if (version == 0) {
        s << qint32(1) << qint32(-1);
        s << groupWithLimits(25.0F, 20000.0F).target;
      }
      if (version >= 2)
        s << correction;
      if (version >= 3)
        ints(s, {4, 5});
      if (version >= 4)
        s << true;
      if (version >= 6)
        s << qint32(9) << qint32(2) << 3.5 << -1.5;
      if (version >= 7)
        s << true << false;
      if (version == 8)
        veltraTables(s);
      if (version >= 10) {
        // One default group under id 0, checked as a calculatedSettings map of size one.
        std::map<int, GroupInfo> calculated = {{0, GroupInfo()}};
        writeGroupInfoMap(s, calculated);
      }
    });
  }
};

} // namespace

// A fresh session's record is compared in hex, so a failure shows exactly which bytes differ.
TEST(SessionState, FreshSessionWritesTheExactRecord) {
  SessionInfoDesktop &s = session();
  const QByteArray bytes = written([&s](QDataStream &stream) { s.saveState(stream); });
  const QByteArray expected = QByteArray::fromHex("0000000b"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000056"
                                                  "00"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00"
                                                  "00000000"
                                                  "00000000"
                                                  "0000000000000000"
                                                  "0000000000000000"
                                                  "01"
                                                  "01"
                                                  "00000000");
  EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(SessionState, SavedRecordReadsBackAndApplies) {
  SessionInfoDesktop &s = session();
  // Four channels; putting channels 0 and 1 into group -1 leaves 2 and 3 in their own, giving {-1,
  // -1, 2, 3}.
  connectDevice(plainDevice(4));
  s.createGroup({0, 1}, -1);
  s.setBassShelf(-1, 6.0);
  // Completed measurements at positions 0 and 2 become the measured list {true, false, true}.
  emit brel::Measurement::instance()->measurementCompletedOk(0);
  emit brel::Measurement::instance()->measurementCompletedOk(2);
  CalculationResult snapshot;
  snapshot.name = QStringLiteral("first");
  s.addCalculationResult(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), snapshot);
  s.setSelectedCorrection(Correction::BC_Upmix, false);
  // Sets a calculated setting through the test access, as the round trip must carry that map too.
  SessionTestAccess::calculatedSettings(s)[2].trebleShelf = 1.0F;
  s.setDelayGainEnabled(false);

  const QByteArray bytes = written([&s](QDataStream &stream) { s.saveState(stream); });
  const State state = read(bytes);
  EXPECT_EQ(state.arrangement, Arrangement::Studio);
  EXPECT_EQ(state.measuredPositions, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(state.precisePositions, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(state.channelToGroup, (std::vector<int>{-1, -1, 2, 3}));
  EXPECT_EQ(state.groups.at(-1).bassShelf, 6.0F);
  EXPECT_EQ(state.snapshots.begin()->second.name, "first");
  EXPECT_EQ(state.selectedCorrection, Correction::BC_Upmix);
  EXPECT_EQ(state.reservedInteger, 0);
  EXPECT_FALSE(state.delayGainEnabled);
  EXPECT_EQ(state.calculatedSettings.at(2).trebleShelf, 1.0F);

  // Into a session that lost everything with its device.
  emit brel::Device::instance()->deviceDisconnected();
  connectDevice(plainDevice(4));
  QSignalSpy bass(&s, &SessionInfoBase::bassShelfChanged);
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  QSignalSpy selected(&s, &SessionInfoBase::selectedCorrectionChanged);
  // Applying is expected to emit each of the three watched signals once, with the mapping signal's
  // first argument true.
  s.applyState(state);
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{-1, -1, 2, 3}));
  EXPECT_EQ(s.getGroupInfo(-1).bassShelf, 6.0F);
  EXPECT_EQ(s.getMeasuredPositions(), state.measuredPositions);
  EXPECT_EQ(s.getSelectedCorrection(), Correction::BC_Upmix);
  EXPECT_EQ(s.getCalculationResults().size(), 1U);
  EXPECT_FALSE(s.isDelayGainEnabled());
  EXPECT_EQ(bass.count(), 1);
  EXPECT_EQ(selected.count(), 1);
  ASSERT_EQ(mapping.count(), 1);
  EXPECT_TRUE(mapping.at(0).at(0).toBool());
  // Groups named by the channel list but not stored come back with defaults.
  EXPECT_EQ(s.numGroups(), 3);
}

// Versions 0 to 11 are each read from the same fixture; SCOPED_TRACE names the failing version.
TEST(SessionState, EveryStoredVersionReadsByItsRules) {
  session();
  for (int version = 0; version <= 11; ++version) {
    SCOPED_TRACE(version);
    Fixture fixture{version};
    // Versions 2 to 4 store BC_Upmix as code 2 and later versions as code 1, so both map to
    // BC_Upmix; version 1 has no code and reads Kestro.
    fixture.correction = version >= 5 ? 1 : 2;
    fixture.veltraTables = [](QDataStream &s) {
      // The test reads these two pairs back under group -1, entry 2, with the support-frequency
      // keys renamed to the speaker high-pass and low-pass keys.
      s << qint32(1) << qint32(-1) << qint32(1) << qint32(2) << qint32(2);
      s << qint32(VeltraParameter::SupportFrequencyLow) << QVariant(45.0);
      s << qint32(VeltraParameter::SupportFrequencyHigh) << QVariant(120.0);
    };
    const State state = read(fixture.bytes());
    EXPECT_EQ(state.arrangement, Arrangement::WideSofa);
    EXPECT_EQ(state.measuredPositions, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(state.precisePositions.size(), version >= 11 ? 3U : 0U);
    EXPECT_EQ(state.channelToGroup, (std::vector<int>{-1, -1, 2}));
    EXPECT_EQ(state.bcCalculated, version >= 1);
    if (version == 0) {
      EXPECT_EQ(state.groups.size(), 1U);
      EXPECT_EQ(state.groups.at(-1).target.lowLimitHz, 25.0F);
      EXPECT_EQ(state.selectedCorrection, Correction::Kestro);
    } else {
      EXPECT_EQ(state.groups.at(-1).target.lowLimitHz, 30.0F);
      EXPECT_EQ(state.groups.count(2), 1U);
      EXPECT_EQ(state.selectedCorrection, version == 1 ? Correction::Kestro : Correction::BC_Upmix);
    }
    EXPECT_EQ(state.peakIndices, (version >= 3 ? std::vector<int>{4, 5} : std::vector<int>{}));
    EXPECT_EQ(state.joinCentre, version >= 4);
    // Records before version 6 lack the field and read it as 1.
    EXPECT_EQ(state.reservedInteger, version >= 6 ? 9 : 1);
    EXPECT_EQ(state.bassShelf, version >= 6 ? 3.5 : 0.0);
    // Before version 7 delay gain reads as enabled; the fixture's later records turn it off.
    EXPECT_EQ(state.delayGainEnabled, version < 7);
    EXPECT_EQ(state.calculatedSettings.size(), version >= 10 ? 1U : 0U);
    if (version == 8) {
      const auto &entry = state.groups.at(-1).veltraSettings.at(2);
      EXPECT_EQ(entry.at(VeltraParameter::SpeakerHpFrequency).toDouble(), 45.0);
      EXPECT_EQ(entry.at(VeltraParameter::SpeakerLpFrequency).toDouble(), 120.0);
    }
  }
}

// Unknown codes, such as 7 in version 2 or 9 in version 9, fall back to Kestro instead of failing.
TEST(SessionState, StoredCorrectionCodesAreTranslatedPerVersion) {
  session();
  struct Case {
    int version;
    quint32 code;
    int expected;
  };
  const std::vector<Case> cases = {{3, 2, Correction::BC_Upmix}, {3, 1, Correction::Kestro},
                                   {4, 3, Correction::BC_Full},  {2, 7, Correction::Kestro},
                                   {5, 3, Correction::BC_Full},  {5, 2, Correction::BC_Full},
                                   {5, 4, Correction::Veltra},   {9, 9, Correction::Kestro}};
  for (const Case &c : cases) {
    Fixture fixture{c.version};
    fixture.correction = c.code;
    const State state = read(fixture.bytes());
    EXPECT_EQ(state.selectedCorrection, c.expected) << c.version << " " << c.code;
    const float low = state.groups.at(-1).target.lowLimitHz;
    // A record whose code selects Veltra is expected to have group -1's low limit set to 1 Hz
    // instead of the stored 30 Hz.
    EXPECT_EQ(low, c.expected == Correction::Veltra ? 1.0F : 30.0F) << c.version;
  }
}

// The record lists three channels while the device has five; channels 3 and 4 are added in groups
// of their own.
TEST(SessionState, ShortChannelListsGrowToTheSessionsChannels) {
  connectDevice(plainDevice(5));
  Fixture fixture{11};
  EXPECT_EQ(read(fixture.bytes()).channelToGroup, (std::vector<int>{-1, -1, 2, 3, 4}));
}

TEST(SessionState, BadRecordsFailBeforeTouchingTheSession) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  s.createGroup({0, 1}, -1);
  const auto groupsBefore = s.getChannelToGroup();

  // Versions above 11 and negative ones are refused with the same code.
  EXPECT_EQ(readError(written([](QDataStream &st) { st << qint32(12); })), 500010);
  EXPECT_EQ(readError(written([](QDataStream &st) { st << qint32(-1); })), 500010);
  // A count far beyond the data.
  EXPECT_EQ(readError(written([](QDataStream &st) { st << qint32(11) << qint32(0x7FFFFFFF); })),
            500007);
  // A group record with a wrong start mark, and one from a newer program.
  Fixture damaged{11};
  QByteArray bytes = damaged.bytes();
  const QByteArray magic = QByteArray::fromHex("12345678");
  QByteArray broken = bytes;
  // Alters the first byte of the first start mark found in the record.
  broken[broken.indexOf(magic)] = 0x13;
  EXPECT_EQ(readError(broken), 500007);
  QByteArray newer = bytes;
  const qsizetype frame = newer.indexOf(magic);
  // Overwrites the four bytes after the start mark, which the reader refuses with the code used
  // for an unknown record version.
  newer.replace(frame + 4, 4, QByteArray::fromHex("00000063"));
  EXPECT_EQ(readError(newer), 500010);
  // Cut short.
  EXPECT_NE(readError(bytes.left(bytes.size() - 3)), 0);
  // After every refused read the session keeps its groups, showing readState builds only the
  // returned state.
  EXPECT_EQ(s.getChannelToGroup(), groupsBefore);
  EXPECT_EQ(s.numGroups(), 1);
}

// The version-8 multi-speaker tables hold plain values only: a container, an
// unknown or an image type fails at once, under a capped address space.
TEST(SessionState, StoredSettingValuesOfOtherTypesAreRefused) {
  // The case reruns itself in a child process so the address-space cap stays out of this process;
  // the parent only checks that the child neither crashed nor failed.
  if (!isChildProcess()) {
    const auto child =
        runSelfAsChild(QStringLiteral("SessionState.StoredSettingValuesOfOtherTypesAreRefused"));
    EXPECT_FALSE(child.crashed) << child.output.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    return;
  }
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  s.createGroup({0, 1}, -1);
  const auto groupsBefore = s.getChannelToGroup();
  // The cap is set after the session is set up, so only the reads below run under it.
  limitAddressSpace();
  for (const auto &crafted : craftedVariants()) {
    Fixture fixture{8};
    fixture.veltraTables = [&crafted](QDataStream &st) {
      // A table holding one pair whose value is the crafted bytes written raw, where a QVariant
      // would stand.
      st << qint32(1) << qint32(-1) << qint32(1) << qint32(2) << qint32(1);
      st << qint32(VeltraParameter::SupportFrequencyLow);
      st.writeRawData(crafted.bytes.constData(), int(crafted.bytes.size()));
    };
    EXPECT_EQ(readError(fixture.bytes()), 500007) << crafted.what;
  }
  EXPECT_EQ(s.getChannelToGroup(), groupsBefore);
  EXPECT_EQ(s.numGroups(), 1);
}

TEST(SessionState, ApplyFromAWorkerRunsOnTheGuiThread) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(2));
  QThread *handledOn = nullptr;
  // Qt drops a functor connection when its context object is destroyed, so the lambda cannot run
  // after handledOn leaves scope.
  QObject listening; // the session outlives this case
  QObject::connect(&s, &SessionInfoBase::bassShelfChanged, &listening,
                   [&handledOn] { handledOn = QThread::currentThread(); });
  State state;
  state.arrangement = Arrangement::Chair;
  state.bassShelf = 2.0;
  bool done = false;
  // done is set on the worker and read only after join, which orders the two accesses.
  std::thread worker([&] {
    s.applyState(state);
    done = true;
  });
  QSignalSpy arrangement(&s, &SessionInfoBase::arrangementChanged);
  // The wait runs the main thread's event loop, where the case expects the worker's apply to take
  // effect and the handler to run.
  ASSERT_TRUE(arrangement.wait(5000));
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_EQ(handledOn, QCoreApplication::instance()->thread());
  EXPECT_EQ(s.getBassShelf(), 2.0);
}

TEST(SessionState, SessionBodyReadsIntoTemporariesFirst) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  s.addCalculationResult(QDateTime::fromSecsSinceEpoch(5, Qt::UTC), CalculationResult());
  // The body holds the session's three channels and one snapshot, for use after the damaged reads
  // below.
  const QByteArray body = written([&s](QDataStream &stream) { s.serialize(stream); });

  // Version 0 reads nothing after the channel list and drops the snapshots.
  QByteArray v0 = written([](QDataStream &st) {
    // A version-0 body: an empty bit list, the arrangement, one measured position and a channel
    // list naming only channel 0.
    bits(st, {});
    st << qint32(Arrangement::Chair);
    bits(st, {true});
    ints(st, {0});
  });
  {
    QDataStream stream(v0);
    stream.setVersion(17);
    s.deserialize(stream, 0);
  }
  EXPECT_TRUE(s.getCalculationResults().empty());
  // The one-entry channel list grows to the session's three channels, each new one in its own
  // group.
  EXPECT_EQ(s.getChannelToGroup(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s.getMeasuredPositions(), (std::vector<bool>{true}));

  // A damaged snapshot map leaves everything as it was.
  QByteArray damaged = body;
  // Zeroing the last byte damages the snapshot map, read after the other body fields.
  damaged[damaged.size() - 1] = 0x00;
  QDataStream stream(damaged);
  stream.setVersion(17);
  EXPECT_THROW(s.deserialize(stream, 1), SerialisationError::Code);
  EXPECT_EQ(s.getArrangement(), Arrangement::Chair);
  EXPECT_EQ(s.getMeasuredPositions(), (std::vector<bool>{true}));
  EXPECT_TRUE(s.getCalculationResults().empty());

  QDataStream good(body);
  good.setVersion(17);
  // The intact body still reads, restoring the snapshot and the Studio arrangement that the
  // damaged read left untouched.
  s.deserialize(good, 1);
  EXPECT_EQ(s.getCalculationResults().size(), 1U);
  EXPECT_EQ(s.getArrangement(), Arrangement::Studio);
}
