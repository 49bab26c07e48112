// The soundscape editor's controller over its page on the simulated
// processor: shelf changes sent to the device's equaliser and kept per input
// in the active soundscape, the target line, the redraw of the soundscape's
// stored responses, and the deletion it offers.
#include "AccountAccess.h"
#include "Artefacts.h"
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "SimulatedProcessorPage.h"
#include "ViewPageFixture.h"

#include "core/account/AccountData.h"
#include "core/account/AccountDataNames.h"
#include "core/account/AccountRecords.h"
#include "core/account/SoundscapeFiles.h"
#include "core/session/SessionTypes.h"
#include "plotting/CustomPlotItem.h"
#include "views/homeview/SoundscapeEditorDesktop.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <brel.h>
#include <brel_test.h>

#include <nlohmann/json.hpp>

#include <QFile>
#include <QJSValue>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

// Gives the cases the page's plot item and the view's redraw timer, which have no public access.
struct SoundscapeEditorTestAccess {
  static QObject *plot(const SoundscapeEditorDesktop &view) { return view.plotItem_.data(); }
  static const QTimer &redrawTimer(const SoundscapeEditorDesktop &view) {
    return view.redrawTimer_;
  }
};

namespace {

using namespace page_views;
using namespace accountDataEnums;
using tamsel::test::engineCalls;

// Engine call names as they appear in the recorded call log. The two device calls are made once
// per input; the spectrum call is made once for each curve shelved by a redraw.
constexpr const char *bassFunction = "brel_dev_eq_set_single_low_shelf_gain";
constexpr const char *trebleFunction = "brel_dev_eq_set_single_high_shelf_gain";
constexpr const char *shelfApplication = "brel_dsp_eq_apply_to_spectrum";
// The number of speakers in the simulated processor's built-in description, as the redraw case
// asserts of the stored curves.
constexpr int speakerCount = 6;

AccountData &account() {
  return *AccountData::instance();
}

// Curves are compared by their levels only.
QList<double> levels(const PlotData &curve) {
  return curve.yValues;
}

// The simulated processor with the inputs of its first two speakers swapped
// and no input behind its last one, so that speaker, channel and input
// numbers differ.
void connectWithCrossedInputs() {
  // Starts from the built-in description. After the edits, speakers 0 and 1 sit on inputs 1 and 0,
  // the last speaker has no input, and only speakerCount − 1 = 5 inputs remain.
  nlohmann::json description = nlohmann::json::parse(brel_test_default_description());
  description["speakers"][0]["input"] = 1;
  description["speakers"][1]["input"] = 0;
  description["speakers"][speakerCount - 1].erase("input");
  description["inputs"].erase(speakerCount - 1);
  ASSERT_NO_FATAL_FAILURE(connectForExport(description.dump().c_str()));
}

class SoundscapeEditorTest : public ViewPageTest<SoundscapeEditorDesktop> {
protected:
  // The engine starts before the connection. The soundscape's state and filter project are then
  // written with the Kestro correction selected, and renaming reads the record again so that it
  // counts as calibrated before it is activated. The page is loaded only once the active
  // soundscape is in place.
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startEngineForDevicePage());
    ASSERT_NO_FATAL_FAILURE(connectWithCrossedInputs());
    tamsel::test::holdMeasurement();
    tamsel::test::holdDesign(Technology::Kestro, 10);

    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    RoomData *room = account().createRoom(QStringLiteral("Lounge"));
    ASSERT_NE(room, nullptr);
    AccountDataTestAccess::openRoom(room->value(RoomDataKey::uuid).toString());
    SoundscapeData *created =
        account().createSoundscape(QStringLiteral("Evening"), std::nullopt, false);
    ASSERT_NE(created, nullptr);
    soundscape = created->value(SoundscapeDataKey::uuid).toString();
    folder = created->folder();
    // The files a calibration leaves, written by the program's own writer.
    SessionInfo().setSelectedCorrection(Correction::Kestro, true);
    ASSERT_NO_THROW(account().writeSoundscapeState(folder));
    // The controller's saveState returns 0 on success.
    ASSERT_EQ(controller->saveState(folder.filePath(accountDataName::filterProjectFile),
                                    QStringLiteral("Evening"), false),
              0);
    // Read again, now calibrated.
    account().renameSoundscape(soundscape, QStringLiteral("Evening"));
    account().activateSoundscape(soundscape);
    ASSERT_EQ(account().activeSoundscapeUuid(), soundscape);

