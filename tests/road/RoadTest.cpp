// The road a new user takes with no hardware and no internet, through the
// program itself: log in to the local cloud without an account, find and
// connect the simulated processor, measure, design, export into a filter
// slot, save the project, quit; then start again with the project file and
// find the filter still in the processor's slot, active.
// A picture of every page it passes goes to the artefact folder.
#include "Road.h"
#include "RoadDriver.h"

#include "ProbeServer.h"
#include "RealDisplay.h"
#include "TestCloud.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <brel_test.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ifaddrs.h>
#include <sched.h>

namespace {

using tamsel::test::cloudPhase;
using tamsel::test::fileBytes;

const char *const noNamespace = "NO-NETWORK-NAMESPACE: ";

// What the first run leaves for the second.
QString recordFile() {
  return QDir::homePath() + QStringLiteral("/road-first-run.ini");
}

// Runs one phase's script in the program; fails the test with the driver's
// reason and keeps the step times.
void runPhase(const QStringList &arguments, const std::function<void(road::Driver &)> &script,
              const QString &timesName) {
  road::Driver driver(true);
  const int exitCode = driver.run(arguments, script);
  driver.writeStepTimes(timesName);
  EXPECT_TRUE(driver.failure().isEmpty()) << driver.failure().toStdString();
  EXPECT_EQ(exitCode, 0);
}

// Parent (or namespace child): the local cloud with its state in the home,
// the probe server, and the two runs of the program.
void runRoad(const QString &picturePrefix, const QStringList &platform = {}) {
  tamsel::test::ProbeServer probe;
  ASSERT_TRUE(probe.start());
  const QString state = tamsel::test::tempHome() + QStringLiteral("/road-cloud-state");
  QDir(state).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(state));
  // The simulated processor's memory, shared by both runs as a device keeps
  // its filters; new for each road.
  const QString processor = tamsel::test::tempHome() + QLatin1Char('/') + picturePrefix +
                            QStringLiteral("processor.json");
  QFile::remove(processor);
  // A screen of a desktop's size: the offscreen platform's own is smaller
  // than the window.
  const QString screen = tamsel::test::tempHome() + QStringLiteral("/road-screen.json");
  QFile screenFile(screen);
  ASSERT_TRUE(screenFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  screenFile.write(R"({"screens": [{"name": "road", "x": 0, "y": 0, "width": 1920,
                     "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screenFile.close();
  const QStringList onScreen =
      platform.isEmpty()
          ? QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screen}
          : platform;
  tamsel::test::runCloudPhases(
      2, {QStringLiteral("--state"), state},
      onScreen + QStringList{QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString(),
                             QStringLiteral("BREL_SIM_TIME_SCALE=0.02"),
                             QStringLiteral("BREL_SIM_STATE=") + processor,
                             QStringLiteral("ROAD_PICTURES=") + picturePrefix},
      true);
}

void firstRun() {
  const QString prefix = qEnvironmentVariable("ROAD_PICTURES");
  QFile::remove(recordFile());
  runPhase(
      {}, [&](road::Driver &driver) { roadscript::newUserRoad(driver, prefix, recordFile()); },
      prefix + QStringLiteral("steps-first-run"));
}

void reopening() {
  const QString prefix = qEnvironmentVariable("ROAD_PICTURES");
  const QString project =
      QSettings(recordFile(), QSettings::IniFormat).value(QStringLiteral("project")).toString();
  ASSERT_TRUE(QFile::exists(project)) << project.toStdString();
  runPhase(
      {QStringLiteral("-p"), project},
      [&](road::Driver &driver) { roadscript::reopenedRoad(driver, prefix, recordFile()); },
      prefix + QStringLiteral("steps-reopening"));
  // The stored session was resumed: no new account and no login.
  const QString record =
      QString::fromUtf8(fileBytes(qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD")));
  for (const char *call : {"RegisterAnonymous", "PasswordAuth", "TokenAuth"})
    EXPECT_FALSE(record.contains(QLatin1String(call))) << call << "\n" << record.toStdString();
}

void runPhaseOfThisProcess() {
  if (cloudPhase() == 1)
    firstRun();
  else
    reopening();
}

TEST(Road, ANewUserGoesFromLoginToASavedProjectAndOpensItAgain) {
  if (cloudPhase() > 0)
    return runPhaseOfThisProcess();
  runRoad(QStringLiteral("road-"));
}

// The road as a user meets it on a desktop: an X server's timing and frames,
// fonts and window frame.
TEST(Road, TheSameRoadOnARealDisplay) {
  if (cloudPhase() > 0)
    return runPhaseOfThisProcess();
  QString why;
  const QString display = tamsel::test::realDisplay(why);
  if (display.isEmpty())
    GTEST_SKIP() << "no X display for the road: " << why.toStdString();
  runRoad(QStringLiteral("road-xcb-"), tamsel::test::onDisplay(display));
}

const QString lostDisplayLine =
    QStringLiteral("TamselKestro: the connection to the display was lost; the program ends.");

// The phases of the lost-display test, each a run of the program in a child:
// 1 logs in (the session is stored), 2 resumes it on the test's own X server,
// which the script then stops, 3 starts again as a user would next.
void lostDisplayPhase(int phase) {
  road::Driver driver(false);
  const QString settingsFile =
      QDir::homePath() + QStringLiteral("/.local/share/TamselKestro/settings.ini");
  const int exitCode = driver.run({}, [&](road::Driver &d) {
    if (phase == 1) {
      d.waitForPage(QStringLiteral("UserLogin"), 120000);
      d.proceed();
    }
    d.waitForPage(QStringLiteral("SelectDevice"), 120000);
    if (phase == 2) {
      QFile::copy(settingsFile, settingsFile + QStringLiteral(".before"));
      ::kill(qEnvironmentVariableIntValue("ROAD_XVFB_PID"), SIGTERM);
      // The program ends on its own once the display is gone.
      d.waitFor([] { return false; }, QStringLiteral("the program to end"), 120000);
    }
    d.click(QStringLiteral("closeButton"));
  });
  EXPECT_TRUE(driver.failure().isEmpty()) << driver.failure().toStdString();
  EXPECT_EQ(exitCode, 0);
}

// A display that goes away under the running program (a crashed X server, a
// closed remote session) with a stored session: one line, the services
// stopped in order and the log closed, the settings as they were, no crash
// dump; the next start runs.
TEST(Road, LosingTheDisplayEndsTheProgramInOrderAndTheNextStartRuns) {
  if (tamsel::test::isChildProcess())
    return lostDisplayPhase(qEnvironmentVariableIntValue("ROAD_DISPLAY_PHASE"));
  tamsel::test::Xvfb server;
  QString why;
  if (!server.start(why))
    GTEST_SKIP() << "no X server for the test: " << why.toStdString();
  tamsel::test::ProbeServer probe;
  ASSERT_TRUE(probe.start());
  tamsel::test::TestCloud cloud;
  ASSERT_TRUE(cloud.start()) << cloud.error().toStdString();
  const QString home = tamsel::test::tempHome() + QStringLiteral("/lost-display");
  QDir(home).removeRecursively();
  const QStringList environment =
      cloud.clientEnvironment() +
      QStringList{QStringLiteral("HOME=") + home,
                  QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                  QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
                  QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache"),
                  QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString(),
                  QStringLiteral("BREL_SIM_STATE=")};
  const QString filter =
      QStringLiteral("Road.LosingTheDisplayEndsTheProgramInOrderAndTheNextStartRuns");
  const auto run = [&](int phase, const QStringList &platform) {
    return tamsel::test::runSelfAsChild(
        filter,
        environment + platform + QStringList{QStringLiteral("ROAD_DISPLAY_PHASE=%1").arg(phase)},
        240000);
  };
  const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};

  const auto first = run(1, offscreen);
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();

  const auto lost = run(2, tamsel::test::onDisplay(server.name()) +
                               QStringList{QStringLiteral("ROAD_XVFB_PID=%1").arg(server.pid())});
  EXPECT_FALSE(lost.crashed) << "signal " << lost.signal << "\n" << lost.output.toStdString();
  EXPECT_EQ(lost.exitCode, 1) << lost.output.toStdString();
  EXPECT_EQ(lost.output.count(lostDisplayLine), 1) << lost.output.toStdString();
  QString log;
  const QDir logs(home + QStringLiteral("/Tamsel/logs"));
  for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files))
    log += QString::fromUtf8(fileBytes(logs.filePath(name)));
  EXPECT_TRUE(log.contains(QStringLiteral("the connection to the display was lost")));
  // Both runs closed their logs: the second in order, not by a crash.
  EXPECT_EQ(log.count(QStringLiteral("--- Program exit UTC")), 2) << log.toStdString();
  EXPECT_EQ(QDir(logs.filePath(QStringLiteral("CrashDumps"))).entryList(QDir::Files),
            QStringList());
  const QString settingsFile = home + QStringLiteral("/.local/share/TamselKestro/settings.ini");
  EXPECT_EQ(fileBytes(settingsFile), fileBytes(settingsFile + QStringLiteral(".before")));

