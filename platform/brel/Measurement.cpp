/*
 * Serialises a measurement's content to a versioned blob and back, applies a calibration's
 * broadband scale to raw responses, and simulates the responses a position would give. A
 * Measurement runs one operation at a time (record, process or monitor) on a worker thread, which
 * the caller starts while holding `mutex`. The worker holds `mutex` too, except inside `wait`,
 * where it sleeps until a timeout or a cancel. When the worker ends it stores its result and wakes
 * `flush`. `fillDetails` copies the state into a per-thread snapshot whose arrays the returned
 * pointers refer to.
 */
#include "Measurement.h"

#include "Bytes.h"
#include "Endpoint.h"
#include "Room.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace brelsim {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A running state the program polls for lasts at least this long, whatever the time scale.
constexpr milliseconds minimumRunning{50};
// An endpoint that sends nothing for this long is recorded without.
constexpr milliseconds firstInputWait{5000};
// The broadband correction a calibration makes: the inverse of its gain at 1 kHz.
float calibrationScale(const Calibration &c) {
  // Without calibration points there is nothing to correct, so the scale stays 1.
  if (c.frequencies.empty())
    return 1.0f;
  const auto &f = c.frequencies;
  const auto &g = c.gains;
  const size_t n = std::min(f.size(), g.size());
  // Starts from the first gain, which stands when no pair of points brackets 1 kHz.
  float gain = g[0];
  if (n > 0 && f[n - 1] <= 1000.0f)
    gain = g[n - 1];
  // The first neighbouring pair that brackets 1 kHz is interpolated linearly. For example, points
  // at 500 and 2000 Hz with gains 2 and 5 dB give t = 500/1500 = 1/3 and a gain of 3 dB.
  for (size_t i = 1; i < n; ++i) {
    if (f[i - 1] <= 1000.0f && f[i] >= 1000.0f) {
      const float span = f[i] - f[i - 1];
      // Two equal frequencies give a span of 0, so t is 0 and the lower point's gain is taken
      // without a division.
      const float t = span > 0 ? (1000.0f - f[i - 1]) / span : 0.0f;
      gain = g[i - 1] + t * (g[i] - g[i - 1]);
      break;
    }
  }
  // The gain is inverted, so 3 dB becomes 10^(-3/20), about 0.708.
  return static_cast<float>(dbToLinear(-gain));
}

// ---- Blob format -----------------------------------------------------------------------------

constexpr char magic[4] = {'B', 'R', 'M', 'B'};

} // namespace

// Amplitude decibels: 20 dB gives 10, 0 dB gives exactly 1, and -6 dB gives about 0.5.
double dbToLinear(double db) {
  return std::pow(10.0, db / 20.0);
}

// Writes the fields in the exact order readBlob reads them. Derived responses are not stored,
// because the reader recomputes them from the raw samples and the calibration.
std::vector<uint8_t> writeBlob(const Content &c, uint32_t version, uint64_t padTo) {
  ByteWriter w;
  w.raw(magic, 4);
  w.u32(version);
  w.text(c.uuid);
  w.text(c.recordingAddress);
  w.i32(c.recordingPort);
  w.i32(c.rate);
  w.i32(c.channels);
  w.floats(c.calibration->frequencies);
  w.floats(c.calibration->gains);
  // Each position writes one response per entry of its own channels list, while the reader reads
  // content.channels responses per position, so the two counts must agree.
  w.u32(static_cast<uint32_t>(c.positions.size()));
  for (const Position &p : c.positions) {
    w.i32(p.number);
    w.u8(p.precise ? 1 : 0);
    w.floats(*p.snr);
    for (const Response &r : p.channels) {
      w.i32(r.peak);
      w.floats(*r.raw);
    }
  }
  // Zero padding only grows a blob to padTo, and a longer blob is left as it is. The reader stops
  // after the positions, so the zeros are never parsed.
  if (w.bytes.size() < padTo)
    w.bytes.resize(padTo, 0);
  return std::move(w.bytes);
}

