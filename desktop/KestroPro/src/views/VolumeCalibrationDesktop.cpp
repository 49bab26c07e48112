/*
 * Runs the volume-calibration page: it pushes the device's gain ranges, speaker names and current
 * gains to the page, turns slider moves into gain changes, and plays one speaker's test stimulus
 * at a time while the level meters report. The MeasurementHandler base calls back with gain
 * changes, gain errors, levels and the end of each stimulus. Those callbacks keep channelLevels,
 * the last averaged level of each speaker, in step with the page. currentChannel_ is the speaker
 * now playing and queuedChannel_ the one to play once the current stimulus stops; each is -1 when
 * there is none. BrelResult::Code exceptions are caught here and become notifications, dialogues
 * or generic error reports.
 */
#include "VolumeCalibrationDesktop.h"

#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "util/AsyncTasks.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QVariantList>

#include <utility>

namespace {

// The master fraction from which the page offers to unlock high gain: the
// device's limit less half a percent, so a value rounded just under it counts.
constexpr float highGainButtonMargin = 0.005F;

AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// Example: -1000 or anything lower goes out as the integer -1000, while -23.5 goes out as the
// double -23.5.
QVariant pageLevel(float level) {
  // The page tells "no level" by the integer.
  if (level <= VolumeCalibrationDesktop::noLevel)
    return QVariant(int(VolumeCalibrationDesktop::noLevel));
  return QVariant(double(level));
}

} // namespace

VolumeCalibrationDesktop::VolumeCalibrationDesktop() : MeasurementHandler(true) {
  brel::Device *device = brel::Device::instance();
  // Each new device connection resends the ranges and channel data, and a change of recording
  // device resends only the microphone range.
  connect(device, &brel::Device::deviceZazadivedOk, this, [this] { sendDeviceCapabilities(); });
  connect(device, &brel::Device::recordingDeviceChanged, this, [this] { sendMicGainSettings(); });
}

VolumeCalibrationDesktop::~VolumeCalibrationDesktop() = default;

// Calls a page function synchronously and does nothing without a page. Each argument is wrapped in
// a QVariant, and the index sequence expands them into one QArgument each. So
// callPage("setSpeakerGain", 0.5) invokes setSpeakerGain with a single QVariant holding 0.5.
template <typename... Args>
void VolumeCalibrationDesktop::callPage(const char *function, const Args &...args) {
  QObject *page = pageItem();
  if (page == nullptr)
    return;
  if constexpr (sizeof...(Args) == 0) {
    QMetaObject::invokeMethod(page, function, Qt::DirectConnection);
  } else {
    // Page functions take untyped (QVariant) arguments.
    const QVariant values[] = {QVariant(args)...};
    [&]<size_t... I>(std::index_sequence<I...>) {
      QMetaObject::invokeMethod(page, function, Qt::DirectConnection,
                                QArgument<QVariant>("QVariant", values[I])...);
    }
    (std::index_sequence_for<Args...>{});
  }
}

void VolumeCalibrationDesktop::setPageProperty(const char *name, const QVariant &value) {
  if (QObject *page = pageItem())
    page->setProperty(name, value);
}

void VolumeCalibrationDesktop::pageAttached(QObject *page) {
  connectPageSignals(
      page, {
                {SIGNAL(queueMeasure(int)), SLOT(queueMeasure(int))},
                {SIGNAL(acceptMeasurement()), SLOT(accept())},
                {SIGNAL(allowHighGain()), SLOT(allowHighGain())},
                {SIGNAL(volumeSliderChanged(qreal, bool)), SLOT(volumeSliderChanged(qreal, bool))},
                {SIGNAL(micSliderChanged(qreal)), SLOT(micSliderChanged(qreal))},
                {SIGNAL(speakerSliderChanged(int, qreal)), SLOT(speakerSliderChanged(int, qreal))},
                {SIGNAL(clickedGainErrorToast(int)), SLOT(showGainErrorDialogue(int))},
            });
  // If the device connected before the page was attached, the connection signal has already
  // passed, so the capabilities are sent here instead.
  if (brel::Device::instance()->isZazadived())
    sendDeviceCapabilities();
}

float VolumeCalibrationDesktop::channelLevel(int channel) const {
  const auto found = channelLevels.find(channel);
  // A channel that was never stored reads as noLevel.
  return found != channelLevels.end() ? found->second : noLevel;
}

