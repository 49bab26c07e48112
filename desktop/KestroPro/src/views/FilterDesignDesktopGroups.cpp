// The filter-design page's channel groups, crossovers and bass control.
#include "FilterDesignDesktop.h"

#include "core/app/ProjectFileData.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

using brel::FilterDesign;

namespace {

// The page names a group by its id, a channel of its own by the channel's.
int groupNamedBy(int channelOrGroup) {
  // Negative values pass through unchanged as group ids. Zero or more is a channel and is looked
  // up in the session, so channel 3 yields whichever group holds channel 3.
  return channelOrGroup < 0 ? channelOrGroup : SessionInfo().groupForChannel(channelOrGroup);
}

} // namespace

// Pairing a channel with itself, or with an id the session does not know, is ignored. Otherwise
// both channels go to the session together, with channel1 as the second argument.
void FilterDesignDesktop::createGroup(int channel1, int channel2) {
  if (channel1 == channel2 || !knownChannel(channel1, "createGroup") ||
      !knownChannel(channel2, "createGroup"))
    return;
  SessionInfo().createGroup({channel1, channel2}, channel1);
}

void FilterDesignDesktop::moveToGroup(int channelNum, int groupNum) {
  SessionInfoBase &session = SessionInfo();
  if (!knownChannel(channelNum, "moveToGroup") || !knownGroup(groupNum, "moveToGroup"))
    return;
  // Dropped where it already is: the session would rebuild the group afresh,
  // dropping its bass control and target mode.
  if (session.groupForChannel(channelNum) == groupNum)
    return;
  // Reached only for a known channel that is moving to a group other than its current one.
  session.moveChannelToGroup(channelNum, groupNum);
}

void FilterDesignDesktop::moveGroupToGroup(int groupId, int targetGroupId) {
  SessionInfoBase &session = SessionInfo();
  // A negative target is a group, so every channel of groupId moves into it. The batch object
  // lives until this block closes and covers every move in the loop.
  if (targetGroupId < 0) {
    if (!knownGroup(groupId, "moveGroupToGroup") || !knownGroup(targetGroupId, "moveGroupToGroup"))
      return;
    // One regrouping for the whole move, not one per channel.
    SessionInfoBase::GroupUpdateBatch batch(session, false);
    for (int channel : session.getChannelsInGroup(groupId))
      session.moveChannelToGroup(channel, targetGroupId);
  } else if (groupId < 0) {
    if (knownGroup(groupId, "moveGroupToGroup") && knownChannel(targetGroupId, "moveGroupToGroup"))
      moveToGroup(targetGroupId, groupId);
  } else {
    // With both ids non-negative, two lone channels are paired; createGroup repeats the id checks
    // itself.
    createGroup(groupId, targetGroupId);
  }
}

// A known channel is put into a group of its own; unknown channels are ignored.
void FilterDesignDesktop::leaveGroup(int channelNum) {
  if (knownChannel(channelNum, "leaveGroup"))
    SessionInfo().createGroup({channelNum}, -1);
}

void FilterDesignDesktop::addBassControlGroup(int channelId) {
  SessionInfoBase &session = SessionInfo();
  // The page may name a lone channel or a group. The check uses the resolved group, but
  // addToBassControl receives the id exactly as the page gave it.
  const int group = groupNamedBy(channelId);
  if (!knownGroup(group, "addBassControlGroup") || session.isInBassControl(group))
    return;
  // Only a group not yet in bass control gets here, so a repeated request queues no restart.
  session.addToBassControl(channelId);
  queueRecalculation(bassControlStep);
}

void FilterDesignDesktop::leaveBassControl(int channelId) {
  SessionInfoBase &session = SessionInfo();
  // Same resolution as when adding. A group that is not in bass control is left alone and queues
  // nothing.
  const int group = groupNamedBy(channelId);
  if (!knownGroup(group, "leaveBassControl") || !session.isInBassControl(group))
    return;
  session.leaveBassControl(group);
  queueRecalculation(bassControlStep);
}

void FilterDesignDesktop::changeGroupCrossoverFreq(int groupId, double frequency) {
  if (!knownGroup(groupId, "changeGroupCrossoverFreq"))
    return;
  // The frequency is narrowed to float for the session. The target redraws at once, while the
  // restart from the bass-control step waits in the queue until editing pauses.
  SessionInfo().setGroupCrossoverFreq(groupId, float(frequency));
  drawGroupTarget(groupId);
  queueRecalculation(bassControlStep);
}

