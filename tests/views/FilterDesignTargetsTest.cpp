// The filter-design page controller's targets, shelves, control points,
// curtains and peaks, on the engine stand-in after its standard flow.
#include "FilterDesignViewFixture.h"

#include "wrappers/design/TargetCurveIO.h"

#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace filter_design_view;

// Half a transition band, the factor the engine widens support ranges by.
const float widening = std::pow(2.0F, 1.0F / 8.0F);

// Helpers that treat the view's recalculation timer as the restart queue. An edit counts as queued
// while the timer is active, and tests stop the timer by hand so that each step sees only the
// restart it caused itself.
class FilterDesignTargetsTest : public FilterDesignViewTest {
protected:
  // Runs the standard flow and leaves the queue empty.
  void runAndQuiet() {
    // Settling comes before the timer is stopped and the calls are cleared last. Whatever the flow
    // left pending or recorded is dropped before the test makes its first edit.
    runStandardFlow();
    settle();
    view->recalculationTimer().stop();
    clearCalls();
  }
  // An edit that restarts the design starts this timer, so true here means a restart is pending.
  bool queued() const { return view->recalculationTimer().isActive(); }
  void unqueue() { view->recalculationTimer().stop(); }
  int count(const QString &name) const { return int(calls().count(name)); }
};

// Group 1 is put into control-points mode with curtains at 30 and 15000 Hz, and then the page is
// refreshed. Every group must get a right curtain, a recommended curtain pair and exactly one
// displayed target.
TEST_F(FilterDesignTargetsTest, AfterPreprocessingEveryGroupsTargetReachesThePage) {
  SessionInfoBase &session = SessionInfo();
  runStandardFlow();
  settle();
  unqueue();
  // A group in control-points mode, two of its points outside its curtains.
  session.setTargetDesignMode(1, GroupInfo::controlpointsMode);
  // Of these four points, 20 Hz lies below the 30 Hz low limit and 20000 Hz lies above the 15000
  // Hz high limit. Only 100 Hz and 1000 Hz, at indices 1 and 2, fall inside the curtains.
  brel::BreakPoints points;
  points.lowLimitHz = 30.0F;
  points.highLimitHz = 15000.0F;
  points.frequencies = {20.0F, 100.0F, 1000.0F, 20000.0F};
  points.gains = {1.0F, 2.0F, 0.0F, -1.0F};
  session.setTargetCurve(1, points);
  clearCalls();
  view->refreshPage();
  settle();
  unqueue();

  // Each recorded entry is a map with a "name" and an "args" list, and the first argument is the
  // group id. The loop below sorts those ids by the kind of call.
  const QVariantList list = recorded();
  QList<int> curtainGroups;
  QList<int> recommended;
  QList<int> pointsAdded;
  for (const QVariant &entry : list) {
    const QVariantMap call = entry.toMap();
    const QString name = call.value(QStringLiteral("name")).toString();
    const int group = call.value(QStringLiteral("args")).toList().value(0).toInt();
    if (name == QStringLiteral("setRightCurtain"))
      curtainGroups.append(group);
    else if (name == QStringLiteral("setRecommendCurtainFreq"))
      recommended.append(group);
    else if (name == QStringLiteral("addBreakpoint"))
      pointsAdded.append(group);
  }
  for (const auto &entry : session.getGroups()) {
    EXPECT_TRUE(curtainGroups.contains(entry.first)) << entry.first;
    EXPECT_TRUE(recommended.contains(entry.first)) << entry.first;
    EXPECT_EQ(view->displayedGroupTargets().count(entry.first), 1U) << entry.first;
  }
  // Only the control-point group gets points, and its points outside the
  // curtains are disabled; the controller's own additions queue nothing.
  EXPECT_EQ(pointsAdded, (QList<int>{1, 1, 1, 1}));
  // The expected arguments are group 1 followed by 1 and 2, the indices of the two points inside
  // the curtains. The stored frequencies stay unchanged, so points outside the curtains are
  // disabled but not removed.
  EXPECT_EQ(lastArgs(QStringLiteral("setBreakpointsEnabled")), (QVariantList{1, 1, 2}));
  EXPECT_EQ(session.getTargetCurve(1).frequencies, points.frequencies);
  EXPECT_FALSE(queued());

  // The recommended curtains are the engine's defaults for the group.
  const auto [low, high] = FilterDesign::instance()->defaultCurtainsForGroup({0});
  // Only recommendations sent for group 0 are checked against the engine's defaults, which were
  // taken for the speaker list {0}.
  for (const QVariant &entry : list) {
    const QVariantMap call = entry.toMap();
    const QVariantList args = call.value(QStringLiteral("args")).toList();
    if (call.value(QStringLiteral("name")).toString() ==
            QStringLiteral("setRecommendCurtainFreq") &&
        args.value(0).toInt() == 0) {
      EXPECT_FLOAT_EQ(float(args.value(1).toDouble()), low);
      EXPECT_FLOAT_EQ(float(args.value(2).toDouble()), high);
    }
  }

  // With the multi-speaker correction the first point is always enabled.
  session.setSelectedCorrection(Correction::Veltra, false);
  QVariantMap pagePoints;
  QVariantList pointList;
  for (size_t i = 0; i < points.frequencies.size(); ++i)
    pointList.append(QVariant(QVariantList{points.frequencies[i], points.gains[i]}));
  pagePoints[QStringLiteral("1")] = pointList;
  page->setProperty("pagePoints", pagePoints);
  QMetaObject::invokeMethod(page, "targetUpdated", Q_ARG(int, 1));
  // With this correction the enabled range starts at index 0, even though 20 Hz is still below the
  // low limit.
  EXPECT_EQ(lastArgs(QStringLiteral("setBreakpointsEnabled")), (QVariantList{1, 0, 2}));
}

