/*
 * Checks the desktop session object against its settings file, the cloud wrapper, the logger and
 * the shutdown controller. Tests take the shared instance from session() and watch its signals
 * with QSignalSpy, and they use storedSetting to see what actually reached storage. A value that
 * the session reads only when it is made is tested by rerunning this binary as a child process,
 * with the case passed in environment variables. Cloud cases either replace a library entry point
 * with a stub, or start a TestCloud and export its environment before initialising the wrapper.
 */
#include "SessionTestSupport.h"

#include "LibraryFunctions.h"
#include "LogCapture.h"
#include "TestCloud.h"
#include "core/app/AppControlBase.h"
#include "core/app/StringConstants.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "fakes/FakeWrappers.h"
#include "fakes/RecordingController.h"

#include <tq.h>

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using tamsel::test::session;
using tamsel::test::storedSetting;

// Pins the starting values that other tests and callers rely on, so changing a default in the
// session means changing the matching line here.
TEST(SessionModel, FreshSessionStartsWithItsInitialValues) {
  const SessionInfoDesktop &s = session();
  EXPECT_EQ(s.getLanguageCode(), "en");
  EXPECT_FALSE(s.allowVerticalText());
  EXPECT_EQ(s.getChosenRegion(), ServerRegion::Global);
  EXPECT_EQ(s.getArrangement(), Arrangement::Chair);
  EXPECT_TRUE(s.getNeedRecDevRefresh());
  EXPECT_TRUE(s.isDelayGainEnabled());
  EXPECT_EQ(s.getCurrentVeltraChannel(), -1);
  EXPECT_EQ(s.getBassGroupId(), INT_MAX);
  EXPECT_EQ(s.numChannels(), 0);
  EXPECT_EQ(s.numGroups(), 0);
  EXPECT_FALSE(s.isProgramExiting());
  EXPECT_FALSE(s.isLoggedIn());
  EXPECT_EQ(s.getTheme(), ColourScheme::OS);
  EXPECT_EQ(s.recommendedMeasurements(), 5);
  EXPECT_DOUBLE_EQ(s.highGainLimit(), 0.75);
  // QVariantList(10, true) holds ten entries, each true, so the ten arrangements all start out
  // available.
  EXPECT_EQ(s.availableArrangements(), QVariantList(10, true));
  EXPECT_EQ(s.qtVersion(), "6.6.3");
  // SessionInfo() must hand back the same object as the desktop singleton, seen through its base
  // type.
  EXPECT_EQ(&SessionInfo(), static_cast<SessionInfoBase *>(SessionInfoDesktop::instance()));
}

// The stored theme is read once, when the session is made: each case runs in
// a fresh process that shares this process's settings file.
TEST(SessionModel, StoredThemeIsTakenOrReplacedByOs) {
  // In the child the setting is written before session() is first called, so the session made
  // afterwards reads this value. The order matters because the theme is not read again.
  if (tamsel::test::isChildProcess()) {
    settings().setValue(settingsKey::theme, qEnvironmentVariable("STORED_THEME"));
    EXPECT_EQ(session().getTheme(), qEnvironmentVariableIntValue("EXPECTED_THEME"));
    return;
  }
  // Only 1 to 4 come back unchanged. Stored 0, other numbers, text and 65535 itself all yield
  // 65535.
  const std::vector<std::pair<QString, int>> cases = {
      {"0", 65535}, {"1", 1},     {"2", 2},      {"3", 3},        {"4", 4},
      {"5", 65535}, {"7", 65535}, {"-1", 65535}, {"dark", 65535}, {"65535", 65535}};
  for (const auto &[stored, expected] : cases) {
    // Each case reruns only this test in a child, passing the stored text and the expected theme
    // through the environment.
    const auto child = tamsel::test::runSelfAsChild(
        QStringLiteral("SessionModel.StoredThemeIsTakenOrReplacedByOs"),
        {QStringLiteral("STORED_THEME=") + stored,
         QStringLiteral("EXPECTED_THEME=%1").arg(expected)});
    // A failed expectation in the child gives a non-zero exit code, and its output is printed to
    // show which case broke.
    EXPECT_EQ(child.exitCode, 0) << "stored " << stored.toStdString() << "\n"
                                 << child.output.toStdString();
  }
}

