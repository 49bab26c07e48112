#pragma once

#include <QObject>

namespace tq {

// The cloud wrapper: the process's cloud session and what lives as long as it.
class System : public QObject {
  Q_OBJECT
public:
  static System *instance();

  // Closes the engine, the recording-endpoint library and the cloud session;
  // removes the stored session file only when asked.
  void terminate(bool removeSessionFile);

private:
  System() = default;
};

} // namespace tq