// Without an app controller the error is dropped. The call sites mark the operation text with
// QT_TRANSLATE_NOOP, so translate finds it under this class's context.
void VolumeCalibrationDesktop::reportGenericError(BrelResult::Code code, const char *operation) {
  if (hasAppControlBase())
    AppControlBase()->reportGenericError(
        code, QString::fromLatin1(operation),
        QCoreApplication::translate("VolumeCalibrationDesktop", operation), {});
}

// ---- what the page shows

void VolumeCalibrationDesktop::sendDeviceCapabilities() {
  brel::Device *device = brel::Device::instance();
  const auto master = device->masterGainRange();
  const auto mic = device->micGainRange();
  const auto stimulus = device->stimuliGainRange();
  callPage("setCapabilities", master.first, master.second, mic.first, mic.second, stimulus.first,
           stimulus.second, device->masterGainStepSize(), device->micGainStepSize(),
           device->stimuliGainStepSize());

  // Every speaker starts with no level; the map keys are the speaker indices 0 to numSpeakers - 1.
  channelLevels.clear();
  QVariantList names;
  QVariantList types;
  const int speakers = device->numSpeakers();
  for (int i = 0; i < speakers; ++i) {
    channelLevels[i] = noLevel;
    const brel::SpeakerInfo info = device->speakerInfo(i);
    names.append(info.name);
    types.append(int(info.type));
  }
  QVariantList attenuations;
  const bool adjustable = device->isStimuliGainSupported();
  for (int i = 0; i < speakers; ++i) {
    // Devices without per-speaker gain report 1.0 for every speaker.
    if (!adjustable) {
      attenuations.append(1.0);
      continue;
    }
    try {
      attenuations.append(double(readStimuliGain(i)));
    } catch (BrelResult::Code code) {
      reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "get gain"));
      // After a read error the list is padded with 1.0 so it still has one entry per name. With
      // four speakers and a failure at index 2, the page gets the first two gains read and then
      // 1.0, 1.0.
      while (attenuations.size() < speakers)
        attenuations.append(1.0);
      break;
    }
  }
  callPage("setChannelData", names, types, attenuations);
}

void VolumeCalibrationDesktop::sendMicGainSettings() {
  brel::Device *device = brel::Device::instance();
  const auto mic = device->micGainRange();
  callPage("setMicGainSettings", mic.first, mic.second, device->micGainStepSize());
}

void VolumeCalibrationDesktop::updateGains(bool readMic) {
  brel::Device *device = brel::Device::instance();
  // One try covers all the reads, so a failure on the master gain also skips the microphone and
  // speaker reads.
  try {
    if (device->isMasterGainSupported())
      callPage("setSpeakerGain", double(readMasterGain()));
    if (device->canAdjustMicGain() && readMic)
      callPage("setMicGain", double(readMicGain()));
    if (device->isStimuliGainSupported())
      for (int i = 0; i < device->numSpeakers(); ++i)
        callPage("setSpeakerAttenuation", i, double(readStimuliGain(i)));
  } catch (BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "get gain"));
  }
}

void VolumeCalibrationDesktop::resetGain() {
  try {
    resetToSafeGain();
  } catch (BrelResult::Code code) {
    // A failed reset opens the dialogue that offers a retry.
    showGainErrorDialogue(code);
  }
}

// ---- page life

void VolumeCalibrationDesktop::activated() {
  // Order: attach the measurement signals, reset to a safe gain, and show the gains read back. The
  // microphone is read only with a recording device connected. Monitoring then starts if a
  // measurement exists.
  attachMeasurementSignals();
  resetGain();
  updateGains(SessionInfo().isRecordingDeviceZazadived());
  if (brel::Measurement::instance()->isCreated())
    startMonitoringOrReport();
}

void VolumeCalibrationDesktop::startMonitoringOrReport() {
  try {
    startMonitoring();
  } catch (BrelResult::Code code) {
    // A monitoring failure goes through the common error path, which also runs stimulusEnded.
    measurementCompletedWithErrors(QStringLiteral("volume_monitoring"), code);
  }
}

void VolumeCalibrationDesktop::deactivated() {
  // stimulusEnded measures any queued channel, so the queue is cleared first. Otherwise a
  // stimulusEnded reached during this shutdown could start another stimulus.
  queuedChannel_ = -1;
  if (brel::Device::instance()->isPlaying())
    accept();
  cancelMeasurementAndWait();
  stopMeasurement();
  setCurrentChannel(-1);
  setPageProperty("readyToProceed", SessionInfo().canPlaySound());
}

