// The design family: designs as engine objects, the thread each step runs on, and the
// details records.
#include "Design.h"
#include "Room.h"
#include "brel_test.h"

#include <algorithm>
#include <cmath>
#include <deque>

using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using brelsim::Model;
using brelsim::Op;
using brelsim::Step;
using nlohmann::json;

namespace brelsim {

namespace {

// Simulated seconds each step takes (scaled by the engine's time scale).
double nominalSeconds(Op op) {
  switch (op) {
  case Op::Preprocess:
    return 1.5;
  case Op::PhaseCorr:
    return 1;
  case Op::DelayGain:
    return 0.3;
  case Op::PowerCorr:
    return 2;
  case Op::BmInit:
    return 0.5;
  case Op::BmOptimize:
    return 4;
  case Op::Align:
    return 0.5;
  case Op::VmxCreate:
    return 0.3;
  case Op::VmxCalc:
    return 1.5;
  case Op::ChannelPowerCorr:
    return 1;
  case Op::VmxDelete:
    return 0.2;
  }
  return 1;
}

// A single zero sample that stands in for a missing or empty cell in the table overload of
// `system`, so each element there has a count of at least 1 and a non-null data pointer.
const float zeroSample = 0.0f;

// What one details call handed out; lives until the thread's next call or the destroy.
struct Snapshot {
  // The design's model is copied at the call, so pointers into its vectors stay valid even after a
  // later step replaces the design's own model.
  Model model;
  OptimisationPtr optimisation;
  // The records and element lists are deques: adding to a deque does not move earlier entries, so
  // a pointer returned by an earlier `system` or `keep` call stays valid while more are added.
  std::deque<SystemPtr> systems;
  std::deque<std::vector<brel_element>> elements;
  std::deque<brel_system> records;
  std::deque<std::vector<float>> floats;
  std::deque<std::vector<int32_t>> ints;
  // These vectors are filled once per snapshot, and `data()` is handed out only after filling, so
  // no later push can move what was handed out.
  std::vector<brel_target_entry> targets;
  std::vector<brel_list_entry> support, reference;
  std::vector<brel_created_channel> created;
  std::vector<brel_bm_step> steps;
  std::deque<brel_spectrum> spectra;
  // The blob is held here so `serialised_data` stays readable as long as the snapshot lives.
  std::shared_ptr<const std::vector<uint8_t>> blob;

  // Builds one element per cell, carrying its sample count, the system's rate, its data and its
  // peak. `s` is pushed into `systems` so the cell vectors outlive the design dropping it. A null
  // system gives null, and a system with no cells gives a record whose element pointer is null.
  const brel_system *system(const SystemPtr &s) {
    if (!s)
      return nullptr;
    systems.push_back(s);
    auto &cells = elements.emplace_back();
    for (size_t i = 0; i < s->cells.size(); ++i)
      cells.push_back({static_cast<int32_t>(s->cells[i].size()), s->rate, s->cells[i].data(), 0,
                       s->peaks[i], 0, 0});
    records.push_back({s->rows, s->columns, cells.empty() ? nullptr : cells.data()});
    return &records.back();
  }
  // A table of cells that live in the kept model.
  const brel_system *system(int rows, int columns, int rate,
                            const std::vector<const std::vector<float> *> &cells) {
    auto &out = elements.emplace_back();
    for (const auto *c : cells) {
      if (c == nullptr || c->empty())
        out.push_back({1, rate, &zeroSample, 0, 0, 0, 0});
      else
        out.push_back({static_cast<int32_t>(c->size()), rate, c->data(), 0, peakOf(*c), 0, 0});
    }
    records.push_back({rows, columns, out.empty() ? nullptr : out.data()});
    return &records.back();
  }
  // Moves the vector into a deque slot and returns that slot's data. The slot never moves, so the
  // pointer lasts until the snapshot is freed.
  template <class T> const T *keep(std::deque<std::vector<T>> &store, std::vector<T> values) {
    return store.emplace_back(std::move(values)).data();
  }
  const float *keep(std::vector<float> v) { return keep(floats, std::move(v)); }
  const int32_t *keep(std::vector<int32_t> v) { return keep(ints, std::move(v)); }
  // Floats from the model, or from a scripted list that replaces them.
  const float *floatsOr(const json &script, const char *key, const std::vector<float> &own) {
    if (script.contains(key))
      return keep(script[key].get<std::vector<float>>());
    return own.empty() ? nullptr : own.data();
  }
  // Appends one entry per list, each with its length and a kept copy of its indices. `out` is only
  // appended to, so each caller passes its own vector (`support` or `reference`).
  const brel_list_entry *lists(std::vector<brel_list_entry> &out,
                               const std::vector<std::vector<int32_t>> &lists) {
    for (const auto &l : lists)
      out.push_back({static_cast<int32_t>(l.size()), 0, keep(l)});
    return out.empty() ? nullptr : out.data();
  }
};

// A design pairs the engine-object lifetime with a step runner. `version` counts every visible
// change and keys the blob cache. `snapshots` give each calling thread arrays that stay valid
// until that thread's next details call.
class Design : public Object, public StepRunner {
public:
  // `state` comes from the caller: a created state for new designs, or the state stored in the
  // data for resumed ones.
  explicit Design(Model m, int s) : model(std::move(m)) { state = s; }

  Model model;
  // Set by the running step's publish callback under `mutex`, and cleared when a step starts. The
  // optimisation details call reads it only while `running` is true.
  OptimisationPtr live; // bass control's progress while it runs
  // Raised when a step starts, when it commits, when it ends within the start call, and by
  // `vmx_next` and the suspend call.
  uint64_t version = 1;
  // Every blob written is kept here, so a pointer from an earlier details call stays valid after
  // the design changes.
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> blobs;
  uint64_t blobFor = 0;
  // Keyed by thread id. There are two maps, so a details call and an optimisation-details call on
  // the same thread do not free each other's arrays.
  std::map<uint64_t, std::shared_ptr<Snapshot>> snapshots, optimisationSnapshots;

  // Suspending adds `BREL_DESIGN_SUSPENDED` to the state, so any state at or above it counts as
  // suspended.
  bool suspended() const { return state >= BREL_DESIGN_SUSPENDED; }
  // While a step runs, `committed()` is used in place of `state`, so writers of the blob see a
  // state not taken from the step in progress.
  int stableState() const { return running ? committed() : state; }

