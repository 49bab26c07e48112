#pragma once

#include <QObject>

// The job the soundscape control runs, and how far it got.

class SoundscapeControlTask : public QObject {
  Q_OBJECT
public:
  enum Type { None = 0, Measure = 1, Design = 2, Export = 3 };
  Q_ENUM(Type)
};

class SoundscapeControlStatus : public QObject {
  Q_OBJECT
public:
  enum Type { Idle = 0, Running = 1, Stopping = 2, Succeeded = 3 };
  Q_ENUM(Type)
};