void VolumeCalibrationDesktop::refreshPage() {
  setPageProperty("readyToProceed", SessionInfo().canPlaySound());
  updateGains(true);
  // Every stored level is forgotten, and both meters of each channel are shown empty.
  for (auto &[channel, level] : channelLevels) {
    callPage("setSpeakerLevel", channel, pageLevel(noLevel), pageLevel(noLevel));
    level = noLevel;
  }
}

void VolumeCalibrationDesktop::deserialize(QDataStream &, int) {
  // A project load reads records off the GUI thread.
  const QPointer<QObject> alive(this);
  // The QPointer turns the deferred refresh into a no-op if this controller is destroyed before
  // the main thread runs it.
  executeOnMainThread([alive, this] {
    if (alive)
      refreshPage();
  });
}

void VolumeCalibrationDesktop::setCurrentChannel(int channel) {
  // Keeps the field and the page's currentChannel property in step.
  currentChannel_ = channel;
  setPageProperty("currentChannel", channel);
}

// ---- playing

void VolumeCalibrationDesktop::queueMeasure(int channel) {
  brel::Measurement *measurement = brel::Measurement::instance();
  // A finalized measurement must be resumed before a new stimulus; if that fails, nothing is
  // played.
  if (measurement->isFinalized()) {
    try {
      measurement->resumeIfFinalized();
    } catch (BrelResult::Code) {
      showNotification(MessageId::Fail_restore_measurement);
      return;
    }
  }
  if (brel::Device::instance()->isPlaying()) {
    // While a stimulus plays, the new channel is only queued and the playing one is stopped;
    // stimulusEnded then measures the queued channel.
    queuedChannel_ = channel;
    accept();
  } else {
    measure(channel);
  }
}

void VolumeCalibrationDesktop::measure(int channel) {
  // Clearing the queue here keeps stimulusEnded from measuring the same channel again.
  currentChannel_ = channel;
  queuedChannel_ = -1;
  bool highGain = false;
  try {
    highGain = brel::Device::instance()->isHighGain();
  } catch (BrelResult::Code code) {
    LOG_ERROR("Error fetching gain: " << QMetaEnum::fromType<BrelResult::Code>().valueToKey(code));
    // If the gain state cannot be read, the user chooses. Measure anyway confirms the measurement,
    // retries and leaves a notice. Select device goes back to device selection, and quit closes
    // the program through the page.
    AppControllerBase::Buttons buttons;
    buttons[QStringLiteral("measure")] = [this, channel, code] {
      SessionInfo().confirmMeasurement();
      measure(channel);
      showNotification(MessageId::Check_master_gain_error, errorCodeParameters(code));
    };
    buttons[QStringLiteral("selectDevice")] = [this] {
      cancelMeasurementAndWait();
      if (AppControllerDesktop *controller = desktopController())
        controller->activatePage(QStringLiteral("SelectDevice"), false);
    };
    buttons[QStringLiteral("quit")] = [this] { callPage("closeProgram"); };
    showDialogue(MessageId::Check_master_gain_error_dialogue, errorCodeParameters(code), buttons,
                 code);
    return;
  }
  // Normal gain, or high gain the user has already confirmed, starts the stimulus after
  // startDelayMs (100 ms) on the main thread. The QPointer drops the start if this object is gone
  // by then.
  if (!highGain || SessionInfo().isMeasurementConfirmed()) {
    const QPointer<QObject> alive(this);
    runOnMainThread(
        [alive, this, channel] {
          if (alive)
            startStimulus(channel);
        },
        startDelayMs);
    return;
  }
  AppControllerBase::Buttons buttons;
  // Confirming records the choice in the session, so the repeated measure passes the high-gain
  // check and plays currentChannel_ as it stands at the click.
  buttons[QStringLiteral("confirmHighGain")] = [this] {
    SessionInfo().confirmMeasurement();
    measure(currentChannel_);
  };
  buttons[QStringLiteral("dismiss")] = [] {};
  showDialogue(MessageId::Confirm_high_gain, {}, buttons);
}

void VolumeCalibrationDesktop::startStimulus(int channel) {
  try {
    // A failed start goes through the common error path, so the page drops the current channel.
    playStimuli(channel);
  } catch (BrelResult::Code code) {
    measurementCompletedWithErrors(QStringLiteral("start_stimuli"), code);
  }
}

