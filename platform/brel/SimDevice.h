// The simulated processor: what it is (a description read from JSON) and what it is doing
// now (its live state).
#pragma once

#include "brel.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelsim {

struct GainRange {
  bool present = false;
  double min = 0;
  double max = 0;
  double step = 0;

  bool contains(double value) const;
};

struct Speaker {
  std::string name;
  int type = 1;
  int group = 0;
  float rangeLimits[2] = {0, 0};
  int input = -1;
};

struct Input {
  std::string name;
  int type = 0;
};

struct Microphone {
  std::string name;
  std::vector<float> frequencies;
  std::vector<float> gains;
  bool calibrated = false;
  brel_calibration calibration{}; // points into the two lists above
};

struct Slot {
  std::string name;
  std::string description;
  std::string technology;
  std::string uuid;
  int64_t timeMs = 0;
  int result = 0; // non-zero: the slot cannot be read
};

struct Parameter {
  int id = 0;
  std::string name;
  std::string unit;
  std::string description;
  std::string group;
  double min = 0;
  double max = 0;
  double defaultValue = 0;
  double step = 0;
  bool perSlot = false;
  std::optional<double> value; // the starting value, else the default
};

struct Address {
  std::string address;
  int port = 0;
  int connectDelayMs = 0;
};

// The record a LAN search reports for the processor.
struct LanRecord {
  std::string manufacturer;
  std::string name;
  std::string model;
  std::string uniqueId;
  int restPort = 0;
  int serviceFlags = 0;
};

// The room the processor plays into: where the listening positions are and how it sounds.
struct RoomMode {
  double frequency = 0; // Hz
  double decay = 0.5;   // seconds to fall by 60 dB
  double level = 6;     // dB above the direct sound where the mode is fully excited
};
struct Reflection {
  double delayMs = 0; // after the direct sound
  double level = -10; // dB against the direct sound
};
struct Room {
  uint32_t seed = 1;
  std::vector<std::vector<double>> distances; // per listed position, metres per speaker
  std::vector<RoomMode> modes{{42, 0.6, 8}, {68, 0.45, 5}, {95, 0.35, 4}};
  std::vector<Reflection> reflections{{3.1, -6}, {5.7, -8}, {9.4, -11}, {14.2, -14}};
};

// What the device is doing; reads answer from it, writes change it.
struct State {
  double master = 0;
  double mic = 0;
  std::vector<double> stimulus; // per speaker channel
  int activeSlot = 0;
  bool processing = false;
  bool measurementMode = false;
  int playing = -1; // the channel whose stimulus plays, -1 none
  std::vector<Slot> slots;
  std::vector<double> lowShelf; // per input, dB
  std::vector<double> highShelf;
  std::vector<std::vector<double>> parameterValues; // per parameter: one per slot, or one
};

struct Description {
  std::string uuid;
  std::string manufacturer;
  std::string name;
  std::string model;
  std::string configuration;
  int numMics = 0;
  int numInputs = 0;
  int numSpeakers = 0;
  int numFilterSlots = 0;
  int sampleRate = 48000;

  int gainInfoResult = 0;
  GainRange master;
  GainRange mic;
  GainRange stimulus;

  bool bassControl = false;
  bool equalizer = false;
  bool multiSpeaker = false;
  int numProcessUnits = 0;
  std::optional<std::vector<int32_t>> speakerProcessUnits;
  std::optional<std::vector<int32_t>> maxCrossTerms;
  float crossoverMax = 0;

  std::vector<Speaker> speakers;
  std::vector<Input> inputs;
  std::vector<Microphone> microphones;
  std::vector<Parameter> parameters;
  std::vector<brel_remap> remaps;
  std::vector<Address> addresses;
  LanRecord lan;
  Room room;

  State initial;

  const Address *answersAt(std::string_view address, int port) const;
  double parameterValue(const State &state, size_t position) const;
  double &parameterValue(State &state, size_t position) const;
};

// Reads a description; throws std::runtime_error naming the faulty entry.
std::shared_ptr<const Description> readDescription(std::string_view json);
// The built-in 5.1 processor.
const char *defaultDescriptionText();
// The processor of this process: the file BREL_SIM_DEVICE names, else the built-in one.
// Throws std::runtime_error naming the file and the faulty entry.
std::shared_ptr<const Description> configuredDescription();

// Reads one slot record; throws std::runtime_error naming `path`.
Slot readSlot(const nlohmann::json &entry, const std::string &path);
nlohmann::json slotJson(const Slot &slot);
// The slots and the parameter values (by parameter id) as the state and the
// processor's kept memory write them.
nlohmann::json slotsJson(const State &state);
nlohmann::json parametersJson(const Description &description, const State &state);
nlohmann::json stateJson(const Description &description, const State &state);

} // namespace brelsim
