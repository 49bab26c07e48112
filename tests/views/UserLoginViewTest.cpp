// The login page and its controller: the login outcomes, log-out from
// elsewhere, engine errors, the form, and a real login against the test cloud.
#include "CloudAccounts.h"
#include "LogCapture.h"
#include "LogEventRecorder.h"
#include "TestCloud.h"
#include "ViewPageFixture.h"

#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "views/UserLoginDesktop.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/Device.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace page_views;

// Reaches the login outcomes as the login job delivers them.
class LoginView : public UserLoginDesktop {
public:
  using UserLoginDesktop::loginCompleted;
  using UserLoginDesktop::loginFailed;
  using UserLoginDesktop::loginRetrying;
};

// Each test has the login page loaded and its controller in place before it starts; startSpinners
// sets both spinners so a test can then use spinning to see that an outcome turned them off.
class UserLoginViewTest : public ViewPageTest<LoginView> {
protected:
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadPage());
  }
  bool spinning() const {
    return page->property("showLogInSpinner").toBool() ||
           page->property("showProceedSpinner").toBool();
  }
  void startSpinners() {
    page->setProperty("showLogInSpinner", true);
    page->setProperty("showProceedSpinner", true);
  }
};

// The controller finds these properties and signals on the page by name at run time;
// missingPageNames returns the ones it cannot find, so a renamed QML member fails here.
TEST_F(UserLoginViewTest, ThePageHasWhatTheControllerReachesByName) {
  EXPECT_EQ(view->pageId(), QStringLiteral("UserLogin"));
  EXPECT_EQ(view->version(), 0);
  const std::vector<PageName> names = {
      {PageName::Kind::Property, QStringLiteral("email")},
      {PageName::Kind::Property, QStringLiteral("showLogInSpinner")},
      {PageName::Kind::Property, QStringLiteral("showProceedSpinner")},
      {PageName::Kind::Signal, QStringLiteral("logIn(QString,QString)")},
      {PageName::Kind::Signal, QStringLiteral("proceed()")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(page->property("title").toString(), QStringLiteral("Authentication"));
}

// Worked cases: an anonymous completion shows Proceed_anon and opens SelectDevice; a login shows
// Login and does the same; with forceLogout set, the completion shows Logged_out and opens no
// page.
TEST_F(UserLoginViewTest, CompletionMovesOnToDeviceSelectionUnlessItEndedALogOut) {
  struct Case {
    bool anonymous;
    bool loggingOut;
    MessageId::Id shown;
    bool movesOn;
  };
  for (const Case &c : {Case{true, false, MessageId::Proceed_anon, true},
                        Case{false, false, MessageId::Login, true},
                        Case{true, true, MessageId::Logged_out, false}}) {
    SCOPED_TRACE(int(c.shown));
    controller->log.clear();
    startSpinners();
    // forceLogout is set before the call, and every case expects it to be cleared afterwards.
    view->forceLogout = c.loggingOut;
    view->loginCompleted(c.anonymous);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(lastOverlay(), int(OverlayType::None));
    EXPECT_FALSE(view->forceLogout);
    // Each case shows exactly one notification, carrying error code 0 and the update-else-add
    // policy.
    ASSERT_EQ(controller->log.count(QStringLiteral("showNotification")), 1);
    const auto shown = message("showNotification", c.shown);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->arguments.value(1).toMap(), errorCodeParameters(0));
    EXPECT_EQ(shown->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
    EXPECT_EQ(activatedPages(),
              c.movesOn ? QStringList{QStringLiteral("SelectDevice")} : QStringList());
  }
}

// In every case a failure changes no page and stops both spinners; where it is shown depends on
// whether the session was anonymous and on the code.
TEST_F(UserLoginViewTest, FailuresAreReportedByKindOfSessionAndCode) {
  enum class Shown { Notification, Dialogue, GenericError };
  struct Case {
    bool anonymous;
    int code;
    Shown shown;
    MessageId::Id id;      // notification or dialogue
    const char *operation; // generic error
  };
  // For an anonymous session, codes 4 and 100004 give a Proceed_anon notification, while 100009
  // and 1001 give a generic error for "proceed anonymously"; for a login, 4 and 100004 notify,
  // 100009 opens Login_dialogue and 101001 gives a generic error for "login".
  const Case cases[] = {
      {true, 4, Shown::Notification, MessageId::Proceed_anon, ""},
      {true, 100004, Shown::Notification, MessageId::Proceed_anon, ""},
      {true, 100009, Shown::GenericError, MessageId::Proceed_anon, "proceed anonymously"},
      {true, 1001, Shown::GenericError, MessageId::Proceed_anon, "proceed anonymously"},
      {false, 4, Shown::Notification, MessageId::Login, ""},
      {false, 100004, Shown::Notification, MessageId::Login, ""},
      {false, 100009, Shown::Dialogue, MessageId::Login_dialogue, ""},
      {false, 101001, Shown::GenericError, MessageId::Login, "login"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "anonymous " << c.anonymous << " code " << c.code);
    controller->log.clear();
    startSpinners();
    view->loginFailed(c.anonymous, c.code);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(lastOverlay(), int(OverlayType::None));
    EXPECT_TRUE(activatedPages().isEmpty());
    // These are counted before the switch so each branch can check that the other ways of showing
    // a failure stayed unused.
    const int notifications = controller->log.count(QStringLiteral("showNotification"));
    const int dialogues = controller->log.count(QStringLiteral("showDialogue"));
    const auto error = controller->log.last(QStringLiteral("reportGenericError"));
    switch (c.shown) {
    case Shown::Notification: {
      ASSERT_EQ(notifications, 1);
      const auto shown = message("showNotification", c.id);
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->arguments.value(1).toMap(), errorCodeParameters(c.code));
      EXPECT_EQ(shown->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
      EXPECT_FALSE(error);
      break;
    }
    case Shown::Dialogue: {
      ASSERT_EQ(dialogues, 1);
      const auto shown = message("showDialogue", c.id);
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->arguments.value(1).toMap(), errorCodeParameters(c.code));
      // The dialogue's third argument is expected to equal 100009, this case's code, and the
      // dialogue is expected to offer no buttons.
      EXPECT_EQ(shown->arguments.value(2).toInt(), 100009);
      EXPECT_TRUE(shown->buttons.empty());
      EXPECT_EQ(notifications, 0);
      break;
    }
    case Shown::GenericError:
      ASSERT_TRUE(error);
      EXPECT_EQ(error->arguments.value(0).toInt(), c.code);
      EXPECT_EQ(error->arguments.value(1).toString(), QString::fromLatin1(c.operation));
      // A generic error carries the code and the operation's name, with no notification or
      // dialogue beside it.
      EXPECT_EQ(notifications + dialogues, 0);
      break;
    }
  }
}

TEST_F(UserLoginViewTest, OnlyALoginReportsItsRetries) {
  // An anonymous retry shows nothing; a login retry shows Retrying_login with its count, here 2.
  view->loginRetrying(true, 1);
  EXPECT_EQ(controller->log.count(QStringLiteral("showNotification")), 0);
  view->loginRetrying(false, 2);
  const auto shown = message("showNotification", MessageId::Retrying_login);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->arguments.value(1).toMap(), (QVariantMap{{QStringLiteral("count"), 2}}));
  EXPECT_EQ(shown->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
}

TEST_F(UserLoginViewTest, EngineConnectionErrorsReachThePageOnlyWhileItIsCurrent) {
  auto *device = brel::Device::instance();
  startSpinners();
  // While the page is not current, these connection errors leave the spinners running and show no
  // notification.
  emit device->deviceZazadivionBrelError(QStringLiteral("connect"), BrelResult::Timeout);
  emit device->deviceZazadivionTqError(TamselZazadivResult::NetworkError, QStringLiteral("uuid"),
                                       {}, {}, {});
  EXPECT_TRUE(spinning());
  EXPECT_EQ(controller->log.count(QStringLiteral("showNotification")), 0);

  // Shown with the e-mail address remembered from the last login.
  SessionInfo().setSetting(settingsKey::email, QStringLiteral("kept@example.org"));
  // Becoming current fills the email field from the remembered setting.
  view->setCurrentPage(true);
  EXPECT_EQ(page->property("email").toString(), QStringLiteral("kept@example.org"));
  // Codes from the two error enums are compared as ints; the if picks which signal carries each
  // one.
  for (int code : {int(BrelResult::Timeout), int(TamselZazadivResult::NetworkError)}) {
    SCOPED_TRACE(code);
    controller->log.clear();
    startSpinners();
    if (code == int(BrelResult::Timeout))
      emit device->deviceZazadivionBrelError(QStringLiteral("connect"), BrelResult::Timeout);
    else
      emit device->deviceZazadivionTqError(TamselZazadivResult::NetworkError,
                                           QStringLiteral("uuid"), {}, {}, {});
    // While the page is current, either error stops both spinners, clears the overlay and shows
    // the probably-obsolete-login notification with that code.
    EXPECT_FALSE(spinning());
    EXPECT_EQ(lastOverlay(), int(OverlayType::None));
    const auto shown =
        message("showNotification", MessageId::Zazadivion_error_login_probably_obsolete);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->arguments.value(1).toMap(), errorCodeParameters(code));
  }
  // A typed address is kept when the page is shown again.
  page->setProperty("email", QStringLiteral("typed@example.org"));
  view->setCurrentPage(false);
  view->setCurrentPage(true);
  EXPECT_EQ(page->property("email").toString(), QStringLiteral("typed@example.org"));
  view->setCurrentPage(false);
}

