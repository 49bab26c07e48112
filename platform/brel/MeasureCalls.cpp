// The measurement family.
#include "Measurement.h"
#include "brel_test.h"

#include <cmath>
#include <random>

using brelsim::Connection;
using brelsim::Content;
using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using brelsim::Measurement;
using nlohmann::json;

namespace {

using Body = std::function<void(Engine &, std::unique_lock<std::mutex> &, Measurement &,
                                std::unique_lock<std::mutex> &)>;

// One call on a measurement: the engine lock, then the measurement's own.
int measureCall(const char *function, brel_measurement *handle,
                const std::function<json()> &arguments, const Body &body) {
  Engine &engine = Engine::get();
  // The body holds engine.mutex and then the measurement's mutex, always in that order. Both locks
  // are passed to the body, so a body may release the engine lock early, as brel_measure_flush
  // does.
  return engine.run(function, handle, Family::Engine, arguments, [&] {
    std::unique_lock engineLock(engine.mutex);
    // started is read under engine.mutex, together with the handle lookup.
    if (!engine.started)
      fail(BREL_NOT_READY_ERROR, "the engine is not initialised");
    // The handle must resolve to a Measurement. lookedAt is set on every call that gets past this
    // point.
    const auto measurement = engine.require<Measurement>(handle, "measurement");
    std::unique_lock lock(measurement->mutex);
    measurement->lookedAt = true;
    body(engine, engineLock, *measurement, lock);
  });
}

bool devicePlaying(const Engine &engine) {
  // A negative playing index means that no stimulus is playing.
  return engine.state.playing >= 0;
}

// Returns only a live connection of the wanted kind (true for recording endpoints, false for
// processors). Another object type, a dropped connection or one of the other kind gives null.
std::shared_ptr<Connection> openConnection(Engine &engine, uintptr_t handle, bool endpoint) {
  auto c = engine.find<Connection>(reinterpret_cast<void *>(handle));
  return c && !c->dropped && c->endpoint == endpoint ? c : nullptr;
}

// A resumed measurement binds to the processor whose uuid its blob records and to the endpoint
// at the address it recorded with.
void bind(Engine &engine, Measurement &m) {
  // A processor is searched for only when the engine's device uuid equals the blob's uuid. The
  // m.processor == 0 test inside the lambda keeps the first open processor that forEachHandle
  // visits.
  if (m.processor == 0 && engine.description->uuid == m.content.uuid)
    engine.forEachHandle([&](uintptr_t handle, const std::shared_ptr<brelsim::Object> &object) {
      auto c = std::dynamic_pointer_cast<Connection>(object);
      if (m.processor == 0 && c && !c->endpoint && !c->dropped)
        m.processor = handle;
    });
  // The endpoint must match both address and port. A recordingPort of 0 means the blob was
  // recorded without an endpoint, so no search is made.
  if (m.endpoint == 0 && m.content.recordingPort != 0)
    engine.forEachHandle([&](uintptr_t handle, const std::shared_ptr<brelsim::Object> &object) {
      auto c = std::dynamic_pointer_cast<Connection>(object);
      if (m.endpoint == 0 && c && c->endpoint && !c->dropped &&
          c->address == m.content.recordingAddress && c->port == m.content.recordingPort)
        m.endpoint = handle;
    });
}

// The processor connection, and the endpoint one if the measurement records through one.
std::pair<std::shared_ptr<Connection>, std::shared_ptr<Connection>> connections(Engine &engine,
                                                                                Measurement &m) {
  // Only resumed measurements (rebinds set) clear stale handles and search again. Created ones
  // keep the handles they were made with.
  if (m.rebinds) {
    if (!openConnection(engine, m.processor, false))
      m.processor = 0;
    if (m.endpoint != 0 && !openConnection(engine, m.endpoint, true))
      m.endpoint = 0;
    bind(engine, m);
  }
  auto processor = openConnection(engine, m.processor, false);
  if (!processor)
    fail(BREL_DEVICE_MISSING, "the measurement's processor is not connected");
  std::shared_ptr<Connection> endpoint;
  // An endpoint is required when the blob recorded through one or the measurement holds one. If it
  // is missing, the call fails rather than falling back to the processor.
  if (m.content.recordingPort != 0 || m.endpoint != 0) {
    endpoint = openConnection(engine, m.endpoint, true);
    if (!endpoint)
      fail(BREL_DEVICE_MISSING, "the measurement's recording endpoint is not connected");
  }
  return {processor, endpoint};
}

double micGain(const Engine &engine, const std::shared_ptr<Connection> &endpoint) {
  // Without an endpoint, the engine's own mic gain applies.
  return endpoint ? endpoint->micGainDb : engine.state.mic;
}

// What the microphone hears now: the stimulus if one plays, over the room's noise.
double inputRms(const Engine &engine, double mic, int *channel = nullptr) {
  // The noise floor is -90 dB raised by the mic gain.
  const double noise = brelsim::dbToLinear(-90 + mic);
  const int playing = engine.state.playing;
  if (channel != nullptr)
    *channel = playing;
  // A playing index outside the stimulus table counts as silence, leaving only the noise.
  if (playing < 0 || static_cast<size_t>(playing) >= engine.state.stimulus.size())
    return noise;
  const double signal =
      brelsim::dbToLinear(engine.state.master + engine.state.stimulus[playing] + mic);
  // Signal and noise add as uncorrelated powers: two equal levels give sqrt(2) times one, about +3
  // dB.
  return std::sqrt(signal * signal + noise * noise);
}

// Peak and RMS (dBFS) of the last 50 ms of input.
std::pair<float, float> levels(Engine &engine, Measurement &m) {
  std::vector<float> block;
  const auto processor = openConnection(engine, m.processor, false);
  const auto endpoint = openConnection(engine, m.endpoint, true);
  // 50 ms is rate / 20 samples, for example 2400 at 48000 Hz.
  const size_t length = static_cast<size_t>(m.content.rate / 20);
  // The seed is fixed per thread, so one thread's sequence of simulated blocks repeats from one
  // run to the next.
  static thread_local std::mt19937 random(0x1e7e1);
  const double rms = inputRms(engine, micGain(engine, endpoint));
  std::normal_distribution<float> input(0.0f, static_cast<float>(rms));
  block.resize(length);
  for (float &v : block)
    v = input(random);
  // What the recording endpoint streams is the real input, heard over the simulated one.
  const std::vector<float> streamed = m.latestInput(length);
  for (size_t i = 0; i < streamed.size(); ++i)
    block[length - streamed.size() + i] += streamed[i];
  for (float &v : block)
    v = std::clamp(v, -1.0f, 1.0f);
  // The floors of 1e-12 peak and 1e-24 power keep log10 finite for a silent block; both give -240
  // dB.
  double peak = 1e-12, power = 0;
  for (float v : block) {
    peak = std::max(peak, double(std::fabs(v)));
    power += double(v) * v;
  }
  power = std::max(power / double(length), 1e-24);
  return {static_cast<float>(20 * std::log10(peak)), static_cast<float>(10 * std::log10(power))};
}

std::string stateText(int state) {
  return "the measurement is busy (state " + std::to_string(state) + ")";
}

// Neither running nor finalized.
void requireIdle(const Engine &engine, Measurement &m) {
  // Finalized is read with state(false), whatever the playback. The error text reports the state
  // as seen with the current playback.
  if (m.busy(devicePlaying(engine)) || m.state(false) == BREL_MEASURE_FINALIZED)
    fail(BREL_BAD_STATE_ERROR, stateText(m.state(devicePlaying(engine))));
}

// The engine's own copy of a calibration record; null or no points: no calibration.
std::shared_ptr<const brelsim::Calibration> copyCalibration(const brel_calibration *c) {
  // Returns an empty Calibration rather than null, so content.calibration always holds an object.
  // The caller's arrays are copied and not kept.
  auto copy = std::make_shared<brelsim::Calibration>();
  if (c != nullptr && c->point_count > 0) {
    // The arrays are needed only when point_count is positive.
    if (c->frequencies == nullptr || c->gains == nullptr)
      fail(BREL_INVALID_ARGUMENT, "the calibration has no points");
    copy->frequencies.assign(c->frequencies, c->frequencies + c->point_count);
    copy->gains.assign(c->gains, c->gains + c->point_count);
  }
  return copy;
}

} // namespace

