/*
 * Tests the framed record format, in which each record is a start marker, a stored version, its
 * body and an end marker, and checks that readers refuse damaged, newer or oversized input by
 * throwing a SerialisationError::Code. Probe is a minimal Serialisable whose body depends on the
 * version it is handed. readError runs any reader over a byte array and returns the thrown code,
 * or Code(0) when nothing was thrown. The count test reruns itself in a child process with a
 * limited address space. The last tests fix the stream forms of SerialisedObject and BreakPoints.
 */
#include "CraftedVariants.h"
#include "FixtureBytes.h"
#include "TestSupport.h"
#include "core/records/CalculationResult.h"
#include "core/records/PlotDataCache.h"
#include "core/records/Serialisable.h"
#include "wrappers/design/BreakPoints.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Version 3 writes two ints; older bodies held fewer.
class Probe : public Serialisable {
public:
  int version() const override { return 3; }
  void serialize(QDataStream &stream) const override { stream << a << b; }
  // storedVersion is the version read from the frame, not version(). Reading b only from version 2
  // lets a version-1 body of one int read cleanly and leaves b at 0, as the older-body test
  // expects.
  void deserialize(QDataStream &stream, int storedVersion) override {
    seenVersion = storedVersion;
    stream >> a;
    if (storedVersion >= 2)
      stream >> b;
  }
  qint32 a = 0;
  qint32 b = 0;
  int seenVersion = -1;
};

// The stream is pinned to the Qt_5_6 format, as the readers under test expect. Only a thrown Code
// is caught, so any other exception still fails the test. Code(0) means the reader finished
// without throwing.
SerialisationError::Code readError(const QByteArray &bytes,
                                   const std::function<void(QDataStream &)> &reader) {
  QDataStream stream(bytes);
  stream.setVersion(QDataStream::Qt_5_6);
  try {
    reader(stream);
  } catch (SerialisationError::Code code) {
    return code;
  }
  return SerialisationError::Code(0);
}

SerialisationError::Code probeError(const QByteArray &bytes) {
  return readError(bytes, [](QDataStream &s) {
    Probe probe;
    probe.read(s);
  });
}

} // namespace

