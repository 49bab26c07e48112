// The measurement engine: recordings of listening positions, their impulse responses, the
// jobs that make them, and the blob that carries a measurement across sessions.
#pragma once

#include "Engine.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace brelsim {

class EndpointStream;
using Floats = std::shared_ptr<const std::vector<float>>;

struct Calibration {
  std::vector<float> frequencies; // Hz
  std::vector<float> gains;       // dB
};

struct Response {
  Floats raw;     // as recorded
  Floats derived; // with the calibration in force
  int peak = 0;
};

struct Position {
  int number = 0;
  bool precise = true;
  Floats snr; // dB per channel
  std::vector<Response> channels;
};

// Everything a blob carries.
struct Content {
  std::string uuid;
  std::string recordingAddress; // empty: the processor's own microphone
  int recordingPort = 0;
  int rate = 48000;
  int channels = 0;
  std::shared_ptr<const Calibration> calibration = std::make_shared<Calibration>();
  std::vector<Position> positions; // by position number
};

constexpr uint32_t blobVersion = 1;
double dbToLinear(double db);
std::vector<uint8_t> writeBlob(const Content &content, uint32_t version, uint64_t padTo);
// Reads the whole blob into a new content; Failure 2 for a foreign blob, 8 for a newer one.
Content readBlob(const void *data, uint64_t size);
// Recomputes the derived responses from the raw ones and the calibration.
void derive(Position &position, const Calibration &calibration);
// A position with the room's responses, as a measurement at the starting gains would find it.
Position simulatedPosition(const Description &device, int number, int rate, bool precise,
                           const Calibration &calibration);

// Test controls of the measurement engine (under Engine::controlMutex).
struct MeasureControls {
  enum class Gate { None, Never, State8, Hold };
  Gate gate = Gate::None;
  bool manualGrowth = false;
  std::atomic<int64_t> pendingGrowth{0};
  std::atomic<uint64_t> releases{0};   // not yet taken by a held step
  std::map<std::string, int> scripted; // spectrum, process, monitor, flush: next one only
  int lostSamples = 0;                 // next recording
  bool nextImprecise = false;
  int detailsVariant = 0; // 1 no position records, 2 none for the measured one, 3 two for it
  std::vector<int> recalibrationDrops;
  uint64_t padBlobsTo = 0;
  uint32_t version = blobVersion;
  bool updateConverts = false;
  std::optional<float> inputLevel; // both level figures of every details record
  std::vector<uint8_t> readyBlob;

  static MeasureControls &get();
  std::optional<int> takeScripted(const std::string &operation);
  // Each release lets one held step pass, also one given before the step got there.
  bool takeRelease();
};

void resetMeasureControls();

class Measurement : public Object {
public:
  explicit Measurement(Content content);
  ~Measurement() override;

  std::mutex mutex; // guards everything below; taken after Engine::mutex, never before
  Content content;
  uint64_t version = 1; // of the content, for handing out an unchanged blob again
  uintptr_t processor = 0;
  uintptr_t endpoint = 0;
  bool rebinds = false; // resumed: binds to matching open connections

  int state(bool devicePlaying) const;
  bool busy(bool devicePlaying) const;

  // Starts an operation on the worker; the caller holds `mutex`. With a recording endpoint,
  // recording and monitoring stream its input for as long as they run.
  void startRecording(std::shared_ptr<const Description> device, int position,
                      std::vector<float> levels, double noise, double timeScale,
                      std::shared_ptr<Connection> endpoint);
  void startProcessing();
  void startMonitoring(std::shared_ptr<Connection> endpoint);
  // The last `count` samples of the endpoint's input while it streams.
  std::vector<float> latestInput(size_t count) const;
  void cancel();
  // The result of the operation started last, and a peer's reason for a failure.
  std::pair<int, std::string> flush(std::unique_lock<std::mutex> &lock);
  void fillDetails(brel_measurement_details &details, float peak, float rms);
  const std::vector<uint8_t> &currentBlob();
  void replaceContent(Content next);
  void finalize() { phase = BREL_MEASURE_FINALIZED; }
  void removePosition(int position);
  // Takes the calibration over and derives every response again; drops the given positions.
  void recalibrate(std::shared_ptr<const Calibration> calibration, const std::vector<int> &drops);

  int recordedPosition = -1;
  bool unprocessed = false;
  float progress = 0;
  // Whether a call has reached the measurement since its recording started: in scaled time a
  // recording could otherwise end before its caller's first look, which a real one never does.
  bool lookedAt = true;

private:
  struct Recording {
    std::vector<float> samples; // sized once: never moves while it grows
    std::atomic<int32_t> count{0};
    float rate = 0;
  };
  struct Snapshot;

  void run(std::function<int()> work);
  bool wait(std::chrono::milliseconds duration); // false when cancelled
  bool hold();                                   // the Hold gate; false when cancelled
  bool lastMinimum();   // the running state's least time; false when cancelled
  bool untilLookedAt(); // false when cancelled
  // With an endpoint, waits for its first samples (or its failure); false when cancelled.
  bool awaitFirstInput(const std::shared_ptr<EndpointStream> &input);
  // The code a failed stream ends the operation with, after the running state's least time.
  std::optional<int> streamFailure(const std::shared_ptr<EndpointStream> &input);
  int record(const Description &device, int position, std::vector<float> levels, double noise,
             double timeScale);
  int process();

  int phase = BREL_MEASURE_READY; // what runs: 3, 4, 6, 8 or 100
  bool running = false;
  bool cancelRequested = false;
  int lastResult = BREL_SUCCESS;
  std::string lastText; // why the last operation failed, when a peer said so
  std::optional<int> scriptedFlush;
  std::chrono::steady_clock::time_point started;
  std::condition_variable changed;
  std::thread worker;

  std::shared_ptr<Recording> recording;
  int activeSpeaker = -1;
  int lostSamples = 0;
  bool imprecise = false;
  std::shared_ptr<EndpointStream> stream;   // the running operation's
  std::shared_ptr<EndpointStream> recorded; // the last recording's: its lost samples

  std::map<uint64_t, std::shared_ptr<Snapshot>> snapshots; // per calling thread
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> blobs;
  uint64_t blobFor = 0;
};

} // namespace brelsim
