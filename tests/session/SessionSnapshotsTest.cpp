/*
 * Exercises the session's measured positions and its snapshots of calculation results. Measurement
 * completions and device disconnections are fed in by emitting signals on the measurement and
 * device singletons, while SessionTestAccess writes the session's private tables directly.
 * Snapshots are keyed by time. The helpers build automatic snapshots, snapshots with design blobs
 * of a chosen size, and grouped snapshots whose loading finishes later, so those tests wait on
 * snapshotLoaded or snapshotLoadFailed. Results forced on the filter-design library drive the
 * failure paths.
 */
#include "SessionTestSupport.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tamsel::test;
using brel::FilterDesignTestAccess;
using brel::MeasurementTestAccess;

namespace {

// Reports each position as measured, in the order given.
void measure(std::initializer_list<int> positions) {
  for (int position : positions)
    emit brel::Measurement::instance()->measurementCompletedOk(position);
}

// Fixed UTC times, one second per step, give stable snapshot keys that sort in the same order as
// the argument.
QDateTime at(int seconds) {
  return QDateTime::fromSecsSinceEpoch(1700000000 + seconds, Qt::UTC);
}

// bcAutosave marks a snapshot as automatic, which is the kind the session prunes.
CalculationResult automatic(const QString &name = {}) {
  CalculationResult record;
  record.name = name;
  record.bcAutosave = true;
  return record;
}

// A snapshot of the front pair grouped under -4 with a design blob.
CalculationResult groupedSnapshot(int correction,
                                  std::shared_ptr<brel::SerialisedFilterDesign> design = nullptr) {
  // Six bytes: the text without its terminating zero.
  static const char blob[] = "design";
  CalculationResult record;
  record.selectedCorrection = correction;
  record.filterDesign =
      design ? std::move(design) : std::make_shared<brel::SerialisedFilterDesign>(blob, 6);
  GroupInfo front;
  front.bassShelf = 5.0F;
  front.veltraSettings[-4][VeltraParameter::On] = true;
  // Settings keyed 9 name no group in this snapshot, so loading is expected to drop them.
  front.veltraSettings[9][VeltraParameter::On] = true;
  record.groups[-4] = front;
  record.groupChannels[-4] = {0, 1};
  return record;
}

// Stores the snapshot with the calculated settings it is made with.
void addGrouped(SessionInfoBase &s, const QDateTime &time, CalculationResult record) {
  GroupInfo used;
  used.veltraSettings[-4][VeltraParameter::Smooth] = true;
  // Adding copies the session's calculated settings into the snapshot, so they are set first.
  SessionTestAccess::calculatedSettings(s) = {{0, used}};
  s.addCalculationResult(time, std::move(record));
}

} // namespace

