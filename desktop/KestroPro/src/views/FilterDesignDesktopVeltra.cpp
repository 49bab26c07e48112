// The filter-design page's multi-speaker correction.
#include "FilterDesignDesktop.h"

#include "core/app/ProjectFileData.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "wrappers/device/Device.h"

#include <QDateTime>

using brel::FilterDesign;

// A bc correction that is on is deselected before the design restarts with Veltra.
void FilterDesignDesktop::enableVeltra() {
  SessionInfoBase &session = SessionInfo();
  if (session.bcEnabled())
    session.resetCorrectionSelection(false);
  restartDesign(Correction::Veltra);
}

void FilterDesignDesktop::fsisoSliderChanged(int group, double freq) {
  // The group is passed as both group ids of the setting.
  if (knownGroup(group, "fsisoSliderChanged"))
    SessionInfo().setVeltraSetting(VeltraParameter::FSiso, group, group, freq);
}

void FilterDesignDesktop::speakerSupportFreqChanged(int spportRngType, int mainGpId, int gpId,
                                                    double newFreq) {
  // Other parameter types are ignored, and both group ids must still exist before the setting is
  // written.
  if (spportRngType != VeltraParameter::SupportFrequencyLow &&
      spportRngType != VeltraParameter::SupportFrequencyHigh)
    return;
  if (knownGroup(mainGpId, "speakerSupportFreqChanged") &&
      knownGroup(gpId, "speakerSupportFreqChanged"))
    SessionInfo().setVeltraSetting(spportRngType, mainGpId, gpId, newFreq);
}

void FilterDesignDesktop::veltraOperationStarted(FilterDesignCalculation::Type operation) {
  // The corrected impulse curves are cleared when preprocessing or a channel calculation starts.
  if (operation == FilterDesignCalculation::Veltra_Preprocess ||
      operation == FilterDesignCalculation::Veltra_CalculateChannel)
    clearCorrectedImpulsePlot();
}

