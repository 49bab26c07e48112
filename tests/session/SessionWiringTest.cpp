/*
 * Tests how the session's signal connections fan out: its own signals trigger dependent updates,
 * and signals from the device, filter-design and measurement singletons reach the session's state
 * and signals. Each case takes the shared session, spies on the signals it cares about, emits one
 * source signal and counts the results. Signals emitted on a worker thread are handled later, on
 * the GUI thread, once events are processed.
 */
#include "SessionTestSupport.h"

#include "fakes/FakeWrappers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using tamsel::test::session;

TEST(SessionWiring, OwnSignalsFanOutToTheDependentUpdates) {
  SessionInfoDesktop &s = session();
  QSignalSpy joinCentre(&s, &SessionInfoBase::joinCentreChanged);
  QSignalSpy veltra(&s, &SessionInfoBase::veltraSettingChanged);
  QSignalSpy crossTerms(&s, &SessionInfoBase::usedCrossTermsInProcessUnitChanged);

  emit s.selectedCorrectionChanged();
  EXPECT_EQ(joinCentre.count(), 1);

  // The flag is forwarded as the argument of veltraSettingChanged: 1 for true and 0 for false.
  emit s.groupMappingChanged(true);
  ASSERT_EQ(veltra.count(), 1);
  EXPECT_EQ(veltra.at(0).at(0).toInt(), 1);
  // Once for the group change itself, once for the Veltra setting it raises.
  EXPECT_EQ(crossTerms.count(), 2);

  emit s.groupMappingChanged(false);
  ASSERT_EQ(veltra.count(), 2);
  EXPECT_EQ(veltra.at(1).at(0).toInt(), 0);

  // Each Veltra setting change raises a recount of the cross terms in the unit.
  emit s.veltraSettingChanged(5);
  EXPECT_EQ(crossTerms.count(), 5);
}

TEST(SessionWiring, RecordingDeviceChangeReportsADeviceChange) {
  SessionInfoDesktop &s = session();
  QSignalSpy deviceChanged(&s, &SessionInfoBase::deviceChanged);
  emit brel::Device::instance()->recordingDeviceChanged();
  EXPECT_EQ(deviceChanged.count(), 1);
}

TEST(SessionWiring, SignalsFromWorkerThreadsAreHandledOnTheGuiThread) {
  SessionInfoDesktop &s = session();
  QThread *handledOn = nullptr;
  QObject listening; // the session outlives this case
  QObject::connect(&s, &SessionInfoBase::deviceChanged, &listening,
                   [&handledOn] { handledOn = QThread::currentThread(); });
  QSignalSpy deviceChanged(&s, &SessionInfoBase::deviceChanged);
  // The emit happens off the GUI thread, so it is queued: nothing arrives before the join, and
  // wait() runs the event loop that delivers it.
  std::thread worker([] { emit brel::Device::instance()->recordingDeviceChanged(); });
  worker.join();
  EXPECT_EQ(deviceChanged.count(), 0);
  ASSERT_TRUE(deviceChanged.wait(2000));
  EXPECT_EQ(handledOn, QCoreApplication::instance()->thread());
}

TEST(SessionWiring, HighGainWindowOpensOnceAndEndsWithItsTimer) {
  SessionInfoDesktop &s = session();
  QSignalSpy changed(&s, &SessionInfoBase::highGainAllowedChanged);
  auto *device = brel::Device::instance();
  const auto now = static_cast<qulonglong>(QDateTime::currentMSecsSinceEpoch());

  // Opening the window emits the flag together with its start and end.
  emit device->highGainAllowed(now, now + 60000);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_TRUE(changed.at(0).at(0).toBool());
  EXPECT_EQ(changed.at(0).at(1).toULongLong(), now);
  EXPECT_EQ(changed.at(0).at(2).toULongLong(), now + 60000);
  EXPECT_TRUE(s.isHighGainAllowed());

  // A second report only moves the end of the open window.
  emit device->highGainAllowed(now, now + 150);
  EXPECT_EQ(changed.count(), 1);

  // The end was moved to 150 ms after now, so the window's timer closes it within the wait and
  // emits false with zeroed times.
  ASSERT_TRUE(changed.wait(5000));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_FALSE(changed.at(1).at(0).toBool());
  EXPECT_EQ(changed.at(1).at(1).toULongLong(), 0U);
  EXPECT_EQ(changed.at(1).at(2).toULongLong(), 0U);
  EXPECT_FALSE(s.isHighGainAllowed());
}

