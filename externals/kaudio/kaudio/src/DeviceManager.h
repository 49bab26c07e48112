#pragma once

// The process-wide owner of the active device types.

#include "Device.h"

#include <map>
#include <memory>
#include <shared_mutex>

namespace dminternal {

class DeviceManager;
class PeriodicThread;

// Fixed when the manager is made; the library itself never changes it.
struct ManagerConfiguration {
  bool useDefaultTypes = true;
  bool useLoopback = false;
  kaudio::DeviceTypeId preferredType = kaudio::DeviceTypeId::Unknown;
};

// Makes the platform's device type for the given number (WASAPI or PortAudio).
using PlatformTypeFactory =
    std::function<std::unique_ptr<DeviceType>(kaudio::DeviceTypeId, MarkChanged)>;

// A device held for one call, with the process-wide reader lock.
class DeviceLock {
public:
  DeviceLock(std::shared_ptr<Device> device, std::shared_lock<std::shared_mutex> lock)
      : device_(std::move(device)), lock_(std::move(lock)) {}

  Device *operator->() const { return device_.get(); }
  Device &operator*() const { return *device_; }
  const std::shared_ptr<Device> &device() const { return device_; }

private:
  std::shared_ptr<Device> device_;
  std::shared_lock<std::shared_mutex> lock_;
};

// The manager with the process-wide reader lock held for one call.
class ManagerHandle {
public:
  ManagerHandle(std::shared_ptr<DeviceManager> manager, std::shared_lock<std::shared_mutex> lock)
      : manager_(std::move(manager)), lock_(std::move(lock)) {}

  DeviceManager *operator->() const { return manager_.get(); }
  // Throws "device id not found"; the lock moves into the result.
  DeviceLock findDevice(uint64_t key) &&;

private:
  // Destroyed in reverse order: the lock is released before the ownership.
  std::shared_ptr<DeviceManager> manager_;
  std::shared_lock<std::shared_mutex> lock_;
};

class DeviceManager : public std::enable_shared_from_this<DeviceManager> {
public:
  explicit DeviceManager(ManagerConfiguration configuration, PlatformTypeFactory platformFactory);
  ~DeviceManager();

  DeviceManager(const DeviceManager &) = delete;
  DeviceManager &operator=(const DeviceManager &) = delete;

  static ManagerHandle acquire();

  void initialise();
  std::vector<kaudio::AudioDevice> getDevices();
  // Throws std::invalid_argument "device id not found".
  std::shared_ptr<Device> findDevice(uint64_t key);
  std::unique_ptr<kaudio::CallbackToken> registerDeviceListCallback(std::function<void()> callback);
  void shutdown();
  void stopUpdateThread();

  DeviceType *deviceType(kaudio::DeviceTypeId id);
  std::vector<kaudio::DeviceTypeId> deviceTypeIds();

private:
  void registerType(kaudio::DeviceTypeId id, std::unique_ptr<DeviceType> type);
  void dispatchDeviceListChanges();

  bool initialised_ = false;
  const ManagerConfiguration configuration_;
  const PlatformTypeFactory platformFactory_;
  std::mutex typesLock_;
  std::map<kaudio::DeviceTypeId, std::unique_ptr<DeviceType>> deviceTypes_;
  std::map<uint64_t, std::function<void()>> deviceListCallbacks_;
  std::mutex callbackLock_;
  std::unique_ptr<PeriodicThread> updateThread_;
  std::atomic<int32_t> changeCount_{0};
};

// The platform's own device type for a number (5 or 6).
std::unique_ptr<DeviceType> makePlatformDeviceType(kaudio::DeviceTypeId id,
                                                   MarkChanged markChanged);

} // namespace dminternal
