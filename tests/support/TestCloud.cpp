/*
 * Runs the project's test cloud server with fresh certificates and gives client programs the
 * environment that points them at it. A `TestCloud` makes its certificates when constructed,
 * writes them to its work folder and starts the server on a port the server chooses, then reports
 * the address, log paths and client environment. `runCloudPhases` runs the current gtest case
 * again as a child once per phase, each with the phase number, one shared home and optionally a
 * restarted server; `cloudPhase` tells the child which phase it is in.
 */
#include "TestCloud.h"

#include "ServerProcess.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tamsel::test {

namespace {

// Owner-only: one of them is a private key.
bool writeFile(const QString &path, const QByteArray &content) {
  // Permissions are narrowed after opening and before writing; any failing step makes the whole
  // write false.
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(content) == content.size();
}

} // namespace

// Certificate creation can throw std::runtime_error, so construction can fail before any server
// starts.
TestCloud::TestCloud() : certificates_(makeTestCertificates()) {}

// Stopping a server that never started does nothing, since stopServerProcess returns for a process
// not running.
TestCloud::~TestCloud() {
  stopServerProcess(process_);
}

bool TestCloud::start(const QStringList &extraArguments) {
  const QString certificatePath = work_.path() + QStringLiteral("/server.pem");
  const QString keyPath = work_.path() + QStringLiteral("/server.key");
  if (!writeFile(certificatePath, certificates_.serverCertificatePem) ||
      !writeFile(keyPath, certificates_.serverKeyPem)) {
    error_ = QStringLiteral("cannot write the server certificate to ") + work_.path();
    return false;
  }
  // Port 0 lets the server pick a free port, which it reports on its "PORT <n>" line; a failure
  // leaves port_ at 0 and the reason in error_.
  port_ = startServerProcess(
      process_, QStringLiteral(TAMSEL_TEST_BINARY_DIR "/bin/tamsel_testcloud"),
      QStringList{QStringLiteral("--cert"), certificatePath, QStringLiteral("--key"), keyPath,
                  QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--call-log"),
                  callLogPath(), QStringLiteral("--record"), recordPath()} +
          extraArguments,
      error_);
  return port_ > 0;
}

QString TestCloud::address() const {
  return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString TestCloud::callLogPath() const {
  return work_.path() + QStringLiteral("/calls.log");
}

QString TestCloud::recordPath() const {
  return work_.path() + QStringLiteral("/record.log");
}

// The address uses port_, so this is only meaningful after a successful start.
QStringList TestCloud::clientEnvironment() const {
  const QString target = address();
  return {QStringLiteral("TAMSEL_ZAZADIV_AUTH_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_CALC_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_BLOB_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_ZAZADIV_LOG_TEST_SERVER=") + target,
          QStringLiteral("TAMSEL_CA_OVERRIDE=") + caPem(),
          QStringLiteral("TAMSEL_TESTCLOUD_CALL_LOG=") + callLogPath(),
          QStringLiteral("TAMSEL_TESTCLOUD_RECORD=") + recordPath()};
}

QStringList cloudServicesOnAClosedPort() {
  // Nothing listens on port 1, so these clients fail to connect.
  return {QStringLiteral("TAMSEL_ZAZADIV_AUTH_TEST_SERVER=127.0.0.1:1"),
          QStringLiteral("TAMSEL_ZAZADIV_CALC_TEST_SERVER=127.0.0.1:1"),
          QStringLiteral("TAMSEL_ZAZADIV_LOG_TEST_SERVER=127.0.0.1:1")};
}

QStringList readCallLog(const QString &path) {
  // Empty lines, including the one after a final newline, are dropped.
  return QString::fromUtf8(fileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void runCloudPhases(int phases, const QStringList &cloudArguments,
                    const QStringList &extraEnvironment, bool restartCloud) {
  auto cloud = std::make_unique<TestCloud>();
  ASSERT_TRUE(cloud->start(cloudArguments)) << cloud->error().toStdString();
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  // "Suite.Name" selects just this case when the child runs as a test filter.
  const QString filter =
      QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
  // The phases of one case share a home; no other case's session files are in it.
  const QString home = tempHome() + QStringLiteral("/cloud-") + filter;
  // Leftovers from an earlier run are removed, so phase 1 always starts with an empty home.
  QDir(home).removeRecursively();
  const QStringList ownHome = {
      QStringLiteral("HOME=") + home,
      QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
      QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/.local/share"),
      QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/.cache"),
      QStringLiteral("XDG_STATE_HOME=") + home + QStringLiteral("/.local/state")};
  for (int phase = 1; phase <= phases; ++phase) {
    // A restart brings new certificates and a new port, which the next child receives through
    // clientEnvironment.
    if (restartCloud && phase > 1) {
      cloud.reset(); // stopped before the next one takes its state
      cloud = std::make_unique<TestCloud>();
      ASSERT_TRUE(cloud->start(cloudArguments)) << cloud->error().toStdString();
    }
    const ChildResult child =
        runSelfAsChild(filter,
                       cloud->clientEnvironment() + ownHome + extraEnvironment +
                           QStringList{QStringLiteral("TAMSEL_CLOUD_PHASE=%1").arg(phase)},
                       240000);
    // On a failed assertion the gtest macro returns from this function, so no later phase runs.
    ASSERT_FALSE(child.crashed) << "phase " << phase << ", signal " << child.signal << "\n"
                                << child.output.toStdString();
    ASSERT_EQ(child.exitCode, 0) << "phase " << phase << "\n" << child.output.toStdString();
    // A filter that matched no case also exits with 0; requiring one passed test shows the case
    // really ran.
    ASSERT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        << child.output.toStdString();
  }
}

int cloudPhase() {
  // The parent always gets 0; in a child an unset or non-numeric variable also gives 0.
  return isChildProcess() ? qEnvironmentVariableIntValue("TAMSEL_CLOUD_PHASE") : 0;
}

} // namespace tamsel::test
