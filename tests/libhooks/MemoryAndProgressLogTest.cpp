/*
 * Checks the memory log and the progress log. The memory log is a file of program and memory
 * details that is reported and deleted at the next check if a run leaves it behind. The progress
 * log writes at most one line a minute. Both are driven through detail functions that take the
 * time as an argument, so the cases need no waiting.
 */
#include "LogCapture.h"
#include "core/app/BuildInfo.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tamsel::log;

TEST(MemoryLog, HasTheTenLineLayout) {
  // The time is 125 seconds after program start, so the runtime line reads 125 s.
  const QDateTime now = logging::detail::programStartTime().addSecs(125);
  const QStringList lines =
      logging::detail::memoryLogText(QStringLiteral("measurement starting"), now)
          .split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[0], QStringLiteral("Post crash memory log:"));
  EXPECT_EQ(lines[1], QStringLiteral("Program version: %1 (%2)")
                          .arg(QString::fromUtf8(buildInfo::softwareVersion),
                               QString::fromUtf8(buildInfo::buildNumber)));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("OS: ")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("CPU architecture: ")));
  EXPECT_EQ(lines[4], QStringLiteral("Context: measurement starting"));
  EXPECT_EQ(lines[5], QString());
  EXPECT_EQ(lines[6], QStringLiteral("runtime:      125 s"));
  for (int i = 7; i < 10; ++i) {
    // Each memory line is 20 characters: an 11-character label, a 6-character number and " MB".
    EXPECT_EQ(lines[i].size(), 11 + 6 + 3) << lines[i].toStdString();
    EXPECT_TRUE(lines[i].endsWith(QStringLiteral(" MB")));
  }
  EXPECT_TRUE(lines[7].startsWith(QStringLiteral("available: ")));
  EXPECT_TRUE(lines[8].startsWith(QStringLiteral("footprint: ")));
  EXPECT_TRUE(lines[9].startsWith(QStringLiteral("peak:      ")));
}

TEST(MemoryLog, WrittenOnlyAfterTheFirstCheck) {
  // Before CheckMemoryLog has run, logging memory usage writes nothing.
  logMemoryUsage(QStringLiteral("too early"));
  EXPECT_FALSE(QFile::exists(memoryLogPath()));
  logging::CheckMemoryLog();
  logMemoryUsage(QStringLiteral("measurement completed"));
  EXPECT_TRUE(ReadFile(memoryLogPath()).contains(QStringLiteral("Context: measurement completed")));
  removeMemoryLog();
  EXPECT_FALSE(QFile::exists(memoryLogPath()));
}

TEST(MemoryLog, ALogLeftByAKilledRunIsReportedAndDeleted) {
  ASSERT_TRUE(
      WriteFile(memoryLogPath(), QStringLiteral("Post crash memory log:\nContext: export")));
  LogCapture capture;
  setLevel(INFO);
  // A memory log found at the check is logged as an ERROR through the tq wrapper and then deleted.
  logging::CheckMemoryLog();
  EXPECT_FALSE(QFile::exists(memoryLogPath()));
  // Handed to the cloud wrapper, which logs it and then its call of the
  // cloud log service (refused here: no cloud session is open).
  ASSERT_FALSE(capture.events.empty());
  EXPECT_EQ(capture.events[0].level, ERROR);
  EXPECT_EQ(capture.events[0].message, "Post crash memory log:\nContext: export");
  EXPECT_NE(capture.events[0].function.find("tq::System::Impl::logError"), std::string::npos)
      << capture.events[0].function;
  int reported = 0;
  for (const auto &event : capture.events)
    reported += event.message.find("Post crash memory log") != std::string::npos;
  EXPECT_EQ(reported, 1);
  EXPECT_NE(capture.events[1].message.find("tq_log_text"), std::string::npos);
}

TEST(ProgressLog, AtMostOneLinePerMinuteAndOnlyAfterAReset) {
  LogCapture capture;
  setLevel(INFO);
  const QDateTime start = QDateTime::currentDateTimeUtc();
  // Before any reset, even a time an hour later gives no line.
  logging::detail::logProgressAt(0.1f, start.addSecs(3600));
  EXPECT_TRUE(capture.events.empty());

  logging::detail::resetProgressTimerAt(start);
  logging::detail::logProgressAt(0.2f, start.addSecs(59));
  EXPECT_TRUE(capture.events.empty());
  logging::detail::logProgressAt(0.25f, start.addSecs(60));
  // At 119 s only 59 s have passed since the line at 60 s, so nothing is logged; 120 s logs again.
  logging::detail::logProgressAt(0.3f, start.addSecs(119));
  logging::detail::logProgressAt(1.0f / 3, start.addSecs(120));
  ASSERT_EQ(capture.events.size(), 2u);
  EXPECT_EQ(capture.events[0].message, "Operation progress: 0.25");
  // A third is printed with six decimals.
  EXPECT_EQ(capture.events[1].message, "Operation progress: 0.333333");
}