extern "C" {

int brel_measure_create(brel_measurement **measurement, int technology,
                        const brel_measure_options *options) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_measure_create", nullptr, Family::Engine,
      [&] {
        json calibration = nullptr;
        if (options != nullptr && options->calibration != nullptr)
          calibration = {{"points", options->calibration->point_count},
                         {"rate", options->calibration->sample_rate}};
        return json{{"technology", technology},
                    {"device", options ? reinterpret_cast<uintptr_t>(options->device) : 0},
                    {"recordingDevice",
                     options ? reinterpret_cast<uintptr_t>(options->recording_device) : 0},
                    {"calibration", calibration}};
      },
      [&] {
        // Arguments are checked before the engine lock is taken.
        if (measurement == nullptr || options == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle to fill or no options");
        if (technology != TAMSEL_KESTRO_ROOM_CORRECTION)
          fail(BREL_INVALID_ARGUMENT, "technology " + std::to_string(technology) + " is unknown");
        // The connection lookups and engine.add happen under one hold of engine.mutex.
        std::lock_guard lock(engine.mutex);
        const auto processor =
            openConnection(engine, reinterpret_cast<uintptr_t>(options->device), false);
        if (!processor)
          fail(BREL_INVALID_ARGUMENT, "the device is not an open processor connection");
        std::shared_ptr<Connection> endpoint;
        if (options->recording_device != nullptr) {
          endpoint =
              openConnection(engine, reinterpret_cast<uintptr_t>(options->recording_device), true);
          if (!endpoint)
            fail(BREL_INVALID_ARGUMENT, "the recording device is not an open endpoint connection");
        }
        Content content;
        content.uuid = engine.description->uuid;
        // The rate is the endpoint's stream rate when recording through an endpoint, otherwise the
        // device rate. There is one channel per speaker.
        content.rate = endpoint ? endpoint->streamRate : engine.description->sampleRate;
        content.channels = static_cast<int>(engine.description->speakers.size());
        if (endpoint) {
          // Address and port are kept in the blob so that bind can find the endpoint again after a
          // resume.
          content.recordingAddress = endpoint->address;
          content.recordingPort = endpoint->port;
        }
        content.calibration = copyCalibration(options->calibration);
        auto m = std::make_shared<Measurement>(std::move(content));
        // The handles the caller passed are stored as raw values; openConnection resolves them on
        // each later call.
        m->processor = reinterpret_cast<uintptr_t>(options->device);
        m->endpoint = reinterpret_cast<uintptr_t>(options->recording_device);
        *measurement = static_cast<brel_measurement *>(engine.add(std::move(m)));
      });
}

