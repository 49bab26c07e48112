#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "SelectDevice".
class SelectDeviceDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("SelectDevice"); }
};
