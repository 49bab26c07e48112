/*
 * Keeps one process-wide DeviceManager, made lazily by acquire and torn down by an exit step
 * registered with std::atexit. Each handle holds a shared lock on the process call lock for as
 * long as the caller keeps it or the DeviceLock it turns into. initialise registers the configured
 * device types and hands dispatchDeviceListChanges to a PeriodicThread, which forwards the types'
 * change marks to device-list callbacks. The exit step stops running devices and drops the types
 * before stopping that thread.
 */
#include "DeviceManager.h"
#include "DeviceManagerTesting.h"
#include "KaudioLog.h"
#include "Loopback.h"
#include "PeriodicThread.h"
#include "Session.h"

#include "com.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace dminternal {

namespace {

// Process-wide state, never destroyed: the exit step runs before static
// destruction, and threads of the layer may still look at it afterwards.
struct Process {
  std::shared_mutex callLock;
  std::mutex creationLock;
  std::shared_ptr<DeviceManager> manager;
  ManagerConfiguration configuration;
  PlatformTypeFactory platformFactory;
  bool exitStepRegistered = false;
};

Process &process() {
  // The function-local static is initialised once, even under concurrent first calls.
  static Process *instance = new Process;
  return *instance;
}

void exitStep() {
  // The manager is taken out under creationLock but shut down outside it, so an acquire running
  // meanwhile makes a fresh manager instead of waiting for the shutdown.
  std::shared_ptr<DeviceManager> manager;
  {
    std::lock_guard guard(process().creationLock);
    manager = std::move(process().manager);
  }
  if (manager) {
    manager->shutdown();
    manager->stopUpdateThread();
  }
}

// The thread's apartment, released when the thread ends.
struct ComApartment {
  int32_t result;
  ComApartment() : result(platform::com::initialise(platform::com::Apartment::SingleThreaded)) {}
  ~ComApartment() {
    // Uninitialised only after a successful initialise, since COM pairs each successful call with
    // one release.
    if (platform::com::succeeded(result))
      platform::com::uninitialise();
  }
};

} // namespace

DeviceLock ManagerHandle::findDevice(uint64_t key) && {
  // If the key is unknown, findDevice throws before the lock moves, and the lock stays with the
  // handle.
  auto device = manager_->findDevice(key);
  return DeviceLock(std::move(device), std::move(lock_));
}

DeviceManager::DeviceManager(ManagerConfiguration configuration,
                             PlatformTypeFactory platformFactory)
    : configuration_(configuration), platformFactory_(std::move(platformFactory)) {}

DeviceManager::~DeviceManager() {
  stopUpdateThread();
  shutdown();
}

ManagerHandle DeviceManager::acquire() {
  // Constructed on each thread's first acquire and destroyed when that thread ends.
  thread_local ComApartment apartment;
  std::shared_lock lock(process().callLock);
  // The shared call lock is taken first and moves into the handle; creationLock covers only the
  // check and creation and is released on return.
  std::lock_guard guard(process().creationLock);
  if (!process().manager) {
    // An empty test factory falls back to the platform's own.
    auto factory = process().platformFactory ? process().platformFactory : makePlatformDeviceType;
    auto manager = std::make_shared<DeviceManager>(process().configuration, std::move(factory));
    manager->initialise();
    process().manager = std::move(manager);
    if (!process().exitStepRegistered) {
      // Registered at most once per process, even when tests drop and remake the manager.
      std::atexit(exitStep);
      process().exitStepRegistered = true;
    }
  }
  return ManagerHandle(process().manager, std::move(lock));
}

void DeviceManager::registerType(kaudio::DeviceTypeId id, std::unique_ptr<DeviceType> type) {
  std::lock_guard guard(typesLock_);
  // try_emplace keeps the first type under an id; a second one is destroyed when this call
  // returns.
  deviceTypes_.try_emplace(id, std::move(type));
}

void DeviceManager::initialise() {
  // shutdown clears initialised_, so a manager can be initialised again after it.
  if (initialised_)
    return;
  // Types report list changes through this; the weak reference keeps a type that outlives the
  // manager from touching it.
  MarkChanged markChanged = [weak = weak_from_this()] {
    if (const auto manager = weak.lock())
      manager->changeCount_.fetch_add(1);
  };
  const auto preferred = configuration_.preferredType;
  if (configuration_.useLoopback &&
      (configuration_.useDefaultTypes || preferred == kaudio::DeviceTypeId::Loopback))
    registerType(kaudio::DeviceTypeId::Loopback, std::make_unique<LoopbackDeviceType>());
  if (configuration_.useDefaultTypes || preferred == kaudio::DeviceTypeId::WASAPI) {
    // Unset selects PortAudio: the Windows audio interfaces do not exist here.
    const char *usePortAudio = std::getenv("KAUDIO_USE_PORTAUDIO");
    // Unset or "on" in any case selects PortAudio; any other value, such as "off", selects WASAPI.
    const auto id = (usePortAudio == nullptr || equalsIgnoringCase(usePortAudio, "ON"))
                        ? kaudio::DeviceTypeId::PortAudio
                        : kaudio::DeviceTypeId::WASAPI;
    registerType(id, platformFactory_(id, markChanged));
  }
  // The lambda captures this without ownership, which is why the destructor stops the update
  // thread before shutdown.
  auto updateThread =
      std::make_unique<PeriodicThread>([this] { dispatchDeviceListChanges(); }, 1000, 0);
  updateThread_ = std::move(updateThread);
  initialised_ = true;
}

