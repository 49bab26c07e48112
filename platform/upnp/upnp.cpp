// LAN search sessions over a simulated LAN: nothing is sent to the network. The LAN holds the
// simulated processor's record and whatever tests add; each search reports every matching
// device from the session's own thread after the device's delay.
#include "upnp_test.h"

#include "ForcedResults.h"
#include "SimDevice.h"

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Messages below this level are dropped; upnp_set_log_level accepts any non-negative value, so a
// level above every message level silences the log.
std::atomic<int> logLevel{5};
std::atomic<upnp_log_callback> logCallback{nullptr};
standin::ForcedResults forcedResults;

// __FILE__ here names this file, while the line and function come from the UPNP_LOG call site; the
// time passed is wall-clock milliseconds since the epoch.
void emit(int level, int line, const char *function, const char *message) {
  const upnp_log_callback callback = logCallback.load();
  if (callback == nullptr || level < logLevel.load())
    return;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  callback(level, __FILE__, line, function, static_cast<uint64_t>(now.count()), message);
}
// The temporary string lets both literals and std::string messages be passed, and its c_str
// pointer stays valid until the whole emit call, callback included, has returned.
#define UPNP_LOG(level, message) emit(level, __LINE__, __func__, std::string(message).c_str())

// Levels on the host program's scale.
constexpr int kInfo = 3;
constexpr int kError = 5;

// Our own device icon: a loudspeaker cone, 32 x 32 pixels.
constexpr uint8_t kIconPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfc, 0x18, 0xed,
    0xa3, 0x00, 0x00, 0x00, 0x9d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x10, 0xc9, 0xab, 0xa0,
    0x29, 0x62, 0x18, 0x19, 0x16, 0xc8, 0xd9, 0xb8, 0x61, 0x45, 0x54, 0xb0, 0x00, 0x97, 0xd1, 0xc4,
    0x5b, 0xc3, 0x40, 0xa4, 0xd1, 0x27, 0x2e, 0x5d, 0x47, 0x43, 0x44, 0x5a, 0xc3, 0x80, 0xdf, 0x74,
    0x4c, 0x73, 0xf1, 0xd8, 0x44, 0xac, 0x05, 0x24, 0x99, 0x4e, 0xd0, 0x0e, 0x06, 0xca, 0x4d, 0xc7,
    0x6f, 0x07, 0x76, 0x0b, 0x48, 0x35, 0x1d, 0xd9, 0x0e, 0x7c, 0x16, 0xe0, 0x37, 0x1d, 0x7f, 0x9c,
    0xe3, 0xb2, 0x83, 0x28, 0x0b, 0x70, 0x25, 0x50, 0xd2, 0x2c, 0xc0, 0xa5, 0x0d, 0x2e, 0xfe, 0x01,
    0x09, 0x10, 0x54, 0x8c, 0xd3, 0x02, 0x5c, 0x8e, 0xfa, 0x80, 0x01, 0x88, 0xf4, 0x04, 0x01, 0x0b,
    0x70, 0x99, 0x8e, 0xc7, 0x8e, 0x51, 0x0b, 0xa8, 0x6c, 0x01, 0xf5, 0x23, 0x99, 0x86, 0xc9, 0x94,
    0xe6, 0x19, 0x8d, 0x1e, 0x45, 0x05, 0xcd, 0x0b, 0x3b, 0x7a, 0x14, 0xd7, 0x34, 0xaf, 0x70, 0xe8,
    0x51, 0x65, 0xd2, 0xa3, 0xd2, 0xa7, 0x47, 0xb3, 0x85, 0x4e, 0x0d, 0xaf, 0xd1, 0xc6, 0x6f, 0x5e,
    0x05, 0x00, 0x84, 0x9b, 0x8a, 0x44, 0x9c, 0x45, 0xd1, 0x49, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
    0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Owns its bytes, so records handed to callbacks can point into a device's icons.
struct Icon {
  std::string mimeType;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> data;
};

// One device on the simulated LAN; immutable once made, so pending replies can share it.
struct LanDevice {
  std::string manufacturer;
  std::string friendlyName;
  std::string modelName;
  std::string ipAddress;
  std::string uniqueId;
  uint16_t port = 0;
  uint16_t restPort = 0;
  int32_t connectionKind = 0;
  int32_t serviceFlags = 0;
  std::vector<Icon> icons;
  // Each search queues `copies` replies of this device, each due delayMs after the search.
  int delayMs = 100;
  int copies = 1;