// Fields are read in writeBlob's order. Any inconsistency fails with BREL_INVALID_ARGUMENT instead
// of returning a partial content.
Content readBlob(const void *data, uint64_t size) {
  if (data == nullptr || size == 0)
    fail(BREL_INVALID_ARGUMENT, "no measurement data");
  ByteReader r{static_cast<const uint8_t *>(data), size, "the measurement data"};
  r.header(magic, blobVersion);
  Content c;
  c.uuid = r.text();
  c.recordingAddress = r.text();
  c.recordingPort = r.i32();
  c.rate = r.i32();
  c.channels = r.i32();
  // The rate must be positive and the channel count must lie in 0..1024. A count of 0 yields
  // positions with no responses.
  if (c.rate <= 0 || c.channels < 0 || c.channels > 1024)
    fail(BREL_INVALID_ARGUMENT, "the measurement data are damaged");
  auto calibration = std::make_shared<Calibration>();
  calibration->frequencies = r.floats();
  calibration->gains = r.floats();
  // Frequencies and gains pair up one to one, so lengths that differ count as damage.
  if (calibration->frequencies.size() != calibration->gains.size())
    fail(BREL_INVALID_ARGUMENT, "the measurement data are damaged");
  c.calibration = calibration;
  const uint32_t positions = r.count(9);
  for (uint32_t i = 0; i < positions; ++i) {
    Position p;
    p.number = r.i32();
    p.precise = r.u8() != 0;
    p.snr = std::make_shared<std::vector<float>>(r.floats());
    for (int ch = 0; ch < c.channels; ++ch) {
      Response response;
      response.peak = r.i32();
      auto raw = r.floats();
      // The peak indexes into the raw samples. A negative peak, or one at or past the end of a
      // non-empty raw, is damage. An empty raw accepts any non-negative peak.
      if (response.peak < 0 || (!raw.empty() && static_cast<size_t>(response.peak) >= raw.size()))
        fail(BREL_INVALID_ARGUMENT, "the measurement data are damaged");
      response.raw = std::make_shared<std::vector<float>>(std::move(raw));
      p.channels.push_back(std::move(response));
    }
    // Derived responses are rebuilt here from the blob's calibration, since the blob carries only
    // raw samples.
    derive(p, *c.calibration);
    c.positions.push_back(std::move(p));
  }
  return c; // bytes after the positions are padding
}

// Copies each raw response and multiplies the copy by one broadband scale. The raw data stay
// untouched, so recalibrating only needs another call.
void derive(Position &position, const Calibration &calibration) {
  const float scale = calibrationScale(calibration);
  for (Response &r : position.channels) {
    auto derived = std::make_shared<std::vector<float>>(*r.raw);
    for (float &v : *derived)
      v *= scale;
    r.derived = std::move(derived);
  }
}

Position simulatedPosition(const Description &device, int number, int rate, bool precise,
                           const Calibration &calibration) {
  Position p;
  p.number = number;
  p.precise = precise;
  // The seed comes from the device, the position number and the rate, so the same arguments give
  // the same noise every time.
  std::mt19937 random(static_cast<unsigned>(noiseSeed(device, number, rate)));
  std::vector<float> snr;
  const State &gains = device.initial;
  for (size_t ch = 0; ch < device.speakers.size(); ++ch) {
    // As a measurement at the starting gains would find it, over noise of a known level.
    const double stimulus = ch < gains.stimulus.size() ? gains.stimulus[ch] : 0.0;
    // The starting gains add up in dB. For example, master 0, stimulus -6 and mic 20 give 14 dB, a
    // factor of about 5.01.
    const double level = dbToLinear(gains.master + stimulus + gains.mic);
    auto raw = roomResponse(device, number, static_cast<int>(ch), rate);
    const int peak = peakOf(raw);
    const double top = std::fabs(raw[static_cast<size_t>(peak)]) * level;
    // The noise level is set relative to the scaled peak. A factor of 1e-4 gives an SNR of 80 dB,
    // and 0.25 gives about 12 dB, as computed below.
    const double noiseRms = top * (precise ? 1e-4 : 0.25);
    std::normal_distribution<float> noise(0.0f, static_cast<float>(noiseRms));
    for (float &v : raw)
      v = static_cast<float>(v * level) + noise(random);
    Response r;
    // The peak is searched again after the noise is added, so it may differ from the clean peak.
    r.peak = peakOf(raw);
    snr.push_back(static_cast<float>(20 * std::log10(top / noiseRms)));
    r.raw = std::make_shared<std::vector<float>>(std::move(raw));
    p.channels.push_back(std::move(r));
  }
  p.snr = std::make_shared<std::vector<float>>(std::move(snr));
  derive(p, calibration);
  return p;
}

