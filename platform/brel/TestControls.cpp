// Test control of the simulated processor, results, timing and the call log.
#include "Design.h"
#include "brel_test.h"

#include <cmath>

using brelsim::Connection;
using brelsim::Engine;
using nlohmann::json;

namespace {

// Stores the text as the last error text and passes the code through, so each failure path is a
// single return.
int failWith(int code, const std::string &text) {
  brel_test_set_last_error(text.c_str());
  return code;
}

// Applies a front-panel change to the state, or says what is wrong with it.
uint32_t applyChange(const brelsim::Description &d, brelsim::State &s, const json &change) {
  if (!change.is_object())
    throw std::runtime_error("expected an object");
  // Collects the notification bits of every key that is applied; measurementMode adds no bit.
  uint32_t mask = 0;
  for (const auto &item : change.items()) {
    const std::string &key = item.key();
    const json &value = item.value();
    // Rejects values outside the device's range, and every value when the range is not present.
    const auto gain = [&](const brelsim::GainRange &range, double &stored, uint32_t bit) {
      if (!value.is_number() || !range.present || !range.contains(value.get<double>()))
        throw std::runtime_error(key + " needs a gain inside the device's range");
      stored = value.get<double>();
      mask |= bit;
    };
    if (key == "master") {
      gain(d.master, s.master, BREL_SPEAKER_GAIN_CHANGED);
    } else if (key == "mic") {
      gain(d.mic, s.mic, BREL_MIC_GAIN_CHANGED);
    } else if (key == "activeSlot") {
      // The slot must be a non-negative integer below the slot count; with 4 slots, 0 to 3 pass.
      if (!value.is_number_integer() || value.get<int>() < 0 ||
          value.get<size_t>() >= s.slots.size())
        throw std::runtime_error("activeSlot needs a slot number");
      s.activeSlot = value.get<int>();
      mask |= BREL_ACTIVE_SLOT_CHANGED;
    } else if (key == "processing" || key == "measurementMode") {
      if (!value.is_boolean())
        throw std::runtime_error(key + " needs true or false");
      (key == "processing" ? s.processing : s.measurementMode) = value.get<bool>();
      if (key == "processing")
        mask |= BREL_FILTER_STATE_CHANGED;
    } else if (key == "slots") {
      if (!value.is_object())
        throw std::runtime_error("slots needs an object of slot numbers");
      for (const auto &slot : value.items()) {
        size_t index = 0;
        try {
          // A key that is not a number becomes the slot count, so it fails the bounds check below
          // with the same message.
          index = std::stoul(slot.key());
        } catch (...) {
          index = s.slots.size();
        }
        if (index >= s.slots.size())
          throw std::runtime_error("slots: no slot " + slot.key());
        // A null entry empties the slot; any other entry is read as a full slot record.
        s.slots[index] = slot.value().is_null()
                             ? brelsim::Slot{}
                             : brelsim::readSlot(slot.value(), "slots." + slot.key());
      }
      mask |= BREL_SLOT_INFO_CHANGED;
    } else {
      throw std::runtime_error("unknown change \"" + key + "\"");
    }
  }
  return mask;
}

// Holds the text that brel_test_device_state returns; being thread_local, each thread's pointer
// stays valid until that thread calls it again.
thread_local std::string stateText;

} // namespace

extern "C" {

const char *brel_test_default_description(void) {
  return brelsim::defaultDescriptionText();
}

int brel_test_load_description(const char *text) {
  try {
    // A null text loads the built-in description, and the text is read before the engine lock is
    // taken.
    auto next =
        brelsim::readDescription(text != nullptr ? text : brelsim::defaultDescriptionText());
    Engine &engine = Engine::get();
    std::lock_guard lock(engine.mutex);
    engine.loadDescription(std::move(next));
    return BREL_SUCCESS;
  } catch (const std::exception &error) {
    return failWith(BREL_INVALID_ARGUMENT,
                    std::string("brel_test_load_description: ") + error.what());
  }
}

int brel_test_device_change(const char *text) {
  try {
    // A null text parses as empty text, which the parser rejects, so the call fails with
    // BREL_INVALID_ARGUMENT.
    const json change = json::parse(text != nullptr ? text : "");
    Engine &engine = Engine::get();
    std::lock_guard lock(engine.mutex);
    engine.ensureDescription();
    brelsim::State next = engine.state; // all or nothing
    // engine.state is replaced only after every key has passed; after that, echo gets the
    // collected bits and remember is called.
    const uint32_t mask = applyChange(*engine.description, next, change);
    engine.state = std::move(next);
    engine.echo(mask);
    engine.remember();
    return BREL_SUCCESS;
  } catch (const brelsim::Failure &failure) {
    return failWith(failure.code, "brel_test_device_change: " + failure.reason);
  } catch (const std::exception &error) {
    return failWith(BREL_INVALID_ARGUMENT, std::string("brel_test_device_change: ") + error.what());
  }
}

const char *brel_test_device_state(void) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.mutex);
  try {
    engine.ensureDescription();
    // Any failure, including a missing description, gives the text {}.
    stateText = brelsim::stateJson(*engine.description, engine.state).dump();
  } catch (...) {
    stateText = "{}";
  }
  return stateText.c_str();
}