// Slider values outside a shelf's range are clamped before they are stored. A restart and the page
// notice happen only when the stored value actually changes.
TEST_F(FilterDesignTargetsTest, ShelvesAreClampedAndOnlyChangesRestart) {
  runAndQuiet();
  SessionInfoBase &session = SessionInfo();
  struct Row {
    const char *name;
    bool bass;
    double value;
    double stored;
  };
  // Bass is clamped at 12 and treble at -3 in these rows. The second row sends 12 while 12 is
  // already stored, so it must queue nothing and notify nothing.
  const Row rows[] = {
      {"bass above its range", true, 15.0, 12.0},
      {"bass again at its maximum", true, 12.0, 12.0},
      {"treble below its range", false, -5.0, -3.0},
      {"treble inside its range", false, 2.5, 2.5},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // This value is read again in every row, because the previous row may already have changed it.
    const double before = row.bass ? session.bassShelfForGroup(0) : session.trebleShelfForGroup(0);
    unqueue();
    clearCalls();
    QMetaObject::invokeMethod(page, row.bass ? "bassSlider" : "trebleSlider", Q_ARG(int, 0),
                              Q_ARG(double, row.value));
    const double after = row.bass ? session.bassShelfForGroup(0) : session.trebleShelfForGroup(0);
    EXPECT_DOUBLE_EQ(after, row.stored);
    // A single flag decides both expectations, so a change without a restart, or a restart without
    // a change, fails the row.
    const bool changed = before != after;
    EXPECT_EQ(queued(), changed);
    // The session's change reaches the page's function of the same name.
    const QString notice =
        row.bass ? QStringLiteral("bassShelfChanged") : QStringLiteral("trebleShelfChanged");
    EXPECT_EQ(calls().contains(notice), changed);
    if (changed) {
      EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));
    }
  }

  // A reset restores the design's defaults and restarts.
  const auto defaults = session.getDefaultShelves(0);
  unqueue();
  QMetaObject::invokeMethod(page, "resetShelves", Q_ARG(int, 0));
  EXPECT_FLOAT_EQ(float(session.bassShelfForGroup(0)), defaults.first);
  EXPECT_FLOAT_EQ(float(session.trebleShelfForGroup(0)), defaults.second);
  EXPECT_TRUE(queued());

  // Groups the session does not have change nothing.
  unqueue();
  QMetaObject::invokeMethod(page, "resetShelves", Q_ARG(int, 99));
  QMetaObject::invokeMethod(page, "convertShelvesToPoints", Q_ARG(int, 99));
  EXPECT_FALSE(queued());
  EXPECT_FALSE(session.hasGroup(99));
}

