// The device and parameter families, answered by the simulated processor or a recording endpoint.
#include "Endpoint.h"
#include "Engine.h"

#include <cmath>
#include <optional>

using brelsim::Connection;
using brelsim::Description;
using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using brelsim::State;
using nlohmann::json;

namespace {

using Body = std::function<void(Connection &, const Description &, State &)>;
// The same call on a recording endpoint, run without the engine lock.
using EndpointBody = std::function<void(Connection &)>;

// Checks run in order: engine started, handle present, handle known. So a null handle on a stopped
// engine reports BREL_NOT_READY_ERROR.
std::shared_ptr<Connection> connectionFor(Engine &engine, const void *handle) {
  if (!engine.started)
    fail(BREL_NOT_READY_ERROR, "the engine is not initialised");
  if (handle == nullptr)
    fail(BREL_INVALID_ARGUMENT, "no device handle");
  auto connection = engine.find<Connection>(handle);
  if (!connection)
    fail(BREL_INVALID_ARGUMENT, "unknown or closed device handle");
  return connection;
}

// One call on an open connection, under the engine lock; on an endpoint connection the
// endpoint's own body, else 9999.
int deviceCall(const char *function, brel_device *handle, const std::function<json()> &arguments,
               const Body &body, const EndpointBody &onEndpoint = nullptr) {
  // The argument builder is passed to engine.run separately from the work lambda, so the call can
  // be recorded apart from running it.
  Engine &engine = Engine::get();
  return engine.run(function, handle, Family::Engine, arguments, [&] {
    std::unique_lock lock(engine.mutex);
    const auto connection = connectionFor(engine, handle);
    // A dropped connection refuses every call routed through here, including calls that only read.
    if (connection->dropped)
      fail(BREL_NETWORK_ERROR, "the connection to " + connection->address + ":" +
                                   std::to_string(connection->port) + " is lost");
    if (connection->endpoint) {
      if (!onEndpoint)
        fail(BREL_ENDPOINT_NOT_IMPLEMENTED, "a recording endpoint has no such call");
      // The engine lock is released before endpoint work so a slow endpoint does not block other
      // calls; the local shared_ptr keeps the connection alive meanwhile.
      lock.unlock();
      onEndpoint(*connection);
      return;
    }
    // Simulated bodies run with the engine mutex still held, so they may read and change
    // engine.state directly.
    body(*connection, connection->hold(engine.description), engine.state);
  });
}

// Rejects a null output pointer before anything is written through it.
template <class T> T &out(T *pointer) {
  if (pointer == nullptr)
    fail(BREL_INVALID_ARGUMENT, "no record to fill");
  return *pointer;
}

// A negative value is rejected before the cast, so -1 cannot wrap to a huge index; with count 3,
// only 0, 1 and 2 pass.
size_t index(int value, size_t count, const char *what) {
  if (value < 0 || static_cast<size_t>(value) >= count)
    fail(BREL_INVALID_ARGUMENT, std::string(what) + " " + std::to_string(value) +
                                    " is not one of the device's " + std::to_string(count));
  return static_cast<size_t>(value);
}

const char *orEmpty(const char *text) {
  return text != nullptr ? text : "";
}

// A null record becomes JSON null, matching the deletion case in brel_dev_set_slotinfo.
json slotRecordJson(const brel_slot_info *info) {
  if (info == nullptr)
    return nullptr;
  return {{"name", orEmpty(info->name)},
          {"description", orEmpty(info->description)},
          {"technology", orEmpty(info->technology)},
          {"uuid", orEmpty(info->uuid)},
          {"time", info->time_ms}};
}

// A device without this gain range reports BREL_NOT_IMPLEMENTED for both reading and writing it.
const brelsim::GainRange &range(const brelsim::GainRange &gain, const char *name) {
  if (!gain.present)
    fail(BREL_NOT_IMPLEMENTED, std::string("the device has no adjustable ") + name + " gain");
  return gain;
}

void setGain(const brelsim::GainRange &gain, const char *name, double value, double &stored,
             uint32_t echoMask) {
  // The presence check comes first, so an absent range gives BREL_NOT_IMPLEMENTED rather than an
  // out-of-range error.
  range(gain, name);
  if (!gain.contains(value))
    fail(BREL_INVALID_ARGUMENT, std::string(name) + " gain " + std::to_string(value) +
                                    " dB is outside " + std::to_string(gain.min) + ".." +
                                    std::to_string(gain.max) + " dB");
  // Comparing before storing means setting the same value twice sends at most one echo; a mask of
  // 0 sends none.
  const bool changed = stored != value;
  stored = value;
  if (changed && echoMask != 0)
    Engine::get().echo(echoMask);
}

json handleOnly() {
  return json::object();
}

// Shared by the low and high shelf setters; the equaliser check comes before the input check,
// which comes before the NaN or infinity check, so the first failing rule decides the error.
int setShelf(const char *function, brel_device *handle, int input, double gain_db, bool low) {
  return deviceCall(
      function, handle,
      [&] {
        return json{{"input", input}, {"gain", gain_db}};
      },
      [&](Connection &, const Description &d, State &s) {
        if (!d.equalizer)
          fail(BREL_NOT_IMPLEMENTED, "the device has no equaliser");
        auto &shelves = low ? s.lowShelf : s.highShelf;
        const size_t i = index(input, shelves.size(), "input");
        if (!std::isfinite(gain_db))
          fail(BREL_INVALID_ARGUMENT, "the shelf gain is not a number");
        // No echo or remember follows, unlike slot and gain changes.
        shelves[i] = gain_db;
      });
}

// Builds the recorded arguments only; a null positions array or a non-positive count gives an
// empty list, and values are omitted when null.
json positionsJson(const int32_t *positions, const double *values, int count) {
  json list = json::array();
  for (int i = 0; positions != nullptr && i < count; ++i) {
    json entry{{"position", positions[i]}};
    if (values != nullptr)
      entry["value"] = values[i];
    list.push_back(entry);
  }
  return list;
}

// A count of 0 passes even with null arrays. Every position is validated before the caller reads
// or writes any value.
void checkPositions(const Description &d, const int32_t *positions, const void *values, int count) {
  if (count < 0 || (count > 0 && (positions == nullptr || values == nullptr)))
    fail(BREL_INVALID_ARGUMENT, "no positions or values for " + std::to_string(count));
  for (int i = 0; i < count; ++i)
    index(positions[i], d.parameters.size(), "parameter position");
}

} // namespace

