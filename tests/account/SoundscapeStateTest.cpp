/*
 * Tests AccountDataTestAccess::saveCalibrationSoundscapeFilterProject on the session's calibration
 * soundscape. The save calls the controller's saveState for filter.kestroproject, writes
 * plotdata.json from the design engine's curves and groupdata.json from the session's channel
 * groups, and emits soundscapesChanged. SetUp starts the design engine, creates a soundscape,
 * makes it the calibration soundscape and leaves an "older data project" in data.kestroproject.
 * That lets each test see whether the save replaced it with the controller's "new filter project"
 * content. Tests connect speakers, select a correction, hold a design through holdDesign, then
 * check the returned code, the files, the signal and the log.
 */
#include "AccountTestSupport.h"

#include "DesignEngine.h"
#include "core/libraries/ErrorCodes.h"
#include "core/session/SessionInfoDesktop.h"

#include <QCoreApplication>

using namespace tamsel::test;
using namespace accountDataEnums;

namespace {

// The same text as in the plot-file tests: what a default PlotData is stored as.
const QString emptyCurve = QStringLiteral("EjRWeAAAAAEAAAAAAAAAAP////+avN7w");

// Uses PlotData's QDataStream operator and Base64, the form plotdata.json entries take, so stored
// text can be compared with the design's own curves.
QString encoded(const PlotData &curve) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream << curve;
  return QString::fromLatin1(bytes.toBase64());
}

// The calibration soundscape of the active room, a session with a connected
// device of a few speakers, and the engine's design engine.
class SoundscapeStateTest : public AccountFixture {
protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // The controller writes this content to each path it is asked to save. It tells a replaced
    // data project apart from the older one.
    controller->content = "new filter project";
    startDesignEngine();
    soundscape.emplace(newSoundscape());
    folder = soundscape->folder();
    // The save acts on the session's calibration soundscape, which is this one.
    SessionInfo().setCalibrationSoundscapeUuid(soundscape->stringValue(SoundscapeDataKey::uuid));
    writeFile(folder.filePath(QStringLiteral("data.kestroproject")), "older data project");
  }
  void TearDown() override {
    // The design engine is process-wide. It is destroyed and posted events are run before the base
    // TearDown clears the account and device state.
    brel::FilterDesign::instance()->destroy();
    QCoreApplication::processEvents();
    AccountFixture::TearDown();
  }

  // A device of n speakers on their own inputs; the session makes its channels.
  void connectSpeakers(int n) {
    brel::DeviceTestAccess::setNumSpeakers(n);
    // The speaker count is set before the signal is emitted, so the session makes its channels for
    // that count.
    emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  }

  QJsonObject plotData() const {
    return jsonFile(folder.filePath(QStringLiteral("plotdata.json")));
  }
  // Reads keys "0" up to size − 1 in order; a missing key would add an empty string.
  QStringList entries(const QString &key) const {
    QStringList texts;
    const QJsonObject list = plotData().value(key).toObject();
    for (int i = 0; i < list.size(); ++i)
      texts.append(list.value(QString::number(i)).toString());
    return texts;
  }
  QByteArray dataProject() const {
    return fileBytes(folder.filePath(QStringLiteral("data.kestroproject")));
  }

  brel::FilterDesign &design() { return *brel::FilterDesign::instance(); }

  std::optional<SoundscapeData> soundscape;
  QDir folder;
};

