// The update check against a local HTTPS update service: what lands in the
// update folder, what the user is shown, the count of failed checks, and
// which installer is started.
#include "AppTestSupport.h"
#include "TestCa.h"
#include "TestHttpsServer.h"
#include "fakes/RecordingDesktopController.h"

#include "core/app/MessageId.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "util/FileUtils.h"

#include "process_test.h"

#include <QCryptographicHash>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace tamsel::test;

namespace {

const QByteArray latestVersionPath = "/public/ostrel/release/win64/latest_version";
const QByteArray installerPath = "/files/update.exe";
const QString notification = QStringLiteral("showNotification");

class UpdateTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureApplication();
    const TestCertificates certificates = makeTestCertificates();
    // The CA from the same certificate set the server starts with is handed to trustTestCa before
    // the server starts and before any check runs.
    trustTestCa(certificates.caCertificatePem);
    server = std::make_unique<TestHttpsServer>(certificates);
    ASSERT_TRUE(server->start());
    // Points update checks at the local server's authority; removing updateFail makes
    // failedChecks() start from zero in every test.
    settings().setValue(settingsKey::updateServer, server->authority());
    settings().remove(settingsKey::updateFail);
    updateDir().removeRecursively();
    controller = new RecordingDesktopController();
    setAppControlBase(controller);
    // Replaces process start with a recorder that keeps each path and reports success, so tests
    // compare `launched` instead of running an installer.
    platform::process::testing::setLauncher([this](const std::string &path) {
      launched.push_back(QString::fromStdString(path));
      return true;
    });
  }
  void TearDown() override {
    // The launcher, the unsaved-work flag and the update folder are all changed by single tests
    // and are shared with whatever test runs next, so each is reset here.
    platform::process::testing::setLauncher({});
    releaseAppControlBase();
    SessionInfo().setUnsavedWork(false);
    settings().remove(settingsKey::updateServer);
    updateDir().removeRecursively();
  }

  // The service's answer for a release; the hash is left out when empty.
  void publish(const QString &release, const QByteArray &sha256) {
    const QStringList numbers = release.split('.');
    QByteArray answer = "{\"version\": {\"major\": " + numbers[0].toUtf8() +
                        ", \"minor\": " + numbers[1].toUtf8() +
                        ", \"patch\": " + numbers[2].toUtf8() + "}, \"fileurl\": \"https://" +
                        server->authority().toUtf8() + installerPath + "\"";
    // A non-empty hash is added hex-encoded as "sha256"; the tests that pass an empty one check
    // that the installer is then not started.
    if (!sha256.isEmpty())
      answer += ", \"sha256\": \"" + sha256.toHex() + "\"";
    server->setResponse(latestVersionPath, answer + "}");
  }
  void publishInstaller(const QString &release, const QByteArray &bytes) {
    server->setResponse(installerPath, bytes, 200, "application/octet-stream");
    // Hashing the very bytes served makes the published hash match the download, which the test
    // that starts the installer relies on.
    publish(release, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
  }

  // An installer left by an earlier run.
  void leaveDownload(const QString &release, const QByteArray &bytes) {
    // Writes the version file and the installer at the controller's own paths, as a finished
    // download leaves them, so a check can find and reuse them.
    ASSERT_TRUE(QDir().mkpath(updateDir().path()));
    ASSERT_TRUE(WriteFile(controller->updateVersionPath(), release));
    QFile installer(controller->updateInstallerPath());
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    installer.write(bytes);
  }

  // Reads 0 when the key is absent, which is how SetUp leaves it.
  int failedChecks() const { return settings().value(settingsKey::updateFail, 0).toInt(); }
  int notifications() const { return controller->log.count(notification); }
  QVariantList lastNotification() const {
    const auto last = controller->log.last(notification);
    // An empty list when nothing was shown yet, so value(n) on it gives an invalid variant instead
    // of failing.
    return last ? last->arguments : QVariantList();
  }
  // Counts are cumulative since the last log clear, so the second offer within one test waits for
  // 2, not 1.
  bool waitForNotification(int count = 1) {
    return QTest::qWaitFor([&] { return notifications() >= count; }, 20000);
  }
  // Checks and waits until the count of failed checks is `expected`.
  void failedCheck(int expected) {
    controller->checkForUpdates();
    // Waits for the exact count; a check that leaves the count unchanged fails the expectation
    // after 20 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failedChecks() == expected; }, 20000));
  }
  // Same shape as the map the Update_ready notification carries, so the two compare with ==.
  static QVariantMap versionOf(int major, int minor, int patch) {
    return {{"major", major}, {"minor", minor}, {"patch", patch}};
  }

  std::unique_ptr<TestHttpsServer> server;
  RecordingDesktopController *controller = nullptr;
  // Paths handed to the recording launcher, in call order.
  std::vector<QString> launched;
};

} // namespace