extern "C" {

// A described address is answered by the simulated processor after its configured delay; any other
// address goes to connectEndpoint.
int brel_dev_zazadiv(brel_device **handle, const char *address, int port) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_dev_zazadiv", nullptr, Family::Engine,
      [&] {
        return json{{"address", address != nullptr ? json(address) : json()}, {"port", port}};
      },
      [&] {
        if (handle == nullptr || address == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle to fill or no address");
        const std::string where = std::string(address) + ":" + std::to_string(port);
        std::optional<int> delayMs;
        {
          // The lock covers only the description lookup, so the delay and the endpoint connection
          // run unlocked.
          std::lock_guard lock(engine.mutex);
          if (const brelsim::Address *entry = engine.description->answersAt(address, port))
            delayMs = entry->connectDelayMs;
        }
        std::shared_ptr<Connection> connection;
        if (delayMs) {
          // A delay of 0 or less connects at once.
          if (*delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(*delayMs));
          connection = std::make_shared<Connection>();
          connection->address = address;
          connection->port = port;
        } else {
          connection = brelsim::connectEndpoint(address, port);
        }
        std::lock_guard lock(engine.mutex);
        // Rechecked after relocking because the engine may have stopped during the unlocked delay
        // or connect.
        if (!engine.started)
          fail(BREL_NOT_READY_ERROR, "the engine stopped while connecting");
        *handle = static_cast<brel_device *>(engine.add(std::move(connection)));
        brelsim::logMessage(2, ("connected to " + where).c_str());
      });
}

// A null handle returns success without touching the engine.
int brel_dev_disconnect(brel_device *handle) {
  Engine &engine = Engine::get();
  return engine.run("brel_dev_disconnect", handle, Family::Engine, handleOnly, [&] {
    if (handle == nullptr)
      return; // after a failed connect there is nothing to close
    std::unique_lock lock(engine.mutex);
    connectionFor(engine, handle);
    // Unsubscribe is called for the handle with no user or callback, before the handle is removed.
    engine.unsubscribe(lock, reinterpret_cast<uintptr_t>(handle), nullptr, nullptr, true);
    // The removed object is held in closed, and the explicit unlock means it is destroyed after
    // the engine mutex is released rather than under it.
    auto closed = engine.remove(handle);
    lock.unlock();
  });
}

