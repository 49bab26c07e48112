// The measurement's saved SNR estimates in their stream form.
#include "wrappers/measurement/Measurement.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

using SavedData = brel::Measurement::SavedData;

// Serialises through SavedData's QDataStream operator into a fresh byte array.
QByteArray written(const SavedData &data) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << data;
  return bytes;
}

TEST(SavedData, WritesItsListsAsDoublesInTheFrame) {
  SavedData one;
  one.snrEstimates = {{1.0f, 2.0f}};
  EXPECT_EQ(written(one).toHex(' '), QByteArray("12 34 56 78 00 00 00 00 00 00 00 01 00 00 00 02 "
                                                "3f f0 00 00 00 00 00 00 40 00 00 00 00 00 00 00 "
                                                "9a bc de f0"));
  EXPECT_EQ(written(SavedData{}).toHex(' '),
            QByteArray("12 34 56 78 00 00 00 00 00 00 00 00 9a bc de f0"));

  SavedData several;
  several.snrEstimates = {{31.5f, 12.25f, 40}, {}, {-3}};
  const QByteArray bytes = written(several);
  QDataStream in(bytes);
  SavedData back;
  // Prefilled so that a matching result shows that reading replaces the lists instead of appending
  // to them.
  back.snrEstimates = {{99}};
  in >> back;
  EXPECT_EQ(in.status(), QDataStream::Ok);
  EXPECT_EQ(back.snrEstimates, several.snrEstimates);
}

TEST(SavedData, DamagedStreamsEmptyTheListsOrFailInTheFrame) {
  SavedData data;
  data.snrEstimates = {{10, 20}, {30}};
  const QByteArray whole = written(data);

  // Cut inside the body, and a count far beyond what the bytes hold.
  QByteArray huge = whole;
  // Raising byte 8 produces the oversized count described above, while the bytes that follow stay
  // the same.
  huge[8] = char(0x7f);
  for (const QByteArray &bytes : {whole.left(whole.size() - 10), huge}) {
    QDataStream in(bytes);
    SavedData back;
    // Prefilled so the check below shows that a damaged read empties the lists, whether or not the
    // operator throws.
    back.snrEstimates = {{1}};
    try {
      in >> back;
    } catch (...) {
      // the frame may refuse the rest; the lists are what matters here
    }
    EXPECT_TRUE(back.snrEstimates.empty());
    EXPECT_NE(in.status(), QDataStream::Ok);
  }

  const auto codeOf = [](QByteArray bytes) {
    QDataStream in(bytes);
    SavedData back;
    try {
      in >> back;
    } catch (SerialisationError::Code code) {
      return int(code);
    }
    return 0;
  };
  // A zeroed first byte and a 1 in byte 7 are told apart by the two SerialisationError codes they
  // throw.
  QByteArray badStart = whole, newer = whole;
  badStart[0] = 0;
  newer[7] = 1;
  EXPECT_EQ(codeOf(badStart), 500007);
  EXPECT_EQ(codeOf(newer), 500010);
}

} // namespace
