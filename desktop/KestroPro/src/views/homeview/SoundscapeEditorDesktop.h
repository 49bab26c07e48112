#pragma once

#include "framework/PresenterDesktop.h"

#include <QVariant>

// Controller of the page "homeview/SoundscapeEditor".
class SoundscapeEditorDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("homeview/SoundscapeEditor"); }
  void pageAttached(QObject *page) override;

private slots:
  void bassSliderChanged(QVariant channels, double gain);
  void trebleSliderChanged(QVariant channels, double gain);
  void soundscapeDeletionRequested(QString uuid);
  void updateTargetPlot(double bassShelf, double trebleShelf);
};
