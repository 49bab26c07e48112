// The filter-design page's targets, shelves, control points, curtains and
// impulse peaks.
#include "FilterDesignDesktop.h"

#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/design/TargetCurveIO.h"

#include <QFileInfo>
#include <QPointF>
#include <QUrl>

#include <algorithm>
#include <cmath>

using brel::FilterDesign;

namespace {

// True when the mode's control-point bit is set; a mode can also carry the shelves bit, so both
// tests may hold at once.
bool usesControlPoints(int mode) {
  return (mode & GroupInfo::controlpointsMode) != 0;
}

bool usesShelves(int mode) {
  return (mode & GroupInfo::shelvesMode) != 0;
}

// Every group the id names: all of them for the all-groups id, else the one the
// session has.
std::vector<int> groupsNamed(int group) {
  const SessionInfoBase &session = SessionInfo();
  std::vector<int> groups;
  // An unknown single id yields an empty list, so callers loop over nothing instead of failing.
  if (group == SessionInfoBase::allGroupsIdValue) {
    for (const auto &entry : session.getGroups())
      groups.push_back(entry.first);
  } else if (session.hasGroup(group)) {
    groups.push_back(group);
  }
  return groups;
}

// Dialogues hand over file URLs; the files are read and written by path.
QString localPath(const QString &file) {
  const QUrl url(file);
  // A plain path is not a local-file URL and comes back unchanged.
  return url.isLocalFile() ? url.toLocalFile() : file;
}

// Peak times compare equal when both are missing.
bool samePeak(double before, double after) {
  // NaN never equals itself, so the second test is what lets two missing peaks count as unchanged.
  return before == after || (std::isnan(before) && std::isnan(after));
}

} // namespace

// The page names groups and channels it showed; after a regroup an id may be
// gone. A throw from a slot would end the program, so such an id is logged and
// skipped.
bool FilterDesignDesktop::knownGroup(int group, const char *operation) {
  if (SessionInfo().hasGroup(group))
    return true;
  TAMSEL_LOGF(tamsel::log::WARNING, "%s: no group %d", operation, group);
  return false;
}

bool FilterDesignDesktop::knownChannel(int channel, const char *operation) {
  // Channel ids run from zero to one below the session's channel count; anything else is logged
  // and refused.
  if (channel >= 0 && channel < SessionInfo().numChannels())
    return true;
  TAMSEL_LOGF(tamsel::log::WARNING, "%s: no channel %d", operation, channel);
  return false;
}

// Page callbacks are ignored while this class is itself writing to the page, and for groups whose
// target was never pushed or has been cleared. For example, once channel 3 belongs to another
// group, groupForChannel(3) differs from 3 and the edit is dropped.
bool FilterDesignDesktop::acceptsPageEdit(int group) const {
  const SessionInfoBase &session = SessionInfo();
  // A channel id stands for its group only while it is a group of its own.
  return !updatingPage && session.hasGroup(group) && displayedTargets.count(group) != 0 &&
         (group < 0 || session.groupForChannel(group) == group);
}

// ---- pushing and drawing targets

void FilterDesignDesktop::pushGroupTargetToPage(int group) {
  if (!knownGroup(group, "pushGroupTargetToPage"))
    return;
  // Set before any page call so that edit callbacks the page raises during the push are refused by
  // acceptsPageEdit.
  updatingPage = true;
  // operator[] inserts an empty entry, marking the group as shown so acceptsPageEdit will take its
  // later edits.
  displayedTargets[group];
  // The guard clears the flag on every way out of the method, including an exception from a page
  // call.
  struct Release {
    bool &flag;
    ~Release() { flag = false; }
  } release{updatingPage};
  const GroupInfo settings = SessionInfo().getGroupInfo(group);
  const brel::BreakPoints &target = settings.target;
  if (usesControlPoints(settings.targetDesignMode)) {
    callPage("clearBreakpoints", group);
    // Pairs stop at the shorter of the two lists, so a curve with mismatched lists never reads
    // past either.
    for (size_t i = 0; i < target.frequencies.size() && i < target.gains.size(); ++i)
      callPage("addBreakpoint", group, int(i), QPointF(target.frequencies[i], target.gains[i]));
    updateBreakpointsEnabled(group);
  }
  // Curtains are sent in every mode, not only in control-point mode.
  callPage("setLeftCurtain", group, double(target.lowLimitHz));
  callPage("setRightCurtain", group, double(target.highLimitHz));
  drawGroupTarget(group);
}

