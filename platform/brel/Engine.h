// The engine's frame: start and stop, the handle table, the notification thread, the frame
// every exported call runs in, and the test controls that steer it.
#pragma once

#include "DeviceMemory.h"
#include "SimDevice.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace brelsim {

// A failed call: its code and the reason that goes into the last error text.
struct Failure {
  int code;
  std::string reason;
  bool verbatim = false; // the reason is a peer's own text: the whole last error text
};
[[noreturn]] void fail(int code, std::string reason);

// The calling thread's last error text, and the engine's log output.
void setLastError(std::string text);
void logMessage(int level, const char *message);
uint64_t threadId();

// Anything a handle can name.
struct Object {
  virtual ~Object() = default;
};

// One connection to the simulated processor.
struct Connection : Object {
  std::string address;
  int port = 0;
  bool dropped = false;
  // A recording endpoint rather than a processor: its streaming rate and microphone gain.
  bool endpoint = false;
  int streamRate = 0;
  double micGainDb = 0;
  // Everything handed out through the connection stays readable until it closes.
  std::vector<std::shared_ptr<const Description>> kept;
  std::set<std::string> texts;

  const Description &hold(const std::shared_ptr<const Description> &description);
  const char *keep(const std::string &text);
};

// Which frame checks a call gets.
enum class Family {
  Frame,  // log hooks, last error, start and stop: always answer
  Curves, // pure computations: work without brel_initialize
  Engine, // device, parameter, measurement, design, export: 6 unless started
};

class Engine {
public:
  static Engine &get();

  // Runs one exported call: the call log, delays, forced results, the started check, and
  // every failure turned into a code and the calling thread's last error text.
  int run(const char *function, const void *handle, Family family,
          const std::function<nlohmann::json()> &arguments, const std::function<void()> &body);

  int initialize(uint64_t session);
  int terminate();

  // Under `mutex`:
  std::mutex mutex;
  bool started = false;
  uint64_t session = 0;

  void *add(std::shared_ptr<Object> object);
  template <class T> std::shared_ptr<T> find(const void *handle) {
    const auto it = handles.find(reinterpret_cast<uintptr_t>(handle));
    return it == handles.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }
  // The object behind a caller's handle, or the call fails with 2.
  template <class T> std::shared_ptr<T> require(const void *handle, const char *kind) {
    if (handle == nullptr)
      fail(BREL_INVALID_ARGUMENT, std::string("no ") + kind + " handle");
    auto object = find<T>(handle);
    if (!object)
      fail(BREL_INVALID_ARGUMENT, std::string("unknown or destroyed ") + kind + " handle");
    return object;
  }
  std::shared_ptr<Object> remove(const void *handle);
  template <class F> void forEachHandle(F &&visit) {
    for (const auto &[handle, object] : handles)
      visit(handle, object);
  }
  size_t openHandles() const { return handles.size(); }

  // The processor all connections reach, and its state.
  std::shared_ptr<const Description> description;
  State state;
  void loadDescription(std::shared_ptr<const Description> next);
  void ensureDescription(); // the built-in or BREL_SIM_DEVICE's, once per process
  // After a change the processor keeps between runs (slots, active slot, processing,
  // parameters): writes its memory where BREL_SIM_STATE says.
  void remember();

  // Notifications. `target` 0 reaches every subscriber.
  void notify(uint32_t mask, uintptr_t target, std::chrono::milliseconds after);
  void echo(uint32_t mask) { notify(mask, 0, echoDelay); }
  int subscribe(uintptr_t connection, void *user, brel_notify_callback callback);
  // Removes matching subscriptions (user null: all of the connection) and waits for one of
  // them that runs on another thread; never waits on the notification thread itself.
  void unsubscribe(std::unique_lock<std::mutex> &lock, uintptr_t connection, void *user,
                   brel_notify_callback callback, bool all);
  std::chrono::milliseconds echoDelay{100};
  double timeScale = 1; // simulated seconds take this many real seconds
  std::shared_ptr<const std::vector<uint8_t>> updatedBlob; // lives until the next update

  // Test controls (own lock).
  struct Forced {
    int code = 0;
    int times = 0;
  };
  struct Call {
    std::string function;
    const void *handle;
    std::string arguments;
    uint64_t thread;
    int result;
  };
  std::mutex controlMutex;
  std::map<std::string, Forced> forced;
  std::map<std::string, int> delays;
  bool recording = false;
  std::deque<Call> calls;                  // entries never move: handed-out texts stay valid
  std::map<std::string, long long> totals; // calls per function, recorded or not

private:
  Engine() = default;
  void notificationLoop();

  std::map<uintptr_t, std::shared_ptr<Object>> handles;
  uintptr_t nextHandle = 0x10000;

  struct Event {
    std::chrono::steady_clock::time_point due;
    uint32_t mask;
    uintptr_t target;
  };
  struct Subscription {
    uint64_t id;
    uintptr_t connection;
    void *user;
    brel_notify_callback callback;
  };
  std::multimap<std::chrono::steady_clock::time_point, Event> events;
  std::vector<Subscription> subscriptions;
  uint64_t nextSubscription = 1;
  uint64_t running = 0; // the subscription whose callback runs now
  std::condition_variable wake;
  std::condition_variable callbackDone;
  bool stopping = false;
  std::thread notifier;
  std::thread::id notifierId;
  DeviceMemory memory;
};

} // namespace brelsim