  // The library's record, pointing into this device; `icons` receives the entries.
  upnp_device record(std::vector<upnp_icon> &entries) const {
    // The returned record points into both this device and `entries`, so both must outlive its use
    // and `entries` must not change meanwhile.
    entries.clear();
    for (const Icon &icon : icons)
      entries.push_back({icon.mimeType.c_str(), icon.width, icon.height, icon.data.data(),
                         static_cast<int32_t>(icon.data.size())});
    // A device without icons gets a null icon pointer and a count of 0.
    return {manufacturer.c_str(),
            friendlyName.c_str(),
            modelName.c_str(),
            ipAddress.c_str(),
            uniqueId.c_str(),
            port,
            restPort,
            connectionKind,
            serviceFlags,
            entries.empty() ? nullptr : entries.data(),
            static_cast<uint32_t>(entries.size())};
  }
};

using DevicePtr = std::shared_ptr<const LanDevice>;

// The LAN as the description gives it; throws std::runtime_error when it cannot be read.
std::vector<DevicePtr> describedLan() {
  // Only the first configured address is used; with no address or an empty unique id the LAN is
  // empty, and the described device keeps a 100 ms delay, one copy and connection kind 0.
  const auto description = brelsim::configuredDescription();
  const brelsim::LanRecord &lan = description->lan;
  if (description->addresses.empty() || lan.uniqueId.empty())
    return {};
  auto device = std::make_shared<LanDevice>();
  device->manufacturer = lan.manufacturer;
  device->friendlyName = lan.name;
  device->modelName = lan.model;
  device->uniqueId = lan.uniqueId;
  device->ipAddress = description->addresses.front().address;
  device->port = static_cast<uint16_t>(description->addresses.front().port);
  device->restPort = static_cast<uint16_t>(lan.restPort);
  device->serviceFlags = lan.serviceFlags;
  device->icons.push_back({"image/png", 32, 32, {std::begin(kIconPng), std::end(kIconPng)}});
  return {device};
}

// Each session owns one thread that delivers queued replies to its callback in order of due time.
class Session : public std::enable_shared_from_this<Session> {
public:
  Session(upnp_device_callback callback, void *user) : callback_(callback), user_(user) {}

  void start() {
    // The thread holds a shared pointer, so the session lives until run returns even after the
    // library has dropped it.
    thread_ = std::thread([self = shared_from_this()] { self->run(); });
  }

  // All replies of one search share one base time; a device with copies 3 and delay 100 adds three
  // entries due 100 ms later, and the multimap keeps equal keys in insertion order, so they arrive
  // one after another.
  void search(const std::vector<DevicePtr> &devices) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    for (const DevicePtr &device : devices)
      for (int i = 0; i < device->copies; ++i)
        pending_.emplace(now + std::chrono::milliseconds(device->delayMs), device);
    // Wakes run so it re-reads the earliest due time, which may now be sooner than the one it
    // waits for.
    wake_.notify_all();
  }

  // Drops pending replies and ends the thread; waits for a running callback unless called
  // from it.
  void close() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
      pending_.clear();
      wake_.notify_all();
    }
    // A callback that destroys its own session would deadlock joining its own thread.
    if (std::this_thread::get_id() == thread_.get_id())
      thread_.detach(); // the thread holds the session and ends after this callback
    else
      thread_.join();
  }

private:
  void run() {
    std::unique_lock lock(mutex_);
    // closing_ is checked after every wait, so a wakeup with nothing due just loops.
    while (!closing_) {
      if (pending_.empty()) {
        wake_.wait(lock);
        continue;
      }
      const auto next = pending_.begin();
      // A copy: close() may clear the map while this waits.
      const auto due = next->first;
      // Not due yet: wait until it is due or until search or close notifies, then start again,
      // since the earliest entry may have changed.
      if (due > std::chrono::steady_clock::now()) {
        wake_.wait_until(lock, due);
        continue;
      }
      const DevicePtr device = next->second;
      pending_.erase(next);
      // Unlocked during the callback, so it may call search or close on this session without
      // deadlock.
      lock.unlock();
      std::vector<upnp_icon> icons;
      // `icons` and the `device` copy keep the record's pointers valid for the whole call, even if
      // close clears the map.
      const upnp_device record = device->record(icons);
      try {
        callback_(&record, user_);
      } catch (...) {
        // a callback's exception must not end the session's thread
      }
      // Relocked before closing_ and pending_ are read again.
      lock.lock();
    }
  }

  const upnp_device_callback callback_;
  void *const user_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<std::chrono::steady_clock::time_point, DevicePtr> pending_;
  bool closing_ = false;
  std::thread thread_;
};

// One logged library call; address is absent when null was passed.
struct Call {
  std::string function;
  const void *session;
  std::optional<std::string> address;
  int result;
};

