/*
 * Turns a JSON description of a simulated processor into an immutable Description, and turns its
 * live state back into JSON. Parsing is strict: each object may hold only its listed keys, each
 * value must have the right JSON type, and every failure throws a runtime_error naming the path,
 * such as speakers[2].type. readDescription runs the section readers in a fixed order, lists
 * first, because device counts, per-speaker gains, capability tables and the initial state are
 * sized or checked against those lists. configuredDescription picks the built-in text or a file
 * named by BREL_SIM_DEVICE.
 */
#include "SimDevice.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace brelsim {

using nlohmann::json;

namespace {

// The built-in processor: a 5.1 system that answers at 127.0.0.1:5000.
constexpr const char *defaultText = R"json({
  "device": {
    "uuid": "3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16",
    "manufacturer": "Simulated Audio",
    "name": "Simulated processor",
    "model": "SP-51 simulated processor",
    "configuration": "5.1",
    "sampleRate": 48000
  },
  "gains": {
    "master": {"min": -80, "max": 0, "step": 0.5, "value": -40},
    "mic": {"min": 0, "max": 40, "step": 1, "value": 20},
    "stimulus": {"min": -20, "max": 10, "step": 1, "value": 0}
  },
  "capabilities": {
    "bassControl": true,
    "equalizer": true,
    "multiSpeaker": true,
    "processUnits": 2,
    "speakerProcessUnits": [0, 0, 0, 1, 0, 0],
    "maxCrossTerms": [-1, 4],
    "crossoverMax": 150
  },
  "speakers": [
    {"name": "Left", "type": 1, "group": 1, "input": 0},
    {"name": "Right", "type": 1, "group": 1, "input": 1},
    {"name": "Centre", "type": 1, "group": 2, "input": 2},
    {"name": "Subwoofer", "type": 4, "group": 3, "input": 3},
    {"name": "Left surround", "type": 1, "group": 4, "input": 4},
    {"name": "Right surround", "type": 1, "group": 4, "input": 5}
  ],
  "inputs": [
    {"name": "Front left", "type": 0},
    {"name": "Front right", "type": 0},
    {"name": "Centre", "type": 0},
    {"name": "LFE", "type": 1},
    {"name": "Surround left", "type": 0},
    {"name": "Surround right", "type": 0}
  ],
  "microphones": [
    {
      "name": "Simulated measurement microphone",
      "calibration": {
        "frequencies": [20, 100, 1000, 10000, 20000],
        "gains": [-1.5, -0.5, 0, 0.5, 1]
      }
    }
  ],
  "slots": [
    {
      "name": "Living room",
      "description": "Made on the simulated processor",
      "technology": "Tamsel Kestro",
      "uuid": "8a1f4e2b-93c6-4d07-b5e8-1c2d3e4f5a6b",
      "time": 1767225600000
    },
    {}, {}, {}
  ],
  "parameters": [
    {"id": 65554, "name": "Gain trim", "unit": "dB", "description": "Level of the active filter",
     "group": "Filter", "min": -12, "max": 12, "default": 0, "step": 0.25, "perSlot": true}
  ],
  "state": {"activeSlot": 0, "processing": true, "measurementMode": false},
  "remaps": [],
  "addresses": [{"address": "127.0.0.1", "port": 5000}],
  "room": {
    "seed": 1,
    "positions": [
      [2.9, 2.9, 2.6, 3.4, 1.9, 1.9],
      [2.6, 3.2, 2.7, 3.1, 1.7, 2.2],
      [3.2, 2.6, 2.7, 3.7, 2.2, 1.7],
      [2.4, 2.4, 2.1, 2.9, 2.4, 2.4],
      [3.5, 3.5, 3.2, 3.9, 1.5, 1.5],
      [2.2, 3.0, 2.4, 2.6, 2.6, 3.1],
      [3.0, 2.2, 2.4, 3.3, 3.1, 2.6],
      [2.8, 2.8, 2.5, 2.2, 2.0, 2.0]
    ],
    "modes": [
      {"frequency": 42, "decay": 0.6, "level": 8},
      {"frequency": 68, "decay": 0.45, "level": 5},
      {"frequency": 95, "decay": 0.35, "level": 4}
    ],
    "reflections": [
      {"delay": 3.1, "level": -6}, {"delay": 5.7, "level": -8},
      {"delay": 9.4, "level": -11}, {"delay": 14.2, "level": -14}
    ]
  },
  "lan": {
    "manufacturer": "Simulated Audio",
    "name": "Simulated processor",
    "model": "SP-51 simulated processor",
    "uniqueId": "uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16",
    "restPort": 5080,
    "serviceFlags": 38
  }
})json";

