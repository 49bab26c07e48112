#pragma once

#include "core/app/AppControlBase.h"

#include <QTimer>

class QQmlApplicationEngine;

// The desktop program's application controller.
class AppControllerDesktop : public AppControllerBase {
  Q_OBJECT
public:
  explicit AppControllerDesktop(QQmlApplicationEngine *engine);
  ~AppControllerDesktop() override;

  // Shows the text in the main window's error line; callable from any thread.
  void displayErrorString(const QString &text);

  // Stores the main window's geometry shortly after its last change.
  void scheduleWindowGeometrySave();

private:
  void saveWindowGeometry();

  QTimer geometrySaveTimer_;
};

void registerQmlTypes();
void registerQmlSingletons();
// Creates the controller (which loads the main QML file) and initialises it.
void createAppController(QQmlApplicationEngine *engine);
// Shows the main window with its stored geometry and visibility.
void showMainWindow();
// Stops the program's services in order; used by main and after a crash.
void shutdownApplication();