void FilterDesignDesktop::clearGroupTarget(int group) {
  // Removing the entry makes acceptsPageEdit refuse edits for this group until it is pushed again.
  displayedTargets.erase(group);
  callPage("clearTarget", group);
}

void FilterDesignDesktop::updateBreakpointsEnabled(int group) {
  SessionInfoBase &session = SessionInfo();
  // Only breakpoints between the curtains stay editable; with the Veltra correction the lower end
  // is forced to index 0, so points below the left curtain stay enabled as well.
  auto [first, last] = session.getEffectiveTargetCurve(group).indexRangeInsideLimits();
  if (session.getSelectedCorrection() == Correction::Veltra)
    first = 0;
  callPage("setBreakpointsEnabled", group, first, last);
}

void FilterDesignDesktop::drawGroupTarget(int group) {
  SessionInfoBase &session = SessionInfo();
  if (!session.hasGroup(group))
    return;
  FilterDesign *design = FilterDesign::instance();
  const GroupInfo settings = session.getGroupInfo(group);
  const int bassGroup = session.getBassGroupId();
  // A group with no selected channels is drawn against an empty speaker set.
  const auto selected = selectionMap.find(group);
  const std::set<int> speakers = session.speakersForChannels(
      selected == selectionMap.end() ? std::set<int>() : selected->second);
  PlotData curve;
  // The combined curve needs a bass group that still exists and differs from this one; otherwise
  // the group's own target is drawn, with the Veltra choice passed to the plot.
  if (settings.inBassControl && group != bassGroup && session.hasGroup(bassGroup)) {
    // Below the crossover the bass group plays: its target continues this one.
    curve = design->combinedTargetCurve(session.getSpeakersInGroup(bassGroup),
                                        session.getTargetCurve(bassGroup), speakers,
                                        session.getTargetCurve(group), settings.crossoverFrequency);
  } else {
    curve = design->plottableTargetCurve(speakers, session.getTargetCurve(group),
                                         session.getSelectedCorrection() == Correction::Veltra);
  }
  // Groups in bass control draw the bass target below their crossover, so a change to the bass
  // group redraws each of them; those calls skip this loop because their id differs from the bass
  // group's, so the recursion is one level deep.
  if (group == bassGroup)
    for (const auto &[other, info] : session.getGroups())
      if (other != bassGroup && info.inBassControl)
        drawGroupTarget(other);
  // The line is named target plus the id, e.g. target2 for group 2; without a plot the curve is
  // computed and dropped.
  if (targetPlot)
    targetPlot->setLineData(QStringLiteral("target") + QString::number(group), curve);
}

// ---- storing targets

void FilterDesignDesktop::storeGroupTarget(int group, const brel::BreakPoints &target) {
  SessionInfoBase &session = SessionInfo();
  // The shown result is no longer a stored snapshot.
  session.setCurrentSnapshotTime(QDateTime());
  // In shelves-only mode the passed curve is not stored, since the session's shelves hold the
  // target; the redraw and recalculation still follow.
  if (usesControlPoints(session.getTargetDesignMode(group)))
    session.setTargetCurve(group, target);
  updateBreakpointsEnabled(group);
  drawGroupTarget(group);
  queueRecalculation(powerCorrectionStep);
}

void FilterDesignDesktop::applyGroupTarget(int group, const brel::BreakPoints &target,
                                           std::optional<std::pair<float, float>> shelves) {
  SessionInfoBase &session = SessionInfo();
  if (!knownGroup(group, "applyGroupTarget"))
    return;
  // Set before the session writes; pushGroupTargetToPage sets it again and its guard clears it on
  // return, so the flag covers the whole update.
  updatingPage = true;
  const GroupInfo settings = session.getGroupInfo(group);
  // Shelves are written only when the mode uses them and values were passed;
  // convertShelvesToPoints and loadTargetCurve pass none, so the stored shelves stay as they were.
  if (usesShelves(settings.targetDesignMode) && shelves) {
    displayedTargets[group];
    session.setBassShelf(group, shelves->first);
    session.setTrebleShelf(group, shelves->second);
  }
  if (usesControlPoints(settings.targetDesignMode))
    session.setTargetCurve(group, target);
  pushGroupTargetToPage(group);
}

