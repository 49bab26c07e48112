/*
 * Support for tests that need a Qt application, file contents, a memory cap or a fresh process.
 * runSelfAsChild reruns this executable with a gtest filter and the TAMSEL_TEST_CHILD marker that
 * isChildProcess reads. runCurrentTestInChild builds that filter from the running test and checks
 * that the child passed.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <sys/resource.h>

namespace tamsel::test {

namespace {
// QApplication keeps references to argc and argv, so they are static and live for the whole
// process.
int fakeArgc = 1;
char fakeName[] = "tamsel-test";
char *fakeArgv[] = {fakeName, nullptr};
} // namespace

QString tempHome() {
  return QString::fromLocal8Bit(qgetenv("HOME"));
}

void ensureApplication() {
  if (QCoreApplication::instance() != nullptr)
    return;
  // Set before the application is constructed, because the platform plugin is chosen at that
  // point.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit Qt's own statics are already gone when a static
  // application object would be destroyed, and its destructor then crashes.
  new QApplication(fakeArgc, fakeArgv);
}

QByteArray fileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString selfPath() {
  return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

void limitAddressSpace() {
  QFile status(QStringLiteral("/proc/self/status"));
  ASSERT_TRUE(status.open(QIODevice::ReadOnly));
  qint64 kilobytes = 0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmSize:"))
      kilobytes = line.mid(7).trimmed().split(' ').first().toLongLong();
  ASSERT_GT(kilobytes, 0);
  // 512 MiB beyond the current size, converted to bytes: 100000 kB gives (100000 + 524288) * 1024.
  const rlim_t limit = rlim_t(kilobytes + 512 * 1024) * 1024;
  const rlimit cap{limit, limit};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &cap), 0);
}

bool isChildProcess() {
  return qEnvironmentVariableIsSet("TAMSEL_TEST_CHILD");
}

ChildResult runSelfAsChild(const QString &gtestFilter, const QStringList &extraEnvironment,
                           int timeoutMs) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TAMSEL_TEST_CHILD"), QStringLiteral("1"));
  for (const QString &entry : extraEnvironment) {
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    // Entries with no '=', or with '=' first, are skipped.
    if (eq > 0)
      env.insert(entry.left(eq), entry.mid(eq + 1));
  }
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(selfPath(), {QStringLiteral("--gtest_filter=") + gtestFilter});
  ChildResult result;
  // A child that never starts returns the defaults: exit code -1, not crashed and no output.
  if (!process.waitForStarted(timeoutMs))
    return result;
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    // After a timeout the child is killed, and the output it wrote so far is still returned.
    process.waitForFinished();
  }
  result.output = QString::fromLocal8Bit(process.readAll());
  if (process.exitStatus() == QProcess::CrashExit) {
    result.crashed = true;
    result.signal = process.exitCode();
  } else {
    result.exitCode = process.exitCode();
  }
  return result;
}

void runCurrentTestInChild(const QStringList &extraEnvironment, int timeoutMs) {
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter =
      QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
  const ChildResult child = runSelfAsChild(filter, extraEnvironment, timeoutMs);
  EXPECT_FALSE(child.crashed) << "signal " << child.signal << "\n" << child.output.toStdString();
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  // The child must also print exactly one passed test, so a filter that matched no test fails
  // here.
  EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
      << child.output.toStdString();
}

} // namespace tamsel::test

namespace tamsel::test {

int loggedCalls(const QString &log, const QString &function) {
  const QRegularExpression line(
      QStringLiteral("^[0-9:.]+ INFO +%1[ (]").arg(QRegularExpression::escape(function)),
      QRegularExpression::MultilineOption);
  return int(log.count(line));
}

} // namespace tamsel::test
