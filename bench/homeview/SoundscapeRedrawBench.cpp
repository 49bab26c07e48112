// The soundscape editor's redraw at 16 channels x 2,048 points: the measured
// curves and the corrected ones, each shelved with its input's stored bass and
// treble shelves, put on the editor's plot lines, against the same curves set
// on the same lines without the shelf step, in interleaved rounds. The read of
// the stored responses (plotdata.json), which every redraw starts with, is
// measured beside them.
#include "BenchRounds.h"
#include "plotting/PlotBenchMain.h"

#include "core/account/SoundscapeFiles.h"
#include "plotting/CustomPlotItem.h"
#include "views/homeview/SoundscapeEditorDesktop.h"
#include "wrappers/design/BrelFilterDesign.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using benchrounds::elapsedMs;
using benchrounds::median;

namespace {

constexpr int channels = 16;
constexpr int pointCount = 2048;
constexpr int rounds = 15;

// Curves as a calibration stores them: 20 Hz to 24 kHz, logarithmic.
QList<PlotData> curves(double phase) {
  QList<double> x(pointCount);
  for (int i = 0; i < pointCount; ++i)
    x[i] = 20.0 * std::pow(1200.0, double(i) / (pointCount - 1));
  QList<PlotData> list;
  for (int c = 0; c < channels; ++c) {
    QList<double> y(pointCount);
    for (int i = 0; i < pointCount; ++i)
      y[i] = -8.0 + 10.0 * std::sin(i * 0.011 + phase + 0.41 * c);
    list.append(PlotData(x, std::move(y)));
  }
  return list;
}

// The standard correction with upmix: its curves are per input, so curve i
// takes input i's shelves, as in the editor.
ResponseData responses() {
  ResponseData data;
  data.correctionTechnology = 1;
  data.setCurves(ResponseData::Key::measured, curves(0.0));
  data.setCurves(ResponseData::Key::kestroUpmix, curves(1.3));
  return data;
}

// The editor's plot: an item on a page, logarithmic in frequency.
struct PlotScene {
  QQuickItem page;
  CustomPlotItem *plot = new CustomPlotItem(&page);

  PlotScene() {
    plot->setSize(QSizeF(1000, 700));
    plot->setLogarithmicX(true);
    plot->setView(20, 24000, -50, 25);
  }
};

InputShelves shelvesOf(int input) {
  return {float(input % 13), float(input % 8) - 3.0F};
}

void setWithoutShelves(PlotLines &plot, const ResponseData &data,
                       const SoundscapeCurveFamily &family) {
  const QList<PlotData> corrected = data.curves(family.key);
  for (int i = 0; i < corrected.size(); ++i)
    plot.setLineData(family.lineName(i), corrected[i]);
  const QList<PlotData> measured = data.curves(ResponseData::Key::measured);
  for (int i = 0; i < measured.size(); ++i)
    plot.setLineData(QStringLiteral("measured-%1").arg(i), measured[i]);
}

void BM_ShelvedRedrawAgainstPlainSet(benchmark::State &state) {
  const ResponseData data = responses();
  const SoundscapeCurveFamily family = *soundscapeCurveFamily(data.correctionTechnology);
  // The shelf step must change the curves, or it measures nothing.
  const PlotData probe = data.curves(family.key).first();
  if (brel::FilterDesign::applyShelvesToPlotData(probe, 6, 3).yValues == probe.yValues) {
    state.SkipWithError("the engine stand-in left the shelved curve unchanged");
    return;
  }
  QTemporaryDir folder;
  const QFileInfo file(folder.filePath(QStringLiteral("plotdata.json")));
  data.save(file);

  PlotScene scene;
  // Every line exists once, as after the editor's first redraw.
  setWithoutShelves(*scene.plot, data, family);
  for (auto _ : state) {
    std::vector<double> shelvedMs, plainMs, readMs;
    for (int round = 0; round < rounds; ++round) {
      scene.plot->clearAllData();
      shelvedMs.push_back(elapsedMs([&] {
        drawSoundscapeResponses(
            *scene.plot, data, family, [](int i) { return i; }, shelvesOf);
      }));
      scene.plot->clearAllData();
      plainMs.push_back(elapsedMs([&] { setWithoutShelves(*scene.plot, data, family); }));
      readMs.push_back(
          elapsedMs([&] { benchmark::DoNotOptimize(ResponseData(file).hasCurves()); }));
    }
    state.counters["shelved_redraw_ms"] = median(shelvedMs);
    state.counters["plain_set_ms"] = median(plainMs);
    state.counters["ratio"] = median(shelvedMs) / median(plainMs);
    state.counters["shelf_step_per_curve_us"] =
        (median(shelvedMs) - median(plainMs)) * 1000.0 / channels;
    state.counters["responses_read_ms"] = median(readMs);
    state.counters["lines"] = double(scene.plot->lineNames().size());
  }
}

} // namespace

BENCHMARK(BM_ShelvedRedrawAgainstPlainSet)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

int main(int argc, char **argv) {
  return plotbench::runOffscreen(argc, argv);
}