void FilterDesignDesktop::targetUpdated(int group) {
  if (!acceptsPageEdit(group))
    return;
  SessionInfoBase &session = SessionInfo();
  // The stored curve is the starting point so its curtains survive; only the point lists are
  // replaced from the page.
  brel::BreakPoints target = session.getTargetCurve(group);
  if (usesControlPoints(session.getTargetDesignMode(group))) {
    QVariant points;
    // DirectConnection runs the page function at once on this thread, so points is filled before
    // the loop reads it.
    QMetaObject::invokeMethod(pageItem(), "breakpoints", Qt::DirectConnection,
                              Q_RETURN_ARG(QVariant, points), Q_ARG(QVariant, group));
    target.frequencies.clear();
    target.gains.clear();
    // Each entry holds a point with frequency in x and gain in y; an empty or unreadable list
    // leaves both lists empty.
    for (const QVariant &value : points.toList()) {
      const QPointF point = value.toPointF();
      target.frequencies.push_back(float(point.x()));
      target.gains.push_back(float(point.y()));
    }
  }
  storeGroupTarget(group, target);
}

void FilterDesignDesktop::setGroupTargetDesignMode(int groupId, int mode) {
  SessionInfoBase &session = SessionInfo();
  // The all-groups id is expanded and each group handled by the single-group path below.
  if (groupId == SessionInfoBase::allGroupsIdValue) {
    for (int group : groupsNamed(groupId))
      setGroupTargetDesignMode(group, mode);
    return;
  }
  if (!knownGroup(groupId, "setGroupTargetDesignMode"))
    return;
  // The target is read before the mode change and stored after it, so storeGroupTarget writes it
  // to the session only if the new mode uses control points.
  const GroupInfo before = session.getGroupInfo(groupId);
  session.setTargetDesignMode(groupId, mode);
  // This is an exact comparison: a mode carrying both bits updates the session but does not push
  // the points to the page here.
  if (mode == GroupInfo::controlpointsMode)
    pushGroupTargetToPage(groupId);
  storeGroupTarget(groupId, before.target);
}

void FilterDesignDesktop::convertShelvesToPoints(int group) {
  SessionInfoBase &session = SessionInfo();
  if (!session.hasGroup(group))
    return;
  const brel::BreakPoints current = session.getTargetCurve(group);
  brel::BreakPoints points;
  // readEngine returns false after handing the engine's error code to the second lambda; nothing
  // is changed then.
  const bool converted = readEngine(
      [&] {
        points = FilterDesignHandler::convertShelvesToPoints(session.bassShelfForGroup(group),
                                                             session.trebleShelfForGroup(group));
      },
      [](BrelResult::Code code) {
        TAMSEL_LOGF(tamsel::log::WARNING, "Shelves not converted: %d", int(code));
      });
  if (!converted)
    return;
  // The converted points replace the shape only; the curtains are carried over from the current
  // target.
  points.lowLimitHz = current.lowLimitHz;
  points.highLimitHz = current.highLimitHz;
  // The mode is switched first so applyGroupTarget sees control-point mode and writes the points;
  // nullopt keeps the stored shelves.
  setGroupTargetDesignMode(group, GroupInfo::controlpointsMode);
  applyGroupTarget(group, points, std::nullopt);
}

void FilterDesignDesktop::loadDefaultTargetCurve(int group) {
  FilterDesign *design = FilterDesign::instance();
  // The defaults come from the engine, so nothing happens before preprocessing.
  if (!design->isPreprocessed())
    return;
  SessionInfoBase &session = SessionInfo();
  for (int id : groupsNamed(group)) {
    const std::set<int> speakers = session.getSpeakersInGroup(id);
    // Groups without speakers have no defaults and are skipped.
    if (speakers.empty())
      continue;
    const int mode = session.getTargetDesignMode(id);
    const brel::BreakPoints defaults = session.getDefaultTargetCurve(id);
    const std::pair<float, float> shelves = session.getDefaultShelves(id);
    brel::BreakPoints target;
    const bool read = readEngine(
        [&] {
          // In control-point mode the default curve is taken whole; in shelves mode the points are
          // built from the default shelves instead.
          if (usesControlPoints(mode))
            target = defaults;
          if (usesShelves(mode)) {
            const brel::BreakPoints shape = design->shelvesToTarget(shelves.first, shelves.second);
            target.frequencies = shape.frequencies;
            target.gains = shape.gains;
            target.lowLimitHz = defaults.lowLimitHz;
            target.highLimitHz = defaults.highLimitHz;
          }
          // Whatever the mode, the curtains end up as the engine's defaults for the group's
          // speakers, replacing any set above.
          std::tie(target.lowLimitHz, target.highLimitHz) =
              design->defaultCurtainsForGroup(speakers);
        },
        [](BrelResult::Code code) {
          TAMSEL_LOGF(tamsel::log::WARNING, "Default target unavailable: %d", int(code));
        });
    // An engine failure skips this group only; the remaining groups still get their defaults.
    if (!read)
      continue;
    // The default shelves are passed so that a shelves-mode group has them written as well.
    applyGroupTarget(id, target, shelves);
    queueRecalculation(powerCorrectionStep);
  }
}

