// The controller's start-up work: cloud client, stored session, registration
// for changes of the local inputs, server region; and the desktop's split of
// it around the first frame.
#include "AppTestSupport.h"
#include "CloudAccounts.h"
#include "LibraryFunctions.h"
#include "TestCloud.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/cloud/TqSystem.h"

#include <tq.h>

#include <QSignalSpy>

using namespace apptest;
using recording::CallbackTokenTestAccess;

namespace {

// Shorthand for the settings store that start-up reads and writes.
QSettings &store() {
  return settings();
}

// The cloud client singleton, dereferenced without a check.
tq::System &cloud() {
  return *tq::System::instance();
}

// Returns null both when there is no token and when the token holds no handle, as with a refused
// registration. Callers that must tell these apart also check the token.
const void *registrationHandle(AppControllerBase &controller) {
  recording::CallbackToken *token = AppControllerTestAccess::recordingInputsToken(controller);
  return token != nullptr ? CallbackTokenTestAccess::handle(*token) : nullptr;
}

constexpr const char *email = "listener@example.org";
constexpr const char *password = "long enough secret";

} // namespace

TEST_F(ControllerTest, ACloudClientThatCannotStartEndsTheStartUpWork) {
  RecordingController &c = start();
  QSignalSpy region(&SessionInfo(), &SessionInfoBase::regionSettingChanged);
  // The previous function is returned and kept, so it can be put back right after initialise. The
  // unary + turns the captureless lambda into a plain function pointer for the cast.
  void *own = tamsel::test::replaceLibraryFunction(
      tamsel_lazy_tq, "tq_initialize",
      reinterpret_cast<void *>(
          +[](const char *, const char *) -> tq_result_enum { return TQ_VERSION_ERROR; }));
  c.initialise();
  // Restoring straight away keeps the forced failure from reaching later tests.
  tamsel::test::replaceLibraryFunction(tamsel_lazy_tq, "tq_initialize", own);
  // The client's version error reaches the controller as 100008, VersionError in
  // TamselZazadivResult.
  EXPECT_EQ(c.log.firstArguments(QStringLiteral("failedInitialiseTq")), QVariantList{100008});
  EXPECT_EQ(c.log.count(QStringLiteral("showResumeSessionError")), 0);
  // No token and no region change show that the start-up work stopped at the cloud client.
  EXPECT_EQ(AppControllerTestAccess::recordingInputsToken(c), nullptr);
  EXPECT_EQ(region.count(), 0);
}

TEST_F(ControllerTest, WithoutAStoredSessionStartUpGoesOnWithoutOne) {
  RecordingController &c = start();
  // The test relies on there being no session file left over from an earlier run.
  ASSERT_FALSE(cloud().sessionFileExists());
  // A stored region, so the test can see that start-up reads it back and keeps it.
  store().setValue(settingsKey::serverRegion, int(ServerRegion::Global));
  QSignalSpy region(&SessionInfo(), &SessionInfoBase::regionSettingChanged);
  c.initialise();
  EXPECT_EQ(c.log.count(QStringLiteral("failedInitialiseTq")), 0);
  EXPECT_EQ(c.log.count(QStringLiteral("showResumeSessionError")), 0);
  // Without a session the recording-endpoint library is not started: the
  // registration is refused and its token hears nothing.
  recording::CallbackToken *first = AppControllerTestAccess::recordingInputsToken(c);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CallbackTokenTestAccess::handle(*first), nullptr);
  EXPECT_EQ(region.count(), 1);
  EXPECT_EQ(SessionInfo().getChosenRegion(), ServerRegion::Global);
  EXPECT_EQ(store().value(settingsKey::serverRegion).toInt(), int(ServerRegion::Global));

  // A later start-up replaces the registration.
  cloud().terminateTq();
  c.initialise();
  EXPECT_NE(AppControllerTestAccess::recordingInputsToken(c), first);
  EXPECT_NE(AppControllerTestAccess::recordingInputsToken(c), nullptr);
}