// Routed through deviceCall with no endpoint body, so endpoint connections get
// BREL_ENDPOINT_NOT_IMPLEMENTED and dropped connections get BREL_NETWORK_ERROR.
int brel_dev_subscribe(brel_device *handle, void *user, brel_notify_callback callback) {
  return deviceCall(
      "brel_dev_subscribe", handle,
      [&] {
        return json{{"user", reinterpret_cast<uintptr_t>(user)}};
      },
      [&](Connection &, const Description &, State &) {
        if (callback == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no callback");
        Engine::get().subscribe(reinterpret_cast<uintptr_t>(handle), user, callback);
      });
}

// Unlike subscribe, this bypasses deviceCall, so it also works on endpoint and dropped
// connections.
int brel_dev_unsubscribe(brel_device *handle, void *user, brel_notify_callback callback) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_dev_unsubscribe", handle, Family::Engine,
      [&] {
        return json{{"user", reinterpret_cast<uintptr_t>(user)}};
      },
      [&] {
        if (handle == nullptr)
          return;
        std::unique_lock lock(engine.mutex);
        connectionFor(engine, handle); // a lost connection still unsubscribes
        engine.unsubscribe(lock, reinterpret_cast<uintptr_t>(handle), user, callback, false);
      });
}

// The strings point into the description's storage, not into copies.
int brel_dev_deviceinfo(brel_device_info *info, brel_device *handle) {
  return deviceCall(
      "brel_dev_deviceinfo", handle, handleOnly,
      [&](Connection &, const Description &d, State &) {
        out(info) = {d.uuid.c_str(),  d.manufacturer.c_str(),  d.name.c_str(),
                     d.model.c_str(), d.configuration.c_str(), d.numMics,
                     d.numInputs,     d.numSpeakers,           d.numFilterSlots,
                     d.sampleRate};
      },
      [&](Connection &endpoint) { brelsim::endpointDeviceInfo(endpoint, out(info)); });
}

// Each output may be null and is then skipped; an endpoint connection fills only the microphone
// range.
int brel_dev_gaininfo(brel_gain_info *speaker, brel_gain_info *mic, brel_gain_info *stimulus,
                      brel_device *handle) {
  return deviceCall(
      "brel_dev_gaininfo", handle, handleOnly,
      [&](Connection &, const Description &d, State &) {
        if (d.gainInfoResult != BREL_SUCCESS)
          fail(d.gainInfoResult, "the device did not report its gain ranges");
        const auto fill = [](brel_gain_info *target, const brelsim::GainRange &g) {
          if (target != nullptr)
            *target = {g.min, g.max, g.step};
        };
        fill(speaker, d.master);
        fill(mic, d.mic);
        fill(stimulus, d.stimulus);
      },
      [&](Connection &endpoint) { brelsim::endpointGainInfo(endpoint, mic); });
}

// Checking the output first means a null info is reported before a bad microphone number.
int brel_dev_micinfo(brel_mic_info *info, brel_device *handle, int mic) {
  return deviceCall(
      "brel_dev_micinfo", handle,
      [&] {
        return json{{"mic", mic}};
      },
      [&](Connection &, const Description &d, State &) {
        out(info);
        const auto &m = d.microphones[index(mic, d.microphones.size(), "microphone")];
        *info = {m.name.c_str(), m.calibrated ? &m.calibration : nullptr};
      },
      [&](Connection &endpoint) { brelsim::endpointMicInfo(endpoint, out(info), mic); });
}

int brel_dev_speakerinfo(brel_speaker_info *info, brel_device *handle, int speaker) {
  return deviceCall(
      "brel_dev_speakerinfo", handle,
      [&] {
        return json{{"speaker", speaker}};
      },
      [&](Connection &, const Description &d, State &) {
        out(info);
        const auto &s = d.speakers[index(speaker, d.speakers.size(), "speaker")];
        *info = {s.name.c_str(), s.type, s.group, {s.rangeLimits[0], s.rangeLimits[1]}, s.input, 0};
      });
}

