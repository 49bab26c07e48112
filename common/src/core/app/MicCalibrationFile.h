#pragma once

// Microphone calibration files: plain text, one "frequency gain" pair per
// line (Hz, dB); other lines (headers, sensitivity lines) are skipped.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace recording {

// The file cannot be opened or read; what() is the path as given.
class FileNotFound : public std::runtime_error {
public:
  explicit FileNotFound(const std::string &path) : std::runtime_error(path) {}
};

// No point, a negative first frequency, or frequencies that do not rise.
class FileParseError : public std::runtime_error {
public:
  FileParseError() : std::runtime_error("parse error") {}
};

// Frequencies and gains, equally long, in file order.
std::pair<std::vector<float>, std::vector<float>> parseMicCalibrationFile(const std::string &path);

} // namespace recording