TEST(SessionModel, SetThemeStoresOnlyChanges) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::themeChanged);
  // Setting the value that is already held must neither signal nor write, so the key stays absent
  // from storage.
  s.setTheme(ColourScheme::OS);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(storedSetting(settingsKey::theme).isValid());

  s.setTheme(ColourScheme::Default);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(s.getTheme(), 0);
  EXPECT_EQ(storedSetting(settingsKey::theme).toInt(), 0);
  EXPECT_TRUE(storedSetting(settingsKey::theme).isValid());
}

TEST(SessionModel, LanguageCodeSignalsChangesAndDrivesVerticalText) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::languageCodeChanged);
  s.setLanguageCode(QStringLiteral("en"));
  EXPECT_EQ(changed.count(), 0);

  // Only the exact codes zh-t, zh and zh-s allow vertical text, while zh-tw and upper-case ZH do
  // not. Each code differs from the one before it, so each call adds exactly one signal.
  const std::vector<std::pair<QString, bool>> cases = {
      {"zh-t", true}, {"de", false}, {"zh", true}, {"zh-s", true}, {"zh-tw", false}, {"ZH", false}};
  int expectedSignals = 0;
  for (const auto &[code, vertical] : cases) {
    s.setLanguageCode(code);
    EXPECT_EQ(changed.count(), ++expectedSignals) << code.toStdString();
    EXPECT_EQ(s.allowVerticalText(), vertical) << code.toStdString();
  }
}

namespace {
// Sets the default locale for one scope. On exit it resets to the C locale, not to whatever was
// the default before.
struct LocaleGuard {
  explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
  ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};
} // namespace

TEST(SessionModel, RegionIsResolvedForTheCloudButStoredAsChosen) {
  SessionInfoDesktop &s = session();
  tq::System *cloud = tq::System::instance();
  QSignalSpy changed(&s, &SessionInfoBase::regionSettingChanged);

  struct Case {
    QLocale locale;
    ServerRegion::Type chosen;
    bool cloudChina;
  };
  const QLocale china(QLocale::Chinese, QLocale::China);
  const QLocale germany(QLocale::German, QLocale::Germany);
  // Auto follows the locale: China gives the China cloud and Germany the global one. An explicit
  // choice overrides the locale. The last case repeats the one before it to show that a same-value
  // call still signals.
  const std::vector<Case> cases = {{china, ServerRegion::Auto, true},
                                   {germany, ServerRegion::Auto, false},
                                   {germany, ServerRegion::China, true},
                                   {china, ServerRegion::Global, false},
                                   {china, ServerRegion::Global, false}};
  int expectedSignals = 0;
  for (const Case &c : cases) {
    LocaleGuard locale(c.locale);
    // The cloud is first put in the opposite region, so the check below proves that
    // setChosenRegion moved it.
    cloud->setServerRegion(!c.cloudChina);
    s.setChosenRegion(c.chosen);
    EXPECT_EQ(cloud->isChinaRegion(), c.cloudChina);
    EXPECT_EQ(s.getChosenRegion(), c.chosen);
    // Every call reports, also when the choice is the same as before.
    EXPECT_EQ(changed.count(), ++expectedSignals);
  }
}

TEST(SessionModel, RefusedRegionLeavesTheChoiceAsItWas) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::regionSettingChanged);
  // The cloud library refuses the switch with a time-out.
  tamsel::test::replaceLibraryFunction(
      tamsel_lazy_tq, "tq_set_region",
      reinterpret_cast<void *>(+[](int32_t) -> tq_result_enum { return TQ_TIMEOUT; }));
  // The refused switch surfaces as a thrown result code, caught by value. 100004 is the code this
  // test expects for the stubbed time-out.
  try {
    s.setChosenRegion(ServerRegion::China);
    FAIL() << "no exception";
  } catch (TamselZazadivResult::Code code) {
    EXPECT_EQ(code, 100004);
  }
  // Nothing moved: the choice is still the initial Global, no change was signalled and the cloud
  // stayed in the global region.
  EXPECT_EQ(s.getChosenRegion(), ServerRegion::Global);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(tq::System::instance()->isChinaRegion());
}