void FilterDesignDesktop::loadTargetCurve(int group, QString file) {
  const QString path = localPath(file);
  const QFileInfo info(path);
  brel::BreakPoints target;
  // A read failure shows a dialogue naming the file without its suffixes, and an invalid curve a
  // notification with the full file name; neither changes the session.
  if (!targetCurveIO::ReadFromFile(path, target)) {
    showDialogue(MessageId::Read_target_failed,
                 {{QStringLiteral("path"), info.completeBaseName()}});
    return;
  }
  if (!target.validateAndNormalise()) {
    showNotification(MessageId::Invalid_target, {{QStringLiteral("path"), info.fileName()}});
    return;
  }
  SessionInfoBase &session = SessionInfo();
  for (int id : groupsNamed(group)) {
    // The points come from the file; the group keeps its own curtains.
    brel::BreakPoints loaded = target;
    const brel::BreakPoints current = session.getTargetCurve(id);
    loaded.lowLimitHz = current.lowLimitHz;
    loaded.highLimitHz = current.highLimitHz;
    // Loading always switches the group to control-point mode before the points are applied,
    // whatever mode it used before.
    session.setTargetDesignMode(id, GroupInfo::controlpointsMode);
    applyGroupTarget(id, loaded, std::nullopt);
  }
  // One recalculation covers all groups; the folder is remembered only after a successful load.
  queueRecalculation(powerCorrectionStep);
  rememberTargetFolder(info.absolutePath());
}

void FilterDesignDesktop::saveTargetCurve(int group, QString file) {
  SessionInfoBase &session = SessionInfo();
  const QString path = localPath(file);
  const QFileInfo info(path);
  // An unknown group counts as a failed save and the file is not touched, because && stops before
  // WriteToFile.
  const bool written =
      session.hasGroup(group) &&
      targetCurveIO::WriteToFile(path, session.getTargetCurve(group), QStringLiteral("Unnamed"));
  if (written)
    showNotification(MessageId::Save_target_success);
  else
    showDialogue(MessageId::Save_target_failed,
                 {{QStringLiteral("path"), info.completeBaseName()}});
  // The folder is remembered whether or not the save succeeded.
  rememberTargetFolder(info.absolutePath());
}

void FilterDesignDesktop::rememberTargetFolder(const QString &folder) {
  // The page may show the stand-in for a remembered folder that had gone.
  QSettings &store = settings();
  // The setting is written only when it differs; the page is told the folder on every call.
  if (store.value(settingsKey::targetDir).toString() != folder)
    store.setValue(settingsKey::targetDir, folder);
  callPage("setSaveTargetFolder", folder);
}

void FilterDesignDesktop::selectionChanged() {
  SessionInfoBase &session = SessionInfo();
  std::map<int, std::set<int>> selection;
  // The page is asked about each channel in turn, and each selected channel is filed under its
  // current group.
  for (int channel = 0; channel < session.numChannels(); ++channel) {
    QVariant selected;
    QMetaObject::invokeMethod(pageItem(), "isSelected", Qt::DirectConnection,
                              Q_RETURN_ARG(QVariant, selected), Q_ARG(QVariant, channel));
    if (selected.toBool())
      selection[session.groupForChannel(channel)].insert(channel);
  }
  std::vector<int> changed;
  // A group counts as changed when it had no entry before or its set of channels differs.
  for (const auto &[group, channels] : selection) {
    const auto before = selectionMap.find(group);
    if (before == selectionMap.end() || before->second != channels)
      changed.push_back(group);
  }
  // The map is replaced even before preprocessing, so the first draw afterwards uses the latest
  // selection.
  selectionMap = std::move(selection);
  if (FilterDesign::instance()->isPreprocessed())
    for (int group : changed)
      drawGroupTarget(group);
}

// ---- shelves

