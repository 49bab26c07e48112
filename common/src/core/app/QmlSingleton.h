#pragma once

#include <QJSEngine>

// A process-wide object handed to QML as a singleton: the program owns it, so
// no engine deletes it when the engine goes away.
inline QObject *programOwnedQmlSingleton(QObject *object) {
  QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
  return object;
}