  // The blob format is read under the engine's control mutex, since the controls are shared with
  // other calls.
  std::shared_ptr<const std::vector<uint8_t>> currentBlob() {
    uint32_t format;
    {
      std::lock_guard lock(Engine::get().controlMutex);
      format = DesignControls::get().blobVersion;
    }
    // An unchanged design hands out the same blob; older ones live until the destroy.
    const uint64_t key = version * 1000003u + format;
    if (blobs.empty() || blobFor != key) {
      blobs.push_back(
          std::make_shared<const std::vector<uint8_t>>(writeDesign(model, stableState(), format)));
      blobFor = key;
    }
    return blobs.back();
  }

  // Starts a step on the design's thread; the caller holds `mutex` and checked the state.
  void startStep(std::unique_lock<std::mutex> &lock, Step step, Model base, int from, int end,
                 double timeScale) {
    // `from` and `end` are the state values the step runs between. The seconds are the op's
    // nominal time times the engine's time scale. For example, `BmOptimize` at scale 0.5 plans 2
    // seconds.
    Plan plan;
    plan.from = from;
    plan.end = end;
    plan.seconds = nominalSeconds(step.op) * timeScale;
    {
      auto &c = DesignControls::get();
      std::lock_guard controlLock(Engine::get().controlMutex);
      // The gate is copied under the control lock, so a change to the controls after this point
      // does not affect this step.
      plan.gate = c.gate;
      const std::string name = opName(step.op);
      // A scripted result for this op name is taken out and erased, so it applies to exactly one
      // step.
      if (auto it = c.scripted.find(name); it != c.scripted.end()) {
        plan.scripted = it->second;
        c.scripted.erase(it);
      }
      // A scripted delay in milliseconds is added to a time of at least 0.05 s. For example,
      // `DelayGain` at scale 0.1 plans 0.03 s; with a 200 ms delay it becomes 0.05 + 0.2 = 0.25 s.
      if (auto it = c.delays.find(name); it != c.delays.end())
        plan.seconds = std::max(plan.seconds, 0.05) + it->second / 1000.0;
    }
    // The design shows the base at once, with `live` cleared and the version raised, so details
    // taken during the run describe the base and not the previous result.
    model = base;
    live.reset();
    ++version;
    // The step body applies the op to its own copy of `base`. It publishes progress into `live`
    // under the design mutex, and returns a commit that moves that copy into `model` and raises
    // the version again.
    start(lock, plan,
          [this, step = std::move(step), base = std::move(base)](const StepContext &c) mutable {
            StepContext context = c;
            context.publish = [this](std::shared_ptr<const void> o) {
              std::lock_guard l(mutex);
              live = std::static_pointer_cast<const Optimisation>(std::move(o));
            };
            apply(base, step, context);
            return std::function<void()>([this, next = std::move(base)]() mutable {
              model = std::move(next);
              ++version;
            });
          });
    // If `start` finished the step before returning, `running` is already false, and the version
    // is raised once more for that end.
    if (!running)
      ++version; // ended within the call
  }

