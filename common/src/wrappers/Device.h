#pragma once

#include <QObject>

namespace brel {

// The engine's device. Not connected until the connection sequence lands.
class Device : public QObject {
  Q_OBJECT

public:
  static Device *instance();

  int numSpeakers() const;

private:
  friend struct DeviceTestAccess;
  Device() = default;

  int numSpeakers_ = 0;
};

} // namespace brel
