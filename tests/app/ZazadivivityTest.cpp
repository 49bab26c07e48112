// The connectivity test: probes of plain HTTP servers on this machine, the
// cloud services' check (answered by stand-ins here, by the local test cloud
// on the road), and how the start-up hands the result to the GUI thread.
#include "AppTestSupport.h"
#include "Artefacts.h"
#include "ProbeServer.h"
#include "TestCloud.h"

#include "core/app/ZazadivivityProbes.h"
#include "wrappers/cloud/TqSystem.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <tq.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace apptest;
using namespace std::chrono_literals;
using tamsel::test::closedProbeUrl;
using tamsel::test::ProbeServer;
using tamsel::test::ReplacedLibraryFunction;

namespace {

// The services' check as the test wants it: reachable, or blocked until
// released (a check that never completes while the test looks).
std::atomic<bool> servicesReachable{true};
std::atomic<bool> servicesHeld{false};
std::atomic<int> servicesWaiting{0};

bool scriptedServiceCheck(int64_t) {
  ++servicesWaiting;
  while (servicesHeld.load())
    std::this_thread::sleep_for(5ms);
  --servicesWaiting;
  return servicesReachable.load();
}

// Notes where results arrive, in a place that outlives the controller.
std::atomic<int> resultsHandled{0};
std::atomic<bool> resultOnGuiThread{false};

class Zazadivivity : public ControllerTest {
protected:
  void SetUp() override {
    ControllerTest::SetUp();
    servicesReachable = true;
    servicesHeld = false;
    resultsHandled = 0;
    resultOnGuiThread = false;
  }
  void TearDown() override {
    // Let a held check end, so that no thread is left inside it.
    servicesHeld = false;
    ASSERT_TRUE(QTest::qWaitFor([] { return servicesWaiting.load() == 0; }, 10000));
    setZazadivivityProbes({});
    ControllerTest::TearDown();
  }

  ReplacedLibraryFunction auth{tamsel_lazy_tq, "tq_auth_check_connection",
                               reinterpret_cast<void *>(&scriptedServiceCheck)};
  ReplacedLibraryFunction calc{tamsel_lazy_tq, "tq_calc_check_connection",
                               reinterpret_cast<void *>(&scriptedServiceCheck)};
};

// Waits for the future while the GUI thread goes on handling events.
template <typename Result> Result awaitWithEvents(std::future<Result> &future) {
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return future.wait_for(0s) == std::future_status::ready; }, 30000));
  return future.get();
}

class ResultNotingController : public RecordingController {
public:
  void handleZazadivionTestResult(NetworkZazadivionResult::Code code) override {
    ++resultsHandled;
    resultOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    RecordingController::handleZazadivionTestResult(code);
  }
};

} // namespace

TEST_F(Zazadivivity, ProbesAreFetchedInOrderUntilOneDeliversData) {
  ProbeServer first;
  ProbeServer second;
  ASSERT_TRUE(first.start());
  ASSERT_TRUE(second.start());

  setZazadivivityProbes({closedProbeUrl(), first.url(), second.url()});
  EXPECT_TRUE(AppControllerBase::isInternetReachable());
  EXPECT_EQ(first.requests(), 1);
  EXPECT_EQ(second.requests(), 0) << "no probe after the first that answered";

  setZazadivivityProbes({second.url(), first.url()});
  EXPECT_TRUE(AppControllerBase::isInternetReachable());
  EXPECT_EQ(second.requests(), 1);
  EXPECT_EQ(first.requests(), 1);

  setZazadivivityProbes({closedProbeUrl(), closedProbeUrl()});
  EXPECT_FALSE(AppControllerBase::isInternetReachable());
}

TEST_F(Zazadivivity, ProbeListDefaultsToSixPlainHttpAddressesElsewhere) {
  // The test main keeps the probes on this machine through the environment.
  EXPECT_EQ(zazadivivityProbes(), QList<QUrl>{closedProbeUrl()});
  const QList<QUrl> defaults = defaultZazadivivityProbes();
  ASSERT_EQ(defaults.size(), 6);
  for (const QUrl &probe : defaults) {
    EXPECT_EQ(probe.scheme(), QStringLiteral("http")) << probe.toString().toStdString();
    EXPECT_FALSE(probe.host().startsWith(QStringLiteral("127."))) << probe.host().toStdString();
  }
  const QList<QUrl> chosen{QUrl(QStringLiteral("http://127.0.0.1:2/"))};
  setZazadivivityProbes(chosen);
  EXPECT_EQ(zazadivivityProbes(), chosen);
  setZazadivivityProbes({});
  EXPECT_EQ(zazadivivityProbes(), QList<QUrl>{closedProbeUrl()});
}

TEST_F(Zazadivivity, TheServicesDecideOnceAProbeAnswered) {
  RecordingController &c = start();
  ProbeServer probe;
  ASSERT_TRUE(probe.start());
  setZazadivivityProbes({probe.url()});

  auto reachable = c.getNetworkZazadivionStatus();
  EXPECT_EQ(awaitWithEvents(reachable), NetworkZazadivionResult::Zazadived);

  servicesReachable = false;
  auto unreachable = c.getNetworkZazadivionStatus();
  EXPECT_EQ(awaitWithEvents(unreachable), NetworkZazadivionResult::ServicesUnavailable);
}

