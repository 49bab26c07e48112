#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QObject>

#include <atomic>

namespace brel {

// An engine blob: either engine memory in place or the holder's own copy.
class SerialisedObject : public QObject {
  Q_OBJECT

public:
  explicit SerialisedObject(const char *data = nullptr, qint64 size = 0, QObject *parent = nullptr);

  // Copies bytes that still belong to the engine into the holder, once.
  const char *ownedData();

  const char *data = nullptr;
  qint64 size = 0;
  // Cleared from whichever thread reports a new measured position.
  std::atomic<bool> valid{true};
  QByteArray bytes;
};

// int32 byte count, then the bytes. The reader throws
// SerialisationError::DataIntegrity when the stream cannot hold the count.
QDataStream &operator<<(QDataStream &stream, const SerialisedObject &object);
QDataStream &operator>>(QDataStream &stream, SerialisedObject &object);

// The engine's measurement blob; no longer valid once the measurement has
// changed. Always held through std::shared_ptr.
class SerialisedMeasurement : public SerialisedObject {
  Q_OBJECT

public:
  SerialisedMeasurement(const char *data, qint64 size);

  // Lets the engine convert a stored blob for the connected device; a
  // converted blob is copied into the holder at once. Returns the engine's
  // code; on failure the holder is unchanged.
  int updateData();
};

// The engine's design blob; no longer valid once another position has been
// measured.
class SerialisedFilterDesign : public SerialisedObject {
  Q_OBJECT

public:
  SerialisedFilterDesign(const char *data, qint64 size);
};

} // namespace brel
