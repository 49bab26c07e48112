#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace brel {

// The engine's export of a finished filter design into a device slot.
class FilterExport : public QObject {
  Q_OBJECT
public:
  static FilterExport *instance();

  // True while an export session exists that the engine reports as started.
  bool isInitialised() const;
  // Cancels the running export; with flush waits until it has ended.
  void cancel(bool flush);
  // Destroys the export session; nothing when none exists.
  void destroy();

private:
  friend struct FilterExportTestAccess;
  FilterExport() = default;

  // What the export session reports; nothing while none exists.
  struct State {
    bool session = false;
    int engineState = 0;
    // Told of each tear-down step ("cancel(true)", "destroy") as it happens.
    std::function<void(const std::string &step)> observer;
  };
  State state_;
};

} // namespace brel
