/*
 * Implements the frame every exported call runs in, together with engine start and stop, the
 * handle table and the notification thread. `run` reads the test controls under `controlMutex`,
 * sleeps for any configured delay, then either returns a forced code or runs the body, turning
 * every exception into a code and last error text. `initialize` and `terminate` are serialised by
 * a file-local mutex and also take the engine mutex. `initialize` starts `notificationLoop`, which
 * delivers due events to subscribers with the engine mutex released. `unsubscribe` waits on
 * `callbackDone` so that a removed callback is no longer running on another thread when it
 * returns.
 */
#include "Engine.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/syscall.h>
#include <unistd.h>

namespace brelsim {

// The thrown Failure has `verbatim` false, so `run` prefixes the reason with the function name.
void fail(int code, std::string reason) {
  throw Failure{code, std::move(reason)};
}

uint64_t threadId() {
  return static_cast<uint64_t>(::syscall(SYS_gettid));
}

// Appends only when the description differs from the last one kept. Handing the same description
// out repeatedly does not grow the list. The returned reference stays valid while the connection
// lives, because `kept` holds a shared owner.
const Description &Connection::hold(const std::shared_ptr<const Description> &description) {
  if (kept.empty() || kept.back() != description)
    kept.push_back(description);
  return *description;
}

// A duplicate text returns the existing element. `std::set` nodes never move, so the pointer stays
// valid until the connection is destroyed.
const char *Connection::keep(const std::string &text) {
  return texts.insert(text).first->c_str();
}

Engine &Engine::get() {
  static Engine *engine = new Engine; // never destroyed: callbacks may outlive static teardown
  return *engine;
}

int Engine::run(const char *function, const void *handle, Family family,
                const std::function<nlohmann::json()> &arguments,
                const std::function<void()> &body) {
  bool record = false;
  std::optional<int> forcedCode;
  int delayMs = 0;
  {
    std::lock_guard lock(controlMutex);
    record = recording;
    // A positive `times` counts down, and the entry is erased on its last use; `times` 0 or below
    // forces every call. Example: with times 2, the first call leaves 1, the second erases the
    // entry, and the third runs normally.
    if (auto it = forced.find(function); it != forced.end()) {
      forcedCode = it->second.code;
      if (it->second.times > 0 && --it->second.times == 0)
        forced.erase(it);
    }
    if (auto it = delays.find(function); it != delays.end())
      delayMs = it->second;
    // Counted even when recording is off and even when the result is forced.
    ++totals[function];
  }
  std::string recorded;
  if (record) {
    // Arguments are built only when recording; a throwing builder records "{}" instead of failing
    // the call.
    try {
      recorded = arguments ? arguments().dump() : "{}";
    } catch (...) {
      recorded = "{}";
    }
  }
  // Sleeps after `controlMutex` is released, so other calls are not held up; forced results are
  // delayed too.
  if (delayMs > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));

  int result = BREL_SUCCESS;
  // A forced code skips both the started check and the body, so forcing BREL_SUCCESS returns
  // success without doing anything.
  if (forcedCode) {
    result = *forcedCode;
    if (result != BREL_SUCCESS)
      setLastError(std::string(function) + ": the test forced result " + std::to_string(result));
  } else {
    try {
      if (family == Family::Engine) {
        // The engine mutex is released before `body` runs, because bodies lock it themselves and
        // `std::mutex` is not recursive.
        std::lock_guard lock(mutex);
        if (!started)
          fail(BREL_NOT_READY_ERROR, "the engine is not initialised");
      }
      body();
    } catch (const Failure &failure) {
      result = failure.code;
      setLastError(failure.verbatim ? failure.reason
                                    : std::string(function) + ": " + failure.reason);
    } catch (const std::exception &error) {
      result = BREL_GENERAL_ERROR;
      setLastError(std::string(function) + ": internal error: " + error.what());
    } catch (...) {
      result = BREL_GENERAL_ERROR;
      setLastError(std::string(function) + ": internal error");
    }
    // Only real failures are logged; forced codes are not.
    if (result != BREL_SUCCESS)
      logMessage(3, (std::string(function) + " gives " + std::to_string(result)).c_str());
  }
  // `record` was sampled at the start, so toggling recording mid-call does not change this call.
  // Entries are appended when calls finish, so concurrent calls appear in completion order.
  if (record) {
    std::lock_guard lock(controlMutex);
    calls.push_back({function, handle, std::move(recorded), threadId(), result});
  }
  return result;
}