int brel_measure_resume(brel_measurement **measurement, int technology, const void *data,
                        uint64_t size) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_measure_resume", measurement != nullptr ? *measurement : nullptr, Family::Engine,
      [&] {
        return json{{"technology", technology}, {"size", size}};
      },
      [&] {
        if (measurement == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle");
        if (technology != TAMSEL_KESTRO_ROOM_CORRECTION)
          fail(BREL_INVALID_ARGUMENT, "technology " + std::to_string(technology) + " is unknown");
        // Read everything first: the bytes may belong to the measurement being rebuilt.
        Content content = brelsim::readBlob(data, size);
        // The engine lock is taken only after the blob has been parsed.
        std::lock_guard lock(engine.mutex);
        std::shared_ptr<Measurement> m;
        // A non-null handle is rebuilt in place and keeps its handle value. This is refused while
        // the measurement is busy.
        if (*measurement != nullptr) {
          m = engine.find<Measurement>(*measurement);
          if (!m)
            fail(BREL_INVALID_ARGUMENT, "unknown or destroyed measurement handle");
          // This lock is released at the end of the block, before the lock below is taken again
          // for both paths.
          std::lock_guard own(m->mutex);
          if (m->busy(devicePlaying(engine)))
            fail(BREL_BAD_STATE_ERROR, stateText(m->state(devicePlaying(engine))));
          m->replaceContent(std::move(content));
        } else {
          m = std::make_shared<Measurement>(std::move(content));
          *measurement = static_cast<brel_measurement *>(engine.add(m));
        }
        std::lock_guard own(m->mutex);
        // Both handles are cleared, so bind looks up the processor by uuid and the endpoint by
        // address. With rebinds set, connections repeats this on later calls.
        m->rebinds = true;
        m->processor = 0;
        m->endpoint = 0;
        bind(engine, *m);
      });
}