TEST(Framing, WritesMarkersVersionAndBody) {
  Probe probe;
  probe.a = 7;
  probe.b = -2;
  // The Probe bytes are the start marker, version 3, then a and b as 32-bit ints, then the end
  // marker. The two checks below pin the markers' exact bytes.
  const QByteArray bytes = framedBytes(probe);
  EXPECT_EQ(bytes, FixtureBytes().open(3).i32(7).i32(-2).close().bytes);
  EXPECT_EQ(bytes.left(4).toHex(), "12345678");
  EXPECT_EQ(bytes.right(4).toHex(), "9abcdef0");

  bool atEnd = false;
  // atEnd reports whether the whole array was consumed, so trailing bytes would show here.
  const Probe back = readFramed<Probe>(bytes, &atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(back.a, 7);
  EXPECT_EQ(back.b, -2);
  EXPECT_EQ(back.seenVersion, 3);
}

TEST(Framing, OlderBodiesReachTheReaderWithTheirVersion) {
  const Probe back = readFramed<Probe>(FixtureBytes().open(1).i32(5).close().bytes);
  EXPECT_EQ(back.seenVersion, 1);
  EXPECT_EQ(back.a, 5);
  EXPECT_EQ(back.b, 0);
}

TEST(Framing, DamagedOrNewerFramesAreRefused) {
  struct Case {
    const char *what;
    QByteArray bytes;
    SerialisationError::Code expected;
  };
  // A version above Probe::version() gives FormatVersion, and so does 0xFFFFFFFF, which reads as
  // -1. Every other case gives DataIntegrity. For example, in "body one int short" a reads 1 and b
  // swallows the end marker, so no end marker is left to match.
  const Case cases[] = {
      {"version one newer", FixtureBytes().open(4).i32(1).i32(2).close().bytes,
       SerialisationError::FormatVersion},
      {"negative version", FixtureBytes().u32(0x12345678).u32(0xFFFFFFFF).close().bytes,
       SerialisationError::FormatVersion},
      {"empty stream", QByteArray(), SerialisationError::DataIntegrity},
      {"wrong magic", FixtureBytes().u32(0x12345679).i32(3).i32(1).i32(2).close().bytes,
       SerialisationError::DataIntegrity},
      {"body one int short", FixtureBytes().open(3).i32(1).close().bytes,
       SerialisationError::DataIntegrity},
      {"wrong trailer", FixtureBytes().open(3).i32(1).i32(2).u32(0x9ABCDEF1).bytes,
       SerialisationError::DataIntegrity},
      {"truncated", FixtureBytes().open(3).i32(1).bytes, SerialisationError::DataIntegrity},
  };
  for (const Case &c : cases)
    EXPECT_EQ(probeError(c.bytes), c.expected) << c.what;
}

// Counts come from files: a crafted count must fail before anything is
// allocated for it, whichever reader meets it.
TEST(Framing, CountsBeyondTheDataAreRefused) {
  // This is the parent path. It reruns only this test in a child and passes only if the child
  // neither crashed nor exited non-zero. The child takes the branch below instead.
  if (!tamsel::test::isChildProcess()) {
    const auto child =
        tamsel::test::runSelfAsChild(QStringLiteral("Framing.CountsBeyondTheDataAreRefused"));
    EXPECT_FALSE(child.crashed) << child.output.toStdString();
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
    return;
  }
  // With the address space capped, a reader that trusted a count such as 0x7FFFFFFF and allocated
  // for it would fail in the child rather than in the parent.
  tamsel::test::limitAddressSpace();
  using Reader = std::function<void(QDataStream &)>;
  struct Case {
    const char *what;
    QByteArray bytes;
    Reader reader;
  };
  const auto plotData = [](QDataStream &s) { PlotData().read(s); };
  const auto calculation = [](QDataStream &s) { CalculationResult().read(s); };
  const auto group = [](QDataStream &s) { GroupInfo().read(s); };
  // A version-2 group up to its settings count.
  const auto groupHead = [] {
    return FixtureBytes().open(2).boolean(false).target(10, 20, {}, {}).i32(0).i32(1).f64(0).f64(0);
  };
  // Each case ends at or just after the count it crafts, so too few bytes follow to back it. A
  // reader must compare the count with what is left instead of sizing a container from it.
  const Case cases[] = {
      {"curve x count", FixtureBytes().open(1).u32(0x7FFFFFFF).f64(1).bytes, plotData},
      {"curve y count", FixtureBytes().open(1).u32(0).u32(0x10000000).bytes, plotData},
      {"cache entries", FixtureBytes().open(0).i32(0x7FFFFFFF).bytes,
       [](QDataStream &s) { PlotDataCache().read(s); }},
      {"negative cache entries", FixtureBytes().open(0).i32(-1).close().bytes,
       [](QDataStream &s) { PlotDataCache().read(s); }},
      {"group channels", FixtureBytes().open(11).str("a").boolean(false).i32(0x7FFFFFFF).bytes,
       calculation},
      {"channels of a group",
       FixtureBytes().open(11).str("a").boolean(false).i32(1).i32(0).i32(-5).bytes, calculation},
      {"curve list", FixtureBytes().open(11).str("").boolean(false).i32(0).i32(0x7FFFFFFF).bytes,
       calculation},
      {"legacy curve list",
       FixtureBytes().open(2).str("").boolean(false).i32(0).u32(0xFFFFFFFF).bytes, calculation},
      {"legacy curve points",
       FixtureBytes().open(2).str("").boolean(false).i32(0).u32(1).i32(0x7FFFFFFF).bytes,
       calculation},
      {"legacy targets", FixtureBytes().open(1).str("").boolean(false).i32(0).i32(0x7FFFFFFF).bytes,
       calculation},
      {"target points", FixtureBytes().open(0).boolean(false).f64(10).f64(20).i32(0x7FFFFFFF).bytes,
       group},
      {"settings count", groupHead().i32(0x7FFFFFFF).bytes, group},
      {"setting of a list type",
       groupHead()
           .i32(1)
           .i32(3)
           .i32(1)
           .i32(0)
           .u32(QMetaType::QVariantList)
           .u8(0)
           .u32(0x7FFFFFFF)
           .bytes,
       group},
      {"design blob", FixtureBytes().i32(-16).append(QByteArray(64, 'x')).bytes,
       [](QDataStream &s) {
         brel::SerialisedObject blob;
         s >> blob;
       }},
      {"break point list", FixtureBytes().i32(0x7FFFFFFF).bytes,
       [](QDataStream &s) {
         std::vector<brel::BreakPoints> list;
         s >> list;
       }},
      {"timed curve lists", FixtureBytes().i32(0x7FFFFFFF).bytes,
       [](QDataStream &s) {
         std::map<QDateTime, std::vector<PlotCurve>> lists;
         readTimedPlotCurveLists(s, lists);
       }},
      {"legacy records", FixtureBytes().i32(0x7FFFFFFF).bytes,
       [](QDataStream &s) {
         std::map<QDateTime, LegacyCalculationRecord> records;
         readDateTimeKeyMap(s, records);
       }},
  };
  // Every reader must report DataIntegrity. The loop after this one feeds each crafted variant as
  // the value of a single setting in group 3.
  for (const Case &c : cases)
    EXPECT_EQ(readError(c.bytes, c.reader), SerialisationError::DataIntegrity) << c.what;
  // A stored setting of any type but the plain ones fails before Qt reads it.
  for (const auto &crafted : tamsel::test::craftedVariants())
    EXPECT_EQ(readError(groupHead().i32(1).i32(3).i32(1).i32(0).append(crafted.bytes).bytes, group),
              SerialisationError::DataIntegrity)
        << crafted.what;
}

// The stream form is a 32-bit count followed by the raw bytes, with no terminator.
TEST(SerialisedObject, StreamFormAndOwnership) {
  static const char engineBytes[] = "abc";
  brel::SerialisedObject blob(engineBytes, 3);
  QByteArray out;
  {
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << blob;
  }
  EXPECT_EQ(out.toHex(), "00000003616263");

  // The first ownedData() call copies the borrowed engine bytes into the blob's own storage and
  // repoints data at the copy. Later calls return that same pointer.
  const char *owned = blob.ownedData();
  EXPECT_NE(owned, engineBytes);
  EXPECT_EQ(QByteArray(owned, 3), "abc");
  EXPECT_EQ(blob.ownedData(), owned);
  EXPECT_EQ(blob.data, owned);

  // A count of 0 reads nothing more and keeps the pointer.
  QDataStream in(FixtureBytes().i32(0).i32(42).bytes);
  in >> blob;
  // A count of 0 sets size to 0 but leaves data pointing at the earlier copy. Reading 42 next
  // proves no further bytes were consumed.
  EXPECT_EQ(blob.size, 0);
  EXPECT_EQ(blob.data, owned);
  qint32 next = 0;
  in >> next;
  EXPECT_EQ(next, 42);

  brel::SerialisedObject read;
  QDataStream again(out);
  again >> read;
  // A blob read from a stream points data into its own bytes array.
  EXPECT_EQ(read.size, 3);
  EXPECT_EQ(QByteArray(read.data, 3), "abc");
  EXPECT_EQ(read.data, read.bytes.constData());
}

TEST(BreakPoints, StreamFormWithRawLittleEndianPoints) {
  brel::BreakPoints points;
  points.lowLimitHz = 20.0f;
  points.highLimitHz = 20000.0f;
  points.frequencies = {100.0f, 1000.0f};
  points.gains = {-3.0f, 1.5f};
  QByteArray out;
  {
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << points;
  }
  EXPECT_EQ(out, FixtureBytes().target(20, 20000, {100, 1000}, {-3, 1.5f}).bytes);

  brel::BreakPoints empty;
  QByteArray emptyOut;
  {
    QDataStream stream(&emptyOut, QIODevice::WriteOnly);
    stream << empty;
  }
  // An empty BreakPoints writes its default limits of 10 and 22000 as doubles, then a point count
  // of 0, even though the fields are floats.
  EXPECT_EQ(emptyOut, FixtureBytes().f64(10).f64(22000).i32(0).bytes);

  brel::BreakPoints back;
  QDataStream in(out);
  in >> back;
  EXPECT_EQ(back.lowLimitHz, 20.0f);
  EXPECT_EQ(back.highLimitHz, 20000.0f);
  EXPECT_EQ(back.frequencies, points.frequencies);
  EXPECT_EQ(back.gains, points.gains);
}

// A point that is no number or infinite means damaged bytes: refused.
TEST(BreakPoints, PointsThatAreNotFiniteAreRefusedAsDamage) {
  // NaN or an infinity in either the frequencies or the gains must throw DataIntegrity. Reaching
  // ADD_FAILURE means the reader accepted the curve.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float value : {nan, inf, -inf}) {
    SCOPED_TRACE(value);
    for (const QByteArray &bytes :
         {FixtureBytes().target(20, 20000, {100, value}, {1, 2}).bytes,
          FixtureBytes().target(20, 20000, {100, 200}, {value, 2}).bytes}) {
      brel::BreakPoints points;
      QDataStream in(bytes);
      try {
        in >> points;
        ADD_FAILURE() << "read as a curve";
      } catch (SerialisationError::Code code) {
        EXPECT_EQ(code, SerialisationError::DataIntegrity);
      }
    }
  }
}

TEST(BreakPoints, ListReaderResizesBeforeReading) {
  const QByteArray two = FixtureBytes().i32(2).target(1, 2, {5}, {6}).target(3, 4, {}, {}).bytes;
  // Whether the list starts with 0 or 5 elements, it ends with exactly the 2 stored. The reader
  // resizes to the stored count instead of appending or keeping extras.
  for (size_t start : {size_t(0), size_t(5)}) {
    std::vector<brel::BreakPoints> list(start);
    QDataStream in(two);
    in >> list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].lowLimitHz, 1.0f);
    EXPECT_EQ(list[0].gains, std::vector<float>{6.0f});
    EXPECT_EQ(list[1].highLimitHz, 4.0f);
    EXPECT_TRUE(list[1].frequencies.empty());
  }
}
