// Test control of the measurement engine.
#include "Measurement.h"
#include "brel_test.h"

using brelsim::Engine;
using brelsim::MeasureControls;
using nlohmann::json;

namespace {

// Every rejection goes through here: it sets the last error with the function's prefix and returns
// BREL_INVALID_ARGUMENT.
int refuse(const std::string &what) {
  brel_test_set_last_error(("brel_test_measure_controls: " + what).c_str());
  return BREL_INVALID_ARGUMENT;
}

} // namespace

namespace brelsim {

// Restores every control to its default, with version set to blobVersion. readyBlob is left as it
// is.
void resetMeasureControls() {
  auto &c = MeasureControls::get();
  std::lock_guard lock(Engine::get().controlMutex);
  c.gate = MeasureControls::Gate::None;
  c.manualGrowth = false;
  c.pendingGrowth = 0;
  c.releases = 0;
  c.scripted.clear();
  c.lostSamples = 0;
  c.nextImprecise = false;
  c.detailsVariant = 0;
  c.recalibrationDrops.clear();
  c.padBlobsTo = 0;
  c.version = blobVersion;
  c.updateConverts = false;
  c.inputLevel.reset();
}

} // namespace brelsim

extern "C" {

int brel_test_measure_controls(const char *text) {
  // Parsing without exceptions yields a discarded value for bad text, which is not an object and
  // so is refused. A null text is parsed as an empty string and refused too.
  const json j = json::parse(text != nullptr ? text : "", nullptr, false);
  if (!j.is_object())
    return refuse("expected a JSON object");
  auto &c = MeasureControls::get();
  Engine &engine = Engine::get();
  double timeScale = 0;
  try {
    std::lock_guard lock(engine.controlMutex);
    // Checked on a copy first: all or nothing.
    std::map<std::string, int> scripted = c.scripted;
    auto gate = c.gate;
    auto manual = c.manualGrowth;
    auto lost = c.lostSamples;
    auto imprecise = c.nextImprecise;
    auto variant = c.detailsVariant;
    auto drops = c.recalibrationDrops;
    auto pad = c.padBlobsTo;
    auto version = c.version;
    auto converts = c.updateConverts;
    auto inputLevel = c.inputLevel;
    // An unknown key or an unfit value refuses the whole text. Because the copies are written back
    // only after the loop, {"gate": "hold", "x": 1} leaves the gate unchanged.
    for (const auto &item : j.items()) {
      const std::string &key = item.key();
      const json &v = item.value();
      // A non-positive timeScale falls through to the unknown-key refusal. An accepted value is
      // applied only after controlMutex is released.
      if (key == "timeScale" && v.is_number() && v.get<double>() > 0) {
        timeScale = v.get<double>();
      } else if (key == "gate" && v.is_string()) {
        const auto name = v.get<std::string>();
        if (name == "none")
          gate = MeasureControls::Gate::None;
        else if (name == "never")
          gate = MeasureControls::Gate::Never;
        else if (name == "state8")
          gate = MeasureControls::Gate::State8;
        else if (name == "hold")
          gate = MeasureControls::Gate::Hold;
        else
          return refuse("unknown gate \"" + name + "\"");
      } else if (key == "manualGrowth" && v.is_boolean()) {
        manual = v.get<bool>();
      } else if (key == "script" && v.is_object()) {
        // Script entries merge into the existing map, so an operation that is not named keeps its
        // earlier code.
        for (const auto &entry : v.items()) {
          const auto &op = entry.key();
          if ((op != "spectrum" && op != "process" && op != "monitor" && op != "flush") ||
              !entry.value().is_number_integer())
            return refuse("script needs spectrum, process, monitor or flush with a code");
          scripted[op] = entry.value().get<int>();
        }
      } else if (key == "lostSamples" && v.is_number_integer()) {
        lost = v.get<int>();
      } else if (key == "nextImprecise" && v.is_boolean()) {
        imprecise = v.get<bool>();
      } else if (key == "details" && v.is_string()) {
        const auto name = v.get<std::string>();
        const char *names[] = {"normal", "noPositions", "noRecord", "twoRecords"};
        // The variant is the index in names: normal 0, noPositions 1, noRecord 2, twoRecords 3.
        variant = -1;
        for (int i = 0; i < 4; ++i)
          if (name == names[i])
            variant = i;
        if (variant < 0)
          return refuse("unknown details variant \"" + name + "\"");
      } else if (key == "recalibrationDrops" && v.is_array()) {
        // Non-integer elements make get throw; the throw is caught below and turned into a
        // refusal.
        drops = v.get<std::vector<int>>();
      } else if (key == "padBlobsTo" && v.is_number_unsigned()) {
        pad = v.get<uint64_t>();
      } else if (key == "blobVersion" && v.is_number_unsigned()) {
        version = v.get<uint32_t>();
      } else if (key == "updateConverts" && v.is_boolean()) {
        converts = v.get<bool>();
      } else if (key == "inputLevel" && (v.is_number() || v.is_null())) {
        // null removes the override.
        inputLevel = v.is_null() ? std::nullopt : std::optional<float>(v.get<float>());
      } else {
        return refuse("unknown key or unfit value \"" + key + "\"");
      }
    }
    // This is the single commit point, reached only after every key has been accepted.
    c.scripted = std::move(scripted);
    c.gate = gate;
    c.manualGrowth = manual;
    c.lostSamples = lost;
    c.nextImprecise = imprecise;
    c.detailsVariant = variant;
    c.recalibrationDrops = std::move(drops);
    c.padBlobsTo = pad;
    c.version = version;
    c.updateConverts = converts;
    c.inputLevel = inputLevel;
  } catch (const std::exception &error) {
    return refuse(error.what());
  }
  // timeScale is written under engine.mutex, after controlMutex has been released.
  if (timeScale > 0) {
    std::lock_guard lock(engine.mutex);
    engine.timeScale = timeScale;
  }
  return BREL_SUCCESS;
}

void brel_test_release_step(void) {
  // Each call adds one release.
  ++MeasureControls::get().releases;
}

void brel_test_grow_recording(int64_t samples) {
  // Growth accumulates across calls.
  MeasureControls::get().pendingGrowth += samples;
}

int brel_test_measurement_blob(const char *text, const void **data, uint64_t *size) {
  const json j = json::parse(text != nullptr ? text : "", nullptr, false);
  // Both the JSON object and the two outputs are required.
  if (!j.is_object() || data == nullptr || size == nullptr)
    return refuse("expected {\"positions\": [...], \"precise\": [...]} and somewhere to put it");
  try {
    // Missing keys give empty lists; no positions gives a blob with none.
    const auto positions = j.value("positions", std::vector<int>{});
    const auto precise = j.value("precise", std::vector<bool>{});
    Engine &engine = Engine::get();
    brelsim::Content content;
    std::shared_ptr<const brelsim::Description> device;
    {
      std::lock_guard lock(engine.mutex);
      // The description is ensured and read under engine.mutex, then used without the lock.
      engine.ensureDescription();
      device = engine.description;
    }
    content.uuid = device->uuid;
    content.rate = device->sampleRate;
    content.channels = static_cast<int>(device->speakers.size());
    for (size_t i = 0; i < positions.size(); ++i)
      content.positions.push_back(brelsim::simulatedPosition(*device, positions[i], content.rate,
                                                             i < precise.size() ? precise[i] : true,
                                                             *content.calibration));
    // Positions are sorted by number, whatever order the list gave them in.
    std::sort(content.positions.begin(), content.positions.end(),
              [](const auto &a, const auto &b) { return a.number < b.number; });
    auto &c = MeasureControls::get();
    std::lock_guard lock(engine.controlMutex);
    // The blob is built with the test-set version and padding. The output points into readyBlob,
    // which the next call replaces.
    c.readyBlob = brelsim::writeBlob(content, c.version, c.padBlobsTo);
    *data = c.readyBlob.data();
    *size = c.readyBlob.size();
    return BREL_SUCCESS;
  } catch (const std::exception &error) {
    return refuse(error.what());
  } catch (const brelsim::Failure &failure) {
    return refuse(failure.reason);
  }
}

} // extern "C"
