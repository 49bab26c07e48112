// The design engine: a design made from a measurement blob, the steps that compute its
// correction filters, the blob that carries it, and the details records that show it.
#pragma once

#include "Dsp.h"
#include "Measurement.h"
#include "Steps.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brelsim {

// The processor's speakers and inputs as the design knows them; carried in the blob.
struct DesignLayout {
  struct Speaker {
    int type = 1;
    int group = 0;
    int input = -1;
  };
  std::vector<Speaker> speakers;
  std::vector<int> inputTypes;
  float crossoverMax = 0;
  int mainSpeaker(int input) const;
};

// A target of a power correction.
struct Target {
  enum Kind { Flat = 0, Shelves = 1, Points = 2 } kind = Flat;
  float bass = 0, treble = 0;
  std::vector<float> frequencies, gains;
  double at(double hz) const;
};

struct SpeakerFilter {
  float hpFrequency = 0;
  int hpOrder = 0;
  float lpFrequency = 0;
  int lpOrder = 0;
};
struct Support {
  float level = 0, low = 0, high = 0;
  bool smooth = false;
};
struct SupportEntry {
  int speaker = 0;
  SpeakerFilter filter;
  Support support;
  bool infraBass = false;
};

// The parameters of each step, as copied from the caller's records.
struct StandardPowerParams {
  std::vector<float> low, high;
  std::vector<Target> targets;
};
struct ChannelPowerParams {
  int input = 0;
  Target target;
  float highCutoff = 0;
};
struct BassParams {
  std::vector<int32_t> groups, crossovers;
  bool join = false;
  int64_t seed = 0;
  int type = 0;
};
struct ChannelParams {
  int input = 0;
  int mainSpeaker = -1;
  SpeakerFilter mainFilter;
  Support mainSupport;
  float fsiso = 0;
  std::vector<SupportEntry> supports;
  bool infraBass = false;
  std::vector<int32_t> overrides;
};

enum class Op : int32_t {
  Preprocess = 1,
  PhaseCorr,
  DelayGain,
  PowerCorr,
  BmInit,
  BmOptimize,
  Align,
  VmxCreate,
  VmxCalc,
  ChannelPowerCorr,
  VmxDelete
};
const char *opName(Op op);

// One step as the design's history keeps it: what runs and its parameters, encoded.
struct Step {
  Step() = default;
  Step(Op op, int input, std::vector<uint8_t> params, nlohmann::json given = nullptr)
      : op(op), input(input), params(std::move(params)), given(std::move(given)) {}
  Op op = Op::Preprocess;
  int input = -1;
  std::vector<uint8_t> params;
  nlohmann::json given; // the caller's record as it came, for tests; not in the blob
};

std::vector<uint8_t> encode(const StandardPowerParams &p);
std::vector<uint8_t> encode(const ChannelPowerParams &p);
std::vector<uint8_t> encode(const BassParams &p);
std::vector<uint8_t> encode(const ChannelParams &p);
template <class T> T decode(const std::vector<uint8_t> &bytes);
template <> StandardPowerParams decode(const std::vector<uint8_t> &bytes);
template <> ChannelPowerParams decode(const std::vector<uint8_t> &bytes);
template <> BassParams decode(const std::vector<uint8_t> &bytes);
template <> ChannelParams decode(const std::vector<uint8_t> &bytes);
nlohmann::json describe(const Step &step); // the step's parameters as JSON, for tests

// A table of responses: rows (positions) by columns, each with its peak.
struct SystemData {
  int rows = 0, columns = 0, rate = 0;
  std::vector<std::vector<float>> cells;
  std::vector<int> peaks;
  void finish(); // computes the peaks
};
using SystemPtr = std::shared_ptr<const SystemData>;

struct Measured {
  Content content;
  SystemPtr system;
  std::vector<dsp::Bins> spectra; // per row * columns + column
};

// What preprocessing finds, per speaker (and for multi-speaker designs, per input).
struct Analysis {
  std::vector<std::vector<double>> smoothed; // power per bin, averaged over positions
  std::vector<double> passband;              // dB
  std::vector<float> low, high, crossover;
  std::vector<brel_shelf_pair> shelves;
  std::vector<float> targetFrequencies;
  std::vector<std::vector<float>> targetGains;
  std::vector<int32_t> peaks;
  // Multi-speaker.
  std::vector<int32_t> channelInputs;
  std::vector<float> channelLow, channelHigh;
  std::vector<float> inputLow, inputHigh;
  std::vector<brel_shelf_pair> inputShelves;
  std::vector<std::vector<float>> inputTargetGains;
  std::vector<std::vector<int32_t>> recommendedSupport, recommendedReference;
  float fsisoMax = 150;
};

