/*
 * Checks how the cloud wrapper opens, stores, resumes and closes sessions: the anonymous session
 * kept across process starts, email login, a chosen session-file path, starts that fail, the order
 * of teardown, and a refused library start. Multi-phase cases run several child processes that
 * share the same home folders, so one phase leaves files or the handover file for the next to
 * check. Phases call startProgram before touching the wrapper, and the last case uses
 * ensureApplication instead. Results are read from the engine's call counters, captured log lines,
 * signal spies on the wrapper and the files on disk.
 */
#include "CloudAccounts.h"
#include "CloudTestSupport.h"

#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "LibraryFunctions.h"
#include "TestCloud.h"
#include "TestSupport.h"

#include "core/app/Settings.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel_test.h>
#include <tq.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tamsel::test;

namespace {

tq::System &cloud() {
  return *tq::System::instance();
}

// Counts how often the controller displayed the note with this id.
int notificationsOf(RecordingController &controller, MessageId::Id id) {
  return static_cast<int>(controller.shownNotifications(id).size());
}

// Where a phase leaves what the next one checks.
QString handOver() {
  // The file sits in the home folder, which every phase of a case shares.
  return QDir::home().filePath(QStringLiteral("handover.txt"));
}

constexpr const char *email = "listener@example.org";
constexpr const char *password = "long enough secret";

// Runs the action and returns the Code it throws, or a value-initialised Code when nothing is
// thrown; exceptions of any other type pass through.
template <typename Code, typename Action> Code thrownCode(Action &&action) {
  try {
    action();
  } catch (Code code) {
    return code;
  }
  return Code{};
}

} // namespace

