// Test control of the design engine.
#include "Design.h"
#include "brel_test.h"

using brelsim::DesignControls;
using brelsim::Engine;
using nlohmann::json;

namespace brelsim {

DesignControls &DesignControls::get() {
  static DesignControls *controls = new DesignControls;
  return *controls;
}

// Puts every control back to its default by assigning a default-constructed DesignControls under
// controlMutex, so keys such as lastRecords are replaced as well.
void resetDesignControls() {
  auto &c = DesignControls::get();
  std::lock_guard lock(Engine::get().controlMutex);
  c = DesignControls{};
}

// Stores the record as compact JSON text, replacing any earlier record kept under the same name;
// brel_test_design_record returns this text.
void keepRecord(const std::string &name, const json &record) {
  auto &c = DesignControls::get();
  std::lock_guard lock(Engine::get().controlMutex);
  c.lastRecords[name] = record.dump();
}

} // namespace brelsim

namespace {

// Sets the last-error text with this entry point's name as a prefix, so each rejection below is a
// single return.
int refuse(const std::string &what) {
  brel_test_set_last_error(("brel_test_design_controls: " + what).c_str());
  return BREL_INVALID_ARGUMENT;
}

// True only for an object whose every value is an integer; an empty object passes and so applies
// nothing.
bool codes(const json &v) {
  if (!v.is_object())
    return false;
  for (const auto &entry : v.items())
    if (!entry.value().is_number_integer())
      return false;
  return true;
}

} // namespace

extern "C" {

int brel_test_design_controls(const char *text) {
  // With exceptions turned off, malformed or null text parses to a discarded value, which is not
  // an object and is refused.
  const json j = json::parse(text != nullptr ? text : "", nullptr, false);
  if (!j.is_object())
    return refuse("expected a JSON object");
  Engine &engine = Engine::get();
  auto &c = DesignControls::get();
  std::lock_guard lock(engine.controlMutex);
  // A bad key returns before the assignment below, so the live controls change only if every key
  // is accepted.
  DesignControls next = c; // checked on a copy first: all or nothing
  // Zero means the key was absent, because an accepted timeScale is always above zero.
  double timeScale = 0;
  for (const auto &item : j.items()) {
    const std::string &key = item.key();
    const json &v = item.value();
    if ((key == "gate" || key == "exportGate") && v.is_string()) {
      const auto name = v.get<std::string>();
      auto &gate = key == "gate" ? next.gate : next.exportGate;
      if (name == "none")
        gate = DesignControls::Gate::None;
      else if (name == "hold")
        gate = DesignControls::Gate::Hold;
      else if (name == "never")
        gate = DesignControls::Gate::Never;
      else if (name == "instant")
        gate = DesignControls::Gate::Instant;
      else
        return refuse("unknown gate \"" + name + "\"");
    } else if (key == "script" && codes(v)) {
      // Entries are merged into the map, so names not given keep their earlier codes.
      for (const auto &entry : v.items())
        next.scripted[entry.key()] = entry.value().get<int>();
    } else if (key == "delays" && codes(v)) {
      for (const auto &entry : v.items())
        next.delays[entry.key()] = entry.value().get<int>();
    } else if (key == "details" && v.is_object()) {
      next.details = v;
      // Checked on the whole object, so the default of 1 does not override an explicit
      // detailsCalls given earlier or later in the same object.
      if (!j.contains("detailsCalls"))
        next.detailsCalls = 1;
    } else if (key == "detailsCalls" && v.is_number_integer() && v.get<int>() >= -1 &&
               v.get<int>() != 0) {
      // Only -1 or a positive count is accepted; 0 and values below -1 fall through to the
      // refusal.
      next.detailsCalls = v.get<int>();
    } else if (key == "optimisation" && v.is_object()) {
      next.optimisation = v;
    } else if (key == "blobVersion" && v.is_number_unsigned() && v.get<uint32_t>() >= 1) {
      next.blobVersion = v.get<uint32_t>();
    } else if (key == "timeScale" && v.is_number() && v.get<double>() > 0) {
      timeScale = v.get<double>();
    } else {
      return refuse("unknown or malformed key \"" + key + "\"");
    }
  }
  c = std::move(next);
  if (timeScale > 0) {
    // Taken while controlMutex is still held, so the lock order here is controlMutex, then the
    // engine mutex.
    std::lock_guard engineLock(engine.mutex);
    engine.timeScale = timeScale;
  }
  return BREL_SUCCESS;
}

// The returned pointer refers to a per-thread copy and stays valid only until the same thread
// calls again; an unknown or null name gives null.
const char *brel_test_design_record(const char *name) {
  static thread_local std::string kept;
  auto &c = DesignControls::get();
  std::lock_guard lock(Engine::get().controlMutex);
  const auto it = c.lastRecords.find(name != nullptr ? name : "");
  if (it == c.lastRecords.end())
    return nullptr;
  kept = it->second;
  return kept.c_str();
}

long long brel_test_call_total(const char *function) {
  Engine &engine = Engine::get();
  std::lock_guard lock(engine.controlMutex);
  const auto it = engine.totals.find(function != nullptr ? function : "");
  return it == engine.totals.end() ? 0 : it->second;
}

} // extern "C"
