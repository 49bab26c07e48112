/*
 * Finds processors on the network, connects to a chosen one and turns the outcome into
 * notifications and listener callbacks. DeviceZazadivionHandler accepts only devices with service
 * flags 2 and 4 and asks the app controller to connect. It receives success and errors through
 * brel::Device signals, and a network error on a manually typed address is first retried on port
 * 5000, then on 50000. DeviceZazadivionHandlerSingleton holds a single listener, the one passed by
 * the latest request, plus the address of the current search, and implements the search and
 * connection callbacks. A typed-address search that finds nothing connects to that address
 * directly when its timer runs out.
 */
#include "DeviceZazadivionHandler.h"

#include "core/app/AppControlBase.h"
#include "core/app/IconImageProvider.h"
#include "core/app/MessageId.h"
#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// defaultPort is the first retry port and also the port of a typed address given without one.
// fallbackPort is only ever tried second.
constexpr int defaultPort = 5000;
constexpr int fallbackPort = 50000;

// Only errors carrying connectContext lead to a port retry. knownDeviceContext marks the error
// raised when a known device is missing from the search.
const QString connectContext = QStringLiteral("zazadiv_endpoint");
const QString knownDeviceContext = QStringLiteral("zazadiv_known_device");

// Without an app controller the notification is dropped.
void notify(MessageId::Id id, const QVariantMap &parameters, AppControllerBase::Modality modality,
            int code) {
  if (hasAppControlBase())
    AppControlBase()->dispatchNotification(id, parameters, modality, code, {});
}

} // namespace

// ---- DeviceZazadivionHandler -------------------------------------------------------------

DeviceZazadivionHandler::DeviceZazadivionHandler() {
  brel::Device *device = brel::Device::instance();
  // context_ is the receiver of each connection, so Qt disconnects them when context_ is destroyed
  // along with the handler, and the slots run on context_'s thread.
  QObject::connect(device, &brel::Device::deviceZazadivedOk, &context_,
                   [this](DeviceZazadivionType::Type type) { deviceZazadivedOk(type); });
  QObject::connect(device, &brel::Device::deviceZazadivionBrelError, &context_,
                   [this](const QString &context, BrelResult::Code code) {
                     retryOnFallbackPort(context, code);
                   });
  QObject::connect(device, &brel::Device::deviceZazadivionError, &context_,
                   [this](DeviceError::Error code) { deviceZazadivionError(code); });
}

bool DeviceZazadivionHandler::acceptDevice(upnp::Device device) {
  // Both services are needed; one test of 2 | 4 would take either.
  return device.hasServiceFlag(2) && device.hasServiceFlag(4);
}

void DeviceZazadivionHandler::deviceSelected(const upnp::Device &device, bool manualAddress) {
  // manualAddress_ and selectedDevice_ are kept so that retryOnFallbackPort can reconnect on
  // another port.
  manualAddress_ = manualAddress;
  selectedDevice_ = device;
  LOG_INFO(
      QStringLiteral("Selected device %1 %2").arg(device.manufacturer, device.model).toStdString());
  LOG_INFO(QStringLiteral("Selected device ip address %1").arg(device.ipAddress).toStdString());
  IconImageProvider::instance()->aliasDevice(device.uniqueId, device.name);
  // A device without a name is shown by its IP address.
  SessionInfo().setDeviceName(device.name.isEmpty() ? device.ipAddress : device.name);
  if (hasAppControlBase())
    AppControlBase()->zazadivDevice(device.ipAddress, device.port, device.connectionKind);
}

void DeviceZazadivionHandler::retryOnFallbackPort(const QString &context, BrelResult::Code code) {
  // Example: a typed address on port 8080 fails with NetworkError. Port 8080 is recorded and the
  // device is retried on 5000, then on 50000. When that also fails, all three ports are in
  // triedPorts_, the port stays 50000 and the error is reported. A typed 5000 goes straight to
  // 50000.
  if (manualAddress_ && context == connectContext && code == BrelResult::NetworkError) {
    triedPorts_.insert(selectedDevice_.port);
    if (triedPorts_.count(defaultPort) == 0)
      selectedDevice_.port = defaultPort;
    else if (triedPorts_.count(fallbackPort) == 0)
      selectedDevice_.port = fallbackPort;
    // When both ports were already tried, the port is left unchanged and is itself in triedPorts_,
    // so control falls through to the error.
    if (triedPorts_.count(selectedDevice_.port) == 0) {
      deviceSelected(selectedDevice_, manualAddress_);
      return;
    }
  }
  deviceZazadivionBrelError(context, code);
}