TEST(SessionSnapshots, CompletedPositionGrowsBothListsAndErasesSnapshots) {
  SessionInfoDesktop &s = session();
  s.addCalculationResult(at(1), CalculationResult());
  // Position 7 is held as imprecise.
  holdMeasurement(R"({"positions": [7], "precise": [false]})");
  QSignalSpy any(&s, &SessionInfoBase::anyPositionMeasuredChanged);
  QSignalSpy sweetspot(&s, &SessionInfoBase::validSweetspotChanged);
  measure({7});
  // Both lists grow to cover position 7. The earlier, unmeasured places count as precise, and
  // position 7 does not.
  EXPECT_EQ(s.getMeasuredPositions(), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(s.getPrecisePositions(), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(s.numOfMeasuredPositions(), 1);
  EXPECT_EQ(s.numOfBadMeasurements(), 1);
  EXPECT_FALSE(s.hasValidSweetspot());
  EXPECT_TRUE(s.hasMeasurement());
  EXPECT_TRUE(s.hasUnsavedWork());
  // The completed measurement erased the snapshot that was added just before it.
  EXPECT_TRUE(s.getCalculationResults().empty());
  EXPECT_EQ(any.count(), 1);
  EXPECT_EQ(sweetspot.count(), 1);

  // Clearing beyond the list changes no bit but still counts as a change.
  s.addCalculationResult(at(2), CalculationResult());
  s.setUnsavedWork(false);
  emit brel::Measurement::instance()->measurementCleared(12);
  EXPECT_TRUE(s.hasUnsavedWork());
  EXPECT_TRUE(s.getCalculationResults().empty());
  EXPECT_EQ(sweetspot.count(), 2);
  emit brel::Measurement::instance()->measurementCleared(7);
  // Clearing the real position removes the only measurement, and the bad count with it.
  EXPECT_FALSE(s.hasMeasurement());
  EXPECT_EQ(s.numOfBadMeasurements(), 0);
}

TEST(SessionSnapshots, SufficiencyNeedsThreePreciseMeasurementsAndTheSweetspot) {
  SessionInfoDesktop &s = session();
  EXPECT_FALSE(s.hasUsableSweetspotMeasurement());
  holdMeasurement(R"({"positions": [2], "precise": [false]})");
  // Of positions 0 to 2, position 2 is imprecise. Two precise measurements are not enough, and
  // measuring 3 as well makes three.
  measure({0, 1, 2});
  EXPECT_TRUE(s.hasValidSweetspot());
  EXPECT_TRUE(s.anyPositionBeyondFirstMeasured());
  EXPECT_FALSE(s.hasSufficientMeasurements());
  measure({3});
  EXPECT_TRUE(s.hasSufficientMeasurements());
  EXPECT_TRUE(s.hasUsableSweetspotMeasurement());
  // While the measurement is busy the sweetspot measurement is not usable, and finalize restores
  // it.
  MeasurementTestAccess::keepBusy();
  EXPECT_FALSE(s.hasUsableSweetspotMeasurement());
  brel::Measurement::instance()->finalize();
  EXPECT_TRUE(s.hasUsableSweetspotMeasurement());

  // WideSofa has 17 positions. Measuring position 19 stretches the count to 20, and changing the
  // arrangement afterwards does not shrink it.
  s.setArrangement(Arrangement::WideSofa, 0);
  EXPECT_EQ(s.getNumPositions(), 17);
  measure({19});
  EXPECT_EQ(s.getNumPositions(), 20);
  s.setArrangement(Arrangement::CarSeat, 0);
  EXPECT_EQ(s.getNumPositions(), 20);
}

TEST(SessionSnapshots, AutomaticSnapshotsAreKeptToTheThreeNewest) {
  SessionInfoDesktop &s = session();
  // A named automatic snapshot and a manual one both survive. Of the five unnamed automatic
  // snapshots at 2 to 6, only the newest three remain.
  s.addCalculationResult(at(0), automatic(QStringLiteral("named")));
  s.addCalculationResult(at(1), CalculationResult());
  for (int i = 2; i < 7; ++i)
    s.addCalculationResult(at(i), automatic());
  std::vector<QDateTime> kept;
  for (const auto &entry : s.getCalculationResults())
    kept.push_back(entry.first);
  EXPECT_EQ(kept, (std::vector<QDateTime>{at(0), at(1), at(4), at(5), at(6)}));
  // The newest addition becomes the current snapshot.
  EXPECT_EQ(s.getCurrentSnapshotTime(), at(6));
  EXPECT_NE(s.findCalculationResult(at(5)), nullptr);
  EXPECT_EQ(s.findCalculationResult(at(2)), nullptr);
  s.eraseCalculationResult(at(5));
  // Erasing a time that has no snapshot changes nothing, so the count goes from five to four.
  s.eraseCalculationResult(at(99));
  EXPECT_EQ(s.getCalculationResults().size(), 4U);
}

TEST(SessionSnapshots, AutomaticSnapshotsOverTheSizeLimitGoOldestFirstButOneStays) {
  SessionInfoDesktop &s = session();
  constexpr qint64 mib = 1024 * 1024;
  // One 101 MiB buffer backs the blobs, and each blob is made from the first size bytes of it.
  const std::vector<char> bytes(size_t(101 * mib), 'x');
  const auto withBlob = [&bytes](qint64 size) {
    CalculationResult record = automatic();
    record.filterDesign = std::make_shared<brel::SerialisedFilterDesign>(bytes.data(), size);
    return record;
  };
  s.addCalculationResult(at(1), withBlob(30 * mib));
  s.addCalculationResult(at(2), withBlob(40 * mib));
  s.addCalculationResult(at(3), withBlob(35 * mib));
  // 30 + 40 + 35 = 105 MiB is over the limit, so the oldest snapshot, 30 MiB, goes, and the
  // remaining 75 MiB fits.
  EXPECT_EQ(s.getCalculationResults().size(), 2U);
  EXPECT_EQ(s.findCalculationResult(at(1)), nullptr);
  // A 101 MiB blob is over the limit on its own. The older snapshots go, and the newest one stays
  // even so.
  s.addCalculationResult(at(4), withBlob(101 * mib));
  ASSERT_EQ(s.getCalculationResults().size(), 1U);
  EXPECT_NE(s.findCalculationResult(at(4)), nullptr);
}

TEST(SessionSnapshots, AddingTakesTheCalculatedSettingsAndWithdrawsSaving) {
  SessionInfoDesktop &s = session();
  // The calculated settings of group 3 must end up copied into the new snapshot.
  SessionTestAccess::calculatedSettings(s)[3].bassShelf = 2.0F;
  s.setCanSaveSnapshot(true);
  QSignalSpy canSave(&s, &SessionInfoBase::canSaveSnapshotChanged);
  s.addCalculationResult(at(1), CalculationResult());
  EXPECT_EQ(s.findCalculationResult(at(1))->calculatedSettings.at(3).bassShelf, 2.0F);
  // Adding a snapshot withdraws the offer to save one, and this is signalled once.
  EXPECT_FALSE(s.canSaveSnapshot());
  EXPECT_EQ(canSave.count(), 1);
}

TEST(SessionSnapshots, SettingChangesAllowASnapshotOnlyUnderVeltra) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(2));
  s.createGroup({0}, -1);
  s.setBassShelf(0, 3.0);
  // Without the Veltra correction, a setting change does not offer a snapshot.
  EXPECT_FALSE(s.canSaveSnapshot());

  s.setSelectedCorrection(Correction::Veltra, false);
  const QDateTime before = QDateTime::currentDateTime();
  s.setBassShelf(0, 4.0);
  EXPECT_TRUE(s.canSaveSnapshot());
  // Under Veltra the same change offers one and moves the current snapshot time to the present.
  EXPECT_GE(s.getCurrentSnapshotTime(), before);

  QSignalSpy loaded(&s, &SessionInfoBase::snapshotLoaded);
  // No snapshot is stored at 42 s, yet the load reports at once, takes that time as current and
  // withdraws the save offer.
  s.loadSnapshot(at(42), false);
  ASSERT_EQ(loaded.count(), 1);
  EXPECT_EQ(loaded.at(0).at(0).toDateTime(), at(42));
  EXPECT_EQ(s.getCurrentSnapshotTime(), at(42));
  EXPECT_FALSE(s.canSaveSnapshot());
}