int brel_dev_devicecaps(brel_device_caps *caps, brel_device *handle) {
  return deviceCall("brel_dev_devicecaps", handle, handleOnly,
                    [&](Connection &, const Description &d, State &) {
                      out(caps) = {d.bassControl,
                                   d.equalizer,
                                   d.multiSpeaker,
                                   d.numProcessUnits,
                                   d.speakerProcessUnits ? d.speakerProcessUnits->data() : nullptr,
                                   d.maxCrossTerms ? d.maxCrossTerms->data() : nullptr,
                                   d.crossoverMax,
                                   0};
                    });
}

int brel_dev_inputinfo(brel_input_info *info, brel_device *handle, int input) {
  return deviceCall(
      "brel_dev_inputinfo", handle,
      [&] {
        return json{{"input", input}};
      },
      [&](Connection &, const Description &d, State &) {
        out(info);
        const auto &i = d.inputs[index(input, d.inputs.size(), "input")];
        *info = {i.name.c_str(), i.type, 0};
      });
}

// Strings pass through the connection's keep, so the returned pointers stay tied to the connection
// rather than to the slot record.
int brel_dev_slotinfo(brel_slot_info *info, brel_device *handle, int slot) {
  return deviceCall(
      "brel_dev_slotinfo", handle,
      [&] {
        return json{{"slot", slot}};
      },
      [&](Connection &c, const Description &, State &s) {
        out(info);
        const auto &record = s.slots[index(slot, s.slots.size(), "slot")];
        // Each slot carries its own result code, so one unreadable slot fails without affecting
        // the others.
        if (record.result != BREL_SUCCESS)
          fail(record.result, "slot " + std::to_string(slot) + " cannot be read");
        *info = {c.keep(record.name), c.keep(record.description), c.keep(record.technology),
                 c.keep(record.uuid), record.timeMs};
      });
}

int brel_dev_set_slotinfo(brel_device *handle, const brel_slot_info *info, int slot) {
  return deviceCall(
      "brel_dev_set_slotinfo", handle,
      [&] {
        return json{{"slot", slot}, {"info", slotRecordJson(info)}};
      },
      [&](Connection &, const Description &, State &s) {
        auto &record = s.slots[index(slot, s.slots.size(), "slot")];
        brelsim::Slot written; // no record: the filter is deleted
        if (info != nullptr)
          written = {orEmpty(info->name),
                     orEmpty(info->description),
                     orEmpty(info->technology),
                     orEmpty(info->uuid),
                     info->time_ms,
                     0};
        // The change is judged on the JSON forms, so rewriting identical contents neither echoes
        // nor remembers.
        const bool changed = brelsim::slotJson(written) != brelsim::slotJson(record);
        record = std::move(written);
        if (changed) {
          Engine::get().echo(BREL_SLOT_INFO_CHANGED);
          Engine::get().remember();
        }
      });
}

// Reading also requires the master range, so a device without one reports BREL_NOT_IMPLEMENTED
// here too.
int brel_dev_speaker_gain(double *gain_db, brel_device *handle) {
  return deviceCall("brel_dev_speaker_gain", handle, handleOnly,
                    [&](Connection &, const Description &d, State &s) {
                      range(d.master, "master");
                      out(gain_db) = s.master;
                    });
}

int brel_dev_set_speaker_gain(brel_device *handle, double gain_db) {
  return deviceCall(
      "brel_dev_set_speaker_gain", handle,
      [&] {
        return json{{"gain", gain_db}};
      },
      [&](Connection &, const Description &d, State &s) {
        setGain(d.master, "master", gain_db, s.master, BREL_SPEAKER_GAIN_CHANGED);
      });
}

int brel_dev_mic_gain(double *gain_db, brel_device *handle) {
  return deviceCall(
      "brel_dev_mic_gain", handle, handleOnly,
      [&](Connection &, const Description &d, State &s) {
        range(d.mic, "microphone");
        out(gain_db) = s.mic;
      },
      [&](Connection &endpoint) {
        // The output is checked before the endpoint is queried, so a null pointer causes no
        // endpoint traffic.
        out(gain_db);
        *gain_db = brelsim::endpointMicGain(endpoint);
      });
}