// Every reader reports through here, so messages read as the JSON path, a colon and what was
// wrong.
[[noreturn]] void bad(const std::string &path, const std::string &what) {
  throw std::runtime_error(path + ": " + what);
}

// Rejects anything but an object and any key not listed, so a misspelt key fails instead of being
// ignored.
void onlyKeys(const json &object, const std::string &path,
              std::initializer_list<const char *> keys) {
  if (!object.is_object())
    bad(path, "expected an object");
  for (const auto &item : object.items()) {
    bool known = false;
    for (const char *key : keys)
      known = known || item.key() == key;
    if (!known)
      bad(path, "unknown key \"" + item.key() + "\"");
  }
}

// Null when the key is absent, which callers treat as the fallback case.
const json *find(const json &object, const char *key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A missing key gives the fallback; a present one must be a finite number, integers included.
double number(const json &object, const char *key, double fallback, const std::string &path) {
  const json *value = find(object, key);
  if (value == nullptr)
    return fallback;
  if (!value->is_number())
    bad(path + "." + key, "expected a number");
  const double result = value->get<double>();
  if (!std::isfinite(result))
    bad(path + "." + key, "expected a finite number");
  return result;
}

// Accepts only JSON integers, so 2.0 is refused, and only in the signed 32-bit range before
// narrowing; 3000000000 fails.
int integer(const json &object, const char *key, int fallback, const std::string &path) {
  const json *value = find(object, key);
  if (value == nullptr)
    return fallback;
  if (!value->is_number_integer())
    bad(path + "." + key, "expected a whole number");
  const auto result = value->get<int64_t>();
  if (result < INT32_MIN || result > INT32_MAX)
    bad(path + "." + key, "out of the 32-bit range");
  return static_cast<int>(result);
}

bool boolean(const json &object, const char *key, bool fallback, const std::string &path) {
  const json *value = find(object, key);
  if (value == nullptr)
    return fallback;
  if (!value->is_boolean())
    bad(path + "." + key, "expected true or false");
  return value->get<bool>();
}

// Missing and null both give an empty string.
std::string text(const json &object, const char *key, const std::string &path) {
  const json *value = find(object, key);
  if (value == nullptr || value->is_null())
    return {};
  if (!value->is_string())
    bad(path + "." + key, "expected a text");
  return value->get<std::string>();
}

// A missing list yields a static empty array, so the reference stays valid and loops over it run
// zero times.
const json &array(const json &object, const char *key, const std::string &path) {
  static const json empty = json::array();
  const json *value = find(object, key);
  if (value == nullptr)
    return empty;
  if (!value->is_array())
    bad(path + "." + key, "expected a list");
  return *value;
}

// Every entry must be a number; get<T> converts it to T.
template <class T> std::vector<T> numbers(const json &list, const std::string &path) {
  if (!list.is_array())
    bad(path, "expected a list of numbers");
  std::vector<T> result;
  for (const auto &entry : list) {
    if (!entry.is_number())
      bad(path, "expected a list of numbers");
    result.push_back(entry.get<T>());
  }
  return result;
}

// Absent or null gives nullopt, while an empty list stays an empty table, so callers can tell the
// two apart.
std::optional<std::vector<int32_t>> table(const json &object, const char *key,
                                          const std::string &path) {
  const json *value = find(object, key);
  if (value == nullptr || value->is_null())
    return std::nullopt;
  return numbers<int32_t>(*value, path + "." + key);
}

// present stays false when the range is missing or null, and min, max and step default to 0. An
// array value is left for readGains as per-speaker stimulus, so start is set only for a single
// number.
GainRange gainRange(const json &gains, const char *key, const std::string &path,
                    std::optional<double> &start) {
  GainRange range;
  const json *object = find(gains, key);
  if (object == nullptr || object->is_null())
    return range;
  const std::string here = path + "." + key;
  onlyKeys(*object, here, {"min", "max", "step", "value"});
  range.present = true;
  range.min = number(*object, "min", 0, here);
  range.max = number(*object, "max", 0, here);
  range.step = number(*object, "step", 0, here);
  if (const json *value = find(*object, "value"); value != nullptr && !value->is_array())
    start = number(*object, "value", 0, here);
  return range;
}

} // namespace