// The form without a controller: what enables the button, and what it sends.
TEST(UserLoginForm, TheButtonWaitsForAPlausibleAddressAndAPassword) {
  // Without a fixture, the test makes sure the application exists and loads the page in a harness
  // of its own, so no controller answers the page's signals.
  tamsel::test::ensureApplication();
  PageHarness harness;
  QQuickItem *page = harness.load(programPage(QStringLiteral("UserLogin")));
  ASSERT_NE(page, nullptr) << qPrintable(harness.errors());
  auto *email = page->findChild<QObject *>(QStringLiteral("emailField"));
  auto *password = page->findChild<QObject *>(QStringLiteral("passwordField"));
  auto *button = page->findChild<QQuickItem *>(QStringLiteral("logInButton"));
  ASSERT_TRUE(email && password && button);
  EXPECT_EQ(password->property("echoMode").toInt(), 2) << "typed passwords are not shown";

  struct Case {
    const char *email;
    const char *password;
    bool enabled;
  };
  // The table expects "@a.b" and "a@" to keep the button disabled while "a@b" and even "a@@b"
  // enable it; the empty address and the empty password in these cases disable it.
  for (const Case &c :
       {Case{"@a.b", "secret", false}, Case{"a@", "secret", false}, Case{"a@b", "", false},
        Case{"a@b", "secret", true}, Case{"", "secret", false}, Case{"a@@b", "secret", true}}) {
    SCOPED_TRACE(testing::Message() << c.email << " / " << c.password);
    email->setProperty("text", QString::fromLatin1(c.email));
    password->setProperty("text", QString::fromLatin1(c.password));
    EXPECT_EQ(button->isEnabled(), c.enabled);
  }
  // A spinner running keeps it disabled.
  page->setProperty("showProceedSpinner", true);
  EXPECT_FALSE(button->isEnabled());
  page->setProperty("showProceedSpinner", false);

  // Return sends what was typed; a bad address leaves an error line.
  QSignalSpy sent(page, SIGNAL(logIn(QString, QString)));
  email->setProperty("text", QStringLiteral("user@example.org"));
  password->setProperty("text", QStringLiteral("pass word"));
  // submit sends the fields exactly as typed, including the space inside the password.
  QMetaObject::invokeMethod(page, "submit");
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(sent[0],
            (QVariantList{QStringLiteral("user@example.org"), QStringLiteral("pass word")}));
  auto *error = page->findChild<QObject *>(QStringLiteral("emailError"));
  ASSERT_NE(error, nullptr);
  email->setProperty("text", QStringLiteral("user@"));
  // editingFinished is invoked directly to run the field's validation; "user@" sets the error
  // line, and "user@host", which has no dot, clears it.
  QMetaObject::invokeMethod(email, "editingFinished");
  EXPECT_EQ(error->property("text").toString(), QStringLiteral("Please enter a valid email"));
  email->setProperty("text", QStringLiteral("user@host"));
  QMetaObject::invokeMethod(email, "editingFinished");
  EXPECT_EQ(error->property("text").toString(), QString());
}

