#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "SelectArrangement".
class SelectArrangementDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("SelectArrangement"); }
  int measurementModeRequirement() const override { return 2; }
};
