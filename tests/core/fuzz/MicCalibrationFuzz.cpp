// Fuzz entry for the microphone calibration file parser: any bytes as a file
// either parse into a rising curve of finite numbers or are refused with one
// of the parser's two exceptions.
#include "core/app/MicCalibrationFile.h"

#include <QTemporaryFile>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QTemporaryFile *const file = [] {
    auto *made = new QTemporaryFile;
    if (!made->open())
      std::abort();
    return made;
  }();
  file->resize(0);
  file->seek(0);
  file->write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
  file->flush();
  try {
    const auto [frequencies, gains] =
        recording::parseMicCalibrationFile(file->fileName().toStdString());
    if (frequencies.empty() || frequencies.size() != gains.size() || frequencies.front() < 0.F)
      std::abort();
    for (size_t i = 0; i < frequencies.size(); ++i) {
      if (!std::isfinite(frequencies[i]) || !std::isfinite(gains[i]))
        std::abort();
      if (i > 0 && !(frequencies[i] > frequencies[i - 1]))
        std::abort();
    }
  } catch (const recording::FileParseError &) {
  } catch (const recording::FileNotFound &) {
  }
  return 0;
}
