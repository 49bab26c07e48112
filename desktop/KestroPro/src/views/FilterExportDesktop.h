#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "FilterExport".
class FilterExportDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("FilterExport"); }
};
