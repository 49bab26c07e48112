#pragma once

// The default device type: the system's active audio endpoints, and the
// pairs of a capture and a render endpoint on one audio interface, kept
// current from the system's endpoint notifications.

#include "Device.h"
#include "Wasapi.h"

#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>

namespace dminternal {

// Runs posted functions one at a time, in order, on its own thread.
class TaskWorker {
public:
  TaskWorker();
  // Functions posted before run first; a join from the worker itself fails.
  ~TaskWorker() noexcept(false);

  TaskWorker(const TaskWorker &) = delete;
  TaskWorker &operator=(const TaskWorker &) = delete;

  // False once the worker stopped taking work.
  bool post(std::function<void()> task);
  // Returns once everything posted before has run.
  void flush();
  bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
  void run();

  bool stop_ = false;
  bool closed_ = false;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::thread thread_;
};

// What a scan learns about one active endpoint.
struct EndpointRecord {
  std::wstring endpointId;
  bool isCapture = false;
  bool isDefault = false;
  std::string description;
  std::string interfaceName;
  int32_t channelCount = 0;
};

// Devices of the scanned endpoints: captures, renders, then capture and
// render pairs of one interface.
std::vector<WasapiDeviceInfo> buildDeviceList(const std::vector<EndpointRecord> &records);

std::string toUtf8(const std::wstring &text);
std::string trimmed(const std::string &text);

class WasapiDeviceType : public DeviceType {
public:
  // With an empty markChanged the type lists nothing. Throws
  // "wasapi: failed getting enumerator".
  WasapiDeviceType(MarkChanged markChanged, bool exclusive);
  ~WasapiDeviceType() override;

  std::vector<kaudio::AudioDevice> getDevices() override;
  std::shared_ptr<Device> findDevice(uint64_t key) override;

  std::optional<std::vector<WasapiDeviceInfo>> scanDevices(const std::wstring &identifier);
  bool updateDevices(std::vector<WasapiDeviceInfo> list);

private:
  class Listener;
  void rescan(const std::wstring &identifier, const MarkChanged &markChanged);

  std::mutex listLock_;
  std::map<std::wstring, std::shared_ptr<WasapiDevice>> devices_;
  std::shared_ptr<TaskWorker> worker_;
  std::unique_ptr<Listener> listener_;
  const bool exclusive_;
};

// Reads KAUDIO_WASAPI_NON_EXCLUSIVE and makes the type.
std::unique_ptr<DeviceType> createWasapiDeviceType(MarkChanged markChanged);

} // namespace dminternal
