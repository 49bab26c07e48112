#pragma once

#include <QTimer>

#include <memory>
#include <mutex>

// One running LAN search; ending it means deleting it.
class DeviceSearchSession {
public:
  virtual ~DeviceSearchSession() = default;
};

// LAN device search of the device connection handler.
class DeviceSearchHandler {
public:
  virtual ~DeviceSearchHandler() = default;

  // Ends the current search session, if any, and stops the search timer.
  void stopSearch();

protected:
  std::mutex searchMutex_;
  std::unique_ptr<DeviceSearchSession> searchSession_;
  QTimer searchTimer_;
};