MeasureControls &MeasureControls::get() {
  // Created once and never deleted, so its destructor never runs at program exit.
  static MeasureControls *controls = new MeasureControls;
  return *controls;
}

// Decrements only while the count is above zero. A failed compare-exchange reloads `waiting` and
// retries, so concurrent takers never drive the count below zero.
bool MeasureControls::takeRelease() {
  uint64_t waiting = releases.load();
  while (waiting > 0)
    if (releases.compare_exchange_weak(waiting, waiting - 1))
      return true;
  return false;
}

// The first operation that asks for a scripted code consumes it. Later calls get nothing until the
// code is scripted again.
std::optional<int> MeasureControls::takeScripted(const std::string &operation) {
  std::lock_guard lock(Engine::get().controlMutex);
  const auto it = scripted.find(operation);
  if (it == scripted.end())
    return std::nullopt;
  const int code = it->second;
  scripted.erase(it);
  return code;
}

// ---- The measurement ------------------------------------------------------------------------

struct Measurement::Snapshot {
  // Every array that a details record points into is owned here, so those pointers stay valid
  // until the same thread asks for details again.
  std::vector<int32_t> active;
  std::shared_ptr<Recording> recording;
  brel_recording recordingRecord{};
  std::vector<brel_position_record> positions;
  std::vector<Floats> kept;
  std::vector<brel_element> elements;
  brel_system system{};
  std::shared_ptr<const Calibration> calibration;
  std::shared_ptr<const std::vector<uint8_t>> blob;
};

Measurement::Measurement(Content c) : content(std::move(c)) {}

// The flag is set and the lock released before the join, so the worker can return from its wait
// and take `mutex` to finish.
Measurement::~Measurement() {
  {
    std::lock_guard lock(mutex);
    cancelRequested = true;
    changed.notify_all();
  }
  if (worker.joinable())
    worker.join();
}

int Measurement::state(bool devicePlaying) const {
  // Monitoring is reported as the stimulus state only while the device plays and after the minimum
  // running time. A poller therefore sees plain monitoring first.
  if (phase == BREL_MEASURE_MONITORING && devicePlaying && Clock::now() - started >= minimumRunning)
    return BREL_MEASURE_MONITORING_STIMULUS; // 4 shows first, even while a stimulus plays
  return phase;
}

bool Measurement::busy(bool devicePlaying) const {
  const int s = state(devicePlaying);
  return running || s == 4 || s == 5 || s == 6 || s == 8;
}