// For every correction, each of the five lists gets one entry per speaker. Only the list of the
// selected correction is filled; the others hold emptyCurve. correctionTechnology stores the
// correction's value, not the technology's, and the deprecated full bass-control choice fills
// bassControl as well.
TEST_F(SoundscapeStateTest, FilterSaveWritesTheCurvesOfTheSelectedTechnologyAndTheGroups) {
  struct Case {
    Correction::Type correction;
    Technology::Type technology;
    int state;
    QString filledKey;
  };
  const std::vector<Case> cases = {
      {Correction::Veltra, Technology::Veltra, 2000, QStringLiteral("veltra")},
      {Correction::Kestro, Technology::Kestro, 10, QStringLiteral("kestro")},
      {Correction::BC_Upmix, Technology::Kestro, 12, QStringLiteral("kestroUpmix")},
      {Correction::BC_Full, Technology::Kestro, 18, QStringLiteral("bassControl")},
      {Correction::BC_Full_Deprecated, Technology::Kestro, 18, QStringLiteral("bassControl")},
  };
  connectSpeakers(2);
  // Channel 1 joins channel 0's group, so the expected group list has the same group twice.
  SessionInfo().moveChannelToGroup(1, SessionInfo().groupForChannel(0));
  const QVariantList groups{SessionInfo().groupForChannel(0), SessionInfo().groupForChannel(1)};
  for (const Case &c : cases) {
    SessionInfo().setSelectedCorrection(c.correction, true);
    holdDesign(c.technology, c.state);
    // A new spy for each case, so a count of 1 means this save refreshed exactly once.
    QSignalSpy refreshed(AccountData::instance(), &AccountData::soundscapesChanged);

    EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), 0);
    ASSERT_FALSE(controller->calls.empty());
    EXPECT_EQ(controller->calls.back().path,
              folder.filePath(QStringLiteral("filter.kestroproject")));
    EXPECT_EQ(refreshed.count(), 1);

    EXPECT_EQ(plotData().value(QStringLiteral("correctionTechnology")),
              QJsonValue(int(c.correction)));
    const QStringList measured = entries(QStringLiteral("measured"));
    ASSERT_EQ(measured.size(), 2);
    // The measured curve is the design's measured response for channel 1 at 2048 and 0.
    EXPECT_EQ(measured[1], encoded(design().getMeasuredResponse(1, 2048, 0)));
    EXPECT_NE(measured[1], emptyCurve);
    for (const char *key : {"kestro", "kestroUpmix", "bassControl", "veltra"}) {
      const QStringList list = entries(QLatin1String(key));
      ASSERT_EQ(list.size(), 2) << key;
      if (c.filledKey == QLatin1String(key)) {
        EXPECT_NE(list[0], emptyCurve) << key << " for " << c.correction;
        EXPECT_NE(list[1], emptyCurve) << key << " for " << c.correction;
      } else {
        EXPECT_EQ(list, (QStringList{emptyCurve, emptyCurve})) << key << " for " << c.correction;
      }
    }
    EXPECT_EQ(GroupData(QFileInfo(folder.filePath(QStringLiteral("groupdata.json")))).groups,
              groups);
    EXPECT_EQ(dataProject(), QByteArray("new filter project"));
    // The design is destroyed and the older data project restored, so the next case starts with a
    // new design and can again see whether the data project was replaced.
    design().destroy();
    writeFile(folder.filePath(QStringLiteral("data.kestroproject")), "older data project");
  }
  // What was written reads back for this device with the curves the design gave.
  holdDesign(Technology::Kestro, 18);
  // activeResponseData reads the plot data of the active soundscape, so the calibration soundscape
  // is made active.
  AccountDataTestAccess::setActiveSoundscapeUuid(soundscape->stringValue(SoundscapeDataKey::uuid));
  const std::optional<ResponseData> read = AccountData::instance()->activeResponseData();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->curves(ResponseDataKey::bassControl).value(1).yValues,
            design().getBassControlResponse(1, 2048).yValues);
}

// The writer returns WriteFailed, and the save passes on its code, 500001. The curves and groups
// are still rewritten, the group list [7] becoming two entries, but data.kestroproject keeps its
// older content.
TEST_F(SoundscapeStateTest, FailedProjectWriteStillRewritesTheCurvesButKeepsTheDataProject) {
  connectSpeakers(2);
  SessionInfo().setSelectedCorrection(Correction::Kestro, true);
  holdDesign(Technology::Kestro, 10);
  writeJson(folder.filePath(QStringLiteral("groupdata.json")),
            {{QStringLiteral("channelToGroup"), QJsonArray{7}}});
  controller->result = SerialisationError::WriteFailed;

  EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), 500001);
  EXPECT_EQ(entries(QStringLiteral("kestro")).size(), 2);
  EXPECT_EQ(GroupData(QFileInfo(folder.filePath(QStringLiteral("groupdata.json")))).groups.size(),
            2);
  EXPECT_EQ(dataProject(), QByteArray("older data project"));
}