int brel_dev_set_mic_gain(brel_device *handle, double gain_db) {
  return deviceCall(
      "brel_dev_set_mic_gain", handle,
      [&] {
        return json{{"gain", gain_db}};
      },
      [&](Connection &, const Description &d, State &s) {
        setGain(d.mic, "microphone", gain_db, s.mic, BREL_MIC_GAIN_CHANGED);
      },
      [&](Connection &endpoint) { brelsim::endpointSetMicGain(endpoint, gain_db); });
}

// The channel count comes from the state's stimulus list, not from the description.
int brel_dev_stim_gain(double *gain_db, brel_device *handle, int channel) {
  return deviceCall(
      "brel_dev_stim_gain", handle,
      [&] {
        return json{{"channel", channel}};
      },
      [&](Connection &, const Description &d, State &s) {
        range(d.stimulus, "stimulus");
        out(gain_db) = s.stimulus[index(channel, s.stimulus.size(), "channel")];
      });
}

int brel_dev_set_stim_gain(brel_device *handle, int channel, double gain_db) {
  return deviceCall(
      "brel_dev_set_stim_gain", handle,
      [&] {
        return json{{"channel", channel}, {"gain", gain_db}};
      },
      [&](Connection &, const Description &d, State &s) {
        double &stored = s.stimulus[index(channel, s.stimulus.size(), "channel")];
        // The channel is checked before the gain range; the mask of 0 means stimulus changes are
        // never echoed.
        setGain(d.stimulus, "stimulus", gain_db, stored, 0);
      });
}

int brel_dev_active_slot(int *slot, brel_device *handle) {
  return deviceCall("brel_dev_active_slot", handle, handleOnly,
                    [&](Connection &, const Description &, State &s) { out(slot) = s.activeSlot; });
}

int brel_dev_set_active_slot(brel_device *handle, int slot) {
  return deviceCall(
      "brel_dev_set_active_slot", handle,
      [&] {
        return json{{"slot", slot}};
      },
      [&](Connection &, const Description &, State &s) {
        // The slot is validated against the slot count; choosing the already active slot sends no
        // echo.
        index(slot, s.slots.size(), "slot");
        if (s.activeSlot != slot) {
          s.activeSlot = slot;
          Engine::get().echo(BREL_ACTIVE_SLOT_CHANGED);
          Engine::get().remember();
        }
      });
}

int brel_dev_processing_state(int *on, brel_device *handle) {
  return deviceCall(
      "brel_dev_processing_state", handle, handleOnly,
      [&](Connection &, const Description &, State &s) { out(on) = s.processing ? 1 : 0; });
}

int brel_dev_set_processing_state(brel_device *handle, int on) {
  return deviceCall(
      "brel_dev_set_processing_state", handle,
      [&] {
        return json{{"on", on}};
      },
      [&](Connection &, const Description &, State &s) {
        // Any nonzero value means on; for example, 5 is stored as true and later reads back as 1.
        if (s.processing != (on != 0)) {
          s.processing = on != 0;
          Engine::get().echo(BREL_FILTER_STATE_CHANGED);
          Engine::get().remember();
        }
      });
}

int brel_dev_get_measurement_mode(brel_device *handle, int *active) {
  return deviceCall("brel_dev_get_measurement_mode", handle, handleOnly,
                    [&](Connection &, const Description &, State &s) {
                      out(active) = s.measurementMode ? 1 : 0;
                    });
}

int brel_dev_set_measurement_mode(brel_device *handle, int active) {
  return deviceCall(
      "brel_dev_set_measurement_mode", handle,
      [&] {
        return json{{"active", active}};
      },
      [&](Connection &, const Description &, State &s) { s.measurementMode = active != 0; });
}

int brel_dev_play_stimuli(brel_device *handle, int speaker) {
  return deviceCall(
      "brel_dev_play_stimuli", handle,
      [&] {
        return json{{"speaker", speaker}};
      },
      [&](Connection &, const Description &d, State &s) {
        // Stores the speaker index; -1, set by cancel, means nothing plays, and
        // brel_dev_playing_stimuli reports 1 for any index of 0 or more.
        s.playing = static_cast<int>(index(speaker, d.speakers.size(), "speaker"));
      });
}