TEST_F(UpdateTest, AnUpToDateProgramRemovesTheUpdateFolderAndShowsNothing) {
  // A leftover 3.14.0 download and three failed checks must both be cleared by an up-to-date
  // answer.
  leaveDownload(QStringLiteral("3.14.0"), "old installer");
  settings().setValue(settingsKey::updateFail, 3);
  publish(QStringLiteral("3.13.16"), {}); // this program's version
  controller->checkForUpdates();
  EXPECT_TRUE(QTest::qWaitFor([] { return !updateDir().exists(); }, 20000));
  EXPECT_EQ(failedChecks(), 0);
  // A short wait gives a late notification a chance to arrive before asserting there is none.
  QTest::qWait(100);
  EXPECT_EQ(notifications(), 0);
}

TEST_F(UpdateTest, ANewerReleaseIsDownloadedThenOfferedAndAnEarlierDownloadIsReused) {
  const QByteArray bytes(300000, 'i');
  publishInstaller(QStringLiteral("3.14.0"), bytes);
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Update_ready));
  EXPECT_EQ(lastNotification().value(1).toMap(), versionOf(3, 14, 0));
  EXPECT_EQ(lastNotification().value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));
  EXPECT_EQ(ReadFile(controller->updateVersionPath()), QStringLiteral("3.14.0"));
  EXPECT_EQ(fileBytes(controller->updateInstallerPath()), bytes);
  // The installer request count proves the 300000 bytes were fetched exactly once.
  EXPECT_EQ(server->requestedPaths().count(installerPath), 1);

  // The next start finds it: offered again, nothing downloaded.
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification(2));
  EXPECT_EQ(lastNotification().value(1).toMap(), versionOf(3, 14, 0));
  EXPECT_EQ(server->requestedPaths().count(installerPath), 1);

  // A newer release replaces it.
  const QByteArray newer(1000, 'n');
  publishInstaller(QStringLiteral("3.14.1"), newer);
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification(3));
  EXPECT_EQ(lastNotification().value(1).toMap(), versionOf(3, 14, 1));
  EXPECT_EQ(ReadFile(controller->updateVersionPath()), QStringLiteral("3.14.1"));
  EXPECT_EQ(fileBytes(controller->updateInstallerPath()), newer);
  // The count reaching 2 shows exactly one more download, for 3.14.1, whose version file and
  // installer replaced the old ones.
  EXPECT_EQ(server->requestedPaths().count(installerPath), 2);
}

TEST_F(UpdateTest, AVersionFileWithoutItsInstallerIsAnInterruptedDownload) {
  // Only the version file exists, so the check must download instead of offering the missing
  // installer.
  ASSERT_TRUE(QDir().mkpath(updateDir().path()));
  ASSERT_TRUE(WriteFile(controller->updateVersionPath(), QStringLiteral("3.14.0")));
  publishInstaller(QStringLiteral("3.14.0"), "installer");
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  EXPECT_EQ(server->requestedPaths().count(installerPath), 1);
  EXPECT_EQ(fileBytes(controller->updateInstallerPath()), QByteArray("installer"));
}

TEST_F(UpdateTest, EveryFifthFailedCheckInARowIsShown) {
  // Nothing answers the latest version: every check fails.
  for (int expected = 1; expected <= 4; ++expected)
    failedCheck(expected);
  // Four failures in a row stay silent.
  EXPECT_EQ(notifications(), 0);
  // The fifth failure is shown with a non-empty error text and resets the count to 0.
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Failed_check_update));
  EXPECT_FALSE(lastNotification().value(1).toMap().value("errorstr").toString().isEmpty());
  EXPECT_EQ(failedChecks(), 0);

  // A success in between starts the count again.
  for (int expected = 1; expected <= 3; ++expected)
    failedCheck(expected);
  // Publishing the current release makes the next check succeed, so the count drops from 3 to 0
  // instead of reaching 4.
  publish(QStringLiteral("3.13.16"), {});
  failedCheck(0);
  // Still only the notification of the fifth failure: the count never reached five again.
  EXPECT_EQ(notifications(), 1);
}

TEST_F(UpdateTest, AFailedDownloadWritesNothing) {
  // Any non-empty hash will do here; it only gives the answer a sha256 field.
  publish(QStringLiteral("3.14.0"), "hash"); // no installer behind the address: 404
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Failed_download_update));
  EXPECT_FALSE(lastNotification().value(1).toMap().value("errorstr").toString().isEmpty());
  // Neither the version file nor the installer is left behind.
  EXPECT_FALSE(fileExists(controller->updateVersionPath()));
  EXPECT_FALSE(fileExists(controller->updateInstallerPath()));
}