namespace {
std::mutex lifecycle; // one start or stop at a time
}

void Engine::ensureDescription() {
  if (description)
    return;
  try {
    // Any exception from loading or restoring becomes BREL_GENERAL_ERROR. `terminate` never clears
    // `description`, so a restart keeps the current state.
    loadDescription(configuredDescription());
    memory.restore(*description, state);
  } catch (const std::exception &error) {
    fail(BREL_GENERAL_ERROR, error.what());
  }
}

void Engine::loadDescription(std::shared_ptr<const Description> next) {
  description = std::move(next);
  // Every load resets the state to the description's initial state; `ensureDescription` then
  // overlays the remembered memory.
  state = description->initial;
}

void Engine::remember() {
  if (description)
    memory.remember(*description, state);
}

int Engine::initialize(uint64_t handle) {
  // Checked before any lock is taken. A second call while started returns success and changes
  // neither the session nor the time scale.
  if (handle == 0)
    fail(BREL_INVALID_ARGUMENT, "the cloud session handle is 0");
  std::lock_guard guard(lifecycle);
  std::lock_guard lock(mutex);
  if (started)
    return BREL_SUCCESS;
  ensureDescription();
  session = handle;
  timeScale = 1;
  // Examples: "2" gives 2. "2x" leaves `end` at 'x' and fails. "0", "-1" and NaN fail `!(value >
  // 0)`. On failure `started` stays false.
  if (const char *scale = std::getenv("BREL_SIM_TIME_SCALE")) {
    char *end = nullptr;
    const double value = std::strtod(scale, &end);
    if (end == scale || *end != '\0' || !(value > 0))
      fail(BREL_INVALID_ARGUMENT,
           std::string("BREL_SIM_TIME_SCALE ") + scale + " is not a positive number");
    timeScale = value;
  }
  stopping = false;
  started = true;
  // The new thread first locks `mutex`, which this call still holds, so it cannot run before
  // `notifierId` is set.
  notifier = std::thread([this] { notificationLoop(); });
  notifierId = notifier.get_id();
  logMessage(2, "engine started");
  return BREL_SUCCESS;
}

int Engine::terminate() {
  std::lock_guard guard(lifecycle);
  std::unique_lock lock(mutex);
  if (!started)
    return BREL_SUCCESS;
  // Joining from the notification thread would wait on itself.
  if (std::this_thread::get_id() == notifierId)
    fail(BREL_BAD_STATE_ERROR, "the engine cannot be stopped from its notification callback");
  stopping = true;
  wake.notify_all();
  // The lock is released before `join` so the loop can reacquire `mutex`, see `stopping` and
  // return.
  std::thread thread = std::move(notifier);
  lock.unlock();
  thread.join();
  lock.lock();
  events.clear();
  subscriptions.clear();
  // Handles are moved out and destroyed after unlocking, since destructors may need the engine
  // mutex. The `clear` leaves the moved-from map definitely empty.
  auto closed = std::move(handles);
  handles.clear();
  updatedBlob.reset();
  started = false;
  session = 0;
  notifierId = {};
  lock.unlock();
  closed.clear(); // objects may stop threads of their own: not under the lock
  logMessage(2, "engine stopped");
  return BREL_SUCCESS;
}