int brel_measure_finalize(brel_measurement **measurement, const void **data, uint64_t *size) {
  return measureCall("brel_measure_finalize", measurement != nullptr ? *measurement : nullptr,
                     nullptr, [&](Engine &engine, auto &, Measurement &m, auto &) {
                       if (data == nullptr || size == nullptr)
                         fail(BREL_INVALID_ARGUMENT, "nowhere to put the blob");
                       // Finalizing is refused while the measurement records, monitors or
                       // processes.
                       if (m.busy(devicePlaying(engine)))
                         fail(BREL_BAD_STATE_ERROR, stateText(m.state(devicePlaying(engine))));
                       // The blob is fetched before finalize; the pointer and size handed out come
                       // from this blob.
                       const auto &blob = m.currentBlob();
                       m.finalize();
                       *data = blob.data();
                       *size = blob.size();
                     });
}

void brel_measure_destroy(brel_measurement *measurement) {
  // A null handle is ignored without being run or logged.
  if (measurement == nullptr)
    return;
  Engine &engine = Engine::get();
  engine.run("brel_measure_destroy", measurement, Family::Engine, nullptr, [&] {
    std::unique_lock lock(engine.mutex);
    auto object = engine.find<Measurement>(measurement);
    if (!object)
      fail(BREL_INVALID_ARGUMENT, "unknown or destroyed measurement handle");
    // Removed under the lock, so later calls no longer find the handle.
    engine.remove(measurement);
    lock.unlock();
    object.reset(); // stops its job: not under the engine lock
  });
}

int brel_measure_remove(brel_measurement *measurement, int position) {
  return measureCall(
      "brel_measure_remove", measurement,
      [&] {
        return json{{"position", position}};
      },
      [&](Engine &engine, auto &, Measurement &m, auto &) {
        requireIdle(engine, m);
        // Removing a position is allowed only when the measurement is idle.
        m.removePosition(position);
      });
}

int brel_measure_cancel(brel_measurement *measurement) {
  // Cancel makes no state check of its own.
  return measureCall("brel_measure_cancel", measurement, nullptr,
                     [&](Engine &, auto &, Measurement &m, auto &) { m.cancel(); });
}

int brel_measure_flush(brel_measurement *measurement) {
  // Holds the flush outcome apart from run's status.
  std::pair<int, std::string> result{BREL_SUCCESS, {}};
  const int code = measureCall("brel_measure_flush", measurement, nullptr,
                               [&](Engine &, auto &engineLock, Measurement &m, auto &lock) {
                                 // flush receives the measurement lock and may wait. Releasing the
                                 // engine lock first lets other calls take engine.mutex in the
                                 // meantime.
                                 engineLock.unlock();
                                 result = m.flush(lock);
                               });
  // If the call itself fails (not started, bad handle), run's code is returned.
  if (code != BREL_SUCCESS)
    return code;
  const auto &[ended, reason] = result;
  // An operation that ended badly sets the last error here, because run reported success. For
  // example, code 5 with reason "x" gives "brel_measure_flush: the operation ended with 5: x".
  if (ended != BREL_SUCCESS)
    brel_test_set_last_error(("brel_measure_flush: the operation ended with " +
                              std::to_string(ended) + (reason.empty() ? "" : ": " + reason))
                                 .c_str());
  return ended;
}