void FilterDesignDesktop::shelfChanged(int group, bool changed) {
  // The shelf setters return false when the value did not change, and then nothing is redrawn or
  // recalculated.
  if (!changed)
    return;
  drawGroupTarget(group);
  // Redrawing happens at once; recalculation waits until the design is preprocessed.
  if (FilterDesign::instance()->isPreprocessed())
    queueRecalculation(powerCorrectionStep);
}

void FilterDesignDesktop::bassSlider(int group, double value) {
  shelfChanged(group, SessionInfo().setBassShelf(group, value));
}

void FilterDesignDesktop::trebleSlider(int group, double value) {
  shelfChanged(group, SessionInfo().setTrebleShelf(group, value));
}

void FilterDesignDesktop::resetShelves(int group) {
  if (!knownGroup(group, "resetShelves"))
    return;
  // The defaults are the engine's: before the design starts there are none.
  const bool reset =
      readEngine([group] { SessionInfo().resetShelves(group); },
                 [](BrelResult::Code code) {
                   TAMSEL_LOGF(tamsel::log::WARNING, "Default shelves unavailable: %d", int(code));
                 });
  // The engine's success flag doubles as the changed flag, so a failed reset neither redraws nor
  // recalculates.
  shelfChanged(group, reset);
}

// ---- curtains

void FilterDesignDesktop::curtainUpdated(int group, double frequency, bool lower) {
  if (!acceptsPageEdit(group))
    return;
  SessionInfoBase &session = SessionInfo();
  // The session stores the value as float; after the curve is redrawn and recalculation queued,
  // the page is sent the value as it came.
  if (lower)
    session.setLeftCurtain(group, float(frequency));
  else
    session.setRightCurtain(group, float(frequency));
  storeGroupTarget(group, session.getTargetCurve(group));
  callPage(lower ? "setLeftCurtain" : "setRightCurtain", group, frequency);
}

void FilterDesignDesktop::leftCurtainUpdated(int group, double left) {
  curtainUpdated(group, left, true);
}

void FilterDesignDesktop::rightCurtainUpdated(int group, double right) {
  curtainUpdated(group, right, false);
}

void FilterDesignDesktop::resetCurtains(int group) {
  if (!acceptsPageEdit(group))
    return;
  SessionInfoBase &session = SessionInfo();
  FilterDesign *design = FilterDesign::instance();
  std::pair<float, float> defaults;
  const bool read = readEngine(
      [&] {
        // Negative ids use the group's speakers; other ids go to defaultCurtains as they are.
        defaults = group < 0 ? design->defaultCurtainsForGroup(session.getSpeakersInGroup(group))
                             : design->defaultCurtains(group);
      },
      [](BrelResult::Code code) {
        TAMSEL_LOGF(tamsel::log::WARNING, "Default curtains unavailable: %d", int(code));
      });
  if (!read)
    return;
  // The left curtain stays at least half an octave below the shown maximum: with a maximum of 500
  // Hz and defaults of 20 and 800 Hz, the left is min(353.6, 20) = 20 and the right min(500, 800)
  // = 500.
  const double maximum = shownMaxCorrectionFrequency;
  curtainUpdated(group, std::min(maximum / std::sqrt(2.0), double(defaults.first)), true);
  curtainUpdated(group, std::min(maximum, double(defaults.second)), false);
}

void FilterDesignDesktop::updateFrequencyLimits() {
  // Nothing is done before the engine is initialised.
  if (!FilterDesign::instance()->isInitialised())
    return;
  SessionInfoBase &session = SessionInfo();
  const float maximum = float(session.maxCorrectionFrequency());
  // Clamping the targets and re-sending the curtains happen only when the maximum changed; the
  // snapshot clamp below runs on every call.
  if (maximum != shownMaxCorrectionFrequency) {
    shownMaxCorrectionFrequency = maximum;
    setPageProperty("maxCorrectionFrequency", double(maximum));
    session.clampTargetsToMaxCorrectionFrequency();
    for (const auto &[group, settings] : session.getGroups()) {
      // The curtains are read after clamping, so the page shows the clamped values.
      callPage("setLeftCurtain", group, double(settings.target.lowLimitHz));
      callPage("setRightCurtain", group, double(settings.target.highLimitHz));
    }
  }
  session.clampSnapshotTargetsToMaxCorrectionFrequency();
}

