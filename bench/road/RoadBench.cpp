// The road from the login page to the filter in its slot (steps 1 to 6) at
// the simulated processor's own speed (BREL_SIM_TIME_SCALE 1), measured cold:
// each run is a fresh process in a fresh home against the local cloud. The
// figure is the road's wall time; its reference is the sum of the engine
// steps of the same run (connection, each position, each design step,
// conversion, transfer, each from its wrapper's start to its completion
// signal). What remains is the program's own share (pages, plots, timers).
#include "Road.h"
#include "RoadDriver.h"

#include "ProbeServer.h"
#include "TestCloud.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char *const childVariable = "TAMSEL_ROAD_BENCH_CHILD";

// In the child: the road without pictures; one line with the figures.
int runRoadInThisProcess() {
  road::Driver driver(false);
  const int exitCode = driver.run({}, [](road::Driver &d) {
    roadscript::loginToExport(d, QString());
    d.finishSteps();
    // The figures are taken; the unsaved project needs no question.
    QCoreApplication::exit(0);
  });
  // Each step's time beside the figures, for a look at where the time goes.
  driver.writeStepTimes(QStringLiteral("road-bench-steps"));
  if (!driver.failure().isEmpty()) {
    std::fprintf(stderr, "road failed: %s\n", qPrintable(driver.failure()));
    return 1;
  }
  double road = 0;
  for (const road::RoadStep &step : driver.roadSteps())
    road += step.ms;
  double engine = 0;
  for (const road::EngineStep &step : driver.engineSteps())
    engine += step.ms;
  std::printf("ROAD %.1f %.1f %zu\n", road, engine, driver.engineSteps().size());
  std::fflush(stdout);
  return exitCode == 1 ? 1 : 0;
}

void BM_RoadLoginToExport(benchmark::State &state) {
  tamsel::test::TestCloud cloud;
  tamsel::test::ProbeServer probe;
  if (!cloud.start() || !probe.start()) {
    state.SkipWithError("the local cloud or the probe did not start");
    return;
  }
  for (auto _ : state) {
    QTemporaryDir home;
    const QString screen = home.filePath(QStringLiteral("screen.json"));
    QFile screenFile(screen);
    if (!screenFile.open(QIODevice::WriteOnly)) {
      state.SkipWithError("no screen description");
      return;
    }
    screenFile.write(R"({"screens": [{"name": "road", "x": 0, "y": 0, "width": 1920,
                       "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screenFile.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList own =
        cloud.clientEnvironment() +
        QStringList{QStringLiteral("HOME=") + home.path(),
                    QStringLiteral("XDG_CONFIG_HOME=") + home.filePath(QStringLiteral(".config")),
                    QStringLiteral("XDG_DATA_HOME=") +
                        home.filePath(QStringLiteral(".local/share")),
                    QStringLiteral("XDG_CACHE_HOME=") + home.filePath(QStringLiteral(".cache")),
                    QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screen,
                    QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString(),
                    QStringLiteral("TAMSEL_UPDATE_TEST_SERVER=127.0.0.1:1"),
                    QStringLiteral("BREL_SIM_TIME_SCALE=1"),
                    QString::fromLatin1(childVariable) + QStringLiteral("=1")};
    for (const QString &entry : own) {
      const qsizetype eq = entry.indexOf(QLatin1Char('='));
      environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    // A new user's processor: slot 2 free for the export, whatever the shell names.
    environment.remove(QStringLiteral("BREL_SIM_STATE"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
      child.kill();
      child.waitForFinished();
      state.SkipWithError(
          ("the road did not finish: " + child.readAllStandardError().right(2000)).constData());
      return;
    }
    const QByteArray output = child.readAllStandardOutput();
    const qsizetype line = output.indexOf("ROAD ");
    const QList<QByteArray> figures = output.mid(line).split('\n').first().split(' ');
    if (line < 0 || figures.size() < 4) {
      state.SkipWithError("the road reported no figures");
      return;
    }
    const double road = figures[1].toDouble();
    const double engine = figures[2].toDouble();
    state.SetIterationTime(road / 1000);
    state.counters["road_ms"] = road;
    state.counters["engine_steps_ms"] = engine;
    state.counters["engine_steps"] = figures[3].toDouble();
    state.counters["program_share_ms"] = road - engine;
    state.counters["program_share"] = road > 0 ? (road - engine) / road : 0;
  }
}

} // namespace

BENCHMARK(BM_RoadLoginToExport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char **argv) {
  // The child is the program itself: no application object before it.
  if (qEnvironmentVariableIsSet(childVariable))
    return runRoadInThisProcess();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