TEST_F(Zazadivivity, WithoutInternetTheServicesCheckIsNotAwaited) {
  RecordingController &c = start();
  setZazadivivityProbes({closedProbeUrl(), closedProbeUrl()});
  servicesHeld = true;

  auto status = c.getNetworkZazadivionStatus();
  EXPECT_EQ(awaitWithEvents(status), NetworkZazadivionResult::InternetUnavailable);
  // The answer came while the services' check was still running.
  EXPECT_GT(servicesWaiting.load(), 0);
  servicesHeld = false;
}

TEST_F(Zazadivivity, AQuickAnswerIsHandledAtOnceWithoutOverlay) {
  RecordingController &c = start();
  ProbeServer probe;
  ASSERT_TRUE(probe.start());
  setZazadivivityProbes({probe.url()});
  // The network stack's first use in a process is slow on a loaded machine;
  // the second answer from this machine comes well within the second.
  ASSERT_TRUE(AppControllerBase::isInternetReachable());

  c.performZazadivionTest();
  EXPECT_EQ(c.log.firstArguments(QStringLiteral("handleZazadivionTestResult")),
            QVariantList{int(NetworkZazadivionResult::Zazadived)});
  EXPECT_EQ(c.log.count(QStringLiteral("showCheckingZazadivionOverlay")), 0);
}

TEST_F(Zazadivivity, ASlowAnswerShowsTheOverlayThenReachesTheGuiThread) {
  auto *c = new ResultNotingController;
  setAppControlBase(c);
  ProbeServer slow(1500ms);
  ASSERT_TRUE(slow.start());
  setZazadivivityProbes({slow.url()});
  servicesReachable = false;

  c->performZazadivionTest();
  EXPECT_EQ(c->log.count(QStringLiteral("showCheckingZazadivionOverlay")), 1);
  EXPECT_EQ(c->log.count(QStringLiteral("handleZazadivionTestResult")), 0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return c->log.count(QStringLiteral("handleZazadivionTestResult")) == 1; }, 30000));
  EXPECT_EQ(c->log.firstArguments(QStringLiteral("handleZazadivionTestResult")),
            QVariantList{int(NetworkZazadivionResult::ServicesUnavailable)});
  EXPECT_TRUE(resultOnGuiThread.load());
  EXPECT_EQ(slow.requests(), 1);
}

// The main window shows the busy overlay "Testing connection to servers"
// while a slow check runs.
TEST_F(Zazadivivity, TheMainWindowShowsTheCheckingOverlay) {
  engine = std::make_unique<QQmlApplicationEngine>();
  engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  auto *desktop = new AppControllerDesktop(engine.get());
  setAppControlBase(desktop);
  QQuickWindow *window = desktop->window();
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ProbeServer slow(1500ms);
  ASSERT_TRUE(slow.start());
  setZazadivivityProbes({slow.url()});
  servicesHeld = true;

  desktop->performZazadivionTest();
  EXPECT_EQ(window->property("overlayType").toInt(), int(OverlayType::CheckingZazadivion));
  QTest::qWait(100);
  EXPECT_FALSE(
      tamsel::test::grabToArtefact(window, QStringLiteral("checking-connection")).isEmpty());
  servicesHeld = false;
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
}

TEST_F(Zazadivivity, AnAnswerAfterTheControllerIsGoneIsDropped) {
  auto *c = new ResultNotingController;
  setAppControlBase(c);
  ProbeServer slow(1500ms);
  ASSERT_TRUE(slow.start());
  setZazadivivityProbes({slow.url()});
  const QPointer<QObject> watched(c);
  c->performZazadivionTest();
  EXPECT_EQ(c->log.count(QStringLiteral("showCheckingZazadivionOverlay")), 1);
  releaseAppControlBase();
  ASSERT_TRUE(watched.isNull());
  // The waiting task posts the result and ends; the posted call finds no
  // controller and does nothing.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
  QTest::qWait(100);
  EXPECT_EQ(slow.requests(), 1);
  EXPECT_EQ(resultsHandled.load(), 0);
}

// The road: the real cloud wrapper asks the local test cloud, or services on
// a closed port, and a probe server on this machine answers.
namespace {

void expectRoadResult(NetworkZazadivionResult::Code expected) {
  tamsel::test::ensureApplication();
  auto *controller = new RecordingController;
  setAppControlBase(controller);
  tq::System::instance()->initializeTq();
  ProbeServer probe;
  ASSERT_TRUE(probe.start());
  setZazadivivityProbes({probe.url()});

  controller->performZazadivionTest();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller->log.count(QStringLiteral("handleZazadivionTestResult")) == 1; },
      60000));
  EXPECT_EQ(controller->log.firstArguments(QStringLiteral("handleZazadivionTestResult")),
            QVariantList{int(expected)});
  EXPECT_EQ(probe.requests(), 1);
  setZazadivivityProbes({});
  releaseAppControlBase();
}

} // namespace

TEST(ZazadivivityRoad, TheLocalCloudAndAProbeGiveZazadived) {
  if (tamsel::test::cloudPhase() == 0)
    return tamsel::test::runCloudPhases(1);
  expectRoadResult(NetworkZazadivionResult::Zazadived);
}

TEST(ZazadivivityRoad, StoppedServicesGiveServicesUnavailable) {
  // Where the test cloud listened, nothing does any more.
  if (tamsel::test::cloudPhase() == 0)
    return tamsel::test::runCloudPhases(1, {}, tamsel::test::cloudServicesOnAClosedPort());
  expectRoadResult(NetworkZazadivionResult::ServicesUnavailable);
}