TEST(SessionWiring, BassControlResultsFollowTheFilterDesign) {
  SessionInfoDesktop &s = session();
  auto *design = brel::FilterDesign::instance();
  QSignalSpy data(&s, &SessionInfoBase::bassControlDataChanged);
  QSignalSpy calculated(&s, &SessionInfoBase::bassControlCalculatedChanged);
  QSignalSpy unsaved(&s, &SessionInfoBase::hasUnsavedWorkChanged);

  emit design->designCompleted();
  EXPECT_EQ(data.count(), 1);
  // The calculated flag signals only when it flips, so a design that is already not calculated
  // emits nothing.
  EXPECT_EQ(calculated.count(), 0);
  EXPECT_FALSE(s.hasUnsavedWork());

  emit design->bcOptimiseCompleted();
  EXPECT_EQ(data.count(), 2);
  EXPECT_EQ(calculated.count(), 1);
  EXPECT_TRUE(s.isBcCalculated());
  // Only the first optimise marks the work unsaved; the second one and the later design completion
  // leave the unsaved count at 1.
  EXPECT_TRUE(s.hasUnsavedWork());
  EXPECT_EQ(unsaved.count(), 1);

  emit design->bcOptimiseCompleted();
  EXPECT_EQ(data.count(), 3);
  EXPECT_EQ(calculated.count(), 1);

  emit design->designCompleted();
  EXPECT_EQ(data.count(), 4);
  EXPECT_EQ(calculated.count(), 2);
  EXPECT_FALSE(s.isBcCalculated());
  EXPECT_EQ(unsaved.count(), 1);
}

TEST(SessionWiring, DestroyedDesignClearsTheVeltraResult) {
  SessionInfoDesktop &s = session();
  QSignalSpy calculated(&s, &SessionInfoBase::veltraCalculatedChanged);
  auto *design = brel::FilterDesign::instance();

  emit design->brelFilterDesignDestroyed();
  // Nothing is emitted while the result is already not calculated.
  EXPECT_EQ(calculated.count(), 0);

  s.setVeltraCalculated(true);
  emit design->brelFilterDesignDestroyed();
  // The count is 2: one for setting it true and one for the clear.
  EXPECT_EQ(calculated.count(), 2);
  EXPECT_FALSE(s.isVeltraCalculated());
}

TEST(SessionWiring, MeasurementChangeLeavesZeroShelvesAlone) {
  SessionInfoDesktop &s = session();
  QSignalSpy bass(&s, &SessionInfoBase::bassShelfChanged);
  QSignalSpy treble(&s, &SessionInfoBase::trebleShelfChanged);
  // Shelves that are already at zero are not reset again, so neither shelf signal fires.
  emit brel::Measurement::instance()->measurementChanged();
  EXPECT_EQ(bass.count(), 0);
  EXPECT_EQ(treble.count(), 0);
  EXPECT_EQ(s.getBassShelf(), 0.0);
}

TEST(SessionWiring, DevicePropertiesAreAskedFromTheWrapper) {
  SessionInfoDesktop &s = session();
  // Before a device connects, each property is an empty string.
  EXPECT_EQ(s.deviceId(), "");
  EXPECT_EQ(s.manufacturer(), "");
  brel::DeviceTestAccess::Data data;
  data.uuid = QStringLiteral("dev-uuid");
  data.manufacturer = QStringLiteral("Maker");
  data.configuration = QStringLiteral("7.1.4");
  brel::DeviceTestAccess::connect(data);
  EXPECT_EQ(s.deviceId(), "dev-uuid");
  EXPECT_EQ(s.manufacturer(), "Maker");
  EXPECT_EQ(s.systemConfig(), "7.1.4");
}