// time must be a whole number of milliseconds and defaults to 0; result also defaults to 0.
Slot readSlot(const json &entry, const std::string &path) {
  onlyKeys(entry, path, {"name", "description", "technology", "uuid", "time", "result"});
  Slot slot;
  slot.name = text(entry, "name", path);
  slot.description = text(entry, "description", path);
  slot.technology = text(entry, "technology", path);
  slot.uuid = text(entry, "uuid", path);
  const json *time = find(entry, "time");
  if (time != nullptr && !time->is_number_integer())
    bad(path + ".time", "expected milliseconds since the epoch");
  slot.timeMs = time != nullptr ? time->get<int64_t>() : 0;
  slot.result = integer(entry, "result", 0, path);
  return slot;
}

namespace {

// The only required section. It must run after readLists, since each count defaults to its list's
// length; six speakers give numSpeakers 6 unless the key says otherwise.
void readDevice(const json &root, Description &d) {
  const json *device = find(root, "device");
  if (device == nullptr)
    bad("device", "missing");
  const std::string path = "device";
  onlyKeys(*device, path,
           {"uuid", "manufacturer", "name", "model", "configuration", "sampleRate", "numMics",
            "numInputs", "numSpeakers", "numFilterSlots"});
  d.uuid = text(*device, "uuid", path);
  d.manufacturer = text(*device, "manufacturer", path);
  d.name = text(*device, "name", path);
  d.model = text(*device, "model", path);
  d.configuration = text(*device, "configuration", path);
  d.sampleRate = integer(*device, "sampleRate", 48000, path);
  // The counts follow the lists unless a description means to report others.
  d.numMics = integer(*device, "numMics", static_cast<int>(d.microphones.size()), path);
  d.numInputs = integer(*device, "numInputs", static_cast<int>(d.inputs.size()), path);
  d.numSpeakers = integer(*device, "numSpeakers", static_cast<int>(d.speakers.size()), path);
  d.numFilterSlots =
      integer(*device, "numFilterSlots", static_cast<int>(d.initial.slots.size()), path);
}

void readGains(const json &root, Description &d) {
  const json *gains = find(root, "gains");
  if (gains == nullptr)
    return;
  const std::string path = "gains";
  onlyKeys(*gains, path, {"result", "master", "mic", "stimulus"});
  d.gainInfoResult = integer(*gains, "result", 0, path);
  std::optional<double> master, mic, stimulus;
  d.master = gainRange(*gains, "master", path, master);
  d.mic = gainRange(*gains, "mic", path, mic);
  d.stimulus = gainRange(*gains, "stimulus", path, stimulus);
  // Without a value, master and mic start at their range minimum, and each speaker's stimulus at 0
  // clamped into the range, so 5 to 10 gives 5. The stimulus list is sized by speakers, which
  // readLists must already have filled.
  d.initial.master = master.value_or(d.master.min);
  d.initial.mic = mic.value_or(d.mic.min);
  d.initial.stimulus.assign(d.speakers.size(),
                            stimulus.value_or(std::clamp(0.0, d.stimulus.min, d.stimulus.max)));
  // An array stimulus value replaces the defaults and must match the speaker count exactly.
  if (const json *range = find(*gains, "stimulus"); range != nullptr && range->is_object())
    if (const json *values = find(*range, "value"); values != nullptr && values->is_array()) {
      const auto list = numbers<double>(*values, path + ".stimulus.value");
      if (list.size() != d.speakers.size())
        bad(path + ".stimulus.value", "needs one value per speaker");
      d.initial.stimulus = list;
    }
  // Only a present range with max above min is enforced; an absent or empty range lets any value
  // through.
  const auto check = [&](const GainRange &range, double value, const char *name) {
    if (range.present && range.max > range.min && !range.contains(value))
      bad(path + "." + name + ".value", "outside the range");
  };
  check(d.master, d.initial.master, "master");
  check(d.mic, d.initial.mic, "mic");
  for (double value : d.initial.stimulus)
    check(d.stimulus, value, "stimulus");
}

// Without this section none of the capability fields is set here.
void readCapabilities(const json &root, Description &d) {
  const json *caps = find(root, "capabilities");
  if (caps == nullptr)
    return;
  const std::string path = "capabilities";
  onlyKeys(*caps, path,
           {"bassControl", "equalizer", "multiSpeaker", "processUnits", "speakerProcessUnits",
            "maxCrossTerms", "crossoverMax"});
  d.bassControl = boolean(*caps, "bassControl", false, path);
  d.equalizer = boolean(*caps, "equalizer", false, path);
  d.multiSpeaker = boolean(*caps, "multiSpeaker", false, path);
  d.numProcessUnits = integer(*caps, "processUnits", 0, path);
  d.speakerProcessUnits = table(*caps, "speakerProcessUnits", path);
  d.maxCrossTerms = table(*caps, "maxCrossTerms", path);
  d.crossoverMax = static_cast<float>(number(*caps, "crossoverMax", 0, path));
  // speakerProcessUnits may be longer than the speaker list but not shorter, and maxCrossTerms
  // needs at least processUnits entries, two in the built-in text.
  if (d.speakerProcessUnits && d.speakerProcessUnits->size() < d.speakers.size())
    bad(path + ".speakerProcessUnits", "needs one entry per speaker");
  if (d.maxCrossTerms && d.maxCrossTerms->size() < static_cast<size_t>(d.numProcessUnits))
    bad(path + ".maxCrossTerms", "needs one entry per processing unit");
}

// Speakers default to type 1, group 0 and input -1; rangeLimits, when given, must be exactly two
// numbers.
void readLists(const json &root, Description &d) {
  const json &speakers = array(root, "speakers", "");
  for (size_t i = 0; i < speakers.size(); ++i) {
    const std::string path = "speakers[" + std::to_string(i) + "]";
    onlyKeys(speakers[i], path, {"name", "type", "group", "rangeLimits", "input"});
    Speaker speaker;
    speaker.name = text(speakers[i], "name", path);
    speaker.type = integer(speakers[i], "type", 1, path);
    speaker.group = integer(speakers[i], "group", 0, path);
    speaker.input = integer(speakers[i], "input", -1, path);
    if (const json *limits = find(speakers[i], "rangeLimits")) {
      const auto values = numbers<float>(*limits, path + ".rangeLimits");
      if (values.size() != 2)
        bad(path + ".rangeLimits", "expected two numbers");
      speaker.rangeLimits[0] = values[0];
      speaker.rangeLimits[1] = values[1];
    }
    d.speakers.push_back(speaker);
  }
  const json &inputs = array(root, "inputs", "");
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string path = "inputs[" + std::to_string(i) + "]";
    onlyKeys(inputs[i], path, {"name", "type"});
    d.inputs.push_back({text(inputs[i], "name", path), integer(inputs[i], "type", 0, path)});
  }
  const json &mics = array(root, "microphones", "");
  for (size_t i = 0; i < mics.size(); ++i) {
    const std::string path = "microphones[" + std::to_string(i) + "]";
    onlyKeys(mics[i], path, {"name", "calibration"});
    Microphone mic;
    mic.name = text(mics[i], "name", path);
    // A null calibration counts as none. Otherwise frequencies and gains must pair one to one, and
    // a bad entry in either is reported under the microphone's path.
    if (const json *calibration = find(mics[i], "calibration");
        calibration != nullptr && !calibration->is_null()) {
      onlyKeys(*calibration, path + ".calibration", {"frequencies", "gains"});
      mic.frequencies = numbers<float>(array(*calibration, "frequencies", path), path);
      mic.gains = numbers<float>(array(*calibration, "gains", path), path);
      if (mic.frequencies.size() != mic.gains.size())
        bad(path + ".calibration", "needs one gain per frequency");
      mic.calibrated = true;
    }
    d.microphones.push_back(std::move(mic));
  }
  const json &slots = array(root, "slots", "");
  for (size_t i = 0; i < slots.size(); ++i)
    d.initial.slots.push_back(readSlot(slots[i], "slots[" + std::to_string(i) + "]"));
  const json &parameters = array(root, "parameters", "");
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string path = "parameters[" + std::to_string(i) + "]";
    const json &entry = parameters[i];
    onlyKeys(entry, path,
             {"id", "name", "unit", "description", "group", "min", "max", "default", "step",
              "perSlot", "value"});
    Parameter p;
    p.id = integer(entry, "id", 0, path);
    p.name = text(entry, "name", path);
    p.unit = text(entry, "unit", path);
    p.description = text(entry, "description", path);
    p.group = text(entry, "group", path);
    p.min = number(entry, "min", 0, path);
    p.max = number(entry, "max", 0, path);
    p.defaultValue = number(entry, "default", 0, path);
    p.step = number(entry, "step", 0, path);
    p.perSlot = boolean(entry, "perSlot", false, path);
    // Stored only when given, so readState can fall back to the default.
    if (find(entry, "value") != nullptr)
      p.value = number(entry, "value", 0, path);
    d.parameters.push_back(std::move(p));
  }
  const json &remaps = array(root, "remaps", "");
  for (size_t i = 0; i < remaps.size(); ++i) {
    const std::string path = "remaps[" + std::to_string(i) + "]";
    onlyKeys(remaps[i], path, {"speaker", "oldGroup", "newGroup"});
    d.remaps.push_back({integer(remaps[i], "speaker", 0, path),
                        integer(remaps[i], "oldGroup", 0, path),
                        integer(remaps[i], "newGroup", 0, path)});
  }
  const json &addresses = array(root, "addresses", "");
  for (size_t i = 0; i < addresses.size(); ++i) {
    const std::string path = "addresses[" + std::to_string(i) + "]";
    // connectDelayMs defaults to 0 when absent.
    onlyKeys(addresses[i], path, {"address", "port", "connectDelayMs"});
    d.addresses.push_back({text(addresses[i], "address", path),
                           integer(addresses[i], "port", 0, path),
                           integer(addresses[i], "connectDelayMs", 0, path)});
  }
}