void FilterDesignDesktop::changeJoinCentreToLR(bool join) {
  // Only the session flag changes here; nothing is redrawn or queued.
  SessionInfo().setJoinCentreToLR(join);
}

void FilterDesignDesktop::onGroupMappingChanged(bool loadingOrZazadiving) {
  relayTechParametersToGui();
  refreshGroupTargets();
  // The colour mapping is updated before the signal is emitted, so anything reading it on the
  // signal sees the new groups.
  colourMapping_->updateGroups();
  updateCrossoverCurves();
  emit colourMappingChanged();
  // The session's own grouping of a fresh design comes before its first result,
  // which the running steps compute with it.
  if (!loadingOrZazadiving && FilterDesign::instance()->isKestroCalculated())
    queueRecalculation(powerCorrectionStep);
}

void FilterDesignDesktop::refreshGroupTargets() {
  // Targets are shown only after preprocessing has run; before that this does nothing.
  if (!FilterDesign::instance()->isPreprocessed())
    return;
  updateFrequencyLimits();
  SessionInfoBase &session = SessionInfo();
  // Ids no longer in the session are collected into a separate list first, so the walk over
  // displayedTargets ends before any target is cleared.
  std::vector<int> gone;
  for (const auto &entry : displayedTargets)
    if (!session.hasGroup(entry.first))
      gone.push_back(entry.first);
  // updatingPage is raised only around the clears. Every group the session still has is then
  // pushed to the page, and the recommended curtains are refreshed last.
  updatingPage = true;
  for (int group : gone)
    clearGroupTarget(group);
  updatingPage = false;
  for (const auto &entry : session.getGroups())
    pushGroupTargetToPage(entry.first);
  updateRecommendedCurtains();
}

// ---- crossovers

void FilterDesignDesktop::setCrossoverLines(int group, float frequency) {
  // Without a magnitude plot, no crossover lines are drawn.
  if (!magnitudePlot)
    return;
  // Each group owns one pair of lines, named by suffixing the group id; group -2, for example,
  // gives crossover_hp-2. A later call for the same group replaces that pair.
  const auto [highPass, lowPass] = FilterDesign::createCrossoverCurves(frequency, responsePoints);
  magnitudePlot->setLineData(QStringLiteral("crossover_hp") + QString::number(group), highPass);
  magnitudePlot->setLineData(QStringLiteral("crossover_lp") + QString::number(group), lowPass);
}

void FilterDesignDesktop::updateCrossoverCurves() {
  SessionInfoBase &session = SessionInfo();
  for (const auto &[group, settings] : session.getGroups()) {
    // Only groups in bass control get crossover lines.
    if (!settings.inBassControl)
      continue;
    // std::set keeps channels ordered, so the subwoofer test looks at the group's lowest-numbered
    // channel.
    const std::set<int> channels = session.getChannelSetInGroup(group);
    // A group led by a subwoofer is the bass itself: it has no crossover of its own.
    if (channels.empty() || session.isBassChannel(*channels.begin()))
      continue;
    setCrossoverLines(group, settings.crossoverFrequency);
  }
}

void FilterDesignDesktop::drawGroupCrossover(int group) {
  SessionInfoBase &session = SessionInfo();
  if (!session.hasGroup(group))
    return;
  // An unknown group is skipped. Otherwise the stored frequency is drawn and also sent to the page
  // as a double.
  const float frequency = session.getGroupCrossoverFreq(group);
  setCrossoverLines(group, frequency);
  callPage("setGroupCrossover", group, double(frequency));
}

// ---- bass-control design

void FilterDesignDesktop::initializeBassControl(Correction::Type type) {
  // With the old bass-control responses cleared, plotBassControlCurves skips them while
  // initialisation replaces the design.
  currentResult_.bassControlResponses.clear();
  try {
    FilterDesign::instance()->initializeBassControl(type);
  } catch (BrelResult::Code code) {
    // An engine error thrown at the start is routed to the same handler as a failure reported
    // after the step ran.
    bcInitCompletedWithError(code);
  } catch (FilterDesignError::Code code) {
    // A job that does not end blocks every later one: the page cannot go on.
    handleFilterDesignError(code, false);
  }
}

