/*
 * Lets the soundscape editor page tune the bass and treble shelves of each input and draws the
 * resulting curves. The page's slider signals send lists of channels, which channelNumbers cleans
 * and inputsOfChannels turns into inputs. changeShelf clamps the gain, sets it on the device for
 * each input and stores it in the active soundscape only when no device call threw. A change to
 * the active soundscape's input data starts a single-shot timer, and redrawAllLines then draws the
 * target curve from the page's shelf properties. When response data, a known technology family, a
 * Zazadived device and a valid soundscape are all present, it also draws the corrected curves with
 * the stored shelves applied and the measured curves.
 */
#include "SoundscapeEditorDesktop.h"

#include "core/account/AccountData.h"
#include "core/account/AccountRecords.h"
#include "core/account/SoundscapeFiles.h"
#include "core/app/MessageId.h"
#include "core/libraries/ErrorCodes.h"
#include "core/session/SessionInfoBase.h"
#include "plotting/PlotLines.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"

#include <QJSValue>
#include <QSequentialIterable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using accountDataEnums::ResponseDataKey;
using accountDataEnums::SoundscapeInputDataKey;

namespace {

// A burst of input-data changes gives one redraw, 100 ms after the first change.
constexpr int redrawDelayMs = 100;
// Clamp ranges in dB: a bass gain of 15 is set as 12, a treble gain of -5 as -3.
constexpr float bassShelfMin = 0.0F;
constexpr float bassShelfMax = 12.0F;
constexpr float trebleShelfMin = -3.0F;
constexpr float trebleShelfMax = 4.0F;

const QString targetLine = QStringLiteral("target");
const QString measuredLineType = QStringLiteral("measured");

// A shelf never stored reads as NaN; the page shows it as 0 dB and the curve
// is drawn the same way.
float shelfOrZero(double value) {
  // Infinities read as 0 too.
  return std::isfinite(value) ? static_cast<float>(value) : 0.0F;
}

// The entries of a list from the page that are whole numbers; none when the
// value is not a list at all.
std::optional<std::vector<int>> channelNumbers(QVariant value) {
  // QML arrays arrive as a QJSValue; anything other than an array is refused before conversion.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) {
    const QJSValue script = value.value<QJSValue>();
    if (!script.isArray())
      return std::nullopt;
    value = script.toVariant();
  }
  // Strings and byte arrays are refused even where they could be viewed as sequences.
  if (value.metaType().id() == QMetaType::QString ||
      value.metaType().id() == QMetaType::QByteArray || !value.canView<QSequentialIterable>())
    return std::nullopt;
  std::vector<int> channels;
  for (const QVariant &entry : value.view<QSequentialIterable>()) {
    // Booleans are skipped so that true is never taken as channel 1.
    if (entry.metaType().id() == QMetaType::Bool)
      continue;
    bool converts = false;
    const double number = entry.toDouble(&converts);
    // Example: 2.0 gives channel 2, while 2.5, NaN and 1e10 are dropped; dropped entries leave the
    // others in place.
    if (!converts || !std::isfinite(number) || number != std::trunc(number) ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      continue;
    channels.push_back(static_cast<int>(number));
  }
  // A list whose entries were all dropped comes back empty, not as nullopt; changeShelf ignores
  // both.
  return channels;
}

// The inputs behind the channels, each once, in the channels' order.
std::vector<int> inputsOfChannels(const std::vector<int> &channels) {
  const SessionInfoBase &session = SessionInfo();
  std::vector<int> inputs;
  for (int channel : channels) {
    // Channels without an input are skipped, and channels 0 and 1 on input 2 give [2].
    const int input = session.inputIndexForChannel(channel);
    if (input >= 0 && std::find(inputs.begin(), inputs.end(), input) == inputs.end())
      inputs.push_back(input);
  }
  return inputs;
}

// Shelves that are not finite are drawn as 0 dB.
PlotData targetCurve(double bassShelf, double trebleShelf) {
  return brel::FilterDesign::simpleTargetCurveFromShelves(shelfOrZero(bassShelf),
                                                          shelfOrZero(trebleShelf));
}

} // namespace