// Group 2 gets shelves of 6 and -2 and curtains at 25 and 17000 Hz. The converted target must have
// exactly the engine's shelf shape while keeping the group's own curtains as its limits.
TEST_F(FilterDesignTargetsTest, ShelvesBecomeControlPointsWithinTheGroupsCurtains) {
  runAndQuiet();
  SessionInfoBase &session = SessionInfo();
  session.setBassShelf(2, 6.0);
  session.setTrebleShelf(2, -2.0);
  session.setLeftCurtain(2, 25.0F);
  session.setRightCurtain(2, 17000.0F);
  clearCalls();
  QMetaObject::invokeMethod(page, "convertShelvesToPoints", Q_ARG(int, 2));
  const brel::BreakPoints shape = FilterDesign::instance()->shelvesToTarget(6.0F, -2.0F);
  const brel::BreakPoints target = session.getTargetCurve(2);
  EXPECT_EQ(session.getTargetDesignMode(2), GroupInfo::controlpointsMode);
  EXPECT_EQ(target.frequencies, shape.frequencies);
  EXPECT_EQ(target.gains, shape.gains);
  EXPECT_EQ(target.lowLimitHz, 25.0F);
  EXPECT_EQ(target.highLimitHz, 17000.0F);
  // The converted points are the last the page was given.
  const QStringList names = calls();
  // Only the calls after the last clearBreakpoints are counted, so points drawn earlier cannot
  // make the count match.
  EXPECT_EQ(names.mid(names.lastIndexOf(QStringLiteral("clearBreakpoints")))
                .count(QStringLiteral("addBreakpoint")),
            int(shape.frequencies.size()));
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));
}

TEST_F(FilterDesignTargetsTest, EveryGroupTakesAModeAndItsDefaultTarget) {
  SessionInfoBase &session = SessionInfo();
  // Before preprocessing there is no default to load.
  const brel::BreakPoints unloaded = session.getTargetCurve(0);
  clearCalls();
  QMetaObject::invokeMethod(page, "loadDefaultTargetCurve", Q_ARG(int, session.allGroupsId()));
  EXPECT_EQ(session.getTargetCurve(0).frequencies, unloaded.frequencies);
  EXPECT_EQ(session.getTargetCurve(0).lowLimitHz, unloaded.lowLimitHz);
  EXPECT_TRUE(calls().isEmpty()) << qPrintable(calls().join(QLatin1Char(' ')));
  EXPECT_FALSE(queued());

  runAndQuiet();
  // allGroupsId applies the mode to every group, and each group's breakpoints are cleared once on
  // the page.
  QMetaObject::invokeMethod(page, "setGroupTargetDesignMode", Q_ARG(int, session.allGroupsId()),
                            Q_ARG(int, GroupInfo::controlpointsMode));
  QList<int> cleared;
  for (const QVariant &entry : recorded()) {
    const QVariantMap call = entry.toMap();
    if (call.value(QStringLiteral("name")).toString() == QStringLiteral("clearBreakpoints"))
      cleared.append(call.value(QStringLiteral("args")).toList().value(0).toInt());
  }
  // Ascending group order.
  QList<int> groups;
  for (const auto &entry : session.getGroups()) {
    groups.append(entry.first);
    EXPECT_EQ(session.getTargetDesignMode(entry.first), GroupInfo::controlpointsMode);
  }
  EXPECT_EQ(cleared, groups);
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));

  unqueue();
  // Loading defaults for all groups sets both the points and the curtains. The curtains come from
  // the engine's defaults for the speakers in each group.
  QMetaObject::invokeMethod(page, "loadDefaultTargetCurve", Q_ARG(int, session.allGroupsId()));
  for (const auto &entry : session.getGroups()) {
    SCOPED_TRACE(entry.first);
    const brel::BreakPoints target = session.getTargetCurve(entry.first);
    const brel::BreakPoints defaults = session.getDefaultTargetCurve(entry.first);
    const auto [low, high] =
        FilterDesign::instance()->defaultCurtainsForGroup(session.getSpeakersInGroup(entry.first));
    EXPECT_EQ(target.frequencies, defaults.frequencies);
    EXPECT_EQ(target.gains, defaults.gains);
    EXPECT_FLOAT_EQ(target.lowLimitHz, low);
    EXPECT_FLOAT_EQ(target.highLimitHz, high);
  }
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));
}

