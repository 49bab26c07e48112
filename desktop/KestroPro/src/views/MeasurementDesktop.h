#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "Measurement".
class MeasurementDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("Measurement"); }
  int measurementModeRequirement() const override { return 0; }
  bool isMeasurementPage() const override { return true; }
};
