// Dialogues, notifications and generic errors shown from native code in the
// real main window, with the cloud log of the real cloud wrapper.
#include "AppTestSupport.h"
#include "Artefacts.h"
#include "CloudAccounts.h"
#include "DesktopControllerAccess.h"
#include "TestCloud.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "wrappers/cloud/TqSystem.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

using Access = AppControllerDesktopTestAccess;

// The desktop controller with the connectivity answer and the page changes
// under the test's control.
class MessageController : public AppControllerDesktop {
public:
  using AppControllerDesktop::AppControllerDesktop;

  // Returns an already-fulfilled future holding networkStatus. The thread check and the counter
  // are atomics because the controller calls this off the GUI thread, as the network-error test
  // asserts.
  std::future<NetworkZazadivionResult::Code> getNetworkZazadivionStatus() override {
    checkedOffGuiThread = QThread::currentThread() != qApp->thread();
    ++statusChecks;
    std::promise<NetworkZazadivionResult::Code> answer;
    answer.set_value(networkStatus);
    return answer.get_future();
  }
  void activatePage(const QString &pageId, bool force) override {
    activatedPages.push_back(pageId);
    Q_UNUSED(force);
  }

  NetworkZazadivionResult::Code networkStatus = NetworkZazadivionResult::Zazadived;
  std::atomic<int> statusChecks{0};
  std::atomic<bool> checkedOffGuiThread{false};
  std::vector<QString> activatedPages;
};

class Messages : public ::testing::Test {
protected:
  // The test waits until the window is exposed before any message is shown in it.
  void SetUp() override {
    tamsel::test::ensureApplication();
    apptest::registerQml();
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    controller = new MessageController(engine.get());
    setAppControlBase(controller);
    ASSERT_NE(controller->window(), nullptr);
    controller->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
  }
  void TearDown() override {
    releaseAppControlBase();
    engine.reset();
  }