void FilterDesignDesktop::updateRecommendedCurtains() {
  SessionInfoBase &session = SessionInfo();
  FilterDesign *design = FilterDesign::instance();
  for (const auto &entry : session.getGroups()) {
    const int group = entry.first;
    // A failure for one group is silently dropped and the loop goes on to the next.
    readEngine(
        [&] {
          const auto [low, high] =
              design->defaultCurtainsForGroup(session.getSpeakersInGroup(group));
          callPage("setRecommendCurtainFreq", group, double(low), double(high));
        },
        [](BrelResult::Code) {});
  }
}

// ---- impulse peaks

void FilterDesignDesktop::peakMoved(int speaker, double before, double after) {
  // Nothing happens when the peak did not move or the new time is missing; two missing times count
  // as equal.
  if (samePeak(before, after) || std::isnan(after))
    return;
  clearCorrectedImpulsePlot();
  // The uncorrected marker (false) moves to the new time, the corrected impulse plot is cleared
  // and the phase-correction step is queued.
  callPage("setImpulsePeakTime", speaker, false, after);
  queueRecalculation(phaseCorrectionStep);
}

void FilterDesignDesktop::peakMsChanged(int speaker, double ms) {
  SessionInfoBase &session = SessionInfo();
  const double before = session.getPeakMs(speaker);
  // The time before the change is read first, because the setter returns the time after it.
  peakMoved(speaker, before, session.setPeakMs(speaker, ms));
}

void FilterDesignDesktop::peakSampleChanged(int speaker, int sampleDelta) {
  SessionInfoBase &session = SessionInfo();
  const double before = session.getPeakMs(speaker);
  // The peak moves by a whole number of samples; the setter returns its new time, which is
  // compared with the old one.
  peakMoved(speaker, before, session.movePeakBySamples(speaker, sampleDelta));
}

void FilterDesignDesktop::resetPeak(int speaker) {
  // Unlike peakMoved, this updates the page and queues recalculation even when the reset peak is
  // where it was, and it keeps the corrected plot.
  const double after = SessionInfo().resetPeak(speaker);
  // A speaker without a response has no peak to show.
  if (std::isnan(after))
    return;
  callPage("setImpulsePeakTime", speaker, false, after);
  queueRecalculation(phaseCorrectionStep);
}

void FilterDesignDesktop::clearCorrectedImpulsePlot() {
  // The flag skips clearing when no corrected data has been shown since the last clear;
  // showImpulseResponse sets it.
  if (!correctedImpulseData)
    return;
  if (correctedImpulsePlot)
    correctedImpulsePlot->clearLines();
  callPage("clearImpulsePeaks", true);
  correctedImpulseData = false;
}

void FilterDesignDesktop::showImpulseResponse(int type, int index, const PlotData &curve) {
  struct Kind {
    int type;
    const char *line;
    bool bySpeaker;
  };
  // Each entry maps a type to its line-name prefix and says whether the index is a speaker or an
  // input index; types not listed are ignored.
  static constexpr Kind kinds[] = {{0, "channel", true},
                                   {1, "kestro", true},
                                   {2, "kestroUpmix", false},
                                   {3, "bc", false},
                                   {6, "veltra", false}};
  const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                 [type](const Kind &k) { return k.type == type; });
  if (kind == std::end(kinds))
    return;
  // Only type 0 goes to the uncorrected plot; every other listed type goes to the corrected one.
  const bool corrected = type != 0;
  if (PlotLines *plot = (corrected ? correctedImpulsePlot : impulsePlot).get())
    plot->setLineData(QString::fromLatin1(kind->line) + QString::number(index), curve);
  SessionInfoBase &session = SessionInfo();
  const int channel =
      kind->bySpeaker ? session.channelForSpeakerIndex(index) : session.channelForInputIndex(index);
  // An empty curve clears the peak marker and sets the maximum to zero.
  if (curve.xValues.isEmpty()) {
    callPage("clearImpulsePeak", channel, corrected);
    callPage("setImpulseMax", channel, corrected, 0.0);
    return;
  }
  if (corrected) {
    correctedImpulseData = true;
    // A peak at index 0 or below is not shown; only corrected curves set a peak time here, while
    // uncorrected ones get just their maximum.
    if (curve.getPeakIndex() <= 0)
      callPage("clearImpulsePeak", channel, true);
    else
      callPage("setImpulsePeakTime", channel, true, curve.getPeakX());
  }
  callPage("setImpulseMax", channel, corrected, curve.getMaxAbsY());
}
