#pragma once

#include "core/libraries/ErrorCodes.h"
#include "wrappers/device/Device.h"
#include "wrappers/lan/DeviceSearchHandler.h"

#include <QHash>
#include <QString>

#include <set>

// The search for processors: accepts devices with stimuli and filtering,
// connects to the selected one and retries a typed address on the fallback
// ports when the network fails.
class DeviceZazadivionHandler : public DeviceSearchHandler {
public:
  DeviceZazadivionHandler();

  // Connects to the device; the outcome arrives through the virtual
  // operations below.
  virtual void deviceSelected(const upnp::Device &device, bool manualAddress);
  // Selects the device of the current search matching the record by unique
  // id, name, or address and port; does nothing and returns false when none
  // matches.
  bool selectKnownDevice(const upnp::Device &device);

protected:
  bool acceptDevice(upnp::Device device) override;

  virtual void deviceZazadivedOk(DeviceZazadivionType::Type type) = 0;
  virtual void deviceZazadivionError(DeviceError::Error code) = 0;
  virtual void deviceZazadivionBrelError(const QString &context, BrelResult::Code code) = 0;

  upnp::Device selectedDevice_;

private:
  friend struct DeviceSearchTestAccess;

  void retryOnFallbackPort(const QString &context, BrelResult::Code code);

  QObject context_;
  bool manualAddress_ = false;
  std::set<int> triedPorts_; // never emptied
};

// Hears the outcome of the searches and connections it asked for.
class ZazadivionListener {
public:
  virtual void foundADevice(const upnp::Device &device, bool fromGeneralSearch) = 0;
  virtual void connectionSucceeded() {}
  virtual void connectionFailed() {}
  virtual void searchFailed() {}
  virtual void searchStarted() {}
  virtual void searchFinished(bool devicesFound) { Q_UNUSED(devicesFound); }

protected:
  ~ZazadivionListener() = default;
};

// The one handler of the process: every search for processors and every
// connection to one goes through it, and it reports to the listener of the
// latest request.
class DeviceZazadivionHandlerSingleton : public DeviceZazadivionHandler {
public:
  static DeviceZazadivionHandlerSingleton *instance();

  void zazadivToDevice(ZazadivionListener *listener, const upnp::Device &device,
                       bool manualAddress);
  void zazadivToKnownDevice(ZazadivionListener *listener, const upnp::Device &device);
  void searchDevices(ZazadivionListener *listener, const QString &address,
                     std::optional<std::chrono::milliseconds> reportDelay = std::nullopt);
  void searchAllDevices(ZazadivionListener *listener,
                        std::optional<std::chrono::milliseconds> reportDelay = std::nullopt);
  // A listener going away calls this; it hears nothing more.
  void forgetListener(const ZazadivionListener *listener);

protected:
  void handleDeviceFound(const upnp::Device &device, bool hasIcons) override;
  void handleSearchError(int code) override;
  void searchTimedOut() override;
  void deviceZazadivedOk(DeviceZazadivionType::Type type) override;
  void deviceZazadivionError(DeviceError::Error code) override;
  void deviceZazadivionBrelError(const QString &context, BrelResult::Code code) override;

private:
  friend struct DeviceSearchTestAccess;
  DeviceZazadivionHandlerSingleton() = default;

  int generalSearchTimeMs_ = 20000;
  int addressSearchTimeMs_ = 5000;
  ZazadivionListener *listener_ = nullptr;
  QString searchAddress_;
  bool devicesFound_ = false;
  // Names of the devices listeners were told about, by unique id: a device
  // the latest search lacks is still named by what the user saw.
  QHash<QString, QString> reportedNames_;
};
