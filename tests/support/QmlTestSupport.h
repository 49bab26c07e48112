#pragma once

// The shared setup of every Qt Quick Test program (see README.md): a
// temporary home, the offscreen platform with the software scene graph, the
// program's QML registrations, the test module "TamselTest" and the
// "TestSupport" singleton, and a failure for every QML warning a test does
// not expect.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace tamsel::test {

// The program's QML registrations and the "TestSupport" singleton, once per
// process.
void registerProgramQml();
// The shared test modules and what the program entry sets on the engine.
void prepareQmlEngine(QQmlEngine &engine);
// A script array of numbers as a plot line takes its data.
QList<double> toDoubles(const QVariantList &values);

class QmlTestSetup : public QObject {
  Q_OBJECT
public:
  QmlTestSetup();

public slots:
  void applicationAvailable();
  void qmlEngineAvailable(QQmlEngine *engine);
};

// What QML tests reach as the singleton TestSupport (module TestSupport 1.0).
class QmlTestHelpers : public QObject {
  Q_OBJECT
public:
  // Saves a picture of the window (or of the window an item is shown in) as
  // <artefact folder>/<name>.png; returns the path, empty on failure.
  Q_INVOKABLE QString grabToArtefact(QObject *windowOrItem, const QString &name);
  Q_INVOKABLE QString artefactFolder() const;
  // The pixels of a saved picture near a colour (tolerance per channel,
  // 0 ... 255): {count, x, y, width, height}, the rectangle around them.
  Q_INVOKABLE QVariantMap pixelsNear(const QString &picturePath, const QColor &colour,
                                     int tolerance) const;
  // The program registers its fonts after the first frame; tests do it here.
  Q_INVOKABLE void registerShippedFonts();
  // Whether the scene graph draws with OpenGL and an OpenGL context can be
  // made, as a 3-D scene needs.
  Q_INVOKABLE bool openGLAvailable() const;
  // What a text item or attached tooltip shows (see ShownText.h), and the
  // places under the item that do not show these names as typed.
  Q_INVOKABLE QString shownText(QObject *textItem) const;
  Q_INVOKABLE QStringList namesNotShownAsTyped(QQuickItem *root, const QStringList &names) const;

  // The program's remote log events from now on, at the cloud library's
  // border; each recorded one as {name, values}.
  Q_INVOKABLE void startRecordingLogEvents();
  Q_INVOKABLE QVariantList recordedLogEvents() const;
  Q_INVOKABLE void stopRecordingLogEvents();
};

} // namespace tamsel::test