    ASSERT_NO_FATAL_FAILURE(loadPage());
    plot = qobject_cast<CustomPlotItem *>(SoundscapeEditorTestAccess::plot(*view));
    ASSERT_NE(plot, nullptr);
    // Calls made by setup and page loading are cleared, so each case sees only its own.
    brel_test_clear_calls();
  }
  // The page stops being current before the design and the connection go, so no redraw runs
  // against a disconnected device.
  void TearDown() override {
    view->setCurrentPage(false);
    brel::FilterDesign::instance()->destroy();
    leaveSimulatedProcessor();
    AccountDataTestAccess::openRoom(QString());
    ViewPageTest::TearDown();
  }

  // Dereferences the lookup, so the soundscape must still exist when this is called.
  SoundscapeData &record() { return *account().findSoundscape(soundscape); }
  QString settingsFile() const { return folder.filePath(accountDataName::settingsFile); }
  QString plotDataFile() const { return folder.filePath(accountDataName::plotDataFile); }
  // An unreadable or missing file reads as empty bytes.
  static QByteArray bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs the script with `page` bound to the page, as the page's own code
  // would emit its signals: lists arrive as script values.
  void fromPage(const QString &script) {
    // The script becomes the body of a function taking page, called with the page wrapped by the
    // engine. Arrays written in it therefore reach the controller as script values, not as plain
    // lists.
    QJSValue function =
        harness->engine().evaluate(QStringLiteral("(function(page) { %1 })").arg(script));
    const QJSValue result = function.call({harness->engine().newQObject(page)});
    ASSERT_FALSE(result.isError()) << qPrintable(result.toString());
  }

  // The lines holding data, in name order.
  std::string drawnLines() const {
    // Lines without x values are skipped, so a line that exists but holds no data is not counted.
    QStringList names;
    for (GraphHandle *line : plot->linesContaining(QString()))
      if (!line->data().xValues.isEmpty())
        names.append(line->name());
    return names.join(QLatin1Char(' ')).toStdString();
  }
  QList<double> lineLevels(const QString &name) const {
    // The named line must exist, since the lookup is dereferenced without a check.
    return plot->getGraphLine(name)->data().yValues;
  }

  // The responses stored in the soundscape's folder.
  ResponseData storedResponses() const { return ResponseData(QFileInfo(plotDataFile())); }
  // Rewrites the stored responses with this correction technology, its
  // family's curves being the stored standard ones, as many as the family
  // holds (one per input, or per speaker).
  void storeTechnology(int technology) {
    // Only the technology number changes for a technology with no known curve family. Otherwise
    // the family's curves are replaced by the first N stored Kestro curves, N being the family's
    // current count, so expected shelved curves can be computed from the Kestro ones.
    ResponseData rewritten = storedResponses();
    rewritten.correctionTechnology = technology;
    if (const auto family = soundscapeCurveFamily(technology))
      rewritten.setCurves(
          family->key,
          rewritten.curves(ResponseDataKey::kestro).first(rewritten.curves(family->key).size()));
    rewritten.save(QFileInfo(plotDataFile()));
  }
  // A running total over the whole process, so the cases compare before and after values.
  static long long shelfApplications() { return brel_test_call_total(shelfApplication); }

  QString soundscape;
  QDir folder;
  CustomPlotItem *plot = nullptr;
};