// Needs slots, inputs and parameters already read. With no state section the active slot is 0 when
// slots exist, else -1, and any value from -1 to the last slot index passes the check.
void readState(const json &root, Description &d) {
  State &s = d.initial;
  s.activeSlot = d.initial.slots.empty() ? -1 : 0;
  if (const json *state = find(root, "state")) {
    onlyKeys(*state, "state", {"activeSlot", "processing", "measurementMode"});
    s.activeSlot = integer(*state, "activeSlot", s.activeSlot, "state");
    // Once the section is present, a missing flag becomes false.
    s.processing = boolean(*state, "processing", false, "state");
    s.measurementMode = boolean(*state, "measurementMode", false, "state");
  }
  if (s.activeSlot < -1 || s.activeSlot >= static_cast<int>(s.slots.size()))
    bad("state.activeSlot", "no such slot");
  // One low and one high shelf per input, all starting at 0.
  s.lowShelf.assign(d.inputs.size(), 0.0);
  s.highShelf.assign(d.inputs.size(), 0.0);
  // Per-slot parameters get one value per slot, at least one even with no slots, and others get
  // one; the built-in gain trim with four slots starts as [0, 0, 0, 0].
  const size_t slots = std::max<size_t>(1, s.slots.size());
  for (const Parameter &p : d.parameters)
    s.parameterValues.emplace_back(p.perSlot ? slots : 1, p.value.value_or(p.defaultValue));
}