TEST(CloudSession, AnonymousSessionIsStoredAndResumedByTheNextStart) {
  if (cloudPhase() == 0)
    return runCloudPhases(2);
  LogCapture log;
  RecordingController &controller = startProgram();
  QSignalSpy uuidChanged(&cloud(), &tq::System::sessionUuidChanged);
  QSignalSpy loginChanged(&cloud(), &tq::System::logInStatusChanged);
  // session_data holds the open session and anon_session the stored anonymous account, which the
  // reopening below reuses.
  const QString data = sessionFile(QStringLiteral("session_data"));
  const QString anon = sessionFile(QStringLiteral("anon_session"));

  if (cloudPhase() == 1) {
    // The client id and version the cloud is told, in one wrapped line.
    EXPECT_EQ(countLogged(log, "tq_initialize" + std::string(37, ' ')), 1);
    EXPECT_FALSE(cloud().sessionFileExists());
    cloud().proceedAnonymously();
    const QByteArray stored = fileBytes(data);
    EXPECT_FALSE(stored.isEmpty());
    // After an anonymous opening both files hold the same bytes.
    EXPECT_EQ(stored, fileBytes(anon));
    // Only the owner may read what the session files hold.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The session folder itself is checked as well as both files.
    for (const QString &path : {data, anon, sessionDir().path()})
      EXPECT_EQ(QFile::permissions(path) & others, QFile::Permissions()) << path.toStdString();
    EXPECT_TRUE(cloud().isRegistered());
    EXPECT_FALSE(cloud().isLoggedIn());
    EXPECT_EQ(cloud().userEmail(), "");
    const QString uuid = cloud().sessionUuid();
    // 36 characters is the hyphenated textual UUID form, 8-4-4-4-12.
    EXPECT_EQ(uuid.size(), 36);
    EXPECT_EQ(uuidChanged.count(), 1);
    // The first opening emits each signal once.
    EXPECT_EQ(loginChanged.count(), 1);
    EXPECT_EQ(countLogged(log, "tq_log_set_level(session, 1)"), 1);
    EXPECT_EQ(brel_test_call_total("brel_initialize"), 1);
    EXPECT_EQ(countLogged(log, "rec_initialize"), 1);
    EXPECT_EQ(countLogged(log, ("Session uuid: " + uuid).toStdString()), 1);
    EXPECT_EQ(countLogged(log, "User email: "), 1);
    // The recording-endpoint library was asked for exclusive mode.
    EXPECT_EQ(qgetenv("KAUDIO_WASAPI_NON_EXCLUSIVE"), "OFF");
    // Every call tells the cloud who calls: the program's client id and version.
    const QStringList calls = readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_CALL_LOG"));
    EXPECT_FALSE(calls.isEmpty());
    for (const QString &call : calls)
      EXPECT_TRUE(call.section(QLatin1Char('\t'), 1, 1)
                      .startsWith(QStringLiteral("KestroDesktop/3.13.16 ")))
          << call.toStdString();
    // In this first opening of the phase each note is shown once.
    EXPECT_EQ(notificationsOf(controller, MessageId::Exclusive_mode_opt_out), 1);
    EXPECT_EQ(notificationsOf(controller, MessageId::Portaudio_opt_out), 1);
    // Saved so that phase 2 can compare the resumed uuid.
    WriteFile(handOver(), uuid);

    // Closing stops the engine and announces nothing; opening again restarts it.
    cloud().terminate(false);
    EXPECT_EQ(brel_test_call_total("brel_terminate"), 1);
    EXPECT_EQ(cloud().sessionUuid(), "");
    EXPECT_FALSE(cloud().isRegistered());
    // The count stays at 1 because closing emits nothing.
    EXPECT_EQ(uuidChanged.count(), 1);
    EXPECT_TRUE(fileExists(data));
    cloud().proceedAnonymously();
    EXPECT_EQ(cloud().sessionUuid(), uuid) << "the stored anonymous account is reused";
    EXPECT_EQ(brel_test_call_total("brel_initialize"), 2);
    // Reopening shows the portaudio note again, giving 2, but not the exclusive-mode note.
    EXPECT_EQ(notificationsOf(controller, MessageId::Exclusive_mode_opt_out), 1);
    EXPECT_EQ(notificationsOf(controller, MessageId::Portaudio_opt_out), 2);
    cloud().terminate(false);

    // A memory log left by a killed run goes to the cloud at the next start.
    ASSERT_TRUE(logsDir().mkpath(QStringLiteral(".")));
    WriteFile(memoryLogPath(), QStringLiteral("left by a killed run"));
    // Syncing persists the settings, including that the exclusive-mode note was shown, for phase
    // 2.
    settings().sync();
    return;
  }

  // Phase 2: a new process with the same folders, hence the same key file.
  ASSERT_TRUE(cloud().sessionFileExists());
  // Resuming reads the stored session, which phase 1 sealed with the shared key file.
  cloud().resumeSession();
  EXPECT_EQ(cloud().sessionUuid(), ReadFile(handOver()));
  // Sent once, then replaced by this run's own memory log.
  EXPECT_FALSE(ReadFile(memoryLogPath()).contains(QStringLiteral("left by a killed run")));
  EXPECT_TRUE(ReadFile(memoryLogPath()).contains(QStringLiteral("Context: program start")));
  // The leftover text is written to the local log as an error and also sent as a Log record.
  EXPECT_TRUE(logged(log, tamsel::log::ERROR, "left by a killed run"));
  // Counts the received Log records whose description is the leftover text.
  const auto sentToCloud = [] {
    int count = 0;
    for (const QStringList &entry : awaitReceived(QStringLiteral("Log"), 1))
      count += fieldOf(entry, QStringLiteral("description")) == "left by a killed run";
    return count;
  };
  EXPECT_EQ(sentToCloud(), 1);
  cloud().resumeSession(); // already open: returns at once
  // Counters restart in each process, so 1 means only the first resume started the engine.
  EXPECT_EQ(brel_test_call_total("brel_initialize"), 1);
  EXPECT_EQ(uuidChanged.count(), 1);
  EXPECT_EQ(loginChanged.count(), 1);
  // The exclusive-mode note is shown once per settings store.
  EXPECT_EQ(notificationsOf(controller, MessageId::Exclusive_mode_opt_out), 0);
  EXPECT_EQ(notificationsOf(controller, MessageId::Portaudio_opt_out), 1);

  // Logout removes session_data but keeps anon_session, ends the engine, and sends the leftover
  // log no second time.
  cloud().logout();
  EXPECT_FALSE(fileExists(data));
  EXPECT_TRUE(fileExists(anon));
  EXPECT_EQ(brel_test_call_total("brel_terminate"), 1);
  EXPECT_EQ(sentToCloud(), 1);
  WriteFile(data, QStringLiteral("kept"));
  cloud().logout(); // no session open: nothing happens
  EXPECT_TRUE(fileExists(data));
  cloud().terminateTq();
}