void VolumeCalibrationDesktop::accept() {
  try {
    stopStimuli();
  } catch (BrelResult::Code code) {
    // The channel is released only if the device has actually stopped playing.
    releaseCurrentChannel();
    showNotification(MessageId::Measurement_error_volume, errorCodeParameters(code));
  }
}

void VolumeCalibrationDesktop::releaseCurrentChannel() {
  if (!brel::Device::instance()->isPlaying())
    setCurrentChannel(-1);
}

// ---- gains from the page

void VolumeCalibrationDesktop::allowHighGain() {
  brel::Device::instance()->allowHighGain();
}

void VolumeCalibrationDesktop::volumeSliderChanged(double level, bool forced) {
  // The page gets back the fraction setMasterGain returns, not the slider value. The high-gain
  // button shows from the limit minus highGainButtonMargin. With a limit of 0.8, a fraction of
  // 0.796 is at least 0.795, so the button shows.
  const float fraction = setMasterGain(float(level), forced);
  callPage("setSpeakerGain", double(fraction));
  setPageProperty("showHighGainButton",
                  fraction >= brel::Device::instance()->highGainLimit() - highGainButtonMargin);
}

void VolumeCalibrationDesktop::micSliderChanged(double level) {
  // Without adjustable microphone gain the slider is ignored.
  if (!brel::Device::instance()->canAdjustMicGain())
    return;
  try {
    setMicGain(float(level));
  } catch (BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "set gain"));
  }
}

void VolumeCalibrationDesktop::speakerSliderChanged(int channel, double level) {
  try {
    setStimuliGain(channel, float(level));
  } catch (BrelResult::Code code) {
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "set gain"));
  }
}

void VolumeCalibrationDesktop::showGainErrorDialogue(int errorCode) {
  AppControllerBase::Buttons buttons;
  // Retry defers the reset by startDelayMs and skips it if this object is gone. Dismiss leaves a
  // notification that points at the page item.
  buttons[QStringLiteral("retryResetGain")] = [this] {
    const QPointer<QObject> alive(this);
    runOnMainThread(
        [alive, this] {
          if (alive)
            resetGain();
        },
        startDelayMs);
  };
  buttons[QStringLiteral("dismiss")] = [this, errorCode] {
    QVariantMap parameters = errorCodeParameters(errorCode);
    parameters.insert(QStringLiteral("component"), QVariant::fromValue(pageItem()));
    showNotification(MessageId::Dismissed_gain_error, parameters);
  };
  showDialogue(MessageId::Reset_gain_error, errorCodeParameters(errorCode), buttons, errorCode);
}

// ---- levels

void VolumeCalibrationDesktop::showLevels(int channel, float averaged, float immediate,
                                          bool withMic) {
  // The averaged value is the one kept; the immediate one is only shown.
  channelLevels[channel] = averaged;
  callPage("setSpeakerLevel", channel, pageLevel(averaged), pageLevel(immediate));
  if (withMic)
    callPage("setMicLevel", pageLevel(averaged), pageLevel(immediate));
}

void VolumeCalibrationDesktop::shiftLevels(float diffDb) {
  // A gain change of diffDb moves every known level by the same amount, so -30 with +3 becomes
  // -27, while noLevel stays put. The playing channel is not redrawn here, because volumeLevel
  // feeds its meter live.
  for (auto &[channel, level] : channelLevels) {
    if (level > noLevel)
      level += diffDb;
    if (channel != currentChannel_)
      showLevels(channel, level, noLevel, false);
  }
}

void VolumeCalibrationDesktop::masterGainChanged(float diffDb, float gainDb, bool external) {
  // A zero change is ignored. Otherwise the page slider moves to the normalised fraction, the
  // stored levels shift, and changes made outside this page are announced.
  if (diffDb == 0.0F)
    return;
  const float fraction = brel::Device::instance()->normalisedMasterGain(gainDb);
  callPage("setSpeakerGain", double(fraction));
  shiftLevels(diffDb);
  if (external)
    showNotification(MessageId::Master_gain_changed,
                     {{QStringLiteral("gain"), double(fraction)},
                      {QStringLiteral("component"), QVariant::fromValue(pageItem())}});
}