void FilterDesignDesktop::veltraOperationCompleted(FilterDesignCalculation::Type operation) {
  if (operation == FilterDesignCalculation::Veltra_Preprocess) {
    // Preprocessing only rebuilds the page; operations other than alignment are ignored below.
    initialiseGui();
    return;
  }
  if (operation != FilterDesignCalculation::Veltra_Alignment)
    return;
  // The time is taken before the capture and the engine read, and it becomes the current snapshot
  // time.
  const QDateTime started = QDateTime::currentDateTime();
  capturePendingSettings();
  // The result starts from the captured pending settings; on an engine failure veltraStepFailed
  // reports it and the current result stays as it was.
  CalculationResult result = pendingResult_;
  if (!readEngine(
          [&] { result.filterDesign = ownedCopy(FilterDesign::instance()->serialisedData()); },
          [this](BrelResult::Code code) { veltraStepFailed(code); }))
    return;
  // The kestro, bass-management and bass-control response lists are emptied before the result
  // becomes current.
  result.kestroResponses.clear();
  result.kestroImpulseResponses.clear();
  result.bassManagementResponses.clear();
  result.bassControlResponses.clear();
  result.bassControlImpulseResponses.clear();
  currentResult_ = std::move(result);
  SessionInfo().setCurrentSnapshotTime(started);
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::veltraOperationCompletedWithErrors(int, FilterDesignCalculation::Type,
                                                             int errorCode) {
  veltraStepFailed(errorCode);
}

void FilterDesignDesktop::veltraStepFailed(int code) {
  // Without an application controller nothing is reported, but the menu buttons are re-enabled
  // either way.
  if (AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr) {
    // The operation's name is the same in every language.
    const QString operation = QStringLiteral("Sorvel calculation");
    controller->reportGenericError(code, operation, operation, {});
  }
  setPageProperty("disableMenuButtons", false);
}

void FilterDesignDesktop::veltraCalculationCompleted() {
  FilterDesign *design = FilterDesign::instance();
  capturePendingSettings();
  CalculationResult result = pendingResult_;
  const bool read = readEngine(
      [&] {
        result.filterDesign = ownedCopy(design->serialisedData());
        // A negative input count gives empty lists; otherwise each list has one slot per device
        // input.
        const size_t inputs = size_t(std::max(brel::Device::instance()->numInputs(), 0));
        result.veltraResponses.assign(inputs, PlotData());
        result.veltraImpulseResponses.assign(inputs, PlotData());
        for (const ChannelRecord &channel : SessionInfo().getChannels()) {
          const int a = channel.inputIndex;
          // Channels whose input index is out of range are skipped, and their slots stay empty
          // PlotData.
          if (a < 0 || size_t(a) >= inputs)
            continue;
          result.veltraResponses[size_t(a)] = design->getVeltraResponse(a, responsePoints);
          result.veltraImpulseResponses[size_t(a)] =
              design->getVeltraImpulseResponse(a, impulseLength);
        }
      },
      [this](BrelResult::Code code) { veltraStepFailed(code); });
  if (!read)
    return;
  // The result is stored before the snapshot is made, and it is plotted afterwards.
  currentResult_ = std::move(result);
  setPageProperty("disableMenuButtons", false);
  makeSnapshot(true);
  plotVeltraResult();
}

void FilterDesignDesktop::plotVeltraResult() {
  FilterDesign *design = FilterDesign::instance();
  if (!design->isVeltraCalculated())
    return;
  const auto &channels = SessionInfo().getChannels();
  const int speakers = brel::Device::instance()->numSpeakers();
  // A channel the engine refuses is left out; the others are still shown.
  const auto skipped = [](BrelResult::Code code) {
    TAMSEL_LOGF(tamsel::log::WARNING, "Multi-speaker curves unavailable: %d", int(code));
  };
  for (int n = 0; n < int(channels.size()); ++n) {
    // n is the channel's position and names the lines; c is its input index and is what the engine
    // is queried with.
    const int c = channels[size_t(n)].inputIndex;
    if (c < 0)
      continue;
    const QString index = QString::number(n);
    // Each readEngine call stands alone, so a failing filter query does not hide the channel's
    // response and impulse.
    readEngine(
        [&] {
          if (magnitudePlot) {
            magnitudePlot->setLineData(QStringLiteral("veltra") + index,
                                       design->getVeltraResponse(c, responsePoints));
            const auto spread = design->getVeltraResponseEnvelope(c, responsePoints);
            magnitudePlot->setRangeData(QStringLiteral("veltraSpread") + index, spread.first,
                                        spread.second);
          }
          showImpulseResponse(6, n, design->getVeltraImpulseResponse(c, impulseLength));
        },
        skipped);
    // The filters from this input to every speaker.
    if (magnitudePlot)
      readEngine(
          [&] {
            // One line per speaker, named e.g. veltraFilter2:0 for channel 2 to speaker 0.
            for (int s = 0; s < speakers; ++s)
              magnitudePlot->setLineData(QStringLiteral("veltraFilter%1:%2").arg(n).arg(s),
                                         design->getVeltraFilter(c, s, responsePoints));
          },
          skipped);
  }
  // The impulse zoom is reset once, on the first plot after it was requested.
  if (impulseZoomPending) {
    impulseZoomPending = false;
    callPage("resetImpulseResponseZoom");
  }
}

void FilterDesignDesktop::updateVeltraChannelNames() {
  const brel::Device *device = brel::Device::instance();
  // Torn down on the change (the application controller does so): its
  // disconnect cleared the labels, and the next connection's page set-up
  // names the speakers.
  if (!device->isZazadived())
    return;
  QStringList names;
  for (int s = 0; s < device->numSpeakers(); ++s)
    names.append(device->speakerInfo(s).name);
  // The old labels are cleared before the speaker names are sent in device order.
  callPage("clearVeltraFilterLabels");
  callPage("setChannelData", names);
}

void FilterDesignDesktop::showVeltraImpediments() {
  const QVariantList impediments = SessionInfo().getVeltraCalcImpediments();
  // Only the first impediment is checked; if it is not the too-many-supports kind, that
  // notification is removed.
  if (!impediments.isEmpty() && impediments.front().toMap().value(QStringLiteral("type")).toInt() ==
                                    VeltraCalculationImpediment::TooManySupports) {
    showNotification(MessageId::Too_many_cross_terms,
                     {{QStringLiteral("component"), QVariant::fromValue(pageItem())}});
    return;
  }
  if (hasAppControlBase())
    if (auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase()))
      controller->removeNotification(MessageId::Too_many_cross_terms);
}
