#include "CloudTestSupport.h"

#include "TestCloud.h"
#include "core/libraries/ErrorCodes.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/cloud/TqSystem.h"

#include <tq.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

using namespace tamsel::test;

namespace {

tq::System &cloud() {
  return *tq::System::instance();
}

int refreshCalls() {
  int count = 0;
  for (const QString &line : readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_CALL_LOG")))
    if (line.section(QLatin1Char('\t'), 0, 0).endsWith(QStringLiteral("/RefreshAuth")))
      ++count;
  return count;
}

// Lets the GUI thread run what the refresh posted to it.
void settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 100)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::vector<int> failures(RecordingController &controller) {
  std::lock_guard lock(controller.mutex);
  return controller.refreshFailures;
}

std::vector<int> retries(RecordingController &controller) {
  std::lock_guard lock(controller.mutex);
  return controller.refreshRetries;
}

// Grants leaving this many seconds (the test cloud dates them 300 s back).
QStringList grantLeaving(int seconds) {
  return {QStringLiteral("--grant-validity"), QString::number(seconds + 300)};
}

} // namespace

TEST(CloudRefresh, NoRefreshWithoutForceWhileEnoughTimeRemains) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, grantLeaving(1000));
  startProgram();
  cloud().refreshSession(true, tq::System::Throw); // no session: nothing happens
  EXPECT_EQ(refreshCalls(), 0);
  // Without a session file the resumed session is a new, unregistered one:
  // it is never refreshed and starts no regular refresh.
  cloud().resumeSession();
  cloud().refreshSession(true, tq::System::Throw);
  settle();
  EXPECT_EQ(refreshCalls(), 0);
  EXPECT_FALSE(tq::TqSystemTestAccess::refreshTimer()->isActive());
  cloud().terminate(false);
  QSignalSpy refreshed(&cloud(), &tq::System::sessionRefreshed);
  QSignalSpy expired(&cloud(), &tq::System::newSessionIsExpired);
  cloud().proceedAnonymously();
  EXPECT_EQ(refreshCalls(), 1) << "opening forces a refresh";
  EXPECT_GE(tq_auth_time(tq::TqSystemTestAccess::sessionHandle()), 999);
  cloud().refreshSession(false, tq::System::Throw);
  EXPECT_EQ(refreshCalls(), 1);
  EXPECT_EQ(refreshed.count(), 1);
  EXPECT_EQ(expired.count(), 0);
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudRefresh, ShortValidityRefreshesAndAnnouncesExpiry) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, grantLeaving(299));
  startProgram();
  LogCapture log;
  QSignalSpy refreshed(&cloud(), &tq::System::sessionRefreshed);
  QSignalSpy expired(&cloud(), &tq::System::newSessionIsExpired);
  cloud().proceedAnonymously();
  EXPECT_EQ(expired.count(), 1);
  EXPECT_EQ(refreshed.count(), 1);
  EXPECT_TRUE(logged(log, tamsel::log::WARNING, "refreshed session expires immediately"));
  // Fewer than 900 s left: a refresh without force goes to the cloud.
  cloud().refreshSession(false, tq::System::Throw);
  EXPECT_EQ(refreshCalls(), 2);
  EXPECT_EQ(expired.count(), 2);
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudRefresh, UnavailableServiceIsRetriedFourTimesThenReported) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, {QStringLiteral("--refresh-unavailable"), QStringLiteral("6")});
  RecordingController &controller = startProgram();
  LogCapture log;
  QSignalSpy refreshed(&cloud(), &tq::System::sessionRefreshed);
  cloud().proceedAnonymously();
  EXPECT_EQ(refreshCalls(), 4);
  EXPECT_EQ(refreshed.count(), 0);
  EXPECT_TRUE(cloud().isRegistered()) << "the session stays open";
  settle();
  EXPECT_EQ(failures(controller), std::vector<int>{TamselZazadivResult::NetworkError});
  EXPECT_TRUE(retries(controller).empty()) << "quick retries need no notice";
  // The wrapper's failure record: padded name, result name, last error.
  EXPECT_TRUE(logged(log, tamsel::log::WARNING,
                     "tq_auth_refresh" + std::string(35, ' ') + " -> TQ_NETWORK_ERROR\n"));

  // Two more refused answers, then success: three calls.
  EXPECT_NO_THROW(cloud().refreshSession(true, tq::System::Throw));
  EXPECT_EQ(refreshCalls(), 7);
  EXPECT_EQ(refreshed.count(), 1);
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudRefresh, RefusedRefreshIsNotRetried) {
  if (cloudPhase() == 0)
    return runCloudPhases(1,
                          {QStringLiteral("--refresh-answer"), QStringLiteral("unauthenticated")});
  RecordingController &controller = startProgram();
  cloud().proceedAnonymously();
  EXPECT_EQ(refreshCalls(), 1);
  settle();
  EXPECT_EQ(failures(controller), std::vector<int>{TamselZazadivResult::AuthenticationError});
  try {
    cloud().refreshSession(true, tq::System::Throw);
    ADD_FAILURE() << "no exception";
  } catch (TamselZazadivResult::Code code) {
    EXPECT_EQ(code, TamselZazadivResult::AuthenticationError);
  }
  EXPECT_EQ(refreshCalls(), 2);
  cloud().terminate(false);
  cloud().terminateTq();
}