void VolumeCalibrationDesktop::micGainChanged(float diffDb, float gainDb, bool external) {
  if (diffDb == 0.0F)
    return;
  const float fraction = brel::Device::instance()->normalisedMicGain(gainDb);
  callPage("setMicGain", double(fraction));
  shiftLevels(diffDb);
  if (external)
    showNotification(MessageId::Mic_gain_changed,
                     {{QStringLiteral("gain"), double(fraction)},
                      {QStringLiteral("component"), QVariant::fromValue(pageItem())}});
}

void VolumeCalibrationDesktop::stimuliGainChanged(int channel, float diffDb, float) {
  if (diffDb == 0.0F)
    return;
  // Only this channel shifts; a level at or below noLevel is pinned to noLevel.
  float &level = channelLevels[channel];
  if (level > noLevel)
    level += diffDb;
  else
    level = noLevel;
  if (channel != currentChannel_)
    showLevels(channel, level, noLevel, false);
}

void VolumeCalibrationDesktop::notifySetGainFailed(BrelResult::Code code, const char *what,
                                                   int channel) {
  QVariantMap parameters = errorCodeParameters(code);
  parameters.insert(QStringLiteral("what"), QString::fromLatin1(what));
  // Master and microphone pass the default -1, so only speaker failures carry a channel.
  if (channel >= 0)
    parameters.insert(QStringLiteral("channel"), channel);
  showNotification(MessageId::Set_gain, parameters);
}

void VolumeCalibrationDesktop::masterGainError(BrelResult::Code code, bool whileSetting) {
  // A failure while setting gets a Set_gain notice that names the gain; a failure while reading
  // goes to the generic get-gain report.
  if (whileSetting)
    notifySetGainFailed(code, "master_volume");
  else
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "get gain"));
}

void VolumeCalibrationDesktop::micGainError(BrelResult::Code code, bool whileSetting) {
  if (whileSetting)
    notifySetGainFailed(code, "mic");
  else
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "get gain"));
}

void VolumeCalibrationDesktop::stimuliGainError(int channel, BrelResult::Code code,
                                                bool whileSetting) {
  if (whileSetting)
    notifySetGainFailed(code, "channel", channel);
  else
    reportGenericError(code, QT_TRANSLATE_NOOP("VolumeCalibrationDesktop", "get gain"));
}

void VolumeCalibrationDesktop::volumeLevel(float peakHeld, float level) {
  // With no stimulus playing, only the microphone meter moves.
  if (currentChannel_ >= 0)
    showLevels(currentChannel_, peakHeld, level, true);
  else
    callPage("setMicLevel", pageLevel(peakHeld), pageLevel(level));
}

// ---- the measurement's reports

void VolumeCalibrationDesktop::monitoringStopped() {
  // Monitoring is restarted whenever it stops while this page is current and a measurement exists.
  if (isCurrentPage() && brel::Measurement::instance()->isCreated())
    startMonitoringOrReport();
}

void VolumeCalibrationDesktop::measurementStarted() {
  // Proceeding is blocked while a stimulus plays, and the page marks the playing channel.
  setPageProperty("readyToProceed", false);
  setPageProperty("currentChannel", currentChannel_);
}

void VolumeCalibrationDesktop::stimulusEnded() {
  // The finished channel keeps its last averaged level with an empty immediate meter. The current
  // channel is cleared before any queued channel is measured, because measure sets it again.
  setPageProperty("currentChannel", -1);
  if (currentChannel_ >= 0)
    showLevels(currentChannel_, channelLevel(currentChannel_), noLevel, false);
  currentChannel_ = -1;
  setPageProperty("readyToProceed", SessionInfo().canPlaySound());
  if (queuedChannel_ != -1)
    measure(queuedChannel_);
}

void VolumeCalibrationDesktop::measurementCancelled() {
  stimulusEnded();
}

void VolumeCalibrationDesktop::measurementCompletedOk(bool) {
  stimulusEnded();
}

void VolumeCalibrationDesktop::measurementCompletedWithErrors(QString context,
                                                              BrelResult::Code code) {
  QVariantMap parameters = errorCodeParameters(code);
  // The context names the step that failed, such as start_stimuli or volume_monitoring.
  parameters.insert(QStringLiteral("context"), context);
  showNotification(MessageId::Measurement_error_volume, parameters);
  stimulusEnded();
}

void VolumeCalibrationDesktop::measurementCompletedWithErrors(MeasurementError::Error error) {
  showNotification(MessageId::Measurement_error_volume, errorCodeParameters(error));
  stimulusEnded();
}
