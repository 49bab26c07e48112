#pragma once

#include <QDataStream>

#include <utility>
#include <vector>

namespace brel {

// A target curve: the correction range (the curtains) and its breakpoints.
struct BreakPoints {
  float lowLimitHz = 10.0f;
  float highLimitHz = 22000.0f;
  std::vector<float> frequencies;
  std::vector<float> gains;

  // (first, last): the breakpoints inside the limits; (0, -1) without any.
  std::pair<int, int> indexRangeInsideLimits() const;

  // Checks a curve read from outside and completes it with end points at
  // 0 Hz and 24000 Hz; caps the high limit at 24000 Hz even when it fails.
  bool validateAndNormalise();
};

// Limits through the stream's float operator, then int32 n and n raw
// little-endian floats of frequencies and of gains.
QDataStream &operator<<(QDataStream &stream, const BreakPoints &points);
// Throws SerialisationError::DataIntegrity for a count the stream cannot hold.
QDataStream &operator>>(QDataStream &stream, BreakPoints &points);
// int32 count, then the records; grows with default records or shrinks first.
QDataStream &operator>>(QDataStream &stream, std::vector<BreakPoints> &list);

// Least number of bytes a BreakPoints record takes in any stream.
constexpr qint64 minBreakPointsBytes = 4 + 4 + 4;

} // namespace brel
