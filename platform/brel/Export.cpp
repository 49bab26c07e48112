// The export family: a finished design turned into the processor's filter and sent into
// one of its slots.
#include "Design.h"
#include "brel_test.h"

#include <random>

using brelsim::Engine;
using brelsim::fail;
using brelsim::Family;
using nlohmann::json;

namespace brelsim {

namespace {

// Convert and send compare these values with `<`, so their ascending order matters.
enum ExportState { Creating = 2, Created = 3, Converted = 5, Sent = 7 };

std::string newUuid() {
  // The generator is shared and seeded once from `random_device`, so the mutex guards it.
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  std::lock_guard lock(mutex);
  const uint64_t high = random(), low = random();
  char text[37];
  // Produces the 36-character 8-4-4-4-12 hex form plus its terminator. The third group starts with
  // a fixed 4, and the fourth keeps 14 random bits with the top bit set, which is the version-4
  // UUID layout.
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", unsigned(high >> 32),
                unsigned(high >> 16) & 0xffff, unsigned(high) & 0xfff,
                unsigned(0x8000 | ((low >> 48) & 0x3fff)),
                static_cast<unsigned long long>(low & 0xffffffffffffULL));
  return text;
}

// What the filter is called on the processor's display.
std::string technologyName(const Model &m) {
  // Checks run in order: multi-speaker wins over control and bass, and control wins over bass.
  if (m.technology == BREL_DESIGN_MULTI_SPEAKER)
    return "Tamsel Sorvel";
  if (m.control)
    return "Tamsel Kestro Dazi Zavariv";
  if (m.bass)
    return "Tamsel Kestro Bass Management";
  return "Tamsel Kestro";
}

// The filters the processor runs, per speaker; empty when the design has none yet.
std::vector<std::vector<float>> filtersOf(const Model &m) {
  std::vector<std::vector<float>> out;
  if (m.technology == BREL_DESIGN_STANDARD) {
    // A standard design yields the correction's cells, or nothing when it has no correction.
    if (m.correction)
      out = m.correction->filters->cells;
    return out;
  }
  // Each speaker plays the sum of what every channel asks of it.
  out.assign(m.layout->speakers.size(), {});
  bool any = false;
  for (const auto &[input, c] : m.channels) {
    if (c->stage < 3)
      continue;
    for (const auto &[speaker, filter] : c->filters) {
      auto &sum = out[static_cast<size_t>(speaker)];
      // Filters of different lengths are zero-padded. Example: sums of length 4 and 6 give 6 taps,
      // with the first 4 added.
      sum.resize(std::max(sum.size(), filter.size()), 0.0f);
      for (size_t i = 0; i < filter.size(); ++i)
        sum[i] += filter[i];
      any = true;
    }
  }
  // Emptied when no channel contributed, so callers can test `empty()` for "no correction".
  if (!any)
    out.clear();
  return out;
}

class Export : public Object, public StepRunner {
public:
  // A new export starts in Created, owning its own copy of the model.
  Export(Model m) : model(std::move(m)) { state = Created; }
  Model model;
  std::string name, description;
  std::vector<std::vector<float>> filters;
};

int exportCall(const char *function, brel_export handle, const std::function<json()> &arguments,
               const std::function<void(Export &, std::unique_lock<std::mutex> &, double)> &body) {
  Engine &engine = Engine::get();
  const auto *key = reinterpret_cast<const void *>(handle);
  // The export is found and `timeScale` is copied under the engine lock, which is released before
  // the export lock is taken. The send body later takes the engine lock while holding the export
  // lock, so this order avoids lock inversion. The shared pointer keeps the export alive through a
  // concurrent destroy.
  return engine.run(function, key, Family::Engine, arguments, [&] {
    std::unique_lock engineLock(engine.mutex);
    const auto e = engine.require<Export>(key, "export");
    const double timeScale = engine.timeScale;
    engineLock.unlock();
    std::unique_lock lock(e->mutex);
    body(*e, lock, timeScale);
  });
}

StepRunner::Plan exportPlan(const char *step, int from, int end, double seconds) {
  StepRunner::Plan plan;
  plan.from = from;
  plan.end = end;
  plan.seconds = seconds;
  auto &c = DesignControls::get();
  // `controlMutex` also guards these design controls. A scripted outcome is used once and then
  // erased.
  std::lock_guard lock(Engine::get().controlMutex);
  plan.gate = c.exportGate;
  if (auto it = c.scripted.find(step); it != c.scripted.end()) {
    plan.scripted = it->second;
    c.scripted.erase(it);
  }
  if (auto it = c.delays.find(step); it != c.delays.end())
    plan.seconds = std::max(plan.seconds, 0.05) + it->second / 1000.0;
  return plan;
}

// The open processor connection the design's measurement was made on.
std::shared_ptr<Connection> processorOf(Engine &engine, const Model &m) {
  // Requires a started engine whose loaded processor has the measured content's uuid.
  if (!engine.started || !engine.description ||
      engine.description->uuid != m.measured->content.uuid)
    return nullptr;
  std::shared_ptr<Connection> found;
  // Picks the undropped processor connection with the lowest handle, since the map is ordered.
  engine.forEachHandle([&](uintptr_t, const std::shared_ptr<Object> &object) {
    auto c = std::dynamic_pointer_cast<Connection>(object);
    if (!found && c && !c->endpoint && !c->dropped)
      found = c;
  });
  return found;
}

// The caller must hold the engine mutex, since this reads the handle table and `state`.
void requireSlot(Engine &engine, const Model &m, int slot) {
  if (!processorOf(engine, m))
    fail(BREL_DEVICE_MISSING, "the processor the design was measured on is not connected");
  if (slot < 0 || static_cast<size_t>(slot) >= engine.state.slots.size())
    fail(BREL_INVALID_ARGUMENT, "the processor has no slot " + std::to_string(slot));
}

} // namespace

} // namespace brelsim