TEST(SessionModel, DetectedRegionFollowsTheLocaleAtEachRead) {
  const SessionInfoDesktop &s = session();
  {
    LocaleGuard locale(QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(s.detectedRegion(), ServerRegion::China);
  }
  {
    // Language alone does not decide the region, since Chinese with the Taiwan territory detects
    // Global. Each read uses the default locale of that moment.
    LocaleGuard locale(QLocale(QLocale::Chinese, QLocale::Taiwan));
    EXPECT_EQ(s.detectedRegion(), ServerRegion::Global);
  }
}

TEST(SessionModel, SettingsLiveInNestedGroupsBelowGui) {
  SessionInfoDesktop &s = session();
  // Slash-separated keys become nested groups beneath gui, at any depth.
  s.setSetting(QStringLiteral("magnitudePlot/target"), false);
  s.setSetting(QStringLiteral("a/b/c"), 7);
  s.setSetting(QStringLiteral("top"), QStringLiteral("x"));

  // Read back through the settings file, the bool comes out as text. getSetting below turns it
  // back into a Bool only because its default is a bool.
  EXPECT_EQ(storedSetting(QStringLiteral("gui/magnitudePlot/target")).toString(), "false");
  EXPECT_EQ(storedSetting(QStringLiteral("gui/a/b/c")).toInt(), 7);
  EXPECT_EQ(storedSetting(QStringLiteral("gui/top")).toString(), "x");
  // Nothing is left open: later top-level keys are not moved below "gui".
  settings().setValue(QStringLiteral("afterwards"), 1);
  EXPECT_EQ(storedSetting(QStringLiteral("afterwards")).toInt(), 1);

  const QVariant target = s.getSetting(QStringLiteral("magnitudePlot/target"), true);
  EXPECT_EQ(target.typeId(), QMetaType::Bool);
  EXPECT_FALSE(target.toBool());
  EXPECT_EQ(s.getSetting(QStringLiteral("a/b/c"), 0).typeId(), QMetaType::Int);
}

TEST(SessionModel, GetSettingConvertsToTheDefaultsType) {
  SessionInfoDesktop &s = session();
  s.setSetting(QStringLiteral("numbers/good"), QStringLiteral("42"));
  s.setSetting(QStringLiteral("numbers/bad"), QStringLiteral("forty-two"));

  const QVariant good = s.getSetting(QStringLiteral("numbers/good"), 5);
  EXPECT_EQ(good.typeId(), QMetaType::Int);
  EXPECT_EQ(good.toInt(), 42);

  // Text that cannot become an int still takes the int type, but it comes back null rather than as
  // the default 5.
  const QVariant bad = s.getSetting(QStringLiteral("numbers/bad"), 5);
  EXPECT_EQ(bad.typeId(), QMetaType::Int);
  EXPECT_TRUE(bad.isNull());

  // A missing key yields the default as given, or an invalid QVariant when no default is passed.
  const QVariant absent = s.getSetting(QStringLiteral("numbers/absent"), 5);
  EXPECT_EQ(absent, QVariant(5));
  EXPECT_FALSE(s.getSetting(QStringLiteral("numbers/absent")).isValid());

  // Without a default nothing is converted.
  EXPECT_EQ(s.getSetting(QStringLiteral("numbers/good")).typeId(), QMetaType::QString);
  // A type without a conversion comes back as stored.
  const QVariant asMap = s.getSetting(QStringLiteral("numbers/good"), QVariantMap());
  EXPECT_EQ(asMap.typeId(), QMetaType::QString);
  EXPECT_EQ(asMap.toString(), "42");
}

TEST(SessionModel, CloudSessionChangesFollowTheWrapper) {
  tamsel::test::TestCloud testCloud;
  ASSERT_TRUE(testCloud.start()) << testCloud.error().toStdString();
  // Each entry is NAME=value. The name is the text before the first '=' and the value is
  // everything after it, so values that contain '=' survive.
  for (const QString &entry : testCloud.clientEnvironment())
    qputenv(entry.section(QLatin1Char('='), 0, 0).toUtf8(),
            entry.section(QLatin1Char('='), 1).toUtf8());
  SessionInfoDesktop &s = session();
  auto *cloud = tq::System::instance();
  cloud->initializeTq();
  tamsel::log::setLevel(tamsel::log::INFO);
  LogCapture log;
  QSignalSpy sessionChanged(&s, &SessionInfoBase::tqSessionChanged);
  QSignalSpy filterTypes(&s, &SessionInfoBase::filterTypeAvailableChanged);

  // Going anonymous gives exactly one session change, carrying the new uuid, and one filter-type
  // availability change.
  cloud->proceedAnonymously();
  const QString anonymous = cloud->sessionUuid();
  ASSERT_EQ(sessionChanged.count(), 1);
  EXPECT_EQ(sessionChanged.at(0).at(0).toString(), anonymous);
  EXPECT_EQ(s.tamselZazadivSessionUuid(), anonymous);
  EXPECT_FALSE(s.isLoggedIn());
  EXPECT_EQ(s.userEmail(), "");
  EXPECT_TRUE(log.contains("User is not logged in"));
  EXPECT_EQ(filterTypes.count(), 1);

  // The same uuid changes nothing, even when the log-in state has moved on.
  ASSERT_EQ(tq_user_upgrade_anonymous(tq::TqSystemTestAccess::sessionHandle(), "a@b.invalid",
                                      "long enough secret"),
            TQ_SUCCESS);
  ASSERT_TRUE(cloud->isLoggedIn());
  // The account upgrade went through the C API behind the wrapper's back. Re-emitting the uuid
  // signal with an unchanged uuid must leave the session's uuid and logged-in state alone, yet
  // filter availability is announced again.
  emit cloud->sessionUuidChanged();
  EXPECT_EQ(sessionChanged.count(), 1);
  EXPECT_FALSE(s.isLoggedIn());
  EXPECT_EQ(filterTypes.count(), 2);

  // Another account: its uuid, logged in, with its e-mail.
  cloud->terminate(false);
  // A second account is registered on a throwaway raw session, which is destroyed before the
  // wrapper logs in as that account.
  uint64_t other = 0;
  ASSERT_EQ(tq_session_create(&other, nullptr, 0), TQ_SUCCESS);
  ASSERT_EQ(tq_user_reg(other, "c@d.invalid", "long enough secret"), TQ_SUCCESS);
  tq_session_destroy(other);
  cloud->standardUserLogin(QStringLiteral("c@d.invalid"), QStringLiteral("long enough secret"));
  // The new uuid counts as a change, so this time the session takes the logged-in state and the
  // e-mail.
  EXPECT_EQ(sessionChanged.count(), 2);
  EXPECT_NE(s.tamselZazadivSessionUuid(), anonymous);
  EXPECT_TRUE(s.isLoggedIn());
  EXPECT_EQ(s.userEmail(), "c@d.invalid");
  EXPECT_TRUE(log.contains("User is logged in"));
  // Ends both the session and the library, so later tests do not find a live cloud connection.
  cloud->terminate(false);
  cloud->terminateTq();
}

namespace {
// Keeps the text of each logged message so a test can search them. contains is true if any stored
// message holds the text as a substring. The mutex serialises log against contains.
class CapturingLogger : public tamsel::log::Logger {
public:
  void log(const tamsel::log::LogEvent &event) override {
    std::lock_guard lock(mutex_);
    messages_.push_back(event.message);
  }
  bool contains(const std::string &text) {
    std::lock_guard lock(mutex_);
    for (const auto &m : messages_)
      if (m.find(text) != std::string::npos)
        return true;
    return false;
  }

private:
  std::mutex mutex_;
  std::vector<std::string> messages_;
};
} // namespace

TEST(SessionModel, LogMessageHandsTheEventToTheCloudWrapper) {
  SessionInfoDesktop &s = session();
  tamsel::log::setLevel(tamsel::log::INFO);
  CapturingLogger logger;
  s.logMessage(QStringLiteral("interaction"), QStringLiteral("button"), QStringLiteral("save"));
  s.logMessage(QStringLiteral("interaction"), QVariantMap{{"a", 2}});
  // Category, key and value come out as "[category] key: value". The map form is only called, not
  // checked.
  EXPECT_TRUE(logger.contains("[interaction] button: save"));
}

TEST(SessionModel, WaitingForPendingTasksMarksTheProgramExiting) {
  SessionInfoDesktop &s = session();
  QSignalSpy exiting(&s, &SessionInfoBase::programExitStarted);
  RecordingController controller;
  // The guard stands for a task that is still running. Another thread drops it after 120 ms, so
  // waitForPendingTasks has to block until then.
  auto guard = controller.acquireTaskGuard();
  ASSERT_NE(guard, nullptr);
  std::thread release([&guard] {
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    guard.reset();
  });
  controller.waitForPendingTasks();
  release.join();
  // Waiting marks the program as exiting, signals that once, and afterwards no new guard is
  // granted.
  EXPECT_TRUE(s.isProgramExiting());
  EXPECT_EQ(exiting.count(), 1);
  EXPECT_EQ(controller.acquireTaskGuard(), nullptr);
}