// Phase 1 logs in by e-mail and leaves the session file; phase 2 starts with
// it; phase 3 starts with a session sealed under another key.
TEST(ControllerStart, TheStoredSessionIsResumedOrItsFailureShownAndStartUpGoesOn) {
  using tamsel::test::cloudPhase;
  // Phase 0 only starts the three phases through runCloudPhases, with these two environment
  // settings, and returns.
  if (cloudPhase() == 0)
    return tamsel::test::runCloudPhases(3, {},
                                        {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE=ON"),
                                         QStringLiteral("KAUDIO_USE_PORTAUDIO=OFF")});
  // Phase 3 gets a session key, given as hex, before anything starts the cloud client. The file
  // from phase 1 then cannot be opened.
  if (cloudPhase() == 3)
    qputenv("TAMSEL_TQ_SESSION_KEY", QByteArray(32, '\x5a').toHex());
  tamsel::test::ensureApplication();
  auto *controller = new RecordingController;
  setAppControlBase(controller);

  if (cloudPhase() == 1) {
    cloud().initializeTq();
    ASSERT_NO_FATAL_FAILURE(tamsel::test::registerCloudAccount(email, password));
    // An earlier address is stored first, so the check below can see it replaced.
    store().setValue(settingsKey::email, QStringLiteral("earlier@example.org"));
    cloud().standardUserLogin(QString::fromLatin1(email), QString::fromLatin1(password));
    // The session's address replaces the one remembered.
    EXPECT_EQ(store().value(settingsKey::email).toString(), QString::fromLatin1(email));
    // Passing false keeps the session file for phase 2 to resume, as the next line checks.
    cloud().terminate(false);
    ASSERT_TRUE(cloud().sessionFileExists());
    releaseAppControlBase();
    return;
  }

  // Phases 2 and 3 both run the same start-up. Only the outcome differs.
  QSignalSpy region(&SessionInfo(), &SessionInfoBase::regionSettingChanged);
  controller->initialise();
  if (cloudPhase() == 2) {
    EXPECT_EQ(controller->log.count(QStringLiteral("showResumeSessionError")), 0);
    EXPECT_TRUE(cloud().isLoggedIn());
    // The session started the recording-endpoint library: the registration holds.
    EXPECT_NE(registrationHandle(*controller), nullptr);
    EXPECT_EQ(store().value(settingsKey::email).toString(), QString::fromLatin1(email));
  } else {
    // A session that cannot be opened is reported as GeneralError, and the client stays
    // unregistered.
    EXPECT_EQ(controller->log.firstArguments(QStringLiteral("showResumeSessionError")),
              QVariantList{int(TamselZazadivResult::GeneralError)});
    EXPECT_FALSE(cloud().isRegistered());
    // The registration is still attempted, so a token exists, but it holds no handle.
    EXPECT_NE(AppControllerTestAccess::recordingInputsToken(*controller), nullptr);
    EXPECT_EQ(registrationHandle(*controller), nullptr);
  }
  // One region signal in both phases shows that start-up continued past the session step.
  EXPECT_EQ(region.count(), 1) << "start-up went on";
  // Deleting the controller ends the session and the cloud client.
  releaseAppControlBase();
  EXPECT_FALSE(cloud().isRegistered());
}

TEST_F(ControllerTest, TheDesktopStartsItsCloudWorkOnlyOnceAsked) {
  // A real engine, as the desktop application uses. Creating the controller alone does no cloud
  // work.
  engine = std::make_unique<QQmlApplicationEngine>();
  engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  createAppController(engine.get());
  ASSERT_TRUE(hasAppControlBase());
  AppControllerBase *desktop = AppControlBase();
  // Before initialiseAppController there is no registration. That work waits until it is asked
  // for.
  EXPECT_EQ(AppControllerTestAccess::recordingInputsToken(*desktop), nullptr);
  initialiseAppController();
  EXPECT_NE(AppControllerTestAccess::recordingInputsToken(*desktop), nullptr);
  EXPECT_EQ(desktop->appIdentifier(), QStringLiteral("KestroDesktop"));
  EXPECT_EQ(desktop->appDisplayName(), QStringLiteral("Kestro Desktop"));
  EXPECT_TRUE(desktop->translationFileBaseName().startsWith(QStringLiteral("kestrodesktop_")));
  // Shutdown deletes the controller, which the last check confirms.
  shutdownApplication();
  EXPECT_FALSE(hasAppControlBase());
}