void brel_test_force_result(const char *function, int code, int times) {
  if (function == nullptr)
    return;
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  // A count of 0 removes the forced result; any other count, negative included, stores the code
  // with that count.
  if (times == 0)
    engine.forced.erase(function);
  else
    engine.forced[function] = {code, times};
}

void brel_test_set_delay(const char *function, int milliseconds) {
  if (function == nullptr)
    return;
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  // Zero or a negative delay removes the entry.
  if (milliseconds <= 0)
    engine.delays.erase(function);
  else
    engine.delays[function] = milliseconds;
}

void brel_test_set_echo_delay(int milliseconds) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.mutex);
  // A negative delay is stored as 0.
  engine.echoDelay = std::chrono::milliseconds(std::max(0, milliseconds));
}

void brel_test_reset_controls(void) {
  Engine &engine = Engine::get();
  {
    std::lock_guard lock(engine.controlMutex);
    engine.forced.clear();
    engine.delays.clear();
    engine.calls.clear();
    engine.totals.clear();
  }
  // Runs after controlMutex is released and takes engine.mutex itself; it restores the echo delay
  // to 100 ms.
  brel_test_set_echo_delay(100);
  brelsim::resetMeasureControls();
  brelsim::resetDesignControls();
}

int brel_test_fire(brel_device *handle, uint32_t mask) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.mutex);
  if (!engine.started)
    return failWith(BREL_NOT_READY_ERROR, "brel_test_fire: the engine is not initialised");
  // A null handle reaches notify as 0; a non-null handle must name an open connection.
  if (handle != nullptr && !engine.find<Connection>(handle))
    return failWith(BREL_INVALID_ARGUMENT, "brel_test_fire: unknown device handle");
  engine.notify(mask, reinterpret_cast<uintptr_t>(handle), std::chrono::milliseconds(0));
  return BREL_SUCCESS;
}

int brel_test_drop_connection(brel_device *handle) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.mutex);
  if (!engine.started)
    return failWith(BREL_NOT_READY_ERROR,
                    "brel_test_drop_connection: the engine is not initialised");
  const auto connection = engine.find<Connection>(handle);
  if (!connection)
    return failWith(BREL_INVALID_ARGUMENT, "brel_test_drop_connection: unknown device handle");
  // The connection is marked before BREL_CONNECTION_LOST is sent with no delay.
  connection->dropped = true;
  engine.notify(BREL_CONNECTION_LOST, reinterpret_cast<uintptr_t>(handle),
                std::chrono::milliseconds(0));
  return BREL_SUCCESS;
}

int brel_test_open_handles(void) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.mutex);
  return static_cast<int>(engine.openHandles());
}

void brel_test_record_calls(int on) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  // Any non-zero value turns recording on.
  engine.recording = on != 0;
}

size_t brel_test_call_count(void) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  return engine.calls.size();
}

int brel_test_call_at(size_t index, brel_test_call *call) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  // The filled record points into the stored entry's strings, which brel_test_clear_calls or
  // brel_test_reset_controls frees.
  if (call == nullptr || index >= engine.calls.size())
    return BREL_INVALID_ARGUMENT;
  const auto &entry = engine.calls[index];
  *call = {entry.function.c_str(), entry.handle, entry.arguments.c_str(), entry.thread,
           entry.result};
  return BREL_SUCCESS;
}

void brel_test_clear_calls(void) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  engine.calls.clear();
}

uint64_t brel_test_thread_id(void) {
  return brelsim::threadId();
}

} // extern "C"
