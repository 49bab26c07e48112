// One grid repaint of a plot 1920 pixels wide with a logarithmic frequency
// axis, in an offscreen window, against the same canvas filling only its
// background (grid and text colours transparent); the grid arithmetic alone,
// without drawing, beside them.
#include "BenchRounds.h"
#include "QmlTestSupport.h"
#include "TemporaryHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using benchrounds::elapsedMs;
using benchrounds::median;

namespace {

// Rounds per benchmark iteration; each counter is the median of these five timings, so one slow
// frame does not move it.
constexpr int rounds = 5;

// In this QML scene, showGrid turns grid and text transparent, paints counts the paint signals of
// every plot child that has requestPaint, repaint asks the plot for a new view, and gridOnly calls
// axisGrid(true) count times and returns the mean line count.
const char *const scene = R"(
import QtQuick
import "qrc:/common"

Window {
    width: 1920
    height: 600
    visible: true
    color: "#202020"

    Plot {
        id: plot
        width: 1920
        height: 600
        theme: ({ "bg": "#202020", "text": "#f0f0f0", "mutedText": "#a0a0a0", "grid": "#60ffffff",
                  "minorGrid": "#30ffffff" })
        viewArea: PlotViewArea {
            logarithmicX: true
            left: 20
            right: 20000
            bottom: -30
            top: 10
            xAxisUnit: "Hz"
            yAxisUnit: "dB"
        }
    }

    // The background alone: the canvas stops before the grid.
    function showGrid(shown) {
        plot.gridColour = shown ? "#60ffffff" : "transparent"
        plot.textColour = shown ? "#f0f0f0" : "transparent"
    }
    property int paints: 0
    Component.onCompleted: {
        for (var i = 0; i < plot.children.length; ++i)
            if (plot.children[i].requestPaint !== undefined)
                plot.children[i].paint.connect(function () { ++paints })
    }
    function repaint() {
        plot.updateView()
    }
    function gridOnly(count) {
        var lines = 0
        for (var i = 0; i < count; ++i)
            lines += plot.axisGrid(true).lines.length
        return lines / count
    }
}
)";

// Members are destroyed in reverse order, so root and its window go before the engine that created
// them.
struct Scene {
  QQmlEngine engine;
  std::unique_ptr<QObject> root;
  QQuickWindow *window = nullptr;

  Scene() {
    tamsel::test::prepareQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData(scene, QUrl(QStringLiteral("qrc:/bench/PlotGridBench.qml")));
    root.reset(component.create());
    window = qobject_cast<QQuickWindow *>(root.get());
    // A failed create() leaves the cast null; the component's errors are printed before aborting.
    if (window == nullptr) {
      std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
      std::abort();
    }
    if (!QTest::qWaitForWindowExposed(window)) {
      std::fputs("the window was not shown\n", stderr);
      std::abort();
    }
    // Renders one frame before any timing, so the first measured frame does not carry the scene's
    // first render.
    window->grabWindow();
  }

  // A repaint asked for and the frame rendered; false when the canvas did
  // not paint.
  bool frame() {
    // The counter before the repaint; grabWindow renders the frame at once, so a canvas paint it
    // caused has raised the counter when read again.
    const int before = root->property("paints").toInt();
    QMetaObject::invokeMethod(root.get(), "repaint");
    benchmark::DoNotOptimize(window->grabWindow());
    return root->property("paints").toInt() > before;
  }
  void showGrid(bool shown) {
    QMetaObject::invokeMethod(root.get(), "showGrid", Q_ARG(QVariant, shown));
  }
};

// One scene shared by both benchmarks, created on first use and destroyed by main while the
// application exists.
std::unique_ptr<Scene> scene_;

Scene &theScene() {
  if (!scene_)
    scene_ = std::make_unique<Scene>();
  return *scene_;
}

void BM_GridRepaintAgainstBackgroundOnly(benchmark::State &state) {
  Scene &s = theScene();
  for (auto _ : state) {
    std::vector<double> gridMs, backgroundMs;
    for (int round = 0; round < rounds; ++round) {
      bool painted = true;
      s.showGrid(true);
      s.frame();
      // The unmeasured frame before this absorbs the colour change's repaint; s.frame() stands
      // first so it still runs once painted is false.
      gridMs.push_back(elapsedMs([&] { painted = s.frame() && painted; }));
      s.showGrid(false);
      s.frame();
      backgroundMs.push_back(elapsedMs([&] { painted = s.frame() && painted; }));
      // A round whose frames did not paint timed no canvas work, so the benchmark stops.
      if (!painted) {
        state.SkipWithError("the canvas did not repaint");
        return;
      }
    }
    state.counters["grid_ms"] = median(gridMs);
    state.counters["background_only_ms"] = median(backgroundMs);
    // Above 1 means the grid costs more than the background alone, e.g. 6 ms against 2 ms gives 3.
    state.counters["ratio"] = median(gridMs) / median(backgroundMs);
  }
  // Leaves the grid shown, since the next benchmark uses the same scene.
  s.showGrid(true);
}

// The lines and labels of the 1920-pixel axis, worked out without drawing.
void BM_GridFunctionAlone(benchmark::State &state) {
  Scene &s = theScene();
  constexpr int calls = 200;
  for (auto _ : state) {
    QVariant lines;
    const double ms = elapsedMs([&] {
      QMetaObject::invokeMethod(s.root.get(), "gridOnly", Q_RETURN_ARG(QVariant, lines),
                                Q_ARG(QVariant, calls));
    });
    // Milliseconds for all calls to microseconds per call, e.g. 4 ms over 200 calls gives 20 µs.
    state.counters["grid_function_us"] = ms * 1000.0 / calls;
    state.counters["lines"] = lines.toDouble();
  }
}

// Each iteration assigns the counters anew, so the reported figures are those of the last of the
// three.
BENCHMARK(BM_GridRepaintAgainstBackgroundOnly)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFunctionAlone)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Exit code 2 when the temporary home could not be set up, before anything runs.
  if (!tamsel::test::useTemporaryHome())
    return 2;
  // Chosen before the application and any window exist, so the scene graph renders in software.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The plot item draws through an unseen widget.
  QApplication application(argc, argv);
  tamsel::test::registerProgramQml();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Its window and plot go while the application still exists.
  scene_.reset();
  return 0;
}