// The controller declares exactly these four methods of its own, and the page must offer the
// matching signals and both shelf properties. The plot is found by its object name.
TEST_F(SoundscapeEditorTest, TheSlotsAreConnectedFromThePageAndThePlotIsFoundAtAttachment) {
  EXPECT_EQ(ownMethodSignatures(SoundscapeEditorDesktop::staticMetaObject),
            (QList<QByteArray>{
                "bassSliderChanged(QVariant,double)", "trebleSliderChanged(QVariant,double)",
                "soundscapeDeletionRequested(QString)", "updateTargetPlot(double,double)"}));
  const std::vector<PageName> names = {
      {PageName::Kind::Signal, QStringLiteral("bassSlider(QVariant,double)")},
      {PageName::Kind::Signal, QStringLiteral("trebleSlider(QVariant,double)")},
      {PageName::Kind::Signal, QStringLiteral("soundscapeDeletionRequested(QString)")},
      {PageName::Kind::Signal, QStringLiteral("updateTargetPlot(double,double)")},
      {PageName::Kind::Property, QStringLiteral("bassShelf")},
      {PageName::Kind::Property, QStringLiteral("trebleShelf")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(plot->objectName(), QStringLiteral("plot"));
}

// Worked clamps from the cases: bass 15 is sent as 12 and −4 as 0, treble −5 as −3 and 9 as 4,
// while 4.5 and 2.5 pass. Each device call targets the input behind the channel, and the same
// value is stored under that input.
TEST_F(SoundscapeEditorTest, ShelfChangesAreClampedSentToEachInputAndStoredPerInput) {
  const SessionInfoBase &session = SessionInfo();
  // The last speaker was left without an input, so its channel exists but maps to input −1.
  const int noInputChannel = session.channelForSpeakerIndex(speakerCount - 1);
  ASSERT_GE(noInputChannel, 0);
  ASSERT_EQ(session.inputIndexForChannel(noInputChannel), -1);
  struct Case {
    const char *script;
    const char *function;
    SoundscapeInputDataKey key;
    std::vector<int> channels; // those that reach the device, in order
    double sent;
  };
  const std::vector<Case> cases = {
      {"page.bassSlider([0, 1], 15)", bassFunction, SoundscapeInputDataKey::bassShelf, {0, 1}, 12},
      {"page.bassSlider([2], -4)", bassFunction, SoundscapeInputDataKey::bassShelf, {2}, 0},
      {"page.bassSlider([3], 4.5)", bassFunction, SoundscapeInputDataKey::bassShelf, {3}, 4.5},
      {"page.trebleSlider([2], -5)", trebleFunction, SoundscapeInputDataKey::trebleShelf, {2}, -3},
      {"page.trebleSlider([0], 9)", trebleFunction, SoundscapeInputDataKey::trebleShelf, {0}, 4},
      // Entries that are not whole numbers are dropped, text that reads as one is kept.
      {"page.trebleSlider(['x', 1.5, true, null, '3', 4], 2.5)",
       trebleFunction,
       SoundscapeInputDataKey::trebleShelf,
       {3, 4},
       2.5},
      // A channel without an input, or none at all, is left out.
      {"page.bassSlider([CHANNEL, 99, -1, 1], 6)",
       bassFunction,
       SoundscapeInputDataKey::bassShelf,
       {1},
       6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.script);
    brel_test_clear_calls();
    ASSERT_NO_FATAL_FAILURE(fromPage(QString::fromUtf8(c.script).replace(
        QStringLiteral("CHANNEL"), QString::number(noInputChannel))));
    // Only the device equaliser calls are taken, in the order they were made.
    const auto calls = engineCalls("brel_dev_eq_");
    ASSERT_EQ(calls.size(), c.channels.size());
    for (size_t i = 0; i < calls.size(); ++i) {
      // Translates the channel through the session, so the crossed inputs 0 and 1 are checked, not
      // assumed.
      const int input = session.inputIndexForChannel(c.channels[i]);
      EXPECT_EQ(calls[i].function, c.function);
      // The −100 defaults make a missing argument fail the comparison.
      EXPECT_EQ(calls[i].arguments.value("input", -100), input);
      EXPECT_DOUBLE_EQ(calls[i].arguments.value("gain", -100.0), c.sent);
      EXPECT_FLOAT_EQ(record().inputValue(input, c.key), float(c.sent));
    }
  }
  // Both shelves of an input are kept apart, in the settings file too, and
  // published to the page.
  const int input0 = session.inputIndexForChannel(0);
  EXPECT_FLOAT_EQ(record().inputValue(input0, SoundscapeInputDataKey::bassShelf), 12);
  EXPECT_FLOAT_EQ(record().inputValue(input0, SoundscapeInputDataKey::trebleShelf), 4);
  EXPECT_TRUE(bytes(settingsFile()).contains("trebleShelf"));
  // The active soundscape's input data is keyed by the input number as text.
  EXPECT_DOUBLE_EQ(account()
                       .activeSoundscapeInputData()
                       .value(QString::number(input0))
                       .toMap()
                       .value(QStringLiteral("trebleShelf"))
                       .toDouble(),
                   4.0);
}

// Each script passes a value that is not a list, a list with no whole-number entry, or a NaN gain.
// None may reach the device, and both the settings file and the active input data must stay as
// they were.
TEST_F(SoundscapeEditorTest, ListsThatAreNoListsOrHoldNoChannelAndNaNGainsDoNothing) {
  const QByteArray settingsBefore = bytes(settingsFile());
  const QVariantMap inputsBefore = account().activeSoundscapeInputData();
  for (const char *script : {
           "page.bassSlider('0,1', 6)",
           "page.bassSlider(2, 6)",
           "page.bassSlider({0: 1}, 6)",
           "page.bassSlider(undefined, 6)",
           "page.trebleSlider([], 2)",
           "page.trebleSlider(['a', 0.5, false], 2)",
           "page.bassSlider([0, 1], NaN)",
           "page.trebleSlider([0, 1], NaN)",
       }) {
    brel_test_clear_calls();
    ASSERT_NO_FATAL_FAILURE(fromPage(QString::fromUtf8(script)));
    EXPECT_TRUE(engineCalls("brel_dev_eq_").empty()) << script;
  }
  // A list the controller is handed directly is read the same way.
  QMetaObject::invokeMethod(page, "bassSlider", Q_ARG(QVariant, QVariant(QStringLiteral("0"))),
                            Q_ARG(double, 6));
  EXPECT_TRUE(engineCalls("brel_dev_eq_").empty());
  EXPECT_EQ(bytes(settingsFile()), settingsBefore);
  EXPECT_EQ(account().activeSoundscapeInputData(), inputsBefore);
}

// All three inputs first get bass 3 and treble 1. The forced code then makes the first device call
// fail, after which no other input is asked, a notification carries the code as a 64-bit number,
// no dialogue is shown, and nothing stored changes.
TEST_F(SoundscapeEditorTest, AnEngineCodeStopsTheChangeNotifiesAndStoresNothing) {
  fromPage(QStringLiteral("page.bassSlider([0, 1, 2], 3); page.trebleSlider([0, 1, 2], 1)"));
  const QByteArray settingsBefore = bytes(settingsFile());
  struct Case {
    const char *script;
    const char *function;
    int code;
  };
  for (const Case &c :
       {Case{"page.bassSlider([0, 1, 2], 9)", bassFunction, BREL_GENERAL_ERROR},
        Case{"page.trebleSlider([0, 1, 2], -2)", trebleFunction, BREL_INVALID_ARGUMENT}}) {
    SCOPED_TRACE(c.script);
    controller->log.clear();
    brel_test_clear_calls();
    brel_test_force_result(c.function, c.code, 1);
    ASSERT_NO_FATAL_FAILURE(fromPage(QString::fromUtf8(c.script)));
    // The first input failed: the others are not asked.
    const auto calls = engineCalls("brel_dev_eq_");
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].result, c.code);
    // The notification is waited for, as it may arrive through the event loop.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return messageCount("showNotification", MessageId::Real_time_target_tuning) == 1; }));
    EXPECT_EQ(
        message("showNotification", MessageId::Real_time_target_tuning)->arguments.value(1).toMap(),
        (QVariantMap{{QStringLiteral("errorcode"), qint64(c.code)}}));
    EXPECT_EQ(messageCount("showDialogue", MessageId::Real_time_target_tuning), 0);
    EXPECT_EQ(bytes(settingsFile()), settingsBefore);
    for (int channel : {0, 1, 2}) {
      const int input = SessionInfo().inputIndexForChannel(channel);
      EXPECT_FLOAT_EQ(record().inputValue(input, SoundscapeInputDataKey::bassShelf), 3);
      EXPECT_FLOAT_EQ(record().inputValue(input, SoundscapeInputDataKey::trebleShelf), 1);
    }
  }
}

