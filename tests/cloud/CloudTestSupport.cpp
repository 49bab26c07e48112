#include "CloudTestSupport.h"

#include "TestCloud.h"
#include "TestSupport.h"
#include "util/FileUtils.h"
#include "wrappers/TqSystem.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tamsel::test {

void runCloudPhases(int phases, const QStringList &cloudArguments,
                    const QStringList &extraEnvironment) {
  TestCloud cloud;
  ASSERT_TRUE(cloud.start(cloudArguments)) << cloud.error().toStdString();
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter =
      QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
  for (int phase = 1; phase <= phases; ++phase) {
    const ChildResult child =
        runSelfAsChild(filter,
                       cloud.clientEnvironment() + extraEnvironment +
                           QStringList{QStringLiteral("TAMSEL_CLOUD_PHASE=%1").arg(phase)},
                       240000);
    ASSERT_FALSE(child.crashed) << "phase " << phase << "\n" << child.output.toStdString();
    ASSERT_EQ(child.exitCode, 0) << "phase " << phase << "\n" << child.output.toStdString();
    ASSERT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << child.output.toStdString();
  }
}

int cloudPhase() {
  return isChildProcess() ? qEnvironmentVariableIntValue("TAMSEL_CLOUD_PHASE") : 0;
}

RecordingController &startProgram() {
  ensureApplication();
  tamsel::log::setLevel(tamsel::log::DEBUG);
  auto *controller = new RecordingController;
  setAppControlBase(controller);
  tq::System::instance()->initializeTq();
  return *controller;
}

std::vector<QStringList> received(const QString &kind) {
  std::vector<QStringList> lines;
  for (const QString &line : readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD"))) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.value(0) == kind)
      lines.push_back(fields);
  }
  return lines;
}

int countLogged(LogCapture &capture, const std::string &text) {
  std::lock_guard lock(capture.mutex);
  int count = 0;
  for (const auto &event : capture.events)
    if (event.message.find(text) != std::string::npos)
      ++count;
  return count;
}

bool logged(LogCapture &capture, int level, const std::string &text) {
  std::lock_guard lock(capture.mutex);
  for (const auto &event : capture.events)
    if (event.level == level && event.message.find(text) != std::string::npos)
      return true;
  return false;
}

QByteArray fileBytes(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

QString sessionFile(const QString &name) {
  return sessionDir().filePath(name);
}

} // namespace tamsel::test