void Measurement::run(std::function<int()> work) {
  if (worker.joinable())
    worker.join(); // the previous operation has ended; its thread only returns
  // The state for the new operation is reset under the caller's lock before the thread starts, so
  // a poller never takes the previous result as current.
  running = true;
  cancelRequested = false;
  scriptedFlush.reset();
  lastText.clear();
  started = Clock::now();
  progress = 0;
  worker = std::thread([this, work = std::move(work)] {
    // Any exception other than a Failure leaves the result at BREL_GENERAL_ERROR.
    int result = BREL_GENERAL_ERROR;
    try {
      result = work();
    } catch (const Failure &failure) {
      result = failure.code;
    } catch (...) {
    }
    // The stream is copied under the lock but closed after the lock is released.
    std::shared_ptr<EndpointStream> input;
    {
      std::lock_guard lock(mutex);
      input = stream;
    }
    if (input)
      input->close(); // the endpoint sees its call end with the operation
    std::lock_guard lock(mutex);
    // A finalized measurement keeps its phase. Any other phase returns to READY when the operation
    // ends.
    if (phase != BREL_MEASURE_FINALIZED)
      phase = BREL_MEASURE_READY;
    activeSpeaker = -1;
    running = false;
    // The result is published together with running cleared, and the notify wakes any flush
    // waiting on it.
    lastResult = result;
    changed.notify_all();
  });
}

bool Measurement::wait(milliseconds duration) {
  // The caller already holds `mutex`, so the unique_lock adopts it. wait_for releases it while
  // sleeping and retakes it, and release hands ownership back without unlocking. The result is
  // false as soon as a cancel is requested.
  std::unique_lock lock(mutex, std::adopt_lock);
  const bool cancelled = changed.wait_for(lock, duration, [&] { return cancelRequested; });
  lock.release();
  return !cancelled;
}

bool Measurement::lastMinimum() {
  // Tops the elapsed time up to minimumRunning. After 30 ms it waits 20 ms plus 1 ms, and the
  // extra millisecond covers the truncation of the cast.
  const auto elapsed = Clock::now() - started;
  return elapsed >= minimumRunning ||
         wait(std::chrono::duration_cast<milliseconds>(minimumRunning - elapsed) + milliseconds(1));
}

bool Measurement::untilLookedAt() {
  // Polls every 2 ms. `mutex` is released during each wait, which lets a caller set lookedAt.
  while (!lookedAt)
    if (!wait(milliseconds(2)))
      return false;
  return true;
}

bool Measurement::awaitFirstInput(const std::shared_ptr<EndpointStream> &input) {
  // No stream means no input to await. The loop also ends on a stream failure or after
  // firstInputWait. Only a cancellation returns false, so a silent endpoint lets the recording go
  // on without its input.
  if (!input)
    return true;
  const auto deadline = Clock::now() + firstInputWait;
  while (input->received() == 0 && !input->failure() && Clock::now() < deadline)
    if (!wait(milliseconds(2)))
      return false;
  return true;
}

std::optional<int> Measurement::streamFailure(const std::shared_ptr<EndpointStream> &input) {
  const auto failure = input ? input->failure() : std::nullopt;
  if (!failure)
    return std::nullopt;
  if (!lastMinimum())
    return BREL_CANCELLED;
  // lastText keeps the peer's reason so that flush can report it next to the code.
  lastText = failure->second;
  return failure->first;
}

bool Measurement::hold() {
  auto &controls = MeasureControls::get();
  // The gate is read under controlMutex. Under Hold, each held step consumes one release and polls
  // every 5 ms until one is available.
  MeasureControls::Gate gate;
  {
    std::lock_guard lock(Engine::get().controlMutex);
    gate = controls.gate;
  }
  if (gate != MeasureControls::Gate::Hold)
    return true;
  while (!controls.takeRelease())
    if (!wait(milliseconds(5)))
      return false;
  return true;
}

