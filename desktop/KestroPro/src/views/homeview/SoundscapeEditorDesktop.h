#pragma once

#include "core/account/AccountDataEnums.h"
#include "core/records/PlotData.h"
#include "framework/PresenterDesktop.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <optional>

class PlotLines;
class ResponseData;

// The corrected curves a soundscape's responses hold for its correction
// technology, and how their lines are named: "<type>-<curve index>".
struct SoundscapeCurveFamily {
  accountDataEnums::ResponseDataKey key;
  QString lineType;
  // "kestro" curves are per speaker; the other families' per input.
  bool indexIsSpeaker;

  QString lineName(int index) const { return lineType + QLatin1Char('-') + QString::number(index); }
};

// None for a technology without corrected curves.
std::optional<SoundscapeCurveFamily> soundscapeCurveFamily(int correctionTechnology);

// An input's stored bass and treble shelves in dB.
struct InputShelves {
  float bass = 0.0F;
  float treble = 0.0F;
};

// Puts the family's corrected curves and the measured curves on their lines.
// A corrected curve whose input (inputOfCurve, -1 for none) is known is
// shelved first with that input's shelves.
void drawSoundscapeResponses(PlotLines &plot, const ResponseData &responses,
                             const SoundscapeCurveFamily &family,
                             const std::function<int(int)> &inputOfCurve,
                             const std::function<InputShelves(int)> &shelvesOfInput);

// Controller of the page "homeview/SoundscapeEditor": applies the page's bass
// and treble shelves to the device and the active soundscape, and draws the
// soundscape's target, measured and corrected curves.
class SoundscapeEditorDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  SoundscapeEditorDesktop();

  QString pageId() const override { return QStringLiteral("homeview/SoundscapeEditor"); }
  void activated() override;
  void pageAttached(QObject *page) override;

private slots:
  void bassSliderChanged(QVariant channels, double gain);
  void trebleSliderChanged(QVariant channels, double gain);
  void soundscapeDeletionRequested(QString uuid);
  void updateTargetPlot(double bassShelf, double trebleShelf);

private:
  friend struct SoundscapeEditorTestAccess;

  PlotLines *plotLines() const;
  void changeShelf(const QVariant &channels, double gain,
                   accountDataEnums::SoundscapeInputDataKey key);
  void redrawAllLines();

  QPointer<QObject> plotItem_; // the page's "plot", owned by the QML engine
  // Coalesces the redraws a burst of per-input changes would cause.
  QTimer redrawTimer_;
};