// A target file is loaded from, and saved to, file URLs rather than plain paths.
TEST_F(FilterDesignTargetsTest, TargetFilesAreNamedByFileUrls) {
  runAndQuiet();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The space in the name makes the fully encoded URL contain %20, so loading succeeds only if the
  // controller turns the URL back into a local path.
  const QString path = folder.filePath(QStringLiteral("my room.targetcurve"));
  brel::BreakPoints curve;
  curve.frequencies = {40.0F, 400.0F, 4000.0F};
  curve.gains = {2.0F, 0.0F, -2.0F};
  ASSERT_TRUE(targetCurveIO::WriteToFile(path, curve, QStringLiteral("Room")));
  const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  ASSERT_TRUE(url.contains(QStringLiteral("%20")));

  SessionInfoBase &session = SessionInfo();
  QMetaObject::invokeMethod(page, "loadTargetCurve", Q_ARG(int, 3), Q_ARG(QString, url));
  const std::vector<float> loaded = session.getTargetCurve(3).frequencies;
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), 400.0F), loaded.end());
  EXPECT_FALSE(message("showDialogue", MessageId::Read_target_failed).has_value());

  const QString saved = folder.filePath(QStringLiteral("saved copy.targetcurve"));
  // The save uses the URL's default string form rather than the fully encoded one, so both forms
  // are exercised.
  QMetaObject::invokeMethod(page, "saveTargetCurve", Q_ARG(int, 3),
                            Q_ARG(QString, QUrl::fromLocalFile(saved).toString()));
  brel::BreakPoints reread;
  ASSERT_TRUE(targetCurveIO::ReadFromFile(saved, reread));
  // Reading the saved file back must give the same frequencies as the loaded curve, which closes
  // the round trip.
  EXPECT_EQ(reread.frequencies, loaded);
  EXPECT_EQ(controller->log.last(QStringLiteral("showNotification"))->arguments.value(0).toInt(),
            int(MessageId::Save_target_success));
}

// Invalid peak edits must leave the page, the queue and speaker 0's peak untouched. A valid reset
// restores the response's own peak.
TEST_F(FilterDesignTargetsTest, PeakEditsThatCannotMoveChangeNothing) {
  runAndQuiet();
  SessionInfoBase &session = SessionInfo();
  // NaN fails every comparison, so it is a separate row from the out-of-range speakers.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double before = session.getPeakMs(0);
  struct Row {
    const char *name;
    std::function<void()> edit;
  };
  const Row rows[] = {
      {"a time that is not a number",
       [&] {
         QMetaObject::invokeMethod(page, "peakMsChanged", Q_ARG(int, 0), Q_ARG(double, nan));
       }},
      {"a time for a speaker out of range",
       [&] {
         QMetaObject::invokeMethod(page, "peakMsChanged", Q_ARG(int, 99), Q_ARG(double, 1.0));
       }},
      {"no samples",
       [&] { QMetaObject::invokeMethod(page, "peakSampleChanged", Q_ARG(int, 0), Q_ARG(int, 0)); }},
      {"samples for a speaker out of range",
       [&] {
         QMetaObject::invokeMethod(page, "peakSampleChanged", Q_ARG(int, 99), Q_ARG(int, 2));
       }},
      {"a reset for a speaker out of range",
       [&] { QMetaObject::invokeMethod(page, "resetPeak", Q_ARG(int, -1)); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    clearCalls();
    row.edit();
    EXPECT_TRUE(calls().isEmpty()) << qPrintable(calls().join(QLatin1Char(' ')));
    EXPECT_FALSE(queued());
    EXPECT_EQ(session.getPeakMs(0), before);
  }

  // A moved peak is reset to the response's own peak, and that restarts too.
  QMetaObject::invokeMethod(page, "peakMsChanged", Q_ARG(int, 0), Q_ARG(double, before + 1.0));
  ASSERT_NE(session.getPeakMs(0), before);
  unqueue();
  clearCalls();
  QMetaObject::invokeMethod(page, "resetPeak", Q_ARG(int, 0));
  EXPECT_DOUBLE_EQ(session.getPeakMs(0), before);
  // The arguments are speaker 0, the corrected flag set to false, and the restored time. A peak
  // edit restarts at the phase-correction step rather than at the power-correction step.
  EXPECT_EQ(lastArgs(QStringLiteral("setImpulsePeakTime")), (QVariantList{0, false, before}));
  EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::phaseCorrectionStep));
}