void *Engine::add(std::shared_ptr<Object> object) {
  const uintptr_t handle = nextHandle;
  // The first handle is 0x10000, the next 0x10010, and so on.
  nextHandle += 0x10; // never reused, so a closed handle stays unknown
  handles.emplace(handle, std::move(object));
  return reinterpret_cast<void *>(handle);
}

std::shared_ptr<Object> Engine::remove(const void *handle) {
  const auto it = handles.find(reinterpret_cast<uintptr_t>(handle));
  if (it == handles.end())
    return nullptr;
  // The object is returned so that the caller can destroy it outside the engine lock.
  auto object = std::move(it->second);
  handles.erase(it);
  return object;
}

void Engine::notify(uint32_t mask, uintptr_t target, std::chrono::milliseconds after) {
  // Events are dropped while stopped. The multimap keeps events with equal due times in insertion
  // order.
  if (!started)
    return;
  const auto due = std::chrono::steady_clock::now() + after;
  events.emplace(due, Event{due, mask, target});
  wake.notify_all();
}

int Engine::subscribe(uintptr_t connection, void *user, brel_notify_callback callback) {
  // Subscribing the same triple again is a no-op that still reports success.
  for (const Subscription &s : subscriptions)
    if (s.connection == connection && s.user == user && s.callback == callback)
      return BREL_SUCCESS;
  subscriptions.push_back({nextSubscription++, connection, user, callback});
  return BREL_SUCCESS;
}

void Engine::unsubscribe(std::unique_lock<std::mutex> &lock, uintptr_t connection, void *user,
                         brel_notify_callback callback, bool all) {
  std::vector<uint64_t> removed;
  std::erase_if(subscriptions, [&](const Subscription &s) {
    const bool match =
        s.connection == connection && (all || (s.user == user && s.callback == callback));
    if (match)
      removed.push_back(s.id);
    return match;
  });
  if (std::this_thread::get_id() == notifierId)
    return; // inside a callback: waiting would wait for ourselves
  // `lock` must hold the engine mutex. When no callback runs, `running` is 0, which no
  // subscription id equals because ids start at 1, so nothing is waited for.
  callbackDone.wait(
      lock, [&] { return std::find(removed.begin(), removed.end(), running) == removed.end(); });
}

void Engine::notificationLoop() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    if (events.empty()) {
      wake.wait(lock);
      continue;
    }
    const auto next = events.begin();
    // The wait ends early on a new event or on stop; `continue` re-checks both conditions.
    if (next->first > std::chrono::steady_clock::now()) {
      wake.wait_until(lock, next->first);
      continue;
    }
    const Event event = next->second;
    events.erase(next);
    // A target of 0 reaches only subscriptions whose connection handle still names an undropped
    // Connection. A nonzero target reaches exact matches whether or not the connection is dropped.
    std::vector<uint64_t> targets;
    for (const Subscription &s : subscriptions) {
      if (event.target != 0) {
        if (s.connection == event.target)
          targets.push_back(s.id);
      } else if (auto c = find<Connection>(reinterpret_cast<void *>(s.connection));
                 c && !c->dropped) {
        targets.push_back(s.id);
      }
    }
    for (uint64_t id : targets) {
      if (stopping)
        break;
      // Looked up again by id, because the lock was released during the previous callback and the
      // vector may have changed.
      const auto it = std::find_if(subscriptions.begin(), subscriptions.end(),
                                   [&](const Subscription &s) { return s.id == id; });
      if (it == subscriptions.end())
        continue; // unsubscribed meanwhile
      const Subscription s = *it;
      // Set before unlocking, so an `unsubscribe` on another thread waits for this callback.
      running = id;
      lock.unlock();
      const brel_notification record{event.mask, 0, reinterpret_cast<brel_device *>(s.connection)};
      try {
        s.callback(s.user, &record);
      } catch (...) {
        // a callback's exception must not end the notification thread
      }
      lock.lock();
      // Wakes `unsubscribe` callers waiting for this callback to finish.
      running = 0;
      callbackDone.notify_all();
    }
  }
}

} // namespace brelsim
