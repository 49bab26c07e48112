#include "TargetCurveIO.h"

#include "util/FileUtils.h"
#include "wrappers/device/Device.h"

#include <QFile>
#include <QTextStream>
#include <QUuid>

#include <cmath>
#include <optional>

namespace targetCurveIO {

namespace {

const QString nameKey = QStringLiteral("NAME");
const QString deviceNameKey = QStringLiteral("DEVICENAME");
const QString pointsKey = QStringLiteral("BREAKPOINTS");
const QString lowLimitKey = QStringLiteral("LOWLIMITHZ");
const QString highLimitKey = QStringLiteral("HIGHLIMITHZ");
const QString extension = QStringLiteral(".targetcurve");

// %g in the C locale: QString::number never follows the user's locale.
QString number(float value) {
  return QString::number(static_cast<double>(value), 'g', 6);
}

// A name goes on one line of its own: a line break in it would start a new
// item and could smuggle in a point list of its own.
QString oneLine(QString text) {
  for (const char16_t breaking : {u'\r', u'\n', u'\u2028', u'\u2029'})
    text.replace(QChar(breaking), QLatin1Char(' '));
  return text;
}

// Only a whole, finite number in C-locale notation; surrounding white space
// does not count as part of a number here.
std::optional<float> parseNumber(const QString &text) {
  if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
    return std::nullopt;
  bool ok = false;
  const float value = text.toFloat(&ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

void readCurve(QTextStream &stream, brel::BreakPoints &target) {
  if (seekLine(stream, pointsKey).isNull())
    return;
  QString ending;
  while (!stream.atEnd()) {
    const QString line = stream.readLine();
    const QStringList parts = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const std::optional<float> frequency = parts.size() == 2 ? parseNumber(parts[0]) : std::nullopt;
    const std::optional<float> gain = frequency ? parseNumber(parts[1]) : std::nullopt;
    if (!gain) {
      ending = line;
      break;
    }
    target.frequencies.push_back(*frequency);
    target.gains.push_back(*gain);
  }
  if (ending != lowLimitKey && seekLine(stream, lowLimitKey).isNull())
    return;
  const std::optional<float> low = parseNumber(stream.readLine());
  if (!low || seekLine(stream, highLimitKey).isNull())
    return;
  const std::optional<float> high = parseNumber(stream.readLine());
  if (!high)
    return;
  target.lowLimitHz = *low;
  target.highLimitHz = *high;
}

} // namespace

bool WriteToFile(const QString &path, const brel::BreakPoints &target, const QString &name) {
  return writeTextFile(path, [&](QTextStream &stream) {
    const auto line = [&stream](const QString &text) { stream << text << '\n'; };
    line(nameKey);
    line(oneLine(name));
    line(deviceNameKey);
    line(oneLine(brel::Device::instance()->name()));
    line(pointsKey);
    for (size_t i = 0; i < target.frequencies.size(); ++i) {
      const float gain = i < target.gains.size() ? target.gains[i] : 0.0f;
      line(number(target.frequencies[i]) + QLatin1Char(' ') + number(gain));
    }
    line(lowLimitKey);
    line(number(target.lowLimitHz));
    line(highLimitKey);
    line(number(target.highLimitHz));
    return true;
  });
}

bool ReadFromFile(const QString &path, brel::BreakPoints &target) {
  return readTextFile(path, [&target](QTextStream &stream) { readCurve(stream, target); });
}

QString TargetFilePath(const QString &fileName) {
  return filePathWithSuffix(targetsDir(), extension, fileName);
}

QString SaveToTargetsDir(const brel::BreakPoints &target, const QString &name,
                         const QString &previousFile) {
  const QDir folder = targetsDir();
  // Only a plain name inside the targets folder can be replaced.
  QString previous = previousFile;
  if (previous.contains(QLatin1Char('/')) || previous == QLatin1String(".") ||
      previous == QLatin1String(".."))
    previous.clear();
  const QFileInfo previousInfo =
      previous.isEmpty() ? QFileInfo() : QFileInfo(folder.filePath(previous));
  const QString chosen =
      sanitisedUniqueFile(folder, name + QStringLiteral("__") + brel::Device::instance()->name(),
                          extension, previousInfo)
          .fileName();
  const QString chosenPath = folder.filePath(chosen);

  QString written = chosenPath;
  if (fileExists(chosenPath))
    written = folder.filePath(QUuid::createUuid().toString(QUuid::WithBraces) + extension);
  else if (previous == chosen)
    previous.clear();

  if (!WriteToFile(written, target, name))
    return QString();
  if (!previous.isEmpty()) {
    removeFile(folder.filePath(previous));
    // The new version lives only in the temporary file until it has its name.
    if (written != chosenPath && !QFile::rename(written, chosenPath))
      return QString();
  }
  return chosen;
}

} // namespace targetCurveIO