// The library's state: the LAN, the sessions and the call log.
struct Library {
  std::mutex mutex;
  bool lanLoaded = false;
  std::vector<DevicePtr> lan;
  std::map<uintptr_t, std::shared_ptr<Session>> sessions;
  uintptr_t nextSession = 0x2000;
  std::deque<Call> calls; // entries never move: handed-out texts stay valid

  // Under `mutex`. Throws std::runtime_error when the description cannot be read.
  void ensureLan() {
    // The description is read once; a throw leaves lanLoaded false, so the next call tries again.
    if (!lanLoaded) {
      lan = describedLan();
      lanLoaded = true;
    }
  }
  // For test changes: an unreadable description leaves the LAN empty.
  void ensureLanForTest() {
    try {
      ensureLan();
    } catch (const std::exception &) {
      // describedLan threw before assigning, so `lan` keeps what it held and later reads of the
      // description are skipped.
      lanLoaded = true;
    }
  }

  void record(const char *function, const void *session, const char *address, int result) {
    calls.push_back({function, session,
                     address != nullptr ? std::optional<std::string>(address) : std::nullopt,
                     result});
  }
};

Library &library() {
  static Library *instance = new Library; // never destroyed: session threads may outlive exit
  return *instance;
}

// A 16-byte buffer fits either form; any text inet_pton rejects for both families, such as a host
// name, fails.
bool isIpAddress(const char *text) {
  unsigned char buffer[16];
  return inet_pton(AF_INET, text, buffer) == 1 || inet_pton(AF_INET6, text, buffer) == 1;
}

std::string text(const char *value) {
  return value != nullptr ? value : "";
}

} // namespace

extern "C" {

// Negative levels are rejected and leave the level unchanged.
int upnp_set_log_level(int level) {
  if (level < 0)
    return UPNP_INVALID_PARAMETER;
  logLevel = level;
  return UPNP_SUCCESS;
}

int upnp_set_log_callback(upnp_log_callback callback) {
  logCallback = callback;
  return UPNP_SUCCESS;
}

// The whole call runs under the library mutex, and every outcome, forced ones included, is logged
// through finish.
int upnp_create_session(upnp_session **session, upnp_device_callback callback, void *user) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  const auto finish = [&](int result, const void *made) {
    lib.record("upnp_create_session", made, nullptr, result);
    return result;
  };
  // A forced code returns without making a session or writing *session, even when the code is
  // success.
  if (const auto forced = forcedResults.take("upnp_create_session"))
    return finish(*forced, nullptr);
  if (session == nullptr || callback == nullptr)
    return finish(UPNP_INVALID_PARAMETER, nullptr);
  try {
    // Only the first successful creation reads the description; while it cannot be read, every
    // creation returns UPNP_FAILED.
    lib.ensureLan();
  } catch (const std::exception &error) {
    UPNP_LOG(kError, std::string("the simulated LAN cannot be read: ") + error.what());
    return finish(UPNP_FAILED, nullptr);
  }
  auto made = std::make_shared<Session>(callback, user);
  // The new thread waits on the session's own mutex, never the library mutex, so starting it under
  // the lock is fine.
  made->start();
  const uintptr_t id = lib.nextSession;
  // Handles run 0x2000, 0x2010, 0x2020 and so on.
  lib.nextSession += 0x10; // never reused, so a destroyed session stays unknown
  lib.sessions.emplace(id, std::move(made));
  *session = reinterpret_cast<upnp_session *>(id);
  return finish(UPNP_SUCCESS, *session);
}

int upnp_do_search_root_device_with_address(upnp_session *session, const char *address) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  const auto finish = [&](int result) {
    lib.record("upnp_do_search_root_device_with_address", session, address, result);
    return result;
  };
  if (const auto forced = forcedResults.take("upnp_do_search_root_device_with_address"))
    return finish(*forced);
  const auto it = lib.sessions.find(reinterpret_cast<uintptr_t>(session));
  // A null address searches the whole LAN, while text that is not an IP address is rejected.
  if (it == lib.sessions.end() || (address != nullptr && !isIpAddress(address)))
    return finish(UPNP_INVALID_PARAMETER);
  std::vector<DevicePtr> found;
  for (const DevicePtr &device : lib.lan)
    if (address == nullptr || device->ipAddress == address)
      found.push_back(device);
  // Locks are taken library first, then session; the session thread never takes the library mutex
  // while holding its own.
  it->second->search(found);
  // Logged even when no device matched.
  UPNP_LOG(kInfo,
           "searching root devices at " + (address != nullptr ? text(address) : "every address"));
  return finish(UPNP_SUCCESS);
}