// Optional; each field falls back to empty text or 0.
void readLan(const json &root, Description &d) {
  const json *lan = find(root, "lan");
  if (lan == nullptr)
    return;
  onlyKeys(*lan, "lan", {"manufacturer", "name", "model", "uniqueId", "restPort", "serviceFlags"});
  d.lan.manufacturer = text(*lan, "manufacturer", "lan");
  d.lan.name = text(*lan, "name", "lan");
  d.lan.model = text(*lan, "model", "lan");
  d.lan.uniqueId = text(*lan, "uniqueId", "lan");
  d.lan.restPort = integer(*lan, "restPort", 0, "lan");
  d.lan.serviceFlags = integer(*lan, "serviceFlags", 0, "lan");
}

void readRoom(const json &root, Description &d) {
  const json *room = find(root, "room");
  if (room == nullptr)
    return;
  const std::string path = "room";
  onlyKeys(*room, path, {"seed", "positions", "modes", "reflections"});
  // A negative seed wraps on the cast, so -1 becomes 4294967295.
  d.room.seed = static_cast<uint32_t>(integer(*room, "seed", 1, path));
  const json &positions = array(*room, "positions", path);
  for (size_t i = 0; i < positions.size(); ++i) {
    const std::string here = path + ".positions[" + std::to_string(i) + "]";
    auto distances = numbers<double>(positions[i], here);
    // The negated test also rejects NaN. Rows are listening positions and entries speakers, as
    // roomResponse looks them up.
    for (double metres : distances)
      if (!(metres > 0 && metres <= 100))
        bad(here, "distances are metres above 0 and up to 100");
    d.room.distances.push_back(std::move(distances));
  }
  // Only a present key replaces the room's modes, so an absent key keeps them and an empty list
  // clears them.
  if (find(*room, "modes") != nullptr) {
    d.room.modes.clear();
    const json &list = array(*room, "modes", path);
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string here = path + ".modes[" + std::to_string(i) + "]";
      onlyKeys(list[i], here, {"frequency", "decay", "level"});
      RoomMode mode;
      mode.frequency = number(list[i], "frequency", 0, here);
      mode.decay = number(list[i], "decay", mode.decay, here);
      mode.level = number(list[i], "level", mode.level, here);
      // frequency has no usable default, since 0 fails this check; decay and level fall back to
      // RoomMode's own values.
      if (mode.frequency <= 0 || mode.decay <= 0 || mode.decay > 10)
        bad(here, "needs a frequency above 0 Hz and a decay above 0 and up to 10 s");
      d.room.modes.push_back(mode);
    }
  }
  // Same replace-only-when-present rule, with each delay from 0 to 200 ms and each level at most 0
  // dB.
  if (find(*room, "reflections") != nullptr) {
    d.room.reflections.clear();
    const json &list = array(*room, "reflections", path);
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string here = path + ".reflections[" + std::to_string(i) + "]";
      onlyKeys(list[i], here, {"delay", "level"});
      Reflection reflection;
      reflection.delayMs = number(list[i], "delay", 0, here);
      reflection.level = number(list[i], "level", reflection.level, here);
      if (reflection.delayMs < 0 || reflection.delayMs > 200 || reflection.level > 0)
        bad(here, "needs a delay of 0 to 200 ms and a level of at most 0 dB");
      d.room.reflections.push_back(reflection);
    }
  }
}

} // namespace

