#pragma once

#include <QTimer>

#include <mutex>

// LAN device search of the device connection handler.
class DeviceSearchHandler {
public:
  virtual ~DeviceSearchHandler() = default;

  // Ends the current search session, if any, and stops the search timer.
  void stopSearch();

protected:
  std::mutex searchMutex_;
  QTimer searchTimer_;
};