  const auto next = run(3, offscreen);
  EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
}

// Names as a processor might report them, each ending in a tag of its own:
// markup, an image on the local image server, an entity, a long name.
QStringList markupNames(const QUrl &images) {
  const QString image = QStringLiteral("<img src=\"%1\">");
  QString longName = QStringLiteral("Wide ");
  while (longName.size() < 196)
    longName += QStringLiteral("abcdefghij").left(196 - longName.size());
  return {QStringLiteral("Lab <b>Bold</b> &amp; %1 Zq1")
              .arg(image.arg(images.toString() + "device.png")),
          QStringLiteral("Maker <i>&lt;Co&gt;</i> Zq2"),
          QStringLiteral("%1 Left Zq3").arg(image.arg(images.toString() + "left.png")),
          longName + QStringLiteral(" Zq4"),
          QStringLiteral("C&amp;C <b>Centre</b> Zq5"),
          QStringLiteral("In <u>one</u> Zq6"),
          QStringLiteral("Mic %1 Zq7").arg(image.arg(images.toString() + "mic.png")),
          QStringLiteral("Slot <b>one</b> Zq8"),
          QStringLiteral("Desc %1 &amp; Zq9").arg(image.arg(images.toString() + "slot.png"))};
}

// The simulated processor with those names: its own, its maker's (also on
// the LAN), three speakers', an input's, the microphone's and a filter slot's.
QByteArray markupProcessor(const QStringList &names) {
  QJsonObject description = QJsonDocument::fromJson(brel_test_default_description()).object();
  // Without the multi-speaker correction the program starts with the
  // single-speaker one, whose first design is the default result the road
  // reverts to.
  QJsonObject capabilities = description.value("capabilities").toObject();
  capabilities["multiSpeaker"] = false;
  description["capabilities"] = capabilities;
  QJsonObject device = description.value("device").toObject();
  device["name"] = names[0];
  device["manufacturer"] = names[1];
  description["device"] = device;
  QJsonArray speakers = description.value("speakers").toArray();
  for (int s = 0; s < 3; ++s) {
    QJsonObject speaker = speakers[s].toObject();
    speaker["name"] = names[2 + s];
    speakers[s] = speaker;
  }
  description["speakers"] = speakers;
  QJsonArray inputs = description.value("inputs").toArray();
  QJsonObject input = inputs[0].toObject();
  input["name"] = names[5];
  inputs[0] = input;
  description["inputs"] = inputs;
  QJsonArray microphones = description.value("microphones").toArray();
  QJsonObject microphone = microphones[0].toObject();
  microphone["name"] = names[6];
  microphones[0] = microphone;
  description["microphones"] = microphones;
  QJsonArray filterSlots = description.value("slots").toArray();
  QJsonObject firstSlot = filterSlots[0].toObject();
  firstSlot["name"] = names[7];
  firstSlot["description"] = names[8];
  filterSlots[0] = firstSlot;
  description["slots"] = filterSlots;
  QJsonObject lan = description.value("lan").toObject();
  lan["name"] = names[0];
  lan["manufacturer"] = names[1];
  description["lan"] = lan;
  return QJsonDocument(description).toJson();
}

