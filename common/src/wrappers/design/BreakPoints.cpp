/*
 * Checks, completes and streams target curves. validateAndNormalise vets a curve and pads its
 * ends. The stream operators write and read the two limits, a count and two raw float blocks,
 * converting the blocks to and from little-endian on big-endian hosts. Reading rejects any curve
 * holding a value that is not finite.
 */
#include "BreakPoints.h"

#include "core/records/Serialisable.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brel {

namespace {

// Raw blocks are little-endian; converting either way is the same swap.
void swapLittleEndian(std::vector<float> &values) {
  // Chosen at compile time: little-endian hosts leave the values untouched, and other hosts swap
  // each float's four bytes through a 32-bit integer.
  if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
    for (float &value : values) {
      quint32 bits;
      std::memcpy(&bits, &value, 4);
      bits = qFromLittleEndian(bits);
      std::memcpy(&value, &bits, 4);
    }
  }
}

void writeRawFloats(QDataStream &stream, const std::vector<float> &values, size_t count) {
  // Exactly count floats are written: a shorter list is padded with 0.0 and a longer one is cut,
  // so count 3 with gains {1, 2} writes {1, 2, 0}.
  std::vector<float> block(count, 0.0f);
  std::copy_n(values.begin(), std::min(count, values.size()), block.begin());
  swapLittleEndian(block);
  serialisation::writeRaw(stream, reinterpret_cast<const char *>(block.data()), qint64(count) * 4);
}

void readRawFloats(QDataStream &stream, std::vector<float> &values) {
  // The caller sizes the vector beforehand, and the bytes are swapped only when the read
  // succeeded.
  if (serialisation::readRaw(stream, reinterpret_cast<char *>(values.data()),
                             qint64(values.size()) * 4))
    swapLittleEndian(values);
}

} // namespace

bool BreakPoints::validateAndNormalise() {
  constexpr float topHz = 24000.0f;
  if (frequencies.empty() || gains.size() != frequencies.size() || frequencies.front() < 0.0f)
    return false;
  // The test is written as "not greater", so equal neighbours and NaN both fail.
  for (size_t i = 1; i < frequencies.size(); ++i)
    if (!(frequencies[i] > frequencies[i - 1]))
      return false;
  if (highLimitHz > topHz)
    highLimitHz = topHz;
  if (lowLimitHz < 0.0f || !(highLimitHz > lowLimitHz))
    return false;
  // Padding repeats the neighbouring gain: {100, 1000} Hz with gains {-3, 2} becomes {0, 100,
  // 1000, 24000} Hz with gains {-3, -3, 2, 2}.
  if (frequencies.front() > 0.0f) {
    frequencies.insert(frequencies.begin(), 0.0f);
    gains.insert(gains.begin(), gains.front());
  }
  if (frequencies.back() < topHz) {
    frequencies.push_back(topHz);
    gains.push_back(gains.back());
  }
  // A curve whose only points are 0 Hz and 24000 Hz is refused here, after padding.
  return std::any_of(frequencies.begin(), frequencies.end(),
                     [](float f) { return f > 0.0f && f < topHz; });
}

QDataStream &operator<<(QDataStream &stream, const BreakPoints &points) {
  const size_t count = points.frequencies.size();
  stream << points.lowLimitHz << points.highLimitHz << qint32(count);
  writeRawFloats(stream, points.frequencies, count);
  // A short gains list is padded so the record stays readable.
  writeRawFloats(stream, points.gains, count);
  return stream;
}

QDataStream &operator>>(QDataStream &stream, BreakPoints &points) {
  stream >> points.lowLimitHz >> points.highLimitHz;
  // The 8 is the bytes each point takes, one float in each list.
  const qint32 count = serialisation::readCount(stream, 8);
  points.frequencies.assign(size_t(count), 0.0f);
  points.gains.assign(size_t(count), 0.0f);
  readRawFloats(stream, points.frequencies);
  readRawFloats(stream, points.gains);
  // No curve holds a point that is not finite: the bytes were damaged.
  const auto finite = [](float value) { return std::isfinite(value); };
  if (!std::all_of(points.frequencies.begin(), points.frequencies.end(), finite) ||
      !std::all_of(points.gains.begin(), points.gains.end(), finite))
    throw SerialisationError::DataIntegrity;
  return stream;
}

QDataStream &operator>>(QDataStream &stream, std::vector<BreakPoints> &list) {
  const qint32 count = serialisation::readCount(stream, minBreakPointsBytes);
  list.resize(size_t(count));
  for (BreakPoints &points : list)
    stream >> points;
  return stream;
}

} // namespace brel
