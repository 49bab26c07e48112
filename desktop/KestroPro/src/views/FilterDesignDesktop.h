#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "FilterDesign".
class FilterDesignDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("FilterDesign"); }
};