int upnp_destroy_session(upnp_session *session) {
  Library &lib = library();
  std::shared_ptr<Session> closed;
  {
    std::lock_guard lock(lib.mutex);
    // A forced code skips the lookup, so the session stays open.
    if (const auto forced = forcedResults.take("upnp_destroy_session")) {
      lib.record("upnp_destroy_session", session, nullptr, *forced);
      return *forced;
    }
    const auto it = lib.sessions.find(reinterpret_cast<uintptr_t>(session));
    const int result = it == lib.sessions.end() ? UPNP_INVALID_PARAMETER : UPNP_SUCCESS;
    lib.record("upnp_destroy_session", session, nullptr, result);
    if (result != UPNP_SUCCESS)
      return result;
    closed = std::move(it->second);
    lib.sessions.erase(it);
  }
  closed->close(); // not under the lock: a running callback may call into the library
  return UPNP_SUCCESS;
}

void upnp_test_emit_log(int level, const char *message) {
  emit(level, __LINE__, __func__, message);
}

int upnp_test_log_level(void) {
  return logLevel.load();
}

// Strings default to empty when null, and every icon's bytes are copied, so the caller's record
// need not outlive this call.
int upnp_test_add_device(const upnp_device *device, int delay_ms, int copies) {
  if (device == nullptr || delay_ms < 0 || copies < 1 ||
      (device->icon_count > 0 && device->icons == nullptr))
    return UPNP_INVALID_PARAMETER;
  auto added = std::make_shared<LanDevice>();
  added->manufacturer = text(device->manufacturer);
  added->friendlyName = text(device->friendly_name);
  added->modelName = text(device->model_name);
  added->ipAddress = text(device->ip_address);
  added->uniqueId = text(device->unique_id);
  added->port = device->port;
  added->restPort = device->rest_port;
  added->connectionKind = device->connection_kind;
  added->serviceFlags = device->service_flags;
  for (uint32_t i = 0; i < device->icon_count; ++i) {
    const upnp_icon &icon = device->icons[i];
    Icon copy{text(icon.mime_type), icon.width, icon.height, {}};
    // Null data or a non-positive size gives an icon with no bytes.
    if (icon.data != nullptr && icon.size > 0)
      copy.data.assign(icon.data, icon.data + icon.size);
    added->icons.push_back(std::move(copy));
  }
  added->delayMs = delay_ms;
  added->copies = copies;
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  // Loading the described LAN first keeps a later ensureLan from replacing the list and dropping
  // the added device.
  lib.ensureLanForTest();
  lib.lan.push_back(std::move(added));
  return UPNP_SUCCESS;
}

int upnp_test_set_device_timing(const char *unique_id, int delay_ms, int copies) {
  if (unique_id == nullptr || delay_ms < 0 || copies < 1)
    return UPNP_INVALID_PARAMETER;
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  lib.ensureLanForTest();
  bool found = false;
  // Every device with this id is updated, not just the first.
  for (DevicePtr &device : lib.lan) {
    if (device->uniqueId != unique_id)
      continue;
    auto changed = std::make_shared<LanDevice>(*device); // pending replies keep the old one
    changed->delayMs = delay_ms;
    changed->copies = copies;
    device = std::move(changed);
    found = true;
  }
  // An unknown id changes nothing and reports an invalid parameter.
  return found ? UPNP_SUCCESS : UPNP_INVALID_PARAMETER;
}

void upnp_test_remove_devices(const char *unique_id) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  // Marks the LAN loaded without reading it, so removing before the first read also keeps the
  // described device out; a null id removes every device.
  lib.lanLoaded = true;
  std::erase_if(lib.lan, [&](const DevicePtr &device) {
    return unique_id == nullptr || device->uniqueId == unique_id;
  });
}

void upnp_test_force_result(const char *function, int code, int times) {
  forcedResults.force(function, code, times);
}

// lanLoaded is reset so the next use reads the description again; open sessions and their pending
// replies are left alone.
void upnp_test_reset(void) {
  forcedResults.clear();
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  lib.lanLoaded = false;
  lib.lan.clear();
  lib.calls.clear();
}

size_t upnp_test_call_count(void) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  return lib.calls.size();
}

// The returned pointers stay valid until the call log is cleared or reset.
int upnp_test_call_at(size_t index, upnp_test_call *call) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  if (call == nullptr || index >= lib.calls.size())
    return UPNP_INVALID_PARAMETER;
  const Call &entry = lib.calls[index];
  *call = {entry.function.c_str(), entry.session, entry.address ? entry.address->c_str() : nullptr,
           entry.result};
  return UPNP_SUCCESS;
}

void upnp_test_clear_calls(void) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  lib.calls.clear();
}

// Counts sessions created and not destroyed; a detached thread still ending after destroy is not
// counted.
int upnp_test_open_sessions(void) {
  Library &lib = library();
  std::lock_guard lock(lib.mutex);
  return static_cast<int>(lib.sessions.size());
}

} // extern "C"