// The page is never made current here, so the target is the only line holding data; it equals the
// simple target built from the two shelves.
TEST_F(SoundscapeEditorTest, TheTargetLineIsTheSimpleTargetOfThePageShelves) {
  for (const auto &[bass, treble] :
       {std::pair{6.0, -2.0}, std::pair{0.0, 0.0}, std::pair{12.0, 4.0}}) {
    QMetaObject::invokeMethod(page, "updateTargetPlot", Q_ARG(double, bass), Q_ARG(double, treble));
    EXPECT_EQ(lineLevels(QStringLiteral("target")),
              levels(brel::FilterDesign::simpleTargetCurveFromShelves(float(bass), float(treble))))
        << bass << " " << treble;
  }
  EXPECT_EQ(drawnLines(), "target");
}

TEST_F(SoundscapeEditorTest, TheRedrawShelvesEachFamilyCurveWithItsInputAndDrawsTheMeasured) {
  // Stored shelves for two inputs; the others were never set.
  record().setInputValue(0, SoundscapeInputDataKey::bassShelf, 6);
  record().setInputValue(0, SoundscapeInputDataKey::trebleShelf, -2);
  record().setInputValue(1, SoundscapeInputDataKey::bassShelf, 9);
  record().setInputValue(1, SoundscapeInputDataKey::trebleShelf, 3);
  // The page shows the shelves of its selected channel: the one on input 0.
  page->setProperty("selectedChannelId", SessionInfo().channelForInputIndex(0));
  ASSERT_DOUBLE_EQ(page->property("bassShelf").toDouble(), 6);
  ASSERT_DOUBLE_EQ(page->property("trebleShelf").toDouble(), -2);
  const ResponseData stored = storedResponses();
  const QList<PlotData> corrected = stored.curves(ResponseDataKey::kestro);
  const QList<PlotData> measured = stored.curves(ResponseDataKey::measured);
  ASSERT_EQ(corrected.size(), speakerCount);
  ASSERT_EQ(measured.size(), speakerCount);
  // Expected levels are a stored Kestro curve with shelves applied, valid because storeTechnology
  // copies the Kestro curves into each family.
  const auto shelved = [&](int curve, float bass, float treble) {
    return levels(brel::FilterDesign::applyShelvesToPlotData(corrected[curve], bass, treble));
  };

  struct Case {
    int technology;
    QString lineType;
    int curves; // one per speaker or one per input
    // The shelves expected on curves 0, 1 and 2.
    std::vector<std::pair<float, float>> shelves;
  };
  // One input fewer than speakers, as the crossed description leaves it.
  const int inputs = speakerCount - 1;
  // Kestro curves are per speaker, so curve 0 is speaker 0 on input 1 (9, 3) and curve 1 is
  // speaker 1 on input 0 (6, −2). The other families are per input, giving the reverse.
  // Technologies 2 and 3 share one line type.
  const std::vector<Case> cases = {
      // Speaker 0 sits on input 1, speaker 1 on input 0.
      {0, QStringLiteral("kestro"), speakerCount, {{9, 3}, {6, -2}, {0, 0}}},
      {1, QStringLiteral("kestroUpmix"), inputs, {{6, -2}, {9, 3}, {0, 0}}},
      {2, QStringLiteral("bassControl"), inputs, {{6, -2}, {9, 3}, {0, 0}}},
      {3, QStringLiteral("bassControl"), inputs, {{6, -2}, {9, 3}, {0, 0}}},
      {4, QStringLiteral("veltra"), inputs, {{6, -2}, {9, 3}, {0, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.technology);
    storeTechnology(c.technology);
    // Leaving and re-entering the page forces a redraw that reads the file just rewritten.
    view->setCurrentPage(false);
    view->setCurrentPage(true);
    QStringList expected{QStringLiteral("target")};
    for (int i = 0; i < speakerCount; ++i)
      expected << QStringLiteral("measured-%1").arg(i);
    for (int i = 0; i < c.curves; ++i)
      expected << QStringLiteral("%1-%2").arg(c.lineType).arg(i);
    // Sorted to match drawnLines, which lists in name order.
    expected.sort();
    EXPECT_EQ(drawnLines(), expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(lineLevels(QStringLiteral("target")),
              levels(brel::FilterDesign::simpleTargetCurveFromShelves(6, -2)));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(lineLevels(c.lineType + QStringLiteral("-%1").arg(i)),
                shelved(i, c.shelves[size_t(i)].first, c.shelves[size_t(i)].second))
          << "curve " << i;
    // Measured lines are drawn as stored, with no shelves.
    for (int i = 0; i < speakerCount; ++i)
      EXPECT_EQ(lineLevels(QStringLiteral("measured-%1").arg(i)), levels(measured[i]));
  }
}

// Each missing piece reduces the drawing to the target line alone. Each case first checks that
// more is drawn, then takes its piece away, then restores it for the next.
TEST_F(SoundscapeEditorTest, WithoutDeviceValidSoundscapeResponsesOrKnownTechnologyOnlyTheTarget) {
  struct Case {
    const char *label;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"unknown correction technology", [this] { storeTechnology(7); }},
      {"no stored responses", [this] { QFile::remove(plotDataFile()); }},
      {"no active soundscape", [] { AccountDataTestAccess::setActiveSoundscapeUuid(QString()); }},
      // Last: a connection made again would bring the device's own soundscape along.
      {"no connected device", [] { brel::Device::instance()->disconnect(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    view->setCurrentPage(true);
    ASSERT_NE(drawnLines(), "target");
    view->setCurrentPage(false);
    c.arrange();
    view->setCurrentPage(true);
    EXPECT_EQ(drawnLines(), "target");
    // What the case took away comes back for the next.
    view->setCurrentPage(false);
    // If the file is still there, only the technology changed and is set back to 0; if it was
    // removed, the soundscape's state is written again.
    if (QFile::exists(plotDataFile())) {
      storeTechnology(0);
    } else {
      ASSERT_NO_THROW(account().writeSoundscapeState(folder));
    }
    AccountDataTestAccess::setActiveSoundscapeUuid(soundscape);
  }
}

// Changes arm a single-shot 100 ms timer, so a burst causes one redraw. Worked count: of 6
// speakers, 5 have an input, so the redraw adds exactly 5 shelf applications.
TEST_F(SoundscapeEditorTest, ABurstOfShelfChangesRedrawsOnceWhileThePageIsCurrent) {
  view->setCurrentPage(true);
  const QTimer &timer = SoundscapeEditorTestAccess::redrawTimer(*view);
  EXPECT_TRUE(timer.isSingleShot());
  EXPECT_EQ(timer.interval(), 100);
  // Each redraw shelves the five curves whose speaker has an input.
  const long long before = shelfApplications();
  fromPage(QStringLiteral("page.bassSlider([0], 3); page.bassSlider([0], 4);"
                          "page.trebleSlider([0, 1], 2)"));
  // Nothing is shelved until the timer fires.
  EXPECT_EQ(shelfApplications(), before);
  EXPECT_TRUE(timer.isActive());
  QTest::qWait(400);
  EXPECT_EQ(shelfApplications(), before + speakerCount - 1);
  // The one redraw shows the last values of channel 0's input.
  const int input = SessionInfo().inputIndexForChannel(0);
  // Input 0 drives speaker 1 and input 1 drives speaker 0, as the crossed description set them.
  const int speaker = input == 0 ? 1 : 0; // the speakers of inputs 0 and 1 are crossed
  const QList<PlotData> corrected = storedResponses().curves(ResponseDataKey::kestro);
  // The one redraw uses the last values sent: bass 4 and treble 2.
  EXPECT_EQ(lineLevels(QStringLiteral("kestro-%1").arg(speaker)),
            levels(brel::FilterDesign::applyShelvesToPlotData(corrected[speaker], 4, 2)));

  // A page that is not current is not drawn on.
  view->setCurrentPage(false);
  const long long hidden = shelfApplications();
  fromPage(QStringLiteral("page.bassSlider([0], 5)"));
  // Waits well past the timer interval; a page that is not current must add no shelf applications.
  QTest::qWait(300);
  EXPECT_EQ(shelfApplications(), hidden);
}

// An unknown uuid, a soundscape whose folder is gone, and an empty uuid offer no dialogue. The
// active soundscape does, naming its uuid; dismissing keeps it, and deleting removes both the
// record and its folder.
TEST_F(SoundscapeEditorTest, OnlyAValidSoundscapeOfTheActiveRoomIsOfferedForDeletion) {
  SoundscapeData *damaged =
      account().createSoundscape(QStringLiteral("Damaged"), std::nullopt, false);
  ASSERT_NE(damaged, nullptr);
  const QString damagedUuid = damaged->stringValue(SoundscapeDataKey::uuid);
  ASSERT_TRUE(damaged->folder().removeRecursively());
  for (const QString &uuid : {tamsel::test::newUuid(), damagedUuid, QString()}) {
    QMetaObject::invokeMethod(page, "soundscapeDeletionRequested", Q_ARG(QString, uuid));
    EXPECT_EQ(messageCount("showDialogue", MessageId::Delete_soundscape), 0) << qPrintable(uuid);
  }
  QMetaObject::invokeMethod(page, "soundscapeDeletionRequested", Q_ARG(QString, soundscape));
  const auto dialogue = message("showDialogue", MessageId::Delete_soundscape);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap(),
            (QVariantMap{{QStringLiteral("uuid"), soundscape}}));
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Delete_soundscape, QStringLiteral("dismiss")));
  EXPECT_NE(account().findSoundscape(soundscape), nullptr);
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Delete_soundscape, QStringLiteral("delete")));
  EXPECT_EQ(account().findSoundscape(soundscape), nullptr);
  EXPECT_FALSE(folder.exists());
}

TEST_F(SoundscapeEditorTest, PictureOfTheTargetMeasuredAndCorrectedLines) {
  ASSERT_NO_FATAL_FAILURE(applyTheme(*harness, QStringLiteral("HomeviewDarkTheme")));
  // Sets shelves on the first two channels so the corrected lines differ from the stored ones.
  fromPage(QStringLiteral("page.bassSlider([0, 1], 6); page.trebleSlider([0, 1], -2.5)"));
  ASSERT_TRUE(page->property("soundscapeCalibrated").toBool());
  view->setCurrentPage(true);
  // The first group's channels are selected, a measured line hovered over.
  ASSERT_DOUBLE_EQ(page->property("bassShelf").toDouble(), 6);
  // Hovering over channel 0's tile highlights its measured line; the wait then outlasts the 100 ms
  // redraw timer before the grab.
  page->setProperty("tileHoveredChannelId", 0);
  QTest::qWait(300);
  EXPECT_FALSE(tamsel::test::grabToArtefact(harness->window(), QStringLiteral("soundscape-editor"))
                   .isEmpty());
}

} // namespace
