/*
 * Drives the device-selection page through the connection handler singleton. Activation drops the
 * current connection, then either searches the address given on the command line or starts a
 * general search. Devices found by a general search become buttons, while a button press or a
 * directed search connects. On success it loads the project given on the command line, or else
 * moves on to the RecordingDevice page.
 */
#include "SelectDeviceDesktop.h"

#include "framework/AppControlDesktop.h"
#include "wrappers/device/Device.h"

#include <chrono>

namespace {

AppControllerDesktop *desktopController() {
  return qobject_cast<AppControllerDesktop *>(AppControlBase());
}

} // namespace

SelectDeviceDesktop::~SelectDeviceDesktop() {
  // The handler holds this object as a listener, so it is told to forget it before destruction.
  DeviceZazadivionHandlerSingleton::instance()->forgetListener(this);
}

void SelectDeviceDesktop::pageAttached(QObject *page) {
  connectPageSignals(page,
                     {{SIGNAL(deviceButtonPressed(QString)), SLOT(deviceButtonPressed(QString))},
                      {SIGNAL(deviceIpSelected(QString)), SLOT(searchDeviceWithIp(QString))},
                      {SIGNAL(deviceSearchRequested()), SLOT(upnpSearchStart())}});
}

void SelectDeviceDesktop::activated() {
  // Entering the page always ends the current connection.
  brel::Device::instance()->disconnect();
  const AppControllerDesktop *controller = desktopController();
  // The command-line value at 0 is used as an address; without one a general search starts.
  const QString address = controller ? controller->commandLineValue(0) : QString();
  if (address.isEmpty())
    upnpSearchStart();
  else
    searchAddress(address);
}

void SelectDeviceDesktop::searchAddress(const QString &address) {
  setPageProperty("noDevicesFound", false);
  setPageProperty("rescanSpinner", true);
  DeviceZazadivionHandlerSingleton::instance()->searchDevices(this, address,
                                                              std::chrono::milliseconds(0));
  setPageProperty("connecting", true);
}

void SelectDeviceDesktop::upnpSearchStart() {
  searchStarted();
  DeviceZazadivionHandlerSingleton::instance()->searchDevices(this, QString());
}

void SelectDeviceDesktop::deviceButtonPressed(QString uniqueId) {
  setPageProperty("rescanSpinner", false);
  setPageProperty("connecting", true);
  upnp::Device device;
  // Only the unique id is filled in; the handler connects to a known device by it.
  device.uniqueId = uniqueId;
  DeviceZazadivionHandlerSingleton::instance()->zazadivToKnownDevice(this, device);
}

void SelectDeviceDesktop::searchDeviceWithIp(QString ip) {
  searchAddress(ip);
}

void SelectDeviceDesktop::foundADevice(const upnp::Device &device, bool generalSearch) {
  // A result of a search for one address is connected to at once; a general search result only
  // adds a button.
  if (!generalSearch) {
    DeviceZazadivionHandlerSingleton::instance()->zazadivToDevice(this, device, true);
    return;
  }
  callPage("addDeviceButton", device.manufacturer, device.name, device.model, device.uniqueId);
}

void SelectDeviceDesktop::connectionSucceeded() {
  setPageProperty("connecting", false);
  AppControllerDesktop *controller = desktopController();
  if (!controller)
    return;
  // A project given on the command line (value 2) is loaded after connecting instead of showing
  // the RecordingDevice page.
  const QString project = controller->commandLineValue(2);
  if (!project.isEmpty())
    controller->loadProject(project, false, true, 0);
  else
    controller->activatePage(QStringLiteral("RecordingDevice"), false);
}

void SelectDeviceDesktop::connectionFailed() {
  setPageProperty("connecting", false);
}

void SelectDeviceDesktop::searchFailed() {
  setPageProperty("rescanSpinner", false);
}

void SelectDeviceDesktop::searchStarted() {
  setPageProperty("noDevicesFound", false);
  callPage("clearDeviceButtons");
  setPageProperty("rescanSpinner", true);
}

void SelectDeviceDesktop::searchFinished(bool devicesFound) {
  // The "no devices" notice shows only when the search ended empty; the spinner stops either way.
  setPageProperty("noDevicesFound", !devicesFound);
  setPageProperty("rescanSpinner", false);
}