int brel_measure_details(brel_measurement *measurement, brel_measurement_details *details) {
  return measureCall("brel_measure_details", measurement, nullptr,
                     [&](Engine &engine, auto &, Measurement &m, auto &) {
                       if (details == nullptr)
                         fail(BREL_INVALID_ARGUMENT, "no record to fill");
                       // Levels are measured while both the engine and the measurement locks are
                       // held.
                       auto [peak, rms] = levels(engine, m);
                       {
                         std::lock_guard lock(engine.controlMutex);
                         // A test-set inputLevel replaces both peak and RMS with one value. It is
                         // read under controlMutex.
                         if (const auto level = brelsim::MeasureControls::get().inputLevel)
                           peak = rms = *level;
                       }
                       m.fillDetails(*details, peak, rms);
                     });
}

int32_t brel_measure_state(brel_measurement *measurement) {
  // 0 is returned when the call fails, because run's status is discarded.
  int32_t state = 0;
  measureCall("brel_measure_state", measurement, nullptr,
              [&](Engine &engine, auto &, Measurement &m, auto &) {
                state = m.state(devicePlaying(engine));
              });
  return state;
}

float brel_measure_progress(brel_measurement *measurement) {
  // 0 is returned when the call fails.
  float progress = 0;
  measureCall("brel_measure_progress", measurement, nullptr,
              [&](Engine &, auto &, Measurement &m, auto &) { progress = m.progress; });
  return progress;
}

int brel_measure_update_data(brel_device *device, int flags, const void *data, uint64_t size,
                             const void **new_data, uint64_t *new_size) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_measure_update_data", device, Family::Engine,
      [&] {
        return json{{"flags", flags}, {"size", size}};
      },
      [&] {
        // Only the outputs are checked before readBlob parses the input, which happens before any
        // lock is taken.
        if (new_data == nullptr || new_size == nullptr)
          fail(BREL_INVALID_ARGUMENT, "nowhere to put the converted blob");
        Content content = brelsim::readBlob(data, size);
        bool converts;
        uint64_t pad;
        {
          std::lock_guard lock(engine.controlMutex);
          converts = brelsim::MeasureControls::get().updateConverts;
          pad = brelsim::MeasureControls::get().padBlobsTo;
        }
        std::lock_guard lock(engine.mutex);
        // Without updateConverts, the blob is reported as current: a null pointer and a size of 0.
        if (!converts) {
          *new_data = nullptr; // current already
          *new_size = 0;
          return;
        }
        // The uuid is rewritten only when the device is an open processor connection; otherwise
        // the blob keeps its own uuid.
        if (auto c = openConnection(engine, reinterpret_cast<uintptr_t>(device), false))
          content.uuid = engine.description->uuid;
        // The output points into engine.updatedBlob, which each converting call replaces.
        engine.updatedBlob = std::make_shared<const std::vector<uint8_t>>(
            brelsim::writeBlob(content, brelsim::blobVersion, pad));
        *new_data = engine.updatedBlob->data();
        *new_size = engine.updatedBlob->size();
      });
}

