/*
 * Checks how the logger connects the program's log level to the hooks of the tq, upnp, tapwell,
 * brel and quarnproxy libraries. The cases cover the per-library level translation, the levels
 * InitLogger installs, and the forwarding of library records with a bracketed prefix and a
 * translated level. They also cover filtering below the program level, a failing hook installation
 * and records arriving from many threads at once. Each fixture case starts with no log folder and
 * no stored level, and TearDown closes the logger first so the next InitLogger installs the hooks
 * afresh.
 */
#include "LogCapture.h"
#include "TestSupport.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"

#include <brel_test.h>
#include <quarnproxy_test.h>
#include <tapwell.h>
#include <tq.h>
#include <upnp_test.h>

#include <gtest/gtest.h>

#include <thread>

using namespace tamsel::log;

namespace {

// Whether the recording-endpoint library passes on its INFO records at the
// level the program gave it. The program itself listens at every level
// meanwhile, so only the library's own level can hold a record back.
bool tapwellPassesInfo() {
  LogCapture capture;
  const int programLevel = getLevel();
  // Raised to TRACE so the program never drops the record; the previous level is restored before
  // the search.
  setLevel(TRACE);
  tapwell_initialize(tapwell_config_get_default());
  tapwell_terminate();
  setLevel(programLevel);
  for (const auto &event : capture.events) {
    // Matches records that start with the prefix, since a version text follows it.
    if (event.message.rfind("[tapwell] Initialized", 0) == 0)
      return true;
  }
  return false;
}

// Each case starts as a first run, at the default level setting.
class LibraryHooks : public ::testing::Test {
protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    logging::CloseLogger();
    reset();
  }
  static void reset() {
    removeLogFolder();
    settings().remove(settingsKey::logLevel);
  }
};

} // namespace

TEST(HookLevels, TranslateTheProgramLevelForEachLibrary) {
  const struct {
    // Each row gives a program level and the level expected for tq, upnp and tapwell. Levels 7 and
    // -1 lie outside the program's range and translate like level 5.
    int program, tq, upnp, tapwell;
  } rows[] = {{0, 3, 0, 0}, {1, 3, 1, 1},  {2, 2, 2, 2}, {3, 1, 3, 3}, {4, 0, 4, 4},
              {5, 0, 5, 5}, {6, -1, 5, 6}, {7, 0, 5, 5}, {-1, 0, 5, 5}};
  for (const auto &r : rows) {
    EXPECT_EQ(logging::detail::tqLevelFor(r.program), r.tq) << r.program;
    EXPECT_EQ(logging::detail::upnpLevelFor(r.program), r.upnp) << r.program;
    EXPECT_EQ(logging::detail::tapwellLevelFor(r.program), r.tapwell) << r.program;
  }
}

TEST_F(LibraryHooks, InstalledWithTheTranslatedLevels) {
  // With OFF, brel, upnp and quarnproxy get -1, 5 and 6, and tapwell holds back its INFO records.
  settings().setValue(settingsKey::logLevel, QStringLiteral("OFF"));
  logging::InitLogger();
  EXPECT_EQ(brel_test_log_level(), -1);
  EXPECT_EQ(upnp_test_log_level(), 5);
  EXPECT_FALSE(tapwellPassesInfo());
  EXPECT_EQ(quarnproxy_test_log_level(), 6);
  logging::CloseLogger();

  // Closing between settings makes each InitLogger read the new level and install the hooks again.
  settings().setValue(settingsKey::logLevel, QStringLiteral("warning"));
  logging::InitLogger();
  EXPECT_EQ(brel_test_log_level(), 1);
  EXPECT_EQ(upnp_test_log_level(), 3);
  EXPECT_FALSE(tapwellPassesInfo());
  EXPECT_EQ(quarnproxy_test_log_level(), 3);
  logging::CloseLogger();

  settings().setValue(settingsKey::logLevel, QStringLiteral("info"));
  logging::InitLogger();
  EXPECT_TRUE(tapwellPassesInfo());
  logging::CloseLogger();
}