bool DeviceZazadivionHandler::selectKnownDevice(const upnp::Device &device) {
  const UpnpSession *session = currentSession();
  if (session == nullptr)
    return false;
  const std::vector<upnp::Device> &devices = session->devices;
  // Matching goes by unique id first, then by name, then by address and port, the last only when
  // the record has an address. The first device found by the first rule that matches wins.
  auto found = std::find_if(devices.begin(), devices.end(),
                            [&](const upnp::Device &d) { return d.uniqueId == device.uniqueId; });
  if (found == devices.end())
    found = std::find_if(devices.begin(), devices.end(),
                         [&](const upnp::Device &d) { return d.name == device.name; });
  if (found == devices.end() && !device.ipAddress.isEmpty())
    found = std::find_if(devices.begin(), devices.end(), [&](const upnp::Device &d) {
      return d.ipAddress == device.ipAddress && d.port == device.port;
    });
  if (found == devices.end())
    return false;
  // The device is passed as not manual, so a network error here is not retried on other ports.
  deviceSelected(upnp::Device(*found), false);
  return true;
}

// ---- DeviceZazadivionHandlerSingleton ----------------------------------------------------

DeviceZazadivionHandlerSingleton *DeviceZazadivionHandlerSingleton::instance() {
  // The handler is built on the first call, and initialization of a function-local static is
  // thread-safe since C++11.
  static DeviceZazadivionHandlerSingleton handler;
  return &handler;
}

void DeviceZazadivionHandlerSingleton::forgetListener(const ZazadivionListener *listener) {
  // A different current listener is left in place, so an old listener going away does not silence
  // a newer request.
  if (listener_ == listener)
    listener_ = nullptr;
}

void DeviceZazadivionHandlerSingleton::zazadivToDevice(ZazadivionListener *listener,
                                                       const upnp::Device &device,
                                                       bool manualAddress) {
  listener_ = listener;
  // Posted: a listener may call this from inside foundADevice, which runs
  // with the search mutex held.
  runOnMainThread([this] { stopSearch(); });
  brel::Device *connected = brel::Device::instance();
  const brel::Device::ZazadivionData current = connected->connectionData();
  // When already connected to this same device at the same address and port, its data are
  // refreshed instead of reconnecting. If the refresh throws a BrelResult::Code or a
  // DeviceError::Error, the exception is dropped and a full connect follows.
  if (connected->isZazadived() && device == selectedDevice_ &&
      current.address == device.ipAddress && current.port == device.port) {
    try {
      connected->refreshDeviceData(true);
      return;
    } catch (BrelResult::Code) {
    } catch (DeviceError::Error) {
    }
  }
  deviceSelected(device, manualAddress);
}

void DeviceZazadivionHandlerSingleton::zazadivToKnownDevice(ZazadivionListener *listener,
                                                            const upnp::Device &device) {
  listener_ = listener;
  if (selectKnownDevice(device))
    return;
  // The latest search has not reported this device (again), so there is
  // nothing to connect to: say so rather than leave the caller waiting.
  QString name = reportedNames_.value(device.uniqueId, device.name);
  // The name is chosen in this order: what an earlier search reported for the unique id, then the
  // record's name, then its address, then its unique id.
  if (name.isEmpty())
    name = device.ipAddress.isEmpty() ? device.uniqueId : device.ipAddress;
  LOG_WARNING(QStringLiteral("Device %1 is not among the devices found").arg(name).toStdString());
  notify(MessageId::Zazadivion_error,
         {{paramKey::errorCode, qint64(BrelResult::NetworkError)},
          {paramKey::context, knownDeviceContext},
          {paramKey::deviceName, name}},
         AppControllerBase::Notification, BrelResult::NetworkError);
  // No connection was started here, so the listener is told of the failure directly.
  if (listener_ != nullptr)
    listener_->connectionFailed();
}

void DeviceZazadivionHandlerSingleton::searchDevices(
    ZazadivionListener *listener, const QString &address,
    std::optional<std::chrono::milliseconds> reportDelay) {
  listener_ = listener;
  devicesFound_ = false;
  // With an address such as host:8080, the device name becomes the part before the colon.
  if (!address.isEmpty())
    SessionInfo().setDeviceName(address.section(QLatin1Char(':'), 0, 0));
  searchAddress_ = address;
  // A typed address is searched for 5 seconds, a general search for 20.
  searchTimer_.setInterval(address.isEmpty() ? generalSearchTimeMs_ : addressSearchTimeMs_);
  deviceSearchRequested(address, reportDelay);
}