// Each design error is returned and logged as "not saved" with its code, and soundscapesChanged is
// still emitted once. plotdata.json, groupdata.json and data.kestroproject stay byte for byte as
// they were.
TEST_F(SoundscapeStateTest, DesignErrorsAreReturnedAndLeaveTheFilesAsTheyWere) {
  writeJson(folder.filePath(QStringLiteral("plotdata.json")),
            {{QStringLiteral("correctionTechnology"), 3}});
  writeJson(folder.filePath(QStringLiteral("groupdata.json")),
            {{QStringLiteral("channelToGroup"), QJsonArray{7}}});
  const QByteArray plotBefore = fileBytes(folder.filePath(QStringLiteral("plotdata.json")));
  const QByteArray groupsBefore = fileBytes(folder.filePath(QStringLiteral("groupdata.json")));
  SessionInfo().setSelectedCorrection(Correction::Kestro, true);

  struct Case {
    const char *label;
    std::function<void()> arrange;
    int code;
  };
  const std::vector<Case> cases = {
      {"more speakers than the design has channels",
       [this] {
         // 40 speakers give more channels than the design has.
         connectSpeakers(40);
         holdDesign(Technology::Kestro, 10);
       },
       FilterDesignError::ChannelIndexOutOfBounds},
      {"suspended without a saved design",
       [this] {
         connectSpeakers(2);
         // State 10010 is a suspended design with nothing saved to resume from.
         holdDesign(Technology::Kestro, 10010);
       },
       BrelResult::NotReadyError},
  };
  for (const Case &c : cases) {
    c.arrange();
    QSignalSpy refreshed(AccountData::instance(), &AccountData::soundscapesChanged);
    EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), c.code) << c.label;
    EXPECT_EQ(refreshed.count(), 1) << c.label;
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("plotdata.json"))), plotBefore) << c.label;
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("groupdata.json"))), groupsBefore)
        << c.label;
    EXPECT_EQ(dataProject(), QByteArray("older data project")) << c.label;
    ASSERT_FALSE(log.containing("not saved: " + std::to_string(c.code)).empty()) << c.label;
    EXPECT_EQ(log.containing("not saved: " + std::to_string(c.code)).front().level,
              tamsel::log::ERROR);
    // Each case holds its own design, so the previous one is destroyed first.
    design().destroy();
  }
  // The project writer's own failure is what the caller hears first.
  controller->result = SerialisationError::WriteFailed;
  connectSpeakers(40);
  holdDesign(Technology::Kestro, 10);
  EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), 500001);
}

// A design suspended after being saved is resumed by the save. The stored kestro curve then equals
// the one read before suspending.
TEST_F(SoundscapeStateTest, SuspendedDesignIsResumedBeforeItsCurvesAreRead) {
  connectSpeakers(2);
  SessionInfo().setSelectedCorrection(Correction::Kestro, true);
  holdDesign(Technology::Kestro, 10);
  const PlotData kestro = design().getKestroResponse(0, 2048, 0);
  // A saved design is what allows the resume; without one the save returns NotReadyError, as shown
  // above.
  ASSERT_FALSE(design().serialisedData()->bytes.isEmpty());
  ASSERT_EQ(brel_test_design_suspend(brel::FilterDesignTestAccess::handle()), BREL_SUCCESS);
  ASSERT_TRUE(design().isSuspended());

  EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), 0);
  EXPECT_FALSE(design().isSuspended());
  EXPECT_EQ(entries(QStringLiteral("kestro")).value(0), encoded(kestro));
}

// A file written by an earlier calibration with technology 0 and no lists is replaced with
// Veltra's value, two veltra entries and two groups.
TEST_F(SoundscapeStateTest, VeltraSelectionReplacesTheCurvesOfAnEarlierCalibration) {
  connectSpeakers(2);
  writeJson(folder.filePath(QStringLiteral("plotdata.json")),
            {{QStringLiteral("correctionTechnology"), 0}});
  SessionInfo().setSelectedCorrection(Correction::Veltra, true);
  holdDesign(Technology::Veltra, 2000);

  EXPECT_EQ(AccountDataTestAccess::saveCalibrationSoundscapeFilterProject(), 0);
  EXPECT_EQ(plotData().value(QStringLiteral("correctionTechnology")),
            QJsonValue(int(Correction::Veltra)));
  // One corrected response per input, as the design gives it.
  EXPECT_EQ(entries(QStringLiteral("veltra")),
            (QStringList{encoded(design().getVeltraResponse(0, 2048)),
                         encoded(design().getVeltraResponse(1, 2048))}));
  EXPECT_EQ(GroupData(QFileInfo(folder.filePath(QStringLiteral("groupdata.json")))).groups.size(),
            2);
  EXPECT_EQ(dataProject(), QByteArray("new filter project"));
  // activeResponseData reads the active soundscape, so the calibration soundscape is made active
  // to read the saved curves back.
  AccountDataTestAccess::setActiveSoundscapeUuid(soundscape->stringValue(SoundscapeDataKey::uuid));
  const std::optional<ResponseData> read = AccountData::instance()->activeResponseData();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->curves(ResponseDataKey::veltra).value(1).yValues,
            design().getVeltraResponse(1, 2048).yValues);
}

} // namespace