TEST_F(UpdateTest, AFileThatCannotBeWrittenNamesItsPath) {
  // 9 << 20 is 9437184 bytes, above the 8 << 20 = 8388608 byte file-size limit of the third case.
  publishInstaller(QStringLiteral("3.14.0"), QByteArray(9 << 20, 'x'));
  // Each case makes one write fail and expects Failed_save_update naming the path that could not
  // be written.
  struct Case {
    const char *name;
    QString blocked; // a folder where the file should go
    QString shownPath;
    rlim_t fileSizeLimit;
  } cases[] = {
      {"the version file", controller->updateVersionPath(), controller->updateVersionPath(),
       RLIM_INFINITY},
      {"the installer", controller->updateInstallerPath(), controller->updateInstallerPath(),
       RLIM_INFINITY},
      {"a disk too small for the installer", {}, controller->updateInstallerPath(), 8 << 20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder and log, so the notification count checked below is 1
    // per case.
    updateDir().removeRecursively();
    controller->log.clear();
    // A folder created at a file's path makes opening that file for writing fail.
    if (!c.blocked.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(c.blocked));
    }
    // Past the limit a write fails as on a full disk, instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    // Taking the min with rlim_max keeps the soft limit within the hard one; the two folder cases
    // pass RLIM_INFINITY and so get the hard limit.
    limited.rlim_cur = std::min(previous.rlim_max, c.fileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limited);
    controller->checkForUpdates();
    // The result is asserted only after the limit and the SIGXFSZ handler are restored, so a
    // failed assertion cannot leave them changed for later cases and tests.
    const bool shown = waitForNotification();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(shown);
    EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Failed_save_update));
    EXPECT_EQ(lastNotification().value(1).toMap(),
              QVariantMap({{QStringLiteral("path"), c.shownPath}}));
    EXPECT_EQ(notifications(), 1);
  }
}

TEST_F(UpdateTest, OnlyTheInstallerWhoseHashTheServicePublishedIsStartedAndThenTheProgramQuits) {
  const QByteArray bytes(5000, 'g');
  publishInstaller(QStringLiteral("3.14.0"), bytes);
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  // The Update_ready entry carries a link, the action that starts the installer.
  const auto ready = controller->log.last(notification);
  ASSERT_TRUE(ready && ready->link);
  // Unsaved work does not hold the update back.
  SessionInfo().setUnsavedWork(true);
  // Posted with zero delay so the link runs inside the event loop that runUntilQuit starts; that
  // loop then returns the exit code.
  QTimer::singleShot(0, ready->link);
  EXPECT_EQ(apptest::runUntilQuit(), 0);
  // Exactly one start, of the downloaded installer, and no dialogue despite the unsaved work.
  EXPECT_EQ(launched, std::vector<QString>{controller->updateInstallerPath()});
  EXPECT_EQ(controller->log.count(QStringLiteral("showDialogue")), 0);
}

TEST_F(UpdateTest, AnInstallerThatDoesNotMatchThePublishedHashIsNotStarted) {
  struct Case {
    const char *name;
    QByteArray published; // empty: no hash in the answer
  } cases[] = {
      {"another hash", QCryptographicHash::hash("something else", QCryptographicHash::Sha256)},
      {"no hash", {}},
  };
  // In both cases the installer on disk matches nothing published, so starting it must be refused.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    controller->log.clear();
    // Left by an earlier run and offered without a download.
    leaveDownload(QStringLiteral("3.14.0"), "tampered installer");
    publish(QStringLiteral("3.14.0"), c.published);
    controller->checkForUpdates();
    ASSERT_TRUE(waitForNotification());
    ASSERT_EQ(lastNotification().value(0).toInt(), int(MessageId::Update_ready));
    // Called directly; the next line reads the newest notification at once, so the refusal must be
    // reported synchronously.
    controller->log.last(notification)->link();
    EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Failed_run_update));
    EXPECT_EQ(lastNotification().value(1).toMap(),
              QVariantMap({{QStringLiteral("path"), controller->updateInstallerPath()}}));
    // The recording launcher was not called in either case.
    EXPECT_TRUE(launched.empty());
  }
}

TEST_F(UpdateTest, ThisSystemStartsNoInstaller) {
  // An empty launcher, as TearDown installs, makes runUpdate report Failed_run_update instead of
  // starting the downloaded installer.
  platform::process::testing::setLauncher({});
  const QByteArray bytes("installer for another system");
  publishInstaller(QStringLiteral("3.14.0"), bytes);
  controller->checkForUpdates();
  ASSERT_TRUE(waitForNotification());
  controller->runUpdate();
  EXPECT_EQ(lastNotification().value(0).toInt(), int(MessageId::Failed_run_update));
}