// Every page of the first run with a processor whose names hold markup: each
// name shows as typed wherever it shows, and no image it names is fetched.
TEST(Road, NamesThatHoldMarkupShowAsTyped) {
  if (cloudPhase() > 0) {
    QFile file(qEnvironmentVariable("ROAD_MARKUP_NAMES"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList names;
    for (const QJsonValue &name : QJsonDocument::fromJson(file.readAll()).array())
      names.append(name.toString());
    const QString prefix = qEnvironmentVariable("ROAD_PICTURES");
    runPhase(
        {}, [&](road::Driver &driver) { roadscript::roadCheckingNames(driver, prefix, names); },
        prefix + QStringLiteral("steps"));
    return;
  }
  tamsel::test::ProbeServer probe;
  tamsel::test::ProbeServer images;
  ASSERT_TRUE(probe.start());
  ASSERT_TRUE(images.start());
  const QStringList names = markupNames(images.url());
  const QString home = tamsel::test::tempHome();
  const QString namesPath = home + QStringLiteral("/markup-names.json");
  QFile namesFile(namesPath);
  ASSERT_TRUE(namesFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  namesFile.write(QJsonDocument(QJsonArray::fromStringList(names)).toJson());
  namesFile.close();
  const QString processorFile = home + QStringLiteral("/markup-processor.json");
  QFile processor(processorFile);
  ASSERT_TRUE(processor.open(QIODevice::WriteOnly | QIODevice::Truncate));
  processor.write(markupProcessor(names));
  processor.close();
  const QString memory = home + QStringLiteral("/markup-processor-memory.json");
  QFile::remove(memory);
  const QString state = home + QStringLiteral("/markup-cloud-state");
  QDir(state).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(state));
  const QString screen = home + QStringLiteral("/markup-screen.json");
  QFile screenFile(screen);
  ASSERT_TRUE(screenFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
  screenFile.write(R"({"screens": [{"name": "road", "x": 0, "y": 0, "width": 1920,
                     "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screenFile.close();
  tamsel::test::runCloudPhases(
      1, {QStringLiteral("--state"), state},
      {QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screen,
       QStringLiteral("TAMSEL_ZAZADIVIVITY_PROBES=") + probe.url().toString(),
       QStringLiteral("BREL_SIM_TIME_SCALE=0.02"),
       QStringLiteral("BREL_SIM_DEVICE=") + processorFile,
       QStringLiteral("BREL_SIM_STATE=") + memory, QStringLiteral("ROAD_PICTURES=markup-road-"),
       QStringLiteral("ROAD_MARKUP_NAMES=") + namesPath});
  EXPECT_EQ(images.requests(), 0) << "an image named in a name was fetched";
}

// Moves this process into a new network namespace with only loopback, up;
// false with the reason where namespaces are not permitted.
bool enterLoopbackOnlyNamespace(std::string &why) {
  if (::unshare(CLONE_NEWNET) != 0) {
    why = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
    return false;
  }
  ifaddrs *list = nullptr;
  if (::getifaddrs(&list) != 0) {
    why = "getifaddrs failed";
    return false;
  }
  bool onlyLoopback = true;
  for (const ifaddrs *entry = list; entry; entry = entry->ifa_next)
    onlyLoopback &= std::strcmp(entry->ifa_name, "lo") == 0;
  ::freeifaddrs(list);
  if (!onlyLoopback) {
    why = "the new namespace shows interfaces other than lo";
    return false;
  }
  if (std::system("ip link set lo up") != 0) {
    why = "ip link set lo up failed";
    return false;
  }
  return true;
}

// The same road where the program's searches (the LAN search, SSDP) can reach
// nothing but loopback: no step needs the network.
TEST(Road, TheSameRoadInANetworkNamespaceWithOnlyLoopback) {
  if (cloudPhase() > 0)
    return runPhaseOfThisProcess();
  if (qEnvironmentVariableIsSet("ROAD_IN_NAMESPACE")) {
    std::string why;
    if (!enterLoopbackOnlyNamespace(why)) {
      std::printf("%s%s\n", noNamespace, why.c_str());
      std::fflush(stdout);
      GTEST_SKIP() << why;
    }
    runRoad(QStringLiteral("road-namespace-"));
    return;
  }
  const auto child = tamsel::test::runSelfAsChild(
      QStringLiteral("Road.TheSameRoadInANetworkNamespaceWithOnlyLoopback"),
      {QStringLiteral("ROAD_IN_NAMESPACE=1")}, 600000);
  const std::string output = child.output.toStdString();
  const auto skipped = output.find(noNamespace);
  if (skipped != std::string::npos)
    GTEST_SKIP() << "no network namespace for the road: "
                 << output.substr(skipped, output.find('\n', skipped) - skipped);
  EXPECT_EQ(child.exitCode, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
