#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "VolumeCalibration".
class VolumeCalibrationDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("VolumeCalibration"); }
  int measurementModeRequirement() const override { return 0; }
};