using brelsim::Export;

extern "C" {

int brel_export_create(brel_export *handle, int technology, const void *design, uint64_t size) {
  Engine &engine = Engine::get();
  return engine.run(
      "brel_export_create", nullptr, Family::Engine,
      [&] {
        return json{{"technology", technology}, {"size", size}};
      },
      [&] {
        if (handle == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no handle to fill");
        *handle = 0;
        if (design == nullptr || size == 0)
          fail(BREL_INVALID_ARGUMENT, "no design data");
        int state = 0;
        // Read completely here: neither the design nor the caller's bytes need to stay.
        brelsim::Model model = brelsim::readDesign(design, size, &state);
        // The declared technology must match the one read from the data.
        if (model.technology != technology)
          fail(BREL_INVALID_ARGUMENT, "the design data are of technology " +
                                          std::to_string(model.technology) + ", not " +
                                          std::to_string(technology));
        auto e = std::make_shared<Export>(std::move(model));
        // The engine lock is taken only to register the handle.
        std::lock_guard lock(engine.mutex);
        *handle = reinterpret_cast<brel_export>(engine.add(std::move(e)));
      });
}

int brel_export_convert(brel_export handle, const char *name, const char *description) {
  return brelsim::exportCall(
      "brel_export_convert", handle,
      [&] {
        // Null texts are logged as "".
        return json{{"name", name ? name : ""}, {"description", description ? description : ""}};
      },
      [&](Export &e, auto &lock, double timeScale) {
        if (name == nullptr || description == nullptr)
          fail(BREL_INVALID_ARGUMENT, "no name or no description");
        if (e.running || e.state < brelsim::Created)
          fail(BREL_BAD_STATE_ERROR, "the export is in state " + std::to_string(e.state));
        if (brelsim::filtersOf(e.model).empty())
          fail(BREL_BAD_STATE_ERROR, "the design holds no correction to export");
        // Copies are made because the caller's pointers need not outlive the call.
        std::string n = name, d = description;
        brelsim::keepRecord("convert", {{"name", n}, {"description", d}});
        e.start(
            lock,
            brelsim::exportPlan("convert", brelsim::Created, brelsim::Converted, 0.5 * timeScale),
            [&e, n, d](const brelsim::StepContext &context) {
              // Filters are recomputed inside the step and assigned to the export only by the
              // returned function. Example: a peak of 2.0 halves every tap, while a peak of 1 or
              // less leaves the filters unchanged.
              auto filters = brelsim::filtersOf(e.model);
              // The processor's filters are normalised to leave headroom.
              float peak = 0;
              for (size_t i = 0; i < filters.size(); ++i) {
                // Reported progress is the fraction of speakers scanned so far.
                brelsim::checkpoint(context, double(i) / double(filters.size()));
                for (float v : filters[i])
                  peak = std::max(peak, std::fabs(v));
              }
              if (peak > 1)
                for (auto &f : filters)
                  for (float &v : f)
                    v /= peak;
              return std::function<void()>([&e, n, d, filters = std::move(filters)]() mutable {
                e.name = n;
                e.description = d;
                e.filters = std::move(filters);
              });
            });
      });
}

int brel_export_send(brel_export handle, int slot) {
  return brelsim::exportCall(
      "brel_export_send", handle,
      [&] {
        return json{{"slot", slot}};
      },
      [&](Export &e, auto &lock, double timeScale) {
        if (e.running || e.state < brelsim::Converted)
          fail(BREL_BAD_STATE_ERROR, "the export is in state " + std::to_string(e.state));
        {
          Engine &engine = Engine::get();
          std::lock_guard engineLock(engine.mutex);
          brelsim::requireSlot(engine, e.model, slot);
        }
        brelsim::keepRecord("send", {{"slot", slot}});
        const auto technology = brelsim::technologyName(e.model);
        e.start(lock,
                brelsim::exportPlan("send", brelsim::Converted, brelsim::Sent, 1.0 * timeScale),
                [&e, slot, technology](const brelsim::StepContext &context) {
                  // Ten checkpoints at 0.1, 0.2, up to 1.0.
                  for (int i = 1; i <= 10; ++i)
                    brelsim::checkpoint(context, i / 10.0);
                  return std::function<void()>([&e, slot, technology] {
                    // Written when the transfer ends, through the processor's slot model.
                    Engine &engine = Engine::get();
                    std::lock_guard engineLock(engine.mutex);
                    // Checked again at the end, since the processor may have disconnected or
                    // changed during the transfer.
                    brelsim::requireSlot(engine, e.model, slot);
                    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch());
                    // The slot receives the converted name and description, a fresh uuid, and the
                    // current milliseconds since the epoch. Then every subscriber is notified
                    // after `echoDelay` and the memory is written.
                    engine.state.slots[static_cast<size_t>(slot)] = {
                        e.name, e.description, technology, brelsim::newUuid(), now.count(), 0};
                    engine.echo(BREL_SLOT_INFO_CHANGED);
                    engine.remember();
                  });
                });
      });
}

int brel_export_state(brel_export handle) {
  int state = 0;
  // The frame's code is discarded, so an unknown handle reads as state 0.
  brelsim::exportCall("brel_export_state", handle, nullptr,
                      [&](Export &e, auto &, double) { state = e.state; });
  return state;
}

float brel_export_progress(brel_export handle) {
  float progress = 0;
  // Likewise, a failed call yields 0.
  brelsim::exportCall("brel_export_progress", handle, nullptr, [&](Export &e, auto &, double) {
    progress = static_cast<float>(e.progress);
  });
  return progress;
}

int brel_export_cancel(brel_export handle) {
  return brelsim::exportCall("brel_export_cancel", handle, nullptr,
                             [&](Export &e, auto &, double) { e.cancel(); });
}

int brel_export_flush(brel_export handle) {
  int result = BREL_SUCCESS;
  const int code =
      brelsim::exportCall("brel_export_flush", handle, nullptr,
                          [&](Export &e, auto &lock, double) { result = e.flush(lock); });
  // A frame failure takes precedence. A step failure is returned with its own last error text set
  // outside `run`, because the body itself succeeded.
  if (code != BREL_SUCCESS)
    return code;
  if (result != BREL_SUCCESS)
    brel_test_set_last_error(
        ("brel_export_flush: the step ended with " + std::to_string(result)).c_str());
  return result;
}

void brel_export_destroy(brel_export handle) {
  Engine &engine = Engine::get();
  const auto *key = reinterpret_cast<const void *>(handle);
  // Handle 0 is logged like any call and does nothing.
  engine.run("brel_export_destroy", key, Family::Engine, nullptr, [&] {
    if (handle == 0)
      return;
    std::shared_ptr<brelsim::Object> object;
    {
      std::lock_guard lock(engine.mutex);
      // Checking with `find<Export>` keeps handles of other kinds from being removed here.
      if (!engine.find<Export>(key))
        fail(BREL_INVALID_ARGUMENT, "unknown or destroyed export handle");
      object = engine.remove(key);
    }
    object.reset(); // stops a running step; not under the engine lock
  });
}

} // extern "C"