  void fillStandard(brel_standard_details &d, const json &script);
  void fillMulti(brel_multi_speaker_details &d, const json &script);
  // Copies the model into a fresh snapshot. Storing it under the thread id drops that thread's
  // previous snapshot, and with it every pointer handed out from that snapshot.
  std::shared_ptr<Snapshot> snapshot(std::map<uint64_t, std::shared_ptr<Snapshot>> &store) {
    auto snap = std::make_shared<Snapshot>();
    snap->model = model;
    store[threadId()] = snap; // frees this thread's previous arrays
    return snap;
  }
};

// Default targets: the analysis' gains on its own frequencies, or scripted ones, each a list of
// gains on those frequencies or {"frequencies": [..], "gains": [..]}.
const brel_target_entry *targetEntries(Snapshot &snap, const json &script,
                                       const std::vector<float> &frequencies,
                                       const std::vector<std::vector<float>> &own) {
  // Each entry's count is the smaller of the frequency and gain counts. For example, 5 frequencies
  // with 3 gains give count 3. Gains are always kept copies; frequencies point into the model or
  // into a kept scripted list.
  const auto add = [&snap](const float *f, size_t fCount, const std::vector<float> &g) {
    const auto n = std::min(fCount, g.size());
    snap.targets.push_back({static_cast<int32_t>(n), 0, f, snap.keep(g)});
  };
  // With no script, there is one entry per gain list of the analysis, all sharing the analysis's
  // target frequencies.
  if (!script.contains("targets")) {
    for (const auto &g : own)
      add(frequencies.data(), frequencies.size(), g);
  } else {
    for (const auto &t : script["targets"]) {
      // An object entry brings its own frequencies and gains, each defaulting to an empty list. A
      // plain list is taken as gains on the analysis frequencies.
      if (t.is_object()) {
        const auto f = t.value("frequencies", std::vector<float>());
        add(snap.keep(f), f.size(), t.value("gains", std::vector<float>()));
      } else {
        add(frequencies.data(), frequencies.size(), t.get<std::vector<float>>());
      }
    }
  }
  return snap.targets.empty() ? nullptr : snap.targets.data();
}

const brel_shelf_pair *shelvesOf(Snapshot &snap, const json &script,
                                 const std::vector<brel_shelf_pair> &own) {
  // Pairs are flattened into one float list, bass then treble. Scripted pairs append every value
  // of each inner list, so `[[1,2],[3,4]]` becomes 1, 2, 3, 4. The kept list is then handed out as
  // an array of shelf pairs.
  std::vector<float> flat;
  if (script.contains("shelves")) {
    for (const auto &pair : script["shelves"])
      for (const auto &v : pair)
        flat.push_back(v.get<float>());
  } else {
    for (const auto &pair : own) {
      flat.push_back(pair.bass);
      flat.push_back(pair.treble);
    }
  }
  // With no shelves, either scripted or from the analysis, the pointer is null.
  if (flat.empty())
    return nullptr;
  return reinterpret_cast<const brel_shelf_pair *>(snap.keep(std::move(flat)));
}

void Design::fillStandard(brel_standard_details &d, const json &script) {
  // The snapshot is taken first, so every pointer set below refers to the snapshot's model copy
  // and not to `model`, which a step may replace.
  auto snap = snapshot(snapshots);
  const Model &m = snap->model;
  // The record is zeroed first, so each field whose model part is absent stays null or zero.
  d = {};
  // The speaker count and the `measured` table are read from `m.measured` without a null check.
  d.speaker_count = m.measured->content.channels;
  if (m.delays) {
    d.delays_ms = m.delays->delayMs.data();
    d.gains_db = m.delays->gainDb.data();
  }
  if (m.correction) {
    d.correction_low = m.correction->low.data();
    d.correction_high = m.correction->high.data();
    d.correction_filters = snap->system(m.correction->filters);
    d.correction = snap->system(m.correction->responses);
  }
  if (const auto &a = m.analysis) {
    d.peaks = a->peaks.data();
    // Shelves, targets, support limits and crossovers may each be replaced by the details script.
    // The peaks always come from the analysis.
    d.default_shelves = shelvesOf(*snap, script, a->shelves);
    d.default_targets = targetEntries(*snap, script, a->targetFrequencies, a->targetGains);
    d.support_low = snap->floatsOr(script, "supportLow", a->low);
    d.support_high = snap->floatsOr(script, "supportHigh", a->high);
    d.default_crossovers = snap->floatsOr(script, "crossovers", a->crossover);
  }
  if (m.phase)
    d.phase_filters = snap->system(m.phase->filters);
  d.measured = snap->system(m.measured->system);
  if (m.bass)
    d.bass_management = snap->system(m.bass->responses);
  if (m.control)
    d.bass_control = snap->system(m.control->responses);
  // Handing out the cached blob makes repeated details calls on an unchanged design return the
  // same bytes.
  snap->blob = currentBlob();
  d.serialised_size = snap->blob->size();
  d.serialised_data = snap->blob->data();
}

void Design::fillMulti(brel_multi_speaker_details &d, const json &script) {
  auto snap = snapshot(snapshots);
  const Model &m = snap->model;
  d = {};
  // `m.layout` is dereferenced without a check. Its input and speaker counts size the channel
  // tables built below.
  const auto &layout = *m.layout;
  const size_t inputs = layout.inputTypes.size();
  const size_t speakers = layout.speakers.size();
  d.input_count = static_cast<int32_t>(inputs);
  d.measured = snap->system(m.measured->system);
  if (const auto &a = m.analysis) {
    // Channel inputs are copied so the script can replace them. The copy is kept in the snapshot,
    // because this local vector dies at the end of the block.
    std::vector<int32_t> channelInputs = a->channelInputs;
    if (script.contains("channelInputs"))
      channelInputs = script["channelInputs"].get<std::vector<int32_t>>();
    d.channel_count = static_cast<int32_t>(channelInputs.size());
    d.channel_inputs = channelInputs.empty() ? nullptr : snap->keep(channelInputs);
    // `fsiso_max` comes from the script's `fsisoMax` when present, else from the analysis.
    d.fsiso_max = script.value("fsisoMax", a->fsisoMax);
    d.support_low = snap->floatsOr(script, "supportLow", a->channelLow);
    d.support_high = snap->floatsOr(script, "supportHigh", a->channelHigh);
    d.default_support_low = snap->floatsOr(script, "defaultSupportLow", a->inputLow);
    d.default_support_high = snap->floatsOr(script, "defaultSupportHigh", a->inputHigh);
    d.default_shelves = shelvesOf(*snap, script, a->inputShelves);
    d.default_targets = targetEntries(*snap, script, a->targetFrequencies, a->inputTargetGains);
    // A scripted list covers every input (missing ones empty); null leaves it out.
    const auto recommended = [&](std::vector<brel_list_entry> &out, const char *key,
                                 const std::vector<std::vector<int32_t>> &own) {
      if (!script.contains(key))
        return snap->lists(out, own);
      if (script[key].is_null())
        return static_cast<const brel_list_entry *>(nullptr);
      auto lists = script[key].get<std::vector<std::vector<int32_t>>>();
      lists.resize(std::max(lists.size(), inputs));
      return snap->lists(out, lists);
    };
    d.recommended_support = recommended(snap->support, "recommendedSupport", a->recommendedSupport);
    d.recommended_reference =
        recommended(snap->reference, "recommendedReference", a->recommendedReference);
  }
  if (m.alignment)
    d.delays_ms = m.alignment->delayMs.data();
  bool calculated = false;
  // One created entry per channel in the model, with its input, main speaker, support count and
  // stage. The tables below are built when any channel is at stage 2 or above.
  for (const auto &[input, c] : m.channels) {
    snap->created.push_back(
        {input, c->params.mainSpeaker, static_cast<int32_t>(c->params.supports.size()), c->stage});
    calculated = calculated || c->stage >= 2;
  }
  // A scripted `created` list replaces the entries with inputs only, using main speaker -1, no
  // supports and stage 3. It does not change whether the tables are built.
  if (script.contains("created")) {
    snap->created.clear();
    for (const auto &input : script["created"])
      snap->created.push_back({input.get<int32_t>(), -1, 0, 3});
  }
  d.created_count = static_cast<int32_t>(snap->created.size());
  d.created = snap->created.empty() ? nullptr : snap->created.data();
  if (calculated) {
    // Inputs without a calculated channel show their main speaker as measured.
    const size_t positions = m.measured->content.positions.size();
    std::vector<const std::vector<float> *> results, filters;
    // The result table has one row per position and one column per input, pushed row by row. A
    // calculated channel gives its result at position p; otherwise the measured cell at
    // `p*speakers+main` is used. For example, with 2 speakers, position 1 and main speaker 1, that
    // is cell 3. Where there is neither, the cell is a zero sample.
    for (size_t p = 0; p < positions; ++p)
      for (size_t in = 0; in < inputs; ++in) {
        const auto it = m.channels.find(static_cast<int>(in));
        const int main = layout.mainSpeaker(static_cast<int>(in));
        if (it != m.channels.end() && it->second->stage >= 2)
          results.push_back(&it->second->results[p]);
        else if (main >= 0)
          results.push_back(&m.measured->system->cells[p * speakers + size_t(main)]);
        else
          results.push_back(nullptr);
      }
    // The filter table has one row per speaker and one column per input. A cell holds that
    // speaker's filter only for a calculated channel that has one; otherwise it is null, which
    // becomes a zero sample.
    for (size_t s = 0; s < speakers; ++s)
      for (size_t in = 0; in < inputs; ++in) {
        const auto it = m.channels.find(static_cast<int>(in));
        const std::vector<float> *filter = nullptr;
        if (it != m.channels.end() && it->second->stage >= 2)
          if (auto f = it->second->filters.find(static_cast<int>(s));
              f != it->second->filters.end())
            filter = &f->second;
        filters.push_back(filter);
      }
    const int rate = m.measured->content.rate;
    d.result = snap->system(static_cast<int>(positions), static_cast<int>(inputs), rate, results);
    d.filters = snap->system(static_cast<int>(speakers), static_cast<int>(inputs), rate, filters);
  }
  snap->blob = currentBlob();
  d.serialised_size = snap->blob->size();
  d.serialised_data = snap->blob->data();
}

// One call on a design: found under the engine lock, run under its own.
int designCall(const char *function, brel_filter_design *handle,
               const std::function<json()> &arguments,
               const std::function<void(Design &, std::unique_lock<std::mutex> &, double)> &body) {
  Engine &engine = Engine::get();
  return engine.run(function, handle, Family::Engine, arguments, [&] {
    std::unique_lock engineLock(engine.mutex);
    if (!engine.started)
      fail(BREL_NOT_READY_ERROR, "the engine is not initialised");
    const auto design = engine.require<Design>(handle, "design");
    const double timeScale = engine.timeScale;
    engineLock.unlock();
    std::unique_lock lock(design->mutex);
    body(*design, lock, timeScale);
  });
}

// Used before every call that reads or changes the model, so a suspended design refuses details,
// steps and `vmx_next`.
void refuseSuspended(const Design &d) {
  if (d.suspended())
    fail(BREL_BAD_STATE_ERROR, "the design is suspended");
}
void refuseRunning(const Design &d) {
  if (d.running)
    fail(BREL_BAD_STATE_ERROR, "a step is running (state " + std::to_string(d.state) + ")");
}

// The technology a ladder step belongs to, the lowest state it may start from, and the state it
// ends in.
struct Rung {
  int technology;
  int start;
  int end;
};
// Preprocess is the one step whose rung depends on the technology. Channel ops fall to the
// default, where technology -1 tells `startStep` to use its channel rules.
Rung rungOf(Op op, int technology) {
  switch (op) {
  case Op::Preprocess:
    return technology == BREL_DESIGN_MULTI_SPEAKER ? Rung{technology, 200, 400}
                                                   : Rung{technology, 2, 4};
  case Op::PhaseCorr:
    return {BREL_DESIGN_STANDARD, 4, 6};
  case Op::DelayGain:
    return {BREL_DESIGN_STANDARD, 6, 8};
  case Op::PowerCorr:
    return {BREL_DESIGN_STANDARD, 8, 10};
  case Op::BmInit:
    return {BREL_DESIGN_STANDARD, 10, 12};
  case Op::BmOptimize:
    return {BREL_DESIGN_STANDARD, 12, 18};
  case Op::Align:
    return {BREL_DESIGN_MULTI_SPEAKER, 400, 600};
  default:
    return {-1, 0, 0};
  }
}

// `given` is the caller's record where the call built one. Otherwise the step is described, and a
// description that throws becomes an empty object, so recording never fails the call.
json stepArguments(const Step &step) {
  if (!step.given.is_null())
    return step.given;
  try {
    return describe(step);
  } catch (...) {
    return json::object();
  }
}

// Starts a step whose parameters are copied already, if the design's state admits it.
// Ladder steps start from their own start state or a later one and drop what came after;
// channel steps keep the other channels' results.
void startStep(Design &d, std::unique_lock<std::mutex> &lock, double timeScale, Step step) {
  // Suspension is checked before running, so a suspended design reports that even when a step is
  // also running.
  refuseSuspended(d);
  refuseRunning(d);
  const int technology = d.model.technology;
  const auto refuse = [&](int needed) {
    fail(BREL_BAD_STATE_ERROR, "the design is in state " + std::to_string(d.state) +
                                   ", the step needs " + std::to_string(needed));
  };
  const Rung rung = rungOf(step.op, technology);
  // A ladder step needs a matching technology and a state at or above its start. For example, a
  // standard design at state 10 may rerun `PhaseCorr` (start 4), which then runs from state 4 to 6
  // on a base passed through `dropFrom`.
  if (rung.technology >= 0) {
    if (rung.technology != technology || d.state < rung.start)
      refuse(rung.start);
    Model base = d.model;
    dropFrom(base, step.op);
    keepRecord(opName(step.op), stepArguments(step));
    d.startStep(lock, std::move(step), std::move(base), rung.start, rung.end, timeScale);
    return;
  }
  // Channel ops need at least the aligned state. `end` stays -1 for ops that set no end state
  // here, such as channel power correction and delete.
  int lowest = BREL_DESIGN_MS_ALIGNED, end = -1;
  switch (step.op) {
  case Op::VmxCreate:
    end = BREL_DESIGN_MS_CHANNEL_CREATED;
    break;
  case Op::VmxCalc:
    lowest = BREL_DESIGN_MS_CHANNEL_CREATED;
    end = BREL_DESIGN_MS_CHANNEL_CALCULATED;
    // Calculation needs exactly the channel-created state, and always works on the model's current
    // input, whatever the step carried.
    if (d.state != lowest)
      refuse(lowest);
    step.input = d.model.current;
    break;
  case Op::ChannelPowerCorr:
    lowest = BREL_DESIGN_MS_CHANNEL_CALCULATED;
    break;
  default:
    break;
  }
  if (technology != BREL_DESIGN_MULTI_SPEAKER || d.state < lowest)
    refuse(lowest);
  // Channel power correction needs a channel for its input at stage 2 or above.
  if (step.op == Op::ChannelPowerCorr) {
    const auto it = d.model.channels.find(step.input);
    if (it == d.model.channels.end() || it->second->stage < 2)
      fail(BREL_BAD_STATE_ERROR,
           "input " + std::to_string(step.input) + " has no calculated channel");
  }
  if (step.op == Op::VmxCalc && d.model.channels.count(step.input) == 0)
    fail(BREL_BAD_STATE_ERROR, "no channel has been created");
  // Channel creation checks its decoded parameters against the model before anything is recorded
  // or started.
  if (step.op == Op::VmxCreate)
    validateChannel(d.model, decode<ChannelParams>(step.params));
  keepRecord(opName(step.op), stepArguments(step));
  // Channel steps keep the full model as base and start from the design's present state, so other
  // channels' results stay.
  d.startStep(lock, std::move(step), d.model, d.state, end, timeScale);
}

// `make` runs under the design mutex, so the step it builds sees the same model that `startStep`
// then checks.
int stepCall(const char *function, brel_filter_design *handle,
             const std::function<json()> &arguments,
             const std::function<Step(const Design &)> &make) {
  return designCall(function, handle, arguments, [&](Design &d, auto &lock, double timeScale) {
    startStep(d, lock, timeScale, make(d));
  });
}

// Break points take precedence over shelves. A negative count, or a positive count with a missing
// array, fails the call. A count of 0 gives an empty point target. With neither pointer set, the
// target is the default one.
Target targetOf(const brel_breakpoints *points, const brel_shelf_pair *shelves) {
  Target t;
  if (points != nullptr) {
    if (points->count < 0 ||
        (points->count > 0 && (points->frequencies == nullptr || points->gains == nullptr)))
      fail(BREL_INVALID_ARGUMENT, "a target has no break points");
    t.kind = Target::Points;
    t.frequencies.assign(points->frequencies, points->frequencies + points->count);
    t.gains.assign(points->gains, points->gains + points->count);
  } else if (shelves != nullptr) {
    t.kind = Target::Shelves;
    t.bass = shelves->bass;
    t.treble = shelves->treble;
  }
  return t;
}

// A caller's breakpoint record in full, count and rate included; null for none.
json breakpointsJson(const brel_breakpoints *b) {
  if (b == nullptr)
    return nullptr;
  const auto n = static_cast<size_t>(std::max(b->count, 0));
  return {{"count", b->count},
          {"sampleRate", b->sample_rate},
          {"frequencies",
           n ? std::vector<float>(b->frequencies, b->frequencies + n) : std::vector<float>()},
          {"gains", n ? std::vector<float>(b->gains, b->gains + n) : std::vector<float>()}};
}

json shelvesJson(const brel_shelf_pair *shelves) {
  // A pair is recorded as `[bass, treble]`, and a missing one as JSON null.
  return shelves != nullptr ? json{shelves->bass, shelves->treble} : json();
}

// The channel power-correction record in full: which pointers are set, the
// count and rate of the breakpoints, and whether the unused bytes are zero.
json givenChannelPowerRecord(const brel_channel_powercorr &c) {
  return {{"input", c.input},
          {"target", breakpointsJson(c.target)},
          {"shelves", shelvesJson(c.shelves)},
          {"highCutoff", c.high_cutoff},
          {"reservedZero", c.reserved0 == 0 && c.reserved1 == 0}};
}

// How a channel-creation record lays out its lists: whether the pointers are
// set, whether entry i points at element i of one filter and one support
// array, and whether every unused byte is zero.
json channelLayout(const brel_vmx_params &p) {
  const auto zero = [](const uint8_t *bytes, size_t n) {
    return std::all_of(bytes, bytes + n, [](uint8_t b) { return b == 0; });
  };
  bool parallel = true;
  bool reservedZero = zero(p.reserved, sizeof p.reserved) &&
                      (p.main_support == nullptr ||
                       zero(p.main_support->reserved, sizeof p.main_support->reserved));
  for (int i = 0; p.supports != nullptr && i < p.support_count; ++i) {
    const brel_support_entry &e = p.supports[i];
    parallel =
        parallel && e.filter == p.supports[0].filter + i && e.support == p.supports[0].support + i;
    reservedZero = reservedZero && e.reserved0 == 0 && zero(e.reserved1, sizeof e.reserved1) &&
                   (e.support == nullptr || zero(e.support->reserved, sizeof e.support->reserved));
  }
  return {{"supportsSet", p.supports != nullptr},
          {"overridesSet", p.overrides != nullptr},
          {"parallelArrays", parallel},
          {"reservedZero", reservedZero}};
}

// The standard power-correction record in full: both pointers of every entry, and the
// count and rate of each breakpoint target.
json givenPowerRecord(const brel_standard_powercorr &s, size_t speakers) {
  // Every array is read for exactly `speakers` values, the design's channel count.
  const auto floats = [&](const float *values) {
    return values != nullptr ? json(std::vector<float>(values, values + speakers)) : json();
  };
  json targets = json::array();
  for (size_t i = 0; s.targets != nullptr && i < speakers; ++i) {
    const brel_speaker_target &entry = s.targets[i];
    targets.push_back(
        {{"target", breakpointsJson(entry.target)}, {"shelves", shelvesJson(entry.shelves)}});
  }
  return {{"low", floats(s.low_limits)},
          {"high", floats(s.high_limits)},
          {"targets", s.targets != nullptr ? targets : json()},
          {"reserved", s.reserved}};
}

SpeakerFilter filterOf(const brel_speaker_filter *f) {
  // A null filter or support gives the default value. Any non-zero `smooth` counts as true.
  return f == nullptr ? SpeakerFilter{}
                      : SpeakerFilter{f->hp_frequency, f->hp_order, f->lp_frequency, f->lp_order};
}
Support supportOf(const brel_support *s) {
  return s == nullptr ? Support{} : Support{s->level, s->low, s->high, s->smooth != 0};
}

} // namespace

} // namespace brelsim

