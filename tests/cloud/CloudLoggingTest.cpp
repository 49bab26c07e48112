/*
 * Drives the cloud wrapper's event logging, error logging, sealed-data opening, region switching
 * and service checks against a test cloud. Each case reruns itself as a child phase: when
 * cloudPhase() is 0 it calls runCloudPhases and returns, so its body runs only in phase 1. There,
 * startProgram comes first and terminateTq last, so the library is down before the process ends.
 * Records the service receives are read back through awaitReceived and fieldOf, and local log
 * lines through LogCapture and logged.
 */
#include "CloudTestSupport.h"

#include "core/libraries/ErrorCodes.h"
#include "fakes/FakeWrappers.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <tq.h>

#include <QElapsedTimer>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamsel::test;

namespace {

// Every case reaches the same wrapper singleton through this accessor.
tq::System &cloud() {
  return *tq::System::instance();
}

} // namespace

TEST(CloudLogging, EventsAndErrorsReachTheLogService) {
  // Phase 0 is the parent run: it starts phase 1 and returns that run's outcome, so the assertions
  // below run only in the child.
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  LogCapture log;
  cloud().proceedAnonymously();
  // Closing a session drops what its sender has not sent yet.
  ASSERT_EQ(awaitReceived(QStringLiteral("LogStat"), 1).size(), 1u);
  // Closing here ensures the program-start record was sent, so the two records awaited below are
  // that start event and the event "x".
  cloud().terminate(false);
  cloud().proceedAnonymously(); // the program-start event goes once per process

  // The value's type picks its tag in the pairs field: the int 2 becomes "a=i:2", the double 2.5
  // "b=f:2.5" and the string "3" "c=s:3".
  cloud().logEvent(QStringLiteral("x"), QVariantMap{{QStringLiteral("a"), 2},
                                                    {QStringLiteral("b"), 2.5},
                                                    {QStringLiteral("c"), QStringLiteral("3")}});
  cloud().logError(42, QStringLiteral("went wrong"));
  cloud().logError(QStringLiteral("plain"));
  // The local log line appends the code in parentheses, while the cloud record keeps the
  // description and the code in separate fields.
  EXPECT_TRUE(logged(log, tamsel::log::ERROR, "went wrong (Code: 42)"));

  const auto events = awaitReceived(QStringLiteral("LogStat"), 2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(fieldOf(events[0], QStringLiteral("name")), "tamsel.ostrel.program-start");
  EXPECT_EQ(fieldOf(events[1], QStringLiteral("name")), "tamsel.ostrel.x");
  // These system pairs follow every event; os-version joins the product type and the product
  // version with a space.
  const QString fixed =
      QStringLiteral("OS=s:%1;code-base=s:ostrel desktop;cpu-architecture=s:%2;"
                     "os-friendly-name=s:%3;os-type=s:%4;os-version=s:%4 %5;"
                     "os-version-number=s:%5")
          .arg(QSysInfo::kernelType(), QSysInfo::currentCpuArchitecture(),
               QSysInfo::prettyProductName(), QSysInfo::productType(), QSysInfo::productVersion());
  // The service lists the pairs by key.
  const auto pairs = [](const QString &text) {
    QStringList list = text.split(QLatin1Char(';'));
    list.sort();
    return list;
  };
  // The start event carries only the system pairs, while the custom event puts its own three in
  // front of them.
  EXPECT_EQ(pairs(fieldOf(events[0], QStringLiteral("pairs"))), pairs(fixed));
  EXPECT_EQ(pairs(fieldOf(events[1], QStringLiteral("pairs"))),
            pairs(QStringLiteral("a=i:2;b=f:2.5;c=s:3;") + fixed));

  const auto entries = awaitReceived(QStringLiteral("Log"), 2);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(fieldOf(entries[0], QStringLiteral("description")), "went wrong");
  EXPECT_EQ(fieldOf(entries[0], QStringLiteral("error_code")), "42");
  EXPECT_EQ(fieldOf(entries[1], QStringLiteral("description")), "plain");
  // An error logged without a code reaches the service with code 1.
  EXPECT_EQ(fieldOf(entries[1], QStringLiteral("error_code")), "1");
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudLogging, SealedDataOpensInPlace) {
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  cloud().proceedAnonymously();
  const uint64_t session = tq::TqSystemTestAccess::sessionHandle();
  const QByteArray plain("measured room response");
  // The output buffer must hold the plaintext plus the library's fixed overhead.
  QByteArray sealed(plain.size() + static_cast<qsizetype>(tq_crypto_overhead()), '\0');
  ASSERT_EQ(tq_crypto_seal(session, sealed.data(), plain.constData(), plain.size()), 0);

  brel::SerialisedMeasurement record(sealed.constData(), sealed.size());
  // decrypt repoints data and size at record.bytes, which now holds the plaintext.
  cloud().decrypt(record);
  EXPECT_EQ(QByteArray(record.data, record.size), plain);
  EXPECT_EQ(record.bytes, plain);

  // Too short to be sealed, or tampered with: refused, the record unchanged.
  brel::SerialisedMeasurement shortRecord(sealed.constData(), 10);
  QByteArray tampered = sealed;
  // Flips the lowest bit of the last byte.
  tampered[tampered.size() - 1] = static_cast<char>(tampered.back() ^ 1);
  brel::SerialisedMeasurement badRecord(tampered.constData(), tampered.size());
  for (brel::SerialisedMeasurement *bad : {&shortRecord, &badRecord}) {
    const char *before = bad->data;
    const qint64 size = bad->size;
    // A refused record throws a cloud code and keeps its original pointer and size.
    EXPECT_THROW(cloud().decrypt(*bad), TamselZazadivResult::Code);
    EXPECT_EQ(bad->data, before);
    EXPECT_EQ(bad->size, size);
  }
  cloud().terminate(false);
  cloud().terminateTq();
}

TEST(CloudLogging, RegionSwitchIsLoggedByName) {
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  LogCapture log;
  cloud().setServerRegion(true);
  EXPECT_TRUE(logged(log, tamsel::log::INFO, "tq_set_region(CHINA)"));
  EXPECT_TRUE(cloud().isChinaRegion());
  cloud().setServerRegion(false);
  EXPECT_TRUE(logged(log, tamsel::log::INFO, "tq_set_region(GLOBAL)"));
  EXPECT_FALSE(cloud().isChinaRegion());
  // Set straight through the library: a region value other than the two the wrapper names reads as
  // not China.
  ASSERT_EQ(tq_set_region(3), TQ_SUCCESS); // a region this program does not know
  EXPECT_FALSE(cloud().isChinaRegion());
  cloud().terminateTq();
}

TEST(CloudLogging, ServiceChecksAnswerForTheTestCloud) {
  if (cloudPhase() == 0)
    return runCloudPhases(1);
  startProgram();
  // get blocks until the checks have answered.
  EXPECT_TRUE(cloud().checkServerZazadivions().get());
  cloud().terminateTq();
}

TEST(CloudLogging, EndingTheLibraryCutsServiceChecksShort) {
  // Every check would wait out its whole minute.
  if (cloudPhase() == 0)
    return runCloudPhases(1, {}, cloudServicesOnAClosedPort());
  startProgram();
  LogCapture log;
  // The checks run asynchronously while terminateTq is called at once.
  std::future<bool> checks = cloud().checkServerZazadivions();
  QElapsedTimer elapsed;
  elapsed.start();
  // Returns only once no check is inside the library, so the process may end.
  cloud().terminateTq();
  EXPECT_FALSE(checks.get());
  // Under 30 s shows the checks were ended early rather than waiting out their timeout.
  EXPECT_LT(elapsed.elapsed(), 30000);
  EXPECT_FALSE(logged(log, tamsel::log::ERROR, "Log server connection test failed"));
}

TEST(CloudLogging, ServiceChecksFailForClosedPorts) {
  if (cloudPhase() == 0)
    return runCloudPhases(1, {}, cloudServicesOnAClosedPort());
  startProgram();
  LogCapture log;
  // The auth and calc failures are already logged when get returns.
  EXPECT_FALSE(cloud().checkServerZazadivions().get());
  EXPECT_TRUE(logged(log, tamsel::log::ERROR, "Auth server connection test failed"));
  EXPECT_TRUE(logged(log, tamsel::log::ERROR, "Calc server connection test failed"));
  // The log service's check runs on its own and is not waited for: it must
  // end before the library does, or it would log into a process being torn down.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return logged(log, tamsel::log::ERROR, "Log server connection test failed"); },
      120000));
  cloud().terminateTq();
}