TEST(SessionSnapshots, LoadingRestoresTheDesignThenAppliesTheGroupsOnTheGuiThread) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  // A blob of a design with bass control optimised, its design gone.
  holdDesign(Technology::Kestro, 18);
  auto *design = brel::FilterDesign::instance();
  const auto blob = design->serialisedData();
  // The design is destroyed, so the load has to restore it from the blob.
  design->destroy();
  addGrouped(s, at(5), groupedSnapshot(Correction::BC_Upmix, blob));
  // The live session already uses -4, so the restored group is given a fresh id, -1.
  SessionTestAccess::groups(s)[-4].bassShelf = 1.0F; // a group id the restore must not reuse

  QSignalSpy loaded(&s, &SessionInfoBase::snapshotLoaded);
  QSignalSpy mapping(&s, &SessionInfoBase::groupMappingChanged);
  s.loadSnapshot(at(5), false);
  // Loading finishes later on the GUI thread, so nothing is signalled during the call itself.
  EXPECT_EQ(loaded.count(), 0);
  ASSERT_TRUE(loaded.wait(5000));
  EXPECT_EQ(loaded.at(0).at(0).toDateTime(), at(5));
  EXPECT_TRUE(s.isBcCalculated());
  EXPECT_EQ(s.getSelectedCorrection(), Correction::BC_Upmix);
  const int front = s.groupForChannel(0);
  EXPECT_EQ(front, -1);
  EXPECT_EQ(s.getChannelsInGroup(front), (std::vector<int>{0, 1}));
  EXPECT_EQ(s.getGroupInfo(front).bassShelf, 5.0F);
  // Tables follow the new ids; entries of groups the snapshot did not name go.
  EXPECT_EQ(s.getGroupInfo(front).veltraSettings.count(-1), 1U);
  EXPECT_EQ(s.getGroupInfo(front).veltraSettings.size(), 1U);
  EXPECT_EQ(s.getCalculatedSettings().at(0).veltraSettings.count(-1), 1U);
  ASSERT_GE(mapping.count(), 1);
  EXPECT_TRUE(mapping.last().at(0).toBool());
  EXPECT_NE(s.findCalculationResult(at(5))->filterDesign, nullptr);

  // Kept cleared on request.
  s.loadSnapshot(at(5), true);
  ASSERT_TRUE(loaded.wait(5000));
  EXPECT_FALSE(s.isBcCalculated());
}