std::vector<kaudio::AudioDevice> DeviceManager::getDevices() {
  std::lock_guard guard(typesLock_);
  std::vector<kaudio::AudioDevice> devices;
  // Devices come out grouped by type, in ascending type number, since deviceTypes_ is a map.
  for (const auto &[id, type] : deviceTypes_) {
    auto snapshot = type->getDevices();
    devices.insert(devices.end(), snapshot.begin(), snapshot.end());
  }
  return devices;
}

std::shared_ptr<Device> DeviceManager::findDevice(uint64_t key) {
  std::lock_guard guard(typesLock_);
  for (const auto &[id, type] : deviceTypes_) {
    if (auto device = type->findDevice(key))
      return device;
  }
  throw std::invalid_argument("device id not found");
}

DeviceType *DeviceManager::deviceType(kaudio::DeviceTypeId id) {
  std::lock_guard guard(typesLock_);
  const auto it = deviceTypes_.find(id);
  return it == deviceTypes_.end() ? nullptr : it->second.get();
}

std::vector<kaudio::DeviceTypeId> DeviceManager::deviceTypeIds() {
  std::lock_guard guard(typesLock_);
  std::vector<kaudio::DeviceTypeId> ids;
  for (const auto &[id, type] : deviceTypes_)
    ids.push_back(id);
  return ids;
}

std::unique_ptr<kaudio::CallbackToken>
DeviceManager::registerDeviceListCallback(std::function<void()> callback) {
  uint64_t id = 0;
  {
    std::lock_guard guard(callbackLock_);
    id = nextId(deviceListCallbacks_);
    deviceListCallbacks_.emplace(id, std::move(callback));
  }
  return std::make_unique<CallbackToken>([weak = weak_from_this(), id] {
    if (const auto manager = weak.lock()) {
      std::lock_guard guard(manager->callbackLock_);
      manager->deviceListCallbacks_.erase(id);
    }
  });
}

void DeviceManager::dispatchDeviceListChanges() {
  // exchange(0) drains all marks at once: three changes between two runs give one round of
  // callbacks.
  if (changeCount_.exchange(0) <= 0)
    return;
  // Callbacks run with callbackLock_ held, so a callback must not register or drop device-list
  // tokens on this manager.
  std::lock_guard guard(callbackLock_);
  for (auto &[id, callback] : deviceListCallbacks_) {
    // One failing callback must not keep the others from hearing of changes.
    try {
      callback();
    } catch (...) {
      logException("device-list callback", std::current_exception());
    }
  }
}

void DeviceManager::shutdown() {
  std::map<kaudio::DeviceTypeId, std::unique_ptr<DeviceType>> types;
  {
    std::lock_guard guard(typesLock_);
    // Swapping the types out first means devices are stopped without typesLock_ held, and callers
    // meanwhile see no devices.
    types.swap(deviceTypes_);
  }
  for (const auto &[id, type] : types) {
    for (const auto &record : type->getDevices()) {
      const auto device = type->findDevice(record.key);
      try {
        // A device that fails to stop is logged, and the remaining devices are still stopped.
        if (device && device->isRunning())
          device->stop();
      } catch (...) {
        logException("stopping an audio device", std::current_exception());
      }
    }
  }
  types.clear();
  initialised_ = false;
}

void DeviceManager::stopUpdateThread() {
  updateThread_.reset();
}

namespace testing {

void setConfiguration(const ManagerConfiguration &configuration) {
  std::lock_guard guard(process().creationLock);
  process().configuration = configuration;
}

void setPlatformTypeFactory(PlatformTypeFactory factory) {
  std::lock_guard guard(process().creationLock);
  process().platformFactory = std::move(factory);
}

void shutdownManager() {
  exitStep();
}

bool managerExists() {
  std::lock_guard guard(process().creationLock);
  return process().manager != nullptr;
}

} // namespace testing

} // namespace dminternal