// Corrected impulse responses mark their peaks and maxima per channel: an
// empty curve clears the marker and shows a maximum of 0, a curve whose peak
// is its first point clears the marker.
TEST_F(FilterDesignTargetsTest, CorrectedImpulsesMarkTheirPeaksAndMaxima) {
  runAndQuiet();
  SessionInfoBase &session = SessionInfo();
  // The snapshots are keyed by calculation time, and the test rewrites the single snapshot's
  // corrected impulses in place.
  auto &snapshots = SessionTestAccess::snapshots(session);
  ASSERT_EQ(snapshots.size(), 1U);
  const QDateTime time = snapshots.begin()->first;
  std::vector<PlotData> &impulses = snapshots.begin()->second.kestroImpulseResponses;
  ASSERT_GE(impulses.size(), 3U);
  impulses[0] = PlotData();
  // The peak sits at index 0, so the marker is cleared. The shown maximum is 0.8, the largest
  // magnitude.
  PlotData atStart({0.0, 0.5, 1.0}, {0.8, -0.3, 0.1});
  atStart.peakIndex = 0;
  impulses[1] = atStart;
  // The peak sits at index 1, so the peak time is the x value 0.5. The maximum is 0.9, the
  // magnitude of -0.9, so the sign is ignored.
  PlotData later({0.0, 0.5, 1.0}, {0.1, -0.9, 0.2});
  later.peakIndex = 1;
  impulses[2] = later;
  // The current time is cleared so that selecting the snapshot's own time is not the one already
  // current.
  session.setCurrentSnapshotTime(QDateTime());
  QMetaObject::invokeMethod(view.get(), "calculationResultSelected", Q_ARG(QDateTime, time));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return calls().contains(QStringLiteral("setImpulseMax")); }, 30000));
  settle();

  // The calls per channel, in order, with their arguments.
  std::map<int, QStringList> perChannel;
  for (const QVariant &entry : recorded()) {
    const QVariantMap call = entry.toMap();
    const QString name = call.value(QStringLiteral("name")).toString();
    const QVariantList args = call.value(QStringLiteral("args")).toList();
    // The second argument is the corrected flag, and only corrected calls are kept. The channel is
    // then dropped from the text, and the remaining arguments are joined as strings.
    const bool corrected = args.value(1).toBool();
    if (corrected &&
        (name == QStringLiteral("clearImpulsePeak") || name == QStringLiteral("setImpulseMax") ||
         name == QStringLiteral("setImpulsePeakTime"))) {
      QStringList shown;
      for (const QVariant &arg : args.mid(1))
        shown << arg.toString();
      perChannel[args.value(0).toInt()] << name + QLatin1Char(' ') + shown.join(QLatin1Char(' '));
    }
  }
  // Expectations are keyed by channel, so each speaker index is mapped to its channel first.
  const int first = session.channelForSpeakerIndex(0);
  const int second = session.channelForSpeakerIndex(1);
  const int third = session.channelForSpeakerIndex(2);
  EXPECT_EQ(perChannel[first], (QStringList{QStringLiteral("clearImpulsePeak true"),
                                            QStringLiteral("setImpulseMax true 0")}));
  EXPECT_EQ(perChannel[second], (QStringList{QStringLiteral("clearImpulsePeak true"),
                                             QStringLiteral("setImpulseMax true 0.8")}));
  EXPECT_EQ(perChannel[third], (QStringList{QStringLiteral("setImpulsePeakTime true 0.5"),
                                            QStringLiteral("setImpulseMax true 0.9")}));
}