TEST(SessionSnapshots, AnIncompatibleDesignLoadsWithoutItAndOtherErrorsChangeNothing) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  startDesignEngine();
  addGrouped(s, at(5), groupedSnapshot(Correction::Kestro));

  // The forced general error applies to one call. It fails the load and leaves channel 0 in group
  // 0.
  brel_test_force_result("brel_design_resume", BREL_GENERAL_ERROR, 1);
  QSignalSpy failed(&s, &SessionInfoBase::snapshotLoadFailed);
  QSignalSpy loaded(&s, &SessionInfoBase::snapshotLoaded);
  s.loadSnapshot(at(5), false);
  ASSERT_TRUE(failed.wait(5000));
  EXPECT_EQ(failed.at(0).at(0).value<BrelResult::Code>(), BrelResult::GeneralError);
  EXPECT_EQ(s.groupForChannel(0), 0);
  EXPECT_EQ(loaded.count(), 0);

  // A version error is handled differently: the snapshot loads, its stored design is dropped, its
  // calculated settings stay, and the group changes to -1.
  brel_test_force_result("brel_design_resume", BREL_VERSION_ERROR, 1);
  s.loadSnapshot(at(5), false);
  ASSERT_TRUE(loaded.wait(5000));
  EXPECT_EQ(s.findCalculationResult(at(5))->filterDesign, nullptr);
  EXPECT_TRUE(s.getCalculatedSettings().count(0) != 0);
  EXPECT_EQ(s.groupForChannel(0), -1);
}

TEST(SessionSnapshots, ATechnologyChangeRebuildsTheDesignBeforeApplying) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  CalculationResult record = groupedSnapshot(Correction::Veltra);
  // With no stored design, the Veltra snapshot needs a new design of that technology.
  record.filterDesign.reset();
  addGrouped(s, at(5), record);
  holdMeasurement();
  QSignalSpy loaded(&s, &SessionInfoBase::snapshotLoaded);
  s.loadSnapshot(at(5), false);
  ASSERT_TRUE(loaded.wait(5000));
  auto *design = brel::FilterDesign::instance();
  EXPECT_EQ(design->technology(), Technology::Veltra);
  EXPECT_TRUE(design->isPreprocessed());
  EXPECT_TRUE(s.veltraSelected());
  EXPECT_EQ(s.getCurrentSnapshotTime(), at(5));
  // Preprocessing ran exactly once before the snapshot was applied.
  EXPECT_EQ(brel_test_call_total("brel_design_preprocess"), 1);
}

TEST(SessionSnapshots, AFailedPreprocessingEndsTheLoadInsteadOfWaiting) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(3));
  CalculationResult record = groupedSnapshot(Correction::Veltra);
  record.filterDesign.reset();
  addGrouped(s, at(5), record);
  holdMeasurement();
  // Preprocessing fails once. The load must end with that code, leaving the groups untouched,
  // rather than wait for a design that never comes.
  brel_test_force_result("brel_design_preprocess", BREL_NOT_READY_ERROR, 1);
  QSignalSpy failed(&s, &SessionInfoBase::snapshotLoadFailed);
  s.loadSnapshot(at(5), false);
  ASSERT_TRUE(failed.wait(5000));
  EXPECT_EQ(failed.at(0).at(0).value<BrelResult::Code>(), BrelResult::NotReadyError);
  EXPECT_EQ(s.groupForChannel(0), 0);
}

TEST(SessionSnapshots, DisconnectionResetsTheDevicePartOfTheSession) {
  SessionInfoDesktop &s = session();
  s.setCurrentProjectInfo(QStringLiteral("Living room"), QStringLiteral("/p/Living room.kp"));
  QSignalSpy project(&s, &SessionInfoBase::currentProjectInfoChanged);
  QSignalSpy connection(&s, &SessionInfoBase::connectionChanged);
  // With no device connected, a disconnection still clears the project name and path, signalling
  // once, but the connection is not reported as changed.
  emit brel::Device::instance()->deviceDisconnected();
  EXPECT_EQ(project.count(), 1);
  EXPECT_EQ(connection.count(), 0);
  EXPECT_EQ(s.currentlyLoadedProjectName(), "");
  EXPECT_EQ(s.getCurrentProjectPath(), "");

  connectDevice(plainDevice(3));
  s.createGroup({0, 1}, -1);
  measure({0});
  s.setAllowedToPlaySound(true);
  s.confirmMeasurement();
  s.setDelayGainEnabled(false);
  // Disconnection resets channels, groups, measurement, sound permission and confirmation, and
  // turns delay and gain back on. Two connection changes are counted over the connect and this
  // disconnect.
  emit brel::Device::instance()->deviceDisconnected();
  EXPECT_FALSE(s.isConnectedToDevice());
  EXPECT_EQ(s.numChannels(), 0);
  EXPECT_EQ(s.numGroups(), 0);
  EXPECT_TRUE(s.getChannelToGroup().empty());
  EXPECT_FALSE(s.hasMeasurement());
  EXPECT_FALSE(s.canPlaySound());
  EXPECT_FALSE(s.isMeasurementConfirmed());
  EXPECT_TRUE(s.isDelayGainEnabled());
  EXPECT_EQ(connection.count(), 2);
}