void Measurement::startRecording(std::shared_ptr<const Description> device, int position,
                                 std::vector<float> levels, double noise, double timeScale,
                                 std::shared_ptr<Connection> endpoint) {
  // The caller holds `mutex`. This recording's control values are taken and reset together, so
  // lostSamples and nextImprecise apply to one recording only.
  auto &controls = MeasureControls::get();
  MeasureControls::Gate gate;
  {
    std::lock_guard lock(Engine::get().controlMutex);
    gate = controls.gate;
    lostSamples = std::exchange(controls.lostSamples, 0);
    imprecise = std::exchange(controls.nextImprecise, false);
  }
  const int channels = static_cast<int>(levels.size());
  auto next = std::make_shared<Recording>();
  next->rate = static_cast<float>(content.rate);
  // Each channel gets one segment. The buffer is sized once here, so the worker writes in place
  // while readers watch count grow.
  next->samples.assign(static_cast<size_t>(segmentLength(content.rate)) * channels, 0.0f);
  recording = next;
  lookedAt = false;
  recordedPosition = position;
  unprocessed = false;
  stream.reset();
  recorded.reset();
  // Under the Never gate the worker idles until cancelled, leaves the phase unchanged and reports
  // BREL_CANCELLED.
  if (gate == MeasureControls::Gate::Never) {
    run([this] {
      // wait requires this thread to hold `mutex` before it is called.
      std::lock_guard lock(mutex);
      while (wait(milliseconds(50))) {
      }
      return int(BREL_CANCELLED);
    });
    return;
  }
  // Under the State8 gate, the recording shows as processing.
  phase = gate == MeasureControls::Gate::State8 ? BREL_MEASURE_PROCESSING : BREL_MEASURE_RECORDING;
  // Each recording opens its own call: the endpoint numbers its blocks from 0 again.
  if (endpoint)
    recorded = stream = std::make_shared<EndpointStream>(std::move(endpoint), next->samples.size(),
                                                         static_cast<size_t>(content.rate / 20));
  run([this, device = std::move(device), position, levels = std::move(levels), noise, timeScale] {
    return record(*device, position, levels, noise, timeScale);
  });
}

int Measurement::record(const Description &device, int position, std::vector<float> levels,
                        double noise, double timeScale) {
  // The shared state is copied under a short lock, so generating the samples below runs without
  // holding `mutex`.
  Recording *rec;
  int rate;
  std::shared_ptr<EndpointStream> input;
  {
    std::lock_guard lock(mutex);
    rec = recording.get();
    rate = content.rate;
    input = stream;
  }
  // The whole recording is made up front; it is revealed as real time passes. Each speaker
  // plays the sweep in turn through its response at this position, over the room's noise.
  const int segment = segmentLength(rate);
  // Seeded the same way as simulatedPosition, so one device and position always give the same
  // hiss.
  std::mt19937 random(static_cast<unsigned>(noiseSeed(device, position, rate)));
  std::normal_distribution<float> hiss(0.0f, static_cast<float>(noise));
  for (float &v : rec->samples)
    v = hiss(random);
  // Speaker ch plays into segment ch. With segments of N samples, speaker 2 starts at sample 2N.
  for (size_t ch = 0; ch < levels.size(); ++ch)
    playSweep(roomResponse(device, position, static_cast<int>(ch), rate), levels[ch], rate,
              rec->samples.data() + ch * static_cast<size_t>(segment));
  for (float &v : rec->samples)
    v = std::clamp(v, -1.0f, 1.0f);

  auto &controls = MeasureControls::get();
  const auto total = static_cast<int32_t>(rec->samples.size());
  // From here on `mutex` is held, and it is released only inside wait.
  std::lock_guard lock(mutex);
  // The recording is made of what the endpoint sends: its time starts with the first samples.
  if (!awaitFirstInput(input))
    return BREL_CANCELLED;
  // Revealed time counts from this point, after generation and after the first input.
  const auto origin = Clock::now(); // making it took time the recording must not skip
  while (rec->count.load() < total) {
    bool manual;
    {
      std::lock_guard controlLock(Engine::get().controlMutex);
      manual = controls.manualGrowth;
    }
    int64_t target;
    // Manual growth adds exactly the pending samples. Otherwise the target is elapsed time divided
    // by timeScale: 0.5 s at timeScale 0.25 and 48000 Hz gives 96000 samples.
    if (manual) {
      target = rec->count.load() + controls.pendingGrowth.exchange(0);
    } else {
      const double seconds = std::chrono::duration<double>(Clock::now() - origin).count();
      // timeScale is floored at 1e-9 so that the division never divides by zero.
      target = static_cast<int64_t>(seconds / std::max(timeScale, 1e-9) * rate);
    }
    const auto count = static_cast<int32_t>(std::min<int64_t>(target, total));
    // Count only ever grows, so a lower target leaves it alone.
    if (const int32_t before = rec->count.load(); count > before) {
      // The endpoint's input joins the simulated sound before readers can see it.
      if (input) {
        input->addInto(rec->samples.data(), static_cast<size_t>(before),
                       static_cast<size_t>(count));
        for (int32_t i = before; i < count; ++i)
          rec->samples[static_cast<size_t>(i)] =
              std::clamp(rec->samples[static_cast<size_t>(i)], -1.0f, 1.0f);
      }
      // Count is stored only after the samples below it are final, so a reader that loads count
      // sees finished samples.
      rec->count.store(count);
    }
    // The active speaker is the segment being revealed, capped at the last one. A count 2.5
    // segments in gives speaker 2.
    activeSpeaker = std::min(static_cast<int>(levels.size()) - 1, count / segment);
    progress = static_cast<float>(count) / static_cast<float>(total);
    if (const auto failed = streamFailure(input))
      return *failed;
    // No wait follows the last samples, so the loop ends at once.
    if (count < total && !wait(milliseconds(manual ? 2 : 10)))
      return BREL_CANCELLED;
  }
  // Once every sample is present, the recording still lasts the minimum time, waits for a caller
  // to look at it, and passes the Hold gate.
  if (!lastMinimum() || !untilLookedAt() || !hold())
    return BREL_CANCELLED;
  if (const auto failed = streamFailure(input))
    return *failed; // the stream broke as the recording ended: it is incomplete
  const int result = controls.takeScripted("spectrum").value_or(BREL_SUCCESS);
  // Only a successful recording is marked as waiting for processing.
  unprocessed = result == BREL_SUCCESS;
  return result;
}