TEST(CloudSession, EmailLoginWritesOnlyTheSessionFile) {
  // The environment turns both opt-out notes off.
  if (cloudPhase() == 0)
    return runCloudPhases(1, {},
                          {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE=ON"),
                           QStringLiteral("KAUDIO_USE_PORTAUDIO=OFF")});
  RecordingController &controller = startProgram();
  registerCloudAccount(email, password);
  QSignalSpy uuidChanged(&cloud(), &tq::System::sessionUuidChanged);

  // A wrong password throws AuthenticationError and opens nothing: no uuid, no announcement, no
  // engine start.
  const auto refused = thrownCode<TamselZazadivResult::Code>(
      [] { cloud().standardUserLogin(QString::fromLatin1(email), QStringLiteral("wrong")); });
  EXPECT_EQ(refused, TamselZazadivResult::AuthenticationError);
  EXPECT_EQ(cloud().sessionUuid(), "");
  EXPECT_FALSE(cloud().isRegistered());
  EXPECT_EQ(uuidChanged.count(), 0);
  EXPECT_EQ(brel_test_call_total("brel_initialize"), 0);

  cloud().standardUserLogin(QString::fromLatin1(email), QString::fromLatin1(password));
  EXPECT_TRUE(cloud().isLoggedIn());
  EXPECT_EQ(cloud().userEmail(), email);
  EXPECT_TRUE(fileExists(sessionFile(QStringLiteral("session_data"))));
  // An email login writes no anonymous-account file.
  EXPECT_FALSE(fileExists(sessionFile(QStringLiteral("anon_session"))));
  EXPECT_EQ(uuidChanged.count(), 1);
  EXPECT_EQ(controller.shownNotifications().size(), 0u) << "both notes are turned off";
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudSession, SessionFilePathServesResumeSaveAndLogout) {
  if (cloudPhase() == 0)
    return runCloudPhases(2);
  startProgram();
  const QString chosen = QDir::home().filePath(QStringLiteral("elsewhere/my_session"));
  // Set before any session call, the path is then used by saving, resuming and logout alike.
  cloud().setSessionFilePath(chosen);
  if (cloudPhase() == 1) {
    cloud().proceedAnonymously();
    EXPECT_TRUE(fileExists(chosen));
    // The default session_data path stays unused, but anon_session still goes to the session
    // folder.
    EXPECT_FALSE(fileExists(sessionFile(QStringLiteral("session_data"))));
    EXPECT_TRUE(fileExists(sessionFile(QStringLiteral("anon_session"))));
    cloud().terminate(false);
    return;
  }
  cloud().resumeSession();
  EXPECT_TRUE(cloud().isRegistered());
  cloud().logout();
  EXPECT_FALSE(fileExists(chosen));
  EXPECT_TRUE(fileExists(sessionFile(QStringLiteral("anon_session"))));
  cloud().terminateTq();
}