using brelsim::Design;

extern "C" {

int brel_design_create(brel_filter_design **design, const void *measurement, uint64_t size,
                       const brel_design_options *options) {
  // The arguments lambda tolerates null options, recording technology -1 and flag 0, so a call
  // that fails its checks is still recorded.
  Engine &engine = Engine::get();
  return engine.run(
      "brel_design_create", nullptr, Family::Engine,
      [&] {
        return json{{"size", size},
                    {"technology", options ? options->technology : -1},
                    {"noDelayGain", options ? options->no_delay_gain : 0}};
      },
      [&] {
        if (design == nullptr || options == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle to fill or no options");
        *design = nullptr;
        const int technology = options->technology;
        if (technology != BREL_DESIGN_STANDARD && technology != BREL_DESIGN_MULTI_SPEAKER)
          fail(BREL_INVALID_ARGUMENT, "technology " + std::to_string(technology) + " is unknown");
        // The processor description is copied under the engine mutex, and the model is built after
        // the lock is released.
        std::shared_ptr<const brelsim::Description> processor;
        {
          std::lock_guard lock(engine.mutex);
          processor = engine.description;
        }
        // The no-delay-gain flag counts only for standard designs, and only when it is exactly 1.
        Model model = brelsim::makeModel(
            measurement, size, technology,
            technology == BREL_DESIGN_STANDARD && options->no_delay_gain == 1, processor.get());
        // A new design starts in the created state of its technology.
        auto d = std::make_shared<Design>(std::move(model), technology == BREL_DESIGN_MULTI_SPEAKER
                                                                ? BREL_DESIGN_MS_CREATED
                                                                : BREL_DESIGN_CREATED);
        std::lock_guard lock(engine.mutex);
        *design = static_cast<brel_filter_design *>(engine.add(std::move(d)));
      });
}

int brel_design_resume(brel_filter_design **design, int technology, const void *data,
                       uint64_t size) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_design_resume", nullptr, Family::Engine,
      [&] {
        return json{{"technology", technology}, {"size", size}};
      },
      [&] {
        if (design == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle to fill");
        *design = nullptr;
        // `*design` is cleared before the data are read, so a failed resume leaves it null.
        if (data == nullptr || size == 0)
          fail(BREL_INVALID_ARGUMENT, "no design data");
        int state = 0;
        // The state stored in the data becomes the design's state as read.
        Model model = brelsim::readDesign(data, size, &state);
        // The technology passed in must match the one in the data; a mismatch fails and no design
        // is added.
        if (model.technology != technology)
          fail(BREL_INVALID_ARGUMENT, "the design data are of technology " +
                                          std::to_string(model.technology) + ", not " +
                                          std::to_string(technology));
        auto d = std::make_shared<Design>(std::move(model), state);
        std::lock_guard lock(engine.mutex);
        *design = static_cast<brel_filter_design *>(engine.add(std::move(d)));
      });
}

void brel_design_destroy(brel_filter_design *design) {
  if (design == nullptr)
    return;
  Engine &engine = Engine::get();
  engine.run("brel_design_destroy", design, Family::Engine, nullptr, [&] {
    std::shared_ptr<brelsim::Object> object;
    {
      std::lock_guard lock(engine.mutex);
      // The find comes first, so an unknown or already destroyed handle fails without touching the
      // engine's objects.
      if (!engine.find<Design>(design))
        fail(BREL_INVALID_ARGUMENT, "unknown or destroyed design handle");
      object = engine.remove(design);
    }
    object.reset(); // stops a running step; not under the engine lock
  });
}

int32_t brel_design_state(brel_filter_design *design) {
  // The code returned by `designCall` is dropped, so an unknown handle or an engine that is not
  // started reads as state 0.
  int32_t state = 0;
  brelsim::designCall("brel_design_state", design, nullptr,
                      [&](Design &d, auto &, double) { state = d.state; });
  return state;
}

double brel_design_progress(brel_filter_design *design) {
  // As with the state call, a failed lookup reads as progress 0.
  double progress = 0;
  brelsim::designCall("brel_design_progress", design, nullptr,
                      [&](Design &d, auto &, double) { progress = d.progress; });
  return progress;
}

int brel_design_cancel(brel_filter_design *design) {
  return brelsim::designCall("brel_design_cancel", design, nullptr,
                             [&](Design &d, auto &, double) { d.cancel(); });
}

int brel_design_flush(brel_filter_design *design) {
  int result = BREL_SUCCESS;
  const int code =
      brelsim::designCall("brel_design_flush", design, nullptr, [&](Design &d, auto &lock, double) {
        // The wait releases the design mutex until the step ends, so a running step can commit in
        // the meantime.
        d.changed.wait(lock, [&] { return !d.running; });
        result = d.lastResult;
      });
  // A failure of the call itself, such as an unknown handle, is returned before the step's own
  // result.
  if (code != BREL_SUCCESS)
    return code;
  // A step that ended with an error returns that error, and the last-error text names it.
  if (result != BREL_SUCCESS)
    brel_test_set_last_error(
        ("brel_design_flush: the step ended with " + std::to_string(result)).c_str());
  return result;
}

int brel_design_details(brel_filter_design *design, void *details) {
  return brelsim::designCall(
      "brel_design_details", design, nullptr, [&](Design &d, auto &, double) {
        if (details == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no record to fill");
        brelsim::refuseSuspended(d);
        json script;
        {
          std::lock_guard lock(Engine::get().controlMutex);
          auto &controls = brelsim::DesignControls::get();
          script = controls.details;
          // `detailsCalls` counts down the calls that see the script. With 2, the first two calls
          // use it, and the second then clears it and sets the count to 1. With 0, the script is
          // used by every call.
          if (controls.detailsCalls > 0 && --controls.detailsCalls == 0) {
            controls.details = json::object();
            controls.detailsCalls = 1;
          }
        }
        // A script that is not an object is treated as empty, so the `contains` checks in the fill
        // methods stay valid.
        if (!script.is_object())
          script = json::object();
        // The record's type follows the design's technology, so the caller must pass the matching
        // details struct.
        if (d.model.technology == BREL_DESIGN_MULTI_SPEAKER)
          d.fillMulti(*static_cast<brel_multi_speaker_details *>(details), script);
        else
          d.fillStandard(*static_cast<brel_standard_details *>(details), script);
      });
}

int brel_design_preprocess(brel_filter_design *design, int multi_speaker) {
  // The flag changes nothing: the design's technology decides.
  return brelsim::stepCall(
      "brel_design_preprocess", design,
      [&] {
        // The flag is recorded with the call but not passed to the step.
        return json{{"flag", multi_speaker}};
      },
      [](const Design &) {
        return Step{Op::Preprocess, -1, {}};
      });
}

int brel_design_phasecorr(brel_filter_design *design, const brel_phasecorr_params *params) {
  return brelsim::stepCall(
      "brel_design_phasecorr", design,
      [&] {
        return json{{"params", params != nullptr}};
      },
      [](const Design &) {
        return Step{Op::PhaseCorr, -1, {}};
      });
}

int brel_design_delay_gain(brel_filter_design *design) {
  return brelsim::stepCall("brel_design_delay_gain", design, nullptr, [](const Design &) {
    return Step{Op::DelayGain, -1, {}};
  });
}

int brel_design_powercorr(brel_filter_design *design, const brel_powercorr_params *params) {
  return brelsim::stepCall("brel_design_powercorr", design, nullptr, [&](const Design &d) {
    if (params == nullptr)
      fail(BREL_INVALID_ARGUMENT, "no power-correction record");
    // For a multi-speaker design only the `channel` member is read. The record's layout is kept as
    // the given record.
    if (d.model.technology == BREL_DESIGN_MULTI_SPEAKER) {
      const auto &c = params->channel;
      brelsim::ChannelPowerParams p;
      p.input = c.input;
      p.target = brelsim::targetOf(c.target, c.shelves);
      p.highCutoff = c.high_cutoff;
      return Step{Op::ChannelPowerCorr, c.input, brelsim::encode(p),
                  brelsim::givenChannelPowerRecord(c)};
    }
    // One entry per speaker of the design.
    const auto &s = params->standard;
    const auto speakers = static_cast<size_t>(d.model.measured->content.channels);
    brelsim::StandardPowerParams p;
    for (size_t i = 0; i < speakers; ++i) {
      // Missing limit arrays give 0 for every speaker, and missing targets give default targets.
      p.low.push_back(s.low_limits != nullptr ? s.low_limits[i] : 0.0f);
      p.high.push_back(s.high_limits != nullptr ? s.high_limits[i] : 0.0f);
      p.targets.push_back(s.targets != nullptr
                              ? brelsim::targetOf(s.targets[i].target, s.targets[i].shelves)
                              : brelsim::Target{});
    }
    return Step{Op::PowerCorr, -1, brelsim::encode(p), brelsim::givenPowerRecord(s, speakers)};
  });
}

int brel_design_bm_initialize(brel_filter_design *design, const brel_bm_params *params) {
  return brelsim::stepCall("brel_design_bm_initialize", design, nullptr, [&](const Design &) {
    if (params == nullptr)
      fail(BREL_INVALID_ARGUMENT, "no bass-control record");
    // A count of 0 is allowed with null arrays and gives empty groups.
    if (params->count < 0 ||
        (params->count > 0 && (params->group_ids == nullptr || params->crossovers == nullptr)))
      fail(BREL_INVALID_ARGUMENT, "the bass-control record has no groups");
    brelsim::BassParams p;
    p.groups.assign(params->group_ids, params->group_ids + params->count);
    p.crossovers.assign(params->crossovers, params->crossovers + params->count);
    p.join = params->join_centre != 0;
    p.seed = params->seed;
    p.type = params->type;
    return Step{Op::BmInit, -1, brelsim::encode(p)};
  });
}

int brel_design_bm_optimize(brel_filter_design *design) {
  return brelsim::stepCall("brel_design_bm_optimize", design, nullptr, [](const Design &) {
    return Step{Op::BmOptimize, -1, {}};
  });
}

int brel_design_bm_optimization_details(brel_filter_design *design,
                                        brel_bm_optimization_details *details) {
  return brelsim::designCall(
      "brel_design_bm_optimization_details", design, nullptr, [&](Design &d, auto &, double) {
        if (details == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no record to fill");
        brelsim::refuseSuspended(d);
        json script;
        {
          std::lock_guard lock(Engine::get().controlMutex);
          // The scripted optimisation is taken once: `exchange` empties it for the next call.
          script = std::exchange(brelsim::DesignControls::get().optimisation, json::object());
        }
        // While a step runs, its published progress is used. That may still be null before the
        // first publish, and then the model's stored optimisation is used.
        brelsim::OptimisationPtr o = d.running ? d.live : nullptr;
        // Scripted steps replace every other source.
        if (script.is_object() && script.contains("steps")) {
          auto scripted = std::make_shared<brelsim::Optimisation>();
          for (const auto &s : script["steps"]) {
            brelsim::OptimisationStep step;
            step.kind = s.value("kind", 0);
            step.iterations = s.value("iterations", 0);
            step.iteration = s.value("iteration", -1);
            // JSON has no NaN: the text "nan" stands for it.
            step.value =
                s.contains("value") && s["value"] == "nan" ? std::nanf("") : s.value("value", 0.0f);
            step.lowest = s.value("lowest", 0.0f);
            step.highest = s.value("highest", 0.0f);
            step.speakers = s.value("speakers", std::vector<uint32_t>{});
            step.frequencies = s.value("frequencies", std::vector<float>{});
            step.initialLower = s.value("initialLower", std::vector<float>{});
            step.initialUpper = s.value("initialUpper", std::vector<float>{});
            step.currentLower = s.value("currentLower", std::vector<float>{});
            step.currentUpper = s.value("currentUpper", std::vector<float>{});
            scripted->steps.push_back(std::move(step));
          }
          scripted->current = script.value("current", -1);
          o = scripted;
        } else if (!o && d.model.control) {
          o = d.model.control->optimisation;
        } else if (!o) {
          // Without one, an empty optimisation is given only to a standard design whose stable
          // state is at least bass-managed; any other design fails.
          if (d.stableState() < BREL_DESIGN_BASS_MANAGED ||
              d.model.technology != BREL_DESIGN_STANDARD)
            fail(BREL_BAD_STATE_ERROR, "bass control has not been initialised");
          o = std::make_shared<brelsim::Optimisation>();
        }
        // This map is separate from `snapshots`, so the arrays from this call do not free those
        // from a details call on the same thread.
        auto snap = d.snapshot(d.optimisationSnapshots);
        snap->optimisation = o;
        // Each spectrum's count is the smaller of the two lengths, with null arrays when it is 0.
        // The data point into `o`'s vectors, which stay alive because `o` is held in the snapshot.
        const auto spectrum = [&](const std::vector<float> &frequencies,
                                  const std::vector<float> &levels) {
          const auto n = std::min(frequencies.size(), levels.size());
          snap->spectra.push_back({static_cast<int32_t>(n), d.model.measured->content.rate,
                                   n ? const_cast<float *>(frequencies.data()) : nullptr,
                                   n ? const_cast<float *>(levels.data()) : nullptr});
          return &snap->spectra.back();
        };
        // Every step gets four spectra, all on the step's one frequency list.
        for (const auto &s : o->steps) {
          brel_bm_step step{};
          step.kind = s.kind;
          step.iterations = s.iterations;
          step.iteration = s.iteration;
          step.value = s.value;
          step.lowest = s.lowest;
          step.highest = s.highest;
          step.speaker_count = static_cast<int32_t>(s.speakers.size());
          step.speakers = s.speakers.empty() ? nullptr : s.speakers.data();
          step.current_lower = spectrum(s.frequencies, s.currentLower);
          step.current_upper = spectrum(s.frequencies, s.currentUpper);
          step.initial_lower = spectrum(s.frequencies, s.initialLower);
          step.initial_upper = spectrum(s.frequencies, s.initialUpper);
          snap->steps.push_back(step);
        }
        *details = {};
        details->step_count = static_cast<int32_t>(snap->steps.size());
        details->current_step = o->current;
        details->steps = snap->steps.empty() ? nullptr : snap->steps.data();
      });
}

int brel_design_align(brel_filter_design *design, const void *params) {
  return brelsim::stepCall(
      "brel_design_align", design,
      [&] {
        return json{{"params", params != nullptr}};
      },
      [](const Design &) {
        return Step{Op::Align, -1, {}};
      });
}

int brel_design_vmx_create(brel_filter_design *design, const brel_vmx_params *params) {
  return brelsim::stepCall("brel_design_vmx_create", design, nullptr, [&](const Design &) {
    if (params == nullptr)
      fail(BREL_INVALID_ARGUMENT, "no channel record");
    if (params->support_count < 0 || (params->support_count > 0 && params->supports == nullptr) ||
        params->override_count < 0 || (params->override_count > 0 && params->overrides == nullptr))
      fail(BREL_INVALID_ARGUMENT, "the channel record's lists are missing");
    brelsim::ChannelParams p;
    p.input = params->input;
    p.mainSpeaker = params->main_speaker;
    p.mainFilter = brelsim::filterOf(params->main_filter);
    p.mainSupport = brelsim::supportOf(params->main_support);
    p.fsiso = params->fsiso;
    for (int i = 0; i < params->support_count; ++i) {
      const auto &e = params->supports[i];
      p.supports.push_back({e.speaker, brelsim::filterOf(e.filter), brelsim::supportOf(e.support),
                            e.infra_bass != 0});
    }
    p.infraBass = params->infra_bass != 0;
    p.overrides.assign(params->overrides, params->overrides + params->override_count);
    // The given record is the step's description plus the layout of the caller's lists.
    Step step{Op::VmxCreate, params->input, brelsim::encode(p)};
    step.given = brelsim::describe(step);
    step.given["layout"] = brelsim::channelLayout(*params);
    return step;
  });
}

int brel_design_vmx_calc(brel_filter_design *design) {
  return brelsim::stepCall("brel_design_vmx_calc", design, nullptr, [](const Design &) {
    return Step{Op::VmxCalc, -1, {}};
  });
}

int brel_design_vmx_delete(brel_filter_design *design, int input) {
  return brelsim::stepCall(
      "brel_design_vmx_delete", design,
      [&] {
        return json{{"input", input}};
      },
      [&](const Design &d) {
        // The input must index the layout's inputs. Deletion needs no other check here beyond the
        // channel-step rules in `startStep`.
        if (input < 0 || input >= static_cast<int>(d.model.layout->inputTypes.size()))
          fail(BREL_INVALID_ARGUMENT, "input " + std::to_string(input) + " is unknown");
        return Step{Op::VmxDelete, input, {}};
      });
}

int brel_design_vmx_next(brel_filter_design *design) {
  return brelsim::designCall(
      "brel_design_vmx_next", design, nullptr, [&](Design &d, auto &, double) {
        brelsim::refuseSuspended(d);
        brelsim::refuseRunning(d);
        // Only a multi-speaker design at or past the aligned state may move on.
        if (d.model.technology != BREL_DESIGN_MULTI_SPEAKER || d.state < BREL_DESIGN_MS_ALIGNED)
          fail(BREL_BAD_STATE_ERROR, "the design is in state " + std::to_string(d.state));
        bool finished = false;
        // Once any channel is at stage 3, the design moves to the calculated state; otherwise it
        // goes back to aligned.
        for (const auto &[input, c] : d.model.channels)
          finished = finished || c->stage >= 3;
        const int next = finished ? BREL_DESIGN_MS_CALCULATED : BREL_DESIGN_MS_ALIGNED;
        // The version rises only when the state actually changes, so an unchanged design keeps its
        // cached blob.
        if (next != d.state) {
          d.state = next;
          ++d.version;
        }
      });
}

} // extern "C"

// This call does not go through `engine.run`, so it records nothing and returns its codes
// directly.
extern "C" int brel_test_design_suspend(brel_filter_design *design) {
  Engine &engine = Engine::get();
  std::shared_ptr<Design> d;
  {
    std::lock_guard lock(engine.mutex);
    d = engine.find<Design>(design);
  }
  if (!d)
    return BREL_INVALID_ARGUMENT;
  std::lock_guard lock(d->mutex);
  // A running or already suspended design is refused, so the suspended offset is never added
  // twice.
  if (d->running || d->suspended())
    return BREL_BAD_STATE_ERROR;
  // Adding the offset keeps the underlying state, which is recovered by subtracting
  // `BREL_DESIGN_SUSPENDED`.
  d->state += BREL_DESIGN_SUSPENDED;
  ++d->version;
  return BREL_SUCCESS;
}