bool GainRange::contains(double value) const {
  // A value a step-snapped conversion lands on may carry rounding noise.
  const double slack = 1e-9 * std::max(1.0, std::fabs(max - min));
  return std::isfinite(value) && value >= min - slack && value <= max + slack;
}

// Returns the first entry matching both address and port, or null.
const Address *Description::answersAt(std::string_view address, int port) const {
  for (const Address &entry : addresses)
    if (entry.address == address && entry.port == port)
      return &entry;
  return nullptr;
}

// readState gives each parameter at least one value. A single value serves every slot; otherwise
// the active slot picks one, with -1 read as slot 0 and slots past the end clamped to the last.
double Description::parameterValue(const State &state, size_t position) const {
  const auto &values = state.parameterValues[position];
  if (values.size() == 1)
    return values[0];
  const size_t slot = state.activeSlot >= 0 ? static_cast<size_t>(state.activeSlot) : 0;
  return values[std::min(slot, values.size() - 1)];
}

// Same slot choice without the single-value shortcut, which the clamp already covers: one value
// gives index 0.
double &Description::parameterValue(State &state, size_t position) const {
  auto &values = state.parameterValues[position];
  const size_t slot = state.activeSlot >= 0 ? static_cast<size_t>(state.activeSlot) : 0;
  return values[std::min(slot, values.size() - 1)];
}