TEST(CloudSession, UnusableStartsLeaveNoSessionOrAnUnannouncedOne) {
  // Three phases: an empty session file, an engine that refuses to start, and a session sealed
  // with another key.
  if (cloudPhase() == 0)
    return runCloudPhases(3);
  if (cloudPhase() == 3) // another key than the one the stored session was sealed with
    qputenv("TAMSEL_TQ_SESSION_KEY", QByteArray(32, '\x5a').toHex());
  startProgram();
  LogCapture log;
  QSignalSpy uuidChanged(&cloud(), &tq::System::sessionUuidChanged);
  const QString data = sessionFile(QStringLiteral("session_data"));
  if (cloudPhase() == 1) {
    // An empty session file is unreadable.
    ASSERT_TRUE(sessionDir().mkpath(QStringLiteral(".")));
    WriteFile(data, QString());
    // Reading an empty file fails with SerialisationError::ReadFailed and opens no session.
    EXPECT_EQ(thrownCode<SerialisationError::Code>([] { cloud().resumeSession(); }),
              SerialisationError::ReadFailed);
    EXPECT_EQ(cloud().sessionUuid(), "");

    // The recording endpoint cannot start: logged, and the session opens all the same.
    qunsetenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
    // Making writes to this variable fail makes rec_initialize fail; passing nullptr afterwards
    // lifts the refusal.
    refuseEnvironmentWrites("KAUDIO_WASAPI_NON_EXCLUSIVE");
    cloud().proceedAnonymously();
    refuseEnvironmentWrites(nullptr);
    // The failure record pads the function name to 50 columns: "rec_initialize" has 14 characters
    // plus 36 spaces, as "tq_initialize" has 13 plus 37.
    const std::string failure = "rec_initialize" + std::string(36, ' ') + " -> TAPWELL_FAILED\n";
    const auto failures = log.containing(failure);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].level, tamsel::log::ERROR);
    EXPECT_EQ(failures[0].message, failure) << "no last error text follows";
    EXPECT_TRUE(cloud().isRegistered());
    EXPECT_EQ(uuidChanged.count(), 1);
    cloud().terminate(false);
    cloud().proceedAnonymously();
    // The count stays at 1, so the endpoint started on this second opening.
    EXPECT_EQ(log.containing(failure).size(), 1u) << "started on the next opening";
    cloud().terminate(false);
    return;
  }
  if (cloudPhase() == 2) {
    // The engine refuses to start: the session stays open, unannounced, and
    // the recording endpoint is not started.
    brel_test_force_result("brel_initialize", 4, 1);
    // The engine's result is rethrown unchanged as a BrelResult code.
    EXPECT_EQ(thrownCode<BrelResult::Code>([] { cloud().resumeSession(); }),
              static_cast<BrelResult::Code>(4));
    // The session is registered, but no uuid is announced and rec_initialize is never called.
    EXPECT_TRUE(cloud().isRegistered());
    EXPECT_EQ(uuidChanged.count(), 0);
    EXPECT_EQ(countLogged(log, "rec_initialize"), 0);
    cloud().terminate(false);
    cloud().terminateTq();
    return;
  }
  // Phase 3: a session sealed with another key fails with GeneralError.
  EXPECT_EQ(thrownCode<TamselZazadivResult::Code>([] { cloud().resumeSession(); }),
            TamselZazadivResult::GeneralError);
  EXPECT_EQ(cloud().sessionUuid(), "");
  EXPECT_FALSE(cloud().isRegistered());
  EXPECT_EQ(uuidChanged.count(), 0);
  EXPECT_EQ(brel_test_call_total("brel_initialize"), 0);
  EXPECT_TRUE(fileExists(data)) << "a session that does not open is not removed";
  cloud().terminateTq();
}

