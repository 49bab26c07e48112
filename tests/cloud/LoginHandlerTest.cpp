/*
 * Tests how the login handler reports its jobs, both against the local test cloud and against
 * replaced library functions. A RecordingLogin subclass records each callback as a string.
 * awaitOutcome runs the GUI thread's events until a completed or failed callback ends the job.
 * Forced brel_initialize results and a test cloud started with an unavailable login service drive
 * the retry sequences. The last two tests throw from tq_session_create to check that an unexpected
 * exception becomes exactly one failure report, and that a destroyed handler receives no
 * callbacks.
 */
#include "CloudAccounts.h"
#include "CloudTestSupport.h"

#include "LibraryFunctions.h"
#include "TestSupport.h"

#include "core/account/LoginHandler.h"
#include "core/libraries/ErrorCodes.h"
#include "wrappers/cloud/TqSystem.h"

#include <brel_test.h>
#include <tq.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace tamsel::test;

namespace {

class RecordingLogin : public LoginHandler {
public:
  // Each callback as text, for example "retrying 0 2" for a non-anonymous second attempt. The
  // bools print as 0 or 1.
  std::vector<std::string> calls;
  // Set as soon as any callback runs off the GUI thread. The tests expect it to stay false.
  bool offGuiThread = false;

  // Runs the GUI thread until the job's last callback has arrived.
  std::vector<std::string> awaitOutcome() {
    QElapsedTimer waited;
    waited.start();
    // Gives up after 120 s even if no final callback came, and returns whatever was recorded.
    while (!finished_ && waited.elapsed() < 120000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Reset so that the next job on the same handler waits anew. The calls are moved out and left
    // empty.
    finished_ = false;
    return std::exchange(calls, {});
  }

protected:
  void loginCompleted(bool anonymous) override {
    note("completed " + std::to_string(anonymous));
    finished_ = true;
  }
  void loginRetrying(bool anonymous, int attempt) override {
    note("retrying " + std::to_string(anonymous) + " " + std::to_string(attempt));
  }
  void loginFailed(bool anonymous, int errorCode) override {
    note("failed " + std::to_string(anonymous) + " " + std::to_string(errorCode));
    finished_ = true;
  }

private:
  void note(const std::string &call) {
    offGuiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    calls.push_back(call);
  }
  bool finished_ = false;
};

constexpr const char *email = "listener@example.org";
// Blanks belong to the password.
constexpr const char *password = " long enough secret ";

using Calls = std::vector<std::string>;

} // namespace

TEST(LoginHandler, RetriesTransientFailuresOnAPoolThread) {
  // In phase 0 the test only hands off to runCloudPhases with one phase. The body below runs in
  // the phase process.
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  ASSERT_NO_FATAL_FAILURE(registerCloudAccount(email, password));
  RecordingLogin handler;
  // The typed email has blanks around it. The login below still succeeds, and userEmail compares
  // equal to the bare address.
  const QString typedEmail =
      QStringLiteral("  ") + QString::fromLatin1(email) + QStringLiteral(" ");

  handler.login(typedEmail, QStringLiteral("wrong"));
  EXPECT_EQ(handler.awaitOutcome(), Calls{"failed 0 100009"});

  // The engine fails to start twice: the logged-in session is kept and only
  // the engine start is tried again.
  brel_test_force_result("brel_initialize", 1001, 2);
  handler.login(typedEmail, QString::fromLatin1(password));
  EXPECT_EQ(handler.awaitOutcome(), (Calls{"retrying 0 1", "retrying 0 2", "completed 0"}));
  EXPECT_TRUE(tq::System::instance()->isLoggedIn());
  EXPECT_EQ(tq::System::instance()->userEmail(), email);

  // Four failures in a row report the last code.
  brel_test_force_result("brel_initialize", 4, 4);
  handler.logout();
  // Only the first two engine starts fail, so the third attempt completes and no retry reports are
  // left over for the next job.
  EXPECT_FALSE(tq::System::instance()->isLoggedIn()) << "closed before the job starts";
  EXPECT_EQ(handler.awaitOutcome(),
            (Calls{"retrying 1 1", "retrying 1 2", "retrying 1 3", "failed 1 4"}));

  handler.logout();
  // The forced failures are used up, so the second logout completes without retrying.
  EXPECT_EQ(handler.awaitOutcome(), Calls{"completed 1"});
  EXPECT_FALSE(handler.offGuiThread);
  // Shuts down the session and the cloud library, so the phase process ends without an open
  // session.
  tq::System::instance()->terminate(false);
  tq::System::instance()->terminateTq();
}

TEST(LoginHandler, UnavailableLoginServiceIsRetried) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, {QStringLiteral("--login-unavailable"), QStringLiteral("6")});
  startProgram();
  ASSERT_NO_FATAL_FAILURE(registerCloudAccount(email, password));
  RecordingLogin handler;

  // Four refusals in a row: the last one is reported and no session is left open.
  handler.login(QString::fromLatin1(email), QString::fromLatin1(password));
  EXPECT_EQ(handler.awaitOutcome(),
            (Calls{"retrying 0 1", "retrying 0 2", "retrying 0 3", "failed 0 101001"}));
  EXPECT_FALSE(tq::System::instance()->isRegistered());
  // Login failed before the engine start, so brel_initialize was never called.
  EXPECT_EQ(brel_test_call_total("brel_initialize"), 0);

  // Two more, then the service answers.
  handler.login(QString::fromLatin1(email), QString::fromLatin1(password));
  EXPECT_EQ(handler.awaitOutcome(), (Calls{"retrying 0 1", "retrying 0 2", "completed 0"}));
  EXPECT_TRUE(tq::System::instance()->isLoggedIn());
  EXPECT_FALSE(handler.offGuiThread);
  tq::System::instance()->terminate(false);
  tq::System::instance()->terminateTq();
}