std::shared_ptr<const Description> readDescription(std::string_view text) {
  // With exceptions off, bad JSON yields a discarded value, turned here into one plain error.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded())
    throw std::runtime_error("not valid JSON");
  onlyKeys(root, "description",
           {"device", "gains", "capabilities", "speakers", "inputs", "microphones", "slots",
            "parameters", "state", "remaps", "addresses", "room", "lan"});
  auto d = std::make_shared<Description>();
  // Order matters: lists first, device before the microphone loop below since it needs sampleRate,
  // and state after lists.
  readLists(root, *d);
  readDevice(root, *d);
  readGains(root, *d);
  readCapabilities(root, *d);
  readState(root, *d);
  readRoom(root, *d);
  readLan(root, *d);
  // Each calibration points into its microphone's own vectors, so it is set only after every list
  // is complete and nothing resizes them afterwards.
  for (Microphone &mic : d->microphones)
    if (mic.calibrated)
      mic.calibration = {static_cast<int32_t>(mic.frequencies.size()), d->sampleRate,
                         mic.frequencies.data(), mic.gains.data()};
  return d;
}

const char *defaultDescriptionText() {
  return defaultText;
}

std::shared_ptr<const Description> configuredDescription() {
  // An unset or empty variable selects the built-in text.
  const char *path = std::getenv("BREL_SIM_DEVICE");
  if (path == nullptr || *path == '\0')
    return readDescription(defaultText);
  // The file is read as bytes in one go, and parse errors are rethrown with the variable and path
  // in front.
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw std::runtime_error(std::string("BREL_SIM_DEVICE names ") + path +
                             ", which cannot be read");
  std::stringstream content;
  content << file.rdbuf();
  try {
    return readDescription(content.str());
  } catch (const std::exception &error) {
    throw std::runtime_error(std::string("BREL_SIM_DEVICE ") + path + ": " + error.what());
  }
}

// Writes the same keys readSlot accepts, so a slot survives a round trip.
json slotJson(const Slot &slot) {
  return {{"name", slot.name},
          {"description", slot.description},
          {"technology", slot.technology},
          {"uuid", slot.uuid},
          {"time", slot.timeMs},
          {"result", slot.result}};
}

json slotsJson(const State &s) {
  json slots = json::array();
  for (const Slot &slot : s.slots)
    slots.push_back(slotJson(slot));
  return slots;
}

// Keyed by each parameter's id as text and holding the whole value list, one entry per slot for
// per-slot parameters; a repeated id keeps the later parameter's values.
json parametersJson(const Description &d, const State &s) {
  json parameters = json::object();
  for (size_t i = 0; i < d.parameters.size(); ++i)
    parameters[std::to_string(d.parameters[i].id)] = s.parameterValues[i];
  return parameters;
}

// Gathers the live state under fixed keys, with slots and parameters built by the helpers above.
json stateJson(const Description &d, const State &s) {
  const json slots = slotsJson(s);
  const json parameters = parametersJson(d, s);
  return {{"master", s.master},         {"mic", s.mic},
          {"stimulus", s.stimulus},     {"activeSlot", s.activeSlot},
          {"processing", s.processing}, {"measurementMode", s.measurementMode},
          {"playing", s.playing},       {"slots", slots},
          {"lowShelf", s.lowShelf},     {"highShelf", s.highShelf},
          {"parameters", parameters}};
}

} // namespace brelsim
