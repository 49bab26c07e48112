/*
 * Tests how ResponseData and GroupData write and read plotdata.json and groupdata.json in the
 * soundscapes folder of the fixture's room. Each case either saves through save() or writes raw
 * JSON with the support helpers, then reads back through the constructor that takes a QFileInfo.
 * brel::DeviceTestAccess::setNumSpeakers sets how many entries of each list a read takes. A bad
 * read is reported either as a notification recorded by the fixture's controller or as a line in
 * the LogCapture, and the tests check both. The speaker count is process-wide, and the fixture's
 * TearDown clears it by disconnecting the device.
 */
#include "AccountTestSupport.h"

#include "core/libraries/ErrorCodes.h"

using namespace tamsel::test;
using namespace accountDataEnums;

namespace {

const QString emptyCurve = QStringLiteral("EjRWeAAAAAEAAAAAAAAAAP////+avN7w");

// Three points whose y values differ from each other and with each offset, so curves built from
// different offsets never compare equal; offset 1 gives y values 1, 2.5 and 0.75.
PlotData curve(double offset) {
  return PlotData({20.0, 200.0, 2000.0}, {offset, offset + 1.5, offset - 0.25});
}

class SoundscapeFilesTest : public AccountFixture {
protected:
  // Every step of a test uses this one path, so each read sees what the step before it saved or
  // overwrote.
  QFileInfo plotFile() const {
    return QFileInfo(soundscapesFolder().filePath(QStringLiteral("plotdata.json")));
  }
};

// kestro, kestroUpmix and veltra are never set here, yet each is written as an empty object.
// Together with correctionTechnology that gives the six keys checked below.
TEST_F(SoundscapeFilesTest, PlotDataHoldsTheTechnologyAndAllFiveKeysOfFramedBase64Curves) {
  ResponseData data;
  data.correctionTechnology = 2;
  data.setCurves(ResponseDataKey::measured, {curve(1), curve(2)});
  data.setCurves(ResponseDataKey::bassControl, {PlotData(), curve(3)});
  data.save(plotFile());
  const QJsonObject written = jsonFile(plotFile().absoluteFilePath());
  EXPECT_EQ(written.value(QStringLiteral("kestro")).toObject(), QJsonObject());

  const QJsonObject &stored = written;
  EXPECT_EQ(stored.value(QStringLiteral("correctionTechnology")), QJsonValue(2));
  for (const char *key : {"measured", "kestro", "kestroUpmix", "bassControl", "veltra"})
    EXPECT_TRUE(stored.value(QLatin1String(key)).isObject()) << key;
  EXPECT_EQ(stored.size(), 6);
  const QJsonObject bassControl = stored.value(QStringLiteral("bassControl")).toObject();
  // List keys are the positions written as text. The empty PlotData at position 0 is still stored,
  // as emptyCurve.
  EXPECT_EQ(bassControl.keys(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
  EXPECT_EQ(bassControl.value(QStringLiteral("0")).toString(), emptyCurve);
  // Big-endian frame: magic, version 1, x count and values, y count and values, peak, trailer.
  const QByteArray bytes = QByteArray::fromBase64(stored.value(QStringLiteral("measured"))
                                                      .toObject()
                                                      .value(QStringLiteral("1"))
                                                      .toString()
                                                      .toLatin1());
  // The x count of 3 matches the three points of curve().
  EXPECT_EQ(bytes.left(12).toHex(), QByteArray("123456780000000100000003"));
  EXPECT_EQ(bytes.mid(12, 8).toHex(), QByteArray("4034000000000000")); // 20.0
  EXPECT_EQ(bytes.right(8).toHex(), QByteArray("ffffffff9abcdef0"));
  // 72 bytes: 12 of header, 3 × 8 for the x doubles, 4 for the y count, 3 × 8 for the y doubles, 4
  // for the peak and 4 for the trailer.
  EXPECT_EQ(bytes.size(), 12 + 24 + 4 + 24 + 4 + 4);
  // The file is written in Qt's indented JSON form, not compact.
  EXPECT_TRUE(fileBytes(plotFile().absoluteFilePath()).contains("\n    \""));

  // Two speakers and two inputs: every list comes back as written.
  for (const ResponseDataKey key :
       {ResponseDataKey::kestro, ResponseDataKey::kestroUpmix, ResponseDataKey::veltra})
    data.setCurves(key, {curve(5), PlotData()});
  // All five lists now have two entries, matching the two speakers set next, so every list reads
  // back whole.
  data.save(plotFile());
  // Reading is limited by the device's speaker count, so the count has to be set before
  // constructing the reader.
  brel::DeviceTestAccess::setNumSpeakers(2);
  const ResponseData read(plotFile());
  EXPECT_EQ(read.correctionTechnology, 2);
  const QList<PlotData> measured = read.curves(ResponseDataKey::measured);
  ASSERT_EQ(measured.size(), 2);
  EXPECT_EQ(measured[1].xValues, curve(2).xValues);
  EXPECT_EQ(measured[1].yValues, curve(2).yValues);
  const QList<PlotData> control = read.curves(ResponseDataKey::bassControl);
  ASSERT_EQ(control.size(), 2);
  EXPECT_TRUE(control[0].xValues.isEmpty());
  // An empty curve reads back with no peak, shown as index -1.
  EXPECT_EQ(control[0].getPeakIndex(), -1);
  EXPECT_EQ(control[1].yValues, curve(3).yValues);
  EXPECT_EQ(read.curves(ResponseDataKey::veltra).value(0).xValues, curve(5).xValues);
  // No notification means every entry decoded.
  EXPECT_TRUE(controller->shownNotifications().empty());
}

// The file is saved with three entries per list and then altered: veltra becomes a string and
// kestroUpmix is removed. Both of these read as empty lists without any notification.
TEST_F(SoundscapeFilesTest, ReadingTakesOnlyAsManyEntriesAsTheDeviceHas) {
  ResponseData data;
  data.correctionTechnology = 0;
  data.setCurves(ResponseDataKey::measured, {curve(1), curve(2), curve(3)});
  data.setCurves(ResponseDataKey::kestro, {curve(4), curve(5), curve(6)});
  data.setCurves(ResponseDataKey::bassControl, {curve(7), curve(8)});
  data.save(plotFile());
  QJsonObject stored = jsonFile(plotFile().absoluteFilePath());
  stored.insert(QStringLiteral("veltra"), QStringLiteral("not an object"));
  stored.remove(QStringLiteral("kestroUpmix"));
  writeJson(plotFile().absoluteFilePath(), stored);

  // Without a device every key present as an object reads as an empty list.
  {
    // With no speakers, every list reads zero entries, yet hasCurves is still true.
    const ResponseData read(plotFile());
    EXPECT_TRUE(read.hasCurves());
    EXPECT_TRUE(read.curves(ResponseDataKey::measured).isEmpty());
    EXPECT_TRUE(read.curves(ResponseDataKey::bassControl).isEmpty());
  }
  // With one speaker only entry "0" of each list is read, so the three measured entries and the
  // two bassControl entries each come back as one.
  brel::DeviceTestAccess::setNumSpeakers(1);
  const ResponseData read(plotFile());
  ASSERT_EQ(read.curves(ResponseDataKey::measured).size(), 1);
  EXPECT_EQ(read.curves(ResponseDataKey::kestro).value(0).yValues, curve(4).yValues);
  ASSERT_EQ(read.curves(ResponseDataKey::bassControl).size(), 1);
  EXPECT_TRUE(read.curves(ResponseDataKey::kestroUpmix).isEmpty());
  EXPECT_TRUE(read.curves(ResponseDataKey::veltra).isEmpty());
  EXPECT_TRUE(controller->shownNotifications().empty());
}

// kestro holds one entry but three speakers are set, so reading its entry "1" fails. measured,
// read before it, keeps all three entries. kestro comes back empty rather than holding one entry,
// and veltra, read after it, is not read at all.
TEST_F(SoundscapeFilesTest, MissingCurveStopsTheReadingKeepsEarlierListsAndIsShown) {
  ResponseData data;
  data.correctionTechnology = 0;
  data.setCurves(ResponseDataKey::measured, {curve(1), curve(2), curve(3)});
  data.setCurves(ResponseDataKey::kestro, {curve(4)});
  data.setCurves(ResponseDataKey::veltra, {curve(5), curve(6), curve(7)});
  data.save(plotFile());
  brel::DeviceTestAccess::setNumSpeakers(3);

  const ResponseData read(plotFile());
  EXPECT_EQ(read.curves(ResponseDataKey::measured).size(), 3);
  EXPECT_TRUE(read.curves(ResponseDataKey::kestro).isEmpty());
  EXPECT_TRUE(read.curves(ResponseDataKey::veltra).isEmpty()) << "reading stops at the failure";

  // One notification for the whole read, not one per list.
  const auto shown = controller->shownNotifications();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, MessageId::Load_plot_data);
  EXPECT_EQ(int(shown[0].id), 10270);
  // The message carries the error code both as its parameters and as its value, is shown as a
  // dialogue, and offers no buttons.
  EXPECT_EQ(shown[0].parameters, errorCodeParameters(SerialisationError::DataIntegrity));
  EXPECT_EQ(shown[0].modality, AppControllerBase::Dialogue);
  EXPECT_EQ(shown[0].value, int(SerialisationError::DataIntegrity));
  EXPECT_EQ(shown[0].buttons.size(), 0u);
}

TEST_F(SoundscapeFilesTest, DamagedCurveTextIsShownWithItsCode) {
  brel::DeviceTestAccess::setNumSpeakers(1);
  struct Case {
    const char *label;
    QJsonValue entry;
    int code;
  };
  // A frame of a later curve version.
  QByteArray newer = QByteArray::fromBase64(emptyCurve.toLatin1());
  // Bytes 4 to 7 hold the big-endian version, so setting byte 7 turns version 1 into 2 and leaves
  // the rest of the frame valid.
  newer[7] = 2;
  const std::vector<Case> cases = {
      {"not base64 of a frame", QStringLiteral("!!!!"), SerialisationError::DataIntegrity},
      {"a number", 12, SerialisationError::DataIntegrity},
      {"newer version", QString::fromLatin1(newer.toBase64()), SerialisationError::FormatVersion},
  };
  for (const Case &c : cases) {
    writeJson(plotFile().absoluteFilePath(),
              {{QStringLiteral("correctionTechnology"), 0},
               {QStringLiteral("measured"), QJsonObject{{QStringLiteral("0"), c.entry}}}});
    // Notifications build up across the loop, so the count is taken before each read.
    const size_t before = controller->shownNotifications().size();
    const ResponseData read(plotFile());
    EXPECT_TRUE(read.curves(ResponseDataKey::measured).isEmpty()) << c.label;
    const auto shown = controller->shownNotifications();
    ASSERT_EQ(shown.size(), before + 1) << c.label;
    EXPECT_EQ(shown.back().value, c.code) << c.label;
  }
}

// The technology must be a whole number of zero or more. Missing, negative, fractional and text
// values each read as -1 with no curves, and each logs one error, even though the curve entry
// itself is valid.
TEST_F(SoundscapeFilesTest, PlotDataWithoutAUsableTechnologyReadsNoCurves) {
  brel::DeviceTestAccess::setNumSpeakers(1);
  const QJsonObject curves{{QStringLiteral("0"), emptyCurve}};
  const std::vector<std::pair<const char *, QJsonValue>> technologies = {
      {"missing", QJsonValue(QJsonValue::Undefined)},
      {"negative", -1},
      {"fraction", 1.5},
      {"text", QStringLiteral("1")},
  };
  for (const auto &[label, technology] : technologies) {
    QJsonObject stored{{QStringLiteral("measured"), curves}};
    // An Undefined value stands for leaving the key out.
    if (!technology.isUndefined())
      stored.insert(QStringLiteral("correctionTechnology"), technology);
    writeJson(plotFile().absoluteFilePath(), stored);
    // LogCapture keeps events from earlier iterations, so the count is taken before each read.
    const size_t logged = log.containing("Invalid correction technology in saved plot data").size();
    const ResponseData read(plotFile());
    EXPECT_EQ(read.correctionTechnology, -1) << label;
    EXPECT_FALSE(read.hasCurves()) << label;
    EXPECT_EQ(log.containing("Invalid correction technology in saved plot data").size(), logged + 1)
        << label;
  }
  for (const auto &event : log.containing("Invalid correction technology"))
    EXPECT_EQ(event.level, tamsel::log::ERROR);
}

TEST_F(SoundscapeFilesTest, GroupDataHoldsTheChannelToGroupList) {
  const QFileInfo file(soundscapesFolder().filePath(QStringLiteral("groupdata.json")));
  GroupData groups;
  // Each channel's group index is stored in channel order; duplicates are kept as they are.
  groups.groups = {0, 0, 2, 3};
  groups.save(file);
  EXPECT_EQ(jsonFile(file.absoluteFilePath()),
            (QJsonObject{{QStringLiteral("channelToGroup"), QJsonArray{0, 0, 2, 3}}}));
  EXPECT_TRUE(fileBytes(file.absoluteFilePath()).contains("\n    \"channelToGroup\""));
  EXPECT_EQ(GroupData(file).groups, groups.groups);

  // A string in place of the array, or JSON that does not parse, reads as an empty list.
  writeJson(file.absoluteFilePath(), {{QStringLiteral("channelToGroup"), QStringLiteral("0,1")}});
  EXPECT_TRUE(GroupData(file).groups.isEmpty());
  writeFile(file.absoluteFilePath(), "[1, 2");
  EXPECT_TRUE(GroupData(file).groups.isEmpty());
}

// The folder does not exist, so both reads and both saves fail. Each failure is logged once at
// error level, under the function that hit it.
TEST_F(SoundscapeFilesTest, UnreadableAndUnwritableFilesAreLoggedByTheirOperation) {
  const QDir missing(soundscapesFolder().filePath(QStringLiteral("gone")));
  const QFileInfo groupFile(missing.filePath(QStringLiteral("groupdata.json")));
  const QFileInfo plotFileGone(missing.filePath(QStringLiteral("plotdata.json")));

  EXPECT_TRUE(GroupData(groupFile).groups.isEmpty());
  EXPECT_FALSE(ResponseData(plotFileGone).hasCurves());
  GroupData().save(groupFile);
  ResponseData().save(plotFileGone);
  EXPECT_FALSE(missing.exists()) << "a save creates no folder";

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"GroupData::GroupData", "Failed to open group data file for reading"},
      {"ResponseData::ResponseData", "Failed to open plot data file for reading"},
      {"GroupData::save", "Failed to open group data file for writing"},
      {"ResponseData::save", "Failed to open plot data file for writing"},
  };
  for (const auto &[function, text] : expected) {
    const auto found = log.containing(text);
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(found[0].message, text);
    EXPECT_EQ(found[0].level, tamsel::log::ERROR) << text;
    // The logged function name is compared by substring, because it may hold more than the
    // qualified name.
    EXPECT_NE(found[0].function.find(function), std::string::npos) << found[0].function;
  }
}

} // namespace
