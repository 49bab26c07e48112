#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/Homeview".
class HomeviewDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("homeview/Homeview"); }
};