// Each refresh answer takes over 3 s: the retry comes with a notice. The
// session opens on a worker thread, as a login does; what the refresh hands
// to the GUI thread arrives there.
TEST(CloudRefresh, SlowRetriesAreAnnouncedAndTheRegularRefreshRunsOnTheGuiThread) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, {QStringLiteral("--refresh-delay-ms"), QStringLiteral("3100"),
                              QStringLiteral("--refresh-unavailable"), QStringLiteral("1")});
  RecordingController &controller = startProgram();
  LogCapture log;
  QTimer *timer = tq::TqSystemTestAccess::refreshTimer();
  std::thread opener([] { cloud().proceedAnonymously(); });
  opener.join();
  EXPECT_EQ(refreshCalls(), 2);
  EXPECT_FALSE(timer->isActive()) << "started by the GUI thread, not by the worker";
  EXPECT_TRUE(retries(controller).empty());
  settle();
  EXPECT_EQ(retries(controller), std::vector<int>{TamselZazadivResult::NetworkError});
  EXPECT_TRUE(failures(controller).empty());
  EXPECT_FALSE(controller.refreshHookOffGuiThread);
  ASSERT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300000);
  EXPECT_EQ(timer->thread(), QCoreApplication::instance()->thread());

  // When the timer fires, the GUI thread refreshes and starts it again.
  timer->start(1);
  ASSERT_TRUE(QTest::qWaitFor([] { return refreshCalls() == 3; }, 20000));
  settle();
  EXPECT_EQ(countLogged(log, "Regular authorisation refresh"), 1);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300000);

  cloud().terminate(false);
  EXPECT_FALSE(timer->isActive());
  cloud().terminateTq();
}

// The saved session holds no password: when the service wants it again, the
// resumed session cannot refresh. The controller hears of it on the GUI
// thread and the session stays open.
TEST(CloudRefresh, AResumedEmailSessionThatCannotRefreshStaysOpen) {
  if (cloudPhase() == 0)
    return runCloudPhases(
        2, {QStringLiteral("--refresh-answer"), QStringLiteral("permission-denied")});
  RecordingController &controller = startProgram();
  const QString email = QStringLiteral("listener@example.org");
  if (cloudPhase() == 1) {
    uint64_t account = 0;
    ASSERT_EQ(tq_session_create(&account, nullptr, 0), 0);
    ASSERT_EQ(tq_user_reg(account, "listener@example.org", "long enough secret"), 0);
    tq_session_destroy(account);
    // Logged in with the password at hand: the refresh logs in again.
    std::thread login(
        [&] { cloud().standardUserLogin(email, QStringLiteral("long enough secret")); });
    login.join();
    settle();
    EXPECT_TRUE(failures(controller).empty());
    EXPECT_TRUE(cloud().isLoggedIn());
    cloud().terminate(false);
    return;
  }
  QSignalSpy uuidChanged(&cloud(), &tq::System::sessionUuidChanged);
  std::thread resume([] { cloud().resumeSession(); });
  resume.join();
  settle();
  EXPECT_EQ(failures(controller), std::vector<int>{TamselZazadivResult::AuthenticationError});
  EXPECT_FALSE(controller.refreshHookOffGuiThread);
  EXPECT_TRUE(cloud().isLoggedIn());
  EXPECT_EQ(cloud().userEmail(), email);
  EXPECT_EQ(uuidChanged.count(), 1);
  EXPECT_FALSE(tq::TqSystemTestAccess::refreshTimer()->isActive());
  cloud().terminate(false);
  cloud().terminateTq();
}
