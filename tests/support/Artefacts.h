#pragma once

#include <QString>

class QQuickWindow;

namespace tamsel::test {

// The folder pictures of test runs go to: TAMSEL_TEST_ARTEFACTS, else
// "test-artefacts" in the build folder.
QString artefactFolder();

// Saves what the window shows as <artefact folder>/<name>.png, replacing an
// older picture of that name. Returns the file's path, empty on failure.
QString grabToArtefact(QQuickWindow *window, const QString &name);

} // namespace tamsel::test
