#include "MicCalibrationFile.h"

#include "util/FileUtils.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace recording {

std::pair<std::vector<float>, std::vector<float>> parseMicCalibrationFile(const std::string &path) {
  static const QRegularExpression whitespace(QStringLiteral("\\s+"));
  std::vector<float> frequencies;
  std::vector<float> gains;
  const bool read = readTextFile(QString::fromStdString(path), [&](QTextStream &stream) {
    while (!stream.atEnd() && stream.status() == QTextStream::Ok) {
      const QStringList parts = stream.readLine().split(whitespace, Qt::SkipEmptyParts);
      if (parts.size() < 2)
        continue;
      bool frequencyOk = false;
      const float frequency = parts[0].toFloat(&frequencyOk);
      if (!frequencyOk)
        continue;
      bool gainOk = false;
      const float gain = parts[1].toFloat(&gainOk);
      if (!gainOk)
        continue;
      frequencies.push_back(frequency);
      gains.push_back(gain);
    }
  });
  if (!read)
    throw FileNotFound(path);
  if (frequencies.empty() || frequencies.front() < 0.0F)
    throw FileParseError();
  for (size_t i = 1; i < frequencies.size(); ++i) {
    if (frequencies[i] <= frequencies[i - 1])
      throw FileParseError();
  }
  return {std::move(frequencies), std::move(gains)};
}

} // namespace recording