TEST_F(LibraryHooks, LibraryMessagesReachTheLogFileWithPrefixAndTranslatedLevel) {
  // Verbose lets every translated record through, so only the libraries' own scales drop lines.
  settings().setValue(settingsKey::logLevel, QStringLiteral("verbose"));
  logging::InitLogger();
  logging::Logger::logTq(3, "tq detail");
  // The cloud client reports its own failures through the hook at its level 0.
  tq_log_set_callback(static_cast<TQ_LOG_LEVEL>(9), nullptr);
  logging::Logger::logTq(0, "tq 100% failed");
  logging::Logger::logTq(4, "tq beyond the scale");
  brel_test_emit_log(1, "brel warns");
  tapwell_initialize(tapwell_config_get_default());
  logging::Logger::logTapwell(0, "tapwell trace");
  quarnproxy_test_emit_log(5, "relay fatal");
  logging::Logger::logQuarnProxy(6, "relay off");
  upnp_test_emit_log(7, "upnp above the scale");
  logging::CloseLogger();

  const QString text = ReadFile(todaysLog(QString()));
  const auto hasRecord = [&text](const char *level, const char *message) {
    // Levels are padded to eight columns in the file, as in "INFO    " followed by the message.
    return text.contains(QString::fromLatin1(level).leftJustified(8) +
                         QString::fromLatin1(message));
  };
  EXPECT_TRUE(hasRecord("DEBUG", "[tq] tq detail")) << text.toStdString();
  // The percent sign arrives unchanged and is not read as a format directive.
  EXPECT_TRUE(hasRecord("ERROR", "[tq] tq 100% failed"));
  EXPECT_TRUE(hasRecord("ERROR", "[tq] invalid log level"));
  EXPECT_TRUE(hasRecord("WARNING", "[brel] brel warns"));
  EXPECT_TRUE(hasRecord("INFO", "[tapwell] Initialized 2.2.0"));
  EXPECT_TRUE(hasRecord("TRACE", "[tapwell] tapwell trace"));
  EXPECT_TRUE(hasRecord("FATAL", "[quarnproxy] relay fatal"));
  // upnp level 7 lies above its scale yet is kept at level OFF, while tq level 4 and quarnproxy
  // level 6 are dropped.
  EXPECT_TRUE(hasRecord("OFF", "[upnp] upnp above the scale"));
  // Each record also names the emitting function and its source file.
  EXPECT_TRUE(text.contains(QStringLiteral("upnp_test_emit_log (upnp.cpp:")));
  EXPECT_FALSE(text.contains(QStringLiteral("beyond the scale")));
  EXPECT_FALSE(text.contains(QStringLiteral("relay off")));
  // The hook installations were logged with their argument labels.
  EXPECT_TRUE(text.contains(QStringLiteral("INFO    tq::tq_log_set_callback(3, ptr) ")));
  EXPECT_TRUE(text.contains(QStringLiteral("INFO    brel::brel_set_logger(3, ptr) ")));
}

TEST_F(LibraryHooks, MessagesBelowTheProgramLevelAreDropped) {
  LogCapture capture;
  // At INFO, tq level 3 and tapwell level 1 translate below INFO and are dropped; brel level 2
  // arrives as INFO.
  setLevel(INFO);
  logging::Logger::logTq(3, "debug from tq");
  logging::Logger::logBrel(2, "info from brel");
  logging::Logger::logTapwell(1, "debug from tapwell");
  ASSERT_EQ(capture.events.size(), 1u);
  EXPECT_EQ(capture.events[0].message, "[brel] info from brel");
  EXPECT_EQ(capture.events[0].level, INFO);
  // The recorded function is the hook logBrel.
  EXPECT_NE(capture.events[0].function.find("logBrel"), std::string::npos);
}

TEST_F(LibraryHooks, AFailingHookInstallationIsLoggedAndTheProgramGoesOn) {
  // Makes brel refuse the logger; the refusal is logged as an ERROR of the installation call, and
  // logging goes on.
  brel_test_fail_set_logger(1);
  brel_test_set_last_error("logger refused");
  settings().setValue(settingsKey::logLevel, QStringLiteral("info"));
  logging::InitLogger();
  LOG_INFO("still logging");
  logging::CloseLogger();
  brel_test_fail_set_logger(0);
  const QString text = ReadFile(todaysLog(QString()));
  const QString label = QStringLiteral("brel::brel_set_logger(2, ptr)").leftJustified(50);
  EXPECT_TRUE(
      text.contains(QStringLiteral("ERROR   ") + label + QStringLiteral(" -> BREL_GENERAL_ERROR")))
      << text.toStdString();
  // The error text follows on its own line after 21 spaces.
  EXPECT_TRUE(text.contains(QStringLiteral("\n") + QString(21, QLatin1Char(' ')) +
                            QStringLiteral("logger refused")));
  EXPECT_TRUE(text.contains(QStringLiteral("still logging")));
}

TEST_F(LibraryHooks, ManyLibraryThreadsLoseNoMessage) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("info"));
  logging::InitLogger();
  std::vector<std::thread> threads;
  // Eight threads each emit 500 records, and all 4000 must be in the file once the logger is
  // closed.
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i)
        brel_test_emit_log(
            2, ("thread " + std::to_string(t) + " message " + std::to_string(i)).c_str());
    });
  for (auto &thread : threads)
    thread.join();
  logging::CloseLogger();
  EXPECT_EQ(ReadFile(todaysLog(QString())).count(QStringLiteral("[brel] thread ")), 8 * 500);
}