// Closing takes down what the engine holds, then the engine, then the
// session; it announces nothing.
TEST(CloudSession, ClosingEndsTheEngineWorkBeforeTheEngineAndTheSession) {
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  cloud().proceedAnonymously();
  // A device connection, a filter design and a measurement give closing three engine objects to
  // take down.
  brel::Device *device = brel::Device::instance();
  QSignalSpy connected(device, &brel::Device::deviceZazadivedOk);
  device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
  ASSERT_TRUE(connected.wait(20000));
  brel::FilterDesign *design = brel::FilterDesign::instance();
  design->initialise(readyMeasurement(), Technology::Kestro);
  ASSERT_TRUE(design->isInitialised());
  brel::Measurement::instance()->createMeasurement();

  std::vector<std::string> steps;
  // Records, for each teardown signal, whether the engine or the session had already ended;
  // suffix-free expected strings mean both signals come first.
  const auto note = [&steps](const std::string &step) {
    const bool engineEnded = brel_test_call_total("brel_terminate") > 0;
    const bool sessionEnded = tq::TqSystemTestAccess::sessionHandle() == 0;
    steps.push_back(step + (engineEnded ? " after the engine ended" : "") +
                    (sessionEnded ? " after the session ended" : ""));
  };
  // As the connections' context object, this drops them when the case ends.
  QObject listening; // the wrappers outlive this case
  QObject::connect(design, &brel::FilterDesign::brelFilterDesignDestroyed, &listening,
                   [&] { note("design destroyed"); });
  QObject::connect(device, &brel::Device::deviceDisconnected, &listening,
                   [&] { note("device disconnected"); });
  QSignalSpy uuidChanged(&cloud(), &tq::System::sessionUuidChanged);
  QSignalSpy loginChanged(&cloud(), &tq::System::logInStatusChanged);
  // From here only the calls made by closing are recorded.
  brel_test_clear_calls();
  brel_test_record_calls(1);

  cloud().terminate(false);
  EXPECT_EQ(steps, (std::vector<std::string>{"design destroyed", "device disconnected"}));
  // The measurement went between the design and the connection.
  std::vector<std::string> teardown;
  for (const tamsel::test::EngineCall &call : tamsel::test::engineCalls())
    if (call.function == "brel_design_destroy" || call.function == "brel_measure_destroy" ||
        call.function == "brel_dev_disconnect") {
      teardown.push_back(call.function);
      // A result of 0 shows each call succeeded, not one refused by an engine already ended.
      EXPECT_EQ(call.result, 0) << call.function << " after the engine ended";
    }
  // The expected order is the design, then the measurement, then the device.
  EXPECT_EQ(teardown, (std::vector<std::string>{"brel_design_destroy", "brel_measure_destroy",
                                                "brel_dev_disconnect"}));
  // Each engine object went once, before the engine itself.
  for (const char *call :
       {"brel_design_destroy", "brel_measure_destroy", "brel_dev_disconnect", "brel_terminate"})
    EXPECT_EQ(brel_test_call_total(call), 1) << call;
  EXPECT_FALSE(device->isZazadived());
  EXPECT_EQ(cloud().sessionUuid(), "");
  // Closing emits neither signal.
  EXPECT_EQ(uuidChanged.count() + loginChanged.count(), 0);
  cloud().terminateTq();
}

TEST(CloudSession, ARefusedLibraryStartIsThrownAsACloudCode) {
  // No child phases here: ensureApplication alone is set up before the call.
  ensureApplication();
  tamsel::log::setLevel(tamsel::log::DEBUG);
  LogCapture log;
  // The unary plus turns the captureless lambda into a plain function pointer, which replaces the
  // library's tq_initialize.
  replaceLibraryFunction(
      tamsel_lazy_tq, "tq_initialize",
      reinterpret_cast<void *>(
          +[](const char *, const char *) -> tq_result_enum { return TQ_VERSION_ERROR; }));
  // The library's TQ_VERSION_ERROR arrives as cloud code 100008.
  EXPECT_EQ(thrownCode<TamselZazadivResult::Code>([] { cloud().initializeTq(); }),
            static_cast<TamselZazadivResult::Code>(100008));
  // The refusal is logged as an error with the name padded to 50 columns.
  EXPECT_TRUE(logged(log, tamsel::log::ERROR,
                     "tq_initialize" + std::string(37, ' ') + " -> TQ_VERSION_ERROR\n"));
}
