/*
 * Searches the network for devices through a UPnPHandler made for each request, held in a shared
 * session that replaces any earlier one. Replies pass an address filter and acceptDevice, and each
 * uniqueId is kept once per session. An open search with a report delay first collects devices and
 * hands them all to handleDeviceFound when the report timer fires; after that, and for typed
 * addresses, each device is handed over as found. The search timer ends the search by dropping the
 * handler.
 */
#include "DeviceSearchHandler.h"

#include "core/app/IconImageProvider.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"

#include <QStringList>

#include <algorithm>

namespace {
// 20000 ms: each request's search ends 20 s later.
constexpr int searchTime = 20000;
} // namespace

// deleteLater defers deletion to the event loop, so a handler is not destroyed while its own
// deviceFound delivery still holds this session.
DeviceSearchHandler::UpnpSession::~UpnpSession() {
  if (handler != nullptr)
    handler->deleteLater();
}

DeviceSearchHandler::DeviceSearchHandler() {
  // Never early: nothing may be reported before the collecting phase ends.
  searchTimer_.setTimerType(Qt::PreciseTimer);
  reportTimer_.setTimerType(Qt::PreciseTimer);
  searchTimer_.setSingleShot(true);
  searchTimer_.setInterval(searchTime);
  reportTimer_.setSingleShot(true);
  reportTimer_.setInterval(defaultReportDelayMs_);
  QObject::connect(&searchTimer_, &QTimer::timeout, &context_, [this] { searchTimerTimedOut(); });
  QObject::connect(&reportTimer_, &QTimer::timeout, &context_, [this] { reportTimedOut(); });
}

DeviceSearchHandler::~DeviceSearchHandler() {
  std::lock_guard lock(searchMutex_);
  dropHandlerLocked();
}

// Leaves nullptr behind. That marks the session as ended for deviceFound and reportTimedOut, and
// keeps the session destructor from deleting the handler again. searchMutex_ must be held.
void DeviceSearchHandler::dropHandlerLocked() {
  if (currentSession_ && currentSession_->handler != nullptr) {
    delete currentSession_->handler;
    currentSession_->handler = nullptr;
  }
}

void DeviceSearchHandler::deviceSearchRequested(
    const QString &address, std::optional<std::chrono::milliseconds> reportDelay) {
  try {
    UPnPHandler *handler = nullptr;
    QString requestedIp;
    {
      std::lock_guard lock(searchMutex_);
      auto session = std::make_shared<UpnpSession>();
      session->handler = new UPnPHandler;
      handler = session->handler;
      currentSession_ = std::move(session);

      // "host:8080" gives address host and port 8080. "host" has one part, so the port is 0 and
      // any port matches. An empty address accepts every device.
      const QStringList parts = address.split(QLatin1Char(':'));
      requestedIp = parts.first();
      bool number = false;
      int requestedPort = parts.last().toInt(&number, 10);
      if (parts.size() < 2 || !number)
        requestedPort = 0;
      // The handler is the connection's context, so its replies stop once it is deleted.
      QObject::connect(handler, &UPnPHandler::deviceFound, handler,
                       [this, handler, requestedIp, requestedPort](
                           const upnp::Device &reply, const QList<upnp::IconData> &icons) {
                         filterReply(handler, requestedIp, requestedPort, reply, icons);
                       });
    }
    searchTimer_.start();
    handler->doSearch(QString());
    reportTimer_.setInterval(reportDelay ? static_cast<int>(reportDelay->count())
                                         : defaultReportDelayMs_);
    // Collecting happens only for an open search with a positive delay.
    if (reportTimer_.interval() > 0 && requestedIp.isEmpty()) {
      collecting_ = true;
      reportTimer_.start();
    }
  } catch (DeviceError::Error error) {
    {
      // A failed start leaves the session without a handler, so nothing from it is reported.
      std::lock_guard lock(searchMutex_);
      dropHandlerLocked();
    }
    handleSearchError(error);
  }
}

void DeviceSearchHandler::filterReply(UPnPHandler *source, const QString &requestedIp,
                                      int requestedPort, const upnp::Device &reply,
                                      const QList<upnp::IconData> &icons) {
  // A typed address is one device: its address must match, and its port too
  // when one was typed. The port alone would take any device on that port.
  const bool wanted =
      requestedIp.isEmpty() ||
      (reply.ipAddress == requestedIp && (requestedPort == 0 || reply.port == requestedPort));
  if (!wanted) {
    LOG_DEBUG("Device " << reply.ipAddress.toStdString() << reply.name.toStdString()
                        << " discarded");
    return;
  }
  LOG_DEBUG("Target device " << reply.ipAddress.toStdString() << reply.name.toStdString()
                             << " replied");
  // The session is copied under the lock so it stays alive through deviceFound, even if a newer
  // request replaces it.
  std::shared_ptr<UpnpSession> session;
  {
    std::lock_guard lock(searchMutex_);
    if (!currentSession_ || currentSession_->handler != source)
      return; // a newer request replaced this one, or the search ended
    session = currentSession_;
  }
  deviceFound(session.get(), reply, icons);
}

void DeviceSearchHandler::deviceFound(UpnpSession *session, upnp::Device device,
                                      QList<upnp::IconData> icons) {
  if (!acceptDevice(device))
    return;
  {
    std::lock_guard lock(searchMutex_);
    // Duplicates are matched by uniqueId within this session only.
    if (std::any_of(session->devices.begin(), session->devices.end(),
                    [&](const upnp::Device &known) { return known.uniqueId == device.uniqueId; }))
      return;
  }
  if (device.name.isEmpty())
    device.name = device.model;
  const bool hasIcons = IconImageProvider::instance()->setDeviceIcons(device.uniqueId, icons,
                                                                      device.manufacturer) > 0;
  std::lock_guard lock(searchMutex_);
  // The lock was released in between, so a newer request or the end of the search may have come
  // meanwhile.
  if (currentSession_.get() != session || session->handler == nullptr)
    return;
  // devices and hasIcons grow together, so their indices match, which reportTimedOut relies on.
  session->devices.push_back(device);
  session->hasIcons.push_back(hasIcons);
  if (!collecting_)
    handleDeviceFound(device, hasIcons);
}

bool DeviceSearchHandler::acceptDevice(upnp::Device device) {
  Q_UNUSED(device);
  return true;
}

void DeviceSearchHandler::handleDeviceFound(const upnp::Device &device, bool hasIcons) {
  Q_UNUSED(device);
  Q_UNUSED(hasIcons);
}

void DeviceSearchHandler::searchTimedOut() {}

void DeviceSearchHandler::reportTimedOut() {
  std::lock_guard lock(searchMutex_);
  // Cleared first, so later devices go straight to handleDeviceFound. If the search has already
  // ended, the collected devices are never reported.
  collecting_ = false;
  if (!currentSession_ || currentSession_->handler == nullptr)
    return;
  for (size_t i = 0; i < currentSession_->devices.size(); ++i)
    handleDeviceFound(currentSession_->devices[i], currentSession_->hasIcons[i]);
}

void DeviceSearchHandler::searchTimerTimedOut() {
  {
    std::lock_guard lock(searchMutex_);
    dropHandlerLocked();
    searchTimer_.stop();
  }
  searchTimedOut();
}

void DeviceSearchHandler::stopSearch() {
  // Unlike the timeout, this calls no hook. A report timer still running then finds no handler and
  // reports nothing.
  std::lock_guard lock(searchMutex_);
  dropHandlerLocked();
  searchTimer_.stop();
}

DeviceSearchHandler::UpnpSession *DeviceSearchHandler::currentSession() const {
  return currentSession_.get();
}