// Technologies 2 and 3 share the bassControl curves, and only technology 0 counts its curves by
// speaker; any other value gives no family, and only the target is drawn.
std::optional<SoundscapeCurveFamily> soundscapeCurveFamily(int correctionTechnology) {
  switch (correctionTechnology) {
  case 0:
    return SoundscapeCurveFamily{ResponseDataKey::kestro, QStringLiteral("kestro"), true};
  case 1:
    return SoundscapeCurveFamily{ResponseDataKey::kestroUpmix, QStringLiteral("kestroUpmix"),
                                 false};
  case 2:
  case 3:
    return SoundscapeCurveFamily{ResponseDataKey::bassControl, QStringLiteral("bassControl"),
                                 false};
  case 4:
    return SoundscapeCurveFamily{ResponseDataKey::veltra, QStringLiteral("veltra"), false};
  default:
    return std::nullopt;
  }
}

void drawSoundscapeResponses(PlotLines &plot, const ResponseData &responses,
                             const SoundscapeCurveFamily &family,
                             const std::function<int(int)> &inputOfCurve,
                             const std::function<InputShelves(int)> &shelvesOfInput) {
  const QList<PlotData> corrected = responses.curves(family.key);
  for (int i = 0; i < corrected.size(); ++i) {
    const int input = inputOfCurve(i);
    // A curve without an input is drawn as corrected, with no shelves applied.
    if (input < 0) {
      plot.setLineData(family.lineName(i), corrected[i]);
      continue;
    }
    const InputShelves shelves = shelvesOfInput(input);
    plot.setLineData(family.lineName(i), brel::FilterDesign::applyShelvesToPlotData(
                                             corrected[i], shelves.bass, shelves.treble));
  }
  // Measured curves are named "measured-0", "measured-1" and so on, and get no shelves.
  const QList<PlotData> measured = responses.curves(ResponseDataKey::measured);
  for (int i = 0; i < measured.size(); ++i)
    plot.setLineData(measuredLineType + QLatin1Char('-') + QString::number(i), measured[i]);
}

SoundscapeEditorDesktop::SoundscapeEditorDesktop() {
  redrawTimer_.setSingleShot(true);
  redrawTimer_.setInterval(redrawDelayMs);
  connect(&redrawTimer_, &QTimer::timeout, this, [this] { redrawAllLines(); });
  // The timer is only started, never restarted, so later changes do not push the redraw back.
  connect(AccountData::instance(), &AccountData::activeSoundscapeInputDataChanged, this, [this] {
    if (!redrawTimer_.isActive())
      redrawTimer_.start();
  });
}

void SoundscapeEditorDesktop::pageAttached(QObject *page) {
  plotItem_ = findPlotLines(page, QStringLiteral("plot"));
  connectPageSignals(
      page,
      {{SIGNAL(bassSlider(QVariant, qreal)), SLOT(bassSliderChanged(QVariant, double))},
       {SIGNAL(trebleSlider(QVariant, qreal)), SLOT(trebleSliderChanged(QVariant, double))},
       {SIGNAL(soundscapeDeletionRequested(QString)), SLOT(soundscapeDeletionRequested(QString))},
       {SIGNAL(updateTargetPlot(qreal, qreal)), SLOT(updateTargetPlot(double, double))}});
}

void SoundscapeEditorDesktop::activated() {
  // Each activation redraws at once, without the timer.
  redrawAllLines();
}

PlotLines *SoundscapeEditorDesktop::plotLines() const {
  // Null when the plot item is not a PlotLines; every drawing step checks for this.
  return qobject_cast<PlotLines *>(plotItem_.data());
}

void SoundscapeEditorDesktop::bassSliderChanged(QVariant channels, double gain) {
  changeShelf(channels, gain, SoundscapeInputDataKey::bassShelf);
}

void SoundscapeEditorDesktop::trebleSliderChanged(QVariant channels, double gain) {
  changeShelf(channels, gain, SoundscapeInputDataKey::trebleShelf);
}

