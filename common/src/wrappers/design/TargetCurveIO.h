#pragma once

// Target curves as ".targetcurve" text files: one item per line, LF endings,
// numbers in the C locale with six significant digits.

#include "BreakPoints.h"

#include <QString>

namespace targetCurveIO {

// Writes the curve under the given name through a save file that replaces the
// old file only when complete; false when nothing was replaced.
bool WriteToFile(const QString &path, const brel::BreakPoints &target, const QString &name);
// Appends the file's points to the record's lists and sets both limits when
// the file gives both; anything else in the record stays. False only when the
// file cannot be opened or read.
bool ReadFromFile(const QString &path, brel::BreakPoints &target);
// The path of a file in the targets folder, with the extension added when missing.
QString TargetFilePath(const QString &fileName);
// Stores the curve in the targets folder under a name made from the curve's
// and the connected device's names, replacing previousFile (a file name in
// that folder, or empty). Returns the file name used, or "" on failure.
QString SaveToTargetsDir(const brel::BreakPoints &target, const QString &name,
                         const QString &previousFile);

} // namespace targetCurveIO
