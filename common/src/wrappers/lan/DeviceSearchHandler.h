#pragma once

#include "wrappers/lan/UPnPHandler.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// LAN searches for one kind of device: each request opens a fresh search
// session, filters the replies, keeps the accepted devices and reports them
// at once or together after a short collecting phase.
class DeviceSearchHandler {
public:
  // One request's search and the devices it accepted.
  struct UpnpSession {
    UpnpSession() = default;
    UpnpSession(const UpnpSession &) = delete;
    UpnpSession &operator=(const UpnpSession &) = delete;
    ~UpnpSession(); // the handler, if still set, goes through deferred deletion

    UPnPHandler *handler = nullptr; // null once the search was stopped or timed out
    std::vector<upnp::Device> devices;
    std::vector<bool> hasIcons;
  };

  DeviceSearchHandler();
  virtual ~DeviceSearchHandler();
  DeviceSearchHandler(const DeviceSearchHandler &) = delete;
  DeviceSearchHandler &operator=(const DeviceSearchHandler &) = delete;

  // Starts a request in place of the current one. The address is empty, an
  // IP address, or an IP address and a port joined by ":". Never throws: a
  // failed start reaches handleSearchError.
  void deviceSearchRequested(const QString &address,
                             std::optional<std::chrono::milliseconds> reportDelay = std::nullopt);
  // Ends the current search; its devices stay readable.
  void stopSearch();
  // Null before the first request.
  UpnpSession *currentSession() const;

protected:
  virtual void deviceFound(UpnpSession *session, upnp::Device device, QList<upnp::IconData> icons);
  virtual bool acceptDevice(upnp::Device device);
  // Called with the search mutex held: must not start or stop a search.
  virtual void handleDeviceFound(const upnp::Device &device, bool hasIcons);
  // A request failed to start with this DeviceError::Error code.
  virtual void handleSearchError(int code) = 0;
  virtual void searchTimedOut();

  QTimer searchTimer_; // 20000 ms, single shot; ends a request

private:
  friend struct DeviceSearchTestAccess;

  void filterReply(UPnPHandler *source, const QString &requestedIp, int requestedPort,
                   const upnp::Device &reply, const QList<upnp::IconData> &icons);
  void reportTimedOut();
  void searchTimerTimedOut();
  // The current session's handler is deleted at once; call with the mutex held.
  void dropHandlerLocked();

  std::mutex searchMutex_; // not recursive
  std::shared_ptr<UpnpSession> currentSession_;
  QObject context_;
  QTimer reportTimer_; // 2000 ms, single shot; ends the collecting phase
  bool collecting_ = false;
  int defaultReportDelayMs_ = 2000; // when a request gives none
};