void SoundscapeEditorDesktop::changeShelf(const QVariant &channels, double gain,
                                          SoundscapeInputDataKey key) {
  // The shelf functions of the engine take no NaN, and nothing should be stored for it.
  if (std::isnan(gain))
    return;
  const std::optional<std::vector<int>> numbers = channelNumbers(channels);
  // Nothing is sent for a value that is not a list or for a list with no usable entries.
  if (!numbers || numbers->empty())
    return;
  const bool bass = key == SoundscapeInputDataKey::bassShelf;
  const float clamped = std::clamp(static_cast<float>(gain), bass ? bassShelfMin : trebleShelfMin,
                                   bass ? bassShelfMax : trebleShelfMax);
  const std::vector<int> inputs = inputsOfChannels(*numbers);

  brel::Device *device = brel::Device::instance();
  // A throw stops the loop: inputs already handled keep their new device value, but none is
  // stored.
  try {
    for (int input : inputs) {
      if (bass)
        device->setEqBassShelf(brel::InputIndex{input}, clamped);
      else
        device->setEqTrebleShelf(brel::InputIndex{input}, clamped);
    }
  } catch (BrelResult::Code code) {
    // What the device did not take must not be shown as stored.
    if (hasAppControlBase())
      AppControlBase()->dispatchNotification(MessageId::Real_time_target_tuning,
                                             {{QStringLiteral("errorcode"), qint64(code)}},
                                             AppControllerBase::Notification, -1, {});
    return;
  }

  AccountData *account = AccountData::instance();
  // Values go into the active soundscape; when there is none, the device keeps the new values and
  // nothing is stored.
  SoundscapeData *soundscape = account->findSoundscape(account->activeSoundscapeUuid());
  if (soundscape == nullptr)
    return;
  for (int input : inputs)
    soundscape->setInputValue(input, key, clamped);
}

void SoundscapeEditorDesktop::updateTargetPlot(double bassShelf, double trebleShelf) {
  // Only the target line changes here; the response curves wait for the next redraw.
  if (PlotLines *plot = plotLines())
    plot->setLineData(targetLine, targetCurve(bassShelf, trebleShelf));
}

void SoundscapeEditorDesktop::redrawAllLines() {
  PlotLines *plot = plotLines();
  QObject *page = pageItem();
  // Changes made while another page is shown are drawn by activated() on return.
  if (!isCurrentPage() || plot == nullptr || page == nullptr)
    return;
  // Cleared first so curves of an earlier soundscape or technology do not remain.
  callItem(plotItem_.data(), "clearAllData");
  plot->setLineData(targetLine, targetCurve(page->property("bassShelf").toDouble(),
                                            page->property("trebleShelf").toDouble()));

  AccountData *account = AccountData::instance();
  const std::optional<ResponseData> responses = account->activeResponseData();
  if (!responses)
    return;
  const std::optional<SoundscapeCurveFamily> family =
      soundscapeCurveFamily(responses->correctionTechnology);
  if (!family)
    return;
  const SoundscapeData *soundscape = account->findSoundscape(account->activeSoundscapeUuid());
  // Without a Zazadived device or a valid soundscape, only the target curve stays drawn.
  if (!brel::Device::instance()->isZazadived() || soundscape == nullptr || !soundscape->isValid())
    return;

  const SessionInfoBase &session = SessionInfo();
  // For speaker-indexed families the curve index goes speaker → channel → input; otherwise it is
  // the input index itself.
  const auto inputOfCurve = [&](int index) {
    return family->indexIsSpeaker
               ? session.inputIndexForChannel(session.channelForSpeakerIndex(index))
               : index;
  };
  const auto shelvesOfInput = [&](int input) {
    return InputShelves{
        shelfOrZero(soundscape->inputValue(input, SoundscapeInputDataKey::bassShelf)),
        shelfOrZero(soundscape->inputValue(input, SoundscapeInputDataKey::trebleShelf))};
  };
  drawSoundscapeResponses(*plot, *responses, *family, inputOfCurve, shelvesOfInput);
}
