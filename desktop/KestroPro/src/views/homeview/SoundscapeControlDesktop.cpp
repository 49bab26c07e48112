#include "SoundscapeControlDesktop.h"

#include "core/app/QmlSingleton.h"

SoundscapeControlDesktop *SoundscapeControlDesktop::instance() {
  static SoundscapeControlDesktop control;
  return &control;
}

QObject *SoundscapeControlDesktop::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}