void FilterDesignDesktop::startBassControl() {
  // A restart still waiting would change what is optimised.
  if (recalculationTimer_.isActive())
    return;
  // Resetting the progress data empties its steps, so the next progress tick sends the limits and
  // step list afresh.
  ongoingBassControl = OngoingBassControlData();
  callItem(bcProgress, "clear");
  FilterDesign *design = FilterDesign::instance();
  // Once bass management has been calculated, the optimisation starts directly, and its failures
  // go to the optimisation error handler.
  if (design->isBassManagementCalculated()) {
    try {
      design->startBassControl();
    } catch (BrelResult::Code code) {
      bcOptimiseCompletedWithError(code);
    } catch (FilterDesignError::Code code) {
      handleFilterDesignError(code, false);
    }
    return;
  }
  // Initialisation first; the optimisation then needs another "Calculate".
  queuedStep_ = std::min(queuedStep_, int(bassControlStep));
  // The queue runs at once only when the design is idle; otherwise restartDue is set and nothing
  // starts now.
  if (designIdle)
    runQueue();
  else
    restartDue = true;
}

void FilterDesignDesktop::cancelBassControl() {
  FilterDesign::instance()->cancel(false);
}

void FilterDesignDesktop::bcInitializeCompleted() {
  FilterDesign *design = FilterDesign::instance();
  SessionInfoBase &session = SessionInfo();
  // The reads fill a copy, so a failed read leaves currentResult_ unchanged and no snapshot time
  // is set.
  CalculationResult result = currentResult_;
  const bool read = readEngine(
      [&] {
        const int inputs = brel::Device::instance()->numInputs();
        // There is one slot per device input, and a negative input count gives none. A channel
        // whose input index is out of range leaves its slot as an empty PlotData.
        result.bassManagementResponses.assign(size_t(std::max(inputs, 0)), PlotData());
        for (const ChannelRecord &channel : session.getChannels()) {
          const int a = channel.inputIndex;
          if (a >= 0 && a < inputs)
            result.bassManagementResponses[size_t(a)] =
                design->getBassManagementResponse(a, responsePoints);
        }
        result.filterDesign = ownedCopy(design->serialisedData());
      },
      [this](BrelResult::Code code) { bcInitCompletedWithError(code); });
  if (!read)
    return;
  // The snapshot time, selected correction and join flag are recorded only after every engine read
  // has succeeded.
  session.setCurrentSnapshotTime(QDateTime::currentDateTime());
  result.selectedCorrection = session.getSelectedCorrection();
  result.joinCentreToLR = session.joinCentreToLR();
  currentResult_ = std::move(result);
  plotKestroResult();
  jobEnd();
  // The menu buttons are re-enabled only after jobEnd has run.
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::bcOptimiseCompleted() {
  FilterDesign *design = FilterDesign::instance();
  SessionInfoBase &session = SessionInfo();
  CalculationResult result = currentResult_;
  const bool read = readEngine(
      [&] {
        // A negative input count is clamped to zero, which leaves both response lists empty.
        const size_t inputs = size_t(std::max(brel::Device::instance()->numInputs(), 0));
        result.bassControlResponses.assign(inputs, PlotData());
        result.bassControlImpulseResponses.assign(inputs, PlotData());
        const auto &channels = session.getChannels();
        for (int k = 0; k < int(channels.size()); ++k) {
          const int a = channels[size_t(k)].inputIndex;
          if (a < 0 || size_t(a) >= inputs || !session.isInBassControl(k))
            continue;
          result.bassControlResponses[size_t(a)] =
              design->getBassControlResponse(a, responsePoints);
          result.bassControlImpulseResponses[size_t(a)] =
              design->getBassControlImpulseResponse(a, impulseLength);
        }
        result.filterDesign = ownedCopy(design->serialisedData());
      },
      [this](BrelResult::Code code) { bcOptimiseCompletedWithError(code); });
  if (!read)
    return;
  // bcAutosave is set only while the autosave snapshot is taken and is reset afterwards, so
  // currentResult_ itself does not keep it.
  result.bcAutosave = true;
  currentResult_ = std::move(result);
  plotKestroResult();
  jobEnd();
  makeSnapshot(true);
  currentResult_.bcAutosave = false;
  showNotification(MessageId::Autosave_bm_result);
  setPageProperty("disableMenuButtons", false);
}

// ---- bass-management and bass-control curves

void FilterDesignDesktop::loadUpmixPlotLines() {
  FilterDesign *design = FilterDesign::instance();
  const int inputs = brel::Device::instance()->numInputs();
  // A failed read stops the remaining inputs and is only logged; the curves already drawn stay on
  // the plot.
  readEngine(
      [&] {
        for (int i = 0; i < inputs; ++i) {
          const QString index = QString::number(i);
          if (magnitudePlot) {
            magnitudePlot->setLineData(QStringLiteral("kestroUpmix") + index,
                                       design->getBassManagementResponse(i, responsePoints));
            const auto spread = design->getBassManagementResponseEnvelope(i, responsePoints);
            magnitudePlot->setRangeData(QStringLiteral("kestroUpmixSpread") + index, spread.first,
                                        spread.second);
          }
          // The impulse response is shown as type 2 even when there is no magnitude plot.
          showImpulseResponse(2, i, design->getBassManagementImpulseResponse(i, impulseLength));
        }
      },
      [](BrelResult::Code code) {
        TAMSEL_LOGF(tamsel::log::WARNING, "Bass-management curves unavailable: %d", int(code));
      });
}

void FilterDesignDesktop::plotBassControlCurves() {
  loadUpmixPlotLines();
  // Bass-control curves need both a stored design and responses. After initializeBassControl
  // clears them, only the bass-management curves are drawn.
  if (currentResult_.filterDesign != nullptr && !currentResult_.bassControlResponses.empty()) {
    FilterDesign *design = FilterDesign::instance();
    const int inputs = int(currentResult_.bassControlResponses.size());
    for (int i = 0; i < inputs; ++i) {
      const QString index = QString::number(i);
      if (magnitudePlot) {
        magnitudePlot->setLineData(QStringLiteral("bassControl") + index,
                                   currentResult_.bassControlResponses[size_t(i)]);
        // A failed envelope read clears only that input's range, and the loop goes on to the next
        // input.
        readEngine(
            [&] {
              const auto spread = design->getBassControlResponseEnvelope(i, responsePoints);
              magnitudePlot->setRangeData(QStringLiteral("bcUpmixSpread") + index, spread.first,
                                          spread.second);
            },
            [&](BrelResult::Code) {
              magnitudePlot->clearRangeData(QStringLiteral("bcUpmixSpread") + index);
            });
      }
      // The impulse list may be shorter than the response list; inputs beyond its end get no
      // impulse plot.
      if (size_t(i) < currentResult_.bassControlImpulseResponses.size())
        showImpulseResponse(3, i, currentResult_.bassControlImpulseResponses[size_t(i)]);
    }
  }
  // The impulse zoom is reset once, after the curves of this call are in place.
  if (impulseZoomPending) {
    impulseZoomPending = false;
    callPage("resetImpulseResponseZoom");
  }
}

// ---- optimisation progress

void FilterDesignDesktop::updateBassControlProgress() {
  if (!bcProgress)
    return;
  // The bars count as filled once the first step carries an initial envelope.
  const auto barsFilled = [this] {
    return !ongoingBassControl.steps.empty() &&
           !ongoingBassControl.steps.front().initialLower.xValues.isEmpty();
  };
  // Both states are captured before the fetch. This is why the limits and steps are sent only on
  // the first tick that returns steps.
  const bool wasEmpty = ongoingBassControl.steps.empty();
  const bool filledBefore = barsFilled();
  try {
    FilterDesign::instance()->getOngoingBassControlData(ongoingBassControl);
  } catch (BrelResult::Code) {
    return; // the next tick asks again
  }
  const auto &steps = ongoingBassControl.steps;
  if (steps.empty())
    return;
  if (wasEmpty) {
    callItem(bcProgress, "setLimits", double(steps.front().lowestFrequency),
             double(steps.front().highestFrequency));
    // Step 0 supplies the frequency range and the bars. Each later step is added with its
    // speakers, and kind 2 is passed as a flag.
    for (size_t i = 1; i < steps.size(); ++i) {
      QVariantList channels;
      for (uint32_t speaker : steps[i].speakers)
        channels.append(int(speaker));
      callItem(bcProgress, "addStep", channels, steps[i].kind == 2);
    }
  }
  // The initial and current bars are sent once, when the envelope first arrives, and animation is
  // turned on then.
  if (!filledBefore && barsFilled()) {
    sendBassControlBars("setInitialValue", steps.front().initialLower, steps.front().initialUpper);
    sendBassControlBars("setCurrentValue", steps.front().currentLower, steps.front().currentUpper);
    bcProgress->setProperty("animateBars", true);
  }
  const int index = ongoingBassControl.currentStep;
  double fraction = 0.0;
  // The fraction is iteration divided by iterationCount; iteration 30 of 120, for example, gives
  // 0.25. An out-of-range step index or a zero count gives 0.
  if (index >= 0 && size_t(index) < steps.size() && steps[size_t(index)].iterationCount > 0)
    fraction = double(steps[size_t(index)].iteration) / steps[size_t(index)].iterationCount;
  callItem(bcProgress, "updateProgress", index, std::max(fraction, 0.0));
  // On later ticks the current bars are resent only when the engine marks the first step as
  // changed.
  if (filledBefore && barsFilled() && steps.front().changed)
    sendBassControlBars("setCurrentValue", steps.front().currentLower, steps.front().currentUpper);
}

void FilterDesignDesktop::sendBassControlBars(const char *function, const PlotData &lower,
                                              const PlotData &upper) {
  // The item's bar centres are fetched synchronously. A result that is not a list gives no
  // centres, and then no bars.
  QVariant centres;
  QMetaObject::invokeMethod(bcProgress, "getFrequencies", Qt::DirectConnection,
                            Q_RETURN_ARG(QVariant, centres));
  QList<double> frequencies;
  for (const QVariant &value : centres.toList())
    frequencies.append(value.toDouble());
  const BassControlStep &first = ongoingBassControl.steps.front();
  const auto bars =
      bassControlBars(frequencies, lower, upper, first.lowestFrequency, first.highestFrequency);
  for (size_t j = 0; j < bars.size(); ++j)
    callItem(bcProgress, function, int(j), bars[j].first, bars[j].second);
}

std::vector<std::pair<double, double>>
FilterDesignDesktop::bassControlBars(const QList<double> &centres, const PlotData &lower,
                                     const PlotData &upper, double lowHz, double highHz) {
  const size_t n = size_t(centres.size());
  // m is the shortest of lower's x values, lower's y values and upper's y values. Upper's own x
  // values are never read, so both curves are taken on lower's grid.
  const size_t m =
      size_t(std::min(lower.xValues.size(), std::min(lower.yValues.size(), upper.yValues.size())));
  std::vector<std::pair<double, double>> bars;
  if (n == 0 || m == 0)
    return bars;
  const QList<double> &x = lower.xValues;
  if (n < m) {
    // More points than bars: each bar spans the minimum and maximum of its band.
    const double halfWidth = std::pow(highHz / lowHz, 1.0 / (2.0 * double(n)));
    size_t k = 0;
    for (double centre : centres) {
      double bottom = std::numeric_limits<double>::infinity();
      double top = -std::numeric_limits<double>::infinity();
      // k carries over between centres, so each point lands in the first band whose upper edge it
      // lies under. Points above the last edge are dropped, and a band with no points gives (+inf,
      // -inf).
      for (; k < m && x[qsizetype(k)] <= centre * halfWidth; ++k) {
        bottom = std::min(bottom, lower.yValues[qsizetype(k)]);
        top = std::max(top, upper.yValues[qsizetype(k)]);
      }
      bars.emplace_back(bottom, top);
    }
    return bars;
  }
  // Fewer points than bars: interpolated between points in log frequency.
  for (double centre : centres) {
    // upper_bound searches the first m x values and needs them in ascending order.
    const auto after = std::upper_bound(x.begin(), x.begin() + qsizetype(m), centre);
    const size_t k = after == x.begin() ? 0 : size_t(after - x.begin()) - 1;
    // A centre at or below the first point takes the first values. One at or past the last point
    // takes the last values, with no extrapolation.
    if (centre <= x[0] || k + 1 >= m) {
      const size_t at = centre <= x[0] ? 0 : m - 1;
      bars.emplace_back(lower.yValues[qsizetype(at)], upper.yValues[qsizetype(at)]);
      continue;
    }
    // The weight u is measured in log frequency. With points at 100 and 200 Hz, a centre at 141.4
    // Hz gives u = ln 1.414 / ln 2 ≈ 0.5.
    const double u =
        std::log(centre / x[qsizetype(k)]) / std::log(x[qsizetype(k + 1)] / x[qsizetype(k)]);
    bars.emplace_back((1 - u) * lower.yValues[qsizetype(k)] + u * lower.yValues[qsizetype(k + 1)],
                      (1 - u) * upper.yValues[qsizetype(k)] + u * upper.yValues[qsizetype(k + 1)]);
  }
  return bars;
}