void Measurement::startProcessing() {
  phase = BREL_MEASURE_PROCESSING;
  run([this] { return process(); });
}

int Measurement::process() {
  std::shared_ptr<Recording> rec;
  std::shared_ptr<const Calibration> calibration;
  int channels, rate, position;
  {
    std::lock_guard lock(mutex);
    rec = recording;
    calibration = content.calibration;
    channels = content.channels;
    rate = content.rate;
    position = recordedPosition;
  }
  // Deconvolving each speaker's part of the recording with the sweep gives its response.
  const int segment = segmentLength(rate);
  Position p;
  p.number = position;
  std::vector<float> snr;
  // Channel ch is recovered from the same segment that speaker ch played into.
  for (int ch = 0; ch < channels; ++ch) {
    auto recovered = recoverResponse(
        rec->samples.data() + static_cast<size_t>(ch) * static_cast<size_t>(segment), rate);
    Response out;
    out.peak = recovered.peak;
    snr.push_back(recovered.snr);
    out.raw = std::make_shared<std::vector<float>>(std::move(recovered.samples));
    p.channels.push_back(std::move(out));
  }
  std::lock_guard lock(mutex);
  // The imprecise control places the first channel 8 dB below the precise threshold, so the
  // position is marked as not precise.
  if (imprecise && !snr.empty())
    snr[0] = BREL_PRECISE_SNR_DB - 8;
  // A position is precise only if every channel reaches BREL_PRECISE_SNR_DB. all_of is true for an
  // empty list, so a position with no channels counts as precise.
  p.precise = std::all_of(snr.begin(), snr.end(), [](float s) { return s >= BREL_PRECISE_SNR_DB; });
  p.snr = std::make_shared<std::vector<float>>(std::move(snr));
  derive(p, *calibration);
  if (!hold())
    return BREL_CANCELLED;
  const int result = MeasureControls::get().takeScripted("process").value_or(BREL_SUCCESS);
  if (result != BREL_SUCCESS)
    return result;
  // An earlier take of the same position is replaced. The new one is inserted where it keeps the
  // positions sorted by number.
  auto &positions = content.positions;
  std::erase_if(positions, [&](const Position &old) { return old.number == position; });
  const auto at = std::lower_bound(positions.begin(), positions.end(), position,
                                   [](const Position &x, int n) { return x.number < n; });
  positions.insert(at, std::move(p));
  unprocessed = false;
  // Bumping version makes the next currentBlob write a fresh blob.
  ++version;
  return BREL_SUCCESS;
}