// A failure of neither result type still ends the job with one report.
TEST(LoginHandler, AnUnexpectedFailureIsReportedAsAGeneralError) {
  ensureApplication();
  replaceLibraryFunction(tamsel_lazy_tq, "tq_session_create",
                         reinterpret_cast<void *>(+[](uint64_t *, const void *, uint64_t) -> int {
                           throw std::runtime_error("out of handles");
                         }));
  RecordingLogin handler;
  handler.login(QString::fromLatin1(email), QString::fromLatin1(password));
  EXPECT_EQ(handler.awaitOutcome(), Calls{"failed 0 100001"});
}

// A page that goes away while its login job runs hears nothing afterwards.
TEST(LoginHandler, AHandlerDestroyedBeforeItsOutcomeHearsNothing) {
  ensureApplication();
  const ReplacedLibraryFunction replaced(
      tamsel_lazy_tq, "tq_session_create",
      reinterpret_cast<void *>(+[](uint64_t *, const void *, uint64_t) -> int {
        QThread::msleep(100); // the handler is gone before this ends
        throw std::runtime_error("out of handles");
      }));
  // Static, because a local class cannot capture a local variable, but its overrides can reach a
  // static one.
  static int outcomes = 0;
  class CountingLogin : public LoginHandler {
  protected:
    void loginCompleted(bool) override { ++outcomes; }
    void loginRetrying(bool, int) override { ++outcomes; }
    void loginFailed(bool, int) override { ++outcomes; }
  };
  auto handler = std::make_unique<CountingLogin>();
  handler->login(QString::fromLatin1(email), QString::fromLatin1(password));
  // Destroyed while the replaced call is still sleeping on a pool thread.
  handler.reset();
  // Waits for the job to finish, then delivers any events it posted. A late callback would
  // therefore have been counted.
  QThreadPool::globalInstance()->waitForDone(10000);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(outcomes, 0);
}