int brel_dev_cancel_stimuli(brel_device *handle) {
  return deviceCall("brel_dev_cancel_stimuli", handle, handleOnly,
                    [&](Connection &, const Description &, State &s) { s.playing = -1; });
}

int brel_dev_playing_stimuli(int *playing, brel_device *handle) {
  return deviceCall(
      "brel_dev_playing_stimuli", handle, handleOnly,
      [&](Connection &, const Description &, State &s) { out(playing) = s.playing >= 0 ? 1 : 0; });
}

int brel_dev_eq_set_single_low_shelf_gain(brel_device *handle, int input, double gain_db) {
  return setShelf("brel_dev_eq_set_single_low_shelf_gain", handle, input, gain_db, true);
}

int brel_dev_eq_set_single_high_shelf_gain(brel_device *handle, int input, double gain_db) {
  return setShelf("brel_dev_eq_set_single_high_shelf_gain", handle, input, gain_db, false);
}

int brel_dev_preview_remaps(const brel_remap **remaps, int *count, brel_device *handle) {
  return deviceCall("brel_dev_preview_remaps", handle, handleOnly,
                    [&](Connection &, const Description &d, State &) {
                      // An empty list yields a null pointer with a count of 0; otherwise the
                      // pointer refers to the description's own array.
                      out(remaps) = d.remaps.empty() ? nullptr : d.remaps.data();
                      out(count) = static_cast<int>(d.remaps.size());
                    });
}

int brel_params_get_count(brel_device *handle, int32_t *count) {
  return deviceCall("brel_params_get_count", handle, handleOnly,
                    [&](Connection &, const Description &d, State &) {
                      out(count) = static_cast<int32_t>(d.parameters.size());
                    });
}

int brel_params_get_info(brel_device *handle, int position, brel_param_info *info) {
  return deviceCall(
      "brel_params_get_info", handle,
      [&] {
        return json{{"position", position}};
      },
      [&](Connection &, const Description &d, State &) {
        out(info);
        const auto &p = d.parameters[index(position, d.parameters.size(), "parameter position")];
        *info = {p.id,
                 0,
                 p.min,
                 p.max,
                 p.defaultValue,
                 p.step,
                 p.name.c_str(),
                 p.unit.c_str(),
                 p.description.c_str(),
                 p.group.c_str()};
      });
}

int brel_params_get_values(brel_device *handle, const int32_t *positions, double *values, int count,
                           int flags) {
  return deviceCall(
      "brel_params_get_values", handle,
      [&] {
        // Only positions are recorded, since the values array is output here.
        return json{{"positions", positionsJson(positions, nullptr, count)}, {"flags", flags}};
      },
      [&](Connection &, const Description &d, State &s) {
        checkPositions(d, positions, values, count);
        for (int i = 0; i < count; ++i)
          values[i] = d.parameterValue(s, static_cast<size_t>(positions[i]));
      });
}

int brel_params_set_values(brel_device *handle, const int32_t *positions, const double *values,
                           int count, int flags) {
  return deviceCall(
      "brel_params_set_values", handle,
      [&] {
        return json{{"positions", positionsJson(positions, values, count)}, {"flags", flags}};
      },
      [&](Connection &, const Description &d, State &s) {
        // Positions are validated first, then every value, and only then is anything written. One
        // bad value leaves all parameters unchanged; bounds are inclusive, so exactly min or max
        // passes.
        checkPositions(d, positions, values, count);
        for (int i = 0; i < count; ++i) {
          const auto &p = d.parameters[static_cast<size_t>(positions[i])];
          if (!std::isfinite(values[i]) || values[i] < p.min || values[i] > p.max)
            fail(BREL_INVALID_ARGUMENT, "parameter " + std::to_string(p.id) + " takes " +
                                            std::to_string(p.min) + ".." + std::to_string(p.max) +
                                            ", not " + std::to_string(values[i]));
        }
        for (int i = 0; i < count; ++i)
          d.parameterValue(s, static_cast<size_t>(positions[i])) = values[i];
        // Called whenever validation passes, even when the count is 0 or the values are unchanged.
        Engine::get().remember();
      });
}

} // extern "C"