// This is the account the test cloud registers; the password is searched for in every log at the
// end, so it must appear in no output.
constexpr const char *accountEmail = "listener@example.org";
constexpr const char *accountPassword = "only-typed-here 7";

// Against the local test cloud: going on anonymously, logging in, a refused
// login and a log-out from elsewhere; pictures under a classic and a
// home-view theme. The typed password reaches no log.
TEST_F(UserLoginViewTest, LogsInAndOutAgainstTheTestCloud) {
  // In phase 0 the test hands over to runCloudPhases(1) and returns; the body below runs only once
  // a cloud phase is set.
  if (tamsel::test::cloudPhase() == 0)
    return tamsel::test::runCloudPhases(1);
  LogCapture capture;
  tamsel::test::LogEventRecorder remoteEvents;
  // Logging is set to TRACE with the capture and recorder already in place, so the checks at the
  // end see what this login writes.
  tamsel::log::setLevel(tamsel::log::TRACE);
  tq::System::instance()->initializeTq();
  ASSERT_NO_FATAL_FAILURE(tamsel::test::registerCloudAccount(accountEmail, accountPassword));
  // Polls for up to 60 s until the controller has logged a message with that operation and id.
  const auto awaitMessage = [&](const char *operation, MessageId::Id id) {
    return QTest::qWaitFor([&] { return message(operation, id).has_value(); }, 60000);
  };
  view->setCurrentPage(true);

  // Going on anonymously turns the proceed spinner on at once and ends on SelectDevice with code
  // 0.
  QMetaObject::invokeMethod(page, "proceed");
  EXPECT_TRUE(page->property("showProceedSpinner").toBool());
  ASSERT_TRUE(awaitMessage("showNotification", MessageId::Proceed_anon));
  EXPECT_EQ(message("showNotification", MessageId::Proceed_anon)->arguments.value(1).toMap(),
            errorCodeParameters(0));
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("SelectDevice")});
  EXPECT_FALSE(spinning());

  applyTheme(*harness, QStringLiteral("BrightTheme"));
  page->setProperty("email", QString::fromLatin1(accountEmail));
  // A wrong password for the registered account ends in the Login dialogue rather than a
  // notification, with the spinners stopped.
  page->findChild<QObject *>(QStringLiteral("passwordField"))
      ->setProperty("text", QStringLiteral("wrong password"));
  EXPECT_FALSE(harness->grab(QStringLiteral("login")).isEmpty());
  QMetaObject::invokeMethod(page, "submit");
  ASSERT_TRUE(awaitMessage("showDialogue", MessageId::Login_dialogue));
  EXPECT_FALSE(spinning());

  // The log is cleared so the lookups below find only this login's messages.
  controller->log.clear();
  page->findChild<QObject *>(QStringLiteral("passwordField"))
      ->setProperty("text", QString::fromLatin1(accountPassword));
  QMetaObject::invokeMethod(page, "submit");
  EXPECT_TRUE(page->property("showLogInSpinner").toBool());
  ASSERT_TRUE(awaitMessage("showNotification", MessageId::Login));
  EXPECT_EQ(message("showNotification", MessageId::Login)->arguments.value(1).toMap(),
            errorCodeParameters(0));
  EXPECT_EQ(activatedPages(), QStringList{QStringLiteral("SelectDevice")});
  EXPECT_TRUE(tq::System::instance()->isLoggedIn());
  applyTheme(*harness, QStringLiteral("HomeviewDarkTheme"));
  EXPECT_FALSE(harness->grab(QStringLiteral("login-homeview-dark")).isEmpty());

  // Log-out from elsewhere: the page, once current again, opens an anonymous session.
  controller->log.clear();
  view->setCurrentPage(false);
  // The log-out is requested while the page is not current; the busy overlay is seen right after
  // the page becomes current, before Logged_out arrives.
  view->requestLogout();
  view->setCurrentPage(true);
  EXPECT_EQ(lastOverlay(), int(OverlayType::GenericBusy));
  ASSERT_TRUE(awaitMessage("showNotification", MessageId::Logged_out));
  EXPECT_TRUE(activatedPages().isEmpty());
  EXPECT_FALSE(view->forceLogout);
  EXPECT_FALSE(tq::System::instance()->isLoggedIn());
  applyTheme(*harness, QStringLiteral("BrightTheme"));

  // The password is looked for in the captured log, in each value of each recorded remote event,
  // in today's log file and in the file the test cloud records to, named by
  // TAMSEL_TESTCLOUD_RECORD.
  EXPECT_FALSE(capture.contains(accountPassword));
  for (const auto &event : tamsel::test::LogEventRecorder::events())
    for (const QVariant &value : event.values)
      EXPECT_FALSE(value.toString().contains(QString::fromLatin1(accountPassword)));
  EXPECT_FALSE(tamsel::test::fileBytes(todaysLog(QString())).contains(accountPassword));
  EXPECT_FALSE(tamsel::test::fileBytes(qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD"))
                   .contains(accountPassword));
  // The session is ended before Tq itself is terminated, the reverse of initializeTq followed by
  // the login.
  tq::System::instance()->terminate(false);
  tq::System::instance()->terminateTq();
}

} // namespace