struct DelaysGains {
  std::vector<float> delayMs, gainDb;
  std::vector<double> delaySamples;
};

// Filters per speaker (one row) and the responses they give (rows: positions).
struct Corrected {
  std::vector<float> low, high;
  std::vector<dsp::Bins> filterSpectra;
  SystemPtr filters;
  std::vector<dsp::Bins> spectra;
  SystemPtr responses;
};

struct OptimisationStep {
  int kind = 0, iterations = 0, iteration = -1;
  float value = 0, lowest = 0, highest = 0;
  std::vector<uint32_t> speakers;
  std::vector<float> frequencies, initialLower, initialUpper, currentLower, currentUpper;
};
struct Optimisation {
  std::vector<OptimisationStep> steps;
  int current = -1;
};
using OptimisationPtr = std::shared_ptr<const Optimisation>;

struct BassManaged {
  BassParams params;
  std::vector<int> crossover; // per speaker, 0: not managed
  std::vector<int> subs;
  std::vector<dsp::Bins> spectra;
  SystemPtr responses;
};

struct BassControlled {
  OptimisationPtr optimisation;
  SystemPtr responses;
};

struct Channel {
  ChannelParams params;
  int stage = 1; // 1 created, 2 calculated, 3 power-corrected
  std::map<int, dsp::Bins> speakerFilters;
  std::vector<dsp::Bins> combined; // per position
  std::optional<ChannelPowerParams> power;
  std::map<int, std::vector<float>> filters; // per speaker, the final filter
  std::vector<std::vector<float>> results;   // per position
};

// Everything a design holds; steps make a new model from the old one.
struct Model {
  int technology = BREL_DESIGN_STANDARD;
  bool noDelayGain = false;
  std::shared_ptr<const DesignLayout> layout;
  std::shared_ptr<const Measured> measured;
  std::vector<uint8_t> measurementBlob;
  std::shared_ptr<const Analysis> analysis;
  std::shared_ptr<const Corrected> phase;
  std::shared_ptr<const DelaysGains> delays;
  std::shared_ptr<const Corrected> correction;
  std::shared_ptr<const BassManaged> bass;
  std::shared_ptr<const BassControlled> control;
  std::shared_ptr<const DelaysGains> alignment;
  std::map<int, std::shared_ptr<const Channel>> channels;
  int current = -1; // the input vmx_calc works on
  std::vector<Step> history;
};

// Applies one step to a model (the caller checked the state); Failure 2 for bad parameters.
void apply(Model &model, const Step &step, const StepContext &context);
// Failure 2 when the channel names inputs or speakers the design does not have.
void validateChannel(const Model &model, const ChannelParams &params);
// Drops what a ladder step makes and everything after it.
void dropFrom(Model &model, Op op);
// A new model from a measurement blob (Failure 2, 6 or 8), for the engine's processor.
Model makeModel(const void *blob, uint64_t size, int technology, bool noDelayGain,
                const Description *processor);

constexpr uint32_t designBlobVersion = 1;
std::vector<uint8_t> writeDesign(const Model &model, int state, uint32_t version);
// Reads and replays a design blob; Failure 2 for a foreign or damaged one, 8 for a newer.
Model readDesign(const void *data, uint64_t size, int *state);

// Test controls of the design and export engines (under Engine::controlMutex).
struct DesignControls {
  using Gate = StepRunner::Gate;
  Gate gate = Gate::None;              // design steps
  Gate exportGate = Gate::None;        // export steps
  std::map<std::string, int> scripted; // step name: the result of its next run (export steps:
                                       // "convert", "send")
  std::map<std::string, int> delays;   // step name: extra milliseconds
  nlohmann::json details;              // fields of the next details records
  int detailsCalls = 1;                // how many records take them; -1: every one
  nlohmann::json optimisation;         // fields of the next optimisation details
  uint32_t blobVersion = designBlobVersion;
  std::map<std::string, std::string> lastRecords; // record name: JSON
  static DesignControls &get();
};
void resetDesignControls();
void keepRecord(const std::string &name, const nlohmann::json &record);

} // namespace brelsim