  QQuickItem *container(const char *name) const {
    return controller->window()->findChild<QQuickItem *>(QString::fromLatin1(name));
  }
  // The items shown in a column, oldest first; those on their way out left out.
  // The columns come with the first message: none before.
  std::vector<QQuickItem *> shown(const char *name) const {
    std::vector<QQuickItem *> items;
    QQuickItem *column = container(name);
    if (column == nullptr)
      return items;
    for (QQuickItem *item : column->childItems())
      if (!item->property("removing").toBool())
        items.push_back(item);
    return items;
  }
  QQuickItem *topDialogue() const {
    const auto dialogues = shown("dialogueContainer");
    return dialogues.empty() ? nullptr : dialogues.back();
  }
  // Presses a dialogue's button once its first half second is over.
  static void press(QQuickItem *dialogue, const QString &key) {
    // The wait lets the half second pass in which, per the comment above, the dialogue's buttons
    // are not yet pressed. The button is found by the object name "button_" plus the key, for
    // example "button_cancel".
    QTest::qWait(600);
    QObject *button = dialogue->findChild<QObject *>(QStringLiteral("button_") + key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    QMetaObject::invokeMethod(button, "press");
  }
  // Lets deferred deletions happen.
  static void settle() {
    // processEvents alone does not delete objects scheduled with deleteLater. Sending the
    // DeferredDelete events explicitly is what lets the QPointer checks below see the dialogue
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  static bool waitFor(const std::function<bool()> &condition) {
    // Polls up to 200 times at 25 ms, about 5 s, processing events as it waits. The final check
    // gives the answer even when the loop ran out.
    for (int i = 0; i < 200 && !condition(); ++i)
      QTest::qWait(25);
    return condition();
  }

  std::unique_ptr<QQmlApplicationEngine> engine;
  MessageController *controller = nullptr;
};

TEST_F(Messages, APressRunsExactlyItsFunctionOnceAndTheEntryGoesWithTheDialogue) {
  int proceed = 0;
  int dismissed = 0;
  controller->showDialogue(MessageId::Confirm_high_gain, {},
                           {{QStringLiteral("confirmHighGain"), [&] { ++proceed; }},
                            {QStringLiteral("dismiss"), [&] { ++dismissed; }}},
                           -1);
  QPointer<QQuickItem> dialogue = topDialogue();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->property("header").toString(), QStringLiteral("Master gain is high"));
  // One entry is held per shown dialogue, and it must go once the dialogue does.
  EXPECT_EQ(Access::dialogueEntries(*controller), 1u);

  press(dialogue, QStringLiteral("confirmHighGain"));
  EXPECT_EQ(proceed, 1);
  EXPECT_EQ(dismissed, 0);
  settle();
  // The QPointer becomes null only once the dialogue item has actually been deleted.
  EXPECT_TRUE(dialogue.isNull());
  EXPECT_EQ(Access::dialogueEntries(*controller), 0u);
}

TEST_F(Messages, ADialogueWithoutButtonsIsDismissedAndRunsNothing) {
  controller->showDialogue(MessageId::Measurement_error_dialogue, {}, {}, -1);
  QPointer<QQuickItem> dialogue = topDialogue();
  ASSERT_NE(dialogue, nullptr);
  // With no buttons given, the controller keeps a single "default" key and marks the dialogue as
  // having no added action. Pressing its cancel button then runs nothing.
  EXPECT_EQ(Access::keysOf(*controller, dialogue), std::vector<QString>{QStringLiteral("default")});
  EXPECT_TRUE(dialogue->property("noActionAdded").toBool());
  press(dialogue, QStringLiteral("cancel"));
  settle();
  EXPECT_TRUE(dialogue.isNull());
  EXPECT_EQ(Access::dialogueEntries(*controller), 0u);

  // A call that comes from no shown dialogue does nothing.
  QMetaObject::invokeMethod(controller, "dialogueButton",
                            Q_ARG(QString, QStringLiteral("default")));
  QMetaObject::invokeMethod(controller, "notificationLink");
}

TEST_F(Messages, DispatchedMessagesArriveOnTheGuiThreadFromAnyThread) {
  std::thread worker([this] {
    controller->dispatchNotification(MessageId::Upnp_error, {}, AppControllerBase::Notification, -1,
                                     {});
    controller->dispatchNotification(MessageId::Upnp_error, {}, AppControllerBase::Notification, -1,
                                     {});
    controller->dispatchNotification(MessageId::Reset_gain_error, errorCodeParameters(4),
                                     AppControllerBase::Dialogue, 4, {});
  });
  worker.join();
  // The worker's calls return before anything is shown: the messages reach the window only once
  // the GUI thread processes events, which waitFor does.
  EXPECT_TRUE(shown("toastColumn").empty()) << "posted, not shown inside the call";
  ASSERT_TRUE(waitFor([this] { return topDialogue() != nullptr; }));
  // The second notification of the same id updates the first.
  ASSERT_EQ(shown("toastColumn").size(), 1u);
  EXPECT_EQ(shown("toastColumn")[0]->property("text").toString(),
            QStringLiteral("Failure searching for devices"));
  EXPECT_EQ(topDialogue()->property("errorCode").toInt(), 4);
  EXPECT_EQ(topDialogue()->thread(), qApp->thread());
  tamsel::test::grabToArtefact(controller->window(), QStringLiteral("Messages-dispatched"));
}

TEST_F(Messages, ANotificationLinkIsKeptOnlyForAShownItem) {
  int followed = 0;
  controller->showNotification(
      MessageId::Room_connection_failed,
      singleParameter(QStringLiteral("name"), QStringLiteral("Den")), [&] { ++followed; },
      NotificationPolicy::UpdateElseAdd);
  ASSERT_EQ(shown("toastColumn").size(), 1u);
  QPointer<QQuickItem> toast = shown("toastColumn")[0];
  EXPECT_EQ(Access::linkEntries(*controller), 1u);
  // The toast's link runs the stored function while its entry is still held. Removing the toast
  // and deleting it drops the entry.
  QMetaObject::invokeMethod(toast, "followLink", Q_ARG(QVariant, QStringLiteral("zazadiv")));
  EXPECT_EQ(followed, 1);
  QMetaObject::invokeMethod(toast, "remove");
  settle();
  EXPECT_EQ(Access::linkEntries(*controller), 0u);

  // The hide setting for this message id stays stored after the test; the home-view test sets it
  // back to false before using the same id.
  SessionInfoDesktop::instance()->setSetting(
      settingsKey::hideMessagePrefix + QString::number(MessageId::Room_connection_failed), true);
  controller->showNotification(
      MessageId::Room_connection_failed, {}, [&] { ++followed; }, NotificationPolicy::Add);
  // A hidden message shows nothing and keeps no link entry, so no function is held for an item
  // that does not exist.
  EXPECT_TRUE(shown("toastColumn").empty());
  EXPECT_EQ(Access::linkEntries(*controller), 0u);
}

// In the home view the same calls reach the home view's dialogue and
// snackbar, and their keys and links run the stored functions.
TEST_F(Messages, HomeViewDialoguesAndSnackbarsRunTheStoredFunctions) {
  SessionInfo().setHomeviewModeActive(true);
  const auto leave = qScopeGuard([] { SessionInfo().setHomeviewModeActive(false); });
  int saved = 0;
  int discarded = 0;
  controller->showDialogue(MessageId::Unsaved_work_warning, {},
                           {{QStringLiteral("save"), [&] { ++saved; }},
                            {QStringLiteral("discardAndProceed"), [&] { ++discarded; }}},
                           -1);
  QPointer<QQuickItem> dialogue = topDialogue();
  ASSERT_NE(dialogue, nullptr);
  // Only the home view's dialogue has "orderedButtons", which tells it apart from the ordinary
  // one.
  EXPECT_TRUE(dialogue->property("orderedButtons").isValid()) << "the home view's dialogue";
  press(dialogue, QStringLiteral("discardAndProceed"));
  EXPECT_EQ(discarded, 1);
  EXPECT_EQ(saved, 0);
  settle();
  EXPECT_TRUE(dialogue.isNull());
  EXPECT_EQ(Access::dialogueEntries(*controller), 0u);

  SessionInfoDesktop::instance()->setSetting(
      settingsKey::hideMessagePrefix + QString::number(MessageId::Room_connection_failed), false);
  int followed = 0;
  controller->showNotification(
      MessageId::Room_connection_failed,
      singleParameter(QStringLiteral("name"), QStringLiteral("Den")), [&] { ++followed; },
      NotificationPolicy::UpdateElseAdd);
  // In the home view the notification goes to the snackbar column, and the toast column stays
  // empty.
  ASSERT_TRUE(shown("toastColumn").empty());
  ASSERT_EQ(shown("snackbarColumn").size(), 1u);
  QQuickItem *snackbar = shown("snackbarColumn")[0];
  QMetaObject::invokeMethod(snackbar, "followLink", Q_ARG(QVariant, QStringLiteral("zazadiv")));
  EXPECT_EQ(followed, 1);
  // An error stays until dismissed.
  EXPECT_EQ(snackbar->property("effectiveDuration").toInt(), 0);
  tamsel::test::grabToArtefact(controller->window(), QStringLiteral("Messages-home-view"));
}

TEST_F(Messages, OverlayTypesReachTheWindow) {
  controller->setOverlayType(OverlayType::Loading);
  EXPECT_EQ(controller->window()->property("overlayType").toInt(), int(OverlayType::Loading));
  // The busy overlay is assumed to exist once an overlay type is set; container() is used without
  // a null check here.
  EXPECT_TRUE(container("busyOverlay")->isVisible());
  controller->showCheckingZazadivionOverlay();
  EXPECT_EQ(controller->window()->property("overlayType").toInt(),
            int(OverlayType::CheckingZazadivion));
  controller->setOverlayType(OverlayType::None);
  EXPECT_FALSE(container("busyOverlay")->isVisible());
}

TEST_F(Messages, ATimeOutIsAWarningAndNotLogged) {
  LogCapture log;
  controller->genericErrorMessage(BrelResult::TimeOut, QStringLiteral("get gain"),
                                  QStringLiteral("get gain"), {}, {});
  ASSERT_TRUE(waitFor([this] { return !shown("toastColumn").empty(); }));
  EXPECT_EQ(
      shown("toastColumn")[0]->property("text").toString(),
      QStringLiteral("get gain request timed out. Check your device and network and try again."));
  EXPECT_EQ(shown("toastColumn")[0]->property("style").toInt(), int(NotificationStyle::Warning));
  // A timeout is shown as a warning toast whose text starts with the action's name, and no
  // "tq_log_text" line reaches the log.
  EXPECT_TRUE(log.containing("tq_log_text").empty());
}

TEST_F(Messages, AFailedCloudLogIsNamedInTheDialogue) {
  // No cloud session is open: sending the log entry fails.
  controller->genericErrorMessage(BrelResult::GeneralError,
                                  QStringLiteral("fetch filter slot data"),
                                  QStringLiteral("fetch filter slot data"), {}, {});
  ASSERT_TRUE(waitFor([this] { return topDialogue() != nullptr; }));
  const QString text = topDialogue()->property("text").toString();
  EXPECT_EQ(topDialogue()->property("header").toString(), QStringLiteral("System error"));
  // Without a session, the failure of the cloud log is appended to the dialogue's text with its
  // code.
  EXPECT_TRUE(text.contains(QStringLiteral("\n\nLogging the error failed with code ")))
      << text.toStdString();
  EXPECT_EQ(topDialogue()->property("identifier").toInt(), int(MessageId::Generic_error));
}

TEST_F(Messages, ACloudNetworkErrorIsCheckedAgainOffTheGuiThread) {
  // With the Internet reported unavailable, the network error is replaced by the connectivity
  // message. The single check must have run off the GUI thread.
  controller->networkStatus = NetworkZazadivionResult::InternetUnavailable;
  controller->genericErrorMessage(TamselZazadivResult::NetworkError, QStringLiteral("login"),
                                  QStringLiteral("login"), {}, {});
  ASSERT_TRUE(waitFor([this] { return !shown("toastColumn").empty(); }));
  EXPECT_TRUE(shown("toastColumn")[0]->property("text").toString().startsWith(
      QStringLiteral("Could not access the Internet.")));
  EXPECT_EQ(controller->statusChecks.load(), 1);
  EXPECT_TRUE(controller->checkedOffGuiThread.load());

  // Reachable after all: the network error is shown as it is.
  controller->networkStatus = NetworkZazadivionResult::Zazadived;
  // Made from another thread this time, the second error is still shown as a second toast. With
  // the network reachable, it keeps the original network-failure text.
  std::thread([this] {
    controller->genericErrorMessage(TamselZazadivResult::NetworkError, QStringLiteral("login"),
                                    QStringLiteral("login"), {}, {});
  }).join();
  ASSERT_TRUE(waitFor([this] { return shown("toastColumn").size() == 2; }));
  EXPECT_TRUE(shown("toastColumn")[1]->property("text").toString().startsWith(
      QStringLiteral("Network failure during login.")));
}

TEST_F(Messages, FilterSlotFailures) {
  // This error's dialogue is asserted straight away, without waiting. It is removed and deleted so
  // topDialogue can find the next one.
  controller->showFilterSlotDataError(BrelResult::EndpointBadState);
  ASSERT_NE(topDialogue(), nullptr);
  EXPECT_EQ(topDialogue()->property("identifier").toInt(), int(MessageId::Filter_data));
  EXPECT_EQ(topDialogue()->property("errorCode").toInt(), int(BrelResult::EndpointBadState));
  QMetaObject::invokeMethod(topDialogue(), "remove");
  settle();

  controller->showFilterSlotDataError(BrelResult::SoundcardError);
  // The soundcard message arrives later, so the test waits for it before reading its text.
  ASSERT_TRUE(waitFor([this] { return topDialogue() != nullptr; }));
  EXPECT_EQ(topDialogue()->property("text").toString(),
            QStringLiteral("The soundcard resulted in an error during fetch filter slot data.\n"
                           "You can try selecting another soundcard in the operating system "
                           "settings. You may also need to restart the computer to reset the "
                           "soundcard."));
}

// In a child process against the local cloud: the log entry arrives, and the
// authorisation dialogue's "Reset current session" logs out.
TEST(MessagesWithCloud, TheCloudLogAndTheSessionReset) {
  using namespace tamsel::test;
  // Phase 0 only starts the child process, with the listed environment, and returns. The rest runs
  // in the child, against the local cloud.
  if (cloudPhase() == 0)
    return runCloudPhases(1, {},
                          {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE=ON"),
                           QStringLiteral("KAUDIO_USE_PORTAUDIO=OFF")});
  ensureApplication();
  apptest::registerQml();
  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  auto *controller = new MessageController(&engine);
  setAppControlBase(controller);
  tq::System *cloud = tq::System::instance();
  cloud->initializeTq();
  cloud->proceedAnonymously();
  ASSERT_TRUE(cloud->sessionFileExists());

  // The container comes with the first message.
  const auto dialogues = [controller] {
    // All children are counted here, including those being removed.
    auto *container =
        controller->window()->findChild<QQuickItem *>(QStringLiteral("dialogueContainer"));
    return container != nullptr ? container->childItems() : QList<QQuickItem *>();
  };
  const auto waitForDialogues = [&](qsizetype count) {
    for (int i = 0; i < 200 && dialogues().size() < count; ++i)
      QTest::qWait(25);
    return dialogues().size() == count;
  };
  // The log entry's description is built from the first text, not from the second one passed after
  // it.
  controller->genericErrorMessage(BrelResult::GeneralError,
                                  QStringLiteral("fetch filter slot data"),
                                  QStringLiteral("Filterplatzdaten holen"), {}, {});
  ASSERT_TRUE(waitForDialogues(1));
  EXPECT_FALSE(
      dialogues()[0]->property("text").toString().contains(QStringLiteral("Logging the error")));
  EXPECT_FALSE(dialogues()[0]->property("copyableText").toString().isEmpty())
      << "the session uuid goes with it";
  const QString record = qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD");
  QStringList entry;
  // Reads the recorded call log up to 200 times, 50 ms apart. The last line starting with "Log"
  // followed by a tab is split on tabs into fields for the checks below.
  for (int i = 0; i < 200 && entry.isEmpty(); ++i) {
    for (const QString &line : readCallLog(record))
      if (line.startsWith(QStringLiteral("Log\t")))
        entry = line.split(QLatin1Char('\t'));
    QThread::msleep(50);
  }
  EXPECT_TRUE(entry.contains(QStringLiteral("description=fetch filter slot data failed.")))
      << entry.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("error_code=1")));

  int dismissed = 0;
  // The function passed last is the dismiss function. Pressing the login button must not run it.
  controller->genericErrorMessage(TamselZazadivResult::AuthError, QStringLiteral("refresh"),
                                  QStringLiteral("refresh"), {}, [&] { ++dismissed; });
  ASSERT_TRUE(waitForDialogues(2));
  QQuickItem *auth = dialogues().last();
  EXPECT_FALSE(auth->property("noActionAdded").toBool());
  QTest::qWait(600);
  // The login button is pressed after the button delay. It logs the session out: the registration
  // and the session file are gone, and the login page is activated.
  QMetaObject::invokeMethod(auth->findChild<QObject *>(QStringLiteral("button_login")), "press");
  EXPECT_EQ(dismissed, 0);
  EXPECT_FALSE(cloud->isRegistered());
  EXPECT_FALSE(cloud->sessionFileExists());
  EXPECT_EQ(controller->activatedPages, std::vector<QString>{QStringLiteral("UserLogin")});
  releaseAppControlBase();
}

} // namespace