void DeviceZazadivionHandlerSingleton::searchAllDevices(
    ZazadivionListener *listener, std::optional<std::chrono::milliseconds> reportDelay) {
  searchDevices(listener, QString(), reportDelay);
}

void DeviceZazadivionHandlerSingleton::handleDeviceFound(const upnp::Device &device,
                                                         bool hasIcons) {
  Q_UNUSED(hasIcons);
  devicesFound_ = true;
  // Names stay stored for zazadivToKnownDevice even after the listener changes.
  reportedNames_.insert(device.uniqueId, device.name);
  if (listener_ != nullptr)
    listener_->foundADevice(device, searchAddress_.isEmpty());
}

void DeviceZazadivionHandlerSingleton::searchTimedOut() {
  if (!devicesFound_ && !searchAddress_.isEmpty()) {
    // Nothing answered at the typed address: connect to it directly.
    const QStringList parts = searchAddress_.split(QLatin1Char(':'));
    upnp::Device typed;
    typed.ipAddress = parts.first();
    // host:8080 yields port 8080 and a bare host yields 5000. Text after the colon that is not a
    // number gives port 0.
    typed.port = parts.size() == 1 ? defaultPort : parts.at(1).toInt();
    typed.connectionKind = 2;
    // The device is marked manual, so a network error on this port starts the port retries.
    deviceSelected(typed, true);
    return;
  }
  if (listener_ != nullptr)
    listener_->searchFinished(devicesFound_);
}

void DeviceZazadivionHandlerSingleton::deviceZazadivedOk(DeviceZazadivionType::Type type) {
  Q_UNUSED(type);
  // The work is posted to the main thread, and the device is checked again there because it may
  // have disconnected before the posted call runs.
  runOnMainThread([this] {
    brel::Device *device = brel::Device::instance();
    if (!device->isZazadived())
      return;
    SessionInfo().setDeviceName(device->name());
    notify(MessageId::Zazadived, {}, AppControllerBase::Notification, -1);
    if (hasAppControlBase())
      AppControlBase()->updateRecordingDeviceZazadived();
    if (listener_ != nullptr)
      listener_->connectionSucceeded();
  });
}

void DeviceZazadivionHandlerSingleton::deviceZazadivionError(DeviceError::Error code) {
  // Only these two codes get a dialogue, but every code still tells the listener that the
  // connection failed.
  if (code == DeviceError::DataSanityCheckFailed)
    notify(MessageId::Device_data_sanity_check, {}, AppControllerBase::Dialogue, code);
  else if (code == DeviceError::MasterGainUnsupported)
    notify(MessageId::Master_gain_unsupported, {}, AppControllerBase::Dialogue, code);
  if (listener_ != nullptr)
    listener_->connectionFailed();
}

void DeviceZazadivionHandlerSingleton::deviceZazadivionBrelError(const QString &context,
                                                                 BrelResult::Code code) {
  // These four codes become a connection-error notification naming the device. Any other code goes
  // to the generic error report.
  switch (code) {
  case BrelResult::Timeout:
  case BrelResult::NetworkError:
  case BrelResult::EndpointAuthError:
  case BrelResult::EndpointNotImplemented:
    notify(MessageId::Zazadivion_error,
           {{paramKey::errorCode, qint64(code)},
            {paramKey::context, context},
            {paramKey::deviceName, SessionInfo().getDeviceName()}},
           AppControllerBase::Notification, code);
    break;
  default:
    if (hasAppControlBase()) {
      const char *operation = "zazadiv to device";
      AppControlBase()->reportGenericError(
          code, QString::fromLatin1(operation),
          QCoreApplication::translate("DeviceZazadivionHandler", operation), {});
    }
    break;
  }
  if (listener_ != nullptr)
    listener_->connectionFailed();
  // A failure that follows a typed-address search starts a general search. Because searchDevices
  // with an empty address clears searchAddress_, this happens at most once per typed search.
  if (!searchAddress_.isEmpty()) {
    if (listener_ != nullptr)
      listener_->searchStarted();
    searchDevices(listener_, QString());
  }
}

void DeviceZazadivionHandlerSingleton::handleSearchError(int code) {
  stopSearch();
  // The notification depends on whether hasNetworkZazadivion holds: with it the search error is
  // shown, without it a missing network is reported.
  if (hasAppControlBase() && AppControlBase()->hasNetworkZazadivion())
    notify(MessageId::Upnp_error, errorCodeParameters(code), AppControllerBase::Notification, code);
  else
    notify(MessageId::Network_missing, {}, AppControllerBase::Notification, code);
  if (listener_ != nullptr)
    listener_->searchFailed();
}
