/*
 * Reads a calibration file line by line through readTextFile, keeps each line whose first two
 * fields are finite numbers, and then checks the collected frequencies before returning both
 * columns.
 */
#include "MicCalibrationFile.h"

#include "util/FileUtils.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>

namespace recording {

namespace {

// "nan" and "inf" read as numbers, but no curve can hold them: such a field
// is skipped like any other that is not a number.
bool toFiniteFloat(const QString &text, float &value) {
  bool ok = false;
  value = text.toFloat(&ok);
  return ok && std::isfinite(value);
}

} // namespace

std::pair<std::vector<float>, std::vector<float>> parseMicCalibrationFile(const std::string &path) {
  static const QRegularExpression whitespace(QStringLiteral("\\s+"));
  std::vector<float> frequencies;
  std::vector<float> gains;
  const bool read = readTextFile(QString::fromStdString(path), [&](QTextStream &stream) {
    // Stops at the first read error, keeping the points parsed before it.
    while (!stream.atEnd() && stream.status() == QTextStream::Ok) {
      const QStringList parts = stream.readLine().split(whitespace, Qt::SkipEmptyParts);
      // Fields past the second are ignored, so "1000 0.5 x" still yields a point.
      if (parts.size() < 2)
        continue;
      float frequency = 0.F;
      if (!toFiniteFloat(parts[0], frequency))
        continue;
      float gain = 0.F;
      if (!toFiniteFloat(parts[1], gain))
        continue;
      frequencies.push_back(frequency);
      gains.push_back(gain);
    }
  });
  if (!read)
    throw FileNotFound(path);
  if (frequencies.empty() || frequencies.front() < 0.0F)
    throw FileParseError();
  // Strictly rising: 20 then 20, or 20 then 10, throws, so a curve never holds two gains for one
  // frequency.
  for (size_t i = 1; i < frequencies.size(); ++i) {
    if (frequencies[i] <= frequencies[i - 1])
      throw FileParseError();
  }
  return {std::move(frequencies), std::move(gains)};
}

} // namespace recording