int brel_measure_recalibrate(brel_measurement *measurement, const brel_calibration *calibration) {
  return measureCall(
      "brel_measure_recalibrate", measurement,
      [&] {
        json points = json::array();
        // Points are logged only when both arrays exist. The record's address is logged either
        // way.
        for (int i = 0; calibration != nullptr && calibration->frequencies != nullptr &&
                        calibration->gains != nullptr && i < calibration->point_count;
             ++i)
          points.push_back({calibration->frequencies[i], calibration->gains[i]});
        json arguments{{"calibration", calibration ? json(points) : json()},
                       {"record", reinterpret_cast<uintptr_t>(calibration)}};
        if (calibration != nullptr) {
          arguments["pointCount"] = calibration->point_count;
          arguments["sampleRate"] = calibration->sample_rate;
        }
        return arguments;
      },
      [&](Engine &engine, auto &, Measurement &m, auto &) {
        // A null record is refused here, unlike create, where null means no calibration. A record
        // with zero points still clears the calibration through copyCalibration.
        if (calibration == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no calibration record");
        requireIdle(engine, m);
        auto next = copyCalibration(calibration);
        std::vector<int> drops;
        {
          std::lock_guard lock(engine.controlMutex);
          // The exchange empties the test list, so the drops apply to this one recalibration only.
          drops = std::exchange(brelsim::MeasureControls::get().recalibrationDrops, {});
        }
        m.recalibrate(std::move(next), drops);
      });
}

int brel_measure_spectrum(brel_measurement *measurement, int position) {
  return measureCall(
      "brel_measure_spectrum", measurement,
      [&] {
        return json{{"position", position}};
      },
      [&](Engine &engine, auto &, Measurement &m, auto &) {
        const int state = m.state(devicePlaying(engine));
        // A ready but busy measurement reports the busy text; any other state reports "not ready".
        if (state != BREL_MEASURE_READY || m.busy(devicePlaying(engine)))
          fail(BREL_BAD_STATE_ERROR,
               state == BREL_MEASURE_READY
                   ? stateText(state)
                   : "the measurement is not ready (state " + std::to_string(state) + ")");
        // Connections are resolved, with rebinding if the measurement was resumed, before the
        // position check, so a missing device is reported first.
        const auto [processor, endpoint] = connections(engine, m);
        if (position < 0)
          fail(BREL_INVALID_ARGUMENT, "position " + std::to_string(position) + " is negative");
        // Each speaker's test signal plays at the master and its stimulus gain, and the
        // recording device's microphone gain amplifies what arrives.
        const double mic = micGain(engine, endpoint);
        std::vector<float> levels;
        // Each channel's level is dbToLinear(master + stimulus + mic); for example, -10, -6 and 20
        // give dbToLinear(4). Channels past the stimulus table use a 0 dB stimulus.
        for (int ch = 0; ch < m.content.channels; ++ch) {
          const double stimulus = static_cast<size_t>(ch) < engine.state.stimulus.size()
                                      ? engine.state.stimulus[static_cast<size_t>(ch)]
                                      : 0.0;
          levels.push_back(
              static_cast<float>(brelsim::dbToLinear(engine.state.master + stimulus + mic)));
        }
        // The noise floor passed here is the same one that inputRms uses.
        m.startRecording(engine.description, position, std::move(levels),
                         brelsim::dbToLinear(-90 + mic), engine.timeScale, endpoint);
      });
}

int brel_measure_monitor(brel_measurement *measurement) {
  return measureCall("brel_measure_monitor", measurement, nullptr,
                     [&](Engine &engine, auto &, Measurement &m, auto &) {
                       const int state = m.state(devicePlaying(engine));
                       // Calling monitor again while already monitoring succeeds and changes
                       // nothing.
                       if (state == BREL_MEASURE_MONITORING ||
                           state == BREL_MEASURE_MONITORING_STIMULUS)
                         return; // already monitoring
                       if (state != BREL_MEASURE_READY || m.busy(devicePlaying(engine)))
                         fail(BREL_BAD_STATE_ERROR, stateText(state));
                       // Only the endpoint is passed on, but connections still fails if the
                       // processor is missing.
                       m.startMonitoring(connections(engine, m).second);
                     });
}

int brel_measure_process(brel_measurement *measurement) {
  return measureCall("brel_measure_process", measurement, nullptr,
                     [&](Engine &engine, auto &, Measurement &m, auto &) {
                       const int state = m.state(devicePlaying(engine));
                       if (state != BREL_MEASURE_READY || m.busy(devicePlaying(engine)))
                         fail(BREL_BAD_STATE_ERROR, stateText(state));
                       // Processing needs m.unprocessed set, besides the ready state.
                       if (!m.unprocessed)
                         fail(BREL_BAD_STATE_ERROR, "no recording waits to be processed");
                       m.startProcessing();
                     });
}

} // extern "C"