void Measurement::startMonitoring(std::shared_ptr<Connection> endpoint) {
  MeasureControls::Gate gate;
  {
    std::lock_guard lock(Engine::get().controlMutex);
    gate = MeasureControls::get().gate;
  }
  stream.reset();
  // Unlike recording, the Never gate still starts a worker here, with no stream and the phase left
  // unchanged.
  if (gate != MeasureControls::Gate::Never) {
    phase =
        gate == MeasureControls::Gate::State8 ? BREL_MEASURE_PROCESSING : BREL_MEASURE_MONITORING;
    if (endpoint)
      stream = std::make_shared<EndpointStream>(std::move(endpoint), 0,
                                                static_cast<size_t>(content.rate / 20));
  }
  run([this] {
    std::lock_guard lock(mutex);
    const auto input = stream;
    // Polls every 5 ms with a stream, to catch its failure, and every 50 ms without one. The loop
    // ends on a cancel or a failure.
    while (wait(milliseconds(input ? 5 : 50)))
      if (const auto failed = streamFailure(input))
        return *failed;
    // A scripted code replaces the cancellation result.
    return MeasureControls::get().takeScripted("monitor").value_or(BREL_CANCELLED);
  });
}

std::vector<float> Measurement::latestInput(size_t count) const {
  return stream ? stream->latest(count) : std::vector<float>{};
}

void Measurement::cancel() {
  if (!running)
    return;
  // Sets the flag that wait checks and wakes it, so the worker's next wait returns false.
  cancelRequested = true;
  changed.notify_all();
}

std::pair<int, std::string> Measurement::flush(std::unique_lock<std::mutex> &lock) {
  // Blocks with the lock released until the worker has ended. A scripted flush code takes
  // precedence over the stored result and carries no text.
  changed.wait(lock, [&] { return !running; });
  if (auto scripted = MeasureControls::get().takeScripted("flush"))
    return {*scripted, {}};
  return {lastResult, lastText};
}

const std::vector<uint8_t> &Measurement::currentBlob() {
  auto &controls = MeasureControls::get();
  uint64_t pad;
  uint32_t format;
  {
    std::lock_guard lock(Engine::get().controlMutex);
    pad = controls.padBlobsTo;
    format = controls.version;
  }
  // An unchanged measurement hands out the same blob again: polling does not grow memory.
  const uint64_t key = version * 1000003u + pad * 31u + format;
  if (blobs.empty() || blobFor != key) {
    // Older blobs are kept rather than replaced, because earlier snapshots may still point into
    // them.
    blobs.push_back(std::make_shared<const std::vector<uint8_t>>(writeBlob(content, format, pad)));
    blobFor = key;
  }
  return *blobs.back();
}

void Measurement::replaceContent(Content next) {
  // A new content clears everything tied to the old recording, and version grows so that the blob
  // is written again.
  content = std::move(next);
  ++version;
  recording.reset();
  recordedPosition = -1;
  unprocessed = false;
  lostSamples = 0;
  stream.reset();
  recorded.reset();
  phase = BREL_MEASURE_READY;
  lastResult = BREL_SUCCESS;
  lastText.clear();
}