// Curtain resets on devices of two sample rates, with scripted supports: the
// upper curtain stays below the device's maximum and the lower one below it
// by half an octave.
TEST_F(FilterDesignTargetsTest, AResetTakesTheDefaultsBelowTheDevicesMaximum) {
  // Both curtains are widened by the transition-band factor. At 48 kHz, 40 Hz becomes 40 /
  // 2^(1/8), and 22000 / 2^(1/8) widens back to 22000, which lies below the 24000 Hz maximum. At
  // 32 kHz the widened 22000 Hz exceeds 16000 Hz, so the upper curtain becomes 16000 and the lower
  // one 16000 / √2 ≈ 11314 Hz.
  struct Row {
    const char *name;
    int sampleRate;
    float supportLow;
    float supportHigh;
    float lower;
    float upper;
  };
  const Row rows[] = {
      {"48 kHz", 48000, 40.0F, 22000.0F / widening, 40.0F / widening, 22000.0F},
      {"32 kHz", 32000, 20000.0F, 22000.0F / widening, 16000.0F / std::sqrt(2.0F), 16000.0F},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    // The engine instance is destroyed so that the next device, with its own sample rate, is
    // picked up by a fresh engine.
    FilterDesign::instance()->destroy();
    auto data = tamsel::test::plainDevice(speakers);
    data.sampleRate = row.sampleRate;
    tamsel::test::connectDevice(data);
    // The same support value is repeated once per speaker and joined with commas into a JSON
    // array.
    const std::string low = std::to_string(row.supportLow);
    const std::string high = std::to_string(row.supportHigh);
    std::string lows = low;
    std::string highs = high;
    for (int i = 1; i < speakers; ++i) {
      lows += "," + low;
      highs += "," + high;
    }
    tamsel::test::scriptDetails(R"({"supportLow": [)" + lows + R"(], "supportHigh": [)" + highs +
                                "]}");
    view->activated();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // The wait ends only once the page's maximum is half the sample rate, 24000 or 16000 Hz,
          // so the reset sees the new device.
          return view->isDesignIdle() && FilterDesign::instance()->isPreprocessed() &&
                 page->property("maxCorrectionFrequency").toDouble() == row.sampleRate / 2.0;
        },
        30000));
    settle();
    unqueue();
    SessionInfoBase &session = SessionInfo();
    // The curtains are moved far from their defaults so that the reset visibly changes both of
    // them.
    session.setLeftCurtain(0, 300.0F);
    session.setRightCurtain(0, 3000.0F);
    clearCalls();
    QMetaObject::invokeMethod(page, "resetCurtains", Q_ARG(int, 0));
    const brel::BreakPoints target = session.getTargetCurve(0);
    EXPECT_NEAR(target.lowLimitHz, row.lower, 0.05F);
    EXPECT_NEAR(target.highLimitHz, row.upper, 0.05F);
    EXPECT_FLOAT_EQ(float(lastArgs(QStringLiteral("setLeftCurtain")).value(1).toDouble()),
                    target.lowLimitHz);
    EXPECT_FLOAT_EQ(float(lastArgs(QStringLiteral("setRightCurtain")).value(1).toDouble()),
                    target.highLimitHz);
    EXPECT_EQ(view->queuedStep(), int(FilterDesignDesktop::powerCorrectionStep));
  }
  // The scripted supports would outlive the case otherwise.
  EXPECT_EQ(brel_test_design_controls(R"({"details": {}})"), BREL_SUCCESS);
}

// A target is drawn again when its group's selection or multi-speaker
// settings change, and only then: every drawing asks the engine once.
TEST_F(FilterDesignTargetsTest, OnlyChangedGroupsAreRedrawn) {
  // Redraws are counted as the number of calls to the engine's effective-target and interpolation
  // functions. Each row states how many drawings its change must cause.
  runAndQuiet();
  const auto draws = [] {
    return tamsel::test::engineCalls("brel_dsp_effective_target").size() +
           tamsel::test::engineCalls("brel_dsp_interpolate").size();
  };
  struct Row {
    const char *name;
    std::function<void()> change;
    size_t redrawn;
  };
  // The channels are captured by value, so each returned action keeps its own selection after this
  // helper has returned.
  const auto select = [this](QVariantList channels) {
    return [this, channels] {
      page->setProperty("selectedChannels", channels);
      QMetaObject::invokeMethod(page, "selectionChanged");
    };
  };
  // Growing the selection redraws only the newly added group. Repeating the same selection redraws
  // nothing, and a multi-speaker setting redraws only group 3.
  const Row rows[] = {
      {"a first channel", select({0}), 1},
      {"a second group", select({0, 1}), 1},
      {"the same selection", select({0, 1}), 0},
      {"a third group", select({0, 1, 2}), 1},
      {"a multi-speaker setting", [] { emit SessionInfo().veltraSettingChanged(3); }, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = draws();
    row.change();
    EXPECT_EQ(draws() - before, row.redrawn);
  }
}

} // namespace
