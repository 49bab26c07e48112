#pragma once

#include "AppControlBase.h"

class QQmlApplicationEngine;

// The desktop program's application controller.
class AppControllerDesktop : public AppControllerBase {
  Q_OBJECT
public:
  explicit AppControllerDesktop(QQmlApplicationEngine *engine);

  // Shows the text in the main window's error line; callable from any thread.
  void displayErrorString(const QString &text);
};

void registerQmlTypes();
void registerQmlSingletons();
// Creates the controller (which loads the main QML file) and initialises it.
void createAppController(QQmlApplicationEngine *engine);
// Shows the main window with its stored geometry and visibility.
void showMainWindow();
// Stops the program's services in order; used by main and after a crash.
void shutdownApplication();