void Measurement::removePosition(int position) {
  // Version grows only when a position was actually removed, so the cached blob stays in use
  // otherwise.
  if (std::erase_if(content.positions, [&](const Position &p) { return p.number == position; }))
    ++version;
  lastResult = BREL_SUCCESS;
}

void Measurement::recalibrate(std::shared_ptr<const Calibration> calibration,
                              const std::vector<int> &drops) {
  content.calibration = std::move(calibration);
  // Dropped positions are removed first, so only the kept ones are derived again.
  std::erase_if(content.positions, [&](const Position &p) {
    return std::find(drops.begin(), drops.end(), p.number) != drops.end();
  });
  for (Position &p : content.positions)
    derive(p, *content.calibration);
  ++version;
  lastResult = BREL_SUCCESS;
}

void Measurement::fillDetails(brel_measurement_details &details, float peak, float rms) {
  int variant;
  {
    std::lock_guard lock(Engine::get().controlMutex);
    variant = MeasureControls::get().detailsVariant;
  }
  // Every array goes into a fresh Snapshot, and details points into it. The snapshot is stored per
  // calling thread, so the pointers last until that thread's next call.
  auto snap = std::make_shared<Snapshot>();
  if (activeSpeaker >= 0)
    snap->active.push_back(activeSpeaker);
  if (recording) {
    snap->recording = recording;
    snap->recordingRecord = {recording->count.load(), recording->rate, recording->samples.data()};
  }
  const auto addRecord = [&](const Position &p, bool precise) {
    // Each record keeps a reference to the SNR vector its pointer refers to.
    snap->kept.push_back(p.snr);
    snap->positions.push_back({p.number,
                               static_cast<int32_t>(p.snr->size()),
                               p.snr->data(),
                               static_cast<uint8_t>(precise ? 1 : 0),
                               {}});
  };
  for (const Position &p : content.positions) {
    // Variant 2 leaves out the recorded position entirely, its responses included.
    if (variant == 2 && p.number == recordedPosition)
      continue;
    addRecord(p, p.precise);
    if (variant == 3 && p.number == recordedPosition)
      addRecord(p, !p.precise); // the first one decides
    // Each position contributes content.channels elements, in position order.
    for (int ch = 0; ch < content.channels; ++ch) {
      const Response &r = p.channels[static_cast<size_t>(ch)];
      snap->kept.push_back(r.derived);
      snap->elements.push_back({static_cast<int32_t>(r.derived->size()), content.rate,
                                r.derived->data(), 0, r.peak, 0, p.number});
    }
  }
  snap->system = {static_cast<int32_t>(content.positions.size()), content.channels,
                  snap->elements.empty() ? nullptr : snap->elements.data()};
  snap->calibration = content.calibration;
  // Called for its effect: afterwards blobs.back() is the blob for the current content.
  currentBlob();
  snap->blob = blobs.back();

  details = {};
  details.peak_level = peak;
  details.rms_level = rms;
  // Combines the lost samples set by the control with the lost events of the last recording's
  // stream.
  details.lost_samples = lostSamples + (recorded ? recorded->lostEvents() : 0);
  details.active_speakers = snap->active.empty() ? nullptr : snap->active.data();
  details.active_speaker_count = static_cast<int32_t>(snap->active.size());
  details.recording = snap->recording ? &snap->recordingRecord : nullptr;
  // Under variant 1 the position count stays 0 and the pointer stays null.
  if (variant != 1) {
    details.position_count = static_cast<int32_t>(snap->positions.size());
    details.positions = snap->positions.empty() ? nullptr : snap->positions.data();
  }
  details.impulse_responses = &snap->system;
  details.calibration_point_count = static_cast<int32_t>(snap->calibration->frequencies.size());
  details.calibration_frequencies = snap->calibration->frequencies.data();
  details.calibration_gains = snap->calibration->gains.data();
  details.serialised_size = snap->blob->size();
  details.serialised_data = snap->blob->data();
  snapshots[threadId()] = std::move(snap); // frees this thread's previous arrays
}

} // namespace brelsim
